#pragma once

#include "editor/find_replace.h"
#include "editor/highlighter_choice.h"
#include "editor/recent_files.h"
#include "editor/text_file_io.h"
#include "ui/message_dialog.h"
#include "ui/print_job.h"

#include <QFont>
#include <QFontDialog>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QActionGroup;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;
class QsciLexer;
class QsciScintilla;

namespace radar {

class ClockStatusBar;
class RadarState;
class TFormPrintPreview;
class TPageSetupDlg;

enum class EditorCommand {
    New,
    Open,
    Save,
    SaveAs,
    PageSetup,
    PrinterSetup,
    PrintPreview,
    Print,
    Exit,
    Undo,
    Cut,
    Copy,
    Paste,
    Find,
    Replace,
    FindAgain,
    DeleteLine,
    Goto,
    Font,
    OnTop,
    ShowFileBar,
    ShowSearchBar,
    ShowSettingsBar,
};
inline constexpr int EditorCommandCount = 23;

// The mini editor: a plain-text editor with highlighting by file type, find and
// replace, recent files and printing with a header and a footer. The main
// window shows it as an ordinary window; report panes hand it their text.
class TFormEditor : public QMainWindow {
    Q_OBJECT

  public:
    // Shows `text` and returns the ResultYes, ResultNo, ... of the answer.
    using MessageAsker =
        std::function<int(const QString& text, MessageKind kind, MessageButtons buttons)>;
    // Asks for a file name starting in `folder`; empty when the user cancels.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& caption,
                                                const QString& folder, const QString& filter)>;
    using FontAsker = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;
    // Runs the find or replace dialog; QDialog::Accepted when the user pressed OK.
    using DialogRunner = std::function<int(SearchDialog& dialog)>;

    static constexpr int CaretPanel = 0;
    static constexpr int ModePanel = 1;

    explicit TFormEditor(RadarState& state, QWidget* mainWindow = nullptr);
    ~TFormEditor() override;

    // Opens `path` (no question about unsaved changes: the callers ask).
    void OpenFile(const QString& path);
    // Starts a new document (which may ask to save the current one), takes
    // `lines` and shows the editor modally; false, the editor not shown, when
    // the user cancelled the question.
    bool PassLines(const QStringList& lines);
    // The file opened each time the editor is shown, when it exists.
    void SetStartupFile(const QString& path) { startupFile_ = path; }
    // The program's print preview and page setup; without them the editor
    // makes its own for each use.
    void SetPrintWindows(TFormPrintPreview* preview, TPageSetupDlg* pageSetup);

    QsciScintilla* Editor() const { return editor_; }
    QAction* Action(EditorCommand command) const;
    ClockStatusBar* StatusBar() const { return status_; }
    QComboBox* SyntaxList() const { return syntaxList_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    QMenu* RecentDropDown() const { return recentDropDown_; }
    QMenu* SyntaxMenu() const { return syntaxMenu_; }
    QToolBar* Bar(EditorCommand showCommand) const;
    // The menu a right-click on the tool bar strip shows.
    QMenu* createPopupMenu() override;

    // Empty while the document is untitled.
    QString FileName() const { return fileName_; }
    EditorSyntax Syntax() const { return syntax_; }
    const EditorSettings& Settings() const { return settings_; }
    const RecentFiles& Recent() const { return recent_; }
    const PrintJob& Job() const { return job_; }

    void SetMessageAsker(MessageAsker asker) { askMessage_ = std::move(asker); }
    void SetOpenFileNameAsker(FileNameAsker asker) { askOpenFileName_ = std::move(asker); }
    void SetSaveFileNameAsker(FileNameAsker asker) { askSaveFileName_ = std::move(asker); }
    void SetFontAsker(FontAsker asker) { askFont_ = std::move(asker); }
    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    void SetSyntax(EditorSyntax syntax);
    void SetEditorFont(const QFont& font);
    void SetOnTop(bool onTop);

    // The commands, as their menu items and buttons run them.
    bool NewDocument();
    void OpenChosenFile();
    void OpenRecentFile(int position);
    bool Save();
    bool SaveAs();
    void Find(bool withReplace);
    void FindAgain();
    void ChooseFont();
    void DeleteCurrentLine();
    void ToggleOverwrite();
    void OpenDroppedFiles(const QList<QUrl>& urls);

  Q_SIGNALS:
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void SetUpEditor();
    void CreateActions();
    void CreateMenus();
    void CreateBars();
    void ApplyTexts();
    void ApplyBarSettings();
    void StartOnce();
    void RebuildRecentMenus();
    void FillRecentMenu(QMenu& menu);
    void BuildSyntaxChoices();
    // The syntax menu and list in the current language.
    void ApplySyntaxNames();
    void ShowCaretPosition();
    void ShowMode();
    void UpdateEditActions();
    void UpdateTitle();
    void UpdateGutter();
    void SetReadOnly(bool readOnly);
    bool AskToSave();
    bool WriteTo(const QString& path);
    void WriteSettings();
    void ShowModally();
    void PrepareJob();
    void Print();
    void SetUpPage();
    void SetUpPrinter();
    void ShowPrintPreview();
    void ReportNotFound();
    int Ask(const QString& text, MessageKind kind, MessageButtons buttons);
    QString ShownFileName() const;

    RadarState& state_;
    QPointer<QWidget> mainWindow_;
    QsciScintilla* editor_ = nullptr;
    ClockStatusBar* status_ = nullptr;
    std::array<QAction*, EditorCommandCount> actions_{};
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* showMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* recentDropDown_ = nullptr;
    QMenu* syntaxMenu_ = nullptr;
    QMenu* editorMenu_ = nullptr;
    QActionGroup* syntaxGroup_ = nullptr;
    QToolBar* fileBar_ = nullptr;
    QToolBar* searchBar_ = nullptr;
    QToolBar* settingsBar_ = nullptr;
    QToolButton* openButton_ = nullptr;
    QComboBox* syntaxList_ = nullptr;

    QString fileName_;
    QString startupFile_;
    EditorSettings settings_;
    RecentFiles recent_;
    SearchMemory search_;
    TextFormat format_;
    EditorSyntax syntax_ = EditorSyntax::General;
    std::unique_ptr<QsciLexer> lexer_;
    PrintJob job_;
    QPrinter printer_{QPrinter::HighResolution};
    bool started_ = false;
    QPointer<TFormPrintPreview> preview_;
    QPointer<TPageSetupDlg> pageSetup_;

    MessageAsker askMessage_;
    FileNameAsker askOpenFileName_;
    FileNameAsker askSaveFileName_;
    FontAsker askFont_;
    DialogRunner runDialog_;
};

}  // namespace radar
