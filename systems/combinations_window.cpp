/*
 * Shows the combination figures in a dialog. Two spin boxes pick N and k, a third holds the draw
 * count, and a grid of read-only boxes has one column per class and one row per FigureRow. A
 * change to N or k goes through NumbersChanged or TicketSizeChanged, which keep k <= N and then
 * call Recompute. Recompute asks ComputeCombinationFigures for fresh figures, and ShowClass fills
 * each class's column, taking its text from FigureText and its colour from FigureShade and
 * ShadeStyle. The class and row names use the "CombinationFigures" translation context, the same
 * one the text report uses.
 */
#include "combinations_window.h"

#include "core/program_info.h"
#include "core/radar_state.h"

#include "ui/clock_status_bar.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace radar {

namespace {

// Index of the status bar panel that shows the program version.
constexpr int VersionPanel = 0;
constexpr const char* FiguresContext = "CombinationFigures";
constexpr int DefaultClientWidth = 584;
constexpr int DefaultClientHeight = 263;
// Upper bound of the draw count box, which shows whole draws only.
constexpr int LargestDrawTotal = 999999;

// Maps Replication1..Replication4 to 1..4. Every other row falls outside that range, e.g.
// CombinationsN gives −2 and GrossWin gives 5, and IsReplication depends on that.
int ReplicationIndex(FigureRow row) {
    return static_cast<int>(row) - static_cast<int>(FigureRow::Replication1) + 1;
}

bool IsReplication(FigureRow row) {
    const int r = ReplicationIndex(row);
    return r >= 1 && r <= ReplicationRows;
}

// The context must match the QT_TRANSLATE_NOOP marks, or the names stay untranslated.
QString FiguresText(const char* text) {
    return QCoreApplication::translate(FiguresContext, text);
}

// Decimals with "," as the separator, whatever the system's locale.
QString DecimalText(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Fixed text colours on fixed backgrounds, so a skin's colours never make a
// shaded box unreadable.
QString ShadeStyle(BoxShade shade) {
    // Normal yields an empty style sheet, which clears any colour a box kept from an earlier
    // recompute.
    switch (shade) {
        case BoxShade::Whole:
            return QStringLiteral("QLineEdit { background-color: #ffff00; color: #000000; }");
        case BoxShade::Perfect:
            return QStringLiteral("QLineEdit { background-color: #00ff00; color: #000000; }");
        case BoxShade::Loss:
            return QStringLiteral("QLineEdit { background-color: #ff0000; color: #ffffff; }");
        case BoxShade::Normal:
            break;
    }
    return {};
}

}  // namespace

// Perfect outranks Whole: in a perfect class the tickets box and every λ box turn green, even one
// that alone would be yellow. Red applies only to the two win rows, and every other row is Normal.
BoxShade FigureShade(const ClassFigures& figures, FigureRow row) {
    const auto wholeShade = [&figures](bool whole) {
        if (figures.perfect) {
            return BoxShade::Perfect;
        }
        return whole ? BoxShade::Whole : BoxShade::Normal;
    };
    if (row == FigureRow::Tickets) {
        return wholeShade(figures.ticketsWhole);
    }
    if (IsReplication(row)) {
        // Looks up λ(c, c − r). For example, the Replication2 row of the terno reads j = 1.
        const auto whole = figures.replicationWhole.find(figures.sorte - ReplicationIndex(row));
        return whole == figures.replicationWhole.end() ? BoxShade::Normal
                                                       : wholeShade(whole->second);
    }
    if (row == FigureRow::GrossWin) {
        return figures.grossRed ? BoxShade::Loss : BoxShade::Normal;
    }
    if (row == FigureRow::NetWin) {
        return figures.netRed ? BoxShade::Loss : BoxShade::Normal;
    }
    return BoxShade::Normal;
}

// Replication rows reach the default branch and read λ(c, c − r), and a missing key yields
// nothing. The cycle yields nothing when the class has no tickets, and ShowClass then leaves that
// box's earlier text in place.
std::optional<QString> FigureText(const ClassFigures& figures, FigureRow row) {
    switch (row) {
        case FigureRow::CombinationsN:
            return QString::number(figures.combinationsN);
        case FigureRow::CombinationsK:
            return QString::number(figures.combinationsK);
        case FigureRow::Tickets:
            return DecimalText(figures.tickets, 1);
        case FigureRow::GrossWin:
            return DecimalText(figures.grossWin, 2);
        case FigureRow::NetWin:
            return DecimalText(figures.netWin, 2);
        case FigureRow::Cycle:
            if (figures.cycle) {
                return DecimalText(*figures.cycle, 2);
            }
            return std::nullopt;
        case FigureRow::ExpectedHits:
            return DecimalText(figures.expectedHits, 2);
        default:
            break;
    }
    const auto lambda = figures.replication.find(figures.sorte - ReplicationIndex(row));
    if (lambda == figures.replication.end()) {
        return std::nullopt;
    }
    return DecimalText(lambda->second, 1);
}

// BuildControls must run before ApplyTexts, which writes into the labels it creates. The draw
// count starts from the archive's count. Recompute then fills every box once, because no spin-box
// signal has fired yet.
TFormCombinazioni::TFormCombinazioni(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCombinazioni"), mainWindow),
      state_(state) {
    BuildControls();
    ApplyTexts();
    draws_->setValue(state_.Archive().DrawCount());
    Recompute();
    resize(DefaultClientWidth, DefaultClientHeight);
    KeepPlacement();
}

void TFormCombinazioni::BuildControls() {
    numbersLabel_ = new QLabel(this);
    numbers_ = new QSpinBox(this);
    numbers_->setObjectName(QStringLiteral("CSLong2"));
    // Setting the range on a new box moves its value from 0 to 1. This clamp happens before the
    // slots are connected, so it does not start a recompute.
    numbers_->setRange(1, MaxCombinationNumbers);
    ticketSizeLabel_ = new QLabel(this);
    ticketSize_ = new QSpinBox(this);
    ticketSize_->setObjectName(QStringLiteral("CSLong3"));
    ticketSize_->setRange(1, MaxCombinationTicketSize);
    drawsLabel_ = new QLabel(this);
    draws_ = new QDoubleSpinBox(this);
    draws_->setObjectName(QStringLiteral("Totale"));
    draws_->setDecimals(0);
    draws_->setRange(0, LargestDrawTotal);
    draws_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Connected only after both spin boxes exist, because each slot reads the other box.
    connect(numbers_, &QSpinBox::valueChanged, this, &TFormCombinazioni::NumbersChanged);
    connect(ticketSize_, &QSpinBox::valueChanged, this, &TFormCombinazioni::TicketSizeChanged);

    auto* inputs = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             numbersLabel_, numbers_, ticketSizeLabel_, ticketSize_, drawsLabel_, draws_}) {
        inputs->addWidget(widget);
    }
    inputs->addStretch(1);

