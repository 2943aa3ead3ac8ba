/*
 * Searches the draws of the current period for the chosen numbers and shows the report, the newest
 * qualifying draw and its figures. Two radio groups set how many numbers are in play and the
 * sorte, and ChooseCount and ChooseSorte work out how the two affect each other. The user then
 * clicks numbers on the grid; each click fills the next slot, and filling the last slot runs
 * Calcola. Calcola clears the grid selection and the click counter, so the next click starts a
 * fresh set of slots. The result is kept in shown_ so the labels can be rewritten and the drawn
 * cells recoloured after a language or palette change.
 */
#include "search_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/dot_matrix_display.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"
#include "ui/skin.h"
#include "ui/widget_makers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

const QString ReportFamily = QStringLiteral("Ritardi");
// Character widths of the dot-matrix displays: a number, a date, and the index of the period's
// end.
constexpr int NumberCharacters = 2;
constexpr int DateCharacters = 10;
constexpr int IndexCharacters = 5;
constexpr int ButtonsPerRow = 7;
// The radio buttons of the sorte come after the ten of the count.
constexpr int FirstSorteButton = MaxSearchNumbers + 1;

// Red marks the drawn numbers that are among the searched ones and blue the rest;
// ReadableTextColor may shade either one against the background.
const QColor ChosenColor = QColor(255, 0, 0);
const QColor OtherColor = QColor(0, 0, 255);

// Pads with spaces on the left to width characters: 7 at width 2 gives " 7" and 123 at width 5
// gives "  123"; a wider value is not cut.
QString RightAligned(int value, int width) {
    return QStringLiteral("%1").arg(value, width);
}

// The red and blue of the drawn numbers, shaded where a skin's background
// would swallow them.
void SetTextColor(QLabel* label, const QColor& color) {
    // The background is read from the parent's palette, so the label must already have a parent;
    // changeEvent calls this again when that palette changes.
    QPalette palette = label->palette();
    palette.setColor(
        QPalette::WindowText,
        ReadableTextColor(color, label->parentWidget()->palette().color(QPalette::Window)));
    label->setPalette(palette);
}

}  // namespace

// Only the first count slots are read, with count clamped to 0..MaxSearchNumbers, and zero slots
// are skipped: slots {5, 0, 9, ...} with count 3 give {5, 9}.
std::vector<int> NumbersInPlay(const SearchSlots& numbers, int count) {
    std::vector<int> inPlay;
    const int used = std::clamp(count, 0, MaxSearchNumbers);
    for (int slot = 0; slot < used; ++slot) {
        if (numbers[static_cast<std::size_t>(slot)] != 0) {
            inPlay.push_back(numbers[static_cast<std::size_t>(slot)]);
        }
    }
    return inPlay;
}

// A count of 1 or less forces count and sorte to 1 and searches. A sorte above the count is
// lowered to the count and searches at once. Otherwise the search runs only if slot count−1 holds
// a number: count 3 with sorte 2 searches only when the third slot is filled, while count 3 with
// sorte 4 gives {3, 3, true}.
SearchChoice ChooseCount(int count, int sorte, const SearchSlots& numbers) {
    if (count <= 1) {
        return {1, 1, true};
    }
    if (sorte > count) {
        return {count, count, true};
    }
    // A count beyond MaxSearchNumbers has no slot to check and never searches; the short-circuit
    // keeps the index in range.
    const bool lastSlotFilled =
        count <= MaxSearchNumbers && numbers[static_cast<std::size_t>(count - 1)] != 0;
    return {count, sorte, lastSlotFilled};
}

// A sorte within the count keeps the count and searches at once. A larger one goes through
// ChooseCount with both values set to the sorte: sorte 3 with count 2 becomes count 3 and sorte 3,
// searching only if the third slot holds a number.
SearchChoice ChooseSorte(int sorte, int count, const SearchSlots& numbers) {
    if (sorte <= count) {
        return {count, sorte, true};
    }
    return ChooseCount(sorte, sorte, numbers);
}

