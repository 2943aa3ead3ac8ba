#pragma once

#include "draw_archive.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace radar {

// What the program and the maker's draw-update service say to each other.
// The request: an HTTP POST of "estrazione=" and the newest draw's index. The
// answer: one line per newer draw, "index|yyyy-mm-dd|year no|month no|n1|..|n6|",
// or the single line "Nessuna estrazione trovata!".
inline QString DrawUpdatePath() {
    return QStringLiteral("/velmorairish/radar33.php");
}
inline QString NoNewDrawsLine() {
    return QStringLiteral("Nessuna estrazione trovata!");
}

QByteArray DrawUpdateRequestBody(int latestDraw);
// The newest index a request names; nothing for a body that is not exactly
// "estrazione=" and a non-negative decimal number.
std::optional<int> ParseDrawUpdateRequest(const QByteArray& body);

// The service line of draw `index`.
QString DrawServiceLine(const DrawArchive& archive, int index);
// The whole answer for a client whose newest draw is `latestDraw`.
QString DrawUpdateAnswer(const DrawArchive& archive, int latestDraw);

// The draws an answer adds to `archive`, in order: only the line for the draw
// after the newest one known counts at each step, so repeated, early or late
// lines are skipped. A line that is meant to be the next draw but cannot be one
// (a field that is not a number, a bad date, numbers out of range or repeated,
// a date not after the previous draw) stops the reading there: the draws before
// it are kept and `error` says what was wrong.
struct DrawUpdatePlan {
    std::vector<DrawRecord> draws;
    QString error;
};
DrawUpdatePlan PlanDrawUpdate(const QString& answer, const DrawArchive& archive);

}  // namespace radar
