/*
 * Tests the main editor window through its real widgets: opening, saving and closing files, the
 * recent-file menus, syntax choice, status bar panels, find and replace, and settings kept across
 * editors. Each test builds a Fixture, which gives it a temporary program folder, a RadarState
 * loaded from it, and an editor whose message boxes go through a recording callback instead of
 * real dialogs. Queued answers in the fixture decide how each question is answered, so the order
 * of questions the editor asks matters. Some tests also replace the file, font and search dialogs
 * with callbacks, so the window's logic runs with no user input.
 */
#include "editor/editor_lexers.h"
#include "editor/editor_window.h"

#include "core/ini_file.h"
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "ui/clock_status_bar.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace radar;

namespace {

struct Answer {
    QString text;
    int result;
};

// An editor on a fresh program folder, whose messages are recorded and
// answered from a queue (OK when the queue is empty).
struct Fixture {
    // The settings file is written before RadarState is constructed and LoadSettings runs, so the
    // editor starts from those settings. An empty argument leaves the folder with no settings
    // file.
    explicit Fixture(const QByteArray& settings = {}) {
        if (!settings.isEmpty()) {
            test::WriteTextFile(Path(RadarState::SettingsFileName()), settings);
        }
        state = std::make_unique<RadarState>(dir.path());
        state->LoadSettings();
        editor = std::make_unique<TFormEditor>(*state);
        // Every message the editor would show is appended to messages, and the next queued answer
        // is returned. This lets a test check both the exact wording and the order of the
        // questions.
        editor->SetMessageAsker([this](const QString& text, MessageKind, MessageButtons) {
            messages.append(text);
            return answers.isEmpty() ? ResultOk : answers.takeFirst();
        });
    }
    // Every path is built inside the temporary folder, so no test touches files outside it except
    // where it builds its own paths.
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        test::WriteTextFile(Path(name), bytes);
        return Path(name);
    }
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // empty content.
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Panel(int panel) const { return editor->StatusBar()->panelText(panel); }
    QsciScintilla& Text() const { return *editor->Editor(); }
    // Reloads the settings file from disk on each call, so it shows only what the editor has
    // actually written. It returns no value when the key is absent.
    std::optional<QString> Setting(const QString& section, const QString& key) {
        IniFile file(Path(RadarState::SettingsFileName()));
        file.Load();
        return file.Value(section, key);
    }

    // The temporary folder is declared first, so it exists before state and editor are built.
    // Members are destroyed in reverse order, so the editor and state are gone before the folder
    // is removed.
    QTemporaryDir dir;
    std::unique_ptr<RadarState> state;
    std::unique_ptr<TFormEditor> editor;
    QStringList messages;
    QList<int> answers;
};

// Collects object names rather than visible texts, so checks on which entries exist do not depend
// on how paths are shown.
QStringList MenuNames(const QMenu& menu) {
    QStringList names;
    for (const QAction* action : menu.actions()) {
        names.append(action->objectName());
    }
    return names;
}

}  // namespace

