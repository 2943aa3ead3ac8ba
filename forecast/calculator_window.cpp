#include "calculator_window.h"

#include "core/radar_state.h"
#include "ui/dot_matrix_display.h"
#include "ui/message_dialog.h"
#include "ui/widget_makers.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace radar {

namespace {

// Wide enough for the error text and for any number the calculator writes.
constexpr int LedCharacters = 21;
constexpr int LedPitch = 2;
constexpr int Spacing = 3;

struct KeyPlace {
    CalculatorKey key;
    const char* name;
    int row;
    int column;
};

// The functions on top, the memory bar, then the digits and the operators.
// Row 3, column 0 holds the "Mem" caption; "Off" ends row 6 and "." sits at
// row 7.
constexpr KeyPlace KeyPlaces[] = {
    {CalculatorKey::Sqrt, "KeySqr", 0, 0},
    {CalculatorKey::Ln, "KeyLn", 0, 1},
    {CalculatorKey::Log, "KeyLog", 0, 2},
    {CalculatorKey::Exp, "KeyExp", 0, 3},
    {CalculatorKey::Factorial, "KeyFactorial", 0, 4},
    {CalculatorKey::Sin, "KeySin", 1, 0},
    {CalculatorKey::Cos, "KeyCos", 1, 1},
    {CalculatorKey::Tan, "KeyTan", 1, 2},
    {CalculatorKey::Pi, "KeyPi", 1, 3},
    {CalculatorKey::Square, "KeySquare", 1, 4},
    {CalculatorKey::Reciprocal, "KeyReciprocal", 2, 0},
    {CalculatorKey::Power, "KeyPower", 2, 1},
    {CalculatorKey::Perm, "KeyPerm", 2, 2},
    {CalculatorKey::Comb, "KeyComb", 2, 3},
    {CalculatorKey::Negate, "KeyNegate", 2, 4},
    {CalculatorKey::Store, "KeySto", 3, 1},
    {CalculatorKey::MemoryAdd, "KeyMemoryAdd", 3, 2},
    {CalculatorKey::MemoryClear, "KeyClr", 3, 3},
    {CalculatorKey::Recall, "KeyRcl", 3, 4},
    {CalculatorKey::Digit7, "Key7", 4, 0},
    {CalculatorKey::Digit8, "Key8", 4, 1},
    {CalculatorKey::Digit9, "Key9", 4, 2},
    {CalculatorKey::Divide, "KeyDivide", 4, 3},
    {CalculatorKey::ClearEntry, "KeyCE", 4, 4},
    {CalculatorKey::Digit4, "Key4", 5, 0},
    {CalculatorKey::Digit5, "Key5", 5, 1},
    {CalculatorKey::Digit6, "Key6", 5, 2},
    {CalculatorKey::Multiply, "KeyMultiply", 5, 3},
    {CalculatorKey::AllClear, "KeyAC", 5, 4},
    {CalculatorKey::Digit1, "Key1", 6, 0},
    {CalculatorKey::Digit2, "Key2", 6, 1},
    {CalculatorKey::Digit3, "Key3", 6, 2},
    {CalculatorKey::Subtract, "KeySubtract", 6, 3},
    {CalculatorKey::Equals, "KeyEquals", 7, 2},
    {CalculatorKey::Digit0, "Key0", 7, 0},
    {CalculatorKey::Add, "KeyAdd", 7, 3},
};
constexpr int MemoryRow = 3;
constexpr int LastRow = 7;

// The key a typed character stands for: digits, the four operations, "=" and
// Enter.
std::optional<CalculatorKey> TypedKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return) {
        return CalculatorKey::Equals;
    }
    const QString text = event.text();
    if (text.size() != 1) {
        return std::nullopt;
    }
    const char c = text.at(0).toLatin1();
    if (c >= '0' && c <= '9') {
        return static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + (c - '0'));
    }
    switch (c) {
        case '+':
            return CalculatorKey::Add;
        case '-':
            return CalculatorKey::Subtract;
        case '*':
            return CalculatorKey::Multiply;
        case '/':
            return CalculatorKey::Divide;
        case '=':
            return CalculatorKey::Equals;
        default:
            return std::nullopt;
    }
}

}  // namespace

TFormCalcola::TFormCalcola(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCalcola"), mainWindow) {
    BuildControls();
    ShowDisplay();
    KeepPlacement();
}

