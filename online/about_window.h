#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace radar {

class RadarState;

// The about box: the logo, the program's name and version, the maker's notice
// and a link to the maker's web site. A child of `mainWindow`, centred on it
// when shown.
class TFormAbout : public QDialog {
    Q_OBJECT

  public:
    explicit TFormAbout(RadarState& state, QWidget* mainWindow = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildControls();
    void ApplyTexts();

    RadarState& state_;
    QPointer<QWidget> mainWindow_;
    QLabel* picture_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* product_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* link_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
