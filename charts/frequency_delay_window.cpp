/*
 * Builds the "Grafici" window and keeps one computed chart in chart_. A panel under the plot sets
 * the cycles, the threshold and the mode. Compute turns the archive into a FrequencyDelayChart,
 * draws it, and refreshes the legend and the status bar. Changing either spin box resets the cycle
 * axis and recomputes, and clicking a mode button recomputes. Moving the cursor shows its rounded
 * age and the draw and number under it, counting back from chart_'s last draw or, before any
 * computation, from the archive's draw count.
 */
#include "frequency_delay_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/widget_makers.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace radar {

namespace {

// The spin boxes have no natural bound; this only keeps them usable.
constexpr int SpinMaximum = 9999;

}  // namespace

// The controls must exist before ApplyTexts labels them. The axes start at the default of 6 cycles
// and at 0..43 for the numbers. Nothing is computed here, so chart_ stays empty (lastDraw 0) until
// the user acts.
TFormGrafici::TFormGrafici(RadarState& state, TPrintDlg* printer, QWidget* mainWindow)
    : ChartWindow(state, QStringLiteral("FormGrafici"), printer, mainWindow, Qt::red,
                  CursorUse::Driven) {
    BuildControls();
    ApplyTexts();
    SetCycleAxis(*Plot(), DefaultChartCycles);
    Plot()->yAxis->setRange(0, 43);
    KeepPlacement();
}

