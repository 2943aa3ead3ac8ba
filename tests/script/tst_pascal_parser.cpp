/*
 * Checks a Pascal lexer and parser by rendering their output as compact text and comparing it with
 * expected strings in data-driven tables. The Show overloads recurse through expression and
 * statement nodes. They write each operator before its operands, as in "(+ a (* b c))", and put
 * every body in braces, so precedence, association and nesting show in one line. ShowTokens lexes
 * a source and renders each token with a kind prefix, or only the error position when lexing
 * fails. Each test slot either parses a source and compares its rendering, or requires a malformed
 * or deeply nested source to fail with a given position and message fragment.
 */
#include "script/pascal_lexer.h"
#include "script/pascal_parser.h"

#include <QTest>

using namespace radar::script;

namespace {

// Declared ahead because the list and body helpers below call Show, and Show in turn calls them
// for operands and bodies.
QString Show(const Expr& e);
QString Show(const Stmt& s);

// Renders the operands from index from onward, joined by ", "; the Index case passes 1 so the
// indexed value at position 0 stays out of the brackets.
QString ShowList(const ExprList& list, qsizetype from = 0) {
    QStringList parts;
    for (qsizetype i = from; i < qsizetype(list.size()); ++i) {
        parts << Show(*list[size_t(i)]);
    }
    return parts.join(QStringLiteral(", "));
}

// Braces every body, even an empty one, so an empty loop body or case arm shows as "{}" and a
// nested block shows as a second pair of braces.
QString ShowBody(const StmtList& body) {
    QStringList parts;
    for (const StmtPtr& s : body) {
        parts << Show(*s);
    }
    return QLatin1Char('{') + parts.join(QStringLiteral("; ")) + QLatin1Char('}');
}

QString OperatorText(BinaryOp op) {
    // Built once, on the first call; an operator missing from the table renders as "?", so a new
    // operator makes a comparison fail visibly instead of yielding empty text.
    static const QHash<BinaryOp, QString> texts = {
        {BinaryOp::Add, "+"},       {BinaryOp::Subtract, "-"},     {BinaryOp::Multiply, "*"},
        {BinaryOp::Divide, "/"},    {BinaryOp::IntDivide, "div"},  {BinaryOp::Modulo, "mod"},
        {BinaryOp::And, "and"},     {BinaryOp::Or, "or"},          {BinaryOp::Xor, "xor"},
        {BinaryOp::Shl, "shl"},     {BinaryOp::Shr, "shr"},        {BinaryOp::Equal, "="},
        {BinaryOp::NotEqual, "<>"}, {BinaryOp::Less, "<"},         {BinaryOp::LessEqual, "<="},
        {BinaryOp::Greater, ">"},   {BinaryOp::GreaterEqual, ">="}};
    return texts.value(op, QStringLiteral("?"));
}

// A compact, fully bracketed spelling of a tree, so a table can state the
// expected shape in one line.
QString Show(const Expr& e) {
    // Kinds without a case render as "?", which no expected string contains.
    switch (e.kind) {
        case Expr::Kind::IntegerLiteral:
            return QString::number(e.integer);
        case Expr::Kind::RealLiteral:
            // QString::number with its default general format, so reals in expected trees are
            // written the way that format prints them.
            return QString::number(e.real);
        case Expr::Kind::StringLiteral:
            return QLatin1Char('\'') + e.text + QLatin1Char('\'');
        case Expr::Kind::BooleanLiteral:
            // A boolean literal keeps its value in the integer field, so any source spelling, such
            // as "False", renders in lower case.
            return e.integer ? QStringLiteral("true") : QStringLiteral("false");
        case Expr::Kind::Name:
            return e.text;
        case Expr::Kind::Call:
            // Only a Call node gets parentheses: a routine named without them parses as a Name, so
            // "P" and "P()" render differently.
            return e.text + QLatin1Char('(') + ShowList(e.operands) + QLatin1Char(')');
        case Expr::Kind::Index:
            // Operand 0 is the indexed value and the rest are index expressions; "m[i, j + 1][k]"
            // is an Index over an Index and renders "m[i, (+ j 1)][k]".
            return Show(*e.operands[0]) + QLatin1Char('[') + ShowList(e.operands, 1) +
                   QLatin1Char(']');
        case Expr::Kind::Unary:
            // Any unary operator other than Not and Negate renders as "+".
            return QStringLiteral("(%1 %2)").arg(e.unaryOp == UnaryOp::Not      ? "not"
                                                 : e.unaryOp == UnaryOp::Negate ? "-"
                                                                                : "+",
                                                 Show(*e.operands[0]));
        case Expr::Kind::Binary:
            // Operator first, then both operands in brackets: "a - b - c div d" renders "(- (- a
            // b) (div c d))", which shows left association and that div binds tighter.
            return QStringLiteral("(%1 %2 %3)")
                .arg(OperatorText(e.binaryOp), Show(*e.operands[0]), Show(*e.operands[1]));
        default:
            return QStringLiteral("?");
    }
}

// Each item is its value with an optional ":width" and ":decimals", as "x:8:3"; a write with no
// items renders with empty parentheses, so "write" and "write()" look alike.
QString ShowWrite(const Stmt& s) {
    QStringList items;
    for (const WriteItem& item : s.writeItems) {
        QString text = Show(*item.value);
        if (item.width) {
            text += QLatin1Char(':') + Show(*item.width);
        }
        if (item.decimals) {
            text += QLatin1Char(':') + Show(*item.decimals);
        }
        items << text;
    }
    return (s.newline ? QStringLiteral("writeln(") : QStringLiteral("write(")) +
           items.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ShowCase(const Stmt& s) {
    QStringList arms;
    for (const CaseArm& arm : s.arms) {
        QStringList labels;
        for (const CaseLabel& label : arm.labels) {
            // A label with a high bound renders as a range such as "4..6"; the labels of one arm
            // are joined by a comma without a blank, as "2,3".
            labels << Show(*label.low) + (label.high ? ".." + Show(*label.high) : QString());
        }
        arms << labels.join(QLatin1Char(',')) + QStringLiteral(": ") + ShowBody(arm.body);
    }
    // The else part is added only when hasElse is set, so an arm list without else ends right
    // after its last body.
    return QStringLiteral("case %1 of %2%3")
        .arg(Show(*s.condition), arms.join(QStringLiteral("; ")),
             s.hasElse ? QStringLiteral(" else ") + ShowBody(s.elseBody) : QString());
}

QString Show(const Stmt& s) {
    switch (s.kind) {
        case Stmt::Kind::Assign:
            return Show(*s.target) + QStringLiteral(" := ") + Show(*s.value);
        case Stmt::Kind::Call:
            // The "call" prefix keeps a call statement apart from an expression of the same text,
            // so "call P" cannot be mistaken for a bare value "P".
            return QStringLiteral("call ") + Show(*s.value);
        case Stmt::Kind::If:
            // The else body follows only when hasElse is set, so a dangling else shows inside the
            // braces of whichever if holds it.
            return QStringLiteral("if %1 then %2").arg(Show(*s.condition), ShowBody(s.body)) +
                   (s.hasElse ? QStringLiteral(" else ") + ShowBody(s.elseBody) : QString());
        case Stmt::Kind::While:
            return QStringLiteral("while %1 do %2").arg(Show(*s.condition), ShowBody(s.body));
        case Stmt::Kind::Repeat:
            return QStringLiteral("repeat %1 until %2").arg(ShowBody(s.body), Show(*s.condition));
        case Stmt::Kind::For:
            // The counter is kept as plain text, not as an expression, and downTo picks the
            // keyword between start and limit.
            return QStringLiteral("for %1 := %2 %3 %4 do %5")
                .arg(s.counter, Show(*s.value), s.downTo ? "downto" : "to", Show(*s.limit),
                     ShowBody(s.body));
        case Stmt::Kind::Case:
            return ShowCase(s);
        case Stmt::Kind::Break:
            return QStringLiteral("break");
        case Stmt::Kind::Continue:
            return QStringLiteral("continue");
        case Stmt::Kind::Exit:
            // An exit with a value renders "exit(5)"; "exit" and "exit()" both carry no value and
            // render alike.
            return s.value ? QStringLiteral("exit(%1)").arg(Show(*s.value))
                           : QStringLiteral("exit");
        case Stmt::Kind::Write:
            return ShowWrite(s);
        case Stmt::Kind::Block:
            return ShowBody(s.body);
    }
    // Reached only for a kind value outside the cases above, since every case returns.
    return QStringLiteral("?");
}

// ShowBody wraps the statements in braces; mid drops the first and last character, so expected
// main bodies are written without the outer pair.
QString ShowMain(const ScriptProgram& program) {
    const QString body = ShowBody(program.main);
    return body.mid(1, body.size() - 2);
}

// Integers render as "I" plus the value and reals as "R" plus the value through QString::arg's
// default format, so 1e10 gives "R1e+10". Strings render as "S[...]" holding the decoded text, the
// end token not at all, and any other token as its source text.
QString ShowTokens(const QString& source) {
    const PascalTokens lexed = LexPascal(source);
    if (!lexed.ok) {
        // On a lexing error only the error's position is returned, so a row states where the lexer
        // stopped, not what it read before.
        return QStringLiteral("error %1:%2").arg(lexed.error.pos.line).arg(lexed.error.pos.column);
    }
    QStringList parts;
    for (const Token& t : lexed.tokens) {
        switch (t.kind) {
            case Token::Kind::Integer:
                parts << QStringLiteral("I%1").arg(t.integer);
                break;
            case Token::Kind::Real:
                parts << QStringLiteral("R%1").arg(t.real);
                break;
            case Token::Kind::String:
                parts << QStringLiteral("S[%1]").arg(t.text);
                break;
            case Token::Kind::EndOfSource:
                break;
            default:
                parts << t.text;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The sample script the Pascal window opens with, trailing tabs included.
QString SampleScript() {
    // The braced block is a Pascal comment holding routine signatures, some lines ending in tabs,
    // so the parser must skip it; the statements after it have no program heading and no begin.
    QStringList lines = {
        "// prova script",
        "{",
        "Anno(numero_estrazione) : Intero",
        "Mese(numero_estrazione) : Intero\t",
        "Giorno(numero_estrazione) : Intero\t\t",
        "MeseNome(numero_estrazione) : Stringa\t",
        "GiornoNome(numero_estrazione) : Stringa\t\t\t",
        "EstrazioneInizio : Intero\t",
        "EstrazioneFine : Intero\t",
        "EstrazioniArchivio : Intero\t\t",
        "Fuori42(numero) : Intero\t",
        "SommaEstratti(numero_estrazione) : Intero\t\t\t",
        "}",
        "",
        "estrazioni:='';",
        "estrazione:=900;",
        "",
        "  for i := 1 to 6 do begin",
        "   estrazioni := estrazioni + inttostr(Estratto(estrazione,i)) + ' ';",
        "  end;",
        "",
        " CancellaOutput;",
        " Scrivi('');",
        " Scrivi('Estr.: '+ estrazioni);",
        " ScriviEstrazione(900,' ','Estr.: ');",
        " Scrivi('');",
        "",
        " Output.Lines.Add('Data: '+ DataEstrazione(estrazione));",
        " Output.Lines.Add('EstrazioneMese: '+ inttostr(EstrazioneMese(estrazione)) );",
        " Output.Lines.Add('EstrazioneAnno: '+ inttostr(EstrazioneAnno(estrazione)) );",
        "",
        "",
    };
    // Generated lines follow one pattern per group; the checks on the sample rely on their order,
    // e.g. EstrazioniArchivio ending as main statement 18.
    for (const char* name : {"Anno", "Mese", "Giorno"}) {
        lines << QStringLiteral("  Scrivi('%1: '+ inttostr(%1(estrazione)) );").arg(name);
    }
    for (const char* name : {"MeseNome", "GiornoNome"}) {
        lines << QStringLiteral("  Scrivi('%1: '+ %1(estrazione) );").arg(name);
    }
    for (const char* name : {"EstrazioneInizio", "EstrazioneFine", "EstrazioniArchivio"}) {
        lines << QStringLiteral("  Scrivi('%1: '+ inttostr(%1) );").arg(name);
    }
    lines << "  Scrivi('Fuori42: '+ inttostr(Fuori42(234)) );"
          << "  Scrivi('SommaEstratti: '+ inttostr(SommaEstratti(estrazione)) );"
          << "";
    // The empty last element makes the text end with a newline.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Each private slot runs as a test; a slot ending in _data fills the rows that QTest feeds, one
// run per row, to the slot of the same name without the suffix.
class TestPascalParser : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void tokens_data();
    void tokens();
    void sampleScriptParses();
    void programOfCommonSubset();
    void expressions_data();
    void expressions();
    void statements_data();
    void statements();
    void malformedSources_data();
    void malformedSources();
    void deepNestingFailsCleanly_data();
    void deepNestingFailsCleanly();
};

void TestPascalParser::tokens_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("tokens");
    // "1..5" must lex as an integer, a range symbol and an integer; reading "1." as the start of a
    // real would lose the range.
    QTest::newRow("range stays integer") << "1..5"
                                         << "I1 .. I5";
    // Reals are compared through the rendering's default format, so 2.5E-3 appears as "R0.0025"
    // and 1e10 as "R1e+10".
    QTest::newRow("reals") << "1.5 1e10 2.5E-3"
                           << "R1.5 R1e+10 R0.0025";
    // A dollar prefix reads hexadecimal digits in either case: $1F is 31 and $ff is 255.
    QTest::newRow("hex") << "$1F $ff"
                         << "I31 I255";
    QTest::newRow("doubled quote") << "'it''s'"
                                   << "S[it's]";
    // Character codes, decimal or with a dollar hex prefix, join the quoted parts beside them into
    // one string; the blank before 'c' starts a second string token.
    QTest::newRow("codes join quoted parts") << "'a'#65#$42'b' 'c'"
                                             << "S[aABb] S[c]";
    // Skipped: a brace comment, including a {$...} directive; a parenthesis-star comment; a line
    // comment ending at a CR LF; and a brace comment spanning lines.
    QTest::newRow("comments and directives") << "{$mode objfpc}x(* (x) *)y // z\r\nw { \n } v"
                                             << "x y w v";
    QTest::newRow("symbols") << "a:=b<=c<>d>=e..f^@"
                             << "a := b <= c <> d >= e .. f ^ @";
    // Keywords keep the source's spelling in the token text; their case is not normalised.
    QTest::newRow("case kept") << "BeGiN End"
                               << "BeGiN End";
    QTest::newRow("string ends at line end") << "x := 'ab\ncd'"
                                             << "error 1:6";
    // A code too large to be a character fails at the position of the #, column 1.
    QTest::newRow("code too large") << "#70000"
                                    << "error 1:1";
    // A 20-digit literal, past the signed 64-bit maximum, fails at its first digit, column 3,
    // instead of lexing as some other number.
    QTest::newRow("integer too large") << "x 99999999999999999999"
                                       << "error 1:3";
}

void TestPascalParser::tokens() {
    QFETCH(QString, source);
    QFETCH(QString, tokens);
    QCOMPARE(ShowTokens(source), tokens);
}

void TestPascalParser::sampleScriptParses() {
    // The sample is a bare list of statements, with no program heading, begin or final full stop,
    // and must still parse.
    const ParseResult result = ParsePascal(SampleScript());
    QVERIFY2(result.Ok(), qPrintable(result.error.message));
    const StmtList& main = result.program->main;
    // There are 21 statements because the leading brace block is a comment, blank lines add
    // nothing, and each generated Scrivi line is one statement.
    QCOMPARE(main.size(), size_t(21));
    QCOMPARE(Show(*main[0]), QStringLiteral("estrazioni := ''"));
    QCOMPARE(Show(*main[2]), QStringLiteral("for i := 1 to 6 do {estrazioni := (+ (+ estrazioni "
                                            "inttostr(Estratto(estrazione, i))) ' ')}"));
    QCOMPARE(main[2]->pos.line, 18);
    QCOMPARE(main[2]->pos.column, 3);
    // A routine called without parentheses is a bare name.
    QCOMPARE(Show(*main[3]), QStringLiteral("call CancellaOutput"));
    // parenthesised records whether the source wrote parentheses; for a bare routine name it is
    // false.
    QVERIFY(!main[3]->value->parenthesised);
    QCOMPARE(main[8]->value->kind, Expr::Kind::Call);
    // A dotted member path is held as one name text on a Call node, not split into parts.
    QCOMPARE(main[8]->value->text, QStringLiteral("Output.Lines.Add"));
    QCOMPARE(
        Show(*main[18]),
        QStringLiteral("call Scrivi((+ 'EstrazioniArchivio: ' inttostr(EstrazioniArchivio)))"));
}

void TestPascalParser::programOfCommonSubset() {
    // Covers a program heading with parameters, a uses clause, constants, and arrays with constant
    // and negative bounds. Also covers nested array types, sized strings, routines with var and
    // const parameters and locals, and a second var section after the routines. Ends with a case
    // statement and text after the final full stop that is ignored, even with an unclosed
    // parenthesis.
    const QString source = QStringLiteral(
        "program Demo(input, output);\n"
        "uses SysUtils;\n"
        "const N = 5; Lo = -1;\n"
        "var a: array[1..N] of integer; m: array[0..2, Lo..1] of real;\n"
        "    g: array[1..2] of array[1..3] of char; s: string[20]; ok: boolean;\n"
        "procedure Swap(var x, y: integer; const t: string; k: longint);\n"
        "var tmp: integer;\n"
        "begin tmp := x; x := y; y := tmp end;\n"
        "function Fact(n: integer): int64;\n"
        "begin if n <= 1 then Fact := 1 else Result := n * Fact(n - 1) end;\n"
        "var late: double;\n"
        "begin\n"
        "  case a[1] of 1: writeln('one'); 2, 3: ; 4..6: Swap(a[1], a[2], '', 3) else writeln "
        "end;\n"
        "end.\n"
        "anything after the final full stop is ignored (");
    const ParseResult result = ParsePascal(source);
    QVERIFY2(result.Ok(), qPrintable(result.error.message));
    const ScriptProgram& p = *result.program;
    QCOMPARE(p.consts.size(), size_t(2));
    // -1 parses as a unary minus over the literal 1, not as a negative literal.
    QCOMPARE(Show(*p.consts[1].value), QStringLiteral("(- 1)"));
    // Six globals: a, m, g, s and ok, plus late from the var section after the routines.
    QCOMPARE(p.globals.size(), size_t(6));
    const TypeSpec& a = *p.globals[0].type;
    QCOMPARE(a.kind, TypeKind::Array);
    // Bounds stay expressions; the constant N is not replaced by its value while parsing.
    QCOMPARE(Show(*a.bounds[0].high), QStringLiteral("N"));
    QCOMPARE(a.element->kind, TypeKind::Integer);
    QCOMPARE(p.globals[1].type->bounds.size(), size_t(2));
    // "array ... of array ... of char" nests one element type inside another, so char sits two
    // levels down.
    QCOMPARE(p.globals[2].type->element->element->kind, TypeKind::Char);
    QCOMPARE(p.globals[3].type->kind, TypeKind::String);
    QCOMPARE(p.globals[5].name, QStringLiteral("late"));
    // double maps to the Real kind here, as int64 maps to Integer for Fact's result.
    QCOMPARE(p.globals[5].type->kind, TypeKind::Real);

    QCOMPARE(p.routines.size(), size_t(2));
    const Routine& swap = p.routines[0];
    QVERIFY(!swap.isFunction);
    QCOMPARE(swap.params.size(), size_t(4));
    // One var covers the whole group "x, y"; const and plain parameters are not by reference.
    QVERIFY(swap.params[0].byReference && swap.params[1].byReference);
    QVERIFY(!swap.params[2].byReference && !swap.params[3].byReference);
    QCOMPARE(swap.params[2].type->kind, TypeKind::String);
    QCOMPARE(swap.locals.size(), size_t(1));
    QCOMPARE(swap.body.size(), size_t(3));
    const Routine& fact = p.routines[1];
    QVERIFY(fact.isFunction);
    QCOMPARE(fact.resultType->kind, TypeKind::Integer);
    // Assigning to the function's own name and assigning to Result both parse as ordinary
    // assignments.
    QCOMPARE(Show(*fact.body[0]), QStringLiteral("if (<= n 1) then {Fact := 1} else {Result := "
                                                 "(* n Fact((- n 1)))}"));

    // "2, 3: ;" gives an arm with an empty body, and the bare writeln after else becomes a write
    // statement with no items.
    QCOMPARE(ShowMain(p), QStringLiteral("case a[1] of 1: {writeln('one')}; 2,3: {}; 4..6: {call "
                                         "Swap(a[1], a[2], '', 3)} else {writeln()}"));
}

void TestPascalParser::expressions_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("tree");
    // Each row pairs an expression with its expected bracketed tree; together the rows pin
    // precedence and association.
    QTest::newRow("* over +") << "a + b * c"
                              << "(+ a (* b c))";
    QTest::newRow("not over and") << "not a and b"
                                  << "(and (not a) b)";
    QTest::newRow("unary minus over mod") << "-x mod 3"
                                          << "(mod (- x) 3)";
    QTest::newRow("left associative") << "a - b - c div d"
                                      << "(- (- a b) (div c d))";
    // or sits at the adding level, above comparison, so "a = b or c" compares a with (b or c).
    QTest::newRow("or below comparison") << "a = b or c"
                                         << "(= a (or b c))";
    QTest::newRow("parentheses") << "(a = b) or (c < d)"
                                 << "(or (= a b) (< c d))";
    // xor binds like an adding operator and shl like a multiplying one.
    QTest::newRow("xor shl") << "a xor b shl 2"
                             << "(xor a (shl b 2))";
    QTest::newRow("indexes") << "m[i, j + 1][k]"
                             << "m[i, (+ j 1)][k]";
    QTest::newRow("literals") << "true <> False"
                              << "(<> true false)";
    QTest::newRow("dotted name") << "Form.Output.Lines.Count"
                                 << "Form.Output.Lines.Count";
    QTest::newRow("call without arguments") << "f() + g"
                                            << "(+ f() g)";
}

void TestPascalParser::expressions() {
    QFETCH(QString, expression);
    QFETCH(QString, tree);
    // The expression is parsed as the value of "x := ", the first statement of main, so it needs
    // no program around it.
    const ParseResult result = ParsePascal(QStringLiteral("x := ") + expression);
    QVERIFY2(result.Ok(), qPrintable(result.error.message));
    QCOMPARE(Show(*result.program->main.at(0)->value), tree);
}

void TestPascalParser::statements_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("tree");
    // The else binds to the nearest if, here the inner one.
    QTest::newRow("dangling else") << "if a then if b then x := 1 else x := 2"
                                   << "if a then {if b then {x := 1} else {x := 2}}";
    QTest::newRow("downto and break")
        << "for i := 10 downto 1 do begin s := s + i; if s > 20 then break end"
        << "for i := 10 downto 1 do {s := (+ s i); if (> s 20) then {break}}";
    QTest::newRow("repeat") << "repeat inc(i); continue until i >= 3"
                            << "repeat {call inc(i); continue} until (>= i 3)";
    QTest::newRow("case with otherwise")
        << "case c of 'a': x := 1; 2, 3: ; otherwise z := 3; w := 4; end"
        << "case c of 'a': {x := 1}; 2,3: {} else {z := 3; w := 4}";
    QTest::newRow("write items") << "writeln(a, b:5, x:8:3); write; writeln()"
                                 << "writeln(a, b:5, x:8:3); write(); writeln()";
    QTest::newRow("exit forms") << "exit(5); exit; exit()"
                                << "exit(5); exit; exit";
    QTest::newRow("element assignment") << "a[i, j] := s[2]"
                                        << "a[i, j] := s[2]";
    QTest::newRow("call statements") << "P; P(); Output.Lines.Clear"
                                     << "call P; call P(); call Output.Lines.Clear";
    // Stray semicolons produce no statements, and "do ;" leaves the loop an empty body.
    QTest::newRow("empty statements") << ";;x := 1;; while not done do ;"
                                      << "x := 1; while (not done) do {}";
    // A begin ... end. block ends the source; what follows, even an unclosed parenthesis, is not
    // read.
    QTest::newRow("final block ends the source") << "x := 1;\nbegin y := 2 end. rest ("
                                                 << "x := 1; {y := 2}";
    // Declarations may sit between loose statements; they go to the program's declaration lists,
    // not into main.
    QTest::newRow("declarations between statements")
        << "x := 1;\nvar y: integer;\ny := x;\nconst K = 2;\nprocedure P; begin end;\nP;"
        << "x := 1; y := x; call P";
}

void TestPascalParser::statements() {
    QFETCH(QString, source);
    QFETCH(QString, tree);
    const ParseResult result = ParsePascal(source);
    QVERIFY2(result.Ok(), qPrintable(result.error.message));
    QCOMPARE(ShowMain(*result.program), tree);
}

void TestPascalParser::malformedSources_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("fragment");  // a piece of the message
    QTest::newRow("unterminated string") << "x := 1;\ny := 'abc;" << 2 << 6 << "stringa";
    QTest::newRow("unterminated brace comment")
        << "x := 1;\n  { never closed\ny := 2;" << 2 << 3 << "commento";
    QTest::newRow("unterminated paren comment") << "x := 1; (* open *" << 1 << 9 << "commento";
    QTest::newRow("missing end") << "begin\n  x := 1;\n" << 3 << 1 << "\"end\"";
    QTest::newRow("missing close parenthesis") << "x := (1 + 2;" << 1 << 12 << "\")\"";
    // After "1 + 2" the parser expects the statement to end, so the stray ")" is reported as a
    // missing ";".
    QTest::newRow("stray close parenthesis") << "x := 1 + 2);" << 1 << 11 << "\";\"";
    QTest::newRow("stray character") << "x := 1 ? 2;" << 1 << 8 << "?";
    // Control characters are named by their code point in the message.
    QTest::newRow("control character") << "x := 1;\x01" << 1 << 8 << "U+0001";
    // The NUL is appended as a QChar because a C string literal would end at it.
    QTest::newRow("NUL byte") << QStringLiteral("x := 1;\ny := 2;") + QChar(0) << 2 << 8 << "NUL";
    QTest::newRow("CR LF lines") << "x := 1;\r\n\r\ny := 'a" << 3 << 6 << "stringa";
    QTest::newRow("statements not separated") << "x := 1\ny := 2" << 2 << 1 << "\";\"";
    QTest::newRow("missing then") << "if x y := 1" << 1 << 6 << "\"then\"";
    // The position is right after "end", where the full stop should be.
    QTest::newRow("program without full stop") << "program P;\nbegin end" << 2 << 10 << "\".\"";
    // The rows from here to the type section reject with, set constructors, in, type sections and
    // nested routines, each with a message naming the construct, and pin where each is reported.
    QTest::newRow("with") << "with a do x := 1;" << 1 << 1 << "with";
    QTest::newRow("set constructor") << "x := [1, 2];" << 1 << 6 << "[";
    QTest::newRow("in") << "if c in s then x := 1;" << 1 << 6 << "in";
    QTest::newRow("unknown type") << "var x: intger;" << 1 << 8 << "intger";
    QTest::newRow("type section") << "type T = integer;" << 1 << 1 << "tipo";
    QTest::newRow("nested routine")
        << "procedure P;\nprocedure Q; begin end;\nbegin end;" << 2 << 1 << "annidate";
    QTest::newRow("assignment with =") << "x = 1;" << 1 << 3 << "\":=\"";
    // Each "begin " is six characters, so the begin one past MaxNestingDepth starts at column 1 +
    // MaxNestingDepth * 6; with a depth of 3 that would be the fourth begin, at column 19.
    QTest::newRow("begin nested too deep") << QStringLiteral("begin ").repeated(10000) << 1
                                           << 1 + MaxNestingDepth * 6 << "nidificazione";
}

void TestPascalParser::malformedSources() {
    QFETCH(QString, source);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, fragment);
    const ParseResult result = ParsePascal(source);
    QVERIFY(!result.Ok());
    QVERIFY2(result.error.message.contains(fragment), qPrintable(result.error.message));
    QCOMPARE(result.error.pos.line, line);
    QCOMPARE(result.error.pos.column, column);
}

