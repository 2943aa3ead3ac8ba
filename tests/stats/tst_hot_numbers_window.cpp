/*
 * Tests the window of hot, warm and cold numbers (TFormCaldi) against one fixed archive of a
 * hundred draws. Each test builds a Fixture, which gives a fresh state holding HotDraws, and a
 * Window over that state. It then drives the form by mouse clicks, typed keys, the period window
 * and a swapped translator. The grids shown are compared with what NumberAnalysisGrid, CycleGrid
 * and FollowGrid produce from the same archive and period, and with figures counted by hand from
 * HotDraws. The archive and period in f.state are shared by the tests and the form, so a test that
 * changes the period also changes what the form shows.
 */
#include "core/radar_state.h"
#include "daily_draws.h"
#include "stats/hot_numbers_window.h"
#include "stats/number_figures.h"
#include "support/grid_support.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace radar;

namespace {

// Size of the hand-made archive; HotDraws fills every one of these draws with 30..35 before it
// overwrites two of them.
constexpr int DrawCount = 100;
// Draw i falls i - 1 days after this day, so each draw has its own day and every date in a grid
// can be traced back to a draw index through DateOf.
const QDate FirstDrawDate(2024, 1, 1);

// 100 daily draws of 30..35, except:
//   88: 7 with 1..5, 100: 7 with 8..12 (the last draw),
// so 7 has delay 0, previous delay 12, frequency 2 and a longest wait of 88
// (the stretch before draw 88, its own draw counted); 1..5 came out last on
// 28 March, 8..12 on 9 April, which sort the other way round as text.
std::vector<std::array<int, NumbersPerDraw>> HotDraws() {
    // Draw 100 is the last one, so every delay is counted back from it.
    std::vector<std::array<int, NumbersPerDraw>> draws(DrawCount, {30, 31, 32, 33, 34, 35});
    // Indexes are written as draw number minus one, so the vector's 0-based slots match the
    // 1-based draw numbers used in comments and in AnalysisPeriod.
    draws[88 - 1] = {7, 1, 2, 3, 4, 5};
    draws[100 - 1] = {7, 8, 9, 10, 11, 12};
    return draws;
}

// Formats a 1-based draw index as the grids write dates, day first, so a cell's text can be
// compared as a string.
QString DateOf(int index) {
    return FirstDrawDate.addDays(index - 1).toString(QStringLiteral("dd/MM/yyyy"));
}

// A new Fixture per test keeps a change to the period or archive in one test from leaking into the
// next.
struct Fixture : test::ProgramFolder {
    Fixture() { UseArchive(test::DailyDraws(HotDraws())); }
};

using test::Headings;
using test::SortKeys;
using test::Texts;

// Gathers the clicks and typing the tests need; `hot` is another name for the form the base class
// builds, so each test reads the same widget under that name.
struct Window : test::WithPeriodWindow<TFormCaldi> {
    using WithPeriodWindow::WithPeriodWindow;
    QAbstractButton* NumberButton(int number) const {
        return hot.NumberGrid()->numberButton(number);
    }
    void ClickNumber(int number) const {
        // Brings the third page forward, the one titled "Numeri Caldi" in startsAsBuilt, before
        // the click, so the button is on the page that is shown.
        hot.Pages()->setCurrentIndex(2);
        QTest::mouseClick(NumberButton(number), Qt::LeftButton);
    }
    void ClickAssoluto() const {
        test::ClickCheckBox(Find<QCheckBox>(QStringLiteral("CheckBox1")));
    }
    // Focus first, then Ctrl+A selects the spin box's whole text, so the typed digits replace the
    // old value instead of joining it; Return then commits the value.
    void TypeDistance(int distance) const {
        auto* spin = Find<QSpinBox>(QStringLiteral("Spin1"));
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(distance));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    // Clicks the middle of the column's heading; sectionViewportPosition is relative to the
    // header's viewport, which is why the click is sent to that viewport rather than to the header
    // itself.
    void ClickHeading(QTableView* grid, int column) const {
        QHeaderView* headings = grid->horizontalHeader();
        const QPoint centre(
            headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
            headings->height() / 2);
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, centre);
    }
    // The label starts as the bare prefix "Frequenza: " and only gets a number once a number is
    // pressed.
    QString Frequency() const { return Find<QLabel>(QStringLiteral("Lfrequenza"))->text(); }
    const QAbstractItemModel& Model(QTableView* grid) const { return *grid->model(); }
    TFormCaldi& hot = form;
};

