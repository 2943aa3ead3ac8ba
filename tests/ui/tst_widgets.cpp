/*
 * Drives the display widgets through QTest: the dot-matrix glyph table and its painted display,
 * the numbered button grid with its ordered, limited selection, mnemonic choice and colour faces,
 * and the status bar's date, time and text panels. Most cases build a fresh widget, act on it
 * through its setters or synthetic mouse clicks, and check both the resulting state and the
 * signals a QSignalSpy caught. Several cases change process-wide state: the default locale, the
 * installed translators and the application style sheet. So each puts that state back, the locale
 * through cleanup(), which QTest runs after every test function, and the others at the end of the
 * case itself.
 */
#include "core/draw_archive.h"
#include "core/settings.h"
#include "ui/clock_status_bar.h"
#include "ui/dot_matrix_display.h"
#include "ui/main_menu.h"
#include "ui/number_button_grid.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <climits>
#include <vector>

using namespace radar;

// Registers NumberColor with the meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(radar::NumberColor)

namespace {

// The grid works in std::vector while the data rows and expected lists here are QList, so these
// copy between the two element by element, keeping order.
std::vector<int> ToVector(const QList<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

QList<int> ToList(const std::vector<int>& numbers) {
    return {numbers.begin(), numbers.end()};
}

QList<int> SelectionOf(const NumberButtonGrid& grid) {
    return ToList(grid.selectedNumbers());
}

// Clicks the real button, so the grid's own click handling runs; if the number has no button,
// QVERIFY records the failure and returns from this helper only.
void Click(NumberButtonGrid& grid, int number) {
    QAbstractButton* button = grid.numberButton(number);
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Returns a marker naming the missing label instead of dereferencing null, so a wrong object name
// shows up as a readable QCOMPARE mismatch.
QString LabelText(const QWidget& parent, const QString& name) {
    const auto* label = parent.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

// Installing it makes Qt send every widget a LanguageChange, as the program's
// language switch does; it translates nothing.
class PlaceholderTranslator : public QTranslator {
  public:
    // A QTranslator with nothing loaded reports itself empty; answering false is what lets
    // installTranslator succeed and announce a LanguageChange, which the locale test checks with
    // QVERIFY.
    bool isEmpty() const override { return false; }
};

}  // namespace

class TestWidgets : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QLocale::setDefault is process-wide and the clock panel tests change it; restoring the
    // starting locale keeps one test's language from leaking into the next, even after a failed
    // comparison.
    void cleanup() { QLocale::setDefault(startLocale_); }

    // LCD display
    void dotMatrixGlyphs();
    void dotMatrixFollowsThePaletteUntilColorsAreSet();

    // Number button grid
    void gridPlacesNumbersRowByRow_data();
    void gridPlacesNumbersRowByRow();
    void clicksPickInOrderAndDropAgain();
    void clickOnAFullSelectionIsRefused();
    void singleChoiceReplacesThePick();
    void setSelectedNumbersKeepsValidDistinctPicks_data();
    void setSelectedNumbersKeepsValidDistinctPicks();
    void lowerLimitDropsLatestPicks();
    void selectionRefusesNumbersOffTheGrid();
    void buttonsWearNumberColorsSwappedWhenPicked();
    void systemColorsFollowThePalette();
    void disabledPicksAreEachNumberOnce();
    void mnemonicsAreDistinctWithinAMenu_data();
    void mnemonicsAreDistinctWithinAMenu();
    void plainButtonsPickNothing();
    void pickedFaceAlwaysShows_data();
    void pickedFaceAlwaysShows();
    void buttonsFitTwoDigitsUnderAnyStyle_data();
    void buttonsFitTwoDigitsUnderAnyStyle();

    // Clock status bar
    void panelsShowDateAndTime_data();
    void panelsShowDateAndTime();
    void languageChangeReadsTheLocaleAgain();
    void clockTicksOnlyWhileShown();
    void textPanelsHoldTheirText();

  private:
    // Default-constructed with the object, before any test runs, so it holds the default locale
    // the process started with.
    QLocale startLocale_;
};

// ---------------------------------------------------------------- LCD display

void TestWidgets::dotMatrixGlyphs() {
    // Patterns a reader can check by eye: "1" is a centred stroke with a foot,
    // "-" one middle row, a blank and an unknown character light nothing.
    const auto one = DotMatrixGlyph(QLatin1Char('1'));
    // Each glyph is seven row bytes, top row first, whose low five bits are that row's dots:
    // 0b00100 is the lone middle dot at the top of the stroke and 0b01110 the three-dot foot.
    QCOMPARE(one[0], std::uint8_t(0b00100));
    QCOMPARE(one[6], std::uint8_t(0b01110));
    const auto minus = DotMatrixGlyph(QLatin1Char('-'));
    for (int row = 0; row < 7; ++row) {
        // Only row 3, the middle of the seven, is a full row of five dots; every other row must be
        // blank.
        QCOMPARE(minus[static_cast<std::size_t>(row)], std::uint8_t(row == 3 ? 0b11111 : 0));
    }
    // An all-zero array is the unlit glyph, returned for a blank and for a character outside the
    // table.
    QCOMPARE(DotMatrixGlyph(QLatin1Char(' ')), (std::array<std::uint8_t, 7>{}));
    QCOMPARE(DotMatrixGlyph(QChar(0x263A)), (std::array<std::uint8_t, 7>{}));
    // Accented letters show their base letter; every digit and letter has a
    // pattern of its own.
    QCOMPARE(DotMatrixGlyph(QChar(0x00E0)), DotMatrixGlyph(QLatin1Char('a')));
    const QString shown =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz/:");
    // Each glyph's seven bytes become a set key, so glyphs sharing a pattern collapse into one
    // entry; 64 characters giving 64 keys means no two look alike.
    QSet<QByteArray> patterns;
    for (const QChar c : shown) {
        const auto glyph = DotMatrixGlyph(c);
        QVERIFY2(glyph != (std::array<std::uint8_t, 7>{}), qPrintable(QString(c)));
        patterns.insert(QByteArray(reinterpret_cast<const char*>(glyph.data()), 7));
    }
    QCOMPARE(patterns.size(), shown.size());
}

void TestWidgets::dotMatrixFollowsThePaletteUntilColorsAreSet() {
    DotMatrixDisplay display(1);
    QPalette palette = display.palette();
    // With no colours set, the display paints from its palette: Window as background, WindowText
    // for lit dots, and unlit dots as Window passed through LightenedByLuminance with 28.
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    display.setPalette(palette);
    display.resize(display.sizeHint() * 4);
    display.setText(QStringLiteral("-"));
    QCOMPARE(display.unlitColor(), LightenedByLuminance(QColor(0, 0, 128), 28));
    // The unlit shade must differ from the background, or unlit dots could not be told from the
    // gaps; here it comes out lighter.
    QVERIFY(display.unlitColor().lightness() > QColor(0, 0, 128).lightness());

    // Counts pixels of exactly one colour; anti-aliased edges blended into another shade are not
    // counted.
    auto count = [](const QImage& image, const QColor& color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixelColor(x, y) == color ? 1 : 0;
            }
        }
        return n;
    };
    QImage image = display.grab().toImage();
    const int lit = count(image, QColor(255, 255, 0));
    const int unlit = count(image, display.unlitColor());
    QVERIFY(lit > 0);
    // "-" lights 5 of the 35 dots.
    QCOMPARE(unlit, lit * 6);
    // The top-left pixel lies outside every dot, so it shows the background.
    QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 128));

    // Explicit colours replace the palette: the first is checked as the lit colour and the third
    // as the background, and the same dots stay lit.
    display.setColors(QColor(255, 0, 0), QColor(40, 0, 0), QColor(0, 0, 0));
    image = display.grab().toImage();
    QCOMPARE(count(image, QColor(255, 0, 0)), lit);
    QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));

    display.setText(QString());
    // Empty text lights no dot at all.
    QCOMPARE(count(display.grab().toImage(), QColor(255, 0, 0)), 0);
}

