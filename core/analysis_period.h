#pragma once

#include "calendar_dates.h"

namespace radar {

class DrawArchive;

// The stretch of the archive the analyses read: draws PeriodStart..PeriodEnd,
// both included.
struct AnalysisPeriod {
    int PeriodStart = 0;
    int PeriodEnd = 0;

    int Length() const { return PeriodEnd - PeriodStart + 1; }
    void SetWholeArchive(const DrawArchive& archive);
    friend bool operator==(const AnalysisPeriod&, const AnalysisPeriod&) = default;
};

// The newest draw on or before `day`, searching down from the newest draw;
// 0 when every draw is later.
int MapDateToDraw(const DrawArchive& archive, DayNumber day);

// The rules by which the two calendars of the period window move the period.
// It holds the date each calendar shows; the window copies them to its widgets
// after every call. With an empty archive nothing changes: there is no draw to
// show.
class PeriodEditor {
  public:
    PeriodEditor(const DrawArchive& archive, AnalysisPeriod& period);

    DayNumber StartCalendarDay() const { return startDay_; }
    DayNumber EndCalendarDay() const { return endDay_; }
    const AnalysisPeriod& Period() const { return period_; }
    bool HasDraws() const;

    // The user (or the program) put `day` on the start calendar: it snaps back
    // to the nearest draw, or forward to the first draw, and never passes the
    // end calendar.
    void StartDateChanged(DayNumber day);
    // The mirror image for the end calendar, which never precedes the start.
    void EndDateChanged(DayNumber day);

    void SelectFirstDraw();  // "Prima"
    void SelectLastDraw();   // "Ultima"

    // Puts both calendars on the period's own draws and runs both rules, start
    // first, as the window does each time it is shown.
    void ShowCurrentPeriod();

    // Maps a date range the way the window would if the user picked `to` on the
    // end calendar and then `from` on the start calendar: a start after the end
    // becomes the end.
    void SelectDates(DayNumber from, DayNumber to);

  private:
    const DrawArchive& archive_;
    AnalysisPeriod& period_;
    DayNumber startDay_ = 0;
    DayNumber endDay_ = 0;
};

}  // namespace radar
