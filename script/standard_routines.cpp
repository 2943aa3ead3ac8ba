#include "script/standard_routines.h"
#include "script/engine_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace radar::script {

namespace {

enum Id {
    Abs,
    Sqr,
    Sqrt,
    Trunc,
    RoundEven,
    IntPart,
    FracPart,
    Exp,
    Ln,
    Sin,
    Cos,
    ArcTan,
    Pi,
    Length,
    Copy,
    Pos,
    UpCase,
    LowerCase,
    UpperCase,
    Trim,
    IntToStr,
    StrToInt,
    StrToIntDef,
    FloatToStr,
    Ord,
    Chr,
    Odd,
    Random,
    Randomize,
    High,
    Low,
    Concat,
    Floor,
    Sgn,
    Rnd,
    Left,
    Right,
    Mid,
    InStr,
    LTrim,
    RTrim,
    Space,
    StringOf,
    Str,
    Val,
    CStr,
    CInt,
    CDbl,
    CBool,
    Asc,
    IIf,
    IsNumeric,
};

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

const std::vector<StandardRoutine>& StandardRoutines(ScriptDialect dialect) {
    static const std::vector<StandardRoutine> pascal = {
        {"abs", 1, 1, Abs},
        {"sqr", 1, 1, Sqr},
        {"sqrt", 1, 1, Sqrt},
        {"trunc", 1, 1, Trunc},
        {"round", 1, 1, RoundEven},
        {"int", 1, 1, IntPart},
        {"frac", 1, 1, FracPart},
        {"exp", 1, 1, Exp},
        {"ln", 1, 1, Ln},
        {"sin", 1, 1, Sin},
        {"cos", 1, 1, Cos},
        {"arctan", 1, 1, ArcTan},
        {"pi", 0, 0, Pi},
        {"length", 1, 1, Length},
        {"copy", 3, 3, Copy},
        {"pos", 2, 2, Pos},
        {"upcase", 1, 1, UpCase},
        {"lowercase", 1, 1, LowerCase},
        {"uppercase", 1, 1, UpperCase},
        {"trim", 1, 1, Trim},
        {"inttostr", 1, 1, IntToStr},
        {"strtoint", 1, 1, StrToInt},
        {"strtointdef", 2, 2, StrToIntDef},
        {"floattostr", 1, 1, FloatToStr},
        {"ord", 1, 1, Ord},
        {"chr", 1, 1, Chr},
        {"odd", 1, 1, Odd},
        {"random", 0, 1, Random},
        {"randomize", 0, 0, Randomize},
        {"high", 1, 1, High},
        {"low", 1, 1, Low},
        {"concat", 1, -1, Concat},
    };
    static const std::vector<StandardRoutine> basic = {
        {"Abs", 1, 1, Abs},
        {"Sqr", 1, 1, Sqrt},
        {"Int", 1, 1, Floor},
        {"Fix", 1, 1, Trunc},
        {"Sgn", 1, 1, Sgn},
        {"Rnd", 0, 1, Rnd},
        {"Randomize", 0, 1, Randomize},
        {"Round", 1, 1, RoundEven},
        {"Exp", 1, 1, Exp},
        {"Log", 1, 1, Ln},
        {"Sin", 1, 1, Sin},
        {"Cos", 1, 1, Cos},
        {"Atn", 1, 1, ArcTan},
        {"Len", 1, 1, Length},
        {"Left", 2, 2, Left},
        {"Right", 2, 2, Right},
        {"Mid", 2, 3, Mid},
        {"InStr", 2, 3, InStr},
        {"UCase", 1, 1, UpperCase},
        {"LCase", 1, 1, LowerCase},
        {"Trim", 1, 1, Trim},
        {"LTrim", 1, 1, LTrim},
        {"RTrim", 1, 1, RTrim},
        {"Space", 1, 1, Space},
        {"String", 2, 2, StringOf},
        {"Str", 1, 1, Str},
        {"Val", 1, 1, Val},
        {"CStr", 1, 1, CStr},
        {"CInt", 1, 1, CInt},
        {"CLng", 1, 1, CInt},
        {"CDbl", 1, 1, CDbl},
        {"CBool", 1, 1, CBool},
        {"Chr", 1, 1, Chr},
        {"Asc", 1, 1, Asc},
        {"UBound", 1, 2, High},
        {"LBound", 1, 2, Low},
        {"IIf", 3, 3, IIf},
        {"IsNumeric", 1, 1, IsNumeric},
        {"inttostr", 1, 1, IntToStr},
    };
    return dialect == ScriptDialect::Pascal ? pascal : basic;
}

const StandardRoutine* FindStandardRoutine(ScriptDialect dialect, const QString& name) {
    for (const StandardRoutine& routine : StandardRoutines(dialect)) {
        if (name.compare(QLatin1String(routine.name), Qt::CaseInsensitive) == 0) {
            return &routine;
        }
    }
    return nullptr;
}

namespace {

// Reads the arguments of one built-in; the first wrong one fails the call.
class Reader {
  public:
    Reader(const Value* arguments, int count, QString& error)
        : arguments_(arguments), count_(count), error_(error) {}

