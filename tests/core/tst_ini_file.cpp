/*
 * Tests IniFile, a settings reader and writer that changes only the lines it must. Tests for
 * reading cover case-insensitive names, the first of duplicate keys winning, and each line decoded
 * as UTF-8 or Latin-1 on its own. Tests for writing compare the file's exact bytes after a change:
 * untouched lines, line ends, the byte-order mark and the file's encoding must all survive. Other
 * tests cover batches that write once at the outermost end, a file that failed to load never being
 * written, a size bound, and typed values stored in a fixed text form while a German default
 * locale is in force.
 */
#include "core/ini_file.h"
#include "support/unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace radar;
using radar::test::Unreadable;
using radar::test::UnreadableFile;

namespace {

// Mixed line endings, comments, blank lines, a key before any section, a
// garbage line, a repeated key and a value full of backslashes and commas.
const QByteArray HandWritten =
    "orphan=before any section\r\n"
    "; settings\r\n"
    "[Main]\r\n"
    "  Zeta = last one  \r\n"
    "alpha=1\n"
    "\r\n"
    "this line is garbage\n"
    "Path=C:\\Lotto\\a,b,c\r\n"
    "ALPHA=2\r\n"
    "Empty=\r\n"
    "[other section]\n"
    ";beta=commented out\n"
    "Alpha = x = y\n";

// Unlike WriteBytes in the archive tests, this helper reports failure as a bool, so each caller
// can check it with QVERIFY.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable or missing file reads as empty bytes.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestIniFile : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void readsHandWrittenFile_data();
    void readsHandWrittenFile();
    void listsKeysInFileOrder();
    void readsEachLineInItsEncoding_data();
    void readsEachLineInItsEncoding();
    void writesOnlyWhatChanged_data();
    void writesOnlyWhatChanged();
    void erasesSection();
    void erasingFirstSectionKeepsByteOrderMark();
    void batchWritesOnceAtOutermostEnd();
    void batchWithoutChangesLeavesFileAlone();
    void reportsFailures();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();
    void fileReadableAgainIsWritten();
    void largestFileIsEditedInPlace();
    void tooLargeFileIsNeverWritten();
    void typedValuesRoundTrip_data();
    void typedValuesRoundTrip();
    void typedReadsFallBack_data();
    void typedReadsFallBack();

  private:
    // Paths are relative to the temporary folder made for the current test.
    QString PathOf(const QString& name) const { return dir_->filePath(name); }

    // Replaced in init(), so each test starts in a new empty folder and the previous one is
    // deleted with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestIniFile::initTestCase() {
    // A locale with "," decimals and "." grouping would expose any
    // locale-dependent conversion.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// The folder's isValid is checked here so that a failure to make it stops the test before any path
// is used.
void TestIniFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestIniFile::readsHandWrittenFile_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");

    // Blanks around both key and value are dropped: "  Zeta = last one  " reads as "last one"
    // under "zeta".
    QTest::newRow("blanks trimmed") << "Main"
                                    << "zeta" << true << "last one";
    // "ALPHA=2" appears later in the same section, but the first "alpha=1" is the one read.
    QTest::newRow("any case, first wins") << "MAIN"
                                          << "Alpha" << true << "1";
    QTest::newRow("backslashes and commas") << "main"
                                            << "PATH" << true << "C:\\Lotto\\a,b,c";
    QTest::newRow("empty value") << "Main"
                                 << "Empty" << true << "";
    // Only the first '=' splits the line, so "Alpha = x = y" has the value "x = y".
    QTest::newRow("after first =") << "Other Section"
                                   << "alpha" << true << "x = y";
    QTest::newRow("comment") << "other section"
                             << "beta" << false << "";
    QTest::newRow("comment as key") << "other section"
                                    << ";beta" << false << "";
    QTest::newRow("garbage") << "Main"
                             << "this line is garbage" << false << "";
    // "orphan" comes before any section header, so it cannot be read, even with an empty section
    // name.
    QTest::newRow("before any section") << ""
                                        << "orphan" << false << "";
    QTest::newRow("other section's key") << "Main"
                                         << "orphan" << false << "";
    QTest::newRow("missing section") << "Nope"
                                     << "alpha" << false << "";
}

