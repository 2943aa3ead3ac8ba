/*
 * Reads and writes a file of TableCount fixed-size records with no header: each record holds a
 * description, a short name, a TableSide by TableSide grid of one-byte cells and a trailer.
 * TableRecord converts one record between those bytes and Qt strings and ints, and TablesFile
 * builds the path under the program folder. Each TablesFile operation opens the file itself
 * through OpenWhole, so no handle is kept between calls. Failures come back as a TableFileStatus
 * whose translated message names the file. WriteTable reads the whole file, replaces one record in
 * memory and hands the whole buffer to WriteWholeFile.
 */
#include "table_file.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace radar {

namespace {

// Gives this file a tr() whose translation context is "TablesFile", so the messages below are
// looked up under that name.
class TableFileText {
    Q_DECLARE_TR_FUNCTIONS(TablesFile)
};

// Byte layout of one record: description at 0, short name at 128, cells at 156, trailer at
// TrailerOffset. The static_assert stops the build unless the parts fill exactly 2048 bytes, and
// with these sizes that holds only for a 42 by 42 grid: 2048 - 128 - 156 = 1764 = 42 × 42.
constexpr int ShortNameOffset = TableDescriptionSize;
constexpr int CellsOffset = ShortNameOffset + TableShortNameSize;
constexpr int TrailerOffset = CellsOffset + TableSide * TableSide;
static_assert(TrailerOffset + TableTrailerSize == TableRecordSize);

// The smallest file OpenWhole accepts: 250 × 2048 = 512000 bytes.
constexpr qint64 WholeFileSize = qint64(TableCount) * TableRecordSize;

// A text cut or blank-padded to `size` characters.
QString Fitted(const QString& text, int size) {
    // Longer text is cut and shorter text is padded, so the length is always `size`: "Ab" with
    // size 4 becomes "Ab  ".
    return text.left(size).leftJustified(size, QLatin1Char(' '));
}

// Latin-1 bytes of exactly `size`; a character outside Latin-1 becomes "?".
void PutText(QByteArray& bytes, int offset, const QString& text, int size) {
    // Each QChar becomes one byte, so the replaced span keeps its length and the record stays 2048
    // bytes.
    const QByteArray latin = Fitted(text, size).toLatin1();
    bytes.replace(offset, size, latin);
}

QString NativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

TableFileStatus Failure(TableFileStatus::Kind kind, QString message) {
    TableFileStatus status;
    status.kind = kind;
    status.message = std::move(message);
    return status;
}

TableFileStatus IoFailure(const QString& path, const QString& reason) {
    return Failure(
        TableFileStatus::Kind::IoError,
        TableFileText::tr("Errore con il file delle tabelle %1: %2").arg(NativePath(path), reason));
}

TableFileStatus Exists(const QString& path) {
    return Failure(TableFileStatus::Kind::Exists,
                   TableFileText::tr("Il file delle tabelle %1 esiste già: non viene sovrascritto.")
                       .arg(NativePath(path)));
}

// The user sees 1-based numbers: record index 250 is reported as table 251.
TableFileStatus OutOfRange(int record) {
    return Failure(TableFileStatus::Kind::OutOfRange,
                   TableFileText::tr("La tabella %1 non esiste: le tabelle vanno da 1 a %2.")
                       .arg(record + 1)
                       .arg(TableCount));
}

// Opens the file for reading and checks it holds every record; `file` is open
// only when the result is Ok.
TableFileStatus OpenWhole(const QString& path, QFile& file) {
    // A missing file gets its own kind, Missing, which the editor treats as the one case where it
    // offers to create a new file. A folder with that name gets IoError instead.
    if (!QFileInfo::exists(path)) {
        return Failure(TableFileStatus::Kind::Missing,
                       TableFileText::tr("Manca il file delle tabelle %1.").arg(NativePath(path)));
    }
    if (QFileInfo(path).isDir()) {
        return IoFailure(path, TableFileText::tr("è una cartella, non un file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return IoFailure(path, file.errorString());
    }
    // A longer file is accepted. A shorter one reports how many whole records it holds: 300000
    // bytes gives 300000 / 2048 = 146.
    if (file.size() < WholeFileSize) {
        const qint64 records = file.size() / TableRecordSize;
        file.close();
        return Failure(
            TableFileStatus::Kind::Short,
            TableFileText::tr("Il file delle tabelle %1 contiene %2 tabelle invece di %3.")
                .arg(NativePath(path))
                .arg(records)
                .arg(TableCount));
    }
    // A default status is Ok with an empty message.
    return {};
}

// Reads `size` bytes at `offset`; false when they are not all there.
bool ReadAt(QFile& file, qint64 offset, char* into, qint64 size) {
    return file.seek(offset) && file.read(into, size) == size;
}

}  // namespace

// The buffer starts zero-filled and each part overwrites exactly its own span, so the result is
// always TableRecordSize bytes.
QByteArray TableRecord::ToBytes() const {
    QByteArray bytes(TableRecordSize, '\0');
    PutText(bytes, 0, description, TableDescriptionSize);
    PutText(bytes, ShortNameOffset, shortName, TableShortNameSize);
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableSide; ++column) {
            const int value = cells[std::size_t(row)][std::size_t(column)];
            // A value a byte cannot hold is stored as empty rather than
            // wrapped into some other number.
            bytes[CellsOffset + row * TableSide + column] =
                char(value >= 0 && value <= 255 ? value : 0);
        }
    }
    PutText(bytes, TrailerOffset, trailer, TableTrailerSize);
    return bytes;
}

