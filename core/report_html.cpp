/*
 * Builds the fixed head lines of HTML reports. The keywords and description go through tr, so they
 * follow whichever translator is installed.
 */
#include "report_html.h"

#include <QCoreApplication>

namespace radar {

namespace {
class ReportHtmlText {
    Q_DECLARE_TR_FUNCTIONS(ReportHtml)
};
}  // namespace

QStringList ReportHtmlHeadLines() {
    // %1 is the meta name and %2 its content. The content text is inserted as it is, with no
    // escaping.
    const QString meta = QStringLiteral("<META NAME=\"%1\" CONTENT=\"%2\">");
    // The charset is declared as iso-8859-1, and the generator line is the same in every language.
    return {
        QStringLiteral(
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">"),
        QString(),
        meta.arg(QStringLiteral("Keywords"),
                 ReportHtmlText::tr("vavaz aradavezo velmoralotto estrazioni tabelle ambata "
                                    "estratto ambo terno quaterna cinquina")),
        meta.arg(QStringLiteral("Description"),
                 ReportHtmlText::tr("Tutto o quasi... sul mondo del Lotto...")),
        meta.arg(QStringLiteral("Generator"), QStringLiteral("VelmoraLotto®")),
    };
}

}  // namespace radar
