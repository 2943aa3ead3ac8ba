#include "script/standard_routines.h"
#include "script/engine_text.h"

#include "script/value_operators.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace radar::script {

namespace {

// The digits of a real: `digits` significant digits, the first worth 10^exponent.
struct Digits {
    QByteArray digits;
    int exponent = 0;
};

// The 17 significant digits that identify a double, correctly rounded.
Digits SeventeenDigits(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.16e", std::fabs(value));
    Digits d;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            d.digits.append(*p);
        }
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

// Rounds half up to `keep` significant digits (none, or fewer than none,
// leaves zero or, rounding up, a one a place higher).
void RoundTo(Digits& d, int keep) {
    if (keep >= d.digits.size()) {
        return;
    }
    if (keep < 0) {
        d.digits = "0";
        return;
    }
    const bool up = d.digits.at(keep) >= '5';
    d.digits.truncate(keep);
    if (!up) {
        if (d.digits.isEmpty()) {
            d.digits = "0";
        }
        return;
    }
    int i = keep - 1;
    while (i >= 0 && d.digits.at(i) == '9') {
        d.digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        d.digits[i] = static_cast<char>(d.digits.at(i) + 1);
    } else {
        d.digits.prepend('1');
        ++d.exponent;
    }
}

// Free Pascal rounds the 17 digits to 16 first and then to the place asked
// for: 1.005 (1.0049999999999999) gives 1.01 with two decimals.
Digits PascalDigits(double value, int keepPlaceFromFirst, bool relative) {
    Digits d = SeventeenDigits(value);
    auto wanted = [&] {
        return relative ? keepPlaceFromFirst : d.exponent + 1 + keepPlaceFromFirst;
    };
    if (wanted() < 17) {
        RoundTo(d, 16);
        RoundTo(d, wanted());
    }
    return d;
}

QString Padded(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString SpecialText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("Nan");
    }
    return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
}

QString ExponentText(int exponent, int minDigits, bool plus) {
    QString digits = QString::number(std::abs(exponent));
    while (digits.size() < minDigits) {
        digits.prepend(QLatin1Char('0'));
    }
    return (exponent < 0 ? QStringLiteral("-") : (plus ? QStringLiteral("+") : QString())) + digits;
}

QString PascalScientific(double value, int decimals) {
    const Digits d = PascalDigits(value, decimals + 1, true);
    QString text = std::signbit(value) ? QStringLiteral("-") : QStringLiteral(" ");
    text += QLatin1Char(d.digits.at(0));
    text += QLatin1Char('.');
    for (int i = 1; i <= decimals; ++i) {
        text += QLatin1Char(i < d.digits.size() ? d.digits.at(i) : '0');
    }
    return text + QLatin1Char('E') + ExponentText(d.exponent, 3, true);
}

QString PascalFixed(double value, int decimals) {
    const Digits d = PascalDigits(value, decimals, false);
    auto digitAt = [&](int power) {  // the digit worth 10^power
        const int index = d.exponent - power;
        return index >= 0 && index < d.digits.size() ? QLatin1Char(d.digits.at(index))
                                                     : QLatin1Char('0');
    };
    QString text = std::signbit(value) ? QStringLiteral("-") : QString();
    for (int power = std::max(d.exponent, 0); power >= 0; --power) {
        text += digitAt(power);
    }
    if (decimals > 0) {
        text += QLatin1Char('.');
        for (int power = -1; power >= -decimals; --power) {
            text += digitAt(power);
        }
    }
    return text;
}

// Shortest text of at most 15 significant digits: the digits without
// trailing zeros.
Digits FifteenDigits(double value, bool pascalRounding) {
    Digits d;
    if (pascalRounding) {
        d = PascalDigits(value, 15, true);
    } else {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
        const char* p = buffer;
        for (; *p != 'e'; ++p) {
            if (*p != '.') {
                d.digits.append(*p);
            }
        }
        d.exponent = std::atoi(p + 1);
    }
    while (d.digits.size() > 1 && d.digits.endsWith('0')) {
        d.digits.chop(1);
    }
    return d;
}

