#include "archive_management.h"
#include "core/report_outputs.h"
#include "core/whole_file.h"

#include "draw_entry.h"
#include "core/draw_listing.h"
#include "draw_service.h"
#include "log_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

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

// The file as text: UTF-8 (an initial byte-order mark dropped), else Latin-1.
// A control character makes its line a problem (ImportPlanner::Plan), so the
// report says where it is.
QString DecodeImportText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

bool IsDigits(const QString& field) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(field).hasMatch();
}

bool LooksLikeDate(const QString& field) {
    static const QRegularExpression date(QStringLiteral("^\\d+[/-]\\d+[/-]\\d+$"));
    return date.match(field).hasMatch();
}

// A first line without a single number or date names the columns.
bool IsHeaderLine(const QStringList& fields) {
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
    return field.contains(QLatin1Char('/')) ? StrictDayNumberFromText(field)
                                            : StrictDayNumberFromIsoText(field);
}

// A small whole number (an ordinal, a draw number, an index); nothing for text
// or more digits than any of them has.
std::optional<int> SmallNumber(const QString& field) {
    if (!IsDigits(field) || field.size() > 5) {
        return std::nullopt;
    }
    return field.toInt();
}

QString ShownLine(const QString& line) {
    return line.size() > ShownLineLength ? line.left(ShownLineLength) + QStringLiteral("...")
                                         : line;
}

// One line read into a draw, before it is compared with the archive.
struct ImportLine {
    int index = 0;  // 0 when the line gives none
    DayNumber day = 0;
    std::optional<DrawOrdinals> ordinals;
    std::array<int, NumbersPerDraw> numbers{};
};

// Reads the fields of one line; `reason` says why it cannot be a draw.
std::optional<ImportLine> ReadImportLine(const QStringList& fields, QString& reason) {
    const auto count = fields.size();
    if (count != 7 && count != 9 && count != 10) {
        reason = ManagementText::tr(
                     "%1 campi: servono la data e sei numeri (7), con i numeri da inizio anno e "
                     "mese (9), o con l'indice davanti (10).")
                     .arg(count);
        return std::nullopt;
    }
    for (qsizetype k = 0; k < count; ++k) {
        if (fields.at(k).isEmpty()) {
            reason = ManagementText::tr("Il campo %1 è vuoto.").arg(k + 1);
            return std::nullopt;
        }
    }
    ImportLine line;
    qsizetype next = 0;
    if (count == 10) {
        const std::optional<int> index = SmallNumber(fields.at(next++));
        if (!index || *index < 1) {
            reason =
                ManagementText::tr("L'indice \"%1\" non è un numero valido.").arg(fields.at(0));
            return std::nullopt;
        }
        line.index = *index;
    }
    const QString dateText = fields.at(next++);
    const std::optional<DayNumber> day = ImportDay(dateText);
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
        if (QString problem = DrawOrdinalsProblem(*yearNo, *monthNo); !problem.isEmpty()) {
            reason = problem;
            return std::nullopt;
        }
        line.ordinals = DrawOrdinals{*yearNo, *monthNo};
        next += 2;
    }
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
        if (record.Numbers[k] != numbers[k]) {
            return false;
        }
    }
    return true;
}

