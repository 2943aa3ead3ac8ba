// Every writing path, run under strace with each system call that touches its
// files failed in turn (ENOSPC, EFBIG, EIO) or with the process killed there:
// each file is afterwards its old version or its new one, whole; a success is
// only reported when the new one is there; a failure says what happened in
// the program's words and exits with 1; no temporary file outlives the next
// start; and the next normal run works.
#include "archive/draw_entry.h"
#include "core/radar_state.h"
#include "core/whole_file.h"
#include "crash/crash_versions.h"
#include "support/test_support.h"
#include "tools/draw_server.h"
#include "tools/sample_archive.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <functional>
#include <map>

using namespace radar;

namespace {

constexpr int InitialDraws = 20;

QString RadarCliPath() {
    // The path is fixed at compile time by joining the RADAR_BIN_DIR macro with the literal, so
    // nothing is looked up at run time.
    return QStringLiteral(RADAR_BIN_DIR "/radar-cli");
}

QString CrashWriterPath() {
    // CRASH_WRITER_PATH is a compile-time macro; the crash writer is the only program besides
    // radar-cli that a writing path runs.
    return QStringLiteral(CRASH_WRITER_PATH);
}

// The calls that create, write, sync, cut, rename or remove a file.
const QStringList& TouchingCalls() {
    // This function-local static is built once, on first use. Trace, TouchingTargets and every
    // other caller share it, so the calls strace traces and the calls that get counted are always
    // the same list.
    static const QStringList calls = {
        QStringLiteral("openat"),    QStringLiteral("write"),     QStringLiteral("pwrite64"),
        QStringLiteral("fsync"),     QStringLiteral("ftruncate"), QStringLiteral("rename"),
        QStringLiteral("renameat2"), QStringLiteral("linkat"),    QStringLiteral("link"),
        QStringLiteral("unlink"),    QStringLiteral("unlinkat")};
    return calls;
}

// The calls that move bytes to the disk: a full disk or a size limit shows there.
bool WritesBytes(const QString& call) {
    // Used only to decide whether a failed run must name the fault. An ENOSPC injected into openat
    // or rename is not a byte write, so the wording is not checked there.
    return call == QLatin1String("write") || call == QLatin1String("pwrite64") ||
           call == QLatin1String("fsync") || call == QLatin1String("ftruncate");
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as the marker text "<missing>". A deleted or
    // never-created file then compares unequal to any real version instead of comparing as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void CopyFolder(const QString& from, const QString& to) {
    // Only files at the top level, hidden ones included, are copied, never subfolders. The
    // destination is always a fresh folder from NewFolder, so QFile::copy never meets an existing
    // target.
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile::copy(entry.filePath(), QDir(to).filePath(entry.fileName()));
    }
}

// Holds the result of one child run: code is the exit code and killed is true when the child ended
// by a signal (QProcess::CrashExit). out and err hold everything it printed.
struct Run {
    int code = -1;
    bool killed = false;
    QString out;
    QString err;
};

