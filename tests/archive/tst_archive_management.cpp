/*
 * Tests the functions that import, export, remove, replace and check a binary draw archive. Each
 * test builds its own archive in a temporary folder. Import runs in two steps: PlanImport or
 * PlanImportFile builds an ImportPlan holding additions, warnings and problems, and ApplyImport
 * writes a plan only when it has no problems. Refusals are proved by comparing the file's bytes
 * before and after. RemoveNewestDraw must log a copy and keep the analysis period in step,
 * CreateEmptyArchive with replacement keeps the old content under a name from KeptArchiveFileName,
 * and CheckArchiveFile findings are read both as text and as JSON.
 */
#include "archive/archive_management.h"
#include "archive/log_file.h"
#include "support/lock_holder.h"
#include "tools/sample_archive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <optional>

using namespace radar;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare equal here. Tests that must tell them apart check existence separately.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written, so a short write counts as a failure.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Draws from Saturday 6 January 2024: 6, 10, 13, 17 January ...
std::vector<DrawRecord> JanuaryDraws(int count) {
    // DayNumberFromDate takes day, month, year in that order, as in every other call in this file.
    return tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), count, 9);
}

// An archive file of `draws` in a temporary folder, loaded.
struct StoredArchive {
    // The results of writing and loading are not checked here. Tests that depend on them assert on
    // DrawCount or Bytes afterwards.
    explicit StoredArchive(const std::vector<DrawRecord>& draws) : archive(folder.path()) {
        WriteArchiveFile(archive.FilePath(), draws);
        archive.LoadDrawArchive();
    }
    // Rereads the file on each call, so comparing two calls shows whether an operation changed the
    // bytes on disk.
    QByteArray Bytes() const { return ReadAll(archive.FilePath()); }
    // Declared before archive, so it is constructed first and its path exists when archive's
    // initialiser reads it. It is also destroyed after archive.
    QTemporaryDir folder;
    DrawArchive archive;
};

// A fixed day passed to the planner as "today", so the future-date check does not depend on the
// real clock. 1 June 2024 falls after every January 2024 draw used here and long before the 2099
// date in the refusal rows.
DayNumber Today() {
    return DayNumberFromDate(1, 6, 2024);
}

}  // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the rows for the slot of
// the same name, which reads them with QFETCH.
class TestArchiveManagement : public QObject {
    Q_OBJECT

  private slots:
    void exportedHalvesImportBackByteForByte();
    void reimportingTheExportAddsNothing();
    void malformedInputIsRefusedWhole_data();
    void malformedInputIsRefusedWhole();
    void storedDrawsAreSkipped();
    void missingOrdinalsAreCountedAsTheDrawEntryDoes();
    void latin1TextIsRead();
    void offDayDrawIsAWarning();
    void exportWritesTheListing();
    void removeLastThenAddBackGivesTheOriginalBytes();
    void removalKeepsACopyInTheLog();
    void removalIsRefused_data();
    void removalIsRefused();
    void newArchiveNeverReplacesSilently();
    void replacedArchiveIsKeptUnderADatedName_data();
    void replacedArchiveIsKeptUnderADatedName();
    void keptCopiesNeverReplaceOneAnother();
    void noCopyMeansNoReplacement();
    void keptNamesSortByTime();
    void checkFindings_data();
    void checkFindings();
    void checkJsonCarriesTheFindings();
};

// Exports the whole archive as CSV, splits it, and imports the halves one after the other into a
// new empty archive. The result must match the source file byte for byte. This shows that the CSV
// carries everything the binary record holds, ordinals included.
void TestArchiveManagement::exportedHalvesImportBackByteForByte() {
    // Across a year end, so the ordinals restart inside the file.
    StoredArchive source(tools::GenerateDraws(DayNumberFromDate(4, 11, 2023), 41, 3));
    AnalysisPeriod whole;
    whole.SetWholeArchive(source.archive);
    const QString csvPath = QDir(source.folder.path()).filePath(QStringLiteral("all.csv"));
    QVERIFY(ExportDraws(source.archive, whole, QStringLiteral("csv"), csvPath).ok());
    // The export ends with a newline, so splitting leaves one empty last element. takeLast removes
    // it and checks that it was empty.
    QList<QByteArray> lines = ReadAll(csvPath).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), 42);  // the header and 41 draws
    // The first half is the header plus draws 1 to 20. The second half starts at draw 21 with no
    // header, so the planner must accept headerless input and continue from the draws already
    // stored.
    const QByteArray firstHalf = lines.mid(0, 21).join('\n') + '\n';
    const QByteArray secondHalf = lines.mid(21).join('\n') + '\n';

    QTemporaryDir target;
    // false forbids replacing an existing archive. The folder is new, so creation succeeds.
    QVERIFY(CreateEmptyArchive(target.path(), false).ok());
    DrawArchive archive(target.path());
    QVERIFY(archive.LoadDrawArchive().ok());
    QString error;
    // Each half is planned against the archive as it stands, so the second half is judged after
    // the first has been stored.
    for (const QByteArray& half : {firstHalf, secondHalf}) {
        const ImportPlan plan = PlanImport(half, archive, Today());
        QVERIFY2(plan.ok(), qPrintable(ImportProblemLines(plan).join('\n')));
        // ApplyImport returns the number of draws it wrote, which must equal the plan's additions.
        QCOMPARE(ApplyImport(archive, plan, error), static_cast<int>(plan.additions.size()));
        QVERIFY(error.isEmpty());
    }
    QCOMPARE(archive.DrawCount(), 41);
    QCOMPARE(ReadAll(archive.FilePath()), source.Bytes());
}

