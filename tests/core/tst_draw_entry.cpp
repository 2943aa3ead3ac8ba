/*
 * Tests the steps for entering a new draw: proposing its day and ordinals after the newest draw,
 * parsing results pasted as text, and the update service's request body, answer lines and update
 * plan. Each test builds a DrawArchive in memory with SetDraws, so no file is involved, and checks
 * that bad input is reported and never turned into a record.
 */
#include "core/draw_entry.h"
#include "core/draw_service.h"
#include "tools/sample_archive.h"

#include <QTest>

using namespace radar;

namespace {

DayNumber Day(int d, int m, int y) {
    return DayNumberFromDate(d, m, y);
}

// Ten draws from Saturday 6 January 2024; the newest is Wednesday 7 February.
DrawArchive TenDraws() {
    // A default-built DrawArchive filled with SetDraws has no file behind it, so only the
    // in-memory draws take part.
    DrawArchive archive;
    archive.SetDraws(tools::GenerateDraws(Day(6, 1, 2024), 10, 4));
    return archive;
}

}  // namespace

class TestDrawEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void proposedDay_data() {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");
        // Saturday goes to the next Wednesday (+4) and Wednesday to the next Saturday (+3); the
        // third row checks that any other day is moved two days on.
        QTest::newRow("Saturday to Wednesday") << Day(5, 6, 2004) << Day(9, 6, 2004);
        QTest::newRow("Wednesday to Saturday") << Day(9, 6, 2004) << Day(12, 6, 2004);
        QTest::newRow("any other day plus two") << Day(7, 6, 2004) << Day(9, 6, 2004);
    }
    // QTEST compares the result with the "expected" column of the current row.
    void proposedDay() {
        QFETCH(int, previous);
        QTEST(ProposedNextDay(previous), "expected");
    }

    void ordinalsRestartWithANewMonthOrYear_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("yearNo");
        QTest::addColumn<int>("monthNo");
        // The newest draw is the 10th of the year and, since the next February draw is expected as
        // 3, the 2nd of February. A March day restarts the month ordinal at 1, and a 2025 day
        // restarts both.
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

    void proposalFollowsTheNewestDraw() {
        // The proposed day comes from the newest draw, Wednesday 7 February, moved to Saturday 10
        // February; the far-off "today" is not used.
        const NewDrawProposal proposal = ProposeNextDraw(TenDraws(), Day(1, 1, 2030));
        QCOMPARE(proposal.index, 11);
        QCOMPARE(proposal.day, Day(10, 2, 2024));
        QCOMPARE(proposal.ordinals, (DrawOrdinals{11, 3}));
        // With no draws, the proposal is index 1 on the given day, since there is no earlier draw
        // to follow.
        const NewDrawProposal first = ProposeNextDraw(DrawArchive(), Day(1, 1, 2030));
        QCOMPARE(first.index, 1);
        QCOMPARE(first.day, Day(1, 1, 2030));
    }

    void paste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        // The good text has the ordinal line, the date line, one line that is skipped, and the
        // numbers line; blanks around the ordinal and the date are allowed.
        const QString good =
            QStringLiteral("Risultati\n Concorso N. 11 \n 10/02/2024\nestratti:\n5 6 7 8 9 10\n");
        QTest::newRow("good") << good << int(PastedDraw::Problem::None);
        QTest::newRow("extra numbers ignored")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6 7 8 9 10 11 12\n")
            << int(PastedDraw::Problem::None);
        // Text with only blanks and line ends counts as Empty, not Invalid.
        QTest::newRow("empty") << QStringLiteral(" \n \n") << int(PastedDraw::Problem::Empty);
        // An empty line before the ordinal line makes the text Invalid instead of being skipped.
        QTest::newRow("empty line before the key")
            << QStringLiteral("a\n\nConcorso N. 11\n10/02/2024\n-\n5 6 7 8 9 10\n")
            << int(PastedDraw::Problem::Invalid);
        QTest::newRow("missing numbers line") << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n")
                                              << int(PastedDraw::Problem::Invalid);
        // The pasted ordinal must be one more than the newest draw's 10, so both 10 and 12 are
        // OutOfSequence.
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
                                  << int(PastedDraw::Problem::NotANumber);
        // Numbers are split on single blanks, so a double blank yields an empty piece and gives
        // NotANumber.
        QTest::newRow("two blanks")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6  7 8 9 10\n")
            << int(PastedDraw::Problem::NotANumber);
        // 300 parses as a number, but it is outside the allowed range, which makes it Invalid
        // rather than NotANumber.
        QTest::newRow("out of range")
            << QStringLiteral("Concorso N. 11\n10/02/2024\n-\n5 6 7 8 9 300\n")
            << int(PastedDraw::Problem::Invalid);
    }
    void paste() {
        QFETCH(QString, text);
        QFETCH(int, problem);
        const PastedDraw pasted = ParsePastedResults(text, TenDraws());
        QCOMPARE(int(pasted.problem), problem);
        QCOMPARE(pasted.message.isEmpty(), problem == int(PastedDraw::Problem::None));
        if (problem == int(PastedDraw::Problem::None)) {
            QCOMPARE(pasted.record.Day, Day(10, 2, 2024));
            QCOMPARE(int(pasted.record.YearDrawNo), 11);
            QCOMPARE(int(pasted.record.MonthDrawNo), 3);
            QCOMPARE(int(pasted.record.Numbers[0]), 5);
            QCOMPARE(int(pasted.record.Numbers[5]), 10);
        }
    }

    void pasteOfTheFirstDrawOfAYear_data() {
        QTest::addColumn<int>("newestYearNo");
        QTest::addColumn<bool>("accepted");
        // The newest draw, on 27 December 2025, has the given year ordinal. Ordinal 1 on 3 January
        // 2026 is accepted after the 104th draw but refused after the 50th.
        QTest::newRow("after the 104th") << 104 << true;
        QTest::newRow("after the 50th") << 50 << false;
    }
    void pasteOfTheFirstDrawOfAYear() {
        QFETCH(int, newestYearNo);
        QFETCH(bool, accepted);
        DrawArchive archive;
        archive.SetDraws(
            {DrawRecord::ForDraw(Day(27, 12, 2025), newestYearNo, 8, {1, 2, 3, 4, 5, 6})});
        const PastedDraw pasted = ParsePastedResults(
            QStringLiteral("Concorso N. 1\n03/01/2026\n-\n5 6 7 8 9 10\n"), archive);
        QCOMPARE(pasted.problem == PastedDraw::Problem::None, accepted);
        if (accepted) {
            QCOMPARE(int(pasted.record.YearDrawNo), 1);
            QCOMPARE(int(pasted.record.MonthDrawNo), 1);
        }
    }

    void serviceRequestsAreStrict_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expected");
        // value_or(-1) turns a refused body into -1, so the "zero" row shows that 0 is accepted
        // rather than refused.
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
        // Only the exact form estrazione=<digits> is accepted: no sign, no other key, no further
        // fields.
        QCOMPARE(ParseDrawUpdateRequest(body).value_or(-1), expected);
        if (expected >= 0) {
            // Every accepted value also survives a round trip through DrawUpdateRequestBody.
            QCOMPARE(ParseDrawUpdateRequest(DrawUpdateRequestBody(expected)),
                     std::optional<int>(expected));
        }
    }

    // The service's own answer, read back, gives the very draws it came from.
    void answerRoundTrips() {
        const DrawArchive full = TenDraws();
        DrawArchive client;
        // The client has the first 7 of the same 10 draws, so the answer must carry draws 8 to 10
        // and nothing more.
        client.SetDraws(tools::GenerateDraws(Day(6, 1, 2024), 7, 4));
        const QString answer = DrawUpdateAnswer(full, client.DrawCount());
        // One line per missing draw, each ending in a line feed, and the first one is draw 8's
        // service line.
        QCOMPARE(answer.count(QLatin1Char('\n')), 3);
        QVERIFY(answer.startsWith(DrawServiceLine(full, 8)));
        const DrawUpdatePlan plan = PlanDrawUpdate(answer, client);
        QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
        QCOMPARE(plan.draws.size(), std::size_t(3));
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(plan.draws[std::size_t(k)].ToBytes(), full.Draw(8 + k).ToBytes());
        }
        // A client that already has all 10 draws gets only the no-new-draws line and its line
        // feed.
        QCOMPARE(DrawUpdateAnswer(full, 10), NoNewDrawsLine() + QLatin1Char('\n'));
    }

    void planStopsAtTheFirstBadNextLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem");
        // Each service line holds the index, the ISO date, the year and month ordinals and six
        // numbers, each followed by '|'; the "short" row has only three numbers.
        QTest::newRow("short") << "11|2024-02-10|11|3|1|2|3|"
                               << "campi";
        QTest::newRow("ordinal not a number") << "11|2024-02-10|x|3|1|2|3|4|5|6|"
                                              << "\"x\"";
        QTest::newRow("bad date") << "11|2024-13-10|11|3|1|2|3|4|5|6|"
                                  << "2024-13-10";
        QTest::newRow("repeated number") << "11|2024-02-10|11|3|1|2|3|4|5|5|"
                                         << "5";
        // 7 February 2024 is the newest draw's own day, so a new draw on that day is not later,
        // and the error shows the date in dd/MM/yyyy form.
        QTest::newRow("date not later") << "11|2024-02-07|11|3|1|2|3|4|5|6|"
                                        << "07/02/2024";
        QTest::newRow("number out of range") << "11|2024-02-10|11|3|1|2|3|4|5|0|"
                                             << "0";
    }
    void planStopsAtTheFirstBadNextLine() {
        QFETCH(QString, line);
        QFETCH(QString, problem);
        const DrawArchive archive = TenDraws();
        const DrawUpdatePlan plan =
            PlanDrawUpdate(line + QStringLiteral("\n12|2024-02-14|12|4|1|2|3|4|5|6|\n"), archive);
        QVERIFY(plan.draws.empty());
        QVERIFY2(plan.error.contains(problem), qPrintable(plan.error));
        QVERIFY(plan.error.contains(QStringLiteral("1")));
    }
};

// Runs the tests with no application object at all, since nothing here needs one.
QTEST_APPLESS_MAIN(TestDrawEntry)
#include "tst_draw_entry.moc"