// Runs `program` to its end while this thread's event loop keeps serving (the
// draw-update service lives in the test).
Run RunProcess(const QString& program, const QStringList& arguments, const QByteArray& input,
               qint64 fileSizeLimit = -1) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (fileSizeLimit >= 0) {
        // The modifier runs in the child between fork and exec, so RLIMIT_FSIZE limits only the
        // started program, and a write past that many bytes fails with EFBIG. The soft and hard
        // limits are equal, so the child cannot raise it.
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // This guards against a hung child. After 60 seconds the loop quits and the child is killed
    // below, which then counts as a crash exit.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start();
    process.write(input);
    // Closing stdin after writing `input` gives the child end-of-file, so a program that reads its
    // input does not wait forever.
    process.closeWriteChannel();
    // If the start already failed, the quit signals may have fired before the loop ran. Skipping
    // exec avoids waiting the full 60 seconds.
    if (process.state() != QProcess::NotRunning) {
        loop.exec();
    }
    if (process.state() != QProcess::NotRunning) {
        // Reached only after the timeout. waitForFinished reaps the child so its exit status and
        // output can still be read.
        process.kill();
        process.waitForFinished();
    }
    Run run;
    run.killed = process.exitStatus() == QProcess::CrashExit;
    run.code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// One file a writing path writes, and how to tell its versions.
struct Watched {
    // A relative file name, joined with each run's folder path.
    QString name;  // inside the data folder
    // Whether `bytes` is a whole version of the file, given the one before the
    // run and the one a clean run left; empty: one of those two exactly.
    std::function<bool(const QByteArray& bytes, const QByteArray& old, const QByteArray& clean)>
        isWhole = {};
    // Whether `bytes` is all the run was to write; empty: the clean run's.
    std::function<bool(const QByteArray& bytes, const QByteArray& old, const QByteArray& clean)>
        isDone = {};
};

// One case of the main test. prepare fills a fresh data folder with the state before the run, and
// arguments builds the command line for a given folder and may write input files into it. watched
// lists the files judged after each fault, and agree checks the files against each other and
// against the output. Because it holds std::function members it is not a QTest column; rows carry
// its index instead.
struct WritingPath {
    QString name;
    QString program;  // radar-cli or the crash writer
    std::function<void(const QString& folder)> prepare;
    std::function<QStringList(const QString& folder)> arguments;
    QList<Watched> watched;
    // Checks across the files and what the run said once it ended; empty when
    // they agree.
    std::function<QString(const QString& folder, const QByteArray& oldArchive, const QString& said)>
        agree = {};
};

// A data folder with an archive of InitialDraws draws from January 2024.
void PrepareArchive(const QString& folder) {
    test::PrepareProgramFolder(folder, InitialDraws);
}

// The draw after the newest one of `folder`'s archive.
DrawRecord NextDraw(const QString& folder) {
    // Loads the folder's archive and takes the day ProposedNextDay gives after the newest draw,
    // with the year and month ordinals NextOrdinals assigns. The six numbers never change, so add
    // and paste always append right after the newest draw.
    DrawArchive archive(folder);
    archive.LoadDrawArchive();
    const DayNumber day = ProposedNextDay(archive.DrawDay(archive.DrawCount()));
    const DrawOrdinals ordinals = NextOrdinals(archive, day);
    return DrawRecord::ForDraw(day, ordinals.yearNo, ordinals.monthNo, {4, 8, 15, 16, 23, 42});
}

QStringList CliArguments(const QString& folder, const QStringList& command) {
    // "--lang it" makes every message Italian, which FaultWords and the pattern in
    // ReportedDrawsStored rely on. The language value sits at index 1, which
    // anAppendPastTheSizeLimitLeavesNoFragment swaps for "en".
    return QStringList{QStringLiteral("--lang"), QStringLiteral("it"), QStringLiteral("--data-dir"),
                       folder} +
           command;
}

bool EndsWith(const QByteArray& bytes, const QByteArray& end) {
    // Trailing whitespace is trimmed first, so a file ending "%%EOF\n" still counts as ending with
    // the marker.
    return bytes.trimmed().endsWith(end);
}

bool WholePng(const QByteArray& bytes) {
    QImage image;
    // Three checks must all pass: the PNG signature at the start, a successful decode by QImage,
    // and the IEND chunk name somewhere in the bytes. A file cut before its final chunk therefore
    // fails.
    return bytes.startsWith("\x89PNG") && image.loadFromData(bytes, "PNG") && !image.isNull() &&
           bytes.contains("IEND");
}

bool WholePicture(const QString& name, const QByteArray& bytes) {
    if (name.endsWith(QLatin1String(".png"))) {
        return WholePng(bytes);
    }
    if (name.endsWith(QLatin1String(".pdf"))) {
        return bytes.startsWith("%PDF") && EndsWith(bytes, "%%EOF");
    }
    // Any name that is neither .png nor .pdf is judged as SVG: an opening <svg tag and a closing
    // </svg> at the end.
    return bytes.contains("<svg") && EndsWith(bytes, "</svg>");
}

Watched Picture(const QString& name) {
    // Judges only the format of the bytes; the old and clean arguments are ignored.
    const auto whole = [name](const QByteArray& bytes, const QByteArray&, const QByteArray&) {
        return WholePicture(name, bytes);
    };
    // isWhole also accepts the untouched older file. isDone requires a complete picture but not
    // the clean run's exact bytes, so a whole picture that differs byte for byte from the clean
    // run still counts as done.
    return {name,
            [whole](const QByteArray& bytes, const QByteArray& old, const QByteArray& clean) {
                return bytes == old || whole(bytes, old, clean);
            },
            whole};
}

// The log: what was there, then whole lines only.
Watched Log(const QString& name) {
    const auto whole = [](const QByteArray& bytes, const QByteArray& old, const QByteArray&) {
        // Example: with old "header\n\n", a result of "header\n\nline\n" passes and "header\n\nli"
        // fails because it ends mid-line. An unchanged "header\n\n" passes because the sizes are
        // equal.
        return bytes.startsWith(old) && (bytes.size() == old.size() || bytes.endsWith('\n'));
    };
    return {name, whole,
            [whole](const QByteArray& bytes, const QByteArray& old, const QByteArray& clean) {
                return bytes != old && whole(bytes, old, clean);
            }};
}

// An archive that takes several draws, each appended whole: the old records,
// then some of the new ones.
Watched GrowingArchive(const QString& name) {
    // Example with 20 old records and 22 after a clean run: 21 whole records pass, while 20
    // records plus half of one fail on the remainder. Anything that is not a prefix of the clean
    // result fails too. isDone is left empty, so a reported success needs all 22 records.
    return {name, [](const QByteArray& bytes, const QByteArray& old, const QByteArray& clean) {
                return bytes.startsWith(old) && clean.startsWith(bytes) &&
                       (bytes.size() - old.size()) % DrawRecordSize == 0;
            }};
}

// Every draw the run said it stored is in the archive.
QString ReportedDrawsStored(const QString& folder, const QByteArray& oldArchive,
                            const QString& said) {
    // Matches the Italian count message in singular or plural, such as "2 estrazioni aggiunte".
    // Without a match the run is taken to report zero, which any archive satisfies.
    static const QRegularExpression added(QStringLiteral("(\\d+) estrazion[ei] aggiunt[ea]"));
    const QRegularExpressionMatch match = added.match(said);
    const qsizetype reported = match.hasMatch() ? match.captured(1).toInt() : 0;
    // Counts the records actually stored: the archive's growth over its pre-run version divided by
    // the record size, with a partial record dropped by integer division. Example: reported 2 but
    // grown by one record gives "2 draws reported stored, 1 in the archive".
    const qsizetype stored =
        (ReadBytes(QDir(folder).filePath(DrawArchive::FileName())).size() - oldArchive.size()) /
        DrawRecordSize;
    return stored >= reported ? QString()
                              : QStringLiteral("%1 draws reported stored, %2 in the archive")
                                    .arg(reported)
                                    .arg(stored);
}

QString ArchiveName() {
    return DrawArchive::FileName();
}

QString LogName() {
    return QStringLiteral("VelmoraRadar.log");
}

QString OldPictureText() {
    return QStringLiteral("an older picture, to be replaced whole");
}

// Builds the list anew on each call. The _data function and the test both call it, so the order of
// the appends must stay fixed for a row's index to pick the same path.
QList<WritingPath> WritingPaths(const QString& serviceAddress) {
    QList<WritingPath> paths;
    const auto addArguments = [](const QString& folder) {
        // The draw is computed when the arguments are built, from the folder they are for, so each
        // run folder gets the date after its own newest draw.
        const DrawRecord draw = NextDraw(folder);
        QStringList numbers;
        for (const std::uint8_t number : draw.Numbers) {
            numbers << QString::number(number);
        }
        return CliArguments(
            folder, {QStringLiteral("add"), QStringLiteral("--date"), DayNumberText(draw.Day),
                     QStringLiteral("--numbers"), numbers.join(QLatin1Char(','))});
    };
    // One watched file with no predicates, so after any fault the archive must equal the old bytes
    // or the clean-run bytes exactly.
    paths.append(
        {QStringLiteral("add"), RadarCliPath(), PrepareArchive, addArguments, {{ArchiveName()}}});

    paths.append({QStringLiteral("paste"),
                  RadarCliPath(),
                  PrepareArchive,
                  [](const QString& folder) {
                      const DrawRecord draw = NextDraw(folder);
                      // Building the arguments writes page.txt into the folder: the pasted text
                      // with the next draw's contest number, date and numbers. The test writes
                      // this file before the program starts, so it never appears among the traced
                      // calls.
                      const QByteArray page = "Estrazioni del Zived Lotto\n  Concorso N. " +
                                              QByteArray::number(draw.YearDrawNo) + "\n" +
                                              DayNumberText(draw.Day).toLatin1() +
                                              "\nNumeri estratti:\n 4 8 15 16 23 42\nJolly 12\n";
                      test::WriteTextFile(QDir(folder).filePath(QStringLiteral("page.txt")), page);
                      return CliArguments(folder,
                                          {QStringLiteral("paste"),
                                           QDir(folder).filePath(QStringLiteral("page.txt"))});
                  },
                  {{ArchiveName()}}});

    // The service serves the master archive, which holds two draws more than a prepared folder. A
    // clean update appends two records, and a faulted one may stop after the first; GrowingArchive
    // accepts that middle state and ReportedDrawsStored checks it against the printed count.
    paths.append({QStringLiteral("update"),
                  RadarCliPath(),
                  PrepareArchive,
                  [serviceAddress](const QString& folder) {
                      return CliArguments(folder, {QStringLiteral("update"),
                                                   QStringLiteral("--url"), serviceAddress});
                  },
                  {GrowingArchive(ArchiveName())},
                  ReportedDrawsStored});

    paths.append(
        {QStringLiteral("import"),
         RadarCliPath(),
         [](const QString& folder) {
             PrepareArchive(folder);
             const std::vector<DrawRecord> draws =
                 tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), InitialDraws + 3, 9);
             QByteArray lines;
             // Only the generated draws past the first InitialDraws go into the CSV, which makes
             // three lines, each a date followed by comma-separated numbers.
             for (std::size_t k = InitialDraws; k < draws.size(); ++k) {
                 lines += DayNumberText(draws[k].Day).toLatin1();
                 for (const std::uint8_t number : draws[k].Numbers) {
                     lines += ',' + QByteArray::number(number);
                 }
                 lines += '\n';
             }
             test::WriteTextFile(QDir(folder).filePath(QStringLiteral("nuove.csv")), lines);
         },
         [](const QString& folder) {
             return CliArguments(folder, {QStringLiteral("import"),
                                          QDir(folder).filePath(QStringLiteral("nuove.csv"))});
         },
         {GrowingArchive(ArchiveName())},
         ReportedDrawsStored});

    paths.append(
        {QStringLiteral("remove-last"),
         RadarCliPath(),
         [](const QString& folder) {
             PrepareArchive(folder);
             // A log with a header line exists before the run, so Log has an old prefix to compare
             // against.
             test::WriteTextFile(QDir(folder).filePath(LogName()),
                                 "File di log creato il 01/01/2025 10:00:00\n\n");
         },
         [](const QString& folder) {
             return CliArguments(folder, {QStringLiteral("remove-last"), QStringLiteral("--yes")});
         },
         {{ArchiveName()}, Log(LogName())},
         // A draw that left the archive is in the log.
         [](const QString& folder, const QByteArray& oldArchive, const QString&) -> QString {
             // When the archive changed, the last record of the old archive, written as hex, must
             // appear in the log. An unchanged archive needs no log entry.
             const QByteArray archive = ReadBytes(QDir(folder).filePath(ArchiveName()));
             if (archive == oldArchive) {
                 return {};
             }
             const QByteArray removed = oldArchive.right(DrawRecordSize).toHex();
             return ReadBytes(QDir(folder).filePath(LogName())).contains(removed)
                        ? QString()
                        : QStringLiteral("the removed draw is not in the log");
         }});

    paths.append({QStringLiteral("init --force"),
                  RadarCliPath(),
                  PrepareArchive,
                  [](const QString& folder) {
                      // The folder being initialised is the data folder itself, with --force over
                      // its existing archive.
                      return CliArguments(
                          folder, {QStringLiteral("init"), folder, QStringLiteral("--force")});
                  },
                  {{ArchiveName()}}});

    paths.append({QStringLiteral("export"),
                  RadarCliPath(),
                  [](const QString& folder) {
                      PrepareArchive(folder);
                      // An older export.csv is there beforehand, so after a fault the file must
                      // hold either that text or the complete new export.
                      test::WriteTextFile(QDir(folder).filePath(QStringLiteral("export.csv")),
                                          "an older export\n");
                  },
                  [](const QString& folder) {
                      return CliArguments(folder,
                                          {QStringLiteral("export"), QStringLiteral("--output"),
                                           QDir(folder).filePath(QStringLiteral("export.csv"))});
                  },
                  {{QStringLiteral("export.csv")}}});

    // A picture drawn by `command` over an older file of the same name.
    const auto pictureCase = [&paths](const QStringList& command, const QString& picture) {
        // The row name is the command word plus the picture file, for example "chart chart.png".
        // The older file holds OldPictureText, which Picture accepts as the untouched version.
        paths.append(
            {command.first() + QLatin1Char(' ') + picture,
             RadarCliPath(),
             [picture](const QString& folder) {
                 PrepareArchive(folder);
                 test::WriteTextFile(QDir(folder).filePath(picture), OldPictureText().toLatin1());
             },
             [command, picture](const QString& folder) {
                 return CliArguments(folder, command + QStringList{QStringLiteral("--output"),
                                                                   QDir(folder).filePath(picture)});
             },
             {Picture(picture)}});
    };
    // Three chart formats and two cyclometry formats make five rows. The extension sets both the
    // output file name and the format check in WholePicture.
    for (const QString& picture :
         {QStringLiteral("chart.png"), QStringLiteral("chart.pdf"), QStringLiteral("chart.svg")}) {
        pictureCase({QStringLiteral("chart"), QStringLiteral("sums")}, picture);
    }
    for (const QString& picture : {QStringLiteral("circle.svg"), QStringLiteral("circle.png")}) {
        pictureCase({QStringLiteral("cyclometry"), QStringLiteral("--size"), QStringLiteral("120")},
                    picture);
    }

    // The tables file, the settings, a ticket list, an editor file and the
    // systems catalogue, saved through the program's own functions by the crash
    // writer: version 1 is there, version 2 is being saved.
    paths.append(
        {QStringLiteral("tables, settings, tickets, editor, catalogue"),
         CrashWriterPath(),
         [](const QString& folder) {
             // Prepare runs the crash writer outside strace with "1" as the second argument and
             // waits for it, so version 1 of every file exists. The traced run passes "2". None of
             // the six watched files has predicates, so each must be exactly one version or the
             // other.
             PrepareArchive(folder);
             QProcess writer;
             writer.start(CrashWriterPath(), {folder, QStringLiteral("1"), QStringLiteral("1")});
             writer.waitForFinished();
         },
         [](const QString& folder) {
             return QStringList{folder, QStringLiteral("2"), QStringLiteral("1")};
         },
         {{TablesFile::FileName()},
          {RadarState::SettingsFileName()},
          {crash::TicketFileName()},
          {crash::EditorFileName()},
          {SystemCatalogFileName},
          {SystemDataFileName}}});
    return paths;
}

