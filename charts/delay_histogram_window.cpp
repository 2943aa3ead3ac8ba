/*
 * Shows one number's delay histogram. A click on the number grid computes it from the state's
 * archive and analysis period and stores it in histogram_, and the statistic fields, the gap list,
 * the formula labels and the chart are all filled from that stored result. The look boxes only
 * redraw the stored result, and the background box only tiles the plot field. Until a first number
 * is picked, histogram_.number is 0, so ShowFormula leaves its values blank and Redraw leaves the
 * plot untouched. Moving the chart cursor reports the rounded delay and value in the status bar.
 */
#include "delay_histogram_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/number_button_grid.h"
#include "ui/widget_makers.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace radar {

namespace {

constexpr int GridColumns = 6;
// Decimals for the four fractional fields; the four counts show as whole numbers.
constexpr int FieldDecimals = 2;

}  // namespace

TFormGraficoFrequenza::TFormGraficoFrequenza(RadarState& state, TPrintDlg* printer,
                                             QWidget* mainWindow)
    : ChartWindow(state, QStringLiteral("FormGraficoFrequenza"), printer, mainWindow, Qt::blue,
                  CursorUse::Driven) {
    // The controls must exist before ApplyTexts, which writes every caption and then calls Redraw;
    // that draws nothing yet, since no number is picked.
    BuildControls();
    ApplyTexts();
    // Sideways only: the gaps run far to the right, the counts stay in view.
    Plot()->setInteractions(QCP::iRangeDrag);
    Plot()->axisRect()->setRangeDrag(Qt::Horizontal);
    KeepPlacement();
}