// -------------------------------------------------------- Number button grid

void TestWidgets::gridPlacesNumbersRowByRow_data() {
    // Numbers run from 1 across each row: row is (number - 1) / columns and column (number - 1) %
    // columns, so with 10 columns 42 gives 41 / 10 = 4 and 41 % 10 = 1.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("first") << 7 << 1 << 0 << 0;
    QTest::newRow("end of first row") << 7 << 7 << 0 << 6;
    QTest::newRow("start of second row") << 7 << 8 << 1 << 0;
    QTest::newRow("last of seven columns") << 7 << 42 << 5 << 6;
    QTest::newRow("last of ten columns") << 10 << 42 << 4 << 1;
    QTest::newRow("single column") << 1 << 42 << 41 << 0;
    // A column count of 0 is taken as 1, so 3 lands in row 2 of a single column.
    QTest::newRow("no columns count as one") << 0 << 3 << 2 << 0;
}

void TestWidgets::gridPlacesNumbersRowByRow() {
    QFETCH(int, columns);
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(int, column);

    NumberButtonGrid grid;
    grid.setColumnCount(columns);
    auto* layout = qobject_cast<QGridLayout*>(grid.layout());
    QVERIFY(layout != nullptr);
    QAbstractButton* button = grid.numberButton(number);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QString::number(number));

    int r = -1;
    int c = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    layout->getItemPosition(layout->indexOf(button), &r, &c, &rowSpan, &columnSpan);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    // The layout holds one item per number and nothing else after the column count is set.
    QCOMPARE(layout->count(), HighestNumber);
}

