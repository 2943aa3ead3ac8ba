#include "clock_status_bar.h"

#include "busy_cursor.h"
#include "widget_makers.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace radar {

ClockStatusBar::ClockStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("ClockStatusBar"));
    // Panels left to right, as the program's windows have always had them: the
    // date, the time and two text panels, the last taking the spare width.
    datePanel_ = AddPanel(QStringLiteral("DatePanel"), 0);
    timePanel_ = AddPanel(QStringLiteral("TimePanel"), 0);
    textPanels_[0] = AddPanel(QStringLiteral("TextPanel1"), 0);
    textPanels_[1] = AddPanel(QStringLiteral("TextPanel2"), 1);
    // A long message must not widen its window: a text panel takes the room
    // its text needs only while the window has it, and its tool tip shows the
    // text whole. (A minimum of its own replaces the one its text would set.)
    for (QLabel* panel : textPanels_) {
        panel->setMinimumWidth(1);
    }
    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, &ClockStatusBar::Tick);
}

QLabel* ClockStatusBar::AddPanel(const QString& name, int stretch) {
    QLabel* panel = MakeLabel(this, name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    addWidget(panel, stretch);
    return panel;
}

void ClockStatusBar::setPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < TextPanelCount) {
        QLabel* label = textPanels_[static_cast<std::size_t>(panel)];
        label->setText(text);
        label->setToolTip(text);
    }
}

QString ClockStatusBar::panelText(int panel) const {
    return panel >= 0 && panel < TextPanelCount
               ? textPanels_[static_cast<std::size_t>(panel)]->text()
               : QString();
}

QString ClockStatusBar::DateText(const QDateTime& time, const QString& format,
                                 const QLocale& locale) {
    return time.isValid() ? locale.toString(time.date(), format) : QString();
}

QString ClockStatusBar::TimeText(const QDateTime& time, const QString& format,
                                 const QLocale& locale) {
    return time.isValid() ? locale.toString(time.time(), format) : QString();
}

void ClockStatusBar::setDateFormat(const QString& format) {
    dateFormat_ = format;
    ShowPanels();
}

void ClockStatusBar::setTimeFormat(const QString& format) {
    timeFormat_ = format;
    ShowPanels();
}

void ClockStatusBar::showTime(const QDateTime& time) {
    time_ = time;
    ShowPanels();
}

QString ClockStatusBar::dateText() const {
    return datePanel_->text();
}

QString ClockStatusBar::timeText() const {
    return timePanel_->text();
}

void ClockStatusBar::ShowPanels() {
    // The default locale is read each time: the program changes it with the
    // language.
    const QLocale locale;
    datePanel_->setText(DateText(time_, dateFormat_, locale));
    timePanel_->setText(TimeText(time_, timeFormat_, locale));
}

void ClockStatusBar::Tick() {
    showTime(QDateTime::currentDateTime());
}

void ClockStatusBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        ShowPanels();
    }
    QStatusBar::changeEvent(event);
}

// A hidden window's clock does not tick.
void ClockStatusBar::showEvent(QShowEvent* event) {
    Tick();
    ticker_->start();
    QStatusBar::showEvent(event);
}

void ClockStatusBar::hideEvent(QHideEvent* event) {
    ticker_->stop();
    QStatusBar::hideEvent(event);
}

TimedWork::TimedWork(ClockStatusBar& statusBar) : statusBar_(statusBar) {
    timer_.start();
}

TimedWork::~TimedWork() {
    statusBar_.showElapsed(timer_.elapsed());
}

}  // namespace radar
