/*
 * Shows the calculator window over a RadarState rooted in a temporary folder, and drives it
 * through real clicks and typed keys. The window title and the dot-matrix led echo the display,
 * register state survives a hide and show, and the memory caption turns red while memory is in
 * use. Notices appear as modal widgets, and Escape or Off hides the window. A new window is built
 * before each test and destroyed after it, while the state object lives for the whole run.
 */
#include "core/radar_state.h"
#include "forecast/calculator_window.h"
#include "ui/dot_matrix_display.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "support/modal_support.h"

#include <memory>

using namespace radar;

namespace {

// Clicks the keys of `window` by their captions, as the user does.
void ClickKeys(QWidget& window, const QStringList& captions) {
    // Buttons are collected once. The first button whose text equals the caption is clicked, and a
    // caption that matches no button aborts the run.
    const auto buttons = window.findChildren<QPushButton*>();
    for (const QString& caption : captions) {
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [&](QPushButton* b) { return b->text() == caption; });
        if (found == buttons.end()) {
            qFatal("no key %s", qPrintable(caption));
        }
        QTest::mouseClick(*found, Qt::LeftButton);
    }
}

// Expects a QLabel named MemCaption among the window's children and reads its text colour.
QColor MemColor(const QWidget& window) {
    return window.findChild<QLabel*>(QStringLiteral("MemCaption"))
        ->palette()
        .color(QPalette::WindowText);
}

}  // namespace

class TestCalculatorWindow : public QObject {
    Q_OBJECT

  private:
    // Members are destroyed in reverse order, so window_ goes before state_, and state_ before
    // folder_, whose path it was given.
    QTemporaryDir folder_;
    std::unique_ptr<RadarState> state_;
    std::unique_ptr<TFormCalcola> window_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        state_ = std::make_unique<RadarState>(folder_.path());
    }

    void init() {
        // A new window for each test keeps clicks in one test from reaching the next; cleanup()
        // destroys it.
        window_ = std::make_unique<TFormCalcola>(*state_);
        window_->show();
        // Waits until the window is exposed, so mouse clicks and key events land on a shown
        // widget.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void firstShowing() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("VelmoraLotto®  calcola..."));
        QCOMPARE(window_->Led()->text(), QStringLiteral("VELMORA LOTTO"));
    }

    void keysShowOnCaptionAndLed() {
        ClickKeys(*window_, {"1", "0", "comb", "3", "="});
        QCOMPARE(window_->windowTitle(), QStringLiteral("120"));
        QCOMPARE(window_->Led()->text(), QStringLiteral("120"));
        // With 120 displayed, "." leaves the value as it is, and x^2 gives 14400.
        ClickKeys(*window_, {".", "x^2"});  // "." changes nothing
        QCOMPARE(window_->Led()->text(), QStringLiteral("14400"));
    }

    void registersOutliveAShowing() {
        ClickKeys(*window_, {"7", "+"});
        // Hiding and showing the same window keeps the pending "7 +", so "5 =" gives 12.
        window_->hide();
        window_->show();
        ClickKeys(*window_, {"5", "="});
        QCOMPARE(window_->Led()->text(), QStringLiteral("12"));
    }

    void memCaptionColour() {
        const QColor normal = MemColor(*window_);
        QVERIFY(normal != QColor(Qt::red));
        ClickKeys(*window_, {"5", "Sto"});
        QCOMPARE(MemColor(*window_), QColor(Qt::red));
        ClickKeys(*window_, {"AC"});
        // AC keeps the red mark, as in the model; only Clr restores the original colour.
        QCOMPARE(MemColor(*window_), QColor(Qt::red));
        ClickKeys(*window_, {"4", "Clr"});
        QCOMPARE(MemColor(*window_), normal);
    }

    void notices_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("display");
        QTest::newRow("divide by zero")
            << QStringList{"8", "/", "0", "="} << "Non si può dividere per zero"
            << "8";
        QTest::newRow("sqr of a negative") << QStringList{"3", "+/-", "sqr"} << "Errore"
                                           << "-3";
        // After ln of 0 shows the error text, + brings the not-a-number message, and the led keeps
        // the error text, including its trailing blank.
        QTest::newRow("the error text is no number")
            << QStringList{"0", "ln", "+"} << "Il valore visualizzato non è un numero"
            << "ERRORE - seleziona AC ";
    }

    void notices() {
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        QFETCH(QString, display);
        QString title;
        QString text;
        // The callback is handed each modal widget and records its title and the text of its
        // TextLabel child. Every row expects the same dialog title.
        test::ModalCloser closer([&](QWidget& modal) {
            title = modal.windowTitle();
            text = modal.findChild<QLabel*>(QStringLiteral("TextLabel"))->text();
        });
        ClickKeys(*window_, keys);
        QCOMPARE(text, message);
        QCOMPARE(title, QStringLiteral("Calcolatore"));
        QCOMPARE(window_->Led()->text(), display);
    }

    void typedKeys() {
        // Typed characters act as keys: "12*3-6" then Return gives 30, and Escape hides the
        // window.
        QTest::keyClicks(window_.get(), QStringLiteral("12*3-6"));
        QTest::keyClick(window_.get(), Qt::Key_Return);
        QCOMPARE(window_->windowTitle(), QStringLiteral("30"));
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    void offCloses() {
        ClickKeys(*window_, {"Off"});
        QVERIFY(!window_->isVisible());
    }
};

QTEST_MAIN(TestCalculatorWindow)
#include "tst_calculator_window.moc"
