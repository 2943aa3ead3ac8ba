/*
 * Builds and runs the program's main window: a fixed-size window with the menu, two tabs and a
 * clock status bar with archive panels. The first tab holds a banner and an HTML view for the
 * welcome or introduction page; the second holds a logo. The constructor wires the timers and the
 * introduction-page downloader, binds the exit and web commands, restores placement, fills the
 * skin menu, loads the draw archive and applies texts, in that order. FirstShow is then called
 * once to show any stored introduction page, apply the stored skin and start both timers. Later,
 * language, activation and palette changes re-enter ApplyTexts, ShowArchiveStatus and
 * BuildWelcomePage, and the destructor writes placement and number colours back to the settings
 * file.
 */
#include "main_window.h"

#include "archive_path_panel.h"
#include "clock_status_bar.h"
#include "core/intro_refresh.h"
#include "core/language.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "core/web_addresses.h"
#include "core/welcome_page.h"
#include "html_view.h"
#include "message_dialog.h"
#include "program_logo.h"
#include "skin.h"
#include "widget_makers.h"
#include "window_placement.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace radar {

namespace {

constexpr int BannerHeight = 90;

// The introduction page is kept as intro.html in the program folder. FirstShow shows it only when
// that file exists.
QString IntroPagePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("intro.html"));
}

// A picture that opens a web page when clicked.
class LinkPicture : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;

  protected:
    // The callback runs only on a left-button release. The event is then passed on so the label's
    // own handling still happens; an unset onClick leaves the picture inert.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick) {
            onClick();
        }
        QLabel::mouseReleaseEvent(event);
    }
};

}  // namespace

// An address made only of spaces counts as empty. QUrl::fromUserInput also accepts an address
// without a scheme, such as a bare host name.
void OpenInBrowser(const QString& address) {
    if (!address.trimmed().isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
    }
}

// Order matters here. The menu must exist before BuildTabs, whose about link uses menu_, and
// before any BindMenuCommand call. The status bar must exist before ApplyTexts writes its formats
// and panels. LoadArchive runs before ApplyTexts so the welcome page and the status bar describe
// the loaded archive.
TFormMain::TFormMain(RadarState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    menu_ = new MainMenu(menuBar());
    // Eight menus share 500 pixels: tighter items keep them all in view.
    menuBar()->setStyleSheet(
        QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 3px 3px; }"));
    BuildTabs();
    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    setStatusBar(statusBar_);
    archivePath_ = new ArchivePathPanel(statusBar_);
    tabTimer_ = new QTimer(this);
    tabTimer_->setInterval(TabTimerInterval);
    // At each tick, every 30 seconds once FirstShow starts it, the tab timer switches back to the
    // welcome tab, so a user left on the About tab returns there.
    connect(tabTimer_, &QTimer::timeout, this, [this] { tabs_->setCurrentIndex(0); });
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setInterval(IntroRefreshInterval);
    connect(refreshTimer_, &QTimer::timeout, this, &TFormMain::CheckIntroPage);
    intro_ = new IntroRefresh(state_.SettingsFile(), state_.ProgramFolder(), this);
    connect(intro_, &IntroRefresh::downloaded, this, &TFormMain::ShowIntroPage);
    // A failed download restarts polling. The downloaded signal only shows the page, so after a
    // success the timer stays stopped.
    connect(intro_, &IntroRefresh::failed, this, [this] { refreshTimer_->start(); });

    BindMenuCommand(MenuCommand::Exit, [] { QCoreApplication::quit(); });
    BindWebCommands();

    // Placement is restored before setFixedSize below, so any stored size cannot change the
    // window's size.
    RestoreWindowPlacement(*this, state_.SettingsFile(), QStringLiteral("FormMain"));
    BuildSkinMenu();
    LoadArchive();
    // The colours are read here and written back by the destructor, so changes made while the
    // program runs are kept.
    state_.Colors() = ReadNumberColors(state_.SettingsFile());
    ApplyTexts();
    // The client area keeps its size whatever the fonts: only the menu bar's
    // height varies with the desktop.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // Until the user has placed it, the program opens in the middle of the
    // screen, where the windows centred on it have room.
    if (!HasRememberedPlacement(state_.SettingsFile(), objectName())) {
        CenterOnWindow(*this, nullptr);
    }
}

