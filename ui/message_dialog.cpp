/*
 * Shows a modal message box built by hand: a standard icon chosen by MessageKind, word-wrapped
 * plain text, and a centred row of buttons picked by a MessageButtons flag set. Geometry is
 * computed first, in dialog units derived from the font, by ComputeMessageLayout, which needs no
 * widgets. The constructor then places each widget at its computed rectangle. Button order,
 * captions, glyphs and result codes all come from one table, and RetranslateUi sets the captions
 * and title, so a language change relabels an open dialog. ShowMessageDialog creates, runs and
 * deletes a dialog and returns the clicked button's result. It returns the cancel result on
 * Escape, on the close box, or when the parent is destroyed.
 */
#include "message_dialog.h"

#include "window_placement.h"

#include "core/program_info.h"
#include "widget_makers.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>

namespace radar {

namespace {

// Sizes in dialog units, so the dialog grows with the font.
constexpr int HorizontalMargin = 8;
constexpr int VerticalMargin = 6;
constexpr int HorizontalSpacing = 8;
constexpr int VerticalSpacing = 8;
// A button is 55 by 16 dialog units. With an average character width of 8 and a height of 16, that
// is (440+2)/4 = 110 by (256+4)/8 = 32 pixels.
constexpr int ButtonWidth = 55;
constexpr int ButtonHeight = 16;
constexpr int ButtonSpacing = 8;
// The message icon is always drawn at this size, whatever the font.
constexpr int IconSize = 32;

// Each row holds the button flag, the untranslated caption that CaptionFor translates, the object
// name, the preferred and fallback style glyphs, and the value passed to done(). A zero result
// means the button does not close the dialog.
struct ButtonInfo {
    MessageButton button;
    const char* caption;
    const char* objectName;
    QStyle::StandardPixmap glyph;
    // For styles that draw nothing for the glyph (Fusion has no abort, retry,
    // ignore or "to all" pictures).
    QStyle::StandardPixmap fallbackGlyph;
    int result;
};

// In display order. "No to all" shares the glyph of "no" and the result of
// "no"; "yes to all" shares both with "all".
constexpr std::array<ButtonInfo, 11> ButtonTable{{
    {MessageButton::Yes, QT_TRANSLATE_NOOP("radar::MessageDialog", "Si"), "ButtonYes",
     QStyle::SP_DialogYesButton, QStyle::SP_DialogYesButton, ResultYes},
    {MessageButton::No, QT_TRANSLATE_NOOP("radar::MessageDialog", "No"), "ButtonNo",
     QStyle::SP_DialogNoButton, QStyle::SP_DialogNoButton, ResultNo},
    {MessageButton::Ok, QT_TRANSLATE_NOOP("radar::MessageDialog", "Ok"), "ButtonOk",
     QStyle::SP_DialogOkButton, QStyle::SP_DialogOkButton, ResultOk},
    {MessageButton::Cancel, QT_TRANSLATE_NOOP("radar::MessageDialog", "Annulla"), "ButtonCancel",
     QStyle::SP_DialogCancelButton, QStyle::SP_DialogCancelButton, ResultCancel},
    {MessageButton::Abort, QT_TRANSLATE_NOOP("radar::MessageDialog", "Termina"), "ButtonAbort",
     QStyle::SP_DialogAbortButton, QStyle::SP_BrowserStop, ResultAbort},
    {MessageButton::Retry, QT_TRANSLATE_NOOP("radar::MessageDialog", "Riprova"), "ButtonRetry",
     QStyle::SP_DialogRetryButton, QStyle::SP_BrowserReload, ResultRetry},
    {MessageButton::Ignore, QT_TRANSLATE_NOOP("radar::MessageDialog", "Ignora"), "ButtonIgnore",
     QStyle::SP_DialogIgnoreButton, QStyle::SP_ArrowForward, ResultIgnore},
    {MessageButton::All, QT_TRANSLATE_NOOP("radar::MessageDialog", "Tutto"), "ButtonAll",
     QStyle::SP_DialogYesToAllButton, QStyle::SP_DialogApplyButton, ResultAll},
    {MessageButton::NoToAll, QT_TRANSLATE_NOOP("radar::MessageDialog", "No a tutto"),
     "ButtonNoToAll", QStyle::SP_DialogNoButton, QStyle::SP_DialogNoButton, ResultNo},
    {MessageButton::YesToAll, QT_TRANSLATE_NOOP("radar::MessageDialog", "Si a tutto"),
     "ButtonYesToAll", QStyle::SP_DialogYesToAllButton, QStyle::SP_DialogApplyButton, ResultAll},
    {MessageButton::Help, QT_TRANSLATE_NOOP("radar::MessageDialog", "Help"), "ButtonHelp",
     QStyle::SP_DialogHelpButton, QStyle::SP_DialogHelpButton, 0},
}};

// Null for a value that names no single button.
const ButtonInfo* InfoFor(MessageButton button) {
    const auto found =
        std::find_if(ButtonTable.begin(), ButtonTable.end(),
                     [button](const ButtonInfo& info) { return info.button == button; });
    return found != ButtonTable.end() ? &*found : nullptr;
}

// Kinds without an entry here (Plain) show no icon.
bool KindIcon(MessageKind kind, QStyle::StandardPixmap& icon) {
    // The icon is written only when true is returned, so callers must preset it.
    switch (kind) {
        case MessageKind::Warning:
            icon = QStyle::SP_MessageBoxWarning;
            return true;
        case MessageKind::Error:
            icon = QStyle::SP_MessageBoxCritical;
            return true;
        case MessageKind::Information:
            icon = QStyle::SP_MessageBoxInformation;
            return true;
        case MessageKind::Confirmation:
            icon = QStyle::SP_MessageBoxQuestion;
            return true;
        case MessageKind::Plain:
            break;
    }
    return false;
}

}  // namespace

// The loop walks the table, not the flags, so buttons always appear in table order whatever order
// the caller combined them in. Bits that match no row are dropped.
QList<MessageButton> MessageButtonsInOrder(MessageButtons buttons) {
    QList<MessageButton> ordered;
    for (const ButtonInfo& info : ButtonTable) {
        if (buttons.testFlag(info.button)) {
            ordered.append(info.button);
        }
    }
    return ordered;
}

// Returns zero both for Help and for any value not found in the table.
int MessageButtonResult(MessageButton button) {
    const ButtonInfo* info = InfoFor(button);
    return info != nullptr ? info->result : 0;
}

// The average width is the advance of the 52 Latin letters divided by 52 and truncated; the height
// is the font's line height. For example, letters 390 pixels wide at height 15 give base units of
// 7 and 15.
DialogBaseUnits MeasureDialogBaseUnits(const QFontMetrics& metrics) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

// One horizontal unit is a quarter of the average width, rounded to nearest. For example, 8 units
// at width 7 give (56+2)/4 = 14 pixels.
int HorizontalDialogUnitsToPixels(int units, const DialogBaseUnits& base) {
    return (units * base.averageCharWidth + 2) / 4;
}

// One vertical unit is an eighth of the character height, rounded. For example, 6 units at height
// 15 give (90+4)/8 = 11 pixels.
int VerticalDialogUnitsToPixels(int units, const DialogBaseUnits& base) {
    return (units * base.charHeight + 4) / 8;
}

MessageLayout ComputeMessageLayout(const DialogBaseUnits& base, QSize textSize, bool hasIcon,
                                   int buttonCount) {
    const int hMargin = HorizontalDialogUnitsToPixels(HorizontalMargin, base);
    const int vMargin = VerticalDialogUnitsToPixels(VerticalMargin, base);
    const int hSpacing = HorizontalDialogUnitsToPixels(HorizontalSpacing, base);
    const int vSpacing = VerticalDialogUnitsToPixels(VerticalSpacing, base);
    const int buttonWidth = HorizontalDialogUnitsToPixels(ButtonWidth, base);
    const int buttonHeight = VerticalDialogUnitsToPixels(ButtonHeight, base);
    const int buttonSpacing = HorizontalDialogUnitsToPixels(ButtonSpacing, base);

    MessageLayout layout;
    const int textWidth = textSize.width();
    int textHeight = textSize.height();
    int clientWidth = 0;
    int textLeft = hMargin;
    // With an icon, the text starts to the right of it and is at least IconSize tall. Without one,
    // the client width is the text width plus three horizontal margins.
    if (hasIcon) {
        textHeight = std::max(textHeight, IconSize);
        clientWidth = textWidth + IconSize + hSpacing + 2 * hMargin;
        layout.iconRect = QRect(hMargin, vMargin, IconSize, IconSize);
        textLeft = hMargin + hSpacing + IconSize;
    } else {
        clientWidth = textWidth + 3 * hMargin;
    }
    layout.textRect = QRect(textLeft, vMargin, textWidth, textHeight);

    // A negative button count is treated as no buttons, giving a row width of zero.
    const int count = std::max(buttonCount, 0);
    const int rowWidth = count > 0 ? count * buttonWidth + (count - 1) * buttonSpacing : 0;
    // A button row wider than the room between the margins widens the dialog; the text rectangle
    // keeps its measured width.
    if (clientWidth - 2 * hMargin < rowWidth) {
        clientWidth = rowWidth + 2 * hMargin;
    }
    const int buttonTop = vMargin + textHeight + vSpacing;
    // The row is centred. For example, a client width of 300 with two 110-pixel buttons 14 apart
    // gives a 234-pixel row whose left edge is (300-234)/2 = 33.
    int buttonLeft = (clientWidth - rowWidth) / 2;
    for (int i = 0; i < count; ++i) {
        layout.buttonRects.append(QRect(buttonLeft, buttonTop, buttonWidth, buttonHeight));
        buttonLeft += buttonWidth + buttonSpacing;
    }
    // The height is two vertical margins, the text or icon height, the gap, and one button row.
    layout.clientSize = QSize(clientWidth, textHeight + buttonHeight + vSpacing + 2 * vMargin);
    return layout;
}

MessageLayout ComputeMessageLayout(const QFontMetrics& metrics, int screenWidth,
                                   const QString& text, bool hasIcon, int buttonCount) {
    // Text wraps at half the screen's width, with tabs expanded, so long messages grow taller
    // rather than wider.
    const QRect measured = metrics.boundingRect(QRect(0, 0, screenWidth / 2, 0),
                                                Qt::TextWordWrap | Qt::TextExpandTabs, text);
    return ComputeMessageLayout(MeasureDialogBaseUnits(metrics), measured.size(), hasIcon,
                                buttonCount);
}

MessageDialog::MessageDialog(const QString& text, MessageKind kind, MessageButtons buttons,
                             QWidget* parent)
    : QDialog(parent), kind_(kind) {
    setObjectName(QStringLiteral("MessageDialog"));
    // A close box only: the size is fixed and there is no help to ask for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The application font, not the parent's, so every message measures alike.
    setFont(QApplication::font());

    // This value is only a preset; it is read only when KindIcon returns true.
    QStyle::StandardPixmap iconPixmap = QStyle::SP_CustomBase;
    const bool hasIcon = KindIcon(kind, iconPixmap);
    const QList<MessageButton> ordered = MessageButtonsInOrder(buttons);
    const QScreen* shownOn = screen();
    // Without a screen, the area is an empty rectangle, its width is zero, and the screen-based
    // placement below is skipped.
    const QRect screenArea = shownOn != nullptr ? shownOn->geometry() : QRect();
    layout_ = ComputeMessageLayout(fontMetrics(), screenArea.width(), text, hasIcon,
                                   static_cast<int>(ordered.size()));

    if (hasIcon) {
        QLabel* icon = MakeLabel(this, QStringLiteral("IconLabel"));
        icon->setPixmap(style()->standardIcon(iconPixmap, nullptr, this).pixmap(IconSize));
        icon->setGeometry(layout_.iconRect);
    }

    QLabel* message = MakeLabel(this, QStringLiteral("TextLabel"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setText(text);
    message->setGeometry(layout_.textRect);

    for (qsizetype i = 0; i < ordered.size(); ++i) {
        // The dereference holds because ordered only contains buttons taken from the table.
        const ButtonInfo& info = *InfoFor(ordered[i]);
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(info.objectName));
        QIcon glyph = style()->standardIcon(info.glyph, nullptr, button);
        // A null icon means the style has no picture for this glyph, so the fallback is tried. It
        // may also be null, leaving the button without an icon.
        if (glyph.isNull()) {
            glyph = style()->standardIcon(info.fallbackGlyph, nullptr, button);
        }
        button->setIcon(glyph);
        button->setGeometry(layout_.buttonRects[i]);
        // Help has a zero result and is not connected, so pressing it leaves the dialog open.
        if (info.result != 0) {
            const int result = info.result;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        }
        buttons_.append({info.button, button});
    }
    // The first button in table order becomes the default and takes focus, so Enter presses it;
    // Yes comes before No, for example.
    if (!buttons_.isEmpty()) {
        QPushButton* first = buttons_.first().second;
        first->setDefault(true);
        first->setFocus();
    }

    setFixedSize(layout_.clientSize);
    const QWidget* owner = parent != nullptr ? parent->window() : nullptr;
    if (owner != nullptr && owner->isVisible()) {
        // A message belongs to the window it speaks for, so it appears over
        // it, its client area centred as below, and whole on the screen.
        const QPoint centre = owner->frameGeometry().center();
        const QRect centred(centre.x() - width() / 2, centre.y() - height() / 2, width(), height());
        // An empty area is passed to FitOnScreen when no screen is known.
        setGeometry(FitOnScreen(centred,
                                screenArea.isValid() ? shownOn->availableGeometry() : QRect(),
                                size(), QSize()));
    } else if (screenArea.isValid()) {
        const QRect available = shownOn->availableGeometry();
        // The client area is centred: the frame is not known until the
        // window is shown.
        setGeometry(available.left() + (available.width() - width()) / 2,
                    available.top() + (available.height() - height()) / 2, width(), height());
    }
    // Title and captions are set last, once the buttons exist, and again by changeEvent on a
    // language change.
    RetranslateUi();
}

QString MessageDialog::TitleFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return tr("Attenzione");
        case MessageKind::Error:
            return tr("Errore");
        case MessageKind::Information:
            return tr("Informazione");
        case MessageKind::Confirmation:
            return tr("Conferma");
        case MessageKind::Plain:
            break;
    }
    // Plain messages, and any kind without a case, take the application's title.
    return ApplicationTitle();
}

