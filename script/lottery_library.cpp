/*
 * Implements the routines scripts call on the lottery archive. A fixed table pairs each routine's
 * name and argument kinds with a handler. LotteryLibrary::Call checks the index and the argument
 * count, wraps the caller's value vector in an Arguments reader and runs the handler. Handlers
 * read typed arguments through that reader, which keeps only the first type error, and return a
 * LibraryCall built by Success or Failure. Draw routines go through WithDraw, which checks the
 * draw number before reading the archive, and by-reference results are written straight into the
 * caller's vector.
 */
#include "lottery_library.h"

#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "core/lotto_game.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace radar {

namespace {

// Positions of a draw: the six drawn numbers and the spare slot.
constexpr int DrawSlots = NumbersPerDraw + 1;

// Days from 1 January of year 1 to 30 December 1899, and from 30 December 1899
// to 31 December 9999: the span of dates a date-time number can name.
constexpr double FirstDateTimeDay = -693593.0;
constexpr double LastDateTimeDay = 2958465.0;
constexpr qint64 MillisecondsPerDay = 86400000;

// A call that failed with `message`; its result stays the default LibraryValue, monostate.
LibraryCall Failure(QString message) {
    LibraryCall call;
    call.error = std::move(message);
    return call;
}

// A call that succeeded; the default result, monostate, is what routines without a result give
// back.
LibraryCall Success(LibraryValue result = {}) {
    LibraryCall call;
    call.result = std::move(result);
    return call;
}

// A value as the user reads numbers: the decimal comma, no thousands marks.
QString NumberText(double value) {
    // The default locale is read at each call, so the text follows a language change; 'g' with 15
    // significant digits keeps a value such as 0.1 from showing its binary rounding error.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// Only the first character is upper-cased; the rest stays as the locale gives it, and an empty
// name comes back empty.
QString CapitalInitial(QString name) {
    if (!name.isEmpty()) {
        name[0] = name.at(0).toUpper();
    }
    return name;
}

}  // namespace

// The arguments of one call, read by kind; the first wrong one leaves its
// message in `error`.
class LibraryRoutine::Arguments {
  public:
    // `routine` is a name of LotteryRoutines(), which outlives every call; it
    // becomes text only for a message, so a call pays nothing for it.
    Arguments(const char* routine, std::vector<LibraryValue>& values)
        : routine_(routine), values_(values) {}

    // Only a stored integer passes: a floating-point 3.0 or a text fails, with no conversion.
    std::optional<qint64> Integer(int k) {
        if (const qint64* value = std::get_if<qint64>(&At(k))) {
            return *value;
        }
        Fail(QCoreApplication::translate("LotteryLibrary",
                                         "%1: l'argomento %2 deve essere un numero intero"),
             k);
        return std::nullopt;
    }

    // Either numeric kind passes, an integer being widened to double, which loses precision beyond
    // 2^53.
    std::optional<double> Number(int k) {
        const LibraryValue& value = At(k);
        if (const qint64* integer = std::get_if<qint64>(&value)) {
            return static_cast<double>(*integer);
        }
        if (const double* number = std::get_if<double>(&value)) {
            return *number;
        }
        Fail(QCoreApplication::translate("LotteryLibrary",
                                         "%1: l'argomento %2 deve essere un numero"),
             k);
        return std::nullopt;
    }

    // Only a text passes; a number is not turned into text.
    std::optional<QString> Text(int k) {
        if (const QString* text = std::get_if<QString>(&At(k))) {
            return *text;
        }
        Fail(QCoreApplication::translate("LotteryLibrary",
                                         "%1: l'argomento %2 deve essere un testo"),
             k);
        return std::nullopt;
    }

    // Writes into the caller's own vector, which is how by-reference arguments reach the engine.
    void Store(int k, qint64 value) { values_[static_cast<std::size_t>(k)] = value; }

    QString Routine() const { return QLatin1String(routine_); }
    const QString& Error() const { return error_; }

