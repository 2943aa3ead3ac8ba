/*
 * Exercises the configuration dialog TFormConfigura on a fresh program folder for each test. It
 * covers the pages, the version-check box, Cancel against OK, the number buttons with their text
 * and background colour pickers, the read-only odds fields, the language radio buttons, the
 * contact link and the skin list. Helpers find widgets by object name and warn when one is
 * missing, open a picker's panel without blocking and pick swatches by tooltip. Choosing a skin or
 * a language changes application-wide state, so LookKeeper restores the palette and style sheet.
 * The default locale is saved and restored around each test.
 */
#include "core/calendar_dates.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "core/skin_file.h"
#include "online/config_window.h"
#include "tools/sample_archive.h"
#include "ui/color_picker_button.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include "support/test_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"

#include <memory>

using namespace radar;

namespace {

using test::StubTranslator;

// A data folder of its own, with its settings read.
void WriteSkin(const QString& programFolder, const QString& fileName, const QString& face);

// Adds a LanguageSwitch to the program folder; the dialog is built with both the state and the
// switch, and the language tests read the switch's current language to see whether a pick reached
// it.
struct Fixture : test::ProgramFolder {
    LanguageSwitch language;
    // Two skins, "amber.skn" and "zinc.skn", and an archive for the main window.
    void AddSkinsAndArchive() {
        // The two skins differ only in Face, so the application palette's window colour shows
        // which one is in force; the archive gives the main window draws to load.
        WriteSkin(folder.path(), QStringLiteral("zinc.skn"), QStringLiteral("#C0C4C8"));
        WriteSkin(folder.path(), QStringLiteral("amber.skn"), QStringLiteral("#F2D8A0"));
        WriteArchiveFile(state.Archive().FilePath(),
                         tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 10, 1));
    }
};

// Puts back the application's look a skin chosen in a test changed.
struct LookKeeper {
    // Captured when the keeper is built, before a test applies a skin; the destructor sets both
    // back so that later tests start from the same look.
    QPalette palette = QApplication::palette();
    QString styleSheet = qApp->styleSheet();
    ~LookKeeper() {
        QApplication::setPalette(palette);
        qApp->setStyleSheet(styleSheet);
    }
};

// Returns null when no child has the name, after a warning that names it, so a renamed widget
// appears in the log.
template <typename T>
T* Child(const QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) {
        qWarning("no child named %s", qPrintable(name));
    }
    return child;
}

// Number buttons are named ColorButton plus the number, from 1 to HighestNumber, as the loops
// below address them.
QToolButton* NumberButton(const QWidget& window, int number) {
    return Child<QToolButton>(window, QStringLiteral("ColorButton%1").arg(number));
}

// Each click toggles the number between pressed and released, as the double click on 12 shows.
void ClickNumber(const QWidget& window, int number) {
    QTest::mouseClick(NumberButton(window, number), Qt::LeftButton);
}

ColorPickerButton* Picker(const QWidget& window, const QString& name) {
    return Child<ColorPickerButton>(window, name);
}

// Opens the picker's panel as a press on it does, without waiting in it.
QMenu* OpenPanel(ColorPickerButton& picker) {
    // popup() returns at once, unlike exec(), so the test can click a swatch while the panel stays
    // open; it appears just under the button, as after a press.
    QMenu* panel = picker.menu();
    panel->popup(picker.mapToGlobal(QPoint(0, picker.height())));
    return panel;
}

// The swatch of the open panel whose tooltip names `colour`.
QToolButton* Swatch(const QMenu& panel, const QString& colour) {
    // The first tool button in the panel whose tooltip equals the colour name is returned; null
    // with a warning if none matches.
    for (QToolButton* swatch : panel.findChildren<QToolButton*>()) {
        if (swatch->toolTip() == colour) {
            return swatch;
        }
    }
    qWarning("no swatch named %s", qPrintable(colour));
    return nullptr;
}

// Looks only at the panel's own actions, by object name, and returns null without a warning;
// automaticAndMoreColours checks the result once before using it.
QAction* PanelAction(const QMenu& panel, const char* name) {
    for (QAction* action : panel.actions()) {
        if (action->objectName() == QLatin1String(name)) {
            return action;
        }
    }
    return nullptr;
}

// The colour the dialog put into the button's palette: ButtonText for a number's text colour,
// Button for its background.
QColor Face(const QWidget& button, QPalette::ColorRole role) {
    return button.palette().color(role);
}

