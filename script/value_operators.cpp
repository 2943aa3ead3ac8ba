/*
 * Runs every operator on script values for both dialects. ApplyBinary sends each binary operator
 * to Arithmetic, IntegerDivision, Logical or Compare, or builds text for concatenation; ApplyUnary
 * handles negation, plus and not; CoerceValue converts a value for a typed variable.
 * IntegerOperand collects integer operands, and in Basic it also accepts booleans and reals.
 * Integer results are computed on unsigned 64-bit values and cast back through Wrap, so overflow
 * wraps around. Every failure returns false with the message left in `error`.
 */
#include "script/value_operators.h"
#include "script/engine_text.h"

#include "script/standard_routines.h"

#include <QCoreApplication>
#include <cmath>

namespace radar::script {

QString Incompatible() {
    return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipi incompatibili"));
}

// Pascal accepts only integers. Basic reads True as -1 and rounds a real half to even (2.5 gives
// 2, 3.5 gives 4).
bool IntegerOperand(const Value& v, ScriptDialect dialect, qint64& out) {
    if (v.IsInteger()) {
        out = v.AsInteger();
        return true;
    }
    if (dialect == ScriptDialect::Basic) {
        if (v.IsBoolean()) {
            out = v.AsBoolean() ? -1 : 0;
            return true;
        }
        // The bound keeps the cast within qint64; NaN and infinities fail the comparison and are
        // rejected.
        if (v.IsReal() && std::fabs(v.AsReal()) < 9.2e18) {
            out = static_cast<qint64>(RoundHalfEven(v.AsReal()));
            return true;
        }
    }
    return false;
}

bool Arithmetic(BinaryOp op, const Value& a, const Value& b, Value& result, QString& error) {
    if (!a.IsNumber() || !b.IsNumber()) {
        error = Incompatible();
        return false;
    }
    // From ApplyBinary only Add, Subtract and Multiply reach this branch, so the last arm is
    // Multiply. Unsigned arithmetic wraps modulo 2^64: 9223372036854775807 + 1 gives
    // -9223372036854775808.
    if (a.IsInteger() && b.IsInteger() && op != BinaryOp::Divide && op != BinaryOp::Power) {
        const quint64 x = static_cast<quint64>(a.AsInteger());
        const quint64 y = static_cast<quint64>(b.AsInteger());
        result = Value::Integer(Wrap(op == BinaryOp::Add        ? x + y
                                     : op == BinaryOp::Subtract ? x - y
                                                                : x * y));
        return true;
    }
    // Mixed or real operands are computed in double. The default arm is Divide, which is always
    // real: 7 / 2 gives 3.5.
    const double x = a.ToReal();
    const double y = b.ToReal();
    switch (op) {
        case BinaryOp::Add:
            result = Value::Real(x + y);
            return true;
        case BinaryOp::Subtract:
            result = Value::Real(x - y);
            return true;
        case BinaryOp::Multiply:
            result = Value::Real(x * y);
            return true;
        // Power is real even for two integers: 2 ^ 3 gives the real 8.
        case BinaryOp::Power:
            result = Value::Real(std::pow(x, y));
            return true;
        default:
            // A zero divisor is an error even for reals, so 1 / 0 never yields an infinity.
            if (y == 0) {
                error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "divisione per zero"));
                return false;
            }
            result = Value::Real(x / y);
            return true;
    }
}

namespace {

bool IntegerDivision(BinaryOp op, const Value& a, const Value& b, ScriptDialect dialect,
                     Value& result, QString& error) {
    qint64 x = 0;
    qint64 y = 0;
    if (!IntegerOperand(a, dialect, x) || !IntegerOperand(b, dialect, y)) {
        error = Incompatible();
        return false;
    }
    // The shift count is masked to 0..63, so shl 64 acts as shl 0. Shr shifts the unsigned value,
    // so it is logical: -1 shr 60 gives 15.
    if (op == BinaryOp::Shl || op == BinaryOp::Shr) {
        const int shift = static_cast<int>(y & 63);
        result = Value::Integer(op == BinaryOp::Shl ? Wrap(static_cast<quint64>(x) << shift)
                                                    : Wrap(static_cast<quint64>(x) >> shift));
        return true;
    }
    if (y == 0) {
        error = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "divisione per zero"));
        return false;
    }
    // The quotient of the most negative integer by -1 overflows; negating through unsigned values
    // wraps it back to itself. The remainder of any value by -1 is 0.
    if (y == -1) {  // the one quotient that overflows
        result = Value::Integer(op == BinaryOp::IntDivide ? Wrap(0 - static_cast<quint64>(x)) : 0);
        return true;
    }
    // C++ truncates toward zero and the remainder takes the dividend's sign: -7 div 2 gives -3, -7
    // mod 2 gives -1.
    result = Value::Integer(op == BinaryOp::IntDivide ? x / y : x % y);
    return true;
}

