// The one output layer: CSV that reads back into the same fields, the one
// period shape in JSON, and a report offering only the outputs it has.
#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "core/report_outputs.h"
#include "tools/sample_archive.h"

#include <QTest>

using namespace radar;

namespace {

// A plain reader of RFC 4180 records, written apart from the writer so that a
// quoting fault in one shows as a difference.
QList<QStringList> ReadCsv(const QString& text) {
    // Walks the text one character at a time, with a flag for whether it is inside quotes. Inside
    // quotes, a doubled quote adds one quote, a lone quote ends the quoting, and commas and line
    // breaks stay in the field. Outside quotes, a comma ends a field and a line break ends both
    // the field and the record. Text after the last line break is never returned, so every record
    // the writer emits must end in a line break.
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return records;
}

}  // namespace

class TestReportOutputs : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row is a field that a careless writer could break: a decimal comma, embedded quotes, a
    // line break, or an empty string.
    void csvFieldsReadBackWhole_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QStringLiteral("3-17-25");
        QTest::newRow("decimal comma") << QStringLiteral("1,25");
        QTest::newRow("quote") << QStringLiteral("the \"hot\" ones");
        QTest::newRow("line break") << QStringLiteral("two\nlines");
        QTest::newRow("empty") << QString();
    }
    void csvFieldsReadBackWhole() {
        QFETCH(QString, field);
        // The header holds "b, c", so the header line also needs quoting. The data row is appended
        // to rows after construction.
        GridRows grid{{QStringLiteral("a"), QStringLiteral("b, c")}, {}};
        grid.rows.push_back({GridCell::Text(field), GridCell::Number(7)});
        const QList<QStringList> records = ReadCsv(CsvText(grid));
        // Exactly two records prove that the line break inside a quoted field did not split its
        // record.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0), (QStringList{QStringLiteral("a"), QStringLiteral("b, c")}));
        // The number 7 must come back as the text "7", next to the field unchanged.
        QCOMPARE(records.at(1), (QStringList{field, QStringLiteral("7")}));
    }

    // Fields without a comma, quote or line break are written bare, and an empty last field leaves
    // a trailing comma before the line break.
    void plainFieldsAreWrittenAsTheyAre() {
        QCOMPARE(CsvLine({QStringLiteral("1"), QStringLiteral("06/01/2024"), QString()}),
                 QStringLiteral("1,06/01/2024,\n"));
    }

    void periodJsonHasOneShape() {
        DrawArchive archive;
        archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 10, 3));
        // The period 3..5 counts both ends, so draws is 5 - 3 + 1 = 3.
        const QJsonObject period = PeriodJson(archive, AnalysisPeriod{3, 5});
        QCOMPARE(period.value(QStringLiteral("startIndex")).toInt(), 3);
        QCOMPARE(period.value(QStringLiteral("endIndex")).toInt(), 5);
        QCOMPARE(period.value(QStringLiteral("start")).toString(), archive.DrawDateText(3));
        QCOMPARE(period.value(QStringLiteral("end")).toString(), archive.DrawDateText(5));
        QCOMPARE(period.value(QStringLiteral("draws")).toInt(), 3);
        // Exactly five keys: the two indexes, the two dates and the count, and nothing more.
        QCOMPARE(period.size(), 5);

        // An empty archive's period has no dates and no draws, never a negative count.
        const QJsonObject empty = PeriodJson(DrawArchive(), AnalysisPeriod{1, 0});
        // With no draw to date them, the dates are JSON null rather than empty text.
        QVERIFY(empty.value(QStringLiteral("start")).isNull());
        QVERIFY(empty.value(QStringLiteral("end")).isNull());
        QCOMPARE(empty.value(QStringLiteral("draws")).toInt(), 0);
    }

    void aReportOffersOnlyWhatItHas() {
        // Only the text and html producers are set, and Offers is expected to report exactly those
        // two.
        const ReportOutputs outputs{
            .text = [] { return LinesText({QStringLiteral("a"), QStringLiteral("b")}); },
            .html = [] { return QStringLiteral("<p></p>"); }};
        QVERIFY(outputs.Offers(ReportFormat::Text));
        QVERIFY(outputs.Offers(ReportFormat::Html));
        QVERIFY(!outputs.Offers(ReportFormat::Csv));
        QVERIFY(!outputs.Offers(ReportFormat::Json));
        // LinesText ends every line with a line break, the last one included, so "a" and "b" give
        // "a\nb\n".
        QCOMPARE(outputs.text(), QStringLiteral("a\nb\n"));
    }

    void formatNames() {
        QCOMPARE(ReportFormatNamed(QStringLiteral("text")), ReportFormat::Text);
        QCOMPARE(ReportFormatNamed(QStringLiteral("csv")), ReportFormat::Csv);
        QCOMPARE(ReportFormatNamed(QStringLiteral("json")), ReportFormat::Json);
        QCOMPARE(ReportFormatNamed(QStringLiteral("html")), ReportFormat::Html);
        // An unknown name gives an empty result that tests false, not some default format.
        QVERIFY(!ReportFormatNamed(QStringLiteral("png")));
    }
};

QTEST_GUILESS_MAIN(TestReportOutputs)
#include "tst_report_outputs.moc"
