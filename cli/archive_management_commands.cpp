// The commands that manage the archive as a whole. Each refuses bad input with
// a message and leaves the archive as it was.
#include "archive/archive_management.h"
#include "cli_command.h"
#include "core/draw_listing.h"
#include "core/radar_state.h"
#include "period_options.h"

#include <QDir>

namespace radar::cli {

namespace {

// The warning is only written out; it does not change the exit status.
void Warn(Invocation& call, const QString& text) {
    call.err << "radar-cli: " << text << '\n';
}

// Loads the archive a command changes. A missing file is an empty archive for
// an import (the first draw stored creates it); an unreadable one is an error.
bool LoadArchive(Invocation& call, bool missingIsEmpty, int& exitCode) {
    // import passes true and remove-last passes false. For remove-last, a missing archive is an
    // error whose message ends with the file's native path.
    const ArchiveStatus status = call.state.LoadDrawArchive();
    if (status.kind == ArchiveStatus::Kind::Missing && missingIsEmpty) {
        return true;
    }
    if (!status.ok()) {
        exitCode = Fail(call.err, ExitDataError,
                        status.kind == ArchiveStatus::Kind::Missing
                            ? status.message + QStringLiteral(": ") +
                                  QDir::toNativeSeparators(call.state.Archive().FilePath())
                            : status.message);
        return false;
    }
    if (!status.warning.isEmpty()) {
        Warn(call, status.warning);
    }
    return true;
}

int RunImport(Invocation& call) {
    const QString path = call.options.Value(QStringLiteral("file"));
    // The file comes from the positional argument, which reaches the options as "file".
    if (path.isEmpty()) {
        return Fail(call.err, ExitUsageError, CliText::tr("manca il file da importare"));
    }
    int code = ExitSuccess;
    if (!LoadArchive(call, true, code)) {
        return code;
    }
    DrawArchive& archive = call.state.Archive();
    // The plan checks the whole file against the archive and today's date; nothing is written
    // until ApplyImport.
    const ImportPlan plan = PlanImportFile(path, archive, archive.Today());
    if (!plan.ok()) {
        // Every problem line is printed before the single failure summary.
        for (const QString& line : ImportProblemLines(plan)) {
            call.err << line << '\n';
        }
        return Fail(
            call.err, ExitDataError,
            CliText::tr("%1: nessuna estrazione importata.").arg(QDir::toNativeSeparators(path)));
    }
    // The listing numbers the planned draws from DrawCount() + 1, the place the first one will
    // take in the archive.
    for (const QString& line : ImportPlanText(plan, archive.DrawCount() + 1)) {
        call.out << line << '\n';
    }
    for (const QString& warning : plan.warnings) {
        Warn(call, warning);
    }
    // A dry run stops after the plan and its warnings, with a success status and the archive
    // untouched.
    if (call.options.Has(QStringLiteral("dry-run"))) {
        call.out << CliText::tr("Prova: nulla è stato scritto.") << '\n';
        return ExitSuccess;
    }
    QString error;
    // added may be fewer than the planned draws when error is set; the count is printed either
    // way.
    const int added = ApplyImport(archive, plan, error);
    call.out << CliText::tr("%n estrazioni aggiunte.", "", added) << '\n';
    if (!error.isEmpty()) {
        return Fail(call.err, ExitDataError, error);
    }
    return ExitSuccess;
}

int RunExport(Invocation& call) {
    const QString output = call.options.Value(QStringLiteral("output"));
    // Without --output the draws go to standard output, in whichever of CSV and JSON PrintReport
    // selects.
    if (output.isEmpty()) {
        // The export is the draw listing's CSV or JSON, as the file would hold it.
        const ReportOutputs listing = DrawListingOutputs(call.state.Archive(), *call.period);
        return PrintReport(call, {.csv = listing.csv, .json = listing.json});
    }
    // CSV is the format when --format is not given.
    const QString format = call.options.Value(QStringLiteral("format"), QStringLiteral("csv"));
    const ArchiveStatus status = ExportDraws(call.state.Archive(), *call.period, format, output);
    if (!status.ok()) {
        return Fail(call.err, ExitDataError, status.message);
    }
    return ExitSuccess;
}

// init loads no archive. Its folder comes from the positional argument.
int RunInit(Invocation& call) {
    const QString folder = call.options.Value(QStringLiteral("file"));
    if (folder.isEmpty()) {
        return Fail(call.err, ExitUsageError, CliText::tr("manca la cartella del nuovo archivio"));
    }
    QString keptCopy;
    // Without --force, CreateEmptyArchive is left to refuse an existing archive. With it, keptCopy
    // receives the path of the copy that is kept.
    const ArchiveStatus status =
        CreateEmptyArchive(folder, call.options.Has(QStringLiteral("force")), &keptCopy);
    if (!status.ok()) {
        return Fail(call.err, ExitDataError, status.message);
    }
    call.out << CliText::tr("Creato l'archivio vuoto %1")
                    .arg(QDir::toNativeSeparators(QDir(folder).filePath(DrawArchive::FileName())))
             << '\n';
    if (!keptCopy.isEmpty()) {
        call.out << KeptArchiveText(keptCopy) << '\n';
    }
    return ExitSuccess;
}

int RunRemoveLast(Invocation& call) {
    int code = ExitSuccess;
    if (!LoadArchive(call, false, code)) {
        return code;
    }
    DrawArchive& archive = call.state.Archive();
    const int newest = archive.DrawCount();
    // With no draws, RemoveLastDraw is called only to get its refusal message.
    if (newest == 0) {
        return Fail(call.err, ExitDataError, archive.RemoveLastDraw().message);
    }
    const QString draw = CliText::tr("l'estrazione %1 del %2: %3")
                             .arg(newest)
                             .arg(archive.DrawDateText(newest), archive.DrawNumbersText(newest));
    // Without --yes the command only names the draw and exits with the usage status; nothing is
    // removed.
    if (!call.options.Has(QStringLiteral("yes"))) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("verrebbe eliminata %1; aggiungere --yes per confermare").arg(draw));
    }
    QString removed;
    const ArchiveStatus status =
        RemoveNewestDraw(archive, call.state.Period(), call.state.ProgramFolder(), removed);
    if (!status.ok()) {
        return Fail(call.err, ExitDataError, status.message);
    }
    call.out << CliText::tr("Eliminata %1").arg(draw) << '\n';
    if (!status.warning.isEmpty()) {
        // The log could not keep the copy: the user gets it here instead.
        Warn(call, status.warning);
        Warn(call, removed);
    }
    return ExitSuccess;
}

