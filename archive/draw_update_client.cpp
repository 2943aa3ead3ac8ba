#include "draw_update_client.h"

#include "draw_service.h"
#include "core/ini_file.h"
#include "core/redirect_rule.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>

namespace radar {

namespace {

class ClientText {
    Q_DECLARE_TR_FUNCTIONS(DrawUpdateClient)
};

using Failure = DrawUpdateReply::Failure;
using Outcome = DrawUpdateReply::Outcome;

DrawUpdateReply Failed(Failure failure) {
    DrawUpdateReply reply;
    reply.failure = failure;
    reply.outcome = failure == Failure::TimedOut    ? Outcome::TimedOut
                    : failure == Failure::Cancelled ? Outcome::Cancelled
                                                    : Outcome::Failed;
    if (failure == Failure::CutOff) {
        reply.answerShape.problem = DrawAnswerShape::Problem::CutOff;
    }
    return reply;
}

// An address a service pointed to, fit to show: without a password, and cut
// short, since a redirect's target can be as long as the service likes.
QString ShownAddress(const QUrl& url) {
    return url.isEmpty() ? QString() : ShortExcerpt(url.toDisplayString(), 100);
}

bool IsHttpFailureStatus(int status) {
    return status != 0 && (status < 200 || status > 299);
}

Failure TransportFailure(QNetworkReply::NetworkError error, bool gotBytes) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return Failure::ConnectionRefused;
        case QNetworkReply::HostNotFoundError:
            return Failure::HostNotFound;
        case QNetworkReply::TimeoutError:
            return Failure::TimedOut;
        case QNetworkReply::OperationCanceledError:
            return Failure::Cancelled;
        case QNetworkReply::RemoteHostClosedError:
            return gotBytes ? Failure::CutOff : Failure::ConnectionClosed;
        case QNetworkReply::SslHandshakeFailedError:
            return Failure::Tls;
        default:
            return Failure::Other;
    }
}

// The ending of an exchange the transport completed: a transport error, an
// HTTP error status, a body shorter than announced, or a body that must have
// the answer's shape to count as answered.
DrawUpdateReply Classify(QNetworkReply& reply, const QByteArray& received, const QUrl& address,
                         bool redirected) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // After a followed redirect the transport may send the first request
    // again and then end the new address's whole answer with "unknown error";
    // the answer is judged by what arrived (a cut-off body still shows as one).
    const QNetworkReply::NetworkError error =
        redirected && status >= 200 && status <= 299 &&
                reply.error() == QNetworkReply::UnknownNetworkError
            ? QNetworkReply::NoError
            : reply.error();
    DrawUpdateReply result;
    // A redirect still in hand at the end was one the transport gave up on;
    // after one was followed, a failure without an HTTP error status of the
    // new address is the redirect's too (the transport does not always say
    // more than "unknown error" then).
    const bool redirect = status >= 300 && status <= 399 && reply.hasRawHeader("Location");
    const bool lostAfterRedirect =
        redirected && status < 400 && (error != QNetworkReply::NoError || status < 200);
    if (error == QNetworkReply::TooManyRedirectsError || redirect || lostAfterRedirect) {
        result = Failed(Failure::RedirectUnfollowed);
        result.redirectTarget = ShownAddress(
            redirect ? address.resolved(QUrl::fromEncoded(reply.rawHeader("Location"))) : address);
    } else if (IsHttpFailureStatus(status)) {
        result = Failed(Failure::HttpError);
    } else if (error != QNetworkReply::NoError) {
        result = Failed(TransportFailure(error, !received.isEmpty()));
    } else {
        const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
        const bool encoded = !reply.rawHeader("Content-Encoding").isEmpty();
        if (announced.isValid() && !encoded && received.size() < announced.toLongLong()) {
            result = Failed(Failure::CutOff);
        } else {
            const QString body = QString::fromUtf8(received);
            const DrawAnswerShape shape = CheckDrawUpdateAnswer(body);
            switch (shape.problem) {
                case DrawAnswerShape::Problem::None:
                    result.outcome = Outcome::Answered;
                    result.failure = Failure::None;
                    result.body = body;
                    break;
                case DrawAnswerShape::Problem::CutOff:
                    result = Failed(Failure::CutOff);
                    break;
                case DrawAnswerShape::Problem::Empty:
                case DrawAnswerShape::Problem::Malformed:
                    result = Failed(Failure::Malformed);
                    break;
            }
            result.answerShape = shape;
        }
    }
    result.httpStatus = status;
    result.networkError = static_cast<int>(error);
    if (error != QNetworkReply::NoError) {
        // A cut-off answer still carries its "200 OK": the phrase only tells
        // of an HTTP failure.
        const QString phrase =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.reason =
            IsHttpFailureStatus(status) && !phrase.isEmpty() ? phrase : reply.errorString();
    }
    return result;
}

}  // namespace