// Row of number `n` (numbers in their own order) as the grid shows it.
QStringList Row(const QAbstractItemModel& model, int row) {
    // Takes a row index, not a number; the rows run in number order, so number n sits at row n -
    // 1, which is why 7 is read from row 6.
    return Texts(model).at(row);
}

}  // namespace

class TestHotNumbersWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void startsAsBuilt() {
        Fixture f;
        // Started before the window is built, so the work done while building it falls inside the
        // timed span that Problem checks.
        const test::ElapsedWatch watch;
        Window w(f.state);
        QCOMPARE(w.hot.windowTitle(), QStringLiteral("Numeri Caldi - Tiepidi - Freddi"));
        QCOMPARE(w.hot.Pages()->count(), 3);
        QCOMPARE(w.hot.Pages()->tabText(0), QStringLiteral("Analisi Estratti"));
        QCOMPARE(w.hot.Pages()->tabText(1), QStringLiteral("Frequenze Ciclo"));
        QCOMPARE(w.hot.Pages()->tabText(2), QStringLiteral("Numeri Caldi"));
        auto* spin = w.Find<QSpinBox>(QStringLiteral("Spin1"));
        QCOMPARE(spin->minimum(), 0);
        // The distance spin box runs from 0 to 36.
        QCOMPARE(spin->maximum(), 36);
        QCOMPARE(spin->value(), 0);
        auto* box = w.Find<QCheckBox>(QStringLiteral("CheckBox1"));
        QCOMPARE(box->text(), QStringLiteral("assoluto"));
        QVERIFY(!box->isChecked());
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: "));
        QCOMPARE(w.hot.PressedNumber(), 0);
        QVERIFY(w.hot.NumberGrid()->selectedNumbers().empty());
        // Seven columns lay the 42 numbers out as six rows.
        QCOMPARE(w.hot.NumberGrid()->columnCount(), 7);
        QCOMPARE(w.hot.FollowGridView()->model()->rowCount(), 0);
        QCOMPARE(Headings(*w.hot.FollowGridView()->model()),
                 QStringList({QStringLiteral("Numero"), QStringLiteral("Abbinamento"),
                              QStringLiteral("Frequenza")}));
        QCOMPARE(w.Find(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("Imposta Periodo"));
        QCOMPARE(w.Find<QLabel>(QStringLiteral("LNota"))->text(), FairDrawNote());
        // The figures of the whole period are shown, timed: 7 came out in
        // draws 88 and 100 of 100 (see HotDraws).
        QCOMPARE(Row(w.Model(w.hot.AnalysisGridView()), 6).mid(0, 5),
                 QStringList({"7", "0", "2", "88", "12"}));
        // An empty string is the passing result.
        QCOMPARE(watch.Problem(*w.hot.StatusBar()), QString());
    }

