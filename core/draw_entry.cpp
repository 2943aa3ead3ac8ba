/*
 * Turns the archive's newest draw and text pasted from a results page into the next draw to store,
 * then appends draws one at a time. NextOrdinals and ProposedNextDay derive the day and ordinals a
 * new draw would take, and ProposeNextDraw combines them with the next index. ParsePastedResults
 * takes the year ordinal and the date from the paste but reuses NextOrdinals for the month
 * ordinal. Failures come back as a PastedDraw carrying a Problem and a translated message instead
 * of a record.
 */
#include "draw_entry.h"

#include <QCoreApplication>
#include <QStringList>

namespace radar {

namespace {

// Gives tr() under the DrawEntry translation context, so every message in this file shares it.
class EntryText {
    Q_DECLARE_TR_FUNCTIONS(DrawEntry)
};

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

// Base 10 only; any word toInt rejects, such as an empty one or one with letters, yields nullopt.
std::optional<int> Decimal(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// The ordinals stay at their default when the archive is empty or the new day falls in another
// year, and only the month ordinal stays there when the month differs. Example: newest ordinals 31
// and 2, a day in the same month gives 32 and 3.
DrawOrdinals NextOrdinals(const DrawArchive& archive, DayNumber day) {
    const int newest = archive.DrawCount();
    if (newest == 0) {
        return {};
    }
    const CalendarDate previous = DateFromDayNumber(archive.DrawDay(newest));
    const CalendarDate next = DateFromDayNumber(day);
    DrawOrdinals ordinals;
    if (next.year == previous.year) {
        ordinals.yearNo = archive.DrawYearNo(newest) + 1;
        if (next.month == previous.month) {
            ordinals.monthNo = archive.DrawMonthNo(newest) + 1;
        }
    }
    return ordinals;
}

bool IsDrawWeekday(DayNumber day) {
    const int weekday = Weekday(day);
    return weekday == 3 || weekday == 6;
}

// The proposal is not checked here against today or IsDrawWeekday; it is only a starting day for
// the new draw.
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

NewDrawProposal ProposeNextDraw(const DrawArchive& archive, DayNumber today) {
    NewDrawProposal proposal;
    proposal.index = archive.DrawCount() + 1;
    proposal.day =
        archive.DrawCount() > 0 ? ProposedNextDay(archive.DrawDay(archive.DrawCount())) : today;
    proposal.ordinals = NextOrdinals(archive, proposal.day);
    return proposal;
}

PastedDraw ParsePastedResults(const QString& text, const DrawArchive& archive) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = line.trimmed();
    }
    // Blank lines at the very end are no lines of the page.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    // Tested on the whole text, so a paste of nothing but blanks and newlines is reported as Empty
    // rather than Invalid.
    if (text.trimmed().isEmpty()) {
        return Refused(PastedDraw::Problem::Empty, EntryText::tr("La clipboard è vuota"));
    }
    // The key is searched for only up to the first blank line; a key line after a blank line is
    // never found.
    qsizetype k = 0;
    while (k < lines.size() && !lines.at(k).isEmpty() && !lines.at(k).startsWith(PasteKey())) {
        ++k;
    }
    const PastedDraw invalid =
        Refused(PastedDraw::Problem::Invalid,
                EntryText::tr("Il contenuto della clipboard sembra essere non valido"));
    // The key line needs three lines after it: the date on the next one, one skipped, and the
    // numbers on the third.
    if (k >= lines.size() || !lines.at(k).startsWith(PasteKey()) || k + 3 >= lines.size()) {
        return invalid;
    }
    const QString ordinalText = lines.at(k).mid(PasteKey().size()).trimmed();
    const std::optional<int> yearNo = Decimal(ordinalText);
    if (!yearNo) {
        return NotANumber(ordinalText);
    }
    const int newest = archive.DrawCount();
    const int previousYearNo = newest > 0 ? archive.DrawYearNo(newest) : 0;
    // Accepts only the ordinal right after the newest draw's, or 1 once the newest ordinal is
    // above 100; an empty archive accepts only 1.
    if (!(*yearNo == previousYearNo + 1 || (*yearNo == 1 && previousYearNo > 100))) {
        return Refused(
            PastedDraw::Problem::OutOfSequence,
            EntryText::tr("L'archivio è già aggiornato o è da troppo tempo che non viene "
                          "aggiornato..."));
    }
    const QString dateText = lines.at(k + 1);
    const std::optional<DayNumber> day = DayNumberFromText(dateText);
    if (!day) {
        return NotANumber(dateText);
    }
    // The numbers are separated by single blanks: two blanks make an empty word,
    // which is not a number.
    const QStringList words = (lines.at(k + 3) + QLatin1Char(' ')).split(QLatin1Char(' '));
    std::array<int, NumbersPerDraw> numbers{};
    for (int n = 0; n < NumbersPerDraw; ++n) {
        const QString word = n < words.size() ? words.at(n) : QString();
        const std::optional<int> number = Decimal(word);
        if (!number) {
            return NotANumber(word);
        }
        // An out-of-range number becomes 0 and is refused at once; repeated numbers are not
        // checked here.
        numbers[static_cast<std::size_t>(n)] =
            (*number >= 1 && *number <= HighestNumber) ? *number : 0;
        if (numbers[static_cast<std::size_t>(n)] == 0) {
            return Refused(PastedDraw::Problem::Invalid,
                           EntryText::tr("Il numero %1 non è valido: i numeri vanno da 1 a %2.")
                               .arg(*number)
                               .arg(HighestNumber));
        }
    }
    PastedDraw pasted;
    // The month ordinal comes from the archive, not from the paste.
    pasted.record =
        DrawRecord::ForDraw(*day, *yearNo, NextOrdinals(archive, *day).monthNo, numbers);
    return pasted;
}

// Appends in order and stops at the first refusal, whose message goes to error; draws appended
// before it stay in the file. Returns how many were stored, and after each success calls afterEach
// with the new DrawCount.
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
