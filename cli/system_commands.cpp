// The systems, printed as the systems, verification and combinations windows
// show them: the catalogue, an entry laid onto numbers, the integral system,
// the check of a ticket file against a draw, the coverage of a ticket list and
// the combination figures.
#include "cli_command.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "systems/combination_figures.h"
#include "systems/integral_system.h"
#include "systems/system_catalog.h"
#include "systems/system_expansion.h"
#include "systems/system_listing.h"
#include "systems/system_verification.h"
#include "systems/wheel_check.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace radar::cli {

namespace {

// verify uses this value when --min is absent: a ticket is listed once 3 of its numbers are in the
// draw.
constexpr int DefaultVerificationMinimum = 3;

// Numbers of the game separated by commas or blanks, each 1..42 and none
// repeated, ascending as the number grid gives them.
std::optional<std::vector<int>> GameNumbers(const QString& text) {
    // The pattern is static, so it is compiled once. A run of commas and whitespace counts as one
    // separator, so "3, 8  15" gives three pieces.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    // Blank input yields no pieces and is refused here.
    if (pieces.isEmpty()) {
        return std::nullopt;
    }
    // The pieces are rejoined with commas. NumberList, which reads comma lists, then also accepts
    // input separated by blanks.
    std::optional<std::vector<int>> numbers = NumberList(pieces.join(QLatin1Char(',')));
    if (!numbers) {
        return std::nullopt;
    }
    // After sorting, two comparisons check the range and adjacent_find catches any repeat. "5 3,3"
    // sorts to 3,3,5 and is refused; "0,4" fails the range check.
    std::sort(numbers->begin(), numbers->end());
    const bool inRange = numbers->front() >= 1 && numbers->back() <= HighestNumber;
    if (!inRange || std::adjacent_find(numbers->begin(), numbers->end()) != numbers->end()) {
        return std::nullopt;
    }
    // The list is returned in ascending order whatever the input order: "9,2" gives 2,9.
    return numbers;
}

// The numbers of option --numbers, or a usage error in `code`.
std::optional<std::vector<int>> NumbersOption(Invocation& call, int& code) {
    const QString name = QStringLiteral("numbers");
    // `code` is set on both failures. A present but bad list returns nullopt with the usage
    // message naming HighestNumber.
    if (!call.options.Has(name)) {
        code = MissingOption(call, name);
        return std::nullopt;
    }
    std::optional<std::vector<int>> numbers = GameNumbers(call.options.Value(name));
    if (!numbers) {
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("--numbers vuole numeri da 1 a %1 separati da virgole o spazi, "
                                "senza ripetizioni")
                        .arg(HighestNumber));
    }
    return numbers;
}

// The guarantee of option --guarantee, or a usage error in `code`.
std::optional<int> GuaranteeOption(Invocation& call, int& code) {
    // Every nullopt from WholeOption, whatever its cause, becomes the one message that names the
    // MinGuarantee..MaxGuarantee range.
    const std::optional<int> guarantee =
        WholeOption(call, QStringLiteral("guarantee"), MinGuarantee, MaxGuarantee);
    if (!guarantee) {
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("--guarantee vuole la garanzia, da %1 (ambo) a %2 (cinquina)")
                        .arg(MinGuarantee)
                        .arg(MaxGuarantee));
    }
    return guarantee;
}

std::optional<SystemCatalog> LoadCatalog(Invocation& call, int& code) {
    // The catalogue is read from the program folder. Its problem text is reported as a data error,
    // not a usage error.
    SystemCatalog catalog = LoadSystemCatalog(call.state.ProgramFolder());
    if (!catalog.ok()) {
        code = Fail(call.err, ExitDataError, catalog.problem);
        return std::nullopt;
    }
    return catalog;
}

// ---- systems ----

int RunSystems(Invocation& call) {
    // Without --count the empty optional goes on to SystemListOutputs. With it, the value must lie
    // in 1..HighestNumber.
    std::optional<int> count;
    if (call.options.Has(QStringLiteral("count"))) {
        // The count is parsed before the catalogue is loaded, so a bad value fails without reading
        // the file.
        count = WholeOption(call, QStringLiteral("count"), 1, HighestNumber);
        if (!count) {
            return InvalidValue(call, QStringLiteral("count"));
        }
    }
    int code = ExitSuccess;
    const std::optional<SystemCatalog> catalog = LoadCatalog(call, code);
    if (!catalog) {
        return code;
    }
    return PrintReport(call, SystemListOutputs(*catalog, count));
}

