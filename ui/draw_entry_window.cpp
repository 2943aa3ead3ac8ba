/*
 * Runs the draw-entry dialog. It shows one archived draw on dot-matrix displays and a calendar,
 * and offers three ways to add a draw: typing it with the number buttons and a calendar pick,
 * pasting it from the clipboard, or fetching the missing draws from a web service. Two flags,
 * entering_ and updating_, decide which buttons are enabled. The message panel is kept as a kind,
 * a detail and a count, and is rebuilt in the current language by ShowPanelText. Each successful
 * append tells the period window to follow the new newest draw. The network client reports back
 * through UpdateFinished, which appends, redraws and clears the update state.
 */
#include "draw_entry_window.h"

#include "busy_cursor.h"

#include "clipboard_window.h"
#include "clock_status_bar.h"
#include "core/draw_entry.h"
#include "core/draw_service.h"
#include "core/ini_file.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "core/web_addresses.h"
#include "dot_matrix_display.h"
#include "message_dialog.h"
#include "period_window.h"
#include "window_placement.h"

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
#include <QUrl>
#include <QVBoxLayout>

namespace radar {

namespace {

// The settings key for the saved size and position, matching the dialog's object name.
const QString PlacementKey = QStringLiteral("FormCarica");
// Characters per display: two for a drawn number, four for each ordinal and ten for the date.
constexpr int NumberCharacters = 2;
constexpr int OrdinalCharacters = 4;
constexpr int DateCharacters = 10;
// Number buttons per grid row; the numbers 1..HighestNumber fill rows of ten.
constexpr int ButtonsPerRow = 10;
// The status bar's first text panel carries this window's messages.
constexpr int MessagePanel = 0;

QString RightAligned(int value, int width) {
    // Pads with spaces on the left to `width`, so 7 at width 4 becomes three spaces and a 7.
    return QStringLiteral("%1").arg(value, width);
}

// Programmed moves of the calendar stay silent: only the user's picks re-check
// the weekday and the ordinals.
void SetCalendarDay(QCalendarWidget* calendar, const QDate& date) {
    const QSignalBlocker blocker(calendar);
    calendar->setSelectedDate(date);
    calendar->setCurrentPage(date.year(), date.month());
}

}  // namespace

// Reads a display back as a decimal number in 0..255 after trimming spaces. A blank display or a
// value such as 300 gives nothing, and that is how a missing entry is detected.
std::optional<int> DisplayedByte(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < 0 || value > 255) {
        return std::nullopt;
    }
    return value;
}

