/*
 * An event filter on the whole application sees each event before its target does, reacts once to
 * the first paint of the named window, and schedules the memory report and the exit on the event
 * loop.
 */
#include "ui/startup_probe.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace radar {

namespace {

// Resident memory from the VmRSS line: "VmRSS:   5120 kB" gives 5120. Returns -1 when the status
// file cannot be opened or has no such line.
qint64 ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QApplication& app, const QString& objectName)
        : QObject(&app), objectName_(objectName) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // seen_ makes only the first matching paint count; later paints go straight to their
        // windows.
        if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == objectName_) {
            seen_ = true;
            std::printf("painted %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QTimer::singleShot(1000, this, [] {
                std::printf("rss_kb %lld\n", static_cast<long long>(ResidentKilobytes()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // The event is never swallowed, so the window still paints.
        return QObject::eventFilter(watched, event);
    }

  private:
    QString objectName_;
    bool seen_ = false;
};

}  // namespace

void WatchStartup(QApplication& app, const QString& objectName) {
    if (qEnvironmentVariableIsEmpty("RADAR_STARTUP_PROBE")) {
        return;
    }
    app.installEventFilter(new FirstPaintWatcher(app, objectName));
}

}  // namespace radar
