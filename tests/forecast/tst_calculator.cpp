/*
 * Drives the Calculator model through key sequences written as text and checks the display, the
 * notice returned by the last press, and the memory register. Keys() turns a blank-separated
 * string of captions into CalculatorKey values through a table built once from
 * CalculatorKeyCaption, and PressAll() feeds them to Press() in order, keeping only the last
 * notice. The data rows cover combinatorics, factorials, operator chaining, error recovery and
 * clearing. A final test presses 50000 random keys on one calculator and requires every display to
 * be a number, the title, the error text or "0.".
 */
#include "forecast/calculator.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace radar;

namespace {

// Keys written by their captions, separated by blanks ("n !" is written "n!").
QList<CalculatorKey> Keys(const QString& sequence) {
    // Built on the first call only: each key's caption, with its spaces removed, maps to that key,
    // so a caption such as "n !" is looked up as "n!". If two captions collapsed to the same text,
    // the later key index would win, since insert replaces the earlier entry.
    static const QHash<QString, CalculatorKey> byCaption = [] {
        QHash<QString, CalculatorKey> table;
        for (int k = 0; k < CalculatorKeyCount; ++k) {
            const auto key = static_cast<CalculatorKey>(k);
            table.insert(CalculatorKeyCaption(key).remove(QLatin1Char(' ')), key);
        }
        return table;
    }();
    QList<CalculatorKey> keys;
    // SkipEmptyParts lets repeated blanks through. An empty sequence yields no keys, which the
    // memoryMark "fresh" row relies on.
    for (const QString& caption : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // An unknown caption aborts the whole run instead of returning a partial list, so a typo
        // in a data row cannot pass unnoticed.
        if (!byCaption.contains(caption)) {
            qFatal("no key %s", qPrintable(caption));
        }
        keys.append(byCaption.value(caption));
    }
    return keys;
}

// Presses the keys; the notice of the last one.
CalculatorNotice PressAll(Calculator& calculator, const QString& sequence) {
    // Starts at None so that an empty sequence returns None without pressing anything.
    CalculatorNotice notice = CalculatorNotice::None;
    for (CalculatorKey key : Keys(sequence)) {
        notice = calculator.Press(key);
    }
    return notice;
}

}  // namespace

// Registers the notice enum with the meta-type system, so QTest::addColumn and QFETCH can carry it
// in data rows.
Q_DECLARE_METATYPE(radar::CalculatorNotice)

