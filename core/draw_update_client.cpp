/*
 * Runs one POST to the draw-update service at a time, using a QNetworkAccessManager and a
 * single-shot timer. Start cancels any running exchange, posts the body and arms the timer. The
 * reply's finished signal, the timer or Cancel, whichever comes first, calls Finish. Finish clears
 * reply_ and disconnects the reply, then either aborts it or reads it, and emits finished at most
 * once per exchange.
 */
#include "draw_update_client.h"

#include "draw_service.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace radar {

namespace {
class ClientText {
    Q_DECLARE_TR_FUNCTIONS(DrawUpdateClient)
};
}  // namespace

// The manager and the timer are children of this object and are deleted with it.
DrawUpdateClient::DrawUpdateClient(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), timeout_(new QTimer(this)) {
    timeout_->setSingleShot(true);
    connect(timeout_, &QTimer::timeout, this,
            [this] { Finish(DrawUpdateReply::Outcome::TimedOut); });
}

// Disconnecting before abort keeps abort's own finished signal from reaching Finish while the
// client is being destroyed.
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
    // A running exchange ends first, emitting a Cancelled reply before the new request goes out.
    Cancel();
    QNetworkRequest request(ServiceUrl(base));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    // Follows redirects except those from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    forced_ = DrawUpdateReply::Outcome::Answered;
    reply_ = network_->post(request, DrawUpdateRequestBody(latestDraw));
    connect(reply_, &QNetworkReply::finished, this, [this] { Finish(forced_); });
    // A timeout of zero or less is raised to one second.
    timeout_->start(std::max(1, timeoutSeconds) * 1000);
}

void DrawUpdateClient::Cancel() {
    if (reply_) {
        Finish(DrawUpdateReply::Outcome::Cancelled);
    }
}

void DrawUpdateClient::Finish(DrawUpdateReply::Outcome forced) {
    timeout_->stop();
    QNetworkReply* reply = reply_;
    if (reply == nullptr) {
        return;
    }
    reply_.clear();
    // Done before abort() below, so the abort's finished signal does not call Finish a second
    // time.
    reply->disconnect(this);
    DrawUpdateReply result;
    if (forced != DrawUpdateReply::Outcome::Answered) {
        reply->abort();
        result.outcome = forced;
        result.reason = forced == DrawUpdateReply::Outcome::TimedOut
                            ? ClientText::tr("il servizio non ha risposto in tempo")
                            : ClientText::tr("annullato");
    } else if (reply->error() != QNetworkReply::NoError) {
        result.outcome = DrawUpdateReply::Outcome::Failed;
        const QString phrase =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.reason = phrase.isEmpty() ? reply->errorString() : phrase;
    } else {
        result.outcome = DrawUpdateReply::Outcome::Answered;
        result.body = QString::fromUtf8(reply->readAll());
    }
    // deleteLater because Finish may be running inside the reply's own finished signal.
    reply->deleteLater();
    Q_EMIT finished(result);
}

}  // namespace radar
