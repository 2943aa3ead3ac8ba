/*
 * Tests the lottery script library by calling each routine by name through a fixture. The fixture
 * loads four fixed draws into an archive, sets the period to the whole archive, and records every
 * written line and every clear request. Arguments come either as raw LibraryValue vectors or as
 * QVariant lists converted by type, and results are compared as QVariants. The cases cover
 * registration order, reading numbers, dates and names from draws, wrapping into 1..42, joining a
 * draw into an output line, and decoding date and time into by-reference arguments. They also
 * cover the exact Italian error texts for refused calls and reading the archive and period live.
 */
#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "core/language.h"
#include "script/lottery_library.h"

#include <QTest>
#include <limits>

using namespace radar;

namespace {

// One draw as the tests describe it: its day number, the year and month ordinals handed to
// DrawRecord::ForDraw, six numbers and a spare, where 0 reads back as 0 from the spare slot.
struct TestDraw {
    DayNumber day;
    int yearNo;
    int monthNo;
    // Numbers are kept in the order written, not sorted; the "record order kept" row expects 42 at
    // position 3 of the first draw.
    std::array<int, NumbersPerDraw> numbers;
    int spare;
};

// Saturday 6 and Sunday 7 January 2024, Monday 1 April 2024, Wednesday
// 31 December 2025; the third draw carries a spare number.
const std::vector<TestDraw> FourDraws = {
    {DayNumberFromDate(6, 1, 2024), 1, 1, {7, 1, 42, 9, 30, 11}, 0},
    {DayNumberFromDate(7, 1, 2024), 2, 2, {3, 14, 15, 22, 35, 5}, 0},
    {DayNumberFromDate(1, 4, 2024), 27, 1, {1, 2, 3, 4, 5, 6}, 9},
    {DayNumberFromDate(31, 12, 2025), 104, 9, {40, 41, 39, 38, 37, 36}, 0},
};

// Builds each record through ForDraw and sets Spare afterwards, narrowing the spare to
// std::uint8_t.
std::vector<DrawRecord> Records(const std::vector<TestDraw>& draws) {
    std::vector<DrawRecord> records;
    for (const TestDraw& d : draws) {
        DrawRecord record = DrawRecord::ForDraw(d.day, d.yearNo, d.monthNo, d.numbers);
        record.Spare = static_cast<std::uint8_t>(d.spare);
        records.push_back(record);
    }
    return records;
}

// A library over the four draws, collecting what it writes.
struct Fixture {
    DrawArchive archive;
    AnalysisPeriod period;
    QStringList lines;
    int clears = 0;
    // Declared after archive and period so that both exist when the library is built over them.
    // The callbacks capture this, appending each written line to lines and counting each clear
    // request.
    LotteryLibrary library{archive, period, [this](const QString& line) { lines << line; },
                           [this] { ++clears; }};

    Fixture() {
        archive.SetDraws(Records(FourDraws));
        // Must follow SetDraws so that the period spans draws 1..4, which the period start and end
        // rows expect.
        period.SetWholeArchive(archive);
    }

    // FindLotteryRoutine gives an index, or -1 for an unknown name. The vector is passed by
    // reference so that by-reference routines can write results back into it.
    LibraryCall Call(const char* routine, std::vector<LibraryValue>& arguments) {
        return library.Call(FindLotteryRoutine(QString::fromLatin1(routine)), arguments);
    }
    // A double stays a double, a QString becomes text, and any other valid variant becomes an
    // integer through toLongLong. An invalid QVariant becomes monostate. The error rows rely on
    // this, so {1, 2.0} passes an integer and a double.
    LibraryCall Call(const char* routine, const QVariantList& arguments) {
        std::vector<LibraryValue> values;
        for (const QVariant& a : arguments) {
            if (a.typeId() == QMetaType::Double) {
                values.emplace_back(a.toDouble());
            } else if (a.typeId() == QMetaType::QString) {
                values.emplace_back(a.toString());
            } else if (a.isValid()) {
                values.emplace_back(a.toLongLong());
            } else {
                values.emplace_back(std::monostate{});
            }
        }
        // The converted vector is local, so written-back values are lost; decodeDateAndTime uses
        // the vector overload to read them.
        return Call(routine, values);
    }
};

// Only integer and text results map to a value; monostate or double give an invalid QVariant.
QVariant AsVariant(const LibraryValue& value) {
    if (const qint64* integer = std::get_if<qint64>(&value)) {
        return QVariant::fromValue(*integer);
    }
    if (const QString* text = std::get_if<QString>(&value)) {
        return *text;
    }
    return {};
}

// The step-by-42 loop, literally: the oracle for Fuori42.
qint64 SteppedInto42(qint64 x) {
    // Worked numbers: 234 loses 42 five times and ends at 24; -5 gains 42 once and ends at 37; -42
    // gains 42 twice and ends at 42. The work grows with the distance from 1..42, so it serves
    // only the small range in fuori42StepsBy42.
    if (x > 42) {
        while (x > 42)
            x -= 42;
    } else {
        while (x < 1)
            x += 42;
    }
    return x;
}

}  // namespace

