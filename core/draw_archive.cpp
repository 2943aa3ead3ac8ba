/*
 * Keeps the draw archive: a file of fixed-size records, one per draw, held in memory in draws_,
 * where slot 0 holds no draw and draws 1..drawCount_ follow. LoadArchiveFile reads and checks
 * every record. AppendDraw, RemoveLastDraw and WriteDrawRecord change the file with POSIX calls;
 * the first two update memory only after the file has changed. Appends and removals first take an
 * flock() lock beside the file, then compare the file's size with drawCount_, so a file changed by
 * another copy since loading is refused rather than overwritten. The free validators return the
 * first problem they find as text, or empty.
 */
#include "draw_archive.h"
#include "whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace radar {

namespace {

class ArchiveText {
    Q_DECLARE_TR_FUNCTIONS(DrawArchive)
};

ArchiveStatus IoFailure(const QString& path, const QString& reason) {
    return ArchiveStatus::Failed(
        ArchiveStatus::Kind::IoError,
        ArchiveText::tr("Errore con il file %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

QString NativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The exclusive right to append, held through flock() on "RadarExtr.dat.lock".
// The kernel drops the lock when its holder ends, however it ends, so a lock
// file left behind by a killed copy is simply taken over. The lock is tried
// once and never waited for: the window asking must not freeze.
class AppendLock {
  public:
    // Held: the lock is ours. InUse: another process holds it. ReadOnly: the lock file can be
    // neither made nor opened for lack of permission or on a read-only file system. Failed: any
    // other error, kept in error_.
    enum class State { Held, InUse, ReadOnly, Failed };

    explicit AppendLock(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno == EACCES) {
            // A lock file another user made: reading is enough for flock().
            fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            if (fd_ < 0) {
                // Whatever the second open failed with, the state is then reported as ReadOnly.
                errno = EACCES;
            }
        }
        if (fd_ < 0) {
            error_ = errno;
            state_ = (error_ == EACCES || error_ == EROFS || error_ == EPERM) ? State::ReadOnly
                                                                              : State::Failed;
            return;
        }
        int result = 0;
        // LOCK_NB makes the attempt return at once; only an interrupted call is retried.
        do {
            result = ::flock(fd_, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            error_ = errno;
            state_ = error_ == EWOULDBLOCK ? State::InUse : State::Failed;
            return;
        }
        state_ = State::Held;
    }
    ~AppendLock() {
        // The lock file itself is never deleted, only closed.
        if (fd_ >= 0) {
            ::close(fd_);  // releases the lock
        }
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

    State state() const { return state_; }
    int error() const { return error_; }

  private:
    int fd_ = -1;
    int error_ = 0;
    State state_ = State::Failed;
};

ArchiveStatus LockRefusal(const AppendLock& lock, const QString& archivePath) {
    switch (lock.state()) {
        case AppendLock::State::InUse:
            return ArchiveStatus::Failed(
                ArchiveStatus::Kind::Locked,
                ArchiveText::tr("L'archivio %1 è in uso da un'altra copia del "
                                "programma: riprovare tra poco.")
                    .arg(NativePath(archivePath)));
        case AppendLock::State::ReadOnly:
            return ArchiveStatus::Failed(
                ArchiveStatus::Kind::ReadOnly,
                ArchiveText::tr("Nella cartella %1 non si può scrivere (è di sola lettura o "
                                "mancano i permessi): l'archivio non può essere aggiornato.")
                    .arg(NativePath(QFileInfo(archivePath).absolutePath())));
        case AppendLock::State::Held:
        case AppendLock::State::Failed:
            break;
    }
    // Callers never pass Held here. Failed is told as an I/O error on the lock file, with the
    // saved errno.
    return IoFailure(archivePath + QStringLiteral(".lock"), SystemErrorText(lock.error()));
}

// Why the archive file could not be opened for writing: a read-only
// existing file is told as such.
ArchiveStatus OpenFailure(const QString& path, int error, bool existing) {
    // `existing` is false when the file was being created. A permission error then concerns the
    // folder and is told as a plain I/O error.
    if (existing && (error == EACCES || error == EPERM || error == EROFS)) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::ReadOnly,
            ArchiveText::tr("Il file %1 è di sola lettura: l'archivio non può "
                            "essere aggiornato.")
                .arg(NativePath(path)));
    }
    return IoFailure(path, SystemErrorText(error));
}

// The archive file open for reading and writing, closed when it goes out of
// scope.
class ArchiveHandle {
  public:
    ArchiveHandle(const QString& path, int flags) {
        do {
            // EINTR is retried. AppendDraw passes O_CREAT | O_EXCL to create a missing file; every
            // other caller passes 0 to open an existing one.
            fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | flags, 0666);
        } while (fd_ < 0 && errno == EINTR);
        error_ = fd_ < 0 ? errno : 0;
    }
    ~ArchiveHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ArchiveHandle(const ArchiveHandle&) = delete;
    ArchiveHandle& operator=(const ArchiveHandle&) = delete;
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    int error() const { return error_; }
    // The file's length, or -1 with error() set.
    qint64 size() {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            error_ = errno;
            return -1;
        }
        return info.st_size;
    }

  private:
    int fd_ = -1;
    int error_ = 0;
};

// What is wrong with the numbers of a record: out of 1..42 or repeated.
QString NumbersProblem(const DrawRecord& record) {
    // Reports only the first problem: a number out of range before any repetition, each number
    // compared with those before it. For {3, 7, 3, ...} the third number gives the repetition
    // message for 3.
    for (std::size_t k = 0; k < record.Numbers.size(); ++k) {
        const int number = record.Numbers[k];
        if (number < 1 || number > HighestNumber) {
            return ArchiveText::tr("Il numero %1 non è valido: i numeri vanno da 1 a %2.")
                .arg(number)
                .arg(HighestNumber);
        }
        for (std::size_t j = 0; j < k; ++j) {
            if (record.Numbers[j] == number) {
                return ArchiveText::tr("Il numero %1 è ripetuto: servono sei numeri diversi.")
                    .arg(number);
            }
        }
    }
    return {};
}

// The quick test the load runs on every record; only a record that fails it
// gets its problem put into words.
bool HasValidNumbers(const DrawRecord& record) {
    // One bit per number in a 64-bit mask. `& 63` keeps the shift within 64 bits for any byte
    // value. With 5 followed by 5, the second finds bit 5 already set and fails.
    std::uint64_t seen = 0;
    for (const std::uint8_t number : record.Numbers) {
        const std::uint64_t bit = std::uint64_t{1} << (number & 63);
        if (number < 1 || number > HighestNumber || (seen & bit) != 0) {
            return false;
        }
        seen |= bit;
    }
    return true;
}

// Why stored record `index` is no valid draw after one held on `previousDay`
// (0 when the previous record's date is unusable or there is none).
QString StoredRecordProblem(int index, const DrawRecord& record, DayNumber previousDay) {
    // An invalid date is reported alone. Otherwise a number problem wins over an order problem,
    // and the order is not checked when previousDay is 0.
    if (!IsStorableDrawDay(record.Day)) {
        return ArchiveText::tr("Estrazione %1: la data memorizzata (%2) non è una data valida.")
            .arg(index)
            .arg(record.Day);
    }
    QString reason = NumbersProblem(record);
    if (reason.isEmpty() && previousDay != 0 && record.Day <= previousDay) {
        reason =
            ArchiveText::tr("La data non è successiva a quella dell'estrazione precedente (%1).")
                .arg(DayNumberText(previousDay));
    }
    if (reason.isEmpty()) {
        return {};
    }
    return ArchiveText::tr("Estrazione %1 del %2: %3")
        .arg(index)
        .arg(DayNumberText(record.Day), reason);
}

// The few lines the user is shown; the whole list stays in the status.
constexpr int ListedRecordProblems = 5;

// With 8 problems the result is the heading, the first 5 problem lines and an "altre" line
// counting 3. A trailing fragment adds its own line, and all lines are joined with newlines.
QString DamageWarning(const QString& path, const ArchiveStatus& status) {
    QStringList lines;
    const auto problems = static_cast<int>(status.recordProblems.size());
    const auto listed = std::min(problems, ListedRecordProblems);
    if (problems > 0) {
        lines.append(
            ArchiveText::tr("Il file %1 contiene estrazioni non valide (%n):", "", problems)
                .arg(NativePath(path)));
        lines.append(
            QStringList(status.recordProblems.begin(), status.recordProblems.begin() + listed));
    }
    if (problems > listed) {
        lines.append(
            ArchiveText::tr("... altre estrazioni non valide: %n.", "", problems - listed));
    }
    if (status.fragmentBytes > 0) {
        lines.append(ArchiveText::tr("Il file %1 termina con %2 byte che non formano "
                                     "un'estrazione completa: non sono stati caricati, e non si "
                                     "potranno aggiungere estrazioni finché non verranno tolti "
                                     "dal file.")
                         .arg(NativePath(path))
                         .arg(status.fragmentBytes));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Byte layout: the day as a 4-byte little-endian signed integer at 0, the year ordinal at 4, the
// month ordinal at 5, the numbers from 6 and Spare at 12. FromBytes reads the same positions, so
// the two must change together.
std::array<char, DrawRecordSize> DrawRecord::ToBytes() const {
    std::array<char, DrawRecordSize> bytes{};
    qToLittleEndian<qint32>(Day, bytes.data());
    bytes[4] = static_cast<char>(YearDrawNo);
    bytes[5] = static_cast<char>(MonthDrawNo);
    for (int k = 0; k < NumbersPerDraw; ++k) {
        bytes[static_cast<std::size_t>(6 + k)] =
            static_cast<char>(Numbers[static_cast<std::size_t>(k)]);
    }
    bytes[12] = static_cast<char>(Spare);
    return bytes;
}

// `bytes` must hold a whole record; reading through unsigned char keeps byte values above 127
// positive.
DrawRecord DrawRecord::FromBytes(const char* bytes) {
    DrawRecord record;
    record.Day = qFromLittleEndian<qint32>(bytes);
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    record.YearDrawNo = u[4];
    record.MonthDrawNo = u[5];
    for (int k = 0; k < NumbersPerDraw; ++k) {
        record.Numbers[static_cast<std::size_t>(k)] = u[6 + k];
    }
    record.Spare = u[12];
    return record;
}

DrawRecord DrawRecord::ForDraw(DayNumber day, int yearDrawNo, int monthDrawNo,
                               const std::array<int, NumbersPerDraw>& numbers) {
    DrawRecord record;
    record.Day = day;
    // Only the low byte of each ordinal is kept, so 300 is stored as 44. The numbers are narrowed
    // to a byte the same way, and Spare keeps its default.
    record.YearDrawNo = static_cast<std::uint8_t>(yearDrawNo & 0xFF);
    record.MonthDrawNo = static_cast<std::uint8_t>(monthDrawNo & 0xFF);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        record.Numbers[k] = static_cast<std::uint8_t>(numbers[k]);
    }
    return record;
}

DrawArchive::DrawArchive(QString programFolder)
    : programFolder_(std::move(programFolder)), draws_(MaxDraws + 1) {}

QString DrawArchive::FilePath() const {
    return QDir(programFolder_).filePath(FileName());
}

ArchiveStatus DrawArchive::LoadDrawArchive() {
    return LoadArchiveFile(FilePath());
}

ArchiveStatus DrawArchive::LoadArchiveFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return ArchiveStatus::Failed(ArchiveStatus::Kind::Missing,
                                     ArchiveText::tr("Manca il file archivio"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return IoFailure(path, file.errorString());
    }
    const qint64 size = file.size();
    // Only whole records are loaded: a file of 3 records plus 5 bytes loads 3 draws and reports
    // fragmentBytes 5. Every earlier return leaves draws_ and drawCount_ as they were.
    const qint64 records = size / DrawRecordSize;
    if (records > MaxDraws) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::TooLarge,
            ArchiveText::tr("Il file %1 contiene %2 estrazioni, più delle %3 che il programma può "
                            "gestire: l'archivio non è stato caricato.")
                .arg(NativePath(path))
                .arg(records)
                .arg(MaxDraws));
    }
    const QByteArray bytes = file.read(records * DrawRecordSize);
    if (bytes.size() != records * DrawRecordSize) {
        return IoFailure(path, file.errorString());
    }
    ArchiveStatus status;
    status.fragmentBytes = size - records * DrawRecordSize;
    // Clears slots left by an earlier, longer load; the slots below are overwritten record by
    // record.
    std::fill(draws_.begin() + records + 1, draws_.end(), DrawRecord{});
    DayNumber previousDay = 0;
    // With stored days of 10, 5 and 7 March, draw 2 is flagged, and draw 3 is compared with 5
    // March and passes.
    for (qint64 k = 0; k < records; ++k) {
        const auto index = static_cast<int>(k + 1);
        DrawRecord& record = draws_[static_cast<std::size_t>(index)];
        record = DrawRecord::FromBytes(bytes.constData() + k * DrawRecordSize);
        const bool dayFits = IsStorableDrawDay(record.Day);
        // Records with problems are still loaded and counted, and their indexes go to
        // recordProblemDraws. Valid days are positive, so the order test never fires while
        // previousDay is 0.
        if (!dayFits || !HasValidNumbers(record) || record.Day <= previousDay) {
            status.recordProblems.push_back(StoredRecordProblem(index, record, previousDay));
            status.recordProblemDraws.push_back(index);
        }
        // Each record is compared with the one before it only, so one wrong
        // date is reported once rather than for every draw after it.
        previousDay = dayFits ? record.Day : 0;
    }
    drawCount_ = static_cast<int>(records);
    if (!status.recordProblems.empty() || status.fragmentBytes > 0) {
        status.warning = DamageWarning(path, status);
    }
    return status;
}

