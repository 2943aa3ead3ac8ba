#pragma once

// The instruction set of the virtual machine and the compiled script it runs.
//
// A stack machine: operands are pushed, an operation pops them and pushes its
// result. Every variable was resolved to a slot by the compiler: a global is
// an index into the run's globals, a local an offset from its frame's base
// (parameters first, then the function result, then locals and the hidden
// slots of for loops). A slot holding a reference (a by-reference parameter)
// is followed by every load and store, so a routine reads and writes its
// caller's storage.

#include "script/script_value.h"
#include "script/syntax_tree.h"

#include <vector>

namespace radar::script {

enum class OpCode : std::uint8_t {
    PushConst,    // a: constant
    PushInteger,  // a: the value
    Pop,
    LoadLocal,     // a: slot
    StoreLocal,    // a: slot
    LoadGlobal,    // a: global
    StoreGlobal,   // a: global
    RefLocal,      // a: slot; pushes a reference to it (or the reference it holds)
    RefGlobal,     // a: global
    LoadElement,   // a: variable (see VariableOperand), b: index count
    StoreElement,  // a: variable, b: index count; value below the indexes
    RefElement,    // a: variable, b: index count
    // The same with the one or two indexes (flag) read from variables b and c.
    LoadElementAt,
    StoreElementAt,
    Coerce,           // a: TypeKind the value is converted to
    Unary,            // a: UnaryOp
    Binary,           // a: BinaryOp
    Add,              // + with a fast path for two integers
    AddInteger,       // a: the integer added to the value on top
    Jump,             // a: target
    JumpIfFalse,      // a: target
    CompareJump,      // a: target, b: the comparison (BinaryOp); jumps when it fails
    JumpIfTrue,       // a: target
    JumpIfFalseKeep,  // a: target; Pascal `and`: skips the right side after false
    JumpIfTrueKeep,   // a: target; Pascal `or`: skips the right side after true
    ForStart,         // a: counter variable, b: limit slot, c: exit; skips a loop already past
    ForNext,          // a: counter variable, b: limit slot, c: loop start; +1 (-1 with flag)
    StepStart,        // a: counter variable, b: limit slot (step at b+1), c: exit; Basic For
    StepNext,         // a: counter variable, b: limit slot, c: loop start
    Call,             // a: routine, b: argument count (the arguments become its first slots)
    CallRoutine,      // a: built-in routine (its row in Routines()), b: argument count
    Return,
    Write,      // a: WriteFlags, for one item (width and decimals above it, if any)
    WriteZone,  // Basic Print's ',': pad to the next zone
    WriteLine,  // ends the pending line
};

// Bits of Write's operand.
enum WriteFlags { WriteWidth = 1, WriteDecimals = 2 };

// A variable operand: >= 0 a local slot, < 0 the global -(operand + 1).
inline int GlobalOperand(int global) {
    return -global - 1;
}

struct Instruction {
    OpCode op;
    // ForStart/ForNext: 1 counting down.
    std::uint8_t flag = 0;
    int a = 0;
    int b = 0;
    int c = 0;
};

// What a slot holds when its frame (or the run) begins.
struct SlotInit {
    TypeKind kind = TypeKind::Variant;
    int shape = -1;  // arrays: index into CompiledScript::shapes
    SourcePos pos;   // the declaration, for an array too large to create
};

struct ArrayShape {
    std::vector<Dimension> dims;
    TypeKind element = TypeKind::Variant;
    qint64 count = 0;
};

struct RoutineInfo {
    QString name;
    int entry = 0;
    int paramCount = 0;
    bool isFunction = false;
    int resultSlot = -1;
    // Slots after the parameters, from paramCount on.
    std::vector<SlotInit> locals;
};

class CompiledScript {
  public:
    ScriptDialect dialect = ScriptDialect::Pascal;
    std::vector<Instruction> code;
    std::vector<SourcePos> positions;  // one per instruction
    std::vector<Value> constants;
    std::vector<ArrayShape> shapes;
    std::vector<RoutineInfo> routines;  // the main program last
    std::vector<SlotInit> globals;
    int mainRoutine = 0;
};

}  // namespace radar::script
