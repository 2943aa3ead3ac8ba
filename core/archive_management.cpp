/*
 * Imports draws from a text file, and also exports, creates, trims and checks the archive. Import
 * has two steps. PlanImport or PlanImportFile decodes the bytes, and ImportPlanner reads each line
 * into a draw; that draw either matches a stored day or is appended after the newest draw, and
 * every problem and warning is collected in an ImportPlan. ApplyImport then appends the planned
 * additions, and only when plan.ok() holds. RemoveNewestDraw logs the draw before cutting it and
 * narrows the period to the shorter archive. CheckArchiveFile gathers load problems, weekday
 * warnings and ordinal mismatches, which ArchiveCheckText and ArchiveCheckJson print.
 */
#include "archive_management.h"
#include "whole_file.h"

#include "draw_entry.h"
#include "draw_listing.h"
#include "log_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

namespace radar {

namespace {

class ManagementText {
    Q_DECLARE_TR_FUNCTIONS(ArchiveManagement)
};

// Longer than any line a draw can take: such a line is refused unread.
constexpr qsizetype MaxImportLineLength = 1000;
// How much of a refused line the report repeats.
constexpr qsizetype ShownLineLength = 80;

QString NativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Bytes no text file holds: C0 controls other than tab, CR and LF, and DEL.
bool HasControlBytes(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Tab, CR and LF pass so that tab-separated and CRLF files are accepted; a single other
        // control byte or DEL refuses the whole file.
        if ((u < 0x20 && u != '\t' && u != '\r' && u != '\n') || u == 0x7F) {
            return true;
        }
    }
    return false;
}

// The file as text: UTF-8 (an initial byte-order mark dropped), else Latin-1;
// nothing when it is neither.
std::optional<QString> DecodeImportText(const QByteArray& bytes) {
    if (HasControlBytes(bytes)) {
        return std::nullopt;
    }
    // The whole buffer is decoded at once; any invalid UTF-8 sequence makes the whole file read as
    // Latin-1 instead, where every byte maps to a character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
    }
    // The mark is looked for after decoding, as the character U+FEFF at the very start.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

bool IsDigits(const QString& field) {
    // The pattern is anchored, so "12a" and an empty field both fail; it is static, so it is
    // compiled only once.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(field).hasMatch();
}

bool LooksLikeDate(const QString& field) {
    // Either separator is accepted in any mix, e.g. "01/02-2020" matches; whether the date is real
    // is left to ImportDay.
    static const QRegularExpression date(QStringLiteral("^\\d+[/-]\\d+[/-]\\d+$"));
    return date.match(field).hasMatch();
}

// A first line without a single number or date names the columns.
bool IsHeaderLine(const QStringList& fields) {
    // Used only on the first non-blank line (see Plan): "data,n1,n2" is a header, "data,1,2" is
    // not.
    return std::none_of(fields.begin(), fields.end(), [](const QString& field) {
        return IsDigits(field) || LooksLikeDate(field);
    });
}

QStringList SplitFields(const QString& line) {
    // Blanks around a comma, semicolon or tab belong to the separator; an
    // empty field between two separators stays, so it can be reported.
    static const QRegularExpression separator(QStringLiteral("\\s*[,;\\t]\\s*|\\s+"));
    return line.trimmed().split(separator);
}

std::optional<DayNumber> ImportDay(const QString& field) {
    // A slash selects the day/month/year reading; anything else goes to the ISO year-month-day
    // reading.
    return field.contains(QLatin1Char('/')) ? StrictDayNumberFromText(field)
                                            : StrictDayNumberFromIsoText(field);
}

// A small whole number (an ordinal, a draw number, an index); nothing for text
// or more digits than any of them has.
std::optional<int> SmallNumber(const QString& field) {
    // The five-digit cap keeps toInt within range: "123456" is refused while "00042" reads as 42.
    if (!IsDigits(field) || field.size() > 5) {
        return std::nullopt;
    }
    return field.toInt();
}

QString ShownLine(const QString& line) {
    // Cut to 80 characters plus "..." so that one overlong line cannot flood the report.
    return line.size() > ShownLineLength ? line.left(ShownLineLength) + QStringLiteral("...")
                                         : line;
}

// One line read into a draw, before it is compared with the archive.
struct ImportLine {
    int index = 0;  // 0 when the line gives none
    DayNumber day = 0;
    // Set only by 9- and 10-field lines; otherwise the planner derives the ordinals from the draw
    // before.
    std::optional<DrawOrdinals> ordinals;
    std::array<int, NumbersPerDraw> numbers{};
};

// Reads the fields of one line; `reason` says why it cannot be a draw.
std::optional<ImportLine> ReadImportLine(const QStringList& fields, QString& reason) {
    const auto count = fields.size();
    // The field count picks the layout: 7 is the date and the numbers, 9 puts the year and month
    // ordinals between them, and 10 adds an index in front.
    if (count != 7 && count != 9 && count != 10) {
        reason = ManagementText::tr(
                     "%1 campi: servono la data e sei numeri (7), con i numeri da inizio anno e "
                     "mese (9), o con l'indice davanti (10).")
                     .arg(count);
        return std::nullopt;
    }
    // Empty fields are caught before any parsing, so the message names their 1-based position;
    // e.g. "1,,2,..." reports field 2.
    for (qsizetype k = 0; k < count; ++k) {
        if (fields.at(k).isEmpty()) {
            reason = ManagementText::tr("Il campo %1 è vuoto.").arg(k + 1);
            return std::nullopt;
        }
    }
    ImportLine line;
    qsizetype next = 0;
    // next walks through the fields: it starts on the index for 10 fields and on the date
    // otherwise.
    if (count == 10) {
        const std::optional<int> index = SmallNumber(fields.at(next++));
        if (!index || *index < 1) {
            // The message quotes fields.at(0), which is the index, since only the 10-field layout
            // reaches this point.
            reason =
                ManagementText::tr("L'indice \"%1\" non è un numero valido.").arg(fields.at(0));
            return std::nullopt;
        }
        line.index = *index;
    }
    const QString dateText = fields.at(next++);
    const std::optional<DayNumber> day = ImportDay(dateText);
    // A date that parses but cannot be stored in a record is refused the same way.
    if (!day || !IsStorableDrawDay(*day)) {
        reason = ManagementText::tr("La data \"%1\" non è valida (GG/MM/AAAA o AAAA-MM-GG).")
                     .arg(dateText);
        return std::nullopt;
    }
    line.day = *day;
    if (count >= 9) {
        const std::optional<int> yearNo = SmallNumber(fields.at(next));
        const std::optional<int> monthNo = SmallNumber(fields.at(next + 1));
        if (!yearNo || !monthNo) {
            reason = ManagementText::tr(
                         "I numeri dell'estrazione da inizio anno e mese (\"%1\", "
                         "\"%2\") non sono numeri.")
                         .arg(fields.at(next), fields.at(next + 1));
            return std::nullopt;
        }
        // The two ordinals are judged as a pair, and DrawOrdinalsProblem's text becomes the reason
        // unchanged.
        if (QString problem = DrawOrdinalsProblem(*yearNo, *monthNo); !problem.isEmpty()) {
            reason = problem;
            return std::nullopt;
        }
        line.ordinals = DrawOrdinals{*yearNo, *monthNo};
        next += 2;
    }
    // The numbers are always the last fields: they start at field 1, 3 or 4 (0-based) for 7, 9 or
    // 10 fields.
    for (int k = 0; k < NumbersPerDraw; ++k) {
        const QString& field = fields.at(next + k);
        const std::optional<int> number = SmallNumber(field);
        if (!number) {
            reason = ManagementText::tr("\"%1\" non è un numero.").arg(field);
            return std::nullopt;
        }
        // Checked here: a value past a byte would be stored as another number.
        if (*number < 1 || *number > HighestNumber) {
            reason = ManagementText::tr("Il numero %1 è fuori dall'intervallo da 1 a %2.")
                         .arg(*number)
                         .arg(HighestNumber);
            return std::nullopt;
        }
        line.numbers[static_cast<std::size_t>(k)] = *number;
    }
    return line;
}

bool SameNumbers(const DrawRecord& record, const std::array<int, NumbersPerDraw>& numbers) {
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // Compared position by position, so the same numbers in another order count as different.
        if (record.Numbers[k] != numbers[k]) {
            return false;
        }
    }
    return true;
}