void TestIniFile::readsHandWrittenFile() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);

    QVERIFY(WriteBytes(PathOf("hand.ini"), HandWritten));
    IniFile file(PathOf("hand.ini"));
    QVERIFY(file.Load().ok);

    const std::optional<QString> read = file.Value(section, key);
    QCOMPARE(read.has_value(), present);
    if (present) {
        QCOMPARE(*read, value);
    }
}

void TestIniFile::listsKeysInFileOrder() {
    QVERIFY(WriteBytes(PathOf("hand.ini"), HandWritten));
    IniFile file(PathOf("hand.ini"));
    QVERIFY(file.Load().ok);

    // Keys come in file order and with the file's spelling. The repeated ALPHA is listed once, and
    // neither the garbage line nor comments are listed.
    QCOMPARE(file.Keys("main"), QStringList({"Zeta", "alpha", "Path", "Empty"}));
    QCOMPARE(file.Keys("Other Section"), QStringList({"Alpha"}));
    QCOMPARE(file.Keys("Nope"), QStringList());
}

void TestIniFile::readsEachLineInItsEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // One file written partly by an older program in a Windows code page and
    // partly by a UTF-8 editor.
    const QByteArray mixed = "; prova \xe8\n[Citt\xe0]\nNome=Nicol\xf2\nAltro=Nicol\xc3\xb2\n";
    // The section header and Nome are in Latin-1 while Altro is in UTF-8. Both values read as
    // "Nicolò", because each line is decoded on its own.
    QTest::newRow("Latin-1 value") << mixed << "Città"
                                   << "Nome"
                                   << "Nicolò";
    QTest::newRow("UTF-8 value beside Latin-1 lines") << mixed << "città"
                                                      << "altro"
                                                      << "Nicolò";
    QTest::newRow("Latin-1 key") << QByteArray("[A]\nPerch\xe9=1\n") << "A"
                                 << "Perché"
                                 << "1";
    // A lone 0xC3 at the end of the file is not valid UTF-8, so the line is read as Latin-1, and
    // the byte becomes "Ã".
    QTest::newRow("UTF-8 sequence cut short") << QByteArray("[A]\nk=caf\xc3") << "A"
                                              << "k"
                                              << "caf\u00c3";
    // A leading UTF-8 byte-order mark is not part of the first section's name.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[A]\r\nk=v\r\n") << "A"
                                     << "k"
                                     << "v";
}

void TestIniFile::readsEachLineInItsEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QString path = PathOf("settings.ini");
    QVERIFY(WriteBytes(path, bytes));
    IniFile file(path);
    QVERIFY(file.Load().ok);
    QCOMPARE(file.Value(section, key), std::optional<QString>(value));
}