// ---- system ----

int RunSystem(Invocation& call) {
    // --entry is only checked for presence here. Its upper bound is the catalogue's size, which is
    // known only after loading.
    if (!call.options.Has(QStringLiteral("entry"))) {
        return MissingOption(call, QStringLiteral("entry"));
    }
    int code = ExitSuccess;
    const std::optional<std::vector<int>> numbers = NumbersOption(call, code);
    if (!numbers) {
        return code;
    }
    const std::optional<SystemCatalog> catalog = LoadCatalog(call, code);
    if (!catalog) {
        return code;
    }
    const int count = int(catalog->entries.size());
    // Entries are numbered from 1, as `systems` lists them. Entry 1 is entries[0], and the top of
    // the range is the catalogue's entry count.
    const std::optional<int> entry = WholeOption(call, QStringLiteral("entry"), 1, count);
    if (!entry) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("il catalogo non ha il sistema %1 (i sistemi vanno da 1 a %2)")
                        .arg(call.options.Value(QStringLiteral("entry")))
                        .arg(count));
    }
    const SystemRecord& record = catalog->entries[std::size_t(*entry - 1)];
    // The number list must have exactly the size the entry is built for: an entry for 6 numbers
    // given 7 is refused with both counts in the message.
    if (int(numbers->size()) != record.numbers) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("il sistema %1 è per %2 numeri, non per %3")
                        .arg(*entry)
                        .arg(int{record.numbers})
                        .arg(numbers->size()));
    }
    // The expansion also reads from the program folder. Its problem becomes a data error, and then
    // no report is printed.
    const SystemExpansion expansion =
        ExpandSystemEntry(call.state.ProgramFolder(), record, *entry, *numbers);
    if (!expansion.ok()) {
        return Fail(call.err, ExitDataError, expansion.problem);
    }
    return PrintReport(call, {.text = [&] { return LinesText(expansion.lines); }});
}

// ---- integral ----

int RunIntegral(Invocation& call) {
    int code = ExitSuccess;
    const std::optional<std::vector<int>> numbers = NumbersOption(call, code);
    if (!numbers) {
        return code;
    }
    // Options are read in the order numbers, size, guarantee, so the first bad one is the one
    // reported.
    const std::optional<int> size =
        WholeOption(call, QStringLiteral("size"), MinTicketSize, MaxTicketSize);
    if (!size) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--size vuole i numeri per schedina, da %1 a %2")
                        .arg(MinTicketSize)
                        .arg(MaxTicketSize));
    }
    const std::optional<int> guarantee = GuaranteeOption(call, code);
    if (!guarantee) {
        return code;
    }
    // Fewer numbers than EffectiveTicketSize(size, guarantee) are refused before
    // ComputeIntegralSystem runs.
    if (int(numbers->size()) < EffectiveTicketSize(*size, *guarantee)) {
        return Fail(call.err, ExitUsageError, CliText::tr("Numeri selezionati insufficienti"));
    }
    const IntegralSystem system = ComputeIntegralSystem(*numbers, *size, *guarantee);
    return PrintReport(call, {.text = [&] { return LinesText(IntegralSystemLines(system)); }});
}

// ---- verify ----

// The draw chosen by --draw (an index) or --date (the draw of that day).
std::optional<int> ChosenDraw(Invocation& call, int& code) {
    const bool byIndex = call.options.Has(QStringLiteral("draw"));
    // Comparing the two presence flags refuses both "neither option" and "both options" with one
    // message.
    if (byIndex == call.options.Has(QStringLiteral("date"))) {
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("serve --draw N oppure --date GG/MM/AAAA, uno dei due"));
        return std::nullopt;
    }
    const DrawArchive& archive = call.state.Archive();
    const int count = archive.DrawCount();
    if (byIndex) {
        // An index is checked against 1..DrawCount of the loaded archive, and the message gives
        // that range.
        const std::optional<int> draw = WholeOption(call, QStringLiteral("draw"), 1, count);
        if (!draw) {
            code =
                Fail(call.err, ExitUsageError,
                     CliText::tr("indice non valido per --%1: %2 (le estrazioni vanno da 1 a %3)")
                         .arg(QStringLiteral("draw"), call.options.Value(QStringLiteral("draw")))
                         .arg(count));
        }
        return draw;
    }
    const QString text = call.options.Value(QStringLiteral("date"));
    // The date must parse strictly as GG/MM/AAAA. Any other text is a usage error that echoes what
    // was given.
    const std::optional<DayNumber> day = StrictDayNumberFromText(text);
    if (!day) {
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("data non valida per --%1: %2 (atteso GG/MM/AAAA)")
                        .arg(QStringLiteral("date"), text));
        return std::nullopt;
    }
    // The search runs from the latest draw backwards, so if two draws shared a day the higher
    // index would be returned. A day with no draw falls through to the usage error below.
    for (int draw = count; draw >= 1; --draw) {
        if (archive.DrawDay(draw) == *day) {
            return draw;
        }
    }
    code = Fail(call.err, ExitUsageError,
                CliText::tr("nessuna estrazione in archivio il %1").arg(text));
    return std::nullopt;
}

