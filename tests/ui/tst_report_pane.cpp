/*
 * Exercises ReportPane, a QScintilla editor pane for plain report text, and the free functions
 * that lay report lines out on printed pages. Dialogs the pane would open are replaced by injected
 * askers for file names, fonts and printer setup, so each command's action can be triggered and
 * the question it asked checked. Windows the pane opens itself, such as messages, the context menu
 * and the print preview, run their own event loops and are handled by zero-delay timers that fire
 * inside them. RadarState carries the folder each report family last used from one pane to the
 * next.
 */
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/pdf_support.h"
#include "ui/print_preview_window.h"
#include "ui/report_pane.h"
#include "ui/report_printer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

// What a pane asked when it wanted a file name.
struct FileQuestion {
    // How many times the asker ran, so a test can tell one question from none.
    int count = 0;
    // Folder and filter hold the last question only.
    QString folder;
    QString filter;
};

// Builds an asker that always answers path and, when question is given, logs each call into it;
// question must outlive the asker. An empty path stands for a cancelled dialog.
ReportPane::FileNameAsker Answer(const QString& path, FileQuestion* question = nullptr) {
    return
        [path, question](QWidget*, const QString&, const QString& folder, const QString& filter) {
            if (question != nullptr) {
                ++question->count;
                question->folder = folder;
                question->filter = filter;
            }
            return path;
        };
}

// Closes the next modal message, keeping its text. Tied to `context`, so a
// message that never comes leaves no timer behind for a later test.
void CloseNextMessage(QObject* context, QString& text) {
    // The timer fires once the triggered command enters the message box's event loop; with no
    // modal up it does nothing. text is held by reference and must stay alive until then.
    QTimer::singleShot(0, context, [&text] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("TextLabel"))) {
            text = label->text();
        }
        modal->close();
    });
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList NumberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        // Right-aligns the number in four columns, so every line has the same width.
        lines << QStringLiteral("%1  03 17 45 62 88").arg(i, 4);
    }
    return lines;
}

QString StyleFontFamily(const ReportPane& pane, int style) {
    // Zeroed so the name that SCI_STYLEGETFONT writes ends in a terminator inside the buffer.
    char name[256] = {};
    pane.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style),
                       static_cast<void*>(name));
    return QString::fromLatin1(name);
}

int StylePointSize(const ReportPane& pane, int style) {
    // SCI_STYLEGETSIZE returns the style's size in whole points.
    return static_cast<int>(
        pane.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, static_cast<unsigned long>(style)));
}

}  // namespace

// What the print preview's PDF export of a pane wrote, and what the preview showed.
struct PreviewExport {
    bool fitsPage = false;
    QString actionText;
    FileQuestion question;
    QByteArray bytes;
};

// Triggering the command opens the preview modally, so the work happens in a timer that fires
// inside it. It notes whether the preview opened fitted to the whole page, triggers Export PDF,
// whose save question goes to the asker set on the pane, then rejects the preview. If no preview
// is up, nothing is exported and bytes stay empty.
PreviewExport ExportThroughPreview(ReportPane& pane, const QString& pdf) {
    PreviewExport exported;
    pane.setSaveFileNameAsker(Answer(pdf, &exported.question));
    QTimer::singleShot(0, &pane, [&exported] {
        auto* preview = qobject_cast<TFormPrintPreview*>(QApplication::activeModalWidget());
        if (preview == nullptr) {
            return;
        }
        exported.fitsPage = preview->zoom().mode == PreviewZoomMode::WholePage;
        if (auto* exportPdf = preview->findChild<QAction*>(QStringLiteral("ExportPdfAction"))) {
            exported.actionText = exportPdf->text();
            exportPdf->trigger();
        }
        preview->reject();
    });
    pane.action(ReportCommand::PrintPreview)->trigger();
    exported.bytes = ReadBytes(pdf);
    return exported;
}

