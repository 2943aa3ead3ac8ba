#include "script/script_engine.h"

#include "script/engine_text.h"

#include "script/basic_parser.h"
#include "script/compiler.h"
#include "script/pascal_parser.h"
#include "script/virtual_machine.h"

namespace radar::script {

CompileOutcome CompileScript(const QString& source, ScriptDialect dialect) {
    CompileOutcome outcome;
    if (source.size() > MaxScriptSourceLength) {
        outcome.error = {{1, 1},
                         EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                      "script troppo grande: più di %1 caratteri"))
                             .arg(MaxScriptSourceLength),
                         false};
        return outcome;
    }
    ParseResult parsed =
        dialect == ScriptDialect::Pascal ? ParsePascal(source) : ParseBasic(source);
    if (!parsed.Ok()) {
        outcome.error = parsed.error;
        return outcome;
    }
    CompileResult compiled = Compile(*parsed.program);
    outcome.script = std::move(compiled.script);
    outcome.error = compiled.error;
    return outcome;
}

std::optional<ScriptError> RunScript(const CompiledScript& script, const ScriptRun& run) {
    return Execute(script, run);
}

}  // namespace radar::script
