/*
 * Starts the program in a throwaway folder and checks what the application shell does from start
 * to exit. Each test builds a folder, sometimes with a settings file written first, and runs the
 * program through test::RunningProgram, which gives the state, language and shell together. Modal
 * boxes raised on the way are closed or answered by test::ModalCloser or test::ModalAnswerer, so
 * each must exist before the step that opens a box. Settings and placements are only written by
 * shell.Finish(), so tests that read the file back call it before leaving the program's scope.
 */
#include "app/app_shell.h"
#include "core/ini_file.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "editor/editor_window.h"
#include "online/splash_window.h"
#include "online/tips_window.h"
#include "support/modal_support.h"
#include "support/shell_support.h"
#include "support/test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/html_view.h"
#include "ui/main_window.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"
#include "ui/termination_watcher.h"

#include <csignal>

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

// A temporary program folder prepared with twelve draws; the fallback check in
// rememberedArchiveOpensAtStart expects that count. The folder is removed when the object goes out
// of scope.
struct Folder {
    Folder() { test::PrepareProgramFolder(dir.path(), 12); }
    // QVERIFY inside this helper returns only from the helper, so a failed write marks the test
    // failed while the calling test goes on.
    void WriteSettings(const QByteArray& text) {
        QVERIFY(test::WriteTextFile(SettingsPath(), text));
    }
    QString SettingsPath() const {
        return QDir(dir.path()).filePath(RadarState::SettingsFileName());
    }
    QTemporaryDir dir;
};

}  // namespace