void TestWidgets::clicksPickInOrderAndDropAgain() {
    NumberButtonGrid grid;
    grid.show();
    QSignalSpy changed(&grid, &NumberButtonGrid::selectionChanged);
    // Numbers below 1 or above HighestNumber have no button.
    QCOMPARE(grid.numberButton(0), nullptr);
    QCOMPARE(grid.numberButton(HighestNumber + 1), nullptr);

    Click(grid, 7);
    Click(grid, 1);
    Click(grid, 42);
    // The selection keeps the order of the clicks, not numeric order.
    QCOMPARE(SelectionOf(grid), QList<int>({7, 1, 42}));
    QVERIFY(grid.numberButton(1)->isChecked());
    QVERIFY(grid.numberButton(42)->isChecked());

    Click(grid, 1);
    // Clicking a picked number drops it and leaves the others in their order.
    QCOMPARE(SelectionOf(grid), QList<int>({7, 42}));
    QVERIFY(!grid.numberButton(1)->isChecked());
    // Three picks and one drop give four signals, one per click.
    QCOMPARE(changed.count(), 4);

    grid.clearSelection();
    QVERIFY(grid.selectedNumbers().empty());
    QVERIFY(!grid.numberButton(7)->isChecked());
    // Clearing two picks adds one signal, not one per number.
    QCOMPARE(changed.count(), 5);
}

void TestWidgets::clickOnAFullSelectionIsRefused() {
    NumberButtonGrid grid;
    // With room for two, a third click is refused rather than replacing a pick.
    grid.setSelectionLimit(2);
    grid.show();
    QSignalSpy changed(&grid, &NumberButtonGrid::selectionChanged);
    QSignalSpy refused(&grid, &NumberButtonGrid::selectionRefused);

    Click(grid, 3);
    Click(grid, 4);
    Click(grid, 5);
    QCOMPARE(SelectionOf(grid), QList<int>({3, 4}));
    // The refused button does not stay checked although it was clicked.
    QVERIFY(!grid.numberButton(5)->isChecked());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(refused.count(), 1);
    // The refusal carries the clicked number as its first argument, and no selectionChanged is
    // sent for it.
    QCOMPARE(refused.at(0).at(0).toInt(), 5);

    // Dropping a pick makes room again.
    Click(grid, 3);
    // Once 3 is dropped, 5 is accepted and appended after 4.
    Click(grid, 5);
    QCOMPARE(SelectionOf(grid), QList<int>({4, 5}));
    QCOMPARE(refused.count(), 1);
}