void TestIniFile::writesOnlyWhatChanged_data() {
    QTest::addColumn<QByteArray>("before");  // empty: no file yet
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QByteArray changedPath = HandWritten;
    changedPath.replace("Path=C:\\Lotto\\a,b,c\r\n", "Path=D:\\x\r\n");
    QTest::newRow("in place, rest untouched") << HandWritten << "MAIN"
                                              << "path"
                                              << "D:\\x" << changedPath;
    // The changed line keeps the key's spelling from the file, "Key", but loses the blanks around
    // the key and the value.
    QTest::newRow("in place, key keeps its spelling") << QByteArray("[A]\n  Key = old \n") << "a"
                                                      << "KEY"
                                                      << "new" << QByteArray("[A]\nKey=new\n");
    // A new key goes right after the section's last key line, before the comment and blank lines
    // that follow it.
    QTest::newRow("after last key, before blank lines")
        << QByteArray("[A]\nx=1\n; note\n\n[B]\ny=2\n") << "A"
        << "z"
        << "3" << QByteArray("[A]\nx=1\nz=3\n; note\n\n[B]\ny=2\n");
    QTest::newRow("section without keys") << QByteArray("[A]\n\n[B]\n") << "a"
                                          << "k"
                                          << "v" << QByteArray("[A]\nk=v\n\n[B]\n");
    // A new section goes at the end of the file and uses the file's CRLF line ends.
    QTest::newRow("new section, file's CRLF") << QByteArray("[A]\r\nx=1\r\n") << "C"
                                              << "k"
                                              << "w" << QByteArray("[A]\r\nx=1\r\n[C]\r\nk=w\r\n");
    // A last line without a line end gets one before the new key is added.
    QTest::newRow("last line without line end") << QByteArray("[A]\nx=1") << "A"
                                                << "y"
                                                << "2" << QByteArray("[A]\nx=1\ny=2\n");
    // With no file, the first write creates one using bare "\n" line ends.
    QTest::newRow("new file") << QByteArray() << "S"
                              << "k"
                              << "v" << QByteArray("[S]\nk=v\n");
    QTest::newRow("UTF-8 text") << QByteArray("[A]\nx=caffè\n") << "A"
                                << "y"
                                << "perché" << QByteArray("[A]\nx=caffè\ny=perché\n");
    // "é" fits Latin-1 too, but a UTF-8 file stays UTF-8.
    QTest::newRow("UTF-8 file, in place")
        << QByteArray("; città\r\n[Città]\r\nNome=Nicolò\r\n[A]\r\nx=1\r\n") << "A"
        << "x"
        << "perché" << QByteArray("; città\r\n[Città]\r\nNome=Nicolò\r\n[A]\r\nx=perché\r\n");
    QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbf[A]\r\nx=1\r\n") << "a"
                                          << "x"
                                          << "2" << QByteArray("\xef\xbb\xbf[A]\r\nx=2\r\n");

    // Bytes that are not UTF-8 in a comment, another section, the key's own
    // section and a line without its end all stay as they were.
    const QByteArray legacy =
        "; prova \xe8 \xe0\r\n[Citt\xe0]\r\nNome=Nicol\xf2\r\n[A]\r\nnota=caff\xe8\r\nx=1\r\n"
        "[B]\r\nresto=\x80\x81\xff";
    QByteArray legacyChanged = legacy;
    legacyChanged.replace("x=1\r\n", "x=2\r\n");
    QTest::newRow("not UTF-8, in place") << legacy << "A"
                                         << "x"
                                         << "2" << legacyChanged;
    QTest::newRow("not UTF-8, new key after a line without its end")
        << legacy << "B"
        << "y"
        << "1" << QByteArray(legacy + "\r\ny=1\r\n");
    // A file in a legacy code page stays in it where it can.
    QTest::newRow("not UTF-8, accented value") << QByteArray("[A]\nx=caf\xe8\n") << "A"
                                               << "x"
                                               << "città" << QByteArray("[A]\nx=citt\xe0\n");
    // In a file that is not UTF-8, a new key or value goes in Latin-1 when it can. A character
    // Latin-1 lacks, like "€", makes that one line UTF-8. "Ã©" goes as UTF-8 bytes, because in
    // Latin-1 it would be C3 A9 and would read back as "é".
    QTest::newRow("not UTF-8, new accented key")
        << QByteArray("[A]\nx=caf\xe8\n") << "A"
        << "perché"
        << "sì" << QByteArray("[A]\nx=caf\xe8\nperch\xe9=s\xec\n");
    // Where it cannot, the line goes in UTF-8 rather than lose a character.
    QTest::newRow("not UTF-8, character Latin-1 lacks")
        << QByteArray("[A]\nx=caf\xe8\n") << "A"
        << "y"
        << "5 €" << QByteArray("[A]\nx=caf\xe8\ny=5 \xe2\x82\xac\n");
    // In Latin-1 these two would be the bytes of "é" in UTF-8.
    QTest::newRow("not UTF-8, Latin-1 bytes that read as UTF-8")
        << QByteArray("[A]\nx=caf\xe8\n") << "A"
        << "y"
        << "\u00c3\u00a9" << QByteArray("[A]\nx=caf\xe8\ny=\xc3\x83\xc2\xa9\n");
}

// An empty `before` means no file is written, so the "new file" row starts with the file missing.
void TestIniFile::writesOnlyWhatChanged() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString path = PathOf("settings.ini");
    if (!before.isEmpty()) {
        QVERIFY(WriteBytes(path, before));
    }
    IniFile file(path);
    QVERIFY(file.Load().ok);
    // Outside a batch, SetValue writes the file at once, so the bytes can be read right after it.
    QVERIFY(file.SetValue(section, key, value).ok);
    QCOMPARE(ReadBytes(path), after);

    // A second IniFile reads the written file back, showing that the new bytes decode to the value
    // that was set.
    IniFile reread(path);
    QVERIFY(reread.Load().ok);
    QCOMPARE(reread.Value(section, key), std::optional<QString>(value));
}

