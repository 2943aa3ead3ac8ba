#include "radar_cli.h"

#include "core/data_folder.h"

#include "cli_command.h"
#include "core/draw_listing.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "period_options.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>

namespace radar::cli {

int Fail(QTextStream& err, ExitCode code, const QString& message) {
    err << "radar-cli: " << message << '\n';
    return code;
}

std::optional<int> WholeOption(const Invocation& call, const QString& name, int low, int high) {
    bool ok = false;
    const int value = call.options.Value(name).trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

int InvalidValue(Invocation& call, const QString& name) {
    return Fail(call.err, ExitUsageError,
                CliText::tr("valore non valido per --%1: %2").arg(name, call.options.Value(name)));
}

void WriteLatin1Page(QTextStream& out, const QString& page) {
    out.flush();
    const auto encoding = out.encoding();
    out.setEncoding(QStringConverter::Latin1);
    out << page;
    out.flush();
    out.setEncoding(encoding);
}

// Loads the archive and resolves the period options, the common start of every
// command that reads draws. An empty archive is no error: the command runs and
// says so. On failure `exitCode` says why and nothing is returned.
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
    return index >= 1 ? QStringLiteral("%1 (%2)").arg(index).arg(archive.DrawDateText(index))
                      : QStringLiteral("-");
}

int RunInfo(Invocation& call) {
    int code = ExitSuccess;
    const std::optional<AnalysisPeriod> period = LoadArchiveAndPeriod(call, code);
    if (!period) {
        return code;
    }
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
    int code = ExitSuccess;
    const std::optional<AnalysisPeriod> period = LoadArchiveAndPeriod(call, code);
    if (!period) {
        return code;
    }
    const QString format = call.options.Value(QStringLiteral("format"), QStringLiteral("text"));
    const DrawArchive& archive = call.state.Archive();
    if (format == QLatin1String("csv")) {
        call.out << DrawListingCsv(archive, *period);
    } else if (format == QLatin1String("json")) {
        call.out << QString::fromUtf8(DrawListingJson(archive, *period));
    } else {
        call.out << DrawListingText(archive, *period);
    }
    return ExitSuccess;
}

const QList<Command>& Commands();

int RunHelp(Invocation& call) {
    call.out << CliText::tr("Uso: radar-cli [--data-dir CARTELLA] [--lang it|en] COMANDO [opzioni]")
             << "\n\n"
             << CliText::tr("Comandi:") << '\n';
    for (const Command& command : Commands()) {
        call.out << "  " << QString::fromLatin1(command.name);
        if (*command.usage) {
            call.out << ' ' << CliText::tr(command.usage);
        }
        call.out << "\n      " << CliText::tr(command.summary) << '\n';
    }
    call.out
        << '\n'
        << CliText::tr(
               "periodo: --from GG/MM/AAAA --to GG/MM/AAAA (date come nella finestra del periodo) "
               "oppure --start N --end N (indici delle estrazioni); senza, tutto l'archivio.")
        << '\n'
        << CliText::tr("Uscita: 0 riuscito, 1 errore di dati o di file, 2 errore d'uso.") << '\n';
    return ExitSuccess;
}

const QList<Command>& Commands() {
    static const QSet<QString> periodAndFormat =
        PeriodOptionNames + QSet<QString>{QStringLiteral("format")};
    static const QList<Command> commands = {
        {"help", "", QT_TRANSLATE_NOOP("RadarCli", "Elenca i comandi."), {}, {}, RunHelp},
        {"info",
         QT_TRANSLATE_NOOP("RadarCli", "[periodo]"),
         QT_TRANSLATE_NOOP(
             "RadarCli",
             "Numero di estrazioni, data della prima e dell'ultima, periodo in vigore."),
         PeriodOptionNames,
         {},
         RunInfo},
        {"draws",
         QT_TRANSLATE_NOOP("RadarCli", "[periodo] [--format text|csv|json]"),
         QT_TRANSLATE_NOOP("RadarCli", "Le estrazioni del periodo, dalla più vecchia."),
         periodAndFormat,
         {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
         RunDraws},
    };
    static const QList<Command> all =
        commands + ArchiveCommands() + StatsCommands() + NumberCommands() + PatternCommands() +
        TableCommands() + ArchiveManagementCommands() + SystemCommands() + ForecastCommands() +
        ProgressionCommands() + ChartCommands() + ScriptCommands();
    return all;
}

const Command* FindCommand(const QString& name) {
    for (const Command& command : Commands()) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

struct GlobalOptions {
    QString dataDir;
    QString lang;
    QString command;
    QStringList commandArguments;
    QString error;
};

GlobalOptions ParseGlobalOptions(const QStringList& arguments) {
    const QSet<QString> valueOptions = {QStringLiteral("data-dir"), QStringLiteral("lang")};
    // The command is the first argument that is neither an option nor an
    // option's value.
    qsizetype commandAt = 0;
    while (commandAt < arguments.size() &&
           arguments.at(commandAt).startsWith(QLatin1String("--"))) {
        const bool takesNext = valueOptions.contains(arguments.at(commandAt).mid(2));
        commandAt += takesNext ? 2 : 1;
    }
    GlobalOptions global;
    const CommandOptions parsed =
        ParseCommandOptions(arguments.mid(0, commandAt), valueOptions, {QStringLiteral("help")});
    global.error = parsed.error;
    global.dataDir = parsed.Value(QStringLiteral("data-dir"));
    global.lang = parsed.Value(QStringLiteral("lang"));
    if (parsed.flags.contains(QStringLiteral("help"))) {
        global.command = QStringLiteral("help");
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
    language.Apply(global.lang == QLatin1String("it") ? ItalianLanguage : EnglishLanguage);
    if (!global.error.isEmpty()) {
        return Fail(err, ExitUsageError, global.error);
    }
    if (!global.lang.isEmpty() && global.lang != QLatin1String("it") &&
        global.lang != QLatin1String("en")) {
        return Fail(err, ExitUsageError,
                    CliText::tr("lingua non valida: %1 (it oppure en)").arg(global.lang));
    }

    const DataFolder folder = ChooseDataFolder(global.dataDir, executableFolder, UserDataFolder());
    if (!folder.problem.isEmpty()) {
        err << "radar-cli: " << folder.problem << '\n';
    }
    RadarState state(folder.path);
    const FileStatus settingsStatus = state.LoadSettings();
    if (global.lang.isEmpty()) {
        language.Apply(state.Settings().LanguageIndex);
    }
    if (!settingsStatus.ok) {
        err << "radar-cli: " << settingsStatus.message << '\n';
    }

    if (global.command.isEmpty()) {
        return Fail(err, ExitUsageError,
                    CliText::tr("manca il comando; \"radar-cli help\" elenca i comandi"));
    }
    const Command* command = FindCommand(global.command);
    if (command == nullptr) {
        return Fail(err, ExitUsageError,
                    CliText::tr("comando sconosciuto: %1; \"radar-cli help\" elenca i comandi")
                        .arg(global.command));
    }
    QStringList commandArguments = global.commandArguments;
    QString fileArgument;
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
    if (options.Has(QStringLiteral("format")) &&
        !command->formats.contains(options.Value(QStringLiteral("format")))) {
        return Fail(err, ExitUsageError,
                    CliText::tr("formato non valido: %1 (%2)")
                        .arg(options.Value(QStringLiteral("format")),
                             command->formats.join(QLatin1Char('|'))));
    }
    Invocation call{state, options, out, err};
    return command->run(call);
}

}  // namespace radar::cli