// Each of the six CSV rows matches a stored draw, so all six count as already stored and nothing
// is added. The plan still counts as ok, because duplicates of stored draws are not problems.
void TestArchiveManagement::reimportingTheExportAddsNothing() {
    StoredArchive stored(JanuaryDraws(6));
    AnalysisPeriod whole;
    whole.SetWholeArchive(stored.archive);
    const QByteArray json = ExportedDraws(stored.archive, whole, QStringLiteral("json"));
    QCOMPARE(QJsonDocument::fromJson(json).array().size(), 6);
    const ImportPlan plan = PlanImport(ExportedDraws(stored.archive, whole, QStringLiteral("csv")),
                                       stored.archive, Today());
    QVERIFY(plan.ok());
    QCOMPARE(plan.alreadyStored, 6);
    QVERIFY(plan.additions.empty());
}

// Each row is an input with exactly one fault. line is the 1-based line where the fault is
// reported, or 0 when the file as a whole is refused. reason is a fragment that the Italian report
// must contain.
void TestArchiveManagement::malformedInputIsRefusedWhole_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line");  // 0: the file as a whole
    QTest::addColumn<QString>("reason");

    // The archive holds 6, 10, 13, 17 January 2024; line 2 of each file is good.
    const QByteArray good = "date,n1,n2,n3,n4,n5,n6\n20/01/2024,1,2,3,4,5,6\n";
    QTest::newRow("missing number") << good + "24/01/2024,1,2,3,4,5\n"
                                    << 3 << QStringLiteral("6 campi");
    QTest::newRow("number above 42") << good + "24/01/2024,1,2,3,4,5,43\n"
                                     << 3 << QStringLiteral("43");
    QTest::newRow("number 0") << good + "24/01/2024,0,2,3,4,5,6\n"
                              << 3 << QStringLiteral("Il numero 0");
    QTest::newRow("huge number") << good + "24/01/2024,1,2,3,4,5,300\n"
                                 << 3 << QStringLiteral("300");
    QTest::newRow("repeated number") << good + "24/01/2024,1,2,3,4,5,5\n"
                                     << 3 << QStringLiteral("ripetuto");
    QTest::newRow("not a number") << good + "24/01/2024,1,2,x,4,5,6\n" << 3 << "\"x\"";
    QTest::newRow("empty field") << good + "24/01/2024,1,,3,4,5,6\n"
                                 << 3 << QStringLiteral("campo 3");
    QTest::newRow("impossible date") << good + "31/02/2024,1,2,3,4,5,6\n"
                                     << 3 << QStringLiteral("31/02/2024");
    QTest::newRow("impossible ISO date") << good + "2024-02-30 1 2 3 4 5 6\n"
                                         << 3 << QStringLiteral("2024-02-30");
    QTest::newRow("date out of order") << good + "27/01/2024,1,2,3,4,5,6\n24/01/2024,1,2,3,4,5,6\n"
                                       << 4 << QStringLiteral("24/01/2024");
    QTest::newRow("same date twice") << good + "20/01/2024,1,2,3,4,5,6\n"
                                     << 3 << QStringLiteral("non è successiva");
    // The stored archive ends on 17 January. A 7 January draw is not stored, but it is older, so
    // it is refused.
    QTest::newRow("older than the newest stored") << good + "07/01/2024,1,2,3,4,5,6\n"
                                                  << 3 << QStringLiteral("cresce solo alla fine");
    QTest::newRow("conflict with a stored draw")
        << QByteArray("13/01/2024;1;2;3;4;5;6\n") << 1 << QStringLiteral("altri numeri");
    // 2099 lies after Today() (1 June 2024).
    QTest::newRow("future date") << good + "24/01/2099,1,2,3,4,5,6\n"
                                 << 3 << QStringLiteral("futuro");
    // With eight numeric fields, the first two are read as the year and month ordinals before the
    // six numbers. An ordinal of 0 is refused.
    QTest::newRow("ordinal 0") << good + "24/01/2024,0,4,1,2,3,4,5,6\n"
                               << 3 << QStringLiteral("(0)");
    // After the 5th draw of the year and of January, both 6.
    QTest::newRow("year ordinal off the calendar")
        << good + "24/01/2024,200,6,1,2,3,4,5,6\n"
        << 3 << QStringLiteral("dovrebbero essere 6 e 6");
    // The year ordinal 6 is right but the month ordinal 1 is not, and the report quotes the pair 6
    // and 1.
    QTest::newRow("month ordinal off the calendar") << good + "24/01/2024,6,1,1,2,3,4,5,6\n"
                                                    << 3 << QStringLiteral("6 e 1");
    // The ten-field header adds an index column. The archive holds four draws, so this draw would
    // be number 5, while the row gives 9; the report quotes (5).
    QTest::newRow("wrong index")
        << QByteArray(
               "index,date,year_no,month_no,n1,n2,n3,n4,n5,n6\n9,20/01/2024,5,5,1,2,3,4,5,6\n")
        << 2 << QStringLiteral("(5)");
    // A single line of 1200 characters is refused for its length, and the report quotes that
    // length.
    QTest::newRow("huge line") << good + QByteArray(1200, '7') + '\n'
                               << 3 << QStringLiteral("1200");
    QTest::newRow("empty file") << QByteArray() << 0 << QStringLiteral("nessuna estrazione");
    // A header and a blank line give no draws either.
    QTest::newRow("header only") << QByteArray("data;numeri\n\n") << 0
                                 << QStringLiteral("nessuna estrazione");
    // A control character refuses its line, named in the report.
    QTest::newRow("not text") << good + QByteArray("\x01\x02\x00\x10", 4) << 3
                              << QStringLiteral("controllo (codice 1)");
    // The size 24 covers the 22-character draw text, the NUL and the newline, so the NUL sits just
    // before the line end.
    QTest::newRow("NUL at the end of a line") << good + QByteArray("24/01/2024,1,2,3,4,5,6\0\n", 24)
                                              << 3 << QStringLiteral("controllo (codice 0)");
    // A vertical tab is whitespace that trimming removes. The check must see the line before
    // trimming, or the line would pass.
    QTest::newRow("vertical tab that trimming would drop")
        << good + "24/01/2024,1,2,3,4,5,6\v\n"
        << 3 << QStringLiteral("controllo (codice 11)");
    // One byte over MaxImportFileSize is refused before parsing, and the report gives a size in
    // KB.
    QTest::newRow("too large") << QByteArray(MaxImportFileSize + 1, ' ') << 0
                               << QStringLiteral("KB");
}