QString GeneralText(double value, bool pascal) {
    if (!std::isfinite(value)) {
        return SpecialText(value);
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    const Digits d = FifteenDigits(value, pascal);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    const bool scientific =
        pascal ? (d.exponent < -5 || d.exponent >= 15) : (d.exponent < -4 || d.exponent >= 15);
    if (scientific) {
        text += QLatin1Char(d.digits.at(0));
        if (d.digits.size() > 1) {
            text += QLatin1Char('.') + QString::fromLatin1(d.digits.mid(1));
        }
        return text + QLatin1Char('E') + ExponentText(d.exponent, pascal ? 1 : 2, !pascal);
    }
    if (d.exponent < 0) {
        return text + QStringLiteral("0.") + QString(-d.exponent - 1, QLatin1Char('0')) +
               QString::fromLatin1(d.digits);
    }
    const QString digits = QString::fromLatin1(d.digits);
    if (digits.size() <= d.exponent + 1) {
        return text + digits + QString(d.exponent + 1 - digits.size(), QLatin1Char('0'));
    }
    return text + digits.left(d.exponent + 1) + QLatin1Char('.') + digits.mid(d.exponent + 1);
}

}  // namespace

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

QString PascalRealText(double value, int width, int decimals) {
    if (!std::isfinite(value)) {
        return Padded(SpecialText(value), width < 0 ? 24 : width);
    }
    if (width < 0) {
        return PascalScientific(value, 16);
    }
    if (decimals >= 0) {
        const QString fixed = PascalFixed(value, decimals);
        if (fixed.size() <= 255) {
            return Padded(fixed, width);
        }
    }
    return Padded(PascalScientific(value, std::clamp(width - 8, 1, 16)), width);
}

QString PascalFloatToStr(double value) {
    return GeneralText(value, true);
}

QString BasicRealText(double value) {
    return GeneralText(value, false);
}

QString ValueText(const Value& value, ScriptDialect dialect) {
    const bool pascal = dialect == ScriptDialect::Pascal;
    switch (value.Tag()) {
        case ValueTag::Integer:
            return QString::number(value.AsInteger());
        case ValueTag::Real:
            return pascal ? PascalRealText(value.AsReal()) : BasicRealText(value.AsReal());
        case ValueTag::Boolean:
            if (pascal) {
                return value.AsBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            }
            return value.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
        case ValueTag::String:
            return value.AsString();
        default:
            return {};
    }
}

namespace {

// Copy/Mid of `text` from 1-based `start`, `length` characters (all with -1).
QString Slice(const QString& text, qint64 start, qint64 length) {
    start = std::max<qint64>(start, 1);
    if (start > text.size()) {
        return {};
    }
    const qint64 available = text.size() - start + 1;
    length = length < 0 ? available : std::min(length, available);
    return text.mid(start - 1, length);
}

// A decimal integer, or a hexadecimal one after '$'. Past its leading zeros
// no valid integer is long, so a long text is refused unread.
bool ParseInteger(const QString& text, qint64& out) {
    QStringView digits = QStringView(text).trimmed();
    const bool hex = digits.startsWith(QLatin1Char('$'));
    QString sign;
    if (hex) {
        digits = digits.mid(1);
    } else if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        sign = digits.left(1).toString();
        digits = digits.mid(1);
    }
    while (digits.size() > 1 && digits[0] == QLatin1Char('0') && digits[1].isDigit()) {
        digits = digits.mid(1);
    }
    if (digits.size() > 32) {
        return false;
    }
    bool ok = false;
    out = (sign + digits.toString()).toLongLong(&ok, hex ? 16 : 10);
    return ok;
}

// The length of the run of decimal digits at `at` in `text`.
qsizetype DigitsAt(QStringView text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && text[end] >= QLatin1Char('0') && text[end] <= QLatin1Char('9')) {
        ++end;
    }
    return end - at;
}