TFormRitardi::TFormRitardi(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormRitardi"), mainWindow),
      state_(state),
      periodWindow_(periodWindow) {
    // ColourDrawnCells runs before any search, so with shown_ empty every cell gets the blue
    // colour; ApplyTexts then writes the labels with empty figures.
    BuildControls();
    ColourDrawnCells();
    ApplyTexts();
    RefreshPeriodDisplays();
    KeepPlacement();
}

void TFormRitardi::BuildControls() {
    auto makeDisplay = [this](int characters, const QString& name) {
        auto* display = new DotMatrixDisplay(characters, this);
        display->setObjectName(name);
        return display;
    };
    auto makeLabel = [this](const char* name) { return MakeLabel(this, QLatin1String(name)); };

    countLabel_ = new QLabel(this);
    countGroup_ = new QButtonGroup(this);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel_);
    // Button ids equal the counts 1..MaxSearchNumbers, so CountClick receives the count itself and
    // button(numbersInPlay_) finds the one to check.
    for (int count = 1; count <= MaxSearchNumbers; ++count) {
        auto* radio = new QRadioButton(QString::number(count), this);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(count));
        countGroup_->addButton(radio, count);
        countRow->addWidget(radio);
    }
    countRow->addStretch(1);
    // Checks the default count; numbersInPlay_ must lie within 1..MaxSearchNumbers, since
    // QButtonGroup::button gives null for an unknown id.
    countGroup_->button(numbersInPlay_)->setChecked(true);
    connect(countGroup_, &QButtonGroup::idClicked, this, &TFormRitardi::CountClick);

    sorteLabel_ = new QLabel(this);
    sorteGroup_ = new QButtonGroup(this);
    auto* sorteRow = new QHBoxLayout;
    sorteRow->addWidget(sorteLabel_);
    for (int sorte = 1; sorte <= MaxSorte; ++sorte) {
        auto* radio = new QRadioButton(this);
        // The object names carry on from the count buttons' numbering, the first sorte taking
        // FirstSorteButton; the ids are the sortes 1..MaxSorte.
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(FirstSorteButton + sorte - 1));
        sorteGroup_->addButton(radio, sorte);
        sorteButtons_[static_cast<std::size_t>(sorte - 1)] = radio;
        sorteRow->addWidget(radio);
    }
    sorteRow->addStretch(1);
    sorteGroup_->button(requiredMatches_)->setChecked(true);
    connect(sorteGroup_, &QButtonGroup::idClicked, this, &TFormRitardi::SorteClick);

    // Each number once per search: a picked number stays greyed out until the
    // search has run.
    numberGrid_ =
        new NumberButtonGrid(this, NumberButtonGrid::ButtonKind::Tool, QStringLiteral("ss"), 2);
    numberGrid_->setColumnCount(ButtonsPerRow);
    numberGrid_->setPickMark(NumberButtonGrid::PickMark::Disabled);
    numberGrid_->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    // The grid accepts no more picks than the numbers in play; ApplyChoice updates this limit
    // whenever the count changes.
    numberGrid_->setSelectionLimit(numbersInPlay_);
    connect(numberGrid_, &NumberButtonGrid::numberClicked, this, &TFormRitardi::NumberButtonClick);

    auto* chosenRow = new QHBoxLayout;
    chosenRow->setSpacing(3);
    // One display per slot, filled in click order by NumberButtonClick.
    for (int slot = 0; slot < MaxSearchNumbers; ++slot) {
        auto* display = makeDisplay(NumberCharacters, QStringLiteral("LCDLabel%1").arg(slot + 1));
        numberDisplays_[static_cast<std::size_t>(slot)] = display;
        chosenRow->addWidget(display);
    }
    chosenRow->addStretch(1);

    lcdInizio_ = makeDisplay(DateCharacters, QStringLiteral("LCDinizio"));
    lcdFine_ = makeDisplay(DateCharacters, QStringLiteral("LCDfine"));
    lcdTotale_ = makeDisplay(IndexCharacters, QStringLiteral("LCDtotale"));
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(lcdInizio_);
    periodRow->addWidget(lcdFine_);
    periodRow->addWidget(lcdTotale_);
    periodRow->addStretch(1);

    ldata_ = makeLabel("Ldata");
    lritardo_ = makeLabel("Lritardo");
    lstorico_ = makeLabel("Lstorico");
    lfrequenza_ = makeLabel("Lfrequenza");
    auto* figures = new QGridLayout;
    figures->addWidget(ldata_, 0, 0);
    figures->addWidget(lfrequenza_, 0, 1);
    figures->addWidget(lritardo_, 1, 0);
    figures->addWidget(lstorico_, 1, 1);

    estrattiLabel_ = new QLabel(this);
    auto* drawnRow = new QHBoxLayout;
    drawnRow->addWidget(estrattiLabel_);
    for (int p = 0; p < NumbersPerDraw; ++p) {
        QLabel* cell = MakeLabel(this, QStringLiteral("Le%1").arg(p + 1));
        cell->setAlignment(Qt::AlignCenter);
        // Wide enough for three digits in the label's font, so the row keeps its width as the
        // numbers change.
        cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("888")));
        drawnCells_[static_cast<std::size_t>(p)] = cell;
        drawnRow->addWidget(cell);
    }
    drawnRow->addStretch(1);

    ricalcolaButton_ =
        MakeButton(this, QStringLiteral("SpeedButton93"), this, &TFormRitardi::RicalcolaClick);
    periodoButton_ =
        MakeButton(this, QStringLiteral("SpeedButton2"), this, &TFormRitardi::ImpostaPeriodoClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ricalcolaButton_);
    buttons->addWidget(periodoButton_);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(numberGrid_);
    left->addLayout(figures);
    left->addLayout(drawnRow);
    left->addStretch(1);

    reportPane_ = new ReportPane(state_, ReportFamily, this);
    reportPane_->setObjectName(QStringLiteral("Edit1"));
    auto* right = new QVBoxLayout;
    right->addWidget(reportPane_, 1);
    right->addLayout(buttons);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(countRow);
    layout->addLayout(sorteRow);
    layout->addLayout(chosenRow);
    layout->addLayout(periodRow);
    layout->addLayout(middle, 1);
    layout->addWidget(statusBar_);
}

