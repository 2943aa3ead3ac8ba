/*
 * Tests the search window and the count and sorte choice rules behind it. SearchArchive builds 103
 * weekly draws in which only a few hold the searched numbers, and each Fixture loads them into a
 * program folder. Window drives the form through its number buttons, radio buttons and displays.
 * Each search's report is checked against CombinationSearchReport of SearchCombination for the
 * same archive and period. Delay, maximum delay and frequency are checked against figures counted
 * by hand from the table. choiceRules calls ChooseCount and ChooseSorte directly, with no window.
 */
#include "core/radar_state.h"
#include "stats/combination_search.h"
#include "stats/search_window.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/window_test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/dot_matrix_display.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace radar;

namespace {

// Draws are numbered 1 to 103. Draw i falls 7 * (i - 1) days after FirstDrawDate, so draw 103 is
// 714 days after it.
constexpr int DrawCount = 103;
// SearchArchive and DateOf both date draws from this value, so the dates the tests expect match
// the archive without asking the program for them.
const QDate FirstDrawDate(2024, 1, 6);

// 103 weekly draws of filler numbers, except the few below, so every figure
// can be counted by hand:
//   5 and 17 together: 90, 96, 100; 5 alone: 99; 17 alone: 93
//   20 and 21 together: 103 (the last draw)
//   7: 97, 101; 8: 97, 98; 9: 95
//   40, 41: never
std::vector<DrawRecord> SearchArchive() {
    // Keyed by draw index. Every other draw gets the filler 30 to 35, which holds none of the
    // numbers the tests search for. So only these rows decide what a search finds.
    const QHash<int, std::array<int, NumbersPerDraw>> special{
        {90, {1, 5, 2, 17, 3, 4}},      {93, {17, 30, 31, 32, 33, 34}},
        {95, {9, 30, 31, 32, 33, 34}},  {96, {17, 10, 5, 11, 12, 13}},
        {97, {7, 8, 30, 31, 32, 33}},   {98, {8, 30, 31, 32, 33, 34}},
        {99, {5, 30, 31, 32, 33, 34}},  {100, {1, 5, 2, 17, 3, 4}},
        {101, {7, 30, 31, 32, 33, 34}}, {103, {20, 21, 30, 31, 32, 33}},
    };
    std::vector<DrawRecord> draws;
    // The loop starts at 1 so that the index here is the draw number used in the table and in the
    // test data.
    for (int i = 1; i <= DrawCount; ++i) {
        const QDate date = FirstDrawDate.addDays(7 * (i - 1));
        // special.value falls back to the filler array when draw i has no entry.
        draws.push_back(
            DrawRecord::ForDraw(DayNumberFromDate(date.day(), date.month(), date.year()), 1, 1,
                                special.value(i, {30, 31, 32, 33, 34, 35})));
    }
    return draws;
}

// Draw `index`'s date as written independently of the program: "dd-mm-yyyy"
// in the report and the labels, "dd/mm/yyyy" on the displays.
QString DateOf(int index, const QString& separator = QStringLiteral("-")) {
    // The separator fills both %1 slots of the format, so "/" gives the display form and the
    // default gives the report form.
    return FirstDrawDate.addDays(7 * (index - 1))
        .toString(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

struct Fixture : test::ProgramFolder {
    // Each test builds its own Fixture, so no program folder or archive is shared between tests.
    Fixture() { LoadArchive(SearchArchive()); }
};

struct Window : test::WithPeriodWindow<TFormRitardi> {
    using WithPeriodWindow::WithPeriodWindow;
    void ClickNumbers(const QList<int>& numbers) const {
        for (const int number : numbers) {
            // Button names are zero-padded to two digits: 5 gives "ss05" and 17 gives "ss17".
            Click(QStringLiteral("ss%1").arg(number, 2, 10, QLatin1Char('0')));
        }
    }
    // Count radios are named by the count itself. Sorte radios are offset by 10, so sorte 2 is
    // "RadioButton12" while count 2 is "RadioButton2".
    QRadioButton* CountRadio(int count) const {
        return Find<QRadioButton>(QStringLiteral("RadioButton%1").arg(count));
    }
    QRadioButton* SorteRadio(int sorte) const {
        return Find<QRadioButton>(QStringLiteral("RadioButton%1").arg(10 + sorte));
    }
    void ChooseCount(int count) const { QTest::mouseClick(CountRadio(count), Qt::LeftButton); }
    void ChooseSorte(int sorte) const { QTest::mouseClick(SorteRadio(sorte), Qt::LeftButton); }
    QString Label(const QString& name) const { return Find<QLabel>(name)->text(); }
    QString Lcd(const QString& name) const { return Find<DotMatrixDisplay>(name)->text(); }
    QStringList ReportLines() const { return search.Report()->reportLines(); }
    // Builds the expected report from the library functions on the window's own archive and
    // current period. A matching report therefore shows that the window searched the right
    // numbers, sorte and period.
    QStringList Expected(const std::vector<int>& numbers, int sorte) const {
        const DrawArchive& archive = state.Archive();
        return CombinationSearchReport(archive,
                                       SearchCombination(archive, state.Period(), numbers, sorte));
    }
    // Lets tests write w.search for the form held by WithPeriodWindow.
    TFormRitardi& search = form;
};

std::vector<int> Vector(const QList<int>& list) {
    return {list.begin(), list.end()};
}

// The value-initialised slots stay 0 past `filled`. For example, filled 2 gives {1, 2, 0, ...}.
SearchSlots SlotsFilled(int filled) {
    SearchSlots numbers{};
    for (int k = 0; k < filled; ++k) {
        numbers[static_cast<std::size_t>(k)] = k + 1;
    }
    return numbers;
}

}  // namespace

class TestSearchWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the choice made (count or sorte), its value, the other setting in force and
    // how many slots are filled. It then gives the count, sorte and whether a search runs. For
    // instance, "count raised, last slot empty" raises the count to 4 with two slots filled: sorte
    // 2 stays and no search runs, because slot 4 is empty.
    void choiceRules_data() {
        QTest::addColumn<bool>("sorteChosen");  // otherwise the count
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("other");  // the sorte, or the count, in force
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<bool>("search");
        QTest::newRow("one number: estratto") << false << 1 << 3 << 0 << 1 << 1 << true;
        QTest::newRow("sorte above the count comes down") << false << 3 << 4 << 0 << 3 << 3 << true;
        QTest::newRow("count raised, last slot empty") << false << 4 << 2 << 2 << 4 << 2 << false;
        QTest::newRow("count lowered, last slot filled") << false << 4 << 2 << 5 << 4 << 2 << true;
        QTest::newRow("seven numbers, seventh filled") << false << 7 << 5 << 7 << 7 << 5 << true;
        QTest::newRow("seven numbers, seventh empty") << false << 7 << 5 << 6 << 7 << 5 << false;
        QTest::newRow("estratto with any count") << true << 1 << 3 << 0 << 3 << 1 << true;
        QTest::newRow("sorte within the count") << true << 3 << 5 << 0 << 5 << 3 << true;
        QTest::newRow("quaterna raises two to four") << true << 4 << 2 << 2 << 4 << 4 << false;
        QTest::newRow("cinquina raises four to five") << true << 5 << 4 << 5 << 5 << 5 << true;
    }
    void choiceRules() {
        QFETCH(bool, sorteChosen);
        QFETCH(int, chosen);
        QFETCH(int, other);
        QFETCH(int, filled);
        QFETCH(int, count);
        QFETCH(int, sorte);
        QFETCH(bool, search);
        const SearchSlots numbers = SlotsFilled(filled);
        const SearchChoice choice =
            sorteChosen ? ChooseSorte(chosen, other, numbers) : ChooseCount(chosen, other, numbers);
        QCOMPARE(choice.count, count);
        QCOMPARE(choice.sorte, sorte);
        QCOMPARE(choice.search, search);
    }

    // Draws are listed newest first. The figures fit the table: for 5 and 17, the draws are 90, 96
    // and 100. Delay 4 = 103 - 100 + 1, maximum delay 6 is the gap from 90 to 96, and frequency is
    // 3.
    void searchReportsQualifyingDraws_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("draws");  // newest first
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("maxDelay");
        QTest::addColumn<int>("frequency");
        QTest::newRow("ambo 5 17")
            << 2 << 2 << QList<int>{5, 17} << QList<int>{100, 96, 90} << 4 << 6 << 3;
        QTest::newRow("ambo in the last draw")
            << 2 << 2 << QList<int>{20, 21} << QList<int>{103} << 1 << 1 << 1;
        // Any one of 7, 8 or 9 qualifies, giving draws 95, 97, 98 and 101. Delay is 103 - 101 + 1
        // = 3, the largest gap (98 to 101) is 3, and frequency is 4.
        QTest::newRow("estratto of three")
            << 3 << 1 << QList<int>{7, 8, 9} << QList<int>{101, 98, 97, 95} << 3 << 3 << 4;
    }
    void searchReportsQualifyingDraws() {
        QFETCH(int, count);
        QFETCH(int, sorte);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, draws);
        QFETCH(int, delay);
        QFETCH(int, maxDelay);
        QFETCH(int, frequency);
        Fixture f;
        Window w(f.state);
        w.ChooseCount(count);
        w.ChooseSorte(sorte);
        w.ClickNumbers(clicks);