QString DrawUpdateFailureText(const DrawUpdateReply& reply) {
    switch (reply.failure) {
        case Failure::None:
            break;
        case Failure::ConnectionRefused:
            return ClientText::tr(
                "il servizio rifiuta il collegamento: non è in funzione "
                "all'indirizzo indicato");
        case Failure::HostNotFound:
            return ClientText::tr(
                "il server del servizio non è stato trovato: controllare "
                "l'indirizzo e il collegamento a Internet");
        case Failure::ConnectionClosed:
            return ClientText::tr("il servizio ha chiuso il collegamento senza rispondere");
        case Failure::TimedOut:
            return ClientText::tr("il servizio non ha risposto in tempo");
        case Failure::Cancelled:
            return ClientText::tr("annullato");
        case Failure::HttpError:
            return ClientText::tr("il servizio ha risposto con l'errore HTTP %1")
                .arg(reply.httpStatus);
        case Failure::CutOff:
        case Failure::Malformed:
            return DrawAnswerProblemText(reply.answerShape);
        case Failure::TooLarge:
            return ClientText::tr(
                       "la risposta del servizio supera %1 MB, più di qualsiasi "
                       "elenco di estrazioni: è stata scartata")
                .arg(DrawUpdateClient::MaxAnswerBytes / (1024 * 1024));
        case Failure::Tls:
            return ClientText::tr(
                "il collegamento sicuro con il servizio non è riuscito "
                "(certificato non valido o protocollo non accettato)");
        case Failure::RedirectUnfollowed:
            return ClientText::tr("il servizio rimanda a %1 senza mai arrivare a una risposta")
                .arg(reply.redirectTarget);
        case Failure::Redirected:
            return ClientText::tr(
                       "il servizio rimanda a un altro indirizzo (%1): un rimando è seguito "
                       "solo sullo stesso server, con lo stesso protocollo e la stessa porta")
                .arg(reply.redirectTarget);
        case Failure::Other:
            return ClientText::tr("errore di rete (codice %1)").arg(reply.networkError);
    }
    return {};
}

int DrawUpdateTimeoutSetting(const IniFile& settings) {
    const int seconds =
        ReadSettingValue(settings, QStringLiteral("Web"), QStringLiteral("UpdateTimeout"),
                         DrawUpdateClient::DefaultTimeoutSeconds);
    return seconds >= 1 && seconds <= DrawUpdateClient::LongestTimeoutSeconds
               ? seconds
               : DrawUpdateClient::DefaultTimeoutSeconds;
}

DrawUpdateClient::DrawUpdateClient(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), timeout_(new QTimer(this)) {
    timeout_->setSingleShot(true);
    connect(timeout_, &QTimer::timeout, this, [this] { Finish(Failure::TimedOut); });
}

DrawUpdateClient::~DrawUpdateClient() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

QUrl DrawUpdateClient::ServiceUrl(const QString& base) {
    QString address = base.trimmed();
    while (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
    }
    return QUrl(address + DrawUpdatePath());
}

void DrawUpdateClient::Start(const QString& base, int latestDraw, int timeoutSeconds) {
    Cancel();
    QNetworkRequest request(ServiceUrl(base));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    // A plain body keeps the announced length comparable with what arrived,
    // and the size cap meaningful.
    request.setRawHeader("Accept-Encoding", "identity");
    // Each redirect is judged here (Redirected): the service's address is a
    // setting, and only that service may answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    received_.clear();
    address_ = request.url();
    redirects_ = 0;
    reply_ = network_->post(request, DrawUpdateRequestBody(latestDraw));
    connect(reply_, &QNetworkReply::readyRead, this, &DrawUpdateClient::ReadArrived);
    connect(reply_, &QNetworkReply::redirected, this, &DrawUpdateClient::Redirected);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (total > MaxAnswerBytes) {
            Finish(Failure::TooLarge);
        }
    });
    connect(reply_, &QNetworkReply::finished, this, [this] { Finish(Failure::None); });
    timeout_->start(std::clamp(timeoutSeconds, 1, LongestTimeoutSeconds) * 1000);
}

void DrawUpdateClient::Cancel() {
    if (reply_) {
        Finish(Failure::Cancelled);
    }
}

// The body is taken as it arrives, so an endless answer is dropped at the cap
// instead of filling the memory.
void DrawUpdateClient::ReadArrived() {
    if (!reply_) {
        return;
    }
    received_ += reply_->read(MaxAnswerBytes + 1 - received_.size());
    if (received_.size() > MaxAnswerBytes) {
        Finish(Failure::TooLarge);
    }
}

void DrawUpdateClient::Redirected(const QUrl& target) {
    if (!reply_) {
        return;
    }
    const QUrl to = address_.resolved(target);
    if (!IsSameServiceRedirect(address_, to)) {
        Finish(Failure::Redirected, to);
        return;
    }
    if (++redirects_ > MaxRedirects) {
        Finish(Failure::RedirectUnfollowed, to);
        return;
    }
    address_ = to;
    Q_EMIT reply_->redirectAllowed();
}

void DrawUpdateClient::Finish(Failure forced, const QUrl& redirectTarget) {
    timeout_->stop();
    QNetworkReply* reply = reply_;
    if (reply == nullptr) {
        return;
    }
    if (forced == Failure::None) {
        ReadArrived();
        if (reply_.isNull()) {
            return;  // the rest went past the cap: already finished
        }
    }
    reply_.clear();
    reply->disconnect(this);
    DrawUpdateReply result;
    if (forced != Failure::None) {
        reply->abort();
        result = Failed(forced);
        result.redirectTarget = ShownAddress(redirectTarget);
    } else {
        result = Classify(*reply, received_, address_, redirects_ > 0);
    }
    if (result.reason.isEmpty()) {
        result.reason = DrawUpdateFailureText(result);
    }
    received_.clear();
    received_.squeeze();
    reply->deleteLater();
    Q_EMIT finished(result);
}

}  // namespace radar
