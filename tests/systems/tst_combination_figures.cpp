// The combination figures: counts, tickets of a perfect system and its
// replication triangle with their exact whole-number tests, wins, cycles.
#include "systems/combination_figures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace radar;

namespace {

using Flags = QList<bool>;

// Maps a class number (1 for estratto up to CombinationClasses) to its slot in `classes`; sorte 2,
// the ambo, reads classes[1]. Numbers outside that range are not checked here.
const ClassFigures& Class(const CombinationFigures& figures, int sorte) {
    return figures.classes[static_cast<std::size_t>(sorte - 1)];
}

// The cells of the text row that starts with `label`.
QStringList RowCells(const QStringList& text, const QString& label) {
    // The first line that starts with `label` wins. The rest of that line is split on runs of
    // whitespace, dropping empty pieces. When no line matches, the list comes back empty, so a
    // comparison fails and shows the empty list.
    for (const QString& line : text) {
        if (line.startsWith(label)) {
            return line.mid(label.size())
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        }
    }
    return {};
}

}  // namespace

// Each slot builds figures through ComputeCombinationFigures with default PayoutOdds unless it
// sets the withholding, then checks single fields against hand-computed numbers.
class TestCombinationFigures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void binomial_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<qint64>("value");
        QTest::newRow("42 choose 5") << 42 << 5 << qint64(850668);
        // C(42, 21) lies far above 2^31, so this row holds only when Binomial works in 64 bits.
        QTest::newRow("beyond 32 bits") << 42 << 21 << qint64(538257874440);
        // Impossible choices, k above n or below 0, count as zero combinations rather than an
        // error.
        QTest::newRow("k above n") << 5 << 7 << qint64(0);
        QTest::newRow("negative k") << 5 << -1 << qint64(0);
        QTest::newRow("n choose 0") << 9 << 0 << qint64(1);
    }
    void binomial() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(qint64, value);
        QCOMPARE(Binomial(n, k), value);
    }

    void fortyTwoInSixes() {
        // Tickets are C(42, c) / C(6, c): 42/6 = 7, 861/15 = 57.4, 11480/20 = 574, 111930/15 =
        // 7462 and 850668/6 = 141778. Only the ambo's 57.4 is not whole.
        const CombinationFigures f = ComputeCombinationFigures(42, 6, 574, PayoutOdds{});
        const QList<qint64> ofN{42, 861, 11480, 111930, 850668};
        const QList<qint64> ofK{6, 15, 20, 15, 6};
        const QList<double> tickets{7, 57.4, 574, 7462, 141778};
        const Flags whole{true, false, true, true, true};
        for (int c = 1; c <= CombinationClasses; ++c) {
            QCOMPARE(Class(f, c).combinationsN, ofN.at(c - 1));
            QCOMPARE(Class(f, c).combinationsK, ofK.at(c - 1));
            QCOMPARE(Class(f, c).tickets, tickets.at(c - 1));
            QCOMPARE(Class(f, c).ticketsWhole, whole.at(c - 1));
            // One ticket of six plays like one draw: the cycle is the tickets.
            QCOMPARE(Class(f, c).cycle.value_or(-1), tickets.at(c - 1));
            // 574 draws hold each class C(6, c) / cycle times per draw.
            QCOMPARE(Class(f, c).expectedHits, 574 / tickets.at(c - 1) * double(ofK.at(c - 1)));
        }
        // λ(2, 1) = 57.4 × 6 / 42 = 8.2: ambo is neither yellow nor green.
        QCOMPARE(Class(f, 2).replication.at(1), 8.2);
        // A class with a λ that is not whole is not perfect, even though its λ is computed.
        QVERIFY(!Class(f, 2).replicationWhole.at(1));
        QVERIFY(!Class(f, 2).perfect);
        QCOMPARE(Class(f, 3).expectedHits, 20.0);
    }

    // Green: the tickets and every λ of the class are whole numbers above 0.
    void perfectSystems_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<Flags>("perfect");  // ambo .. cinquina
        QTest::newRow("seven in threes")
            << 7 << 3 << Flags{true, true, false, false};  // terno: the full development
        QTest::newRow("nine in threes") << 9 << 3 << Flags{true, true, false, false};
        QTest::newRow("ten in sixes: tickets whole, lambda not")
            << 10 << 6 << Flags{false, false, false, false};
        // cinquina: 728 tickets, λ 6, 26, 91, 273.
        QTest::newRow("sixteen in sixes") << 16 << 6 << Flags{true, false, false, true};
    }
    // λ(c, j) is tickets × C(k, j) / C(n, j). For ten in sixes, the ambo has 45/15 = 3 tickets but
    // λ(2, 1) = 3 × 6/10 = 1.8.
    void perfectSystems() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(Flags, perfect);
        const CombinationFigures f = ComputeCombinationFigures(n, k, 0, PayoutOdds{});
        // The estratto is never marked perfect, whatever n and k are, so the flags below start at
        // the ambo (index c - 2).
        QVERIFY(!Class(f, 1).perfect);
        for (int c = 2; c <= CombinationClasses; ++c) {
            QCOMPARE(Class(f, c).perfect, perfect.at(c - 2));
        }
    }

    void tripleInThrees() {
        // Seven in threes: the ambo has 21/3 = 7 tickets and λ(2, 1) = 7 × 3/7 = 3. The terno has
        // 35 tickets, λ(3, 2) = 35 × 3/21 = 5 and λ(3, 1) = 35 × 3/7 = 15.
        const CombinationFigures f = ComputeCombinationFigures(7, 3, 0, PayoutOdds{});
        QCOMPARE(Class(f, 2).tickets, 7.0);
        QCOMPARE(Class(f, 2).replication.at(1), 3.0);
        QCOMPARE(Class(f, 3).replication.at(2), 5.0);
        QCOMPARE(Class(f, 3).replication.at(1), 15.0);
        // No ticket of three holds a quaterna.
        QCOMPARE(Class(f, 4).tickets, 0.0);
        QVERIFY(!Class(f, 4).ticketsWhole);
        // With no tickets there is no cycle, so the optional stays empty instead of holding zero.
        QVERIFY(!Class(f, 4).cycle);
        QCOMPARE(Class(f, 4).expectedHits, 0.0);
        QCOMPARE(Class(f, 4).replication.at(3), 0.0);
    }

    void wins_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<double>("withholding");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("grossRed");
        QTest::addColumn<bool>("netRed");
        // Each row pins both the gross and net wins and whether each is shown red. The estratto on
        // ten is red at 0.5 in both.
        QTest::newRow("estratto on ten") << 10 << 1 << 0.0 << 0.5 << 0.5 << true << true;
        QTest::newRow("estratto net coloured by itself")
            << 5 << 1 << 10.0 << 1.0 << 0.9 << false << true;
        QTest::newRow("ambo net coloured by the gross")
            << 9 << 2 << 20.0 << 1.1389 << 0.9111 << false << false;
        QTest::newRow("cinquina on five") << 5 << 5 << 0.0 << 44370.0 << 44370.0 << false << false;
    }
    void wins() {
        QFETCH(int, n);
        QFETCH(int, sorte);
        QFETCH(double, withholding);
        QFETCH(double, gross);
        QFETCH(double, net);
        QFETCH(bool, grossRed);
        QFETCH(bool, netRed);
        PayoutOdds odds;
        odds.Ritenuta = withholding;
        // Every row uses tickets of five, so only n, the class and the withholding vary.
        const CombinationFigures figures = ComputeCombinationFigures(n, 5, 0, odds);
        const ClassFigures& c = Class(figures, sorte);
        QCOMPARE(c.grossWin, gross);
        QCOMPARE(c.netWin, net);
        QCOMPARE(c.grossRed, grossRed);
        QCOMPARE(c.netRed, netRed);
    }

    void textShowsTheWindowsDecimals() {
        const QStringList text =
            CombinationFiguresText(ComputeCombinationFigures(42, 6, 574, PayoutOdds{}));
        // The text uses the decimal comma. "Giocate" shows one decimal and "Valore Ciclo" shows
        // two, as the expected cells spell out.
        QCOMPARE(RowCells(text, QStringLiteral("Combinazioni N")),
                 QStringList({"42", "861", "11480", "111930", "850668"}));
        QCOMPARE(RowCells(text, QStringLiteral("Giocate")),
                 QStringList({"7,0", "57,4", "574,0", "7462,0", "141778,0"}));
        // λ(5, 1) = 141778 × 6 / 42.
        QCOMPARE(RowCells(text, QStringLiteral("Ripetizioni (c-4)")), QStringList({"20254,0"}));
        QCOMPARE(RowCells(text, QStringLiteral("Valore Ciclo")),
                 QStringList({"7,00", "57,40", "574,00", "7462,00", "141778,00"}));
        QCOMPARE(RowCells(text, QStringLiteral("Vincita Lorda Teorica")),
                 QStringList({"0,12", "0,05", "0,04", "0,04", "0,05"}));
    }

    void jsonLeavesAMissingCycleEmpty() {
        const QJsonObject json =
            QJsonDocument::fromJson(
                CombinationFiguresJson(ComputeCombinationFigures(9, 2, 0, PayoutOdds{})))
                .object();
        const QJsonArray classes = json.value(QStringLiteral("classes")).toArray();
        QCOMPARE(classes.size(), CombinationClasses);
        // Nine in twos: the ambo has C(9, 2) = 36 tickets and λ(2, 1) = 36 × 2/9 = 8, so it is
        // perfect. Replication keys are the class numbers written as strings.
        const QJsonObject ambo = classes.at(1).toObject();
        QCOMPARE(ambo.value(QStringLiteral("tickets")).toDouble(), 36.0);
        QCOMPARE(ambo.value(QStringLiteral("replication"))
                     .toObject()
                     .value(QStringLiteral("1"))
                     .toDouble(),
                 8.0);
        QVERIFY(ambo.value(QStringLiteral("perfect")).toBool());
        // With tickets of two there is no terno ticket, so its cycle is written as JSON null
        // rather than left out or written as zero.
        QVERIFY(classes.at(2).toObject().value(QStringLiteral("cycle")).isNull());
    }
};

// No widget is built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCombinationFigures)
#include "tst_combination_figures.moc"
