#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStatusBar>
#include <QString>
#include <array>

class QLabel;
class QTimer;

namespace radar {

// A window's status bar: the date, the time and two text panels. The panels use the default locale,
// which the program sets to its language, so day and month names follow a language switch; the
// owner passes translated formats.
class ClockStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    static QString DefaultDateFormat() { return QStringLiteral("dddd d MMMM yyyy"); }
    static QString DefaultTimeFormat() { return QStringLiteral("hh:mm:ss"); }

    explicit ClockStatusBar(QWidget* parent = nullptr);

    // `time` in `format` ("dddd d MMMM yyyy", "hh:mm:ss": QLocale's codes),
    // names in `locale`'s language; empty for an invalid time.
    static QString DateText(const QDateTime& time, const QString& format, const QLocale& locale);
    static QString TimeText(const QDateTime& time, const QString& format, const QLocale& locale);

    QString dateFormat() const { return dateFormat_; }
    void setDateFormat(const QString& format);
    QString timeFormat() const { return timeFormat_; }
    void setTimeFormat(const QString& format);

    // While shown, the clock ticks by itself once a second (and at once when
    // shown); this shows `time` until the next tick.
    void showTime(const QDateTime& time);
    QDateTime shownTime() const { return time_; }

    QString dateText() const;
    QString timeText() const;

    // The two text panels, 0 and 1; the analysis windows show the time of
    // their last computation, in milliseconds, in the first.
    static constexpr int TextPanelCount = 2;
    static constexpr int ElapsedPanel = 0;
    void showElapsed(qint64 milliseconds) {
        setPanelText(ElapsedPanel, QString::number(milliseconds));
    }
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QLabel* AddPanel(const QString& name, int stretch);
    void ShowPanels();
    void Tick();

    QLabel* datePanel_ = nullptr;
    QLabel* timePanel_ = nullptr;
    std::array<QLabel*, TextPanelCount> textPanels_{};
    QTimer* ticker_ = nullptr;
    QString dateFormat_ = DefaultDateFormat();
    QString timeFormat_ = DefaultTimeFormat();
    QDateTime time_;
};

}  // namespace radar