// `code` is set both when --tickets is missing and when the file cannot be read. The first is a
// usage error, the second a data error carrying the reader's problem text.
std::optional<TicketFile> TicketsOption(Invocation& call, int& code) {
    if (!call.options.Has(QStringLiteral("tickets"))) {
        code = MissingOption(call, QStringLiteral("tickets"));
        return std::nullopt;
    }
    TicketFile file = ReadTicketFile(call.options.Value(QStringLiteral("tickets")));
    if (!file.ok()) {
        code = Fail(call.err, ExitDataError, file.problem);
        return std::nullopt;
    }
    return file;
}

int RunVerify(Invocation& call) {
    // --min is read first and defaults to DefaultVerificationMinimum. A present value must lie in
    // MinVerificationHits..MaxVerificationHits.
    int minimum = DefaultVerificationMinimum;
    if (call.options.Has(QStringLiteral("min"))) {
        const std::optional<int> chosen =
            WholeOption(call, QStringLiteral("min"), MinVerificationHits, MaxVerificationHits);
        if (!chosen) {
            return Fail(call.err, ExitUsageError,
                        CliText::tr("--min vuole un numero da %1 a %2")
                            .arg(MinVerificationHits)
                            .arg(MaxVerificationHits));
        }
        minimum = *chosen;
    }
    // Presence of --tickets is tested before the draw is chosen, so a missing ticket file is
    // reported ahead of any draw error.
    if (!call.options.Has(QStringLiteral("tickets"))) {
        return MissingOption(call, QStringLiteral("tickets"));
    }
    int code = ExitSuccess;
    const std::optional<int> draw = ChosenDraw(call, code);
    if (!draw) {
        return code;
    }
    const std::optional<TicketFile> tickets = TicketsOption(call, code);
    if (!tickets) {
        return code;
    }
    // Only the six main numbers count; the spare seventh slot never does.
    std::array<int, NumbersPerDraw> drawn{};
    // DrawNumber counts positions from 1 while the array counts from 0, so position k goes to
    // drawn[k - 1].
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        drawn[std::size_t(k - 1)] = call.state.Archive().DrawNumber(*draw, k);
    }
    const SystemVerification result = VerifySystem(tickets->lines, drawn, minimum);
    // The report is printed even when verification stopped, so the lines gathered so far are
    // shown. The last line is then repeated on the error stream with a data-error exit code.
    PrintReport(call, {.text = [&] { return LinesText(result.lines); }});
    if (result.stopped) {
        return Fail(call.err, ExitDataError, result.lines.last());
    }
    return ExitSuccess;
}

// ---- wheel-check ----

int RunWheelCheck(Invocation& call) {
    int code = ExitSuccess;
    // The guarantee is read first, then the optional --numbers, then the ticket file, so errors
    // are reported in that order.
    const std::optional<int> guarantee = GuaranteeOption(call, code);
    if (!guarantee) {
        return code;
    }
    std::optional<std::vector<int>> numbers;
    if (call.options.Has(QStringLiteral("numbers"))) {
        numbers = NumbersOption(call, code);
        if (!numbers) {
            return code;
        }
    }
    const std::optional<TicketFile> file = TicketsOption(call, code);
    if (!file) {
        return code;
    }
    // ReadTicketLines receives each line together with its number in the file. A failure is
    // prefixed by the ticket path with native separators, e.g. "dir\sistema.txt: " on Windows.
    const TicketList list = ReadTicketLines(file->lines, file->lineNumbers);
    if (!list.ok()) {
        return Fail(call.err, ExitDataError,
                    QDir::toNativeSeparators(call.options.Value(QStringLiteral("tickets"))) +
                        QStringLiteral(": ") + list.problem);
    }
    // Without --numbers, the numbers whose groups must be covered are those found in the tickets
    // themselves.
    const CoverageCheck check = CheckCoverage(
        list.tickets, numbers ? *numbers : NumbersInTickets(list.tickets), *guarantee);
    return PrintReport(call, CoverageCheckOutputs(check));
}