// One call to fail: the `occurrence`-th call of `call` made by one thread.
struct Target {
    QString call;
    // Counted from 1, matching the numbering of strace's when=.
    int occurrence = 0;
    QString line;  // as the clean run's trace shows it
};

// The calls of the clean run's trace that touch `folder`, numbered per thread
// and per call as strace counts them for its injections.
QList<Target> TouchingTargets(const QString& trace, const QString& folder) {
    // With -f, strace starts each log line with the id of the thread making the call. Group 1
    // captures that id and group 2 the call name.
    static const QRegularExpression callLine(QStringLiteral("^(\\d+) +([a-z0-9_]+)\\("));
    std::map<std::pair<QString, QString>, int> counts;
    QList<Target> targets;
    for (const QString& line : trace.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = callLine.match(line);
        if (!match.hasMatch() || !TouchingCalls().contains(match.captured(2))) {
            continue;
        }
        // Every traced call is counted, even those on other files, because when= counts all calls
        // of that name in the thread. Only lines that show the folder (paths come from -y) become
        // targets. Example: a thread's third write that is its first write to the archive becomes
        // write #3.
        const int occurrence = ++counts[{match.captured(1), match.captured(2)}];
        if (line.contains(folder)) {
            // The line is cut to 160 characters for use in failure messages.
            targets.append({match.captured(2), occurrence, line.left(160)});
        }
    }
    return targets;
}

