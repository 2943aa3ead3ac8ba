/*
 * Shows the chosen draw and the draws before it as rows with check boxes, and paints the checked
 * rows as polygons on the circle. The calendar and the check boxes feed chosenDraw_ and checked_.
 * FillRows rebuilds the rows for the chosen draw, and Redraw hands the rows and checks to
 * CyclometryView, which rebuilds its picture at its current side on every paint. Programmed
 * changes to the grid and the calendar run with their signals blocked, so only the user's actions
 * reach the handlers. Saving asks for a path and writes the same picture the view shows.
 */
#include "cyclometry_window.h"

#include "core/radar_state.h"
#include "cyclometry_painter.h"
#include "ui/busy_cursor.h"
#include "ui/grid_view.h"
#include "ui/message_dialog.h"
#include "ui/widget_makers.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

// The folder pictures were last saved to, beside the report folders.
const QString PictureFamily = QStringLiteral("Ciclometria");
// The date and check columns come before one column for each number of a draw.
constexpr int ColumnCount = TFormCiclometria::FirstNumberColumn + NumbersPerDraw;
constexpr int CellPadding = 8;
// The smallest side the view may shrink to, in pixels.
constexpr int SmallestSide = 160;

// The file dialog; a name typed without a suffix takes the chosen type's.
QString AskPictureFileName(QWidget* parent, const QString& caption, const QString& folder,
                           const QString& filter) {
    QString chosenFilter;
    QString path = QFileDialog::getSaveFileName(parent, caption, folder, filter, &chosenFilter);
    // A name typed with any suffix is kept as typed, for example "chart.jpg", which is then
    // written as PNG. A bare "chart" chosen under the SVG filter becomes "chart.svg".
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += chosenFilter.contains(QLatin1String("*.svg")) ? QStringLiteral(".svg")
                                                              : QStringLiteral(".png");
    }
    return path;
}

QTableWidgetItem* MakeCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Enabled only: the cell cannot be selected or edited. FillRows also makes the check cells
    // checkable.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

