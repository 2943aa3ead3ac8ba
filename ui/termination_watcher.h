#pragma once

#include <QObject>

class QSocketNotifier;

namespace radar {

// Turns SIGTERM and SIGHUP (a desktop log-out, a service stop) into an orderly
// quit of the event loop, so the program ends through its normal exit path and
// saves what it must. One per process.
class TerminationWatcher : public QObject {
    Q_OBJECT

  public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

  Q_SIGNALS:
    void terminationRequested();

  private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace radar
