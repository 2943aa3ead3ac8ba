/*
 * Implements the script window that the Pascal and Basic dialects share: a tabbed editor and
 * output pane, menus to open, save, format, run and stop scripts, and the font and folder it keeps
 * in the settings file. A run compiles the editor text and hands the engine callbacks that append
 * to or clear the output and ask whether to keep going. The first error appears in the status bar,
 * and a marker in the editor points to it. The editor's text and caret signals work with
 * replacingText_ and caretLineEdited_ to trim the trailing blanks of a line the user edited once
 * the caret leaves it. Opening and saving go through two stored dialog functions and record the
 * last folder in the shared state.
 */
#include "script_window.h"

#include "core/radar_state.h"
#include "editor/editor_lexers.h"
#include "script/script_engine.h"
#include "script/script_formatter.h"
#include "script/script_samples.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/message_dialog.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <utility>

namespace radar {

namespace {

using script::ScriptDialect;

// The settings file section that holds the font name, font size and last script folder.
const QString SettingsSection = QStringLiteral("ScriptSettings");
const QString DefaultFontName = QStringLiteral("Courier New");
constexpr int DefaultFontSize = 9;
// A stored font size above this, or of zero or less, is replaced by DefaultFontSize.
constexpr int MaxFontSize = 200;
constexpr int OutputFontPixels = 13;
// The size the window is given when built.
constexpr QSize DesignSize(630, 473);
// The width of a tab stop and of one indent step, in characters.
constexpr int TabWidth = 2;
// Margin 0 holds the line numbers and margin 1 the error marker. Every later margin is hidden by
// giving it zero width.
constexpr int ErrorMargin = 1;
constexpr int ErrorMarginWidth = 14;

// Delphi's named colours, which the highlighting is given in.
const QColor Navy(0x00, 0x00, 0x80);
const QColor Green(0x00, 0x80, 0x00);
const QColor Fuchsia(0xff, 0x00, 0xff);
const QColor Purple(0x80, 0x00, 0x80);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xff);
const QColor Lime(0x00, 0xff, 0x00);
const QColor Red(0xff, 0x00, 0x00);
const QColor Teal(0x00, 0x80, 0x80);

// One lexer style: the colour it is painted in and whether its text is bold.
struct StyleColour {
    int style;
    QColor colour;
    bool bold;
};

// Floats have no style of their own in the Pascal lexer: they are numbers.
const StyleColour PascalColours[] = {
    {QsciLexerPascal::Comment, Navy, false},
    {QsciLexerPascal::CommentParenthesis, Navy, false},
    {QsciLexerPascal::CommentLine, Navy, false},
    {QsciLexerPascal::Keyword, Green, true},
    {QsciLexerPascal::Number, Fuchsia, false},
    {QsciLexerPascal::HexNumber, Maroon, false},
    {QsciLexerPascal::SingleQuotedString, Blue, false},
    {QsciLexerPascal::UnclosedString, Blue, false},
    {QsciLexerPascal::Character, Lime, false},
    {QsciLexerPascal::Operator, Red, false},
    {QsciLexerPascal::Asm, Teal, false},
    {QsciLexerPascal::PreProcessor, Fuchsia, false},
    {QsciLexerPascal::PreProcessorParenthesis, Fuchsia, false},
};

// The Basic lexer's styles. Here numbers, strings and symbols are bold as well as keywords, unlike
// in the Pascal table.
const StyleColour BasicColours[] = {
    {VbComment, Navy, false}, {VbKeyword, Green, true}, {VbNumber, Fuchsia, true},
    {VbString, Blue, true},   {VbSymbol, Purple, true},
};

// The system's file dialog that opens or saves.
QString AskFileName(QFileDialog::AcceptMode mode, QWidget* parent, const QString& caption,
                    const QString& folder, const QString& filter) {
    // Both dialogs return an empty string when the user cancels, and the callers take that to mean
    // there is nothing to do.
    return mode == QFileDialog::AcceptOpen
               ? QFileDialog::getOpenFileName(parent, caption, folder, filter)
               : QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

// The folder of `path`, with the trailing separator the stored value keeps.
QString FolderOf(const QString& path) {
    // absolutePath gives the folder without a trailing separator, so "/scripts/a.pas.script"
    // becomes "/scripts" and then "/scripts/".
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

QStringList SampleScript(ScriptDialect dialect) {
    return dialect == ScriptDialect::Pascal ? PascalSampleScript() : BasicSampleScript();
}

EditorSyntax SyntaxOf(ScriptDialect dialect) {
    return dialect == ScriptDialect::Pascal ? EditorSyntax::Pascal : EditorSyntax::VisualBasic;
}

}  // namespace

ScriptWindow::ScriptWindow(RadarState& state, ScriptDialect dialect, const QString& objectName,
                           QWidget* owner)
    : RadarDialog(state.SettingsFile(), objectName, owner),
      state_(state),
      dialect_(dialect),
      askOpenFileName_(std::bind_front(AskFileName, QFileDialog::AcceptOpen)),
      askSaveFileName_(std::bind_front(AskFileName, QFileDialog::AcceptSave)) {
    // Settings are read first, because the editor, its margins and its lexer are all built with
    // font_.
    ReadSettings();
    BuildControls();
    // The sample goes in through ReplaceEditorText, so loading it does not count as a user edit of
    // the caret line.
    ReplaceEditorText(SampleScript(dialect_).join(QLatin1Char('\n')));
    ApplyTexts();
    resize(DesignSize);
    KeepPlacement();
}

// The font and last folder are written back whenever the window is destroyed, whether or not they
// changed.
ScriptWindow::~ScriptWindow() {
    WriteSettings();
}

void ScriptWindow::ReadSettings() {
    const IniFile& file = state_.SettingsFile();
    const QString name =
        ReadSettingValue(file, SettingsSection, QStringLiteral("FontName"), DefaultFontName);
    const int size =
        ReadSettingValue(file, SettingsSection, QStringLiteral("FontSize"), DefaultFontSize);
    // A hand-edited file may hold anything: no font is nameless or of no size.
    font_ = QFont(name.trimmed().isEmpty() ? DefaultFontName : name,
                  size > 0 && size <= MaxFontSize ? size : DefaultFontSize);
    font_.setStyleHint(QFont::TypeWriter);
    // The folder stored under LastPath becomes the shared state's script folder. When none is
    // stored, the default is the program folder with a trailing separator.
    state_.ReportFolders[ScriptFolderFamily] =
        ReadSettingValue(file, SettingsSection, QStringLiteral("LastPath"),
                         QDir(state_.ProgramFolder()).absolutePath() + QLatin1Char('/'));
}

void ScriptWindow::WriteSettings() {
    IniFile& file = state_.SettingsFile();
    const SettingsBatch batch(file);
    file.SetValue(SettingsSection, QStringLiteral("FontName"), font_.family());
    file.SetValue(SettingsSection, QStringLiteral("FontSize"), QString::number(font_.pointSize()));
    file.SetValue(SettingsSection, QStringLiteral("LastPath"),
                  state_.ReportFolders.value(ScriptFolderFamily));
}

// The pages take all spare height (stretch 1), and the status bar sits below them at its own
// height. The menu bar fills the layout's menu slot rather than being one of its widgets.
void ScriptWindow::BuildControls() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // BuildEditor also sets editor_ itself, before it returns, because ApplyEditorColours reads
    // that member.
    editor_ = BuildEditor();
    output_ = BuildOutput();
    pages_->addTab(editor_, QString());
    pages_->addTab(output_, QString());

    status_ = new ClockStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    BuildMenus(*menuBar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(pages_, 1);
    layout->addWidget(status_);
}

QsciScintilla* ScriptWindow::BuildEditor() {
    auto* editor = new QsciScintilla(this);
    editor->setObjectName(QStringLiteral("ScriptEditor"));
    // The skinning leaves the panes with this tag as they are.
    editor->setProperty("tag", 99);
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolUnix);
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    editor->setMarginLineNumbers(0, true);
    editor->setMarginsFont(font_);
    // The line number margin is as wide as five digits in the margin font.
    editor->setMarginWidth(0, QStringLiteral("00000"));
    editor->setMarginType(ErrorMargin, QsciScintilla::SymbolMargin);
    editor->setMarginWidth(ErrorMargin, ErrorMarginWidth);
    // The mask lets only the error marker show in this margin.
    editor->setMarginMarkerMask(ErrorMargin, 1 << ErrorMarker);
    editor->markerDefine(QsciScintilla::RightTriangle, ErrorMarker);
    editor->setMarkerBackgroundColor(Red, ErrorMarker);
    for (int margin = ErrorMargin + 1; margin < editor->margins(); ++margin) {
        editor->setMarginWidth(margin, 0);
    }
    // Indents of blanks, Tab to the next stop, Backspace back to the last.
    editor->setIndentationsUseTabs(false);
    editor->setTabWidth(TabWidth);
    editor->setTabIndents(true);
    editor->setBackspaceUnindents(true);
    // Tab moves to the next stop and Backspace moves back to the last one. New lines keep the
    // indent of the line above, always made of blanks.
    editor->setAutoIndent(true);
    // The caret may go past the end of a line.
    editor->SendScintilla(QsciScintilla::SCI_SETVIRTUALSPACEOPTIONS,
                          static_cast<unsigned long>(QsciScintilla::SCVS_USERACCESSIBLE));
    // The horizontal scroll range grows to fit the longest line shown, so long lines can be
    // scrolled to.
    editor->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTHTRACKING, 1L);