void TestWidgets::singleChoiceReplacesThePick() {
    NumberButtonGrid grid;
    // A limit of 1 replaces instead of refusing: the newer click takes the old pick's place,
    // unchecks its button and emits no refusal.
    grid.setSelectionLimit(1);
    grid.show();
    QSignalSpy refused(&grid, &NumberButtonGrid::selectionRefused);
    Click(grid, 7);
    Click(grid, 30);
    QCOMPARE(SelectionOf(grid), QList<int>({30}));
    QVERIFY(!grid.numberButton(7)->isChecked());
    QVERIFY(grid.numberButton(30)->isChecked());
    QCOMPARE(refused.count(), 0);
}

void TestWidgets::setSelectedNumbersKeepsValidDistinctPicks_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("given");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("order kept") << 6 << QList<int>{30, 2, 17} << QList<int>{30, 2, 17};
    // Only the first of repeated numbers counts, kept in its first position.
    QTest::newRow("duplicates dropped") << 6 << QList<int>{5, 5, 9, 5} << QList<int>{5, 9};
    QTest::newRow("off the grid dropped") << 6 << QList<int>{0, 1, 43, -1, 42} << QList<int>{1, 42};
    QTest::newRow("cut at the limit") << 3 << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 2, 3};
    // Filtering comes before the limit: with limit 2 and 99, 8, 8, 9, 99 is off the grid and the
    // second 8 a repeat, so 8 and 9 both fit.
    QTest::newRow("invalid ones do not use up the limit")
        << 2 << QList<int>{99, 8, 8, 9} << QList<int>{8, 9};
    QTest::newRow("empty") << 6 << QList<int>{} << QList<int>{};
}

void TestWidgets::setSelectedNumbersKeepsValidDistinctPicks() {
    QFETCH(int, limit);
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, expected);

    NumberButtonGrid grid;
    grid.setSelectionLimit(limit);
    grid.setSelectedNumbers(ToVector(given));
    QCOMPARE(SelectionOf(grid), expected);
    // Every button's checked state must match the kept list, so a dropped number leaves its button
    // unchecked.
    for (int n = 1; n <= HighestNumber; ++n) {
        QCOMPARE(grid.numberButton(n)->isChecked(), expected.contains(n));
    }
}

void TestWidgets::lowerLimitDropsLatestPicks() {
    NumberButtonGrid grid;
    grid.setSelectedNumbers({5, 6, 7});
    // The spy starts after the initial picks, so it counts only what the limit changes cause.
    QSignalSpy changed(&grid, &NumberButtonGrid::selectionChanged);

    grid.setSelectionLimit(2);
    // Lowering the limit keeps the earliest picks and drops the latest, with one signal for the
    // whole cut.
    QCOMPARE(SelectionOf(grid), QList<int>({5, 6}));
    QVERIFY(!grid.numberButton(7)->isChecked());
    QCOMPARE(changed.count(), 1);

    // Raising it again brings nothing back and changes nothing.
    grid.setSelectionLimit(10);
    QCOMPARE(SelectionOf(grid), QList<int>({5, 6}));
    QCOMPARE(changed.count(), 1);

    // The limit is clamped to 1 through HighestNumber: 0 becomes 1 and 500 becomes HighestNumber.
    grid.setSelectionLimit(0);
    QCOMPARE(grid.selectionLimit(), 1);
    grid.setSelectionLimit(500);
    QCOMPARE(grid.selectionLimit(), HighestNumber);
}

