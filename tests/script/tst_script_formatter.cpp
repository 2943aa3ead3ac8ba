#include "script/script_formatter.h"

#include <QTest>

using namespace radar;

namespace {

// Splits at every newline, so a text ending in a newline would gain an empty last line; the texts
// given here end without one.
QStringList Lines(const char* text) {
    return QString::fromUtf8(text).split(u'\n');
}

}  // namespace

class TestScriptFormatter : public QObject {
    Q_OBJECT

  private slots:
    void normalise_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks around") << "   x := 1;  "
                                       << "x := 1;";
        // Only spaces are trimmed: the tabs at both ends stay, while the spaces outside them go.
        QTest::newRow("tabs stay") << "  \tx\t "
                                   << "\tx\t";
        QTest::newRow("only blanks") << "     "
                                     << "";
        // Leading blanks are removed before the cut to 255 characters, so 3 blanks and 300 x give
        // 255 x rather than 252.
        QTest::newRow("cut after leading blanks")
            << QString(3, u' ') + QString(300, u'x') << QString(255, u'x');
        // 254 a followed by two blanks and b is 257 characters; the cut to 255 leaves 254 a and
        // one blank, and that blank is trimmed afterwards, so b is lost.
        QTest::newRow("blanks trimmed after the cut")
            << QString(254, u'a') + QStringLiteral("  b") << QString(254, u'a');
    }
    void normalise() {
        QFETCH(QString, line);
        QTEST(NormaliseScriptLine(line), "expected");
    }

    void findKeyword_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<ScriptKeywordTable>("table");
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<QString>("entry");
        const auto split = ScriptKeywordTable::Split;
        const auto block = ScriptKeywordTable::Block;
        // Matching ignores case, and the result carries the table entry's own spelling together
        // with where the match starts in the line.
        QTest::newRow("whole line, table's case") << "BEGIN" << block << qsizetype(0) << "Begin";
        QTest::newRow("word start only") << "beginning" << block << qsizetype(-1) << "";
        // "end;" fits both "End;" and "End"; the entry that comes earlier in the table is the one
        // returned.
        QTest::newRow("earlier entry wins") << "end;" << split << qsizetype(0) << "End;";
        QTest::newRow("delimiter after") << "end." << split << qsizetype(0) << "End";
        // The entry with a trailing blank matches only when a delimiter such as "(" follows that
        // blank; before a letter, as in the next row, the plain "Begin" entry is taken.
        QTest::newRow("trailing-blank entry") << "begin (x)" << split << qsizetype(0) << "Begin ";
        QTest::newRow("trailing-blank entry needs delimiter")
            << "begin x" << split << qsizetype(0) << "Begin";
        // The search stops at the first place "end" occurs, inside "endless", and never goes on to
        // the whole word later in the line.
        QTest::newRow("only first occurrence examined")
            << "x := endless; end" << split << qsizetype(-1) << "";
        // A keyword that ends the line needs no blank before it, so "xend" yields End at 1, while
        // inside a line "x[end]" yields nothing.
        QTest::newRow("line end needs no blank before") << "xend" << split << qsizetype(1) << "End";
        QTest::newRow("blank before needed inside") << "x[end]" << block << qsizetype(-1) << "";
        // Entries are tried in table order, so "and" at 5 is reported even though other words of
        // the line come before it.
        QTest::newRow("table order beats line order")
            << "if a and b then" << ScriptKeywordTable::Capitalisation << qsizetype(5) << "And";
    }
    void findKeyword() {
        QFETCH(QString, line);
        QFETCH(ScriptKeywordTable, table);
        const ScriptKeyword found = FindScriptKeyword(line, table);
        QTEST(found.position, "position");
        QTEST(found.entry, "entry");
    }

    void format_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        // With the split table, "begin" leaves the loop head for a line of its own, and statements
        // inside the block get two blanks per level.
        QTest::newRow("loop head split at top level")
            << Lines("for i := 1 to 6 do begin\nx := i;\nend;")
            << Lines("For i := 1 to 6 do\nBegin\n  x := i;\nEnd;");
        QTest::newRow("final end. loses its dot") << Lines("begin\nend.") << Lines("Begin\nEnd");
        QTest::newRow("brace after keyword keeps line")
            << Lines("begin { start }\nx;\nend;") << Lines("Begin { start }\n  x;\nEnd;");
        QTest::newRow("comment after begin is cut by the blank entry")
            << Lines("begin // start\nend;") << Lines("Begin\n  / start\nEnd;");
        QTest::newRow("lone end; at its block's depth")
            << Lines("begin\nwhile x do\nbegin\ny;\nend;\nend;")
            << Lines("Begin\n  While x do\n  Begin\n    y;\n  End;\nEnd;");
        // A stray End; before any Begin does not drive the block level below zero, so the
        // following block still starts in column zero.
        QTest::newRow("block level floored")
            << Lines("end;\nbegin\nx;\nend;") << Lines("End;\nBegin\n  x;\nEnd;");
        QTest::newRow("text before keyword kept as typed")
            << Lines("if a and b then") << Lines("if a And b then");
        QTest::newRow("heading case")
            << Lines("procedure calc_sum(total: integer);\nFUNCTION MAX_OF(A, B:INTEGER): INTEGER;")
            << Lines(
                   "Procedure Calc_Sum(Total: Integer);\nFunction Max_Of(A, B:Integer): "
                   "Integer;");
        QTest::newRow("property name capital")
            << Lines("property count read fcount;") << Lines("Property Count read fcount;");
        QTest::newRow("comments indented and cased, not split")
            << Lines("begin\n// begin here\n{ end }\nend;")
            << Lines("Begin\n  // Begin here\n  { End }\nEnd;");
        QTest::newRow("sections")
            << Lines("const\nmax = 6;\nvar\nn: integer;\nbegin\nn := max;\nend.")
            << Lines("Const\n  max = 6;\nVar\n  n: Integer;\nBegin\n  n := max;\nEnd");
        QTest::newRow("P keyword keeps declarations in section")
            << Lines("private\nprocedure run;\nvar\nprocedure go;")
            << Lines("Private\n  Procedure run;\nVar\nProcedure Go;");
        // Unlike blocks, Until can take the repeat level below zero, so each later Repeat only
        // brings it back to zero and its body stays unindented.
        QTest::newRow("repeat level not floored")
            << Lines("until x;\na;\nrepeat\nb;\nuntil y;\nc;\nrepeat\nd;")
            << Lines("Until x;\na;\nRepeat\nb;\nUntil y;\nc;\nRepeat\nd;");
        QTest::newRow("repeat lines themselves not indented")
            << Lines("repeat\nrepeat\na;\nuntil p;\nuntil q;")
            << Lines("Repeat\nRepeat\n    a;\n  Until p;\nUntil q;");
        QTest::newRow("blank lines emptied")
            << Lines("begin\n   \n\nend;") << Lines("Begin\n\n\nEnd;");
        QTest::newRow("long line cut") << QStringList{QString(10, u' ') + QString(300, u'x')}
                                       << QStringList{QString(255, u'x')};
        // È and À are left as typed and the V after È is lowered, while è after the underscore
        // stays lowercase because it is not an ASCII letter.
        QTest::newRow("only ASCII letters change case")
            << Lines("procedure ÈVÀ_è;") << Lines("Procedure ÈvÀ_è;");
    }
    void format() {
        QFETCH(QStringList, input);
        QTEST(FormatPascalScript(input), "expected");
    }

    // Formatting the formatter's own output must give the same lines back.
    void formattedProgramStaysFormatted() {
        const QStringList once = FormatPascalScript(
            Lines("program Demo;\nconst max = 6;\nvar i, n: integer;\n"
                  "procedure add_one(var k: integer);\nbegin\nk := k + 1;\nend;\n"
                  "begin\nfor i := 1 to max do begin\nif (i > 2) and (n < 9) then add_one(n);\n"
                  "repeat\nn := n - 1;\nuntil n < 0;\nend;\nend."));
        QCOMPARE(FormatPascalScript(once), once);
    }

    // 20000 nested Begins: the line count is kept, and the last line is indented by two blanks per
    // level, up to ScriptIndentLevelLimit levels and no further.
    void deepNestingIsBounded() {
        const QStringList deep(20000, QStringLiteral("begin"));
        const QStringList formatted = FormatPascalScript(deep);
        QCOMPARE(formatted.size(), deep.size());
        QCOMPARE(formatted.last(),
                 QString(2 * ScriptIndentLevelLimit, u' ') + QStringLiteral("Begin"));
    }
};

QTEST_GUILESS_MAIN(TestScriptFormatter)
#include "tst_script_formatter.moc"
