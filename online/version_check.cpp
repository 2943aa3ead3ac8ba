/*
 * Checks a server for a newer program version and downloads the update package. Free functions
 * parse the key=value information document, compare versions piece by piece, and build the request
 * addresses and the window's texts. UpdateClient runs one request at a time, tracked by mode_ and
 * reply_. StartCheck reads a bounded document and emits checkFinished. StartDownload streams the
 * package into a QSaveFile while counting and hashing it, then emits downloadFinished. Redirects
 * are followed only when IsSameServiceRedirect accepts them.
 */
#include "version_check.h"

#include "core/redirect_rule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSet>
#include <QSysInfo>
#include <QUrlQuery>

namespace radar {

namespace {

// Gives these functions tr() in the radar::TFormWebUpdate context, so their texts translate along
// with that window's.
class WebUpdateText {
    Q_DECLARE_TR_FUNCTIONS(radar::TFormWebUpdate)
};

using Kind = UpdateOutcome::Kind;

// Every key of the document, by its lower-case name.
const QHash<QString, QString UpdateInfo::*>& InfoKeys() {
    // Keys are stored lower-case to match ParseUpdateInfo, which lowers each key it reads.
    static const QHash<QString, QString UpdateInfo::*> keys{
        {QStringLiteral("version"), &UpdateInfo::Version},
        {QStringLiteral("modified"), &UpdateInfo::Modified},
        {QStringLiteral("author"), &UpdateInfo::Author},
        {QStringLiteral("download"), &UpdateInfo::Download},
        {QStringLiteral("clientfilename"), &UpdateInfo::ClientFileName},
        {QStringLiteral("email"), &UpdateInfo::Email},
        {QStringLiteral("product"), &UpdateInfo::Product},
        {QStringLiteral("runparameters"), &UpdateInfo::RunParameters},
        {QStringLiteral("redirection"), &UpdateInfo::Redirection},
        {QStringLiteral("size"), &UpdateInfo::Size},
        {QStringLiteral("sha256"), &UpdateInfo::Sha256},
    };
    return keys;
}

// The whole lines within the bound: a line the bound cuts is not read.
QByteArray BoundedLines(const QByteArray& body) {
    // With a bound of N, a body whose byte N is '\n' keeps its first N bytes whole. Otherwise the
    // kept part is cut at its last '\n', and a part with no '\n' at all becomes empty.
    if (body.size() <= MaxUpdateInfoBytes) {
        return body;
    }
    QByteArray kept = body.left(MaxUpdateInfoBytes);
    if (body.at(MaxUpdateInfoBytes) != '\n') {
        kept.truncate(std::max<qsizetype>(0, kept.lastIndexOf('\n')));
    }
    return kept;
}

bool IsDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Whole numbers of any length, without overflow: fewer significant digits
// is smaller, the same number of them compares digit by digit.
int CompareDigits(QStringView a, QStringView b) {
    // Leading zeros are dropped first. "007" against "12" compares "7" with "12", one digit
    // against two, giving -1. "0" and "000" both become empty and compare equal.
    const auto significant = [](QStringView digits) {
        qsizetype first = 0;
        while (first < digits.size() && digits.at(first) == QLatin1Char('0')) {
            ++first;
        }
        return digits.mid(first);
    };
    const QStringView x = significant(a);
    const QStringView y = significant(b);
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    return x.compare(y);
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

QString FolderAddress(const QString& base) {
    QString address = base.trimmed();
    if (!address.endsWith(QLatin1Char('/'))) {
        address += QLatin1Char('/');
    }
    return address;
}

bool IsHttpFailure(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means the reply carries no HTTP status, so only the transport error counts. Any
    // status outside 200 to 299, such as 404, is a failure.
    return status != 0 && (status < 200 || status > 299);
}

QString TransportFailure(const QNetworkReply& reply) {
    if (IsHttpFailure(reply)) {
        return WebUpdateText::tr("errore HTTP %1")
            .arg(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    }
    return reply.errorString();
}

// Why a complete transfer is not the announced package; empty when it is.
QString PackageProblem(qint64 received, qint64 expected, const QString& announcedSha,
                       const QByteArray& sha) {
    // An expected size of 0 skips the length check, and an empty announced hash skips the hash
    // check. toHex gives lower-case digits, matching the lower-cased hash that StartDownload
    // keeps.
    if (expected > 0 && received != expected) {
        return WebUpdateText::tr("ricevuti %1 byte invece di %2").arg(received).arg(expected);
    }
    if (!announcedSha.isEmpty() && QString::fromLatin1(sha.toHex()) != announcedSha) {
        return WebUpdateText::tr("il codice di controllo SHA-256 non corrisponde");
    }
    return {};
}

}  // namespace

UpdateInfo ParseUpdateInfo(const QByteArray& body) {
    UpdateInfo info;
    QSet<QString> seen;
    // Only the first occurrence of a known key counts, and lines without '=' or starting with it
    // are skipped. Key and value are trimmed, which also drops a trailing '\r': "  Version =
    // 2.1\r" sets Version to "2.1", cut to MaxUpdateValueChars.
    for (const QByteArray& raw : BoundedLines(body).split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed().toLower();
        const auto field = InfoKeys().constFind(key);
        if (field == InfoKeys().constEnd() || seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        info.*(field.value()) = line.mid(equals + 1).trimmed().left(MaxUpdateValueChars);
    }
    return info;
}

std::optional<qint64> PackageSizeBytes(const QString& size) {
    QString digits = size.trimmed();
    // Dots are dropped as grouping marks, so "1.234.567" becomes 1234567. The digit-string
    // comparison with MaxPackageBytes rejects an oversized value before toLongLong could overflow.
    // An empty or non-numeric size gives nullopt.
    digits.remove(QLatin1Char('.'));
    if (!IsDigits(digits) || CompareDigits(digits, QString::number(MaxPackageBytes)) > 0) {
        return std::nullopt;
    }
    return digits.toLongLong();
}

QString KilobytesText(qint64 bytes) {
    // Whole kilobytes, rounded down: 1536 bytes show as "1 Kb", and anything under 1024 as "0 Kb".
    return QString::number(bytes / 1024) + QStringLiteral(" Kb");
}

// The pieces between dots are compared in turn, and a missing or empty piece counts as 0. "1.10"
// beats "1.9" because 10 > 9 as numbers, "1.0" equals "1", and a piece that is not all digits is
// compared as text.
int CompareVersions(const QString& a, const QString& b) {
    const QStringList x = a.trimmed().split(QLatin1Char('.'));
    const QStringList y = b.trimmed().split(QLatin1Char('.'));
    const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QString p = i < x.size() && !x.at(i).isEmpty() ? x.at(i) : zero;
        const QString q = i < y.size() && !y.at(i).isEmpty() ? y.at(i) : zero;
        const int order = IsDigits(p) && IsDigits(q) ? CompareDigits(p, q) : p.compare(q);
        if (order != 0) {
            return Sign(order);
        }
    }
    return 0;
}

bool IsNewerVersion(const QString& serverVersion, const QString& currentVersion) {
    // An empty server version is never newer.
    return !serverVersion.trimmed().isEmpty() && CompareVersions(serverVersion, currentVersion) > 0;
}

QUrl UpdateInfoUrl(const QString& base, const QString& version, bool english,
                   const QString& platform) {
    // The query carries the current version as a, the language as b (en or it) and the platform as
    // c. FolderAddress makes sure the document name follows a '/'.
    QUrl url(FolderAddress(base) + UpdateInfoName());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("a"), version);
    query.addQueryItem(QStringLiteral("b"), english ? QStringLiteral("en") : QStringLiteral("it"));
    query.addQueryItem(QStringLiteral("c"), platform);
    url.setQuery(query);
    return url;
}

QUrl UpdatePackageUrl(const QString& base) {
    return QUrl(FolderAddress(base) + UpdatePackageName());
}

QString UpdatePlatform() {
    return QSysInfo::kernelType();
}

UpdateLabelTexts CaptionTexts(const QString& currentVersion) {
    return {
        WebUpdateText::tr("Nome programma:"),
        WebUpdateText::tr("Autore:"),
        WebUpdateText::tr("e-mail:"),
        WebUpdateText::tr("Versione corrente: ") + currentVersion,
        WebUpdateText::tr("Versione presente sul server:"),
        WebUpdateText::tr("Dimensione file: "),
        WebUpdateText::tr("Modificato il: ", "caption"),
    };
}

UpdateLabelTexts AnswerTexts(const UpdateInfo& info, qint64 sizeBytes,
                             const QString& currentVersion) {
    // A document without a version shows the not-found text in its place.
    const QString server = info.Version.isEmpty() ? WebUpdateText::tr("non trovata") : info.Version;
    return {
        WebUpdateText::tr("Nome programma: ") + info.Product,
        WebUpdateText::tr("Autore: ") + info.Author,
        WebUpdateText::tr("E-mail: ") + info.Email,
        WebUpdateText::tr("Versione corrente: ") + currentVersion,
        WebUpdateText::tr("Versione presente sul server: ") + server,
        WebUpdateText::tr("Dimensione file: ") + KilobytesText(sizeBytes),
        WebUpdateText::tr("Modificato il: ", "value") + info.Modified,
    };
}

// The message is an optional first line for the outcome, then one ending line; Done has no first
// line. A connection error shows its detail in brackets only when there is one.
QString CompletionMessage(const UpdateOutcome& outcome, bool downloadAvailable) {
    QString first;
    switch (outcome.kind) {
        case Kind::Done:
            break;
        case Kind::Saved:
            first = WebUpdateText::tr("File di aggiornamento salvato: ") +
                    QDir::toNativeSeparators(outcome.detail);
            break;
        case Kind::ConnectionError:
            first = WebUpdateText::tr("Errore con il collegamento...") +
                    (outcome.detail.isEmpty() ? QString()
                                              : QStringLiteral(" (") + outcome.detail +
                                                    QLatin1Char(')'));
            break;
        case Kind::Malformed:
            first = WebUpdateText::tr("Risposta del server non valida.");
            break;
        case Kind::DownloadError:
            first = WebUpdateText::tr("Errore con il download... ") + QLatin1Char('(') +
                    outcome.detail + QLatin1Char(')');
            break;
    }
    // A check that got no valid answer cannot tell whether there is an update.
    const bool checkFailed =
        outcome.kind == Kind::ConnectionError || outcome.kind == Kind::Malformed;
    const QString ending =
        checkFailed ? WebUpdateText::tr("Operazione terminata: ricerca non riuscita, non si sa se "
                                        "ci sono aggiornamenti.")
        : downloadAvailable
            ? WebUpdateText::tr(
                  "Operazione terminata: download disponibile... premere il pulsante per iniziare")
            : WebUpdateText::tr("Operazione terminata: nessun aggiornamento disponibile.");
    return first.isEmpty() ? ending : first + QLatin1Char('\n') + ending;
}

QString VersionCheckOffMessage() {
    // Two short lines: the window's message shows two lines of its width.
    return WebUpdateText::tr(
        "La ricerca di nuove versioni è disattivata.\n"
        "Si attiva in Configurazione, pagina Generale.");
}

QString SearchingMessage() {
    return WebUpdateText::tr("Attendere ricerca in corso");
}

QString DownloadingMessage() {
    return WebUpdateText::tr("Attendere download in corso");
}

// The network manager is a child of the client and is deleted with it.
UpdateClient::UpdateClient(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

UpdateClient::~UpdateClient() {
    // This calls Release rather than Abort, so the destructor ends a request without emitting any
    // signal.
    Release();
}

QNetworkReply* UpdateClient::Get(const QUrl& url, int timeoutSeconds) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    // A plain body keeps the byte counts comparable with the announced size.
    request.setRawHeader("Accept-Encoding", "identity");
    // Each redirect waits for Redirected to allow it, one hop at a time.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A timeout of 0 or less still gives one second, 1000 ms.
    request.setTransferTimeout(std::max(1, timeoutSeconds) * 1000);
    // address_ is the base that each redirect target is resolved against.
    address_ = url;
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::redirected, this, &UpdateClient::Redirected);
    return reply;
}

void UpdateClient::Redirected(const QUrl& url) {
    if (!reply_) {
        return;
    }
    // Each accepted hop becomes address_, so the next hop is judged from it. A refused hop aborts
    // the reply, and its finished handler then reports the error.
    const QUrl to = address_.resolved(url);
    if (IsSameServiceRedirect(address_, to)) {
        address_ = to;
        Q_EMIT reply_->redirectAllowed();
    } else {
        reply_->abort();
    }
}

void UpdateClient::StartCheck(const QUrl& infoUrl, int timeoutSeconds) {
    // Any earlier request ends first; an unfinished download emits its DownloadError before the
    // check starts.
    Abort();
    body_.clear();
    tooLong_ = false;
    mode_ = Mode::Information;
    reply_ = Get(infoUrl, timeoutSeconds);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateClient::InfoArrived);
    connect(reply_, &QNetworkReply::finished, this, &UpdateClient::InfoDone);
}

