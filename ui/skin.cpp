#include "skin.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace radar {

namespace {

QColor ReadableOn(const QColor& background) {
    return background.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

double RelativeLuminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SystemColor(StoredColor::System role, const QPalette& palette) {
    switch (role) {
        case StoredColor::System::WindowText:
            return palette.color(QPalette::Text);
        case StoredColor::System::Window:
            return palette.color(QPalette::Base);
        case StoredColor::System::BtnFace:
            return palette.color(QPalette::Button);
        case StoredColor::System::BtnText:
            return palette.color(QPalette::ButtonText);
        case StoredColor::System::Highlight:
            return palette.color(QPalette::Highlight);
        case StoredColor::System::HighlightText:
            return palette.color(QPalette::HighlightedText);
        case StoredColor::System::GrayText:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case StoredColor::System::InfoBk:
            return palette.color(QPalette::ToolTipBase);
        case StoredColor::System::InfoText:
            return palette.color(QPalette::ToolTipText);
        case StoredColor::System::None:
            break;
    }
    return {};
}

}  // namespace

QColor ToQColor(const StoredColor& color, const QPalette& palette) {
    if (color.system != StoredColor::System::None) {
        return SystemColor(color.system, palette);
    }
    return QColor(color.Red(), color.Green(), color.Blue());
}

QColor ReadableTextColor(const QColor& wanted, const QColor& background) {
    constexpr double Readable = 3.0;
    if (ContrastRatio(wanted, background) >= Readable) {
        return wanted;
    }
    const bool darkBackground = RelativeLuminance(background) < 0.18;
    QColor shade = wanted.toHsl();
    for (int step = 0; step < 20 && ContrastRatio(shade, background) < Readable; ++step) {
        const int lightness = shade.lightness() + (darkBackground ? 12 : -12);
        shade.setHsl(shade.hslHue(), shade.hslSaturation(), std::clamp(lightness, 0, 255));
    }
    return shade.toRgb();
}

QPalette SkinPalette(const SkinDefinition& skin) {
    const QPalette base = QApplication::style()->standardPalette();
    const QColor face = ToQColor(skin.face, base);
    const QColor text = ToQColor(skin.text, base);
    const QColor low = ToQColor(skin.low, base);
    const QColor high = ToQColor(skin.high, base);
    const bool dark = face.lightness() < 110;
    const QColor fieldBase = dark ? face.darker(125) : face.lighter(112);

    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, fieldBase);
    palette.setColor(QPalette::AlternateBase, dark ? face.lighter(115) : face.darker(104));
    palette.setColor(QPalette::Light, face.lighter(135));
    palette.setColor(QPalette::Midlight, face.lighter(115));
    palette.setColor(QPalette::Mid, low);
    palette.setColor(QPalette::Dark, low.darker(130));
    palette.setColor(QPalette::Shadow, low.darker(200));
    palette.setColor(QPalette::Highlight, high);
    palette.setColor(QPalette::HighlightedText, ReadableOn(high));
    palette.setColor(QPalette::Link, high);
    palette.setColor(QPalette::ToolTipBase, fieldBase);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, low);
    const QColor disabledText = dark ? low.lighter(130) : low.darker(120);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    return palette;
}

void ApplySkin(QApplication& app, const SkinDefinition& skin) {
    QApplication::setPalette(SkinPalette(skin));
    app.setStyleSheet(skin.styleSheet);
}

void ApplyBuiltInLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(QApplication::style()->standardPalette());
    app.setStyleSheet(QString());
}

}  // namespace radar
