/*
 * Checks Money, a fixed-point amount held as a signed count of ten-thousandths ("12" parses to
 * 120000 units), for parsing, rounding of products and quotients, conversion from double, and text
 * output, plus the wide integer helper ProductQuotientCeiling. Each data-driven slot pairs inputs
 * with an expected value and compares them through PlainText, which in every case here shows four
 * decimals, so two amounts match exactly when their unit counts match. The rounding cases sit on
 * or just beside half-way points, where ties-to-even and half-up give different answers.
 */
#include "forecast/money.h"

#include <QTest>

using namespace radar;

namespace {

// Only for literals known to parse, since the optional is dereferenced without a check.
Money M(const char* text) {
    return *Money::Parse(QString::fromLatin1(text));
}

}  // namespace

// Registers Money with Qt's meta-type system so addColumn<Money> and QFETCH can carry it.
Q_DECLARE_METATYPE(radar::Money)

class TestMoney : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void parse_data();
    void parse();
    void roundingTiesToEven_data();
    void roundingTiesToEven();
    void fromDouble_data();
    void fromDouble();
    void groupedText_data();
    void groupedText();
    void plainAndShortText();
    void productQuotientCeiling();
};

// Either a point or a comma is accepted as the decimal separator, but only one of them, with at
// most four decimals and at least one digit after it; blanks around the number are ignored.
// "-0.0001" is the smallest negative step, -1 unit.
void TestMoney::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");
    QTest::newRow("whole") << "12" << true << qint64(120000);
    QTest::newRow("point") << "12.5" << true << qint64(125000);
    QTest::newRow("comma") << "12,5" << true << qint64(125000);
    QTest::newRow("negative tiny") << "-0.0001" << true << qint64(-1);
    QTest::newRow("blanks around") << " 7 " << true << qint64(70000);
    QTest::newRow("five decimals") << "1.00001" << false << qint64(0);
    QTest::newRow("letters") << "1a" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("separator alone") << "5." << false << qint64(0);
    QTest::newRow("two separators") << "1.2.3" << false << qint64(0);
    QTest::newRow("grouped") << "1.234,5" << false << qint64(0);
    // Forty nines lie far beyond any 128-bit unit count, so parsing must refuse rather than wrap.
    QTest::newRow("too many digits") << QString(40, QLatin1Char('9')) << false << qint64(0);
}

void TestMoney::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);
    const std::optional<Money> money = Money::Parse(text);
    QCOMPARE(money.has_value(), valid);
    // Units are compared only for valid input, since an empty optional has none.
    if (valid) {
        QCOMPARE(qint64(money->Units()), units);
    }
}

// Each case lands exactly half-way between two ten-thousandths, where half-up
// and half-to-even part ways, or just off it.
void TestMoney::roundingTiesToEven_data() {
    QTest::addColumn<Money>("result");
    QTest::addColumn<Money>("expected");
    // 0.0001 × 0.5 = 0.00005: a tie, down to the even 0.0000.
    QTest::newRow("product tie down") << M("0.0001").Times(M("0.5")) << M("0");
    // 0.0003 × 0.5 = 0.00015: a tie, up to the even 0.0002.
    QTest::newRow("product tie up") << M("0.0003").Times(M("0.5")) << M("0.0002");
    // -0.00005 is a tie as well and goes to the even 0, so the sign does not change the tie rule.
    QTest::newRow("negative tie down") << M("-0.0001").Times(M("0.5")) << M("0");
    QTest::newRow("negative tie up") << M("0.0003").Times(M("-0.5")) << M("-0.0002");
    // 0.0001 × 0.5001 = 0.00005001, just above the tie, so it rounds up to 0.0001.
    QTest::newRow("just above a tie") << M("0.0001").Times(M("0.5001")) << M("0.0001");
    // 0.0025 / 2 = 0.00125 → 0.0012; 0.0035 / 2 = 0.00175 → 0.0018.
    QTest::newRow("whole divisor tie") << M("0.0025").DividedBy(qint64(2)) << M("0.0012");
    QTest::newRow("whole divisor up") << M("0.0035").DividedBy(qint64(2)) << M("0.0018");
    // -0.00175 rounds to -0.0018, mirroring the positive case.
    QTest::newRow("negative divisor") << M("0.0035").DividedBy(qint64(-2)) << M("-0.0018");
    // 1 / 3 and 2 / 3 are no ties: the nearest value wins.
    QTest::newRow("third") << M("1").DividedBy(M("3")) << M("0.3333");
    QTest::newRow("two thirds") << M("2").DividedBy(M("3")) << M("0.6667");
    // 0.0001 / 0.8 = 0.000125 → 0.0001 (nearer); 0.0005 / 10 is a tie.
    QTest::newRow("money divisor") << M("0.0001").DividedBy(M("0.8")) << M("0.0001");
    // 0.0001 / 0.2 = 0.0005 exactly, then / 10 = 0.00005, a tie that goes to the even 0.
    QTest::newRow("money divisor tie")
        << M("0.0001").DividedBy(M("0.2")).DividedBy(qint64(10)) << M("0.0000");
    // A product far beyond 128 bits before its division comes back exact.
    QTest::newRow("wide product") << M("100000000000000000000000").Times(M("1000000"))
                                  << M("100000000000000000000000000000");
    QTest::newRow("wide quotient") << M("100000000000000000000000").DividedBy(M("0.0001"))
                                   << M("1000000000000000000000000000");
    // Multiplying by a whole number scales the units exactly, with no rounding step: 12 × 7 = 84.
    QTest::newRow("exact scale") << M("12").operator*(7) << M("84");
}

