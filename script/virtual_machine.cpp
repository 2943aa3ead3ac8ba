/*
 * Runs a compiled script by interpreting its instruction array on one value stack, with a frame
 * for each routine call, a global table and limits on time, memory, string length and array
 * elements. The free Execute builds a Machine, whose constructor deep-copies the constants; Run
 * executes the program and then flushes any output line still open. Machine::Execute initialises
 * the globals, enters the main routine and dispatches instructions until the main routine returns.
 * Each instruction and each long step spends work units, and the clock and keepRunning are checked
 * once enough has gathered. A failing step sets error_ and returns false, and the loop turns that
 * into a ScriptError at the step's source position, or into an interruption when a stop was
 * requested.
 */
#include "script/virtual_machine.h"
#include "script/engine_text.h"

#include "script/lottery_library.h"
#include "script/routine_table.h"
#include "script/standard_routines.h"
#include "script/value_operators.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <limits>
#include <new>

namespace radar::script {

namespace {

// One active routine call: its index in script_.routines, the stack index of its first argument
// (the base its local operands count from) and the instruction its caller goes on at, -1 for the
// main program.
struct Frame {
    int routine;
    std::size_t base;
    int returnPc;
};

// The work between two readings of the clock, in units of about one simple
// instruction: reading it costs a few tens of nanoseconds, this much work a
// few tens of microseconds.
constexpr qint64 ClockInterval = 4096;
// A step that copies or scans text counts one unit per this many characters,
// one that copies or fills an array one per element, so the clock is read
// right after a long one.
constexpr qint64 CharsPerUnit = 32;

class Machine {
  public:
    // context_ receives a lambda over this, so built-in routines charge their work and learn of a
    // stop through Work; random_ and library_ are declared before context_, so they are already
    // built when it takes them.
    Machine(const CompiledScript& script, const ScriptRun& run)
        : script_(script),
          run_(run),
          dialect_(script.dialect),
          library_(run.archive, run.period, run.writeLine, run.clearOutput),
          context_{script.dialect, random_, run.limits.maxStringLength,
                   [this](qint64 units) { return Work(units); }, library_},
          routines_(Routines().data()) {
        // Seeded from the system's random device, so each run draws a different sequence.
        random_.seed(std::random_device{}());
        account_.workCountdown = ClockInterval;
        clock_.start();
        // The first keepRunning check falls due one poll period after the clock starts.
        nextPoll_ = PollNanoseconds();
        constants_.reserve(script.constants.size());
        for (const Value& c : script.constants) {
            // Deep copies: the compiled script's values are never touched by a run.
            constants_.push_back(c.IsString() ? Value::String(c.AsString()) : c);
            // Charged like any string; the source's size bounds them far
            // below any budget, so the check cannot fail here.
            Adopt(constants_.back());
        }
        // A starting size only: EnsureRoom doubles it whenever the stack fills.
        stack_.resize(1024);
    }

    std::optional<ScriptError> Run() {
        std::optional<ScriptError> outcome = Execute();
        // Flushed on error too, so whatever was written before a failure still reaches writeLine.
        if (lineOpen_) {
            EndLine();
        }
        return outcome;
    }

  private:
    // ------------------------------------------------------------ stopping

    qint64 PollNanoseconds() const {
        // A pollMilliseconds below 1 counts as 1; 50 ms gives 50,000,000 ns.
        return qint64(std::max(1, run_.limits.pollMilliseconds)) * 1000000;
    }

    // Counts work done beyond one instruction; the loop reads the clock
    // before the next one when enough has gathered.
    void Spend(qint64 units) { account_.workCountdown -= units; }

    // Spend for the characters of the strings among `count` values, which
    // the step about to run reads through.
    void SpendOnTexts(const Value* values, int count) {
        for (int k = 0; k < count; ++k) {
            if (values[k].IsString()) {
                // Integer division: a 100-character string spends 3 units, one under 32 characters
                // spends none.
                Spend(values[k].AsString().size() / CharsPerUnit);
            }
        }
    }

    // Reads the clock and, when the poll period has passed since the last
    // call, asks keepRunning: false when the run must stop.
    bool Poll() {
        // Reset on every call, even when the period has not passed, so the clock is read at most
        // once per ClockInterval units of work.
        account_.workCountdown = ClockInterval;
        const qint64 now = clock_.nsecsElapsed();
        if (now < nextPoll_) {
            return true;
        }
        nextPoll_ = now + PollNanoseconds();
        // keepRunning is optional; once a stop is requested, stopRequested_ stays set and every
        // later Poll returns false.
        if (run_.keepRunning && !run_.keepRunning()) {
            stopRequested_ = true;
        }
        return !stopRequested_;
    }

    // Spend for a long routine, polling at once when due: false when the
    // routine must give up because the run stops.
    bool Work(qint64 units) {
        Spend(units);
        // While the countdown stays positive this returns true without reading the clock.
        return account_.workCountdown > 0 || Poll();
    }

    // ------------------------------------------------------------ storage

    Value& Target(const Value& ref) {
        // A stack reference holds an absolute stack index, not one relative to a frame base, so it
        // stays valid when stack_ is resized or another frame becomes current.
        switch (ref.Tag()) {
            case ValueTag::RefStack:
                return stack_[static_cast<std::size_t>(ref.AsInteger())];
            case ValueTag::RefGlobal:
                return globals_[static_cast<std::size_t>(ref.AsInteger())];
            default:
                // Any other tag is an element reference: the object is the array and Aux the
                // element's flat index.
                return static_cast<ArrayObject*>(ref.Object())->items[ref.Aux()];
        }
    }

