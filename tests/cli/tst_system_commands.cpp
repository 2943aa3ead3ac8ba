// radar-cli's systems commands: the catalogue, an entry laid onto numbers, the
// integral system, the check of a ticket file against a draw, the coverage of
// a ticket list and the combination figures.
#include "support/cli_support.h"
#include "support/test_support.h"
#include "systems/system_catalog.h"
#include "tools/sample_archive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace radar;

namespace {

using test::CliResult;

// Every command in this file runs with the language code "it", and the expected texts below
// (column headers, descriptions and messages) are the Italian ones that choice produces.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

// The ticket count comes from integer division of the position bytes by the ticket size, so a
// trailing partial ticket is dropped: nine bytes in triples give 3 tickets, six give 2, five in a
// cinquina give 1. The counts are narrowed to quint8 and quint16 without a range check, so callers
// keep them small.
CatalogEntryData Reduced(int numbers, int size, int guarantee, const QByteArray& positions) {
    SystemRecord record;
    record.kind = static_cast<quint8>(SystemKind::Reduced);
    record.numbers = static_cast<quint8>(numbers);
    record.ticketSize = static_cast<quint8>(size);
    record.guarantee = static_cast<quint8>(guarantee);
    record.tickets = static_cast<quint16>(positions.size() / size);
    return {record, positions};
}

// Built from a Reduced entry whose single position byte divides by 3 to 0 tickets, then the kind
// is switched to Orthogonal and the ticket count is set to 7 by hand, so this entry's count does
// not come from its position bytes.
CatalogEntryData Fano() {
    CatalogEntryData entry = Reduced(7, 3, 2, QByteArray(1, '\0'));
    entry.record.kind = static_cast<quint8>(SystemKind::Orthogonal);
    entry.record.tickets = 7;
    return entry;
}

// 1: every pair of four numbers in three triples; 2: the pair 3-4 missing;
// 3: a system for five numbers; 4: the seven-ticket orthogonal system.
void PrepareCatalog(const QString& folder) {
    // WriteSystemCatalog answers with an error text, and the empty QString expected here is the
    // success case. The order of this list fixes the entry numbers 1 to 4 that the listing shows
    // and that --entry selects.
    QCOMPARE(WriteSystemCatalog(
                 folder, {Reduced(4, 3, 2, QByteArray("\x01\x02\x03\x01\x04\x02\x03\x04\x01")),
                          Reduced(4, 3, 2, QByteArray("\x01\x02\x03\x01\x02\x04")),
                          Reduced(5, 5, 3, QByteArray("\x01\x02\x03\x04\x05")), Fano()}),
             QString());
}

// An archive of five draws whose third draw holds `spare` in its spare slot.
std::vector<DrawRecord> PrepareArchive(const QString& folder, int spare) {
    // The five draws are generated from the day number of 6/1/2024. The verify tests rebuild the
    // same archive and read the third draw from the returned vector, so they rely on the same
    // arguments giving the same draws.
    std::vector<DrawRecord> draws = tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 5, 9);
    // Only the third draw gets the spare value, and it is set before the file is written so the
    // archive on disk carries it. Each call rewrites the archive file in `folder`.
    draws[2].Spare = static_cast<std::uint8_t>(spare);
    WriteArchiveFile(QDir(folder).filePath(DrawArchive::FileName()), draws);
    return draws;
}

// The name is always tickets.txt, so each call replaces the previous ticket file in the folder.
// The full path is returned so it can be passed to --tickets.
QString TicketsFile(const QString& folder, const QByteArray& content) {
    const QString path = QDir(folder).filePath(QStringLiteral("tickets.txt"));
    test::WriteTextFile(path, content);
    return path;
}

// Each number is followed by a blank, so the text ends with one: {5, 12, 30} gives "5 12 30 ". The
// verify outputs quote a ticket exactly as written, trailing blank included.
QByteArray NumbersText(const std::vector<int>& numbers) {
    QByteArray text;
    for (const int number : numbers) {
        text += QByteArray::number(number) + ' ';
    }
    return text;
}

