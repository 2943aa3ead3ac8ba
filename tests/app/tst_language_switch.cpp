/*
 * Tests that a language switch retranslates every open window together, that the configuration
 * window's language and colour choices persist across a restart, that a switch during start-up is
 * refused, and that any index above one means English. Each program test writes a settings text
 * into a temporary program folder and runs the program there through the test support. It then
 * reads menus, tabs, titles, the help page, the period window and the status bar clock to see
 * which language is live. ChooseLanguage returns a non-negative value when it switches and -1 when
 * it refuses.
 */
#include "app/app_shell.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "online/config_window.h"
#include "support/modal_support.h"
#include "support/shell_support.h"
#include "support/test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/color_picker_button.h"
#include "ui/html_view.h"
#include "ui/main_window.h"
#include "ui/message_dialog.h"
#include "ui/period_window.h"
#include "ui/ui_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

// Removes every '&' so that titles compare as the menu bar shows them, without mnemonic marks.
QStringList MenuTitles(TFormMain& main) {
    QStringList titles;
    for (QAction* action : main.menuBar()->actions()) {
        titles << QString(action->text()).remove(QLatin1Char('&'));
    }
    return titles;
}

}  // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void switchingChangesEveryOpenWindowAtOnce() {
        QTemporaryDir dir;
        // Lang=1 in the settings text starts the program in Italian, as the first checks below
        // confirm.
        test::PrepareProgramFolder(dir.path(), 12,
                                   "[Language]\nLang=1\n[SetTabelle]\nDisplaySplash=0\n");
        test::RunningProgram program(dir.path(), {QStringLiteral("VelmoraRadar")});
        RadarState& state = program.state;
        LanguageSwitch& language = program.language;
        ApplicationShell& shell = program.shell;
        TFormMain& main = *shell.MainWindow();
        TFormCalendari& period = *shell.PeriodWindow();
        // The period window is shown so that a second open window is checked alongside the main
        // one.
        period.show();

        QVERIFY(main.windowTitle().startsWith(QStringLiteral("VelmoraLotto® Zived - Versione ")));
        QCOMPARE(MenuTitles(main).first(), QStringLiteral("Archivi "));
        QCOMPARE(main.Tabs()->tabText(0), QStringLiteral("Come si gioca "));
        QVERIFY(main.Browser()->toPlainText().contains(QStringLiteral("Per iniziare")));
        QCOMPARE(period.windowTitle(), QStringLiteral("Impostazione Periodo Calcolo"));

        // The switch must update the stored settings index as well as the live windows.
        QVERIFY(ChooseLanguage(state, language, EnglishLanguage) >= 0);
        QCOMPARE(state.Settings().LanguageIndex, EnglishLanguage);
        QVERIFY(main.windowTitle().startsWith(QStringLiteral("VelmoraLotto® Zived - Version ")));
        QCOMPARE(MenuTitles(main).first(), QStringLiteral("Archives "));
        // Every menu opens with Alt and a letter of its own, in either language.
        QSet<QChar> keys;
        // Each menu title must hold an '&'. The lowercased letter after it goes into a set, so a
        // set the size of the menu bar means no two menus share an Alt key.
        for (QAction* action : main.menuBar()->actions()) {
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(action->text()));
            keys.insert(action->text().at(amp + 1).toLower());
        }
        QCOMPARE(keys.size(), main.menuBar()->actions().size());
        QVERIFY(MenuTitles(main).contains(QStringLiteral("Charts ")));
        QCOMPARE(main.Tabs()->tabText(0), QStringLiteral("How to Play "));
        QVERIFY(main.Browser()->toPlainText().contains(QStringLiteral("Getting started")));
        QCOMPARE(period.windowTitle(), QStringLiteral("Analysis Period"));
        // The calendar widgets take the new locale too, not only the new texts.
        QCOMPARE(period.EndCalendar()->locale().language(), QLocale::English);
        const QDateTime monday(QDate(2026, 12, 14), QTime(9, 5, 7));
        // A fixed moment keeps the expected long date stable. The same date reads "lunedì 14
        // dicembre 2026" after switching back to Italian.
        main.StatusBar()->showTime(monday);
        QCOMPARE(main.StatusBar()->dateText(), QStringLiteral("Monday 14 December 2026"));

        // A message shown after the switch speaks the new language.
        QString title;
        // The callback records the modal's title while ShowMessageDialog is blocking, so the title
        // can be checked after the call returns.
        const test::ModalCloser closer([&title](QWidget& modal) { title = modal.windowTitle(); });
        ShowMessageDialog(QStringLiteral("x"), MessageKind::Error, MessageButton::Ok);
        QCOMPARE(title, QStringLiteral("Error"));

        QVERIFY(ChooseLanguage(state, language, ItalianLanguage) >= 0);
        QCOMPARE(MenuTitles(main).first(), QStringLiteral("Archivi "));
        main.StatusBar()->showTime(monday);
        QCOMPARE(main.StatusBar()->dateText(), QStringLiteral("lunedì 14 dicembre 2026"));
    }

    // The user's path: the configuration window's language choice and colours,
    // then a restart that keeps both.
    void configurationChoicesSurviveARestart() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 12,
                                   "[Language]\nLang=1\n[SetTabelle]\nDisplaySplash=0\n");
        {
            // This block ends the first program before the second one starts in the same folder.
            // The second program therefore sees only what the first one stored there.
            test::RunningProgram program(dir.path(), {QStringLiteral("VelmoraRadar")});
            RadarState& state = program.state;
            ApplicationShell& shell = program.shell;
            TFormConfigura& config = *shell.ConfigurationWindow();
            config.show();
            auto* english = config.findChild<QRadioButton*>(QStringLiteral("LanguageEnglish"));
            auto* italian = config.findChild<QRadioButton*>(QStringLiteral("LanguageItalian"));
            QCOMPARE(english->text(), QStringLiteral("Inglese"));
            QCOMPARE(italian->text(), QStringLiteral("Italiano"));
            // A click on the radio button switches at once, and the radio buttons' own labels
            // change with the rest.
            QTest::mouseClick(english, Qt::LeftButton);
            QVERIFY(shell.MainWindow()->windowTitle().contains(QStringLiteral("Version ")));
            QCOMPARE(english->text(), QStringLiteral("English"));
            QCOMPARE(italian->text(), QStringLiteral("Italian"));
            // The switch's time in milliseconds is no tip for a user.
            QVERIFY(config.findChild<QGroupBox*>(QStringLiteral("LanguageGroup"))
                        ->toolTip()
                        .isEmpty());

            // ColorButton5 picks colour entry 5, and the text picker then sets that entry's text
            // colour.
            QTest::mouseClick(config.findChild<QAbstractButton*>(QStringLiteral("ColorButton5")),
                              Qt::LeftButton);
            config.findChild<ColorPickerButton*>(QStringLiteral("TextColorPicker"))
                ->chooseColor(StoredColor::Rgb(200, 10, 20));
            QCOMPARE(state.Colors()[5].text, StoredColor::Rgb(200, 10, 20));
        }
        test::RunningProgram program(dir.path(), {QStringLiteral("VelmoraRadar")});
        RadarState& state = program.state;
        LanguageSwitch& language = program.language;
        ApplicationShell& shell = program.shell;
        QCOMPARE(language.Current(), EnglishLanguage);
        QVERIFY(shell.MainWindow()->windowTitle().contains(QStringLiteral("Version ")));
        QCOMPARE(state.Colors()[5].text, StoredColor::Rgb(200, 10, 20));
        // Entry 6 keeps its system WindowText colour, showing that the pick changed only entry 5.
        QCOMPARE(state.Colors()[6].text, StoredColor::SystemColor(StoredColor::System::WindowText));
    }

    // The state and switch are built on their own with no running program. The switch is refused,
    // and neither the live language nor the stored index moves.
    void pickWhileStartingUpIsIgnored() {
        QTemporaryDir dir;
        RadarState state(dir.path());
        LanguageSwitch language;
        language.Apply(ItalianLanguage);
        state.Settings().LanguageIndex = ItalianLanguage;
        QCOMPARE(ChooseLanguage(state, language, EnglishLanguage), -1);
        QCOMPARE(language.Current(), ItalianLanguage);
        QCOMPARE(state.Settings().LanguageIndex, ItalianLanguage);
    }

    // An index of 7 is taken as English. The default locale's language follows the choice, but the
    // decimal point stays ',' in both languages.
    void anyIndexAboveOneMeansEnglish() {
        LanguageSwitch language;
        ApplyUITexts(language, 7);
        QCOMPARE(language.Current(), EnglishLanguage);
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        ApplyUITexts(language, ItalianLanguage);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
};

// Supplies the main function that creates the application and runs every private slot as a test.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
