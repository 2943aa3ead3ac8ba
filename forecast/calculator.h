#pragma once

#include <QString>

namespace radar {

// The keys of the pocket calculator.
enum class CalculatorKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Recall,  // "Rcl"
    Divide,
    Add,
    Multiply,
    Subtract,
    Equals,
    Power,
    Perm,
    Comb,
    Sqrt,
    Ln,
    Log,
    Exp,
    Factorial,
    Sin,
    Pi,
    Cos,
    Square,
    Tan,
    Reciprocal,
    Negate,
    Store,
    MemoryAdd,
    MemoryClear,
    ClearEntry,  // "CE"
    AllClear,    // "AC"
};

inline constexpr int CalculatorKeyCount = static_cast<int>(CalculatorKey::AllClear) + 1;

// The caption of a key, the same in both languages: "0".."9", "Rcl", "/", "+",
// "x", "-", "=", "Y^x", "perm", "comb", "sqr", "ln", "log", "e^x", "n !", "sin",
// "pi", "cos", "x^2", "tan", "1/x", "+/-", "Sto", "M+", "Clr", "CE", "AC".
QString CalculatorKeyCaption(CalculatorKey key);

// What a key asks the window to do beside showing the display.
enum class CalculatorNotice {
    None,
    DivideByZero,  // "Non si può dividere per zero"
    SqrtDomain,    // "Errore"
    NotANumber,    // the display could not be read as a number
};

// The calculator's state machine: display, accumulator, operand, result,
// memory, mode, pending operation, operand count and the fresh flag. Numbers
// are shown in the shortest general decimal form with "," as the separator.
// "perm" and "comb" are exact 64-bit products; a result that is not finite
// shows the error text instead of "inf" or "nan". No key sequence throws.
class Calculator {
  public:
    Calculator();

    CalculatorNotice Press(CalculatorKey key);

    QString Display() const { return display_; }
    bool MemoryInUse() const { return memoryMarked_; }  // "Mem" red
    double Memory() const { return memory_; }

    // "ERRORE - seleziona AC " in the interface language.
    static QString ErrorText();
    // The initial display, the window's caption: "VelmoraLotto®  calcola...".
    static QString TitleText();

  private:
    enum class Mode { None, Numbers, Operator, ClearEntry };

    void PressDigit(int digit);
    CalculatorNotice PressOperator(CalculatorKey key);
    CalculatorNotice PressFunction(CalculatorKey key);
    void AllClear();
    void Show(double value);
    void ShowText(const QString& text);
    void ShowError();

    QString display_;
    double accumulator_ = 0;
    double operand_ = 0;
    double result_ = 0;
    double memory_ = 0;
    Mode mode_ = Mode::None;
    CalculatorKey pending_ = CalculatorKey::AllClear;  // AllClear stands for " " (none)
    int count_ = 0;
    bool fresh_ = false;
    bool memoryMarked_ = false;
    // The error text is on the display (whatever the language it was written in).
    bool showingError_ = false;
};

}  // namespace radar