// Every row must give a failed plan with exactly one problem. Applying that plan must write
// nothing, set error, and leave both the draw count and the file bytes as they were.
void TestArchiveManagement::malformedInputIsRefusedWhole() {
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(QString, reason);
    // Four stored draws: 6, 10, 13 and 17 January 2024.
    StoredArchive stored(JanuaryDraws(4));
    const QByteArray before = stored.Bytes();
    const QString path = QDir(stored.folder.path()).filePath(QStringLiteral("in.txt"));
    QVERIFY(WriteAll(path, content));

    // The input is read from a file, so the size and byte-level checks on raw content apply.
    const ImportPlan plan = PlanImportFile(path, stored.archive, Today());
    QVERIFY(!plan.ok());
    QCOMPARE(plan.problems.size(), std::size_t{1});
    QCOMPARE(plan.problems.front().line, line);
    const QString reported = ImportProblemLines(plan).constFirst();
    QVERIFY2(reported.contains(reason), qPrintable(reported));
    if (line > 0) {
        QVERIFY(reported.startsWith(QStringLiteral("riga %1: ").arg(line)));
    }
    QString error;
    QCOMPARE(ApplyImport(stored.archive, plan, error), 0);
    QVERIFY(!error.isEmpty());
    QCOMPARE(stored.archive.DrawCount(), 4);
    QCOMPARE(stored.Bytes(), before);
}

// Four draws are stored. The input repeats the last two stored draws and adds the fifth, in mixed
// layouts: ISO dates with tab-separated numbers, then the day text with " ; " separators and no
// final newline. The two matches are skipped and only the fifth is added.
void TestArchiveManagement::storedDrawsAreSkipped() {
    const std::vector<DrawRecord> draws = JanuaryDraws(5);
    StoredArchive stored({draws.begin(), draws.end() - 1});
    // The two newest stored draws, then the one after them, in mixed forms.
    QString text;
    // Archive positions are 1-based, so 3 and 4 are the two newest of the four stored draws. In
    // contrast, draws[4] below is the fifth generated draw, indexed from 0.
    for (int i = 3; i <= 4; ++i) {
        text += QStringLiteral("%1\t%2\n")
                    .arg(DayNumberIsoText(stored.archive.DrawDay(i)),
                         stored.archive.DrawNumbersText(i).replace(QLatin1Char('-'),
                                                                   QLatin1Char('\t')));
    }
    QStringList numbers;
    for (const std::uint8_t number : draws[4].Numbers) {
        numbers.append(QString::number(number));
    }
    text +=
        DayNumberText(draws[4].Day) + QStringLiteral(" ; ") + numbers.join(QStringLiteral("; "));
    const ImportPlan plan = PlanImport(text.toUtf8(), stored.archive, Today());
    QVERIFY2(plan.ok(), qPrintable(ImportProblemLines(plan).join('\n')));
    QCOMPARE(plan.alreadyStored, 2);
    QCOMPARE(plan.additions.size(), std::size_t{1});
    // Whole record bytes are compared, so the ordinals the planner derived must equal the
    // generator's.
    const auto expected = draws[4].ToBytes();
    QCOMPARE(plan.additions.front().ToBytes(), expected);
}

