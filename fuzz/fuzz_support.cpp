/*
 * Shared helpers for the fuzz targets: the fuzzer's bytes as a byte array or as UTF-8 text, one
 * temporary folder per process for scratch files, a ten-draw archive built once, and an abort that
 * reports a broken promise.
 */
#include "fuzz_support.h"

#include "tools/sample_archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace radar::fuzz {

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString Utf8Text(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString ScratchFolder() {
    // Built on the first call and kept until the process exits, so every scratch file of every run
    // lands in the same folder.
    static QTemporaryDir folder;
    Require(folder.isValid(), "no scratch folder");
    return folder.path();
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(ScratchFolder()).filePath(name);
    QFile file(path);
    // Truncate drops the tail of a longer earlier file, so a short input is never read with old
    // bytes after it.
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file not writable");
    Require(file.write(bytes) == bytes.size(), "scratch file not written");
    return path;
}

const DrawArchive& TenDrawArchive() {
    static const DrawArchive archive = [] {
        DrawArchive made;
        made.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 10, 4));
        made.SetClock([] { return DayNumberFromDate(31, 12, 2025); });
        return made;
    }();
    return archive;
}

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

}  // namespace radar::fuzz
