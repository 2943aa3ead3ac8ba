/*
 * Tests the log file, the report head lines and the welcome page. The log name is taken from the
 * program name up to its first dot, and each write appends one line of fields plus a timestamp,
 * with a heading on the first write. The HTML checks compare the fixed meta lines and check that
 * the welcome page escapes inserted texts. They also check that it builds a page only for language
 * numbers 0 and 1.
 */
#include "archive/log_file.h"
#include "core/report_html.h"
#include "core/web_addresses.h"
#include "core/welcome_page.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

class TestLogAndHtml : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void logFileIsNamedAfterTheProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("windows style") << "VelmoraRadar.exe"
                                       << "VelmoraRadar.log";
        // Only the text before the first dot is kept, so "Radar.exe" is dropped.
        QTest::newRow("first dot counts") << "Velmora.Radar.exe"
                                          << "Velmora.log";
        QTest::newRow("no extension") << "/opt/radar/VelmoraRadar"
                                      << "VelmoraRadar.log";
    }
    void logFileIsNamedAfterTheProgram() {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        // The folder and the name are joined with one slash.
        QCOMPARE(LogFilePath(QStringLiteral("/data"), program),
                 QStringLiteral("/data/") + expected);
    }

    void firstEntryCreatesTheHeadThenAppends() {
        QTemporaryDir dir;
        const QString path = LogFilePath(dir.path(), QStringLiteral("VelmoraRadar.exe"));
        const QDateTime first(QDate(2026, 12, 15), QTime(10, 0, 1));
        const QDateTime second(QDate(2026, 12, 15), QTime(10, 0, 2));
        // Seven fields, with the empty ones given as {}; the empty ones still take their place in
        // the line.
        QVERIFY(WriteLog(
                    path,
                    {QStringLiteral("A"), {}, QStringLiteral("C"), {}, {}, {}, QStringLiteral("G")},
                    first)
                    .ok);
        QVERIFY(WriteLog(path,
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                          QStringLiteral("7")},
                         second)
                    .ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);  // head, empty, two entries, and the final line break
        // The heading holds the time of the first write, as day/month/year followed by
        // hours:minutes:seconds.
        QCOMPARE(lines.at(0), QStringLiteral("File di log creato il 15/12/2026 10:00:01"));
        QCOMPARE(lines.at(1), QString());
        // Fields are joined with " | ", so an empty field leaves two spaces between bars, and the
        // time follows after one space.
        QCOMPARE(lines.at(2), QStringLiteral("A |  | C |  |  |  | G 15/12/2026 10:00:01"));
        QCOMPARE(lines.at(3), QStringLiteral("1 | 2 | 3 | 4 | 5 | 6 | 7 15/12/2026 10:00:02"));
    }

    void unwritableLogNamesTheFile() {
        // The folder does not exist, so the write fails; the time argument is omitted and the
        // field list is empty.
        const FileStatus status = WriteLog(QStringLiteral("/nonexistent/folder/x.log"), {});
        QVERIFY(!status.ok);
        // The failure message names the file so the user can find it.
        QVERIFY(status.message.contains(QStringLiteral("x.log")));
    }

    void reportHeadLines() {
        const QStringList lines = ReportHtmlHeadLines();
        // Five lines, with a blank second line between the charset line and the other meta lines.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(
            lines.at(0),
            QStringLiteral(
                "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">"));
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(
            lines.at(2),
            QStringLiteral("<META NAME=\"Keywords\" CONTENT=\"vavaz aradavezo velmoralotto "
                           "estrazioni tabelle ambata estratto ambo terno quaterna cinquina\">"));
        QCOMPARE(
            lines.at(3),
            QStringLiteral(
                "<META NAME=\"Description\" CONTENT=\"Tutto o quasi... sul mondo del Lotto...\">"));
        QCOMPARE(lines.at(4),
                 QStringLiteral("<META NAME=\"Generator\" CONTENT=\"VelmoraLotto®\">"));
    }

    void welcomePageForTheTwoLanguagesOnly() {
        WebAddresses web;
        web.makerSite = QStringLiteral("https://maker.example/");
        web.partnerSite = QStringLiteral("https://partner.example/");
        web.partnerName = QStringLiteral("Partner & Co");
        web.playOnline = QStringLiteral("https://partner.example/play?a=1&b=2");
        // Language 1 gives the Italian page; the version and the extra text are placed into it as
        // given.
        const QString page =
            BuildWelcomePageHtml(1, web, QStringLiteral("1.2.3.4"), QStringLiteral("10 < 20"));
        QVERIFY(page.startsWith(
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">")));
        QVERIFY(page.contains(QStringLiteral("Versione 1.2.3.4")));
        // The forum and FAQ links are built by appending paths to makerSite.
        QVERIFY(page.contains(QStringLiteral("https://maker.example/forum/")));
        QVERIFY(page.contains(QStringLiteral("https://maker.example/velmorairish/ita/faq.php")));
        // Texts and addresses are escaped, so they cannot break the page.
        QVERIFY(page.contains(QStringLiteral("play?a=1&amp;b=2")));
        QVERIFY(page.contains(QStringLiteral("Partner &amp; Co")));
        QVERIFY(page.contains(QStringLiteral("10 &lt; 20")));
        // The Italian page must not link the English FAQ.
        QVERIFY(page.contains(QStringLiteral("https://maker.example/velmorairish/eng/faq.php")) ==
                false);
        // Language 0 gives the English page, even with an empty version and an empty text.
        QVERIFY(BuildWelcomePageHtml(0, web, {}, {})
                    .contains(QStringLiteral("velmorairish/eng/faq.php")));
        // Any other language number gives an empty page.
        QVERIFY(BuildWelcomePageHtml(2, web, {}, {}).isEmpty());
        QVERIFY(BuildWelcomePageHtml(-1, web, {}, {}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLogAndHtml)
#include "tst_log_and_html.moc"