    bool Has(int k) const { return k < count_; }
    const Value& At(int k) const { return arguments_[k]; }

    bool Number(int k, double& out) {
        if (arguments_[k].IsNumber()) {
            out = arguments_[k].ToReal();
            return true;
        }
        return Fail();
    }
    bool Integer(int k, qint64& out) {
        if (arguments_[k].IsInteger()) {
            out = arguments_[k].AsInteger();
            return true;
        }
        if (arguments_[k].IsBoolean()) {
            out = arguments_[k].AsBoolean() ? -1 : 0;
            return true;
        }
        if (arguments_[k].IsReal() && std::fabs(arguments_[k].AsReal()) < 9.2e18) {
            out = static_cast<qint64>(RoundHalfEven(arguments_[k].AsReal()));
            return true;
        }
        return Fail();
    }
    bool Text(int k, QString& out) {
        if (arguments_[k].IsString()) {
            out = arguments_[k].AsString();
            return true;
        }
        return Fail();
    }
    bool Fail() {
        if (error_.isEmpty()) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipi incompatibili"));
        }
        return false;
    }

  private:
    const Value* arguments_;
    int count_;
    QString& error_;
};

bool Real(double value, Value& result) {
    result = Value::Real(value);
    return true;
}

bool Text(QString value, Value& result, const StandardContext& context, QString& error) {
    if (value.size() > context.maxStringLength) {
        error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
        return false;
    }
    result = Value::String(std::move(value));
    return true;
}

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
               StandardContext& context) {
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
bool ChangeCase(bool upper, StandardContext& context, QString& text) {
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

bool MathRoutine(int id, Reader& in, Value& result) {
    double x = 0;
    if (id != Pi && !in.Number(0, x)) {
        return false;
    }
    switch (id) {
        case Sqr:
            if (in.At(0).IsInteger()) {
                result =
                    Value::Integer(static_cast<qint64>(static_cast<quint64>(in.At(0).AsInteger()) *
                                                       static_cast<quint64>(in.At(0).AsInteger())));
                return true;
            }
            return Real(x * x, result);
        case Sqrt:
            return Real(std::sqrt(x), result);
        case Exp:
            return Real(std::exp(x), result);
        case Ln:
            return Real(std::log(x), result);
        case Sin:
            return Real(std::sin(x), result);
        case Cos:
            return Real(std::cos(x), result);
        case ArcTan:
            return Real(std::atan(x), result);
        case Pi:
            return Real(3.14159265358979323846, result);
        case IntPart:
            return Real(std::trunc(x), result);
        case FracPart:
            return Real(x - std::trunc(x), result);
        case CDbl:
            return Real(x, result);
        default:
            break;
    }
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) {
        return in.Fail();
    }
    switch (id) {
        case Trunc:
            result = Value::Integer(static_cast<qint64>(std::trunc(x)));
            return true;
        case RoundEven:
        case CInt:
            result = Value::Integer(static_cast<qint64>(RoundHalfEven(x)));
            return true;
        case Floor:
            result = Value::Integer(static_cast<qint64>(std::floor(x)));
            return true;
        case Sgn:
            result = Value::Integer(x > 0 ? 1 : (x < 0 ? -1 : 0));
            return true;
        default:
            return in.Fail();
    }
}

bool Bounds(int id, Reader& in, Value& result, QString& error) {
    if (!in.At(0).IsArray()) {
        return in.Fail();
    }
    qint64 dimension = 1;
    if (in.Has(1) && !in.Integer(1, dimension)) {
        return false;
    }
    const std::vector<Dimension>& dims = in.At(0).AsArray()->dims;
    if (dimension < 1 || dimension > static_cast<qint64>(dims.size())) {
        error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "dimensione %1 inesistente"))
                    .arg(dimension);
        return false;
    }
    const Dimension& d = dims[static_cast<std::size_t>(dimension - 1)];
    result = Value::Integer(id == High ? d.high : d.low);
    return true;
}

