/*
 * Drives the page setup dialog and the print preview window through their widgets, as a user
 * would, and checks the print job they produce and the pages they show or write. Page setup tests
 * load a PrintJob into a TPageSetupDlg, type into its fields or click its tools, and read the job
 * back with Store. Preview tests build a TFormPrintPreview on a PDF printer in a temporary folder.
 * They move through pages and change zoom with tool buttons, the mouse and Alt keys, and count the
 * pages of each PDF written. Modal messages and the preview's own modal run are answered by the
 * support helpers, so no test waits for a person.
 */
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/pdf_support.h"
#include "ui/clock_status_bar.h"
#include "ui/page_setup_dialog.h"
#include "ui/print_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace radar;

namespace {

// Makes count distinct lines numbered from 1, so the line count alone decides how many pages a job
// fills; zero gives an empty list.
QStringList Numbered(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line) {
        lines.append(QStringLiteral("riga %1").arg(line));
    }
    return lines;
}

// A file that cannot be opened gives an empty array, so a missing output shows up as a failed
// startsWith check.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks the action up by object name and returns the widget that the first toolbar found shows for
// it. The result is null when the action or the toolbar is missing.
QWidget* ToolButton(QWidget& window, const char* actionName) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(actionName));
    auto* bar = window.findChild<QToolBar*>();
    return action != nullptr && bar != nullptr ? bar->widgetForAction(action) : nullptr;
}

void Click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A job on a PDF printer in a temporary folder.
struct PreviewFixture {
    // Members are destroyed in reverse order, so the preview goes first, then the printer, then
    // the folder holding printed.pdf.
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    TFormPrintPreview preview;