void TestMoney::roundingTiesToEven() {
    QFETCH(Money, result);
    QFETCH(Money, expected);
    // PlainText comparison also checks sign and four-decimal scale, not just numeric closeness.
    QCOMPARE(result.PlainText(), expected.PlainText());
}

void TestMoney::fromDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::newRow("whole") << 5.0 << "5.0000";
    QTest::newRow("one decimal") << 7.5 << "7.5000";
    // 0.00005 as a double is 0.0000500000000000000023960868...: above the
    // tie, so it rounds up although the digits shown look like a tie.
    QTest::newRow("double above tie") << 0.00005 << "0.0001";
    // 1.00005 as a double lies just above the tie, 2.00005 just below it.
    QTest::newRow("double above tie 1") << 1.00005 << "1.0001";
    QTest::newRow("double below tie") << 2.00005 << "2.0000";
    // 0.5^15 × 3 = 0.000091552734375 exactly → 0.0001.
    QTest::newRow("exact binary") << 3.0 / 32768.0 << "0.0001";
    // 2^-14 = 0.00006103515625 exactly; 2^-15 = 0.000030517578125 → 0.
    QTest::newRow("tiny") << 1.0 / 32768.0 << "0.0000";
    QTest::newRow("negative") << -41.25 << "-41.2500";
    // NaN has no nearest amount and comes out as zero.
    QTest::newRow("not a number") << std::nan("") << "0.0000";
}

void TestMoney::fromDouble() {
    QFETCH(double, value);
    QFETCH(QString, plain);
    QCOMPARE(Money::FromDouble(value).PlainText(), plain);
}

void TestMoney::groupedText_data() {
    QTest::addColumn<Money>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << M("1234.5") << 2 << "1.234,50";
    QTest::newRow("millions") << M("1234567.891") << 2 << "1.234.567,89";
    // 999.999 rounds to 1000.00, so the carry creates a new thousands group.
    QTest::newRow("hundreds") << M("999.999") << 2 << "1.000,00";
    QTest::newRow("tie to even down") << M("0.125") << 2 << "0,12";
    QTest::newRow("tie to even up") << M("0.135") << 2 << "0,14";
    QTest::newRow("negative") << M("-2500") << 2 << "-2.500,00";
    // -0.004 rounds to zero and is shown without a minus sign.
    QTest::newRow("negative rounds to zero") << M("-0.004") << 2 << "0,00";
    QTest::newRow("no decimals") << M("2000") << 0 << "2.000";
    // 2.5 with no decimals is a tie and goes to the even 2.
    QTest::newRow("no decimals tie") << M("2.5") << 0 << "2";
    QTest::newRow("four decimals") << M("12345.0001") << 4 << "12.345,0001";
}

void TestMoney::groupedText() {
    QFETCH(Money, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The first character is the decimal mark and the second the group mark, as "1.234,50" shows.
    QCOMPARE(value.GroupedText(decimals, QLatin1Char(','), QLatin1Char('.')), text);
}

void TestMoney::plainAndShortText() {
    QCOMPARE(M("1234.5").PlainText(), QStringLiteral("1234.5000"));
    QCOMPARE(M("-0.5").PlainText(), QStringLiteral("-0.5000"));
    // ShortText drops trailing zeros, and drops the decimal mark too when nothing is left after
    // it.
    QCOMPARE(M("50").ShortText(QLatin1Char(',')), QStringLiteral("50"));
    QCOMPARE(M("12.5").ShortText(QLatin1Char(',')), QStringLiteral("12,5"));
    QCOMPARE(M("-0.0100").ShortText(QLatin1Char('.')), QStringLiteral("-0.01"));
}

void TestMoney::productQuotientCeiling() {
    // 10^20 × 10^20 / 700 needs 256 bits on the way; the ceiling of
    // 14285714285714285714285714285714285714.28...
    const UInt128 e20 = UInt128(100000000000ULL) * 1000000000ULL;
    const std::optional<Int128> value = ProductQuotientCeiling(e20, e20, 700);
    QVERIFY(value.has_value());
    // The ceiling 14285714285714285714285714285714285715 read as units of 0.0001 shows as the
    // value below.
    QCOMPARE(Money::FromUnits(*value).PlainText(),
             QStringLiteral("1428571428571428571428571428571428.5715"));
    QVERIFY(!ProductQuotientCeiling(e20, e20, 1).has_value());  // 10^40 is beyond 127 bits
    // 6 × 4 / 8 = 3 exactly and stays 3; 7 × 4 / 8 = 3.5 goes up to 4.
    QCOMPARE(*ProductQuotientCeiling(6, 4, 8), Int128(3));
    QCOMPARE(*ProductQuotientCeiling(7, 4, 8), Int128(4));
}

// No widgets are involved, so no GUI application is created.
QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