void TestIniFile::erasesSection() {
    const QString path = PathOf("settings.ini");
    QVERIFY(WriteBytes(path, "[A]\nx=1\n\n[B]\n; gone too\ny=2\n[C]\nz=3\n"));
    IniFile file(path);
    QVERIFY(file.Load().ok);

    QVERIFY(file.EraseSection("b").ok);
    // The section goes from its header to the next header, with its comment and key lines. The
    // blank line before [B] belongs to [A] and stays.
    QCOMPARE(ReadBytes(path), QByteArray("[A]\nx=1\n\n[C]\nz=3\n"));
    QVERIFY(!file.Value("B", "y"));
    QCOMPARE(file.Keys("B"), QStringList());
}

void TestIniFile::erasingFirstSectionKeepsByteOrderMark() {
    const QString path = PathOf("settings.ini");
    QVERIFY(WriteBytes(path, "\xef\xbb\xbf[A]\nx=1\n[B]\ny=2\n"));
    IniFile file(path);
    QVERIFY(file.Load().ok);

    QVERIFY(file.EraseSection("A").ok);
    // Erasing the first section keeps the byte-order mark at the start of the file.
    QCOMPARE(ReadBytes(path), QByteArray("\xef\xbb\xbf[B]\ny=2\n"));
}

void TestIniFile::batchWritesOnceAtOutermostEnd() {
    const QString path = PathOf("settings.ini");
    const QByteArray before = "[A]\nx=1\n";
    QVERIFY(WriteBytes(path, before));
    IniFile file(path);
    QVERIFY(file.Load().ok);

    file.BeginBatch();
    QVERIFY(file.SetValue("A", "x", "2").ok);
    {
        // SettingsBatch opens a nested batch for this scope; when it ends, the file is still not
        // written because the outer batch is open.
        SettingsBatch inner(file);
        QVERIFY(file.SetValue("B", "y", "3").ok);
    }
    // The pending values can be read from memory while the file on disk is unchanged.
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(file.Value("B", "y"), std::optional<QString>("3"));

    // Only the outermost EndBatch writes, once, with every change made since BeginBatch.
    QVERIFY(file.EndBatch().ok);
    QCOMPARE(ReadBytes(path), QByteArray("[A]\nx=2\n[B]\ny=3\n"));
}

void TestIniFile::batchWithoutChangesLeavesFileAlone() {
    const QString path = PathOf("settings.ini");
    QVERIFY(WriteBytes(path, "[A]\nx=1\n"));
    IniFile file(path);
    QVERIFY(file.Load().ok);
    // With the file gone, any write would bring it back.
    QVERIFY(QFile::remove(path));

    file.BeginBatch();
    // Setting the same value, with the section and key spelled in a different case, counts as no
    // change.
    QVERIFY(file.SetValue("a", "X", "1").ok);
    // Erasing a section that does not exist is also no change.
    QVERIFY(file.EraseSection("Missing").ok);
    QVERIFY(file.EndBatch().ok);
    // Since nothing changed, EndBatch writes nothing, and the deleted file is not created again.
    QVERIFY(!QFile::exists(path));
}

void TestIniFile::reportsFailures() {
    const QString unwritable = PathOf("no such folder/settings.ini");
    IniFile file(unwritable);
    QVERIFY(file.Load().ok);  // missing is simply empty

    // The folder in the path does not exist, so the write fails, the message names the native
    // path, and LastWriteStatus records the same failure.
    const FileStatus set = file.SetValue("A", "x", "1");
    QVERIFY(!set.ok);
    QVERIFY2(set.message.contains(QDir::toNativeSeparators(unwritable)), qPrintable(set.message));
    QVERIFY(!file.LastWriteStatus().ok);
    QVERIFY(!QFile::exists(unwritable));

    // Inside a batch, SetValue only changes memory and succeeds; the failure shows up at EndBatch.
    file.BeginBatch();
    QVERIFY(file.SetValue("A", "y", "2").ok);
    QVERIFY(!file.EndBatch().ok);

    // A folder in place of the file cannot be read.
    IniFile folder(dir_->path());
    // A folder has the settings file's name, so Load fails and names it, while a missing file
    // loads as empty.
    const FileStatus load = folder.Load();
    QVERIFY(!load.ok);
    QVERIFY2(load.message.contains(QDir::toNativeSeparators(dir_->path())),
             qPrintable(load.message));
}

