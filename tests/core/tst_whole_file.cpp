// A whole-file rewrite either replaces the file completely or leaves it as it
// was, also when the disk takes only part of the new bytes.
#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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

}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void replacesTheWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.bin"));
        WriteRaw(path, QByteArray(5000, 'a'));
        QVERIFY(WriteWholeFile(path, QByteArray(300, 'b')).isEmpty());
        QCOMPARE(ReadAll(path), QByteArray(300, 'b'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left
    }

    void aShortWriteLeavesTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.dat"));
        const QByteArray old(20000, 'o');
        WriteRaw(path, old);
        QString failure;
        {
            const FileSizeLimit limit(4096);
            failure = WriteWholeFile(path, QByteArray(30000, 'n'));
        }
        QVERIFY(!failure.isEmpty());
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void aFolderThatCannotBeWrittenIsReported() {
        QVERIFY(!WriteWholeFile(QStringLiteral("/proc/no/such/file"), "x").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
