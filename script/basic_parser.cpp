/*
 * Turns Basic source text into a ScriptProgram: ParseBasic lexes the source, returns the lexer's
 * error if lexing failed, and otherwise runs a recursive-descent BasicParser over the tokens,
 * turning a ParseFailure into the result's error. The parser moves a cursor over the tokens.
 * ParseBlock reads statements until it meets one of the closing words its caller awaits, and each
 * block statement (If, For, While, Do, Select, Sub, Function) calls ParseBlock for its body and
 * then consumes that closer itself. Declarations go straight into the program or into the routine
 * being read, chosen by the routine_ pointer, while executable statements are appended to the
 * current statement list. Expressions are read one precedence level at a time from a table of
 * operator lists, and Not, unary signs and ^ each have their own functions.
 */
#include "script/basic_parser.h"
#include "script/engine_text.h"

#include "script/basic_lexer.h"
#include "script/parser_cursor.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>
#include <span>

namespace radar::script {

namespace {

// Wraps text in single quotes for error messages, as in 'Wend'; the dialect's own keywords and
// tokens are shown this way.
QString Quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Case-insensitive, with the cheap length test first: names are compared
// with keywords at every statement and every operand.
bool SameWord(const QString& text, QLatin1StringView word) {
    return text.size() == word.size() && text.compare(word, Qt::CaseInsensitive) == 0;
}

// True only for an identifier token, so a string token whose text happens to be "then" is never
// taken for the keyword.
bool IsWord(const Token& t, QLatin1StringView word) {
    return t.kind == Token::Kind::Identifier && SameWord(t.text, word);
}

// Words that cannot name a variable, a constant or a routine.
constexpr QLatin1StringView ReservedWords[] = {
    QLatin1StringView("and"),    QLatin1StringView("as"),       QLatin1StringView("byref"),
    QLatin1StringView("byval"),  QLatin1StringView("call"),     QLatin1StringView("case"),
    QLatin1StringView("const"),  QLatin1StringView("dim"),      QLatin1StringView("do"),
    QLatin1StringView("each"),   QLatin1StringView("else"),     QLatin1StringView("elseif"),
    QLatin1StringView("end"),    QLatin1StringView("exit"),     QLatin1StringView("false"),
    QLatin1StringView("for"),    QLatin1StringView("function"), QLatin1StringView("global"),
    QLatin1StringView("gosub"),  QLatin1StringView("goto"),     QLatin1StringView("if"),
    QLatin1StringView("is"),     QLatin1StringView("let"),      QLatin1StringView("loop"),
    QLatin1StringView("mod"),    QLatin1StringView("next"),     QLatin1StringView("not"),
    QLatin1StringView("or"),     QLatin1StringView("print"),    QLatin1StringView("private"),
    QLatin1StringView("public"), QLatin1StringView("redim"),    QLatin1StringView("select"),
    QLatin1StringView("step"),   QLatin1StringView("sub"),      QLatin1StringView("then"),
    QLatin1StringView("to"),     QLatin1StringView("true"),     QLatin1StringView("until"),
    QLatin1StringView("wend"),   QLatin1StringView("while"),    QLatin1StringView("xor"),
};

// Linear scan of ReservedWords, ignoring case, so Dim, DIM and dim are all refused as names by
// ExpectName, ParseAssignOrCall and ParseNamePrimary.
bool IsReserved(const QString& word) {
    return std::any_of(std::begin(ReservedWords), std::end(ReservedWords),
                       [&](QLatin1StringView r) { return SameWord(word, r); });
}

// Statements this dialect does not run; named in the error.
constexpr QLatin1StringView UnsupportedStatements[] = {
    QLatin1StringView("GoTo"),    QLatin1StringView("GoSub"),    QLatin1StringView("On"),
    QLatin1StringView("Open"),    QLatin1StringView("Input"),    QLatin1StringView("Type"),
    QLatin1StringView("With"),    QLatin1StringView("ReDim"),    QLatin1StringView("Set"),
    QLatin1StringView("Resume"),  QLatin1StringView("Return"),   QLatin1StringView("Erase"),
    QLatin1StringView("Declare"), QLatin1StringView("Enum"),     QLatin1StringView("Property"),
    QLatin1StringView("Static"),  QLatin1StringView("Optional"), QLatin1StringView("ParamArray"),
};

// Words that close a block (or cannot appear inside one): a statement list
// stops at them and its owner decides whether they are the awaited end.
constexpr QLatin1StringView ClosingWords[] = {
    QLatin1StringView("next"),   QLatin1StringView("wend"),     QLatin1StringView("loop"),
    QLatin1StringView("else"),   QLatin1StringView("elseif"),   QLatin1StringView("case"),
    QLatin1StringView("sub"),    QLatin1StringView("function"), QLatin1StringView("private"),
    QLatin1StringView("public"), QLatin1StringView("global"),
};

// One binary operator: the spelling matched against a whole token's text, ignoring case so Mod and
// MOD both match, and the tree operator it builds.
struct Operator {
    QLatin1StringView spelling;
    BinaryOp op;
};

constexpr Operator XorOperators[] = {{QLatin1StringView("xor"), BinaryOp::Xor}};
constexpr Operator OrOperators[] = {{QLatin1StringView("or"), BinaryOp::Or}};
constexpr Operator AndOperators[] = {{QLatin1StringView("and"), BinaryOp::And}};
// Each spelling is compared with one whole token, so "<=" must arrive as a single symbol token for
// LessEqual to be found.
constexpr Operator ComparisonOperators[] = {
    {QLatin1StringView("="), BinaryOp::Equal},   {QLatin1StringView("<>"), BinaryOp::NotEqual},
    {QLatin1StringView("<"), BinaryOp::Less},    {QLatin1StringView("<="), BinaryOp::LessEqual},
    {QLatin1StringView(">"), BinaryOp::Greater}, {QLatin1StringView(">="), BinaryOp::GreaterEqual},
};
constexpr Operator ConcatOperators[] = {{QLatin1StringView("&"), BinaryOp::Concat}};
constexpr Operator AddOperators[] = {{QLatin1StringView("+"), BinaryOp::Add},
                                     {QLatin1StringView("-"), BinaryOp::Subtract}};
constexpr Operator ModOperators[] = {{QLatin1StringView("mod"), BinaryOp::Modulo}};
constexpr Operator IntDivideOperators[] = {{QLatin1StringView("\\"), BinaryOp::IntDivide}};
constexpr Operator MultiplyOperators[] = {{QLatin1StringView("*"), BinaryOp::Multiply},
                                          {QLatin1StringView("/"), BinaryOp::Divide}};

// The binary operators by precedence, loosest first. Not sits between And
// and the comparisons; unary minus and ^ bind tighter than * and /.
constexpr std::span<const Operator> BinaryLevels[] = {
    XorOperators, OrOperators,  AndOperators,       ComparisonOperators, ConcatOperators,
    AddOperators, ModOperators, IntDivideOperators, MultiplyOperators,
};
// Index of AndOperators in BinaryLevels. ParseOperand sends the operands of And to ParseNot
// instead of to the next level, which is how Not ends up between And and the comparisons. These
// indexes must move together with the table.
constexpr int AndLevel = 2;
// Index of ComparisonOperators; ParseCaseLabel also uses it to recognise the operator in Case Is >
// 7.
constexpr int ComparisonLevel = 3;
// The last index, 8 for the nine levels above; the operands of * and / go to ParseNegation.
constexpr int TightestLevel = static_cast<int>(std::size(BinaryLevels)) - 1;

// Returns the operator of `level` spelled by the token, or null. Identifiers are accepted because
// And, Or, Xor and Mod are words. A String token is refused, so the literal "and" never acts as an
// operator.
const Operator* OperatorAt(const Token& t, int level) {
    if (t.kind != Token::Kind::Identifier && t.kind != Token::Kind::Symbol) {
        return nullptr;
    }
    for (const Operator& o : BinaryLevels[level]) {
        if (SameWord(t.text, o.spelling)) {
            return &o;
        }
    }
    return nullptr;
}

// Relies on Equal through GreaterEqual being consecutive in BinaryOp's declared order; any
// enumerator placed between them would also count as a comparison here.
bool IsComparison(BinaryOp op) {
    return op >= BinaryOp::Equal && op <= BinaryOp::GreaterEqual;
}

// Allocates an expression node with only its kind and position set; each caller fills the fields
// its kind uses.
ExprPtr NewExpr(Expr::Kind kind, SourcePos pos) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->pos = pos;
    return e;
}

// Allocates a statement node with only its kind and position set; each parser fills the fields its
// statement uses.
StmtPtr NewStmt(Stmt::Kind kind, SourcePos pos) {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->pos = pos;
    return s;
}

// The operand becomes operands[0], the only child of the Unary node.
ExprPtr NewUnary(UnaryOp op, SourcePos pos, ExprPtr operand) {
    ExprPtr e = NewExpr(Expr::Kind::Unary, pos);
    e->unaryOp = op;
    e->operands.push_back(std::move(operand));
    return e;
}

TypePtr NewType(TypeKind kind, SourcePos pos) {
    auto t = std::make_shared<TypeSpec>();
    t->kind = kind;
    t->pos = pos;
    return t;
}

// An empty `bounds` marks an open array, as for a parameter declared a(); `element` is the type of
// each item.
TypePtr NewArrayType(SourcePos pos, std::vector<ArrayBounds> bounds, TypePtr element) {
    auto t = std::make_shared<TypeSpec>();
    t->kind = TypeKind::Array;
    t->pos = pos;
    t->bounds = std::move(bounds);
    t->element = std::move(element);
    return t;
}

// The condition of Do Until / Loop While, turned around. Not is bitwise on
// numbers, so a condition that may be a number is made a Boolean first
// (Until 1 must stop the loop, Not 1 would not).
ExprPtr Negated(ExprPtr condition) {
    const SourcePos pos = condition->pos;
    // Only a Boolean literal or a comparison counts as surely Boolean. A name, a call, or an
    // And/Or of comparisons is wrapped, so Until a And b becomes Not CBool(a And b).
    const bool isBoolean =
        condition->kind == Expr::Kind::BooleanLiteral ||
        (condition->kind == Expr::Kind::Binary && IsComparison(condition->binaryOp));
    if (!isBoolean) {
        // Built as a parenthesised call named CBool with the condition as its only argument, the
        // same tree as if the script had written CBool(condition).
        ExprPtr asBoolean = NewExpr(Expr::Kind::Call, pos);
        asBoolean->text = QStringLiteral("CBool");
        asBoolean->parenthesised = true;
        asBoolean->operands.push_back(std::move(condition));
        condition = std::move(asBoolean);
    }
    return NewUnary(UnaryOp::Not, pos, std::move(condition));
}

// Reports an error at the token's position. FailParsing does not return, so callers need no code
// after it.
[[noreturn]] void Fail(const Token& at, const QString& message) {
    FailParsing(at.pos, message);
}

// The message names the construct as the caller spells it, for example GoTo or For Each.
[[noreturn]] void FailUnsupported(const Token& at, const QString& what) {
    Fail(at,
         EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "costrutto non supportato: %1")).arg(what));
}

