/*
 * Reads and writes a catalogue of stored systems kept in two files: fixed-size records in
 * SystemCatalogFileName, and every system's ticket bytes packed back to back in
 * SystemDataFileName. Each record's dataOffset and dataLength locate its bytes in the data file.
 * ReadEntryTickets follows them and checks them, then either cuts the bytes into tickets of
 * positions or, for a one-byte zero marker, builds the tickets of an orthogonal grid.
 * WriteSystemCatalog rebuilds both files and recomputes every offset. Failures come back as
 * translated messages that show the path in native form.
 */
#include "system_catalog.h"
#include "core/whole_file.h"
#include "integral_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>

namespace radar {

namespace {

QString CatalogText(const char* text) {
    return QCoreApplication::translate("SystemCatalog", text);
}

// Used for messages only: files are opened with the Qt-form path, and the user is shown the native
// one.
QString NativePath(const QString& folder, const QString& name) {
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

// Positions are stored as one byte each, read back as two decimal digits.
constexpr int PositionModulus = 100;

}  // namespace

// A record is laid out as four single bytes (kind, numbers, ticket size, guarantee), then
// little-endian fields: tickets as u16 at 4, offset as i32 at 6, length as i32 at 10 and reserved
// as u16 at 14, ending at byte 16. Any bytes beyond that stay zero.
QByteArray EncodeSystemRecord(const SystemRecord& record) {
    QByteArray bytes(SystemRecordSize, '\0');
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    out[0] = record.kind;
    out[1] = record.numbers;
    out[2] = record.ticketSize;
    out[3] = record.guarantee;
    qToLittleEndian<quint16>(record.tickets, out + 4);
    qToLittleEndian<qint32>(record.dataOffset, out + 6);
    qToLittleEndian<qint32>(record.dataLength, out + 10);
    qToLittleEndian<quint16>(record.reserved, out + 14);
    return bytes;
}

// Reads the same layout, so `bytes` must hold at least 16 bytes.
SystemRecord DecodeSystemRecord(const char* bytes) {
    const uchar* in = reinterpret_cast<const uchar*>(bytes);
    SystemRecord record;
    record.kind = in[0];
    record.numbers = in[1];
    record.ticketSize = in[2];
    record.guarantee = in[3];
    record.tickets = qFromLittleEndian<quint16>(in + 4);
    record.dataOffset = qFromLittleEndian<qint32>(in + 6);
    record.dataLength = qFromLittleEndian<qint32>(in + 10);
    record.reserved = qFromLittleEndian<quint16>(in + 14);
    return record;
}

// On any failure this returns no entries and a problem text. A file length that is not a whole
// number of records is refused outright rather than read in part.
SystemCatalog LoadSystemCatalog(const QString& folder) {
    SystemCatalog catalog;
    const QString path = NativePath(folder, SystemCatalogFileName);
    QFile file(QDir(folder).filePath(SystemCatalogFileName));
    if (!file.exists()) {
        catalog.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog", "Manca il file %1.")).arg(path);
        return catalog;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        catalog.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog", "Impossibile leggere il file %1: %2"))
                .arg(path, file.errorString());
        return catalog;
    }
    const qint64 size = file.size();
    if (size % SystemRecordSize != 0) {
        catalog.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog",
                                          "Il file %1 è lungo %2 byte, che non formano un numero "
                                          "intero di sistemi da %3 byte."))
                .arg(path)
                .arg(size)
                .arg(SystemRecordSize);
        return catalog;
    }
    // Records past MaxCatalogEntries are ignored without a message.
    const qint64 count = std::min<qint64>(size / SystemRecordSize, MaxCatalogEntries);
    const QByteArray bytes = file.read(count * SystemRecordSize);
    // A short read is reported the same way as a failed open.
    if (bytes.size() != count * SystemRecordSize) {
        catalog.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog", "Impossibile leggere il file %1: %2"))
                .arg(path, file.errorString());
        return catalog;
    }
    catalog.entries.reserve(count);
    for (qint64 k = 0; k < count; ++k) {
        catalog.entries.push_back(DecodeSystemRecord(bytes.constData() + k * SystemRecordSize));
    }
    return catalog;
}

