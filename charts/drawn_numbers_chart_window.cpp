/*
 * A window with three buttons, each computing one distribution from the state's current archive
 * and period and drawing it on the plot. shown_ keeps the kind last drawn, so ApplyTexts
 * recaptions the chart that is showing.
 */
#include "drawn_numbers_chart_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/widget_makers.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace radar {

TFormGraficoEstratti::TFormGraficoEstratti(RadarState& state, TPrintDlg* printer,
                                           QWidget* mainWindow)
    : ChartWindow(state, QStringLiteral("FormGraficoEstratti"), printer, mainWindow, Qt::blue,
                  CursorUse::Idle) {
    BuildControls();
    ApplyTexts();
    // An empty Numbers chart gives the plot its axes before any button is pressed; shown_ starts
    // as Numbers to match it.
    DrawDrawnNumbersChart(*Plot(), DrawnChartKind::Numbers, {});
    KeepPlacement();
}

void TFormGraficoEstratti::BuildControls() {
    setMinimumSize(640, 400);
    // These boxes only stand as they were designed: nothing is bound to them.
    background_ = MakeCheckBox(this, QStringLiteral("BackgroundCheck"), false);
    points_ = MakeCheckBox(this, QStringLiteral("PointCheck"), false);
    line_ = MakeCheckBox(this, QStringLiteral("LineCheck"), true);
    staircase_ = MakeCheckBox(this, QStringLiteral("StaircaseCheck"), false);

    // Each button's handler holds its own kind by value, so every press redraws that kind.
    const auto button = [this](const QString& name, DrawnChartKind kind) {
        return MakeButton(this, name, this, [this, kind] { Show(kind); });
    };
    numbers_ = button(QStringLiteral("NumbersButton"), DrawnChartKind::Numbers);
    sums_ = button(QStringLiteral("SumsButton"), DrawnChartKind::Sums);
    sumCurve_ = button(QStringLiteral("SumCurveButton"), DrawnChartKind::SumCurve);

    auto* panel = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{background_, points_, line_, staircase_,
                                                            numbers_, sums_, sumCurve_}) {
        panel->addWidget(control);
    }
    panel->addStretch(1);
    auto* body = new QHBoxLayout;
    // No right or bottom margin, so the plot reaches the window's right edge and the status bar.
    body->setContentsMargins(6, 6, 0, 0);
    body->addLayout(panel);
    body->addWidget(Plot(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(body, 1);
    layout->addWidget(StatusBar());
}

// Rewrites only the texts: the chart keeps its data, gets the captions of the kind showing, and is
// replotted.
void TFormGraficoEstratti::ApplyTexts() {
    setWindowTitle(tr("Grafico estrazioni"));
    background_->setText(tr("Sfondo"));
    points_->setText(tr("Punti"));
    line_->setText(tr("Linea"));
    staircase_->setText(tr("Scalinata"));
    numbers_->setText(tr("Estratti"));
    sums_->setText(tr("Somma Estratti"));
    sumCurve_->setText(tr("Curva somma"));
    ApplyChartTexts();
    CaptionDrawnNumbersChart(*Plot(), shown_);
    Plot()->replot();
}

// Each press computes again, so a changed analysis period shows on the next press; the sum curve
// depends on neither archive nor period. shown_ is set before drawing.
void TFormGraficoEstratti::Show(DrawnChartKind kind) {
    const TimedWork work(*StatusBar());
    shown_ = kind;
    switch (kind) {
        case DrawnChartKind::Numbers:
            DrawDrawnNumbersChart(*Plot(), kind,
                                  DrawnNumberSeries(state_.Archive(), state_.Period()));
            break;
        case DrawnChartKind::Sums:
            DrawDrawnNumbersChart(*Plot(), kind, DrawSumSeries(state_.Archive(), state_.Period()));
            break;
        case DrawnChartKind::SumCurve:
            DrawDrawnNumbersChart(*Plot(), kind, SumCurveSeries());
            break;
    }
}

}  // namespace radar
