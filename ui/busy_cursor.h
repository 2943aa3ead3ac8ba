#pragma once

#include <QApplication>
#include <QElapsedTimer>

namespace radar {

class ClockStatusBar;

// The wait cursor for the length of an operation. Release() gives the normal
// cursor back early, before a message is shown, so the dialog gets it.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { Release(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void Release() {
        if (active_) {
            active_ = false;
            QApplication::restoreOverrideCursor();
        }
    }

  private:
    bool active_ = true;
};

// One computation the user asked for: the wait cursor while it runs, then its
// time in milliseconds on the status bar's elapsed-time panel.
class TimedWork {
  public:
    explicit TimedWork(ClockStatusBar& statusBar);
    ~TimedWork();
    TimedWork(const TimedWork&) = delete;
    TimedWork& operator=(const TimedWork&) = delete;

    // The normal cursor back before a message is shown; the time still runs.
    void ReleaseCursor() { cursor_.Release(); }

  private:
    ClockStatusBar& statusBar_;
    BusyCursor cursor_;
    QElapsedTimer timer_;
};

}  // namespace radar
