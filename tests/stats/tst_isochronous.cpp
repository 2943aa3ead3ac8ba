/*
 * Checks SearchIsochronous and the writers built on its result. A match is an earlier draw inside
 * an analysis period holding at least two numbers of a first set, paired with a later draw holding
 * at least two of a second set, either at the given distance or, when not exact, at any distance
 * from zero up to it. Table rows pin small cases worked by hand. PlainSearch, a direct restatement
 * of the rule, is compared with the library on a generated 600-draw archive. Results are cut down
 * to Match triples so whole ordered lists compare at once. Further tests cover the report heading
 * and match lines, a translated heading, JSON and CSV output, and IsochronousQueryProblem's
 * validation.
 */
#include "core/draw_archive.h"
#include "daily_draws.h"
#include "stats/isochronous.h"
#include "support/test_support.h"
#include "tools/sample_archive.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <set>

using namespace radar;

namespace {

using test::DailyDraws;
using Draws = std::vector<std::array<int, NumbersPerDraw>>;

// Holds the earlier draw's index, the later draw's index and their distance; the defaulted
// equality lets QCOMPARE compare whole vectors of them.
struct Match {
    int first = 0;
    int second = 0;
    int distance = 0;
    friend bool operator==(const Match&, const Match&) = default;
};
using Matches = std::vector<Match>;

// Copies the two indices and the distance of each IsochronousMatch, keeping the library's order,
// so the tests check order as well as content.
Matches MatchesOf(const IsochronousSearch& search) {
    Matches matches;
    for (const IsochronousMatch& m : search.matches) {
        matches.push_back(Match{m.first, m.second, m.distance});
    }
    return matches;
}

// The search written the plain way, straight from its rule, to check the
// library against on archives too large to reason about by hand.
Matches PlainSearch(const DrawArchive& archive, const AnalysisPeriod& period,
                    const IsochronousQuery& query) {
    // Counts the distinct numbers of a set found in the draw at index. The std::set collapses a
    // number repeated in a record, so the damaged draw {1, 1, 3, 4, 5, 6} counts one for the set
    // {1, 2}, not two.
    const auto count = [&](int index, const std::vector<int>& set) {
        std::set<int> drawn;
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            drawn.insert(archive.DrawNumber(index, k));
        }
        int found = 0;
        for (const int number : set) {
            found += drawn.count(number) > 0 ? 1 : 0;
        }
        return found;
    };
    Matches matches;
    // First draws run from the period's end down to its start, so matches come newest first, with
    // distances ascending within each. Example: fourTogether with distance 2, not exact, yields
    // (4,4,0), (2,3,1), (2,4,2), (1,1,0), (1,3,2).
    for (int d = period.PeriodEnd; d >= period.PeriodStart; --d) {
        if (count(d, query.first) < 2) {
            continue;
        }
        // An exact query tries only i = distance; otherwise it tries every i from 0 through
        // distance.
        for (int i = query.exact ? query.distance : 0; i <= query.distance; ++i) {
            // The later draw is bounded by the archive's last draw, not by the period's end. With
            // 3 draws and distance 5, d = 2 tries only i = 0 and 1.
            if (d + i <= archive.DrawCount() && count(d + i, query.second) >= 2) {
                matches.push_back(Match{d, d + i, i});
            }
        }
    }
    return matches;
}

// Field order of the aggregate: first set, second set, distance, exact.
IsochronousQuery Query(std::vector<int> first, std::vector<int> second, int distance, bool exact) {
    return IsochronousQuery{std::move(first), std::move(second), distance, exact};
}

}  // namespace

// Registers the custom column types so QTest::addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Draws)
Q_DECLARE_METATYPE(Matches)
Q_DECLARE_METATYPE(std::vector<int>)

