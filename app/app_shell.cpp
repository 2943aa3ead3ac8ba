/*
 * ApplicationShell builds and owns every window of the program, wires them to one another and to
 * the main window's menu, and writes the settings on the way out. Start loads the settings and the
 * language, may show the splash, and creates the windows through Create. Create keeps each window
 * in windows_ in creation order and returns a raw pointer to it. Start then binds the menu,
 * installs the F1 filter and shows the main window unless "-min" was given. Run wraps Start, the
 * event loop and Finish; finished_ makes any later call to Finish, such as the destructor's, do
 * nothing.
 */
#include "app_shell.h"

#include "charts/chart_print_dialog.h"
#include "charts/delay_histogram_window.h"
#include "charts/drawn_numbers_chart_window.h"
#include "charts/frequency_delay_window.h"
#include "core/language.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "editor/editor_window.h"
#include "forecast/calculator_window.h"
#include "forecast/forecast_window.h"
#include "forecast/progressions_window.h"
#include "online/about_window.h"
#include "online/config_window.h"
#include "online/splash_window.h"
#include "online/tips_window.h"
#include "online/web_update_window.h"
#include "script/script_window.h"
#include "stats/cyclometry_window.h"
#include "stats/hot_numbers_window.h"
#include "stats/isochronous_window.h"
#include "stats/pair_delays_window.h"
#include "stats/search_window.h"
#include "systems/combinations_window.h"
#include "systems/systems_window.h"
#include "systems/verification_window.h"
#include "tables/table_management_window.h"
#include "tables/table_view_window.h"
#include "tables/tables_window.h"
#include "archive/draw_entry_window.h"
#include "ui/drawn_numbers_window.h"
#include "ui/help_key.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/message_dialog.h"
#include "ui/page_setup_dialog.h"
#include "ui/period_window.h"
#include "ui/print_preview_window.h"
#include "ui/program_logo.h"
#include "ui/radar_dialog.h"
#include "ui/report_pane.h"
#include "ui/skin.h"
#include "ui/termination_watcher.h"
#include "ui/ui_texts.h"
#include "ui/window_placement.h"

#include <QApplication>

