/*
 * Builds the one table of routines that scripts can call and answers questions about routines and
 * argument kinds. BuildTable appends a row for each lottery library routine after the standard
 * rows, pointing every such row at CallLottery with its index into the library. It then fills each
 * row's per-slot tag masks and last kind. Routines builds the table on its first call and keeps
 * it, and FindRoutine returns indexes into it. Each Arg kind owns a bitmask of accepted value tags
 * in Kinds. Accepts checks values against that mask and MayAccept checks declared types, and the
 * error helpers describe a mismatch.
 */
#include "script/routine_table.h"
#include "script/engine_text.h"

#include "script/lottery_library.h"
#include "script/standard_routines.h"

#include <QCoreApplication>
#include <algorithm>

namespace radar::script {

namespace {

// Gives each value tag its own bit, so a kind's accepted tags fit in one byte; a tag numbered 8 or
// higher would not fit.
constexpr std::uint8_t Bit(ValueTag tag) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(tag));
}

constexpr std::uint8_t IntegerBit = Bit(ValueTag::Integer);
constexpr std::uint8_t RealBit = Bit(ValueTag::Real);
constexpr std::uint8_t BooleanBit = Bit(ValueTag::Boolean);
constexpr std::uint8_t StringBit = Bit(ValueTag::String);
constexpr std::uint8_t ArrayBit = Bit(ValueTag::Array);
// The bits of the five value tags. The Out kind uses 0xFF instead, so it also accepts tags outside
// these five.
constexpr std::uint8_t ValueBits = IntegerBit | RealBit | BooleanBit | StringBit | ArrayBit;

struct KindInfo {
    std::uint8_t tags;
    const char* expected;  // "atteso ...": what the message says it wants
};

// By Arg, in its order.
constexpr KindInfo Kinds[] = {
    {ValueBits, QT_TRANSLATE_NOOP("ScriptEngine", "un valore")},
    {IntegerBit | RealBit, QT_TRANSLATE_NOOP("ScriptEngine", "un numero")},
    {IntegerBit | RealBit | BooleanBit, QT_TRANSLATE_NOOP("ScriptEngine", "un numero")},
    {IntegerBit | RealBit | BooleanBit, QT_TRANSLATE_NOOP("ScriptEngine", "un intero")},
    {IntegerBit | BooleanBit, QT_TRANSLATE_NOOP("ScriptEngine", "un intero")},
    {StringBit, QT_TRANSLATE_NOOP("ScriptEngine", "una stringa")},
    {ArrayBit, QT_TRANSLATE_NOOP("ScriptEngine", "un array")},
    {StringBit | ArrayBit, QT_TRANSLATE_NOOP("ScriptEngine", "una stringa o un array")},
    {IntegerBit | RealBit | BooleanBit | StringBit,
     QT_TRANSLATE_NOOP("ScriptEngine", "un numero, un booleano o una stringa")},
    {IntegerBit | RealBit | BooleanBit,
     QT_TRANSLATE_NOOP("ScriptEngine", "un booleano o un numero")},
    {IntegerBit | BooleanBit | StringBit,
     QT_TRANSLATE_NOOP("ScriptEngine", "un intero, un booleano o un carattere")},
    // A by-reference argument holds a reference to the variable, or in Basic
    // the copy of an expression's value: anything.
    {0xFF, QT_TRANSLATE_NOOP("ScriptEngine", "una variabile")},
};
// Kinds is indexed by Arg, so its size is tied to the last enumerator, Out. Adding an Arg needs a
// row here at the matching position.
static_assert(std::size(Kinds) == static_cast<std::size_t>(Arg::Out) + 1);

const KindInfo& Info(Arg kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

// "trovato ...": what a value of `tag` is.
QString FoundText(ValueTag tag) {
    switch (tag) {
        case ValueTag::Integer:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "un intero"));
        case ValueTag::Real:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "un reale"));
        case ValueTag::Boolean:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "un booleano"));
        case ValueTag::String:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "una stringa"));
        case ValueTag::Array:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "un array"));
        // Any other tag gets the same wording as the Out kind.
        default:
            return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "una variabile"));
    }
}

