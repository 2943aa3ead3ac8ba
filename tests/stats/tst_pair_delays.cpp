#include "core/draw_archive.h"
#include "stats/pair_delays.h"

#include <QTest>

using namespace radar;

namespace {

// Draws of the given numbers on consecutive days from 1 January 2024.
DrawArchive Archive(const std::vector<std::array<int, 6>>& draws) {
    std::vector<DrawRecord> records;
    DayNumber day = DayNumberFromDate(1, 1, 2024);
    for (const auto& numbers : draws) {
        records.push_back(DrawRecord::ForDraw(day++, 1, 1, numbers));
    }
    DrawArchive archive;
    archive.SetDraws(records);
    return archive;
}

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
        const DrawArchive archive = Archive({{1, 2, 3, 4, 5, 6},
                                             {1, 2, 7, 8, 9, 10},
                                             {11, 12, 13, 14, 15, 16},
                                             {3, 1, 20, 21, 22, 23}});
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
        QCOMPARE(CalcolaFrequenzaAmbi(archive, AnalysisPeriod{2, 3}).At(1, 2), 1);
    }

    // Equal scores come out in the order this quicksort leaves them.
    void rankingOrderOfEqualScores() {
        std::vector<SetEntry> table{{1, QStringLiteral("a")},
                                    {3, QStringLiteral("b")},
                                    {2, QStringLiteral("c")},
                                    {3, QStringLiteral("d")},
                                    {1, QStringLiteral("e")}};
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
        const std::vector<SetEntry> ranked = RankPairs(delays);
        QCOMPARE(int(ranked.size()), PairCountAll);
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
        const SetListing listing = ListSets(delays, 3);
        QCOMPARE(listing.threshold, 40);
        QCOMPARE(int(listing.entries.size()), 1);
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
        const SetListing listing = ListSets(Uniform(100), 4);
        QVERIFY(listing.truncated);
        QCOMPARE(int(listing.entries.size()), SetTableCapacity);
        const QStringList report =
            RankedListingReport(listing.entries, TxtListLimit, listing.truncated);
        QCOMPARE(report.size(), 1 + TxtListLimit + 1 + 1);
        QVERIFY(report.last().contains(QString::number(SetTableCapacity)));
        const QString page =
            RankedListingPage(PairListing::Set, 4, listing.entries, QStringLiteral("01/02/2024"),
                              QStringLiteral("01/02/2024"), true);
        QVERIFY(page.contains(QString::number(SetTableCapacity)));
    }

    void reportsAndPage() {
        std::vector<SetEntry> entries;
        for (int k = 0; k < 30; ++k) {
            entries.push_back({100 - k, QStringLiteral("%1-%2").arg(k + 1).arg(k + 2)});
        }
        const QStringList text = RankedListingReport(entries, TxtListLimit);
        QCOMPARE(text.size(), 31);
        QCOMPARE(text.first(), QString(59, QLatin1Char('-')));
        QCOMPARE(text.at(1), QStringLiteral("100 | 1-2"));
        const QString page =
            RankedListingPage(PairListing::Frequency, 0, entries, QStringLiteral("07/02/2024"),
                              QStringLiteral("10/02/2024"));
        QVERIFY(page.startsWith(QStringLiteral("<HTML><HEAD>\r\n")));
        QVERIFY(page.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
        QCOMPARE(page.count(QStringLiteral("<td class=\"rr\">")), 1 + HtmlListLimit + 1);
        QVERIFY(page.contains(
            QStringLiteral("Aggiornato all'estrazione del 07/02/2024</b><br></td></tr>\r\n")));
        QVERIFY(page.contains(QStringLiteral("<i>aggiornata il</i> 10/02/2024</td></tr>")));
        QVERIFY(page.contains(
            QStringLiteral("<td colspan=\"2\" class=\"rt\">Tabella frequenza ambo</td>")));
        QCOMPARE(PairGridLabel(1, 2), QStringLiteral("01-02"));
    }
};

QTEST_APPLESS_MAIN(TestPairDelays)
#include "tst_pair_delays.moc"
