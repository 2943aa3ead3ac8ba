/*
 * Tests three chart windows by driving them the way a user would, with clicks, spin changes, mouse
 * moves and menu actions, and then checking the plot's series, lines, labels and status panel. A
 * Fixture loads a draw archive into a RadarState and sets the period to the whole archive. The
 * archive is either generated or built by hand in SevenDraws. Shown builds a window on that state,
 * shows it, and offers lookups for children, the plot, the named series and the status text.
 * DrawsWith and DrawSum recount facts straight from the archive, so expected values never come
 * from the window under test. Export tests replace the file prompt with AskExportTarget, which
 * returns the global ExportTarget that each test sets just before triggering an export.
 */
#include "charts/chart_plot.h"
#include "charts/chart_print_dialog.h"
#include "charts/delay_histogram_window.h"
#include "charts/drawn_numbers_chart_window.h"
#include "charts/frequency_delay_window.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/number_button_grid.h"

#include <qcustomplot.h>
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace radar;

namespace {

// Size of the default archive. The last draw's index and the point count when the cycles exceed
// the archive both follow from it.
constexpr int GeneratedDraws = 200;

struct Fixture : test::ProgramFolder {
    // The period is taken from the archive, so it must be set after SetDraws; done the other way
    // round, it would span the previous archive.
    explicit Fixture(const std::vector<DrawRecord>& draws =
                         tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), GeneratedDraws, 3)) {
        state.Archive().SetDraws(draws);
        state.Period().SetWholeArchive(state.Archive());
    }
};

// Ten daily draws; 7 comes out in draws 1, 2 and 6 only.
std::vector<DrawRecord> SevenDraws() {
    std::vector<DrawRecord> records;
    DayNumber day = DayNumberFromDate(1, 1, 2024);
    for (int d = 1; d <= 10; ++d) {
        // Only draws 1, 2 and 6 hold 7; the others hold 8 in its place, and 11..15 appear in every
        // draw. At draw 10 this makes 7's current delay 10 - 6 = 4, and the gap from 2 to 6 is
        // also 4.
        const bool seven = d == 1 || d == 2 || d == 6;
        // Incrementing day gives each draw the next calendar day.
        records.push_back(DrawRecord::ForDraw(day++, d, d, {seven ? 7 : 8, 11, 12, 13, 14, 15}));
    }
    return records;
}

template <typename Window>
struct Shown {
    // The window is shown and the test waits for it to be exposed before any step runs, because
    // MoveTo maps axis coordinates through the laid-out plot.
    explicit Shown(RadarState& state) : window(state) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Looks up a child by object name; the type defaults to QPushButton, the common case.
    template <typename T = QPushButton>
    T* Find(const char* name) const {
        return test::FindChild<T>(window, QString::fromLatin1(name));
    }
    QCustomPlot& Plot() const { return *window.Plot(); }
    // A reference cannot be null, so a missing series aborts the whole run. A test that expects no
    // series must call FindChartGraph itself, as the first test does.
    QCPGraph& Series() const {
        QCPGraph* graph = FindChartGraph(Plot(), QString::fromLatin1(ChartSeriesName));
        if (graph == nullptr) {
            qFatal("no series");
        }
        return *graph;
    }
    QString Status() const { return window.StatusBar()->panelText(ChartWindow::MessagePanel); }
    // Moves the mouse over the plot to the pixel nearest the point (x, y) of
    // the axes; returns the point of that pixel, rounded.
    QPoint MoveTo(double x, double y) const {
        // The returned point can differ from (x, y) because the position is snapped to a pixel.
        // Tests that compare against the status text use the returned point, not the requested
        // one.
        const QPoint at(qRound(Plot().xAxis->coordToPixel(x)),
                        qRound(Plot().yAxis->coordToPixel(y)));
        QTest::mouseMove(&Plot(), at);
        return {qRound(Plot().xAxis->pixelToCoord(at.x())),
                qRound(Plot().yAxis->pixelToCoord(at.y()))};
    }
    // Held by value, so the window lives exactly as long as its Shown.
    Window window;
};