void TestIniFile::unreadableFileIsNeverWritten_data() {
    radar::test::AddUnreadableRows();
}

void TestIniFile::unreadableFileIsNeverWritten() {
    QFETCH(Unreadable, kind);

    const QString path = PathOf("settings.ini");
    const UnreadableFile unreadable(kind, path, "; kept\r\n[A]\r\nx=1\r\n[B]\r\ny=caf\xe8\r\n");
    // Some ways of making a file unreadable are not possible on every system, so those rows are
    // skipped.
    if (!unreadable.Unavailable().isEmpty()) {
        QSKIP(qPrintable(unreadable.Unavailable()));
    }
    QVERIFY(unreadable.Made());
    const QString nativePath = QDir::toNativeSeparators(path);

    IniFile file(path);
    const FileStatus load = file.Load();
    QVERIFY(!load.ok);
    QVERIFY2(load.message.contains(nativePath), qPrintable(load.message));
    QVERIFY(!file.Value("A", "x"));

    // After a failed load, every kind of write is refused and names the file: SetValue,
    // EraseSection, EndBatch and Save.
    const FileStatus set = file.SetValue("A", "x", "2");
    QVERIFY(!set.ok);
    QVERIFY2(set.message.contains(nativePath), qPrintable(set.message));
    QCOMPARE(file.LastWriteStatus().message, set.message);
    // The run goes on with what it set; only the file is spared.
    QCOMPARE(file.Value("A", "x"), std::optional<QString>("2"));
    QVERIFY(!file.EraseSection("A").ok);
    file.BeginBatch();
    QVERIFY(file.SetValue("C", "z", "3").ok);
    QVERIFY(!file.EndBatch().ok);
    QVERIFY(!file.Save().ok);

    // The file must still be exactly as UnreadableFile made it.
    const QString changes = unreadable.Changes();
    QVERIFY2(changes.isEmpty(), qPrintable(changes));
}

void TestIniFile::fileReadableAgainIsWritten() {
    const QString path = PathOf("settings.ini");
    QVERIFY(QDir().mkdir(path));
    IniFile file(path);
    QVERIFY(!file.Load().ok);
    QVERIFY(!file.SetValue("A", "x", "2").ok);

    QVERIFY(QDir().rmdir(path));
    QVERIFY(WriteBytes(path, "[A]\nx=1\n"));
    // A load that succeeds lifts the refusal, so writes are refused only after a failed load, not
    // forever.
    QVERIFY(file.Load().ok);
    QVERIFY(file.SetValue("A", "y", "2").ok);
    QCOMPARE(ReadBytes(path), QByteArray("[A]\nx=1\ny=2\n"));

    // Gone now: a first run again, which may write.
    QVERIFY(QFile::remove(path));
    // A missing file at load time counts as a first run and may be created.
    QVERIFY(file.Load().ok);
    QVERIFY(file.SetValue("S", "k", "v").ok);
    QCOMPARE(ReadBytes(path), QByteArray("[S]\nk=v\n"));
}

void TestIniFile::largestFileIsEditedInPlace() {
    // Many lines between the edits, so every line after one moves.
    const QByteArray head = "[A]\r\nx=1\r\n";
    const QByteArray tail = "[B]\r\ny=2";
    // The file comes out exactly MaxFileBytes long, so the largest accepted size is still loaded
    // and edited.
    const QByteArray padding(IniFile::MaxFileBytes - head.size() - tail.size(), '\n');
    const QString path = PathOf("settings.ini");
    QVERIFY(WriteBytes(path, head + padding + tail));
    IniFile file(path);
    QVERIFY(file.Load().ok);
    QCOMPARE(file.Value("b", "Y"), std::optional<QString>("2"));

    file.BeginBatch();
    QVERIFY(file.SetValue("A", "x", "22").ok);
    QVERIFY(file.SetValue("B", "z", "3").ok);
    QVERIFY(file.SetValue("C", "w", "4").ok);
    // Erasing [B] in the same batch drops both its old y and the z just added, so neither reaches
    // the file.
    QVERIFY(file.EraseSection("B").ok);
    QVERIFY(file.EndBatch().ok);
    // The padding is kept, "x=22" replaces "x=1", [B] is gone, and [C] follows the padding.
    QCOMPARE(ReadBytes(path), "[A]\r\nx=22\r\n" + padding + "[C]\r\nw=4\r\n");
    QCOMPARE(file.Value("C", "w"), std::optional<QString>("4"));
    QCOMPARE(file.Value("A", "x"), std::optional<QString>("22"));
    QVERIFY(!file.Value("B", "y"));
}