QString DrawArchive::DrawDateText(int i) const {
    return DayNumberText(DrawDay(i));
}

QString DrawArchive::DrawNumbersText(int i) const {
    QString text;
    text.reserve(NumbersPerDraw * 3);
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        if (k > 1) {
            text += QLatin1Char('-');
        }
        // Zero-padded two-digit numbers joined by '-', such as "03-17-22-..."; DrawNumber is
        // called with k starting from 1.
        text += QStringLiteral("%1").arg(DrawNumber(i, k), 2, 10, QLatin1Char('0'));
    }
    return text;
}

ArchiveStatus DrawArchive::WriteDrawRecord(int i, const DrawRecord& record) const {
    const QString path = FilePath();
    // Rewrites draw i in the file only. No lock is taken, and the in-memory copy is unchanged
    // because the method is const.
    if (!QFileInfo::exists(path)) {
        return ArchiveStatus::Failed(ArchiveStatus::Kind::Missing,
                                     ArchiveText::tr("Manca il file archivio"));
    }
    ArchiveHandle file(path, 0);
    if (!file.isOpen()) {
        return OpenFailure(path, file.error(), true);
    }
    // Draw 1 is at offset 0. An index past the end of the file reads short and fails with EIO
    // before anything is written.
    const qint64 offset = static_cast<qint64>(i - 1) * DrawRecordSize;
    const auto bytes = record.ToBytes();
    std::array<char, DrawRecordSize> old{};
    errno = 0;  // a short read or write sets none
    if (::pread(file.fd(), old.data(), DrawRecordSize, offset) != DrawRecordSize) {
        return IoFailure(path, SystemErrorText(errno != 0 ? errno : EIO));
    }
    // Rewriting a record in place cuts nothing, but a failed write may have
    // torn it: the old one is put back.
    const auto rewrite = [&file, offset](const std::array<char, DrawRecordSize>& with) {
        if (::pwrite(file.fd(), with.data(), DrawRecordSize, offset) != DrawRecordSize) {
            return errno != 0 ? errno : EIO;
        }
        return ::fsync(file.fd()) == 0 ? 0 : errno;
    };
    // If the write or the fsync fails, the old bytes are written back. The first error is the one
    // reported.
    if (const int error = rewrite(bytes); error != 0) {
        rewrite(old);
        return IoFailure(path, SystemErrorText(error));
    }
    return {};
}

