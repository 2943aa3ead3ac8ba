#pragma once

// The built-in routines of each dialect (beyond the lottery routines), and
// the number formats both dialects write: Free Pascal's for write/writeln and
// FloatToStr, Visual Basic's for Print, CStr and Str.

#include "script/routine_table.h"
#include "script/script_value.h"
#include "script/syntax_tree.h"

#include <QString>
#include <vector>

namespace radar::script {

// The rows of the dialects' built-in routines, for the routine table.
const std::vector<RoutineRow>& StandardRoutineRows();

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
