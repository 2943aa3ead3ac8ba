#pragma once

#include "core/draw_archive.h"
#include "draw_update_client.h"

#include "ui/radar_dialog.h"

#include <QPointer>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QCalendarWidget;
class QLabel;
class QToolButton;
class QProgressBar;
class QPushButton;

namespace radar {

class ArchivePathPanel;
class ClockStatusBar;
class DotMatrixDisplay;
class NumberButtonGrid;
class RadarState;
class TFormCalendari;
class TFormClipBoard;
struct ImportPlan;

// What a display of the window holds as a value to store in a record: a
// decimal integer of 0..255 once trimmed, or nothing.
std::optional<int> DisplayedByte(const QString& text);

// The draw entry window: shows the newest draw and adds new ones, typed in with
// the number buttons, pasted from a results page or fetched from the draw-update
// service. Every change to the archive goes through DrawArchive::AppendDraw;
// after one, the period window moves the period's end along. Its "Archivio"
// menu imports, exports, starts a new archive (which the program then opens at
// every start), removes the newest draw and checks the file. The status bar
// says which archive file is open.
class TFormCarica : public RadarDialog {
    Q_OBJECT

  public:
    // What the "Archivio" menu asks the user for.
    enum class PathKind { OpenFile, SaveFile, Folder };
    // Asks for a path starting in `folder` (`filter` is for files only);
    // empty when the user cancels.
    using PathAsker = std::function<QString(QWidget* parent, PathKind kind, const QString& caption,
                                            const QString& folder, const QString& filter)>;

    TFormCarica(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow = nullptr);
    ~TFormCarica() override;

    DrawUpdateClient* UpdateClient() const { return updateClient_; }
    TFormClipBoard* ClipboardWindow() const { return clipboardWindow_; }
    // The period window is made after this one at start-up.
    void SetPeriodWindow(TFormCalendari* periodWindow);
    QCalendarWidget* Calendar() const { return calendar_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    bool IsEntering() const { return entering_; }
    // Replaces the file dialogs (tests give their paths); empty restores them.
    void SetPathAsker(PathAsker asker);

  protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the message panel says, kept so a language change can say it again.
    enum class Panel { None, WrongWeekday, Connecting, Failed, Stopped, Connected, Done };

    void BuildControls();
    void ApplyTexts() override;
    void Shown() override;
    void ShowPanel(Panel panel, int count = 0);
    void ShowPanelText();
    void ShowDraw(int index);
    // The open archive's path, in the status bar.
    void ShowArchivePath();
    void SetEntering(bool entering);
    // Forgets the draw being typed: no number picked, every display empty.
    void ClearEntry();
    void UpdateButtonStates();
    void CheckWeekday();
    void Warn(const QString& text);

    void InsertButtonClick();
    void NumberPicksChanged();
    void CalendarDateChange();
    void SaveButtonClick();
    void PasteButtonClick();
    void ViewClipboardButtonClick();
    void UpdateButtonClick();
    void UpdateFinished(const DrawUpdateReply& reply);

    // The "Archivio" menu (draw_entry_archive.cpp).
    void BuildArchiveMenu();
    void ApplyArchiveMenuTexts();
    QString DialogFolder() const;
    void RememberDialogFolder(const QString& folder);
    QString CappedLines(const QStringList& lines) const;
    bool ConfirmImport(const ImportPlan& plan);
    void ImportClick();
    void ExportClick(bool wholeArchive);
    void NewArchiveClick();
    // Works on the new archive in `folder` from now on and at the next
    // starts, and says where the one it replaced is kept (`keptCopy`).
    void OpenNewArchive(const QString& folder, const QString& keptCopy);
    void RemoveLastClick();
    void CheckArchiveClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;

    std::array<DotMatrixDisplay*, NumbersPerDraw> numberDisplays_{};
    DotMatrixDisplay* indexDisplay_ = nullptr;
    DotMatrixDisplay* yearDisplay_ = nullptr;
    DotMatrixDisplay* monthDisplay_ = nullptr;
    DotMatrixDisplay* dateDisplay_ = nullptr;
    QLabel* indexLabel_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    NumberButtonGrid* numberGrid_ = nullptr;
    QPushButton* insertButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* pasteButton_ = nullptr;
    QPushButton* viewClipboardButton_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QToolButton* archiveMenuButton_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* exportArchiveAction_ = nullptr;
    QAction* exportPeriodAction_ = nullptr;
    QAction* newArchiveAction_ = nullptr;
    QAction* removeLastAction_ = nullptr;
    QAction* checkArchiveAction_ = nullptr;
    PathAsker askPath_;
    ClockStatusBar* statusBar_ = nullptr;
    ArchivePathPanel* archivePath_ = nullptr;
    QProgressBar* progress_ = nullptr;
    TFormClipBoard* clipboardWindow_ = nullptr;
    DrawUpdateClient* updateClient_ = nullptr;

    bool entering_ = false;
    bool updating_ = false;  // from Start until the answer has been stored
    int updateFrom_ = 0;     // the newest draw when the update started
    Panel panel_ = Panel::None;
    DrawUpdateReply failedReply_;  // what the failed panel speaks of
    int panelCount_ = 0;
};

}  // namespace radar
