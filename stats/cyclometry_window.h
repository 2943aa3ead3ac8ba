#pragma once

#include "cyclometry.h"

#include "ui/radar_dialog.h"

#include <QWidget>

#include <array>
#include <functional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace radar {

class RadarState;

using CyclometryRowFlags = std::array<bool, CyclometryRowCount>;

// The cyclometric circle with the polygons of the checked draws, on a square as
// large as the widget's shorter side, centred in it: it grows with the window.
class CyclometryView : public QWidget {
    Q_OBJECT

  public:
    CyclometryView(const DrawArchive& archive, QWidget* parent = nullptr);

    void ShowDraws(const std::array<int, CyclometryRowCount>& rows,
                   const CyclometryRowFlags& checked);

    // The side of the square drawn on, and where it stands in the widget.
    int Side() const;
    QPoint Origin() const;
    // What is drawn now.
    CyclometryPicture Picture() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const DrawArchive& archive_;
    std::array<int, CyclometryRowCount> rows_{};
    CyclometryRowFlags checked_{};
};

// The cyclometry window: the chosen draw and the nine before it, each a
// polygon on the circle of the 42 numbers when its row is checked. The calendar
// chooses the draw on or before the date picked.
class TFormCiclometria : public RadarDialog {
    Q_OBJECT

  public:
    // Asks for the file to save the picture to, starting in `folder`; empty
    // when the user cancels.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& caption,
                                                const QString& folder, const QString& filter)>;

    static constexpr int DateColumn = 0;
    static constexpr int CheckColumn = 1;
    static constexpr int FirstNumberColumn = 2;

    TFormCiclometria(RadarState& state, QWidget* mainWindow = nullptr);

    CyclometryView* Image() const { return circleView_; }
    QTableWidget* Grid() const { return rowGrid_; }
    QCalendarWidget* Calendar() const { return calLotto_; }
    int ChosenDraw() const { return chosenDraw_; }
    const std::array<int, CyclometryRowCount>& Rows() const { return rows_; }
    const CyclometryRowFlags& Checked() const { return checked_; }

    // Replaces the file dialog, so a test can answer it.
    void SetSaveFileNameAsker(FileNameAsker asker);

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Shown() override;

    // Takes the newest draw when none is chosen yet (the archive was empty).
    void ChooseNewestDraw();
    void ShowCalendarDay(DayNumber day);
    // The ten rows of the chosen draw, their check boxes as they stand.
    void FillRows();
    void Redraw();

    void CalLottoDateChange();
    void RowCheckClick(QTableWidgetItem* item);
    void SalvaImmagineClick();

    RadarState& state_;
    FileNameAsker askSaveFileName_;

    int chosenDraw_ = 0;
    std::array<int, CyclometryRowCount> rows_{};
    CyclometryRowFlags checked_{};

    CyclometryView* circleView_ = nullptr;
    QTableWidget* rowGrid_ = nullptr;
    QCalendarWidget* calLotto_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* chiudiButton_ = nullptr;
};

}  // namespace radar
