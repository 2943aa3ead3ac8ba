// A bad ticket file is told the same way by the verification window's
// guarantee check and by radar-cli wheel-check: both read it with one reader.
#include "core/radar_state.h"
#include "support/cli_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"
#include "systems/verification_window.h"
#include "ui/report_pane.h"

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

class TestTicketProblems : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the file content and the single problem expected; n° is the line's number
    // within the file.
    void sameProblemThroughWindowAndCommand_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("letters") << QByteArray("1 2 3\r\n1 b 3\r\n")
                                 << QStringLiteral(
                                        "Valore non numerico nel campo \"b\" ( n° 2 - 1 b 3)");
        // The "%1" in the field is quoted as written, in the field and in the line alike.
        QTest::newRow("a placeholder in the field")
            << QByteArray("1 2 %1\r\n")
            << QStringLiteral("Valore non numerico nel campo \"%1\" ( n° 1 - 1 2 %1)");
        QTest::newRow("above 42") << QByteArray("1 2 3\r\n4 5 6\r\n1 2 50\r\n")
                                  << QStringLiteral(
                                         "Possibile errore nel valore di uno dei numeri ( n° 3 - "
                                         "1 2 50)");
        QTest::newRow("negative") << QByteArray("7 -1 9\r\n")
                                  << QStringLiteral(
                                         "Possibile errore nel valore di uno dei numeri ( n° 1 - "
                                         "7 -1 9)");
        // The line is quoted with its trailing blank.
        QTest::newRow("a number twice") << QByteArray("1 2 3\r\n1 2 1 \r\n")
                                        << QStringLiteral("Numeri duplicati! ( n° 2 - 1 2 1 )");
    }
    void sameProblemThroughWindowAndCommand() {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        test::PrepareProgramFolder(folder.path(), 5);
        const QString path = QDir(folder.path()).filePath(QStringLiteral("sistema.txt"));
        QVERIFY(test::WriteTextFile(path, content));

        // The window: the file opened into the editor, then the guarantee check.
        RadarState state(folder.path());
        state.LoadDrawArchive();
        TFormVerifica form(state);
        // The open dialog answers with the ticket file's path.
        form.setOpenFileNameAsker(
            [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // LbSpeedButton1 loads the file through the dialog into the editor, and the guarantee
        // check sits on page 1 of PageControl1.
        QTest::mouseClick(test::FindChild(form, QStringLiteral("LbSpeedButton1")), Qt::LeftButton);
        test::FindChild<QTabWidget>(form, QStringLiteral("PageControl1"))->setCurrentIndex(1);
        QTest::mouseClick(test::FindChild(form, QStringLiteral("ControllaGaranzia")),
                          Qt::LeftButton);
        // The report holds only the problem; it has no lines for the good tickets before it.
        QCOMPARE(form.Result()->reportLines(), QStringList{problem});

        // The command: the same words after the file's name.
        const test::CliResult cli =
            test::RunCli(folder.path(),
                         {QStringLiteral("wheel-check"), QStringLiteral("--guarantee"),
                          QStringLiteral("2"), QStringLiteral("--tickets"), path},
                         QStringLiteral("it"));
        // The command exits with code 1 and writes "radar-cli: ", the native path and then the
        // same problem words the window showed, with the run given "it".
        QCOMPARE(cli.code, 1);
        QCOMPARE(
            cli.err,
            QStringLiteral("radar-cli: %1: %2\n").arg(QDir::toNativeSeparators(path), problem));
    }
};

QTEST_MAIN(TestTicketProblems)
#include "tst_ticket_problems.moc"
