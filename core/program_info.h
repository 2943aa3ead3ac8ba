#pragma once

#include <QString>

namespace radar {

// The title the program goes by in its windows, the same in every language.
inline QString ApplicationTitle() {
    return QStringLiteral("VelmoraLotto® Zived");
}

// The program's version as four dot-separated fields ("1.0.0.0"), from the
// project version the build was made with.
inline QString ProgramVersion() {
    return QStringLiteral(RADAR_VERSION);
}

// The line every text report ends with, the same in every language.
inline QString ReportNoticeLine() {
    return QStringLiteral("VelmoraRadar - (c) 2026 Velmora Software - www.velmoralotto.example");
}

}  // namespace radar