// Each private slot is run by QTest as a separate test. A slot ending in _data supplies the rows
// for the slot of the same name, which reads them with QFETCH.
class TestEditorWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void openChoosesHighlighterByExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");  // of the lexer, empty for none
        QTest::addColumn<QString>("shown");     // in the menu and the list
        // The extension picks the highlighter: .json and .sh map to other lexers, and .txt gets no
        // lexer, which appears as the general entry.
        QTest::newRow("json") << "data.json"
                              << "JavaScript"
                              << "JavaScript";
        QTest::newRow("sh") << "run.sh"
                            << "C++"
                            << "C++";
        QTest::newRow("txt") << "notes.txt"
                             << ""
                             << "Generale";
        // An upper-case extension is still recognised, so the match ignores case.
        QTest::newRow("pas") << "unit1.PAS"
                             << "Pascal"
                             << "Pascal";
    }
    void openChoosesHighlighterByExtension() {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Fixture f;
        // A Pascal file is opened first, so each row also checks that the second open replaces or
        // removes the lexer already in place.
        f.editor->OpenFile(f.Write(QStringLiteral("unit1.pas"), "begin end."));
        f.editor->OpenFile(f.Write(name, "x = 1\n"));
        QCOMPARE(f.Text().text(), QStringLiteral("x = 1\n"));
        QsciLexer* lexer = f.Text().lexer();
        // With no lexer, an empty string stands for the language, matching the empty column value.
        QCOMPARE(lexer ? QString::fromLatin1(lexer->language()) : QString(), language);
        QCOMPARE(f.editor->SyntaxList()->currentText(), shown);
        QStringList checked;
        for (const QAction* item : f.editor->SyntaxMenu()->actions()) {
            if (item->isChecked()) {
                checked.append(item->text());
            }
        }
        // Exactly one menu item must be checked, so the menu and the combo box must agree.
        QCOMPARE(checked, QStringList{shown});
        QCOMPARE(f.editor->windowTitle(), QStringLiteral("MiniEditor - ") + name);
    }

    // Choosing in the list sets the lexer and checks the same menu item.
    void syntaxListSetsHighlighter() {
        Fixture f;
        f.editor->OpenFile(f.Write(QStringLiteral("a.txt"), "x"));
        QComboBox* list = f.editor->SyntaxList();
        // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the
        // signal is emitted by hand to run the editor's handler.
        list->setCurrentIndex(list->findText(QStringLiteral("SQL")));
        Q_EMIT list->activated(list->currentIndex());
        QCOMPARE(QString::fromLatin1(f.Text().lexer()->language()), QStringLiteral("SQL"));
        // The test expects the menu item named SynItem7 to be the SQL entry.
        QVERIFY(
            f.editor->SyntaxMenu()->findChild<QAction*>(QStringLiteral("SynItem7"))->isChecked());
    }

    void missingRecentFileIsReportedAndDropped() {
        // The recent list starts with one path that does not exist.
        Fixture f("[MRU]\n0=" + QDir(QDir::tempPath()).filePath("gone-42.txt").toUtf8() + "\n");
        const QString kept = f.Write(QStringLiteral("kept.txt"), "k");
        f.editor->OpenFile(kept);
        // After kept.txt is opened the menu holds two entries, File0 and File1, and File1 is
        // expected to be the missing file.
        QCOMPARE(MenuNames(*f.editor->RecentMenu()),
                 QStringList({QStringLiteral("File0"), QStringLiteral("File1")}));
        // Triggering the missing entry must give exactly one message naming the file. It must
        // leave the open text alone and drop the entry from both the menu and the drop-down.
        f.editor->RecentMenu()->findChild<QAction*>(QStringLiteral("File1"))->trigger();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.first().startsWith(QStringLiteral("Il file \"")) &&
                     f.messages.first().contains(QStringLiteral("gone-42.txt")),
                 qPrintable(f.messages.first()));
        QCOMPARE(f.Text().text(), QStringLiteral("k"));
        for (const QMenu* menu : {f.editor->RecentMenu(), f.editor->RecentDropDown()}) {
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), kept);
        }
    }

    void maxFilesLimitsMenuAndSavedList() {
        // Six existing files are listed but MaxFiles is 4. Both menus must show only four, and
        // closing saves keys 0 to 3.
        QByteArray mru = "[EditSettings]\nMaxFiles=4\n[MRU]\n";
        QTemporaryDir files;
        for (int i = 0; i < 6; ++i) {
            const QString path = QDir(files.path()).filePath(QStringLiteral("f%1.txt").arg(i));
            test::WriteTextFile(path, "x");
            mru += QByteArray::number(i) + "=" + path.toUtf8() + "\n";
        }
        Fixture f(mru);
        f.editor->show();
        QCOMPARE(f.editor->RecentMenu()->actions().size(), 4);
        QCOMPARE(f.editor->RecentDropDown()->actions().size(), 4);
        QVERIFY(f.editor->close());
        QCOMPARE(f.state->SettingsFile().Keys(QStringLiteral("MRU")).size(), 4);
        // Key 3 holding f3.txt and key 4 missing show that the first four entries are kept in
        // order and the rest are dropped.
        QVERIFY(f.Setting(QStringLiteral("MRU"), QStringLiteral("3")).value().endsWith("f3.txt"));
        QVERIFY(!f.Setting(QStringLiteral("MRU"), QStringLiteral("4")));
    }

    void readOnlyFileIsNotSaved() {
        Fixture f;
        const QString path = f.Write(QStringLiteral("locked.txt"), "old\n");
        // The file is made read-only for its owner before it is opened.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        f.editor->OpenFile(path);
        // A privileged user can still write to the file. In that case the editor itself is set
        // read-only, so the rest of the test runs the same way.
        if (QFileInfo(path).isWritable()) {
            f.Text().setReadOnly(true);  // permissions do not stop root from writing
        } else {
            QCOMPARE(f.Panel(TFormEditor::ModePanel), QStringLiteral("Sola lettura"));
        }
        // Read-only is lifted on the Scintilla widget only long enough to make a change. It is
        // then restored, so Save sees a modified buffer that is marked read-only.
        f.Text().SendScintilla(QsciScintilla::SCI_SETREADONLY, 0L);
        f.Text().insert(QStringLiteral("new "));
        f.Text().setReadOnly(true);
        f.editor->Action(EditorCommand::Save)->trigger();
        // The message shows the path with native separators, and the file on disk must keep its
        // old content.
        QCOMPARE(f.messages,
                 QStringList{QDir::toNativeSeparators(path) +
                             "\nQuesto file ha gli attributi impostati in sola lettura.\nSi "
                             "prega di usare un differente nome per il file."});
        QCOMPARE(f.Read(QStringLiteral("locked.txt")), QByteArray("old\n"));
    }

    void closingAsksToSaveChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        // Cancel must keep the window open, and No must close it without saving. In both rows the
        // file keeps "abc".
        QTest::newRow("cancel keeps the window") << ResultCancel << false;
        QTest::newRow("no closes") << ResultNo << true;
    }
    void closingAsksToSaveChanges() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Fixture f;
        const QString path = f.Write(QStringLiteral("a.txt"), "abc");
        f.editor->show();
        f.editor->OpenFile(path);
        // Typing marks the text modified, which is what makes close ask the question.
        QTest::keyClicks(&f.Text(), QStringLiteral("zz"));
        f.answers = {answer};
        QCOMPARE(f.editor->close(), closed);
        QCOMPARE(f.messages, QStringList{QStringLiteral("Salvo le modifiche di a.txt?")});
        QCOMPARE(f.editor->isVisible(), !closed);
        QCOMPARE(f.Read(QStringLiteral("a.txt")), QByteArray("abc"));
    }

    void saveWritesTheText() {
        Fixture f;
        const QString path = f.Write(QStringLiteral("a.txt"), "abc\r\n");
        f.editor->OpenFile(path);
        // The caret is placed after "abc", before the CRLF. Typing "d" gives "abcd\r\n", so the
        // check also shows the line ending is saved as it was read.
        f.Text().setCursorPosition(0, 3);
        QTest::keyClicks(&f.Text(), QStringLiteral("d"));
        QVERIFY(f.Text().isModified());
        f.editor->Action(EditorCommand::Save)->trigger();
        QCOMPARE(f.Read(QStringLiteral("a.txt")), QByteArray("abcd\r\n"));
        QVERIFY(!f.Text().isModified());
        QVERIFY(f.messages.isEmpty());
    }

    void saveAsConfirmsOverwrite_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("yes") << ResultYes << QByteArray("fresh");
        QTest::newRow("no") << ResultNo << QByteArray("there");
    }
    void saveAsConfirmsOverwrite() {
        QFETCH(int, answer);
        QFETCH(QByteArray, written);
        Fixture f;
        const QString target = f.Write(QStringLiteral("b.txt"), "there");
        // The save-name dialog is replaced by a callback that always picks the existing b.txt,
        // which forces the overwrite question.
        f.editor->SetSaveFileNameAsker(
            [&](QWidget*, const QString&, const QString&, const QString&) { return target; });
        f.Text().setText(QStringLiteral("fresh"));
        f.answers = {answer};
        f.editor->Action(EditorCommand::SaveAs)->trigger();
        QCOMPARE(f.messages,
                 QStringList{"OK per sovrascrivere " + QDir::toNativeSeparators(target)});
        QCOMPARE(f.Read(QStringLiteral("b.txt")), written);
        // Only a Yes answer gives the editor a file name; after No it stays untitled.
        QCOMPARE(f.editor->FileName().isEmpty(), answer != ResultYes);
    }

    void passLinesReplacesTheText() {
        Fixture f;
        f.Text().setText(QStringLiteral("before"));
        f.Text().setModified(false);
        QString seen;
        bool modal = false;
        // ModalCloser runs the callback on the window shown modally. It captures whether that
        // window is the editor and what text it held at that moment, then lets it close.
        const test::ModalCloser closer([&](QWidget& window) {
            modal = &window == f.editor.get();
            seen = f.Text().text();
        });
        // The lines are joined with newlines, so {"one", "two"} become "one\ntwo". The editor is
        // untitled while shown, and it is hidden and non-modal again once PassLines returns true.
        QVERIFY(f.editor->PassLines({QStringLiteral("one"), QStringLiteral("two")}));
        QVERIFY(modal);
        QCOMPARE(seen, QStringLiteral("one\ntwo"));
        QCOMPARE(f.editor->windowTitle(), QStringLiteral("MiniEditor - Senza titolo"));
        QVERIFY(!f.editor->isVisible());
        QCOMPARE(f.editor->windowModality(), Qt::NonModal);
    }

    void passLinesCancelledShowsNothing() {
        Fixture f;
        // Unlike the previous test, the text is left modified, so PassLines first asks about
        // saving. The queued Cancel makes it return false without replacing the text or showing
        // the window.
        f.Text().setText(QStringLiteral("unsaved"));
        f.answers = {ResultCancel};
        QVERIFY(!f.editor->PassLines({QStringLiteral("one")}));
        QCOMPARE(f.Text().text(), QStringLiteral("unsaved"));
        QVERIFY(!f.editor->isVisible());
    }

    void caretPanelFollowsTheCaret_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // A tab spans two columns.
        QTest::newRow("after a tab") << 1 << 2 << "Linea 2/3: Colonna 4 ";
        QTest::newRow("start") << 0 << 0 << "Linea 1/3: Colonna 1 ";
        QTest::newRow("last line") << 2 << 1 << "Linea 3/3: Colonna 2 ";
    }
    void caretPanelFollowsTheCaret() {
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(QString, expected);
        Fixture f;
        f.editor->show();
        f.Text().setText(QStringLiteral("ab\n\tcd\nx"));
        f.Text().setCursorPosition(line, index);
        // QTRY_COMPARE retries for a while, because the panel may update only after the
        // caret-moved signal is handled.
        QTRY_COMPARE(f.Panel(TFormEditor::CaretPanel), expected);
    }

    void insertKeyTogglesMode() {
        Fixture f;
        f.editor->show();
        QCOMPARE(f.Panel(TFormEditor::ModePanel), QStringLiteral("Inserisci"));
        QTest::keyClick(&f.Text(), Qt::Key_Insert);
        QCOMPARE(f.Panel(TFormEditor::ModePanel), QStringLiteral("Sovrascrivi"));
        f.Text().setText(QStringLiteral("abc"));
        f.Text().setCursorPosition(0, 0);
        // In overwrite mode the typed "X" replaces "a" instead of being inserted before it.
        QTest::keyClicks(&f.Text(), QStringLiteral("X"));
        QCOMPARE(f.Text().text(), QStringLiteral("Xbc"));
        QTest::keyClick(&f.Text(), Qt::Key_Insert);
        QCOMPARE(f.Panel(TFormEditor::ModePanel), QStringLiteral("Inserisci"));
        f.Text().setReadOnly(true);
        // In a read-only editor the Insert key must not switch to overwrite mode.
        QTest::keyClick(&f.Text(), Qt::Key_Insert);
        QVERIFY(!f.Text().overwriteMode());
    }

    // The dialog is filled in through its own controls and confirmed with its
    // OK button; the search runs on the real editor.
    void findAndReplace_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("caret");
        const QString source = QStringLiteral("a X b x c x d x");
        const QString notFound = QStringLiteral("Testo non trovato");
        // A failed search shows one message and is expected to leave the caret at the end of the
        // text, 15.
        QTest::newRow("find missing") << false << "q" << false << QList<int>{} << source
                                      << QStringList{notFound} << int(source.size());
        // Case-sensitive "x" skips the capital X at 2 and matches at 6. The caret ends after the
        // match, at 7.
        QTest::newRow("find case")
            << false << "x" << true << QList<int>{} << source << QStringList{} << 7;
        // Ignoring case, "x" matches at 2, 6, 10 and 14. Yes replaces the X, No keeps the x at 6,
        // and All replaces 10 and 14 without asking again. This gives three questions, each
        // quoting the text actually found.
        QTest::newRow("replace answered")
            << true << "x" << false << QList<int>{ResultYes, ResultNo, ResultAll}
            << "a y b x c y d y"
            << QStringList({"Sostituire questa occorrenza di \"X\"?",
                            "Sostituire questa occorrenza di \"x\"?",
                            "Sostituire questa occorrenza di \"x\"?"})
            << -1;
        // Case-sensitive matches are at 6, 10 and 14. Yes replaces the first, and Cancel at the
        // second stops the rest.
        QTest::newRow("replace cancelled")
            << true << "x" << true << QList<int>{ResultYes, ResultCancel} << "a X b y c x d x"
            << QStringList(2, "Sostituire questa occorrenza di \"x\"?") << -1;
        QTest::newRow("replace missing") << true << "q" << false << QList<int>{} << source
                                         << QStringList{notFound} << int(source.size());
    }
    void findAndReplace() {
        QFETCH(bool, replace);
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(QList<int>, answers);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QFETCH(int, caret);
        Fixture f;
        f.Text().setText(QStringLiteral("a X b x c x d x"));
        f.Text().setCursorPosition(0, 0);
        f.answers = answers;
        // The runner replaces the dialog's exec. It fills the fields, then clicks the real OK
        // button, so the dialog's own accept handling sets the result it returns.
        f.editor->SetDialogRunner([&](SearchDialog& dialog) {
            auto* searchBox = dialog.findChild<QComboBox*>(QStringLiteral("SearchText"));
            searchBox->setCurrentText(search);
            // Only the replace dialog has a ReplaceText box, so for Find this step is skipped.
            if (auto* with = dialog.findChild<QComboBox*>(QStringLiteral("ReplaceText"))) {
                with->setCurrentText(QStringLiteral("y"));
            }
            dialog.findChild<QCheckBox*>(QStringLiteral("CaseSensitive"))
                ->setChecked(caseSensitive);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk")),
                              Qt::LeftButton);
            return dialog.result();
        });
        f.editor->Action(replace ? EditorCommand::Replace : EditorCommand::Find)->trigger();
        QCOMPARE(f.Text().text(), text);
        QCOMPARE(f.messages.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QCOMPARE(f.messages.at(i), messages.at(i));
        }
        // Replace rows pass -1 to skip the caret check.
        if (caret >= 0) {
            QCOMPARE(f.Text().SendScintilla(QsciScintilla::SCI_GETCURRENTPOS), long(caret));
        }
    }

    // F3 repeats the last search forwards from the caret.
    void findAgainContinues() {
        Fixture f;
        f.Text().setText(QStringLiteral("x1 x2 x3"));
        f.Text().setCursorPosition(0, 0);
        f.editor->SetDialogRunner([](SearchDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("SearchText"))
                ->setCurrentText(QStringLiteral("x"));
            dialog.accept();
            return dialog.result();
        });
        f.editor->Action(EditorCommand::Find)->trigger();
        // The dialog search selects the first "x", at 0.
        QCOMPARE(f.Text().selectedText(), QStringLiteral("x"));
        f.editor->show();
        // The window must be shown and active for the key press to reach the editor's F3 shortcut.
        QApplication::setActiveWindow(f.editor.get());
        QVERIFY(QTest::qWaitForWindowActive(f.editor.get()));
        f.Text().setFocus();
        // Each F3 moves to the next "x": the first to 3, the second to 6. This is where the
        // selection must start.
        QTest::keyClick(&f.Text(), Qt::Key_F3);
        QTest::keyClick(&f.Text(), Qt::Key_F3);
        int line = 0;
        int from = 0;
        int to = 0;
        f.Text().getSelection(&line, &from, &line, &to);
        QCOMPARE(from, 6);
        QVERIFY(f.messages.isEmpty());
    }

    void badFileKeepsTheText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("folder");
        // The bytes contain NUL characters, which the editor must reject as not text.
        QTest::newRow("binary") << QByteArray("MZ\0\1\2bin", 8) << false;
        // A folder with a file-like name cannot be read as a file.
        QTest::newRow("folder") << QByteArray() << true;
    }
    void badFileKeepsTheText() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, folder);
        Fixture f;
        // A Pascal file opened first gives a known text, name and syntax, so the test can check
        // that a failed open leaves all three unchanged.
        f.editor->OpenFile(f.Write(QStringLiteral("keep.pas"), "keep"));
        const QString bad = f.Path(QStringLiteral("bad.txt"));
        if (folder) {
            QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("bad.txt")));
        } else {
            f.Write(QStringLiteral("bad.txt"), bytes);
        }
        f.editor->OpenFile(bad);
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.Text().text(), QStringLiteral("keep"));
        QCOMPARE(f.editor->FileName(), f.Path(QStringLiteral("keep.pas")));
        QCOMPARE(f.editor->Syntax(), EditorSyntax::Pascal);
    }

    void settingsWrittenAtClose() {
        Fixture f;
        f.editor->show();
        QFont chosen(QStringLiteral("Monospace"), 14);
        f.editor->SetFontAsker([&](const QFont& initial, QWidget*) {
            // QCOMPARE returns from its function on failure, so it is wrapped in a void lambda
            // that is called at once, inside a callback that must return a font.
            [&] { QCOMPARE(initial.family(), QStringLiteral("Courier New")); }();
            return std::optional<QFont>(chosen);
        });
        f.editor->Action(EditorCommand::Font)->trigger();
        QCOMPARE(f.Text().font().pointSize(), 14);
        f.editor->Action(EditorCommand::ShowSearchBar)->trigger();
        // The search bar starts visible, so one trigger hides it. Its saved value must be false,
        // while the untouched file bar stays true.
        QVERIFY(!f.editor->Bar(EditorCommand::ShowSearchBar)->isVisible());
        f.editor->Action(EditorCommand::OnTop)->trigger();
        QVERIFY(f.editor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(f.editor->close());
        QCOMPARE(f.Setting(QStringLiteral("EditFontSettings"), QStringLiteral("Name")),
                 std::optional<QString>(QStringLiteral("Monospace")));
        QCOMPARE(f.Setting(QStringLiteral("EditFontSettings"), QStringLiteral("Size")),
                 std::optional<QString>(QStringLiteral("14")));
        const EditorSettings saved = ReadEditorSettings(f.state->SettingsFile(), f.dir.path());
        QVERIFY(!saved.showSearchBar);
        QVERIFY(saved.showFileBar);
        QVERIFY(saved.alwaysOnTop);

        // A new editor on the same settings starts as this one ended.
        TFormEditor again(*f.state);
        again.show();
        QVERIFY(!again.Bar(EditorCommand::ShowSearchBar)->isVisible());
        QVERIFY(again.Bar(EditorCommand::ShowFileBar)->isVisible());
        QCOMPARE(again.Editor()->font().family(), QStringLiteral("Monospace"));
        // Questions from the second editor are answered No by a callback, so no real message box
        // appears.
        again.SetMessageAsker([](const QString&, MessageKind, MessageButtons) { return ResultNo; });
    }

    // One letter per byte: . default, c comment, s string, n number, k keyword, o symbol.
    void visualBasicStyles_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("styles");
        // Keywords match in any case, and the spaces between words keep the default style.
        QTest::newRow("keywords any case") << QByteArray("Dim x AS y") << QByteArray("kkk...kk..");
        // After the apostrophe the rest of the line is comment, so the quote in "it's" does not
        // start a string.
        QTest::newRow("quote comment") << QByteArray("x = 1 ' it's") << QByteArray("..o.n.cccccc");
        QTest::newRow("rem comment") << QByteArray("REM dim") << QByteArray("ccccccc");
        // REM starts a comment only as a whole word.
        QTest::newRow("rem inside a word") << QByteArray("remark") << QByteArray("......");
        // A doubled quote stays inside the string, which ends at the third quote.
        QTest::newRow("doubled quotes") << QByteArray("\"a\"\"b\" x") << QByteArray("ssssss..");
        QTest::newRow("open string") << QByteArray("\"ab") << QByteArray("sss");
        // "3.5" is a number, and "&H1F&" is a hex number including its trailing "&"; only "+" is a
        // symbol.
        QTest::newRow("numbers") << QByteArray("3.5+&H1F&") << QByteArray("nnnonnnno");
        QTest::newRow("digits in a name") << QByteArray("x1") << QByteArray("..");
        // In C source "\\" is one backslash, so the line is 16 bytes. "<>" gives two symbol bytes
        // and the comma is a symbol.
        QTest::newRow("symbols") << QByteArray("f(a, b) <> 2 \\ c")
                                 << QByteArray(".o.o..o.oo.n.o..");
    }
    void visualBasicStyles() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, styles);
        // Each returned byte is a style number from 0 to 5. It indexes ".csnko" to become the
        // letter named in the comment above.
        QByteArray shown = VisualBasicLineStyles(line);
        for (char& style : shown) {
            style = ".csnko"[static_cast<int>(style)];
        }
        QCOMPARE(shown, styles);
    }

    // Every style takes the editor's font; keywords stay bold.
    void lexerUsesTheEditorFont() {
        const QFont font(QStringLiteral("Monospace"), 13);
        const std::unique_ptr<QsciLexer> lexer = CreateSyntaxLexer(EditorSyntax::Pascal, font);
        for (int style : {int(QsciLexerPascal::Default), int(QsciLexerPascal::Keyword),
                          int(QsciLexerPascal::Comment)}) {
            QCOMPARE(lexer->font(style).family(), font.family());
            QCOMPARE(lexer->font(style).pointSize(), 13);
        }
        QVERIFY(lexer->font(QsciLexerPascal::Keyword).bold());
        // The general syntax has no lexer, so a null pointer is expected.
        QVERIFY(!CreateSyntaxLexer(EditorSyntax::General, font));
    }

    // The tool bar strip's own menu offers the three bars.
    void barMenuOffersTheBars() {
        Fixture f;
        // createPopupMenu gives the caller a new menu that it owns, so it is held in a unique_ptr
        // to delete it.
        std::unique_ptr<QMenu> menu(f.editor->createPopupMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts.append(action->text());
        }
        QCOMPARE(texts,
                 QStringList({QStringLiteral("Mostra barra File"),
                              QStringLiteral("Mostra barra Ricerca"),
                              QStringLiteral("Mostra barra Impostazioni")}));
    }
};

// Expands to a main that creates the application object and runs every private slot of the class.
QTEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
