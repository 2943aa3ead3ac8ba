/*
 * Reads and writes the program's preferences, number colours and window placements through
 * IniFile. Preferences sit under fixed section and key names. Each value is read with the
 * default-constructed ProgramSettings value as its fallback, and all values are written in a
 * single batch. Every number from 1 to HighestNumber has a text colour and a background colour,
 * which are rewritten as a whole section. A window placement is stored as four comma-separated
 * integers. Unknown windows, and stored texts that fail to parse, fall back to a per-window
 * default.
 */
#include "settings.h"

#include <QHash>

namespace radar {

namespace {

// These are the section names inside the settings file. Reads and writes must use the same
// spelling for a value to round-trip.
const QString TableSection = QStringLiteral("SetTabelle");
const QString SkinSection = QStringLiteral("Skin");
const QString LanguageSection = QStringLiteral("Language");
const QString OddsSection = QStringLiteral("Quote");
const QString ColorSection = QStringLiteral("Colori");
const QString WebSection = QStringLiteral("Web");

// Number 7, for example, uses the keys "FColor7" and "BColor7".
QString TextColorKey(int number) {
    return QStringLiteral("FColor%1").arg(number);
}
QString BackgroundColorKey(int number) {
    return QStringLiteral("BColor%1").arg(number);
}

// A missing key and text that StoredColor cannot parse both give def, so a damaged entry never
// replaces a colour.
StoredColor ReadColor(const IniFile& file, const QString& key, const StoredColor& def) {
    const std::optional<QString> text = file.Value(ColorSection, key);
    if (!text) {
        return def;
    }
    return StoredColor::FromSettingText(*text).value_or(def);
}

}  // namespace

ProgramSettings LoadSettings(const IniFile& file) {
    // def supplies the fallback for every key, so a missing or unreadable key leaves the
    // constructor's value. Every field that is listed gets assigned.
    const ProgramSettings def;
    ProgramSettings s;
    s.ShowTipsOnStartUp = ReadSettingValue(file, TableSection, QStringLiteral("ShowTipsOnStartUp"),
                                           def.ShowTipsOnStartUp);
    s.ActualTip = ReadSettingValue(file, TableSection, QStringLiteral("ActualTip"), def.ActualTip);
    s.DisplaySplash =
        ReadSettingValue(file, TableSection, QStringLiteral("DisplaySplash"), def.DisplaySplash);
    s.MinimizeTray =
        ReadSettingValue(file, TableSection, QStringLiteral("MinimizeTray"), def.MinimizeTray);
    // RadarState::LoadSettings copies these two into the analysis period until an archive loads.
    s.Inizio = ReadSettingValue(file, TableSection, QStringLiteral("Inizio"), def.Inizio);
    s.Fine = ReadSettingValue(file, TableSection, QStringLiteral("Fine"), def.Fine);
    s.SkinFile = ReadSettingValue(file, SkinSection, QStringLiteral("File"), def.SkinFile);
    // The index is stored as read, and EffectiveLanguageIndex later treats any value other than
    // Italian as English.
    s.LanguageIndex =
        ReadSettingValue(file, LanguageSection, QStringLiteral("Lang"), def.LanguageIndex);
    s.Odds.Estratto =
        ReadSettingValue(file, OddsSection, QStringLiteral("Estratto"), def.Odds.Estratto);
    s.Odds.Ambo = ReadSettingValue(file, OddsSection, QStringLiteral("Ambo"), def.Odds.Ambo);
    s.Odds.Terno = ReadSettingValue(file, OddsSection, QStringLiteral("Terno"), def.Odds.Terno);
    s.Odds.Quaterna =
        ReadSettingValue(file, OddsSection, QStringLiteral("Quaterna"), def.Odds.Quaterna);
    s.Odds.Cinquina =
        ReadSettingValue(file, OddsSection, QStringLiteral("Cinquina"), def.Odds.Cinquina);
    s.Odds.Ritenuta =
        ReadSettingValue(file, OddsSection, QStringLiteral("Ritenuta"), def.Odds.Ritenuta);
    s.VersionCheck =
        ReadSettingValue(file, WebSection, QStringLiteral("VersionCheck"), def.VersionCheck);
    s.UpdateAddress =
        ReadSettingValue(file, WebSection, QStringLiteral("UpdateAddress"), def.UpdateAddress);
    return s;
}

FileStatus SaveSettings(IniFile& file, const ProgramSettings& s) {
    // All sixteen values go into one batch. The individual write results are not checked, and
    // EndBatch gives the single status returned.
    file.BeginBatch();
    WriteSettingValue(file, TableSection, QStringLiteral("ShowTipsOnStartUp"), s.ShowTipsOnStartUp);
    WriteSettingValue(file, TableSection, QStringLiteral("ActualTip"), s.ActualTip);
    WriteSettingValue(file, TableSection, QStringLiteral("DisplaySplash"), s.DisplaySplash);
    WriteSettingValue(file, TableSection, QStringLiteral("MinimizeTray"), s.MinimizeTray);
    WriteSettingValue(file, TableSection, QStringLiteral("Inizio"), s.Inizio);
    WriteSettingValue(file, TableSection, QStringLiteral("Fine"), s.Fine);
    WriteSettingValue(file, SkinSection, QStringLiteral("File"), s.SkinFile);
    WriteSettingValue(file, LanguageSection, QStringLiteral("Lang"), s.LanguageIndex);
    WriteSettingValue(file, OddsSection, QStringLiteral("Estratto"), s.Odds.Estratto);
    WriteSettingValue(file, OddsSection, QStringLiteral("Ambo"), s.Odds.Ambo);
    WriteSettingValue(file, OddsSection, QStringLiteral("Terno"), s.Odds.Terno);
    WriteSettingValue(file, OddsSection, QStringLiteral("Quaterna"), s.Odds.Quaterna);
    WriteSettingValue(file, OddsSection, QStringLiteral("Cinquina"), s.Odds.Cinquina);
    WriteSettingValue(file, OddsSection, QStringLiteral("Ritenuta"), s.Odds.Ritenuta);
    WriteSettingValue(file, WebSection, QStringLiteral("VersionCheck"), s.VersionCheck);
    WriteSettingValue(file, WebSection, QStringLiteral("UpdateAddress"), s.UpdateAddress);
    return file.EndBatch();
}

NumberColors ReadNumberColors(const IniFile& file) {
    // Colours are indexed by the number itself, from 1 to HighestNumber. Slot 0 is neither read
    // nor written here.
    NumberColors colors;
    for (int n = 1; n <= HighestNumber; ++n) {
        NumberColor& color = colors[static_cast<std::size_t>(n)];
        // The fallback is the colour already in the slot, so a missing or bad key keeps the
        // default NumberColors value.
        color.text = ReadColor(file, TextColorKey(n), color.text);
        color.background = ReadColor(file, BackgroundColorKey(n), color.background);
    }
    return colors;
}

FileStatus WriteNumberColors(IniFile& file, const NumberColors& colors) {
    // Erasing first drops keys an older version may have left behind.
    file.BeginBatch();
    // The erase and every SetValue belong to the same batch, so EndBatch reports on the whole
    // rewrite.
    file.EraseSection(ColorSection);
    for (int n = 1; n <= HighestNumber; ++n) {
        const NumberColor& color = colors[static_cast<std::size_t>(n)];
        file.SetValue(ColorSection, TextColorKey(n), color.text.ToSettingText());
        file.SetValue(ColorSection, BackgroundColorKey(n), color.background.ToSettingText());
    }
    return file.EndBatch();
}

QString WindowPlacement::ToSettingText() const {
    // The field order is top, left, clientHeight, clientWidth. For example, {10,20,300,400}
    // becomes "10,20,300,400".
    return QStringLiteral("%1,%2,%3,%4").arg(top).arg(left).arg(clientHeight).arg(clientWidth);
}

std::optional<WindowPlacement> WindowPlacement::FromSettingText(const QString& text) {
    // Exactly four pieces are required, so "1,2,3" and "1,2,3,4,5" are both rejected.
    const QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() != 4) {
        return std::nullopt;
    }
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Spaces around a piece are trimmed, so " 1, 2,3 ,4" parses. Any piece that is not a
        // base-10 integer rejects the whole text.
        values[i] = pieces[i].trimmed().toInt(&ok, 10);
        if (!ok) {
            return std::nullopt;
        }
    }
    // The values go in the same order ToSettingText writes them, so the two functions round-trip.
    return WindowPlacement{values[0], values[1], values[2], values[3]};
}