QString NumbersText(const std::array<int, NumbersPerDraw>& numbers) {
    QStringList parts;
    for (const int number : numbers) {
        parts.append(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    return parts.join(QLatin1Char('-'));
}

QString RecordNumbersText(const DrawRecord& record) {
    std::array<int, NumbersPerDraw> numbers{};
    std::copy(record.Numbers.begin(), record.Numbers.end(), numbers.begin());
    return NumbersText(numbers);
}

// Keeps the first MaxListedImportProblems problems and counts the others, so
// a file of nothing but bad lines costs no more than a good one.
void AddProblem(ImportPlan& plan, ImportProblem problem) {
    if (plan.problems.size() < std::size_t{MaxListedImportProblems}) {
        plan.problems.push_back(std::move(problem));
    } else {
        ++plan.unlistedProblems;
    }
}

// Plans the import of the lines of `text` against `archive`.
class ImportPlanner {
  public:
    ImportPlanner(const DrawArchive& archive, DayNumber today) : archive_(archive), today_(today) {
        for (int i = archive.DrawCount(); i >= 1; --i) {
            storedDays_.insert(archive.DrawDay(i), i);
        }
    }

    void Plan(const QString& text, ImportPlan& plan) {
        bool seenFirst = false;
        // The lines are taken one at a time: a file of millions of short lines
        // is never held as millions of texts.
        qsizetype start = 0;
        for (int lineNo = 1; start <= text.size(); ++lineNo) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0) {
                end = text.size();
            }
            QString line = text.sliced(start, end - start);
            start = end + 1;
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            if (line.trimmed().isEmpty()) {
                continue;
            }
            if (const qsizetype at = ControlCharacterAt(line); at >= 0) {
                AddProblem(plan, {lineNo, ShortExcerpt(line, ShownLineLength),
                                  ManagementText::tr(
                                      "La riga contiene un carattere di controllo (codice %1): "
                                      "un file di estrazioni è solo testo.")
                                      .arg(line.at(at).unicode())});
                seenFirst = true;
                continue;
            }
            if (line.size() > MaxImportLineLength) {
                AddProblem(
                    plan,
                    {lineNo, ShownLine(line),
                     ManagementText::tr("La riga è lunga %1 caratteri, troppi per un'estrazione.")
                         .arg(line.size())});
                seenFirst = true;
                continue;
            }
            const QStringList fields = SplitFields(line);
            if (!seenFirst) {
                seenFirst = true;
                if (IsHeaderLine(fields)) {
                    continue;
                }
            }
            ++readLines_;
            QString reason;
            if (const std::optional<ImportLine> draw = ReadImportLine(fields, reason)) {
                reason = Place(*draw, lineNo, plan);
            }
            if (!reason.isEmpty()) {
                AddProblem(plan, {lineNo, ShownLine(line), reason});
            }
        }
        if (readLines_ == 0 && plan.problems.empty()) {
            plan.problems.push_back(
                {0, QString(), ManagementText::tr("Il file non contiene nessuna estrazione.")});
        }
    }

  private:
    // Puts one draw into the plan; says why it cannot go there.
    QString Place(const ImportLine& line, int lineNo, ImportPlan& plan) {
        const int nextIndex = archive_.DrawCount() + static_cast<int>(plan.additions.size()) + 1;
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
            if (!plan.additions.empty() || index <= lastStoredMatch_) {
                return DrawDayProblem(line.day, PreviousDay(plan), today_);
            }
            if (line.index != 0 && line.index != index) {
                return ManagementText::tr(
                           "L'indice %1 non corrisponde: in archivio è l'estrazione "
                           "%2.")
                    .arg(line.index)
                    .arg(index);
            }
            lastStoredMatch_ = index;
            ++plan.alreadyStored;
            return {};
        }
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
        if (nextIndex > MaxDraws) {
            return ManagementText::tr(
                       "L'archivio sarebbe più grande delle %1 estrazioni che il "
                       "programma può gestire.")
                .arg(MaxDraws);
        }
        const std::optional<PreviousDraw> previous = Previous(plan);
        const DrawOrdinals ordinals =
            line.ordinals ? *line.ordinals : OrdinalsAfter(previous, line.day);
        if (QString problem = DrawOrdinalsProblem(ordinals.yearNo, ordinals.monthNo);
            !problem.isEmpty()) {
            return problem;
        }
        if (QString problem = OrdinalsSequenceProblem(previous, line.day, ordinals);
            !problem.isEmpty()) {
            return problem;
        }
        const DrawRecord record =
            DrawRecord::ForDraw(line.day, ordinals.yearNo, ordinals.monthNo, line.numbers);
        if (QString problem = DrawSuccessorProblem(record, PreviousDay(plan), today_);
            !problem.isEmpty()) {
            return problem;
        }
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
        return archive_.DrawCount() > 0 ? archive_.DrawDay(archive_.DrawCount()) : 0;
    }

    // The draw a new one follows: the one planned before it, or the newest
    // stored one.
    std::optional<PreviousDraw> Previous(const ImportPlan& plan) const {
        if (plan.additions.empty()) {
            return NewestAsPrevious(archive_);
        }
        const DrawRecord& previous = plan.additions.back();
        return PreviousDraw{previous.Day, {previous.YearDrawNo, previous.MonthDrawNo}};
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
    if (fileContent.size() > MaxImportFileSize) {
        return FileProblem(
            ManagementText::tr(
                "Il file supera %1 KB, più di qualsiasi archivio: non è stato letto.")
                .arg(MaxImportFileSize / 1024));
    }
    ImportPlan plan;
    ImportPlanner(archive, today).Plan(DecodeImportText(fileContent), plan);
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
    if (plan.unlistedProblems > 0) {
        lines.append(
            ManagementText::tr("... e altre %n righe non valide.", "", plan.unlistedProblems));
    }
    return lines;
}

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

