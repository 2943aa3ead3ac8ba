/*
 * Drives the drawn numbers window over a real RadarState whose archive lives in a temporary
 * folder, and checks both grids. The draws grid holds dates, numbers and their figures; the pairs
 * grid holds one column per pair of positions, whose values change with the figure buttons.
 * Fixture writes and loads the archive before Window creates and shows the form, so the grids read
 * loaded data. Window finds widgets by object name, so those names are what the tests depend on.
 * Other slots cover header sorting, the analysis period, number toggles with their colours, the
 * colours callback and a change of language.
 */
#include "core/drawn_numbers.h"
#include "core/radar_state.h"
#include "support/test_support.h"
#include "ui/drawn_numbers_models.h"
#include "ui/drawn_numbers_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace radar;

namespace {

using Numbers = std::array<int, NumbersPerDraw>;

// One draw for a fixture: its date and its six numbers in drawn order.
struct Draw {
    QDate date;
    Numbers numbers;
};

// A program folder whose archive holds exactly `draws`, oldest first, loaded
// with the period on the whole archive.
struct Fixture {
    // Each draw becomes a DrawRecord in the given order, so the vector must run oldest first.
    explicit Fixture(const std::vector<Draw>& draws) : state(folder.path()) {
        std::vector<DrawRecord> records;
        for (const Draw& draw : draws) {
            const DayNumber day =
                DayNumberFromDate(draw.date.day(), draw.date.month(), draw.date.year());
            records.push_back(DrawRecord::ForDraw(day, 1, 1, draw.numbers));
        }
        // The file is written before LoadDrawArchive, which then reads exactly these records.
        WriteArchiveFile(state.Archive().FilePath(), records);
        state.LoadDrawArchive();
    }
    // `count` generated draws from Saturday 6 January 2024.
    explicit Fixture(int count) : state(folder.path()) {
        test::PrepareProgramFolder(folder.path(), count);
        state.LoadDrawArchive();
    }
    // Declared before state: members are built in declaration order, so the folder exists when
    // state is constructed on its path.
    QTemporaryDir folder;
    RadarState state;
};

// Draws of distinct dates and sums, none of them in date or sum order, whose
// dates and sums compared as text come out in another order than as values.
std::vector<Draw> MixedDraws() {
    // Sums 100, 21, 99, 60 sort as text to 100, 21, 60, 99, and dates as dd/mm/yyyy text to 03/02,
    // 06/01, 10/02, 30/12; the sorting tests use this to tell value order from text order.
    return {
        {QDate(2023, 12, 30), {10, 11, 12, 13, 14, 40}},  // sum 100
        {QDate(2024, 1, 6), {1, 2, 3, 4, 5, 6}},          // sum 21
        {QDate(2024, 2, 3), {10, 11, 12, 13, 14, 39}},    // sum 99
        {QDate(2024, 2, 10), {7, 30, 3, 4, 5, 11}},       // sum 60
    };
}

struct Window {
    explicit Window(RadarState& state, std::function<void()> openColours = {})
        : form(state, std::move(openColours)) {
        form.show();
    }
    QTableView* Grid(const char* name) const {
        // Returns nullptr when no child of that object name exists.
        return form.findChild<QTableView*>(QLatin1String(name));
    }
    QTableView* Draws() const { return Grid("DrawsGrid"); }
    QTableView* Pairs() const { return Grid("PairsGrid"); }
    QTabWidget* Pages() const { return form.findChild<QTabWidget*>(QStringLiteral("Pages")); }
    QToolButton* Toggle(int number) const {
        return form.findChild<QToolButton*>(QStringLiteral("Toggle%1").arg(number));
    }
    void Click(const QString& name) const {
        auto* button = form.findChild<QAbstractButton*>(name);
        // A missing button fails with its name, and QVERIFY returns before the click.
        QVERIFY2(button != nullptr, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Reads the model directly, so the value does not depend on scrolling or on what is painted.
    static QVariant Cell(const QTableView* grid, int row, int column, int role = Qt::DisplayRole) {
        return grid->model()->index(row, column).data(role);
    }
    // Gives -1 when no header matches, which makes Cell read an invalid index.
    static int ColumnOf(const QTableView* grid, const QString& header) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal).toString() == header) {
                return column;
            }
        }
        return -1;
    }
    static QStringList Column(const QTableView* grid, int column) {
        QStringList cells;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            cells << Cell(grid, row, column).toString();
        }
        return cells;
    }
    static void ClickHeader(QTableView* grid, int column) {
        QHeaderView* header = grid->horizontalHeader();
        // The centre of the section in viewport coordinates; sectionViewportPosition already
        // accounts for horizontal scrolling.
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
    TFormEstrazioni form;
};

