/*
 * Works out a draw's year and month ordinals from the newest stored draw and the calendar, checks
 * given ordinals against them, proposes the next draw's date, and turns a pasted results page into
 * a checked DrawRecord. NewestAsPrevious feeds OrdinalsAfter, which NextOrdinals, ProposeNextDraw
 * and ParsePastedResults all build on. ParsePastedResults runs its checks in a fixed order and
 * returns the first refusal; a wrong weekday only yields a warning. AppendDraws stores a list of
 * records one at a time and stops at the first failure.
 */
#include "draw_entry.h"

#include "draw_service.h"

#include <QCoreApplication>
#include <QStringList>

namespace radar {

namespace {

// Gives the free functions below a tr() whose translation context is "DrawEntry".
class EntryText {
    Q_DECLARE_TR_FUNCTIONS(DrawEntry)
};

// A refusal carries only its problem and message; the record stays default-constructed.
PastedDraw Refused(PastedDraw::Problem problem, QString message) {
    PastedDraw pasted;
    pasted.problem = problem;
    pasted.message = std::move(message);
    return pasted;
}

PastedDraw NotANumber(const QString& text) {
    return Refused(
        PastedDraw::Problem::NotANumber,
        EntryText::tr("Il testo incollato contiene \"%1\" dove serve un numero.").arg(text));
}

// Base-10 parse; an empty word fails and becomes nullopt, which is how a missing number is
// reported.
std::optional<int> Decimal(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

DrawOrdinals NextOrdinals(const DrawArchive& archive, DayNumber day) {
    return OrdinalsAfter(NewestAsPrevious(archive), day);
}

// The year ordinal continues only when both days fall in the same year, and the month ordinal only
// when they also share a month; otherwise each keeps DrawOrdinals' default. For example, a
// previous draw on 10 Jan with (3, 3) followed by one on 13 Jan gives (4, 4), while a draw on 3
// Feb of that year gives year 4 and the default month ordinal.
DrawOrdinals OrdinalsAfter(DayNumber previousDay, const DrawOrdinals& previous, DayNumber day) {
    const CalendarDate before = DateFromDayNumber(previousDay);
    const CalendarDate next = DateFromDayNumber(day);
    DrawOrdinals ordinals;
    if (next.year == before.year) {
        ordinals.yearNo = previous.yearNo + 1;
        if (next.month == before.month) {
            ordinals.monthNo = previous.monthNo + 1;
        }
    }
    return ordinals;
}

DrawOrdinals OrdinalsAfter(const std::optional<PreviousDraw>& previous, DayNumber day) {
    return previous ? OrdinalsAfter(previous->day, previous->ordinals, day) : DrawOrdinals{};
}

// Draw indices are 1-based, so DrawCount() is the newest draw's index; an empty archive has no
// previous draw.
std::optional<PreviousDraw> NewestAsPrevious(const DrawArchive& archive) {
    const int newest = archive.DrawCount();
    if (newest == 0) {
        return std::nullopt;
    }
    return PreviousDraw{archive.DrawDay(newest),
                        {archive.DrawYearNo(newest), archive.DrawMonthNo(newest)}};
}

namespace {

// Where `day` lies in its year: its day of the year and of the month, and how
// many days of the year come before its month.
struct DayInYear {
    int dayOfYear = 0;
    int daysBeforeMonth = 0;
    int dayOfMonth = 0;
};
// For 15 March of a non-leap year: dayOfYear is 74, daysBeforeMonth is 59 and dayOfMonth is 15.
DayInYear PlaceInYear(DayNumber day) {
    const CalendarDate date = DateFromDayNumber(day);
    const int dayOfYear = day - DayNumberFromDate(1, 1, date.year) + 1;
    return {dayOfYear, dayOfYear - date.day, date.day};
}

// With at most one draw per day, at most daysBeforeMonth of the first draw's yearNo draws can lie
// before its month, so the rest belong to this month. For example, yearNo 70 on 15 March gives 70
// - 59 = 11, while any yearNo up to 60 gives the floor of 1.
int LowestFirstMonthNo(const DayInYear& place, int yearNo) {
    return std::max(1, yearNo - place.daysBeforeMonth);
}

}  // namespace

// Returns an empty string when the ordinals fit. With a previous draw they must equal
// OrdinalsAfter exactly. For an archive's first draw only a range is checked: yearNo runs from 1
// to the day of the year, and monthNo runs from LowestFirstMonthNo to min(yearNo, day of month).
// Taking 70 on 15 March as an example, that range is 11 to 15.
QString OrdinalsSequenceProblem(const std::optional<PreviousDraw>& previous, DayNumber day,
                                const DrawOrdinals& given) {
    if (previous) {
        const DrawOrdinals expected = OrdinalsAfter(previous->day, previous->ordinals, day);
        if (given == expected) {
            return {};
        }
        return EntryText::tr(
                   "I numeri da inizio anno e mese sono %1 e %2, secondo il calendario "
                   "dovrebbero essere %3 e %4.")
            .arg(given.yearNo)
            .arg(given.monthNo)
            .arg(expected.yearNo)
            .arg(expected.monthNo);
    }
    const DayInYear place = PlaceInYear(day);
    if (given.yearNo < 1 || given.yearNo > place.dayOfYear) {
        return EntryText::tr(
                   "Il numero da inizio anno è %1, ma il %2 è il giorno %3 dell'anno: per la "
                   "prima estrazione dell'archivio va da 1 a %3.")
            .arg(given.yearNo)
            .arg(DayNumberText(day))
            .arg(place.dayOfYear);
    }
    const int lowest = LowestFirstMonthNo(place, given.yearNo);
    const int highest = std::min(given.yearNo, place.dayOfMonth);
    if (given.monthNo < lowest || given.monthNo > highest) {
        return EntryText::tr(
                   "Il numero da inizio mese è %1: per la prima estrazione dell'archivio, il "
                   "%3, con %2 da inizio anno va da %4 a %5.")
            .arg(given.monthNo)
            .arg(given.yearNo)
            .arg(DayNumberText(day))
            .arg(lowest)
            .arg(highest);
    }
    return {};
}

// Chooses the lowest month ordinal that OrdinalsSequenceProblem accepts for a first draw.
DrawOrdinals FirstDrawOrdinals(DayNumber day, int yearNo) {
    return {yearNo, LowestFirstMonthNo(PlaceInYear(day), yearNo)};
}

// Weekday numbers 3 and 6 are the draw days that WeekdayWarning names, Wednesday and Saturday.
bool IsDrawWeekday(DayNumber day) {
    const int weekday = Weekday(day);
    return weekday == 3 || weekday == 6;
}

QString WeekdayWarning(DayNumber day) {
    if (IsDrawWeekday(day)) {
        return {};
    }
    return EntryText::tr(
               "Il %1 non è né mercoledì né sabato, i giorni delle estrazioni: "
               "controllare la data.")
        .arg(DayNumberText(day));
}

// The limit is shown in whole KB, rounded down by the integer division.
QString PastedTextTooLargeMessage() {
    return EntryText::tr(
               "Il testo incollato supera %1 KB, più di qualsiasi pagina dei "
               "risultati: non è stato letto.")
        .arg(MaxPastedTextLength / 1024);
}

// Wednesday moves three days to Saturday and Saturday four days to the next Wednesday; any other
// day moves two days.
DayNumber ProposedNextDay(DayNumber previous) {
    switch (Weekday(previous)) {
        case 3:
            return previous + 3;
        case 6:
            return previous + 4;
        default:
            return previous + 2;
    }
}

// The index is one past the newest draw. An empty archive proposes `today`, with the ordinals
// NextOrdinals gives when there is no previous draw.
NewDrawProposal ProposeNextDraw(const DrawArchive& archive, DayNumber today) {
    NewDrawProposal proposal;
    proposal.index = archive.DrawCount() + 1;
    proposal.day =
        archive.DrawCount() > 0 ? ProposedNextDay(archive.DrawDay(archive.DrawCount())) : today;
    proposal.ordinals = NextOrdinals(archive, proposal.day);
    return proposal;
}

// The size and emptiness checks run before any splitting, so an oversized paste is never scanned.
PastedDraw ParsePastedResults(const QString& text, const DrawArchive& archive) {
    if (text.size() > MaxPastedTextLength) {
        return Refused(PastedDraw::Problem::TooLarge, PastedTextTooLargeMessage());
    }
    if (text.trimmed().isEmpty()) {
        return Refused(PastedDraw::Problem::Empty, EntryText::tr("La clipboard è vuota"));
    }
    // Only '\n' splits lines; a '\r' at a line end is removed by trimming.
    const QStringList rawLines = text.split(QLatin1Char('\n'));
    QStringList lines = rawLines;
    for (QString& line : lines) {
        line = line.trimmed();
    }
    // Blank lines at the very end are no lines of the page.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    qsizetype k = 0;
    // The key line must appear before the first blank line; a blank line stops the search and the
    // page is refused. The line after the key holds the date, the next one is skipped, and the one
    // after that holds the numbers.
    while (k < lines.size() && !lines.at(k).isEmpty() && !lines.at(k).startsWith(PasteKey())) {
        ++k;
    }
    const PastedDraw invalid =
        Refused(PastedDraw::Problem::Invalid,
                EntryText::tr("Il contenuto della clipboard sembra essere non valido"));
    if (k >= lines.size() || !lines.at(k).startsWith(PasteKey()) || k + 3 >= lines.size()) {
        return invalid;
    }
    // Trimming would hide a vertical tab or a form feed at either end.
    for (qsizetype n = 0; n <= k + 3; ++n) {
        // rawLines keeps the same indexing as `lines`, since only trailing lines were dropped; the
        // reported line number is 1-based and the code is the character's Unicode value.
        if (const qsizetype at = ControlCharacterAt(rawLines.at(n)); at >= 0) {
            return Refused(PastedDraw::Problem::Invalid,
                           EntryText::tr("La riga %1 del testo incollato contiene un carattere "
                                         "di controllo (codice %2): il testo non è stato letto.")
                               .arg(n + 1)
                               .arg(rawLines.at(n).at(at).unicode()));
        }
    }
    const QString ordinalText = lines.at(k).mid(PasteKey().size()).trimmed();
    const std::optional<int> yearNo = Decimal(ordinalText);
    if (!yearNo) {
        return NotANumber(ordinalText);
    }
    const int newest = archive.DrawCount();
    if (newest > 0) {
        const int previousYearNo = archive.DrawYearNo(newest);
        // Besides the next ordinal in sequence, 1 is accepted once the newest draw's year ordinal
        // is past 100. The exact ordinal is still checked against the calendar further down.
        if (!(*yearNo == previousYearNo + 1 || (*yearNo == 1 && previousYearNo > 100))) {
            return Refused(
                PastedDraw::Problem::OutOfSequence,
                EntryText::tr("L'archivio è già aggiornato o è da troppo tempo che non viene "
                              "aggiornato..."));
        }
    }
    const QString dateText = lines.at(k + 1);
    const std::optional<DayNumber> day = StrictDayNumberFromText(dateText);
    if (!day) {
        return Refused(PastedDraw::Problem::BadDate,
                       EntryText::tr("La data \"%1\" non è valida: serve una data del "
                                     "calendario scritta gg/mm/aaaa.")
                           .arg(ShortExcerpt(dateText, 40)));
    }
    // An empty archive passes 0 as the previous day.
    if (const QString problem =
            DrawDayProblem(*day, newest > 0 ? archive.DrawDay(newest) : 0, archive.Today());
        !problem.isEmpty()) {
        return Refused(PastedDraw::Problem::BadDate, problem);
    }
    // The numbers are separated by single blanks: two blanks make an empty word,
    // which is not a number.
    const QStringList words = (lines.at(k + 3) + QLatin1Char(' ')).split(QLatin1Char(' '));
    std::array<int, NumbersPerDraw> numbers{};
    // Words past the sixth are never read; a missing word is an empty string and is refused as not
    // a number.
    for (int n = 0; n < NumbersPerDraw; ++n) {
        const QString word = n < words.size() ? words.at(n) : QString();
        const std::optional<int> number = Decimal(word);
        if (!number) {
            return NotANumber(word);
        }
        if (*number < 1 || *number > HighestNumber) {
            return Refused(PastedDraw::Problem::Invalid,
                           EntryText::tr("Il numero %1 non è valido: i numeri vanno da 1 a %2.")
                               .arg(*number)
                               .arg(HighestNumber));
        }
        numbers[static_cast<std::size_t>(n)] = *number;
    }
    const std::optional<PreviousDraw> previous = NewestAsPrevious(archive);
    // With a previous draw the pasted year ordinal is kept and only the month ordinal is derived;
    // for a first draw the month ordinal comes from FirstDrawOrdinals.
    const DrawOrdinals ordinals = previous
                                      ? DrawOrdinals{*yearNo, OrdinalsAfter(previous, *day).monthNo}
                                      : FirstDrawOrdinals(*day, *yearNo);
    if (const QString problem = DrawOrdinalsProblem(ordinals.yearNo, ordinals.monthNo);
        !problem.isEmpty()) {
        return Refused(PastedDraw::Problem::Invalid, problem);
    }
    if (const QString problem = OrdinalsSequenceProblem(previous, *day, ordinals);
        !problem.isEmpty()) {
        return Refused(PastedDraw::Problem::OutOfSequence, problem);
    }
    PastedDraw pasted;
    pasted.record = DrawRecord::ForDraw(*day, ordinals.yearNo, ordinals.monthNo, numbers);
    // The archive's own check runs last, on the finished record.
    if (const QString problem = archive.ValidateNewDraw(pasted.record); !problem.isEmpty()) {
        return Refused(PastedDraw::Problem::Invalid, problem);
    }
    // A wrong weekday does not refuse the draw; it only sets the warning.
    pasted.warning = WeekdayWarning(*day);
    return pasted;
}

// Draws stored before a failure stay stored. `error` is set only on a failure, and `afterEach`
// receives the archive's new draw count after each successful append. Returns how many draws were
// stored.
int AppendDraws(DrawArchive& archive, const std::vector<DrawRecord>& draws, QString& error,
                const std::function<void(int)>& afterEach) {
    int stored = 0;
    for (const DrawRecord& draw : draws) {
        const ArchiveStatus status = archive.AppendDraw(draw);
        if (!status.ok()) {
            error = status.message;
            break;
        }
        ++stored;
        if (afterEach) {
            afterEach(archive.DrawCount());
        }
    }
    return stored;
}

}  // namespace radar
