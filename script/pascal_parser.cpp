/*
 * Parses a lexed Pascal script by recursive descent into a ScriptProgram of constants, globals,
 * routines and main statements. ParsePascal lexes the source and returns the lexer's error if
 * there is one; otherwise it runs one PascalParser over the tokens, and a ParseFailure raised
 * anywhere in the descent becomes the result's error. PascalParser walks the tokens through the
 * ParserCursor it inherits privately. Declarations are written into program_ as they are met,
 * routines included. Statements and expressions come back as owned nodes built by MakeStmt and
 * MakeExpr, and statement lists leave their closing word for the caller to take.
 */
#include "script/pascal_parser.h"
#include "script/engine_text.h"

#include "script/parser_cursor.h"
#include "script/pascal_lexer.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <span>

namespace radar::script {

namespace {

using namespace Qt::StringLiterals;

// Wraps a word in double quotes for messages: Quote hands it to the cursor, and the statement-list
// and assignment checks use it to name what they expected, such as "end" or ":=".
QString Quoted(QLatin1StringView text) {
    return QStringLiteral("\"%1\"").arg(text);
}

// Words that never name a variable or a routine.
constexpr QLatin1StringView ReservedWords[] = {
    "and"_L1,     "array"_L1,  "asm"_L1,       "begin"_L1,  "case"_L1,     "class"_L1,
    "const"_L1,   "div"_L1,    "do"_L1,        "downto"_L1, "else"_L1,     "end"_L1,
    "except"_L1,  "file"_L1,   "finally"_L1,   "for"_L1,    "function"_L1, "goto"_L1,
    "if"_L1,      "in"_L1,     "inherited"_L1, "label"_L1,  "mod"_L1,      "nil"_L1,
    "not"_L1,     "object"_L1, "of"_L1,        "or"_L1,     "packed"_L1,   "procedure"_L1,
    "program"_L1, "raise"_L1,  "record"_L1,    "repeat"_L1, "set"_L1,      "shl"_L1,
    "shr"_L1,     "string"_L1, "then"_L1,      "to"_L1,     "try"_L1,      "type"_L1,
    "until"_L1,   "uses"_L1,   "var"_L1,       "while"_L1,  "with"_L1,     "xor"_L1,
};

// Reserved words of constructs this dialect leaves out: met where a
// statement, an expression or a type could start, they are named as such.
constexpr QLatin1StringView UnsupportedWords[] = {
    "asm"_L1,   "class"_L1,     "except"_L1, "file"_L1, "finally"_L1, "goto"_L1,
    "in"_L1,    "inherited"_L1, "label"_L1,  "nil"_L1,  "object"_L1,  "packed"_L1,
    "raise"_L1, "record"_L1,    "set"_L1,    "try"_L1,  "with"_L1,
};

struct NamedType {
    QLatin1StringView name;
    TypeKind kind;
};

// Type names that ParseType accepts, matched with IsWord. Several spellings share one kind, so
// longint and byte both give an Integer type and the declared range is not kept. A name missing
// here is reported as an unknown type. The word string also appears in ReservedWords; that bars it
// as a name but not as a type, because ParseType only checks that the token is an identifier.
constexpr NamedType NamedTypes[] = {
    {"integer"_L1, TypeKind::Integer},   {"longint"_L1, TypeKind::Integer},
    {"int64"_L1, TypeKind::Integer},     {"shortint"_L1, TypeKind::Integer},
    {"smallint"_L1, TypeKind::Integer},  {"byte"_L1, TypeKind::Integer},
    {"word"_L1, TypeKind::Integer},      {"cardinal"_L1, TypeKind::Integer},
    {"real"_L1, TypeKind::Real},         {"double"_L1, TypeKind::Real},
    {"single"_L1, TypeKind::Real},       {"extended"_L1, TypeKind::Real},
    {"currency"_L1, TypeKind::Real},     {"boolean"_L1, TypeKind::Boolean},
    {"string"_L1, TypeKind::String},     {"shortstring"_L1, TypeKind::String},
    {"ansistring"_L1, TypeKind::String}, {"char"_L1, TypeKind::Char},
    {"variant"_L1, TypeKind::Variant},
};

struct OperatorSpelling {
    QLatin1StringView text;
    BinaryOp op;
};

// The binary operators by precedence, loosest first; unary not, - and +
// bind tighter than all of them.
constexpr OperatorSpelling RelationalOperators[] = {
    {"="_L1, BinaryOp::Equal},   {"<>"_L1, BinaryOp::NotEqual},
    {"<"_L1, BinaryOp::Less},    {"<="_L1, BinaryOp::LessEqual},
    {">"_L1, BinaryOp::Greater}, {">="_L1, BinaryOp::GreaterEqual},
};
constexpr OperatorSpelling AddingOperators[] = {
    {"+"_L1, BinaryOp::Add},
    {"-"_L1, BinaryOp::Subtract},
    {"or"_L1, BinaryOp::Or},
    {"xor"_L1, BinaryOp::Xor},
};
constexpr OperatorSpelling MultiplyingOperators[] = {
    {"*"_L1, BinaryOp::Multiply}, {"/"_L1, BinaryOp::Divide}, {"div"_L1, BinaryOp::IntDivide},
    {"mod"_L1, BinaryOp::Modulo}, {"and"_L1, BinaryOp::And},  {"shl"_L1, BinaryOp::Shl},
    {"shr"_L1, BinaryOp::Shr},
};
// Indexed by the level that ParseLevel is given: 0 relational, 1 adding, 2 multiplying.
constexpr std::span<const OperatorSpelling> OperatorLevels[] = {
    RelationalOperators, AddingOperators, MultiplyingOperators};
// One past the last operator level; ParseLevel hands this level to ParseFactor, so it must equal
// the size of OperatorLevels.
constexpr int FactorLevel = 3;

// True only for an identifier token spelled as one of words; the size test skips the IsWord call
// for words of a different length.
bool IsOneOf(const Token& token, std::span<const QLatin1StringView> words) {
    if (token.kind != Token::Kind::Identifier) {
        return false;
    }
    for (QLatin1StringView word : words) {
        if (token.text.size() == word.size() && token.IsWord(word)) {
            return true;
        }
    }
    return false;
}

// Finds the operator a token spells among one level's spellings, ignoring case, so DIV and div
// both give IntDivide. Word operators arrive as identifiers and punctuation as symbols, so both
// kinds are let through; any other token, a string literal included, never matches.
std::optional<BinaryOp> MatchOperator(const Token& token, std::span<const OperatorSpelling> ops) {
    if (token.kind != Token::Kind::Symbol && token.kind != Token::Kind::Identifier) {
        return std::nullopt;
    }
    for (const OperatorSpelling& spelling : ops) {
        if (token.text.size() == spelling.text.size() &&
            token.text.compare(spelling.text, Qt::CaseInsensitive) == 0) {
            return spelling.op;
        }
    }
    return std::nullopt;
}

ExprPtr MakeExpr(Expr::Kind kind, SourcePos pos) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->pos = pos;
    return e;
}

StmtPtr MakeStmt(Stmt::Kind kind, SourcePos pos) {
    auto s = std::make_unique<Stmt>();
    s->kind = kind;
    s->pos = pos;
    return s;
}

// The statements a loop or branch runs: begin..end gives its own list, so
// the tree does not nest a block for every body.
StmtList BodyOf(StmtPtr statement) {
    StmtList body;
    // A null statement is an empty one, e.g. "while x do ;", and gives an empty body.
    if (!statement) {
        return body;
    }
    if (statement->kind == Stmt::Kind::Block) {
        return std::move(statement->body);
    }
    body.push_back(std::move(statement));
    return body;
}

// Recursive-descent parser over one token list; Run drives it and hands over the program it built.
class PascalParser : private ParserCursor {
  public:
    explicit PascalParser(std::vector<Token> tokens) : ParserCursor(std::move(tokens)) {}