// Takes the list by value, so the caller's list stays as it was.
QStringList Reversed(QStringList list) {
    std::reverse(list.begin(), list.end());
    return list;
}

}  // namespace

class TestDrawnNumbersWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void opensWithBothGridsAndDefaultPlacement() {
        Fixture f(MixedDraws());
        Window w(f.state);
        // No translator is installed here, so texts come out in the Italian of the sources.
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Estrazioni"));
        // The stored default: a client area of 376 by about 687 (wider only
        // when the fonts need it).
        QCOMPARE(w.form.height(), 376);
        QVERIFY2(w.form.width() >= 687 && w.form.width() <= 720,
                 qPrintable(QString::number(w.form.width())));
        QCOMPARE(w.Pages()->tabText(0), QStringLiteral("Estrazioni"));
        QCOMPARE(w.Pages()->tabText(1), QStringLiteral("Somme e Distanze"));
        // 15 pair columns (six positions taken two at a time, headers 1-2 at column 8 to 5-6 at
        // column 22) follow eight columns; column 7 is left blank on the pairs grid.
        QCOMPARE(w.Draws()->model()->columnCount(), 11);
        QCOMPARE(w.Pairs()->model()->columnCount(), 23);
        QCOMPARE(w.Pairs()->model()->headerData(8, Qt::Horizontal).toString(),
                 QStringLiteral("1-2"));
        QCOMPARE(w.Pairs()->model()->headerData(22, Qt::Horizontal).toString(),
                 QStringLiteral("5-6"));
        // Until a button is pressed the pairs grid holds the sums outside 42:
        // 7 + 30 = 37, 30 + 11 = 41, 7 + 3 = 10 of the newest draw.
        QCOMPARE(Window::Cell(w.Pairs(), 0, Window::ColumnOf(w.Pairs(), "1-2")).toInt(), 37);
        // Positions 2 and 6 of the newest draw {7, 30, 3, 4, 5, 11}.
        QCOMPARE(Window::Cell(w.Pairs(), 0, Window::ColumnOf(w.Pairs(), "2-6")).toInt(), 41);
        QCOMPARE(Window::Cell(w.Pairs(), 0, 7).toString(), QString());
    }

    void pairsButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<int>("value");
        const QString outside = QStringLiteral("Somme col Fuori 42");
        const QString cyclo = QStringLiteral("Distanze ciclometriche");
        // For the draw {40, 2, 41, 21, 1, 42}, sums above 42 drop 42 and 42 itself stays: 40 + 41
        // = 81 gives 39 and 1 + 42 = 43 gives 1. The cyclometric distance is the shorter way round
        // 42, so 42 - 2 = 40 gives 2.
        QTest::newRow("outside 1-2") << "SumsOutside42Button" << outside << "1-2" << 42;
        QTest::newRow("outside 1-3") << "SumsOutside42Button" << outside << "1-3" << 39;
        QTest::newRow("outside 1-6") << "SumsOutside42Button" << outside << "1-6" << 40;
        QTest::newRow("outside 5-6") << "SumsOutside42Button" << outside << "5-6" << 1;
        QTest::newRow("sums 1-3") << "SumsButton"
                                  << "Somme matematiche"
                                  << "1-3" << 81;
        QTest::newRow("differences 1-2") << "DifferencesButton"
                                         << "Differenze matematiche"
                                         << "1-2" << 38;
        QTest::newRow("cyclometric 1-2") << "CyclometricButton" << cyclo << "1-2" << 4;
        QTest::newRow("cyclometric 3-4") << "CyclometricButton" << cyclo << "3-4" << 20;
        QTest::newRow("cyclometric 2-6") << "CyclometricButton" << cyclo << "2-6" << 2;
        QTest::newRow("cyclometric 4-5") << "CyclometricButton" << cyclo << "4-5" << 20;
        QTest::newRow("cyclometric 5-6") << "CyclometricButton" << cyclo << "5-6" << 1;
    }
    void pairsButtons() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, pair);
        QFETCH(int, value);
        Fixture f({{QDate(2024, 1, 6), {40, 2, 41, 21, 1, 42}}});
        Window w(f.state);
        // The pairs page is made current before the figure button is clicked.
        w.Pages()->setCurrentIndex(1);
        w.Click(button);
        // The page caption becomes the fixed title, " - ", and the caption of the chosen figure.
        QCOMPARE(w.Pages()->tabText(1), QStringLiteral("Somme e Distanze - ") + caption);
        QCOMPARE(w.Pairs()->model()->rowCount(), 1);
        QCOMPARE(Window::Cell(w.Pairs(), 0, 0).toString(), QStringLiteral("06/01/2024"));
        // Column 1 holds the first drawn number, 40, whichever figure fills the pair columns.
        QCOMPARE(Window::Cell(w.Pairs(), 0, 1).toInt(), 40);
        QCOMPARE(Window::Cell(w.Pairs(), 0, Window::ColumnOf(w.Pairs(), pair)).toInt(), value);
    }

    void cyclometricDistance_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        // 21 is the largest cyclometric distance on 42: a difference of 22 wraps to 42 - 22 = 20,
        // with either argument first.
        QTest::newRow("21 apart") << 1 << 22 << 21;
        QTest::newRow("22 apart") << 1 << 23 << 20;
        QTest::newRow("22 apart, reversed") << 23 << 1 << 20;
    }
    void cyclometricDistance() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, expected);
        QCOMPARE(PairFigureValue(PairFigure::Cyclometric, a, b), expected);
    }

    void drawFigures() {
        Fixture f({{QDate(2024, 1, 6), {2, 4, 6, 8, 10, 12}}});
        Window w(f.state);
        const QTableView* grid = w.Draws();
        QCOMPARE(grid->model()->rowCount(), 1);
        // 2 + 4 + ... + 12 = 42, and the average 42 / 6 is shown with a decimal comma and three
        // decimals.
        const QStringList expected{"06/01/2024", "2",  "4",     "6", "8", "10",
                                   "12",         "42", "7,000", "6", "0"};
        for (int column = 0; column < expected.size(); ++column) {
            QCOMPARE(Window::Cell(grid, 0, column).toString(), expected.at(column));
        }
        QCOMPARE(grid->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Somma"));
        // Dates are centred and averages right aligned.
        QCOMPARE(Window::Cell(grid, 0, 0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(Window::Cell(grid, 0, 8, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(Window::Cell(grid, 0, 9, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    void periodOfOneDraw() {
        Fixture f(MixedDraws());
        // Periods count from 1 at the oldest draw, so {2, 2} keeps only the second oldest,
        // 06/01/2024.
        f.state.Period() = AnalysisPeriod{2, 2};
        Window w(f.state);
        for (const QTableView* grid : {w.Draws(), w.Pairs()}) {
            QCOMPARE(grid->model()->rowCount(), 1);
            QCOMPARE(Window::Cell(grid, 0, 0).toString(), QStringLiteral("06/01/2024"));
        }
    }

    void newestFirst() {
        Fixture f(MixedDraws());
        Window w(f.state);
        // Both grids list the newest draw first, the reverse of the archive's order.
        const QStringList dates{"10/02/2024", "03/02/2024", "06/01/2024", "30/12/2023"};
        QCOMPARE(Window::Column(w.Draws(), 0), dates);
        QCOMPARE(Window::Column(w.Pairs(), 0), dates);
    }

    // Clicking a header sorts by value, never by text; a second click reverses.
    void sortingByHeader_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        const QStringList dates{"30/12/2023", "06/01/2024", "03/02/2024", "10/02/2024"};
        // Sums sort as 21, 60, 99, 100, where text order would put 100 first.
        QTest::newRow("sum") << "DrawsGrid" << 7 << QStringList{"21", "60", "99", "100"};
        QTest::newRow("date") << "DrawsGrid" << 0 << dates;
        // The averages are the sums over six: 21 / 6 = 3,500 and 100 / 6 = 16,667; as text
        // "10,000" would sort first.
        QTest::newRow("average") << "DrawsGrid" << 8
                                 << QStringList{"3,500", "10,000", "16,500", "16,667"};
        QTest::newRow("pairs date") << "PairsGrid" << 0 << dates;
        // Position 6: 40, 6, 39, 11.
        QTest::newRow("pairs number") << "PairsGrid" << 6 << QStringList{"6", "11", "39", "40"};
    }
    void sortingByHeader() {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        Fixture f(MixedDraws());
        Window w(f.state);
        QTableView* view = w.Grid(qPrintable(grid));
        // Shows the page holding the grid, so the header click lands on a visible widget.
        w.Pages()->setCurrentWidget(view->parentWidget());
        // The expected order follows the sort indicator rather than assuming the first click sorts
        // ascending; the second click must give the reverse.
        for (int click = 0; click < 2; ++click) {
            Window::ClickHeader(view, column);
            QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), column);
            const bool up = view->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
            QCOMPARE(Window::Column(view, column), up ? ascending : Reversed(ascending));
        }
    }

    void togglesColourTheirNumbers() {
        Fixture f(MixedDraws());
        NumberColors& colors = f.state.Colors();
        // As the toggle checks show, the first colour is the text and the second the face: 7 gets
        // yellow on red.
        colors[7] = NumberColor{StoredColor::Rgb(255, 255, 0), StoredColor::Rgb(200, 0, 0)};
        colors[30] = NumberColor{StoredColor::Rgb(0, 0, 255), StoredColor::Rgb(0, 255, 0)};
        // Number 11 has colours but is never picked, so its cells must stay plain; colouring
        // follows picking, not stored colours.
        colors[11] = NumberColor{StoredColor::Rgb(1, 2, 3), StoredColor::Rgb(4, 5, 6)};
        Window w(f.state);
        // Read before any click, to compare with the toggles after they are released.
        const QColor normalFace = w.Toggle(7)->palette().color(QPalette::Button);

        // Every number cell: coloured exactly when its number is one of `numbers`.
        auto checkGrid = [&](const std::vector<int>& numbers) {
            const QTableView* grid = w.Draws();
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                for (int column = 0; column < grid->model()->columnCount(); ++column) {
                    // Non-number columns yield meaningless integers, such as 0 for a date, so only
                    // columns 1 to 6 are matched against the picked numbers.
                    const int number = Window::Cell(grid, row, column).toInt();
                    const QVariant back = Window::Cell(grid, row, column, Qt::BackgroundRole);
                    const QVariant text = Window::Cell(grid, row, column, Qt::ForegroundRole);
                    const bool numberCell = column >= 1 && column <= 6;
                    if (numberCell &&
                        std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
                        const NumberColor& color = colors[static_cast<std::size_t>(number)];
                        QCOMPARE(back.value<QColor>(),
                                 QColor(color.background.Red(), color.background.Green(),
                                        color.background.Blue()));
                        QCOMPARE(text.value<QColor>(),
                                 QColor(color.text.Red(), color.text.Green(), color.text.Blue()));
                    } else {
                        // Every other cell carries no colour role at all, not merely the default
                        // colour.
                        QVERIFY(!back.isValid());
                        QVERIFY(!text.isValid());
                    }
                }
            }
        };

        w.Click(QStringLiteral("Toggle7"));
        w.Click(QStringLiteral("Toggle30"));
        checkGrid({7, 30});
        QVERIFY(w.Toggle(7)->isChecked());
        QCOMPARE(w.Toggle(7)->palette().color(QPalette::Button), QColor(200, 0, 0));
        QCOMPARE(w.Toggle(7)->palette().color(QPalette::ButtonText), QColor(255, 255, 0));
        QCOMPARE(w.Toggle(30)->palette().color(QPalette::Button), QColor(0, 255, 0));
        QVERIFY(w.Toggle(7)->font().bold());

        w.Click(QStringLiteral("Toggle7"));  // released again
        checkGrid({30});
        QCOMPARE(w.Toggle(7)->palette().color(QPalette::Button), normalFace);

        // One click releases every toggle, which is checked through 30, still picked until now.
        w.Click(QStringLiteral("ClearSelectionButton"));
        checkGrid({});
        QVERIFY(!w.Toggle(30)->isChecked());
        QCOMPARE(w.Toggle(30)->palette().color(QPalette::Button), normalFace);
    }

    // A number in the automatic colours looks like every other cell: picked,
    // it takes the selection highlight, on its toggle and in the grid.
    void pickedNumbersInPlainColoursStillShow() {
        Fixture f(MixedDraws());
        Window w(f.state);
        // Number 7 has no stored colours here, so its cells and toggle take the palette's
        // selection colours.
        w.Click(QStringLiteral("Toggle7"));
        const QPalette palette = w.form.palette();
        QCOMPARE(Window::Cell(w.Draws(), 0, 1).toInt(), 7);
        QCOMPARE(Window::Cell(w.Draws(), 0, 1, Qt::BackgroundRole).value<QColor>(),
                 palette.color(QPalette::Highlight));
        QCOMPARE(Window::Cell(w.Draws(), 0, 1, Qt::ForegroundRole).value<QColor>(),
                 palette.color(QPalette::HighlightedText));
        QCOMPARE(w.Toggle(7)->palette().color(QPalette::Button),
                 palette.color(QPalette::Highlight));
    }

    void setColoursCallsBackAndReapplies() {
        Fixture f(MixedDraws());
        int calls = 0;
        // The callback changes 7's stored face; the form must read colours again after calling it.
        Window w(f.state, [&] {
            ++calls;
            f.state.Colors()[7].background = StoredColor::Rgb(10, 20, 30);
        });
        w.Click(QStringLiteral("Toggle7"));
        w.Click(QStringLiteral("SetColoursButton"));
        QCOMPARE(calls, 1);
        // The newest draw holds 7 first.
        QCOMPARE(Window::Cell(w.Draws(), 0, 1).toInt(), 7);
        // The cell shows the face the callback just set, not the one held before the click.
        QCOMPARE(Window::Cell(w.Draws(), 0, 1, Qt::BackgroundRole).value<QColor>(),
                 QColor(10, 20, 30));
        QCOMPARE(w.Toggle(7)->palette().color(QPalette::Button), QColor(10, 20, 30));
    }

    void followsThePeriodWhenShownAgain() {
        Fixture f(10);
        Window w(f.state);
        QCOMPARE(w.Draws()->model()->rowCount(), 10);
        // The period changes while the form is hidden; showing it again must rebuild the grids
        // from the new period.
        w.form.hide();
        f.state.Period() = AnalysisPeriod{3, 5};
        w.form.show();
        QCOMPARE(w.Draws()->model()->rowCount(), 3);
        // The period {3, 5} shows draws 5, 4, 3 newest first, so row 0 is draw 5 and row 2 draw 3.
        QCOMPARE(Window::Cell(w.Draws(), 0, 0).toString(), f.state.Archive().DrawDateText(5));
        QCOMPARE(Window::Cell(w.Draws(), 2, 0).toString(), f.state.Archive().DrawDateText(3));
    }

    void fillsSevenThousandDraws() {
        // The largest archive, MaxDraws, must fill both grids completely.
        Fixture f(MaxDraws);
        Window w(f.state);
        QCOMPARE(w.Draws()->model()->rowCount(), MaxDraws);
        QCOMPARE(w.Pairs()->model()->rowCount(), MaxDraws);
    }

    void followsTheLanguage() {
        Fixture f(MixedDraws());
        Window w(f.state);
        // A figure is picked first, so the tab caption carrying the figure's name must follow the
        // language too.
        w.Click(QStringLiteral("CyclometricButton"));
        test::StubTranslator english({{"Estrazioni", "Draws"},
                                      {"Somma", "Sum"},
                                      {"Somme e Distanze", "Sums and Distances"},
                                      {"Distanze ciclometriche", "Cyclometric distances"}});
        QCoreApplication::installTranslator(&english);
        // Delivers the queued LanguageChange events at once, so the form has retranslated before
        // the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Draws"));
        QCOMPARE(w.Draws()->model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Sum"));
        QCOMPARE(w.Pages()->tabText(1),
                 QStringLiteral("Sums and Distances - Cyclometric distances"));
        // Removing the translator must bring the Italian texts back.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.Draws()->model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Somma"));
    }
};

QTEST_MAIN(TestDrawnNumbersWindow)
#include "tst_drawn_numbers_window.moc"
