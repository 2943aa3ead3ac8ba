/*
 * Checks how windows keep their screen placement in the settings file: a stored value is four
 * numbers, top, left, height and width, read back onto a widget, written from one, and judged as
 * user-chosen or not. The dialog base class is driven through two small subclasses; it restores
 * the placement when KeepPlacement is called in the constructor and saves it when the window is
 * destroyed. On showing it either centres the window on its owner or leaves it where it was,
 * keeping the whole frame on the screen. Each case works in its own temporary folder, so no
 * settings outlive it.
 */
#include "core/ini_file.h"
#include "core/radar_state.h"
#include "core/settings.h"
#include "ui/radar_dialog.h"
#include "ui/report_pane.h"
#include "ui/window_placement.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace radar;

namespace {

// The smallest window built on the shared base: a report pane and a title.
class SampleWindow : public RadarDialog {
  public:
    // KeepPlacement comes last, after the pane is laid out and the texts applied; the test then
    // finds the stored size already in place.
    SampleWindow(RadarState& state, QWidget* owner)
        : RadarDialog(state.SettingsFile(), QStringLiteral("FormSample"), owner) {
        pane = new ReportPane(state, QStringLiteral("Sample"), this);
        (new QVBoxLayout(this))->addWidget(pane);
        ApplyTexts();
        KeepPlacement();
    }
    // Counts calls; the test expects exactly one after construction, the explicit call in the
    // constructor.
    void ApplyTexts() override {
        ++textsApplied;
        setWindowTitle(QStringLiteral("sample"));
    }
    // Counts showings, so the test can tell that the base calls Shown() once per show().
    void Shown() override { ++shown; }

