/*
 * Tests the tables window by building a program folder with ten made-up draws and a sample tables
 * file, then opening the window next to a period window and a table viewer and driving its tree,
 * radio buttons, check boxes and buttons as a user would. Most checks compare everything the
 * window shows (grid caption, headings, cells, sort keys, text report and HTML page) with what
 * WriteBoard, TableGrid, TableText and TablePage give for the same archive and period, plus some
 * numbers worked out by hand. The Fixture must exist before a Window is built, because the window
 * reads the tables file and settings when it is constructed. Other tests cover the viewer, modal
 * use, broken or missing tables, an empty archive and settings that persist.
 */
#include "core/ini_file.h"
#include "core/radar_state.h"
#include "stats/daily_draws.h"
#include "support/grid_support.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "tables/standard_boards.h"
#include "tables/table_computation.h"
#include "tables/table_file.h"
#include "tables/table_view_window.h"
#include "tables/tables_window.h"
#include "ui/clock_status_bar.h"
#include "ui/html_view.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace radar;

namespace {

// With ten draws, a period over the whole archive ends at draw 10, so a combination never drawn
// has both delays equal to 10, as the Terno row shows.
constexpr int DrawCount = 10;
// The settings section where the three output check boxes store their state, under the keys
// TabGRID, TabTXT and TabHTML.
const QString OutputSection = QStringLiteral("Setting");

// Ten daily draws of 30..35, except draw 6 with 2 and 3 and draw 10 (the last)
// with 1, so the row 1-2-3 of a table has, worked out by hand:
//   Estratto: draws 10 and 6 -> Att. 0, Sto. max(0, 4, 10 - 4) = 6, Frq. 2;
//   Ambo: draw 6 only -> Att. 4, Sto. max(4, 6) = 6, Frq. 1;
//   Terno: never -> Att. = Sto. = 10, Frq. 0.
std::vector<std::array<int, NumbersPerDraw>> TableDraws() {
    // Every draw starts as 30..35, so 1, 2 and 3 appear only in the two draws overwritten below.
    std::vector<std::array<int, NumbersPerDraw>> draws(DrawCount, {30, 31, 32, 33, 34, 35});
    // The index is the draw number minus one, so draw 6 sits at index 5.
    draws[6 - 1] = {2, 3, 30, 31, 32, 33};
    draws[10 - 1] = {1, 30, 31, 32, 33, 34};
    return draws;
}

// Copies ragged rows into a fixed TableCells and does no bounds check, so rows and columns must
// fit the table's size; every cell not given stays zero because of the value-initialisation on the
// next line.
TableCells Rows(const std::vector<std::vector<int>>& rows) {
    TableCells cells{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            cells[row][column] = rows[row][column];
        }
    }
    return cells;
}

// Record 0 "Terzine": 1-2-3 and 30-31-40; record 1 "Coppie": two columns;
// record 4 "Guasta": 50 in its used block.
QByteArray SampleFileBytes() {
    // Starts from an empty tables file, so every record not written below (2, 3 and 5 onward)
    // stays empty.
    QByteArray bytes = EmptyTablesFileBytes();
    // Each put overwrites exactly one record-sized slice at record * TableRecordSize, so the file
    // keeps its length and record positions.
    const auto put = [&bytes](int record, const QString& description, const TableCells& cells) {
        bytes.replace(record * TableRecordSize, TableRecordSize,
                      TableRecord::Make(description, QStringLiteral("x"), cells).ToBytes());
    };
    put(0, QStringLiteral("Terzine"), Rows({{1, 2, 3}, {30, 31, 40}}));
    // The spaces around the name are deliberate: the tree must show it as "Coppie", which the
    // first test checks.
    put(1, QStringLiteral(" Coppie "), Rows({{1, 2}, {2, 3}, {5, 6}}));
    // 50 is the number the invalid-table test expects the warning to name alongside the table's
    // description.
    put(4, QStringLiteral("Guasta"), Rows({{1, 2}, {3, 50}}));
    return bytes;
}

