/*
 * Shows the tip-of-the-day dialog: a pale panel holding a painted bulb, a bold heading and the
 * wrapped tip, above a hidden start-up checkbox and the Next and Close buttons. The constructor
 * builds the controls, sets their texts and sizes the window. Each showing sets the checkbox from
 * the settings and advances the tip. ShowNextTip shows the tip at the clamped ActualTip and stores
 * the one after it, so the rotation carries on across runs. ApplyTexts re-reads the tip on display
 * after a language change and refits the window to the widest and tallest tip.
 */
#include "tips_window.h"

#include "core/radar_state.h"
#include "online/tips.h"
#include "ui/widget_makers.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

constexpr QSize ClientSize(300, 157);
constexpr QColor PanelColour(0xff, 0xff, 0xe1);

// A lit bulb, painted so it matches the pale panel at any screen density.
QPixmap PaintLightBulb(int side, qreal ratio) {
    // The pixmap is in device pixels: side 32 at ratio 2 gives 64 by 64, shown as 32 logical
    // pixels.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every shape below is drawn on a 32-unit grid. This scale fits that grid to `side`, and is
    // 1.0 when side is 32.
    p.scale(side / 32.0, side / 32.0);

    p.setPen(QPen(QColor(0xff, 0xb3, 0x00, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QLineF rays[] = {{16, 1.5, 16, 4.5},
                           {4.5, 5.5, 6.8, 7.8},
                           {27.5, 5.5, 25.2, 7.8},
                           {1.5, 14, 4.5, 14},
                           {30.5, 14, 27.5, 14}};
    for (const QLineF& ray : rays) {
        p.drawLine(ray);
    }

    QRadialGradient glass(QPointF(16, 14), 9, QPointF(13, 10.5));
    glass.setColorAt(0.0, Qt::white);
    glass.setColorAt(0.35, QColor(0xff, 0xf5, 0x9d));
    glass.setColorAt(1.0, QColor(0xff, 0xb3, 0x00));
    QPainterPath bulb;
    bulb.moveTo(12.2, 22);
    bulb.cubicTo(10.5, 19, 7, 17.5, 7, 13.5);
    bulb.cubicTo(7, 8.5, 11, 5, 16, 5);
    bulb.cubicTo(21, 5, 25, 8.5, 25, 13.5);
    bulb.cubicTo(25, 17.5, 21.5, 19, 19.8, 22);
    bulb.closeSubpath();
    p.setPen(QPen(QColor(0xb2, 0x6a, 0x00), 1.1));
    p.setBrush(glass);
    p.drawPath(bulb);

    QLinearGradient metal(11, 0, 21, 0);
    metal.setColorAt(0.0, QColor(0x8a, 0x93, 0x9b));
    metal.setColorAt(0.5, QColor(0xee, 0xf1, 0xf3));
    metal.setColorAt(1.0, QColor(0x6b, 0x74, 0x7c));
    p.setPen(QPen(QColor(0x4a, 0x50, 0x56), 0.9));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(12, 22, 8, 6), 1.5, 1.5);
    p.drawLine(QPointF(12.3, 24), QPointF(19.7, 24));
    p.drawLine(QPointF(12.3, 26), QPointF(19.7, 26));
    p.setBrush(QColor(0x4a, 0x50, 0x56));
    p.drawRoundedRect(QRectF(14, 28, 4, 2), 1, 1);
    return pixmap;
}

}  // namespace

TFormTips::TFormTips(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormTips"), mainWindow), state_(state) {
    // The controls must exist before ApplyTexts sets their texts and FitToTexts measures the
    // layout.
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

// The list is built anew on every call, so each call gives the texts in the language then in
// force. The order is fixed, so an index names the same tip in every language.
QStringList TFormTips::Tips() {
    return {
        tr("Consultare frequentemente il sito Internet di Velmoralotto per tenersi aggiornati "
           "sulle ultime novità riguardanti il programma"),
        tr("Premere il tasto F1 per accedere da qualsiasi posizione all'Help in linea."),
        tr("Se stai cercando un programma che ti dia indicazioni sui numeri da giocare in base a "
           "ritardi o frequenze, prova Velmoralotto "),
        tr("Per calcolare progressioni, vincite, probabilità e molto altro ancora ti serve "
           "Velmoralotto "),
        tr("Il miglior software in circolazione per la ricerca di ritardi e frequenze... "
           "Velmoralotto "),
        tr("Cliccando con il tasto destro del mouse in un qualsiasi punto della finestra si accede "
           "al menu di scelta rapida contenente le opzioni più comuni"),
        tr("Se volete inviare una mail all'autore del programma potete usare il link presente "
           "sull'about"),
    };
}

void TFormTips::BuildControls() {
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("TipPanel"));
    panel_->setFrameShape(QFrame::StyledPanel);
    panel_->setFrameShadow(QFrame::Sunken);
    panel_->setAutoFillBackground(true);
    QPalette pale = panel_->palette();
    pale.setColor(QPalette::Window, PanelColour);
    pale.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(pale);

    bulb_ = new QLabel(panel_);
    bulb_->setPixmap(PaintLightBulb(32, devicePixelRatioF()));
    bulb_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    heading_ = new QLabel(panel_);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    tipText_ = MakeLabel(panel_, QStringLiteral("TipText"));
    tipText_->setWordWrap(true);
    tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The pale panel keeps dark words under every skin: a dark skin's light
    // text would vanish on it.
    heading_->setPalette(pale);
    tipText_->setPalette(pale);

    auto* words = new QVBoxLayout;
    words->setSpacing(4);
    words->addWidget(heading_);
    words->addWidget(tipText_, 1);
    auto* panelLayout = new QHBoxLayout(panel_);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    panelLayout->setSpacing(8);
    panelLayout->addWidget(bulb_, 0, Qt::AlignTop);
    panelLayout->addLayout(words, 1);

    showOnStartUp_ = MakeCheckBox(this, QStringLiteral("ShowTipsCheck"));
    // Kept for the day the choice is offered again; the setting still follows it.
    showOnStartUp_->hide();
    // The setting follows the box directly, so the setChecked in Shown, which uses the stored
    // value, only writes that same value back.
    connect(showOnStartUp_, &QCheckBox::toggled, this,
            [this](bool on) { state_.Settings().ShowTipsOnStartUp = on; });

    nextButton_ = MakeButton(this, QStringLiteral("NextTipButton"), this, &TFormTips::ShowNextTip);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    // As the default button, Close is what Enter presses.
    closeButton_->setDefault(true);
    // Escape rejects a dialog, which makes this the cancel button as well.
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showOnStartUp_);
    buttons->addStretch(1);
    buttons->addWidget(nextButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(panel_, 1);
    layout->addLayout(buttons);
}

void TFormTips::ApplyTexts() {
    setWindowTitle(tr("Suggerimenti del Giorno"));
    panel_->setToolTip(
        tr("Move the cursor over an control, where you need help. The help text will be shown "
           "here."));
    heading_->setText(tr("Sapevate che..."));
    showOnStartUp_->setText(tr("Visualizza Tips all'avvio"));
    nextButton_->setText(tr("Prossimo Aiuto"));
    closeButton_->setText(tr("Chiudi"));
    const QStringList tips = Tips();
    // shownTip_ stays -1 until the first tip is shown; until then the label keeps whatever it
    // holds.
    if (shownTip_ >= 0 && shownTip_ < tips.size()) {
        tipText_->setText(tips.at(shownTip_));
    }
    // Fitting comes after the texts because the heading and button widths depend on the
    // translation.
    FitToTexts();
}

// The window keeps its size unless a font makes a tip or a button too big for it.
void TFormTips::FitToTexts() {
    // Width comes first: each tip in turn gives the layout's minimum width, and the largest wins,
    // never less than 300. Height comes second because a wrapped tip's height depends on that
    // final width; each tip is measured at it and the tallest wins, never less than 157.
    // Afterwards the label gets back the tip it was showing.
    const QString shown = tipText_->text();
    const QStringList tips = Tips();
    int width = ClientSize.width();
    for (const QString& tip : tips) {
        tipText_->setText(tip);
        ForgetLayoutSizes(*this);
        width = std::max(width, layout()->totalMinimumSize().width());
    }
    int height = ClientSize.height();
    for (const QString& tip : tips) {
        tipText_->setText(tip);
        ForgetLayoutSizes(*this);
        height = std::max(height, layout()->totalHeightForWidth(width));
    }
    tipText_->setText(shown);
    ForgetLayoutSizes(*this);
    const QSize fitted(width, height);
    // When the fitted size is already the fixed size, the window is left untouched.
    if (minimumSize() != fitted || maximumSize() != fitted) {
        setFixedSize(fitted);
    }
}

void TFormTips::Shown() {
    showOnStartUp_->setChecked(state_.Settings().ShowTipsOnStartUp);
    ShowNextTip();
}

// With 7 tips and ActualTip 9, the clamp gives 6, so the last tip is shown and 0 is stored. With
// ActualTip -3, the first tip is shown and 1 is stored.
void TFormTips::ShowNextTip() {
    const QStringList tips = Tips();
    const int count = static_cast<int>(tips.size());
    shownTip_ = ClampTipIndex(state_.Settings().ActualTip, count);
    tipText_->setText(tips.at(shownTip_));
    state_.Settings().ActualTip = NextTipIndex(shownTip_, count);
}

}  // namespace radar
