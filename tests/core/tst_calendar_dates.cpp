/*
 * Tests the conversion between calendar dates and day numbers, which must equal QDate's Julian day
 * numbers. It also tests the readers and writers of day-first and ISO date texts.
 * DayNumberFromDate gives 0 for dates before 1583. The strict readers refuse texts that the
 * lenient ones accept with any separator, and a refused strict reading is compared as 0 through
 * value_or. One exhaustive loop checks every day from 1583 to the end of 2299 against QDate, while
 * the table-driven slots cover leap days, bounds and malformed text.
 */
#include "core/calendar_dates.h"

#include <QDate>
#include <QTest>

using namespace radar;

class TestCalendarDates : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void fromDate_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("expected");
        QTest::newRow("1 Jan 2000") << 1 << 1 << 2000 << 2451545;
        // 29 February and 1 March 2004 differ by exactly one, so the leap day is counted.
        QTest::newRow("29 Feb 2004") << 29 << 2 << 2004 << 2453065;
        QTest::newRow("1 Mar 2004") << 1 << 3 << 2004 << 2453066;
        QTest::newRow("first valid day") << 1 << 1 << 1583 << 2299239;
        // Any date before 1 January 1583 yields 0, so 0 never names a valid day and can mark a
        // refusal elsewhere in these tests.
        QTest::newRow("1582 is before the calendar") << 31 << 12 << 1582 << 0;
        QTest::newRow("year 1 is before the calendar") << 1 << 1 << 1 << 0;
    }
    void fromDate() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, expected);
        QCOMPARE(DayNumberFromDate(day, month, year), expected);
    }

    // The formula must agree with an independent calendar for every day the
    // archive can hold, and the inverse must give the date back.
    void agreesWithQDateAndRoundTrips() {
        // Steps one day at a time up to 31 December 2299, about 262,000 iterations, checking the
        // forward conversion, the inverse and the weekday on each.
        for (QDate date(1583, 1, 1); date.year() < 2300; date = date.addDays(1)) {
            const DayNumber n = DayNumberFromDate(date.day(), date.month(), date.year());
            QCOMPARE(n, static_cast<DayNumber>(date.toJulianDay()));
            const CalendarDate back = DateFromDayNumber(n);
            QCOMPARE(back, (CalendarDate{date.day(), date.month(), date.year()}));
            // QDate numbers Monday 1 to Sunday 7; taking % 7 turns Sunday into 0 and leaves the
            // other days alone, which is the numbering Weekday uses.
            QCOMPARE(Weekday(n), date.dayOfWeek() % 7);
        }
    }

    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("slashes") << "05/11/2003" << DayNumberFromDate(5, 11, 2003);
        // The lenient reader ignores the separator characters, so dashes read the same as slashes.
        QTest::newRow("separators are not read") << "05-11-2003" << DayNumberFromDate(5, 11, 2003);
        // Text for a date before 1583 still gives a value, 0, rather than no value at all.
        QTest::newRow("1582") << "31/12/1582" << 0;
        QTest::newRow("first valid") << "01/01/1583" << 2299239;
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(DayNumberFromText(text), std::optional<DayNumber>(expected));
    }

    void badTextGivesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        // Eight characters leave only two digits for the year, so the text is refused.
        QTest::newRow("short") << "05/11/20";
        QTest::newRow("letters in the day") << "aa/11/2003";
        QTest::newRow("letters in the year") << "05/11/20x3";
    }
    void badTextGivesNothing() {
        QFETCH(QString, text);
        QVERIFY(!DayNumberFromText(text).has_value());
        // The same bad texts must fail the ISO reader as well, even though their fields are in
        // day-first order.
        QVERIFY(!DayNumberFromIsoText(text).has_value());
    }

    void isoTextMatchesDayFirstText() {
        QCOMPARE(DayNumberFromIsoText(QStringLiteral("2003-11-05")),
                 DayNumberFromText(QStringLiteral("05/11/2003")));
        // The lenient ISO reader skips its separators too, so x reads like a dash.
        QCOMPARE(DayNumberFromIsoText(QStringLiteral("2003x11x05")),
                 DayNumberFromText(QStringLiteral("05/11/2003")));
    }

    // A date that becomes a draw is read exactly: the lenient reader would
    // turn each of the refused texts into some other day.
    void strictText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // 0: refused
        QTest::newRow("plain") << "05/11/2003" << DayNumberFromDate(5, 11, 2003);
        QTest::newRow("leap day") << "29/02/2024" << DayNumberFromDate(29, 2, 2024);
        QTest::newRow("first valid") << "01/01/1583" << 2299239;
        // Each of these texts has the right shape but names no real day, so only a check of the
        // whole date refuses it.
        QTest::newRow("no leap day in 2023") << "29/02/2023" << 0;
        QTest::newRow("31 February") << "31/02/2026" << 0;
        QTest::newRow("day and month 99") << "99/99/2026" << 0;
        QTest::newRow("day 0") << "00/01/2024" << 0;
        QTest::newRow("month 13") << "01/13/2024" << 0;
        // The strict reader needs exactly two ASCII digits for day and month and four for the
        // year, separated by slashes, with nothing before or after.
        QTest::newRow("trailing text") << "31/12/2025xyz" << 0;
        QTest::newRow("leading blank") << " 05/11/2003" << 0;
        QTest::newRow("one-digit day") << "5/11/2003" << 0;
        QTest::newRow("other separators") << "05-11-2003" << 0;
        QTest::newRow("sign in the day") << "+5/11/2003" << 0;
        QTest::newRow("1582") << "31/12/1582" << 0;
        QTest::newRow("other digits")
            << QStringLiteral("\u0660\u0665/11/2003") << 0;  // Arabic-Indic 05
        QTest::newRow("empty") << "" << 0;
    }
    void strictText() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // value_or(0) folds a refusal into 0, which no accepted text can produce because every
        // accepted date is from 1583 on.
        QCOMPARE(StrictDayNumberFromText(text).value_or(0), expected);
    }

    void strictIsoText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // 0: refused
        QTest::newRow("plain") << "2004-06-05" << DayNumberFromDate(5, 6, 2004);
        QTest::newRow("30 February") << "2024-02-30" << 0;
        QTest::newRow("month 00") << "2024-00-10" << 0;
        QTest::newRow("one-digit month") << "2024-2-10" << 0;
        QTest::newRow("trailing text") << "2024-02-10x" << 0;
        QTest::newRow("trailing blank") << "2024-02-10 " << 0;
        QTest::newRow("other separators") << "2024/02/10" << 0;
        QTest::newRow("day first") << "10-02-2024" << 0;
        QTest::newRow("1582") << "1582-12-31" << 0;
    }
    void strictIsoText() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(StrictDayNumberFromIsoText(text).value_or(0), expected);
        // Only accepted texts are written back: DayNumberIsoText must give exactly the text that
        // was read, with two-digit month and day.
        if (expected != 0) {
            QCOMPARE(DayNumberIsoText(expected), text);
        }
    }

    void dayNumberText_data() {
        QTest::addColumn<int>("dayNumber");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2000") << 2451545 << "01/01/2000";
        QTest::newRow("leap day") << 2453065 << "29/02/2004";
        QTest::newRow("two-digit day and month") << DayNumberFromDate(27, 12, 2025) << "27/12/2025";
    }
    void dayNumberText() {
        QFETCH(int, dayNumber);
        QFETCH(QString, expected);
        QCOMPARE(DayNumberText(dayNumber), expected);
        // The written text must read back to the same day number through the lenient reader.
        QCOMPARE(DayNumberFromText(expected), std::optional<DayNumber>(dayNumber));
    }

    void weekday() {
        QCOMPARE(Weekday(2451546), 0);  // Sunday 2 January 2000
        QCOMPARE(Weekday(2451545), 6);  // Saturday
    }

    void qdateConversions() {
        const QDate date(2025, 12, 27);
        // Both directions pass through the same day number for 27 December 2025.
        QCOMPARE(DayNumberFromQDate(date), DayNumberFromDate(27, 12, 2025));
        QCOMPARE(QDateFromDayNumber(DayNumberFromDate(27, 12, 2025)), date);
    }
};

QTEST_APPLESS_MAIN(TestCalendarDates)
#include "tst_calendar_dates.moc"
