/*
 * Runs the draw entry window: it shows a stored draw on dot matrix displays and a calendar, lets
 * the user enter a new one, and stores draws from a paste or from the web service. A new entry
 * begins with InsertButtonClick, which proposes a date and ordinals. Calendar picks and the number
 * grid then fill the displays, and SaveButtonClick reads the displays back and appends the draw.
 * An update runs asynchronously in DrawUpdateClient, whose finished signal ends in UpdateFinished.
 * The flags entering_ and updating_ decide which controls UpdateButtonStates enables. panel_,
 * panelCount_ and failedReply_ keep the status message, so ApplyTexts can redraw it in another
 * language. After each change to the archive, the period window is told the draw count from before
 * the change.
 */
#include "draw_entry_window.h"

#include "ui/archive_path_panel.h"
#include "ui/busy_cursor.h"

#include "clipboard_window.h"
#include "core/ini_file.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "core/web_addresses.h"
#include "draw_entry.h"
#include "draw_service.h"
#include "ui/clock_status_bar.h"
#include "ui/dot_matrix_display.h"
#include "ui/message_dialog.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"
#include "ui/widget_makers.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace radar {

namespace {

// Widths in characters of the dot matrix displays: the numbers, the three ordinals and a
// "dd/mm/yyyy" date.
constexpr int NumberCharacters = 2;
constexpr int OrdinalCharacters = 4;
constexpr int DateCharacters = 10;
// Buttons per row of the number grid.
constexpr int ButtonsPerRow = 10;
// The status bar panel that ShowPanelText writes to.
constexpr int MessagePanel = 0;

// Pads on the left with blanks to `width`; it never cuts. 7 at width 4 becomes "   7", and 12345
// stays whole.
QString RightAligned(int value, int width) {
    return QStringLiteral("%1").arg(value, width);
}

// Programmed moves of the calendar stay silent: only the user's picks re-check
// the weekday and the ordinals.
void SetCalendarDay(QCalendarWidget* calendar, const QDate& date) {
    // The blocker keeps selectionChanged from firing, so CalendarDateChange does not run.
    const QSignalBlocker blocker(calendar);
    calendar->setSelectedDate(date);
    // Turns the page to the date's month, so the selected day is visible.
    calendar->setCurrentPage(date.year(), date.month());
}

}  // namespace

// Reads back what a display shows: trimmed decimal text from 0 to 255. " 42" gives 42, while "",
// "4x", "-1" and "300" give nothing. SaveButtonClick uses it for the numbers and ordinals.
std::optional<int> DisplayedByte(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < 0 || value > 255) {
        return std::nullopt;
    }
    return value;
}

