/*
 * Tests for DrawArchive, the draw file made of fixed 16-byte records. The tests cover the byte
 * layout of a record, loading whole and partial files, how damaged records are reported, and the
 * guards on AppendDraw: a changed file, a full file, a trailing fragment, a vanished file, another
 * copy holding the lock, a read-only folder and a date in the future. The helpers write a file
 * with WriteArchiveFile from draws made by GenerateDraws, load it, act on it, then compare the
 * file's bytes with what they were before. A refused operation must leave both the file and
 * DrawCount as they were.
 */
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "support/lock_holder.h"
#include "tools/sample_archive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>

using namespace radar;
using radar::test::LockHolder;

namespace {

// Every test starts its draws from the same day with the same last argument, so the generated
// sequence is the same on every run and only its length changes.
std::vector<DrawRecord> SomeDraws(int count) {
    return tools::GenerateDraws(DayNumberFromDate(2, 1, 1988), count, 7);
}

// A file that cannot be opened reads as empty, so a missing file and an empty one compare the same
// in the byte checks.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper on failure, and QTest still records the
// failure against the running test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Copies exactly DrawRecordSize bytes of the serialized record, so two records can be compared by
// value with QCOMPARE.
QByteArray Bytes(const DrawRecord& record) {
    const auto bytes = record.ToBytes();
    return QByteArray(bytes.data(), DrawRecordSize);
}

// An archive of `count` draws in a temporary folder, loaded.
struct LoadedArchive {
    // One more draw than requested is generated and only the first `count` are written; the extra
    // one is later than all of them, which makes it a valid append. Members are initialised in
    // declaration order, so `folder` must stay declared before `archive`, whose constructor reads
    // `folder.path()`.
    explicit LoadedArchive(int count) : archive(folder.path()), draws(SomeDraws(count + 1)) {
        WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.end() - 1});
        archive.LoadDrawArchive();
    }
    // Returns the draw that was left out of the file; appending it passes the date-order checks.
    const DrawRecord& Next() const { return draws.back(); }
    QTemporaryDir folder;
    DrawArchive archive;
    std::vector<DrawRecord> draws;  // the stored ones and the next one
};

}  // namespace

