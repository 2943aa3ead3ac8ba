/*
 * Implements amounts with four fixed decimals, counted as ten-thousandths in a signed 128-bit
 * integer. Products and quotients are first formed exactly in a 256-bit value by Multiply and
 * Divide. RoundedQuotient then brings them back to units, rounding half to even and saturating at
 * the largest count. Parse reads an optional sign, whole digits and up to four decimals after '.'
 * or ','. The three text forms build digits from the unsigned magnitude and add the sign in front.
 * FromDouble splits the double exactly into a mantissa and a power of two, so the only rounding is
 * the final division.
 */
#include "money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace radar {

namespace {

using U128 = UInt128;

// Decimals and UnitsPerWhole must agree: 10^4 is 10000.
constexpr int Decimals = 4;
constexpr U128 UnitsPerWhole = 10000;
// The negative bound -LargestUnits is representable, because the signed minimum is one below it.
constexpr Int128 LargestUnits = std::numeric_limits<Int128>::max();
// More whole digits than this could not be held as ten-thousandths.
constexpr int MaxWholeDigits = 33;

// A 256-bit unsigned value, wide enough for the product of two amounts.
struct U256 {
    U128 hi = 0;
    U128 lo = 0;
};

// Schoolbook multiplication on 64-bit halves. `middle` adds three values each below 2^64, so it
// stays below 2^66; its low half fills the top of `lo` and its carry goes into `hi`. Example: a =
// b = 2^64 gives p11 = 1 and the other partial products 0, so hi = 1 and lo = 0, which is 2^128.
U256 Multiply(U128 a, U128 b) {
    const U128 mask = ~std::uint64_t{0};
    const U128 a0 = a & mask, a1 = a >> 64;
    const U128 b0 = b & mask, b1 = b >> 64;
    const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const U128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    U256 product;
    product.lo = (p00 & mask) | (middle << 64);
    product.hi = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    return product;
}

// n / d and its remainder, d > 0.
U256 Divide(U256 n, U128 d, U128& remainder) {
    // When the dividend fits in 128 bits, the built-in division is enough.
    if (n.hi == 0) {
        remainder = n.lo % d;
        return {0, n.lo / d};
    }
    U256 quotient;
    U128 rest = 0;
    // Restoring long division, one bit at a time from the top. After each step `rest` is below d,
    // so `rest` ends as the remainder.
    for (int bit = 255; bit >= 0; --bit) {
        const bool carry = (rest >> 127) != 0;
        const U128 next = bit >= 128 ? (n.hi >> (bit - 128)) & 1 : (n.lo >> bit) & 1;
        rest = (rest << 1) | next;
        // With the carry the true value is at least 2^128 > d; the wrapped
        // difference is then still the right remainder.
        if (carry || rest >= d) {
            rest -= d;
            if (bit >= 128) {
                quotient.hi |= U128{1} << (bit - 128);
            } else {
                quotient.lo |= U128{1} << bit;
            }
        }
    }
    remainder = rest;
    return quotient;
}

// Negating in unsigned arithmetic gives 2^127 for the most negative value, without signed
// overflow.
U128 Magnitude(Int128 value) {
    return value < 0 ? U128(0) - U128(value) : U128(value);
}

// ±(magnitude / divisor) rounded to the nearest whole, ties to the even one;
// saturated at the largest count of units.
Int128 RoundedQuotient(bool negative, U256 magnitude, U128 divisor) {
    U128 remainder = 0;
    const U256 quotient = Divide(magnitude, divisor, remainder);
    // A quotient too big for the signed range becomes ±LargestUnits instead of wrapping.
    if (quotient.hi != 0 || quotient.lo > U128(LargestUnits)) {
        return negative ? -LargestUnits : LargestUnits;
    }
    auto whole = static_cast<Int128>(quotient.lo);
    const U128 other = divisor - remainder;  // remainder < divisor, so no overflow
    // Comparing remainder with divisor − remainder tests 2·remainder against the divisor without
    // overflow. Example: 25/10 gives 2 remainder 5, a tie on an even quotient, so the result stays
    // 2. 35/10 gives 3 remainder 5, a tie on an odd quotient, so the result is 4.
    if (remainder > other || (remainder == other && (whole & 1) != 0)) {
        ++whole;
    }
    return negative ? -whole : whole;
}

Int128 RoundedQuotient(Int128 value, U128 divisor) {
    return RoundedQuotient(value < 0, U256{0, Magnitude(value)}, divisor);
}

// Here it is only called with exponents 0 to 4.
U128 PowerOfTen(int exponent) {
    U128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

QString Digits(U128 value) {
    if (value == 0) {
        return QStringLiteral("0");
    }
    QString digits;
    while (value != 0) {
        digits.prepend(QLatin1Char(char('0' + int(value % 10))));
        value /= 10;
    }
    return digits;
}

// Puts a separator before each digit whose count of remaining digits is a multiple of three.
// Example: "1234567" becomes "1.234.567".
QString Grouped(const QString& digits, QChar separator) {
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits.at(i);
    }
    return grouped;
}

// Left-pads with zeros. Example: a fraction of 500 with 4 decimals gives "0500".
QString FractionDigits(U128 fraction, int decimals) {
    return Digits(fraction).rightJustified(decimals, QLatin1Char('0'));
}

// The length cap keeps the value in range. With 33 digits the whole part is below 10^33, and times
// 10^4 it stays below 2^127. Signs, spaces and non-ASCII digits are rejected.
std::optional<U128> ParseDigits(QStringView text, int maxDigits) {
    if (text.isEmpty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    U128 value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + U128(c.unicode() - '0');
    }
    return value;
}

}  // namespace

