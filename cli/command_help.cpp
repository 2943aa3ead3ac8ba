/*
 * Builds the help texts from each Command's usage, summary, optionHelp and examples, and
 * translates them when the text is built. The period options, the global options and the --format
 * line are written once here instead of in every command. CommandHelpText puts together the usage,
 * the summary, an options section and the examples. CommandListText lists the global options,
 * every command, the period summary and the exit codes. Both lay out their text through Section
 * and UsageLine.
 */
#include "command_help.h"

#include "period_options.h"

namespace radar::cli {

namespace {

// Written once for every command that takes a period.
const QList<OptionHelp> PeriodOptionHelp{
    {QT_TRANSLATE_NOOP("RadarCli", "--from GG/MM/AAAA"),
     QT_TRANSLATE_NOOP("RadarCli",
                       "Il primo giorno del periodo; una data senza estrazione vale "
                       "l'estrazione precedente.")},
    {QT_TRANSLATE_NOOP("RadarCli", "--to GG/MM/AAAA"),
     QT_TRANSLATE_NOOP("RadarCli",
                       "L'ultimo giorno del periodo; un inizio dopo la fine diventa la fine.")},
    {"--start N",
     QT_TRANSLATE_NOOP("RadarCli",
                       "La prima estrazione del periodo per indice (1 è la più vecchia); non si "
                       "usa con --from e --to.")},
    {"--end N",
     QT_TRANSLATE_NOOP("RadarCli",
                       "L'ultima estrazione del periodo per indice. Senza opzioni di periodo, "
                       "tutto l'archivio.")},
};

// These go before the command name and appear only in the command list, never in a single
// command's help.
const QList<OptionHelp> GlobalOptionHelp{
    {QT_TRANSLATE_NOOP("RadarCli", "--data-dir CARTELLA"),
     QT_TRANSLATE_NOOP("RadarCli",
                       "La cartella dei file di dati, archivio compreso; senza, quella accanto "
                       "al programma o, per un programma installato, la cartella dei dati "
                       "dell'utente, con l'archivio aperto l'ultima volta dalle finestre.")},
    {"--lang it|en",
     QT_TRANSLATE_NOOP("RadarCli", "La lingua dei messaggi; senza, quella delle impostazioni.")},
    {"--help, -h",
     QT_TRANSLATE_NOOP("RadarCli",
                       "Come il comando help; dopo il nome di un comando, l'aiuto di quel "
                       "comando, senza eseguirlo.")},
};

// Joins the accepted formats with '|' and names the first as the default; for example,
// {"text","json"} gives "--format text|json". It calls first(), so the list must not be empty,
// which OptionLines checks.
OptionLine FormatLine(const QStringList& formats) {
    return {QStringLiteral("--format ") + formats.join(QLatin1Char('|')),
            CliText::tr("Il formato dell'uscita (predefinito: %1).").arg(formats.first())};
}

// "  --number N\n      What it does.\n" for each line, under a heading.
QString Section(const QString& heading, const QList<OptionLine>& lines) {
    // Each option is indented two spaces, with its description on its own line indented six.
    QString text = heading + QLatin1Char('\n');
    for (const OptionLine& line : lines) {
        text += QStringLiteral("  ") + line.option + QStringLiteral("\n      ") + line.description +
                QLatin1Char('\n');
    }
    return text;
}

QString ExamplesSection(const Command& command) {
    QString text = CliText::tr("Esempi:") + QLatin1Char('\n');
    for (const char* example : command.examples) {
        // Examples are decoded as UTF-8 and printed as written, without translation.
        text += QStringLiteral("  ") + QString::fromUtf8(example) + QLatin1Char('\n');
    }
    return text;
}

QString UsageLine(const QString& synopsis) {
    return CliText::tr("Uso: %1").arg(synopsis) + QLatin1Char('\n');
}

}  // namespace

QString PeriodSummary() {
    return CliText::tr(
        "periodo: --from GG/MM/AAAA --to GG/MM/AAAA (date come nella finestra del periodo) "
        "oppure --start N --end N (indici delle estrazioni); senza, tutto l'archivio.");
}

QString GlobalSynopsis() {
    return CliText::tr("radar-cli [--data-dir CARTELLA] [--lang it|en]");
}

QString CommandSynopsis(const Command& command) {
    return GlobalSynopsis() + QLatin1Char(' ') + QString::fromLatin1(command.name) +
           QLatin1Char(' ') + CliText::tr(command.usage);
}

QList<OptionLine> TranslatedLines(const QList<OptionHelp>& entries) {
    QList<OptionLine> lines;
    for (const OptionHelp& entry : entries) {
        // Both fields go through tr. An entry with no translation, such as "--start N", comes back
        // unchanged.
        lines << OptionLine{CliText::tr(entry.option), CliText::tr(entry.description)};
    }
    return lines;
}

QList<OptionLine> GlobalOptionLines() {
    return TranslatedLines(GlobalOptionHelp);
}

QList<OptionLine> OptionLines(const Command& command) {
    QList<OptionLine> lines = TranslatedLines(command.optionHelp);
    // QSet::contains with a set is true only when every period option name is among the command's
    // value options, so a command that takes only some of them gets no period help.
    if (command.valueOptions.contains(PeriodOptionNames)) {
        lines += TranslatedLines(PeriodOptionHelp);
    }
    // A command with no formats gets no --format line, which also keeps FormatLine from calling
    // first() on an empty list.
    if (!command.formats.isEmpty()) {
        lines << FormatLine(command.formats);
    }
    return lines;
}

QString CommandHelpText(const Command& command) {
    QString text = UsageLine(CommandSynopsis(command)) + QLatin1Char('\n') +
                   CliText::tr(command.summary) + QStringLiteral("\n\n");
    // The Options heading is left out entirely when the command has no option lines.
    if (const QList<OptionLine> lines = OptionLines(command); !lines.isEmpty()) {
        text += Section(CliText::tr("Opzioni:"), lines) + QLatin1Char('\n');
    }
    return text + ExamplesSection(command);
}

QString CommandListText(const QList<Command>& commands) {
    QString text =
        UsageLine(GlobalSynopsis() + QLatin1Char(' ') + CliText::tr("COMANDO [opzioni]")) +
        QLatin1Char('\n') + Section(CliText::tr("Opzioni globali:"), GlobalOptionLines()) +
        QLatin1Char('\n') + CliText::tr("Comandi:") + QLatin1Char('\n');
    // Commands are listed in the order of the list passed in.
    for (const Command& command : commands) {
        text += QStringLiteral("  ") + QString::fromLatin1(command.name) + QLatin1Char(' ') +
                CliText::tr(command.usage) + QStringLiteral("\n      ") +
                CliText::tr(command.summary) + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + PeriodSummary() + QLatin1Char('\n') +
           CliText::tr("Uscita: 0 riuscito, 1 errore di dati o di file, 2 errore d'uso.") +
           QLatin1Char('\n') +
           CliText::tr(
               "\"radar-cli help COMANDO\" o \"radar-cli COMANDO --help\" mostra l'uso, "
               "le opzioni e gli esempi di un comando.") +
           QLatin1Char('\n');
}

}  // namespace radar::cli