// A number of the game that is not among `draw`'s main numbers.
int Outsider(const DrawRecord& draw, int from) {
    // The scan counts upward from `from` with no upper bound and stops at the first value missing
    // from the main numbers. For example, if the draw holds 1 and 2 but not 3, a call with from =
    // 1 returns 3. The spare slot is not consulted, so the result may equal the spare.
    for (int n = from;; ++n) {
        if (std::find(draw.Numbers.begin(), draw.Numbers.end(), n) == draw.Numbers.end()) {
            return n;
        }
    }
}

}  // namespace

// Only this class keeps a shared folder. init() gives each test function a fresh one, so no test
// sees files left behind by another.
class TestSystemCommands : public QObject {
    Q_OBJECT

  private:
    // Replaced in every init(). Resetting the unique_ptr destroys the previous QTemporaryDir,
    // which by default removes its folder.
    std::unique_ptr<QTemporaryDir> dir_;

    // Valid only after init() has created dir_.
    QString Folder() const { return dir_->path(); }
    // The command line, blank-separated, then `more` (paths) as they are.
    CliResult RunHere(const char* line, const QStringList& more = {}) const {
        // Splitting skips empty parts, so doubled blanks in `line` add no empty arguments. `more`
        // is appended unsplit, so a path or an argument holding blanks (such as "41 5,12 30")
        // stays a single argument.
        return Run(Folder(), QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts) + more);
    }

  private Q_SLOTS:
    // Every test starts in a folder with the catalogue and a five-draw archive.
    void init() {
        // Created first, because both helpers below write into this folder.
        dir_ = std::make_unique<QTemporaryDir>();
        PrepareCatalog(Folder());
        PrepareArchive(Folder(), 0);
    }

    // ---- systems ----

    void systemsListsTheCatalogue() {
        // The rows follow the catalogue's order in PrepareCatalog, with fixed-width columns. The
        // description text is built from the entry's numbers, ticket count, ticket size and
        // guarantee.
        const CliResult r = RunHere("systems");
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out,
                 QStringLiteral("N°  Sistema     Garanzia  Combinazione  Giocate  Descrizione\n"
                                " 1  ridotto     2: ambo    3: terzine         3  4 numeri in 3 "
                                "terzine garanzia ambo\n"
                                " 2  ridotto     2: ambo    3: terzine         2  4 numeri in 2 "
                                "terzine garanzia ambo\n"
                                " 3  ridotto     3: terno   5: cinquine        1  5 numeri in 1 "
                                "cinquine garanzia terno\n"
                                " 4  ortogonale  2: ambo    3: terzine         7  7 numeri in 7 "
                                "terzine garanzia ambo\n"));
    }

    void systemsJsonForOneCount() {
        // --count keeps only the entries whose numbers field equals the count. Only the Fano entry
        // has 7 numbers, so the list holds one object, numbered 4 after its place in the
        // catalogue.
        const CliResult r = RunHere("systems --count 7 --format json");
        QCOMPARE(r.code, 0);
        const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(list.size(), 1);
        const QJsonObject entry = list.first().toObject();
        QCOMPARE(entry.value(QStringLiteral("entry")).toInt(), 4);
        QCOMPARE(entry.value(QStringLiteral("kind")).toInt(), 1);
        QCOMPARE(entry.value(QStringLiteral("size")).toInt(), 3);
        QCOMPARE(entry.value(QStringLiteral("tickets")).toInt(), 7);
        QCOMPARE(entry.value(QStringLiteral("description")).toString(),
                 QStringLiteral("7 numeri in 7 terzine garanzia ambo"));
        // The Fano plane: seven triples are the fewest that hold every pair of seven.
        QCOMPARE(entry.value(QStringLiteral("bestKnown")).toInt(-1), 7);
        // With --count 5, only entry 3 matches, and first() is that entry.
        const QJsonArray five =
            QJsonDocument::fromJson(RunHere("systems --count 5 --format json").out.toUtf8())
                .array();
        // QJsonObject::value on an absent key gives Undefined, which isNull() reports as false.
        // This check therefore needs bestKnown written as an explicit JSON null.
        QVERIFY(five.first().toObject().value(QStringLiteral("bestKnown")).isNull());
    }

    // Code 2 marks a bad command line, such as an option out of range, an unknown entry, a count
    // that differs from the entry's N, or a date with no draw. Code 1 marks trouble with the data:
    // an entry whose tickets fail their guarantee (entry 2 lacks the pair 3-4) or a ticket file
    // that cannot be read.
    void usageAndDataErrors_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("systems count 0") << QStringLiteral("systems --count 0") << 2;
        QTest::newRow("system unknown entry")
            << QStringLiteral("system --entry 5 --numbers 1,2,3,4") << 2;
        QTest::newRow("system number 43")
            << QStringLiteral("system --entry 1 --numbers 1,2,3,43") << 2;
        QTest::newRow("system repeated number")
            << QStringLiteral("system --entry 1 --numbers 1,2,3,3") << 2;
        QTest::newRow("system count is not N")
            << QStringLiteral("system --entry 1 --numbers 1,2,3") << 2;
        QTest::newRow("system without guarantee")
            << QStringLiteral("system --entry 2 --numbers 1,2,3,4") << 1;
        QTest::newRow("integral size 11")
            << QStringLiteral("integral --numbers 1,2,3 --size 11 --guarantee 2") << 2;
        QTest::newRow("integral guarantee 6")
            << QStringLiteral("integral --numbers 1,2,3 --size 3 --guarantee 6") << 2;
        QTest::newRow("integral too few numbers")
            << QStringLiteral("integral --numbers 1,2,3 --size 4 --guarantee 2") << 2;
        QTest::newRow("integral letters")
            << QStringLiteral("integral --numbers 1,x --size 2 --guarantee 2") << 2;
        QTest::newRow("verify min 7")
            << QStringLiteral("verify --tickets t.txt --draw 1 --min 7") << 2;
        QTest::newRow("verify without draw") << QStringLiteral("verify --tickets t.txt") << 2;
        QTest::newRow("verify draw and date")
            << QStringLiteral("verify --tickets t.txt --draw 1 --date 06/01/2024") << 2;
        // The archive written by init() holds five draws, so index 6 is one past the end.
        QTest::newRow("verify draw beyond archive")
            << QStringLiteral("verify --tickets t.txt --draw 6") << 2;
        QTest::newRow("verify no draw that day")
            << QStringLiteral("verify --tickets t.txt --date 07/01/2024") << 2;
        QTest::newRow("verify missing file")
            << QStringLiteral("verify --tickets none.txt --draw 1") << 1;
        QTest::newRow("wheel-check guarantee 1")
            << QStringLiteral("wheel-check --tickets t.txt --guarantee 1") << 2;
        QTest::newRow("combinations n 43") << QStringLiteral("combinations --n 43 --k 2") << 2;
        QTest::newRow("combinations k 11") << QStringLiteral("combinations --n 20 --k 11") << 2;
        QTest::newRow("combinations negative draws")
            << QStringLiteral("combinations --n 20 --k 2 --draws -1") << 2;
    }
    // Rows are split on single blanks, and each ".txt" argument is turned into a path inside the
    // test folder so the command never reads the working directory.
    void usageAndDataErrors() {
        QFETCH(QString, line);
        QFETCH(int, code);
        QStringList arguments = line.split(u' ');
        for (QString& argument : arguments) {
            if (argument.endsWith(QLatin1String(".txt"))) {
                argument = dir_->filePath(argument);
            }
        }
        TicketsFile(Folder(), "1 2 3\n");
        const CliResult r = Run(Folder(), arguments);
        QCOMPARE(r.code, code);
        // Both kinds of error leave stdout empty and put the message on stderr with the program
        // prefix.
        QCOMPARE(r.out, QString());
        QVERIFY(r.err.startsWith(QLatin1String("radar-cli: ")));
    }

    void missingCatalogueIsADataError() {
        // Only the catalogue is removed and the archive stays, so the code 1 and the file name in
        // the message come from the missing catalogue alone.
        QVERIFY(QFile::remove(dir_->filePath(SystemCatalogFileName)));
        const CliResult r = RunHere("systems");
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(SystemCatalogFileName), qPrintable(r.err));
    }

    // ---- system, integral ----

    void systemPrintsTheLines() {
        // The numbers come out in the order the entry's positions give, not sorted: the second
        // line puts 41 before 12. The comma and the blank both separate numbers inside the single
        // argument.
        const CliResult r = RunHere("system --entry 1 --numbers", {QStringLiteral("41 5,12 30")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("5 12 30 \n5 41 12 \n30 41 5 \n"));
    }

    void integralPrintsPaddedLines() {
        // The input order is not kept, and each line lists its numbers in ascending order. Four
        // numbers give four triples in all, but only three lines come out (3 5 9 is absent), since
        // the guarantee 2 is met without it. Each line ends with the number's blank followed by
        // the seven-blank pad.
        const CliResult r = RunHere("integral --numbers 9,3,5,7 --size 3 --guarantee 2");
        QCOMPARE(r.code, 0);
        const QString pad(7, u' ');
        // d = 1: the pairs of the first three positions, each with the next.
        QCOMPARE(r.out, QStringLiteral("3 5 7 %1\n3 7 9 %1\n5 7 9 %1\n").arg(pad));
    }

    // ---- verify ----

    void verifyChecksTheChosenDraw_data() {
        // Both rows select draws[2]: --draw counts from 1.
        QTest::addColumn<QStringList>("choice");
        QTest::newRow("by index") << QStringList{QStringLiteral("--draw"), QStringLiteral("3")};
        // The third draw: Saturday 13 January 2024.
        QTest::newRow("by date") << QStringList{QStringLiteral("--date"),
                                                QStringLiteral("13/01/2024")};
    }
    void verifyChecksTheChosenDraw() {
        QFETCH(QStringList, choice);
        // Rewriting the archive with spare 0 leaves the file as init() wrote it. The call is made
        // here to get back the draws themselves.
        const int spare = 0;
        std::vector<DrawRecord> draws = PrepareArchive(Folder(), spare);
        const DrawRecord& third = draws[2];
        const std::vector<int> six(third.Numbers.begin(), third.Numbers.end());
        // Outsider guarantees that the third number is not among the main numbers, so this ticket
        // scores exactly the two hits six[0] and six[4].
        const QByteArray two = NumbersText({six[0], six[4], Outsider(third, 1)});
        const QByteArray all = NumbersText(six);
        // The lines end in CRLF, and the expected output quotes the ticket text without the CR, so
        // the command strips it.
        const QString path = TicketsFile(Folder(), two + "\r\n" + all + "\r\n");
        // With --min 2, the two-hit ticket is reported along with the six-hit one. The "n°" in
        // each message is the ticket's line in the file.
        const CliResult r = RunHere("verify --min 2 --tickets", QStringList{path} + choice);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("Trovato schedina vincente! ( n° 1 - %1 Realizzato: 2)\n"
                                       "Trovato schedina vincente! ( n° 2 - %2 Realizzato: 6)\n")
                            .arg(QString::fromLatin1(two), QString::fromLatin1(all)));
    }

    void verifyNeverCountsTheSpareSlot() {
        // This first call only supplies the draws, so a spare value outside the main numbers can
        // be chosen before the archive is written again with it.
        const std::vector<DrawRecord> draws = PrepareArchive(Folder(), 0);
        const DrawRecord& third = draws[2];
        const int spare = Outsider(third, 1);
        PrepareArchive(Folder(), spare);
        // The ticket holds two main numbers and the spare. Counting the spare would give it a
        // third hit, so the empty output relies on the ticket staying at two hits.
        const QString path =
            TicketsFile(Folder(), NumbersText({third.Numbers[0], third.Numbers[1], spare}));
        const CliResult r = RunHere("verify --draw 3 --tickets", {path});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString());
    }

    void verifyStopsAtABadLine() {
        PrepareArchive(Folder(), 0);
        const QString path = TicketsFile(Folder(), "1 2\n1 43\n");
        const CliResult r = RunHere("verify --draw 1 --tickets", {path});
        QCOMPARE(r.code, 1);
        const QString message =
            QStringLiteral("Possibile errore nel valore di uno dei numeri ( n° 2 - 1 43)");
        QCOMPARE(r.out, message + u'\n');
        QVERIFY(r.err.contains(message));
    }

    // ---- wheel-check ----

    void wheelCheckReportsTheUncovered() {
        // With no --numbers, the pairs are formed from the numbers the tickets use, 1 to 4: C(4,2)
        // = 6 pairs. The two tickets cover 12, 13, 23, 14 and 24, leaving only 3-4, which is also
        // the first example.
        const QString path = TicketsFile(Folder(), "1 2 3\n1 2 4\n");
        const CliResult r = RunHere("wheel-check --guarantee 2 --tickets", {path});
        QCOMPARE(r.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("subsets")).toInt(), 6);
        QCOMPARE(json.value(QStringLiteral("uncovered")).toInt(), 1);
        QCOMPARE(json.value(QStringLiteral("examples")).toArray().first().toArray(),
                 QJsonArray({3, 4}));
    }

    // --numbers fixes the set at 1 to 5, so C(5,2) = 10 pairs, of which the single ticket 1 2 3
    // covers 3.
    void wheelCheckOnChosenNumbers() {
        const QString path = TicketsFile(Folder(), "1 2 3\n");
        const CliResult r =
            RunHere("wheel-check --guarantee 2 --numbers 1,2,3,4,5 --tickets", {path});
        QCOMPARE(r.code, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8())
                     .object()
                     .value(QStringLiteral("uncovered"))
                     .toInt(),
                 10 - 3);
    }

    // Each content has a valid first ticket, so the fault is found on a later line. The expected
    // text names that line of the file.
    void wheelCheckRefusesABadLine_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("line");
        QTest::newRow("letters") << QByteArray("1 2 3\n1 b 3\n") << QStringLiteral("n° 2 ");
        QTest::newRow("out of range") << QByteArray("1 2 3\n1 2 50\n") << QStringLiteral("n° 2 ");
        QTest::newRow("repeated") << QByteArray("1 2 3\n1 2 1\n") << QStringLiteral("n° 2 ");
        // Blank lines are no tickets, but the file's own line is named.
        QTest::newRow("after blank lines")
            << QByteArray("\r\n1 2 3\r\n\r\n1 2 1\r\n") << QStringLiteral("n° 4 ");
    }
    void wheelCheckRefusesABadLine() {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        const QString path = TicketsFile(Folder(), content);
        const CliResult r = RunHere("wheel-check --guarantee 2 --tickets", {path});
        // A bad ticket is a fault in the data, so the code is 1, not the usage code 2.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(line), qPrintable(r.err));
    }

    // ---- combinations ----

    void combinationsFollowTheWindow() {
        // Ten draws in the archive, odds of the estratto from the settings.
        test::PrepareProgramFolder(Folder(), 10, "[Quote]\r\nEstratto=10\r\n");
        // The numbers in this file's expected results (ten draws, k = 4, the odds) come from this
        // folder, prepared just above.
        const CliResult r = RunHere("combinations --n 2 --k 4 --format json");
        QCOMPARE(r.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        // k above N: N follows k.
        QCOMPARE(json.value(QStringLiteral("numbers")).toInt(), 4);
        QCOMPARE(json.value(QStringLiteral("draws")).toDouble(), 10.0);
        const QJsonObject estratto =
            json.value(QStringLiteral("classes")).toArray().first().toObject();
        // QCOMPARE on doubles compares fuzzily, so 10.0 / 7 * 4 (about 5.714) in the next check
        // need not match bit for bit.
        QCOMPARE(estratto.value(QStringLiteral("grossWin")).toDouble(), 2.5);
        // 10 draws / cycle 7 × C(4, 1).
        QCOMPARE(estratto.value(QStringLiteral("expectedHits")).toDouble(), 10.0 / 7 * 4);
    }

    void combinationsWithoutArchiveCountNoDraws() {
        // Without the archive, the command still succeeds and counts 0 draws instead of failing as
        // a data error.
        QVERIFY(QFile::remove(dir_->filePath(DrawArchive::FileName())));
        const CliResult r = RunHere("combinations --n 42 --k 6");
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(
            QStringLiteral("Totale numeri: 42 - Numeri per giocata: 6 - Estrazioni: 0\n")));
        QVERIFY(r.out.contains(QStringLiteral("Giocate")));
    }
};

QTEST_GUILESS_MAIN(TestSystemCommands)
#include "tst_system_commands.moc"