QString KeptArchiveFileName(const QDateTime& when, int attempt) {
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString base = QFileInfo(DrawArchive::FileName()).completeBaseName();
    const QString suffix = QFileInfo(DrawArchive::FileName()).suffix();
    // "_" sorts after ".", so a second copy within the second follows the first.
    const QString count =
        attempt > 1 ? QStringLiteral("_%1").arg(attempt, 2, 10, QLatin1Char('0')) : QString();
    return base + QLatin1Char('-') + stamp + count + QLatin1Char('.') + suffix;
}

namespace {

// The most copies kept within one second before giving up.
constexpr int MaxKeptCopiesPerSecond = 99;

// Gives the file at `path` a second name, `copy`, in the same folder: a hard
// link when the file system allows one (the very same bytes, nothing to
// write), else a synced copy. Never replaces an existing file: `taken` says
// the name was in use. Returns an empty text, or why the copy failed.
QString KeepUnderSecondName(const QString& path, const QString& copy, bool& taken) {
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(copy);
    // A linked archive is followed: the copy must hold its bytes, not the link.
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0) {
        SyncFolder(QFileInfo(copy).absolutePath());
        return {};
    }
    taken = errno == EEXIST;
    if (taken) {
        return SystemErrorText(EEXIST);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    const QString failure = CreateWholeFile(copy, bytes);
    taken = !failure.isEmpty() && failure == SystemErrorText(EEXIST);
    return failure;
}

// Keeps the archive at `path` under a dated name beside it, synced, before it
// is replaced. `kept` gets the copy's path.
ArchiveStatus KeepDatedCopy(const QString& path, QString& kept) {
    const QDir folder = QFileInfo(path).absoluteDir();
    const QDateTime now = QDateTime::currentDateTime();
    QString failure;
    for (int attempt = 1; attempt <= MaxKeptCopiesPerSecond; ++attempt) {
        kept = folder.filePath(KeptArchiveFileName(now, attempt));
        bool taken = false;
        failure = KeepUnderSecondName(path, kept, taken);
        if (failure.isEmpty()) {
            return {};
        }
        if (!taken) {
            break;
        }
    }
    const QString failed = kept;
    kept.clear();
    return ArchiveStatus::Failed(
        ArchiveStatus::Kind::IoError,
        ManagementText::tr("Non è stato possibile conservare una copia dell'archivio %1 in %2 "
                           "(%3): l'archivio non è stato sostituito.")
            .arg(NativePath(path), NativePath(failed), failure));
}

}  // namespace

ArchiveStatus CreateEmptyArchive(const QString& folder, bool replace, QString* keptCopy) {
    const QString path = QDir(folder).filePath(DrawArchive::FileName());
    const bool exists = QFileInfo::exists(path);
    if (!replace && exists) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::Invalid,
            ManagementText::tr("Il file %1 esiste già: non viene sostituito.")
                .arg(NativePath(path)));
    }
    if (!QDir().mkpath(folder)) {
        return ArchiveStatus::Failed(
            ArchiveStatus::Kind::ReadOnly,
            ManagementText::tr("La cartella %1 non può essere creata.").arg(NativePath(folder)));
    }
    // The old draws get their second, dated name before the empty archive
    // takes the first: at every moment they are whole in at least one file.
    // An empty file holds nothing to keep.
    QString kept;
    if (exists && QFileInfo(path).size() > 0) {
        if (ArchiveStatus status = KeepDatedCopy(path, kept); !status.ok()) {
            return status;
        }
    }
    ArchiveStatus status = WriteArchiveFile(path, {});
    if (!status.ok() && !kept.isEmpty()) {
        QFile::remove(kept);  // the archive is still there, whole
        kept.clear();
    }
    if (keptCopy != nullptr) {
        *keptCopy = kept;
    }
    return status;
}

QString KeptArchiveText(const QString& keptCopy) {
    return ManagementText::tr("L'archivio precedente è conservato nel file %1.")
        .arg(NativePath(keptCopy));
}