    ReportPane* pane = nullptr;
    int textsApplied = 0;
    int shown = 0;
};

// A window that stays where the user left it, as most do, rather than being
// centred each time it is shown.
class StayingWindow : public RadarDialog {
  public:
    StayingWindow(RadarState& state, QWidget* owner)
        : RadarDialog(state.SettingsFile(), QStringLiteral("FormStaying"), owner,
                      WhenShown::StayPut) {
        (new QVBoxLayout(this))->addWidget(new ReportPane(state, QStringLiteral("Sample"), this));
        KeepPlacement();
    }
    void ApplyTexts() override {}
};

// Integer centre from width and height; for a width of 4 starting at 0 it gives 2 where
// QRect::center() gives 1, and it is applied to both frames alike.
QPoint CentreOf(const QRect& rect) {
    return {rect.left() + rect.width() / 2, rect.top() + rect.height() / 2};
}

}  // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void restoreSetsTopLeftHeightWidth() {
        QTemporaryDir folder;
        IniFile file(QDir(folder.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
        // The order is top, left, height, width, so 10,20,300,400 puts the window at x 20, y 10,
        // 400 wide and 300 high.
        file.SetValue(PlacementSection, QStringLiteral("FormRitardi"),
                      QStringLiteral("10,20,300,400"));
        QWidget window;
        RestoreWindowPlacement(window, file, QStringLiteral("FormRitardi"));
        QCOMPARE(window.y(), 10);
        QCOMPARE(window.x(), 20);
        QCOMPARE(window.height(), 300);
        QCOMPARE(window.width(), 400);
    }

    void malformedValueKeepsDefault() {
        QTemporaryDir folder;
        IniFile file(QDir(folder.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
        // One part that is not a number makes the value unusable; the size is not taken from it
        // and comes out 383 by 282.
        file.SetValue(PlacementSection, QStringLiteral("FormCalendari"),
                      QStringLiteral("10,20,abc,400"));
        QWidget window;
        RestoreWindowPlacement(window, file, QStringLiteral("FormCalendari"));
        QCOMPARE(window.size(), QSize(383, 282));
    }

    void saveThenRestoreRoundTrips() {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("VelmoraRadar.ini"));
        {
            IniFile file(path);
            QWidget window;
            window.move(33, 44);
            window.resize(321, 123);
            SaveWindowPlacement(window, file, PlacementSection, QStringLiteral("FormMain"));
        }
        IniFile reread(path);
        QVERIFY(reread.Load().ok);
        // move(33, 44) and resize(321, 123) are stored as 44,33,123,321: y, x, height, width.
        QCOMPARE(reread.Value(PlacementSection, QStringLiteral("FormMain")),
                 std::optional<QString>(QStringLiteral("44,33,123,321")));
        QWidget restored;
        RestoreWindowPlacement(restored, reread, QStringLiteral("FormMain"));
        QCOMPARE(restored.pos(), QPoint(33, 44));
        QCOMPARE(restored.size(), QSize(321, 123));
    }

    // A window keeps its placement under its name: restored when made, saved
    // when it goes; each showing calls Shown() and centres it on its owner.
    void windowBaseKeepsPlacementAndCentres() {
        QTemporaryDir folder;
        RadarState state(folder.path());
        // Width 300 and height 200 must already apply when the constructor returns.
        state.SettingsFile().SetValue(PlacementSection, QStringLiteral("FormSample"),
                                      QStringLiteral("40,50,200,300"));
        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        owner.show();
        {
            SampleWindow window(state, &owner);
            QCOMPARE(window.size(), QSize(300, 200));
            QCOMPARE(window.textsApplied, 1);
            window.show();
            QCOMPARE(window.shown, 1);
            // The stored position is ignored on showing: the frame is centred on the owner's
            // frame, within one pixel for rounding.
            const QPoint centre = owner.frameGeometry().center();
            QVERIFY(qAbs(window.frameGeometry().center().x() - centre.x()) <= 1);
            QVERIFY(qAbs(window.frameGeometry().center().y() - centre.y()) <= 1);
            window.hide();
            window.move(70, 80);
            window.resize(310, 210);
        }
        // Destroying the window at the end of the block saves where it was left, again as y, x,
        // height, width.
        QCOMPARE(state.SettingsFile().Value(PlacementSection, QStringLiteral("FormSample")),
                 std::optional<QString>(QStringLiteral("80,70,210,310")));
    }

    // Wherever it opens, a window's frame, title bar included, is whole on the
    // screen: centred on its owner when the user never placed it, else where
    // it was left, or back on the screen when that place is gone.
    void windowOpensWhollyOnScreen_data() {
        QTest::addColumn<QString>("remembered");  // "" for none
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QPoint>("left");  // the frame's top left; (-1, -1) for any
        QTest::newRow("never placed: centred on its owner")
            << "" << QRect(100, 150, 600, 400) << true << QPoint(-1, -1);
        // Centring on an owner at the very top would put the title bar above the screen, so the
        // frame opens at 0,0 instead.
        QTest::newRow("never placed, owner at the top: title bar on screen")
            << "" << QRect(0, 0, 300, 120) << false << QPoint(0, 0);
        // Stored top 40 and left 50 become the frame's top left (50, 40), so the title bar counts
        // in the remembered place.
        QTest::newRow("placed by the user: stays there")
            << "40,50,200,300" << QRect(100, 150, 600, 400) << false << QPoint(50, 40);
        // A place far beyond the screen is pulled back; only that the frame is whole on screen is
        // checked, not where.
        QTest::newRow("placed on a monitor now gone: back on screen")
            << "3000,4000,200,300" << QRect(100, 150, 600, 400) << false << QPoint(-1, -1);
        QTest::newRow("larger than the screen: shrunk, frame and all")
            << "0,0,5000,5000" << QRect(100, 150, 600, 400) << false << QPoint(0, 0);
    }

    void windowOpensWhollyOnScreen() {
        QFETCH(QString, remembered);
        QFETCH(QRect, owner);
        QFETCH(bool, centred);
        QFETCH(QPoint, left);
        QTemporaryDir folder;
        RadarState state(folder.path());
        if (!remembered.isEmpty()) {
            state.SettingsFile().SetValue(PlacementSection, QStringLiteral("FormStaying"),
                                          remembered);
        }
        QWidget main;
        main.setGeometry(owner);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        StayingWindow window(state, &main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        const QRect screen = window.screen()->availableGeometry();
        // The frame must be taller than the client area, or the containment check could pass with
        // the title bar off screen.
        QVERIFY(frame.height() > window.height());  // the frame is counted
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        if (centred) {
            const QPoint offset = CentreOf(frame) - CentreOf(main.frameGeometry());
            QVERIFY(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1);
        } else if (left != QPoint(-1, -1)) {
            QCOMPARE(frame.topLeft(), left);
        }
    }

    // Only a place the user chose counts: older files hold the default's
    // corner for every window, shown or not.
    void rememberedPlacementIsOneTheUserChose_data() {
        QTest::addColumn<QString>("stored");  // "" for none
        QTest::addColumn<bool>("remembered");
        QTest::newRow("nothing stored") << "" << false;
        // A 0,0 corner is what older files hold for windows never moved, so it does not count as
        // remembered whatever the size.
        QTest::newRow("the default's corner") << "0,0,376,687" << false;
        QTest::newRow("moved by the user") << "10,20,376,687" << true;
        // Fewer than four numbers, or one that is not a number, is not a remembered place.
        QTest::newRow("not four numbers") << "10,20,abc" << false;
    }
    void rememberedPlacementIsOneTheUserChose() {
        QFETCH(QString, stored);
        QFETCH(bool, remembered);
        QTemporaryDir folder;
        IniFile file(QDir(folder.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
        if (!stored.isEmpty()) {
            file.SetValue(PlacementSection, QStringLiteral("FormEstrazioni"), stored);
        }
        QCOMPARE(HasRememberedPlacement(file, QStringLiteral("FormEstrazioni")), remembered);
    }

    void onlyTheFirstShowingOfAnUnplacedWindowIsCentred_data() {
        QTest::addColumn<bool>("eachTime");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<bool>("centres");
        // eachTime centres on every showing; otherwise a window is centred only on its first
        // showing and only if it was never placed.
        QTest::newRow("centred by design, again") << true << true << true << true;
        QTest::newRow("first showing, never placed") << false << false << false << true;
        QTest::newRow("first showing, placed before") << false << false << true << false;
        QTest::newRow("shown before in this run") << false << true << false << false;
    }
    void onlyTheFirstShowingOfAnUnplacedWindowIsCentred() {
        QFETCH(bool, eachTime);
        QFETCH(bool, shownBefore);
        QFETCH(bool, remembered);
        QFETCH(bool, centres);
        QCOMPARE(CentresWhenShown(eachTime, shownBefore, remembered), centres);
    }

    // Esc typed in a report pane closes the window, as it does anywhere else.
    void escapeInAReportPaneClosesTheWindow() {
        QTemporaryDir folder;
        RadarState state(folder.path());
        SampleWindow window(state, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.pane->setFocus();
        // The key is sent to the pane itself; the window must end hidden with the Rejected result
        // that Esc gives a QDialog.
        QTest::keyClick(window.pane, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
