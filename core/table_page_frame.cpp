/*
 * Produces the HTML of a report page from a TablePageFrame. Build writes the head: the title, the
 * shared report head lines, then the caller's styleLines. The body is a table of three rows: the
 * title block, contentLines as given, and the footer with footerLead before the notices. Field
 * values go into the markup verbatim, so callers pass them as HTML.
 */
#include "table_page_frame.h"

#include "report_html.h"

#include <QCoreApplication>

namespace radar {

namespace {
class FrameText {
    Q_DECLARE_TR_FUNCTIONS(TablePageFrame)
};
}  // namespace

// Holds the CSS classes used by the cells of the pair and set pages. Build places them after the
// shared head lines when a page passes them as styleLines.
QStringList TablePageFrame::PairTableStyle() {
    return {
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("table.ra {font-family:Arial,sans-serif; color:navy; font-size:10px; "
                       "text-align:center; background-color:#D1E7FD;}"),
        QStringLiteral("td.rt    {font-family:Arial,sans-serif; color:navy; font-size:12px; "
                       "text-align:center; background-color:#bddbff; font-weight:bold;}"),
        QStringLiteral("td.rr    {font-family:Arial,sans-serif; color:black; font-size:11px; "
                       "text-align:center; background-color:#EEEEEE;}"),
        QStringLiteral("td.ru    {font-family:Arial,sans-serif; color:navy; font-size:11px; "
                       "text-align:center; background-color:#bddbff;}"),
        QStringLiteral("td.rc    {font-family:Arial,sans-serif; color:red; font-size:11px; "
                       "text-align:center; background-color:#EEEEEE;}"),
        QStringLiteral("td.rf    {font-family:Arial,sans-serif; color:navy; font-size:9px; "
                       "text-align:center; background-color:#D1E7FD;}"),
        QStringLiteral("td.ta3c    {font-family:Arial,sans-serif; color:navy; font-size:10px; "
                       "text-align:center;}"),
        QStringLiteral("td.ta3c2    {font-family:Arial,sans-serif; color:red; font-size:11px; "
                       "text-align:center; font-weight:bold;}"),
        QStringLiteral("</style>"),
    };
}

// Only an empty date gives the no-draw line. Any other text is appended to the translated prefix
// without being checked.
QString TablePageFrame::UpdatedLine(const QString& drawDate) {
    return drawDate.isEmpty() ? FrameText::tr("Nessuna estrazione")
                              : FrameText::tr("Aggiornato all'estrazione del ") + drawDate;
}

// The BODY handlers block the context menu, text selection and dragging in the viewer.
QString TablePageFrame::Build() const {
    const QString crlf = QStringLiteral("\r\n");
    QStringList lines;
    lines << QStringLiteral("<HTML><HEAD>")
          << QStringLiteral("<TITLE>") + FrameText::tr("Velmora Lotto&reg; - Zived Tabelle") +
                 QStringLiteral("</TITLE>");
    // The shared head lines come before styleLines, so at equal specificity the page's own rules
    // win.
    lines << ReportHtmlHeadLines();
    lines
        << styleLines << QStringLiteral("</HEAD>")
        << QStringLiteral(
               "<BODY topmargin=0 leftmargin=0 bgcolor=\"#6AB5FF\" oncontextmenu=\"return false\" "
               "onselectstart=\"return false\" ondragstart=\"return false\">")
        << QStringLiteral(
               "<table border=\"0\" cellspacing=\"0\" cellpadding=\"4\" bgcolor=\"#BDDBFF\">");
    // The title block is one line.
    lines << QStringLiteral("<tr><td align=\"center\"><b>") + heading1 + QStringLiteral(" <br> ") +
                 heading2 + QStringLiteral(" <br> ") + UpdatedLine(updatedDrawDate) +
                 QStringLiteral("</b><br></td></tr>");
    // Each content line stays a separate output line.
    lines << QStringLiteral("<tr><td align=\"center\">") << contentLines
          << QStringLiteral("</td></tr>");
    // footerLead shares the notices' line with nothing between them, and an empty lead leaves the
    // notices on their own.
    lines
        << QStringLiteral("<tr><td align=\"center\" valign=\"middle\" class=\"small\">")
        << footerLead + QStringLiteral("<div class=\"mini\">") +
               FrameText::tr("&copy; 2026 Velmora Software - tutti i diritti riservati. ") +
               QStringLiteral(
                   "<a "
                   "href=\"mailto:info@velmoralotto.example\">info@velmoralotto.example</a><br>") +
               FrameText::tr("VelmoraLotto&reg; &egrave; un marchio di Velmora Software.") +
               QStringLiteral("</div>")
        << QStringLiteral("</td></tr></table>") << QStringLiteral("</BODY></HTML>");
    // The extra CR LF ends the last line like all the others.
    return lines.join(crlf) + crlf;
}

}  // namespace radar
