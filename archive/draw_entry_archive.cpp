// The "Archivio" menu of the draw entry window: import, export, a new archive,
// removing the newest draw and checking the file. Every step is a call to the
// archive logic (core/archive_management.h); this file only asks and shows.

#include "draw_entry_window.h"

#include "ui/busy_cursor.h"
#include "archive_management.h"
#include "core/radar_state.h"
#include "ui/message_dialog.h"
#include "ui/period_window.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace radar {

namespace {

// A message lists at most this many lines of findings; the rest are counted.
constexpr int MaxMessageLines = 20;

// Where the archive's imports, exports and new archives were last chosen.
const QString DialogFolderFamily = QStringLiteral("Archivio");

// The default path asker. It returns the file or folder the user picked, or an empty string when
// the dialog is cancelled, which every caller treats as "do nothing". A folder pick ignores the
// filter.
QString AskPathWithDialog(QWidget* parent, TFormCarica::PathKind kind, const QString& caption,
                          const QString& folder, const QString& filter) {
    switch (kind) {
        case TFormCarica::PathKind::OpenFile:
            return QFileDialog::getOpenFileName(parent, caption, folder, filter);
        case TFormCarica::PathKind::SaveFile:
            return QFileDialog::getSaveFileName(parent, caption, folder, filter);
        case TFormCarica::PathKind::Folder:
            return QFileDialog::getExistingDirectory(parent, caption, folder);
    }
    // Reached only for a kind outside the three enumerators; the empty path then reads as a
    // cancel.
    return {};
}

// One draw of an import preview: index, date and the numbers as the archive
// shows them.
QString PreviewLine(int index, const DrawRecord& record) {
    // Each number is zero-padded to two digits and the index is right-aligned in four characters,
    // so draw 1501 with 3 and 45 first comes out as "1501  <date>  03-45-…".
    QStringList numbers;
    for (int number : record.Numbers) {
        numbers.append(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    return QStringLiteral("%1  %2  %3")
        .arg(index, 4)
        .arg(DayNumberText(record.Day), numbers.join(QLatin1Char('-')));
}

}  // namespace

// An empty asker brings back the file dialogs. The constructor calls this with {}, so askPath_ can
// always be called.
void TFormCarica::SetPathAsker(PathAsker asker) {
    askPath_ = asker ? std::move(asker) : AskPathWithDialog;
}

// Only builds and names the menu; the texts come later from ApplyArchiveMenuTexts. BuildControls
// calls this before the button is placed in its layout.
void TFormCarica::BuildArchiveMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ArchiveMenu"));
    // Every action starts with empty text. Its trigger is connected with the window as context, so
    // the connection ends with the window.
    auto addAction = [this](QMenu* into, const char* name, auto click) {
        QAction* action = into->addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, click);
        return action;
    };
    importAction_ = addAction(menu, "ImportAction", [this] { ImportClick(); });
    // Exporting asks first what to export: the whole archive or the period.
    auto* exportMenu = new QMenu(this);
    exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    exportArchiveAction_ =
        addAction(exportMenu, "ExportArchiveAction", [this] { ExportClick(true); });
    exportPeriodAction_ =
        addAction(exportMenu, "ExportPeriodAction", [this] { ExportClick(false); });
    // addMenu returns the submenu's own action. It is kept so UpdateButtonStates can disable the
    // whole Export entry and ApplyArchiveMenuTexts can name it.
    exportAction_ = menu->addMenu(exportMenu);
    exportAction_->setObjectName(QStringLiteral("ExportAction"));
    menu->addSeparator();
    newArchiveAction_ = addAction(menu, "NewArchiveAction", [this] { NewArchiveClick(); });
    removeLastAction_ = addAction(menu, "RemoveLastAction", [this] { RemoveLastClick(); });
    menu->addSeparator();
    checkArchiveAction_ = addAction(menu, "CheckArchiveAction", [this] { CheckArchiveClick(); });

