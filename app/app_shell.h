#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace radar {

class LanguageSwitch;
class RadarState;
class TFormAbout;
class TFormWebUpdate;
class TFormCalendari;
class TFormCaldi;
class TFormCarica;
class TFormCiclometria;
class TFormCalcola;
class TFormCombinazioni;
class TFormEstrazioni;
class TFormGesTabelle;
class TFormGrafici;
class HelpKey;
class TFormGraficoEstratti;
class TFormGraficoFrequenza;
class TFormHelp;
class TFormIsocroni;
class TFormRitardi;
class TFormRitardiAmbo2;
class TFormPrevisioni;
class TFormProgressioni;
class TFormSistemi;
class TFormScriptBasic;
class TFormScriptPascal;
class TFormConfigura;
class TFormEditor;
class TFormPrintPreview;
class TPageSetupDlg;
class TFormMain;
class TFormSplash;
class TFormTabelle;
class TFormTabelleView;
class TFormTips;
class TFormVerifica;
class TPrintDlg;
class TerminationWatcher;

// Starts the program: settings, splash, every window once in a fixed order,
// the main window and the tips; then runs the event loop and, at the end,
// saves the settings before the windows go (each saving its placement).
class ApplicationShell : public QObject {
    Q_OBJECT

  public:
    ApplicationShell(QApplication& app, RadarState& state, LanguageSwitch& language,
                     const QStringList& arguments);
    ~ApplicationShell() override;

    // Everything up to the event loop.
    void Start();
    // Start, the event loop, Finish; returns the loop's exit code.
    int Run();
    // Writes the settings; the windows save their own state as they are
    // destroyed with the shell.
    void Finish();

    // Whether the command line asks to start with no window shown ("-min").
    static bool StartsMinimised(const QStringList& arguments);

    // The object names of the windows in the order they were created.
    QStringList CreatedWindows() const;
    // The created window of that object name, or null.
    QWidget* CreatedWindow(const QString& objectName) const;

    TFormMain* MainWindow() const { return main_; }
    TFormCalendari* PeriodWindow() const { return period_; }
    TFormCarica* DrawEntryWindow() const { return entry_; }
    TFormTips* TipsWindow() const { return tips_; }
    TFormAbout* AboutWindow() const { return about_; }
    TFormConfigura* ConfigurationWindow() const { return configure_; }
    TFormSplash* SplashWindow() const { return splash_.get(); }
    TFormEditor* EditorWindow() const { return editor_; }
    TFormHelp* HelpWindow() const { return help_; }

  private:
    QString SettingsProblemInLanguage() const;
    void CreateWindows();
    void BindMenu();
    // Every report pane of every window hands its text to the mini editor.
    void ConnectReportsToEditor();
    void ShowMainWindow();
    // Saves settings, placements and colours without closing anything, for a
    // session that is ending.
    void SaveEverything();

    template <typename Window, typename... Args>
    Window* Create(Args&&... args);

    QApplication& app_;
    RadarState& state_;
    LanguageSwitch& language_;
    QStringList arguments_;
    std::unique_ptr<TFormSplash> splash_;
    std::vector<std::unique_ptr<QWidget>> windows_;  // in creation order
    TFormMain* main_ = nullptr;
    TFormCarica* entry_ = nullptr;
    TFormRitardi* search_ = nullptr;
    TFormGrafici* charts_ = nullptr;
    TFormGraficoFrequenza* delayChart_ = nullptr;
    TPrintDlg* chartPrinter_ = nullptr;
    TFormGraficoEstratti* drawnChart_ = nullptr;
    TFormRitardiAmbo2* pairs_ = nullptr;
    TFormIsocroni* isochronous_ = nullptr;
    TFormCiclometria* cyclometry_ = nullptr;
    TFormEstrazioni* drawn_ = nullptr;
    TFormCaldi* hotNumbers_ = nullptr;
    TFormVerifica* verification_ = nullptr;
    TFormSistemi* systems_ = nullptr;
    TFormCombinazioni* combinations_ = nullptr;
    TFormProgressioni* progressions_ = nullptr;
    TFormEditor* editor_ = nullptr;
    TFormPrintPreview* printPreview_ = nullptr;
    TPageSetupDlg* pageSetup_ = nullptr;
    TFormCalcola* calculator_ = nullptr;
    TFormPrevisioni* forecasts_ = nullptr;
    TFormGesTabelle* tableManagement_ = nullptr;
    TFormTabelleView* tableViewer_ = nullptr;
    TFormTabelle* tables_ = nullptr;
    TFormTips* tips_ = nullptr;
    TFormAbout* about_ = nullptr;
    TFormWebUpdate* webUpdate_ = nullptr;
    TFormCalendari* period_ = nullptr;
    TFormConfigura* configure_ = nullptr;
    TFormScriptPascal* scriptPascal_ = nullptr;
    TFormScriptBasic* scriptBasic_ = nullptr;
    TFormHelp* help_ = nullptr;
    HelpKey* helpKey_ = nullptr;
    TerminationWatcher* termination_ = nullptr;
    bool finished_ = false;
};

}  // namespace radar