namespace radar {

ApplicationShell::ApplicationShell(QApplication& app, RadarState& state, LanguageSwitch& language,
                                   const QStringList& arguments)
    : app_(app), state_(state), language_(language), arguments_(arguments) {}

ApplicationShell::~ApplicationShell() {
    // After Run this does nothing; it only writes the settings when the shell is destroyed without
    // Run having finished.
    Finish();
    if (helpKey_ != nullptr) {
        // The F1 filter is taken off the application before any window is destroyed.
        app_.removeEventFilter(helpKey_);
    }
    // Windows go in reverse order of creation, the main window last; each
    // saves its placement as it goes.
    while (!windows_.empty()) {
        windows_.pop_back();
    }
}

// The settings file was read before it told the language, so its problem was
// written in the default one. Reading it again, aside from the settings in
// use, tells the same problem in the language now in force.
QString ApplicationShell::SettingsProblemInLanguage() const {
    IniFile again(state_.SettingsFile().Path());
    const FileStatus status = again.Load();
    // If the second read succeeds, for instance because the file was mended in the meantime, the
    // message kept from the first read is shown.
    return status.ok ? state_.SettingsProblem().message : status.message;
}

bool ApplicationShell::StartsMinimised(const QStringList& arguments) {
    // Index 0 is the program itself, so only the first real argument counts, in any case ("-MIN"
    // too). That same argument is also handed to the editor as its startup file in CreateWindows.
    return arguments.size() > 1 && arguments.at(1).toLower() == QLatin1String("-min");
}

template <typename Window, typename... Args>
Window* ApplicationShell::Create(Args&&... args) {
    // The vector owns the window from here on; the raw pointer stays valid until the destructor
    // pops it.
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    Window* raw = window.get();
    windows_.push_back(std::move(window));
    return raw;
}

void ApplicationShell::Start() {
    // This is cleared only in ShowMainWindow, so a run started with "-min" keeps it set.
    state_.StartingUp = true;
    ApplyBuiltInLook(app_);
    // Settings come before the texts, because the language index is read from them.
    state_.LoadSettings();
    // The language is in force from here on, so that even a message shown
    // while the windows are being built speaks it.
    ApplyUITexts(language_, state_.Settings().LanguageIndex);
    // A settings file that cannot be read is left alone for the whole run;
    // the user must know why their settings are missing.
    if (!state_.SettingsProblem().ok) {
        ShowMessageDialog(SettingsProblemInLanguage(), MessageKind::Error, MessageButton::Ok);
    }
    if (state_.Settings().DisplaySplash) {
        // The splash is held apart from windows_, so CreatedWindows never lists it and
        // SaveEverything never saves its placement.
        splash_ = std::make_unique<TFormSplash>();
        splash_->ShowSeeThrough();
    }
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(ProgramIcon());
    CreateWindows();
    // BindMenu needs the windows already made: its handlers use the member pointers that
    // CreateWindows fills.
    BindMenu();
    // F1 in any window opens that window's page of the guide.
    helpKey_ = new HelpKey([this](const QString& window) { help_->ShowPage(window); }, this);
    app_.installEventFilter(helpKey_);
    // Lets pending events, such as painting the splash and the new windows, be handled before the
    // splash is hidden.
    QCoreApplication::processEvents();
    if (splash_) {
        splash_->hide();
    }
    termination_ = new TerminationWatcher(this);
    // A termination request ends the event loop, so Run goes on to Finish and the settings are
    // written.
    connect(termination_, &TerminationWatcher::terminationRequested, &app_,
            &QCoreApplication::quit);
    // When the session manager asks for data to be committed, everything is saved but nothing is
    // closed.
    connect(&app_, &QGuiApplication::commitDataRequest, this, &ApplicationShell::SaveEverything);
    if (StartsMinimised(arguments_)) {
        return;
    }
    ShowMainWindow();
}

void ApplicationShell::CreateWindows() {
    // The order matters: main_ is passed to every later window, and period_, tableViewer_ and
    // chartPrinter_ must exist before the windows that take them.
    main_ = Create<TFormMain>(state_);
    // The entry window is built before the period window, so it gets that window afterwards
    // through SetPeriodWindow.
    entry_ = Create<TFormCarica>(state_, nullptr, main_);
    tips_ = Create<TFormTips>(state_, main_);
    about_ = Create<TFormAbout>(state_, main_);
    period_ = Create<TFormCalendari>(state_, main_);
    entry_->SetPeriodWindow(period_);
    tableManagement_ = Create<TFormGesTabelle>(state_, main_);
    pairs_ = Create<TFormRitardiAmbo2>(state_, period_, main_);
    tableViewer_ = Create<TFormTabelleView>(state_, main_);
    tables_ = Create<TFormTabelle>(state_, period_, tableViewer_, main_);
    search_ = Create<TFormRitardi>(state_, period_, main_);
    // Both charts get null here and receive the shared print dialog through SetPrintDialog once it
    // exists.
    charts_ = Create<TFormGrafici>(state_, nullptr, main_);
    delayChart_ = Create<TFormGraficoFrequenza>(state_, nullptr, main_);
    chartPrinter_ = Create<TPrintDlg>(state_, main_);
    charts_->SetPrintDialog(chartPrinter_);
    delayChart_->SetPrintDialog(chartPrinter_);
    drawnChart_ = Create<TFormGraficoEstratti>(state_, chartPrinter_, main_);
    isochronous_ = Create<TFormIsocroni>(state_, period_, main_);
    cyclometry_ = Create<TFormCiclometria>(state_, main_);
    drawn_ = Create<TFormEstrazioni>(
        state_, [this] { configure_->exec(); }, main_);
    hotNumbers_ = Create<TFormCaldi>(state_, period_, main_);
    webUpdate_ = Create<TFormWebUpdate>(state_, main_);
    progressions_ = Create<TFormProgressioni>(state_, main_);
    verification_ = Create<TFormVerifica>(state_, main_);
    systems_ = Create<TFormSistemi>(state_, main_);
    editor_ = Create<TFormEditor>(state_, main_);
    // The program's first argument, when it names a file, opens in the editor.
    editor_->SetStartupFile(arguments_.value(1));
    printPreview_ = Create<TFormPrintPreview>(main_);
    pageSetup_ = Create<TPageSetupDlg>(state_.SettingsFile(), main_);
    editor_->SetPrintWindows(printPreview_, pageSetup_);
    calculator_ = Create<TFormCalcola>(state_, main_);
    forecasts_ = Create<TFormPrevisioni>(state_, main_);
    configure_ = Create<TFormConfigura>(state_, language_, main_);
    scriptPascal_ = Create<TFormScriptPascal>(state_, main_);
    combinations_ = Create<TFormCombinazioni>(state_, main_);
    scriptBasic_ = Create<TFormScriptBasic>(state_, main_);
    help_ = Create<TFormHelp>(state_.SettingsFile(), language_, main_);
    // This must come last: it walks windows_, so a window created after it would have no report
    // pane wired to the editor.
    ConnectReportsToEditor();
}

void ApplicationShell::ConnectReportsToEditor() {
    TFormEditor* editor = editor_;
    for (const auto& window : windows_) {
        // findChildren searches recursively, so panes nested deep inside a window are found too.
        // Each handler holds the editor pointer itself, not the shell.
        for (ReportPane* pane : window->findChildren<ReportPane*>()) {
            pane->setMiniEditorHandler(
                [editor](const QStringList& lines) { editor->PassLines(lines); });
            pane->setMiniEditorAvailable(true);
        }
    }
}

void ApplicationShell::BindMenu() {
    main_->BindMenuCommand(MenuCommand::DataUpload, [this] { entry_->exec(); });
    main_->BindMenuCommand(MenuCommand::CalendarSettings, [this] { period_->exec(); });
    main_->BindMenuCommand(MenuCommand::SearchStatistics, [this] { search_->exec(); });
    main_->BindMenuCommand(MenuCommand::PairDelaysInSets, [this] { pairs_->exec(); });
    main_->BindMenuCommand(MenuCommand::ExtractedAnalyses, [this] { drawn_->exec(); });
    main_->BindMenuCommand(MenuCommand::HotColdNumbers, [this] { hotNumbers_->exec(); });
    main_->BindMenuCommand(MenuCommand::IsochronousPairs, [this] { isochronous_->exec(); });
    main_->BindMenuCommand(MenuCommand::CyclometryByDraw, [this] { cyclometry_->exec(); });
    main_->BindMenuCommand(MenuCommand::TablesManagement, [this] { tableManagement_->exec(); });
    main_->BindMenuCommand(MenuCommand::TablesProcessing, [this] { tables_->exec(); });
    main_->BindMenuCommand(MenuCommand::Systems, [this] { systems_->exec(); });
    main_->BindMenuCommand(MenuCommand::CheckSystems, [this] { verification_->exec(); });
    main_->BindMenuCommand(MenuCommand::Combinations, [this] { combinations_->exec(); });
    main_->BindMenuCommand(MenuCommand::Forecasts, [this] { forecasts_->exec(); });
    main_->BindMenuCommand(MenuCommand::Progressions, [this] { progressions_->exec(); });
    main_->BindMenuCommand(MenuCommand::Calculator, [this] { calculator_->exec(); });
    main_->BindMenuCommand(MenuCommand::FrequencyDelayCharts, [this] { charts_->exec(); });
    main_->BindMenuCommand(MenuCommand::DelayFrequencyChart, [this] { delayChart_->exec(); });
    main_->BindMenuCommand(MenuCommand::DrawnNumbersChart, [this] { drawnChart_->exec(); });
    main_->BindMenuCommand(MenuCommand::About, [this] { about_->exec(); });
    main_->BindMenuCommand(MenuCommand::SearchNewVersions, [this] { webUpdate_->exec(); });
    main_->BindMenuCommand(MenuCommand::Configuration, [this] { configure_->exec(); });
    main_->BindMenuCommand(MenuCommand::ScriptPascal, [this] { scriptPascal_->exec(); });
    main_->BindMenuCommand(MenuCommand::ScriptBasic, [this] { scriptBasic_->exec(); });
    // The menu item opens the contents; F1 opens the page of the window in use.
    main_->BindMenuCommand(MenuCommand::Help, [this] { help_->ShowPage(QStringLiteral("index")); });
    main_->BindMenuCommand(MenuCommand::DailyTips, [this] { tips_->exec(); });
    // The mini editor is shown rather than run with exec, and is brought to the front if it is
    // already open.
    main_->BindMenuCommand(MenuCommand::MiniEditor, [this] {
        editor_->show();
        editor_->raise();
        editor_->activateWindow();
    });
}

void ApplicationShell::ShowMainWindow() {
    main_->show();
    main_->FirstShow();
    // The main window is shown before FirstShow and the period display run.
    period_->ShowCurrentPeriod();
    // The texts are applied again once every window has been built and shown.
    ApplyUITexts(language_, state_.Settings().LanguageIndex);
    state_.StartingUp = false;
    if (state_.Settings().ShowTipsOnStartUp) {
        // The tips come after StartingUp is cleared.
        tips_->exec();
    }
}

int ApplicationShell::Run() {
    Start();
    const int result = QApplication::exec();
    // The settings are written right after the loop ends; the destructor's later call to Finish
    // does nothing.
    Finish();
    return result;
}

void ApplicationShell::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // Only the settings are written here. The windows save their placements themselves as the
    // destructor destroys them.
    state_.SaveSettings();
}

void ApplicationShell::SaveEverything() {
    // The batch lives until the function returns, so it spans every write below.
    const SettingsBatch batch(state_.SettingsFile());
    state_.SaveSettings();
    for (const auto& window : windows_) {
        // A RadarDialog saves its own placement. Any other window is saved under its object name,
        // so two windows with the same name would share one entry.
        if (auto* dialog = qobject_cast<RadarDialog*>(window.get())) {
            dialog->SavePlacement();
        } else {
            SaveWindowPlacement(*window, state_.SettingsFile(), window->objectName());
        }
    }
    WriteNumberColors(state_.SettingsFile(), state_.Colors());
}

QWidget* ApplicationShell::CreatedWindow(const QString& objectName) const {
    // The search is linear in creation order; the first window with a matching name wins.
    for (const auto& window : windows_) {
        if (window->objectName() == objectName) {
            return window.get();
        }
    }
    return nullptr;
}

QStringList ApplicationShell::CreatedWindows() const {
    QStringList names;
    for (const auto& window : windows_) {
        names.append(window->objectName());
    }
    return names;
}

}  // namespace radar
