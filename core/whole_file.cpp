#include "whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace radar {

namespace {

class WriteText {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

constexpr char TemporarySuffix[] = ".radar-tmp";
constexpr int TemporaryRandomLength = 6;

// Closes the descriptor it holds when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // Closes now, reporting a failure (a network file system may only say at
    // close that the data did not reach the server).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Writes every byte at `offset`, across short writes and interruptions;
// errno on failure, 0 when all were written.
int WriteAllAt(int fd, qint64 offset, const char* data, qint64 length) {
    while (length > 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(length), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        data += written;
        length -= written;
        offset += written;
    }
    return 0;
}

int SyncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

QString RandomPart() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int k = 0; k < TemporaryRandomLength; ++k) {
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    }
    return part;
}

QString TemporaryPath(const QString& folder, const QString& fileName) {
    return QDir(folder).filePath(QLatin1Char('.') + fileName + QLatin1Char('.') + RandomPart() +
                                 QLatin1String(TemporarySuffix));
}

// Removes the program's temporary files in `folder` whose names match
// `pattern`; returns how many went.
int RemoveTemporariesMatching(const QString& folder, const QString& pattern) {
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name :
         dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsTemporaryFileName(name) && QFile::remove(dir.filePath(name))) {
            ++removed;
        }
    }
    return removed;
}

// Removes the temporary files a killed save of `fileName` left in `folder`.
void RemoveStaleTemporariesOf(const QString& folder, const QString& fileName) {
    RemoveTemporariesMatching(folder, QLatin1Char('.') + fileName + QStringLiteral(".*") +
                                          QLatin1String(TemporarySuffix));
}

// The permissions a replaced file keeps; a new file gets the usual ones.
mode_t ModeFor(const QByteArray& target) {
    struct stat info {};
    if (::stat(target.constData(), &info) == 0) {
        return info.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool namedTemporariesOnly = false;

// An unnamed file in `folder` (O_TMPFILE), so a kill while it is being written
// leaves nothing behind; -1 with errno when the file system cannot make one.
int OpenUnnamed(const QByteArray& folder, mode_t mode) {
#ifdef O_TMPFILE
    // An unnamed file gets its name through /proc, which a sandbox may lack.
    static const bool canBeNamed = ::access("/proc/self/fd", X_OK) == 0;
    if (!canBeNamed || namedTemporariesOnly) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    Q_UNUSED(folder);
    Q_UNUSED(mode);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file `fd` the name `temporary`; errno on failure.
int NameUnnamed(int fd, const QByteArray& temporary) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) !=
        0) {
        return errno;
    }
    return 0;
}

}  // namespace

QString SystemErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return WriteText::tr("disco pieno");
        case EDQUOT:
            return WriteText::tr("spazio disco dell'utente esaurito (quota)");
        case EFBIG:
            return WriteText::tr("file troppo grande");
        case EIO:
            return WriteText::tr("errore di lettura o scrittura sul disco");
        case EACCES:
        case EPERM:
            return WriteText::tr("permesso negato");
        case EROFS:
            return WriteText::tr("disco di sola lettura");
        case ENOENT:
            return WriteText::tr("file o cartella inesistente");
        case ENOTDIR:
            return WriteText::tr("un elemento del percorso non è una cartella");
        case EISDIR:
            return WriteText::tr("è una cartella");
        case EEXIST:
            return WriteText::tr("esiste già un file con quel nome");
        case ENAMETOOLONG:
            return WriteText::tr("nome del file troppo lungo");
        case EMFILE:
        case ENFILE:
            return WriteText::tr("troppi file aperti");
        case ENOMEM:
            return WriteText::tr("memoria esaurita");
        default:
            return WriteText::tr("errore di sistema %1 (%2)")
                .arg(error)
                .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

