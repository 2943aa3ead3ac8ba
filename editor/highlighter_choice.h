#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace radar {

// The editor's highlighters, in the order of the syntax menu and list.
enum class EditorSyntax {
    Pascal,
    Cpp,
    Java,
    Css,
    Html,
    JavaScript,
    Perl,
    Sql,
    General,  // no special syntax
    Ini,
    VisualBasic,
};

// Every highlighter, in menu order.
const QList<EditorSyntax>& EditorSyntaxes();

// The language name shown in the syntax menu and list ("Pascal", "C++", ...).
QString SyntaxLanguageName(EditorSyntax syntax);

// The highlighter whose language name equals a menu caption, its accelerator
// marks ('&') ignored; nothing when no name matches.
std::optional<EditorSyntax> SyntaxByName(const QString& caption);

// The highlighter's own entry for the file dialogs, in Qt's form
// "Description (*.a *.b)"; the general highlighter's is the bare "*.*".
QString SyntaxDefaultFilter(EditorSyntax syntax);

// The highlighter for a file: its extension (with the dot, lower case) is
// searched with each pattern in turn; a pattern matches when one of its
// alternatives occurs anywhere in the extension, so ".json" is JavaScript and
// ".sh" is C++. No match, or no extension, gives General.
EditorSyntax SyntaxForFile(const QString& fileName);

// The file-type list of the open and save dialogs, entries separated by ";;":
// all files, text files, each highlighter's filter in menu order (the general
// one left out: it would repeat "all files"), then INI files.
QString EditorFileFilter();

}  // namespace radar
