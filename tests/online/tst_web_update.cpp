/*
 * Tests the update check and download against a local HTTP service that serves files from a
 * temporary folder. The first tests call the answer parser, size and version helpers, URL builders
 * and settings storage directly. The rest drive the window through a Fixture. The Fixture
 * publishes an info file and a package, clicks Check and then Download, and waits for the labels
 * and buttons to settle. Separate fake HTTP servers stand in for redirects and stalled exchanges.
 * A closed port stands in for a connection failure.
 */
#include "core/program_info.h"
#include "core/radar_state.h"
#include "online/version_check.h"
#include "online/web_update_window.h"
#include "tools/draw_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include "support/fake_http_server.h"
#include "support/test_support.h"
#include "support/widget_support.h"

#include <memory>

using namespace radar;
using test::FindChild;

namespace {

// Upper bound, in milliseconds, for each qWaitFor in Check and Download. When it runs out, the
// helper returns false and the calling QVERIFY fails instead of hanging.
constexpr int ExchangeTimeoutMs = 20000;
// Path under the server's base address where the client asks for its files. It is appended both to
// the reference service's address and to the fake servers' addresses.
const QString ServicePath = QStringLiteral("/velmorairish/update/");

// Random content, so a package that is cut short, reordered or padded cannot compare equal to what
// was published. bounded(256) yields 0..255, and each value fits a char once cast.
QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

// Lowercase hex SHA-256 digest, in the form written after "SHA256=" in the info body.
QByteArray Sha256Hex(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// "2500" as the service writes it: "2.500".
QByteArray DottedSize(qsizetype size) {
    // Inserts a dot every three digits from the right. For 1048576 the digits are "1048576" (size
    // 7). The loop starts at 4, giving "1048.576", then at 1, giving "1.048.576", and stops at -2.
    // For 999 the start is 0, so nothing is inserted.
    QByteArray digits = QByteArray::number(size);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, '.');
    }
    return digits;
}

// Builds an info answer with CRLF line ends. The Size line is always taken from the real package
// length. The Version and SHA256 lines appear only when their arguments are non-empty, which lets
// rows test a missing version or a size-only check.
QByteArray InfoFor(const QByteArray& version, const QByteArray& package,
                   const QByteArray& sha = {}) {
    QByteArray info =
        "Product=VelmoraRadar\r\nAuthor=Velmora Software\r\n"
        "Email=aggiornamenti@velmoralotto.example\r\nModified=01/03/2026\r\n";
    if (!version.isEmpty()) {
        info += "Version=" + version + "\r\n";
    }
    info += "Size=" + DottedSize(package.size()) + "\r\n";
    if (!sha.isEmpty()) {
        info += "SHA256=" + sha + "\r\n";
    }
    return info;
}

// A program folder, an updates folder served by the reference service, and
// the window, with the check turned on unless told otherwise.
struct Fixture {
    // Relies on member order: program and updates are declared before state and server, so their
    // paths exist when those are built. Settings are loaded first and then overridden. Listen(0)
    // lets the system pick a free port, which goes into the update address. The window is created
    // last, so it starts from these settings.
    explicit Fixture(bool checkOn = true) : state(program.path()) {
        state.LoadSettings();
        port = server.Listen(0);
        state.Settings().VersionCheck = checkOn;
        state.Settings().UpdateAddress =
            QStringLiteral("http://127.0.0.1:%1").arg(port) + ServicePath;
        window = std::make_unique<TFormWebUpdate>(state);
    }
    // Writes the info body and the package into the served folder, under the names the client asks
    // for.
    void Publish(const QByteArray& info, const QByteArray& package) {
        test::WriteTextFile(updates.filePath(UpdateInfoName()), info);
        test::WriteTextFile(updates.filePath(UpdatePackageName()), package);
    }
    // Where a finished download is expected: the update folder inside the program folder.
    QString PackagePath() const {
        return QDir(program.path())
            .filePath(UpdateFolderName() + QLatin1Char('/') + UpdatePackageName());
    }

