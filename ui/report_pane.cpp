/*
 * Provides the report editor used by analysis windows, with free helpers that read, write and
 * encode report files. The constructor sets up the Scintilla editor, builds one QAction per
 * ReportCommand, writes their texts and picks a font. The actions then drive opening, saving, page
 * and printer setup, the font choice, the preview and the hand-off to the mini editor. The file,
 * font and printer dialogs go through replaceable asker functions that fall back to file-local
 * defaults when given an empty one. Reading and writing both pass through ReportLinesFromBytes and
 * ReportBytesFromLines, and each chosen folder is stored in RadarState under the pane's folder
 * family.
 */
#include "report_pane.h"

#include "skin.h"

#include "busy_cursor.h"

#include "core/radar_state.h"
#include "core/whole_file.h"
#include "ui/message_dialog.h"
#include "ui/page_setup_dialog.h"
#include "ui/print_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPageSetupDialog>
#include <QStringDecoder>

#include <memory>

namespace radar {

namespace {

// Sets the context menu's order, and CreateActions walks it too, so each of the seven
// ReportCommand values gets one action.
constexpr std::array<ReportCommand, 7> MenuOrder{
    ReportCommand::Open,         ReportCommand::Save, ReportCommand::PageSetup,
    ReportCommand::PrinterSetup, ReportCommand::Font, ReportCommand::PrintPreview,
    ReportCommand::ToMiniEditor,
};

const QString PreferredFamily = QStringLiteral("Courier New");
constexpr int PreferredPointSize = 10;

// Relies on ReportCommand values running from 0 to 6 in declaration order, the same order as Names
// and actions_.
std::size_t IndexOf(ReportCommand command) {
    return static_cast<std::size_t>(command);
}

// The pane holds "\n" only; whatever came in with Windows or old Mac breaks is
// brought to that.
QString WithUnixBreaks(QString text) {
    // "\r\n" must be replaced first: replacing lone "\r" first would turn "a\r\nb" into "a\n\nb",
    // adding an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList SplitLines(const QString& text) {
    // An empty text gives no lines instead of the single empty line that split would return.
    if (text.isEmpty()) {
        return {};
    }
    return WithUnixBreaks(text).split(QLatin1Char('\n'));
}

// Only the family and the size are taken from the font dialog: a report stays
// in a regular face.
QFont FamilyAndSize(const QFont& chosen) {
    // Building the font from the family alone drops bold, italic and other attributes of the
    // chosen font.
    QFont font(chosen.family());
    // A pixel-sized font reports a point size of -1, so its pixel size is carried over instead.
    if (chosen.pointSizeF() > 0) {
        font.setPointSizeF(chosen.pointSizeF());
    } else {
        font.setPixelSize(chosen.pixelSize());
    }
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

std::optional<QFont> AskFont(const QFont& initial, QWidget* parent, const QString& title,
                             QFontDialog::FontDialogOptions options) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, title, options);
    // On cancel ok stays false and nothing is returned, so ChooseFont keeps the current font.
    if (!ok) {
        return std::nullopt;
    }
    return font;
}

}  // namespace

bool AskPrinterSetup(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    // Not "Page Setup": that is the program's own dialog of margins and header.
    dialog.setWindowTitle(ReportPane::tr("Impostazione stampante"));
    return dialog.exec() == QDialog::Accepted;
}

QString TextFileFilter() {
    return ReportPane::tr("File di Testo (*.txt)") + QStringLiteral(";;") +
           ReportPane::tr("Tutti i File (*)");
}

QFont ChooseReportFont(const QStringList& families, const QFont& systemFixedFont) {
    // The match ignores case, but the returned font always uses the literal preferred name.
    if (families.contains(PreferredFamily, Qt::CaseInsensitive)) {
        QFont font(PreferredFamily, PreferredPointSize);
        font.setStyleHint(QFont::TypeWriter);
        return font;
    }
    return systemFixedFont;
}

QStringList ReportLinesFromBytes(const QByteArray& bytes) {
    // Stateless, so a Latin-1 letter cut off at the very end counts as an error
    // instead of being held back for bytes that never come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        // Any invalid UTF-8 makes the whole file Latin-1, which maps every byte to a character.
        text = QString::fromLatin1(bytes);
    }
    text = WithUnixBreaks(text);
    // Only one trailing break is dropped: "a\nb\n" gives [a, b], "a\n\n" gives [a, ""], and a file
    // holding just "\n" gives no lines.
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return SplitLines(text);
}

