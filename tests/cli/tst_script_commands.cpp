#include "support/cli_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

struct Folder {
    test::CliResult Format(const QStringList& arguments) const {
        return test::RunCli(dir.path(), QStringList{QStringLiteral("format")} + arguments,
                            QStringLiteral("it"));
    }
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

class TestScriptCommands : public QObject {
    Q_OBJECT

  private slots:
    void printsFormattedText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF lines")
            << QByteArray("for i := 1 to 6 do begin\r\nx := i;\r\nend;\r\n")
            << "For i := 1 to 6 do\nBegin\n  x := i;\nEnd;\n";
        QTest::newRow("CR lines, no final break")
            << QByteArray("begin\rx;\rend.") << "Begin\n  x;\nEnd\n";
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBFs := 'caff\xC3\xA8';\n") << "s := 'caffè';\n";
        QTest::newRow("Latin-1") << QByteArray("s := 'caff\xE8';\n") << "s := 'caffè';\n";
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void printsFormattedText() {
        QFETCH(QByteArray, bytes);
        Folder folder;
        const test::CliResult result =
            folder.Format({folder.Write(QStringLiteral("script.pas"), bytes)});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QTEST(result.out, "expected");
    }

    void refusesWhatIsNoScript_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: the folder itself
        QTest::addColumn<QString>("reason");
        QTest::newRow("binary") << QByteArray("begin\0end;", 10) << "non è un file di testo";
        QTest::newRow("too large") << QByteArray(5 * 1024 * 1024, 'x') << "troppo grande";
        QTest::newRow("folder") << QByteArray() << "è una cartella";
    }
    void refusesWhatIsNoScript() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Folder folder;
        const QString path =
            bytes.isEmpty() ? folder.dir.path() : folder.Write(QStringLiteral("script.pas"), bytes);
        const test::CliResult result = folder.Format({path});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(reason), qPrintable(result.err));
        QVERIFY2(result.err.contains(QDir::toNativeSeparators(path)), qPrintable(result.err));
    }

    void missingFileIsUsageError() {
        Folder folder;
        const test::CliResult result = folder.Format({});
        QCOMPARE(result.code, 2);
        QVERIFY(!result.err.isEmpty());
    }

    void absentFileIsNamed() {
        Folder folder;
        const QString path = QDir(folder.dir.path()).filePath(QStringLiteral("none.pas"));
        const test::CliResult result = folder.Format({path});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(path), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestScriptCommands)
#include "tst_script_commands.moc"
