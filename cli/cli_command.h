#pragma once

#include "cli_options.h"
#include "core/analysis_period.h"
#include "core/report_outputs.h"
#include "radar_cli.h"

#include <QList>
#include <QTextStream>
#include <functional>
#include <optional>

namespace radar {
class RadarState;
}

namespace radar::cli {

struct Command;

// One run of a command: the program's state, its parsed options and where
// results and messages go.
struct Invocation {
    RadarState& state;
    const CommandOptions& options;
    QTextStream& out;
    QTextStream& err;
    const Command* command = nullptr;  // the command being run
    // The period of the options over the loaded archive, for a command that
    // needs one; the archive is loaded before such a command runs.
    std::optional<AnalysisPeriod> period = std::nullopt;
};

// One entry of a command's help: an option as it is written, or the argument
// the command takes first, and what it does.
struct OptionHelp {
    const char* option;       // "--number N"; marked for translation when it holds words
    const char* description;  // marked for translation
};

struct Command {
    const char* name;
    const char* usage;    // what follows the name, marked for translation
    const char* summary;  // marked for translation
    QSet<QString> valueOptions;
    QStringList formats;  // the accepted --format values, first is the default
    std::function<int(Invocation&)> run;
    bool takesFileArgument = false;  // an optional FILE before the options, as "file"
    QSet<QString> flagOptions = {};  // options that take no value ("--yes")
    // The command's own options for its help, in the order of its usage. The
    // period options and --format are described by the help itself, the same
    // for every command that takes them.
    QList<OptionHelp> optionHelp = {};
    QList<const char*> examples = {};  // whole command lines, never translated
    // The command reads draws over a period: the archive is loaded and the
    // period options resolved before it runs (Invocation::period); a failure
    // there ends the run before the command starts.
    bool needsPeriod = false;
};

// Every command, in the order "radar-cli help" lists them.
const QList<Command>& AllCommands();
// Nothing when no command is called `name`.
const Command* FindCommand(const QString& name);

// Writes "radar-cli: message" to the error stream and returns `code`.
int Fail(QTextStream& err, ExitCode code, const QString& message);

// Writes an HTML page of the report frame, which declares ISO-8859-1, in that
// encoding; the stream keeps its own encoding for what follows.
void WriteLatin1Page(QTextStream& out, const QString& page);

// "manca l'opzione --name", a usage error.
int MissingOption(Invocation& call, const QString& name);

// "valore non valido per --name: value", a usage error.
int InvalidValue(Invocation& call, const QString& name);

// The whole number given to --`name`, when it lies within low..high.
std::optional<int> WholeOption(const Invocation& call, const QString& name, int low, int high);

// Prints the output of the --format asked for (the command's first format when
// none is) and returns success; the page goes out in ISO-8859-1, as its frame
// declares.
int PrintReport(Invocation& call, const ReportOutputs& outputs);

// Loads the archive and resolves the period options, what the program does
// before a command that needs a period runs. An empty archive is no error: the
// command runs and says so. On failure `exitCode` says why and nothing is
// returned.
std::optional<AnalysisPeriod> LoadArchiveAndPeriod(Invocation& call, int& exitCode);

// The commands that add draws to the archive: add, paste, update.
QList<Command> ArchiveCommands();
// The statistical analyses: search, extracted.
QList<Command> StatsCommands();
// The single numbers: hot, cycles, follow.
QList<Command> NumberCommands();
// Patterns across draws: isochronous, cyclometry.
QList<Command> PatternCommands();
// The tables: tables, table, board.
QList<Command> TableCommands();
// Managing the archive: import, export, init, remove-last, check.
QList<Command> ArchiveManagementCommands();
// The systems: systems, system, integral, verify, wheel-check, combinations.
QList<Command> SystemCommands();
// The forecast methods and their back-test: forecast.
QList<Command> ForecastCommands();
// Betting progressions: progression.
QList<Command> ProgressionCommands();
// The charts' data and pictures: chart.
QList<Command> ChartCommands();
// Scripts: format.
QList<Command> ScriptCommands();

}  // namespace radar::cli
