/*
 * Checks how calendar days map to draws of an archive and how PeriodEditor keeps an AnalysisPeriod
 * of draw numbers inside the archive as its start and end dates change. Each test builds a
 * ten-draw archive with MakeArchive and seeds the period. It then drives the editor and compares
 * the draw numbers in the period and the calendar days the editor shows. Picked days snap back to
 * the latest draw on or before them and are clamped to the first and last draw. A start past the
 * end, or an end before the start, is pulled onto the other bound.
 */
#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "tools/sample_archive.h"

#include <QTest>

using namespace radar;

namespace {

// Draws on the Wednesdays and Saturdays from Saturday 6 January 2024: 6, 10,
// 13, 17, 20 January ...
DrawArchive MakeArchive(int count) {
    DrawArchive archive;
    // With ten draws the archive runs from draw 1 on Saturday 6 January to draw 10 on Wednesday 7
    // February 2024, so any later day maps to draw 10.
    archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), count, 3));
    return archive;
}

DayNumber Day(int d, int m, int y) {
    return DayNumberFromDate(d, m, y);
}

}  // namespace

class TestAnalysisPeriod : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void mapDateToDraw_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact first draw") << Day(6, 1, 2024) << 1;
        // 14 January is a Sunday; the latest draw not after it is Saturday 13 January, the third
        // draw after 6 and 10 January.
        QTest::newRow("Sunday snaps back to Saturday") << Day(14, 1, 2024) << 3;
        QTest::newRow("exact Wednesday") << Day(17, 1, 2024) << 4;
        // MapDateToDraw gives 0 before the first draw, while the editor below clamps such a day to
        // draw 1 instead.
        QTest::newRow("before the first draw") << Day(1, 1, 2024) << 0;
        QTest::newRow("after the last draw") << Day(1, 1, 2030) << 10;
    }
    void mapDateToDraw() {
        QFETCH(int, day);
        QFETCH(int, expected);
        QCOMPARE(MapDateToDraw(MakeArchive(10), day), expected);
    }

    // Start and end rules, from the whole period of a 10-draw archive.
    void dateChanges_data() {
        QTest::addColumn<bool>("changeStart");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("expectedStart");
        QTest::addColumn<int>("expectedEnd");
        QTest::addColumn<int>("expectedStartDay");
        QTest::addColumn<int>("expectedEndDay");
        // first and last are the calendar days of draws 1 and 10, so the expected days follow the
        // archive rather than fixed dates.
        const DrawArchive archive = MakeArchive(10);
        const int first = archive.DrawDay(1);
        const int last = archive.DrawDay(10);
        QTest::newRow("start on a Sunday snaps to Saturday")
            << true << Day(14, 1, 2024) << 3 << 10 << Day(13, 1, 2024) << last;
        QTest::newRow("start before the first draw")
            << true << Day(1, 1, 2000) << 1 << 10 << first << last;
        // The start maps to draw 10, which is already the end, so the period shrinks to the single
        // last draw.
        QTest::newRow("start after the last draw becomes the end")
            << true << Day(1, 1, 2030) << 10 << 10 << last << last;
        QTest::newRow("end on a Sunday snaps to Saturday")
            << false << Day(14, 1, 2024) << 1 << 3 << first << Day(13, 1, 2024);
        QTest::newRow("end after the last draw")
            << false << Day(1, 1, 2030) << 1 << 10 << first << last;
        QTest::newRow("end before the first draw is the first draw")
            << false << Day(1, 1, 2000) << 1 << 1 << first << first;
    }
    void dateChanges() {
        QFETCH(bool, changeStart);
        QFETCH(int, picked);
        const DrawArchive archive = MakeArchive(10);
        AnalysisPeriod period;
        // Every row starts from the whole archive, {1, 10}, so only the picked bound moves unless
        // it crosses the other one.
        period.SetWholeArchive(archive);
        PeriodEditor editor(archive, period);
        if (changeStart) {
            editor.StartDateChanged(picked);
        } else {
            editor.EndDateChanged(picked);
        }
        QTEST(period.PeriodStart, "expectedStart");
        QTEST(period.PeriodEnd, "expectedEnd");
        QTEST(editor.StartCalendarDay(), "expectedStartDay");
        QTEST(editor.EndCalendarDay(), "expectedEndDay");
    }

    void startAfterEndBecomesEndAndEndBeforeStartBecomesStart() {
        const DrawArchive archive = MakeArchive(10);
        AnalysisPeriod period;
        period.SetWholeArchive(archive);
        PeriodEditor editor(archive, period);
        // The end is set first, to draw 5; picking draw 8 as the start then lands past it and is
        // pulled onto draw 5.
        editor.EndDateChanged(archive.DrawDay(5));
        editor.StartDateChanged(archive.DrawDay(8));
        QCOMPARE(period, (AnalysisPeriod{5, 5}));
        QCOMPARE(editor.StartCalendarDay(), editor.EndCalendarDay());

        // SelectFirstDraw puts the start back on draw 1, leaving {1, 5}, so the start can move to
        // draw 3 before the end is pushed below it.
        editor.SelectFirstDraw();
        editor.StartDateChanged(archive.DrawDay(3));
        editor.EndDateChanged(archive.DrawDay(2));
        QCOMPARE(period, (AnalysisPeriod{3, 3}));
        // The shown end day follows the corrected end, draw 3, not the picked day of draw 2.
        QCOMPARE(editor.EndCalendarDay(), archive.DrawDay(3));
    }

    void firstAndLastRestoreTheWholeArchive() {
        const DrawArchive archive = MakeArchive(10);
        AnalysisPeriod period{4, 6};
        PeriodEditor editor(archive, period);
        // ShowCurrentPeriod makes the calendar days show the period {4, 6} the editor was given,
        // before the whole archive is selected again.
        editor.ShowCurrentPeriod();
        QCOMPARE(editor.StartCalendarDay(), archive.DrawDay(4));
        QCOMPARE(editor.EndCalendarDay(), archive.DrawDay(6));
        editor.SelectFirstDraw();
        editor.SelectLastDraw();
        QCOMPARE(period, (AnalysisPeriod{1, 10}));
    }

    void selectDatesMapsLikeTheWindow() {
        const DrawArchive archive = MakeArchive(10);
        AnalysisPeriod period;
        period.SetWholeArchive(archive);
        // 14 January snaps to Saturday 13 January, draw 3, and Sunday 21 January to Saturday 20
        // January, draw 5.
        PeriodEditor(archive, period).SelectDates(Day(14, 1, 2024), Day(21, 1, 2024));
        QCOMPARE(period, (AnalysisPeriod{3, 5}));
        // Reversed dates: the start becomes the end.
        period.SetWholeArchive(archive);
        // With the days swapped, 21 January gives draw 5 as start and 14 January draw 3 as end,
        // and the start is pulled onto the end, giving {3, 3}.
        PeriodEditor(archive, period).SelectDates(Day(21, 1, 2024), Day(14, 1, 2024));
        QCOMPARE(period, (AnalysisPeriod{3, 3}));
    }

    void emptyArchiveChangesNothing() {
        const DrawArchive archive;
        // {1, 0} is a period whose end lies before its start; on an archive with no draws every
        // call must leave it exactly as it was.
        AnalysisPeriod period{1, 0};
        PeriodEditor editor(archive, period);
        QVERIFY(!editor.HasDraws());
        editor.StartDateChanged(Day(1, 1, 2024));
        editor.EndDateChanged(Day(1, 1, 2024));
        editor.SelectFirstDraw();
        editor.SelectLastDraw();
        editor.ShowCurrentPeriod();
        QCOMPARE(period, (AnalysisPeriod{1, 0}));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestAnalysisPeriod)
#include "tst_analysis_period.moc"
