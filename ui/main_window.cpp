#include "main_window.h"

#include "core/radar_state.h"
#include "window_placement.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

namespace radar {

TFormMain::TFormMain(RadarState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("FormMain"));
    archiveLabel_ = new QLabel(this);
    archiveLabel_->setAlignment(Qt::AlignCenter);
    setCentralWidget(archiveLabel_);
    RestoreWindowPlacement(*this, state_.SettingsFile(), QStringLiteral("FormMain"));
    LoadArchive();
    ApplyTexts();
}

TFormMain::~TFormMain() {
    SaveWindowPlacement(*this, state_.SettingsFile(), PlacementSection, QStringLiteral("FormMain"));
}

void TFormMain::LoadArchive() {
    const ArchiveStatus status = state_.LoadDrawArchive();
    if (!status.ok()) {
        QMessageBox::critical(this, tr("Errore"), status.message);
    }
}

void TFormMain::ApplyTexts() {
    setWindowTitle(tr("VelmoraLotto® Zived - Versione ") + QStringLiteral(RADAR_VERSION "    "));
    const DrawArchive& archive = state_.Archive();
    if (archive.DrawCount() == 0) {
        archiveLabel_->setText(tr("L'archivio non contiene estrazioni."));
        return;
    }
    archiveLabel_->setText(
        tr("%1 estrazioni, dal %2 al %3")
            .arg(archive.DrawCount())
            .arg(archive.DrawDateText(1), archive.DrawDateText(archive.DrawCount())));
}

void TFormMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace radar