QString MessageDialog::CaptionFor(MessageButton button) {
    const ButtonInfo* info = InfoFor(button);
    // Captions are stored untranslated in the table and translated on each call, so they follow
    // the current language.
    return info != nullptr ? tr(info->caption) : QString();
}

void MessageDialog::reject() {
    // Escape and the close box both end here, giving the cancel result even when no Cancel button
    // is shown.
    done(ResultCancel);
}

void MessageDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
    }
    QDialog::changeEvent(event);
}

void MessageDialog::RetranslateUi() {
    setWindowTitle(TitleFor(kind_));
    for (const auto& [which, button] : buttons_) {
        button->setText(CaptionFor(which));
    }
}

int ShowMessageDialog(const QString& text, MessageKind kind, MessageButtons buttons,
                      int helpContext, QWidget* parent) {
    // The help context is accepted and ignored.
    Q_UNUSED(helpContext);
    // On the heap: should the parent go while the message is up, it takes the
    // dialog with it and the guard notices.
    QPointer<MessageDialog> dialog = new MessageDialog(text, kind, buttons, parent);
    // exec() runs a nested event loop, during which the parent may be destroyed along with the
    // dialog. The QPointer then reads null, and the cancel result is returned without touching the
    // freed dialog.
    const int result = dialog->exec();
    if (dialog.isNull()) {
        return ResultCancel;
    }
    // The dialog is deleted here so it does not live on under its parent; with no parent, this is
    // its only deletion.
    delete dialog.data();
    return result;
}

}  // namespace radar