// Where the number written with digits at the start of `text` ends (a sign,
// digits with a decimal point, an exponent); 0 when there is none.
qsizetype NumberEnd(QStringView text) {
    const auto isSign = [&](qsizetype at) {
        return at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'));
    };
    qsizetype end = isSign(0) ? 1 : 0;
    qsizetype digits = DigitsAt(text, end);
    end += digits;
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        const qsizetype decimals = DigitsAt(text, end + 1);
        if (decimals > 0 || digits > 0) {
            end += 1 + decimals;
            digits += decimals;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (end < text.size() && (text[end] == QLatin1Char('e') || text[end] == QLatin1Char('E'))) {
        const qsizetype exponent = end + 1 + (isSign(end + 1) ? 1 : 0);
        if (const qsizetype count = DigitsAt(text, exponent); count > 0) {
            end = exponent + count;
        }
    }
    return end;
}

// Qt reads a number at about a tenth of a microsecond a character; a text
// longer than this is reduced before it is read.
constexpr qsizetype LongNumberText = 1024;
// Significant digits enough to round any double exactly, provided one more
// nonzero digit stands for any dropped after them.
constexpr qsizetype KeptDigits = 800;

// The number `text` writes (a whole number text, NumberEnd long), as
// "-0.DIGITSeN" with at most KeptDigits + 1 significant digits.
QString ShortNumberText(QStringView text) {
    QString shortText;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        shortText += text.front();
        text = text.mid(1);
    }
    QString digits;
    qint64 exponent = 0;  // where the point goes after the digits kept
    bool pointMet = false;
    bool dropped = false;
    qsizetype k = 0;
    for (; k < text.size() && text[k] != QLatin1Char('e') && text[k] != QLatin1Char('E'); ++k) {
        const QChar c = text[k];
        if (c == QLatin1Char('.')) {
            pointMet = true;
        } else if (digits.isEmpty() && c == QLatin1Char('0')) {
            exponent -= pointMet ? 1 : 0;  // a leading zero after the point
        } else if (digits.size() < KeptDigits) {
            digits += c;
            exponent += pointMet ? 0 : 1;
        } else {
            exponent += pointMet ? 0 : 1;
            dropped = dropped || c != QLatin1Char('0');
        }
    }
    if (digits.isEmpty()) {
        return shortText + QStringLiteral("0");
    }
    if (k < text.size()) {
        // The written exponent, saturated far past any double's range.
        QStringView written = text.mid(k + 1);
        const bool negative = written.startsWith(QLatin1Char('-'));
        if (negative || written.startsWith(QLatin1Char('+'))) {
            written = written.mid(1);
        }
        qint64 value = 0;
        for (const QChar c : written) {
            value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), 1000000000);
        }
        exponent += negative ? -value : value;
    }
    return shortText + QStringLiteral("0.") + digits + (dropped ? QStringLiteral("1") : QString()) +
           QLatin1Char('e') + QString::number(exponent);
}

// Basic's Val: the number at the start of the text, 0 if none.
double LeadingNumber(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    return TextToDouble(trimmed.left(NumberEnd(trimmed)), nullptr);
}

// The most characters one stretch of a search may compare.
constexpr qint64 SearchStretch = qint64(1) << 22;

// Where `needle` first occurs in `haystack` from `from` on, -1 if nowhere (or
// when the run stops meanwhile, which `context.work` has then said). Qt's
// search may compare the whole needle at nearly every place of the haystack,
// so it is given stretches of the haystack with a bounded worst case each,
// and the run is told of each stretch.
qsizetype Find(const QString& haystack, const QString& needle, qsizetype from,
               RoutineContext& context) {
    const qsizetype length = needle.size();
    const qsizetype places = std::max<qsizetype>(1, SearchStretch / std::max<qsizetype>(1, length));
    for (qsizetype start = from; start + length <= haystack.size(); start += places) {
        const qsizetype window = std::min(haystack.size() - start, places + length - 1);
        const qsizetype found = QStringView(haystack).mid(start, window).indexOf(needle);
        if (found >= 0) {
            return start + found;
        }
        if (!context.work(std::min(qint64(window) * length, SearchStretch) / 32)) {
            return -1;
        }
    }
    return -1;
}

// `text` in upper or lower case, a slice at a time: converting takes tens of
// nanoseconds a character, so the run is told of each slice and the routine
// gives up (false) when it stops.
bool ChangeCase(bool upper, RoutineContext& context, QString& text) {
    constexpr qsizetype Slice = qsizetype(1) << 16;
    QString changed;
    changed.reserve(text.size());
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = std::min(text.size(), from + Slice);
        if (text.at(end - 1).isHighSurrogate() && end < text.size()) {
            ++end;  // a character outside the basic plane stays whole
        }
        QString part = text.mid(from, end - from);
        changed += upper ? std::move(part).toUpper() : std::move(part).toLower();
        if (!context.work(2 * (end - from))) {
            return false;
        }
        from = end;
    }
    text = std::move(changed);
    return true;
}

}  // namespace

