/*
 * Exercises a script engine that compiles Pascal or Basic source and runs it against a generated
 * draw archive and analysis period, capturing output through callbacks. Fixture holds the archive,
 * the period and the captured lines. RunOn wires them into a ScriptRun with an optional
 * keep-running poll and limits, and Execute compiles first and runs only on success. Where
 * flattens an error into "line:column message" so rows can compare by prefix. The tests cover the
 * sample script in both dialects, language semantics, real formatting, errors, the routine table,
 * library routines, depth, memory and time limits, and output kept after an error.
 */
#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "core/ini_file.h"
#include "script/lottery_library.h"
#include "script/routine_table.h"
#include "script/script_engine.h"
#include "tools/sample_archive.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;
using namespace radar::script;

// Registers the dialect enum with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(radar::script::ScriptDialect)

namespace {

// An archive of 1000 generated draws (Wednesdays and Saturdays from 6 January
// 2024), the whole of it as the period, and what the scripts write.
struct Fixture {
    // Holds the generated draws; scripts read draws and their dates from it.
    DrawArchive archive;
    AnalysisPeriod period;
    // Every line a script writes is appended here; a clear from the script empties it.
    QStringList lines;
    // Counts clears, since an emptied lines list alone cannot show whether a clear happened.
    int clears = 0;

    // The period covers every draw of the archive unless a test replaces it.
    explicit Fixture(int draws = 1000) {
        archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), draws, 7));
        period.SetWholeArchive(archive);
    }
};

// lines is a copy taken after the run; error is empty when both compiling and running succeeded.
struct Outcome {
    QStringList lines;
    std::optional<ScriptError> error;
};

// The callbacks capture f by reference, so f must outlive the run. RunOn itself does not empty
// f.lines, so lines from earlier runs stay in front of the new ones.
std::optional<ScriptError> RunOn(Fixture& f, const CompiledScript& script,
                                 std::function<bool()> keepRunning = {}, ScriptLimits limits = {}) {
    ScriptRun run{f.archive,
                  f.period,
                  [&f](const QString& line) { f.lines << line; },
                  [&f] {
                      f.lines.clear();
                      ++f.clears;
                  },
                  std::move(keepRunning),
                  limits};
    return RunScript(script, run);
}

// A compile error returns at once with no lines. Otherwise the lines are emptied first, so an
// outcome holds only what this run wrote even when the fixture is reused.
Outcome Execute(const QString& source, ScriptDialect dialect, Fixture& f,
                std::function<bool()> keepRunning = {}, ScriptLimits limits = {}) {
    const CompileOutcome compiled = CompileScript(source, dialect);
    if (!compiled.Ok()) {
        return {{}, compiled.error};
    }
    f.lines.clear();
    std::optional<ScriptError> error = RunOn(f, *compiled.script, std::move(keepRunning), limits);
    return {f.lines, error};
}

// A 20-draw fixture for scripts that need only a few draws.
Outcome Execute(const QString& source, ScriptDialect dialect) {
    Fixture f(20);
    return Execute(source, dialect, f);
}

// Gives "line:column message", or "no error"; rows compare by prefix, so only the start of a
// message needs stating.
QString Where(const std::optional<ScriptError>& error) {
    return error ? QStringLiteral("%1:%2 %3")
                       .arg(error->pos.line)
                       .arg(error->pos.column)
                       .arg(error->message)
                 : QStringLiteral("no error");
}

// The main numbers of one draw joined by separator, so expected output is built from the archive
// itself.
QString DrawNumbers(const DrawArchive& archive, int draw, const QString& separator) {
    QStringList numbers;
    for (int number : archive.MainNumbers(draw)) {
        numbers << QString::number(number);
    }
    return numbers.join(separator);
}

// The routine signatures that the sample's header comment lists.
const char* const Signatures[] = {
    "Anno(numero_estrazione) : Intero",
    "Mese(numero_estrazione) : Intero",
    "Giorno(numero_estrazione) : Intero",
    "MeseNome(numero_estrazione) : Stringa",
    "GiornoNome(numero_estrazione) : Stringa",
    "EstrazioneInizio : Intero",
    "EstrazioneFine : Intero",
    "EstrazioniArchivio : Intero",
    "Fuori42(numero) : Intero",
    "SommaEstratti(numero_estrazione) : Intero",
};

// The sample script each window shows, in `dialect`: quotes, assignment,
// comments and the loop are the dialect's, the statements the same.
QString SampleScript(ScriptDialect dialect) {
    const bool pascal = dialect == ScriptDialect::Pascal;
    const QString q = pascal ? QStringLiteral("'") : QStringLiteral("\"");
    const QString set = pascal ? QStringLiteral(":=") : QStringLiteral("=");
    const QString end = pascal ? QStringLiteral(";") : QString();
    QStringList s;
    if (pascal) {
        s << "// prova script"
          << "{" << Signatures[0];
        for (int i = 1; i < 10; ++i) {
            // Each signature after the first gets i % 3 + 1 trailing tabs: i = 1 gives two tabs, 2
            // gives three, 3 gives one, and so on.
            s << QString::fromLatin1(Signatures[i]) + QString(i % 3 + 1, QLatin1Char('\t'));
        }
        s << "}"
          << "";
    } else {
        // Basic comments start with an apostrophe, so each signature becomes a comment line.
        s << "' prova script"
          << "";
        for (const char* line : Signatures) {
            s << QStringLiteral("' ") + QString::fromLatin1(line);
        }
        s << ""
          << "";
    }
    // With the dialect's pieces these read "estrazioni:='';" in Pascal and estrazioni="" in Basic.
    s << "estrazioni" + set + q + q + end << "estrazione" + set + "900" + end << "";
    if (pascal) {
        s << "  for i := 1 to 6 do begin"
          << "   estrazioni := estrazioni + inttostr(Estratto(estrazione,i)) + ' ';"
          << "  end;";
    } else {
        // Basic's loop has no begin and ends with next.
        s << "  for i = 1 to 6 "
          << "   estrazioni = estrazioni + inttostr(Estratto(estrazione,i)) + \" \""
          << "  next";
    }
    // Basic lines get no ";", since end is empty for that dialect.
    s << ""
      << " CancellaOutput" + end << " Scrivi(" + q + q + ")" + end
      << " Scrivi(" + q + "Estr.: " + q + "+ estrazioni)" + end
      << " ScriviEstrazione(900," + q + " " + q + "," + q + "Estr.: " + q + ")" + end
      << " Scrivi(" + q + q + ")" + end << "";
    s << " Output.Lines.Add(" + q + "Data: " + q + "+ DataEstrazione(estrazione))" + end;
    for (const char* routine : {"EstrazioneMese", "EstrazioneAnno"}) {
        s << QStringLiteral(" Output.Lines.Add(%1%2: %1+ inttostr(%2(estrazione)) )%3")
                 .arg(q, QLatin1String(routine), end);
    }
    s << ""
      << "";
    for (const char* routine : {"Anno", "Mese", "Giorno"}) {
        s << QStringLiteral("  Scrivi(%1%2: %1+ inttostr(%2(estrazione)) )%3")
                 .arg(q, QLatin1String(routine), end);
    }
    for (const char* routine : {"MeseNome", "GiornoNome"}) {
        s << QStringLiteral("  Scrivi(%1%2: %1+ %2(estrazione) )%3")
                 .arg(q, QLatin1String(routine), end);
    }
    for (const char* routine : {"EstrazioneInizio", "EstrazioneFine", "EstrazioniArchivio"}) {
        s << QStringLiteral("  Scrivi(%1%2: %1+ inttostr(%2) )%3")
                 .arg(q, QLatin1String(routine), end);
    }
    s << "  Scrivi(" + q + "Fuori42: " + q + "+ inttostr(Fuori42(234)) )" + end;
    s << "  Scrivi(" + q + "SommaEstratti: " + q + "+ inttostr(SommaEstratti(estrazione)) )" + end;
    // Only the Pascal version ends with a newline.
    if (pascal) {
        s << "";
    }
    return s.join(QLatin1Char('\n'));
}

}  // namespace

