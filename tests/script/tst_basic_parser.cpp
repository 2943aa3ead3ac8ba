/*
 * Tests the Basic script parser by rendering its syntax tree as compact bracketed text and
 * comparing that text with the expected shape. The Dump overloads walk expressions, statements,
 * case arms, types and variable lists, each in its own notation. Parsed wraps ParseBasic and logs
 * any error position before the tests check the program. Data-driven rows cover statements,
 * declarations and operator precedence, and error rows check message, line and column. A last test
 * parses every golden program on disk.
 */
#include "script/basic_parser.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace radar::script;

namespace {

// A compact, independent rendering of the tree, so each case states the
// shape it expects in one line: (+ 1 (* 2 3)), f(a), (set x 1) ...
QString Dump(const Expr& e);

// Dumps the operands from index from onward, separated by spaces. Call dumps pass the whole list.
QString DumpList(const ExprList& list, qsizetype from = 0) {
    QStringList parts;
    for (qsizetype i = from; i < static_cast<qsizetype>(list.size()); ++i) {
        parts << Dump(*list[static_cast<size_t>(i)]);
    }
    return parts.join(QLatin1Char(' '));
}

// Indexes the name table with the enum's integer value, so the 19 names must follow BinaryOp's
// enumerator order exactly.
QString BinaryName(BinaryOp op) {
    static const char* const Names[] = {"+",  "-",   "*",  "/",   "^",   "\\",  "mod",
                                        "&",  "and", "or", "xor", "shl", "shr", "=",
                                        "<>", "<",   "<=", ">",   ">="};
    return QLatin1StringView(Names[static_cast<int>(op)]);
}

// Reals get an "r" prefix so 0.5 and the integer 1 stay distinct, and booleans print as #t/#f. A
// call shows parentheses when the source used them and braces when it did not, so "P(a, b)" gives
// P(a b) and "P a, b" gives P{a b}.
QString Dump(const Expr& e) {
    switch (e.kind) {
        case Expr::Kind::IntegerLiteral:
            return QString::number(e.integer);
        case Expr::Kind::RealLiteral:
            return QLatin1Char('r') + QString::number(e.real);
        case Expr::Kind::StringLiteral:
            return QLatin1Char('"') + e.text + QLatin1Char('"');
        case Expr::Kind::BooleanLiteral:
            return e.integer ? QStringLiteral("#t") : QStringLiteral("#f");
        case Expr::Kind::Name:
            return e.text;
        case Expr::Kind::Call:
            return e.text + (e.parenthesised ? QStringLiteral("(%1)") : QStringLiteral("{%1}"))
                                .arg(DumpList(e.operands));
        case Expr::Kind::Unary: {
            // Indexed by UnaryOp's value, so the order must match that enum.
            static const char* const Names[] = {"neg", "pos", "not"};
            return QStringLiteral("(%1 %2)").arg(
                QLatin1StringView(Names[static_cast<int>(e.unaryOp)]), Dump(*e.operands[0]));
        }
        case Expr::Kind::Binary:
            return QStringLiteral("(%1 %2)").arg(BinaryName(e.binaryOp), DumpList(e.operands));
        default:
            return QStringLiteral("?");
    }
}

QString Dump(const StmtList& list);

// Each label prints as a comparison like "is> 7", a range like "2..5", or a single value. Labels
// join with commas inside their arm, and an Else arm is added last when present.
QString DumpCase(const Stmt& s) {
    QStringList arms;
    for (const CaseArm& arm : s.arms) {
        QStringList labels;
        for (const CaseLabel& l : arm.labels) {
            labels << (l.isComparison
                           ? QStringLiteral("is%1 %2").arg(BinaryName(l.comparison), Dump(*l.low))
                       : l.high ? Dump(*l.low) + QStringLiteral("..") + Dump(*l.high)
                                : Dump(*l.low));
        }
        arms << QStringLiteral("(%1 %2)").arg(labels.join(QLatin1Char(',')), Dump(arm.body));
    }
    if (s.hasElse) {
        arms << QStringLiteral("(else %1)").arg(Dump(s.elseBody));
    }
    return QStringLiteral("(select %1 %2)").arg(Dump(*s.condition), arms.join(QLatin1Char(' ')));
}

QString LoopName(LoopKind kind) {
    // Indexed by LoopKind's value; "any" is the first enumerator's name.
    static const char* const Names[] = {"any", "for", "do", "while"};
    return QLatin1StringView(Names[static_cast<int>(kind)]);
}

QString Dump(const Stmt& s) {
    switch (s.kind) {
        case Stmt::Kind::Assign:
            return QStringLiteral("(set %1 %2)").arg(Dump(*s.target), Dump(*s.value));
        case Stmt::Kind::Call:
            return QStringLiteral("(call %1)").arg(Dump(*s.value));
        case Stmt::Kind::If:
            return QStringLiteral("(if %1 %2%3)")
                .arg(Dump(*s.condition), Dump(s.body),
                     s.hasElse ? QLatin1Char(' ') + Dump(s.elseBody) : QString());
        case Stmt::Kind::While:
            return QStringLiteral("(while:%1 %2 %3)")
                .arg(LoopName(s.loop), Dump(*s.condition), Dump(s.body));
        // Body before condition, mirroring a loop that tests at the end.
        case Stmt::Kind::Repeat:
            return QStringLiteral("(repeat:%1 %2 %3)")
                .arg(LoopName(s.loop), Dump(s.body), Dump(*s.condition));
        case Stmt::Kind::For:
            // The step part is included only when the statement has one, e.g. "(for i 10 1 step
            // (neg 2) [...])".
            return QStringLiteral("(for %1 %2 %3%4 %5)")
                .arg(s.counter, Dump(*s.value), Dump(*s.limit),
                     s.step ? QStringLiteral(" step ") + Dump(*s.step) : QString(), Dump(s.body));
        case Stmt::Kind::Case:
            return DumpCase(s);
        case Stmt::Kind::Break:
            return QStringLiteral("(break %1)").arg(LoopName(s.loop));
        case Stmt::Kind::Exit:
            return QStringLiteral("(exit)");
        // Each item's separator character is appended right after it, so "Print a; b, c" gives "a;
        // b, c". A statement without a closing newline ends in "...".
        case Stmt::Kind::Write: {
            QString items;
            for (const WriteItem& item : s.writeItems) {
                items += QLatin1Char(' ') + Dump(*item.value);
                if (item.separatorAfter) {
                    items += QLatin1Char(item.separatorAfter);
                }
            }
            return QStringLiteral("(print%1%2)").arg(items, s.newline ? QString() : "...");
        }
        default:
            return QStringLiteral("?");
    }
}

QString Dump(const StmtList& list) {
    QStringList parts;
    for (const StmtPtr& s : list) {
        parts << Dump(*s);
    }
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Arrays recurse into their element type. An array with no bounds, such as a "c()" parameter,
// prints as "Array[] of Integer".
QString TypeName(const TypePtr& type) {
    static const char* const Names[] = {"Variant", "Integer", "Real", "Boolean",
                                        "String",  "Char",    "Array"};
    QString name = QLatin1StringView(Names[static_cast<int>(type->kind)]);
    if (type->kind == TypeKind::Array) {
        QStringList bounds;
        for (const ArrayBounds& b : type->bounds) {
            bounds << Dump(*b.low) + QStringLiteral("..") + Dump(*b.high);
        }
        name += QStringLiteral("[%1] of %2")
                    .arg(bounds.join(QLatin1Char(',')), TypeName(type->element));
    }
    return name;
}

QString Dump(const std::vector<VarDecl>& vars) {
    QStringList parts;
    for (const VarDecl& v : vars) {
        parts << v.name + QLatin1Char(':') + TypeName(v.type);
    }
    return parts.join(QLatin1Char(' '));
}

// On failure the position and message go to the log, so a later QVERIFY(program) failure comes
// with the reason.
std::unique_ptr<ScriptProgram> Parsed(const QString& source) {
    ParseResult result = ParseBasic(source);
    if (!result.Ok()) {
        qWarning("%d:%d %s", result.error.pos.line, result.error.pos.column,
                 qPrintable(result.error.message));
    }
    return std::move(result.program);
}

// The sample script the Basic window opens with.
QString BasicSample() {
    QStringList lines = {QStringLiteral("' prova script"), QString()};
    for (const char* signature :
         {"Anno(numero_estrazione) : Intero\t", "Mese(numero_estrazione) : Intero\t\t",
          "Giorno(numero_estrazione) : Intero", "MeseNome(numero_estrazione) : Stringa",
          "GiornoNome(numero_estrazione) : Stringa\t", "EstrazioneInizio : Intero\t\t\t",
          "EstrazioneFine : Intero", "EstrazioniArchivio : Intero", "Fuori42(numero) : Intero",
          "SommaEstratti(numero_estrazione) : Intero"}) {
        lines << QStringLiteral("' ") + QLatin1StringView(signature);
    }
    lines << QString() << QString() << QStringLiteral("estrazioni=\"\"")
          << QStringLiteral("estrazione=900") << QString() << QStringLiteral("  for i = 1 to 6 ")
          << QStringLiteral("   estrazioni = estrazioni + inttostr(Estratto(estrazione,i)) + \" \"")
          << QStringLiteral("  next") << QString() << QStringLiteral(" CancellaOutput")
          << QStringLiteral(" Scrivi(\"\")") << QStringLiteral(" Scrivi(\"Estr.: \"+ estrazioni)")
          << QStringLiteral(" ScriviEstrazione(900,\" \",\"Estr.: \")")
          << QStringLiteral(" Scrivi(\"\")") << QString()
          << QStringLiteral(" Output.Lines.Add(\"Data: \"+ DataEstrazione(estrazione))");
    for (const char* routine : {"EstrazioneMese", "EstrazioneAnno"}) {
        lines << QStringLiteral(" Output.Lines.Add(\"%1: \"+ inttostr(%1(estrazione)) )")
                     .arg(QLatin1StringView(routine));
    }
    lines << QString() << QString();
    for (const char* routine : {"Anno", "Mese", "Giorno"}) {
        lines << QStringLiteral("  Scrivi(\"%1: \"+ inttostr(%1(estrazione)) )")
                     .arg(QLatin1StringView(routine));
    }
    for (const char* routine : {"MeseNome", "GiornoNome"}) {
        lines << QStringLiteral("  Scrivi(\"%1: \"+ %1(estrazione) )")
                     .arg(QLatin1StringView(routine));
    }
    for (const char* routine : {"EstrazioneInizio", "EstrazioneFine", "EstrazioniArchivio"}) {
        lines
            << QStringLiteral("  Scrivi(\"%1: \"+ inttostr(%1) )").arg(QLatin1StringView(routine));
    }
    lines << QStringLiteral("  Scrivi(\"Fuori42: \"+ inttostr(Fuori42(234)) )")
          << QStringLiteral("  Scrivi(\"SommaEstratti: \"+ inttostr(SommaEstratti(estrazione)) )");
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestBasicParser : public QObject {
    Q_OBJECT

  private slots:
    // The sample has no Sub, Function or declaration, so every executable line goes to main and
    // the comment lines produce nothing.
    void sampleScript() {
        const auto program = Parsed(BasicSample());
        QVERIFY(program);
        QCOMPARE(program->dialect, ScriptDialect::Basic);
        QVERIFY(program->routines.empty() && program->globals.empty());
        const StmtList& main = program->main;
        // 21 statements: two assignments, the For, CancellaOutput, four write calls, three
        // Output.Lines.Add calls, ten Scrivi calls for the routines, and two more for Fuori42 and
        // SommaEstratti.
        QCOMPARE(main.size(), size_t(21));
        QCOMPARE(Dump(*main[0]), QStringLiteral("(set estrazioni \"\")"));
        QCOMPARE(Dump(*main[2]), QStringLiteral("(for i 1 6 [(set estrazioni (+ (+ estrazioni "
                                                "inttostr(Estratto(estrazione i))) \" \"))])"));
        QCOMPARE(main[2]->pos.line, 18);
        QCOMPARE(main[2]->pos.column, 3);
        QCOMPARE(Dump(*main[3]), QStringLiteral("(call CancellaOutput)"));
        QCOMPARE(Dump(*main[6]), QStringLiteral("(call ScriviEstrazione(900 \" \" \"Estr.: \"))"));
        QCOMPARE(
            Dump(*main[8]),
            QStringLiteral("(call Output.Lines.Add((+ \"Data: \" DataEstrazione(estrazione))))"));
        QCOMPARE(
            Dump(*main[16]),
            QStringLiteral("(call Scrivi((+ \"EstrazioneInizio: \" inttostr(EstrazioneInizio))))"));
        QCOMPARE(main[20]->pos.line, 42);
    }

    void statements_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Uses the row name as the test tag and converts both texts from UTF-8.
        const auto row = [](const char* name, const char* source, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(source) << QString::fromUtf8(expected);
        };
        // In "Let y = x = 2" only the first = assigns and the second compares. An indexed target
        // such as a(i, j + 1) dumps as a parenthesised call.
        row("assignments", "x = 1\nLet y = x = 2\na(i, j + 1) = 3",
            "[(set x 1) (set y (= x 2)) (set a(i (+ j 1)) 3)]");
        row("calls", "P\nP a, b\nP(a, b)\nCall P(a)\nCall P\nOutput.Lines.Clear",
            "[(call P) (call P{a b}) (call P(a b)) (call P(a)) (call P) (call "
            "Output.Lines.Clear)]");
        // After a space, "(a)" is a parenthesised first argument rather than a call's own
        // parentheses. It takes braces when more follows ("P (a), b" or "P (a) + 1"), and gives
        // P(a) only when it stands alone.
        row("parenthesised first argument", "P (a), b\nP (a) + 1\nP (a)",
            "[(call P{a b}) (call P{(+ a 1)}) (call P(a))]");
        row("colons and continuation", "x = 1: y = _\n  2 ' note\nRem all of this\nz = 3",
            "[(set x 1) (set y 2) (set z 3)]");
        row("block if", "If a Then\n x = 1\nElseIf b Then\n x = 2\nElse\n x = 3\nEnd If",
            "[(if a [(set x 1)] [(if b [(set x 2)] [(set x 3)])])]");
        row("if without else", "IF a THEN\nx = 1\nend if", "[(if a [(set x 1)])]");
        row("one-line if", "If a Then x = 1: y = 2 Else z = 3\nw = 4",
            "[(if a [(set x 1) (set y 2)] [(set z 3)]) (set w 4)]");
        row("nested one-line if", "If a Then If b Then x = 1 Else x = 2",
            "[(if a [(if b [(set x 1)] [(set x 2)])])]");
        row("for", "For i = 10 To 1 Step -2\n Print i\nNext i\nFor j = 1 To n: Next",
            "[(for i 10 1 step (neg 2) [(print i)]) (for j 1 n [])]");
        row("while", "While x < 3\n x = x + 1\nWend", "[(while:while (< x 3) [(set x (+ x 1))])]");
        row("do while", "Do While x < 3\nLoop", "[(while:do (< x 3) [])]");
        // Until conditions are negated. A condition that is not a comparison is wrapped in CBool
        // first, as the next row shows.
        row("do until", "Do Until x > 3\nLoop", "[(while:do (not (> x 3)) [])]");
        row("do until a number", "Do Until n\nLoop", "[(while:do (not CBool(n)) [])]");
        row("loop until", "Do\n x = 1\nLoop Until x > 3", "[(repeat:do [(set x 1)] (> x 3))]");
        // Loop While is stored as a repeat whose condition is negated, the same form that Loop
        // Until takes directly.
        row("loop while", "Do\nLoop While x > 3", "[(repeat:do [] (not (> x 3)))]");
        row("plain do", "Do\n Exit Do\nLoop", "[(while:do #t [(break do)])]");
        row("exit for inside do", "For i = 1 To 2\nDo\nExit For\nLoop\nNext",
            "[(for i 1 2 [(while:do #t [(break for)])])]");
        row("select",
            "Select Case n\nCase 1, 2 To 5, Is > 7\n x = 1\nCase < 0: x = 2\nCase Else\n x = 3\n"
            "End Select",
            "[(select n (1,2..5,is> 7 [(set x 1)]) (is< 0 [(set x 2)]) (else [(set x 3)]))]");
        // A Print that starts with a comma gets an empty string as its first item.
        row("print", "Print\nPrint a; b, c\nPrint a;\nPrint , a,",
            "[(print) (print a; b, c) (print a;...) (print \"\", a,...)]");
        row("end and exit", "If a Then End\nExit Sub", "[(if a [(exit)]) (exit)]");
        // Option, Dim and Const lines leave nothing in main; only the assignment remains.
        row("option and declarations skipped", "Option Explicit\nDim a\nConst K = 1\nx = K",
            "[(set x K)]");
    }

    void statements() {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const auto program = Parsed(source);
        QVERIFY(program);
        QCOMPARE(Dump(program->main), expected);
    }

    // Module-level Dim and Private lines become globals even when they come after code or
    // routines, and statements between routines still join main.
    void declarations() {
        const auto program = Parsed(QStringLiteral(
            "Dim a, b As Integer, s$\n"
            "Dim arr(10) As Long, m(1 To 6, 0 To 9)\n"
            "Const N = 5, Name = \"x\"\n"
            "x = 1\n"
            "Private Function Sum(ByVal v As Double, ByRef w, c() As Integer) As Double\n"
            "  Dim t As String\n"
            "  Const K = 2\n"
            "  Sum = v + K\n"
            "  If v > 0 Then Exit Function\n"
            "End Function\n"
            "y = 2\n"
            "Public Sub Show\n"
            "  Print Sum(1, y, arr)\n"
            "End Sub\n"
            "Private z As Boolean\n"));
        QVERIFY(program);
        // A $ suffix alone leaves a Variant. Long maps to Integer. A single bound 10 becomes
        // 0..10, and a missing As gives Variant elements.
        QCOMPARE(Dump(program->globals),
                 QStringLiteral("a:Variant b:Integer s:Variant arr:Array[0..10] of Integer "
                                "m:Array[1..6,0..9] of Variant z:Boolean"));
        QCOMPARE(program->consts.size(), size_t(2));
        QCOMPARE(Dump(*program->consts[1].value), QStringLiteral("\"x\""));
        QCOMPARE(Dump(program->main), QStringLiteral("[(set x 1) (set y 2)]"));
        QCOMPARE(program->routines.size(), size_t(2));

        const Routine& sum = program->routines[0];
        QVERIFY(sum.isFunction);
        QCOMPARE(sum.name, QStringLiteral("Sum"));
        QCOMPARE(TypeName(sum.resultType), QStringLiteral("Real"));
        QCOMPARE(sum.params.size(), size_t(3));
        QVERIFY(!sum.params[0].byReference);
        QVERIFY(sum.params[1].byReference);  // ByRef, as when nothing is said
        QVERIFY(sum.params[2].byReference);
        QCOMPARE(TypeName(sum.params[0].type), QStringLiteral("Real"));
        QCOMPARE(TypeName(sum.params[1].type), QStringLiteral("Variant"));
        // "c()" gives an open array, passed by reference like any parameter without ByVal.
        QCOMPARE(TypeName(sum.params[2].type), QStringLiteral("Array[] of Integer"));
        QCOMPARE(Dump(sum.locals), QStringLiteral("t:String"));
        QCOMPARE(sum.consts.size(), size_t(1));
        // Assigning to the function's name is an ordinary set. Exit Function dumps as (exit), like
        // End and Exit Sub.
        QCOMPARE(Dump(sum.body), QStringLiteral("[(set Sum (+ v K)) (if (> v 0) [(exit)])]"));

        const Routine& show = program->routines[1];
        QVERIFY(!show.isFunction && show.params.empty());
        QCOMPARE(Dump(show.body), QStringLiteral("[(print Sum(1 y arr))]"));
    }

    // The expression doubles as the row name.
    void precedence_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* expression, const char* expected) {
            QTest::newRow(expression)
                << QString::fromUtf8(expression) << QString::fromUtf8(expected);
        };
        // Unary minus binds looser than ^, while ^ chains left to right and accepts a signed
        // exponent.
        row("-2 ^ 2", "(neg (^ 2 2))");
        row("2 ^ 3 ^ 2", "(^ (^ 2 3) 2)");
        row("2 ^ -1", "(^ 2 (neg 1))");
        row("-a * b", "(* (neg a) b)");
        row("1 + 2 * 3", "(+ 1 (* 2 3))");
        row("a - b - c", "(- (- a b) c)");
        row("a * b \\ c * d", "(\\ (* a b) (* c d))");
        row("a \\ b Mod c \\ d", "(mod (\\ a b) (\\ c d))");
        row("a Mod b + c MOD d", "(+ (mod a b) (mod c d))");
        // & binds looser than + and -, but tighter than comparisons, which chain left to right.
        row("a + b & c - d", "(& (+ a b) (- c d))");
        row("a & b = c & d", "(= (& a b) (& c d))");
        row("a < b <> c", "(<> (< a b) c)");
        // Not binds looser than comparisons. And binds tighter than Or, and Or tighter than Xor.
        row("Not a = b", "(not (= a b))");
        row("Not a And Not b", "(and (not a) (not b))");
        row("a Or b And c", "(or a (and b c))");
        row("a Xor b Or c", "(xor a (or b c))");
        row("(1 + 2) * f(3, g(x))", "(* (+ 1 2) f(3 g(x)))");
        row("&H1F + .5 + 1E3 + 2.5e-1", "(+ (+ (+ 31 r0.5) r1000) r0.25)");
        row("\"say \"\"hi\"\"\" & True & False", "(& (& \"say \"hi\"\" #t) #f)");
        // Type suffixes $ and % are dropped from names, while "a&b" with no spaces still reads as
        // concatenation.
        row("Left$(s, 1) & n%", "(& Left(s 1) n)");
        row("a&b", "(& a b)");
    }

