#pragma once

#include "ui/radar_dialog.h"

class QLabel;
class QPushButton;

namespace radar {

class RadarState;

// The about box: the logo, the program's name and version, the maker's notice
// and a link to the maker's web site. A child of `mainWindow`, centred on it
// when shown.
class TFormAbout : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormAbout(RadarState& state, QWidget* mainWindow = nullptr);

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Shown() override { ApplyTexts(); }

    RadarState& state_;
    QLabel* picture_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* product_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* link_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
