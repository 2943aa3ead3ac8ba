#pragma once

#include "grid_rows.h"
#include "report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace radar {

class DrawArchive;
struct AnalysisPeriod;

// The draws of a period, oldest first, in the three forms radar-cli offers.
// Plain text: one aligned line per draw (index, date, year and month ordinals,
// numbers).
QString DrawListingText(const DrawArchive& archive, const AnalysisPeriod& period);
// CSV with the header "index,date,year_no,month_no,n1,n2,n3,n4,n5,n6".
QString DrawListingCsv(const DrawArchive& archive, const AnalysisPeriod& period);
// A JSON array of stored draws (index, date, numbers) with their ordinals
// "yearNo" and "monthNo".
QByteArray DrawListingJson(const DrawArchive& archive, const AnalysisPeriod& period);
// The three as one report; the archive must outlive it.
ReportOutputs DrawListingOutputs(const DrawArchive& archive, const AnalysisPeriod& period);

// The draws of a period as a grid to pick one from, newest first: the date,
// the six main numbers as stored, and the draw's index last.
GridRows PeriodDrawRows(const DrawArchive& archive, const AnalysisPeriod& period,
                        const QStringList& headings);

}  // namespace radar