void TFormRitardi::ApplyTexts() {
    setWindowTitle(tr("Ritardo Ambi"));
    countLabel_->setText(tr("Numeri in gioco:"));
    sorteLabel_->setText(tr("Sorte:"));
    const std::array<QString, MaxSorte> sorti{tr("Estratto"), tr("Ambo"), tr("Terno"),
                                              tr("Quaterna"), tr("Cinquina")};
    for (std::size_t k = 0; k < sorti.size(); ++k) {
        sorteButtons_[k]->setText(sorti[k]);
    }
    estrattiLabel_->setText(tr("Estratti: "));
    ricalcolaButton_->setText(tr("Ricalcola"));
    periodoButton_->setText(tr("Imposta Periodo"));
    ShowResultTexts();
}

void TFormRitardi::ShowResultTexts() {
    QString date;
    QString delay;
    QString maxDelay;
    QString frequency;
    // With no result the four labels show their captions alone. Otherwise the date is that of the
    // first qualifying draw, and an unset delay, maximum delay or frequency shows as 0.
    if (shown_) {
        date = ReportDate(state_.Archive(), shown_->qualifyingDraws.front());
        delay = QString::number(shown_->delay.value_or(0));
        maxDelay = QString::number(shown_->maxDelay.value_or(0));
        frequency = QString::number(shown_->frequency.value_or(0));
    }
    ldata_->setText(tr("Data: ") + date);
    lritardo_->setText(tr("Ritardo: ") + delay);
    lstorico_->setText(tr("Storico: ") + maxDelay);
    lfrequenza_->setText(tr("Frequenza: ") + frequency);
}

void TFormRitardi::RefreshPeriodDisplays() {
    const DrawArchive& archive = state_.Archive();
    const AnalysisPeriod& period = state_.Period();
    // Blanks all three displays when the archive is empty or either period bound is below 1, so no
    // index under 1 reaches DrawDateText.
    if (archive.DrawCount() == 0 || period.PeriodStart < 1 || period.PeriodEnd < 1) {
        for (DotMatrixDisplay* display : {lcdInizio_, lcdFine_, lcdTotale_}) {
            display->setText(QString());
        }
        return;
    }
    lcdInizio_->setText(archive.DrawDateText(period.PeriodStart));
    lcdFine_->setText(archive.DrawDateText(period.PeriodEnd));
    // Shows the end index itself, right-aligned in five characters: 4321 becomes " 4321".
    lcdTotale_->setText(RightAligned(period.PeriodEnd, IndexCharacters));
}

void TFormRitardi::NumberButtonClick(int number) {
    // A click the grid refused picks nothing; a full count cannot happen while
    // the count rules hold, and the check keeps the slots in bounds.
    const std::vector<int> picked = numberGrid_->selectedNumbers();
    if (std::find(picked.begin(), picked.end(), number) == picked.end() ||
        selectionCount_ >= numbersInPlay_) {
        return;
    }
    // The first click after a search clears the slots and displays left from the previous set, so
    // old numbers never mix with new ones.
    if (selectionCount_ == 0) {
        for (DotMatrixDisplay* display : numberDisplays_) {
            display->setText(QString());
        }
        searchNumbers_.fill(0);
    }
    ++selectionCount_;
    // Slots fill in click order: the third accepted click writes slot 2.
    const auto slot = static_cast<std::size_t>(selectionCount_ - 1);
    searchNumbers_[slot] = number;
    numberDisplays_[slot]->setText(RightAligned(number, NumberCharacters));
    // Filling the last slot runs the search, which resets selectionCount_ to 0.
    if (selectionCount_ == numbersInPlay_) {
        Calcola();
    }
}