// The caller must pass at least TableRecordSize bytes. Texts keep their full stored width,
// untrimmed.
TableRecord TableRecord::FromBytes(const char* bytes) {
    TableRecord record;
    record.description = QString::fromLatin1(bytes, TableDescriptionSize);
    record.shortName = QString::fromLatin1(bytes + ShortNameOffset, TableShortNameSize);
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableSide; ++column) {
            // Read as unsigned, so a byte of 200 gives 200 and not a negative number.
            record.cells[std::size_t(row)][std::size_t(column)] =
                static_cast<unsigned char>(bytes[CellsOffset + row * TableSide + column]);
        }
    }
    record.trailer = QString::fromLatin1(bytes + TrailerOffset, TableTrailerSize);
    return record;
}

// Copies only the first TableEditColumns columns. The rest keep the zeros from the `cells{}`
// initializer.
TableRecord TableRecord::Make(const QString& description, const QString& shortName,
                              const TableCells& cells) {
    TableRecord record;
    record.description = Fitted(description, TableDescriptionSize);
    record.shortName = Fitted(shortName, TableShortNameSize);
    record.trailer = QString(TableTrailerSize, QLatin1Char('.'));
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            record.cells[std::size_t(row)][std::size_t(column)] =
                cells[std::size_t(row)][std::size_t(column)];
        }
    }
    return record;
}

TablesFile::TablesFile(QString programFolder) : programFolder_(std::move(programFolder)) {}

QString TablesFile::FilePath() const {
    return QDir(programFolder_).filePath(FileName());
}

// The QFile closes when it goes out of scope, so Check leaves nothing open.
TableFileStatus TablesFile::Check() const {
    QFile file(FilePath());
    return OpenWhole(FilePath(), file);
}

TableFileStatus TablesFile::LoadTable(int record, TableRecord& table) const {
    // Checked before the file is touched, so a bad index is reported as OutOfRange even when the
    // file is missing.
    if (record < 0 || record >= TableCount) {
        return OutOfRange(record);
    }
    QFile file(FilePath());
    TableFileStatus status = OpenWhole(FilePath(), file);
    if (!status.ok()) {
        return status;
    }
    QByteArray bytes(TableRecordSize, '\0');
    // Record n starts at n × 2048: record 3 starts at byte 6144.
    if (!ReadAt(file, qint64(record) * TableRecordSize, bytes.data(), TableRecordSize)) {
        return IoFailure(FilePath(), file.errorString());
    }
    table = TableRecord::FromBytes(bytes.constData());
    return {};
}

// Reads only the first TableDescriptionSize bytes of each record. `descriptions` is assigned only
// after all records are read, so a failure leaves the caller's list as it was.
TableFileStatus TablesFile::LoadDescriptions(QStringList& descriptions) const {
    QFile file(FilePath());
    TableFileStatus status = OpenWhole(FilePath(), file);
    if (!status.ok()) {
        return status;
    }
    QStringList read;
    read.reserve(TableCount);
    char text[TableDescriptionSize];
    for (int record = 0; record < TableCount; ++record) {
        if (!ReadAt(file, qint64(record) * TableRecordSize, text, TableDescriptionSize)) {
            return IoFailure(FilePath(), file.errorString());
        }
        read.append(QString::fromLatin1(text, TableDescriptionSize).trimmed());
    }
    descriptions = read;
    return {};
}

TableFileStatus TablesFile::WriteTable(int record, const TableRecord& table) const {
    if (record < 0 || record >= TableCount) {
        return OutOfRange(record);
    }
    QByteArray whole;
    {
        QFile file(FilePath());
        TableFileStatus status = OpenWhole(FilePath(), file);
        if (!status.ok()) {
            return status;
        }
        whole = file.readAll();
        // Any short read of the whole content is an IoError, so a partial buffer is never written
        // back.
        if (whole.size() != file.size()) {
            return IoFailure(FilePath(), file.errorString());
        }
    }
    // ToBytes always yields 2048 bytes, so the replacement keeps the file size.
    whole.replace(qint64(record) * TableRecordSize, TableRecordSize, table.ToBytes());
    // Records past the 250th, should a file have them, are kept as they are.
    if (const QString failure = WriteWholeFile(FilePath(), whole); !failure.isEmpty()) {
        return IoFailure(FilePath(), failure);
    }
    return {};
}

TableFileStatus TablesFile::CreateEmpty() const {
    const QString path = FilePath();
    // QFileInfo::exists follows links, so a link to nothing reports false. isSymLink also refuses
    // such a link.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        return Exists(path);
    }
    // Created whole under its name in one step, and never over a file that
    // appeared since the check above.
    if (const QString failure = CreateWholeFile(path, EmptyTablesFileBytes());
        !failure.isEmpty()) {
        // If creation failed because a file now stands at the path, this reports Exists rather
        // than a generic IoError.
        if (QFileInfo::exists(path)) {
            return Exists(path);
        }
        return IoFailure(path, failure);
    }
    return {};
}

QByteArray EmptyTablesFileBytes() {
    // One empty record (blank texts, "." trailer, zero cells) is built once and repeated 250
    // times, giving 512000 bytes.
    const QByteArray record = TableRecord::Make({}, {}, {}).ToBytes();
    QByteArray bytes;
    bytes.reserve(WholeFileSize);
    for (int r = 0; r < TableCount; ++r) {
        bytes.append(record);
    }
    return bytes;
}

}  // namespace radar
