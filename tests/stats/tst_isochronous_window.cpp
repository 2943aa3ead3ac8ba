/*
 * Drives the TFormIsocroni window as a user would: clicking numbers in its two grids, setting the
 * distance spin box and exact check box, and pressing Calcolo. It then compares the report pane
 * with IsochronousReport run on the same state. Fixture puts a ten-draw archive into shared state,
 * and Window wraps the form with helpers. Expected rebuilds the report from the state's current
 * archive and period, so period changes made through the window are followed. Matches reduces each
 * line after the heading to the pair of draw dates.
 */
#include "core/radar_state.h"
#include "daily_draws.h"
#include "stats/isochronous.h"
#include "stats/isochronous_window.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

using namespace radar;

namespace {

const QDate FirstDrawDate(2024, 1, 1);
// The heading of the report, before the first match.
constexpr int HeadLines = 8;

// Ten daily draws; with the first set {1, 2} and the second {3, 4}:
//   both pairs in draws 1 and 6; the first pair in 3 and 10; the second in 5
//   (two after 3) and 8 (two after 6, its numbers the other way round).
const std::vector<std::array<int, NumbersPerDraw>> Draws{
    {1, 2, 3, 4, 20, 21},     {30, 31, 32, 33, 34, 35}, {1, 2, 9, 10, 11, 12},
    {30, 31, 32, 33, 34, 35}, {3, 4, 30, 31, 32, 33},   {1, 2, 3, 4, 5, 6},
    {30, 31, 32, 33, 34, 35}, {4, 3, 36, 37, 38, 39},   {30, 31, 32, 33, 34, 35},
    {1, 5, 2, 7, 8, 9},
};

// Turns a 1-based draw index into its date, one draw per day from FirstDrawDate, in the report's
// format; DateOf(6) is 06/01/2024.
QString DateOf(int index) {
    return FirstDrawDate.addDays(index - 1).toString(QStringLiteral("dd/MM/yyyy"));
}

struct Fixture : test::ProgramFolder {
    // Hands the ten Draws to UseArchive so each window under test searches them.
    Fixture() { UseArchive(test::DailyDraws(Draws)); }
};

struct Window : test::WithPeriodWindow<TFormIsocroni> {
    using WithPeriodWindow::WithPeriodWindow;
    void ClickNumbers(NumberButtonGrid* grid, const QList<int>& numbers) const {
        for (const int number : numbers) {
            QTest::mouseClick(grid->numberButton(number), Qt::LeftButton);
        }
    }
    void ChooseSets(const QList<int>& first, const QList<int>& second) const {
        ClickNumbers(iso.FirstGrid(), first);
        ClickNumbers(iso.SecondGrid(), second);
    }
    // A click toggles the box, so it is clicked only when its state differs from exact; the check
    // then confirms the toggle took effect.
    void SetDistance(int distance, bool exact) const {
        Find<QSpinBox>(QStringLiteral("Spin1"))->setValue(distance);
        auto* box = Find<QCheckBox>(QStringLiteral("CheckBox1"));
        if (box->isChecked() != exact) {
            test::ClickCheckBox(box);
        }
        QCOMPARE(box->isChecked(), exact);
    }
    void Calcolo() const { Click(QStringLiteral("SpeedButton1")); }
    QStringList Lines() const { return iso.Report()->reportLines(); }
    // Builds the query from the lists exactly as given, so callers pass the sets sorted. The query
    // runs on the state's archive and period as they stand now.
    QStringList Expected(const QList<int>& first, const QList<int>& second, int distance,
                         bool exact) const {
        IsochronousQuery query;
        query.first = {first.begin(), first.end()};
        query.second = {second.begin(), second.end()};
        query.distance = distance;
        query.exact = exact;
        const DrawArchive& archive = state.Archive();
        return IsochronousReport(archive, SearchIsochronous(archive, state.Period(), query));
    }
    // The match lines, each as the two draws' dates.
    QList<QPair<QString, QString>> Matches() const {
        QList<QPair<QString, QString>> matches;
        const QStringList lines = Lines();
        // Starts after the HeadLines heading lines. Each line is split at '|': the first ten
        // characters of the left half give the earlier date, and those of the trimmed right half
        // the later one, e.g. ("06/01/2024", "08/01/2024").
        for (qsizetype k = HeadLines; k < lines.size(); ++k) {
            const QStringList halves = lines.at(k).split(QLatin1Char('|'));
            matches.append({halves.at(0).left(10), halves.at(1).trimmed().left(10)});
        }
        return matches;
    }
    // Refers to the base's form under a shorter name.
    TFormIsocroni& iso = form;
};

using Matches = QList<QPair<QString, QString>>;

}  // namespace