// Copies the (key, value) pairs in the graph's own key order.
std::vector<ChartPoint> Points(const QCPGraph& graph) {
    std::vector<ChartPoint> points;
    for (auto it = graph.data()->constBegin(); it != graph.data()->constEnd(); ++it) {
        points.push_back({it->key, it->value});
    }
    return points;
}

// True when no y has a fractional part; an empty list also gives true.
bool AllWhole(const std::vector<ChartPoint>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const ChartPoint& p) { return std::trunc(p.y) == p.y; });
}

// How many draws first..last hold `number`.
int DrawsWith(const DrawArchive& archive, int first, int last, int number) {
    // The break counts a draw once even if the number matched more than one position. With
    // SevenDraws, DrawsWith(archive, 1, 10, 7) is 3.
    int count = 0;
    for (int d = first; d <= last; ++d) {
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            if (archive.DrawNumber(d, p) == number) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// Adds the numbers at positions 1..NumbersPerDraw of one draw.
int DrawSum(const DrawArchive& archive, int draw) {
    int sum = 0;
    for (int p = 1; p <= NumbersPerDraw; ++p) {
        sum += archive.DrawNumber(draw, p);
    }
    return sum;
}

// What a user reads on a chart window: its title, the axis captions, the
// legend, the status panel when it shows something, and every visible button
// and box (but the number buttons' digits, which no language changes).
QStringList ShownTexts(ChartWindow& window) {
    const QCustomPlot& plot = *window.Plot();
    // The order is fixed (title, axes, status, legend, buttons) because Unchanged compares the two
    // lists position by position.
    QStringList texts{window.windowTitle(), plot.xAxis->label(), plot.yAxis->label()};
    if (const QString status = window.StatusBar()->panelText(ChartWindow::MessagePanel);
        !status.isEmpty()) {
        texts << status;
    }
    // The visibility test sits in the loop condition, so a hidden legend adds nothing.
    for (int i = 0; plot.legend->visible() && i < plot.legend->itemCount(); ++i) {
        // Only plottable legend items carry a name; any other item is skipped.
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot.legend->item(i))) {
            texts << item->plottable()->name();
        }
    }
    // Matches text made only of digits; static so it is compiled once.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window) && !digits.match(button->text()).hasMatch()) {
            texts << button->text();
        }
    }
    return texts;
}

// The positions where `a` and `b` hold the same text.
QStringList Unchanged(const QStringList& a, const QStringList& b) {
    QStringList same;
    // Only the first min(a.size(), b.size()) positions are compared; extra entries in the longer
    // list are ignored.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) {
            same << a[i];
        }
    }
    return same;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a missing file equals an empty one.
    // Callers check for non-empty before comparing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Shared with AskExportTarget and kept across tests, so each export test sets it right before its
// trigger.
QString ExportTarget;
// Ignores its parent and both strings and always answers ExportTarget.
QString AskExportTarget(QWidget*, const QString&, const QString&) {
    return ExportTarget;
}

}  // namespace

// Each slot builds its own Fixture and window, so no chart state carries over between tests.
class TestChartWindows : public QObject {
    Q_OBJECT