ArchiveStatus DrawArchive::CheckFileHoldsDrawCount(qint64 size) const {
    const QString path = FilePath();
    // The fragment test comes first: a size of 3 records plus 5 bytes is refused as Fragment even
    // when 3 draws are loaded.
    if (size % DrawRecordSize != 0) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::Fragment,
            ArchiveText::tr("Il file %1 termina con %2 byte che non formano un'estrazione "
                            "completa (forse un salvataggio interrotto): per non perdere nulla "
                            "non viene aggiunta nessuna estrazione. Togliere quei byte dal file, "
                            "o rimettere una copia integra, e riavviare il programma.")
                .arg(NativePath(path))
                .arg(size % DrawRecordSize));
    }
    // A record count that no longer matches the count loaded means another program changed the
    // file since the load.
    if (size / DrawRecordSize != drawCount_) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::Changed,
            ArchiveText::tr("Il file %1 contiene %2 estrazioni invece delle %3 caricate: è stato "
                            "modificato da un altro programma. Riavviare il programma prima di "
                            "aggiungere estrazioni.")
                .arg(NativePath(path))
                .arg(size / DrawRecordSize)
                .arg(drawCount_));
    }
    return {};
}

bool IsStorableDrawDay(DayNumber day) {
    // Computed once: 1 January 1583 through 31 December 9999, a range that excludes 0.
    static const DayNumber first = DayNumberFromDate(1, 1, 1583);
    static const DayNumber last = DayNumberFromDate(31, 12, 9999);
    return day >= first && day <= last;
}

