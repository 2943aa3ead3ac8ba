/*
 * Converts StoredColor to and from the settings file's text. Fixed colours are 0xRRGGBB in memory
 * but 0x00BBGGRR in the file, so every crossing goes through the byte swap. ToSettingText prefers
 * a system colour's name, then a matching colour name, then "$" with eight hex digits.
 * FromSettingText reads those forms and decimal numbers too, and sends numbers through
 * FromStoredNumber so that flagged system indexes come back as system colours.
 */
#include "stored_color.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace radar {

namespace {

// Values in the file are 0x00BBGGRR, red in the low byte.
std::uint32_t BgrFromRgb(std::uint32_t rgb) {
    // Swaps the low and high bytes and drops the top byte, so 0x123456 becomes 0x563412. The swap
    // is its own inverse, which is why RgbFromBgr reuses it.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

std::uint32_t RgbFromBgr(std::uint32_t bgr) {
    return BgrFromRgb(bgr & 0xFFFFFF);
}

struct NamedColor {
    const char* name;
    std::uint32_t bgr;
};

// The values are in file order, 0x00BBGGRR, and lookups take the first entry that matches.
constexpr std::array<NamedColor, 20> NamedColors{{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

struct NamedSystemColor {
    const char* name;
    StoredColor::System role;
    std::uint32_t index;  // the desktop's colour index, stored as 0xFF0000ii
};

constexpr std::array<NamedSystemColor, 9> SystemColors{{
    {"clWindowText", StoredColor::System::WindowText, 8},
    {"clWindow", StoredColor::System::Window, 5},
    {"clBtnFace", StoredColor::System::BtnFace, 15},
    {"clBtnText", StoredColor::System::BtnText, 18},
    {"clHighlight", StoredColor::System::Highlight, 13},
    {"clHighlightText", StoredColor::System::HighlightText, 14},
    {"clGrayText", StoredColor::System::GrayText, 17},
    {"clInfoBk", StoredColor::System::InfoBk, 24},
    {"clInfoText", StoredColor::System::InfoText, 23},
}};

constexpr std::uint32_t SystemColorFlag = 0xFF000000;

// A number whose top byte is 0xFF and whose low 24 bits match a table index becomes that system
// colour, so 0xFF000008 gives WindowText. Any other number is read as BGR with the top byte
// dropped, so 0xFF000063 gives the fixed RGB colour 0x630000.
StoredColor FromStoredNumber(std::uint32_t number) {
    if ((number & 0xFF000000) == SystemColorFlag) {
        for (const NamedSystemColor& entry : SystemColors) {
            if ((number & 0xFFFFFF) == entry.index) {
                return StoredColor::SystemColor(entry.role);
            }
        }
    }
    return StoredColor{StoredColor::System::None, RgbFromBgr(number)};
}

bool IsHexDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    });
}

}  // namespace

// Clamps each channel to 0..255 before packing, so Rgb(300, -5, 16) stores 0xFF0010.
StoredColor StoredColor::Rgb(int red, int green, int blue) {
    const auto channel = [](int value) {
        return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
    };
    return StoredColor{System::None, (channel(red) << 16) | (channel(green) << 8) | channel(blue)};
}

// Every role other than None has a table entry, so system colours are always written by name. A
// fixed colour is swapped to BGR and, when no colour name has that value, written as "$" and eight
// upper-case hex digits: RGB 0x123456 gives "$00563412".
QString StoredColor::ToSettingText() const {
    if (system != System::None) {
        for (const NamedSystemColor& entry : SystemColors) {
            if (entry.role == system) {
                return QString::fromLatin1(entry.name);
            }
        }
    }
    const std::uint32_t bgr = BgrFromRgb(rgb & 0xFFFFFF);
    for (const NamedColor& entry : NamedColors) {
        if (entry.bgr == bgr) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

// Names are matched case-insensitively after trimming, with system names tried first. "$" takes
// one to eight hex digits. Decimal allows only an optional leading "-" followed by digits, within
// INT32_MIN..UINT32_MAX. The cast keeps the low 32 bits, so "-16777208" becomes 0xFF000008,
// WindowText's stored number. A lone "-" fails toLongLong and is refused.
std::optional<StoredColor> StoredColor::FromSettingText(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const NamedSystemColor& entry : SystemColors) {
        if (trimmed.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return SystemColor(entry.role);
        }
    }
    for (const NamedColor& entry : NamedColors) {
        if (trimmed.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            return StoredColor{System::None, RgbFromBgr(entry.bgr)};
        }
    }
    if (trimmed.startsWith(QLatin1Char('$'))) {
        const QStringView digits = QStringView(trimmed).mid(1);
        if (digits.isEmpty() || digits.size() > 8 || !IsHexDigits(digits)) {
            return std::nullopt;
        }
        return FromStoredNumber(digits.toUInt(nullptr, 16));
    }
    // Decimal as a signed 32-bit number, so system colours read as negatives.
    const bool digitsOnly =
        !trimmed.isEmpty() &&
        std::all_of(trimmed.begin() + (trimmed.startsWith(QLatin1Char('-')) ? 1 : 0), trimmed.end(),
                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok, 10);
    if (!digitsOnly || !ok || number < INT32_MIN || number > UINT32_MAX) {
        return std::nullopt;
    }
    return FromStoredNumber(static_cast<std::uint32_t>(number));
}

}  // namespace radar