bool Logical(BinaryOp op, const Value& a, const Value& b, ScriptDialect dialect, Value& result,
             QString& error) {
    // Two booleans give a boolean; Xor is true when they differ.
    if (a.IsBoolean() && b.IsBoolean()) {
        const bool x = a.AsBoolean();
        const bool y = b.AsBoolean();
        result = Value::Boolean(op == BinaryOp::And  ? (x && y)
                                : op == BinaryOp::Or ? (x || y)
                                                     : (x != y));
        return true;
    }
    qint64 x = 0;
    qint64 y = 0;
    // Pascal needs two integers, so True and 1 fails there. Basic takes anything IntegerOperand
    // accepts: True And 6 is -1 & 6, which gives 6.
    const bool integers = (a.IsInteger() && b.IsInteger()) ||
                          (dialect == ScriptDialect::Basic && IntegerOperand(a, dialect, x) &&
                           IntegerOperand(b, dialect, y));
    if (!integers) {
        error = Incompatible();
        return false;
    }
    // These calls are repeated with the Basic reading because, when both operands are integers,
    // the short-circuit above left x and y unset. For integers both readings agree.
    IntegerOperand(a, ScriptDialect::Basic, x);
    IntegerOperand(b, ScriptDialect::Basic, y);
    result = Value::Integer(op == BinaryOp::And ? (x & y) : op == BinaryOp::Or ? (x | y) : (x ^ y));
    return true;
}

bool Compare(BinaryOp op, const Value& a, const Value& b, Value& result, QString& error) {
    int order = 0;
    // Two integers are compared exactly, since double would lose precision above 2^53.
    if (a.IsInteger() && b.IsInteger()) {
        order = Order(a.AsInteger(), b.AsInteger());
    } else if (a.IsNumber() && b.IsNumber()) {
        const double x = a.ToReal();
        const double y = b.ToReal();
        // Against NaN only <> holds; every other comparison is false.
        if (std::isnan(x) || std::isnan(y)) {
            result = Value::Boolean(op == BinaryOp::NotEqual);
            return true;
        }
        order = x < y ? -1 : (x > y ? 1 : 0);
    } else if (a.IsString() && b.IsString()) {
        // QString::compare is case-sensitive and orders by UTF-16 code units. Holds looks only at
        // the sign of the result.
        order = a.AsString().compare(b.AsString());
    } else if (a.IsBoolean() && b.IsBoolean()) {
        // False orders below True.
        order = static_cast<int>(a.AsBoolean()) - static_cast<int>(b.AsBoolean());
    } else {
        error = Incompatible();
        return false;
    }
    const bool holds = Holds(op, order);
    result = Value::Boolean(holds);
    return true;
}

// Basic text to a number, for conversions of strings.
bool TextNumber(const QString& text, double& out) {
    bool ok = false;
    out = TextToDouble(text, &ok);
    return ok;
}

}  // namespace

bool ApplyBinary(BinaryOp op, const Value& a, const Value& b, ScriptDialect dialect, Value& result,
                 QString& error) {
    switch (op) {
        case BinaryOp::Add:
            // + joins two strings. A string with a number goes on to Arithmetic and fails there.
            if (a.IsString() && b.IsString()) {
                result = Value::String(a.AsString() + b.AsString());
                return true;
            }
            return Arithmetic(op, a, b, result, error);
        case BinaryOp::Subtract:
        case BinaryOp::Multiply:
        case BinaryOp::Divide:
        case BinaryOp::Power:
            return Arithmetic(op, a, b, result, error);
        case BinaryOp::IntDivide:
        case BinaryOp::Modulo:
        case BinaryOp::Shl:
        case BinaryOp::Shr:
            return IntegerDivision(op, a, b, dialect, result, error);
        // & turns each non-array operand into text the way Print and CStr show it, then joins the
        // two texts.
        case BinaryOp::Concat:
            if (a.IsArray() || b.IsArray()) {
                error = Incompatible();
                return false;
            }
            result = Value::String(ValueText(a, dialect) + ValueText(b, dialect));
            return true;
        case BinaryOp::And:
        case BinaryOp::Or:
        case BinaryOp::Xor:
            return Logical(op, a, b, dialect, result, error);
        // The remaining operators are the six comparisons.
        default:
            return Compare(op, a, b, result, error);
    }
}