// The value tag a compile-time type stands for (a Char is a string).
ValueTag TagOf(TypeKind type) {
    switch (type) {
        case TypeKind::Integer:
            return ValueTag::Integer;
        case TypeKind::Real:
            return ValueTag::Real;
        case TypeKind::Boolean:
            return ValueTag::Boolean;
        case TypeKind::Array:
            return ValueTag::Array;
        // Char lands here as a string, as does any kind not listed above; MayAccept tests Variant
        // before calling this.
        default:
            return ValueTag::String;
    }
}

// Library argument kinds map onto Arg; any kind other than the three listed becomes Out, which
// accepts every tag.
Arg FromLibrary(LibraryRoutine::Argument argument) {
    switch (argument) {
        case LibraryRoutine::Argument::Integer:
            return Arg::Whole;
        case LibraryRoutine::Argument::Number:
            return Arg::NumberLike;
        case LibraryRoutine::Argument::Text:
            return Arg::Text;
        default:
            return Arg::Out;
    }
}

RoutineResult FromLibrary(LibraryRoutine::Result result) {
    switch (result) {
        case LibraryRoutine::Result::Integer:
            return RoutineResult::Integer;
        case LibraryRoutine::Result::Text:
            return RoutineResult::String;
        default:
            return RoutineResult::None;
    }
}

LibraryValue ToLibraryValue(const Value& v, ScriptDialect dialect) {
    switch (v.Tag()) {
        case ValueTag::Integer:
            return v.AsInteger();
        case ValueTag::Real:
            return v.AsReal();
        case ValueTag::Boolean:
            // A boolean becomes an integer: true is -1 under Basic and 1 otherwise, and false is
            // 0. Arrays and any other tag reach the library as an empty monostate.
            return qint64{v.AsBoolean() ? (dialect == ScriptDialect::Basic ? -1 : 1) : 0};
        case ValueTag::String:
            return v.AsString();
        default:
            return std::monostate{};
    }
}

Value FromLibraryValue(const LibraryValue& v) {
    if (const qint64* i = std::get_if<qint64>(&v)) {
        return Value::Integer(*i);
    }
    if (const double* r = std::get_if<double>(&v)) {
        return Value::Real(*r);
    }
    if (const QString* s = std::get_if<QString>(&v)) {
        return Value::String(*s);
    }
    // An empty value, or any other alternative, comes back as Integer 0.
    return Value::Integer(0);
}

// The handler of every lottery row: the arguments become the library's
// values, and what it writes back goes to `stored`.
bool CallLottery(RoutineCall& call) {
    // The vector belongs to the call's context and is resized on each call rather than rebuilt.
    std::vector<LibraryValue>& values = call.context.libraryValues;
    values.resize(static_cast<std::size_t>(call.count));
    const bool stores = (call.row.flags & StoresArguments) != 0;
    for (int k = 0; k < call.count; ++k) {
        // For a row that stores arguments, Out positions are sent as a default LibraryValue
        // instead of their current contents; whatever the library leaves in those slots is read
        // back below.
        values[static_cast<std::size_t>(k)] =
            stores && call.row.ArgumentAt(k) == Arg::Out
                ? LibraryValue{}
                : ToLibraryValue(call.arguments[k], call.context.dialect);
    }
    LibraryCall outcome = call.context.library.Call(call.row.library, values);
    // On failure nothing is stored back and no result is set.
    if (!outcome.ok()) {
        call.error = std::move(outcome.error);
        return false;
    }
    for (int k = 0; stores && k < call.count; ++k) {
        if (call.row.ArgumentAt(k) == Arg::Out) {
            call.stored[static_cast<std::size_t>(k)] =
                FromLibraryValue(values[static_cast<std::size_t>(k)]);
        }
    }
    if (call.row.result != RoutineResult::None) {
        call.result = FromLibraryValue(outcome.result);
    }
    return true;
}