    std::unique_ptr<QsciLexer> lexer = CreateSyntaxLexer(SyntaxOf(dialect_), font_);
    // The lexer is made a child of the editor before the unique_ptr lets go, so the editor's
    // object tree owns it from then on.
    lexer->setParent(editor);
    editor->setLexer(lexer.release());
    editor_ = editor;
    ApplyEditorColours();

    // Any change removes the error marker, which may no longer point to the right place. Only
    // changes made while replacingText_ is false, that is, user edits, mark the caret line as
    // edited.
    connect(editor, &QsciScintilla::textChanged, this, [this] {
        ClearErrorMark();
        caretLineEdited_ = !replacingText_;
    });
    // Only a move to another line matters, which CaretMoved checks against caretLine_.
    connect(editor, &QsciScintilla::cursorPositionChanged, this,
            [this](int line, int) { CaretMoved(line); });
    return editor;
}

void ScriptWindow::ApplyEditorColours() {
    QsciLexer* lexer = editor_->lexer();
    // Sets each listed style's colour and boldness and leaves the rest of that style's font as the
    // lexer had it.
    const auto paint = [&](const auto& colours) {
        for (const StyleColour& c : colours) {
            lexer->setColor(c.colour, c.style);
            QFont font = lexer->font(c.style);
            font.setBold(c.bold);
            lexer->setFont(font, c.style);
        }
    };
    if (dialect_ == ScriptDialect::Pascal) {
        paint(PascalColours);
    } else {
        paint(BasicColours);
    }
}

