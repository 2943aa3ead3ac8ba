#pragma once

#include <QString>
#include <QStringList>

namespace radar {

// The HTML page the pair, set and table reports are shown in: a title block
// with two headings and the date of the period's last draw (or word that there
// is none), one content table, and a footer with the program's notices. Lines
// end in CR LF.
struct TablePageFrame {
    QString heading1;
    QString heading2;
    // "dd/mm/yyyy" of the draw the page is up to; empty when there is none
    // (an empty archive).
    QString updatedDrawDate;
    QStringList styleLines;    // the style block, from <style ...> to </style>
    QStringList contentLines;  // the content table
    // Written at the start of the footer cell, on the line of the notices (the
    // table pages put their legend there).
    QString footerLead;

    // The style block of the pair and set pages.
    static QStringList PairTableStyle();

    // "Aggiornato all'estrazione del dd/mm/yyyy", or "Nessuna estrazione" for
    // an empty date: the title's last line, which the text reports repeat.
    static QString UpdatedLine(const QString& drawDate);

    QString Build() const;
};

}  // namespace radar
