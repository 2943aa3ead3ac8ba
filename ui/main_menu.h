#pragma once

#include <QHash>
#include <QObject>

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

class MainMenu : public QObject {
    Q_OBJECT

  public:
    explicit MainMenu(QMenuBar* bar);

    QAction* Action(MenuCommand command) const { return actions_.value(command); }
    QMenu* SkinMenu() const { return skinMenu_; }

    // Fills the "Skin" submenu with one radio item per file name.
    void SetSkinItems(const QStringList& fileNames, const QString& checkedName);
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
