#pragma once

#include "ui/radar_dialog.h"

#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace radar {

class RadarState;

// "Tip of the day": one tip at a time from a fixed list, resuming where the
// last run left off (the settings' ActualTip is the next tip to show). The
// window is a child of `mainWindow`, which it centres on when shown.
class TFormTips : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormTips(RadarState& state, QWidget* mainWindow = nullptr);

    // The tips in the language in force, in the order they are shown.
    static QStringList Tips();

  private:
    void BuildControls();
    void ApplyTexts() override;
    void FitToTexts();
    void Shown() override;
    void ShowNextTip();

    RadarState& state_;
    QFrame* panel_ = nullptr;
    QLabel* bulb_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* tipText_ = nullptr;
    QCheckBox* showOnStartUp_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    int shownTip_ = -1;  // the tip on display, so a language change can re-read it
};

}  // namespace radar
