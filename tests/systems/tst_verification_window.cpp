/*
 * Drives the ticket verification window through its widgets against an archive of five weekly
 * draws and checks the report lines it produces. The Window fixture loads the archive into the
 * program folder's state and opens the window. Its helpers click buttons by object name, switch
 * tabs, fill the ticket editor and spin boxes, and pick a draw by clicking its row in the draw
 * list. Each test builds its own Window. The tests cover the draw list following the analysis
 * period, hit counting against a chosen or default draw, a bad line stopping the check, the
 * guarantee check, loading a ticket file and closing.
 */
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "systems/verification_window.h"
#include "ui/report_pane.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// Date of draw 1; each later draw in the fixture falls seven days after the previous one.
const QDate FirstDrawDate(2024, 1, 6);

// Five weekly draws; the newest is the fifth.
const std::array<std::array<int, NumbersPerDraw>, 5> Draws{{
    {1, 2, 3, 4, 5, 6},
    {3, 11, 17, 25, 30, 41},
    {7, 8, 9, 10, 11, 12},
    {20, 21, 22, 23, 24, 25},
    {30, 31, 32, 33, 34, 35},
}};

// Ticket lines for the hit checks: they differ in length, the third keeps a trailing blank, and
// the fourth holds zeros, which the window does not count as numbers.
const QString Tickets = QStringLiteral("1 2 3\n3 11 17 22\n30 31 32 33 34 35 \n0 0 5\n");

// The seven tickets that hold every pair of 1..7 once.
const QString Fano = QStringLiteral("1 2 3\n1 4 5\n1 6 7\n2 4 7\n2 5 6\n3 4 6\n3 5 7\n");

// Builds the report line expected for a winning ticket from its 1-based line in the editor, the
// line's text exactly as written, and its number of hits.
QString Found(int line, const QString& ticket, int hits) {
    return QStringLiteral("Trovato schedina vincente! ( n° %1 - %2 Realizzato: %3)")
        .arg(line)
        .arg(ticket)
        .arg(hits);
}

// Fixture with the five draws loaded into the program folder's state and the verification window
// open on that state.
struct Window : test::ProgramFolder {
    Window() {
        std::vector<DrawRecord> records;
        for (std::size_t i = 0; i < Draws.size(); ++i) {
            // Draw i + 1 falls 7 * i days after FirstDrawDate, so the five draws span four weeks.
            const QDate date = FirstDrawDate.addDays(7 * qint64(i));
            records.push_back(DrawRecord::ForDraw(
                DayNumberFromDate(date.day(), date.month(), date.year()), 1, 1, Draws[i]));
        }
        // The archive is loaded before the window opens, so its first showing already lists all
        // five draws.
        LoadArchive(records);
        form = test::OpenWindow<TFormVerifica>(state);
    }
    // Finds the child by object name and clicks it; the names are the ones the window gives its
    // buttons.
    void Click(const QString& name) const {
        QTest::mouseClick(test::FindChild(*form, name), Qt::LeftButton);
    }
    void ShowPage(int page) const {
        test::FindChild<QTabWidget>(*form, QStringLiteral("PageControl1"))->setCurrentIndex(page);
    }
    // Replaces the editor's whole text; the checks read their ticket lines from it.
    void SetTickets(const QString& text) const { form->TicketEditor()->setText(text); }
    void SetSpin(const QString& name, int value) const {
        test::FindChild<QSpinBox>(*form, name)->setValue(value);
    }
    // A click on the row of draw `index`.
    void ChooseDraw(int index) const {
        ShowPage(1);
        QTableView* grid = form->DrawList();
        // Rows are matched by the value in the draw index column rather than by row number,
        // because the list runs newest first.
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, DrawListIndexColumn).data().toInt() == index) {
                // Column 2 holds a drawn number; clicking the centre of that cell selects the row
                // as a user would, and that selection runs the check.
                const QRect cell = grid->visualRect(grid->model()->index(row, 2));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        }
        QFAIL("no such draw in the list");
    }
    // Reads every cell of the draw list as display text, row by row; the last cell of each row is
    // the draw index.
    QList<QStringList> DrawRows() const {
        QList<QStringList> rows;
        const QAbstractItemModel* model = form->DrawList()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            rows << cells;
        }
        return rows;
    }
    // The report pane's lines, which the checks compare with their expected results.
    QStringList Result() const { return form->Result()->reportLines(); }

    std::unique_ptr<TFormVerifica> form;
};

}  // namespace

class TestVerificationWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Rows run newest first: the first row is draw 5 and the last is draw 1, each ending with its
    // index.
    void drawListFollowsThePeriod() {
        Window w;
        const QList<QStringList> rows = w.DrawRows();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.constFirst(),
                 (QStringList{"03/02/2024", "30", "31", "32", "33", "34", "35", "5"}));
        QCOMPARE(rows.constLast(), (QStringList{"06/01/2024", "1", "2", "3", "4", "5", "6", "1"}));

        // A period changed while the window was away shows at the next showing.
        w.form->hide();
        // Period {2, 4} must leave three rows, from draw 4 down to draw 2, so the list is rebuilt
        // when the window is shown again.
        w.state.Period() = AnalysisPeriod{2, 4};
        w.form->show();
        QCOMPARE(w.DrawRows().size(), 3);
        QCOMPARE(w.DrawRows().constFirst().constLast(), QStringLiteral("4"));
        QCOMPARE(w.DrawRows().constLast().constLast(), QStringLiteral("2"));
    }

    void clickingADrawChecksAgainstIt_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("three hits") << 2 << 3 << QStringList{Found(2, "3 11 17 22", 3)};
        QTest::newRow("minimum one, zeros are no numbers")
            << 1 << 1
            << QStringList{Found(1, "1 2 3", 3), Found(2, "3 11 17 22", 1), Found(4, "0 0 5", 1)};
        QTest::newRow("all six, trailing blank quoted")
            << 5 << 6 << QStringList{Found(3, "30 31 32 33 34 35 ", 6)};
        QTest::newRow("no winner") << 4 << 2 << QStringList{};
    }
    void clickingADrawChecksAgainstIt() {
        QFETCH(int, draw);
        QFETCH(int, minimum);
        QFETCH(QStringList, result);
        Window w;
        w.SetTickets(Tickets);
        w.SetSpin(QStringLiteral("Minimo"), minimum);
        // Choosing the draw is enough to run the check, with no button clicked, and the window
        // records the chosen index.
        w.ChooseDraw(draw);
        QCOMPARE(w.form->ChosenDraw(), draw);
        QCOMPARE(w.Result(), result);
    }

    void controllaUsesTheNewestDrawUntilOneIsChosen() {
        Window w;
        w.SetTickets(Tickets);
        QCOMPARE(test::FindChild<QSpinBox>(*w.form, QStringLiteral("Minimo"))->value(), 3);
        w.SetSpin(QStringLiteral("Minimo"), 6);
        w.ShowPage(1);
        w.Click(QStringLiteral("LbSpeedButton2"));
        QCOMPARE(w.Result(), QStringList{Found(3, "30 31 32 33 34 35 ", 6)});
        w.ChooseDraw(2);
        w.SetSpin(QStringLiteral("Minimo"), 1);
        w.Click(QStringLiteral("LbSpeedButton2"));
        QCOMPARE(w.Result(), (QStringList{Found(1, "1 2 3", 1), Found(2, "3 11 17 22", 3),
                                          Found(3, "30 31 32 33 34 35 ", 1)}));
    }

    void aBadLineStopsTheCheck() {
        Window w;
        w.SetTickets(QStringLiteral("1 2 3\n43 1\n1 2 3\n"));
        w.SetSpin(QStringLiteral("Minimo"), 1);
        w.ChooseDraw(1);
        QCOMPARE(w.Result(),
                 (QStringList{Found(1, "1 2 3", 3),
                              "Possibile errore nel valore di uno dei numeri ( n° 2 - 43 1)"}));
    }

    // The seven tickets over 1..7 cover all 21 pairs. Dropping the ticket 3 5 7 leaves the pairs
    // 3-5, 3-7 and 5-7 uncovered, each listed before the verdict. With guarantee 3 the seven
    // triples cover 7 of the 35, leaving 28. A field that is not a number, or a number given
    // twice, yields an error line quoting the ticket's line.
    void guaranteeCheck_data() {
        QTest::addColumn<QString>("tickets");
        QTest::addColumn<int>("guarantee");
        QTest::addColumn<QStringList>("result");
        QTest::newRow("seven tickets keep every pair")
            << Fano << 2
            << QStringList{"Schedine: 7",      "Numeri: 7",      "Garanzia: 2",
                           "Sottoinsiemi: 21", "Non coperti: 0", "Garanzia rispettata."};
        QTest::newRow("six of them miss three pairs")
            << QString(Fano).remove(QStringLiteral("3 5 7\n")) << 2
            << QStringList{"Schedine: 6",
                           "Numeri: 7",
                           "Garanzia: 2",
                           "Sottoinsiemi: 21",
                           "Non coperti: 3",
                           "3 5",
                           "3 7",
                           "5 7",
                           "Garanzia NON rispettata."};
        QTest::newRow("no terno") << Fano << 3
                                  << QStringList{"Schedine: 7", "Numeri: 7", "Garanzia: 3",
                                                 "Sottoinsiemi: 35", "Non coperti: 28"};
        QTest::newRow("a field that is not a number")
            << QStringLiteral("1 2 3\n1 2 x\n") << 2
            << QStringList{"Valore non numerico nel campo \"x\" ( n° 2 - 1 2 x)"};
        QTest::newRow("a number twice") << QStringLiteral("1 2 3\n4 4\n") << 2
                                        << QStringList{"Numeri duplicati! ( n° 2 - 4 4)"};
    }
    void guaranteeCheck() {
        QFETCH(QString, tickets);
        QFETCH(int, guarantee);
        QFETCH(QStringList, result);
        Window w;
        w.SetTickets(tickets);
        w.SetSpin(QStringLiteral("Garanzia"), guarantee);
        w.ShowPage(1);
        w.Click(QStringLiteral("ControllaGaranzia"));
        // Of a failing terno only the head: the examples are the first ten.
        QCOMPARE(w.Result().mid(0, result.size()), result);
    }

    // The window remembers its own folder: the first dialog opens in the program folder and the
    // second in the folder of the file last loaded. Windows line ends become plain line breaks and
    // the final break is dropped. A file holding a NUL byte raises one message and leaves the
    // editor's text as it was.
    void openingATicketFile() {
        Window w;
        QTemporaryDir other;
        const QString path = QDir(other.path()).filePath(QStringLiteral("sistema.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1 2 3 \r\n4 5 6 \r\n");
        }
        QStringList folders;
        QString answer = path;
        // The asker stands in for the file dialog: it records the folder it is offered and returns
        // `answer`, and both are captured by reference.
        w.form->setOpenFileNameAsker(
            [&](QWidget*, const QString&, const QString& folder, const QString&) {
                folders << folder;
                return answer;
            });
        w.Click(QStringLiteral("LbSpeedButton1"));
        QCOMPARE(w.form->TicketEditor()->text(), QStringLiteral("1 2 3 \n4 5 6 "));
        // Its own folder: the systems window's stays as it was.
        QVERIFY(w.state.LastTextFolder().isEmpty());

        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("1 2\0", 4));
        }
        // Collects the text of the modal message raised by the second load, so the test can count
        // the messages.
        test::ModalAnswerer answerer;
        w.Click(QStringLiteral("LbSpeedButton1"));
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(w.form->TicketEditor()->text(), QStringLiteral("1 2 3 \n4 5 6 "));
        QCOMPARE(folders, (QStringList{w.folder.path(), other.path()}));
    }

    // The close button on the second tab hides the window.
    void chiudiCloses() {
        Window w;
        w.ShowPage(1);
        w.Click(QStringLiteral("LbSpeedButton3"));
        QVERIFY(!w.form->isVisible());
    }
};

// A full application object is needed because the tests create widgets.
QTEST_MAIN(TestVerificationWindow)
#include "tst_verification_window.moc"