class TestReportPane : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void paneIsPlainUnwrappedEditableText() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        QVERIFY(pane.lexer() == nullptr);
        QVERIFY(!pane.isReadOnly());
        QCOMPARE(pane.wrapMode(), QsciScintilla::WrapNone);
        // Every margin must have zero width.
        for (int margin = 0; margin < pane.margins(); ++margin) {
            QCOMPARE(pane.marginWidth(margin), 0);
        }
        // Plain text is drawn in style 0: it must carry the report font too.
        for (int style : {0, int(QsciScintillaBase::STYLE_DEFAULT)}) {
            QCOMPARE(StyleFontFamily(pane, style), pane.reportFont().family());
            QCOMPARE(StylePointSize(pane, style), pane.reportFont().pointSize());
        }
        // Empty lines and trailing spaces must survive a round trip.
        const QStringList lines{QStringLiteral("Ruota  Estratti"), QString(),
                                QStringLiteral("Città 12 34 ")};
        pane.setReportLines(lines);
        QCOMPARE(pane.reportLines(), lines);
        // Both Windows and old Mac line breaks become plain breaks, and reportText joins the lines
        // with a newline and no final break.
        pane.setReportText(QStringLiteral("a\r\nb\rc"));
        QCOMPARE(pane.reportLines(), QStringList({"a", "b", "c"}));
        QCOMPARE(pane.reportText(), QStringLiteral("a\nb\nc"));
    }

    // Courier New at 10 points is chosen when that family is in the list; otherwise the fallback
    // passed in comes back unchanged in family and size, even when plain Courier is there.
    void reportFontIsCourierNewWhenInstalled_data() {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("installed")
            << QStringList{"Arial", "Courier New", "Verdana"} << "Courier New" << 10;
        QTest::newRow("missing") << QStringList{"Arial", "Courier"} << "Desktop Fixed" << 9;
    }

    void reportFontIsCourierNewWhenInstalled() {
        QFETCH(QStringList, families);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const QFont font = ChooseReportFont(families, QFont(QStringLiteral("Desktop Fixed"), 9));
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSize(), pointSize);
    }

    // Every item in Italian; where the pane only saves, its item says where to.
    void contextMenuShowsTheReportCommands_data() {
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QStringList>("expected");
        // Hiding page setup leaves Open and Save. Hiding Open renames Save to say it writes to a
        // file and shows page setup.
        QTest::newRow("open and save") << int(ReportCommand::PageSetup)
                                       << QStringList{"Apri",
                                                      "Salva",
                                                      "Impostazione stampante",
                                                      "Settaggio Font",
                                                      "Anteprima di Stampa",
                                                      "Passa a MiniEditor"};
        QTest::newRow("save only")
            << int(ReportCommand::Open)
            << QStringList{"Salva su File",  "Settaggio pagina",    "Impostazione stampante",
                           "Settaggio Font", "Anteprima di Stampa", "Passa a MiniEditor"};
    }

    void contextMenuShowsTheReportCommands() {
        QFETCH(int, hidden);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setCommandVisible(static_cast<ReportCommand>(hidden), false);
        pane.show();
        QStringList shown;
        // The menu's exec blocks, so a timer reads it: only visible actions are listed, in menu
        // order, and the menu is closed to end its loop.
        QTimer::singleShot(0, &pane, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->isVisible()) {
                    shown << action->text();
                }
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                pane.mapToGlobal(QPoint(5, 5)));
        // Sent to the viewport, where the scroll area receives context menu events.
        QApplication::sendEvent(pane.viewport(), &event);
        QCOMPARE(shown, expected);
    }

    void savedReportReopensWithItsFolderSharedByFamily() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        const QString folder = dir.filePath(QStringLiteral("report"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/ritardi.txt");
        const QStringList lines{QStringLiteral("RITARDI  Bari"), QString(),
                                QStringLiteral("  12  è 90 ")};

        ReportPane writer(state, QStringLiteral("Ritardi"));
        writer.setReportLines(lines);
        FileQuestion saveQuestion;
        writer.setSaveFileNameAsker(Answer(path, &saveQuestion));
        // The first save of a family starts in the program folder.
        writer.action(ReportCommand::Save)->trigger();
        QCOMPARE(saveQuestion.folder, state.ProgramFolder());
        QVERIFY(saveQuestion.filter.contains(QStringLiteral("(*.txt)")));
        QVERIFY(saveQuestion.filter.contains(QStringLiteral("(*)")));
        // Written as UTF-8 with a line break after every line, the last one too.
        QCOMPARE(ReadBytes(path), QStringLiteral("RITARDI  Bari\n\n  12  è 90 \n").toUtf8());

        ReportPane sameFamily(state, QStringLiteral("Ritardi"));
        FileQuestion openQuestion;
        sameFamily.setOpenFileNameAsker(Answer(path, &openQuestion));
        sameFamily.action(ReportCommand::Open)->trigger();
        // A new pane of the same family opens where the report was saved, because the folder is
        // kept in the shared state under the family name.
        QCOMPARE(openQuestion.folder, folder);
        QCOMPARE(sameFamily.reportLines(), lines);

        ReportPane otherFamily(state, QStringLiteral("Frequenze"));
        FileQuestion otherQuestion;
        otherFamily.setOpenFileNameAsker(Answer(QString(), &otherQuestion));
        // Another family has no folder yet and starts from the program folder; it is asked exactly
        // once even though the answer is a cancel.
        otherFamily.action(ReportCommand::Open)->trigger();
        QCOMPARE(otherQuestion.count, 1);
        QCOMPARE(otherQuestion.folder, state.ProgramFolder());
    }

    void standardKeysReachTheCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << int(ReportCommand::Open);
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(ReportCommand::Save);
        QTest::newRow("Ctrl+P previews") << int(Qt::Key_P) << int(ReportCommand::PrintPreview);
    }
    void standardKeysReachTheCommands() {
        QFETCH(int, key);
        QFETCH(int, command);
        QTemporaryDir dir;
        RadarState state(dir.path());
        QWidget window;
        // The pane sits in a shown, active window so its shortcuts can fire; the window owns the
        // pane and deletes it.
        auto* pane = new ReportPane(state, QStringLiteral("Ritardi"), &window);
        pane->setReportLines({QStringLiteral("riga")});
        // Every file question is answered with "cancel"; the preview closes itself.
        pane->setOpenFileNameAsker(Answer(QString()));
        pane->setSaveFileNameAsker(Answer(QString()));
        window.show();
        pane->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy triggered(pane->action(static_cast<ReportCommand>(command)), &QAction::triggered);
        // Rejects whatever dialog the command opens, such as the preview, so the key click
        // returns.
        QTimer::singleShot(0, &window, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        });
        QTest::keyClick(pane, static_cast<Qt::Key>(key), Qt::ControlModifier);
        // The spy watches the command's own action, so exactly one trigger proves the key reached
        // it.
        QCOMPARE(triggered.count(), 1);
    }

    // Bytes that decode as UTF-8 are read that way; other bytes are read as Latin-1, also when the
    // odd byte is the last one. A final break adds no empty line, but blank lines inside the text
    // and one before the final break are kept.
    void openReadsUtf8OrLatin1_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("utf-8") << QByteArray("Citt\xc3\xa0\n") << QStringList{"Città"};
        QTest::newRow("latin-1, windows breaks")
            << QByteArray("Citt\xe0\r\n12\r\n") << QStringList{"Città", "12"};
        QTest::newRow("latin-1 at the very end") << QByteArray("Citt\xe0") << QStringList{"Città"};
        QTest::newRow("no final break") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("blank lines kept")
            << QByteArray("a\n\nb\n\n") << QStringList{"a", "", "b", ""};
    }

    void openReadsUtf8OrLatin1() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vecchio.txt"));
        QVERIFY(WriteBytes(path, bytes));
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setOpenFileNameAsker(Answer(path));
        pane.action(ReportCommand::Open)->trigger();
        QCOMPARE(pane.reportLines(), lines);
    }

    void cancelledOpenChangesNothing() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        // A folder recorded for the family must not be cleared by a cancelled open.
        state.ReportFolders.insert(QStringLiteral("Ritardi"), dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setReportLines({QStringLiteral("resta")});
        pane.setOpenFileNameAsker(Answer(QString()));
        pane.action(ReportCommand::Open)->trigger();
        QCOMPARE(pane.reportLines(), QStringList{"resta"});
        QCOMPARE(state.ReportFolders.value(QStringLiteral("Ritardi")), dir.path());
    }

    void unreadableFileIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "manca.txt";
        QTest::newRow("folder") << "cartella";
    }

    void unreadableFileIsReported() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Made in every row; only the folder row opens it, a directory that cannot be read as a
        // file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
        const QString path = dir.filePath(name);
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setReportLines({QStringLiteral("resta")});
        pane.setOpenFileNameAsker(Answer(path));
        QString message;
        CloseNextMessage(&pane, message);
        pane.action(ReportCommand::Open)->trigger();
        // The message must name the path with native separators, and the text must stay as it was.
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(pane.reportLines(), QStringList{"resta"});
    }

    void saveIntoMissingFolderIsReported() {
        QTemporaryDir dir;
        // The manca folder is never created, so the save must fail.
        const QString path = dir.filePath(QStringLiteral("manca/report.txt"));
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setReportLines({QStringLiteral("resta")});
        pane.setSaveFileNameAsker(Answer(path));
        QString message;
        CloseNextMessage(&pane, message);
        pane.action(ReportCommand::Save)->trigger();
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // No file is left behind and the text stays.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(pane.reportLines(), QStringList{"resta"});
    }

    void fontCommandOffersFixedPitchFonts_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void fontCommandOffersFixedPitchFonts() {
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        const QFont before = pane.reportFont();
        QFont offered;
        QFontDialog::FontDialogOptions options;
        const QFont chosen(QStringLiteral("DejaVu Sans Mono"), 14);
        // Takes the place of the font dialog, recording the starting font and options; it returns
        // the chosen font, or nothing for a cancel.
        pane.setFontAsker([&](const QFont& initial, QWidget*, const QString&,
                              QFontDialog::FontDialogOptions asked) -> std::optional<QFont> {
            offered = initial;
            options = asked;
            return accepted ? std::optional<QFont>(chosen) : std::nullopt;
        });
        pane.action(ReportCommand::Font)->trigger();
        QCOMPARE(offered, before);
        // Only fixed-pitch fonts are to be offered.
        QVERIFY(options.testFlag(QFontDialog::MonospacedFonts));
        const QFont expected = accepted ? chosen : before;
        QCOMPARE(pane.reportFont().family(), expected.family());
        QCOMPARE(pane.reportFont().pointSize(), expected.pointSize());
        // Style 0 draws plain text, so it must follow the chosen font too.
        QCOMPARE(StyleFontFamily(pane, 0), expected.family());
        QCOMPARE(StylePointSize(pane, 0), expected.pointSize());
    }

    void miniEditorNeedsAHandler() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setReportLines({QStringLiteral("uno"), QStringLiteral("due")});
        QAction* toMiniEditor = pane.action(ReportCommand::ToMiniEditor);
        // With no handler the command is disabled.
        QVERIFY(!toMiniEditor->isEnabled());
        QStringList handed;
        pane.setMiniEditorHandler([&handed](const QStringList& lines) { handed = lines; });
        QVERIFY(toMiniEditor->isEnabled());
        toMiniEditor->trigger();
        QCOMPARE(handed, QStringList({"uno", "due"}));
        // Availability can switch the command off even with a handler set.
        pane.setMiniEditorAvailable(false);
        QVERIFY(!toMiniEditor->isEnabled());
    }

    void previewExportsPdfPages_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("severalPages");
        // One line must fit on one page; 200 lines must spill past it.
        QTest::newRow("one line") << 1 << false;
        QTest::newRow("200 lines") << 200 << true;
    }

    void previewExportsPdfPages() {
        QFETCH(int, lineCount);
        QFETCH(bool, severalPages);
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setReportLines(NumberedLines(lineCount));
        const PreviewExport exported = ExportThroughPreview(pane, dir.filePath("report.pdf"));
        // The preview opens fitted to the whole page.
        QVERIFY(exported.fitsPage);
        QCOMPARE(exported.actionText, QStringLiteral("Esporta PDF"));
        QVERIFY(exported.question.filter.contains(QStringLiteral("(*.pdf)")));
        QVERIFY(exported.bytes.startsWith("%PDF"));
        QVERIFY(exported.bytes.contains("/Font"));  // the lines were written as text
        const int pages = test::PdfPageCount(exported.bytes);
        QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));
    }

    // The paper's orientation is the printer's: turned to landscape, a page
    // holds fewer lines, so the same report takes more pages.
    void printerSetupTurnsThePages() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.setReportLines(NumberedLines(300));
        // Exported once in the printer's starting orientation, before the setup changes it.
        const int portraitPages =
            test::PdfPageCount(ExportThroughPreview(pane, dir.filePath("portrait.pdf")).bytes);
        // Takes the place of the printer dialog and reports the result of setPageOrientation as
        // its success.
        pane.setPrinterSetupAsker([](QPrinter& printer, QWidget*) {
            return printer.setPageOrientation(QPageLayout::Landscape);
        });
        pane.action(ReportCommand::PrinterSetup)->trigger();
        // The pane's own printer keeps the change, and the next export uses it.
        QCOMPARE(pane.printer().pageLayout().orientation(), QPageLayout::Landscape);
        const int landscapePages =
            test::PdfPageCount(ExportThroughPreview(pane, dir.filePath("landscape.pdf")).bytes);
        QVERIFY2(landscapePages > portraitPages,
                 qPrintable(QStringLiteral("%1 / %2").arg(portraitPages).arg(landscapePages)));
    }

    // The printer's dialog and the page setup are two dialogs: each says
    // which it is.
    void printerSetupAndPageSetupHaveTheirOwnTitles() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        ReportPane pane(state, QStringLiteral("Ritardi"));
        pane.show();
        QStringList titles;
        // A fresh closer for each command, scoped to one turn of the loop, so each closes the
        // dialog that command opens and records its title.
        for (ReportCommand command : {ReportCommand::PrinterSetup, ReportCommand::PageSetup}) {
            const test::ModalCloser closer(
                [&titles](QWidget& dialog) { titles << dialog.windowTitle(); });
            pane.action(command)->trigger();
        }
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.at(0), QStringLiteral("Impostazione stampante"));
        QVERIFY(titles.at(1) != titles.at(0));
    }

    // Lines per page is page height over line height, rounded down: 655 / 10 = 65.5 gives 65, and
    // 200 lines fill 3 pages plus 5 lines, so 4. 130 lines fill exactly 2 pages, and 66 need a
    // second. In doubles 0.3 / 0.1 is 2.9999999999999996, yet 3 lines are expected, so rounding
    // error must not lose a line; 7 lines then take 3 pages. An empty report still has one page,
    // and a line taller than the page still gets one line per page.
    void pagesHoldWholeLines_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<qreal>("lineHeight");
        QTest::addColumn<qreal>("pageHeight");
        QTest::addColumn<int>("linesPerPage");
        QTest::addColumn<int>("pageCount");
        QTest::newRow("last page partly filled") << 200 << 10.0 << 655.0 << 65 << 4;
        QTest::newRow("pages exactly full") << 130 << 10.0 << 650.0 << 65 << 2;
        QTest::newRow("one line more") << 66 << 10.0 << 650.0 << 65 << 2;
        QTest::newRow("inexact heights") << 7 << 0.1 << 0.3 << 3 << 3;
        QTest::newRow("empty report") << 0 << 10.0 << 650.0 << 65 << 1;
        QTest::newRow("line taller than page") << 5 << 30.0 << 20.0 << 1 << 5;
    }

    void pagesHoldWholeLines() {
        QFETCH(int, lineCount);
        QFETCH(qreal, lineHeight);
        QFETCH(qreal, pageHeight);
        QFETCH(int, linesPerPage);
        QFETCH(int, pageCount);
        const ReportPageLayout layout = LayoutReportPages(lineCount, lineHeight, pageHeight);
        QCOMPARE(layout.linesPerPage, linesPerPage);
        QCOMPARE(layout.pageCount, pageCount);
    }

    // The scale is pageWidth over widest, capped at 1 so the font never grows: 200 / 400 gives
    // 0.5, while 200 / 100 stays at 1.
    void fontShrinksOnlyToFitTheWidth_data() {
        QTest::addColumn<qreal>("widest");
        QTest::addColumn<qreal>("pageWidth");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("narrower") << 100.0 << 200.0 << 1.0;
        QTest::newRow("exactly as wide") << 200.0 << 200.0 << 1.0;
        QTest::newRow("twice as wide") << 400.0 << 200.0 << 0.5;
    }

    void fontShrinksOnlyToFitTheWidth() {
        QFETCH(qreal, widest);
        QFETCH(qreal, pageWidth);
        QFETCH(qreal, scale);
        QCOMPARE(FitToWidthScale(widest, pageWidth), scale);
    }

    void longLineFitsThePrintedPage_data() {
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short line") << 20 << false;
        QTest::newRow("long line") << 400 << true;
    }

    void longLineFitsThePrintedPage() {
        QFETCH(int, lineLength);
        QFETCH(bool, shrinks);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Page width in printer pixels at the printer's resolution, the unit the fitted font is
        // measured in.
        const qreal pageWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
        const QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
        // 400 eights at 10 points are wider than the page; 20 are not.
        const QString line(lineLength, QLatin1Char('8'));
        // A short line comes first, so the widest line, not the first one, has to drive the fit.
        const QFont fitted = FitReportFont(font, {QStringLiteral("1"), line}, printer, pageWidth);
        QCOMPARE(fitted.pointSizeF() < font.pointSizeF(), shrinks);
        // Measured with the printer as paint device, so the advance is in the same pixels as
        // pageWidth.
        QVERIFY(QFontMetricsF(fitted, &printer).horizontalAdvance(line) <= pageWidth);
    }
};

QTEST_MAIN(TestReportPane)
#include "tst_report_pane.moc"
