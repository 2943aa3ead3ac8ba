/*
 * Maps calendar dates onto draw indices and keeps an analysis period inside the archive.
 * MapDateToDraw finds the newest draw on or before a day. PeriodEditor calls it for each calendar,
 * moves the shown date onto that draw's day and writes the index into the shared AnalysisPeriod,
 * clamping so the start never passes the end.
 */
#include "analysis_period.h"

#include "draw_archive.h"

namespace radar {

void AnalysisPeriod::SetWholeArchive(const DrawArchive& archive) {
    PeriodStart = 1;
    // With an empty archive this gives 1..0, a period whose Length() is 0.
    PeriodEnd = archive.DrawCount();
}

int MapDateToDraw(const DrawArchive& archive, DayNumber day) {
    // The scan stops at the first draw, counting down from the newest, whose day is not later;
    // e.g. with draws on days 10, 12 and 15, day 13 gives 2 and day 9 gives 0.
    for (int i = archive.DrawCount(); i >= 1; --i) {
        if (archive.DrawDay(i) <= day) {
            return i;
        }
    }
    return 0;
}

PeriodEditor::PeriodEditor(const DrawArchive& archive, AnalysisPeriod& period)
    : archive_(archive), period_(period) {
    if (HasDraws()) {
        startDay_ = archive_.DrawDay(1);
        endDay_ = archive_.DrawDay(archive_.DrawCount());
    }
}

bool PeriodEditor::HasDraws() const {
    return archive_.DrawCount() > 0;
}

void PeriodEditor::StartDateChanged(DayNumber day) {
    if (!HasDraws()) {
        return;
    }
    const int i = MapDateToDraw(archive_, day);
    // A day before the first draw maps to 0, which moves forward to draw 1.
    const int index = i > 0 ? i : 1;
    startDay_ = archive_.DrawDay(index);
    period_.PeriodStart = index;
    // Clamping onto the end keeps PeriodStart no greater than PeriodEnd.
    if (startDay_ > endDay_) {
        startDay_ = endDay_;
        period_.PeriodStart = period_.PeriodEnd;
    }
}

void PeriodEditor::EndDateChanged(DayNumber day) {
    if (!HasDraws()) {
        return;
    }
    const int i = MapDateToDraw(archive_, day);
    const int index = i > 0 ? i : 1;
    endDay_ = archive_.DrawDay(index);
    period_.PeriodEnd = index;
    if (endDay_ < startDay_) {
        endDay_ = startDay_;
        period_.PeriodEnd = period_.PeriodStart;
    }
}

void PeriodEditor::SelectFirstDraw() {
    if (HasDraws()) {
        StartDateChanged(archive_.DrawDay(1));
    }
}

void PeriodEditor::SelectLastDraw() {
    if (HasDraws()) {
        EndDateChanged(archive_.DrawDay(archive_.DrawCount()));
    }
}

void PeriodEditor::ShowCurrentPeriod() {
    if (!HasDraws()) {
        return;
    }
    startDay_ = archive_.DrawDay(period_.PeriodStart);
    endDay_ = archive_.DrawDay(period_.PeriodEnd);
    // The start runs first, so it is clamped against the end day just read back from the period
    // before the end is moved onto its draw.
    StartDateChanged(startDay_);
    EndDateChanged(endDay_);
}

void PeriodEditor::SelectDates(DayNumber from, DayNumber to) {
    // The end goes first, so a start later than the new end then collapses onto it.
    EndDateChanged(to);
    StartDateChanged(from);
}

}  // namespace radar