class TestLotteryLibrary : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs before every test function, so a locale switched inside one test does not reach the
    // next.
    void init() { QLocale::setDefault(ProgramLocale(ItalianLanguage)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void routinesAreRegisteredInOrder() {
        QStringList names;
        for (const LibraryRoutine& routine : LotteryRoutines()) {
            names << QString::fromLatin1(routine.name);
        }
        // Routines are called by index, so the order matters; SommaEstratti sits at index 17.
        QCOMPARE(names, QStringList({"DecodeDateAndTime", "Estratto", "DataEstrazione",
                                     "EstrazioneMese", "EstrazioneAnno", "Scrivi",
                                     "ScriviEstrazione", "CancellaOutput", "Anno", "Mese", "Giorno",
                                     "MeseNome", "GiornoNome", "EstrazioneInizio", "EstrazioneFine",
                                     "EstrazioniArchivio", "Fuori42", "SommaEstratti"}));
        const LibraryRoutine& decode = LotteryRoutines().front();
        QCOMPARE(decode.argumentCount, 8);
        // Zero-based slots for year, month, day, hour, minute and second; slot 0 holds the date
        // and slot 4 the time, both inputs.
        QCOMPARE(decode.byReference, std::vector<int>({1, 2, 3, 5, 6, 7}));
        // The lookup ignores case but needs the full name, so a prefix such as "Somma" gives -1.
        QCOMPARE(FindLotteryRoutine(QStringLiteral("sommaestratti")), 17);
        QCOMPARE(FindLotteryRoutine(QStringLiteral("Somma")), -1);
    }

    void routinesReadTheDraw_data() {
        QTest::addColumn<QByteArray>("routine");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char* tag, const char* routine, QVariantList args, QVariant expected) {
            QTest::newRow(tag) << QByteArray(routine) << args << expected;
        };
        // Position 7 reads the spare. The sums are 7+1+42+9+30+11 = 100 for draw 1 and 1+…+6 = 21
        // for draw 3, where the spare 9 is not counted.
        row("first position", "Estratto", {1, 1}, qint64{7});
        row("record order kept", "Estratto", {1, 3}, qint64{42});
        row("last draw, sixth", "Estratto", {4, 6}, qint64{36});
        row("spare slot", "Estratto", {3, 7}, qint64{9});
        row("spare slot empty", "Estratto", {1, 7}, qint64{0});
        row("sum leaves out the spare", "SommaEstratti", {3}, qint64{21});
        row("sum", "SommaEstratti", {1}, qint64{100});
        row("date text", "DataEstrazione", {1}, QStringLiteral("06/01/2024"));
        row("date text, late year", "DataEstrazione", {4}, QStringLiteral("31/12/2025"));
        row("month ordinal", "EstrazioneMese", {4}, qint64{9});
        row("year ordinal", "EstrazioneAnno", {4}, qint64{104});
        row("year", "Anno", {4}, qint64{2025});
        row("month", "Mese", {3}, qint64{4});
        row("day", "Giorno", {4}, qint64{31});
        row("month name", "MeseNome", {3}, QStringLiteral("Aprile"));
        row("saturday", "GiornoNome", {1}, QStringLiteral("Sabato"));
        row("sunday", "GiornoNome", {2}, QStringLiteral("Domenica"));
        row("monday: day number a multiple of 7", "GiornoNome", {3}, QStringLiteral("Lunedì"));
        row("wednesday", "GiornoNome", {4}, QStringLiteral("Mercoledì"));
        // The period covers the whole archive, so start and end are 1 and 4, and the archive count
        // is also 4.
        row("period start", "EstrazioneInizio", {}, qint64{1});
        row("period end", "EstrazioneFine", {}, qint64{4});
        row("draws", "EstrazioniArchivio", {}, qint64{4});
    }
    void routinesReadTheDraw() {
        QFETCH(QByteArray, routine);
        QFETCH(QVariantList, arguments);
        QFETCH(QVariant, expected);
        Fixture f;
        const LibraryCall call = f.Call(routine.constData(), arguments);
        QVERIFY2(call.ok(), qPrintable(call.error));
        QCOMPARE(AsVariant(call.result), expected);
        // Reading routines must write no output.
        QVERIFY(f.lines.isEmpty());
    }

    void fuori42_data() {
        QTest::addColumn<qint64>("x");
        QTest::addColumn<int>("expected");
        // For example, 0 becomes 42, 43 becomes 1, and 42 stays 42. The rows for the lowest and
        // highest integers check Fuori42 where the stepping loop would be far too slow to run.
        QTest::newRow("234") << qint64{234} << 24;
        QTest::newRow("42") << qint64{42} << 42;
        QTest::newRow("43") << qint64{43} << 1;
        QTest::newRow("0") << qint64{0} << 42;
        QTest::newRow("-5") << qint64{-5} << 37;
        QTest::newRow("-42") << qint64{-42} << 42;
        QTest::newRow("1") << qint64{1} << 1;
        QTest::newRow("lowest integer") << std::numeric_limits<qint64>::min() << 34;
        QTest::newRow("highest integer") << std::numeric_limits<qint64>::max() << 7;
    }
    void fuori42() {
        QFETCH(qint64, x);
        QFETCH(int, expected);
        // Checks both the direct function and the routine, whose result comes back as qint64.
        QCOMPARE(Fuori42(x), expected);
        Fixture f;
        QCOMPARE(AsVariant(f.Call("Fuori42", {x}).result), QVariant::fromValue(qint64{expected}));
    }

    void fuori42StepsBy42() {
        // Covers several wraps on each side of 1..42, including 0 and the negative values.
        for (qint64 x = -300; x <= 300; ++x) {
            QCOMPARE(Fuori42(x), SteppedInto42(x));
        }
    }

    void scriviEstrazioneJoinsTheSixNumbers_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("line");
        // The prefix is prepended as is. An empty separator acts as one blank, and no separator
        // follows the last number.
        QTest::newRow("blank") << " "
                               << "Estr.: "
                               << "Estr.: 7 1 42 9 30 11";
        QTest::newRow("empty means blank") << ""
                                           << "P"
                                           << "P7 1 42 9 30 11";
        QTest::newRow("two characters cut at the end") << ", "
                                                       << ""
                                                       << "7, 1, 42, 9, 30, 11";
        QTest::newRow("longer separator") << " - "
                                          << "> "
                                          << "> 7 - 1 - 42 - 9 - 30 - 11";
    }
    void scriviEstrazioneJoinsTheSixNumbers() {
        QFETCH(QString, separator);
        QFETCH(QString, prefix);
        QFETCH(QString, line);
        Fixture f;
        const LibraryCall call = f.Call("ScriviEstrazione", {1, separator, prefix});
        QVERIFY2(call.ok(), qPrintable(call.error));
        QCOMPARE(f.lines, QStringList{line});
    }

    void scriviEstrazioneLeavesOutTheSpare() {
        Fixture f;
        // Null texts for the separator and the prefix still give single blanks between the
        // numbers, and draw 3's spare 9 is not written.
        QVERIFY(f.Call("ScriviEstrazione", {3, QString(), QString()}).ok());
        QCOMPARE(f.lines, QStringList{QStringLiteral("1 2 3 4 5 6")});
    }

    void outputLinesAndClearing() {
        Fixture f;
        QVERIFY(f.Call("Scrivi", {QStringLiteral("uno")}).ok());
        // An empty text still writes a line.
        QVERIFY(f.Call("Scrivi", {QString()}).ok());
        QCOMPARE(f.lines, QStringList({QStringLiteral("uno"), QString()}));
        // CancellaOutput only reaches the clear callback; the lines already recorded are left as
        // they are.
        QVERIFY(f.Call("CancellaOutput", {}).ok());
        QCOMPARE(f.clears, 1);
    }

    void namesInEitherLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("months");
        QTest::addColumn<QStringList>("weekdaysFromMonday");
        QTest::newRow("Italian") << ItalianLanguage
                                 << QStringList{"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                "Settembre", "Ottobre",  "Novembre", "Dicembre"}
                                 << QStringList{"Lunedì",  "Martedì", "Mercoledì", "Giovedì",
                                                "Venerdì", "Sabato",  "Domenica"};
        QTest::newRow("English") << EnglishLanguage
                                 << QStringList{"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"}
                                 << QStringList{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                "Friday", "Saturday", "Sunday"};
    }
    void namesInEitherLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, months);
        QFETCH(QStringList, weekdaysFromMonday);
        // Switches the locale directly; init restores Italian before the next test.
        QLocale::setDefault(ProgramLocale(language));
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(LongMonthName(m), months.at(m - 1));
        }
        // Monday 1 January 2024 and the six days after it.
        const DayNumber monday = DayNumberFromDate(1, 1, 2024);
        for (int d = 0; d < 7; ++d) {
            QCOMPARE(LongWeekdayName(monday + d), weekdaysFromMonday.at(d));
            // Names for days 300 weeks earlier match, so weekday names follow the day number's
            // place in the week for earlier days as well.
            QCOMPARE(LongWeekdayName(monday + d - 7 * 300), weekdaysFromMonday.at(d));
        }
    }

    // The library reads the locale on each call, so names change after the switch. Draw 4 falls in
    // December 2025, so MeseNome gives December.
    void namesFollowTheLanguageSwitch() {
        Fixture f;
        QCOMPARE(AsVariant(f.Call("GiornoNome", {1}).result), QVariant(QStringLiteral("Sabato")));
        QLocale::setDefault(ProgramLocale(EnglishLanguage));
        QCOMPARE(AsVariant(f.Call("GiornoNome", {1}).result), QVariant(QStringLiteral("Saturday")));
        QCOMPARE(AsVariant(f.Call("MeseNome", {4}).result), QVariant(QStringLiteral("December")));
    }

    void decodeDateAndTime_data() {
        QTest::addColumn<double>("date");
        QTest::addColumn<double>("time");
        QTest::addColumn<QList<int>>("parts");  // year, month, day, hour, minute, second
        // The date counts days from 30 December 1899 and the time is a fraction of a day, so 0.5
        // is 12:00 and 0.75 is 18:00. The whole part of the time is dropped, so 7.25 gives 06:00.
        QTest::newRow("day zero, noon") << 0.0 << 0.5 << QList<int>{1899, 12, 30, 12, 0, 0};
        QTest::newRow("1 January 2024") << 45292.0 << 0.75 << QList<int>{2024, 1, 1, 18, 0, 0};
        QTest::newRow("fraction of the date ignored")
            << 45292.9 << 0.0 << QList<int>{2024, 1, 1, 0, 0, 0};
        QTest::newRow("whole part of the time ignored")
            << 2.0 << 7.25 << QList<int>{1900, 1, 1, 6, 0, 0};
        // A date of -1.5 keeps day -1 (29 December 1899), and a time of -1.5 gives noon.
        QTest::newRow("before day zero") << -1.5 << -1.5 << QList<int>{1899, 12, 29, 12, 0, 0};
        // Seconds are truncated, not rounded, so 12:00:01.999 gives 12:00:01, and a time just
        // under 1 stays on the same day.
        QTest::newRow("milliseconds dropped")
            << 0.0 << (12 * 3600 + 1.999) / 86400.0 << QList<int>{1899, 12, 30, 12, 0, 1};
        QTest::newRow("last instant of a day")
            << 0.0 << 0.99999999999 << QList<int>{1899, 12, 30, 23, 59, 59};
        // These rows bound the accepted dates at 1 January 0001 and 31 December 9999; the next
        // day, 2958466, is refused among the error rows.
        QTest::newRow("last day") << 2958465.0 << 0.0 << QList<int>{9999, 12, 31, 0, 0, 0};
        QTest::newRow("first day") << -693593.0 << 0.0 << QList<int>{1, 1, 1, 0, 0, 0};
    }
    void decodeDateAndTime() {
        QFETCH(double, date);
        QFETCH(double, time);
        QFETCH(QList<int>, parts);
        Fixture f;
        // The output slots start as monostate and must come back as qint64. The routine itself
        // returns monostate and leaves both inputs as doubles.
        std::vector<LibraryValue> arguments = {
            date, std::monostate{}, std::monostate{}, std::monostate{},
            time, std::monostate{}, std::monostate{}, std::monostate{}};
        const LibraryCall call = f.Call("DecodeDateAndTime", arguments);
        QVERIFY2(call.ok(), qPrintable(call.error));
        QVERIFY(std::holds_alternative<std::monostate>(call.result));
        QList<int> stored;
        for (int k : {1, 2, 3, 5, 6, 7}) {
            stored << static_cast<int>(std::get<qint64>(arguments[static_cast<std::size_t>(k)]));
        }
        QCOMPARE(stored, parts);
        QCOMPARE(std::get<double>(arguments[0]), date);
        QCOMPARE(std::get<double>(arguments[4]), time);
    }

    void wrongCallsAreRefused_data() {
        QTest::addColumn<QByteArray>("routine");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        auto row = [](const char* tag, const char* routine, QVariantList args, const char* error) {
            QTest::newRow(tag) << QByteArray(routine) << args << QString::fromUtf8(error);
        };
        // Draw numbers are checked against 1..4, the archive's size, and positions against 1..7,
        // which includes the spare.
        row("draw 0", "Estratto", {0, 1}, "Estratto: numero di estrazione 0 fuori da 1..4");
        row("draw past the archive", "SommaEstratti", {5},
            "SommaEstratti: numero di estrazione 5 fuori da 1..4");
        row("negative draw", "GiornoNome", {-3},
            "GiornoNome: numero di estrazione -3 fuori da 1..4");
        // The error quotes 2^40 in full, so the draw number is checked without first being
        // narrowed.
        row("draw beyond capacity", "DataEstrazione", {qint64{1} << 40},
            "DataEstrazione: numero di estrazione 1099511627776 fuori da 1..4");
        // The draw is checked before anything is written; wrongCallsAreRefused also verifies that
        // no line was recorded.
        row("draw checked before writing", "ScriviEstrazione", {9, " ", "x"},
            "ScriviEstrazione: numero di estrazione 9 fuori da 1..4");
        row("position 0", "Estratto", {1, 0}, "Estratto: posizione 0 fuori da 1..7");
        row("position 8", "Estratto", {1, 8}, "Estratto: posizione 8 fuori da 1..7");
        row("text for a draw", "Anno", {"3"}, "Anno: l'argomento 1 deve essere un numero intero");
        // A double is refused where an integer is required, even when it has no fraction.
        row("fraction for a position", "Estratto", {1, 2.0},
            "Estratto: l'argomento 2 deve essere un numero intero");
        row("nothing for a number", "Fuori42", {QVariant()},
            "Fuori42: l'argomento 1 deve essere un numero intero");
        row("number for a text", "Scrivi", {5}, "Scrivi: l'argomento 1 deve essere un testo");
        row("number for a prefix", "ScriviEstrazione", {1, " ", 2},
            "ScriviEstrazione: l'argomento 3 deve essere un testo");
        row("missing argument", "Fuori42", {}, "Fuori42: attesi 1 argomenti, ricevuti 0");
        row("extra argument", "EstrazioneFine", {1},
            "EstrazioneFine: attesi 0 argomenti, ricevuti 1");
        row("text for a date", "DecodeDateAndTime", {"oggi", 0, 0, 0, 0.5, 0, 0, 0},
            "DecodeDateAndTime: l'argomento 1 deve essere un numero");
        // Values in this message use the Italian decimal comma of the default locale.
        row("date past the calendar", "DecodeDateAndTime", {2958466.0, 0, 0, 0, 0.5, 0, 0, 0},
            "DecodeDateAndTime: data e ora 2958466, 0,5 non valide");
    }
    void wrongCallsAreRefused() {
        QFETCH(QByteArray, routine);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        Fixture f;
        const LibraryCall call = f.Call(routine.constData(), arguments);
        QCOMPARE(call.error, error);
        QVERIFY(f.lines.isEmpty());
    }

    void unknownRoutineIsRefused() {
        Fixture f;
        std::vector<LibraryValue> none;
        // Both -1, which is what FindLotteryRoutine returns for an unknown name, and one past the
        // last index are refused.
        QVERIFY(!f.library.Call(-1, none).ok());
        QVERIFY(!f.library.Call(static_cast<int>(LotteryRoutines().size()), none).ok());
    }

    // Archive and period are changed after the library is built, and the library sees the new
    // values. Draw 5 has 16 at position 2, and the period now spans 2..3.
    void readsTheLiveArchiveAndPeriod() {
        Fixture f;
        std::vector<TestDraw> five = FourDraws;
        five.push_back({DayNumberFromDate(3, 1, 2026), 1, 1, {8, 16, 24, 32, 40, 2}, 0});
        f.archive.SetDraws(Records(five));
        f.period = {2, 3};
        QCOMPARE(AsVariant(f.Call("EstrazioniArchivio", {}).result),
                 QVariant::fromValue(qint64{5}));
        QCOMPARE(AsVariant(f.Call("Estratto", {5, 2}).result), QVariant::fromValue(qint64{16}));
        QCOMPARE(AsVariant(f.Call("EstrazioneInizio", {}).result), QVariant::fromValue(qint64{2}));
        QCOMPARE(AsVariant(f.Call("EstrazioneFine", {}).result), QVariant::fromValue(qint64{3}));
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestLotteryLibrary)
#include "tst_lottery_library.moc"