QPushButton* TFormCalcola::MakeKey(const QString& name, const QString& caption) {
    QPushButton* button = MakeButton(this, name);
    button->setText(caption);
    // The window takes the typed keys, so no key ever holds the focus.
    button->setFocusPolicy(Qt::NoFocus);
    // Narrow keys, but never narrower than their caption ("perm", "comb"),
    // with room for the padding a skin gives buttons (10 px a side at most in
    // the shipped skins).
    constexpr int SkinPadding = 2 * 10;
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + 4 * Spacing +
                            SkinPadding);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return button;
}

void TFormCalcola::BuildControls() {
    led_ = new DotMatrixDisplay(LedCharacters, this);
    led_->setObjectName(QStringLiteral("Led"));
    led_->setColors(QColor(255, 48, 32), QColor(64, 8, 8), Qt::black);
    led_->setMinimumSize(led_->sizeHint() * LedPitch / 3);
    led_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* keys = new QGridLayout;
    keys->setSpacing(Spacing);
    for (const KeyPlace& place : KeyPlaces) {
        QPushButton* button =
            MakeKey(QString::fromLatin1(place.name), CalculatorKeyCaption(place.key));
        const CalculatorKey key = place.key;
        connect(button, &QPushButton::clicked, this, [this, key] { KeyClick(key); });
        keys->addWidget(button, place.row, place.column);
    }
    memoryCaption_ = new QLabel(QStringLiteral("Mem"), this);
    memoryCaption_->setObjectName(QStringLiteral("MemCaption"));
    memoryCaption_->setAlignment(Qt::AlignCenter);
    QFont bold = memoryCaption_->font();
    bold.setBold(true);
    memoryCaption_->setFont(bold);
    keys->addWidget(memoryCaption_, MemoryRow, 0);

    // "." has no part in the calculation: it is there, and does nothing.
    keys->addWidget(MakeKey(QStringLiteral("KeyPoint"), QStringLiteral(".")), LastRow, 1);
    QPushButton* off = MakeKey(QStringLiteral("KeyOff"), QStringLiteral("Off"));
    connect(off, &QPushButton::clicked, this, &QDialog::close);
    keys->addWidget(off, LastRow - 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing * 2, Spacing * 2, Spacing * 2, Spacing * 2);
    layout->setSpacing(Spacing * 2);
    layout->addWidget(led_);
    layout->addLayout(keys, 1);
}

void TFormCalcola::ApplyTexts() {
    // The caption is the display; the key captions are the same in every language.
    setWindowTitle(calculator_.Display());
}

void TFormCalcola::Shown() {
    if (!shownBefore_) {
        shownBefore_ = true;
        led_->setText(QStringLiteral("VELMORA LOTTO"));
    }
}

void TFormCalcola::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<CalculatorKey> key = TypedKey(*event)) {
        KeyClick(*key);
        return;
    }
    RadarDialog::keyPressEvent(event);  // Esc closes
}

void TFormCalcola::KeyClick(CalculatorKey key) {
    const CalculatorNotice notice = calculator_.Press(key);
    ShowDisplay();
    ShowNotice(notice);
}

void TFormCalcola::ShowDisplay() {
    setWindowTitle(calculator_.Display());
    led_->setText(calculator_.Display());
    if (calculator_.MemoryInUse()) {
        QPalette red = memoryCaption_->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        memoryCaption_->setPalette(red);
    } else {
        memoryCaption_->setPalette(QPalette());  // the window's own text colour
    }
}

void TFormCalcola::ShowNotice(CalculatorNotice notice) {
    QString text;
    switch (notice) {
        case CalculatorNotice::None:
            return;
        case CalculatorNotice::DivideByZero:
            text = tr("Non si può dividere per zero");
            break;
        case CalculatorNotice::SqrtDomain:
            text = tr("Errore");
            break;
        case CalculatorNotice::NotANumber:
            text = tr("Il valore visualizzato non è un numero");
            break;
    }
    // The program's message dialog, under the calculator's own title. On the
    // heap: should the window go while the message is up, it takes it along.
    QPointer<MessageDialog> dialog =
        new MessageDialog(text, MessageKind::Warning, MessageButton::Ok, this);
    dialog->setWindowTitle(tr("Calcolatore"));
    dialog->exec();
    delete dialog.data();
}

}  // namespace radar