void TestArchiveManagement::missingOrdinalsAreCountedAsTheDrawEntryDoes() {
    // The archive ends on Saturday 23 December 2023, its 3rd draw of December.
    StoredArchive stored(tools::GenerateDraws(DayNumberFromDate(16, 12, 2023), 3, 5));
    QCOMPARE(stored.archive.DrawMonthNo(3), 3);
    const QByteArray text =
        "27/12/2023 1 2 3 4 5 6\n30/12/2023 1 2 3 4 5 7\n"
        "03/01/2024 1 2 3 4 5 8\n06/01/2024 1 2 3 4 5 9\n";
    const ImportPlan plan = PlanImport(text, stored.archive, Today());
    QVERIFY(plan.ok());
    QCOMPARE(plan.additions.size(), std::size_t{4});
    const int year = stored.archive.DrawYearNo(3);
    // 27 and 30 December continue both counts, making the 4th and 5th draws of December. 3 and 6
    // January restart both the year and the month counts at 1 and 2.
    const std::vector<std::pair<int, int>> expected = {
        {year + 1, 4}, {year + 2, 5}, {1, 1}, {2, 2}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        QCOMPARE(plan.additions[k].YearDrawNo, expected[k].first);
        QCOMPARE(plan.additions[k].MonthDrawNo, expected[k].second);
    }
}

void TestArchiveManagement::latin1TextIsRead() {
    // An empty archive, so any correctly dated draw can be added.
    StoredArchive stored({});
    // "Data estrazione;Numeri già usciti" in Latin-1: not UTF-8, still text.
    const QByteArray text = "Data estrazione;Numeri gi\xe0 usciti\r\n06/01/2024;1;2;3;4;5;6\r\n";
    const ImportPlan plan = PlanImport(text, stored.archive, Today());
    QVERIFY2(plan.ok(), qPrintable(ImportProblemLines(plan).join('\n')));
    QCOMPARE(plan.additions.size(), std::size_t{1});
}

void TestArchiveManagement::offDayDrawIsAWarning() {
    StoredArchive stored(JanuaryDraws(4));
    // Friday 19 January 2024.
    const ImportPlan plan = PlanImport("19/01/2024,1,2,3,4,5,6\n", stored.archive, Today());
    QVERIFY(plan.ok());
    QCOMPARE(plan.additions.size(), std::size_t{1});
    QCOMPARE(plan.warnings.size(), 1);
    QVERIFY(plan.warnings.constFirst().startsWith(QStringLiteral("riga 1: ")));
    QVERIFY(plan.warnings.constFirst().contains(QStringLiteral("19/01/2024")));
}

void TestArchiveManagement::exportWritesTheListing() {
    StoredArchive stored(JanuaryDraws(8));
    // Positions 3 to 5 inclusive: 13, 17 and 20 January.
    const AnalysisPeriod period{3, 5};
    for (const QString& format : {QStringLiteral("csv"), QStringLiteral("json")}) {
        const QString path = QDir(stored.folder.path()).filePath(QStringLiteral("out.") + format);
        QVERIFY(ExportDraws(stored.archive, period, format, path).ok());
        // ExportDraws must write exactly what ExportedDraws returns, for both formats.
        QCOMPARE(ReadAll(path), ExportedDraws(stored.archive, period, format));
    }
    const QList<QByteArray> csv =
        ExportedDraws(stored.archive, period, QStringLiteral("csv")).split('\n');
    // Splitting on '\n' gives the header, three rows, and the empty piece after the final newline.
    QCOMPARE(csv.size(), 5);  // header, three draws, the empty end
    // A CSV row begins with the archive position, then the date.
    QVERIFY(csv.at(1).startsWith("3,13/01/2024,"));
    QVERIFY(!ExportDraws(stored.archive, period, QStringLiteral("csv"),
                         QStringLiteral("/nonexistent/folder/out.csv"))
                 .ok());
}

// Removing the newest draw cuts the file by one record and moves the period's end from 5 to 4.
// Appending the same record restores the original bytes exactly.
void TestArchiveManagement::removeLastThenAddBackGivesTheOriginalBytes() {
    StoredArchive stored(JanuaryDraws(5));
    const QByteArray original = stored.Bytes();
    const DrawRecord newest = stored.archive.Draw(5);
    AnalysisPeriod period{2, 5};
    QString removed;
    const ArchiveStatus status =
        RemoveNewestDraw(stored.archive, period, stored.folder.path(), removed);
    QVERIFY2(status.ok(), qPrintable(status.message));
    QCOMPARE(stored.archive.DrawCount(), 4);
    QCOMPARE(period, (AnalysisPeriod{2, 4}));
    QCOMPARE(stored.Bytes(), original.left(4 * DrawRecordSize));
    // After the removal, position 5 lies past the end and reads as a record whose Day is 0.
    QCOMPARE(stored.archive.Draw(5).Day, 0);

    QVERIFY(stored.archive.AppendDraw(newest).ok());
    QCOMPARE(stored.Bytes(), original);

    // Down to nothing: the period becomes the empty archive's.
    for (int k = 0; k < 5; ++k) {
        QVERIFY(RemoveNewestDraw(stored.archive, period, stored.folder.path(), removed).ok());
    }
    QCOMPARE(stored.Bytes(), QByteArray());
    AnalysisPeriod empty;
    empty.SetWholeArchive(stored.archive);
    QCOMPARE(period, empty);
}