QByteArray ReportBytesFromLines(const QStringList& lines) {
    // No lines writes an empty file; otherwise every line gets a "\n", so [a, b] becomes "a\nb\n",
    // which reads back as the same two lines.
    if (lines.isEmpty()) {
        return {};
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool ReadReportFile(const QString& path, QStringList& lines, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The device error is checked after readAll; on either failure `lines` is left untouched.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    lines = ReportLinesFromBytes(bytes);
    return true;
}

bool WriteReportFile(const QString& path, const QStringList& lines, QString& error) {
    // An empty message from WriteWholeFile is taken as success.
    error = WriteWholeFile(path, ReportBytesFromLines(lines));
    return error.isEmpty();
}

// Each asker starts at its file-local default. printJob_ starts empty and gets its margins and
// header only from SetUpPage; lines, font and title are filled in by each currentPrintJob call.
// ApplyTexts must follow CreateActions, which fills actions_.
ReportPane::ReportPane(RadarState& state, const QString& folderFamily, QWidget* parent)
    : QsciScintilla(parent),
      state_(state),
      folderFamily_(folderFamily),
      printJob_(ReportPrintJob({}, QFont(), QString())),
      askOpenFileName_(AskOpenFileName),
      askSaveFileName_(AskSaveFileName),
      askFont_(AskFont),
      askPrinterSetup_(AskPrinterSetup) {
    setObjectName(QStringLiteral("ReportPane"));
    SetUpEditor();
    CreateActions();
    ApplyTexts();
    setReportFont(ChooseReportFont(QFontDatabase::families(),
                                   QFontDatabase::systemFont(QFontDatabase::FixedFont)));
}

ReportPane::~ReportPane() = default;

void ReportPane::SetUpEditor() {
    setUtf8(true);
    setEolMode(EolUnix);
    setWrapMode(WrapNone);
    setReadOnly(false);
    // Every margin, line numbers included, is hidden, so the text starts at the pane's left edge.
    for (int margin = 0; margin < margins(); ++margin) {
        setMarginLineNumbers(margin, false);
        setMarginWidth(margin, 0);
    }
    // Without wrapping, the horizontal scroll bar has to follow the longest line.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
}

void ReportPane::CreateActions() {
    static const char* const Names[] = {"OpenAction",    "SaveAction",    "PageSetupAction",
                                        "PrinterAction", "FontAction",    "PreviewAction",
                                        "MiniEditorAction"};
    // Each action is parented to the pane, which owns and deletes it.
    for (ReportCommand command : MenuOrder) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(Names[IndexOf(command)]));
        actions_[IndexOf(command)] = action;
    }
    // The usual keys, while the pane (or anything in it) has the focus.
    const std::pair<ReportCommand, QKeySequence::StandardKey> keys[] = {
        {ReportCommand::Open, QKeySequence::Open},
        {ReportCommand::Save, QKeySequence::Save},
        {ReportCommand::PrintPreview, QKeySequence::Print},
    };
    // Only these three are added to the pane itself, so their shortcuts work without the menu
    // open; the other commands act through the menu or action().
    for (const auto& [command, key] : keys) {
        action(command)->setShortcut(key);
        action(command)->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action(command));
    }
    connect(action(ReportCommand::Open), &QAction::triggered, this, &ReportPane::OpenReport);
    connect(action(ReportCommand::Save), &QAction::triggered, this, &ReportPane::SaveReport);
    connect(action(ReportCommand::PageSetup), &QAction::triggered, this, &ReportPane::SetUpPage);
    connect(action(ReportCommand::PrinterSetup), &QAction::triggered, this,
            &ReportPane::SetUpPrinter);
    connect(action(ReportCommand::Font), &QAction::triggered, this, &ReportPane::ChooseFont);
    connect(action(ReportCommand::PrintPreview), &QAction::triggered, this,
            &ReportPane::ShowPrintPreview);
    connect(action(ReportCommand::ToMiniEditor), &QAction::triggered, this,
            &ReportPane::HandToMiniEditor);
    // Leaves the mini-editor action disabled, since no handler is set yet.
    UpdateMiniEditorAction();
}

