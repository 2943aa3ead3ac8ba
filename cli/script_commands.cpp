// The commands on scripts: format prints a Pascal script as the formatter
// lays it out.
#include "cli_command.h"
#include "editor/text_file_io.h"
#include "script/script_formatter.h"

namespace radar::cli {

namespace {

// Scripts are small; anything larger is not one.
constexpr qint64 MaxScriptFileSize = qint64(4) * 1024 * 1024;

int RunFormat(Invocation& call) {
    const QString fileName = call.options.Value(QStringLiteral("file"));
    if (fileName.isEmpty()) {
        return Fail(call.err, ExitUsageError, CliText::tr("manca il file dello script"));
    }
    // Read as the mini editor reads a file: text only, UTF-8 or Latin-1, bounded.
    const OpenedText opened = ReadEditorFile(fileName, MaxScriptFileSize);
    if (!opened.Ok()) {
        return Fail(call.err, ExitDataError, opened.error);
    }
    QStringList lines = opened.text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (const QString& line : FormatPascalScript(lines)) {
        call.out << line << '\n';
    }
    return ExitSuccess;
}

}  // namespace

QList<Command> ScriptCommands() {
    return {
        {"format",
         QT_TRANSLATE_NOOP("RadarCli", "FILE"),
         QT_TRANSLATE_NOOP("RadarCli",
                           "Stampa lo script Pascal di FILE impaginato dal formattatore."),
         {},
         {},
         RunFormat,
         true},
    };
}

}  // namespace radar::cli
