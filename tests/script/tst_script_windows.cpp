/*
 * Drives the Pascal and Basic script windows through their menu actions, as a user would, over a
 * temporary program folder holding a generated archive. Fixture builds the shared state first and
 * both windows on top of it, replacing every file dialog with a lambda that records the folder it
 * was asked to start in and returns a name the test chose. Helpers read the editor, the status-bar
 * message panel and the caret. The settings tests destroy both windows before reading the settings
 * file from disk.
 */
#include "script/script_window.h"

#include "core/ini_file.h"
#include "core/radar_state.h"
#include "script/script_formatter.h"
#include "script/script_samples.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "ui/clock_status_bar.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace radar;

namespace {

constexpr int ArchiveDraws = 950;

// Both windows on one program folder with an archive, as the program creates
// them; the file dialogs are replaced by a name the test chooses, and each
// remembers the folder it was asked to start in.
struct Fixture {
    // Order matters: the folder is filled with ArchiveDraws draws and the optional settings text,
    // then settings and archive are loaded, and only then are the windows built, so they see the
    // loaded values (the stored LastPath shows up in ReportFolders).
    explicit Fixture(const QByteArray& settings = {}) {
        test::PrepareProgramFolder(dir.path(), ArchiveDraws, settings);
        state = std::make_unique<RadarState>(dir.path());
        state->LoadSettings();
        state->LoadDrawArchive();
        pascal = std::make_unique<TFormScriptPascal>(*state);
        basic = std::make_unique<TFormScriptBasic>(*state);
        for (ScriptWindow* window :
             {static_cast<ScriptWindow*>(pascal.get()), static_cast<ScriptWindow*>(basic.get())}) {
            // One lambda serves both open and save; an empty chosenFile is what a cancelled dialog
            // returns.
            const auto ask = [this](QWidget*, const QString&, const QString& folder,
                                    const QString&) {
                askedFolders.append(folder);
                return chosenFile;
            };
            window->SetOpenFileNameAsker(ask);
            window->SetSaveFileNameAsker(ask);
        }
    }
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Reads the settings file from disk, so it sees only what has already been written there, not
    // what a live window still holds.
    std::optional<QString> Setting(const QString& key) const {
        IniFile file(Path(RadarState::SettingsFileName()));
        file.Load();
        return file.Value(QStringLiteral("ScriptSettings"), key);
    }

    // Declared first, so it is destroyed last: the windows go first, then the state, and the
    // temporary folder is removed only after all of them.
    QTemporaryDir dir;
    std::unique_ptr<RadarState> state;
    std::unique_ptr<TFormScriptPascal> pascal;
    std::unique_ptr<TFormScriptBasic> basic;
    QString chosenFile;
    QStringList askedFolders;
};

QAction* Action(const ScriptWindow& window, const char* name) {
    return test::FindChild<QAction>(window, QLatin1String(name));
}

// Runs the editor's script from the menu item, as the user does.
void Run(const ScriptWindow& window) {
    Action(window, "EseguiScript")->trigger();
}

void SetScript(const ScriptWindow& window, const QStringList& lines) {
    window.Editor()->setText(lines.join(QLatin1Char('\n')));
}

QString Message(const ScriptWindow& window) {
    return window.StatusBar()->panelText(ScriptWindow::MessagePanel);
}

// QScintilla counts lines from zero; adding one matches the "Riga N" numbering of the status
// message.
int CaretLine(const ScriptWindow& window) {
    int line = 0;
    int index = 0;
    window.Editor()->getCursorPosition(&line, &index);
    return line + 1;
}

// Understands the disambiguation, which the two captions need.
class CaptionTranslator : public QTranslator {
  public:
    // Only the application caption is translated; returning an empty string for any other text
    // keeps its source wording, and the disambiguation picks which window's caption to give.
    QString translate(const char*, const char* source, const char* disambiguation,
                      int) const override {
        if (QByteArray(source) != "VelmoraRadar Script") {
            return {};
        }
        return QByteArray(disambiguation) == "Pascal window" ? QStringLiteral("Script - Pascal")
                                                             : QStringLiteral("Script - Basic");
    }
    // Reports itself non-empty so that Qt consults it at all.
    bool isEmpty() const override { return false; }
};

}  // namespace