class TestCalculator : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initialDisplayIsTheTitle() {
        QCOMPARE(Calculator().Display(), QStringLiteral("VelmoraLotto®  calcola..."));
    }

    void sequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<CalculatorNotice>("notice");
        // Taken from the class rather than written out, so rows expecting the error or title
        // display follow any change to those texts.
        const QString error = Calculator::ErrorText();
        const QString title = Calculator::TitleText();
        const auto none = CalculatorNotice::None;
        const auto nan = CalculatorNotice::NotANumber;

        QTest::newRow("C(10,3)") << "1 0 comb 3 ="
                                 << "120" << none;
        QTest::newRow("10 perm 3") << "1 0 perm 3 ="
                                   << "720" << none;
        QTest::newRow("C(42,6) beyond 32 bits") << "4 2 comb 6 ="
                                                << "5245786" << none;
        // C(66,33) is about 7.22e18. The expected display uses a comma as the decimal mark and
        // exponent notation, as the other large results do.
        QTest::newRow("C(66,33) whose product overflows") << "6 6 comb 3 3 ="
                                                          << "7,21942843401627e+18" << none;
        // 20 perm 19 is 20!/1! = 2432902008176640000, below 2^63 (about 9.22e18). 21 perm 20 is
        // 21!, about 5.1e19, which is above it, so the next row expects the error text.
        QTest::newRow("20!/1! fits in 63 bits") << "2 0 perm 1 9 ="
                                                << "2,43290200817664e+18" << none;
        QTest::newRow("21!/1! does not") << "2 1 perm 2 0 =" << error << none;
        // comb rejects k equal to n and perm rejects k of zero. Both show the error text, and the
        // last press returns no notice.
        QTest::newRow("comb needs n > k") << "6 comb 6 =" << error << none;
        QTest::newRow("perm needs k > 0") << "6 perm 0 =" << error << none;
        QTest::newRow("0!") << "0 n!"
                            << "1" << none;
        QTest::newRow("5!") << "5 n!"
                            << "120" << none;
        // 23 / 5 = 4.6. n! rounds this to 5 and then shows 5! = 120.
        QTest::newRow("4,6 rounds to 5") << "2 3 / 5 = n!"
                                         << "120" << none;
        QTest::newRow("n! of a negative") << "5 +/- n!" << error << none;
        QTest::newRow("200! is not finite") << "2 0 0 n!" << error << none;
        // Pressing x straight after + replaces the pending operator, so the result is 2 x 3 = 6.
        QTest::newRow("two operators: the second counts") << "2 + x 3 ="
                                                          << "6" << none;
        QTest::newRow("= then a new number takes it") << "2 + 3 = 7 + 1 ="
                                                      << "8" << none;
        // Builds 0.1 and 0.2 by division and keeps 0.1 in memory. The sum must read 0,3, with no
        // long binary tail.
        QTest::newRow("0,1 + 0,2 reads 0,3") << "1 / 1 0 = Sto 2 / 1 0 = + Rcl ="
                                             << "0,3" << none;
        QTest::newRow("fresh after a function") << "9 sqr 4"
                                                << "4" << none;
        QTest::newRow("digits append") << "9 sqr 4 7"
                                       << "47" << none;
        // pi with nothing entered leaves the title on display and returns NotANumber. After a
        // digit, pi replaces the entry and is shown to six decimals.
        QTest::newRow("pi") << "pi" << title << nan;
        QTest::newRow("pi on a number") << "1 pi"
                                        << "3,141592" << none;
        QTest::newRow("x^2 and +/-") << "1 2 x^2 +/-"
                                     << "-144" << none;
        QTest::newRow("log") << "1 0 0 0 log"
                             << "3" << none;
        // Division by zero returns DivideByZero and leaves the first operand, 8, on display. The
        // next row shows that the calculator goes on afterwards: 8 + 2 = 10.
        QTest::newRow("divide by zero keeps A") << "8 / 0 ="
                                                << "8" << CalculatorNotice::DivideByZero;
        QTest::newRow("and goes on") << "8 / 0 = + 2 ="
                                     << "10" << none;
        // sqr returns SqrtDomain for negatives and also for zero, and leaves the shown value in
        // place.
        QTest::newRow("sqr of a negative keeps F") << "2 +/- sqr"
                                                   << "-2" << CalculatorNotice::SqrtDomain;
        QTest::newRow("sqr of zero") << "0 sqr"
                                     << "0" << CalculatorNotice::SqrtDomain;
        QTest::newRow("1/x of 0") << "0 1/x" << error << none;
        QTest::newRow("ln of 0") << "0 ln" << error << none;
        QTest::newRow("huge power") << "1 0 Y^x 4 0 0 =" << error << none;
        // While the error text is shown, operators and functions return NotANumber and leave it
        // there. A digit replaces it, and "3 =" then gives C(6,3) = 20, so the pending comb on 6
        // survived the error.
        QTest::newRow("error then an operator") << "6 comb 6 = +" << error << nan;
        QTest::newRow("error then a function") << "0 ln sin" << error << nan;
        QTest::newRow("a digit replaces the error") << "6 comb 6 = 3"
                                                    << "3" << none;
        QTest::newRow("the error left the registers") << "6 comb 6 = 3 ="
                                                      << "20" << none;
        QTest::newRow("the title is no number") << "sqr" << title << nan;
        // + on the title takes no operand from it, so "+ 4 =" shows just 4.
        QTest::newRow("an operator on the title reads nothing") << "+ 4 ="
                                                                << "4" << none;
        // AC shows "0." and drops the pending sum, and functions treat "0." as no number. CE shows
        // "0" and keeps the pending "5 +", so "4 =" gives 9.
        QTest::newRow("AC") << "5 + 3 AC"
                            << "0." << none;
        QTest::newRow("0. after AC is no number") << "5 AC sqr"
                                                  << "0." << nan;
        QTest::newRow("AC forgets the pending sum") << "5 + 3 AC 4 ="
                                                    << "4" << none;
        QTest::newRow("CE shows 0") << "5 + 3 CE"
                                    << "0" << none;
        QTest::newRow("CE then a number") << "5 + 3 CE 4 ="
                                          << "9" << none;
        // AC zeroes the memory value, so Rcl afterwards shows 0. M+ adds the display to memory: 5
        // + 7 = 12.
        QTest::newRow("Sto then AC: memory 0") << "5 Sto AC Rcl"
                                               << "0" << none;
        QTest::newRow("M+ adds") << "5 Sto 7 M+ Rcl"
                                 << "12" << none;
        QTest::newRow("Clr") << "5 Sto Clr Rcl"
                             << "0" << none;
    }

    // Each row starts from a new Calculator, so no register or memory state carries from one row
    // to the next.
    void sequences() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(CalculatorNotice, notice);
        Calculator calculator;
        QCOMPARE(PressAll(calculator, keys), notice);
        QCOMPARE(calculator.Display(), display);
    }

    void memoryMark_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<double>("memory");
        // An empty key string presses nothing and checks the initial mark and memory.
        QTest::newRow("fresh") << "" << false << 0.0;
        QTest::newRow("Sto") << "5 Sto" << true << 5.0;
        QTest::newRow("M+") << "5 M+ M+" << true << 10.0;
        // AC zeroes memory but leaves the in-use mark on. In these rows only Clr turns the mark
        // off.
        QTest::newRow("AC keeps the mark") << "5 Sto AC" << true << 0.0;
        QTest::newRow("Clr") << "5 Sto Clr" << false << 0.0;
        // M+ pressed while "0." is displayed after AC leaves memory at 0 and keeps the mark on.
        QTest::newRow("a failed M+ keeps memory") << "5 Sto AC M+" << true << 0.0;
    }

    void memoryMark() {
        QFETCH(QString, keys);
        QFETCH(bool, inUse);
        QFETCH(double, memory);
        Calculator calculator;
        PressAll(calculator, keys);
        QCOMPARE(calculator.MemoryInUse(), inUse);
        QCOMPARE(calculator.Memory(), memory);
    }

    void randomKeysNeverLeaveGarbage() {
        // Accepts an optional minus, digits, an optional comma decimal part and an optional signed
        // exponent, for example -144, 0,3 or 7,21942843401627e+18.
        const QRegularExpression number(QStringLiteral("^-?\\d+(,\\d+)?(e[+-]\\d+)?$"));
        const QStringList allowed = {Calculator::TitleText(), Calculator::ErrorText(),
                                     QStringLiteral("0.")};
        // A fixed seed makes the key sequence the same on every run, so a failure can be
        // reproduced from the press index in the message.
        QRandomGenerator random(20240106);
        // One calculator is used for all presses, so states that only long mixed sequences reach
        // are checked too.
        Calculator calculator;
        for (int press = 0; press < 50000; ++press) {
            // bounded() gives an index in [0, CalculatorKeyCount). Like Keys(), this relies on the
            // keys being numbered consecutively from 0.
            const auto key = static_cast<CalculatorKey>(random.bounded(CalculatorKeyCount));
            calculator.Press(key);
            const QString display = calculator.Display();
            if (!allowed.contains(display) && !number.match(display).hasMatch()) {
                QFAIL(qPrintable(QStringLiteral("press %1 left \"%2\"").arg(press).arg(display)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
