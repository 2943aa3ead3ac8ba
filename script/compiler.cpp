/*
 * Translates a parsed ScriptProgram into a CompiledScript of stack-machine instructions. Compile
 * builds a Compiler whose Run first declares every routine name, the global constants and
 * variables, and the names the main program assigns implicitly. It then compiles each routine into
 * its own frame of slots and compiles the main program last. Every instruction is stamped with the
 * current source position pos_. Forward jumps are emitted with a zero target and patched once
 * their destination is known. Any error throws CompileFailure, which Compile turns into the
 * result's error, so the first error ends the whole compilation.
 */
#include "script/compiler.h"
#include "script/engine_text.h"

#include "script/routine_table.h"
#include "script/value_operators.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <limits>

namespace radar::script {

namespace {

// Thrown by Fail to unwind out of any depth of recursion; only Compile catches it.
struct CompileFailure {
    ScriptError error;
};

// Never returns, and callers rely on that: ConstantValue, CompileName and ResolvePlace fall off
// their paths into a call that ends in Fail instead of returning a value.
[[noreturn]] void Fail(SourcePos pos, const QString& message) {
    throw CompileFailure{ScriptError{pos, message, false}};
}

[[noreturn]] void AlreadyDeclared(const QString& name, SourcePos pos) {
    Fail(pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "identificatore già dichiarato: %1"))
                  .arg(name));
}

// Identifiers are matched without regard to case. Every table key is the lowercased name, so
// "Count" and "count" are the same identifier, routine or constant.
QString Key(const QString& name) {
    return name.toLower();
}

// A resolved variable: where its storage is and its static type. element means something only for
// arrays, where it is the element type, and for string places, where ResolvePlace sets it to Char.
struct Variable {
    int operand = 0;  // local slot, or GlobalOperand(global)
    TypeKind kind = TypeKind::Variant;
    TypeKind element = TypeKind::Variant;
};

// One enclosing loop being compiled. It collects the Jump instructions emitted by its break and
// continue statements, and FinishLoop patches them once the loop's exit and continue targets are
// known.
struct Loop {
    LoopKind kind;
    std::vector<int> breaks;
    std::vector<int> continues;
};

// Where a by-reference argument, an assignment or inc/dec lands.
struct Place {
    // Element when the target is indexed; indexCount is then the number of indexes.
    enum class Kind { Variable, Element } kind = Kind::Variable;
    Variable variable;
    int indexCount = 0;
};

// The host object's members scripts use: the output pane's lines, which
// the output routine of as many arguments runs (Add one line, Clear none).
// -1 for any other name.
int HostMemberArguments(QString name) {
    // Example: "Form.Output.Lines.Add" lowers to "form.output.lines.add", loses the five-character
    // "form." prefix, and returns 1.
    name = name.toLower();
    if (name.startsWith(QLatin1String("form."))) {
        name = name.mid(5);
    }
    if (name == QLatin1String("output.lines.add")) {
        return 1;
    }
    if (name == QLatin1String("output.lines.clear") || name == QLatin1String("output.clear")) {
        return 0;
    }
    return -1;
}

