/*
 * Drives the systems window TFormSistemi as a user would, through child widgets found by object
 * name: picking numbers, filtering and choosing catalogue entries, computing integral systems,
 * picking at random, pressing Escape during a computation, and saving and loading ticket files.
 * Each test builds a Window. Before the form opens, the Window writes a four-entry sample
 * catalogue into the program folder it inherits, so the form reads that catalogue. Results are
 * read back from the entry list's hidden catalogue column, from the ticket list ListBox1, and from
 * the labels and tab pages. Message boxes are caught by a ModalAnswerer made before the step that
 * shows them.
 */
#include "core/radar_state.h"
#include "support/modal_support.h"
#include "support/widget_support.h"
#include "support/window_test_support.h"
#include "systems/system_catalog.h"
#include "systems/systems_window.h"
#include "ui/grid_view.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

// Each value is cast to one char, so the sample ticket data are written byte by byte as small
// numbers.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int v : values) {
        bytes.append(char(v));
    }
    return bytes;
}

// Packs the header of one catalogue entry into the narrow types of the record: how many numbers it
// needs, the numbers per ticket, its guarantee and its count of tickets.
SystemRecord Record(SystemKind kind, int numbers, int size, int guarantee, int tickets) {
    SystemRecord record;
    record.kind = quint8(kind);
    record.numbers = quint8(numbers);
    record.ticketSize = quint8(size);
    record.guarantee = quint8(guarantee);
    record.tickets = quint16(tickets);
    return record;
}