void TestArchiveManagement::removalKeepsACopyInTheLog() {
    StoredArchive stored(JanuaryDraws(3));
    // The hex text of the newest record, read before it is removed.
    const QByteArray record = stored.Bytes().right(DrawRecordSize).toHex();
    const QString numbers = stored.archive.DrawNumbersText(3);
    AnalysisPeriod period{1, 3};
    QString removed;
    QVERIFY(RemoveNewestDraw(stored.archive, period, stored.folder.path(), removed).ok());
    // The removed line gives the position, date, both ordinals (3 and 3), the numbers text and the
    // record's hex. The same line must appear in the log in the folder passed.
    QCOMPARE(removed, QStringLiteral("Estrazione eliminata | 3 | 13/01/2024 | 3 | 3 | %1 | %2")
                          .arg(numbers, QString::fromLatin1(record)));
    const QByteArray log =
        ReadAll(LogFilePath(stored.folder.path(), QStringLiteral("VelmoraRadar")));
    QVERIFY(log.contains(removed.toUtf8()));
}

void TestArchiveManagement::removalIsRefused_data() {
    // Each row sets the number of stored draws, how the removal is blocked, and the ArchiveStatus
    // kind expected.
    QTest::addColumn<int>("draws");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty archive") << 0 << QStringLiteral("") << int(ArchiveStatus::Kind::Invalid);
    QTest::newRow("locked") << 3 << QStringLiteral("lock") << int(ArchiveStatus::Kind::Locked);
    // The file is rewritten with one draw more after loading, so the disk no longer matches the
    // loaded archive.
    QTest::newRow("file grew") << 3 << QStringLiteral("grow") << int(ArchiveStatus::Kind::Changed);
    // Three stray bytes after the records leave a partial record at the end.
    QTest::newRow("fragment") << 3 << QStringLiteral("fragment")
                              << int(ArchiveStatus::Kind::Fragment);
    // The draw's copy must reach the log before the draw leaves the archive.
    QTest::newRow("log cannot be written")
        << 3 << QStringLiteral("log") << int(ArchiveStatus::Kind::IoError);
}

// Whatever blocks the removal, the draw count, file bytes and period must be unchanged, no log
// file may appear, and the message must not be empty.
void TestArchiveManagement::removalIsRefused() {
    QFETCH(int, draws);
    QFETCH(QString, how);
    QFETCH(int, kind);
    // One draw more than is stored, so the "grow" row has an extra draw to write.
    const std::vector<DrawRecord> all = JanuaryDraws(draws + 1);
    StoredArchive stored({all.begin(), all.begin() + draws});
    if (how == QLatin1String("grow")) {
        QVERIFY(WriteArchiveFile(stored.archive.FilePath(), all).ok());
    } else if (how == QLatin1String("fragment")) {
        QVERIFY(WriteAll(stored.archive.FilePath(), stored.Bytes() + "abc"));
    }
    const QString log = LogFilePath(stored.folder.path(), QStringLiteral("VelmoraRadar"));
    if (how == QLatin1String("log")) {
        // A directory at the log's path makes writing the log fail. It is also why isFile below
        // stays false in this row.
        QVERIFY(QDir().mkpath(log));  // a folder where the log should be
    }
    const QByteArray before = stored.Bytes();
    // Only the lock row locks the archive file itself. Every other row locks a sibling path, so
    // all rows construct the lock the same way and all require Held.
    test::LockHolder lock(how == QLatin1String("lock") ? stored.archive.FilePath()
                                                       : stored.archive.FilePath() + "-other");
    QVERIFY(lock.Held());
    AnalysisPeriod period;
    period.SetWholeArchive(stored.archive);
    const AnalysisPeriod periodBefore = period;
    QString removed;
    const ArchiveStatus status =
        RemoveNewestDraw(stored.archive, period, stored.folder.path(), removed);
    QCOMPARE(int(status.kind), kind);
    QVERIFY(!status.message.isEmpty());
    QCOMPARE(stored.archive.DrawCount(), draws);
    QCOMPARE(stored.Bytes(), before);
    QCOMPARE(period, periodBefore);
    QVERIFY(!QFileInfo(log).isFile());
    if (how == QLatin1String("log")) {
        // The message must name the log path and say that the draw was not removed.
        QVERIFY2(status.message.contains(QDir::toNativeSeparators(log)) &&
                     status.message.contains(QStringLiteral("non è stata eliminata")),
                 qPrintable(status.message));
    }
}