TFormMain::~TFormMain() {
    // The batch lives for the whole destructor, so both writes below fall inside it.
    const SettingsBatch batch(state_.SettingsFile());
    SaveWindowPlacement(*this, state_.SettingsFile(), QStringLiteral("FormMain"));
    WriteNumberColors(state_.SettingsFile(), state_.Colors());
}

// Rebinding is allowed. Disconnecting every connection from the action to this window first means
// a second call replaces the old handler instead of adding one. The handler is moved into the
// lambda, which the connection owns.
void TFormMain::BindMenuCommand(MenuCommand command, std::function<void()> open) {
    QAction* action = menu_->Action(command);
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [open = std::move(open)] { open(); });
    action->setEnabled(true);
}

// Tab texts are left empty here and set by ApplyTexts by index 0 and 1, so the order of addTab
// calls must match. Index 0 is also where the tab timer returns.
void TFormMain::BuildTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl"));
    tabs_->setTabPosition(QTabWidget::South);

    auto* howToPlay = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(howToPlay);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* banner = new LinkPicture(howToPlay);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setPixmap(QPixmap::fromImage(PaintBanner(QSize(ClientWidth, BannerHeight))));
    banner->setCursor(Qt::PointingHandCursor);
    // The tab page is a little narrower than the window: let the picture fit it.
    banner->setScaledContents(true);
    // An Ignored horizontal policy keeps the pixmap's full client width from forcing the page
    // wider, while the height stays fixed at BannerHeight.
    banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    banner->setFixedHeight(BannerHeight);
    // The address is read from settings at click time, so a changed setting takes effect without
    // rebuilding the tab.
    banner->onClick = [this] {
        OpenInBrowser(WebAddresses::Read(state_.SettingsFile()).playOnline);
    };
    banner_ = banner;
    browser_ = new HtmlView(howToPlay);
    browser_->setObjectName(QStringLiteral("WebBrowser"));
    browser_->setFrameShape(QFrame::NoFrame);
    // Only the welcome page's about link is handled, by triggering the About menu action; other
    // internal links are ignored here.
    connect(browser_, &HtmlView::internalLinkActivated, this, [this](const QString& link) {
        if (link == WelcomeAboutLink()) {
            menu_->Action(MenuCommand::About)->trigger();
        }
    });
    layout->addWidget(banner_);
    layout->addWidget(browser_, 1);
    tabs_->addTab(howToPlay, QString());

    logo_ = MakeLabel(tabs_, QStringLiteral("Logo"));
    logo_->setAlignment(Qt::AlignCenter);
    // The logo is painted 40 pixels narrower than the client width and centred in its tab.
    logo_->setPixmap(QPixmap::fromImage(PaintProgramLogo(QSize(ClientWidth - 40, 340))));
    tabs_->addTab(logo_, QString());
    setCentralWidget(tabs_);
}

void TFormMain::BuildSkinMenu() {
    ShowSkinItems();
    connect(menu_, &MainMenu::SkinChosen, this, &TFormMain::ChooseSkin);
}

void TFormMain::ShowSkinItems() {
    // The display names are built in the same order as fileNames, because SetSkinItems pairs the
    // two lists by index. The checked item comes from the stored skin path.
    const QStringList fileNames = ListSkinFiles(state_.ProgramFolder());
    QStringList shownNames;
    for (const QString& fileName : fileNames) {
        shownNames << SkinDisplayName(state_.ProgramFolder(), fileName);
    }
    menu_->SetSkinItems(fileNames, CheckedSkinName(state_.Settings().SkinFile), shownNames);
}