void TFormGraficoFrequenza::BuildControls() {
    setMinimumSize(640, 420);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->addTab(BuildSelectionPage(), QString());
    tabs_->addTab(BuildStatisticsPage(), QString());
    tabs_->addTab(BuildFormulaPage(), QString());
    // A fixed width keeps the panel from taking space when the window widens, while its height
    // follows the window.
    tabs_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* body = new QHBoxLayout;
    // The chart gets the room: the side panel is only as wide as its
    // statistics need.
    tabs_->setMaximumWidth(tabs_->fontMetrics().averageCharWidth() * 44);
    body->addWidget(tabs_);
    // Stretch 1 gives the plot all the width the panel leaves.
    body->addWidget(Plot(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(body, 1);
    layout->addWidget(StatusBar());
}

QWidget* TFormGraficoFrequenza::BuildSelectionPage() {
    auto* page = new QWidget(this);
    numbers_ = new NumberButtonGrid(page);
    numbers_->setObjectName(QStringLiteral("NumberGrid"));
    numbers_->setColumnCount(GridColumns);
    // One number at a time, as the window shows a single histogram.
    numbers_->setSelectionLimit(1);
    numbers_->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    connect(numbers_, &NumberButtonGrid::numberClicked, this,
            &TFormGraficoFrequenza::NumberClicked);

    staircase_ = MakeCheckBox(page, QStringLiteral("StaircaseCheck"), false);
    background_ = MakeCheckBox(page, QStringLiteral("BackgroundCheck"), false);
    points_ = MakeCheckBox(page, QStringLiteral("PointCheck"), false);
    line_ = MakeCheckBox(page, QStringLiteral("LineCheck"), true);
    fairCurve_ = MakeCheckBox(page, QStringLiteral("FairCurveCheck"), true);
    // These boxes only change how the stored histogram is drawn, so a toggle redraws without
    // computing again.
    for (QCheckBox* look : {staircase_, points_, line_, fairCurve_}) {
        connect(look, &QCheckBox::toggled, this, &TFormGraficoFrequenza::Redraw);
    }
    // The background box works on the plot directly, so it takes effect even before a number is
    // picked.
    connect(background_, &QCheckBox::toggled, this,
            [this](bool on) { SetPlotFieldTiled(*Plot(), on); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(numbers_);
    for (QCheckBox* box : {staircase_, background_, points_, line_, fairCurve_}) {
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return page;
}

QWidget* TFormGraficoFrequenza::BuildStatisticsPage() {
    // Listed in the order of the Field enum: the index of each name is the field it belongs to,
    // and the object names let each edit be found by name.
    static constexpr const char* FieldNames[FieldCount] = {
        "TotalDraws",    "TotalExits",      "HistoricalDelay", "CurrentDelay",
        "EffectiveRate", "TheoreticalRate", "Difference",      "Band"};
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;
    // Labels start empty and get their translated captions in ApplyTexts.
    for (int field = 0; field < FieldCount; ++field) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(FieldNames[field]));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        fields_[static_cast<std::size_t>(field)] = edit;
        fieldLabels_[static_cast<std::size_t>(field)] = new QLabel(page);
    }
    for (int field = 0; field < FieldCount; ++field) {
        form->addRow(fieldLabels_[static_cast<std::size_t>(field)],
                     fields_[static_cast<std::size_t>(field)]);
    }

    list_ = new QListWidget(page);
    list_->setObjectName(QStringLiteral("HistogramList"));
    // A fixed-width font keeps the gap column of HistogramListLines, padded to eight characters,
    // lined up with the counts.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(list_, 1);
    return page;
}

QWidget* TFormGraficoFrequenza::BuildFormulaPage() {
    auto* page = new QWidget(this);
    formula_ = MakeLabel(page, QStringLiteral("FormulaLabel"));
    // The formula is not translated, so it is set once here rather than in ApplyTexts.
    formula_->setText(QStringLiteral("Y = a + b/X + c/X²"));
    QFont bold = formula_->font();
    bold.setBold(true);
    formula_->setFont(bold);
    QPalette blue = formula_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    formula_->setPalette(blue);
    coefficientA_ = MakeLabel(page, QStringLiteral("CoefficientA"));
    coefficientB_ = MakeLabel(page, QStringLiteral("CoefficientB"));
    coefficientC_ = MakeLabel(page, QStringLiteral("CoefficientC"));
    reliability_ = MakeLabel(page, QStringLiteral("ReliabilityLabel"));
    auto* layout = new QVBoxLayout(page);
    for (QLabel* label : {formula_, coefficientA_, coefficientB_, coefficientC_, reliability_}) {
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return page;
}

void TFormGraficoFrequenza::ApplyTexts() {
    setWindowTitle(tr("Grafico Frequenza Ritardi"));
    tabs_->setTabText(0, tr("Selezione"));
    tabs_->setTabText(1, tr("Statistica"));
    tabs_->setTabText(2, tr("Formula"));
    staircase_->setText(tr("Scalinata"));
    background_->setText(tr("Sfondo"));
    points_->setText(tr("Punti"));
    line_->setText(tr("Linea"));
    fairCurve_->setText(tr("Curva teorica"));
    // In Field enum order, as fieldLabels_ is indexed.
    const QString captions[FieldCount] = {tr("Totale Estrazioni:"),
                                          tr("Totale Uscite:"),
                                          tr("Ritardo Storico:"),
                                          tr("Attuale"),
                                          tr("Frequenza Effettiva"),
                                          tr("Frequenza Teorica"),
                                          tr("Scarto"),
                                          tr("Scarto Teorico Max ±")};
    for (int field = 0; field < FieldCount; ++field) {
        fieldLabels_[static_cast<std::size_t>(field)]->setText(captions[field]);
    }
    // The reliability prefix is translated, so the formula labels are rebuilt here too; before a
    // first pick they show only the prefix and the coefficient names.
    ShowFormula();
    ApplyChartTexts();
    Redraw();
}

void TFormGraficoFrequenza::NumberClicked(int number) {
    // A click on the picked number picks it again rather than dropping it.
    numbers_->setSelectedNumbers({number});
    Compute(number);
}

// The result is stored first because every step after it reads histogram_; TimedWork lasts until
// the function returns, so it spans the computation and the redraw.
void TFormGraficoFrequenza::Compute(int number) {
    const TimedWork work(*StatusBar());
    histogram_ = ComputeDelayHistogram(state_.Archive(), state_.Period(), number);
    ShowStatistics();
    // Cleared first, so the list holds only the current number's gaps.
    list_->clear();
    list_->addItems(HistogramListLines(histogram_));
    ShowFormula();
    Redraw();
}

void TFormGraficoFrequenza::ShowStatistics() {
    // Field is an unscoped enum, so it indexes fields_ directly.
    const auto show = [this](Field field, const QString& text) { fields_[field]->setText(text); };
    show(TotalDraws, QString::number(histogram_.validDraws));
    show(TotalExits, QString::number(histogram_.occurrences));
    show(HistoricalDelay, QString::number(histogram_.maxDelay));
    show(CurrentDelay, QString::number(histogram_.currentDelay));
    // The effective rate is the occurrence count itself, in the same two-decimal form as the
    // theoretical rate below it.
    show(EffectiveRate, FixedDecimalText(histogram_.occurrences, FieldDecimals));
    // For 180 valid draws, expected is 180/7 = 25.71 and the band is 3√(180 · 1/7 · 6/7) = 3√22.04
    // = 14.08; with 30 occurrences the difference is about 4.29.
    show(TheoreticalRate, FixedDecimalText(histogram_.expected, FieldDecimals));
    show(Difference, FixedDecimalText(histogram_.difference, FieldDecimals));
    show(Band, FixedDecimalText(histogram_.band, FieldDecimals));
}

void TFormGraficoFrequenza::ShowFormula() {
    // A rejected fit still shows its zero values here; only the unpicked state, number 0, blanks
    // them.
    reliability_->setText(
        tr("Attendibilità: ") +
        (histogram_.number > 0 ? FitReliabilityText(histogram_.fit.adjustedR2) : QString()));
    // Each coefficient named as in the formula above it; blank before a number is picked.
    const auto show = [this](QLabel* label, const char* name, double value) {
        label->setText(QStringLiteral("%1 = %2").arg(
            QLatin1String(name), histogram_.number > 0 ? FitCoefficientText(value) : QString()));
    };
    show(coefficientA_, "a", histogram_.fit.a);
    show(coefficientB_, "b", histogram_.fit.b);
    show(coefficientC_, "c", histogram_.fit.c);
}

// The background box is not part of the look; it is applied to the plot field when toggled.
HistogramLook TFormGraficoFrequenza::Look() const {
    HistogramLook look;
    look.staircase = staircase_->isChecked();
    look.points = points_->isChecked();
    look.line = line_->isChecked();
    look.fairCurve = fairCurve_->isChecked();
    return look;
}

// Before a first pick nothing is drawn, so toggling a look box leaves the empty chart as it is.
void TFormGraficoFrequenza::Redraw() {
    if (histogram_.number > 0) {
        DrawDelayHistogram(*Plot(), histogram_, Look());
    }
}

void TFormGraficoFrequenza::CursorMoved() {
    // std::lround rounds halves away from zero: a cursor at 12.5 reports delay 13, and one at 12.4
    // reports delay 12.
    const long delay = std::lround(Cursor().X());
    const long value = std::lround(Cursor().Y());
    // The lambda holds copies of both rounded values rather than reading the cursor again.
    ShowStatus([this, delay, value] {
        return tr("Ritardo: ") + QString::number(delay) + tr(" Valore: ") + QString::number(value);
    });
}

}  // namespace radar