void TestWidgets::selectionRefusesNumbersOffTheGrid() {
    // Exercises the selection logic without widgets; Toggle reports whether a number was added,
    // removed or refused.
    NumberSelection selection(HighestNumber);
    QCOMPARE(selection.Toggle(0), NumberSelection::Change::Refused);
    QCOMPARE(selection.Toggle(HighestNumber + 1), NumberSelection::Change::Refused);
    QVERIFY(selection.Numbers().empty());
    for (int n = 1; n <= HighestNumber; ++n) {
        QCOMPARE(selection.Toggle(n), NumberSelection::Change::Added);
    }
    QVERIFY(selection.IsFull());
    // On a full selection, toggling a picked number still removes it.
    QCOMPARE(selection.Toggle(HighestNumber), NumberSelection::Change::Removed);
}

void TestWidgets::buttonsWearNumberColorsSwappedWhenPicked() {
    // NumberColors is indexed by the number itself; value-initialised, every entry stays on
    // automatic colours.
    NumberColors colors{};
    // Each entry is text colour then background, so unpicked 5 shows red text on yellow.
    colors[5] = {StoredColor::Rgb(200, 0, 0), StoredColor::Rgb(255, 255, 0)};
    NumberButtonGrid grid;
    grid.setNumberColors(colors);
    grid.show();
    QAbstractButton* five = grid.numberButton(5);
    QCOMPARE(five->palette().color(QPalette::ButtonText), QColor(200, 0, 0));
    QCOMPARE(five->palette().color(QPalette::Button), QColor(255, 255, 0));

    Click(grid, 5);
    // Picking swaps the two, yellow text on red; dropping swaps them back.
    QCOMPARE(five->palette().color(QPalette::ButtonText), QColor(255, 255, 0));
    QCOMPARE(five->palette().color(QPalette::Button), QColor(200, 0, 0));

    Click(grid, 5);
    QCOMPARE(five->palette().color(QPalette::Button), QColor(255, 255, 0));
}

void TestWidgets::systemColorsFollowThePalette() {
    // Every number keeps the default: window text on the window colour, which
    // are the palette's text and base, as in an edit field.
    NumberButtonGrid grid;
    grid.setNumberColors(NumberColors{});
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    palette.setColor(QPalette::Text, QColor(240, 230, 220));
    // The palette changes after the colours are set, so the buttons must follow later palette
    // changes rather than copy colours once.
    grid.setPalette(palette);

    QAbstractButton* nine = grid.numberButton(9);
    QCOMPARE(nine->palette().color(QPalette::Button), QColor(10, 20, 30));
    QCOMPARE(nine->palette().color(QPalette::ButtonText), QColor(240, 230, 220));
}

void TestWidgets::disabledPicksAreEachNumberOnce() {
    NumberButtonGrid grid;
    // With this mark a pick greys its button out, so a second click cannot drop it.
    grid.setPickMark(NumberButtonGrid::PickMark::Disabled);
    grid.setSelectionLimit(3);
    grid.show();
    Click(grid, 9);
    Click(grid, 9);  // greyed out: the click does not reach it
    Click(grid, 4);
    QCOMPARE(SelectionOf(grid), QList<int>({9, 4}));
    QVERIFY(!grid.numberButton(9)->isEnabled());
    QVERIFY(!grid.numberButton(4)->isEnabled());
    QVERIFY(grid.numberButton(5)->isEnabled());

    grid.clearSelection();
    // Clearing enables every picked button again.
    QVERIFY(grid.numberButton(9)->isEnabled());
    QVERIFY(grid.selectedNumbers().empty());
}