// ---- combinations ----

// The draws of option --draws (a number of 0 or more, "," or "." for
// decimals), or the archive's count; nothing after an error in `code`.
std::optional<double> DrawsOption(Invocation& call, int& code) {
    if (call.options.Has(QStringLiteral("draws"))) {
        // Surrounding spaces are trimmed and a comma is read as the decimal point: "12,5" gives
        // 12.5. Negative or non-finite results are refused; zero is accepted.
        QString text = call.options.Value(QStringLiteral("draws")).trimmed();
        bool ok = false;
        const double draws = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !std::isfinite(draws) || draws < 0) {
            code = InvalidValue(call, QStringLiteral("draws"));
            return std::nullopt;
        }
        return draws;
    }
    // No archive yet counts no draws, as the window shows then.
    const ArchiveStatus status = call.state.LoadDrawArchive();
    if (!status.ok() && status.kind != ArchiveStatus::Kind::Missing) {
        code = Fail(call.err, ExitDataError, status.message);
        return std::nullopt;
    }
    return double(call.state.Archive().DrawCount());
}

int RunCombinations(Invocation& call) {
    // `numbers` is left mutable because a larger --k raises it below.
    std::optional<int> numbers = WholeOption(call, QStringLiteral("n"), 1, MaxCombinationNumbers);
    if (!numbers) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("--n vuole il totale dei numeri, da 1 a %1").arg(MaxCombinationNumbers));
    }
    const std::optional<int> size =
        WholeOption(call, QStringLiteral("k"), 1, MaxCombinationTicketSize);
    if (!size) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("--k vuole i numeri per giocata, da 1 a %1").arg(MaxCombinationTicketSize));
    }
    // As in the window, the total follows the ticket size upwards.
    if (*size > *numbers) {
        // This is a warning on the error stream, not a failure. For example, --n 3 --k 5 runs as 5
        // numbers in tickets of 5.
        call.err << "radar-cli: "
                 << CliText::tr("il totale dei numeri sale a %1, i numeri per giocata").arg(*size)
                 << '\n';
        numbers = size;
    }
    int code = ExitSuccess;
    const std::optional<double> draws = DrawsOption(call, code);
    if (!draws) {
        return code;
    }
    // The odds come from the loaded settings. `draws` stays a double because --draws may be
    // fractional.
    return PrintReport(call, CombinationFiguresOutputs(ComputeCombinationFigures(
                                 *numbers, *size, *draws, call.state.Settings().Odds)));
}

}  // namespace

