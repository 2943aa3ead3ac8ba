#pragma once

#include "online/version_check.h"
#include "ui/busy_cursor.h"
#include "ui/radar_dialog.h"

#include <array>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace radar {

class RadarState;

// Shows the program's version and, when the setting "[Web] VersionCheck" is
// on, asks the update service for a newer one and stores its package in the
// folder "update" beside the program. The package is never opened or run.
class TFormWebUpdate : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormWebUpdate(RadarState& state, QWidget* owner = nullptr);

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Shown() override;

    void ShowLabels();
    // The action buttons; none acts while the check is turned off.
    void EnableActions(bool check, bool download, bool abort);
    void Finished(const UpdateOutcome& outcome, bool downloadAvailable);

    void CheckClicked();
    void CheckFinished(const UpdateOutcome& outcome, const UpdateInfo& info);
    void DownloadClicked();
    void Received(qint64 bytes);
    void DownloadFinished(const UpdateOutcome& outcome);

    RadarState& state_;
    UpdateClient* client_ = nullptr;
    bool initialised_ = false;
    QString currentVersion_;
    std::optional<UpdateInfo> answer_;
    qint64 sizeBytes_ = 0;
    std::optional<BusyCursor> busy_;

    std::array<QLabel*, 7> labels_{};
    QLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* abortButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