    std::unique_ptr<ScriptProgram> Run();

  private:
    // Quote and Describe shape the cursor's error messages: what was expected and what was found.
    QString Quote(QLatin1StringView text) const override { return Quoted(text); }
    QString Describe(const Token& found) const override;
    // Identifiers other than reserved words. Words such as write, exit, break, true or forward are
    // not reserved and pass this test, so wherever they matter they are checked before IsName is.
    bool IsName(const Token& token) const {
        return token.kind == Token::Kind::Identifier && !IsOneOf(token, ReservedWords);
    }
    const Token& ExpectName();

    // Ends parsing with an error at pos; it is declared noreturn, so callers need no value after
    // it.
    [[noreturn]] static void Fail(SourcePos pos, const QString& message) {
        FailParsing(pos, message);
    }
    [[noreturn]] void FailUnsupported() const;

    bool ParseDeclaration(std::vector<ConstDecl>& consts, std::vector<VarDecl>& vars);
    void ParseConstSection(std::vector<ConstDecl>& consts);
    void ParseVarSection(std::vector<VarDecl>& vars);
    void ParseRoutine();
    void ParseParameterGroup(std::vector<Param>& params);
    TypePtr ParseType();

    StmtList ParseStatementList(QLatin1StringView terminator);
    StmtPtr ParseStatement();
    StmtPtr ParseKeywordStatement();
    StmtPtr ParseBlock();
    StmtPtr ParseIf();
    StmtPtr ParseCase();
    CaseArm ParseCaseArm();
    StmtPtr ParseFor();
    StmtPtr ParseWhile();
    StmtPtr ParseRepeat();
    StmtPtr ParseExit();
    StmtPtr ParseWrite();
    StmtPtr ParseAssignmentOrCall();

