#include "cli/radar_cli.h"
#include "core/draw_service.h"
#include "support/cli_support.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"
#include "tools/draw_server.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

using test::CliResult;

QByteArray ArchiveBytes(const QString& folder) {
    QFile file(QDir(folder).filePath(DrawArchive::FileName()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ten draws from Saturday 6 January 2024; the newest is Wednesday 7 February
// (year ordinal 10, month ordinal 2).
struct Folder {
    Folder() { test::PrepareProgramFolder(dir.path(), 10); }
    CliResult Run(const QStringList& arguments) const {
        return test::RunCli(dir.path(), arguments, QStringLiteral("en"));
    }
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

QByteArray Record(DayNumber day, int yearNo, int monthNo, std::array<int, 6> numbers) {
    const auto bytes = DrawRecord::ForDraw(day, yearNo, monthNo, numbers).ToBytes();
    return QByteArray(bytes.data(), DrawRecordSize);
}

QByteArray ResultsPage(const QByteArray& ordinal, const QByteArray& date,
                       const QByteArray& numbers) {
    return "Estrazioni del Zived Lotto\n  Concorso N. " + ordinal + "  \n" + date +
           "\nNumeri estratti:\n " + numbers + " \nJolly 12\n";
}

}  // namespace

class TestArchiveCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void addAppendsOneRecord() {
        Folder f;
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r =
            f.Run({QStringLiteral("add"), QStringLiteral("--date"), QStringLiteral("10/02/2024"),
                   QStringLiteral("--numbers"), QStringLiteral("7,1,42,9,30,11")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("11 of 10/02/2024: 07-01-42-09-30-11")),
                 qPrintable(r.out));
        QCOMPARE(ArchiveBytes(f.dir.path()),
                 before + Record(DayNumberFromDate(10, 2, 2024), 11, 3, {7, 1, 42, 9, 30, 11}));
    }

    void addStartsTheOrdinalsOfANewMonthAndTakesGivenOnes() {
        Folder f;
        const CliResult r = f.Run({QStringLiteral("add"), QStringLiteral("--date=02/03/2024"),
                                   QStringLiteral("--numbers=1,2,3,4,5,6"),
                                   QStringLiteral("--year-no"), QStringLiteral("40")});
        QCOMPARE(r.code, 0);
        QVERIFY(ArchiveBytes(f.dir.path())
                    .endsWith(Record(DayNumberFromDate(2, 3, 2024), 40, 1, {1, 2, 3, 4, 5, 6})));
    }

    void addRefusesBadDraws_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("repeated number") << QStringList{QStringLiteral("--date=10/02/2024"),
                                                        QStringLiteral("--numbers=1,2,3,4,5,5")}
                                         << 1 << "repeated";
        QTest::newRow("number out of range")
            << QStringList{QStringLiteral("--date=10/02/2024"),
                           QStringLiteral("--numbers=1,2,3,4,5,43")}
            << 1 << "43";
        QTest::newRow("five numbers") << QStringList{QStringLiteral("--date=10/02/2024"),
                                                     QStringLiteral("--numbers=1,2,3,4,5")}
                                      << 1 << "six";
        QTest::newRow("not a number") << QStringList{QStringLiteral("--date=10/02/2024"),
                                                     QStringLiteral("--numbers=1,2,x,4,5,6")}
                                      << 1 << "\"x\"";
        QTest::newRow("date not after the last")
            << QStringList{QStringLiteral("--date=07/02/2024"),
                           QStringLiteral("--numbers=1,2,3,4,5,6")}
            << 1 << "07/02/2024";
        QTest::newRow("impossible date") << QStringList{QStringLiteral("--date=31/02/2024"),
                                                        QStringLiteral("--numbers=1,2,3,4,5,6")}
                                         << 1 << "31/02/2024";
        QTest::newRow("no numbers")
            << QStringList{QStringLiteral("--date=10/02/2024")} << 2 << "--numbers";
    }
    void addRefusesBadDraws() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        Folder f;
        const QByteArray before = ArchiveBytes(f.dir.path());
        arguments.prepend(QStringLiteral("add"));
        const CliResult r = f.Run(arguments);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
    }

    void pasteReadsAResultsPage_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("message");
        QTest::newRow("next draw")
            << ResultsPage("11", "10/02/2024", "3 14 22 35 38 41") << true << QString();
        QTest::newRow("already stored")
            << ResultsPage("10", "10/02/2024", "3 14 22 35 38 41") << false << "isn't uptodate";
        QTest::newRow("two blanks")
            << ResultsPage("11", "10/02/2024", "3 14  22 35 38 41") << false << "where a number";
        QTest::newRow("no key") << QByteArray("nothing to see\nhere\n") << false << "not valid";
        QTest::newRow("empty") << QByteArray("  \n") << false << "empty";
    }
    void pasteReadsAResultsPage() {
        QFETCH(QByteArray, page);
        QFETCH(bool, added);
        QFETCH(QString, message);
        Folder f;
        QVERIFY(test::WriteTextFile(f.Path(QStringLiteral("page.txt")), page));
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r = f.Run({QStringLiteral("paste"), f.Path(QStringLiteral("page.txt"))});
        QCOMPARE(r.code, added ? 0 : 1);
        if (added) {
            QCOMPARE(ArchiveBytes(f.dir.path()), before + Record(DayNumberFromDate(10, 2, 2024), 11,
                                                                 3, {3, 14, 22, 35, 38, 41}));
        } else {
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            QCOMPARE(ArchiveBytes(f.dir.path()), before);
        }
    }

    // Answers made by hand, as a service might send them.
    void updateFromAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("code");
        const QByteArray n1 = "11|2024-02-10|11|3|1|2|3|4|5|6|\n";
        const QByteArray n2 = "12|2024-02-14|12|4|7|8|9|10|11|12|\n";
        const QByteArray n3 = "13|2024-02-17|13|5|13|14|15|16|17|18|\n";
        QTest::newRow("N+1, N+3, N+2 adds two") << n1 + n3 + n2 << 2 << 0;
        QTest::newRow("nothing new") << QByteArray("Nessuna estrazione trovata!\n") << 0 << 0;
        QTest::newRow("number out of range stops")
            << n1 + "12|2024-02-14|12|4|7|8|9|10|11|43|\n" + n3 << 1 << 1;
        QTest::newRow("bad date stops") << n1 + "12|2024-02-31|12|4|7|8|9|10|11|12|\n" << 1 << 1;
        QTest::newRow("END lines are skipped") << "END|\n" + n1 << 1 << 0;
    }
    void updateFromAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, added);
        QFETCH(int, code);
        Folder f;
        test::FakeHttpServer service;
        service.Answer(200, answer);
        const qsizetype before = ArchiveBytes(f.dir.path()).size();
        const CliResult r =
            f.Run({QStringLiteral("update"), QStringLiteral("--url"), service.BaseAddress()});
        QCOMPARE(r.code, code);
        QCOMPARE(ArchiveBytes(f.dir.path()).size(), before + added * DrawRecordSize);
        QVERIFY2(r.out.contains(QStringLiteral("%1 draw").arg(added)), qPrintable(r.out));
        QVERIFY(service.LastRequest().startsWith("POST " + DrawUpdatePath().toLatin1()));
        QVERIFY(service.LastRequest().endsWith("estrazione=10"));
    }

    void updateFailures_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("service down") << "down";
        QTest::newRow("server error") << "error";
        QTest::newRow("never answers") << "stall";
    }
    void updateFailures() {
        QFETCH(QString, kind);
        Folder f;
        test::FakeHttpServer service;
        QString base = service.BaseAddress();
        if (kind == QLatin1String("down")) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
            probe.close();
        } else if (kind == QLatin1String("error")) {
            service.Answer(500, "broken");
        } else {
            service.Stall();
        }
        const QByteArray before = ArchiveBytes(f.dir.path());
        const CliResult r = f.Run({QStringLiteral("update"), QStringLiteral("--url"), base,
                                   QStringLiteral("--timeout"), QStringLiteral("1")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Connection failure")), qPrintable(r.err));
        QCOMPARE(ArchiveBytes(f.dir.path()), before);
    }

    // The whole way: the reference service, fed by a longer copy of the archive.
    void updateThroughTheReferenceService() {
        Folder f;
        QTemporaryDir master;
        test::PrepareProgramFolder(master.path(), 14);
        tools::DrawServerOptions options;
        options.archivePath = QDir(master.path()).filePath(DrawArchive::FileName());
        tools::DrawServer server(options);
        const quint16 port = server.Listen(0);
        QVERIFY(port != 0);
        const CliResult r = f.Run({QStringLiteral("update"), QStringLiteral("--url"),
                                   QStringLiteral("http://127.0.0.1:%1").arg(port)});
        QCOMPARE(r.code, 0);
        QCOMPARE(ArchiveBytes(f.dir.path()), ArchiveBytes(master.path()));
        const CliResult again = f.Run({QStringLiteral("update"), QStringLiteral("--url"),
                                       QStringLiteral("http://127.0.0.1:%1").arg(port)});
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains(QStringLiteral("0 draws added")));
    }
};

QTEST_GUILESS_MAIN(TestArchiveCommands)
#include "tst_archive_commands.moc"
