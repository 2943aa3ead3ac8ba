/*
 * Drives the pair-delay window through its buttons and checks what it shows against a hand-built
 * archive of sixty daily draws. PairArchive fixes which pairs came out when, so delays,
 * frequencies and the triple threshold can be worked out by hand. Fixture loads an archive into
 * program state, and Window wraps the form with helpers that click buttons and headings and read
 * back the text report, the HTML page and the grid model. Each test builds its own fixture and
 * window and clicks a listing button. It then compares the output with literal expectations, or
 * with PairListingText, PairListingPage and PairListingGrid fed the same ComputePairListing
 * result. Period changes, an overfull set table, an empty archive and a language switch are
 * checked as well.
 */
#include "core/radar_state.h"
#include "stats/pair_delays.h"
#include "stats/pair_delays_window.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/window_test_support.h"
#include "ui/clock_status_bar.h"
#include "ui/html_view.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace radar;

namespace {

// Number of draws in the default archive and the index of its last draw, so a pair last seen at
// draw d is 60 - d late; for example, 5-7 from draw 1 is 59 late.
constexpr int DrawCount = 60;
const QDate FirstDrawDate(2024, 1, 1);
// Second line of every text listing, checked literally right after the heading.
const QString RuleLine(59, QLatin1Char('-'));

// Daily draws of 30..35, except these, so every pair delay at draw 60 is
// known by hand:
//   5-7: 59, 6-7: 58, 3-25: 55, 3-17: 41, 17-25: 40 (the triple threshold),
//   5-6: 39 (one short of it);
//   draws 50..55 bring each of those numbers out with 30..34 again, so their
//   pairs with fillers are late 10 (3-30) down to 5 (7-30);
//   20-21 came out in the last draw.
std::vector<DrawRecord> PairArchive(int count = DrawCount) {
    // Keys are draw indices counted from 1; any index not listed here gets the filler draw 30..35
    // below.
    const QHash<int, std::array<int, NumbersPerDraw>> special{
        {1, {5, 7, 30, 31, 32, 33}},    {2, {6, 7, 30, 31, 32, 33}},
        {5, {3, 25, 30, 31, 32, 33}},   {19, {3, 17, 30, 31, 32, 33}},
        {20, {17, 25, 30, 31, 32, 33}}, {21, {5, 6, 30, 31, 32, 33}},
        {50, {3, 30, 31, 32, 33, 34}},  {51, {17, 30, 31, 32, 33, 34}},
        {52, {25, 30, 31, 32, 33, 34}}, {53, {5, 30, 31, 32, 33, 34}},
        {54, {6, 30, 31, 32, 33, 34}},  {55, {7, 30, 31, 32, 33, 34}},
        {60, {20, 21, 30, 31, 32, 33}},
    };
    std::vector<DrawRecord> draws;
    // Draw i falls i - 1 days after FirstDrawDate, one draw a day, so draw 40 is
    // FirstDrawDate.addDays(39).
    for (int i = 1; i <= count; ++i) {
        const QDate date = FirstDrawDate.addDays(i - 1);
        draws.push_back(
            DrawRecord::ForDraw(DayNumberFromDate(date.day(), date.month(), date.year()), 1, 1,
                                special.value(i, {30, 31, 32, 33, 34, 35})));
    }
    return draws;
}

// Date of the 1-based draw `index` in the day/month/year form the listings print; DateOf(1) is
// FirstDrawDate and DateOf(DrawCount) is the last draw's date.
QString DateOf(int index) {
    return FirstDrawDate.addDays(index - 1).toString(QStringLiteral("dd/MM/yyyy"));
}

// What a pane shows for `page`, to compare with the window's pane.
QString ShownHtml(const QString& page) {
    // Sends the page through the same ShowHtml call into a fresh browser, so both sides of the
    // comparison go through QTextBrowser's own HTML regeneration rather than comparing raw page
    // strings.
    QTextBrowser reference;
    ShowHtml(reference, page);
    return reference.toHtml();
}

// Loads the given archive, PairArchive() by default, before any window is built; some tests pass
// an empty vector or generated draws instead.
struct Fixture : test::ProgramFolder {
    explicit Fixture(const std::vector<DrawRecord>& draws = PairArchive()) { LoadArchive(draws); }
};

// Test view of the window: `pairs` names the form, and the helpers read the report lines, the
// page's plain text and the grid model cell by cell.
struct Window : test::WithPeriodWindow<TFormRitardiAmbo2> {
    using WithPeriodWindow::WithPeriodWindow;
    QStringList Text() const { return pairs.Report()->reportLines(); }
    QString PageText() const { return pairs.Page()->toPlainText(); }
    // Clicks the middle of the column's heading in viewport coordinates, as a user would, so the
    // header's own click handling and any sorting it triggers run.
    void ClickHeading(int column) const {
        QHeaderView* headings = pairs.Grid()->horizontalHeader();
        const QPoint centre(
            headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
            headings->height() / 2);
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, centre);
    }
    QString Cell(int row, int column) const {
        const QAbstractItemModel* model = pairs.Grid()->model();
        // Reads the display text only; listingsMatchTheWriters reads the Qt::UserRole sort key
        // separately.
        return model->data(model->index(row, column)).toString();
    }
    QString Heading(int column) const {
        return pairs.Grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QStringList Headings() const {
        QStringList headings;
        for (int column = 0; column < pairs.Grid()->model()->columnCount(); ++column) {
            headings << Heading(column);
        }
        return headings;
    }
    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < pairs.Grid()->model()->columnCount(); ++column) {
            cells << Cell(row, column);
        }
        return cells;
    }
    int GridRowCount() const { return pairs.Grid()->model()->rowCount(); }
    // The listing the window shows for the period now in force.
    PairListingResult Listing(PairListing listing, int setSize = 0) const {
        return ComputePairListing(state.Archive(), state.Period(), listing, setSize);
    }
    TFormRitardiAmbo2& pairs = form;
};

