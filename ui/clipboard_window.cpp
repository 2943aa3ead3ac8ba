/*
 * Shows the clipboard's text in an editable box and, when the close button is pressed, moves the
 * box's whole text back onto the clipboard before accepting. The dialog's size and position are
 * restored from the settings file when it is built and saved when it is destroyed, both under one
 * key. Texts are set once at construction and again on each language change.
 */
#include "clipboard_window.h"

#include "core/radar_state.h"
#include "window_placement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace radar {

namespace {
const QString PlacementKey = QStringLiteral("FormClipBoard");
}  // namespace

// With no owner, the main window becomes the parent, so the dialog still has a parent window.
TFormClipBoard::TFormClipBoard(RadarState& state, QWidget* mainWindow, QWidget* owner)
    : QDialog(owner != nullptr ? owner : mainWindow), state_(state), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FormClipBoard"));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("ClipboardText"));
    // A results page is read line by line: wrapping would hide where lines end.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &TFormClipBoard::CloseButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    resize(480, 360);

    ApplyTexts();
    RestoreWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

TFormClipBoard::~TFormClipBoard() {
    SaveWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

void TFormClipBoard::ShowText(const QString& text) {
    text_->setPlainText(text);
}

QString TFormClipBoard::Text() const {
    return text_->toPlainText();
}

void TFormClipBoard::CloseButtonClick() {
    // Selecting all first makes cut() take the whole text, not only what the user selected, and it
    // leaves the box empty.
    text_->selectAll();
    text_->cut();
    accept();
}

void TFormClipBoard::ApplyTexts() {
    setWindowTitle(tr("Clipboard"));
    closeButton_->setText(tr("Chiudi"));
}

void TFormClipBoard::showEvent(QShowEvent* event) {
    // Only a show the program asks for recentres the dialog; a spontaneous show, such as one from
    // the window system, leaves it where it is.
    if (!event->spontaneous() && mainWindow_ != nullptr) {
        CenterOnWindow(*this, *mainWindow_);
    }
    QDialog::showEvent(event);
}

void TFormClipBoard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

}  // namespace radar