  private:
    // The index is unchecked: Call has already compared the vector's size with the routine's
    // argument count, so every position a handler reads exists.
    const LibraryValue& At(int k) const { return values_[static_cast<std::size_t>(k)]; }
    // Only the first failure is kept, so a handler that reads several arguments before checking
    // reports the first wrong one it read; %2 is 1-based, so argument k = 0 shows as 1.
    void Fail(const QString& message, int k) {
        if (error_.isEmpty()) {
            error_ = message.arg(Routine()).arg(k + 1);
        }
    }

    const char* routine_;
    std::vector<LibraryValue>& values_;
    QString error_;
};

namespace {

using Arguments = LibraryRoutine::Arguments;

// Reads the draw number, the first argument, and runs `read` on a draw of
// the archive; a number outside it fails the call.
template <typename Read>
LibraryCall WithDraw(const LotteryLibrary& library, Arguments& arguments, Read read) {
    const std::optional<qint64> draw = arguments.Integer(0);
    if (!draw) {
        return Failure(arguments.Error());
    }
    const DrawArchive& archive = library.Archive();
    // Draw numbers are 1-based: with 100 draws, 1..100 pass and 0 or 101 fail with the range in
    // the message.
    if (*draw < 1 || *draw > archive.DrawCount()) {
        return Failure(QCoreApplication::translate("LotteryLibrary",
                                                   "%1: numero di estrazione %2 fuori da 1..%3")
                           .arg(arguments.Routine())
                           .arg(*draw)
                           .arg(archive.DrawCount()));
    }
    // The narrowing cast comes after the range check, so the value already lies within
    // 1..DrawCount.
    return read(archive, static_cast<int>(*draw));
}

CalendarDate DrawDate(const DrawArchive& archive, int draw) {
    return DateFromDayNumber(archive.DrawDay(draw));
}

// Both numbers are read before either is checked, so a wrong argument 0 is the one reported even
// when argument 4 is wrong too. Nothing is stored unless decoding succeeds, so the by-reference
// variables keep their values on failure.
LibraryCall DecodeDateAndTimeCall(const LotteryLibrary&, Arguments& arguments) {
    const std::optional<double> date = arguments.Number(0);
    const std::optional<double> time = arguments.Number(4);
    if (!date || !time) {
        return Failure(arguments.Error());
    }
    DateTimeParts parts;
    if (!DecodeDateAndTime(*date, *time, parts)) {
        return Failure(
            QCoreApplication::translate("LotteryLibrary", "%1: data e ora %2, %3 non valide")
                .arg(arguments.Routine(), NumberText(*date), NumberText(*time)));
    }
    // The parts go in the order of the Stored positions 1, 2, 3, 5, 6, 7, skipping the time at 4;
    // date 2 and time 0.5 store 1900, 1, 1, 12, 0, 0.
    const int stores[] = {parts.year, parts.month,  parts.day,
                          parts.hour, parts.minute, parts.second};
    int next = 0;
    for (int k : {1, 2, 3, 5, 6, 7}) {
        arguments.Store(k, stores[next++]);
    }
    return Success();
}

LibraryCall EstrattoCall(const LotteryLibrary& library, Arguments& arguments) {
    return WithDraw(library, arguments, [&](const DrawArchive& archive, int n) {
        const std::optional<qint64> position = arguments.Integer(1);
        if (!position) {
            return Failure(arguments.Error());
        }
        // Positions run 1..DrawSlots, the last being the spare slot; 0 or DrawSlots + 1 fails.
        if (*position < 1 || *position > DrawSlots) {
            return Failure(
                QCoreApplication::translate("LotteryLibrary", "%1: posizione %2 fuori da 1..%3")
                    .arg(arguments.Routine())
                    .arg(*position)
                    .arg(DrawSlots));
        }
        return Success(qint64{archive.DrawNumber(n, static_cast<int>(*position))});
    });
}

LibraryCall ScriviEstrazioneCall(const LotteryLibrary& library, Arguments& arguments) {
    return WithDraw(library, arguments, [&](const DrawArchive& archive, int n) {
        // Both texts are read before the check so that the first wrong one is reported; the line
        // goes to the output sink, which does nothing when none was given.
        const std::optional<QString> separator = arguments.Text(1);
        const std::optional<QString> prefix = arguments.Text(2);
        if (!separator || !prefix) {
            return Failure(arguments.Error());
        }
        library.WriteLine(DrawLine(archive, n, *separator, *prefix));
        return Success();
    });
}

// A routine that gives one value of a draw: what `Read` reads.
using DrawReader = LibraryValue (*)(const DrawArchive& archive, int draw);
// Read is a template argument, not a capture, so the lambda needs no capture and each
// instantiation is a plain function that fits the Handler pointer type.
template <DrawReader Read>
LibraryCall DrawValue(const LotteryLibrary& library, Arguments& arguments) {
    return WithDraw(library, arguments,
                    [](const DrawArchive& archive, int n) { return Success(Read(archive, n)); });
}

// The values of one draw the routines give.
LibraryValue DateText(const DrawArchive& archive, int n) {
    return archive.DrawDateText(n);
}

LibraryValue MonthOrdinal(const DrawArchive& archive, int n) {
    return qint64{archive.DrawMonthNo(n)};
}

LibraryValue YearOrdinal(const DrawArchive& archive, int n) {
    return qint64{archive.DrawYearNo(n)};
}

LibraryValue Year(const DrawArchive& archive, int n) {
    // Year, month and day come from the draw's day number run through the calendar, not from the
    // date text.
    return qint64{DrawDate(archive, n).year};
}

LibraryValue Month(const DrawArchive& archive, int n) {
    return qint64{DrawDate(archive, n).month};
}

LibraryValue Day(const DrawArchive& archive, int n) {
    return qint64{DrawDate(archive, n).day};
}

LibraryValue MonthName(const DrawArchive& archive, int n) {
    return LongMonthName(DrawDate(archive, n).month);
}

LibraryValue WeekdayName(const DrawArchive& archive, int n) {
    // The weekday comes from the day number directly, without building a calendar date.
    return LongWeekdayName(archive.DrawDay(n));
}

LibraryValue SumOfDraw(const DrawArchive& archive, int n) {
    // Summed in qint64 over the numbers MainNumbers gives for the draw.
    qint64 sum = 0;
    for (int number : archive.MainNumbers(n)) {
        sum += number;
    }
    return sum;
}

// A row, with the argument count and the by-reference positions read off
// the argument kinds.
LibraryRoutine Row(const char* name, std::vector<LibraryRoutine::Argument> arguments,
                   LibraryRoutine::Result result, bool writesOutput, bool readsArchive,
                   LibraryRoutine::Handler handler) {
    // argumentCount and byReference start empty and are derived below, so no row gives them by
    // hand; for DecodeDateAndTime this yields a count of 8 and by-reference positions 1, 2, 3, 5,
    // 6, 7.
    LibraryRoutine row{name, std::move(arguments), result, writesOutput, readsArchive, handler, 0,
                       {}};
    row.argumentCount = static_cast<int>(row.arguments.size());
    for (int k = 0; k < row.argumentCount; ++k) {
        if (row.arguments[static_cast<std::size_t>(k)] == LibraryRoutine::Argument::Stored) {
            row.byReference.push_back(k);
        }
    }
    return row;
}

}  // namespace

// The table is a function-local static built on the first call and shared afterwards; its order
// fixes the indices FindLotteryRoutine returns and Call takes, so inserting a row shifts every
// later index.
const std::vector<LibraryRoutine>& LotteryRoutines() {
    using R = LibraryRoutine::Result;
    using A = LibraryRoutine::Argument;
    // !Writes and !Reads read as "does not write" and "does not read" in the rows below.
    constexpr bool Writes = true;
    constexpr bool Reads = true;
    static const std::vector<LibraryRoutine> routines = {
        Row("DecodeDateAndTime",
            {A::Number, A::Stored, A::Stored, A::Stored, A::Number, A::Stored, A::Stored,
             A::Stored},
            R::None, !Writes, !Reads, DecodeDateAndTimeCall),
        Row("Estratto", {A::Integer, A::Integer}, R::Integer, !Writes, Reads, EstrattoCall),
        Row("DataEstrazione", {A::Integer}, R::Text, !Writes, Reads, DrawValue<DateText>),
        Row("EstrazioneMese", {A::Integer}, R::Integer, !Writes, Reads, DrawValue<MonthOrdinal>),
        Row("EstrazioneAnno", {A::Integer}, R::Integer, !Writes, Reads, DrawValue<YearOrdinal>),
        Row("Scrivi", {A::Text}, R::None, Writes, !Reads,
            [](const LotteryLibrary& library, Arguments& arguments) {
                const std::optional<QString> text = arguments.Text(0);
                if (!text) {
                    return Failure(arguments.Error());
                }
                library.WriteLine(*text);
                return Success();
            }),
        Row("ScriviEstrazione", {A::Integer, A::Text, A::Text}, R::None, Writes, Reads,
            ScriviEstrazioneCall),
        Row("CancellaOutput", {}, R::None, Writes, !Reads,
            [](const LotteryLibrary& library, Arguments&) {
                library.ClearOutput();
                return Success();
            }),
        Row("Anno", {A::Integer}, R::Integer, !Writes, Reads, DrawValue<Year>),
        Row("Mese", {A::Integer}, R::Integer, !Writes, Reads, DrawValue<Month>),
        Row("Giorno", {A::Integer}, R::Integer, !Writes, Reads, DrawValue<Day>),
        Row("MeseNome", {A::Integer}, R::Text, !Writes, Reads, DrawValue<MonthName>),
        Row("GiornoNome", {A::Integer}, R::Text, !Writes, Reads, DrawValue<WeekdayName>),
        Row("EstrazioneInizio", {}, R::Integer, !Writes, Reads,
            [](const LotteryLibrary& library, Arguments&) {
                return Success(qint64{library.Period().PeriodStart});
            }),
        Row("EstrazioneFine", {}, R::Integer, !Writes, Reads,
            [](const LotteryLibrary& library, Arguments&) {
                return Success(qint64{library.Period().PeriodEnd});
            }),
        Row("EstrazioniArchivio", {}, R::Integer, !Writes, Reads,
            [](const LotteryLibrary& library, Arguments&) {
                return Success(qint64{library.Archive().DrawCount()});
            }),
        Row("Fuori42", {A::Integer}, R::Integer, !Writes, !Reads,
            [](const LotteryLibrary&, Arguments& arguments) {
                const std::optional<qint64> x = arguments.Integer(0);
                return x ? Success(qint64{Fuori42(*x)}) : Failure(arguments.Error());
            }),
        Row("SommaEstratti", {A::Integer}, R::Integer, !Writes, Reads, DrawValue<SumOfDraw>),
    };
    return routines;
}

int FindLotteryRoutine(const QString& name) {
    const std::vector<LibraryRoutine>& routines = LotteryRoutines();
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // A linear, case-insensitive scan: the first matching row wins, so "estratto" finds
        // "Estratto".
        if (name.compare(QLatin1String(routines[i].name), Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Fuori42(qint64 x) {
    // The same as stepping by 42 until the value lies in 1..42, without the
    // steps (and without overflow at the ends of the range).
    const qint64 rest = x % HighestNumber;
    // The C++ remainder takes the sign of x, so a negative x or a multiple of HighestNumber leaves
    // a rest of zero or below, which is lifted by one HighestNumber; with 42, 43 gives 1, 42 gives
    // 42 and -1 gives 41.
    return static_cast<int>(rest <= 0 ? rest + HighestNumber : rest);
}

QString DrawLine(const DrawArchive& archive, int draw, const QString& separator,
                 const QString& prefix) {
    // An empty separator becomes one blank. Each number is followed by the joint and the last
    // joint is chopped, so 5, 12, 40 with "-" and prefix "E: " give "E: 5-12-40"; with no numbers
    // only the prefix remains.
    const QString joint = separator.isEmpty() ? QStringLiteral(" ") : separator;
    QString numbers;
    for (int number : archive.MainNumbers(draw)) {
        numbers += QString::number(number) + joint;
    }
    numbers.chop(joint.size());
    return prefix + numbers;
}

QString LongMonthName(int month) {
    // The default locale is read at each call, so names follow a locale change made after
    // start-up.
    return CapitalInitial(QLocale().monthName(month, QLocale::LongFormat));
}

QString LongWeekdayName(DayNumber day) {
    // A DayNumber that is a multiple of 7 is a Monday; QLocale counts Monday
    // as 1.
    const int fromMonday = static_cast<int>(((static_cast<qint64>(day) % 7) + 7) % 7);
    return CapitalInitial(QLocale().dayName(fromMonday + 1, QLocale::LongFormat));
}

bool DecodeDateAndTime(double date, double time, DateTimeParts& parts) {
    // NaN or an infinity would make trunc and the range comparisons meaningless, so both are
    // refused first.
    if (!std::isfinite(date) || !std::isfinite(time)) {
        return false;
    }
    // trunc drops the fraction toward zero, so 1.75 and -0.5 name days 1 and 0.
    const double days = std::trunc(date);
    if (days < FirstDateTimeDay || days > LastDateTimeDay) {
        return false;
    }
    // Days are offset from 30 December 1899, so date 0 is that day, 1 is 31 December 1899 and 2 is
    // 1 January 1900.
    const CalendarDate calendar =
        DateFromDayNumber(DayNumberFromDate(30, 12, 1899) + static_cast<DayNumber>(days));
    // A fraction a hair below one day must not round up to hour 24.
    const qint64 milliseconds =
        std::min(static_cast<qint64>(std::llround(std::fabs(time - std::trunc(time)) *
                                                  static_cast<double>(MillisecondsPerDay))),
                 MillisecondsPerDay - 1);
    // Only the fraction of `time` counts, its sign dropped by fabs, so -0.25 reads as 0.25; 0.5
    // gives 43,200,000 ms and 43,200 s, and the clamp keeps 0.99999999999 at 86,399,999 ms rather
    // than a full day.
    const qint64 seconds = milliseconds / 1000;
    // Hours, minutes and seconds come from whole seconds: 45,296 s gives 12, 34 and 56.
    parts = {calendar.year,
             calendar.month,
             calendar.day,
             static_cast<int>(seconds / 3600),
             static_cast<int>(seconds / 60 % 60),
             static_cast<int>(seconds % 60)};
    return true;
}

// Keeps references to the archive and the period, which must outlive the library; the sinks are
// moved in and may be empty.
LotteryLibrary::LotteryLibrary(const DrawArchive& archive, const AnalysisPeriod& period,
                               LineSink writeLine, ClearSink clearOutput)
    : archive_(archive),
      period_(period),
      writeLine_(std::move(writeLine)),
      clearOutput_(std::move(clearOutput)) {}

void LotteryLibrary::WriteLine(const QString& line) const {
    // An empty sink makes writing do nothing, so a library built without output still runs Scrivi.
    if (writeLine_) {
        writeLine_(line);
    }
}

void LotteryLibrary::ClearOutput() const {
    if (clearOutput_) {
        clearOutput_();
    }
}

// The index is checked before the count, and both before any handler runs; the handler gets the
// caller's vector itself, so Stored positions written by a successful handler are visible to the
// engine on return.
LibraryCall LotteryLibrary::Call(int routineIndex, std::vector<LibraryValue>& arguments) const {
    const std::vector<LibraryRoutine>& routines = LotteryRoutines();
    if (routineIndex < 0 || routineIndex >= static_cast<int>(routines.size())) {
        return Failure(
            QCoreApplication::translate("LotteryLibrary", "Routine di libreria sconosciuta: %1")
                .arg(routineIndex));
    }
    const LibraryRoutine& routine = routines[static_cast<std::size_t>(routineIndex)];
    // This check is what makes the unchecked indexing in Arguments valid for every position a
    // handler reads.
    if (static_cast<int>(arguments.size()) != routine.argumentCount) {
        return Failure(
            QCoreApplication::translate("LotteryLibrary", "%1: attesi %2 argomenti, ricevuti %3")
                .arg(QLatin1String(routine.name))
                .arg(routine.argumentCount)
                .arg(arguments.size()));
    }
    Arguments reader(routine.name, arguments);
    return routine.handler(*this, reader);
}

}  // namespace radar
