/*
 * Drives the combinations window through its spin boxes the way a user would, then checks the
 * figures and colours it shows. Window fills a program folder with twelve draws, loads that
 * archive into the state and opens the form on it. Choose and Step press arrow keys on CSLong2
 * (the count of numbers) and CSLong3 (the ticket size). Row and Shade read back the text and
 * background colour of a figure row's five boxes, estratto to cinquina. Figures are expected with
 * a comma as decimal separator.
 */
#include "core/radar_state.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "systems/combinations_window.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace radar;

namespace {

// Number of draws written into the prepared folder; the Totale spin must start at this value, and
// the expected-hits figures divide by it.
constexpr int Draws = 12;
// Colours expected as box backgrounds; they are compared exactly against a grabbed pixel.
const QColor Yellow(0xff, 0xff, 0x00);
const QColor Green(0x00, 0xff, 0x00);
const QColor Red(0xff, 0x00, 0x00);

// Each test slot builds its own Window, so the folder, state and form are fresh every time.
struct Window : test::ProgramFolder {
    Window() {
        // Order matters here: the archive is read from the folder just prepared, and the form
        // opens on the state only after loading.
        test::PrepareProgramFolder(folder.path(), Draws);
        state.LoadDrawArchive();
        form = test::OpenWindow<TFormCombinazioni>(state);
    }
    // The spin is looked up by object name on every call, so it always reflects the current form.
    QSpinBox* Spin(const char* name) const {
        return test::FindChild<QSpinBox>(*form, QLatin1String(name));
    }
    // Steps with the arrow keys, as the spin buttons do.
    void Step(const char* name, int steps) const {
        // Each press moves the value by one, and a negative count presses Down, so Step("CSLong3",
        // -2) lowers the ticket size by two.
        for (int s = 0; s < std::abs(steps); ++s) {
            QTest::keyClick(Spin(name), steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
    }
    // Each difference is read just before its own stepping. If stepping the numbers pushes the
    // ticket size along, the second spin still lands on its target.
    void Choose(int numbers, int ticketSize) const {
        Step("CSLong2", numbers - Spin("CSLong2")->value());
        Step("CSLong3", ticketSize - Spin("CSLong3")->value());
    }
    // Columns 1 to 5 are the sortes. A cell with no box reads as "-", which is how Replication4
    // shows dashes before cinquina.
    QStringList Row(FigureRow row) const {
        QStringList texts;
        for (int c = 1; c <= 5; ++c) {
            QLineEdit* box = form->Box(row, c);
            texts << (box != nullptr ? box->text() : QStringLiteral("-"));
        }
        return texts;
    }
    // The colour the box is painted with, beside its right-aligned figure.
    QColor Shade(FigureRow row, int sorte) const {
        QLineEdit* box = form->Box(row, sorte);
        // x = 4 lies at the left edge, away from the right-aligned digits, so the pixel is the
        // background rather than text.
        return box->grab().toImage().pixelColor(4, box->height() / 2);
    }
    // Owned by the fixture and destroyed with it.
    std::unique_ptr<TFormCombinazioni> form;
};

}  // namespace

class TestCombinationsWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // With N = 42 and k = 6, each ticket count is C(42, c) / C(6, c): 42 / 6 = 7, 861 / 15 = 57.4,
    // 11480 / 20 = 574, 111930 / 15 = 7462 and 850668 / 6 = 141778.
    void fortyTwoInSixes() {
        Window w;
        QCOMPARE(w.form->findChild<QDoubleSpinBox*>(QStringLiteral("Totale"))->value(), Draws);
        w.Choose(42, 6);
        QCOMPARE(w.Row(FigureRow::CombinationsN),
                 (QStringList{"42", "861", "11480", "111930", "850668"}));
        QCOMPARE(w.Row(FigureRow::CombinationsK), (QStringList{"6", "15", "20", "15", "6"}));
        QCOMPARE(w.Row(FigureRow::Tickets),
                 (QStringList{"7,0", "57,4", "574,0", "7462,0", "141778,0"}));
        // 57.4 × 6 / 42, 574 × 15 / 861, 7462 × 20 / 11480, 141778 × 15 / 111930.
        QCOMPARE(w.Row(FigureRow::Replication1), (QStringList{"-", "8,2", "10,0", "13,0", "19,0"}));
        // Only the cinquina column of this row has a box.
        QCOMPARE(w.Row(FigureRow::Replication4), (QStringList{"-", "-", "-", "-", "20254,0"}));
        // The cycle row repeats the ticket counts with two decimals.
        QCOMPARE(w.Row(FigureRow::Cycle),
                 (QStringList{"7,00", "57,40", "574,00", "7462,00", "141778,00"}));
        // 12 / 7 × 6 and 12 / 57.4 × 15.
        QCOMPARE(w.Row(FigureRow::ExpectedHits).mid(0, 2), (QStringList{"10,29", "3,14"}));
        // 5 / 42 and 41 / 861 at the default odds.
        QCOMPARE(w.Row(FigureRow::GrossWin).mid(0, 2), (QStringList{"0,12", "0,05"}));

        // Yellow marks the whole estratto count 7. The fractional ambo count 57.4 is expected to
        // be neither yellow nor green.
        QCOMPARE(w.Shade(FigureRow::Tickets, 1), Yellow);
        QVERIFY(w.Shade(FigureRow::Tickets, 2) != Yellow);
        QVERIFY(w.Shade(FigureRow::Tickets, 2) != Green);
        // Every λ of terno, quaterna and cinquina is whole.
        for (int c = 3; c <= 5; ++c) {
            QCOMPARE(w.Shade(FigureRow::Tickets, c), Green);
            QCOMPARE(w.Shade(FigureRow::Replication1, c), Green);
        }
        // The estratto gross win of 0,12 is expected red, and so is the net win of ambo.
        QCOMPARE(w.Shade(FigureRow::GrossWin, 1), Red);
        QCOMPARE(w.Shade(FigureRow::NetWin, 2), Red);
    }

