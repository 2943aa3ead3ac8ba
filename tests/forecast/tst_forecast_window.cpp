/*
 * Drives the forecast window TFormPrevisioni through simulated clicks on a six-draw daily archive
 * and checks its draw list, report pane, message panel, status bar and stored check box settings.
 * The Window fixture writes the archive into a test program folder, opens the form on the shared
 * state, and offers helpers that bring the right side bar page forward before clicking a draw row,
 * a method radio button or an option check box. Expected calls RunForecastBacktest and
 * ForecastReport directly on the same archive and period, so each report check compares the window
 * against the library's own output for that method, draw and options. Tests that reopen the form
 * call Open again on the same state, which is how settings saved when the form is destroyed are
 * read back.
 */
#include "core/ini_file.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "forecast/forecast_window.h"
#include "stats/daily_draws.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/report_pane.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBox>

using namespace radar;

namespace {

// Settings file section holding the window's three check box states, read back in
// checkBoxesPersist.
const QString Section = QStringLiteral("FormPrevisioni");

struct Window : test::ProgramFolder {
    // On consecutive days from 1 January 2024. Method 1 fires on draws 1
    // and 5 (5 + 10 + 17, 7 + 10 + 15) and not on draw 2; method 2 (39) fires
    // on draw 3 (9 + 11 + 19).
    Window() {
        // Each row is one draw of six numbers, oldest first; in the window's list each row shows a
        // date, these six numbers and the draw index.
        UseArchive(test::DailyDraws({{5, 10, 17, 20, 30, 40},
                                     {16, 1, 3, 6, 8, 11},
                                     {1, 3, 6, 9, 11, 19},
                                     {2, 4, 16, 32, 41, 42},
                                     {7, 10, 15, 33, 35, 38},
                                     {32, 1, 3, 5, 6, 8}}));
        // Opening comes after UseArchive so the form loads the archive just stored.
        Open();
    }
    // Reassigning the unique_ptr destroys any previous form only after the new one has been built.
    void Open() { form = test::OpenWindow<TFormPrevisioni>(state); }
    // A click on the row of draw `index`, as the user makes it.
    void ChooseDraw(int index) const {
        // The draws page is brought forward first, as a user would, so the clicked row lies on the
        // page that is shown.
        form->SideBar()->setCurrentIndex(TFormPrevisioni::DrawsSection);
        QTableView* grid = form->DrawList();
        // Rows are matched by their draw index rather than by position, because the list is newest
        // first and the period may hide rows: with all six draws shown, draw 5 is in row 1.
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, ForecastDrawIndexColumn).data().toInt() == index) {
                // Scrolling comes before visualRect, since a row scrolled out of view has a
                // rectangle outside the viewport and the click would miss it.
                grid->scrollTo(grid->model()->index(row, 1));
                const QRect cell = grid->visualRect(grid->model()->index(row, 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        }
        // Reached only when no visible row carries the index, such as a draw outside the current
        // period.
        QFAIL("no such draw in the list");
    }
    void ChooseMethod(int method) const {
        form->SideBar()->setCurrentIndex(TFormPrevisioni::MethodsSection);
        // On the round box itself, wherever the name ends.
        QRadioButton* button = form->MethodButton(method);
        // The point is half a button height in from the left and top edges, inside the indicator
        // square.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->height() / 2, button->height() / 2));
    }
    // The flags say which boxes to click, not which state to reach: each click flips a box from
    // its current state.
    void ClickBoxes(bool full, bool stop, bool chance) const {
        form->SideBar()->setCurrentIndex(TFormPrevisioni::SettingsSection);
        const std::array<std::pair<QCheckBox*, bool>, 3> boxes{{{form->FullReportBox(), full},
                                                                {form->StopOnHitBox(), stop},
                                                                {form->ChanceBox(), chance}}};
        for (const auto& [box, click] : boxes) {
            if (click) {
                test::ClickCheckBox(box);
            }
        }
    }
    // Runs the backtest and builds the report outside the window, with the same archive and period
    // the form uses.
    QStringList Expected(int method, int draw, const ForecastOptions& options) const {
        const ForecastBacktest backtest =
            RunForecastBacktest(state.Archive(), state.Period(), method, draw, options);
        return ForecastReport(state.Archive(), backtest, options);
    }
    // The lines the report pane currently shows, so a later check sees whatever the last run left
    // there.
    QStringList Report() const { return form->Report()->reportLines(); }

    std::unique_ptr<TFormPrevisioni> form;
};

}  // namespace

class TestForecastWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Row 0 must be the newest draw, dated 06/01/2024, and row 5 draw 1, so the list runs newest
    // first.
    void drawListNewestFirst() {
        Window w;
        const QAbstractItemModel* model = w.form->DrawList()->model();
        QCOMPARE(model->rowCount(), 6);
        QStringList newest;
        for (int column = 0; column < model->columnCount(); ++column) {
            newest << model->index(0, column).data().toString();
        }
        QCOMPARE(newest, (QStringList{"06/01/2024", "32", "1", "3", "5", "6", "8", "6"}));
        QCOMPARE(model->index(5, ForecastDrawIndexColumn).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Data"));
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QStringLiteral("C."));
        // Only the horizontal bits are compared, so any vertical alignment flag in the role does
        // not affect the result.
        const auto alignment = [model](int column) {
            return model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask;
        };
        QCOMPARE(alignment(0), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(alignment(3), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(alignment(7), Qt::Alignment(Qt::AlignRight));

        // A period changed while the window was away shows at the next showing.
        w.form->hide();
        // Period {2, 4} keeps draws 2 to 4: three rows, with draw 4 newest at the top. The hide
        // and show make the form reload the list.
        w.state.Period() = AnalysisPeriod{2, 4};
        w.form->show();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, ForecastDrawIndexColumn).data().toString(), QStringLiteral("4"));
    }

    // The form opens with full report on, stop on hit off and chance on, so each row clicks at
    // most one box and expects that field flipped: "brief" clicks the full report box and expects
    // {false, false, true}.
    void clickRunsTheMethod_data() {
        QTest::addColumn<bool>("clickFull");
        QTest::addColumn<bool>("clickStop");
        QTest::addColumn<bool>("clickChance");
        QTest::addColumn<ForecastOptions>("options");
        QTest::newRow("as first opened")
            << false << false << false << ForecastOptions{true, false, true};
        QTest::newRow("brief") << true << false << false << ForecastOptions{false, false, true};
        QTest::newRow("stop on hit") << false << true << false << ForecastOptions{true, true, true};
        QTest::newRow("without chance")
            << false << false << true << ForecastOptions{true, false, false};
    }
    void clickRunsTheMethod() {
        QFETCH(bool, clickFull);
        QFETCH(bool, clickStop);
        QFETCH(bool, clickChance);
        QFETCH(ForecastOptions, options);
        Window w;
        w.ClickBoxes(clickFull, clickStop, clickChance);
        // The watch is created before the click so it observes the status bar while the run
        // happens; an empty Problem string is the pass condition.
        const test::ElapsedWatch watch(*w.form->StatusBar());
        w.ChooseDraw(5);
        QCOMPARE(w.form->ChosenDraw(), 5);
        QCOMPARE(w.Report(), w.Expected(1, 5, options));
        // Requiring more than 40 lines keeps the equality check from passing when both sides are
        // empty or nearly so.
        QVERIFY(w.Report().size() > 40);
        QVERIFY(w.form->Panel()->text().isEmpty());
        QCOMPARE(watch.Problem(*w.form->StatusBar()), QString());
    }

    // Method 1 fires on draw 5 but not on draw 2, so the second click must replace the report with
    // a message rather than leave the old report in place.
    void drawWithoutForecast() {
        Window w;
        w.ChooseDraw(5);
        QVERIFY(!w.Report().isEmpty());
        w.ChooseDraw(2);
        QCOMPARE(w.form->Panel()->text(), QStringLiteral("Nessuna previsione disponibile..."));
        // The whole text is empty, not just the line list, so no part of draw 5's report remains.
        QCOMPARE(w.form->Report()->reportText(), QString());
        // The next forecast clears the message.
        w.ChooseDraw(1);
        QVERIFY(w.form->Panel()->text().isEmpty());
        QCOMPARE(w.Report(), w.Expected(1, 1, ForecastOptions{true, false, true}));
    }

    // Selecting a method only changes the selection; the report is rebuilt only when a draw is
    // clicked.
    void changingTheMethodRunsNothing() {
        Window w;
        QVERIFY(w.form->MethodButton(1)->isChecked());
        w.ChooseDraw(5);
        const QStringList methodOne = w.Report();
        w.ChooseMethod(2);
        QCOMPARE(w.form->SelectedMethod(), 2);
        QCOMPARE(w.Report(), methodOne);
        // The next click on a draw uses it: method 2 fires on draw 3.
        w.ChooseDraw(3);
        QCOMPARE(w.Report(), w.Expected(2, 3, ForecastOptions{true, false, true}));
        // The first report line names the method that ran, so a report from method 1 would fail
        // here.
        QVERIFY(w.Report().constFirst().endsWith(QStringLiteral("Zived Tarvel due")));
    }

    // Only the draws the chosen method fires on give a forecast: the list
    // shows them bold, and follows the method.
    void firingDrawsAreBold() {
        Window w;
        // Returns the indices of bold rows in ascending order: the list is newest first, so
        // prepending reverses it. Returns {-1} as soon as any cell's boldness differs from column
        // 0 of its row.
        const auto boldDraws = [&w] {
            const QAbstractItemModel* model = w.form->DrawList()->model();
            QList<int> draws;
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const bool bold =
                        model->index(row, column).data(Qt::FontRole).value<QFont>().bold();
                    if (bold != model->index(row, 0).data(Qt::FontRole).value<QFont>().bold()) {
                        return QList<int>{-1};  // a row half bold
                    }
                }
                if (model->index(row, 0).data(Qt::FontRole).value<QFont>().bold()) {
                    draws.prepend(model->index(row, ForecastDrawIndexColumn).data().toInt());
                }
            }
            return draws;
        };
        // With the default method 1, these are the two draws it fires on in the fixture.
        QCOMPARE(boldDraws(), (QList<int>{1, 5}));
        w.ChooseMethod(2);
        // Method 2 (39): 9 + 11 + 19 on draw 3, 32 + 1 + 6 on draw 6.
        QCOMPARE(boldDraws(), (QList<int>{3, 6}));
        w.ChooseMethod(3);
        // Method 3 fires only on draw 6, as methodNamesMatchTheReport shows with 32 + 8 + 6.
        QCOMPARE(boldDraws(), (QList<int>{6}));
        w.form->SideBar()->setCurrentIndex(TFormPrevisioni::DrawsSection);
        // isVisibleTo is measured against the form, so the check does not depend on the window
        // being on screen.
        QVERIFY(w.form->FiringNote()->isVisibleTo(w.form.get()));
        QVERIFY(!w.form->FiringNote()->text().isEmpty());
    }

    // The method list names each method as its report does, in either language.
    void methodNamesMatchTheReport_data() {
        // Each row gives a language, the expected radio button label for method 3 and the expected
        // first report line.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Italian") << ItalianLanguage << QStringLiteral("Zived Tarvel tre")
                                 << QStringLiteral("Metodo Zived Tarvel tre");
        QTest::newRow("English") << EnglishLanguage << QStringLiteral("Zived Tarvel Three")
                                 << QStringLiteral("Method Zived Tarvel Three");
    }
    void methodNamesMatchTheReport() {
        QFETCH(int, language);
        QFETCH(QString, method);
        QFETCH(QString, heading);
        // The language is applied before the Window is built so the form creates its labels in
        // that language.
        LanguageSwitch languageSwitch;
        languageSwitch.Apply(language);
        Window w;
        QCOMPARE(w.form->MethodButton(3)->text(), method);
        // Method 3 (key sum 46) fires on draw 6: 32 + 8 + 6.
        w.ChooseMethod(3);
        w.ChooseDraw(6);
        // value(0) gives an empty string on an empty report, so a missing report fails the
        // comparison instead of crashing.
        QCOMPARE(w.Report().value(0), heading);
    }

    void checkBoxesPersist() {
        Window w;
        QCOMPARE(w.form->FullReportBox()->isChecked(), true);
        QCOMPARE(w.form->StopOnHitBox()->isChecked(), false);
        QCOMPARE(w.form->ChanceBox()->isChecked(), true);
        // Clicking all three boxes flips each default: full report off, stop on hit on, chance
        // off.
        w.ClickBoxes(true, true, true);
        // Destroying the form is what writes the settings; the file is read only afterwards.
        w.form.reset();

        IniFile stored(w.state.SettingsFile().Path());
        QVERIFY(stored.Load().ok);
        // Keys map as follows: CheckFullReport holds the full report box, CheckTutte the stop on
        // hit box, CheckCaso the chance box, stored as "1" or "0".
        QCOMPARE(stored.Value(Section, "CheckFullReport"), std::optional(QStringLiteral("0")));
        QCOMPARE(stored.Value(Section, "CheckTutte"), std::optional(QStringLiteral("1")));
        QCOMPARE(stored.Value(Section, "CheckCaso"), std::optional(QStringLiteral("0")));

        // A new form on the same state must restore the flipped values from the file.
        w.Open();
        QCOMPARE(w.form->FullReportBox()->isChecked(), false);
        QCOMPARE(w.form->StopOnHitBox()->isChecked(), true);
        QCOMPARE(w.form->ChanceBox()->isChecked(), false);
    }

    void saveUsesTheTextFilesFolder() {
        Window w;
        w.ChooseDraw(5);
        QTemporaryDir target;
        const QString path = QDir(target.path()).filePath(QStringLiteral("previsione.txt"));
        QString startedIn;
        // The asker replaces the file dialog: it records the folder the dialog would start in and
        // returns a path inside a temporary folder.
        w.form->Report()->setSaveFileNameAsker(
            [&](QWidget*, const QString&, const QString& folder, const QString&) {
                startedIn = folder;
                return path;
            });
        // Set just before saving so the test can tell whether the dialog started from the state's
        // last text folder.
        w.state.LastTextFolder() = w.folder.path();
        w.form->Report()->action(ReportCommand::Save)->trigger();
        QCOMPARE(startedIn, w.folder.path());
        // After the save, the last text folder becomes the folder of the chosen file.
        QCOMPARE(w.state.LastTextFolder(), target.path());
        QStringList saved;
        QString error;
        // The saved file must hold exactly the lines shown in the pane.
        QVERIFY(ReadReportFile(path, saved, error));
        QCOMPARE(saved, w.Report());
    }
};

// A full application object is created because the tests open widgets.
QTEST_MAIN(TestForecastWindow)
#include "tst_forecast_window.moc"