QsciScintilla* ScriptWindow::BuildOutput() {
    auto* output = new QsciScintilla(this);
    // Scripts reach the pane under this name.
    output->setObjectName(QStringLiteral("Output"));
    output->setProperty("tag", 99);
    output->setUtf8(true);
    output->setEolMode(QsciScintilla::EolUnix);
    // The output pane shows no margins at all: every margin it has gets zero width.
    for (int margin = 0; margin < output->margins(); ++margin) {
        output->setMarginWidth(margin, 0);
    }
    QFont font(DefaultFontName);
    font.setStyleHint(QFont::TypeWriter);
    // Scintilla sizes its styles in points only; a pixel-sized font would
    // reach it as size -1 and show tiny. 13 pixels at the desktop's 96 dpi.
    font.setPointSizeF(OutputFontPixels * 72.0 / 96.0);
    output->setFont(font);
    return output;
}

QAction* ScriptWindow::AddAction(QMenu& menu, const char* name) {
    // The action starts without text, because ApplyTexts sets all texts later. Until then, the
    // object name identifies it.
    QAction* action = menu.addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
}

void ScriptWindow::BuildMenus(QMenuBar& bar) {
    fileMenu_ = bar.addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("Archivi"));
    open_ = AddAction(*fileMenu_, "ApriScript");
    save_ = AddAction(*fileMenu_, "SalvaScript");
    fileMenu_->addSeparator();
    // Offered, and left without an action.
    newScript_ = AddAction(*fileMenu_, "NuovoScript");
    fileMenu_->addSeparator();
    close_ = AddAction(*fileMenu_, "Chiudi");

    utilityMenu_ = bar.addMenu(QString());
    utilityMenu_->setObjectName(QStringLiteral("Utilita"));
    formatAction_ = AddAction(*utilityMenu_, "FormattaScript");
    // The format menu and its action exist in both windows but show only in the Pascal one.
    // FormatScript checks the dialect again.
    utilityMenu_->menuAction()->setVisible(dialect_ == ScriptDialect::Pascal);
    formatAction_->setVisible(dialect_ == ScriptDialect::Pascal);

    run_ = bar.addAction(QString());
    run_->setObjectName(QStringLiteral("EseguiScript"));
    stop_ = bar.addAction(QString());
    stop_->setObjectName(QStringLiteral("Ferma"));
    // Stop starts disabled. SetRunning enables it only for the length of a run.
    stop_->setEnabled(false);

    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    run_->setShortcut(QKeySequence(Qt::Key_F9));
    // Esc stops a run wherever the focus is, the editor included.
    stop_->setShortcut(QKeySequence(Qt::Key_Escape));
    // The actions are also added to the window itself with window context, so their shortcuts work
    // whenever this window is active, whichever pane has the focus. Close has no shortcut and is
    // left out.
    for (QAction* action : {open_, save_, run_, stop_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }

    connect(open_, &QAction::triggered, this, &ScriptWindow::OpenScript);
    connect(save_, &QAction::triggered, this, &ScriptWindow::SaveScript);
    connect(close_, &QAction::triggered, this, &QWidget::close);
    connect(formatAction_, &QAction::triggered, this, &ScriptWindow::FormatScript);
    connect(run_, &QAction::triggered, this, &ScriptWindow::RunEditorScript);
    // While a run goes on, rejecting the window asks it to stop.
    connect(stop_, &QAction::triggered, this, &ScriptWindow::reject);
}