TFormCarica::TFormCarica(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), periodWindow_(periodWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FormCarica"));
    BuildControls();
    // Owned by this dialog but centred on the main window when shown.
    clipboardWindow_ = new TFormClipBoard(state_, mainWindow, this);
    // Owned by this dialog; its single result comes back through UpdateFinished.
    updateClient_ = new DrawUpdateClient(this);
    connect(updateClient_, &DrawUpdateClient::finished, this, &TFormCarica::UpdateFinished);
    ApplyTexts();
    UpdateButtonStates();
    // Opens on the archive's latest draw; an index outside 1..DrawCount blanks the displays
    // instead.
    ShowDraw(state_.Archive().LatestDraw());
    RestoreWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

TFormCarica::~TFormCarica() {
    // The client goes with the window; its last word must not reach a window
    // half destroyed.
    updateClient_->disconnect(this);
    SaveWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

void TFormCarica::BuildControls() {
    auto makeDisplay = [this](int characters, const char* name) {
        auto* display = new DotMatrixDisplay(characters, this);
        display->setObjectName(QLatin1String(name));
        return display;
    };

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
    // Double-clicks on the year and month ordinals go to eventFilter, which resets them.
    yearDisplay_->installEventFilter(this);
    monthDisplay_->installEventFilter(this);
    indexLabel_ = new QLabel(this);
    yearLabel_ = new QLabel(this);
    monthLabel_ = new QLabel(this);
    dateLabel_ = new QLabel(this);
    auto* info = new QGridLayout;
    int row = 0;
    // Labels sit right-aligned in column 0 beside their displays in column 1. The stretch row
    // after them keeps the four rows at the top.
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
    // Only the user's picks arrive here, because SetCalendarDay blocks this signal during
    // programmed moves.
    connect(calendar_, &QCalendarWidget::selectionChanged, this, &TFormCarica::CalendarDateChange);

    auto* middle = new QHBoxLayout;
    middle->addWidget(calendar_);
    middle->addLayout(info, 1);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int number = 1; number <= HighestNumber; ++number) {
        auto* button = new QPushButton(QString::number(number), this);
        button->setObjectName(QStringLiteral("NumberButton%1").arg(number));
        button->setAutoDefault(false);
        // Every button is at least as wide as three digits, so short and long numbers get the same
        // width.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("888")));
        connect(button, &QPushButton::clicked, this, [this, number] { NumberButtonClick(number); });
        // The array is indexed by the number itself, starting from 1.
        numberButtons_[static_cast<std::size_t>(number)] = button;
        // Number 23 lands in row 2, column 2.
        grid->addWidget(button, (number - 1) / ButtonsPerRow, (number - 1) % ButtonsPerRow);
    }

    auto makeButton = [this](const char* name, void (TFormCarica::*click)()) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, click);
        return button;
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
    actions->addWidget(updateButton_, 2, 0, 1, 2);

    versionLabel_ = new QLabel(this);
    versionLabel_->setObjectName(QStringLiteral("VersionLabel"));

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    progress_ = new QProgressBar(statusBar_);
    progress_->setObjectName(QStringLiteral("UpdateProgress"));
    // A 0..0 range makes the bar show busy motion instead of a percentage. The bar is visible only
    // while an update runs.
    progress_->setRange(0, 0);
    progress_->setMaximumWidth(120);
    statusBar_->addPermanentWidget(progress_);
    progress_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(numbers);
    layout->addLayout(middle);
    layout->addLayout(grid);
    layout->addLayout(actions);
    layout->addWidget(versionLabel_, 0, Qt::AlignRight);
    layout->addWidget(statusBar_);
}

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
    // While an update runs, this button stops it, so its text changes to match.
    if (updating_) {
        updateButton_->setText(tr("Interrompi"));
    } else {
        // The service's address is a setting, so it is read afresh each time.
        const QString service = WebAddresses::Read(state_.SettingsFile()).drawService;
        // Only the host is shown. An address with no host part is shown whole.
        const QString host = QUrl(service).host();
        updateButton_->setText(tr("Aggiorna da Internet") + QStringLiteral(" (") +
                               (host.isEmpty() ? service : host) + QLatin1Char(')'));
    }
    versionLabel_->setText(tr("Versione %1").arg(ProgramVersion()));
    // The message panel is rebuilt too, so its text follows the new language.
    ShowPanelText();
}

// The message is stored as kind, detail and count rather than as text, so a language change can
// translate it again.
void TFormCarica::ShowPanel(Panel panel, const QString& detail, int count) {
    panel_ = panel;
    panelDetail_ = detail;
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
            text = tr("Collegamento non riuscito...") + QLatin1Char(' ') + panelDetail_;
            break;
        case Panel::Stopped:
            text = tr("Aggiornamento interrotto");
            break;
        case Panel::Connected:
            text = tr("Collegamento effettuato... attendere ");
            break;
        case Panel::Done:
            // The %n form lets the translation pick the plural that fits panelCount_, so one draw
            // and three draws get their own wording.
            text = tr("operazione effettuata con successo ") +
                   tr("%n estrazioni aggiunte", "", panelCount_);
            break;
    }
    statusBar_->setPanelText(MessagePanel, text);
}

