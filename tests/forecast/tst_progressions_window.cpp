/*
 * Drives the progressions window through its widgets by object name, as a user would. A fixture
 * opens the window on a program folder with a chosen withholding. The tests set spin boxes, pick
 * radio buttons and press the compute button. They then read the table model, the current tab, the
 * progress bar and the report pane's lines. A modal answerer records any message box, and a
 * zero-delay timer presses Esc while a computation is running.
 */
#include "core/radar_state.h"
#include "core/web_addresses.h"
#include "forecast/progressions_window.h"
#include "support/grid_support.h"
#include "support/modal_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "ui/report_pane.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

// Each test builds its own window; the withholding goes into the settings before the window opens,
// and initialInputs finds it in the ritenuta field.
struct Window : test::ProgramFolder {
    explicit Window(double withholding = 0) {
        state.Settings().Odds.Ritenuta = withholding;
        form = test::OpenWindow<TFormProgressioni>(state);
    }
    QSpinBox* Spin(const char* name) const {
        return test::FindChild<QSpinBox>(*form, QLatin1String(name));
    }
    void Click(const char* name) const {
        QTest::mouseClick(test::FindChild(*form, QLatin1String(name)), Qt::LeftButton);
    }
    // On the round box itself, wherever the caption ends.
    void Choose(const char* name) const {
        // The click lands half the button's height in from its left edge, on the indicator
        // whatever the caption's length; the check after it fails the test if the click missed.
        auto* button = test::FindChild<QRadioButton>(*form, QLatin1String(name));
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->height() / 2, button->height() / 2));
        QVERIFY(button->isChecked());
    }
    // The model behind the result grid Table1, read directly for its headings, texts and row
    // count.
    QAbstractItemModel& Table() const {
        return *test::FindChild<QTableView>(*form, QStringLiteral("Table1"))->model();
    }
    // Index 0 is the page the tests start on; a finished computation leaves index 1 current.
    int Page() const {
        return test::FindChild<QTabWidget>(*form, QStringLiteral("PageControl1"))->currentIndex();
    }
    std::unique_ptr<TFormProgressioni> form;
};

}  // namespace

class TestProgressionsWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initialInputs() {
        Window w(7.5);
        QCOMPARE(test::FindChild<QDoubleSpinBox>(*w.form, QStringLiteral("ritenuta"))->value(),
                 7.5);
        // Defaults when nothing is stored: 14 draws, a target of 50 and 200 in Double1, which is
        // also Currency1's maximum.
        QCOMPARE(w.Spin("numsett")->value(), 14);
        QCOMPARE(w.Spin("Currency3")->value(), 50);
        QCOMPARE(w.Spin("Double1")->value(), 200);
        QCOMPARE(w.Spin("Currency1")->maximum(), 200);
        QVERIFY(test::FindChild<QRadioButton>(*w.form, QStringLiteral("Opt1_1"))->isChecked());
        QVERIFY(
            test::FindChild<QRadioButton>(*w.form, QStringLiteral("Option_fissa"))->isChecked());
        QCOMPARE(test::Headings(w.Table()),
                 QStringList({"N. Estr.", "Num. Giocate", "Giocata Singola", "Totale Giocato",
                              "Vincita Lorda", "Vincita Netta", "Utile", "%"}));
    }

    void calcolaFillsTableAndText() {
        Window w;
        w.Spin("numsett")->setValue(2);
        // Row 1: 13 × 5 = 65 won, 65 − 13 = 52 profit, 52 / 13 = 400%; row 2: 16 on a running
        // total of 29, 80 − 29 = 51, 51 / 29 ≈ 175,86%; with no withholding, net equals gross.
        w.Click("LbButton1");
        // Estratto at the default odds 5: stakes 13 and 16 for a profit of 50.
        QCOMPARE(test::Texts(w.Table()),
                 QList<QStringList>(
                     {{"1", "1", "13,00", "13,00", "65,00", "65,00", "52,00", "400,00"},
                      {"2", "1", "16,00", "29,00", "80,00", "80,00", "51,00", "175,86"}}));
        // The results page is current and the progress bar is full, with one step per draw.
        QCOMPARE(w.Page(), 1);
        auto* progress = test::FindChild<QProgressBar>(*w.form, QStringLiteral("ProgressBar1"));
        QCOMPARE(progress->value(), 2);
        QCOMPARE(progress->maximum(), 2);
        const QStringList text = w.form->Text()->reportLines();
        QCOMPARE(
            text.value(0),
            QStringLiteral("Stampa prospetto di progressione a quota fissa (Vincita 50 Euro)"));
        // The fifth report line names the maker's home page, read from the settings file through
        // WebAddresses.
        QCOMPARE(text.value(4),
                 QStringLiteral("Elaborato con VelmoraLotto Zived (%1)")
                     .arg(WebAddresses::Read(w.state.SettingsFile()).MakerHomePage()));
        // Eleven report lines for two rows; the last one ends with the second row's profit and
        // percentage.
        QCOMPARE(text.size(), 11);
        QVERIFY(text.last().endsWith(QLatin1String("51,00      175,86")));
    }

    void classRaisesNumbers() {
        Window w;
        w.Spin("numsett")->setValue(1);
        // Choosing terno sets the played-numbers box CSLong1 to 3, and the report's second line
        // states it.
        w.Choose("Opt1_3");
        w.Click("LbButton1");
        QCOMPARE(w.Spin("CSLong1")->value(), 3);
        QVERIFY(w.form->Text()->reportLines().value(1).contains(QLatin1String("terno. 3 numeri")));
    }

    // Wide figures (a cinquina on 2,000 bills) still leave every column, the
    // profit ones at the right edge included, whole in view.
    void everyColumnInView() {
        Window w;
        w.Choose("Opt1_5");
        w.Spin("CSLong2")->setValue(2000);
        w.Choose("Option_percento");
        w.Spin("Double1")->setValue(1);
        w.Spin("numsett")->setValue(3);
        // Records the text of every modal box; an empty list afterwards means the wide figures
        // raised no message.
        test::ModalAnswerer answerer;
        w.Click("LbButton1");
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(w.Table().rowCount(), 3);
        auto* grid = test::FindChild<QTableView>(*w.form, QStringLiteral("Table1"));
        // Delivers the posted layout and resize events so that the column positions are final
        // before they are measured.
        QCoreApplication::sendPostedEvents();
        // The last column must start inside the viewport and end at or before its right edge; on
        // failure the message gives the header's length and the window's width.
        const int last = w.Table().columnCount() - 1;
        QVERIFY(grid->columnViewportPosition(last) >= 0);
        QVERIFY2(grid->columnViewportPosition(last) + grid->columnWidth(last) <=
                     grid->viewport()->width(),
                 qPrintable(QStringLiteral("table %1 wide in a %2 px window")
                                .arg(grid->horizontalHeader()->length())
                                .arg(w.form->width())));
    }

    void unreachableTargetIsToldAndNothingComputed() {
        Window w;
        w.Spin("CSLong1")->setValue(10);  // estratto on 10 numbers wins 0.5 per unit
        test::ModalAnswerer answerer;
        w.Click("LbButton1");
        // 0.5 per unit is less than the stake itself, so no stake reaches the target; QTRY_COMPARE
        // keeps processing events until the single message arrives or the wait runs out.
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains(QLatin1String("0,5000")));
        // Nothing was computed: there are no rows, the report is empty and page 0 is still
        // current.
        QCOMPARE(w.Table().rowCount(), 0);
        QVERIFY(w.form->Text()->reportLines().join(QString()).isEmpty());
        QCOMPARE(w.Page(), 0);
    }

    void escStopsComputationThenCloses() {
        Window w;
        w.Choose("Opt1_2");
        // 250 draws make the run long enough for the queued Esc to land inside it.
        w.Spin("numsett")->setValue(250);
        // Pressed while the first row is being computed.
        QTimer::singleShot(0, w.form.get(),
                           [&w] { QTest::keyClick(w.form.get(), Qt::Key_Escape); });
        // The zero-delay timer fires while the click's computation processes events, so Esc
        // arrives mid-run.
        w.Click("LbButton1");
        // The Esc only stopped the work: the window stays open, no rows remain and page 0 is
        // current.
        QVERIFY(w.form->isVisible());
        QCOMPARE(w.Table().rowCount(), 0);
        QCOMPARE(w.Page(), 0);
        // Idle, Esc closes the window; the stop was not kept for later.
        QTest::keyClick(w.form.get(), Qt::Key_Escape);
        QVERIFY(!w.form->isVisible());
        // Shown again, the window completes all 250 rows on a fresh run.
        w.form->show();
        w.Click("LbButton1");
        QCOMPARE(w.Table().rowCount(), 250);
    }
};

QTEST_MAIN(TestProgressionsWindow)
#include "tst_progressions_window.moc"