// A nonzero remainder raises the quotient by one, carrying into `hi` when `lo` wraps. Example:
// a=3, b=5, d=4 gives 15/4 = 3 remainder 3, so the result is 4.
std::optional<Int128> ProductQuotientCeiling(U128 a, U128 b, U128 d) {
    U128 remainder = 0;
    U256 quotient = Divide(Multiply(a, b), d, remainder);
    if (remainder != 0) {
        if (++quotient.lo == 0) {
            ++quotient.hi;
        }
    }
    if (quotient.hi != 0 || quotient.lo > U128(LargestUnits)) {
        return std::nullopt;
    }
    return static_cast<Int128>(quotient.lo);
}

Money Money::FromUnits(Int128 tenThousandths) {
    return Money(tenThousandths);
}

Money Money::FromInt(qint64 whole) {
    return Money(Int128(whole) * Int128(UnitsPerWhole));
}

std::optional<Money> Money::Parse(const QString& text) {
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    // '.' is looked for first. With both separators present, the ',' is left inside one of the
    // digit runs, and ParseDigits rejects it.
    qsizetype separator = rest.indexOf(QLatin1Char('.'));
    if (separator < 0) {
        separator = rest.indexOf(QLatin1Char(','));
    }
    const QStringView wholeText = separator < 0 ? rest : rest.left(separator);
    const QStringView fractionText = separator < 0 ? QStringView() : rest.mid(separator + 1);
    const std::optional<U128> whole = ParseDigits(wholeText, MaxWholeDigits);
    // Rejects "12.", "." and ".5": the whole part must have digits, and a separator must be
    // followed by some.
    if (!whole || (separator >= 0 && fractionText.isEmpty())) {
        return std::nullopt;
    }
    U128 fraction = 0;
    if (!fractionText.isEmpty()) {
        const std::optional<U128> digits = ParseDigits(fractionText, Decimals);
        if (!digits) {
            return std::nullopt;
        }
        // Short fractions are scaled to four places. Example: "12.5" gives 5 × 10^3 = 5000, so
        // 120000 + 5000 = 125000 units.
        fraction = *digits * PowerOfTen(Decimals - int(fractionText.size()));
    }
    const auto units = static_cast<Int128>(*whole * UnitsPerWhole + fraction);
    return Money(negative ? -units : units);
}