    // Non-negative operands are locals counted from base_; negative ones encode globals, -1 naming
    // global 0 and -3 global 2. A slot holding a reference, as a by-reference parameter does, is
    // followed to the variable it names.
    Q_ALWAYS_INLINE Value& Variable(int operand) {
        Value& slot = operand >= 0 ? stack_[base_ + static_cast<std::size_t>(operand)]
                                   : globals_[static_cast<std::size_t>(-operand - 1)];
        return slot.IsReference() ? Target(slot) : slot;
    }

    // Only strings and arrays can fail, through the length and memory checks; every kind not
    // listed starts as integer 0, and a Char starts as an empty string.
    bool Initial(const SlotInit& init, Value& out) {
        switch (init.kind) {
            case TypeKind::Real:
                out = Value::Real(0);
                return true;
            case TypeKind::Boolean:
                out = Value::Boolean(false);
                return true;
            case TypeKind::String:
            case TypeKind::Char:
                out = Value::String(QString());
                return Adopt(out);
            case TypeKind::Array:
                return MakeArray(script_.shapes[static_cast<std::size_t>(init.shape)], out);
            default:
                out = Value::Integer(0);
                return true;
        }
    }

    // Whether an array of `count` elements may be made, before it is.
    bool CheckArrayRoom(qint64 count) {
        // The total limit is compared by subtraction, so a huge count cannot overflow the sum with
        // what the run already holds.
        if (count > run_.limits.maxArrayElements ||
            count > run_.limits.maxTotalArrayElements - account_.arrayElements) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "array troppo grande"));
            return false;
        }
        return CheckMemory(ArrayObject::BytesFor(count));
    }

    // Whether `more` bytes fit in the memory budget besides what the run holds.
    bool CheckMemory(qint64 more) {
        // Subtraction again avoids overflow; the message gives the budget in whole MiB, 67,108,864
        // bytes showing as 64.
        if (more > run_.limits.memoryBudget - account_.bytes) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                  "memoria esaurita: lo script supera il "
                                                  "limite di %1 MB"))
                         .arg(run_.limits.memoryBudget / (1024 * 1024));
            return false;
        }
        return true;
    }

    // Charges a string the run has just made (a value of another kind, or a
    // string already charged, is left alone): false when it is longer than
    // the limit or takes the run past its memory budget.
    bool Adopt(const Value& v) {
        if (!v.IsString()) {
            return true;
        }
        auto* string = static_cast<StringObject*>(v.Object());
        // A string shared by several values is charged once, through whichever of them reaches
        // Adopt first.
        if (string->Charged()) {
            return true;
        }
        if (!CheckText(v)) {
            return false;
        }
        Spend(string->text.size() / CharsPerUnit);
        // The charge is recorded before the budget is checked, so CheckMemory(0) reports whether
        // the account now exceeds it, and the string stays charged when it does.
        string->ChargeTo(account_);
        return CheckMemory(0);
    }

    // Builds an array of shape.count copies of the element kind's initial value, after the room
    // for it is checked.
    bool MakeArray(const ArrayShape& shape, Value& out) {
        if (!CheckArrayRoom(shape.count)) {
            return false;
        }
        Value element;
        Initial(SlotInit{shape.element, -1, {}}, element);
        const auto count = static_cast<std::size_t>(shape.count);
        std::vector<Value> items;
        items.reserve(count);
        // Filled in blocks of at most CopyBlock elements, spending one unit per element after each
        // block, so building a huge array can be cut short by a stop.
        while (items.size() < count) {
            const std::size_t block = std::min(count - items.size(), ArrayObject::CopyBlock);
            items.insert(items.end(), block, element);
            if (!Work(static_cast<qint64>(block))) {
                return false;
            }
        }
        out = Value::Object(ValueTag::Array,
                            new ArrayObject(shape.dims, std::move(items), &account_));
        return true;
    }

    // Stores `value` into `slot`: an array shared with another variable is
    // copied first, so assignment copies arrays and every variable owns its
    // own. A long copy gives up when the run stops.
    bool Assign(Value& slot, Value&& value) {
        // A refs of 1 means the incoming value is the array's only holder, so it is moved in
        // without copying; only a shared array is cloned.
        if (value.IsArray() && value.Object()->refs > 1) {
            if (!CheckArrayRoom(static_cast<qint64>(value.AsArray()->items.size()))) {
                return false;
            }
            ArrayObject* copy =
                value.AsArray()->Clone([this](qint64 count) { return Work(count); });
            // Clone returns null when its Work callback reports that the run stops.
            if (!copy) {
                return false;
            }
            value = Value::Object(ValueTag::Array, copy);
        }
        slot = std::move(value);
        return true;
    }

    // Whether joining two strings stays within the length limit and the
    // budget, asked before the characters are copied.
    bool JoinFits(BinaryOp op, const Value& a, const Value& b) {
        // Only Add or Concat on two strings joins text; every other case passes here and is judged
        // by ApplyBinary.
        if ((op != BinaryOp::Add && op != BinaryOp::Concat) || !a.IsString() || !b.IsString()) {
            return true;
        }
        const qint64 length = a.AsString().size() + b.AsString().size();
        if (length > run_.limits.maxStringLength) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
            return false;
        }
        // Checked before any copying: strings of 3 and 4 characters ask for 7 characters, 14 bytes
        // at two bytes a QChar.
        return CheckMemory(length * qint64(sizeof(QChar)));
    }

    bool CheckText(const Value& v) {
        if (v.IsString() && v.AsString().size() > run_.limits.maxStringLength) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
            return false;
        }
        return true;
    }

    // The flat position of the `count` indexes on top of the stack in `array`,
    // when all are integers within their bounds.
    bool QuickIndex(const ArrayObject& array, int count, std::size_t& flat) const {
        if (static_cast<std::size_t>(count) != array.dims.size()) {
            return false;
        }
        const Value* indexes = stack_.data() + top_ - count;
        const Dimension* dims = array.dims.data();
        qint64 position = 0;
        for (int k = 0; k < count; ++k) {
            const qint64 i = indexes[k].AsInteger();
            if (!indexes[k].IsInteger() || i < dims[k].low || i > dims[k].high) {
                return false;
            }
            // Row-major order: for bounds 1..3 and 0..4 (sizes 3 and 5), indexes 2 and 4 give
            // (2-1)*5 + (4-0) = 9.
            position = position * dims[k].Size() + (i - dims[k].low);
        }
        flat = static_cast<std::size_t>(position);
        return true;
    }

    // QuickIndex for LoadElementAt and StoreElementAt: the indexes in variables.
    bool VariableIndex(const ArrayObject& array, const Instruction& in, std::size_t& flat) {
        // in.flag is the number of indexes, 1 or 2, and in.b and in.c are the variables holding
        // them, so nothing is read from the stack.
        if (array.dims.size() != in.flag) {
            return false;
        }
        const Dimension* dims = array.dims.data();
        const Value& first = Variable(in.b);
        if (!first.IsInteger() || first.AsInteger() < dims[0].low ||
            first.AsInteger() > dims[0].high) {
            return false;
        }
        qint64 position = first.AsInteger() - dims[0].low;
        if (in.flag == 2) {
            const Value& second = Variable(in.c);
            if (!second.IsInteger() || second.AsInteger() < dims[1].low ||
                second.AsInteger() > dims[1].high) {
                return false;
            }
            position = position * dims[1].Size() + (second.AsInteger() - dims[1].low);
        }
        flat = static_cast<std::size_t>(position);
        return true;
    }

    // The indexes LoadElementAt and StoreElementAt read, pushed for the
    // general instruction, which reports what is wrong with them.
    Instruction PushIndexes(const Instruction& in) {
        Value first = Variable(in.b);
        Push(std::move(first));
        if (in.flag == 2) {
            Value second = Variable(in.c);
            Push(std::move(second));
        }
        return Instruction{
            in.op == OpCode::LoadElementAt ? OpCode::LoadElement : OpCode::StoreElement, 0, in.a,
            in.flag, 0};
    }

    bool FlatIndex(const ArrayObject& array, int count, std::size_t& flat) {
        return QuickIndex(array, count, flat) || CheckedIndex(array, count, flat);
    }

    // QuickIndex for the other cases: Basic's real indexes, or an error.
    bool CheckedIndex(const ArrayObject& array, int count, std::size_t& flat) {
        // The message gives how many indexes the array has.
        if (static_cast<std::size_t>(count) != array.dims.size()) {
            error_ =
                EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "numero di indici errato: attesi %1"))
                    .arg(array.dims.size());
            return false;
        }
        const Value* indexes = stack_.data() + top_ - count;
        qint64 position = 0;
        for (int k = 0; k < count; ++k) {
            qint64 i = 0;
            // IntegerOperand decides by dialect which non-integer values count as indexes.
            if (!IntegerOperand(indexes[k], dialect_, i)) {
                error_ = Incompatible();
                return false;
            }
            const Dimension& d = array.dims[static_cast<std::size_t>(k)];
            if (i < d.low || i > d.high) {
                error_ = EngineText(
                             QT_TRANSLATE_NOOP("ScriptEngine", "indice %1 fuori dai limiti %2..%3"))
                             .arg(i)
                             .arg(d.low)
                             .arg(d.high);
                return false;
            }
            // The same row-major position as QuickIndex, computed after each index has been
            // converted and bounds-checked.
            position = position * d.Size() + (i - d.low);
        }
        flat = static_cast<std::size_t>(position);
        return true;
    }

    // The index is the value on top of the stack; characters count from 1 to the length, so an
    // empty string rejects every index.
    bool CharIndex(const QString& text, qint64& i) {
        if (!IntegerOperand(Top(), dialect_, i)) {
            error_ = Incompatible();
            return false;
        }
        if (i < 1 || i > text.size()) {
            error_ =
                EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "indice %1 fuori dai limiti %2..%3"))
                    .arg(i)
                    .arg(1)
                    .arg(text.size());
            return false;
        }
        return true;
    }

    // The operand stack: stack_ holds top_ values in use; the rest are zeros.
    Q_ALWAYS_INLINE void EnsureRoom() {
        if (top_ == stack_.size()) {
            stack_.resize(stack_.size() * 2);
        }
    }
    Q_ALWAYS_INLINE void Push(Value&& value) {
        EnsureRoom();
        stack_[top_++] = std::move(value);
    }
    // Clear gives the value's object back, so slots above top_ hold nothing.
    Q_ALWAYS_INLINE void Pop() { stack_[--top_].Clear(); }
    Q_ALWAYS_INLINE Value& Top() { return stack_[top_ - 1]; }
    void DropTo(std::size_t size) {
        while (top_ > size) {
            Pop();
        }
    }
    void Drop(int count) { DropTo(top_ - static_cast<std::size_t>(count)); }

    bool LoadElement(const Instruction& in) {
        const Value& variable = Variable(in.a);
        if (variable.IsArray()) {
            ArrayObject& array = *variable.AsArray();
            std::size_t flat = 0;
            if (!FlatIndex(array, in.b, flat)) {
                return false;
            }
            // Copied out before the indexes are dropped, since variable and array may refer into
            // stack_ itself.
            Value item = array.items[flat];
            Drop(in.b);
            Push(std::move(item));
            return true;
        }
        if (variable.IsString() && in.b == 1) {
            qint64 i = 0;
            if (!CharIndex(variable.AsString(), i)) {
                return false;
            }
            // A one-character string, charged like any string the run makes.
            Value item = Value::String(variable.AsString().mid(i - 1, 1));
            if (!Adopt(item)) {
                return false;
            }
            Drop(1);
            Push(std::move(item));
            return true;
        }
        error_ = Incompatible();
        return false;
    }

    bool StoreElement(const Instruction& in) {
        Value& variable = Variable(in.a);
        // The value sits below the indexes: with in.b = 2 and top_ = 10 it is at 7 and the indexes
        // at 8 and 9, and Drop(in.b + 1) removes all three.
        Value& value = stack_[top_ - static_cast<std::size_t>(in.b) - 1];
        if (variable.IsArray()) {
            std::size_t flat = 0;
            if (!FlatIndex(*variable.AsArray(), in.b, flat) ||
                !Assign(variable.AsArray()->items[flat], std::move(value))) {
                return false;
            }
            Drop(in.b + 1);
            return true;
        }
        if (variable.IsString() && in.b == 1) {
            qint64 i = 0;
            if (!CharIndex(variable.AsString(), i)) {
                return false;
            }
            // Only a string of exactly one character can replace a character.
            if (!value.IsString() || value.AsString().size() != 1) {
                error_ = Incompatible();
                return false;
            }
            // A new string is built and charged rather than the old text edited in place, so other
            // holders of the old string are not changed.
            QString text = variable.AsString();
            text[i - 1] = value.AsString().at(0);
            Value changed = Value::String(std::move(text));
            if (!Adopt(changed)) {
                return false;
            }
            variable = std::move(changed);
            // Drops the index and the value.
            Drop(2);
            return true;
        }
        error_ = Incompatible();
        return false;
    }

    bool RefElement(const Instruction& in) {
        const Value& variable = Variable(in.a);
        if (!variable.IsArray()) {
            error_ = Incompatible();
            return false;
        }
        std::size_t flat = 0;
        if (!FlatIndex(*variable.AsArray(), in.b, flat)) {
            return false;
        }
        HeapObject* array = variable.Object();
        // refs is raised for the new reference value, which keeps the array alive for as long as
        // the reference is held.
        ++array->refs;
        Value ref = Value::Object(ValueTag::RefElement, array, static_cast<std::uint32_t>(flat));
        Drop(in.b);
        Push(std::move(ref));
        return true;
    }

    // ------------------------------------------------------------ control

    bool Truth(const Value& v, bool& out) {
        if (v.IsBoolean()) {
            out = v.AsBoolean();
            return true;
        }
        // In Basic any number is a condition: nonzero is true, so 0.5 counts as true.
        if (dialect_ == ScriptDialect::Basic && v.IsNumber()) {
            out = v.ToReal() != 0;
            return true;
        }
        error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "condizione non booleana"));
        return false;
    }

    Value* CounterAndLimit(const Instruction& in, qint64& limit) {
        Value& counter = Variable(in.a);
        // The limit lives in the frame's local slot in.b, relative to base_; counter and limit
        // must both be integers here.
        const Value& l = stack_[base_ + static_cast<std::size_t>(in.b)];
        if (!counter.IsInteger() || !l.IsInteger()) {
            error_ = Incompatible();
            return nullptr;
        }
        limit = l.AsInteger();
        return &counter;
    }

    // Basic For: whether counter lies within the limit in the step's direction.
    bool WithinStep(const Instruction& in, bool& within) {
        // The step is kept in the slot just after the limit.
        const Value& step = stack_[base_ + static_cast<std::size_t>(in.b) + 1];
        const Value& limit = stack_[base_ + static_cast<std::size_t>(in.b)];
        const Value& counter = Variable(in.a);
        if (!step.IsNumber() || !limit.IsNumber() || !counter.IsNumber()) {
            error_ = Incompatible();
            return false;
        }
        if (step.ToReal() == 0) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "passo zero nel ciclo For"));
            return false;
        }
        // When both are integers they are compared as integers, keeping values beyond a double's
        // exact range apart; for step -1, counter 3 and limit 1, within is true because 3 >= 1.
        if (counter.IsInteger() && limit.IsInteger()) {
            within = step.ToReal() > 0 ? counter.AsInteger() <= limit.AsInteger()
                                       : counter.AsInteger() >= limit.AsInteger();
        } else {
            within = step.ToReal() > 0 ? counter.ToReal() <= limit.ToReal()
                                       : counter.ToReal() >= limit.ToReal();
        }
        return true;
    }

    bool StepCounter(const Instruction& in) {
        Value& counter = Variable(in.a);
        const Value& step = stack_[base_ + static_cast<std::size_t>(in.b) + 1];
        Value next;
        // Arithmetic adds the step, so a real step can make the counter real.
        if (!Arithmetic(BinaryOp::Add, counter, step, next, error_)) {
            return false;
        }
        counter = std::move(next);
        return true;
    }

    // Enters the routine `in` calls from `pc`: its entry, or -1 on an error.
    int Call(const Instruction& in, int pc) {
        // The frame count includes the main program's frame.
        if (static_cast<int>(frames_.size()) >= run_.limits.maxCallDepth) {
            error_ = EngineText(QT_TRANSLATE_NOOP(
                "ScriptEngine", "troppe chiamate annidate (ricorsione troppo profonda)"));
            return -1;
        }
        const RoutineInfo& routine = script_.routines[static_cast<std::size_t>(in.a)];
        // The arguments become the callee's first locals: its frame base is the stack index of the
        // first one.
        const std::size_t base = top_ - static_cast<std::size_t>(in.b);
        for (std::size_t k = base; k < top_; ++k) {
            // Each array argument goes through Assign onto itself, so a shared array is copied and
            // the callee owns its own.
            if (stack_[k].IsArray() && !Assign(stack_[k], Value(stack_[k]))) {
                return -1;
            }
        }
        return Enter(in.a, base, pc + 1) ? routine.entry : -1;
    }

    bool Enter(int routine, std::size_t base, int returnPc) {
        // Locals are pushed after the arguments, in the order the routine lists them.
        for (const SlotInit& init : script_.routines[static_cast<std::size_t>(routine)].locals) {
            Value v;
            if (!Initial(init, v)) {
                return false;
            }
            Push(std::move(v));
        }
        frames_.push_back(Frame{routine, base, returnPc});
        base_ = base;
        return true;
    }

    // Leaves the current routine: where its caller goes on, or -1 when it
    // was the main program.
    int Return() {
        const Frame frame = frames_.back();
        frames_.pop_back();
        const RoutineInfo& routine = script_.routines[static_cast<std::size_t>(frame.routine)];
        Value result;
        if (routine.isFunction) {
            // Moved out before DropTo clears the frame it lives in.
            result = std::move(stack_[frame.base + static_cast<std::size_t>(routine.resultSlot)]);
        }
        DropTo(frame.base);
        // The main program's frame was the last one: nothing is pushed and the run ends.
        if (frames_.empty()) {
            return -1;
        }
        if (routine.isFunction) {
            Push(std::move(result));
        }
        // The caller's frame becomes current again, so its locals resolve from its own base.
        base_ = frames_.back().base;
        return frame.returnPc;
    }

    // Runs built-in routine `in.a` on the `in.b` arguments on top of the
    // stack, which its row's kinds are checked against first; the result
    // (if the routine has one) takes their place.
    bool CallRoutine(const Instruction& in) {
        const RoutineRow& row = routines_[in.a];
        const Value* arguments = stack_.data() + top_ - in.b;
        // FirstWrongArgument returns a 0-based index or a negative value; the message numbers
        // arguments from 1.
        if (const int wrong = FirstWrongArgument(row, arguments, in.b); wrong >= 0) {
            error_ = ArgumentKindError(QLatin1String(row.Name(dialect_)), wrong + 1,
                                       row.ArgumentAt(wrong), arguments[wrong].Tag());
            return false;
        }
        // Ends an open line before an output routine runs, so what it writes follows the text
        // already on the line.
        if ((row.flags & WritesOutput) && lineOpen_) {
            EndLine();
        }
        SpendOnTexts(arguments, in.b);
        Value result;
        RoutineCall call{row, arguments, in.b, context_, result, error_, stored_};
        // stopRequested_ is checked even after success, since a handler may finish after its Work
        // call reported a stop.
        if (!row.handler(call) || stopRequested_) {
            return false;
        }
        // Done before the arguments are dropped, since the references to store through are those
        // arguments.
        if ((row.flags & StoresArguments) && !StoreArguments(row, in.b)) {
            return false;
        }
        Drop(in.b);
        if (row.result != RoutineResult::None) {
            Push(std::move(result));
            return Adopt(Top());
        }
        return true;
    }

    // Stores what a routine left in stored_ into the variables its Out
    // arguments refer to (Basic passes an expression as a copy: nothing to store).
    bool StoreArguments(const RoutineRow& row, int count) {
        const std::size_t first = top_ - static_cast<std::size_t>(count);
        for (int k = 0; k < count; ++k) {
            const Value& v = stack_[first + static_cast<std::size_t>(k)];
            // A non-reference value in an Out position is skipped, and its stored_ entry is left
            // as it is.
            if (row.ArgumentAt(k) == Arg::Out && v.IsReference()) {
                Value& target = Target(v);
                target = std::move(stored_[static_cast<std::size_t>(k)]);
                if (!Adopt(target)) {
                    return false;
                }
            }
        }
        return true;
    }

    // ------------------------------------------------------------ output

    void EndLine() {
        lineOpen_ = false;
        // writeLine is optional; the line is cleared either way.
        if (run_.writeLine) {
            run_.writeLine(line_);
        }
        line_.clear();
    }

    bool Write(const Instruction& in) {
        int width = -1;
        int decimals = -1;
        // The decimals sit above the width, which sits above the value, so they are popped in that
        // order.
        if (in.a & WriteDecimals) {
            qint64 d = 0;
            if (!IntegerOperand(Top(), dialect_, d)) {
                error_ = Incompatible();
                return false;
            }
            // Clamped to 0..255: 300 becomes 255, and -5 becomes 0.
            decimals = static_cast<int>(std::clamp<qint64>(d, 0, 255));
            Pop();
        }
        if (in.a & WriteWidth) {
            qint64 w = 0;
            if (!IntegerOperand(Top(), dialect_, w)) {
                error_ = Incompatible();
                return false;
            }
            width = static_cast<int>(std::clamp<qint64>(w, 0, 255));
            Pop();
        }
        const Value& v = Top();
        if (v.IsArray()) {
            error_ = Incompatible();
            return false;
        }
        // Pascal reals are formatted with the width and, only when a width was given, the
        // decimals; every other value goes through ValueText.
        QString text = v.IsReal() && dialect_ == ScriptDialect::Pascal
                           ? PascalRealText(v.AsReal(), width, width >= 0 ? decimals : -1)
                           : ValueText(v, dialect_);
        // Non-real text is right-aligned by left padding: "42" at width 5 becomes "   42". Reals
        // are never padded here.
        if (!v.IsReal() && width > text.size()) {
            text.prepend(QString(width - text.size(), QLatin1Char(' ')));
        }
        Pop();
        return Append(text);
    }

    bool Append(const QString& text) {
        // Marked open before the length check, so even after a failed append Run flushes what the
        // line already held.
        lineOpen_ = true;
        // A whole line may not exceed the string length limit.
        if (line_.size() + text.size() > run_.limits.maxStringLength) {
            error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa troppo lunga"));
            return false;
        }
        Spend(text.size() / CharsPerUnit);
        line_ += text;
        return true;
    }

    // ------------------------------------------------------------ the loop

    // How the run ends at `pos` after a step failed: stopped, when the step
    // gave up because a stop came, else with the step's error.
    ScriptError FailureAt(SourcePos pos) const {
        // A stop takes precedence over any error the failing step recorded; the final true marks
        // the run as interrupted.
        if (stopRequested_) {
            return ScriptError{
                pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "Script interrotto")), true};
        }
        return ScriptError{pos, error_, false};
    }
    ScriptError Failure(int pc) const {
        // positions has one entry per instruction, indexed by pc.
        return FailureAt(script_.positions[static_cast<std::size_t>(pc)]);
    }

    std::optional<ScriptError> Execute();

    const CompiledScript& script_;
    const ScriptRun& run_;
    ScriptDialect dialect_;
    // Before every value, so it outlives them all: each gives back its share
    // as it is destroyed.
    HeapAccount account_;
    QElapsedTimer clock_;
    qint64 nextPoll_ = 0;  // the clock's nanoseconds when keepRunning is next due
    bool stopRequested_ = false;
    std::mt19937_64 random_;
    // The library receives the archive, the period and both output callbacks of the run.
    LotteryLibrary library_;
    RoutineContext context_;
    const RoutineRow* routines_;
    // Filled by handlers for their Out arguments; StoreArguments moves entry k into the variable
    // argument k refers to.
    std::array<Value, MaxRoutineArguments> stored_;
    // PushConst's operand indexes these run-owned copies.
    std::vector<Value> constants_;
    std::vector<Value> globals_;
    std::vector<Value> stack_;
    // How many stack values are in use; stack_ may be larger.
    std::size_t top_ = 0;
    std::vector<Frame> frames_;
    // The stack index of the current frame's first argument, which local operands count from.
    std::size_t base_ = 0;
    // Output text not yet handed to writeLine.
    QString line_;
    bool lineOpen_ = false;
    // The message of the step that failed last, read by FailureAt.
    QString error_;
};