bool TextRoutine(int id, Reader& in, StandardContext& context, Value& result, QString& error) {
    QString s;
    qint64 n = 0;
    qint64 m = 0;
    switch (id) {
        case Length:
            if (in.At(0).IsArray()) {
                result = Value::Integer(static_cast<qint64>(in.At(0).AsArray()->items.size()));
                return true;
            }
            if (!in.Text(0, s)) {
                return false;
            }
            result = Value::Integer(s.size());
            return true;
        case Copy:
            if (!in.Text(0, s) || !in.Integer(1, n) || !in.Integer(2, m)) {
                return false;
            }
            return Text(Slice(s, n, std::max<qint64>(m, 0)), result, context, error);
        case Mid:
            if (!in.Text(0, s) || !in.Integer(1, n) || (in.Has(2) && !in.Integer(2, m))) {
                return false;
            }
            return Text(Slice(s, n, in.Has(2) ? std::max<qint64>(m, 0) : -1), result, context,
                        error);
        case Left:
        case Right:
            if (!in.Text(0, s) || !in.Integer(1, n)) {
                return false;
            }
            n = std::clamp<qint64>(n, 0, s.size());
            return Text(id == Left ? s.left(n) : s.right(n), result, context, error);
        case Pos: {
            QString within;
            if (!in.Text(0, s) || !in.Text(1, within)) {
                return false;
            }
            result = Value::Integer(s.isEmpty() ? 0 : Find(within, s, 0, context) + 1);
            return true;
        }
        case InStr: {
            QString within;
            const int shift = in.Has(2) ? 1 : 0;
            n = 1;
            if ((shift && !in.Integer(0, n)) || !in.Text(shift, within) || !in.Text(shift + 1, s)) {
                return false;
            }
            if (n < 1 || n > within.size() + 1) {
                result = Value::Integer(0);
                return true;
            }
            result = Value::Integer(s.isEmpty() ? n : Find(within, s, n - 1, context) + 1);
            return true;
        }
        case UpCase:
        case UpperCase:
        case LowerCase:
        case Trim:
        case LTrim:
        case RTrim:
            if (!in.Text(0, s)) {
                return false;
            }
            if (id == LowerCase || id == UpCase || id == UpperCase) {
                if (!ChangeCase(id != LowerCase, context, s)) {
                    return false;
                }
            } else if (id == Trim) {
                s = s.trimmed();
            } else if (id == LTrim) {
                qsizetype first = 0;
                while (first < s.size() && s.at(first).isSpace()) {
                    ++first;
                }
                s = s.mid(first);
            } else if (id == RTrim) {
                qsizetype end = s.size();
                while (end > 0 && s.at(end - 1).isSpace()) {
                    --end;
                }
                s.truncate(end);
            }
            return Text(s, result, context, error);
        case Space:
        case StringOf: {
            QString fill = QStringLiteral(" ");
            if (!in.Integer(0, n) || (id == StringOf && !in.Text(1, fill))) {
                return false;
            }
            if (n > context.maxStringLength) {
                error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
                return false;
            }
            return Text(QString(std::max<qint64>(n, 0), fill.isEmpty() ? QChar(' ') : fill.at(0)),
                        result, context, error);
        }
        default:
            return in.Fail();
    }
}

