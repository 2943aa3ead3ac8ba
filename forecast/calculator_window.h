#pragma once

#include "calculator.h"

#include "ui/radar_dialog.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace radar {

class DotMatrixDisplay;
class RadarState;

// The pocket calculator: the keys of the calculator, its display on a LED
// matrix and in the window's caption, and "Mem" red while the memory is in
// use. The registers live as long as the window, across showings.
class TFormCalcola : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormCalcola(RadarState& state, QWidget* mainWindow = nullptr);

    const Calculator& Registers() const { return calculator_; }
    DotMatrixDisplay* Led() const { return led_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Shown() override;

    QPushButton* MakeKey(const QString& name, const QString& caption);
    void KeyClick(CalculatorKey key);
    void ShowDisplay();
    void ShowNotice(CalculatorNotice notice);

    Calculator calculator_;
    bool shownBefore_ = false;
    DotMatrixDisplay* led_ = nullptr;
    QLabel* memoryCaption_ = nullptr;
};

}  // namespace radar
