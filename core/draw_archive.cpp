#include "draw_archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QtEndian>

#include <unistd.h>
#include <cstring>

namespace radar {

namespace {

class ArchiveText {
    Q_DECLARE_TR_FUNCTIONS(DrawArchive)
};

ArchiveStatus Failure(ArchiveStatus::Kind kind, QString message) {
    return ArchiveStatus{kind, std::move(message)};
}

ArchiveStatus IoFailure(const QString& path, const QString& reason) {
    return Failure(
        ArchiveStatus::Kind::IoError,
        ArchiveText::tr("Errore con il file %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

// Pushes the written bytes to the disk, so a power cut cannot undo an append
// that the user was told had succeeded.
bool FlushAndSync(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

}  // namespace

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
    const QString path = FilePath();
    QFile file(path);
    if (!file.exists()) {
        return Failure(ArchiveStatus::Kind::Missing, ArchiveText::tr("Manca il file archivio"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return IoFailure(path, file.errorString());
    }
    const qint64 records = file.size() / DrawRecordSize;
    if (records > MaxDraws) {
        return Failure(
            ArchiveStatus::Kind::TooLarge,
            ArchiveText::tr("Il file %1 contiene %2 estrazioni, più delle %3 che il programma può "
                            "gestire: l'archivio non è stato caricato.")
                .arg(QDir::toNativeSeparators(path))
                .arg(records)
                .arg(MaxDraws));
    }
    const QByteArray bytes = file.read(records * DrawRecordSize);
    if (bytes.size() != records * DrawRecordSize) {
        return IoFailure(path, file.errorString());
    }
    std::fill(draws_.begin(), draws_.end(), DrawRecord{});
    for (qint64 k = 0; k < records; ++k) {
        draws_[static_cast<std::size_t>(k + 1)] =
            DrawRecord::FromBytes(bytes.constData() + k * DrawRecordSize);
    }
    drawCount_ = static_cast<int>(records);
    latestDraw_ = drawCount_;
    return {};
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
        text += QStringLiteral("%1").arg(DrawNumber(i, k), 2, 10, QLatin1Char('0'));
    }
    return text;
}

ArchiveStatus DrawArchive::WriteDrawRecord(int i, const DrawRecord& record) const {
    const QString path = FilePath();
    QFile file(path);
    if (!file.exists()) {
        return Failure(ArchiveStatus::Kind::Missing, ArchiveText::tr("Manca il file archivio"));
    }
    if (!file.open(QIODevice::ReadWrite)) {
        return IoFailure(path, file.errorString());
    }
    const auto bytes = record.ToBytes();
    if (!file.seek(static_cast<qint64>(i - 1) * DrawRecordSize) ||
        file.write(bytes.data(), DrawRecordSize) != DrawRecordSize || !FlushAndSync(file)) {
        return IoFailure(path, file.errorString());
    }
    return {};
}

ArchiveStatus DrawArchive::CheckFileHoldsDrawCount() const {
    const QFileInfo info(FilePath());
    if (!info.exists()) {
        return Failure(ArchiveStatus::Kind::Missing, ArchiveText::tr("Manca il file archivio"));
    }
    if (info.size() / DrawRecordSize != drawCount_) {
        return Failure(
            ArchiveStatus::Kind::Changed,
            ArchiveText::tr("Il file %1 contiene %2 estrazioni invece delle %3 caricate: è stato "
                            "modificato da un altro programma. Riavviare il programma prima di "
                            "aggiungere estrazioni.")
                .arg(QDir::toNativeSeparators(info.filePath()))
                .arg(info.size() / DrawRecordSize)
                .arg(drawCount_));
    }
    return {};
}

QString DrawSuccessorProblem(const DrawRecord& record, DayNumber previousDay) {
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
    if (record.Day <= 0) {
        return ArchiveText::tr("La data dell'estrazione non è valida.");
    }
    if (record.Day <= previousDay) {
        return ArchiveText::tr("La data %1 non è successiva a quella dell'ultima estrazione (%2).")
            .arg(DayNumberText(record.Day), DayNumberText(previousDay));
    }
    return {};
}

QString DrawArchive::ValidateNewDraw(const DrawRecord& record) const {
    return DrawSuccessorProblem(record, drawCount_ > 0 ? DrawDay(drawCount_) : 0);
}

ArchiveStatus DrawArchive::AppendDraw(const DrawRecord& record) {
    if (const QString problem = ValidateNewDraw(record); !problem.isEmpty()) {
        return Failure(ArchiveStatus::Kind::Invalid, problem);
    }
    // Two copies of the program must never append at once: the second would
    // write over the first one's record.
    QLockFile lock(FilePath() + QStringLiteral(".lock"));
    if (!lock.tryLock(3000)) {
        return Failure(ArchiveStatus::Kind::Locked,
                       ArchiveText::tr("L'archivio %1 è in uso da un'altra copia del programma: "
                                       "riprovare tra poco.")
                           .arg(QDir::toNativeSeparators(FilePath())));
    }
    if (drawCount_ >= MaxDraws) {
        return Failure(
            ArchiveStatus::Kind::Full,
            ArchiveText::tr("L'archivio %1 è pieno: contiene già %2 estrazioni, il massimo che il "
                            "programma può gestire.")
                .arg(QDir::toNativeSeparators(FilePath()))
                .arg(MaxDraws));
    }
    if (ArchiveStatus check = CheckFileHoldsDrawCount(); !check.ok()) {
        return check;
    }
    const int index = drawCount_ + 1;
    if (ArchiveStatus written = WriteDrawRecord(index, record); !written.ok()) {
        return written;
    }
    draws_[static_cast<std::size_t>(index)] = record;
    drawCount_ = index;
    latestDraw_ = drawCount_;
    return {};
}

void DrawArchive::SetDraws(const std::vector<DrawRecord>& draws) {
    std::fill(draws_.begin(), draws_.end(), DrawRecord{});
    const std::size_t count = std::min<std::size_t>(draws.size(), MaxDraws);
    std::copy_n(draws.begin(), count, draws_.begin() + 1);
    drawCount_ = static_cast<int>(count);
    latestDraw_ = drawCount_;
}

ArchiveStatus WriteArchiveFile(const QString& path, const std::vector<DrawRecord>& draws) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return IoFailure(path, file.errorString());
    }
    for (const DrawRecord& record : draws) {
        const auto bytes = record.ToBytes();
        file.write(bytes.data(), DrawRecordSize);
    }
    if (!file.commit()) {
        return IoFailure(path, file.errorString());
    }
    return {};
}

void SortIntegers(int* values, int low, int high) {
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