void ScriptWindow::ApplyTexts() {
    // Both windows use the same source text, and the disambiguation tells them apart, so each
    // title can be translated on its own.
    setWindowTitle(dialect_ == ScriptDialect::Pascal ? tr("VelmoraRadar Script", "Pascal window")
                                                     : tr("VelmoraRadar Script", "Basic window"));
    fileMenu_->setTitle(tr("Archivi "));
    open_->setText(tr("Apri Script"));
    save_->setText(tr("Salva Script"));
    newScript_->setText(tr("Nuovo Script"));
    close_->setText(tr("Chiudi"));
    utilityMenu_->setTitle(tr("Utilità"));
    formatAction_->setText(tr("Formatta Script"));
    run_->setText(tr("Esegui Script"));
    stop_->setText(tr("Ferma"));
    pages_->setTabText(0, tr("Editor"));
    pages_->setTabText(1, tr("Output"));
}

QString ScriptWindow::DialogFilter() const {
    // The filter text is the same in both windows, and its context differs per window, so each can
    // be translated separately.
    return dialect_ == ScriptDialect::Pascal ? tr("Pascal Script (*.pas.script)", "Pascal window")
                                             : tr("Pascal Script (*.pas.script)", "Basic window");
}

QString ScriptWindow::DialogFolder() const {
    const QString folder = state_.ReportFolders.value(ScriptFolderFamily);
    // With no folder recorded, the dialogs start in the program folder.
    return folder.isEmpty() ? state_.ProgramFolder() : folder;
}

// AppendOutputLine ends every line with "\n", so splitting leaves an empty last element. "a\nb\n"
// therefore gives ["a","b"], and an empty pane gives an empty list. split always returns at least
// one element, so last() has something to read.
QStringList ScriptWindow::OutputLines() const {
    QStringList lines = output_->text().split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) {
        lines.removeLast();  // the line after the last break, where the next one goes
    }
    return lines;
}

// ------------------------------------------------------------------ running