// The routine that writes to the output pane taking exactly `count` arguments.
int OutputRoutine(int count) {
    // Linear scan of the built-in table. The first row that writes output and whose minimum and
    // maximum argument counts both equal count is chosen; -1 is returned when no row matches.
    const std::vector<RoutineRow>& rows = Routines();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RoutineRow& row = rows[i];
        if ((row.flags & WritesOutput) && row.minArguments == count && row.maxArguments == count) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Holds the state of one compilation and is used once, through Run. The routine, global and
// constant tables live for the whole run, while BeginScope resets the per-scope tables before each
// routine and before the main program.
class Compiler {
  public:
    explicit Compiler(const ScriptProgram& program)
        : program_(program), script_(std::make_shared<CompiledScript>()) {
        script_->dialect = program.dialect;
    }

    std::shared_ptr<CompiledScript> Run() {
        // Must be settled before DeclareGlobals, because its DeclareImplicit pass over the main
        // program reads implicitVariables_.
        implicitVariables_ = ImplicitVariables(program_);
        // Filling routineIndex_ before any body is compiled lets a routine call one that appears
        // later in the list. script_->routines gets the routines in the same order as
        // program_.routines, so one index serves both; main is appended afterwards.
        DeclareGlobals();
        for (std::size_t i = 0; i < program_.routines.size(); ++i) {
            CompileRoutine(program_.routines[i], static_cast<int>(i));
        }
        CompileMain();
        return script_;
    }

  private:
    bool Pascal() const { return program_.dialect == ScriptDialect::Pascal; }

    // Whether assigning a name nothing declares makes it a variable. Basic
    // does so unless Option Explicit, as Visual Basic. In Pascal only a
    // script of loose statements that declares no variable at all does (the
    // windows' sample is one); a program, or a source with a var section
    // anywhere, must declare every variable, as Free Pascal requires, so a
    // misspelt name is an error instead of a new variable.
    static bool ImplicitVariables(const ScriptProgram& program) {
        if (program.explicitVariables) {
            return false;
        }
        if (program.dialect == ScriptDialect::Basic) {
            return true;
        }
        if (!program.globals.empty()) {
            return false;
        }
        // Example: a Pascal source with no global var section and no routine locals gives true. A
        // single local variable in any routine makes it false for the whole script, the main
        // program included.
        return std::none_of(program.routines.begin(), program.routines.end(),
                            [](const Routine& r) { return !r.locals.empty(); });
    }

    // ------------------------------------------------------------ emitting

    int Emit(OpCode op, int a = 0, int b = 0, int c = 0, std::uint8_t flag = 0) {
        // positions stays parallel to code because each Emit appends pos_. That is why callers
        // reset pos_ before emitting, so an instruction reports the statement or expression it
        // belongs to.
        script_->code.push_back(Instruction{op, flag, a, b, c});
        script_->positions.push_back(pos_);
        // The returned index is the handle later passed to PatchJump.
        return static_cast<int>(script_->code.size()) - 1;
    }
    int Here() const { return static_cast<int>(script_->code.size()); }
    // Loop instructions keep their jump target in c, because a and b hold the counter and limit
    // slot. Every other jump keeps it in a; CompareJump keeps its comparison in b.
    void PatchJump(int at, int target) {
        Instruction& i = script_->code[static_cast<std::size_t>(at)];
        if (i.op == OpCode::ForStart || i.op == OpCode::StepStart || i.op == OpCode::ForNext ||
            i.op == OpCode::StepNext) {
            i.c = target;
        } else {
            i.a = target;
        }
    }
    // Each call appends a new entry, even for a value already in the table.
    int Constant(Value value) {
        script_->constants.push_back(std::move(value));
        return static_cast<int>(script_->constants.size()) - 1;
    }
    void PushValue(const Value& value) {
        // An integer that fits an int travels inline in operand a. Reals, strings, booleans and
        // wider integers go into the constant table: 5 becomes PushInteger 5, while 5000000000
        // becomes PushConst with a new constant index.
        if (value.IsInteger() && value.AsInteger() >= std::numeric_limits<int>::min() &&
            value.AsInteger() <= std::numeric_limits<int>::max()) {
            Emit(OpCode::PushInteger, static_cast<int>(value.AsInteger()));
        } else {
            Emit(OpCode::PushConst, Constant(value));
        }
    }
    void Load(const Variable& v) {
        // The operand's sign selects local or global. -operand - 1 undoes GlobalOperand, so
        // operand -3 loads global 2.
        if (v.operand >= 0) {
            Emit(OpCode::LoadLocal, v.operand);
        } else {
            Emit(OpCode::LoadGlobal, -v.operand - 1);
        }
    }
    void Store(const Variable& v) {
        if (v.operand >= 0) {
            Emit(OpCode::StoreLocal, v.operand);
        } else {
            Emit(OpCode::StoreGlobal, -v.operand - 1);
        }
    }
    void CoerceTo(TypeKind target, TypeKind source, SourcePos pos) {
        // No instruction is emitted when the target accepts anything or the kinds already match.
        if (target == TypeKind::Variant || target == source) {
            return;
        }
        // Pascal checks statically only when the source kind is known; a Variant source is left to
        // the run-time Coerce. Integer to Real and conversions between String and Char pass.
        // Anything else fails here, such as Real to Integer or Integer to Boolean. Basic never
        // fails here and always emits the Coerce.
        if (Pascal() && source != TypeKind::Variant) {
            const bool number = target == TypeKind::Integer || target == TypeKind::Real;
            const bool textual = target == TypeKind::String || target == TypeKind::Char;
            const bool fits =
                (target == TypeKind::Real && source == TypeKind::Integer) ||
                (textual && (source == TypeKind::String || source == TypeKind::Char)) ||
                (number && source == target);
            if (!fits) {
                Fail(pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipi incompatibili")));
            }
        }
        Emit(OpCode::Coerce, static_cast<int>(target));
    }

    // ------------------------------------------------------------ constants

    Value ConstantValue(const Expr& e) {
        // Folds a constant expression at compile time with the same ApplyUnary and ApplyBinary the
        // machine uses, so a constant gets the value the expression would have at run time. A name
        // folds only if it is a declared constant; variables, calls and indexing fail. Example:
        // with N = 3, the expression 2 * N + 1 folds to Integer 7.
        switch (e.kind) {
            case Expr::Kind::IntegerLiteral:
                return Value::Integer(e.integer);
            case Expr::Kind::RealLiteral:
                return Value::Real(e.real);
            case Expr::Kind::StringLiteral:
                return Value::String(e.text);
            case Expr::Kind::BooleanLiteral:
                // A boolean literal carries its truth value in the integer field.
                return Value::Boolean(e.integer != 0);
            case Expr::Kind::Name:
                if (const Value* value = FindConstant(e.text)) {
                    return *value;
                }
                break;
            case Expr::Kind::Unary:
            case Expr::Kind::Binary: {
                Value result;
                QString error;
                // Both operands are folded recursively, left first. An error the operator reports,
                // such as one from ApplyBinary, becomes a compile error at this expression.
                const Value first = ConstantValue(*e.operands[0]);
                const bool ok = e.kind == Expr::Kind::Unary
                                    ? ApplyUnary(e.unaryOp, first, program_.dialect, result, error)
                                    : ApplyBinary(e.binaryOp, first, ConstantValue(*e.operands[1]),
                                                  program_.dialect, result, error);
                if (!ok) {
                    Fail(e.pos, error);
                }
                return result;
            }
            default:
                break;
        }
        // Reached by a name that is not a constant and by every other expression kind.
        Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "espressione costante attesa")));
    }

    // Used for array bounds: a Real constant fails here even when it has no fractional part.
    qint64 ConstantInteger(const Expr& e) {
        const Value value = ConstantValue(e);
        if (!value.IsInteger()) {
            Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "numero intero atteso")));
        }
        return value.AsInteger();
    }

    // A name's entry in the routine's `local` table, else in `global`, unless
    // a local name of the other kind (`shadow`) hides the global one.
    template <typename Found, typename Other>
    const Found* ScopedFind(const QString& name, const QHash<QString, Found>& local,
                            const QHash<QString, Other>& shadow,
                            const QHash<QString, Found>& global) const {
        // Example: inside a routine with a local variable x, FindConstant("x") misses
        // localConsts_, then finds x among the locals (the shadow) and returns null, even if a
        // global constant x exists. A local name of either kind thus hides the global one. Outside
        // a routine only the global table is searched.
        const QString key = Key(name);
        if (inRoutine_) {
            if (auto it = local.find(key); it != local.end()) {
                return &it.value();
            }
            if (shadow.contains(key)) {
                return nullptr;
            }
        }
        if (auto it = global.find(key); it != global.end()) {
            return &it.value();
        }
        return nullptr;
    }

    const Value* FindConstant(const QString& name) const {
        return ScopedFind(name, localConsts_, locals_, globalConsts_);
    }

    // Each constant is inserted before the next is folded, so a constant may use any constant
    // declared before it, but not one after it.
    void DeclareConstants(const std::vector<ConstDecl>& consts, QHash<QString, Value>& into) {
        for (const ConstDecl& c : consts) {
            CheckFree(c.name, c.pos);
            into.insert(Key(c.name), ConstantValue(*c.value));
        }
    }

    // ------------------------------------------------------------ types

    // A slot's start value: arrays get their shape (nested arrays are one
    // array of more dimensions).
    SlotInit SlotFor(const TypeSpec& type, Variable& v) {
        // v.kind is set for every type; v.element is set only for arrays.
        v.kind = type.kind;
        if (type.kind != TypeKind::Array) {
            return SlotInit{type.kind, -1, type.pos};
        }
        ArrayShape shape;
        const TypeSpec* t = &type;
        bool tooBig = false;
        // Nested array types flatten into one shape. Example: array[1..3] of array[0..4] of
        // Integer gives the dims 1..3 and 0..4, element Integer and count 15. When an array type
        // has no element type the walk stops there, and the element becomes Variant.
        while (t->kind == TypeKind::Array) {
            for (const ArrayBounds& b : t->bounds) {
                const qint64 low = ConstantInteger(*b.low);
                const qint64 high = ConstantInteger(*b.high);
                // Equal bounds are allowed and give a dimension of one element.
                if (high < low) {
                    Fail(b.low->pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                                  "limiti dell'array non validi")));
                }
                shape.dims.push_back(Dimension{low, high});
            }
            if (!t->element) {
                break;
            }
            t = t->element.get();
        }
        shape.element = t->kind == TypeKind::Array ? TypeKind::Variant : t->kind;
        shape.count = 1;
        for (const Dimension& d : shape.dims) {
            const qint64 size = d.Size();
            // Stops before the multiplication would overflow qint64, or at a size that is not
            // positive, and then saturates count at the maximum. The slot's pos lets the run
            // report an array too large to create at its declaration.
            if (size <= 0 || shape.count > std::numeric_limits<qint64>::max() / size) {
                tooBig = true;
                break;
            }
            shape.count *= size;
        }
        if (tooBig) {
            shape.count = std::numeric_limits<qint64>::max();
        }
        v.element = shape.element;
        script_->shapes.push_back(std::move(shape));
        // The position returned here is the type's; DeclareVariable overwrites it with the
        // declared name's position.
        return SlotInit{TypeKind::Array, static_cast<int>(script_->shapes.size()) - 1, type.pos};
    }

    // ------------------------------------------------------------ scopes

    bool IsRoutineName(const QString& name) const { return routineIndex_.contains(Key(name)); }

    void CheckFree(const QString& name, SourcePos pos) const {
        const QString key = Key(name);
        // Only the current scope is checked, so a local may reuse a global's name and then hides
        // it. Parameters are already in locals_, so a local variable or constant named like a
        // parameter fails here.
        const bool taken = inRoutine_ ? (locals_.contains(key) || localConsts_.contains(key))
                                      : (globals_.contains(key) || globalConsts_.contains(key));
        if (taken) {
            AlreadyDeclared(name, pos);
        }
    }

    // Local slot numbers start after the parameters, matching RoutineInfo::locals. With two
    // parameters, the first NewSlot returns 2 and the second returns 3.
    int NewSlot(SlotInit init) {
        slots_.push_back(init);
        return paramCount_ + static_cast<int>(slots_.size()) - 1;
    }

    void DeclareVariable(const QString& name, const TypeSpec& type, SourcePos pos) {
        CheckFree(name, pos);
        Variable v;
        SlotInit init = SlotFor(type, v);
        // The slot reports the declared name's position rather than its type's.
        init.pos = pos;
        if (inRoutine_) {
            v.operand = NewSlot(init);
            locals_.insert(Key(name), v);
        } else {
            // Globals are numbered in declaration order and encoded with GlobalOperand, so the
            // first global becomes operand -1 and the second -2.
            script_->globals.push_back(init);
            v.operand = GlobalOperand(static_cast<int>(script_->globals.size()) - 1);
            globals_.insert(Key(name), v);
        }
    }

    const Variable* FindVariable(const QString& name) const {
        // Searches local variables, then global variables, unless a local constant of the same
        // name hides the global.
        return ScopedFind(name, locals_, localConsts_, globals_);
    }

    // A function's result is reached through the routine's own name or, in Pascal, through
    // `result`, unless a parameter or local of that name exists. In the main program routine_ is
    // null, so this is always false there.
    bool IsResultName(const QString& name) const {
        if (!routine_ || !routine_->isFunction || locals_.contains(Key(name))) {
            return false;
        }
        return name.compare(routine_->name, Qt::CaseInsensitive) == 0 ||
               (Pascal() && name.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0);
    }

    // A name containing a dot counts as known, as a host member, so it is never declared
    // implicitly.
    bool IsKnownName(const QString& name) const {
        return FindVariable(name) || FindConstant(name) || IsResultName(name) ||
               IsRoutineName(name) || FindRoutine(program_.dialect, name) >= 0 ||
               name.contains(QLatin1Char('.'));
    }

    // Names a scope assigns (or passes by reference) without declaring them.
    void DeclareImplicit(const StmtList& body) {
        // Runs over the whole tree before the body is compiled, so a name assigned anywhere in the
        // scope is already a variable wherever it is read. Example: in Basic, `Print x` followed
        // by `x = 1` compiles the Print as a load of the variable x.
        for (const StmtPtr& s : body) {
            DeclareImplicit(*s);
        }
    }
    void DeclareImplicit(const Stmt& s) {
        if (s.kind == Stmt::Kind::Assign && s.target->kind == Expr::Kind::Name) {
            DeclareImplicitName(s.target->text, s.target->pos);
        }
        // A For counter counts as assigned.
        if (s.kind == Stmt::Kind::For) {
            DeclareImplicitName(s.counter, s.pos);
        }
        // Expressions are walked only to find names passed by reference inside calls.
        for (const Expr* e :
             {s.target.get(), s.value.get(), s.condition.get(), s.limit.get(), s.step.get()}) {
            if (e) {
                DeclareImplicit(*e);
            }
        }
        for (const WriteItem& item : s.writeItems) {
            DeclareImplicit(*item.value);
        }
        DeclareImplicit(s.body);
        DeclareImplicit(s.elseBody);
        for (const CaseArm& arm : s.arms) {
            DeclareImplicit(arm.body);
        }
    }
    void DeclareImplicit(const Expr& e) {
        if (e.kind == Expr::Kind::Call) {
            const std::vector<bool> refs = ReferencePositions(e.text);
            // A name argument whose parameter goes by reference becomes a variable. Arguments
            // beyond the known parameters are ignored.
            for (std::size_t k = 0; k < e.operands.size() && k < refs.size(); ++k) {
                if (refs[k] && e.operands[k]->kind == Expr::Kind::Name) {
                    DeclareImplicitName(e.operands[k]->text, e.operands[k]->pos);
                }
            }
        }
        for (const ExprPtr& operand : e.operands) {
            DeclareImplicit(*operand);
        }
    }
    void DeclareImplicitName(const QString& name, SourcePos pos) {
        // A known name is left alone, so an implicit declaration never shadows a routine, a
        // constant or a host member. Otherwise the name is declared as a Variant in the current
        // scope: a global while declaring the main program, a local inside a routine.
        if (!implicitVariables_ || IsKnownName(name)) {
            return;
        }
        DeclareVariable(name, variantType_, pos);
    }

    // Which arguments of routine `name` go by reference.
    std::vector<bool> ReferencePositions(const QString& name) const {
        std::vector<bool> refs;
        // User routines are consulted first, so one named like a built-in takes over its
        // parameters. Pascal inc and dec take their first argument by reference. A built-in's Out
        // arguments also go by reference. An unknown name gives an empty vector, so nothing is
        // declared from it.
        if (auto it = routineIndex_.find(Key(name)); it != routineIndex_.end()) {
            for (const Param& p : program_.routines[static_cast<std::size_t>(*it)].params) {
                refs.push_back(p.byReference);
            }
        } else if (Pascal() &&
                   (Key(name) == QLatin1String("inc") || Key(name) == QLatin1String("dec"))) {
            refs.push_back(true);
        } else if (const int index = FindRoutine(program_.dialect, name); index >= 0) {
            const RoutineRow& row = Routines()[static_cast<std::size_t>(index)];
            for (int k = 0; k < row.maxArguments; ++k) {
                refs.push_back(row.ArgumentAt(k) == Arg::Out);
            }
        }
        return refs;
    }

    // ------------------------------------------------------------ declarations

    void DeclareGlobals() {
        // The type that DeclareImplicitName gives every implicit variable.
        variantType_.kind = TypeKind::Variant;
        for (std::size_t i = 0; i < program_.routines.size(); ++i) {
            const Routine& r = program_.routines[i];
            // Two routines whose names differ only in case collide here.
            if (routineIndex_.contains(Key(r.name))) {
                AlreadyDeclared(r.name, r.pos);
            }
            routineIndex_.insert(Key(r.name), static_cast<int>(i));
            // The entry point, result slot and locals are filled in when the routine is compiled.
            script_->routines.push_back(
                RoutineInfo{r.name, 0, static_cast<int>(r.params.size()), r.isFunction, -1, {}});
        }
        // Constants are declared before variables, so global array bounds can use global
        // constants. Main's implicit names come after the declared globals, so declared names are
        // found first.
        DeclareConstants(program_.consts, globalConsts_);
        for (const VarDecl& v : program_.globals) {
            DeclareVariable(v.name, *v.type, v.pos);
        }
        // inRoutine_ is still false here, so the main program's implicit variables become globals.
        DeclareImplicit(program_.main);
    }

    void BeginScope(const Routine* routine, int paramCount) {
        // Resets only the per-scope tables; globals, global constants and the routine table carry
        // over to every scope.
        inRoutine_ = true;
        routine_ = routine;
        paramCount_ = paramCount;
        locals_.clear();
        localConsts_.clear();
        slots_.clear();
        loops_.clear();
    }

    void CompileRoutine(const Routine& r, int index) {
        BeginScope(&r, static_cast<int>(r.params.size()));
        RoutineInfo& info = script_->routines[static_cast<std::size_t>(index)];
        info.entry = Here();
        // Parameters take slots 0 to n-1 in order. They get no SlotInit entry, because the call's
        // arguments fill them.
        for (std::size_t k = 0; k < r.params.size(); ++k) {
            const Param& p = r.params[k];
            if (locals_.contains(Key(p.name))) {
                AlreadyDeclared(p.name, p.pos);
            }
            Variable v;
            v.operand = static_cast<int>(k);
            v.kind = p.type ? p.type->kind : TypeKind::Variant;
            if (p.type && p.type->kind == TypeKind::Array) {
                v.element = ElementKind(*p.type);
            }
            locals_.insert(Key(p.name), v);
        }
        resultKind_ = TypeKind::Variant;
        // A function's result takes the first slot after the parameters, so function f(a, b) has
        // its result in slot 2. A declared array result gets its shape through SlotFor.
        if (r.isFunction) {
            resultKind_ = r.resultType ? r.resultType->kind : TypeKind::Variant;
            Variable result;
            const SlotInit init = r.resultType ? SlotFor(*r.resultType, result) : SlotInit{};
            info.resultSlot = NewSlot(init);
        }
        DeclareConstants(r.consts, localConsts_);
        for (const VarDecl& v : r.locals) {
            DeclareVariable(v.name, *v.type, v.pos);
        }
        // Declarations and implicit names are settled before any statement is compiled.
        DeclareImplicit(r.body);
        CompileBody(r.body);
        // The closing Return carries the routine's own position, because the last statement may
        // have left pos_ anywhere.
        pos_ = r.pos;
        Emit(OpCode::Return);
        // Copied after the body, because compiling For and Case statements appends hidden slots to
        // slots_.
        script_->routines[static_cast<std::size_t>(index)].locals = slots_;
    }

    static TypeKind ElementKind(const TypeSpec& type) {
        const TypeSpec* t = &type;
        while (t->kind == TypeKind::Array && t->element) {
            t = t->element.get();
        }
        return t->kind == TypeKind::Array ? TypeKind::Variant : t->kind;
    }

    void CompileMain() {
        BeginScope(nullptr, 0);
        inRoutine_ = true;  // hidden slots of the main program live in its frame
        RoutineInfo info;
        info.name = QStringLiteral("main");
        info.entry = Here();
        CompileBody(program_.main);
        Emit(OpCode::Return);
        info.locals = slots_;
        script_->routines.push_back(std::move(info));
        // The main program is always the last routine, and mainRoutine records its index.
        script_->mainRoutine = static_cast<int>(script_->routines.size()) - 1;
    }

    // ------------------------------------------------------------ statements

    void CompileBody(const StmtList& body) {
        for (const StmtPtr& s : body) {
            CompileStatement(*s);
        }
    }

    void CompileStatement(const Stmt& s) {
        // Sets the statement's position for every instruction it emits, until a nested expression
        // changes pos_.
        pos_ = s.pos;
        switch (s.kind) {
            case Stmt::Kind::Assign:
                CompileAssign(s);
                break;
            case Stmt::Kind::Call:
                // A call statement discards a function's result so the stack stays balanced; a
                // procedure call leaves nothing to pop.
                if (CompileCallExpr(*s.value) != std::nullopt) {
                    Emit(OpCode::Pop);
                }
                break;
            case Stmt::Kind::If: {
                // Layout of `if c then A else B`: the test and its jump to L1, then A, then Jump
                // L2, L1: B, L2. Without an else, the test jumps straight past A.
                const int skip = CompileTestJump(*s.condition);
                CompileBody(s.body);
                if (s.elseBody.empty()) {
                    PatchJump(skip, Here());
                    break;
                }
                const int end = Emit(OpCode::Jump);
                PatchJump(skip, Here());
                CompileBody(s.elseBody);
                PatchJump(end, Here());
                break;
            }
            case Stmt::Kind::While: {
                // The test sits at the top. The body jumps back to it, the exit jump lands past
                // the loop, and continue re-runs the test.
                const int top = Here();
                const int exit = CompileTestJump(*s.condition);
                CompileLoopBody(s, LoopKind::While, top, exit);
                break;
            }
            case Stmt::Kind::Repeat:
                CompileRepeat(s);
                break;
            case Stmt::Kind::For:
                CompileFor(s);
                break;
            case Stmt::Kind::Case:
                CompileCase(s);
                break;
            case Stmt::Kind::Break:
            case Stmt::Kind::Continue:
                CompileLoopJump(s);
                break;
            case Stmt::Kind::Exit:
                if (s.value) {
                    // Exit with a value is allowed only inside a function. The value is coerced to
                    // the result's kind and stored in the result slot before Return.
                    if (!routine_ || !routine_->isFunction) {
                        Fail(s.pos,
                             EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipi incompatibili")));
                    }
                    CoerceTo(resultKind_, CompileExpr(*s.value), s.value->pos);
                    pos_ = s.pos;
                    Emit(OpCode::StoreLocal, ResultSlot());
                }
                Emit(OpCode::Return);
                break;
            case Stmt::Kind::Write:
                CompileWrite(s);
                break;
            case Stmt::Kind::Block:
                CompileBody(s.body);
                break;
        }
    }

    // Reads the result slot through the routine's index by name. It needs routine_ to be set,
    // which the callers ensure through IsResultName or the function check in Exit.
    int ResultSlot() const {
        return script_->routines[static_cast<std::size_t>(routineIndex_.value(Key(routine_->name)))]
            .resultSlot;
    }

    void CompileCondition(const Expr& e) {
        const TypeKind kind = CompileExpr(e);
        // In Pascal a condition whose static kind is neither Boolean nor Variant fails; Basic
        // accepts any kind and leaves its truth to the machine.
        if (Pascal() && kind != TypeKind::Boolean && kind != TypeKind::Variant) {
            Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "condizione non booleana")));
        }
    }

    static bool IsComparison(const Expr& e) {
        // Treats every BinaryOp ordered at or after Equal as a comparison.
        return e.kind == Expr::Kind::Binary && e.binaryOp >= BinaryOp::Equal;
    }

    // The condition and the jump taken when it fails (to be patched).
    int CompileTestJump(const Expr& condition) {
        // A comparison is fused into one CompareJump that compares the two operands and jumps when
        // the comparison fails. Any other condition is computed and then tested with JumpIfFalse.
        if (!IsComparison(condition)) {
            CompileCondition(condition);
            return Emit(OpCode::JumpIfFalse);
        }
        CompileExpr(*condition.operands[0]);
        CompileExpr(*condition.operands[1]);
        pos_ = condition.pos;
        return Emit(OpCode::CompareJump, 0, static_cast<int>(condition.binaryOp));
    }

    // The body of a loop whose test is at `top` and whose exit jump is `exit`
    // (-1 when the loop has none of its own).
    void CompileLoopBody(const Stmt& s, LoopKind kind, int top, int exit) {
        // Pushing the loop record lets break and continue statements in the body find it; nested
        // loops push their own records above it.
        loops_.push_back(Loop{kind, {}, {}});
        CompileBody(s.body);
        pos_ = s.pos;
        Emit(OpCode::Jump, top);
        FinishLoop(top, exit);
    }

    void FinishLoop(int continueTarget, int exit) {
        // The record is taken off the stack before patching, so the enclosing loop is back on top.
        const Loop loop = std::move(loops_.back());
        loops_.pop_back();
        if (exit >= 0) {
            PatchJump(exit, Here());
        }
        for (int at : loop.breaks) {
            PatchJump(at, Here());
        }
        for (int at : loop.continues) {
            PatchJump(at, continueTarget);
        }
    }

    void CompileRepeat(const Stmt& s) {
        // The body runs first and the test follows it. JumpIfFalse goes back to the top, so the
        // loop repeats until the condition is true. Continue goes to the test. There is no exit
        // jump of its own, so only breaks are patched to the end.
        const int top = Here();
        loops_.push_back(Loop{LoopKind::Do, {}, {}});
        CompileBody(s.body);
        const int test = Here();
        pos_ = s.pos;
        CompileCondition(*s.condition);
        Emit(OpCode::JumpIfFalse, top);
        FinishLoop(test, -1);
    }

    void CompileLoopJump(const Stmt& s) {
        // Searches from the innermost loop outwards. Any matches the innermost loop, and a Do jump
        // also matches While loops. Example: a For jump inside a While inside a For passes the
        // While and targets the outer For.
        for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) {
            if (s.loop == LoopKind::Any || s.loop == it->kind ||
                (s.loop == LoopKind::Do && it->kind == LoopKind::While)) {
                const int at = Emit(OpCode::Jump);
                (s.kind == Stmt::Kind::Break ? it->breaks : it->continues).push_back(at);
                return;
            }
        }
        Fail(s.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "istruzione fuori da un ciclo")));
    }

    void CompileFor(const Stmt& s) {
        // The counter must already be a variable. When implicit variables are allowed,
        // DeclareImplicit has already declared it.
        const Variable* found = FindVariable(s.counter);
        if (!found) {
            Fail(s.pos,
                 EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "identificatore sconosciuto: %1"))
                     .arg(s.counter));
        }
        const Variable counter = *found;
        // Arrays and strings can't count, and neither can a Real in Pascal.
        if (counter.kind == TypeKind::Array || counter.kind == TypeKind::String ||
            (Pascal() && counter.kind == TypeKind::Real)) {
            Fail(s.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "tipi incompatibili")));
        }
        // The start value is coerced to the counter's kind and stored once, before the limit is
        // computed.
        CoerceTo(counter.kind, CompileExpr(*s.value), s.value->pos);
        pos_ = s.pos;
        Store(counter);
        // The limit is computed once into a hidden slot, so the body can't change how far the loop
        // runs. Basic reserves the very next slot for the step, where StepStart and StepNext read
        // it at b + 1.
        const int limitSlot = NewSlot(SlotInit{});
        const bool basic = !Pascal();
        if (basic) {
            NewSlot(SlotInit{});  // the step, right after the limit
        }
        CompileExpr(*s.limit);
        pos_ = s.pos;
        Emit(OpCode::StoreLocal, limitSlot);
        if (basic) {
            if (s.step) {
                CompileExpr(*s.step);
            } else {
                // Without a Step, Basic steps by 1, or by -1 when the loop counts down.
                Emit(OpCode::PushInteger, s.downTo ? -1 : 1);
            }
            pos_ = s.pos;
            Emit(OpCode::StoreLocal, limitSlot + 1);
        }
        const std::uint8_t down = s.downTo ? 1 : 0;
        // FinishLoop(next, start) patches this instruction's exit into c, past the loop, and sends
        // continue to the next instruction. A continued iteration therefore still advances the
        // counter, and the next instruction's c jumps back to top.
        const int start =
            Emit(basic ? OpCode::StepStart : OpCode::ForStart, counter.operand, limitSlot, 0, down);
        const int top = Here();
        loops_.push_back(Loop{LoopKind::For, {}, {}});
        CompileBody(s.body);
        pos_ = s.pos;
        const int next =
            Emit(basic ? OpCode::StepNext : OpCode::ForNext, counter.operand, limitSlot, top, down);
        FinishLoop(next, start);
    }

    // The selector is computed once into a hidden slot. Each arm tests its labels in order, and
    // any true label jumps into the arm's body. When none hits, Jump goes on to the next arm's
    // tests. After a body, Jump goes to the end, so at most one arm runs, and the else body runs
    // only when every arm misses.
    void CompileCase(const Stmt& s) {
        CompileExpr(*s.condition);
        pos_ = s.pos;
        const int selector = NewSlot(SlotInit{});
        Emit(OpCode::StoreLocal, selector);
        std::vector<int> ends;
        for (const CaseArm& arm : s.arms) {
            std::vector<int> hits;
            for (const CaseLabel& label : arm.labels) {
                pos_ = arm.pos;
                CompileLabelTest(label, selector);
                hits.push_back(Emit(OpCode::JumpIfTrue));
            }
            const int miss = Emit(OpCode::Jump);
            for (int at : hits) {
                PatchJump(at, Here());
            }
            CompileBody(arm.body);
            ends.push_back(Emit(OpCode::Jump));
            PatchJump(miss, Here());
        }
        CompileBody(s.elseBody);
        for (int at : ends) {
            PatchJump(at, Here());
        }
    }

    // Leaves the label's truth on the stack for the JumpIfTrue that follows. A range compares
    // selector >= low and selector <= high and combines them with And. When the first test is
    // false, JumpIfFalseKeep skips the second test with false left on the stack. Example: 3..5
    // with selector 7: 7 >= 3 holds, 7 <= 5 fails, and And gives false.
    void CompileLabelTest(const CaseLabel& label, int selector) {
        Emit(OpCode::LoadLocal, selector);
        CompileExpr(*label.low);
        // A comparison label applies its own operator with the selector on the left.
        if (label.isComparison) {
            Emit(OpCode::Binary, static_cast<int>(label.comparison));
            return;
        }
        if (!label.high) {
            Emit(OpCode::Binary, static_cast<int>(BinaryOp::Equal));
            return;
        }
        Emit(OpCode::Binary, static_cast<int>(BinaryOp::GreaterEqual));
        const int skip = Emit(OpCode::JumpIfFalseKeep);
        Emit(OpCode::LoadLocal, selector);
        CompileExpr(*label.high);
        Emit(OpCode::Binary, static_cast<int>(BinaryOp::LessEqual));
        Emit(OpCode::Binary, static_cast<int>(BinaryOp::And));
        PatchJump(skip, Here());
    }

    void CompileWrite(const Stmt& s) {
        // Each item pushes its value, then its width and its decimals if given. The flag bits tell
        // Write which of them are above the value. A comma after an item pads to the next zone.
        for (const WriteItem& item : s.writeItems) {
            CompileExpr(*item.value);
            int flags = 0;
            if (item.width) {
                CompileExpr(*item.width);
                flags |= WriteWidth;
            }
            if (item.decimals) {
                CompileExpr(*item.decimals);
                flags |= WriteDecimals;
            }
            pos_ = item.value->pos;
            Emit(OpCode::Write, flags);
            if (item.separatorAfter == ',') {
                Emit(OpCode::WriteZone);
            }
        }
        pos_ = s.pos;
        // Without a newline the line stays pending, so the next write continues it.
        if (s.newline) {
            Emit(OpCode::WriteLine);
        }
    }

    // ------------------------------------------------------------ assignment

    void CompileAssign(const Stmt& s) {
        const Expr& target = *s.target;
        // An assignment to a function's result name stores into the result slot.
        if (IsResultName(target.text) && target.kind == Expr::Kind::Name) {
            CoerceTo(resultKind_, CompileExpr(*s.value), s.value->pos);
            pos_ = s.pos;
            Emit(OpCode::StoreLocal, ResultSlot());
            return;
        }
        // The value is computed before the indexes, so it lies below them as StoreElement expects,
        // and it is coerced to the element's kind.
        const Place place = ResolvePlace(target, true);
        if (place.kind == Place::Kind::Element) {
            CoerceTo(place.variable.element, CompileExpr(*s.value), s.value->pos);
            EmitElement(OpCode::StoreElement, place.variable.operand, target, s.pos);
            return;
        }
        CoerceTo(place.variable.kind, CompileExpr(*s.value), s.value->pos);
        pos_ = s.pos;
        Store(place.variable);
    }

    // The variable an Index (or Basic array Call) expression names, and its
    // indexes; a[i][j] is a[i, j].
    const Expr* IndexedName(const Expr& e, std::vector<const Expr*>& indexes) const {
        // In Basic, a(i, j) parses as a Call, so its operands are the indexes and the call itself
        // names the variable. For nested Index expressions the base is walked first: a[i][j]
        // collects i from the inner expression, then j, giving the indexes i and j.
        if (e.kind == Expr::Kind::Call) {
            for (const ExprPtr& operand : e.operands) {
                indexes.push_back(operand.get());
            }
            return &e;
        }
        const Expr* base = e.operands[0].get();
        const Expr* name = base->kind == Expr::Kind::Index ? IndexedName(*base, indexes) : base;
        for (std::size_t k = 1; k < e.operands.size(); ++k) {
            indexes.push_back(e.operands[k].get());
        }
        return name;
    }

    // Loads or stores (`op`) the element of `variable` that `target` names.
    // One or two indexes that are plain variables go into the instruction.
    void EmitElement(OpCode op, int variable, const Expr& target, SourcePos pos) {
        // Fast path: when there are one or two indexes and every one is a plain variable (not a
        // result name), a single LoadElementAt or StoreElementAt carries their operands in b and
        // c, with the count in flag. Example: a[i, j] with i in slot 3 and j as global 0 gives b =
        // 3 and c = -1. Otherwise the indexes are computed onto the stack.
        std::vector<const Expr*> indexes;
        IndexedName(target, indexes);
        std::vector<int> operands;
        for (const Expr* index : indexes) {
            const Variable* v = index->kind == Expr::Kind::Name && !IsResultName(index->text)
                                    ? FindVariable(index->text)
                                    : nullptr;
            if (v) {
                operands.push_back(v->operand);
            }
        }
        const std::size_t count = indexes.size();
        pos_ = pos;
        // operands is as long as indexes only when every index resolved to a variable.
        if (operands.size() == count && (count == 1 || count == 2)) {
            Emit(op == OpCode::LoadElement ? OpCode::LoadElementAt : OpCode::StoreElementAt,
                 variable, operands[0], count == 2 ? operands[1] : 0,
                 static_cast<std::uint8_t>(count));
            return;
        }
        for (const Expr* index : indexes) {
            CompileExpr(*index);
        }
        pos_ = pos;
        Emit(op, variable, static_cast<int>(count));
    }

    // Pushes just the indexes that RefElement consumes.
    void CompileIndexes(const Expr& target) {
        std::vector<const Expr*> indexes;
        IndexedName(target, indexes);
        for (const Expr* index : indexes) {
            CompileExpr(*index);
        }
    }

    // What `e` names as a place to store into (or to pass by reference).
    Place ResolvePlace(const Expr& e, bool forAssignment) {
        Place place;
        // A Call counts as an element only when its name is a variable, which is how Basic reads
        // arrays. Indexing a String or Char makes the place's element Char.
        if (e.kind == Expr::Kind::Index || (e.kind == Expr::Kind::Call && FindVariable(e.text))) {
            const Expr* name = nullptr;
            const Variable* v = IndexedVariable(e, name, place.indexCount);
            if (!v) {
                NotAVariable(*name, forAssignment);
            }
            place.kind = Place::Kind::Element;
            place.variable = *v;
            if (v->kind == TypeKind::String || v->kind == TypeKind::Char) {
                place.variable.element = TypeKind::Char;
            }
            return place;
        }
        if (e.kind == Expr::Kind::Name) {
            if (const Variable* v = FindVariable(e.text)) {
                place.variable = *v;
                return place;
            }
        }
        // Anything else fails, such as a literal, a constant, a call or an operator expression.
        NotAVariable(e, forAssignment);
    }

    [[noreturn]] void NotAVariable(const Expr& e, bool forAssignment) {
        // An unknown name gets the unknown-identifier error. A known name that is not a variable
        // gets the message for an assignment or for a by-reference argument, depending on
        // forAssignment.
        if (e.kind == Expr::Kind::Name && !IsKnownName(e.text)) {
            Fail(e.pos,
                 EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "identificatore sconosciuto: %1"))
                     .arg(e.text));
        }
        Fail(e.pos, forAssignment
                        ? EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                       "non si può assegnare un valore a %1"))
                              .arg(e.text)
                        : EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                       "argomento per riferimento non variabile"
                                                       " nella chiamata di %1"))
                              .arg(e.text));
    }

    // ------------------------------------------------------------ expressions

    TypeKind CompileExpr(const Expr& e) {
        // Restoring pos_ returns the enclosing position once a nested expression is done, so the
        // caller's own later instructions carry the right position.
        const SourcePos saved = pos_;
        pos_ = e.pos;
        const TypeKind kind = CompileExprAt(e);
        pos_ = saved;
        return kind;
    }

    TypeKind CompileExprAt(const Expr& e) {
        switch (e.kind) {
            case Expr::Kind::IntegerLiteral:
            case Expr::Kind::RealLiteral:
            case Expr::Kind::StringLiteral:
            case Expr::Kind::BooleanLiteral: {
                const Value value = ConstantValue(e);
                PushValue(value);
                return StaticKind(value);
            }
            case Expr::Kind::Name:
                return CompileName(e);
            case Expr::Kind::Call:
                // A variable used as a call is a Basic array element read, unless the name is the
                // function's own result name, in which case it is a recursive call.
                if (FindVariable(e.text) && !IsResultName(e.text)) {
                    return CompileElementLoad(e);
                }
                // Using a call that returns nothing as a value fails.
                if (const std::optional<TypeKind> kind = CompileCallExpr(e)) {
                    return *kind;
                }
                Fail(e.pos, NoValue(e.text));
            case Expr::Kind::Index:
                return CompileElementLoad(e);
            case Expr::Kind::Member:
                Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "routine sconosciuta: %1"))
                                .arg(e.text));
            case Expr::Kind::Unary: {
                const TypeKind kind = CompileExpr(*e.operands[0]);
                pos_ = e.pos;
                Emit(OpCode::Unary, static_cast<int>(e.unaryOp));
                // `not` on anything other than a Boolean gives Variant, since it may act on bits;
                // the other unary operators keep the operand's kind.
                return e.unaryOp == UnaryOp::Not && kind != TypeKind::Boolean ? TypeKind::Variant
                                                                              : kind;
            }
            case Expr::Kind::Binary:
                return CompileBinary(e);
        }
        return TypeKind::Variant;
    }

    // Values with any other tag are typed Variant.
    static TypeKind StaticKind(const Value& value) {
        switch (value.Tag()) {
            case ValueTag::Integer:
                return TypeKind::Integer;
            case ValueTag::Real:
                return TypeKind::Real;
            case ValueTag::Boolean:
                return TypeKind::Boolean;
            case ValueTag::String:
                return TypeKind::String;
            default:
                return TypeKind::Variant;
        }
    }

    static QString NoValue(const QString& name) {
        return EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "%1 non restituisce un valore"))
            .arg(name);
    }

    TypeKind CompileName(const Expr& e) {
        // Resolution order: the result name, then variables, constants, and finally a routine
        // named without parentheses, which is compiled as a call with no arguments.
        if (IsResultName(e.text)) {
            Emit(OpCode::LoadLocal, ResultSlot());
            return resultKind_;
        }
        if (const Variable* v = FindVariable(e.text)) {
            Load(*v);
            return v->kind;
        }
        if (const Value* value = FindConstant(e.text)) {
            PushValue(*value);
            return StaticKind(*value);
        }
        // A bare routine name or a dotted host member is a call without arguments.
        if (IsRoutineName(e.text) || FindRoutine(program_.dialect, e.text) >= 0 ||
            e.text.contains(QLatin1Char('.'))) {
            if (const std::optional<TypeKind> kind = CompileCallExpr(e)) {
                return *kind;
            }
            Fail(e.pos, NoValue(e.text));
        }
        Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "identificatore sconosciuto: %1"))
                        .arg(e.text));
    }

    // The variable an element expression indexes (null if none), the
    // expression naming it and the count of indexes.
    const Variable* IndexedVariable(const Expr& e, const Expr*& name, int& count) const {
        std::vector<const Expr*> indexes;
        name = IndexedName(e, indexes);
        count = static_cast<int>(indexes.size());
        // Only a Name or a Call base can name a variable.
        return name->kind == Expr::Kind::Name || name->kind == Expr::Kind::Call
                   ? FindVariable(name->text)
                   : nullptr;
    }

    TypeKind CompileElementLoad(const Expr& e) {
        const Expr* name = nullptr;
        int count = 0;
        const Variable* v = IndexedVariable(e, name, count);
        if (!v) {
            // Tells an unknown name apart from a known name that is not an array variable.
            if (name->kind == Expr::Kind::Name && !IsKnownName(name->text)) {
                Fail(name->pos,
                     EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "identificatore sconosciuto: %1"))
                         .arg(name->text));
            }
            Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "variabile array attesa")));
        }
        const Variable variable = *v;
        EmitElement(OpCode::LoadElement, variable.operand, e, e.pos);
        // Indexing a String or Char gives a Char, an array gives its element kind, and anything
        // else gives Variant.
        if (variable.kind == TypeKind::String || variable.kind == TypeKind::Char) {
            return TypeKind::Char;
        }
        return variable.kind == TypeKind::Array ? variable.element : TypeKind::Variant;
    }

    TypeKind CompileBinary(const Expr& e) {
        const BinaryOp op = e.binaryOp;
        const TypeKind left = CompileExpr(*e.operands[0]);
        const Expr& second = *e.operands[1];
        // For `x + 5`, where the literal fits an int, no push is needed: AddInteger 5 acts on the
        // value on top, and the result kind is worked out as if the right side were Integer.
        if (op == BinaryOp::Add && second.kind == Expr::Kind::IntegerLiteral &&
            second.integer >= std::numeric_limits<int>::min() &&
            second.integer <= std::numeric_limits<int>::max()) {
            pos_ = e.pos;
            Emit(OpCode::AddInteger, static_cast<int>(second.integer));
            return BinaryKind(op, left, TypeKind::Integer);
        }
        int skip = -1;
        // Pascal `and` and `or` short-circuit. When the left side decides the result, the Keep
        // jump skips the right side and the operator, leaving the left value as the result. Basic
        // always computes both sides.
        if (Pascal() && (op == BinaryOp::And || op == BinaryOp::Or)) {
            pos_ = e.pos;
            skip = Emit(op == BinaryOp::And ? OpCode::JumpIfFalseKeep : OpCode::JumpIfTrueKeep);
        }
        const TypeKind right = CompileExpr(*e.operands[1]);
        pos_ = e.pos;
        // `+` gets its own instruction, which has a fast path for two integers.
        if (op == BinaryOp::Add) {
            Emit(OpCode::Add);
        } else {
            Emit(OpCode::Binary, static_cast<int>(op));
        }
        if (skip >= 0) {
            PatchJump(skip, Here());
        }
        return BinaryKind(op, left, right);
    }

    static TypeKind BinaryKind(BinaryOp op, TypeKind left, TypeKind right) {
        // Static result kinds: String and Char add to String. Two Integers give Integer, mixed
        // numbers give Real, and anything with an unknown kind gives Variant. Divide and Power are
        // always Real, so 6 / 3 is typed Real. The default case covers the comparisons, which give
        // Boolean.
        const auto both = [&](TypeKind k) { return left == k && right == k; };
        const bool numbers = (left == TypeKind::Integer || left == TypeKind::Real) &&
                             (right == TypeKind::Integer || right == TypeKind::Real);
        switch (op) {
            case BinaryOp::Add:
                if ((left == TypeKind::String || left == TypeKind::Char) &&
                    (right == TypeKind::String || right == TypeKind::Char)) {
                    return TypeKind::String;
                }
                [[fallthrough]];
            case BinaryOp::Subtract:
            case BinaryOp::Multiply:
                if (both(TypeKind::Integer)) {
                    return TypeKind::Integer;
                }
                return numbers ? TypeKind::Real : TypeKind::Variant;
            case BinaryOp::Divide:
            case BinaryOp::Power:
                return TypeKind::Real;
            case BinaryOp::IntDivide:
            case BinaryOp::Modulo:
            case BinaryOp::Shl:
            case BinaryOp::Shr:
                return TypeKind::Integer;
            case BinaryOp::Concat:
                return TypeKind::String;
            case BinaryOp::And:
            case BinaryOp::Or:
            case BinaryOp::Xor:
                // Two Booleans give Boolean and two Integers give Integer (bitwise); any other mix
                // is Variant.
                if (both(TypeKind::Boolean) || both(TypeKind::Integer)) {
                    return left;
                }
                return TypeKind::Variant;
            default:
                return TypeKind::Boolean;
        }
    }

    // ------------------------------------------------------------ calls

    // Compiles a call; the result's kind, or nothing for a routine without
    // one.
    std::optional<TypeKind> CompileCallExpr(const Expr& e) {
        if (e.kind != Expr::Kind::Call && e.kind != Expr::Kind::Name) {
            Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "routine sconosciuta: %1"))
                            .arg(e.text));
        }
        // Calling a variable as a routine fails.
        if (e.kind == Expr::Kind::Call && FindVariable(e.text)) {
            Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "routine sconosciuta: %1"))
                            .arg(e.text));
        }
        // Lookup order: user routines, host members, Pascal inc and dec, then built-ins. A user
        // routine named like a built-in therefore wins.
        if (auto it = routineIndex_.find(Key(e.text)); it != routineIndex_.end()) {
            return CompileUserCall(e, *it);
        }
        if (const int count = HostMemberArguments(e.text); count >= 0) {
            // Example: Output.Lines.Add(s) compiles as the output-writing built-in that takes
            // exactly one argument.
            return CompileBuiltInCall(e, OutputRoutine(count));
        }
        if (Pascal() &&
            (Key(e.text) == QLatin1String("inc") || Key(e.text) == QLatin1String("dec"))) {
            CompileIncrement(e);
            // inc and dec return nothing, so using them as a value fails.
            return std::nullopt;
        }
        if (const int index = FindRoutine(program_.dialect, e.text); index >= 0) {
            return CompileBuiltInCall(e, index);
        }
        Fail(e.pos,
             EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "routine sconosciuta: %1")).arg(e.text));
    }

    // The message reports expected as the count the routine needs.
    [[noreturn]] void WrongCount(const Expr& e, int expected) {
        Fail(e.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                 "numero di argomenti errato per %1: attesi %2"))
                        .arg(e.text)
                        .arg(expected));
    }

    // One argument: its value, or a reference to the variable or element it names.
    void CompileArgument(const Expr& arg, bool byReference, const QString& routine, TypeKind kind) {
        if (!byReference) {
            CoerceTo(kind, CompileExpr(arg), arg.pos);
            return;
        }
        // Only a name, an index expression, or a call whose name is a variable can stand for
        // storage.
        const bool placeLike = arg.kind == Expr::Kind::Name || arg.kind == Expr::Kind::Index ||
                               (arg.kind == Expr::Kind::Call && FindVariable(arg.text));
        if (!placeLike || (arg.kind == Expr::Kind::Name && !FindVariable(arg.text))) {
            // In Basic, an expression, or a name that is not a variable, is passed as a copy. In
            // Pascal it is an error, reported as an unknown identifier when the name isn't known
            // at all.
            if (!Pascal()) {
                // Basic hands an expression to a ByRef parameter as a copy.
                CoerceTo(kind, CompileExpr(arg), arg.pos);
                return;
            }
            if (arg.kind == Expr::Kind::Name && !IsKnownName(arg.text)) {
                NotAVariable(arg, false);
            }
            Fail(arg.pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                       "argomento per riferimento non variabile"
                                                       " nella chiamata di %1"))
                              .arg(routine));
        }
        // An element reference pushes its indexes and then RefElement. A plain variable becomes
        // RefLocal or RefGlobal; a local slot that already holds a reference passes that reference
        // on, so a by-reference parameter can be forwarded to another routine.
        const Place place = ResolvePlace(arg, false);
        if (place.kind == Place::Kind::Element) {
            CompileIndexes(arg);
            pos_ = arg.pos;
            Emit(OpCode::RefElement, place.variable.operand, place.indexCount);
        } else if (place.variable.operand >= 0) {
            Emit(OpCode::RefLocal, place.variable.operand);
        } else {
            Emit(OpCode::RefGlobal, -place.variable.operand - 1);
        }
    }

    std::optional<TypeKind> CompileUserCall(const Expr& e, int index) {
        const Routine& r = program_.routines[static_cast<std::size_t>(index)];
        // User routines take exactly their parameter count.
        if (e.operands.size() != r.params.size()) {
            WrongCount(e, static_cast<int>(r.params.size()));
        }
        for (std::size_t k = 0; k < r.params.size(); ++k) {
            const Param& p = r.params[k];
            // Arguments are pushed left to right, each coerced to its parameter's type, and they
            // become the callee's first slots.
            CompileArgument(*e.operands[k], p.byReference, r.name,
                            p.type ? p.type->kind : TypeKind::Variant);
        }
        pos_ = e.pos;
        Emit(OpCode::Call, index, static_cast<int>(r.params.size()));
        if (!r.isFunction) {
            return std::nullopt;
        }
        // A function declared without a result type gives Variant.
        return r.resultType ? r.resultType->kind : TypeKind::Variant;
    }

    // A call of a built-in routine: the arity, the kinds of the arguments
    // known here and the result's kind come from its row; an argument of a
    // kind not known until run time is checked by the machine.
    std::optional<TypeKind> CompileBuiltInCall(const Expr& e, int index) {
        const RoutineRow& row = Routines()[static_cast<std::size_t>(index)];
        const int count = static_cast<int>(e.operands.size());
        // A negative maxArguments means no upper limit. The error reports minArguments as the
        // expected count.
        if (count < row.minArguments || (row.maxArguments >= 0 && count > row.maxArguments)) {
            WrongCount(e, row.minArguments);
        }
        for (int k = 0; k < count; ++k) {
            const Expr& arg = *e.operands[static_cast<std::size_t>(k)];
            const Arg kind = row.ArgumentAt(k);
            // Out arguments go by reference and accept any kind.
            if (kind == Arg::Out) {
                CompileArgument(arg, true, e.text, TypeKind::Variant);
                continue;
            }
            // Other arguments are compiled by value and their static kind is checked against the
            // row; kinds known only at run time are left to the machine.
            if (const TypeKind type = CompileExpr(arg); !MayAccept(kind, type)) {
                Fail(arg.pos, ArgumentKindError(e.text, k + 1, kind, type));
            }
        }
        pos_ = e.pos;
        Emit(OpCode::CallRoutine, index, count);
        // Result kinds other than None, Integer and String are typed Variant.
        switch (row.result) {
            case RoutineResult::None:
                return std::nullopt;
            case RoutineResult::Integer:
                return TypeKind::Integer;
            case RoutineResult::String:
                return TypeKind::String;
            default:
                return TypeKind::Variant;
        }
    }

    // inc(x[, n]) and dec(x[, n]): x := x + n in place.
    void CompileIncrement(const Expr& e) {
        // Takes one or two arguments; the error reports one.
        if (e.operands.empty() || e.operands.size() > 2) {
            WrongCount(e, 1);
        }
        const Expr& target = *e.operands[0];
        const Place place = ResolvePlace(target, false);
        const bool element = place.kind == Place::Kind::Element;
        // An element target calls EmitElement for both the load and the store, so its index
        // expressions are compiled, and run, twice.
        if (element) {
            EmitElement(OpCode::LoadElement, place.variable.operand, target, e.pos);
        } else {
            Load(place.variable);
        }
        if (e.operands.size() == 2) {
            CompileExpr(*e.operands[1]);
        } else {
            Emit(OpCode::PushInteger, 1);
        }
        pos_ = e.pos;
        // Example: inc(x, 3) emits Load x, PushInteger 3, Add, Store x. dec uses Subtract instead,
        // and no Coerce to the variable's kind is emitted.
        if (Key(e.text) == QLatin1String("inc")) {
            Emit(OpCode::Add);
        } else {
            Emit(OpCode::Binary, static_cast<int>(BinaryOp::Subtract));
        }
        if (element) {
            EmitElement(OpCode::StoreElement, place.variable.operand, target, e.pos);
        } else {
            Store(place.variable);
        }
    }

    const ScriptProgram& program_;
    std::shared_ptr<CompiledScript> script_;
    // The Variant type that every implicit variable is declared with.
    TypeSpec variantType_;
    // The position stamped on each instruction Emit appends.
    SourcePos pos_;
    bool implicitVariables_ = true;

    // Lowercased routine name to its index in both program_.routines and script_->routines.
    QHash<QString, int> routineIndex_;
    QHash<QString, Variable> globals_;
    QHash<QString, Value> globalConsts_;

    // Per-scope state from here on, reset by BeginScope.
    bool inRoutine_ = false;
    const Routine* routine_ = nullptr;
    TypeKind resultKind_ = TypeKind::Variant;
    int paramCount_ = 0;
    QHash<QString, Variable> locals_;
    QHash<QString, Value> localConsts_;
    // The start value of each local slot after the parameters, in slot order, including the hidden
    // slots of For and Case.
    std::vector<SlotInit> slots_;
    std::vector<Loop> loops_;
};

}  // namespace

// A fresh Compiler handles every call. On failure only the error is assigned and the script is
// not.
CompileResult Compile(const ScriptProgram& program) {
    CompileResult result;
    try {
        result.script = Compiler(program).Run();
    } catch (const CompileFailure& failure) {
        result.error = failure.error;
    }
    return result;
}

}  // namespace radar::script
