#pragma once

#include "ui/radar_dialog.h"

class QPlainTextEdit;
class QPushButton;

namespace radar {

class RadarState;

// The clipboard's text, for reading and correcting before a paste. Closing
// puts the box's text back on the clipboard, so a correction is what the next
// paste reads. Owned by `owner` (the main window when none), centred on it
// when shown.
class TFormClipBoard : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormClipBoard(RadarState& state, QWidget* mainWindow = nullptr,
                            QWidget* owner = nullptr);

    void ShowText(const QString& text);
    QString Text() const;

  private:
    void ApplyTexts() override;
    void CloseButtonClick();

    RadarState& state_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
