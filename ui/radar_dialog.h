#pragma once

#include <QDialog>
#include <QPointer>

namespace radar {

class IniFile;

// Whether a window is centred on its owner as it is shown: each time for one
// that does so by design, else only the first time, when the user has not
// placed it before.
bool CentresWhenShown(bool centresEachTime, bool shownBefore, bool placementRemembered);

// What every window of the program does the same way: it keeps its placement
// under its object name (restored once its controls are built, saved when it is
// destroyed), opens wholly on the screen, centred on its owner each time it is
// shown or, for one that stays put, the first time when no placement is
// remembered, and writes its texts again when the language changes. A window
// derives from it, builds its controls, then calls KeepPlacement().
class RadarDialog : public QDialog {
    Q_OBJECT

  public:
    ~RadarDialog() override;

    // Writes the placement to the settings, as the window does when it goes;
    // one never shown this run and never placed before writes nothing.
    void SavePlacement();

  public Q_SLOTS:
    // While a StoppableWork runs, Esc and closing ask it to stop instead.
    void reject() override;

  public:

  protected:
    enum class WhenShown { CentreOnOwner, StayPut };

    // `objectName` is also the placement key; `owner` the window this one
    // belongs to and, unless it stays put, is centred on when shown.
    RadarDialog(IniFile& settings, const QString& objectName, QWidget* owner,
                WhenShown whenShown = WhenShown::CentreOnOwner, Qt::WindowFlags flags = {});

    // Restores the placement; call once the controls are built, so the window
    // knows how small it may be.
    void KeepPlacement();

    // Writes every text of the window in the current language.
    virtual void ApplyTexts() = 0;
    // Each time the program shows the window (not when the desktop re-exposes it).
    virtual void Shown() {}

    QWidget* Owner() const { return owner_; }
    // The window this one is centred on from its next showing.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    // A long computation the user can stop: while one runs, Esc and closing
    // the window ask it to stop instead of closing, and KeepWorking() lets the
    // window handle what is pending.
    class StoppableWork {
      public:
        explicit StoppableWork(RadarDialog& window);
        ~StoppableWork();
        StoppableWork(const StoppableWork&) = delete;
        StoppableWork& operator=(const StoppableWork&) = delete;

      private:
        RadarDialog& window_;
    };
    bool Working() const { return working_; }
    // Handles pending events; false once the user asked the work to stop.
    bool KeepWorking();


    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    IniFile& settings_;
    QPointer<QWidget> owner_;
    WhenShown whenShown_;
    bool placementKept_ = false;
    // A placement the user left last time; a window without one is centred
    // on its owner the first time it opens.
    bool placementRemembered_ = false;
    bool shownBefore_ = false;
    bool working_ = false;
    bool stopRequested_ = false;
};

}  // namespace radar