class TestScriptEngine : public QObject {
    Q_OBJECT

  private slots:
    void sampleScript_data();
    void sampleScript();
    void semantics_data();
    void semantics();
    void realFormats_data();
    void realFormats();
    void errors_data();
    void errors();
    void argumentErrorsNameTheRoutineAndTheArgument_data();
    void argumentErrorsNameTheRoutineAndTheArgument();
    void routineTableIsConsistent();
    void libraryThroughScripts_data();
    void libraryThroughScripts();
    void compiledScriptFollowsArchiveAndPeriod();
    void limitsStopRuns();
    void memoryBudgetCountsLiveStringsAndArrays_data();
    void memoryBudgetCountsLiveStringsAndArrays();
    void memoryBudgetComesFromSettings_data();
    void memoryBudgetComesFromSettings();
    void stopIsSeenOnTimeInLongSteps_data();
    void stopIsSeenOnTimeInLongSteps();
    void pendingLineSurvivesAnError();
};

void TestScriptEngine::sampleScript_data() {
    QTest::addColumn<ScriptDialect>("dialect");
    QTest::newRow("pascal") << ScriptDialect::Pascal;
    QTest::newRow("basic") << ScriptDialect::Basic;
}

void TestScriptEngine::sampleScript() {
    QFETCH(ScriptDialect, dialect);
    Fixture f;
    // A line from before the run; the script's CancellaOutput must remove it, which the expected
    // list and the single clear confirm.
    f.lines << "earlier";
    // With the period at draws 10 to 950, EstrazioneInizio and EstrazioneFine must follow the
    // period while EstrazioniArchivio still counts all 1000 draws.
    f.period = {10, 950};
    const CompileOutcome compiled = CompileScript(SampleScript(dialect), dialect);
    QVERIFY2(compiled.Ok(), qPrintable(Where(compiled.error)));
    const std::optional<ScriptError> error = RunOn(f, *compiled.script);
    QVERIFY2(!error, qPrintable(Where(error)));

    const DrawArchive& a = f.archive;
    const CalendarDate date = DateFromDayNumber(a.DrawDay(900));
    int sum = 0;
    for (int number : a.MainNumbers(900)) {
        sum += number;
    }
    // The first "Estr.:" line keeps the trailing blank the loop adds; ScriviEstrazione writes its
    // numbers without one. The date prints as day/month/year with two-digit day and month.
    const QStringList expected = {
        "",
        "Estr.: " + DrawNumbers(a, 900, " ") + " ",
        "Estr.: " + DrawNumbers(a, 900, " "),
        "",
        QStringLiteral("Data: %1/%2/%3")
            .arg(date.day, 2, 10, QLatin1Char('0'))
            .arg(date.month, 2, 10, QLatin1Char('0'))
            .arg(date.year),
        "EstrazioneMese: " + QString::number(a.DrawMonthNo(900)),
        "EstrazioneAnno: " + QString::number(a.DrawYearNo(900)),
        "Anno: " + QString::number(date.year),
        "Mese: " + QString::number(date.month),
        "Giorno: " + QString::number(date.day),
        "MeseNome: " + LongMonthName(date.month),
        "GiornoNome: " + LongWeekdayName(a.DrawDay(900)),
        "EstrazioneInizio: 10",
        "EstrazioneFine: 950",
        "EstrazioniArchivio: 1000",
        "Fuori42: 24",
        "SommaEstratti: " + QString::number(sum),
    };
    // Exactly one clear, from CancellaOutput.
    QCOMPARE(f.clears, 1);
    QCOMPARE(f.lines, expected);
}

