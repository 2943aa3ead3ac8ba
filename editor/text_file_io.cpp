#include "text_file_io.h"

#include "core/whole_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace radar {

namespace {

const QByteArray Utf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QString ShownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

OpenedText Failed(OpenFailure failure, QString error) {
    OpenedText opened;
    opened.failure = failure;
    opened.error = std::move(error);
    return opened;
}

OpenedText Missing(const QString& path) {
    // The quotation marks belong to the two texts, so a translation may use its own.
    return Failed(OpenFailure::Missing,
                  QCoreApplication::translate("EditorFiles", "Il file \"") + ShownName(path) +
                      QCoreApplication::translate("EditorFiles", "\" non esiste."));
}

OpenedText NotText(const QString& path) {
    return Failed(OpenFailure::Binary, QCoreApplication::translate(
                                           "EditorFiles", "Il file \"%1\" non è un file di testo.")
                                           .arg(ShownName(path)));
}

OpenedText TooLarge(const QString& path, qint64 sizeLimit) {
    const qint64 megabytes = std::max<qint64>(1, sizeLimit / (1024 * 1024));
    return Failed(OpenFailure::TooLarge,
                  QCoreApplication::translate(
                      "EditorFiles", "Il file \"%1\" è troppo grande da aprire (oltre %2 MB).")
                      .arg(ShownName(path))
                      .arg(megabytes));
}

OpenedText Unreadable(const QString& path, const QString& reason) {
    return Failed(
        OpenFailure::Unreadable,
        QCoreApplication::translate("EditorFiles", "Impossibile leggere il file \"%1\": %2")
            .arg(ShownName(path), reason));
}

// Control characters that text files carry: tab, LF, VT, FF, CR, the DOS
// end-of-file mark and escape (colour codes in logs).
bool IsTextByte(unsigned char byte) {
    return byte >= 0x20 || (byte >= 0x09 && byte <= 0x0D) || byte == 0x1A || byte == 0x1B;
}

bool LooksBinary(const QByteArray& bytes) {
    const qsizetype probed = std::min<qsizetype>(bytes.size(), BinaryProbeSize);
    return !std::all_of(bytes.cbegin(), bytes.cbegin() + probed,
                        [](char byte) { return IsTextByte(static_cast<unsigned char>(byte)); });
}

// The text as UTF-8 when every byte sequence is valid UTF-8, else as Latin-1.
QString Decode(const QByteArray& bytes, TextFormat& format) {
    const bool marked = bytes.startsWith(Utf8ByteOrderMark);
    // Stateless: a sequence cut off at the end is an error, not silently dropped.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    QString text =
        decoder.decode(QByteArrayView(bytes).sliced(marked ? Utf8ByteOrderMark.size() : 0));
    if (!decoder.hasError()) {
        format.encoding = TextEncoding::Utf8;
        format.byteOrderMark = marked;
        return text;
    }
    format.encoding = TextEncoding::Latin1;
    return QString::fromLatin1(bytes);
}

// CR LF wherever the text holds one, so a stray CR before a line's CR LF
// stays a character of its own; CR only when there is no LF at all.
LineBreak LineBreakOf(const QString& text) {
    if (text.contains(QLatin1String("\r\n"))) {
        return LineBreak::CrLf;
    }
    return !text.contains(u'\n') && text.contains(u'\r') ? LineBreak::Cr : LineBreak::Lf;
}

QString LineBreakText(LineBreak lineBreak) {
    switch (lineBreak) {
        case LineBreak::CrLf:
            return QStringLiteral("\r\n");
        case LineBreak::Cr:
            return QStringLiteral("\r");
        case LineBreak::Lf:
            break;
    }
    return QStringLiteral("\n");
}

bool FitsLatin1(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QString WriteFailure(const QString& path, const QString& reason) {
    return QCoreApplication::translate("EditorFiles", "Impossibile scrivere il file \"%1\": %2")
        .arg(ShownName(path), reason);
}

}  // namespace

OpenedText ReadEditorFile(const QString& path, qint64 sizeLimit) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Missing(path);
    }
    if (info.isDir()) {
        return Failed(OpenFailure::Folder, QCoreApplication::translate(
                                               "EditorFiles", "\"%1\" è una cartella, non un file.")
                                               .arg(ShownName(path)));
    }
    if (!info.isFile()) {
        return NotText(path);  // a device or a pipe
    }
    if (info.size() > sizeLimit) {
        return TooLarge(path, sizeLimit);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Unreadable(path, file.errorString());
    }
    // One byte past the limit tells a file that grew since it was measured.
    const QByteArray bytes = file.read(sizeLimit + 1);
    if (file.error() != QFileDevice::NoError) {
        return Unreadable(path, file.errorString());
    }
    if (bytes.size() > sizeLimit) {
        return TooLarge(path, sizeLimit);
    }
    if (LooksBinary(bytes)) {
        return NotText(path);
    }
    OpenedText opened;
    opened.text = Decode(bytes, opened.format);
    opened.format.lineBreak = LineBreakOf(opened.text);
    if (opened.format.lineBreak != LineBreak::Lf) {
        opened.text.replace(LineBreakText(opened.format.lineBreak), QStringLiteral("\n"));
    }
    opened.readOnly = !info.isWritable();
    return opened;
}

QString SaveEditorFile(const QString& path, const QString& text, const TextFormat& format) {
    QString lines = text;
    if (format.lineBreak != LineBreak::Lf) {
        lines.replace(u'\n', LineBreakText(format.lineBreak));
    }
    QByteArray bytes;
    if (format.encoding == TextEncoding::Latin1) {
        if (!FitsLatin1(lines)) {
            return QCoreApplication::translate(
                       "EditorFiles",
                       "Il testo contiene caratteri che la codifica del file \"%1\" (Latin-1) "
                       "non può rappresentare.")
                .arg(ShownName(path));
        }
        bytes = lines.toLatin1();
    } else {
        bytes = (format.byteOrderMark ? Utf8ByteOrderMark : QByteArray()) + lines.toUtf8();
    }
    if (const QString reason = WriteWholeFile(path, bytes); !reason.isEmpty()) {
        return WriteFailure(path, reason);
    }
    return {};
}

}  // namespace radar