    void precedence() {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        // Prefixed with "x = " so main[0] is an assignment whose value holds the parsed
        // expression.
        const auto program = Parsed(QStringLiteral("x = ") + expression);
        QVERIFY(program);
        QCOMPARE(Dump(*program->main.at(0)->value), expected);
    }

    void errors_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        // Lines and columns are 1-based. For "x = 1 +" the column is 8, just past the '+', where
        // the missing operand should start.
        const auto row = [](const char* name, const QString& source, int line, int column,
                            const char* message) {
            QTest::newRow(name) << source << line << column << QString::fromUtf8(message);
        };
        row("unterminated string", QStringLiteral("x = 1\ny = \"abc\nz = 2"), 2, 5,
            "stringa non terminata");
        // An unclosed block at end of source is reported on the line after the last newline, at
        // column 1.
        row("missing End If", QStringLiteral("If a Then\n  x = 1\n"), 3, 1,
            "atteso 'End If' invece di fine del sorgente");
        row("Next for End If", QStringLiteral("For i = 1 To 2\n If a Then\n x = 1\nNext"), 4, 1,
            "atteso 'End If' invece di 'Next'");
        row("missing Next", QStringLiteral("For i = 1 To 2\n  x = 1"), 2, 8,
            "atteso 'Next' invece di fine del sorgente");
        row("missing Wend", QStringLiteral("While a\nx = 1\n\n"), 4, 1,
            "atteso 'Wend' invece di fine del sorgente");
        row("missing Loop", QStringLiteral("Do\nx = 1\nEnd Sub"), 3, 1,
            "atteso 'Loop' invece di 'End Sub'");
        row("missing End Sub", QStringLiteral("Sub A()\n  x = 1\nSub B()\nEnd Sub"), 3, 1,
            "atteso 'End Sub' invece di 'Sub'");
        row("wrong End", QStringLiteral("Function F()\nEnd Sub"), 2, 1,
            "atteso 'End Function' invece di 'End Sub'");
        row("missing End Select", QStringLiteral("Select Case x\nCase 1\n"), 3, 1,
            "atteso 'End Select' invece di fine del sorgente");
        row("statement before Case", QStringLiteral("Select Case x\n y = 1\nEnd Select"), 2, 2,
            "atteso 'Case' invece di 'y'");
        // Column 6 is the "j" after "Next ", the counter that does not match.
        row("wrong Next counter", QStringLiteral("For i = 1 To 2\nNext j"), 2, 6,
            "atteso 'i' invece di 'j'");
        row("unclosed parenthesis", QStringLiteral("x = (1 + f(2)\ny = 1"), 1, 14,
            "atteso ')' invece di fine riga");
        row("extra parenthesis", QStringLiteral("x = (1 + 2))"), 1, 12,
            "atteso fine istruzione invece di ')'");
        row("missing operand", QStringLiteral("x = 1 +\n"), 1, 8,
            "atteso espressione invece di fine riga");
        row("stray character", QStringLiteral("x = 1\n  y = 2 # 3"), 2, 9,
            "carattere non valido: #");
        row("NUL", QStringLiteral("x = 1\ny = \"a") + QChar(0) + QStringLiteral("\""), 2, 7,
            "il sorgente non è un testo (contiene il carattere NUL)");
        row("GoTo", QStringLiteral("x = 1: GoTo fine"), 1, 8, "costrutto non supportato: GoTo");
        row("Line Input", QStringLiteral("Line Input s"), 1, 1,
            "costrutto non supportato: Line Input");
        row("ReDim", QStringLiteral("Sub A\n ReDim a(5)\nEnd Sub"), 2, 2,
            "costrutto non supportato: ReDim");
        row("Exit For outside a For", QStringLiteral("Do\n Exit For\nLoop"), 2, 2,
            "Exit For non è dentro un ciclo For");
        row("Exit Sub in a Function", QStringLiteral("Function F\n Exit Sub\nEnd Function"), 2, 7,
            "atteso 'Function' invece di 'Sub'");
        row("keyword as a name", QStringLiteral("Dim Next"), 1, 5, "atteso nome invece di 'Next'");
        row("unknown type", QStringLiteral("Dim a As Date"), 1, 10, "tipo sconosciuto: Date");