class TestIsochronous : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the draws, the period's start and end indices, both sets, the distance,
    // whether it is exact, and the expected matches in order.
    void searches_data() {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<std::vector<int>>("first");
        QTest::addColumn<std::vector<int>>("second");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<Matches>("expected");

        const Draws fourTogether{
            {1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {3, 4, 11, 12, 13, 14}, {4, 3, 2, 1, 20, 21}};
        QTest::newRow("distance 0 lists the draws holding all four, newest first")
            << fourTogether << 1 << 4 << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 0
            << true << Matches{{4, 4, 0}, {1, 1, 0}};
        // Distance 1, exact: only draw 2 holds {1, 2} with {3, 4} in the next draw. Draw 1's next
        // draw lacks 3 and 4, and draw 4 has no next draw.
        QTest::newRow("exact distance looks at that distance only")
            << fourTogether << 1 << 4 << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 1
            << true << Matches{{2, 3, 1}};
        QTest::newRow("up to a distance, ascending within each draw")
            << fourTogether << 1 << 4 << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 2
            << false << Matches{{4, 4, 0}, {2, 3, 1}, {2, 4, 2}, {1, 1, 0}, {1, 3, 2}};
        // Draw 1 holds 1, 2 and 5, three pairs of the first set, yet it yields a single match
        // rather than one per pair.
        QTest::newRow("three numbers of the first set count once")
            << Draws{{1, 2, 5, 3, 4, 40}} << 1 << 1 << std::vector<int>{1, 2, 5}
            << std::vector<int>{3, 4} << 0 << true << Matches{{1, 1, 0}};
        QTest::newRow("three numbers of the second set count once")
            << Draws{{1, 2, 30, 31, 32, 40}} << 1 << 1 << std::vector<int>{1, 2}
            << std::vector<int>{30, 31, 32} << 0 << true << Matches{{1, 1, 0}};
        QTest::newRow("one number of the first set is not a pair")
            << Draws{{1, 3, 4, 5, 6, 7}} << 1 << 1 << std::vector<int>{1, 2}
            << std::vector<int>{3, 4} << 0 << true << Matches{};
        QTest::newRow("a damaged record repeating a number does not make a pair")
            << Draws{{1, 1, 3, 4, 5, 6}} << 1 << 1 << std::vector<int>{1, 2}
            << std::vector<int>{3, 4} << 0 << true << Matches{};
        // Period 1..1 with exact distance 2. The second pair sits in draw 3, outside the period
        // but inside the archive, and it still matches.
        QTest::newRow("the later draw may lie past the period's end")
            << Draws{{1, 2, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14}, {3, 4, 15, 16, 17, 18}} << 1 << 1
            << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 2 << true << Matches{{1, 3, 2}};
        // Draw 2 holds both pairs, but as a first draw it lies past the period's end, so only (1,
        // 2, 1) appears and not (2, 2, 0).
        QTest::newRow("the first draw stays within the period")
            << Draws{{1, 2, 5, 6, 7, 8}, {1, 2, 3, 4, 13, 14}} << 1 << 1 << std::vector<int>{1, 2}
            << std::vector<int>{3, 4} << 1 << false << Matches{{1, 2, 1}};
        // Three draws with distance 5. Draw 3 reaches only distance 0, draw 2 distances 0 and 1,
        // and draw 1 distances 0 to 2: six matches.
        QTest::newRow("never past the newest draw")
            << Draws{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}} << 1 << 3
            << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 5 << false
            << Matches{{3, 3, 0}, {2, 2, 0}, {2, 3, 1}, {1, 1, 0}, {1, 2, 1}, {1, 3, 2}};
        // Exact distance 2 would need draw 3 or 4, and neither exists, so the list is empty.
        QTest::newRow("exact distance beyond the newest draw finds nothing")
            << Draws{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}} << 1 << 2 << std::vector<int>{1, 2}
            << std::vector<int>{3, 4} << 2 << true << Matches{};
    }
    // Besides the matches, the result must carry back the period it was run over.
    void searches() {
        QFETCH(Draws, draws);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(std::vector<int>, first);
        QFETCH(std::vector<int>, second);
        QFETCH(int, distance);
        QFETCH(bool, exact);
        QFETCH(Matches, expected);
        const DrawArchive archive = DailyDraws(draws);
        const AnalysisPeriod period{start, end};
        const IsochronousSearch search =
            SearchIsochronous(archive, period, Query(first, second, distance, exact));
        QCOMPARE(MatchesOf(search), expected);
        QCOMPARE(search.period, period);
    }

    // Every draw holds a pair of each set: with G = 5 not exact each first
    // draw gives six lines, fewer only where the newest draw cuts them short.
    void upToFiveGivesSixLinesPerDraw() {
        const Draws draws(12, {1, 2, 3, 4, 5, 6});
        const DrawArchive archive = DailyDraws(draws);
        const IsochronousQuery query = Query({1, 2}, {3, 4}, 5, false);
        const IsochronousSearch inside = SearchIsochronous(archive, {1, 6}, query);
        QCOMPARE(inside.matches.size(), std::size_t{36});
        for (std::size_t k = 0; k < inside.matches.size(); ++k) {
            const IsochronousMatch& m = inside.matches[k];
            // There are six lines per first draw: k / 6 steps back from draw 6, and k % 6 is the
            // distance. For example, k = 13 gives first draw 4 at distance 1, with second draw 5.
            QCOMPARE(m.first, 6 - static_cast<int>(k / 6));
            QCOMPARE(m.distance, static_cast<int>(k % 6));
            QCOMPARE(m.second, m.first + m.distance);
        }
        // Draws 8..12: 5 + 4 + 3 + 2 + 1 lines; draws 1..7 six each.
        QCOMPARE(SearchIsochronous(archive, {1, 12}, query).matches.size(),
                 std::size_t{15 + 7 * 6});
    }

    // The spare seventh slot of a record is never read.
    void spareSlotIsNotANumber() {
        DrawRecord record =
            DrawRecord::ForDraw(DayNumberFromDate(3, 1, 2024), 1, 1, {1, 3, 4, 5, 6, 7});
        // Spare holds 2. Were it read as a number, the record would hold {1, 2} and give a match.
        record.Spare = 2;
        DrawArchive archive;
        archive.SetDraws({record});
        QVERIFY(SearchIsochronous(archive, {1, 1}, Query({1, 2}, {3, 4}, 0, true)).matches.empty());
    }

    void agreesWithThePlainRule_data() {
        QTest::addColumn<std::vector<int>>("first");
        QTest::addColumn<std::vector<int>>("second");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("exact 3") << std::vector<int>{1, 7, 13, 19, 25}
                                 << std::vector<int>{2, 8, 14, 20} << 3 << true << 1 << 600;
        // The period ends at 595 while distances reach 8. This exercises later draws past the
        // period's end and also the cut at draw 600.
        QTest::newRow("up to 8, period short of the end")
            << std::vector<int>{5, 6, 7, 8} << std::vector<int>{30, 31, 32, 33, 34} << 8 << false
            << 100 << 595;
        // With identical sets, any draw holding two of them matches itself at distance 0.
        QTest::newRow("up to 36, same sets")
            << std::vector<int>{10, 20, 30, 40} << std::vector<int>{10, 20, 30, 40} << 36 << false
            << 1 << 600;
        QTest::newRow("exact 0") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                 << std::vector<int>{11, 12, 13, 14, 15, 16} << 0 << true << 200
                                 << 400;
    }
    void agreesWithThePlainRule() {
        QFETCH(std::vector<int>, first);
        QFETCH(std::vector<int>, second);
        QFETCH(int, distance);
        QFETCH(bool, exact);
        QFETCH(int, start);
        QFETCH(int, end);
        DrawArchive archive;
        archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(2, 1, 2010), 600, 17));
        const IsochronousQuery query = Query(first, second, distance, exact);
        const Matches expected = PlainSearch(archive, {start, end}, query);
        // Guards against a vacuous pass, since two empty results would agree trivially.
        QVERIFY(!expected.empty());
        QCOMPARE(MatchesOf(SearchIsochronous(archive, {start, end}, query)), expected);
    }

    void headerLines_data() {
        QTest::addColumn<std::vector<int>>("first");
        QTest::addColumn<std::vector<int>>("second");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("secondLine");
        // Each number is written as two digits followed by a blank, and both labels are padded to
        // the same width of 24 characters.
        QTest::newRow("pairs") << std::vector<int>{1, 2} << std::vector<int>{3, 4}
                               << "Lunghetta   primo ambo: 01 02 "
                               << "Lunghetta secondo ambo: 03 04 ";
        QTest::newRow("longer sets") << std::vector<int>{5, 17, 40} << std::vector<int>{9, 10, 42}
                                     << "Lunghetta   primo ambo: 05 17 40 "
                                     << "Lunghetta secondo ambo: 09 10 42 ";
    }
    void headerLines() {
        QFETCH(std::vector<int>, first);
        QFETCH(std::vector<int>, second);
        QFETCH(QString, firstLine);
        QFETCH(QString, secondLine);
        const DrawArchive archive = DailyDraws({{1, 2, 3, 4, 5, 6}});
        const QStringList lines = IsochronousReport(
            archive, SearchIsochronous(archive, {1, 1}, Query(first, second, 0, true)));
        const QStringList header{
            QStringLiteral("Ricerca Ambi isocroni"),
            QString(),
            firstLine,
            secondLine,
            QStringLiteral("-------------------------------------"),
            QString(),
            QStringLiteral("Data estr.       Estratti         Data estr.       Estratti "),
            QString(),
        };
        // The heading is the first eight lines; any match lines after it are not checked here.
        QCOMPARE(lines.mid(0, header.size()), header);
        QCOMPARE(header.at(4).size(), 37);
    }

    // Both draws in stored order, two digits and a blank each.
    void matchLines() {
        // Draw 4 matches itself at distance 0. Draw 1 holds 1 and 2 and reaches draw 3's 3 and 4
        // at distance 2. Draws 2 and 3 hold no first pair. That gives two lines, newest first.
        const DrawArchive archive = DailyDraws({{7, 1, 42, 2, 30, 11},
                                                {15, 16, 17, 18, 19, 20},
                                                {3, 9, 4, 20, 21, 22},
                                                {2, 1, 4, 3, 5, 6}});
        const QStringList lines = IsochronousReport(
            archive, SearchIsochronous(archive, {1, 4}, Query({1, 2}, {3, 4}, 2, false)));
        // mid(8) skips the heading. Each line is the date, two blanks, six numbers, three blanks
        // and "| ", then the later draw in the same form.
        QCOMPARE(
            lines.mid(8),
            (QStringList{
                QStringLiteral("04/01/2024  02 01 04 03 05 06   | 04/01/2024  02 01 04 03 05 06 "),
                QStringLiteral("01/01/2024  07 01 42 02 30 11   | 03/01/2024  03 09 04 20 21 22 "),
            }));
    }

    void englishHeader() {
        // The keys are the label prefixes without numbers: the report translates each label and
        // then appends the set's numbers. The English labels also share one width, 26 characters.
        test::StubTranslator english({
            {QStringLiteral("Ricerca Ambi isocroni"), QStringLiteral("Isochronous doubles search")},
            {QStringLiteral("Lunghetta   primo ambo: "),
             QStringLiteral("Set of the first double:  ")},
            {QStringLiteral("Lunghetta secondo ambo: "),
             QStringLiteral("Set of the second double: ")},
            {QStringLiteral("Data estr.       Estratti         Data estr.       Estratti "),
             QStringLiteral("Draw date        Numbers          Draw date        Numbers  ")},
        });
        QCoreApplication::installTranslator(&english);
        const DrawArchive archive = DailyDraws({{1, 2, 3, 4, 5, 6}});
        const QStringList lines = IsochronousReport(
            archive, SearchIsochronous(archive, {1, 1}, Query({1, 2}, {3, 4}, 0, true)));
        // Removed once the report is built so later slots see untranslated text; the lines already
        // hold the English strings.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(lines.at(0), QStringLiteral("Isochronous doubles search"));
        QCOMPARE(lines.at(2), QStringLiteral("Set of the first double:  01 02 "));
        QCOMPARE(lines.at(3), QStringLiteral("Set of the second double: 03 04 "));
        QCOMPARE(lines.at(6),
                 QStringLiteral("Draw date        Numbers          Draw date        Numbers  "));
    }

    void jsonAndCsv() {
        const DrawArchive archive =
            DailyDraws({{7, 1, 42, 2, 30, 11}, {15, 16, 17, 18, 19, 20}, {3, 9, 4, 20, 21, 22}});
        // Period 1..2 with exact distance 2. Only draw 1 holds {1, 2}, and its partner, draw 3,
        // lies past the period's end, giving one match.
        const IsochronousSearch search =
            SearchIsochronous(archive, {1, 2}, Query({1, 2}, {3, 4}, 2, true));
        const QJsonObject json = QJsonDocument::fromJson(IsochronousJson(archive, search)).object();
        QCOMPARE(json.value(QStringLiteral("distance")).toInt(), 2);
        QCOMPARE(json.value(QStringLiteral("exact")).toBool(), true);
        QCOMPARE(json.value(QStringLiteral("first")).toArray(), (QJsonArray{1, 2}));
        QCOMPARE(json.value(QStringLiteral("second")).toArray(), (QJsonArray{3, 4}));
        const QJsonObject period = json.value(QStringLiteral("period")).toObject();
        QCOMPARE(period.value(QStringLiteral("startIndex")).toInt(), 1);
        // The period's start is written as an index and its end as the date of draw 2.
        QCOMPARE(period.value(QStringLiteral("end")).toString(), QStringLiteral("02/01/2024"));
        const QJsonArray matches = json.value(QStringLiteral("matches")).toArray();
        QCOMPARE(matches.size(), 1);
        const QJsonObject match = matches.at(0).toObject();
        QCOMPARE(match.value(QStringLiteral("distance")).toInt(), 2);
        const QJsonObject first = match.value(QStringLiteral("first")).toObject();
        QCOMPARE(first.value(QStringLiteral("index")).toInt(), 1);
        QCOMPARE(first.value(QStringLiteral("date")).toString(), QStringLiteral("01/01/2024"));
        QCOMPARE(first.value(QStringLiteral("numbers")).toArray(),
                 (QJsonArray{7, 1, 42, 2, 30, 11}));
        const QJsonObject second = match.value(QStringLiteral("second")).toObject();
        QCOMPARE(second.value(QStringLiteral("index")).toInt(), 3);
        QCOMPARE(second.value(QStringLiteral("date")).toString(), QStringLiteral("03/01/2024"));
        QCOMPARE(second.value(QStringLiteral("numbers")).toArray(),
                 (QJsonArray{3, 9, 4, 20, 21, 22}));

        // SkipEmptyParts drops empty pieces, such as one after a trailing newline, leaving the
        // first row and one match row.
        const QStringList csv =
            IsochronousCsv(archive, search).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 2);
        // 17 fields: the index, the date and six numbers for each of the two draws, then the
        // distance.
        QCOMPARE(csv.at(0).split(QLatin1Char(',')).size(), 17);
        QCOMPARE(csv.at(1),
                 QStringLiteral("1,01/01/2024,7,1,42,2,30,11,3,03/01/2024,3,9,4,20,21,22,2"));
    }

    void queryProblems_data() {
        QTest::addColumn<std::vector<int>>("first");
        QTest::addColumn<std::vector<int>>("second");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("valid");
        // An empty string means the query is valid. The rows bound numbers to 1..42 and distance
        // to 0..36, and require two distinct numbers in each set; the two sets may be the same.
        QTest::newRow("pairs at distance 0")
            << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 0 << true;
        QTest::newRow("whole range at 36")
            << std::vector<int>{1, 42} << std::vector<int>{1, 42} << 36 << true;
        QTest::newRow("43") << std::vector<int>{1, 43} << std::vector<int>{3, 4} << 0 << false;
        QTest::newRow("0 in the second set")
            << std::vector<int>{1, 2} << std::vector<int>{0, 4} << 0 << false;
        QTest::newRow("repeated") << std::vector<int>{1, 2} << std::vector<int>{4, 4} << 0 << false;
        QTest::newRow("one number") << std::vector<int>{1} << std::vector<int>{3, 4} << 0 << false;
        QTest::newRow("empty second set")
            << std::vector<int>{1, 2} << std::vector<int>{} << 0 << false;
        QTest::newRow("distance 37")
            << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 37 << false;
        QTest::newRow("distance -1")
            << std::vector<int>{1, 2} << std::vector<int>{3, 4} << -1 << false;
    }
    void queryProblems() {
        QFETCH(std::vector<int>, first);
        QFETCH(std::vector<int>, second);
        QFETCH(int, distance);
        QFETCH(bool, valid);
        QCOMPARE(IsochronousQueryProblem(Query(first, second, distance, true)).isEmpty(), valid);
    }
};

// Generates main, which runs every private slot, each _data slot supplying its test's rows.
QTEST_MAIN(TestIsochronous)
#include "tst_isochronous.moc"
