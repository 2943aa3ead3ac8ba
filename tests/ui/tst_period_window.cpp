/*
 * Exercises the period window against a small generated archive. Each test builds a fixture that
 * writes draws into a temporary folder and loads them into a RadarState, opens a TFormCalendari on
 * that state, then drives its calendars and buttons. Results are read back three ways: the period
 * in the shared state, the dates the two calendars show, and the dot-matrix displays found by
 * object name. Changes made through the calendars appear directly in f.state.Period(), since the
 * window edits the state it was given.
 */
#include "core/radar_state.h"
#include "tools/sample_archive.h"
#include "ui/dot_matrix_display.h"
#include "ui/period_window.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// Ten draws from Saturday 6 January 2024: 6, 10, 13, 17, 20, 24, 27, 31 Jan,
// 3, 7 Feb.
struct Fixture {
    explicit Fixture(int draws = 10) : state(folder.path()) {
        // The draws are written to the path the archive reports, then read into state by
        // LoadDrawArchive; the default of ten gives the dates listed above, numbered 1 to 10.
        WriteArchiveFile(state.Archive().FilePath(),
                         tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), draws, 5));
        state.LoadDrawArchive();
    }
    // Must stay above state: members are built in declaration order, and state's initializer takes
    // folder.path().
    QTemporaryDir folder;
    RadarState state;
};

// Text currently shown by the named dot-matrix display.
QString Lcd(const TFormCalendari& window, const char* name) {
    return window.findChild<DotMatrixDisplay*>(QLatin1String(name))->text();
}

void Click(const TFormCalendari& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

}  // namespace

class TestPeriodWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // In the fixture, draws 3 and 8 fall on 13 and 31 January. Opening the window must carry the
    // stored period into both calendars and all four displays, with dates shown as dd/MM/yyyy.
    void showingReflectsThePeriod() {
        Fixture f;
        f.state.Period() = AnalysisPeriod{3, 8};
        TFormCalendari window(f.state);
        window.show();
        QCOMPARE(window.StartCalendar()->selectedDate(), QDate(2024, 1, 13));
        QCOMPARE(window.EndCalendar()->selectedDate(), QDate(2024, 1, 31));
        QCOMPARE(Lcd(window, "LCDdatainizio"), QStringLiteral("13/01/2024"));
        QCOMPARE(Lcd(window, "LCDdatafine"), QStringLiteral("31/01/2024"));
        QCOMPARE(Lcd(window, "Extr_inizio").trimmed(), QStringLiteral("3"));
        QCOMPARE(Lcd(window, "Extr_fine").trimmed(), QStringLiteral("8"));
    }

    // A date picked on a calendar snaps to a draw, moves the period and shows
    // the outcome on the calendar and the displays.
    void pickedDates_data() {
        QTest::addColumn<bool>("onStart");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("startShown");
        QTest::addColumn<QDate>("endShown");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // 14 January is a Sunday, so the start snaps back to draw 3 on 13 January while the end
        // stays on draw 10.
        QTest::newRow("Sunday snaps back to Saturday")
            << true << QDate(2024, 1, 14) << QDate(2024, 1, 13) << QDate(2024, 2, 7) << 3 << 10;
        // A date before 6 January clamps to draw 1.
        QTest::newRow("before the first draw")
            << true << QDate(2023, 12, 1) << QDate(2024, 1, 6) << QDate(2024, 2, 7) << 1 << 10;
        // 1 March is past the last draw, so the start clamps to draw 10, equal to the end already
        // there.
        QTest::newRow("start after the end becomes the end")
            << true << QDate(2024, 3, 1) << QDate(2024, 2, 7) << QDate(2024, 2, 7) << 10 << 10;
        QTest::newRow("end after the last draw")
            << false << QDate(2025, 1, 1) << QDate(2024, 1, 6) << QDate(2024, 2, 7) << 1 << 10;
        // Monday 29 January snaps back to Saturday 27 January, draw 7.
        QTest::newRow("end on a Monday")
            << false << QDate(2024, 1, 29) << QDate(2024, 1, 6) << QDate(2024, 1, 27) << 1 << 7;
    }
    void pickedDates() {
        QFETCH(bool, onStart);
        QFETCH(QDate, picked);
        Fixture f;
        TFormCalendari window(f.state);
        window.show();
        (onStart ? window.StartCalendar() : window.EndCalendar())->setSelectedDate(picked);
        // QTEST fetches a column and compares it in one step; start, end and startShown are
        // fetched again below because the display checks need them as values.
        QTEST(window.StartCalendar()->selectedDate(), "startShown");
        QTEST(window.EndCalendar()->selectedDate(), "endShown");
        QTEST(f.state.Period().PeriodStart, "start");
        QTEST(f.state.Period().PeriodEnd, "end");
        QFETCH(int, start);
        QFETCH(int, end);
        QCOMPARE(Lcd(window, "Extr_inizio").trimmed(), QString::number(start));
        QCOMPARE(Lcd(window, "Extr_fine").trimmed(), QString::number(end));
        QFETCH(QDate, startShown);
        QCOMPARE(Lcd(window, "LCDdatainizio"), startShown.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // 20 January is draw 5, and 11 January would snap to draw 2, before the start. The end is
    // therefore raised to draw 5, and its calendar follows to 20 January.
    void endBeforeStartBecomesTheStart() {
        Fixture f;
        TFormCalendari window(f.state);
        window.show();
        window.StartCalendar()->setSelectedDate(QDate(2024, 1, 20));
        window.EndCalendar()->setSelectedDate(QDate(2024, 1, 11));
        QCOMPARE(f.state.Period(), (AnalysisPeriod{5, 5}));
        QCOMPARE(window.EndCalendar()->selectedDate(), QDate(2024, 1, 20));
    }

    void firstAndLastRestoreTheWholeArchive() {
        Fixture f;
        f.state.Period() = AnalysisPeriod{4, 6};
        TFormCalendari window(f.state);
        window.show();
        // From the narrow 4 to 6 period, the two speed buttons together restore draws 1 to 10 and
        // the calendars to the first and last draw dates.
        Click(window, "SpeedButton2");
        Click(window, "SpeedButton3");
        QCOMPARE(f.state.Period(), (AnalysisPeriod{1, 10}));
        QCOMPARE(window.StartCalendar()->selectedDate(), QDate(2024, 1, 6));
        QCOMPARE(window.EndCalendar()->selectedDate(), QDate(2024, 2, 7));
        Click(window, "ChiudiButton");
        QVERIFY(!window.isVisible());
    }

    void newDrawMovesAnEndThatWasTheNewest() {
        Fixture f(9);
        TFormCalendari window(f.state);
        window.show();
        // Rerunning the generator with ten draws repeats the fixture's nine and adds 7 February as
        // back(); it is appended to the archive directly, and FollowNewestDraw must then move the
        // period's end to draw 10.
        const auto draws = tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 10, 5);
        QVERIFY(f.state.Archive().AppendDraw(draws.back()).ok());
        window.FollowNewestDraw(9, false);
        QCOMPARE(f.state.Period().PeriodEnd, 10);
        QCOMPARE(window.EndCalendar()->selectedDate(), QDate(2024, 2, 7));
    }

    // No archive is written or loaded, so the date controls are disabled and a label says why,
    // while ChiudiButton stays usable.
    void emptyArchiveDisablesTheCalendars() {
        QTemporaryDir folder;
        RadarState state(folder.path());
        TFormCalendari window(state);
        window.show();
        QVERIFY(!window.StartCalendar()->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->isEnabled());
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("EmptyArchiveLabel"))->isVisible());
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("ChiudiButton"))->isEnabled());
    }

    void centredOnTheMainWindow() {
        Fixture f;
        QWidget main;
        main.setGeometry(100, 80, 600, 500);
        main.show();
        TFormCalendari window(f.state, &main);
        window.show();
        const QRect frame = main.frameGeometry();
        // With a parent, the window is centred on that parent's frame using integer halves of both
        // frame sizes.
        QCOMPARE(window.x(), frame.left() + frame.width() / 2 - window.frameGeometry().width() / 2);
        QCOMPARE(window.y(),
                 frame.top() + frame.height() / 2 - window.frameGeometry().height() / 2);
    }
};

QTEST_MAIN(TestPeriodWindow)
#include "tst_period_window.moc"
