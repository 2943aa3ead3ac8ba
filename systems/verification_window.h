#pragma once

#include "core/analysis_period.h"
#include "core/grid_rows.h"
#include "systems_window.h"

#include "ui/radar_dialog.h"

#include <QStringList>
#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QsciScintilla;

namespace radar {

class DrawArchive;
class GridRowsModel;
class RadarState;
class ReportPane;

// The draw list's columns: the date, the six numbers, the draw's index.
inline constexpr int DrawListIndexColumn = 7;

// The lines of an editor's text as a ticket text holds them: any line break,
// and a final break ends the last line.
QStringList TextLines(const QString& text);

// The verification window: the tickets of a system, typed or opened from a
// file, are checked against a draw of the period chosen in the list; the
// tickets reaching the minimum of hits are listed. It also checks whether the
// tickets keep a guarantee on their own numbers.
class TFormVerifica : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormVerifica(RadarState& state, QWidget* mainWindow = nullptr);

    void setOpenFileNameAsker(TicketFileAsker asker) { askOpen_ = std::move(asker); }

    QsciScintilla* TicketEditor() const { return synEdit_; }
    ReportPane* Result() const { return memo_; }
    QTableView* DrawList() const { return drawGrid_; }
    // The draw the check compares against; 0 before one was chosen.
    int ChosenDraw() const { return chosenDraw_; }

  private:
    void BuildControls();
    QWidget* BuildSystemPage();
    QWidget* BuildCheckPage();
    void ApplyTexts() override;
    void Shown() override;
    QStringList DrawHeadings() const;
    void FillDrawList();

    void ApriSistemaClick();
    void DrawClicked(const QModelIndex& index);
    void ControllaClick();
    void GaranziaClick();
    void Check(int draw);
    QStringList TicketTextLines() const;

    RadarState& state_;
    int chosenDraw_ = 0;
    // What the draw list was filled from, to notice a new period or draw.
    AnalysisPeriod filledPeriod_;
    int filledDrawCount_ = 0;
    QString openFolder_;
    TicketFileAsker askOpen_;

    QTabWidget* pages_ = nullptr;
    QsciScintilla* synEdit_ = nullptr;
    QPushButton* apriButton_ = nullptr;
    GridRowsModel* drawModel_ = nullptr;
    QTableView* drawGrid_ = nullptr;
    ReportPane* memo_ = nullptr;
    QPushButton* controllaButton_ = nullptr;
    QLabel* minimoLabel_ = nullptr;
    QSpinBox* minimo_ = nullptr;
    QPushButton* garanziaButton_ = nullptr;
    QLabel* garanziaLabel_ = nullptr;
    QSpinBox* garanzia_ = nullptr;
    QPushButton* chiudiButton_ = nullptr;
};

}  // namespace radar