bool ApplyUnary(UnaryOp op, const Value& v, ScriptDialect dialect, Value& result, QString& error) {
    // Not is logical on a boolean. It is a bitwise complement on an integer and, in Basic, on
    // anything IntegerOperand accepts: Not 0 gives -1.
    if (op == UnaryOp::Not) {
        if (v.IsBoolean()) {
            result = Value::Boolean(!v.AsBoolean());
            return true;
        }
        qint64 x = 0;
        if (v.IsInteger() || (dialect == ScriptDialect::Basic && IntegerOperand(v, dialect, x))) {
            // This repeats the read for the case where the integer test above short-circuited and
            // left x unset.
            IntegerOperand(v, ScriptDialect::Basic, x);
            result = Value::Integer(~x);
            return true;
        }
    } else if (v.IsInteger()) {
        // Negation through unsigned values wraps, so the most negative integer negates to itself.
        // Unary plus returns an integer or real unchanged; on strings and booleans both operators
        // fail.
        result = op == UnaryOp::Negate
                     ? Value::Integer(Wrap(0 - static_cast<quint64>(v.AsInteger())))
                     : v;
        return true;
    } else if (v.IsReal()) {
        result = op == UnaryOp::Negate ? Value::Real(-v.AsReal()) : v;
        return true;
    }
    error = Incompatible();
    return false;
}

// Converts in place. On failure the value is left as it was and `error` is set.
bool CoerceValue(TypeKind kind, ScriptDialect dialect, Value& value, QString& error) {
    const bool basic = dialect == ScriptDialect::Basic;
    double number = 0;
    switch (kind) {
        case TypeKind::Variant:
            return true;
        case TypeKind::Integer:
            if (value.IsInteger()) {
                return true;
            }
            if (basic && value.IsBoolean()) {
                value = Value::Integer(value.AsBoolean() ? -1 : 0);
                return true;
            }
            // In Basic a real, or a string that TextToDouble reads as a number, is rounded half to
            // even: "2.5" gives 2. A non-finite or out-of-range number falls through to the error.
            if (basic &&
                (value.IsReal() || (value.IsString() && TextNumber(value.AsString(), number)))) {
                // `number` already holds the parsed string; a real supplies its own value here.
                number = value.IsReal() ? value.AsReal() : number;
                if (std::isfinite(number) && std::fabs(number) < 9.2e18) {
                    value = Value::Integer(static_cast<qint64>(RoundHalfEven(number)));
                    return true;
                }
            }
            break;
        case TypeKind::Real:
            // Integers widen to reals in both dialects.
            if (value.IsNumber()) {
                value = Value::Real(value.ToReal());
                return true;
            }
            if (basic && value.IsBoolean()) {
                value = Value::Real(value.AsBoolean() ? -1 : 0);
                return true;
            }
            if (basic && value.IsString() && TextNumber(value.AsString(), number)) {
                value = Value::Real(number);
                return true;
            }
            break;
        case TypeKind::Boolean:
            if (value.IsBoolean()) {
                return true;
            }
            // In Basic any nonzero number, NaN included, becomes True.
            if (basic && value.IsNumber()) {
                value = Value::Boolean(value.ToReal() != 0);
                return true;
            }
            break;
        case TypeKind::String:
        // Char takes the same path as String.
        case TypeKind::Char:
            if (value.IsString()) {
                return true;
            }
            // In Basic any value except an array is turned into its Print/CStr text.
            if (basic && !value.IsArray()) {
                value = Value::String(ValueText(value, dialect));
                return true;
            }
            break;
        case TypeKind::Array:
            if (value.IsArray()) {
                return true;
            }
            break;
    }
    error = Incompatible();
    return false;
}

}  // namespace radar::script
