#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace radar {

struct FileStatus {
    bool ok = true;
    QString message;  // names the file and the system's reason when !ok
};

// The lines of a settings document, byte for byte as they are written: one
// buffer and where each line ends in it. A line costs four bytes beyond its
// own, so even a file of nothing but line breaks takes five times its size,
// and a line is decoded only when it is looked at.
class IniLines {
  public:
    // Splits `bytes` after each "\n"; a last line may have no line end.
    void Assign(QByteArray bytes);
    void Clear();
    qsizetype Count() const { return qsizetype(ends_.size()); }
    // Line `line`, its line end included.
    QByteArrayView Bytes(qsizetype line) const;
    // Its text: UTF-8 when the bytes are valid UTF-8, else Latin-1.
    QString Text(qsizetype line) const;
    const QByteArray& All() const { return bytes_; }
    // Replaces `count` lines from `first` with `lines`, each a whole line.
    void Splice(qsizetype first, qsizetype count, const QList<QByteArray>& lines);

  private:
    qsizetype Start(qsizetype line) const;

    QByteArray bytes_;
    std::vector<quint32> ends_;  // just past each line's end in bytes_
};

// A settings file in the private-profile format: "[Section]" lines, "key=value"
// lines, ";" comments and blank lines, CRLF or LF. Sections and keys match
// without regard to case. The document keeps every line it read, byte for byte,
// so writing one key leaves all other sections, keys and comments exactly as
// they were, whatever their encoding.
//
// Each line is read as UTF-8 when it is valid UTF-8 and as Latin-1 otherwise,
// so files written by older programs in a Windows code page read sensibly.
// A line the program writes goes in the file's own encoding: UTF-8, or Latin-1
// in a file that is not valid UTF-8 as long as the line reads back the same,
// otherwise UTF-8, so no character is ever lost.
//
// Writes go to memory and reach the file at once, unless a batch is open (see
// BeginBatch), in which case the file is written once when the last batch ends.
// The file is always replaced atomically. A file that exists but could not be
// read is never written: the document would hold only the values written since,
// and replacing the file with them would lose every other setting. A file
// larger than MaxFileBytes counts as unread in the same way.
class IniFile {
  public:
    // A real settings file holds a few kilobytes. A larger one is refused
    // before it is read whole, so a runaway file cannot take the memory; it is
    // left as it is for the user to look at, never replaced by the defaults.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    explicit IniFile(QString path = {});

    QString Path() const { return path_; }

    // Reads the file; a missing file is an empty document and not an error.
    // When the file exists but cannot be read or is too large, the document is
    // empty and every write is refused until a later Load succeeds.
    FileStatus Load();
    // Writes the whole document to the file atomically.
    FileStatus Save();

    std::optional<QString> Value(const QString& section, const QString& key) const;
    // Sets or adds the key (the section is created at the end when missing).
    FileStatus SetValue(const QString& section, const QString& key, const QString& value);
    // Removes a whole section with its keys.
    FileStatus EraseSection(const QString& section);
    QStringList Keys(const QString& section) const;

    void BeginBatch();
    FileStatus EndBatch();

    // The status of the last write, a refused or failed one included.
    const FileStatus& LastWriteStatus() const { return lastWrite_; }

  private:
    FileStatus Changed();
    QByteArray LineBytesFor(const QString& text) const;
    void InsertLines(qsizetype at, const QStringList& bodies);

    QString path_;
    QByteArray byteOrderMark_;
    IniLines lines_;
    // Some line of the file read is not UTF-8: the file is in a legacy code page.
    bool legacyEncoding_ = false;
    // Why the existing file could not be read; nothing while writes are allowed.
    std::optional<QString> readFailure_;
    int batchDepth_ = 0;
    bool dirty_ = false;
    FileStatus lastWrite_;
};

// Typed access. The type of the default decides how the text is read; a text
// that does not convert gives the default.
int ReadSettingValue(const IniFile& file, const QString& section, const QString& key, int def);
double ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                        double def);
bool ReadSettingValue(const IniFile& file, const QString& section, const QString& key, bool def);
QDateTime ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                           const QDateTime& def);
QString ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                         const QString& def);
QString ReadSettingValue(const IniFile& file, const QString& section, const QString& key,
                         const char* def);

// Integers in decimal, floating point with "," as decimal separator ("5,5"),
// booleans "1"/"0", date-times as "dd/MM/yyyy HH:mm:ss", text as it is.
FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key, int value);
FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             double value);
FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key, bool value);
FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             const QDateTime& value);
FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             const QString& value);
FileStatus WriteSettingValue(IniFile& file, const QString& section, const QString& key,
                             const char* value);

QString FloatSettingText(double value);
std::optional<double> ParseFloatSetting(const QString& text);  // "," or "."

// Opens a batch for its lifetime.
class SettingsBatch {
  public:
    explicit SettingsBatch(IniFile& file) : file_(file) { file_.BeginBatch(); }
    ~SettingsBatch() { file_.EndBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

  private:
    IniFile& file_;
};

}  // namespace radar
