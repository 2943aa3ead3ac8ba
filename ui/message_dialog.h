#pragma once

#include <QDialog>
#include <QFlags>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPushButton;

namespace radar {

enum class MessageKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Plain = 4 };

enum class MessageButton {
    Yes = 0x1,
    No = 0x2,
    Ok = 0x4,
    Cancel = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    NoToAll = 0x100,
    YesToAll = 0x200,
    Help = 0x400,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// What ShowMessageDialog returns for the button pressed.
inline constexpr int ResultOk = 1;
inline constexpr int ResultCancel = 2;
inline constexpr int ResultAbort = 3;
inline constexpr int ResultRetry = 4;
inline constexpr int ResultIgnore = 5;
inline constexpr int ResultYes = 6;
inline constexpr int ResultNo = 7;
inline constexpr int ResultAll = 8;

// The buttons of `buttons` in the order the dialog shows them: lowest bit first.
QList<MessageButton> MessageButtonsInOrder(MessageButtons buttons);

// The result a button closes the dialog with; 0 for Help, which closes nothing,
// and for a value that is not a single button.
int MessageButtonResult(MessageButton button);

// The font's dialog base units: the average width of the 52 Latin letters
// (integer division) and the line height. One horizontal dialog unit is a
// quarter of the width, one vertical unit an eighth of the height.
struct DialogBaseUnits {
    int averageCharWidth = 0;
    int charHeight = 0;
};
DialogBaseUnits MeasureDialogBaseUnits(const QFontMetrics& metrics);

// Dialog units to pixels, rounded to the nearest pixel (halves up).
int HorizontalDialogUnitsToPixels(int units, const DialogBaseUnits& base);
int VerticalDialogUnitsToPixels(int units, const DialogBaseUnits& base);

// Where everything of a message dialog goes, in client coordinates.
struct MessageLayout {
    QSize clientSize;
    QRect iconRect;  // null when the dialog has no icon
    QRect textRect;
    QList<QRect> buttonRects;  // left to right
};

// The layout for a text already measured as `textSize` pixels.
MessageLayout ComputeMessageLayout(const DialogBaseUnits& base, QSize textSize, bool hasIcon,
                                   int buttonCount);

// The layout for `text` word-wrapped within half of `screenWidth`.
MessageLayout ComputeMessageLayout(const QFontMetrics& metrics, int screenWidth,
                                   const QString& text, bool hasIcon, int buttonCount);

// One message with its buttons, laid out for that text and centred on the
// screen. The close box and Esc answer ResultCancel whatever the buttons are.
class MessageDialog : public QDialog {
    Q_OBJECT

  public:
    MessageDialog(const QString& text, MessageKind kind, MessageButtons buttons,
                  QWidget* parent = nullptr);

    MessageKind kind() const { return kind_; }
    const MessageLayout& messageLayout() const { return layout_; }

    static QString TitleFor(MessageKind kind);
    static QString CaptionFor(MessageButton button);

  public Q_SLOTS:
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();

    MessageKind kind_;
    MessageLayout layout_;
    QList<QPair<MessageButton, QPushButton*>> buttons_;
};

// Shows `text` modally and returns the Result* of the button pressed.
// `helpContext` is accepted for the callers' sake; there is no help to show.
int ShowMessageDialog(const QString& text, MessageKind kind, MessageButtons buttons,
                      int helpContext = 0, QWidget* parent = nullptr);

}  // namespace radar