class TestAppShell : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A settings file that cannot be read is reported at start and left as it
    // was when the program ends, instead of being replaced by the few values
    // the program writes.
    void unreadableSettingsAreReportedAndKept() {
        // A folder named like the settings file puts a folder where the settings file is read, so
        // reading the settings fails.
        Folder folder;
        QVERIFY(QDir(folder.dir.path()).mkdir(RadarState::SettingsFileName()));
        QString shown;
        {
            // Keeps the text of the box's TextLabel before closing it, so the message can be
            // compared after the program has gone.
            const test::ModalCloser closer([&shown](QWidget& box) {
                if (auto* label = box.findChild<QLabel*>(QStringLiteral("TextLabel"))) {
                    shown = label->text();
                }
            });
            // The inner scope destroys the program before the closer, and both before the checks,
            // so the settings file is checked only after the exit path has run.
            test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
            QVERIFY(!program.state.SettingsProblem().ok);
            // Finish runs the exit path that writes settings; the check after the scope shows it
            // left the folder in place.
            program.shell.Finish();
        }
        // One language, the one in force (English on a first start), the
        // reason in the program's words rather than the system's.
        QCOMPARE(shown, QStringLiteral("Error with the file %1: it is a folder")
                            .arg(QDir::toNativeSeparators(folder.SettingsPath())));
        // Still a folder: the exit path did not replace it with a new settings file.
        QVERIFY(QFileInfo(folder.SettingsPath()).isDir());
    }

    // With no archive the program opens on an empty one, says so in the
    // status bar instead of raising an error, and the first draw stored
    // creates the file.
    void missingArchiveOpensEmpty() {
        // A bare temporary folder, not prepared as a program folder, so no archive is there at
        // start.
        QTemporaryDir dir;
        bool modalShown = false;
        // Any modal box at all counts as a failure: the missing archive may only be noted in the
        // status bar.
        const test::ModalCloser closer([&modalShown](QWidget&) { modalShown = true; });
        test::RunningProgram program(dir.path(), {QStringLiteral("VelmoraRadar")});
        TFormMain* main = program.shell.MainWindow();
        QCOMPARE(program.state.Archive().DrawCount(), 0);
        // A first start speaks English: a short notice that fits its panel,
        // the whole hint on the welcome page.
        QCOMPARE(main->StatusBar()->panelText(0), QStringLiteral("No archive"));
        QVERIFY(main->Browser()->toPlainText().contains(QStringLiteral(
            "No draw archive yet: the first draw added from Archives, Load Draws creates it.")));

        // One draw with six numbers is enough for the archive to write its file.
        const DrawRecord first =
            DrawRecord::ForDraw(DayNumberFromDate(3, 1, 2024), 1, 1, {1, 2, 3, 4, 5, 6});
        QVERIFY(program.state.Archive().AppendDraw(first).ok());
        QVERIFY(QFileInfo::exists(program.state.Archive().FilePath()));
        // The status notice is expected to clear once the main window is active again;
        // QTRY_COMPARE keeps processing events until it matches or times out.
        QApplication::setActiveWindow(main);
        QTRY_COMPARE(main->StatusBar()->panelText(0), QString());
        // Lets any box queued by the append show before modalShown is read.
        QCoreApplication::processEvents();
        QVERIFY(!modalShown);
        program.shell.Finish();
    }

    // The archive "Nuovo archivio" chose last time opens at the start and the
    // main window names it; when it is gone the usual one opens, with a
    // message naming the missing one.
    void rememberedArchiveOpensAtStart() {
        Folder folder;
        QTemporaryDir chosen;
        // The chosen folder holds three draws, so the twelve of the program folder tell the two
        // archives apart.
        test::PrepareProgramFolder(chosen.path(), 3);
        const QString chosenArchive = QDir(chosen.path()).filePath(DrawArchive::FileName());
        // The settings name the chosen folder, so that archive opens instead of the one beside the
        // program.
        folder.WriteSettings("[Archivio]\nCartella=" + chosen.path().toUtf8() + "\n");
        {
            // Records the text of every box; none may appear while the chosen archive exists.
            const test::ModalAnswerer answerer;
            test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
            QCOMPARE(program.state.Archive().FilePath(), chosenArchive);
            QCOMPARE(program.state.Archive().DrawCount(), 3);
            const auto* panel = program.shell.MainWindow()->StatusBar()->findChild<QLabel*>(
                QStringLiteral("TextPanel2"));
            // The full path sits in the tooltip of the status panel, in native separators.
            QCOMPARE(panel->toolTip(), QDir::toNativeSeparators(chosenArchive));
            program.shell.Finish();
            QCOMPARE(answerer.texts, QStringList());
        }
        // With the chosen folder gone, the same settings must fall back to the program folder's
        // archive.
        QVERIFY(chosen.remove());
        const test::ModalAnswerer answerer;
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
        QCOMPARE(program.state.Archive().DrawCount(), 12);
        // Exactly one message, and it names the missing archive by its native path.
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().contains(QDir::toNativeSeparators(chosenArchive)),
                 qPrintable(answerer.texts.first()));
        // The missing folder is not created again on start.
        QVERIFY(!QFileInfo::exists(chosen.path()));
        program.shell.Finish();
    }

    // The shell records each window as it creates it; this order is the expected order, and a
    // window added or moved changes the list.
    void firstStartCreatesWindowsInOrder() {
        Folder folder;
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
        RadarState& state = program.state;
        LanguageSwitch& language = program.language;
        ApplicationShell& shell = program.shell;
        QCOMPARE(
            shell.CreatedWindows(),
            QStringList({QStringLiteral("FormMain"),         QStringLiteral("FormCarica"),
                         QStringLiteral("FormTips"),         QStringLiteral("FormAbout"),
                         QStringLiteral("FormCalendari"),    QStringLiteral("FormGesTabelle"),
                         QStringLiteral("FormRitardiAmbo2"), QStringLiteral("FormTabelleView"),
                         QStringLiteral("FormTabelle"),      QStringLiteral("FormRitardi"),
                         QStringLiteral("FormGrafici"),      QStringLiteral("FormGraficoFrequenza"),
                         QStringLiteral("PrintDlg"),         QStringLiteral("FormGraficoEstratti"),
                         QStringLiteral("FormIsocroni"),     QStringLiteral("FormCiclometria"),
                         QStringLiteral("FormEstrazioni"),   QStringLiteral("FormCaldi"),
                         QStringLiteral("FormWebUpdate"),    QStringLiteral("FormProgressioni"),
                         QStringLiteral("FormVerifica"),     QStringLiteral("FormSistemi"),
                         QStringLiteral("FormEditor"),       QStringLiteral("FormPrintPreview"),
                         QStringLiteral("PageSetupDlg"),     QStringLiteral("FormCalcola"),
                         QStringLiteral("FormPrevisioni"),   QStringLiteral("FormConfigura"),
                         QStringLiteral("FormScriptPascal"), QStringLiteral("FormCombinazioni"),
                         QStringLiteral("FormScriptBasic"),  QStringLiteral("FormHelp")}));
        QVERIFY(shell.MainWindow()->isVisible());
        QVERIFY(!shell.TipsWindow()->isVisible());
        // The splash exists on a first start but is already hidden once the start has ended.
        QVERIFY(shell.SplashWindow() != nullptr);  // shown by default, hidden once started
        QVERIFY(!shell.SplashWindow()->isVisible());
        QCOMPARE(language.Current(), EnglishLanguage);
        // On a first start the period matches the twelve draws the folder was prepared with.
        QCOMPARE(state.Period(), (AnalysisPeriod{1, 12}));
        // StartingUp is cleared when the start is over, and the main window's tab timer is
        // running.
        QVERIFY(!state.StartingUp);
        QVERIFY(shell.MainWindow()->TabTimer()->isActive());
    }

    // The switch is checked in both cases to show it matches without regard to case.
    void minimisedStartShowsNoWindow_data() {
        QTest::addColumn<QString>("argument");
        QTest::newRow("lower case") << "-min";
        QTest::newRow("upper case") << "-MIN";
    }
    void minimisedStartShowsNoWindow() {
        QFETCH(QString, argument);
        Folder folder;
        // Tips are asked for at start and the splash is turned off, so only the minimised switch
        // keeps the tips from showing.
        folder.WriteSettings("[SetTabelle]\nShowTipsOnStartUp=1\nDisplaySplash=0\n");
        const test::ModalCloser closer;
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar"), argument});
        RadarState& state = program.state;
        ApplicationShell& shell = program.shell;
        QVERIFY(!shell.MainWindow()->isVisible());
        // With no ActualTip in the settings the count stays at 0 because the tips window never
        // opened.
        QCOMPARE(state.Settings().ActualTip, 0);  // the tips were never shown
        QVERIFY(shell.SplashWindow() == nullptr);
        // All 32 windows of a normal start are still created, only none is shown.
        QCOMPARE(shell.CreatedWindows().size(), 32);
    }

    void tipsAppearWhenAsked() {
        Folder folder;
        // Tips shown at start advance the count by one: 2 becomes 3. The closer shuts the tips box
        // so the start can end.
        folder.WriteSettings("[SetTabelle]\nShowTipsOnStartUp=1\nActualTip=2\n");
        const test::ModalCloser closer;
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
        RadarState& state = program.state;
        QCOMPARE(state.Settings().ActualTip, 3);
    }

    // The menu item shows the tips window as the start does, with the next tip.
    void tipsOpenFromTheMenu() {
        Folder folder;
        folder.WriteSettings("[SetTabelle]\nShowTipsOnStartUp=0\nActualTip=2\n");
        // The program starts first and the closer comes after, so it only catches the box opened
        // by the menu item.
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
        QWidget* shown = nullptr;
        const test::ModalCloser closer([&shown](QWidget& modal) { shown = &modal; });
        program.shell.MainWindow()->Menu().Action(MenuCommand::DailyTips)->trigger();
        // The box shown must be the shell's own tips window, and showing it advances the count
        // from 2 to 3 as a start would.
        QCOMPARE(shown, static_cast<QWidget*>(program.shell.TipsWindow()));
        QCOMPARE(program.state.Settings().ActualTip, 3);
    }

    void menuEnablesOnlyWhatExists() {
        Folder folder;
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
        ApplicationShell& shell = program.shell;
        MainMenu& menu = shell.MainWindow()->Menu();
        // Every listed command must be enabled on a prepared folder.
        for (MenuCommand c : {MenuCommand::Exit,
                              MenuCommand::CalendarSettings,
                              MenuCommand::About,
                              MenuCommand::Forum,
                              MenuCommand::Configuration,
                              MenuCommand::DataUpload,
                              MenuCommand::SearchStatistics,
                              MenuCommand::ExtractedAnalyses,
                              MenuCommand::PairDelaysInSets,
                              MenuCommand::HotColdNumbers,
                              MenuCommand::IsochronousPairs,
                              MenuCommand::CyclometryByDraw,
                              MenuCommand::Systems,
                              MenuCommand::CheckSystems,
                              MenuCommand::Combinations,
                              MenuCommand::Forecasts,
                              MenuCommand::Progressions,
                              MenuCommand::Calculator,
                              MenuCommand::FrequencyDelayCharts,
                              MenuCommand::DelayFrequencyChart,
                              MenuCommand::DrawnNumbersChart,
                              MenuCommand::MiniEditor,
                              MenuCommand::Help,
                              MenuCommand::DailyTips}) {
            QVERIFY(menu.Action(c)->isEnabled());
        }
        // Made after the loop, so it closes the calendar settings box that the trigger opens;
        // without it trigger would not return.
        const test::ModalCloser closer;
        menu.Action(MenuCommand::CalendarSettings)->trigger();  // returns once closed
    }

    // The menu shows the editor without blocking, opening the file the
    // command line names; every report pane can hand its text to it.
    void miniEditorOpensFromMenuAndReports() {
        Folder folder;
        // A file path on the command line is handed to the editor when it opens.
        const QString file = QDir(folder.dir.path()).filePath(QStringLiteral("start.pas"));
        QVERIFY(test::WriteTextFile(file, "program P;"));
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar"), file});
        ApplicationShell& shell = program.shell;
        shell.MainWindow()->Menu().Action(MenuCommand::MiniEditor)->trigger();
        TFormEditor* editor = shell.EditorWindow();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowModality(), Qt::NonModal);
        QCOMPARE(editor->FileName(), file);
        QCOMPARE(editor->Editor()->text(), QStringLiteral("program P;"));
        int panes = 0;
        // Searches every top-level window, since report panes live in many windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (ReportPane* pane : window->findChildren<ReportPane*>()) {
                const QAction* hand = pane->action(ReportCommand::ToMiniEditor);
                if (hand->isVisible()) {  // a window may leave the command out
                    // The failing window's object name is printed to show which pane has the
                    // command disabled.
                    QVERIFY2(hand->isEnabled(), qPrintable(window->objectName()));
                    ++panes;
                }
            }
        }
        // At least one pane must offer the command, or the loop would check nothing.
        QVERIFY(panes > 0);
        // The editor is non-modal, so it is closed by hand before the exit path runs.
        editor->close();
        program.shell.Finish();
    }

    void exitWritesPeriodColoursAndPlacements() {
        Folder folder;
        {
            test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
            ApplicationShell& shell = program.shell;
            // Choosing an end date on the period calendar changes the period that the exit path
            // writes.
            shell.PeriodWindow()->EndCalendar()->setSelectedDate(QDate(2024, 1, 20));
            // Showing and hiding the period window gives it a placement to store; FormTips is
            // never shown and so gets none.
            shell.PeriodWindow()->show();
            shell.PeriodWindow()->hide();
            // The main window's new position is read back below as left 40, top 30.
            shell.MainWindow()->move(40, 30);
            shell.Finish();
        }
        IniFile file(folder.SettingsPath());
        QVERIFY(file.Load().ok);
        // The period is stored as the numbers Inizio and Fine, not as the date chosen.
        QCOMPARE(file.Value(QStringLiteral("SetTabelle"), QStringLiteral("Inizio")),
                 std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(file.Value(QStringLiteral("SetTabelle"), QStringLiteral("Fine")),
                 std::optional<QString>(QStringLiteral("5")));
        // Colour keys come in FColor/BColor pairs starting at 1 and FColor42 must be present; 84
        // keys are 42 such pairs.
        const QStringList colourKeys = file.Keys(QStringLiteral("Colori"));
        QCOMPARE(colourKeys.size(), 84);
        QCOMPARE(colourKeys.first(), QStringLiteral("FColor1"));
        QCOMPARE(colourKeys.at(1), QStringLiteral("BColor1"));
        QCOMPARE(file.Value(QStringLiteral("Colori"), QStringLiteral("FColor42")),
                 std::optional<QString>(QStringLiteral("clWindowText")));
        for (const char* key : {"FormMain", "FormCalendari"}) {
            QVERIFY2(file.Value(QStringLiteral("PositionForm"), QLatin1String(key)).has_value(),
                     key);
        }
        // A window never shown leaves no placement, so it still opens centred
        // on the main window the first time it is shown.
        QVERIFY(!file.Value(QStringLiteral("PositionForm"), QStringLiteral("FormTips")));
        // The stored placement text must read back through the same parser the program uses.
        const auto main = WindowPlacement::FromSettingText(
            *file.Value(QStringLiteral("PositionForm"), QStringLiteral("FormMain")));
        QVERIFY(main.has_value());
        QCOMPARE(main->left, 40);
        QCOMPARE(main->top, 30);
    }

    void absurdPlacementsStillShowWholeWindows() {
        Folder folder;
        // Negative and huge coordinates, non-numbers and an oversized size; each must still give a
        // window inside the screen.
        folder.WriteSettings(
            "[PositionForm]\nFormMain=-5000,99999,-3,-7\nFormCalendari=a,b,c,d\n"
            "FormTips=20,30,100000,100000\n");
        test::RunningProgram program(folder.dir.path(), {QStringLiteral("VelmoraRadar")});
        ApplicationShell& shell = program.shell;
        // The available geometry of the main window's screen is the bound for all three windows.
        const QRect screen = shell.MainWindow()->screen()->availableGeometry();
        for (QWidget* window :
             {static_cast<QWidget*>(shell.MainWindow()), static_cast<QWidget*>(shell.TipsWindow()),
              static_cast<QWidget*>(shell.PeriodWindow())}) {
            const QRect placed(window->pos(), window->size());
            QVERIFY2(screen.contains(placed), qPrintable(window->objectName()));
            // A window shrunk to fit must not become narrower than its minimum size hint.
            QVERIFY2(window->width() >= window->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1 %2 < %3")
                                    .arg(window->objectName())
                                    .arg(window->width())
                                    .arg(window->minimumSizeHint().width())));
        }
    }

    // A log-out or "kill" must end the program through its normal exit path.
    void terminationSignalAsksToQuit() {
        // The watcher turns the signal into terminationRequested; QTRY_COMPARE waits for it while
        // events run, and exactly one request must arrive.
        TerminationWatcher watcher;
        QSignalSpy asked(&watcher, &TerminationWatcher::terminationRequested);
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(asked.count(), 1);
    }
};

// Builds a QApplication and runs every private slot; the moc include is needed because
// TestAppShell is declared in this source file.
QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
