#pragma once

// The one tree both dialects parse into. The Pascal and the Basic parser each
// turn their source into a ScriptProgram; the compiler turns any program into
// bytecode without knowing which dialect wrote it, except where the two
// languages truly mean different things (the `dialect` field says which).
//
// Names are kept as written; both dialects ignore letter case, so every
// comparison of names is case-insensitive (the compiler folds them).

#include <QString>
#include <memory>
#include <vector>

namespace radar::script {

enum class ScriptDialect { Pascal, Basic };

// 1-based line and column of the first character of a token or node.
struct SourcePos {
    int line = 0;
    int column = 0;
};

// A compile or run-time error, or the note that a run was stopped.
struct ScriptError {
    SourcePos pos;
    QString message;
    // The run was stopped from outside (Esc, "Ferma", a time limit), not by
    // a fault of the script.
    bool stopped = false;
};

struct Expr;
struct Stmt;
using ExprPtr = std::unique_ptr<Expr>;
using StmtPtr = std::unique_ptr<Stmt>;
using ExprList = std::vector<ExprPtr>;
using StmtList = std::vector<StmtPtr>;

// ---------------------------------------------------------------- types

enum class TypeKind {
    Variant,  // no declared type: takes whatever is stored into it
    Integer,
    Real,
    Boolean,
    String,
    Char,  // a string of one character
    Array,
};

struct TypeSpec;
using TypePtr = std::shared_ptr<const TypeSpec>;

// One dimension of an array: low..high, both constant expressions. A Basic
// `Dim a(10)` has low 0 and high 10.
struct ArrayBounds {
    ExprPtr low;
    ExprPtr high;
};

struct TypeSpec {
    TypeKind kind = TypeKind::Variant;
    SourcePos pos;
    // Arrays: one entry per dimension (`array[1..6, 0..9] of integer`), and
    // the element type. `array[a..b] of array[c..d] of T` is two nested
    // TypeSpecs; the compiler treats both spellings alike.
    std::vector<ArrayBounds> bounds;
    TypePtr element;
};

// ---------------------------------------------------------------- expressions

enum class UnaryOp { Negate, Plus, Not };

enum class BinaryOp {
    Add,  // + (numbers; strings too, in both dialects)
    Subtract,
    Multiply,
    Divide,     // /  always real
    Power,      // Basic ^: always real
    IntDivide,  // div, Basic "\"
    Modulo,     // mod, Basic Mod
    Concat,     // Basic &: both sides as text
    And,        // boolean on booleans, bitwise on integers
    Or,
    Xor,
    Shl,
    Shr,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
};

struct Expr {
    enum class Kind {
        IntegerLiteral,  // integer
        RealLiteral,     // real
        StringLiteral,   // text (Pascal 'x' and #65, Basic "x")
        BooleanLiteral,  // integer: 0 or 1
        Name,            // name: a variable, constant, or routine called without arguments
        Call,            // name(arguments): a routine call, or in Basic an array element
        Index,           // operands[0][operands[1..]]: array element or string character
        Member,          // operands[0].name: a member of a host object (Output.Lines)
        Unary,           // unaryOp operands[0]
        Binary,          // operands[0] binaryOp operands[1]
    };

    Kind kind = Kind::Name;
    SourcePos pos;
    qint64 integer = 0;
    double real = 0;
    QString text;  // string literal's value, or the name
    UnaryOp unaryOp = UnaryOp::Negate;
    BinaryOp binaryOp = BinaryOp::Add;
    // Call: the arguments; Index: target then the indexes; Member: the
    // object; Unary: one operand; Binary: two.
    ExprList operands;
    // Call written with parentheses, even empty ones: `f()` as opposed to `f`.
    bool parenthesised = false;
};

// ---------------------------------------------------------------- statements

// One argument of write/writeln or Print, with Pascal's `x:width:decimals`.
struct WriteItem {
    ExprPtr value;
    ExprPtr width;     // may be null
    ExprPtr decimals;  // may be null
    // Basic Print: the separator after this item, ';' (none), ',' (to the
    // next 14-column zone) or 0 for the last item.
    char separatorAfter = 0;
};

// One label of a case arm: a value, a range low..high, or (Basic `Case Is
// < 5`) a comparison with the selector.
struct CaseLabel {
    ExprPtr low;
    ExprPtr high;  // null unless a range
    bool isComparison = false;
    BinaryOp comparison = BinaryOp::Equal;
};

struct CaseArm {
    SourcePos pos;
    std::vector<CaseLabel> labels;
    StmtList body;
};

enum class LoopKind { Any, For, Do, While };

struct Stmt {
    enum class Kind {
        Assign,    // target := value
        Call,      // expression: a Call, Name or Member call used as a statement
        If,        // condition, body (then), elseBody
        While,     // condition, body: test first
        Repeat,    // body, condition: body first, until condition holds
        For,       // counter, start, limit, step (may be null), downTo, body
        Case,      // condition is the selector, arms, elseBody (hasElse)
        Break,     // leave the innermost loop (of `loop`'s kind, if not Any)
        Continue,  // next turn of the innermost loop
        Exit,      // leave the routine (the program at top level)
        Write,     // writeItems, newline: write/writeln, Basic Print
        Block,     // body: begin..end
    };

    Kind kind = Kind::Block;
    SourcePos pos;
    ExprPtr target;     // Assign: Name, Index, Call (Basic array element) or Member
    ExprPtr value;      // Assign: value; Call: the call; For: start
    ExprPtr condition;  // If, While, Repeat; Case: selector
    ExprPtr limit;      // For: the final value
    ExprPtr step;       // For: Basic Step, null for 1 (or -1 with downTo)
    QString counter;    // For: the counter variable's name
    bool downTo = false;
    StmtList body;
    StmtList elseBody;
    bool hasElse = false;
    std::vector<CaseArm> arms;
    std::vector<WriteItem> writeItems;
    bool newline = false;
    LoopKind loop = LoopKind::Any;
};

// ---------------------------------------------------------------- declarations

struct VarDecl {
    SourcePos pos;
    QString name;
    TypePtr type;  // never null: Variant when undeclared
};

struct ConstDecl {
    SourcePos pos;
    QString name;
    ExprPtr value;  // a constant expression
};

struct Param {
    SourcePos pos;
    QString name;
    bool byReference = false;  // Pascal var, Basic ByRef (Basic's default)
    TypePtr type;
};

struct Routine {
    SourcePos pos;
    QString name;
    bool isFunction = false;
    std::vector<Param> params;
    TypePtr resultType;  // functions only
    std::vector<ConstDecl> consts;
    std::vector<VarDecl> locals;
    StmtList body;
};

struct ScriptProgram {
    ScriptDialect dialect = ScriptDialect::Pascal;
    // Every variable must be declared: Basic's Option Explicit; in Pascal a
    // program heading (see the compiler for var sections).
    bool explicitVariables = false;
    std::vector<ConstDecl> consts;
    std::vector<VarDecl> globals;
    std::vector<Routine> routines;
    // The main program: Pascal's last begin..end. or the top-level
    // statements of a script without one; Basic's statements outside any Sub
    // or Function, in order.
    StmtList main;
};

// What a parser gives: the program, or the first error it met.
struct ParseResult {
    std::unique_ptr<ScriptProgram> program;
    ScriptError error;

    bool Ok() const { return program != nullptr; }
};

// Deepest nesting of expressions and statements a parser accepts, so a
// source that nests without end gives an error instead of exhausting the
// stack of the parser or the compiler.
inline constexpr int MaxNestingDepth = 200;

}  // namespace radar::script
