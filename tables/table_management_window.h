#pragma once

#include "table_file.h"
#include "table_measure.h"

#include "ui/radar_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace radar {

class ClockStatusBar;
class RadarState;
class ReportPane;

// The tables' editor: the 250 tables of "RadarTab.dat" in a tree, the selected
// one in a grid of 42 rows by 30 columns with its used block marked, its
// description and short name, and its rows as text. A table is written back
// only when every number of its used block is one of the game's.
class TFormGesTabelle : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormGesTabelle(RadarState& state, QWidget* mainWindow = nullptr);

    // Puts one node per table of `file` under `root`, by its description.
    // When the file cannot be read, says why and, when it is missing, offers
    // to create one of empty tables; `root` stays empty unless it was made.
    static void AddTableNodes(const TablesFile& file, QTreeWidgetItem& root, QWidget* parent);
    // Widens the splitter's first pane, and the window with it, so the tree
    // there (its nodes expanded) shows its widest name whole, up to a share of
    // the screen; a narrower pane, past that or by the user's choice, scrolls
    // sideways, and a node's tip shows its whole name.
    static void FitTreeToNames(QTreeWidget& tree, QSplitter& splitter);

    QTreeWidget* Tree() const { return tv_; }
    QTableWidget* Grid() const { return tableGrid_; }
    QTabWidget* Pages() const { return pages_; }
    ReportPane* Text() const { return reportPane_; }
    QSplitter* Splitter() const { return splitter_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    // The record shown in the grid, -1 when none.
    int LoadedRecord() const { return loadedRecord_; }
    // The grid holds edits not yet written.
    bool Modified() const { return modified_; }

  private:
    // True when a file of empty tables was created.
    static bool OfferEmptyTablesFile(const TablesFile& file, const TableFileStatus& status,
                                     QWidget* parent);
    void BuildControls();
    QWidget* BuildTablePanel();
    void ApplyTexts() override;
    void Shown() override;

    void FillTree();
    void ShowRecord(int record);
    void ClearGrid();
    void ClearColours();
    // The grid's numbers; columns beyond the edited ones are empty.
    TableCells GridCells() const;
    void ColourCells(const QColor& colour, TableSize block);
    void ColourCells(const QColor& colour, const std::vector<std::pair<int, int>>& cells);
    // Ends an edit still open in the grid, so its value counts.
    void CommitOpenEdit();
    // Writes the grid over the record it was loaded from; false, with the
    // reason shown, when nothing was written.
    bool SaveGrid();
    void ShowTextTab();
    void SelectWithoutAsking(QTreeWidgetItem* item);

    void TVChange(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void SalvaTabellaClick();
    void VerificaTabellaClick();
    void PageChange(int page);
    void CellRefused(const QString& text);
    void SplitterMoved();

    RadarState& state_;
    int loadedRecord_ = -1;
    bool modified_ = false;

    QSplitter* splitter_ = nullptr;
    QTreeWidget* tv_ = nullptr;
    QTreeWidgetItem* tablesRoot_ = nullptr;
    QLabel* tableTitle_ = nullptr;
    QLabel* descrLabel_ = nullptr;
    QLineEdit* descr_ = nullptr;
    QLabel* nomLabel_ = nullptr;
    QLineEdit* nom_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTableWidget* tableGrid_ = nullptr;
    ReportPane* reportPane_ = nullptr;
    QPushButton* verifyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
