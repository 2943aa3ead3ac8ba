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

// The routines' indices, in registration order.
enum Routine {
    DecodeDateAndTimeRoutine,
    EstrattoRoutine,
    DataEstrazioneRoutine,
    EstrazioneMeseRoutine,
    EstrazioneAnnoRoutine,
    ScriviRoutine,
    ScriviEstrazioneRoutine,
    CancellaOutputRoutine,
    AnnoRoutine,
    MeseRoutine,
    GiornoRoutine,
    MeseNomeRoutine,
    GiornoNomeRoutine,
    EstrazioneInizioRoutine,
    EstrazioneFineRoutine,
    EstrazioniArchivioRoutine,
    Fuori42Routine,
    SommaEstrattiRoutine,
};

// Positions of a draw: the six drawn numbers and the spare slot.
constexpr int DrawSlots = NumbersPerDraw + 1;

// Days from 1 January of year 1 to 30 December 1899, and from 30 December 1899
// to 31 December 9999: the span of dates a date-time number can name.
constexpr double FirstDateTimeDay = -693593.0;
constexpr double LastDateTimeDay = 2958465.0;
constexpr qint64 MillisecondsPerDay = 86400000;

LibraryCall Failure(QString message) {
    LibraryCall call;
    call.error = std::move(message);
    return call;
}

LibraryCall Success(LibraryValue result = {}) {
    LibraryCall call;
    call.result = std::move(result);
    return call;
}

// A value as the user reads numbers: the decimal comma, no thousands marks.
QString NumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString CapitalInitial(QString name) {
    if (!name.isEmpty()) {
        name[0] = name.at(0).toUpper();
    }
    return name;
}

}  // namespace

// The arguments of one call, read by kind; the first wrong one leaves its
// message in `error`.
class LotteryLibrary::Arguments {
  public:
    // `routine` is a name of LotteryRoutines(), which outlives every call; it
    // becomes text only for a message, so a call pays nothing for it.
    Arguments(const char* routine, std::vector<LibraryValue>& values)
        : routine_(routine), values_(values) {}

    std::optional<qint64> Integer(int k) {
        if (const qint64* value = std::get_if<qint64>(&At(k))) {
            return *value;
        }
        Fail(QCoreApplication::translate("LotteryLibrary",
                                         "%1: l'argomento %2 deve essere un numero intero"),
             k);
        return std::nullopt;
    }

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

    std::optional<QString> Text(int k) {
        if (const QString* text = std::get_if<QString>(&At(k))) {
            return *text;
        }
        Fail(QCoreApplication::translate("LotteryLibrary",
                                         "%1: l'argomento %2 deve essere un testo"),
             k);
        return std::nullopt;
    }

    void Store(int k, qint64 value) { values_[static_cast<std::size_t>(k)] = value; }

    QString Routine() const { return QLatin1String(routine_); }
    const QString& Error() const { return error_; }

  private:
    const LibraryValue& At(int k) const { return values_[static_cast<std::size_t>(k)]; }
    void Fail(const QString& message, int k) {
        if (error_.isEmpty()) {
            error_ = message.arg(Routine()).arg(k + 1);
        }
    }

    const char* routine_;
    std::vector<LibraryValue>& values_;
    QString error_;
};

const std::vector<LibraryRoutine>& LotteryRoutines() {
    using R = LibraryRoutine::Result;
    static const std::vector<LibraryRoutine> routines = {
        {"DecodeDateAndTime", 8, {1, 2, 3, 5, 6, 7}, R::None},
        {"Estratto", 2, {}, R::Integer},
        {"DataEstrazione", 1, {}, R::Text},
        {"EstrazioneMese", 1, {}, R::Integer},
        {"EstrazioneAnno", 1, {}, R::Integer},
        {"Scrivi", 1, {}, R::None},
        {"ScriviEstrazione", 3, {}, R::None},
        {"CancellaOutput", 0, {}, R::None},
        {"Anno", 1, {}, R::Integer},
        {"Mese", 1, {}, R::Integer},
        {"Giorno", 1, {}, R::Integer},
        {"MeseNome", 1, {}, R::Text},
        {"GiornoNome", 1, {}, R::Text},
        {"EstrazioneInizio", 0, {}, R::Integer},
        {"EstrazioneFine", 0, {}, R::Integer},
        {"EstrazioniArchivio", 0, {}, R::Integer},
        {"Fuori42", 1, {}, R::Integer},
        {"SommaEstratti", 1, {}, R::Integer},
    };
    return routines;
}

