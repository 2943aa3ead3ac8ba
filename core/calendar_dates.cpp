/*
 * Converts between calendar dates, their text forms and Julian Day Numbers, using integer-only
 * Gregorian formulas in both directions. The lenient readers cut fixed character positions into
 * day, month and year and pass them to DayNumberFromDate. The strict readers first check the
 * text's shape, then require a round trip through the matching writer, so only text that writes
 * back identically is accepted. DateFromDayNumber is the inverse used by both writers, by
 * QDateFromDayNumber and by that round trip.
 */
#include "calendar_dates.h"

#include <QDate>

#include <cstring>

namespace radar {

namespace {

// Reads `length` characters from `position` as a base-10 integer. Gives nothing when the text is
// too short to hold them or they are not a number. Characters beyond the piece are never looked
// at.
std::optional<int> DecimalPiece(const QString& text, int position, int length) {
    if (text.size() < position + length) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text.mid(position, length).toInt(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

// `pattern` holds '9' where a digit 0-9 must be and the very character
// anywhere else.
bool HasShape(const QString& text, const char* pattern) {
    // The length must match exactly, so "1/2/2003" fails "99/99/9999" before any character is
    // compared.
    const qsizetype length = static_cast<qsizetype>(std::strlen(pattern));
    if (text.size() != length) {
        return false;
    }
    for (qsizetype k = 0; k < length; ++k) {
        const QChar c = text.at(k);
        const bool matches = pattern[k] == '9' ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                               : c == QLatin1Char(pattern[k]);
        if (!matches) {
            return false;
        }
    }
    return true;
}

std::optional<DayNumber> DayNumberFromPieces(std::optional<int> day, std::optional<int> month,
                                             std::optional<int> year) {
    // Any missing piece makes the whole date missing.
    if (!day || !month || !year) {
        return std::nullopt;
    }
    return DayNumberFromDate(*day, *month, *year);
}

// The shape first: the lenient readers skip the separators and accept
// anything after the year. Writing the day back out then catches the dates the
// formula would roll over into another month.
std::optional<DayNumber> StrictDayNumber(const QString& text, const char* pattern,
                                         std::optional<DayNumber> (*read)(const QString&),
                                         QString (*write)(DayNumber)) {
    if (!HasShape(text, pattern)) {
        return std::nullopt;
    }
    const std::optional<DayNumber> day = read(text);
    // A year before 1583 reads as 0 and is refused here. Otherwise "31/02/2026" reads as 3 March,
    // writes back as "03/03/2026" and fails the comparison.
    if (!day || *day == 0 || write(*day) != text) {
        return std::nullopt;
    }
    return day;
}

}  // namespace

// Months are counted from March (March 0 to February 11, with January and February in the previous
// year), so a leap day falls at the end of the counted year. Trace for 1 January 2000: mm 10, yy
// 1999, century 19, yearOfCentury 99, giving 693960 + 36159 + 306 + 1 + 1721119 = 2451545.
DayNumber DayNumberFromDate(int day, int month, int year) {
    if (year < 1583) {
        return 0;
    }
    int mm = 0;
    int yy = 0;
    if (month > 2) {
        mm = month - 3;
        yy = year;
    } else {
        mm = month + 9;
        yy = year - 1;
    }
    const int century = yy / 100;
    const int yearOfCentury = yy % 100;
    return (146097 * century) / 4 + (1461 * yearOfCentury) / 4 + (153 * mm + 2) / 5 + day + 1721119;
}

std::optional<DayNumber> DayNumberFromText(const QString& text) {
    return DayNumberFromPieces(DecimalPiece(text, 0, 2), DecimalPiece(text, 3, 2),
                               DecimalPiece(text, 6, 4));
}

std::optional<DayNumber> DayNumberFromIsoText(const QString& text) {
    return DayNumberFromPieces(DecimalPiece(text, 8, 2), DecimalPiece(text, 5, 2),
                               DecimalPiece(text, 0, 4));
}

std::optional<DayNumber> StrictDayNumberFromText(const QString& text) {
    return StrictDayNumber(text, "99/99/9999", DayNumberFromText, DayNumberText);
}

std::optional<DayNumber> StrictDayNumberFromIsoText(const QString& text) {
    return StrictDayNumber(text, "9999-99-99", DayNumberFromIsoText, DayNumberIsoText);
}

CalendarDate DateFromDayNumber(DayNumber dayNumber) {
    // Inverse of DayNumberFromDate, using 64-bit arithmetic so 4 × dayNumber cannot overflow.
    // Trace for 2451545: j 2921703, century 19, r 145860, q 145863, yearOfCentury 99, t 1224, e
    // 1532, mm 10. That gives day 1, month 1 and year 1900 + 99 + 1 = 2000.
    const std::int64_t j = 4 * static_cast<std::int64_t>(dayNumber) - 6884477;
    const std::int64_t century = j / 146097;
    const std::int64_t r = j % 146097;
    const std::int64_t q = r | 3;
    const std::int64_t yearOfCentury = q / 1461;
    const std::int64_t t = q % 1461;
    const std::int64_t e = 5 * (t / 4) + 2;
    const std::int64_t mm = e / 153;
    CalendarDate date;
    date.day = static_cast<int>((e % 153) / 5 + 1);
    date.month = static_cast<int>(mm < 10 ? mm + 3 : mm - 9);
    date.year = static_cast<int>(100 * century + yearOfCentury + (mm >= 10 ? 1 : 0));
    return date;
}

QString DayNumberText(DayNumber dayNumber) {
    const CalendarDate date = DateFromDayNumber(dayNumber);
    return QStringLiteral("%1/%2/%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year);
}

QString DayNumberIsoText(DayNumber dayNumber) {
    const CalendarDate date = DateFromDayNumber(dayNumber);
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

int Weekday(DayNumber dayNumber) {
    // Shifted by one so that day 2451545, a Saturday, gives 2451546 % 7 = 6.
    return static_cast<int>((static_cast<std::int64_t>(dayNumber) + 1) % 7);
}

DayNumber DayNumberFromQDate(const QDate& date) {
    // Any text the reader cannot split comes back as 0, the same value as a year before 1583.
    return DayNumberFromText(date.toString(QStringLiteral("dd/MM/yyyy"))).value_or(0);
}

QDate QDateFromDayNumber(DayNumber dayNumber) {
    const CalendarDate date = DateFromDayNumber(dayNumber);
    return QDate(date.year, date.month, date.day);
}

DayNumber TodayDayNumber() {
    return DayNumberFromQDate(QDate::currentDate());
}

}  // namespace radar