// The order matters: the controls exist before the clipboard window, the client and ApplyTexts use
// them. The client is connected before any update can start. The window then opens on the newest
// draw.
TFormCarica::TFormCarica(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCarica"), mainWindow),
      state_(state),
      periodWindow_(periodWindow) {
    SetPathAsker({});
    BuildControls();
    clipboardWindow_ = new TFormClipBoard(state_, mainWindow, this);
    // Owned by the window, so it is destroyed with it.
    updateClient_ = new DrawUpdateClient(this);
    connect(updateClient_, &DrawUpdateClient::finished, this, &TFormCarica::UpdateFinished);
    ApplyTexts();
    UpdateButtonStates();
    ShowDraw(state_.Archive().DrawCount());
    KeepPlacement();
}

TFormCarica::~TFormCarica() {
    // The client goes with the window; its last word must not reach a window
    // half destroyed.
    updateClient_->disconnect(this);
}

// May be null; every use below checks before calling.
void TFormCarica::SetPeriodWindow(TFormCalendari* periodWindow) {
    periodWindow_ = periodWindow;
}

void TFormCarica::BuildControls() {
    auto makeDisplay = [this](int characters, const char* name) {
        auto* display = new DotMatrixDisplay(characters, this);
        display->setObjectName(QLatin1String(name));
        return display;
    };

    // The six number displays sit centred between two stretches, in the order of the draw.
    auto* numbers = new QHBoxLayout;
    numbers->addStretch(1);
    for (int k = 0; k < NumbersPerDraw; ++k) {
        auto* display = new DotMatrixDisplay(NumberCharacters, this);
        display->setObjectName(QStringLiteral("Number%1").arg(k + 1));
        numberDisplays_[static_cast<std::size_t>(k)] = display;
        numbers->addWidget(display);
    }
    numbers->addStretch(1);

    indexDisplay_ = makeDisplay(OrdinalCharacters, "IndexDisplay");
    yearDisplay_ = makeDisplay(OrdinalCharacters, "YearDisplay");
    monthDisplay_ = makeDisplay(OrdinalCharacters, "MonthDisplay");
    dateDisplay_ = makeDisplay(DateCharacters, "DateDisplay");
    // The filter sends double clicks on these two displays to eventFilter, which resets them.
    yearDisplay_->installEventFilter(this);
    monthDisplay_->installEventFilter(this);
    indexLabel_ = new QLabel(this);
    yearLabel_ = new QLabel(this);
    monthLabel_ = new QLabel(this);
    dateLabel_ = new QLabel(this);
    auto* info = new QGridLayout;
    int row = 0;
    // Rows are index, year, month and date. The stretch after the last row keeps them at the top.
    for (auto [label, display] :
         {std::pair{indexLabel_, indexDisplay_}, std::pair{yearLabel_, yearDisplay_},
          std::pair{monthLabel_, monthDisplay_}, std::pair{dateLabel_, dateDisplay_}}) {
        info->addWidget(label, row, 0, Qt::AlignRight);
        info->addWidget(display, row, 1, Qt::AlignLeft);
        ++row;
    }
    info->setRowStretch(row, 1);

    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("CalLotto971"));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Only user picks get here; programmed moves go through SetCalendarDay, which silences the
    // signal.
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &TFormCarica::CalendarDateChange);

    auto* middle = new QHBoxLayout;
    middle->addWidget(calendar_);
    middle->addLayout(info, 1);

    // Six numbers, each once; they can be picked only while a draw is entered.
    numberGrid_ = new NumberButtonGrid(this, NumberButtonGrid::ButtonKind::Tool,
                                       QStringLiteral("NumberButton"));
    numberGrid_->setColumnCount(ButtonsPerRow);
    numberGrid_->setPickMark(NumberButtonGrid::PickMark::Disabled);
    numberGrid_->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    // More than six picks are refused by the grid, and the refusal beeps.
    numberGrid_->setSelectionLimit(NumbersPerDraw);
    connect(numberGrid_, &NumberButtonGrid::selectionChanged, this,
            &TFormCarica::NumberPicksChanged);
    connect(numberGrid_, &NumberButtonGrid::selectionRefused, this, [] { QApplication::beep(); });

    auto makeButton = [this](const char* name, void (TFormCarica::*click)()) {
        return MakeButton(this, QLatin1String(name), this, click);
    };
    insertButton_ = makeButton("InsertButton", &TFormCarica::InsertButtonClick);
    saveButton_ = makeButton("SaveButton", &TFormCarica::SaveButtonClick);
    pasteButton_ = makeButton("PasteButton", &TFormCarica::PasteButtonClick);
    viewClipboardButton_ =
        makeButton("ViewClipboardButton", &TFormCarica::ViewClipboardButtonClick);
    updateButton_ = makeButton("UpdateButton", &TFormCarica::UpdateButtonClick);
    auto* actions = new QGridLayout;
    actions->addWidget(insertButton_, 0, 0);
    actions->addWidget(saveButton_, 0, 1);
    actions->addWidget(pasteButton_, 1, 0);
    actions->addWidget(viewClipboardButton_, 1, 1);
    // The update button takes the whole third row; the archive menu button takes the fourth.
    actions->addWidget(updateButton_, 2, 0, 1, 2);
    BuildArchiveMenu();
    actions->addWidget(archiveMenuButton_, 3, 0, 1, 2);

    versionLabel_ = MakeLabel(this, QStringLiteral("VersionLabel"));

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    archivePath_ = new ArchivePathPanel(statusBar_);
    progress_ = new QProgressBar(statusBar_);
    progress_->setObjectName(QStringLiteral("UpdateProgress"));
    // A range of 0 to 0 makes an indeterminate busy bar, since the update reports no progress.
    progress_->setRange(0, 0);
    progress_->setMaximumWidth(120);
    statusBar_->addPermanentWidget(progress_);
    // Hidden until UpdateButtonClick shows it, and hidden again by UpdateFinished.
    progress_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(numbers);
    layout->addLayout(middle);
    layout->addWidget(numberGrid_);
    layout->addLayout(actions);
    layout->addWidget(versionLabel_, 0, Qt::AlignRight);
    layout->addWidget(statusBar_);
}

