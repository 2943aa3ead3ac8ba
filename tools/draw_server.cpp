/*
 * Serves the draw-update service, the two introduction pages and the new-version files over HTTP
 * on the loopback address. The constructor registers one route per fixed path on a QHttpServer,
 * whose handlers check the exact path, then the method, then build a response from the small
 * helpers. Routed responses are logged by the afterRequest hook. Everything else reaches the
 * missing handler, which serves a moved update path and the update files and logs for itself. The
 * redirect is held in redirect_, which every handler reads at request time. Files are read again
 * on each request.
 */
#include "draw_server.h"

#include "core/web_addresses.h"

#include "archive/draw_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QMetaEnum>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace radar::tools {

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponse::StatusCode;

const QByteArray PlainTextType = QByteArrayLiteral("text/plain; charset=utf-8");
const QByteArray HtmlType = QByteArrayLiteral("text/html; charset=utf-8");

QHttpServerResponse PlainText(const QString& text, Status status) {
    // A newline is appended, so each plain body ends in a full line when printed by a command-line
    // client.
    return QHttpServerResponse(PlainTextType, (text + QLatin1Char('\n')).toUtf8(), status);
}

// Wrong methods get 405 rather than 404, so a client sending GET learns the
// path is right and only the method is wrong.
QHttpServerResponse MethodNotAllowed(const QByteArray& allowed) {
    QHttpServerResponse response =
        PlainText(QStringLiteral("method not allowed: use %1").arg(QString::fromLatin1(allowed)),
                  Status::MethodNotAllowed);
    // The header carries the same list the message names, for example "POST".
    response.setHeader(QByteArrayLiteral("Allow"), allowed);
    return response;
}

QHttpServerResponse NotFound() {
    return PlainText(QStringLiteral("not found"), Status::NotFound);
}

// Files are read on every request, so they can be edited while the server runs.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The message names the path and Qt's reason; FileResponse turns it into a 500.
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// A file that reads gets 200 with the given type; a failed read gets 500 with the error text.
QHttpServerResponse FileResponse(const QString& path, const QByteArray& mimeType) {
    QString error;
    const std::optional<QByteArray> bytes = ReadWholeFile(path, error);
    if (!bytes) {
        return PlainText(error, Status::InternalServerError);
    }
    return QHttpServerResponse(mimeType, *bytes);
}

// The route patterns are regular expressions in disguise ("." matches any
// character), so the handlers insist on the exact path.
bool IsExactly(const QHttpServerRequest& request, const QString& path) {
    // The path excludes the query, so "/update?x=1" still matches "/update".
    return request.url().path() == path;
}

QHttpServerResponse Redirect(const UpdateRedirect& redirect) {
    QHttpServerResponse response = PlainText(QStringLiteral("moved to %1").arg(redirect.to),
                                             static_cast<Status>(redirect.status));
    // Location carries `to` exactly as given, so a bare path such as "/moved" is relative to this
    // server for the client.
    response.setHeader(QByteArrayLiteral("Location"), redirect.to.toUtf8());
    return response;
}

// The path of this server the service has moved to, if it moved here.
std::optional<QString> MovedPath(const UpdateRedirect& redirect,
                                 const QHttpServerRequest& request) {
    // An empty `to` means no move, so the missing handler never claims any path for the update
    // answer.
    if (redirect.to.isEmpty()) {
        return std::nullopt;
    }
    const QUrl to = request.url().resolved(QUrl(redirect.to));
    if (to.host() != request.url().host() || to.port() != request.url().port()) {
        return std::nullopt;
    }
    return to.path();
}

// The update answer, wherever the service lives.
QHttpServerResponse UpdateAnswer(const DrawServerOptions& options,
                                 const QHttpServerRequest& request) {
    // The method is checked before the body, so a GET gets 405 rather than 400.
    if (request.method() != Method::Post) {
        return MethodNotAllowed(QByteArrayLiteral("POST"));
    }
    const std::optional<int> latest = ParseDrawUpdateRequest(request.body());
    // A body that does not parse to the client's newest draw number ends here with 400, before any
    // file is touched.
    if (!latest) {
        return PlainText(
            QStringLiteral("bad request: the body must be estrazione=N, N the newest draw known"),
            Status::BadRequest);
    }
    // The fixed answer replaces the archive only after the body is valid, so malformed requests
    // still get 400.
    if (!options.fixedAnswerPath.isEmpty()) {
        return FileResponse(options.fixedAnswerPath, PlainTextType);
    }
    // A fresh archive is read for each request; a read failure gives 500 with the status message.
    DrawArchive archive;
    const ArchiveStatus status = ReadArchiveFile(options.archivePath, archive);
    if (!status.ok()) {
        return PlainText(QStringLiteral("cannot read the archive: %1").arg(status.message),
                         Status::InternalServerError);
    }
    return QHttpServerResponse(PlainTextType, DrawUpdateAnswer(archive, *latest).toUtf8());
}