    // With 7 numbers in threes, ambo needs C(7, 2) / C(3, 2) = 21 / 3 = 7 tickets. Its replication
    // is 7 × 3 / 7 = 3, and both are whole, so both are green.
    void sevenInThreesIsAPerfectAmbo() {
        Window w;
        w.Choose(7, 3);
        QCOMPARE(w.Row(FigureRow::Tickets).at(1), QStringLiteral("7,0"));
        QCOMPARE(w.Row(FigureRow::Replication1).at(1), QStringLiteral("3,0"));
        QCOMPARE(w.Shade(FigureRow::Tickets, 2), Green);
        QCOMPARE(w.Shade(FigureRow::Replication1, 2), Green);
        // 7 / 3 tickets of estratto are no whole number.
        QVERIFY(w.Shade(FigureRow::Tickets, 1) != Yellow);
        // 7 numbers at 41 for ambo: 41 / 21 is a win.
        QVERIFY(w.Shade(FigureRow::GrossWin, 2) != Red);
    }

    // Each row sets numbers and ticketSize, presses one spin step times, and gives both spin
    // values expected afterwards. Raising k past N drags N up, and lowering N below k drags k
    // down. With 12 numbers, k stays at 10.
    void stepsKeepTheTicketWithinTheNumbers_data() {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("ticketSize");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("numbersAfter");
        QTest::addColumn<int>("ticketSizeAfter");
        QTest::newRow("k up past N") << 3 << 3 << "CSLong3" << 1 << 4 << 4;
        QTest::newRow("N down below k") << 5 << 5 << "CSLong2" << -1 << 4 << 4;
        QTest::newRow("N up alone") << 5 << 5 << "CSLong2" << 1 << 6 << 5;
        QTest::newRow("k at its top") << 12 << 10 << "CSLong3" << 1 << 12 << 10;
    }
    void stepsKeepTheTicketWithinTheNumbers() {
        QFETCH(int, numbers);
        QFETCH(int, ticketSize);
        QFETCH(QString, spin);
        QFETCH(int, step);
        QFETCH(int, numbersAfter);
        QFETCH(int, ticketSizeAfter);
        Window w;
        w.Choose(numbers, ticketSize);
        w.Step(qPrintable(spin), step);
        QCOMPARE(w.Spin("CSLong2")->value(), numbersAfter);
        QCOMPARE(w.Spin("CSLong3")->value(), ticketSizeAfter);
        // The first boxes of the two combination rows show C(N, 1) = N and C(k, 1) = k, so they
        // must follow the spins after any push.
        QCOMPARE(w.Row(FigureRow::CombinationsN).at(0), QString::number(numbersAfter));
        QCOMPARE(w.Row(FigureRow::CombinationsK).at(0), QString::number(ticketSizeAfter));
    }

    // Before any step, only the estratto cycle box has a figure.
    void cycleStaysAndDrawsWaitForAStep() {
        Window w;
        QCOMPARE(w.Row(FigureRow::Cycle), (QStringList{"7,00", "", "", "", ""}));
        w.Choose(10, 3);
        QCOMPARE(w.Row(FigureRow::Cycle).at(2), QStringLiteral("574,00"));
        // k drops from 3 to 1, so terno has no tickets and no expected hits, yet the terno cycle
        // keeps its 574,00.
        w.Step("CSLong3", -2);
        QCOMPARE(w.Row(FigureRow::Tickets).at(2), QStringLiteral("0,0"));
        QCOMPARE(w.Row(FigureRow::Cycle).at(2), QStringLiteral("574,00"));
        QCOMPARE(w.Row(FigureRow::ExpectedHits).at(2), QStringLiteral("0,00"));

        auto* draws = w.form->findChild<QDoubleSpinBox*>(QStringLiteral("Totale"));
        // Selecting all first makes the typed 70 replace the value rather than add to it.
        draws->selectAll();
        QTest::keyClicks(draws, "70");
        QCOMPARE(draws->value(), 70);
        // 12 / 7 × 1 until the next step, then 70 / 7.
        QCOMPARE(w.Row(FigureRow::ExpectedHits).at(0), QStringLiteral("1,71"));
        w.Step("CSLong2", 1);
        QCOMPARE(w.Row(FigureRow::ExpectedHits).at(0), QStringLiteral("10,00"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestCombinationsWindow)
#include "tst_combinations_window.moc"
