#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace radar {

// The names the update service publishes under its folder address.
inline QString UpdateInfoName() {
    return QStringLiteral("VelmoraRadar.inf.php");
}
inline QString UpdatePackageName() {
    return QStringLiteral("VelmoraRadar.zip");
}
// The folder beside the program a package is stored in; it is never opened or run.
inline QString UpdateFolderName() {
    return QStringLiteral("update");
}

// The values of the service's information document, "key=value" lines.
// Only Version, Modified, Author, Email, Product and Size are shown; Sha256
// ("SHA256"), when given, is the package's checksum in hex.
struct UpdateInfo {
    QString Version;
    QString Modified;
    QString Author;
    QString Download;
    QString ClientFileName;
    QString Email;
    QString Product;
    QString RunParameters;
    QString Redirection;
    QString Size;
    QString Sha256;
    friend bool operator==(const UpdateInfo&, const UpdateInfo&) = default;
};

// The information document is a handful of short lines: anything past these
// bounds is not read.
constexpr qsizetype MaxUpdateInfoBytes = 16 * 1024;
constexpr qsizetype MaxUpdateValueChars = 200;
// No package of this program comes near it.
constexpr qint64 MaxPackageBytes = 512LL * 1024 * 1024;

// Reads the first MaxUpdateInfoBytes of `body` as "key=value" lines (LF or
// CRLF). Keys match without regard to case, the first occurrence counts, a
// missing key gives an empty value, values are trimmed and cut to
// MaxUpdateValueChars. A line cut by the bound is dropped.
UpdateInfo ParseUpdateInfo(const QByteArray& body);

// The package size in bytes: Size with every "." removed, a whole number not
// above MaxPackageBytes; nothing otherwise (a malformed answer).
std::optional<qint64> PackageSizeBytes(const QString& size);
// The size in whole kilobytes as the window shows it: "12 Kb".
QString KilobytesText(qint64 bytes);

// Compares dotted versions part by part as numbers ("3.10" is above "3.9");
// a missing part counts as 0, a part that is not a number compares as text
// after the numeric ones. Negative, 0 or positive like a comparison of a and b.
int CompareVersions(const QString& a, const QString& b);
// A server version is newer only when it is given and above the current one.
bool IsNewerVersion(const QString& serverVersion, const QString& currentVersion);

// The information document's address below `base` (a folder address), with
// a = the program version, b = the language ("it" or "en"), c = the platform.
QUrl UpdateInfoUrl(const QString& base, const QString& version, bool english,
                   const QString& platform);
QUrl UpdatePackageUrl(const QString& base);
// The kernel family the program runs on ("linux", "winnt", "darwin").
QString UpdatePlatform();

// The seven labels of the version window: captions until an answer came,
// then each caption with the answer's value.
struct UpdateLabelTexts {
    QString product;
    QString author;
    QString email;
    QString currentVersion;
    QString serverVersion;
    QString size;
    QString modified;
};
UpdateLabelTexts CaptionTexts(const QString& currentVersion);
UpdateLabelTexts AnswerTexts(const UpdateInfo& info, qint64 sizeBytes,
                             const QString& currentVersion);

// How a check or a download ended.
struct UpdateOutcome {
    enum class Kind { Done, Saved, ConnectionError, Malformed, DownloadError };
    Kind kind = Kind::Done;
    // The package's full name when Saved; the reason, in the current
    // language, for a download error.
    QString detail;
};

// The message of the window when an exchange ended: the saved file or the
// failure, if any, on the first line, then whether a download is available.
QString CompletionMessage(const UpdateOutcome& outcome, bool downloadAvailable);
QString SearchingMessage();
// Said while the check is turned off, with where to turn it on.
QString VersionCheckOffMessage();
QString DownloadingMessage();

// One exchange with the update service at a time, without blocking: the
// information document, then the package. A package is written to a
// temporary file beside its destination and takes its name only once it
// has all its bytes and, when a checksum was announced, the right one;
// otherwise no package is left behind. Redirects are followed within the
// same host only.
class UpdateClient : public QObject {
    Q_OBJECT

  public:
    enum class Mode { Idle, Information, Download };

    explicit UpdateClient(QObject* parent = nullptr);
    ~UpdateClient() override;

    Mode CurrentMode() const { return mode_; }

    void StartCheck(const QUrl& infoUrl, int timeoutSeconds);
    // `expectedBytes` from the answer's Size; `sha256` empty when none was
    // announced. The folder of `target` is created when missing. False, with
    // the reason in `error`, when the file cannot be started.
    bool StartDownload(const QUrl& packageUrl, const QString& target, qint64 expectedBytes,
                       const QString& sha256, int timeoutSeconds, QString& error);
    // Stops the exchange in progress; a download ends as failed.
    void Abort();

  Q_SIGNALS:
    void checkFinished(const radar::UpdateOutcome& outcome, const radar::UpdateInfo& info);
    void received(qint64 bytes);
    void downloadFinished(const radar::UpdateOutcome& outcome);

  private:
    QNetworkReply* Get(const QUrl& url, int timeoutSeconds);
    void InfoArrived();
    void InfoDone();
    void PackageArrived();
    void PackageDone();
    void EndDownload(const QString& failure);
    void Redirected(const QUrl& url);
    void Release();

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QUrl address_;  // of the request, or of the redirect followed last
    Mode mode_ = Mode::Idle;
    QByteArray body_;
    bool tooLong_ = false;
    std::unique_ptr<QSaveFile> file_;
    QString target_;
    qint64 expected_ = 0;
    qint64 count_ = 0;
    QString sha256_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    QString failure_;
};

}  // namespace radar
