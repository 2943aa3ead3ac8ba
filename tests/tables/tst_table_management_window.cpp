/*
 * Drives the table management window TFormGesTabelle over a temporary program folder whose tables
 * file is built from a few sample records, then checks the result through the widgets and through
 * the bytes on disk. Fixture writes the file before Window constructs the form, because the form
 * reads the file while it is built and may ask questions then, as the missing and short file tests
 * show. Window wraps the form with helpers that pick a tree item, type into a grid cell through
 * its editor, and read cells and their background colours, while test::ModalAnswerer gathers the
 * texts of the message boxes raised and presses a chosen button. Colours tell the story of a
 * table: yellow for its used block on load, green after a check or save, red for an invalid
 * number. The tests cover one-record saves, the save question when leaving an edited table, the
 * text tab, missing and short files, and the splitter width kept under PosTabelle.
 */
#include "core/ini_file.h"
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "tables/table_file.h"
#include "tables/table_management_window.h"
#include "tables/table_measure.h"
#include "ui/clock_status_bar.h"
#include "ui/report_pane.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace radar;

namespace {

// The settings section where the splitter width is kept, under the key TabSplit2.
const QString SettingsSection = QStringLiteral("PosTabelle");
// Asked when the selection leaves an edited table; the answer decides whether the edits are saved,
// dropped or kept.
const QString QuestionText = QStringLiteral("La tabella è stata modificata... devo salvarla?");
// Shown when a save meets an invalid cell; nothing is written then.
const QString SaveErrorText =
    QStringLiteral("Errore nella tabella... i campi in rosso contengono valori non validi!");

// A block of `rows` x `columns` numbers from (1, 1), counting from `first`
// round the 42 numbers.
TableCells Block(int rows, int columns, int first) {
    // Filled row by row, so the count runs across each row first; for first 40 and a 2 x 5 block,
    // row 1 is 40 41 42 1 2 and row 2 is 3 4 5 6 7.
    TableCells cells{};
    int number = first;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells[std::size_t(row)][std::size_t(column)] = number;
            // Wraps from HighestNumber back to 1, never to 0, so every cell of the block counts as
            // filled.
            number = number % HighestNumber + 1;
        }
    }
    return cells;
}

struct SampleTable {
    int record;
    QString description;
    QString shortName;
    TableCells cells;
};

// Record 0: 3 x 2 from 1; record 1: 4 x 3 from 10; record 2: 2 x 5 from 40;
// record 7: 2 x 2 with 99 in row 2, column 2, which no table may hold.
std::vector<SampleTable> SampleTables() {
    // 99 in row 2, column 2 is outside 0..42 yet still counts as filled, so the used block stays 2
    // x 2 with one invalid cell.
    TableCells faulty = Block(2, 2, 1);
    faulty[1][1] = 99;
    return {
        {0, QStringLiteral("Prima tabella"), QStringLiteral("P1"), Block(3, 2, 1)},
        {1, QStringLiteral("  Seconda  "), QStringLiteral("S2"), Block(4, 3, 10)},
        {2, QStringLiteral("Terza"), QStringLiteral("T3"), Block(2, 5, 40)},
        {7, QStringLiteral("Non valida"), QStringLiteral("NV"), faulty},
    };
}

QByteArray SampleFileBytes() {
    // An empty file with the four sample records written over their slots; tests compare against
    // it to prove the file was left alone.
    QByteArray bytes = EmptyTablesFileBytes();
    for (const SampleTable& table : SampleTables()) {
        bytes.replace(table.record * TableRecordSize, TableRecordSize,
                      TableRecord::Make(table.description, table.shortName, table.cells).ToBytes());
    }
    return bytes;
}

