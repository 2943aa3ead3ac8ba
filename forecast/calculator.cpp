#include "calculator.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

namespace radar {

namespace {

// Digits significant enough for every sum a user types, few enough that
// 0,1 + 0,2 reads 0,3.
constexpr int SignificantDigits = 15;
// The value of "pi" is the one the calculator always had.
constexpr double PiKeyValue = 3.141592;
// Above this n! is no longer finite.
constexpr double LargestFactorial = 170;
// 2^63: no count of arrangements or combinations reaches it.
constexpr double CountLimit = 9223372036854775808.0;

QString FormatNumber(double value) {
    if (value == 0) {
        value = 0;  // no "-0"
    }
    return QString::number(value, 'g', SignificantDigits)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// The display read back with "," as the separator; a "." makes it no number
// (the "0." shown after AC is not one).
std::optional<double> ReadNumber(const QString& text) {
    if (text.contains(QLatin1Char('.'))) {
        return std::nullopt;
    }
    bool ok = false;
    const double value =
        QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool IsDigit(CalculatorKey key) {
    return key >= CalculatorKey::Digit0 && key <= CalculatorKey::Digit9;
}

bool IsOperator(CalculatorKey key) {
    return key >= CalculatorKey::Divide && key <= CalculatorKey::Comb;
}

// n (n-1) ... (n-k+1), or nothing when it does not fit in 63 bits.
std::optional<std::int64_t> Arrangements(std::int64_t n, std::int64_t k) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t product = 1;
    // Every factor but perhaps the first is at least 2, so an overflow ends
    // the loop within 64 steps whatever n and k are.
    for (std::int64_t factor = n - k + 1; factor <= n; ++factor) {
        if (product > largest / factor) {
            return std::nullopt;
        }
        product *= factor;
    }
    return product;
}

// C(n, k) by the multiplicative formula, dividing at each step so that no
// intermediate value exceeds the result; nothing when it does not fit in 63 bits.
std::optional<std::int64_t> Combinations(std::int64_t n, std::int64_t k) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t m = std::min(k, n - k);
    std::int64_t value = 1;  // C(n - m + i, i) after step i
    // C(n - m + i, i) >= C(2i, i), so an overflow ends the loop within 34 steps.
    for (std::int64_t i = 1; i <= m; ++i) {
        const std::int64_t common = std::gcd(value, i);
        const std::int64_t factor = (n - m + i) / (i / common);  // exact
        value /= common;
        if (value > largest / factor) {
            return std::nullopt;
        }
        value *= factor;
    }
    return value;
}

// "perm" or "comb" of n = a taken k = x at a time; nothing for unsuitable
// arguments (the condition is strictly n > k > 0) or a count beyond 2^63.
std::optional<double> CountOf(CalculatorKey key, double a, double x) {
    if (!(a > x && a > 0 && x > 0) || a >= CountLimit) {
        return std::nullopt;
    }
    const auto n = static_cast<std::int64_t>(std::round(a));
    const auto k = static_cast<std::int64_t>(std::round(x));
    const auto count = key == CalculatorKey::Perm ? Arrangements(n, k) : Combinations(n, k);
    if (!count) {
        return std::nullopt;
    }
    return static_cast<double>(*count);
}

// n! of round(v) in floating point; nothing below 0.
std::optional<double> Factorial(double v) {
    const double n = std::round(v);
    if (!(n >= 0)) {
        return std::nullopt;
    }
    if (n > LargestFactorial) {
        return std::numeric_limits<double>::infinity();
    }
    double product = 1;
    for (int factor = 2; factor <= static_cast<int>(n); ++factor) {
        product *= factor;
    }
    return product;
}

struct Outcome {
    std::optional<double> value;  // nothing: the error text
    CalculatorNotice notice = CalculatorNotice::None;
};

Outcome ApplyOperator(CalculatorKey pending, double a, double x) {
    switch (pending) {
        case CalculatorKey::Add:
            return {a + x};
        case CalculatorKey::Subtract:
            return {a - x};
        case CalculatorKey::Multiply:
            return {a * x};
        case CalculatorKey::Divide:
            if (x == 0) {
                return {a, CalculatorNotice::DivideByZero};
            }
            return {a / x};
        case CalculatorKey::Equals:
            return {x};
        case CalculatorKey::Power:
            return {std::pow(a, x)};
        case CalculatorKey::Perm:
        case CalculatorKey::Comb:
            return {CountOf(pending, a, x)};
        default:
            return {a};  // no operation pending
    }
}

// The functions that read only the display; `result` is the last result.
Outcome ApplyFunction(CalculatorKey key, double v, double result) {
    switch (key) {
        case CalculatorKey::Sqrt:
            if (v > 0) {
                return {std::sqrt(v)};
            }
            return {result, CalculatorNotice::SqrtDomain};
        case CalculatorKey::Ln:
            return {std::log(v)};
        case CalculatorKey::Log:
            return {std::log(v) / std::log(10.0)};
        case CalculatorKey::Exp:
            return {std::exp(v)};
        case CalculatorKey::Factorial:
            return {Factorial(v)};
        case CalculatorKey::Sin:
            return {std::sin(v)};
        case CalculatorKey::Cos:
            return {std::cos(v)};
        case CalculatorKey::Tan:
            return {std::sin(v) / std::cos(v)};
        case CalculatorKey::Pi:
            return {PiKeyValue};
        case CalculatorKey::Square:
            return {v * v};
        case CalculatorKey::Reciprocal:
            return {1 / v};
        case CalculatorKey::Negate:
            return {-v};
        default:
            return {v};  // the memory keys show the value they took
    }
}

bool Shows(const Outcome& outcome) {
    return outcome.value && std::isfinite(*outcome.value);
}

}  // namespace

QString CalculatorKeyCaption(CalculatorKey key) {
    static const std::array<const char*, CalculatorKeyCount> captions = {
        "0",   "1",  "2",   "3",   "4",   "5",    "6",    "7",   "8",  "9",   "Rcl", "/",
        "+",   "x",  "-",   "=",   "Y^x", "perm", "comb", "sqr", "ln", "log", "e^x", "n !",
        "sin", "pi", "cos", "x^2", "tan", "1/x",  "+/-",  "Sto", "M+", "Clr", "CE",  "AC"};
    const auto index = static_cast<std::size_t>(key);
    return index < captions.size() ? QString::fromLatin1(captions[index]) : QString();
}

Calculator::Calculator() : display_(TitleText()) {}

QString Calculator::ErrorText() {
    return QCoreApplication::translate("Calculator", "ERRORE - seleziona AC ");
}

QString Calculator::TitleText() {
    return QStringLiteral("VelmoraLotto®  calcola...");
}

CalculatorNotice Calculator::Press(CalculatorKey key) {
    if (IsDigit(key)) {
        PressDigit(static_cast<int>(key) - static_cast<int>(CalculatorKey::Digit0));
        return CalculatorNotice::None;
    }
    if (IsOperator(key)) {
        return PressOperator(key);
    }
    switch (key) {
        case CalculatorKey::Recall:
            Show(memory_);
            mode_ = Mode::Numbers;
            return CalculatorNotice::None;
        case CalculatorKey::ClearEntry:
            ShowText(QStringLiteral("0"));
            mode_ = Mode::ClearEntry;
            return CalculatorNotice::None;
        case CalculatorKey::AllClear:
            AllClear();
            return CalculatorNotice::None;
        default:
            return PressFunction(key);
    }
}

void Calculator::PressDigit(int digit) {
    // A digit also replaces the error text, whatever the mode.
    if (mode_ != Mode::Numbers || showingError_) {
        ShowText(QString());
    }
    const QString typed = QString::number(digit);
    if (fresh_) {
        ShowText(typed);
        fresh_ = false;
    } else {
        ShowText(display_ + typed);
    }
    mode_ = Mode::Numbers;
}

// A display that cannot be read, or a result that cannot be shown, leaves
// every register as it was.
CalculatorNotice Calculator::PressOperator(CalculatorKey key) {
    const int count = mode_ == Mode::Numbers ? count_ + 1 : count_;
    CalculatorNotice notice = CalculatorNotice::None;
    if (count >= 1) {
        const std::optional<double> value = ReadNumber(display_);
        if (!value) {
            return CalculatorNotice::NotANumber;
        }
        if (count == 1) {
            accumulator_ = *value;
        } else {
            const Outcome outcome = ApplyOperator(pending_, accumulator_, *value);
            if (!Shows(outcome)) {
                ShowError();
                return CalculatorNotice::None;
            }
            operand_ = *value;
            accumulator_ = *outcome.value;
            notice = outcome.notice;
            Show(accumulator_);
        }
    }
    count_ = std::min(count, 1);
    mode_ = Mode::Operator;
    pending_ = key;
    return notice;
}

CalculatorNotice Calculator::PressFunction(CalculatorKey key) {
    const std::optional<double> value = ReadNumber(display_);
    if (!value) {
        return CalculatorNotice::NotANumber;
    }
    const Outcome outcome = ApplyFunction(key, *value, result_);
    double memory = memory_;
    if (key == CalculatorKey::Store) {
        memory = *value;
    } else if (key == CalculatorKey::MemoryAdd) {
        memory += *value;
    } else if (key == CalculatorKey::MemoryClear) {
        memory = 0;
    }
    if (!Shows(outcome) || !std::isfinite(memory)) {
        ShowError();
        return CalculatorNotice::None;
    }
    if (key == CalculatorKey::Store || key == CalculatorKey::MemoryAdd ||
        key == CalculatorKey::MemoryClear) {
        memory_ = memory;
        memoryMarked_ = key != CalculatorKey::MemoryClear;
    }
    result_ = *outcome.value;
    Show(result_);
    mode_ = Mode::Numbers;
    fresh_ = true;
    return outcome.notice;
}

// Clears the memory too, but leaves the "Mem" mark as it is.
void Calculator::AllClear() {
    ShowText(QStringLiteral("0."));
    count_ = 0;
    mode_ = Mode::None;
    pending_ = CalculatorKey::AllClear;
    fresh_ = false;
    memory_ = 0;
}

void Calculator::Show(double value) {
    ShowText(FormatNumber(value));
}

void Calculator::ShowText(const QString& text) {
    display_ = text;
    showingError_ = false;
}

void Calculator::ShowError() {
    display_ = ErrorText();
    showingError_ = true;
}

}  // namespace radar
