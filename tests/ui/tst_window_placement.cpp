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
    SampleWindow(RadarState& state, QWidget* owner)
        : RadarDialog(state.SettingsFile(), QStringLiteral("FormSample"), owner) {
        pane = new ReportPane(state, QStringLiteral("Sample"), this);
        (new QVBoxLayout(this))->addWidget(pane);
        ApplyTexts();
        KeepPlacement();
    }
    void ApplyTexts() override {
        ++textsApplied;
        setWindowTitle(QStringLiteral("sample"));
    }
    void Shown() override { ++shown; }

    ReportPane* pane = nullptr;
    int textsApplied = 0;
    int shown = 0;
};

}  // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void restoreSetsTopLeftHeightWidth() {
        QTemporaryDir folder;
        IniFile file(QDir(folder.path()).filePath(QStringLiteral("VelmoraRadar.ini")));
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
            const QPoint centre = owner.frameGeometry().center();
            QVERIFY(qAbs(window.frameGeometry().center().x() - centre.x()) <= 1);
            QVERIFY(qAbs(window.frameGeometry().center().y() - centre.y()) <= 1);
            window.hide();
            window.move(70, 80);
            window.resize(310, 210);
        }
        QCOMPARE(state.SettingsFile().Value(PlacementSection, QStringLiteral("FormSample")),
                 std::optional<QString>(QStringLiteral("80,70,210,310")));
    }

    // Esc typed in a report pane closes the window, as it does anywhere else.
    void escapeInAReportPaneClosesTheWindow() {
        QTemporaryDir folder;
        RadarState state(folder.path());
        SampleWindow window(state, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.pane->setFocus();
        QTest::keyClick(window.pane, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