QList<Command> SystemCommands() {
    // `format`, `textJson` and the `tickets` help are built once and reused. verify and
    // wheel-check share the same --tickets description.
    const QString format = QStringLiteral("format");
    const QStringList textJson{QStringLiteral("text"), QStringLiteral("json")};
    const OptionHelp tickets{"--tickets FILE",
                             QT_TRANSLATE_NOOP("RadarCli",
                                               "Il file delle schedine, una per riga come le "
                                               "salva la finestra dei sistemi.")};
    // Of these six commands only verify sets needsPeriod. system, integral and verify list no
    // formats.
    return {
        {.name = "systems",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[--count N] [--format text|json]"),
         .summary = QT_TRANSLATE_NOOP(
             "RadarCli", "I sistemi del catalogo RadarSis1.dat, o solo quelli per N numeri."),
         .valueOptions = {QStringLiteral("count"), format},
         .formats = textJson,
         .run = RunSystems,
         .optionHelp = {{"--count N",
                         QT_TRANSLATE_NOOP("RadarCli", "Solo i sistemi per N numeri (1..42).")}},
         .examples = {"radar-cli systems", "radar-cli systems --count 10 --format json"}},
        {.name = "system",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "--entry E --numbers a,b,..."),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Le schedine del sistema E del catalogo sviluppato sui "
                                      "numeri dati, dopo averne controllato la garanzia."),
         .valueOptions = {QStringLiteral("entry"), QStringLiteral("numbers")},
         .formats = {},
         .run = RunSystem,
         .optionHelp = {{"--entry E",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Il numero del sistema nel catalogo, come lo elenca "
                                           "systems.")},
                        {"--numbers a,b,...",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "I numeri su cui svilupparlo, tanti quanti ne vuole "
                                           "il sistema.")}},
         .examples = {"radar-cli system --entry 1 --numbers 3,8,15,22,30,41"}},
        {.name = "integral",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "--numbers a,b,... --size M --guarantee K"),
         .summary = QT_TRANSLATE_NOOP(
             "RadarCli", "Il sistema integrale con garanzia K in schedine di M numeri."),
         .valueOptions = {QStringLiteral("numbers"), QStringLiteral("size"),
                          QStringLiteral("guarantee")},
         .formats = {},
         .run = RunIntegral,
         .optionHelp = {{"--numbers a,b,...", QT_TRANSLATE_NOOP("RadarCli", "I numeri giocati.")},
                        {"--size M",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "I numeri di ogni schedina, da 2 a 10 (almeno K).")},
                        {"--guarantee K",
                         QT_TRANSLATE_NOOP("RadarCli", "La garanzia, da 2 ambo a 5 cinquina.")}},
         .examples = {"radar-cli integral --numbers 1,2,3,4,5,6,7,8 --size 6 --guarantee 2"}},
        {.name = "verify",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--tickets FILE (--draw N | --date GG/MM/AAAA) [--min M]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Le schedine del file con almeno M numeri (3 se non "
                                      "indicato) nell'estrazione scelta."),
         .valueOptions = {QStringLiteral("tickets"), QStringLiteral("draw"), QStringLiteral("date"),
                          QStringLiteral("min")},
         .formats = {},
         .run = RunVerify,
         .optionHelp = {tickets,
                        {"--draw N", QT_TRANSLATE_NOOP("RadarCli", "L'estrazione, per indice.")},
                        {QT_TRANSLATE_NOOP("RadarCli", "--date GG/MM/AAAA"),
                         QT_TRANSLATE_NOOP("RadarCli", "L'estrazione, per data.")},
                        {"--min M", QT_TRANSLATE_NOOP("RadarCli",
                                                      "I numeri indovinati che bastano per "
                                                      "elencare una schedina (1..6, "
                                                      "predefinito: 3).")}},
         .examples = {"radar-cli verify --tickets sistema.txt --date 01/12/2025",
                      "radar-cli verify --tickets sistema.txt --draw 3900 --min 2"},
         .needsPeriod = true},
        {.name = "wheel-check",
         .usage = QT_TRANSLATE_NOOP(
             "RadarCli", "--tickets FILE --guarantee T [--numbers a,b,...] [--format json|text]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Controlla che ogni gruppo di T numeri stia in almeno una "
                                      "schedina del file (i numeri sono quelli delle schedine se "
                                      "non indicati)."),
         .valueOptions = {QStringLiteral("tickets"), QStringLiteral("guarantee"),
                          QStringLiteral("numbers"), format},
         .formats = {QStringLiteral("json"), QStringLiteral("text")},
         .run = RunWheelCheck,
         .optionHelp = {tickets,
                        {"--guarantee T",
                         QT_TRANSLATE_NOOP("RadarCli", "La grandezza dei gruppi da coprire.")},
                        {"--numbers a,b,...",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "I numeri del sistema; senza, quelli delle "
                                           "schedine.")}},
         .examples = {"radar-cli wheel-check --tickets sistema.txt --guarantee 2"}},
        {.name = "combinations",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "--n N --k K [--draws D] [--format text|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Combinazioni, giocate, vincite teoriche e cicli per N "
                                      "numeri giocati in giocate di K."),
         .valueOptions = {QStringLiteral("n"), QStringLiteral("k"), QStringLiteral("draws"),
                          format},
         .formats = textJson,
         .run = RunCombinations,
         .optionHelp = {{"--n N", QT_TRANSLATE_NOOP("RadarCli", "I numeri giocati, da 1 a 42.")},
                        {"--k K",
                         QT_TRANSLATE_NOOP("RadarCli", "I numeri di ogni giocata, da 1 a 10.")},
                        {"--draws D",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Le estrazioni su cui contare cicli e vincite "
                                           "attese; senza, quelle dell'archivio.")}},
         .examples = {"radar-cli combinations --n 10 --k 2",
                      "radar-cli combinations --n 12 --k 3 --draws 100 --format json"}},
    };
}

}  // namespace radar::cli