  private slots:
    void calcolaPlotsTheCyclesAndLinesAtTheThreshold() {
        Fixture fixture;
        Shown<TFormGrafici> chart(fixture.state);
        const DrawArchive& archive = fixture.state.Archive();
        // Nothing computed on opening.
        QVERIFY(FindChartGraph(chart.Plot(), QString::fromLatin1(ChartSeriesName)) == nullptr);
        QTest::mouseClick(chart.Find("CalcolaButton"), Qt::LeftButton);
        // The default cycles cover 109 draws, on an x axis from 0 to 108.
        QCOMPARE(chart.Series().dataCount(), 109 * NumbersPerDraw);
        QCOMPARE(chart.Plot().xAxis->range().upper, 108.0);
        QCOMPARE(chart.Plot().yAxis->range().upper, 43.0);
        // Frequency mode, threshold 18: blue at 18, aqua above, none below.
        for (int n = 1; n <= HighestNumber; ++n) {
            // Draws 92..200 are the same 109 draws the plot covers.
            const int frequency = DrawsWith(archive, GeneratedDraws - 108, GeneratedDraws, n);
            const QCPItemStraightLine* line = FindChartLine(chart.Plot(), NumberLineName(n));
            QVERIFY(line != nullptr);
            // In frequency mode a number gets a line only when its count reaches the threshold.
            // The colour is dark blue at exactly the threshold and cyan above it.
            QCOMPARE(line->visible(), frequency >= DefaultChartThreshold);
            if (line->visible()) {
                QCOMPARE(line->pen().color(), frequency == DefaultChartThreshold
                                                  ? QColor(Qt::darkBlue)
                                                  : QColor(Qt::cyan));
                // Each number's line sits at y = n on the plot.
                QCOMPARE(line->point1->coords().y(), double(n));
            }
        }
        QVERIFY(
            chart.Status().startsWith(QStringLiteral("Massima frequenza rilevata nel ciclo: ")));

        QTest::mouseClick(chart.Find<QRadioButton>("DelayRadio"), Qt::LeftButton);
        QCOMPARE(chart.window.Chart().mode, NumberLineMode::Delay);
        QVERIFY(chart.Status().startsWith(QStringLiteral("Massimo ritardo rilevato nel ciclo: ")));
        for (int n = 1; n <= HighestNumber; ++n) {
            // In delay mode the rule flips: a number gets a line when its longest delay is at most
            // the threshold.
            const bool lined =
                chart.window.Chart().maxDelay[std::size_t(n)] <= DefaultChartThreshold;
            QCOMPARE(FindChartLine(chart.Plot(), NumberLineName(n))->visible(), lined);
        }
    }

    void spinChangeSetsTheAxisAndComputes_data() {
        QTest::addColumn<int>("cycles");
        QTest::addColumn<double>("axisEnd");
        QTest::addColumn<int>("draws");
        // The rows expect 18 draws per cycle, with draws = axis end + 1. At 20 cycles the axis
        // reaches 360, but the points stop at the 200 draws that exist. At 0 cycles only the last
        // draw is plotted.
        QTest::newRow("five cycles") << 5 << 90.0 << 91;
        QTest::newRow("more than the archive") << 20 << 360.0 << GeneratedDraws;
        QTest::newRow("no cycle: the last draw") << 0 << 1.0 << 1;
    }
    void spinChangeSetsTheAxisAndComputes() {
        QFETCH(int, cycles);
        QFETCH(double, axisEnd);
        QFETCH(int, draws);
        Fixture fixture;
        Shown<TFormGrafici> chart(fixture.state);
        // Changing the spin alone recomputes the chart, with no click on CalcolaButton.
        chart.template Find<QSpinBox>("CyclesSpin")->setValue(cycles);
        QCOMPARE(chart.Plot().xAxis->range().upper, axisEnd);
        QCOMPARE(chart.Series().dataCount(), draws * NumbersPerDraw);
    }

