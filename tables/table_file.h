#pragma once

#include "core/lotto_game.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace radar {

// The tables file "RadarTab.dat": 250 records of 2048 bytes, no header.
inline constexpr int TableCount = 250;
inline constexpr int TableRecordSize = 2048;
inline constexpr int TableDescriptionSize = 128;
inline constexpr int TableShortNameSize = 28;
inline constexpr int TableSide = HighestNumber;  // 42 x 42 cells are stored
inline constexpr int TableEditColumns = 30;      // only columns 1..30 are shown and used
inline constexpr int TableTrailerSize = 128;

// cells[row - 1][column - 1]: the number in table row `row` (which stands for
// the number `row`), column `column`; 0 = empty. Ints, so a grid being edited
// can hold what the user typed (negative or above 42) until it is checked.
using TableCells = std::array<std::array<int, TableSide>, TableSide>;

// One record. Texts are single-byte (Latin-1) on disk.
struct TableRecord {
    QString description;  // exactly 128 characters, blank-padded, as stored
    QString shortName;    // exactly 28 characters
    QString trailer;      // exactly 128 characters; "." x 128 when written here
    TableCells cells{};

    QString TrimmedDescription() const { return description.trimmed(); }
    QString TrimmedShortName() const { return shortName.trimmed(); }

    // 2048 bytes. Cells outside 0..255 cannot be stored: check first (see
    // InvalidTableCells).
    QByteArray ToBytes() const;
    static TableRecord FromBytes(const char* bytes);  // TableRecordSize bytes
    // A record as this program writes it: texts cut or blank-padded to size,
    // the trailer all ".", columns 31..42 stored as 0.
    static TableRecord Make(const QString& description, const QString& shortName,
                            const TableCells& cells);
};

// The outcome of an operation on the tables file; `message` names the file
// and what went wrong, in the language in force.
struct TableFileStatus {
    enum class Kind { Ok, Missing, Short, Exists, IoError, OutOfRange };
    Kind kind = Kind::Ok;
    QString message;
    bool ok() const { return kind == Kind::Ok; }
};

class TablesFile {
  public:
    static QString FileName() { return QStringLiteral("RadarTab.dat"); }

    explicit TablesFile(QString programFolder);
    QString FilePath() const;

    // Ok when the file exists and holds at least TableCount records.
    TableFileStatus Check() const;
    // `LoadTable`: record 0..249.
    TableFileStatus LoadTable(int record, TableRecord& table) const;
    // The trimmed descriptions of records 0..249, in file order.
    TableFileStatus LoadDescriptions(QStringList& descriptions) const;
    // Replaces record 0..249 and nothing else. The whole file is rewritten
    // through a temporary file renamed over the old one, so a failed write
    // leaves the old file whole.
    TableFileStatus WriteTable(int record, const TableRecord& table) const;
    // A new file of TableCount empty records (blank descriptions, trailer ".");
    // refused (Exists) when a file is already there: it is never overwritten.
    TableFileStatus CreateEmpty() const;

  private:
    QString programFolder_;
};

// The bytes of a file of TableCount empty records.
QByteArray EmptyTablesFileBytes();

}  // namespace radar
