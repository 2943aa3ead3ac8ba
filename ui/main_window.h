#pragma once

#include <QMainWindow>

class QLabel;

namespace radar {

class RadarState;

// The program's main window. It loads the archive as it is created, so every
// window made after it finds the draws in memory.
class TFormMain : public QMainWindow {
    Q_OBJECT

  public:
    explicit TFormMain(RadarState& state, QWidget* parent = nullptr);
    ~TFormMain() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void LoadArchive();
    void ApplyTexts();

    RadarState& state_;
    QLabel* archiveLabel_ = nullptr;
};

}  // namespace radar
