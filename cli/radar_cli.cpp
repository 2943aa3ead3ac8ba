/*
 * Runs one radar-cli invocation and holds the helpers the commands share. RunRadarCli splits off
 * the leading global options (--data-dir, --lang, --help), sets the language, chooses the data
 * folder and loads the settings. It then finds the command in AllCommands, the single table that
 * both dispatch and help read. Next it parses the command's own options and checks --format
 * against the command's list, loads the archive and period when the command asks for them, and
 * calls the command's run function with an Invocation. Messages go to `err` through Fail, whose
 * return value becomes the exit code.
 */
#include "radar_cli.h"

#include "core/data_folder.h"
#include "core/whole_file.h"

#include "cli_command.h"
#include "command_help.h"
#include "core/draw_listing.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "man_page.h"
#include "period_options.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <functional>

namespace radar::cli {

// Returns `code` unchanged, so callers report and exit in one "return Fail(...)".
int Fail(QTextStream& err, ExitCode code, const QString& message) {
    err << "radar-cli: " << message << '\n';
    return code;
}

std::optional<int> WholeOption(const Invocation& call, const QString& name, int low, int high) {
    bool ok = false;
    const int value = call.options.Value(name).trimmed().toInt(&ok);
    // Both bounds are inclusive: with low 1 and high 10, " 10 " gives 10, while "11" or "x" gives
    // nothing.
    if (!ok || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

int MissingOption(Invocation& call, const QString& name) {
    return Fail(call.err, ExitUsageError, CliText::tr("manca l'opzione --%1").arg(name));
}

int InvalidValue(Invocation& call, const QString& name) {
    // The message quotes the value exactly as given, before any trimming.
    return Fail(call.err, ExitUsageError,
                CliText::tr("valore non valido per --%1: %2").arg(name, call.options.Value(name)));
}

void WriteLatin1Page(QTextStream& out, const QString& page) {
    // Flushing before the switch keeps earlier text in the old encoding. Flushing after it makes
    // sure the page is encoded as Latin-1 before the old encoding is restored.
    out.flush();
    const auto encoding = out.encoding();
    out.setEncoding(QStringConverter::Latin1);
    out << page;
    out.flush();
    out.setEncoding(encoding);
}

int PrintReport(Invocation& call, const ReportOutputs& outputs) {
    const Command* command = call.command;
    // Without --format, the command's first listed format is used, or "text" when there is no
    // command or it lists none.
    const QString name = call.options.Value(
        QStringLiteral("format"),
        command != nullptr && !command->formats.isEmpty() ? command->formats.first()
                                                          : QStringLiteral("text"));
    const std::optional<ReportFormat> format = ReportFormatNamed(name);
    // A name ReportFormatNamed knows is still refused when these outputs do not offer that format;
    // the message lists the command's formats joined by "|".
    if (!format || !outputs.Offers(*format)) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("formato non valido: %1 (%2)")
                        .arg(name, command != nullptr ? command->formats.join(QLatin1Char('|'))
                                                      : QString()));
    }
    switch (*format) {
        case ReportFormat::Html:
            WriteLatin1Page(call.out, outputs.html());
            break;
        case ReportFormat::Json:
            // json() gives UTF-8 bytes, which are decoded to text before passing through the
            // stream's own encoding.
            call.out << QString::fromUtf8(outputs.json());
            break;
        case ReportFormat::Csv:
            call.out << outputs.csv();
            break;
        case ReportFormat::Text:
            call.out << outputs.text();
            break;
    }
    return ExitSuccess;
}

// A failed load is a data error. A load warning or an empty archive is only reported, and the
// period is still worked out. A bad period is a usage error. `exitCode` is written only on
// failure.
std::optional<AnalysisPeriod> LoadArchiveAndPeriod(Invocation& call, int& exitCode) {
    const ArchiveStatus status = call.state.LoadDrawArchive();
    if (!status.ok()) {
        exitCode = Fail(call.err, ExitDataError, status.message);
        return std::nullopt;
    }
    if (!status.warning.isEmpty()) {
        call.err << "radar-cli: " << status.warning << '\n';
    }
    if (call.state.Archive().DrawCount() == 0) {
        call.err << CliText::tr("L'archivio %1 è vuoto.")
                        .arg(QDir::toNativeSeparators(call.state.Archive().FilePath()))
                 << '\n';
    }
    QString error;
    std::optional<AnalysisPeriod> period =
        PeriodFromOptions(call.state.Archive(), call.options, error);
    if (!period) {
        exitCode = Fail(call.err, ExitUsageError, error);
    }
    return period;
}

namespace {

QString DrawLine(const DrawArchive& archive, int index) {
    // Indices below 1 print as "-". Index 12 prints as "12 (…)", with the draw's date text in the
    // brackets.
    return index >= 1 ? QStringLiteral("%1 (%2)").arg(index).arg(archive.DrawDateText(index))
                      : QStringLiteral("-");
}

int RunInfo(Invocation& call) {
    // info has needsPeriod, so RunRadarCli calls this only after LoadArchiveAndPeriod has given a
    // period. Draw indices are 1-based: draw 1 is the first and draw `count` the last.
    const std::optional<AnalysisPeriod>& period = call.period;
    const DrawArchive& archive = call.state.Archive();
    const int count = archive.DrawCount();
    call.out << CliText::tr("Archivio: %1").arg(QDir::toNativeSeparators(archive.FilePath()))
             << '\n'
             << CliText::tr("Estrazioni: %1").arg(count) << '\n'
             << CliText::tr("Prima estrazione: %1")
                    .arg(count > 0 ? archive.DrawDateText(1) : QStringLiteral("-"))
             << '\n'
             << CliText::tr("Ultima estrazione: %1")
                    .arg(count > 0 ? archive.DrawDateText(count) : QStringLiteral("-"))
             << '\n';
    // With an empty archive the period is not dereferenced; only "no draw" is printed.
    if (count > 0) {
        call.out << CliText::tr("Periodo: dall'estrazione %1 all'estrazione %2 (%3 estrazioni)")
                        .arg(DrawLine(archive, period->PeriodStart),
                             DrawLine(archive, period->PeriodEnd))
                        .arg(period->Length())
                 << '\n';
    } else {
        call.out << CliText::tr("Periodo: nessuna estrazione") << '\n';
    }
    return ExitSuccess;
}

int RunDraws(Invocation& call) {
    return PrintReport(call, DrawListingOutputs(call.state.Archive(), *call.period));
}

int UnknownCommand(QTextStream& err, const QString& name) {
    return Fail(
        err, ExitUsageError,
        CliText::tr("comando sconosciuto: %1; \"radar-cli help\" elenca i comandi").arg(name));
}

int RunHelp(Invocation& call) {
    // --man takes precedence over a named command, and with neither the whole command list is
    // printed. The command name arrives as the "file" value, which RunRadarCli stores because help
    // takes a file argument.
    if (call.options.Has(QStringLiteral("man"))) {
        call.out << ManPage(AllCommands());
        return ExitSuccess;
    }
    if (!call.options.Has(QStringLiteral("file"))) {
        call.out << CommandListText(AllCommands());
        return ExitSuccess;
    }
    const QString name = call.options.Value(QStringLiteral("file"));
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        return UnknownCommand(call.err, name);
    }
    call.out << CommandHelpText(*command);
    return ExitSuccess;
}

QList<Command> GeneralCommands() {
    // info takes only the period options and draws also takes --format; help has no value options,
    // only the flag --man and a bare command name.
    const QSet<QString> periodAndFormat =
        PeriodOptionNames + QSet<QString>{QStringLiteral("format")};
    return {
        {.name = "help",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[COMANDO] [--man]"),
         .summary =
             QT_TRANSLATE_NOOP("RadarCli", "Elenca i comandi, o descrive il comando nominato."),
         .valueOptions = {},
         .formats = {},
         .run = RunHelp,
         .takesFileArgument = true,
         .flagOptions = {QStringLiteral("man")},
         .optionHelp = {{QT_TRANSLATE_NOOP("RadarCli", "COMANDO"),
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Il comando da descrivere: uso, opzioni ed esempi.")},
                        {"--man", QT_TRANSLATE_NOOP("RadarCli",
                                                    "Stampa invece la pagina di manuale "
                                                    "radar-cli.1, in troff.")}},
         .examples = {"radar-cli help hot", "radar-cli hot --help",
                      "radar-cli help --man | man -l -"}},
        {.name = "info",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[periodo]"),
         .summary = QT_TRANSLATE_NOOP(
             "RadarCli",
             "Numero di estrazioni, data della prima e dell'ultima, periodo in vigore."),
         .valueOptions = PeriodOptionNames,
         .formats = {},
         .run = RunInfo,
         .examples = {"radar-cli info", "radar-cli info --from 01/01/2025 --to 31/12/2025"},
         .needsPeriod = true},
        {.name = "draws",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[periodo] [--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli", "Le estrazioni del periodo, dalla più vecchia."),
         .valueOptions = periodAndFormat,
         .formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
         .run = RunDraws,
         .examples = {"radar-cli draws --start 3900",
                      "radar-cli draws --from 01/12/2025 --format csv"},
         .needsPeriod = true},
    };
}

}  // namespace

const QList<Command>& AllCommands() {
    // The table is built once, on first use. FindCommand returns the first match in this order, so
    // with a duplicate name the earlier group wins.
    static const QList<Command> all =
        GeneralCommands() + ArchiveCommands() + StatsCommands() + NumberCommands() +
        PatternCommands() + TableCommands() + ArchiveManagementCommands() + SystemCommands() +
        ForecastCommands() + ProgressionCommands() + ChartCommands() + ScriptCommands();
    return all;
}

// The comparison is exact, case included; the pointer returned points into the static table and
// stays valid.
const Command* FindCommand(const QString& name) {
    for (const Command& command : AllCommands()) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

namespace {

struct GlobalOptions {
    QString dataDir;
    QString lang;
    QString command;
    QStringList commandArguments;
    QString error;
};

bool IsHelpRequest(const QString& argument) {
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// Only leading arguments are global: each one starting with "--", or -h, is consumed. --data-dir
// and --lang take two arguments (option and value); every other option takes one. Example: "--lang
// en --help hot" gives lang "en", command "help" and arguments ["hot"].
GlobalOptions ParseGlobalOptions(const QStringList& arguments) {
    const QSet<QString> valueOptions = {QStringLiteral("data-dir"), QStringLiteral("lang")};
    // The command is the first argument that is neither an option nor an
    // option's value.
    QStringList globalArguments;
    bool help = false;
    qsizetype commandAt = 0;
    while (commandAt < arguments.size() &&
           (arguments.at(commandAt).startsWith(QLatin1String("--")) ||
            IsHelpRequest(arguments.at(commandAt)))) {
        const QString& argument = arguments.at(commandAt);
        if (IsHelpRequest(argument)) {
            help = true;
            ++commandAt;
            continue;
        }
        // Only the separate form takes the next argument; "--lang=en" counts as one, since mid(2)
        // is then "lang=en".
        const qsizetype length = valueOptions.contains(argument.mid(2)) ? 2 : 1;
        globalArguments += arguments.mid(commandAt, length);
        commandAt += length;
    }
    GlobalOptions global;
    // Only the two value option names are passed, so any other leading "--" option is left to
    // ParseCommandOptions to judge; its error text is kept for RunRadarCli to report.
    const CommandOptions parsed = ParseCommandOptions(globalArguments, valueOptions);
    global.error = parsed.error;
    global.dataDir = parsed.Value(QStringLiteral("data-dir"));
    global.lang = parsed.Value(QStringLiteral("lang"));
    if (help) {
        // "radar-cli --help hot" asks for the help of hot.
        global.command = QStringLiteral("help");
        // Only the next argument, the command to describe, is kept; anything after it is dropped.
        global.commandArguments = arguments.mid(commandAt, 1);
    } else if (commandAt < arguments.size()) {
        global.command = arguments.at(commandAt);
        global.commandArguments = arguments.mid(commandAt + 1);
    }
    return global;
}

}  // namespace

int RunRadarCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
                const QString& executableFolder) {
    const GlobalOptions global = ParseGlobalOptions(arguments);
    LanguageSwitch language;
    // The texts and the month and day names scripts ask for follow one choice.
    const auto speak = [&language](int languageIndex) {
        QLocale::setDefault(ProgramLocale(language.Apply(languageIndex)));
    };
    // The language is set before any message can be printed, so even errors in the global options
    // are in the language asked for. Any value other than "it" speaks English until it is checked
    // below.
    speak(global.lang == QLatin1String("it") ? ItalianLanguage : EnglishLanguage);
    if (!global.error.isEmpty()) {
        return Fail(err, ExitUsageError, global.error);
    }
    // An empty --lang is allowed and leaves the choice to the settings, below.
    if (!global.lang.isEmpty() && global.lang != QLatin1String("it") &&
        global.lang != QLatin1String("en")) {
        return Fail(err, ExitUsageError,
                    CliText::tr("lingua non valida: %1 (it oppure en)").arg(global.lang));
    }

    const DataFolder folder = ChooseDataFolder(global.dataDir, executableFolder, UserDataFolder());
    // A problem with the chosen folder is printed but does not stop the run.
    if (!folder.problem.isEmpty()) {
        err << "radar-cli: " << folder.problem << '\n';
    }
    // What a save killed half way left behind goes before anything is read.
    RemoveStaleTemporaries(folder.path);
    RadarState state(folder.path, ArchivePlaceFor(global.dataDir));
    const FileStatus settingsStatus = state.LoadSettings();
    // Without --lang, the language saved in the settings replaces the one set above, once the
    // settings are loaded.
    if (global.lang.isEmpty()) {
        speak(state.Settings().LanguageIndex);
    }
    if (!state.ArchiveFolderProblem().isEmpty()) {
        err << "radar-cli: " << state.ArchiveFolderProblem() << '\n';
    }
    // Settings that could not be loaded are reported, but the command still runs with the settings
    // LoadSettings left.
    if (!settingsStatus.ok) {
        err << "radar-cli: " << settingsStatus.message << '\n';
    }

    if (global.command.isEmpty()) {
        return Fail(err, ExitUsageError,
                    CliText::tr("manca il comando; \"radar-cli help\" elenca i comandi"));
    }
    const Command* command = FindCommand(global.command);
    if (command == nullptr) {
        return UnknownCommand(err, global.command);
    }
    // Asking for help never runs the command, so it needs no archive.
    if (std::any_of(global.commandArguments.cbegin(), global.commandArguments.cend(),
                    IsHelpRequest)) {
        out << CommandHelpText(*command);
        return ExitSuccess;
    }
    QStringList commandArguments = global.commandArguments;
    QString fileArgument;
    // A leading argument not starting with "--" becomes the file argument, and only for commands
    // that take one. It is stored as the "file" option after parsing, so "file" need not be among
    // the command's value options.
    if (command->takesFileArgument && !commandArguments.isEmpty() &&
        !commandArguments.first().startsWith(QLatin1String("--"))) {
        fileArgument = commandArguments.takeFirst();
    }
    CommandOptions options =
        ParseCommandOptions(commandArguments, command->valueOptions, command->flagOptions);
    if (!fileArgument.isEmpty()) {
        options.values.insert(QStringLiteral("file"), fileArgument);
    }
    if (!options.error.isEmpty()) {
        return Fail(err, ExitUsageError, options.error);
    }
    // Checked here, before any archive is loaded, so a wrong --format fails at once; PrintReport
    // checks again against what the outputs offer.
    if (options.Has(QStringLiteral("format")) &&
        !command->formats.contains(options.Value(QStringLiteral("format")))) {
        return Fail(err, ExitUsageError,
                    CliText::tr("formato non valido: %1 (%2)")
                        .arg(options.Value(QStringLiteral("format")),
                             command->formats.join(QLatin1Char('|'))));
    }
    Invocation call{state, options, out, err, command};
    // Only commands with needsPeriod load the archive; for every other command call.period stays
    // empty and must not be dereferenced.
    if (command->needsPeriod) {
        int code = ExitSuccess;
        call.period = LoadArchiveAndPeriod(call, code);
        if (!call.period) {
            return code;
        }
    }
    return command->run(call);
}

}  // namespace radar::cli