QStringList Trace(const QString& log, const QStringList& program) {
    // The flags do the following: -f follows child processes and threads, -qq drops attach and
    // exit notices, and -y prints the path behind each file descriptor so TouchingTargets can find
    // the folder. -s 512 keeps long strings such as paths whole, and -o writes the trace to `log`,
    // away from the program's own stderr.
    return QStringList{QStringLiteral("-f"),
                       QStringLiteral("-qq"),
                       QStringLiteral("-y"),
                       QStringLiteral("-s"),
                       QStringLiteral("512"),
                       QStringLiteral("-o"),
                       log,
                       QStringLiteral("-e"),
                       QStringLiteral("trace=") + TouchingCalls().join(QLatin1Char(','))} +
           program;
}

struct Fault {
    QString name;  // ENOSPC, EFBIG, EIO or KILL
    bool kill() const { return name == QLatin1String("KILL"); }
};

QStringList Injecting(const Target& target, const Fault& fault, const QStringList& program) {
    // Example: write #3 with EIO gives "inject=write:error=EIO:when=3", and with KILL the same
    // call gets signal=KILL. Only that call is traced, and the log goes to /dev/null, so stderr
    // carries only the program's output.
    const QString what =
        fault.kill() ? QStringLiteral("signal=KILL") : QStringLiteral("error=") + fault.name;
    return QStringList{QStringLiteral("-f"),
                       QStringLiteral("-qq"),
                       QStringLiteral("-o"),
                       QStringLiteral("/dev/null"),
                       QStringLiteral("-e"),
                       QStringLiteral("trace=") + target.call,
                       QStringLiteral("-e"),
                       QStringLiteral("inject=%1:%2:when=%3")
                           .arg(target.call, what)
                           .arg(target.occurrence)} +
           program;
}