    auto* figures = new QGridLayout;
    // Headings sit in grid row 0, columns 1..5. Row labels take column 0, so figure row r sits in
    // grid row r + 1.
    for (int c = 1; c <= CombinationClasses; ++c) {
        auto* heading = new QLabel(this);
        heading->setAlignment(Qt::AlignCenter);
        classHeadings_[static_cast<std::size_t>(c - 1)] = heading;
        figures->addWidget(heading, 0, c);
    }
    for (int r = 0; r < FigureRowCount; ++r) {
        const auto row = static_cast<FigureRow>(r);
        auto* label = new QLabel(this);
        rowLabels_[static_cast<std::size_t>(r)] = label;
        figures->addWidget(label, r + 1, 0);
        for (int c = 1; c <= CombinationClasses; ++c) {
            // The replication row r holds λ(c, c − r) only where c − r >= 1.
            if (IsReplication(row) && c - ReplicationIndex(row) < 1) {
                continue;
            }
            auto* box = new QLineEdit(this);
            // Named from the row index and the class, so Box3_2 holds λ(2, 1) of the ambo.
            box->setObjectName(QStringLiteral("Box%1_%2").arg(r).arg(c));
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignRight);
            // Skipped cells keep nullptr in boxes_, which Box returns and ShowClass skips.
            boxes_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)] = box;
            figures->addWidget(box, r + 1, c);
        }
    }

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setPanelText(VersionPanel, ProgramVersion());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    // Stretch factor 1 gives the figures grid all the extra height.
    layout->addLayout(figures, 1);
    layout->addWidget(statusBar_);
}