namespace {

// The marker is exactly one zero byte. Two zero bytes, or any longer data, are read as tickets.
bool IsOrthogonalMarker(const QByteArray& data) {
    return data.size() == 1 && data.at(0) == '\0';
}

// Cuts the stored bytes into tickets of positions; empty text when every
// position lies within 1..numbers.
QString SplitTickets(const QByteArray& data, const SystemRecord& entry,
                     std::vector<std::vector<int>>& tickets) {
    // Assumes data holds tickets × ticketSize bytes; ReadEntryTickets checks that before calling.
    const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
    tickets.assign(entry.tickets, {});
    for (int t = 0; t < entry.tickets; ++t) {
        tickets[t].reserve(entry.ticketSize);
        for (int k = 0; k < entry.ticketSize; ++k) {
            // Only the last two decimal digits of each byte count: 105 reads as 5, and 100 reads
            // as 0, which is rejected. The first bad position clears all tickets and is returned
            // as text.
            const int position = bytes[t * entry.ticketSize + k] % PositionModulus;
            if (position < 1 || position > entry.numbers) {
                tickets.clear();
                return QString::number(position);
            }
            tickets[t].push_back(position);
        }
    }
    return {};
}

// An empty list of tickets passes this check.
bool PositionsWithin(const std::vector<std::vector<int>>& tickets, int numbers) {
    for (const std::vector<int>& ticket : tickets) {
        for (const int position : ticket) {
            if (position < 1 || position > numbers) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Checks run in this order: the ticket size, opening the file, the bounds of offset and length,
// the read, then the contents. The first failure returns with only `problem` set.
EntryTickets ReadEntryTickets(const QString& folder, const SystemRecord& entry, int entryNumber) {
    EntryTickets result;
    const QString path = NativePath(folder, SystemDataFileName);
    // A ticket holds at most MaxTicketSize numbers; a larger size is a broken
    // record, whose tickets would take their size times 65,535 ints to hold.
    if (entry.ticketSize > MaxTicketSize) {
        result.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog",
                                          "Sistema %1: il file %2 indica schedine di %3 numeri, "
                                          "più dei %4 possibili."))
                .arg(entryNumber)
                .arg(path)
                .arg(int{entry.ticketSize})
                .arg(MaxTicketSize);
        return result;
    }
    QFile file(QDir(folder).filePath(SystemDataFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog",
                                          "Sistema %1: impossibile leggere il file %2: %3"))
                .arg(entryNumber)
                .arg(path, file.errorString());
        return result;
    }
    const qint64 offset = entry.dataOffset;
    const qint64 length = entry.dataLength;
    // The bounds are compared in 64 bits, so offset + length cannot overflow even at the largest
    // 32-bit values.
    if (offset < 0 || length < 0 || offset + length > file.size()) {
        result.problem = CatalogText(QT_TRANSLATE_NOOP(
                                         "SystemCatalog",
                                         "Sistema %1: i dati (da %2, %3 byte) escono dal file %4."))
                             .arg(entryNumber)
                             .arg(offset)
                             .arg(length)
                             .arg(path);
        return result;
    }
    // The bytes the tickets take: 10 tickets of 6 numbers need 60.
    const qint64 needed = qint64(entry.tickets) * entry.ticketSize;
    // The marker is one byte; otherwise only the tickets' own bytes are read.
    const qint64 wanted = std::min(length, std::max<qint64>(needed, 1));
    QByteArray data;
    // With a length of 61 only 60 bytes are read, and with a length of 0 nothing is read and data
    // stays empty. A failed seek or a short read is reported as a read failure.
    if (wanted > 0 && (!file.seek(offset) || (data = file.read(wanted)).size() != wanted)) {
        result.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog",
                                          "Sistema %1: impossibile leggere il file %2: %3"))
                .arg(entryNumber)
                .arg(path, file.errorString());
        return result;
    }
    if (IsOrthogonalMarker(data)) {
        // Only a guarantee of 2 builds the grid. With any other guarantee the tickets stay empty,
        // which the check below lets through, so the entry comes back with no tickets and no
        // problem.
        if (entry.guarantee == 2) {
            result.tickets = OrthogonalTickets(entry.numbers);
        }
        // The grid fits only some counts of numbers (squares, p² − p + 1 and
        // p² − p); on any other it names positions the user has not got.
        if (!PositionsWithin(result.tickets, entry.numbers)) {
            result.tickets.clear();
            result.problem =
                CatalogText(QT_TRANSLATE_NOOP("SystemCatalog",
                                              "Sistema %1: il file %2 indica uno sviluppo "
                                              "ortogonale, che non si applica a %3 numeri."))
                    .arg(entryNumber)
                    .arg(path)
                    .arg(entry.numbers);
        }
        return result;
    }
    // Catches a record whose length is shorter than its tickets need, e.g. 40 bytes where 60 are
    // needed.
    if (data.size() < needed) {
        result.problem =
            CatalogText(
                QT_TRANSLATE_NOOP("SystemCatalog",
                                  "Sistema %1: il file %2 contiene %3 byte di schedine invece "
                                  "di %4."))
                .arg(entryNumber)
                .arg(path)
                .arg(data.size())
                .arg(needed);
        return result;
    }
    const QString badPosition = SplitTickets(data, entry, result.tickets);
    if (!badPosition.isEmpty()) {
        result.problem =
            CatalogText(QT_TRANSLATE_NOOP("SystemCatalog",
                                          "Sistema %1: il file %2 contiene la posizione %3, fuori "
                                          "dai numeri da 1 a %4."))
                .arg(entryNumber)
                .arg(path, badPosition)
                .arg(entry.numbers);
    }
    return result;
}

