/*
 * Runs the script and format commands of radar-cli in Italian on script files written into
 * temporary folders. Script tests prepare a program folder with a generated archive, and sometimes
 * a settings file, then write the source, run it and check stdout, stderr and the exit code; fault
 * messages must begin with the script's path, line and, where given, column. Format tests write
 * raw bytes and check either the reformatted text or the reason a file is refused. Exit code 1
 * stands for a script fault or a refused file, 2 for a usage error.
 */
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "support/cli_support.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// Owns one temporary directory, and each test builds a fresh one, so files and archives never
// carry over between rows.
struct Folder {
    // The arguments follow the format command as given, so a test can also pass no path at all.
    test::CliResult Format(const QStringList& arguments) const {
        return test::RunCli(dir.path(), QStringList{QStringLiteral("format")} + arguments,
                            QStringLiteral("it"));
    }
    // Writes the source first and passes its full path as the first argument after script,
    // followed by any options.
    test::CliResult Script(const QString& name, const QByteArray& source,
                           const QStringList& options = {}) const {
        return test::RunCli(dir.path(),
                            QStringList{QStringLiteral("script"), Write(name, source)} + options,
                            QStringLiteral("it"));
    }
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        // A failed open or a short write aborts the test run through qFatal, since every later
        // check depends on the file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

// The same script in both dialects: the archive's size, the period's ends and
// one draw's line.
const QByteArray PascalReport =
    "Scrivi(inttostr(EstrazioniArchivio));\n"
    "Scrivi(inttostr(EstrazioneInizio) + ' ' + inttostr(EstrazioneFine));\n"
    "ScriviEstrazione(EstrazioneFine, '-', 'E: ');\n";
// The Basic version calls without parentheses or semicolons and joins strings with &, yet must
// print the same three lines as the Pascal one.
const QByteArray BasicReport =
    "Scrivi inttostr(EstrazioniArchivio)\n"
    "Scrivi inttostr(EstrazioneInizio) & \" \" & inttostr(EstrazioneFine)\n"
    "ScriviEstrazione EstrazioneFine, \"-\", \"E: \"\n";

class TestScriptCommands : public QObject {
    Q_OBJECT

  private slots:
    // The dialect comes from the .pas or .bas extension, or from --dialect when the extension is
    // neither, as with report.txt.
    void runsAgainstArchiveAndPeriod_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QStringList>("options");
        const QStringList period{"--start", "20", "--end", "120"};
        QTest::newRow("pascal by extension") << "report.pas" << PascalReport << period;
        QTest::newRow("basic by extension") << "report.bas" << BasicReport << period;
        QTest::newRow("basic by option")
            << "report.txt" << BasicReport << period + QStringList{"--dialect", "basic"};
    }
    void runsAgainstArchiveAndPeriod() {
        QFETCH(QString, name);
        QFETCH(QByteArray, source);
        QFETCH(QStringList, options);
        Folder folder;
        // 300 draws, so EstrazioniArchivio prints 300 and draw 120 exists.
        test::PrepareProgramFolder(folder.dir.path(), 300);
        RadarState state(folder.dir.path());
        QVERIFY(state.LoadDrawArchive().ok());
        QStringList numbers;
        // The expected draw line holds the main numbers of draw 120, the period's end, joined by
        // the separator the script passes.
        for (int n : state.Archive().MainNumbers(120)) {
            numbers << QString::number(n);
        }
        const test::CliResult result = folder.Script(name, source, options);
        // stderr is compared first, so a failing run shows the script's error text before anything
        // else.
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        // The lines are the archive size, the period's start and end, then the prefix "E: " with
        // the dash-joined numbers.
        QCOMPARE(result.out, QStringLiteral("300\n20 120\nE: %1\n").arg(numbers.join('-')));
    }