QString NumbersText(const std::array<int, NumbersPerDraw>& numbers) {
    QStringList parts;
    for (const int number : numbers) {
        // Each number gets two digits with zero padding and the numbers are joined by hyphens;
        // e.g. 5, 17 and 42 give "05-17-42".
        parts.append(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    return parts.join(QLatin1Char('-'));
}

QString RecordNumbersText(const DrawRecord& record) {
    std::array<int, NumbersPerDraw> numbers{};
    // Copied into an int array so that a stored record and a read line print in the same way.
    std::copy(record.Numbers.begin(), record.Numbers.end(), numbers.begin());
    return NumbersText(numbers);
}

// Plans the import of the lines of `text` against `archive`.
class ImportPlanner {
  public:
    // The index is filled from the newest draw down and insert replaces, so if two stored draws
    // share a day, the lower index is the one kept.
    ImportPlanner(const DrawArchive& archive, DayNumber today) : archive_(archive), today_(today) {
        for (int i = archive.DrawCount(); i >= 1; --i) {
            storedDays_.insert(archive.DrawDay(i), i);
        }
    }

    void Plan(const QString& text, ImportPlan& plan) {
        // The text is split on LF only; a CR left at the end of a line is chopped below, so LF and
        // CRLF files read alike.
        const QStringList lines = text.split(QLatin1Char('\n'));
        bool seenFirst = false;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QString line = lines.at(k);
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            // Blank lines are skipped without being counted, yet the line numbers still follow the
            // file.
            if (line.trimmed().isEmpty()) {
                continue;
            }
            const int lineNo = static_cast<int>(k + 1);
            if (line.size() > MaxImportLineLength) {
                plan.problems.push_back(
                    {lineNo, ShownLine(line),
                     ManagementText::tr("La riga è lunga %1 caratteri, troppi per un'estrazione.")
                         .arg(line.size())});
                // An overlong first line still counts as the first line, so a later line can never
                // be taken as a header.
                seenFirst = true;
                continue;
            }
            const QStringList fields = SplitFields(line);
            // Only the first non-blank line may be a header; a header-like line later on is read
            // as a draw and fails.
            if (!seenFirst) {
                seenFirst = true;
                if (IsHeaderLine(fields)) {
                    continue;
                }
            }
            // readLines_ counts every line read as a draw, valid or not, so a file holding only a
            // header gets the empty-file problem.
            ++readLines_;
            QString reason;
            // A line that parses is passed to Place, and an empty reason from Place means the line
            // was accepted.
            if (const std::optional<ImportLine> draw = ReadImportLine(fields, reason)) {
                reason = Place(*draw, lineNo, plan);
            }
            if (!reason.isEmpty()) {
                plan.problems.push_back({lineNo, ShownLine(line), reason});
            }
        }
        // The empty-file problem is added only when nothing else went wrong, e.g. for a file that
        // has only a header row.
        if (readLines_ == 0 && plan.problems.empty()) {
            plan.problems.push_back(
                {0, QString(), ManagementText::tr("Il file non contiene nessuna estrazione.")});
        }
    }

  private:
    // Puts one draw into the plan; says why it cannot go there.
    QString Place(const ImportLine& line, int lineNo, ImportPlan& plan) {
        // nextIndex is the index this draw would take if appended: the stored draws plus those
        // already planned, plus one.
        const int nextIndex = archive_.DrawCount() + static_cast<int>(plan.additions.size()) + 1;
        // A day that is already stored is a re-import. It is accepted only with the same numbers,
        // before any new draw, and after the last stored draw already matched.
        if (const auto stored = storedDays_.constFind(line.day); stored != storedDays_.cend()) {
            const int index = stored.value();
            const DrawRecord& record = archive_.Draw(index);
            if (!SameNumbers(record, line.numbers)) {
                return ManagementText::tr(
                           "In archivio l'estrazione %1 dello stesso giorno ha altri numeri (%2): "
                           "non viene sostituita.")
                    .arg(index)
                    .arg(RecordNumbersText(record));
            }
            // Once additions have begun, or when this stored draw does not come after the last
            // matched one, the line is out of order; DrawDayProblem explains why against the
            // previous day.
            if (!plan.additions.empty() || index <= lastStoredMatch_) {
                return DrawDayProblem(line.day, PreviousDay(plan), today_);
            }
            // An index given on the line must agree with the stored index; 0 means the line gave
            // none.
            if (line.index != 0 && line.index != index) {
                return ManagementText::tr(
                           "L'indice %1 non corrisponde: in archivio è l'estrazione "
                           "%2.")
                    .arg(line.index)
                    .arg(index);
            }
            // lastStoredMatch_ makes matched stored draws climb strictly: matching draw 5 and then
            // draw 3 is refused.
            lastStoredMatch_ = index;
            ++plan.alreadyStored;
            return {};
        }
        // New draws may only come after the newest stored day, so a day that is not stored but
        // falls between stored days is refused here.
        if (archive_.DrawCount() > 0 && line.day <= archive_.DrawDay(archive_.DrawCount())) {
            return ManagementText::tr(
                       "L'estrazione è precedente all'ultima dell'archivio (%1): "
                       "l'archivio cresce solo alla fine.")
                .arg(archive_.DrawDateText(archive_.DrawCount()));
        }
        if (line.index != 0 && line.index != nextIndex) {
            return ManagementText::tr("L'indice %1 non è quello della prossima estrazione (%2).")
                .arg(line.index)
                .arg(nextIndex);
        }
        // For example, with MaxDraws draws stored and nothing planned, nextIndex is MaxDraws + 1
        // and the line is refused.
        if (nextIndex > MaxDraws) {
            return ManagementText::tr(
                       "L'archivio sarebbe più grande delle %1 estrazioni che il "
                       "programma può gestire.")
                .arg(MaxDraws);
        }
        // Ordinals given on the line are used as they are; otherwise they are computed as the draw
        // entry would, from the previous planned or stored draw.
        const DrawOrdinals ordinals =
            line.ordinals ? *line.ordinals : PlannedOrdinals(plan, line.day);
        if (QString problem = DrawOrdinalsProblem(ordinals.yearNo, ordinals.monthNo);
            !problem.isEmpty()) {
            return problem;
        }
        const DrawRecord record =
            DrawRecord::ForDraw(line.day, ordinals.yearNo, ordinals.monthNo, line.numbers);
        // The successor check compares the draw with the last planned draw, or the newest stored
        // one, and with today.
        if (QString problem = DrawSuccessorProblem(record, PreviousDay(plan), today_);
            !problem.isEmpty()) {
            return problem;
        }
        // The draw is added before the weekday test, so a draw on an unusual weekday is still
        // imported, with a warning tagged by its line number.
        plan.additions.push_back(record);
        if (const QString warning = WeekdayWarning(line.day); !warning.isEmpty()) {
            plan.warnings.append(ManagementText::tr("riga %1: %2").arg(lineNo).arg(warning));
        }
        return {};
    }

    DayNumber PreviousDay(const ImportPlan& plan) const {
        if (!plan.additions.empty()) {
            return plan.additions.back().Day;
        }
        // Gives 0 for an empty archive, where there is no previous day.
        return archive_.DrawCount() > 0 ? archive_.DrawDay(archive_.DrawCount()) : 0;
    }

    // The ordinals the draw entry would give: after the draw planned before
    // this one, or the newest stored one.
    DrawOrdinals PlannedOrdinals(const ImportPlan& plan, DayNumber day) const {
        // With no planned draw yet, the archive's own next ordinals are used; after that, each
        // planned draw counts on from the one before it.
        if (plan.additions.empty()) {
            return NextOrdinals(archive_, day);
        }
        const DrawRecord& previous = plan.additions.back();
        return OrdinalsAfter(previous.Day, {previous.YearDrawNo, previous.MonthDrawNo}, day);
    }

    const DrawArchive& archive_;
    DayNumber today_;
    QHash<DayNumber, int> storedDays_;
    int lastStoredMatch_ = 0;
    int readLines_ = 0;
};

ImportPlan FileProblem(const QString& reason) {
    ImportPlan plan;
    plan.problems.push_back({0, QString(), reason});
    return plan;
}

}  // namespace