QString DefaultPlacementText(const QString& key) {
    // The static lookup is built once, on the first call, and shared by every later call.
    static const QHash<QString, QString> defaults = [] {
        const std::pair<const char*, const char*> table[] = {
            {"FormMain", "0,0,476,500"},
            {"FormCarica", "0,0,400,448"},
            {"FormCalendari", "0,0,282,383"},
            {"FormClipBoard", "0,0,285,253"},
            {"FormEstrazioni", "0,0,376,687"},
            {"FormRitardi", "0,0,448,632"},
            {"FormRitardiAmbo2", "0,0,453,703"},
            {"FormTabelle", "0,0,446,633"},
            {"FormTabelleView", "0,0,300,300"},
            {"FormGesTabelle", "0,0,423,631"},
            {"FormGrafici", "0,0,393,632"},
            {"FormScriptPascal", "0,0,427,622"},
            {"FormEditor", "0,0,309,590"},
            {"FormInfo", "0,0,253,368"},
            {"PrintDlg", "0,0,373,592"},
            {"FormGraficoFrequenza", "0,0,393,632"},
            {"FormGraficoEstratti", "0,0,373,632"},
            {"FormIsocroni", "0,0,443,632"},
            {"FormCiclometria", "0,0,573,792"},
            {"FormCaldi", "0,0,373,642"},
            {"FormPrevisioni", "0,0,414,680"},
            {"FormProgressioni", "0,0,288,602"},
            {"FormCombinazioni", "0,0,303,584"},
            {"FormSistemi", "0,0,283,602"},
            {"FormVerifica", "0,0,353,632"},
            {"FormCalcola", "0,0,258,257"},
            {"FormScriptBasic", "0,0,427,622"},
            {"FormWebUpdate", "0,0,240,392"},
            {"FormTips", "0,0,157,300"},
            {"PageSetupDlg", "0,0,397,632"},
            // The guide, which has no size of its own in the older files.
            {"FormHelp", "0,0,580,820"},
        };
        // Keys compare without regard to case, as they do in the file.
        QHash<QString, QString> hash;
        for (const auto& [name, text] : table) {
            // Names are lowercased on insert, and the key is lowercased on lookup, so "FORMMAIN"
            // finds the "FormMain" entry.
            hash.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(text));
        }
        return hash;
    }();
    // A window not in the table gets top 0, left 0, height 480 and width 640.
    return defaults.value(key.toLower(), QStringLiteral("0,0,480,640"));
}

std::optional<WindowPlacement> ReadWindowPlacement(const IniFile& file, const QString& section,
                                                   const QString& key, const QString& defaultText) {
    // A stored value is used only if it parses. Otherwise the default text is parsed, and nullopt
    // is returned only if that fails as well.
    if (const std::optional<QString> stored = file.Value(section, key)) {
        if (const std::optional<WindowPlacement> placement =
                WindowPlacement::FromSettingText(*stored)) {
            return placement;
        }
    }
    return WindowPlacement::FromSettingText(defaultText);
}

FileStatus WriteWindowPlacement(IniFile& file, const QString& section, const QString& key,
                                const WindowPlacement& placement) {
    // This is a single SetValue with no batch, and its status is returned directly.
    return file.SetValue(section, key, placement.ToSettingText());
}

}  // namespace radar
