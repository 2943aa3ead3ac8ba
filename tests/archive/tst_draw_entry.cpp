/*
 * Checks the draw entry rules without any window: the day proposed after a draw, the year and
 * month ordinals a new draw must carry, reading a pasted results page, checking and planning an
 * answer from the draw service, parsing its request body, and a round trip through the service's
 * own answer. Most tests start from TenDraws, whose clock is fixed so any check against today
 * gives the same result on every run. Each test compares the library's verdict, or the fragment of
 * its message a data row names, with what the row expects.
 */
#include "archive/draw_entry.h"
#include "archive/draw_service.h"
#include "tools/sample_archive.h"

#include <QTest>

using namespace radar;

namespace {

DayNumber Day(int d, int m, int y) {
    return DayNumberFromDate(d, m, y);
}

// Ten draws from Saturday 6 January 2024; the newest is Wednesday 7 February
// (year ordinal 10). Today is Wednesday 31 December 2025, late enough for a
// date misread by a lenient reader to pass as a past one.
DrawArchive TenDraws() {
    DrawArchive archive;
    archive.SetDraws(tools::GenerateDraws(Day(6, 1, 2024), 10, 4));
    // The clock is set after the draws so that every check of a date against today uses this fixed
    // day instead of the real one.
    archive.SetClock([] { return Day(31, 12, 2025); });
    return archive;
}

// The ordinal goes on the second line, the date on the third and the numbers on the fifth, with a
// line between them that the paste rows show is passed over.
QString Page(const QString& ordinal, const QString& date, const QString& numbers) {
    return QStringLiteral("Risultati\nConcorso N. %1\n%2\nestratti:\n%3\n")
        .arg(ordinal, date, numbers);
}

}  // namespace

class TestDrawEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void proposedDay_data() {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");
        // 5 June 2004 is a Saturday: plus four gives Wednesday 9 June, Wednesday plus three gives
        // Saturday 12 June, and Monday 7 June, neither draw day, plus two gives 9 June.
        QTest::newRow("Saturday to Wednesday") << Day(5, 6, 2004) << Day(9, 6, 2004);
        QTest::newRow("Wednesday to Saturday") << Day(9, 6, 2004) << Day(12, 6, 2004);
        QTest::newRow("any other day plus two") << Day(7, 6, 2004) << Day(9, 6, 2004);
    }
    void proposedDay() {
        QFETCH(int, previous);
        QTEST(ProposedNextDay(previous), "expected");
    }

    void ordinalsRestartWithANewMonthOrYear_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("yearNo");
        QTest::addColumn<int>("monthNo");
        // The newest stored draw carries 10 and 2, so 10 February continues both to 11 and 3, 2
        // March restarts the month ordinal at 1, and 4 January 2025 restarts both.
        QTest::newRow("same month") << Day(10, 2, 2024) << 11 << 3;
        QTest::newRow("new month") << Day(2, 3, 2024) << 11 << 1;
        QTest::newRow("new year") << Day(4, 1, 2025) << 1 << 1;
    }
    void ordinalsRestartWithANewMonthOrYear() {
        QFETCH(int, day);
        const DrawOrdinals ordinals = NextOrdinals(TenDraws(), day);
        QTEST(ordinals.yearNo, "yearNo");
        QTEST(ordinals.monthNo, "monthNo");
    }

    // One rule for every way a draw comes in. After a draw the calendar
    // decides; the first draw of an archive only has to fit its date.
    void ordinalsSequence_data() {
        QTest::addColumn<int>("previousDay");  // 0: no previous draw
        QTest::addColumn<int>("previousYearNo");
        QTest::addColumn<int>("previousMonthNo");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("yearNo");
        QTest::addColumn<int>("monthNo");
        QTest::addColumn<QString>("says");  // empty: accepted
        // Wednesday 7 February 2024 with ordinals 10 and 2 stands as the previous draw in the rows
        // that follow one.
        const int wed = Day(7, 2, 2024);
        QTest::newRow("next in the month") << wed << 10 << 2 << Day(10, 2, 2024) << 11 << 3 << "";
        QTest::newRow("year ordinal 200")
            << wed << 10 << 2 << Day(10, 2, 2024) << 200 << 3 << "dovrebbero essere 11 e 3";
        QTest::newRow("month not restarted")
            << wed << 10 << 2 << Day(2, 3, 2024) << 11 << 3 << "dovrebbero essere 11 e 1";
        // After 27 December 2025 with 104 and 8, a draw on 3 January 2026 must start again at 1
        // and 1, while one on 31 December must continue with 105 and 9.
        QTest::newRow("new year") << Day(27, 12, 2025) << 104 << 8 << Day(3, 1, 2026) << 1 << 1
                                  << "";
        QTest::newRow("1 on 31 December") << Day(27, 12, 2025) << 104 << 8 << Day(31, 12, 2025) << 1
                                          << 1 << "dovrebbero essere 105 e 9";
        QTest::newRow("year not restarted") << Day(27, 12, 2025) << 104 << 8 << Day(3, 1, 2026)
                                            << 105 << 1 << "dovrebbero essere 1 e 1";
        // 10 February: the 41st day of the year, 31 of them before February.
        QTest::newRow("first draw, 1 and 1") << 0 << 0 << 0 << Day(10, 2, 2024) << 1 << 1 << "";
        // Bounds for 10 February 2024: year ordinal 1 to 41; month ordinal at most the day of the
        // month, 10, at least the year ordinal less January's 31 days, and never above the year
        // ordinal. So 41 gives 10 to 10, 35 gives 4 to 10 and 3 gives 1 to 3.
        QTest::newRow("first draw, the most the date allows")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 41 << 10 << "";
        QTest::newRow("first draw, year ordinal past the day of the year")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 42 << 10 << "da 1 a 41";
        QTest::newRow("first draw, year ordinal 200")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 200 << 1 << "da 1 a 41";
        QTest::newRow("first draw, month ordinal past the day of the month")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 41 << 11 << "da 10 a 10";
        QTest::newRow("first draw, month ordinal above the year's")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 3 << 4 << "da 1 a 3";
        QTest::newRow("first draw, too many draws before the month")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 35 << 1 << "da 4 a 10";
        // January has no earlier month, so on 20 January the month ordinal must equal the year
        // ordinal: 6 needs 6.
        QTest::newRow("first draw, January") << 0 << 0 << 0 << Day(20, 1, 2024) << 6 << 6 << "";
        QTest::newRow("first draw, January, month ordinal short")
            << 0 << 0 << 0 << Day(20, 1, 2024) << 6 << 1 << "da 6 a 6";
        QTest::newRow("first draw, year ordinal 0")
            << 0 << 0 << 0 << Day(10, 2, 2024) << 0 << 1 << "da 1 a 41";
    }
    void ordinalsSequence() {
        QFETCH(int, previousDay);
        QFETCH(int, previousYearNo);
        QFETCH(int, previousMonthNo);
        QFETCH(int, day);
        QFETCH(int, yearNo);
        QFETCH(int, monthNo);
        QFETCH(QString, says);
        std::optional<PreviousDraw> previous;
        // A previous day of 0 leaves the optional empty, which is how a first draw is tested.
        if (previousDay > 0) {
            previous = PreviousDraw{previousDay, {previousYearNo, previousMonthNo}};
        }
        const QString problem = OrdinalsSequenceProblem(previous, day, {yearNo, monthNo});
        QCOMPARE(problem.isEmpty(), says.isEmpty());
        // contains with an empty string is always true, so for accepted rows only the emptiness
        // comparison above decides.
        QVERIFY2(problem.contains(says), qPrintable(problem));
        // A first draw whose month ordinal is unknown gets the lowest one the
        // rule accepts.
        const int dayOfYear = day - Day(1, 1, DateFromDayNumber(day).year) + 1;
        // Only for first draws with a year ordinal in range: FirstDrawOrdinals must be accepted
        // and one month ordinal lower refused, so it gives the lowest; for 35 on 10 February that
        // is 4, with 3 refused.
        if (!previous && yearNo >= 1 && yearNo <= dayOfYear) {
            const DrawOrdinals first = FirstDrawOrdinals(day, yearNo);
            QVERIFY(OrdinalsSequenceProblem(std::nullopt, day, first).isEmpty());
            QVERIFY(
                !OrdinalsSequenceProblem(std::nullopt, day, {yearNo, first.monthNo - 1}).isEmpty());
        }
    }

    void proposalFollowsTheNewestDraw() {
        // Today is set far ahead so it does not limit the proposal; after Wednesday 7 February
        // comes Saturday 10 February with index 11 and ordinals 11 and 3. An empty archive
        // proposes index 1 on the given today.
        const NewDrawProposal proposal = ProposeNextDraw(TenDraws(), Day(1, 1, 2030));
        QCOMPARE(proposal.index, 11);
        QCOMPARE(proposal.day, Day(10, 2, 2024));
        QCOMPARE(proposal.ordinals, (DrawOrdinals{11, 3}));
        const NewDrawProposal first = ProposeNextDraw(DrawArchive(), Day(1, 1, 2030));
        QCOMPARE(first.index, 1);
        QCOMPARE(first.day, Day(1, 1, 2030));
    }

    void paste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        const QString good =
            QStringLiteral("Risultati\n Concorso N. 11 \n 10/02/2024\nestratti:\n5 6 7 8 9 10\n");
        QTest::newRow("good") << good << int(PastedDraw::Problem::None);
        // More than six numbers on the numbers line are accepted.
        QTest::newRow("extra numbers ignored")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6 7 8 9 10 11 12\n")
            << int(PastedDraw::Problem::None);
        QTest::newRow("empty") << QStringLiteral(" \n \n") << int(PastedDraw::Problem::Empty);
        QTest::newRow("empty line before the key")
            << QStringLiteral("a\n\nConcorso N. 11\n10/02/2024\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::Invalid);
        QTest::newRow("missing numbers line") << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n")
                                              << int(PastedDraw::Problem::Invalid);
        // Ordinal 10 repeats the newest draw and 12 skips 11, so both are out of sequence.
        QTest::newRow("same ordinal")
            << QStringLiteral("Concorso N. 10\n10/02/2024\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::OutOfSequence);
        QTest::newRow("skips one")
            << QStringLiteral("Concorso N. 12\n10/02/2024\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::OutOfSequence);
        QTest::newRow("ordinal not a number")
            << QStringLiteral("Concorso N. x\n10/02/2024\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::NotANumber);
        QTest::newRow("bad date") << QStringLiteral("Concorso N. 11\n1a/02/2024\n-\n5 6 7 8 9 10\n")
                                  << int(PastedDraw::Problem::BadDate);
        // Two spaces leave an empty field between them, which reads as not a number instead of
        // being skipped.
        QTest::newRow("two blanks")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6  7 8 9 10\n")
            << int(PastedDraw::Problem::NotANumber);
        // 300 is outside the number range, which gives Invalid rather than NotANumber.
        QTest::newRow("out of range")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6 7 8 9 300\n")
            << int(PastedDraw::Problem::Invalid);
        // Trimming would drop these at a line's end and take the line.
        QTest::newRow("vertical tab after the ordinal")
            << QStringLiteral("Concorso N. 11\v\n10/02/2024\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::Invalid);
        QTest::newRow("form feed after the date")
            << QStringLiteral("Concorso N. 11\n10/02/2024\f\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::Invalid);
        QTest::newRow("NUL in the line between")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-") + QChar(0) +
                   QStringLiteral("\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::Invalid);
        // Lines after the numbers line are not examined, so a control character there does not
        // cause a refusal.
        QTest::newRow("control character after the numbers line is not read")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6 7 8 9 10\nJolly\x01\n")
            << int(PastedDraw::Problem::None);
        // CR LF line ends read like plain ones.
        QTest::newRow("CR LF line ends") << QStringLiteral(
                                                "Concorso N. 11\r\n10/02/2024\r\n-\r\n5 6 7 8 "
                                                "9 10\r\n")
                                         << int(PastedDraw::Problem::None);
    }
    void paste() {
        QFETCH(QString, text);
        QFETCH(int, problem);
        // The message is empty exactly when there is no problem; an accepted page gives 10
        // February, ordinals 11 and 3 continuing the archive, and the numbers in the order pasted.
        const PastedDraw pasted = ParsePastedResults(text, TenDraws());
        QCOMPARE(int(pasted.problem), problem);
        QCOMPARE(pasted.message.isEmpty(), problem == int(PastedDraw::Problem::None));
        if (QTest::currentDataTag() == QByteArrayView("NUL in the line between")) {
            QVERIFY2(pasted.message.contains(QStringLiteral("riga 3")) &&
                         pasted.message.contains(QStringLiteral("(codice 0)")),
                     qPrintable(pasted.message));
        }
        if (problem == int(PastedDraw::Problem::None)) {
            QCOMPARE(pasted.record.Day, Day(10, 2, 2024));
            QCOMPARE(int(pasted.record.YearDrawNo), 11);
            QCOMPARE(int(pasted.record.MonthDrawNo), 3);
            QCOMPARE(int(pasted.record.Numbers[0]), 5);
            QCOMPARE(int(pasted.record.Numbers[5]), 10);
        }
    }

    // Ordinal 1 is taken after a draw past the hundredth of its year, and
    // only when the calendar says a new year has begun.
    void pasteOfTheFirstDrawOfAYear_data() {
        QTest::addColumn<int>("newestYearNo");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("accepted");
        // After the 104th of 2025 a draw on 3 January 2026 may take 1; after only the 50th it may
        // not, nor after the 104th while still on 31 December.
        QTest::newRow("after the 104th") << 104 << "03/01/2026" << true;
        QTest::newRow("after the 50th") << 50 << "03/01/2026" << false;
        QTest::newRow("after the 104th, still in December") << 104 << "31/12/2025" << false;
    }
    void pasteOfTheFirstDrawOfAYear() {
        QFETCH(int, newestYearNo);
        QFETCH(QString, date);
        QFETCH(bool, accepted);
        DrawArchive archive;
        // One stored draw on 27 December 2025 with month ordinal 8 and the row's year ordinal; the
        // clock sits in January 2026, so both pasted dates are in the past.
        archive.SetDraws(
            {DrawRecord::ForDraw(Day(27, 12, 2025), newestYearNo, 8, {1, 2, 3, 4, 5, 6})});
        archive.SetClock([] { return Day(10, 1, 2026); });
        const PastedDraw pasted = ParsePastedResults(
            QStringLiteral("Concorso N. 1\n%1\n-\n5 6 7 8 9 10\n").arg(date), archive);
        QCOMPARE(pasted.problem == PastedDraw::Problem::None, accepted);
        if (accepted) {
            QCOMPARE(int(pasted.record.YearDrawNo), 1);
            QCOMPARE(int(pasted.record.MonthDrawNo), 1);
        } else {
            QCOMPARE(pasted.problem, PastedDraw::Problem::OutOfSequence);
        }
        // On 31 December the calendar keeps the year going, so the refusal quotes 105 and 9
        // instead of 1.
        if (date.startsWith(QLatin1String("31"))) {
            // The message names the ordinals the calendar gives.
            QVERIFY2(pasted.message.contains(QStringLiteral("105 e 9")),
                     qPrintable(pasted.message));
        }
    }

    // The date line must be exactly a real "dd/mm/yyyy" date after the newest
    // draw and not after today; a day other than Wednesday or Saturday is
    // taken with a warning.
    void pasteDatesAreStrict_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("problem");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("today");
        const int none = int(PastedDraw::Problem::None);
        const int bad = int(PastedDraw::Problem::BadDate);
        // The clock is 31 December 2025 in every row but the one for today, where it equals the
        // pasted date.
        const int late = Day(31, 12, 2025);
        QTest::newRow("a Saturday") << "10/02/2024" << none << false << late;
        QTest::newRow("blanks around are trimmed") << "  10/02/2024 " << none << false << late;
        QTest::newRow("a Sunday") << "11/02/2024" << none << true << late;
        // A day after the newest draw in the same year, so ordinal 11 follows it.
        QTest::newRow("today") << "14/02/2024" << none << false << Day(14, 2, 2024);
        // 1 January 2026 is after the clock, so it is refused as a date.
        QTest::newRow("tomorrow") << "01/01/2026" << bad << false << late;
        QTest::newRow("99/99") << "99/99/2025" << bad << false << late;
        QTest::newRow("31 February") << "31/02/2024" << bad << false << late;
        QTest::newRow("29 February of 2025") << "29/02/2025" << bad << false << late;
        QTest::newRow("trailing text") << "10/02/2024xyz" << bad << false << late;
        QTest::newRow("dashes") << "10-02-2024" << bad << false << late;
        QTest::newRow("one-digit month") << "10/2/2024" << bad << false << late;
        // The newest draw's own day is not after it, so it is refused.
        QTest::newRow("the newest draw's day") << "07/02/2024" << bad << false << late;
    }
    void pasteDatesAreStrict() {
        QFETCH(QString, date);
        QFETCH(int, problem);
        QFETCH(bool, warned);
        QFETCH(int, today);
        DrawArchive archive = TenDraws();
        archive.SetClock([today] { return today; });
        const PastedDraw pasted = ParsePastedResults(
            Page(QStringLiteral("11"), date, QStringLiteral("5 6 7 8 9 10")), archive);
        QCOMPARE(int(pasted.problem), problem);
        QCOMPARE(pasted.warning.isEmpty(), !warned);
        if (problem == int(PastedDraw::Problem::None)) {
            // An accepted date must give the same day as the strict reader of the trimmed text,
            // and the record must pass the archive's own validation with no complaint.
            QCOMPARE(pasted.record.Day, StrictDayNumberFromText(date.trimmed()).value_or(-1));
            QVERIFY(archive.ValidateNewDraw(pasted.record).isEmpty());
        } else {
            // A refusal must contain the first ten characters of the trimmed text, so
            // "10/02/2024xyz" is checked for "10/02/2024".
            QVERIFY2(pasted.message.contains(date.trimmed().left(10)), qPrintable(pasted.message));
        }
        if (warned) {
            // Only the Sunday row warns, and its date has no blanks, so the warning is checked
            // against the text as given.
            QVERIFY(pasted.warning.contains(date));
        }
    }

    // The limit is checked before the text is split into lines.
    void pasteOfAHugeTextIsRefused_data() {
        QTest::addColumn<qsizetype>("padding");
        QTest::addColumn<int>("problem");
        const QString page = Page(QStringLiteral("11"), QStringLiteral("10/02/2024"),
                                  QStringLiteral("5 6 7 8 9 10"));
        // Padding brings the whole text to exactly MaxPastedTextLength characters, which is
        // accepted; one more newline puts it one over, which is refused.
        QTest::newRow("just within")
            << MaxPastedTextLength - page.size() << int(PastedDraw::Problem::None);
        QTest::newRow("one character over")
            << MaxPastedTextLength - page.size() + 1 << int(PastedDraw::Problem::TooLarge);
        // Fifty mebibytes of newlines must be refused on length before any line is split off.
        QTest::newRow("fifty megabytes of blank lines")
            << qsizetype(50) * 1024 * 1024 << int(PastedDraw::Problem::TooLarge);
    }
    void pasteOfAHugeTextIsRefused() {
        QFETCH(qsizetype, padding);
        QFETCH(int, problem);
        const QString text = Page(QStringLiteral("11"), QStringLiteral("10/02/2024"),
                                  QStringLiteral("5 6 7 8 9 10")) +
                             QString(padding, QLatin1Char('\n'));
        const PastedDraw pasted = ParsePastedResults(text, TenDraws());
        QCOMPARE(int(pasted.problem), problem);
        if (problem != int(PastedDraw::Problem::None)) {
            // Each refusal on size carries the same fixed message, which mentions 1024.
            QCOMPARE(pasted.message, PastedTextTooLargeMessage());
            QVERIFY(pasted.message.contains(QStringLiteral("1024")));
        }
    }

    // With nothing stored there is no sequence to follow: any ordinal the
    // date allows (10 February is the 41st day of its year) is taken, with
    // the lowest month ordinal that goes with it.
    void pasteOrdinals_data() {
        QTest::addColumn<int>("newestYearNo");  // 0: empty archive
        QTest::addColumn<QString>("ordinal");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("monthNo");
        const int none = int(PastedDraw::Problem::None);
        QTest::newRow("empty archive, 6") << 0 << "6" << none << 1;
        // 41 is the most 10 February allows, and 41 less January's 31 days leaves month ordinal
        // 10; 57 is past the 41st day, so it is out of sequence.
        QTest::newRow("empty archive, 41") << 0 << "41" << none << 10;
        QTest::newRow("empty archive, 57")
            << 0 << "57" << int(PastedDraw::Problem::OutOfSequence) << 0;
        // 0 and 256 are refused as invalid rather than out of sequence, whether or not a draw
        // comes before; after 254, 255 is taken with month ordinal 3, following the stored draw's
        // 2.
        QTest::newRow("empty archive, 0") << 0 << "0" << int(PastedDraw::Problem::Invalid) << 0;
        QTest::newRow("empty archive, 256") << 0 << "256" << int(PastedDraw::Problem::Invalid) << 0;
        QTest::newRow("after the 255th, 256")
            << 255 << "256" << int(PastedDraw::Problem::Invalid) << 0;
        QTest::newRow("after the 254th, 255") << 254 << "255" << none << 3;
    }
    void pasteOrdinals() {
        QFETCH(int, newestYearNo);
        QFETCH(QString, ordinal);
        QFETCH(int, problem);
        QFETCH(int, monthNo);
        DrawArchive archive;
        // A year ordinal of 0 in the row leaves the archive empty; otherwise one draw on 7
        // February 2024 with month ordinal 2 is the newest.
        if (newestYearNo > 0) {
            archive.SetDraws(
                {DrawRecord::ForDraw(Day(7, 2, 2024), newestYearNo, 2, {1, 2, 3, 4, 5, 6})});
        }
        const PastedDraw pasted = ParsePastedResults(
            Page(ordinal, QStringLiteral("10/02/2024"), QStringLiteral("5 6 7 8 9 10")), archive);
        QCOMPARE(int(pasted.problem), problem);
        if (problem == int(PastedDraw::Problem::None)) {
            QCOMPARE(int(pasted.record.YearDrawNo), ordinal.toInt());
            QCOMPARE(int(pasted.record.MonthDrawNo), monthNo);
        } else {
            // A refusal quotes the ordinal text as pasted.
            QVERIFY2(pasted.message.contains(ordinal), qPrintable(pasted.message));
        }
    }

    // An answer is the service's only when every line has its shape; what
    // came back is quoted, cleaned of control characters and cut short.
    void answerShape_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("excerpt");
        // A service line has ten fields, each closed by a bar: index, yyyy-mm-dd date, year
        // ordinal, month ordinal and the six numbers.
        const QString n11 = QStringLiteral("11|2024-02-10|11|3|1|2|3|4|5|6|");
        const QString n12 = QStringLiteral("12|2024-02-14|12|4|7|8|9|10|11|12|");
        const int none = int(DrawAnswerShape::Problem::None);
        const int empty = int(DrawAnswerShape::Problem::Empty);
        const int malformed = int(DrawAnswerShape::Problem::Malformed);
        const int cutOff = int(DrawAnswerShape::Problem::CutOff);
        QTest::newRow("two draws") << n11 + "\n" + n12 + "\n" << none << 0 << "";
        // CR LF line ends and an END line are accepted, as is a byte-order mark before the first
        // line.
        QTest::newRow("CR LF and END") << n11 + "\r\nEND|\r\n" << none << 0 << "";
        QTest::newRow("nothing new") << NoNewDrawsLine() + "\n" << none << 0 << "";
        QTest::newRow("nothing new, no line end") << NoNewDrawsLine() << none << 0 << "";
        QTest::newRow("whole last line, no line end") << n11 + "\n" + n12 << none << 0 << "";
        QTest::newRow("byte-order mark") << QChar(0xFEFF) + n11 + "\n" << none << 0 << "";
        QTest::newRow("empty") << "" << empty << 0 << "";
        QTest::newRow("blank lines") << "\n \r\n\n" << empty << 0 << "";
        QTest::newRow("web page") << "<!DOCTYPE html>\n<html><body>Not found</body></html>\n"
                                  << malformed << 1 << "<!DOCTYPE html>";
        // The excerpt drops the control characters and turns the run of two tabs into a single
        // space.
        QTest::newRow("control characters") << "\x01\x02<b>bad\t\tline</b>\x7f\n"
                                            << malformed << 1 << "<b>bad line</b>";
        // A 500-character line is quoted as its first 60 characters followed by three dots.
        QTest::newRow("long garbage") << QString(500, QLatin1Char('x')) + "\n"
                                      << malformed << 1 << QString(60, QLatin1Char('x')) + "...";
        QTest::newRow("short line in the middle") << n11 + "\n12|2024-02-14|12|4|7|\n" + n12 + "\n"
                                                  << malformed << 2 << "12|2024-02-14|12|4|7|";
        // An eleventh field, or text after the last bar, makes the line malformed.
        QTest::newRow("eleven fields") << n11 + "13|\n" << malformed << 1 << n11 + "13|";
        QTest::newRow("text after the last bar") << n11 + "x\n" + n12 + "\n"
                                                 << malformed << 1 << n11 + "x";
        QTest::newRow("index not a number") << "x1|2024-02-10|11|3|1|2|3|4|5|6|\n"
                                            << malformed << 1 << "x1|2024-02-10|11|3|1|2|3|4|5|6|";
        // A short last line with no line end counts as CutOff, wherever the cut falls, even inside
        // the index or the no-news line; the same short line with its line end, as in the last
        // row, is Malformed.
        QTest::newRow("cut in a number") << n11 + "\n12|2024-02-14|12|4|7|8|9|10|1" << cutOff << 2
                                         << "12|2024-02-14|12|4|7|8|9|10|1";
        QTest::newRow("cut after a bar")
            << n11 + "\n12|2024-02-14|12|4|7|" << cutOff << 2 << "12|2024-02-14|12|4|7|";
        QTest::newRow("cut in the index") << n11 + "\n1" << cutOff << 2 << "1";
        QTest::newRow("cut in the no-news line") << "Nessuna estr" << cutOff << 1 << "Nessuna estr";
        QTest::newRow("short last line that did end") << n11 + "\n12|2024-02-14|12|4|7|\n"
                                                      << malformed << 2 << "12|2024-02-14|12|4|7|";
    }
    void answerShape() {
        QFETCH(QString, answer);
        QFETCH(int, problem);
        QFETCH(int, line);
        QFETCH(QString, excerpt);
        const DrawAnswerShape shape = CheckDrawUpdateAnswer(answer);
        QCOMPARE(int(shape.problem), problem);
        QCOMPARE(shape.line, line);
        QCOMPARE(shape.excerpt, excerpt);
        const QString text = DrawAnswerProblemText(shape);
        QCOMPARE(text.isEmpty(), problem == int(DrawAnswerShape::Problem::None));
        QVERIFY2(text.contains(excerpt), qPrintable(text));
        // A plan from a badly shaped answer takes nothing from it.
        const DrawUpdatePlan plan = PlanDrawUpdate(answer, TenDraws());
        // The plan's error holds the same problem text, so both report the same line and excerpt.
        QCOMPARE(plan.error.isEmpty(), problem == int(DrawAnswerShape::Problem::None));
        if (problem != int(DrawAnswerShape::Problem::None)) {
            QVERIFY(plan.draws.empty());
            QVERIFY(plan.error.contains(text));
        }
    }

    // No line of an answer holds a control character, not even one that
    // trimming would hide or on a line that would be blank without it.
    void answerLinesWithControlCharacters_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("code");
        const QString n11 = QStringLiteral("11|2024-02-10|11|3|1|2|3|4|5|6|\n");
        // Each row hides one control character: before the no-news line, inside a number, alone on
        // a line, at the end of a later line, or after END, where DEL counts as one too.
        QTest::newRow("vertical tab before the no-news line")
            << QStringLiteral("\v") + NoNewDrawsLine() + "\n"
            << 1 << 0x0B;
        QTest::newRow("form feed in a number")
            << QStringLiteral("11|2024-02-10|11|3|1|2|3|4|5|\f6|\n") << 1 << 0x0C;
        QTest::newRow("NUL alone on a line") << n11 + QChar(0) + "\n" << 2 << 0;
        QTest::newRow("escape in a later line")
            << n11 + QStringLiteral("12|2024-02-14|12|4|7|8|9|10|11|12|\x1b\n") << 2 << 0x1B;
        QTest::newRow("DEL") << n11 + QStringLiteral("END|\x7f\n") << 2 << 0x7F;
    }
    void answerLinesWithControlCharacters() {
        QFETCH(QString, answer);
        QFETCH(int, line);
        QFETCH(int, code);
        const DrawAnswerShape shape = CheckDrawUpdateAnswer(answer);
        QCOMPARE(shape.problem, DrawAnswerShape::Problem::Malformed);
        QCOMPARE(shape.line, line);
        // control holds the character's code, and the excerpt must come without the character.
        QCOMPARE(shape.control, code);
        QVERIFY(!shape.excerpt.contains(QChar(code)));
        const QString text = DrawAnswerProblemText(shape);
        // The problem text names the line and the code, such as "riga 2" and "(codice 27)" for the
        // escape.
        QVERIFY2(text.contains(QStringLiteral("riga %1").arg(line)) &&
                     text.contains(QStringLiteral("(codice %1)").arg(code)),
                 qPrintable(text));
        const DrawUpdatePlan plan = PlanDrawUpdate(answer, TenDraws());
        QVERIFY(plan.draws.empty());
        QVERIFY(plan.error.contains(text));
    }

    // The service says "nothing new" with its own line. An answer that lists
    // draws but never the next one to add has lost it, and says which.
    void planNamesTheMissingDraw_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("says");  // empty: no error
        // Builds a ten-field service line with numbers 1 to 6 for the given index, date and
        // ordinals.
        const auto line = [](int index, const char* date, int yearNo, int monthNo) {
            return QStringLiteral("%1|%2|%3|%4|1|2|3|4|5|6|\n")
                .arg(index)
                .arg(QLatin1String(date))
                .arg(yearNo)
                .arg(monthNo);
        };
        const QString n11 = line(11, "2024-02-10", 11, 3);
        const QString n12 = line(12, "2024-02-14", 12, 4);
        const QString n13 = line(13, "2024-02-17", 13, 5);
        // Draws 1 to 3 are already stored, so these lines add nothing and do not stand in for the
        // missing next draw.
        const QString old =
            line(1, "2024-01-06", 1, 1) + line(2, "2024-01-10", 2, 2) + line(3, "2024-01-13", 3, 3);
        QTest::newRow("only stored draws") << old << 0 << "l'estrazione 11, la prossima";
        QTest::newRow("starts past the next") << n12 + n13 << 0 << "l'estrazione 11, la prossima";
        // With 11 and then 13, draw 11 is taken and the error names 12 as the missing next draw.
        QTest::newRow("a gap after the first") << n11 + n13 << 1 << "l'estrazione 12, la prossima";
        // Lines after the no-news line are not taken, draw 11 included, and no error follows.
        QTest::newRow("next after nothing new") << NoNewDrawsLine() + "\n" + n11 << 0 << "";
        QTest::newRow("nothing new") << NoNewDrawsLine() + "\n" << 0 << "";
        QTest::newRow("stored draws, then the new ones") << old + n11 + n12 << 2 << "";
        // The same three draws out of order give two planned draws and no error.
        QTest::newRow("N+1, N+3, N+2") << n11 + n13 + n12 << 2 << "";
        // END lines alone add nothing and are not an error.
        QTest::newRow("END lines only") << QStringLiteral("END|\nEND|\n") << 0 << "";
    }
    void planNamesTheMissingDraw() {
        QFETCH(QString, answer);
        QFETCH(int, added);
        QFETCH(QString, says);
        const DrawUpdatePlan plan = PlanDrawUpdate(answer, TenDraws());
        QCOMPARE(int(plan.draws.size()), added);
        QCOMPARE(plan.error.isEmpty(), says.isEmpty());
        QVERIFY2(plan.error.contains(says), qPrintable(plan.error));
    }

    // The first draw of an empty archive follows nothing: its ordinals only
    // have to fit its date.
    void planOfAFirstDraw_data() {
        QTest::addColumn<QString>("ordinals");
        QTest::addColumn<QString>("says");
        // The row's text fills both ordinal fields of a draw on 10 February 2024: 6 and 1 fit that
        // date, while 200 exceeds its 41 days and is refused with the range.
        QTest::newRow("the 6th of the year") << "6|1"
                                             << "";
        QTest::newRow("200 on the 41st day") << "200|1"
                                             << "da 1 a 41";
    }
    void planOfAFirstDraw() {
        QFETCH(QString, ordinals);
        QFETCH(QString, says);
        DrawArchive empty;
        empty.SetClock([] { return Day(31, 12, 2025); });
        const DrawUpdatePlan plan =
            PlanDrawUpdate(QStringLiteral("1|2024-02-10|%1|1|2|3|4|5|6|\n").arg(ordinals), empty);
        // One draw is planned when the ordinals fit and none otherwise.
        QCOMPARE(plan.draws.size(), std::size_t(says.isEmpty() ? 1 : 0));
        QVERIFY2(plan.error.contains(says), qPrintable(plan.error));
    }

    void planWarnsAboutTheWeekday() {
        // 10 February 2024 is a Saturday and 15 February a Thursday; the odd weekday does not stop
        // the plan, which takes both draws and warns once, naming draw 12 and its date as
        // dd/mm/yyyy.
        const DrawUpdatePlan plan = PlanDrawUpdate(
            QStringLiteral("11|2024-02-10|11|3|1|2|3|4|5|6|\n12|2024-02-15|12|4|1|2|3|4|5|6|\n"),
            TenDraws());
        QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
        QCOMPARE(plan.draws.size(), std::size_t(2));
        QCOMPARE(plan.warnings.size(), 1);
        QVERIFY2(plan.warnings.first().contains(QStringLiteral("12")),
                 qPrintable(plan.warnings.first()));
        QVERIFY(plan.warnings.first().contains(QStringLiteral("15/02/2024")));
    }

    void serviceRequestsAreStrict_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expected");
        // The body must be exactly the key, an equals sign and decimal digits; zero is accepted,
        // while an empty value, letters, a minus sign, another key or a second field give no
        // value, read here as -1.
        QTest::newRow("good") << QByteArray("estrazione=3965") << 3965;
        QTest::newRow("zero") << QByteArray("estrazione=0") << 0;
        QTest::newRow("empty value") << QByteArray("estrazione=") << -1;
        QTest::newRow("letters") << QByteArray("estrazione=12a") << -1;
        QTest::newRow("negative") << QByteArray("estrazione=-1") << -1;
        QTest::newRow("other key") << QByteArray("draw=1") << -1;
        QTest::newRow("more fields") << QByteArray("estrazione=1&x=2") << -1;
    }
    void serviceRequestsAreStrict() {
        QFETCH(QByteArray, body);
        QFETCH(int, expected);
        QCOMPARE(ParseDrawUpdateRequest(body).value_or(-1), expected);
        if (expected >= 0) {
            // Each accepted value must survive DrawUpdateRequestBody and parse back to itself.
            QCOMPARE(ParseDrawUpdateRequest(DrawUpdateRequestBody(expected)),
                     std::optional<int>(expected));
        }
    }

    // The service's own answer, read back, gives the very draws it came from.
    void answerRoundTrips() {
        const DrawArchive full = TenDraws();
        DrawArchive client;
        client.SetDraws(tools::GenerateDraws(Day(6, 1, 2024), 7, 4));
        // The client holds the first 7 of the same draws, so the answer carries draws 8, 9 and 10
        // on three lines, the first being DrawServiceLine for draw 8.
        const QString answer = DrawUpdateAnswer(full, client.DrawCount());
        QCOMPARE(answer.count(QLatin1Char('\n')), 3);
        QVERIFY(answer.startsWith(DrawServiceLine(full, 8)));
        const DrawUpdatePlan plan = PlanDrawUpdate(answer, client);
        QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
        QCOMPARE(plan.draws.size(), std::size_t(3));
        for (int k = 0; k < 3; ++k) {
            // Each planned draw must serialize to the same bytes as the full archive's draw with
            // the same index.
            QCOMPARE(plan.draws[std::size_t(k)].ToBytes(), full.Draw(8 + k).ToBytes());
        }
        // A client already holding all ten draws gets the no-news line with one line end.
        QCOMPARE(DrawUpdateAnswer(full, 10), NoNewDrawsLine() + QLatin1Char('\n'));
    }

    void planStopsAtTheFirstBadNextLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem");
        // Each row breaks draw 11 in one way; the second column is text the error must quote, such
        // as the bad value, the date as written or as dd/mm/yyyy, or an ordinal pair.
        QTest::newRow("short") << "11|2024-02-10|11|3|1|2|3|"
                               << "campi";
        QTest::newRow("ordinal not a number") << "11|2024-02-10|x|3|1|2|3|4|5|6|"
                                              << "\"x\"";
        QTest::newRow("bad date") << "11|2024-13-10|11|3|1|2|3|4|5|6|"
                                  << "2024-13-10";
        QTest::newRow("repeated number") << "11|2024-02-10|11|3|1|2|3|4|5|5|"
                                         << "5";
        QTest::newRow("date not later") << "11|2024-02-07|11|3|1|2|3|4|5|6|"
                                        << "07/02/2024";
        QTest::newRow("number out of range") << "11|2024-02-10|11|3|1|2|3|4|5|0|"
                                             << "0";
        QTest::newRow("30 February") << "11|2024-02-30|11|3|1|2|3|4|5|6|"
                                     << "2024-02-30";
        QTest::newRow("date with a one-digit month") << "11|2024-2-10|11|3|1|2|3|4|5|6|"
                                                     << "2024-2-10";
        QTest::newRow("date after today") << "11|2026-01-01|11|3|1|2|3|4|5|6|"
                                          << "01/01/2026";
        QTest::newRow("year ordinal 0") << "11|2024-02-10|0|3|1|2|3|4|5|6|"
                                        << "(0)";
        QTest::newRow("year ordinal 256") << "11|2024-02-10|256|3|1|2|3|4|5|6|"
                                          << "(256)";
        QTest::newRow("month ordinal 0") << "11|2024-02-10|11|0|1|2|3|4|5|6|"
                                         << "(0)";
        QTest::newRow("month ordinal 256") << "11|2024-02-10|11|256|1|2|3|4|5|6|"
                                           << "(256)";
        // 200 on 10 February is quoted as given, 200 and 3; on 2 March, month ordinal 4 draws the
        // expected 11 and 1.
        QTest::newRow("year ordinal off the calendar") << "11|2024-02-10|200|3|1|2|3|4|5|6|"
                                                       << "200 e 3";
        QTest::newRow("month ordinal not restarted") << "11|2024-03-02|11|4|1|2|3|4|5|6|"
                                                     << "11 e 1";
    }
    void planStopsAtTheFirstBadNextLine() {
        QFETCH(QString, line);
        QFETCH(QString, problem);
        const DrawArchive archive = TenDraws();
        // A good draw 12 follows the bad line, yet the plan must stay empty: planning stops at the
        // first bad next line and takes nothing from the answer.
        const DrawUpdatePlan plan =
            PlanDrawUpdate(line + QStringLiteral("\n12|2024-02-14|12|4|1|2|3|4|5|6|\n"), archive);
        QVERIFY(plan.draws.empty());
        QVERIFY2(plan.error.contains(problem), qPrintable(plan.error));
        QVERIFY(plan.error.contains(QStringLiteral("1")));
    }
};

// The appless form suffices, as no widget is created here.
QTEST_APPLESS_MAIN(TestDrawEntry)
#include "tst_draw_entry.moc"
