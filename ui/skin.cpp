#include "skin.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace radar {

namespace {

double RelativeLuminance(const QColor& color) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

constexpr double ReadableText = 4.5;  // body text
constexpr double ReadableMark = 3.0;  // outlines, large figures
// Antialiased thin lines and strokes fall short of their colour: outlines and
// greyed words are chosen with this margin so that what is painted reaches
// the mark.
constexpr double PaintedMargin = 1.3;

// Black or white, whichever reads better on `background`.
QColor ReadableOn(const QColor& background) {
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

double LeastContrast(const QColor& color, std::initializer_list<QColor> backgrounds) {
    double least = 21.0;
    for (const QColor& background : backgrounds) {
        least = std::min(least, ContrastRatio(color, background));
    }
    return least;
}

// `wanted` made lighter on dark backgrounds or darker on light ones, keeping
// its hue, until it reaches `target` on every one of `backgrounds`.
QColor ShadeToContrast(const QColor& wanted, std::initializer_list<QColor> backgrounds,
                       double target) {
    const bool darkBackground = RelativeLuminance(*backgrounds.begin()) < 0.18;
    QColor shade = wanted.toHsl();
    for (int step = 0; step < 30 && LeastContrast(shade, backgrounds) < target; ++step) {
        const int lightness = shade.lightness() + (darkBackground ? 10 : -10);
        shade.setHsl(shade.hslHue(), shade.hslSaturation(), std::clamp(lightness, 0, 255));
    }
    return shade.toRgb();
}

// Fusion outlines check boxes and radio buttons a shade darker than the face,
// which on a dark face is next to invisible: this style draws the outline
// again in a colour that stands out from the face on every skin.
class ReadableIndicatorStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
            return;
        }
        const QPalette& palette = option->palette;
        const QColor outline =
            ShadeToContrast(palette.color(QPalette::Mid),
                            {palette.color(QPalette::Window), palette.color(QPalette::Base)},
                            ReadableMark * PaintedMargin);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outline, 1.0));
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(box);
        } else {
            painter->drawRoundedRect(box, 2.0, 2.0);
        }
        painter->restore();
    }
};

// Fusion with readable indicators, installed once: the application owns it
// and deletes it when another style replaces it.
void UseReadableStyle() {
    static QPointer<QStyle> installed;
    if (installed) {
        return;
    }
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        installed = new ReadableIndicatorStyle(fusion);
        QApplication::setStyle(installed);
    }
}

// A widget with a style sheet of its own (the main window's menu bar) keeps
// the look it had until it is polished again.
void RepolishOwnStyleSheets() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->styleSheet().isEmpty()) {
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
            widget->update();
        }
    }
}

// A label's link takes its colour from the palette when its text is set, so
// links shown before the skin keep the old colour (dark blue on a dark face)
// until they are set again.
void RecolourLabelLinks() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr ||
            !label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive)) {
            continue;
        }
        const QString text = label->text();
        label->clear();
        label->setText(text);
    }
}

// The palette goes first, so that the widgets the sheet polishes start from
// it; dropping a sheet puts the plain style back with the style's own palette,
// so the palette goes again when that happened.
void SetLook(QApplication& app, const QPalette& palette, const QString& styleSheet) {
    QApplication::setPalette(palette);
    app.setStyleSheet(styleSheet);
    if (QApplication::palette() != palette) {
        QApplication::setPalette(palette);
    }
    RepolishOwnStyleSheets();
    RecolourLabelLinks();
}

QString CssColor(const QColor& color) {
    return color.name(QColor::HexRgb).toUpper();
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

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ToQColor(const StoredColor& color, const QPalette& palette) {
    if (color.system != StoredColor::System::None) {
        return SystemColor(color.system, palette);
    }
    return QColor(color.Red(), color.Green(), color.Blue());
}

QColor ReadableTextColor(const QColor& wanted, const QColor& background) {
    if (ContrastRatio(wanted, background) >= ReadableMark) {
        return wanted;
    }
    return ShadeToContrast(wanted, {background}, ReadableMark);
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
    // Links and hints are text too: they keep their hue but must read on the
    // faces and the fields alike.
    const QColor link = ShadeToContrast(high, {face, fieldBase}, ReadableText);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    palette.setColor(QPalette::ToolTipBase, fieldBase);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, ShadeToContrast(low, {fieldBase}, ReadableText));
    // Greyed words stay apart from live ones, yet read.
    const QColor disabledText = ShadeToContrast(low, {face, fieldBase}, ReadableMark * 1.5);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    return palette;
}

void PaintEditorFromPalette(QsciScintilla& editor, const QPalette& palette) {
    editor.setPaper(palette.color(QPalette::Base));
    editor.setColor(palette.color(QPalette::Text));
    editor.setCaretForegroundColor(palette.color(QPalette::Text));
    editor.setSelectionBackgroundColor(palette.color(QPalette::Highlight));
    editor.setSelectionForegroundColor(palette.color(QPalette::HighlightedText));
    editor.setMarginsBackgroundColor(palette.color(QPalette::Window));
    editor.setMarginsForegroundColor(palette.color(QPalette::WindowText));
}

WelcomeColors WelcomePageColors(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    if (RelativeLuminance(base) >= 0.18) {
        return {};
    }
    const QColor text = palette.color(QPalette::Text);
    const QColor window = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor heading = palette.color(QPalette::AlternateBase);
    WelcomeColors colors;
    colors.page = CssColor(base);
    colors.text = CssColor(text);
    colors.hover = CssColor(palette.color(QPalette::Link));
    colors.bannerBack = CssColor(window);
    colors.bannerText = CssColor(ShadeToContrast(text, {window}, ReadableText));
    colors.headingBack = CssColor(heading);
    colors.headingText = CssColor(ShadeToContrast(highlight, {heading}, ReadableText));
    colors.boxBack = CssColor(highlight);
    colors.boxText = CssColor(palette.color(QPalette::HighlightedText));
    colors.frame = CssColor(palette.color(QPalette::Mid));
    colors.logo = CssColor(ShadeToContrast(highlight, {base}, ReadableText));
    return colors;
}

void ApplySkin(QApplication& app, const SkinDefinition& skin) {
    UseReadableStyle();
    SetLook(app, SkinPalette(skin), skin.styleSheet);
}

void ApplyBuiltInLook(QApplication& app) {
    UseReadableStyle();
    SetLook(app, QApplication::style()->standardPalette(), QString());
}

}  // namespace radar
