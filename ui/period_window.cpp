/*
 * Builds and drives the period window: two calendar halves in a two-column grid (title, calendar,
 * date display, a jump button and a draw index display), above a note that only shows for an empty
 * archive. Every pick or button press goes to editor_, which applies the period rules, and
 * RefreshDisplays then writes the editor's outcome back into calendars and displays.
 * ShowCurrentPeriod runs at each showing: it updates the enabled state, lets the editor reapply
 * its rules, then refreshes. FollowNewestDraw is for the owner to call after draws are added.
 */
#include "period_window.h"

#include "core/radar_state.h"
#include "dot_matrix_display.h"
#include "widget_makers.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace radar {

namespace {

// Character counts of the dot-matrix displays; IndexCharacters is also the field width IndexText
// pads to, so index text always fills its display.
constexpr int TitleCharacters = 10;
constexpr int DateCharacters = 10;
constexpr int IndexCharacters = 5;

// Weeks start on Monday and the week-number column is hidden.
QCalendarWidget* MakeCalendar(QWidget* parent, const QString& name) {
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(name);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    return calendar;
}

// Shows `day` on `calendar` without raising its change signal: only the user's
// picks run the period rules by themselves.
void SetCalendarDay(QCalendarWidget* calendar, DayNumber day) {
    const QSignalBlocker blocker(calendar);
    const QDate date = QDateFromDayNumber(day);
    calendar->setSelectedDate(date);
    // Turns the calendar to the selected day's month so the day is in view; the blocker still
    // holds here, so this raises no signal either.
    calendar->setCurrentPage(date.year(), date.month());
}

QString IndexText(int index) {
    // A positive field width right-aligns: 42 becomes "   42", three blanks and two digits.
    return QStringLiteral("%1").arg(index, IndexCharacters);
}

}  // namespace