// The archive is always TableDraws; passing false leaves the tables file absent, so the
// missing-file prompt can be tested.
struct Fixture : test::ProgramFolder {
    explicit Fixture(bool withTables = true) {
        UseArchive(test::DailyDraws(TableDraws()));
        if (withTables) {
            // QVERIFY in a constructor records a failure and returns from the constructor only;
            // the test carries on with a missing file.
            QVERIFY(test::WriteTextFile(Path(TablesFile::FileName()), SampleFileBytes()));
        }
    }
    // Record 5 becomes a table of two sestine under a long name.
    void AddLongTable() {
        // Rebuilds the whole file from SampleFileBytes rather than editing the file on disk; tests
        // call this before building a Window, which reads the file when it is constructed.
        QByteArray bytes = SampleFileBytes();
        bytes.replace(5 * TableRecordSize, TableRecordSize,
                      TableRecord::Make(QStringLiteral("Sestine consecutive da 1-6 a 37-42"),
                                        QStringLiteral("x"),
                                        Rows({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}))
                          .ToBytes());
        QVERIFY(test::WriteTextFile(Path(TablesFile::FileName()), bytes));
    }
};

// What a pane shows for `page`, to compare with the window's pane.
QString ShownHtml(const QString& page) {
    // Both sides of a page comparison go through ShowHtml and QTextBrowser::toHtml, so the markup
    // is normalised the same way on each side; comparing the raw page string with toHtml would
    // never match.
    QTextBrowser reference;
    ShowHtml(reference, page);
    return reference.toHtml();
}

// The period window and viewer are members declared before tables, so both exist when the tables
// window receives pointers to them in the initialiser list.
struct Window {
    explicit Window(RadarState& state, bool show = true)
        : state(state), period(state), viewer(state), tables(state, &period, &viewer) {
        // Passing false lets a test run the window modally with exec instead of showing it.
        if (show) {
            tables.show();
        }
    }
    QTreeWidget* Tree() const { return tables.Tree(); }
    // Top-level item 0 is the Standard root, with one child per Board in enum order, so
    // SelectBoard uses the enum value as the child index.
    QTreeWidgetItem* Standard() const { return Tree()->topLevelItem(0); }
    QTreeWidgetItem* Tables() const { return Tree()->topLevelItem(1); }
    void SelectBoard(Board board) const { Tree()->setCurrentItem(Standard()->child(int(board))); }
    // The child index equals the record number, because the Tables root lists TableCount children,
    // empty records included.
    void SelectTable(int record) const { Tree()->setCurrentItem(Tables()->child(record)); }
    void Click(const char* name) const {
        QTest::mouseClick(test::FindChild<QAbstractButton>(tables, name), Qt::LeftButton);
    }
    // The radio buttons are named Combinazione1, Combinazione2 and so on by sorte number.
    void ChooseSorte(int sorte) const {
        QTest::mouseClick(
            test::FindChild<QRadioButton>(tables, QStringLiteral("Combinazione%1").arg(sorte)),
            Qt::LeftButton);
    }
    QCheckBox* Check(const char* name) const { return test::FindChild<QCheckBox>(tables, name); }
    QString Label25() const { return test::FindChild<QLabel>(tables, "Label25")->text(); }
    QStringList Headings() const { return test::Headings(*tables.Grid()->model()); }
    QList<QStringList> GridTexts() const { return test::Texts(*tables.Grid()->model()); }
    QString Caption() const { return tables.GridCaption()->text(); }
    QStringList Text() const { return tables.Text()->reportLines(); }
    QString Page() const { return tables.Page()->toHtml(); }
    // The window shows exactly what the writers give.
    void CompareWith(const QString& caption, const GridRows& grid, const QStringList& text,
                     const QString& page) const {
        QCOMPARE(Caption(), caption);
        QCOMPARE(Headings(), grid.headings);
        QCOMPARE(GridTexts(), test::Texts(grid));
        QCOMPARE(test::SortKeys(*tables.Grid()->model()), test::SortKeys(grid));
        QCOMPARE(Text(), text);
        QCOMPARE(Page(), ShownHtml(page));
    }
    void CompareWithBoard(Board board) const {
        // Computes from the state's current archive and period, so a test that changes the period
        // first compares against the new one.
        const BoardOutput output = WriteBoard(state.Archive(), state.Period(), board);
        CompareWith(output.caption, output.grid, output.text, output.page);
    }
    void CompareWithTable(const TableComputation& computation) const {
        CompareWith(TableGridCaption(computation), TableGrid(computation),
                    TableText(state.Archive(), computation),
                    TablePage(state.Archive(), computation));
    }
    // Loads the record afresh from the tables file in the program folder; ComputeTable may return
    // a different sorte than the one asked for, as the fallback test shows for a two-column table.
    TableComputation Computed(int record, int sorte) const {
        TableRecord table;
        // QVERIFY returns from the function it is in, which cannot happen in one that returns a
        // value, so it sits in a void lambda; on failure the table stays default-constructed.
        [&] { QVERIFY(TablesFile(state.ProgramFolder()).LoadTable(record, table).ok()); }();
        return ComputeTable(state.Archive(), state.Period(), table, record, sorte);
    }
    RadarState& state;
    TFormCalendari period;
    TFormTabelleView viewer;
    TFormTabelle tables;
};

}  // namespace

class TestTablesWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Showing the window selects the first board and computes it at once, with Ambo as the default
    // sorte.
    void showingComputesTheAnalyticBoard() {
        Fixture f;
        Window w(f.state);
        QCOMPARE(w.tables.windowTitle(), QStringLiteral("Tabelle"));
        QCOMPARE(w.Tree()->topLevelItemCount(), 2);
        QCOMPARE(w.Standard()->text(0), QStringLiteral("Standard"));
        QCOMPARE(w.Standard()->childCount(), 3);
        QCOMPARE(w.Standard()->child(0)->text(0), QStringLiteral("Analitico"));
        QCOMPARE(w.Standard()->child(1)->text(0), QStringLiteral("Comparativo"));
        QCOMPARE(w.Standard()->child(2)->text(0), QStringLiteral("Estrazioni"));
        QCOMPARE(w.Tables()->text(0), QStringLiteral("Tabelle"));
        // All TableCount records are listed although only records 0, 1 and 4 hold tables.
        QCOMPARE(w.Tables()->childCount(), TableCount);
        QCOMPARE(w.Tables()->child(0)->text(0), QStringLiteral("Terzine"));
        // The description was stored as " Coppie ", so the tree shows it trimmed.
        QCOMPARE(w.Tables()->child(1)->text(0), QStringLiteral("Coppie"));
        QCOMPARE(w.Tree()->currentItem(), w.Standard()->child(0));
        QCOMPARE(test::FindChild<QLabel>(w.tables, "StaticText1")->text(),
                 QStringLiteral("Analitico"));
        w.CompareWithBoard(Board::Analytic);
        // Draw 10 brought out 1 at the first position: row 0, delay 0.
        QCOMPARE(w.GridTexts().first().first(), QStringLiteral("0"));
        QCOMPARE(w.GridTexts().first().at(1), QStringLiteral("1"));
        QCOMPARE(w.Label25(), QStringLiteral("Calcolo per Ambo"));
        QVERIFY(test::FindChild<QRadioButton>(w.tables, "Combinazione2")->isChecked());
    }

    // Over draws 2..9 of TableDraws, worked out by hand: 30..35 all came out
    // in draw 9; 2 and 3 last in draw 6, at the first two positions.
    void everyBoardMatchesItsWriter_data() {
        // row and columns index into the grid the window shows after recomputing; cells holds the
        // expected texts of those columns.
        QTest::addColumn<int>("board");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QStringList>("cells");
        // A row per delay that some number has: 0 and 3.
        QTest::newRow("Analitico") << int(Board::Analytic) << 2 << 1 << QList<int>{0, 1, 2, 3}
                                   << QStringList{"3", "2", "3", ""};
        // Number 2: delay 3, drawn once.
        QTest::newRow("Comparativo") << int(Board::Comparative) << HighestNumber << 1
                                     << QList<int>{0, 1, 3} << QStringList{"2", "3", "1"};
        // The eight draws newest first: draw 6 is the fourth.
        QTest::newRow("Estrazioni") << int(Board::Draws) << 8 << 3 << QList<int>{1, 2, 3, 4, 5, 6}
                                    << QStringList{"2", "3", "30", "31", "32", "33"};
    }
    void everyBoardMatchesItsWriter() {
        QFETCH(int, board);
        QFETCH(int, rowCount);
        QFETCH(int, row);
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, cells);
        Fixture f;
        Window w(f.state);
        // A table is selected first so that choosing the board is a real change of selection, made
        // after the period is set.
        w.SelectTable(0);  // something else first
        // The period {2, 9} leaves out draw 1 and draw 10, the only draw with 1.
        f.state.Period() = AnalysisPeriod{2, 9};
        w.SelectBoard(Board(board));
        w.CompareWithBoard(Board(board));
        // The watch spans the recomputation started by SpeedButton1; an empty Problem afterwards
        // means the status bar reported the elapsed time as expected.
        const test::ElapsedWatch watch(*w.tables.StatusBar());
        // SpeedButton1 recomputes the current selection, which must again match the writer
        // exactly.
        w.Click("SpeedButton1");
        w.CompareWithBoard(Board(board));
        const QList<QStringList> shown = w.GridTexts();
        QCOMPARE(shown.size(), rowCount);
        QStringList picked;
        for (const int column : columns) {
            picked << shown.at(row).at(column);
        }
        QCOMPARE(picked, cells);
        QCOMPARE(watch.Problem(*w.tables.StatusBar()), QString());
    }

    void aTableMatchesItsWriters_data() {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QString>("caption");
        // The expected rows are the hand-worked values for 1-2-3 given above TableDraws, one row
        // per sorte.
        QTest::newRow("Estratto") << 1 << "Calcolo per Estratto"
                                  << QStringList({"1-2-3", "0", "6", "2"}) << "Estratti di terzine";
        QTest::newRow("Ambo") << 2 << "Calcolo per Ambo" << QStringList({"1-2-3", "4", "6", "1"})
                              << "Ambi di terzine";
        QTest::newRow("Terno") << 3 << "Calcolo per Terno"
                               << QStringList({"1-2-3", "10", "10", "0"}) << "Terni di terzine";
    }
    void aTableMatchesItsWriters() {
        QFETCH(int, sorte);
        QFETCH(QString, label);
        QFETCH(QStringList, firstRow);
        QFETCH(QString, caption);
        Fixture f;
        Window w(f.state);
        // The sorte is chosen before any table, so only the label changes until a table is
        // selected.
        w.ChooseSorte(sorte);
        QCOMPARE(w.Label25(), label);
        // Choosing the sorte computes nothing.
        w.CompareWithBoard(Board::Analytic);
        w.SelectTable(0);
        w.CompareWithTable(w.Computed(0, sorte));
        QCOMPARE(w.Headings(), QStringList({"Composizione Formula", "Att.", "Sto.", "Frq."}));
        // Record 0 holds two rows, 1-2-3 and 30-31-40.
        QCOMPARE(w.GridTexts().size(), 2);
        QCOMPARE(w.GridTexts().first(), firstRow);
        QCOMPARE(w.Caption(), caption);
        QCOMPARE(w.Label25(), label);
    }

    void aTableFollowsThePeriodInForce() {
        Fixture f;
        Window w(f.state);
        // Setting the period directly in the state before selecting makes the table computation
        // take draws 1..6.
        f.state.Period() = AnalysisPeriod{1, 6};
        w.ChooseSorte(1);
        w.SelectTable(0);
        // Up to draw 6: 1-2-3 came out in the last draw only.
        QCOMPARE(w.GridTexts().first(), QStringList({"1-2-3", "0", "6", "1"}));
        w.CompareWithTable(w.Computed(0, 1));
    }

    // Table 1 has only two columns, so a Quaterna cannot be formed from it; both the window (radio
    // button, Sorte, label) and ComputeTable fall back to 2.
    void theSorteFallsBackToTheTableColumns() {
        Fixture f;
        Window w(f.state);
        w.ChooseSorte(4);
        QCOMPARE(w.Label25(), QStringLiteral("Calcolo per Quaterna"));
        w.SelectTable(1);
        QVERIFY(test::FindChild<QRadioButton>(w.tables, "Combinazione2")->isChecked());
        QCOMPARE(w.tables.Sorte(), 2);
        QCOMPARE(w.Label25(), QStringLiteral("Calcolo per Ambo"));
        const TableComputation computed = w.Computed(1, 4);
        QCOMPARE(computed.sorte, 2);
        w.CompareWithTable(computed);
        QCOMPARE(w.Caption(), QStringLiteral("Ambi di coppie"));
    }

    // The viewer fills itself from every selection while hidden; it is shown only through the
    // tree's VediTabella action and is not modal.
    void theViewerShowsTheSelectedTable() {
        Fixture f;
        Window w(f.state);
        QVERIFY(!w.viewer.isVisible());
        w.SelectTable(1);
        QCOMPARE(w.viewer.windowTitle(), QStringLiteral("Coppie"));
        QTableWidget* grid = w.viewer.Grid();
        QCOMPARE(grid->objectName(), QStringLiteral("Grid1"));
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 2);
        // Header labels count from 1, so row index 2 is headed "3" and column index 1 is headed
        // "2".
        QCOMPARE(grid->verticalHeaderItem(2)->text(), QStringLiteral("3"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("2"));
        const QList<QStringList> expected{{"1", "2"}, {"2", "3"}, {"5", "6"}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                QCOMPARE(grid->item(row, column)->text(), expected[row][column]);
            }
        }
        QVERIFY(!w.viewer.isVisible());
        auto* view = test::FindChild<QAction>(*w.Tree(), "VediTabella");
        QCOMPARE(view->text(), QStringLiteral("Vedi Tabella"));
        // The action is one of the tree's own actions rather than a menu entry elsewhere.
        QVERIFY(w.Tree()->actions().contains(view));
        view->trigger();
        QVERIFY(w.viewer.isVisible());
        QVERIFY(!w.viewer.isModal());
        // Selecting another table while the viewer is open refreshes its title, size and cells.
        w.SelectTable(0);
        QCOMPARE(w.viewer.windowTitle(), QStringLiteral("Terzine"));
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("40"));
        QTest::mouseClick(test::FindChild<QPushButton>(w.viewer, "CloseButton"), Qt::LeftButton);
        QVERIFY(!w.viewer.isVisible());
    }

    // The viewer fits the table it shows, and the table fills the window when
    // the user makes it larger.
    void theViewerFitsItsTable() {
        // Record 5 has a long description and six columns, which tests the viewer's fitting.
        Fixture f;
        f.AddLongTable();
        Window w(f.state);
        w.SelectTable(5);
        w.viewer.show();
        QTableWidget* grid = w.viewer.Grid();
        const QSize fitted = w.viewer.size();
        // The viewer opens at its minimum size hint.
        QCOMPARE(fitted, w.viewer.minimumSizeHint());
        const int lastColumn = grid->columnCount() - 1;
        const int lastRow = grid->rowCount() - 1;
        // The last column and row end inside the viewport, so nothing is scrolled out of view at
        // the fitted size.
        QVERIFY(grid->columnViewportPosition(lastColumn) + grid->columnWidth(lastColumn) <=
                grid->viewport()->width());
        QVERIFY(grid->rowViewportPosition(lastRow) + grid->rowHeight(lastRow) <=
                grid->viewport()->height());
        // The viewer is doubled in size; sendPostedEvents delivers the deferred resize and layout
        // events before anything is measured.
        w.viewer.resize(fitted * 2);
        QCoreApplication::sendPostedEvents();
        QVERIFY(grid->width() > fitted.width());
        // The columns stretch so that they reach past 90% of the wider viewport instead of staying
        // at their fitted widths.
        QVERIFY(grid->columnViewportPosition(lastColumn) + grid->columnWidth(lastColumn) >
                grid->viewport()->width() * 9 / 10);
    }

    // A name in the tree is never cut short: the tree is as wide as its widest name.
    void theTreeShowsWholeNames() {
        Fixture f;
        f.AddLongTable();
        Window w(f.state);
        QTreeWidget* tree = w.Tree();
        // Delivers posted layout events so the tree has its final width before the item rectangle
        // is measured.
        QCoreApplication::sendPostedEvents();
        const QTreeWidgetItem* longest = w.Tables()->child(5);
        const QRect shown = tree->visualItemRect(longest);
        // The item's rectangle is at least as wide as its text's advance, so the text is not
        // elided.
        QVERIFY(shown.width() >= tree->fontMetrics().horizontalAdvance(longest->text(0)));
        // The right edge lies inside the viewport, so the name is not clipped by the tree's
        // border.
        QVERIFY2(shown.right() < tree->viewport()->width(),
                 qPrintable(QStringLiteral("%1 px of name in a %2 px tree")
                                .arg(shown.right())
                                .arg(tree->viewport()->width())));
    }

    // The tables window is modal; the viewer beside it still takes the user's
    // clicks.
    void theViewerCanBeUsedBesideTheModalWindow() {
        Fixture f;
        // The window is not shown here, because exec below shows it modally.
        Window w(f.state, false);
        bool shown = false;
        bool closed = false;
        // A zero-delay timer runs only once exec has started its event loop, so every step happens
        // inside the modal loop; the final close ends exec, which would not return otherwise.
        QTimer::singleShot(0, &w.tables, [&] {
            w.SelectTable(0);
            test::FindChild<QAction>(*w.Tree(), "VediTabella")->trigger();
            shown = w.viewer.isVisible();
            QTest::mouseClick(test::FindChild<QPushButton>(w.viewer, "CloseButton"),
                              Qt::LeftButton);
            closed = !w.viewer.isVisible();
            w.tables.close();
        });
        w.tables.exec();
        // The flags are checked after exec returns, in the test function itself.
        QVERIFY(shown);
        QVERIFY(closed);
    }

    void aTableWithAnInvalidNumberIsNotComputed() {
        Fixture f;
        Window w(f.state);
        const QStringList before = w.Text();
        // While it lives, the answerer records the text of each modal message and answers it.
        const test::ModalAnswerer answerer;
        // Record 4 holds 50, which the window refuses to compute.
        w.SelectTable(4);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains(QStringLiteral("Guasta")));
        QVERIFY(answerer.texts.first().contains(QStringLiteral("50")));
        // The text and the analytic board are unchanged, so the broken table replaced none of the
        // outputs.
        QCOMPARE(w.Text(), before);
        w.CompareWithBoard(Board::Analytic);
        // Shown as it is in the viewer, for the user to see what is wrong.
        QCOMPARE(w.viewer.windowTitle(), QStringLiteral("Guasta"));
    }

    // The root items are selected here, not any of their children.
    void calculatingWithoutATableWarns_data() {
        QTest::addColumn<int>("root");
        QTest::newRow("Standard") << 0;
        QTest::newRow("Tabelle") << 1;
    }
    void calculatingWithoutATableWarns() {
        QFETCH(int, root);
        Fixture f;
        Window w(f.state);
        // Selecting a root rather than a board or table leaves the StaticText1 title empty.
        w.Tree()->setCurrentItem(w.Tree()->topLevelItem(root));
        QCOMPARE(test::FindChild<QLabel>(w.tables, "StaticText1")->text(), QString());
        const QStringList before = w.Text();
        const test::ModalAnswerer answerer;
        w.Click("SpeedButton1");
        // Exactly one message is shown, and no report is written.
        QCOMPARE(answerer.texts,
                 QStringList({QStringLiteral("Dovete prima selezionare una tabella")}));
        QCOMPARE(w.Text(), before);
    }

    void outputsFollowTheirCheckBoxes_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("page");
        // Each row names a check box, its settings key and the index of the tab it hides.
        QTest::newRow("Griglia") << "CheckGRID"
                                 << "TabGRID" << 0;
        QTest::newRow("TXT") << "CheckTXT"
                             << "TabTXT" << 1;
        QTest::newRow("HTML") << "CheckHTML"
                              << "TabHTML" << 2;
    }
    void outputsFollowTheirCheckBoxes() {
        QFETCH(QString, check);
        QFETCH(QString, key);
        QFETCH(int, page);
        // One fixture serves both windows, so the second reads the settings the first one wrote.
        Fixture f;
        {
            Window w(f.state);
            QTabWidget* pages = w.tables.Pages();
            QCOMPARE(pages->tabText(0), QStringLiteral("Tabelle"));
            QCOMPARE(pages->tabText(1), QStringLiteral("Testo"));
            QCOMPARE(pages->tabText(2), QStringLiteral("HTML"));
            for (int k = 0; k < 3; ++k) {
                QVERIFY(pages->isTabVisible(k));
            }
            QCheckBox* box = w.Check(qPrintable(check));
            QVERIFY(box->isChecked());
            const QString caption = w.Caption();
            const QList<QStringList> grid = w.GridTexts();
            const QStringList text = w.Text();
            const QString html = w.Page();
            // Unchecking hides only its own tab and stores false under its key at once.
            test::ClickCheckBox(box);
            QVERIFY(!box->isChecked());
            QVERIFY(!pages->isTabVisible(page));
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(pages->isTabVisible(k), k != page);
            }
            // The default here is true, so reading false proves the value was written.
            QCOMPARE(ReadSettingValue(f.state.SettingsFile(), OutputSection, key, true), false);
            // Another board: the output switched off keeps the last one's.
            w.SelectBoard(Board::Comparative);
            const BoardOutput comparative =
                WriteBoard(f.state.Archive(), f.state.Period(), Board::Comparative);
            QCOMPARE(w.GridTexts() == grid, page == 0);
            QCOMPARE(w.Caption() == caption, page == 0);
            QCOMPARE(w.Text() == text, page == 1);
            QCOMPARE(w.Page() == html, page == 2);
            // Outputs still switched on must show exactly the comparative writer's text and page.
            if (page != 1) {
                QCOMPARE(w.Text(), comparative.text);
            }
            if (page != 2) {
                QCOMPARE(w.Page(), ShownHtml(comparative.page));
            }
            // And a table too.
            w.SelectTable(0);
            // Selecting a table also leaves the switched-off text unchanged.
            QCOMPARE(w.Text() == text, page == 1);
        }
        {
            // Read when the window is built.
            Window w(f.state);
            QVERIFY(!w.Check(qPrintable(check))->isChecked());
            QVERIFY(!w.tables.Pages()->isTabVisible(page));
            test::ClickCheckBox(w.Check(qPrintable(check)));
            QVERIFY(w.tables.Pages()->isTabVisible(page));
            // The default here is false, so reading true proves that checking again was stored.
            QCOMPARE(ReadSettingValue(f.state.SettingsFile(), OutputSection, key, false), true);
        }
    }

    // SpeedButton2 opens the period window modally; the closer plays the user by setting a new
    // period while it is open.
    void setPeriodShowsThePeriodWindowAndComputesNothing() {
        Fixture f;
        Window w(f.state);
        w.SelectTable(0);
        const QStringList before = w.Text();
        // The closer's callback runs on the modal window that appears while it lives.
        const test::ModalCloser closer([&](QWidget& modal) {
            QCOMPARE(modal.objectName(), QStringLiteral("FormCalendari"));
            f.state.Period() = AnalysisPeriod{1, 6};
        });
        QCOMPARE(test::FindChild<QPushButton>(w.tables, "SpeedButton2")->text(),
                 QStringLiteral("Imposta Periodo"));
        w.Click("SpeedButton2");
        // Setting the period does not recompute the shown table.
        QCOMPARE(w.Text(), before);
        // The next computation takes the new period.
        w.Click("SpeedButton1");
        w.CompareWithTable(w.Computed(0, 2));
        // The computation checked against uses the period set inside the period window.
        QCOMPARE(w.Computed(0, 2).period, (AnalysisPeriod{1, 6}));
    }

    // An empty archive: every board and table says there are no draws where
    // the date of the period's last draw would stand, never day number 0.
    void anEmptyArchiveNamesNoDate() {
        Fixture f;
        // The archive is replaced by one built from the folder path, which the test treats as
        // holding no draws, and the period then spans that empty archive.
        f.state.Archive() = DrawArchive(f.folder.path());
        f.state.Period().SetWholeArchive(f.state.Archive());
        Window w(f.state);
        const QString noDraws = QStringLiteral("Nessuna estrazione");
        // The page's title says it where the date stood; nothing shows day 0.
        const auto checkShown = [&w, &noDraws](const char* what) {
            // Plain text is searched, so HTML markup cannot hide or fake a match.
            const QString page = w.tables.Page()->toPlainText();
            QVERIFY2(page.contains(noDraws), what);
            QVERIFY2(!page.contains(QStringLiteral("Aggiornato all'estrazione")), what);
            for (const QString& shown : {w.Text().join(QLatin1Char('\n')), page}) {
                QVERIFY2(!shown.contains(QStringLiteral("4712")), what);
            }
        };
        w.SelectBoard(Board::Analytic);
        // The line that says there are no draws comes third for the analytic board and for tables,
        // but second for the comparative board.
        QCOMPARE(w.Text().at(2), noDraws);
        checkShown("analytic");
        w.SelectBoard(Board::Comparative);
        QCOMPARE(w.Text().at(1), noDraws);
        checkShown("comparative");
        w.SelectBoard(Board::Draws);
        QVERIFY2(w.Text().first().startsWith(
                     QStringLiteral("Le Estrazioni di VelmoraLotto (nessuna estrazione) -")),
                 qPrintable(w.Text().first()));
        checkShown("draws");
        w.SelectTable(0);
        QCOMPARE(w.Text().at(2), noDraws);
        QCOMPARE(w.Text().last(), QStringLiteral("  I dati di questa tabella non sono ricavati da "
                                                 "alcuna estrazione: il periodo non ne contiene."));
        checkShown("table");
    }

    void missingTablesFileLeavesTheBoards_data() {
        QTest::addColumn<bool>("create");
        QTest::newRow("created") << true;
        QTest::newRow("declined") << false;
    }
    void missingTablesFileLeavesTheBoards() {
        QFETCH(bool, create);
        Fixture f(false);
        // The window must be built while the closer is alive, because its constructor shows the
        // missing-file prompt; std::optional lets the window outlive the closer's scope.
        std::optional<Window> w;
        QStringList texts;
        {
            const test::ModalCloser closer([&](QWidget& modal) {
                texts << test::FindChild<QLabel>(modal, "TextLabel")->text();
                QTest::mouseClick(
                    test::FindChild<QPushButton>(modal, create ? "ButtonYes" : "ButtonNo"),
                    Qt::LeftButton);
            });
            w.emplace(f.state);
        }
        // Exactly one prompt is shown, and it names the tables file.
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains(TablesFile::FileName()));
        const QString path = QDir(f.folder.path()).filePath(TablesFile::FileName());
        // Yes creates the file; No leaves no file at all.
        QCOMPARE(QFile::exists(path), create);
        // A created file lists all TableCount records, while declining leaves the Tables root
        // empty.
        QCOMPARE(w->Tables()->childCount(), create ? TableCount : 0);
        // Either way, the standard boards still compute and match their writer.
        w->CompareWithBoard(Board::Analytic);
        w->SelectBoard(Board::Draws);
        w->CompareWithBoard(Board::Draws);
    }

    void splitterWidthIsKept() {
        Fixture f;
        {
            Window w(f.state);
            // With no saved setting, the tree pane of the splitter starts 130 px wide.
            QCOMPARE(test::FindChild<QSplitter>(w.tables, "Splitter1")->sizes().at(0), 130);
        }
        // The width is saved before the second window is built, which reads it under PosTabelle /
        // TabSplit.
        WriteSettingValue(f.state.SettingsFile(), QStringLiteral("PosTabelle"),
                          QStringLiteral("TabSplit"), 180);
        Window w(f.state);
        QSplitter* splitter = test::FindChild<QSplitter>(w.tables, "Splitter1");
        QCOMPARE(splitter->sizes().at(0), 180);
        // Dragging handle 1 left by 30 px gives 180 - 30 = 150, and the new width is saved
        // straight away.
        test::DragSplitter(*splitter, 1, -30);
        QCOMPARE(splitter->sizes().at(0), 150);
        QCOMPARE(ReadSettingValue(f.state.SettingsFile(), QStringLiteral("PosTabelle"),
                                  QStringLiteral("TabSplit"), 0),
                 150);
    }
};

// QTEST_MAIN creates the application object that widgets need and runs each private slot, each
// _data slot feeding its test's rows.
QTEST_MAIN(TestTablesWindow)
#include "tst_tables_window.moc"
