// A whole-file rewrite either replaces the file completely or leaves it as it
// was, also when the disk takes only part of the new bytes.
#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <cerrno>
#include <csignal>

using namespace radar;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Limits the size of any file this process writes, as a nearly full disk
// does, for as long as it lives. The signal the limit raises is ignored, so
// the write reports a short count instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Both kinds of temporary file: unnamed where the file system has them,
// named where it has not.
void BothTemporaryKinds() {
    QTest::addColumn<bool>("namedOnly");
    QTest::newRow("unnamed temporary") << false;
    QTest::newRow("named temporary") << true;
}

// Writes with the row's kind of temporary until the guard goes.
auto TemporaryKindOfRow() {
    QFETCH(bool, namedOnly);
    UseNamedTemporariesOnly(namedOnly);
    return qScopeGuard([] { UseNamedTemporariesOnly(false); });
}

}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void replacesTheWholeFile_data() { BothTemporaryKinds(); }
    void replacesTheWholeFile() {
        const auto kind = TemporaryKindOfRow();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.bin"));
        WriteRaw(path, QByteArray(5000, 'a'));
        QVERIFY(WriteWholeFile(path, QByteArray(300, 'b')).isEmpty());
        QCOMPARE(ReadAll(path), QByteArray(300, 'b'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 1);  // no temporary left
    }

    void aShortWriteLeavesTheOldFile_data() { BothTemporaryKinds(); }
    void aShortWriteLeavesTheOldFile() {
        const auto kind = TemporaryKindOfRow();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.dat"));
        const QByteArray old(20000, 'o');
        WriteRaw(path, old);
        QString failure;
        {
            const FileSizeLimit limit(4096);
            failure = WriteWholeFile(path, QByteArray(30000, 'n'));
        }
        QCOMPARE(failure, QStringLiteral("file troppo grande"));
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // The replaced file keeps its permissions exactly, whatever the umask; a
    // symbolic link keeps pointing at the file, which gets the new bytes.
    void keepsPermissionsAndFollowsLinks() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        WriteRaw(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther));
        const QFileDevice::Permissions before = QFile::permissions(path);
        const QString link = dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(path, link));
        QVERIFY(WriteWholeFile(link, "new").isEmpty());
        QCOMPARE(ReadAll(path), QByteArray("new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::permissions(path), before);
    }

    // A creation never replaces anything, and the name shows the whole file or
    // nothing.
    void createsOnlyWhatIsNotThere_data() { BothTemporaryKinds(); }
    void createsOnlyWhatIsNotThere() {
        const auto kind = TemporaryKindOfRow();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RadarTab.dat"));
        QVERIFY(CreateWholeFile(path, QByteArray(1000, 'n')).isEmpty());
        QCOMPARE(ReadAll(path), QByteArray(1000, 'n'));
        QCOMPARE(CreateWholeFile(path, "other"),
                 QStringLiteral("esiste già un file con quel nome"));
        QCOMPARE(ReadAll(path), QByteArray(1000, 'n'));
        QString failure;
        const QString limited = dir.filePath(QStringLiteral("big.dat"));
        {
            const FileSizeLimit limit(4096);
            failure = CreateWholeFile(limited, QByteArray(30000, 'n'));
        }
        QCOMPARE(failure, QStringLiteral("file troppo grande"));
        QVERIFY(!QFileInfo::exists(limited));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // What a save killed between naming its temporary file and renaming it
    // left: the next save of that file and the next start remove it; files of
    // the user that merely look alike stay.
    void staleTemporariesAreRemoved() {
        QTemporaryDir dir;
        const QStringList stale = {QStringLiteral(".RadarExtr.dat.a1b2c3.radar-tmp"),
                                   QStringLiteral(".VelmoraRadar.ini.zzzzzz.radar-tmp")};
        const QStringList kept = {QStringLiteral("RadarExtr.dat.backup"),
                                  QStringLiteral(".notes.radar-tmp"),
                                  QStringLiteral(".RadarExtr.dat.toolong7.radar-tmp")};
        for (const QString& name : stale + kept) {
            WriteRaw(dir.filePath(name), "x");
        }
        QVERIFY(WriteWholeFile(dir.filePath(QStringLiteral("RadarExtr.dat")), "new").isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(stale[0])));
        QVERIFY(QFileInfo::exists(dir.filePath(stale[1])));
        QCOMPARE(RemoveStaleTemporaries(dir.path()), 1);
        for (const QString& name : kept) {
            QVERIFY2(QFileInfo::exists(dir.filePath(name)), qPrintable(name));
        }
    }

    // An append cut short by a size limit takes back what reached the file.
    void anAppendIsWholeOrNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        WriteRaw(path, QByteArray(100, 'o'));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QString failure;
        {
            const FileSizeLimit limit(108);
            failure = AppendWhole(file.handle(), 100, QByteArray(16, 'n'));
        }
        QCOMPARE(failure, QStringLiteral("file troppo grande"));
        QCOMPARE(ReadAll(path), QByteArray(100, 'o'));
        QVERIFY(AppendWhole(file.handle(), 100, QByteArray(16, 'n')).isEmpty());
        QCOMPARE(ReadAll(path), QByteArray(100, 'o') + QByteArray(16, 'n'));
    }

    void errorsAreToldInTheProgramsWords_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENOSPC") << int(ENOSPC) << "disco pieno";
        QTest::newRow("EFBIG") << int(EFBIG) << "file troppo grande";
        QTest::newRow("EIO") << int(EIO) << "errore di lettura o scrittura sul disco";
        QTest::newRow("EROFS") << int(EROFS) << "disco di sola lettura";
        QTest::newRow("other") << int(ENOLINK) << "errore di sistema 67 (Link has been severed)";
    }

    void errorsAreToldInTheProgramsWords() {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(SystemErrorText(error), text);
    }

    void aFolderThatCannotBeWrittenIsReported() {
        QVERIFY(!WriteWholeFile(QStringLiteral("/proc/no/such/file"), "x").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