QString DrawOrdinalsProblem(int yearNo, int monthNo) {
    // The year ordinal is checked before the month one, and only the first problem is returned.
    if (yearNo < 1 || yearNo > HighestDrawOrdinal) {
        return ArchiveText::tr(
                   "Il numero dell'estrazione da inizio anno (%1) non è valido: va da 1 a %2.")
            .arg(yearNo)
            .arg(HighestDrawOrdinal);
    }
    if (monthNo < 1 || monthNo > HighestDrawOrdinal) {
        return ArchiveText::tr(
                   "Il numero dell'estrazione da inizio mese (%1) non è valido: va da 1 a %2.")
            .arg(monthNo)
            .arg(HighestDrawOrdinal);
    }
    return {};
}

QString DrawDayProblem(DayNumber day, DayNumber previousDay, DayNumber today) {
    if (!IsStorableDrawDay(day)) {
        return ArchiveText::tr("La data dell'estrazione non è valida.");
    }
    // For an empty archive previousDay is 0, so any storable day passes this test.
    if (day <= previousDay) {
        return ArchiveText::tr("La data %1 non è successiva a quella dell'ultima estrazione (%2).")
            .arg(DayNumberText(day), DayNumberText(previousDay));
    }
    if (day > today) {
        return ArchiveText::tr(
                   "La data %1 è successiva a oggi (%2): un'estrazione non può venire "
                   "dal futuro.")
            .arg(DayNumberText(day), DayNumberText(today));
    }
    return {};
}