void TestWidgets::mnemonicsAreDistinctWithinAMenu_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("word initials first")
        << QStringList{QStringLiteral("Archivi "), QStringLiteral("Statistica"),
                       QStringLiteral("Tabelle"), QStringLiteral("Grafici ")}
        << QStringList{QStringLiteral("&Archivi "), QStringLiteral("&Statistica"),
                       QStringLiteral("&Tabelle"), QStringLiteral("&Grafici ")};
    // F is taken by the first text, so the second moves to its next word's initial, d; Fx has no
    // other word and falls back to its next letter, x.
    QTest::newRow("taken initials move on to later words, then any letter")
        << QStringList{QStringLiteral("Frequenze/Ritardi "),
                       QStringLiteral("Frequenza dei ritardi "), QStringLiteral("Fx")}
        << QStringList{QStringLiteral("&Frequenze/Ritardi "),
                       QStringLiteral("Frequenza &dei ritardi "), QStringLiteral("F&x")};
    // An existing & is removed before choosing, so a text never carries two; the second Help finds
    // H taken and marks e.
    QTest::newRow("an old mnemonic is replaced")
        << QStringList{QStringLiteral("&Help "), QStringLiteral("H&elp")}
        << QStringList{QStringLiteral("&Help "), QStringLiteral("H&elp")};
    // A letter counts as taken in either case; with no letter left the text comes back without a
    // mnemonic.
    QTest::newRow("nothing left to choose")
        << QStringList{QStringLiteral("A"), QStringLiteral("a")}
        << QStringList{QStringLiteral("&A"), QStringLiteral("a")};
}

void TestWidgets::mnemonicsAreDistinctWithinAMenu() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    // The set is shared across calls, as within one menu, and WithMnemonic adds each letter it
    // marks, so later texts avoid earlier choices.
    QSet<QChar> used;
    QStringList given;
    for (const QString& text : texts) {
        given << WithMnemonic(text, used);
    }
    QCOMPARE(given, expected);
}

void TestWidgets::plainButtonsPickNothing() {
    NumberButtonGrid grid(nullptr, NumberButtonGrid::ButtonKind::Push, QStringLiteral("Sample"), 2);
    // With no pick mark the buttons are plain: a click reports its number through numberClicked
    // and changes no selection.
    grid.setPickMark(NumberButtonGrid::PickMark::None);
    grid.show();
    QSignalSpy clicked(&grid, &NumberButtonGrid::numberClicked);
    QSignalSpy changed(&grid, &NumberButtonGrid::selectionChanged);
    // Buttons are named by the given prefix followed by the number in two digits.
    QAbstractButton* seven = grid.findChild<QAbstractButton*>(QStringLiteral("Sample07"));
    QCOMPARE(seven, grid.numberButton(7));
    QTest::mouseClick(seven, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 7);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!seven->isCheckable());
    QVERIFY(grid.selectedNumbers().empty());
}

void TestWidgets::pickedFaceAlwaysShows_data() {
    QTest::addColumn<NumberColor>("color");
    QTest::addColumn<bool>("highlighted");

    const NumberColor automatic{};
    QTest::newRow("automatic colours") << automatic << true;
    // Black on white is the window's own look, so a pick in those colours would not stand out and
    // the highlight is used.
    QTest::newRow("black on white, as the window")
        << NumberColor{StoredColor::Rgb(0, 0, 0), StoredColor::Rgb(255, 255, 255)} << true;
    // Text equal to the background would hide the digits, so the highlight is used instead.
    QTest::newRow("text as background")
        << NumberColor{StoredColor::Rgb(9, 9, 9), StoredColor::Rgb(9, 9, 9)} << true;
    // Colours of its own differ from the window, so the pick keeps the face NumberColorFace gives.
    QTest::newRow("own colours") << NumberColor{StoredColor::Rgb(200, 0, 0),
                                                StoredColor::Rgb(255, 255, 0)}
                                 << false;
}