// Runs at construction, on each Shown, and whenever updating_ changes, because the update button's
// text depends on it.
void TFormCarica::ApplyTexts() {
    // Month and day names follow the program's language.
    calendar_->setLocale(QLocale());
    setWindowTitle(tr("Caricamento Estrazioni"));
    indexLabel_->setText(tr("Da inizio estrazioni: "));
    yearLabel_->setText(tr("Da inizio anno: "));
    monthLabel_->setText(tr("Da inizio mese: "));
    dateLabel_->setText(tr("Data: "));
    yearDisplay_->setToolTip(tr("Doppio click per azzerare"));
    monthDisplay_->setToolTip(tr("Doppio click per azzerare"));
    insertButton_->setText(tr("Inserisci Nuova Estrazione"));
    saveButton_->setText(tr("Salva Estrazione"));
    pasteButton_->setText(tr("Incolla da clipboard"));
    viewClipboardButton_->setText(tr("Vedi clipboard"));
    if (updating_) {
        updateButton_->setText(tr("Interrompi"));
    } else {
        // The service's address is a setting, so it is read afresh each time.
        const QString service = WebAddresses::Read(state_.SettingsFile()).drawService;
        // The button names only the service's host. A setting that does not parse as a URL with a
        // host is shown whole.
        const QString host = QUrl(service).host();
        updateButton_->setText(tr("Aggiorna da Internet") + QStringLiteral(" (") +
                               (host.isEmpty() ? service : host) + QLatin1Char(')'));
    }
    versionLabel_->setText(tr("Versione %1").arg(ProgramVersion()));
    ApplyArchiveMenuTexts();
    ShowPanelText();
    ShowArchivePath();
}

void TFormCarica::ShowArchivePath() {
    archivePath_->Show(state_.Archive().FilePath());
}

// The panel and its count are stored rather than just the text, so ShowPanelText can rebuild the
// message in a new language.
void TFormCarica::ShowPanel(Panel panel, int count) {
    panel_ = panel;
    panelCount_ = count;
    ShowPanelText();
}

void TFormCarica::ShowPanelText() {
    QString text;
    switch (panel_) {
        case Panel::None:
            break;
        case Panel::WrongWeekday:
            text = tr("Attenzione al giorno della settimana! Potrebbe essere errato");
            break;
        case Panel::Connecting:
            text = tr("Collegamento in corso... attendere ");
            break;
        case Panel::Failed:
            // The program's own words for the failure, in the language in force.
            text = tr("Collegamento non riuscito...") + QLatin1Char(' ') +
                   DrawUpdateFailureText(failedReply_);
            break;
        case Panel::Stopped:
            text = tr("Aggiornamento interrotto");
            break;
        case Panel::Connected:
            text = tr("Collegamento effettuato... attendere ");
            break;
        case Panel::Done:
            text = tr("operazione effettuata con successo ") +
                   tr("%n estrazioni aggiunte", "", panelCount_);
            break;
    }
    statusBar_->setPanelText(MessagePanel, text);
}

// An index outside 1..DrawCount, such as 0 with an empty archive, clears every display and puts
// the calendar on today. The date display's colours are reset first, because CheckWeekday may have
// turned them red.
void TFormCarica::ShowDraw(int index) {
    const DrawArchive& archive = state_.Archive();
    dateDisplay_->usePaletteColors();
    if (index < 1 || index > archive.DrawCount()) {
        for (DotMatrixDisplay* display : numberDisplays_) {
            display->setText(QString());
        }
        for (DotMatrixDisplay* display :
             {indexDisplay_, yearDisplay_, monthDisplay_, dateDisplay_}) {
            display->setText(QString());
        }
        SetCalendarDay(calendar_, QDate::currentDate());
        return;
    }
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        numberDisplays_[static_cast<std::size_t>(k - 1)]->setText(
            RightAligned(archive.DrawNumber(index, k), NumberCharacters));
    }
    indexDisplay_->setText(RightAligned(index, OrdinalCharacters));
    yearDisplay_->setText(RightAligned(archive.DrawYearNo(index), OrdinalCharacters));
    monthDisplay_->setText(RightAligned(archive.DrawMonthNo(index), OrdinalCharacters));
    SetCalendarDay(calendar_, QDateFromDayNumber(archive.DrawDay(index)));
    dateDisplay_->setText(DayNumberText(archive.DrawDay(index)));
}