// Registers the list of date pairs so it can be a QFETCH column.
Q_DECLARE_METATYPE(Matches)

class TestIsochronousWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The spin range 0..36 matches the distances a query accepts. The box starts checked, so a
    // fresh window searches at exact distance 0, and the report stays empty until Calcolo.
    void startsAsBuilt() {
        Fixture f;
        Window w(f.state);
        QCOMPARE(w.iso.windowTitle(), QStringLiteral("Ricerca Combinazioni Ambi Isocroni"));
        auto* spin = w.Find<QSpinBox>(QStringLiteral("Spin1"));
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 36);
        QCOMPARE(spin->value(), 0);
        auto* box = w.Find<QCheckBox>(QStringLiteral("CheckBox1"));
        QCOMPARE(box->text(), QStringLiteral("assoluto"));
        QVERIFY(box->isChecked());
        QCOMPARE(w.Find(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("Calcolo"));
        QCOMPARE(w.Find(QStringLiteral("SpeedButton6"))->text(),
                 QStringLiteral("Resetta Selezione"));
        QCOMPARE(w.Find(QStringLiteral("SpeedButton7"))->text(),
                 QStringLiteral("Resetta Selezione"));
        QStringList labels;
        for (const QLabel* label : w.iso.findChildren<QLabel*>()) {
            labels << label->text();
        }
        QVERIFY(labels.contains(QStringLiteral("Primo  Ambo")));
        QVERIFY(labels.contains(QStringLiteral("Secondo Ambo")));
        for (NumberButtonGrid* grid : {w.iso.FirstGrid(), w.iso.SecondGrid()}) {
            QCOMPARE(grid->columnCount(), 6);
            QCOMPARE(grid->selectionLimit(), HighestNumber);
            QVERIFY(grid->selectedNumbers().empty());
        }
        QCOMPARE(w.iso.FirstGrid()->objectName(), QStringLiteral("MultiButton1"));
        QCOMPARE(w.iso.SecondGrid()->objectName(), QStringLiteral("MultiButton2"));
        QCOMPARE(w.iso.Report()->objectName(), QStringLiteral("Edit1"));
        QVERIFY(w.Lines().isEmpty());
    }

    // The report is IsochronousReport's for the same sets and distance; the
    // match lines counted by hand.
    void calcoloReportsTheMatches_data() {
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<Matches>("matches");
        QTest::newRow("same draw") << QList<int>{1, 2} << QList<int>{3, 4} << 0 << true
                                   << Matches{{DateOf(6), DateOf(6)}, {DateOf(1), DateOf(1)}};
        // Draw 10 also holds 1 and 2, but two later is draw 12, past the archive.
        QTest::newRow("two later") << QList<int>{1, 2} << QList<int>{3, 4} << 2 << true
                                   << Matches{{DateOf(6), DateOf(8)}, {DateOf(3), DateOf(5)}};
        // Combines the two rows above: draw 6 at distances 0 and 2, draw 3 at 2, and draw 1 at 0.
        QTest::newRow("up to two later") << QList<int>{1, 2} << QList<int>{3, 4} << 2 << false
                                         << Matches{{DateOf(6), DateOf(6)},
                                                    {DateOf(6), DateOf(8)},
                                                    {DateOf(3), DateOf(5)},
                                                    {DateOf(1), DateOf(1)}};
        // Draw 6 holds three numbers of the first set: it counts once.
        QTest::newRow("three of the first set")
            << QList<int>{1, 2, 5} << QList<int>{3, 4} << 0 << true
            << Matches{{DateOf(6), DateOf(6)}, {DateOf(1), DateOf(1)}};
        // Clicked out of order, the sets still go ascending.
        QTest::newRow("clicked out of order") << QList<int>{4, 3} << QList<int>{2, 1} << 4 << true
                                              << Matches{{DateOf(6), DateOf(10)}};
        // No draw holds both 40 and 41, so the report is the heading alone.
        QTest::newRow("none") << QList<int>{40, 41} << QList<int>{3, 4} << 0 << false << Matches{};
    }
    void calcoloReportsTheMatches() {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(int, distance);
        QFETCH(bool, exact);
        QFETCH(Matches, matches);
        Fixture f;
        Window w(f.state);
        // The elapsed panel starts blank; the watch, started before any click, is checked against
        // the status bar once Calcolo has run.
        QCOMPARE(w.iso.StatusBar()->panelText(ClockStatusBar::ElapsedPanel), QString());
        const test::ElapsedWatch watch;
        w.ChooseSets(first, second);
        w.SetDistance(distance, exact);
        w.Calcolo();
        // The window sends the sets ascending however they were clicked, so the expected report is
        // built from sorted copies.
        QList<int> firstAscending = first;
        QList<int> secondAscending = second;
        std::sort(firstAscending.begin(), firstAscending.end());
        std::sort(secondAscending.begin(), secondAscending.end());
        QCOMPARE(w.Lines(), w.Expected(firstAscending, secondAscending, distance, exact));
        QCOMPARE(w.Lines().at(0), QStringLiteral("Ricerca Ambi isocroni"));
        QCOMPARE(w.Matches(), matches);
        QCOMPARE(watch.Problem(*w.iso.StatusBar()), QString());
    }

    // Written out by hand: the sets ascending, numbers in stored order.
    void reportAsWritten() {
        Fixture f;
        Window w(f.state);
        // Clicked as 2 then 1, the heading still lists 01 02, while each match line shows the
        // numbers in stored order, such as draw 8's 04 03.
        w.ChooseSets({2, 1}, {3, 4});
        w.SetDistance(2, true);
        w.Calcolo();
        QCOMPARE(w.Lines(),
                 QStringList({QStringLiteral("Ricerca Ambi isocroni"), QString(),
                              QStringLiteral("Lunghetta   primo ambo: 01 02 "),
                              QStringLiteral("Lunghetta secondo ambo: 03 04 "), QString(37, '-'),
                              QString(),
                              QStringLiteral("Data estr.       Estratti         Data estr.       "
                                             "Estratti "),
                              QString(),
                              DateOf(6) + QStringLiteral("  01 02 03 04 05 06   | ") + DateOf(8) +
                                  QStringLiteral("  04 03 36 37 38 39 "),
                              DateOf(3) + QStringLiteral("  01 02 09 10 11 12   | ") + DateOf(5) +
                                  QStringLiteral("  03 04 30 31 32 33 ")}));
    }

    // The later draw may lie past the period's end, while it is in the archive.
    void laterDrawPastThePeriod() {
        Fixture f;
        // The period is set before the window is built. Draws 7 to 10 cannot be first draws, yet
        // draw 8 is still reached from draw 6.
        f.state.Period() = AnalysisPeriod{1, 6};
        Window w(f.state);
        w.ChooseSets({1, 2}, {3, 4});
        w.SetDistance(2, true);
        w.Calcolo();
        QCOMPARE(w.Lines(), w.Expected({1, 2}, {3, 4}, 2, true));
        QCOMPARE(w.Matches(), (Matches{{DateOf(6), DateOf(8)}, {DateOf(3), DateOf(5)}}));
    }

    // A set of fewer than two numbers: the report is emptied and nothing else
    // happens.
    void setWithoutAPairLeavesTheReportEmpty_data() {
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second");
        QTest::newRow("one number first") << QList<int>{1} << QList<int>{3, 4};
        QTest::newRow("one number second") << QList<int>{1, 2} << QList<int>{3};
        QTest::newRow("nothing") << QList<int>{} << QList<int>{};
    }
    void setWithoutAPairLeavesTheReportEmpty() {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        Fixture f;
        Window w(f.state);
        // A valid search fills the report first, so an empty report afterwards shows it was
        // cleared rather than never written.
        w.ChooseSets({1, 2}, {3, 4});
        w.Calcolo();
        QVERIFY(!w.Lines().isEmpty());
        w.Click(QStringLiteral("SpeedButton6"));
        w.Click(QStringLiteral("SpeedButton7"));
        w.ChooseSets(first, second);
        // A marker in the elapsed panel. Its survival shows that Calcolo recorded no time once a
        // set lacked a pair.
        w.iso.StatusBar()->setPanelText(ClockStatusBar::ElapsedPanel, QStringLiteral("x"));
        w.Calcolo();
        QVERIFY(w.Lines().isEmpty());
        QCOMPARE(w.iso.StatusBar()->panelText(ClockStatusBar::ElapsedPanel), QStringLiteral("x"));
    }

    // Each "Resetta Selezione" clears its own grid only.
    void resetButtonsClearTheirGrid() {
        Fixture f;
        Window w(f.state);
        w.ChooseSets({1, 2, 7}, {3, 4});
        QCOMPARE(w.iso.FirstGrid()->selectedNumbers(), (std::vector<int>{1, 2, 7}));
        QVERIFY(w.iso.FirstGrid()->numberButton(7)->isChecked());
        w.Click(QStringLiteral("SpeedButton6"));
        QVERIFY(w.iso.FirstGrid()->selectedNumbers().empty());
        // Every button of the first grid must be unchecked, not just the selection list emptied.
        for (int n = 1; n <= HighestNumber; ++n) {
            QVERIFY(!w.iso.FirstGrid()->numberButton(n)->isChecked());
        }
        QCOMPARE(w.iso.SecondGrid()->selectedNumbers(), (std::vector<int>{3, 4}));
        w.Click(QStringLiteral("SpeedButton7"));
        QVERIFY(w.iso.SecondGrid()->selectedNumbers().empty());
        QVERIFY(!w.iso.SecondGrid()->numberButton(3)->isChecked());
        // With both grids cleared neither set has a pair, so Calcolo empties the report.
        w.Calcolo();
        QVERIFY(w.Lines().isEmpty());
    }

    // A second click switches a number off again.
    void secondClickSwitchesANumberOff() {
        Fixture f;
        Window w(f.state);
        // 5 is clicked twice, switching it on and then off again, which leaves the first set {1,
        // 2}.
        w.ChooseSets({1, 2, 5, 5}, {3, 4});
        QCOMPARE(w.iso.Query().first, (std::vector<int>{1, 2}));
        w.Calcolo();
        QCOMPARE(w.Lines(), w.Expected({1, 2}, {3, 4}, 0, true));
    }

    void calcoloUsesThePeriodInForce() {
        Fixture f;
        Window w(f.state);
        // Answers the period window opened by SpeedButton2 by setting its end to the fifth day,
        // which becomes period 1..5.
        const test::ModalCloser closer([](QWidget& window) {
            if (auto* period = qobject_cast<TFormCalendari*>(&window)) {
                period->EndCalendar()->setSelectedDate(FirstDrawDate.addDays(4));
            }
        });
        w.Click(QStringLiteral("SpeedButton2"));
        QCOMPARE(f.state.Period(), (AnalysisPeriod{1, 5}));
        w.ChooseSets({1, 2}, {3, 4});
        w.Calcolo();
        QCOMPARE(w.Lines(), w.Expected({1, 2}, {3, 4}, 0, true));
        // Draw 6's match lies outside 1..5, leaving draw 1 at the default exact distance 0.
        QCOMPARE(w.Matches(), (Matches{{DateOf(1), DateOf(1)}}));
    }

    // Without an archive the report is the heading alone.
    void emptyArchive() {
        Fixture f;
        // Empty archive with a default period: the search finds nothing, and the report keeps only
        // its eight heading lines.
        f.state.Archive() = test::DailyDraws({});
        f.state.Period() = AnalysisPeriod{};
        Window w(f.state);
        w.ChooseSets({1, 2}, {3, 4});
        w.Calcolo();
        QCOMPARE(w.Lines(), w.Expected({1, 2}, {3, 4}, 0, true));
        QCOMPARE(w.Lines().size(), HeadLines);
    }

    void languageChange() {
        Fixture f;
        Window w(f.state);
        test::StubTranslator english({{QStringLiteral("assoluto"), QStringLiteral("absolute")},
                                      {QStringLiteral("Calcolo"), QStringLiteral("Calculate")}});
        QVERIFY(QCoreApplication::installTranslator(&english));
        // installTranslator posts a LanguageChange event; delivering it now lets the window
        // retranslate its texts before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.Find<QCheckBox>(QStringLiteral("CheckBox1"))->text(),
                 QStringLiteral("absolute"));
        QCOMPARE(w.Find(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("Calculate"));
        QCoreApplication::removeTranslator(&english);
        // Removing the translator and delivering the event again must bring the original text
        // back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.Find(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("Calcolo"));
    }
};

QTEST_MAIN(TestIsochronousWindow)
#include "tst_isochronous_window.moc"