    ExprPtr ParseExpression();
    ExprPtr ParseLevel(int level);
    ExprPtr ParseFactor();
    ExprPtr ParsePrimary();
    ExprPtr ParseDesignator();
    void ParseArguments(ExprList& into, QLatin1StringView close);

    // Built by Run. ParseRoutine appends each routine to it directly, so routines can only be
    // parsed while Run is active.
    std::unique_ptr<ScriptProgram> program_;
};

// Consumes and returns the next token if it is a name; a reserved word or any non-identifier stops
// parsing with an expected-identifier error.
const Token& PascalParser::ExpectName() {
    if (!IsName(Peek())) {
        FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "identificatore")));
    }
    return Next();
}

// String literals are cut to their first 20 characters and shown in single quotes, end of source
// gets a phrase, and every other token is shown in double quotes.
QString PascalParser::Describe(const Token& found) const {
    switch (found.kind) {
        case Token::Kind::EndOfSource:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "fine del sorgente"));
        case Token::Kind::String:
            return QLatin1Char('\'') + found.text.left(20) + QLatin1Char('\'');
        default:
            return QLatin1Char('"') + found.text + QLatin1Char('"');
    }
}

// Reports the current token's text as the unsupported construct, at that token's position; callers
// test the token before calling this.
void PascalParser::FailUnsupported() const {
    Fail(Peek().pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "costrutto non supportato: %1"))
                         .arg(Peek().text));
}

// ---------------------------------------------------------------- declarations

std::unique_ptr<ScriptProgram> PascalParser::Run() {
    program_ = std::make_unique<ScriptProgram>();
    program_->dialect = ScriptDialect::Pascal;
    // A program header switches to the strict form: a name, an optional list of names in
    // parentheses, ';', and at the end a begin..end main block. Without the header the script is a
    // loose sequence of declarations and statements.
    const bool isProgram = AcceptWord("program"_L1);
    program_->explicitVariables = isProgram;
    if (isProgram) {
        ExpectName();
        if (AcceptSymbol("("_L1)) {
            do {
                ExpectName();
            } while (AcceptSymbol(","_L1));
            ExpectSymbol(")"_L1);
        }
        ExpectSymbol(";"_L1);
    }
    if (AcceptWord("uses"_L1)) {  // the units a program names add nothing here
        do {
            ExpectName();
        } while (AcceptSymbol(","_L1));
        ExpectSymbol(";"_L1);
    }
    StmtList& main = program_->main;
    // Declarations and stray semicolons are taken first on each pass. In the loose form they may
    // therefore sit between top-level statements. E.g. "x := 1; begin y := 2 end." gives main an
    // Assign and then a Block.
    for (;;) {
        if (ParseDeclaration(program_->consts, program_->globals) || AcceptSymbol(";"_L1)) {
            continue;
        }
        if (isProgram) {  // a program ends with its main block and a full stop
            ExpectWord("begin"_L1);
            main = ParseStatementList("end"_L1);
            ExpectWord("end"_L1);
            ExpectSymbol("."_L1);
            break;
        }
        if (AtEnd()) {
            break;
        }
        StmtPtr statement = ParseStatement();
        // Stray semicolons were already consumed above, so a null result here means a word such as
        // end, until or else with nothing open to close.
        if (!statement) {
            FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "istruzione")));
        }
        const bool block = statement->kind == Stmt::Kind::Block;
        main.push_back(std::move(statement));
        // A block may close a loose script with a full stop, as a program's main block does; any
        // other statement needs a ';' after it unless the source ends there.
        if ((block && AcceptSymbol("."_L1)) || AtEnd()) {
            break;
        }
        ExpectSymbol(";"_L1);
    }
    return std::move(program_);
}

// A const, var or routine declaration, at the top level or in a routine.
bool PascalParser::ParseDeclaration(std::vector<ConstDecl>& consts, std::vector<VarDecl>& vars) {
    // Returns true once a const, var or routine section has been consumed, and false without
    // consuming anything; type and label sections stop parsing.
    if (AtWord("const"_L1)) {
        ParseConstSection(consts);
    } else if (AtWord("var"_L1)) {
        ParseVarSection(vars);
    } else if (AtWord("procedure"_L1) || AtWord("function"_L1)) {
        ParseRoutine();
    } else if (AtWord("type"_L1)) {
        Fail(Peek().pos,
             EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "dichiarazioni di tipo non supportate")));
    } else if (AtWord("label"_L1)) {
        FailUnsupported();
    } else {
        return false;
    }
    return true;
}