namespace {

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

ArchiveStatus RemoveNewestDraw(DrawArchive& archive, AnalysisPeriod& period,
                               const QString& logFolder, QString& removedLine) {
    const int newest = archive.DrawCount();
    if (newest == 0) {
        return archive.RemoveLastDraw();  // refuses, saying the archive is empty
    }
    // Taken while the draw is still there.
    std::array<QString, 7> fields = RemovedDrawLogFields(archive, newest);
    const QString logPath = LogFilePath(logFolder, QStringLiteral("VelmoraRadar"));
    // The draw's copy reaches the log, synced, before the archive is cut: a
    // kill in between leaves the draw in both, never in neither.
    bool copyLogged = false;
    const auto keepCopy = [&logPath, &fields, &copyLogged]() -> QString {
        const FileStatus logged = WriteLog(logPath, fields);
        copyLogged = logged.ok;
        if (logged.ok) {
            return {};
        }
        return ManagementText::tr(
                   "%1. L'estrazione non è stata eliminata: il registro deve "
                   "conservarne una copia.")
            .arg(logged.message);
    };
    const QString line = RemovedDrawLogLine(archive, newest);
    ArchiveStatus status = archive.RemoveLastDraw(keepCopy);
    if (!status.ok()) {
        if (copyLogged) {
            // The copy is in the log already: say there that the draw stayed.
            fields[0] = ManagementText::tr("Eliminazione non riuscita");
            WriteLog(logPath, fields);
        }
        return status;
    }
    removedLine = line;
    const int count = archive.DrawCount();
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
    return std::none_of(findings.begin(), findings.end(), [](const ArchiveFinding& finding) {
        return finding.severity == ArchiveFinding::Severity::Error;
    });
}

ArchiveCheck CheckArchiveFile(const QString& path) {
    ArchiveCheck check;
    DrawArchive archive;
    const ArchiveStatus status = archive.LoadArchiveFile(path);
    if (!status.ok()) {
        const QString text = status.kind == ArchiveStatus::Kind::Missing
                                 ? status.message + QStringLiteral(": ") + NativePath(path)
                                 : status.message;
        check.findings.push_back({ArchiveFinding::Severity::Error, 0, text});
        return check;
    }
    check.draws = archive.DrawCount();
    // The load already judged every record's date and numbers.
    for (std::size_t k = 0; k < status.recordProblems.size(); ++k) {
        check.findings.push_back({ArchiveFinding::Severity::Error, status.recordProblemDraws[k],
                                  status.recordProblems[k]});
    }
    DrawOrdinals previous;  // what the draw before held, or should have
    bool followed = false;  // whether `previous` is known, so a draw follows it
    for (int i = 1; i <= archive.DrawCount(); ++i) {
        const DayNumber day = archive.DrawDay(i);
        if (!IsStorableDrawDay(day)) {
            followed = false;
            continue;
        }
        if (const QString warning = WeekdayWarning(day); !warning.isEmpty()) {
            check.findings.push_back({ArchiveFinding::Severity::Warning, i, warning});
        }
        const DrawOrdinals stored{archive.DrawYearNo(i), archive.DrawMonthNo(i)};
        // The first draw, or one after a date the load refused or after a
        // wrong first draw, follows no draw the check can trust.
        const bool first = !followed;
        const DayNumber previousDay = first ? 0 : archive.DrawDay(i - 1);
        const QString problem = OrdinalsSequenceProblem(
            first ? std::nullopt : std::optional(PreviousDraw{previousDay, previous}), day, stored);
        // A draw is wrong only when it follows neither the draw before it as
        // stored nor what that draw should have held: one wrong ordinal is
        // reported once, and a count that restarts off by one only where it
        // goes wrong.
        const PreviousDraw asStored{previousDay,
                                    {archive.DrawYearNo(i - 1), archive.DrawMonthNo(i - 1)}};
        if (problem.isEmpty() ||
            (!first && OrdinalsSequenceProblem(asStored, day, stored).isEmpty())) {
            previous = stored;
            followed = true;
            continue;
        }
        followed = !first;
        if (followed) {
            previous = OrdinalsAfter(previousDay, previous, day);
        }
        check.findings.push_back({ArchiveFinding::Severity::Error, i,
                                  ManagementText::tr("Estrazione %1 del %2: %3")
                                      .arg(i)
                                      .arg(archive.DrawDateText(i), AsClause(problem))});
    }
    std::stable_sort(
        check.findings.begin(), check.findings.end(),
        [](const ArchiveFinding& a, const ArchiveFinding& b) { return a.index < b.index; });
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
        errors += error ? 1 : 0;
        lines.append((error ? ManagementText::tr("Errore: %1") : ManagementText::tr("Avviso: %1"))
                         .arg(finding.text));
    }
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
    const QJsonObject root{
        {QStringLiteral("draws"), check.draws},
        {QStringLiteral("clean"), check.clean()},
        {QStringLiteral("findings"), findings},
    };
    return JsonText(root);
}

}  // namespace radar
