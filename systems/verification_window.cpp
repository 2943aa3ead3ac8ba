/*
 * A dialog with two tabs that checks a system's tickets. The first tab holds a line-numbered
 * editor for the ticket text, which can be typed or loaded from a file. The second tab lists the
 * draws of the current period, together with a result pane and the controls for the two checks.
 * Clicking a draw, or pressing Controlla, verifies the editor's lines against that draw's main
 * numbers with the chosen minimum of hits. The guarantee button instead checks whether the tickets
 * cover every subset of their own numbers. The editor text is read again at each check, and the
 * draw list is rebuilt on showing only when the period or the archive's draw count has changed.
 */
#include "verification_window.h"

#include "core/draw_archive.h"
#include "core/draw_listing.h"
#include "core/lotto_game.h"
#include "core/radar_state.h"
#include "system_verification.h"
#include "ticket_lines.h"
#include "wheel_check.h"

#include "ui/busy_cursor.h"
#include "ui/grid_view.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace radar {

namespace {

// The report family the result pane is created with.
const QString ReportFamily = QStringLiteral("Verifica");
// The minimum of hits the Min spin box starts at.
constexpr int DefaultMinimum = 3;
// The line-number margin is made as wide as six '9' characters, so line numbers of up to six
// digits fit.
constexpr int MarginCharacters = 6;

}  // namespace