struct Fixture : test::ProgramFolder {
    // With no bytes given, no file is written, which the missing-file test uses.
    explicit Fixture(const std::optional<QByteArray>& tables = SampleFileBytes()) {
        if (tables) {
            WriteFile(*tables);
        }
    }
    QString TablesPath() const { return Path(TablesFile::FileName()); }
    void WriteFile(const QByteArray& bytes) const {
        QFile file(TablesPath());
        // A QVERIFY failure here only returns from this helper, so the calling test carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray FileBytes() const {
        QFile file(TablesPath());
        // A missing file reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray RecordBytes(int record) const {
        return FileBytes().mid(record * TableRecordSize, TableRecordSize);
    }
};

struct Window {
    // The form is shown so its cell editors open and mouse clicks reach its buttons.
    explicit Window(RadarState& state) : window(state) { window.show(); }
    QTableWidget* Grid() const { return window.Grid(); }
    QTreeWidget* Tree() const { return window.Tree(); }
    QTreeWidgetItem* Root() const { return Tree()->topLevelItem(0); }
    // Every grid cell is expected to hold an item; a cell without one would crash this helper.
    QString Cell(int row, int column) const { return Grid()->item(row, column)->text(); }
    // The cell's colour, or nothing when it has the window's.
    std::optional<QColor> Colour(int row, int column) const {
        const QBrush brush = Grid()->item(row, column)->background();
        // NoBrush means the cell was never coloured, which the tests keep apart from any colour
        // set.
        if (brush.style() == Qt::NoBrush) {
            return std::nullopt;
        }
        return brush.color();
    }
    // The caption label above the grid, showing the loaded table's trimmed description.
    QString Caption() const { return test::FindChild<QLabel>(window, "StaticText1")->text(); }
    QLineEdit* Edit(const char* name) const { return test::FindChild<QLineEdit>(window, name); }
    // Changing the tree's current item is what the window reacts to: it may ask the save question
    // and may put the selection back.
    void Select(int record) const { Tree()->setCurrentItem(Root()->child(record)); }
    void Click(const char* name) const {
        QTest::mouseClick(test::FindChild<QPushButton>(window, name), Qt::LeftButton);
    }
    // Types `text` into the cell as the user does: the cell's editor opened,
    // the text typed, Enter.
    void Type(int row, int column, const QString& text) const {
        Grid()->setCurrentCell(row, column);
        Grid()->editItem(Grid()->item(row, column));
        QLineEdit* editor = nullptr;
        // The last visible line edit in the viewport is taken as the open cell editor.
        for (QLineEdit* line : Grid()->viewport()->findChildren<QLineEdit*>()) {
            if (line->isVisible()) {
                editor = line;
            }
        }
        QVERIFY(editor != nullptr);
        // Selecting all first makes the typed text replace the old value instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter ends the edit from the event loop, as it does for the user.
        QCoreApplication::processEvents();
    }
    // The grid's numbers as a table, columns beyond 30 empty.
    TableCells Cells() const {
        TableCells cells{};
        for (int row = 0; row < TableSide; ++row) {
            for (int column = 0; column < TableEditColumns; ++column) {
                // toInt gives 0 for text that is not a number, which matches what an empty cell
                // holds.
                cells[std::size_t(row)][std::size_t(column)] = Cell(row, column).toInt();
            }
        }
        return cells;
    }
    // Declared last, and built in the constructor's initializer from the shared state.
    TFormGesTabelle window;
};

}  // namespace

class TestTableManagementWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void treeListsEveryTableByItsDescription() {
        Fixture f;
        Window w(f.state);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Gestione Tabelle"));
        QCOMPARE(w.Tree()->topLevelItemCount(), 1);
        QCOMPARE(w.Root()->text(0), QStringLiteral("Tabelle"));
        QVERIFY(w.Root()->isExpanded());
        QCOMPARE(w.Root()->childCount(), TableCount);
        QStringList descriptions;
        QCOMPARE(TablesFile(f.folder.path()).LoadDescriptions(descriptions).kind,
                 TableFileStatus::Kind::Ok);
        for (int record = 0; record < TableCount; ++record) {
            QCOMPARE(w.Root()->child(record)->text(0), descriptions.at(record));
        }
        // The tree shows descriptions trimmed, so "  Seconda  " appears without its blanks.
        QCOMPARE(w.Root()->child(1)->text(0), QStringLiteral("Seconda"));
        // A blank record, all spaces, shows as an empty name.
        QCOMPARE(w.Root()->child(3)->text(0), QString());
        // The first table is shown at once.
        QCOMPARE(w.Tree()->currentItem(), w.Root()->child(0));
        QCOMPARE(w.window.LoadedRecord(), 0);
        QCOMPARE(w.Caption(), QStringLiteral("Prima tabella"));
        // Block(3, 2, 1) reads 1 2 / 3 4 / 5 6, so row 3, column 2 is 6.
        QCOMPARE(w.Cell(2, 1), QStringLiteral("6"));
        // Loading a table does not count as an edit.
        QVERIFY(!w.window.Modified());
    }

    void selectingATableShowsItsCellsAndUsedBlock_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("3 x 2") << 0 << 3 << 2;
        QTest::newRow("4 x 3") << 1 << 4 << 3;
        QTest::newRow("2 x 5") << 2 << 2 << 5;
    }
    void selectingATableShowsItsCellsAndUsedBlock() {
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(int, columns);
        Fixture f;
        Window w(f.state);
        const SampleTable table = SampleTables().at(std::size_t(index));
        // Selecting record 3 first clears every cell, so stale values from record 0 cannot pass as
        // the new table's.
        w.Select(3);  // an empty table first, so every cell is written again
        w.Select(table.record);
        QCOMPARE(w.Caption(), table.description.trimmed());
        QCOMPARE(w.Edit("Descr")->text(), table.description.trimmed());
        QCOMPARE(w.Edit("Nom")->text(), table.shortName);
        QCOMPARE(w.Grid()->rowCount(), 42);
        // Only 30 of the record's 42 columns are shown for editing.
        QCOMPARE(w.Grid()->columnCount(), 30);
        QCOMPARE(w.Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("1"));
        QCOMPARE(w.Grid()->horizontalHeaderItem(29)->text(), QStringLiteral("30"));
        QCOMPARE(w.Grid()->verticalHeaderItem(41)->text(), QStringLiteral("42"));
        // The data rows' sizes match what MeasureTable computes for the same cells.
        QCOMPARE(MeasureTable(table.cells), (TableSize{rows, columns}));
        for (int row = 0; row < TableSide; ++row) {
            for (int column = 0; column < TableEditColumns; ++column) {
                QCOMPARE(w.Cell(row, column),
                         QString::number(table.cells[std::size_t(row)][std::size_t(column)]));
                if (row < rows && column < columns) {
                    // Yellow marks exactly the used block as loaded; everything outside it carries
                    // no colour.
                    QCOMPARE(w.Colour(row, column), std::optional<QColor>(QColor(Qt::yellow)));
                } else {
                    QCOMPARE(w.Colour(row, column), std::nullopt);
                }
            }
        }
        QCOMPARE(w.Cell(0, 0), QString::number(table.cells[0][0]));
        // The row just below the block shows 0, the empty value.
        QCOMPARE(w.Cell(rows, 0), QStringLiteral("0"));
    }

    void saveWritesTheEditedTableOverItsRecord() {
        Fixture f;
        Window w(f.state);
        const QByteArray before = f.FileBytes();
        w.Select(1);
        // Row 1 alone gets a fourth column, which does not widen the used block.
        w.Type(0, 3, QStringLiteral("42"));   // row 1 grows a fourth column
        w.Type(4, 0, QStringLiteral(" 7 "));  // a fifth row begins
        QVERIFY(w.window.Modified());
        // Blanks around a typed number are trimmed before it is shown.
        QCOMPARE(w.Cell(4, 0), QStringLiteral("7"));
        w.Edit("Descr")->setText(QStringLiteral("Seconda, rivista"));
        w.Edit("Nom")->setText(QStringLiteral("S2b"));
        TableCells expected = SampleTables().at(1).cells;
        expected[0][3] = 42;
        expected[4][0] = 7;
        QCOMPARE(w.Cells(), expected);
        {
            const test::ModalAnswerer answerer;
            // SpeedButton2 is the save button; a valid save raises no message.
            w.Click("SpeedButton2");
            QCOMPARE(answerer.texts, QStringList());
        }
        // A successful save clears the edited state.
        QVERIFY(!w.window.Modified());
        const QByteArray written =
            TableRecord::Make(QStringLiteral("Seconda, rivista"), QStringLiteral("S2b"), expected)
                .ToBytes();
        QCOMPARE(f.RecordBytes(1), written);
        QCOMPARE(f.FileBytes().size(), before.size());
        // Record 0 before the saved record and everything from record 2 on stay as they were.
        QCOMPARE(f.FileBytes().left(TableRecordSize), before.left(TableRecordSize));
        QCOMPARE(f.FileBytes().mid(2 * TableRecordSize), before.mid(2 * TableRecordSize));
        // The record as laid out on disk, checked by hand.
        const QByteArray record = f.RecordBytes(1);
        QCOMPARE(record.left(16), QByteArray("Seconda, rivista"));
        QCOMPARE(record.at(127), ' ');
        QCOMPARE(record.mid(128, 3), QByteArray("S2b"));
        // Row 1, column 4 sits at 156 + 3; the byte is read unsigned.
        QCOMPARE(int(quint8(record.at(156 + 0 * 42 + 3))), 42);
        // Row 5, column 1 sits at 156 + 4 * 42 = 324.
        QCOMPARE(int(quint8(record.at(156 + 4 * 42 + 0))), 7);
        QCOMPARE(record.mid(1920), QByteArray(128, '.'));
        // The tree and the caption carry the new name; the used block is
        // checked: 4 rows of 3 (row 1's fourth column alone does not widen it).
        QCOMPARE(w.Root()->child(1)->text(0), QStringLiteral("Seconda, rivista"));
        QCOMPARE(w.Caption(), QStringLiteral("Seconda, rivista"));
        // Block(4, 3, 10) with 42 at (1, 4) and 7 at (5, 1): column 4 breaks at row 2 and row 5
        // breaks at column 2, so the block stays 4 x 3.
        QCOMPARE(w.Colour(0, 0), std::optional<QColor>(QColor(Qt::green)));
        QCOMPARE(w.Colour(3, 2), std::optional<QColor>(QColor(Qt::green)));
        QCOMPARE(w.Colour(0, 3), std::nullopt);
        // Read back, the table is what was written.
        TableRecord reread;
        QVERIFY(TablesFile(f.folder.path()).LoadTable(1, reread).ok());
        QCOMPARE(reread.cells, expected);
        // Selecting away and back reloads record 1, showing the saved values.
        w.Select(0);
        w.Select(1);
        QCOMPARE(w.Cells(), expected);
        QCOMPARE(w.Edit("Descr")->text(), QStringLiteral("Seconda, rivista"));
    }

    void aLongDescriptionIsCutToTheRecord() {
        Fixture f;
        Window w(f.state);
        const QString longer(200, QLatin1Char('d'));
        w.Edit("Descr")->setText(longer);
        w.Click("SpeedButton2");
        // The 200-character description is cut to the record's 128 bytes.
        QCOMPARE(f.RecordBytes(0).left(128), QByteArray(128, 'd'));
        // Byte 128 is still the 'P' of "P1": the cut does not push into the short name.
        QCOMPARE(f.RecordBytes(0).at(128), 'P');
        // The tree shows the stored, cut description.
        QCOMPARE(w.Root()->child(0)->text(0), QString(128, QLatin1Char('d')));
    }

    void cellsTakeOnlyNumbersOfTheGame_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // empty: refused
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("above 42") << "43"
                                  << "";
        QTest::newRow("far above") << "300"
                                   << "";
        QTest::newRow("negative") << "-1"
                                  << "";
        // A comma fraction is refused like a decimal point.
        QTest::newRow("fraction") << "4,5"
                                  << "";
        QTest::newRow("decimal point") << "4.5"
                                       << "";
        QTest::newRow("number and text") << "12a"
                                         << "";
        QTest::newRow("42") << "42"
                            << "42";
        QTest::newRow("1") << "1"
                           << "1";
        // 0 is accepted and empties the cell.
        QTest::newRow("0 empties") << "0"
                                   << "0";
        // A blank entry is taken as 0.
        QTest::newRow("blank empties") << " "
                                       << "0";
        QTest::newRow("blanks around") << " 9 "
                                       << "9";
    }
    void cellsTakeOnlyNumbersOfTheGame() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        Window w(f.state);
        // Block(3, 2, 1) puts 4 in row 2, column 2.
        QCOMPARE(w.Cell(1, 1), QStringLiteral("4"));
        const test::ModalAnswerer answerer;
        w.Type(1, 1, typed);
        if (shown.isEmpty()) {
            QCOMPARE(answerer.texts.size(), 1);
            // The refusal quotes the typed text and states the allowed range.
            QVERIFY(answerer.texts.first().contains(QStringLiteral("\"%1\"").arg(typed)));
            QVERIFY(answerer.texts.first().contains(QStringLiteral("da 0 a 42")));
            // A refused entry leaves the old value and no edited state.
            QCOMPARE(w.Cell(1, 1), QStringLiteral("4"));
            QVERIFY(!w.window.Modified());
        } else {
            QCOMPARE(answerer.texts, QStringList());
            QCOMPARE(w.Cell(1, 1), shown);
            // The edited state is expected exactly when the shown value differs from the 4 already
            // there.
            QCOMPARE(w.window.Modified(), shown != QStringLiteral("4"));
        }
        // Nothing reaches the file by typing alone.
        QCOMPARE(f.FileBytes(), SampleFileBytes());
    }

    void aTableWithAnInvalidNumberIsShownRedAndNeverSaved() {
        Fixture f;
        Window w(f.state);
        {
            const test::ModalAnswerer answerer;
            // Loading a table with an invalid cell warns at once, naming the red cells.
            w.Select(7);
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().contains(QStringLiteral("rosso")));
        }
        QCOMPARE(w.Cell(1, 1), QStringLiteral("99"));
        QCOMPARE(w.Colour(1, 1), std::optional<QColor>(QColor(Qt::red)));
        // Valid cells of the 2 x 2 block stay yellow around the red one.
        QCOMPARE(w.Colour(0, 0), std::optional<QColor>(QColor(Qt::yellow)));
        QCOMPARE(w.Colour(1, 0), std::optional<QColor>(QColor(Qt::yellow)));
        w.Type(2, 0, QStringLiteral("5"));
        {
            const test::ModalAnswerer answerer;
            // The save is refused with the exact error text.
            w.Click("SpeedButton2");
            QCOMPARE(answerer.texts, QStringList({SaveErrorText}));
        }
        QCOMPARE(w.Colour(1, 1), std::optional<QColor>(QColor(Qt::red)));
        // The block is still checked on a refused save: valid cells turn green, the bad one stays
        // red.
        QCOMPARE(w.Colour(0, 0), std::optional<QColor>(QColor(Qt::green)));
        QCOMPARE(w.Colour(1, 0), std::optional<QColor>(QColor(Qt::green)));
        QCOMPARE(f.FileBytes(), SampleFileBytes());
        // The refused save keeps the edits and the edited state.
        QVERIFY(w.window.Modified());
        // Corrected, it saves.
        w.Type(1, 1, QStringLiteral("9"));
        {
            const test::ModalAnswerer answerer;
            // With the 99 replaced by 9, the same button saves without a message.
            w.Click("SpeedButton2");
            QCOMPARE(answerer.texts, QStringList());
        }
        TableCells expected = SampleTables().at(3).cells;
        expected[1][1] = 9;
        expected[2][0] = 5;
        QCOMPARE(f.RecordBytes(7),
                 TableRecord::Make(QStringLiteral("Non valida"), QStringLiteral("NV"), expected)
                     .ToBytes());
    }

    // The edits of one table are saved into that table or dropped, never into
    // the table chosen next.
    void theSaveQuestionKeepsEachTableItsOwn_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("selected");
        // Yes saves record 1, then moves on to record 2.
        QTest::newRow("yes saves, then moves on") << "ButtonYes" << true << 2;
        QTest::newRow("no drops the edits") << "ButtonNo" << false << 2;
        // Cancel keeps record 1 selected and loaded.
        QTest::newRow("cancel stays") << "ButtonCancel" << false << 1;
    }
    void theSaveQuestionKeepsEachTableItsOwn() {
        QFETCH(QString, button);
        QFETCH(bool, saved);
        QFETCH(int, selected);
        Fixture f;
        Window w(f.state);
        w.Select(1);
        w.Type(0, 0, QStringLiteral("33"));
        TableCells edited = SampleTables().at(1).cells;
        edited[0][0] = 33;
        {
            const test::ModalAnswerer answerer(button);
            // Leaving the edited table raises exactly one question.
            w.Select(2);
            QCOMPARE(answerer.texts, QStringList({QuestionText}));
        }
        QCOMPARE(w.Tree()->currentItem(), w.Root()->child(selected));
        // Record 2 never receives record 1's edits.
        QCOMPARE(f.RecordBytes(2), SampleFileBytes().mid(2 * TableRecordSize, TableRecordSize));
        if (saved) {
            // Saved under the trimmed description "Seconda", as the window shows it.
            QCOMPARE(f.RecordBytes(1),
                     TableRecord::Make(QStringLiteral("Seconda"), QStringLiteral("S2"), edited)
                         .ToBytes());
        } else {
            QCOMPARE(f.FileBytes(), SampleFileBytes());
        }
        if (selected == 2) {
            QCOMPARE(w.window.LoadedRecord(), 2);
            QCOMPARE(w.Cells(), SampleTables().at(2).cells);
            QCOMPARE(w.Caption(), QStringLiteral("Terza"));
            QVERIFY(!w.window.Modified());
        } else {
            QCOMPARE(w.window.LoadedRecord(), 1);
            QCOMPARE(w.Cells(), edited);
            QCOMPARE(w.Caption(), QStringLiteral("Seconda"));
            QVERIFY(w.window.Modified());
            // Saving now writes the edits where they belong.
            w.Click("SpeedButton2");
            QCOMPARE(f.RecordBytes(1),
                     TableRecord::Make(QStringLiteral("Seconda"), QStringLiteral("S2"), edited)
                         .ToBytes());
            QCOMPARE(f.RecordBytes(2), SampleFileBytes().mid(2 * TableRecordSize, TableRecordSize));
        }
    }

    void aFailedSaveKeepsTheEditedTable() {
        Fixture f;
        Window w(f.state);
        {
            const test::ModalAnswerer answerer;
            // The default answer closes the red-cells warning raised on loading record 7.
            w.Select(7);
        }
        w.Type(2, 0, QStringLiteral("5"));
        {
            const test::ModalAnswerer answerer(QStringLiteral("ButtonYes"));
            w.Select(0);
            // Yes triggers the save, which is refused, so both messages appear in order.
            QCOMPARE(answerer.texts, QStringList({QuestionText, SaveErrorText}));
        }
        // The failed save keeps the selection on record 7 with its edits.
        QCOMPARE(w.Tree()->currentItem(), w.Root()->child(7));
        QCOMPARE(w.Cell(2, 0), QStringLiteral("5"));
        QCOMPARE(f.FileBytes(), SampleFileBytes());
    }

    void renamingCountsAsAnEdit() {
        Fixture f;
        Window w(f.state);
        // The typed text is added to "Prima tabella"; a change in the description field alone
        // marks the table edited.
        QTest::keyClicks(w.Edit("Descr"), QStringLiteral(" bis"));
        QVERIFY(w.window.Modified());
        const test::ModalAnswerer answerer(QStringLiteral("ButtonYes"));
        w.Select(1);
        QCOMPARE(answerer.texts, QStringList({QuestionText}));
        QCOMPARE(w.Root()->child(0)->text(0), QStringLiteral("Prima tabella bis"));
        // Yes saves record 0 with the new description and unchanged cells.
        QCOMPARE(f.RecordBytes(0), TableRecord::Make(QStringLiteral("Prima tabella bis"),
                                                     QStringLiteral("P1"), Block(3, 2, 1))
                                       .ToBytes());
    }

    void returningToTheEditedTableKeepsTheEdits() {
        Fixture f;
        Window w(f.state);
        w.Type(0, 0, QStringLiteral("20"));
        const test::ModalAnswerer answerer;
        // The root is not a table: the caption empties, yet no question is asked.
        w.Tree()->setCurrentItem(w.Root());
        QCOMPARE(w.Caption(), QString());
        w.Select(0);
        // Returning to record 0 asks nothing and keeps the typed 20, so the edits were never
        // dropped.
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(w.Cell(0, 0), QStringLiteral("20"));
        QVERIFY(w.window.Modified());
    }

    void saveWithTheRootSelectedIsRefused() {
        Fixture f;
        Window w(f.state);
        w.Type(0, 0, QStringLiteral("20"));
        w.Tree()->setCurrentItem(w.Root());
        const test::ModalAnswerer answerer;
        w.Click("SpeedButton2");
        // With the root selected there is no table to save, even with edits pending.
        QCOMPARE(answerer.texts,
                 QStringList({QStringLiteral("Selezionare prima una tabella da salvare.")}));
        QCOMPARE(f.FileBytes(), SampleFileBytes());
    }

    void verifyMarksTheUsedBlockAndTimesIt() {
        Fixture f;
        Window w(f.state);
        // Row 4 gets 8 and 9, growing the block of Block(3, 2, 1) to 4 x 2.
        w.Type(3, 0, QStringLiteral("8"));
        w.Type(3, 1, QStringLiteral("9"));
        const test::ElapsedWatch watch(*w.window.StatusBar());
        // SpeedButton1 checks the table and colours the block.
        w.Click("SpeedButton1");
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Only the 4 x 2 block turns green; column 3 and row 5 stay uncoloured.
                const bool inside = row < 4 && column < 2;
                QCOMPARE(w.Colour(row, column),
                         inside ? std::optional<QColor>(QColor(Qt::green)) : std::nullopt);
            }
        }
        // The status-bar watch must report no problem.
        QCOMPARE(watch.Problem(*w.window.StatusBar()), QString());
        // Checking writes nothing.
        QCOMPARE(f.FileBytes(), SampleFileBytes());
    }

    void textTabListsTheRows() {
        Fixture f;
        Window w(f.state);
        // An 8 in row 4, column 1 adds the line "4 = 8".
        w.Type(3, 0, QStringLiteral("8"));
        const test::ElapsedWatch watch(*w.window.StatusBar());
        // Tab 1 of PageControl1 is the "Testo" tab.
        auto* pages = test::FindChild<QTabWidget>(w.window, "PageControl1");
        QCOMPARE(pages->tabText(1), QStringLiteral("Testo"));
        pages->setCurrentIndex(1);
        const QStringList expected{QStringLiteral("Tabella: Prima tabella"),
                                   QString(),
                                   QStringLiteral("1 = 1 - 2"),
                                   QStringLiteral("2 = 3 - 4"),
                                   QStringLiteral("3 = 5 - 6"),
                                   QStringLiteral("4 = 8")};
        // The tab lists the grid as edited, not the saved record.
        QCOMPARE(w.window.Text()->reportLines(),
                 TableTextTab(QStringLiteral("Prima tabella"), w.Cells()));
        QCOMPARE(w.window.Text()->reportLines(), expected);
        QCOMPARE(watch.Problem(*w.window.StatusBar()), QString());
        // Another table selected while the tab is in front shows its rows.
        const test::ModalAnswerer answerer(QStringLiteral("ButtonNo"));
        w.Select(2);
        QCOMPARE(answerer.texts, QStringList({QuestionText}));
        QCOMPARE(w.window.Text()->reportLines(),
                 TableTextTab(QStringLiteral("Terza"), SampleTables().at(2).cells));
    }

    void missingFileIsOfferedEmpty_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("created") << "ButtonYes";
        QTest::newRow("declined") << "ButtonNo";
    }
    void missingFileIsOfferedEmpty() {
        QFETCH(QString, answer);
        Fixture f(std::nullopt);
        // Held in an optional so the form is built inside the answerer's scope, where its
        // questions are caught.
        std::optional<Window> w;
        {
            const test::ModalAnswerer answerer(answer);
            // Building the form finds no file and asks whether to create one.
            w.emplace(f.state);
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().contains(TablesFile::FileName()));
            QVERIFY(answerer.texts.first().contains(
                QStringLiteral("Devo creare un nuovo file RadarTab.dat di 250 tabelle vuote?")));
        }
        if (answer == QLatin1String("ButtonYes")) {
            // Yes creates the full file of blank records.
            QCOMPARE(f.FileBytes(), EmptyTablesFileBytes());
            QCOMPARE(f.FileBytes().size(), TableCount * TableRecordSize);
            QCOMPARE(w->Root()->childCount(), TableCount);
            QCOMPARE(w->window.LoadedRecord(), 0);
            // Record 0 of the new file is loaded, every cell 0.
            QCOMPARE(w->Cell(0, 0), QStringLiteral("0"));
        } else {
            QVERIFY(!QFile::exists(f.TablesPath()));
            QCOMPARE(w->Root()->childCount(), 0);
            // Declined, the tree stays empty and no record is loaded, shown as -1.
            QCOMPARE(w->window.LoadedRecord(), -1);
            const test::ModalAnswerer answerer;
            // Saving without a loaded table is refused and creates no file.
            w->Click("SpeedButton2");
            QCOMPARE(answerer.texts,
                     QStringList({QStringLiteral("Selezionare prima una tabella da salvare.")}));
            QVERIFY(!QFile::exists(f.TablesPath()));
        }
    }

    void aShortFileIsReportedAndNeverReplaced() {
        const QByteArray shortFile = SampleFileBytes().left(10 * TableRecordSize);
        Fixture f(shortFile);
        std::optional<Window> w;
        {
            // Yes is offered, but the message about a short file asks no creation, so nothing
            // replaces the file.
            const test::ModalAnswerer answerer(QStringLiteral("ButtonYes"));
            w.emplace(f.state);
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY(answerer.texts.first().contains(TablesFile::FileName()));
            QVERIFY(!answerer.texts.first().contains(QStringLiteral("Devo creare")));
        }
        // A short file loads no tables at all.
        QCOMPARE(w->Root()->childCount(), 0);
        QCOMPARE(f.FileBytes(), shortFile);
    }

    void splitterWidthIsKept() {
        Fixture f;
        // Stored before the form is built, so the form reads 170 when it starts.
        WriteSettingValue(f.state.SettingsFile(), SettingsSection, QStringLiteral("TabSplit2"),
                          170);
        Window w(f.state);
        QSplitter* splitter = w.window.Splitter();
        QCOMPARE(splitter->objectName(), QStringLiteral("Splitter1"));
        QCOMPARE(splitter->sizes().at(0), 170);
        // Dragged 40 pixels to the right.
        test::DragSplitter(*splitter, 1, 40);
        QCOMPARE(splitter->sizes().at(0), 210);
        // The new width is in the settings file while the form is still open.
        QCOMPARE(ReadSettingValue(f.state.SettingsFile(), SettingsSection,
                                  QStringLiteral("TabSplit2"), 0),
                 210);
    }

    void splitterWidthDefault() {
        Fixture f;
        Window w(f.state);
        // Without a stored width, the tree pane starts at 130.
        QCOMPARE(w.window.Splitter()->sizes().at(0), 130);
    }
};

// QTEST_MAIN supplies main(), creating the application the widgets need and running each private
// slot.
QTEST_MAIN(TestTableManagementWindow)
#include "tst_table_management_window.moc"
