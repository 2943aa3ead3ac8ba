#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

namespace radar {

class RadarState;

// The clipboard's text, for reading and correcting before a paste. Closing
// puts the box's text back on the clipboard, so a correction is what the next
// paste reads. Owned by `owner`, centred on `mainWindow` when shown.
class TFormClipBoard : public QDialog {
    Q_OBJECT

  public:
    explicit TFormClipBoard(RadarState& state, QWidget* mainWindow = nullptr,
                            QWidget* owner = nullptr);
    ~TFormClipBoard() override;

    void ShowText(const QString& text);
    QString Text() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ApplyTexts();
    void CloseButtonClick();

    RadarState& state_;
    QPointer<QWidget> mainWindow_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
