// The commands that grow the archive. Each one refuses bad input with a
// message and exit status 1, leaving the archive as it was.
#include "cli_command.h"
#include "archive/draw_entry.h"
#include "archive/draw_service.h"
#include "archive/draw_update_client.h"
#include "core/radar_state.h"
#include "core/web_addresses.h"

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>

namespace radar::cli {

namespace {

// Says something on the error stream without ending the command.
void Warn(Invocation& call, const QString& text) {
    // The warning is only written out; the command goes on and its exit status is unchanged.
    call.err << "radar-cli: " << text << '\n';
}

// Loads the archive the new draws go into. A missing file is an empty archive:
// the first draw stored creates it. An unreadable one is an error; damage the
// load found is told and left to AppendDraw to judge.
bool LoadForAppending(Invocation& call, int& exitCode) {
    // Missing is tested before ok(), so an absent archive counts as empty rather than as a
    // failure. exitCode is written only on the error path.
    const ArchiveStatus status = call.state.LoadDrawArchive();
    if (status.kind == ArchiveStatus::Kind::Missing) {
        return true;
    }
    if (!status.ok()) {
        exitCode = Fail(call.err, ExitDataError, status.message);
        return false;
    }
    if (!status.warning.isEmpty()) {
        Warn(call, status.warning);
    }
    return true;
}

// Reads at most `limit` + 1 bytes: enough to know a text is too long without
// taking all of it into memory.
QByteArray ReadAtMost(QIODevice& device, qint64 limit) {
    QByteArray bytes;
    // Each read asks only for what is still needed to reach limit + 1 bytes. For limit 10, the
    // first read asks for 11 bytes; if it returns 4, the next asks for 7. The loop stops at an
    // empty read (end of input or an error) or once the size passes the limit.
    while (bytes.size() <= limit) {
        const QByteArray piece = device.read(limit + 1 - bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    return bytes;
}

void PrintAdded(Invocation& call, int index) {
    const DrawArchive& archive = call.state.Archive();
    // index is the draw's 1-based place in the archive; the callers pass the new last draw, or
    // each draw as it is stored.
    call.out << CliText::tr("Aggiunta l'estrazione %1 del %2: %3")
                    .arg(index)
                    .arg(archive.DrawDateText(index), archive.DrawNumbersText(index))
             << '\n';
}

std::optional<int> WholeNumber(const QString& text, int maxDigits = 3) {
    // The pattern allows digits only, so signs, spaces inside the text and an empty text are
    // refused. Leading and trailing blanks are trimmed first, so " 7 " gives 7 and "007" gives 7.
    // The digit cap keeps toInt within int range.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QString trimmed = text.trimmed();
    if (trimmed.size() > maxDigits || !digits.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    return trimmed.toInt();
}

int RunAdd(Invocation& call) {
    // Both required options are checked before the archive is loaded, so a missing option fails
    // without reading the archive.
    for (const char* required : {"date", "numbers"}) {
        if (!call.options.Has(QLatin1String(required))) {
            return MissingOption(call, QLatin1String(required));
        }
    }
    int code = ExitSuccess;
    if (!LoadForAppending(call, code)) {
        return code;
    }
    DrawArchive& archive = call.state.Archive();
    const QString dateText = call.options.Value(QStringLiteral("date"));
    const std::optional<DayNumber> day = StrictDayNumberFromText(dateText);
    if (!day) {
        return Fail(call.err, ExitDataError,
                    CliText::tr("data non valida: %1 (atteso GG/MM/AAAA)").arg(dateText));
    }
    const QStringList pieces =
        call.options.Value(QStringLiteral("numbers")).split(QLatin1Char(','));
    // Splitting keeps empty pieces. "1,2,,4,5,6" has six pieces and fails on the empty one below;
    // a trailing comma makes seven pieces and fails here.
    if (pieces.size() != NumbersPerDraw) {
        return Fail(
            call.err, ExitDataError,
            CliText::tr("servono sei numeri separati da virgole, non %1").arg(pieces.size()));
    }
    std::array<int, NumbersPerDraw> numbers{};
    for (int k = 0; k < NumbersPerDraw; ++k) {
        const std::optional<int> number = WholeNumber(pieces.at(k));
        if (!number || *number < 1 || *number > HighestNumber) {
            return Fail(call.err, ExitDataError,
                        CliText::tr("numero non valido: \"%1\" (i numeri vanno da 1 a %2)")
                            .arg(pieces.at(k))
                            .arg(HighestNumber));
        }
        numbers[static_cast<std::size_t>(k)] = *number;
    }
    // previous is read before anything is stored. Without a newest draw, it is empty and the
    // first-draw rule below applies.
    const std::optional<PreviousDraw> previous = NewestAsPrevious(archive);
    DrawOrdinals ordinals = NextOrdinals(archive, *day);
    // Each option that is given overwrites its calendar default through the pointer. Values from 1
    // to 255 are allowed, and anything else refuses the whole command.
    for (const auto& [name, target] : {std::pair{QStringLiteral("year-no"), &ordinals.yearNo},
                                       std::pair{QStringLiteral("month-no"), &ordinals.monthNo}}) {
        if (!call.options.Has(name)) {
            continue;
        }
        const std::optional<int> value = WholeNumber(call.options.Value(name));
        if (!value || *value < 1 || *value > 255) {
            return Fail(
                call.err, ExitDataError,
                CliText::tr("valore non valido per --%1: %2").arg(name, call.options.Value(name)));
        }
        *target = *value;
    }
    // For an archive's first draw without --month-no, both ordinals are worked out from the day
    // itself. yearNo, whether given or the default, is passed on.
    if (!previous && !call.options.Has(QStringLiteral("month-no"))) {
        ordinals = FirstDrawOrdinals(*day, ordinals.yearNo);
    }
    // The ordinals that follow a 255th draw would not fit their byte.
    if (const QString problem = DrawOrdinalsProblem(ordinals.yearNo, ordinals.monthNo);
        !problem.isEmpty()) {
        return Fail(call.err, ExitDataError, problem);
    }
    // Given ones must be the calendar's.
    if (const QString problem = OrdinalsSequenceProblem(previous, *day, ordinals);
        !problem.isEmpty()) {
        return Fail(call.err, ExitDataError, problem);
    }
    // The record is built only after every check has passed; AppendDraw's status decides success.
    const ArchiveStatus status =
        archive.AppendDraw(DrawRecord::ForDraw(*day, ordinals.yearNo, ordinals.monthNo, numbers));
    if (!status.ok()) {
        return Fail(call.err, ExitDataError, status.message);
    }
    // The weekday warning comes after the draw is stored, so it never stops the addition.
    PrintAdded(call, archive.DrawCount());
    if (const QString warning = WeekdayWarning(*day); !warning.isEmpty()) {
        Warn(call, warning);
    }
    return ExitSuccess;
}

// With no file argument the text is read from standard input.
int RunPaste(Invocation& call) {
    const QString fileName = call.options.Value(QStringLiteral("file"));
    QFile file(fileName);
    const bool opened =
        fileName.isEmpty() ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) {
        return Fail(call.err, ExitDataError,
                    CliText::tr("Errore con il file %1: %2").arg(fileName, file.errorString()));
    }
    // The size is checked before the archive is loaded. Getting more than MaxPastedTextLength
    // bytes back means the text is too long, and it is refused without reading the rest.
    const QByteArray bytes = ReadAtMost(file, MaxPastedTextLength);
    if (bytes.size() > MaxPastedTextLength) {
        return Fail(call.err, ExitDataError, PastedTextTooLargeMessage());
    }
    const QString text = QString::fromUtf8(bytes);
    int code = ExitSuccess;
    if (!LoadForAppending(call, code)) {
        return code;
    }
    DrawArchive& archive = call.state.Archive();
    // The pasted text is parsed against the loaded archive, and the draw is stored only when
    // parsing reports no problem.
    const PastedDraw pasted = ParsePastedResults(text, archive);
    if (pasted.problem != PastedDraw::Problem::None) {
        return Fail(call.err, ExitDataError, pasted.message);
    }
    const ArchiveStatus status = archive.AppendDraw(pasted.record);
    if (!status.ok()) {
        return Fail(call.err, ExitDataError, status.message);
    }
    PrintAdded(call, archive.DrawCount());
    if (!pasted.warning.isEmpty()) {
        Warn(call, pasted.warning);
    }
    return ExitSuccess;
}

int RunUpdate(Invocation& call) {
    // The setting gives the default; a valid --timeout overrides it only for this run.
    int timeout = DrawUpdateTimeoutSetting(call.state.SettingsFile());
    if (call.options.Has(QStringLiteral("timeout"))) {
        // The setting's range: a larger value would overflow the timer.
        const QString given = call.options.Value(QStringLiteral("timeout"));
        // Up to nine digits are read, so 999999999 still fits an int before the range check
        // refuses it.
        const std::optional<int> seconds = WholeNumber(given, 9);
        if (!seconds || *seconds < 1 || *seconds > DrawUpdateClient::LongestTimeoutSeconds) {
            return Fail(call.err, ExitUsageError,
                        CliText::tr("valore non valido per --timeout: %1 (da 1 a %2 secondi)")
                            .arg(given)
                            .arg(DrawUpdateClient::LongestTimeoutSeconds));
        }
        timeout = *seconds;
    }
    int code = ExitSuccess;
    if (!LoadForAppending(call, code)) {
        return code;
    }
    const QString base = call.options.Value(
        QStringLiteral("url"), WebAddresses::Read(call.state.SettingsFile()).drawService);
    DrawArchive& archive = call.state.Archive();
    DrawUpdateClient client;
    DrawUpdateReply reply;
    // The local event loop blocks this command until the client's finished signal stores the reply
    // and quits the loop. It is connected before Start, so the reply is caught whenever it
    // arrives.
    QEventLoop loop;
    QObject::connect(&client, &DrawUpdateClient::finished, &loop,
                     [&](const DrawUpdateReply& answer) {
                         reply = answer;
                         loop.quit();
                     });
    // The request carries the archive's draw count, so the service is asked for the draws after
    // the last stored one.
    client.Start(base, archive.DrawCount(), timeout);
    loop.exec();
    if (reply.outcome != DrawUpdateReply::Outcome::Answered) {
        return Fail(
            call.err, ExitDataError,
            CliText::tr("Collegamento non riuscito... %1 (%2)")
                .arg(DrawUpdateFailureText(reply), DrawUpdateClient::ServiceUrl(base).toString()));
    }
    const DrawUpdatePlan plan = PlanDrawUpdate(reply.body, archive);
    QString error;
    // Each draw is printed as it is stored. added counts the draws stored before any failure,
    // which AppendDraws reports through error.
    const int added =
        AppendDraws(archive, plan.draws, error, [&call](int index) { PrintAdded(call, index); });
    // The count is printed even when a failure follows, so a partial update is still reported.
    call.out << CliText::tr("%n estrazioni aggiunte.", "", added) << '\n';
    for (const QString& warning : plan.warnings) {
        Warn(call, warning);
    }
    if (!plan.error.isEmpty() || !error.isEmpty()) {
        // A storing error takes precedence over the plan's error when both are present.
        return Fail(call.err, ExitDataError, error.isEmpty() ? plan.error : error);
    }
    return ExitSuccess;
}

}  // namespace

// One table entry for each command. The usage and help strings are marked for translation but left
// untranslated here; the --numbers and --url lines are plain text.
QList<Command> ArchiveCommands() {
    return {
        {.name = "add",
         .usage = QT_TRANSLATE_NOOP(
             "RadarCli", "--date GG/MM/AAAA --numbers a,b,c,d,e,f [--year-no N] [--month-no N]"),
         .summary =
             QT_TRANSLATE_NOOP("RadarCli", "Aggiunge a mano l'estrazione che segue l'ultima."),
         .valueOptions = {QStringLiteral("date"), QStringLiteral("numbers"),
                          QStringLiteral("year-no"), QStringLiteral("month-no")},
         .formats = {},
         .run = RunAdd,
         .optionHelp =
             {{QT_TRANSLATE_NOOP("RadarCli", "--date GG/MM/AAAA"),
               QT_TRANSLATE_NOOP("RadarCli", "La data dell'estrazione, dopo quella dell'ultima.")},
              {"--numbers a,b,c,d,e,f",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "I sei numeri estratti, da 1 a 42, separati da virgole.")},
              {"--year-no N",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "Il numero dell'estrazione nell'anno; senza, quello del "
                                 "calendario: uno più dell'ultima, 1 con un anno nuovo. Dato, "
                                 "deve essere quello; per la prima estrazione di un archivio "
                                 "non supera il giorno dell'anno.")},
              {"--month-no N",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "Il numero dell'estrazione nel mese; senza, quello del "
                                 "calendario: uno più dell'ultima, 1 con un mese nuovo. Dato, "
                                 "deve essere quello; per la prima estrazione di un archivio "
                                 "non supera il giorno del mese.")}},
         .examples = {"radar-cli add --date 10/01/2026 --numbers 3,11,19,24,33,41"}},
        {.name = "paste",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[FILE]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Aggiunge l'estrazione letta dal testo di una pagina dei "
                                      "risultati (da FILE o dallo standard input)."),
         .valueOptions = {},
         .formats = {},
         .run = RunPaste,
         .takesFileArgument = true,
         .optionHelp = {{"FILE",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Il testo copiato dalla pagina: una riga \"Concorso "
                                           "N.\", la data, una riga, i sei numeri; senza FILE, "
                                           "lo standard input.")}},
         .examples = {"radar-cli paste risultati.txt", "radar-cli paste < risultati.txt"}},
        {.name = "update",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[--url BASE] [--timeout S]"),
         .summary = QT_TRANSLATE_NOOP(
             "RadarCli", "Aggiunge le estrazioni mancanti dal servizio di aggiornamento."),
         .valueOptions = {QStringLiteral("url"), QStringLiteral("timeout")},
         .formats = {},
         .run = RunUpdate,
         .optionHelp = {{"--url BASE", QT_TRANSLATE_NOOP("RadarCli",
                                                         "L'indirizzo del servizio; senza, "
                                                         "l'impostazione [Web] DrawService.")},
                        {"--timeout S",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "I secondi di attesa della risposta, da 1 a 3600; "
                                           "senza, l'impostazione [Web] UpdateTimeout.")}},
         .examples = {"radar-cli update",
                      "radar-cli update --url http://127.0.0.1:8642 --timeout 10"}},
    };
}

}  // namespace radar::cli
