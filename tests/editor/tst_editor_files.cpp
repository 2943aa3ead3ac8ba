/*
 * Tests the editor's file handling: choosing a syntax highlighter from a file name or menu
 * caption, building the open dialog's filter, keeping the recent-files list and editor settings in
 * an ini file, and reading and saving text files. Each test function, and each data row, gets a
 * fresh temporary folder from init, and Path builds names inside it. The reading tests expect
 * ReadEditorFile to refuse missing, binary, oversized and unreadable files with a message naming
 * the file. The saving tests expect SaveEditorFile to give back the exact bytes read, and to leave
 * the old file alone when it refuses or fails; FileSizeLimit makes a write fail as on a full disk.
 */
#include "core/ini_file.h"
#include "editor/highlighter_choice.h"
#include "editor/recent_files.h"
#include "editor/text_file_io.h"
#include "support/test_support.h"
#include "support/unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

using namespace radar;
using radar::test::UnreadableFile;
using radar::test::WriteTextFile;

// QTest::addColumn and QFETCH only take types known to the meta-type system, so the enums used as
// data columns are declared here.
Q_DECLARE_METATYPE(radar::EditorSyntax)
Q_DECLARE_METATYPE(radar::OpenFailure)
Q_DECLARE_METATYPE(radar::TextEncoding)
Q_DECLARE_METATYPE(radar::LineBreak)

namespace {

// A missing file and an empty one both give an empty array.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a temporary file left by a failed save is seen; "." and ".."
// are left out.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Writes beyond `bytes` fail with "file too large" while it lives, as on a
// full disk; root is bound by it too.
class FileSizeLimit {
  public:
    // Only the soft limit is lowered, so the destructor may raise it again. SIGXFSZ is ignored so
    // that a write past the limit fails with an error instead of the signal ending the test
    // process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is restored first, then the old signal handler. Copying is deleted, so the saved
    // limit is put back only once.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

// Each slot sets up its files in the folder made by init and checks the editor's functions against
// them; the _data slots feed rows to the test of the same name.
class TestEditorFiles : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void choosesHighlighterByExtension_data();
    void choosesHighlighterByExtension();
    void findsHighlighterByMenuCaption();
    void buildsDialogFilter();

    void keepsRecentFilesInOrder_data();
    void keepsRecentFilesInOrder();
    void showsAndWritesAtMostMaxFiles();
    void readsHandWrittenEditorSettings();
    void roundTripsEditorSettings();

    void refusesMissingFileByName();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void refusesUnreadableFiles_data();
    void refusesUnreadableFiles();
    void marksReadOnlyFiles();

    void roundTripsFilesByteExact_data();
    void roundTripsFilesByteExact();
    void refusesTextLatin1CannotHold_data();
    void refusesTextLatin1CannotHold();
    void failedSaveKeepsOldFile();

