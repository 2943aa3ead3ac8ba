#pragma once

#include <QString>
#include <QtGlobal>

namespace radar {

enum class TextEncoding { Utf8, Latin1 };
enum class LineBreak { Lf, CrLf, Cr };

// How a text file is written: kept from the file read, so saving it changes
// only what the user changed.
struct TextFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;
    bool byteOrderMark = false;  // UTF-8 only

    bool operator==(const TextFormat&) const = default;
};

enum class OpenFailure { None, Missing, Folder, Unreadable, Binary, TooLarge };

// What reading a file gave. When `failure` is not None, `error` says why and
// names the file, and nothing else is set.
struct OpenedText {
    OpenFailure failure = OpenFailure::None;
    QString error;
    QString text;  // line breaks as "\n"
    TextFormat format;
    bool readOnly = false;  // the file may not be written

    bool Ok() const { return failure == OpenFailure::None; }
};

// Files larger than this are not opened. The editor holds a file several
// times over (the bytes read, the decoded text at two bytes a character, the
// editing component's own copy and styles), so this keeps the whole well under
// 300 MB while being far beyond any script or report.
inline constexpr qint64 EditorFileSizeLimit = qint64(16) * 1024 * 1024;
// How much of a file is examined for binary content.
inline constexpr qint64 BinaryProbeSize = 64 * 1024;

// Reads a text file for the editor. A file is text when its first 64 KB hold
// no NUL and no control character other than tab, line feed, vertical tab,
// form feed, carriage return, escape and the end-of-file mark (0x1A). It is
// read as UTF-8 when the whole file is valid UTF-8 (a leading byte-order mark
// kept in the format), otherwise as Latin-1, which maps every byte to one
// character and so writes back unchanged. The line-break style is CR LF when
// the file holds one, else CR when it holds CRs and no LF, else LF; the text's
// line breaks of that style become "\n" and any other CR stays a character, so
// a file with one style throughout, stray CRs included, saves back unchanged.
OpenedText ReadEditorFile(const QString& path, qint64 sizeLimit = EditorFileSizeLimit);

// Writes `text` ("\n" line breaks) in `format` through a temporary file that
// replaces the old one only when complete, so a failure leaves the old file
// as it was. Returns the reason it could not, naming the file, or nothing.
// A text that the format's encoding cannot represent is refused, not changed.
QString SaveEditorFile(const QString& path, const QString& text, const TextFormat& format);

}  // namespace radar
