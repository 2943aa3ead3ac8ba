/*
 * Builds a drop-down colour chooser on a tool button. Its menu holds a checkable automatic entry,
 * a grid of forty named standard colours in rows of eight, and an entry that opens the full colour
 * dialog. Every pick goes through chooseColor, which stores the colour, repaints the face and
 * emits colorChosen; setColor only stores and repaints. Just before the menu opens,
 * aboutToShowPicker lets a listener set the current colour, and then the marks are set to match
 * it. Names are kept untranslated and passed through tr on each language change.
 */
#include "color_picker_button.h"

#include "skin.h"

#include <QAction>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include <cstdint>

namespace radar {

namespace {

// The face patch is wider than it is tall. The grid patches are 14 pixels square inside 20-pixel
// buttons, which leaves 3 pixels on each side.
constexpr QSize FaceSwatchSize(24, 14);
constexpr QSize GridSwatchSize(14, 14);
constexpr int GridButtonSide = 20;

// A table row: the colour packed with red in the high byte and blue in the low byte, plus its
// untranslated name.
struct RawColor {
    std::uint32_t rgb;
    const char* name;
};

// Columns run grey, red, orange, yellow, green, cyan, blue, magenta; rows go
// from dark to pale, so a shade is found by looking down its hue.
constexpr RawColor StandardColors[] = {
    {0x000000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Nero")},
    {0x800000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Bordeaux")},
    {0x804000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Marrone")},
    {0x808000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Oliva")},
    {0x008000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Verde")},
    {0x008080, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Ottanio")},
    {0x000080, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Blu marino")},
    {0x800080, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Porpora")},

    {0x404040, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Grigio scuro")},
    {0xC00000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Cremisi")},
    {0xC06000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Ruggine")},
    {0xC0A000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Senape")},
    {0x00C000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Verde prato")},
    {0x00A0A0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Turchese scuro")},
    {0x0040C0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Blu reale")},
    {0x8000C0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Viola")},

    {0x808080, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Grigio")},
    {0xFF0000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Rosso")},
    {0xFF8000, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Arancione")},
    {0xFFFF00, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Giallo")},
    {0x00FF00, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Lime")},
    {0x00FFFF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Acqua")},
    {0x0000FF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Blu")},
    {0xFF00FF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Fucsia")},

    {0xC0C0C0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Argento")},
    {0xFF8080, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Salmone")},
    {0xFFC080, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Albicocca")},
    {0xFFFF80, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Giallo chiaro")},
    {0x80FF80, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Verde chiaro")},
    {0x80FFFF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Turchese chiaro")},
    {0x8080FF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Pervinca")},
    {0xFF80FF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Lilla")},

    {0xFFFFFF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Bianco")},
    {0xFFC0C0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Rosa")},
    {0xFFE0C0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Pesca")},
    {0xFFFBF0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Crema")},
    {0xC0DCC0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Verde menta")},
    {0xC0FFFF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Celeste")},
    {0xA6CAF0, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Azzurro cielo")},
    {0xE0C0FF, QT_TRANSLATE_NOOP("radar::ColorPickerButton", "Lavanda")},
};

// A framed patch of `color`, sharp at any screen density.
QIcon SwatchIcon(const QColor& color, const QSize& size, const QColor& frame, qreal ratio) {
    // The pixmap is made in device pixels and then tagged with the ratio. At ratio 2, a 24×14
    // patch is 48×28 pixels but still lays out as 24×14.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(frame, 1));
    p.setBrush(color);
    // The half-pixel offset puts the 1-pixel pen on pixel centres, and shrinking by one keeps the
    // right and bottom edges inside. For 14×14, the frame runs from 0.5 to 13.5.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return QIcon(pixmap);
}

}  // namespace

// Built once on the first call and shared afterwards; the index of each entry is also the index of
// its swatch.
const std::vector<PickerColor>& StandardPickerColors() {
    static const std::vector<PickerColor> colors = [] {
        std::vector<PickerColor> list;
        for (const RawColor& raw : StandardColors) {
            // Red comes from bits 16..23, green from bits 8..15 and blue from bits 0..7 of the
            // packed value.
            list.push_back({StoredColor::Rgb(int((raw.rgb >> 16) & 0xFF),
                                             int((raw.rgb >> 8) & 0xFF), int(raw.rgb & 0xFF)),
                            raw.name});
        }
        return list;
    }();
    return colors;
}

// The current colour starts as the automatic one, so a new button shows its automatic colour.
ColorPickerButton::ColorPickerButton(const StoredColor& automaticColor, QWidget* parent)
    : QToolButton(parent), automatic_(automaticColor), color_(automaticColor) {
    // InstantPopup opens the menu on any press of the button, with no separate arrow to click.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(FaceSwatchSize);
    // The panel must exist before ApplyTexts runs, because it writes into the panel's actions and
    // swatches.
    BuildPanel();
    ApplyTexts();
    ShowColor();
}

void ColorPickerButton::BuildPanel() {
    panel_ = new QMenu(this);
    panel_->setObjectName(QStringLiteral("ColorPanel"));

    automaticAction_ = panel_->addAction(QString());
    automaticAction_->setObjectName(QStringLiteral("AutomaticColor"));
    automaticAction_->setCheckable(true);
    // The automatic entry goes through chooseColor like any other pick, so it is reported through
    // colorChosen with the automatic value.
    connect(automaticAction_, &QAction::triggered, this, [this] { chooseColor(automatic_); });
    panel_->addSeparator();

    auto* grid = new QWidget(panel_);
    grid->setObjectName(QStringLiteral("ColorGrid"));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    // The swatch icons are drawn here once, using the ratio and frame colour in force at this
    // moment.
    const qreal ratio = devicePixelRatioF();
    const QColor frame = palette().color(QPalette::Dark);
    const std::vector<PickerColor>& colors = StandardPickerColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const PickerColor& entry = colors[i];
        auto* swatch = new QToolButton(grid);
        swatch->setObjectName(QStringLiteral("Swatch%1").arg(i));
        swatch->setAutoRaise(true);
        swatch->setCheckable(true);
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setFixedSize(GridButtonSide, GridButtonSide);
        swatch->setIconSize(GridSwatchSize);
        swatch->setIcon(SwatchIcon(shownColor(entry.color), GridSwatchSize, frame, ratio));
        // Captured by value, so each swatch's handler carries its own colour.
        const StoredColor color = entry.color;
        connect(swatch, &QToolButton::clicked, this, [this, color] {
            // The menu is hidden first, so it is gone before colorChosen reaches its listeners.
            panel_->hide();
            chooseColor(color);
        });
        const int index = static_cast<int>(i);
        // Index to grid cell: with 8 columns, swatch 19 goes to row 2, column 3.
        layout->addWidget(swatch, index / PickerColumns, index % PickerColumns);
        swatches_.push_back(swatch);
    }
    // Wraps the grid widget so the menu can hold it among its ordinary actions.
    auto* gridAction = new QWidgetAction(panel_);
    gridAction->setDefaultWidget(grid);
    panel_->addAction(gridAction);
    panel_->addSeparator();

    moreAction_ = panel_->addAction(QString());
    moreAction_->setObjectName(QStringLiteral("MoreColors"));
    connect(moreAction_, &QAction::triggered, this, &ColorPickerButton::ChooseFromDialog);

    // Each opening of the menu first runs PreparePanel to refresh the marks and the automatic
    // icon.
    connect(panel_, &QMenu::aboutToShow, this, &ColorPickerButton::PreparePanel);
    setMenu(panel_);
}

void ColorPickerButton::ApplyTexts() {
    automaticAction_->setText(tr("Automatico"));
    moreAction_->setText(tr("&Altri colori..."));
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        // tr receives the stored untranslated name under this class's context, the same context
        // the table marks the names with.
        swatches_[i]->setToolTip(tr(StandardPickerColors()[i].name));
    }
}

void ColorPickerButton::setColor(const StoredColor& color) {
    color_ = color;
    ShowColor();
}

void ColorPickerButton::chooseColor(const StoredColor& color) {
    setColor(color);
    // The signal follows the store and the repaint, so a slot that reads color() already sees the
    // new value.
    Q_EMIT colorChosen(color_);
}

// A system colour is resolved through the palette. When the result is invalid, the automatic
// colour's resolution is used instead.
QColor ColorPickerButton::shownColor(const StoredColor& color) const {
    const QColor shown = ToQColor(color, palette());
    return shown.isValid() ? shown : ToQColor(automatic_, palette());
}

void ColorPickerButton::ShowColor() {
    setIcon(SwatchIcon(shownColor(color_), FaceSwatchSize, palette().color(QPalette::Dark),
                       devicePixelRatioF()));
}

// The listener sets the colour first, so the marks show what the panel is about to change.
void ColorPickerButton::PreparePanel() {
    // Emitted first, so a listener's setColor changes color_ before the checks below compare
    // against it.
    Q_EMIT aboutToShowPicker();
    automaticAction_->setIcon(SwatchIcon(shownColor(automatic_), GridSwatchSize,
                                         palette().color(QPalette::Dark), devicePixelRatioF()));
    // The automatic entry and any swatch equal to the current colour are checked. A colour from
    // the full dialog that matches none of them leaves every mark clear.
    automaticAction_->setChecked(color_ == automatic_);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        swatches_[i]->setChecked(StandardPickerColors()[i].color == color_);
    }
}

void ColorPickerButton::ChooseFromDialog() {
    // The dialog opens on the colour as painted, so a system colour starts from its palette value.
    QColorDialog dialog(shownColor(color_), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QColor picked = dialog.selectedColor();
    // A dialog accepted without a valid colour reports nothing. Only red, green and blue go into
    // the stored colour.
    if (picked.isValid()) {
        chooseColor(StoredColor::Rgb(picked.red(), picked.green(), picked.blue()));
    }
}

// A language change rewrites the texts; a palette change repaints the face.
void ColorPickerButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    } else if (event->type() == QEvent::PaletteChange) {
        // System colours follow the palette.
        ShowColor();
    }
    QToolButton::changeEvent(event);
}

}  // namespace radar
