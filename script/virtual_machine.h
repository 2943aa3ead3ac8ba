#pragma once

// Runs a compiled script: one operand stack, the call frames in a vector (a
// script's recursion never recurses in C++), the globals, the pending write
// line and the lottery library over the run's archive and period.

#include "script/bytecode.h"
#include "script/script_engine.h"

#include <optional>

namespace radar::script {

std::optional<ScriptError> Execute(const CompiledScript& script, const ScriptRun& run);

// The operators on values, shared with the compiler's folding of constants.
// False leaves the message in `error`.
bool ApplyBinary(BinaryOp op, const Value& left, const Value& right, ScriptDialect dialect,
                 Value& result, QString& error);
bool ApplyUnary(UnaryOp op, const Value& operand, ScriptDialect dialect, Value& result,
                QString& error);
// Converts `value` for a variable of type `kind` (Basic converts freely,
// Pascal only widens integers to reals).
bool CoerceValue(TypeKind kind, ScriptDialect dialect, Value& value, QString& error);

}  // namespace radar::script
