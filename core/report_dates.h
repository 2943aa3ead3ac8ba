#pragma once

#include <QJsonValue>
#include <QString>

namespace radar {

class DrawArchive;

// The dates a report names: the period's first and last draw, the draw it is
// up to. An empty archive leaves a report without any such draw (its period
// runs from draw 1 to draw 0), and the day number 0 those slots read would
// print as a date of 4713 BC. The reports say instead that there are no draws,
// and the JSON outputs carry null where the date would stand, as they do for
// any date that does not exist (a number never drawn has a null "lastDate").
// A period of a non-empty archive always holds at least one draw, so only the
// empty archive ever takes these paths.

// Draw `index` is one the archive holds (1..DrawCount()).
bool IsStoredDraw(const DrawArchive& archive, int index);

// "nessuna estrazione", said where a draw's date would stand.
QString NoDrawsText();

// The draw's "dd/mm/yyyy"; empty when the archive does not hold it.
QString StoredDrawDateText(const DrawArchive& archive, int index);

// A date from StoredDrawDateText for a JSON output: null when empty.
QJsonValue DateTextJson(const QString& storedDate);

// The draw's "dd/mm/yyyy" for a JSON output, null when the archive does not
// hold it.
QJsonValue DrawDateJson(const DrawArchive& archive, int index);

}  // namespace radar