    // Looks a button up by its object name on the window.
    QPushButton* Button(const char* name) const {
        return FindChild<QPushButton>(*window, QLatin1String(name));
    }
    QString Text(const char* name) const {
        return FindChild<QLabel>(*window, QLatin1String(name))->text();
    }
    QString Message() const {
        return FindChild<UpdateMessageLabel>(*window, QStringLiteral("MessageLabel"))->Message();
    }
    // Every ending message the tests expect contains "terminata", so waiting for that word marks
    // the end of a check, whatever its outcome. Returns false on timeout.
    bool Check() {
        window->show();
        QTest::mouseClick(Button("CheckButton"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return Message().contains(QLatin1String("terminata")); },
                               ExchangeTimeoutMs);
    }
    // Assumes Check has already enabled the Download button. The Check button becoming enabled
    // again is taken as the sign that the download exchange is over, whether it succeeded, failed
    // or was aborted.
    bool Download() {
        QTest::mouseClick(Button("DownloadButton"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return Button("CheckButton")->isEnabled(); },
                               ExchangeTimeoutMs);
    }

    // Members are destroyed in reverse order, so the window goes before the state and folders it
    // refers to.
    QTemporaryDir program;
    QTemporaryDir updates;
    RadarState state;
    // Only the fifth option is set, to the folder Publish writes into, so the server answers
    // requests from those files.
    tools::DrawServer server{tools::DrawServerOptions{{}, {}, {}, {}, updates.path()}};
    quint16 port = 0;
    std::unique_ptr<TFormWebUpdate> window;
};

}  // namespace