std::optional<ScriptError> Machine::Execute() {
    int pc = 0;
    // Globals are initialised in order; a failure is reported at the position of the global that
    // caused it.
    globals_.resize(script_.globals.size());
    for (std::size_t g = 0; g < script_.globals.size(); ++g) {
        if (!Initial(script_.globals[g], globals_[g])) {
            return FailureAt(script_.globals[g].pos);
        }
    }
    // The main program gets base 0 and return target -1, so its Return ends the run.
    if (!Enter(script_.mainRoutine, 0, -1)) {
        return FailureAt({1, 1});
    }
    pc = script_.routines[static_cast<std::size_t>(script_.mainRoutine)].entry;
    const Instruction* code = script_.code.data();
    // The budget keeps what a script holds well below what the system
    // gives; should the system refuse memory all the same, the run ends with
    // an error at the step that asked for it, and what was written stays.
    try {
        for (;;) {
            // Every instruction costs one unit, so the clock is read at least once every
            // ClockInterval instructions.
            if (--account_.workCountdown <= 0 && !Poll()) {
                return Failure(pc);
            }
            const Instruction& in = code[pc];
            switch (in.op) {
                case OpCode::PushConst:
                    EnsureRoom();
                    // Copies the constant into the new top slot; a string constant shares its
                    // object with the copy.
                    stack_[top_++] = constants_[static_cast<std::size_t>(in.a)];
                    break;
                case OpCode::PushInteger:
                    Push(Value::Integer(in.a));
                    break;
                case OpCode::Pop:
                    Pop();
                    break;
                case OpCode::LoadLocal: {
                    // Room is made before the slot reference is taken, since a resize would move
                    // the slot.
                    EnsureRoom();
                    const Value& slot = stack_[base_ + static_cast<std::size_t>(in.a)];
                    stack_[top_++] = slot.IsReference() ? Target(slot) : slot;
                    break;
                }
                case OpCode::LoadGlobal: {
                    EnsureRoom();
                    stack_[top_++] = globals_[static_cast<std::size_t>(in.a)];
                    break;
                }
                case OpCode::StoreLocal:
                case OpCode::StoreGlobal: {
                    Value& slot = in.op == OpCode::StoreLocal
                                      ? Variable(in.a)
                                      : globals_[static_cast<std::size_t>(in.a)];
                    // Only arrays need Assign's copy of a shared value; everything else is moved
                    // straight in.
                    if (Top().IsArray()) {
                        if (!Assign(slot, std::move(Top()))) {
                            return Failure(pc);
                        }
                    } else {
                        slot = std::move(Top());
                    }
                    --top_;  // moved from: nothing left to free
                    break;
                }
                case OpCode::RefLocal: {
                    const Value& slot = stack_[base_ + static_cast<std::size_t>(in.a)];
                    // A slot already holding a reference passes it on, so a parameter passed on by
                    // reference still names the original variable; otherwise the reference is the
                    // slot's absolute index.
                    Value ref = slot.IsReference()
                                    ? slot
                                    : Value::Reference(ValueTag::RefStack,
                                                       static_cast<qint64>(base_) + in.a);
                    Push(std::move(ref));
                    break;
                }
                case OpCode::RefGlobal:
                    Push(Value::Reference(ValueTag::RefGlobal, in.a));
                    break;
                case OpCode::LoadElement: {
                    // The element takes the place of the first index; the other
                    // indexes are integers, so dropping them frees nothing.
                    const Value& variable = Variable(in.a);
                    std::size_t flat = 0;
                    if (variable.IsArray() && QuickIndex(*variable.AsArray(), in.b, flat)) {
                        // With in.b = 2 and top_ = 10 the element is written at 8 and top_ becomes
                        // 9.
                        stack_[top_ - static_cast<std::size_t>(in.b)] =
                            variable.AsArray()->items[flat];
                        top_ -= static_cast<std::size_t>(in.b - 1);
                        break;
                    }
                    if (!LoadElement(in)) {
                        return Failure(pc);
                    }
                    break;
                }
                case OpCode::LoadElementAt: {
                    // Before the reference to the variable is taken, because the fast path pushes
                    // one value.
                    EnsureRoom();
                    const Value& variable = Variable(in.a);
                    std::size_t flat = 0;
                    if (variable.IsArray() && VariableIndex(*variable.AsArray(), in, flat)) {
                        stack_[top_++] = variable.AsArray()->items[flat];
                        break;
                    }
                    if (!LoadElement(PushIndexes(in))) {
                        return Failure(pc);
                    }
                    break;
                }
                case OpCode::StoreElementAt: {
                    const Value& variable = Variable(in.a);
                    std::size_t flat = 0;
                    // An array value is left to StoreElement, because it needs Assign's copy.
                    if (variable.IsArray() && !Top().IsArray() &&
                        VariableIndex(*variable.AsArray(), in, flat)) {
                        variable.AsArray()->items[flat] = std::move(Top());
                        --top_;
                        break;
                    }
                    if (!StoreElement(PushIndexes(in))) {
                        return Failure(pc);
                    }
                    break;
                }
                case OpCode::AddInteger:
                    if (Top().IsInteger()) {
                        // Adding as unsigned wraps instead of overflowing a signed integer; Wrap
                        // turns the bits back into an integer.
                        Top().SetInteger(Wrap(static_cast<quint64>(Top().AsInteger()) +
                                              static_cast<quint64>(static_cast<qint64>(in.a))));
                        break;
                    }
                    {
                        Value result;
                        // Any other value, a real for instance, goes through the general addition.
                        if (!ApplyBinary(BinaryOp::Add, Top(), Value::Integer(in.a), dialect_,
                                         result, error_)) {
                            return Failure(pc);
                        }
                        Top() = std::move(result);
                    }
                    break;
                case OpCode::StoreElement: {
                    const Value& variable = Variable(in.a);
                    Value& value = stack_[top_ - static_cast<std::size_t>(in.b) - 1];
                    std::size_t flat = 0;
                    if (variable.IsArray() && !value.IsArray() &&
                        QuickIndex(*variable.AsArray(), in.b, flat)) {
                        variable.AsArray()->items[flat] = std::move(value);
                        // The value was moved out and the indexes are integers, so the slots are
                        // released without clearing.
                        top_ -= static_cast<std::size_t>(in.b + 1);
                        break;
                    }
                    if (!StoreElement(in)) {
                        return Failure(pc);
                    }
                    break;
                }
                case OpCode::RefElement:
                    if (!RefElement(in)) {
                        return Failure(pc);
                    }
                    break;
                case OpCode::Coerce:
                    // Spends for the text being converted, converts in place, then charges the new
                    // string.
                    SpendOnTexts(&Top(), 1);
                    if (!CoerceValue(static_cast<TypeKind>(in.a), dialect_, Top(), error_) ||
                        !Adopt(Top())) {
                        return Failure(pc);
                    }
                    break;
                case OpCode::Unary: {
                    Value result;
                    if (!ApplyUnary(static_cast<UnaryOp>(in.a), Top(), dialect_, result, error_)) {
                        return Failure(pc);
                    }
                    Top() = std::move(result);
                    break;
                }
                case OpCode::Add: {
                    Value& left = stack_[top_ - 2];
                    const Value& right = Top();
                    // Two integers are added in place; anything else falls through to Binary,
                    // which uses Add because in.op is Add.
                    if (left.IsInteger() && right.IsInteger()) {
                        left.SetInteger(Wrap(static_cast<quint64>(left.AsInteger()) +
                                             static_cast<quint64>(right.AsInteger())));
                        Pop();
                        break;
                    }
                    [[fallthrough]];
                }
                case OpCode::Binary: {
                    Value& left = stack_[top_ - 2];
                    const Value& right = Top();
                    // Operators from Equal onward are treated as comparisons, so two integers are
                    // compared here without ApplyBinary.
                    if (left.IsInteger() && right.IsInteger() && in.a >= int(BinaryOp::Equal)) {
                        const qint64 x = left.AsInteger();
                        const qint64 y = right.AsInteger();
                        const bool holds = Holds(static_cast<BinaryOp>(in.a), Order(x, y));
                        left = Value::Boolean(holds);
                        Pop();
                        break;
                    }
                    const BinaryOp op =
                        in.op == OpCode::Add ? BinaryOp::Add : static_cast<BinaryOp>(in.a);
                    Value result;
                    SpendOnTexts(stack_.data() + top_ - 2, 2);
                    // JoinFits checks the length and budget before ApplyBinary copies any
                    // characters, and Adopt charges the result afterwards.
                    if (!JoinFits(op, stack_[top_ - 2], Top()) ||
                        !ApplyBinary(op, stack_[top_ - 2], Top(), dialect_, result, error_) ||
                        !Adopt(result)) {
                        return Failure(pc);
                    }
                    Pop();
                    Top() = std::move(result);
                    break;
                }
                case OpCode::Jump:
                    pc = in.a;
                    continue;
                // in.b is the comparison and in.a the target, taken when the comparison does not
                // hold.
                case OpCode::CompareJump: {
                    // A comparison and the jump when it fails, in one step.
                    const Value& left = stack_[top_ - 2];
                    const Value& right = Top();
                    bool holds = false;
                    if (left.IsInteger() && right.IsInteger()) {
                        const qint64 x = left.AsInteger();
                        const qint64 y = right.AsInteger();
                        holds = Holds(static_cast<BinaryOp>(in.b), Order(x, y));
                        // Integers hold nothing to free, so the slots are released without
                        // clearing.
                        top_ -= 2;
                    } else {
                        Value result;
                        SpendOnTexts(stack_.data() + top_ - 2, 2);
                        if (!ApplyBinary(static_cast<BinaryOp>(in.b), left, right, dialect_, result,
                                         error_)) {
                            return Failure(pc);
                        }
                        Pop();
                        Pop();
                        // The comparison's result is read as a boolean.
                        holds = result.AsBoolean();
                    }
                    if (!holds) {
                        pc = in.a;
                        continue;
                    }
                    break;
                }
                case OpCode::JumpIfFalse:
                case OpCode::JumpIfTrue: {
                    bool truth = false;
                    if (!Truth(Top(), truth)) {
                        return Failure(pc);
                    }
                    // The condition is popped whether or not the jump is taken.
                    Pop();
                    if (truth == (in.op == OpCode::JumpIfTrue)) {
                        pc = in.a;
                        continue;
                    }
                    break;
                }
                case OpCode::JumpIfFalseKeep:
                case OpCode::JumpIfTrueKeep:
                    // The value stays on the stack either way, and a non-boolean never jumps.
                    if (Top().IsBoolean() &&
                        Top().AsBoolean() == (in.op == OpCode::JumpIfTrueKeep)) {
                        pc = in.a;
                        continue;
                    }
                    break;
                case OpCode::ForStart: {
                    qint64 limit = 0;
                    const Value* counter = CounterAndLimit(in, limit);
                    if (!counter) {
                        return Failure(pc);
                    }
                    const qint64 i = counter->AsInteger();
                    // in.flag set means counting down: the loop is skipped, by jumping to in.c,
                    // when the counter already lies past the limit, as with counter 5 and limit 3
                    // when counting up.
                    if (in.flag ? i < limit : i > limit) {
                        pc = in.c;
                        continue;
                    }
                    break;
                }
                case OpCode::ForNext: {
                    qint64 limit = 0;
                    Value* counter = CounterAndLimit(in, limit);
                    if (!counter) {
                        return Failure(pc);
                    }
                    const qint64 i = counter->AsInteger();
                    // The counter moves only while it has not reached the limit, so it never steps
                    // beyond it: with counter 3 and limit 3 it stays at 3 and the loop ends.
                    if (in.flag ? i > limit : i < limit) {
                        counter->SetInteger(in.flag ? i - 1 : i + 1);
                        pc = in.c;
                        continue;
                    }
                    break;
                }
                case OpCode::StepStart:
                case OpCode::StepNext: {
                    bool within = false;
                    // StepNext first adds the step to the counter, then tests it.
                    if ((in.op == OpCode::StepNext && !StepCounter(in)) ||
                        !WithinStep(in, within)) {
                        return Failure(pc);
                    }
                    // StepStart jumps to in.c when the counter is outside the range, skipping the
                    // body; StepNext jumps to in.c when it is inside, repeating the body.
                    if (within == (in.op == OpCode::StepNext)) {
                        pc = in.c;
                        continue;
                    }
                    break;
                }
                case OpCode::Call: {
                    const int entry = Call(in, pc);
                    if (entry < 0) {
                        return Failure(pc);
                    }
                    pc = entry;
                    // continue skips the ++pc below, so execution starts at the routine's entry.
                    continue;
                }
                case OpCode::CallRoutine:
                    if (!CallRoutine(in)) {
                        return Failure(pc);
                    }
                    break;
                case OpCode::Return:
                    pc = Return();
                    // A negative pc means the main program has returned and the run ends without
                    // error.
                    if (pc < 0) {
                        return std::nullopt;
                    }
                    continue;
                case OpCode::Write:
                    if (!Write(in)) {
                        return Failure(pc);
                    }
                    break;
                case OpCode::WriteZone:
                    // Pads to the next multiple of 14 columns: a 20-character line gets 8 spaces,
                    // to 28, and a 28-character line gets 14, so at least one space is always
                    // added.
                    if (!Append(QString(14 - line_.size() % 14, QLatin1Char(' ')))) {
                        return Failure(pc);
                    }
                    break;
                case OpCode::WriteLine:
                    EndLine();
                    break;
            }
            ++pc;
        }
    } catch (const std::bad_alloc&) {
        error_ = EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "memoria del sistema esaurita"));
        // pc is declared outside the try, so the error is reported at the step that was running.
        return Failure(pc);
    }
}

}  // namespace

// The Machine lives only for this call: the whole run happens within it, and all of the run's
// values go with it.
std::optional<ScriptError> Execute(const CompiledScript& script, const ScriptRun& run) {
    return Machine(script, run).Run();
}

}  // namespace radar::script