class TestScriptWindows : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void windowsComeUpWithTheirSample() {
        Fixture f;
        QCOMPARE(f.pascal->Editor()->text(), PascalSampleScript().join(QLatin1Char('\n')));
        QCOMPARE(f.basic->Editor()->text(), BasicSampleScript().join(QLatin1Char('\n')));
        QCOMPARE(f.pascal->Pages()->currentWidget(), f.pascal->Editor());
        QVERIFY(Action(*f.pascal, "FormattaScript")->isVisible());
        QVERIFY(!Action(*f.basic, "FormattaScript")->isVisible());
        QVERIFY(!test::FindChild<QMenu>(*f.basic, QStringLiteral("Utilita"))
                     ->menuAction()
                     ->isVisible());
        // The trailing blank in the menu title is expected as is.
        QCOMPARE(test::FindChild<QMenu>(*f.pascal, QStringLiteral("Archivi"))->title(),
                 QStringLiteral("Archivi "));
        QCOMPARE(f.pascal->windowTitle(), QStringLiteral("VelmoraRadar Script"));
    }

    // Needs the script engine.
    void sampleRunFillsTheOutputPage() {
        Fixture f;
        // Pre-filled text that must be gone after the run shows the output was cleared before the
        // script wrote.
        f.pascal->Output()->setText(QStringLiteral("old text\n"));
        Run(*f.pascal);
        QCOMPARE(Message(*f.pascal), QString());
        QCOMPARE(f.pascal->Pages()->currentWidget(), f.pascal->Output());
        const QStringList lines = f.pascal->OutputLines();
        QVERIFY(!lines.contains(QStringLiteral("old text")));  // CancellaOutput came first
        QString numbers;
        for (int position = 1; position <= 6; ++position) {
            numbers +=
                QString::number(f.state->Archive().DrawNumber(900, position)) + QLatin1Char(' ');
        }
        QCOMPARE(lines.value(1), QStringLiteral("Estr.: ") + numbers);
        QCOMPARE(lines.value(2), QStringLiteral("Estr.: ") + numbers.trimmed());
        QVERIFY(lines.contains(QStringLiteral("Fuori42: 24")));
        QVERIFY(lines.contains(QStringLiteral("EstrazioniArchivio: %1").arg(ArchiveDraws)));
        QVERIFY(!Action(*f.pascal, "Ferma")->isEnabled());
        QVERIFY(Action(*f.pascal, "EseguiScript")->isEnabled());
    }

    // Needs the script engine.
    void errorShowsItsLineAndKeepsThePage() {
        Fixture f;
        SetScript(*f.pascal, {QStringLiteral("Scrivi('a');"), QStringLiteral("Scrivi('b');"),
                              QStringLiteral("Scriviy('x');")});
        Run(*f.pascal);
        QCOMPARE(CaretLine(*f.pascal), 3);
        QVERIFY2(Message(*f.pascal).startsWith(QLatin1String("Riga 3,")),
                 qPrintable(Message(*f.pascal)));
        QCOMPARE(f.pascal->Pages()->currentWidget(), f.pascal->Editor());
        QVERIFY(f.pascal->Editor()->markersAtLine(2) & (1 << ScriptWindow::ErrorMarker));
        // Replacing the text removes the error marker.
        f.pascal->Editor()->setText(QStringLiteral("Scrivi('c');"));
        QCOMPARE(f.pascal->Editor()->markersAtLine(0), 0u);
    }

    // Needs the script engine. Esc is seen on time whether the steps are
    // short or each takes tens of milliseconds (joining strings of 8 million
    // characters).
    void escStopsAnEndlessLoop_data() {
        QTest::addColumn<QStringList>("script");
        QTest::newRow("short steps") << QStringList{"Scrivi('prima');", "while true do ;"};
        QTest::newRow("long steps")
            << QStringList{"Scrivi('prima');", "s := 'x';", "for i := 1 to 23 do s := s + s;",
                           "while true do t := s + s;"};
    }
    void escStopsAnEndlessLoop() {
        QFETCH(QStringList, script);
        Fixture f;
        f.pascal->show();
        QVERIFY(QTest::qWaitForWindowActive(f.pascal.get()));
        SetScript(*f.pascal, script);
        // Run blocks until the script ends, yet timers still fire during it, so at 100 ms the
        // script is running: Ferma must be enabled and EseguiScript disabled before Esc is sent to
        // the editor.
        QTimer::singleShot(100, f.pascal.get(), [&f] {
            QVERIFY(Action(*f.pascal, "Ferma")->isEnabled());
            QVERIFY(!Action(*f.pascal, "EseguiScript")->isEnabled());
            QTest::keyClick(f.pascal->Editor(), Qt::Key_Escape);
        });
        // Should Esc be lost, the menu item ends the loop so the test cannot hang.
        bool stoppedFromMenu = false;
        // Both timers are bound to the window, so a pending one is dropped when the fixture is
        // destroyed and cannot fire into a later test.
        QTimer::singleShot(5000, f.pascal.get(), [&f, &stoppedFromMenu] {
            stoppedFromMenu = true;
            Action(*f.pascal, "Ferma")->trigger();
        });
        Run(*f.pascal);
        QVERIFY(!stoppedFromMenu);
        QCOMPARE(Message(*f.pascal), QStringLiteral("Script interrotto"));
        // Only the line written before the loop remains.
        QCOMPARE(f.pascal->OutputLines(), QStringList{QStringLiteral("prima")});
        QVERIFY(f.pascal->isVisible());
        QVERIFY(Action(*f.pascal, "EseguiScript")->isEnabled());
        QVERIFY(!f.pascal->Editor()->isReadOnly());
        // Usable again: the next run starts and ends.
        SetScript(*f.pascal, {QStringLiteral("Scrivi('dopo');")});
        Run(*f.pascal);
        QCOMPARE(f.pascal->OutputLines().last(), QStringLiteral("dopo"));
    }

    // Needs the script engine. The budget of the settings ends the run; what
    // it wrote stays in the pane, the line begun with write included.
    void outputStaysWhenTheMemoryBudgetEndsARun() {
        Fixture f("[ScriptSettings]\nMemoryBudgetMB=16\n");
        SetScript(*f.pascal,
                  {QStringLiteral("Scrivi('prima');"), QStringLiteral("write('a metà');"),
                   QStringLiteral("s := 'x';"), QStringLiteral("for i := 1 to 30 do s := s + s;")});
        Run(*f.pascal);
        QVERIFY2(Message(*f.pascal).startsWith(QLatin1String("Riga 4,")) &&
                     Message(*f.pascal).endsWith(
                         QLatin1String("memoria esaurita: lo script supera il limite di 16 MB")),
                 qPrintable(Message(*f.pascal)));
        // The text begun with write and never ended is kept as its own line beside the completed
        // one.
        QCOMPARE(f.pascal->OutputLines(),
                 (QStringList{QStringLiteral("prima"), QStringLiteral("a metà")}));
    }

    void formatReformatsAsOneUndoableEdit() {
        Fixture f;
        const QStringList lines{QStringLiteral("begin"), QStringLiteral("if a then begin"),
                                QStringLiteral("b:=1;"), QStringLiteral("end;"),
                                QStringLiteral("end.")};
        SetScript(*f.pascal, lines);
        // A single undo afterwards must restore the whole original text, so the reformat counts as
        // one edit.
        Action(*f.pascal, "FormattaScript")->trigger();
        const QString formatted = FormatPascalScript(lines).join(QLatin1Char('\n'));
        // Makes sure the input really changes, so the comparison below is not passing trivially.
        QVERIFY(formatted != lines.join(QLatin1Char('\n')));
        QCOMPARE(f.pascal->Editor()->text(), formatted);
        f.pascal->Editor()->undo();
        QCOMPARE(f.pascal->Editor()->text(), lines.join(QLatin1Char('\n')));
    }

    void openedFolderIsSharedByBothWindows() {
        Fixture f;
        QDir(f.dir.path()).mkdir(QStringLiteral("scripts"));
        // The Basic window opens a file from the scripts subfolder; the Pascal save dialog then
        // starts in that same folder, showing the last folder is shared through the state.
        f.chosenFile = f.Path(QStringLiteral("scripts/uno.bas"));
        test::WriteTextFile(f.chosenFile, "Scrivi(\"uno\")\n");
        Action(*f.basic, "ApriScript")->trigger();
        QCOMPARE(f.basic->Editor()->text(), QStringLiteral("Scrivi(\"uno\")\n"));
        f.chosenFile.clear();  // the user cancels the next dialog
        Action(*f.pascal, "SalvaScript")->trigger();
        QCOMPARE(f.askedFolders.size(), 2);
        // The first dialog started in the program folder, since nothing had been opened before.
        QCOMPARE(QDir(f.askedFolders.at(0)), QDir(f.dir.path()));
        QCOMPARE(QDir(f.askedFolders.at(1)), QDir(f.Path(QStringLiteral("scripts"))));
    }

    void unreadableFileKeepsTheText() {
        Fixture f;
        const QString before = f.pascal->Editor()->text();
        f.chosenFile = f.Path(QStringLiteral("missing.pas"));
        // Catches the one message box about the file that cannot be read, which would otherwise
        // block the test.
        const test::ModalAnswerer answerer;
        Action(*f.pascal, "ApriScript")->trigger();
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(f.pascal->Editor()->text(), before);
        // A failed open leaves the remembered folder where it was.
        QCOMPARE(QDir(f.state->ReportFolders.value(ScriptFolderFamily)), QDir(f.dir.path()));
    }

    void settingsAreReadAndWrittenBack_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("as stored") << QByteArray("FontName=Monospace\nFontSize=12\n") << "Monospace"
                                   << "12";
        QTest::newRow("defaults") << QByteArray() << "Courier New"
                                  << "9";
        // A blank font name and a negative size are both replaced by the defaults.
        QTest::newRow("unusable") << QByteArray("FontName= \nFontSize=-3\n") << "Courier New"
                                  << "9";
    }
    void settingsAreReadAndWrittenBack() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, fontName);
        QFETCH(QString, fontSize);
        // The folder keeps its trailing slash and must come back exactly as text, both in
        // ReportFolders and in the file.
        const QString folder = QDir::tempPath() + QStringLiteral("/");
        Fixture f("[ScriptSettings]\n" + stored + "LastPath=" + folder.toUtf8() + "\n");
        QCOMPARE(f.state->ReportFolders.value(ScriptFolderFamily), folder);
        // Both windows are destroyed before the file is read, and the values checked are then
        // found in the file.
        f.pascal.reset();
        f.basic.reset();
        QCOMPARE(f.Setting(QStringLiteral("FontName")), fontName);
        QCOMPARE(f.Setting(QStringLiteral("FontSize")), fontSize);
        QCOMPARE(f.Setting(QStringLiteral("LastPath")), folder);
    }

    void programFolderIsTheFirstStart() {
        Fixture f;
        // With no LastPath stored, the program folder is what ends up written back.
        f.pascal.reset();
        f.basic.reset();
        QCOMPARE(QDir(f.Setting(QStringLiteral("LastPath")).value_or(QString())),
                 QDir(f.dir.path()));
    }

    void languageSwitchChangesTheCaptions() {
        Fixture f;
        CaptionTranslator english;
        QCoreApplication::installTranslator(&english);
        // Installing a translator makes Qt post a language-change event, handled only once the
        // event loop runs, so the caption is polled with QTRY_COMPARE.
        QTRY_COMPARE(f.pascal->windowTitle(), QStringLiteral("Script - Pascal"));
        QCOMPARE(f.basic->windowTitle(), QStringLiteral("Script - Basic"));
        QCoreApplication::removeTranslator(&english);
        QTRY_COMPARE(f.pascal->windowTitle(), QStringLiteral("VelmoraRadar Script"));
    }
};

QTEST_MAIN(TestScriptWindows)
#include "tst_script_windows.moc"
