#pragma once

#include <QLocale>
#include <QTranslator>

namespace radar {

// Language indices as the settings file stores them.
inline constexpr int EnglishLanguage = 0;
inline constexpr int ItalianLanguage = 1;

// Any stored index other than Italian means English, as a first start does.
int EffectiveLanguageIndex(int storedIndex);

// The locale numbers and dates are shown in: the language's month and day
// names, and always "," as the decimal separator, as the program's reports and
// settings use it.
QLocale ProgramLocale(int languageIndex);

// The program's texts are written in Italian; English comes from the embedded
// translation. One switch per process, owned by main.
class LanguageSwitch {
  public:
    LanguageSwitch() = default;
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // Installs or removes the English translation; Qt then sends every widget a
    // LanguageChange event. Returns the effective index.
    int Apply(int languageIndex);
    int Current() const { return current_; }

  private:
    QTranslator english_;
    bool installed_ = false;
    int current_ = ItalianLanguage;
};

}  // namespace radar
