/*
 * Tests the splash, tips and about windows along with the pure helpers they use: the per-byte
 * blend that lays the logo over a captured screen, tip index clamping and wrap-around, and the
 * painted logo, mask, banner and icon pictures. Each window test builds a RadarState over a
 * settings file in a fresh temporary subfolder, builds the dialog on it, shows it, and then checks
 * named child widgets and the settings. Language tests install a stub translator, push the queued
 * LanguageChange events through, and check the new texts. They then remove the translator and
 * check that the original texts come back. Changes to the application font and palette are undone
 * by scope guards, so later tests see the defaults.
 */
#include "core/ini_file.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "core/settings.h"
#include "online/about_window.h"
#include "online/splash_blend.h"
#include "online/splash_window.h"
#include "online/tips.h"
#include "online/tips_window.h"
#include "core/skin_file.h"
#include "ui/program_logo.h"
#include "ui/skin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include "support/test_support.h"

#include <array>
#include <cstdint>
#include <memory>

using namespace radar;

namespace {

using test::StubTranslator;

// Installing or removing a translator only posts LanguageChange events. Sending them here makes
// widgets retranslate right away, so the comparisons that follow see the new texts without running
// an event loop.
void DeliverLanguageChange() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Returns null when no child of type T has that object name, so callers check the result before
// using it.
template <typename T>
T* Child(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Reads the first byte of pixel x in row y, which assumes a three-byte-per-pixel format such as
// RGB888. logoAndMask checks that all three channels are equal, so the first byte stands for the
// whole pixel.
int MaskAt(const QImage& mask, int x, int y) {
    return mask.constScanLine(y)[3 * x];
}

}  // namespace

class TestSplashTipsAbout : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;

    // Each test gets a fresh settings file in its own subfolder.
    std::unique_ptr<RadarState> NewState() {
        // The counter is static, so it keeps counting across data rows and test functions. No two
        // states share a folder, and settings never leak from one test into the next.
        static int serial = 0;
        const QString path = folder_.filePath(QString::number(++serial));
        QDir().mkpath(path);
        auto state = std::make_unique<RadarState>(path);
        // Settings are loaded before the state is returned, so values a test assigns afterwards
        // override what was loaded, not the other way round.
        state->LoadSettings();
        return state;
    }

  private Q_SLOTS:
    // Every state folder lives under this directory, so a failed creation would make all later
    // tests meaningless.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // --- blending -------------------------------------------------------