// Maps a set size to its button: size 3 gives SpeedButton2 and every other size gives SetButtonN,
// for example SetButton4 for size 4.
QString ButtonOfSize(int size) {
    return size == 3 ? QStringLiteral("SpeedButton2") : QStringLiteral("SetButton%1").arg(size);
}

}  // namespace

class TestPairDelaysWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every listing fills the text, the page and the grid with what the
    // listing's writers give for the same period.
    void listingsMatchTheWriters_data() {
        // Twelve rows: delay, frequency, sets of 3 to 10, all pairs and late pairs.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("size");
        QTest::newRow("Ambo") << "SpeedButton1" << int(PairListing::Delay) << 0;
        QTest::newRow("Freq. ambi") << "SpeedButton8" << int(PairListing::Frequency) << 0;
        for (int size = 3; size <= 10; ++size) {
            QTest::addRow("set of %d", size) << ButtonOfSize(size) << int(PairListing::Set) << size;
        }
        QTest::newRow("Tutti gli ambi") << "SpeedButton11" << int(PairListing::AllPairs) << 0;
        QTest::newRow("Ambi ritardatari") << "SpeedButton108" << int(PairListing::LatePairs) << 0;
    }
    void listingsMatchTheWriters() {
        QFETCH(QString, button);
        QFETCH(int, listing);
        QFETCH(int, size);
        Fixture f;
        Window w(f.state);
        // The status bar's first panel starts empty; after the click it must hold a non-negative
        // integer.
        QCOMPARE(w.pairs.StatusBar()->panelText(0), QString());
        // Computed before the click, from the same state the window reads.
        const PairListingResult result = w.Listing(PairListing(listing), size);

        w.Click(button);
        QCOMPARE(w.Text(), PairListingText(result));
        QCOMPARE(w.pairs.Page()->toHtml(), ShownHtml(PairListingPage(result)));
        const GridRows grid = PairListingGrid(result);
        QCOMPARE(w.Headings(), grid.headings);
        QCOMPARE(w.GridRowCount(), int(grid.rows.size()));
        const QAbstractItemModel* model = w.pairs.Grid()->model();
        for (int row = 0; row < w.GridRowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                // Each cell must match the writer's text and also its sort key under Qt::UserRole.
                const GridCell& cell = grid.rows[std::size_t(row)][std::size_t(column)];
                QCOMPARE(w.Cell(row, column), cell.text);
                QCOMPARE(model->data(model->index(row, column), Qt::UserRole), cell.sortKey);
            }
        }
        bool ok = false;
        QVERIFY(w.pairs.StatusBar()->panelText(0).toInt(&ok) >= 0);
        QVERIFY(ok);
    }

    // Each listing replaces what the grid showed, in the listing's own order,
    // whatever order the previous one was sorted in.
    void everyListingFillsTheGrid() {
        Fixture f;
        Window w(f.state);
        const QString delay = QStringLiteral("Ritardo");
        w.Click(QStringLiteral("SpeedButton1"));
        QCOMPARE(w.Headings(), QStringList({QStringLiteral("Ambi"), delay}));
        QCOMPARE(w.GridRowCount(), NumberPairCount);
        // Delays run downward: 59, 58, 55, then 3-17 at 41 and 17-25 at 40, which puts 5-6 at 39
        // in row 5; the last row has delay 0.
        QCOMPARE(w.Row(0), QStringList({QStringLiteral("05-07"), QStringLiteral("59")}));
        QCOMPARE(w.Row(1), QStringList({QStringLiteral("06-07"), QStringLiteral("58")}));
        QCOMPARE(w.Row(2), QStringList({QStringLiteral("03-25"), QStringLiteral("55")}));
        QCOMPARE(w.Row(5), QStringList({QStringLiteral("05-06"), QStringLiteral("39")}));
        QCOMPARE(w.Row(NumberPairCount - 1).at(1), QStringLiteral("0"));

        w.Click(QStringLiteral("SpeedButton8"));
        QCOMPARE(w.Headings(), QStringList({QStringLiteral("Ambi"), QStringLiteral("Frequenza")}));
        QCOMPARE(w.GridRowCount(), NumberPairCount);
        // The top frequency row is a pair drawn in all 60 draws, such as 30-31.
        QCOMPARE(w.Cell(0, 1), QString::number(DrawCount));

        w.Click(QStringLiteral("SpeedButton2"));
        QCOMPARE(w.Headings(), QStringList({QStringLiteral("Terzina"), delay}));
        // Only 3-17-25 has all three pairs at least 40 late: 55, 41 and 40.
        QCOMPARE(w.GridRowCount(), 1);
        QCOMPARE(w.Row(0), QStringList({QStringLiteral("03-17-25"), QStringLiteral("40")}));

        w.Click(QStringLiteral("SetButton10"));
        QCOMPARE(w.Headings(), QStringList({QStringLiteral("Decina"), delay}));
        // No set of ten reaches the threshold, so the grid is emptied and keeps only its headings.
        QCOMPARE(w.GridRowCount(), 0);

        w.Click(QStringLiteral("SpeedButton11"));
        QCOMPARE(w.Headings(),
                 QStringList({QStringLiteral("Ambi"), delay, QStringLiteral("Frequenza")}));
        QCOMPARE(w.GridRowCount(), NumberPairCount);
        QCOMPARE(w.Row(0),
                 QStringList({QStringLiteral("01-02"), QStringLiteral("0"), QStringLiteral("0")}));
        // Row 102 is 3-25: 41 pairs start with 1 and 40 with 2, so 3-4 is row 81 and 3-25 comes 21
        // rows later; the pair came out together once, at draw 5.
        QCOMPARE(w.Row(81 + 21),
                 QStringList({QStringLiteral("03-25"), QStringLiteral("55"), QStringLiteral("1")}));

        w.Click(QStringLiteral("SpeedButton108"));
        QCOMPARE(w.Headings(), QStringList({QStringLiteral("Ambi"), delay}));
        QCOMPARE(w.GridRowCount(), NumberPairCount);
        QCOMPARE(w.Row(0), QStringList({QStringLiteral("01-02"), QStringLiteral("0")}));
        QCOMPARE(w.Row(81 + 21), QStringList({QStringLiteral("03-25"), QStringLiteral("55")}));

        // Sorted by delay, the late pairs start with a pair never drawn together;
        // the next listing starts in its own order again.
        w.ClickHeading(1);
        QCOMPARE(w.Cell(0, 1), QStringLiteral("0"));
        QCOMPARE(w.Cell(NumberPairCount - 1, 1), QStringLiteral("59"));
        w.Click(QStringLiteral("SpeedButton1"));
        QCOMPARE(w.Row(0), QStringList({QStringLiteral("05-07"), QStringLiteral("59")}));
        // A value of -1 means no sort indicator is left on the header after the new listing.
        QCOMPARE(w.pairs.Grid()->horizontalHeader()->sortIndicatorSection(), -1);
    }

    // 3-17-25's least pair delay is exactly the threshold; 5-6-7 falls one short.
    void tripleAtTheThreshold() {
        Fixture f;
        Window w(f.state);
        // The text holds the heading, the rule line and one line per qualifying triple, with the
        // delay first.
        w.Click(QStringLiteral("SpeedButton2"));
        QCOMPARE(w.Text(), QStringList({QStringLiteral("Tabella ritardo ambo in terzina - periodo "
                                                       "dal ") +
                                            DateOf(1) + QStringLiteral(" al ") + DateOf(DrawCount),
                                        RuleLine, QStringLiteral("40 | 3-17-25")}));
        QVERIFY(w.PageText().contains(QStringLiteral("3-17-25")));
        // 5-6-7's least pair delay is 5-6 at 39, below the threshold of 40, so the triple is left
        // out.
        QVERIFY(!w.PageText().contains(QStringLiteral("5-6-7")));
    }

    // 20-21, drawn together in draw 60, has delay 0; every line after it must also be 0, so no
    // late pair ranks below it.
    void pairOfTheLastDrawRanksAfterEveryLateOne() {
        Fixture f;
        Window w(f.state);
        w.Click(QStringLiteral("SpeedButton1"));
        const QStringList lines = w.Text();
        // The heading and the rule line, then one line per pair.
        QCOMPARE(lines.size(), 2 + NumberPairCount);
        QCOMPARE(lines.at(0), QStringLiteral("Tabella ritardo ambo - periodo dal ") + DateOf(1) +
                                  QStringLiteral(" al ") + DateOf(DrawCount));
        QCOMPARE(lines.at(1), RuleLine);
        QCOMPARE(lines.at(2), QStringLiteral("59 | 5-7"));
        const qsizetype last = lines.indexOf(QStringLiteral("0 | 20-21"));
        QVERIFY(last > 0);
        for (qsizetype k = last + 1; k < lines.size(); ++k) {
            QVERIFY2(lines.at(k).startsWith(QStringLiteral("0 | ")), qPrintable(lines.at(k)));
        }
    }

    void frequenciesListEveryPair() {
        Fixture f;
        Window w(f.state);
        w.Click(QStringLiteral("SpeedButton8"));
        const QStringList lines = w.Text();
        QCOMPARE(lines.size(), 2 + NumberPairCount);
        QCOMPARE(lines.first(), QStringLiteral("Tabella frequenza ambo - periodo dal ") +
                                    DateOf(1) + QStringLiteral(" al ") + DateOf(DrawCount));
        QCOMPARE(lines.at(1), RuleLine);
        // 30-31 came out in every draw.
        QVERIFY(lines.contains(QStringLiteral("%1 | 30-31").arg(DrawCount)));
    }

    void allPairsFillTheGrid() {
        Fixture f;
        Window w(f.state);
        w.Click(QStringLiteral("SpeedButton11"));
        // The all-pairs listing switches the tab widget to the grid page.
        QCOMPARE(w.pairs.Pages()->currentWidget(), static_cast<QWidget*>(w.pairs.Grid()));
        QTableView* grid = w.pairs.Grid();
        QCOMPARE(grid->model()->rowCount(), NumberPairCount);
        // The columns are pair, delay and frequency.
        QCOMPARE(grid->model()->columnCount(), 3);
        QCOMPARE(w.Cell(0, 0), QStringLiteral("01-02"));
        // Pairs run in ascending order from 01-02 to 41-42, zero-padded so that text order matches
        // number order.
        QCOMPARE(w.Cell(NumberPairCount - 1, 0), QStringLiteral("41-42"));
        // Pair order: 41 pairs of 1 and 40 of 2 come before 3-4, then 3-25.
        QCOMPARE(w.Cell(81 + 21, 0), QStringLiteral("03-25"));
        QCOMPARE(w.Cell(81 + 21, 1), QStringLiteral("55"));
        QCOMPARE(w.Cell(81 + 21, 2), QStringLiteral("1"));
        // Delay cells are centred.
        QCOMPARE(grid->model()->data(grid->model()->index(0, 1), Qt::TextAlignmentRole),
                 QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));
    }

    // Delays 9 (17-30) and 10 (3-30) are there, so a sort by text would show.
    void headingsSortAscending_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("column");
        QTest::newRow("Ambi") << "SpeedButton11" << 0;
        QTest::newRow("Ritardo") << "SpeedButton11" << 1;
        QTest::newRow("Frequenza") << "SpeedButton11" << 2;
        QTest::newRow("Ambo: Ambi") << "SpeedButton1" << 0;
        QTest::newRow("Ambo: Ritardo") << "SpeedButton1" << 1;
    }
    void headingsSortAscending() {
        QFETCH(QString, button);
        QFETCH(int, column);
        Fixture f;
        Window w(f.state);
        w.Click(button);
        // A second click keeps the order ascending.
        for (int click = 1; click <= 2; ++click) {
            w.ClickHeading(column);
            for (int row = 1; row < NumberPairCount; ++row) {
                const QString before = w.Cell(row - 1, column);
                const QString after = w.Cell(row, column);
                // The pair column compares as text, which works because of the zero padding. Delay
                // and frequency compare as integers, since as text 10 would sort before 9.
                const bool ascending =
                    column == 0 ? before <= after : before.toInt() <= after.toInt();
                QVERIFY2(ascending, qPrintable(before + QStringLiteral(" > ") + after));
            }
        }
        // Ascending delay ends with 5-7's 59.
        if (column == 1) {
            QCOMPARE(w.Cell(NumberPairCount - 1, 1), QStringLiteral("59"));
        }
    }

    // However the period changes, the next listing has the new period's
    // delays under the new period's date.
    void listingFollowsThePeriod_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Aggiorna") << "Aggiorna";
        QTest::newRow("Imposta Periodo") << "Imposta Periodo";
        QTest::newRow("shown again") << "shown again";
    }
    void listingFollowsThePeriod() {
        QFETCH(QString, way);
        Fixture f;
        Window w(f.state);
        // Start of the page line that names the last draw of the period in force.
        const QString heading = QStringLiteral("Aggiornato all'estrazione del ");
        if (way == QLatin1String("Imposta Periodo")) {
            // The callback picks draw 40's date in the end calendar of the TFormCalendari it is
            // handed; any other window is left alone.
            const test::ModalCloser closer([](QWidget& window) {
                if (auto* period = qobject_cast<TFormCalendari*>(&window)) {
                    period->EndCalendar()->setSelectedDate(FirstDrawDate.addDays(39));
                }
            });
            w.Click(QStringLiteral("SpeedButton10"));
            // The period now ends at draw 40, the same period the other rows set directly as
            // AnalysisPeriod{1, 40}.
            QCOMPARE(f.state.Period().PeriodEnd, 40);
        } else {
            // Changes the period through the state alone, without going through the window.
            f.state.Period() = AnalysisPeriod{1, 40};
            // Until the window computes again, a listing keeps the old period whole.
            w.Click(QStringLiteral("SpeedButton1"));
            QVERIFY(w.PageText().contains(heading + DateOf(60)));
            QVERIFY(w.Text().at(0).endsWith(DateOf(60)));
            QCOMPARE(w.Text().at(2), QStringLiteral("59 | 5-7"));
            QCOMPARE(w.Row(0), QStringList({QStringLiteral("05-07"), QStringLiteral("59")}));
            if (way == QLatin1String("Aggiorna")) {
                // The Aggiorna row makes the window compute again through SpeedButton1111; the
                // other row hides and shows the window instead.
                w.Click(QStringLiteral("SpeedButton1111"));
            } else {
                w.pairs.hide();
                w.pairs.show();
            }
        }
        w.Click(QStringLiteral("SpeedButton1"));
        // With draw 40 as the end, 5-7 is 40 - 1 = 39 late. The page names draw 40's date as the
        // period end and the last draw's date as the update date.
        QVERIFY(w.PageText().contains(heading + DateOf(40)));
        QVERIFY(w.PageText().contains(QStringLiteral("aggiornata il ") + DateOf(60)));
        QCOMPARE(w.Text().at(0), QStringLiteral("Tabella ritardo ambo - periodo dal ") + DateOf(1) +
                                     QStringLiteral(" al ") + DateOf(40));
        QCOMPARE(w.Text().at(2), QStringLiteral("39 | 5-7"));
        QCOMPARE(w.Row(0), QStringList({QStringLiteral("05-07"), QStringLiteral("39")}));
        // The whole text now matches a listing computed for the new period.
        QCOMPARE(w.Text(), PairListingText(w.Listing(PairListing::Delay)));
    }

    // More sets of four than the table holds: the listing says it stopped.
    void fullSetTableIsReported() {
        std::vector<DrawRecord> draws =
            tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 1000, 9);
        // The forty repeated draws continue day by day after the last generated one.
        const DayNumber last = draws.back().Day;
        // Forty draws of the same numbers leave every other pair at least 40 late.
        for (int k = 1; k <= 40; ++k) {
            draws.push_back(DrawRecord::ForDraw(last + k, 1, 1, {1, 2, 3, 4, 5, 6}));
        }
        Fixture f(draws);
        Window w(f.state);
        w.Click(QStringLiteral("SetButton4"));
        const QString notice =
            QStringLiteral("Elenco interrotto: più di %1 insiemi raggiungono la soglia.")
                .arg(SetTableCapacity);
        const QStringList lines = w.Text();
        // The heading, the rule line, the text's capped number of entries, one further line, and
        // the notice as the last line.
        QCOMPARE(lines.size(), 2 + TxtListLimit + 1 + 1);
        QCOMPARE(lines.last(), notice);
        QVERIFY(w.PageText().contains(notice));
        // The grid holds the whole table.
        QCOMPARE(w.GridRowCount(), SetTableCapacity);
    }

    // An empty archive has no draw to date the listing by: the text, the page's
    // title and its closing line say so instead of printing day number 0.
    void anEmptyArchiveNamesNoDate_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("Ambo") << "SpeedButton1"
                              << "Tabella ritardo ambo";
        QTest::newRow("terzina") << "SpeedButton2"
                                 << "Tabella ritardo ambo in terzina";
        QTest::newRow("Tutti gli ambi") << "SpeedButton11"
                                        << "Tabella ritardi/frequenze ambo";
    }
    void anEmptyArchiveNamesNoDate() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        // The braces pass an empty vector in place of the default PairArchive().
        Fixture f{std::vector<DrawRecord>{}};
        QCOMPARE(f.state.Archive().DrawCount(), 0);
        Window w(f.state);
        w.Click(button);
        // The heading ends with the no-draw phrase where the date range would go.
        QCOMPARE(w.Text().first(), title + QStringLiteral(" - nessuna estrazione nel periodo"));
        const QString page = w.PageText();
        // The title's last line, then the closing line.
        QVERIFY2(page.contains(QStringLiteral("Nessuna estrazione")), qPrintable(page.left(300)));
        QVERIFY2(page.contains(QStringLiteral("nessuna estrazione")), qPrintable(page.right(300)));
        QVERIFY(!page.contains(QStringLiteral("Aggiornato all'estrazione")));
        QVERIFY(!page.contains(QStringLiteral("aggiornata il")));
        for (const QString& shown : {w.Text().join(QLatin1Char('\n')), page}) {
            QVERIFY2(!shown.contains(QStringLiteral("4712")), qPrintable(shown.left(300)));
        }
    }

    // Installing a translator and flushing the posted LanguageChange events retranslates the
    // title, a button, the third tab and the grid heading; removing the translator restores the
    // Italian strings.
    void languageChange() {
        Fixture f;
        Window w(f.state);
        test::StubTranslator english({{QStringLiteral("Ritardi per Ambo in Lunghetta"),
                                       QStringLiteral("Double Delays in Sets")},
                                      {QStringLiteral("Ritardo"), QStringLiteral("Delay")},
                                      {QStringLiteral("Ambo"), QStringLiteral("Double")},
                                      {QStringLiteral("Tabella"), QStringLiteral("Table")}});
        QVERIFY(QCoreApplication::installTranslator(&english));
        // Delivers the LanguageChange events queued by installTranslator now, since no event loop
        // runs during the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.pairs.windowTitle(), QStringLiteral("Double Delays in Sets"));
        QCOMPARE(w.Find(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("Double"));
        QCOMPARE(w.pairs.Pages()->tabText(2), QStringLiteral("Table"));
        QCOMPARE(w.pairs.Grid()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Delay"));
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.pairs.windowTitle(), QStringLiteral("Ritardi per Ambo in Lunghetta"));
        QCOMPARE(w.pairs.Grid()->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Ritardo"));
    }
};

// Creates the application object the widgets need and runs each private slot as a test,
// data-driven ones once per row.
QTEST_MAIN(TestPairDelaysWindow)
#include "tst_pair_delays_window.moc"
