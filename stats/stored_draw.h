#pragma once

// A draw as the pattern reports hand it on: its six numbers as stored (a
// damaged record shows what it holds), its JSON object and its CSV fields.

#include "core/draw_archive.h"

#include <QJsonArray>
#include <QJsonObject>
#include <array>

namespace radar {

inline std::array<int, NumbersPerDraw> StoredNumbers(const DrawArchive& archive, int index) {
    return archive.MainNumbers(index);
}

template <typename Numbers>
QJsonArray JsonNumbers(const Numbers& numbers) {
    QJsonArray array;
    for (const int number : numbers) {
        array.append(number);
    }
    return array;
}

// {"index", "date", "numbers"}
inline QJsonObject StoredDrawJson(const DrawArchive& archive, int index) {
    return QJsonObject{{QStringLiteral("index"), index},
                       {QStringLiteral("date"), archive.DrawDateText(index)},
                       {QStringLiteral("numbers"), JsonNumbers(StoredNumbers(archive, index))}};
}

// "index,date,n1,...,n6"
inline QString StoredDrawCsv(const DrawArchive& archive, int index) {
    QString text = QString::number(index) + QLatin1Char(',') + archive.DrawDateText(index);
    for (const int number : StoredNumbers(archive, index)) {
        text += QLatin1Char(',') + QString::number(number);
    }
    return text;
}

}  // namespace radar
