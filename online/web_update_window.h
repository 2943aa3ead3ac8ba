#pragma once

#include "online/version_check.h"
#include "ui/busy_cursor.h"
#include "ui/radar_dialog.h"

#include <QLabel>

#include <array>
#include <optional>

class QResizeEvent;
class QProgressBar;
class QPushButton;

namespace radar {

class RadarState;

// The window's two-line message: each line fits the label's width, cut in
// the middle when longer (a saved package's full path may be), and the whole
// message is the tooltip. The window has a fixed size, so wrapping would
// push lines out of sight instead.
class UpdateMessageLabel : public QLabel {
  public:
    explicit UpdateMessageLabel(QWidget* parent);
    void SetMessage(const QString& message);
    QString Message() const { return message_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowFitted();
    QString message_;
};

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
    void ShowMessage(const QString& message);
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
    UpdateMessageLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QPushButton* abortButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
