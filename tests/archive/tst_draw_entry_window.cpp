/*
 * Exercises the draw entry window against a real RadarState loaded from a temporary program
 * folder. It covers entering a draw by clicking numbers, pasting a results page from the
 * clipboard, viewing and editing the clipboard, and updating over HTTP from a fake server or the
 * reference draw server. Each test builds a Fixture (folder, settings, archive) and a Windows
 * helper over its state, then drives buttons by object name. It checks LCD texts, button states,
 * the status panel, the archive file bytes and the period end. Network tests poll with QTRY until
 * the update button stops reading "Interrompi", bounded by NetworkWait.
 */
#include "archive/draw_service.h"
#include "core/radar_state.h"
#include "support/draw_entry_support.h"
#include "support/fake_http_server.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "tools/draw_server.h"
#include "tools/sample_archive.h"
#include "archive/clipboard_window.h"
#include "ui/clock_status_bar.h"
#include "ui/dot_matrix_display.h"
#include "archive/draw_entry_window.h"
#include "ui/period_window.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace radar;

namespace {

// Milliseconds the QTRY macros wait for a request to arrive or an update to finish before the test
// fails.
constexpr int NetworkWait = 15000;

// A program folder with `draws` draws from Saturday 6 January 2024 (or from
// `firstDay`), loaded together with `settings`.
struct Fixture {
    // state is built from folder.path(), which works only because folder is declared before state.
    // With a nonzero firstDay the prepared archive file is overwritten with generated draws
    // starting that day, before settings and archive are read back from disk.
    explicit Fixture(int draws, const QByteArray& settings = {}, DayNumber firstDay = 0)
        : state(folder.path()) {
        test::PrepareProgramFolder(folder.path(), draws, settings);
        if (firstDay != 0) {
            WriteArchiveFile(state.Archive().FilePath(), tools::GenerateDraws(firstDay, draws, 9));
        }
        state.LoadSettings();
        state.LoadDrawArchive();
    }
    // Reads the archive file as it is on disk now, so tests can compare exactly which records were
    // appended. An unreadable file gives an empty array.
    QByteArray FileBytes() const {
        QFile file(state.Archive().FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder;
    RadarState state;
};

// The draw entry window with a period window for the same state.
struct Windows : test::DrawEntryWindows {
    using DrawEntryWindows::DrawEntryWindows;
    // Text of status bar panel 0, where weekday warnings, paste and update results appear.
    QString Panel() const { return entry.StatusBar()->panelText(0); }
    // The update counts as idle once the button caption no longer starts with "Interrompi", the
    // caption it shows while a request runs. The QTRY waits poll this.
    bool UpdateIdle() const {
        return !Button(QStringLiteral("UpdateButton"))
                    ->text()
                    .startsWith(QStringLiteral("Interrompi"));
    }
};

// Closes the message box the action under test raises, whenever it appears
// (at once or after an answer from the network), and keeps its text. Stops
// watching when it goes out of scope, so it never closes a later test's box.
class MessageCatcher {
  public:
    QString text;

  private:
    // Runs on each modal box as it appears and keeps the TextLabel's text. If the box has no such
    // label it keeps the box's object name instead, so a test can still tell which box was raised.
    test::ModalCloser closer_{[this](QWidget& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("TextLabel"));
        text = label != nullptr ? label->text() : box.objectName();
    }};
};

// Builds the exact bytes one saved draw should append to the archive file, from its date, its year
// and month ordinals and its numbers. Tests use it to compare the file byte for byte.
QByteArray RecordBytes(const QDate& date, int yearNo, int monthNo,
                       const std::array<int, NumbersPerDraw>& numbers) {
    const auto bytes = DrawRecord::ForDraw(DayNumberFromDate(date.day(), date.month(), date.year()),
                                           yearNo, monthNo, numbers)
                           .ToBytes();
    return QByteArray(bytes.data(), DrawRecordSize);
}

// INI text for the [Web] group, naming the service base address and the UpdateTimeout value the
// window reads when it updates.
QString Settings(const QString& service, int timeout) {
    return QStringLiteral("[Web]\nDrawService=%1\nUpdateTimeout=%2\n").arg(service).arg(timeout);
}

}  // namespace

class TestDrawEntryWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Empties the system clipboard before every test, so paste and clipboard tests never see text
    // left by an earlier test.
    void init() { QGuiApplication::clipboard()->clear(); }