double TextToDouble(QStringView text, bool* ok) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.size() <= LongNumberText) {
        return trimmed.toDouble(ok);
    }
    // Long: a number only if it is digits throughout (inf and nan are short).
    if (NumberEnd(trimmed) != trimmed.size()) {
        if (ok) {
            *ok = false;
        }
        return 0;
    }
    return ShortNumberText(trimmed).toDouble(ok);
}

namespace {

// ---------------------------------------------------------------- handlers
//
// Each reads its arguments as their kinds in the row allow (the machine has
// checked them) and fails only on a value it cannot take.

const Value& At(const RoutineCall& call, int k) {
    return call.arguments[k];
}

double X(const RoutineCall& call, int k = 0) {
    return call.arguments[k].ToReal();
}

const QString& S(const RoutineCall& call, int k) {
    return call.arguments[k].AsString();
}

bool Real(RoutineCall& call, double value) {
    call.result = Value::Real(value);
    return true;
}

bool Integer(RoutineCall& call, qint64 value) {
    call.result = Value::Integer(value);
    return true;
}

bool Text(RoutineCall& call, QString value) {
    if (value.size() > call.context.maxStringLength) {
        call.error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
        return false;
    }
    call.result = Value::String(std::move(value));
    return true;
}

// Argument `k` of kind Arg::Integer as an integer: a boolean is -1 or 0, a
// real is rounded half to even when it lies within the integers.
bool IntegerAt(RoutineCall& call, int k, qint64& out) {
    // Basic's integer operands are read the same way, in either dialect.
    if (IntegerOperand(call.arguments[k], ScriptDialect::Basic, out)) {
        return true;
    }
    call.error = ArgumentValueError(call, k);
    return false;
}

// The first argument, a number, made an integer by `whole` (trunc, floor,
// banker's rounding...): only a finite number within the integers.
bool WholeOf(RoutineCall& call, double (*whole)(double)) {
    const double x = X(call);
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) {
        call.error = ArgumentValueError(call, 0);
        return false;
    }
    return Integer(call, static_cast<qint64>(whole(x)));
}

double Truncated(double x) {
    return std::trunc(x);
}

double Floored(double x) {
    return std::floor(x);
}

double SignOf(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

bool Abs(RoutineCall& call) {
    if (At(call, 0).IsInteger()) {
        const qint64 v = At(call, 0).AsInteger();
        return Integer(call, v < 0 ? static_cast<qint64>(0 - static_cast<quint64>(v)) : v);
    }
    return Real(call, std::fabs(X(call)));
}

bool Square(RoutineCall& call) {
    if (At(call, 0).IsInteger()) {
        const auto v = static_cast<quint64>(At(call, 0).AsInteger());
        return Integer(call, static_cast<qint64>(v * v));
    }
    return Real(call, X(call) * X(call));
}

bool Length(RoutineCall& call) {
    if (At(call, 0).IsArray()) {
        return Integer(call, static_cast<qint64>(At(call, 0).AsArray()->items.size()));
    }
    return Integer(call, S(call, 0).size());
}

// Copy(s, start, count) and Mid(s, start[, count]).
bool Substring(RoutineCall& call) {
    qint64 start = 0;
    qint64 count = -1;
    if (!IntegerAt(call, 1, start) || (call.count > 2 && !IntegerAt(call, 2, count))) {
        return false;
    }
    return Text(call, Slice(S(call, 0), start, call.count > 2 ? std::max<qint64>(count, 0) : -1));
}

bool LeftOrRight(RoutineCall& call, bool left) {
    qint64 n = 0;
    if (!IntegerAt(call, 1, n)) {
        return false;
    }
    const QString& s = S(call, 0);
    n = std::clamp<qint64>(n, 0, s.size());
    return Text(call, left ? s.left(n) : s.right(n));
}

// Pascal's Pos(needle, text).
bool Position(RoutineCall& call) {
    const QString& needle = S(call, 0);
    return Integer(call, needle.isEmpty() ? 0 : Find(S(call, 1), needle, 0, call.context) + 1);
}

// Basic's InStr([start,] text, needle).
bool InStr(RoutineCall& call) {
    const int shift = call.count == 3 ? 1 : 0;
    qint64 start = 1;
    if (shift && !Accepts(Arg::Integer, At(call, 0).Tag())) {
        call.error = ArgumentKindError(RoutineName(call), 1, Arg::Integer, At(call, 0).Tag());
        return false;
    }
    if (!shift && !At(call, 0).IsString()) {
        call.error = ArgumentKindError(RoutineName(call), 1, Arg::Text, At(call, 0).Tag());
        return false;
    }
    if (shift && !IntegerAt(call, 0, start)) {
        return false;
    }
    const QString& within = S(call, shift);
    const QString& needle = S(call, shift + 1);
    if (start < 1 || start > within.size() + 1) {
        return Integer(call, 0);
    }
    return Integer(call,
                   needle.isEmpty() ? start : Find(within, needle, start - 1, call.context) + 1);
}

bool CaseChanged(RoutineCall& call, bool upper) {
    QString s = S(call, 0);
    return ChangeCase(upper, call.context, s) && Text(call, std::move(s));
}

bool TrimmedLeft(RoutineCall& call) {
    const QString& s = S(call, 0);
    qsizetype first = 0;
    while (first < s.size() && s.at(first).isSpace()) {
        ++first;
    }
    return Text(call, s.mid(first));
}

bool TrimmedRight(RoutineCall& call) {
    QString s = S(call, 0);
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1).isSpace()) {
        --end;
    }
    s.truncate(end);
    return Text(call, std::move(s));
}

