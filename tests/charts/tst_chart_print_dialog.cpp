/*
 * Drives TPrintDlg through PrintChart on a small QCustomPlot and checks what it prints, shows and
 * remembers. Fixture builds the state from a temporary folder, and each test points the printer at
 * a PDF file there. While PrintChart sits in its modal window, ModalCloser and ModalAnswerer hand
 * that window to the test, which reads the geometry of named children and clicks named buttons.
 * Because one dialog object serves several PrintChart calls, some tests open it twice to check
 * that orientation, fit and picture placement carry over.
 */
#include "charts/chart_print_dialog.h"
#include "core/radar_state.h"
#include "support/modal_support.h"

#include <qcustomplot.h>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace radar;
using radar::test::ModalAnswerer;
using radar::test::ModalCloser;

namespace {

struct Fixture {
    // Members are built in declaration order, so folder exists before state takes its path, and
    // state exists before dialog is given it.
    Fixture() : state(folder.path()), dialog(state) {
        plot.addGraph();
        // Four points with distinct values give the printed page axes, labels and a curve to draw.
        plot.graph(0)->setData({1, 2, 3, 4}, {5, 17, 42, 8});
        plot.rescaleAxes();
        // Wider than tall, so by default the chart takes the wide shape that
        // firstUseSetsOrientation expects to become landscape.
        plot.resize(632, 321);
    }
    QString PdfPath() const { return folder.filePath(QStringLiteral("chart.pdf")); }
    // A .pdf output file name makes QPrinter write a PDF file there.
    void PrintToPdf() { dialog.Printer().setOutputFileName(PdfPath()); }

    QTemporaryDir folder;
    RadarState state;
    TPrintDlg dialog;
    QCustomPlot plot;
};

QRect Geometry(QWidget& dialog, const char* name) {
    // The geometry is relative to the child's parent widget.
    return dialog.findChild<QWidget*>(QLatin1String(name))->geometry();
}

void Click(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

// The page shape less 10 % of its width and height on each side.
QRect PrintableOf(QRect page) {
    // Takes 10 % of each side, rounded, but never less than 1 pixel: a 258-wide page loses
    // lround(25.8) = 26 on each side.
    const int dx = std::max(1, int(std::lround(page.width() * 0.1)));
    const int dy = std::max(1, int(std::lround(page.height() * 0.1)));
    return page.adjusted(dx, dy, -dx, -dy);
}

// Drags with the left button from `from` to `to`, in the picture's coordinates.
void Drag(QWidget& picture, QPoint from, QPoint to) {
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    QTest::mouseMove(&picture, to);
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, to);
}

}  // namespace

class TestChartPrintDialog : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void printWritesTheChart();
    void cancelPrintsNothing();
    void firstUseSetsOrientation_data();
    void firstUseSetsOrientation();
    void laterUseKeepsTheUsersOrientation();
    void fitToPageFillsThePrintable();
    void picturePositionKeptBetweenPrints();
    void noPrinterSaysSo();
    void printThatCannotStartSaysWhy();
};

void TestChartPrintDialog::printWritesTheChart() {
    Fixture f;
    f.PrintToPdf();
    QString caption;
    {
        // Records the window title, then prints.
        ModalCloser closer([&](QWidget& modal) {
            caption = modal.windowTitle();
            Click(modal, "PrintButton");
        });
        f.dialog.PrintChart(f.plot);
    }
    // The dialog's own name, and where it prints.
    QCOMPARE(caption, QStringLiteral("Stampa Grafici - PDF"));
    // An empty page is about 1 KB; the axes, labels and points make many more.
    QVERIFY2(QFileInfo(f.PdfPath()).size() > 4000,
             qPrintable(QString::number(QFileInfo(f.PdfPath()).size())));
}

void TestChartPrintDialog::cancelPrintsNothing() {
    Fixture f;
    f.PrintToPdf();
    {
        // CloseButton leaves the dialog without printing, so the PDF must never be created.
        ModalAnswerer answerer(QStringLiteral("CloseButton"));
        f.dialog.PrintChart(f.plot);
    }
    QVERIFY(!QFileInfo::exists(f.PdfPath()));
}

void TestChartPrintDialog::firstUseSetsOrientation_data() {
    QTest::addColumn<QSize>("plotSize");
    QTest::addColumn<int>("orientation");
    QTest::newRow("wide") << QSize(632, 321) << int(QPageLayout::Landscape);
    QTest::newRow("tall") << QSize(300, 500) << int(QPageLayout::Portrait);
    QTest::newRow("square") << QSize(400, 400) << int(QPageLayout::Portrait);
}

