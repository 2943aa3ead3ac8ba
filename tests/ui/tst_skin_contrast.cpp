// Every shipped skin keeps text and controls readable: the contrast of text on
// its background (WCAG ratio, at least 4.5) and of the check box and radio
// button outlines on theirs (at least 3), read from the pixels the real
// widgets paint.
#include "core/radar_state.h"
#include "core/skin_file.h"
#include "support/modal_support.h"
#include "ui/html_view.h"
#include "ui/main_window.h"
#include "ui/report_pane.h"
#include "ui/skin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace radar;

namespace {

constexpr double TextContrast = 4.5;
constexpr double IndicatorContrast = 3.0;

SkinDefinition ShippedSkin(const QString& fileName) {
    QString error;
    const auto skin =
        LoadSkinFile(SkinFilePath(QStringLiteral(RADAR_SOURCE_DIR "/data"), fileName), error);
    if (!skin) {
        qFatal("%s", qPrintable(error));
    }
    return *skin;
}

// The colour most pixels of `area` have: the background whatever paints it.
QColor Background(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor::fromRgb(most);
}

// The strongest contrast any pixel of `area` makes with `background`: text
// drawn there reaches its own colour in its strokes.
double StrongestContrast(const QImage& image, const QRect& area, const QColor& background) {
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            strongest =
                std::max(strongest, ContrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
        }
    }
    return strongest;
}

QImage Shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

double WidgetTextContrast(QWidget& widget) {
    const QImage image = Shot(widget);
    return StrongestContrast(image, image.rect(), Background(image, image.rect()));
}

// The outline of an unchecked indicator against the face around it.
double IndicatorOutlineContrast(QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(element, &option, &button);
    const QImage image = Shot(button);
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(QPoint(int(indicator.left() * ratio), int(indicator.top() * ratio)),
                       QPoint(int(indicator.right() * ratio), int(indicator.bottom() * ratio)));
    const QColor face = button.palette().color(QPalette::Window);
    return StrongestContrast(image, pixels, face);
}

}  // namespace

