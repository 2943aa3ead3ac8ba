#pragma once

#include "editor/text_file_io.h"
#include "script/syntax_tree.h"
#include "ui/radar_dialog.h"

#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;
class QsciScintilla;

namespace radar {

class ClockStatusBar;
class RadarState;

namespace script {
class CompiledScript;
}

// The family under which both script windows keep the folder their open and
// save dialogs start in, so a file chosen in one moves the other's too.
inline const QString ScriptFolderFamily = QStringLiteral("ScriptSettings");

// A script window: an editor for one dialect, a page the script writes into,
// and the commands to open, save, format and run the script. The text, the
// output and the last page shown survive between showings.
class ScriptWindow : public RadarDialog {
    Q_OBJECT

  public:
    // Asks for a file name starting in `folder`; empty when the user cancels.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& caption,
                                                const QString& folder, const QString& filter)>;

    // The status bar panel that reports the outcome of a run.
    static constexpr int MessagePanel = 1;
    // The gutter marker on the line of the last error.
    static constexpr int ErrorMarker = 1;

    ~ScriptWindow() override;

    script::ScriptDialect Dialect() const { return dialect_; }
    QsciScintilla* Editor() const { return editor_; }
    QsciScintilla* Output() const { return output_; }
    QTabWidget* Pages() const { return pages_; }
    ClockStatusBar* StatusBar() const { return status_; }
    // The lines the output pane holds (the empty line after the last one not counted).
    QStringList OutputLines() const;

    void SetOpenFileNameAsker(FileNameAsker asker) { askOpenFileName_ = std::move(asker); }
    void SetSaveFileNameAsker(FileNameAsker asker) { askSaveFileName_ = std::move(asker); }

    // The commands, as their menu items run them.
    void RunEditorScript();
    void OpenScript();
    void SaveScript();
    void FormatScript();

  protected:
    ScriptWindow(RadarState& state, script::ScriptDialect dialect, const QString& objectName,
                 QWidget* owner);

  private:
    void BuildControls();
    QsciScintilla* BuildEditor();
    QsciScintilla* BuildOutput();
    void BuildMenus(QMenuBar& bar);
    QAction* AddAction(QMenu& menu, const char* name);
    void ApplyTexts() override;
    void ApplyEditorColours();
    QString DialogFilter() const;
    QString DialogFolder() const;

    void ReadSettings();
    void WriteSettings();

    std::optional<script::ScriptError> Execute(const script::CompiledScript& compiled);
    void SetRunning(bool running);
    void AppendOutputLine(const QString& line);
    void ClearOutput();
    void ShowScriptError(const script::ScriptError& error);
    void ClearErrorMark();
    void ReplaceEditorText(const QString& text);
    void CaretMoved(int line);
    void TrimTrailingSpaces(int line);

    RadarState& state_;
    script::ScriptDialect dialect_;
    QFont font_;
    TextFormat format_;

    QTabWidget* pages_ = nullptr;
    QsciScintilla* editor_ = nullptr;
    QsciScintilla* output_ = nullptr;
    ClockStatusBar* status_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* utilityMenu_ = nullptr;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* newScript_ = nullptr;
    QAction* close_ = nullptr;
    QAction* formatAction_ = nullptr;
    QAction* run_ = nullptr;
    QAction* stop_ = nullptr;

    // The line the caret is on, and whether the user changed it since the
    // caret came there: trailing blanks go when the caret leaves an edited line.
    int caretLine_ = 0;
    bool caretLineEdited_ = false;
    bool replacingText_ = false;

    FileNameAsker askOpenFileName_;
    FileNameAsker askSaveFileName_;
};

// The Pascal script window.
class TFormScriptPascal : public ScriptWindow {
    Q_OBJECT

  public:
    explicit TFormScriptPascal(RadarState& state, QWidget* owner = nullptr);
};

// The Basic script window: the same, without formatting.
class TFormScriptBasic : public ScriptWindow {
    Q_OBJECT

  public:
    explicit TFormScriptBasic(RadarState& state, QWidget* owner = nullptr);
};

}  // namespace radar