void TestIniFile::tooLargeFileIsNeverWritten() {
    // A settings file grown past its bound may still be the user's settings
    // with junk after them: it is refused, the run uses the defaults, and it
    // is never replaced by them.
    const QByteArray content = "[A]\r\nx=1\r\n" + QByteArray(IniFile::MaxFileBytes, '\n');
    const QString path = PathOf("settings.ini");
    QVERIFY(WriteBytes(path, content));
    IniFile file(path);
    const FileStatus load = file.Load();
    QVERIFY(!load.ok);
    QVERIFY2(load.message.contains(QDir::toNativeSeparators(path)), qPrintable(load.message));
    // The message gives both the native path and the bound.
    QVERIFY2(load.message.contains(QString::number(IniFile::MaxFileBytes)),
             qPrintable(load.message));
    QVERIFY(!file.Value("A", "x"));
    QVERIFY(!file.SetValue("A", "x", "2").ok);
    QVERIFY(!file.Save().ok);
    QCOMPARE(ReadBytes(path), content);
}

void TestIniFile::typedValuesRoundTrip_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");

    QTest::newRow("int") << QVariant(42) << "42";
    QTest::newRow("negative int") << QVariant(-7) << "-7";
    QTest::newRow("decimal comma") << QVariant(5.5) << "5,5";
    // Whole doubles are stored without a decimal part, such as 41 and 44370.
    QTest::newRow("whole double") << QVariant(41.0) << "41";
    QTest::newRow("large whole double") << QVariant(44370.0) << "44370";
    QTest::newRow("tenth") << QVariant(0.1) << "0,1";
    QTest::newRow("negative double") << QVariant(-2.25) << "-2,25";
    QTest::newRow("small double") << QVariant(0.00125) << "0,00125";
    // 1/3 is stored with 15 significant digits and a decimal comma.
    QTest::newRow("fifteen digits") << QVariant(1.0 / 3) << "0,333333333333333";
    QTest::newRow("true") << QVariant(true) << "1";
    QTest::newRow("false") << QVariant(false) << "0";
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)))
                               << "07/03/2024 09:05:01";
    QTest::newRow("text") << QVariant(QString("C:\\a, b;c")) << "C:\\a, b;c";
}

void TestIniFile::typedValuesRoundTrip() {
    QFETCH(QVariant, value);
    QFETCH(QString, stored);

    const QString path = PathOf("settings.ini");
    IniFile file(path);
    FileStatus status;
    // The switch calls the WriteSettingValue overload for the QVariant's stored type. Nothing is
    // loaded first, so the path is missing and the write creates the file.
    switch (value.typeId()) {
        case QMetaType::Int:
            status = WriteSettingValue(file, "S", "k", value.toInt());
            break;
        case QMetaType::Double:
            status = WriteSettingValue(file, "S", "k", value.toDouble());
            break;
        case QMetaType::Bool:
            status = WriteSettingValue(file, "S", "k", value.toBool());
            break;
        case QMetaType::QDateTime:
            status = WriteSettingValue(file, "S", "k", value.toDateTime());
            break;
        default:
            status = WriteSettingValue(file, "S", "k", value.toString());
    }
    QVERIFY(status.ok);

    IniFile reread(path);
    QVERIFY(reread.Load().ok);
    QCOMPARE(reread.Value("S", "k"), std::optional<QString>(stored));
    switch (value.typeId()) {
        case QMetaType::Int:
            QCOMPARE(ReadSettingValue(reread, "S", "k", 0), value.toInt());
            break;
        case QMetaType::Double:
            QCOMPARE(ReadSettingValue(reread, "S", "k", 0.0), value.toDouble());
            break;
        case QMetaType::Bool:
            // The default is the opposite of the stored bool, so a read that fell back to it would
            // fail.
            QCOMPARE(ReadSettingValue(reread, "S", "k", !value.toBool()), value.toBool());
            break;
        case QMetaType::QDateTime:
            QCOMPARE(ReadSettingValue(reread, "S", "k", QDateTime()), value.toDateTime());
            break;
        default:
            QCOMPARE(ReadSettingValue(reread, "S", "k", QString()), value.toString());
    }
}

