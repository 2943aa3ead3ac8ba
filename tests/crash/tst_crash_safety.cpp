// Writers killed at random moments never cost a stored draw or a saved file:
// an append reported as done stays, an append cut short leaves nothing behind
// (or its whole record), a rewritten file is always one complete version, and
// two copies appending at once never write over each other.
//
// Every test prints its seed; RADAR_CRASH_SEED=<seed> replays its choices.
#include "archive/draw_entry.h"
#include "core/radar_state.h"
#include "crash_versions.h"
#include "tools/sample_archive.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <thread>

using namespace radar;

namespace {

constexpr int InitialDraws = 5;

QString RadarCliPath() {
    return QStringLiteral(RADAR_BIN_DIR "/radar-cli");
}

quint64 TestSeed() {
    bool ok = false;
    const quint64 given = qEnvironmentVariable("RADAR_CRASH_SEED").toULongLong(&ok);
    const quint64 seed = ok ? given : QRandomGenerator::global()->generate64();
    qInfo("seed %llu", static_cast<unsigned long long>(seed));
    return seed;
}

QString SeedNote(quint64 seed) {
    return QStringLiteral(" (RADAR_CRASH_SEED=%1 replays it)").arg(seed);
}

// Kills `process` `delayUs` microseconds after it started and waits for its end.
void KillAfter(QProcess& process, qint64 delayUs) {
    QThread::usleep(static_cast<unsigned long>(delayUs));
    process.kill();
    process.waitForFinished(-1);
}

qint64 MedianOf(std::vector<qint64> values) {
    std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// ---- Appends ---------------------------------------------------------------

struct Attempt {
    enum class Outcome { Stored, Killed, Refused };
    DrawRecord record;
    Outcome outcome = Outcome::Refused;
    QString message;  // what radar-cli said when it refused
};

QByteArray RecordBytes(const DrawRecord& record) {
    const auto bytes = record.ToBytes();
    return QByteArray(bytes.data(), DrawRecordSize);
}

// A fresh folder whose archive holds InitialDraws draws from January 1990, so
// a thousand more still lie in the past.
std::vector<DrawRecord> PrepareArchive(const QString& folder) {
    const std::vector<DrawRecord> draws =
        tools::GenerateDraws(DayNumberFromDate(3, 1, 1990), InitialDraws, 9);
    WriteArchiveFile(QDir(folder).filePath(DrawArchive::FileName()), draws);
    return draws;
}

// What is wrong with the archive file as a fresh load finds it; empty when it
// loads whole, without damage.
QString LoadProblem(DrawArchive& archive) {
    const ArchiveStatus status = archive.LoadDrawArchive();
    if (!status.ok()) {
        return status.message;
    }
    return status.warning;
}

// The draw after the newest one, on the next drawing day, with random numbers.
DrawRecord NextDraw(const DrawArchive& archive, QRandomGenerator& rng) {
    const DayNumber day = ProposedNextDay(archive.DrawDay(archive.DrawCount()));
    std::array<int, NumbersPerDraw> numbers{};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        do {
            numbers[k] = rng.bounded(1, HighestNumber + 1);
        } while (std::find(numbers.begin(), numbers.begin() + qsizetype(k), numbers[k]) !=
                 numbers.begin() + qsizetype(k));
    }
    const DrawOrdinals ordinals = NextOrdinals(archive, day);
    return DrawRecord::ForDraw(day, ordinals.yearNo, ordinals.monthNo, numbers);
}

QStringList AddArguments(const QString& folder, const DrawRecord& record) {
    QStringList numbers;
    for (const std::uint8_t number : record.Numbers) {
        numbers += QString::number(number);
    }
    return {QStringLiteral("--lang"),
            QStringLiteral("it"),
            QStringLiteral("--data-dir"),
            folder,
            QStringLiteral("add"),
            QStringLiteral("--date"),
            DayNumberText(record.Day),
            QStringLiteral("--numbers"),
            numbers.join(u',')};
}

// Runs `radar-cli add` for `record`, killed `killAfterUs` microseconds after
// it started unless that is negative; `runUs` gets how long it ran.
Attempt RunAdd(const QString& folder, const DrawRecord& record, qint64 killAfterUs, qint64& runUs) {
    QProcess process;
    process.start(RadarCliPath(), AddArguments(folder, record));
    Attempt attempt{record, Attempt::Outcome::Refused, {}};
    if (!process.waitForStarted(-1)) {
        attempt.message = process.errorString();
        return attempt;
    }
    QElapsedTimer clock;
    clock.start();
    if (killAfterUs >= 0) {
        KillAfter(process, killAfterUs);
    } else {
        process.waitForFinished(-1);
    }
    runUs = clock.nsecsElapsed() / 1000;
    if (process.exitStatus() == QProcess::CrashExit) {
        attempt.outcome = Attempt::Outcome::Killed;
    } else if (process.exitCode() == 0) {
        attempt.outcome = Attempt::Outcome::Stored;
    } else {
        attempt.message = QString::fromUtf8(process.readAllStandardError()).trimmed();
    }
    return attempt;
}

int CountOf(const std::vector<Attempt>& attempts, Attempt::Outcome outcome) {
    return int(std::count_if(attempts.begin(), attempts.end(),
                             [outcome](const Attempt& a) { return a.outcome == outcome; }));
}

// What is wrong with `archive` after `attempts` were made on an archive of
// `initial` draws: it must still begin with those, hold every draw reported
// stored and otherwise only draws whose process was killed, and so count
// between the stored ones and the stored and killed ones together.
QString AppendsProblem(const DrawArchive& archive, const std::vector<DrawRecord>& initial,
                       const std::vector<Attempt>& attempts) {
    const int first = int(initial.size());
    for (int i = 1; i <= first; ++i) {
        if (RecordBytes(archive.Draw(i)) != RecordBytes(initial[std::size_t(i - 1)])) {
            return QStringLiteral("draw %1 of the original archive changed").arg(i);
        }
    }
    QSet<QByteArray> stored;
    QSet<QByteArray> mayBeThere;
    for (const Attempt& attempt : attempts) {
        if (attempt.outcome == Attempt::Outcome::Stored) {
            stored.insert(RecordBytes(attempt.record));
        } else if (attempt.outcome == Attempt::Outcome::Killed) {
            mayBeThere.insert(RecordBytes(attempt.record));
        }
    }
    QSet<QByteArray> held;
    for (int i = first + 1; i <= archive.DrawCount(); ++i) {
        const QByteArray bytes = RecordBytes(archive.Draw(i));
        if (!stored.contains(bytes) && !mayBeThere.contains(bytes)) {
            return QStringLiteral("draw %1 (%2 %3) was never appended or was refused")
                .arg(i)
                .arg(archive.DrawDateText(i), archive.DrawNumbersText(i));
        }
        held.insert(bytes);
    }
    for (const QByteArray& bytes : stored) {
        if (!held.contains(bytes)) {
            const DrawRecord lost = DrawRecord::FromBytes(bytes.constData());
            return QStringLiteral("the draw of %1 was reported stored and is missing")
                .arg(DayNumberText(lost.Day));
        }
    }
    const int added = archive.DrawCount() - first;
    const int storedCount = CountOf(attempts, Attempt::Outcome::Stored);
    const int killedCount = CountOf(attempts, Attempt::Outcome::Killed);
    if (added < storedCount || added > storedCount + killedCount) {
        return QStringLiteral("%1 draws added, %2 reported stored, %3 killed")
            .arg(added)
            .arg(storedCount)
            .arg(killedCount);
    }
    return {};
}

// The refusals a copy may meet while another one appends: the lock is taken,
// the file grew under it, or the draw it meant to add is no longer the next.
bool IsRefusalOfARace(const QString& message) {
    return message.contains(QStringLiteral("è in uso da un'altra copia")) ||
           message.contains(QStringLiteral("è stato modificato da un altro programma")) ||
           message.contains(QStringLiteral("non è successiva a quella dell'ultima"));
}

// One loop of `rounds` appends, each after reloading the archive.
std::vector<Attempt> AppendLoop(const QString& folder, quint64 seed, int rounds) {
    QRandomGenerator rng(seed);
    DrawArchive archive(folder);
    std::vector<Attempt> attempts;
    for (int round = 0; round < rounds; ++round) {
        if (const QString problem = LoadProblem(archive); !problem.isEmpty()) {
            attempts.push_back({DrawRecord{}, Attempt::Outcome::Refused, problem});
            return attempts;
        }
        qint64 runUs = 0;
        attempts.push_back(RunAdd(folder, NextDraw(archive, rng), -1, runUs));
    }
    return attempts;
}

// ---- Whole-file saves ------------------------------------------------------

enum SavedFile { TablesSaved, SettingsSaved, TicketsSaved, EditorSaved, SavedFileCount };
using Versions = std::array<int, SavedFileCount>;
constexpr std::array<const char*, SavedFileCount> SavedFileNames{"tables", "settings", "tickets",
                                                                 "editor"};

QString CrashWriterPath() {
    return QStringLiteral(CRASH_WRITER_PATH);
}

// The version each file holds in full, read by the program's own readers;
// -1 for a file that is no complete version, with `problem` saying why.
struct VersionsRead {
    Versions versions{};
    QString problem;
};

int TablesVersion(const QString& folder) {
    const TablesFile tables(folder);
    TableRecord table;
    QFile file(tables.FilePath());
    if (!tables.LoadTable(crash::VersionedTable, table).ok() || !file.open(QIODevice::ReadOnly) ||
        file.size() != qint64(TableCount) * TableRecordSize) {
        return -1;
    }
    bool ok = false;
    const int version = table.TrimmedDescription().section(u' ', 1).toInt(&ok);
    return ok && file.readAll() == crash::TablesFileOfVersion(version) ? version : -1;
}

int SettingsVersion(const QString& folder) {
    IniFile settings(QDir(folder).filePath(RadarState::SettingsFileName()));
    if (!settings.Load().ok) {
        return -1;
    }
    const int version = ReadSettingValue(settings, crash::SettingsSection(), "Version", -1);
    const bool whole = ReadSettingValue(settings, crash::SettingsSection(), "Payload", "") ==
                           crash::SettingsPayload(version) &&
                       ReadSettingValue(settings, crash::SettingsSection(), "End", -2) == version;
    return whole ? version : -1;
}

int TicketsVersion(const QString& folder) {
    const TicketFile tickets = ReadTicketFile(crash::TicketFilePath(folder));
    bool ok = false;
    const int version = tickets.lines.value(0).toInt(&ok);
    return tickets.ok() && ok && tickets.lines == crash::TicketLinesOfVersion(version) ? version
                                                                                       : -1;
}

int EditorVersion(const QString& folder) {
    const OpenedText opened = ReadEditorFile(crash::EditorFilePath(folder));
    bool ok = false;
    const int version = opened.text.section(u'\n', 0, 0).section(u' ', 1).toInt(&ok);
    return opened.Ok() && ok && opened.text == crash::EditorTextOfVersion(version) ? version : -1;
}

Versions ReadVersions(const QString& folder) {
    return {TablesVersion(folder), SettingsVersion(folder), TicketsVersion(folder),
            EditorVersion(folder)};
}

// The last version the writer reported saved in `output`; `none` when it
// reported none. A line cut short by the kill does not count.
int LastReported(const QByteArray& output, int none) {
    int last = none;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("saved ") && output.contains(line + '\n')) {
            last = std::max(last, line.mid(6).toInt());
        }
    }
    return last;
}