// Each script writes its results; both dialects where both make sense.
void TestScriptEngine::semantics_data() {
    QTest::addColumn<ScriptDialect>("dialect");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");
    const ScriptDialect P = ScriptDialect::Pascal;
    const ScriptDialect B = ScriptDialect::Basic;

    // div truncates toward zero (-7 div 2 is -3) and mod takes the dividend's sign (7 mod -2 is 1,
    // -7 mod 2 is -1). 9223372036854775807 + 1 wraps to the 64-bit minimum.
    QTest::newRow("pascal arithmetic")
        << P
        << "writeln(7 div 2, ' ', -7 div 2, ' ', 7 mod -2, ' ', -7 mod 2, ' ', 2 + 3 * 4);\n"
           "writeln(7 / 2:0:2, ' ', 1 / 4:0:3, ' ', 9223372036854775807 + 1);"
        << QStringList{"3 -3 1 -1 14", "3.50 0.250 -9223372036854775808"};
    QTest::newRow("basic arithmetic")
        << B
        << "Print 7 \\ 2; \" \"; -7 \\ 2; \" \"; 7 Mod -2; \" \"; -7 Mod 2; \" \"; 2 ^ 10\n"
           "Print 7 / 2; \" \"; 1 / 4; \" \"; 10 / 2"
        << QStringList{"3 -3 1 -1 1024", "3.5 0.25 5"};
    // s[2] is 'b' because strings index from 1; copy(s, 2, 5) stops at the end and gives "bc";
    // pos('c', s) is 3.
    QTest::newRow("pascal strings")
        << P
        << "s := 'ab' + 'c'; c := s[2];\nwriteln(s + c, ' ', length(s), ' ', copy(s, 2, 5), "
           "' ', pos('c', s), ' ', uppercase(s), ' ', inttostr(-12) + '!');"
        << QStringList{"abcb 3 bc 3 ABC -12!"};
    // & joins a number as text and Mid without a length runs to the end. Str(7) and CStr(-2) print
    // with no leading blank, giving "7-2".
    QTest::newRow("basic strings")
        << B
        << "s = \"ab\" + \"c\"\nPrint s & 5; \" \"; Len(s); \" \"; Mid(s, 2); \" \"; "
           "Left(s, 1); Right(s, 1); \" \"; InStr(s, \"c\"); \" \"; UCase(s); Str(7); CStr(-2)"
        << QStringList{"abc5 3 bc ac 3 ABC 7-2"};
    // Pascal leaves the counter at its last value (3, then 1). A loop that never runs still stores
    // its start, so k becomes 5 though the body never runs.
    QTest::newRow("pascal for counter after the loop")
        << P
        << "for i := 1 to 3 do write(i); writeln(' ', i);\n"
           "for j := 3 downto 1 do write(j); writeln(' ', j);\n"
           "k := 9; for k := 5 to 4 do write('x'); writeln(k);"
        << QStringList{"123 3", "321 1", "5"};
    // Basic leaves the counter one step past the limit: 4 after 1 To 3, and -2 after 10, 6 and 2
    // with Step -4.
    QTest::newRow("basic for counter after the loop")
        << B
        << "For i = 1 To 3\nPrint i;\nNext\nPrint \" \"; i\n"
           "For j = 10 To 1 Step -4: Print j;: Next j\nPrint \" \"; j"
        << QStringList{"123 4", "1062 -2"};
    // Trace: P(x, y) makes x 2 and leaves y at 1; P(v[2], y) makes v[2] 6; P(v[2], v[1]) makes
    // v[2] 7 and leaves v[1] at its default 0.
    QTest::newRow("pascal var and value parameters")
        << P
        << "procedure P(var a: integer; b: integer); begin a := a + 1; b := b + 1; end;\n"
           "var x, y: integer; v: array[1..2] of integer;\n"
           "begin x := 1; y := 1; v[2] := 5; P(x, y); P(v[2], y); P(v[2], v[1]);"
           " writeln(x, ' ', y, ' ', v[1], ' ', v[2]); end."
        << QStringList{"2 1 0 7"};
    // Basic parameters are by reference unless ByVal: P x, y makes x 2, and Call P(y, x) makes y 2
    // while x stays 2.
    QTest::newRow("basic byref and byval")
        << B
        << "Sub P(a, ByVal b)\na = a + 1\nb = b + 1\nEnd Sub\n"
           "x = 1\ny = 1\nP x, y\nCall P(y, x)\nPrint x; \" \"; y"
        << QStringList{"2 2"};
    // Array assignment and value parameters copy: b[1] := 2 leaves a[1] at 1, and Z's change to
    // c[1] stays in its own copy.
    QTest::newRow("pascal array assignment copies")
        << P
        << "var a, b: array[1..3] of integer;\n"
           "procedure Z(c: array[1..3] of integer); begin c[1] := 99; end;\n"
           "begin a[1] := 1; b := a; b[1] := 2; Z(a); writeln(a[1], ' ', b[1]); end."
        << QStringList{"1 2"};
    // Sum(2) adds m[2, 3] = 4 and m[2, 0] = 5 (m[2][0] names the same element) for 9. Row 1 is
    // untouched and sums to 0, and Fact(10) is 3628800.
    QTest::newRow("pascal two dimensions and functions")
        << P
        << "const N = 3;\nvar m: array[1..N, 0..N] of integer;\n"
           "function Sum(k: integer): integer; var j: integer;\n"
           "begin Result := 0; for j := 0 to N do Result := Result + m[k, j]; end;\n"
           "function Fact(n: integer): integer;\n"
           "begin if n <= 1 then Fact := 1 else Fact := n * Fact(n - 1); end;\n"
           "begin m[2, 3] := 4; m[2][0] := 5; writeln(Sum(2), ' ', Sum(1), ' ', Fact(10)); "
           "end."
        << QStringList{"9 0 3628800"};
    // c(2, 1) is Twice(4) + 1 = 9; UBound(c) is 3 and LBound(c, 2) is 0, printed with nothing
    // between as "30".
    QTest::newRow("basic arrays and functions")
        << B
        << "Dim c(1 To 3, 0 To 2)\nFunction Twice(x)\nTwice = x * 2\nEnd Function\n"
           "c(2, 1) = Twice(4)\nc(2, 1) = c(2, 1) + 1\nPrint c(2, 1); \" \"; UBound(c); "
           "LBound(c, 2)"
        << QStringList{"9 30"};
    // Widths pad on the left ("   5", "  ab", "  TRUE") and never cut ("-5" in width 1, "x" in
    // width 0). Booleans print in capitals; write continues a line and writeln ends it.
    QTest::newRow("pascal write widths")
        << P << "writeln(5:4, 'ab':4, -5:1, true:6, 'x':0);\nwrite('a'); write('b'); writeln;"
        << QStringList{"   5  ab-5  TRUEx", "ab"};
    // A comma moves to the next print zone, 14 columns wide here, so "a" is followed by 13 blanks;
    // a comparison prints True and 2.5 * 2 prints 5.
    QTest::newRow("basic print zones")
        << B << "Print \"a\", \"b\"; 1\nPrint 1 = 1; \" \"; 2.5 * 2; \" \"; 1E+20"
        << QStringList{QStringLiteral("a") + QString(13, QLatin1Char(' ')) + "b1", "True 5 1E+20"};
    // The while loop adds the even i from 2 to 10 (30) and leaves i at 11; repeat takes i to 8, 5,
    // 2 and -1, so the case prints "thirty -1".
    QTest::newRow("pascal control flow")
        << P
        << "i := 0; s := 0;\nwhile true do begin i := i + 1; if i > 10 then break;"
           " if odd(i) then continue; s := s + i; end;\n"
           "repeat i := i - 3 until i < 0;\n"
           "case s of 1..10: writeln('small'); 30: writeln('thirty', ' ', i); else writeln('?'); "
           "end;"
        << QStringList{"thirty -1"};
    // n runs 0, 2, 4, 6, 8, so Case Is > 7 prints "high" and then 8.
    QTest::newRow("basic select and do")
        << B
        << "n = 0\nDo While n < 7\nn = n + 2\nLoop\n"
           "Select Case n\nCase 1 To 5\nPrint \"low\"\nCase Is > 7\nPrint \"high\"; n\n"
           "Case Else\nPrint \"else\"\nEnd Select"
        << QStringList{"high8"};
    // Storing 2.5 in an Integer gives 2 and CInt(3.5) gives 4, both to the even neighbour;
    // Int(-2.5) rounds down to -3 and Fix(-2.5) toward zero to -2.
    QTest::newRow("basic integer rounding")
        << B << "Dim i As Integer\ni = 2.5\nj = CInt(3.5)\nPrint i; j; Int(-2.5); Fix(-2.5)"
        << QStringList{"24-3-2"};
    // round(2.5) is 2, round(3.5) is 4 and trunc(-2.7) is -2; ord('A') is 65 and chr(66) is B;
    // high(x) is 8, from a declaration written after its use.
    QTest::newRow("standard routines")
        << P
        << "writeln(round(2.5), round(3.5), trunc(-2.7), abs(-3), sqr(4), ' ', "
           "floattostr(sqrt(2)), ' ', strtoint('42') + 1, ord('A'), chr(66), high(x));\n"
           "var x: array[3..8] of integer;"
        << QStringList{"24-2316 1.4142135623731 4365B8"};
    // exit(n * 2) returns 8 before F := 0 runs; i goes 5, 6, 16, 14.
    QTest::newRow("inc dec exit")
        << P
        << "function F(n: integer): integer; begin exit(n * 2); F := 0; end;\n"
           "begin i := 5; inc(i); inc(i, 10); dec(i, 2); writeln(i, ' ', F(4)); end."
        << QStringList{"14 8"};
    // Texts far longer than any number: a long number is reduced before it
    // is read, an integer's leading zeros are skipped, the trims scan once;
    // the values stay exact.
    QTest::newRow("basic long texts")
        << B
        << "z = String(1500, \"0\")\ns = Space(300000) & \"x \"\n"
           "Print Val(\"0.\" & z & \"15e1501\"); \" \"; Val(\"1\" & z & \"e-1500\"); \" \"; "
           "IsNumeric(\" \" & z & \"7 \"); \" \"; IsNumeric(z & \"7x\")\n"
           "Print Len(LTrim(s)); Len(RTrim(s)); \"|\"; LTrim(\"  a \"); \"|\"; RTrim(\" a  \"); "
           "\"|\"\n"
           "Print Val(\"  -12.5e1x\"); \" \"; Val(\".5\"); \" \"; Val(\"7.\"); \" \"; Val(\"e5\")"
        << QStringList{"1.5 1 True False", "2300001|a | a|", "-125 0.5 7 0"};
    // z is 2000 zeros. Leading zeros are skipped, so z + '42' reads as 42 and '-' + z + '42' as
    // -42. '1' + z does not fit an integer and gives the default 7, and '$' + z + 'ff' reads as
    // hexadecimal 255.
    QTest::newRow("pascal long texts")
        << P
        << "z := ''; for i := 1 to 2000 do z := z + '0';\n"
           "writeln(strtointdef(z + '42', 7), ' ', strtointdef('-' + z + '42', 7), ' ',"
           " strtointdef('1' + z, 7), ' ', strtoint('$' + z + 'ff'));"
        << QStringList{"42 -42 7 255"};
    // A search goes in stretches of the text: a match that ends a stretch
    // exactly (needles of 1,000 characters: stretches of 4,194 places) is
    // found, and upper case keeps a pair of surrogates whole across the
    // slices it converts (65,536 characters each).
    QTest::newRow("pascal long searches and case")
        << P
        << "s := ''; for i := 1 to 9386 do s := s + 'a';\n"
           "n := copy(s, 1, 999) + 'b';\nwriteln(pos(n, s + 'b'), ' ', pos(n, s));\n"
           "t := ''; for i := 1 to 65535 do t := t + 'a';\n"
           "t := uppercase(t + chr($D801) + chr($DC28));\n"
           "writeln(length(t), ' ', t[65535], ' ', ord(t[65536]), ' ', ord(t[65537]));"
        << QStringList{"8388 0", "65537 A 55297 56320"};
}

