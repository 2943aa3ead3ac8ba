#pragma once

#include "calendar_dates.h"
#include "lotto_game.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace radar {

inline constexpr int MaxDraws = 7000;
inline constexpr int DrawRecordSize = 16;
// The ordinals of a draw within its year and month are stored in one byte and
// start at 1.
inline constexpr int HighestDrawOrdinal = 255;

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
    // spare slot and the padding are 0. Callers check the ordinals first
    // (DrawOrdinalsProblem), so none is ever wrapped into another value.
    static DrawRecord ForDraw(DayNumber day, int yearDrawNo, int monthDrawNo,
                              const std::array<int, NumbersPerDraw>& numbers);
};

// The outcome of an operation on the archive file. `message` names the file and
// what went wrong; it is empty on success.
struct ArchiveStatus {
    enum class Kind {
        Ok,
        Missing,
        TooLarge,
        IoError,
        Changed,
        Full,
        Invalid,
        Locked,
        ReadOnly,  // the folder or the file cannot be written
        Fragment,  // the file ends with a piece of a record
    };
    Kind kind = Kind::Ok;
    QString message;
    // A refusal of `kind` saying `message`.
    static ArchiveStatus Failed(Kind kind, QString message) {
        ArchiveStatus status;
        status.kind = kind;
        status.message = std::move(message);
        return status;
    }
    // A load can succeed and still find damage: stored records that are no
    // valid draw, one line each naming the draw's index and date, and a
    // trailing fragment of `fragmentBytes` bytes. `warning` says all of it for
    // the user, naming the file (the first few records only); empty when the
    // file is sound.
    std::vector<QString> recordProblems;
    std::vector<int> recordProblemDraws;  // the index of each of recordProblems
    qint64 fragmentBytes = 0;
    QString warning;

    // The archive was loaded (or written), whether or not it found damage.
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
    // of more than MaxDraws records is refused whole. Every record is checked
    // (numbers 1..42 and all different, a real date later than the previous
    // record's): damaged ones are loaded as they are, so the user can see and
    // mend them, and the status lists them; a trailing fragment shorter than a
    // record is not loaded and is reported.
    ArchiveStatus LoadDrawArchive();
    // The same for an archive file of any name (a master copy a service
    // reads); FilePath() stays where draws are appended.
    ArchiveStatus LoadArchiveFile(const QString& path);

    int DrawCount() const { return drawCount_; }

    // Accessors for 1 <= i <= MaxDraws, 1 <= k <= 7; a draw not stored reads 0.
    DayNumber DrawDay(int i) const { return draws_[Slot(i)].Day; }
    int DrawYearNo(int i) const { return draws_[Slot(i)].YearDrawNo; }
    int DrawMonthNo(int i) const { return draws_[Slot(i)].MonthDrawNo; }
    int DrawNumber(int i, int k) const {
        const DrawRecord& r = draws_[Slot(i)];
        return k == 7 ? r.Spare : r.Numbers[static_cast<std::size_t>(k - 1)];
    }
    // The six main numbers as stored (a damaged record shows what it holds);
    // the spare seventh slot is not among them.
    std::array<int, NumbersPerDraw> MainNumbers(int i) const {
        const DrawRecord& r = draws_[Slot(i)];
        std::array<int, NumbersPerDraw> numbers{};
        std::copy(r.Numbers.begin(), r.Numbers.end(), numbers.begin());
        return numbers;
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
    // archive is full, when another copy of the program is appending (never
    // waited for: the caller may be a window), when the folder or the file
    // cannot be written, when the file ends with a fragment of a record, or
    // when it no longer holds exactly DrawCount() records (another program
    // changed it). An empty archive whose file is missing gets the file
    // created. On success the file is one record longer, flushed and synced,
    // and DrawCount() has grown by one.
    ArchiveStatus AppendDraw(const DrawRecord& record);

    // Removes the newest draw, under the same lock and checks as an append:
    // the file is cut by one record and synced (never leaving a partial
    // record); DrawCount() falls by one. Refused on an empty archive.
    // `keepCopy`, when given, runs under the lock once the file is checked and
    // before it is cut, so the draw is kept somewhere before it leaves the
    // archive; a non-empty answer (why it could not be kept) refuses the
    // removal with nothing cut.
    ArchiveStatus RemoveLastDraw(const std::function<QString()>& keepCopy = {});

    // Works on the archive in `folder` from now on (after "Nuovo archivio");
    // LoadDrawArchive reads it.
    void UseFolder(const QString& folder) { programFolder_ = folder; }

    // Why `record` cannot follow the newest draw: numbers outside 1..42 or
    // repeated, an ordinal of 0, or a date that is not later than the newest
    // draw's or is after Today(). Empty when it can.
    QString ValidateNewDraw(const DrawRecord& record) const;

    // The day no new draw may come after: the computer's date, unless a test
    // has set another clock.
    using DayClock = std::function<DayNumber()>;
    DayNumber Today() const { return clock_ ? clock_() : TodayDayNumber(); }
    void SetClock(DayClock clock) { clock_ = std::move(clock); }

    // Replaces the in-memory content (tests, generators); no file is touched.
    void SetDraws(const std::vector<DrawRecord>& draws);

  private:
    static std::size_t Slot(int i) {
        return (i >= 1 && i <= MaxDraws) ? static_cast<std::size_t>(i) : 0;
    }
    ArchiveStatus CheckFileHoldsDrawCount(qint64 size) const;

    QString programFolder_;
    std::vector<DrawRecord> draws_;  // element 0 unused and always zero
    int drawCount_ = 0;
    DayClock clock_;
};

// Why `record` cannot be the draw after one held on `previousDay` (0: no
// previous draw) when today is `today`: numbers outside 1..42 or repeated, an
// ordinal of 0, or what DrawDayProblem finds. Empty when it can.
QString DrawSuccessorProblem(const DrawRecord& record, DayNumber previousDay, DayNumber today);

// Why a new draw cannot be held on `day`: not a date, not later than
// `previousDay`, or after `today` (no draw comes from the future). Empty when
// it can.
QString DrawDayProblem(DayNumber day, DayNumber previousDay, DayNumber today);

// Why a draw cannot carry these ordinals: each must be 1..HighestDrawOrdinal,
// the range of its byte in the file. Empty when it can.
QString DrawOrdinalsProblem(int yearNo, int monthNo);

// Whether `day` is a date a record can hold: from 1583 to 9999.
bool IsStorableDrawDay(DayNumber day);

// In-place ascending quicksort of values[low..high] (inclusive), pivot at the
// middle index; the pair and set listings depend on the order it leaves equal
// scores in.
void SortIntegers(int* values, int low, int high);

// Writes a whole archive file (tools and tests that make archives), replacing
// any file at `path` atomically.
ArchiveStatus WriteArchiveFile(const QString& path, const std::vector<DrawRecord>& draws);

}  // namespace radar
