/*
 * Compares the shipped sample archive byte for byte with the generator's draws and checks the
 * generated draws against the calendar and number rules. Also checks that counted generation with
 * fixed arguments gives the same draws twice.
 */
#include "core/draw_archive.h"
#include "tools/sample_archive.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace radar;

class TestSampleArchive : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The shipped file is exactly what the generator makes, so anyone can
    // rebuild it and the two never drift apart.
    void shippedFileMatchesGenerator() {
        // RADAR_SOURCE_DIR is a compile definition pointing at the source tree.
        QFile shipped(QStringLiteral(RADAR_SOURCE_DIR "/data/RadarExtr.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        const auto draws = tools::SampleArchiveDraws();
        // The file must be exactly one record per generated draw, with nothing left over.
        QCOMPARE(bytes.size(), qsizetype(draws.size()) * DrawRecordSize);
        for (std::size_t k = 0; k < draws.size(); ++k) {
            const auto expected = draws[k].ToBytes();
            QCOMPARE(bytes.mid(qsizetype(k) * DrawRecordSize, DrawRecordSize),
                     QByteArray(expected.data(), DrawRecordSize));
        }
    }

    void sampleDrawsAreWellFormed() {
        const auto draws = tools::SampleArchiveDraws();
        QVERIFY(draws.size() > 3900 && draws.size() < 4000);
        QCOMPARE(DayNumberText(draws.front().Day), QStringLiteral("02/01/1988"));
        QCOMPARE(DayNumberText(draws.back().Day), QStringLiteral("27/12/2025"));
        CalendarDate previous;
        int yearNo = 0;
        int monthNo = 0;
        DayNumber previousDay = 0;
        for (const DrawRecord& draw : draws) {
            QVERIFY(draw.Day > previousDay);
            const int weekday = Weekday(draw.Day);
            // Weekday 3 and weekday 6 are the only draw days accepted.
            QVERIFY(weekday == 3 || weekday == 6);
            if (previousDay != 0) {
                QVERIFY(draw.Day - previousDay <= 4);  // no draw day skipped
            }
            const CalendarDate date = DateFromDayNumber(draw.Day);
            // The year counter restarts at 1 on a new year, and the month counter on a new year or
            // month; the default previous date starts both at 1.
            yearNo = date.year == previous.year ? yearNo + 1 : 1;
            monthNo = date.year == previous.year && date.month == previous.month ? monthNo + 1 : 1;
            QCOMPARE(int(draw.YearDrawNo), yearNo);
            QCOMPARE(int(draw.MonthDrawNo), monthNo);
            QSet<int> numbers;
            for (std::uint8_t n : draw.Numbers) {
                QVERIFY(n >= 1 && n <= HighestNumber);
                numbers.insert(n);
            }
            // A set of NumbersPerDraw values means no number repeats within a draw.
            QCOMPARE(numbers.size(), NumbersPerDraw);
            QCOMPARE(int(draw.Spare), 0);
            previous = date;
            previousDay = draw.Day;
        }
    }

    void countedGenerationIsDeterministic() {
        const auto a = tools::GenerateDraws(DayNumberFromDate(1, 1, 1960), 100, 5);
        const auto b = tools::GenerateDraws(DayNumberFromDate(1, 1, 1960), 100, 5);
        QCOMPARE(a.size(), std::size_t(100));
        // Draws are compared through their serialized bytes.
        QVERIFY(std::equal(
            a.begin(), a.end(), b.begin(),
            [](const DrawRecord& x, const DrawRecord& y) { return x.ToBytes() == y.ToBytes(); }));
    }
};

QTEST_APPLESS_MAIN(TestSampleArchive)
#include "tst_sample_archive.moc"