QString DrawSuccessorProblem(const DrawRecord& record, DayNumber previousDay, DayNumber today) {
    // Checks run in order: numbers, then ordinals, then the date. Only the first problem is
    // returned.
    if (QString problem = NumbersProblem(record); !problem.isEmpty()) {
        return problem;
    }
    if (QString problem = DrawOrdinalsProblem(record.YearDrawNo, record.MonthDrawNo);
        !problem.isEmpty()) {
        return problem;
    }
    return DrawDayProblem(record.Day, previousDay, today);
}

QString DrawArchive::ValidateNewDraw(const DrawRecord& record) const {
    // The previous day is that of the last loaded draw, or 0 when none is loaded.
    return DrawSuccessorProblem(record, drawCount_ > 0 ? DrawDay(drawCount_) : 0, Today());
}

ArchiveStatus DrawArchive::AppendDraw(const DrawRecord& record) {
    const QString path = FilePath();
    // The checks that need no file come before the lock. Everything that touches the file comes
    // after it, so the size test sees a file no other copy is writing.
    if (drawCount_ >= MaxDraws) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::Full,
            ArchiveText::tr("L'archivio %1 è pieno: contiene già %2 estrazioni, il massimo che il "
                            "programma può gestire.")
                .arg(NativePath(path))
                .arg(MaxDraws));
    }
    if (const QString problem = ValidateNewDraw(record); !problem.isEmpty()) {
        return ArchiveStatus::Failed(ArchiveStatus::Kind::Invalid, problem);
    }
    // Two copies of the program must never append at once: the second would
    // write over the first one's record.
    const AppendLock lock(path + QStringLiteral(".lock"));
    if (lock.state() != AppendLock::State::Held) {
        return LockRefusal(lock, path);
    }
    const bool creating = !QFileInfo::exists(path);
    // A missing file is created only when nothing is loaded. With draws loaded, its absence is an
    // error, not a fresh start.
    if (creating && drawCount_ > 0) {
        return ArchiveStatus::Failed(ArchiveStatus::Kind::Missing,
                                     ArchiveText::tr("Manca il file archivio"));
    }
    // O_EXCL makes creation fail rather than open a file that appeared in between.
    ArchiveHandle file(path, creating ? O_CREAT | O_EXCL : 0);
    if (!file.isOpen()) {
        return OpenFailure(path, file.error(), !creating);
    }
    const qint64 size = file.size();
    if (size < 0) {
        return IoFailure(path, SystemErrorText(file.error()));
    }
    // Catches draws appended or removed by another copy since the load, before this record goes at
    // the end.
    if (ArchiveStatus check = CheckFileHoldsDrawCount(size); !check.ok()) {
        return check;
    }
    const auto bytes = record.ToBytes();
    // A record cut short by a full disk or a size limit is cut off again, so
    // the file never keeps a fragment that would refuse every later append.
    if (const QString failure =
            AppendWhole(file.fd(), size, QByteArray(bytes.data(), DrawRecordSize));
        !failure.isEmpty()) {
        // A file this call created is removed again, so a failed first append leaves no archive
        // behind.
        if (creating) {
            ::unlink(QFile::encodeName(path).constData());
        }
        return IoFailure(path, failure);
    }
    if (creating) {
        // Done only for a newly created file, after its first record is written.
        SyncFolder(QFileInfo(path).absolutePath());
    }
    // Memory changes only after the file holds the record.
    const int index = drawCount_ + 1;
    draws_[static_cast<std::size_t>(index)] = record;
    drawCount_ = index;
    return {};
}

