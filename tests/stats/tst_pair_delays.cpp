/*
 * Tests the pair statistics of a period and what is built on them: each pair's delay and
 * frequency, their ranking, and the sets whose pairs are all late past a size-dependent threshold.
 * ComputePairListing assembles one listing from these, which is written as text, an HTML page,
 * JSON and a sortable grid. The key strings that name a listing are parsed and produced too. Small
 * hand-built archives fix every expected number. LateSetArchive keeps one draw after the period,
 * so the newest draw and the period's end differ.
 */
#include "core/draw_archive.h"
#include "daily_draws.h"
#include "stats/pair_delays.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace radar;

namespace {

using test::DailyDraws;

// 1-2 last drawn in draw 2, 1-3 in draw 4, 11-16 in draw 3.
DrawArchive SmallArchive() {
    return DailyDraws({{1, 2, 3, 4, 5, 6},
                       {1, 2, 7, 8, 9, 10},
                       {11, 12, 13, 14, 15, 16},
                       {3, 1, 20, 21, 22, 23}});
}

// 3, 17, 25, 36, 37 and 38 together in the first draw, then forty draws of
// 30..35 and one more of 1..6: at draw 41 every pair of the six is 40 late.
DrawArchive LateSetArchive() {
    std::vector<std::array<int, 6>> draws{{3, 17, 25, 36, 37, 38}};
    for (int k = 0; k < 40; ++k) {
        draws.push_back({30, 31, 32, 33, 34, 35});
    }
    // The 42nd draw lies after the period 1..41 used below. The newest draw, index 42, thus
    // differs from the period's end, and the pairs of 1..6 it holds stay outside the period.
    draws.push_back({1, 2, 3, 4, 5, 6});
    return DailyDraws(draws);
}

// Sets every a < b cell to `value`; the other half keeps its default.
PairMatrix Uniform(int value) {
    PairMatrix matrix;
    for (int a = 1; a < 42; ++a) {
        for (int b = a + 1; b <= 42; ++b) {
            matrix.At(a, b) = value;
        }
    }
    return matrix;
}

}  // namespace