// A section goes on while the next line starts like one of its entries:
// "name =" or "name :" for constants, "name :" or "name ," for variables.
void PascalParser::ParseConstSection(std::vector<ConstDecl>& consts) {
    Next();
    // The loop test tells an entry from a statement by the token after the name. "y = 2" or "y:
    // real = 1" continues the section, while "y := 2" ends it, because := is a token distinct from
    // ':'.
    do {
        ConstDecl constant;
        constant.pos = Peek().pos;
        constant.name = ExpectName().text;
        if (AcceptSymbol(":"_L1)) {
            ParseType();  // a typed constant: its value is what matters
        }
        ExpectSymbol("="_L1);
        constant.value = ParseExpression();
        ExpectSymbol(";"_L1);
        consts.push_back(std::move(constant));
    } while (IsName(Peek()) && (Peek(1).IsSymbol("="_L1) || Peek(1).IsSymbol(":"_L1)));
}

void PascalParser::ParseVarSection(std::vector<VarDecl>& vars) {
    Next();
    do {
        // The names before one ':' share a single TypeSpec: "a, b: integer;" gives two VarDecls
        // pointing at the same shared type.
        std::vector<VarDecl> group;
        do {
            VarDecl var;
            var.pos = Peek().pos;
            var.name = ExpectName().text;
            group.push_back(std::move(var));
        } while (AcceptSymbol(","_L1));
        ExpectSymbol(":"_L1);
        const TypePtr type = ParseType();
        ExpectSymbol(";"_L1);
        for (VarDecl& var : group) {
            var.type = type;
            vars.push_back(std::move(var));
        }
    } while (IsName(Peek()) && (Peek(1).IsSymbol(":"_L1) || Peek(1).IsSymbol(","_L1)));
}

void PascalParser::ParseRoutine() {
    Routine routine;
    routine.pos = Peek().pos;
    // Next consumes procedure or function; only function makes a result type required.
    routine.isFunction = Next().IsWord("function"_L1);
    routine.name = ExpectName().text;
    // "()" and no parentheses at all both give an empty parameter list. Groups are separated by
    // ';', as in "a, b: integer; var c: real".
    if (AcceptSymbol("("_L1) && !AcceptSymbol(")"_L1)) {
        do {
            ParseParameterGroup(routine.params);
        } while (AcceptSymbol(";"_L1));
        ExpectSymbol(")"_L1);
    }
    if (routine.isFunction) {
        ExpectSymbol(":"_L1);
        routine.resultType = ParseType();
    }
    ExpectSymbol(";"_L1);
    // Forward declarations are refused, so each routine must be declared together with its body.
    if (AtWord("forward"_L1)) {
        FailUnsupported();
    }
    // Local sections may repeat in any order, and type and label fail inside ParseDeclaration.
    // This loop lists only those words, so a routine header never reaches ParseDeclaration here
    // and is reported as nested just below.
    while (AtWord("const"_L1) || AtWord("var"_L1) || AtWord("type"_L1) || AtWord("label"_L1)) {
        ParseDeclaration(routine.consts, routine.locals);
    }
    if (AtWord("procedure"_L1) || AtWord("function"_L1)) {
        Fail(Peek().pos,
             EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "routine annidate non supportate")));
    }
    // The body must be begin..end followed by ';'. The routine's local constants and variables
    // stay in the Routine, apart from the program's globals.
    ExpectWord("begin"_L1);
    routine.body = ParseStatementList("end"_L1);
    ExpectWord("end"_L1);
    ExpectSymbol(";"_L1);
    program_->routines.push_back(std::move(routine));
}

// "a, b: integer", "var c: real", "const s: string"; out is by reference too.
void PascalParser::ParseParameterGroup(std::vector<Param>& params) {
    // var and out make the whole group by reference. const is consumed only when neither is
    // present, and then it changes nothing, so const parameters are by value.
    const bool byReference = AcceptWord("var"_L1) || AcceptWord("out"_L1);
    if (!byReference) {
        AcceptWord("const"_L1);
    }
    // first marks where this group starts in params, so only the group's own names receive its
    // type, and they all share it.
    const size_t first = params.size();
    do {
        Param param;
        param.pos = Peek().pos;
        param.name = ExpectName().text;
        param.byReference = byReference;
        params.push_back(std::move(param));
    } while (AcceptSymbol(","_L1));
    ExpectSymbol(":"_L1);
    const TypePtr type = ParseType();
    for (size_t i = first; i < params.size(); ++i) {
        params[i].type = type;
    }
}

