/*
 * Runs the command-line program in temporary program folders and checks its exit code, its
 * messages and the exact bytes of the draw archive afterwards. Folder prepares a folder, ten
 * stored draws by default, and runs commands with English or Italian messages. Record and
 * ResultsPage build the expected record bytes and the page text for paste, and AddingArguments
 * brings the same draw in by add, paste or update. Update tests talk either to a FakeHttpServer
 * with canned answers or to ReferenceService, a DrawServer on a free local port over an archive of
 * its own. Every refusal must leave the archive byte for byte as it was.
 */
#include "cli/radar_cli.h"
#include "archive/draw_entry.h"
#include "archive/draw_service.h"
#include "archive/draw_update_client.h"
#include "support/cli_support.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"
#include "tools/draw_server.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

using test::CliResult;

QByteArray ArchiveBytes(const QString& folder) {
    QFile file(QDir(folder).filePath(DrawArchive::FileName()));
    // A missing or unreadable archive reads as empty bytes, so before-and-after comparisons also
    // work in folders without one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ten draws from Saturday 6 January 2024 (none: no archive); the newest is
// Wednesday 7 February (year ordinal 10, month ordinal 2).
struct Folder {
    explicit Folder(int draws = 10, const QByteArray& settings = {}) {
        // With zero draws and no settings the temporary folder stays empty, which the first-draw
        // and missing-archive cases rely on.
        if (draws > 0 || !settings.isEmpty()) {
            test::PrepareProgramFolder(dir.path(), draws, settings);
        }
    }
    CliResult Run(const QStringList& arguments) const {
        // Runs the program in this folder with English messages; the result carries the exit code
        // and both output streams.
        return test::RunCli(dir.path(), arguments, QStringLiteral("en"));
    }
    // The program's own Italian words, for messages whose English is not in
    // the translation yet.
    CliResult RunItalian(const QStringList& arguments) const {
        return test::RunCli(dir.path(), arguments, QStringLiteral("it"));
    }
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

QByteArray Record(DayNumber day, int yearNo, int monthNo, std::array<int, 6> numbers) {
    // ForDraw builds the record the program is expected to write; the first DrawRecordSize bytes
    // of its bytes are what gets compared.
    const auto bytes = DrawRecord::ForDraw(day, yearNo, monthNo, numbers).ToBytes();
    return QByteArray(bytes.data(), DrawRecordSize);
}

QByteArray ResultsPage(const QByteArray& ordinal, const QByteArray& date,
                       const QByteArray& numbers) {
    // One ordinal line, the date, and the six numbers framed by single blanks. The Jolly 12 is
    // never among the numbers that tests expect to be stored.
    return "Estrazioni del Zived Lotto\n  Concorso N. " + ordinal + "  \n" + date +
           "\nNumeri estratti:\n " + numbers + " \nJolly 12\n";
}

// The arguments that bring draw `index` (`date` as dd/mm/yyyy, ordinals,
// six numbers) with `command`: typed in with add, read by paste from a results
// page written into the folder, or sent by `service` to update.
QStringList AddingArguments(const QString& command, const Folder& f, test::FakeHttpServer& service,
                            int index, const QString& date, DrawOrdinals ordinals,
                            const std::array<int, 6>& numbers) {
    QStringList spaced;
    for (int number : numbers) {
        spaced << QString::number(number);
    }
    // add is given only the year ordinal; the month ordinal is left to the program.
    if (command == QLatin1String("add")) {
        return {command, QStringLiteral("--date=") + date,
                QStringLiteral("--numbers=") + spaced.join(QLatin1Char(',')),
                QStringLiteral("--year-no=%1").arg(ordinals.yearNo)};
    }
    if (command == QLatin1String("paste")) {
        const QString page = f.Path(QStringLiteral("page.txt"));
        // paste reads a results page in the folder, built from the same ordinal, date and
        // blank-separated numbers.
        test::WriteTextFile(page, ResultsPage(QByteArray::number(ordinals.yearNo), date.toLatin1(),
                                              spaced.join(QLatin1Char(' ')).toLatin1()));
        return {command, page};
    }
    // Any other command is driven as update. The fake service answers one pipe-separated line of
    // index, ISO date, both ordinals and numbers, and --url points at it. A date that does not
    // parse becomes day 0.
    const DayNumber day = StrictDayNumberFromText(date).value_or(0);
    service.Answer(200, QStringLiteral("%1|%2|%3|%4|%5|\n")
                            .arg(index)
                            .arg(DayNumberIsoText(day))
                            .arg(ordinals.yearNo)
                            .arg(ordinals.monthNo)
                            .arg(spaced.join(QLatin1Char('|')))
                            .toLatin1());
    return {command, QStringLiteral("--url"), service.BaseAddress()};
}

// The reference service on a free port, serving `draws` draws from a folder
// of its own.
struct ReferenceService {
    // master is declared before server, so its folder exists when Options fills it. Listen(0) lets
    // the system choose a free port, and the tests treat port 0 as failure.
    explicit ReferenceService(int draws) : server(Options(master.path(), draws)) {
        port = server.Listen(0);
    }
    static tools::DrawServerOptions Options(const QString& folder, int draws) {
        test::PrepareProgramFolder(folder, draws);
        tools::DrawServerOptions options;
        options.archivePath = QDir(folder).filePath(DrawArchive::FileName());
        return options;
    }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QByteArray ArchiveBytes() const { return ::ArchiveBytes(master.path()); }
    QTemporaryDir master;
    tools::DrawServer server;
    quint16 port = 0;
};

// A date some weeks ahead of the computer's, however long the test takes.
QString FutureDateText() {
    // Thirty days ahead stays in the future even if a run crosses midnight.
    return QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

class TestArchiveCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void addAppendsOneRecord() {
        Folder f;
        const QByteArray before = ArchiveBytes(f.dir.path());
        // After the stored Wednesday 7 February, 10/02 becomes draw 11 with ordinals 11 and 3. The
        // numbers are kept in the order typed and shown with two digits each.
        const CliResult r =
            f.Run({QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("10/02/2024"),
                   QStringLiteral("--numbers"), QStringLiteral("7,1,42,9,30,11")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("11 of 10/02/2024: 07-01-42-09-30-11")),
                 qPrintable(r.out));
        QCOMPARE(ArchiveBytes(f.dir.path()),
                 before + Record(DayNumberFromDate(10, 2, 2024), 11, 3, {7, 1, 42, 9, 30, 11}));
    }

    void addStartsTheOrdinalsOfANewMonthAndTakesGivenOnes() {
        Folder f;
        // 2 March opens a new month, so the month ordinal restarts at 1 while the year ordinal 11
        // given by hand is taken.
        const CliResult r = f.Run({QStringLiteral("add"), QStringLiteral("--date=02/03/2024"),
                                   QStringLiteral("--numbers=1,2,3,4,5,6"),
                                   QStringLiteral("--year-no"), QStringLiteral("11")});
        QCOMPARE(r.code, 0);
        QVERIFY(ArchiveBytes(f.dir.path())
                    .endsWith(Record(DayNumberFromDate(2, 3, 2024), 11, 1, {1, 2, 3, 4, 5, 6})));
    }

    // Ordinals given by hand must be the calendar's; the first draw of an
    // archive only has to fit its date (10 February: the 41st day).
    void addChecksGivenOrdinals_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QStringList>("ordinals");
        QTest::addColumn<QString>("says");  // empty: stored
        // After the stored draws the calendar expects ordinals 11 and 3, and the refusal names
        // both.
        QTest::newRow("year ordinal off the calendar")
            << 10 << QStringList{QStringLiteral("--year-no=40")} << "11 e 3";
        QTest::newRow("month ordinal off the calendar")
            << 10 << QStringList{QStringLiteral("--month-no=1")} << "11 e 3";
        QTest::newRow("both right")
            << 10 << QStringList{QStringLiteral("--year-no=11"), QStringLiteral("--month-no=3")}
            << "";
        // With no stored draw, only the date bounds the ordinals: 10 February allows year ordinals
        // 1..41 and month ordinals 1..10.
        QTest::newRow("first draw, 41st of the year")
            << 0 << QStringList{QStringLiteral("--year-no=41")} << "";
        QTest::newRow("first draw, 200th of the year")
            << 0 << QStringList{QStringLiteral("--year-no=200")} << "da 1 a 41";
        QTest::newRow("first draw, month ordinal past the day of the month")
            << 0 << QStringList{QStringLiteral("--year-no=20"), QStringLiteral("--month-no=11")}
            << "da 1 a 10";
    }
    void addChecksGivenOrdinals() {
        QFETCH(int, draws);
        QFETCH(QStringList, ordinals);
        QFETCH(QString, says);
        const Folder f(draws);
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r =
            f.RunItalian(QStringList{QStringLiteral("add"), QStringLiteral("--date=10/02/2024"),
                                     QStringLiteral("--numbers=1,2,3,4,5,6")} +
                         ordinals);
        // A stored draw means exit 0 and one more record. A refusal means exit 1 and an unchanged
        // file. An empty says matches any error text.
        QCOMPARE(r.code, says.isEmpty() ? 0 : 1);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        if (says.isEmpty()) {
            QCOMPARE(ArchiveBytes(f.dir.path()).size(), before.size() + DrawRecordSize);
        } else {
            QCOMPARE(ArchiveBytes(f.dir.path()), before);
        }
    }

    // Bad values exit with 1 and a message quoting the offending value. A missing --numbers is a
    // usage error and exits with 2.
    void addRefusesBadDraws_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("repeated number") << QStringList{QStringLiteral("--date=10/02/2024"),
                                                        QStringLiteral("--numbers=1,2,3,4,5,5")}
                                         << 1 << "repeated";
        QTest::newRow("number out of range")
            << QStringList{QStringLiteral("--date=10/02/2024"),
                           QStringLiteral("--numbers=1,2,3,4,5,43")}
            << 1 << "43";
        QTest::newRow("five numbers") << QStringList{QStringLiteral("--date=10/02/2024"),
                                                     QStringLiteral("--numbers=1,2,3,4,5")}
                                      << 1 << "six";
        QTest::newRow("not a number") << QStringList{QStringLiteral("--date=10/02/2024"),
                                                     QStringLiteral("--numbers=1,2,x,4,5,6")}
                                      << 1 << "\"x\"";
        // 7 February is the newest stored date, so a draw on it is not after the last.
        QTest::newRow("date not after the last")
            << QStringList{QStringLiteral("--date=07/02/2024"),
                           QStringLiteral("--numbers=1,2,3,4,5,6")}
            << 1 << "07/02/2024";
        QTest::newRow("impossible date") << QStringList{QStringLiteral("--date=31/02/2024"),
                                                        QStringLiteral("--numbers=1,2,3,4,5,6")}
                                         << 1 << "31/02/2024";
        QTest::newRow("no numbers")
            << QStringList{QStringLiteral("--date=10/02/2024")} << 2 << "--numbers";
        QTest::newRow("date after today")
            << QStringList{QStringLiteral("--date=") + FutureDateText(),
                           QStringLiteral("--numbers=1,2,3,4,5,6")}
            << 1 << FutureDateText();
        QTest::newRow("text after the date") << QStringList{QStringLiteral("--date=10/02/2024x"),
                                                            QStringLiteral("--numbers=1,2,3,4,5,6")}
                                             << 1 << "10/02/2024x";
        QTest::newRow("day and month 99") << QStringList{QStringLiteral("--date=99/99/2024"),
                                                         QStringLiteral("--numbers=1,2,3,4,5,6")}
                                          << 1 << "99/99/2024";
        // The ordinals are stored in a byte, so 256 is refused.
        QTest::newRow("year ordinal 256")
            << QStringList{QStringLiteral("--date=10/02/2024"),
                           QStringLiteral("--numbers=1,2,3,4,5,6"), QStringLiteral("--year-no=256")}
            << 1 << "256";
        QTest::newRow("month ordinal 0")
            << QStringList{QStringLiteral("--date=10/02/2024"),
                           QStringLiteral("--numbers=1,2,3,4,5,6"), QStringLiteral("--month-no=0")}
            << 1 << "--month-no";
    }
    void addRefusesBadDraws() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        Folder f;
        const QByteArray before = ArchiveBytes(f.dir.path());
        arguments.prepend(QStringLiteral("add"));
        const CliResult r = f.Run(arguments);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
    }

    void pasteReadsAResultsPage_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("message");
        QTest::newRow("next draw")
            << ResultsPage("11", "10/02/2024", "3 14 22 35 38 41") << true << QString();
        // Ordinal 10 is already stored; the expected English message speaks of an archive not
        // updated for too long.
        QTest::newRow("already stored") << ResultsPage("10", "10/02/2024", "3 14 22 35 38 41")
                                        << false << "not been updated for too long";
        // A double blank between numbers is refused, not read as one separator.
        QTest::newRow("two blanks")
            << ResultsPage("11", "10/02/2024", "3 14  22 35 38 41") << false << "where a number";
        QTest::newRow("no key") << QByteArray("nothing to see\nhere\n") << false
                                << "does not look valid";
        QTest::newRow("empty") << QByteArray("  \n") << false << "empty";
        // Impossible dates, and text after the date, are refused with the date quoted as written.
        QTest::newRow("99/99") << ResultsPage("11", "99/99/2026", "3 14 22 35 38 41") << false
                               << "99/99/2026";
        QTest::newRow("31 February")
            << ResultsPage("11", "31/02/2024", "3 14 22 35 38 41") << false << "31/02/2024";
        QTest::newRow("text after the date")
            << ResultsPage("11", "31/12/2025xyz", "3 14 22 35 38 41") << false << "31/12/2025xyz";
        QTest::newRow("after today")
            << ResultsPage("11", FutureDateText().toLatin1(), "3 14 22 35 38 41") << false
            << FutureDateText();
    }
    void pasteReadsAResultsPage() {
        QFETCH(QByteArray, page);
        QFETCH(bool, added);
        QFETCH(QString, message);
        Folder f;
        QVERIFY(test::WriteTextFile(f.Path(QStringLiteral("page.txt")), page));
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r = f.Run({QStringLiteral("paste"), f.Path(QStringLiteral("page.txt"))});
        QCOMPARE(r.code, added ? 0 : 1);
        if (added) {
            // The page's ordinal 11 is stored with month ordinal 3 from the calendar.
            QCOMPARE(ArchiveBytes(f.dir.path()), before + Record(DayNumberFromDate(10, 2, 2024), 11,
                                                                 3, {3, 14, 22, 35, 38, 41}));
        } else {
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QCOMPARE(ArchiveBytes(f.dir.path()), before);
        }
    }

    // A folder without an archive gets one from its first draw, whichever way
    // the draw comes.
    void firstDrawCreatesTheArchive_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("add") << "add";
        QTest::newRow("paste") << "paste";
        QTest::newRow("update") << "update";
    }
    void firstDrawCreatesTheArchive() {
        QFETCH(QString, command);
        const Folder f(0);
        QVERIFY(!QFile::exists(f.Path(DrawArchive::FileName())));
        test::FakeHttpServer service;
        const QStringList arguments = AddingArguments(
            command, f, service, 1, QStringLiteral("10/02/2024"), {6, 1}, {7, 1, 42, 9, 30, 11});
        const CliResult r = f.Run(arguments);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(ArchiveBytes(f.dir.path()),
                 Record(DayNumberFromDate(10, 2, 2024), 6, 1, {7, 1, 42, 9, 30, 11}));
        QVERIFY2(r.out.contains(QStringLiteral("1 of 10/02/2024: 07-01-42-09-30-11")),
                 qPrintable(r.out));
        if (command == QLatin1String("update")) {
            // From an empty archive, update's request ends with estrazione=0.
            QVERIFY(service.LastRequest().endsWith("estrazione=0"));
        }
    }

    // Only the commands that add draws make a missing archive.
    void otherCommandsNeedTheArchive_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("info") << "info";
        QTest::newRow("draws") << "draws";
    }
    void otherCommandsNeedTheArchive() {
        QFETCH(QString, command);
        const Folder f(0);
        // info and draws exit 1 and report the archive missing, without creating it.
        const CliResult r = f.Run({command});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("missing")), qPrintable(r.err));
        QVERIFY(!QFile::exists(f.Path(DrawArchive::FileName())));
    }

    // A draw on another day than Wednesday or Saturday is stored, with a
    // warning on the error stream.
    void wrongWeekdayIsStoredWithAWarning_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("add") << "add";
        QTest::newRow("paste") << "paste";
        QTest::newRow("update") << "update";
    }
    void wrongWeekdayIsStoredWithAWarning() {
        QFETCH(QString, command);
        const Folder f;
        test::FakeHttpServer service;
        // 11 February 2024 is a Sunday, 36 days after Saturday 6 January.
        const QStringList arguments =
            AddingArguments(command, f, service, 11, QStringLiteral("11/02/2024"), {11, 3},
                            {3, 14, 22, 35, 38, 41});
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r = f.Run(arguments);
        QCOMPARE(r.code, 0);
        QCOMPARE(ArchiveBytes(f.dir.path()),
                 before + Record(DayNumberFromDate(11, 2, 2024), 11, 3, {3, 14, 22, 35, 38, 41}));
        QVERIFY2(r.err.startsWith(QStringLiteral("radar-cli: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("11/02/2024")), qPrintable(r.err));
        // Exactly one line on standard error: the warning, prefixed with the program's name.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    }

    // What is stored can make an add fail, leaving the file as it was: a
    // trailing fragment (which every command tells of), or a newest draw
    // whose successor's ordinals would not fit their byte.
    void addRefusedByWhatIsStored_data() {
        QTest::addColumn<bool>("fragment");
        QTest::addColumn<QString>("says");
        QTest::newRow("trailing fragment") << true << " 3 ";
        QTest::newRow("after a 255th draw") << false << "256";
    }
    void addRefusedByWhatIsStored() {
        QFETCH(bool, fragment);
        QFETCH(QString, says);
        const Folder f;
        const QString archive = f.Path(DrawArchive::FileName());
        if (fragment) {
            QFile file(archive);
            QVERIFY(file.open(QIODevice::Append));
            // Three stray bytes after the last whole record; the expected message quotes their
            // count as " 3 ".
            file.write("\x01\x02\x03", 3);
        } else {
            // Rewrites the archive as one draw of 7 February with year ordinal 255, so the next
            // draw would need 256.
            QVERIFY(WriteArchiveFile(archive, {DrawRecord::ForDraw(DayNumberFromDate(7, 2, 2024),
                                                                   255, 2, {1, 2, 3, 4, 5, 6})})
                        .ok());
        }
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult info = f.Run({QStringLiteral("info")});
        QCOMPARE(info.code, 0);
        // info still exits 0; only the fragment makes it name the archive's path on standard
        // error.
        QCOMPARE(info.err.contains(archive), fragment);

        const CliResult add = f.Run({QStringLiteral("add"), QStringLiteral("--date=10/02/2024"),
                                     QStringLiteral("--numbers=7,1,42,9,30,11")});
        QCOMPARE(add.code, 1);
        QVERIFY2(add.err.contains(says), qPrintable(add.err));
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
    }

    // No more than the limit and one byte is read: a page padded up to the
    // limit goes through, one byte more is refused, whatever the characters.
    void pasteRefusesAnOversizeText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("added");
        const QByteArray page = ResultsPage("11", "10/02/2024", "3 14 22 35 38 41");
        QTest::newRow("up to the limit")
            << page + QByteArray(MaxPastedTextLength - page.size(), '\n') << true;
        QTest::newRow("one byte over")
            << page + QByteArray(MaxPastedTextLength - page.size() + 1, '\n') << false;
        // Two bytes a character: fewer characters than the limit, more bytes.
        QByteArray accents;
        for (int k = 0; k < MaxPastedTextLength / 2 + 1; ++k) {
            // Each "\xc3\xa8" is one UTF-8 character in two bytes, so this text exceeds the limit
            // in bytes while having fewer characters than the limit.
            accents += "\xc3\xa8";
        }
        QTest::newRow("over in bytes, not in characters") << page + accents << false;
    }
    void pasteRefusesAnOversizeText() {
        QFETCH(QByteArray, text);
        QFETCH(bool, added);
        Folder f;
        QVERIFY(test::WriteTextFile(f.Path(QStringLiteral("page.txt")), text));
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r = f.Run({QStringLiteral("paste"), f.Path(QStringLiteral("page.txt"))});
        QCOMPARE(r.code, added ? 0 : 1);
        QCOMPARE(ArchiveBytes(f.dir.path()).size(), before.size() + (added ? DrawRecordSize : 0));
        if (!added) {
            // The refusal states the limit as 1024.
            QVERIFY2(r.err.contains(QStringLiteral("1024")), qPrintable(r.err));
        }
    }

    // Answers made by hand, as a service might send them.
    void updateFromAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("code");
        // Each line holds a draw index, an ISO date, the year and month ordinals and six numbers,
        // with a trailing bar. The folder's newest draw is 10, so n1 is the next one.
        const QByteArray n1 = "11|2024-02-10|11|3|1|2|3|4|5|6|\n";
        const QByteArray n2 = "12|2024-02-14|12|4|7|8|9|10|11|12|\n";
        const QByteArray n3 = "13|2024-02-17|13|5|13|14|15|16|17|18|\n";
        // With the lines out of order, draws 11 and 12 are stored and the exit code is 0.
        QTest::newRow("N+1, N+3, N+2 adds two") << n1 + n3 + n2 << 2 << 0;
        QTest::newRow("nothing new") << QByteArray("Nessuna estrazione trovata!\n") << 0 << 0;
        // A bad line ends the update with exit 1. The draws before it stay stored, and n3 after it
        // is not stored.
        QTest::newRow("number out of range stops")
            << n1 + "12|2024-02-14|12|4|7|8|9|10|11|43|\n" + n3 << 1 << 1;
        QTest::newRow("bad date stops") << n1 + "12|2024-02-31|12|4|7|8|9|10|11|12|\n" << 1 << 1;
        // A line reading END is skipped rather than treated as a failure.
        QTest::newRow("END lines are skipped") << "END|\n" + n1 << 1 << 0;
        QTest::newRow("year ordinal 256 stops")
            << n1 + "12|2024-02-14|256|4|7|8|9|10|11|12|\n" + n3 << 1 << 1;
        QTest::newRow("month ordinal 0 stops")
            << n1 + "12|2024-02-14|12|0|7|8|9|10|11|12|\n" + n3 << 1 << 1;
        // Draws 1 and 2 are already stored, so nothing is added and the exit code is 1.
        QTest::newRow("only stored draws")
            << QByteArray("1|2024-01-06|1|1|1|2|3|4|5|6|\n2|2024-01-10|2|2|1|2|3|4|5|6|\n") << 0
            << 1;
        // Starting at 12 leaves draw 11 missing, so nothing is stored. With n1 + n3, draw 11 is
        // stored before the jump to 13 fails.
        QTest::newRow("starts past the next") << n2 + n3 << 0 << 1;
        QTest::newRow("a gap after the next") << n1 + n3 << 1 << 1;
        QTest::newRow("year ordinal off the calendar")
            << QByteArray("11|2024-02-10|200|3|1|2|3|4|5|6|\n") << 0 << 1;
        QTest::newRow("date after today stops") << n1 + "12|" +
                                                       QDate::currentDate()
                                                           .addDays(30)
                                                           .toString(QStringLiteral("yyyy-MM-dd"))
                                                           .toLatin1() +
                                                       "|12|4|7|8|9|10|11|12|\n"
                                                << 1 << 1;
    }
    void updateFromAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, added);
        QFETCH(int, code);
        Folder f;
        test::FakeHttpServer service;
        service.Answer(200, answer);
        const qsizetype before = ArchiveBytes(f.dir.path()).size();
        const CliResult r =
            f.Run({QStringLiteral("update"), QStringLiteral("--url"), service.BaseAddress()});
        QCOMPARE(r.code, code);
        // Each added draw grows the file by exactly one record.
        QCOMPARE(ArchiveBytes(f.dir.path()).size(), before + added * DrawRecordSize);
        QVERIFY2(r.out.contains(QStringLiteral("%1 draw").arg(added)), qPrintable(r.out));
        // A POST to DrawUpdatePath whose body ends with estrazione=10, matching the ten stored
        // draws.
        QVERIFY(service.LastRequest().startsWith("POST " + DrawUpdatePath().toLatin1()));
        QVERIFY(service.LastRequest().endsWith("estrazione=10"));
    }

    // Anything but the service's lines is a failure that quotes what came back,
    // and adds nothing.
    void updateRefusesWhatIsNoAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("says");
        // Each row names what the message must quote: the first line, the empty answer, the first
        // readable word, the line where the text stops, or the control character.
        QTest::newRow("a web page")
            << QByteArray("<!DOCTYPE html>\n<html><body>Offline</body>\n") << "\"<!DOCTYPE html>\"";
        QTest::newRow("empty") << QByteArray() << "risposta vuota";
        QTest::newRow("garbage") << QByteArray("\x01\x02 ok\n") << "\"ok\"";
        QTest::newRow("last line cut off")
            << QByteArray("11|2024-02-10|11|3|1|2|3|4|5|6|\n12|2024-02-14|12|4|7|8|9|10|11|1")
            << "interrotta a metà della riga 2";
        QTest::newRow("form feed in a number")
            << QByteArray("11|2024-02-10|11|3|1|2|3|4|5|\f6|\n") << "carattere di controllo";
        // A control character is refused even in front of the no-new-draws text.
        QTest::newRow("vertical tab before nothing new")
            << QByteArray("\vNessuna estrazione trovata!\n") << "carattere di controllo";
    }
    void updateRefusesWhatIsNoAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, says);
        Folder f;
        test::FakeHttpServer service;
        service.Answer(200, answer);
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r = f.RunItalian(
            {QStringLiteral("update"), QStringLiteral("--url"), service.BaseAddress()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Collegamento non riuscito... ")),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
        // Nothing goes to standard output, so no count of added draws is reported.
        QVERIFY(r.out.isEmpty());
    }

    // The window's timeout setting holds for the command too: a service that
    // would answer after ten seconds is given up after the one set.
    void updateHonoursTheTimeoutSetting() {
        // Settings give a one-second UpdateTimeout under [Web], and no --timeout is passed on the
        // command line.
        const Folder f(10, "[Web]\nUpdateTimeout=1\n");
        test::FakeHttpServer service;
        service.Stall();
        QTimer late;
        late.setSingleShot(true);
        // The stalled service answers only when this ten-second timer fires, far past the
        // one-second limit.
        QObject::connect(&late, &QTimer::timeout, &service, [&service] {
            service.Answer(200, (NoNewDrawsLine() + QLatin1Char('\n')).toUtf8());
            service.ReleaseStalled();
        });
        late.start(10000);
        const CliResult r = f.RunItalian(
            {QStringLiteral("update"), QStringLiteral("--url"), service.BaseAddress()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("non ha risposto in tempo")), qPrintable(r.err));
    }

    void updateFailures_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("service down") << "down";
        QTest::newRow("server error") << "error";
        QTest::newRow("never answers") << "stall";
        QTest::newRow("cut off in transit") << "short";
        QTest::newRow("too large") << "large";
    }
    void updateFailures() {
        QFETCH(QString, kind);
        Folder f;
        test::FakeHttpServer service;
        QString base = service.BaseAddress();
        if (kind == QLatin1String("down")) {
            // Binding a free port and closing it again gives an address where nothing listens.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
            probe.close();
        } else if (kind == QLatin1String("error")) {
            service.Answer(500, "broken");
        } else if (kind == QLatin1String("short")) {
            // Content-Length promises 90 bytes, but fewer arrive before the connection closes.
            service.AnswerRaw(
                "HTTP/1.1 200 OK\r\nContent-Length: 90\r\nConnection: close\r\n\r\n"
                "11|2024-02-10|11|3|1|2|3|4|5|6|\n");
        } else if (kind == QLatin1String("large")) {
            // One byte past the client's largest accepted answer.
            service.Answer(200, QByteArray(DrawUpdateClient::MaxAnswerBytes + 1, '\n'));
        } else {
            service.Stall();
        }
        const QByteArray before = ArchiveBytes(f.dir.path());
        // --timeout 1 keeps the stalled row to about one second.
        const CliResult r = f.Run({QStringLiteral("update"), QStringLiteral("--url"), base,
                                   QStringLiteral("--timeout"), QStringLiteral("1")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Connection failed")), qPrintable(r.err));
        // The program's own words, not the transport's.
        for (const char* transport : {"Connection refused", "Connection closed", "OK ("}) {
            QVERIFY2(!r.err.contains(QLatin1String(transport)), qPrintable(r.err));
        }
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
    }

    // The timeout takes the setting's range: a value past it would overflow
    // the timer, so that no timeout applied at all.
    void updateTimeoutIsWithinTheSettingsRange_data() {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("code");
        // Accepted values are 1..3600 seconds. Values out of range or unreadable are usage errors
        // with exit 2.
        QTest::newRow("the longest") << "3600" << 0;
        QTest::newRow("one") << "1" << 0;
        QTest::newRow("zero") << "0" << 2;
        QTest::newRow("an hour and a second") << "3601" << 2;
        // 2147484 seconds is 2147484000 milliseconds, just past the largest 32-bit int,
        // 2147483647.
        QTest::newRow("past the timer's milliseconds") << "2147484" << 2;
        QTest::newRow("past an int") << "99999999999" << 2;
        QTest::newRow("not a number") << "soon" << 2;
    }
    void updateTimeoutIsWithinTheSettingsRange() {
        QFETCH(QString, seconds);
        QFETCH(int, code);
        const Folder f;
        test::FakeHttpServer service;
        service.Answer(200, (NoNewDrawsLine() + QLatin1Char('\n')).toUtf8());
        const CliResult r =
            f.RunItalian({QStringLiteral("update"), QStringLiteral("--url"), service.BaseAddress(),
                          QStringLiteral("--timeout"), seconds});
        QCOMPARE(r.code, code);
        if (code != 0) {
            QVERIFY2(r.err.contains(QStringLiteral("--timeout: ") + seconds) &&
                         r.err.contains(QStringLiteral("da 1 a 3600")),
                     qPrintable(r.err));
            // A refused timeout stops the command before any request reaches the service.
            QCOMPARE(service.Requests(), 0);
        }
    }

    // Only the service itself may answer in its place: a redirect to another
    // port is refused, naming it, with nothing stored; a moved service on the
    // same server is followed (307 and 308 keep the request as it was).
    void updateFollowsOnlyTheSameService_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sameServer");
        QTest::newRow("301 to another port") << 301 << false;
        QTest::newRow("302 to another port") << 302 << false;
        QTest::newRow("307 to another port") << 307 << false;
        QTest::newRow("308 to another port") << 308 << false;
        QTest::newRow("307 to a new path") << 307 << true;
        QTest::newRow("308 to a new path") << 308 << true;
    }
    void updateFollowsOnlyTheSameService() {
        QFETCH(int, status);
        QFETCH(bool, sameServer);
        Folder f;
        // Both services hold 14 draws; elsewhere only supplies another port to redirect to.
        const ReferenceService elsewhere(14);
        ReferenceService service(14);
        QVERIFY(elsewhere.port != 0 && service.port != 0);
        // Same-server rows redirect by path alone, so the host and port stay the service's own.
        const QString movedTo = sameServer ? QStringLiteral("/nuovo/radar33.php")
                                           : elsewhere.Address() + DrawUpdatePath();
        service.server.SetUpdateRedirect({movedTo, status});
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r =
            f.RunItalian({QStringLiteral("update"), QStringLiteral("--url"), service.Address()});
        if (sameServer) {
            QVERIFY2(r.code == 0, qPrintable(r.err));
            // Following the redirect brings the folder's 10 draws up to the service's 14, byte for
            // byte.
            QCOMPARE(ArchiveBytes(f.dir.path()), service.ArchiveBytes());
            return;
        }
        QCOMPARE(r.code, 1);
        // The refusal quotes the redirect target in parentheses.
        QVERIFY2(r.err.contains(QStringLiteral("rimanda a un altro indirizzo (") + movedTo + ')'),
                 qPrintable(r.err));
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
    }

    // The whole way: the reference service, fed by a longer copy of the archive.
    void updateThroughTheReferenceService() {
        Folder f;
        const ReferenceService service(14);
        QVERIFY(service.port != 0);
        const CliResult r =
            f.Run({QStringLiteral("update"), QStringLiteral("--url"), service.Address()});
        QCOMPARE(r.code, 0);
        // One update makes the local archive equal to the service's 14 draws; a second run finds
        // nothing new and still exits 0.
        QCOMPARE(ArchiveBytes(f.dir.path()), service.ArchiveBytes());
        const CliResult again =
            f.Run({QStringLiteral("update"), QStringLiteral("--url"), service.Address()});
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains(QStringLiteral("0 draws added")));
    }
};

QTEST_GUILESS_MAIN(TestArchiveCommands)
#include "tst_archive_commands.moc"