    // The printer is switched to PDF output before PrepareJob, so the job is laid out on that
    // paper and Print writes into the folder; show makes the tool bar and status bar live for
    // clicks.
    explicit PreviewFixture(int lineCount) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        PrintJob job = EditorPrintJob();
        job.lines = Numbered(lineCount);
        preview.PrepareJob(job, printer, nullptr);
        preview.show();
    }

    // Panel 1 of the status bar holds the page label, as " Pagina: n" with a leading space; the
    // bar is assumed present.
    QString PageText() const { return preview.findChild<ClockStatusBar*>()->panelText(1); }
};

}  // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    // One state, and so one settings file in folder_, is shared by every test; folder_ is declared
    // first, so it outlives the state.
    std::unique_ptr<RadarState> state_;

  private Q_SLOTS:
    void initTestCase() { state_ = std::make_unique<RadarState>(folder_.path()); }

    void centreSecondLineBecomesCentreItemTwo() {
        TPageSetupDlg dialog(state_->SettingsFile());
        PrintJob job;
        dialog.Load(job);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("Pages"));
        // Tab 1 holds the header and footer fields; texts[1] is the centre one of the left,
        // centre, right trio.
        pages->setCurrentIndex(1);
        QTextEdit* centre = dialog.headerFields().texts[1];
        // MacroAction0 inserts the page number macro; the test expects it disabled until a text
        // field has focus.
        QWidget* pageNumber = ToolButton(dialog, "MacroAction0");
        QVERIFY(!pageNumber->isEnabled());
        QTest::mouseClick(centre, Qt::LeftButton);
        centre->setFocus();
        // QTRY_VERIFY polls while events run, since the focus change reaches the tool only through
        // the event loop.
        QTRY_VERIFY(pageNumber->isEnabled());
        QTest::keyClicks(centre, QStringLiteral("Prima"));
        // Return starts a second line in the same field, and that line becomes an item of its own:
        // two items, the second with lineNumber 2 and its text ending in the $PAGENUM$ macro.
        QTest::keyClick(centre, Qt::Key_Return);
        QTest::keyClicks(centre, QStringLiteral("Pagina "));
        Click(pageNumber);
        QVERIFY(dialog.Store(job));
        QCOMPARE(job.header.items.size(), std::size_t(2));
        const HeaderFooterItem& second = job.header.items[1];
        QCOMPARE(second.text, QStringLiteral("Pagina $PAGENUM$"));
        QCOMPARE(second.alignment, HeaderFooterAlignment::Centre);
        QCOMPARE(second.lineNumber, 2);
        // Nothing was typed in the footer, so Store leaves no footer items.
        QVERIFY(job.footer.items.empty());
    }

    // Each margin field is labelled in words, not by the name of the value it
    // holds ("HFInternalMargin:"), and no two alike.
    void marginLabelsAreWords() {
        TPageSetupDlg dialog(state_->SettingsFile());
        // Catches a lower case letter followed by a capital, as in camelCase value names.
        static const QRegularExpression internalName(QStringLiteral("[a-z][A-Z]"));
        QStringList labels;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            for (int field = 0; field < PrintMarginFieldCount; ++field) {
                // A label counts only if its buddy is one of the margin fields, so each field
                // contributes exactly the labels tied to it.
                if (label->buddy() == dialog.marginField(static_cast<PrintMarginField>(field))) {
                    labels << label->text();
                }
            }
        }
        QCOMPARE(labels.size(), PrintMarginFieldCount);
        // The set has as many entries as there are fields only if no two labels share a text.
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), PrintMarginFieldCount);
        for (const QString& text : labels) {
            QVERIFY2(!text.contains(internalName), qPrintable(text));
            QVERIFY2(text.endsWith(QLatin1Char(':')), qPrintable(text));
        }
    }

    void loadAndStoreKeepTheJob() {
        PrintJob original = EditorPrintJob();
        // The values set here give Load and Store something to carry in each part: a font, frames,
        // a colour, line options and margins in centimetres.
        original.header.items[0].font.setBold(true);
        original.footer.frameLine = true;
        original.footer.mirrored = true;
        original.footer.lineColour = Qt::red;
        original.lineNumbers = true;
        original.wrapLines = false;
        original.margins.gutter = 2.5;
        original.margins.unit = MarginUnit::Centimetres;
        TPageSetupDlg dialog(state_->SettingsFile());
        dialog.Load(original);
        PrintJob stored;
        QVERIFY(dialog.Store(stored));
        QCOMPARE(stored.margins, original.margins);
        QCOMPARE(stored.lineNumbers, original.lineNumbers);
        QCOMPARE(stored.wrapLines, original.wrapLines);
        // Pointers to members let one loop check header and footer with the same comparisons.
        for (auto part : {&PrintJob::header, &PrintJob::footer}) {
            const HeaderFooter& want = original.*part;
            const HeaderFooter& got = stored.*part;
            QCOMPARE(got.frameLine, want.frameLine);
            QCOMPARE(got.frameBox, want.frameBox);
            QCOMPARE(got.frameShaded, want.frameShaded);
            QCOMPARE(got.mirrored, want.mirrored);
            QCOMPARE(got.lineColour, want.lineColour);
            QCOMPARE(got.items.size(), want.items.size());
            // Stored field by field: left, centre, right.
            for (const HeaderFooterItem& item : want.items) {
                // Items are matched by text, so the order Store produces does not matter; each
                // original text must be present.
                const auto found = std::find_if(
                    got.items.begin(), got.items.end(),
                    [&item](const HeaderFooterItem& other) { return other.text == item.text; });
                QVERIFY2(found != got.items.end(), qPrintable(item.text));
                QCOMPARE(found->alignment, item.alignment);
                QCOMPARE(found->font.family(), item.font.family());
                // QFont keeps either a pixel or a point size and reports -1 for the other, so both
                // are compared to catch a switch between them.
                QCOMPARE(found->font.pixelSize(), item.font.pixelSize());
                QCOMPARE(found->font.pointSize(), item.font.pointSize());
                QCOMPARE(found->font.bold(), item.font.bold());
            }
        }
    }

    void invalidNumberStopsAtItsField() {
        TPageSetupDlg dialog(state_->SettingsFile());
        PrintJob job = EditorPrintJob();
        QString message;
        bool focused = false;
        // Edit runs the dialog modally, so the edits are made by a zero-delay timer that fires
        // inside that loop; reject at the end makes Edit return false.
        QTimer::singleShot(0, &dialog, [&] {
            // 12,5 written with a comma is valid input; 1x on the top margin is the bad value.
            dialog.marginField(PrintMarginField::Left)->setText(QStringLiteral("12,5"));
            dialog.marginField(PrintMarginField::Top)->setText(QStringLiteral("1x"));
            dialog.marginField(PrintMarginField::Bottom)->setText(QStringLiteral("3"));
            // The second tab is made current so the test can see the dialog switch back to tab 0
            // to show the bad field.
            dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
            // Set up before the click, which opens the error message modally; the callback keeps
            // the text of the message's label.
            const test::ModalCloser closer([&message](QWidget& modal) {
                if (auto* text = modal.findChild<QLabel*>(QStringLiteral("TextLabel"))) {
                    message = text->text();
                }
            });
            Click(dialog.findChild<QPushButton*>(QStringLiteral("OkButton")));
            focused = dialog.focusWidget() == dialog.marginField(PrintMarginField::Top) &&
                      dialog.findChild<QTabWidget*>()->currentIndex() == 0;
            dialog.reject();
        });
        QVERIFY(!dialog.Edit(job));
        QCOMPARE(message, QStringLiteral("Numero non valido!"));
        QVERIFY(focused);
        // Afterwards the job holds 12.5 on the left but still 25 for top and bottom: neither the
        // bad top nor the bottom typed after it reaches the job.
        QCOMPARE(job.margins.left, 12.5);
        QCOMPARE(job.margins.top, 25.0);
        QCOMPARE(job.margins.bottom, 25.0);
    }

    // Unit indexes are 1 cm, 2 inches, 3 thousandths. The figures follow from fields in
    // millimetres: 25.4 mm is 1 inch or 2.54 cm, 50.8 mm is 2000 thousandths, and the loaded 12.7
    // mm header becomes 0,5 inch, 500 thousandths or 1,27 cm. Both comma and dot are accepted when
    // typed; the converted text uses a comma.
    void unitChangeConvertsTheFields_data() {
        QTest::addColumn<QString>("typedLeft");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QString>("shownLeft");
        QTest::addColumn<QString>("shownHeader");
        QTest::newRow("inches") << "25,4" << 2 << "1"
                                << "0,5";
        QTest::newRow("thousandths") << "50.8" << 3 << "2000"
                                     << "500";
        QTest::newRow("cm") << "25,4" << 1 << "2,54"
                            << "1,27";
    }

    void unitChangeConvertsTheFields() {
        QFETCH(QString, typedLeft);
        QFETCH(int, unitIndex);
        QFETCH(QString, shownLeft);
        QFETCH(QString, shownHeader);
        PrintJob job;
        // The header margin comes from the loaded job while the left one is typed, so both loaded
        // and typed values must be converted.
        job.margins.header = 12.7;
        TPageSetupDlg dialog(state_->SettingsFile());
        dialog.Load(job);
        dialog.marginField(PrintMarginField::Left)->setText(typedLeft);
        dialog.unitBox()->setCurrentIndex(unitIndex);
        QCOMPARE(dialog.marginField(PrintMarginField::Left)->text(), shownLeft);
        QCOMPARE(dialog.marginField(PrintMarginField::Header)->text(), shownHeader);
        PrintJob stored;
        QVERIFY(dialog.Store(stored));
        // The stored unit is the one the box shows, and the left margin reads back as the
        // converted figure.
        QCOMPARE(stored.margins.unit, dialog.shownUnit());
        QCOMPARE(MarginText(stored.margins.left), shownLeft);
    }

    void toolsMoveThroughThePages() {
        // 400 lines ensure at least three pages, so Next, Last and Previous each land on a
        // different page.
        PreviewFixture fixture(400);
        TFormPrintPreview& preview = fixture.preview;
        const int last = preview.pageCount();
        QVERIFY(last >= 3);
        QCOMPARE(fixture.PageText(), QStringLiteral(" Pagina: 1"));
        QVERIFY(!ToolButton(preview, "PreviousAction")->isEnabled());
        struct Step {
            const char* button;
            int page;
        };
        // Order matters: each step starts from the page the step before it left.
        for (const Step& step : {Step{"NextAction", 2}, Step{"LastAction", last},
                                 Step{"PreviousAction", last - 1}, Step{"FirstAction", 1}}) {
            Click(ToolButton(preview, step.button));
            QCOMPARE(preview.currentPage(), step.page);
            QCOMPARE(fixture.PageText(), QStringLiteral(" Pagina: %1").arg(step.page));
        }
        Click(ToolButton(preview, "LastAction"));
        // On the last page Next is disabled, as Previous is on the first.
        QVERIFY(!ToolButton(preview, "NextAction")->isEnabled());
    }

    // Right and middle buttons halve and left doubles, held within 25 to 400: 50 goes to 25, 25
    // stays 25, and 300 would double to 600 but stops at 400. From whole-page mode a left click is
    // expected to give exactly 100 % rather than a doubled fitted value, and every click leaves
    // the mode at Percent.
    void mouseZooms_data() {
        QTest::addColumn<PreviewZoomMode>("mode");
        QTest::addColumn<int>("percent");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("right halves") << PreviewZoomMode::Percent << 50 << Qt::RightButton << 25;
        QTest::newRow("not below 25") << PreviewZoomMode::Percent << 25 << Qt::RightButton << 25;
        QTest::newRow("middle halves")
            << PreviewZoomMode::Percent << 200 << Qt::MiddleButton << 100;
        QTest::newRow("left doubles") << PreviewZoomMode::Percent << 100 << Qt::LeftButton << 200;
        QTest::newRow("not above 400") << PreviewZoomMode::Percent << 300 << Qt::LeftButton << 400;
        QTest::newRow("whole page to 100")
            << PreviewZoomMode::WholePage << 100 << Qt::LeftButton << 100;
    }

    void mouseZooms() {
        QFETCH(PreviewZoomMode, mode);
        QFETCH(int, percent);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, expected);
        PreviewFixture fixture(10);
        fixture.preview.resize(300, 300);  // whole page comes to well under 100 %
        fixture.preview.setZoom({mode, percent});
        QWidget* page = fixture.preview.findChild<QWidget*>(QStringLiteral("PageView"));
        QTest::mouseClick(page, button, {}, QPoint(5, 5));
        QCOMPARE(fixture.preview.zoom(), (PreviewZoom{PreviewZoomMode::Percent, expected}));
    }

    void zoomMenuAndButton() {
        PreviewFixture fixture(10);
        TFormPrintPreview& preview = fixture.preview;
        auto* zoom = preview.findChild<QToolButton*>(QStringLiteral("ZoomButton"));
        // The indexes used below rely on this order: 5 is 200% and 1 is the page-width mode.
        const QList<QAction*> choices = zoom->menu()->actions();
        QStringList texts;
        for (QAction* choice : choices) {
            texts.append(choice->text());
        }
        QCOMPARE(texts, QStringList({"Pagina intera", "Larghezza pagina", "25%", "50%", "100%",
                                     "200%", "400%"}));
        choices.at(5)->trigger();
        QCOMPARE(preview.zoom(), (PreviewZoom{PreviewZoomMode::Percent, 200}));
        choices.at(1)->trigger();
        QCOMPARE(preview.zoom().mode, PreviewZoomMode::PageWidth);
        // x = 3 hits the button's main part, away from its menu arrow, and the test expects that
        // click to choose the whole page.
        QTest::mouseClick(zoom, Qt::LeftButton, {}, QPoint(3, zoom->height() / 2));
        QCOMPARE(preview.zoom().mode, PreviewZoomMode::WholePage);
        // The whole page is narrower than the page width.
        const int whole = preview.zoom().percent;
        choices.at(1)->trigger();
        QVERIFY(preview.zoom().percent > whole);
    }

    void exportAndPrintWriteEveryPage() {
        PreviewFixture fixture(300);
        TFormPrintPreview& preview = fixture.preview;
        const QString exported = fixture.dir.filePath(QStringLiteral("esportato"));
        QString filter;
        // The asker takes the place of the save dialog: it records the filter offered and answers
        // with a name lacking an extension.
        preview.setSaveFileNameAsker(
            [&](QWidget*, const QString&, const QString&, const QString& offered) {
                filter = offered;
                return exported;
            });
        Click(ToolButton(preview, "ExportPdfAction"));
        QVERIFY(filter.contains(QStringLiteral("*.pdf")));
        // The file is read with .pdf appended, so the export is expected to add the extension to a
        // bare name.
        const QByteArray pdf = ReadBytes(exported + QStringLiteral(".pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(test::PdfPageCount(pdf), preview.pageCount());

        // Print goes to the fixture's printer, whose PDF output file must get the same number of
        // pages.
        Click(ToolButton(preview, "PrintAction"));
        const QByteArray printed = ReadBytes(fixture.printer.outputFileName());
        QVERIFY(printed.startsWith("%PDF"));
        QCOMPARE(test::PdfPageCount(printed), preview.pageCount());
    }

    // With no printer on the system, Print offers the PDF file and writes it.
    void printWithoutAPrinterOffersAPdf() {
        // Skipped where a printer exists, since the no-printer path could not be reached there.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("this system has a printer");
        }
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        // NoPrinterFor must report that this printer has nothing to print on before the preview is
        // built with it.
        QVERIFY(NoPrinterFor(printer));
        TFormPrintPreview preview;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        preview.setSaveFileNameAsker(
            [&path](QWidget*, const QString&, const QString&, const QString&) { return path; });
        PrintJob job = EditorPrintJob();
        job.lines = Numbered(120);
        preview.PrepareJob(job, printer, nullptr);
        preview.show();
        // Answers each modal question with its ButtonYes and records its text; exactly one
        // question is expected.
        const test::ModalAnswerer yes(QStringLiteral("ButtonYes"));
        Click(ToolButton(preview, "PrintAction"));
        QCOMPARE(yes.texts,
                 QStringList{QStringLiteral(
                     "Nessuna Stampante disponibile.\nSalvare la stampa in un file PDF?")});
        // The PDF is written to the path the save asker returns.
        const QByteArray pdf = ReadBytes(path);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(test::PdfPageCount(pdf), preview.pageCount());
    }

    void printHintNamesThePrinter() {
        const PrintButtonHint hint = PrintButtonHintFor(QStringLiteral("Laser"));
        QCOMPARE(hint.toolTip, QStringLiteral("Stampa (Laser)"));
        QCOMPARE(hint.statusTip, QStringLiteral("Stampa il documento su Laser"));
        // An empty printer name gives no tool tip.
        QVERIFY(PrintButtonHintFor(QString()).toolTip.isEmpty());
    }

    // However small the window it previews for, the preview takes most of the
    // screen, wholly on it, and the whole page is shown large.
    void showJobOpensOverMostOfTheScreen() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QWidget over;
        // A small window well inside the screen, so a preview sized from it would fail the 80 %
        // checks.
        over.setGeometry(40, 50, 500, 420);
        TFormPrintPreview preview;
        QRect shown;
        PreviewZoom zoom;
        // ShowJob runs the preview modally; the closer reads its frame and zoom while it is up,
        // then closes it so ShowJob returns.
        const test::ModalCloser closer([&](QWidget& modal) {
            shown = modal.frameGeometry();
            zoom = static_cast<TFormPrintPreview&>(modal).zoom();
        });
        preview.ShowJob(EditorPrintJob(), printer, &over);
        const QRect screen = over.screen()->availableGeometry();
        QVERIFY(screen.contains(shown));
        // Integer arithmetic: on an available area of 1920 × 1080 the preview must be at least
        // 1536 × 864.
        QVERIFY(shown.width() >= screen.width() * 8 / 10);
        QVERIFY(shown.height() >= screen.height() * 8 / 10);
        QCOMPARE(zoom.mode, PreviewZoomMode::WholePage);
        // The page was a thumbnail at the old size of a small window.
        QVERIFY(zoom.percent >= 50);
        // Showing a job starts on page 1.
        QCOMPARE(preview.currentPage(), 1);
    }

    // The Alt keys of the page tools and of closing, each on the real window.
    void altKeysMoveThroughThePages() {
        PreviewFixture fixture(300);
        TFormPrintPreview& preview = fixture.preview;
        // Alt keys act only on an active window, hence the wait.
        preview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        QVERIFY(preview.pageCount() >= 3);
        // L goes to the last page, P back one, F to the first and N forward one; with at least
        // three pages each lands on a distinct page, and C closes the window.
        QTest::keyClick(&preview, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(preview.currentPage(), preview.pageCount());
        QTest::keyClick(&preview, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(preview.currentPage(), preview.pageCount() - 1);
        QTest::keyClick(&preview, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(preview.currentPage(), 1);
        QTest::keyClick(&preview, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(preview.currentPage(), 2);
        QTest::keyClick(&preview, Qt::Key_C, Qt::AltModifier);
        QVERIFY(!preview.isVisible());
    }
};

QTEST_MAIN(PrintPreviewTest)
#include "tst_print_preview.moc"