void TestWidgets::pickedFaceAlwaysShows() {
    QFETCH(NumberColor, color);
    QFETCH(bool, highlighted);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(20, 60, 200));
    palette.setColor(QPalette::HighlightedText, QColor(250, 250, 250));
    // ButtonFace holds text first and background second, so the expected fallback is
    // HighlightedText on Highlight.
    const ButtonFace face = PickedNumberFace(color, palette);
    if (highlighted) {
        QCOMPARE(face, (ButtonFace{QColor(250, 250, 250), QColor(20, 60, 200)}));
    } else {
        QCOMPARE(face, NumberColorFace(color, palette));
    }

    // A grid in the window's look shows the pick in that face, and goes back
    // to the window's look when the pick is dropped.
    NumberButtonGrid grid;
    grid.setPalette(palette);
    // Unpicked buttons show the window's look; the number's picked face appears only once it is
    // picked.
    grid.setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    NumberColors colors{};
    colors[12] = color;
    grid.setNumberColors(colors);
    grid.show();
    Click(grid, 12);
    QCOMPARE(grid.numberButton(12)->palette().color(QPalette::Button), face.background);
    QCOMPARE(grid.numberButton(12)->palette().color(QPalette::ButtonText), face.text);
    Click(grid, 12);
    QCOMPARE(grid.numberButton(12)->palette().color(QPalette::Button),
             grid.palette().color(QPalette::Button));
}

void TestWidgets::buttonsFitTwoDigitsUnderAnyStyle_data() {
    // Stored as an int so the enum needs no meta-type registration to be a data column.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("styleSheet");
    const QString padded =
        QStringLiteral("QPushButton, QToolButton { padding: 3px 14px; border: 2px solid black; }");
    QTest::newRow("tool, plain") << int(NumberButtonGrid::ButtonKind::Tool) << QString();
    QTest::newRow("push, plain") << int(NumberButtonGrid::ButtonKind::Push) << QString();
    QTest::newRow("tool, padded skin") << int(NumberButtonGrid::ButtonKind::Tool) << padded;
    QTest::newRow("push, padded skin") << int(NumberButtonGrid::ButtonKind::Push) << padded;
}

void TestWidgets::buttonsFitTwoDigitsUnderAnyStyle() {
    QFETCH(int, kind);
    QFETCH(QString, styleSheet);
    NumberButtonGrid grid(nullptr, NumberButtonGrid::ButtonKind(kind));
    grid.show();
    // The style sheet is set on the whole application after the grid is shown, so the buttons must
    // re-measure; the event queue is run so the restyle lands before measuring.
    qApp->setStyleSheet(styleSheet);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Squeezed as far as the grid lets it be.
    grid.resize(1, 1);
    QCoreApplication::processEvents();
    QAbstractButton* widest = grid.numberButton(HighestNumber);
    const int digits = widest->fontMetrics().horizontalAdvance(QStringLiteral("42"));
    const int sheetPadding = styleSheet.isEmpty() ? 0 : 2 * (14 + 2);
    // With the padded skin, if 42 measures 14 pixels the button must be at least 14 + 32 = 46
    // wide.
    QVERIFY2(widest->width() >= digits + sheetPadding,
             qPrintable(QStringLiteral("%1 < %2").arg(widest->width()).arg(digits + sheetPadding)));
    // Never wider than the numbers need, so a grid leaves room for its window.
    QVERIFY(widest->width() < 80 + sheetPadding);
    // The application style sheet is global, so it is cleared for the tests that follow.
    qApp->setStyleSheet(QString());
}

// ---------------------------------------------------------- Clock status bar

void TestWidgets::panelsShowDateAndTime_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("clock");

    const QDateTime drawEvening(QDate(2025, 12, 17), QTime(21, 5, 3));
    QTest::newRow("Italian names")
        << QLocale(QLocale::Italian, QLocale::Italy) << "dddd d MMMM yyyy"
        << "hh:mm:ss" << drawEvening << QStringLiteral("mercoledì 17 dicembre 2025") << "21:05:03";
    // English names under a German region: the language alone decides the day and month names.
    QTest::newRow("English names")
        << QLocale(QLocale::English, QLocale::Germany) << "dddd d MMMM yyyy"
        << "hh:mm:ss" << drawEvening << "Wednesday 17 December 2025"
        << "21:05:03";
    // The default formats must render like the explicit ones above and pad the hour with a zero.
    QTest::newRow("default formats, padded time")
        << QLocale(QLocale::Italian, QLocale::Italy) << ClockStatusBar::DefaultDateFormat()
        << ClockStatusBar::DefaultTimeFormat() << QDateTime(QDate(2024, 1, 1), QTime(9, 3, 7))
        << QStringLiteral("lunedì 1 gennaio 2024") << "09:03:07";
    // An invalid QDateTime leaves both panels empty.
    QTest::newRow("no time") << QLocale(QLocale::Italian, QLocale::Italy) << "dddd d MMMM yyyy"
                             << "hh:mm:ss" << QDateTime() << ""
                             << "";
}