ImportPlan PlanImport(const QByteArray& fileContent, const DrawArchive& archive, DayNumber today) {
    // The size limit is checked before decoding; the message shows the limit in KB, rounded down.
    if (fileContent.size() > MaxImportFileSize) {
        return FileProblem(
            ManagementText::tr(
                "Il file supera %1 KB, più di qualsiasi archivio: non è stato letto.")
                .arg(MaxImportFileSize / 1024));
    }
    const std::optional<QString> text = DecodeImportText(fileContent);
    if (!text) {
        return FileProblem(ManagementText::tr(
            "Il file non è un testo (contiene caratteri di controllo): non è stato letto."));
    }
    ImportPlan plan;
    // The planner lives only for this call, and its index of days is built from the archive as it
    // is now.
    ImportPlanner(archive, today).Plan(*text, plan);
    return plan;
}

ImportPlan PlanImportFile(const QString& path, const DrawArchive& archive, DayNumber today) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileProblem(ManagementText::tr("Errore con il file %1: %2")
                               .arg(NativePath(path), file.errorString()));
    }
    // One byte past the limit is enough to know the file is too large.
    const QByteArray bytes = file.read(MaxImportFileSize + 1);
    // A read error after a successful open is reported the same way as a failed open.
    if (file.error() != QFileDevice::NoError) {
        return FileProblem(ManagementText::tr("Errore con il file %1: %2")
                               .arg(NativePath(path), file.errorString()));
    }
    return PlanImport(bytes, archive, today);
}

