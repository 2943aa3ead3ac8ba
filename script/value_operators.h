#pragma once

// The operators on script values: arithmetic, comparison, logic and the
// conversions for a typed variable. The virtual machine runs them, and the
// compiler folds constant expressions with the same code, so a constant
// means what the same expression would at run time.

#include "script/script_value.h"
#include "script/syntax_tree.h"

#include <QString>

namespace radar::script {

// False leaves the message in `error`.
bool ApplyBinary(BinaryOp op, const Value& left, const Value& right, ScriptDialect dialect,
                 Value& result, QString& error);
bool ApplyUnary(UnaryOp op, const Value& operand, ScriptDialect dialect, Value& result,
                QString& error);
// Converts `value` for a variable of type `kind` (Basic converts freely,
// Pascal only widens integers to reals).
bool CoerceValue(TypeKind kind, ScriptDialect dialect, Value& value, QString& error);

// +, -, *, / and ^ on two numbers (integers wrap around).
bool Arithmetic(BinaryOp op, const Value& a, const Value& b, Value& result, QString& error);
// An integer operand of div, mod, shifts, indexes and widths: Basic also
// takes booleans (-1, 0) and rounds reals.
bool IntegerOperand(const Value& v, ScriptDialect dialect, qint64& out);

// The message of an operation on values of the wrong kinds.
QString Incompatible();

inline qint64 Wrap(quint64 value) {
    return static_cast<qint64>(value);
}

// -1, 0 or 1 as x is below, equal to or above y.
inline int Order(qint64 x, qint64 y) {
    return (x > y) - (x < y);
}

// Whether comparison `op` holds between two values in `order` (-1, 0, 1).
inline bool Holds(BinaryOp op, int order) {
    switch (op) {
        case BinaryOp::Equal:
            return order == 0;
        case BinaryOp::NotEqual:
            return order != 0;
        case BinaryOp::Less:
            return order < 0;
        case BinaryOp::LessEqual:
            return order <= 0;
        case BinaryOp::Greater:
            return order > 0;
        default:
            return order >= 0;
    }
}

}  // namespace radar::script
