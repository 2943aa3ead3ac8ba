#include "core/intro_refresh.h"
#include "core/radar_state.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"
#include "ui/html_view.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace radar;

namespace {

// A main window, shown once, whose introduction page comes from a loopback
// site answering `status` and `body`.
struct Site {
    Site(int status, const QByteArray& body) {
        site.Answer(status, body);
        test::PrepareProgramFolder(dir.path(), 5,
                                   "[Web]\nIntroSite=" + site.BaseAddress().toUtf8() + "\n");
        state.LoadSettings();
        // Made only now: the window loads the archive as it is created.
        window = std::make_unique<TFormMain>(state);
        window->FirstShow();
    }
    QTemporaryDir dir;
    test::FakeHttpServer site;
    RadarState state{dir.path()};
    std::unique_ptr<TFormMain> window;
};

}  // namespace

class TestIntroPage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Once due, the page is fetched once: the timer rests during the download
    // and stops for good when the page has arrived and is shown.
    void dueIntroPageIsFetchedOnceAndShown() {
        Site f(200, "<html><body><p>Novit\xc3\xa0 della settimana</p></body></html>");
        TFormMain& main = *f.window;
        test::FakeHttpServer& site = f.site;
        QVERIFY(main.RefreshTimer()->isActive());
        QSignalSpy downloaded(main.Intro(), &IntroRefresh::downloaded);
        main.CheckIntroPage();
        QVERIFY(!main.RefreshTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.count(), 1, 10000);
        QVERIFY(site.LastRequest().startsWith("GET /velmorairish/eng/intro.html"));
        QTRY_VERIFY(
            main.Browser()->toPlainText().contains(QStringLiteral("Novità della settimana")));
        QVERIFY(!main.RefreshTimer()->isActive());
        main.CheckIntroPage();  // not due again for ten days
        QCOMPARE(site.Requests(), 1);
    }

    // Without an introduction page the welcome page sums up the archive: its
    // first and last draw, or, for an empty one, that it holds none (never a
    // date of day number 0).
    void welcomePageSumsUpTheArchive_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("summary");
        QTest::newRow("five draws")
            << 5 << "L'archivio contiene 5 estrazioni, dal 06/01/2024 al 20/01/2024.";
        QTest::newRow("empty") << 0 << "L'archivio non contiene estrazioni.";
    }
    void welcomePageSumsUpTheArchive() {
        QFETCH(int, draws);
        QFETCH(QString, summary);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), draws);
        RadarState state(dir.path());
        state.LoadSettings();
        TFormMain main(state);
        main.FirstShow();
        QCOMPARE(state.Archive().DrawCount(), draws);
        const QString page = main.Browser()->toPlainText();
        QVERIFY2(page.contains(summary), qPrintable(page));
        QVERIFY2(!page.contains(QStringLiteral("4712")), qPrintable(page));
    }

    // A draw saved while the program runs shows in the welcome page's count
    // when the main window is back in front.
    void welcomePageCountsADrawSavedMeanwhile() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 5);
        RadarState state(dir.path());
        state.LoadSettings();
        TFormMain main(state);
        main.FirstShow();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        DrawArchive& archive = state.Archive();
        QVERIFY(archive
                    .AppendDraw(DrawRecord::ForDraw(archive.DrawDay(archive.DrawCount()) + 7, 6, 4,
                                                    {1, 2, 3, 4, 5, 6}))
                    .ok());
        QEvent back(QEvent::ActivationChange);
        QApplication::sendEvent(&main, &back);
        const QString page = main.Browser()->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("L'archivio contiene 6 estrazioni")),
                 qPrintable(page));
    }

    // Without an archive the status bar says so in a few words that fit its
    // panel; the welcome page tells how the first draw makes one.
    void missingArchiveNoticeCanBeRead() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        state.LoadSettings();
        TFormMain main(state);
        main.FirstShow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* panel = main.findChild<QLabel*>(QStringLiteral("TextPanel1"));
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->text(), QStringLiteral("Nessun archivio"));
        QVERIFY2(panel->width() >= panel->sizeHint().width(),
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(panel->width()).arg(panel->sizeHint().width())));
        const QString page = main.Browser()->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("la prima estrazione aggiunta da Archivi, "
                                              "Caricamento Dati lo crea.")),
                 qPrintable(page));
    }

    void failedDownloadTriesAgainLater() {
        Site f(503, "busy");
        TFormMain& main = *f.window;
        QSignalSpy failed(main.Intro(), &IntroRefresh::failed);
        main.CheckIntroPage();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QVERIFY(main.RefreshTimer()->isActive());
        QVERIFY(!QFile::exists(QDir(f.dir.path()).filePath(IntroRefresh::PageFileName())));
    }
};

QTEST_MAIN(TestIntroPage)
#include "tst_intro_page.moc"