bool ConversionRoutine(int id, Reader& in, StandardContext& context, Value& result,
                       QString& error) {
    QString s;
    qint64 n = 0;
    switch (id) {
        case IntToStr:
            if (!in.Integer(0, n)) {
                return false;
            }
            return Text(QString::number(n), result, context, error);
        case StrToInt:
            if (!in.Text(0, s)) {
                return false;
            }
            if (!ParseInteger(s, n)) {
                error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                     "\"%1\" non è un numero intero valido"))
                            .arg(s);
                return false;
            }
            result = Value::Integer(n);
            return true;
        case StrToIntDef:
            if (!in.Text(0, s) || !in.Integer(1, n)) {
                return false;
            }
            if (qint64 parsed = 0; ParseInteger(s, parsed)) {
                n = parsed;
            }
            result = Value::Integer(n);
            return true;
        case FloatToStr: {
            double x = 0;
            return in.Number(0, x) && Text(PascalFloatToStr(x), result, context, error);
        }
        case CStr:
        case Str: {
            const Value& v = in.At(0);
            if (v.IsArray()) {
                return in.Fail();
            }
            QString text = ValueText(v, ScriptDialect::Basic);
            if (id == Str && v.IsNumber() && !text.startsWith(QLatin1Char('-'))) {
                text.prepend(QLatin1Char(' '));
            }
            return Text(text, result, context, error);
        }
        case Val:
            if (!in.Text(0, s)) {
                return false;
            }
            return Real(LeadingNumber(s), result);
        case CBool:
            if (in.At(0).IsBoolean()) {
                result = in.At(0);
                return true;
            }
            {
                double x = 0;
                if (!in.Number(0, x)) {
                    return false;
                }
                result = Value::Boolean(x != 0);
            }
            return true;
        case IsNumeric: {
            bool ok = in.At(0).IsNumber();
            if (in.At(0).IsString()) {
                TextToDouble(in.At(0).AsString(), &ok);
            }
            result = Value::Boolean(ok);
            return true;
        }
        case Ord:
        case Asc:
            if (in.At(0).IsBoolean()) {
                result = Value::Integer(in.At(0).AsBoolean() ? 1 : 0);
                return true;
            }
            if (in.At(0).IsInteger()) {
                result = in.At(0);
                return true;
            }
            if (!in.Text(0, s) || s.isEmpty()) {
                return in.Fail();
            }
            result = Value::Integer(s.at(0).unicode());
            return true;
        case Chr:
            if (!in.Integer(0, n) || n < 0 || n > 0xFFFF) {
                return in.Fail();
            }
            return Text(QString(QChar(static_cast<char16_t>(n))), result, context, error);
        case Odd:
            if (!in.Integer(0, n)) {
                return false;
            }
            result = Value::Boolean(n % 2 != 0);
            return true;
        default:
            return in.Fail();
    }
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

bool CallStandard(int id, const Value* arguments, int count, StandardContext& context,
                  Value& result, QString& error) {
    Reader in(arguments, count, error);
    switch (id) {
        case Abs:
            if (arguments[0].IsInteger()) {
                const qint64 v = arguments[0].AsInteger();
                result =
                    Value::Integer(v < 0 ? static_cast<qint64>(0 - static_cast<quint64>(v)) : v);
                return true;
            }
            {
                double x = 0;
                return in.Number(0, x) && Real(std::fabs(x), result);
            }
        case Random:
        case Rnd: {
            qint64 n = 0;
            if (id == Random && count == 1) {
                if (!in.Integer(0, n)) {
                    return false;
                }
                result = Value::Integer(
                    n <= 0 ? 0 : static_cast<qint64>(context.random() % static_cast<quint64>(n)));
                return true;
            }
            return Real(std::generate_canonical<double, 53>(context.random), result);
        }
        case Randomize:
            context.random.seed(std::random_device{}());
            return true;
        case High:
        case Low:
            return Bounds(id, in, result, error);
        case Concat: {
            QString text;
            for (int k = 0; k < count; ++k) {
                QString part;
                if (!in.Text(k, part)) {
                    return false;
                }
                text += part;
                if (text.size() > context.maxStringLength) {
                    break;
                }
            }
            return Text(text, result, context, error);
        }
        case IIf:
            if (!arguments[0].IsBoolean() && !arguments[0].IsNumber()) {
                return in.Fail();
            }
            result =
                (arguments[0].IsBoolean() ? arguments[0].AsBoolean() : arguments[0].ToReal() != 0)
                    ? arguments[1]
                    : arguments[2];
            return true;
        default:
            break;
    }
    if (id <= Pi || id == Floor || id == Sgn || id == CInt || id == CDbl) {
        return MathRoutine(id, in, result);
    }
    if (id == IntToStr || id == StrToInt || id == StrToIntDef || id == FloatToStr || id == Ord ||
        id == Chr || id == Odd || id == CStr || id == Str || id == Val || id == CBool ||
        id == Asc || id == IsNumeric) {
        return ConversionRoutine(id, in, context, result, error);
    }
    return TextRoutine(id, in, context, result, error);
}

}  // namespace radar::script