void ReportPane::ApplyTexts() {
    action(ReportCommand::Open)->setText(tr("Apri"));
    // Beside "Apri" a plain "Salva"; alone it says where the report goes.
    action(ReportCommand::Save)
        ->setText(action(ReportCommand::Open)->isVisible() ? tr("Salva") : tr("Salva su File"));
    action(ReportCommand::PageSetup)->setText(tr("Settaggio pagina"));
    action(ReportCommand::PrinterSetup)->setText(tr("Impostazione stampante"));
    action(ReportCommand::Font)->setText(tr("Settaggio Font"));
    action(ReportCommand::PrintPreview)->setText(tr("Anteprima di Stampa"));
    action(ReportCommand::ToMiniEditor)->setText(tr("Passa a MiniEditor"));
}

void ReportPane::setReportLines(const QStringList& lines) {
    // Lines are joined without a final break, so no blank line shows after the last one.
    setText(lines.join(QLatin1Char('\n')));
}

QStringList ReportPane::reportLines() const {
    // Breaks are normalised before splitting, so a final newline typed by the user yields a
    // trailing empty line: "a\n" gives [a, ""].
    return SplitLines(text());
}

void ReportPane::setReportText(const QString& text) {
    setText(WithUnixBreaks(text));
}

QString ReportPane::reportText() const {
    return WithUnixBreaks(text());
}

void ReportPane::setReportFont(const QFont& font) {
    font_ = font;
    // Without a lexer this sets the default style and, from it, every other,
    // colours included: the skin's go on again.
    setFont(font_);
    PaintEditorFromPalette(*this, palette());
}

QAction* ReportPane::action(ReportCommand command) const {
    return actions_[IndexOf(command)];
}

void ReportPane::setCommandVisible(ReportCommand command, bool visible) {
    action(command)->setVisible(visible);
    // Texts are written again because Save's label depends on whether Open is visible.
    ApplyTexts();
}

void ReportPane::setMiniEditorHandler(MiniEditorHandler handler) {
    miniEditorHandler_ = std::move(handler);
    // Setting a handler makes the command available, and an empty one makes it unavailable, until
    // setMiniEditorAvailable changes that.
    miniEditorAvailable_ = static_cast<bool>(miniEditorHandler_);
    UpdateMiniEditorAction();
}

void ReportPane::setMiniEditorAvailable(bool available) {
    miniEditorAvailable_ = available;
    UpdateMiniEditorAction();
}

void ReportPane::UpdateMiniEditorAction() {
    action(ReportCommand::ToMiniEditor)
        ->setEnabled(miniEditorAvailable_ && static_cast<bool>(miniEditorHandler_));
}

QString ReportPane::reportFolder() const {
    const QString remembered = state_.ReportFolders.value(folderFamily_);
    // An empty remembered folder falls back to the program's folder.
    return remembered.isEmpty() ? state_.ProgramFolder() : remembered;
}

void ReportPane::setOpenFileNameAsker(FileNameAsker asker) {
    // An empty function puts the default back, so the member is never left empty; the three
    // setters below work the same way.
    askOpenFileName_ = asker ? std::move(asker) : AskOpenFileName;
}

void ReportPane::setSaveFileNameAsker(FileNameAsker asker) {
    askSaveFileName_ = asker ? std::move(asker) : AskSaveFileName;
}

void ReportPane::setFontAsker(FontAsker asker) {
    askFont_ = asker ? std::move(asker) : AskFont;
}

void ReportPane::setPrinterSetupAsker(PrinterSetupAsker asker) {
    askPrinterSetup_ = asker ? std::move(asker) : AskPrinterSetup;
}

QMenu* ReportPane::createReportMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ReportMenu"));
    for (ReportCommand command : MenuOrder) {
        menu->addAction(action(command));
    }
    return menu;
}

void ReportPane::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is deleted when exec returns; its actions survive because the pane owns them.
    const std::unique_ptr<QMenu> menu(createReportMenu(this));
    menu->exec(event->globalPos());
}

void ReportPane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    } else if (event->type() == QEvent::PaletteChange) {
        PaintEditorFromPalette(*this, palette());  // a skin chosen meanwhile
    }
    QsciScintilla::changeEvent(event);
}