void UpdateClient::InfoArrived() {
    if (!reply_ || tooLong_) {
        return;
    }
    // Reads no more than is needed to pass the bound by one byte, so body_ never grows beyond
    // MaxUpdateInfoBytes + 1.
    body_ += reply_->read(MaxUpdateInfoBytes + 1 - body_.size());
    if (body_.size() > MaxUpdateInfoBytes) {
        // Far longer than any information document: not one.
        tooLong_ = true;
        reply_->abort();
    }
}

void UpdateClient::InfoDone() {
    // Drains the bytes still buffered when finished arrives. The bound is tested before the error
    // because the abort that enforces it also sets an error. A missing or invalid Size makes the
    // document malformed.
    InfoArrived();
    UpdateOutcome outcome;
    UpdateInfo info;
    if (tooLong_) {
        outcome.kind = Kind::Malformed;
    } else if (reply_->error() != QNetworkReply::NoError || IsHttpFailure(*reply_)) {
        outcome.kind = Kind::ConnectionError;
        outcome.detail = TransportFailure(*reply_);
    } else {
        info = ParseUpdateInfo(body_);
        if (!PackageSizeBytes(info.Size)) {
            outcome.kind = Kind::Malformed;
        }
    }
    // Release comes after the parsing because it clears body_. It comes before the signal so that
    // a slot may start a new request on an idle client.
    Release();
    Q_EMIT checkFinished(outcome, info);
}

