#pragma once

#include "ini_file.h"
#include "lotto_game.h"
#include "stored_color.h"
#include "web_addresses.h"

#include <array>

namespace radar {

// Payout odds of the five classes and the withholding.
struct PayoutOdds {
    double Estratto = 5;
    double Ambo = 41;
    double Terno = 459;
    double Quaterna = 4095;
    double Cinquina = 44370;
    double Ritenuta = 0;
    friend bool operator==(const PayoutOdds&, const PayoutOdds&) = default;
};

struct NumberColor {
    StoredColor text = StoredColor::SystemColor(StoredColor::System::WindowText);
    StoredColor background = StoredColor::SystemColor(StoredColor::System::Window);
    friend bool operator==(const NumberColor&, const NumberColor&) = default;
};

// Colours of numbers 1..42; element 0 is unused.
using NumberColors = std::array<NumberColor, HighestNumber + 1>;

// The folder of the update service the new-version check asks and downloads
// from: the reference service running on this computer.
inline QString DefaultUpdateAddress() {
    return LocalServiceAddress() + QStringLiteral("/velmorairish/update/");
}

// The program's preferences as LoadSettings reads them and SaveSettings writes
// them. Each missing or unreadable key keeps its default.
struct ProgramSettings {
    bool ShowTipsOnStartUp = false;
    int ActualTip = 0;
    bool DisplaySplash = true;
    bool MinimizeTray = false;
    int Inizio = 1;
    int Fine = 6885;
    QString SkinFile;
    int LanguageIndex = 0;  // 0 = English, 1 = Italian
    PayoutOdds Odds;
    bool VersionCheck = false;  // the new-version check may ask the update service
    QString UpdateAddress = DefaultUpdateAddress();
};

ProgramSettings LoadSettings(const IniFile& file);
// Writes "SetTabelle", "Skin", "Language", "Quote" and the update keys of
// "Web" in one atomic save.
FileStatus SaveSettings(IniFile& file, const ProgramSettings& settings);

// Reads "FColor"n/"BColor"n of "Colori"; a missing or bad value keeps the default.
NumberColors ReadNumberColors(const IniFile& file);
// Erases "Colori" and writes the 84 keys, "FColor"n before "BColor"n.
FileStatus WriteNumberColors(IniFile& file, const NumberColors& colors);

// Top, left, client height, client width: "10,20,300,400".
struct WindowPlacement {
    int top = 0;
    int left = 0;
    int clientHeight = 0;
    int clientWidth = 0;
    QString ToSettingText() const;
    // Nothing unless the text is exactly four comma-separated integers.
    static std::optional<WindowPlacement> FromSettingText(const QString& text);
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

inline const QString PlacementSection = QStringLiteral("PositionForm");

// The default placement text of a window's key; "0,0,480,640" for a key
// without one.
QString DefaultPlacementText(const QString& key);

// The stored placement of `key`, the default text when the stored one is missing
// or malformed, nothing when neither parses.
std::optional<WindowPlacement> ReadWindowPlacement(const IniFile& file, const QString& section,
                                                   const QString& key, const QString& defaultText);
FileStatus WriteWindowPlacement(IniFile& file, const QString& section, const QString& key,
                                const WindowPlacement& placement);

}  // namespace radar