// Sources that would nest the parser's recursion, or the tree the compiler
// walks, without bound.
void TestPascalParser::deepNestingFailsCleanly_data() {
    QTest::addColumn<QString>("source");
    // One hundred thousand open parentheses, each a level of recursion.
    QTest::newRow("parentheses") << "x := " + QStringLiteral("(").repeated(100000) + "1";
    QTest::newRow("unary minus") << "x := " + QStringLiteral("-").repeated(100000) + "1";
    QTest::newRow("else if chain") << QStringLiteral("if a then b else ").repeated(100000) + "c";
    // The sum is flat in the text, but left association builds a tree 100,000 levels deep, which
    // must fail the same way.
    QTest::newRow("long sum") << "x := 1" + QStringLiteral(" + 1").repeated(100000);
    // Each "array[1..2] of" nests another element type.
    QTest::newRow("array types") << "var a: " + QStringLiteral("array[1..2] of ").repeated(10000);
}

void TestPascalParser::deepNestingFailsCleanly() {
    QFETCH(QString, source);
    const ParseResult result = ParsePascal(source);
    QVERIFY(!result.Ok());
    // Every row must fail with the nesting message instead of exhausting the stack.
    QVERIFY2(result.error.message.contains("nidificazione"), qPrintable(result.error.message));
}

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(TestPascalParser)
#include "tst_pascal_parser.moc"