// What is wrong with `now`, the files after a writer started at version
// `first` was killed having reported `reported` as its last saved version
// (first - 1: none), the files holding `before` when it started: every file is
// a complete version, either the one it held or one this writer saved, at
// least the one reported and at most the one after it, and no file is newer
// than the one saved before it.
QString VersionsProblem(const Versions& before, const Versions& now, int first, int reported) {
    for (int f = 0; f < SavedFileCount; ++f) {
        const int v = now[std::size_t(f)];
        const int old = before[std::size_t(f)];
        const bool kept = v == old && reported < first;
        const bool saved = v >= std::max(first, reported) && v <= reported + 1;
        if ((!kept && !saved) || (f > 0 && v > now[std::size_t(f - 1)])) {
            return QStringLiteral(
                       "the %1 file holds version %2 (-1: none complete); "
                       "first version saved: %3, reported saved: %4, before: %5")
                .arg(QLatin1String(SavedFileNames[std::size_t(f)]))
                .arg(v)
                .arg(first)
                .arg(reported)
                .arg(old);
        }
    }
    return {};
}

// Anything a killed save left in the folder besides the files themselves.
QStringList LeftOverFiles(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& kept : {TablesFile::FileName(), RadarState::SettingsFileName(),
                                crash::TicketFileName(), crash::EditorFileName()}) {
        names.removeAll(kept);
    }
    return names;
}

}  // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A thousand appends, a third of them killed anywhere from the program's
    // start to its end; the others run alone and so must all succeed.
    void appendsSurviveKills() {
        constexpr int Rounds = 1000;
        constexpr int CalibrationRounds = 20;  // never killed: they time a whole run
        const quint64 seed = TestSeed();
        QRandomGenerator rng(seed);
        QTemporaryDir dir;
        const std::vector<DrawRecord> initial = PrepareArchive(dir.path());
        DrawArchive archive(dir.path());
        std::vector<Attempt> attempts;
        std::vector<qint64> wholeRunsUs;
        qint64 longestDelayUs = 0;
        int killedLanded = 0;
        int previousCount = InitialDraws;
        for (int round = 1; round <= Rounds; ++round) {
            const QString problem = LoadProblem(archive);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + SeedNote(seed)));
            if (!attempts.empty() && attempts.back().outcome == Attempt::Outcome::Killed) {
                killedLanded += archive.DrawCount() - previousCount;
            }
            previousCount = archive.DrawCount();
            const bool kill = round > CalibrationRounds && rng.bounded(3) == 0;
            const qint64 delayUs = kill ? qint64(rng.bounded(quint64(longestDelayUs) + 1)) : -1;
            qint64 runUs = 0;
            attempts.push_back(RunAdd(dir.path(), NextDraw(archive, rng), delayUs, runUs));
            QVERIFY2(
                attempts.back().outcome != Attempt::Outcome::Refused,
                qPrintable(QStringLiteral("round %1: %2").arg(round).arg(attempts.back().message) +
                           SeedNote(seed)));
            // Only runs left alone time a whole run: a run that finished
            // before its kill was due was timed up to the kill.
            if (attempts.back().outcome == Attempt::Outcome::Stored && delayUs < 0) {
                wholeRunsUs.push_back(runUs);
            }
            if (round >= CalibrationRounds && !wholeRunsUs.empty()) {
                // Kills spread from the start to a little past a typical run's
                // end land before, during and after the write. "Typical" is
                // the recent runs: the machine's load changes while the test
                // runs beside others, and a window timed under a burst of load
                // would let most kills land after the program has ended.
                const std::size_t recent = std::min<std::size_t>(wholeRunsUs.size(), 20);
                longestDelayUs =
                    MedianOf({wholeRunsUs.end() - qsizetype(recent), wholeRunsUs.end()}) * 5 / 4;
            }
            if (round % 100 == 0 || round == Rounds) {
                QVERIFY2(LoadProblem(archive).isEmpty(), qPrintable(SeedNote(seed)));
                const QString lost = AppendsProblem(archive, initial, attempts);
                QVERIFY2(lost.isEmpty(), qPrintable(lost + SeedNote(seed)));
            }
        }
        const int killed = CountOf(attempts, Attempt::Outcome::Killed);
        qInfo(
            "%d stored, %d killed (%d of them after their draw was written), kills up to "
            "%lld us, a whole run %lld us",
            CountOf(attempts, Attempt::Outcome::Stored), killed, killedLanded, longestDelayUs,
            MedianOf(wholeRunsUs));
        // About a third are meant to be killed; some finish first. Far fewer
        // would mean the kills were not landing and the test proved little.
        QVERIFY2(killed > Rounds / 10, qPrintable(QString::number(killed) + SeedNote(seed)));
    }

    // Each kill lands somewhere in a series of saves; each file must then be
    // one complete version, and never older than the last one reported.
    void wholeFileSavesSurviveKills() {
        constexpr int Runs = 200;
        constexpr int TimedVersions = 5;
        const quint64 seed = TestSeed();
        QRandomGenerator rng(seed);
        QTemporaryDir dir;
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(CrashWriterPath(),
                      {dir.path(), QStringLiteral("1"), QString::number(TimedVersions)});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);
        // A kill anywhere from the start to the fifth save.
        const qint64 longestDelayUs = clock.nsecsElapsed() / 1000;
        Versions versions = ReadVersions(dir.path());
        QCOMPARE(versions, (Versions{TimedVersions, TimedVersions, TimedVersions, TimedVersions}));
        int caughtBetweenFiles = 0;
        for (int run = 1; run <= Runs; ++run) {
            const int first = *std::max_element(versions.begin(), versions.end()) + 1;
            process.start(CrashWriterPath(), {dir.path(), QString::number(first)});
            QVERIFY(process.waitForStarted(-1));
            KillAfter(process, qint64(rng.bounded(quint64(longestDelayUs) + 1)));
            QVERIFY2(process.exitStatus() == QProcess::CrashExit,
                     process.readAllStandardError().constData());
            const int reported = LastReported(process.readAllStandardOutput(), first - 1);
            const Versions now = ReadVersions(dir.path());
            const QString problem = VersionsProblem(versions, now, first, reported);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("run %1: ").arg(run) + problem + SeedNote(seed)));
            caughtBetweenFiles += now.front() != now.back();
            versions = now;
        }
        // A save killed before its rename leaves its temporary file behind:
        // harmless to the files themselves, so only counted.
        qInfo(
            "%d of %d kills landed between two files of one version, %lld temporary files "
            "left; kills up to %lld us",
            caughtBetweenFiles, Runs, qint64(LeftOverFiles(dir.path()).size()), longestDelayUs);
    }

    // Two loops append at once, each reloading before every append: a copy
    // that finds the other one at work is refused, and the archive ends with
    // exactly the draws reported stored.
    void twoCopiesAppendAtOnce() {
        constexpr int RoundsPerLoop = 150;
        const quint64 seed = TestSeed();
        QTemporaryDir dir;
        const std::vector<DrawRecord> initial = PrepareArchive(dir.path());
        std::array<std::vector<Attempt>, 2> loops;
        std::thread other([&] { loops[1] = AppendLoop(dir.path(), seed + 1, RoundsPerLoop); });
        loops[0] = AppendLoop(dir.path(), seed, RoundsPerLoop);
        other.join();
        std::vector<Attempt> attempts = loops[0];
        attempts.insert(attempts.end(), loops[1].begin(), loops[1].end());
        int lockRefusals = 0;
        for (const Attempt& attempt : attempts) {
            if (attempt.outcome == Attempt::Outcome::Refused) {
                QVERIFY2(IsRefusalOfARace(attempt.message),
                         qPrintable(attempt.message + SeedNote(seed)));
                lockRefusals += attempt.message.contains(QStringLiteral("è in uso"));
            }
        }
        DrawArchive archive(dir.path());
        QVERIFY2(LoadProblem(archive).isEmpty(), qPrintable(SeedNote(seed)));
        const QString problem = AppendsProblem(archive, initial, attempts);
        QVERIFY2(problem.isEmpty(), qPrintable(problem + SeedNote(seed)));
        const int stored = CountOf(attempts, Attempt::Outcome::Stored);
        QCOMPARE(archive.DrawCount(), InitialDraws + stored);
        qInfo("%d stored, %d refused (%d of them finding the lock taken)", stored,
              CountOf(attempts, Attempt::Outcome::Refused), lockRefusals);
        QVERIFY(stored >= RoundsPerLoop);
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crash_safety.moc"