void TFormCarica::ShowDraw(int index) {
    const DrawArchive& archive = state_.Archive();
    // Clears any red left by a wrong-weekday warning before a draw is shown.
    dateDisplay_->usePaletteColors();
    // An index outside 1..DrawCount, for example 0, blanks every display and puts the calendar on
    // today.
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

void TFormCarica::SetEntering(bool entering) {
    entering_ = entering;
    // Leaving entry mode drops only the weekday warning, which concerns the draw being entered;
    // other messages stay.
    if (!entering_ && panel_ == Panel::WrongWeekday) {
        ShowPanel(Panel::None);
    }
    UpdateButtonStates();
}

// Insert is blocked while updating; Save needs an entry in progress; Paste is blocked during
// entry. The update button stays enabled while updating because it is then the stop button, but it
// is disabled during entry.
void TFormCarica::UpdateButtonStates() {
    insertButton_->setEnabled(!updating_);
    saveButton_->setEnabled(entering_ && !updating_);
    pasteButton_->setEnabled(!entering_ && !updating_);
    updateButton_->setEnabled(!entering_);
}

void TFormCarica::CheckWeekday() {
    const DayNumber day = DayNumberFromQDate(calendar_->selectedDate());
    // A day that is not a draw weekday is allowed but flagged with the panel warning, three beeps
    // and the date drawn red on black.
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
    // The date display shows the selected day in both cases.
    dateDisplay_->setText(DayNumberText(day));
}

void TFormCarica::Warn(const QString& text) {
    ShowMessageDialog(text, MessageKind::Warning, MessageButton::Ok, 0, this);
}

void TFormCarica::InsertButtonClick() {
    DrawArchive& archive = state_.Archive();
    SetEntering(true);
    // The latest-draw marker moves to the slot the new draw will take, one past the current count.
    archive.SetLatestDraw(archive.DrawCount() + 1);
    // Proposed from today's date: the new index, its year and month ordinals and a day, all of
    // which the user can still change.
    const NewDrawProposal proposal =
        ProposeNextDraw(archive, DayNumberFromQDate(QDate::currentDate()));
    for (DotMatrixDisplay* display : numberDisplays_) {
        display->setText(QString());
    }
    indexDisplay_->setText(RightAligned(proposal.index, OrdinalCharacters));
    yearDisplay_->setText(RightAligned(proposal.ordinals.yearNo, OrdinalCharacters));
    monthDisplay_->setText(RightAligned(proposal.ordinals.monthNo, OrdinalCharacters));
    SetCalendarDay(calendar_, QDateFromDayNumber(proposal.day));
    // The proposed day is checked here, because SetCalendarDay kept the calendar's signal silent.
    CheckWeekday();
}

// Fills the displays left to right, with entryPosition_ as the next slot. A picked number's button
// is disabled so it cannot be used twice in one draw. After the last slot, the position wraps to 0
// and every button is enabled again, so a further click overwrites from the first number.
void TFormCarica::NumberButtonClick(int number) {
    numberDisplays_[static_cast<std::size_t>(entryPosition_)]->setText(
        RightAligned(number, NumberCharacters));
    numberButtons_[static_cast<std::size_t>(number)]->setEnabled(false);
    if (++entryPosition_ == NumbersPerDraw) {
        entryPosition_ = 0;
        for (int n = 1; n <= HighestNumber; ++n) {
            numberButtons_[static_cast<std::size_t>(n)]->setEnabled(true);
        }
    }
}

void TFormCarica::CalendarDateChange() {
    // Outside entry mode, a date pick only moves the calendar.
    if (!entering_) {
        return;
    }
    // Year and month ordinals are recomputed for the picked day, replacing any double-click reset.
    const DrawOrdinals ordinals =
        NextOrdinals(state_.Archive(), DayNumberFromQDate(calendar_->selectedDate()));
    yearDisplay_->setText(RightAligned(ordinals.yearNo, OrdinalCharacters));
    monthDisplay_->setText(RightAligned(ordinals.monthNo, OrdinalCharacters));
    CheckWeekday();
}

void TFormCarica::SaveButtonClick() {
    BusyCursor busy;
    // Each refusal releases the wait cursor first, so the warning box gets the normal cursor.
    auto refuse = [this, &busy](const QString& text) {
        busy.Release();
        Warn(text);
    };
    // Every check reads what the displays show, so a number or ordinal that was never entered
    // fails as missing.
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
    // The count before appending tells the period window where the previous newest draw was.
    const int previousNewest = archive.DrawCount();
    const ArchiveStatus status = archive.AppendDraw(DrawRecord::ForDraw(
        DayNumberFromQDate(calendar_->selectedDate()), *yearNo, *monthNo, numbers));
    // A refused append leaves entry mode on, so the user can correct the draw and save again.
    if (!status.ok()) {
        refuse(status.message);
        return;
    }
    if (periodWindow_ != nullptr) {
        // Passed false for a draw entered by hand, while a paste and an update pass true.
        periodWindow_->FollowNewestDraw(previousNewest, false);
    }
    SetEntering(false);
    ShowDraw(archive.LatestDraw());
}

void TFormCarica::PasteButtonClick() {
    BusyCursor busy;
    const QString text = QGuiApplication::clipboard()->text();
    clipboardWindow_->ShowText(text);
    DrawArchive& archive = state_.Archive();
    const PastedDraw pasted = ParsePastedResults(text, archive);
    // Any problem found in the pasted text stops before the archive is touched.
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
    // Paste is enabled only outside entry mode, so entering_ needs no reset here.
    ShowDraw(archive.LatestDraw());
    // A pasted draw is the one just published: the period ends there.
    if (periodWindow_ != nullptr) {
        periodWindow_->FollowNewestDraw(previousNewest, true);
    }
}

void TFormCarica::ViewClipboardButtonClick() {
    clipboardWindow_->ShowText(QGuiApplication::clipboard()->text());
    // Modal: the user reads or corrects the text, and closing puts it back on the clipboard.
    clipboardWindow_->exec();
}

void TFormCarica::UpdateButtonClick() {
    // A click while updating asks the client to cancel instead of starting a second transfer.
    if (updating_) {
        updateClient_->Cancel();
        return;
    }
    const IniFile& settings = state_.SettingsFile();
    const QString service = WebAddresses::Read(settings).drawService;
    // The timeout comes from the UpdateTimeout setting in the Web section, or the client's default
    // when it is unset.
    const int timeout =
        ReadSettingValue(settings, QStringLiteral("Web"), QStringLiteral("UpdateTimeout"),
                         DrawUpdateClient::DefaultTimeoutSeconds);
    updating_ = true;
    // The count before the update is kept so the period window can be told where the new draws
    // begin.
    updateFrom_ = state_.Archive().DrawCount();
    UpdateButtonStates();
    // ApplyTexts runs after updating_ is set, so the button takes its stop label.
    ApplyTexts();
    ShowPanel(Panel::Connecting);
    progress_->show();
    // Not the application's wait cursor: the window stays usable, for "Interrompi".
    setCursor(Qt::BusyCursor);
    // The client is started last, after the buttons, panel, progress bar and cursor show the busy
    // state.
    updateClient_->Start(service, updateFrom_, timeout);
}

void TFormCarica::UpdateFinished(const DrawUpdateReply& reply) {
    DrawArchive& archive = state_.Archive();
    QString problem;
    switch (reply.outcome) {
        case DrawUpdateReply::Outcome::Failed:
        case DrawUpdateReply::Outcome::TimedOut:
            ShowPanel(Panel::Failed, reply.reason);
            break;
        case DrawUpdateReply::Outcome::Cancelled:
            ShowPanel(Panel::Stopped);
            break;
        case DrawUpdateReply::Outcome::Answered: {
            ShowPanel(Panel::Connected);
            const DrawUpdatePlan plan = PlanDrawUpdate(reply.body, archive);
            QString appendError;
            // Each appended draw is shown as it goes in. Pending events other than user input are
            // processed so the displays repaint, while no new clicks are handled mid-append.
            const int added = AppendDraws(archive, plan.draws, appendError, [this](int index) {
                ShowDraw(index);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            ShowDraw(archive.LatestDraw());
            // After an update the period ends at the newest draw, whether or
            // not the service had anything new.
            if (periodWindow_ != nullptr) {
                periodWindow_->FollowNewestDraw(updateFrom_, true);
            }
            // Done reports the count actually appended, even when it is zero or an error cut the
            // append short.
            ShowPanel(Panel::Done, {}, added);
            // A refused append stops before any line the plan could not read.
            problem = appendError.isEmpty() ? plan.error : appendError;
            break;
        }
    }
    // Flags, texts, progress bar and cursor are reset for every outcome before any warning, so the
    // dialog is back to normal behind the message box.
    updating_ = false;
    UpdateButtonStates();
    ApplyTexts();
    progress_->hide();
    unsetCursor();
    if (!problem.isEmpty()) {
        Warn(problem);
    }
}

void TFormCarica::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // Skipped while entering or updating, so the draw being typed or appended is not replaced.
        if (!entering_ && !updating_) {
            // The archive may have grown elsewhere while the window was hidden.
            ShowDraw(state_.Archive().LatestDraw());
        }
        // Texts are reapplied on each show, which also reads the service address again for the
        // update button.
        ApplyTexts();
        if (mainWindow_ != nullptr) {
            CenterOnWindow(*this, *mainWindow_);
        }
    }
    QDialog::showEvent(event);
}

void TFormCarica::hideEvent(QHideEvent* event) {
    // Hiding the dialog by program cancels a running update.
    if (!event->spontaneous() && updateClient_->IsRunning()) {
        updateClient_->Cancel();
    }
    QDialog::hideEvent(event);
}

void TFormCarica::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

bool TFormCarica::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == yearDisplay_ || watched == monthDisplay_)) {
        // Resets the ordinal to 1, and returning true stops the double-click from reaching the
        // display.
        static_cast<DotMatrixDisplay*>(watched)->setText(RightAligned(1, OrdinalCharacters));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace radar