        const QStringList lines = w.ReportLines();
        QCOMPARE(lines, w.Expected(Vector(clicks), sorte));
        // Head (4 lines), a blank, the draws, a blank, the notice.
        QCOMPARE(lines.size(), 5 + draws.size() + 2);
        // Draw rows follow the five head lines in newest-first order. Each row starts with its
        // date and four spaces.
        for (int k = 0; k < draws.size(); ++k) {
            QVERIFY2(lines[5 + k].startsWith(DateOf(draws[k]) + QStringLiteral("    ")),
                     qPrintable(lines[5 + k]));
        }
        // The date label shows the newest qualifying draw.
        QCOMPARE(w.Label(QStringLiteral("Ldata")), QStringLiteral("Data: ") + DateOf(draws[0]));
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Ritardo: %1").arg(delay));
        QCOMPARE(w.Label(QStringLiteral("Lstorico")), QStringLiteral("Storico: %1").arg(maxDelay));
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")),
                 QStringLiteral("Frequenza: %1").arg(frequency));
    }

    void drawnNumbersShowChosenInRed() {
        Fixture f;
        Window w(f.state);
        const QColor red(255, 0, 0);
        const QColor blue(0, 0, 255);
        auto cell = [&w](int p) { return w.Find<QLabel>(QStringLiteral("Le%1").arg(p)); };
        // Before any search, the first cell's text is blue.
        QCOMPARE(cell(1)->palette().color(QPalette::WindowText), blue);

        // The two clicks fill the selection, and the cells show draw 100 in its own order. Only
        // the chosen 5 and 17 turn red, at positions 2 and 4.
        w.ClickNumbers({17, 5});  // newest qualifying draw: 1 5 2 17 3 4
        const QStringList texts{"1", "5", "2", "17", "3", "4"};
        const QList<QColor> colors{blue, red, blue, red, blue, blue};
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            QCOMPARE(cell(p)->text(), texts[p - 1]);
            QCOMPARE(cell(p)->palette().color(QPalette::WindowText), colors[p - 1]);
        }
    }

    void noQualifyingDrawLeavesBareCaptions() {
        Fixture f;
        Window w(f.state);
        w.ClickNumbers({5, 17});
        // The first search fills the cells, so the check below shows that a search with no result
        // clears them.
        QCOMPARE(w.Label(QStringLiteral("Le1")), QStringLiteral("1"));
        w.ClickNumbers({40, 41});
        QCOMPARE(w.ReportLines(), w.Expected({40, 41}, 2));
        QCOMPARE(w.Label(QStringLiteral("Ldata")), QStringLiteral("Data: "));
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Ritardo: "));
        QCOMPARE(w.Label(QStringLiteral("Lstorico")), QStringLiteral("Storico: "));
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")), QStringLiteral("Frequenza: "));
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            QCOMPARE(w.Label(QStringLiteral("Le%1").arg(p)), QString());
        }
    }

    // A number cannot be picked twice within a selection; the search gives
    // every button back, and the next click starts a new selection.
    void clickedButtonWaitsForTheSearch() {
        Fixture f;
        Window w(f.state);
        w.ChooseCount(3);
        // The status bar's first panel is checked empty before the search and after the incomplete
        // selection.
        QCOMPARE(w.search.StatusBar()->panelText(0), QString());
        w.ClickNumbers({5, 17});
        // Picked buttons stay disabled until the selection is complete. The displays show a
        // one-digit number right-aligned in two places.
        QVERIFY(!w.Find(QStringLiteral("ss05"))->isEnabled());
        QVERIFY(!w.Find(QStringLiteral("ss17"))->isEnabled());
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel1")), QStringLiteral(" 5"));
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel2")), QStringLiteral("17"));
        QCOMPARE(w.search.StatusBar()->panelText(0), QString());
        QVERIFY(w.ReportLines().isEmpty());

        // The watch starts just before the click that completes the selection, so it covers only
        // the search.
        const test::ElapsedWatch watch;
        w.ClickNumbers({7});
        QCOMPARE(w.ReportLines(), w.Expected({5, 17, 7}, 2));
        // Two of 5, 17 and 7 come out together only in draws 90, 96 and 100.
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")), QStringLiteral("Frequenza: 3"));
        for (const char* name : {"ss05", "ss17", "ss07"}) {
            QVERIFY(w.Find(QLatin1String(name))->isEnabled());
        }
        QCOMPARE(watch.Problem(*w.search.StatusBar()), QString());

        // After a search, a click starts a new selection. Only the first display and slot hold the
        // number, and the later slots read empty or 0.
        w.ClickNumbers({8});
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel1")), QStringLiteral(" 8"));
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel2")), QString());
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel3")), QString());
        QCOMPARE(w.search.SearchNumbers(), (SearchSlots{8}));
        QVERIFY(!w.Find(QStringLiteral("ss08"))->isEnabled());
    }

    void sorteAboveCountRaisesIt_data() {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QList<int>>("clicks");
        QTest::newRow("terno") << 3 << QList<int>{5, 17, 1};
        QTest::newRow("quaterna") << 4 << QList<int>{5, 17, 1, 2};
        QTest::newRow("cinquina") << 5 << QList<int>{5, 17, 1, 2, 3};
    }
    // Each sorte above the default count of two raises the count to match. The two numbers already
    // picked no longer fill the slots, so the report empties until a full new selection is
    // clicked. All three selections come out only in draws 90 and 100, hence frequency 2.
    void sorteAboveCountRaisesIt() {
        QFETCH(int, sorte);
        QFETCH(QList<int>, clicks);
        Fixture f;
        Window w(f.state);
        w.ClickNumbers({5, 17});
        QVERIFY(!w.ReportLines().isEmpty());

        w.ChooseSorte(sorte);
        QVERIFY(w.CountRadio(sorte)->isChecked());
        QVERIFY(w.SorteRadio(sorte)->isChecked());
        QCOMPARE(w.search.NumbersInPlayCount(), sorte);
        // Only two of the numbers are chosen: nothing to show yet.
        QVERIFY(w.ReportLines().isEmpty());

        w.ClickNumbers(clicks);
        QCOMPARE(w.ReportLines(), w.Expected(Vector(clicks), sorte));
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")), QStringLiteral("Frequenza: 2"));
    }

    // Lowering the count to one forces sorte 1 and searches only the first number. 5 is in 90, 96,
    // 99 and 100: delay 4 = 103 - 100 + 1, maximum delay 6 is the gap from 90 to 96, and frequency
    // is 4.
    void oneNumberSelectsEstratto() {
        Fixture f;
        Window w(f.state);
        w.ClickNumbers({5, 17});
        w.ChooseCount(1);
        QVERIFY(w.SorteRadio(1)->isChecked());
        QCOMPARE(w.search.RequiredMatches(), 1);
        QCOMPARE(w.ReportLines(), w.Expected({5}, 1));
        // 5 came out in 100, 99, 96 and 90.
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Ritardo: 4"));
        QCOMPARE(w.Label(QStringLiteral("Lstorico")), QStringLiteral("Storico: 6"));
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")), QStringLiteral("Frequenza: 4"));
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel1")), QStringLiteral(" 5"));
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel2")), QString());
    }

    void loweringCountSearchesTheFirstNumbers() {
        Fixture f;
        Window w(f.state);
        // The count is raised first so that five clicks make one selection before the search runs.
        w.ChooseCount(5);
        w.ClickNumbers({5, 17, 7, 8, 9});
        QCOMPARE(w.ReportLines(), w.Expected({5, 17, 7, 8, 9}, 2));

        // Lowering the count searches again with the first three numbers at sorte 2 and clears
        // displays 4 and 5.
        w.ChooseCount(3);
        QCOMPARE(w.ReportLines(), w.Expected({5, 17, 7}, 2));
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")), QStringLiteral("Frequenza: 3"));
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel3")), QStringLiteral(" 7"));
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel4")), QString());
        QCOMPARE(w.Lcd(QStringLiteral("LCDLabel5")), QString());
        QCOMPARE(w.search.SearchNumbers(), (SearchSlots{5, 17, 7}));
    }

    void recalculateUsesTheNewPeriod() {
        Fixture f;
        Window w(f.state);
        w.ClickNumbers({5, 17});
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Ritardo: 4"));

        // Ending the period at draw 97 drops draw 100. SpeedButton93 searches again with the new
        // period, and the report's second line ends with the period's last date.
        f.state.Period() = AnalysisPeriod{1, 97};
        w.Click(QStringLiteral("SpeedButton93"));
        QCOMPARE(w.ReportLines(), w.Expected({5, 17}, 2));
        QVERIFY(w.ReportLines()[1].endsWith(DateOf(97)));
        // 96 and 90 remain.
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Ritardo: 2"));
        QCOMPARE(w.Label(QStringLiteral("Lfrequenza")), QStringLiteral("Frequenza: 2"));
    }

    // The displays follow the period when the window is shown and after the
    // period window closes, without searching again.
    void periodDisplaysFollowThePeriod() {
        // The period displays fill in when the window is first shown, before any search.
        Fixture f;
        Window w(f.state);
        QCOMPARE(w.Lcd(QStringLiteral("LCDinizio")), DateOf(1, QStringLiteral("/")));
        QCOMPARE(w.Lcd(QStringLiteral("LCDfine")), DateOf(103, QStringLiteral("/")));
        QCOMPARE(w.Lcd(QStringLiteral("LCDtotale")), QStringLiteral("  103"));

        f.state.Period() = AnalysisPeriod{3, 50};
        // Hiding and showing the window again makes the displays read the new period.
        w.search.hide();
        w.search.show();
        QCOMPARE(w.Lcd(QStringLiteral("LCDinizio")), DateOf(3, QStringLiteral("/")));
        QCOMPARE(w.Lcd(QStringLiteral("LCDfine")), DateOf(50, QStringLiteral("/")));
        QCOMPARE(w.Lcd(QStringLiteral("LCDtotale")), QStringLiteral("   50"));

        // The closer runs on the modal period window and presses its SpeedButton2, which moves the
        // period start to draw 1 before the window closes.
        const test::ModalCloser closer([](QWidget& window) {
            // "Prima" of the period window.
            if (auto* first = window.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))) {
                first->click();
            }
        });
        // The search window's own SpeedButton2 opens the period window. The check below shows that
        // the displays follow the change while the report stays empty.
        w.Click(QStringLiteral("SpeedButton2"));
        QCOMPARE(f.state.Period().PeriodStart, 1);
        QCOMPARE(w.Lcd(QStringLiteral("LCDinizio")), DateOf(1, QStringLiteral("/")));
        QVERIFY(w.ReportLines().isEmpty());
    }

    void languageChangeKeepsTheFigures() {
        Fixture f;
        Window w(f.state);
        w.ClickNumbers({5, 17});
        // Only these two source texts are translated, so the check shows that the delay label
        // keeps its figure after the translated caption.
        test::StubTranslator english(
            {{QStringLiteral("Ritardo: "), QStringLiteral("Delay: ")},
             {QStringLiteral("Ricalcola"), QStringLiteral("Recalculate")}});
        QVERIFY(QCoreApplication::installTranslator(&english));
        // The language change is delivered at once here, so the labels can be read straight after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Delay: 4"));
        QCOMPARE(w.Find(QStringLiteral("SpeedButton93"))->text(), QStringLiteral("Recalculate"));
        // Removing the translator and delivering the change again must restore the original
        // caption with the same figure.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.Label(QStringLiteral("Lritardo")), QStringLiteral("Ritardo: 4"));
    }
};

// TestSearchWindow is declared with Q_OBJECT in this source file, so the moc output is included
// here.
QTEST_MAIN(TestSearchWindow)
#include "tst_search_window.moc"