QStringList ImportProblemLines(const ImportPlan& plan) {
    QStringList lines;
    for (const ImportProblem& problem : plan.problems) {
        lines.append(problem.line == 0 ? problem.reason
                                       : ManagementText::tr("riga %1: %2 - %3")
                                             .arg(problem.line)
                                             .arg(problem.content, problem.reason));
    }
    return lines;
}

// Numbers the additions upward from firstIndex, one per draw, and ends with a summary line of
// additions and already-stored draws.
QStringList ImportPlanText(const ImportPlan& plan, int firstIndex) {
    QStringList lines;
    int index = firstIndex;
    for (const DrawRecord& record : plan.additions) {
        lines.append(ManagementText::tr("Estrazione %1 del %2: %3")
                         .arg(index++)
                         .arg(DayNumberText(record.Day), RecordNumbersText(record)));
    }
    lines.append(ManagementText::tr("Estrazioni da aggiungere: %1; già presenti: %2.")
                     .arg(plan.additions.size())
                     .arg(plan.alreadyStored));
    return lines;
}

int ApplyImport(DrawArchive& archive, const ImportPlan& plan, QString& error) {
    // The import is all or nothing at the plan level: any problem refuses the whole import and 0
    // draws are added.
    if (!plan.ok()) {
        error = ManagementText::tr(
            "Il file contiene righe non valide: nessuna estrazione "
            "importata.");
        return 0;
    }
    // Each append is whole and synced, so a stop half way keeps whole draws.
    return AppendDraws(archive, plan.additions, error);
}