// Leaving entry drops the weekday warning, which concerned only the unsaved draft; other panels,
// such as Done, stay.
void TFormCarica::SetEntering(bool entering) {
    entering_ = entering;
    if (!entering_ && panel_ == Panel::WrongWeekday) {
        ShowPanel(Panel::None);
    }
    UpdateButtonStates();
}

// The update button stays enabled during an update, so it can act as "Interrompi". Paste and the
// archive menu are available only when neither an entry nor an update is in progress.
void TFormCarica::UpdateButtonStates() {
    insertButton_->setEnabled(!updating_);
    numberGrid_->setEnabled(entering_ && !updating_);
    saveButton_->setEnabled(entering_ && !updating_);
    pasteButton_->setEnabled(!entering_ && !updating_);
    updateButton_->setEnabled(!entering_);
    // The archive must not change under a draw being typed or an update.
    const bool archiveFree = !entering_ && !updating_;
    for (QAction* action : {importAction_, exportAction_, exportArchiveAction_, exportPeriodAction_,
                            newArchiveAction_, removeLastAction_, checkArchiveAction_}) {
        action->setEnabled(archiveFree);
    }
}

// A day that is not a draw weekday beeps three times, turns the date red and shows the warning. A
// draw weekday clears only the weekday warning and leaves any other panel alone. The date text is
// refreshed in both cases.
void TFormCarica::CheckWeekday() {
    const DayNumber day = DayNumberFromQDate(calendar_->selectedDate());
    if (IsDrawWeekday(day)) {
        if (panel_ == Panel::WrongWeekday) {
            ShowPanel(Panel::None);
        }
        dateDisplay_->usePaletteColors();
    } else {
        ShowPanel(Panel::WrongWeekday);
        for (int beep = 0; beep < 3; ++beep) {
            QApplication::beep();
        }
        dateDisplay_->setColors(QColor(255, 0, 0), QColor(128, 0, 0), Qt::black);
    }
    dateDisplay_->setText(DayNumberText(day));
}

void TFormCarica::Warn(const QString& text) {
    ShowMessageDialog(text, MessageKind::Warning, MessageButton::Ok, 0, this);
}

// Clears only the picks and the number displays; the ordinals and the date stay as they are.
void TFormCarica::ClearEntry() {
    numberGrid_->clearSelection();
    for (DotMatrixDisplay* display : numberDisplays_) {
        display->setText(QString());
    }
}

// The proposal counts from today's date. The calendar move is silent, so the weekday is checked
// explicitly right after it.
void TFormCarica::InsertButtonClick() {
    DrawArchive& archive = state_.Archive();
    // Every new entry starts clean, whatever an abandoned one left behind.
    ClearEntry();
    // Set before the ordinals are shown, so the grid and Save are enabled and calendar picks
    // recompute.
    SetEntering(true);
    const NewDrawProposal proposal =
        ProposeNextDraw(archive, DayNumberFromQDate(QDate::currentDate()));
    indexDisplay_->setText(RightAligned(proposal.index, OrdinalCharacters));
    yearDisplay_->setText(RightAligned(proposal.ordinals.yearNo, OrdinalCharacters));
    monthDisplay_->setText(RightAligned(proposal.ordinals.monthNo, OrdinalCharacters));
    SetCalendarDay(calendar_, QDateFromDayNumber(proposal.day));
    CheckWeekday();
}

// A number that is unpicked frees its place, and the later picks move left.
void TFormCarica::NumberPicksChanged() {
    // The displays show the picks in the order they were made.
    const std::vector<int> picks = numberGrid_->selectedNumbers();
    for (std::size_t k = 0; k < numberDisplays_.size(); ++k) {
        numberDisplays_[k]->setText(k < picks.size() ? RightAligned(picks[k], NumberCharacters)
                                                     : QString());
    }
}