void TFormMain::BindWebCommands() {
    // Both lambdas read settings when a command runs, so address and language changes apply
    // without rebinding. The English flag is passed on to Faq and BugReport.
    auto english = [this] {
        return EffectiveLanguageIndex(state_.Settings().LanguageIndex) == EnglishLanguage;
    };
    auto web = [this] { return WebAddresses::Read(state_.SettingsFile()); };
    BindMenuCommand(MenuCommand::PlayOnline, [web] { OpenInBrowser(web().playOnline); });
    BindMenuCommand(MenuCommand::PlayOnlineWeb, [web] { OpenInBrowser(web().playOnline); });
    BindMenuCommand(MenuCommand::MakerHomePage, [web] { OpenInBrowser(web().MakerHomePage()); });
    BindMenuCommand(MenuCommand::PartnerHomePage, [web] { OpenInBrowser(web().partnerSite); });
    BindMenuCommand(MenuCommand::Forum, [web] { OpenInBrowser(web().Forum()); });
    BindMenuCommand(MenuCommand::Faq, [web, english] { OpenInBrowser(web().Faq(english())); });
    BindMenuCommand(MenuCommand::BugReport,
                    [web, english] { OpenInBrowser(web().BugReport(english())); });
}

// Messages appear in order: first that the remembered folder was replaced, then the result of
// loading. An error from the load is shown instead of its warning, never both.
void TFormMain::LoadArchive() {
    // The archive opened last time is gone: the user must know this one is
    // another.
    if (!state_.ArchiveFolderProblem().isEmpty()) {
        ShowMessageDialog(state_.ArchiveFolderProblem(), MessageKind::Warning, MessageButton::Ok, 0,
                          this);
    }
    const ArchiveStatus status = state_.LoadDrawArchive();
    // No archive yet is no error: the program opens on an empty one, and the
    // first draw added creates the file (see ShowArchiveStatus).
    if (status.kind == ArchiveStatus::Kind::Missing) {
        return;
    }
    if (!status.ok()) {
        ShowMessageDialog(status.message, MessageKind::Error, MessageButton::Ok, 0, this);
    } else if (!status.warning.isEmpty()) {
        ShowMessageDialog(status.warning, MessageKind::Warning, MessageButton::Ok, 0, this);
    }
}

// A local introduction page, when present, takes the place of the welcome page before the skin is
// applied. Any palette change from the skin then reaches changeEvent, where BuildWelcomePage
// returns early because the introduction page is showing.
void TFormMain::FirstShow() {
    if (QFileInfo::exists(IntroPagePath(state_.ProgramFolder()))) {
        ShowIntroPage(IntroPagePath(state_.ProgramFolder()));
    }
    ApplyStoredSkin();
    tabTimer_->start();
    refreshTimer_->start();
}

// Clearing the source first forces a reload even when the same path is set again, for example
// after a fresh download over the same file. Nothing in this file resets showingIntroPage_, so the
// welcome page is not rebuilt for the rest of the run.
void TFormMain::ShowIntroPage(const QString& path) {
    showingIntroPage_ = true;
    browser_->setSource(QUrl());
    browser_->setSource(QUrl::fromLocalFile(path));
}

// Skips the tick while a download is running or when IntroRefresh says no fetch is due for today.
// Otherwise it stops polling and requests the page for the current language. The request ends in
// either downloaded, which shows the page, or failed, which restarts polling.
void TFormMain::CheckIntroPage() {
    const QDate today = QDate::currentDate();
    if (intro_->IsDownloading() || !intro_->IsDue(today)) {
        return;
    }
    refreshTimer_->stop();
    const bool english = EffectiveLanguageIndex(state_.Settings().LanguageIndex) == EnglishLanguage;
    intro_->Download(WebAddresses::Read(state_.SettingsFile()).IntroPage(english), today);
}

// The archive line is remembered even when the built page comes back empty. In that case the
// current content stays as it is.
void TFormMain::BuildWelcomePage(int languageIndex) {
    if (showingIntroPage_) {
        return;
    }
    const QString archiveLine = WelcomeArchiveLine();
    shownArchiveLine_ = archiveLine;
    const QString page = BuildWelcomePageHtml(
        languageIndex, WebAddresses::Read(state_.SettingsFile()), ProgramVersion(), archiveLine,
        WelcomePageColors(palette()));
    if (!page.isEmpty()) {
        ShowHtml(*browser_, page);
    }
}

