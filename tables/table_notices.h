#pragma once

#include <QString>
#include <QStringList>

namespace radar {

class DrawArchive;

// What every table report and standard board writes alike: the maker's
// contact, the notice line, the legend of the delay columns, the page's style
// and headings. Written once here so the reports never drift apart.

// The maker's web address and e-mail, after a report's title and " -".
QString TableContactText();
// The notice line of the text reports: rights, trademark and contact.
QString TableNoticeLine();
// "  Sono rappresentati il Ritardo Attuale (Att.), ..." and "  Tutte le
// tabelle sono ricavate ... dal <year of the archive's first draw> ad oggi."
// (left out while the archive is empty): the closing lines of the text reports.
QStringList TableLegendLines(const DrawArchive& archive);
// The heading over the delay-longest-frequency figures of a text report:
// `heading` right-aligned (cut when longer) into the `width` characters the
// figures fill, between the column's bars, so any translation stays aligned.
QString DelayColumnsHeading(const QString& heading, int width);
// The same legend for the footer cell of a page, as one <div>.
QString TableLegendDiv();
// The style block of the table pages, one line.
QString TableStyleLine();
// The first heading of every table page: "Le Tabelle di VelmoraLotto Zived".
QString TablePagesHeading1();
// "Aggiornato all'estrazione del dd/mm/yyyy" for draw `index`, or "Nessuna
// estrazione" when the archive does not hold it: the text reports say it as
// the pages do.
QString TableUpdatedLine(const DrawArchive& archive, int index);
// "Att.", "Sto.", "Frq.": the delay, longest delay and frequency columns.
QStringList DelayHeadings();

}  // namespace radar