    // Each row gives what stdout must hold before the fault and what follows the path in stderr:
    // line and column, or line only.
    void faultsNameFileLineAndColumn_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("where");
        QTest::newRow("unknown routine")
            << "bad.pas" << QByteArray("Scrivi('a');\n  Scrivo('b');\n") << ""
            << ":2:3: ";
        QTest::newRow("draw outside the archive, earlier lines kept")
            << "bad.pas" << QByteArray("Scrivi('a');\nScrivi(inttostr(Estratto(301, 1)));\n")
            << "a\n"
            << ":2:";
        QTest::newRow("basic division by zero")
            << "bad.bas" << QByteArray("x = 0\nPrint \"b\"\nPrint 1 \\ x\n") << "b\n"
            << ":3:";
    }
    void faultsNameFileLineAndColumn() {
        QFETCH(QString, name);
        QFETCH(QByteArray, source);
        QFETCH(QString, where);
        Folder folder;
        test::PrepareProgramFolder(folder.dir.path(), 300);
        const test::CliResult result = folder.Script(name, source);
        QCOMPARE(result.code, 1);
        QTEST(result.out, "out");
        const QString path = QDir(folder.dir.path()).filePath(name);
        // The message starts with the script's path exactly as it was built here, then the
        // location.
        QVERIFY2(result.err.startsWith(path + where), qPrintable(result.err));
    }

    void endlessScriptStopsAtTimeout() {
        Folder folder;
        test::PrepareProgramFolder(folder.dir.path(), 10);
        // The loop never ends, so only --timeout stops it; the line printed before it still
        // reaches stdout.
        const test::CliResult result =
            folder.Script("loop.pas", "Scrivi('x');\nwhile true do ;\n", {"--timeout", "1"});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QStringLiteral("x\n"));
        QVERIFY2(result.err.contains(QStringLiteral("interrotto")), qPrintable(result.err));
    }

    // Each step of this loop joins strings of 8 million characters: the
    // timeout is seen on time all the same, not after thousands of steps.
    void longStepsStopAtTimeout() {
        Folder folder;
        test::PrepareProgramFolder(folder.dir.path(), 10);
        QElapsedTimer clock;
        clock.start();
        // 23 doublings give 2^23 = 8,388,608 characters, and each pass of the second loop joins
        // two such strings.
        const test::CliResult result =
            folder.Script("joins.pas",
                          "s := 'x';\nfor i := 1 to 23 do s := s + s;\nwrite('begun');\n"
                          "for i := 1 to 100000 do t := s + s;\n",
                          {"--timeout", "1"});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QStringLiteral("begun\n"));
        QVERIFY2(result.err.contains(QStringLiteral("interrotto")), qPrintable(result.err));
        // Unstopped, the loop takes many minutes.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    // The budget of the settings file: past it the script ends with its
    // line, and everything written before reaches stdout.
    void memoryBudgetEndsScript() {
        Folder folder;
        // The third argument is the settings text, here a memory budget of 16 MB.
        test::PrepareProgramFolder(folder.dir.path(), 10, "[ScriptSettings]\nMemoryBudgetMB=16\n");
        const test::CliResult result = folder.Script(
            "grow.pas",
            "Scrivi('prima');\nwrite('a metà');\ns := 'x';\nfor i := 1 to 30 do s := s + s;\n");
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QStringLiteral("prima\na metà\n"));
        const QString path = QDir(folder.dir.path()).filePath(QStringLiteral("grow.pas"));
        QVERIFY2(result.err.startsWith(path + ":4:") &&
                     result.err.contains(
                         QStringLiteral("memoria esaurita: lo script supera il limite di 16 MB")),
                 qPrintable(result.err));
    }

    void wrongOptionsAreUsageErrors_data() {
        QTest::addColumn<QStringList>("options");
        // An unknown dialect and a zero timeout are both refused as usage errors, code 2.
        QTest::newRow("dialect") << QStringList{"--dialect", "cobol"};
        QTest::newRow("timeout") << QStringList{"--timeout", "0"};
    }
    void wrongOptionsAreUsageErrors() {
        QFETCH(QStringList, options);
        Folder folder;
        test::PrepareProgramFolder(folder.dir.path(), 10);
        QCOMPARE(folder.Script("a.pas", "Scrivi('x');\n", options).code, 2);
    }

    void printsFormattedText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // CR LF line ends come out as LF, keywords gain an initial capital and the body of a block
        // is indented by two spaces.
        QTest::newRow("CR LF lines")
            << QByteArray("for i := 1 to 6 do begin\r\nx := i;\r\nend;\r\n")
            << "For i := 1 to 6 do\nBegin\n  x := i;\nEnd;\n";
        // Bare CR also ends a line, and the output ends with a newline even though the input has
        // none.
        QTest::newRow("CR lines, no final break")
            << QByteArray("begin\rx;\rend.") << "Begin\n  x;\nEnd\n";
        // With no option naming an encoding, the UTF-8 file with its byte order mark and the
        // Latin-1 file print the same text, the mark dropped.
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBFs := 'caff\xC3\xA8';\n") << "s := 'caffè';\n";
        QTest::newRow("Latin-1") << QByteArray("s := 'caff\xE8';\n") << "s := 'caffè';\n";
        // An empty file is valid input and prints nothing.
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void printsFormattedText() {
        QFETCH(QByteArray, bytes);
        Folder folder;
        const test::CliResult result =
            folder.Format({folder.Write(QStringLiteral("script.pas"), bytes)});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QTEST(result.out, "expected");
    }

    void refusesWhatIsNoScript_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: the folder itself
        QTest::addColumn<QString>("reason");
        // The explicit length keeps the NUL byte and the bytes after it; the NUL is what makes the
        // file not text.
        QTest::newRow("binary") << QByteArray("begin\0end;", 10) << "non è un file di testo";
        // Five MiB of text is refused as too large.
        QTest::newRow("too large") << QByteArray(5 * 1024 * 1024, 'x') << "troppo grande";
        QTest::newRow("folder") << QByteArray() << "è una cartella";
    }
    void refusesWhatIsNoScript() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Folder folder;
        const QString path =
            bytes.isEmpty() ? folder.dir.path() : folder.Write(QStringLiteral("script.pas"), bytes);
        const test::CliResult result = folder.Format({path});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(reason), qPrintable(result.err));
        // The path is looked for with native separators, the form the refusal prints.
        QVERIFY2(result.err.contains(QDir::toNativeSeparators(path)), qPrintable(result.err));
    }

    void missingFileIsUsageError() {
        Folder folder;
        const test::CliResult result = folder.Format({});
        // format without a path is a usage error, code 2.
        QCOMPARE(result.code, 2);
        QVERIFY(!result.err.isEmpty());
    }

    void absentFileIsNamed() {
        Folder folder;
        const QString path = QDir(folder.dir.path()).filePath(QStringLiteral("none.pas"));
        const test::CliResult result = folder.Format({path});
        // A path that does not exist is a file error, code 1, and the message names it.
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(path), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestScriptCommands)
#include "tst_script_commands.moc"