    void blendByte_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("logo");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expected");
        // Each row's expected value is consistent with (screen*(256-mask) + logo*mask) / 256,
        // truncated. For example, mask 255 with white over black gives 255*255/256 = 254.0, so
        // 254, while white over white gives (255 + 255*255)/256 = 255.
        QTest::newRow("mask 0 keeps the screen") << 200 << 10 << 0 << 200;
        QTest::newRow("mask 0 keeps black under white") << 0 << 255 << 0 << 0;
        QTest::newRow("mask 255 gives the logo") << 200 << 10 << 255 << 10;
        QTest::newRow("mask 255 white over black") << 0 << 255 << 255 << 254;
        QTest::newRow("mask 255 white over white") << 255 << 255 << 255 << 255;
        // Traced through the same rule: (100*128 + 200*128)/256 = 150, and for the next row
        // (40*192 + 240*64)/256 = 23040/256 = 90.
        QTest::newRow("mask 128 halfway") << 100 << 200 << 128 << 150;
        QTest::newRow("mask 64 a quarter") << 40 << 240 << 64 << 90;
    }

    void blendByte() {
        QFETCH(int, screen);
        QFETCH(int, logo);
        QFETCH(int, mask);
        QFETCH(int, expected);
        const auto s = static_cast<std::uint8_t>(screen);
        const auto l = static_cast<std::uint8_t>(logo);
        const auto m = static_cast<std::uint8_t>(mask);
        std::uint8_t result = 0;
        BlendOverScreen(&s, &l, &m, &result, 1);
        QCOMPARE(int(result), expected);
    }

    void blendTreatsEachByteOnItsOwnAndWorksInPlace() {
        std::array<std::uint8_t, 5> screen{10, 20, 30, 40, 50};
        const std::array<std::uint8_t, 5> logo{250, 250, 250, 250, 250};
        const std::array<std::uint8_t, 5> mask{0, 255, 128, 0, 255};
        // Output and screen point to the same buffer, and the count is 4, so the fifth byte must
        // stay 50. Byte 2 gives (20*1 + 250*255)/256 = 249, and byte 3 gives (30 + 250)*128/256 =
        // 140.
        BlendOverScreen(screen.data(), logo.data(), mask.data(), screen.data(), 4);
        const std::array<std::uint8_t, 5> expected{10, 249, 140, 40, 50};
        QCOMPARE(screen, expected);
    }

    // --- tip index ------------------------------------------------------

    void tipIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("clamped");
        QTest::addColumn<int>("next");
        // Clamping keeps the index within 0..count-1. The next index is one past the clamped value
        // and wraps to 0 after the last tip. With no tips, both results are 0.
        QTest::newRow("first") << 0 << 7 << 0 << 1;
        QTest::newRow("middle") << 3 << 7 << 3 << 4;
        QTest::newRow("last wraps") << 6 << 7 << 6 << 0;
        QTest::newRow("one past the end") << 7 << 7 << 6 << 0;
        QTest::newRow("far past the end") << 1000 << 7 << 6 << 0;
        // Next is taken from the clamped index, so -4 becomes 0 and then 1, not -3.
        QTest::newRow("negative") << -4 << 7 << 0 << 1;
        QTest::newRow("single tip") << 0 << 1 << 0 << 0;
        QTest::newRow("no tips") << 3 << 0 << 0 << 0;
    }

    void tipIndex() {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, clamped);
        QFETCH(int, next);
        QCOMPARE(ClampTipIndex(index, count), clamped);
        QCOMPARE(NextTipIndex(index, count), next);
    }

    // --- tips window ----------------------------------------------------

    void showingStartsAtStoredTip_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("storedAfterShowing");
        // Showing displays the tip at the clamped stored index and then stores the following
        // index. A stored 6 shows tip 6 and saves 0, so the next showing starts at the first tip.
        QTest::newRow("seventh") << 6 << 6 << 0 << 0;
        QTest::newRow("one past the end") << 7 << 6 << 0 << 0;
        QTest::newRow("far past the end") << 50 << 6 << 0 << 0;
        QTest::newRow("negative") << -3 << 0 << 1 << 1;
        QTest::newRow("fourth") << 3 << 3 << 4 << 4;
    }

    void showingStartsAtStoredTip() {
        QFETCH(int, stored);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, storedAfterShowing);
        auto state = NewState();
        // Set before the window is built, so the first show reads this value.
        state->Settings().ActualTip = stored;
        TFormTips tips(*state);
        auto* text = Child<QLabel>(tips, "TipText");
        auto* next = Child<QPushButton>(tips, "NextTipButton");
        QVERIFY(text != nullptr && next != nullptr);

        tips.show();
        const QStringList all = TFormTips::Tips();
        // The data rows assume exactly seven tips. A different count would change every clamp and
        // wrap expectation above.
        QCOMPARE(all.size(), qsizetype(7));
        QCOMPARE(text->text(), all.at(first));
        // The stored index has already moved on to the next tip before any click, so every showing
        // starts at a different tip.
        QCOMPARE(state->Settings().ActualTip, storedAfterShowing);

        // The click advances to the next tip on screen. The stored value was checked before it and
        // is not checked after it.
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(text->text(), all.at(second));
    }

    void sevenClicksComeBackToFirstTip() {
        auto state = NewState();
        state->Settings().ActualTip = 2;
        TFormTips tips(*state);
        auto* text = Child<QLabel>(tips, "TipText");
        auto* next = Child<QPushButton>(tips, "NextTipButton");
        tips.show();
        const QString firstShown = text->text();
        QSet<QString> seen{firstShown};
        // Seven clicks over seven tips must visit each tip once and land back on the first tip
        // shown. The seen set therefore ends with exactly seven distinct texts.
        for (int k = 0; k < 7; ++k) {
            QTest::mouseClick(next, Qt::LeftButton);
            seen.insert(text->text());
        }
        QCOMPARE(text->text(), firstShown);
        QCOMPARE(seen.size(), qsizetype(7));
        // Show stored 3 (one past the first tip, 2). The seven clicks leave the stored index
        // unchanged.
        QCOMPARE(state->Settings().ActualTip, 3);
    }

    void startUpCheckBoxIsHiddenAndFollowsSetting_data() {
        QTest::addColumn<bool>("stored");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void startUpCheckBoxIsHiddenAndFollowsSetting() {
        QFETCH(bool, stored);
        auto state = NewState();
        state->Settings().ShowTipsOnStartUp = stored;
        TFormTips tips(*state);
        auto* check = Child<QCheckBox>(tips, "ShowTipsCheck");
        QVERIFY(check != nullptr);
        tips.show();
        // The box is hidden but still carries the stored value, so it is tested through its
        // checked state.
        QVERIFY(!check->isVisible());
        QCOMPARE(check->isChecked(), stored);

        // The box is made visible before the click, because the setting must follow a real toggle
        // of the widget.
        check->show();
        QTest::mouseClick(check, Qt::LeftButton);
        // The setting changes as soon as the box is toggled, without the window being closed.
        QCOMPARE(state->Settings().ShowTipsOnStartUp, !stored);
    }

    void tipsCloseButtonClosesAndIsDefault_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("click") << false;
        QTest::newRow("escape key") << true;
    }

    void tipsCloseButtonClosesAndIsDefault() {
        QFETCH(bool, escape);
        auto state = NewState();
        TFormTips tips(*state);
        auto* close = Child<QPushButton>(tips, "CloseButton");
        QVERIFY(close != nullptr);
        // The close button is the default button, and Escape closes the dialog just as a click on
        // it does. Both rows end with the window hidden.
        QVERIFY(close->isDefault());
        tips.show();
        QVERIFY(tips.isVisible());
        if (escape) {
            QTest::keyClick(&tips, Qt::Key_Escape);
        } else {
            QTest::mouseClick(close, Qt::LeftButton);
        }
        QVERIFY(!tips.isVisible());
    }

    void tipsWindowFitsEveryTip_data() {
        QTest::addColumn<double>("fontScale");
        QTest::newRow("normal font") << 1.0;
        QTest::newRow("large font") << 1.7;
    }

    void tipsWindowFitsEveryTip() {
        QFETCH(double, fontScale);
        const QFont normal = QApplication::font();
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * fontScale);
        QApplication::setFont(font);
        // QVERIFY returns from the function on failure. The guard puts the normal font back even
        // then, so a failing row cannot leave every later test with the enlarged font.
        auto restoreFont = qScopeGuard([&] { QApplication::setFont(normal); });

        auto state = NewState();
        TFormTips tips(*state);
        auto* text = Child<QLabel>(tips, "TipText");
        auto* next = Child<QPushButton>(tips, "NextTipButton");
        auto* close = Child<QPushButton>(tips, "CloseButton");
        tips.show();
        QVERIFY(tips.width() >= 300);
        QVERIFY(tips.height() >= 157);
        QVERIFY(close->geometry().right() < tips.width());
        // The Next button must not be squeezed below its preferred width, even at the larger font.
        QVERIFY(next->width() >= next->sizeHint().width());
        for (int k = 0; k < 7; ++k) {
            // A wrapped label needs heightForWidth pixels at its current width. If that exceeds
            // its actual height, the tip named in the failure message is cut off.
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                     qPrintable(text->text()));
            QTest::mouseClick(next, Qt::LeftButton);
        }
    }

    void windowsCentreOnMainWindow_data() {
        QTest::addColumn<bool>("about");
        QTest::newRow("tips") << false;
        QTest::newRow("about") << true;
    }

    void windowsCentreOnMainWindow() {
        QFETCH(bool, about);
        auto state = NewState();
        QWidget main;
        // The main window is placed away from the screen origin, so a dialog that ignores its
        // parent could not pass by accident.
        main.setGeometry(200, 150, 700, 500);
        main.show();
        std::unique_ptr<QDialog> window;
        if (about) {
            window = std::make_unique<TFormAbout>(*state, &main);
        } else {
            window = std::make_unique<TFormTips>(*state, &main);
        }
        window->show();
        const QPoint mainCentre = main.frameGeometry().center();
        const QPoint ownCentre = window->frameGeometry().center();
        // Centring goes by the client size, so window frames may shift it a little.
        QVERIFY2((mainCentre - ownCentre).manhattanLength() <= 6,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(mainCentre.x())
                                .arg(mainCentre.y())
                                .arg(ownCentre.x())
                                .arg(ownCentre.y())));
    }

    void tipsPlacementRestoredAndSaved() {
        auto state = NewState();
        // Placement values are written top, left, height, width. The stored 30,50 therefore
        // becomes the position x=50, y=30.
        state->SettingsFile().SetValue(PlacementSection, QStringLiteral("FormTips"),
                                       QStringLiteral("30,50,157,300"));
        QSize size;
        {
            TFormTips tips(*state);
            QCOMPARE(tips.pos(), QPoint(50, 30));
            tips.move(40, 60);
            size = tips.size();
        }
        // A separate IniFile reads the file from disk, which proves the placement was saved rather
        // than only held in memory.
        IniFile reread(state->SettingsFile().Path());
        QVERIFY(reread.Load().ok);
        // After move(40, 60), the saved value starts 60,40, which is top then left, followed by
        // the height and the width.
        QCOMPARE(reread.Value(PlacementSection, QStringLiteral("FormTips")),
                 std::optional<QString>(
                     QStringLiteral("60,40,%1,%2").arg(size.height()).arg(size.width())));
    }

    void tipsFollowLanguageChange() {
        auto state = NewState();
        state->Settings().ActualTip = 1;
        TFormTips tips(*state);
        auto* text = Child<QLabel>(tips, "TipText");
        auto* next = Child<QPushButton>(tips, "NextTipButton");
        tips.show();
        const QString italian = text->text();
        const QString nextItalian = next->text();

        // The stub maps the current Italian texts to English, so whatever text tip 1 and the Next
        // button show gets translated.
        StubTranslator english({
            {italian, QStringLiteral("Press F1 anywhere to open the help.")},
            {nextItalian, QStringLiteral("Next Tip")},
        });
        QVERIFY(QCoreApplication::installTranslator(&english));
        DeliverLanguageChange();
        QCOMPARE(text->text(), QStringLiteral("Press F1 anywhere to open the help."));
        QCOMPARE(next->text(), QStringLiteral("Next Tip"));
        // Tips() translates each time it is called, so after the language change it returns the
        // English text too.
        QCOMPARE(TFormTips::Tips().at(1), QStringLiteral("Press F1 anywhere to open the help."));

        QVERIFY(QCoreApplication::removeTranslator(&english));
        DeliverLanguageChange();
        // Removing the translator and delivering the change again must restore the original texts
        // exactly.
        QCOMPARE(text->text(), italian);
        QCOMPARE(next->text(), nextItalian);
    }

    // --- about box ------------------------------------------------------

    void aboutShowsProductAndVersion() {
        auto state = NewState();
        TFormAbout about(*state);
        about.show();
        auto* product = Child<QLabel>(about, "ProductLabel");
        auto* version = Child<QLabel>(about, "VersionLabel");
        QVERIFY(product != nullptr && version != nullptr);
        QCOMPARE(product->text(), ApplicationTitle());
        QVERIFY2(version->text().contains(ProgramVersion()), qPrintable(version->text()));
        // The version label holds more than the bare version string. The language test below shows
        // that the extra part is a translatable prefix.
        QVERIFY(version->text() != ProgramVersion());
        auto* picture = Child<QLabel>(about, "LogoPicture");
        QVERIFY(picture != nullptr);
        QVERIFY(!picture->pixmap().isNull());
        // The logo pixmap's device-independent width must fit inside the dialog.
        QVERIFY(picture->pixmap().deviceIndependentSize().width() <= about.width());
    }

    void aboutLinksToMakerSite_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << QString()
                                 << QStringLiteral("https://www.velmoralotto.example/");
        QTest::newRow("from settings") << QStringLiteral("https://velmora.test/radar")
                                       << QStringLiteral("https://velmora.test/radar");
    }

    void aboutLinksToMakerSite() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        auto state = NewState();
        // The key is written only when the row supplies a value. The default row therefore tests
        // what happens when the Web/MakerSite entry is absent.
        if (!stored.isEmpty()) {
            state->SettingsFile().SetValue(QStringLiteral("Web"), QStringLiteral("MakerSite"),
                                           stored);
        }
        TFormAbout about(*state);
        about.show();
        auto* link = Child<QLabel>(about, "LinkLabel");
        QVERIFY(link != nullptr);
        // The label opens its link itself, so the check is that the href attribute carries the
        // expected target.
        QVERIFY(link->openExternalLinks());
        QVERIFY2(link->text().contains(QStringLiteral("href=\"%1\"").arg(expected)),
                 qPrintable(link->text()));
    }

    void aboutCloseButtonClosesAndIsFlat() {
        auto state = NewState();
        TFormAbout about(*state);
        auto* close = Child<QPushButton>(about, "CloseButton");
        QVERIFY(close != nullptr);
        QVERIFY(close->isFlat());
        about.show();
        QVERIFY(about.isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void aboutFollowsLanguageChange() {
        auto state = NewState();
        TFormAbout about(*state);
        about.show();
        auto* version = Child<QLabel>(about, "VersionLabel");
        const QString italian = version->text();
        // Only the prefix is translated, so the English label must be that prefix followed by the
        // unchanged version.
        StubTranslator english({{QStringLiteral("Versione "), QStringLiteral("Version ")}});
        QVERIFY(QCoreApplication::installTranslator(&english));
        DeliverLanguageChange();
        QCOMPARE(version->text(), QStringLiteral("Version ") + ProgramVersion());
        QVERIFY(QCoreApplication::removeTranslator(&english));
        DeliverLanguageChange();
        QCOMPARE(version->text(), italian);
    }

    // --- pictures -------------------------------------------------------

    void logoAndMask_data() {
        QTest::addColumn<QSize>("size");
        // The rows cover the default size, half of it, and wide and tall shapes, so the picture
        // must follow any aspect ratio.
        QTest::newRow("splash") << QSize(492, 426);
        QTest::newRow("half") << QSize(246, 213);
        QTest::newRow("wide") << QSize(478, 200);
        QTest::newRow("tall") << QSize(120, 300);
    }

    void logoAndMask() {
        QFETCH(QSize, size);
        const QImage logo = PaintProgramLogo(size);
        const QImage mask = PaintLogoMask(size);
        QCOMPARE(logo.size(), size);
        QCOMPARE(mask.size(), size);
        QCOMPARE(mask.format(), QImage::Format_RGB888);

        // The mask is the logo's opacity: it has see-through parts, solid
        // parts and soft edges between them, the same in every channel.
        int transparent = 0;
        int solid = 0;
        int soft = 0;
        for (int y = 0; y < size.height(); ++y) {
            const uchar* row = mask.constScanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                const int value = row[3 * x];
                QCOMPARE(int(row[3 * x + 1]), value);
                QCOMPARE(int(row[3 * x + 2]), value);
                // The mask value at each pixel must equal the logo's alpha there, which ties the
                // mask to the logo drawn at the same size.
                QCOMPARE(qAlpha(logo.pixel(x, y)), value);
                transparent += value == 0;
                solid += value == 255;
                soft += value > 0 && value < 255;
            }
        }
        QVERIFY(transparent > 0);
        QVERIFY(solid > 0);
        QVERIFY(soft > 0);
        // Opposite corners must be fully transparent, so the logo does not reach the image edges.
        QCOMPARE(MaskAt(mask, 0, 0), 0);
        QCOMPARE(MaskAt(mask, size.width() - 1, size.height() - 1), 0);
    }

    void logoDefaultsToSplashSize() {
        // Both pictures default to 492x426, the same size the splash window is checked to have
        // below.
        QCOMPARE(PaintProgramLogo().size(), QSize(492, 426));
        QCOMPARE(PaintLogoMask().size(), QSize(492, 426));
    }

    void bannerIsOpaque() {
        const QImage banner = PaintBanner(QSize(500, 90));
        QCOMPARE(banner.size(), QSize(500, 90));
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = 0; x < banner.width(); ++x) {
                QCOMPARE(qAlpha(banner.pixel(x, y)), 255);
            }
        }
    }

    void iconHasEverySize() {
        const QIcon icon = ProgramIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 32, 48, 64}) {
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
            const QImage image = icon.pixmap(side, side).toImage();
            // At each size, the corner pixel is transparent and the centre pixel is opaque, so
            // every icon is a shape and not a filled square.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
        }
    }

    // --- splash ---------------------------------------------------------

    void seeThroughShowsScreenWhereMaskIsClear() {
        const QSize size(246, 213);
        QImage screen(size, QImage::Format_RGB32);
        screen.fill(QColor(200, 40, 160));
        const QImage logo = PaintProgramLogo(size);
        const QImage mask = PaintLogoMask(size);
        // A real screen image is supplied, so the gray fallback colour must not show where the
        // mask is clear.
        const QImage result = ComposeSeeThrough(screen, logo, mask, Qt::gray);
        QCOMPARE(result.size(), size);
        int clear = 0;
        int covered = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb shown = result.pixel(x, y);
                const int opacity = MaskAt(mask, x, y);
                if (opacity == 0) {
                    ++clear;
                    // Where the mask is clear, the screen pixel comes through unchanged.
                    QCOMPARE(shown, screen.pixel(x, y));
                } else if (opacity == 255) {
                    ++covered;
                    const QRgb own = logo.pixel(x, y);
                    // The tolerance of 1 allows for the blend's truncation, as in the
                    // white-over-black row, where mask 255 gives 254.
                    QVERIFY(qAbs(qRed(shown) - qRed(own)) <= 1);
                    QVERIFY(qAbs(qGreen(shown) - qGreen(own)) <= 1);
                    QVERIFY(qAbs(qBlue(shown) - qBlue(own)) <= 1);
                }
            }
        }
        QVERIFY(clear > 0);
        QVERIFY(covered > 0);
    }

    void seeThroughWithoutScreenUsesNeutralGround() {
        const QSize size(120, 104);
        const QColor neutral(190, 186, 180);
        // An empty screen image means there is nothing to see through, so clear parts of the mask
        // take the given neutral colour.
        const QImage result =
            ComposeSeeThrough(QImage(), PaintProgramLogo(size), PaintLogoMask(size), neutral);
        QCOMPARE(result.size(), size);
        // Both top corners are clear in the mask, so both must show the neutral colour exactly.
        QCOMPARE(result.pixelColor(0, 0), neutral);
        QCOMPARE(result.pixelColor(size.width() - 1, 0), neutral);
    }

    void splashShowsCentredAndBorderless() {
        TFormSplash splash;
        splash.ShowSeeThrough();
        QVERIFY(splash.isVisible());
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash.windowType(), Qt::SplashScreen);
        QCOMPARE(splash.size(), QSize(492, 426));
        const QRect screen = splash.screen()->geometry();
        // The splash is centred with integer division. On a 1920x1080 screen at the origin, it
        // lands at ((1920-492)/2, (1080-426)/2) = (714, 327).
        QCOMPARE(splash.pos(), QPoint(screen.x() + (screen.width() - 492) / 2,
                                      screen.y() + (screen.height() - 426) / 2));
        auto* picture = Child<QLabel>(splash, "SplashPicture");
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->geometry(), splash.rect());
        // The device-independent size keeps the check at 492x426 whatever the screen's pixel ratio
        // is.
        QCOMPARE(picture->pixmap().deviceIndependentSize(), QSizeF(492, 426));
    }

    // The tip's pale panel keeps dark words under the dark skin, chosen after
    // the window was made as a user would.
    void tipStaysReadableOnTheDarkSkin() {
        auto state = NewState();
        TFormTips tips(*state);
        tips.show();
        QString error;
        const auto graphite = LoadSkinFile(
            SkinFilePath(QStringLiteral(RADAR_SOURCE_DIR "/data"), QStringLiteral("graphite.skn")),
            error);
        QVERIFY2(graphite, qPrintable(error));
        const QPalette before = QApplication::palette();
        // The guard restores the application palette even if a later QVERIFY returns early.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        ApplySkin(*qApp, *graphite);
        // The skin is applied after the window exists, so processing events lets the palette
        // change reach widgets that are already built.
        QCoreApplication::processEvents();
        auto* panel = Child<QWidget>(tips, "TipPanel");
        QVERIFY(panel != nullptr);
        const QColor paper = panel->palette().color(QPalette::Window);
        auto* text = Child<QLabel>(tips, "TipText");
        QVERIFY(text != nullptr);
        // The text colour is compared against the panel's own background, not the skin's dark
        // window colour, and must reach a contrast ratio of at least 4.5.
        QVERIFY(ContrastRatio(text->palette().color(QPalette::WindowText), paper) >= 4.5);
    }
};

QTEST_MAIN(TestSplashTipsAbout)
#include "tst_splash_tips_about.moc"