// What the program says of each fault when it writes bytes.
QString FaultWords(const Fault& fault) {
    // The texts are Italian, matching "--lang it" from CliArguments. EIO and any other name fall
    // through to the general disk read-or-write phrase.
    if (fault.name == QLatin1String("ENOSPC")) {
        return QStringLiteral("disco pieno");
    }
    if (fault.name == QLatin1String("EFBIG")) {
        return QStringLiteral("file troppo grande");
    }
    return QStringLiteral("errore di lettura o scrittura sul disco");
}

// Files in `folder` a save left behind: the program's own temporaries, or
// the "NAME.XXXXXX" kind a save renamed into place once used.
QStringList LeftoverTemporaries(const QString& folder, const QList<Watched>& watched) {
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        // A name counts as stale when the program's IsTemporaryFileName accepts it, or when it is
        // a watched name followed by a dot and exactly six letters or digits, such as
        // "export.csv.a1B2c3".
        bool stale = IsTemporaryFileName(name);
        for (const Watched& file : watched) {
            static const QRegularExpression qtTemporary(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
            stale = stale || (name.startsWith(file.name) &&
                              qtTemporary.match(name.mid(file.name.size())).hasMatch());
        }
        if (stale) {
            found << name;
        }
    }
    return found;
}

}  // namespace

