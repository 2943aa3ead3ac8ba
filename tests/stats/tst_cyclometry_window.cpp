/*
 * Drives the cyclometry window, TFormCiclometria, through its grid, calendar, check boxes, picture
 * view and save button, and checks each state against the stats functions tested on their own.
 * Fixture loads up to fifteen generated draws into a program folder's state. Window builds and
 * shows the form on that state, reads grid rows, clicks the check indicator where the style draws
 * it, picks calendar dates and grabs what the view shows. A picked date sets the chosen draw,
 * which sets the ten rows; with the check flags, these give the picture DrawCyclometry builds at
 * the view's side. Saving goes through a replaceable file-name asker, which most tests replace
 * with Answer.
 */
#include "core/radar_state.h"
#include "stats/cyclometry.h"
#include "stats/cyclometry_painter.h"
#include "stats/cyclometry_window.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"

#include <QCalendarWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

using namespace radar;

namespace {

constexpr int DrawCount = 15;
// The third row, whose polygon takes the 0xFF00FF colour that FuchsiaPixels detects.
constexpr std::size_t FuchsiaRow = 2;

// Wednesdays and Saturdays from Saturday 6 January 2024: draw 8 is Wednesday
// 31 January, draw 9 Saturday 3 February.
std::vector<DrawRecord> CycleDraws() {
    return tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), DrawCount, 9);
}

QDate DateOf(const DrawArchive& archive, int index) {
    return QDateFromDayNumber(archive.DrawDay(index));
}

struct Fixture : test::ProgramFolder {
    // The full fifteen-draw schedule is cut to the first draws records, so the dates stay those of
    // the schedule. A count of 0 gives an empty archive.
    explicit Fixture(int draws = DrawCount) {
        std::vector<DrawRecord> records = CycleDraws();
        records.resize(static_cast<std::size_t>(draws));
        state.Archive().SetDraws(records);
    }
};

// Gives a test the options a grid's delegate draws a cell with.
struct CellOptions : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

struct Window {
    // The form is shown at construction, so everything done on showing has already run before any
    // test step.
    explicit Window(RadarState& state) : state(state), cycle(state) { cycle.show(); }
    template <typename T = QPushButton>
    T* Find(const QString& name) const {
        return test::FindChild<T>(cycle, name);
    }
    QTableWidget* Grid() const { return cycle.Grid(); }
    QTableWidgetItem* CheckCell(int row) const {
        return Grid()->item(row, TFormCiclometria::CheckColumn);
    }
    // A click on the row's check box, where the grid draws it.
    void ClickCheck(int row) const {
        // This builds the style option the grid's delegate would use for the cell, then asks the
        // style where it draws the check indicator. Clicking that centre goes through the grid's
        // own hit testing instead of setting the check state directly.
        const QModelIndex index = Grid()->model()->index(row, TFormCiclometria::CheckColumn);
        QStyleOptionViewItem option;
        option.initFrom(Grid()->viewport());
        option.rect = Grid()->visualRect(index);
        CellOptions().initStyleOption(&option, index);
        const QRect box =
            Grid()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, Grid());
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, box.center());
    }
    // The form reacts to this selection as to a user's pick, as calendarChoosesTheDraw shows.
    void PickDate(const QDate& date) const { cycle.Calendar()->setSelectedDate(date); }
    QString DateLabel() const { return Find<QLabel>(QStringLiteral("LData"))->text(); }
    QStringList RowTexts(int row) const {
        QStringList texts;
        for (int column = 0; column < Grid()->columnCount(); ++column) {
            texts << Grid()->item(row, column)->text();
        }
        return texts;
    }
    // The row as the archive holds it: date, no text by the check box, numbers.
    QStringList ArchiveRow(int draw) const {
        const DrawArchive& archive = state.Archive();
        QStringList texts{archive.DrawDateText(draw), QString()};
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            texts << QString::number(archive.DrawNumber(draw, p));
        }
        return texts;
    }
    QList<bool> CheckMarks() const {
        QList<bool> marks;
        for (int row = 0; row < CyclometryRowCount; ++row) {
            marks << (CheckCell(row)->checkState() == Qt::Checked);
        }
        return marks;
    }
    // What the widget shows of the picture: its square.
    QImage Shown() const {
        // This grabs the whole view, cuts out the Side by Side square at Origin where the picture
        // lies, and converts it to RGB32 so it compares with CyclometryImage.
        CyclometryView* view = cycle.Image();
        return view->grab()
            .toImage()
            .copy(QRect(view->Origin(), QSize(view->Side(), view->Side())))
            .convertToFormat(QImage::Format_RGB32);
    }
    CyclometryPicture Expected(const CyclometryRowFlags& checked) const {
        // The picture for the form's current rows at the view's current side, with check flags
        // chosen by the test.
        return DrawCyclometry(state.Archive(), cycle.Rows(), checked, cycle.Image()->Side());
    }
    RadarState& state;
    TFormCiclometria cycle;
};

int FuchsiaPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Fuchsia means high red and blue with low green. The blue, red and black used
            // elsewhere each fail one of these tests, and so does white.
            count += c.red() > 150 && c.blue() > 150 && c.green() < 100 ? 1 : 0;
        }
    }
    return count;
}

CyclometryRowFlags OnlyRow(std::size_t row) {
    CyclometryRowFlags checked{};
    checked[row] = true;
    return checked;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An unreadable path gives empty bytes, which then fail the comparison with the expected
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records how many times the form asked for a file name, and with which start folder and filter.
struct FileQuestion {
    int count = 0;
    QString folder;
    QString filter;
};

// Stands in for the save dialog: it records the question and returns path, and an empty path acts
// as a cancel. The lambda holds question by reference, so question must outlive every click that
// uses it.
TFormCiclometria::FileNameAsker Answer(const QString& path, FileQuestion& question) {
    return
        [path, &question](QWidget*, const QString&, const QString& folder, const QString& filter) {
            ++question.count;
            question.folder = folder;
            question.filter = filter;
            return path;
        };
}

}  // namespace

class TestCyclometryWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void startsOnTheNewestDraw() {
        Fixture f;
        Window w(f.state);
        QCOMPARE(w.cycle.windowTitle(), QStringLiteral("Ciclometria"));
        // With fifteen draws the newest, 15, is chosen at opening, and grid row k shows draw 15 -
        // k.
        QCOMPARE(w.cycle.ChosenDraw(), DrawCount);
        QCOMPARE(w.cycle.Rows(), CyclometryRows(DrawCount));
        QCOMPARE(w.Grid()->rowCount(), 10);
        QStringList headings;
        for (int column = 0; column < w.Grid()->columnCount(); ++column) {
            headings << w.Grid()->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headings, QStringList({"Data", "", "1°", "2°", "3°", "4°", "5°", "6°"}));
        for (int row = 0; row < CyclometryRowCount; ++row) {
            QCOMPARE(w.RowTexts(row), w.ArchiveRow(DrawCount - row));
            QVERIFY(w.CheckCell(row)->flags() & Qt::ItemIsUserCheckable);
        }
        // Counting Wednesdays and Saturdays from 6 January, draw 15 falls on Saturday 24 February
        // 2024.
        QCOMPARE(w.RowTexts(0).at(0), QStringLiteral("24/02/2024"));
        // Only the first row starts checked, so the picture holds one polygon.
        QCOMPARE(w.CheckMarks(), QList<bool>({true, false, false, false, false, false, false, false,
                                              false, false}));
        QCOMPARE(w.DateLabel(), QStringLiteral("24/02/2024"));
        QCOMPARE(w.cycle.Calendar()->selectedDate(), QDate(2024, 2, 24));
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(1));
        QCOMPARE(w.cycle.Image()->objectName(), QStringLiteral("Image1"));
        QCOMPARE(w.cycle.Calendar()->objectName(), QStringLiteral("CalLotto"));
    }

    // The draw on or before the date picked; the calendar moves to its day.
    void calendarChoosesTheDraw_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("daysAfter");
        QTest::newRow("a draw's day") << 8 << 0;
        // Draw 8 is Wednesday 31 January, so 1 and 2 February come before draw 9 on the 3rd and
        // still choose draw 8.
        QTest::newRow("between two draws") << 8 << 1;
        QTest::newRow("the day before the next") << 8 << 2;
        QTest::newRow("past the newest draw") << 15 << 10;
        QTest::newRow("the first draw") << 1 << 0;
    }
    void calendarChoosesTheDraw() {
        QFETCH(int, draw);
        QFETCH(int, daysAfter);
        Fixture f;
        Window w(f.state);
        const DrawArchive& archive = f.state.Archive();
        // The form's choice must agree with DrawOnOrBefore for the same day. The calendar then
        // moves to the chosen draw's own date, not the date picked.
        w.PickDate(DateOf(archive, draw).addDays(daysAfter));
        QCOMPARE(w.cycle.ChosenDraw(), draw);
        QCOMPARE(
            DrawOnOrBefore(archive, DayNumberFromQDate(DateOf(archive, draw).addDays(daysAfter))),
            std::optional<int>(draw));
        QCOMPARE(w.cycle.Calendar()->selectedDate(), DateOf(archive, draw));
        QCOMPARE(w.DateLabel(), archive.DrawDateText(draw));
        QCOMPARE(w.cycle.Rows(), CyclometryRows(draw));
        QCOMPARE(w.RowTexts(0), w.ArchiveRow(draw));
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(1));
        // The single polygon starts at the dot of the draw's first stored number.
        QCOMPARE(w.cycle.Image()->Picture().polygons.front().points[0],
                 CyclometryGeometry(w.cycle.Image()->Side()).Dot(archive.DrawNumber(draw, 1)));
    }

    void wednesdayAfterSaturday() {
        Fixture f;
        Window w(f.state);
        // Sunday 4 February: back to Saturday 3 February, draw 9.
        w.PickDate(QDate(2024, 2, 4));
        QCOMPARE(w.cycle.ChosenDraw(), 9);
        QCOMPARE(w.cycle.Calendar()->selectedDate(), QDate(2024, 2, 3));
        QCOMPARE(w.DateLabel(), QStringLiteral("03/02/2024"));
    }

    // Before the first draw: the calendar goes to the first draw's day, the
    // rows keep the draw chosen before.
    void dateBeforeTheFirstDraw() {
        Fixture f;
        Window w(f.state);
        const DrawArchive& archive = f.state.Archive();
        // Draw 8 is chosen first, so keeping it can be told apart from falling back to draw 1 or
        // draw 15.
        w.PickDate(DateOf(archive, 8));
        const QStringList before = w.RowTexts(0);
        w.PickDate(QDate(2023, 12, 25));
        // The calendar and the label move to the first draw's day, while ChosenDraw and the rows
        // stay on draw 8.
        QCOMPARE(w.cycle.Calendar()->selectedDate(), QDate(2024, 1, 6));
        QCOMPARE(w.DateLabel(), QStringLiteral("06/01/2024"));
        QCOMPARE(w.cycle.ChosenDraw(), 8);
        QCOMPARE(w.cycle.Rows(), CyclometryRows(8));
        QCOMPARE(w.RowTexts(0), before);
        QCOMPARE(w.RowTexts(0), w.ArchiveRow(8));
    }

    // Fewer than nine draws before the chosen one: the rest stay empty, with
    // no check box, and draw nothing even when all the others are checked.
    void rowsBeforeTheFirstDrawStayEmpty() {
        Fixture f;
        Window w(f.state);
        const DrawArchive& archive = f.state.Archive();
        // Draw 4 has only three draws before it, so rows 4 to 9 hold nothing.
        w.PickDate(DateOf(archive, 4));
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(w.RowTexts(row), w.ArchiveRow(4 - row));
        }
        for (int row = 4; row < CyclometryRowCount; ++row) {
            // Each empty row has eight empty texts, one per column, and no check state at all
            // rather than an unchecked one.
            QCOMPARE(w.RowTexts(row), QStringList(8, QString()));
            QVERIFY(!(w.CheckCell(row)->flags() & Qt::ItemIsUserCheckable));
            QVERIFY(!w.CheckCell(row)->data(Qt::CheckStateRole).isValid());
        }
        // Rows 1 to 3, plus row 0 checked at opening, give four polygons.
        for (int row = 1; row < 4; ++row) {
            w.ClickCheck(row);
        }
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(4));
        w.ClickCheck(6);  // nothing there to check
        QCOMPARE(w.cycle.Checked()[6], false);
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(4));
    }

    // A check box click redraws; each showing starts from row 1 alone.
    void checkBoxesRedrawAndResetOnShowing() {
        Fixture f;
        Window w(f.state);
        // A click toggles the box. Rows 1 and 4 join row 0, giving three polygons in row order
        // with row 1's red second. A further click on row 0 unchecks it.
        w.ClickCheck(1);
        w.ClickCheck(4);
        QCOMPARE(w.CheckMarks(),
                 QList<bool>({true, true, false, false, true, false, false, false, false, false}));
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(3));
        QCOMPARE(w.cycle.Image()->Picture().polygons.at(1).color, 0xFF0000U);
        w.ClickCheck(0);
        QCOMPARE(w.cycle.Checked()[0], false);
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(2));

        // Hiding and showing again resets the checks to row 0 alone and redraws with one blue
        // polygon.
        w.cycle.hide();
        w.cycle.show();
        QCOMPARE(w.CheckMarks(), QList<bool>({true, false, false, false, false, false, false, false,
                                              false, false}));
        QCOMPARE(w.cycle.Checked(), OnlyRow(0));
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(1));
        QCOMPARE(w.cycle.Image()->Picture().polygons.front().color, 0x0000FFU);
    }

    // The chosen draw stays from one showing to the next.
    void chosenDrawOutlivesTheShowing() {
        Fixture f;
        Window w(f.state);
        w.PickDate(DateOf(f.state.Archive(), 5));
        w.cycle.hide();
        w.cycle.show();
        QCOMPARE(w.cycle.ChosenDraw(), 5);
        QCOMPARE(w.RowTexts(0), w.ArchiveRow(5));
    }

    // What the widget shows is the picture DrawCyclometry gives for its side.
    void viewShowsThePicture() {
        Fixture f;
        Window w(f.state);
        // Row 0 starts checked, so clicking row 2 gives two polygons. The shown square must match
        // CyclometryImage pixel for pixel.
        w.ClickCheck(FuchsiaRow);
        CyclometryRowFlags checked = OnlyRow(0);
        checked[FuchsiaRow] = true;
        QCOMPARE(w.cycle.Image()->Picture().polygons.size(), std::size_t(2));
        QCOMPARE(w.Shown(), CyclometryImage(w.Expected(checked)));
    }

    // Unchecked, the third row's fuchsia polygon is gone and only the circle
    // with its dots remains.
    void uncheckingEveryRowLeavesTheCircle() {
        Fixture f;
        Window w(f.state);
        w.ClickCheck(FuchsiaRow);
        QVERIFY(FuchsiaPixels(w.Shown()) > 0);
        // Row 0 was checked at opening, so clicking it and the fuchsia row again leaves no row
        // checked.
        w.ClickCheck(0);
        w.ClickCheck(FuchsiaRow);
        QCOMPARE(w.cycle.Checked(), CyclometryRowFlags{});
        QVERIFY(w.cycle.Image()->Picture().polygons.empty());
        QCOMPARE(FuchsiaPixels(w.Shown()), 0);
        // With nothing checked, the shown square equals the bare picture and differs from the
        // picture with row 0.
        QCOMPARE(w.Shown(), CyclometryImage(w.Expected(CyclometryRowFlags{})));
        QVERIFY(w.Shown() != CyclometryImage(w.Expected(OnlyRow(0))));
    }

    void pictureGrowsWithTheWindow() {
        Fixture f;
        Window w(f.state);
        CyclometryView* view = w.cycle.Image();
        w.cycle.resize(800, 600);
        // processEvents lets the resize reach the view before Side is read.
        QCoreApplication::processEvents();
        const int before = view->Side();
        // The side follows the smaller of the view's width and height.
        QCOMPARE(before, std::min(view->width(), view->height()));
        QVERIFY(before >= 400);
        w.cycle.resize(1100, 900);
        QCoreApplication::processEvents();
        QVERIFY(view->Side() > before);
        QCOMPARE(view->Side(), std::min(view->width(), view->height()));
        // The picture is rebuilt at the new side.
        QCOMPARE(view->Picture().side, view->Side());
    }

    void saveImageWritesTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("svg");
        QTest::newRow("png") << "circle.png" << false;
        QTest::newRow("svg") << "circle.svg" << true;
        QTest::newRow("SVG in capitals") << "circle.SVG" << true;
        QTest::newRow("another suffix is PNG") << "circle.pic" << false;
    }
    void saveImageWritesTheFile() {
        QFETCH(QString, name);
        QFETCH(bool, svg);
        Fixture f;
        Window w(f.state);
        QTemporaryDir target;
        const QString path = QDir(target.path()).filePath(name);
        FileQuestion question;
        // The asker replaces the real dialog. It must be asked exactly once, start in the program
        // folder while no folder is remembered yet, and offer both png and svg in its filter.
        w.cycle.SetSaveFileNameAsker(Answer(path, question));
        w.ClickCheck(1);
        QTest::mouseClick(w.Find(QStringLiteral("SaveImageButton")), Qt::LeftButton);
        QCOMPARE(question.count, 1);
        QCOMPARE(question.folder, f.state.ProgramFolder());
        QVERIFY(question.filter.contains(QStringLiteral("*.png")));
        QVERIFY(question.filter.contains(QStringLiteral("*.svg")));
        const CyclometryPicture picture = w.cycle.Image()->Picture();
        // Rows 0 and 1 are checked, so the saved picture holds two polygons.
        QCOMPARE(picture.polygons.size(), std::size_t(2));
        if (svg) {
            QCOMPARE(ReadBytes(path), CyclometrySvg(picture));
        } else {
            QImage written;
            QVERIFY(written.load(path, "PNG"));
            QCOMPARE(written.convertToFormat(QImage::Format_RGB32), CyclometryImage(picture));
        }
        // The next picture starts in the same folder.
        w.cycle.SetSaveFileNameAsker(Answer(QString(), question));
        QTest::mouseClick(w.Find(QStringLiteral("SaveImageButton")), Qt::LeftButton);
        QCOMPARE(question.count, 2);
        QCOMPARE(question.folder, target.path());
    }

    void cancelWritesNothing() {
        Fixture f;
        Window w(f.state);
        FileQuestion question;
        w.cycle.SetSaveFileNameAsker(Answer(QString(), question));
        QTest::mouseClick(w.Find(QStringLiteral("SaveImageButton")), Qt::LeftButton);
        QCOMPARE(question.count, 1);
        // A cancelled save remembers no folder and writes no file into the program folder.
        QVERIFY(f.state.ReportFolders.isEmpty());
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList());
    }

    // Through the real dialog: a name typed without a suffix takes the type
    // chosen in the dialog.
    void saveDialogAddsTheChosenType() {
        Fixture f;
        Window w(f.state);
        QTemporaryDir target;
        // A folder stored under the key Ciclometria makes the real dialog open there.
        f.state.ReportFolders.insert(QStringLiteral("Ciclometria"), target.path());
        QString shownFolder;
        // ModalCloser handles the dialog once it is open: it selects the second name filter, types
        // a bare name and accepts.
        const test::ModalCloser closer([&](QWidget& window) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&window)) {
                shownFolder = dialog->directory().absolutePath();
                dialog->selectNameFilter(dialog->nameFilters().at(1));
                // Typed in the folder the dialog opened on.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name != nullptr);
                name->clear();
                QTest::keyClicks(name, QStringLiteral("picture"));
                static_cast<QDialog*>(dialog)->accept();  // as the Save button does
            }
        });
        QTest::mouseClick(w.Find(QStringLiteral("SaveImageButton")), Qt::LeftButton);
        QCOMPARE(shownFolder, QDir(target.path()).absolutePath());
        // With the second filter selected, the bare name gets the .svg suffix.
        const QString written = QDir(target.path()).filePath(QStringLiteral("picture.svg"));
        QVERIFY(QFileInfo::exists(written));
        QCOMPARE(ReadBytes(written), CyclometrySvg(w.cycle.Image()->Picture()));
    }

    void unwritableFileIsReported() {
        Fixture f;
        Window w(f.state);
        // The missing subfolder makes the write fail.
        const QString path = QDir(f.folder.path()).filePath(QStringLiteral("missing/circle.png"));
        FileQuestion question;
        w.cycle.SetSaveFileNameAsker(Answer(path, question));
        QString message;
        // The error box is modal and blocks the click below, so a zero-delay timer queued
        // beforehand reads its text and closes it from inside that modal loop.
        QTimer::singleShot(0, &w.cycle, [&message] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* label = modal->findChild<QLabel*>(QStringLiteral("TextLabel"))) {
                    message = label->text();
                }
                modal->close();
            }
        });
        QTest::mouseClick(w.Find(QStringLiteral("SaveImageButton")), Qt::LeftButton);
        // The message must name the path with native separators.
        QVERIFY2(message.startsWith(QStringLiteral("Impossibile scrivere il file ") +
                                    QDir::toNativeSeparators(path)),
                 qPrintable(message));
        // A failed write leaves no file behind.
        QVERIFY(!QFileInfo::exists(path));
    }

    void chiudiCloses() {
        Fixture f;
        Window w(f.state);
        QVERIFY(w.cycle.isVisible());
        QTest::mouseClick(w.Find(QStringLiteral("chiudi")), Qt::LeftButton);
        QVERIFY(!w.cycle.isVisible());
    }

    // With no draw at all the window shows the bare circle and ignores the
    // calendar.
    void emptyArchive() {
        Fixture f(0);
        Window w(f.state);
        // With no draws, no draw is chosen and every row stays empty.
        QCOMPARE(w.cycle.ChosenDraw(), 0);
        for (int row = 0; row < CyclometryRowCount; ++row) {
            QCOMPARE(w.RowTexts(row), QStringList(8, QString()));
        }
        // A picked date then changes nothing, leaving the date label empty and no polygon.
        w.PickDate(QDate(2024, 3, 1));
        QCOMPARE(w.cycle.ChosenDraw(), 0);
        QCOMPARE(w.DateLabel(), QString());
        QVERIFY(w.cycle.Image()->Picture().polygons.empty());
    }

    void languageChange() {
        Fixture f;
        Window w(f.state);
        test::StubTranslator english({{QStringLiteral("Ciclometria"), QStringLiteral("Cyclometry")},
                                      {QStringLiteral("Chiudi"), QStringLiteral("Close")},
                                      {QStringLiteral("Data"), QStringLiteral("Date")}});
        // Installing a translator posts a LanguageChange event. Sending posted events delivers it
        // at once, so the form retranslates before the checks.
        QVERIFY(QCoreApplication::installTranslator(&english));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.cycle.windowTitle(), QStringLiteral("Cyclometry"));
        QCOMPARE(w.Find(QStringLiteral("chiudi"))->text(), QStringLiteral("Close"));
        QCOMPARE(w.Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Date"));
        QCoreApplication::removeTranslator(&english);
        // Removing the translator and sending the event again restores the original texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.cycle.windowTitle(), QStringLiteral("Ciclometria"));
    }
};

QTEST_MAIN(TestCyclometryWindow)
#include "tst_cyclometry_window.moc"
