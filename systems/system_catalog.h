#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace radar {

inline const QString SystemCatalogFileName = QStringLiteral("RadarSis1.dat");
inline const QString SystemDataFileName = QStringLiteral("RadarSis2.dat");

inline constexpr int SystemRecordSize = 16;
// The catalogue holds at most this many entries; later records are ignored.
inline constexpr int MaxCatalogEntries = 2000;

enum class SystemKind : quint8 { Orthogonal = 1, ReducedOrthogonal = 2, Reduced = 3 };

// One 16-byte record of the catalogue file, packed and little-endian:
// kind, numbers, ticket size, guarantee (bytes), tickets (u16), data offset
// (i32), data length (i32), reserved (u16, kept as read).
struct SystemRecord {
    quint8 kind = 0;        // SystemKind
    quint8 numbers = 0;     // N, the count of numbers the system is built on
    quint8 ticketSize = 0;  // numbers per ticket, 2..10
    quint8 guarantee = 0;   // 2 ambo .. 5 cinquina
    quint16 tickets = 0;
    qint32 dataOffset = 0;
    qint32 dataLength = 0;
    quint16 reserved = 0;
    friend bool operator==(const SystemRecord&, const SystemRecord&) = default;
};

QByteArray EncodeSystemRecord(const SystemRecord& record);
// `bytes` holds at least SystemRecordSize bytes.
SystemRecord DecodeSystemRecord(const char* bytes);

// The entries of the catalogue file in file order; entry number e (from 1) is
// entries[e - 1]. `problem` is empty when the file was read, otherwise it says
// what went wrong and names the file (the entries are then empty).
struct SystemCatalog {
    std::vector<SystemRecord> entries;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Reads "RadarSis1.dat" of `folder`. A missing or unreadable file, or one whose
// size is not a whole number of records, is a problem; more than
// MaxCatalogEntries records keep the first ones.
SystemCatalog LoadSystemCatalog(const QString& folder);

// The tickets of one entry as positions 1..N into the user's numbers, in stored
// order, or the problem that stops the expansion (empty when there is none).
struct EntryTickets {
    std::vector<std::vector<int>> tickets;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Reads the entry's data from "RadarSis2.dat" of `folder`: the single byte 0
// is the orthogonal marker (expanded by OrthogonalTickets when the guarantee is
// ambo, no tickets otherwise); anything else must hold tickets × ticket size
// bytes, each a position 1..N (byte modulo 100). Data shorter than that, a
// position outside 1..N, a range outside the file or an unreadable file are
// problems naming the entry and the file; nothing is read past the entry's data.
EntryTickets ReadEntryTickets(const QString& folder, const SystemRecord& entry, int entryNumber);

// The orthogonal expansion of N numbers as positions: the column tickets, then
// the slope tickets, as the grid of side round(sqrt(N)) gives them.
std::vector<std::vector<int>> OrthogonalTickets(int numbers);

// One entry to store: its record (offset and length are filled in when written)
// and its data bytes (the single 0 byte for an orthogonal entry).
struct CatalogEntryData {
    SystemRecord record;
    QByteArray data;
};

// Writes both catalogue files into `folder`, each replaced as a whole (never
// half-written). Returns an empty text, or what went wrong.
QString WriteSystemCatalog(const QString& folder, const std::vector<CatalogEntryData>& entries);

}  // namespace radar