    // Both grids hold what the writers give for the period, in number order.
    void gridsMatchTheWriters() {
        Fixture f;
        Window w(f.state);
        const DrawArchive& archive = f.state.Archive();
        const GridRows analysis = NumberAnalysisGrid(AnalyseNumbers(archive, f.state.Period()));
        const QAbstractItemModel& shown = w.Model(w.hot.AnalysisGridView());
        QCOMPARE(Headings(shown), analysis.headings);
        QCOMPARE(Headings(shown).mid(0, 9), QStringList({"N.", "Rit.", "Freq.", "Stor.", "U.R.",
                                                         "Rc/Fre", "Rc/Sto", "Ultima", "Storico"}));
        // Eleven headings in all; the nine named above are the first of them.
        QCOMPARE(Headings(shown).size(), 11);
        QCOMPARE(Texts(shown), Texts(analysis));
        // Sort keys are compared as well as texts, since a column can show the right text yet sort
        // by the wrong value.
        QCOMPARE(SortKeys(shown), SortKeys(analysis));
        // One row for each number from 1 to 42.
        QCOMPARE(shown.rowCount(), HighestNumber);

        const GridRows cycles = CycleGrid(CountCycles(archive, f.state.Period()));
        const QAbstractItemModel& cycleShown = w.Model(w.hot.CycleGridView());
        // The cycle grid has one column per cycle, eight of them after the number.
        QCOMPARE(Headings(cycleShown), QStringList({"N.", "1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(Texts(cycleShown), Texts(cycles));
        QCOMPARE(SortKeys(cycleShown), SortKeys(cycles));
    }

    // Counted by hand from the archive.
    void figuresOfTheEdgeNumbers() {
        Fixture f;
        Window w(f.state);
        const QAbstractItemModel& shown = w.Model(w.hot.AnalysisGridView());
        // Seven has delay 0, frequency 2, longest wait 88 and previous delay 12; both ratio
        // columns read zero and are written with a comma as the decimal mark; its last draw is
        // 100.
        QCOMPARE(Row(shown, 6).mid(0, 8),
                 QStringList({"7", "0", "2", "88", "12", "0,000", "0,000", DateOf(100)}));
        // Number 1 came out once, in draw 88, so its delay is 12 (draws 89..100) and its
        // previous-delay cell is empty, since there is no earlier appearance.
        QCOMPARE(Row(shown, 0).mid(0, 5), QStringList({"1", "12", "1", "88", ""}));
        QCOMPARE(Row(shown, 0).at(7), DateOf(88));
        // Cycle 1 is draws 94..100 (seven draws of six numbers); cycle 2 holds 88.
        const QAbstractItemModel& cycles = w.Model(w.hot.CycleGridView());
        int cycleOne = 0;
        for (int row = 0; row < cycles.rowCount(); ++row) {
            // Adds up column 1, the count for cycle 1, over all 42 rows; seven draws of six
            // numbers give 42.
            cycleOne += Row(cycles, row).at(1).toInt();
        }
        QCOMPARE(cycleOne, 42);
        // Seven counts once in cycle 1 (draw 100), once in cycle 2 (draw 88, within draws 87..93)
        // and never in cycle 3.
        QCOMPARE(Row(cycles, 6).mid(0, 4), QStringList({"7", "1", "1", "0"}));
        // Thirty stands in draws 94..99, six of cycle 1, and in six draws of 87..93, every one but
        // 88.
        QCOMPARE(Row(cycles, 29).mid(0, 3), QStringList({"30", "6", "6"}));
        QCOMPARE(Row(cycles, 0).mid(0, 3), QStringList({"1", "0", "1"}));
    }

    // Dates sort as dates (28 March before 9 April), numbers as numbers; a
    // second click turns the order round.
    void headingsSortBothWays_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("dates");
        QTest::newRow("Freq.") << 2 << false;
        QTest::newRow("Stor.") << 3 << false;
        QTest::newRow("Ultima") << 7 << true;
    }
    void headingsSortBothWays() {
        QFETCH(int, column);
        QFETCH(bool, dates);
        Fixture f;
        Window w(f.state);
        QTableView* grid = w.hot.AnalysisGridView();
        const QAbstractItemModel& shown = w.Model(grid);
        // The values shown, top down; a number never drawn has no date.
        auto values = [&shown, column, dates] {
            QList<qint64> shownValues;
            for (int row = 0; row < shown.rowCount(); ++row) {
                const QString text = Row(shown, row).at(column);
                // Empty cells are skipped, so only the order of the numbers that have a value is
                // checked, not where the blank rows end up.
                if (!text.isEmpty()) {
                    // Dates become Julian day numbers, so the check compares days in order;
                    // compared as day-first text they would order differently.
                    shownValues << (dates ? QDate::fromString(text, QStringLiteral("dd/MM/yyyy"))
                                                .toJulianDay()
                                          : text.toLongLong());
                }
            }
            return shownValues;
        };
        // The first click must give ascending order and the second descending, each checked
        // against the same values sorted by hand.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            w.ClickHeading(grid, column);
            QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), order);
            QList<qint64> sorted = values();
            std::sort(sorted.begin(), sorted.end());
            if (order == Qt::DescendingOrder) {
                std::reverse(sorted.begin(), sorted.end());
            }
            QCOMPARE(values(), sorted);
        }
        if (dates) {
            // Descending: 9 April (7..12), 8 April (30..35), then 28 March
            // (1..5), which as text would come first.
            const auto day = [](int index) {
                return FirstDrawDate.addDays(index - 1).toJulianDay();
            };
            const QList<qint64> descending = values();
            // Seventeen numbers have a date: 7..12 from draw 100, 30..35 from draw 99 and 1..5
            // from draw 88.
            QCOMPARE(descending.size(), 17);
            QCOMPARE(descending.at(0), day(100));
            // Indexes 0..5 hold draw 100's six numbers, 6..11 draw 99's six, and 12..16 draw 88's
            // five.
            QCOMPARE(descending.at(6), day(99));
            QCOMPARE(descending.at(12), day(88));
        }
    }

    void everyFigureFitsItsColumn() {
        Fixture f;
        Window w(f.state);
        for (QTableView* grid : {w.hot.AnalysisGridView(), w.hot.CycleGridView()}) {
            const QAbstractItemModel& shown = *grid->model();
            for (int column = 0; column < shown.columnCount(); ++column) {
                for (int row = 0; row < shown.rowCount(); ++row) {
                    const QString text = Row(shown, row).at(column);
                    // The width of each cell's text, in the grid's own font, must be less than its
                    // column's width; the failing text is printed with the message.
                    QVERIFY2(
                        grid->fontMetrics().horizontalAdvance(text) < grid->columnWidth(column),
                        qPrintable(text));
                }
            }
        }
    }

    // The first two tabs and the follows take the period in force each time
    // the window is shown and after "Imposta Periodo".
    void figuresFollowThePeriod_data() {
        QTest::addColumn<bool>("viaPeriodWindow");
        QTest::newRow("shown again") << false;
        QTest::newRow("Imposta Periodo") << true;
    }
    void figuresFollowThePeriod() {
        QFETCH(bool, viaPeriodWindow);
        Fixture f;
        Window w(f.state);
        // Seven is pressed first, so the follows grid and the frequency label have a number to
        // refresh when the period changes.
        w.ClickNumber(7);
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 2"));
        if (viaPeriodWindow) {
            // When the period window opens, its end calendar is set to 87 days after the first
            // draw, the day of draw 88, so the period becomes draws 1..88.
            const test::ModalCloser closer([](QWidget& window) {
                if (auto* period = qobject_cast<TFormCalendari*>(&window)) {
                    period->EndCalendar()->setSelectedDate(FirstDrawDate.addDays(87));
                }
            });
            QTest::mouseClick(w.Find(QStringLiteral("SpeedButton1")), Qt::LeftButton);
        } else {
            // The form is hidden before the period changes and shown again after it, so only
            // showing it can bring in the new period.
            w.hot.hide();
            f.state.Period() = AnalysisPeriod{1, 88};
            w.hot.show();
        }
        QCOMPARE(f.state.Period(), (AnalysisPeriod{1, 88}));
        const DrawArchive& archive = f.state.Archive();
        QCOMPARE(Texts(w.Model(w.hot.AnalysisGridView())),
                 Texts(NumberAnalysisGrid(AnalyseNumbers(archive, f.state.Period()))));
        QCOMPARE(Texts(w.Model(w.hot.CycleGridView())),
                 Texts(CycleGrid(CountCycles(archive, f.state.Period()))));
        // Within draws 1..88, 7 has come out only once, in the last draw of the period: delay 0,
        // frequency 1, longest wait 88, no previous delay.
        QCOMPARE(Row(w.Model(w.hot.AnalysisGridView()), 6).mid(0, 5),
                 QStringList({"7", "0", "1", "88", ""}));
        QCOMPARE(w.hot.PressedNumber(), 7);
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 1"));
        QCOMPARE(Texts(w.Model(w.hot.FollowGridView())),
                 Texts(FollowGrid(ComputeFollows(archive, f.state.Period(), 0, false), 7)));
    }

    void numberShowsItsFollows() {
        Fixture f;
        Window w(f.state);
        w.ClickNumber(7);
        QCOMPARE(w.hot.PressedNumber(), 7);
        const FollowAnalysis follows =
            ComputeFollows(f.state.Archive(), f.state.Period(), 0, false);
        const QAbstractItemModel& shown = w.Model(w.hot.FollowGridView());
        // One row for each other number, 41 in all.
        QCOMPARE(shown.rowCount(), HighestNumber - 1);
        QCOMPARE(Texts(shown), Texts(FollowGrid(follows, 7)));
        QCOMPARE(w.Frequency(), FollowFrequencyText(follows, 7));
        // 7 came out with 1..5 once and with 8..12 once, never with 30.
        QCOMPARE(Row(shown, 0), QStringList({"7", "1", "1"}));
        // Seven has no row of its own, so rows 0..5 hold 1..6 and row r from 6 on holds r + 2: row
        // 6 is 8, row 28 is 30, row 40 is 42.
        QCOMPARE(Row(shown, 6), QStringList({"7", "8", "1"}));
        QCOMPARE(Row(shown, 28), QStringList({"7", "30", "0"}));
        QCOMPARE(Row(shown, 40), QStringList({"7", "42", "0"}));
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 2"));
    }

    // A click on another number releases the pressed one; a second click on
    // the pressed number leaves it pressed.
    void oneNumberPressedAtATime() {
        Fixture f;
        Window w(f.state);
        w.ClickNumber(7);
        QVERIFY(w.NumberButton(7)->isChecked());
        w.ClickNumber(30);
        QVERIFY(!w.NumberButton(7)->isChecked());
        QVERIFY(w.NumberButton(30)->isChecked());
        QCOMPARE(w.hot.NumberGrid()->selectedNumbers(), std::vector<int>{30});
        // Thirty came out in 98 draws, every draw but 88 and 100.
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 98"));
        // Thirty never came out with 1, whose only draw, 88, holds no 30.
        QCOMPARE(Row(w.Model(w.hot.FollowGridView()), 0), QStringList({"30", "1", "0"}));
        // A second click on the pressed number must leave it pressed, with the same follows and
        // frequency as before.
        w.ClickNumber(30);
        QVERIFY(w.NumberButton(30)->isChecked());
        QCOMPARE(w.hot.NumberGrid()->selectedNumbers(), std::vector<int>{30});
        QCOMPARE(w.hot.PressedNumber(), 30);
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 98"));
        int pressed = 0;
        for (int n = 1; n <= HighestNumber; ++n) {
            pressed += w.NumberButton(n)->isChecked() ? 1 : 0;
        }
        QCOMPARE(pressed, 1);
    }

    // The distance and "assoluto" recompute the matrix and show the pressed
    // number's row again. By hand: 7 came out in draws 88 and 100.
    void distanceAndAssolutoRecompute_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("frequency");  // (7, 7)
        QTest::addColumn<int>("with8");
        QTest::addColumn<int>("with30");
        QTest::addColumn<int>("with1");
        // 88 and 100 themselves, and 100 again twelve after 88; 89..99 in between.
        QTest::newRow("12, up to") << 12 << false << 3 << 2 << 11 << 1;
        // Only the draw twelve after 88; 100 has none after it.
        QTest::newRow("12, exact") << 12 << true << 1 << 1 << 0 << 0;
        // Draw 91 after 88; three after 100 is past the end.
        QTest::newRow("3, exact") << 3 << true << 0 << 0 << 1 << 0;
        // Distance 0 looks at 7's own draws, 88 and 100: 7 twice, 8 once (draw 100), 1 once (draw
        // 88), 30 never.
        QTest::newRow("0, exact") << 0 << true << 2 << 1 << 0 << 1;
    }
    void distanceAndAssolutoRecompute() {
        QFETCH(int, distance);
        QFETCH(bool, exact);
        QFETCH(int, frequency);
        QFETCH(int, with8);
        QFETCH(int, with30);
        QFETCH(int, with1);
        Fixture f;
        Window w(f.state);
        w.ClickNumber(7);
        // Started after 7 is pressed, so it times only the recomputing done by the checkbox and
        // the typed distance.
        const test::ElapsedWatch watch(*w.hot.StatusBar());
        if (exact) {
            w.ClickAssoluto();
            QVERIFY(w.Find<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked());
        }
        w.TypeDistance(distance);
        QCOMPARE(w.Find<QSpinBox>(QStringLiteral("Spin1"))->value(), distance);
        const FollowAnalysis follows =
            ComputeFollows(f.state.Archive(), f.state.Period(), distance, exact);
        const QAbstractItemModel& shown = w.Model(w.hot.FollowGridView());
        QCOMPARE(Texts(shown), Texts(FollowGrid(follows, 7)));
        QCOMPARE(w.Frequency(), FollowFrequencyText(follows, 7));
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: %1").arg(frequency));
        // Rows 6, 28 and 0 hold 8, 30 and 1, since 7 has no row of its own.
        QCOMPARE(Row(shown, 6).at(2), QString::number(with8));
        QCOMPARE(Row(shown, 28).at(2), QString::number(with30));
        QCOMPARE(Row(shown, 0).at(2), QString::number(with1));
        QCOMPARE(watch.Problem(*w.hot.StatusBar()), QString());
    }

    void assolutoOffAgainRestoresTheMatrix() {
        Fixture f;
        Window w(f.state);
        w.ClickNumber(7);
        // Taken with the starting settings, distance 0 and not "assoluto".
        const QList<QStringList> before = Texts(w.Model(w.hot.FollowGridView()));
        w.TypeDistance(3);
        w.ClickAssoluto();
        // Distance 3 with "assoluto" gives 0 for 7, as in the "3, exact" row of
        // distanceAndAssolutoRecompute.
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 0"));
        // Both settings are put back, distance first and then the checkbox, so the matrix must
        // match the one taken before.
        w.TypeDistance(0);
        w.ClickAssoluto();
        QVERIFY(!w.Find<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked());
        QCOMPARE(Texts(w.Model(w.hot.FollowGridView())), before);
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 2"));
    }

    // A first start without an archive: the grids show what the writers give
    // for nothing, and a number can still be pressed.
    void emptyArchive() {
        Fixture f;
        // Both archive and period are set to empty before the window is built, so the form starts
        // from nothing.
        f.state.Archive() = test::DailyDraws({});
        f.state.Period() = AnalysisPeriod{};
        Window w(f.state);
        const DrawArchive& archive = f.state.Archive();
        QCOMPARE(Texts(w.Model(w.hot.AnalysisGridView())),
                 Texts(NumberAnalysisGrid(AnalyseNumbers(archive, f.state.Period()))));
        QCOMPARE(Texts(w.Model(w.hot.CycleGridView())),
                 Texts(CycleGrid(CountCycles(archive, f.state.Period()))));
        w.ClickNumber(7);
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 0"));
        // The follows grid still lists all 41 other numbers, each with no count.
        QCOMPARE(w.Model(w.hot.FollowGridView()).rowCount(), HighestNumber - 1);
    }

    void languageChange() {
        Fixture f;
        Window w(f.state);
        test::StubTranslator english(
            {{QStringLiteral("Numeri Caldi"), QStringLiteral("Hot Numbers")},
             {QStringLiteral("assoluto"), QStringLiteral("absolute")},
             {QStringLiteral("Frequenza: "), QStringLiteral("Frequency: ")},
             {QStringLiteral("Rit."), QStringLiteral("Delay")},
             {QStringLiteral("Abbinamento"), QStringLiteral("Matching")},
             {QStringLiteral("Stor. atteso"), QStringLiteral("Longest delay a fair draw gives")}});
        QVERIFY(QCoreApplication::installTranslator(&english));
        // Delivers the queued language-change events at once, so the texts are retranslated before
        // the checks below read them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.hot.Pages()->tabText(2), QStringLiteral("Hot Numbers"));
        QCOMPARE(w.Find<QCheckBox>(QStringLiteral("CheckBox1"))->text(),
                 QStringLiteral("absolute"));
        QCOMPARE(w.Frequency(), QStringLiteral("Frequency: "));
        QCOMPARE(Headings(w.Model(w.hot.AnalysisGridView())).at(1), QStringLiteral("Delay"));
        QCOMPARE(Headings(w.Model(w.hot.FollowGridView())).at(1), QStringLiteral("Matching"));
        // A longer heading widens its column.
        QTableView* grid = w.hot.AnalysisGridView();
        // Column 10 is the one headed "Stor. atteso"; its width must grow past the width of the
        // longer translated heading.
        QVERIFY(grid->columnWidth(10) > grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                                            QStringLiteral("Longest delay a fair draw gives")));
        w.ClickNumber(7);
        // The translated prefix stays in use when a number is pressed afterwards.
        QCOMPARE(w.Frequency(), QStringLiteral("Frequency: 2"));
        QCoreApplication::removeTranslator(&english);
        // Removing the translator and delivering the events again must bring back the first texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.Frequency(), QStringLiteral("Frequenza: 2"));
        QCOMPARE(Headings(w.Model(w.hot.AnalysisGridView())).at(1), QStringLiteral("Rit."));
    }
};

// Builds a full application object, which the widgets under test need, before the tests run.
QTEST_MAIN(TestHotNumbersWindow)
#include "tst_hot_numbers_window.moc"
