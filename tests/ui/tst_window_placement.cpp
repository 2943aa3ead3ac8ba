#include "core/ini_file.h"
#include "core/settings.h"
#include "ui/window_placement.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace radar;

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
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
