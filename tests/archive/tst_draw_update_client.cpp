/*
 * Runs DrawUpdateClient against local fake HTTP servers and checks how each exchange ends: the
 * failure kind, the outcome, the body kept, and the user text that DrawUpdateFailureText builds
 * from the reply. Exchange starts one client, cancels it at once if asked, and waits for its
 * finished signal. The spy can record that signal's DrawUpdateReply argument only after
 * initTestCase registers the type. Table-driven slots then cover every ending, the rule for
 * whether a redirect stays on the same service, the refusal of redirects, and how the update
 * timeout is read from an ini file.
 */
#include "archive/draw_update_client.h"
#include "core/ini_file.h"
#include "core/redirect_rule.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;
using Failure = DrawUpdateReply::Failure;
using Outcome = DrawUpdateReply::Outcome;

namespace {

// Milliseconds the test waits for finished. The stalled case asks the client for a 1-second
// timeout, well inside this. Other cases pass 30 seconds, so if one of them hangs, the test gives
// up here first and gets a default-constructed reply.
constexpr int NetworkWait = 15000;

// Two newline-terminated lines, 67 bytes in all, that the answered case expects back unchanged;
// dropping the last 5 bytes leaves the second line without its newline.
const QByteArray TwoDraws = "11|2024-02-10|11|3|1|2|3|4|5|6|\n12|2024-02-14|12|4|7|8|9|10|11|12|\n";

// Builds a whole 200 response by hand so a test can send headers the fake server would not, such
// as a Content-Length that does not match the body. Each header in `headers` must carry its own
// CRLF; with none, the body's end is known only when the connection closes.
QByteArray RawAnswer(const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n" + headers +
           "Connection: close\r\n\r\n" + body;
}

// Every status gets the same reason phrase, so only the number and the Location differ between
// cases; Content-Length 0 makes the response complete at the blank line.
QByteArray Redirect(int status, const QByteArray& location) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// The reply of one exchange with `base`, cancelled at once when asked.
DrawUpdateReply Exchange(const QString& base, int timeoutSeconds, bool cancel = false) {
    DrawUpdateClient client;
    QSignalSpy finished(&client, &DrawUpdateClient::finished);
    client.Start(base, 10, timeoutSeconds);
    if (cancel) {
        // Cancelled straight after Start, before the event loop has run, so no answer can have
        // arrived yet.
        client.Cancel();
    }
    // The signal may already have fired inside Start or Cancel; waiting then would look for a
    // second emission and time out, so the spy is checked first.
    if (finished.isEmpty() && !finished.wait(NetworkWait)) {
        return {};
    }
    // The first emission's only argument, taken back out of its QVariant.
    return finished.first().first().value<DrawUpdateReply>();
}

}  // namespace

