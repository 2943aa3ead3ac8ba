/*
 * Builds the fixed texts shared by the table reports and pages: the contact and notice lines, the
 * delay legend as text lines and as HTML, the style block, the page heading, the updated line and
 * the three column headings. Only TableLegendLines and TableUpdatedLine read the archive.
 */
#include "table_notices.h"

#include "core/calendar_dates.h"
#include "core/draw_archive.h"
#include "core/report_dates.h"
#include "core/table_page_frame.h"

#include <QCoreApplication>

namespace radar {

namespace {
class NoticeText {
    Q_DECLARE_TR_FUNCTIONS(TableNotices)
};
}  // namespace

QString TableContactText() {
    // The same host as the maker's site and the e-mail of the page footer.
    return QStringLiteral(" www.velmoralotto.example - info@velmoralotto.example");
}

QString TableNoticeLine() {
    // Only the rights text goes through translation; the e-mail is appended untouched, so a
    // translation cannot alter it.
    return NoticeText::tr(
               "© 2026 Velmora Software - tutti i diritti riservati. VelmoraLotto® è un marchio di "
               "Velmora Software. ") +
           QStringLiteral("info@velmoralotto.example");
}

QStringList TableLegendLines(const DrawArchive& archive) {
    QStringList lines{NoticeText::tr("  Sono rappresentati il Ritardo Attuale (Att.), il Ritardo "
                                     "Storico (Sto.) e la Frequenza (Frq.)")};
    // The year line needs the first draw, so an archive without draw 1 ends with the legend line
    // alone.
    if (IsStoredDraw(archive, 1)) {
        lines << NoticeText::tr("  Tutte le tabelle sono ricavate con gli archivi delle "
                                "estrazioni dal %1 ad oggi.")
                     .arg(DateFromDayNumber(archive.DrawDay(1)).year);
    }
    return lines;
}

QString DelayColumnsHeading(const QString& heading, int width) {
    // rightJustified with truncation on either pads on the left or cuts the heading to exactly
    // `width`: "Att." at width 6 gives "|  Att. |".
    return QLatin1Char('|') + heading.rightJustified(width, QLatin1Char(' '), true) +
           QStringLiteral(" |");
}

QString TableLegendDiv() {
    return QStringLiteral("<div>") +
           NoticeText::tr(
               "Sono rappresentati il Ritardo Attuale (Att.),<br> il Ritardo Storico "
               "(Sto.) e la Frequenza (Frq.)") +
           QStringLiteral("</div>");
}

QString TableStyleLine() {
    return QStringLiteral(
        "<style>TABLE {font-family: arial; font-size: x-small;}TR {text-align: right;} "
        ".mini{font-size:10px;}</style>");
}

QString TablePagesHeading1() {
    return NoticeText::tr("Le Tabelle di VelmoraLotto Zived");
}

QString TableUpdatedLine(const DrawArchive& archive, int index) {
    // The page frame's own line, so both say it in the same words.
    return TablePageFrame::UpdatedLine(StoredDrawDateText(archive, index));
}

QStringList DelayHeadings() {
    return {NoticeText::tr("Att."), NoticeText::tr("Sto."), NoticeText::tr("Frq.")};
}

}  // namespace radar
