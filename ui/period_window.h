#pragma once

#include "core/analysis_period.h"

#include "radar_dialog.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QWidget;

namespace radar {

class DotMatrixDisplay;
class RadarState;

// The period window: a calendar for the first and one for the last draw of the
// analysis period. Every date the user picks goes through PeriodEditor, which
// snaps it to a draw; this window only shows the outcome.
class TFormCalendari : public RadarDialog {
    Q_OBJECT

  public:
    TFormCalendari(RadarState& state, QWidget* mainWindow = nullptr);

    // Puts both calendars on the period's draws and applies both rules, as
    // each showing of the window does.
    void ShowCurrentPeriod();

    // After new draws arrived: a period that ended at the previous newest draw
    // (or any period, when `always`) now ends at the newest draw; the first
    // draws of an empty archive make the whole period.
    void FollowNewestDraw(int previousNewest, bool always);

    QCalendarWidget* StartCalendar() const { return calInizio_; }
    QCalendarWidget* EndCalendar() const { return calFine_; }

  private:
    void Cal_inizioDateChange();
    void Cal_fineDateChange();
    void PrimaClick();
    void UltimaClick();
    void RefreshDisplays();
    void UpdateEnabledState();
    void ApplyTexts() override;
    void Shown() override;

    RadarState& state_;
    PeriodEditor editor_;
    QCalendarWidget* calInizio_ = nullptr;
    QCalendarWidget* calFine_ = nullptr;
    DotMatrixDisplay* titleInizio_ = nullptr;
    DotMatrixDisplay* titleFine_ = nullptr;
    DotMatrixDisplay* lcdDataInizio_ = nullptr;
    DotMatrixDisplay* lcdDataFine_ = nullptr;
    DotMatrixDisplay* extrInizio_ = nullptr;
    DotMatrixDisplay* extrFine_ = nullptr;
    QPushButton* primaButton_ = nullptr;
    QPushButton* ultimaButton_ = nullptr;
    QPushButton* chiudiButton_ = nullptr;
    QLabel* emptyArchiveLabel_ = nullptr;
    QWidget* halves_ = nullptr;
};

}  // namespace radar
