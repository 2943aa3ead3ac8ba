// The commands on scripts: script runs one against the archive and period as
// the script windows do, format prints a Pascal script as the formatter lays
// it out.
#include "cli_command.h"
#include "core/radar_state.h"
#include "editor/text_file_io.h"
#include "period_options.h"
#include "script/script_engine.h"
#include "script/script_formatter.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace radar::cli {

namespace {

// Scripts are small; anything larger is not one.
constexpr qint64 MaxScriptFileSize = qint64(4) * 1024 * 1024;

// The script named by the command's FILE argument, read as the mini editor
// reads a file: text only, UTF-8 or Latin-1, bounded. Nothing (and `exitCode`
// set) when there is none or it cannot be read.
std::optional<QString> ReadScriptText(Invocation& call, int& exitCode) {
    // `exitCode` is written only on the two failure paths. Callers therefore start it at
    // ExitSuccess and return it as it stands whenever nothing comes back.
    const QString fileName = call.options.Value(QStringLiteral("file"));
    if (fileName.isEmpty()) {
        exitCode = Fail(call.err, ExitUsageError, CliText::tr("manca il file dello script"));
        return std::nullopt;
    }
    // ReadEditorFile applies the size bound of 4 × 1024 × 1024 = 4,194,304 bytes and the encoding
    // rules. Its error text is passed through unchanged as the data-error message.
    const OpenedText opened = ReadEditorFile(fileName, MaxScriptFileSize);
    if (!opened.Ok()) {
        exitCode = Fail(call.err, ExitDataError, opened.error);
        return std::nullopt;
    }
    return opened.text;
}

// --dialect when given, else the file's extension: ".bas" is Basic, anything
// else Pascal (the Pascal window saves ".pas" and ".pas.script").
std::optional<script::ScriptDialect> ChosenDialect(const Invocation& call) {
    const QString named = call.options.Value(QStringLiteral("dialect"));
    // An empty --dialect value counts as absent. QFileInfo::suffix keeps only what follows the
    // last dot. So "a.pas.script" gives "script" and falls to Pascal, while "METODO.BAS" matches
    // "bas" without regard to case and gives Basic.
    if (named.isEmpty()) {
        const QString suffix = QFileInfo(call.options.Value(QStringLiteral("file"))).suffix();
        return suffix.compare(QLatin1String("bas"), Qt::CaseInsensitive) == 0
                   ? script::ScriptDialect::Basic
                   : script::ScriptDialect::Pascal;
    }
    // A named dialect matches only in lower case, unlike the extension. "Pascal" reaches the
    // nullopt below, and the caller reports it as an invalid value for --dialect.
    if (named == QLatin1String("pascal")) {
        return script::ScriptDialect::Pascal;
    }
    if (named == QLatin1String("basic")) {
        return script::ScriptDialect::Basic;
    }
    return std::nullopt;
}

// "FILE:LINE:COLUMN: message", as compilers write it, so editors can jump there.
int ScriptFailure(Invocation& call, const script::ScriptError& error) {
    // The file name is printed exactly as given on the command line, and line and column come
    // straight from the error's position. Compile errors and runtime errors therefore read alike.
    call.err << call.options.Value(QStringLiteral("file")) << ':' << error.pos.line << ':'
             << error.pos.column << ": " << error.message << '\n';
    // Flushing here puts the message out before the exit code is handed back to the dispatcher.
    call.err.flush();
    return ExitDataError;
}

int RunScriptFile(Invocation& call) {
    // The checks run in this order: read the file, choose the dialect, check the timeout, and only
    // then compile. Nothing reads the archive until the source has compiled.
    int code = ExitSuccess;
    const std::optional<QString> source = ReadScriptText(call, code);
    if (!source) {
        return code;
    }
    const std::optional<script::ScriptDialect> dialect = ChosenDialect(call);
    if (!dialect) {
        return InvalidValue(call, QStringLiteral("dialect"));
    }
    // --timeout is optional. When present, it must be a whole number of seconds from 1 to 86,400
    // (24 × 3600), and a present but bad value is refused rather than ignored.
    const bool timed = call.options.Has(QStringLiteral("timeout"));
    const std::optional<int> timeout =
        timed ? WholeOption(call, QStringLiteral("timeout"), 1, 24 * 3600) : std::nullopt;
    if (timed && !timeout) {
        return InvalidValue(call, QStringLiteral("timeout"));
    }
    const script::CompileOutcome compiled = script::CompileScript(*source, *dialect);
    if (!compiled.Ok()) {
        return ScriptFailure(call, compiled.error);
    }
    const int timeoutSeconds = timeout.value_or(0);
    // Seconds become milliseconds: --timeout 60 gives a 60,000 ms timer that starts here, after
    // compiling, so compile time is not counted. Without --timeout the timer is Forever, and the
    // keep-going callback below always answers true.
    const QDeadlineTimer deadline = timeout ? QDeadlineTimer(qint64(timeoutSeconds) * 1000)
                                            : QDeadlineTimer(QDeadlineTimer::Forever);
    // `run`, `call` and `deadline` all live until this function returns. The reference captures in
    // the callbacks stay valid for the RunScript call below.
    const script::ScriptRun run{
        call.state.Archive(),
        *call.period,
        [&call](const QString& line) { call.out << line << '\n'; },
        // A terminal keeps what it has shown: clearing the output pane has
        // nothing to clear here.
        [] {},
        [&deadline] { return !deadline.hasExpired(); },
        script::ScriptLimitsFromSettings(call.state.SettingsFile()),
    };
    const std::optional<script::ScriptError> error = script::RunScript(*compiled.script, run);
    // Lines the script wrote before any failure reach standard output before a message goes to the
    // error stream.
    call.out.flush();
    if (!error) {
        return ExitSuccess;
    }
    // A stopped run is reported with the number of seconds given, not with a position. Any other
    // runtime error uses the FILE:LINE:COLUMN form.
    if (error->stopped) {
        return Fail(call.err, ExitDataError,
                    CliText::tr("script interrotto dopo %1 secondi").arg(timeoutSeconds));
    }
    return ScriptFailure(call, *error);
}

int RunFormat(Invocation& call) {
    int code = ExitSuccess;
    const std::optional<QString> text = ReadScriptText(call, code);
    if (!text) {
        return code;
    }
    // The text is split on '\n' alone, and one trailing empty piece is dropped, so a final newline
    // adds no blank line. "a\nb\n" splits to ["a","b",""] and becomes ["a","b"], while "a\n\n"
    // still ends with one empty line.
    QStringList lines = text->split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    // The formatter runs inside the report's text callback, which reads `lines` by reference. It
    // always lays the text out as Pascal, whatever the extension, and the file is never written
    // back.
    return PrintReport(call, {.text = [&] { return LinesText(FormatPascalScript(lines)); }});
}

}  // namespace