void TestIniFile::typedReadsFallBack_data() {
    QTest::addColumn<QString>("stored");  // null: key missing
    QTest::addColumn<QVariant>("def");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("int, not a number") << "abc" << QVariant(7) << QVariant(7);
    QTest::newRow("int, trailing garbage") << "12x" << QVariant(7) << QVariant(7);
    QTest::newRow("int, fraction") << "1,5" << QVariant(7) << QVariant(7);
    QTest::newRow("int, missing") << QString() << QVariant(7) << QVariant(7);
    // A decimal point is read as well as the comma that is written, but grouping like "1.234,5" is
    // refused and falls back to the default.
    QTest::newRow("double, point") << "5.5" << QVariant(1.0) << QVariant(5.5);
    QTest::newRow("double, integer") << "459" << QVariant(1.0) << QVariant(459.0);
    QTest::newRow("double, not a number") << "many" << QVariant(2.5) << QVariant(2.5);
    QTest::newRow("double, grouped") << "1.234,5" << QVariant(2.5) << QVariant(2.5);
    QTest::newRow("double, empty") << "" << QVariant(2.5) << QVariant(2.5);
    // Any whole number other than 0 reads as true, 0 reads as false, and a word keeps the default.
    QTest::newRow("bool, any non-zero") << "2" << QVariant(false) << QVariant(true);
    QTest::newRow("bool, zero") << "0" << QVariant(true) << QVariant(false);
    QTest::newRow("bool, word keeps true") << "yes" << QVariant(true) << QVariant(true);
    QTest::newRow("bool, word keeps false") << "yes" << QVariant(false) << QVariant(false);
    const QDateTime fallback(QDate(2000, 1, 1), QTime(12, 0));
    // A date alone reads as that day at midnight. ISO form and an impossible date fall back to the
    // default.
    QTest::newRow("date alone") << "07/03/2024" << QVariant(fallback)
                                << QVariant(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    QTest::newRow("date, other form") << "2024-03-07" << QVariant(fallback) << QVariant(fallback);
    QTest::newRow("date, impossible") << "31/02/2024" << QVariant(fallback) << QVariant(fallback);
    QTest::newRow("text, missing")
        << QString() << QVariant(QString("fallback")) << QVariant(QString("fallback"));
    QTest::newRow("text, empty is a value")
        << "" << QVariant(QString("fallback")) << QVariant(QString(""));
}

void TestIniFile::typedReadsFallBack() {
    QFETCH(QString, stored);
    QFETCH(QVariant, def);
    QFETCH(QVariant, expected);

    IniFile file(PathOf("settings.ini"));
    // A null `stored` leaves the key unset, while an empty but non-null one is stored as an empty
    // value.
    if (!stored.isNull()) {
        QVERIFY(file.SetValue("S", "k", stored).ok);
    }
    QVariant read;
    switch (def.typeId()) {
        case QMetaType::Int:
            read = ReadSettingValue(file, "S", "k", def.toInt());
            break;
        case QMetaType::Double:
            read = ReadSettingValue(file, "S", "k", def.toDouble());
            break;
        case QMetaType::Bool:
            read = ReadSettingValue(file, "S", "k", def.toBool());
            break;
        case QMetaType::QDateTime:
            read = ReadSettingValue(file, "S", "k", def.toDateTime());
            break;
        default:
            read = ReadSettingValue(file, "S", "k", def.toString());
            // A const char* default must give the same result as a QString default.
            QCOMPARE(ReadSettingValue(file, "S", "k", qPrintable(def.toString())), read.toString());
    }
    QCOMPARE(read, expected);
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
