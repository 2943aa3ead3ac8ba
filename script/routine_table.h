#pragma once

// Every built-in routine a script can call, in one table with one row a
// routine, the way Lua registers its library: the routine's name in each
// dialect, how many arguments it takes and of which kinds, the kind of its
// result, what it touches and the function that runs it. The compiler
// resolves a call to a row's index, takes the arity and the result kind
// from the row and checks the arguments whose kinds it knows; the virtual
// machine checks the others and calls the row's handler by that index.
//
// The rows are the dialects' own built-ins (standard_routines.cpp) followed
// by the lottery routines (lottery_library.cpp), which keep their own table
// because they do not know the engine; each of those becomes one row here.

#include "script/lottery_library.h"
#include "script/script_value.h"
#include "script/syntax_tree.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace radar::script {

// The kinds of value an argument takes. The handler of a routine reads an
// argument only as its kind allows: the values of other kinds never reach it.
enum class Arg : std::uint8_t {
    Any,          // every value
    Number,       // an integer or a real
    NumberLike,   // an integer, a real or a boolean (which counts as an integer)
    Integer,      // an integer, a boolean (-1 or 0) or a real, rounded half to even
    Whole,        // an integer or a boolean, never a real
    Text,         // a string
    Array,        // an array
    TextOrArray,  // a string or an array
    Scalar,       // anything but an array
    Truth,        // a boolean or a number
    Ordinal,      // an integer, a boolean or a string
    Out,          // a variable the routine stores into (by reference)
};

// The most arguments a routine of fixed arity takes.
inline constexpr int MaxRoutineArguments = 8;

enum class RoutineResult : std::uint8_t { None, Variant, Integer, String };

enum RoutineFlag : std::uint8_t {
    // Writes to or clears the output pane: a line written with write/Print
    // and not ended is ended first, so the lines keep their order.
    WritesOutput = 1,
    // Reads the archive or the period.
    ReadsArchive = 2,
    // Has Out arguments: the machine stores what the routine leaves for them.
    StoresArguments = 4,
};

struct RoutineCall;
using RoutineHandler = bool (*)(RoutineCall& call);

struct RoutineRow {
    const char* pascalName;  // null: no such routine in Pascal
    const char* basicName;   // null: no such routine in Basic
    int minArguments;
    int maxArguments;  // -1: any number from minArguments on
    // The kind of each argument; the last one given stands for all after it.
    std::array<Arg, MaxRoutineArguments> arguments;
    RoutineResult result;
    std::uint8_t flags;
    RoutineHandler handler;
    // A lottery routine: its index in LotteryRoutines(), which the handler
    // passes on; -1 for the others.
    int library = -1;
    // Filled when the table is built, for the check of every call: the
    // position of the kind that stands for all later arguments, and the
    // value tags each kind takes, one bit a tag.
    int lastKind = 0;
    std::array<std::uint8_t, MaxRoutineArguments> tags = {};

    Arg ArgumentAt(int k) const {
        return arguments[static_cast<std::size_t>(std::min(k, lastKind))];
    }
    bool Takes(int k, ValueTag tag) const {
        return ((tags[static_cast<std::size_t>(std::min(k, lastKind))] >>
                 static_cast<unsigned>(tag)) &
                1u) != 0;
    }
    // The name scripts of `dialect` call it by, as the messages spell it.
    const char* Name(ScriptDialect dialect) const {
        return dialect == ScriptDialect::Pascal ? pascalName : basicName;
    }
};

// The whole table; a routine's index in it is what the bytecode names.
const std::vector<RoutineRow>& Routines();

// The index of the routine `dialect` calls `name`, whatever its letter case;
// -1 when there is none.
int FindRoutine(ScriptDialect dialect, const QString& name);

// What a routine needs of the run.
struct RoutineContext {
    ScriptDialect dialect;
    std::mt19937_64& random;
    qint64 maxStringLength;
    // Told of the work a long routine does, in units of about one
    // instruction, as it goes; false when the run stops, and the routine
    // gives up.
    std::function<bool(qint64 units)> work;
    const LotteryLibrary& library;
    // The lottery routines' arguments, kept from call to call.
    std::vector<LibraryValue> libraryValues = {};
};

// One call: the handler reads `count` arguments, each of its row's kind,
// and leaves the result, or the message in `error` when it returns false.
// A routine with Out arguments leaves what it stores in `stored`, at their
// positions; the machine stores them where the references point.
struct RoutineCall {
    const RoutineRow& row;
    const Value* arguments;
    int count;
    RoutineContext& context;
    Value& result;
    QString& error;
    std::array<Value, MaxRoutineArguments>& stored;
};

// Whether `tag` is a value `kind` takes.
bool Accepts(Arg kind, ValueTag tag);
// Whether a value of the compile-time `type` may be of `kind`: a Variant
// may hold anything.
bool MayAccept(Arg kind, TypeKind type);

// "argomento N di ROUTINE: atteso ..., trovato ...", N counted from 1, for a
// value of `found` or, at compile time, an expression of type `type`.
QString ArgumentKindError(const QString& routine, int number, Arg kind, ValueTag found);
QString ArgumentKindError(const QString& routine, int number, Arg kind, TypeKind type);
// The routine's name in the dialect of the run, as messages spell it.
QString RoutineName(const RoutineCall& call);
// The message of an argument of the right kind whose value the routine
// cannot take (a character code past 65535, a real too large to round).
QString ArgumentValueError(const RoutineCall& call, int k);

// The position of the first of `count` arguments its row does not take, or
// -1 when all are of their kinds.
inline int FirstWrongArgument(const RoutineRow& row, const Value* arguments, int count) {
    for (int k = 0; k < count; ++k) {
        if (!row.Takes(k, arguments[k].Tag())) {
            return k;
        }
    }
    return -1;
}

}  // namespace radar::script
