#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace radar {

// Every command of the main menu. A command's action stays disabled until
// something binds it, so windows that do not exist yet show as unavailable.
enum class MenuCommand {
    DataUpload,
    Exit,
    SearchStatistics,
    ExtractedAnalyses,
    HotColdNumbers,
    IsochronousPairs,
    PairDelaysInSets,
    TablesManagement,
    TablesProcessing,
    FrequencyDelayCharts,
    DelayFrequencyChart,
    DrawnNumbersChart,
    CyclometryByDraw,
    CheckSystems,
    Progressions,
    Combinations,
    Calculator,
    MiniEditor,
    Systems,
    Forecasts,
    ScriptPascal,
    ScriptBasic,
    Configuration,
    CalendarSettings,
    PlayOnline,
    Help,
    DailyTips,
    SearchNewVersions,
    PlayOnlineWeb,
    MakerHomePage,
    PartnerHomePage,
    Forum,
    Faq,
    BugReport,
    About,
};

// `text` with an Alt+letter mnemonic: the first word-initial letter (or else
// any letter or digit) not yet in `used`, which it joins. A text that already
// had one loses it first, so texts written again after a language change
// get fresh ones.
QString WithMnemonic(const QString& text, QSet<QChar>& used);
// Gives every visible item of `actions`, and of their submenus, a mnemonic of
// its own within its menu; grouped items (file names) keep their text.
void AssignMnemonics(const QList<QAction*>& actions);

class MainMenu : public QObject {
    Q_OBJECT

  public:
    explicit MainMenu(QMenuBar* bar);

    QAction* Action(MenuCommand command) const { return actions_.value(command); }
    QMenu* SkinMenu() const { return skinMenu_; }

    // Fills the "Skin" submenu with one radio item per file name, each shown
    // by its name in `shownNames` (the file name where there is none).
    void SetSkinItems(const QStringList& fileNames, const QString& checkedName,
                      const QStringList& shownNames = {});
    QList<QAction*> SkinItems() const;

    void ApplyTexts(const QString& partnerName);

  Q_SIGNALS:
    void SkinChosen(const QString& fileName);

  private:
    QAction* AddCommand(QMenu* menu, MenuCommand command);

    QMenuBar* bar_;
    QHash<MenuCommand, QAction*> actions_;
    QList<QAction*> hiddenItems_;
    QMenu* archives_ = nullptr;
    QMenu* statistics_ = nullptr;
    QMenu* tables_ = nullptr;
    QMenu* charts_ = nullptr;
    QMenu* utilities_ = nullptr;
    QMenu* functions_ = nullptr;
    QMenu* customise_ = nullptr;
    QMenu* skinMenu_ = nullptr;
    QMenu* help_ = nullptr;
    QMenu* web_ = nullptr;
    QActionGroup* skinGroup_ = nullptr;
};

}  // namespace radar