// Inherits the cursor privately, so its token access and error helpers stay inside the parser.
// Quote and Describe override its hooks so that messages name tokens in this dialect's terms.
class BasicParser : private ParserCursor {
  public:
    explicit BasicParser(std::vector<Token> tokens) : ParserCursor(std::move(tokens)) {}

    // program_ points into the program while it is being built, and the program is handed to the
    // caller on return. The whole source is read as the main block, while routines and globals are
    // collected on the side by ParseTopLevelDeclaration.
    std::unique_ptr<ScriptProgram> Parse() {
        auto program = std::make_unique<ScriptProgram>();
        program->dialect = ScriptDialect::Basic;
        program_ = program.get();
        program->main = ParseBlock({}, QString());
        return program;
    }

  private:
    // ------------------------------------------------------------ tokens

    bool AtColon() const {
        // The lexer gives ':' and a line end the same kind, so only the text tells them apart.
        return Peek().kind == Token::Kind::EndOfLine && Peek().text == QLatin1StringView(":");
    }
    // The end of the physical line (a ':' does not count).
    bool AtLineEnd() const {
        return Peek().kind == Token::Kind::EndOfSource ||
               (Peek().kind == Token::Kind::EndOfLine && !AtColon());
    }
    // Else also ends a statement, so that in If c Then x = 1 Else x = 2 the first assignment stops
    // before Else.
    bool AtStatementEnd() const {
        return Peek().kind == Token::Kind::EndOfLine || Peek().kind == Token::Kind::EndOfSource ||
               AtWord(QLatin1StringView("else"));
    }
    // Skips blank lines and stray colons alike, since both are EndOfLine tokens.
    void SkipEndOfLines() {
        while (Peek().kind == Token::Kind::EndOfLine) {
            Next();
        }
    }