namespace {

// The grid of the orthogonal expansion: cells (row, column) from 1, holding a
// position or 0 for an empty cell, with the shift the slope tickets wrap by.
struct OrthogonalGrid {
    int side = 0;
    // 1 when every column after the first shares position 1 in row 1; the slope tickets then wrap
    // past the last row to row 2. It is 0 when they wrap to row 1.
    int shift = 0;
    std::vector<int> cells;  // row-major, side × side
    int& At(int row, int column) { return cells[(row - 1) * side + (column - 1)]; }
};

// Picks the grid from the rounded square root. For 9 numbers: side 3, shift 0, positions 1..9 row
// by row. For 7: root 3 and 7 < 9 give side 3 and shift 1, with columns filled top down around the
// shared 1: {1,2,3}, {1,4,5}, {1,6,7}. For 6: root 2 and 6 > 4 give side 3 and shift 0; columns 1
// and 2 hold 1..6 and column 3 stays empty.
OrthogonalGrid LayOutGrid(int numbers) {
    OrthogonalGrid grid;
    const int root = int(std::lround(std::sqrt(double(numbers))));
    grid.side = numbers > root * root ? root + 1 : root;
    grid.shift = numbers < root * root ? 1 : 0;
    const int p = grid.side;
    grid.cells.assign(std::size_t(p) * p, 0);
    if (numbers == p * p) {
        for (int a = 1; a <= p; ++a) {
            for (int b = 1; b <= p; ++b) {
                grid.At(a, b) = (a - 1) * p + b;
            }
        }
        return grid;
    }
    int counter = 0;
    if (grid.shift == 1) {
        // Every column after the first shares position 1 in its top row.
        for (int b = 1; b <= p; ++b) {
            for (int a = 1; a <= p; ++a) {
                grid.At(a, b) = (b > 1 && a == 1) ? 1 : ++counter;
            }
        }
        return grid;
    }
    for (int b = 1; b < p; ++b) {
        for (int a = 1; a <= p; ++a) {
            grid.At(a, b) = ++counter;
        }
    }
    return grid;
}

// Drops empty tickets, such as the empty last column when N = p² − p.
void AddTicket(std::vector<std::vector<int>>& tickets, std::vector<int> ticket) {
    if (!ticket.empty()) {
        tickets.push_back(std::move(ticket));
    }
}

}  // namespace

// Each non-empty column becomes one ticket. Then one slope ticket is made per pair (i, r), each
// running from s + 1 to p: row i in column 1, row r in column 2, and from column 3 on the row
// moves down by i − 1 per column, wrapping past p to 1 + s. Empty cells are skipped, so a ticket
// can be shorter than the side. For 9 numbers this gives 3 columns plus 9 slopes, 12 tickets; for
// 7 it gives 3 plus 4, 7 tickets.
std::vector<std::vector<int>> OrthogonalTickets(int numbers) {
    std::vector<std::vector<int>> tickets;
    if (numbers < 1) {
        return tickets;
    }
    OrthogonalGrid grid = LayOutGrid(numbers);
    const int p = grid.side;
    const int s = grid.shift;
    for (int b = 1; b <= p; ++b) {
        std::vector<int> column;
        for (int a = 1; a <= p; ++a) {
            if (grid.At(a, b) != 0) {
                column.push_back(grid.At(a, b));
            }
        }
        AddTicket(tickets, std::move(column));
    }
    for (int i = s + 1; i <= p; ++i) {
        for (int r = s + 1; r <= p; ++r) {
            std::vector<int> slope;
            int y = r;
            for (int b = 1; b <= p; ++b) {
                int row = y;
                if (b == 1) {
                    row = i;
                } else if (b >= 3) {
                    y += i - 1;
                    if (y > p) {
                        y = y - p + s;
                    }
                    row = y;
                }
                if (grid.At(row, b) != 0) {
                    slope.push_back(grid.At(row, b));
                }
            }
            AddTicket(tickets, std::move(slope));
        }
    }
    return tickets;
}

namespace {

// An empty text from WriteWholeFile counts as success. Any other text is wrapped in a message that
// carries the native path.
QString WriteWhole(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString failure = WriteWholeFile(QDir(folder).filePath(name), bytes);
    if (!failure.isEmpty()) {
        return CatalogText(
                   QT_TRANSLATE_NOOP("SystemCatalog", "Impossibile scrivere il file %1: %2"))
            .arg(NativePath(folder, name), failure);
    }
    return {};
}

}  // namespace

// Each entry's stored offset and length are replaced. Its bytes go right after the previous
// entry's, so the first starts at 0, and after one of 60 bytes the next starts at 60.
QString WriteSystemCatalog(const QString& folder, const std::vector<CatalogEntryData>& entries) {
    QByteArray records;
    QByteArray data;
    for (const CatalogEntryData& entry : entries) {
        SystemRecord record = entry.record;
        record.dataOffset = qint32(data.size());
        record.dataLength = qint32(entry.data.size());
        records += EncodeSystemRecord(record);
        data += entry.data;
    }
    // The data first: a catalogue never points into data that is not there.
    QString problem = WriteWhole(folder, SystemDataFileName, data);
    // If the data file fails, the catalogue is not written, and only that first problem is
    // returned.
    if (problem.isEmpty()) {
        problem = WriteWhole(folder, SystemCatalogFileName, records);
    }
    return problem;
}

}  // namespace radar