void TestScriptEngine::semantics() {
    QFETCH(ScriptDialect, dialect);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    const Outcome outcome = Execute(source, dialect);
    QVERIFY2(!outcome.error, qPrintable(Where(outcome.error)));
    QCOMPARE(outcome.lines, expected);
}

// The texts Free Pascal 3.2 prints for these doubles, checked with fpc.
void TestScriptEngine::realFormats_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // The columns are, in order: writeln's default form, width 8, fixed with 2 decimals, width 3
    // with none, and FloatToStr.
    QTest::newRow("zero") << "0.0"
                          << "[ 0.0000000000000000E+000][ 0.0E+000][0.00][  0][0]";
    QTest::newRow("negative") << "-1.5"
                              << "[-1.5000000000000000E+000][-1.5E+000][-1.50][ -2][-1.5]";
    QTest::newRow("small") << "1e-5"
                           << "[ 1.0000000000000001E-005][ 1.0E-005][0.00][  0][0.00001]";
    QTest::newRow("huge") << "1e20"
                          << "[ 1.0000000000000000E+020][ 1.0E+020][100000000000000000000.00]"
                             "[100000000000000000000][1E20]";
    QTest::newRow("two thirds")
        << "2/3"
        << "[ 6.6666666666666663E-001][ 6.7E-001][0.67][  1][0.666666666666667]";
    QTest::newRow("eighths") << "123456789.125"
                             << "[ 1.2345678912500000E+008][ 1.2E+008][123456789.13][123456789]"
                                "[123456789.125]";
    // 1.005 is held as 1.00499..., yet the two-decimal column shows 1.01.
    QTest::newRow("rounded twice") << "1.005"
                                   << "[ 1.0049999999999999E+000][ 1.0E+000][1.01][  1][1.005]";
    // A value that rounds to zero keeps its sign in the width-3 column, " -0".
    QTest::newRow("negative eighth") << "-0.125"
                                     << "[-1.2500000000000000E-001][-1.3E-001][-0.13][ -0][-0.125]";
    QTest::newRow("1e-6") << "0.000001"
                          << "[ 9.9999999999999995E-007][ 1.0E-006][0.00][  0][1E-6]";
    QTest::newRow("17 digits") << "123456789012345678.0"
                               << "[ 1.2345678901234568E+017][ 1.2E+017][123456789012345680.00]"
                                  "[123456789012345680][1.23456789012346E17]";
}

