/*
 * A standalone main window for editing one text file at a time in a QsciScintilla widget. It
 * offers open, save and recent files, find and replace, syntax highlighting, font and
 * always-on-top options, three tool bars and printing. The constructor builds the editor, the
 * actions, menus, bars and texts, but settings, recent files, syntax choices and the print job are
 * loaded only by StartOnce. The entry points that need those call StartOnce first. Each action
 * lives once in actions_, indexed by EditorCommand, and is shared by the menus, bars and context
 * menu, so enabling or checking it shows everywhere. File, font, search and message dialogs are
 * reached through stored function objects. Closing asks to save, writes the settings and emits
 * closed, which ShowModally waits for.
 */
#include "editor_window.h"

#include "editor/editor_lexers.h"

#include "core/radar_state.h"
#include "ui/clock_status_bar.h"
#include "ui/page_setup_dialog.h"
#include "ui/print_preview_window.h"
#include "ui/report_pane.h"
#include "ui/window_placement.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace radar {

namespace {

// Used both as the window's object name and as the key of its stored placement.
const QString PlacementKey = QStringLiteral("FormEditor");
constexpr int TabWidth = 2;
// Narrowest line-number margin, in pixels, whatever the line count.
constexpr int SmallestGutter = 20;

// The enum value is used directly as the index into actions_.
std::size_t IndexOf(EditorCommand command) {
    return static_cast<std::size_t>(command);
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// The overwrite question is the editor's own, so the system's is not asked too.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    // DontConfirmOverwrite leaves the question to SaveAs.
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// Only monospaced fonts are offered. A cancelled dialog gives nullopt, so the caller keeps the
// current font.
std::optional<QFont> AskFont(const QFont& initial, QWidget* parent) {
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, initial, parent, QString(), QFontDialog::MonospacedFonts);
    if (!ok) {
        return std::nullopt;
    }
    return font;
}

QFont EditorFont(const EditorSettings& settings) {
    QFont font(settings.fontName, settings.fontSize);
    // The TypeWriter hint makes font matching lean towards a fixed-pitch face when the stored
    // family is not installed.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QIcon StandardIcon(QWidget& window, QStyle::StandardPixmap pixmap) {
    return window.style()->standardIcon(pixmap);
}

}  // namespace