    void cursorNamesTheDrawUnderTheMouse_data() {
        QTest::addColumn<double>("age");
        QTest::addColumn<int>("draw");
        QTest::newRow("ten draws ago") << 10.0 << GeneratedDraws - 10;
        // A negative age is read as the last draw.
        QTest::newRow("left of the origin: the last draw") << -2.0 << GeneratedDraws;
    }
    void cursorNamesTheDrawUnderTheMouse() {
        QFETCH(double, age);
        QFETCH(int, draw);
        Fixture fixture;
        Shown<TFormGrafici> chart(fixture.state);
        QTest::mouseClick(chart.Find("CalcolaButton"), Qt::LeftButton);
        // Height 20 is what makes the status end in "Estratto: 20".
        chart.MoveTo(age, 20);
        QCOMPARE(chart.Find<QLabel>("OffsetLabel")->text(), QString::number(qRound(age)));
        QCOMPARE(chart.Status(), QStringLiteral("Estrazione del: ") +
                                     fixture.state.Archive().DrawDateText(draw) +
                                     QStringLiteral(" Estratto: 20"));
        QCOMPARE(qRound(chart.window.Cursor().VerticalLine()->point1->coords().x()), qRound(age));
    }

    void cursorSwitchAndMarker() {
        Fixture fixture;
        Shown<TFormGrafici> chart(fixture.state);
        ChartMenu& menu = *chart.window.Menu();
        ChartCursor& cursor = chart.window.Cursor();
        QTest::mouseClick(chart.Find("CalcolaButton"), Qt::LeftButton);
        chart.MoveTo(30, 10);
        // The marker takes the cursor's x, here 30.
        menu.PutMarker()->trigger();
        QVERIFY(cursor.Marker()->visible());
        QCOMPARE(cursor.Marker()->point1->coords().x(), 30.0);
        menu.HideMarker()->trigger();
        QVERIFY(!cursor.Marker()->visible());

        // With the cursor off, both lines hide and putting or showing a marker is disabled. Hiding
        // stays enabled so a marker already shown can still be removed.
        menu.EnableCursor()->trigger();  // off
        QVERIFY(!cursor.VerticalLine()->visible());
        QVERIFY(!cursor.HorizontalLine()->visible());
        QVERIFY(!menu.PutMarker()->isEnabled());
        QVERIFY(!menu.ShowMarker()->isEnabled());
        QVERIFY(menu.HideMarker()->isEnabled());
        // The lines stay where they were; the offset reads their position.
        chart.MoveTo(50, 10);
        QCOMPARE(chart.Find<QLabel>("OffsetLabel")->text(), QStringLiteral("30"));

        menu.EnableCursor()->trigger();  // on again
        QVERIFY(cursor.VerticalLine()->visible());
        QVERIFY(menu.PutMarker()->isEnabled() && menu.ShowMarker()->isEnabled());
        // Showing the marker again brings it back at its old x of 30, not at the mouse.
        menu.ShowMarker()->trigger();
        QVERIFY(cursor.Marker()->visible());
        QCOMPARE(cursor.Marker()->point1->coords().x(), 30.0);
    }