CyclometryView::CyclometryView(const DrawArchive& archive, QWidget* parent)
    : QWidget(parent), archive_(archive) {
    setMinimumSize(SmallestSide, SmallestSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CyclometryView::ShowDraws(const std::array<int, CyclometryRowCount>& rows,
                               const CyclometryRowFlags& checked) {
    rows_ = rows;
    checked_ = checked;
    update();
}

int CyclometryView::Side() const {
    // The shorter side, so the square always fits. A 400 x 300 widget draws on a square of side
    // 300.
    return std::min(width(), height());
}

QPoint CyclometryView::Origin() const {
    // Centres the square: for 400 x 300 the origin is (50, 0).
    return {(width() - Side()) / 2, (height() - Side()) / 2};
}

CyclometryPicture CyclometryView::Picture() const {
    // The picture is built at the current side, so a saved picture has the size the view has on
    // screen.
    return DrawCyclometry(archive_, rows_, checked_, Side());
}

QSize CyclometryView::sizeHint() const {
    return {DefaultCyclometrySide, DefaultCyclometrySide};
}

void CyclometryView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paints white over the whole widget, including the strips beside the centred square.
    painter.fillRect(rect(), Qt::white);
    painter.translate(Origin());
    PaintCyclometry(painter, Picture());
}

TFormCiclometria::TFormCiclometria(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCiclometria"), mainWindow),
      state_(state),
      askSaveFileName_(AskPictureFileName) {
    BuildControls();
    ApplyTexts();
    // Only the first row starts checked. Shown resets the checks in the same way.
    checked_[0] = true;
    ChooseNewestDraw();
    FillRows();
    Redraw();
    KeepPlacement();
}

void TFormCiclometria::BuildControls() {
    circleView_ = new CyclometryView(state_.Archive(), this);
    circleView_->setObjectName(QStringLiteral("Image1"));

    rowGrid_ = new QTableWidget(CyclometryRowCount, ColumnCount, this);
    rowGrid_->setObjectName(QStringLiteral("Grid1"));
    rowGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rowGrid_->setSelectionMode(QAbstractItemView::NoSelection);
    rowGrid_->setWordWrap(false);
    rowGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowGrid_->verticalHeader()->hide();
    rowGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row heights, together with the fixed grid size set in ApplyTexts, keep every row in
    // view without scroll bars.
    rowGrid_->verticalHeader()->setDefaultSectionSize(rowGrid_->fontMetrics().height() + 6);
    rowGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rowGrid_->horizontalHeader()->setSectionsClickable(false);
    // Fires for every change of an item, including the ones FillRows makes. FillRows blocks the
    // grid's signals for that reason.
    connect(rowGrid_, &QTableWidget::itemChanged, this, &TFormCiclometria::RowCheckClick);

    calLotto_ = new QCalendarWidget(this);
    calLotto_->setObjectName(QStringLiteral("CalLotto"));
    calLotto_->setFirstDayOfWeek(Qt::Monday);
    calLotto_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // ShowCalendarDay blocks this signal, so only the user's picks choose a draw.
    connect(calLotto_, &QCalendarWidget::selectionChanged, this,
            &TFormCiclometria::CalLottoDateChange);

    dateLabel_ = MakeLabel(this, QStringLiteral("LData"));
    dateLabel_->setAlignment(Qt::AlignCenter);
    QFont bold = dateLabel_->font();
    bold.setBold(true);
    dateLabel_->setFont(bold);

    saveButton_ = MakeButton(this, QStringLiteral("SaveImageButton"), this,
                             &TFormCiclometria::SalvaImmagineClick);
    chiudiButton_ = MakeButton(this, QStringLiteral("chiudi"), this, &TFormCiclometria::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(chiudiButton_);

    auto* side = new QVBoxLayout;
    side->addWidget(rowGrid_);
    side->addWidget(calLotto_);
    side->addWidget(dateLabel_);
    side->addStretch(1);
    side->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(circleView_, 1);
    layout->addLayout(side);
}

void TFormCiclometria::ApplyTexts() {
    setWindowTitle(tr("Ciclometria"));
    // Month and day names follow the program's language.
    calLotto_->setLocale(QLocale());
    // The check column has no heading; the number columns read "1°", "2°" and so on.
    QStringList headings{tr("Data"), QString()};
    for (int p = 1; p <= NumbersPerDraw; ++p) {
        headings << QString::number(p) + QStringLiteral("°");
    }
    rowGrid_->setHorizontalHeaderLabels(headings);
    saveButton_->setText(tr("Salva immagine"));
    chiudiButton_->setText(tr("Chiudi"));

    // The whole list shows without scrolling.
    SizeGridColumn(*rowGrid_, DateColumn, QStringLiteral("00/00/0000"), false);
    // The check column is as wide as the style's check indicator plus CellPadding on each side.
    rowGrid_->setColumnWidth(
        CheckColumn, rowGrid_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, rowGrid_) +
                         2 * CellPadding);
    for (int p = 0; p < NumbersPerDraw; ++p) {
        SizeGridColumn(*rowGrid_, FirstNumberColumn + p, QStringLiteral("00"), false);
    }
    const int frame = 2 * rowGrid_->frameWidth();
    // The grid's size is fixed at the columns' width and at the header plus all the rows, with
    // both frame edges added.
    rowGrid_->setFixedSize(rowGrid_->horizontalHeader()->length() + frame,
                           rowGrid_->horizontalHeader()->sizeHint().height() +
                               rowGrid_->verticalHeader()->length() + frame);
}

void TFormCiclometria::Shown() {
    // Each showing starts from the chosen draw alone.
    checked_.fill(false);
    checked_[0] = true;
    // Chooses nothing when a draw is already chosen. A draw picked earlier therefore stays chosen
    // across showings.
    ChooseNewestDraw();
    FillRows();
    Redraw();
}

void TFormCiclometria::ChooseNewestDraw() {
    const DrawArchive& archive = state_.Archive();
    // Runs only while no draw is chosen and the archive has at least one draw.
    if (chosenDraw_ >= 1 || archive.DrawCount() < 1) {
        return;
    }
    chosenDraw_ = archive.DrawCount();
    ShowCalendarDay(archive.DrawDay(chosenDraw_));
    dateLabel_->setText(archive.DrawDateText(chosenDraw_));
}

void TFormCiclometria::ShowCalendarDay(DayNumber day) {
    // A programmed move is no pick of the user's: it chooses nothing.
    const QSignalBlocker quiet(calLotto_);
    const QDate date = QDateFromDayNumber(day);
    calLotto_->setSelectedDate(date);
    // Turns the calendar to the month of the date as well as selecting it.
    calLotto_->setCurrentPage(date.year(), date.month());
}

void TFormCiclometria::FillRows() {
    const DrawArchive& archive = state_.Archive();
    // Rebuilt from chosenDraw_ on every call. The checks in checked_ stay per row position, not
    // per draw.
    rows_ = CyclometryRows(chosenDraw_);
    // Blocks itemChanged while the cells are replaced, so the check states set here do not reach
    // RowCheckClick.
    const QSignalBlocker quiet(rowGrid_);
    for (int row = 0; row < CyclometryRowCount; ++row) {
        const int draw = rows_[static_cast<std::size_t>(row)];
        // A row before the first draw stays empty, with no check box.
        rowGrid_->setItem(row, DateColumn,
                          MakeCell(draw > 0 ? archive.DrawDateText(draw) : QString()));
        auto* check = MakeCell(QString());
        if (draw > 0) {
            check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            check->setCheckState(checked_[static_cast<std::size_t>(row)] ? Qt::Checked
                                                                         : Qt::Unchecked);
            // The polygon's colour, so a row is easy to find on the circle.
            const unsigned color = CyclometryRowColors[static_cast<std::size_t>(row)];
            check->setBackground(QColor::fromRgb(color));
        }
        rowGrid_->setItem(row, CheckColumn, check);
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            rowGrid_->setItem(
                row, FirstNumberColumn + p - 1,
                MakeCell(draw > 0 ? QString::number(archive.DrawNumber(draw, p)) : QString()));
        }
    }
}

void TFormCiclometria::Redraw() {
    circleView_->ShowDraws(rows_, checked_);
}

void TFormCiclometria::CalLottoDateChange() {
    const DrawArchive& archive = state_.Archive();
    if (archive.DrawCount() < 1) {
        return;
    }
    const DayNumber day = DayNumberFromQDate(calLotto_->selectedDate());
    // The draw on or before the picked day. A day with no draw moves the calendar back to that
    // draw's day.
    if (const std::optional<int> found = DrawOnOrBefore(archive, day)) {
        chosenDraw_ = *found;
        if (archive.DrawDay(chosenDraw_) != day) {
            ShowCalendarDay(archive.DrawDay(chosenDraw_));
        }
        dateLabel_->setText(archive.DrawDateText(chosenDraw_));
    } else {
        // Before the first draw: the calendar goes to it, the rows stay.
        ShowCalendarDay(archive.DrawDay(1));
        dateLabel_->setText(archive.DrawDateText(1));
    }
    FillRows();
    Redraw();
}

void TFormCiclometria::RowCheckClick(QTableWidgetItem* item) {
    // Only the check column has checkable cells. Any other change is ignored.
    if (item->column() != CheckColumn) {
        return;
    }
    // The item's row is the index into checked_ and into rows_.
    checked_[static_cast<std::size_t>(item->row())] = item->checkState() == Qt::Checked;
    Redraw();
}

void TFormCiclometria::SetSaveFileNameAsker(FileNameAsker asker) {
    // An empty function brings back the file dialog, so there is always an asker to call.
    askSaveFileName_ = asker ? std::move(asker) : AskPictureFileName;
}

void TFormCiclometria::SalvaImmagineClick() {
    // Starts in the last folder pictures were saved to, or in the program's folder the first time.
    const QString remembered = state_.ReportFolders.value(PictureFamily);
    const QString path = askSaveFileName_(
        this, tr("Salva immagine"), remembered.isEmpty() ? state_.ProgramFolder() : remembered,
        tr("Immagine PNG (*.png);;Immagine SVG (*.svg)"));
    if (path.isEmpty()) {
        return;
    }
    // The folder is remembered before the write, so it is kept even when the write fails.
    state_.ReportFolders.insert(PictureFamily, QFileInfo(path).absolutePath());
    QString error;
    bool written = false;
    {
        // The busy cursor ends with this block, before any error message appears.
        const BusyCursor busy;
        written = SaveCyclometryPicture(path, circleView_->Picture(), error);
    }
    if (!written) {
        ShowMessageDialog(
            tr("Impossibile scrivere il file %1:\n%2").arg(QDir::toNativeSeparators(path), error),
            MessageKind::Error, MessageButton::Ok, 0, this);
    }
}

}  // namespace radar
