#pragma once

#include "core/draw_archive.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QHttpServer;

namespace radar::tools {

struct DrawServerOptions {
    QString archivePath;       // read again on every update request
    QString introItalianPath;  // empty: the built-in Italian page
    QString introEnglishPath;  // empty: the built-in English page
    QString fixedAnswerPath;   // set: every valid update request gets this file, byte for byte
    QString updatesFolder;     // set: the new-version service's files, see DrawServer
};

// A draw-update service that has moved to `to`: every request on the update
// path gets a redirect of `status` (301, 302, 303, 307 or 308) there, and when
// `to` is a path of this server (a path alone, or this server's own address)
// that path answers as the update path did.
struct UpdateRedirect {
    QString to;
    int status = 302;
};

// Whether `status` is one of the redirects UpdateRedirect takes.
bool IsRedirectStatus(int status);

// The page served when no introduction file is given.
QByteArray BuiltInIntroPage(bool english);

// Reads an archive file whatever its name, by DrawArchive's own rules: a
// master archive may be kept under any name. On failure `archive` is left as
// it was and the message names the file; damage the load found is written to
// stderr, and the archive is served as it is.
ArchiveStatus ReadArchiveFile(const QString& path, DrawArchive& archive);

// The reference draw-update and introduction-page service, on 127.0.0.1 only.
// The update answer always comes from the archive file as it is at the time
// of the request, so appending a draw to the file is enough to publish it.
// A non-POST request on the update path gets 405 (with "Allow: POST"), a
// malformed body 400, an unreadable file 500; every request is logged to
// stderr as "METHOD path status". With a redirect set (SetUpdateRedirect),
// the update path only points to the new address.
// With an updates folder it is also the new-version service, under any
// folder path: a GET of ".../VelmoraRadar.inf.php" (any query) gets the
// folder's file of that name, a GET of ".../VelmoraRadar.zip" the package;
// a file missing from the folder gets 404.
class DrawServer : public QObject {
    Q_OBJECT

  public:
    explicit DrawServer(DrawServerOptions options, QObject* parent = nullptr);
    ~DrawServer() override;

    // Binds 127.0.0.1:`port` (0: any free port). Returns the bound port, 0 on
    // failure.
    quint16 Listen(quint16 port);

    const DrawServerOptions& Options() const { return options_; }

    // Moves the update service (an empty `to`: back to its own path).
    void SetUpdateRedirect(UpdateRedirect redirect) { redirect_ = std::move(redirect); }

  private:
    DrawServerOptions options_;
    UpdateRedirect redirect_;
    QHttpServer* server_ = nullptr;
};

}  // namespace radar::tools
