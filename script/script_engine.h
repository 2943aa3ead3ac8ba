#pragma once

// The script engine as its users see it: compile a source in one of the two
// dialects, then run the compiled script against the archive and period any
// number of times. Nothing is global: every compiled script and every run is
// independent, so two windows (or two tests) never share interpreter state.
//
// A script can do nothing but compute and write lines: there is no routine
// that reads or writes files, starts a process or uses the network.

#include "script/syntax_tree.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace radar {
class DrawArchive;
class IniFile;
struct AnalysisPeriod;
}  // namespace radar

namespace radar::script {

class CompiledScript;

struct CompileOutcome {
    std::shared_ptr<const CompiledScript> script;
    ScriptError error;

    bool Ok() const { return script != nullptr; }
};

// The longest source the engine reads, in characters: as large as the script
// files radar-cli and the windows open. Parsing keeps a token per few
// characters, so a pasted text of hundreds of megabytes would otherwise take
// gigabytes before its first error.
inline constexpr qsizetype MaxScriptSourceLength = qsizetype(4) * 1024 * 1024;

// Parses `source` in `dialect` and compiles it; the error names the line and
// column of the first fault. A source longer than MaxScriptSourceLength is
// refused unread, at 1:1.
CompileOutcome CompileScript(const QString& source, ScriptDialect dialect);

// The memory budget of a run, in megabytes, when the settings name none (or
// one outside Min..Max).
inline constexpr int DefaultScriptMemoryBudgetMB = 512;
inline constexpr int MinScriptMemoryBudgetMB = 16;
inline constexpr int MaxScriptMemoryBudgetMB = 64 * 1024;

// Bounds that keep a faulty script from exhausting the program.
struct ScriptLimits {
    // Routine calls active at once; deeper recursion is a run-time error.
    int maxCallDepth = 10000;
    // Elements of one array, and of all arrays alive at once.
    qint64 maxArrayElements = qint64(16) * 1024 * 1024;
    qint64 maxTotalArrayElements = qint64(64) * 1024 * 1024;
    // Characters of one string.
    qint64 maxStringLength = qint64(64) * 1024 * 1024;
    // Bytes of all strings and arrays alive at once; past it the run ends
    // with a run-time error. A string copied from variable to variable counts
    // once; each string a step makes counts in full, even where Qt shares its
    // characters with another (a copy of a whole string), so the figure never
    // falls short of what the run holds.
    qint64 memoryBudget = qint64(DefaultScriptMemoryBudgetMB) * 1024 * 1024;
    // Milliseconds between two calls of keepRunning, however long the
    // instructions take: a stop is seen within this much time plus the
    // longest single step (copying one string or array of the sizes above).
    int pollMilliseconds = 25;
};

// The limits with the memory budget the settings file keeps in
// [ScriptSettings] MemoryBudgetMB (whole megabytes).
ScriptLimits ScriptLimitsFromSettings(const IniFile& settings);

// Where a run reads and writes. The archive and period are read at each
// library call, as they are at that moment.
struct ScriptRun {
    const DrawArchive& archive;
    const AnalysisPeriod& period;
    // Appends one line to the output pane.
    std::function<void(const QString& line)> writeLine;
    // Empties the output pane.
    std::function<void()> clearOutput;
    // Called every pollMilliseconds of running (and so keeps a window
    // painting); false stops the run with a ScriptError whose `stopped` is set.
    std::function<bool()> keepRunning;
    ScriptLimits limits = {};
};

// Runs `script` to its end: nothing when it ended normally, else the
// run-time error (with its line and column) or the stop. Lines written before
// an error have already reached writeLine; a line begun with write/Print and
// not ended is written when the run ends, however it ends.
std::optional<ScriptError> RunScript(const CompiledScript& script, const ScriptRun& run);

}  // namespace radar::script