QList<Command> ScriptCommands() {
    // `script` takes the period options plus dialect and timeout, and sets needsPeriod;
    // RunScriptFile dereferences call.period. `format` takes no value options and does not ask for
    // a period.
    return {
        {.name = "script",
         .usage =
             QT_TRANSLATE_NOOP("RadarCli", "FILE [--dialect pascal|basic] [--timeout S] [periodo]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Esegue lo script di FILE sull'archivio e sul periodo e "
                                      "stampa le righe che scrive; il dialetto segue "
                                      "l'estensione (.bas: Basic)."),
         .valueOptions = PeriodOptionNames +
                         QSet<QString>{QStringLiteral("dialect"), QStringLiteral("timeout")},
         .formats = {},
         .run = RunScriptFile,
         .takesFileArgument = true,
         .optionHelp = {{"FILE",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Lo script; un errore stampa FILE:RIGA:COLONNA e il "
                                           "messaggio (uscita 1).")},
                        {"--dialect pascal|basic",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Il dialetto; senza, .bas è Basic e ogni altra "
                                           "estensione Pascal.")},
                        {"--timeout S",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Ferma lo script ancora in corso dopo S secondi "
                                           "(uscita 1).")}},
         .examples = {"radar-cli script ritardi.pas",
                      "radar-cli script metodo.bas --timeout 60 --start 3800"},
         .needsPeriod = true},
        {.name = "format",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "FILE"),
         .summary = QT_TRANSLATE_NOOP(
             "RadarCli", "Stampa lo script Pascal di FILE impaginato dal formattatore."),
         .valueOptions = {},
         .formats = {},
         .run = RunFormat,
         .takesFileArgument = true,
         .optionHelp = {{"FILE", QT_TRANSLATE_NOOP("RadarCli",
                                                   "Lo script Pascal da impaginare; il file "
                                                   "resta com'è.")}},
         .examples = {"radar-cli format ritardi.pas > ritardi-ordinato.pas"}},
    };
}

}  // namespace radar::cli