class TestWebUpdate : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives a raw answer body and the Version, Size and Download values the parser must
    // yield, where an empty string stands for a key not found.
    void parseAnswer_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("download");

        QTest::newRow("LF") << QByteArray("Version=3.1\nSize=1.024\n") << "3.1"
                            << "1.024"
                            << "";
        QTest::newRow("CRLF, no last line end") << QByteArray("Version=3.1\r\nSize=1.024") << "3.1"
                                                << "1.024"
                                                << "";
        QTest::newRow("missing keys") << QByteArray("Product=X\n") << ""
                                      << ""
                                      << "";
        QTest::newRow("keys in any case, first one counts")
            << QByteArray("VERSION=2\nversion=3\nsize=7\n") << "2"
            << "7"
            << "";
        QTest::newRow("value keeps its own =") << QByteArray("Download=http://h/p?a=1&b=2\n") << ""
                                               << ""
                                               << "http://h/p?a=1&b=2";
        QTest::newRow("not key=value lines") << QByteArray("<html>\n=9\nVersion\n") << ""
                                             << ""
                                             << "";
        // "X=" plus MaxUpdateInfoBytes - 3 x's plus a newline is exactly MaxUpdateInfoBytes long,
        // so the Version line that follows lies wholly past the bound and must be ignored.
        const QByteArray filler = QByteArray("X=") + QByteArray(MaxUpdateInfoBytes - 3, 'x') + '\n';
        QTest::newRow("past the bound") << filler + "Version=9\n"
                                        << ""
                                        << ""
                                        << "";
        // The Size line starts 6 bytes before the bound, so only "Size=1" fits. The expected empty
        // size shows that a line cut by the bound is dropped, not kept truncated.
        QTest::newRow("line cut by the bound")
            << QByteArray(MaxUpdateInfoBytes - 6, '\n') + "Size=123456\n"
            << ""
            << ""
            << "";
        // A 5000-character value is kept only up to MaxUpdateValueChars characters.
        QTest::newRow("long value cut") << "Version=" + QByteArray(5000, '7')
                                        << QString(MaxUpdateValueChars, QLatin1Char('7')) << ""
                                        << "";
    }
    void parseAnswer() {
        QFETCH(QByteArray, body);
        const UpdateInfo info = ParseUpdateInfo(body);
        QTEST(info.Version, "version");
        QTEST(info.Size, "size");
        QTEST(info.Download, "download");
    }

    void packageSize_data() {
        QTest::addColumn<QString>("size");
        // value_or(-1) turns an empty optional into -1, so one column covers both outcomes.
        QTest::addColumn<qint64>("bytes");  // -1: malformed
        QTest::newRow("dotted") << "1.048.576" << qint64(1048576);
        QTest::newRow("plain") << "999" << qint64(999);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("only dots") << "..." << qint64(-1);
        QTest::newRow("decimal comma") << "1,5" << qint64(-1);
        QTest::newRow("negative") << "-5" << qint64(-1);
        QTest::newRow("letters") << "12kb" << qint64(-1);
        QTest::newRow("beyond any package") << "99999999999999999999999" << qint64(-1);
    }
    void packageSize() {
        QFETCH(QString, size);
        QFETCH(qint64, bytes);
        QCOMPARE(PackageSizeBytes(size).value_or(-1), bytes);
    }

    // Parts compare as numbers, not as text: "3.10" beats "3.9", "1.010" beats "1.9", and missing
    // parts count as 0. The last row has parts too long for any integer type.
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("3.10 after 3.9") << "3.10"
                                        << "3.9" << 1;
        QTest::newRow("3.9 before 3.10") << "3.9"
                                         << "3.10" << -1;
        QTest::newRow("equal") << "1.0.0.0"
                               << "1.0.0.0" << 0;
        QTest::newRow("missing parts are 0") << "1.0"
                                             << "1.0.0.0" << 0;
        QTest::newRow("last part") << "1.0.0.1"
                                   << "1.0.0.0" << 1;
        QTest::newRow("leading zeros") << "1.010"
                                       << "1.9" << 1;
        QTest::newRow("both empty") << ""
                                    << "" << 0;
        QTest::newRow("empty before any") << ""
                                          << "0.1" << -1;
        QTest::newRow("longer than any integer") << "1.100000000000000000000"
                                                 << "1.99999999999999999999" << 1;
    }
    void compareVersions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareVersions(a, b), order);
        // Swapping the arguments must negate the result, so each row also checks the reverse
        // order.
        QCOMPARE(CompareVersions(b, a), -order);
    }

    // A blank or whitespace-only first argument is never newer, even against an empty second
    // argument, while any real version is newer than an empty one.
    void newerNeedsAVersion() {
        QVERIFY(!IsNewerVersion(QString(), QStringLiteral("1.0")));
        QVERIFY(!IsNewerVersion(QStringLiteral(" "), QString()));
        QVERIFY(IsNewerVersion(QStringLiteral("0.1"), QString()));
    }

    // The base here has no trailing slash, yet the info file name still ends up under /u/. The
    // query items a, b and c carry the version, "en" when the flag is true, and the platform
    // string.
    void infoAddressCarriesVersionLanguagePlatform() {
        const QUrl url = UpdateInfoUrl(QStringLiteral("http://h:1/u"), QStringLiteral("3.0.0.0"),
                                       true, QStringLiteral("linux"));
        QCOMPARE(url.path(), QStringLiteral("/u/VelmoraRadar.inf.php"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("a")), QStringLiteral("3.0.0.0"));
        QCOMPARE(query.queryItemValue(QStringLiteral("b")), QStringLiteral("en"));
        QCOMPARE(query.queryItemValue(QStringLiteral("c")), QStringLiteral("linux"));
        QCOMPARE(UpdatePackageUrl(QStringLiteral("http://h:1/u/")).path(),
                 QStringLiteral("/u/VelmoraRadar.zip"));
    }

    // Round trip through an ini file: the defaults turn the check off and hold a valid URL, the
    // flag is stored as "1" under Web/VersionCheck, and both values read back unchanged.
    void settingsKeepTheCheck() {
        QTemporaryDir folder;
        IniFile file(QDir(folder.path()).filePath(QStringLiteral("a.ini")));
        const ProgramSettings defaults = LoadSettings(file);
        QVERIFY(!defaults.VersionCheck);
        QVERIFY(QUrl(defaults.UpdateAddress).isValid());
        ProgramSettings changed = defaults;
        changed.VersionCheck = true;
        changed.UpdateAddress = QStringLiteral("http://example.invalid/up/");
        QVERIFY(SaveSettings(file, changed).ok);
        QCOMPARE(file.Value(QStringLiteral("Web"), QStringLiteral("VersionCheck")),
                 QStringLiteral("1"));
        const ProgramSettings read = LoadSettings(file);
        QVERIFY(read.VersionCheck);
        QCOMPARE(read.UpdateAddress, changed.UpdateAddress);
    }

    void settingOffDisablesEveryActionAtEachShowing() {
        Fixture f(false);
        f.Publish(InfoFor("9.0", "abc"), "abc");
        // Two showings prove the disabled state is applied each time the window is shown, not only
        // the first time.
        for (int showing = 0; showing < 2; ++showing) {
            f.window->show();
            QVERIFY(!f.Button("CheckButton")->isEnabled());
            QVERIFY(!f.Button("DownloadButton")->isEnabled());
            QVERIFY(!f.Button("AbortButton")->isEnabled());
            QVERIFY(f.Button("CloseButton")->isEnabled());
            QTest::mouseClick(f.Button("CloseButton"), Qt::LeftButton);
            QVERIFY(!f.window->isVisible());
        }
        // Why nothing can be clicked, and where to change that.
        QCOMPARE(f.Message(), QStringLiteral("La ricerca di nuove versioni è disattivata.\n"
                                             "Si attiva in Configurazione, pagina Generale."));
        // Shown whole, never cut in the middle.
        auto* label = FindChild<UpdateMessageLabel>(*f.window, QStringLiteral("MessageLabel"));
        // Text equal to Message means the label did not elide the message.
        QCOMPARE(label->text(), label->Message());
    }

    void checkOutcome_data() {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QString>("serverLabel");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("firstLine");
        // 2500 bytes, matching the package that checkOutcome publishes for every row.
        const QByteArray package(2500, 'p');
        QTest::newRow("newer") << InfoFor("99.0", package) << "Versione presente sul server: 99.0"
                               << true << "";
        QTest::newRow("same") << InfoFor(ProgramVersion().toLatin1(), package)
                              << "Versione presente sul server: " + ProgramVersion() << false << "";
        QTest::newRow("older") << InfoFor("0.9", package) << "Versione presente sul server: 0.9"
                               << false << "";
        QTest::newRow("no version")
            << InfoFor({}, package) << "Versione presente sul server: non trovata" << false << "";
        // The size "2,5" uses a decimal comma, which PackageSizeBytes rejects. Although Version=99
        // is present, the server label then shows only its prefix, the download stays off, and the
        // first line reports an invalid answer.
        QTest::newRow("malformed size")
            << QByteArray("Version=99\nSize=2,5\n") << "Versione presente sul server:" << false
            << "Risposta del server non valida.";
    }
    void checkOutcome() {
        QFETCH(QByteArray, info);
        QFETCH(QString, serverLabel);
        QFETCH(bool, available);
        QFETCH(QString, firstLine);
        Fixture f;
        f.Publish(info, QByteArray(2500, 'p'));
        QVERIFY(f.Check());
        QCOMPARE(f.Text("ServerVersionLabel"), serverLabel);
        QCOMPARE(f.Button("DownloadButton")->isEnabled(), available);
        QVERIFY(f.Button("CheckButton")->isEnabled());
        QVERIFY(!f.Button("AbortButton")->isEnabled());
        // A check without a valid answer cannot say there is no update.
        const QString ending =
            !firstLine.isEmpty()
                ? QStringLiteral("Operazione terminata: ricerca non riuscita, non si sa se ci "
                                 "sono aggiornamenti.")
            : available ? QStringLiteral(
                            "Operazione terminata: download disponibile... premere il "
                            "pulsante per iniziare")
                      : QStringLiteral("Operazione terminata: nessun aggiornamento disponibile.");
        QCOMPARE(f.Message(), firstLine.isEmpty() ? ending : firstLine + '\n' + ending);
    }

    void answerFillsTheLabels() {
        Fixture f;
        f.Publish(InfoFor("99.0", QByteArray(2500, 'p')), QByteArray(2500, 'p'));
        QVERIFY(f.Check());
        QCOMPARE(f.Text("ProductLabel"), QStringLiteral("Nome programma: VelmoraRadar"));
        QCOMPARE(f.Text("AuthorLabel"), QStringLiteral("Autore: Velmora Software"));
        QCOMPARE(f.Text("EmailLabel"),
                 QStringLiteral("E-mail: aggiornamenti@velmoralotto.example"));
        QCOMPARE(f.Text("CurrentVersionLabel"), "Versione corrente: " + ProgramVersion());
        // 2500 bytes show as "2 Kb" and a progress maximum of 2. Together with 300 * 1024 + 17
        // bytes ending at 300 in downloadStoresThePackage, this shows the size counts whole
        // 1024-byte units, rounded down.
        QCOMPARE(f.Text("SizeLabel"), QStringLiteral("Dimensione file: 2 Kb"));
        QCOMPARE(f.Text("ModifiedLabel"), QStringLiteral("Modificato il: 01/03/2026"));
        QCOMPARE(FindChild<QProgressBar>(*f.window, QStringLiteral("ProgressBar"))->maximum(), 2);

        // Shown again: the labels stay, the actions start over.
        f.window->hide();
        f.window->show();
        QCOMPARE(f.Text("ProductLabel"), QStringLiteral("Nome programma: VelmoraRadar"));
        QCOMPARE(f.Text("SizeLabel"), QStringLiteral("Dimensione file: 2 Kb"));
        QVERIFY(f.Button("CheckButton")->isEnabled());
        QVERIFY(!f.Button("DownloadButton")->isEnabled());
    }

    void noServiceIsAConnectionError() {
        Fixture f;
        // Points the address at a port nothing listens on, so the check ends with a connection
        // error rather than an answer.
        FakeStop(f);
        QVERIFY(f.Check());
        // The reason, and no word about updates the check could not see.
        QVERIFY2(f.Message().startsWith(QLatin1String("Errore con il collegamento... (")),
                 qPrintable(f.Message()));
        // The message must end with the "not known" wording and never claim there is no update.
        QVERIFY(f.Message().endsWith(QLatin1String("non si sa se ci sono aggiornamenti.")));
        QVERIFY(!f.Message().contains(QLatin1String("nessun aggiornamento")));
        QVERIFY(!f.Button("DownloadButton")->isEnabled());
    }

    void redirectToAnotherHostIsNotFollowed() {
        test::FakeHttpServer elsewhere;
        // The second server would offer a newer version, so reaching it would show up as an
        // available update.
        elsewhere.Answer(200, "Version=99\nSize=3\n");
        test::FakeHttpServer service;
        service.AnswerRaw(
            "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.BaseAddress().toLatin1() +
            "/VelmoraRadar.inf.php\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        Fixture f;
        // Changed after the window is built; the next check must still use this address.
        f.state.Settings().UpdateAddress = service.BaseAddress() + ServicePath;
        QVERIFY(f.Check());
        // Exactly one request at the service and none at the other host: the 302 to a different
        // host is reported as a connection error instead of being followed.
        QCOMPARE(service.Requests(), 1);
        QCOMPARE(elsewhere.Requests(), 0);
        QVERIFY(f.Message().startsWith(QLatin1String("Errore con il collegamento...")));
    }

    void downloadStoresThePackage_data() {
        QTest::addColumn<bool>("withChecksum");
        QTest::newRow("size only") << false;
        QTest::newRow("size and checksum") << true;
    }
    void downloadStoresThePackage() {
        QFETCH(bool, withChecksum);
        Fixture f;
        // 300 KiB plus 17 bytes, so the size is not a whole number of kilobytes and the transfer
        // spans more than one read.
        const QByteArray package = RandomBytes(300 * 1024 + 17);
        f.Publish(InfoFor("99.0", package, withChecksum ? Sha256Hex(package) : QByteArray()),
                  package);
        // The update folder does not exist yet, so the download itself must create it.
        QVERIFY(!QFileInfo::exists(QFileInfo(f.PackagePath()).path()));
        QVERIFY(f.Check());
        QVERIFY(f.Download());
        QFile stored(f.PackagePath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll() == package);
        QCOMPARE(f.Message(),
                 "File di aggiornamento salvato: " +
                     QDir::toNativeSeparators(QFileInfo(f.PackagePath()).absoluteFilePath()) +
                     "\nOperazione terminata: download disponibile... premere il "
                     "pulsante per iniziare");
        // The path is long; every line shown still fits the window, and the
        // whole message is the tooltip.
        const auto* label =
            FindChild<UpdateMessageLabel>(*f.window, QStringLiteral("MessageLabel"));
        QCOMPARE(label->toolTip(), f.Message());
        // The label may reflow a long path over several lines, but each line must fit the label's
        // content width, while the tooltip keeps the full message.
        for (const QString& line : label->text().split('\n')) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(),
                     qPrintable(line));
        }
        QCOMPARE(FindChild<QProgressBar>(*f.window, QStringLiteral("ProgressBar"))->value(), 300);
        // Only the package: nothing else is left in the folder.
        QCOMPARE(QDir(QFileInfo(f.PackagePath()).path()).entryList(QDir::Files).size(), 1);
    }

    void badPackageIsDeleted_data() {
        QTest::addColumn<QByteArray>("announcedSize");
        QTest::addColumn<bool>("wrongChecksum");
        QTest::addColumn<QString>("reason");
        // The checksum row announces the digest of the package with an extra byte, which can never
        // match. The size rows announce 5000 or 3000 bytes against the real 4000, and the reason
        // must name the 4000 or the announced size.
        QTest::newRow("checksum") << QByteArray() << true << "SHA-256";
        QTest::newRow("shorter than announced") << QByteArray("5.000") << false << "4000";
        QTest::newRow("longer than announced")
            << QByteArray("3.000") << false << "dimensione annunciata";
    }
    void badPackageIsDeleted() {
        QFETCH(QByteArray, announcedSize);
        QFETCH(bool, wrongChecksum);
        QFETCH(QString, reason);
        Fixture f;
        const QByteArray package = RandomBytes(4000);
        QByteArray info = "Version=99\nSize=" +
                          (announcedSize.isEmpty() ? DottedSize(package.size()) : announcedSize) +
                          "\n";
        if (wrongChecksum) {
            info += "SHA256=" + Sha256Hex(package + "x") + "\n";
        }
        f.Publish(info, package);
        // An older package under the same name does not survive a failed one.
        QDir().mkpath(QFileInfo(f.PackagePath()).path());
        QVERIFY(test::WriteTextFile(f.PackagePath(), "older"));
        QVERIFY(f.Check());
        QVERIFY(f.Download());
        QVERIFY(!QFileInfo::exists(f.PackagePath()));
        QVERIFY(f.Message().startsWith(QLatin1String("Errore con il download... (")));
        QVERIFY2(f.Message().contains(reason), qPrintable(f.Message()));
        QVERIFY(f.Message().endsWith(QLatin1String("nessun aggiornamento disponibile.")));
        QVERIFY(!f.Button("DownloadButton")->isEnabled());
        // Progress goes back to 0 and the folder ends up empty after a rejected package.
        QCOMPARE(FindChild<QProgressBar>(*f.window, QStringLiteral("ProgressBar"))->value(), 0);
        QVERIFY(QDir(QFileInfo(f.PackagePath()).path()).entryList(QDir::Files).isEmpty());
    }

    void abortStopsTheDownload() {
        Fixture f;
        // 48 MiB keeps the transfer long enough for several received signals, so Abort can be
        // clicked while data is still arriving.
        const QByteArray package(48 * 1024 * 1024, 'z');
        f.Publish(InfoFor("99.0", package), package);
        QVERIFY(f.Check());
        auto* client = f.window->findChild<UpdateClient*>();
        QVERIFY(client != nullptr);
        bool abortEnabled = false;
        // Clicks Abort from inside the first received signal that finds it enabled. abortEnabled
        // records that Abort was really clickable during the transfer.
        connect(client, &UpdateClient::received, this, [&f, &abortEnabled] {
            if (f.Button("AbortButton")->isEnabled()) {
                abortEnabled = true;
                QTest::mouseClick(f.Button("AbortButton"), Qt::LeftButton);
            }
        });
        QVERIFY(f.Download());
        QVERIFY(abortEnabled);
        // After the abort the client is idle, the message names the interruption, and no package
        // file is left behind.
        QCOMPARE(client->CurrentMode(), UpdateClient::Mode::Idle);
        QVERIFY2(f.Message().startsWith(QLatin1String("Errore con il download... (interrotto)")),
                 qPrintable(f.Message()));
        QVERIFY(!QFileInfo::exists(f.PackagePath()));
        QVERIFY(!f.Button("AbortButton")->isEnabled());
    }

    void closingStopsTheExchange() {
        test::FakeHttpServer service;
        // The fake server accepts the request but never answers, so the check stays in progress
        // until something stops it.
        service.Stall();
        Fixture f;
        f.state.Settings().UpdateAddress = service.BaseAddress() + ServicePath;
        f.window->show();
        QTest::mouseClick(f.Button("CheckButton"), Qt::LeftButton);
        // Waits until the request has reached the server before closing, so Close meets a live
        // exchange.
        QTRY_COMPARE(service.Requests(), 1);
        QTest::mouseClick(f.Button("CloseButton"), Qt::LeftButton);
        // Checked right after the click with no waiting, so closing must bring the client to Idle
        // at once.
        QCOMPARE(f.window->findChild<UpdateClient*>()->CurrentMode(), UpdateClient::Mode::Idle);
        f.window->show();
        QVERIFY(f.Button("CheckButton")->isEnabled());
    }

  private:
    // Binding to port 0 and closing again yields a local port with no listener, for a connection
    // that is refused.
    static void FakeStop(Fixture& f) {
        // A port nothing listens on: a server bound and closed again.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        f.state.Settings().UpdateAddress = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }
};

// QTEST_MAIN because the tests create and click widgets.
QTEST_MAIN(TestWebUpdate)
#include "tst_web_update.moc"
