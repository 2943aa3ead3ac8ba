/*
 * Lays out Pascal script lines in five passes that FormatPascalScript runs in a fixed order: it
 * splits block keywords onto lines of their own, indents begin/end blocks, indents declaration
 * sections, indents repeat loops, and last writes keywords in the tables' spelling. Every pass
 * finds keywords through FindScriptKeyword, which matches one table's entries blind to ASCII
 * letter case. It returns the first entry, in table order, that stands as a word, so an entry's
 * place in its table decides which keyword a line is taken for. Lines pass through
 * NormaliseScriptLine, which strips outer blanks and caps their length.
 */
#include "script_formatter.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <span>

namespace radar {

namespace {

using Table = std::span<const QLatin1StringView>;

// "Begin " comes before "Begin" and "End;" before "End", so the longer form wins when both stand
// as a word on the line.
constexpr std::array SplitKeywords{
    QLatin1StringView("Uses"),   QLatin1StringView("Const"), QLatin1StringView("Type"),
    QLatin1StringView("Begin "), QLatin1StringView("Begin"), QLatin1StringView("End;"),
    QLatin1StringView("End"),    QLatin1StringView("Var"),
};

// Only these, at the very start of a line, change the block level; Case and Try are closed by an
// End like Begin.
constexpr std::array BlockKeywords{
    QLatin1StringView("Begin"),
    QLatin1StringView("End"),
    QLatin1StringView("Case"),
    QLatin1StringView("Try"),
};

// IndentBlocks writes lines matching these with no indentation, and IndentSections lets them close
// a section.
constexpr std::array DeclarationKeywords{
    QLatin1StringView("Program"),        QLatin1StringView("Unit"),
    QLatin1StringView("Procedure"),      QLatin1StringView("Function"),
    QLatin1StringView("Constructor"),    QLatin1StringView("Var"),
    QLatin1StringView("Type"),           QLatin1StringView("Label"),
    QLatin1StringView("Const"),          QLatin1StringView("Interface"),
    QLatin1StringView("Implementation"), QLatin1StringView("Uses"),
};

// A line matching any of these, For and If included, opens a section whose following lines gain
// two blanks.
constexpr std::array SectionKeywords{
    QLatin1StringView("Const"),     QLatin1StringView("Type"),      QLatin1StringView("Var"),
    QLatin1StringView("Uses"),      QLatin1StringView("For"),       QLatin1StringView("If"),
    QLatin1StringView("Private"),   QLatin1StringView("Protected"), QLatin1StringView("Public"),
    QLatin1StringView("Published"),
};

constexpr std::array LoopKeywords{
    QLatin1StringView("Repeat"),
    QLatin1StringView("Until"),
};

// The spelling of each entry is what CapitaliseKeywords writes back; since the first entry found
// in table order wins, order matters here too.
constexpr std::array CapitalisationKeywords{
    QLatin1StringView("Unit"),
    QLatin1StringView("Interface"),
    QLatin1StringView("Implementation"),
    QLatin1StringView("Uses"),
    QLatin1StringView("Const"),
    QLatin1StringView("Type"),
    QLatin1StringView("Procedure"),
    QLatin1StringView("Function"),
    QLatin1StringView("Var"),
    QLatin1StringView("Begin"),
    QLatin1StringView("With"),
    QLatin1StringView("String"),
    QLatin1StringView("Integer"),
    QLatin1StringView("Real"),
    QLatin1StringView("Double"),
    QLatin1StringView("Extended"),
    QLatin1StringView("Byte"),
    QLatin1StringView("And"),
    QLatin1StringView("Or"),
    QLatin1StringView("Char"),
    QLatin1StringView("Word"),
    QLatin1StringView("Longint"),
    QLatin1StringView("Shortint"),
    QLatin1StringView("Comp"),
    QLatin1StringView("Array"),
    QLatin1StringView("End"),
    QLatin1StringView("Absolute"),
    QLatin1StringView("Set"),
    QLatin1StringView("For"),
    QLatin1StringView("Of"),
    QLatin1StringView("Array["),
    QLatin1StringView("String["),
    QLatin1StringView("Protected"),
    QLatin1StringView("Override"),
    QLatin1StringView("Virtual"),
    QLatin1StringView("Property"),
    QLatin1StringView("Else"),
    QLatin1StringView("Private"),
    QLatin1StringView("Public"),
    QLatin1StringView("Published"),
    QLatin1StringView("Class"),
    QLatin1StringView("Boolean"),
    QLatin1StringView("Record"),
    QLatin1StringView("Case"),
    QLatin1StringView("Repeat"),
    QLatin1StringView("Until"),
    QLatin1StringView("If"),
    QLatin1StringView("Close"),
    QLatin1StringView("Assign"),
    QLatin1StringView("Reset"),
    QLatin1StringView("Try"),
    QLatin1StringView("Except"),
    QLatin1StringView("While"),
    QLatin1StringView("False"),
    QLatin1StringView("True"),
    QLatin1StringView("File"),
};

// Capitalisation, and any value outside the listed ones, falls through to the capitalisation
// table.
Table EntriesOf(ScriptKeywordTable table) {
    switch (table) {
        case ScriptKeywordTable::Split:
            return SplitKeywords;
        case ScriptKeywordTable::Block:
            return BlockKeywords;
        case ScriptKeywordTable::Declaration:
            return DeclarationKeywords;
        case ScriptKeywordTable::Section:
            return SectionKeywords;
        case ScriptKeywordTable::Loop:
            return LoopKeywords;
        case ScriptKeywordTable::Capitalisation:
            break;
    }
    return CapitalisationKeywords;
}

// A keyword counts as a word only when followed by one of these characters or by the end of the
// line.
const QLatin1StringView Delimiters(" (*+-./;=");

// Case changes and case-blind matching touch only the letters A-Z and a-z.
QChar AsciiUpper(QChar c) {
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

QChar AsciiLower(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

QString AsciiUpper(const QString& text) {
    QString upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](QChar c) { return AsciiUpper(c); });
    return upper;
}

// An index at or past the end of the line is never a delimiter.
bool IsDelimiterAt(const QString& line, qsizetype index) {
    return index < line.size() && Delimiters.contains(line.at(index));
}

// Whether the entry found at `at` stands there as a word.
bool StandsAsWord(const QString& line, qsizetype at, qsizetype length) {
    // At the start of the line, the keyword needs the end or a delimiter after it. Elsewhere it
    // needs a blank before and a delimiter after, or it must end the line, in which case the
    // character before it is not checked.
    const qsizetype after = at + length;
    if (at == 0) {
        return after == line.size() || IsDelimiterAt(line, after);
    }
    return (line.at(at - 1) == u' ' && IsDelimiterAt(line, after)) || after == line.size();
}

QString Indent(const QString& line, int blanks) {
    // Indentation is capped at ScriptIndentLevelLimit levels of two blanks; zero or a negative
    // count, as from an unmatched End, leaves the line as it is.
    const int capped = std::min(blanks, 2 * ScriptIndentLevelLimit);
    return capped > 0 ? QString(capped, u' ') + line : line;
}

bool IsBlankLine(const QString& line) {
    return NormaliseScriptLine(line).isEmpty();
}

// One block keyword per line: a split keyword and the text before it go on
// lines of their own; comment lines and lines with a brace after the keyword
// stay whole.
void SplitLine(QString line, QStringList& out) {
    line = NormaliseScriptLine(line);
    if (line.isEmpty() || line.startsWith(u'{') || line.startsWith(QLatin1StringView("//"))) {
        out << line;
        return;
    }
    // Trace for "Begin x := 1; End;": "Begin" matches at 0, giving "Begin" and leaving "x := 1;
    // End;"; then "End;" matches at 8, giving "x := 1; " and "End;". The keyword line takes the
    // table's spelling, not the source's.
    do {
        line = NormaliseScriptLine(line);
        const ScriptKeyword keyword = FindScriptKeyword(line, ScriptKeywordTable::Split);
        const qsizetype end = keyword.position + keyword.entry.size();
        // A line that is only the keyword, that has no keyword, or that has a brace after it is
        // kept whole, which also ends the loop.
        if (!keyword.Found() || line.size() <= keyword.entry.size() ||
            line.indexOf(u'{', end) >= 0) {
            out << line;
            return;
        }
        if (keyword.position > 0) {
            out << line.left(keyword.position);
        }
        // The character after the keyword goes with it.
        line.remove(0, end + 1);
        out << keyword.entry;
    } while (!line.isEmpty());
}

QStringList SplitBlockKeywords(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        SplitLine(line, out);
    }
    return out;
}

// The opener sits at the outer level and its body one level in: Begin at level 0 is written flush,
// the lines after it get two blanks, and the End returns to flush.
QStringList IndentBlocks(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    int level = 0;
    for (const QString& raw : lines) {
        const QString line = NormaliseScriptLine(raw);
        if (line.isEmpty()) {
            out << line;
            continue;
        }
        const ScriptKeyword keyword = FindScriptKeyword(line, ScriptKeywordTable::Block);
        if (keyword.position == 0 && keyword.entry == QLatin1StringView("End")) {
            out << Indent(line, 2 * (level - 1));
            // The level never drops below zero, so extra End lines do not shift what follows.
            level = std::max(0, level - 1);
        } else if (keyword.position == 0) {
            ++level;
            out << Indent(line, 2 * (level - 1));
        } else if (FindScriptKeyword(line, ScriptKeywordTable::Declaration).Found()) {
            out << line;
        } else {
            out << Indent(line, 2 * level);
        }
    }
    return out;
}

// Indents what follows a section heading (const, type, var, ...) until a
// declaration, a begin or an end closes the section.
QStringList IndentSections(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    bool inSection = false;
    QString lastKeyword;
    const auto find = [&lastKeyword](const QString& line, ScriptKeywordTable table) {
        const ScriptKeyword keyword = FindScriptKeyword(line, table);
        if (keyword.Found()) {
            lastKeyword = keyword.entry;
        }
        return keyword.Found();
    };
    for (const QString& line : lines) {
        if (IsBlankLine(line)) {
            out << line;
            continue;
        }
        // The declaration check is skipped while the keyword last matched by either table begins
        // with P (such as Program, Procedure or Private). Find is then not called, so lastKeyword
        // keeps that value.
        if (!lastKeyword.startsWith(u'P') && find(line, ScriptKeywordTable::Declaration)) {
            inSection = false;
        }
        if (find(line, ScriptKeywordTable::Section)) {
            inSection = true;
            out << line;
            continue;
        }
        const QString upper = AsciiUpper(line);
        // The test is made on the line as it stands, blanks from IndentBlocks included.
        if (upper.startsWith(QLatin1StringView("BEGIN"))) {
            inSection = false;
            out << line;
        } else if (upper.startsWith(QLatin1StringView("END;")) ||
                   upper.startsWith(QLatin1StringView("END."))) {
            inSection = false;
            out << NormaliseScriptLine(line);
        } else {
            out << (inSection ? Indent(line, 2) : line);
        }
    }
    return out;
}

// The level is not floored: after an unmatched "until" lines gain nothing
// until as many "repeat" lines have come.
QStringList IndentRepeatLoops(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    int level = 0;
    for (const QString& line : lines) {
        if (IsBlankLine(line)) {
            out << line;
            continue;
        }
        const ScriptKeyword keyword = FindScriptKeyword(line, ScriptKeywordTable::Loop);
        if (!keyword.Found()) {
            out << Indent(line, 2 * level);
        } else if (keyword.entry == QLatin1StringView("Repeat")) {
            ++level;
            out << line;
        } else {
            --level;
            out << Indent(line, 2 * level);
        }
    }
    return out;
}

// Writes each keyword as the table does; the text between keywords is copied.
QString CapitaliseKeywords(QString rest) {
    QString out;
    // Each round removes at least one keyword's length, so the loop ends. Text before a match is
    // copied unchanged: in "begin unit" the table finds Unit first, so "begin" keeps its lower
    // case.
    do {
        const ScriptKeyword keyword = FindScriptKeyword(rest, ScriptKeywordTable::Capitalisation);
        if (!keyword.Found()) {
            break;
        }
        out += rest.left(keyword.position) + keyword.entry;
        rest.remove(0, keyword.position + keyword.entry.size());
    } while (!rest.isEmpty());
    return out + rest;
}

void CapitaliseProperty(QString& line) {
    const QLatin1StringView word("Property ");
    // The search is case-sensitive, so it relies on CapitaliseKeywords having already written
    // Property in the table's spelling.
    const qsizetype at = line.indexOf(word);
    if (at < 0) {
        return;
    }
    for (qsizetype i = at + word.size(); i < line.size(); ++i) {
        if (line.at(i) != u' ') {
            line[i] = AsciiUpper(line.at(i));
            return;
        }
    }
}

// A procedure or function heading: lower case, with a capital after a blank
// and after each of ( . : ; _
void CaseHeading(QString& line) {
    qsizetype start = 0;
    for (const QLatin1StringView word :
         {QLatin1StringView("Procedure "), QLatin1StringView("Function ")}) {
        // Only a line beginning with exactly "Procedure " or "Function " is cased, so a heading
        // indented by the earlier passes is left as it is.
        if (line.startsWith(word)) {
            start = word.size();
        }
    }
    if (start == 0) {
        return;
    }
    const QLatin1StringView wordStarts(" (.:;_");
    // Because start is at least the length of "Function ", index i - 1 is always valid. Example:
    // "Function getValue(a: integer): Integer;" becomes "Function Getvalue(A: Integer): Integer;".
    for (qsizetype i = start; i < line.size(); ++i) {
        const bool capital = wordStarts.contains(line.at(i - 1));
        line[i] = capital ? AsciiUpper(line.at(i)) : AsciiLower(line.at(i));
    }
}

QStringList CaseKeywords(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        QString cased = IsBlankLine(line) ? line : CapitaliseKeywords(line);
        CapitaliseProperty(cased);
        CaseHeading(cased);
        out << cased;
    }
    return out;
}

}  // namespace