// CreateEmptyArchive makes the missing folders and an empty archive file. With replacement off, it
// refuses an archive that holds draws, names its path, and leaves it as it was. With replacement
// on, it empties the archive.
void TestArchiveManagement::newArchiveNeverReplacesSilently() {
    QTemporaryDir folder;
    // Neither level of this folder exists yet.
    const QString sub = QDir(folder.path()).filePath(QStringLiteral("new/archive"));
    const QString path = QDir(sub).filePath(DrawArchive::FileName());
    QVERIFY(CreateEmptyArchive(sub, false).ok());
    QVERIFY(QFile::exists(path));
    QCOMPARE(ReadAll(path), QByteArray());

    QVERIFY(WriteArchiveFile(path, JanuaryDraws(2)).ok());
    const ArchiveStatus refused = CreateEmptyArchive(sub, false);
    QCOMPARE(refused.kind, ArchiveStatus::Kind::Invalid);
    QVERIFY(refused.message.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(ReadAll(path).size(), 2 * DrawRecordSize);

    QVERIFY(CreateEmptyArchive(sub, true).ok());
    QCOMPARE(ReadAll(path), QByteArray());
}

// An empty value stores a plain file. "beside" makes the archive a symbolic link, through
// QFile::link, to a file in the same folder. A path puts the target file on that file system
// instead.
void TestArchiveManagement::replacedArchiveIsKeptUnderADatedName_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("archive file") << QString();
    // The copy must hold the draws, not a second link to the file emptied.
    QTest::newRow("archive linked to a file beside it") << QStringLiteral("beside");
    // No hard link across file systems: the bytes are copied.
    QTest::newRow("archive linked to another file system") << QStringLiteral("/dev/shm");
}

// On replacement, the old bytes must be kept under a dated name in the archive's folder, as a real
// file and not a link. The archive must read empty afterwards, and KeptArchiveText must name the
// kept path.
void TestArchiveManagement::replacedArchiveIsKeptUnderADatedName() {
    QFETCH(QString, stored);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(DrawArchive::FileName());
    std::optional<QTemporaryDir> otherDevice;
    QString target = path;
    if (stored == QLatin1String("beside")) {
        target = folder.filePath(QStringLiteral("elsewhere.bin"));
    } else if (!stored.isEmpty()) {
        // QTemporaryDir replaces the XXXXXX with a unique part of the folder name.
        otherDevice.emplace(stored + QStringLiteral("/radar-XXXXXX"));
        struct stat here = {};
        struct stat there = {};
        // The test skips unless both stat calls succeed and the device ids differ, that is, unless
        // /dev/shm really is another file system here.
        if (!otherDevice->isValid() || ::stat(qPrintable(folder.path()), &here) != 0 ||
            ::stat(qPrintable(otherDevice->path()), &there) != 0 || here.st_dev == there.st_dev) {
            QSKIP("no second file system to link to");
        }
        target = otherDevice->filePath(QStringLiteral("elsewhere.bin"));
    }
    QVERIFY(WriteArchiveFile(target, JanuaryDraws(5)).ok());
    if (target != path) {
        QVERIFY(QFile::link(target, path));
    }
    const QByteArray before = ReadAll(path);
    QCOMPARE(before.size(), 5 * DrawRecordSize);

    QString kept;
    QVERIFY(CreateEmptyArchive(folder.path(), true, &kept).ok());
    // Reading through the archive path follows the link, so this checks the file it points to.
    QCOMPARE(ReadAll(path), QByteArray());
    QCOMPARE(QFileInfo(kept).absolutePath(), QFileInfo(path).absolutePath());
    // The expected name is the prefix, the date, six digits for the time and .dat. There is no _NN
    // suffix, since no other name is taken.
    const QRegularExpression dated(QStringLiteral("^RadarExtr-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.dat$"));
    QVERIFY2(dated.match(QFileInfo(kept).fileName()).hasMatch(), qPrintable(kept));
    QVERIFY(!QFileInfo(kept).isSymLink());
    QCOMPARE(ReadAll(kept), before);
    QVERIFY(KeptArchiveText(kept).contains(QDir::toNativeSeparators(kept)));

    // Nothing to keep, no archive or an empty one: no copy.
    const QTemporaryDir empty;
    // The first run has no archive file, which is created empty. The second finds it empty.
    // Neither keeps a copy, and each sets kept to an empty string.
    for (int run = 0; run < 2; ++run) {
        QString none = QStringLiteral("unchanged");
        QVERIFY(CreateEmptyArchive(empty.path(), true, &none).ok());
        QCOMPARE(none, QString());
        QCOMPARE(QDir(empty.path()).entryList(QDir::Files), QStringList{DrawArchive::FileName()});
    }
}

namespace {

// Files holding "taken" under the names the copies made in the next few
// seconds would take first.
QStringList TakeKeptNames(const QString& folder, int attempts) {
    // For each of the next five seconds, and each attempt from 1 to attempts, writes "taken" under
    // the kept name that second and attempt give. A copy made within that window therefore finds
    // those names in use.
    QStringList taken;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 5; ++second) {
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            taken.append(QDir(folder).filePath(KeptArchiveFileName(now.addSecs(second), attempt)));
            WriteAll(taken.last(), "taken");
        }
    }
    return taken;
}

}  // namespace

