// The memory budget of every reader of outside input: radar-cli, started as a
// child process on the worst file each reader accepts and on files past its
// bounds, must keep its peak resident memory under MemoryBudgetKb and end as
// the bound says (read, or refused naming the file). The inputs are made here,
// most of them as sparse or repeated bytes, never kept in the tree.

#include "archive/archive_management.h"
#include "core/draw_archive.h"
#include "archive/draw_entry.h"
#include "core/ini_file.h"
#include "core/radar_state.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"
#include "systems/system_catalog.h"
#include "systems/ticket_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

using namespace radar;

namespace {

constexpr long MemoryBudgetKb = 300 * 1024;
constexpr qint64 MiB = 1024 * 1024;

struct Measured {
    int exitCode = -1;
    long peakKb = 0;  // the child's own high-water mark of resident memory
    QString err;
};

// Runs the built radar-cli on `folder` and waits for it, keeping this
// process's events going meanwhile, so a server of the test can answer it.
// wait4() gives this child's own peak, unlike RUSAGE_CHILDREN, which keeps
// the largest of every child waited for so far.
Measured RunMeasured(const QString& folder, const QStringList& arguments) {
    const QByteArray program = QByteArrayLiteral(RADAR_BIN_DIR "/radar-cli");
    QList<QByteArray> words{program, "--data-dir", QFile::encodeName(folder)};
    for (const QString& argument : arguments) {
        words.append(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const QByteArray outPath = QFile::encodeName(QDir(folder).filePath("out.txt"));
    const QByteArray errPath = QFile::encodeName(QDir(folder).filePath("err.txt"));
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    Measured measured;
    if (spawned != 0) {
        measured.err = QStringLiteral("cannot start radar-cli: %1").arg(spawned);
        return measured;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        QTest::qWait(5);
    }
    measured.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    measured.peakKb = usage.ru_maxrss;
    QFile err(QFile::decodeName(errPath));
    if (err.open(QIODevice::ReadOnly)) {
        // The start is enough to name the file, and reading all of a long
        // complaint would raise this process's own peak, which a child
        // started from it inherits as its starting high-water mark.
        measured.err = QString::fromUtf8(err.read(64 * 1024));
    }
    return measured;
}

// `size` bytes: `head`, then `pattern` repeated; an empty pattern makes a sparse file of
// zeros, which takes no room on the disk however large.
bool WriteInput(const QString& path, const QByteArray& pattern, qint64 size,
                const QByteArray& head = {}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    if (pattern.isEmpty()) {
        return file.resize(size);
    }
    const QByteArray chunk = pattern.repeated(std::max<qsizetype>(1, MiB / pattern.size()));
    qint64 written = file.write(head);
    while (written < size) {
        const qint64 piece = std::min<qint64>(chunk.size(), size - written);
        if (file.write(chunk.constData(), piece) != piece) {
            return false;
        }
        written += piece;
    }
    return true;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Checks the run kept within the budget and ended as expected: accepted, or
// refused with a message naming `path`.
void CheckRun(const Measured& run, bool refused, const QString& path) {
    qInfo("peak resident memory: %ld MB (exit %d)", run.peakKb / 1024, run.exitCode);
    QVERIFY2(run.peakKb > 0 && run.peakKb < MemoryBudgetKb,
             qPrintable(QStringLiteral("peak %1 kB").arg(run.peakKb)));
    QVERIFY2(run.exitCode < 128, qPrintable(run.err));
    if (refused) {
        QVERIFY2(run.err.contains(QDir::toNativeSeparators(path)), qPrintable(run.err));
    } else {
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }
}

}  // namespace

class TestInputMemory : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        test::PrepareProgramFolder(dir_->path(), 50);
    }

    // ---- the settings file, which every command reads ----
    void settingsFile_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        const qint64 most = IniFile::MaxFileBytes;
        const QByteArray none;
        QTest::newRow("line breaks up to the limit") << none << QByteArray("\n") << most << false;
        QTest::newRow("CR LF up to the limit") << none << QByteArray("\r\n") << most << false;
        QTest::newRow("headers up to the limit") << none << QByteArray("[a]\n") << most << false;
        // One section the program reads, filled with keys it looks through.
        QTest::newRow("keys of one section up to the limit")
            << QByteArray("[SetTabelle]\n") << QByteArray("a=b\n") << most << false;
        QTest::newRow("10 MB of line breaks") << none << QByteArray("\n") << 10 * MiB << true;
        QTest::newRow("a sparse gigabyte") << none << QByteArray() << 1024 * MiB << true;
    }
    void settingsFile() {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, pattern);
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        const QString path = Path(RadarState::SettingsFileName());
        QVERIFY(WriteInput(path, pattern, size, head));
        const Measured run = RunMeasured(dir_->path(), {QStringLiteral("info")});
        CheckRun(run, refused, path);
        // The file is read, never replaced: a refused one least of all.
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // ---- ticket files: wheel-check and verify ----
    void ticketFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("refused");
        for (const QString& command : {QStringLiteral("wheel-check"), QStringLiteral("verify")}) {
            const QByteArray name = command.toUtf8() + ": ";
            QTest::newRow(name + "8 M one-number lines") << command << "one-number" << true;
            QTest::newRow(name + "16 MB of CR") << command << "CR" << false;
            QTest::newRow(name + "most tickets, longest lines") << command << "longest" << false;
            QTest::newRow(name + "most tickets, then blank lines")
                << command << "then blank" << false;
        }
    }
    void ticketFile() {
        QFETCH(QString, command);
        QFETCH(QString, content);
        QFETCH(bool, refused);
        const QString path = Path(QStringLiteral("tickets.txt"));
        // The numbers of draw 1 on every ticket: each one wins and is reported.
        const QByteArray winning = WinningTicket();
        QVERIFY(!winning.isEmpty());
        const qint64 longest = MaxTicketFileBytes / MaxTicketsInFile;
        const QByteArray padded = winning.leftJustified(longest - 2, ' ') + "\r\n";
        if (content == QStringLiteral("one-number")) {
            QVERIFY(WriteInput(path, "1\n", MaxTicketFileBytes));
        } else if (content == QStringLiteral("CR")) {
            QVERIFY(WriteInput(path, "\r", MaxTicketFileBytes));
        } else if (content == QStringLiteral("longest")) {
            QVERIFY(WriteInput(path, padded, padded.size() * qint64(MaxTicketsInFile)));
        } else {
            QVERIFY(test::WriteTextFile(
                path, (winning + '\n').repeated(MaxTicketsInFile) +
                          QByteArray(MaxTicketFileBytes - (winning.size() + 1) * MaxTicketsInFile,
                                     '\n')));
        }
        QVERIFY(QFileInfo(path).size() <= MaxTicketFileBytes);
        QStringList arguments{command, QStringLiteral("--tickets"), path};
        arguments += command == QStringLiteral("verify")
                         ? QStringList{QStringLiteral("--draw"), QStringLiteral("1"),
                                       QStringLiteral("--min"), QStringLiteral("1")}
                         : QStringList{QStringLiteral("--guarantee"), QStringLiteral("2")};
        CheckRun(RunMeasured(dir_->path(), arguments), refused, path);
    }

    // ---- the archive, the tables and the systems catalogue ----
    void binaryFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("arguments");
        const qint64 gigabyte = 1024 * MiB;
        QTest::newRow("archive of a gigabyte")
            << DrawArchive::FileName() << gigabyte << true << QStringList{QStringLiteral("info")};
        QTest::newRow("tables file of a gigabyte")
            << QStringLiteral("RadarTab.dat") << gigabyte << false
            << QStringList{QStringLiteral("tables")};
        QTest::newRow("systems catalogue of a gigabyte")
            << SystemCatalogFileName << gigabyte << false
            << QStringList{QStringLiteral("systems")};
    }
    void binaryFiles() {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        QFETCH(QStringList, arguments);
        const QString path = Path(file);
        QVERIFY(WriteInput(path, {}, size));
        CheckRun(RunMeasured(dir_->path(), arguments), refused, path);
    }

    // The largest entry a record can describe: 65,535 tickets of 255 numbers.
    void systemEntryOfLargestTickets() {
        SystemRecord record;
        record.kind = quint8(SystemKind::Reduced);
        record.numbers = 6;
        record.ticketSize = 255;
        record.guarantee = 2;
        record.tickets = 65535;
        record.dataLength = qint32(record.tickets) * record.ticketSize;
        QByteArray positions;
        for (int k = 0; k < record.ticketSize; ++k) {
            positions.append(char(1 + k % record.numbers));
        }
        QVERIFY(test::WriteTextFile(Path(SystemCatalogFileName), EncodeSystemRecord(record)));
        QVERIFY(WriteInput(Path(SystemDataFileName), positions, record.dataLength));
        const Measured run =
            RunMeasured(dir_->path(), {QStringLiteral("system"), QStringLiteral("--entry"),
                                       QStringLiteral("1"), QStringLiteral("--numbers"),
                                       QStringLiteral("1,2,3,4,5,6")});
        CheckRun(run, true, Path(SystemDataFileName));
    }

    // ---- texts: the CSV import and the pasted results page ----
    void textFiles_data() {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("command");
        for (const QString& command : {QStringLiteral("import"), QStringLiteral("paste")}) {
            const QByteArray name = command.toUtf8();
            const qint64 most =
                command == QStringLiteral("import") ? MaxImportFileSize : MaxPastedTextLength;
            QTest::newRow(name + ": line breaks up to the limit")
                << QByteArray("\n") << most << true << command;
            QTest::newRow(name + ": CR up to the limit")
                << QByteArray("\r") << most << true << command;
            QTest::newRow(name + ": short lines up to the limit")
                << QByteArray("1;\n") << most << true << command;
            QTest::newRow(name + ": separators up to the limit")
                << QByteArray(";") << most << true << command;
            QTest::newRow(name + ": a sparse gigabyte")
                << QByteArray() << 1024 * MiB << true << command;
        }
    }
    void textFiles() {
        QFETCH(QByteArray, pattern);
        QFETCH(qint64, size);
        QFETCH(QString, command);
        const QString path = Path(QStringLiteral("input.txt"));
        QVERIFY(WriteInput(path, pattern, size));
        QStringList arguments{command, path};
        if (command == QStringLiteral("import")) {
            arguments << QStringLiteral("--dry-run");
        }
        const Measured run = RunMeasured(dir_->path(), arguments);
        qInfo("peak resident memory: %ld MB (exit %d)", run.peakKb / 1024, run.exitCode);
        QVERIFY2(run.peakKb > 0 && run.peakKb < MemoryBudgetKb, qPrintable(run.err));
        // None of these is a draw: each is refused, whatever the words.
        QVERIFY2(run.exitCode > 0 && run.exitCode < 128, qPrintable(run.err));
    }

    // ---- the draw-update service's answer ----
    void updateAnswer_data() {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<qint64>("size");
        const qint64 most = 10 * MiB;
        QTest::newRow("line breaks") << QByteArray("\n") << most;
        QTest::newRow("CR LF") << QByteArray("\r\n") << most;
        QTest::newRow("short draw lines") << QByteArray("1|\n") << most;
        QTest::newRow("one line of fields") << QByteArray("|") << most;
        QTest::newRow("more than the service may send") << QByteArray("\n") << 64 * MiB;
    }
    void updateAnswer() {
        QFETCH(QByteArray, pattern);
        QFETCH(qint64, size);
        const QString path = Path(QStringLiteral("answer.txt"));
        QVERIFY(WriteInput(path, pattern, size));
        test::FakeHttpServer server;
        server.Answer(200, FileBytes(path));
        const Measured run = RunMeasured(dir_->path(), {QStringLiteral("update"),
                                                         QStringLiteral("--url"),
                                                         server.BaseAddress()});
        qInfo("peak resident memory: %ld MB (exit %d)", run.peakKb / 1024, run.exitCode);
        QVERIFY2(run.peakKb > 0 && run.peakKb < MemoryBudgetKb, qPrintable(run.err));
        QVERIFY(server.Requests() >= 1);
        // Not an answer of draws: refused, the archive as it was.
        QVERIFY2(run.exitCode > 0 && run.exitCode < 128, qPrintable(run.err));
    }

  private:
    QString Path(const QString& name) const { return QDir(dir_->path()).filePath(name); }

    // Draw 1 of the test's archive as a ticket line.
    QByteArray WinningTicket() const {
        DrawArchive archive(dir_->path());
        QByteArray line;
        if (archive.LoadDrawArchive().ok()) {
            for (int k = 1; k <= NumbersPerDraw; ++k) {
                line += QByteArray::number(archive.DrawNumber(1, k)) + ' ';
            }
        }
        return line;
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestInputMemory)
#include "tst_input_memory.moc"