namespace {

enum class Placing { Replace, CreateOnly };

// Writes `bytes` to a temporary file beside `path`, synced, then puts it in
// place: renamed over the old file, or linked as a new name that must not
// exist yet.
QString PlaceWholeFile(const QString& path, const QByteArray& bytes, Placing placing) {
    QFileInfo info(path);
    if (placing == Placing::Replace && info.isSymLink()) {
        info = QFileInfo(info.symLinkTarget());
    }
    const QString folder = info.absolutePath();
    const QString fileName = info.fileName();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    RemoveStaleTemporariesOf(folder, fileName);

    const mode_t mode = ModeFor(target);
    QByteArray temporary;
    Descriptor fd(OpenUnnamed(QFile::encodeName(folder), mode));
    const bool unnamed = fd.get() >= 0;
    if (!unnamed) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return SystemErrorText(errno);
        }
        // A file system without unnamed files: a named temporary instead,
        // which the next save (or the next start) removes if a kill leaves it.
        QByteArray pattern = QFile::encodeName(
            QDir(folder).filePath(QLatin1Char('.') + fileName + QStringLiteral(".XXXXXX") +
                                  QLatin1String(TemporarySuffix)));
        fd.reset(::mkostemps(pattern.data(), int(std::strlen(TemporarySuffix)), O_CLOEXEC));
        if (fd.get() < 0) {
            return SystemErrorText(errno);
        }
        temporary = pattern;
    }
    // The mode given at creation passes through the umask: set it exactly.
    ::fchmod(fd.get(), mode);
    const auto failWith = [&temporary](int error) {
        if (!temporary.isEmpty()) {
            ::unlink(temporary.constData());
        }
        return SystemErrorText(error);
    };
    if (const int error = WriteAllAt(fd.get(), 0, bytes.constData(), bytes.size()); error != 0) {
        return failWith(error);
    }
    if (const int error = SyncDescriptor(fd.get()); error != 0) {
        return failWith(error);
    }
    if (unnamed && placing == Placing::CreateOnly) {
        // The whole file appears under its name in one step, or not at all.
        const int error = NameUnnamed(fd.get(), target);
        if (error == 0) {
            SyncFolder(folder);
        }
        return error == 0 ? QString() : SystemErrorText(error);
    }
    if (unnamed) {
        int error = EEXIST;
        for (int attempt = 0; attempt < 5 && error == EEXIST; ++attempt) {
            temporary = QFile::encodeName(TemporaryPath(folder, fileName));
            error = NameUnnamed(fd.get(), temporary);
        }
        if (error != 0) {
            temporary.clear();
            return SystemErrorText(error);
        }
    }
    if (const int error = fd.close(); error != 0) {
        return failWith(error);
    }
    const int placed = placing == Placing::Replace
                           ? ::rename(temporary.constData(), target.constData())
                           : ::link(temporary.constData(), target.constData());
    if (placed != 0) {
        return failWith(errno);
    }
    if (placing == Placing::CreateOnly) {
        ::unlink(temporary.constData());
    }
    SyncFolder(folder);
    return {};
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    return PlaceWholeFile(path, bytes, Placing::Replace);
}

QString CreateWholeFile(const QString& path, const QByteArray& bytes) {
    return PlaceWholeFile(path, bytes, Placing::CreateOnly);
}

QString AppendWhole(int fd, qint64 size, const QByteArray& bytes) {
    int error = WriteAllAt(fd, size, bytes.constData(), bytes.size());
    if (error == 0) {
        error = SyncDescriptor(fd);
    }
    if (error == 0) {
        return {};
    }
    // Whatever part reached the file goes again.
    while (::ftruncate(fd, size) != 0 && errno == EINTR) {
    }
    SyncDescriptor(fd);
    return SystemErrorText(error);
}

void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool IsTemporaryFileName(const QString& name) {
    const qsizetype suffixLength = qsizetype(std::strlen(TemporarySuffix));
    // "." + at least one character + "." + random part + suffix
    const qsizetype shortest = 3 + TemporaryRandomLength + suffixLength;
    if (name.size() < shortest || !name.startsWith(QLatin1Char('.')) ||
        !name.endsWith(QLatin1String(TemporarySuffix))) {
        return false;
    }
    const qsizetype dot = name.size() - suffixLength - TemporaryRandomLength - 1;
    if (name.at(dot) != QLatin1Char('.')) {
        return false;
    }
    for (qsizetype k = dot + 1; k < dot + 1 + TemporaryRandomLength; ++k) {
        if (!name.at(k).isLetterOrNumber() || name.at(k).unicode() > 127) {
            return false;
        }
    }
    return true;
}

int RemoveStaleTemporaries(const QString& folder) {
    return RemoveTemporariesMatching(folder, QStringLiteral(".*") + QLatin1String(TemporarySuffix));
}

void UseNamedTemporariesOnly(bool namedOnly) {
    namedTemporariesOnly = namedOnly;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace radar