bool UpdateClient::StartDownload(const QUrl& packageUrl, const QString& target,
                                 qint64 expectedBytes, const QString& sha256, int timeoutSeconds,
                                 QString& error) {
    Abort();
    const QFileInfo where(target);
    // Fails before any request when the folder or the file cannot be made; error then holds the
    // reason and nothing has started.
    if (!QDir().mkpath(where.absolutePath())) {
        error = WebUpdateText::tr("impossibile creare la cartella %1")
                    .arg(QDir::toNativeSeparators(where.absolutePath()));
        return false;
    }
    // QSaveFile writes to a temporary file and puts it at the target only on commit.
    file_ = std::make_unique<QSaveFile>(target);
    if (!file_->open(QIODevice::WriteOnly)) {
        error = file_->errorString();
        file_.reset();
        return false;
    }
    target_ = where.absoluteFilePath();
    // A negative announced size becomes 0, meaning unknown; a size above MaxPackageBytes is held
    // to that limit.
    expected_ = std::clamp<qint64>(expectedBytes, 0, MaxPackageBytes);
    sha256_ = sha256.trimmed().toLower();
    count_ = 0;
    hash_.reset();
    failure_.clear();
    mode_ = Mode::Download;
    reply_ = Get(packageUrl, timeoutSeconds);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateClient::PackageArrived);
    connect(reply_, &QNetworkReply::finished, this, &UpdateClient::PackageDone);
    return true;
}