QByteArray ExportedDraws(const DrawArchive& archive, const AnalysisPeriod& period,
                         const QString& format) {
    // Any format other than "json" gets CSV, encoded as UTF-8.
    return format == QLatin1String("json") ? DrawListingJson(archive, period)
                                           : DrawListingCsv(archive, period).toUtf8();
}

ArchiveStatus ExportDraws(const DrawArchive& archive, const AnalysisPeriod& period,
                          const QString& format, const QString& path) {
    const QString failure = WriteWholeFile(path, ExportedDraws(archive, period, format));
    if (!failure.isEmpty()) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::IoError,
            ManagementText::tr("Errore con il file %1: %2").arg(NativePath(path), failure));
    }
    return {};
}

ArchiveStatus CreateEmptyArchive(const QString& folder, bool replace) {
    // The existence check runs before the folder is made, so an existing file is kept unless
    // replace is set.
    const QString path = QDir(folder).filePath(DrawArchive::FileName());
    if (!replace && QFile::exists(path)) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::Invalid,
            ManagementText::tr("Il file %1 esiste già: non viene sostituito.")
                .arg(NativePath(path)));
    }
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // fails here.
    if (!QDir().mkpath(folder)) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::ReadOnly,
            ManagementText::tr("La cartella %1 non può essere creata.").arg(NativePath(folder)));
    }
    // Writes an archive with no draws at the path.
    return WriteArchiveFile(path, {});
}

namespace {

// There are seven log fields: a label, the index, the date, the year and month ordinals, the
// numbers, and the raw record bytes in hex.
std::array<QString, 7> RemovedDrawLogFields(const DrawArchive& archive, int index) {
    const auto bytes = archive.Draw(index).ToBytes();
    return {ManagementText::tr("Estrazione eliminata"),
            QString::number(index),
            archive.DrawDateText(index),
            QString::number(archive.DrawYearNo(index)),
            QString::number(archive.DrawMonthNo(index)),
            archive.DrawNumbersText(index),
            QString::fromLatin1(QByteArray(bytes.data(), DrawRecordSize).toHex())};
}

}  // namespace

