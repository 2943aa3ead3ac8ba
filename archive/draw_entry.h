#pragma once

#include "core/draw_archive.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace radar {

// Draw ordinals within the year and the month.
struct DrawOrdinals {
    int yearNo = 1;
    int monthNo = 1;
    friend bool operator==(const DrawOrdinals&, const DrawOrdinals&) = default;
};

// The ordinals of a draw held on `day` after the newest stored one: one more
// than the newest draw's within the same year (month), 1 when a new year
// (month) begins.
DrawOrdinals NextOrdinals(const DrawArchive& archive, DayNumber day);
// The same rule after any draw: the one held on `previousDay` with `previous`
// ordinals (an import chains it over the draws it plans, the archive check
// compares each stored draw with it).
DrawOrdinals OrdinalsAfter(DayNumber previousDay, const DrawOrdinals& previous, DayNumber day);

// The draw a new one follows: its day and ordinals.
struct PreviousDraw {
    DayNumber day = 0;
    DrawOrdinals ordinals;
};
// The newest stored draw; nothing for an empty archive.
std::optional<PreviousDraw> NewestAsPrevious(const DrawArchive& archive);
// OrdinalsAfter the previous draw; 1 and 1 when there is none.
DrawOrdinals OrdinalsAfter(const std::optional<PreviousDraw>& previous, DayNumber day);

// Why a draw held on `day` cannot carry the ordinals `given` after `previous`,
// as a sentence that names the right values; empty when it can. The one rule
// every way a draw comes in (update, import, paste, add) and the archive
// check apply. After a draw the calendar decides (OrdinalsAfter): year ordinal
// 1 at the first draw of a new year and one more than the previous draw's
// otherwise, the same for the month. The first draw of an archive (`previous`
// empty) follows nothing, and an archive may begin in the middle of a year, so
// only what no real draw can break is checked: there is at most one draw a
// day, so the year ordinal is at most the day of the year, the month ordinal
// at most the day of the month and not above the year ordinal, and the draws
// of the year before this month at most the days before it.
QString OrdinalsSequenceProblem(const std::optional<PreviousDraw>& previous, DayNumber day,
                                const DrawOrdinals& given);
// The ordinals of a first draw whose month ordinal is not known: `yearNo` and
// the lowest month ordinal OrdinalsSequenceProblem accepts with it.
DrawOrdinals FirstDrawOrdinals(DayNumber day, int yearNo);

// Draws are held on Wednesdays and Saturdays.
bool IsDrawWeekday(DayNumber day);

// The warning for a draw held on another day: such a draw is stored (a draw may
// be moved for a holiday) but the date is likely mistyped. Empty on a
// Wednesday or a Saturday.
QString WeekdayWarning(DayNumber day);

// The date proposed for the draw after one held on `previous`: the next
// Saturday after a Wednesday, the next Wednesday after a Saturday, two days
// later after any other day.
DayNumber ProposedNextDay(DayNumber previous);

// What the draw entry window proposes for a new draw.
struct NewDrawProposal {
    int index = 1;
    DayNumber day = 0;
    DrawOrdinals ordinals;
};
// With an empty archive the proposal is draw 1 on `today`.
NewDrawProposal ProposeNextDraw(const DrawArchive& archive, DayNumber today);

// Reads a draw from the text of a results page: a "Concorso N." line with the
// draw's ordinal in the year, the date on the next line and the six numbers,
// separated by single blanks, three lines after it. The ordinal must follow the
// newest stored draw's (or be 1 when that one is past the hundredth of its
// year), and then the calendar (OrdinalsSequenceProblem); the month ordinal
// is the calendar's, or FirstDrawOrdinals' for the first draw of an archive.
// The date must be exactly "dd/mm/yyyy", a real date, after the newest draw's
// and not after the archive's Today(). A control character (ControlCharacterAt)
// in any line read, up to the numbers, refuses the text. A text longer than
// MaxPastedTextLength is refused unread.
// The draw returned is one AppendDraw accepts; `warning` is set for a draw held
// on a day other than Wednesday or Saturday, which the caller shows.
struct PastedDraw {
    enum class Problem { None, Empty, Invalid, OutOfSequence, NotANumber, BadDate, TooLarge };
    Problem problem = Problem::None;
    QString message;  // what is wrong, in the current language
    QString warning;  // with Problem::None: what to point out about the draw
    DrawRecord record;
};
PastedDraw ParsePastedResults(const QString& text, const DrawArchive& archive);

// More than any results page holds: a longer paste is refused before it is
// read, so a mistaken paste of a huge file cannot exhaust the memory.
inline constexpr qsizetype MaxPastedTextLength = 1024 * 1024;
// The refusal of a text longer than MaxPastedTextLength.
QString PastedTextTooLargeMessage();

// The key the paste looks for, the same in every language.
inline QString PasteKey() {
    return QStringLiteral("Concorso N.");
}

// Appends `draws` in order, calling `afterEach` with the index of each draw
// stored. Stops at the first one the archive refuses, with `error` saying why;
// the ones before it stay. Returns how many were stored.
int AppendDraws(DrawArchive& archive, const std::vector<DrawRecord>& draws, QString& error,
                const std::function<void(int)>& afterEach = {});

}  // namespace radar
