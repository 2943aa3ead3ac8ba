#pragma once

#include "core/ini_file.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace radar {

// The log file of the program: named after the program file up to its first
// "." plus ".log", in the program's folder.
QString LogFilePath(const QString& programFolder, const QString& programFileName);

// Appends one entry: the seven fields joined by " | ", a blank and the time.
// A new file first gets its head line ("File di log creato il " and the time)
// and an empty line. Lines are only ever appended.
FileStatus WriteLog(const QString& logPath, const std::array<QString, 7>& fields,
                    const QDateTime& now = QDateTime::currentDateTime());

}  // namespace radar