void TestScriptEngine::realFormats() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Each value goes into a double and prints in five formats on one line, each bracketed so
    // padding blanks show.
    const Outcome outcome = Execute("var d: double; begin d := " + value +
                                        "; writeln('[', d, '][', d:8, '][', d:0:2, '][', d:3:0, "
                                        "'][', FloatToStr(d), ']'); end.",
                                    ScriptDialect::Pascal);
    QVERIFY2(!outcome.error, qPrintable(Where(outcome.error)));
    QCOMPARE(outcome.lines, QStringList{expected});
}

void TestScriptEngine::errors_data() {
    QTest::addColumn<ScriptDialect>("dialect");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");  // line:column and the start of the message
    QTest::addColumn<QStringList>("lines");
    const ScriptDialect P = ScriptDialect::Pascal;
    const ScriptDialect B = ScriptDialect::Basic;
    QTest::newRow("unknown identifier") << P << "x := 1;\nScrivi(inttostr(y));"
                                        << "2:17 identificatore sconosciuto: y" << QStringList{};
    QTest::newRow("unknown routine") << P << "Scrivi('a');\n  Scriviy('x');"
                                     << "2:3 routine sconosciuta: Scriviy" << QStringList{};
    QTest::newRow("unknown member")
        << P << "Output.Lines.Delete(1);"
        << "1:1 routine sconosciuta: Output.Lines.Delete" << QStringList{};
    QTest::newRow("argument count")
        << P << "x := Estratto(1);"
        << "1:6 numero di argomenti errato per Estratto: attesi 2" << QStringList{};
    QTest::newRow("by reference needs a variable")
        << P << "procedure P(var a: integer); begin end;\nbegin P(1 + 2); end."
        << "2:11 argomento per riferimento non variabile" << QStringList{};
    QTest::newRow("real into integer") << P << "var i: integer;\nbegin i := 2.5; end."
                                       << "2:12 tipi incompatibili" << QStringList{};
    // Scrivi('a') runs before the failing division, so "a" stays in the lines.
    QTest::newRow("division by zero") << P << "Scrivi('a');\nx := 0;\nScrivi(inttostr(5 div x));"
                                      << "3:19 divisione per zero" << QStringList{"a"};
    QTest::newRow("basic division by zero") << B << "Scrivi \"a\"\nx = 0\ny = 1 / x"
                                            << "3:7 divisione per zero" << QStringList{"a"};
    QTest::newRow("index out of bounds")
        << P << "var a: array[1..5] of integer; i: integer;\nbegin i := 6;\n  a[i] := 1; end."
        << "3:3 indice 6 fuori dai limiti 1..5" << QStringList{};
    QTest::newRow("deep recursion")
        << P << "procedure R(n: integer); begin R(n + 1); end;\nbegin\n  R(1); end."
        << "1:32 troppe chiamate annidate" << QStringList{};
    // An oversized array fails at its declaration, before the body runs.
    QTest::newRow("huge array") << P << "var a: array[1..100000000] of integer;\nbegin end."
                                << "1:5 array troppo grande" << QStringList{};
    // Unbounded, this would parse four million blanks and then stop at "y".
    QTest::newRow("huge source") << B << QString(MaxScriptSourceLength, u' ') + "y = x"
                                 << "1:1 script troppo grande" << QStringList{};
    // Adding a number to a string is refused at compile time, at the "+".
    QTest::newRow("string plus number") << P << "x := 'a';\nx := x + 1;"
                                        << "2:8 tipi incompatibili" << QStringList{};
    // A zero step is refused at the For itself.
    QTest::newRow("basic step zero") << B << "For i = 1 To 2 Step 0\nNext"
                                     << "1:1 passo zero nel ciclo For" << QStringList{};
    // A source that declares variables declares them all: a misspelt name
    // is no new variable. Loose statements without declarations (the
    // sample) and Basic without Option Explicit keep making them.
    QTest::newRow("undeclared in a program")
        << P << "program p;\nvar a: integer;\nbegin\n  a := 1;\n  b := 'x';\nend."
        << "5:3 identificatore sconosciuto: b" << QStringList{};
    QTest::newRow("undeclared beside a var section")
        << P << "var a: integer;\nb := 1;"
        << "2:1 identificatore sconosciuto: b" << QStringList{};
    QTest::newRow("undeclared where a routine declares")
        << P << "procedure R;\nvar k: integer;\nbegin\n  k := 1; m := 2;\nend;\nR;"
        << "4:11 identificatore sconosciuto: m" << QStringList{};
    QTest::newRow("undeclared in a routine of a program")
        << P << "program p;\nprocedure R;\nbegin\n  z := 1;\nend;\nbegin R; end."
        << "4:3 identificatore sconosciuto: z" << QStringList{};
    QTest::newRow("undeclared counter")
        << P << "program p;\nbegin\n  for i := 1 to 3 do writeln(i);\nend."
        << "3:3 identificatore sconosciuto: i" << QStringList{};
    QTest::newRow("undeclared by reference")
        << P << "program p;\nbegin\n  inc(n);\nend."
        << "3:7 identificatore sconosciuto: n" << QStringList{};
    QTest::newRow("basic option explicit") << B << "Option Explicit\nDim a\na = 1\nb = 2"
                                           << "4:1 identificatore sconosciuto: b" << QStringList{};
}