  private:
    // QDir::filePath returns an absolute name unchanged, so a test may also pass a full path.
    QString Path(const QString& name) const { return QDir(dir_->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

// QTest calls init before each test function and before each data row, so every row starts in an
// empty folder.
void TestEditorFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestEditorFiles::choosesHighlighterByExtension_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<EditorSyntax>("syntax");
    QTest::newRow(".json holds js") << "data.json" << EditorSyntax::JavaScript;
    // The rows show that a pattern only needs to occur inside the extension: "sh" holds "h", and
    // "json" holds "js".
    QTest::newRow(".sh holds h") << "run.sh" << EditorSyntax::Cpp;
    QTest::newRow(".txt") << "notes.txt" << EditorSyntax::General;
    QTest::newRow(".pas") << "unit1.pas" << EditorSyntax::Pascal;
    QTest::newRow(".inc is Pascal") << "defs.inc" << EditorSyntax::Pascal;
    QTest::newRow(".HTM in capitals") << "PAGE.HTM" << EditorSyntax::Html;
    QTest::newRow(".aspx") << "page.aspx" << EditorSyntax::Html;
    QTest::newRow(".cxx") << "main.cxx" << EditorSyntax::Cpp;
    QTest::newRow(".cs holds c, not css") << "a.cs" << EditorSyntax::Cpp;
    QTest::newRow(".scss holds css") << "a.scss" << EditorSyntax::Css;
    QTest::newRow(".ini") << "setup.ini" << EditorSyntax::Ini;
    QTest::newRow(".java holds no earlier pattern") << "Main.java" << EditorSyntax::Java;
    QTest::newRow(".sql") << "q.sql" << EditorSyntax::Sql;
    QTest::newRow(".pm") << "Mod.pm" << EditorSyntax::Perl;
    // Where two patterns occur, the one tried first wins.
    QTest::newRow("HTML before C++") << "x.htmlc" << EditorSyntax::Html;
    QTest::newRow("JavaScript before C++") << "x.cjs" << EditorSyntax::JavaScript;
    QTest::newRow("Perl before C++") << "x.cpl" << EditorSyntax::Perl;
    QTest::newRow("JavaScript before SQL") << "x.jsql" << EditorSyntax::JavaScript;
    // Only the text after the last dot counts, so "src.c.txt" is plain text.
    QTest::newRow("only the last suffix") << "src.c.txt" << EditorSyntax::General;
    QTest::newRow("no extension") << "Makefile" << EditorSyntax::General;
    // The dot in the folder name is ignored: a name with no extension of its own is General.
    QTest::newRow("dot in the folder only") << "/tmp/lib.js/readme" << EditorSyntax::General;
}

void TestEditorFiles::choosesHighlighterByExtension() {
    QFETCH(QString, fileName);
    QFETCH(EditorSyntax, syntax);
    QCOMPARE(SyntaxForFile(fileName), syntax);
}

void TestEditorFiles::findsHighlighterByMenuCaption() {
    const QList<EditorSyntax> expected{
        EditorSyntax::Pascal, EditorSyntax::Cpp,        EditorSyntax::Java,
        EditorSyntax::Css,    EditorSyntax::Html,       EditorSyntax::JavaScript,
        EditorSyntax::Perl,   EditorSyntax::Sql,        EditorSyntax::General,
        EditorSyntax::Ini,    EditorSyntax::VisualBasic};
    // The list is compared in menu order, so a change of order fails here.
    QCOMPARE(EditorSyntaxes(), expected);
    for (const EditorSyntax syntax : EditorSyntaxes()) {
        // Each caption with an ampersand in front must still be found, so SyntaxByName ignores the
        // accelerator mark.
        QCOMPARE(SyntaxByName(u'&' + SyntaxLanguageName(syntax)), syntax);
    }
    // An ampersand in the middle of a caption is ignored as well.
    QCOMPARE(SyntaxByName(QStringLiteral("Visual &Basic")), EditorSyntax::VisualBasic);
    QCOMPARE(SyntaxByName(QStringLiteral("Cobol")), std::nullopt);
}

// The filter has two fixed entries first, then each syntax's default filter but General's, in menu
// order, then an INI entry at the end.
void TestEditorFiles::buildsDialogFilter() {
    const QStringList entries = EditorFileFilter().split(QStringLiteral(";;"));
    QStringList expected{QStringLiteral("Tutti i File (*.*)"),
                         QStringLiteral("File di Testo (*.txt)")};
    for (const EditorSyntax syntax : EditorSyntaxes()) {
        if (syntax != EditorSyntax::General) {
            expected.append(SyntaxDefaultFilter(syntax));
        }
    }
    expected.append(QStringLiteral("File INI (*.ini)"));
    QCOMPARE(entries, expected);
    QCOMPARE(SyntaxDefaultFilter(EditorSyntax::General), QStringLiteral("*.*"));
    // Qt reads "Description (patterns)" with the patterns separated by blanks.
    const QRegularExpression qtFilter(QStringLiteral(R"(^[^()]+ \((\*\.[a-z]+)( \*\.[a-z]+)*\)$)"));
    // mid(2) skips the two fixed entries: "(*.*)" would not match, since the pattern needs a
    // lowercase extension after the dot.
    for (const QString& entry : entries.mid(2)) {
        QVERIFY2(qtFilter.match(entry).hasMatch(), qPrintable(entry));
    }
}

void TestEditorFiles::keepsRecentFilesInOrder_data() {
    // Every name but "missing" and "folder" is made as a file.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("new file on top") << QStringList{"a", "b"} << "c" << QStringList{"c", "a", "b"};
    QTest::newRow("known file moves up")
        << QStringList{"a", "b", "c"} << "c" << QStringList{"c", "a", "b"};
    QTest::newRow("first stays first") << QStringList{"a", "b"} << "a" << QStringList{"a", "b"};
    QTest::newRow("missing name dropped")
        << QStringList{"a", "missing", "b"} << "missing" << QStringList{"a", "b"};
    QTest::newRow("missing new name not added")
        << QStringList{"a"} << "missing" << QStringList{"a"};
    QTest::newRow("folder not added") << QStringList{"a"} << "folder" << QStringList{"a"};
}

void TestEditorFiles::keepsRecentFilesInOrder() {
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    // "folder" becomes a real directory, so the "folder not added" row tests a folder and not a
    // missing name.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
    // Building the paths also writes each real file, so calling it again for `after` only rewrites
    // files that already exist.
    const auto paths = [&](const QStringList& names) {
        QStringList list;
        for (const QString& name : names) {
            if (name != u"missing" && name != u"folder") {
                WriteTextFile(Path(name), "x");
            }
            list.append(Path(name));
        }
        return list;
    };
    RecentFiles recent(paths(before));
    const QStringList expected = paths(after);
    // The rows show that Add drops the name it is given when no file stands there, and that it
    // does not add a folder.
    recent.Add(Path(added));
    QCOMPARE(recent.Entries(), expected);
}

void TestEditorFiles::showsAndWritesAtMostMaxFiles() {
    const QStringList six{"/f/1", "/f/2", "/f/3", "/f/4", "/f/5", "/f/6"};
    const RecentFiles recent(six);
    // Shown caps the list at the count given; it returns the whole list when that is more, and
    // nothing for zero.
    QCOMPARE(recent.Shown(4), six.mid(0, 4));
    QCOMPARE(recent.Shown(10), six);
    QVERIFY(recent.Shown(0).isEmpty());

    // A longer list from an earlier run must not survive past the new fourth.
    QVERIFY(WriteTextFile(Path("radar.ini"),
                          "[MRU]\r\n0=/old/0\r\n1=/old/1\r\n4=/old/4\r\n5=/old/5\r\n7=/old/7\r\n"
                          "[Other]\r\nKeep=1\r\n"));
    IniFile ini(Path("radar.ini"));
    QVERIFY(ini.Load().ok);
    // Saving with a maximum of 4 must write keys 0 to 3 and remove the old keys 4, 5 and 7, while
    // leaving the [Other] section as it was.
    QVERIFY(recent.Save(ini, 4).ok);

    IniFile reread(Path("radar.ini"));
    QVERIFY(reread.Load().ok);
    QCOMPARE(reread.Keys("MRU"), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(reread.Value("MRU", "3"), QStringLiteral("/f/4"));
    QCOMPARE(reread.Value("Other", "Keep"), QStringLiteral("1"));
    RecentFiles loaded;
    loaded.Load(reread);
    QCOMPARE(loaded.Entries(), six.mid(0, 4));
}

void TestEditorFiles::readsHandWrittenEditorSettings() {
    // The MRU keys are out of order, one is not a number, and one has an empty value; the expected
    // list keeps only /zero, /two and /ten, in the order of their numbers.
    QVERIFY(WriteTextFile(Path("radar.ini"),
                          "[MRU]\r\n10=/ten\r\n2=/two\r\n0=/zero\r\nx=/not a position\r\n1=\r\n"
                          "[EditFontSettings]\r\nName=Consolas\r\nSize=0\r\n"
                          "[EditSettings]\r\nLastPath=/home/me/\r\nAlwaysOnTop=1\r\n"
                          "ShowFileBar=0\r\nFileBarPosition=3\r\nShowSearchBar=0\r\n"
                          "SearchBarPosition=40\r\nShowSettingsBar=0\r\nSettingsBarPosition=77\r\n"
                          "MaxFiles=-2\r\n"));
    IniFile ini(Path("radar.ini"));
    QVERIFY(ini.Load().ok);
    EditorSettings expected;
    expected.fontName = "Consolas";  // the size 0 and MaxFiles -2 keep their defaults
    expected.lastPath = "/home/me/";
    expected.alwaysOnTop = true;
    expected.showFileBar = false;
    expected.fileBarPosition = 3;
    expected.showSearchBar = false;
    expected.searchBarPosition = 40;
    expected.showSettingsBar = false;
    expected.settingsBarPosition = 77;
    QCOMPARE(ReadEditorSettings(ini, "/program/"), expected);

    RecentFiles recent;
    recent.Load(ini);
    // Key 10 comes after key 2, so positions are ordered as numbers, not as text.
    QCOMPARE(recent.Entries(), (QStringList{"/zero", "/two", "/ten"}));

    EditorSettings defaults;
    defaults.lastPath = "/program/";
    // An IniFile that was never loaded, naming a missing file, yields only defaults, with lastPath
    // taken from the program folder passed in.
    QCOMPARE(ReadEditorSettings(IniFile(Path("none.ini")), "/program/"), defaults);
}

void TestEditorFiles::roundTripsEditorSettings() {
    EditorSettings settings;
    settings.fontName = "DejaVu Sans Mono";
    settings.fontSize = 14;
    settings.lastPath = "/data/testi/";
    settings.alwaysOnTop = true;
    settings.showSearchBar = false;
    settings.settingsBarPosition = 300;
    settings.maxFiles = 7;
    {
        IniFile ini(Path("radar.ini"));
        QVERIFY(WriteEditorSettings(ini, settings).ok);
    }
    IniFile reread(Path("radar.ini"));
    QVERIFY(reread.Load().ok);
    // A different program folder is passed, so lastPath must come from the file and not from the
    // default.
    QCOMPARE(ReadEditorSettings(reread, "/elsewhere/"), settings);
    // Booleans are stored as "1".
    QCOMPARE(reread.Value("EditSettings", "AlwaysOnTop"), QStringLiteral("1"));
}

void TestEditorFiles::refusesMissingFileByName() {
    const OpenedText opened = ReadEditorFile(Path("assente.txt"));
    QCOMPARE(opened.failure, OpenFailure::Missing);
    // The message is in Italian and shows the path with native separators.
    QCOMPARE(opened.error,
             "Il file \"" + QDir::toNativeSeparators(Path("assente.txt")) + "\" non esiste.");
}

void TestEditorFiles::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<OpenFailure>("failure");
    // With the editor's real limit, only the content decides these rows.
    const qint64 big = EditorFileSizeLimit;
    QTest::newRow("NUL byte") << QByteArray("ab\0cd", 5) << big << OpenFailure::Binary;
    // A NUL in the very last byte of the probe window, index BinaryProbeSize - 1, must still be
    // caught.
    QTest::newRow("NUL late in the probe")
        << QByteArray(BinaryProbeSize - 1, 'a') + QByteArray(1, '\0') << big << OpenFailure::Binary;
    QTest::newRow("control byte in Latin-1")
        << QByteArray("\xe0\x01") << big << OpenFailure::Binary;
    QTest::newRow("control byte in ASCII") << QByteArray("a\x02z") << big << OpenFailure::Binary;
    // Tab, form feed, escape and the 0x1A mark are the control bytes allowed in text.
    QTest::newRow("tab, form feed, escape, EOF mark")
        << QByteArray("a\tb\fc\x1b[0m\x1a") << big << OpenFailure::None;
    // The limit is inclusive: 10 bytes with a limit of 10 open, 11 are refused.
    QTest::newRow("one byte over the limit")
        << QByteArray(11, 'a') << qint64(10) << OpenFailure::TooLarge;
    QTest::newRow("exactly the limit") << QByteArray(10, 'a') << qint64(10) << OpenFailure::None;
}

void TestEditorFiles::refusesBadFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(OpenFailure, failure);
    QVERIFY(WriteTextFile(Path("f.txt"), bytes));
    const OpenedText opened = ReadEditorFile(Path("f.txt"), limit);
    QCOMPARE(opened.failure, failure);
    if (failure != OpenFailure::None) {
        QVERIFY2(opened.error.contains(QDir::toNativeSeparators(Path("f.txt"))),
                 qPrintable(opened.error));
    }
}

void TestEditorFiles::refusesUnreadableFiles_data() {
    // The rows, one for each kind of unreadable file, come from the shared test support.
    test::AddUnreadableRows();
}

void TestEditorFiles::refusesUnreadableFiles() {
    QFETCH(test::Unreadable, kind);
    const UnreadableFile unreadable(kind, Path("f.txt"), "testo");
    // A kind that cannot be made here skips the row instead of failing it.
    if (!unreadable.Unavailable().isEmpty()) {
        QSKIP(qPrintable(unreadable.Unavailable()));
    }
    QVERIFY(unreadable.Made());
    const OpenedText opened = ReadEditorFile(Path("f.txt"));
    QCOMPARE(opened.failure,
             kind == test::Unreadable::Folder ? OpenFailure::Folder : OpenFailure::Unreadable);
    QVERIFY2(opened.error.contains(QDir::toNativeSeparators(Path("f.txt"))),
             qPrintable(opened.error));
    // Changes() must report nothing after the read.
    QCOMPARE(unreadable.Changes(), QString());
}

void TestEditorFiles::marksReadOnlyFiles() {
    QVERIFY(WriteTextFile(Path("rw.txt"), "x"));
    // The writable case is checked before the root skip, so it runs for root too.
    QVERIFY(!ReadEditorFile(Path("rw.txt")).readOnly);
    if (::geteuid() == 0) {
        QSKIP("permissions do not stop root from writing");
    }
    QVERIFY(WriteTextFile(Path("ro.txt"), "x"));
    QVERIFY(QFile::setPermissions(Path("ro.txt"), QFile::ReadOwner));
    QVERIFY(ReadEditorFile(Path("ro.txt")).readOnly);
}

// Each row reads the bytes, expects the text with every line break turned into \n and the detected
// format, then saves with that format and expects the very same bytes back.
void TestEditorFiles::roundTripsFilesByteExact_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::newRow("UTF-8, LF") << QByteArray("citt\xc3\xa0\nfine\n")
                               << QStringLiteral("città\nfine\n") << TextEncoding::Utf8
                               << LineBreak::Lf << false;
    QTest::newRow("UTF-8, CR LF") << QByteArray("uno\r\ndue\r\n") << QStringLiteral("uno\ndue\n")
                                  << TextEncoding::Utf8 << LineBreak::CrLf << false;
    QTest::newRow("UTF-8 with mark")
        << QByteArray("\xef\xbb\xbf\xe2\x82\xac 5\r\n") << QStringLiteral("€ 5\n")
        << TextEncoding::Utf8 << LineBreak::CrLf << true;
    QTest::newRow("Latin-1, CR LF")
        << QByteArray("citt\xe0\r\nperch\xe9\r\n") << QStringLiteral("città\nperché\n")
        << TextEncoding::Latin1 << LineBreak::CrLf << false;
    // A UTF-8 sequence cut off at the end makes the file Latin-1, so the lone 0xC3 byte reads as
    // Ã.
    QTest::newRow("UTF-8 cut off at the end is Latin-1")
        << QByteArray("abc\xc3") << QStringLiteral("abcÃ") << TextEncoding::Latin1 << LineBreak::Lf
        << false;
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringLiteral("a\nb\n")
                             << TextEncoding::Utf8 << LineBreak::Cr << false;
    // A CR that is not followed by LF in a CR LF file stays in the text as \r.
    QTest::newRow("stray CR in a CR LF file") << QByteArray("a\r\r\nb") << QStringLiteral("a\r\nb")
                                              << TextEncoding::Utf8 << LineBreak::CrLf << false;
    // An empty file reads as UTF-8 with LF breaks and no mark.
    QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Utf8 << LineBreak::Lf
                           << false;
}

void TestEditorFiles::roundTripsFilesByteExact() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(LineBreak, lineBreak);
    QFETCH(bool, byteOrderMark);
    QVERIFY(WriteTextFile(Path("in.txt"), bytes));
    const OpenedText opened = ReadEditorFile(Path("in.txt"));
    QVERIFY2(opened.Ok(), qPrintable(opened.error));
    QCOMPARE(opened.text, text);
    QCOMPARE(opened.format, (TextFormat{encoding, lineBreak, byteOrderMark}));
    QCOMPARE(SaveEditorFile(Path("out.txt"), opened.text, opened.format), QString());
    QCOMPARE(ReadBytes(Path("out.txt")), bytes);
}

