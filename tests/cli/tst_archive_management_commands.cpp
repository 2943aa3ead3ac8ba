/*
 * Runs the command-line tool in throwaway folders and checks the commands that change or inspect
 * the archive: export, import, init, remove-last and check. Each test prepares a folder with an
 * archive of a given number of draws and runs commands through RunItalian. It then compares exit
 * codes, Italian messages and the archive's raw bytes before and after. The tests expect 0 on
 * success, 1 when a command runs but refuses or fails, and 2 when arguments or a confirmation are
 * missing. The byte checks rely on n draws taking exactly n * DrawRecordSize bytes.
 */
#include "support/cli_support.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// The messages these tests read are the program's Italian ones.
test::CliResult RunItalian(const QString& folder, const QStringList& arguments) {
    // Every expected message in these tests is Italian text, so a change to the wording of the
    // "it" translation breaks them even when behaviour is unchanged.
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

// An unreadable or missing file gives an empty array, so these comparisons cannot tell a missing
// archive from an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestArchiveManagementCommands : public QObject {
    Q_OBJECT

  private slots:
    void exportThenImportIntoANewArchive();
    void badLineImportsNothing();
    void dryRunWritesNothing();
    void initRefusesAnExistingArchive();
    void removeLastNeedsYes();
    void checkExitStatus_data();
    void checkExitStatus();
};

// Round trip: plain export must print exactly what "draws --format csv" prints. Draws 1 to 7 are
// then written to a file and imported into a fresh archive made by init. The new archive must
// equal the first 7 records of the source byte for byte, that is 7 * DrawRecordSize bytes.
void TestArchiveManagementCommands::exportThenImportIntoANewArchive() {
    QTemporaryDir source;
    test::PrepareProgramFolder(source.path(), 12);
    const QString archive = QDir(source.path()).filePath(DrawArchive::FileName());
    const test::CliResult listed =
        RunItalian(source.path(),
                   {QStringLiteral("draws"), QStringLiteral("--format"), QStringLiteral("csv")});
    const test::CliResult exported = RunItalian(source.path(), {QStringLiteral("export")});
    QCOMPARE(exported.code, 0);
    QCOMPARE(exported.out, listed.out);

    const QString csv = QDir(source.path()).filePath(QStringLiteral("draws.csv"));
    QCOMPARE(RunItalian(source.path(), {QStringLiteral("export"), QStringLiteral("--start"),
                                        QStringLiteral("1"), QStringLiteral("--end"),
                                        QStringLiteral("7"), QStringLiteral("--output"), csv})
                 .code,
             0);
    QTemporaryDir target;
    const QString folder = QDir(target.path()).filePath(QStringLiteral("new"));
    // The folder named "new" does not exist yet; init must create it, and the command runs from
    // its parent.
    QCOMPARE(RunItalian(target.path(), {QStringLiteral("init"), folder}).code, 0);
    const test::CliResult imported = RunItalian(folder, {QStringLiteral("import"), csv});
    QCOMPARE(imported.code, 0);
    // The fresh archive starts empty, so all 7 imported draws are new and none is counted as
    // already present.
    QVERIFY(imported.out.contains(QStringLiteral("Estrazioni da aggiungere: 7; già presenti: 0.")));
    QCOMPARE(ReadAll(QDir(folder).filePath(DrawArchive::FileName())),
             ReadAll(archive).left(7 * DrawRecordSize));
}

// Import is all or nothing. The first line is accepted on its own, but the second makes the
// command exit 1. The error must start with the failing line's number and text, and the archive
// must keep its old bytes, so the valid first line is not written either.
void TestArchiveManagementCommands::badLineImportsNothing() {
    QTemporaryDir folder;
    test::PrepareProgramFolder(folder.path(), 4);  // up to Wednesday 17 January 2024
    const QString archive = QDir(folder.path()).filePath(DrawArchive::FileName());
    const QByteArray before = ReadAll(archive);
    const QString file = QDir(folder.path()).filePath(QStringLiteral("in.txt"));
    QVERIFY(test::WriteTextFile(file, "20/01/2024 1 2 3 4 5 6\n24/01/2024 1 2 3 4 5 44\n"));
    const test::CliResult result = RunItalian(folder.path(), {QStringLiteral("import"), file});
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("riga 2: 24/01/2024 1 2 3 4 5 44 - ")),
             qPrintable(result.err));
    QCOMPARE(ReadAll(archive), before);

    // Import without a file argument is a usage error, exit code 2.
    QCOMPARE(RunItalian(folder.path(), {QStringLiteral("import")}).code, 2);
}

void TestArchiveManagementCommands::dryRunWritesNothing() {
    QTemporaryDir folder;
    test::PrepareProgramFolder(folder.path(), 4);
    const QString archive = QDir(folder.path()).filePath(DrawArchive::FileName());
    const QByteArray before = ReadAll(archive);
    const QString file = QDir(folder.path()).filePath(QStringLiteral("in.txt"));
    QVERIFY(test::WriteTextFile(file, "20/01/2024 1 2 3 4 5 6\n"));
    const test::CliResult dry =
        RunItalian(folder.path(), {QStringLiteral("import"), file, QStringLiteral("--dry-run")});
    QCOMPARE(dry.code, 0);
    // The prepared archive holds 4 draws, so the dry run announces the new one as draw 5, with
    // each number printed as two digits.
    QVERIFY(dry.out.contains(QStringLiteral("Estrazione 5 del 20/01/2024: 01-02-03-04-05-06")));
    QCOMPARE(ReadAll(archive), before);
    QCOMPARE(RunItalian(folder.path(), {QStringLiteral("import"), file}).code, 0);
    // The real import adds exactly one record after the earlier dry run left the file as it was.
    QCOMPARE(ReadAll(archive).size(), before.size() + DrawRecordSize);
    // The same file again: already stored, nothing added.
    const test::CliResult again = RunItalian(folder.path(), {QStringLiteral("import"), file});
    QCOMPARE(again.code, 0);
    QVERIFY(again.out.contains(QStringLiteral("già presenti: 1.")));
}

