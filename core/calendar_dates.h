#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QDate;

namespace radar {

// A date as its Julian Day Number in the Gregorian calendar (1 January 2000 is
// 2451545). 0 stands for any date of 1582 or earlier and is never a draw date.
using DayNumber = std::int32_t;

struct CalendarDate {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Day, month and year to a DayNumber; 0 when the year is below 1583.
DayNumber DayNumberFromDate(int day, int month, int year);

// "dd/mm/yyyy": day at characters 1-2, month at 4-5, year at 7-10. The
// separators are never read, so "05-11-2003" gives the same day. Nothing when a
// piece is not a decimal integer.
std::optional<DayNumber> DayNumberFromText(const QString& text);

// "yyyy-mm-dd" as the draw-update service sends it: year at characters 1-4,
// month at 6-7, day at 9-10.
std::optional<DayNumber> DayNumberFromIsoText(const QString& text);

// The readers for a date that becomes a draw: exactly "dd/mm/yyyy" (or the
// service's "yyyy-mm-dd"), digits and separators where they belong, nothing
// before or after, a day that exists in the calendar and a year from 1583 on.
// The lenient readers above would turn "31/02/2026" into 3 March.
std::optional<DayNumber> StrictDayNumberFromText(const QString& text);
std::optional<DayNumber> StrictDayNumberFromIsoText(const QString& text);

CalendarDate DateFromDayNumber(DayNumber dayNumber);

// Day and month padded to two digits, the year unpadded: "05/11/2003".
QString DayNumberText(DayNumber dayNumber);

// "yyyy-mm-dd", the service's form.
QString DayNumberIsoText(DayNumber dayNumber);

// 0 = Sunday .. 6 = Saturday.
int Weekday(DayNumber dayNumber);

// A calendar control's date goes through the "dd/mm/yyyy" form, as every date
// the user picks does.
DayNumber DayNumberFromQDate(const QDate& date);
QDate QDateFromDayNumber(DayNumber dayNumber);

// The computer's date today.
DayNumber TodayDayNumber();

}  // namespace radar