// Ignored outside an entry, where the calendar just shows a stored draw. A new day recomputes both
// ordinals from the newest stored draw, replacing any reset made by a double click.
void TFormCarica::CalendarDateChange() {
    if (!entering_) {
        return;
    }
    const DrawOrdinals ordinals =
        NextOrdinals(state_.Archive(), DayNumberFromQDate(calendar_->selectedDate()));
    yearDisplay_->setText(RightAligned(ordinals.yearNo, OrdinalCharacters));
    monthDisplay_->setText(RightAligned(ordinals.monthNo, OrdinalCharacters));
    CheckWeekday();
}

// The draw is read back from the displays, not from the grid, so any value that is missing or out
// of 0..255 is refused with the position it sits at. The rules on date and ordinals are left to
// AppendDraw, and its message is shown.
void TFormCarica::SaveButtonClick() {
    BusyCursor busy;
    // Ends the busy cursor before the modal warning, so the dialog shows a normal cursor.
    auto refuse = [this, &busy](const QString& text) {
        busy.Release();
        Warn(text);
    };
    std::array<int, NumbersPerDraw> numbers{};
    for (int k = 0; k < NumbersPerDraw; ++k) {
        const std::optional<int> number =
            DisplayedByte(numberDisplays_[static_cast<std::size_t>(k)]->text());
        if (!number) {
            refuse(tr("Il %1° numero dell'estrazione manca o non è valido.").arg(k + 1));
            return;
        }
        numbers[static_cast<std::size_t>(k)] = *number;
    }
    const std::optional<int> yearNo = DisplayedByte(yearDisplay_->text());
    if (!yearNo) {
        refuse(tr("Il numero dell'estrazione da inizio anno manca o non è valido."));
        return;
    }
    const std::optional<int> monthNo = DisplayedByte(monthDisplay_->text());
    if (!monthNo) {
        refuse(tr("Il numero dell'estrazione da inizio mese manca o non è valido."));
        return;
    }
    DrawArchive& archive = state_.Archive();
    const int previousNewest = archive.DrawCount();
    const ArchiveStatus status = archive.AppendDraw(DrawRecord::ForDraw(
        DayNumberFromQDate(calendar_->selectedDate()), *yearNo, *monthNo, numbers));
    if (!status.ok()) {
        refuse(status.message);
        return;
    }
    if (periodWindow_ != nullptr) {
        // Passes false here, while paste, import and update pass true; what the flag changes is up
        // to the period window.
        periodWindow_->FollowNewestDraw(previousNewest, false);
    }
    // Only a stored draw ends the entry; after a refusal the entry stays open for a correction.
    SetEntering(false);
    ClearEntry();
    ShowDraw(archive.DrawCount());
}

// A text over the cap is refused before it is shown or parsed. Otherwise the clipboard window
// shows it first, so the user can see what was read even when the parse fails.
void TFormCarica::PasteButtonClick() {
    BusyCursor busy;
    const QString text = QGuiApplication::clipboard()->text();
    // Far more than any results page: not even shown, so nothing slows down.
    if (text.size() > MaxPastedTextLength) {
        busy.Release();
        Warn(PastedTextTooLargeMessage());
        return;
    }
    clipboardWindow_->ShowText(text);
    DrawArchive& archive = state_.Archive();
    const PastedDraw pasted = ParsePastedResults(text, archive);
    if (pasted.problem != PastedDraw::Problem::None) {
        busy.Release();
        Warn(pasted.message);
        return;
    }
    const int previousNewest = archive.DrawCount();
    const ArchiveStatus status = archive.AppendDraw(pasted.record);
    if (!status.ok()) {
        busy.Release();
        Warn(status.message);
        return;
    }
    ShowDraw(archive.DrawCount());
    // A pasted draw is the one just published: the period ends there.
    if (periodWindow_ != nullptr) {
        periodWindow_->FollowNewestDraw(previousNewest, true);
    }
    // The warning follows the store: a draw on an unusual day is kept, and the warning only points
    // it out.
    if (!pasted.warning.isEmpty()) {
        busy.Release();
        Warn(pasted.warning);
    }
}

// Opens the clipboard text modally, without parsing it.
void TFormCarica::ViewClipboardButtonClick() {
    clipboardWindow_->ShowText(QGuiApplication::clipboard()->text());
    clipboardWindow_->exec();
}