// Init on a folder that already holds an archive exits 1 and keeps its 3 records. Init with no
// folder exits 2. With --force the archive is emptied, and its old bytes move to exactly one new
// file whose native path appears in the output.
void TestArchiveManagementCommands::initRefusesAnExistingArchive() {
    QTemporaryDir folder;
    test::PrepareProgramFolder(folder.path(), 3);
    const QString archive = QDir(folder.path()).filePath(DrawArchive::FileName());
    const test::CliResult refused =
        RunItalian(folder.path(), {QStringLiteral("init"), folder.path()});
    QCOMPARE(refused.code, 1);
    QCOMPARE(ReadAll(archive).size(), 3 * DrawRecordSize);
    QCOMPARE(RunItalian(folder.path(), {QStringLiteral("init")}).code, 2);
    const QByteArray before = ReadAll(archive);
    // This listing is taken just before the forced init, so NewFiles reports only the file that
    // init creates.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
    const test::CliResult forced = RunItalian(
        folder.path(), {QStringLiteral("init"), folder.path(), QStringLiteral("--force")});
    QCOMPARE(forced.code, 0);
    QCOMPARE(ReadAll(archive), QByteArray());
    // The replaced archive is kept, whole, in one new file the output names.
    const QStringList added = test::NewFiles(folder.path(), filesBefore);
    QCOMPARE(added.size(), 1);
    const QString kept = QDir(folder.path()).filePath(added.first());
    QCOMPARE(ReadAll(kept), before);
    QVERIFY2(forced.out.contains(QStringLiteral("L'archivio precedente è conservato nel file ") +
                                 QDir::toNativeSeparators(kept)),
             qPrintable(forced.out));
}

// Without --yes, remove-last exits 2 and names the draw it would delete, leaving the archive
// untouched. With --yes it drops the last record: 3 records become the first 2.
void TestArchiveManagementCommands::removeLastNeedsYes() {
    QTemporaryDir folder;
    test::PrepareProgramFolder(folder.path(), 3);
    const QString archive = QDir(folder.path()).filePath(DrawArchive::FileName());
    const QByteArray before = ReadAll(archive);
    const test::CliResult asked = RunItalian(folder.path(), {QStringLiteral("remove-last")});
    QCOMPARE(asked.code, 2);
    QVERIFY2(asked.err.contains(QStringLiteral("l'estrazione 3 del 13/01/2024")),
             qPrintable(asked.err));
    QCOMPARE(ReadAll(archive), before);

    const test::CliResult removed =
        RunItalian(folder.path(), {QStringLiteral("remove-last"), QStringLiteral("--yes")});
    QCOMPARE(removed.code, 0);
    QVERIFY(removed.out.startsWith(QStringLiteral("Eliminata l'estrazione 3 del 13/01/2024")));
    QCOMPARE(ReadAll(archive), before.left(2 * DrawRecordSize));

    // Back to an empty archive: nothing more to remove.
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(RunItalian(folder.path(), {QStringLiteral("remove-last"), QStringLiteral("--yes")})
                     .code,
                 0);
    }
    // 3 draws minus 3 removals leaves an empty archive, so a fourth removal has nothing to delete
    // and exits 1.
    QCOMPARE(
        RunItalian(folder.path(), {QStringLiteral("remove-last"), QStringLiteral("--yes")}).code,
        1);
}

// The tail is appended after the 5 whole records. "xyz" is 3 bytes, not a full record, so check
// must report the archive as not clean and exit 1. An empty tail leaves the file as prepared and
// must exit 0, in both text and JSON.
void TestArchiveManagementCommands::checkExitStatus_data() {
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("code");
    QTest::newRow("clean text") << QByteArray() << QStringLiteral("text") << 0;
    QTest::newRow("clean json") << QByteArray() << QStringLiteral("json") << 0;
    QTest::newRow("fragment text") << QByteArray("xyz") << QStringLiteral("text") << 1;
    QTest::newRow("fragment json") << QByteArray("xyz") << QStringLiteral("json") << 1;
}

void TestArchiveManagementCommands::checkExitStatus() {
    QFETCH(QByteArray, tail);
    QFETCH(QString, format);
    QFETCH(int, code);
    QTemporaryDir folder;
    test::PrepareProgramFolder(folder.path(), 5);
    QFile file(QDir(folder.path()).filePath(DrawArchive::FileName()));
    // Append mode keeps the existing records and writes the tail after them.
    QVERIFY(file.open(QIODevice::Append));
    file.write(tail);
    file.close();
    const test::CliResult result =
        RunItalian(folder.path(), {QStringLiteral("check"), QStringLiteral("--format"), format});
    QCOMPARE(result.code, code);
    if (format == QLatin1String("json")) {
        const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
        // The count stays 5 even with the fragment, so a partial trailing record is never counted
        // as a draw.
        QCOMPARE(root.value(QStringLiteral("draws")).toInt(), 5);
        // The JSON "clean" flag must agree with the exit code: true exactly when the row expects
        // 0.
        QCOMPARE(root.value(QStringLiteral("clean")).toBool(), code == 0);
    } else {
        QVERIFY(result.out.startsWith(QStringLiteral("Estrazioni nell'archivio: 5\n")));
    }
}

QTEST_MAIN(TestArchiveManagementCommands)
#include "tst_archive_management_commands.moc"