void TFormGrafici::BuildControls() {
    setMinimumSize(640, 420);
    calcola_ = MakeButton(this, QStringLiteral("CalcolaButton"), this, &TFormGrafici::Compute);

    cyclesLabel_ = MakeLabel(this, QStringLiteral("CyclesLabel"));
    // The spin boxes take their default values before the valueChanged connections below, so
    // building them does not fire SpinChanged.
    cycles_ = MakeSpinBox(this, QStringLiteral("CyclesSpin"), 0, SpinMaximum, DefaultChartCycles);
    threshold_ =
        MakeSpinBox(this, QStringLiteral("ThresholdSpin"), 0, SpinMaximum, DefaultChartThreshold);
    connect(cycles_, &QSpinBox::valueChanged, this, &TFormGrafici::SpinChanged);
    connect(threshold_, &QSpinBox::valueChanged, this, &TFormGrafici::SpinChanged);

    frequencies_ = new QRadioButton(this);
    frequencies_->setObjectName(QStringLiteral("FrequencyRadio"));
    frequencies_->setChecked(true);
    delays_ = new QRadioButton(this);
    delays_->setObjectName(QStringLiteral("DelayRadio"));
    // The buttons use clicked rather than toggled, so only a user click recomputes, even a click
    // on the button that is already checked.
    connect(frequencies_, &QRadioButton::clicked, this, &TFormGrafici::Compute);
    connect(delays_, &QRadioButton::clicked, this, &TFormGrafici::Compute);

    background_ = MakeCheckBox(this, QStringLiteral("BackgroundCheck"));
    // The tiled background is only a look of the plot field; it does not recompute the chart.
    connect(background_, &QCheckBox::toggled, this,
            [this](bool on) { SetPlotFieldTiled(*Plot(), on); });

    offset_ = MakeLabel(this, QStringLiteral("OffsetLabel"));
    offset_->setText(QStringLiteral("0"));
    // The label is at least five digits wide, so the panel layout does not shift as the shown
    // offset grows or shrinks.
    offset_->setMinimumWidth(offset_->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    equalLabel_ = MakeLabel(this, QStringLiteral("EqualLineLabel"));
    aboveLabel_ = MakeLabel(this, QStringLiteral("AboveLineLabel"));
    maximumLabel_ = MakeLabel(this, QStringLiteral("MaximumDelayLabel"));
    for (QLabel* label : {equalLabel_, aboveLabel_, maximumLabel_}) {
        label->setWordWrap(true);
    }

    auto* modes = new QVBoxLayout;
    modes->addWidget(frequencies_);
    modes->addWidget(delays_);
    auto* explanations = new QVBoxLayout;
    explanations->addWidget(equalLabel_);
    explanations->addWidget(aboveLabel_);
    explanations->addWidget(maximumLabel_);
    auto* panel = new QHBoxLayout;
    panel->addWidget(calcola_);
    panel->addWidget(cyclesLabel_);
    panel->addWidget(cycles_);
    panel->addLayout(modes);
    panel->addWidget(background_);
    panel->addWidget(threshold_);
    panel->addWidget(offset_);
    // A stretch of 1 gives the legend labels the spare width of the panel, and their word wrap
    // uses it.
    panel->addLayout(explanations, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Plot(), 1);
    auto* panelMargins = new QVBoxLayout;
    panelMargins->setContentsMargins(6, 2, 6, 2);
    panelMargins->addLayout(panel);
    layout->addLayout(panelMargins);
    layout->addWidget(StatusBar());
}

void TFormGrafici::ApplyTexts() {
    setWindowTitle(tr("Grafici"));
    calcola_->setText(tr("Calcola"));
    cyclesLabel_->setText(tr("Numero") + QLatin1Char('\n') + tr("cicli"));
    frequencies_->setText(tr("Frequenze"));
    delays_->setText(tr("Ritardi"));
    background_->setText(tr("Sfondo tratteggiato"));
    // The legend depends on the mode and on chart_, so it is rebuilt here as well as after each
    // computation.
    ShowExplanations();
    ApplyChartTexts();
    CaptionFrequencyDelayChart(*Plot());
    Plot()->replot();
}

void TFormGrafici::ShowExplanations() {
    equalLabel_->setText(
        tr("Una Linea blu scura indica il numero con frequenza/ritardo uguale a quella impostata"));
    // The light lines mark frequencies above the threshold, but longest delays
    // below it (ComputeFrequencyDelayChart): the legend says which.
    aboveLabel_->setText(
        Mode() == NumberLineMode::Frequency
            ? tr("Una linea blu chiara indica un numero con frequenza superiore a quella impostata")
            : tr("Una linea blu chiara indica un numero con ritardo massimo inferiore a quello "
                 "impostato"));
    // The figure is appended only once a computation found a last draw; before that, or for an
    // empty archive, the label shows the bare caption.
    QString maximum = tr("Massimo ritardo nel periodo considerato");
    if (chart_.lastDraw > 0) {
        maximum = QStringLiteral("%1: %2").arg(maximum).arg(chart_.longestDelay);
    }
    maximumLabel_->setText(maximum);
}

NumberLineMode TFormGrafici::Mode() const {
    return delays_->isChecked() ? NumberLineMode::Delay : NumberLineMode::Frequency;
}

void TFormGrafici::Compute() {
    // The work object lives until the function returns, so it spans both the computation and the
    // drawing.
    const TimedWork work(*StatusBar());
    chart_ =
        ComputeFrequencyDelayChart(state_.Archive(), cycles_->value(), threshold_->value(), Mode());
    DrawFrequencyDelayChart(*Plot(), chart_);
    ShowExplanations();
    // The status is given as a function that reads chart_, so its text comes from the result just
    // stored.
    ShowStatus([this] { return FrequencyDelayStatusText(chart_); });
}

void TFormGrafici::SpinChanged() {
    // The axis follows the cycles spin box before recomputing. A threshold change sets the same
    // axis again, which leaves it unchanged.
    SetCycleAxis(*Plot(), cycles_->value());
    Compute();
}

int TFormGrafici::LastDraw() const {
    // Before the first computation the archive's draw count stands in for L, so the cursor can
    // name draws at once. With an empty archive both are 0.
    return chart_.lastDraw > 0 ? chart_.lastDraw : state_.Archive().DrawCount();
}

void TFormGrafici::CursorMoved() {
    // The offset is the cursor's age rounded to the nearest whole draw; for example, 12.6 shows as
    // 13.
    offset_->setText(QString::number(std::lround(Cursor().X())));
    if (LastDraw() >= 1) {
        const double x = Cursor().X();
        const double y = Cursor().Y();
        // x and y are captured by value, so this text keeps the position it was made for.
        ShowStatus([this, x, y] { return ChartCursorText(state_.Archive(), LastDraw(), x, y); });
    }
}

}  // namespace radar
