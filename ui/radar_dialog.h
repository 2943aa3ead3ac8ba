#pragma once

#include <QDialog>
#include <QPointer>

namespace radar {

class IniFile;

// What every window of the program does the same way: it keeps its placement
// under its object name (restored once its controls are built, saved when it is
// destroyed), centres itself on its owner each time it is shown, writes its
// texts again when the language changes. A window derives from it, builds its
// controls, then calls KeepPlacement().
class RadarDialog : public QDialog {
    Q_OBJECT

  public:
    ~RadarDialog() override;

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
    bool working_ = false;
    bool stopRequested_ = false;
};

}  // namespace radar