ArchiveStatus DrawArchive::RemoveLastDraw(const std::function<QString()>& keepCopy) {
    const QString path = FilePath();
    if (drawCount_ == 0) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::Invalid,
            ArchiveText::tr("L'archivio %1 è vuoto: non c'è nessuna estrazione da "
                            "eliminare.")
                .arg(NativePath(path)));
    }
    // The same lock as an append: a copy appending while the file is cut
    // would lose its draw or leave a hole.
    const AppendLock lock(path + QStringLiteral(".lock"));
    if (lock.state() != AppendLock::State::Held) {
        return LockRefusal(lock, path);
    }
    if (!QFileInfo::exists(path)) {
        return ArchiveStatus::Failed(ArchiveStatus::Kind::Missing,
                                     ArchiveText::tr("Manca il file archivio"));
    }
    ArchiveHandle file(path, 0);
    if (!file.isOpen()) {
        return OpenFailure(path, file.error(), true);
    }
    const qint64 size = file.size();
    if (size < 0) {
        return IoFailure(path, SystemErrorText(file.error()));
    }
    if (ArchiveStatus check = CheckFileHoldsDrawCount(size); !check.ok()) {
        return check;
    }
    // keepCopy runs after every check and before the cut. A non-empty text from it stops the
    // removal and leaves the file unchanged.
    if (keepCopy) {
        if (const QString failure = keepCopy(); !failure.isEmpty()) {
            return ArchiveStatus::Failed(ArchiveStatus::Kind::IoError, failure);
        }
    }
    // Cutting whole records only: the file never ends with part of one.
    int result = 0;
    do {
        // Here the size is a whole number of records matching drawCount_, so the cut removes
        // exactly the last draw.
        result = ::ftruncate(file.fd(), size - DrawRecordSize);
    } while (result != 0 && errno == EINTR);
    if (result != 0 || ::fsync(file.fd()) != 0) {
        return IoFailure(path, SystemErrorText(errno));
    }
    // The removed draw's slot is cleared so it holds no stale record.
    draws_[static_cast<std::size_t>(drawCount_)] = DrawRecord{};
    --drawCount_;
    return {};
}

void DrawArchive::SetDraws(const std::vector<DrawRecord>& draws) {
    // Replaces memory only, never the file: all slots are cleared, and at most MaxDraws records
    // are copied into slots 1 onward; any beyond are dropped.
    std::fill(draws_.begin(), draws_.end(), DrawRecord{});
    const std::size_t count = std::min<std::size_t>(draws.size(), MaxDraws);
    std::copy_n(draws.begin(), count, draws_.begin() + 1);
    drawCount_ = static_cast<int>(count);
}

ArchiveStatus WriteArchiveFile(const QString& path, const std::vector<DrawRecord>& draws) {
    // Records are written in the given order, without validation, as one whole file by
    // WriteWholeFile.
    QByteArray bytes;
    bytes.reserve(qsizetype(draws.size()) * DrawRecordSize);
    for (const DrawRecord& record : draws) {
        const auto recordBytes = record.ToBytes();
        bytes.append(recordBytes.data(), DrawRecordSize);
    }
    if (const QString failure = WriteWholeFile(path, bytes); !failure.isEmpty()) {
        return IoFailure(path, failure);
    }
    return {};
}

void SortIntegers(int* values, int low, int high) {
    // Sorts values[low..high] ascending, both ends inclusive, by partitioning around the middle
    // element. Trace for {3, 1, 2} with low 0 and high 2: with pivot 1, the 3 and the 1 swap to
    // give {1, 3, 2}; the call on 1..2 then swaps to give {1, 2, 3}.
    int i = low;
    int j = high;
    const int pivot = values[(low + high) / 2];
    do {
        while (values[i] < pivot) {
            ++i;
        }
        while (values[j] > pivot) {
            --j;
        }
        if (i <= j) {
            std::swap(values[i], values[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (low < j) {
        SortIntegers(values, low, j);
    }
    if (i < high) {
        SortIntegers(values, i, high);
    }
}

}  // namespace radar