void TestScriptEngine::errors() {
    QFETCH(ScriptDialect, dialect);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QFETCH(QStringList, lines);
    const Outcome outcome = Execute(source, dialect);
    QVERIFY(outcome.error);
    QVERIFY2(Where(outcome.error).startsWith(expected), qPrintable(Where(outcome.error)));
    // A failing script is not marked stopped; that flag belongs to runs ended by the keep-running
    // poll.
    QVERIFY(!outcome.error->stopped);
    QCOMPARE(outcome.lines, lines);
}

// An argument whose kind the compiler knows is refused where it is written;
// one that only the run knows (a variable without a type) at the call.
void TestScriptEngine::argumentErrorsNameTheRoutineAndTheArgument_data() {
    QTest::addColumn<ScriptDialect>("dialect");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("atCompileTime");
    QTest::addColumn<QString>("expected");
    const ScriptDialect P = ScriptDialect::Pascal;
    const ScriptDialect B = ScriptDialect::Basic;
    QTest::newRow("lottery, known kind")
        << P << "x := Estratto(1, 'a');" << true
        << "1:18 argomento 2 di Estratto: atteso un intero, trovato una stringa";
    QTest::newRow("lottery, real for a draw")
        << B << "x = Anno(2.5)" << true
        << "1:10 argomento 1 di Anno: atteso un intero, trovato un reale";
    QTest::newRow("built-in, known kind")
        << P << "Scrivi(Copy('abc', 'x', 1));" << true
        << "1:20 argomento 2 di Copy: atteso un intero, trovato una stringa";
    QTest::newRow("output member")
        << P << "Output.Lines.Add(5);" << true
        << "1:18 argomento 1 di Output.Lines.Add: atteso una stringa, trovato un intero";
    QTest::newRow("lottery, through a variant")
        << P << "x := 'a';\ny := Estratto(1, x);" << false
        << "2:6 argomento 2 di Estratto: atteso un intero, trovato una stringa";
    QTest::newRow("built-in, through a variant")
        << B << "x = \"a\"\ny = Left(x, x)" << false
        << "2:5 argomento 2 di Left: atteso un intero, trovato una stringa";
    QTest::newRow("variadic, through a variant")
        << P << "a := 'x';\nb := 2;\nScrivi(Concat(a, a, b));" << false
        << "3:8 argomento 3 di Concat: atteso una stringa, trovato un intero";
    QTest::newRow("first argument by the count")
        << B << "x = 2\ny = InStr(x, \"ab\")" << false
        << "2:5 argomento 1 di InStr: atteso una stringa, trovato un intero";
    // Even a literal out of range is found only when Chr runs.
    QTest::newRow("value out of range")
        << P << "Scrivi(Chr(70000));" << false << "1:8 argomento 1 di Chr: valore non valido";
    // Argument counts are checked while compiling.
    QTest::newRow("too few for a built-in")
        << B << "x = Mid(\"a\")" << true << "1:5 numero di argomenti errato per Mid: attesi 2";
    QTest::newRow("too many for a built-in")
        << P << "x := Length('a', 'b');" << true
        << "1:6 numero di argomenti errato per Length: attesi 1";
}

void TestScriptEngine::argumentErrorsNameTheRoutineAndTheArgument() {
    QFETCH(ScriptDialect, dialect);
    QFETCH(QString, source);
    QFETCH(bool, atCompileTime);
    QFETCH(QString, expected);
    const CompileOutcome compiled = CompileScript(source, dialect);
    if (atCompileTime) {
        QVERIFY(!compiled.Ok());
        QCOMPARE(Where(compiled.error), expected);
        return;
    }
    QVERIFY2(compiled.Ok(), qPrintable(Where(compiled.error)));
    Fixture f(20);
    // The run error must carry the call's position and the same message form as a compile-time
    // refusal.
    QCOMPARE(Where(RunOn(f, *compiled.script)), expected);
}

// The rows the compiler and the machine rely on: a name that two rows of one
// dialect share leaves the second unreachable, a missing flag skips the
// stores of a by-reference argument, and Output.Lines.Add and .Clear are
// bound to the only output routine of their arity.
void TestScriptEngine::routineTableIsConsistent() {
    // Within each dialect, names are compared lower-cased, so two rows differing only in case
    // count as a clash.
    const std::vector<RoutineRow>& rows = Routines();
    for (const ScriptDialect dialect : {ScriptDialect::Pascal, ScriptDialect::Basic}) {
        QSet<QString> names;
        for (const RoutineRow& row : rows) {
            if (const char* name = row.Name(dialect)) {
                const QString key = QString::fromLatin1(name).toLower();
                QVERIFY2(!names.contains(key), name);
                names.insert(key);
            }
        }
    }
    int outputOfArity[2] = {0, 0};
    for (const RoutineRow& row : rows) {
        // A row may be named in only one dialect, but it needs a name in at least one.
        const char* name = row.pascalName ? row.pascalName : row.basicName;
        QVERIFY(name);
        QVERIFY2(row.handler, name);
        bool stores = false;
        // Scans up to the larger of the two counts, so a row whose maximum is negative still has
        // its required arguments checked.
        for (int k = 0; k < std::max(row.minArguments, row.maxArguments); ++k) {
            stores = stores || row.ArgumentAt(k) == Arg::Out;
        }
        // StoresArguments must be set exactly when some argument is Arg::Out.
        QVERIFY2(stores == ((row.flags & StoresArguments) != 0), name);
        // A row that stores needs a non-negative maximum.
        QVERIFY2(!stores || row.maxArguments >= 0, name);
        // Counts fixed-arity output rows of arity 0 and 1; there must be exactly one of each for
        // Output.Lines.Clear and Output.Lines.Add to bind to.
        if ((row.flags & WritesOutput) && row.minArguments == row.maxArguments &&
            row.minArguments < 2) {
            ++outputOfArity[row.minArguments];
        }
    }
    QCOMPARE(outputOfArity[0], 1);
    QCOMPARE(outputOfArity[1], 1);
}

