#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace radar {

class IniFile;

// The introduction page on the main window is fetched again every ten days.
// The date of the next fetch is kept enciphered in "Setting"/"html"; the
// cipher's key is the setting "Setting"/"HtmlKey".
class IntroRefresh : public QObject {
    Q_OBJECT

  public:
    static constexpr int DaysBetweenDownloads = 10;
    static QString DefaultKey() { return QStringLiteral("7Q2XK9M4TB1ZC8RW"); }
    static QString PageFileName() { return QStringLiteral("intro.html"); }

    IntroRefresh(IniFile& settings, QString programFolder, QObject* parent = nullptr);

    // Whether today is later than the stored date. A stored value that does not
    // decipher (a changed key, a damaged file) means the page is due now.
    bool IsDue(const QDate& today) const;
    // Stores `date` as the next refresh date, enciphered.
    void StoreNextDate(const QDate& date);

    // Fetches `address`. On success the page is saved as "intro.html" in the
    // program's folder, the next date is set ten days after `today`, and
    // downloaded() names the file; on failure nothing changes.
    void Download(const QString& address, const QDate& today);
    bool IsDownloading() const { return !reply_.isNull(); }

  Q_SIGNALS:
    void downloaded(const QString& path);
    void failed(const QString& reason);

  private:
    QString CipherKey() const;

    IniFile& settings_;
    QString programFolder_;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
};

}  // namespace radar
