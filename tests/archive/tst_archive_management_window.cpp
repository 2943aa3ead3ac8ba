/*
 * Drives the archive menu of the draw entry window end to end against real files in a temporary
 * program folder. Each test builds a Fixture, which writes and loads an archive, then a Windows
 * pair on the fixture's state. It triggers an action while the path asker answers from
 * Windows::path and a MessageReader or ModalCloser, created before the trigger, answers any modal
 * box. Assertions then compare file bytes, the state's archive and period, the displays and the
 * message text against the library functions that compute the same result directly.
 */
#include "archive/archive_management.h"
#include "archive/draw_entry_window.h"
#include "archive/log_file.h"
#include "core/draw_listing.h"
#include "core/radar_state.h"
#include "support/draw_entry_support.h"
#include "support/modal_support.h"
#include "support/test_support.h"
#include "support/window_test_support.h"
#include "tools/sample_archive.h"
#include "ui/clock_status_bar.h"
#include "ui/dot_matrix_display.h"
#include "ui/message_dialog.h"
#include "ui/period_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace radar;

namespace {

// Object names looked up by the menu test and the enablement test; each name must resolve through
// Windows::Action, since the enablement loops call through the result without a null check.
const QStringList ArchiveActions{
    QStringLiteral("ImportAction"),       QStringLiteral("ExportAction"),
    QStringLiteral("NewArchiveAction"),   QStringLiteral("RemoveLastAction"),
    QStringLiteral("CheckArchiveAction"),
};

// A file that cannot be opened reads as an empty array, so comparing against a missing file fails
// on content instead of stopping the test.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The draws an archive of `count` draws from Saturday 6 January 2024 holds.
std::vector<DrawRecord> SampleDraws(int count) {
    // importAddsThroughThePreview relies on the first draws of this sequence matching the ones the
    // fixture's archive holds, since its preview must count ten of thirteen as already present.
    return tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), count, 9);
}

// One import line per draw: "dd/mm/yyyy n1 n2 n3 n4 n5 n6".
QByteArray ImportText(const std::vector<DrawRecord>& draws) {
    // Each line ends with a newline, so the whole text ends with one and splitting it on newlines
    // leaves an empty last element; three draws give four elements.
    QByteArray text;
    for (const DrawRecord& draw : draws) {
        // The date text comes first and each number follows one space, so splitting a line on
        // spaces puts the date in field 0 and the first number in field 1.
        text += DayNumberText(draw.Day).toUtf8();
        for (int number : draw.Numbers) {
            text += ' ' + QByteArray::number(number);
        }
        text += '\n';
    }
    return text;
}

// A program folder with `draws` draws, loaded.
struct Fixture : test::ProgramFolder {
    // The folder is written before LoadDrawArchive runs, so the state reads the freshly prepared
    // archive; state and folder come from the test::ProgramFolder base.
    explicit Fixture(int draws) {
        test::PrepareProgramFolder(folder.path(), draws);
        state.LoadDrawArchive();
    }
    QString FilePath(const QString& name) const { return Path(name); }
    // Reads whichever file the state's archive points at now, so after a new archive is made this
    // follows the new file rather than the fixture's own.
    QByteArray ArchiveBytes() const { return FileBytes(state.Archive().FilePath()); }
};

// The draw entry window and its period window; every path the window asks
// for is `path`.
struct Windows : test::DrawEntryWindows {
    explicit Windows(RadarState& state) : DrawEntryWindows(state) {
        // Each call records the kind and returns the same path whatever kind is asked, so tests
        // read askedKinds to see which dialog the action wanted and that it asked only once.
        entry.SetPathAsker([this](QWidget*, TFormCarica::PathKind kind, const QString&,
                                  const QString&, const QString&) {
            askedKinds.append(kind);
            return path;
        });
    }
    // Returns null when no child has the name; Trigger calls through the result directly.
    QAction* Action(const QString& name) const { return entry.findChild<QAction*>(name); }
    void Trigger(const QString& name) const { Action(name)->trigger(); }
    // Empty until a test sets it, which has to happen before the action is triggered.
    QString path;
    QList<TFormCarica::PathKind> askedKinds;
};