int RunCheck(Invocation& call) {
    // The check reads the archive file by its path without loading it into the state, so a damaged
    // file can still be reported.
    const ArchiveCheck check = CheckArchiveFile(call.state.Archive().FilePath());
    const int printed =
        PrintReport(call, {.text = [&check] { return LinesText(ArchiveCheckText(check)); },
                           .json = [&check] { return ArchiveCheckJson(check); }});
    // A printing failure passes its status through. Otherwise the status is success for a clean
    // archive and a data error for one with findings.
    return printed != ExitSuccess || check.clean() ? printed : ExitDataError;
}

}  // namespace

// The management commands' table. import and init take their positional argument as "file", and
// export builds its period from the period options.
QList<Command> ArchiveManagementCommands() {
    return {
        {.name = "import",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "FILE [--dry-run]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Aggiunge le estrazioni di un file CSV o di testo; con un "
                                      "errore in una riga non aggiunge nulla."),
         .valueOptions = {},
         .formats = {},
         .run = RunImport,
         .takesFileArgument = true,
         .flagOptions = {QStringLiteral("dry-run")},
         .optionHelp = {{"FILE",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Un'estrazione per riga: la data (gg/mm/aaaa o "
                                           "aaaa-mm-gg), i sei numeri e, se si vuole, i numeri "
                                           "da inizio anno e mese.")},
                        {"--dry-run",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Controlla il file e dice cosa aggiungerebbe, senza "
                                           "scrivere nulla.")}},
         .examples = {"radar-cli import estrazioni.csv --dry-run",
                      "radar-cli import estrazioni.csv"}},
        {.name = "export",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[periodo] [--format csv|json] [--output FILE]"),
         .summary =
             QT_TRANSLATE_NOOP("RadarCli", "Esporta le estrazioni del periodo in CSV o JSON."),
         .valueOptions =
             PeriodOptionNames + QSet<QString>{QStringLiteral("format"), QStringLiteral("output")},
         .formats = {QStringLiteral("csv"), QStringLiteral("json")},
         .run = RunExport,
         .optionHelp = {{"--output FILE",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Scrive in FILE invece che sullo standard output.")}},
         .examples = {"radar-cli export --output estrazioni.csv",
                      "radar-cli export --from 01/01/2025 --format json"},
         .needsPeriod = true},
        {.name = "init",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "CARTELLA [--force]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Crea un archivio vuoto nella cartella (al posto di uno "
                                      "esistente solo con --force, che lo conserva in una copia "
                                      "datata)."),
         .valueOptions = {},
         .formats = {},
         .run = RunInit,
         .takesFileArgument = true,
         .flagOptions = {QStringLiteral("force")},
         .optionHelp =
             {{QT_TRANSLATE_NOOP("RadarCli", "CARTELLA"),
               QT_TRANSLATE_NOOP("RadarCli", "La cartella del nuovo archivio, creata se manca.")},
              {"--force",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "Sostituisce con un archivio vuoto quello che c'è, dopo averlo "
                                 "conservato accanto come RadarExtr-AAAA-MM-GG-hhmmss.dat.")}},
         .examples = {"radar-cli init /tmp/radar", "radar-cli init /tmp/radar --force"}},
        {.name = "remove-last",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "--yes"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Elimina l'ultima estrazione e ne scrive una copia nel log."),
         .valueOptions = {},
         .formats = {},
         .run = RunRemoveLast,
         .flagOptions = {QStringLiteral("yes")},
         .optionHelp = {{"--yes",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Conferma l'eliminazione; senza, dice solo quale "
                                           "estrazione eliminerebbe (uscita 2).")}},
         .examples = {"radar-cli remove-last", "radar-cli remove-last --yes"}},
        {.name = "check",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[--format text|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Verifica l'archivio: date, giorni, numeri da inizio anno "
                                      "e mese, numeri, frammenti."),
         .valueOptions = {QStringLiteral("format")},
         .formats = {QStringLiteral("text"), QStringLiteral("json")},
         .run = RunCheck,
         .examples = {"radar-cli check", "radar-cli check --format json"}},
    };
}

}  // namespace radar::cli