// Attempt 1 is taken for every second, so each copy must find a free name. The second copy must
// take a different name that sorts after the first. Both copies keep their own bytes, and no
// placeholder is overwritten.
void TestArchiveManagement::keptCopiesNeverReplaceOneAnother() {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(DrawArchive::FileName());
    const QStringList taken = TakeKeptNames(folder.path(), 1);
    QVERIFY(WriteArchiveFile(path, JanuaryDraws(3)).ok());
    const QByteArray three = ReadAll(path);
    QString first;
    QVERIFY(CreateEmptyArchive(folder.path(), true, &first).ok());
    QVERIFY(!taken.contains(first));
    QCOMPARE(ReadAll(first), three);

    QVERIFY(WriteArchiveFile(path, JanuaryDraws(4)).ok());
    const QByteArray four = ReadAll(path);
    QString second;
    QVERIFY(CreateEmptyArchive(folder.path(), true, &second).ok());
    QVERIFY(second != first);
    QVERIFY2(QFileInfo(second).fileName() > QFileInfo(first).fileName(), qPrintable(second));
    QCOMPARE(ReadAll(second), four);
    QCOMPARE(ReadAll(first), three);
    for (const QString& name : taken) {
        QCOMPARE(ReadAll(name), QByteArray("taken"));
    }
}

// With attempts 1 to 99 taken in every second of the window, no kept name is free. Replacement
// fails with IoError naming the archive path, the archive keeps its bytes, and kept is left
// untouched.
void TestArchiveManagement::noCopyMeansNoReplacement() {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(DrawArchive::FileName());
    QVERIFY(WriteArchiveFile(path, JanuaryDraws(3)).ok());
    const QByteArray before = ReadAll(path);
    // Every name a copy could take in the next seconds is in use.
    TakeKeptNames(folder.path(), 99);
    QString kept = QStringLiteral("unchanged");
    const ArchiveStatus status = CreateEmptyArchive(folder.path(), true, &kept);
    QCOMPARE(status.kind, ArchiveStatus::Kind::IoError);
    QVERIFY2(status.message.contains(QDir::toNativeSeparators(path)), qPrintable(status.message));
    QCOMPARE(ReadAll(path), before);
    QCOMPARE(kept, QStringLiteral("unchanged"));
}

// The time is written as HHMMSS. Attempt 1 has no suffix, and later attempts add a two-digit _NN.
// Sorting as strings follows time, then attempt: "154210.dat" comes before "154210_02.dat" because
// '.' (0x2E) is below '_' (0x5F). The next second's "154211" is above any "154210_NN". No kept
// name equals the archive's own file name.
void TestArchiveManagement::keptNamesSortByTime() {
    const QDateTime when(QDate(2026, 12, 15), QTime(15, 42, 10));
    QCOMPARE(KeptArchiveFileName(when, 1), QStringLiteral("RadarExtr-2026-12-15-154210.dat"));
    QCOMPARE(KeptArchiveFileName(when, 2), QStringLiteral("RadarExtr-2026-12-15-154210_02.dat"));
    const QStringList inOrder{KeptArchiveFileName(when, 1),
                              KeptArchiveFileName(when, 2),
                              KeptArchiveFileName(when, 10),
                              KeptArchiveFileName(when, 99),
                              KeptArchiveFileName(when.addSecs(1), 1),
                              KeptArchiveFileName(when.addSecs(3600), 1),
                              KeptArchiveFileName(when.addDays(40), 1)};
    QStringList sorted = inOrder;
    sorted.sort();
    QCOMPARE(sorted, inOrder);
    QVERIFY(!inOrder.contains(DrawArchive::FileName()));
}

void TestArchiveManagement::checkFindings_data() {
    // Columns: the damage to apply, the expected error and warning counts, the 1-based index of
    // the first finding (-1 when there is none), and a fragment of its text.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("index");  // of the first finding
    QTest::addColumn<QString>("text");
    QTest::newRow("sound") << QStringLiteral("") << 0 << 0 << -1 << QStringLiteral("");
    QTest::newRow("wrong weekday")
        << QStringLiteral("weekday") << 0 << 1 << 4 << QStringLiteral("mercoledì");
    QTest::newRow("date not increasing")
        << QStringLiteral("order") << 1 << 0 << 4 << QStringLiteral("successiva");
    // Draw 3 (13 January) has year ordinal 9 against month ordinal 3. It is an error at index 3
    // that quotes both values.
    QTest::newRow("bad ordinal") << QStringLiteral("ordinal") << 1 << 0 << 3
                                 << QStringLiteral("9 e 3");
    QTest::newRow("ordinals off by one from a draw on")
        << QStringLiteral("shift") << 1 << 0 << 3 << QStringLiteral("4 e 4");
    // Saturday 6 January is the 6th day of the year: no 7th draw yet. The
    // draws after it are judged on their own dates, not against it.
    QTest::newRow("first draw past its date")
        << QStringLiteral("first") << 1 << 0 << 1 << QStringLiteral("da 1 a 6");
    QTest::newRow("repeated number")
        << QStringLiteral("repeat") << 1 << 0 << 2 << QStringLiteral("ripetuto");
    QTest::newRow("number 0") << QStringLiteral("zero") << 1 << 0 << 2
                              << QStringLiteral("Il numero 0");
    QTest::newRow("fragment") << QStringLiteral("fragment") << 1 << 0 << 0
                              << QStringLiteral("5 byte");
    QTest::newRow("missing file") << QStringLiteral("missing") << 1 << 0 << 0
                                  << QStringLiteral("RadarExtr.dat");
}

