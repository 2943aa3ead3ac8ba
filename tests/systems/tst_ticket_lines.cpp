// Ticket lines: how a ticket is written, how a line is read back field by
// field, and the ticket files with their limits.
#include "support/test_support.h"
#include "systems/ticket_lines.h"

#include <QFile>
#include <numeric>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

using Values = std::array<int, TicketFields>;

// Copies the leading values in and leaves the remaining TicketFields values at 0, which is how an
// empty field reads.
Values ValuesOf(std::initializer_list<int> leading) {
    Values values{};
    std::copy(leading.begin(), leading.end(), values.begin());
    return values;
}

}  // namespace

class TestTicketLines : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void ticketLine_data() {
        QTest::addColumn<Ticket>("ticket");
        QTest::addColumn<bool>("padToTen");
        QTest::addColumn<QString>("line");
        // Each number is followed by a blank. Padding adds one blank per missing number up to ten,
        // so three numbers get seven blanks and ten get none.
        QTest::newRow("listed") << Ticket{4, 17, 40} << false << QStringLiteral("4 17 40 ");
        QTest::newRow("padded") << Ticket{4, 17, 40} << true
                                << QStringLiteral("4 17 40 ") + QString(7, u' ');
        QTest::newRow("ten padded") << Ticket{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << true
                                    << QStringLiteral("1 2 3 4 5 6 7 8 9 10 ");
    }
    void ticketLine() {
        QFETCH(Ticket, ticket);
        QFETCH(bool, padToTen);
        QFETCH(QString, line);
        QCOMPARE(TicketLine(ticket, padToTen), line);
    }

    void positionsBeyondTheNumbersReadZero() {
        const std::vector<int> numbers{10, 20, 30};
        // Positions count from 1 into the numbers: 3 gives 30 and 1 gives 10, while 4, past the
        // end, and 0 both give 0.
        QCOMPARE(TicketAtPositions({3, 1, 4, 0}, numbers), (Ticket{30, 10, 0, 0}));
    }

