#pragma once

// The lottery routines scripts call. They do not know the script engine: the
// engine looks a routine up in LotteryRoutines(), converts its arguments into
// LibraryValues and calls LotteryLibrary::Call by the routine's index.

#include "core/calendar_dates.h"

#include <QString>
#include <functional>
#include <variant>
#include <vector>

namespace radar {

class DrawArchive;
struct AnalysisPeriod;

// A script value as the library sees it: nothing, an integer, a floating-point
// number or a text.
using LibraryValue = std::variant<std::monostate, qint64, double, QString>;

class LotteryLibrary;
struct LibraryCall;

struct LibraryRoutine {
    enum class Result { None, Integer, Text };
    // What an argument must be: Integer and Text only those, Number an
    // integer or a floating-point number; a Stored argument is written back
    // and its value not read.
    enum class Argument { Integer, Number, Text, Stored };
    class Arguments;
    using Handler = LibraryCall (*)(const LotteryLibrary& library, Arguments& arguments);

    const char* name;
    std::vector<Argument> arguments;
    Result result;
    bool writesOutput;
    bool readsArchive;
    Handler handler;
    // From `arguments`: their count, and the positions (from 0) of the
    // Stored ones, which the routine writes back.
    int argumentCount;
    std::vector<int> byReference;
};

// Every routine, in the order an engine registers them.
const std::vector<LibraryRoutine>& LotteryRoutines();

// The index in LotteryRoutines() of the routine called `name`, whatever its
// letter case (both dialects ignore case); -1 when there is none.
int FindLotteryRoutine(const QString& name);

// The outcome of one call: the result (nothing for a routine without one) or,
// when `error` is not empty, the message the script stops with.
struct LibraryCall {
    LibraryValue result;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The routines over the live archive and period: each call reads them as they
// are at that moment, so a draw added or a period changed since the library
// was made is seen.
class LotteryLibrary {
  public:
    using LineSink = std::function<void(const QString& line)>;
    using ClearSink = std::function<void()>;

    // `writeLine` appends one line to the output pane, `clearOutput` empties it.
    LotteryLibrary(const DrawArchive& archive, const AnalysisPeriod& period, LineSink writeLine,
                   ClearSink clearOutput);

    // Runs routine `routineIndex` of LotteryRoutines() on `arguments`; the
    // by-reference arguments receive their values only when the call succeeds.
    LibraryCall Call(int routineIndex, std::vector<LibraryValue>& arguments) const;

    // What the routines read and write, as they are at the moment.
    const DrawArchive& Archive() const { return archive_; }
    const AnalysisPeriod& Period() const { return period_; }
    void WriteLine(const QString& line) const;
    void ClearOutput() const;

  private:
    const DrawArchive& archive_;
    const AnalysisPeriod& period_;
    LineSink writeLine_;
    ClearSink clearOutput_;
};

// `x` brought into 1..42 by steps of 42.
int Fuori42(qint64 x);

// The line ScriviEstrazione writes: `prefix`, then the six drawn numbers of
// `draw` in decimal joined by `separator` (one blank when it is empty).
QString DrawLine(const DrawArchive& archive, int draw, const QString& separator,
                 const QString& prefix);

// The long name of the month (1..12) or of the weekday of `day` in the
// current locale, which the language switch sets, with a capital initial.
QString LongMonthName(int month);
QString LongWeekdayName(DayNumber day);

struct DateTimeParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

// Date-time numbers count whole days from 30 December 1899 and give the time
// of day as the fraction. The date comes from `date`'s whole part, the time
// from `time`'s fraction (milliseconds dropped). False when `date` is not a day
// of the years 1 to 9999 or either value is not a finite number.
bool DecodeDateAndTime(double date, double time, DateTimeParts& parts);

}  // namespace radar