        QString deepIf;
        for (int i = 0; i < 10000; ++i) {
            deepIf += QStringLiteral("If a Then\n");
        }
        // The If that first exceeds MaxNestingDepth sits on line MaxNestingDepth + 1 and is
        // reported there.
        row("10000 nested If", deepIf, MaxNestingDepth + 1, 1, "nidificazione troppo profonda");
        // "x = " takes 4 columns, so the first '(' is at column 5 and the paren that goes past the
        // limit is at column 5 + MaxNestingDepth.
        row("deep parentheses", QStringLiteral("x = ") + QString(100000, QLatin1Char('(')), 1,
            5 + MaxNestingDepth, "nidificazione troppo profonda");
        QString longSum = QStringLiteral("x = 1");
        for (int i = 0; i < 100000; ++i) {
            longSum += QStringLiteral("+1");
        }
        // The k-th "+" lies at column 4 + 2k and its operand at 5 + 2k. The expected column, 7 + 2
        // * MaxNestingDepth, is the operand after the (MaxNestingDepth + 1)-th plus.
        row("long chain of operators", longSum, 1, 7 + 2 * MaxNestingDepth,
            "nidificazione troppo profonda");
    }

    // Calls ParseBasic directly, since Parsed would log every expected failure.
    void errors() {
        QFETCH(QString, source);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, message);
        const ParseResult result = ParseBasic(source);
        QVERIFY(!result.Ok());
        QCOMPARE(result.error.message, message);
        QCOMPARE(result.error.pos.line, line);
        QCOMPARE(result.error.pos.column, column);
        QVERIFY(!result.error.stopped);
    }

    // Every golden program must at least be good Basic.
    void goldenProgramsParse() {
        // RADAR_SOURCE_DIR is joined to the path by string-literal concatenation, so the folder is
        // found from the source tree.
        const QDir folder(QStringLiteral(RADAR_SOURCE_DIR "/tests/script/golden/basic"));
        const QStringList programs = folder.entryList({QStringLiteral("*.bas")}, QDir::Files);
        // At least 10 programs, so an empty or misplaced folder fails instead of passing with
        // nothing checked.
        QVERIFY(programs.size() >= 10);
        for (const QString& name : programs) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const ParseResult result = ParseBasic(QString::fromUtf8(file.readAll()));
            QVERIFY2(result.Ok(), qPrintable(QStringLiteral("%1 %2:%3 %4")
                                                 .arg(name)
                                                 .arg(result.error.pos.line)
                                                 .arg(result.error.pos.column)
                                                 .arg(result.error.message)));
            // Each .bas program must have an .out file with the same base name beside it.
            QVERIFY2(QFile::exists(folder.filePath(QFileInfo(name).completeBaseName() +
                                                   QStringLiteral(".out"))),
                     qPrintable(name));
        }
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBasicParser)
#include "tst_basic_parser.moc"
