// The check of ticket lines against one draw: the winning lines, and the lines
// that stop the check with their messages, quoted as they stand.
#include "systems/system_verification.h"

#include <QTest>

using namespace radar;

namespace {

// The draw every row is checked against; a line's hits are how many of its numbers are among these
// six.
constexpr std::array<int, 6> Drawn{3, 11, 17, 25, 30, 41};

// Builds the message expected for a winning line. The multi-argument arg fills all three places in
// one pass, so the ticket text goes in as it stands.
QString Win(int line, const QString& text, int hits) {
    return QStringLiteral("Trovato schedina vincente! ( n° %1 - %2 Realizzato: %3)")
        .arg(QString::number(line), text, QString::number(hits));
}

}  // namespace

class TestSystemVerification : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the ticket lines in order, the fewest hits that make a line a winner, the
    // report lines expected, and whether the check ended on a bad line.
    void check_data() {
        QTest::addColumn<QStringList>("tickets");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<bool>("stopped");
        const QString four = QStringLiteral("3 11 17 22");
        QTest::newRow("example on line 4")
            << QStringList{QStringLiteral("1 2"), QStringLiteral("4 5 6"),
                           QStringLiteral("3 11 40 42"), four}
            << 3 << QStringList{Win(4, four, 3)} << false;
        // With no lines there is nothing to report and nothing stops the check.
        QTest::newRow("empty text") << QStringList{} << 1 << QStringList{} << false;
        QTest::newRow("saved line quoted with its blanks")
            << QStringList{QStringLiteral("3 11 17 25 ") + QString(6, u' ')} << 4
            << QStringList{Win(1, QStringLiteral("3 11 17 25 ") + QString(6, u' '), 4)} << false;
        QTest::newRow("minimum 1 lists every hit")
            << QStringList{QStringLiteral("1 2"), QStringLiteral("41 2"), QStringLiteral("30")} << 1
            << QStringList{Win(2, QStringLiteral("41 2"), 1), Win(3, QStringLiteral("30"), 1)}
            << false;
        // The first line holds seven numbers but only five of the drawn ones, so it falls short of
        // six.
        QTest::newRow("minimum 6 wants all six")
            << QStringList{QStringLiteral("3 11 17 25 30 1 2"),
                           QStringLiteral("1 41 30 25 17 11 3")}
            << 6 << QStringList{Win(2, QStringLiteral("1 41 30 25 17 11 3"), 6)} << false;
        // Several zero fields make no duplicate, and a zero is never a hit.
        QTest::newRow("zeros are no duplicates")
            << QStringList{QStringLiteral("0 0 3 11 0 17")} << 3
            << QStringList{Win(1, QStringLiteral("0 0 3 11 0 17"), 3)} << false;
        // None of the first ten fields is a drawn number. 3, 11 and 17 come eleventh to thirteenth
        // and are not read.
        QTest::newRow("numbers after the tenth do not count")
            << QStringList{QStringLiteral("1 2 4 5 6 7 8 9 10 12 3 11 17")} << 1 << QStringList{}
            << false;
        QTest::newRow("43 stops the check")
            << QStringList{four, QStringLiteral("1 43"), four} << 3
            << QStringList{Win(1, four, 3),
                           QStringLiteral("Possibile errore nel valore di uno dei numeri ( n° 2 - "
                                          "1 43)")}
            << true;
        QTest::newRow("negative is out of range")
            << QStringList{QStringLiteral("-1 3")} << 1
            << QStringList{QStringLiteral("Possibile errore nel valore di uno dei numeri ( n° 1 - "
                                          "-1 3)")}
            << true;
        QTest::newRow("duplicates stop the check")
            << QStringList{QStringLiteral("5 7 5 "), four} << 3
            << QStringList{QStringLiteral("Numeri duplicati! ( n° 1 - 5 7 5 )")} << true;
        // A tab does not separate fields, so "3\t11" is quoted whole as the field that is not a
        // number.
        QTest::newRow("not a number stops the check")
            << QStringList{four, QStringLiteral("3\t11 17"), four} << 3
            << QStringList{Win(1, four, 3),
                           QStringLiteral("Valore non numerico nel campo \"3\t11\" ( n° 2 - 3\t11 "
                                          "17)")}
            << true;
        // The bad field and the line keep their "%1" and "%2" as written; nothing in them is
        // filled in.
        QTest::newRow("a percent sign is quoted as it is")
            << QStringList{QStringLiteral("3 %1 %2")} << 1
            << QStringList{QStringLiteral("Valore non numerico nel campo \"%1\" ( n° 1 - 3 %1 %2)")}
            << true;
    }
    void check() {
        QFETCH(QStringList, tickets);
        QFETCH(int, minimum);
        QFETCH(QStringList, result);
        QFETCH(bool, stopped);
        // The check reads the lines in order, and the result carries both the report lines and the
        // flag telling whether a bad line ended it.
        const SystemVerification verification = VerifySystem(tickets, Drawn, minimum);
        QCOMPARE(verification.lines, result);
        QCOMPARE(verification.stopped, stopped);
    }
};

QTEST_GUILESS_MAIN(TestSystemVerification)
#include "tst_system_verification.moc"
