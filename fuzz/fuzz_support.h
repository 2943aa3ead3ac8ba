#pragma once

// What every fuzz target shares: a scratch folder for the parsers that only
// read files, the fuzzer's bytes as text, the archive the draw parsers check
// new draws against, and a stop that libFuzzer reports as a crash when a
// parser breaks a promise its header makes.

#include "core/draw_archive.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace radar::fuzz {

// The bytes as they came, without a copy's worth of surprises: embedded NULs stay.
QByteArray Bytes(const std::uint8_t* data, std::size_t size);

// The bytes read as UTF-8, the way the program decodes what it is handed.
QString Utf8Text(const std::uint8_t* data, std::size_t size);

// A folder of this process that lives until it ends.
QString ScratchFolder();

// Replaces `name` in the scratch folder with `bytes`; returns its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);

// Ten draws from Saturday 6 January 2024, with the clock at 31 December 2025:
// the archive the draw-entry tests use, so their inputs make good seeds.
const DrawArchive& TenDrawArchive();

// Aborts with `what` when `holds` is false: a broken promise is a finding.
void Require(bool holds, const char* what);

}  // namespace radar::fuzz