void TestScriptEngine::libraryThroughScripts_data() {
    QTest::addColumn<ScriptDialect>("dialect");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");  // %1: draw 3's numbers joined by the separator
    QTest::addColumn<QString>("separator");
    const ScriptDialect P = ScriptDialect::Pascal;
    const ScriptDialect B = ScriptDialect::Basic;
    // An empty separator still gives one blank between numbers, hence " " as this row's separator.
    QTest::newRow("empty separator")
        << P << "ScriviEstrazione(3, '', 'E: ');" << QStringList{"E: %1"} << " ";
    QTest::newRow("two-character separator")
        << B << "ScriviEstrazione 3, \"--\", \"\"" << QStringList{"%1"} << "--";
    // Day 45000 decodes to 15 March 2023 and the fraction 0.5 to noon; the parts arrive through
    // by-reference arguments.
    QTest::newRow("decode date and time") << P
                                          << "DecodeDateAndTime(45000, y, m, d, 0.5, h, mi, s);\n"
                                             "writeln(y, '-', m, '-', d, ' ', h, ':', mi, ':', s);"
                                          << QStringList{"2023-3-15 12:0:0"} << "";
    // Out arguments may be array elements: day 2 decodes to 1 January 1900 and 0.75 to 18:00:00,
    // printed with nothing between.
    QTest::newRow("decode into array elements")
        << B
        << "Dim p(6)\nDecodeDateAndTime 2, p(1), p(2), p(3), 0.75, p(4), p(5), p(6)\n"
           "Print p(1); p(2); p(3); p(4); p(5); p(6)"
        << QStringList{"1900111800"} << "";
    // Position 7 of a draw reads as 0, and SommaEstratti equals the sum of positions 1 to 6.
    QTest::newRow("spare slot")
        << P
        << "writeln(Estratto(3, 7), ' ', SommaEstratti(3) = Estratto(3, 1) + Estratto(3, 2)"
           " + Estratto(3, 3) + Estratto(3, 4) + Estratto(3, 5) + Estratto(3, 6));"
        << QStringList{"0 TRUE"} << "";
    // The Form. prefix is accepted; Clear removes "one", so only "two" remains.
    QTest::newRow("host members")
        << B << "Form.Output.Lines.Add \"one\"\nOutput.Lines.Clear\nOutput.Lines.Add(\"two\")"
        << QStringList{"two"} << "";
}

void TestScriptEngine::libraryThroughScripts() {
    QFETCH(ScriptDialect, dialect);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    QFETCH(QString, separator);
    Fixture f(20);
    const Outcome outcome = Execute(source, dialect, f);
    QVERIFY2(!outcome.error, qPrintable(Where(outcome.error)));
    for (QString& line : expected) {
        // Rows with an empty separator have no %1 to fill.
        if (!separator.isEmpty()) {
            line = line.arg(DrawNumbers(f.archive, 3, separator));
        }
    }
    QCOMPARE(outcome.lines, expected);
}

void TestScriptEngine::compiledScriptFollowsArchiveAndPeriod() {
    Fixture f(20);
    const CompileOutcome compiled = CompileScript(
        "Scrivi(inttostr(EstrazioneInizio) + ' ' + inttostr(EstrazioneFine) + ' ' +"
        " inttostr(EstrazioniArchivio));",
        ScriptDialect::Pascal);
    QVERIFY(compiled.Ok());
    // The first run sees the whole 20-draw archive as the period, writing "1 20 20".
    QVERIFY(!RunOn(f, *compiled.script));
    f.period = {4, 9};
    DrawRecord next = f.archive.Draw(20);
    // The extra draw is dated three days after draw 20, so it follows it in the archive.
    next.Day += 3;
    f.archive.SetDraws([&] {
        std::vector<DrawRecord> draws;
        for (int i = 1; i <= 20; ++i) {
            draws.push_back(f.archive.Draw(i));
        }
        draws.push_back(next);
        return draws;
    }());
    // The same compiled script reads the new period and draw count, "4 9 21"; the first line stays
    // because RunOn does not empty the lines.
    QVERIFY(!RunOn(f, *compiled.script));
    QCOMPARE(f.lines, (QStringList{"1 20 20", "4 9 21"}));
}

void TestScriptEngine::limitsStopRuns() {
    Fixture f(20);
    int polls = 0;
    // The poll returns false on its third call, ending the run; 'a', written before the loop, is
    // kept as a line.
    const Outcome stopped = Execute("write('a'); while true do x := 1;", ScriptDialect::Pascal, f,
                                    [&polls] { return ++polls < 3; });
    QVERIFY(stopped.error && stopped.error->stopped);
    QCOMPARE(polls, 3);
    QCOMPARE(stopped.lines, QStringList{"a"});

    ScriptLimits limits;
    // D recurses 100000 deep, within the raised limit of 200000.
    limits.maxCallDepth = 200000;
    const Outcome deep = Execute(
        "function D(n: integer): integer; begin if n = 0 then D := 0 else D := D(n - 1) + 1;"
        " end;\nbegin writeln(D(100000)); end.",
        ScriptDialect::Pascal, f, {}, limits);
    QVERIFY2(!deep.error, qPrintable(Where(deep.error)));
    QCOMPARE(deep.lines, QStringList{"100000"});

    // Two arrays of 100 elements make 200 in total, past the limit of 150.
    limits.maxTotalArrayElements = 150;
    const Outcome total = Execute("var a, b: array[1..100] of integer;\nbegin end.",
                                  ScriptDialect::Pascal, f, {}, limits);
    QVERIFY(total.error);
    QCOMPARE(total.error->message, QStringLiteral("array troppo grande"));
}

