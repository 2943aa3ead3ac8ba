#include "core/intro_refresh.h"
#include "core/radar_state.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"
#include "ui/html_view.h"
#include "ui/main_window.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace radar;

class TestIntroPage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Once due, the page is fetched once: the timer rests during the download
    // and stops for good when the page has arrived and is shown.
    void dueIntroPageIsFetchedOnceAndShown() {
        QTemporaryDir dir;
        test::FakeHttpServer site;
        site.Answer(200, "<html><body><p>Novit\xc3\xa0 della settimana</p></body></html>");
        test::PrepareProgramFolder(dir.path(), 5,
                                   "[Web]\nIntroSite=" + site.BaseAddress().toUtf8() + "\n");
        RadarState state(dir.path());
        state.LoadSettings();
        TFormMain main(state);
        main.FirstShow();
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

    void failedDownloadTriesAgainLater() {
        QTemporaryDir dir;
        test::FakeHttpServer site;
        site.Answer(503, "busy");
        test::PrepareProgramFolder(dir.path(), 5,
                                   "[Web]\nIntroSite=" + site.BaseAddress().toUtf8() + "\n");
        RadarState state(dir.path());
        state.LoadSettings();
        TFormMain main(state);
        main.FirstShow();
        QSignalSpy failed(main.Intro(), &IntroRefresh::failed);
        main.CheckIntroPage();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QVERIFY(main.RefreshTimer()->isActive());
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(IntroRefresh::PageFileName())));
    }
};

QTEST_MAIN(TestIntroPage)
#include "tst_intro_page.moc"
