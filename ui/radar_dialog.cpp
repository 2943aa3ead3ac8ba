/*
 * Gives every program window one shared base for placement, showing, language changes and
 * stoppable work. KeepPlacement restores the saved geometry and notes whether any existed.
 * showEvent then centres the window on its owner or keeps it on screen, and the destructor writes
 * the placement back through SavePlacement. While a StoppableWork lives, the working and stop
 * flags are set, so reject turns Esc or closing into a stop request that KeepWorking reports after
 * it handles pending events.
 */
#include "radar_dialog.h"

#include <QCoreApplication>

#include "window_placement.h"

#include <QEvent>
#include <QShowEvent>

namespace radar {

RadarDialog::RadarDialog(IniFile& settings, const QString& objectName, QWidget* owner,
                         WhenShown whenShown, Qt::WindowFlags flags)
    : QDialog(owner, flags), settings_(settings), owner_(owner), whenShown_(whenShown) {
    setObjectName(objectName);
}

RadarDialog::~RadarDialog() {
    SavePlacement();
}

void RadarDialog::SavePlacement() {
    // A window never shown has no place of the user's to keep: it stays
    // unplaced, to open centred on its owner the first time it is shown.
    if (placementKept_ && (shownBefore_ || placementRemembered_)) {
        SaveWindowPlacement(*this, settings_, objectName());
    }
}

void RadarDialog::KeepPlacement() {
    placementRemembered_ = HasRememberedPlacement(settings_, objectName());
    RestoreWindowPlacement(*this, settings_, objectName());
    placementKept_ = true;
}

void RadarDialog::showEvent(QShowEvent* event) {
    // A spontaneous show event neither calls Shown nor moves the window; only program-driven
    // showings do.
    if (!event->spontaneous()) {
        Shown();
        if (CentresWhenShown(whenShown_ == WhenShown::CentreOnOwner, shownBefore_,
                             placementRemembered_)) {
            CenterOnWindow(*this, owner_.data());
        } else {
            KeepWhollyOnScreen(*this);
        }
        shownBefore_ = true;
    }
    QDialog::showEvent(event);
}

bool CentresWhenShown(bool centresEachTime, bool shownBefore, bool placementRemembered) {
    // For example, a stay-put window shown before gives false || (false && …) = false, so it is
    // only kept on screen.
    return centresEachTime || (!shownBefore && !placementRemembered);
}

void RadarDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

RadarDialog::StoppableWork::StoppableWork(RadarDialog& window) : window_(window) {
    window_.working_ = true;
    window_.stopRequested_ = false;
}

RadarDialog::StoppableWork::~StoppableWork() {
    window_.working_ = false;
    window_.stopRequested_ = false;
}

bool RadarDialog::KeepWorking() {
    // Handling events here is what lets Esc or a close reach reject, which sets the stopRequested_
    // flag read on the next line.
    QCoreApplication::processEvents();
    return !stopRequested_;
}

void RadarDialog::reject() {
    if (working_) {
        stopRequested_ = true;
        return;
    }
    QDialog::reject();
}

}  // namespace radar