QHttpServerResponse UpdateResponse(const DrawServerOptions& options, const UpdateRedirect& redirect,
                                   const QHttpServerRequest& request) {
    // The exact path is checked before the redirect, so near-miss paths that the route pattern
    // accepts get 404 and not a redirect.
    if (!IsExactly(request, DrawUpdatePath())) {
        return NotFound();
    }
    // With a redirect set, any method gets it; the method is only checked once the moved path is
    // served through UpdateAnswer.
    if (!redirect.to.isEmpty()) {
        return Redirect(redirect);
    }
    return UpdateAnswer(options, request);
}

QHttpServerResponse IntroResponse(const QString& givenPath, bool english,
                                  const QHttpServerRequest& request) {
    // The path is checked before the method, so a wrong path gets 404 whatever the method.
    if (!IsExactly(request, IntroPagePath(english))) {
        return NotFound();
    }
    if (request.method() != Method::Get) {
        return MethodNotAllowed(QByteArrayLiteral("GET"));
    }
    // Without a given file the built-in page is served; a given file is read again on each request
    // and gives 500 if it becomes unreadable.
    if (givenPath.isEmpty()) {
        return QHttpServerResponse(HtmlType, BuiltInIntroPage(english));
    }
    return FileResponse(givenPath, HtmlType);
}

// Only these two names can ever be served from the updates folder.
const QString UpdateFileNames[] = {QStringLiteral("VelmoraRadar.inf.php"),
                                   QStringLiteral("VelmoraRadar.zip")};

// The new-version service's file a request names, by the last part of its
// path alone: nothing of the request ever reaches the file system.
std::optional<QString> UpdateFileName(const QHttpServerRequest& request) {
    const QString path = request.url().path();
    for (const QString& name : UpdateFileNames) {
        // The slash must come before the name, so "/any/folder/" followed by a name matches but a
        // longer last segment that merely ends with it does not. The query is not part of the
        // path.
        if (path.endsWith(QLatin1Char('/') + name)) {
            return name;
        }
    }
    return std::nullopt;
}

QHttpServerResponse UpdateFileResponse(const QString& folder, const QString& name,
                                       const QHttpServerRequest& request) {
    if (request.method() != Method::Get) {
        return MethodNotAllowed(QByteArrayLiteral("GET"));
    }
    // The file path joins the folder with the matched constant name, not with any text from the
    // request.
    const QString path = QDir(folder).filePath(name);
    // A missing file gives 404, so a 500 from FileResponse means an existing file could not be
    // read.
    if (!QFileInfo(path).isFile()) {
        return NotFound();
    }
    // The package gets the zip type; the info file is served as UTF-8 text.
    return FileResponse(path, name.endsWith(QLatin1String(".zip"))
                                  ? QByteArrayLiteral("application/zip")
                                  : PlainTextType);
}

QString MissingMessage(const QString& path) {
    return QStringLiteral("%1 does not exist").arg(path);
}

QByteArray MethodName(Method method) {
    const char* key = QMetaEnum::fromType<Method>().valueToKey(static_cast<int>(method));
    // The enum's key is upper-cased for the log, for example "Post" becomes "POST"; a value with
    // no single key logs as "UNKNOWN".
    return key ? QByteArray(key).toUpper() : QByteArrayLiteral("UNKNOWN");
}

void LogRequest(const QHttpServerRequest& request, int status) {
    // One line per request, for example "POST /update 200".
    std::fprintf(stderr, "%s %s %d\n", MethodName(request.method()).constData(),
                 request.url().path().toUtf8().constData(), status);
    std::fflush(stderr);
}

}  // namespace

