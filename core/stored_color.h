#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace radar {

// A colour as the settings file stores it: either one of the desktop's system
// colours (drawn from the palette at show time) or a fixed RGB value. Written as
// its symbolic name when it has one ("clWindowText", "clRed") and otherwise as
// "$00BBGGRR".
struct StoredColor {
    enum class System {
        None,  // a fixed RGB colour
        WindowText,
        Window,
        BtnFace,
        BtnText,
        Highlight,
        HighlightText,
        GrayText,
        InfoBk,
        InfoText,
    };

    System system = System::None;
    std::uint32_t rgb = 0;  // 0xRRGGBB, used when system == None

    static StoredColor Rgb(int red, int green, int blue);
    static StoredColor SystemColor(System role) { return StoredColor{role, 0}; }

    int Red() const { return static_cast<int>((rgb >> 16) & 0xFF); }
    int Green() const { return static_cast<int>((rgb >> 8) & 0xFF); }
    int Blue() const { return static_cast<int>(rgb & 0xFF); }

    QString ToSettingText() const;
    static std::optional<StoredColor> FromSettingText(const QString& text);

    friend bool operator==(const StoredColor&, const StoredColor&) = default;
};

}  // namespace radar