class TestDrawUpdateClient : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Without this registration QSignalSpy cannot store the DrawUpdateReply argument of finished.
    void initTestCase() { qRegisterMetaType<DrawUpdateReply>(); }

    // Each way an exchange can end has its own kind and the program's own
    // words; the transport's English reason never reaches the user.
    void endings_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("says");  // a piece of DrawUpdateFailureText
        const int failed = int(Outcome::Failed);
        QTest::newRow("answered") << "answer" << int(Failure::None) << int(Outcome::Answered) << "";
        QTest::newRow("nothing listening")
            << "down" << int(Failure::ConnectionRefused) << failed << "rifiuta il collegamento";
        QTest::newRow("HTTP 500") << "500" << int(Failure::HttpError) << failed
                                  << "errore HTTP 500";
        QTest::newRow("HTTP 404") << "404" << int(Failure::HttpError) << failed
                                  << "errore HTTP 404";
        QTest::newRow("a web page")
            << "html" << int(Failure::Malformed) << failed << "\"<!DOCTYPE html>\"";
        QTest::newRow("empty body")
            << "empty" << int(Failure::Malformed) << failed << "risposta vuota";
        QTest::newRow("last line cut")
            << "cut line" << int(Failure::CutOff) << failed << "interrotta a metà della riga 2";
        QTest::newRow("body shorter than announced")
            << "short body" << int(Failure::CutOff) << failed << "interrotta a metà";
        QTest::newRow("closed without a word")
            << "closed" << int(Failure::ConnectionClosed) << failed << "senza rispondere";
        QTest::newRow("announced as too large")
            << "announced large" << int(Failure::TooLarge) << failed << "supera 10 MB";
        QTest::newRow("too large, never announced")
            << "endless" << int(Failure::TooLarge) << failed << "supera 10 MB";
        QTest::newRow("no answer in time") << "stall" << int(Failure::TimedOut)
                                           << int(Outcome::TimedOut) << "non ha risposto in tempo";
        QTest::newRow("cancelled")
            << "cancel" << int(Failure::Cancelled) << int(Outcome::Cancelled) << "annullato";
    }
    void endings() {
        QFETCH(QString, service);
        QFETCH(int, failure);
        QFETCH(int, outcome);
        QFETCH(QString, says);
        test::FakeHttpServer fake;
        QString base = fake.BaseAddress();
        // One byte past MaxAnswerBytes; sent without Content-Length, the size can only be caught
        // by counting bytes as they arrive.
        const QByteArray beyondCap(DrawUpdateClient::MaxAnswerBytes + 1, '1');
        if (service == QLatin1String("answer")) {
            fake.Answer(200, TwoDraws);
        } else if (service == QLatin1String("down")) {
            // The probe only reserves a free port; it is destroyed when this branch ends, so by
            // the time the client connects nothing listens there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        } else if (service == QLatin1String("500") || service == QLatin1String("404")) {
            fake.Answer(service.toInt(), "Internal error\n");
        } else if (service == QLatin1String("html")) {
            fake.Answer(200, "<!DOCTYPE html>\n<html><body>Maintenance</body></html>\n");
        } else if (service == QLatin1String("empty")) {
            fake.Answer(200, "");
        } else if (service == QLatin1String("cut line")) {
            fake.Answer(200, TwoDraws.left(TwoDraws.size() - 5));
        } else if (service == QLatin1String("short body")) {
            // Announces 200 bytes but sends only TwoDraws' 67 before closing.
            fake.AnswerRaw(RawAnswer("Content-Length: 200\r\n", TwoDraws));
        } else if (service == QLatin1String("closed")) {
            // The server closes without sending a single byte.
            fake.AnswerRaw({});
        } else if (service == QLatin1String("announced large")) {
            // The body is small and complete, so TooLarge here can only come from the announced
            // 20000000 bytes.
            fake.AnswerRaw(RawAnswer("Content-Length: 20000000\r\n", TwoDraws));
        } else if (service == QLatin1String("endless")) {
            fake.AnswerRaw(RawAnswer({}, beyondCap));
        } else {
            // Both "stall" and "cancel" reach here: the server never answers.
            fake.Stall();
        }
        // Only the stalled case gets 1 second, so its timeout fires long before NetworkWait runs
        // out.
        const DrawUpdateReply reply = Exchange(base, service == QLatin1String("stall") ? 1 : 30,
                                               service == QLatin1String("cancel"));
        QCOMPARE(int(reply.failure), failure);
        QCOMPARE(int(reply.outcome), outcome);
        const QString text = DrawUpdateFailureText(reply);
        if (failure == int(Failure::None)) {
            // On success the body is the received bytes read as Latin-1, and there is no failure
            // text.
            QCOMPARE(reply.body, QString::fromLatin1(TwoDraws));
            QVERIFY(text.isEmpty());
            return;
        }
        QVERIFY(reply.body.isEmpty());
        QVERIFY2(text.contains(says), qPrintable(text));
        // The transport's reason may appear in the text only when it is the whole text.
        QVERIFY2(!text.contains(reply.reason) || reply.reason == text, qPrintable(reply.reason));
    }

    // Only the same service may answer instead: same scheme, host and port,
    // a port left out being the scheme's own.
    void sameServiceRule_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("same");
        const QString base = QStringLiteral("http://127.0.0.1:8642/velmorairish/radar33.php");
        QTest::newRow("another path") << base << "http://127.0.0.1:8642/moved/radar33.php" << true;
        QTest::newRow("another port")
            << base << "http://127.0.0.1:8643/velmorairish/radar33.php" << false;
        QTest::newRow("another host")
            << base << "http://127.0.0.2:8642/velmorairish/radar33.php" << false;
        QTest::newRow("another scheme")
            << base << "https://127.0.0.1:8642/velmorairish/radar33.php" << false;
        // Scheme and host are compared without regard to case.
        QTest::newRow("host in capitals") << "http://service.example/a"
                                          << "HTTP://SERVICE.EXAMPLE/b" << true;
        // No port means 80 for http, so these two match.
        QTest::newRow("the scheme's own port") << "http://service.example/a"
                                               << "http://service.example:80/b" << true;
        QTest::newRow("https's own port") << "https://service.example:443/a"
                                          << "https://service.example/b" << true;
        // 443 is https's port, not http's, so the service differs.
        QTest::newRow("http on 443") << "http://service.example/a"
                                     << "http://service.example:443/b" << false;
        // An empty address never counts as the same service.
        QTest::newRow("no address") << "http://service.example/a"
                                    << "" << false;
    }
    void sameServiceRule() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QTEST(IsSameServiceRedirect(QUrl(from), QUrl(to)), "same");
    }

    // A redirect to another service is refused, whatever its kind, before
    // that service is asked; the message names where it pointed. One that
    // never ends is told as such.
    void redirects_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("to");  // "other": another port; "loop": the same address
        QTest::newRow("301 to another port") << 301 << "other";
        QTest::newRow("302 to another port") << 302 << "other";
        QTest::newRow("307 to another port") << 307 << "other";
        QTest::newRow("308 to another port") << 308 << "other";
        QTest::newRow("302 to https") << 302 << "https";
        QTest::newRow("307 back to itself, for ever") << 307 << "loop";
    }
    void redirects() {
        QFETCH(int, status);
        QFETCH(QString, to);
        test::FakeHttpServer service;
        // The other service would answer with draws, so a followed redirect would have succeeded;
        // its zero request count below proves it was never asked.
        test::FakeHttpServer other;
        other.Answer(200, TwoDraws);
        QString target = other.BaseAddress() + DrawUpdatePath();
        if (to == QLatin1String("https")) {
            // Same host and port as the service, with the path dropped and only the scheme turned
            // to https.
            target = QUrl(service.BaseAddress()).adjusted(QUrl::RemovePath).toString();
            target.replace(QStringLiteral("http:"), QStringLiteral("https:"));
        } else if (to == QLatin1String("loop")) {
            // A relative Location naming the path just asked for, so it resolves back to the same
            // address.
            target = DrawUpdatePath();
        }
        service.AnswerRaw(Redirect(status, target.toLatin1()));
        const DrawUpdateReply reply = Exchange(service.BaseAddress(), 30);
        QCOMPARE(reply.failure,
                 to == QLatin1String("loop") ? Failure::RedirectUnfollowed : Failure::Redirected);
        QCOMPARE(reply.outcome, Outcome::Failed);
        QVERIFY(reply.body.isEmpty());
        QCOMPARE(other.Requests(), 0);
        const QString text = DrawUpdateFailureText(reply);
        // A loop is named by the full address that was asked; other redirects are named by the
        // display form of their target.
        const QString named = to == QLatin1String("loop") ? service.BaseAddress() + DrawUpdatePath()
                                                          : QUrl(target).toDisplayString();
        QVERIFY2(text.contains(named), qPrintable(text));
        QVERIFY2(text.contains(to == QLatin1String("loop") ? QStringLiteral("senza mai arrivare")
                                                           : QStringLiteral("stesso server")),
                 qPrintable(text));
    }

    void timeoutSetting_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("seconds");
        // Every rejected value falls back to this, as does a missing file.
        const int standard = DrawUpdateClient::DefaultTimeoutSeconds;
        QTest::newRow("no file") << QByteArray() << standard;
        QTest::newRow("set") << QByteArray("[Web]\nUpdateTimeout=5\n") << 5;
        QTest::newRow("the longest") << QByteArray("[Web]\nUpdateTimeout=3600\n") << 3600;
        // The rows accept 1 to 3600 seconds; 0, negatives and 3601 are all rejected.
        QTest::newRow("zero") << QByteArray("[Web]\nUpdateTimeout=0\n") << standard;
        QTest::newRow("negative") << QByteArray("[Web]\nUpdateTimeout=-4\n") << standard;
        QTest::newRow("too long") << QByteArray("[Web]\nUpdateTimeout=3601\n") << standard;
        // 2147484 × 1000 = 2147484000 milliseconds, past the int limit of 2147483647; it is also
        // above 3600.
        QTest::newRow("past the timer's milliseconds")
            << QByteArray("[Web]\nUpdateTimeout=2147484\n") << standard;
        QTest::newRow("past an int")
            << QByteArray("[Web]\nUpdateTimeout=99999999999\n") << standard;
        QTest::newRow("not a number") << QByteArray("[Web]\nUpdateTimeout=soon\n") << standard;
    }
    void timeoutSetting() {
        QFETCH(QByteArray, settings);
        QFETCH(int, seconds);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("VelmoraRadar.ini"));
        // The "no file" row writes nothing, and Load must still succeed on the missing file.
        if (!settings.isEmpty()) {
            QVERIFY(test::WriteTextFile(path, settings));
        }
        IniFile file(path);
        QVERIFY(file.Load().ok);
        QCOMPARE(DrawUpdateTimeoutSetting(file), seconds);
    }
};

QTEST_GUILESS_MAIN(TestDrawUpdateClient)
#include "tst_draw_update_client.moc"
