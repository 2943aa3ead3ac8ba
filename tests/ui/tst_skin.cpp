/*
 * Tests how skins are read and applied. Shipped skin files must load. A .skn file's colours and
 * linked sheet must reach the SkinDefinition and its palette. Broken or oversized files must be
 * refused with an error naming the file at fault. Choosing a skin from the main window's menu must
 * restyle the application and be saved in the settings. ReadableTextColor must reach a contrast of
 * 3 while keeping the hue. Tests that need files write them into a fresh QTemporaryDir, and
 * cleanup restores the built-in look so one test's skin never carries into the next.
 */
#include "core/radar_state.h"
#include "core/skin_file.h"
#include "support/modal_support.h"
#include "ui/main_window.h"
#include "ui/skin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace radar;

namespace {

// A failed open is recorded by QVERIFY, which returns only from this helper, so the calling test
// keeps running and fails on its own checks.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// mkpath also succeeds when the folder already exists, so calling this twice on one directory is
// harmless.
QString SkinsFolder(const QTemporaryDir& dir) {
    QDir(dir.path()).mkpath(SkinFolderName());
    return QDir(dir.path()).filePath(SkinFolderName());
}

}  // namespace

class TestSkin : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QtTest runs this after every test function. Applying a skin changes the application palette,
    // which would otherwise leak into later tests.
    void cleanup() { ApplyBuiltInLook(*qApp); }

    void shippedSkinsLoad() {
        // The comparison checks the exact list and order, so adding a shipped skin means updating
        // this expectation.
        const QStringList names = ListSkinFiles(QStringLiteral(RADAR_SOURCE_DIR "/data"));
        QCOMPARE(names, QStringList({QStringLiteral("default.skn"), QStringLiteral("graphite.skn"),
                                     QStringLiteral("ocean.skn")}));
        for (const QString& name : names) {
            QString error;
            const auto skin =
                LoadSkinFile(SkinFilePath(QStringLiteral(RADAR_SOURCE_DIR "/data"), name), error);
            QVERIFY2(skin.has_value(), qPrintable(error));
        }
    }

    void colorsAndSheetAreRead() {
        QTemporaryDir dir;
        const QString folder = SkinsFolder(dir);
        // Text uses the named colour clWhite, which the loader must read as 255,255,255. The sheet
        // is named relative to the skin's own folder.
        WriteText(
            folder + QStringLiteral("/a.skn"),
            "[Skin]\nFace=#102030\nText=clWhite\nLow=#405060\nHigh=#A0B0C0\nStyleSheet=a.qss\n");
        WriteText(folder + QStringLiteral("/a.qss"), "QPushButton { color: red; }");
        QString error;
        const auto skin = LoadSkinFile(folder + QStringLiteral("/a.skn"), error);
        QVERIFY2(skin.has_value(), qPrintable(error));
        QCOMPARE(skin->face, StoredColor::Rgb(0x10, 0x20, 0x30));
        QCOMPARE(skin->text, StoredColor::Rgb(255, 255, 255));
        QCOMPARE(skin->styleSheet, QStringLiteral("QPushButton { color: red; }"));
        // Face becomes Window, Text becomes WindowText and High becomes Highlight.
        const QPalette palette = SkinPalette(*skin);
        QCOMPARE(palette.color(QPalette::Window), QColor(0x10, 0x20, 0x30));
        QCOMPARE(palette.color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(palette.color(QPalette::Highlight), QColor(0xA0, 0xB0, 0xC0));
    }

    // Each row has one flaw. The first lacks High, the second gives Face only four hex digits, and
    // the third names a sheet that does not exist. The error must name either the skin or the
    // sheet.
    void badSkinsAreRefusedWithTheirName_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("missing colour")
            << QByteArray("[Skin]\nFace=#102030\nText=#000000\nLow=#111111\n");
        QTest::newRow("bad colour")
            << QByteArray("[Skin]\nFace=#1020\nText=#000000\nLow=#111111\nHigh=#222222\n");
        QTest::newRow("missing sheet") << QByteArray(
            "[Skin]\nFace=#102030\nText=#000000\nLow=#111111\nHigh=#222222\nStyleSheet=none.qss\n");
    }
    void badSkinsAreRefusedWithTheirName() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = SkinsFolder(dir) + QStringLiteral("/bad.skn");
        WriteText(path, text);
        QString error;
        QVERIFY(!LoadSkinFile(path, error).has_value());
        QVERIFY2(
            error.contains(QStringLiteral("bad.skn")) || error.contains(QStringLiteral("none.qss")),
            qPrintable(error));
    }

    // A skin and its sheet are a few kilobytes: a runaway file is refused
    // before it is read, whichever of the two it is.
    void filesPastTheirBoundAreRefused_data() {
        QTest::addColumn<qint64>("skinSize");
        QTest::addColumn<qint64>("sheetSize");
        QTest::addColumn<QString>("named");
        // The bound is 1 MiB, 1048576 bytes. A file of exactly that size loads, and one byte more
        // is refused.
        const qint64 most = 1024 * 1024;
        QTest::newRow("largest sheet") << qint64(0) << most << QString();
        QTest::newRow("sheet too large") << qint64(0) << most + 1 << QStringLiteral("big.qss");
        QTest::newRow("skin too large") << most + 1 << qint64(0) << QStringLiteral("big.skn");
    }
    void filesPastTheirBoundAreRefused() {
        QFETCH(qint64, skinSize);
        QFETCH(qint64, sheetSize);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString path = SkinsFolder(dir) + QStringLiteral("/big.skn");
        const QByteArray skin =
            "[Skin]\nFace=#102030\nText=#000000\nLow=#111111\nHigh=#222222\nStyleSheet=big.qss\n";
        // The skin text is padded with newlines up to skinSize. For rows with skinSize 0, max
        // gives no padding, so the file is just the text.
        WriteText(path, skin + QByteArray(std::max<qint64>(0, skinSize - skin.size()), '\n'));
        WriteText(SkinsFolder(dir) + QStringLiteral("/big.qss"), QByteArray(sheetSize, ' '));
        QString error;
        const std::optional<SkinDefinition> loaded = LoadSkinFile(path, error);
        // An empty `named` marks a row that must load. Otherwise the error must name the oversized
        // file.
        QCOMPARE(loaded.has_value(), named.isEmpty());
        if (loaded) {
            // The whole sheet is kept: all 1048576 spaces in the largest-sheet row.
            QCOMPARE(loaded->styleSheet.size(), sheetSize);
        } else {
            QVERIFY2(error.contains(named), qPrintable(error));
        }
    }

    void choosingASkinRestylesAndIsRemembered() {
        QTemporaryDir dir;
        WriteText(SkinsFolder(dir) + QStringLiteral("/blue.skn"),
                  "[Skin]\nFace=#2040A0\nText=#FFFFFF\nLow=#102050\nHigh=#FFCC00\n");
        // The state is rooted in the temporary directory, so the skins folder and the saved
        // settings are isolated from the real ones.
        RadarState state(dir.path());
        const test::ModalCloser closer;  // the missing-archive message
        TFormMain main(state);
        QMenu* skins = main.Menu().SkinMenu();
        // blue.skn is the only file in the folder, so the menu holds one action, titled from the
        // file name.
        QCOMPARE(skins->actions().size(), 1);
        QVERIFY(!skins->actions().first()->isChecked());  // "default.skn" is not there
        QCOMPARE(skins->actions().first()->text(), QStringLiteral("Blue"));
        skins->actions().first()->trigger();
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x20, 0x40, 0xA0));
        // QTRY_COMPARE retries because the main window's palette follows through delivered events,
        // while the application palette is set at once.
        QTRY_COMPARE(main.palette().color(QPalette::Window), QColor(0x20, 0x40, 0xA0));
        QVERIFY(skins->actions().first()->isChecked());
        QCOMPARE(state.Settings().SkinFile, SkinFilePath(dir.path(), QStringLiteral("blue.skn")));
        QCOMPARE(CheckedSkinName(state.Settings().SkinFile), QStringLiteral("blue.skn"));
    }

    void textColoursStayReadable_data() {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        // `kept` says whether the wanted colour is already readable and must come back unchanged.
        QTest::addColumn<bool>("kept");
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << true;
        QTest::newRow("red on a light face")
            << QColor(255, 0, 0) << QColor(0xDC, 0xE8, 0xF2) << true;
        QTest::newRow("yellow on white") << QColor(255, 255, 0) << QColor(Qt::white) << false;
        QTest::newRow("blue on graphite") << QColor(0, 0, 255) << QColor(0x35, 0x3A, 0x41) << false;
        QTest::newRow("red on black") << QColor(255, 0, 0) << QColor(Qt::black) << true;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << false;
    }

    // A text colour the program chooses (the drawn numbers' red and blue) is
    // shaded just enough to read on any skin's background, keeping its hue.
    void textColoursStayReadable() {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shown = ReadableTextColor(wanted, background);
        // Relative luminance: each channel is linearised, then weighted.
        auto luminance = [](const QColor& c) {
            auto f = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * f(c.redF()) + 0.7152 * f(c.greenF()) + 0.0722 * f(c.blueF());
        };
        const double a = luminance(shown);
        const double b = luminance(background);
        // The contrast ratio must be at least 3. For black on white it is (1+0.05)/(0+0.05)=21.
        QVERIFY((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0);
        QCOMPARE(shown == wanted, kept);
        // Greys have no hue (QColor reports -1), so the "white on white" row skips the hue check.
        // A 2-degree tolerance allows for rounding after shading.
        if (wanted.saturation() > 0) {
            QVERIFY(qAbs(shown.hslHue() - wanted.hslHue()) <= 2);
        }
    }

    void missingSkinsFolderGivesAnEmptyMenu() {
        QTemporaryDir dir;
        QVERIFY(ListSkinFiles(dir.path()).isEmpty());
        // A settings path to a skin that does not exist falls back to checking the default skin's
        // name.
        QCOMPARE(CheckedSkinName(QStringLiteral("/nowhere/gone.skn")), DefaultSkinName());
    }
};

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
