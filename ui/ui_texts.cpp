#include "ui_texts.h"

#include "core/language.h"
#include "core/radar_state.h"

#include <QApplication>
#include <QElapsedTimer>

namespace radar {

int ApplyUITexts(LanguageSwitch& language, int languageIndex) {
    QElapsedTimer elapsed;
    elapsed.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int effective = EffectiveLanguageIndex(languageIndex);
    // The locale first: windows re-reading their texts also re-read dates.
    QLocale::setDefault(ProgramLocale(effective));
    language.Apply(effective);
    // Qt posts the change to each window; deliver it now, so every window has
    // its new texts before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QApplication::restoreOverrideCursor();
    return static_cast<int>(elapsed.elapsed());
}

int ChooseLanguage(RadarState& state, LanguageSwitch& language, int languageIndex) {
    if (state.StartingUp) {
        return -1;
    }
    state.Settings().LanguageIndex = languageIndex;
    return ApplyUITexts(language, languageIndex);
}

}  // namespace radar