// Creates the skins folder if needed and writes one [Skin] section in which only Face varies
// between skins.
void WriteSkin(const QString& programFolder, const QString& fileName, const QString& face) {
    QDir(programFolder).mkpath(SkinFolderName());
    QFile file(SkinFilePath(programFolder, fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[Skin]\nFace=%1\nText=#0B2540\nLow=#93AEC6\nHigh=#1F6FB2\n")
                   .arg(face)
                   .toLatin1());
}

}  // namespace

class TestConfigWindow : public QObject {
    Q_OBJECT

  private:
    // Saved by init before each test and set back by cleanup, because the odds test installs a US
    // English default that would otherwise carry into later tests.
    QLocale defaultLocale_;

  private Q_SLOTS:
    void init() { defaultLocale_ = QLocale(); }
    void cleanup() { QLocale::setDefault(defaultLocale_); }

    // Five pages; whichever one was left current, showing the window again returns to the first,
    // the general page.
    void generalPageComesFirstEachTime() {
        Fixture f;
        TFormConfigura window(f.state, f.language, nullptr);
        auto* pages = Child<QTabWidget>(window, QStringLiteral("Pages"));
        QCOMPARE(pages->count(), 5);
        window.show();
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("Generale"));
        // Leaving the last page current before hiding shows that showing resets the index rather
        // than keeping it.
        pages->setCurrentIndex(4);
        window.hide();
        window.show();
        QCOMPARE(pages->currentIndex(), 0);
    }

    // Cancel puts back the option, the colours, the language and the skin in
    // force when the window opened; OK keeps the new ones.
    void cancelDiscardsTheChoices() {
        Fixture f;
        f.AddSkinsAndArchive();
        const LookKeeper look;
        // Italian in both the settings and the switch, and StartingUp cleared, because language
        // picks are ignored while starting up.
        f.state.Settings().LanguageIndex = ItalianLanguage;
        f.language.Apply(ItalianLanguage);
        f.state.StartingUp = false;
        // Starts on amber so that a switch to zinc can be seen; a main window is passed as the
        // parent, as in skinComboListsAndChoosesSkins.
        f.state.Settings().SkinFile = SkinFilePath(f.folder.path(), QStringLiteral("amber.skn"));
        TFormMain main(f.state);
        TFormConfigura window(f.state, f.language, &main);
        // The colours as they stood before any change; compared after each close.
        const NumberColors colors = f.state.Colors();
        // The same dialog is used twice: the first pass cancels and must leave everything as it
        // was; the second confirms and must keep every change.
        for (const bool keep : {false, true}) {
            window.show();
            test::ClickCheckBox(Child<QCheckBox>(window, QStringLiteral("VersionCheckBox")));
            // Colours change straight through the state, not through the dialog's buttons, so
            // Cancel must restore the whole colour table as it was on opening.
            ResetNumberColors(f.state.Colors());
            SetNumberBackColors(f.state.Colors(), {5}, StoredColor::Rgb(0x12, 0x34, 0x56));
            auto* combo = Child<QComboBox>(window, QStringLiteral("SkinCombo"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("zinc.skn")));
            // Setting the index alone does not emit activated, which a user's choice sends; the
            // skin takes effect at once, before OK or Cancel.
            Q_EMIT combo->activated(combo->currentIndex());
            QVERIFY(f.state.Settings().SkinFile.endsWith(QStringLiteral("/zinc.skn")));
            // With StartingUp false, the click applies the language to the switch at once.
            QTest::mouseClick(Child<QRadioButton>(window, QStringLiteral("LanguageEnglish")),
                              Qt::LeftButton);
            QCOMPARE(f.language.Current(), EnglishLanguage);
            QTest::mouseClick(
                Child<QPushButton>(window, keep ? QStringLiteral("OkButton")
                                                : QStringLiteral("CancelButton")),
                Qt::LeftButton);
            QVERIFY(!window.isVisible());
            QCOMPARE(f.state.Settings().VersionCheck, keep);
            // The colours equal those at opening only after Cancel.
            QCOMPARE(f.state.Colors() == colors, !keep);
            QCOMPARE(f.state.Settings().SkinFile.endsWith(QStringLiteral("/zinc.skn")), keep);
            QCOMPARE(f.language.Current(), keep ? EnglishLanguage : ItalianLanguage);
            QCOMPARE(f.state.Settings().LanguageIndex, keep ? EnglishLanguage : ItalianLanguage);
        }
    }

    // The box is unchecked while the setting is false, and a click writes the setting at once;
    // after the setting changes behind its back, showing the dialog again re-reads it.
    void versionCheckBoxFollowsTheSetting() {
        Fixture f;
        TFormConfigura window(f.state, f.language, nullptr);
        auto* box = Child<QCheckBox>(window, QStringLiteral("VersionCheckBox"));
        window.show();
        QVERIFY(!box->isChecked());
        test::ClickCheckBox(box);
        QVERIFY(f.state.Settings().VersionCheck);
        window.hide();
        f.state.Settings().VersionCheck = false;
        window.show();
        QVERIFY(!box->isChecked());
    }

    // Fixed size, since the minimum equals the maximum, and at least 327 by 358.
    void windowKeepsItsSize() {
        Fixture f;
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        QVERIFY(window.width() >= 327);
        QVERIFY(window.height() >= 358);
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    // --- colours ------------------------------------------------------------

    void pickedColourGoesToEveryPressedNumber_data() {
        // One row per picker; text says which part of a number's colour the picker changes.
        QTest::addColumn<QString>("picker");
        QTest::addColumn<bool>("text");
        QTest::newRow("text") << QStringLiteral("TextColorPicker") << true;
        QTest::newRow("background") << QStringLiteral("BackColorPicker") << false;
    }

    // Numbers 3, 7 and 40 end pressed, and 12 ends released after two clicks. Picking red changes
    // only this picker's part on the pressed numbers and repaints those buttons. Every other
    // colour is left alone, and the picker shows red.
    void pickedColourGoesToEveryPressedNumber() {
        QFETCH(QString, picker);
        QFETCH(bool, text);
        Fixture f;
        const NumberColors before = f.state.Colors();
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        for (const int n : {3, 7, 40}) {
            ClickNumber(window, n);
        }
        ClickNumber(window, 12);
        ClickNumber(window, 12);  // pressed and released again: left alone
        QCOMPARE(window.PressedNumbers(), (std::vector<int>{3, 7, 40}));

        QMenu* panel = OpenPanel(*Picker(window, picker));
        // A swatch click applies the colour and closes the panel.
        QTest::mouseClick(Swatch(*panel, QStringLiteral("Rosso")), Qt::LeftButton);
        QVERIFY(!panel->isVisible());

        const StoredColor red = StoredColor::Rgb(255, 0, 0);
        const QPalette::ColorRole role = text ? QPalette::ButtonText : QPalette::Button;
        // Checks every number from 1 to HighestNumber, the changed part and the other part
        // separately.
        for (int n = 1; n <= HighestNumber; ++n) {
            const bool pressed = n == 3 || n == 7 || n == 40;
            const NumberColor& color = f.state.Colors()[std::size_t(n)];
            const NumberColor& old = before[std::size_t(n)];
            QCOMPARE(text ? color.text : color.background,
                     pressed ? red : (text ? old.text : old.background));
            QCOMPARE(text ? color.background : color.text, text ? old.background : old.text);
            if (pressed) {
                QCOMPARE(Face(*NumberButton(window, n), role), QColor(255, 0, 0));
            } else {
                // Other buttons keep whatever face they had; the test only requires that it is not
                // red.
                QVERIFY(Face(*NumberButton(window, n), role) != QColor(255, 0, 0));
            }
        }
        QCOMPARE(Picker(window, picker)->color(), red);
    }

    void automaticAndMoreColours() {
        Fixture f;
        // Number 5 gets its own colours so the automatic choice and the dialog can be seen to
        // change only the background; the text stays blue to the end.
        f.state.Colors()[5] = {StoredColor::Rgb(0, 0, 255), StoredColor::Rgb(255, 255, 0)};
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        ClickNumber(window, 5);
        ColorPickerButton* back = Picker(window, QStringLiteral("BackColorPicker"));
        // Counts colorChosen, which only user choices should emit.
        QSignalSpy chosen(back, &ColorPickerButton::colorChosen);

        QMenu* panel = OpenPanel(*back);
        QAction* automatic = PanelAction(*panel, "AutomaticColor");
        QVERIFY(automatic != nullptr);
        QVERIFY(!automatic->isChecked());
        // Automatic stores the system Window colour, not an RGB value; the button then shows the
        // palette's Base colour.
        automatic->trigger();
        QCOMPARE(f.state.Colors()[5].background,
                 StoredColor::SystemColor(StoredColor::System::Window));
        QCOMPARE(Face(*NumberButton(window, 5), QPalette::Button),
                 window.palette().color(QPalette::Base));

        // The colour dialog: its choice goes the same way as a swatch.
        QTimer::singleShot(0, this, [] {
            // Fires inside the dialog's modal loop, finds the dialog as the active modal widget
            // and accepts a colour, as a user would.
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->setCurrentColor(QColor(12, 34, 56));
            dialog->accept();
        });
        panel = OpenPanel(*back);
        panel->hide();  // as a click on the entry does before it acts
        // The dialog runs modally inside trigger(), so the chosen colour is stored by the time it
        // returns.
        PanelAction(*panel, "MoreColors")->trigger();
        QCOMPARE(f.state.Colors()[5].background, StoredColor::Rgb(12, 34, 56));
        QCOMPARE(Face(*NumberButton(window, 5), QPalette::Button), QColor(12, 34, 56));

        // A rejected dialog changes nothing.
        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        // Closing the dialog rejects it, and the colour from the previous choice stays.
        PanelAction(*panel, "MoreColors")->trigger();
        QCOMPARE(f.state.Colors()[5].background, StoredColor::Rgb(12, 34, 56));

        // Two choices were signalled: automatic and the accepted dialog; the rejected dialog sent
        // none.
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(f.state.Colors()[5].text, StoredColor::Rgb(0, 0, 255));
    }

    void settingAColourIsNoChoice() {
        // setColor changes what the picker shows, its icon included (the icon pixel at 5,5 carries
        // the colour), without emitting colorChosen.
        ColorPickerButton picker(StoredColor::SystemColor(StoredColor::System::WindowText));
        QSignalSpy chosen(&picker, &ColorPickerButton::colorChosen);
        picker.setColor(StoredColor::Rgb(1, 2, 3));
        QCOMPARE(picker.color(), StoredColor::Rgb(1, 2, 3));
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(picker.icon().pixmap(picker.iconSize()).toImage().pixelColor(5, 5),
                 QColor(1, 2, 3));
    }

    void clickingANumberShowsItsColours() {
        Fixture f;
        // Clicking a number loads its two colours into the pickers, and the last one clicked, 30,
        // decides; 9's button still shows its own stored colours.
        f.state.Colors()[9] = {StoredColor::Rgb(10, 20, 30), StoredColor::Rgb(200, 210, 220)};
        f.state.Colors()[30] = {StoredColor::Rgb(0, 128, 0), StoredColor::Rgb(255, 255, 255)};
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        ColorPickerButton* text = Picker(window, QStringLiteral("TextColorPicker"));
        ColorPickerButton* back = Picker(window, QStringLiteral("BackColorPicker"));
        ClickNumber(window, 9);
        QCOMPARE(text->color(), StoredColor::Rgb(10, 20, 30));
        QCOMPARE(back->color(), StoredColor::Rgb(200, 210, 220));
        ClickNumber(window, 30);
        QCOMPARE(text->color(), StoredColor::Rgb(0, 128, 0));
        QCOMPARE(back->color(), StoredColor::Rgb(255, 255, 255));
        QCOMPARE(Face(*NumberButton(window, 9), QPalette::ButtonText), QColor(10, 20, 30));
        QCOMPARE(Face(*NumberButton(window, 9), QPalette::Button), QColor(200, 210, 220));
    }

    // The picker opens on the colour it is about to change: that of the first
    // pressed number, not of the one clicked last.
    void openingAPickerTakesTheFirstPressedColour() {
        Fixture f;
        f.state.Colors()[4] = {StoredColor::Rgb(0, 0, 128), StoredColor::Rgb(255, 128, 128)};
        f.state.Colors()[11] = {StoredColor::Rgb(255, 0, 0), StoredColor::Rgb(255, 255, 0)};
        f.state.Colors()[20] = {StoredColor::Rgb(0, 0, 255), StoredColor::Rgb(0, 255, 255)};
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        // The click on 4, 11, 20 and 4 again leaves 4 released, so 11 becomes the first pressed
        // number.
        for (const int n : {4, 11, 20, 4}) {
            ClickNumber(window, n);
        }
        // 4 is released again: the pickers show it, while 11 and 20 are pressed.
        QCOMPARE(Picker(window, QStringLiteral("TextColorPicker"))->color(),
                 StoredColor::Rgb(0, 0, 128));

        // Opening the panel moves the picker to the text colour of the first pressed number, red
        // from 11, and checks the red swatch rather than the one for 4's colour.
        QMenu* panel = OpenPanel(*Picker(window, QStringLiteral("TextColorPicker")));
        QCOMPARE(Picker(window, QStringLiteral("TextColorPicker"))->color(),
                 StoredColor::Rgb(255, 0, 0));
        QVERIFY(Swatch(*panel, QStringLiteral("Rosso"))->isChecked());
        QVERIFY(!Swatch(*panel, QStringLiteral("Blu marino"))->isChecked());
        panel->hide();

        // Opening the background picker likewise shows 11's background, yellow.
        OpenPanel(*Picker(window, QStringLiteral("BackColorPicker")))->hide();
        QCOMPARE(Picker(window, QStringLiteral("BackColorPicker"))->color(),
                 StoredColor::Rgb(255, 255, 0));
        QCOMPARE(f.state.Colors()[11].text, StoredColor::Rgb(255, 0, 0));  // opening is no choice
    }

    void resetReachesEveryNumber() {
        Fixture f;
        // Each number gets colours built from its own value, so a reset that skipped any number
        // would show.
        for (int n = 1; n <= HighestNumber; ++n) {
            f.state.Colors()[std::size_t(n)] = {StoredColor::Rgb(n, 0, 0),
                                                StoredColor::Rgb(0, n, 200)};
        }
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        // Only number 2 is pressed, yet the reset still reaches every number.
        ClickNumber(window, 2);
        QTest::mouseClick(Child<QPushButton>(window, QStringLiteral("ResetColorsButton")),
                          Qt::LeftButton);
        // Automatic means the system WindowText and Window colours, which the buttons show as the
        // palette's Text and Base.
        const NumberColor automatic{StoredColor::SystemColor(StoredColor::System::WindowText),
                                    StoredColor::SystemColor(StoredColor::System::Window)};
        for (int n = 1; n <= HighestNumber; ++n) {
            QCOMPARE(f.state.Colors()[std::size_t(n)], automatic);
            QCOMPARE(Face(*NumberButton(window, n), QPalette::ButtonText),
                     window.palette().color(QPalette::Text));
            QCOMPARE(Face(*NumberButton(window, n), QPalette::Button),
                     window.palette().color(QPalette::Base));
        }
    }

    void unusableColourFallsBack() {
        QPalette palette;
        palette.setColor(QPalette::Text, QColor(1, 1, 1));
        palette.setColor(QPalette::Base, QColor(254, 254, 254));
        // A system index the face cannot use falls back to the palette's Text and Base; plain RGB
        // colours pass through unchanged.
        const StoredColor unknown{static_cast<StoredColor::System>(99), 0};
        const ButtonFace face = NumberColorFace({unknown, unknown}, palette);
        QCOMPARE(face.text, QColor(1, 1, 1));
        QCOMPARE(face.background, QColor(254, 254, 254));
        const ButtonFace own =
            NumberColorFace({StoredColor::Rgb(9, 8, 7), StoredColor::Rgb(6, 5, 4)}, palette);
        QCOMPARE(own.text, QColor(9, 8, 7));
        QCOMPARE(own.background, QColor(6, 5, 4));
    }

    // --- odds ---------------------------------------------------------------

    void oddsShowWithADecimalComma_data() {
        // Two decimals with a comma and no grouping, so 459.126 shows as 459,13 and 44370 has no
        // separator; the withholding shows four decimals.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << QStringLiteral("OddsAmbo") << 41.0 << QStringLiteral("41,00");
        QTest::newRow("one decimal")
            << QStringLiteral("OddsEstratto") << 5.5 << QStringLiteral("5,50");
        QTest::newRow("rounded") << QStringLiteral("OddsTerno") << 459.126
                                 << QStringLiteral("459,13");
        QTest::newRow("no grouping")
            << QStringLiteral("OddsCinquina") << 44370.0 << QStringLiteral("44370,00");
        QTest::newRow("withholding zero")
            << QStringLiteral("OddsRitenute") << 0.0 << QStringLiteral("0,0000");
        QTest::newRow("withholding four places")
            << QStringLiteral("OddsRitenute") << 0.08 << QStringLiteral("0,0800");
    }

    void oddsShowWithADecimalComma() {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // A locale with a decimal point and grouping must not show through.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Fixture f;
        TFormConfigura window(f.state, f.language, nullptr);
        PayoutOdds& odds = f.state.Settings().Odds;
        // Maps each field's object name to the odds member it shows, so that each row sets just
        // that one value.
        const QHash<QString, double*> values{
            {QStringLiteral("OddsEstratto"), &odds.Estratto},
            {QStringLiteral("OddsAmbo"), &odds.Ambo},
            {QStringLiteral("OddsTerno"), &odds.Terno},
            {QStringLiteral("OddsQuaterna"), &odds.Quaterna},
            {QStringLiteral("OddsCinquina"), &odds.Cinquina},
            {QStringLiteral("OddsRitenute"), &odds.Ritenuta},
        };
        *values.value(field) = value;  // after creation: showing reads them afresh
        window.show();
        // The odds are only displayed here; the field cannot be edited.
        auto* edit = Child<QLineEdit>(window, field);
        QCOMPARE(edit->text(), shown);
        QVERIFY(edit->isReadOnly());
    }

    // --- language -----------------------------------------------------------

    void languagePickIgnoredWhileStartingUp() {
        // StartingUp keeps the fixture's true value, as checked below, so the click on English
        // changes neither the settings nor the switch, and Italian stays checked.
        Fixture f;
        f.state.Settings().LanguageIndex = ItalianLanguage;
        const int before = f.language.Current();
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        auto* italian = Child<QRadioButton>(window, QStringLiteral("LanguageItalian"));
        QVERIFY(italian->isChecked());
        QVERIFY(f.state.StartingUp);
        QTest::mouseClick(Child<QRadioButton>(window, QStringLiteral("LanguageEnglish")),
                          Qt::LeftButton);
        QCOMPARE(f.state.Settings().LanguageIndex, ItalianLanguage);
        QCOMPARE(f.language.Current(), before);
        QVERIFY(italian->isChecked());
        QVERIFY(Child<QGroupBox>(window, QStringLiteral("LanguageGroup"))->toolTip().isEmpty());
    }

    // The third row picks the language already stored; it must still reach the switch, which the
    // test starts on the other language.
    void languagePickAppliesAndReportsItsTime_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("picked");
        QTest::newRow("English to Italian")
            << EnglishLanguage << QStringLiteral("LanguageItalian") << ItalianLanguage;
        QTest::newRow("Italian to English")
            << ItalianLanguage << QStringLiteral("LanguageEnglish") << EnglishLanguage;
        QTest::newRow("the language in force again")
            << ItalianLanguage << QStringLiteral("LanguageItalian") << ItalianLanguage;
    }

    void languagePickAppliesAndReportsItsTime() {
        QFETCH(int, stored);
        QFETCH(QString, radio);
        QFETCH(int, picked);
        Fixture f;
        f.state.Settings().LanguageIndex = stored;
        // The switch starts elsewhere, so a pick that does not reach it shows.
        f.language.Apply(stored == ItalianLanguage ? EnglishLanguage : ItalianLanguage);
        f.state.StartingUp = false;
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        auto* group = Child<QGroupBox>(window, QStringLiteral("LanguageGroup"));
        QVERIFY(group->toolTip().isEmpty());
        // The pick is stored, applied to the switch and left checked, and the group's tooltip
        // stays empty.
        QTest::mouseClick(Child<QRadioButton>(window, radio), Qt::LeftButton);
        QCOMPARE(f.state.Settings().LanguageIndex, picked);
        QCOMPARE(f.language.Current(), picked);
        QVERIFY(Child<QRadioButton>(window, radio)->isChecked());
        // The switch's time is nothing for the user to read.
        QVERIFY(group->toolTip().isEmpty());
    }

    // The names come from one translated list whose order is the language index.
    void languageItemsFollowTheTranslation() {
        // The names come from one comma-separated translatable string split in index order. The
        // stub translator maps that whole string and two titles. Once the LanguageChange events
        // are delivered, the radio texts, page title, group title and the panel's automatic entry
        // all change.
        Fixture f;
        TFormConfigura window(f.state, f.language, nullptr);
        auto* english = Child<QRadioButton>(window, QStringLiteral("LanguageEnglish"));
        auto* italian = Child<QRadioButton>(window, QStringLiteral("LanguageItalian"));
        QCOMPARE(TFormConfigura::LanguageItems(),
                 (QStringList{QStringLiteral("Inglese"), QStringLiteral("Italiano")}));
        QCOMPARE(english->text(), QStringLiteral("Inglese"));
        QCOMPARE(italian->text(), QStringLiteral("Italiano"));

        StubTranslator stub(
            {{QStringLiteral("Inglese,Italiano"), QStringLiteral("English,Italian")},
             {QStringLiteral("Colori"), QStringLiteral("Colours")},
             {QStringLiteral("Automatico"), QStringLiteral("Automatic")}});
        QCoreApplication::installTranslator(&stub);
        // Removes the stub when the test ends, even when a failed check returns early.
        const auto removeStub = qScopeGuard([&] { QCoreApplication::removeTranslator(&stub); });
        // Delivers the LanguageChange events that installing a translator posts, so the widgets
        // retranslate before the checks run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(english->text(), QStringLiteral("English"));
        QCOMPARE(italian->text(), QStringLiteral("Italian"));
        auto* pages = Child<QTabWidget>(window, QStringLiteral("Pages"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Colours"));
        QCOMPARE(Child<QGroupBox>(window, QStringLiteral("ColorsGroup"))->title(),
                 QStringLiteral("Colours"));
        // The panel already exists without being opened, so its entries can be read directly.
        QMenu* panel = Picker(window, QStringLiteral("TextColorPicker"))->menu();
        QCOMPARE(PanelAction(*panel, "AutomaticColor")->text(), QStringLiteral("Automatic"));
    }

    void contactLinkUsesTheStoredAddress() {
        Fixture f;
        // Written under Web/ContactMail in the settings file before the dialog is built; the label
        // shows it as a mailto link that the system opens itself.
        WriteSettingValue(f.state.SettingsFile(), QStringLiteral("Web"),
                          QStringLiteral("ContactMail"), QStringLiteral("lingue@example.org"));
        TFormConfigura window(f.state, f.language, nullptr);
        auto* link = Child<QLabel>(window, QStringLiteral("ContactLink"));
        QVERIFY(link->text().contains(QStringLiteral("href=\"mailto:lingue@example.org\"")));
        QVERIFY(link->openExternalLinks());
    }

    // --- skins --------------------------------------------------------------

    void skinComboListsAndChoosesSkins() {
        // Two skins are listed by display name, and with no skin in the settings none is selected.
        Fixture f;
        f.AddSkinsAndArchive();
        const LookKeeper look;
        TFormMain main(f.state);
        TFormConfigura window(f.state, f.language, &main);
        window.show();
        auto* combo = Child<QComboBox>(window, QStringLiteral("SkinCombo"));
        QCOMPARE(combo->count(), 2);
        // Listed by name, the capitalised base name for a file that gives none.
        QCOMPARE(combo->itemText(0), QStringLiteral("Amber"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Zinc"));
        QCOMPARE(combo->currentIndex(), -1);  // no skin chosen yet

        // From no selection, the first Down reaches Amber and the second Zinc. Each one applies
        // its skin at once, so the settings path and the application's window colour follow.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Zinc"));
        QVERIFY(f.state.Settings().SkinFile.endsWith(QStringLiteral("/zinc.skn")));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xC0, 0xC4, 0xC8));

        window.hide();
        // After the setting changes while the dialog is hidden, showing it again makes the combo
        // follow the stored file.
        f.state.Settings().SkinFile = SkinFilePath(f.folder.path(), QStringLiteral("amber.skn"));
        window.show();
        QCOMPARE(combo->currentText(), QStringLiteral("Amber"));
        // Display names also work for a skin in the source tree's data folder.
        QCOMPARE(SkinDisplayName(QStringLiteral(RADAR_SOURCE_DIR "/data"),
                                 QStringLiteral("graphite.skn")),
                 QStringLiteral("Graphite"));
    }

    // Without a skins folder the combo lists nothing and has no selection, yet there are still
    // HighestNumber SkinSample buttons.
    void noSkinsFolderLeavesTheComboEmpty() {
        Fixture f;
        TFormConfigura window(f.state, f.language, nullptr);
        window.show();
        auto* combo = Child<QComboBox>(window, QStringLiteral("SkinCombo"));
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(
            window
                .findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^SkinSample\\d+$")))
                .size(),
            HighestNumber);
    }
};

QTEST_MAIN(TestConfigWindow)
#include "tst_config_window.moc"