// Live strings and arrays count against the budget, and only while they
// live: 2,000 strings of a million characters each (4 GB unbounded) end the
// run at the 64 MB budget, the same strings made and dropped one by one do
// not, and an array copied by assignment counts while both copies live.
void TestScriptEngine::memoryBudgetCountsLiveStringsAndArrays_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");  // line:column and the start of the message
    QTest::addColumn<QStringList>("lines");
    // Twenty doublings of 'x' give 2^20 = 1,048,576 characters.
    const QString million = "s := 'x';\nfor i := 1 to 20 do s := s + s;\n";
    QTest::newRow("strings kept")
        << "var a: array[1..2000] of string; s: string; i: integer;\nbegin\n" + million +
               "writeln('begun'); write('half');\nfor i := 1 to 2000 do\n"
               "  a[i] := s + inttostr(i);\nwriteln('never');\nend."
        << "7:13 memoria esaurita: lo script supera il limite di 64 MB"
        << QStringList{"begun", "half"};
    // t is replaced on each pass; its last value is the million characters plus "2000", 1,048,580.
    QTest::newRow("strings dropped")
        << million + "for i := 1 to 2000 do t := s + inttostr(i);\nwriteln(length(t));"
        << "no error" << QStringList{"1048580"};
    QTest::newRow("array copied")
        << "var a, b: array[1..1500000] of integer;\nbegin a[1] := 1;\n  b := a;\nend."
        << "3:3 memoria esaurita" << QStringList{};
    QTest::newRow("array declared")
        << "var a: array[1..3000000] of integer;\n  b: array[1..3000000] of integer;\nbegin end."
        << "2:3 memoria esaurita" << QStringList{};
}

void TestScriptEngine::memoryBudgetCountsLiveStringsAndArrays() {
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QFETCH(QStringList, lines);
    Fixture f(20);
    ScriptLimits limits;
    // A 64 MB budget, in bytes.
    limits.memoryBudget = qint64(64) * 1024 * 1024;
    const Outcome outcome = Execute(source, ScriptDialect::Pascal, f, {}, limits);
    QVERIFY2(Where(outcome.error).startsWith(expected), qPrintable(Where(outcome.error)));
    QCOMPARE(outcome.lines, lines);
}

void TestScriptEngine::memoryBudgetComesFromSettings_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("megabytes");
    // Without the key the budget is 512 MB.
    QTest::newRow("no key") << QByteArray("[ScriptSettings]\nFontSize=9\n") << 512;
    QTest::newRow("set") << QByteArray("[ScriptSettings]\nMemoryBudgetMB=100\n") << 100;
    // 16 MB is the smallest value accepted; 15, 65537 or a non-number fall back to 512.
    QTest::newRow("smallest") << QByteArray("[ScriptSettings]\nMemoryBudgetMB=16\n") << 16;
    QTest::newRow("too small") << QByteArray("[ScriptSettings]\nMemoryBudgetMB=15\n") << 512;
    QTest::newRow("too large") << QByteArray("[ScriptSettings]\nMemoryBudgetMB=65537\n") << 512;
    QTest::newRow("not a number") << QByteArray("[ScriptSettings]\nMemoryBudgetMB=lots\n") << 512;
}

void TestScriptEngine::memoryBudgetComesFromSettings() {
    QFETCH(QByteArray, settings);
    QFETCH(int, megabytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VelmoraRadar.ini"));
    QFile file(path);
    // The file is written and closed before IniFile loads it, and Load must succeed before the
    // limits are read.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    file.close();
    IniFile ini(path);
    QVERIFY(ini.Load().ok);
    QCOMPARE(ScriptLimitsFromSettings(ini).memoryBudget, qint64(megabytes) * 1024 * 1024);
}

// Polling goes by time, not by instructions: a stop asked for while every
// step takes tens of milliseconds (joining strings of 8 million characters),
// or in the middle of one step that would take hours (a search comparing a
// million characters at each of a million places), ends the run promptly.
void TestScriptEngine::stopIsSeenOnTimeInLongSteps_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("long joins") << "s := 'x';\nfor i := 1 to 23 do s := s + s;\nwriteln('begun');\n"
                                   "for i := 1 to 100000 do t := s + s;";
    QTest::newRow("one long search")
        << "s := 'a';\nfor i := 1 to 21 do s := s + s;\nn := 'b' + copy(s, 1, 1000000);\n"
           "writeln('begun');\nwriteln(pos(n, s));";
}

void TestScriptEngine::stopIsSeenOnTimeInLongSteps() {
    QFETCH(QString, source);
    Fixture f(20);
    QElapsedTimer clock;
    // The poll returns false once 300 ms have passed since the clock started.
    constexpr qint64 Deadline = 300;
    clock.start();
    const Outcome outcome =
        Execute(source, ScriptDialect::Pascal, f, [&clock] { return clock.elapsed() < Deadline; });
    // How far past the deadline Execute returned, measured after the run ended.
    const qint64 late = clock.elapsed() - Deadline;
    QVERIFY2(outcome.error && outcome.error->stopped, qPrintable(Where(outcome.error)));
    // "begun" is written before the long step, so the stop must land inside that step.
    QCOMPARE(outcome.lines, QStringList{"begun"});
    // Unstopped, these runs take many minutes; a stop is due within a
    // quarter of a second, and the bound leaves a loaded machine room.
    QVERIFY2(late < 5000, qPrintable(QStringLiteral("stopped %1 ms late").arg(late)));
}

// Lines already written stay; the line begun with write is ended; the
// library's error names the routine and value at the call's position.
void TestScriptEngine::pendingLineSurvivesAnError() {
    Fixture f(20);
    const Outcome outcome = Execute("Scrivi('first');\nwrite('begun');\nx := Estratto(21, 1);",
                                    ScriptDialect::Pascal, f);
    QVERIFY(outcome.error);
    QCOMPARE(outcome.error->pos.line, 3);
    QCOMPARE(outcome.error->pos.column, 6);
    QVERIFY2(outcome.error->message.contains("Estratto") && outcome.error->message.contains("21"),
             qPrintable(outcome.error->message));
    // "begun", started by write, is ended as a line of its own despite the error.
    QCOMPARE(outcome.lines, (QStringList{"first", "begun"}));

    const Outcome position = Execute("Scrivi(inttostr(Estratto(0, 1)))", ScriptDialect::Basic, f);
    QVERIFY(position.error);
    // The position is that of the inner Estratto call, column 17, not the outer Scrivi.
    QVERIFY2(Where(position.error).startsWith("1:17 Estratto"), qPrintable(Where(position.error)));
    // Asking for position 8 fails, and the message names the position.
    const Outcome slot = Execute("x = Estratto(1, 8)", ScriptDialect::Basic, f);
    QVERIFY2(Where(slot.error).startsWith("1:5 Estratto: posizione 8"),
             qPrintable(Where(slot.error)));
}

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(TestScriptEngine)
#include "tst_script_engine.moc"
