/*
 * Checks the built-in help guide: that its pages exist for both languages, that every page is
 * linked from the contents, and that links stay inside the guide and resolve. It also tests the
 * word search and the help window driven through the running program, from the F1 key, the menu
 * item, its buttons and its result list. Pages are read from the Qt resource tree under
 * :/help/<language>/, and the helpers in the unnamed namespace read pages, pull out links and
 * judge each one. Each window test starts a program with tips and splash off, in the language
 * whose pages sit under it/.
 */
#include "app/app_shell.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "support/shell_support.h"
#include "support/test_support.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/period_window.h"
#include "ui/ui_texts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace radar;

namespace {

// Pages about topics rather than windows; each language must hold these besides one page per
// created window.
const QStringList TopicPages = {QStringLiteral("index.html"),
                                QStringLiteral("period.html"),
                                QStringLiteral("archive.html"),
                                QStringLiteral("fair-draw.html"),
                                QStringLiteral("systems-guarantees.html"),
                                QStringLiteral("scripting.html"),
                                QStringLiteral("cli.html")};

// The guide is the help of its own window.
const QString HelpWindowName = QStringLiteral("FormHelp");

// An empty string when the page cannot be opened, so a missing page yields no links.
QString PageText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Only files, sorted by name; QDir::Files leaves out subfolders such as images.
QStringList PagesOf(const QString& language) {
    return QDir(QStringLiteral(":/help/") + language)
        .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every href and src of a page, as written.
QStringList LinksOf(const QString& html) {
    // Takes quoted values only; for <a HREF='cli.html#x'> the capture is cli.html#x.
    static const QRegularExpression link(
        QStringLiteral("\\b(?:href|src)\\s*=\\s*[\"']([^\"']*)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    for (auto match = link.globalMatch(html); match.hasNext();) {
        links.append(match.next().captured(1));
    }
    return links;
}

// What is wrong with `link` on the page at qrc:/help/<language>/<page>, or
// nothing: it must stay inside the guide and name a file that exists.
QString LinkFault(const QString& language, const QString& page, const QString& link) {
    const QUrl url(link);
    // Any scheme, such as http: or qrc:, or a path from the root counts as leaving the guide.
    if (!url.scheme().isEmpty() || link.startsWith(QLatin1Char('/'))) {
        return QStringLiteral("leaves the guide");
    }
    if (url.path().isEmpty()) {
        // A link like #top has no path and needs no file.
        return {};  // an anchor on the same page
    }
    // Resolves against the page's own place: ../images/it/a.png on it/period.html gives
    // /help/images/it/a.png, and ../../x gives /x, which fails the next check.
    const QUrl target = QUrl(QStringLiteral("qrc:/help/%1/%2").arg(language, page)).resolved(url);
    const QString path = QLatin1Char(':') + target.path();
    if (!target.path().startsWith(QLatin1String("/help/"))) {
        return QStringLiteral("leaves the guide");
    }
    // Pictures must come from the folder of the page's own language.
    if (target.path().startsWith(QLatin1String("/help/images/")) &&
        !target.path().startsWith(QStringLiteral("/help/images/%1/").arg(language))) {
        return QStringLiteral("shows a picture of the other language");
    }
    // The leading colon turns the resolved path into a resource path for QFile.
    return QFile::exists(path) ? QString() : QStringLiteral("names a missing file");
}

// A program folder with twelve draws whose settings keep tips and splash off, so no box stands in
// front of the help window.
struct Program {
    Program() {
        test::PrepareProgramFolder(dir.path(), 12,
                                   "[SetTabelle]\nShowTipsOnStartUp=0\nDisplaySplash=0\n"
                                   "[Language]\nLang=1\n");
    }
    QTemporaryDir dir;
};

// Sets both the stored language and the window texts, as a change of language in the program
// would.
void SwitchLanguage(test::RunningProgram& program, int languageIndex) {
    program.state.Settings().LanguageIndex = languageIndex;
    ApplyUITexts(program.language, languageIndex);
}

// The first visible child that takes focus by Tab, in findChildren order, or nullptr when there is
// none.
QWidget* FocusableChild(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisible() && (child->focusPolicy() & Qt::TabFocus) != 0) {
            return child;
        }
    }
    return nullptr;
}

// Shows the period window modal, as the program does, without blocking the test.
TFormCalendari& ShowPeriodModally(test::RunningProgram& program) {
    TFormCalendari& period = *program.shell.PeriodWindow();
    // show() instead of exec() keeps the test running while the window is modal; making it active
    // sends the key there.
    period.setWindowModality(Qt::ApplicationModal);
    period.show();
    QApplication::setActiveWindow(&period);
    return period;
}

void PressHelpKeyIn(QWidget& window) {
    // A failed check returns only from this helper; the caller then goes on.
    QWidget* child = FocusableChild(window);
    QVERIFY(child != nullptr);
    child->setFocus();
    // F1 is pressed on a control inside the window, not on the window itself.
    QTest::keyClick(child, Qt::Key_F1);
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Language codes are the resource folder names under :/help/.
    void everyWindowAndTopicHasAPage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Italian") << "it";
        QTest::newRow("English") << "en";
    }
    void everyWindowAndTopicHasAPage() {
        QFETCH(QString, language);
        Program folder;
        // Every window the shell creates needs a page named after it, except the help window.
        test::RunningProgram program(folder.dir.path());
        QStringList expected = TopicPages;
        for (const QString& window : program.shell.CreatedWindows()) {
            if (window != HelpWindowName) {
                expected.append(window + QLatin1String(".html"));
            }
        }
        QStringList missing;
        for (const QString& page : expected) {
            if (!QFile::exists(QStringLiteral(":/help/%1/%2").arg(language, page))) {
                missing.append(page);
            }
        }
        // The message lists every missing page at once.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    void contentsLinkEveryPage_data() { everyWindowAndTopicHasAPage_data(); }
    void contentsLinkEveryPage() {
        QFETCH(QString, language);
        const QStringList links =
            LinksOf(PageText(QStringLiteral(":/help/%1/index.html").arg(language)));
        QStringList unlisted;
        for (const QString& page : PagesOf(language)) {
            // Only the file name as written in the contents counts, so ./cli.html would not match
            // cli.html.
            if (page != QLatin1String("index.html") && !links.contains(page)) {
                unlisted.append(page);
            }
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1Char(' '))));
    }

    void everyLinkStaysInTheGuideAndResolves_data() { everyWindowAndTopicHasAPage_data(); }
    void everyLinkStaysInTheGuideAndResolves() {
        QFETCH(QString, language);
        QStringList faults;
        // Faults are gathered over all pages so one run reports all of them, each as page, link
        // and fault.
        for (const QString& page : PagesOf(language)) {
            const QString html = PageText(QStringLiteral(":/help/%1/%2").arg(language, page));
            for (const QString& link : LinksOf(html)) {
                const QString fault = LinkFault(language, page, link);
                if (!fault.isEmpty()) {
                    faults.append(QStringLiteral("%1: %2 %3").arg(page, link, fault));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A page is found when its title or text holds every word, in any case.
    void searchNeedsEveryWord_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        // The search folds case, so RITARDO finds ritardo and Ritardo, and results keep the order
        // of the input list.
        QTest::newRow("one word, other case") << "RITARDO" << QStringList{"a.html", "b.html"};
        // a.html has no ambo, so only b.html holds both words.
        QTest::newRow("both words") << "ritardo ambo" << QStringList{"b.html"};
        // Periodo is a.html's title and ritardo its text; b.html lacks Periodo.
        QTest::newRow("word in the title") << "Periodo ritardo" << QStringList{"a.html"};
        QTest::newRow("a word nowhere") << "ritardo terno" << QStringList{};
        // A query of blanks has no word and finds nothing.
        QTest::newRow("only blanks") << "  " << QStringList{};
    }
    void searchNeedsEveryWord() {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        const QList<HelpPage> pages = {
            {QStringLiteral("a.html"), QStringLiteral("Periodo"), QStringLiteral("il ritardo")},
            {QStringLiteral("b.html"), QStringLiteral("Ambi"), QStringLiteral("Ritardo e ambo")},
            {QStringLiteral("c.html"), QStringLiteral("Sistemi"), QStringLiteral("terno")}};
        QStringList files;
        for (const HelpPage& page : FindHelpPages(pages, query)) {
            files.append(page.file);
        }
        QCOMPARE(files, found);
    }

    // F1 over a modal window, focus on one of its controls, opens that
    // window's page in the language in force, and the guide takes clicks
    // while the window stays open beneath it.
    void helpKeyOpensTheWindowsPageOverAModalWindow() {
        Program folder;
        test::RunningProgram program(folder.dir.path());
        TFormHelp& help = *program.shell.HelpWindow();
        TFormCalendari& period = ShowPeriodModally(program);

        // The guide opens over the modal period window and becomes the active modal widget, so it
        // takes clicks.
        PressHelpKeyIn(period);
        QVERIFY(help.isVisible());
        QCOMPARE(help.Browser()->source().toString(),
                 QStringLiteral("qrc:/help/it/FormCalendari.html"));
        QCOMPARE(QApplication::activeModalWidget(), &help);

        auto* contents = help.findChild<QPushButton*>(QStringLiteral("ContentsButton"));
        auto* back = help.findChild<QPushButton*>(QStringLiteral("BackButton"));
        auto* forward = help.findChild<QPushButton*>(QStringLiteral("ForwardButton"));
        QTest::mouseClick(contents, Qt::LeftButton);
        QCOMPARE(help.CurrentPage(), QStringLiteral("index.html"));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(help.CurrentPage(), QStringLiteral("FormCalendari.html"));
        // Back is disabled on the first page of the history.
        QVERIFY(!back->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(help.CurrentPage(), QStringLiteral("index.html"));

        help.close();
        QVERIFY(period.isVisible());
        // After the switch the same key must open the English page of the same window.
        SwitchLanguage(program, EnglishLanguage);
        PressHelpKeyIn(period);
        QCOMPARE(help.Browser()->source().toString(),
                 QStringLiteral("qrc:/help/en/FormCalendari.html"));
        help.close();
        period.close();
    }

    // The page on display follows a language change.
    void openPageFollowsTheLanguage() {
        Program folder;
        test::RunningProgram program(folder.dir.path());
        TFormHelp& help = *program.shell.HelpWindow();
        help.ShowPage(QStringLiteral("period.html"));
        QCOMPARE(help.Browser()->source().toString(), QStringLiteral("qrc:/help/it/period.html"));
        SwitchLanguage(program, EnglishLanguage);
        QCOMPARE(help.Browser()->source().toString(), QStringLiteral("qrc:/help/en/period.html"));
        help.close();
    }

    // In the main window F1 gives the main window's page and the menu item,
    // which also answers to F1, is not run a second time; the menu item
    // itself opens the contents.
    void mainWindowKeyAndMenuItem() {
        Program folder;
        test::RunningProgram program(folder.dir.path());
        TFormMain& main = *program.shell.MainWindow();
        TFormHelp& help = *program.shell.HelpWindow();
        QAction* item = main.Menu().Action(MenuCommand::Help);
        QSignalSpy itemRuns(item, &QAction::triggered);
        QApplication::setActiveWindow(&main);

        // F1 on a child of the main window opens FormMain.html, and the spy shows the Help menu
        // item did not also run.
        QTest::keyClick(main.Tabs(), Qt::Key_F1);
        QCOMPARE(help.CurrentPage(), QStringLiteral("FormMain.html"));
        QCOMPARE(itemRuns.count(), 0);
        // Opened from the main window the guide is not modal.
        QCOMPARE(help.windowModality(), Qt::NonModal);

        item->trigger();
        QCOMPARE(help.CurrentPage(), QStringLiteral("index.html"));
        // An unknown page name leaves index.html on display.
        help.ShowPage(QStringLiteral("NoSuchWindow"));
        QCOMPARE(help.CurrentPage(), QStringLiteral("index.html"));
        help.close();
    }

    // The search lists the pages that hold the words, by title, and opens the
    // one clicked.
    void searchListsAndOpensPages() {
        Program folder;
        test::RunningProgram program(folder.dir.path());
        TFormHelp& help = *program.shell.HelpWindow();
        // ShowPage takes the name without .html too.
        help.ShowPage(QStringLiteral("index"));
        auto* edit = help.findChild<QLineEdit*>(QStringLiteral("SearchEdit"));
        auto* results = help.findChild<QListWidget*>(QStringLiteral("ResultList"));
        edit->setText(QStringLiteral("radar-cli"));
        QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("SearchButton")),
                          Qt::LeftButton);
        QListWidgetItem* cli = nullptr;
        for (int row = 0; row < results->count(); ++row) {
            // Each row keeps its page file under Qt::UserRole; the row is found by file, not by
            // title.
            if (results->item(row)->data(Qt::UserRole).toString() == QLatin1String("cli.html")) {
                cli = results->item(row);
            }
        }
        QVERIFY2(cli != nullptr, "cli.html does not mention radar-cli");
        QVERIFY(!cli->text().isEmpty());
        const QRect place = results->visualItemRect(cli);
        // Clicking the centre of the row in the viewport opens its page.
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(help.CurrentPage(), QStringLiteral("cli.html"));

        edit->setText(QStringLiteral("xqzwv"));
        // Return in the edit runs the search as the button does; a query found nowhere leaves one
        // row with no file.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(results->count(), 1);
        QVERIFY(results->item(0)->data(Qt::UserRole).toString().isEmpty());
        help.close();
    }

    // Before any search the list holds the contents: every page, the contents
    // page first, each title whole beside the scroll bar. An emptied search
    // brings them back.
    void listShowsTheContentsUntilASearch() {
        Program folder;
        test::RunningProgram program(folder.dir.path());
        TFormHelp& help = *program.shell.HelpWindow();
        help.ShowPage(QStringLiteral("index"));
        // Waits until the window is shown so the viewport has its real width before titles are
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* results = help.findChild<QListWidget*>(QStringLiteral("ResultList"));
        // The contents list holds one row per page read for the language, with index.html first.
        const QList<HelpPage> pages = ReadHelpPages(QStringLiteral("it"));
        QCOMPARE(results->count(), pages.size());
        QCOMPARE(results->item(0)->data(Qt::UserRole).toString(), QStringLiteral("index.html"));
        const int room = results->viewport()->width();
        for (int row = 0; row < results->count(); ++row) {
            const QString title = results->item(row)->text();
            // Each title must fit the viewport width, so none is cut off beside the scroll bar.
            QVERIFY2(results->fontMetrics().horizontalAdvance(title) <= room, qPrintable(title));
        }
        auto* edit = help.findChild<QLineEdit*>(QStringLiteral("SearchEdit"));
        edit->setText(QStringLiteral("xqzwv"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(results->count(), 1);
        edit->clear();
        // Searching with an empty edit brings the full contents back.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(results->count(), pages.size());
        help.close();
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