QString TFormMain::WelcomeArchiveLine() const {
    const DrawArchive& archive = state_.Archive();
    // Draw dates are asked for by position from 1 to DrawCount. For example, with 120 draws the
    // line spans the dates of draw 1 and draw 120.
    if (archive.DrawCount() > 0) {
        return tr("L'archivio contiene %1 estrazioni, dal %2 al %3.")
            .arg(archive.DrawCount())
            .arg(archive.DrawDateText(1), archive.DrawDateText(archive.DrawCount()));
    }
    // The page has room for the whole hint; the status bar only for its gist.
    return NoArchiveYet() ? tr("Nessun archivio delle estrazioni: la prima estrazione aggiunta da "
                               "Archivi, Caricamento Dati lo crea.")
                          : tr("L'archivio non contiene estrazioni.");
}

bool TFormMain::NoArchiveYet() const {
    // True only when the archive is empty and its file is missing; an existing empty file does not
    // count.
    return state_.Archive().DrawCount() == 0 && !QFileInfo::exists(state_.Archive().FilePath());
}

void TFormMain::ApplyStoredSkin() {
    const QString& path = state_.Settings().SkinFile;
    // A stored path that no longer exists is ignored without a message, leaving the current look.
    // A file that exists but fails to load is reported by ApplySkinFile.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        ApplySkinFile(path);
    }
}

// Loading comes first, so an unreadable file is reported and the application's look is left
// untouched.
bool TFormMain::ApplySkinFile(const QString& path) {
    QString error;
    const std::optional<SkinDefinition> skin = LoadSkinFile(path, error);
    if (!skin) {
        ShowMessageDialog(error, MessageKind::Error, MessageButton::Ok, 0, this);
        return false;
    }
    ApplySkin(*qApp, *skin);
    return true;
}

// When a checkable item in an exclusive group is triggered, the group has already moved the check
// mark to it. On failure, the menu is therefore rebuilt from disk, which puts the mark back on the
// stored skin. On success, the full path is stored and each item is checked by matching its data
// to the file name.
bool TFormMain::ChooseSkin(const QString& fileName) {
    const QString path = SkinFilePath(state_.ProgramFolder(), fileName);
    if (!ApplySkinFile(path)) {
        ShowSkinItems();
        return false;
    }
    state_.Settings().SkinFile = path;
    for (QAction* item : menu_->SkinItems()) {
        item->setChecked(item->data().toString() == fileName);
    }
    return true;
}

// Called from the constructor and again on every language change. All texts come from tr(), and
// the partner name is read from settings each time.
void TFormMain::ApplyTexts() {
    setWindowTitle(tr("VelmoraLotto® Zived - Versione ") + ProgramVersion() +
                   QStringLiteral("    "));
    tabs_->setTabText(0, tr("Come si gioca "));
    tabs_->setTabText(1, tr("About "));
    menu_->ApplyTexts(WebAddresses::Read(state_.SettingsFile()).partnerName);
    statusBar_->setDateFormat(tr("dddd d MMMM yyyy"));
    statusBar_->setTimeFormat(tr("hh:mm:ss"));
    BuildWelcomePage(EffectiveLanguageIndex(state_.Settings().LanguageIndex));
    ShowArchiveStatus();
}

void TFormMain::ShowArchiveStatus() {
    // The first panel shows a hint only when there is no archive yet, and is cleared otherwise.
    // The path panel always shows the archive's file path.
    statusBar_->setPanelText(ArchivePanel, NoArchiveYet() ? tr("Nessun archivio") : QString());
    archivePath_->Show(state_.Archive().FilePath());
    // Draws saved or an archive made meanwhile: the welcome page counts them.
    if (WelcomeArchiveLine() != shownArchiveLine_) {
        BuildWelcomePage(EffectiveLanguageIndex(state_.Settings().LanguageIndex));
    }
}

void TFormMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Back from the draw entry window, which may have made the archive.
        ShowArchiveStatus();
    } else if (event->type() == QEvent::PaletteChange) {
        // A skin chosen: the welcome page takes its colours.
        BuildWelcomePage(EffectiveLanguageIndex(state_.Settings().LanguageIndex));
    }
    // The base handler runs after the window's own handling for every event type.
    QMainWindow::changeEvent(event);
}

}  // namespace radar