TypePtr PascalParser::ParseType() {
    // Taken here because element types recurse through ParseType.
    Nesting nesting(*this);
    auto type = std::make_shared<TypeSpec>();
    type->pos = Peek().pos;
    // Each bracketed dimension adds one bounds entry. "array[1..3, 0..9] of integer" gives two
    // bounds and an Integer element. "array[1..3] of array[0..9] of integer" gives one bound whose
    // element is itself an Array type.
    if (AcceptWord("array"_L1)) {
        type->kind = TypeKind::Array;
        ExpectSymbol("["_L1);
        do {
            ArrayBounds bounds;
            bounds.low = ParseExpression();
            ExpectSymbol(".."_L1);
            bounds.high = ParseExpression();
            type->bounds.push_back(std::move(bounds));
        } while (AcceptSymbol(","_L1));
        ExpectSymbol("]"_L1);
        ExpectWord("of"_L1);
        type->element = ParseType();
        return type;
    }
    const Token& name = Peek();
    // Pointer types and the constructs this dialect leaves out, such as record or set, are
    // reported as unsupported before the unknown-type check.
    if (IsOneOf(name, UnsupportedWords) || name.IsSymbol("^"_L1)) {
        FailUnsupported();
    }
    if (name.kind != Token::Kind::Identifier) {
        FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipo")));
    }
    const auto known = std::find_if(std::begin(NamedTypes), std::end(NamedTypes),
                                    [&](const NamedType& t) { return name.IsWord(t.name); });
    if (known == std::end(NamedTypes)) {
        Fail(name.pos,
             EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipo sconosciuto: %1")).arg(name.text));
    }
    type->kind = known->kind;
    Next();
    if (name.IsWord("string"_L1) && AcceptSymbol("["_L1)) {
        ParseExpression();  // string[n]: the length limit is not kept
        ExpectSymbol("]"_L1);
    }
    return type;
}

// ---------------------------------------------------------------- statements

// Statements separated by ";" up to the word that closes the list, which
// is left for the caller. Empty statements are dropped.
StmtList PascalParser::ParseStatementList(QLatin1StringView terminator) {
    StmtList list;
    for (;;) {
        // A ';' just before the terminator is allowed: in "begin a := 1; end" the ';' is consumed,
        // the next statement comes back null at end, and the list returns. A ';' before else, as
        // in "if c then a; else b", fails, because else is neither the terminator nor ';'.
        if (StmtPtr statement = ParseStatement()) {
            list.push_back(std::move(statement));
        }
        if (AtWord(terminator)) {
            return list;
        }
        if (AtEnd()) {
            // Running out of tokens reports the missing terminator as the expected token.
            FailExpected(Quoted(terminator));
        }
        ExpectSymbol(";"_L1);
    }
}

// Null for an empty statement.
StmtPtr PascalParser::ParseStatement() {
    const Token& t = Peek();
    // These tokens open no statement: they separate or close one, and are left for the caller.
    if (AtEnd() || t.IsSymbol(";"_L1) || t.IsWord("end"_L1) || t.IsWord("until"_L1) ||
        t.IsWord("else"_L1)) {
        return nullptr;
    }
    Nesting nesting(*this);
    if (StmtPtr statement = ParseKeywordStatement()) {
        return statement;
    }
    // Checked after the keyword table, so only tokens that open no supported statement reach it; @
    // and ^ would start a pointer target.
    if (IsOneOf(t, UnsupportedWords) || t.IsSymbol("@"_L1) || t.IsSymbol("^"_L1)) {
        FailUnsupported();
    }
    if (!IsName(t)) {
        FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "istruzione")));
    }
    return ParseAssignmentOrCall();
}

StmtPtr PascalParser::ParseKeywordStatement() {
    using Parse = StmtPtr (PascalParser::*)();
    struct Keyword {
        QLatin1StringView word;
        Parse parse;
    };
    // Statement keywords and their parse methods; write and writeln share ParseWrite, which tells
    // them apart by the word. This lookup runs before the name check, so these words always start
    // their statement form.
    static constexpr Keyword Keywords[] = {
        {"begin"_L1, &PascalParser::ParseBlock},   {"if"_L1, &PascalParser::ParseIf},
        {"case"_L1, &PascalParser::ParseCase},     {"for"_L1, &PascalParser::ParseFor},
        {"while"_L1, &PascalParser::ParseWhile},   {"repeat"_L1, &PascalParser::ParseRepeat},
        {"exit"_L1, &PascalParser::ParseExit},     {"write"_L1, &PascalParser::ParseWrite},
        {"writeln"_L1, &PascalParser::ParseWrite},
    };
    const Token& t = Peek();
    for (const Keyword& keyword : Keywords) {
        if (t.IsWord(keyword.word)) {
            return (this->*keyword.parse)();
        }
    }
    // break and continue take no operand; the node takes the word's own position.
    if (t.IsWord("break"_L1) || t.IsWord("continue"_L1)) {
        Next();
        return MakeStmt(t.IsWord("break"_L1) ? Stmt::Kind::Break : Stmt::Kind::Continue, t.pos);
    }
    return nullptr;
}