void UpdateClient::PackageArrived() {
    if (!reply_ || !failure_.isEmpty()) {
        return;
    }
    if (IsHttpFailure(*reply_)) {
        return;  // an error page is not the package
    }
    // One byte beyond the limit is asked for, so an overflow shows. With 1000 bytes expected and
    // 990 written, up to 11 are read, and 11 would make 1001, which fails the download.
    const qint64 limit = expected_ > 0 ? expected_ : MaxPackageBytes;
    const QByteArray chunk = reply_->read(limit + 1 - count_);
    if (count_ + chunk.size() > limit) {
        failure_ = WebUpdateText::tr("il file supera la dimensione annunciata");
    } else if (file_->write(chunk) != chunk.size()) {
        failure_ = file_->errorString();
    } else {
        hash_.addData(chunk);
        count_ += chunk.size();
        Q_EMIT received(count_);
        return;
    }
    // Ending the download clears reply_ and the mode, so later readyRead or finished calls return
    // early.
    EndDownload(failure_);
}

void UpdateClient::PackageDone() {
    // Handles the last buffered bytes first; they may pass the limit and end the download.
    PackageArrived();
    if (mode_ != Mode::Download || !reply_) {
        return;  // already ended
    }
    QString failure;
    if (reply_->error() != QNetworkReply::NoError || IsHttpFailure(*reply_)) {
        failure = TransportFailure(*reply_);
    } else {
        // Length and hash are checked only after a clean transfer, and the file is committed only
        // when both checks pass.
        failure = PackageProblem(count_, expected_, sha256_, hash_.result());
    }
    if (failure.isEmpty() && !file_->commit()) {
        failure = file_->errorString();
    }
    if (!failure.isEmpty()) {
        EndDownload(failure);
        return;
    }
    // file_ is released only after a successful commit, so its destructor has nothing to discard.
    file_.reset();
    Release();
    Q_EMIT downloadFinished(UpdateOutcome{Kind::Saved, target_});
}

// A package that did not arrive whole is not kept, nor an older one under
// its name.
void UpdateClient::EndDownload(const QString& failure) {
    file_.reset();  // never committed: the temporary file goes
    QFile::remove(target_);
    Release();
    Q_EMIT downloadFinished(UpdateOutcome{Kind::DownloadError, failure});
}

void UpdateClient::Abort() {
    // A download is reported as interrupted, while a check ends silently, with no checkFinished.
    if (mode_ == Mode::Download) {
        EndDownload(WebUpdateText::tr("interrotto"));
    } else {
        Release();
    }
}

void UpdateClient::Release() {
    mode_ = Mode::Idle;
    // reply_ is cleared and the reply is disconnected before abort, so the finished signal that
    // abort raises reaches no handler here. deleteLater is used because this may run inside one of
    // the reply's own signals.
    if (QNetworkReply* reply = reply_) {
        reply_.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    body_.clear();
}

}  // namespace radar