// Entry 1: 12 numbers as four groups of three, every two groups a ticket of
// six (each pair of numbers lies in some ticket). Entry 2: every pair of four
// numbers in three tickets of three. Entry 3: 12 numbers, but its data holds
// 10 bytes of the 30 its six tickets of five need. Entry 4: the orthogonal
// wheel of seven numbers.
std::vector<CatalogEntryData> SampleCatalog() {
    // Entry 1's 36 bytes are six tickets of six positions, and entry 2's nine bytes are three
    // tickets of three. Entry 3's ten bytes fall short of its 6 × 5 = 30, and entry 4 carries a
    // single byte.
    return {
        {Record(SystemKind::Reduced, 12, 6, 2, 6),
         Bytes({1, 2, 3, 4, 5, 6, 1, 2, 3, 7,  8,  9,  1, 2, 3, 10, 11, 12,
                4, 5, 6, 7, 8, 9, 4, 5, 6, 10, 11, 12, 7, 8, 9, 10, 11, 12})},
        {Record(SystemKind::Reduced, 4, 3, 2, 3), Bytes({1, 2, 3, 1, 2, 4, 3, 4, 1})},
        {Record(SystemKind::ReducedOrthogonal, 12, 5, 2, 6),
         Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {Record(SystemKind::Orthogonal, 7, 3, 2, 7), Bytes({0})},
    };
}

// Twelve numbers clicked out of order; ascending they are 3, 6, .., 36.
const QList<int> TwelveNumbers{36, 3, 33, 6, 30, 9, 27, 12, 24, 15, 21, 18};

// Writes each number followed by a blank, then the padding blanks. Integral tickets carry one
// blank per missing number up to ten, so Line({1, 3}, 8) is "1 3 " and then eight blanks.
QString Line(const QList<int>& numbers, int padding = 0) {
    QString line;
    for (const int n : numbers) {
        line += QString::number(n) + QLatin1Char(' ');
    }
    return line + QString(padding, QLatin1Char(' '));
}

struct Window : test::ProgramFolder {
    // The catalogue is written before the form opens, because a form opened without it reports the
    // missing file, as aMissingCatalogueIsReportedOnceAndListsNothing shows. Passing false leaves
    // the catalogue out for that test.
    explicit Window(bool withCatalog = true) {
        if (withCatalog) {
            QVERIFY(WriteSystemCatalog(folder.path(), SampleCatalog()).isEmpty());
        }
        form = test::OpenWindow<TFormSistemi>(state);
    }
    // Looks up a child of the form by object name. The type defaults to a button, since most steps
    // click one.
    template <typename T = QAbstractButton>
    T* Find(const QString& name) const {
        return test::FindChild<T>(*form, name);
    }
    void Click(const QString& name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }
    // The number buttons are named Numero1 to Numero42. The order of clicks does not change the
    // results the tests read, which list the numbers ascending.
    void ClickNumbers(const QList<int>& numbers) const {
        for (const int n : numbers) {
            Click(QStringLiteral("Numero%1").arg(n));
        }
    }
    QTableView* List() const { return Find<QTableView>(QStringLiteral("ListView")); }
    // The catalogue entries the list shows, top to bottom.
    QList<int> ListedEntries() const {
        QList<int> entries;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The entry of each row is read from the hidden column through GridSortRole, so the
            // result holds catalogue entries 1 to 4 whatever the visible columns show.
            entries << model->index(row, CatalogEntryColumn).data(GridSortRole).toInt();
        }
        return entries;
    }
    void ClickListRow(int row) const {
        QTableView* list = List();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // The click goes to the viewport, at the centre of the row's first cell, since a table
        // takes its mouse input there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QStringList Tickets() const {
        QStringList lines;
        // ListBox1 holds the tickets that were computed, chosen or loaded, one line of text per
        // row.
        const QAbstractItemModel* model = Find<QListView>(QStringLiteral("ListBox1"))->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            lines << model->index(row, 0).data().toString();
        }
        return lines;
    }
    QString Label(const QString& name) const { return Find<QLabel>(name)->text(); }
    QComboBox* Combo(const QString& name) const { return Find<QComboBox>(name); }
    // Page 0 of PageControl2 is the list of catalogue entries; page 1 holds the results.
    int RightPage() const {
        return Find<QTabWidget>(QStringLiteral("PageControl2"))->currentIndex();
    }
    void PickRandom(int count) const {
        // The Random buttons sit on page 1 of PageControl1, so that page is made current before
        // the click.
        Find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        Click(QStringLiteral("Random%1").arg(count));
    }
    // On the page "Risultati", where the integral system is asked for.
    void Integral(int size, int guarantee) const {
        Find<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
        // The combos start at 2, so a size or guarantee k is at index k − 2: size 5 is index 3,
        // and guarantee 4 (quaterna) is index 2. LbSpeedButton9 then starts the computation.
        Combo(QStringLiteral("ComboNumeri"))->setCurrentIndex(size - 2);
        Combo(QStringLiteral("ComboGaranzia"))->setCurrentIndex(guarantee - 2);
        Click(QStringLiteral("LbSpeedButton9"));
    }
    QList<int> Checked(const QString& prefix) const {
        QList<int> numbers;
        // Scans the buttons prefix1 to prefix42 and returns, in ascending order, the numbers of
        // those that are checked.
        for (int n = 1; n <= 42; ++n) {
            if (Find(prefix + QString::number(n))->isChecked()) {
                numbers << n;
            }
        }
        return numbers;
    }
    std::unique_ptr<TFormSistemi> form;
};

}  // namespace

class TestSystemsWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the numbers clicked, the catalogue entries the list should show, and the
    // description on its first row.
    void pickedCountListsItsEntries_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<QString>("firstDescription");
        // Entries 1 and 3 both need twelve numbers. Entry 3 is listed although its ticket data is
        // short; that shows only once it is chosen. The description comes from entry 1's record:
        // 12 numbers, 6 tickets of six, guarantee 2.
        QTest::newRow("twelve") << TwelveNumbers << QList<int>{1, 3}
                                << "12 numeri in 6 sestine garanzia ambo";
        QTest::newRow("four") << QList<int>{40, 2, 17, 9} << QList<int>{2}
                              << "4 numeri in 3 terzine garanzia ambo";
        // No entry needs five numbers, so the list stays empty and no description is read.
        QTest::newRow("five, none") << QList<int>{1, 2, 3, 4, 5} << QList<int>{} << "";
    }
    void pickedCountListsItsEntries() {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, entries);
        QFETCH(QString, firstDescription);
        Window w;
        w.ClickNumbers(numbers);
        QCOMPARE(w.ListedEntries(), entries);
        QCOMPARE(w.Label(QStringLiteral("Panel1")),
                 QStringLiteral("Totale numeri: %1").arg(numbers.size()));
        // Picking numbers keeps the entry list in view.
        QCOMPARE(w.RightPage(), 0);
        QVERIFY(w.List()->isColumnHidden(CatalogEntryColumn));
        if (!entries.isEmpty()) {
            // Column 4 of the model holds the description.
            QCOMPARE(w.List()->model()->index(0, 4).data().toString(), firstDescription);
        }
    }

    // The column chooses the filter edit Filtro<column>. A row stays only if the typed text
    // appears in it.
    void filterBarKeepsMatchingRows_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("entries");
        // Case does not count: "ORTO" keeps entry 3, the reduced orthogonal one, but not entry 1,
        // which is only reduced.
        QTest::newRow("kind, other case") << 1 << "ORTO" << QList<int>{3};
        // " 6" keeps entry 1, whose tickets are of six, and drops entry 3, whose tickets are of
        // five.
        QTest::newRow("size") << 3 << " 6" << QList<int>{1};
        // "cinquine" fits only entry 3, whose tickets are of five.
        QTest::newRow("description") << 5 << "cinquine" << QList<int>{3};
        QTest::newRow("nothing matches") << 2 << "terno" << QList<int>{};
    }
    void filterBarKeepsMatchingRows() {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QList<int>, entries);
        Window w;
        w.ClickNumbers(TwelveNumbers);
        auto* filter = w.Find<QLineEdit>(QStringLiteral("Filtro%1").arg(column));
        QTest::keyClicks(filter, text);
        QCOMPARE(w.ListedEntries(), entries);
        // "Azzera" clears the filters, the selection and the list.
        w.Click(QStringLiteral("LbSpeedButton4"));
        QVERIFY(filter->text().isEmpty());
        QVERIFY(w.Checked(QStringLiteral("Numero")).isEmpty());
        QCOMPARE(w.ListedEntries(), QList<int>{});
        // The same twelve numbers list both entries again, so no filter was left behind.
        w.ClickNumbers(TwelveNumbers);
        QCOMPARE(w.ListedEntries(), (QList<int>{1, 3}));
    }

    // Each row gives the numbers clicked and the tickets expected once the first listed entry is
    // chosen.
    void choosingAnEntryLaysItOntoTheNumbers_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("tickets");
        // Entry 1's positions 1 to 12 stand for the picked numbers in ascending order, so its
        // first ticket 1 2 3 4 5 6 becomes 3 6 9 12 15 18. Chosen tickets carry no padding blanks.
        QTest::newRow("reduced on twelve")
            << TwelveNumbers
            << QStringList{Line({3, 6, 9, 12, 15, 18}),    Line({3, 6, 9, 21, 24, 27}),
                           Line({3, 6, 9, 30, 33, 36}),    Line({12, 15, 18, 21, 24, 27}),
                           Line({12, 15, 18, 30, 33, 36}), Line({21, 24, 27, 30, 33, 36})};
        // The columns (positions 1 2 3, then 1 4 5 and 1 6 7), then the slopes.
        QTest::newRow("orthogonal seven")
            << QList<int>{7, 6, 5, 4, 3, 2, 1}
            << QStringList{Line({1, 2, 3}), Line({1, 4, 5}), Line({1, 6, 7}), Line({2, 4, 7}),
                           Line({2, 5, 6}), Line({3, 4, 6}), Line({3, 5, 7})};
    }
    void choosingAnEntryLaysItOntoTheNumbers() {
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, tickets);
        Window w;
        w.ClickNumbers(numbers);
        // Row 0 is the first entry listed: entry 1 for twelve numbers, entry 4 for seven.
        w.ClickListRow(0);
        QCOMPARE(w.Tickets(), tickets);
        QCOMPARE(w.Label(QStringLiteral("Label2")),
                 QStringLiteral("Sistema ridotto a garanzia di ambo - "));
        QCOMPARE(w.Label(QStringLiteral("Label3")),
                 QStringLiteral("Schedine elaborate: %1").arg(tickets.size()));
        // Choosing an entry moves the view to the results page.
        QCOMPARE(w.RightPage(), 1);
    }

    // Entry 1 is chosen first so that the list holds six tickets, which choosing the damaged entry
    // must then clear.
    void aDamagedEntryIsReportedAndListsNothing() {
        Window w;
        w.ClickNumbers(TwelveNumbers);
        w.ClickListRow(0);
        QCOMPARE(w.Tickets().size(), 6);
        // Back on the entry list, where row 1 is clicked.
        w.Find<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(0);
        test::ModalAnswerer answerer;
        // Row 1 is entry 3, whose data is short. One message names the data file, and no ticket is
        // left listed.
        w.ClickListRow(1);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.constFirst().contains(SystemDataFileName),
                 qPrintable(answerer.texts.constFirst()));
        QVERIFY(w.Tickets().isEmpty());
        QCOMPARE(w.Label(QStringLiteral("Label3")), QStringLiteral("Schedine elaborate: 0"));
    }

    void aMissingCatalogueIsReportedOnceAndListsNothing() {
        // The answerer is made before the window, because the message comes as the form opens;
        // QTRY_COMPARE waits for it.
        test::ModalAnswerer answerer;
        Window w(false);
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.constFirst().contains(SystemCatalogFileName));
        // Hiding and showing the form, then picking numbers, must bring no second message. The
        // wait gives any queued message time to show.
        w.form->hide();
        w.form->show();
        w.ClickNumbers(TwelveNumbers);
        QTest::qWait(50);
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(w.ListedEntries(), QList<int>{});
    }

    // Each row gives how many numbers are picked, the size and guarantee asked for, the size the
    // combo shows afterwards, the count of tickets, and the first and last ticket.
    void integralSystem_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("guarantee");
        QTest::addColumn<int>("shownSize");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The numbers are 2, 4, .., 2 × count.
        QTest::newRow("ten, terno in threes")
            << 10 << 3 << 3 << 3 << 120 << Line({2, 4, 6}, 7) << Line({16, 18, 20}, 7);
        // Ten numbers in fives with guarantee 3 give 56 tickets, fewer than the 252 sets of five.
        // They run from 2 4 6 8 10 to 12 14 16 18 20, each with five padding blanks.
        QTest::newRow("ten, terno in fives") << 10 << 5 << 3 << 5 << 56 << Line({2, 4, 6, 8, 10}, 5)
                                             << Line({12, 14, 16, 18, 20}, 5);
        // A size below the guarantee is raised to it. Size 2 with guarantee 4 on six numbers gives
        // the C(6, 4) = 15 sets of four, and the combo then shows 4.
        QTest::newRow("size raised to the guarantee")
            << 6 << 2 << 4 << 4 << 15 << Line({2, 4, 6, 8}, 6) << Line({6, 8, 10, 12}, 6);
        // Five numbers taken five at a time make a single ticket.
        QTest::newRow("size of all numbers")
            << 5 << 5 << 5 << 5 << 1 << Line({2, 4, 6, 8, 10}, 5) << Line({2, 4, 6, 8, 10}, 5);
    }
    void integralSystem() {
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(int, guarantee);
        QFETCH(int, shownSize);
        QFETCH(int, lines);
        QFETCH(QString, first);
        QFETCH(QString, last);
        Window w;
        QList<int> numbers;
        // The numbers are clicked from the highest down, so the ascending tickets show that the
        // window sorts them.
        for (int k = count; k >= 1; --k) {
            numbers << 2 * k;
        }
        w.ClickNumbers(numbers);
        w.Integral(size, guarantee);
        const QStringList tickets = w.Tickets();
        QCOMPARE(tickets.size(), lines);
        QCOMPARE(tickets.constFirst(), first);
        QCOMPARE(tickets.constLast(), last);
        QCOMPARE(w.Combo(QStringLiteral("ComboNumeri"))->currentText(),
                 QStringLiteral("%1 num. per Schedina").arg(shownSize, 2));
        QCOMPARE(w.Label(QStringLiteral("Label3")),
                 QStringLiteral("Schedine elaborate: %1").arg(lines));
        // The names start at guarantee 2, so guarantee 3 reads "terno".
        const QStringList classes{"ambo", "terno", "quaterna", "cinquina"};
        QCOMPARE(w.Label(QStringLiteral("Label2")),
                 QStringLiteral("Sistema integrale a garanzia di ") + classes.at(guarantee - 2));
        QCOMPARE(w.RightPage(), 1);
    }

    // The caption follows the tickets listed: a reduced system's guarantee
    // gives way to the integral system computed after it, and a failed
    // computation names none.
    void captionFollowsTheTicketsListed() {
        Window w;
        w.ClickNumbers(TwelveNumbers);
        w.ClickListRow(0);
        QCOMPARE(w.Label(QStringLiteral("Label2")),
                 QStringLiteral("Sistema ridotto a garanzia di ambo - "));
        // The integral system on the same twelve numbers replaces the chosen entry's tickets and
        // its caption.
        w.Integral(4, 4);
        QCOMPARE(w.Tickets().size(), 495);  // C(12, 4)
        QCOMPARE(w.Label(QStringLiteral("Label2")),
                 QStringLiteral("Sistema integrale a garanzia di quaterna"));
        // Azzera sits on page 0 of PageControl1.
        w.Find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
        w.Click(QStringLiteral("LbSpeedButton4"));  // Azzera: no numbers left
        // Made after Azzera, the answerer catches only the error from computing with no numbers.
        test::ModalAnswerer answerer;
        w.Integral(4, 4);
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(w.Label(QStringLiteral("Label2")), QString());
    }

    void integralSystemErrors_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QList<int>{} << "Nessun numero selezionato";
        QTest::newRow("fewer than a ticket")
            << QList<int>{1, 2, 3, 4} << "Numeri selezionati insufficienti";
    }
    void integralSystemErrors() {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, message);
        Window w;
        // A first computation leaves one ticket in the list, so the empty list at the end shows
        // that a failed computation clears it.
        w.ClickNumbers({1, 2, 3, 4, 5});
        w.Integral(5, 2);
        QCOMPARE(w.Tickets().size(), 1);
        w.Click(QStringLiteral("LbSpeedButton4"));
        w.ClickNumbers(numbers);
        QString title;
        {
            test::ModalAnswerer answerer;
            // Queued before the click, the timer runs inside the message box's own event loop and
            // reads that box's title.
            QTimer::singleShot(0, [&title] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    title = box->windowTitle();
                }
            });
            w.Integral(5, 2);
            QCOMPARE(answerer.texts, QStringList{message});
        }
        QCOMPARE(title, QStringLiteral("Errore"));
        QVERIFY(w.Tickets().isEmpty());
    }

    void randomPickAndTheLargestSystem() {
        Window w;
        // The marks are the counts with systems.
        QCOMPARE(w.Checked(QStringLiteral("Random")), (QList<int>{4, 7, 12}));
        w.PickRandom(12);
        QCOMPARE(w.Checked(QStringLiteral("Numero")).size(), 12);
        // The form's own selection agrees with the checked buttons.
        QCOMPARE(w.form->SelectedNumbers().size(), std::size_t{12});
        QCOMPARE(w.ListedEntries(), (QList<int>{1, 3}));
        // After a random pick, the left tabs are back on page 0.
        QCOMPARE(w.Find<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(), 0);
        w.PickRandom(42);
        // Picking all 42 numbers leaves the marks as they were.
        QCOMPARE(w.Checked(QStringLiteral("Random")), (QList<int>{4, 7, 12}));
        QCOMPARE(w.Checked(QStringLiteral("Numero")).size(), 42);
        w.Integral(5, 5);
        const QStringList tickets = w.Tickets();
        // With all 42 numbers, the list expected holds 22000 tickets, and the first is the lowest
        // five.
        QCOMPARE(tickets.size(), 22000);
        QCOMPARE(tickets.constFirst(), Line({1, 2, 3, 4, 5}, 5));
    }

    void escapeStopsTheComputation() {
        Window w;
        w.PickRandom(20);
        // The Escape key is queued before the computation starts, so it reaches the form while the
        // computation runs.
        QTimer::singleShot(0, [&w] { QTest::keyClick(w.form.get(), Qt::Key_Escape); });
        w.Integral(3, 3);
        QVERIFY(w.Tickets().isEmpty());
        // Escape stops the computation but does not close the window.
        QVERIFY(w.form->isVisible());
        // Nothing is left stopped: the next computation runs whole.
        w.Click(QStringLiteral("LbSpeedButton9"));
        // The combos keep size 3 and guarantee 3, so the second run lists every set of three from
        // the twenty numbers: C(20, 3) = 1140.
        QCOMPARE(w.Tickets().size(), 1140);
    }

    void savedTicketsLoadBack() {
        Window w;
        QTemporaryDir other;
        const QString saved = QDir(other.path()).filePath(QStringLiteral("sistema.txt"));
        QStringList folders;
        QString answer = saved;
        // Answers both file dialogs. It records the folder each dialog starts in and returns
        // answer; an empty answer acts as a cancelled dialog.
        const auto asker = [&](QWidget*, const QString&, const QString& folder, const QString&) {
            folders << folder;
            return answer;
        };
        w.form->setSaveFileNameAsker(asker);
        w.form->setOpenFileNameAsker(asker);
        w.ClickNumbers({5, 1, 3});
        // Three numbers in pairs give the tickets 1 3, 1 5 and 3 5, each padded with eight blanks.
        w.Integral(2, 2);
        w.Click(QStringLiteral("LbSpeedButton6"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every line, the last one included, ends with CR LF.
        QCOMPARE(file.readAll(),
                 (Line({1, 3}, 8) + "\r\n" + Line({1, 5}, 8) + "\r\n" + Line({3, 5}, 8) + "\r\n")
                     .toUtf8());
        // Saving remembers the folder of the chosen file.
        QCOMPARE(w.state.LastTextFolder(), other.path());

        // A cancelled dialog keeps the folder; a chosen file replaces the list.
        answer.clear();
        w.Find<QAction>(QStringLiteral("CaricaDaFile"))->trigger();
        QCOMPARE(w.state.LastTextFolder(), other.path());
        const QString loaded = QDir(other.path()).filePath(QStringLiteral("altro.txt"));
        {
            QFile text(loaded);
            QVERIFY(text.open(QIODevice::WriteOnly));
            // Loaded lines are listed as they stand, including text that is no ticket. A line
            // ended by a lone LF is read too.
            text.write("qualsiasi testo\r\n7 8 9\n");
        }
        answer = loaded;
        w.Find<QAction>(QStringLiteral("CaricaDaFile"))->trigger();
        QCOMPARE(w.Tickets(),
                 (QStringList{QStringLiteral("qualsiasi testo"), QStringLiteral("7 8 9")}));
        QCOMPARE(w.Label(QStringLiteral("Label3")), QStringLiteral("Schedine elaborate: 2"));
        // The first dialog opens in the program folder, and the later ones open in the folder
        // remembered from the save.
        QCOMPARE(folders, (QStringList{w.folder.path(), other.path(), other.path()}));

        // A file that is not text is refused and the list stays.
        {
            QFile binary(loaded);
            QVERIFY(binary.open(QIODevice::WriteOnly));
            // The NUL byte gets the file refused with a single message, and the two lines already
            // loaded stay.
            binary.write(QByteArray("1 2\0 3", 6));
        }
        test::ModalAnswerer answerer;
        w.Find<QAction>(QStringLiteral("CaricaDaFile"))->trigger();
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(w.Tickets().size(), 2);
    }
};

QTEST_MAIN(TestSystemsWindow)
#include "tst_systems_window.moc"
