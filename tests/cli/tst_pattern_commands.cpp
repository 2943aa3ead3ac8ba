/*
 * Runs the radar-cli isochronous and cyclometry commands against temporary program folders and
 * checks their text, JSON and CSV output, picture files and exit codes. Most tests build the
 * expected result in-process from the same archive with SearchIsochronous, IsochronousReport,
 * DrawCyclometry or CyclometrySvg, and require the command's output to match it. Usage errors must
 * exit with 2, print nothing on stdout and prefix stderr with the program name. A file that cannot
 * be written exits with 1 instead. The last test starts the built executable in its own process
 * with the display variables removed.
 */
#include "cli/radar_cli.h"
#include "core/radar_state.h"
#include "stats/cyclometry.h"
#include "stats/cyclometry_painter.h"
#include "stats/isochronous.h"
#include "support/cli_support.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

using test::CliResult;

// Every run in this file passes the same third argument, "it", so text such as the report line
// checked in isochronousTextIsTheReport is always compared under one fixed setting.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

// Splitting leaves an empty element after a final newline, and dropping it makes sizes count
// printed lines: "a\nb\n" gives {"a", "b"} and empty output gives {}.
QStringList Lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Invalid or non-object JSON gives an empty object, so the later value checks fail on defaults
// such as 0 or false rather than crashing.
QJsonObject Json(const CliResult& r) {
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// A program folder whose archive holds `draws` draws from Saturday 6 January
// 2024: 6, 10, 13, 17, 20, 24, 27, 31 January, 3, 7 February ...
struct Folder {
    // The folder is filled before the state is created so that LoadDrawArchive finds the prepared
    // archive. loaded only records the outcome, and tests of well-formed commands verify it before
    // relying on archive().
    explicit Folder(int draws) {
        test::PrepareProgramFolder(dir.path(), draws);
        state.emplace(dir.path());
        loaded = state->LoadDrawArchive().ok();
    }
    QString path() const { return dir.path(); }
    const DrawArchive& archive() const { return state->Archive(); }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    // Held in an optional so it can be constructed after the folder is prepared. Because it is
    // declared after dir, it is destroyed before the temporary directory is removed.
    std::optional<RadarState> state;
    bool loaded = false;
};

// Two disjoint eight-number sets, already ascending, used where the exact sets do not matter.
const QStringList Wide{QStringLiteral("--first"), QStringLiteral("1,2,3,4,5,6,7,8"),
                       QStringLiteral("--second"), QStringLiteral("9,10,11,12,13,14,15,16")};

}  // namespace

class TestPatternCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The text is the window's report line for line; --distance asks for the
    // exact distance, --up-to for every distance from 0.
    void isochronousTextIsTheReport_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("exact");
        QTest::newRow("distance") << "--distance" << true;
        QTest::newRow("up to") << "--up-to" << false;
    }
    // Runs the command with the sets unsorted and the period 20 to 250, then repeats the search
    // in-process with the sorted sets. Equal output shows that the command sorts its input and
    // honours the period.
    void isochronousTextIsTheReport() {
        QFETCH(QString, option);
        QFETCH(bool, exact);
        Folder folder(300);
        QVERIFY(folder.loaded);
        // The sets as typed, out of order: the report lists them ascending.
        const CliResult r = Run(
            folder.path(), {QStringLiteral("isochronous"), QStringLiteral("--first"),
                            QStringLiteral("8,7,6,5,4,3,2,1"), QStringLiteral("--second"),
                            QStringLiteral("16,9,10,11,12,13,14,15"), option, QStringLiteral("3"),
                            QStringLiteral("--start"), QStringLiteral("20"),
                            QStringLiteral("--end"), QStringLiteral("250")});
        QCOMPARE(r.code, 0);
        // exact comes from the data row, so the same query serves --distance (true) and --up-to
        // (false).
        const IsochronousQuery query{
            {1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}, 3, exact};
        const IsochronousSearch search = SearchIsochronous(folder.archive(), {20, 250}, query);
        // Requiring more than five matches keeps the comparison from passing on a near-empty
        // report.
        QVERIFY(search.matches.size() > 5);
        QCOMPARE(Lines(r.out), IsochronousReport(folder.archive(), search));
        // Index 2 is the third printed line: the first set in ascending order, each number in two
        // digits and followed by a space.
        QCOMPARE(Lines(r.out).at(2),
                 QStringLiteral("Lunghetta   primo ambo: 01 02 03 04 05 06 07 08 "));
        for (const IsochronousMatch& m : search.matches) {
            QVERIFY(exact ? m.distance == 3 : m.distance >= 0 && m.distance <= 3);
        }
    }

    void isochronousJsonAndCsv() {
        Folder folder(300);
        QVERIFY(folder.loaded);
        const DrawArchive& archive = folder.archive();
        // The --name=value spelling is used here, while the test above uses separate words, so
        // both forms are exercised.
        const CliResult json =
            Run(folder.path(),
                QStringList{QStringLiteral("isochronous")} + Wide +
                    QStringList{QStringLiteral("--up-to=2"), QStringLiteral("--format=json")});
        QCOMPARE(json.code, 0);
        const QJsonObject o = Json(json);
        QCOMPARE(o.value(QStringLiteral("exact")).toBool(), false);
        QCOMPARE(o.value(QStringLiteral("distance")).toInt(), 2);
        const QJsonArray matches = o.value(QStringLiteral("matches")).toArray();
        QVERIFY(matches.size() > 5);
        for (const QJsonValue& value : matches) {
            const QJsonObject match = value.toObject();
            const QJsonObject first = match.value(QStringLiteral("first")).toObject();
            const QJsonObject second = match.value(QStringLiteral("second")).toObject();
            const int a = first.value(QStringLiteral("index")).toInt();
            const int b = second.value(QStringLiteral("index")).toInt();
            // The distance is the gap between draw indexes; for example, first index 40 and second
            // index 42 give 2.
            QCOMPARE(b - a, match.value(QStringLiteral("distance")).toInt());
            QCOMPARE(first.value(QStringLiteral("date")).toString(), archive.DrawDateText(a));
            // The JSON numbers array is zero-based while DrawNumber counts positions from 1, so
            // at(5) is the sixth number.
            QCOMPARE(second.value(QStringLiteral("numbers")).toArray().at(5).toInt(),
                     archive.DrawNumber(b, 6));
        }
        const CliResult csv = Run(folder.path(), QStringList{QStringLiteral("isochronous")} + Wide +
                                                     QStringList{QStringLiteral("--up-to=2"),
                                                                 QStringLiteral("--format=csv")});
        QCOMPARE(csv.code, 0);
        const QStringList lines = Lines(csv.out);
        // One header line plus one line per match, so the CSV lists as many matches as the JSON.
        QCOMPARE(lines.size(), matches.size() + 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("first_index,first_date,")));
    }

    // The later draw may lie past the period's end, up to the newest draw.
    void isochronousReachesPastThePeriod() {
        Folder folder(300);
        QVERIFY(folder.loaded);
        // No --start is given, so only the end 290 bounds the first draw. 36 is the widest
        // distance accepted, since 37 is a usage error.
        const CliResult r = Run(folder.path(), QStringList{QStringLiteral("isochronous")} + Wide +
                                                   QStringList{QStringLiteral("--up-to=36"),
                                                               QStringLiteral("--end=290"),
                                                               QStringLiteral("--format=json")});
        QCOMPARE(r.code, 0);
        int beyond = 0;
        for (const QJsonValue& value : Json(r).value(QStringLiteral("matches")).toArray()) {
            const QJsonObject match = value.toObject();
            QVERIFY(match.value(QStringLiteral("first"))
                        .toObject()
                        .value(QStringLiteral("index"))
                        .toInt() <= 290);
            const int second = match.value(QStringLiteral("second"))
                                   .toObject()
                                   .value(QStringLiteral("index"))
                                   .toInt();
            // 300 is the newest draw in this archive, the limit for the later draw.
            QVERIFY(second <= 300);
            beyond += second > 290 ? 1 : 0;
        }
        // At least one pair must have its later draw among 291 to 300, which shows the search is
        // not cut off at --end.
        QVERIFY(beyond > 0);
    }

    // Bad input is a usage error: nothing printed, a message naming it.
    void usageErrors_data() {
        // Each string is split on single spaces into separate arguments. The folder holds 10
        // draws, so --end 11 and --draw 11 lie past the archive.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("arguments");
        const QString iso = QStringLiteral("isochronous");
        const QString cyclo = QStringLiteral("cyclometry");
        QTest::newRow("43") << iso << "--first 1,43 --second 3,4 --distance 0";
        QTest::newRow("0") << iso << "--first 1,2 --second 0,4 --distance 0";
        QTest::newRow("one number") << iso << "--first 1 --second 3,4 --distance 0";
        QTest::newRow("repeated") << iso << "--first 1,2 --second 4,4 --distance 0";
        QTest::newRow("not numbers") << iso << "--first 1,x --second 3,4 --distance 0";
        QTest::newRow("distance 37") << iso << "--first 1,2 --second 3,4 --distance 37";
        QTest::newRow("up to -1") << iso << "--first 1,2 --second 3,4 --up-to -1";
        QTest::newRow("distance word") << iso << "--first 1,2 --second 3,4 --distance due";
        QTest::newRow("both distances") << iso << "--first 1,2 --second 3,4 --distance 1 --up-to 2";
        QTest::newRow("no distance") << iso << "--first 1,2 --second 3,4";
        QTest::newRow("no second set") << iso << "--first 1,2 --distance 0";
        QTest::newRow("period past the archive")
            << iso << "--first 1,2 --second 3,4 --distance 0 --end 11";
        QTest::newRow("draw 0") << cyclo << "--draw 0";
        QTest::newRow("draw past the archive") << cyclo << "--draw 11";
        QTest::newRow("draw word") << cyclo << "--draw ultima";
        QTest::newRow("impossible date") << cyclo << "--date 31/02/2024";
        QTest::newRow("loose date") << cyclo << "--date 6/1/2024";
        QTest::newRow("draw and date") << cyclo << "--draw 3 --date 13/01/2024";
        QTest::newRow("tiny size") << cyclo << "--size 20";
        QTest::newRow("size word") << cyclo << "--size grande";
        QTest::newRow("another picture kind") << cyclo << "--output cerchio.bmp";
        // Period options belong to isochronous; cyclometry must reject them.
        QTest::newRow("period options") << cyclo << "--start 2";
    }
    void usageErrors() {
        QFETCH(QString, command);
        QFETCH(QString, arguments);
        Folder folder(10);
        const CliResult r =
            Run(folder.path(), QStringList{command} + arguments.split(QLatin1Char(' ')));
        // 2 marks a usage error, unlike the 1 that cyclometryUnwritableFile expects for a file
        // that cannot be written.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith(QStringLiteral("radar-cli: ")));
    }

    // The ten rows end at the chosen draw: the newest by default, the one
    // named, or the one on or before a date (the first for an earlier date).
    void cyclometryRows_data() {
        // With the dates in Folder's comment, 13/01/2024 is draw 3, and 16/01/2024 falls between
        // draw 3 (13th) and draw 4 (17th), so the earlier draw is chosen. 01/01/2024 precedes draw
        // 1 and still picks it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("chosen");
        QTest::newRow("newest by default") << QStringList{} << 30;
        QTest::newRow("a draw by index") << QStringList{"--draw", "12"} << 12;
        QTest::newRow("a draw's date") << QStringList{"--date", "13/01/2024"} << 3;
        QTest::newRow("between two draws") << QStringList{"--date", "16/01/2024"} << 3;
        QTest::newRow("after the newest") << QStringList{"--date", "01/01/2030"} << 30;
        QTest::newRow("before the first draw") << QStringList{"--date", "01/01/2024"} << 1;
        QTest::newRow("the first draw") << QStringList{"--draw", "1"} << 1;
    }
    void cyclometryRows() {
        QFETCH(QStringList, arguments);
        QFETCH(int, chosen);
        Folder folder(30);
        QVERIFY(folder.loaded);
        const DrawArchive& archive = folder.archive();
        const CliResult json =
            Run(folder.path(), QStringList{QStringLiteral("cyclometry")} + arguments +
                                   QStringList{QStringLiteral("--format=json")});
        QCOMPARE(json.code, 0);
        const QJsonArray draws = Json(json).value(QStringLiteral("draws")).toArray();
        // There are fewer rows when the chosen draw is near the start: choosing draw 3 gives 3
        // rows, not CyclometryRowCount.
        QCOMPARE(draws.size(), std::min(chosen, CyclometryRowCount));
        for (int k = 0; k < draws.size(); ++k) {
            const QJsonObject draw = draws.at(k).toObject();
            // Rows run newest first, with row k being draw chosen − k; for example, choosing 12
            // gives 12, 11, 10 and so on.
            QCOMPARE(draw.value(QStringLiteral("index")).toInt(), chosen - k);
            QCOMPARE(draw.value(QStringLiteral("date")).toString(),
                     archive.DrawDateText(chosen - k));
            QCOMPARE(draw.value(QStringLiteral("numbers")).toArray().at(0).toInt(),
                     archive.DrawNumber(chosen - k, 1));
        }
        const CliResult text =
            Run(folder.path(), QStringList{QStringLiteral("cyclometry")} + arguments);
        QCOMPARE(text.code, 0);
        const QStringList lines = Lines(text.out);
        QCOMPARE(lines.size(), draws.size());
        // Text output has no header. Each line is the date, two spaces and the numbers, and the
        // first line is the chosen draw.
        QCOMPARE(lines.first(), archive.DrawDateText(chosen) + QStringLiteral("  ") +
                                    archive.DrawNumbersText(chosen));
        const CliResult csv =
            Run(folder.path(), QStringList{QStringLiteral("cyclometry")} + arguments +
                                   QStringList{QStringLiteral("--format=csv")});
        QCOMPARE(csv.code, 0);
        // CSV adds one header line, so its first data line, at(1), is the chosen draw.
        QCOMPARE(Lines(csv.out).size(), draws.size() + 1);
        QVERIFY(Lines(csv.out).at(1).startsWith(
            QStringLiteral("%1,%2,").arg(chosen).arg(archive.DrawDateText(chosen))));
    }

    void cyclometryDotsFollowTheSize_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("side");
        QTest::newRow("default") << QStringList{} << 400;
        QTest::newRow("300") << QStringList{"--size", "300"} << 300;
    }
    void cyclometryDotsFollowTheSize() {
        QFETCH(QStringList, arguments);
        QFETCH(int, side);
        Folder folder(10);
        const CliResult r =
            Run(folder.path(), QStringList{QStringLiteral("cyclometry")} + arguments +
                                   QStringList{QStringLiteral("--format=json")});
        QCOMPARE(r.code, 0);
        // There is one dot per number up to HighestNumber, and the dot for number n sits at index
        // n − 1.
        const QJsonArray dots = Json(r).value(QStringLiteral("dots")).toArray();
        QCOMPARE(dots.size(), HighestNumber);
        const auto at = [&](int number) {
            const QJsonObject dot = dots.at(number - 1).toObject();
            return QPoint(dot.value(QStringLiteral("x")).toInt(),
                          dot.value(QStringLiteral("y")).toInt());
        };
        // The centre s is half the side, and the circle leaves 20 pixels at top and bottom. Side
        // 400 gives s = 200, with number 42 at (200, 20) and number 21 at (200, 380). Side 300
        // gives (150, 20) and (150, 280).
        const int s = side / 2;
        QCOMPARE(at(42), QPoint(s, 20));         // top: s - r = 20
        QCOMPARE(at(21), QPoint(s, side - 20));  // bottom: s + r
    }

    // The picture file holds every row, as if all ten were checked.
    void cyclometrySvgFile() {
        Folder folder(30);
        QVERIFY(folder.loaded);
        const QString path = folder.file(QStringLiteral("cerchio.svg"));
        const CliResult r =
            Run(folder.path(), {QStringLiteral("cyclometry"), QStringLiteral("--draw"),
                                QStringLiteral("5"), QStringLiteral("--size"),
                                QStringLiteral("500"), QStringLiteral("--output"), path});
        QCOMPARE(r.code, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // Every row is selected, matching the rule that the written picture shows all rows
        // whatever is checked.
        std::array<bool, CyclometryRowCount> every{};
        every.fill(true);
        // Byte equality with CyclometrySvg built for draw 5 and side 500 ties the file to both the
        // --draw and --size options.
        QCOMPARE(svg,
                 CyclometrySvg(DrawCyclometry(folder.archive(), CyclometryRows(5), every, 500)));
        QCOMPARE(svg.count("<polygon"), 5);  // draws 5..1; the rows before draw 1 stay empty
        // The text listing is still printed when a file is written, one line per row.
        QCOMPARE(Lines(r.out).size(), 5);
    }

    void cyclometryPngFile() {
        Folder folder(30);
        QVERIFY(folder.loaded);
        // The upper-case extension is still recognised as PNG, while a .bmp name is a usage error.
        const QString path = folder.file(QStringLiteral("cerchio.PNG"));
        const CliResult r =
            Run(folder.path(), {QStringLiteral("cyclometry"), QStringLiteral("--output"), path});
        QCOMPARE(r.code, 0);
        QImage image;
        QVERIFY(image.load(path, "PNG"));
        // No --size is given, so the default side of 400 applies.
        QCOMPARE(image.size(), QSize(400, 400));
        // The dot for 42 is read at the geometry's own coordinates and must be strongly red.
        const QRgb top = image.pixel(CyclometryGeometry(400).Dot(42));
        QVERIFY(qRed(top) > 200 && qGreen(top) < 60 && qBlue(top) < 60);
        // Every row is drawn: the picture differs from the bare circle.
        QVERIFY(image.convertToFormat(QImage::Format_RGB32) !=
                CyclometryImage(DrawCyclometry(folder.archive(), {}, {}, 400)));
    }

    void cyclometryUnwritableFile() {
        Folder folder(10);
        // The subfolder manca does not exist, so the file cannot be created.
        const QString path = folder.file(QStringLiteral("manca/cerchio.svg"));
        const CliResult r =
            Run(folder.path(), {QStringLiteral("cyclometry"), QStringLiteral("--output"), path});
        QCOMPARE(r.code, 1);
        // The message names the path in native separators, and no partial file may be left behind.
        QVERIFY(r.err.contains(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
    }

    // The program itself, started with no display and no platform chosen:
    // a PNG still comes out, and the other outputs need no graphics at all.
    void executableWritesPngWithoutADisplay() {
        Folder folder(12);
        // With these variables removed, the program must choose a platform by itself, so this run
        // shows that the PNG path works without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            env.remove(QLatin1String(name));
        }
        const auto run = [&](const QStringList& arguments) {
            QProcess process;
            process.setProcessEnvironment(env);
            // RADAR_BIN_DIR is a string macro joined to the program name at compile time.
            // --data-dir points the program at the prepared folder.
            process.start(QStringLiteral(RADAR_BIN_DIR "/radar-cli"),
                          QStringList{QStringLiteral("--data-dir"), folder.path()} + arguments);
            // A timeout after 60 seconds or a crash yields -1, so the comparisons against 0 fail
            // instead of reading an undefined exit code.
            const bool finished = process.waitForFinished(60000);
            return finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                            : -1;
        };
        const QString png = folder.file(QStringLiteral("cerchio.png"));
        QCOMPARE(run({QStringLiteral("cyclometry"), QStringLiteral("--size=240"),
                      QStringLiteral("--output=") + png}),
                 0);
        QImage image;
        QVERIFY(image.load(png, "PNG"));
        QCOMPARE(image.size(), QSize(240, 240));
        // JSON output needs no picture at all and must also succeed without a display.
        QCOMPARE(
            run({QStringLiteral("cyclometry"), QStringLiteral("--format"), QStringLiteral("json")}),
            0);
    }
};

// QTEST_MAIN supplies main and runs each private slot as a test, feeding every _data function's
// rows to the slot of the same name. The moc include is needed because Q_OBJECT is declared in
// this .cpp file.
QTEST_MAIN(TestPatternCommands)
#include "tst_pattern_commands.moc"
