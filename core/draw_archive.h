#pragma once

#include "calendar_dates.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace radar {

inline constexpr int MaxDraws = 7000;
inline constexpr int NumbersPerDraw = 6;
inline constexpr int HighestNumber = 42;
inline constexpr int DrawRecordSize = 16;

// One record of the archive file: 16 bytes, little-endian, no header.
struct DrawRecord {
    DayNumber Day = 0;
    std::uint8_t YearDrawNo = 0;
    std::uint8_t MonthDrawNo = 0;
    std::array<std::uint8_t, NumbersPerDraw> Numbers{};
    std::uint8_t Spare = 0;

    std::array<char, DrawRecordSize> ToBytes() const;
    static DrawRecord FromBytes(const char* bytes);

    // The record for a draw being stored: ordinals keep their low byte, the
    // spare slot and the padding are 0.
    static DrawRecord ForDraw(DayNumber day, int yearDrawNo, int monthDrawNo,
                              const std::array<int, NumbersPerDraw>& numbers);
};

// The outcome of an operation on the archive file. `message` names the file and
// what went wrong; it is empty on success.
struct ArchiveStatus {
    enum class Kind { Ok, Missing, TooLarge, IoError, Changed, Full, Invalid, Locked };
    Kind kind = Kind::Ok;
    QString message;
    bool ok() const { return kind == Kind::Ok; }
};

// Every draw of the archive in memory, indexed from 1 (oldest) to DrawCount().
class DrawArchive {
  public:
    static QString FileName() { return QStringLiteral("RadarExtr.dat"); }

    // `programFolder` is where the archive file lives.
    explicit DrawArchive(QString programFolder = {});

    QString ProgramFolder() const { return programFolder_; }
    QString FilePath() const;

    // Reads the whole file. A missing file leaves the archive as it was; a file
    // of more than MaxDraws records is refused whole; a trailing fragment shorter
    // than a record is ignored.
    ArchiveStatus LoadDrawArchive();

    int DrawCount() const { return drawCount_; }
    int LatestDraw() const { return latestDraw_; }
    void SetLatestDraw(int index) { latestDraw_ = index; }

    // Accessors for 1 <= i <= MaxDraws, 1 <= k <= 7; a draw not stored reads 0.
    DayNumber DrawDay(int i) const { return draws_[Slot(i)].Day; }
    int DrawYearNo(int i) const { return draws_[Slot(i)].YearDrawNo; }
    int DrawMonthNo(int i) const { return draws_[Slot(i)].MonthDrawNo; }
    int DrawNumber(int i, int k) const {
        const DrawRecord& r = draws_[Slot(i)];
        return k == 7 ? r.Spare : r.Numbers[static_cast<std::size_t>(k - 1)];
    }
    const DrawRecord& Draw(int i) const { return draws_[Slot(i)]; }

    QString DrawDateText(int i) const;
    // "07-01-42-09-30-11": two digits each, record order, joined by "-".
    QString DrawNumbersText(int i) const;

    // Writes one record as record i-1 of the existing file (never creates it),
    // flushed and synced before returning.
    ArchiveStatus WriteDrawRecord(int i, const DrawRecord& record) const;

    // Stores a new newest draw. Refused, with nothing written, when the draw is
    // not a valid successor of the newest one (see ValidateNewDraw), when the
    // archive is full, when another copy of the program is appending, or when
    // the file no longer holds exactly DrawCount() records (another program
    // changed it). On success the file is one record longer, flushed and
    // synced, and DrawCount() and LatestDraw() have grown by one.
    ArchiveStatus AppendDraw(const DrawRecord& record);

    // Why `record` cannot follow the newest draw: numbers outside 1..42 or
    // repeated, or a date not later than the newest draw's. Empty when it can.
    QString ValidateNewDraw(const DrawRecord& record) const;

    // Replaces the in-memory content (tests, generators); no file is touched.
    void SetDraws(const std::vector<DrawRecord>& draws);

  private:
    static std::size_t Slot(int i) {
        return (i >= 1 && i <= MaxDraws) ? static_cast<std::size_t>(i) : 0;
    }
    ArchiveStatus CheckFileHoldsDrawCount() const;

    QString programFolder_;
    std::vector<DrawRecord> draws_;  // element 0 unused and always zero
    int drawCount_ = 0;
    int latestDraw_ = 0;
};

// Why `record` cannot be the draw after one held on `previousDay` (0: no
// previous draw): numbers outside 1..42 or repeated, an invalid date, or a date
// not later than `previousDay`. Empty when it can.
QString DrawSuccessorProblem(const DrawRecord& record, DayNumber previousDay);

// In-place ascending quicksort of values[low..high] (inclusive), pivot at the
// middle index; the pair and set listings depend on the order it leaves equal
// scores in.
void SortIntegers(int* values, int low, int high);

// Writes a whole archive file (tools and tests that make archives), replacing
// any file at `path` atomically.
ArchiveStatus WriteArchiveFile(const QString& path, const std::vector<DrawRecord>& draws);

}  // namespace radar
