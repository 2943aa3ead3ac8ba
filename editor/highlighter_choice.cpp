/*
 * Maps the editor's highlighters to their menu names, file-dialog filters and file extensions.
 * Everything comes from two constant tables: Syntaxes, indexed by the enumeration's value, and
 * ExtensionPatterns, scanned in order.
 */
#include "highlighter_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <array>

namespace radar {

namespace {

struct SyntaxInfo {
    EditorSyntax syntax;
    const char* name;
    const char* filter;
};

// In menu order, the same as the enumeration's.
constexpr std::array<SyntaxInfo, 11> Syntaxes{{
    {EditorSyntax::Pascal, "Pascal", "Pascal Files (*.pas *.pp *.dpr *.dpk *.inc)"},
    {EditorSyntax::Cpp, "C++", "C/C++ Files (*.c *.cpp *.cc *.cxx *.h *.hpp *.hh)"},
    {EditorSyntax::Java, "Java", "Java Files (*.java)"},
    {EditorSyntax::Css, "CSS", "Cascading Stylesheets (*.css)"},
    {EditorSyntax::Html, "HTML", "HTML Documents (*.htm *.html)"},
    {EditorSyntax::JavaScript, "JavaScript", "JavaScript Files (*.js)"},
    {EditorSyntax::Perl, "Perl", "Perl Files (*.pl *.pm *.cgi)"},
    {EditorSyntax::Sql, "SQL", "SQL Files (*.sql)"},
    {EditorSyntax::General, "General", "*.*"},
    {EditorSyntax::Ini, "INI", "INI Files (*.ini)"},
    {EditorSyntax::VisualBasic, "Visual Basic", "Visual Basic Files (*.bas *.cls *.frm *.vb)"},
}};

struct ExtensionPattern {
    const char* alternatives;
    EditorSyntax syntax;
};

// Tried in this order; the first whose alternative occurs in the extension wins.
constexpr std::array<ExtensionPattern, 9> ExtensionPatterns{{
    {"pas|dpr|dpk|inc", EditorSyntax::Pascal},
    {"htm|html|asp", EditorSyntax::Html},
    {"js", EditorSyntax::JavaScript},
    {"sql", EditorSyntax::Sql},
    {"css", EditorSyntax::Css},
    {"pl|pm|cgi", EditorSyntax::Perl},
    {"c|cpp|cxx|h|hpp", EditorSyntax::Cpp},
    {"java", EditorSyntax::Java},
    {"ini", EditorSyntax::Ini},
}};

// Indexes Syntaxes by the enumeration's value, so the table's rows must stay in the enumeration's
// order. A row out of place would give another highlighter's name and filter.
const SyntaxInfo& Info(EditorSyntax syntax) {
    return Syntaxes[static_cast<std::size_t>(syntax)];
}

// A plain substring test of each '|'-separated alternative against the extension, with no
// anchoring: ".inc" matches "inc", and so would ".incl".
bool PatternMatches(const ExtensionPattern& pattern, const QString& extension) {
    const QStringList alternatives = QString::fromLatin1(pattern.alternatives).split(u'|');
    for (const QString& alternative : alternatives) {
        if (extension.contains(alternative)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const QList<EditorSyntax>& EditorSyntaxes() {
    // Built once, on the first call, from the table's rows, so the list always follows the table's
    // order.
    static const QList<EditorSyntax> all = [] {
        QList<EditorSyntax> list;
        for (const SyntaxInfo& info : Syntaxes) {
            list.append(info.syntax);
        }
        return list;
    }();
    return all;
}

QString SyntaxLanguageName(EditorSyntax syntax) {
    // The languages' own names need no translation; "General" is a word.
    return syntax == EditorSyntax::General
               ? QCoreApplication::translate("EditorSyntax", "Generale")
               : QString::fromLatin1(Info(syntax).name);
}

std::optional<EditorSyntax> SyntaxByName(const QString& caption) {
    // Accelerator marks are removed first, so "&C++" finds Cpp. Both the table's name and the name
    // SyntaxLanguageName gives are accepted, so "General" and "Generale" both give General.
    const QString name = QString(caption).remove(u'&');
    for (const SyntaxInfo& info : Syntaxes) {
        if (name == QLatin1String(info.name) || name == SyntaxLanguageName(info.syntax)) {
            return info.syntax;
        }
    }
    return std::nullopt;
}

QString SyntaxDefaultFilter(EditorSyntax syntax) {
    return QString::fromLatin1(Info(syntax).filter);
}

EditorSyntax SyntaxForFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty()) {
        return EditorSyntax::General;
    }
    // Lower-casing lets "Report.HTML" match. Its extension ".html" contains no Pascal alternative
    // but does contain "htm", so the Html pattern wins. A name like "Makefile" has no suffix and
    // gives General.
    const QString extension = u'.' + suffix.toLower();
    for (const ExtensionPattern& pattern : ExtensionPatterns) {
        if (PatternMatches(pattern, extension)) {
            return pattern.syntax;
        }
    }
    return EditorSyntax::General;
}

QString EditorFileFilter() {
    QStringList filters{
        QCoreApplication::translate("EditorFiles", "Tutti i File (*.*)"),
        QCoreApplication::translate("EditorFiles", "File di Testo (*.txt)"),
    };
    // General is skipped because its filter is the bare "*.*". The other ten table filters follow
    // the two translated entries, and ";;" is the separator Qt's file dialogs expect.
    for (const SyntaxInfo& info : Syntaxes) {
        if (info.syntax != EditorSyntax::General) {
            filters.append(QString::fromLatin1(info.filter));
        }
    }
    filters.append(QCoreApplication::translate("EditorFiles", "File INI (*.ini)"));
    return filters.join(QLatin1String(";;"));
}

}  // namespace radar