// While updating, the same button cancels, and the end of the update is left to UpdateFinished.
void TFormCarica::UpdateButtonClick() {
    if (updating_) {
        updateClient_->Cancel();
        return;
    }
    const IniFile& settings = state_.SettingsFile();
    const QString service = WebAddresses::Read(settings).drawService;
    const int timeout = DrawUpdateTimeoutSetting(settings);
    // Set before the buttons and texts are refreshed, so the button turns into "Interrompi".
    // updateFrom_ keeps the draw count at the start, for the client and for FollowNewestDraw at
    // the end.
    updating_ = true;
    updateFrom_ = state_.Archive().DrawCount();
    UpdateButtonStates();
    ApplyTexts();
    ShowPanel(Panel::Connecting);
    progress_->show();
    // Not the application's wait cursor: the window stays usable, for "Interrompi".
    setCursor(Qt::BusyCursor);
    updateClient_->Start(service, updateFrom_, timeout);
}

// Failures and timeouts keep the reply for the failure text. An answer is planned and its draws
// appended one by one; each one is shown and repainted, while user input waits. Whatever the
// outcome, the window then leaves the updating state, and any problem is warned last.
void TFormCarica::UpdateFinished(const DrawUpdateReply& reply) {
    DrawArchive& archive = state_.Archive();
    QString problem;
    switch (reply.outcome) {
        case DrawUpdateReply::Outcome::Failed:
        case DrawUpdateReply::Outcome::TimedOut:
            failedReply_ = reply;
            ShowPanel(Panel::Failed);
            break;
        case DrawUpdateReply::Outcome::Cancelled:
            ShowPanel(Panel::Stopped);
            break;
        case DrawUpdateReply::Outcome::Answered: {
            ShowPanel(Panel::Connected);
            const DrawUpdatePlan plan = PlanDrawUpdate(reply.body, archive);
            QString appendError;
            // Excluding user input lets the displays repaint during a long append without a click
            // changing the archive under it.
            const int added = AppendDraws(archive, plan.draws, appendError, [this](int index) {
                ShowDraw(index);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            ShowDraw(archive.DrawCount());
            // After an update the period ends at the newest draw, whether or
            // not the service had anything new.
            if (periodWindow_ != nullptr) {
                periodWindow_->FollowNewestDraw(updateFrom_, true);
            }
            ShowPanel(Panel::Done, added);
            // A refused append stops before any line the plan could not read;
            // draws stored on unusual days are pointed out after it.
            QStringList notes =
                QStringList{appendError.isEmpty() ? plan.error : appendError} + plan.warnings;
            notes.removeAll(QString());
            problem = notes.join(QLatin1Char('\n'));
            break;
        }
    }
    updating_ = false;
    UpdateButtonStates();
    ApplyTexts();
    progress_->hide();
    unsetCursor();
    if (!problem.isEmpty()) {
        Warn(problem);
    }
}

// Refreshes to the newest draw unless an entry or an update is in progress, and redraws the texts,
// since the language or the service setting may have changed.
void TFormCarica::Shown() {
    if (!entering_ && !updating_) {
        // The archive may have grown elsewhere while the window was hidden.
        ShowDraw(state_.Archive().DrawCount());
    }
    ApplyTexts();
}

void TFormCarica::hideEvent(QHideEvent* event) {
    // Only a hide the program asks for, such as closing, cancels the update and abandons the
    // entry. A spontaneous hide, such as minimising, keeps both.
    if (!event->spontaneous()) {
        if (updateClient_->IsRunning()) {
            updateClient_->Cancel();
        }
        // Closing abandons a draw that was not saved: the window opens again
        // on the newest stored draw.
        if (entering_) {
            SetEntering(false);
            ClearEntry();
            ShowDraw(state_.Archive().DrawCount());
        }
    }
    RadarDialog::hideEvent(event);
}

// A double click on the year or month ordinal sets it to 1, as for the first draw of a new year or
// month, and is consumed there. A later calendar pick recomputes it. Everything else goes to the
// base class.
bool TFormCarica::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == yearDisplay_ || watched == monthDisplay_)) {
        static_cast<DotMatrixDisplay*>(watched)->setText(RightAligned(1, OrdinalCharacters));
        return true;
    }
    return RadarDialog::eventFilter(watched, event);
}

}  // namespace radar