TFormCalendari::TFormCalendari(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCalendari"), mainWindow,
                  WhenShown::CentreOnOwner,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      state_(state),
      editor_(state.Archive(), state.Period()) {
    // Modal and, with the layout's SetFixedSize below, fixed in size.
    setModal(true);

    // Everything that needs draws sits in halves_, so UpdateEnabledState can disable it in one
    // call.
    halves_ = new QWidget(this);
    auto* grid = new QGridLayout(halves_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);

    titleInizio_ = new DotMatrixDisplay(TitleCharacters, halves_);
    titleFine_ = new DotMatrixDisplay(TitleCharacters, halves_);
    calInizio_ = MakeCalendar(halves_, QStringLiteral("Cal_inizio"));
    calFine_ = MakeCalendar(halves_, QStringLiteral("Cal_fine"));
    lcdDataInizio_ = new DotMatrixDisplay(DateCharacters, halves_);
    lcdDataInizio_->setObjectName(QStringLiteral("LCDdatainizio"));
    lcdDataFine_ = new DotMatrixDisplay(DateCharacters, halves_);
    lcdDataFine_->setObjectName(QStringLiteral("LCDdatafine"));
    extrInizio_ = new DotMatrixDisplay(IndexCharacters, halves_);
    extrInizio_->setObjectName(QStringLiteral("Extr_inizio"));
    extrFine_ = new DotMatrixDisplay(IndexCharacters, halves_);
    extrFine_->setObjectName(QStringLiteral("Extr_fine"));
    primaButton_ = new QPushButton(halves_);
    primaButton_->setObjectName(QStringLiteral("SpeedButton2"));
    ultimaButton_ = new QPushButton(halves_);
    ultimaButton_->setObjectName(QStringLiteral("SpeedButton3"));

    // Places one half in `column`: title in row 0, calendar in row 1, date in row 2, and row 3
    // with the button at the left and the index pushed to the right by a stretch.
    auto addHalf = [grid](int column, DotMatrixDisplay* title, QCalendarWidget* calendar,
                          DotMatrixDisplay* date, QPushButton* button, DotMatrixDisplay* index) {
        grid->addWidget(title, 0, column, Qt::AlignHCenter);
        grid->addWidget(calendar, 1, column);
        grid->addWidget(date, 2, column, Qt::AlignHCenter);
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addStretch();
        row->addWidget(index);
        grid->addLayout(row, 3, column);
    };
    // Column 0 is the period's start with the first-draw button, column 1 its end with the
    // last-draw button.
    addHalf(0, titleInizio_, calInizio_, lcdDataInizio_, primaButton_, extrInizio_);
    addHalf(1, titleFine_, calFine_, lcdDataFine_, ultimaButton_, extrFine_);

    emptyArchiveLabel_ = MakeLabel(this, QStringLiteral("EmptyArchiveLabel"));
    emptyArchiveLabel_->setWordWrap(true);
    emptyArchiveLabel_->setAlignment(Qt::AlignCenter);

    chiudiButton_ = new QPushButton(this);
    chiudiButton_->setObjectName(QStringLiteral("ChiudiButton"));
    chiudiButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    // The window keeps its layout's size, so showing or hiding the empty-archive note resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(halves_);
    layout->addWidget(emptyArchiveLabel_);
    layout->addWidget(chiudiButton_, 0, Qt::AlignRight);

    // RefreshDisplays blocks these signals, so only the user's own picks reach the handlers.
    connect(calInizio_, &QCalendarWidget::selectionChanged, this,
            &TFormCalendari::Cal_inizioDateChange);
    connect(calFine_, &QCalendarWidget::selectionChanged, this,
            &TFormCalendari::Cal_fineDateChange);
    connect(primaButton_, &QPushButton::clicked, this, &TFormCalendari::PrimaClick);
    connect(ultimaButton_, &QPushButton::clicked, this, &TFormCalendari::UltimaClick);
    connect(chiudiButton_, &QPushButton::clicked, this, &QDialog::accept);

    // ApplyTexts writes into every widget, so it must run after all of them exist.
    ApplyTexts();
    KeepPlacement();
}

void TFormCalendari::ShowCurrentPeriod() {
    // The enabled state goes first, so an empty archive disables the halves and shows the note
    // before the editor runs.
    UpdateEnabledState();
    editor_.ShowCurrentPeriod();
    RefreshDisplays();
}

void TFormCalendari::FollowNewestDraw(int previousNewest, bool always) {
    const DrawArchive& archive = state_.Archive();
    // With no draws there is nothing to follow; the window is left as it is.
    if (archive.DrawCount() == 0) {
        return;
    }
    UpdateEnabledState();
    // A previous newest of 0 means the archive had no draws before.
    if (previousNewest == 0) {
        // The first draws of an empty archive: the period is all of them.
        state_.Period().SetWholeArchive(archive);
        editor_.ShowCurrentPeriod();
        RefreshDisplays();
        return;
    }
    // Example: before, draw 120 was newest; if the period's end day is draw 120's day, it moves to
    // the newest draw. A negative previousNewest never counts as ended at newest.
    const bool endedAtNewest =
        previousNewest >= 1 && editor_.EndCalendarDay() == archive.DrawDay(previousNewest);
    // Otherwise the period and the displays stay as they were.
    if (always || endedAtNewest) {
        editor_.SelectLastDraw();
        RefreshDisplays();
    }
}

void TFormCalendari::Shown() {
    ShowCurrentPeriod();
}

// The editor snaps the picked day to a draw, so the refresh can move the calendar to a different
// day than the one picked.
void TFormCalendari::Cal_inizioDateChange() {
    editor_.StartDateChanged(DayNumberFromQDate(calInizio_->selectedDate()));
    RefreshDisplays();
}

void TFormCalendari::Cal_fineDateChange() {
    editor_.EndDateChanged(DayNumberFromQDate(calFine_->selectedDate()));
    RefreshDisplays();
}

void TFormCalendari::PrimaClick() {
    editor_.SelectFirstDraw();
    RefreshDisplays();
}

void TFormCalendari::UltimaClick() {
    editor_.SelectLastDraw();
    RefreshDisplays();
}

// Without draws the four value displays are cleared; calendars and titles keep what they show.
void TFormCalendari::RefreshDisplays() {
    if (!editor_.HasDraws()) {
        for (DotMatrixDisplay* display : {lcdDataInizio_, lcdDataFine_, extrInizio_, extrFine_}) {
            display->setText(QString());
        }
        return;
    }
    SetCalendarDay(calInizio_, editor_.StartCalendarDay());
    SetCalendarDay(calFine_, editor_.EndCalendarDay());
    lcdDataInizio_->setText(DayNumberText(editor_.StartCalendarDay()));
    lcdDataFine_->setText(DayNumberText(editor_.EndCalendarDay()));
    // The index displays show the period's first and last draw numbers, not days.
    extrInizio_->setText(IndexText(editor_.Period().PeriodStart));
    extrFine_->setText(IndexText(editor_.Period().PeriodEnd));
}

void TFormCalendari::UpdateEnabledState() {
    const bool hasDraws = editor_.HasDraws();
    halves_->setEnabled(hasDraws);
    emptyArchiveLabel_->setVisible(!hasDraws);
}

void TFormCalendari::ApplyTexts() {
    // Month and day names follow the program's language.
    calInizio_->setLocale(QLocale());
    calFine_->setLocale(QLocale());
    setWindowTitle(tr("Impostazione Periodo Calcolo"));
    // The leading blanks right-align the words in the ten-character titles: 4 blanks and "inizio"
    // make 10, as do 6 blanks and "fine".
    titleInizio_->setText(tr("    inizio"));
    titleFine_->setText(tr("      fine"));
    primaButton_->setText(tr("Prima"));
    ultimaButton_->setText(tr("Ultima"));
    chiudiButton_->setText(tr("Chiudi"));
    emptyArchiveLabel_->setText(
        tr("L'archivio non contiene estrazioni: il periodo si potrà scegliere dopo aver "
           "caricato delle estrazioni."));
}

}  // namespace radar