void ScriptWindow::RunEditorScript() {
    // Returns at once while Working() reports work under way, so pressing F9 again during a run
    // starts nothing.
    if (Working()) {
        return;
    }
    ClearErrorMark();
    status_->setPanelText(MessagePanel, QString());
    // A compile error is shown just like a run error. Only a script that compiled gets run.
    const script::CompileOutcome compiled = script::CompileScript(editor_->text(), dialect_);
    const std::optional<script::ScriptError> error =
        compiled.Ok() ? Execute(*compiled.script) : compiled.error;
    if (error) {
        ShowScriptError(*error);
        return;
    }
    // The output page comes to the front only after a run without error. After an error, the
    // editor stays in front so the marked line can be seen.
    pages_->setCurrentWidget(output_);
}

std::optional<script::ScriptError> ScriptWindow::Execute(const script::CompiledScript& compiled) {
    const StoppableWork work(*this);
    SetRunning(true);
    // The engine reads the archive and period from the shared state. The callbacks write lines to
    // this window's output pane or clear it, and the last one answers the engine's question
    // whether to keep going.
    const script::ScriptRun run{
        state_.Archive(),
        state_.Period(),
        [this](const QString& line) { AppendOutputLine(line); },
        [this] { ClearOutput(); },
        [this] { return KeepWorking(); },
        script::ScriptLimitsFromSettings(state_.SettingsFile()),
    };
    // SetRunning brackets this call, so the editor is read-only and the open, save, format and run
    // actions are disabled while the script runs.
    std::optional<script::ScriptError> error = script::RunScript(compiled, run);
    SetRunning(false);
    return error;
}

void ScriptWindow::SetRunning(bool running) {
    for (QAction* action : {open_, save_, formatAction_, run_}) {
        action->setEnabled(!running);
    }
    stop_->setEnabled(running);
    // A read-only editor also makes TrimTrailingSpaces return without changing anything during a
    // run.
    editor_->setReadOnly(running);
}

void ScriptWindow::AppendOutputLine(const QString& line) {
    // Each line gets its own "\n", which is what OutputLines relies on. The bytes are UTF-8,
    // matching the pane's setUtf8 setting.
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    output_->SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()),
                           bytes.constData());
    // Scrolls to the document's last line, the empty one after the break just added.
    output_->ensureLineVisible(output_->lines() - 1);
}

void ScriptWindow::ClearOutput() {
    output_->clear();
    // The undo history is emptied as well, so an undo in the pane cannot bring back the output of
    // an earlier run.
    output_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    output_->markerDeleteAll();
    output_->setModified(false);
}

void ScriptWindow::ShowScriptError(const script::ScriptError& error) {
    // A stopped run only says so in the status bar and marks no line.
    if (error.stopped) {
        status_->setPanelText(MessagePanel, tr("Script interrotto"));
        return;
    }
    status_->setPanelText(
        MessagePanel,
        tr("Riga %1, colonna %2: %3").arg(error.pos.line).arg(error.pos.column).arg(error.message));
    if (error.pos.line < 1 || error.pos.line > editor_->lines()) {
        return;
    }
    const int line = error.pos.line - 1;
    // Positions are 1-based and the editor is 0-based. A column of 0 or less puts the caret at the
    // start of the line.
    editor_->setCursorPosition(line, qMax(0, error.pos.column - 1));
    editor_->ensureLineVisible(line);
    editor_->markerAdd(line, ErrorMarker);
    editor_->setFocus();
}

void ScriptWindow::ClearErrorMark() {
    editor_->markerDeleteAll(ErrorMarker);
}

// ------------------------------------------------------------------ editing

void ScriptWindow::ReplaceEditorText(const QString& text) {
    // replacingText_ keeps the textChanged handler from taking this change as a user edit. The
    // caret line is then reset to 0, unedited, to match the new text.
    replacingText_ = true;
    editor_->setText(text);
    replacingText_ = false;
    caretLineEdited_ = false;
    caretLine_ = 0;
}

void ScriptWindow::CaretMoved(int line) {
    if (line == caretLine_) {
        return;
    }
    if (caretLineEdited_) {
        TrimTrailingSpaces(caretLine_);
    }
    caretLine_ = line;
    caretLineEdited_ = false;
}