    archiveMenuButton_ = new QToolButton(this);
    archiveMenuButton_->setObjectName(QStringLiteral("ArchiveMenuButton"));
    archiveMenuButton_->setMenu(menu);
    // InstantPopup opens the menu on the first click; the button has no action of its own.
    archiveMenuButton_->setPopupMode(QToolButton::InstantPopup);
    archiveMenuButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    archiveMenuButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Called from ApplyTexts, so a language change retranslates the menu together with the rest of the
// window.
void TFormCarica::ApplyArchiveMenuTexts() {
    archiveMenuButton_->setText(tr("Archivio"));
    importAction_->setText(tr("Importa da file CSV o di testo..."));
    exportAction_->setText(tr("Esporta"));
    exportArchiveAction_->setText(tr("Tutto l'archivio..."));
    exportPeriodAction_->setText(tr("Il periodo di analisi..."));
    newArchiveAction_->setText(tr("Nuovo archivio..."));
    removeLastAction_->setText(tr("Elimina ultima estrazione"));
    checkArchiveAction_->setText(tr("Verifica archivio"));
}

// Imports, exports and new archives share one remembered folder under the "Archivio" family. Until
// one is remembered, dialogs open in the archive's program folder.
QString TFormCarica::DialogFolder() const {
    const QString remembered = state_.ReportFolders.value(DialogFolderFamily);
    return remembered.isEmpty() ? state_.Archive().ProgramFolder() : remembered;
}

void TFormCarica::RememberDialogFolder(const QString& folder) {
    state_.ReportFolders.insert(DialogFolderFamily, folder);
}

// The first lines of a long list, and how many were left out.
QString TFormCarica::CappedLines(const QStringList& lines) const {
    // mid returns the whole list when it is shorter than the cap. With 25 findings, 20 lines are
    // shown plus one line counting the other 5.
    QStringList shown = lines.mid(0, MaxMessageLines);
    if (lines.size() > MaxMessageLines) {
        shown.append(
            tr("... e altre %n righe", "", static_cast<int>(lines.size()) - MaxMessageLines));
    }
    return shown.join(QLatin1Char('\n'));
}

// A modal preview of the plan: counts, warnings, and one line per draw to be added. It returns
// true only when the user presses Importa.
bool TFormCarica::ConfirmImport(const ImportPlan& plan) {
    QDialog preview(this);
    preview.setObjectName(QStringLiteral("ImportPreview"));
    preview.setWindowTitle(tr("Anteprima importazione"));
    QStringList summary{tr("Estrazioni da aggiungere: %1").arg(plan.additions.size()),
                        tr("Estrazioni già presenti in archivio: %1").arg(plan.alreadyStored)};
    if (!plan.warnings.isEmpty()) {
        summary.append(tr("Attenzione:"));
        summary.append(plan.warnings);
    }
    auto* text = new QLabel(summary.join(QLatin1Char('\n')), &preview);
    text->setObjectName(QStringLiteral("TextLabel"));
    text->setWordWrap(true);

    QStringList lines;
    // Numbering starts from the current draw count and is pre-incremented, so with 1500 stored
    // draws the additions are listed as 1501, 1502 and so on, after the newest.
    int index = state_.Archive().DrawCount();
    for (const DrawRecord& record : plan.additions) {
        lines.append(PreviewLine(++index, record));
    }
    auto* draws = new QPlainTextEdit(lines.join(QLatin1Char('\n')), &preview);
    draws->setObjectName(QStringLiteral("ImportDraws"));
    draws->setReadOnly(true);
    draws->setLineWrapMode(QPlainTextEdit::NoWrap);
    draws->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* buttons = new QDialogButtonBox(&preview);
    QPushButton* importButton = buttons->addButton(tr("Importa"), QDialogButtonBox::AcceptRole);
    importButton->setObjectName(QStringLiteral("ButtonImport"));
    QPushButton* cancelButton = buttons->addButton(tr("Annulla"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("ButtonCancel"));
    // Cancel is the default button, so pressing Enter does not start an import by accident.
    cancelButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, &preview, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &preview, &QDialog::reject);

    auto* layout = new QVBoxLayout(&preview);
    layout->addWidget(text);
    layout->addWidget(draws, 1);
    layout->addWidget(buttons);
    preview.resize(480, 360);
    // Closing the dialog by its frame counts as a rejection, so nothing is imported.
    return preview.exec() == QDialog::Accepted;
}

// The flow is: ask for a file, remember its folder, and plan the import against the archive. A
// plan that is not ok refuses the whole file. A plan with no additions only reports the
// duplicates. Otherwise the user confirms, and the plan is applied.
void TFormCarica::ImportClick() {
    const QString path = askPath_(
        this, PathKind::OpenFile, tr("Importa estrazioni"), DialogFolder(),
        tr("File CSV o di testo (*.csv *.txt)") + QStringLiteral(";;") + tr("Tutti i file (*)"));
    if (path.isEmpty()) {
        return;
    }
    RememberDialogFolder(QFileInfo(path).absolutePath());
    DrawArchive& archive = state_.Archive();
    // Planning leaves the archive untouched; only ApplyImport below stores draws. Today() is
    // passed as the limit for dates the file may hold.
    const ImportPlan plan = PlanImportFile(path, archive, archive.Today());
    if (!plan.ok()) {
        Warn(tr("Il file %1 non può essere importato; l'archivio non è stato modificato.")
                 .arg(QDir::toNativeSeparators(path)) +
             QStringLiteral("\n\n") + CappedLines(ImportProblemLines(plan)));
        return;
    }
    if (plan.additions.empty()) {
        ShowMessageDialog(tr("Il file %1 non contiene estrazioni nuove (%n già presenti in "
                             "archivio).",
                             "", plan.alreadyStored)
                              .arg(QDir::toNativeSeparators(path)),
                          MessageKind::Information, MessageButton::Ok, 0, this);
        return;
    }
    if (!ConfirmImport(plan)) {
        return;
    }
    // Taken before applying, so the period window learns where the archive ended before the
    // import.
    const int previousNewest = archive.DrawCount();
    QString error;
    int added = 0;
    {
        BusyCursor busy;
        added = ApplyImport(archive, plan, error);
    }
    // Displays whatever was stored, even when an error stopped the import. `added` counts those
    // draws for the status panel, and the error follows as a warning.
    ShowDraw(archive.DrawCount());
    if (periodWindow_ != nullptr) {
        periodWindow_->FollowNewestDraw(previousNewest, true);
    }
    ShowPanel(Panel::Done, added);
    if (!error.isEmpty()) {
        Warn(error);
    }
}

// `wholeArchive` selects between the two submenu entries. A copy of the current analysis period is
// widened to the whole archive, or used as it is.
void TFormCarica::ExportClick(bool wholeArchive) {
    QString path =
        askPath_(this, PathKind::SaveFile, tr("Esporta estrazioni"), DialogFolder(),
                 tr("File CSV (*.csv)") + QStringLiteral(";;") + tr("File JSON (*.json)"));
    if (path.isEmpty()) {
        return;
    }
    // The file's extension says the format; a name without one is CSV.
    QString format = QFileInfo(path).suffix().toLower();
    if (format.isEmpty()) {
        format = QStringLiteral("csv");
        path += QStringLiteral(".csv");
    } else if (format != QLatin1String("json")) {
        format = QStringLiteral("csv");
    }
    RememberDialogFolder(QFileInfo(path).absolutePath());
    const DrawArchive& archive = state_.Archive();
    // A copy, so SetWholeArchive never changes the period the rest of the program analyses.
    AnalysisPeriod period = state_.Period();
    if (wholeArchive) {
        period.SetWholeArchive(archive);
    }
    ArchiveStatus status;
    {
        BusyCursor busy;
        status = ExportDraws(archive, period, format, path);
    }
    if (!status.ok()) {
        Warn(status.message);
        return;
    }
    // An empty archive is reported as 0 draws exported, whatever the period's length says.
    ShowMessageDialog(
        tr("%n estrazioni esportate in %1", "", archive.DrawCount() > 0 ? period.Length() : 0)
            .arg(QDir::toNativeSeparators(path)),
        MessageKind::Information, MessageButton::Ok, 0, this);
}

// The first attempt never replaces anything. Only a failure with an archive file already in the
// folder leads to the question. A yes retries with replacement, and the path of the dated copy
// comes back in keptCopy. Any other failure is just reported.
void TFormCarica::NewArchiveClick() {
    const QString folder =
        askPath_(this, PathKind::Folder, tr("Cartella del nuovo archivio"), DialogFolder(), {});
    if (folder.isEmpty()) {
        return;
    }
    QString keptCopy;
    ArchiveStatus status = CreateEmptyArchive(folder, false);
    if (!status.ok() && QFileInfo::exists(QDir(folder).filePath(DrawArchive::FileName()))) {
        const int answer = ShowMessageDialog(
            tr("Nella cartella %1 esiste già un archivio. Sostituirlo con un archivio vuoto? "
               "Quello che c'è sarà conservato, con tutte le sue estrazioni, in una copia datata "
               "nella stessa cartella.")
                .arg(QDir::toNativeSeparators(folder)),
            MessageKind::Confirmation, MessageButton::Yes | MessageButton::No, 0, this);
        if (answer != ResultYes) {
            return;
        }
        status = CreateEmptyArchive(folder, true, &keptCopy);
    }
    if (!status.ok()) {
        Warn(status.message);
        return;
    }
    OpenNewArchive(folder, keptCopy);
}

// The chosen folder becomes the program's archive and is saved for the next start; then it is
// loaded and every view is refreshed. A load failure and a failure to remember the folder are
// warned separately, and neither stops the refresh. keptCopy is non-empty only after a
// replacement.
void TFormCarica::OpenNewArchive(const QString& folder, const QString& keptCopy) {
    RememberDialogFolder(folder);
    const FileStatus remembered = state_.UseArchiveFolder(folder);
    const ArchiveStatus loaded = state_.LoadDrawArchive();
    ShowDraw(state_.Archive().DrawCount());
    ShowArchivePath();
    if (periodWindow_ != nullptr) {
        periodWindow_->ShowCurrentPeriod();
    }
    if (!loaded.ok()) {
        Warn(loaded.message);
    }
    if (!remembered.ok) {
        Warn(tr("Il programma non potrà ricordare il nuovo archivio alla prossima apertura: %1")
                 .arg(remembered.message));
    }
    if (!keptCopy.isEmpty()) {
        ShowMessageDialog(tr("Il nuovo archivio vuoto è %1.")
                                  .arg(QDir::toNativeSeparators(state_.Archive().FilePath())) +
                              QLatin1Char('\n') + KeptArchiveText(keptCopy),
                          MessageKind::Information, MessageButton::Ok, 0, this);
    }
}

// With no draws there is nothing to remove, so it only says so. Otherwise it asks for
// confirmation, showing the draw's number, date and numbers.
void TFormCarica::RemoveLastClick() {
    DrawArchive& archive = state_.Archive();
    const int newest = archive.DrawCount();
    if (newest == 0) {
        ShowMessageDialog(tr("L'archivio non contiene estrazioni."), MessageKind::Information,
                          MessageButton::Ok, 0, this);
        return;
    }
    const int answer = ShowMessageDialog(
        tr("Eliminare l'ultima estrazione dell'archivio?\n\nEstrazione n. %1 del %2: %3")
            .arg(newest)
            .arg(archive.DrawDateText(newest), archive.DrawNumbersText(newest)),
        MessageKind::Confirmation, MessageButton::Yes | MessageButton::No, 0, this);
    if (answer != ResultYes) {
        return;
    }
    // The same removal as radar-cli's: the period kept within the archive
    // and a copy of the draw in the log.
    QString removedLine;
    // The period is passed along so the removal can keep it within the shorter archive.
    const ArchiveStatus status = RemoveNewestDraw(archive, state_.Period(), state_.ProgramFolder(), removedLine);
    if (!status.ok()) {
        Warn(status.message);
        return;
    }
    // The period window redraws the period, which the removal may have shortened.
    ShowDraw(archive.DrawCount());
    if (periodWindow_ != nullptr) {
        periodWindow_->ShowCurrentPeriod();
    }
    // A warning here comes with a removal that succeeded, so it is shown after the display is
    // refreshed.
    if (!status.warning.isEmpty()) {
        Warn(status.warning);
    }
}

// Checks the archive file on disk at the archive's path. The dialog is a warning unless the check
// comes back clean.
void TFormCarica::CheckArchiveClick() {
    ArchiveCheck check;
    {
        BusyCursor busy;
        check = CheckArchiveFile(state_.Archive().FilePath());
    }
    const QString text = CappedLines(ArchiveCheckText(check));
    ShowMessageDialog(text, check.clean() ? MessageKind::Information : MessageKind::Warning,
                      MessageButton::Ok, 0, this);
}

}  // namespace radar
