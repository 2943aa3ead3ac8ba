/*
 * Builds the about box's widgets once in the constructor and sets their texts separately in
 * ApplyTexts, which runs at construction and again from Shown, so texts can be refreshed without
 * rebuilding anything. The logo is painted at the screen's pixel ratio into a label across the
 * box's width. The program icon sits beside the bold, enlarged name and the version. The maker's
 * site link is read from the settings' Web section, with a built-in default. The box's size is
 * fixed to the designed client size, widened only where the layout needs more.
 */
#include "about_window.h"

#include "core/program_info.h"
#include "core/radar_state.h"
#include "ui/program_logo.h"
#include "ui/widget_makers.h"
#include "ui/window_placement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace radar {

namespace {

constexpr QSize ClientSize(498, 435);
constexpr int Margin = 10;
constexpr int PictureHeight = 236;
constexpr int IconSide = 48;

QString MakerSite(const IniFile& settings) {
    return ReadSettingValue(settings, QStringLiteral("Web"), QStringLiteral("MakerSite"),
                            QStringLiteral("https://www.velmoralotto.example/"));
}

}  // namespace

TFormAbout::TFormAbout(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormAbout"), mainWindow,
                  WhenShown::CentreOnOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    BuildControls();
    ApplyTexts();
    // expandedTo keeps 498×435 unless the layout's minimum hint is larger in a direction; a hint
    // of 520×400 gives 520×435.
    setFixedSize(ClientSize.expandedTo(minimumSizeHint()));
}

void TFormAbout::BuildControls() {
    // The wide arrangement of the logo uses the whole width without leaving
    // the rest of the box too little room.
    const qreal ratio = devicePixelRatioF();
    const QSize pictureSize(ClientSize.width() - 2 * Margin, PictureHeight);
    // The picture spans the client width less both margins, 498 − 2×10 = 478 by 236 logical
    // pixels; painting it at that size times the pixel ratio and tagging the image with the ratio
    // keeps it sharp on high-density screens.
    QImage logo = PaintProgramLogo(pictureSize * ratio);
    logo.setDevicePixelRatio(ratio);
    picture_ = MakeLabel(this, QStringLiteral("LogoPicture"));
    picture_->setPixmap(QPixmap::fromImage(logo));
    picture_->setAlignment(Qt::AlignCenter);

    icon_ = MakeLabel(this, QStringLiteral("ProgramIcon"));
    icon_->setPixmap(ProgramIcon().pixmap(IconSide, IconSide));

    product_ = MakeLabel(this, QStringLiteral("ProductLabel"));
    QFont large = product_->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    product_->setFont(large);

    version_ = MakeLabel(this, QStringLiteral("VersionLabel"));

    notice_ = MakeLabel(this, QStringLiteral("NoticeLabel"));
    notice_->setWordWrap(true);

    link_ = MakeLabel(this, QStringLiteral("LinkLabel"));
    link_->setTextFormat(Qt::RichText);
    link_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link_->setOpenExternalLinks(true);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setFlat(true);
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(product_);
    names->addWidget(version_);
    auto* identity = new QHBoxLayout;
    identity->setSpacing(12);
    identity->addWidget(icon_, 0, Qt::AlignVCenter);
    identity->addLayout(names, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(8);
    layout->addWidget(picture_);
    layout->addLayout(identity);
    layout->addWidget(notice_);
    layout->addWidget(link_);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void TFormAbout::ApplyTexts() {
    setWindowTitle(tr("Informazioni su %1").arg(ApplicationTitle()));
    product_->setText(ApplicationTitle());
    version_->setText(tr("Versione ") + ProgramVersion());
    notice_->setText(
        tr("© 2026 Velmora Software. Programma di analisi statistica: nessun metodo garantisce "
           "vincite. Gioca responsabilmente."));
    // Escaped before it goes into both the href and the visible text, so a quote or angle bracket
    // in the settings value cannot break the anchor's markup.
    const QString site = MakerSite(state_.SettingsFile()).toHtmlEscaped();
    link_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(site));
    link_->setToolTip(tr("Apre il sito del produttore nel browser"));
    closeButton_->setText(tr("Chiudi"));
}

}  // namespace radar
