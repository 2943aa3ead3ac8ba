/*
 * Ties the parsers, the compiler and the virtual machine together behind the engine's entry
 * points. CompileScript refuses an overlong source before parsing, parses it with its dialect's
 * parser and compiles the tree, stopping at the first error of either stage.
 * ScriptLimitsFromSettings builds a run's limits from the settings file. RunScript hands the
 * compiled script and its run straight to Execute.
 */
#include "script/script_engine.h"

#include "script/engine_text.h"

#include "core/ini_file.h"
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
    // Every dialect other than Pascal goes to the Basic parser.
    ParseResult parsed =
        dialect == ScriptDialect::Pascal ? ParsePascal(source) : ParseBasic(source);
    if (!parsed.Ok()) {
        outcome.error = parsed.error;
        return outcome;
    }
    // Both the script and the error are passed on as Compile left them, and Ok() depends only on
    // whether a script came back.
    CompileResult compiled = Compile(*parsed.program);
    outcome.script = std::move(compiled.script);
    outcome.error = compiled.error;
    return outcome;
}

ScriptLimits ScriptLimitsFromSettings(const IniFile& settings) {
    const int megabytes =
        ReadSettingValue(settings, QStringLiteral("ScriptSettings"),
                         QStringLiteral("MemoryBudgetMB"), DefaultScriptMemoryBudgetMB);
    ScriptLimits limits;
    // A hand-edited file may hold anything: a budget too small to run the
    // sample or larger than any machine falls back to the default.
    if (megabytes >= MinScriptMemoryBudgetMB && megabytes <= MaxScriptMemoryBudgetMB) {
        // The cast comes before the multiplication so that budgets up to 64 * 1024 MB cannot
        // overflow int: 512 becomes 536870912 bytes.
        limits.memoryBudget = qint64(megabytes) * 1024 * 1024;
    }
    return limits;
}

std::optional<ScriptError> RunScript(const CompiledScript& script, const ScriptRun& run) {
    return Execute(script, run);
}

}  // namespace radar::script
