#include "ini_file.h"
#include "whole_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cmath>

namespace radar {

// Each line of lines_ keeps its own line ending ("\r\n", "\n", or none for a
// last line without one) and the bytes it had in the file, so lines we never
// touch are written back byte for byte.

namespace {

class IniText {
    Q_DECLARE_TR_FUNCTIONS(IniFile)
};

FileStatus FileFailure(const QString& path, const QString& reason) {
    return FileStatus{
        false,
        IniText::tr("Errore con il file %1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

// Why an existing file could not be read, in the program's words as every
// file error is: the system's own text would be in its language, not the
// user's.
QString ReadFailureReason(const QFileInfo& info) {
    if (info.isDir()) {
        return SystemErrorText(EISDIR);
    }
    if (!info.isReadable()) {
        return SystemErrorText(EACCES);
    }
    return SystemErrorText(EIO);
}

QByteArrayView LineEnding(QByteArrayView line) {
    if (line.endsWith("\r\n")) {
        return "\r\n";
    }
    if (line.endsWith('\n')) {
        return "\n";
    }
    return {};
}

std::optional<QString> SectionName(const QString& line) {
    const QString body = line.trimmed();
    if (!body.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const qsizetype close = body.indexOf(QLatin1Char(']'));
    if (close < 0) {
        return std::nullopt;
    }
    return body.mid(1, close - 1).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

// Comments, section headers, blank and garbage lines are not key lines.
std::optional<KeyLine> ParseKeyLine(const QString& line) {
    const QString body = line.trimmed();
    if (body.startsWith(QLatin1Char(';')) || body.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        return std::nullopt;
    }
    KeyLine parsed{body.left(equals).trimmed(), body.mid(equals + 1).trimmed()};
    if (parsed.key.isEmpty()) {
        return std::nullopt;
    }
    return parsed;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// [header, end): the header line of the first section called `section` and the
// line after its last one; nothing when there is no such section.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
};

// "[", "]" and "=" are single bytes in UTF-8 and Latin-1 alike, so a line
// without them is neither a header nor a key line and is never decoded.
std::optional<QString> SectionNameAt(const IniLines& lines, qsizetype line) {
    const QByteArrayView bytes = lines.Bytes(line);
    if (!bytes.contains('[') || !bytes.contains(']')) {
        return std::nullopt;
    }
    return SectionName(lines.Text(line));
}

std::optional<KeyLine> KeyLineAt(const IniLines& lines, qsizetype line) {
    if (!lines.Bytes(line).contains('=')) {
        return std::nullopt;
    }
    return ParseKeyLine(lines.Text(line));
}

std::optional<SectionRange> FindSection(const IniLines& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const std::optional<QString> name = SectionNameAt(lines, i);
        if (!name || !SameName(*name, section)) {
            continue;
        }
        qsizetype end = i + 1;
        while (end < lines.Count() && !SectionNameAt(lines, end)) {
            ++end;
        }
        return SectionRange{i, end};
    }
    return std::nullopt;
}

// The first line of the range holding `key`, or -1.
qsizetype FindKey(const IniLines& lines, const SectionRange& range, const QString& key) {
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const std::optional<KeyLine> parsed = KeyLineAt(lines, i);
        if (parsed && SameName(parsed->key, key)) {
            return i;
        }
    }
    return -1;
}

// New lines follow the file's own convention; a new file gets LF.
QByteArrayView DocumentLineEnding(const IniLines& lines) {
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const QByteArrayView ending = LineEnding(lines.Bytes(i));
        if (!ending.isEmpty()) {
            return ending;
        }
    }
    return "\n";
}

// The text of one line's bytes, when they are valid UTF-8.
std::optional<QString> Utf8Text(QByteArrayView bytes) {
    // Stateless: a sequence cut short at the end of the line is an error, not
    // something to wait for. An initial mark stays: only the file's own one is
    // not part of a line, and it has been taken off already.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The bytes of one line as UTF-8 when they are valid UTF-8, else as Latin-1,
// which gives every byte a character of its own.
QString DecodeLine(QByteArrayView bytes) {
    if (std::optional<QString> text = Utf8Text(bytes)) {
        return *std::move(text);
    }
    return QString::fromLatin1(bytes);
}

const QByteArray Utf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

std::optional<int> ParseInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

const QString DateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

}  // namespace

void IniLines::Assign(QByteArray bytes) {
    bytes_ = std::move(bytes);
    ends_.clear();
    // A newline byte is never part of a UTF-8 sequence nor anything but a
    // newline in Latin-1, so the bytes split into lines before decoding.
    qsizetype start = 0;
    while (start < bytes_.size()) {
        const qsizetype newline = bytes_.indexOf('\n', start);
        start = newline < 0 ? bytes_.size() : newline + 1;
        ends_.push_back(quint32(start));
    }
}

void IniLines::Clear() {
    bytes_.clear();
    ends_.clear();
}

qsizetype IniLines::Start(qsizetype line) const {
    return line == 0 ? 0 : qsizetype(ends_[std::size_t(line - 1)]);
}

QByteArrayView IniLines::Bytes(qsizetype line) const {
    const qsizetype start = Start(line);
    return QByteArrayView(bytes_).sliced(start, qsizetype(ends_[std::size_t(line)]) - start);
}

QString IniLines::Text(qsizetype line) const {
    return DecodeLine(Bytes(line));
}

void IniLines::Splice(qsizetype first, qsizetype count, const QList<QByteArray>& lines) {
    const qsizetype begin = Start(first);
    const qsizetype end = Start(first + count);
    QByteArray inserted;
    std::vector<quint32> insertedEnds;
    for (const QByteArray& line : lines) {
        inserted += line;
        insertedEnds.push_back(quint32(begin + inserted.size()));
    }
    bytes_.replace(begin, end - begin, inserted);
    const auto from = ends_.begin() + first;
    const auto after = ends_.erase(from, from + count);
    // Unsigned arithmetic wraps, so a shrinking document shifts right too.
    const quint32 shift = quint32(inserted.size() - (end - begin));
    for (auto it = after; it != ends_.end(); ++it) {
        *it += shift;
    }
    ends_.insert(after, insertedEnds.begin(), insertedEnds.end());
}

IniFile::IniFile(QString path) : path_(std::move(path)) {}

FileStatus IniFile::Load() {
    byteOrderMark_.clear();
    lines_.Clear();
    legacyEncoding_ = false;
    readFailure_.reset();
    dirty_ = false;
    QFile file(path_);
    if (!file.exists()) {
        return {};
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxFileBytes) {
        // Never more than the limit, even from a file that grows meanwhile.
        bytes = file.read(MaxFileBytes + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        readFailure_ = ReadFailureReason(QFileInfo(path_));
        return FileFailure(path_, *readFailure_);
    }
    if (file.size() > MaxFileBytes || bytes.size() > MaxFileBytes) {
        readFailure_ =
            IniText::tr("è più grande di %1 byte, troppo per un file di impostazioni")
                .arg(MaxFileBytes);
        return FileFailure(path_, *readFailure_);
    }
    // The mark belongs to the file, not to its first line: it would hide the
    // first section header, and it stays even if that section is erased.
    if (bytes.startsWith(Utf8ByteOrderMark)) {
        byteOrderMark_ = Utf8ByteOrderMark;
        bytes.remove(0, Utf8ByteOrderMark.size());
    }
    // Every line is valid UTF-8 exactly when the whole is: a line break never
    // falls inside a sequence.
    legacyEncoding_ = !QByteArrayView(bytes).isValidUtf8();
    lines_.Assign(std::move(bytes));
    return {};
}

FileStatus IniFile::Save() {
    if (readFailure_) {
        lastWrite_ = FileFailure(
            path_,
            IniText::tr("non si è potuto leggere (%1), quindi resta com'è").arg(*readFailure_));
        return lastWrite_;
    }
    const QString failure = WriteWholeFile(path_, byteOrderMark_ + lines_.All());
    if (!failure.isEmpty()) {
        lastWrite_ = FileFailure(path_, failure);
        return lastWrite_;
    }
    dirty_ = false;
    lastWrite_ = {};
    return lastWrite_;
}

QByteArray IniFile::LineBytesFor(const QString& text) const {
    // A file in a legacy code page stays in it while it can: other programs
    // reading it expect that. The check on reading back also catches Latin-1
    // bytes that happen to form UTF-8, which would read as other characters.
    if (legacyEncoding_) {
        QByteArray latin1 = text.toLatin1();
        if (DecodeLine(latin1) == text) {
            return latin1;
        }
    }
    return text.toUtf8();
}

void IniFile::InsertLines(qsizetype at, const QStringList& bodies) {
    const QString ending = QString::fromLatin1(DocumentLineEnding(lines_));
    QList<QByteArray> inserted;
    qsizetype first = at;
    if (at > 0 && LineEnding(lines_.Bytes(at - 1)).isEmpty()) {
        // Only the line end is new; the line's own bytes stay as they are.
        first = at - 1;
        inserted.append(lines_.Bytes(at - 1).toByteArray() + ending.toLatin1());
    }
    for (const QString& body : bodies) {
        inserted.append(LineBytesFor(body + ending));
    }
    lines_.Splice(first, at - first, inserted);
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
    const std::optional<SectionRange> range = FindSection(lines_, section);
    if (!range) {
        return std::nullopt;
    }
    const qsizetype line = FindKey(lines_, *range, key);
    if (line < 0) {
        return std::nullopt;
    }
    return KeyLineAt(lines_, line)->value;
}

FileStatus IniFile::SetValue(const QString& section, const QString& key, const QString& rawValue) {
    // A line break inside a value would split it into lines of its own and
    // corrupt the file; a value is one line by definition.
    QString value = rawValue;
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const std::optional<SectionRange> range = FindSection(lines_, section);
    if (!range) {
        InsertLines(lines_.Count(), {QLatin1Char('[') + section + QLatin1Char(']'),
                                    key + QLatin1Char('=') + value});
        return Changed();
    }
    const qsizetype line = FindKey(lines_, *range, key);
    if (line >= 0) {
        // Keep the key as the file spells it; only the value changes.
        const QString old = lines_.Text(line);
        const QString replaced = ParseKeyLine(old)->key + QLatin1Char('=') + value +
                                 QString::fromLatin1(LineEnding(lines_.Bytes(line)));
        if (replaced == old) {
            return {};
        }
        lines_.Splice(line, 1, {LineBytesFor(replaced)});
        return Changed();
    }
    // After the section's last key, so trailing blank lines still separate it
    // from the next section.
    qsizetype at = range->header + 1;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        if (KeyLineAt(lines_, i)) {
            at = i + 1;
        }
    }
    InsertLines(at, {key + QLatin1Char('=') + value});
    return Changed();
}

FileStatus IniFile::EraseSection(const QString& section) {
    bool erased = false;
    // Every copy goes, so a repeated section cannot resurface after the first.
    while (const std::optional<SectionRange> range = FindSection(lines_, section)) {
        lines_.Splice(range->header, range->end - range->header, {});
        erased = true;
    }
    return erased ? Changed() : FileStatus{};
}

QStringList IniFile::Keys(const QString& section) const {
    QStringList keys;
    const std::optional<SectionRange> range = FindSection(lines_, section);
    if (!range) {
        return keys;
    }
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const std::optional<KeyLine> parsed = KeyLineAt(lines_, i);
        if (parsed && !keys.contains(parsed->key, Qt::CaseInsensitive)) {
            keys.append(parsed->key);
        }
    }
    return keys;
}

void IniFile::BeginBatch() {
    ++batchDepth_;
}

FileStatus IniFile::EndBatch() {
    if (batchDepth_ == 0) {
        return {};
    }
    if (--batchDepth_ > 0 || !dirty_) {
        return {};
    }
    return Save();
}

FileStatus IniFile::Changed() {
    dirty_ = true;
    if (batchDepth_ > 0) {
        return {};
    }
    return Save();
}

int ReadSettingValue(const IniFile& file, const QString& section, const QString& key, int def) {
    const std::optional<QString> text = file.Value(section, key);
    return text ? ParseInt(*text).value_or(def) : def;
}

double ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                        double def) {
    const std::optional<QString> text = file.Value(section, key);
    return text ? ParseFloatSetting(*text).value_or(def) : def;
}

bool ReadSettingValue(const IniFile& file, const QString& section, const QString& key, bool def) {
    const std::optional<QString> text = file.Value(section, key);
    if (!text) {
        return def;
    }
    const std::optional<int> number = ParseInt(*text);
    return number ? *number != 0 : def;
}

QDateTime ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                           const QDateTime& def) {
    const std::optional<QString> text = file.Value(section, key);
    if (!text) {
        return def;
    }
    const QDateTime dateTime = QDateTime::fromString(*text, DateTimeFormat);
    if (dateTime.isValid()) {
        return dateTime;
    }
    const QDate date = QDate::fromString(*text, DateFormat);
    return date.isValid() ? date.startOfDay() : def;
}

QString ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                         const QString& def) {
    return file.Value(section, key).value_or(def);
}

QString ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                         const char* def) {
    return ReadSettingValue(file, section, key, QString::fromUtf8(def));
}

FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key, int value) {
    return file.SetValue(section, key, QString::number(value));
}

FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             double value) {
    return file.SetValue(section, key, FloatSettingText(value));
}

FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             bool value) {
    return file.SetValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             const QDateTime& value) {
    return file.SetValue(section, key, value.toString(DateTimeFormat));
}

FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             const QString& value) {
    return file.SetValue(section, key, value);
}

FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             const char* value) {
    return file.SetValue(section, key, QString::fromUtf8(value));
}

// Fifteen significant digits without trailing zeros, fixed notation unless the
// number is at least 1e15 or below 1e-5, as the program has always written them.
QString FloatSettingText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    // "d.dddddddddddddde±XX" gives the rounded digits and the exponent; the C
    // conversion does not depend on the system locale.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }
    const QChar comma = QLatin1Char(',');
    QString text;
    if (exponent >= 15 || exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1) {
            text += comma + digits.mid(1);
        }
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        text = QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        text = digits.left(exponent + 1) + comma + digits.mid(exponent + 1);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

std::optional<double> ParseFloatSetting(const QString& text) {
    QString normalized = text.trimmed();
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normalized.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace radar
