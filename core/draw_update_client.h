#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace radar {

// How an exchange with the draw-update service ended.
struct DrawUpdateReply {
    enum class Outcome { Answered, Failed, TimedOut, Cancelled };
    Outcome outcome = Outcome::Failed;
    QString body;    // the answer, when Answered
    QString reason;  // the transport's or the server's reason, when Failed
};

// Asks the draw-update service for every draw after `latestDraw`, without
// blocking: the caller's window stays responsive, can cancel, and hears the
// outcome through finished().
class DrawUpdateClient : public QObject {
    Q_OBJECT

  public:
    static constexpr int DefaultTimeoutSeconds = 30;

    explicit DrawUpdateClient(QObject* parent = nullptr);
    ~DrawUpdateClient() override;

    // The service's address: `base` with the service's path appended.
    static QUrl ServiceUrl(const QString& base);

    void Start(const QString& base, int latestDraw, int timeoutSeconds = DefaultTimeoutSeconds);
    void Cancel();
    bool IsRunning() const { return !reply_.isNull(); }

  Q_SIGNALS:
    void finished(const radar::DrawUpdateReply& reply);

  private:
    void Finish(DrawUpdateReply::Outcome forced);

    QNetworkAccessManager* network_ = nullptr;
    QTimer* timeout_ = nullptr;
    QPointer<QNetworkReply> reply_;
    DrawUpdateReply::Outcome forced_ = DrawUpdateReply::Outcome::Answered;
};

}  // namespace radar