// tr() uses this dialog's own context for the input labels. The class and row names are looked up
// in "CombinationFigures".
void TFormCombinazioni::ApplyTexts() {
    setWindowTitle(tr("Combinazioni"));
    numbersLabel_->setText(tr("Totale numeri (1-42):"));
    ticketSizeLabel_->setText(tr("Numeri per Giocata (1-10):"));
    drawsLabel_->setText(tr("Totale Estrazioni"));
    // The class and row names radar-cli prints for the same figures.
    static constexpr std::array<const char*, CombinationClasses> classes{
        QT_TRANSLATE_NOOP("CombinationFigures", "Estratto"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Ambo"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Terno"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Quaterna"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Cinquina")};
    for (std::size_t c = 0; c < classes.size(); ++c) {
        classHeadings_[c]->setText(FiguresText(classes[c]));
    }
    // Indexed by FigureRow, so its order must follow the enum. The four nullptr slots are the
    // replication rows, whose labels are built below with their level.
    static constexpr std::array<const char*, FigureRowCount> rows{
        QT_TRANSLATE_NOOP("CombinationFigures", "Combinazioni N"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Combinazioni k"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Giocate"),
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        QT_TRANSLATE_NOOP("CombinationFigures", "Vincita Lorda Teorica"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Vincita Netta Teorica"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Valore Ciclo"),
        QT_TRANSLATE_NOOP("CombinationFigures", "Estrazioni Teoriche")};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<FigureRow>(r);
        // For example, Replication3 reads "Ripetizioni (c-3)".
        rowLabels_[r]->setText(IsReplication(row) ? QCoreApplication::translate(
                                                        "CombinationFigures", "Ripetizioni (c-%1)")
                                                        .arg(ReplicationIndex(row))
                                                  : FiguresText(rows[r]));
    }
}

// Only the class is range-checked here; `row` indexes boxes_ directly.
QLineEdit* TFormCombinazioni::Box(FigureRow row, int sorte) const {
    if (sorte < 1 || sorte > CombinationClasses) {
        return nullptr;
    }
    return boxes_[static_cast<std::size_t>(row)][static_cast<std::size_t>(sorte - 1)];
}

// Lowering N below k first pulls k down to N. That setValue emits valueChanged, and
// TicketSizeChanged then finds N >= k and recomputes, so one change gives one recompute. Example:
// N goes from 10 to 5 with k = 8, so k becomes 5 and the figures are for 5 and 5.
void TFormCombinazioni::NumbersChanged(int numbers) {
    if (ticketSize_->value() > numbers) {
        ticketSize_->setValue(numbers);  // recomputes in turn
        return;
    }
    Recompute();
}

// Raising k above N pushes N up to k. NumbersChanged then finds k <= N and does the single
// recompute.
void TFormCombinazioni::TicketSizeChanged(int ticketSize) {
    if (numbers_->value() < ticketSize) {
        numbers_->setValue(ticketSize);  // recomputes in turn
        return;
    }
    Recompute();
}

// Reads the draw count and the configured odds on every call, so both take effect at the next
// recompute.
void TFormCombinazioni::Recompute() {
    const CombinationFigures figures = ComputeCombinationFigures(
        numbers_->value(), ticketSize_->value(), draws_->value(), state_.Settings().Odds);
    for (const ClassFigures& figure : figures.classes) {
        ShowClass(figure);
    }
}

// Walks every row of this class's column and skips the cells that have no box. The shade is
// written both as the int property "shade" and as a style sheet on every pass, so a box that loses
// its shade also loses its colour.
void TFormCombinazioni::ShowClass(const ClassFigures& figures) {
    for (int r = 0; r < FigureRowCount; ++r) {
        const auto row = static_cast<FigureRow>(r);
        QLineEdit* box = Box(row, figures.sorte);
        if (box == nullptr) {
            continue;
        }
        // Nothing here leaves the box's current text unchanged.
        if (const std::optional<QString> text = FigureText(figures, row)) {
            box->setText(*text);
        }
        const BoxShade shade = FigureShade(figures, row);
        box->setProperty("shade", static_cast<int>(shade));
        box->setStyleSheet(ShadeStyle(shade));
    }
}

}  // namespace radar
