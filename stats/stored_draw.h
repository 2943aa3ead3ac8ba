#pragma once

// A draw as the pattern reports hand it on: its six numbers as stored (a
// damaged record shows what it holds) and its CSV fields. Its JSON object is
// the one every report writes, StoredDrawJson in core/report_outputs.h.

#include "core/draw_archive.h"
#include "core/report_outputs.h"

#include <QStringList>
#include <array>

namespace radar {

inline std::array<int, NumbersPerDraw> StoredNumbers(const DrawArchive& archive, int index) {
    return archive.MainNumbers(index);
}

// index, date, n1, ..., n6: the fields of StoredDrawJson as CSV cells.
inline QStringList StoredDrawFields(const DrawArchive& archive, int index) {
    QStringList fields{QString::number(index), archive.DrawDateText(index)};
    for (const int number : StoredNumbers(archive, index)) {
        fields << QString::number(number);
    }
    return fields;
}

}  // namespace radar