    // Each row gives a line, the values read up to the first bad field, and that field, which is
    // empty when every field is good.
    void parse_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("badField");
        QTest::newRow("plain") << QStringLiteral("3 11 17 22") << ValuesOf({3, 11, 17, 22})
                               << QString();
        QTest::newRow("empty") << QString() << Values{} << QString();
        // Only the first ten fields are read, so the "x" in the twelfth raises no error.
        QTest::newRow("beyond the tenth ignored")
            << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 x")
            << ValuesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << QString();
        QTest::newRow("zeros are empty fields")
            << QStringLiteral("0 0 5") << ValuesOf({0, 0, 5}) << QString();
        QTest::newRow("saved line with trailing blanks")
            << QStringLiteral("4 17 40        ") << ValuesOf({4, 17, 40}) << QString();
        QTest::newRow("runs of blanks are one separator")
            << QStringLiteral("  7   8") << ValuesOf({7, 8}) << QString();
        // Tabs and control characters before a field are skipped like blanks.
        QTest::newRow("leading tab and control skipped")
            << QStringLiteral("\t5 \x01\x1f") + QStringLiteral("6") << ValuesOf({5, 6})
            << QString();
        // Only a blank ends a field, so "3\t5" is a single field that is no number. Reading stops
        // there and keeps only the 1.
        QTest::newRow("tab between numbers is one field")
            << QStringLiteral("1 3\t5 7") << ValuesOf({1}) << QStringLiteral("3\t5");
        QTest::newRow("letters") << QStringLiteral("1 x 5") << ValuesOf({1}) << QStringLiteral("x");
        QTest::newRow("digits then letters")
            << QStringLiteral("12a") << Values{} << QStringLiteral("12a");
        QTest::newRow("comma") << QStringLiteral("1,2") << Values{} << QStringLiteral("1,2");
        // A leading sign is accepted, so -1 reads as a value; ranges are checked elsewhere, as the
        // verification tests show.
        QTest::newRow("signs") << QStringLiteral("+5 -1") << ValuesOf({5, -1}) << QString();
        QTest::newRow("sign alone") << QStringLiteral("-") << Values{} << QStringLiteral("-");
        // A field with more digits than an int holds is bad, rather than being read as some other
        // value.
        QTest::newRow("too large for a number")
            << QStringLiteral("99999999999") << Values{} << QStringLiteral("99999999999");
        QTest::newRow("arabic-indic digits are no number")
            << QString::fromUtf8("\xd9\xa3") << Values{} << QString::fromUtf8("\xd9\xa3");
    }
    void parse() {
        QFETCH(QString, line);
        QFETCH(Values, values);
        QFETCH(QString, badField);
        const ParsedTicketLine parsed = ParseTicketLine(line);
        QCOMPARE(parsed.badField, badField);
        QCOMPARE(parsed.values, values);
    }

    void numbersLeaveOutTheZeros() {
        // Numbers drops the zero fields and keeps the others in their order.
        QCOMPARE(ParseTicketLine(QStringLiteral("0 9 0 5")).Numbers(), (Ticket{9, 5}));
    }

    // Lines without a number above 0 are no tickets; the first bad line stops
    // the reading and is named by its own number.
    void readTicketLines() {
        // "0 0", the empty line and the blank line hold no number above 0 and are skipped, which
        // leaves two tickets.
        const TicketList list = ReadTicketLines({"1 2 3", "0 0", "", "  ", "4 5"});
        QVERIFY(list.ok());
        QCOMPARE(list.tickets, (std::vector<Ticket>{{1, 2, 3}, {4, 5}}));

        // The second list gives each line its own number, so the duplicate on the second line is
        // named n° 9. The "x" is never read, and no ticket is kept.
        const TicketList bad = ReadTicketLines({"1 2", "3 3", "x"}, {4, 9, 12});
        QVERIFY(bad.tickets.empty());
        QCOMPARE(bad.problem, QStringLiteral("Numeri duplicati! ( n° 9 - 3 3)"));
    }

    void readFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<std::vector<int>>("lineNumbers");
        // Line numbers count physical lines from 1, whichever break ends them.
        QTest::newRow("every kind of break")
            << QByteArray("1 2\r\n3 4\r5 6\n7 8\n")
            << QStringList{QStringLiteral("1 2"), QStringLiteral("3 4"), QStringLiteral("5 6"),
                           QStringLiteral("7 8")}
            << std::vector<int>{1, 2, 3, 4};
        QTest::newRow("last line without break")
            << QByteArray("1\n\n2") << QStringList{QStringLiteral("1"), QStringLiteral("2")}
            << std::vector<int>{1, 3};
        QTest::newRow("blank lines separate tickets")
            << QByteArray("\r\r\n \t\n1 2\r\n\r\n3\n\x01\n")
            << QStringList{QStringLiteral("1 2"), QStringLiteral("3")} << std::vector<int>{4, 6};
        QTest::newRow("only line breaks") << QByteArray(1000, '\r') << QStringList{}
                                          << std::vector<int>{};
        // A UTF-8 byte-order mark before the first line is skipped.
        QTest::newRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF" "1 2\n") << QStringList{QStringLiteral("1 2")}
            << std::vector<int>{1};
        // The byte 0xE9, which is not valid UTF-8 here, comes back as the Latin-1 é.
        QTest::newRow("latin-1 text")
            << QByteArray("caf\xe9") << QStringList{QString::fromUtf8("caf\xc3\xa9")}
            << std::vector<int>{1};
        // A line exactly MaxTicketLineLength long is accepted; one more character gets the file
        // refused below.
        QTest::newRow("longest line") << QByteArray(MaxTicketLineLength, '1')
                                      << QStringList{QString(MaxTicketLineLength, u'1')}
                                      << std::vector<int>{1};
        QTest::newRow("empty file") << QByteArray() << QStringList{} << std::vector<int>{};
        std::vector<int> everyLine(MaxTicketsInFile);
        std::iota(everyLine.begin(), everyLine.end(), 1);
        // The limit counts tickets, not lines: MaxTicketsInFile lines of "1" pass even with 100000
        // blank lines after them.
        QTest::newRow("most tickets, blank lines besides")
            << QByteArray("1\n").repeated(MaxTicketsInFile) + QByteArray(100000, '\n')
            << QStringList(MaxTicketsInFile, QStringLiteral("1")) << everyLine;
    }
    void readFile() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QFETCH(std::vector<int>, lineNumbers);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tickets.txt"));
        QVERIFY(test::WriteTextFile(path, content));
        const TicketFile file = ReadTicketFile(path);
        QCOMPARE(file.problem, QString());
        QCOMPARE(file.lines, lines);
        QCOMPARE(file.lineNumbers, lineNumbers);
    }

    // Each file here must be refused, keep no lines, and give a problem that names the file by its
    // native path.
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("NUL byte") << QByteArray("1 2\n3\0 4\n", 9);
        QTest::newRow("line too long")
            << QByteArray("1 2\n") + QByteArray(MaxTicketLineLength + 1, '7');
        // The byte limit holds even when every byte is a line break.
        QTest::newRow("larger than the limit") << QByteArray(MaxTicketFileBytes + 1, '\n');
        QTest::newRow("more tickets than the limit")
            << QByteArray("1\n").repeated(MaxTicketsInFile + 1);
    }
    void refusedFiles() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tickets.txt"));
        QVERIFY(test::WriteTextFile(path, content));
        const TicketFile file = ReadTicketFile(path);
        QVERIFY(!file.ok());
        QVERIFY(file.lines.isEmpty());
        QVERIFY2(file.problem.contains(QDir::toNativeSeparators(path)), qPrintable(file.problem));
    }

    void missingFileIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.txt"));
        const TicketFile file = ReadTicketFile(path);
        QVERIFY(file.problem.contains(QDir::toNativeSeparators(path)));
    }

    void writeEndsEveryLineWithCrLf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(test::WriteTextFile(path, "an older and much longer content"));
        // The older, longer content is replaced entirely, and the empty line is written as a bare
        // CR LF.
        QCOMPARE(WriteTicketFile(path, {QStringLiteral("1 2 "), QString(), QStringLiteral("3 ")}),
                 QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1 2 \r\n\r\n3 \r\n"));
    }

    void writeIntoMissingFolderFails() {
        QTemporaryDir dir;
        // Writing into a folder that does not exist returns a non-empty problem.
        QVERIFY(
            !WriteTicketFile(dir.filePath(QStringLiteral("no/such/out.txt")), {QStringLiteral("1")})
                 .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTicketLines)
#include "tst_ticket_lines.moc"