    // Fixture draws start Saturday 6 January 2024 and alternate Saturday and Wednesday: 6, 10, 13,
    // 17, 20, 24, 27, 31 January. With 5 draws the last is Saturday the 20th, so Wednesday the
    // 24th is proposed as the 6th of year and month. With 8 draws the last is Wednesday the 31st,
    // so Saturday 3 February is proposed as year ordinal 9 and month ordinal 1.
    void insertProposesTheNextDraw_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QDate>("proposed");  // null: today
        QTest::addColumn<int>("yearNo");
        QTest::addColumn<int>("monthNo");
        QTest::newRow("after a Saturday, the Wednesday") << 5 << QDate(2024, 1, 24) << 6 << 6;
        QTest::newRow("after a Wednesday, the Saturday") << 4 << QDate(2024, 1, 20) << 5 << 5;
        QTest::newRow("a new month restarts") << 8 << QDate(2024, 2, 3) << 9 << 1;
        QTest::newRow("empty archive: today") << 0 << QDate() << 1 << 1;
    }
    void insertProposesTheNextDraw() {
        QFETCH(int, draws);
        QFETCH(QDate, proposed);
        QFETCH(int, yearNo);
        QFETCH(int, monthNo);
        Fixture f(draws);
        Windows w(f.state);
        // Before Insert the displays show the newest draw, with numbers below 10 padded with a
        // leading space to two characters. An empty archive leaves them blank.
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            const int number = f.state.Archive().DrawNumber(draws, k);
            const QString shown = draws == 0    ? QString()
                                  : number < 10 ? QStringLiteral(" %1").arg(number)
                                                : QString::number(number);
            QCOMPARE(w.Lcd(QStringLiteral("Number%1").arg(k)), shown);
        }
        QVERIFY(!w.Button(QStringLiteral("SaveButton"))->isEnabled());

        // Insert starts an entry. The calendar and date show the proposed day, and the index is
        // draws + 1 right-aligned in four characters ("   6" for 5 draws). The number displays
        // clear, and the archive stays unchanged until Save. Paste and Update are disabled while
        // entering.
        w.Click(QStringLiteral("InsertButton"));
        const QDate day = proposed.isNull() ? QDate::currentDate() : proposed;
        QCOMPARE(w.entry.Calendar()->selectedDate(), day);
        QCOMPARE(w.Lcd(QStringLiteral("DateDisplay")), day.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("%1").arg(draws + 1, 4));
        QCOMPARE(w.Lcd(QStringLiteral("YearDisplay")), QStringLiteral("%1").arg(yearNo, 4));
        QCOMPARE(w.Lcd(QStringLiteral("MonthDisplay")), QStringLiteral("%1").arg(monthNo, 4));
        QCOMPARE(w.Lcd(QStringLiteral("Number1")), QString());
        QCOMPARE(f.state.Archive().DrawCount(), draws);
        QVERIFY(w.Button(QStringLiteral("SaveButton"))->isEnabled());
        QVERIFY(!w.Button(QStringLiteral("PasteButton"))->isEnabled());
        QVERIFY(!w.Button(QStringLiteral("UpdateButton"))->isEnabled());
        // Only a proposed drawing day is checked for the absence of the warning and the red date.
        // Today's date can fall on any weekday.
        if (!proposed.isNull()) {
            QCOMPARE(w.Panel(), QString());
            QVERIFY(w.Display(QStringLiteral("DateDisplay"))->litColor() != QColor(255, 0, 0));
        }
    }

    void clickedDrawIsSaved() {
        Fixture f(5);
        Windows w(f.state);
        const QByteArray before = f.FileBytes();
        w.Click(QStringLiteral("InsertButton"));
        // The picks fill Number1 onward in click order. A picked number's button is disabled, and
        // it stays disabled after the sixth pick.
        w.ClickNumbers({7, 3, 42, 15, 9});
        QVERIFY(!w.Button(QStringLiteral("NumberButton7"))->isEnabled());
        w.ClickNumbers({28});
        QVERIFY(!w.Button(QStringLiteral("NumberButton7"))->isEnabled());
        QCOMPARE(w.Lcd(QStringLiteral("Number1")), QStringLiteral(" 7"));
        QCOMPARE(w.Lcd(QStringLiteral("Number3")), QStringLiteral("42"));

        // Saving appends exactly one record, for 24 January with ordinals 6 and 6. It moves the
        // period end to the new draw and ends the entry: Save is disabled and Paste is enabled
        // again.
        w.Click(QStringLiteral("SaveButton"));
        QCOMPARE(f.FileBytes(),
                 before + RecordBytes(QDate(2024, 1, 24), 6, 6, {7, 3, 42, 15, 9, 28}));
        QCOMPARE(f.state.Archive().DrawCount(), 6);
        QCOMPARE(f.state.Period().PeriodEnd, 6);
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("   6"));
        QVERIFY(!w.Button(QStringLiteral("SaveButton"))->isEnabled());
        QVERIFY(w.Button(QStringLiteral("PasteButton"))->isEnabled());
    }

    // A number cannot be clicked twice; a draw with a display left empty is
    // refused; closing the window abandons the entry.
    void incompleteDrawIsRefused() {
        Fixture f(5);
        Windows w(f.state);
        const QByteArray before = f.FileBytes();
        w.Click(QStringLiteral("InsertButton"));
        // The second click on 7 is ignored, so 3 lands in Number2 and Number3 stays empty. Save
        // then names the 3rd number as missing.
        w.ClickNumbers({7, 7, 3});
        QCOMPARE(w.Lcd(QStringLiteral("Number2")), QStringLiteral(" 3"));
        QCOMPARE(w.Lcd(QStringLiteral("Number3")), QString());

        // Built before the click, so it is already watching when the refusal box opens.
        const MessageCatcher message;
        w.Click(QStringLiteral("SaveButton"));
        QCOMPARE(message.text,
                 QStringLiteral("Il 3° numero dell'estrazione manca o non è valido."));
        QCOMPARE(f.FileBytes(), before);
        QCOMPARE(f.state.Archive().DrawCount(), 5);

        // Closing during an entry abandons it. On showing again the window displays the newest
        // stored draw, index 5, and the number buttons are disabled because they only work while
        // entering.
        w.entry.close();
        w.entry.show();
        QVERIFY(!w.entry.IsEntering());
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("   5"));
        QCOMPARE(w.Lcd(QStringLiteral("Number1")),
                 QStringLiteral("%1").arg(f.state.Archive().DrawNumber(5, 1), 2));
        QVERIFY(!w.Button(QStringLiteral("SaveButton"))->isEnabled());
        QVERIFY(w.Button(QStringLiteral("PasteButton"))->isEnabled());
        QVERIFY(!w.Button(QStringLiteral("NumberButton3"))->isEnabled());  // only while entering
        QCOMPARE(f.FileBytes(), before);
    }

    // Starting again forgets the abandoned entry: every number can be picked,
    // the picks fill the displays from the first, and a seventh is refused.
    void newEntryStartsClean() {
        Fixture f(5);
        Windows w(f.state);
        w.Click(QStringLiteral("InsertButton"));
        w.ClickNumbers({11, 12, 13});
        // A second Insert during an entry restarts it and re-enables the numbers picked so far.
        w.Click(QStringLiteral("InsertButton"));
        for (int n = 1; n <= HighestNumber; ++n) {
            QVERIFY(w.Button(QStringLiteral("NumberButton%1").arg(n))->isEnabled());
        }
        QCOMPARE(w.Lcd(QStringLiteral("Number1")), QString());
        w.ClickNumbers({12, 40, 1, 2, 3, 4});
        // All displays are full after six picks, so the seventh pick is ignored, its button stays
        // enabled and no display changes.
        w.ClickNumbers({5});
        const QStringList expected{QStringLiteral("12"), QStringLiteral("40"),
                                   QStringLiteral(" 1"), QStringLiteral(" 2"),
                                   QStringLiteral(" 3"), QStringLiteral(" 4")};
        for (int k = 0; k < NumbersPerDraw; ++k) {
            QCOMPARE(w.Lcd(QStringLiteral("Number%1").arg(k + 1)), expected.at(k));
        }
        QVERIFY(w.Button(QStringLiteral("NumberButton5"))->isEnabled());

        w.Click(QStringLiteral("SaveButton"));
        QCOMPARE(f.state.Archive().DrawCount(), 6);
        // The stored numbers come back as two-digit fields joined by hyphens, in the order they
        // were picked.
        QCOMPARE(f.state.Archive().DrawNumbersText(6), QStringLiteral("12-40-01-02-03-04"));
    }

    void wrongWeekdayWarnsButSaves() {
        Fixture f(5);
        Windows w(f.state);
        const QByteArray before = f.FileBytes();
        w.Click(QStringLiteral("InsertButton"));
        // Choosing a Sunday raises the weekday warning in the panel and turns the date display red
        // on black, but it does not block saving.
        w.entry.Calendar()->setSelectedDate(QDate(2024, 1, 21));  // a Sunday
        QCOMPARE(w.Panel(),
                 QStringLiteral("Attenzione al giorno della settimana! Potrebbe essere errato"));
        DotMatrixDisplay* date = w.Display(QStringLiteral("DateDisplay"));
        QCOMPARE(date->text(), QStringLiteral("21/01/2024"));
        QCOMPARE(date->litColor(), QColor(255, 0, 0));
        QCOMPARE(date->unlitColor(), QColor(128, 0, 0));
        QCOMPARE(date->backgroundColor(), QColor(Qt::black));

        // Double-clicking an ordinal restarts it, and the draw keeps the 1.
        QTest::mouseDClick(w.Display(QStringLiteral("MonthDisplay")), Qt::LeftButton);
        // Only the month ordinal restarts; the year ordinal stays 6, so the record gets ordinals 6
        // and 1. The warning clears once the draw is saved.
        QCOMPARE(w.Lcd(QStringLiteral("MonthDisplay")), QStringLiteral("   1"));
        w.ClickNumbers({1, 2, 3, 4, 5, 6});
        w.Click(QStringLiteral("SaveButton"));
        QCOMPARE(f.FileBytes(), before + RecordBytes(QDate(2024, 1, 21), 6, 1, {1, 2, 3, 4, 5, 6}));
        QCOMPARE(w.Panel(), QString());
    }

    void paste_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QByteArray>("record");  // empty: nothing written
        const QDate jan6(2024, 1, 6);
        // Template of a results page: %1 is the draw number within its year, %2 the date, %3 the
        // winning numbers. The Jolly line follows the numbers.
        const QString page = QStringLiteral(
            "Risultati del concorso\nConcorso N. %1\n%2\nCombinazione vincente\n%3\nJolly 11\n");
        QTest::newRow("good page")
            << 5 << jan6
            << page.arg(6).arg(QStringLiteral("24/01/2024"), QStringLiteral("5 12 18 23 37 41"))
            << QString() << RecordBytes(QDate(2024, 1, 24), 6, 6, {5, 12, 18, 23, 37, 41});
        // 104 draws from Wednesday 3 January 2024 fill that year. A page for draw 1 on 1 January
        // 2025 is accepted with year and month ordinals both restarting at 1.
        QTest::newRow("first of the year after a hundred")
            << 104 << QDate(2024, 1, 3)
            << page.arg(1).arg(QStringLiteral("01/01/2025"), QStringLiteral("40 2 33 8 19 27"))
            << QString() << RecordBytes(QDate(2025, 1, 1), 1, 1, {40, 2, 33, 8, 19, 27});
        // Draw 5 is already in the archive, so the paste is refused with a warning and nothing is
        // written.
        QTest::newRow("already stored")
            << 5 << jan6
            << page.arg(5).arg(QStringLiteral("20/01/2024"), QStringLiteral("5 12 18 23 37 41"))
            << QStringLiteral(
                   "L'archivio è già aggiornato o è da troppo tempo che non viene aggiornato...")
            << QByteArray();
        // A double space yields an empty token where a number belongs, and the warning quotes it
        // as "".
        QTest::newRow("two blanks between numbers")
            << 5 << jan6
            << page.arg(6).arg(QStringLiteral("24/01/2024"), QStringLiteral("5 12  18 23 37 41"))
            << QStringLiteral("Il testo incollato contiene \"\" dove serve un numero.")
            << QByteArray();
        QTest::newRow("empty clipboard")
            << 5 << jan6 << QString() << QStringLiteral("La clipboard è vuota") << QByteArray();
    }
    void paste() {
        QFETCH(int, draws);
        QFETCH(QDate, firstDay);
        QFETCH(QString, clipboard);
        QFETCH(QString, warning);
        QFETCH(QByteArray, record);
        // firstDay is turned into a day number so the Fixture rewrites the archive starting on
        // that day.
        Fixture f(draws, {}, DayNumberFromDate(firstDay.day(), firstDay.month(), firstDay.year()));
        Windows w(f.state);
        // The user had ended the period before the newest draw.
        w.period.EndCalendar()->setSelectedDate(firstDay.addDays(7));
        const AnalysisPeriod period = f.state.Period();
        QVERIFY(period.PeriodEnd < draws);
        const QByteArray before = f.FileBytes();
        QGuiApplication::clipboard()->setText(clipboard);

        const MessageCatcher message;
        w.Click(QStringLiteral("PasteButton"));
        // The clipboard window always receives the pasted text, even when it is empty or refused.
        QCOMPARE(w.entry.ClipboardWindow()->Text(), clipboard);
        QCOMPARE(f.FileBytes(), before + record);
        if (record.isEmpty()) {
            QCOMPARE(message.text, warning);
            QCOMPARE(f.state.Period(), period);
        } else {
            QCOMPARE(f.state.Archive().DrawCount(), draws + 1);
            QCOMPARE(f.state.Period().PeriodEnd, draws + 1);
            QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("%1").arg(draws + 1, 4));
            QVERIFY(message.text.isEmpty());
        }
    }

    void clipboardWindowShowsAndReplacesTheText() {
        Fixture f(5);
        Windows w(f.state);
        QGuiApplication::clipboard()->setText(QStringLiteral("Concorso N. 6"));
        QString shown;
        // Stands in for the user: it reads the clipboard window's text, replaces it and presses
        // Close. This shows that an edit made there is written back to the system clipboard and
        // that Close hides the window.
        const test::ModalCloser closer([&shown](QWidget& window) {
            auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("ClipboardText"));
            shown = text->toPlainText();
            text->setPlainText(QStringLiteral("Concorso N. 7"));
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("CloseButton")),
                              Qt::LeftButton);
        });
        w.Click(QStringLiteral("ViewClipboardButton"));
        QCOMPARE(shown, QStringLiteral("Concorso N. 6"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Concorso N. 7"));
        QVERIFY(!w.entry.ClipboardWindow()->isVisible());
    }

    void updateAddsTheNewDraws_data() {
        // A reference archive of 8 generated draws from 6 January. Its draws 6 to 8 are what a
        // service would send after the fixture's 5.
        const DrawArchive more = [] {
            DrawArchive archive;
            archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 8, 9));
            return archive;
        }();
        const auto line = [&more](int index) {
            return DrawServiceLine(more, index) + QLatin1Char('\n');
        };
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("warning");  // a piece of it
        // Draws are taken only in sequence: after 6, draw 8 is skipped because 7 is still missing,
        // then 7 is added, so 2 are added.
        QTest::newRow("next, skipped, next") << line(6) + line(8) + line(7) << 2 << QString();
        QTest::newRow("nothing new") << NoNewDrawsLine() + QLatin1Char('\n') << 0 << QString();
        // Draw 7 carries 43 and is rejected with a warning naming it. Draw 8 then has no
        // predecessor, so only draw 6 is added.
        QTest::newRow("number out of range")
            << line(6) + QStringLiteral("7|2024-01-27|7|7|1|2|3|4|5|43|\n") + line(8) << 1
            << QStringLiteral("43");
        // An answer without the next draw, or with ordinals off the calendar,
        // is an error the window shows.
        QTest::newRow("next draw missing")
            << line(7) + line(8) << 0 << QStringLiteral("non contiene l'estrazione 6");
        // Year ordinal 60 where 6 is expected is rejected as off the calendar.
        QTest::newRow("year ordinal off the calendar")
            << QStringLiteral("6|2024-01-24|60|6|1|2|3|4|5|6|\n") << 0
            << QStringLiteral("dovrebbero essere 6 e 6");
    }
    void updateAddsTheNewDraws() {
        QFETCH(QString, answer);
        QFETCH(int, added);
        QFETCH(QString, warning);
        test::FakeHttpServer fake;
        // The fake answers each request with status 200 and this body.
        fake.Answer(200, answer.toUtf8());
        Fixture f(5, Settings(fake.BaseAddress(), 2).toUtf8());
        Windows w(f.state);
        // The button caption names the configured service host.
        QCOMPARE(w.Button(QStringLiteral("UpdateButton"))->text(),
                 QStringLiteral("Aggiorna da Internet (127.0.0.1)"));
        const QByteArray before = f.FileBytes();
        // The expected records come from the same generator call the reference archive used,
        // extended to 5 + added draws.
        const auto expected = tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 5 + added, 9);

        const MessageCatcher message;
        w.Click(QStringLiteral("UpdateButton"));
        QTRY_VERIFY_WITH_TIMEOUT(w.UpdateIdle(), NetworkWait);
        // The request body, after the header terminator, sends the number of stored draws, 5.
        QVERIFY(fake.LastRequest().endsWith("\r\n\r\nestrazione=5"));
        QByteArray grown = before;
        // Expected file: the original bytes plus the generator's records 5 to 4 + added
        // (zero-based), in order.
        for (int i = 5; i < 5 + added; ++i) {
            grown +=
                QByteArray(expected[static_cast<std::size_t>(i)].ToBytes().data(), DrawRecordSize);
        }
        QCOMPARE(f.FileBytes(), grown);
        QCOMPARE(f.state.Archive().DrawCount(), 5 + added);
        QCOMPARE(f.state.Period().PeriodEnd, 5 + added);
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("%1").arg(5 + added, 4));
        // The panel reports the count even when it is 0, as in the "nothing new" row and the rows
        // that end with an error.
        QCOMPARE(
            w.Panel(),
            QStringLiteral("operazione effettuata con successo %1 estrazioni aggiunte").arg(added));
        if (warning.isEmpty()) {
            QVERIFY(message.text.isEmpty());
        } else {
            QVERIFY2(message.text.contains(warning), qPrintable(message.text));
        }
        QVERIFY(w.Button(QStringLiteral("PasteButton"))->isEnabled());
        QVERIFY(!w.entry.findChild<QProgressBar*>()->isVisible());
    }

    // The whole way, from the window to the reference service and back.
    void updateThroughTheReferenceService() {
        // A separate folder with 9 draws is served by the reference server on a port the system
        // picks. A returned port of 0 means listening failed.
        QTemporaryDir master;
        test::PrepareProgramFolder(master.path(), 9);
        tools::DrawServerOptions options;
        options.archivePath = QDir(master.path()).filePath(DrawArchive::FileName());
        tools::DrawServer server(options);
        const quint16 port = server.Listen(0);
        QVERIFY(port != 0);
        Fixture f(5, Settings(QStringLiteral("http://127.0.0.1:%1").arg(port), 10).toUtf8());
        Windows w(f.state);
        w.Click(QStringLiteral("UpdateButton"));
        QTRY_VERIFY_WITH_TIMEOUT(w.UpdateIdle(), NetworkWait);
        QFile copy(QDir(master.path()).filePath(DrawArchive::FileName()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // After the update the local archive is byte-identical to the master's, and the period
        // ends at its 9th draw.
        QCOMPARE(f.FileBytes(), copy.readAll());
        QCOMPARE(f.state.Period().PeriodEnd, 9);
    }

    void updateEndsWithoutDraws_data() {
        QTest::addColumn<QString>("service");  // "down", "stalled", "stop", "close"
        QTest::addColumn<QString>("panel");
        QTest::newRow("service down") << "down"
                                      << "Collegamento non riuscito... il servizio rifiuta il "
                                         "collegamento: non è in funzione all'indirizzo indicato";
        QTest::newRow("no answer in time")
            << "stalled"
            << "Collegamento non riuscito... il servizio non ha risposto in tempo";
        QTest::newRow("Interrompi") << "stop"
                                    << "Aggiornamento interrotto";
        QTest::newRow("window closed") << "close"
                                       << "Aggiornamento interrotto";
    }
    void updateEndsWithoutDraws() {
        QFETCH(QString, service);
        QFETCH(QString, panel);
        test::FakeHttpServer fake;
        // The fake accepts connections but never answers, so only a timeout or the user ends the
        // update.
        fake.Stall();
        QString address = fake.BaseAddress();
        if (service == QLatin1String("down")) {
            // The probe holds a free local port only inside this block. Once it is destroyed,
            // nothing listens there and the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            address = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        // Only the "stalled" row uses the short timeout. The longer one leaves the other rows to
        // end by refusal or by the user.
        Fixture f(5, Settings(address, service == QLatin1String("stalled") ? 1 : 30).toUtf8());
        Windows w(f.state);
        const QByteArray before = f.FileBytes();
        // The width is taken once the window is exposed, so the later comparison measures the
        // laid-out window.
        QVERIFY(QTest::qWaitForWindowExposed(&w.entry));
        const int width = w.entry.width();

        w.Click(QStringLiteral("UpdateButton"));
        QCOMPARE(w.Panel(), QStringLiteral("Collegamento in corso... attendere "));
        QCOMPARE(w.Button(QStringLiteral("UpdateButton"))->text(), QStringLiteral("Interrompi"));
        QVERIFY(!w.Button(QStringLiteral("InsertButton"))->isEnabled());
        QVERIFY(!w.Button(QStringLiteral("PasteButton"))->isEnabled());
        QVERIFY(w.entry.findChild<QProgressBar*>()->isVisible());
        if (service == QLatin1String("stop") || service == QLatin1String("close")) {
            // Stopping or closing is done only after the fake has received the request, so the
            // interruption cancels a request in flight.
            QTRY_COMPARE_WITH_TIMEOUT(fake.Requests(), 1, NetworkWait);
            if (service == QLatin1String("stop")) {
                w.Click(QStringLiteral("UpdateButton"));
            } else {
                w.entry.close();
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.UpdateIdle(), NetworkWait);
        // The program's own words, never the network library's.
        QCOMPARE(w.Panel(), panel);
        // However long, the message leaves the window its width; its panel's
        // tip shows it whole.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(w.entry.width(), width);
        QCOMPARE(w.entry.StatusBar()->findChild<QLabel*>(QStringLiteral("TextPanel1"))->toolTip(),
                 panel);
        QCOMPARE(f.FileBytes(), before);
        QVERIFY(w.Button(QStringLiteral("InsertButton"))->isEnabled());
        QVERIFY(!w.entry.findChild<QProgressBar*>()->isVisible());
    }
};

// QTEST_MAIN supplies main() and the application object and runs the private slots. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDrawEntryWindow)
#include "tst_draw_entry_window.moc"
