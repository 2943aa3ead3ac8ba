#pragma once

#include "draw_service.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace radar {

class IniFile;

// How an exchange with the draw-update service ended. `outcome` is Answered
// only for a body of the answer's shape (CheckDrawUpdateAnswer); every other
// ending has a `failure` saying why, which DrawUpdateFailureText puts into the
// program's own words.
struct DrawUpdateReply {
    enum class Outcome { Answered, Failed, TimedOut, Cancelled };
    enum class Failure {
        None,
        ConnectionRefused,
        HostNotFound,
        ConnectionClosed,  // closed before any answer
        TimedOut,
        Cancelled,
        HttpError,  // see httpStatus
        CutOff,     // the answer stopped short; see answerShape for where, if known
        TooLarge,   // more than DrawUpdateClient::MaxAnswerBytes
        Malformed,  // not the answer's shape, or empty; see answerShape
        Tls,
        Redirected,          // to another service: refused, see redirectTarget
        RedirectUnfollowed,  // to the same service, but no answer came of it
        Other,               // see networkError
    };
    Outcome outcome = Outcome::Failed;
    Failure failure = Failure::Other;
    int httpStatus = 0;           // with HttpError
    int networkError = 0;         // the transport's error code, with Other
    DrawAnswerShape answerShape;  // with Malformed and CutOff
    QString redirectTarget;       // with the redirects: where the service pointed
    QString body;                 // the answer, when Answered
    QString reason;               // the transport's own words, for a log only
};

// What went wrong, in the current language, as words that follow "the
// connection failed...": lower case, no full stop. Empty for an answered reply.
QString DrawUpdateFailureText(const DrawUpdateReply& reply);

// How long an update may wait for the service: "UpdateTimeout" of [Web] in
// seconds, or DrawUpdateClient::DefaultTimeoutSeconds when the setting is
// missing or not a number from 1 to DrawUpdateClient::LongestTimeoutSeconds.
int DrawUpdateTimeoutSetting(const IniFile& settings);

// Asks the draw-update service for every draw after `latestDraw`, without
// blocking: the caller's window stays responsive, can cancel, and hears the
// outcome through finished(). A redirect is followed only to the same service
// (IsSameServiceRedirect); any other ends the exchange as Redirected, and one
// that leads nowhere (an endless chain, or one the transport cannot follow) as
// RedirectUnfollowed.
class DrawUpdateClient : public QObject {
    Q_OBJECT

  public:
    static constexpr int DefaultTimeoutSeconds = 30;
    // An hour: the longest wait a user may set, and far below the timer's
    // limit in milliseconds.
    static constexpr int LongestTimeoutSeconds = 3600;
    // Far more than any real answer (7,000 lines of about 40 bytes): a longer
    // one is dropped as soon as it is announced or has arrived that far.
    static constexpr qint64 MaxAnswerBytes = 10 * 1024 * 1024;
    // A moved service needs one redirect, perhaps two: more is a loop.
    static constexpr int MaxRedirects = 5;

    explicit DrawUpdateClient(QObject* parent = nullptr);
    ~DrawUpdateClient() override;

    // The service's address: `base` with the service's path appended.
    static QUrl ServiceUrl(const QString& base);

    // `timeoutSeconds` is brought within 1..LongestTimeoutSeconds.
    void Start(const QString& base, int latestDraw, int timeoutSeconds = DefaultTimeoutSeconds);
    void Cancel();
    bool IsRunning() const { return !reply_.isNull(); }

  Q_SIGNALS:
    void finished(const radar::DrawUpdateReply& reply);

  private:
    void ReadArrived();
    void Redirected(const QUrl& target);
    void Finish(DrawUpdateReply::Failure forced, const QUrl& redirectTarget = {});

    QNetworkAccessManager* network_ = nullptr;
    QTimer* timeout_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QUrl address_;  // of the request, or of the redirect followed last
    int redirects_ = 0;
    QByteArray received_;
};

}  // namespace radar
