/*
 * Runs a DrawServer on a loopback port over files in a temporary folder and checks its HTTP
 * answers through QNetworkAccessManager. Before each test, init writes a ten-draw archive and
 * starts a server on a free port; cleanup destroys the server, the network manager and the folder.
 * Send blocks until a reply finishes or times out and copies its status, headers and body into a
 * Reply. Expected update answers are rebuilt by ExpectedAnswer from the archive file itself, so
 * they track whatever the test wrote there. Tests needing other options call Start again, which
 * replaces the server and its port.
 */
#include "archive/draw_service.h"
#include "core/web_addresses.h"
#include "tools/draw_server.h"
#include "tools/sample_archive.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace radar;
using radar::tools::DrawServer;
using radar::tools::DrawServerOptions;

namespace {

// Number of draws init writes; the update rows derive their latest draw numbers from it.
constexpr int ArchiveDraws = 10;
// Per request; when it runs out, Reply.finished stays false and the status is 0.
constexpr int ReplyTimeoutMs = 30000;

// Fixed arguments, so every call with the same count yields the same draws.
std::vector<DrawRecord> TestDraws(int count) {
    return tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), count, 7);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure, not just a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A plain copy of one reply, still readable after the QNetworkReply is deleted.
struct Reply {
    bool finished = false;
    int status = 0;
    QByteArray contentType;
    QByteArray allow;
    QByteArray location;
    QByteArray body;
};

}  // namespace

class TestDrawServer : public QObject {
    Q_OBJECT

  private:
    // The archive under the default file name inside the per-test folder.
    QString ArchivePath() const { return dir_->filePath(DrawArchive::FileName()); }

    // Replaces the running server; 0 when it could not listen.
    quint16 Start(DrawServerOptions options) {
        // Assignment destroys the previous server, and port_ changes so that later Send calls
        // reach the new one; Listen(0) lets the system choose the port.
        server_ = std::make_unique<DrawServer>(std::move(options));
        port_ = server_->Listen(0);
        return port_;
    }

