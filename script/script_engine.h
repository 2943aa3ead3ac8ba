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

// Bounds that keep a faulty script from exhausting the program.
struct ScriptLimits {
    // Routine calls active at once; deeper recursion is a run-time error.
    int maxCallDepth = 10000;
    // Elements of one array, and of all arrays alive at once.
    qint64 maxArrayElements = qint64(16) * 1024 * 1024;
    qint64 maxTotalArrayElements = qint64(64) * 1024 * 1024;
    // Characters of one string.
    qint64 maxStringLength = qint64(64) * 1024 * 1024;
    // Instructions between two calls of keepRunning.
    int pollInterval = 20000;
};

// Where a run reads and writes. The archive and period are read at each
// library call, as they are at that moment.
struct ScriptRun {
    const DrawArchive& archive;
    const AnalysisPeriod& period;
    // Appends one line to the output pane.
    std::function<void(const QString& line)> writeLine;
    // Empties the output pane.
    std::function<void()> clearOutput;
    // Called every pollInterval instructions (and so keeps a window painting);
    // false stops the run with a ScriptError whose `stopped` is set.
    std::function<bool()> keepRunning;
    ScriptLimits limits = {};
};

// Runs `script` to its end: nothing when it ended normally, else the
// run-time error (with its line and column) or the stop. Lines written before
// an error have already reached writeLine; a line begun with write/Print and
// not ended is written when the run ends, however it ends.
std::optional<ScriptError> RunScript(const CompiledScript& script, const ScriptRun& run);

}  // namespace radar::script