// Only the space character counts as a blank here.
QString NormaliseScriptLine(const QString& line) {
    qsizetype first = 0;
    while (first < line.size() && line.at(first) == u' ') {
        ++first;
    }
    // The limit counts from the first non-blank character; anything past it is dropped before the
    // trailing blanks are trimmed.
    qsizetype last = std::min(line.size(), first + ScriptLineLimit);
    while (last > first && line.at(last - 1) == u' ') {
        --last;
    }
    return line.mid(first, last - first);
}

ScriptKeyword FindScriptKeyword(const QString& line, ScriptKeywordTable table) {
    const QString upper = AsciiUpper(line);
    for (const QLatin1StringView entry : EntriesOf(table)) {
        // Only the first occurrence of each entry is tested as a word; when it fails, the search
        // moves on to the next entry.
        const qsizetype at = upper.indexOf(AsciiUpper(QString(entry)));
        if (at >= 0 && StandsAsWord(line, at, entry.size())) {
            return {at, QString(entry)};
        }
    }
    return {};
}

QStringList FormatPascalScript(const QStringList& lines) {
    // Splitting must come first so that every block keyword starts a line for the position-0 test
    // in IndentBlocks. Casing comes last and sees the lines as the indentation passes left them.
    return CaseKeywords(IndentRepeatLoops(IndentSections(IndentBlocks(SplitBlockKeywords(lines)))));
}

}  // namespace radar