void TestChartPrintDialog::firstUseSetsOrientation() {
    QFETCH(QSize, plotSize);
    QFETCH(int, orientation);
    Fixture f;
    f.PrintToPdf();
    // Start from the other orientation, so only the first use can bring it.
    f.dialog.Printer().setPageOrientation(
        orientation == QPageLayout::Landscape ? QPageLayout::Portrait : QPageLayout::Landscape);
    f.plot.resize(plotSize);
    QRect shape;
    {
        ModalCloser closer([&](QWidget& modal) { shape = Geometry(modal, "PageShape"); });
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(int(f.dialog.Printer().pageLayout().orientation()), orientation);
    QCOMPARE(shape.width() > shape.height(), orientation == QPageLayout::Landscape);
}

void TestChartPrintDialog::laterUseKeepsTheUsersOrientation() {
    Fixture f;
    f.PrintToPdf();
    // The setup step becomes a lambda that turns the page portrait and reports success, so
    // clicking PrinterButton changes the orientation directly.
    f.dialog.SetPrinterSetup([](QPrinter& printer, QWidget*) {
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    });
    {
        ModalCloser closer([](QWidget& modal) { Click(modal, "PrinterButton"); });
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(f.dialog.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    QRect shape;
    {
        ModalCloser closer([&](QWidget& modal) { shape = Geometry(modal, "PageShape"); });
        // The chart is still wide, yet the page must stay portrait: the first use's orientation
        // choice is not made again.
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(f.dialog.Printer().pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(shape.height() > shape.width());
}

void TestChartPrintDialog::fitToPageFillsThePrintable() {
    Fixture f;
    f.PrintToPdf();
    QRect original;
    QRect fitted;
    QRect shape;
    {
        ModalCloser closer([&](QWidget& modal) {
            original = Geometry(modal, "Picture");
            // Index 1 of FitCombo is fit to page.
            modal.findChild<QComboBox*>(QStringLiteral("FitCombo"))->setCurrentIndex(1);
            fitted = Geometry(modal, "Picture");
            shape = Geometry(modal, "PageShape");
        });
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(fitted, PrintableOf(shape));
    QVERIFY(original != fitted);  // a 632 × 321 chart does not share the page's shape
    // Fit to page holds for any plot shape, and the choice stays for the next print.
    f.plot.resize(200, 400);
    {
        // The page shape from the first print still applies, since the printer's page has not
        // changed.
        ModalCloser closer([&](QWidget& modal) { fitted = Geometry(modal, "Picture"); });
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(fitted, PrintableOf(shape));
}

void TestChartPrintDialog::picturePositionKeptBetweenPrints() {
    Fixture f;
    f.PrintToPdf();
    QRect before;
    QRect moved;
    QRect resized;
    {
        ModalCloser closer([&](QWidget& modal) {
            auto* picture = modal.findChild<QWidget*>(QStringLiteral("Picture"));
            before = picture->geometry();
            const QPoint centre = picture->rect().center();
            // A drag that starts in the middle of the picture moves it.
            Drag(*picture, centre, centre + QPoint(-20, 15));
            moved = picture->geometry();
            // A press 3 pixels inside the right edge grabs that edge, so this drag resizes
            // instead.
            const QPoint rightEdge(picture->width() - 3, picture->height() / 2);
            Drag(*picture, rightEdge, rightEdge + QPoint(-60, 0));
            resized = picture->geometry();
        });
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(moved, before.translated(-20, 15));
    QCOMPARE(resized.topLeft(), moved.topLeft());
    QCOMPARE(resized.width(), moved.width() - 60);
    // The height follows the width, keeping the picture's aspect.
    QCOMPARE(resized.height(),
             int(std::lround(resized.width() * double(moved.height()) / moved.width())));
    QRect again;
    {
        ModalCloser closer([&](QWidget& modal) { again = Geometry(modal, "Picture"); });
        // A fresh PrintChart on the same dialog must show the picture where the user left it.
        f.dialog.PrintChart(f.plot);
    }
    QCOMPARE(again, resized);
}

// Without a printer the chart is offered as a PDF file instead; declined,
// nothing is printed and the dialog never opens.
void TestChartPrintDialog::noPrinterSaysSo() {
    Fixture f;
    // The dialog is told there is no printer.
    f.dialog.SetPrinterCheck([] { return false; });
    QSignalSpy finished(&f.dialog, &QDialog::finished);
    {
        // Declines the offer to save as PDF.
        ModalAnswerer answerer(QStringLiteral("ButtonNo"));
        f.dialog.PrintChart(f.plot);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral(
                     "Nessuna Stampante disponibile.\nSalvare la stampa in un file PDF?")});
    }
    // finished never fires, showing that the dialog itself was never shown.
    QCOMPARE(finished.count(), 0);
}

void TestChartPrintDialog::printThatCannotStartSaysWhy() {
    Fixture f;
    // The missing subfolder makes the PDF unwritable, so printing cannot start.
    const QString unwritable = f.folder.filePath(QStringLiteral("missing/chart.pdf"));
    f.dialog.Printer().setOutputFileName(unwritable);
    // The chart needs a real on-screen frame so that the message's position can be compared with
    // it.
    f.plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.plot));
    QString text;
    QPoint centre;
    // The message box appears only after PrintButton is clicked inside the print dialog's
    // callback. Its closer is created there, just before the click, so it is ready for the second
    // modal window.
    std::optional<ModalCloser> message;
    {
        ModalCloser printDialog([&](QWidget& modal) {
            message.emplace([&](QWidget& box) {
                text = box.findChild<QLabel*>(QStringLiteral("TextLabel"))->text();
                centre = box.frameGeometry().center();
            });
            Click(modal, "PrintButton");
        });
        f.dialog.PrintChart(f.plot);
    }
    // The message names the path with the platform's separators.
    QVERIFY2(text.contains(QDir::toNativeSeparators(unwritable)), qPrintable(text));
    // Over the chart's window, not somewhere on the screen.
    QVERIFY((centre - f.plot.frameGeometry().center()).manhattanLength() <= 2);
}

QTEST_MAIN(TestChartPrintDialog)
#include "tst_chart_print_dialog.moc"
