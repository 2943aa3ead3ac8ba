#pragma once

#include "calendar_dates.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace radar {

// One cell of a result grid: the text shown and the key it sorts by, so that
// numbers sort as numbers and dates by their day, never as text.
struct GridCell {
    QString text;
    QVariant sortKey;

    static GridCell Text(const QString& text) { return {text, text}; }
    static GridCell Number(qint64 value) { return {QString::number(value), value}; }
    // A number shown in its own format ("7,000", " 5").
    static GridCell Number(double value, const QString& text) { return {text, value}; }
    static GridCell Date(DayNumber day) { return {DayNumberText(day), day}; }
    // Nothing to show (a figure that does not exist); a sorted grid keeps
    // such cells together at one end.
    static GridCell Empty() { return {QString(), QVariant()}; }
};

using GridRow = std::vector<GridCell>;

// A result as a grid: the column headings and the rows, in the result's order.
struct GridRows {
    QStringList headings;
    std::vector<GridRow> rows;
};

}  // namespace radar
