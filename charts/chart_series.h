#pragma once

#include <QString>
#include <cmath>
#include <vector>

namespace radar {

// One point of a chart's series.
struct ChartPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};
using ChartSeries = std::vector<ChartPoint>;

// A chart's figure with at most `decimals` places, no trailing zeros, at least
// one integer digit and "," as separator, whatever the locale: "#0.###" is
// ChartDecimalText(v, 3), the axes' "###0.##" ChartDecimalText(v, 2).
inline QString ChartDecimalText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return QStringLiteral("0");
    }
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace radar
