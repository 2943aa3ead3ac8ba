/*
 * Builds the troff manual page from the same command table that feeds help. Preamble writes the
 * title, name, synopsis, description and global options. CommandEntry adds one subsection per
 * command, built from its usage, summary, option lines and examples. Closing adds the files, exit
 * statuses, examples and see-also sections. Every piece of user-facing text passes through
 * TroffText, while macro lines are written raw. Texts are marked with QT_TRANSLATE_NOOP and
 * translated through CliText::tr only while the page is built, so the page follows the language in
 * force.
 */
#include "man_page.h"

#include "command_help.h"
#include "core/program_info.h"

#include <array>

namespace radar::cli {

namespace {

// `line` goes into a literal block exactly as typed. `description` is a translation key resolved
// in Closing.
struct Example {
    const char* line;  // never translated
    const char* description;
};

// These are the page-wide examples for the ESEMPI section, kept apart from each command's own
// examples.
constexpr std::array<Example, 4> ManExamples{{
    {"radar-cli info",
     QT_TRANSLATE_NOOP("RadarCli", "Quante estrazioni ha l'archivio e quale periodo vale.")},
    {"radar-cli draws --from 01/12/2025 --format csv",
     QT_TRANSLATE_NOOP("RadarCli", "Le estrazioni dal primo dicembre 2025, in CSV.")},
    {"radar-cli --lang en hot --format json > hot.json",
     QT_TRANSLATE_NOOP("RadarCli",
                       "Ritardo e frequenza di ogni numero in JSON, con i messaggi in inglese.")},
    {"radar-cli --data-dir /tmp/radar update",
     QT_TRANSLATE_NOOP("RadarCli",
                       "Aggiunge dal servizio di aggiornamento le estrazioni mancanti all'archivio "
                       "di un'altra cartella.")},
}};

// Each pair becomes one tagged entry through TranslatedLines. The left column is a file name,
// shown as it stands, and the right column is translated.
const QList<OptionHelp> DataFiles{
    {"RadarExtr.dat",
     QT_TRANSLATE_NOOP("RadarCli",
                       "L'archivio delle estrazioni: nella cartella dei dati o in quella che le "
                       "impostazioni ricordano ([Archivio] Cartella=).")},
    {"RadarExtr-*.dat",
     QT_TRANSLATE_NOOP("RadarCli",
                       "Un archivio sostituito da \"Nuovo archivio\" o da init --force, "
                       "conservato accanto a quello nuovo.")},
    {"VelmoraRadar.ini",
     QT_TRANSLATE_NOOP("RadarCli", "Le impostazioni, tra cui la lingua e le quote.")},
    {"RadarTab.dat", QT_TRANSLATE_NOOP("RadarCli", "Le tabelle dell'utente.")},
    {"RadarSis1.dat, RadarSis2.dat",
     QT_TRANSLATE_NOOP("RadarCli", "Il catalogo dei sistemi e le loro schedine.")},
};

// The status codes listed in the STATO DI USCITA section, each with its translated meaning.
const QList<OptionHelp> ExitStatuses{
    {"0", QT_TRANSLATE_NOOP("RadarCli", "Riuscito.")},
    {"1", QT_TRANSLATE_NOOP("RadarCli",
                            "Errore di dati o di file: archivio mancante o danneggiato, file "
                            "illeggibile o non scrivibile.")},
    {"2", QT_TRANSLATE_NOOP("RadarCli", "Errore d'uso: comando, opzione o valore non validi.")},
};

// \fB switches to bold and \fR back to roman. The text between them is escaped, so hyphens in
// option names print as literal minus signs.
QString Bold(const QString& text) {
    return QStringLiteral("\\fB") + TroffText(text) + QStringLiteral("\\fR");
}

// A section or subsection: the heading goes on the line after the macro, so
// it needs no quoting.
QString Heading(const char* macro, const QString& title) {
    // The title goes through TroffText, which turns newlines into spaces, so it cannot spill onto
    // a second input line.
    return QLatin1String(macro) + QLatin1Char('\n') + TroffText(title) + QLatin1Char('\n');
}

QString Paragraph(const QString& text) {
    // .PP starts a new paragraph. The escaped text stays on one input line because embedded
    // newlines become spaces, so no part of it can be read as a macro.
    return QStringLiteral(".PP\n") + TroffText(text) + QLatin1Char('\n');
}

// For each line, .TP makes the bold option its tag and the description the indented body that
// follows.
QString TaggedList(const QList<OptionLine>& lines) {
    QString page;
    for (const OptionLine& line : lines) {
        page += QStringLiteral(".TP\n") + Bold(line.option) + QLatin1Char('\n') +
                TroffText(line.description) + QLatin1Char('\n');
    }
    return page;
}

// Command lines as they are typed, indented and never filled.
QString Literal(const QStringList& lines) {
    // .RS indents and .nf stops filling, so each command line keeps its own line. .fi and .RE at
    // the end restore filling and indentation; without them the rest of the page would stay
    // unfilled.
    QString page = QStringLiteral(".RS\n.nf\n");
    for (const QString& line : lines) {
        page += TroffText(line) + QLatin1Char('\n');
    }
    return page + QStringLiteral(".fi\n.RE\n");
}

// Examples are taken as raw UTF-8 and never translated, while usage and summary are. The entry
// runs in order: heading, bold synopsis, summary, option list, then "Esempi:" and the literal
// block.
QString CommandEntry(const Command& command) {
    QStringList examples;
    for (const char* example : command.examples) {
        examples << QString::fromUtf8(example);
    }
    return Heading(".SS", QString::fromLatin1(command.name)) +
           Bold(QStringLiteral("radar-cli ") + QString::fromLatin1(command.name)) +
           QLatin1Char(' ') + TroffText(CliText::tr(command.usage)) + QLatin1Char('\n') +
           Paragraph(CliText::tr(command.summary)) + TaggedList(OptionLines(command)) +
           Paragraph(CliText::tr("Esempi:")) + Literal(examples);
}

QString Preamble() {
    // These two macro lines bypass TroffText, so the hyphen in RADAR\-CLI is escaped by hand. .TH
    // gives the name, section 1, an empty date field, the program with its version from
    // ProgramVersion, and the manual's title.
    return QStringLiteral(
               ".\\\" radar-cli.1, written by \"radar-cli help --man\"\n"
               ".TH RADAR\\-CLI 1 \"\" \"VelmoraRadar %1\" \"VelmoraRadar\"\n")
               .arg(ProgramVersion()) +
           Heading(".SH", CliText::tr("NOME")) +
           TroffText(QStringLiteral("radar-cli - ") +
                     CliText::tr("le analisi di VelmoraRadar dalla riga di comando")) +
           QLatin1Char('\n') + Heading(".SH", CliText::tr("SINOSSI")) +
           Bold(GlobalSynopsis() + QLatin1Char(' ') + CliText::tr("COMANDO [opzioni]")) +
           QLatin1Char('\n') + Heading(".SH", CliText::tr("DESCRIZIONE")) +
           Paragraph(CliText::tr(
               "radar-cli esegue dalla riga di comando le analisi di VelmoraRadar sull'archivio "
               "delle estrazioni del lotto Zived (sei numeri da 1 a 42). I risultati vanno "
               "sullo standard output, i messaggi sullo standard error nella lingua scelta. Il "
               "formato text di un'analisi è il resoconto della sua finestra, riga per riga; "
               "json ne riporta ogni cifra con chiavi che si spiegano da sole.")) +
           Paragraph(PeriodSummary()) + Heading(".SH", CliText::tr("OPZIONI GLOBALI")) +
           TaggedList(GlobalOptionLines());
}

QString Closing() {
    // Each example becomes a translated description paragraph followed by its command line in a
    // literal block.
    QString examples;
    for (const Example& example : ManExamples) {
        examples += Paragraph(CliText::tr(example.description)) +
                    Literal({QString::fromUtf8(example.line)});
    }
    // The second argument to tr is a disambiguation, so "FILE" as a section title can be
    // translated apart from other uses of the word.
    return Heading(".SH", CliText::tr("FILE", "the section of the manual page")) +
           Paragraph(CliText::tr(
               "Senza --data-dir i file stanno accanto al programma, quando la sua cartella ha "
               "l'archivio e vi si può scrivere. Un programma installato li tiene nella "
               "cartella dei dati dell'utente, ~/.local/share/VelmoraRadar "
               "($XDG_DATA_HOME/VelmoraRadar), riempita al primo avvio con i file forniti, senza "
               "mai sostituirne uno. L'archivio è quello che la finestra Caricamento Estrazioni "
               "ha aperto l'ultima volta con \"Nuovo archivio\", che le impostazioni ricordano, "
               "finché c'è; gli altri file restano nella cartella dei dati. --data-dir CARTELLA "
               "sceglie sempre la cartella, per l'archivio e per tutti gli altri file.")) +
           TaggedList(TranslatedLines(DataFiles)) + Heading(".SH", CliText::tr("STATO DI USCITA")) +
           TaggedList(TranslatedLines(ExitStatuses)) + Heading(".SH", CliText::tr("ESEMPI")) +
           examples + Heading(".SH", CliText::tr("VEDERE ANCHE")) +
           Paragraph(CliText::tr("La guida di VelmoraRadar (F1 in ogni finestra) spiega le "
                                 "analisi; la sua pagina su radar-cli riassume i comandi."));
}

}  // namespace

// Escapes text so troff prints it literally.
QString TroffText(const QString& text) {
    QString escaped;
    // Iterating UCS-4 code points means a character beyond the BMP becomes a single named escape
    // rather than two surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        if (c == U'\\') {
            escaped += QStringLiteral("\\e");
        } else if (c == U'-') {
            escaped += QStringLiteral("\\-");
        } else if (c == U'\n') {
            // A newline would end the input line and let the next text be read as a request, so it
            // is folded into a space.
            escaped += QStringLiteral(" ");
        } else if (c < 0x80) {
            escaped += QChar(static_cast<char16_t>(c));
        } else {
            // Any non-ASCII code point becomes \[uXXXX], in uppercase hex padded to at least four
            // digits. For example, 'è' (0xE8) becomes \[u00E8] and U+1F600 becomes \[u1F600].
            escaped += QStringLiteral("\\[u%1]").arg(QString::number(static_cast<uint>(c), 16)
                                                         .toUpper()
                                                         .rightJustified(4, QLatin1Char('0')));
        }
    }
    // The check runs on the escaped text. A line starting with '.' or '\'' gets the zero-width \&
    // in front, so troff does not take it as a control line. A leading '-' is already "\-", so it
    // needs no guard.
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\''))) {
        escaped.prepend(QStringLiteral("\\&"));
    }
    return escaped;
}

// Commands appear under COMANDI in the order of the list passed in, between the preamble and the
// closing sections.
QString ManPage(const QList<Command>& commands) {
    QString page = Preamble() + Heading(".SH", CliText::tr("COMANDI"));
    for (const Command& command : commands) {
        page += CommandEntry(command);
    }
    return page + Closing();
}

}  // namespace radar::cli
