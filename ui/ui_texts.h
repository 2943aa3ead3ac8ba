#pragma once

namespace radar {

class LanguageSwitch;
class RadarState;

// Puts the whole program into language `languageIndex` (1 = Italian, anything
// else English): the locale for month and day names, then the translation,
// whose installation makes every window re-apply its texts, item lists and
// status-bar formats at once. Returns the milliseconds it took. The caller
// stores the index as the program's language first.
int ApplyUITexts(LanguageSwitch& language, int languageIndex);

// The language the user picked in the configuration window: stored and
// applied, unless the program is still starting up, when a widget being set
// up can report a pick nobody made. Returns the milliseconds taken, or -1 when
// the pick was ignored.
int ChooseLanguage(RadarState& state, LanguageSwitch& language, int languageIndex);

}  // namespace radar
