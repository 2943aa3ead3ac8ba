/*
 * Maps a stored language index to the language in force and to the locale for numbers and dates,
 * and switches the application's texts between Italian and English. Apply keeps a single English
 * translator and installs or removes it on the application as the index changes. The destructor
 * takes the translator off the application if it is still installed.
 */
#include "language.h"

#include <QCoreApplication>

namespace radar {

int EffectiveLanguageIndex(int storedIndex) {
    return storedIndex == ItalianLanguage ? ItalianLanguage : EnglishLanguage;
}

QLocale ProgramLocale(int languageIndex) {
    // English as written in Germany keeps English names with a decimal comma.
    return EffectiveLanguageIndex(languageIndex) == ItalianLanguage
               ? QLocale(QLocale::Italian, QLocale::Italy)
               : QLocale(QLocale::English, QLocale::Germany);
}

LanguageSwitch::~LanguageSwitch() {
    // Without this removal, the application would keep a pointer to a translator that is destroyed
    // along with this object.
    if (installed_) {
        QCoreApplication::removeTranslator(&english_);
    }
}

int LanguageSwitch::Apply(int languageIndex) {
    current_ = EffectiveLanguageIndex(languageIndex);
    const bool wantEnglish = current_ == EnglishLanguage;
    if (wantEnglish && !installed_) {
        // The translation file is loaded only on the first switch and reused later. If loading
        // fails, the English index is still returned, with no translator installed.
        if (english_.isEmpty() && !english_.load(QStringLiteral(":/i18n/velmoraradar_en.qm"))) {
            return current_;
        }
        // Takes installTranslator's own result, so an install the application refused is never
        // removed later.
        installed_ = QCoreApplication::installTranslator(&english_);
    } else if (!wantEnglish && installed_) {
        QCoreApplication::removeTranslator(&english_);
        installed_ = false;
    }
    return current_;
}

}  // namespace radar