StmtPtr PascalParser::ParseBlock() {
    // Kept as a Block node. BodyOf flattens it when it is the body of a loop or branch, but a
    // block standing among other statements stays nested.
    StmtPtr block = MakeStmt(Stmt::Kind::Block, Next().pos);
    block->body = ParseStatementList("end"_L1);
    ExpectWord("end"_L1);
    return block;
}

StmtPtr PascalParser::ParseIf() {
    StmtPtr statement = MakeStmt(Stmt::Kind::If, Next().pos);
    statement->condition = ParseExpression();
    ExpectWord("then"_L1);
    // An empty branch is allowed: "if c then else x" gives an empty body and an else body holding
    // x, since ParseStatement returns null at else.
    statement->body = BodyOf(ParseStatement());
    if (AcceptWord("else"_L1)) {  // the nearest open if takes it
        statement->hasElse = true;
        statement->elseBody = BodyOf(ParseStatement());
    }
    return statement;
}

StmtPtr PascalParser::ParseCase() {
    StmtPtr statement = MakeStmt(Stmt::Kind::Case, Next().pos);
    statement->condition = ParseExpression();
    ExpectWord("of"_L1);
    // Arms are separated by ';', and the loop stops before else, otherwise or end, so a ';' after
    // the last arm is allowed. E.g. "case n of 1: a; 2, 4..6: b; else c; d end" gives two arms and
    // an else body of c and d with no begin needed.
    do {
        if (AtWord("else"_L1) || AtWord("otherwise"_L1) || AtWord("end"_L1)) {
            break;
        }
        statement->arms.push_back(ParseCaseArm());
    } while (AcceptSymbol(";"_L1));
    // else and otherwise are handled alike; what follows them runs up to end as a statement list.
    if (AcceptWord("else"_L1) || AcceptWord("otherwise"_L1)) {
        statement->hasElse = true;
        statement->elseBody = ParseStatementList("end"_L1);
    }
    ExpectWord("end"_L1);
    return statement;
}

// "1, 3..5, 'a': statement"
CaseArm PascalParser::ParseCaseArm() {
    CaseArm arm;
    arm.pos = Peek().pos;
    do {
        CaseLabel label;
        label.low = ParseExpression();
        // A label is one value or a low..high range, and one arm may mix the two; high stays unset
        // for a single value.
        if (AcceptSymbol(".."_L1)) {
            label.high = ParseExpression();
        }
        arm.labels.push_back(std::move(label));
    } while (AcceptSymbol(","_L1));
    ExpectSymbol(":"_L1);
    // The arm's body is one statement, which may be empty, as in "3: ;".
    arm.body = BodyOf(ParseStatement());
    return arm;
}

StmtPtr PascalParser::ParseFor() {
    StmtPtr statement = MakeStmt(Stmt::Kind::For, Next().pos);
    // The counter must be a plain name; a dotted or indexed counter fails at the following :=.
    statement->counter = ExpectName().text;
    ExpectSymbol(":="_L1);
    statement->value = ParseExpression();
    statement->downTo = AcceptWord("downto"_L1);
    if (!statement->downTo) {
        ExpectWord("to"_L1);
    }
    statement->limit = ParseExpression();
    ExpectWord("do"_L1);
    statement->body = BodyOf(ParseStatement());
    return statement;
}

StmtPtr PascalParser::ParseWhile() {
    StmtPtr statement = MakeStmt(Stmt::Kind::While, Next().pos);
    statement->condition = ParseExpression();
    ExpectWord("do"_L1);
    statement->body = BodyOf(ParseStatement());
    return statement;
}

StmtPtr PascalParser::ParseRepeat() {
    StmtPtr statement = MakeStmt(Stmt::Kind::Repeat, Next().pos);
    // repeat needs no begin: the statements up to until form the body, and the condition follows
    // until.
    statement->body = ParseStatementList("until"_L1);
    ExpectWord("until"_L1);
    statement->condition = ParseExpression();
    return statement;
}