// Every case works in a fresh numbered folder under work_. master_ and service_ are set up once in
// initTestCase and live through all rows, because update paths fetch from the service while
// RunProcess runs this thread's event loop.
class TestFaultInjection : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    // Holds the archive the draw service serves, two draws longer than a prepared folder's.
    QTemporaryDir master_;
    std::unique_ptr<tools::DrawServer> service_;
    QString serviceAddress_;
    // This count only grows, so NewFolder never returns a folder already used in this process.
    int folderCount_ = 0;

    QString NewFolder() {
        // Returns a path only; callers create the folder with mkpath or through CopyFolder.
        return QDir(work_.path()).filePath(QStringLiteral("f%1").arg(++folderCount_));
    }

  private slots:
    void initTestCase() {
        // Every run starts strace at this fixed path.
        QVERIFY(QFileInfo(QStringLiteral("/usr/bin/strace")).isExecutable());
        // In a sanitizer build the programs run under strace, where the leak
        // checker cannot work; this process read its options at start, so only
        // the programs it starts are affected.
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
        // This folder gets InitialDraws + 2 draws, so a prepared folder lacks exactly the last
        // two.
        test::PrepareProgramFolder(master_.path(), InitialDraws + 2);
        tools::DrawServerOptions options;
        options.archivePath = QDir(master_.path()).filePath(DrawArchive::FileName());
        service_ = std::make_unique<tools::DrawServer>(options);
        // Listen(0) takes any free port; a returned 0 fails the whole setup.
        const quint16 port = service_->Listen(0);
        QVERIFY(port != 0);
        serviceAddress_ = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    void everyCallOfEveryWritingPathFails_data() {
        QTest::addColumn<int>("path");
        // Each row carries only the path's index; the test rebuilds the list and picks that index.
        const QList<WritingPath> paths = WritingPaths(serviceAddress_);
        for (int k = 0; k < paths.size(); ++k) {
            QTest::newRow(qPrintable(paths[k].name)) << k;
        }
    }

    void everyCallOfEveryWritingPathFails() {
        QFETCH(int, path);
        // Four faults per call: three errors returned by the call and one SIGKILL at it.
        const WritingPath writing = WritingPaths(serviceAddress_).at(path);
        const QList<Fault> faults = {{QStringLiteral("ENOSPC")},
                                     {QStringLiteral("EFBIG")},
                                     {QStringLiteral("EIO")},
                                     {QStringLiteral("KILL")}};

        // The clean run: the new versions, and which calls touch the files.
        const QString cleanFolder = NewFolder();
        QDir().mkpath(cleanFolder);
        writing.prepare(cleanFolder);
        std::map<QString, QByteArray> oldBytes;
        for (const Watched& file : writing.watched) {
            oldBytes[file.name] = ReadBytes(QDir(cleanFolder).filePath(file.name));
        }
        // pristine holds the pre-run state, copied before the clean run changes cleanFolder. Every
        // injected run starts from a copy of it.
        const QString pristine = NewFolder();
        CopyFolder(cleanFolder, pristine);
        // One trace file under work_ is reused by every row; strace -o rewrites it each time.
        const QString log = QDir(work_.path()).filePath(QStringLiteral("trace.log"));
        const Run clean =
            RunProcess(QStringLiteral("/usr/bin/strace"),
                       Trace(log, QStringList{writing.program} + writing.arguments(cleanFolder)),
                       QByteArray());
        // Without a clean success there is no new version to compare against, so the row stops
        // here.
        QVERIFY2(clean.code == 0 && !clean.killed, qPrintable(clean.err));
        std::map<QString, QByteArray> newBytes;
        for (const Watched& file : writing.watched) {
            newBytes[file.name] = ReadBytes(QDir(cleanFolder).filePath(file.name));
            // Each watched file must change in the clean run; an unchanged file could not tell the
            // old version from the new one.
            QVERIFY2(newBytes[file.name] != oldBytes[file.name], qPrintable(file.name));
        }
        const QList<Target> targets = TouchingTargets(ReadBytes(log), cleanFolder);
        // Checks that the trace did see calls on the folder's files, so the row cannot pass with
        // nothing injected.
        QVERIFY(targets.size() >= 2);
        qInfo("%s: %lld calls touch its files, each failed %lld ways", qPrintable(writing.name),
              static_cast<long long>(targets.size()), static_cast<long long>(faults.size()));

        // Problems are logged and counted instead of failing at once, so a single row reports
        // every failing call and fault before the final QCOMPARE.
        int failures = 0;
        for (const Target& target : targets) {
            for (const Fault& fault : faults) {
                const QString runFolder = NewFolder();
                // Each target and fault gets a fresh copy, so no run sees another run's partial
                // writes.
                CopyFolder(pristine, runFolder);
                // arguments is given runFolder, so NextDraw and the input files come from this
                // run's own copy.
                const Run run = RunProcess(
                    QStringLiteral("/usr/bin/strace"),
                    Injecting(target, fault,
                              QStringList{writing.program} + writing.arguments(runFolder)),
                    QByteArray());
                const QString where = QStringLiteral("%1 at %2 #%3 (%4)")
                                          .arg(fault.name, target.call)
                                          .arg(target.occurrence)
                                          .arg(target.line);
                // The kill can show up as strace dying of a signal, as exit code 137 (128 plus
                // SIGKILL's 9) or as 9, and all three count as killed. A success is reported only
                // when the run was not killed and exited with 0.
                const bool killed = run.killed || run.code == 128 + 9 || run.code == 9;
                const bool reportedDone = !killed && run.code == 0;

                // Old or new, whole; new when success was reported.
                for (const Watched& file : writing.watched) {
                    const QByteArray bytes = ReadBytes(QDir(runFolder).filePath(file.name));
                    const QByteArray& old = oldBytes[file.name];
                    const QByteArray& clean = newBytes[file.name];
                    // Without predicates, whole means exactly the old or the clean bytes, and done
                    // means the clean bytes.
                    const bool whole = file.isWhole ? file.isWhole(bytes, old, clean)
                                                    : (bytes == old || bytes == clean);
                    const bool done = file.isDone ? file.isDone(bytes, old, clean) : bytes == clean;
                    // A failed or killed run only has to leave whole files; a reported success
                    // must also leave the finished version.
                    if (!whole || (reportedDone && !done)) {
                        qWarning("%s: %s is %s (%lld bytes), exit %d: %s", qPrintable(where),
                                 qPrintable(file.name), whole ? "not all written" : "not whole",
                                 static_cast<long long>(bytes.size()), run.code,
                                 qPrintable(run.err));
                        ++failures;
                    }
                }
                if (writing.agree) {
                    // agree gets stdout and stderr joined, since the count message can appear on
                    // either.
                    if (const QString problem =
                            writing.agree(runFolder, oldBytes[ArchiveName()], run.out + run.err);
                        !problem.isEmpty()) {
                        qWarning("%s: %s", qPrintable(where), qPrintable(problem));
                        ++failures;
                    }
                }
                // A failure: exit 1, the program's words, never "Unknown error".
                if (!killed && run.code != 0) {
                    // Plain means exit code exactly 1 and some message, without the generic
                    // unknown-error text in English or Italian.
                    const bool plain = run.code == 1 && !run.err.isEmpty() &&
                                       !run.err.contains(QLatin1String("Unknown error")) &&
                                       !run.err.contains(QLatin1String("Errore sconosciuto"));
                    // The fault's own words are required only for calls that move bytes. For
                    // openat, rename and the like, any message passes.
                    const bool worded =
                        !WritesBytes(target.call) || run.err.contains(FaultWords(fault));
                    if (!plain || !worded) {
                        qWarning("%s: exit %d, said: %s", qPrintable(where), run.code,
                                 qPrintable(run.err));
                        ++failures;
                    }
                }
                // The next normal start works and leaves no temporary file.
                const Run next = RunProcess(RadarCliPath(),
                                            CliArguments(runFolder, {QStringLiteral("info")}), {});
                const QStringList leftovers = LeftoverTemporaries(runFolder, writing.watched);
                if (next.code != 0 || !leftovers.isEmpty()) {
                    qWarning("%s: next start exit %d (%s), left behind: %s", qPrintable(where),
                             next.code, qPrintable(next.err), qPrintable(leftovers.join(u' ')));
                    ++failures;
                }
            }
        }
        QCOMPARE(failures, 0);
    }

    // A size limit met half way through a record: the record is cut off again,
    // the user reads why, and the next append works.
    void anAppendPastTheSizeLimitLeavesNoFragment() {
        const QString folder = NewFolder();
        QDir().mkpath(folder);
        PrepareArchive(folder);
        const QString archive = QDir(folder).filePath(ArchiveName());
        const QByteArray before = ReadBytes(archive);
        const DrawRecord draw = NextDraw(folder);
        const QStringList add = CliArguments(
            folder, {QStringLiteral("add"), QStringLiteral("--date"), DayNumberText(draw.Day),
                     QStringLiteral("--numbers"), QStringLiteral("4,8,15,16,23,42")});
        // The limit is the archive size plus 8 bytes, so the append can write at most 8 bytes past
        // the old end before EFBIG.
        const Run limited = RunProcess(RadarCliPath(), add, {}, before.size() + 8);
        QCOMPARE(limited.code, 1);
        QVERIFY2(limited.err.contains(QLatin1String("file troppo grande")),
                 qPrintable(limited.err));
        // The message must name the archive, written with native path separators.
        QVERIFY(limited.err.contains(QDir::toNativeSeparators(archive)));
        // The partly written bytes must be gone, leaving the archive exactly as it was before the
        // run.
        QCOMPARE(ReadBytes(archive), before);
        // The same in English.
        QStringList english = add;
        // Index 1 is the value after "--lang".
        english[1] = QStringLiteral("en");
        const Run limitedEnglish = RunProcess(RadarCliPath(), english, {}, before.size() + 8);
        QCOMPARE(limitedEnglish.code, 1);
        QVERIFY2(limitedEnglish.err.contains(QLatin1String("file too large")),
                 qPrintable(limitedEnglish.err));
        QCOMPARE(ReadBytes(archive), before);
        // Without the limit the same add must work, and the archive grows by exactly one record,
        // so nothing from the failed attempts remains.
        const Run again = RunProcess(RadarCliPath(), add, {});
        QCOMPARE(again.code, 0);
        QCOMPARE(ReadBytes(archive).size(), before.size() + DrawRecordSize);
    }
};

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_fault_injection.moc"