void TFormRitardi::CountClick(int count) {
    // Clicking the count already in force does nothing; otherwise ChooseCount may also lower the
    // sorte.
    if (count != numbersInPlay_) {
        ApplyChoice(ChooseCount(count, requiredMatches_, searchNumbers_));
    }
}

void TFormRitardi::SorteClick(int sorte) {
    // Clicking the sorte already in force does nothing; otherwise ChooseSorte may also raise the
    // count.
    if (sorte != requiredMatches_) {
        ApplyChoice(ChooseSorte(sorte, numbersInPlay_, searchNumbers_));
    }
}

void TFormRitardi::ApplyChoice(const SearchChoice& choice) {
    numbersInPlay_ = choice.count;
    requiredMatches_ = choice.sorte;
    // Both groups are checked again because a choice can move the other group too: sorte 4 with
    // two numbers in play also checks count 4.
    countGroup_->button(numbersInPlay_)->setChecked(true);
    sorteGroup_->button(requiredMatches_)->setChecked(true);
    numberGrid_->setSelectionLimit(numbersInPlay_);
    // Calcola runs before the slots beyond the new count are cleared below; NumbersInPlay reads
    // only the first count slots, so those leftovers never enter the search.
    if (choice.search) {
        Calcola();
    } else {
        // Without a search the old report no longer matches the choice, so it is emptied.
        reportPane_->setReportLines({});
    }
    // Numbers beyond the count are no longer in play.
    for (int slot = numbersInPlay_; slot < MaxSearchNumbers; ++slot) {
        searchNumbers_[static_cast<std::size_t>(slot)] = 0;
        numberDisplays_[static_cast<std::size_t>(slot)]->setText(QString());
    }
}

void TFormRitardi::Calcola() {
    const TimedWork work(*statusBar_);
    const DrawArchive& archive = state_.Archive();
    // The search covers the period in force in the shared state at this moment, whereas the period
    // displays refresh only on showing and after the period dialog.
    const CombinationSearch search = SearchCombination(
        archive, state_.Period(), NumbersInPlay(searchNumbers_, numbersInPlay_), requiredMatches_);
    reportPane_->setReportLines(CombinationSearchReport(archive, search));
    ShowResult(search);
    // Clearing the selection ends the greyed-out state of the picked numbers, and the zero counter
    // makes the next click start a new set.
    numberGrid_->clearSelection();
    selectionCount_ = 0;
}

void TFormRitardi::ShowResult(const CombinationSearch& search) {
    // With no qualifying draw the previous result is forgotten and the drawn cells are emptied, so
    // the labels fall back to their captions alone.
    if (search.qualifyingDraws.empty()) {
        shown_.reset();
        for (QLabel* cell : drawnCells_) {
            cell->setText(QString());
        }
    } else {
        shown_ = search;
        const DrawArchive& archive = state_.Archive();
        // The front of qualifyingDraws is taken as the newest draw; its numbers at positions
        // 1..NumbersPerDraw fill the cells in position order.
        const int newest = search.qualifyingDraws.front();
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            const int drawn = archive.DrawNumber(newest, p);
            drawnCells_[static_cast<std::size_t>(p - 1)]->setText(QString::number(drawn));
        }
    }
    // Colouring must follow the texts just written, since ColourDrawnCells reads each number back
    // from its label.
    ColourDrawnCells();
    ShowResultTexts();
}

void TFormRitardi::ColourDrawnCells() {
    for (QLabel* cell : drawnCells_) {
        // Reads the number back from the label; an empty cell reads as 0.
        const int drawn = cell->text().toInt();
        const bool chosen = shown_ && std::find(shown_->numbers.begin(), shown_->numbers.end(),
                                                drawn) != shown_->numbers.end();
        SetTextColor(cell, chosen ? ChosenColor : OtherColor);
    }
}

void TFormRitardi::changeEvent(QEvent* event) {
    // A skin or palette change alters the background that ReadableTextColor shades against, so the
    // colours are worked out again before the base class handles the event.
    if (event->type() == QEvent::PaletteChange) {
        ColourDrawnCells();
    }
    RadarDialog::changeEvent(event);
}

void TFormRitardi::RicalcolaClick() {
    Calcola();
}

void TFormRitardi::ImpostaPeriodoClick() {
    // periodWindow_ reads null once that window is destroyed; the displays are refreshed in either
    // case, and also after a cancelled dialog.
    if (periodWindow_ != nullptr) {
        periodWindow_->exec();
    }
    RefreshPeriodDisplays();
}

void TFormRitardi::Shown() {
    // Showing the window picks up any period set elsewhere while it was hidden.
    RefreshPeriodDisplays();
}

}  // namespace radar
