#pragma once

#include "isochronous.h"

#include "ui/radar_dialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace radar {

class ClockStatusBar;
class NumberButtonGrid;
class RadarState;
class ReportPane;
class TFormCalendari;

// The isochronous pairs: the draws of the period with two numbers of a first
// set followed, a chosen number of draws later, by a draw with two numbers of a
// second set. The report is the one radar-cli writes for the same search.
class TFormIsocroni : public RadarDialog {
    Q_OBJECT

  public:
    TFormIsocroni(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow = nullptr);

    ReportPane* Report() const { return reportPane_; }
    NumberButtonGrid* FirstGrid() const { return firstPairGrid_; }
    NumberButtonGrid* SecondGrid() const { return secondPairGrid_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }

    // The search the controls ask for: both sets ascending.
    IsochronousQuery Query() const;

  private:
    void BuildControls();
    void ApplyTexts() override;

    void CalcoloClick();
    void ImpostaPeriodoClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;

    QLabel* firstLabel_ = nullptr;
    QLabel* secondLabel_ = nullptr;
    NumberButtonGrid* firstPairGrid_ = nullptr;
    NumberButtonGrid* secondPairGrid_ = nullptr;
    QPushButton* resetFirstButton_ = nullptr;
    QPushButton* resetSecondButton_ = nullptr;
    QSpinBox* distanceSpin_ = nullptr;
    QCheckBox* absoluteBox_ = nullptr;
    QPushButton* calcoloButton_ = nullptr;
    QPushButton* periodButton_ = nullptr;
    ReportPane* reportPane_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