// The window has no parent, so it is a top-level window of its own. status_ is made after the
// editor, so the editor's signals during setup reach ShowCaretPosition and ShowMode while status_
// is still null, and they return early. Placement is restored last, once all bars exist.
TFormEditor::TFormEditor(RadarState& state, QWidget* mainWindow)
    : QMainWindow(nullptr),
      state_(state),
      mainWindow_(mainWindow),
      askOpenFileName_(AskOpenFileName),
      askSaveFileName_(AskSaveFileName),
      askFont_(AskFont),
      runDialog_([](SearchDialog& dialog) { return dialog.exec(); }) {
    setObjectName(PlacementKey);
    SetUpEditor();
    CreateActions();
    CreateMenus();
    CreateBars();
    status_ = new ClockStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(status_);
    ApplyTexts();
    ShowCaretPosition();
    ShowMode();
    UpdateEditActions();
    RestoreWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

TFormEditor::~TFormEditor() {
    // lexer_ is destroyed after this body, but the editor, as a child widget, is destroyed later
    // still. The lexer is detached first so the editor never holds a destroyed one.
    editor_->setLexer(nullptr);
    SaveWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

void TFormEditor::SetUpEditor() {
    editor_ = new QsciScintilla(this);
    editor_->setObjectName(QStringLiteral("Editor"));
    editor_->setUtf8(true);
    editor_->setEolMode(QsciScintilla::EolUnix);
    // Margin 0 shows line numbers; every other margin is given zero width.
    editor_->setMarginType(0, QsciScintilla::NumberMargin);
    editor_->setMarginLineNumbers(0, true);
    for (int margin = 1; margin < editor_->margins(); ++margin) {
        editor_->setMarginWidth(margin, 0);
    }
    // Tabs stay tab characters, two columns wide; new lines keep the indent.
    editor_->setTabWidth(TabWidth);
    editor_->setIndentationsUseTabs(true);
    editor_->setAutoIndent(true);
    // Scrolling past the end of the text and of the longest line.
    editor_->SendScintilla(QsciScintilla::SCI_SETENDATLASTLINE, 0L);
    editor_->SendScintilla(QsciScintilla::SCI_SETSCROLLWIDTHTRACKING, 1L);
    editor_->SendScintilla(QsciScintilla::SCI_SETMULTIPLESELECTION, 0L);
    // A right click opens editorMenu_ through customContextMenuRequested instead of the editor's
    // own menu.
    editor_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The editor gets the filter for keys (F3, Insert); the viewport gets it for dragging and
    // dropping files.
    editor_->installEventFilter(this);
    editor_->viewport()->installEventFilter(this);
    setCentralWidget(editor_);
    setAcceptDrops(true);

    connect(editor_, &QsciScintilla::cursorPositionChanged, this, &TFormEditor::ShowCaretPosition);
    connect(editor_, &QsciScintilla::textChanged, this, [this] {
        ShowCaretPosition();
        UpdateEditActions();
        UpdateGutter();
    });
    connect(editor_, &QsciScintilla::selectionChanged, this, &TFormEditor::UpdateEditActions);
    connect(editor_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editorMenu_->popup(editor_->mapToGlobal(at)); });
    // Paste depends on the clipboard holding text, so each clipboard change re-evaluates it.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TFormEditor::UpdateEditActions);
}

// The table gives each command's object name and shortcut. Every action is also added to the
// window itself, so its shortcut works while menus or bars are hidden.
void TFormEditor::CreateActions() {
    struct Definition {
        EditorCommand command;
        const char* name;
        QKeySequence keys;
    };
    const Definition definitions[] = {
        {EditorCommand::New, "NewAction", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {EditorCommand::Open, "OpenAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {EditorCommand::Save, "SaveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {EditorCommand::SaveAs, "SaveAsAction", {}},
        {EditorCommand::PageSetup, "PageSetupAction", {}},
        {EditorCommand::PrinterSetup, "PrinterSetupAction", {}},
        {EditorCommand::PrintPreview, "PrintPreviewAction", {}},
        {EditorCommand::Print, "PrintAction", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {EditorCommand::Exit, "ExitAction", QKeySequence(Qt::ALT | Qt::Key_X)},
        {EditorCommand::Undo, "UndoAction", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {EditorCommand::Cut, "CutAction", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {EditorCommand::Copy, "CopyAction", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {EditorCommand::Paste, "PasteAction", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {EditorCommand::Find, "FindAction", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {EditorCommand::Replace, "ReplaceAction", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {EditorCommand::FindAgain, "FindAgainAction", QKeySequence(Qt::Key_F3)},
        {EditorCommand::DeleteLine, "DeleteLineAction", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {EditorCommand::Goto, "GotoAction", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {EditorCommand::Font, "FontAction", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {EditorCommand::OnTop, "OnTopAction", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {EditorCommand::ShowFileBar, "ShowFileBarAction", {}},
        {EditorCommand::ShowSearchBar, "ShowSearchBarAction", {}},
        {EditorCommand::ShowSettingsBar, "ShowSettingsBarAction", {}},
    };
    for (const Definition& definition : definitions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(definition.name));
        action->setShortcut(definition.keys);
        actions_[IndexOf(definition.command)] = action;
        addAction(action);
    }
    // These four are on/off options shown with a check mark.
    for (EditorCommand command : {EditorCommand::OnTop, EditorCommand::ShowFileBar,
                                  EditorCommand::ShowSearchBar, EditorCommand::ShowSettingsBar}) {
        Action(command)->setCheckable(true);
    }
    Action(EditorCommand::New)->setIcon(StandardIcon(*this, QStyle::SP_FileIcon));
    Action(EditorCommand::Open)->setIcon(StandardIcon(*this, QStyle::SP_DialogOpenButton));
    Action(EditorCommand::Save)->setIcon(StandardIcon(*this, QStyle::SP_DialogSaveButton));
    Action(EditorCommand::PageSetup)
        ->setIcon(StandardIcon(*this, QStyle::SP_FileDialogDetailedView));
    Action(EditorCommand::PrinterSetup)->setIcon(StandardIcon(*this, QStyle::SP_ComputerIcon));
    Action(EditorCommand::PrintPreview)
        ->setIcon(StandardIcon(*this, QStyle::SP_FileDialogContentsView));
    Action(EditorCommand::Print)->setIcon(StandardIcon(*this, QStyle::SP_DriveFDIcon));
    Action(EditorCommand::Find)->setIcon(StandardIcon(*this, QStyle::SP_FileDialogStart));
    Action(EditorCommand::Replace)->setIcon(StandardIcon(*this, QStyle::SP_BrowserReload));
    Action(EditorCommand::Goto)->setIcon(StandardIcon(*this, QStyle::SP_ArrowRight));
    Action(EditorCommand::Font)->setIcon(StandardIcon(*this, QStyle::SP_FileDialogInfoView));
    Action(EditorCommand::OnTop)->setIcon(StandardIcon(*this, QStyle::SP_TitleBarUnshadeButton));

    // The window is the context of each connection, so it ends with the window. The generic lambda
    // takes both member pointers and lambdas.
    const auto bind = [this](EditorCommand command, auto function) {
        connect(Action(command), &QAction::triggered, this, function);
    };
    bind(EditorCommand::New, [this] { NewDocument(); });
    bind(EditorCommand::Open, &TFormEditor::OpenChosenFile);
    bind(EditorCommand::Save, [this] { Save(); });
    bind(EditorCommand::SaveAs, [this] { SaveAs(); });
    bind(EditorCommand::PageSetup, &TFormEditor::SetUpPage);
    bind(EditorCommand::PrinterSetup, &TFormEditor::SetUpPrinter);
    bind(EditorCommand::PrintPreview, &TFormEditor::ShowPrintPreview);
    bind(EditorCommand::Print, &TFormEditor::Print);
    bind(EditorCommand::Exit, &QWidget::close);
    bind(EditorCommand::Undo, [this] { editor_->undo(); });
    bind(EditorCommand::Cut, [this] { editor_->cut(); });
    bind(EditorCommand::Copy, [this] { editor_->copy(); });
    bind(EditorCommand::Paste, [this] { editor_->paste(); });
    bind(EditorCommand::Find, [this] { Find(false); });
    bind(EditorCommand::Replace, [this] { Find(true); });
    bind(EditorCommand::FindAgain, &TFormEditor::FindAgain);
    bind(EditorCommand::DeleteLine, &TFormEditor::DeleteCurrentLine);
    bind(EditorCommand::Font, &TFormEditor::ChooseFont);
    // OnTop listens to toggled rather than triggered, so setting the check by code applies too.
    // SetOnTop blocks the action's signals while it sets the check, so it does not call itself
    // again.
    connect(Action(EditorCommand::OnTop), &QAction::toggled, this, &TFormEditor::SetOnTop);
}

QAction* TFormEditor::Action(EditorCommand command) const {
    return actions_.at(IndexOf(command));
}

// Menus are made with empty titles; ApplyTexts names them.
void TFormEditor::CreateMenus() {
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    for (EditorCommand command :
         {EditorCommand::New, EditorCommand::Open, EditorCommand::Save, EditorCommand::SaveAs}) {
        fileMenu_->addAction(Action(command));
    }
    fileMenu_->addSeparator();
    for (EditorCommand command : {EditorCommand::PageSetup, EditorCommand::PrinterSetup,
                                  EditorCommand::PrintPreview, EditorCommand::Print}) {
        fileMenu_->addAction(Action(command));
    }
    fileMenu_->addSeparator();
    recentMenu_ = fileMenu_->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Action(EditorCommand::Exit));

    editMenu_ = menuBar()->addMenu(QString());
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    for (EditorCommand command :
         {EditorCommand::Undo, EditorCommand::Cut, EditorCommand::Copy, EditorCommand::Paste}) {
        editMenu_->addAction(Action(command));
    }
    editMenu_->addSeparator();
    editMenu_->addAction(Action(EditorCommand::Find));
    editMenu_->addAction(Action(EditorCommand::Replace));

    optionsMenu_ = menuBar()->addMenu(QString());
    optionsMenu_->setObjectName(QStringLiteral("OptionsMenu"));
    showMenu_ = optionsMenu_->addMenu(QString());
    showMenu_->setObjectName(QStringLiteral("ShowMenu"));
    for (EditorCommand command : {EditorCommand::ShowFileBar, EditorCommand::ShowSearchBar,
                                  EditorCommand::ShowSettingsBar}) {
        showMenu_->addAction(Action(command));
    }
    optionsMenu_->addAction(Action(EditorCommand::Font));
    optionsMenu_->addAction(Action(EditorCommand::OnTop));
    syntaxMenu_ = optionsMenu_->addMenu(QString());
    syntaxMenu_->setObjectName(QStringLiteral("SyntaxMenu"));

    // The editor's context menu reuses the same actions, so their enabled state matches the Edit
    // menu.
    editorMenu_ = new QMenu(this);
    editorMenu_->setObjectName(QStringLiteral("EditorMenu"));
    for (EditorCommand command :
         {EditorCommand::Undo, EditorCommand::Copy, EditorCommand::Cut, EditorCommand::Paste}) {
        editorMenu_->addAction(Action(command));
    }
    // The drop-down of the Open button, filled together with recentMenu_ by RebuildRecentMenus.
    recentDropDown_ = new QMenu(this);
    recentDropDown_->setObjectName(QStringLiteral("RecentDropDown"));
}

void TFormEditor::CreateBars() {
    // Each bar is tied both ways to its Show action. Toggling the action shows or hides the bar.
    // Any visibility change of the bar, including through createPopupMenu, updates the check.
    const auto newBar = [this](const QString& name, EditorCommand showCommand) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(name);
        bar->setMovable(true);
        bar->setFloatable(false);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setIconSize(QSize(16, 16));
        QAction* show = Action(showCommand);
        connect(show, &QAction::toggled, bar, &QWidget::setVisible);
        connect(bar, &QToolBar::visibilityChanged, show, &QAction::setChecked);
        return bar;
    };
    fileBar_ = newBar(QStringLiteral("FileBar"), EditorCommand::ShowFileBar);
    fileBar_->addAction(Action(EditorCommand::New));
    openButton_ = new QToolButton(fileBar_);
    openButton_->setObjectName(QStringLiteral("OpenButton"));
    openButton_->setDefaultAction(Action(EditorCommand::Open));
    openButton_->setMenu(recentDropDown_);
    // A click on the button runs Open; its arrow shows the recent files.
    openButton_->setPopupMode(QToolButton::MenuButtonPopup);
    fileBar_->addWidget(openButton_);
    for (EditorCommand command :
         {EditorCommand::Save, EditorCommand::PageSetup, EditorCommand::PrinterSetup,
          EditorCommand::PrintPreview, EditorCommand::Print}) {
        fileBar_->addAction(Action(command));
    }

    searchBar_ = newBar(QStringLiteral("SearchBar"), EditorCommand::ShowSearchBar);
    for (EditorCommand command :
         {EditorCommand::Find, EditorCommand::Replace, EditorCommand::Goto, EditorCommand::Font}) {
        searchBar_->addAction(Action(command));
    }

    settingsBar_ = newBar(QStringLiteral("SettingsBar"), EditorCommand::ShowSettingsBar);
    settingsBar_->addAction(Action(EditorCommand::OnTop));
    syntaxList_ = new QComboBox(settingsBar_);
    syntaxList_->setObjectName(QStringLiteral("SyntaxList"));
    settingsBar_->addWidget(syntaxList_);
    // activated fires only on a user choice, not on setCurrentIndex, so SetSyntax setting the
    // combo does not come back here. A name that matches nothing falls back to General.
    connect(syntaxList_, &QComboBox::activated, this, [this](int index) {
        SetSyntax(SyntaxByName(syntaxList_->itemText(index)).value_or(EditorSyntax::General));
    });
    // At this point settings_ still holds defaults; StartOnce applies them again once the stored
    // settings are read.
    ApplyBarSettings();
}

QToolBar* TFormEditor::Bar(EditorCommand showCommand) const {
    switch (showCommand) {
        case EditorCommand::ShowFileBar:
            return fileBar_;
        case EditorCommand::ShowSearchBar:
            return searchBar_;
        case EditorCommand::ShowSettingsBar:
            return settingsBar_;
        default:
            return nullptr;
    }
}

// Right-clicking the bar area lists only the three bar toggles, not every dock and bar of the
// window.
QMenu* TFormEditor::createPopupMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("BarMenu"));
    for (EditorCommand command : {EditorCommand::ShowFileBar, EditorCommand::ShowSearchBar,
                                  EditorCommand::ShowSettingsBar}) {
        menu->addAction(Action(command));
    }
    return menu;
}

// The bars go into one row in the order of their stored left positions; each
// shows as stored.
void TFormEditor::ApplyBarSettings() {
    struct Placed {
        QToolBar* bar;
        int position;
        bool shown;
        EditorCommand command;
    };
    std::array<Placed, 3> bars{{
        {fileBar_, settings_.fileBarPosition, settings_.showFileBar, EditorCommand::ShowFileBar},
        {searchBar_, settings_.searchBarPosition, settings_.showSearchBar,
         EditorCommand::ShowSearchBar},
        {settingsBar_, settings_.settingsBarPosition, settings_.showSettingsBar,
         EditorCommand::ShowSettingsBar},
    }};
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Placed& a, const Placed& b) { return a.position < b.position; });
    for (const Placed& placed : bars) {
        // Removing and adding again appends each bar to the end of the top row, so the loop order
        // becomes the left-to-right order.
        removeToolBar(placed.bar);
        addToolBar(Qt::TopToolBarArea, placed.bar);
        placed.bar->setVisible(placed.shown);
        Action(placed.command)->setChecked(placed.shown);
    }
}

void TFormEditor::ApplyTexts() {
    // The tooltip is the caption without its '&' mnemonic marks, so "S&tampa" becomes "Stampa".
    const auto text = [this](EditorCommand command, const QString& caption) {
        Action(command)->setText(caption);
        Action(command)->setToolTip(QString(caption).remove(u'&'));
    };
    text(EditorCommand::New, tr("&Nuovo"));
    text(EditorCommand::Open, tr("&Apri..."));
    text(EditorCommand::Save, tr("&Salva"));
    text(EditorCommand::SaveAs, tr("Salva &con nome..."));
    text(EditorCommand::PageSetup, tr("Impostazione pagina"));
    text(EditorCommand::PrinterSetup, tr("Impostazione stampante"));
    text(EditorCommand::PrintPreview, tr("Anteprima di Stampa"));
    text(EditorCommand::Print, tr("S&tampa"));
    text(EditorCommand::Exit, tr("&Esci"));
    text(EditorCommand::Undo, tr("&Annulla"));
    text(EditorCommand::Cut, tr("&Taglia"));
    text(EditorCommand::Copy, tr("&Copia"));
    text(EditorCommand::Paste, tr("&Incolla"));
    text(EditorCommand::Find, tr("Trova"));
    text(EditorCommand::Replace, tr("Sostituisci"));
    text(EditorCommand::FindAgain, tr("Trova successivo"));
    text(EditorCommand::DeleteLine, tr("Cancella riga"));
    text(EditorCommand::Goto, tr("Vai alla riga"));
    text(EditorCommand::Font, tr("&Carattere..."));
    text(EditorCommand::OnTop, tr("Sempre in primo piano"));
    text(EditorCommand::ShowFileBar, tr("Mostra barra File"));
    text(EditorCommand::ShowSearchBar, tr("Mostra barra Ricerca"));
    text(EditorCommand::ShowSettingsBar, tr("Mostra barra Impostazioni"));
    fileMenu_->setTitle(tr("&File"));
    editMenu_->setTitle(tr("&Modifica"));
    optionsMenu_->setTitle(tr("&Opzioni"));
    recentMenu_->setTitle(tr("File recenti"));
    showMenu_->setTitle(tr("Mostra"));
    syntaxMenu_->setTitle(tr("Sintassi"));
    fileBar_->setWindowTitle(tr("File"));
    searchBar_->setWindowTitle(tr("Ricerca"));
    settingsBar_->setWindowTitle(tr("Impostazioni"));
    // Syntax names, title and status panels also carry translated words, so they are redone on
    // every language change.
    ApplySyntaxNames();
    UpdateTitle();
    ShowCaretPosition();
    ShowMode();
}

// Relies on the menu items and combo entries being in EditorSyntaxes order, as BuildSyntaxChoices
// makes them. Before StartOnce both are empty and nothing changes.
void TFormEditor::ApplySyntaxNames() {
    const QList<EditorSyntax> syntaxes = EditorSyntaxes();
    const QList<QAction*> items = syntaxMenu_->actions();
    for (qsizetype i = 0; i < syntaxes.size(); ++i) {
        const QString name = SyntaxLanguageName(syntaxes.at(i));
        if (i < items.size()) {
            items.at(i)->setText(name);
        }
        if (i < syntaxList_->count()) {
            syntaxList_->setItemText(static_cast<int>(i), name);
        }
    }
}

void TFormEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QMainWindow::changeEvent(event);
}

QString TFormEditor::ShownFileName() const {
    // Only the file name part is shown; an untitled document gets a fixed translated name.
    return fileName_.isEmpty() ? tr("Senza titolo") : QFileInfo(fileName_).fileName();
}

void TFormEditor::UpdateTitle() {
    setWindowTitle(QStringLiteral("MiniEditor - ") + ShownFileName());
}

// Settings, menus and the print job wait for the first use, so that they
// come from the settings file as the program has read it.
void TFormEditor::StartOnce() {
    if (started_) {
        return;
    }
    started_ = true;
    settings_ = ReadEditorSettings(state_.SettingsFile(), state_.ProgramFolder());
    recent_.Load(state_.SettingsFile());
    RebuildRecentMenus();
    BuildSyntaxChoices();
    ApplyBarSettings();
    SetOnTop(settings_.alwaysOnTop);
    SetEditorFont(EditorFont(settings_));
    // The print job starts over from its defaults.
    job_ = EditorPrintJob();
}

// Spontaneous shows come from the window system, such as restoring a minimized window, so startup
// work runs only on shows the program requests. On each such show startupFile_ is opened when it
// names an existing file.
void TFormEditor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    StartOnce();
    if (!startupFile_.isEmpty() && QFileInfo(startupFile_).isFile()) {
        OpenFile(startupFile_);
    }
}

void TFormEditor::BuildSyntaxChoices() {
    syntaxMenu_->clear();
    syntaxList_->clear();
    // The old group goes, so the actions it held do not stay grouped with the new ones.
    delete syntaxGroup_;
    syntaxGroup_ = new QActionGroup(this);
    int number = 0;
    for (EditorSyntax syntax : EditorSyntaxes()) {
        const QString name = SyntaxLanguageName(syntax);
        QAction* item = syntaxMenu_->addAction(name);
        item->setObjectName(QStringLiteral("SynItem") + QString::number(number++));
        item->setCheckable(true);
        syntaxGroup_->addAction(item);
        // The syntax is found by the item's text, so the text must stay the name
        // SyntaxLanguageName gives.
        connect(item, &QAction::triggered, this, [this, item] {
            SetSyntax(SyntaxByName(item->text()).value_or(EditorSyntax::General));
        });
        syntaxList_->addItem(name);
    }
    // Every rebuild ends with no highlighting and the menu and combo showing General.
    SetSyntax(EditorSyntax::General);
}

void TFormEditor::SetSyntax(EditorSyntax syntax) {
    syntax_ = syntax;
    std::unique_ptr<QsciLexer> lexer = CreateSyntaxLexer(syntax, EditorFont(settings_));
    // The new lexer is attached before lexer_ is replaced, so the old one is destroyed only when
    // the editor no longer uses it. For General the pointer is null and the editor's font is set
    // directly instead.
    editor_->setLexer(lexer.get());
    lexer_ = std::move(lexer);
    if (!lexer_) {
        editor_->setFont(EditorFont(settings_));
    }
    editor_->setMarginsFont(EditorFont(settings_));
    const QString name = SyntaxLanguageName(syntax);
    for (QAction* item : syntaxMenu_->actions()) {
        // The comparison ignores '&' marks in the item text.
        item->setChecked(QString(item->text()).remove(u'&') == name);
    }
    // findText gives -1 for an unlisted name, which leaves the combo with no current entry.
    syntaxList_->setCurrentIndex(syntaxList_->findText(name));
    UpdateGutter();
}

void TFormEditor::SetEditorFont(const QFont& font) {
    settings_.fontName = font.family();
    // pointSize is -1 for a font sized in pixels; the stored size is kept then.
    settings_.fontSize = font.pointSize() > 0 ? font.pointSize() : settings_.fontSize;
    // A new lexer is built so every style takes the new font.
    SetSyntax(syntax_);
}

void TFormEditor::SetOnTop(bool onTop) {
    settings_.alwaysOnTop = onTop;
    QAction* action = Action(EditorCommand::OnTop);
    // Blocked so setChecked does not emit toggled into SetOnTop again.
    const QSignalBlocker blocker(action);
    action->setChecked(onTop);
    action->setIcon(StandardIcon(
        *this, onTop ? QStyle::SP_TitleBarShadeButton : QStyle::SP_TitleBarUnshadeButton));
    // Changing window flags hides a shown window, so it is skipped when the flag already matches.
    // Otherwise the window is shown again afterwards.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        show();
    }
}

void TFormEditor::UpdateGutter() {
    // One digit more than the line count needs. For example, 120 lines measure "9999", and the
    // margin is never narrower than SmallestGutter.
    const QString widest = QString(QString::number(editor_->lines()).size() + 1, u'9');
    const int width = QFontMetrics(EditorFont(settings_)).horizontalAdvance(widest);
    editor_->setMarginWidth(0, std::max(SmallestGutter, width));
}

void TFormEditor::ShowCaretPosition() {
    if (status_ == nullptr) {
        return;
    }
    int line = 0;
    int index = 0;
    // line is zero-based and is shown plus one; the total is shown as at least 1 for an empty
    // text.
    editor_->getCursorPosition(&line, &index);
    // The column counts a tab as the columns it spans, as the caret shows it.
    const long position = editor_->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const long column = editor_->SendScintilla(QsciScintilla::SCI_GETCOLUMN, position);
    status_->setPanelText(CaretPanel, tr("Linea %1/%2: Colonna %3 ")
                                          .arg(line + 1)
                                          .arg(std::max(1, editor_->lines()))
                                          .arg(column + 1));
}

void TFormEditor::ShowMode() {
    if (status_ == nullptr) {
        return;
    }
    // Read-only takes precedence over overwrite in the panel.
    QString mode = tr("Inserisci");
    if (editor_->isReadOnly()) {
        mode = tr("Sola lettura");
    } else if (editor_->overwriteMode()) {
        mode = tr("Sovrascrivi");
    }
    status_->setPanelText(ModePanel, mode);
}

void TFormEditor::UpdateEditActions() {
    const bool selected = editor_->hasSelectedText();
    // Cut needs a selection and a writable text; Copy needs only a selection; Paste needs a
    // writable text and clipboard text.
    Action(EditorCommand::Cut)->setEnabled(selected && !editor_->isReadOnly());
    Action(EditorCommand::Copy)->setEnabled(selected);
    Action(EditorCommand::Paste)
        ->setEnabled(!editor_->isReadOnly() && !QApplication::clipboard()->text().isEmpty());
    Action(EditorCommand::Undo)->setEnabled(editor_->isUndoAvailable());
}

void TFormEditor::SetReadOnly(bool readOnly) {
    editor_->setReadOnly(readOnly);
    ShowMode();
    UpdateEditActions();
}

void TFormEditor::ToggleOverwrite() {
    // A read-only text keeps insert mode; Insert does nothing then.
    if (editor_->isReadOnly()) {
        return;
    }
    editor_->setOverwriteMode(!editor_->overwriteMode());
    ShowMode();
}

bool TFormEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::ShortcutOverride) {
        // The editor claims every key without Ctrl or Alt; F3 belongs to the window.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            event->ignore();
            // Ignoring the override and consuming it keeps the editor from taking F3, so the
            // window's FindAgain shortcut fires.
            return true;
        }
    }
    // Insert is handled here and consumed, so the mode panel stays in step with the editor's
    // overwrite state.
    if (watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ToggleOverwrite();
        return true;
    }
    if (watched == editor_->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // Only drags carrying URLs go to the window's handlers and are consumed, so the editor
        // does not insert them as text. Other drags, such as plain text, reach the editor.
        if (drop->mimeData()->hasUrls()) {
            if (event->type() == QEvent::Drop) {
                dropEvent(drop);
            } else {
                dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void TFormEditor::dropEvent(QDropEvent* event) {
    OpenDroppedFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

// Only the first local file is handled. The loop returns after it whether or not the user agreed
// to leave the current text; other URLs are skipped.
void TFormEditor::OpenDroppedFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            if (AskToSave()) {
                OpenFile(url.toLocalFile());
            }
            return;
        }
    }
}

int TFormEditor::Ask(const QString& text, MessageKind kind, MessageButtons buttons) {
    // askMessage_, when set, answers in place of the dialog; both return the result code of the
    // chosen button.
    if (askMessage_) {
        return askMessage_(text, kind, buttons);
    }
    return ShowMessageDialog(text, kind, buttons, 0, this);
}

void TFormEditor::OpenFile(const QString& path) {
    StartOnce();
    const OpenedText opened = ReadEditorFile(path);
    if (!opened.Ok()) {
        Ask(opened.error, MessageKind::Error, MessageButton::Ok);
        // Only a missing file is still put through the recent list.
        if (opened.failure == OpenFailure::Missing) {
            recent_.Add(path);
            RebuildRecentMenus();
        }
        return;
    }
    fileName_ = path;
    settings_.lastPath = QFileInfo(path).absolutePath();
    format_ = opened.format;
    // Made writable first so the new text can be set; the file's own read-only state is applied
    // after.
    editor_->setReadOnly(false);
    editor_->setText(opened.text);
    // Emptying the undo buffer keeps Undo from bringing back the previous document.
    editor_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    editor_->setCursorPosition(0, 0);
    SetReadOnly(opened.readOnly);
    SetSyntax(SyntaxForFile(path));
    // A new lexer restyles the text and may scroll it: a file opens at its top.
    editor_->setFirstVisibleLine(0);
    // Cleared last, after the syntax change and scroll, so opening never leaves the text marked
    // modified.
    editor_->setModified(false);
    editor_->setFocus();
    recent_.Add(path);
    RebuildRecentMenus();
    UpdateTitle();
}

// True means the caller may go on: nothing was modified, the save succeeded, or the user said No.
// Cancel or a failed save gives false.
bool TFormEditor::AskToSave() {
    if (!editor_->isModified()) {
        return true;
    }
    const int answer =
        Ask(tr("Salvo le modifiche di %1?").arg(ShownFileName()), MessageKind::Confirmation,
            MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
    if (answer == ResultYes) {
        return Save();
    }
    return answer == ResultNo;
}

bool TFormEditor::NewDocument() {
    StartOnce();
    if (!AskToSave()) {
        return false;
    }
    editor_->setReadOnly(false);
    editor_->clear();
    // Undo history, markers, overwrite mode and read-only state from the previous file are all
    // cleared.
    editor_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    editor_->markerDeleteAll();
    editor_->setOverwriteMode(false);
    SetReadOnly(false);
    fileName_.clear();
    format_ = TextFormat{};
    editor_->setModified(false);
    UpdateTitle();
    return true;
}

void TFormEditor::OpenChosenFile() {
    StartOnce();
    if (!AskToSave()) {
        return;
    }
    const QString path = askOpenFileName_(this, tr("Apri"), settings_.lastPath, EditorFileFilter());
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

void TFormEditor::OpenRecentFile(int position) {
    // position is the index the item had when the menu was built. The list is taken again, and an
    // index outside it does nothing.
    const QStringList shown = recent_.Shown(settings_.maxFiles);
    if (position < 0 || position >= shown.size() || !AskToSave()) {
        return;
    }
    OpenFile(shown.at(position));
}

void TFormEditor::RebuildRecentMenus() {
    FillRecentMenu(*recentMenu_);
    FillRecentMenu(*recentDropDown_);
}

void TFormEditor::FillRecentMenu(QMenu& menu) {
    menu.clear();
    const QStringList shown = recent_.Shown(settings_.maxFiles);
    for (int position = 0; position < shown.size(); ++position) {
        QAction* item = menu.addAction(RecentFileCaption(shown.at(position)));
        item->setObjectName(QStringLiteral("File") + QString::number(position));
        // position is captured by value, so each item opens its own entry.
        connect(item, &QAction::triggered, this, [this, position] { OpenRecentFile(position); });
    }
    // An empty list leaves the menu disabled.
    menu.setEnabled(!shown.isEmpty());
}

// fileName_ is not changed here; SaveAs sets it only after a successful write.
bool TFormEditor::WriteTo(const QString& path) {
    const QString error = SaveEditorFile(path, editor_->text(), format_);
    if (!error.isEmpty()) {
        Ask(tr("Errore: ") + error, MessageKind::Error, MessageButton::Ok);
        return false;
    }
    editor_->setModified(false);
    recent_.Add(path);
    RebuildRecentMenus();
    return true;
}

bool TFormEditor::Save() {
    if (fileName_.isEmpty()) {
        return SaveAs();
    }
    // A file opened read-only is never written over; the user is sent to a different name.
    if (editor_->isReadOnly()) {
        Ask(QDir::toNativeSeparators(fileName_) + QLatin1Char('\n') +
                tr("Questo file ha gli attributi impostati in sola lettura.") + QLatin1Char('\n') +
                tr("Si prega di usare un differente nome per il file."),
            MessageKind::Warning, MessageButton::Ok);
        return false;
    }
    return WriteTo(fileName_);
}

bool TFormEditor::SaveAs() {
    StartOnce();
    const QString path =
        askSaveFileName_(this, tr("Salva con nome"), settings_.lastPath, EditorFileFilter());
    if (path.isEmpty()) {
        return false;
    }
    // The overwrite question is asked here, because the save dialog does not ask it.
    if (QFileInfo::exists(path) &&
        Ask(tr("OK per sovrascrivere %1").arg(QDir::toNativeSeparators(path)),
            MessageKind::Confirmation, MessageButton::Yes | MessageButton::No) != ResultYes) {
        return false;
    }
    if (!WriteTo(path)) {
        return false;
    }
    fileName_ = path;
    settings_.lastPath = QFileInfo(path).absolutePath();
    // After a save under a new name the text is writable again and back in insert mode.
    editor_->setOverwriteMode(false);
    SetReadOnly(false);
    UpdateTitle();
    return true;
}

void TFormEditor::Find(bool withReplace) {
    const QString word = WordAtCaret(*editor_);
    // The word at the caret seeds the dialog; when it is blank, the last search text is used.
    SearchDialog dialog(withReplace, search_, word.trimmed().isEmpty() ? search_.searchText : word,
                        this);
    if (runDialog_(dialog) != QDialog::Accepted) {
        return;
    }
    dialog.Store(search_);
    if (search_.searchText.isEmpty()) {
        return;
    }
    // Left empty for a plain Find, so SearchEditor gets no prompt.
    ReplacePrompt prompt;
    if (withReplace) {
        prompt = [this](const QString& found) {
            switch (Ask(tr("Sostituire questa occorrenza di \"%1\"?").arg(found),
                        MessageKind::Confirmation,
                        MessageButton::Yes | MessageButton::No | MessageButton::All |
                            MessageButton::Cancel)) {
                case ResultYes:
                    return ReplaceAnswer::Yes;
                case ResultNo:
                    return ReplaceAnswer::No;
                case ResultAll:
                    return ReplaceAnswer::All;
                // Cancel and any other result, such as closing the message, stop the replacing.
                default:
                    return ReplaceAnswer::Cancel;
            }
        };
    }
    if (SearchEditor(*editor_, search_, prompt).found == 0) {
        ReportNotFound();
    }
}

void TFormEditor::ReportNotFound() {
    QApplication::beep();
    Ask(tr("Testo non trovato"), MessageKind::Information, MessageButton::Ok);
}

void TFormEditor::FindAgain() {
    if (search_.searchText.isEmpty()) {
        return;
    }
    // A copy, so the stored options stay. It always searches forward from the caret through the
    // whole text.
    SearchMemory again = search_;
    again.options.backward = false;
    again.options.fromCaret = true;
    again.options.selectedOnly = false;
    if (SearchEditor(*editor_, again).found == 0) {
        ReportNotFound();
    }
}

void TFormEditor::ChooseFont() {
    const std::optional<QFont> font = askFont_(EditorFont(settings_), this);
    if (font) {
        SetEditorFont(*font);
    }
}

void TFormEditor::DeleteCurrentLine() {
    if (!editor_->isReadOnly()) {
        // SCI_LINEDELETE removes the caret's line; nothing happens on a read-only text.
        editor_->SendScintilla(QsciScintilla::SCI_LINEDELETE);
    }
}

void TFormEditor::closeEvent(QCloseEvent* event) {
    // Cancelling, or a save that fails, keeps the window open and skips writing settings.
    if (!AskToSave()) {
        event->ignore();
        return;
    }
    WriteSettings();
    event->accept();
    QMainWindow::closeEvent(event);
    // Emitted last, after the settings are written; ShowModally leaves its loop on it.
    Q_EMIT closed();
}

void TFormEditor::WriteSettings() {
    // StartOnce makes sure settings_ was read from the file before it is written back, so defaults
    // never overwrite stored values.
    StartOnce();
    // Each bar's left edge is stored as its position; ApplyBarSettings orders the bars by it.
    settings_.fileBarPosition = fileBar_->x();
    settings_.searchBarPosition = searchBar_->x();
    settings_.settingsBarPosition = settingsBar_->x();
    settings_.showFileBar = Action(EditorCommand::ShowFileBar)->isChecked();
    settings_.showSearchBar = Action(EditorCommand::ShowSearchBar)->isChecked();
    settings_.showSettingsBar = Action(EditorCommand::ShowSettingsBar)->isChecked();
    IniFile& file = state_.SettingsFile();
    // Settings and recent files are written between BeginBatch and EndBatch as one batch.
    file.BeginBatch();
    WriteEditorSettings(file, settings_);
    recent_.Save(file, settings_.maxFiles);
    file.EndBatch();
}

// False when the user cancelled leaving the current text. Otherwise the lines open as a new,
// unmodified, untitled document, and the call returns only after the window closes.
bool TFormEditor::PassLines(const QStringList& lines) {
    if (!NewDocument()) {
        return false;
    }
    editor_->setText(lines.join(QLatin1Char('\n')));
    editor_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    editor_->setModified(false);
    ShowModally();
    return true;
}

void TFormEditor::ShowModally() {
    // A change of modality applies only when the window is next shown, so a shown window is hidden
    // first.
    if (isVisible()) {
        hide();
    }
    setWindowModality(Qt::ApplicationModal);
    // A local event loop blocks here until closed is emitted; the connection is then removed and
    // the window becomes non-modal again.
    QEventLoop loop;
    const QMetaObject::Connection done =
        connect(this, &TFormEditor::closed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec();
    disconnect(done);
    setWindowModality(Qt::NonModal);
}

void TFormEditor::PrepareJob() {
    StartOnce();
    // The editor writes Unix line ends, so splitting at '\n' gives the lines.
    job_.lines = editor_->text().split(QLatin1Char('\n'));
    job_.font = EditorFont(settings_);
    job_.title = ShownFileName();
}

void TFormEditor::Print() {
    PrepareJob();
    QPrintDialog dialog(&printer_, this);
    // printer_ is kept across calls, so choices made in the print dialog stay for the next print.
    if (dialog.exec() == QDialog::Accepted) {
        PrintJobTo(printer_, job_);
    }
}

// When set, these windows are used instead of ones created for a single use.
void TFormEditor::SetPrintWindows(TFormPrintPreview* preview, TPageSetupDlg* pageSetup) {
    preview_ = preview;
    pageSetup_ = pageSetup;
}

void TFormEditor::SetUpPage() {
    PrepareJob();
    if (pageSetup_) {
        pageSetup_->Edit(job_, this);
        return;
    }
    // Without a page setup window, a temporary dialog on the settings file edits the job.
    TPageSetupDlg setup(state_.SettingsFile(), this);
    setup.Edit(job_, this);
}

void TFormEditor::SetUpPrinter() {
    AskPrinterSetup(printer_, this);
}

void TFormEditor::ShowPrintPreview() {
    PrepareJob();
    if (preview_) {
        preview_->ShowJob(job_, printer_, this);
        return;
    }
    // Without a preview window, a temporary one shows the job.
    TFormPrintPreview preview(this);
    preview.ShowJob(job_, printer_, this);
}

}  // namespace radar