// Space(n) and String(n, fill).
bool Repeated(RoutineCall& call) {
    qint64 n = 0;
    if (!IntegerAt(call, 0, n)) {
        return false;
    }
    const QString fill = call.count > 1 ? S(call, 1) : QStringLiteral(" ");
    if (n > call.context.maxStringLength) {
        call.error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
        return false;
    }
    return Text(call, QString(std::max<qint64>(n, 0), fill.isEmpty() ? QChar(' ') : fill.at(0)));
}

bool IntToStr(RoutineCall& call) {
    qint64 n = 0;
    return IntegerAt(call, 0, n) && Text(call, QString::number(n));
}

bool StrToInt(RoutineCall& call) {
    qint64 n = 0;
    if (!ParseInteger(S(call, 0), n)) {
        call.error =
            EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "\"%1\" non è un numero intero valido"))
                .arg(S(call, 0));
        return false;
    }
    return Integer(call, n);
}

bool StrToIntDef(RoutineCall& call) {
    qint64 n = 0;
    if (!IntegerAt(call, 1, n)) {
        return false;
    }
    if (qint64 parsed = 0; ParseInteger(S(call, 0), parsed)) {
        n = parsed;
    }
    return Integer(call, n);
}

// Basic's CStr(v) and Str(v): Str puts a blank before a number without sign.
bool BasicText(RoutineCall& call, bool signColumn) {
    const Value& v = At(call, 0);
    QString text = ValueText(v, ScriptDialect::Basic);
    if (signColumn && v.IsNumber() && !text.startsWith(QLatin1Char('-'))) {
        text.prepend(QLatin1Char(' '));
    }
    return Text(call, std::move(text));
}

bool Truth(const Value& v) {
    return v.IsBoolean() ? v.AsBoolean() : v.ToReal() != 0;
}

bool IsNumeric(RoutineCall& call) {
    bool ok = At(call, 0).IsNumber();
    if (At(call, 0).IsString()) {
        TextToDouble(S(call, 0), &ok);
    }
    call.result = Value::Boolean(ok);
    return true;
}

// Ord and Asc: a boolean's 0 or 1, an integer itself, a string's first code.
bool Ordinal(RoutineCall& call) {
    const Value& v = At(call, 0);
    if (v.IsBoolean()) {
        return Integer(call, v.AsBoolean() ? 1 : 0);
    }
    if (v.IsInteger()) {
        return Integer(call, v.AsInteger());
    }
    if (S(call, 0).isEmpty()) {
        call.error = ArgumentValueError(call, 0);
        return false;
    }
    return Integer(call, S(call, 0).at(0).unicode());
}

bool Character(RoutineCall& call) {
    qint64 n = 0;
    if (!IntegerAt(call, 0, n)) {
        return false;
    }
    if (n < 0 || n > 0xFFFF) {
        call.error = ArgumentValueError(call, 0);
        return false;
    }
    return Text(call, QString(QChar(static_cast<char16_t>(n))));
}

bool Odd(RoutineCall& call) {
    qint64 n = 0;
    if (!IntegerAt(call, 0, n)) {
        return false;
    }
    call.result = Value::Boolean(n % 2 != 0);
    return true;
}