// Damages five January draws as the row says, writes them, then checks the finding counts by
// severity. It also checks that clean() holds exactly when there are no errors, and that the draw
// count is right. In the text report, the first line ends with that count, and the last line is
// either the no-problem sentence or the error and warning summary.
void TestArchiveManagement::checkFindings() {
    QFETCH(QString, damage);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    QFETCH(int, index);
    QFETCH(QString, text);
    std::vector<DrawRecord> draws = JanuaryDraws(5);  // 6, 10, 13, 17, 20 January
    QByteArray tail;
    if (damage == QLatin1String("weekday")) {
        // Thursday 18 January: still after the 13th and before the 20th.
        draws[3].Day = DayNumberFromDate(18, 1, 2024);
    } else if (damage == QLatin1String("order")) {
        draws[3].Day = DayNumberFromDate(10, 1, 2024);
    } else if (damage == QLatin1String("ordinal")) {
        draws[2].YearDrawNo = 9;
    } else if (damage == QLatin1String("first")) {
        draws[0].YearDrawNo = 7;
    } else if (damage == QLatin1String("shift")) {
        for (std::size_t k = 2; k < draws.size(); ++k) {
            ++draws[k].YearDrawNo;
            ++draws[k].MonthDrawNo;
        }
    } else if (damage == QLatin1String("repeat")) {
        draws[1].Numbers[5] = draws[1].Numbers[0];
    } else if (damage == QLatin1String("zero")) {
        draws[1].Numbers[2] = 0;
    } else if (damage == QLatin1String("fragment")) {
        tail = "12345";
    }
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(DrawArchive::FileName());
    if (damage != QLatin1String("missing")) {
        QVERIFY(WriteArchiveFile(path, draws).ok());
        QFile file(path);
        // With an empty tail this append writes nothing, so undamaged rows keep a whole number of
        // records.
        QVERIFY(file.open(QIODevice::Append));
        file.write(tail);
    }
    const ArchiveCheck check = CheckArchiveFile(path);
    // Counts the findings of one severity.
    const auto count = [&](ArchiveFinding::Severity severity) {
        return static_cast<int>(std::count_if(
            check.findings.begin(), check.findings.end(),
            [&](const ArchiveFinding& finding) { return finding.severity == severity; }));
    };
    QCOMPARE(count(ArchiveFinding::Severity::Error), errors);
    QCOMPARE(count(ArchiveFinding::Severity::Warning), warnings);
    QCOMPARE(check.clean(), errors == 0);
    // Even the fragment row counts 5 draws: the whole records are read and only the tail is
    // reported.
    QCOMPARE(check.draws, damage == QLatin1String("missing") ? 0 : 5);
    const QStringList lines = ArchiveCheckText(check);
    QVERIFY(lines.constFirst().endsWith(QString::number(check.draws)));
    if (index < 0) {
        QCOMPARE(lines.constLast(), QStringLiteral("Nessun problema trovato."));
        return;
    }
    QCOMPARE(check.findings.front().index, index);
    QVERIFY2(check.findings.front().text.contains(text), qPrintable(check.findings.front().text));
    QCOMPARE(lines.constLast(),
             QStringLiteral("Errori: %1; avvisi: %2.").arg(errors).arg(warnings));
}

void TestArchiveManagement::checkJsonCarriesTheFindings() {
    std::vector<DrawRecord> draws = JanuaryDraws(3);
    // 50 is above the top number 42 that the import rows treat as the limit, so draw 2 gets one
    // error.
    draws[1].Numbers[0] = 50;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(DrawArchive::FileName());
    QVERIFY(WriteArchiveFile(path, draws).ok());
    // The JSON carries the draw count, clean, and a findings array. Each finding holds its
    // severity as lower-case text, its 1-based index and its text.
    const QJsonObject root =
        QJsonDocument::fromJson(ArchiveCheckJson(CheckArchiveFile(path))).object();
    QCOMPARE(root.value(QStringLiteral("draws")).toInt(), 3);
    QCOMPARE(root.value(QStringLiteral("clean")).toBool(), false);
    const QJsonArray findings = root.value(QStringLiteral("findings")).toArray();
    QCOMPARE(findings.size(), 1);
    const QJsonObject finding = findings.at(0).toObject();
    QCOMPARE(finding.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    QCOMPARE(finding.value(QStringLiteral("index")).toInt(), 2);
    QVERIFY(finding.value(QStringLiteral("text")).toString().contains(QStringLiteral("50")));
}

// QTEST_MAIN supplies main, which runs every slot. The class is declared in this .cpp, so its moc
// output must be included at the end.
QTEST_MAIN(TestArchiveManagement)
#include "tst_archive_management.moc"