    Reply Send(const QByteArray& verb, const QString& path, const QByteArray& body = {}) {
        // The path must begin with '/', as every caller's does, to follow the port.
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)));
        // The form content type is set on every request, including GETs.
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        // A custom verb request lets tests send GET, POST or anything else the same way; the
        // unique_ptr deletes the reply on return.
        std::unique_ptr<QNetworkReply> reply(network_->sendCustomRequest(request, verb, body));
        // The spy is attached before waiting; wait runs the event loop until finished fires or the
        // timeout passes.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        Reply result;
        result.finished = finished.wait(ReplyTimeoutMs);
        // An absent status attribute converts to 0.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.contentType = reply->rawHeader("Content-Type");
        result.allow = reply->rawHeader("Allow");
        result.location = reply->rawHeader("Location");
        result.body = reply->readAll();
        return result;
    }

    Reply PostUpdate(const QByteArray& body) { return Send("POST", DrawUpdatePath(), body); }

    // What the server should say, built from the same lines the client reads.
    static QByteArray ExpectedAnswer(const QString& archivePath, int latest) {
        // Reads the file the same way the server does, so a changed archive changes the
        // expectation too.
        DrawArchive archive;
        if (!tools::ReadArchiveFile(archivePath, archive).ok()) {
            // An empty expectation never equals a real answer, so a read failure fails the
            // comparison.
            return {};
        }
        // Up to date or ahead: a single no-new-draws line.
        if (latest >= archive.DrawCount()) {
            return (NoNewDrawsLine() + QLatin1Char('\n')).toUtf8();
        }
        QString lines;
        // Draws are numbered from 1: with 10 draws and latest 8 this emits draws 9 and 10, each
        // ending in a newline.
        for (int i = latest + 1; i <= archive.DrawCount(); ++i) {
            lines += DrawServiceLine(archive, i) + QLatin1Char('\n');
        }
        return lines.toUtf8();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<DrawServer> server_;
    quint16 port_ = 0;

  private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(WriteArchiveFile(ArchivePath(), TestDraws(ArchiveDraws)).ok());
        network_ = std::make_unique<QNetworkAccessManager>();
        network_->setProxy(QNetworkProxy::NoProxy);  // loopback only, whatever the environment
        // Positional options, as used across these tests: archive path, Italian and English intro
        // files, fixed answer file and updates folder.
        QVERIFY(Start({ArchivePath(), {}, {}, {}, {}}) != 0);
    }

    void cleanup() {
        // The server goes first, then the network manager, then the folder holding the archive the
        // server reads.
        server_.reset();
        network_.reset();
        dir_.reset();
    }

    void updateAnswer_data() {
        QTest::addColumn<int>("latest");
        QTest::addColumn<int>("lines");
        // One line whenever latest reaches or passes the archive; otherwise one line per missing
        // draw, all 10 for latest 0.
        QTest::newRow("up to date") << ArchiveDraws << 1;
        QTest::newRow("ahead of the archive") << ArchiveDraws + 5 << 1;
        QTest::newRow("two behind") << ArchiveDraws - 2 << 2;
        QTest::newRow("empty archive") << 0 << ArchiveDraws;
    }
    void updateAnswer() {
        QFETCH(int, latest);
        QFETCH(int, lines);
        const Reply reply = PostUpdate(DrawUpdateRequestBody(latest));
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, QByteArrayLiteral("text/plain; charset=utf-8"));
        QCOMPARE(reply.body, ExpectedAnswer(ArchivePath(), latest));
        QCOMPARE(reply.body.count('\n'), lines);
        if (latest == 0) {
            // From latest 0 the answer opens with draw 1.
            QVERIFY(reply.body.startsWith("1|2024-01-06|1|1|"));
        }
        if (latest >= ArchiveDraws) {
            QCOMPARE(reply.body, QByteArrayLiteral("Nessuna estrazione trovata!\n"));
        }
    }

    void updateFiles_data() {
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The information file is matched by name under any folder with any query string; the
        // package at the top level; a longer name ending alike, a POST, or no configured folder
        // are refused.
        QTest::newRow("information under a folder, any query")
            << true << QByteArray("GET")
            << "/velmorairish/update/VelmoraRadar.inf.php?a=1.0.0.0&b=it&c=linux" << 200
            << QByteArray("Version=9\nSize=4\n");
        QTest::newRow("package at the top")
            << true << QByteArray("GET") << "/VelmoraRadar.zip" << 200 << QByteArray("PK\x03\x04");
        QTest::newRow("a name that only ends alike")
            << true << QByteArray("GET") << "/u/OldVelmoraRadar.zip" << 404 << QByteArray();
        QTest::newRow("not a GET")
            << true << QByteArray("POST") << "/u/VelmoraRadar.zip" << 405 << QByteArray();
        QTest::newRow("no updates folder")
            << false << QByteArray("GET") << "/u/VelmoraRadar.zip" << 404 << QByteArray();
    }
    void updateFiles() {
        QFETCH(bool, withFolder);
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // The folder is filled even when not passed, so the 404 row tests the option, not the
        // files.
        const QString folder = dir_->filePath(QStringLiteral("updates"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteBytes(folder + "/VelmoraRadar.inf.php", "Version=9\nSize=4\n"));
        QVERIFY(WriteBytes(folder + "/VelmoraRadar.zip", "PK\x03\x04"));
        // The fifth option is the updates folder, empty when not wanted.
        QVERIFY(Start({ArchivePath(), {}, {}, {}, withFolder ? folder : QString()}) != 0);
        const Reply reply = Send(verb, path);
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, status);
        if (status == 200) {
            QCOMPARE(reply.body, body);
        }
    }

    void followsChangesToTheArchiveFile() {
        // The first request confirms the archive is up to date before the file is rewritten with
        // two more draws.
        QCOMPARE(PostUpdate(DrawUpdateRequestBody(ArchiveDraws)).body.count('\n'), 1);
        QVERIFY(WriteArchiveFile(ArchivePath(), TestDraws(ArchiveDraws + 2)).ok());
        // The server must read the file again rather than keep the old contents: it now sends
        // draws 11 and 12.
        const Reply reply = PostUpdate(DrawUpdateRequestBody(ArchiveDraws));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, ExpectedAnswer(ArchivePath(), ArchiveDraws));
        QVERIFY(reply.body.startsWith(QByteArray::number(ArchiveDraws + 1) + '|'));
        QCOMPARE(reply.body.count('\n'), 2);
    }

    // A master archive may have any name; a half-written last record is not a draw.
    void archiveUnderAnotherName() {
        const QString path = dir_->filePath(QStringLiteral("master.dat"));
        QVERIFY(WriteArchiveFile(path, TestDraws(3)).ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Three stray bytes form a partial record after the three full ones; only the three draws
        // are served.
        QCOMPARE(file.write("\x01\x02\x03", 3), qint64(3));
        file.close();
        QVERIFY(Start({path, {}, {}, {}, {}}) != 0);
        const Reply reply = PostUpdate(DrawUpdateRequestBody(0));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body.count('\n'), 3);
        QVERIFY(reply.body.startsWith("1|2024-01-06|"));
        QVERIFY(reply.body.contains("\n3|"));
    }

    // A damaged master archive is read by the program's own rules, whatever
    // its name: the damage is reported, and the draws are still served (the
    // client judges each line).
    void damagedMasterArchiveIsReportedAndServed() {
        const QString path = dir_->filePath(QStringLiteral("master.dat"));
        auto draws = TestDraws(4);
        // The value 50 makes the reader report this record as a problem.
        draws[2].Numbers[0] = 50;
        QVERIFY(WriteArchiveFile(path, draws).ok());
        DrawArchive archive;
        const ArchiveStatus status = tools::ReadArchiveFile(path, archive);
        QVERIFY(status.ok());
        QCOMPARE(archive.DrawCount(), 4);
        // Exactly one problem, with the warning naming the file and the problem naming the draw's
        // day.
        QCOMPARE(status.recordProblems.size(), std::size_t(1));
        QVERIFY2(status.warning.contains(path), qPrintable(status.warning));
        QVERIFY(status.recordProblems.front().contains(DayNumberText(draws[2].Day)));

        QVERIFY(Start({path, {}, {}, {}, {}}) != 0);
        const Reply reply = PostUpdate(DrawUpdateRequestBody(0));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body.count('\n'), 4);
        // The flagged draw is still sent, carrying its 50.
        QVERIFY(reply.body.contains("|50|"));
    }

    void missingArchiveIsAServerError() {
        // With the archive gone the server answers 500, and the body names the default archive
        // file.
        QVERIFY(QFile::remove(ArchivePath()));
        const Reply reply = PostUpdate(DrawUpdateRequestBody(0));
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, 500);
        QVERIFY(reply.body.contains("RadarExtr.dat"));
    }

    void malformedBody_data() {
        QTest::addColumn<QByteArray>("body");
        // Each body lacks the single non-negative estrazione field, or carries another field or an
        // extra one.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no number") << QByteArrayLiteral("estrazione=");
        QTest::newRow("not a number") << QByteArrayLiteral("estrazione=abc");
        QTest::newRow("negative") << QByteArrayLiteral("estrazione=-1");
        QTest::newRow("other field") << QByteArrayLiteral("x=1");
        QTest::newRow("extra field") << QByteArrayLiteral("estrazione=1&y=2");
    }
    void malformedBody() {
        QFETCH(QByteArray, body);
        const Reply reply = PostUpdate(body);
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, 400);
        QCOMPARE(reply.contentType, QByteArrayLiteral("text/plain; charset=utf-8"));
        // The error text shows the expected form of the body.
        QVERIFY(reply.body.contains("estrazione=N"));
    }

    // Only POST asks for draws; any other method is refused with 405.
    void updatePathWantsPost() {
        const Reply reply = Send("GET", DrawUpdatePath());
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, 405);
        // The 405 answer lists POST in its Allow header.
        QCOMPARE(reply.allow, QByteArrayLiteral("POST"));
    }

    // A moved service: the update path only points to the new address, which
    // answers the update, until the redirect is lifted.
    void movedUpdateService_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("301") << 301;
        QTest::newRow("308") << 308;
    }
    void movedUpdateService() {
        QFETCH(int, status);
        const QString moved = QStringLiteral("/nuovo/radar33.php");
        server_->SetUpdateRedirect({moved, status});
        // Manual policy keeps the client from following the redirect, so the 3xx status and
        // Location header stay visible.
        network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        const QByteArray body = DrawUpdateRequestBody(ArchiveDraws - 2);
        const Reply pointed = PostUpdate(body);
        QVERIFY(pointed.finished);
        QCOMPARE(pointed.status, status);
        QCOMPARE(pointed.location, moved.toUtf8());
        // The new address answers as the update path did.
        const Reply answered = Send("POST", moved, body);
        QCOMPARE(answered.status, 200);
        QCOMPARE(answered.body, ExpectedAnswer(ArchivePath(), ArchiveDraws - 2));
        // An empty redirect lifts the move: the old path answers again and the new one is unknown.
        server_->SetUpdateRedirect({});
        QCOMPARE(PostUpdate(body).status, 200);
        QCOMPARE(Send("POST", moved, body).status, 404);
    }

    void builtInIntroPages_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("language");
        QTest::newRow("ita") << false << QStringLiteral("it");
        QTest::newRow("eng") << true << QStringLiteral("en");
    }
    void builtInIntroPages() {
        QFETCH(bool, english);
        QFETCH(QString, language);
        const Reply reply = Send("GET", IntroPagePath(english));
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, QByteArrayLiteral("text/html; charset=utf-8"));
        QCOMPARE(reply.body, tools::BuiltInIntroPage(english));
        QVERIFY(reply.body.contains("VelmoraRadar"));
        // The page must parse as well-formed XML; the lang of the html element is taken.
        QXmlStreamReader xml(reply.body);
        QString htmlLanguage;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"html") {
                htmlLanguage = xml.attributes().value(QLatin1String("lang")).toString();
            }
        }
        // A parse error fails the test with the reader's message.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(htmlLanguage, language);
    }

    void builtInIntroPagesDiffer() {
        // The two built-in pages must not be the same.
        QVERIFY(Send("GET", IntroPagePath(false)).body != Send("GET", IntroPagePath(true)).body);
    }

    void givenIntroPageServedVerbatim_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("ita") << false;
        QTest::newRow("eng") << true;
    }
    void givenIntroPageServedVerbatim() {
        QFETCH(bool, english);
        // UTF-8 bytes and a CRLF ending, against a page with no newline, show the bytes pass
        // through unchanged.
        const QByteArray italian = QByteArrayLiteral("<p>Novit\xc3\xa0 del giorno</p>\r\n");
        const QByteArray englishPage = QByteArrayLiteral("<p>News of the day</p>");
        DrawServerOptions options{ArchivePath(),
                                  dir_->filePath(QStringLiteral("it.html")),
                                  dir_->filePath(QStringLiteral("en.html")),
                                  {},
                                  {}};
        // The second and third options name the Italian and English intro files.
        QVERIFY(WriteBytes(options.introItalianPath, italian));
        QVERIFY(WriteBytes(options.introEnglishPath, englishPage));
        QVERIFY(Start(options) != 0);
        const Reply reply = Send("GET", IntroPagePath(english));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, QByteArrayLiteral("text/html; charset=utf-8"));
        QCOMPARE(reply.body, english ? englishPage : italian);
    }

    void unknownPath_data() {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << QByteArrayLiteral("GET") << QStringLiteral("/");
        QTest::newRow("other language")
            << QByteArrayLiteral("GET") << QStringLiteral("/velmorairish/fra/intro.html");
        QTest::newRow("longer name")
            << QByteArrayLiteral("POST") << QStringLiteral("/velmorairish/radar33.phpx");
        // "." must not match any character.
        QTest::newRow("dot replaced")
            << QByteArrayLiteral("POST") << QStringLiteral("/velmorairish/radar33Xphp");
    }
    void unknownPath() {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        const Reply reply =
            Send(verb, path, verb == "POST" ? DrawUpdateRequestBody(0) : QByteArray());
        QVERIFY(reply.finished);
        QCOMPARE(reply.status, 404);
    }

    void fixedAnswerServedVerbatim() {
        // The CRLF and closing line show the fixed answer is sent byte for byte, whatever the
        // archive holds.
        const QByteArray answer = QByteArrayLiteral("11|2024-02-10|11|3|1|2|3|4|5|6|\r\nEND|\n");
        const QString path = dir_->filePath(QStringLiteral("answer.txt"));
        QVERIFY(WriteBytes(path, answer));
        // The fourth option names the fixed answer file.
        QVERIFY(Start({ArchivePath(), {}, {}, path, {}}) != 0);
        const Reply reply = PostUpdate(DrawUpdateRequestBody(ArchiveDraws));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, answer);
        // The body is still checked first.
        QCOMPARE(PostUpdate(QByteArrayLiteral("x=1")).status, 400);
    }

    void listenFailsOnABusyPort() {
        // The server started by init still holds port_, so this one cannot listen there and
        // returns 0.
        DrawServer other({ArchivePath(), {}, {}, {}, {}});
        QCOMPARE(other.Listen(port_), quint16(0));
    }
};

QTEST_GUILESS_MAIN(TestDrawServer)
#include "tst_draw_server.moc"
