#pragma once

// What the window tests set up alike: a program folder of their own with the
// state on it, a window driven beside a period window, and a check of the
// computation time a window shows.

#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "support/widget_support.h"
#include "ui/clock_status_bar.h"
#include "ui/period_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

namespace radar::test {

// A temporary program folder and the state on it, its settings read (there
// are none until a test writes them).
struct ProgramFolder {
    ProgramFolder() : state(folder.path()) { state.LoadSettings(); }

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // `archive` in memory only, the period over all of it.
    void UseArchive(DrawArchive archive) {
        state.Archive() = std::move(archive);
        state.Period() = AnalysisPeriod{1, state.Archive().DrawCount()};
    }
    // `draws` written as the folder's archive file and loaded from it, as at
    // start (the period becomes the whole archive); how the load went.
    ArchiveStatus LoadArchive(const std::vector<DrawRecord>& draws) {
        WriteArchiveFile(Path(DrawArchive::FileName()), draws);
        return state.LoadDrawArchive();
    }

    QTemporaryDir folder;
    RadarState state;
};

// A `Form` built on `args`, shown and on the screen.
template <typename Form, typename... Args>
std::unique_ptr<Form> OpenWindow(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        QTest::qFail("the window never showed", __FILE__, __LINE__);
    }
    return form;
}

// A window that sets its period through the period window, shown, as a test
// drives it: by the object names of its controls.
template <typename Form>
struct WithPeriodWindow {
    explicit WithPeriodWindow(RadarState& state)
        : state(state), period(state), form(state, &period) {
        form.show();
    }
    template <typename T = QAbstractButton>
    T* Find(const QString& name) const {
        return FindChild<T>(form, name);
    }
    void Click(const QString& name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }

    RadarState& state;
    TFormCalendari period;
    Form form;
};

// Watches one computation a window times: Problem() is empty when the status
// bar's elapsed panel then shows it as a plain decimal number of
// milliseconds, no more than the test saw pass since the watch began.
class ElapsedWatch {
  public:
    // For a window built and timed after this.
    ElapsedWatch() { timer_.start(); }
    // For a window already built: its old time is cleared first.
    explicit ElapsedWatch(ClockStatusBar& statusBar) {
        statusBar.setPanelText(ClockStatusBar::ElapsedPanel, QString());
        timer_.start();
    }

    QString Problem(const ClockStatusBar& statusBar) const {
        return Problem(statusBar.panelText(ClockStatusBar::ElapsedPanel));
    }
    // The same of a time shown elsewhere.
    QString Problem(const QString& shown) const {
        const qint64 watched = timer_.elapsed();
        static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)$"));
        if (!decimal.match(shown).hasMatch()) {
            return QStringLiteral("not a time in milliseconds: \"%1\"").arg(shown);
        }
        if (shown.toLongLong() > watched) {
            return QStringLiteral("%1 ms shown, only %2 ms passed").arg(shown).arg(watched);
        }
        return {};
    }

  private:
    QElapsedTimer timer_;
};

}  // namespace radar::test