QString RemovedDrawLogLine(const DrawArchive& archive, int index) {
    const std::array<QString, 7> fields = RemovedDrawLogFields(archive, index);
    return QStringList(fields.begin(), fields.end()).join(QStringLiteral(" | "));
}

ArchiveStatus RemoveNewestDraw(DrawArchive& archive, AnalysisPeriod& period, QString& removedLine) {
    const int newest = archive.DrawCount();
    // With no draw there is nothing to log; RemoveLastDraw is called only to get its refusal
    // status.
    if (newest == 0) {
        return archive.RemoveLastDraw();  // refuses, saying the archive is empty
    }
    // Taken while the draw is still there.
    std::array<QString, 7> fields = RemovedDrawLogFields(archive, newest);
    const QString logPath = LogFilePath(archive.ProgramFolder(), QStringLiteral("VelmoraRadar"));
    // The draw's copy reaches the log, synced, before the archive is cut: a
    // kill in between leaves the draw in both, never in neither.
    bool copyLogged = false;
    // Returns an empty string when the copy was written, and otherwise a message saying the draw
    // was kept; copyLogged remembers which of the two happened.
    const auto keepCopy = [&logPath, &fields, &copyLogged]() -> QString {
        const FileStatus logged = WriteLog(logPath, fields);
        copyLogged = logged.ok;
        if (logged.ok) {
            return {};
        }
        return ManagementText::tr("%1. L'estrazione non è stata eliminata: il registro deve "
                                  "conservarne una copia.")
            .arg(logged.message);
    };
    // The summary line is built while the draw still exists, and it is handed back through
    // removedLine only on success.
    const QString line = RemovedDrawLogLine(archive, newest);
    ArchiveStatus status = archive.RemoveLastDraw(keepCopy);
    if (!status.ok()) {
        // If the removal failed after the copy was logged, a second entry with its first field
        // relabelled records that the draw is still there.
        if (copyLogged) {
            // The copy is in the log already: say there that the draw stayed.
            fields[0] = ManagementText::tr("Eliminazione non riuscita");
            WriteLog(logPath, fields);
        }
        return status;
    }
    removedLine = line;
    const int count = archive.DrawCount();
    // The period is clamped to the shorter archive, first the end to the new count and then the
    // start to the end; e.g. with 11 draws left, 5..12 becomes 5..11 and 12..12 becomes 11..11.
    if (count == 0) {
        period.SetWholeArchive(archive);
    } else {
        period.PeriodEnd = std::min(period.PeriodEnd, count);
        period.PeriodStart = std::min(period.PeriodStart, period.PeriodEnd);
    }
    return status;
}

// ------------------------------------------------------------------- Check

bool ArchiveCheck::clean() const {
    // Warnings never make a check unclean; only an Error finding does.
    return std::none_of(findings.begin(), findings.end(), [](const ArchiveFinding& finding) {
        return finding.severity == ArchiveFinding::Severity::Error;
    });
}

