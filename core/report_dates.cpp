/*
 * Small helpers that let reports show the dates of draws the archive may not hold, giving an empty
 * text or a JSON null instead of a meaningless date.
 */
#include "report_dates.h"

#include "draw_archive.h"

#include <QCoreApplication>

namespace radar {

namespace {
class DatesText {
    Q_DECLARE_TR_FUNCTIONS(ReportDates)
};
}  // namespace

bool IsStoredDraw(const DrawArchive& archive, int index) {
    // When DrawCount is 0, no index passes this check, so every date slot becomes empty or null.
    return index >= 1 && index <= archive.DrawCount();
}

QString NoDrawsText() {
    return DatesText::tr("nessuna estrazione");
}

QString StoredDrawDateText(const DrawArchive& archive, int index) {
    return IsStoredDraw(archive, index) ? archive.DrawDateText(index) : QString();
}

QJsonValue DateTextJson(const QString& storedDate) {
    // An empty date maps to null and any other text is kept as it is.
    return storedDate.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(storedDate);
}

QJsonValue DrawDateJson(const DrawArchive& archive, int index) {
    return DateTextJson(StoredDrawDateText(archive, index));
}

}  // namespace radar