bool RandomReal(RoutineCall& call) {
    return Real(call, std::generate_canonical<double, 53>(call.context.random));
}

// Pascal's Random: a real in [0, 1), or with n an integer in [0, n).
bool Random(RoutineCall& call) {
    if (call.count == 0) {
        return RandomReal(call);
    }
    qint64 n = 0;
    if (!IntegerAt(call, 0, n)) {
        return false;
    }
    return Integer(
        call, n <= 0 ? 0 : static_cast<qint64>(call.context.random() % static_cast<quint64>(n)));
}

bool Randomize(RoutineCall& call) {
    call.context.random.seed(std::random_device{}());
    return true;
}

// High/UBound and Low/LBound of an array's dimension (the first unless given).
bool Bound(RoutineCall& call, bool high) {
    qint64 dimension = 1;
    if (call.count > 1 && !IntegerAt(call, 1, dimension)) {
        return false;
    }
    const std::vector<Dimension>& dims = At(call, 0).AsArray()->dims;
    if (dimension < 1 || dimension > static_cast<qint64>(dims.size())) {
        call.error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "dimensione %1 inesistente"))
                         .arg(dimension);
        return false;
    }
    const Dimension& d = dims[static_cast<std::size_t>(dimension - 1)];
    return Integer(call, high ? d.high : d.low);
}

bool Concat(RoutineCall& call) {
    QString text;
    for (int k = 0; k < call.count; ++k) {
        text += S(call, k);
        if (text.size() > call.context.maxStringLength) {
            break;
        }
    }
    return Text(call, std::move(text));
}

bool IIf(RoutineCall& call) {
    call.result = Truth(At(call, 0)) ? At(call, 1) : At(call, 2);
    return true;
}

}  // namespace