Money Money::FromDouble(double value) {
    if (!std::isfinite(value) || value == 0) {
        return {};
    }
    // |value| = mantissa × 2^exponent exactly, with a 53-bit whole mantissa.
    int exponent = 0;
    // frexp gives a fraction in [0.5, 1). Scaling it by 2^53 yields a 53-bit integer with no
    // rounding. Example: 0.75 becomes 0.75·2^53 with exponent −53. Dividing the scaled mantissa by
    // 2^53 then gives 7500 units.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const bool negative = value < 0;
    const U128 scaled = U128(mantissa) * UnitsPerWhole;  // below 2^67
    if (exponent >= 0) {
        // A shift of at most 60 keeps a value below 2^67 under 2^127.
        if (exponent > 127 - 67) {
            return Money(negative ? -LargestUnits : LargestUnits);
        }
        const auto units = static_cast<Int128>(scaled << exponent);
        return Money(negative ? -units : units);
    }
    const int shift = -exponent;
    if (shift > 100) {
        return {};  // far below half a ten-thousandth
    }
    return Money(RoundedQuotient(negative, U256{0, scaled}, U128{1} << shift));
}

// Counts above 2^53 lose precision in the double.
double Money::ToDouble() const {
    return double(units_) / double(UnitsPerWhole);
}

Money Money::operator+(Money other) const {
    return Money(units_ + other.units_);
}

Money Money::operator-(Money other) const {
    return Money(units_ - other.units_);
}

Money Money::operator*(qint64 factor) const {
    return Money(units_ * factor);
}

// The product of two unit counts has eight decimals, and dividing by 10^4 rounds it back to four.
// Example: 1.5 × 2.5 is 15000 × 25000 = 375000000, divided by 10000 that is 37500, or 3.75.
Money Money::Times(Money other) const {
    const bool negative = (units_ < 0) != (other.units_ < 0);
    return Money(RoundedQuotient(negative, Multiply(Magnitude(units_), Magnitude(other.units_)),
                                 UnitsPerWhole));
}

// The numerator is scaled up by 10^4 first, so the quotient stays in units. Example: 1/3 is
// 10000·10000/30000 = 3333.3, which rounds to 3333, or 0.3333.
Money Money::DividedBy(Money other) const {
    const bool negative = (units_ < 0) != (other.units_ < 0);
    return Money(RoundedQuotient(negative, Multiply(Magnitude(units_), UnitsPerWhole),
                                 Magnitude(other.units_)));
}

// The divisor is a plain count, so no scaling is needed.
Money Money::DividedBy(qint64 divisor) const {
    const bool negative = (units_ < 0) != (divisor < 0);
    return Money(RoundedQuotient(negative, U256{0, Magnitude(units_)}, Magnitude(Int128(divisor))));
}

QString Money::PlainText() const {
    const U128 magnitude = Magnitude(units_);
    return (units_ < 0 ? QStringLiteral("-") : QString()) + Digits(magnitude / UnitsPerWhole) +
           QLatin1Char('.') + FractionDigits(magnitude % UnitsPerWhole, Decimals);
}

// Rounds to `places` first, then splits off the whole part. Example: 1234.5678 with 2 places gives
// 12345678/100 = 123456.78, rounded to 123457, which shows as "1.234,57".
QString Money::GroupedText(int decimals, QChar decimalSeparator, QChar groupSeparator) const {
    const int places = std::clamp(decimals, 0, Decimals);
    const Int128 rounded = RoundedQuotient(units_, PowerOfTen(Decimals - places));
    const U128 magnitude = Magnitude(rounded);
    const U128 scale = PowerOfTen(places);
    QString text = rounded < 0 ? QStringLiteral("-") : QString();
    text += Grouped(Digits(magnitude / scale), groupSeparator);
    if (places > 0) {
        text += decimalSeparator + FractionDigits(magnitude % scale, places);
    }
    return text;
}

QString Money::ShortText(QChar decimalSeparator) const {
    const U128 magnitude = Magnitude(units_);
    QString text =
        (units_ < 0 ? QStringLiteral("-") : QString()) + Digits(magnitude / UnitsPerWhole);
    QString fraction = FractionDigits(magnitude % UnitsPerWhole, Decimals);
    // Trailing zeros are dropped. A whole amount is left with an empty fraction and gets no
    // separator.
    while (fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    if (!fraction.isEmpty()) {
        text += decimalSeparator + fraction;
    }
    return text;
}

}  // namespace radar