void TestEditorFiles::refusesTextLatin1CannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::newRow("euro sign") << QStringLiteral("prezzo 5 €\n") << true;
    QTest::newRow("highest Latin-1 letter") << QStringLiteral("ÿ\n") << false;
}

void TestEditorFiles::refusesTextLatin1CannotHold() {
    QFETCH(QString, text);
    QFETCH(bool, refused);
    // The 0xE8 byte makes the file Latin-1, and its CR LF gives the format used when saving.
    const QByteArray old("vecchio \xe8\r\n");
    QVERIFY(WriteTextFile(Path("l1.txt"), old));
    const OpenedText opened = ReadEditorFile(Path("l1.txt"));
    QCOMPARE(opened.format.encoding, TextEncoding::Latin1);
    const QString error = SaveEditorFile(Path("l1.txt"), text, opened.format);
    QCOMPARE(!error.isEmpty(), refused);
    if (refused) {
        QVERIFY(error.contains(QDir::toNativeSeparators(Path("l1.txt"))));
        // A refused save must leave the old bytes in place.
        QCOMPARE(ReadBytes(Path("l1.txt")), old);
    } else {
        // ÿ, U+00FF, fits Latin-1 as the single byte 0xFF, and the \n is written as CR LF.
        QCOMPARE(ReadBytes(Path("l1.txt")), QByteArray("\xff\r\n"));
    }
}

void TestEditorFiles::failedSaveKeepsOldFile() {
    const QByteArray old("prima versione\n");
    QVERIFY(WriteTextFile(Path("doc.txt"), old));
    QString error;
    {
        // 10000 ASCII characters take 10000 bytes in UTF-8, more than the 4096 allowed, so the
        // save must fail partway.
        const FileSizeLimit limit(4096);
        error = SaveEditorFile(Path("doc.txt"), QString(10000, u'x'), TextFormat{});
    }
    QVERIFY2(error.contains(QDir::toNativeSeparators(Path("doc.txt"))), qPrintable(error));
    QCOMPARE(ReadBytes(Path("doc.txt")), old);
    // Only doc.txt may remain, so the failed save must not leave a temporary file behind.
    QCOMPARE(FolderEntries(dir_->path()), QStringList{"doc.txt"});
}

QTEST_GUILESS_MAIN(TestEditorFiles)
#include "tst_editor_files.moc"