ArchiveCheck CheckArchiveFile(const QString& path) {
    ArchiveCheck check;
    DrawArchive archive;
    const ArchiveStatus status = archive.LoadArchiveFile(path);
    if (!status.ok()) {
        // A missing file's message gets the path appended; other load failures already carry their
        // own text.
        const QString text = status.kind == ArchiveStatus::Kind::Missing
                                 ? status.message + QStringLiteral(": ") + NativePath(path)
                                 : status.message;
        check.findings.push_back({ArchiveFinding::Severity::Error, 0, text});
        return check;
    }
    // The count comes from the loaded archive even when some records have problems.
    check.draws = archive.DrawCount();
    // The load already judged every record's date and numbers.
    for (std::size_t k = 0; k < status.recordProblems.size(); ++k) {
        check.findings.push_back({ArchiveFinding::Severity::Error, status.recordProblemDraws[k],
                                  status.recordProblems[k]});
    }
    DrawOrdinals previous;  // what the draw before held, or should have
    // Draws with an unstorable day are skipped, and the draw after one of them restarts the chain
    // from its own stored ordinals.
    for (int i = 1; i <= archive.DrawCount(); ++i) {
        const DayNumber day = archive.DrawDay(i);
        if (!IsStorableDrawDay(day)) {
            continue;
        }
        if (const QString warning = WeekdayWarning(day); !warning.isEmpty()) {
            check.findings.push_back({ArchiveFinding::Severity::Warning, i, warning});
        }
        const DrawOrdinals stored{archive.DrawYearNo(i), archive.DrawMonthNo(i)};
        if (i == 1 || !IsStorableDrawDay(archive.DrawDay(i - 1))) {
            previous = stored;
            continue;
        }
        // A draw is wrong only when it follows neither the draw before it as
        // stored nor what that draw should have held: one wrong ordinal is
        // reported once, and a count that restarts off by one only where it
        // goes wrong.
        const DayNumber previousDay = archive.DrawDay(i - 1);
        // For example, if draw 4 stores a wrong year ordinal, it misses both values and is
        // reported, and expected then holds its correct value; draw 5, if right, matches expected
        // and is not reported again.
        const DrawOrdinals expected = OrdinalsAfter(previousDay, previous, day);
        const DrawOrdinals afterStored = OrdinalsAfter(
            previousDay, {archive.DrawYearNo(i - 1), archive.DrawMonthNo(i - 1)}, day);
        if (stored == expected || stored == afterStored) {
            previous = stored;
            continue;
        }
        // previous takes the calendar's value rather than the wrong stored one, so the next draw
        // is judged against what should have been there.
        previous = expected;
        check.findings.push_back(
            {ArchiveFinding::Severity::Error, i,
             ManagementText::tr("Estrazione %1 del %2: i numeri da inizio anno e mese sono "
                                "%3 e %4, secondo il calendario dovrebbero essere %5 e %6.")
                 .arg(i)
                 .arg(archive.DrawDateText(i))
                 .arg(stored.yearNo)
                 .arg(stored.monthNo)
                 .arg(expected.yearNo)
                 .arg(expected.monthNo)});
    }
    // The sort is stable, so findings for the same draw keep their order: load problems, then the
    // weekday warning, then the ordinal error. Findings with index 0 come first.
    std::stable_sort(
        check.findings.begin(), check.findings.end(),
        [](const ArchiveFinding& a, const ArchiveFinding& b) { return a.index < b.index; });
    // The trailing fragment is added after sorting, so it stays last even though its index is 0.
    if (status.fragmentBytes > 0) {
        check.findings.push_back(
            {ArchiveFinding::Severity::Error, 0,
             ManagementText::tr("Il file termina con %1 byte che non formano un'estrazione "
                                "completa.")
                 .arg(status.fragmentBytes)});
    }
    return check;
}

QStringList ArchiveCheckText(const ArchiveCheck& check) {
    QStringList lines;
    lines.append(ManagementText::tr("Estrazioni nell'archivio: %1").arg(check.draws));
    int errors = 0;
    for (const ArchiveFinding& finding : check.findings) {
        const bool error = finding.severity == ArchiveFinding::Severity::Error;
        // Warnings are later counted as all findings minus the errors.
        errors += error ? 1 : 0;
        lines.append((error ? ManagementText::tr("Errore: %1") : ManagementText::tr("Avviso: %1"))
                         .arg(finding.text));
    }
    // An archive with only warnings gets the counts line, not the "no problems" line.
    if (check.findings.empty()) {
        lines.append(ManagementText::tr("Nessun problema trovato."));
    } else {
        lines.append(ManagementText::tr("Errori: %1; avvisi: %2.")
                         .arg(errors)
                         .arg(static_cast<int>(check.findings.size()) - errors));
    }
    return lines;
}

QByteArray ArchiveCheckJson(const ArchiveCheck& check) {
    QJsonArray findings;
    for (const ArchiveFinding& finding : check.findings) {
        findings.append(QJsonObject{
            {QStringLiteral("severity"), finding.severity == ArchiveFinding::Severity::Error
                                             ? QStringLiteral("error")
                                             : QStringLiteral("warning")},
            {QStringLiteral("index"), finding.index},
            {QStringLiteral("text"), finding.text},
        });
    }
    // clean is true when no finding is an error, so warnings alone still give "clean": true.
    const QJsonObject root{
        {QStringLiteral("draws"), check.draws},
        {QStringLiteral("clean"), check.clean()},
        {QStringLiteral("findings"), findings},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace radar