class TestSkinContrast : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { ApplyBuiltInLook(*qApp); }

    void contrastFormula() {
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        // #767676 on white is the lightest grey that reaches 4.5.
        QVERIFY(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
        QVERIFY(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
    }

    void skins_data() {
        QTest::addColumn<QString>("skin");
        for (const QString& name : ListSkinFiles(QStringLiteral(RADAR_SOURCE_DIR "/data"))) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void paletteTextReads_data() { skins_data(); }
    void paletteTextReads() {
        QFETCH(QString, skin);
        ApplySkin(*qApp, ShippedSkin(skin));
        const QPalette palette = QApplication::palette();
        const struct {
            QPalette::ColorRole text, background;
        } pairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::Text, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::Link, QPalette::Window},
            {QPalette::Link, QPalette::Base},
            {QPalette::LinkVisited, QPalette::Window},
            {QPalette::PlaceholderText, QPalette::Base},
        };
        for (const auto& pair : pairs) {
            const double ratio =
                ContrastRatio(palette.color(pair.text), palette.color(pair.background));
            QVERIFY2(ratio >= TextContrast, qPrintable(QStringLiteral("roles %1 on %2: %3")
                                                           .arg(pair.text)
                                                           .arg(pair.background)
                                                           .arg(ratio)));
        }
    }

    // Text painted by the real widgets, style sheet included, and the outlines
    // of unchecked check boxes and radio buttons, on a window open before the
    // skin was chosen.
    void widgetsRead_data() { skins_data(); }
    void widgetsRead() {
        QFETCH(QString, skin);
        QWidget window;
        // Large letters: their strokes are painted in the full text colour,
        // which thin antialiased ones never reach.
        QFont large = window.font();
        large.setPointSize(20);
        window.setFont(large);
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Ritardo WWW"), &window);
        auto* link = new QLabel(QStringLiteral("<a href=\"mailto:a@b.example\">WWW WWW</a>"));
        auto* button = new QPushButton(QStringLiteral("Calcola WWW"), &window);
        auto* disabled = new QPushButton(QStringLiteral("Calcola WWW"), &window);
        disabled->setEnabled(false);
        auto* check = new QCheckBox(QStringLiteral("Sfondo WWW"), &window);
        auto* radio = new QRadioButton(QStringLiteral("Ambo WWW"), &window);
        auto* status = new QStatusBar(&window);
        status->showMessage(QStringLiteral("Estrazioni WWW"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{label, link, button, disabled, check, radio, status}) {
            layout->addWidget(w);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Chosen while the window is open, as a user does from the menu.
        ApplySkin(*qApp, ShippedSkin(skin));
        QCoreApplication::processEvents();
        const struct {
            const char* what;
            QWidget* widget;
            double least;
        } shown[] = {{"label", label, TextContrast},
                     {"link", link, TextContrast},
                     {"button", button, TextContrast},
                     // A greyed button says it cannot be pressed, yet its word reads.
                     {"greyed button", disabled, IndicatorContrast},
                     {"check box", check, TextContrast},
                     {"radio button", radio, TextContrast},
                     {"status bar", status, TextContrast}};
        QStringList faults;
        for (const auto& one : shown) {
            const double ratio = WidgetTextContrast(*one.widget);
            if (ratio < one.least) {
                faults << QStringLiteral("%1 %2").arg(QLatin1String(one.what)).arg(ratio);
            }
        }
        const double box = IndicatorOutlineContrast(*check, QStyle::SE_CheckBoxIndicator);
        const double circle = IndicatorOutlineContrast(*radio, QStyle::SE_RadioButtonIndicator);
        if (box < IndicatorContrast || circle < IndicatorContrast) {
            faults << QStringLiteral("indicators %1 %2").arg(box).arg(circle);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The main window's menu bar, welcome page and a report pane take the
    // skin remembered from the last run, and one chosen while they are open.
    void openWindowsFollowTheSkin_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("atStart");
        for (const QString& name : ListSkinFiles(QStringLiteral(RADAR_SOURCE_DIR "/data"))) {
            QTest::addRow("%s at start", qPrintable(name)) << name << true;
            QTest::addRow("%s chosen", qPrintable(name)) << name << false;
        }
    }
    void openWindowsFollowTheSkin() {
        QFETCH(QString, skin);
        QFETCH(bool, atStart);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(SkinFolderName());
        for (const QString& file :
             QDir(QStringLiteral(RADAR_SOURCE_DIR "/data/skins")).entryList(QDir::Files)) {
            QVERIFY(
                QFile::copy(QStringLiteral(RADAR_SOURCE_DIR "/data/skins/") + file,
                            QDir(dir.path()).filePath(SkinFolderName() + QLatin1Char('/') + file)));
        }
        RadarState state(dir.path());
        if (atStart) {
            state.Settings().SkinFile = SkinFilePath(dir.path(), skin);
        }
        const test::ModalCloser closer;  // the missing-archive message
        TFormMain main(state);
        ReportPane pane(state, QStringLiteral("Test"));
        pane.setReportLines({QStringLiteral("Estrazioni WWW 12 34")});
        main.show();
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.FirstShow();
        if (!atStart) {
            QVERIFY(main.ChooseSkin(skin));
        }
        QCoreApplication::processEvents();  // palette changes travel as events
        const QPalette palette = SkinPalette(ShippedSkin(skin));

        QStringList faults;
        const double menuRatio = WidgetTextContrast(*main.menuBar());
        if (menuRatio < TextContrast) {
            faults << QStringLiteral("menu bar %1").arg(menuRatio);
        }
        if (pane.paper() != palette.color(QPalette::Base) ||
            pane.color() != palette.color(QPalette::Text)) {
            faults << QStringLiteral("report pane %1 on %2")
                          .arg(pane.color().name(), pane.paper().name());
        }
        const double paneRatio = WidgetTextContrast(pane);
        if (paneRatio < TextContrast) {
            faults << QStringLiteral("report text %1").arg(paneRatio);
        }
        // The welcome page is painted on the skin's field colour, or on its
        // own light design when the skin is light, its text readable there.
        const QImage page = Shot(*main.Browser()->viewport());
        const QColor pageBack = Background(page, page.rect());
        if (ContrastRatio(pageBack, palette.color(QPalette::Base)) >= 1.5) {
            faults << QStringLiteral("welcome page %1 on a %2 skin")
                          .arg(pageBack.name(), palette.color(QPalette::Base).name());
        }
        const double pageRatio = StrongestContrast(page, page.rect(), pageBack);
        if (pageRatio < TextContrast) {
            faults << QStringLiteral("welcome text %1").arg(pageRatio);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestSkinContrast)
#include "tst_skin_contrast.moc"
