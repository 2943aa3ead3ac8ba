#pragma once

// Runs a compiled script: one operand stack, the call frames in a vector (a
// script's recursion never recurses in C++), the globals, the pending write
// line and the lottery library over the run's archive and period.

#include "script/bytecode.h"
#include "script/script_engine.h"

#include <optional>

namespace radar::script {

std::optional<ScriptError> Execute(const CompiledScript& script, const ScriptRun& run);

}  // namespace radar::script