int FindLotteryRoutine(const QString& name) {
    const std::vector<LibraryRoutine>& routines = LotteryRoutines();
    for (std::size_t i = 0; i < routines.size(); ++i) {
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
    return static_cast<int>(rest <= 0 ? rest + HighestNumber : rest);
}

QString DrawLine(const DrawArchive& archive, int draw, const QString& separator,
                 const QString& prefix) {
    const QString joint = separator.isEmpty() ? QStringLiteral(" ") : separator;
    QString numbers;
    for (int number : archive.MainNumbers(draw)) {
        numbers += QString::number(number) + joint;
    }
    numbers.chop(joint.size());
    return prefix + numbers;
}

QString LongMonthName(int month) {
    return CapitalInitial(QLocale().monthName(month, QLocale::LongFormat));
}

QString LongWeekdayName(DayNumber day) {
    // A DayNumber that is a multiple of 7 is a Monday; QLocale counts Monday
    // as 1.
    const int fromMonday = static_cast<int>(((static_cast<qint64>(day) % 7) + 7) % 7);
    return CapitalInitial(QLocale().dayName(fromMonday + 1, QLocale::LongFormat));
}

bool DecodeDateAndTime(double date, double time, DateTimeParts& parts) {
    if (!std::isfinite(date) || !std::isfinite(time)) {
        return false;
    }
    const double days = std::trunc(date);
    if (days < FirstDateTimeDay || days > LastDateTimeDay) {
        return false;
    }
    const CalendarDate calendar =
        DateFromDayNumber(DayNumberFromDate(30, 12, 1899) + static_cast<DayNumber>(days));
    // A fraction a hair below one day must not round up to hour 24.
    const qint64 milliseconds =
        std::min(static_cast<qint64>(std::llround(std::fabs(time - std::trunc(time)) *
                                                  static_cast<double>(MillisecondsPerDay))),
                 MillisecondsPerDay - 1);
    const qint64 seconds = milliseconds / 1000;
    parts = {calendar.year,
             calendar.month,
             calendar.day,
             static_cast<int>(seconds / 3600),
             static_cast<int>(seconds / 60 % 60),
             static_cast<int>(seconds % 60)};
    return true;
}

LotteryLibrary::LotteryLibrary(const DrawArchive& archive, const AnalysisPeriod& period,
                               LineSink writeLine, ClearSink clearOutput)
    : archive_(archive),
      period_(period),
      writeLine_(std::move(writeLine)),
      clearOutput_(std::move(clearOutput)) {}

LibraryCall LotteryLibrary::Call(int routineIndex, std::vector<LibraryValue>& arguments) const {
    const std::vector<LibraryRoutine>& routines = LotteryRoutines();
    if (routineIndex < 0 || routineIndex >= static_cast<int>(routines.size())) {
        return Failure(
            QCoreApplication::translate("LotteryLibrary", "Routine di libreria sconosciuta: %1")
                .arg(routineIndex));
    }
    const LibraryRoutine& routine = routines[static_cast<std::size_t>(routineIndex)];
    if (static_cast<int>(arguments.size()) != routine.argumentCount) {
        return Failure(
            QCoreApplication::translate("LotteryLibrary", "%1: attesi %2 argomenti, ricevuti %3")
                .arg(QLatin1String(routine.name))
                .arg(routine.argumentCount)
                .arg(arguments.size()));
    }
    Arguments reader(routine.name, arguments);
    return Dispatch(routineIndex, reader);
}

LibraryCall LotteryLibrary::Dispatch(int routineIndex, Arguments& arguments) const {
    switch (routineIndex) {
        case DecodeDateAndTimeRoutine: {
            const std::optional<double> date = arguments.Number(0);
            const std::optional<double> time = arguments.Number(4);
            if (!date || !time) {
                return Failure(arguments.Error());
            }
            DateTimeParts parts;
            if (!DecodeDateAndTime(*date, *time, parts)) {
                return Failure(QCoreApplication::translate("LotteryLibrary",
                                                           "%1: data e ora %2, %3 non valide")
                                   .arg(arguments.Routine(), NumberText(*date), NumberText(*time)));
            }
            const int stores[] = {parts.year, parts.month,  parts.day,
                                  parts.hour, parts.minute, parts.second};
            const std::vector<int>& positions =
                LotteryRoutines()[DecodeDateAndTimeRoutine].byReference;
            for (std::size_t i = 0; i < positions.size(); ++i) {
                arguments.Store(positions[i], stores[i]);
            }
            return Success();
        }
        case ScriviRoutine: {
            const std::optional<QString> text = arguments.Text(0);
            if (!text) {
                return Failure(arguments.Error());
            }
            if (writeLine_) {
                writeLine_(*text);
            }
            return Success();
        }
        case CancellaOutputRoutine:
            if (clearOutput_) {
                clearOutput_();
            }
            return Success();
        case EstrazioneInizioRoutine:
            return Success(qint64{period_.PeriodStart});
        case EstrazioneFineRoutine:
            return Success(qint64{period_.PeriodEnd});
        case EstrazioniArchivioRoutine:
            return Success(qint64{archive_.DrawCount()});
        case Fuori42Routine: {
            const std::optional<qint64> x = arguments.Integer(0);
            return x ? Success(qint64{Fuori42(*x)}) : Failure(arguments.Error());
        }
        default:
            return DrawRoutine(routineIndex, arguments);
    }
}

// The routines whose first argument is a draw number.
LibraryCall LotteryLibrary::DrawRoutine(int routineIndex, Arguments& arguments) const {
    const std::optional<qint64> draw = arguments.Integer(0);
    if (!draw) {
        return Failure(arguments.Error());
    }
    if (*draw < 1 || *draw > archive_.DrawCount()) {
        return Failure(QCoreApplication::translate("LotteryLibrary",
                                                   "%1: numero di estrazione %2 fuori da 1..%3")
                           .arg(arguments.Routine())
                           .arg(*draw)
                           .arg(archive_.DrawCount()));
    }
    const int n = static_cast<int>(*draw);
    const auto date = [this, n] { return DateFromDayNumber(archive_.DrawDay(n)); };
    switch (routineIndex) {
        case EstrattoRoutine: {
            const std::optional<qint64> position = arguments.Integer(1);
            if (!position) {
                return Failure(arguments.Error());
            }
            if (*position < 1 || *position > DrawSlots) {
                return Failure(
                    QCoreApplication::translate("LotteryLibrary", "%1: posizione %2 fuori da 1..%3")
                        .arg(arguments.Routine())
                        .arg(*position)
                        .arg(DrawSlots));
            }
            return Success(qint64{archive_.DrawNumber(n, static_cast<int>(*position))});
        }
        case DataEstrazioneRoutine:
            return Success(archive_.DrawDateText(n));
        case EstrazioneMeseRoutine:
            return Success(qint64{archive_.DrawMonthNo(n)});
        case EstrazioneAnnoRoutine:
            return Success(qint64{archive_.DrawYearNo(n)});
        case ScriviEstrazioneRoutine: {
            const std::optional<QString> separator = arguments.Text(1);
            const std::optional<QString> prefix = arguments.Text(2);
            if (!separator || !prefix) {
                return Failure(arguments.Error());
            }
            if (writeLine_) {
                writeLine_(DrawLine(archive_, n, *separator, *prefix));
            }
            return Success();
        }
        case AnnoRoutine:
            return Success(qint64{date().year});
        case MeseRoutine:
            return Success(qint64{date().month});
        case GiornoRoutine:
            return Success(qint64{date().day});
        case MeseNomeRoutine:
            return Success(LongMonthName(date().month));
        case GiornoNomeRoutine:
            return Success(LongWeekdayName(archive_.DrawDay(n)));
        case SommaEstrattiRoutine: {
            qint64 sum = 0;
            for (int number : archive_.MainNumbers(n)) {
                sum += number;
            }
            return Success(sum);
        }
        default:
            return Failure(
                QCoreApplication::translate("LotteryLibrary", "Routine di libreria sconosciuta: %1")
                    .arg(routineIndex));
    }
}

}  // namespace radar
