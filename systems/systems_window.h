#pragma once

#include "core/grid_rows.h"
#include "system_catalog.h"

#include "ui/radar_dialog.h"
#include "ui/report_pane.h"

#include <QSortFilterProxyModel>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRandomGenerator;
class QStringListModel;
class QTabWidget;
class QTableView;

namespace radar {

class ClockStatusBar;
class GridRowsModel;
class NumberButtonGrid;
class RadarState;

// Ticket files, shared by the systems and the verification windows.
using TicketFileAsker = ReportPane::FileNameAsker;
QString AskTicketFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter);
// Adds "txt" to a name typed without a suffix and asks before overwriting.
QString AskTicketFileToSave(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter);
// Where a file dialog starts: the folder last used, else the program's.
QString TicketDialogFolder(const QString& lastFolder, const QString& programFolder);
// The folder to remember once a dialog closes: the chosen file's, or the one
// remembered before when nothing was chosen.
QString FolderAfterDialog(const QString& lastFolder, const QString& chosenPath);
// Asks for a ticket file, with the wait cursor, starting in `folder` (or the
// program's), remembers the folder and reads the file; a refused file is
// reported to `parent`. The lines, or nothing when cancelled or refused.
std::optional<QStringList> OpenTicketFile(QWidget* parent, const TicketFileAsker& ask,
                                          const QString& caption, QString& folder,
                                          const QString& programFolder);

// The catalogue list's columns; the last one, never shown, holds the entry
// number (from 1) an expansion reads back.
inline constexpr int CatalogColumns = 5;
inline constexpr int CatalogEntryColumn = CatalogColumns;

// The rows of the catalogue entries built on exactly `numbers` numbers, in
// catalogue order: kind, guarantee, ticket size, tickets, description, entry.
std::vector<GridRow> CatalogRows(const SystemCatalog& catalog, int numbers);

// The counts of numbers some entry is built on, ascending, each once.
std::vector<int> CatalogCounts(const SystemCatalog& catalog);

// `count` distinct numbers of 1..HighestNumber (at most all of them), each
// drawn anew while it hits a number already drawn, in drawing order.
std::vector<int> PickRandomNumbers(int count, QRandomGenerator& generator);

// Keeps the rows whose every column holds its filter text, whatever the case.
class ColumnFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetColumnFilter(int column, const QString& text);
    void ClearFilters();

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    std::array<QString, CatalogColumns> filters_{};
};

// The systems window: numbers picked on a grid (or at random) list the
// catalogue's ready-made systems for that many numbers; choosing one lays its
// tickets onto the numbers. An integral system with a guarantee is computed on
// the spot. The ticket list is saved to and loaded from text files.
class TFormSistemi : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormSistemi(RadarState& state, QWidget* mainWindow = nullptr);

    // The dialogs, replaceable so they can be answered without a modal window.
    void setOpenFileNameAsker(TicketFileAsker asker) { askOpen_ = std::move(asker); }
    void setSaveFileNameAsker(TicketFileAsker asker) { askSave_ = std::move(asker); }

    const SystemCatalog& Catalog() const { return catalog_; }
    QStringList TicketLines() const;
    // Ascending.
    std::vector<int> SelectedNumbers() const;

  private:
    void BuildControls();
    QWidget* BuildNumbersPage();
    QWidget* BuildRandomPage();
    QWidget* BuildSystemsPage();
    QWidget* BuildResultsPage();
    void ApplyTexts() override;
    void Shown() override;
    void FirstShown();
    void ShowCountTexts();

    void NumberClick();
    void RandomClick(int count);
    void AzzeraClick();
    void ListSystems();
    void FillCatalogList();
    void EmptyCatalogList();
    void CatalogSelectionChanged();
    void ExpandEntry(int entryNumber);
    void CalcolaIntegraleClick();
    void ShowTickets(const QStringList& lines);
    void SaveClick();
    void LoadClick();
    void ShowError(const QString& text);

    RadarState& state_;
    SystemCatalog catalog_;
    bool firstShown_ = false;
    // The count the catalogue list shows the entries of; nothing once emptied.
    std::optional<int> listedCount_;
    // What the caption line names: the guarantee of the tickets listed, and
    // whether they are an integral system or a reduced one; nothing while the
    // list holds no system (empty, or read from a file).
    struct TicketsCaption {
        int guarantee = 0;
        bool integral = false;
    };
    std::optional<TicketsCaption> caption_;
    void ShowCaption(std::optional<TicketsCaption> caption);
    std::vector<int> randomMarks_;
    TicketFileAsker askOpen_;
    TicketFileAsker askSave_;

    QLabel* numberCountLabel_ = nullptr;
    QTabWidget* leftPages_ = nullptr;
    QTabWidget* rightPages_ = nullptr;
    NumberButtonGrid* numberGrid_ = nullptr;
    QPushButton* azzeraButton_ = nullptr;
    NumberButtonGrid* randomCountGrid_ = nullptr;
    QLabel* coloursHint_ = nullptr;
    QLabel* randomCountHint_ = nullptr;
    GridRowsModel* catalogModel_ = nullptr;
    ColumnFilterModel* filterModel_ = nullptr;
    QTableView* listView_ = nullptr;
    QWidget* filterBar_ = nullptr;
    std::array<QLineEdit*, CatalogColumns> filterEdits_{};
    QLabel* expansionCaption_ = nullptr;
    QLabel* ticketCountLabel_ = nullptr;
    QStringListModel* tickets_ = nullptr;
    QListView* ticketList_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* loadAction_ = nullptr;
    QPushButton* salvaButton_ = nullptr;
    QGroupBox* integralGroup_ = nullptr;
    QComboBox* comboNumeri_ = nullptr;
    QComboBox* comboGaranzia_ = nullptr;
    QPushButton* integraleButton_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