// Keeps the text and the kind of the one message the action raises, answering
// it with `button`.
class MessageReader {
  public:
    // Built before the action it watches, so the closer is ready when the box opens. count rises
    // for each box, so zero proves no message appeared. text stays empty when the box has no
    // TextLabel, kind stays Plain unless the box is a MessageDialog, and no click happens when no
    // button has the given name.
    explicit MessageReader(QString button = QStringLiteral("ButtonOk"))
        : closer_([this, button](QWidget& box) {
              ++count;
              if (auto* label = box.findChild<QLabel*>(QStringLiteral("TextLabel"))) {
                  text = label->text();
              }
              if (auto* message = qobject_cast<MessageDialog*>(&box)) {
                  kind = message->kind();
              }
              if (auto* press = box.findChild<QPushButton*>(button)) {
                  QTest::mouseClick(press, Qt::LeftButton);
              }
          }) {}
    QString text;
    MessageKind kind = MessageKind::Plain;
    int count = 0;

  private:
    // Declared after the fields its lambda writes, so it is built after them and destroyed before
    // them, and the lambda never writes into a field that is already gone.
    test::ModalCloser closer_;
};

}  // namespace

// Each slot builds its own Fixture, so the tests share no files or state.
class TestArchiveManagementWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Only the import action is checked for membership in the button's menu; the other names are
    // only checked to exist with non-empty text.
    void menuHoldsTheActions() {
        Fixture f(3);
        Windows w(f.state);
        auto* button = w.entry.findChild<QToolButton*>(QStringLiteral("ArchiveMenuButton"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("Archivio"));
        QVERIFY(button->menu() != nullptr);
        for (const QString& name : ArchiveActions) {
            QAction* action = w.Action(name);
            QVERIFY2(action != nullptr, qPrintable(name));
            QVERIFY2(!action->text().isEmpty(), qPrintable(name));
        }
        QVERIFY(button->menu()->actions().contains(w.Action(QStringLiteral("ImportAction"))));
    }

    // InsertButton opens an entry and disables every archive action; saving six numbers into the
    // three-draw archive makes it four draws and enables them all again.
    void actionsWaitWhileADrawIsEntered() {
        Fixture f(3);
        Windows w(f.state);
        for (const QString& name : ArchiveActions) {
            QVERIFY2(w.Action(name)->isEnabled(), qPrintable(name));
        }
        w.Click(QStringLiteral("InsertButton"));
        for (const QString& name : ArchiveActions) {
            QVERIFY2(!w.Action(name)->isEnabled(), qPrintable(name));
        }
        w.ClickNumbers({1, 2, 3, 4, 5, 6});
        w.Click(QStringLiteral("SaveButton"));
        QCOMPARE(f.state.Archive().DrawCount(), 4);
        for (const QString& name : ArchiveActions) {
            QVERIFY2(w.Action(name)->isEnabled(), qPrintable(name));
        }
    }

    // The file holds draws 1 to 13 and the archive 1 to 10, so the preview reports 3 to add and 10
    // present. The import must then grow the archive to 13 records, move the period end to 13 and
    // show the index as a four-wide right-aligned number.
    void importAddsThroughThePreview() {
        Fixture f(10);
        Windows w(f.state);
        w.path = f.FilePath(QStringLiteral("import.txt"));
        // The stored ten again and three new ones.
        QVERIFY(test::WriteTextFile(w.path, ImportText(SampleDraws(13))));
        QString summary;
        QString listed;
        // The preview is modal; the closer reads its summary and listing before pressing
        // ButtonImport, which lets the import go on.
        test::ModalCloser closer([&](QWidget& preview) {
            summary = preview.findChild<QLabel*>(QStringLiteral("TextLabel"))->text();
            listed =
                preview.findChild<QPlainTextEdit*>(QStringLiteral("ImportDraws"))->toPlainText();
            QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("ButtonImport")),
                              Qt::LeftButton);
        });
        w.Trigger(QStringLiteral("ImportAction"));
        QCOMPARE(w.askedKinds, QList<TFormCarica::PathKind>{TFormCarica::PathKind::OpenFile});
        QVERIFY2(summary.contains(QStringLiteral("Estrazioni da aggiungere: 3")),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("già presenti in archivio: 10")),
                 qPrintable(summary));
        // Three parts after splitting means the listing has no trailing newline; its first line
        // starts with index 11 padded on both sides.
        const QStringList lines = listed.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("  11  ")), qPrintable(lines.at(0)));

        QCOMPARE(f.state.Archive().DrawCount(), 13);
        QCOMPARE(f.ArchiveBytes().size(), 13 * DrawRecordSize);
        QCOMPARE(f.state.Period().PeriodEnd, 13);
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("  13"));
        // The folder is remembered for the next choice.
        QCOMPARE(f.state.ReportFolders.value(QStringLiteral("Archivio")),
                 QFileInfo(w.path).absolutePath());
    }

    // Cancel on the preview must be the only message (count 1) and must leave the archive file
    // byte for byte as it was.
    void cancelledPreviewWritesNothing() {
        Fixture f(10);
        Windows w(f.state);
        w.path = f.FilePath(QStringLiteral("import.txt"));
        QVERIFY(test::WriteTextFile(w.path, ImportText(SampleDraws(12))));
        const QByteArray before = f.ArchiveBytes();
        MessageReader reader(QStringLiteral("ButtonCancel"));
        w.Trigger(QStringLiteral("ImportAction"));
        QCOMPARE(reader.count, 1);
        QCOMPARE(f.ArchiveBytes(), before);
        QCOMPARE(f.state.Archive().DrawCount(), 10);
    }

    void importWithABadLineNamesItAndWritesNothing() {
        Fixture f(10);
        Windows w(f.state);
        w.path = f.FilePath(QStringLiteral("import.txt"));
        QByteArray text = ImportText(SampleDraws(12));
        // The third line's first number is out of range.
        QList<QByteArray> lines = text.split('\n');
        QList<QByteArray> fields = lines[2].split(' ');
        fields[1] = "43";
        lines[2] = fields.join(' ');
        QVERIFY(test::WriteTextFile(w.path, lines.join('\n')));
        const QByteArray before = f.ArchiveBytes();
        MessageReader reader;
        w.Trigger(QStringLiteral("ImportAction"));
        QCOMPARE(reader.count, 1);
        QCOMPARE(reader.kind, MessageKind::Warning);
        // The plan is built again straight from the same file to get the expected problem text,
        // which the warning must quote together with the file name.
        const ImportPlan plan =
            PlanImportFile(w.path, f.state.Archive(), f.state.Archive().Today());
        QVERIFY(!plan.ok());
        QCOMPARE(plan.problems.front().line, 3);
        QVERIFY2(reader.text.contains(ImportProblemLines(plan).front()), qPrintable(reader.text));
        QVERIFY2(reader.text.contains(QStringLiteral("import.txt")), qPrintable(reader.text));
        QCOMPARE(f.ArchiveBytes(), before);
        QCOMPARE(f.state.Archive().DrawCount(), 10);
    }

    // The whole-archive export ignores the period and covers draws 1 to 12, while the period
    // export covers the fixture's period 3 to 7, set before the window is built.
    void exportWritesTheListing_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("whole archive") << "ExportArchiveAction" << 1 << 12;
        QTest::newRow("period") << "ExportPeriodAction" << 3 << 7;
    }
    void exportWritesTheListing() {
        QFETCH(QString, action);
        QFETCH(int, start);
        QFETCH(int, end);
        Fixture f(12);
        f.state.Period() = AnalysisPeriod{3, 7};
        Windows w(f.state);
        w.path = f.FilePath(QStringLiteral("listing.csv"));
        MessageReader reader;
        w.Trigger(action);
        QCOMPARE(reader.kind, MessageKind::Information);
        QCOMPARE(w.askedKinds, QList<TFormCarica::PathKind>{TFormCarica::PathKind::SaveFile});
        // The written file must equal DrawListingCsv for the row's range, after exactly one
        // SaveFile question.
        QCOMPARE(FileBytes(w.path),
                 DrawListingCsv(f.state.Archive(), AnalysisPeriod{start, end}).toUtf8());
    }

    // Only the file extension differs from the CSV case, so the test expects the format to follow
    // the chosen file's extension.
    void exportAsJson() {
        Fixture f(6);
        Windows w(f.state);
        w.path = f.FilePath(QStringLiteral("listing.json"));
        MessageReader reader;
        w.Trigger(QStringLiteral("ExportArchiveAction"));
        QCOMPARE(FileBytes(w.path), DrawListingJson(f.state.Archive(), AnalysisPeriod{1, 6}));
    }

    // An empty folder has nothing to replace, so no message at all appears; the archive switches
    // to a new empty file there and the displays go blank.
    void newArchiveInAnEmptyFolderTakesNewDraws() {
        Fixture f(5);
        Windows w(f.state);
        const QByteArray oldArchive = f.ArchiveBytes();
        QTemporaryDir newFolder;
        w.path = newFolder.path();
        {
            // Each reader lives in its own scope, so its closer is gone before the next step and
            // counts only this step's messages.
            MessageReader reader;
            w.Trigger(QStringLiteral("NewArchiveAction"));
            QCOMPARE(reader.count, 0);
        }
        QCOMPARE(w.askedKinds, QList<TFormCarica::PathKind>{TFormCarica::PathKind::Folder});
        const QString newPath = QDir(newFolder.path()).filePath(DrawArchive::FileName());
        QVERIFY(QFile::exists(newPath));
        QCOMPARE(f.state.Archive().FilePath(), newPath);
        QCOMPARE(f.state.Archive().DrawCount(), 0);
        QCOMPARE(w.Lcd(QStringLiteral("Number1")), QString());
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QString());

        w.Click(QStringLiteral("InsertButton"));
        w.ClickNumbers({4, 8, 15, 16, 23, 42});
        {
            MessageReader reader;
            w.Click(QStringLiteral("SaveButton"));
            QCOMPARE(reader.count, 0);
        }
        // The first saved draw goes into the new file as exactly one record, the period becomes 1
        // to 1, and the fixture's old archive file keeps its bytes.
        QCOMPARE(FileBytes(newPath).size(), DrawRecordSize);
        QCOMPARE(f.state.Archive().DrawCount(), 1);
        QCOMPARE(f.state.Period(), (AnalysisPeriod{1, 1}));
        QCOMPARE(f.ArchiveBytes().size(), DrawRecordSize);  // the archive in use
        QCOMPARE(FileBytes(f.FilePath(DrawArchive::FileName())), oldArchive);
    }

    // The chosen folder already holds a seven-draw archive, so the action asks first. No leaves
    // its files, the state and the file list untouched; Yes empties that file, keeps a copy of its
    // old bytes beside it and switches the state to it.
    void replacingAnArchiveAsksFirst() {
        Fixture f(5);
        Windows w(f.state);
        QTemporaryDir other;
        test::PrepareProgramFolder(other.path(), 7);
        const QString otherPath = QDir(other.path()).filePath(DrawArchive::FileName());
        const QByteArray otherBytes = FileBytes(otherPath);
        const QStringList filesBefore = QDir(other.path()).entryList(QDir::Files);
        w.path = other.path();
        {
            MessageReader reader(QStringLiteral("ButtonNo"));
            w.Trigger(QStringLiteral("NewArchiveAction"));
            QCOMPARE(reader.count, 1);
            QCOMPARE(reader.kind, MessageKind::Confirmation);
        }
        QCOMPARE(FileBytes(otherPath), otherBytes);
        QCOMPARE(QDir(other.path()).entryList(QDir::Files), filesBefore);
        QCOMPARE(f.state.Archive().FilePath(), f.FilePath(DrawArchive::FileName()));
        QCOMPARE(f.state.Archive().DrawCount(), 5);
        // The answerer presses Yes on each box and keeps their texts in order, so two texts means
        // the question and then the notice naming the copy.
        test::ModalAnswerer answerer(QStringLiteral("ButtonYes"));
        w.Trigger(QStringLiteral("NewArchiveAction"));
        // The question, then where the old archive is kept.
        QCOMPARE(answerer.texts.size(), 2);
        QVERIFY2(answerer.texts.at(0).contains(QStringLiteral("copia datata")),
                 qPrintable(answerer.texts.at(0)));
        QVERIFY(QFile::exists(otherPath));
        QCOMPARE(FileBytes(otherPath).size(), 0);
        QCOMPARE(f.state.Archive().FilePath(), otherPath);
        QCOMPARE(f.state.Archive().DrawCount(), 0);
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QString());
        // The status bar panel's tooltip shows the new archive path with native separators.
        QCOMPARE(w.entry.StatusBar()->findChild<QLabel*>(QStringLiteral("TextPanel2"))->toolTip(),
                 QDir::toNativeSeparators(otherPath));

        // Every old draw is kept, byte for byte, in the one new file the
        // message names.
        const QStringList added = test::NewFiles(other.path(), filesBefore);
        // Exactly one file appeared in the folder, byte-identical to the old archive, and the
        // second message quotes its native path.
        QCOMPARE(added.size(), 1);
        const QString kept = QDir(other.path()).filePath(added.first());
        QCOMPARE(FileBytes(kept), otherBytes);
        QVERIFY2(answerer.texts.at(1).contains(QDir::toNativeSeparators(kept)),
                 qPrintable(answerer.texts.at(1)));

        // A restart, a new state on the same settings file, opens the new
        // archive.
        RadarState restarted(f.folder.path());
        QVERIFY(restarted.LoadSettings().ok);
        QCOMPARE(restarted.Archive().FilePath(), otherPath);
        QVERIFY(restarted.LoadDrawArchive().ok());
        QCOMPARE(restarted.Archive().DrawCount(), 0);
    }

    // Removing draw 10: a period ending at 10 ends at 9, a period of draw 10 alone becomes 9 to 9,
    // and a period ending before it stays as it was.
    void removeLastAfterYes_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("newEnd");
        QTest::newRow("period to the newest draw") << 1 << 10 << 1 << 9;
        QTest::newRow("period of the newest draw only") << 10 << 10 << 9 << 9;
        QTest::newRow("period before it stays") << 2 << 5 << 2 << 5;
    }
    void removeLastAfterYes() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, newStart);
        QFETCH(int, newEnd);
        Fixture f(10);
        f.state.Period() = AnalysisPeriod{start, end};
        Windows w(f.state);
        const QByteArray before = f.ArchiveBytes();
        // The numbers, date and log line of draw 10 are taken before the removal, since afterwards
        // that draw no longer exists to ask about.
        const QString numbers = f.state.Archive().DrawNumbersText(10);
        const QString date = f.state.Archive().DrawDateText(10);
        const QString logLine = RemovedDrawLogLine(f.state.Archive(), 10);
        MessageReader reader(QStringLiteral("ButtonYes"));
        w.Trigger(QStringLiteral("RemoveLastAction"));
        QCOMPARE(reader.count, 1);
        QVERIFY2(reader.text.contains(numbers), qPrintable(reader.text));
        QVERIFY2(reader.text.contains(date), qPrintable(reader.text));
        // The file is cut to its first nine records, each unchanged, and the index display shows 9
        // right-aligned.
        QCOMPARE(f.ArchiveBytes(), before.left(9 * DrawRecordSize));
        QCOMPARE(f.state.Archive().DrawCount(), 9);
        QCOMPARE(w.Lcd(QStringLiteral("IndexDisplay")), QStringLiteral("   9"));
        QCOMPARE(f.state.Period(), (AnalysisPeriod{newStart, newEnd}));
        const QByteArray log =
            FileBytes(LogFilePath(f.state.ProgramFolder(), QStringLiteral("VelmoraRadar")));
        QVERIFY2(log.contains(logLine.toUtf8()), log.constData());
    }

    // No must change nothing and must not even create the log file, so the log is written only on
    // an actual removal.
    void removeLastNothingOnNo() {
        Fixture f(10);
        Windows w(f.state);
        const QByteArray before = f.ArchiveBytes();
        MessageReader reader(QStringLiteral("ButtonNo"));
        w.Trigger(QStringLiteral("RemoveLastAction"));
        QCOMPARE(reader.count, 1);
        QCOMPARE(f.ArchiveBytes(), before);
        QCOMPARE(f.state.Archive().DrawCount(), 10);
        QCOMPARE(f.state.Period(), (AnalysisPeriod{1, 10}));
        QVERIFY(
            !QFile::exists(LogFilePath(f.state.ProgramFolder(), QStringLiteral("VelmoraRadar"))));
    }

    // A clean check gives an Information box whose text equals the check's lines joined with
    // newlines.
    void checkOfACleanArchive() {
        Fixture f(10);
        Windows w(f.state);
        MessageReader reader;
        w.Trigger(QStringLiteral("CheckArchiveAction"));
        QCOMPARE(reader.kind, MessageKind::Information);
        const ArchiveCheck check = CheckArchiveFile(f.state.Archive().FilePath());
        QVERIFY(check.clean());
        QCOMPARE(reader.text, ArchiveCheckText(check).join(QLatin1Char('\n')));
    }

    void checkOfADamagedArchive() {
        Fixture f(10);
        Windows w(f.state);
        // Half a record at the end of the file.
        QByteArray bytes = f.ArchiveBytes();
        // Half a record of 0x01 bytes after the last whole one leaves the file short of a whole
        // number of records; WriteTextFile only puts these raw bytes back.
        bytes.append(QByteArray(DrawRecordSize / 2, '\x01'));
        QVERIFY(test::WriteTextFile(f.state.Archive().FilePath(), bytes));
        MessageReader reader;
        w.Trigger(QStringLiteral("CheckArchiveAction"));
        QCOMPARE(reader.kind, MessageKind::Warning);
        const ArchiveCheck check = CheckArchiveFile(f.state.Archive().FilePath());
        QVERIFY(!check.clean());
        QCOMPARE(reader.text, ArchiveCheckText(check).join(QLatin1Char('\n')));
    }

    void longFindingsAreCounted() {
        // The fixture starts empty and its file is then overwritten with forty bad draws; the
        // check reads the file from its path, so the loaded state does not need to hold them.
        Fixture f(0);
        // Every draw has a number out of range: far more findings than a
        // message shows.
        std::vector<DrawRecord> draws = SampleDraws(40);
        for (DrawRecord& draw : draws) {
            draw.Numbers[0] = 43;
        }
        QVERIFY(WriteArchiveFile(f.state.Archive().FilePath(), draws).ok());
        Windows w(f.state);
        MessageReader reader;
        w.Trigger(QStringLiteral("CheckArchiveAction"));
        QCOMPARE(reader.kind, MessageKind::Warning);
        const QStringList all = ArchiveCheckText(CheckArchiveFile(f.state.Archive().FilePath()));
        QVERIFY(all.size() > 20);
        // The message keeps the first 20 finding lines and adds one line counting the rest; with
        // 45 lines in all it would show 21 lines, the last counting 25 more.
        const QStringList shown = reader.text.split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), 21);
        QCOMPARE(shown.mid(0, 20), all.mid(0, 20));
        QCOMPARE(shown.last(), QStringLiteral("... e altre %1 righe").arg(all.size() - 20));
    }
};

// QTEST_MAIN rather than the appless form used elsewhere, as these tests build widgets.
QTEST_MAIN(TestArchiveManagementWindow)
#include "tst_archive_management_window.moc"