class TestPairDelays : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void delaysAndFrequencies() {
        const DrawArchive archive = DailyDraws({{1, 2, 3, 4, 5, 6},
                                                {1, 2, 7, 8, 9, 10},
                                                {11, 12, 13, 14, 15, 16},
                                                {3, 1, 20, 21, 22, 23}});
        // Delay is the period's end minus the last draw holding both numbers. A pair never drawn
        // together reads 0, not the period's length.
        const PairMatrix delays = CalcolaRitardoAmbi(archive, AnalysisPeriod{1, 4});
        QCOMPARE(delays.At(1, 3), 0);  // drawn in the last draw
        QCOMPARE(delays.At(1, 2), 2);  // last drawn in draw 2
        QCOMPARE(delays.At(11, 16), 1);
        QCOMPARE(delays.At(30, 31), 0);  // never drawn together
        QCOMPARE(delays.At(2, 1), 0);    // only a < b is used
        const PairMatrix frequencies = CalcolaFrequenzaAmbi(archive, AnalysisPeriod{1, 4});
        QCOMPARE(frequencies.At(1, 2), 2);
        QCOMPARE(frequencies.At(1, 3), 2);
        QCOMPARE(frequencies.At(30, 31), 0);
        // The period bounds the walk.
        QCOMPARE(CalcolaRitardoAmbi(archive, AnalysisPeriod{1, 3}).At(1, 3), 2);
        // With 1..3, 1-3 was last together in draw 1, so its delay is 3 - 1 = 2. With 2..3 only
        // draw 2 holds 1-2.
        QCOMPARE(CalcolaFrequenzaAmbi(archive, AnalysisPeriod{2, 3}).At(1, 2), 1);
    }

    // Equal scores come out in the order this quicksort leaves them.
    void rankingOrderOfEqualScores() {
        std::vector<SetEntry> table{{1, QStringLiteral("a")},
                                    {3, QStringLiteral("b")},
                                    {2, QStringLiteral("c")},
                                    {3, QStringLiteral("d")},
                                    {1, QStringLiteral("e")}};
        // Sorts by descending score: scores 3, 3, 2, 1, 1 come out as b, d, c, e, a. b stays
        // before d but e moves before a, so ties do not keep the input order.
        Sort2(table);
        QStringList labels;
        for (const SetEntry& e : table) {
            labels << e.label;
        }
        QCOMPARE(labels, QStringList({QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("c"),
                                      QStringLiteral("e"), QStringLiteral("a")}));
    }

    void pairWithZeroDelayRanksLast() {
        PairMatrix delays = Uniform(5);
        delays.At(1, 2) = 0;
        // One entry per pair, highest delay first, labelled a-b without padding.
        const std::vector<SetEntry> ranked = RankPairs(delays);
        QCOMPARE(int(ranked.size()), NumberPairCount);
        QCOMPARE(ranked.back().label, QStringLiteral("1-2"));
        QCOMPARE(ranked.back().score, 0);
    }

    void thresholdEdge() {
        PairMatrix delays;
        delays.At(3, 17) = 41;
        delays.At(3, 25) = 55;
        delays.At(17, 25) = 40;  // exactly the threshold
        delays.At(5, 6) = 39;
        delays.At(5, 7) = 80;
        delays.At(6, 7) = 80;
        // A set is listed when its least pair delay reaches the threshold, 40 for three numbers.
        // 5-6-7 misses by its 39, and every other triple holds a pair at delay 0.
        const SetListing listing = ListSets(delays, 3);
        QCOMPARE(listing.threshold, 40);
        QCOMPARE(int(listing.entries.size()), 1);
        // The score is the least pair delay of the set, here the 40 of 17-25.
        QCOMPARE(listing.entries.front().score, 40);
        QCOMPARE(listing.entries.front().label, QStringLiteral("3-17-25"));
        QVERIFY(!listing.truncated);
    }

    void thresholds_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("threshold");
        for (const auto& [size, threshold] : std::vector<std::pair<int, int>>{
                 {3, 40}, {6, 40}, {7, 30}, {8, 30}, {9, 27}, {10, 24}}) {
            QTest::addRow("%d", size) << size << threshold;
        }
    }
    void thresholds() {
        QFETCH(int, size);
        QTEST(SetThreshold(size), "threshold");
    }

    void capacityStopsTheTable() {
        // With every pair at 100 every set of four qualifies, many more than the table holds.
        SetListing sets = ListSets(Uniform(100), 4);
        QVERIFY(sets.truncated);
        QCOMPARE(int(sets.entries.size()), SetTableCapacity);
        // A set listing assembled by hand around the full table.
        PairListingResult listing;
        listing.listing = PairListing::Set;
        listing.setSize = 4;
        listing.entries = std::move(sets.entries);
        listing.truncated = true;
        const QStringList report = PairListingText(listing);
        // Heading, rule, TxtListLimit entry lines and two more, the last naming the capacity. The
        // text stops at TxtListLimit even though the table is full.
        QCOMPARE(report.size(), 1 + 1 + TxtListLimit + 1 + 1);
        QVERIFY(report.last().contains(QString::number(SetTableCapacity)));
        QVERIFY(PairListingPage(listing).contains(QString::number(SetTableCapacity)));
        // The JSON flag is set even with an empty archive.
        QVERIFY(QJsonDocument::fromJson(PairListingJson(DrawArchive(), listing))
                    .object()
                    .value(QStringLiteral("truncated"))
                    .toBool());
    }

    void reportsAndPage() {
        PairListingResult listing;
        listing.listing = PairListing::Frequency;
        // The listing carries its dates as texts, which the writers copy.
        listing.periodStartDate = QStringLiteral("01/01/2024");
        listing.periodEndDate = QStringLiteral("07/02/2024");
        listing.latestDate = QStringLiteral("10/02/2024");
        for (int k = 0; k < 30; ++k) {
            // Thirty entries scored 100 down to 71, labelled 1-2 to 30-31.
            listing.entries.push_back({100 - k, QStringLiteral("%1-%2").arg(k + 1).arg(k + 2)});
        }
        const QStringList text = PairListingText(listing);
        // All 30 entries reach the text as "score | label", after the heading and a rule of 59
        // dashes.
        QCOMPARE(text.size(), 32);
        QCOMPARE(text.first(),
                 QStringLiteral("Tabella frequenza ambo - periodo dal 01/01/2024 al 07/02/2024"));
        QCOMPARE(text.at(1), QString(59, QLatin1Char('-')));
        QCOMPARE(text.at(2), QStringLiteral("100 | 1-2"));
        QCOMPARE(text.last(), QStringLiteral("71 | 30-31"));
        const QString page = PairListingPage(listing);
        // The page uses upper-case tags and CRLF line ends.
        QVERIFY(page.startsWith(QStringLiteral("<HTML><HEAD>\r\n")));
        QVERIFY(page.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
        // Cells of class rr: the heading's "frequenza" and the entry rows; the count is tied to
        // HtmlListLimit.
        QCOMPARE(page.count(QStringLiteral("<td class=\"rr\">")), 1 + HtmlListLimit + 1);
        // The update line uses the period's end date, and the "aggiornata il" line the latest
        // date.
        QVERIFY(page.contains(
            QStringLiteral("Aggiornato all'estrazione del 07/02/2024</b><br></td></tr>\r\n")));
        QVERIFY(page.contains(QStringLiteral("<i>aggiornata il</i> 10/02/2024</td></tr>")));
        QVERIFY(page.contains(
            QStringLiteral("<td colspan=\"2\" class=\"rt\">Tabella frequenza ambo</td>")));
        QVERIFY(
            page.contains(QStringLiteral("<tr align=\"center\"><td class=\"rr\">frequenza</td><td "
                                         "class=\"rc\">ambo</td></tr>")));
        // Entry 25-26 (score 76) is on the page while 26-27 is not, so the page is cut shorter
        // than the text.
        QVERIFY(page.contains(QStringLiteral(
            "<tr align=\"center\"><td class=\"rr\">76</td><td class=\"rc\">25-26</td></tr>")));
        QVERIFY(!page.contains(QStringLiteral("26-27")));
        // Grid labels pad each number to two digits.
        QCOMPARE(PairGridLabel(1, 2), QStringLiteral("01-02"));
        QCOMPARE(GridLabel(QStringLiteral("3-17-25")), QStringLiteral("03-17-25"));
    }

    // Every listing's text starts with its own heading and the period, then
    // the rule, then its lines.
    void listingTexts_data() {
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("setSize");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("line");
        const int pairs = NumberPairCount;
        // Draws 1..4 of SmallArchive: 1-2 has delay 2 and 1-3 frequency 2.
        QTest::newRow("ambo") << int(PairListing::Delay) << 0 << "Tabella ritardo ambo" << 2 + pairs
                              << "2 | 1-2";
        QTest::newRow("freq") << int(PairListing::Frequency) << 0 << "Tabella frequenza ambo"
                              << 2 + pairs << "2 | 1-3";
        // Four draws leave no pair 40 draws late (24 for a decina): the
        // report says that no set was found, in the text and on the page.
        QTest::newRow("terzina") << int(PairListing::Set) << 3 << "Tabella ritardo ambo in terzina"
                                 << 3
                                 << "Nessun insieme di 3 numeri trovato: nessuno ha tutti gli ambi "
                                    "in ritardo di almeno 40 estrazioni.";
        QTest::newRow("decina") << int(PairListing::Set) << 10 << "Tabella ritardo ambo in decina"
                                << 3
                                << "Nessun insieme di 10 numeri trovato: nessuno ha tutti gli ambi "
                                   "in ritardo di almeno 24 estrazioni.";
        // All pairs: three more heading lines and one padded line per pair with its delay and
        // frequency; 1-2 has both at 2.
        QTest::newRow("all") << int(PairListing::AllPairs) << 0 << "Tabella ritardi/frequenze ambo"
                             << 2 + 3 + pairs << "1-2  | 2  -  2";
        // Late pairs: 11-16, last together in draw 3, is one draw late.
        QTest::newRow("late") << int(PairListing::LatePairs) << 0 << "Tabella ambi ritardatari"
                              << 2 + pairs << "11-16 | 1";
    }
    void listingTexts() {
        QFETCH(int, listing);
        QFETCH(int, setSize);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        const PairListingResult result =
            ComputePairListing(SmallArchive(), AnalysisPeriod{1, 4}, PairListing(listing), setSize);
        const QStringList text = PairListingText(result);
        // The heading dates are those of the period's first and last draws.
        QCOMPARE(text.at(0), caption + QStringLiteral(" - periodo dal 01/01/2024 al 04/01/2024"));
        QCOMPARE(text.at(1), QString(59, QLatin1Char('-')));
        QTEST(int(text.size()), "lines");
        if (!line.isEmpty()) {
            QVERIFY2(text.contains(line), qPrintable(line));
        }
        // A set listing that finds nothing shows the same message in an rf cell of the page.
        if (listing == int(PairListing::Set)) {
            QVERIFY(PairListingPage(result).contains(
                QStringLiteral("<td colspan=\"2\" class=\"rf\">") + line + QStringLiteral("</td>")));
        }
    }

    // The page of each listing: its caption, its columns, its rows and both dates.
    void listingPages_data() {
        QTest::addColumn<int>("listing");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("row");
        // Period 1..3 of SmallArchive. The ranked page is cut by HtmlListLimit, while both pair
        // tables put every pair on the page.
        QTest::newRow("ambo") << int(PairListing::Delay) << "Tabella ritardo ambo" << 2
                              << HtmlListLimit + 1 << QString();
        // 1-2 is in draws 1 and 2: delay 3 - 2 = 1, frequency 2.
        QTest::newRow("all") << int(PairListing::AllPairs) << "Tabella ritardi/frequenze ambo" << 3
                             << NumberPairCount
                             << "<td class=\"rc\">1-2</td><td class=\"rr\">1</td>"
                                "<td class=\"rr\">2</td>";
        QTest::newRow("late") << int(PairListing::LatePairs) << "Tabella ambi ritardatari" << 2
                              << NumberPairCount
                              << "<td class=\"rc\">1-2</td><td class=\"rr\">1</td></tr>";
    }
    void listingPages() {
        QFETCH(int, listing);
        QFETCH(QString, caption);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, row);
        const PairListingResult result =
            ComputePairListing(SmallArchive(), AnalysisPeriod{1, 3}, PairListing(listing));
        const QString page = PairListingPage(result);
        QVERIFY(page.contains(QStringLiteral("<td colspan=\"%1\" class=\"rt\">").arg(columns) +
                              caption + QStringLiteral("</td>")));
        // Exactly three rf cells span the table's columns.
        QCOMPARE(page.count(QStringLiteral("<td colspan=\"%1\" class=\"rf\">").arg(columns)), 3);
        // One heading row and one row per entry.
        QCOMPARE(page.count(QStringLiteral("<tr align=\"center\"><td class=")), 1 + rows);
        // The update line names draw 3, the period's end. The "aggiornata il" line names draw 4,
        // the archive's newest, though it lies outside the period.
        QVERIFY(page.contains(QStringLiteral("Aggiornato all'estrazione del 03/01/2024")));
        QVERIFY(page.contains(QStringLiteral("<i>aggiornata il</i> 04/01/2024</td></tr>")));
        if (!row.isEmpty()) {
            QVERIFY2(page.contains(row), qPrintable(row));
        }
    }

    // The JSON of each listing carries the period, the newest draw and the
    // listing's own figures.
    void listingJson_data() {
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("setSize");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("count");
        // Keys that every ranked listing adds to listing, period and latestDraw.
        const QStringList ranked{QStringLiteral("scoreMeaning"), QStringLiteral("entries"),
                                 QStringLiteral("truncated")};
        QTest::newRow("ambo") << int(PairListing::Delay) << 0 << "ambo" << ranked
                              << NumberPairCount;
        QTest::newRow("freq") << int(PairListing::Frequency) << 0 << "freq" << ranked
                              << NumberPairCount;
        // Size 3 adds its own figures; 20 is the C(6, 3) triples of the six late numbers.
        QTest::newRow("terzina") << int(PairListing::Set) << 3 << "3"
                                 << ranked + QStringList{QStringLiteral("setSize"),
                                                         QStringLiteral("threshold"),
                                                         QStringLiteral("tableCapacity")}
                                 << 20;
        QTest::newRow("all") << int(PairListing::AllPairs) << 0 << "all"
                             << QStringList{QStringLiteral("pairs")} << NumberPairCount;
        QTest::newRow("late") << int(PairListing::LatePairs) << 0 << "late"
                              << QStringList{QStringLiteral("pairs")} << NumberPairCount;
    }
    void listingJson() {
        QFETCH(int, listing);
        QFETCH(int, setSize);
        QFETCH(QStringList, keys);
        QFETCH(int, count);
        const DrawArchive archive = LateSetArchive();
        const PairListingResult result =
            ComputePairListing(archive, AnalysisPeriod{1, 41}, PairListing(listing), setSize);
        const QJsonObject json = QJsonDocument::fromJson(PairListingJson(archive, result)).object();
        // listing, period and latestDraw, plus the listing's own keys.
        QCOMPARE(json.keys().size(), 3 + keys.size());
        QTEST(json.value(QStringLiteral("listing")).toString(), "key");
        const QJsonObject period = json.value(QStringLiteral("period")).toObject();
        QCOMPARE(period.value(QStringLiteral("startIndex")).toInt(), 1);
        QCOMPARE(period.value(QStringLiteral("endIndex")).toInt(), 41);
        QCOMPARE(period.value(QStringLiteral("start")).toString(), QStringLiteral("01/01/2024"));
        QCOMPARE(period.value(QStringLiteral("end")).toString(), QStringLiteral("10/02/2024"));
        const QJsonObject latest = json.value(QStringLiteral("latestDraw")).toObject();
        // The latest draw is index 42, past the period's end.
        QCOMPARE(latest.value(QStringLiteral("index")).toInt(), 42);
        QCOMPARE(latest.value(QStringLiteral("date")).toString(), QStringLiteral("11/02/2024"));
        for (const QString& key : keys) {
            QVERIFY2(json.contains(key), qPrintable(key));
        }
        // Ranked listings carry entries; the pair tables carry a pairs array instead.
        if (result.Ranked()) {
            const QJsonArray entries = json.value(QStringLiteral("entries")).toArray();
            QCOMPARE(entries.size(), count);
            QCOMPARE(int(result.entries.size()), count);
            for (qsizetype k = 0; k < entries.size(); ++k) {
                const QJsonObject entry = entries.at(k).toObject();
                const SetEntry& expected = result.entries[std::size_t(k)];
                QCOMPARE(entry.value(QStringLiteral("score")).toInt(), expected.score);
                QCOMPARE(entry.value(QStringLiteral("label")).toString(), expected.label);
                QStringList numbers;
                for (const QJsonValue n : entry.value(QStringLiteral("numbers")).toArray()) {
                    numbers << QString::number(n.toInt());
                }
                // An entry's numbers array spells its label.
                QCOMPARE(numbers.join(QLatin1Char('-')), expected.label);
            }
            QCOMPARE(json.value(QStringLiteral("scoreMeaning")).toString(),
                     listing == int(PairListing::Frequency) ? QStringLiteral("frequency")
                     : listing == int(PairListing::Set)     ? QStringLiteral("leastPairDelay")
                                                            : QStringLiteral("delay"));
        } else {
            const QJsonArray pairs = json.value(QStringLiteral("pairs")).toArray();
            QCOMPARE(pairs.size(), count);
            // 3-17, after the 41 pairs of 1 and the 40 of 2: both in draw 1 only.
            const QJsonObject pair = pairs.at(41 + 40 + (17 - 4)).toObject();
            QCOMPARE(pair.value(QStringLiteral("pair")).toString(), QStringLiteral("3-17"));
            QCOMPARE(pair.value(QStringLiteral("numbers")).toArray(), QJsonArray({3, 17}));
            // Draw 1 is 40 draws before the period's end, 41.
            QCOMPARE(pair.value(QStringLiteral("delay")).toInt(), 40);
            const bool withFrequency = listing == int(PairListing::AllPairs);
            QCOMPARE(pair.contains(QStringLiteral("frequency")), withFrequency);
            if (withFrequency) {
                QCOMPARE(pair.value(QStringLiteral("frequency")).toInt(), 1);
            }
        }
        if (listing == int(PairListing::Set)) {
            QCOMPARE(json.value(QStringLiteral("setSize")).toInt(), 3);
            QCOMPARE(json.value(QStringLiteral("threshold")).toInt(), 40);
            QCOMPARE(json.value(QStringLiteral("tableCapacity")).toInt(), SetTableCapacity);
            // 20 triples fit well within the table, so nothing is cut.
            QCOMPARE(json.value(QStringLiteral("truncated")).toBool(), false);
        }
    }

    // The sets of a listing are those of the period's delays: one draw less and
    // nothing reaches the threshold.
    void setListingFollowsThePeriod() {
        const DrawArchive archive = LateSetArchive();
        const PairListingResult late =
            ComputePairListing(archive, AnalysisPeriod{1, 41}, PairListing::Set, 3);
        QCOMPARE(late.threshold, 40);
        QCOMPARE(int(late.entries.size()), 20);  // the triples of 3, 17, 25, 36, 37, 38
        for (const SetEntry& entry : late.entries) {
            QCOMPARE(entry.score, 40);
        }
        // ComputePairListing lists exactly what ListSets gives on the period's pair delays.
        QCOMPARE(late.entries, ListSets(CalcolaRitardoAmbi(archive, {1, 41}), 3).entries);
        // Ending at 40, the six numbers' pairs are 39 late, one short of 40.
        QVERIFY(ComputePairListing(archive, AnalysisPeriod{1, 40}, PairListing::Set, 3)
                    .entries.empty());
        // A size without a threshold lists nothing.
        QVERIFY(ComputePairListing(archive, AnalysisPeriod{1, 41}, PairListing::Set, 11)
                    .entries.empty());
    }

    // The grid of each listing: its headings, its rows and numbers that sort
    // as numbers.
    void listingGrids_data() {
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("setSize");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("ambo") << int(PairListing::Delay) << 0
                              << QStringList{QStringLiteral("Ambi"), QStringLiteral("Ritardo")}
                              << NumberPairCount << QStringList();
        QTest::newRow("freq") << int(PairListing::Frequency) << 0
                              << QStringList{QStringLiteral("Ambi"), QStringLiteral("Frequenza")}
                              << NumberPairCount << QStringList();
        QTest::newRow("terzina") << int(PairListing::Set) << 3
                                 << QStringList{QStringLiteral("Terzina"),
                                                QStringLiteral("Ritardo")}
                                 << 20 << QStringList();
        // No ten numbers have all their pairs 24 late here, so the decina grid is empty but keeps
        // its headings.
        QTest::newRow("decina") << int(PairListing::Set) << 10
                                << QStringList{QStringLiteral("Decina"), QStringLiteral("Ritardo")}
                                << 0 << QStringList();
        // 1-2 are together only in draw 42, outside the period: delay and frequency 0.
        QTest::newRow("all") << int(PairListing::AllPairs) << 0
                             << QStringList{QStringLiteral("Ambi"), QStringLiteral("Ritardo"),
                                            QStringLiteral("Frequenza")}
                             << NumberPairCount
                             << QStringList{QStringLiteral("01-02"), QStringLiteral("0"),
                                            QStringLiteral("0")};
        QTest::newRow("late") << int(PairListing::LatePairs) << 0
                              << QStringList{QStringLiteral("Ambi"), QStringLiteral("Ritardo")}
                              << NumberPairCount
                              << QStringList{QStringLiteral("01-02"), QStringLiteral("0")};
    }
    void listingGrids() {
        QFETCH(int, listing);
        QFETCH(int, setSize);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, firstRow);
        const PairListingResult result = ComputePairListing(LateSetArchive(), AnalysisPeriod{1, 41},
                                                            PairListing(listing), setSize);
        const GridRows grid = PairListingGrid(result);
        QCOMPARE(grid.headings, headings);
        QCOMPARE(PairListingGridHeadings(PairListing(listing), setSize), headings);
        QTEST(int(grid.rows.size()), "rows");
        for (std::size_t r = 0; r < grid.rows.size(); ++r) {
            const GridRow& row = grid.rows[r];
            QCOMPARE(int(row.size()), headings.size());
            // The label column sorts as text.
            QCOMPARE(row[0].sortKey.toString(), row[0].text);
            for (std::size_t c = 1; c < row.size(); ++c) {
                // Every number column sorts as a 64-bit integer whose text is the cell's.
                QCOMPARE(row[c].sortKey.typeId(), QMetaType::LongLong);
                QCOMPARE(QString::number(row[c].sortKey.toLongLong()), row[c].text);
            }
            if (result.Ranked()) {
                // Ranked rows follow the entries' order, with padded labels.
                QCOMPARE(row[0].text, GridLabel(result.entries[r].label));
                QCOMPARE(row[1].sortKey.toInt(), result.entries[r].score);
            }
        }
        if (!firstRow.isEmpty()) {
            QStringList cells;
            for (const GridCell& cell : grid.rows.front()) {
                cells << cell.text;
            }
            QCOMPARE(cells, firstRow);
        }
    }

    void listingKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("setSize");
        QTest::newRow("ambo") << "ambo" << true << int(PairListing::Delay) << 0;
        QTest::newRow("freq") << "freq" << true << int(PairListing::Frequency) << 0;
        QTest::newRow("all") << "all" << true << int(PairListing::AllPairs) << 0;
        QTest::newRow("late") << "late" << true << int(PairListing::LatePairs) << 0;
        // Each set size is keyed by its plain decimal number.
        for (int size = FirstSetSize; size <= LastSetSize; ++size) {
            QTest::addRow("%d", size)
                << QString::number(size) << true << int(PairListing::Set) << size;
        }
        // Rejected: 2 and 11, outside the set sizes, padded, signed or decimal forms, upper case,
        // the empty key and unknown words.
        for (const char* bad : {"2", "11", "03", " 3", "+3", "3.0", "AMBO", "", "set"}) {
            QTest::addRow("bad '%s'", bad) << QString::fromLatin1(bad) << false << 0 << 0;
        }
    }
    void listingKeys() {
        QFETCH(QString, key);
        QFETCH(bool, valid);
        QFETCH(int, listing);
        QFETCH(int, setSize);
        const std::optional<PairListingChoice> choice = PairListingFromKey(key);
        QCOMPARE(choice.has_value(), valid);
        if (valid) {
            QCOMPARE(int(choice->listing), listing);
            QCOMPARE(choice->setSize, setSize);
            // Valid keys round-trip through PairListingKey.
            QCOMPARE(PairListingKey(choice->listing, choice->setSize), key);
        }
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestPairDelays)
#include "tst_pair_delays.moc"