    // Used by the cursor's messages when they quote an expected word or symbol.
    QString Quote(QLatin1StringView text) const override { return Quoted(QString(text)); }
    // A ':' is shown quoted and a line end as a phrase. A string token is described by its kind,
    // not its text, so messages never contain the string's contents.
    QString Describe(const Token& t) const override {
        switch (t.kind) {
            case Token::Kind::EndOfSource:
                return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "fine del sorgente"));
            case Token::Kind::EndOfLine:
                return t.text == QLatin1StringView(":")
                           ? Quoted(t.text)
                           : EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "fine riga"));
            case Token::Kind::String:
                return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa"));
            default:
                return Quoted(t.text);
        }
    }

    // Consumes exactly one line end or ':'. At the end of the source nothing is consumed and
    // nothing fails, so the last line needs no newline.
    void ExpectStatementEnd() {
        if (Peek().kind == Token::Kind::EndOfLine) {
            Next();
        } else if (Peek().kind != Token::Kind::EndOfSource) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "fine istruzione")));
        }
    }
    // Refuses every reserved word, so Dim For fails, while words that are not in the list, such as
    // Line or Option, are accepted as names here.
    const Token& ExpectName() {
        if (Peek().kind != Token::Kind::Identifier || IsReserved(Peek().text)) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "nome")));
        }
        return Next();
    }

    // ------------------------------------------------------------ blocks

    // The block-closing word at the current token in lower case ("end if",
    // "next", ...), or empty. `End` alone is the End statement.
    QString ClosingAt() const {
        const Token& t = Peek();
        if (t.kind != Token::Kind::Identifier) {
            return QString();
        }
        // End followed by an identifier forms a two-word key such as "end if", and End Foo gives
        // "end foo", which no caller awaits. End followed by a line end gives an empty result, so
        // the End statement is parsed as an ordinary statement.
        if (IsWord(t, QLatin1StringView("end"))) {
            const Token& what = Peek(1);
            return what.kind == Token::Kind::Identifier
                       ? QString(QLatin1StringView("end ") + what.text.toLower())
                       : QString();
        }
        // Private, Public and Global are listed so that a scoped declaration inside a block stops
        // that block and is reported there, rather than being parsed as a statement.
        for (QLatin1StringView word : ClosingWords) {
            if (SameWord(t.text, word)) {
                return QString(word);
            }
        }
        return QString();
    }

    // Shows the closer as the script spelled it, keeping its case, for example 'End Sub' rather
    // than the lower-case key.
    QString ShownClosingAt() const {
        const Token& t = Peek();
        return Quoted(IsWord(t, QLatin1StringView("end")) ? t.text + QLatin1Char(' ') + Peek(1).text
                                                          : t.text);
    }

    // Statements up to one of `closers` (left as the current token). An
    // empty list of closers is the top level, which runs to the end of the
    // source and also holds Sub, Function and global declarations.
    StmtList ParseBlock(std::initializer_list<QLatin1StringView> closers, const QString& expected) {
        // Only the top level may run to the end of the source; inside a block, reaching the end of
        // the source is an error.
        const bool topLevel = closers.size() == 0;
        StmtList body;
        for (;;) {
            SkipEndOfLines();
            const Token& t = Peek();
            if (topLevel && t.kind == Token::Kind::EndOfSource) {
                return body;
            }
            // Declarations are tried before closers, so at the top level Sub and Function, which
            // are in ClosingWords, start a routine instead of ending the program.
            if (topLevel && ParseTopLevelDeclaration()) {
                ExpectStatementEnd();
                continue;
            }
            const QString closing = ClosingAt();
            // An awaited closer is left unconsumed; the caller checks which one it is and then
            // skips it with Next or SkipEndPair.
            if (std::find(closers.begin(), closers.end(), closing) != closers.end()) {
                return body;
            }
            // A closer that is not awaited here, or the end of the source inside a block, fails
            // with a message naming both what was expected and what was found: with closers
            // {"next"}, a Wend reports 'Next' expected and 'Wend' found.
            if (t.kind == Token::Kind::EndOfSource || !closing.isEmpty()) {
                FailExpectedAt(t,
                               topLevel
                                   ? EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "istruzione"))
                                   : expected,
                               closing.isEmpty() ? Describe(t) : ShownClosingAt());
            }
            // Each statement must then end at a line end, a ':' or the end of the source.
            ParseStatement(body);
            ExpectStatementEnd();
        }
    }

    // Skips the two words of `End If`, `End Sub`, ... met by ParseBlock.
    void SkipEndPair() {
        Next();
        Next();
    }

    // ------------------------------------------------------------ declarations

    // Sub, Function, and Private/Public/Global declarations; false when the
    // current line is none of them.
    bool ParseTopLevelDeclaration() {
        const Token& t = Peek();
        const bool scoped = IsWord(t, QLatin1StringView("private")) ||
                            IsWord(t, QLatin1StringView("public")) ||
                            IsWord(t, QLatin1StringView("global"));
        // With a scope word the next token decides: Private Sub starts a routine, Private Const
        // starts constants, and anything else is a variable list with an optional Dim.
        const Token& what = Peek(scoped ? 1 : 0);
        if (IsWord(what, QLatin1StringView("sub")) || IsWord(what, QLatin1StringView("function"))) {
            if (scoped) {
                // The scope word is dropped, so every routine ends up in the same
                // program_->routines list.
                Next();
            }
            ParseRoutine();
            return true;
        }
        if (!scoped) {
            return false;
        }
        Next();
        if (AtWord(QLatin1StringView("const"))) {
            ParseConst();
        } else {
            AcceptWord(QLatin1StringView("dim"));
            ParseVariables();
        }
        return true;
    }

    // Reads the header, then the body up to End Sub or End Function. A nested Sub is not
    // special-cased: it is an unexpected closer inside the body.
    void ParseRoutine() {
        Routine routine;
        routine.pos = Peek().pos;
        routine.isFunction = IsWord(Next(), QLatin1StringView("function"));
        const Token& name = ExpectName();
        routine.name = name.text;
        // Sub P and Sub P() both give no parameters; the short-circuit stops at the ')' before any
        // parameter is read.
        if (AcceptSymbol(QLatin1StringView("(")) && !AcceptSymbol(QLatin1StringView(")"))) {
            do {
                routine.params.push_back(ParseParam());
            } while (AcceptSymbol(QLatin1StringView(",")));
            ExpectSymbol(QLatin1StringView(")"));
        }
        if (routine.isFunction) {
            // A Function without As returns Variant, positioned at its name.
            routine.resultType = ParseAsType(name.pos);
        }
        ExpectStatementEnd();
        // While the body is read, routine_ points at this local Routine, so Dim and Const inside
        // go to its locals and consts and Exit knows which word is allowed. It is cleared before
        // the routine is moved into the program.
        routine_ = &routine;
        routine.body =
            routine.isFunction
                ? ParseBlock({QLatin1StringView("end function")}, QStringLiteral("'End Function'"))
                : ParseBlock({QLatin1StringView("end sub")}, QStringLiteral("'End Sub'"));
        routine_ = nullptr;
        // ParseBlock left End Sub or End Function as the current tokens.
        SkipEndPair();
        program_->routines.push_back(std::move(routine));
    }

    Param ParseParam() {
        if (AtWord(QLatin1StringView("optional")) || AtWord(QLatin1StringView("paramarray"))) {
            FailUnsupported(Peek(), Peek().text);
        }
        Param param;
        // A parameter is by reference unless ByVal is written; an explicit ByRef changes nothing.
        param.byReference = !AcceptWord(QLatin1StringView("byval"));
        if (param.byReference) {
            AcceptWord(QLatin1StringView("byref"));
        }
        const Token& name = ExpectName();
        param.pos = name.pos;
        param.name = name.text;
        // x() marks an open array parameter. No bounds are accepted inside, because ')' must
        // follow at once.
        const bool isArray = AcceptSymbol(QLatin1StringView("("));
        if (isArray) {
            ExpectSymbol(QLatin1StringView(")"));
        }
        param.type = ParseAsType(name.pos);
        if (isArray) {  // an open array: its bounds are the argument's
            param.type = NewArrayType(name.pos, {}, param.type);
        }
        return param;
    }

    // `As Type`, or Variant (at `pos`) when there is none.
    TypePtr ParseAsType(SourcePos pos) {
        if (!AcceptWord(QLatin1StringView("as"))) {
            return NewType(TypeKind::Variant, pos);
        }
        const Token& name = Peek();
        // Any identifier is looked up in the table below; a non-identifier after As fails here.
        if (name.kind != Token::Kind::Identifier) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipo")));
        }
        struct Spelling {
            QLatin1StringView name;
            TypeKind kind;
        };
        // Several spellings share one kind: Long and Byte become Integer, and Single, Double and
        // Currency become Real, so they are not told apart after this point.
        static constexpr Spelling Types[] = {
            {QLatin1StringView("integer"), TypeKind::Integer},
            {QLatin1StringView("long"), TypeKind::Integer},
            {QLatin1StringView("byte"), TypeKind::Integer},
            {QLatin1StringView("single"), TypeKind::Real},
            {QLatin1StringView("double"), TypeKind::Real},
            {QLatin1StringView("currency"), TypeKind::Real},
            {QLatin1StringView("boolean"), TypeKind::Boolean},
            {QLatin1StringView("string"), TypeKind::String},
            {QLatin1StringView("variant"), TypeKind::Variant},
        };
        const auto found = std::find_if(std::begin(Types), std::end(Types), [&](const Spelling& s) {
            return SameWord(name.text, s.name);
        });
        if (found == std::end(Types)) {
            Fail(name, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipo sconosciuto: %1"))
                           .arg(name.text));
        }
        Next();
        // String * n is accepted; the length expression is parsed and its tree is dropped.
        if (found->kind == TypeKind::String && AcceptSymbol(QLatin1StringView("*"))) {
            ParseExpression();  // String * n: the length limit is not kept
        }
        return NewType(found->kind, name.pos);
    }

    // Skips Dim; the names go wherever ParseVariables sends them, exactly as for a scoped
    // top-level declaration.
    void ParseDim() {
        Next();
        ParseVariables();
    }

    // a, b As Integer, c(10) As String, m(1 To 6, 0 To 9): as in VB, each
    // name takes only its own As (a above is a Variant).
    void ParseVariables() {
        // Inside a routine the names become its locals, and at the top level they become globals
        // of the program.
        std::vector<VarDecl>& into = routine_ ? routine_->locals : program_->globals;
        do {
            const Token& name = ExpectName();
            VarDecl decl;
            decl.pos = name.pos;
            decl.name = name.text;
            std::vector<ArrayBounds> bounds;
            if (AcceptSymbol(QLatin1StringView("("))) {
                // Dim a(), a dynamic array without bounds, is refused, just as ReDim itself is.
                if (AtSymbol(QLatin1StringView(")"))) {
                    FailUnsupported(name, name.text + QLatin1StringView("()"));
                }
                do {
                    bounds.push_back(ParseBounds());
                } while (AcceptSymbol(QLatin1StringView(",")));
                ExpectSymbol(QLatin1StringView(")"));
            }
            decl.type = ParseAsType(name.pos);
            // The bounds wrap the As type: Dim m(1 To 6) As String becomes an Array of String with
            // one bounds pair.
            if (!bounds.empty()) {
                decl.type = NewArrayType(name.pos, std::move(bounds), decl.type);
            }
            into.push_back(std::move(decl));
        } while (AcceptSymbol(QLatin1StringView(",")));
    }

    // `high` (low 0) or `low To high`.
    ArrayBounds ParseBounds() {
        ArrayBounds bounds;
        ExprPtr first = ParseExpression();
        if (AcceptWord(QLatin1StringView("to"))) {
            bounds.low = std::move(first);
            bounds.high = ParseExpression();
        } else {
            // A lone bound is the upper one. The low bound is a new IntegerLiteral node, given no
            // value here, at the high bound's position.
            bounds.low = NewExpr(Expr::Kind::IntegerLiteral, first->pos);
            bounds.high = std::move(first);
        }
        return bounds;
    }

    void ParseConst() {
        Next();
        std::vector<ConstDecl>& into = routine_ ? routine_->consts : program_->consts;
        do {
            const Token& name = ExpectName();
            ParseAsType(name.pos);  // a constant takes the type of its value
            ExpectSymbol(QLatin1StringView("="));
            // Each constant keeps its position, its name and its value expression, and several may
            // share one line: Const a = 1, b = a.
            into.push_back({name.pos, name.text, ParseExpression()});
        } while (AcceptSymbol(QLatin1StringView(",")));
    }

    // ------------------------------------------------------------ statements

    // Appends the statement at the current token to `body`; a declaration
    // appends nothing.
    void ParseStatement(StmtList& body) {
        const Token& t = Peek();
        if (t.kind != Token::Kind::Identifier) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "istruzione")));
        }
        // Checked before anything else, so these words are refused even where they could have been
        // names, as in Input = 3.
        for (QLatin1StringView word : UnsupportedStatements) {
            if (SameWord(t.text, word)) {
                FailUnsupported(t, word);
            }
        }
        // Line on its own is still an ordinary name; only Line followed by Input is refused.
        if (IsWord(t, QLatin1StringView("line")) && IsWord(Peek(1), QLatin1StringView("input"))) {
            FailUnsupported(t, QStringLiteral("Line Input"));
        }
        // Dim, Const and Option record their effect on the program or the routine and append
        // nothing to `body`.
        if (IsWord(t, QLatin1StringView("dim"))) {
            ParseDim();
        } else if (IsWord(t, QLatin1StringView("const"))) {
            ParseConst();
        } else if (IsWord(t, QLatin1StringView("option"))) {
            ParseOption();
        } else {
            body.push_back(ParseExecutable());
        }
    }

    // Dispatches on the first word; any other first word starts an assignment or a call. After
    // Let, only an assignment is accepted.
    StmtPtr ParseExecutable() {
        const Token& t = Peek();
        if (IsWord(t, QLatin1StringView("if"))) {
            return ParseIf();
        }
        if (IsWord(t, QLatin1StringView("for"))) {
            return ParseFor();
        }
        if (IsWord(t, QLatin1StringView("while"))) {
            return ParseWhile();
        }
        if (IsWord(t, QLatin1StringView("do"))) {
            return ParseDo();
        }
        if (IsWord(t, QLatin1StringView("select"))) {
            return ParseSelect();
        }
        if (IsWord(t, QLatin1StringView("exit"))) {
            return ParseExit();
        }
        if (IsWord(t, QLatin1StringView("print"))) {
            return ParsePrint();
        }
        if (IsWord(t, QLatin1StringView("call"))) {
            return ParseCallStatement();
        }
        if (IsWord(t, QLatin1StringView("end"))) {
            return ParseEnd();
        }
        if (IsWord(t, QLatin1StringView("let"))) {
            Next();
            return ParseAssignOrCall(true);
        }
        return ParseAssignOrCall(false);
    }

    // Only Option Explicit is accepted. Any other option, such as Option Base 1, is refused with
    // both words named in the message.
    void ParseOption() {
        const Token& option = Next();
        if (!AcceptWord(QLatin1StringView("explicit"))) {
            FailUnsupported(option, option.text + QLatin1Char(' ') + Peek().text);
        }
        program_->explicitVariables = true;
    }

    // If c Then <line end> ... [ElseIf ...] [Else ...] End If, or the one-line
    // If c Then s1 : s2 Else s3. ElseIf becomes an If inside the Else part.
    StmtPtr ParseIf() {
        // Each Nesting object adds one level of depth while it lives, so with the limit noted at
        // ParseBinary, deeply nested statements and parentheses fail instead of recursing without
        // bound.
        const Nesting nest(*this);
        const Token& keyword = Next();
        // ParseIfBlockRest calls back here at ElseIf, so the keyword may be ElseIf. An ElseIf is
        // always read as a block, even when a statement follows its Then on the same line.
        const bool isElseIf = IsWord(keyword, QLatin1StringView("elseif"));
        StmtPtr stmt = NewStmt(Stmt::Kind::If, keyword.pos);
        stmt->condition = ParseExpression();
        ExpectWord(QLatin1StringView("then"));
        // Then followed by a line end or the end of the source opens a block. A ':' does not, so
        // If c Then : x = 1 is a one-line If.
        if (isElseIf || AtLineEnd()) {
            ParseIfBlockRest(*stmt);
        } else {
            stmt->body = ParseLineStatements();
            // This Else belongs to the one-line If; ParseLineStatements stopped just before it.
            if (AcceptWord(QLatin1StringView("else"))) {
                stmt->hasElse = true;
                stmt->elseBody = ParseLineStatements();
            }
        }
        return stmt;
    }

    void ParseIfBlockRest(Stmt& stmt) {
        const QString expected = QStringLiteral("'End If'");
        stmt.body = ParseBlock(
            {QLatin1StringView("elseif"), QLatin1StringView("else"), QLatin1StringView("end if")},
            expected);
        // ElseIf is left as the current token for the nested ParseIf, which reads its own
        // condition and body and consumes the single shared End If, so this If returns without
        // skipping anything.
        if (AtWord(QLatin1StringView("elseif"))) {
            stmt.hasElse = true;
            stmt.elseBody.push_back(ParseIf());  // it takes the shared End If
            return;
        }
        // After Else only End If may close the block, so a second Else or an ElseIf there is an
        // error.
        if (AcceptWord(QLatin1StringView("else"))) {
            stmt.hasElse = true;
            stmt.elseBody = ParseBlock({QLatin1StringView("end if")}, expected);
        }
        SkipEndPair();
    }

    // The statements of a one-line If: up to Else or the end of the line.
    StmtList ParseLineStatements() {
        StmtList list;
        for (;;) {
            while (AtColon()) {
                Next();
            }
            // Neither the line end nor Else is consumed here: ParseIf looks for Else, and
            // ParseBlock's ExpectStatementEnd takes the line end.
            if (AtLineEnd() || AtWord(QLatin1StringView("else"))) {
                return list;
            }
            ParseStatement(list);
            // Only checks that the statement ended, instead of calling ExpectStatementEnd, which
            // would swallow the line end; a following ':' is skipped at the top of the loop.
            if (!AtStatementEnd()) {
                FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "fine istruzione")));
            }
        }
    }

    StmtPtr ParseFor() {
        const Nesting nest(*this);
        const Token& keyword = Next();
        if (AtWord(QLatin1StringView("each"))) {
            FailUnsupported(keyword, QStringLiteral("For Each"));
        }
        StmtPtr stmt = NewStmt(Stmt::Kind::For, keyword.pos);
        stmt->loop = LoopKind::For;
        // The counter must be a plain name; For a(1) = 1 To 3 fails because '(' is not the
        // expected '='.
        stmt->counter = ExpectName().text;
        ExpectSymbol(QLatin1StringView("="));
        stmt->value = ParseExpression();
        ExpectWord(QLatin1StringView("to"));
        stmt->limit = ParseExpression();
        if (AcceptWord(QLatin1StringView("step"))) {
            stmt->step = ParseExpression();
        }
        ExpectStatementEnd();
        stmt->body =
            ParseLoopBody(LoopKind::For, QLatin1StringView("next"), QStringLiteral("'Next'"));
        // Skips Next, which ParseBlock left as the current token.
        Next();
        // Next may repeat the counter name, compared ignoring case; a different name fails with
        // the counter expected. Else is excluded so that a one-line If's Else after Next is not
        // taken for a name.
        if (Peek().kind == Token::Kind::Identifier && !AtWord(QLatin1StringView("else"))) {
            if (Peek().text.compare(stmt->counter, Qt::CaseInsensitive) != 0) {
                FailExpected(Quoted(stmt->counter));
            }
            Next();
        }
        return stmt;
    }

    // loops_ holds the enclosing loop kinds only while this body is read, so Exit For and Exit Do
    // are checked against the loops that really contain them.
    StmtList ParseLoopBody(LoopKind kind, QLatin1StringView closer, const QString& expected) {
        loops_.push_back(kind);
        StmtList body = ParseBlock({closer}, expected);
        loops_.pop_back();
        return body;
    }

    // While c ... Wend; Wend takes no condition.
    StmtPtr ParseWhile() {
        const Nesting nest(*this);
        StmtPtr stmt = NewStmt(Stmt::Kind::While, Next().pos);
        stmt->loop = LoopKind::While;
        stmt->condition = ParseExpression();
        ExpectStatementEnd();
        stmt->body =
            ParseLoopBody(LoopKind::While, QLatin1StringView("wend"), QStringLiteral("'Wend'"));
        // Skips Wend, which ParseBlock left as the current token.
        Next();
        return stmt;
    }

    // Reads `While c` or `Until c` after Do or Loop; null when neither.
    ExprPtr ParseDoCondition(bool& until) {
        until = AtWord(QLatin1StringView("until"));
        if (!until && !AtWord(QLatin1StringView("while"))) {
            return nullptr;
        }
        Next();
        return ParseExpression();
    }

    // Do While c → While c; Do Until c → While Not c; Loop Until c → Repeat
    // until c; Loop While c → Repeat until Not c; Do ... Loop → While True.
    StmtPtr ParseDo() {
        const Nesting nest(*this);
        const Token& keyword = Next();
        bool preUntil = false;
        ExprPtr pre = ParseDoCondition(preUntil);
        ExpectStatementEnd();
        StmtList body =
            ParseLoopBody(LoopKind::Do, QLatin1StringView("loop"), QStringLiteral("'Loop'"));
        Next();
        StmtPtr stmt;
        bool postUntil = false;
        // A condition on both Do and Loop is refused: after Loop, While or Until is an error when
        // Do already had one.
        if (pre && (AtWord(QLatin1StringView("while")) || AtWord(QLatin1StringView("until")))) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "fine istruzione")));
        }
        // Do : x = x + 1 : Loop Until x > 3 becomes a Repeat whose condition stays x > 3, while
        // Loop While n becomes a Repeat with Not CBool(n).
        if (ExprPtr post = ParseDoCondition(postUntil)) {
            stmt = NewStmt(Stmt::Kind::Repeat, keyword.pos);
            stmt->condition = postUntil ? std::move(post) : Negated(std::move(post));
        } else {
            stmt = NewStmt(Stmt::Kind::While, keyword.pos);
            if (pre) {
                stmt->condition = preUntil ? Negated(std::move(pre)) : std::move(pre);
            } else {
                // A bare Do ... Loop gets a True literal, with integer 1 as ParseNamePrimary gives
                // True, so it runs until an Exit Do.
                stmt->condition = NewExpr(Expr::Kind::BooleanLiteral, keyword.pos);
                stmt->condition->integer = 1;
            }
        }
        // loop is Do for all three forms, so Exit Do matches whichever statement kind was built.
        stmt->loop = LoopKind::Do;
        stmt->body = std::move(body);
        return stmt;
    }

    StmtPtr ParseSelect() {
        const Nesting nest(*this);
        StmtPtr stmt = NewStmt(Stmt::Kind::Case, Next().pos);
        ExpectWord(QLatin1StringView("case"));
        stmt->condition = ParseExpression();
        ExpectStatementEnd();
        // Blank lines between Select Case and the first Case are skipped; any statement there
        // fails with 'Case' expected.
        SkipEndOfLines();
        const QString expected = QStringLiteral("'End Select'");
        while (AtWord(QLatin1StringView("case"))) {
            const Token& keyword = Next();
            // Case Else must be the last arm: its body runs only up to End Select, so a later Case
            // is an error.
            if (AcceptWord(QLatin1StringView("else"))) {
                ExpectStatementEnd();
                stmt->hasElse = true;
                stmt->elseBody = ParseBlock({QLatin1StringView("end select")}, expected);
                break;
            }
            CaseArm arm;
            arm.pos = keyword.pos;
            do {
                arm.labels.push_back(ParseCaseLabel());
            } while (AcceptSymbol(QLatin1StringView(",")));
            ExpectStatementEnd();
            // An arm's body ends at the next Case or at End Select, and both are left for this
            // loop to read.
            arm.body =
                ParseBlock({QLatin1StringView("case"), QLatin1StringView("end select")}, expected);
            stmt->arms.push_back(std::move(arm));
        }
        // Reached after the last arm, or at once when there is none, so Select Case x followed
        // directly by End Select is accepted with no arms.
        if (!(AtWord(QLatin1StringView("end")) && IsWord(Peek(1), QLatin1StringView("select")))) {
            FailExpected(QStringLiteral("'Case'"));
        }
        SkipEndPair();
        return stmt;
    }

    // 3, 1 To 5, Is > 7 (Is may be left out: Case > 7).
    CaseLabel ParseCaseLabel() {
        CaseLabel label;
        const bool is = AcceptWord(QLatin1StringView("is"));
        // A comparison symbol at the start makes the label a comparison whether or not Is was
        // written; only Is without a comparison symbol fails.
        const Operator* comparison = OperatorAt(Peek(), ComparisonLevel);
        if (is && !comparison) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "operatore di confronto")));
        }
        // In the comparison form the value is kept in low and high stays unset: Case Is >= 10
        // stores GreaterEqual and 10.
        if (comparison) {
            Next();
            label.isComparison = true;
            label.comparison = comparison->op;
            label.low = ParseExpression();
            return label;
        }
        label.low = ParseExpression();
        // Without To the label is the single value in low; with To it is the range from low to
        // high.
        if (AcceptWord(QLatin1StringView("to"))) {
            label.high = ParseExpression();
        }
        return label;
    }

    StmtPtr ParseExit() {
        const Token& keyword = Next();
        const Token& what = Peek();
        const bool isFor = IsWord(what, QLatin1StringView("for"));
        if (isFor || IsWord(what, QLatin1StringView("do"))) {
            const LoopKind kind = isFor ? LoopKind::For : LoopKind::Do;
            // Any enclosing loop of the right kind is enough, not only the nearest one: Exit For
            // inside a Do inside a For is accepted.
            if (std::find(loops_.begin(), loops_.end(), kind) == loops_.end()) {
                Fail(keyword,
                     EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "%1 non è dentro un ciclo %2"))
                         .arg(keyword.text + QLatin1Char(' ') + what.text, what.text));
            }
            StmtPtr stmt = NewStmt(Stmt::Kind::Break, keyword.pos);
            stmt->loop = kind;
            Next();
            return stmt;
        }
        const bool isSub = IsWord(what, QLatin1StringView("sub"));
        if (!isSub && !IsWord(what, QLatin1StringView("function"))) {
            FailExpected(
                EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "'For', 'Do', 'Sub' o 'Function'")));
        }
        // At the top level either word leaves the program.
        if (routine_ && routine_->isFunction == isSub) {
            // isFunction == isSub means the word names the other kind of routine: Exit Sub inside
            // a Function fails with 'Function' expected.
            FailExpected(
                Quoted(routine_->isFunction ? QStringLiteral("Function") : QStringLiteral("Sub")));
        }
        Next();
        // Exit Sub, Exit Function and a top-level Exit all become the same Exit statement as a
        // top-level End.
        return NewStmt(Stmt::Kind::Exit, keyword.pos);
    }

    // Print a; b, c: ';' joins, ',' moves to the next zone; a separator at
    // the end keeps the line open. A separator with nothing before it
    // prints nothing (Print , x starts x in the second zone).
    StmtPtr ParsePrint() {
        StmtPtr stmt = NewStmt(Stmt::Kind::Write, Next().pos);
        while (!AtStatementEnd()) {
            WriteItem item;
            // A separator with no value before it gets an empty StringLiteral item with no text
            // set, so Print ; x still yields one item per separator.
            if (AtSymbol(QLatin1StringView(";")) || AtSymbol(QLatin1StringView(","))) {
                item.value = NewExpr(Expr::Kind::StringLiteral, Peek().pos);
            } else {
                item.value = ParseExpression();
            }
            const bool separated =
                AtSymbol(QLatin1StringView(";")) || AtSymbol(QLatin1StringView(","));
            if (separated) {
                // Stores the separator's first character, ';' or ','.
                item.separatorAfter = Next().text.at(0).toLatin1();
            }
            stmt->writeItems.push_back(std::move(item));
            // A value not followed by a separator ends the list, so Print a b is then rejected by
            // the statement-end check.
            if (!separated) {
                break;
            }
        }
        // A bare Print has no items and gets a newline. Print a; gives one item whose
        // separatorAfter is ';', so no newline follows it.
        stmt->newline = stmt->writeItems.empty() || stmt->writeItems.back().separatorAfter == 0;
        return stmt;
    }

    // Call P(a, b) reads parenthesised arguments only. Without parentheses the value stays a plain
    // Name, and Call P a fails at the statement end.
    StmtPtr ParseCallStatement() {
        StmtPtr stmt = NewStmt(Stmt::Kind::Call, Next().pos);
        stmt->value = ParseNameChain();
        if (AtSymbol(QLatin1StringView("("))) {
            ParseArguments(*stmt->value);
        }
        return stmt;
    }

    // `End` alone: the end of the program.
    StmtPtr ParseEnd() {
        const Token& keyword = Next();
        // Inside a Sub or Function, End is refused; only a top-level End ends the program.
        if (routine_) {
            FailUnsupported(keyword, keyword.text);
        }
        return NewStmt(Stmt::Kind::Exit, keyword.pos);
    }

    // x = e, a(i, j) = e, or a call: P, P a, b, P(a, b), P (a) + 1, b.
    StmtPtr ParseAssignOrCall(bool assignmentOnly) {
        const Token& start = Peek();
        if (start.kind != Token::Kind::Identifier || IsReserved(start.text)) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "istruzione")));
        }
        ExprPtr target = ParseNameChain();
        // Records the position of a possible '(' so the arguments can be read again without their
        // parentheses.
        const std::size_t openAt = Mark();
        if (AtSymbol(QLatin1StringView("("))) {
            ParseArguments(*target);
        }
        // An assignment keeps the target as parsed, so a(i, j) = e has a Call node with two
        // operands as its target.
        if (AcceptSymbol(QLatin1StringView("="))) {
            StmtPtr stmt = NewStmt(Stmt::Kind::Assign, start.pos);
            stmt->target = std::move(target);
            stmt->value = ParseExpression();
            return stmt;
        }
        if (assignmentOnly) {
            FailExpected(Quoted(QStringLiteral("=")));
        }
        // In P (a) + 1, b the (a) is followed by +, so the parentheses only opened the first
        // argument. The cursor goes back to '(' and the target becomes a bare name again.
        if (target->kind == Expr::Kind::Call && !AtStatementEnd()) {
            // The parentheses only opened the first argument: read again.
            Rewind(openAt);
            target->kind = Expr::Kind::Name;
            target->parenthesised = false;
            target->operands.clear();
        }
        // Arguments without parentheses: P a, b becomes a Call with two operands and parenthesised
        // false. A bare P stays a Name inside the Call statement.
        if (!AtStatementEnd()) {
            target->kind = Expr::Kind::Call;
            do {
                target->operands.push_back(ParseExpression());
            } while (AcceptSymbol(QLatin1StringView(",")));
        }
        StmtPtr stmt = NewStmt(Stmt::Kind::Call, start.pos);
        stmt->value = std::move(target);
        return stmt;
    }

    // ------------------------------------------------------------ expressions

    // A name, with a dotted chain kept as one name: Output.Lines.Add.
    ExprPtr ParseNameChain() {
        const Token& first = ExpectName();
        ExprPtr name = NewExpr(Expr::Kind::Name, first.pos);
        name->text = first.text;
        // A '.' is taken only when an identifier follows, so Output.Lines.Add yields the single
        // text "Output.Lines.Add"; the parts after the first are not checked against the reserved
        // words.
        while (AtSymbol(QLatin1StringView(".")) && Peek(1).kind == Token::Kind::Identifier) {
            Next();
            name->text += QLatin1Char('.') + Next().text;
        }
        return name;
    }

    // (a, b) after a name: the call's arguments or an array's indexes.
    void ParseArguments(Expr& call) {
        const Nesting nest(*this);
        Next();
        call.kind = Expr::Kind::Call;
        call.parenthesised = true;
        if (AcceptSymbol(QLatin1StringView(")"))) {
            return;
        }
        do {
            call.operands.push_back(ParseExpression());
        } while (AcceptSymbol(QLatin1StringView(",")));
        ExpectSymbol(QLatin1StringView(")"));
    }

    // Starts at the loosest level, Xor.
    ExprPtr ParseExpression() { return ParseBinary(0); }

    // One precedence level of left-associative binary operators. Each
    // operator of a chain counts as one level of nesting, so `1+1+...` can
    // not build a tree deeper than the limit either.
    ExprPtr ParseBinary(int level) {
        ExprPtr left = ParseOperand(level);
        // The chain starts at depth 0 and Deeper adds one level per operator met, so a + b + c
        // counts two levels for as long as this call lasts.
        Nesting chain(*this, 0);
        while (const Operator* o = OperatorAt(Peek(), level)) {
            const SourcePos pos = Next().pos;
            chain.Deeper();
            ExprPtr binary = NewExpr(Expr::Kind::Binary, pos);
            binary->binaryOp = o->op;
            binary->operands.push_back(std::move(left));
            // The right operand is read one level tighter, never at this level again, which makes
            // each chain left-associative: 8 - 3 - 2 is (8 - 3) - 2, which is 3.
            binary->operands.push_back(ParseOperand(level));
            left = std::move(binary);
        }
        return left;
    }

    // At And's level the operands may start with Not, at the tightest level they may carry a sign,
    // and every other level steps one level tighter. So a = 1 And Not b = 2 reads as (a = 1) And
    // (Not (b = 2)).
    ExprPtr ParseOperand(int level) {
        if (level == AndLevel) {
            return ParseNot();
        }
        if (level == TightestLevel) {
            return ParseNegation();
        }
        return ParseBinary(level + 1);
    }

    // The operand of Not is a whole comparison, so Not a = b is Not (a = b), and Not Not x nests
    // two Not nodes.
    ExprPtr ParseNot() {
        if (!AtWord(QLatin1StringView("not"))) {
            return ParseBinary(ComparisonLevel);
        }
        const Nesting nest(*this);
        const SourcePos pos = Next().pos;
        return NewUnary(UnaryOp::Not, pos, ParseNot());
    }

    // Unary minus binds looser than ^: -2 ^ 2 is -4.
    ExprPtr ParseNegation() {
        if (!AtSymbol(QLatin1StringView("-")) && !AtSymbol(QLatin1StringView("+"))) {
            return ParsePower();
        }
        // Signs may repeat: --x is Negate(Negate(x)), and + gives a Plus node instead of being
        // dropped.
        return ParseSigned(&BasicParser::ParseNegation);
    }

    // Takes the function that reads the operand, so one body serves ParseNegation, whose operand
    // may contain ^, and ParseExponent, whose operand is only a primary.
    ExprPtr ParseSigned(ExprPtr (BasicParser::*operand)()) {
        const Nesting nest(*this);
        const Token& sign = Next();
        const UnaryOp op = sign.text == QLatin1StringView("-") ? UnaryOp::Negate : UnaryOp::Plus;
        return NewUnary(op, sign.pos, (this->*operand)());
    }

    // a ^ b ^ c is (a ^ b) ^ c; the exponent may carry a sign: 2 ^ -1.
    ExprPtr ParsePower() {
        ExprPtr left = ParsePrimary();
        Nesting chain(*this, 0);
        while (AtSymbol(QLatin1StringView("^"))) {
            const SourcePos pos = Next().pos;
            chain.Deeper();
            ExprPtr binary = NewExpr(Expr::Kind::Binary, pos);
            binary->binaryOp = BinaryOp::Power;
            binary->operands.push_back(std::move(left));
            // The exponent is one primary with optional signs, so 2 ^ -3 ^ 2 reads as (2 ^ -3) ^
            // 2.
            binary->operands.push_back(ParseExponent());
            left = std::move(binary);
        }
        return left;
    }

    ExprPtr ParseExponent() {
        if (AtSymbol(QLatin1StringView("-")) || AtSymbol(QLatin1StringView("+"))) {
            return ParseSigned(&BasicParser::ParseExponent);
        }
        return ParsePrimary();
    }

    ExprPtr ParsePrimary() {
        const Token& t = Peek();
        switch (t.kind) {
            case Token::Kind::Integer: {
                ExprPtr e = NewExpr(Expr::Kind::IntegerLiteral, Next().pos);
                e->integer = t.integer;
                return e;
            }
            case Token::Kind::Real: {
                ExprPtr e = NewExpr(Expr::Kind::RealLiteral, Next().pos);
                e->real = t.real;
                return e;
            }
            case Token::Kind::String: {
                ExprPtr e = NewExpr(Expr::Kind::StringLiteral, Next().pos);
                e->text = t.text;
                return e;
            }
            case Token::Kind::Identifier:
                return ParseNamePrimary();
            default:
                break;
        }
        // Only a parenthesised expression is left. The parentheses leave no node, so (a + b) * c
        // has just the two Binary nodes.
        if (!AtSymbol(QLatin1StringView("("))) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "espressione")));
        }
        const Nesting nest(*this);
        Next();
        ExprPtr inner = ParseExpression();
        ExpectSymbol(QLatin1StringView(")"));
        return inner;
    }

    ExprPtr ParseNamePrimary() {
        const Token& t = Peek();
        const bool isTrue = IsWord(t, QLatin1StringView("true"));
        if (isTrue || IsWord(t, QLatin1StringView("false"))) {
            ExprPtr e = NewExpr(Expr::Kind::BooleanLiteral, Next().pos);
            // True is stored as integer 1 and False as 0 inside a BooleanLiteral node.
            e->integer = isTrue ? 1 : 0;
            return e;
        }
        // Not can also begin a primary, so x + Not y = 2 parses, with the Not taking the whole
        // comparison y = 2.
        if (IsWord(t, QLatin1StringView("not"))) {
            return ParseNot();
        }
        // Any other reserved word cannot begin an expression, so x = Then fails with an expression
        // expected.
        if (IsReserved(t.text)) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "espressione")));
        }
        ExprPtr name = ParseNameChain();
        // A name followed by '(' becomes a Call node, whether it calls a function or indexes an
        // array.
        if (AtSymbol(QLatin1StringView("("))) {
            ParseArguments(*name);
        }
        return name;
    }

    // The program being built by Parse; it is set before any statement is read.
    ScriptProgram* program_ = nullptr;
    Routine* routine_ = nullptr;   // the routine being read; null at the top level
    std::vector<LoopKind> loops_;  // the loops around the current statement
};

}  // namespace

// Returns either a program or an error. A lexer failure is reported without parsing, and a parse
// failure leaves the program unset.
ParseResult ParseBasic(const QString& source) {
    ParseResult result;
    BasicTokens lexed = LexBasic(source);
    if (!lexed.ok) {
        result.error = lexed.error;
        return result;
    }
    try {
        // A new parser is made for each call, and the tokens are moved into its cursor.
        result.program = BasicParser(std::move(lexed.tokens)).Parse();
    } catch (const ParseFailure& failure) {
        result.error = failure.error;
    }
    return result;
}

}  // namespace radar::script