const std::vector<RoutineRow>& StandardRoutineRows() {
    using R = RoutineResult;
    using C = RoutineCall;
    using A = Arg;
    // Pascal name, Basic name, fewest and most arguments, their kinds, the
    // result, flags, handler. Where the two dialects give one name different
    // meanings (Sqr) or arities (High, UBound), they have a row each.
    // One row a line reads as the table it is.
    // clang-format off
    static const std::vector<RoutineRow> rows = {
        {"Abs", "Abs", 1, 1, {A::Number}, R::Variant, 0, Abs},
        {"Sqr", nullptr, 1, 1, {A::Number}, R::Variant, 0, Square},
        {"Sqrt", "Sqr", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::sqrt(X(c))); }},
        {"Trunc", "Fix", 1, 1, {A::Number}, R::Integer, 0, [](C& c) { return WholeOf(c, Truncated); }},
        {"Round", "Round", 1, 1, {A::Number}, R::Integer, 0, [](C& c) { return WholeOf(c, RoundHalfEven); }},
        {nullptr, "CInt", 1, 1, {A::Number}, R::Integer, 0, [](C& c) { return WholeOf(c, RoundHalfEven); }},
        {nullptr, "CLng", 1, 1, {A::Number}, R::Integer, 0, [](C& c) { return WholeOf(c, RoundHalfEven); }},
        {nullptr, "Int", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return WholeOf(c, Floored); }},
        {nullptr, "Sgn", 1, 1, {A::Number}, R::Integer, 0, [](C& c) { return WholeOf(c, SignOf); }},
        {"Int", nullptr, 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::trunc(X(c))); }},
        {"Frac", nullptr, 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, X(c) - std::trunc(X(c))); }},
        {"Exp", "Exp", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::exp(X(c))); }},
        {"Ln", "Log", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::log(X(c))); }},
        {"Sin", "Sin", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::sin(X(c))); }},
        {"Cos", "Cos", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::cos(X(c))); }},
        {"ArcTan", "Atn", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, std::atan(X(c))); }},
        {nullptr, "CDbl", 1, 1, {A::Number}, R::Variant, 0, [](C& c) { return Real(c, X(c)); }},
        {"Pi", nullptr, 0, 0, {}, R::Variant, 0, [](C& c) { return Real(c, 3.14159265358979323846); }},
        {"Length", "Len", 1, 1, {A::TextOrArray}, R::Integer, 0, Length},
        {"Copy", nullptr, 3, 3, {A::Text, A::Integer, A::Integer}, R::String, 0, Substring},
        {nullptr, "Mid", 2, 3, {A::Text, A::Integer, A::Integer}, R::String, 0, Substring},
        {nullptr, "Left", 2, 2, {A::Text, A::Integer}, R::String, 0, [](C& c) { return LeftOrRight(c, true); }},
        {nullptr, "Right", 2, 2, {A::Text, A::Integer}, R::String, 0, [](C& c) { return LeftOrRight(c, false); }},
        {"Pos", nullptr, 2, 2, {A::Text, A::Text}, R::Integer, 0, Position},
        // The first argument is the start with three, the text with two.
        {nullptr, "InStr", 2, 3, {A::Any, A::Text, A::Text}, R::Integer, 0, InStr},
        {"UpCase", nullptr, 1, 1, {A::Text}, R::String, 0, [](C& c) { return CaseChanged(c, true); }},
        {"UpperCase", "UCase", 1, 1, {A::Text}, R::String, 0, [](C& c) { return CaseChanged(c, true); }},
        {"LowerCase", "LCase", 1, 1, {A::Text}, R::String, 0, [](C& c) { return CaseChanged(c, false); }},
        {"Trim", "Trim", 1, 1, {A::Text}, R::String, 0, [](C& c) { return Text(c, S(c, 0).trimmed()); }},
        {nullptr, "LTrim", 1, 1, {A::Text}, R::String, 0, TrimmedLeft},
        {nullptr, "RTrim", 1, 1, {A::Text}, R::String, 0, TrimmedRight},
        {nullptr, "Space", 1, 1, {A::Integer}, R::String, 0, Repeated},
        {nullptr, "String", 2, 2, {A::Integer, A::Text}, R::String, 0, Repeated},
        {"IntToStr", "IntToStr", 1, 1, {A::Integer}, R::String, 0, IntToStr},
        {"StrToInt", nullptr, 1, 1, {A::Text}, R::Integer, 0, StrToInt},
        {"StrToIntDef", nullptr, 2, 2, {A::Text, A::Integer}, R::Integer, 0, StrToIntDef},
        {"FloatToStr", nullptr, 1, 1, {A::Number}, R::String, 0, [](C& c) { return Text(c, PascalFloatToStr(X(c))); }},
        {nullptr, "Str", 1, 1, {A::Scalar}, R::String, 0, [](C& c) { return BasicText(c, true); }},
        {nullptr, "CStr", 1, 1, {A::Scalar}, R::String, 0, [](C& c) { return BasicText(c, false); }},
        {nullptr, "Val", 1, 1, {A::Text}, R::Variant, 0, [](C& c) { return Real(c, LeadingNumber(S(c, 0))); }},
        {nullptr, "CBool", 1, 1, {A::Truth}, R::Variant, 0, [](C& c) { c.result = Value::Boolean(Truth(At(c, 0))); return true; }},
        {nullptr, "IsNumeric", 1, 1, {A::Any}, R::Variant, 0, IsNumeric},
        {"Ord", "Asc", 1, 1, {A::Ordinal}, R::Integer, 0, Ordinal},
        {"Chr", "Chr", 1, 1, {A::Integer}, R::String, 0, Character},
        {"Odd", nullptr, 1, 1, {A::Integer}, R::Variant, 0, Odd},
        {"Random", nullptr, 0, 1, {A::Integer}, R::Variant, 0, Random},
        {nullptr, "Rnd", 0, 1, {A::Any}, R::Variant, 0, RandomReal},
        {"Randomize", nullptr, 0, 0, {}, R::Variant, 0, Randomize},
        {nullptr, "Randomize", 0, 1, {A::Any}, R::Variant, 0, Randomize},
        {"High", nullptr, 1, 1, {A::Array}, R::Integer, 0, [](C& c) { return Bound(c, true); }},
        {"Low", nullptr, 1, 1, {A::Array}, R::Integer, 0, [](C& c) { return Bound(c, false); }},
        {nullptr, "UBound", 1, 2, {A::Array, A::Integer}, R::Integer, 0, [](C& c) { return Bound(c, true); }},
        {nullptr, "LBound", 1, 2, {A::Array, A::Integer}, R::Integer, 0, [](C& c) { return Bound(c, false); }},
        {"Concat", nullptr, 1, -1, {A::Text}, R::String, 0, Concat},
        {nullptr, "IIf", 3, 3, {A::Truth, A::Any, A::Any}, R::Variant, 0, IIf},
    };
    // clang-format on
    return rows;
}

}  // namespace radar::script
