#pragma once

// Reading back the PDF files the printing tests write.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace radar::test {

// The pages of a PDF file's bytes; "/Type /Pages" is the page tree, not a page.
inline int PdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int count = 0;
    for (auto matches = page.globalMatch(QString::fromLatin1(pdf)); matches.hasNext();
         matches.next()) {
        ++count;
    }
    return count;
}

}  // namespace radar::test