void ReportPane::keyPressEvent(QKeyEvent* event) {
    // The pane has nothing to cancel: Esc goes on to the window, which closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isListActive() &&
        !isCallTipActive()) {
        event->ignore();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void ReportPane::RememberFolderOf(const QString& path) {
    // Stores the file's directory under this pane's family, so every pane of that family starts
    // there next time.
    state_.ReportFolders.insert(folderFamily_, QFileInfo(path).absolutePath());
}

void ReportPane::ShowFileError(const QString& message, const QString& path, const QString& reason,
                               QWidget* owner) {
    // `message` carries %1 for the path, shown with native separators, and %2 for the system's
    // reason.
    ShowMessageDialog(message.arg(QDir::toNativeSeparators(path), reason), MessageKind::Error,
                      MessageButton::Ok, 0, owner);
}

void ReportPane::OpenReport() {
    const QString path = askOpenFileName_(this, tr("Apri"), reportFolder(), TextFileFilter());
    if (path.isEmpty()) {
        return;
    }
    // The folder is remembered before reading, so it is kept even when the read then fails.
    RememberFolderOf(path);
    QStringList lines;
    QString error;
    bool read = false;
    {
        // The busy cursor ends with this block, before any error dialog opens. The editor text is
        // replaced only after a successful read.
        const BusyCursor busy;
        read = ReadReportFile(path, lines, error);
        if (read) {
            setReportLines(lines);
        }
    }
    if (!read) {
        ShowFileError(tr("Impossibile leggere il file %1:\n%2"), path, error, this);
    }
}

void ReportPane::SaveReport() {
    const QString path = askSaveFileName_(this, tr("Salva"), reportFolder(), TextFileFilter());
    if (path.isEmpty()) {
        return;
    }
    RememberFolderOf(path);
    QString error;
    bool written = false;
    {
        const BusyCursor busy;
        // reportLines normalises the breaks, so the saved file always uses "\n".
        written = WriteReportFile(path, reportLines(), error);
    }
    if (!written) {
        ShowFileError(tr("Impossibile scrivere il file %1:\n%2"), path, error, this);
    }
}

PrintJob ReportPane::currentPrintJob() const {
    // Starts from the page setup's stored job and overwrites lines, font and title with the
    // current ones, so edits made in the pane print without saving.
    PrintJob job = printJob_;
    job.lines = reportLines();
    job.font = font_;
    job.title = window()->windowTitle();
    return job;
}

void ReportPane::SetUpPage() {
    PrintJob job = currentPrintJob();
    TPageSetupDlg dialog(state_.SettingsFile(), this);
    // The dialog edits a copy; printJob_ changes only when Edit returns true, so cancelling keeps
    // the previous setup.
    if (dialog.Edit(job, window())) {
        printJob_ = job;
    }
}

// The page setup holds margins, header and footer; the paper and its
// orientation belong to the printer, which the preview and printing share.
void ReportPane::SetUpPrinter() {
    // The result is not used: QPageSetupDialog writes any accepted change straight into printer_,
    // which the preview reads.
    askPrinterSetup_(printer_, window());
}

void ReportPane::ChooseFont() {
    const std::optional<QFont> chosen =
        askFont_(font_, this, tr("Settaggio Font"), QFontDialog::MonospacedFonts);
    if (chosen.has_value()) {
        setReportFont(FamilyAndSize(*chosen));
    }
}

void ReportPane::ShowPrintPreview() {
    TFormPrintPreview preview(this);
    preview.setExportFolder(reportFolder());
    // The preview's PDF export asks through the pane's own save asker, so a replaced asker applies
    // there too, and the chosen folder is remembered.
    preview.setSaveFileNameAsker([this](QWidget* parent, const QString& caption,
                                        const QString& folder, const QString& filter) {
        const QString path = askSaveFileName_(parent, caption, folder, filter);
        if (!path.isEmpty()) {
            RememberFolderOf(path);
        }
        return path;
    });
    // The job is taken now, so the preview shows the text as it stands when opened.
    preview.ShowJob(currentPrintJob(), printer_, window());
}

void ReportPane::HandToMiniEditor() {
    // The same condition as the action's enabled state, so a call with no handler or while
    // unavailable does nothing.
    if (miniEditorAvailable_ && miniEditorHandler_) {
        miniEditorHandler_(reportLines());
    }
}

}  // namespace radar
