#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "tools/sample_archive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>

using namespace radar;

namespace {

std::vector<DrawRecord> SomeDraws(int count) {
    return tools::GenerateDraws(DayNumberFromDate(2, 1, 1988), count, 7);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestDrawArchive : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void recordLayoutIsLittleEndianInGivenOrder() {
        QByteArray bytes(16, '\0');
        const qint32 day = 2451545;
        std::memcpy(bytes.data(), &day, 4);  // the build machines are little-endian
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
        QCOMPARE(QByteArray(written.data(), 16), bytes);
    }

    void dayIsSigned() {
        DrawRecord record;
        record.Day = -5;
        const auto bytes = record.ToBytes();
        QCOMPARE(DrawRecord::FromBytes(bytes.data()).Day, -5);
    }

    void ordinalsKeepTheirLowByte() {
        const DrawRecord record = DrawRecord::ForDraw(2451545, 300, 5, {3, 14, 15, 22, 35, 42});
        QCOMPARE(int(record.YearDrawNo), 300 & 0xFF);
        QCOMPARE(int(record.Spare), 0);
    }

    void load_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("fragment");
        QTest::newRow("empty file") << 0 << 0;
        QTest::newRow("whole records") << 25 << 0;
        QTest::newRow("trailing fragment ignored") << 25 << 5;
        QTest::newRow("full capacity") << MaxDraws << 15;
    }
    void load() {
        QFETCH(int, records);
        QFETCH(int, fragment);
        QTemporaryDir folder;
        RadarState state(folder.path());
        const auto draws = SomeDraws(records);
        QVERIFY(WriteArchiveFile(state.Archive().FilePath(), draws).ok());
        {
            QFile file(state.Archive().FilePath());
            QVERIFY(file.open(QIODevice::Append));
            file.write(QByteArray(fragment, '\x7f'));
        }
        QVERIFY(state.LoadDrawArchive().ok());
        const DrawArchive& archive = state.Archive();
        QCOMPARE(archive.DrawCount(), records);
        QCOMPARE(archive.LatestDraw(), records);
        QCOMPARE(state.Period(), (AnalysisPeriod{1, records}));
        if (records > 0) {
            QCOMPARE(archive.DrawDay(records), draws.back().Day);
            QCOMPARE(archive.DrawNumber(records, 6), int(draws.back().Numbers[5]));
        }
        QCOMPARE(archive.DrawDay(records + 1), 0);
    }

    void missingFileKeepsPeriodAndSaysSo() {
        QTemporaryDir folder;
        RadarState state(folder.path());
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
        QVERIFY(QDir(folder.path()).mkdir(DrawArchive::FileName()));
        const ArchiveStatus status = archive.LoadDrawArchive();
        QCOMPARE(status.kind, ArchiveStatus::Kind::IoError);
        QVERIFY2(status.message.contains(archive.FilePath()), qPrintable(status.message));
        QCOMPARE(archive.DrawCount(), 0);
    }

    void appendAddsExactlyOneRecord() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        const auto draws = SomeDraws(11);
        QVERIFY(WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.end() - 1}).ok());
        QVERIFY(archive.LoadDrawArchive().ok());
        const QByteArray before = ReadAll(archive.FilePath());

        const ArchiveStatus status = archive.AppendDraw(draws.back());
        QVERIFY2(status.ok(), qPrintable(status.message));
        const QByteArray after = ReadAll(archive.FilePath());
        QCOMPARE(after.size(), before.size() + 16);
        QVERIFY(after.startsWith(before));
        const auto expected = draws.back().ToBytes();
        QCOMPARE(after.right(16), QByteArray(expected.data(), 16));
        QCOMPARE(archive.DrawCount(), 11);
        QCOMPARE(archive.LatestDraw(), 11);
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
        QVERIFY(WriteArchiveFile(archive.FilePath(), {draws.begin(), draws.end() - 1}).ok());
        QVERIFY(archive.LoadDrawArchive().ok());
        const QByteArray before = ReadAll(archive.FilePath());

        const ArchiveStatus status = archive.AppendDraw(draws.back());
        QCOMPARE(status.kind, ArchiveStatus::Kind::Full);
        QVERIFY(status.message.contains(QString::number(MaxDraws)));
        QCOMPARE(ReadAll(archive.FilePath()).size(), before.size());
        QCOMPARE(archive.DrawCount(), MaxDraws);
    }

    void writeNeverCreatesTheFile() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        const ArchiveStatus status = archive.WriteDrawRecord(1, SomeDraws(1).front());
        QCOMPARE(status.kind, ArchiveStatus::Kind::Missing);
        QVERIFY(!QFile::exists(archive.FilePath()));
    }

    void writeErrorNamesFile() {
        QTemporaryDir folder;
        DrawArchive archive(folder.path());
        QVERIFY(QDir(folder.path()).mkdir(DrawArchive::FileName()));
        const ArchiveStatus status = archive.WriteDrawRecord(1, SomeDraws(1).front());
        QCOMPARE(status.kind, ArchiveStatus::Kind::IoError);
        QVERIFY(status.message.contains(archive.FilePath()));
    }

    void sortIntegersSortsTheRangeOnly() {
        QRandomGenerator random(99);
        for (int round = 0; round < 200; ++round) {
            const int size = 2 + random.bounded(60);
            std::vector<int> values(static_cast<std::size_t>(size));
            for (int& v : values) {
                v = random.bounded(10);  // many equal values
            }
            const int low = random.bounded(size);
            const int high = low + random.bounded(size - low);
            std::vector<int> expected = values;
            std::sort(expected.begin() + low, expected.begin() + high + 1);
            SortIntegers(values.data(), low, high);
            QCOMPARE(values, expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestDrawArchive)
#include "tst_draw_archive.moc"