class TestDrawArchive : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Builds one record by hand: a 4-byte day followed by single bytes for the year ordinal, the
    // month ordinal and the numbers, with zero padding up to 16 bytes. It then checks that every
    // accessor reads the right byte.
    void recordLayoutIsLittleEndianInGivenOrder() {
        QByteArray bytes(16, '\0');
        const qint32 day = 2451545;
        std::memcpy(bytes.data(), &day, 4);  // the build machines are little-endian
        // Bytes 4 and 5 hold the ordinals 12 and 3, and the next six are the numbers. The test
        // expects the text form to keep their stored order and pad each number to two digits.
        const char fields[] = {12, 3, 7, 1, 42, 9, 30, 11, 0};
        std::memcpy(bytes.data() + 4, fields, sizeof fields);
        QTemporaryDir folder;
        WriteBytes(QDir(folder.path()).filePath(DrawArchive::FileName()), bytes);

        DrawArchive archive(folder.path());
        QVERIFY(archive.LoadDrawArchive().ok());
        QCOMPARE(archive.DrawCount(), 1);
        QCOMPARE(archive.DrawDay(1), 2451545);
        QCOMPARE(archive.DrawDateText(1), QStringLiteral("01/01/2000"));
        QCOMPARE(archive.DrawYearNo(1), 12);
        QCOMPARE(archive.DrawMonthNo(1), 3);
        QCOMPARE(archive.DrawNumber(1, 1), 7);
        QCOMPARE(archive.DrawNumber(1, 3), 42);
        QCOMPARE(archive.DrawNumber(1, 7), 0);
        QCOMPARE(archive.DrawNumbersText(1), QStringLiteral("07-01-42-09-30-11"));
        // The same record written back gives the same bytes.
        const auto written = archive.Draw(1).ToBytes();
        // The round trip also requires the zero padding at the end of the record to come back
        // unchanged.
        QCOMPARE(QByteArray(written.data(), 16), bytes);
    }

    // Day goes through ToBytes and FromBytes as a signed value; -5 must not come back as a large
    // positive number.
    void dayIsSigned() {
        DrawRecord record;
        record.Day = -5;
        const auto bytes = record.ToBytes();
        QCOMPARE(DrawRecord::FromBytes(bytes.data()).Day, -5);
    }

    void ordinalsKeepTheirLowByte() {
        // ForDraw takes the ordinal as an int and keeps only its low byte: 300 & 0xFF is 44.
        const DrawRecord record = DrawRecord::ForDraw(2451545, 300, 5, {3, 14, 15, 22, 35, 42});
        QCOMPARE(int(record.YearDrawNo), 300 & 0xFF);
        QCOMPARE(int(record.Spare), 0);
    }

    void load_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("fragment");
        // Each fragment is shorter than one record (16 bytes), so it can never be read as a draw.
        // The last row fills the archive to MaxDraws and adds 15 stray bytes, which must not trip
        // the capacity check.
        QTest::newRow("empty file") << 0 << 0;
        QTest::newRow("whole records") << 25 << 0;
        QTest::newRow("trailing fragment reported") << 25 << 5;
        QTest::newRow("fragment alone") << 0 << 15;
        QTest::newRow("full capacity") << MaxDraws << 15;
    }
    void load() {
        QFETCH(int, records);
        QFETCH(int, fragment);
        QTemporaryDir folder;
        RadarState state(folder.path());
        const auto draws = SomeDraws(records);
        // Goes through RadarState rather than a bare DrawArchive, because the load must also reset
        // the analysis period to cover every loaded draw.
        QVERIFY(WriteArchiveFile(state.Archive().FilePath(), draws).ok());
        {
            QFile file(state.Archive().FilePath());
            QVERIFY(file.open(QIODevice::Append));
            // The fragment's bytes are all 0x7f, so the reader cannot mistake them for the start
            // of a valid record.
            file.write(QByteArray(fragment, '\x7f'));
        }
        const ArchiveStatus status = state.LoadDrawArchive();
        QVERIFY(status.ok());
        const DrawArchive& archive = state.Archive();
        QCOMPARE(archive.DrawCount(), records);
        QCOMPARE(state.Period(), (AnalysisPeriod{1, records}));
        if (records > 0) {
            QCOMPARE(archive.DrawDay(records), draws.back().Day);
            QCOMPARE(archive.DrawNumber(records, 6), int(draws.back().Numbers[5]));
        }
        // An index one past the last draw reads as day 0 instead of failing; the empty-file row
        // checks index 1 this way.
        QCOMPARE(archive.DrawDay(records + 1), 0);
        // The fragment is not loaded, but it is told, with the file's name.
        QVERIFY(status.recordProblems.empty());
        QCOMPARE(status.fragmentBytes, qint64(fragment));
        // The warning is empty exactly when there is no fragment, so clean files produce no
        // message at all.
        QCOMPARE(status.warning.isEmpty(), fragment == 0);
        if (fragment > 0) {
            QVERIFY2(status.warning.contains(archive.FilePath()), qPrintable(status.warning));
            QVERIFY(status.warning.contains(QString::number(fragment)));
        }
    }

    // A damaged record is loaded as it is and reported with its index and
    // date; the ones around it are not blamed.
    void damagedRecordIsReported_data() {
        QTest::addColumn<int>("number");    // the 6th number of draw 4; -1 repeats the 1st
        QTest::addColumn<int>("dayShift");  // added to the date of draw 4
        QTest::addColumn<int>("blamed");    // the draw reported
        QTest::addColumn<QString>("says");  // a piece of the report
        // Keep (-2) matches neither the `number >= 0` branch nor the -1 branch below, so the
        // numbers stay as generated and only the date is changed.
        constexpr int Keep = -2;
        QTest::newRow("number 0") << 0 << 0 << 4 << "Il numero 0 non è valido";
        QTest::newRow("number 43") << 43 << 0 << 4 << "Il numero 43 non è valido";
        QTest::newRow("number repeated") << -1 << 0 << 4 << "è ripetuto";
        QTest::newRow("same day as the draw before") << Keep << -3 << 4 << "precedente";
        // Moving draw 4 forward 366 days makes draw 5 earlier than draw 4, so draw 5 is blamed and
        // reported once. Draw 6 comes after draw 5 and is not blamed, even though draw 4 is out of
        // place.
        QTest::newRow("a year too far: the next one is blamed, once")
            << Keep << 366 << 5 << "precedente";
        QTest::newRow("no date at all") << Keep << -1000000000 << 4 << "non è una data valida";
    }
    void damagedRecordIsReported() {
        QFETCH(int, number);
        QFETCH(int, dayShift);
        QFETCH(int, blamed);
        QFETCH(QString, says);
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        auto draws = SomeDraws(8);  // a draw every three or four days
        // Index 3 is draw 4, because the archive numbers its draws from 1.
        DrawRecord& damaged = draws[3];
        if (number >= 0) {
            damaged.Numbers[5] = static_cast<std::uint8_t>(number);
        } else if (number == -1) {
            damaged.Numbers[5] = damaged.Numbers[0];
        }
        damaged.Day += dayShift;
        // The -3 shift only selects this row; the day is then set exactly equal to draw 3's, so
        // the record lands on the same day as the draw before it.
        if (dayShift == -3) {
            damaged.Day = draws[2].Day;
        }
        QVERIFY(WriteArchiveFile(archive.FilePath(), draws).ok());

        const ArchiveStatus status = archive.LoadDrawArchive();
        QVERIFY(status.ok());
        QCOMPARE(archive.DrawCount(), 8);
        // The damaged record is loaded byte for byte as written, not corrected or left out.
        QCOMPARE(Bytes(archive.Draw(4)), Bytes(damaged));
        QCOMPARE(status.recordProblems.size(), std::size_t(1));
        const QString problem = status.recordProblems.front();
        QVERIFY2(problem.startsWith(QStringLiteral("Estrazione %1").arg(blamed)),
                 qPrintable(problem));
        QVERIFY2(problem.contains(says), qPrintable(problem));
        // The date check applies only when the blamed day can be shown as a date; the -1000000000
        // row has no date text to look for.
        if (IsStorableDrawDay(archive.DrawDay(blamed))) {
            QVERIFY(problem.contains(archive.DrawDateText(blamed)));
        }
        QVERIFY(status.warning.contains(archive.FilePath()));
        QVERIFY(status.warning.contains(problem));
    }

    // A file full of damage lists every record in the status but shows the
    // user only the first few.
    void manyDamagedRecordsAreSummed() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        auto draws = SomeDraws(30);
        // The first 20 records get the out-of-range number 99, giving 20 problems in indexes 1 to
        // 20 and 10 clean records after them.
        for (std::size_t k = 0; k < 20; ++k) {
            draws[k].Numbers[0] = 99;
        }
        QVERIFY(WriteArchiveFile(archive.FilePath(), draws).ok());
        const ArchiveStatus status = archive.LoadDrawArchive();
        QVERIFY(status.ok());
        QCOMPARE(archive.DrawCount(), 30);
        QCOMPARE(status.recordProblems.size(), std::size_t(20));
        QVERIFY(status.recordProblems.back().startsWith(QStringLiteral("Estrazione 20 ")));
        QVERIFY(status.warning.contains(status.recordProblems[4]));
        QVERIFY(!status.warning.contains(status.recordProblems[5]));
        // The warning lists problems [0] to [4] and leaves [5] out. The test also expects 15 in
        // the text, which is the 20 problems minus the 5 shown.
        QVERIFY2(status.warning.contains(QStringLiteral("15")), qPrintable(status.warning));
    }

    void missingFileKeepsPeriodAndSaysSo() {
        QTemporaryDir folder;
        RadarState state(folder.path());
        // A period set before the load must survive a failed load; only a successful load replaces
        // it.
        state.Period() = AnalysisPeriod{1, 6885};
        const ArchiveStatus status = state.LoadDrawArchive();
        QCOMPARE(status.kind, ArchiveStatus::Kind::Missing);
        QCOMPARE(status.message, QStringLiteral("Manca il file archivio"));
        QCOMPARE(state.Archive().DrawCount(), 0);
        QCOMPARE(state.Period(), (AnalysisPeriod{1, 6885}));
    }

    void overCapacityIsRefusedWhole() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        // One record over capacity refuses the whole file: nothing is loaded, the message gives
        // the file name and the record count, and the file is left as it was.
        QVERIFY(WriteArchiveFile(archive.FilePath(), SomeDraws(MaxDraws + 1)).ok());
        const QByteArray before = ReadAll(archive.FilePath());
        const ArchiveStatus status = archive.LoadDrawArchive();
        QCOMPARE(status.kind, ArchiveStatus::Kind::TooLarge);
        QVERIFY(status.message.contains(archive.FileName()));
        QVERIFY(status.message.contains(QString::number(MaxDraws + 1)));
        QCOMPARE(archive.DrawCount(), 0);
        QCOMPARE(ReadAll(archive.FilePath()), before);
    }

    void unreadableFileNamesFileAndReason() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        // A folder with the archive's name exists but cannot be read as a file, which leads to
        // IoError rather than Missing.
        QVERIFY(QDir(folder.path()).mkdir(DrawArchive::FileName()));
        const ArchiveStatus status = archive.LoadDrawArchive();
        QCOMPARE(status.kind, ArchiveStatus::Kind::IoError);
        QVERIFY2(status.message.contains(archive.FilePath()), qPrintable(status.message));
        QCOMPARE(archive.DrawCount(), 0);
    }

    void appendAddsExactlyOneRecord() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        // Eleven draws are made and ten written, so the eleventh one follows them in order.
        const auto draws = SomeDraws(11);
        QVERIFY(WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.end() - 1}).ok());
        QVERIFY(archive.LoadDrawArchive().ok());
        const QByteArray before = ReadAll(archive.FilePath());

        const ArchiveStatus status = archive.AppendDraw(draws.back());
        QVERIFY2(status.ok(), qPrintable(status.message));
        const QByteArray after = ReadAll(archive.FilePath());
        // The file grows by exactly one record and keeps its earlier bytes as a prefix, so the
        // append adds bytes without rewriting the file.
        QCOMPARE(after.size(), before.size() + 16);
        QVERIFY(after.startsWith(before));
        const auto expected = draws.back().ToBytes();
        QCOMPARE(after.right(16), QByteArray(expected.data(), 16));
        QCOMPARE(archive.DrawCount(), 11);
        DrawArchive reloaded(folder.path());
        QVERIFY(reloaded.LoadDrawArchive().ok());
        QCOMPARE(reloaded.DrawCount(), 11);
        QCOMPARE(reloaded.DrawNumbersText(11), archive.DrawNumbersText(11));
    }

    void appendRefusedWhenFileChanged() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        const auto draws = SomeDraws(6);
        QVERIFY(WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.begin() + 4}).ok());
        QVERIFY(archive.LoadDrawArchive().ok());
        // Another program adds a draw behind our back.
        QVERIFY(WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.begin() + 5}).ok());
        const QByteArray before = ReadAll(archive.FilePath());

        const ArchiveStatus status = archive.AppendDraw(draws[5]);
        QCOMPARE(status.kind, ArchiveStatus::Kind::Changed);
        QVERIFY(status.message.contains(archive.FileName()));
        QCOMPARE(ReadAll(archive.FilePath()), before);
        QCOMPARE(archive.DrawCount(), 4);
    }

    void appendRefusedWhenFull() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        const auto draws = SomeDraws(MaxDraws + 1);
        // The archive is filled to exactly MaxDraws, the most a load accepts, so the next append
        // hits the Full check.
        QVERIFY(WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.end() - 1}).ok());
        QVERIFY(archive.LoadDrawArchive().ok());
        const QByteArray before = ReadAll(archive.FilePath());

        const ArchiveStatus status = archive.AppendDraw(draws.back());
        QCOMPARE(status.kind, ArchiveStatus::Kind::Full);
        QVERIFY(status.message.contains(QString::number(MaxDraws)));
        QCOMPARE(ReadAll(archive.FilePath()).size(), before.size());
        QCOMPARE(archive.DrawCount(), MaxDraws);
    }

    // Writing over the fragment would lose bytes the user may want back, and
    // writing after it would shift every later record: nothing is written.
    void appendRefusedAfterATrailingFragment() {
        LoadedArchive f(6);
        {
            QFile file(f.archive.FilePath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("\x01\x02\x03\x04\x05", 5);
        }
        // Reloading picks up the 5 stray bytes, and the append below must refuse because of them.
        QCOMPARE(f.archive.LoadDrawArchive().fragmentBytes, qint64(5));
        const QByteArray before = ReadAll(f.archive.FilePath());

        const ArchiveStatus status = f.archive.AppendDraw(f.Next());
        QCOMPARE(status.kind, ArchiveStatus::Kind::Fragment);
        QVERIFY2(status.message.contains(f.archive.FilePath()), qPrintable(status.message));
        // The fragment's size is expected as a separate word, surrounded by spaces.
        QVERIFY(status.message.contains(QStringLiteral(" 5 ")));
        QCOMPARE(ReadAll(f.archive.FilePath()), before);
        QCOMPARE(f.archive.DrawCount(), 6);
    }

    // A fragment that appears after the load is refused the same way.
    void appendRefusedWhenAFragmentAppearedSinceTheLoad() {
        LoadedArchive f(6);
        {
            QFile file(f.archive.FilePath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("\x01", 1);
        }
        const QByteArray before = ReadAll(f.archive.FilePath());
        // No reload here: the append itself must see that the file's length is no longer a whole
        // number of records.
        QCOMPARE(f.archive.AppendDraw(f.Next()).kind, ArchiveStatus::Kind::Fragment);
        QCOMPARE(ReadAll(f.archive.FilePath()), before);
    }

    void firstDrawCreatesAMissingArchive() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        QCOMPARE(archive.LoadDrawArchive().kind, ArchiveStatus::Kind::Missing);
        // The first draw is appended to an archive whose last load returned Missing, which is the
        // one case where AppendDraw may create the file.
        const DrawRecord first = SomeDraws(1).front();

        const ArchiveStatus status = archive.AppendDraw(first);
        QVERIFY2(status.ok(), qPrintable(status.message));
        // The new file holds exactly one record and nothing else, and reloading it gives no
        // warning.
        QCOMPARE(ReadAll(archive.FilePath()), Bytes(first));
        QCOMPARE(archive.DrawCount(), 1);
        DrawArchive reloaded(folder.path());
        QVERIFY(reloaded.LoadDrawArchive().warning.isEmpty());
        QCOMPARE(reloaded.DrawCount(), 1);
    }

    // Draws were loaded, then the file went away: it is not made again with
    // one record, which would lose the others for good.
    void appendRefusedWhenTheLoadedFileWentAway() {
        LoadedArchive f(4);
        QVERIFY(QFile::remove(f.archive.FilePath()));
        // Missing after a successful load is refused, unlike the first-draw case, and the file is
        // not created again.
        QCOMPARE(f.archive.AppendDraw(f.Next()).kind, ArchiveStatus::Kind::Missing);
        QVERIFY(!QFile::exists(f.archive.FilePath()));
        QCOMPARE(f.archive.DrawCount(), 4);
    }

    // Another copy holding the lock makes the append fail at once, leaving
    // the file as it was; once it lets go, the append goes through.
    void appendRefusedWhileLocked() {
        LoadedArchive f(5);
        const QByteArray before = ReadAll(f.archive.FilePath());
        // LockHolder takes the archive's lock from this process, standing in for another copy of
        // the program.
        LockHolder other(f.archive.FilePath());
        QVERIFY(other.Held());

        const ArchiveStatus status = f.archive.AppendDraw(f.Next());
        QCOMPARE(status.kind, ArchiveStatus::Kind::Locked);
        // The message names the archive path with native separators and says to retry; the check
        // is on the whole text.
        QCOMPARE(status.message,
                 QStringLiteral("L'archivio %1 è in uso da un'altra copia del programma: "
                                "riprovare tra poco.")
                     .arg(QDir::toNativeSeparators(f.archive.FilePath())));
        QCOMPARE(ReadAll(f.archive.FilePath()), before);
        QCOMPARE(f.archive.DrawCount(), 5);

        other.Release();
        QVERIFY(f.archive.AppendDraw(f.Next()).ok());
        // The same draw that was refused earlier is appended now, so the file is the old bytes
        // plus that one record.
        QCOMPARE(ReadAll(f.archive.FilePath()), before + Bytes(f.Next()));
    }

    // A lock file left by an earlier run, empty or with an old holder's
    // details in it, does not stand in the way.
    void staleLockFileIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an old holder's details") << QByteArray("4242\nradar\nhost\n");
    }
    void staleLockFileIsTakenOver() {
        QFETCH(QByteArray, content);
        LoadedArchive f(5);
        // The lock file is the archive path plus ".lock". Its contents, whether empty or not, must
        // not block the append when no process holds it.
        WriteBytes(f.archive.FilePath() + QStringLiteral(".lock"), content);
        const ArchiveStatus status = f.archive.AppendDraw(f.Next());
        QVERIFY2(status.ok(), qPrintable(status.message));
        QCOMPARE(f.archive.DrawCount(), 6);
    }

    // The kernel releases a killed holder's lock: the next append needs no
    // waiting and no cleaning up.
    void lockOfAKilledCopyIsReleased() {
        LoadedArchive f(5);
        // The path is encoded before fork, so the child needs no Qt calls to find the lock file.
        const QByteArray lockPath =
            QFile::encodeName(f.archive.FilePath() + QStringLiteral(".lock"));
        // The pipe lets the child say it holds the lock before the parent tries to append, so the
        // test does not depend on timing.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Only system calls here: the child copies a running test program.
            const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0666);
            // The child sends 1 only if it both opened the file and got the exclusive flock;
            // anything else sends 0, and the parent fails the check on `held`.
            const char held = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 1 : 0;
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char held = 0;
        // The parent closed its own write end first, so if the child dies before writing, read
        // returns 0 instead of blocking forever.
        QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(int(held), 1);
        // The refusal is only recorded here and checked after the child is killed and reaped. A
        // failed QCOMPARE returns from the test, so checking it first would leave the child paused
        // and running.
        const ArchiveStatus refused = f.archive.AppendDraw(f.Next());
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it has exited, so its lock has been released before the
        // second append.
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        QCOMPARE(refused.kind, ArchiveStatus::Kind::Locked);

        const ArchiveStatus status = f.archive.AppendDraw(f.Next());
        QVERIFY2(status.ok(), qPrintable(status.message));
        QCOMPARE(f.archive.DrawCount(), 6);
    }

    // Permissions do not hold for root, so this runs only for a normal user.
    void readOnlyFolderSaysSo() {
        if (::geteuid() == 0) {
            QSKIP("root writes into read-only folders");
        }
        LoadedArchive f(5);
        const QByteArray before = ReadAll(f.archive.FilePath());
        const QByteArray folder = QFile::encodeName(f.folder.path());
        // The folder loses write permission, but the archive file inside it keeps its own
        // permissions.
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        // Permissions are restored right after the call and before any check, because a failing
        // check returns early and the temporary folder still has to be deletable.
        const ArchiveStatus status = f.archive.AppendDraw(f.Next());
        ::chmod(folder.constData(), 0755);
        QCOMPARE(status.kind, ArchiveStatus::Kind::ReadOnly);
        QVERIFY2(status.message.contains(QDir::toNativeSeparators(f.folder.path())),
                 qPrintable(status.message));
        QVERIFY(status.message.contains(QStringLiteral("sola lettura")));
        // A read-only folder must not be reported as the file being in use by another copy.
        QVERIFY(!status.message.contains(QStringLiteral("in uso")));
        QCOMPARE(ReadAll(f.archive.FilePath()), before);
        QCOMPARE(f.archive.DrawCount(), 5);
    }

    // No draw comes from the future; today itself is fine.
    void drawAfterTodayIsRefused() {
        LoadedArchive f(5);
        const DayNumber day = f.Next().Day;
        // The clock is set to the day before the draw, so the draw is one day in the future.
        f.archive.SetClock([day] { return day - 1; });
        const QByteArray before = ReadAll(f.archive.FilePath());
        const ArchiveStatus refused = f.archive.AppendDraw(f.Next());
        QCOMPARE(refused.kind, ArchiveStatus::Kind::Invalid);
        QVERIFY2(refused.message.contains(DayNumberText(day)), qPrintable(refused.message));
        QCOMPARE(ReadAll(f.archive.FilePath()), before);

        // With the clock on the draw's own day, the same draw is accepted: only days after today
        // are refused.
        f.archive.SetClock([day] { return day; });
        QVERIFY(f.archive.AppendDraw(f.Next()).ok());
    }

    void ordinalsOutOfTheirByteAreRefused_data() {
        QTest::addColumn<int>("yearNo");
        QTest::addColumn<int>("monthNo");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1 and 1") << 1 << 1 << true;
        QTest::newRow("255 and 255") << 255 << 255 << true;
        QTest::newRow("year no 0") << 0 << 1 << false;
        QTest::newRow("year no 256") << 256 << 1 << false;
        QTest::newRow("month no 0") << 1 << 0 << false;
        QTest::newRow("month no 256") << 1 << 256 << false;
        QTest::newRow("negative") << -1 << 1 << false;
    }
    void ordinalsOutOfTheirByteAreRefused() {
        QFETCH(int, yearNo);
        QFETCH(int, monthNo);
        QFETCH(bool, valid);
        const QString problem = DrawOrdinalsProblem(yearNo, monthNo);
        QCOMPARE(problem.isEmpty(), valid);
        if (!valid) {
            // The message must contain the bad value. When yearNo is 1, the month is the bad one:
            // in the "month no 256" row the text must contain 256.
            QVERIFY2(problem.contains(QString::number(yearNo == 1 ? monthNo : yearNo)),
                     qPrintable(problem));
        }
        // A record can only hold 0..255, and 0 is refused when stored.
        if (yearNo >= 0 && yearNo <= 255 && monthNo >= 0 && monthNo <= 255) {
            // Only values that fit in a byte can go into a record; each one then goes through
            // AppendDraw, whose result must agree with DrawOrdinalsProblem.
            LoadedArchive f(3);
            DrawRecord next = f.Next();
            next.YearDrawNo = static_cast<std::uint8_t>(yearNo);
            next.MonthDrawNo = static_cast<std::uint8_t>(monthNo);
            QCOMPARE(f.archive.AppendDraw(next).ok(), valid);
        }
    }

    void writeNeverCreatesTheFile() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        // WriteDrawRecord on record 1 of a folder with no archive returns Missing and creates
        // nothing, unlike a first AppendDraw.
        const ArchiveStatus status = archive.WriteDrawRecord(1, SomeDraws(1).front());
        QCOMPARE(status.kind, ArchiveStatus::Kind::Missing);
        QVERIFY(!QFile::exists(archive.FilePath()));
    }

    void writeErrorNamesFile() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        // A folder in place of the file makes the write fail with IoError, and the message names
        // the full path.
        QVERIFY(QDir(folder.path()).mkdir(DrawArchive::FileName()));
        const ArchiveStatus status = archive.WriteDrawRecord(1, SomeDraws(1).front());
        QCOMPARE(status.kind, ArchiveStatus::Kind::IoError);
        QVERIFY(status.message.contains(archive.FilePath()));
    }

    void sortIntegersSortsTheRangeOnly() {
        // A fixed seed makes each of the 200 rounds the same on every run, so a failure can be
        // reproduced.
        QRandomGenerator random(99);
        for (int round = 0; round < 200; ++round) {
            const int size = 2 + random.bounded(60);
            std::vector<int> values(static_cast<std::size_t>(size));
            for (int& v : values) {
                v = random.bounded(10);  // many equal values
            }
            const int low = random.bounded(size);
            // bounded(n) gives 0 to n-1, so low is a valid index and high runs from low to size-1.
            // For size 10 and low 3, high is between 3 and 9.
            const int high = low + random.bounded(size - low);
            std::vector<int> expected = values;
            // SortIntegers takes an inclusive range, so the reference sort ends at high + 1.
            // Values outside [low, high] must stay where they were, and the whole vector is
            // compared.
            std::sort(expected.begin() + low, expected.begin() + high + 1);
            SortIntegers(values.data(), low, high);
            QCOMPARE(values, expected);
        }
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc file is included because the Q_OBJECT
// class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestDrawArchive)
#include "tst_draw_archive.moc"
