#pragma once

// Turns a parsed program into bytecode: resolves every name to a slot, a
// constant or a routine, declares the variables a script assigns without
// declaring them, folds constant declarations and array bounds, and checks
// argument counts and by-reference arguments.

#include "script/bytecode.h"

#include <memory>

namespace radar::script {

struct CompileResult {
    std::shared_ptr<CompiledScript> script;
    ScriptError error;
};

CompileResult Compile(const ScriptProgram& program);

}  // namespace radar::script
