#pragma once

#include "core/analysis_period.h"
#include "core/draw_archive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace radar {

// ------------------------------------------------------------------ Import

// The largest file an import reads: far more than every draw the archive can hold.
inline constexpr qint64 MaxImportFileSize = 4 * 1024 * 1024;

// The bad lines an import lists one by one; the rest are counted.
inline constexpr int MaxListedImportProblems = 1000;

// One line of an import file that cannot be taken, as reported: "line N:", the
// line as it stands, the reason.
struct ImportProblem {
    int line = 0;  // 1-based
    QString content;
    QString reason;
};

// What an import would do. The import is all or nothing: `problems` (bad lines
// and conflicts: a draw dated as a stored one with other numbers, or a draw
// older than the newest stored one that is not already stored) must be empty
// for anything to be written.
struct ImportPlan {
    std::vector<DrawRecord> additions;  // in order, each the successor of the one before
    int alreadyStored = 0;              // lines equal to a stored draw, skipped
    std::vector<ImportProblem> problems;  // the first MaxListedImportProblems
    int unlistedProblems = 0;             // the bad lines past them
    QStringList warnings;  // draws on a day that is not Wednesday or Saturday
    bool ok() const { return problems.empty(); }
};

// Reads an import text: one draw per line; the date as "dd/mm/yyyy" or
// "yyyy-mm-dd"; six numbers; fields separated by commas, semicolons, tabs or
// blanks; an optional header line; the year and month ordinals computed when
// absent. The columns of `radar-cli export --format csv` (index, date, year_no,
// month_no, n1..n6) are read with their ordinals, so an exported archive
// imports back byte for byte; ordinals given must follow the calendar
// (OrdinalsSequenceProblem). Dates are strict and not after `today`. A line
// with a control character (ControlCharacterAt) is a problem of its own.
ImportPlan PlanImport(const QByteArray& fileContent, const DrawArchive& archive, DayNumber today);

// Reads `path` (at most MaxImportFileSize bytes; a larger file is one problem)
// as UTF-8, or Latin-1 when it is not UTF-8, and plans its import.
ImportPlan PlanImportFile(const QString& path, const DrawArchive& archive, DayNumber today);

// The problems, one line each: "line N: <content> - <reason>".
QStringList ImportProblemLines(const ImportPlan& plan);

// What the import would add, for the preview: one line per draw ("Estrazione N
// del dd/mm/yyyy: 01-02-..."), the first numbered `firstIndex`, then how many
// would be added and how many are already stored.
QStringList ImportPlanText(const ImportPlan& plan, int firstIndex);

// Appends the plan's additions (nothing when the plan has problems). Each draw
// is appended whole and synced, so an import stopped half way leaves whole
// draws only. Returns how many were stored; `error` says why it stopped early.
int ApplyImport(DrawArchive& archive, const ImportPlan& plan, QString& error);

// ------------------------------------------------------------------ Export

// The archive or a period as CSV (the columns of DrawListingCsv) or JSON
// (DrawListingJson); written through QSaveFile when a path is given.
QByteArray ExportedDraws(const DrawArchive& archive, const AnalysisPeriod& period,
                         const QString& format);
ArchiveStatus ExportDraws(const DrawArchive& archive, const AnalysisPeriod& period,
                          const QString& format, const QString& path);

// -------------------------------------------------------------- New archive

// Creates an empty archive file in `folder` (made when missing). An existing
// archive there is refused (Kind::Invalid, saying it exists) unless `replace`
// is true. Then it is first kept under a dated name beside it
// (KeptArchiveFileName: a hard link, or a synced copy where links are not
// possible), and only then replaced atomically by the empty one, so a crash at
// any moment leaves every old draw in a whole file. `keptCopy`, when given,
// gets the copy's path (empty when there was no archive, or an empty file).
// No copy, no replacement: the archive stays as it was.
ArchiveStatus CreateEmptyArchive(const QString& folder, bool replace, QString* keptCopy = nullptr);

// The name a replaced archive is kept under: "RadarExtr-2026-12-15-154210.dat"
// for the copy made at that local time, "RadarExtr-2026-12-15-154210_02.dat"
// for the second one within that second (`attempt` 2) and so on. The names
// sort by time and are never the archive's own.
QString KeptArchiveFileName(const QDateTime& when, int attempt);

// "The previous archive is kept in FILE.", for the window and radar-cli alike.
QString KeptArchiveText(const QString& keptCopy);

// ------------------------------------------------------------- Remove last

// A line for the log that keeps a removed draw: index, date, ordinals, numbers,
// and the record's 16 bytes in hex.
QString RemovedDrawLogLine(const DrawArchive& archive, int index);

// Removes the newest draw (DrawArchive::RemoveLastDraw) and keeps `period`
// within the archive that is left. A copy of the draw is written to the
// program's log in `logFolder` (the data folder, wherever the archive is) and
// synced first: a log that cannot be written refuses the
// removal, so a draw is never gone without its copy. `removedLine` gets
// RemovedDrawLogLine's text for the draw.
ArchiveStatus RemoveNewestDraw(DrawArchive& archive, AnalysisPeriod& period,
                               const QString& logFolder, QString& removedLine);

// ------------------------------------------------------------------- Check

// One finding of the archive check.
struct ArchiveFinding {
    enum class Severity { Warning, Error };
    Severity severity = Severity::Error;
    int index = 0;  // the draw, 0 for the file as a whole
    QString text;
};

struct ArchiveCheck {
    int draws = 0;
    std::vector<ArchiveFinding> findings;
    bool clean() const;  // no error (warnings allowed)
};

// Reads the archive file again and checks: dates strictly increasing and real,
// draws on other days than Wednesday and Saturday (warnings), ordinals
// consistent with the calendar (OrdinalsSequenceProblem: year ordinal 1 at a
// new year and +1 otherwise, the same for months; the first draw within what
// its date allows), numbers in 1..42 and distinct, the record count and a
// trailing fragment.
ArchiveCheck CheckArchiveFile(const QString& path);
QStringList ArchiveCheckText(const ArchiveCheck& check);
QByteArray ArchiveCheckJson(const ArchiveCheck& check);

}  // namespace radar