void TestWidgets::panelsShowDateAndTime() {
    QFETCH(QLocale, locale);
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QDateTime, time);
    QFETCH(QString, date);
    QFETCH(QString, clock);

    // Set before the bar exists, so it is the locale the bar starts with.
    QLocale::setDefault(locale);
    ClockStatusBar bar;
    // The formats come after the time, as a language change brings them.
    bar.showTime(time);
    bar.setDateFormat(dateFormat);
    bar.setTimeFormat(timeFormat);
    QCOMPARE(LabelText(bar, QStringLiteral("DatePanel")), date);
    QCOMPARE(LabelText(bar, QStringLiteral("TimePanel")), clock);
}

void TestWidgets::languageChangeReadsTheLocaleAgain() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ClockStatusBar bar;
    bar.setDateFormat(QStringLiteral("dddd d MMMM yyyy"));
    bar.showTime(QDateTime(QDate(2025, 12, 20), QTime(18, 0, 0)));
    const QString italian = LabelText(bar, QStringLiteral("DatePanel"));

    // The new default locale reaches the panel through the LanguageChange that installing the
    // translator brings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Germany));
    PlaceholderTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The widgets get the change as posted events, so they are delivered here before the panel is
    // read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString english = LabelText(bar, QStringLiteral("DatePanel"));
    // The translator is removed, and that change delivered too, before any comparison, so a
    // failing QCOMPARE cannot leave it installed for later tests.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(italian, QStringLiteral("sabato 20 dicembre 2025"));
    QCOMPARE(english, QStringLiteral("Saturday 20 December 2025"));
}

void TestWidgets::clockTicksOnlyWhileShown() {
    ClockStatusBar bar;
    const auto* ticker = bar.findChild<QTimer*>();
    QVERIFY(ticker != nullptr);
    const QDateTime old(QDate(2000, 1, 1), QTime(12, 0, 0));
    bar.showTime(old);
    // Showing a fixed time on a hidden bar does not start the timer.
    QVERIFY(!ticker->isActive());

    const QDateTime before = QDateTime::currentDateTime();
    // Showing starts the timer and at once replaces the held time with the current one, bracketed
    // by the two readings around show().
    bar.show();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(ticker->isActive());
    QVERIFY(bar.shownTime() >= before);
    QVERIFY(bar.shownTime() <= after);
    QCOMPARE(LabelText(bar, QStringLiteral("TimePanel")),
             bar.shownTime().time().toString(QStringLiteral("hh:mm:ss")));

    bar.hide();
    // Hiding stops the timer again.
    QVERIFY(!ticker->isActive());
}

void TestWidgets::textPanelsHoldTheirText() {
    ClockStatusBar bar;
    // Panel indexes start at 0 while label names start at 1: index 0 fills TextPanel1 and index 1
    // fills TextPanel2.
    bar.setPanelText(0, QStringLiteral("12 ms"));
    bar.setPanelText(1, QStringLiteral("pronto"));
    bar.setPanelText(2, QStringLiteral("ignored"));
    QCOMPARE(LabelText(bar, QStringLiteral("TextPanel1")), QStringLiteral("12 ms"));
    QCOMPARE(LabelText(bar, QStringLiteral("TextPanel2")), QStringLiteral("pronto"));
    QCOMPARE(bar.panelText(1), QStringLiteral("pronto"));
    // Index 2 has no panel: its text is dropped and panelText(2) returns an empty string.
    QCOMPARE(bar.panelText(2), QString());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