// Splits editor text into ticket lines and drops only one trailing empty piece. For example, "1
// 2\r\n3 4\r\n" gives "1 2", "3 4" and "", and the last is removed. "a\n\n" keeps "a" and one
// empty line, and an empty text gives no lines at all.
QStringList TextLines(const QString& text) {
    // CR LF comes first in the alternation so that a Windows break counts as one break and does
    // not produce an extra empty line between CR and LF.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

TFormVerifica::TFormVerifica(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormVerifica"), mainWindow),
      state_(state),
      askOpen_(AskTicketFileToOpen) {
    // The widgets must exist before ApplyTexts gives them their texts and before FillDrawList
    // fills the model whose headings ApplyTexts sets.
    BuildControls();
    ApplyTexts();
    FillDrawList();
    KeepPlacement();
}

void TFormVerifica::BuildControls() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tabs are added without titles; ApplyTexts names them by index, so tab 0 must be the
    // system page and tab 1 the check page.
    pages_->addTab(BuildSystemPage(), QString());
    pages_->addTab(BuildCheckPage(), QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
}

QWidget* TFormVerifica::BuildSystemPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSistema"));
    synEdit_ = new QsciScintilla(page);
    synEdit_->setObjectName(QStringLiteral("SynEdit"));
    synEdit_->setUtf8(true);
    synEdit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    synEdit_->setMarginType(0, QsciScintilla::NumberMargin);
    // QScintilla sizes the margin to the width of the given text in the margin's font.
    synEdit_->setMarginWidth(0, QString(MarginCharacters, QLatin1Char('9')));
    synEdit_->setMarginLineNumbers(0, true);
    apriButton_ = MakeButton(page, QStringLiteral("LbSpeedButton1"));
    connect(apriButton_, &QPushButton::clicked, this, &TFormVerifica::ApriSistemaClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apriButton_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(synEdit_, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TFormVerifica::BuildCheckPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabVerifica"));
    drawModel_ = new GridRowsModel(page);
    drawGrid_ = new QTableView(page);
    drawGrid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    SetUpGrid(*drawGrid_, drawModel_, HeadingClick::ToggleOrder);
    // Only one draw row can be selected at a time.
    drawGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(drawGrid_, &QTableView::clicked, this, &TFormVerifica::DrawClicked);

    memo_ = new ReportPane(state_, ReportFamily, page);
    memo_->setObjectName(QStringLiteral("memo"));
    memo_->setReadOnly(true);
    // The result is the check's own: nothing is opened into it.
    memo_->setCommandVisible(ReportCommand::Open, false);

    controllaButton_ = MakeButton(page, QStringLiteral("LbSpeedButton2"));
    connect(controllaButton_, &QPushButton::clicked, this, &TFormVerifica::ControllaClick);
    minimoLabel_ = new QLabel(page);
    // The minimum of hits a ticket must reach to be listed, bounded by MinVerificationHits and
    // MaxVerificationHits.
    minimo_ = MakeSpinBox(page, QStringLiteral("Minimo"), MinVerificationHits, MaxVerificationHits,
                          DefaultMinimum);
    minimoLabel_->setBuddy(minimo_);
    garanziaButton_ = MakeButton(page, QStringLiteral("ControllaGaranzia"));
    connect(garanziaButton_, &QPushButton::clicked, this, &TFormVerifica::GaranziaClick);
    garanziaLabel_ = new QLabel(page);
    // The guarantee size runs from 2 to MaxSorte and starts at 2.
    garanzia_ = MakeSpinBox(page, QStringLiteral("Garanzia"), 2, MaxSorte, 2);
    garanziaLabel_->setBuddy(garanzia_);
    chiudiButton_ = MakeButton(page, QStringLiteral("LbSpeedButton3"));
    // Chiudi rejects the dialog, which closes it.
    connect(chiudiButton_, &QPushButton::clicked, this, &TFormVerifica::reject);

    auto* bar = new QHBoxLayout;
    bar->addWidget(controllaButton_);
    bar->addWidget(minimoLabel_);
    bar->addWidget(minimo_);
    bar->addSpacing(12);
    bar->addWidget(garanziaButton_);
    bar->addWidget(garanziaLabel_);
    bar->addWidget(garanzia_);
    bar->addStretch(1);
    bar->addWidget(chiudiButton_);

    auto* layout = new QVBoxLayout(page);
    // The draw list gets three parts of the page's height for every two given to the result.
    layout->addWidget(drawGrid_, 3);
    layout->addWidget(memo_, 2);
    layout->addLayout(bar);
    return page;
}

void TFormVerifica::ApplyTexts() {
    setWindowTitle(tr("Controlla Sistemi"));
    pages_->setTabText(0, tr("Sistema"));
    pages_->setTabText(1, tr("Verifica"));
    apriButton_->setText(tr("Apri Sistema"));
    controllaButton_->setText(tr("Controlla"));
    minimoLabel_->setText(tr("Min: "));
    garanziaButton_->setText(tr("Controlla garanzia"));
    garanziaLabel_->setText(tr("Garanzia:"));
    chiudiButton_->setText(tr("Chiudi"));
    // The headings are set here rather than at build time so they pick up the current translation
    // with the other texts.
    drawModel_->SetHeadings(DrawHeadings());
}

// "Data", then "1" to NumbersPerDraw for the positions, then an empty heading for the draw-index
// column read by DrawClicked.
QStringList TFormVerifica::DrawHeadings() const {
    QStringList headings{tr("Data")};
    for (int p = 1; p <= NumbersPerDraw; ++p) {
        headings << QString::number(p);
    }
    headings << QString();
    return headings;
}

void TFormVerifica::Shown() {
    // A list of another period would check against draws outside it.
    if (state_.Period() != filledPeriod_ || state_.Archive().DrawCount() != filledDrawCount_) {
        FillDrawList();
    }
}

void TFormVerifica::FillDrawList() {
    // The period and count are recorded before filling, so Shown compares against exactly what the
    // list was built from.
    filledPeriod_ = state_.Period();
    filledDrawCount_ = state_.Archive().DrawCount();
    const GridRows rows = PeriodDrawRows(state_.Archive(), filledPeriod_, DrawHeadings());
    drawModel_->SetRows(rows);
    ShowModelOrder(*drawGrid_);
    SizeGridColumns(*drawGrid_, rows);
}

void TFormVerifica::ApriSistemaClick() {
    if (const std::optional<QStringList> lines = OpenTicketFile(
            this, askOpen_, tr("Apri Sistema"), openFolder_, state_.ProgramFolder())) {
        // The opened lines are joined with LF, which TextLines splits back into the same lines.
        synEdit_->setText(lines->join(QLatin1Char('\n')));
    }
}

void TFormVerifica::DrawClicked(const QModelIndex& index) {
    // The draw index is read from the index column of the clicked row, whichever cell was clicked.
    // A value outside 1..DrawCount leaves the chosen draw unchanged.
    const int draw = index.siblingAtColumn(DrawListIndexColumn).data(GridSortRole).toInt();
    if (draw < 1 || draw > state_.Archive().DrawCount()) {
        return;
    }
    chosenDraw_ = draw;
    Check(chosenDraw_);
}

void TFormVerifica::ControllaClick() {
    // Before a draw is chosen, the period's newest one.
    const int draw = chosenDraw_ != 0 ? chosenDraw_ : filledPeriod_.PeriodEnd;
    if (draw < 1 || draw > state_.Archive().DrawCount()) {
        memo_->setReportLines({});
        return;
    }
    Check(draw);
}

void TFormVerifica::Check(int draw) {
    // The tickets are taken from the editor's current text, so edits count at the next check
    // without reopening the file.
    const SystemVerification verification =
        VerifySystem(TicketTextLines(), state_.Archive().MainNumbers(draw), minimo_->value());
    memo_->setReportLines(verification.lines);
}

void TFormVerifica::GaranziaClick() {
    // Keeps the busy cursor up for the whole guarantee check, which may walk many subsets.
    const BusyCursor cursor;
    memo_->setReportLines(GuaranteeCheckLines(TicketTextLines(), garanzia_->value()));
}

QStringList TFormVerifica::TicketTextLines() const {
    return TextLines(synEdit_->text());
}

}  // namespace radar
