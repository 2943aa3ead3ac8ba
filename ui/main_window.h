#pragma once

#include "main_menu.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QTabWidget;
class QTextBrowser;
class QTimer;

namespace radar {

class ArchivePathPanel;
class ClockStatusBar;
class HtmlView;
class IntroRefresh;
class RadarState;

// The program's main window: menu, the welcome and about tabs, the status bar
// (which says which archive file is open). It loads the archive as it is
// created, so every window made after it finds the draws in memory; the windows
// the menu opens are bound by whoever creates them.
class TFormMain : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int ClientWidth = 500;
    static constexpr int ClientHeight = 477;
    static constexpr int TabTimerInterval = 30000;
    static constexpr int IntroRefreshInterval = 600000;

    explicit TFormMain(RadarState& state, QWidget* parent = nullptr);
    ~TFormMain() override;

    MainMenu& Menu() { return *menu_; }
    // Enables a menu command and runs `open` when the user picks it.
    void BindMenuCommand(MenuCommand command, std::function<void()> open);

    // What the first showing does once the windows exist: the introduction page,
    // the stored skin, the tab timer.
    void FirstShow();

    QTabWidget* Tabs() const { return tabs_; }
    HtmlView* Browser() const { return browser_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    QTimer* TabTimer() const { return tabTimer_; }
    QTimer* RefreshTimer() const { return refreshTimer_; }
    IntroRefresh* Intro() const { return intro_; }

    // The refresh timer's check: fetches the introduction page when it is due.
    // The timer rests while a download runs, and stops for good once the page
    // has arrived.
    void CheckIntroPage();

    // The skin named by `fileName` in the skins folder: applied and remembered.
    // A file that cannot be read is reported and changes nothing.
    bool ChooseSkin(const QString& fileName);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowArchiveStatus();
    void BuildTabs();
    void BuildSkinMenu();
    // The skin submenu, each skin by its name, the one in force checked.
    void ShowSkinItems();
    void BindWebCommands();
    void LoadArchive();
    void BuildWelcomePage(int languageIndex);
    // The welcome page's line about the archive: its draws, or how to start one.
    QString WelcomeArchiveLine() const;
    bool NoArchiveYet() const;
    void ApplyStoredSkin();
    void ShowIntroPage(const QString& path);
    void ApplyTexts();
    bool ApplySkinFile(const QString& path);

    RadarState& state_;
    MainMenu* menu_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* banner_ = nullptr;
    HtmlView* browser_ = nullptr;
    QLabel* logo_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
    // The status bar panel that says when there is no archive yet.
    static constexpr int ArchivePanel = 0;
    // The next one says which archive file is open.
    ArchivePathPanel* archivePath_ = nullptr;
    QTimer* tabTimer_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    IntroRefresh* intro_ = nullptr;
    bool showingIntroPage_ = false;
    // The archive line the welcome page shows, to rebuild it when it changes.
    QString shownArchiveLine_;
};

// Opens an address in the desktop's browser; an empty address does nothing.
void OpenInBrowser(const QString& address);

}  // namespace radar
