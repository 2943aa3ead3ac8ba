#pragma once

// The built-in routines of each dialect (beyond the lottery routines), and
// the number formats both dialects write: Free Pascal's for write/writeln and
// FloatToStr, Visual Basic's for Print, CStr and Str.

#include "script/script_value.h"
#include "script/syntax_tree.h"

#include <QString>
#include <functional>
#include <random>
#include <vector>

namespace radar::script {

struct StandardRoutine {
    const char* name;
    int minArguments;
    int maxArguments;  // -1: any number from minArguments on
    int id;
};

// The routines of `dialect`; FindStandardRoutine gives one by name, whatever
// its letter case, or null.
const std::vector<StandardRoutine>& StandardRoutines(ScriptDialect dialect);
const StandardRoutine* FindStandardRoutine(ScriptDialect dialect, const QString& name);

// What a built-in needs of the run.
struct StandardContext {
    ScriptDialect dialect;
    std::mt19937_64& random;
    qint64 maxStringLength;
    // Told of the work a long routine does, in units of about one
    // instruction, as it goes; false when the run stops, and the routine
    // gives up.
    std::function<bool(qint64 units)> work;
};

// Runs built-in `id` on `count` arguments; false leaves the message in `error`.
bool CallStandard(int id, const Value* arguments, int count, StandardContext& context,
                  Value& result, QString& error);

// Free Pascal's write of a real: scientific form of 24 columns without a
// width, scientific of `width` columns with one, fixed with `decimals`.
QString PascalRealText(double value, int width = -1, int decimals = -1);
// Free Pascal's FloatToStr: at most 15 significant digits, shortest form.
QString PascalFloatToStr(double value);
// Visual Basic's CStr of a real: at most 15 significant digits, shortest form.
QString BasicRealText(double value);

// A value as write (Pascal) or Print/CStr (Basic) shows it, without width.
QString ValueText(const Value& value, ScriptDialect dialect);

// A text as a number, as QString::toDouble reads it (blanks around it
// allowed), in time proportional to its length: a long text is first reduced
// to the same number written short.
double TextToDouble(QStringView text, bool* ok);

// Banker's rounding (half to even), as Free Pascal's round and Basic's CInt.
double RoundHalfEven(double value);

}  // namespace radar::script
