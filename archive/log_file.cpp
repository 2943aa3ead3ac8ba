#include "log_file.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace radar {

namespace {

class LogText {
    Q_DECLARE_TR_FUNCTIONS(LogFile)
};

QString TimeText(const QDateTime& time) {
    return time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace

QString LogFilePath(const QString& programFolder, const QString& programFileName) {
    const QString name = QFileInfo(programFileName).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // A program file without an extension (as on Linux) keeps its whole name.
    const QString stem = dot < 0 ? name : name.left(dot);
    return QDir(programFolder).filePath(stem + QStringLiteral(".log"));
}

FileStatus WriteLog(const QString& logPath, const std::array<QString, 7>& fields,
                    const QDateTime& now) {
    const auto failure = [&logPath](const QString& reason) {
        return FileStatus{false, LogText::tr("Errore con il file %1: %2")
                                     .arg(QDir::toNativeSeparators(logPath), reason)};
    };
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(logPath).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return failure(SystemErrorText(errno));
    }
    // Two copies writing at once must not interleave their lines.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(SystemErrorText(error));
    }
    const bool isNew = info.st_size == 0;
    QString text;
    if (isNew) {
        text += LogText::tr("File di log creato il ") + TimeText(now) + QStringLiteral("\n\n");
    }
    text += QStringList(fields.begin(), fields.end()).join(QStringLiteral(" | ")) +
            QLatin1Char(' ') + TimeText(now) + QLatin1Char('\n');
    // A line cut short by a full disk is taken off again: the log only ever
    // holds whole lines.
    const QString problem = AppendWhole(fd, info.st_size, text.toUtf8());
    ::close(fd);
    if (!problem.isEmpty()) {
        return failure(problem);
    }
    if (isNew) {
        SyncFolder(QFileInfo(logPath).absolutePath());
    }
    return {};
}

}  // namespace radar
