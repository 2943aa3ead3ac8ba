/*
 * A dialog that shows a text in an editable box with no line wrapping; ShowText fills the box and
 * Text reads it back. Its close button cuts the whole box to the system clipboard before
 * accepting, so the clipboard then holds the edited text and the box is left empty.
 */
#include "clipboard_window.h"

#include "core/radar_state.h"
#include "ui/widget_makers.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace radar {

// The dialog's parent is `owner` when given, else `mainWindow`; "FormClipBoard" names its entry in
// the settings file.
TFormClipBoard::TFormClipBoard(RadarState& state, QWidget* mainWindow, QWidget* owner)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormClipBoard"),
                  owner != nullptr ? owner : mainWindow),
      state_(state) {
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("ClipboardText"));
    // A results page is read line by line: wrapping would hide where lines end.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);

    closeButton_ =
        MakeButton(this, QStringLiteral("CloseButton"), this, &TFormClipBoard::CloseButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    resize(480, 360);

    ApplyTexts();
    KeepPlacement();
}

void TFormClipBoard::ShowText(const QString& text) {
    text_->setPlainText(text);
}

QString TFormClipBoard::Text() const {
    return text_->toPlainText();
}

void TFormClipBoard::CloseButtonClick() {
    // Cutting everything both copies the text to the clipboard and empties the box, so Text()
    // called after closing returns an empty string.
    text_->selectAll();
    text_->cut();
    accept();
}

void TFormClipBoard::ApplyTexts() {
    setWindowTitle(tr("Clipboard"));
    closeButton_->setText(tr("Chiudi"));
}

}  // namespace radar
