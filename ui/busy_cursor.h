#pragma once

#include <QApplication>

namespace radar {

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

}  // namespace radar
