/*
 * Fetches the introduction page and decides when it is due again. IsDue deciphers the next-fetch
 * date from the settings with the key from CipherKey, and StoreNextDate enciphers it back with the
 * same key. Download runs one request at a time, guarded by reply_, and saves the page before
 * storing the next date.
 */
#include "intro_refresh.h"
#include "whole_file.h"

#include "ini_file.h"
#include "text_cipher.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace radar {

namespace {

const QString SettingSection = QStringLiteral("Setting");
const QString DateKey = QStringLiteral("html");
const QString DateFormat = QStringLiteral("yyyyMMdd");

}  // namespace

IntroRefresh::IntroRefresh(IniFile& settings, QString programFolder, QObject* parent)
    : QObject(parent),
      settings_(settings),
      programFolder_(std::move(programFolder)),
      network_(new QNetworkAccessManager(this)) {}

QString IntroRefresh::CipherKey() const {
    return ReadSettingValue(settings_, SettingSection, QStringLiteral("HtmlKey"), DefaultKey());
}

bool IntroRefresh::IsDue(const QDate& today) const {
    const QString stored = ReadSettingValue(settings_, SettingSection, DateKey, QString());
    const QByteArray plain = TextCipher(CipherKey()).Decipher(stored);
    // An empty or undecipherable value gives an invalid date, so the page is due. Otherwise it is
    // due only once today is strictly past the stored day: a page fetched on day 0 is stored as
    // due on day 10 and is fetched again from day 11.
    const QDate next = QDate::fromString(QString::fromLatin1(plain), DateFormat);
    return !next.isValid() || today > next;
}

void IntroRefresh::StoreNextDate(const QDate& date) {
    const QString cipher = TextCipher(CipherKey()).Encipher(date.toString(DateFormat).toLatin1());
    WriteSettingValue(settings_, SettingSection, DateKey, cipher);
}

void IntroRefresh::Download(const QString& address, const QDate& today) {
    // A call while a fetch is in flight is ignored. reply_ becomes null if that reply is
    // destroyed.
    if (reply_) {
        return;
    }
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Win32)"));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(60000);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, [this, today] {
        QNetworkReply* reply = reply_;
        // Clearing reply_ before any signal lets a handler start a new Download. deleteLater keeps
        // the reply readable for the rest of this handler.
        reply_.clear();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            Q_EMIT failed(reply->errorString());
            return;
        }
        const QString path = QDir(programFolder_).filePath(PageFileName());
        if (const QString failure = WriteWholeFile(path, reply->readAll()); !failure.isEmpty()) {
            Q_EMIT failed(failure);
            return;
        }
        // Stored only after the page is written, so a failed download or write leaves the page
        // due.
        StoreNextDate(today.addDays(DaysBetweenDownloads));
        Q_EMIT downloaded(path);
    });
}

}  // namespace radar