    void pickingANumberFillsStatisticsListAndFormula() {
        Fixture fixture(SevenDraws());
        Shown<TFormGraficoFrequenza> chart(fixture.state);
        using W = TFormGraficoFrequenza;
        QTest::mouseClick(chart.window.Numbers()->numberButton(7), Qt::LeftButton);
        const auto field = [&](W::Field f) { return chart.window.StatisticField(f)->text(); };
        // The expected figures follow SevenDraws: 10 draws and 3 appearances of 7, with both
        // delays equal to 4.
        QCOMPARE(field(W::TotalDraws), QStringLiteral("10"));
        QCOMPARE(field(W::TotalExits), QStringLiteral("3"));
        QCOMPARE(field(W::HistoricalDelay), QStringLiteral("4"));
        QCOMPARE(field(W::CurrentDelay), QStringLiteral("4"));
        // Rates use a comma as the decimal separator and two decimals.
        QCOMPARE(field(W::EffectiveRate), QStringLiteral("3,00"));
        QCOMPARE(field(W::TheoreticalRate),
                 QString::number(10 * NumberChancePerDraw, 'f', 2).replace('.', ','));
        // Every statistics box shows its figure: none stands empty.
        for (const QLineEdit* box : chart.window.findChildren<QLineEdit*>()) {
            QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName()));
        }
        QStringList lines;
        for (int row = 0; row < chart.window.HistogramList()->count(); ++row) {
            lines << chart.window.HistogramList()->item(row)->text();
        }
        // The expected rows pair delay 1 with 2 appearances (draws 1 and 2) and delay 4 with 1
        // (draw 2 to 6).
        QCOMPARE(lines, QStringList({QStringLiteral("1       2"), QStringLiteral("4       1")}));
        // Each coefficient says which of the formula's it is.
        const CurveFit& fit = chart.window.Histogram().fit;
        QCOMPARE(chart.Find<QLabel>("CoefficientA")->text(), "a = " + FitCoefficientText(fit.a));
        QCOMPARE(chart.Find<QLabel>("CoefficientB")->text(), "b = " + FitCoefficientText(fit.b));
        QCOMPARE(chart.Find<QLabel>("CoefficientC")->text(), "c = " + FitCoefficientText(fit.c));
        // The counts are appearances, and the legend names each line drawn.
        QCOMPARE(chart.Plot().yAxis->label(), QStringLiteral("Uscite"));
        QCOMPARE(chart.Plot().legend->itemCount(), 3);
        // No shown text reads "Leggenda"; the legend carries no title caption.
        QVERIFY(!ShownTexts(chart.window).contains(QStringLiteral("Leggenda")));
        QVERIFY(chart.Find<QLabel>("ReliabilityLabel")
                    ->text()
                    .startsWith(QStringLiteral("Attendibilità: ")));
        QCOMPARE(chart.window.Numbers()->selectedNumbers(), std::vector<int>{7});

        const std::vector<ChartPoint> counts = Points(chart.Series());
        QCOMPARE(counts.size(), std::size_t(HistogramCells));
        // Cell i holds delay i + 1, so counts[0] is delay 1 and counts[3] is delay 4, matching the
        // list above.
        QCOMPARE(counts[0].y, 2.0);
        QCOMPARE(counts[3].y, 1.0);
        const QCPItemStraightLine* current =
            FindChartLine(chart.Plot(), QString::fromLatin1(CurrentDelayLineName));
        QVERIFY(current != nullptr && current->visible());
        // The current-delay line stands at x = 4, 7's delay at draw 10.
        QCOMPARE(current->point1->coords().x(), 4.0);
    }

    void lookBoxesRedraw() {
        Fixture fixture;
        Shown<TFormGraficoFrequenza> chart(fixture.state);
        QTest::mouseClick(chart.window.Numbers()->numberButton(5), Qt::LeftButton);
        const auto curve = [&] {
            return Points(*FindChartGraph(chart.Plot(), QString::fromLatin1(FittedCurveName)));
        };
        // The fitted curve is sampled at FitPoints points and is not whole until the staircase box
        // is ticked.
        QCOMPARE(curve().size(), std::size_t(FitPoints));
        QVERIFY(!AllWhole(curve()));
        test::ClickCheckBox(chart.Find<QCheckBox>("StaircaseCheck"));
        QVERIFY(AllWhole(curve()));

        // Each box redraws on its own click: line off leaves points only, and the point box swaps
        // circles for a pixmap.
        QCOMPARE(chart.Series().lineStyle(), QCPGraph::lsLine);
        test::ClickCheckBox(chart.Find<QCheckBox>("LineCheck"));
        QCOMPARE(chart.Series().lineStyle(), QCPGraph::lsNone);
        QCOMPARE(chart.Series().scatterStyle().shape(), QCPScatterStyle::ssCircle);
        test::ClickCheckBox(chart.Find<QCheckBox>("PointCheck"));
        QCOMPARE(chart.Series().scatterStyle().shape(), QCPScatterStyle::ssPixmap);

        QVERIFY(FindChartGraph(chart.Plot(), QString::fromLatin1(FairCurveName)) != nullptr);
        // Unticking the fair curve removes its graph from the plot, rather than just hiding it.
        test::ClickCheckBox(chart.Find<QCheckBox>("FairCurveCheck"));
        QVERIFY(FindChartGraph(chart.Plot(), QString::fromLatin1(FairCurveName)) == nullptr);
    }

    void histogramCursorAndBlueMarker() {
        Fixture fixture;
        Shown<TFormGraficoFrequenza> chart(fixture.state);
        QTest::mouseClick(chart.window.Numbers()->numberButton(5), Qt::LeftButton);
        const QPoint at = chart.MoveTo(40, 3);
        // The status reads the snapped position that MoveTo returns.
        QCOMPARE(chart.Status(), QStringLiteral("Ritardo: %1 Valore: %2").arg(at.x()).arg(at.y()));
        chart.window.Menu()->PutMarker()->trigger();
        const QCPItemStraightLine* marker = chart.window.Cursor().Marker();
        QVERIFY(marker->visible());
        QCOMPARE(marker->point1->coords().x(), double(at.x()));
        // Markers in this window are blue.
        QCOMPARE(marker->pen().color(), QColor(Qt::blue));
    }

    void drawnChartButtons() {
        Fixture fixture;
        Shown<TFormGraficoEstratti> chart(fixture.state);
        const DrawArchive& archive = fixture.state.Archive();

        // The legend stands clear of the plot field, where the line runs.
        const auto legendClear = [&] {
            const QCPLegend& legend = *chart.Plot().legend;
            return legend.visible() && !legend.outerRect().isEmpty() &&
                   !legend.outerRect().intersects(chart.Plot().axisRect()->rect()) &&
                   chart.Plot().rect().contains(legend.outerRect());
        };
        QTest::mouseClick(chart.Find("SumCurveButton"), Qt::LeftButton);
        QVERIFY(legendClear());
        // The sum curve has 217 points over the fixed range from LowestDrawSum to HighestDrawSum.
        QCOMPARE(chart.Series().dataCount(), 217);
        QCOMPARE(chart.Plot().xAxis->range(), QCPRange(LowestDrawSum, HighestDrawSum));

        QTest::mouseClick(chart.Find("NumbersButton"), Qt::LeftButton);
        const std::vector<ChartPoint> counts = Points(chart.Series());
        QCOMPARE(counts.size(), std::size_t(HighestNumber));
        QCOMPARE(chart.Plot().xAxis->range().upper, double(HighestNumber));
        for (int n = 1; n <= HighestNumber; ++n) {
            // Each number's bar equals the count of draws holding it across the whole archive.
            QCOMPARE(counts[std::size_t(n - 1)].y,
                     double(DrawsWith(archive, 1, GeneratedDraws, n)));
        }

        // The sums bring the automatic range back: it spans the sums seen.
        QTest::mouseClick(chart.Find("SumsButton"), Qt::LeftButton);
        std::set<int> sums;
        for (int d = 1; d <= GeneratedDraws; ++d) {
            sums.insert(DrawSum(archive, d));
        }
        // One point per distinct sum, with the x range running from the smallest to the largest
        // sum seen.
        QCOMPARE(chart.Series().dataCount(), int(sums.size()));
        QCOMPARE(chart.Plot().xAxis->range(), QCPRange(*sums.begin(), *sums.rbegin()));
        QVERIFY(legendClear());
        // The sums chart's bottom axis counts sums, not drawn numbers.
        QCOMPARE(chart.Plot().xAxis->label(), QStringLiteral("Somma dei sei numeri"));
    }

    void textsFollowTheLanguageSwitch_data() {
        QTest::addColumn<int>("window");
        // The row selects which window the test body builds.
        QTest::newRow("drawn numbers") << 0;
        QTest::newRow("frequencies and delays") << 1;
        QTest::newRow("frequency of delays") << 2;
    }
    // Every text changes language with the switch, at once, and comes back:
    // an Italian text left in English, an English one in Italian, or a
    // caption kept until the next drawing, stays the same across it.
    void textsFollowTheLanguageSwitch() {
        QFETCH(int, window);
        Fixture fixture;
        LanguageSwitch language;
        language.Apply(ItalianLanguage);
        // Records the Italian texts, switches to English, then back. Any position that reads the
        // same in both languages is reported, and the texts must then match the Italian ones
        // again.
        const auto check = [&language](ChartWindow& chart) {
            const QStringList italian = ShownTexts(chart);
            language.Apply(EnglishLanguage);
            // Flushing posted events delivers the switch's effects right away, so a text that
            // changes only at the next drawing shows up as unchanged.
            QCoreApplication::sendPostedEvents();
            const QStringList english = ShownTexts(chart);
            language.Apply(ItalianLanguage);
            QCoreApplication::sendPostedEvents();
            const QStringList same = Unchanged(italian, english);
            QVERIFY2(same.isEmpty(), qPrintable(same.join(QStringLiteral(" | "))));
            QCOMPARE(ShownTexts(chart), italian);
        };
        if (window == 0) {
            Shown<TFormGraficoEstratti> chart(fixture.state);
            QTest::mouseClick(chart.Find("SumsButton"), Qt::LeftButton);
            check(chart.window);
        } else if (window == 1) {
            Shown<TFormGrafici> chart(fixture.state);
            QTest::mouseClick(chart.Find("CalcolaButton"), Qt::LeftButton);
            QTest::mouseClick(chart.Find<QRadioButton>("DelayRadio"), Qt::LeftButton);
            check(chart.window);
            chart.MoveTo(10, 20);
            // Checked a second time after a mouse move, so the cursor's status text is covered
            // too.
            check(chart.window);
        } else {
            Shown<TFormGraficoFrequenza> chart(fixture.state);
            QTest::mouseClick(chart.window.Numbers()->numberButton(5), Qt::LeftButton);
            chart.MoveTo(40, 3);
            check(chart.window);
        }
    }

    void delayModeNamesTheLongestDelay() {
        // Over the ten draws, a number never drawn waits all ten; 11..15,
        // drawn every time, wait 1 at most.
        Fixture fixture(SevenDraws());
        // Every number lands at a delay of at most 10, below the default threshold, so in delay
        // mode all 90 numbers get a cyan line.
        Shown<TFormGrafici> chart(fixture.state);
        QLabel* aqua = chart.Find<QLabel>("AboveLineLabel");
        QTest::mouseClick(chart.Find("CalcolaButton"), Qt::LeftButton);
        // The caption of the lines above the threshold changes with the mode, from frequency
        // wording to delay wording.
        QVERIFY(aqua->text().contains(QStringLiteral("frequenza superiore")));
        QTest::mouseClick(chart.Find<QRadioButton>("DelayRadio"), Qt::LeftButton);
        QCOMPARE(chart.Status(), QStringLiteral("Massimo ritardo rilevato nel ciclo: 10"));
        QCOMPARE(chart.Find<QLabel>("MaximumDelayLabel")->text(),
                 QStringLiteral("Massimo ritardo nel periodo considerato: 10"));
        // Below the threshold of 18, every number gets a light line, and the
        // legend says so.
        QVERIFY(aqua->text().contains(QStringLiteral("ritardo massimo inferiore")));
        for (int n = 1; n <= HighestNumber; ++n) {
            QCOMPARE(FindChartLine(chart.Plot(), NumberLineName(n))->pen().color(),
                     QColor(Qt::cyan));
        }
        QVERIFY(!chart.Find<QCheckBox>("BackgroundCheck")->text().isEmpty());
    }

    void printAndExportLeaveTheCrosshairOut() {
        Fixture fixture;
        Shown<TFormGrafici> chart(fixture.state);
        QTest::mouseClick(chart.Find("CalcolaButton"), Qt::LeftButton);
        chart.MoveTo(30, 10);
        const QCPItemStraightLine& crosshair = *chart.window.Cursor().VerticalLine();
        QVERIFY(crosshair.visible());

        TPrintDlg printer(fixture.state);
        // Printing goes to a PDF in the fixture's folder.
        printer.Printer().setOutputFileName(fixture.Path(QStringLiteral("chart.pdf")));
        chart.window.SetPrintDialog(&printer);
        bool shownWhilePrinting = true;
        {
            // The closer's callback runs while the print dialog is open and records whether the
            // crosshair was visible at that moment.
            test::ModalCloser closer([&](QWidget&) { shownWhilePrinting = crosshair.visible(); });
            chart.window.Menu()->Print()->trigger();
        }
        QVERIFY(!shownWhilePrinting);
        // The crosshair returns once printing ends.
        QVERIFY(crosshair.visible());

        // The picture with the crosshair on is the picture with it off.
        chart.window.SetExportFileAsker(AskExportTarget);
        ExportTarget = fixture.Path(QStringLiteral("on.png"));
        chart.window.Menu()->Export(QStringLiteral("png"))->trigger();
        QVERIFY(crosshair.visible());
        chart.window.Menu()->EnableCursor()->trigger();
        ExportTarget = fixture.Path(QStringLiteral("off.png"));
        // Equal bytes with the cursor on and off show that the crosshair is never drawn into an
        // export. The non-empty check rules out two failed reads comparing equal.
        chart.window.Menu()->Export(QStringLiteral("png"))->trigger();
        QVERIFY(!FileBytes(fixture.Path(QStringLiteral("on.png"))).isEmpty());
        QVERIFY(FileBytes(fixture.Path(QStringLiteral("on.png"))) ==
                FileBytes(fixture.Path(QStringLiteral("off.png"))));
    }

    void exportWritesTheChosenFormat_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("start");
        // Each row gives the format chosen, the name typed and the file's expected first bytes.
        QTest::newRow("png") << "png"
                             << "chart.png" << QByteArray("\x89PNG");
        // A name typed without a suffix gets the chosen format's suffix, so the file is expected
        // as chart.pdf.
        QTest::newRow("pdf without suffix") << "pdf"
                                            << "chart" << QByteArray("%PDF");
        QTest::newRow("svg") << "svg"
                             << "chart.svg" << QByteArray("<?xml");
    }
    void exportWritesTheChosenFormat() {
        QFETCH(QString, suffix);
        QFETCH(QString, typed);
        QFETCH(QByteArray, start);
        Fixture fixture;
        Shown<TFormGraficoEstratti> chart(fixture.state);
        QTest::mouseClick(chart.Find("NumbersButton"), Qt::LeftButton);
        chart.window.SetExportFileAsker(AskExportTarget);
        ExportTarget = QDir(fixture.folder.path()).filePath(typed);
        chart.window.Menu()->Export(suffix)->trigger();
        // The file is opened under chart.<suffix> whatever name was typed.
        QFile written(QDir(fixture.folder.path()).filePath(QStringLiteral("chart.") + suffix));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(start.size()) == start);
    }

    void exportFailureNamesTheFile() {
        Fixture fixture;
        Shown<TFormGrafici> chart(fixture.state);
        chart.window.SetExportFileAsker(AskExportTarget);
        // The folder "missing" does not exist, so writing fails.
        ExportTarget = QDir(fixture.folder.path()).filePath(QStringLiteral("missing/chart.png"));
        test::ModalAnswerer answerer;
        chart.window.Menu()->Export(QStringLiteral("png"))->trigger();
        // Exactly one message box appears, and it names the target path with the platform's
        // separators.
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.front().contains(QDir::toNativeSeparators(ExportTarget)));
    }
};

// Creates the application and runs every private slot in turn; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestChartWindows)
#include "tst_chart_windows.moc"
