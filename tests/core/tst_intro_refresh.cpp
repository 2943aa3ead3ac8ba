/*
 * Tests the intro-page refresh and the text cipher it stores its next date with. The cipher tests
 * encipher with a key, check the length and filler layout of the text, and check which keys and
 * texts are refused. The refresh tests keep an ini file and the saved page in a temporary folder,
 * and a local fake HTTP server plays the website. Each download test waits on a signal spy,
 * because the download finishes asynchronously.
 */
#include "core/ini_file.h"
#include "core/intro_refresh.h"
#include "core/text_cipher.h"
#include "support/fake_http_server.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

class TestIntroRefresh : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cipherRoundTripsAndPads() {
        // The default key must pass KeyIsValid, or every other check in this test would fail for
        // an unrelated reason.
        const TextCipher cipher(IntroRefresh::DefaultKey());
        QVERIFY(cipher.KeyIsValid());
        const QString text = cipher.Encipher("20261225");
        // The known-text test below shows two leading fillers, then a key character and a filler
        // for each half of a byte, so 8 bytes give 2 + 16 × 2 = 34 characters.
        QCOMPARE(text.size(), 34);
        QCOMPARE(cipher.Decipher(text), QByteArray("20261225"));
        // The two leading fillers differ, and no filler is a key character.
        QVERIFY(text.at(0) != text.at(1));
        // Following that layout, positions 0 and 1 are the leading fillers, 3 and 5 follow the
        // first two key characters, and 33 is the last filler.
        for (int k : {0, 1, 3, 5, 33}) {
            QVERIFY(!IntroRefresh::DefaultKey().contains(text.at(k)));
        }
        // Random fillers: two encipherings differ, both decipher.
        const QString other = cipher.Encipher("20261225");
        QCOMPARE(cipher.Decipher(other), QByteArray("20261225"));
        // Empty text deciphers to an empty array, not to Failure().
        QCOMPARE(cipher.Decipher(QString()), QByteArray());
    }

    void knownEncipheringDeciphers() {
        // With the key 0..F, byte 0x31 ("1") is W[1] then, rotated once, W[3]:
        // "1" then "2"; fillers are outside the key.
        const TextCipher cipher(QStringLiteral("0123456789ABCDEF"));
        QCOMPARE(cipher.Decipher(QStringLiteral("XY1Z2Q")), QByteArray("1"));
    }

    void refusedKeysAndDamagedTexts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("cipher");
        QTest::newRow("short key") << "0123456789ABCDE"
                                   << "AB";
        QTest::newRow("lower case key") << "0123456789abcdef"
                                        << "AB";
        QTest::newRow("repeated key character") << "0123456789ABCDEE"
                                                << "AB";
        // Seven characters, one more than the valid six-character text above; the key is valid, so
        // only the decipher check applies to this row.
        QTest::newRow("odd count") << "0123456789ABCDEF"
                                   << "XY1Z2Q3";
    }
    void refusedKeysAndDamagedTexts() {
        QFETCH(QString, key);
        QFETCH(QString, cipher);
        const TextCipher textCipher(key);
        QCOMPARE(textCipher.Decipher(cipher), TextCipher::Failure());
        // The encipher check runs only for the three rows whose key is refused.
        if (!textCipher.KeyIsValid()) {
            QVERIFY(textCipher.Encipher("x").isEmpty());
        }
    }

    void dueOnlyAfterTheStoredDate() {
        QTemporaryDir dir;
        IniFile settings(QDir(dir.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
        IntroRefresh refresh(settings, dir.path());
        QVERIFY(refresh.IsDue(QDate(2026, 12, 15)));  // nothing stored yet
        refresh.StoreNextDate(QDate(2026, 12, 25));
        // The stored day itself is not due, and the day after it is.
        QVERIFY(!refresh.IsDue(QDate(2026, 12, 25)));
        QVERIFY(refresh.IsDue(QDate(2026, 12, 26)));
        // Another key cannot read the stored date: due now.
        settings.SetValue(QStringLiteral("Setting"), QStringLiteral("HtmlKey"),
                          QStringLiteral("ZYXWVUTSRQPONMLK"));
        // This day is nine days before the stored one, so being due shows that a stored value that
        // cannot be read counts as due.
        QVERIFY(refresh.IsDue(QDate(2026, 12, 16)));
        settings.SetValue(QStringLiteral("Setting"), QStringLiteral("HtmlKey"),
                          IntroRefresh::DefaultKey());
        // The key is valid again, but the stored value no longer deciphers, which must also count
        // as due.
        settings.SetValue(QStringLiteral("Setting"), QStringLiteral("html"),
                          QStringLiteral("garbage"));
        QVERIFY(refresh.IsDue(QDate(2026, 12, 16)));
    }

    void downloadSavesThePageAndWaitsTenDays() {
        QTemporaryDir dir;
        IniFile settings(QDir(dir.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
        IntroRefresh refresh(settings, dir.path());
        test::FakeHttpServer site;
        // Every request to the fake server gets this status and body.
        site.Answer(200, "<html><body>ciao</body></html>");
        QSignalSpy done(&refresh, &IntroRefresh::downloaded);
        refresh.Download(site.BaseAddress() + QStringLiteral("/velmorairish/ita/intro.html"),
                         QDate(2026, 12, 15));
        // The download is asynchronous, so the check polls for up to ten seconds until the signal
        // arrives.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QFile page(QDir(dir.path()).filePath(IntroRefresh::PageFileName()));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), QByteArray("<html><body>ciao</body></html>"));
        // The next date is ten days after the download day: the tenth day is not due, the eleventh
        // is.
        QVERIFY(!refresh.IsDue(QDate(2026, 12, 25)));
        QVERIFY(refresh.IsDue(QDate(2026, 12, 26)));
        // The request must carry a user agent that names MSIE 6.0.
        QVERIFY(site.LastRequest().contains("MSIE 6.0"));
    }

    void failedDownloadChangesNothing() {
        QTemporaryDir dir;
        IniFile settings(QDir(dir.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
        IntroRefresh refresh(settings, dir.path());
        test::FakeHttpServer site;
        site.Answer(404, "missing");
        QSignalSpy failed(&refresh, &IntroRefresh::failed);
        refresh.Download(site.BaseAddress() + QStringLiteral("/intro.html"), QDate(2026, 12, 15));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        // A 404 response must not leave a page file behind.
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(IntroRefresh::PageFileName())));
        // No next date was stored, so the download day itself is still due.
        QVERIFY(refresh.IsDue(QDate(2026, 12, 15)));
    }
};

QTEST_GUILESS_MAIN(TestIntroRefresh)
#include "tst_intro_refresh.moc"
