#pragma once

#include <QString>
#include <optional>

namespace radar {

// 128-bit integers (a compiler extension: marked so pedantic builds accept them).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// An amount with exactly four decimals, held as a count of ten-thousandths in
// 128 bits so that no stake, total or win of a progression can overflow.
// Every product and quotient is rounded to the nearest ten-thousandth, ties to
// the even one, as a hand calculation kept to four decimals would be.
class Money {
  public:
    constexpr Money() = default;
    static Money FromUnits(Int128 tenThousandths);
    static Money FromInt(qint64 whole);
    // "12", "12.5", "12,5", "-0.0001"; nothing for anything else or more than
    // four decimals.
    static std::optional<Money> Parse(const QString& text);
    // A double rounded to four decimals, ties to even (for settings read as doubles).
    static Money FromDouble(double value);

    Int128 Units() const { return units_; }
    double ToDouble() const;

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator*(qint64 factor) const;   // exact
    Money Times(Money other) const;         // rounded to four decimals
    Money DividedBy(Money other) const;     // rounded to four decimals; other != 0
    Money DividedBy(qint64 divisor) const;  // rounded to four decimals; divisor != 0
    friend auto operator<=>(const Money&, const Money&) = default;

    // "1234.5000": four decimals, '.' separator, no grouping (JSON and CSV).
    QString PlainText() const;
    // "1.234,50": thousands separators and `decimals` places (rounded half to
    // even), with the given separators.
    QString GroupedText(int decimals, QChar decimalSeparator, QChar groupSeparator) const;
    // The shortest decimal form: "50", "12.5" (with `decimalSeparator`).
    QString ShortText(QChar decimalSeparator) const;

  private:
    explicit constexpr Money(Int128 units) : units_(units) {}
    Int128 units_ = 0;
};

// ceil(a × b / d) computed without overflow, for d > 0; nothing when the
// quotient does not fit in 127 bits.
std::optional<Int128> ProductQuotientCeiling(UInt128 a, UInt128 b, UInt128 d);

}  // namespace radar