void ScriptWindow::TrimTrailingSpaces(int line) {
    // A line that no longer exists, for example after text was deleted, or an editor made
    // read-only by a run, leaves the text as it is.
    if (line < 0 || line >= editor_->lines() || editor_->isReadOnly()) {
        return;
    }
    QString text = editor_->text(line);
    // The line text comes with its line end, which is removed so the count of blanks starts at the
    // last visible character.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    qsizetype kept = text.size();
    // Only spaces are trimmed; tabs at the end of a line stay.
    while (kept > 0 && text.at(kept - 1) == QLatin1Char(' ')) {
        --kept;
    }
    if (kept == text.size()) {
        return;
    }
    // The kept length and the full length become document positions, so the range handed to the
    // delete covers exactly the trailing blanks.
    const long from = editor_->positionFromLineIndex(line, static_cast<int>(kept));
    const long to = editor_->positionFromLineIndex(line, static_cast<int>(text.size()));
    // The deletion fires textChanged. The flag keeps the handler from marking the line as edited
    // again.
    replacingText_ = true;
    editor_->SendScintilla(QsciScintilla::SCI_DELETERANGE, from, to - from);
    replacingText_ = false;
}

void ScriptWindow::FormatScript() {
    if (dialect_ != ScriptDialect::Pascal || Working()) {
        return;
    }
    // The text is split on "\n" alone, which matches the Unix line ends the editor is set to.
    const QStringList formatted = FormatPascalScript(editor_->text().split(QLatin1Char('\n')));
    // One edit, so a single undo gives the script back as it was.
    editor_->beginUndoAction();
    editor_->selectAll();
    editor_->replaceSelectedText(formatted.join(QLatin1Char('\n')));
    editor_->endUndoAction();
    // The caret goes back to the start of the formatted text.
    editor_->setCursorPosition(0, 0);
}

// ------------------------------------------------------------------ files

void ScriptWindow::OpenScript() {
    BusyCursor cursor;
    // askOpenFileName_ is the open dialog bound in the constructor. An empty path means the user
    // cancelled.
    const QString path = askOpenFileName_(this, tr("Apri Script"), DialogFolder(), DialogFilter());
    if (path.isEmpty()) {
        return;
    }
    const OpenedText opened = ReadEditorFile(path);
    if (!opened.Ok()) {
        // The busy cursor is released before the error dialog, so the user answers it with the
        // normal cursor.
        cursor.Release();
        ShowMessageDialog(opened.error, MessageKind::Error, MessageButton::Ok, 0, this);
        return;
    }
    // ReplaceEditorText keeps the load from counting as an edit. The format the file was read in
    // is then kept, so SaveEditorFile writes in that format later.
    ReplaceEditorText(opened.text);
    format_ = opened.format;
    // The folder is recorded only after a successful read, and the next dialog starts there.
    state_.ReportFolders[ScriptFolderFamily] = FolderOf(path);
}

void ScriptWindow::SaveScript() {
    BusyCursor cursor;
    const QString path = askSaveFileName_(this, tr("Salva Script"), DialogFolder(), DialogFilter());
    if (path.isEmpty()) {
        return;
    }
    // An empty error string means the file was written.
    const QString error = SaveEditorFile(path, editor_->text(), format_);
    if (!error.isEmpty()) {
        cursor.Release();
        ShowMessageDialog(error, MessageKind::Error, MessageButton::Ok, 0, this);
        return;
    }
    // The editor is marked unmodified only after a successful save, and the save folder is
    // recorded for the next dialog.
    editor_->setModified(false);
    state_.ReportFolders[ScriptFolderFamily] = FolderOf(path);
}

// ------------------------------------------------------------------ the two windows

TFormScriptPascal::TFormScriptPascal(RadarState& state, QWidget* owner)
    : ScriptWindow(state, ScriptDialect::Pascal, QStringLiteral("FormScriptPascal"), owner) {}

// The Basic window is the same class with the Basic dialect. It differs from the Pascal window
// only in dialect and object name.
TFormScriptBasic::TFormScriptBasic(RadarState& state, QWidget* owner)
    : ScriptWindow(state, ScriptDialect::Basic, QStringLiteral("FormScriptBasic"), owner) {}

}  // namespace radar
