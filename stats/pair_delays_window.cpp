#include "pair_delays_window.h"

#include "ui/busy_cursor.h"

#include "core/radar_state.h"
#include "ui/clock_status_bar.h"
#include "ui/html_view.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"
#include "ui/window_placement.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace radar {

namespace {

const QString PlacementKey = QStringLiteral("FormRitardiAmbo2");
const QString ReportFamily = QStringLiteral("Ritardi");
constexpr int TimePanel = 0;
constexpr int TxtPage = 0;
constexpr int HtmlPage = 1;
constexpr int GridPage = 2;
// The role a grid cell gives its value by, so the sort orders numbers as numbers.
constexpr int SortRole = Qt::UserRole;

struct SetButton {
    const char* objectName;
    const char* text;
};

// By set size, from 3.
constexpr std::array<SetButton, 8> SetButtons{{
    {"SpeedButton2", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Terzina")},
    {"SetButton4", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Quartina")},
    {"SetButton5", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Cinquina")},
    {"SetButton6", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Sestina")},
    {"SetButton7", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Settina")},
    {"SetButton8", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Ottina")},
    {"SetButton9", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Nonina")},
    {"SetButton10", QT_TRANSLATE_NOOP("radar::TFormRitardiAmbo2", "Decina")},
}};

}  // namespace

// The grid of every pair with its delay and frequency, in pair order.
class PairGridModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetPairs(const PairMatrix& delays, const PairMatrix& frequencies) {
        beginResetModel();
        rows_.clear();
        rows_.reserve(PairCountAll);
        for (int a = 1; a < HighestNumber; ++a) {
            for (int b = a + 1; b <= HighestNumber; ++b) {
                rows_.push_back(Row{PairGridLabel(a, b), delays.At(a, b), frequencies.At(a, b)});
            }
        }
        endResetModel();
    }

    void SetHeadings(const QStringList& headings) {
        headings_ = headings;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        if (role == Qt::DisplayRole || role == SortRole) {
            switch (index.column()) {
                case 0:
                    return row.label;
                case 1:
                    return role == SortRole ? QVariant(row.delay) : QString::number(row.delay);
                case 2:
                    return role == SortRole ? QVariant(row.frequency)
                                            : QString::number(row.frequency);
                default:
                    break;
            }
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < headings_.size()) {
            return headings_[section];
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }

  private:
    static constexpr int ColumnCount = 3;
    struct Row {
        QString label;
        int delay = 0;
        int frequency = 0;
    };
    std::vector<Row> rows_;
    QStringList headings_;
};

TFormRitardiAmbo2::TFormRitardiAmbo2(RadarState& state, TFormCalendari* periodWindow,
                                     QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), periodWindow_(periodWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FormRitardiAmbo2"));
    BuildControls();
    ApplyTexts();
    Recompute();
    RestoreWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

TFormRitardiAmbo2::~TFormRitardiAmbo2() {
    SaveWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

void TFormRitardiAmbo2::BuildControls() {
    auto makeButton = [this](const QString& name, void (TFormRitardiAmbo2::*click)()) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    };
    amboButton_ = makeButton(QStringLiteral("SpeedButton1"), &TFormRitardiAmbo2::AmboClick);
    frequencyButton_ =
        makeButton(QStringLiteral("SpeedButton8"), &TFormRitardiAmbo2::FrequencyClick);
    for (int size = FirstSetSize; size <= LastSetSize; ++size) {
        const auto k = static_cast<std::size_t>(size - FirstSetSize);
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(SetButtons[k].objectName));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, size] { SetClick(size); });
        setButtons_[k] = button;
    }
    latePairsButton_ =
        makeButton(QStringLiteral("SpeedButton108"), &TFormRitardiAmbo2::LatePairsClick);
    allPairsButton_ =
        makeButton(QStringLiteral("SpeedButton11"), &TFormRitardiAmbo2::AllPairsClick);
    periodButton_ =
        makeButton(QStringLiteral("SpeedButton10"), &TFormRitardiAmbo2::ImpostaPeriodoClick);
    refreshButton_ = makeButton(QStringLiteral("SpeedButton1111"), &TFormRitardiAmbo2::Recompute);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(amboButton_);
    buttons->addWidget(frequencyButton_);
    for (QPushButton* button : setButtons_) {
        buttons->addWidget(button);
    }
    buttons->addWidget(latePairsButton_);
    buttons->addWidget(allPairsButton_);
    buttons->addStretch(1);
    buttons->addWidget(periodButton_);
    buttons->addWidget(refreshButton_);

    memoEdit_ = new ReportPane(state_, ReportFamily, this);
    memoEdit_->setObjectName(QStringLiteral("MemoEdit"));
    memoEdit_->setCommandVisible(ReportCommand::ToMiniEditor, false);

    webBrowser1_ = new HtmlView(this);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));

    gridModel_ = new PairGridModel(this);
    gridProxy_ = new QSortFilterProxyModel(this);
    gridProxy_->setSortRole(SortRole);
    gridProxy_->setSourceModel(gridModel_);
    sGrid1_ = new QTableView(this);
    sGrid1_->setObjectName(QStringLiteral("SGrid1"));
    sGrid1_->setModel(gridProxy_);
    sGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sGrid1_->verticalHeader()->hide();
    // Fixed rows and columns: the 861 rows are never measured one by one.
    sGrid1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sGrid1_->verticalHeader()->setDefaultSectionSize(sGrid1_->fontMetrics().height() + 4);
    QHeaderView* headings = sGrid1_->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Stretch);
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(true);
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    // A heading always sorts ascending, however often it is clicked, so the
    // view's own toggling sort stays off.
    connect(headings, &QHeaderView::sectionClicked, this, [this, headings](int column) {
        gridProxy_->sort(column, Qt::AscendingOrder);
        headings->setSortIndicator(column, Qt::AscendingOrder);
    });

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->insertTab(TxtPage, memoEdit_, QString());
    pages_->insertTab(HtmlPage, webBrowser1_, QString());
    pages_->insertTab(GridPage, sGrid1_, QString());

    auto* middle = new QHBoxLayout;
    middle->addLayout(buttons);
    middle->addWidget(pages_, 1);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addWidget(statusBar_);
}

void TFormRitardiAmbo2::ApplyTexts() {
    setWindowTitle(tr("Ritardi per Ambo in Lunghetta"));
    pages_->setTabText(TxtPage, tr("Txt"));
    pages_->setTabText(HtmlPage, tr("Html"));
    pages_->setTabText(GridPage, tr("Tabella"));
    gridModel_->SetHeadings({tr("Ambi"), tr("Ritardo"), tr("Frequenza")});
    amboButton_->setText(tr("Ambo"));
    frequencyButton_->setText(tr("Freq. ambi"));
    for (std::size_t k = 0; k < SetButtons.size(); ++k) {
        setButtons_[k]->setText(tr(SetButtons[k].text));
    }
    latePairsButton_->setText(tr("Ambi ritardatari"));
    allPairsButton_->setText(tr("Tutti gli ambi"));
    periodButton_->setText(tr("Imposta Periodo"));
    refreshButton_->setText(tr("Aggiorna"));
}

void TFormRitardiAmbo2::Recompute() {
    delayPeriod_ = state_.Period();
    delays_ = CalcolaRitardoAmbi(state_.Archive(), delayPeriod_);
}

void TFormRitardiAmbo2::ShowListing(const QStringList& text, const QString& page) {
    memoEdit_->setReportLines(text);
    ShowHtml(*webBrowser1_, page);
}

void TFormRitardiAmbo2::AmboClick() {
    const BusyCursor busy;
    QElapsedTimer timer;
    timer.start();
    const DrawArchive& archive = state_.Archive();
    const std::vector<SetEntry> pairs = RankPairs(delays_);
    ShowListing(RankedListingReport(pairs, static_cast<int>(pairs.size()) - 1),
                RankedListingPage(PairListing::Delay, 0, pairs,
                                  archive.DrawDateText(delayPeriod_.PeriodEnd),
                                  archive.DrawDateText(archive.LatestDraw())));
    statusBar_->setPanelText(TimePanel, QString::number(timer.elapsed()));
}

void TFormRitardiAmbo2::FrequencyClick() {
    const BusyCursor busy;
    QElapsedTimer timer;
    timer.start();
    const DrawArchive& archive = state_.Archive();
    const std::vector<SetEntry> pairs = RankPairs(CalcolaFrequenzaAmbi(archive, delayPeriod_));
    ShowListing(RankedListingReport(pairs, static_cast<int>(pairs.size()) - 1),
                RankedListingPage(PairListing::Frequency, 0, pairs,
                                  archive.DrawDateText(delayPeriod_.PeriodEnd),
                                  archive.DrawDateText(archive.LatestDraw())));
    statusBar_->setPanelText(TimePanel, QString::number(timer.elapsed()));
}

void TFormRitardiAmbo2::SetClick(int size) {
    const BusyCursor busy;
    QElapsedTimer timer;
    timer.start();
    const DrawArchive& archive = state_.Archive();
    const SetListing listing = ListSets(delays_, size);
    ShowListing(RankedListingReport(listing.entries, TxtListLimit, listing.truncated),
                RankedListingPage(PairListing::Set, size, listing.entries,
                                  archive.DrawDateText(delayPeriod_.PeriodEnd),
                                  archive.DrawDateText(archive.LatestDraw()), listing.truncated));
    statusBar_->setPanelText(TimePanel, QString::number(timer.elapsed()));
}

void TFormRitardiAmbo2::AllPairsClick() {
    const BusyCursor busy;
    QElapsedTimer timer;
    timer.start();
    const DrawArchive& archive = state_.Archive();
    const PairMatrix frequencies = CalcolaFrequenzaAmbi(archive, delayPeriod_);
    ShowListing(AllPairsReport(delays_, frequencies),
                AllPairsPage(delays_, frequencies, archive.DrawDateText(delayPeriod_.PeriodEnd),
                             archive.DrawDateText(archive.LatestDraw())));
    // New figures start in pair order until a heading is clicked again.
    gridProxy_->sort(-1);
    sGrid1_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    gridModel_->SetPairs(delays_, frequencies);
    pages_->setCurrentIndex(GridPage);
    statusBar_->setPanelText(TimePanel, QString::number(timer.elapsed()));
}

void TFormRitardiAmbo2::LatePairsClick() {
    const BusyCursor busy;
    QElapsedTimer timer;
    timer.start();
    memoEdit_->setReportLines(LatePairsReport(delays_));
    statusBar_->setPanelText(TimePanel, QString::number(timer.elapsed()));
}

void TFormRitardiAmbo2::ImpostaPeriodoClick() {
    if (periodWindow_ != nullptr) {
        periodWindow_->exec();
    }
    Recompute();
}

void TFormRitardiAmbo2::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Recompute();
        if (mainWindow_ != nullptr) {
            CenterOnWindow(*this, *mainWindow_);
        }
    }
    QDialog::showEvent(event);
}

void TFormRitardiAmbo2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

}  // namespace radar
