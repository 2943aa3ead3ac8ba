#pragma once

// A line-based formatter for Pascal scripts. It does not parse the language:
// every decision is taken line by line from a few keyword tables, a test of
// the characters around each keyword, and counters, in five passes that each
// turn the whole text into the next one.

#include <QString>
#include <QStringList>

namespace radar {

// Characters a line keeps after its leading blanks.
inline constexpr qsizetype ScriptLineLimit = 255;
// Deepest nesting that is still indented: deeper blocks and repeat loops are
// indented as this deep, so a text of thousands of unmatched "begin" lines
// cannot grow to gigabytes.
inline constexpr int ScriptIndentLevelLimit = 64;

// Removes the leading blanks, keeps at most ScriptLineLimit characters after
// them and removes the trailing blanks. Only the blank counts; tabs stay.
QString NormaliseScriptLine(const QString& line);

// Where a keyword of `table` first stands as a word in `line`: its position
// (0-based) and the entry as the table writes it. The first entry in table
// order that matches wins, even when another one stands earlier in the line.
struct ScriptKeyword {
    qsizetype position = -1;  // -1: nothing matched
    QString entry;

    bool Found() const { return position >= 0; }
};

enum class ScriptKeywordTable { Split, Block, Declaration, Section, Loop, Capitalisation };

ScriptKeyword FindScriptKeyword(const QString& line, ScriptKeywordTable table);

// The formatted text of `lines`. Pure: the passes hand their lines to each
// other in memory, no working file is written anywhere.
QStringList FormatPascalScript(const QStringList& lines);

}  // namespace radar