// exit, exit() or exit(value)
StmtPtr PascalParser::ParseExit() {
    StmtPtr statement = MakeStmt(Stmt::Kind::Exit, Next().pos);
    // value stays unset for a bare exit and for exit(); only exit(value) fills it.
    if (AcceptSymbol("("_L1) && !AcceptSymbol(")"_L1)) {
        statement->value = ParseExpression();
        ExpectSymbol(")"_L1);
    }
    return statement;
}

// write(a, b:5, x:8:3), writeln alone or with ()
StmtPtr PascalParser::ParseWrite() {
    const Token& keyword = Next();
    StmtPtr statement = MakeStmt(Stmt::Kind::Write, keyword.pos);
    statement->newline = keyword.IsWord("writeln"_L1);
    // A bare write or writeln, or one with empty parentheses, gives no items.
    if (!AcceptSymbol("("_L1) || AcceptSymbol(")"_L1)) {
        return statement;
    }
    // An item may carry a width, and only after a width a decimals count: "x:8:3" gives value x,
    // width 8 and decimals 3, while "b:5" gives a width only.
    do {
        WriteItem item;
        item.value = ParseExpression();
        if (AcceptSymbol(":"_L1)) {
            item.width = ParseExpression();
            if (AcceptSymbol(":"_L1)) {
                item.decimals = ParseExpression();
            }
        }
        statement->writeItems.push_back(std::move(item));
    } while (AcceptSymbol(","_L1));
    ExpectSymbol(")"_L1);
    return statement;
}

StmtPtr PascalParser::ParseAssignmentOrCall() {
    // Both forms start with a designator, and the token after it decides which one this is.
    // Without :=, an indexed target or a following '=' (as in "x = 1") is reported as a missing
    // :=. Anything else becomes a Call statement, so a bare name with no parentheses is a call.
    ExprPtr target = ParseDesignator();
    const bool assigns = AtSymbol(":="_L1);
    if (!assigns && (target->kind == Expr::Kind::Index || AtSymbol("="_L1))) {
        FailExpected(Quoted(":="_L1));
    }
    if (!assigns) {
        StmtPtr call = MakeStmt(Stmt::Kind::Call, target->pos);
        call->value = std::move(target);
        return call;
    }
    // A target written with parentheses is a Call node and cannot be assigned to; the error points
    // at the := token. Plain, dotted and indexed names may be assigned.
    if (target->kind == Expr::Kind::Call) {
        Fail(Peek().pos,
             EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                          "non si può assegnare un valore a una chiamata: %1"))
                 .arg(target->text));
    }
    Next();
    StmtPtr assign = MakeStmt(Stmt::Kind::Assign, target->pos);
    assign->target = std::move(target);
    assign->value = ParseExpression();
    return assign;
}

// ---------------------------------------------------------------- expressions

ExprPtr PascalParser::ParseExpression() {
    // Every full expression, including each parenthesised one and each argument, takes a Nesting
    // guard before descending from the loosest level.
    Nesting nesting(*this);
    return ParseLevel(0);
}

// Left-associative operators of one precedence level.
ExprPtr PascalParser::ParseLevel(int level) {
    if (level == FactorLevel) {
        return ParseFactor();
    }
    ExprPtr left = ParseLevel(level + 1);
    // Starts at 0 and deepens once per operator, because each operator wraps the tree built so far
    // in another Binary node.
    Nesting nesting(*this, 0);
    // Looping instead of recursing on the right makes operators of one level associate to the
    // left: "a - b - c" gives Subtract(Subtract(a, b), c). The levels set precedence: "x > 0 and y
    // > 0" gives Greater(Greater(x, And(0, y)), 0). Comparisons joined by and or or therefore need
    // parentheses. Comparisons also chain: "a < b < c" gives Less(Less(a, b), c).
    while (const std::optional<BinaryOp> op = MatchOperator(Peek(), OperatorLevels[level])) {
        nesting.Deeper();
        ExprPtr binary = MakeExpr(Expr::Kind::Binary, Next().pos);
        binary->binaryOp = *op;
        binary->operands.push_back(std::move(left));
        binary->operands.push_back(ParseLevel(level + 1));
        left = std::move(binary);
    }
    // in is reported as unsupported only here, after a complete relational chain, where a set test
    // would follow.
    if (level == 0 && AtWord("in"_L1)) {
        FailUnsupported();
    }
    return left;
}