std::vector<RoutineRow> BuildTable() {
    // Standard rows come first, so FindRoutine's first-match search prefers a standard routine
    // over a lottery routine with the same name.
    std::vector<RoutineRow> rows = StandardRoutineRows();
    const std::vector<LibraryRoutine>& library = LotteryRoutines();
    for (std::size_t i = 0; i < library.size(); ++i) {
        const LibraryRoutine& r = library[i];
        // A lottery row uses the library name in both name slots and argumentCount for both
        // counts. Its last field is the index that CallLottery passes back to the library.
        // StoresArguments is set as soon as any by-reference position exists.
        RoutineRow row{r.name,
                       r.name,
                       r.argumentCount,
                       r.argumentCount,
                       {},
                       FromLibrary(r.result),
                       static_cast<std::uint8_t>((r.writesOutput ? WritesOutput : 0) |
                                                 (r.readsArchive ? ReadsArchive : 0) |
                                                 (r.byReference.empty() ? 0 : StoresArguments)),
                       CallLottery,
                       static_cast<int>(i)};
        // Only the first argumentCount kinds come from the library, and that count must not exceed
        // the row's argument slots.
        for (int k = 0; k < r.argumentCount; ++k) {
            row.arguments[static_cast<std::size_t>(k)] =
                FromLibrary(r.arguments[static_cast<std::size_t>(k)]);
        }
        rows.push_back(row);
    }
    for (RoutineRow& row : rows) {
        // The kinds given run up to the most arguments of a fixed arity;
        // past them (a variadic routine) the last one given stands.
        const int most = row.maxArguments >= 0 ? row.maxArguments : row.minArguments;
        // A negative maxArguments marks a variadic row. E.g. maxArguments 3 gives lastKind 2. A
        // variadic row with minArguments 1 gives 0, and one with minArguments 0 is clamped up to 0
        // as well.
        row.lastKind = std::clamp(most - 1, 0, MaxRoutineArguments - 1);
        // Copies each slot's accepted mask from Kinds into the row, for every slot, including
        // those past the argument count.
        for (std::size_t k = 0; k < row.tags.size(); ++k) {
            row.tags[k] = Info(row.arguments[k]).tags;
        }
    }
    return rows;
}

}  // namespace

const std::vector<RoutineRow>& Routines() {
    // Built once, on the first call; C++ runs this initialisation only once even when several
    // threads call Routines at the same time.
    static const std::vector<RoutineRow> table = BuildTable();
    return table;
}

// A linear, case-insensitive search by each row's name in the given dialect; a row with no name
// there is skipped. Returns the index of the first match in Routines(), or -1.
int FindRoutine(ScriptDialect dialect, const QString& name) {
    const std::vector<RoutineRow>& rows = Routines();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const char* own = rows[i].Name(dialect);
        if (own && name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Tests the tag's bit in the kind's mask. E.g. a kind whose mask is IntegerBit | RealBit rejects a
// Boolean value.
bool Accepts(Arg kind, ValueTag tag) {
    return (Info(kind).tags & Bit(tag)) != 0;
}

// A compile-time check against a declared type. Variant always passes, because its value's tag is
// only known at run time, and Char is checked as a String.
bool MayAccept(Arg kind, TypeKind type) {
    return type == TypeKind::Variant || Accepts(kind, TagOf(type));
}

// number is shown as given, and callers pass it one-based. The second arg call fills %2, %3 and %4
// in order.
QString ArgumentKindError(const QString& routine, int number, Arg kind, ValueTag found) {
    return EngineText(
               QT_TRANSLATE_NOOP("ScriptEngine", "argomento %1 di %2: atteso %3, trovato %4"))
        .arg(number)
        .arg(routine, EngineText(Info(kind).expected), FoundText(found));
}

QString ArgumentKindError(const QString& routine, int number, Arg kind, TypeKind type) {
    return ArgumentKindError(routine, number, kind, TagOf(type));
}

QString RoutineName(const RoutineCall& call) {
    return QLatin1String(call.row.Name(call.context.dialect));
}

// k is zero-based, so argument 0 is reported as argument 1.
QString ArgumentValueError(const RoutineCall& call, int k) {
    return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "argomento %1 di %2: valore non valido"))
        .arg(k + 1)
        .arg(RoutineName(call));
}

}  // namespace radar::script
