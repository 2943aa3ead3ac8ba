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
        QTest::newRow("29 Feb 2004") << 29 << 2 << 2004 << 2453065;
        QTest::newRow("1 Mar 2004") << 1 << 3 << 2004 << 2453066;
        QTest::newRow("first valid day") << 1 << 1 << 1583 << 2299239;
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
        for (QDate date(1583, 1, 1); date.year() < 2300; date = date.addDays(1)) {
            const DayNumber n = DayNumberFromDate(date.day(), date.month(), date.year());
            QCOMPARE(n, static_cast<DayNumber>(date.toJulianDay()));
            const CalendarDate back = DateFromDayNumber(n);
            QCOMPARE(back, (CalendarDate{date.day(), date.month(), date.year()}));
            QCOMPARE(Weekday(n), date.dayOfWeek() % 7);
        }
    }

    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("slashes") << "05/11/2003" << DayNumberFromDate(5, 11, 2003);
        QTest::newRow("separators are not read") << "05-11-2003" << DayNumberFromDate(5, 11, 2003);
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
        QTest::newRow("short") << "05/11/20";
        QTest::newRow("letters in the day") << "aa/11/2003";
        QTest::newRow("letters in the year") << "05/11/20x3";
    }
    void badTextGivesNothing() {
        QFETCH(QString, text);
        QVERIFY(!DayNumberFromText(text).has_value());
        QVERIFY(!DayNumberFromIsoText(text).has_value());
    }

    void isoTextMatchesDayFirstText() {
        QCOMPARE(DayNumberFromIsoText(QStringLiteral("2003-11-05")),
                 DayNumberFromText(QStringLiteral("05/11/2003")));
        QCOMPARE(DayNumberFromIsoText(QStringLiteral("2003x11x05")),
                 DayNumberFromText(QStringLiteral("05/11/2003")));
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
        QCOMPARE(DayNumberFromText(expected), std::optional<DayNumber>(dayNumber));
    }

    void weekday() {
        QCOMPARE(Weekday(2451546), 0);  // Sunday 2 January 2000
        QCOMPARE(Weekday(2451545), 6);  // Saturday
    }

    void qdateConversions() {
        const QDate date(2025, 12, 27);
        QCOMPARE(DayNumberFromQDate(date), DayNumberFromDate(27, 12, 2025));
        QCOMPARE(QDateFromDayNumber(DayNumberFromDate(27, 12, 2025)), date);
    }
};

QTEST_APPLESS_MAIN(TestCalendarDates)
#include "tst_calendar_dates.moc"