ExprPtr PascalParser::ParseFactor() {
    const Token& t = Peek();
    std::optional<UnaryOp> op;
    // Unary operators apply to a factor, so they bind tighter than any binary one: "not a = b"
    // gives Equal(Not(a), b) and "-2 * 3" gives Multiply(Negate(2), 3). A minus sign is never
    // folded into the literal.
    if (t.IsWord("not"_L1)) {
        op = UnaryOp::Not;
    } else if (t.IsSymbol("-"_L1)) {
        op = UnaryOp::Negate;
    } else if (t.IsSymbol("+"_L1)) {
        op = UnaryOp::Plus;
    } else {
        return ParsePrimary();
    }
    Nesting nesting(*this);
    ExprPtr unary = MakeExpr(Expr::Kind::Unary, Next().pos);
    unary->unaryOp = *op;
    // Recursing allows stacked prefixes, e.g. "- - x" gives Negate(Negate(x)).
    unary->operands.push_back(ParseFactor());
    return unary;
}

ExprPtr PascalParser::ParsePrimary() {
    const Token& t = Peek();
    ExprPtr literal;
    switch (t.kind) {
        case Token::Kind::Integer:
            literal = MakeExpr(Expr::Kind::IntegerLiteral, t.pos);
            literal->integer = t.integer;
            break;
        case Token::Kind::Real:
            literal = MakeExpr(Expr::Kind::RealLiteral, t.pos);
            literal->real = t.real;
            break;
        case Token::Kind::String:
            literal = MakeExpr(Expr::Kind::StringLiteral, t.pos);
            literal->text = t.text;
            break;
        default:
            break;
    }
    // true and false become a BooleanLiteral holding 1 or 0. Because this test comes before the
    // name test, these words are never read as variables inside an expression.
    if (!literal && (t.IsWord("true"_L1) || t.IsWord("false"_L1))) {
        literal = MakeExpr(Expr::Kind::BooleanLiteral, t.pos);
        literal->integer = t.IsWord("true"_L1) ? 1 : 0;
    }
    if (literal) {
        Next();
        return literal;
    }
    // Parentheses leave no node of their own; the inner expression is returned as it is.
    if (AcceptSymbol("("_L1)) {
        ExprPtr inner = ParseExpression();
        ExpectSymbol(")"_L1);
        return inner;
    }
    if (IsName(t)) {
        return ParseDesignator();
    }
    // A '[' here would open a set constructor; it, @, ^ and the left-out words are reported as
    // unsupported rather than as a missing expression.
    if (IsOneOf(t, UnsupportedWords) || t.IsSymbol("["_L1) || t.IsSymbol("@"_L1) ||
        t.IsSymbol("^"_L1)) {
        FailUnsupported();
    }
    FailExpected(EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "espressione")));
}

// name, a.b.c (one dotted name), name(arguments), then any [indexes].
ExprPtr PascalParser::ParseDesignator() {
    const Token& first = ExpectName();
    ExprPtr e = MakeExpr(Expr::Kind::Name, first.pos);
    e->text = first.text;
    // A dot joins the next name only when a name follows it, so "a.b.c" becomes one Name node with
    // that text; a dot before anything else is left unread.
    while (AtSymbol("."_L1) && IsName(Peek(1))) {
        Next();
        e->text += QLatin1Char('.') + Next().text;
    }
    // Parentheses turn the node into a Call whose operands are the arguments; parenthesised tells
    // "f()" apart from a bare "f", which stays a Name.
    if (AcceptSymbol("("_L1)) {
        e->kind = Expr::Kind::Call;
        e->parenthesised = true;
        if (!AcceptSymbol(")"_L1)) {
            ParseArguments(e->operands, ")"_L1);
        }
    }
    Nesting nesting(*this, 0);
    // Each bracket pair wraps the expression so far in an Index node whose first operand is the
    // base and whose remaining operands are the indexes: "m[1, 2][3]" gives Index(Index(m, 1, 2),
    // 3).
    while (AcceptSymbol("["_L1)) {
        nesting.Deeper();
        ExprPtr index = MakeExpr(Expr::Kind::Index, first.pos);
        index->operands.push_back(std::move(e));
        ParseArguments(index->operands, "]"_L1);
        e = std::move(index);
    }
    return e;
}

void PascalParser::ParseArguments(ExprList& into, QLatin1StringView close) {
    // Reads at least one expression, so an empty "[]" fails; callers handle "()" before calling
    // this.
    do {
        into.push_back(ParseExpression());
    } while (AcceptSymbol(","_L1));
    ExpectSymbol(close);
}

}  // namespace

ParseResult ParsePascal(const QString& source) {
    ParseResult result;
    PascalTokens lexed = LexPascal(source);
    // Lexing errors are returned without any parsing.
    if (!lexed.ok) {
        result.error = lexed.error;
        return result;
    }
    try {
        // program is set only when Run completes; a ParseFailure leaves it unset and supplies the
        // error instead.
        result.program = PascalParser(std::move(lexed.tokens)).Run();
    } catch (const ParseFailure& failure) {
        result.error = failure.error;
    }
    return result;
}

}  // namespace radar::script