bool IsRedirectStatus(int status) {
    // Exactly these five statuses are accepted; 300 and 304 are rejected.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray BuiltInIntroPage(bool english) {
    // Written as XHTML-compatible HTML, so any XML reader accepts it too.
    if (english) {
        return QByteArrayLiteral(
            "<!DOCTYPE html>\n"
            "<html lang=\"en\">\n"
            "<head>\n"
            "<meta charset=\"utf-8\" />\n"
            "<title>VelmoraRadar</title>\n"
            "</head>\n"
            "<body>\n"
            "<h1>Welcome to VelmoraRadar</h1>\n"
            "<p>The analysis program for the Zived Lotto.</p>\n"
            "<p>The draws come from a service running on this computer and are synthetic "
            "sample data, not real draws.</p>\n"
            "</body>\n"
            "</html>\n");
    }
    return QByteArrayLiteral(
        "<!DOCTYPE html>\n"
        "<html lang=\"it\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\" />\n"
        "<title>VelmoraRadar</title>\n"
        "</head>\n"
        "<body>\n"
        "<h1>Benvenuto in VelmoraRadar</h1>\n"
        "<p>Il programma di analisi per lo Zived Lotto.</p>\n"
        "<p>Le estrazioni arrivano da un servizio in esecuzione su questo computer e sono dati "
        "di esempio sintetici, non estrazioni reali.</p>\n"
        "</body>\n"
        "</html>\n");
}

ArchiveStatus ReadArchiveFile(const QString& path, DrawArchive& archive) {
    // A successful load can still carry a warning, which is reported below while the archive is
    // served.
    ArchiveStatus status = archive.LoadArchiveFile(path);
    if (status.ok()) {
        // Damaged records are served as they are (a client refuses them); the
        // one who keeps the master file learns of them here.
        if (!status.warning.isEmpty()) {
            std::fprintf(stderr, "%s\n", status.warning.toUtf8().constData());
            std::fflush(stderr);
        }
    } else if (status.kind == ArchiveStatus::Kind::Missing) {
        // The program's own message is for its window and leaves the file unnamed.
        status.message = MissingMessage(path);
    }
    // On failure the status keeps its kind; only a missing file has its message replaced with one
    // that names the path.
    return status;
}

DrawServer::DrawServer(DrawServerOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), server_(new QHttpServer(this)) {
    // The handlers capture this and read options_ and redirect_ when a request arrives, so
    // SetUpdateRedirect takes effect on the next request, even after Listen.
    server_->route(DrawUpdatePath(), [this](const QHttpServerRequest& request) {
        return UpdateResponse(options_, redirect_, request);
    });
    server_->route(IntroPagePath(false), [this](const QHttpServerRequest& request) {
        return IntroResponse(options_.introItalianPath, false, request);
    });
    server_->route(IntroPagePath(true), [this](const QHttpServerRequest& request) {
        return IntroResponse(options_.introEnglishPath, true, request);
    });
    server_->afterRequest([](QHttpServerResponse&& response,
                             const QHttpServerRequest& request) -> QHttpServerResponse {
        LogRequest(request, static_cast<int>(response.statusCode()));
        // The response is passed on unchanged; the hook only records its status.
        return std::move(response);
    });
    // Unrouted requests bypass afterRequest, so they are logged here.
    // The new-version service lives under any folder, which no route pattern
    // expresses, so its requests arrive here too.
    server_->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            // MovedPath gives nullopt when there is no redirect or it points elsewhere, and
            // nullopt never equals a path. The moved path is tried before the update files.
            if (MovedPath(redirect_, request) == request.url().path()) {
                QHttpServerResponse response = UpdateAnswer(options_, request);
                LogRequest(request, static_cast<int>(response.statusCode()));
                response.write(std::move(responder));
                return;
            }
            const std::optional<QString> name = UpdateFileName(request);
            // Without an updates folder, even a matching file name falls through to 404.
            if (name && !options_.updatesFolder.isEmpty()) {
                QHttpServerResponse response =
                    UpdateFileResponse(options_.updatesFolder, *name, request);
                LogRequest(request, static_cast<int>(response.statusCode()));
                response.write(std::move(responder));
                return;
            }
            LogRequest(request, static_cast<int>(Status::NotFound));
            // The same text as NotFound, written straight to the responder because this handler
            // returns no response object.
            responder.write(QByteArrayLiteral("not found\n"), PlainTextType, Status::NotFound);
        });
}

DrawServer::~DrawServer() = default;

quint16 DrawServer::Listen(quint16 port) {
    // Binding LocalHost keeps the service off other interfaces; the returned port is 0 when the
    // bind fails.
    return server_->listen(QHostAddress(QHostAddress::LocalHost), port);
}

}  // namespace radar::tools
