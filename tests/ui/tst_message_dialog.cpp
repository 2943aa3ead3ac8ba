/*
 * Drives the message dialog under QtTest. The layout arithmetic is checked against worked numbers,
 * then real dialogs are built, opened and clicked, and their titles, buttons, geometry and results
 * are compared with expected values. Widgets are found by object name through findChild, so names
 * such as ButtonOk, TextLabel and IconLabel are themselves part of what is tested.
 * ShowMessageDialog is answered from inside its own modal loop by a zero-delay timer.
 * Retranslation is checked by installing a translator and flushing the posted LanguageChange
 * events.
 */
#include "core/program_info.h"
#include "ui/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

using namespace radar;

// Lets QTest hold MessageButtons values in the data columns of the _data slots.
Q_DECLARE_METATYPE(radar::MessageButtons)

namespace {

// Searches every descendant for a button with this object name and yields nullptr when the dialog
// did not create it, which callers check before clicking.
QPushButton* Button(const QWidget& dialog, const QString& name) {
    return dialog.findChild<QPushButton*>(name);
}

// The dialog's buttons from left to right.
QList<QPushButton*> ButtonsLeftToRight(const QWidget& dialog) {
    // findChildren returns no screen order, so sorting on x puts the leftmost button first and
    // order checks follow what the user sees.
    QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    return buttons;
}

// The side margin the tests expect: 8 horizontal dialog units converted with base units measured
// from the dialog's own font, so it follows whatever font the platform supplies.
int HorizontalMarginPixels(const QWidget& dialog) {
    return HorizontalDialogUnitsToPixels(8, MeasureDialogBaseUnits(dialog.fontMetrics()));
}

// Marks every text of the dialog's context, so a test sees which ones were
// translated again.
class MarkingTranslator : public QTranslator {
  public:
    // A QTranslator with nothing loaded reports itself empty; answering false lets
    // installTranslator succeed and post the LanguageChange event the test depends on.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        // Only the dialog's context gets the prefix; a null QString for any other context means no
        // translation, so Qt keeps the source text there.
        if (QByteArray(context) != "radar::MessageDialog") {
            return QString();
        }
        return QStringLiteral("EN:") + QString::fromUtf8(sourceText);
    }
};

}  // namespace

// QTest runs each private slot in turn, and a slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestMessageDialog : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The rows follow horizontal = units × averageCharWidth / 4 and vertical = units × charHeight
    // / 8, rounded to nearest. For 55 units at 6 × 13 that gives 82.5 → 83 and 89.375 → 89; at 7 ×
    // 15 it gives 96.25 → 96 and 103.125 → 103.
    void dialogUnitsRoundToNearest_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("averageCharWidth");
        QTest::addColumn<int>("charHeight");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::newRow("exact") << 8 << 6 << 16 << 12 << 16;
        QTest::newRow("button width, half rounds up") << 55 << 6 << 13 << 83 << 89;
        QTest::newRow("quarter rounds down") << 55 << 7 << 15 << 96 << 103;
        QTest::newRow("margin") << 6 << 7 << 13 << 11 << 10;
        QTest::newRow("zero") << 0 << 7 << 13 << 0 << 0;
    }

    void dialogUnitsRoundToNearest() {
        QFETCH(int, units);
        QFETCH(int, averageCharWidth);
        QFETCH(int, charHeight);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        const DialogBaseUnits base{averageCharWidth, charHeight};
        // One units value is converted on both axes, so each conversion is checked against its own
        // base unit.
        QCOMPARE(HorizontalDialogUnitsToPixels(units, base), horizontal);
        QCOMPARE(VerticalDialogUnitsToPixels(units, base), vertical);
    }

    // Base units 6 x 16: margins 12 and 12, spacings 12 and 16, buttons 83 x 32
    // with 12 between them.
    void layoutArithmetic_data() {
        QTest::addColumn<QSize>("textSize");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<int>("buttonCount");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QRect>("iconRect");
        QTest::addColumn<QRect>("textRect");
        QTest::addColumn<QRect>("firstButton");
        QTest::addColumn<QRect>("lastButton");
        // First row worked through: the 16-pixel text is raised to the 32-pixel icon height. Width
        // is 12 + 32 + 12 + 200 + 12 = 268 and height is 12 + 32 + 16 + 32 + 12 = 104. The
        // 83-pixel button is centred at (268 − 83) / 2 = 92.5 → 92, with its top at 12 + 32 + 16 =
        // 60.
        QTest::newRow("icon raises a short text, one button centred")
            << QSize(200, 16) << true << 1 << QSize(268, 104) << QRect(12, 12, 32, 32)
            << QRect(56, 12, 200, 32) << QRect(92, 60, 83, 32) << QRect(92, 60, 83, 32);
        // Three buttons need 3 × 83 + 2 × 12 = 273, plus two margins makes 297, which is more than
        // the 268 the text needs. The button row therefore sets the width, running from 12 to 202
        // + 83 + 12 = 297.
        QTest::newRow("three buttons widen the client")
            << QSize(200, 16) << true << 3 << QSize(297, 104) << QRect(12, 12, 32, 32)
            << QRect(56, 12, 200, 32) << QRect(12, 60, 83, 32) << QRect(202, 60, 83, 32);
        // The 64-pixel text is taller than the icon, so it sets the height to 12 + 64 + 16 + 32 +
        // 12 = 136. The 178-pixel pair of buttons centres at (368 − 178) / 2 = 95, and the second
        // button starts 83 + 12 later, at 190.
        QTest::newRow("tall text")
            << QSize(300, 64) << true << 2 << QSize(368, 136) << QRect(12, 12, 32, 32)
            << QRect(56, 12, 300, 64) << QRect(95, 92, 83, 32) << QRect(190, 92, 83, 32);
        // Without an icon the text keeps its own 16-pixel height and starts at the margin, giving
        // a height of 12 + 16 + 16 + 32 + 12 = 88; the two buttons centre at (236 − 178) / 2 = 29.
        QTest::newRow("plain keeps the text height")
            << QSize(200, 16) << false << 2 << QSize(236, 88) << QRect() << QRect(12, 12, 200, 16)
            << QRect(29, 44, 83, 32) << QRect(124, 44, 83, 32);
        // With no buttons, buttonRects stays empty; the empty button rects only fill out the row.
        QTest::newRow("no buttons") << QSize(100, 16) << false << 0 << QSize(136, 88) << QRect()
                                    << QRect(12, 12, 100, 16) << QRect() << QRect();
    }

    void layoutArithmetic() {
        QFETCH(QSize, textSize);
        QFETCH(bool, hasIcon);
        QFETCH(int, buttonCount);
        QFETCH(QSize, clientSize);
        QFETCH(QRect, iconRect);
        QFETCH(QRect, textRect);
        QFETCH(QRect, firstButton);
        QFETCH(QRect, lastButton);
        // Fixed 6 × 16 base units make the expected pixels independent of the machine's font.
        const MessageLayout layout =
            ComputeMessageLayout(DialogBaseUnits{6, 16}, textSize, hasIcon, buttonCount);
        QCOMPARE(layout.clientSize, clientSize);
        QCOMPARE(layout.iconRect, iconRect);
        QCOMPARE(layout.textRect, textRect);
        QCOMPARE(layout.buttonRects.size(), buttonCount);
        // first() and last() are read only when a button exists, because an empty QList has
        // neither.
        if (buttonCount > 0) {
            QCOMPARE(layout.buttonRects.first(), firstButton);
            QCOMPARE(layout.buttonRects.last(), lastButton);
        }
    }

    void warningWithOk() {
        MessageDialog dialog(QStringLiteral("Archivio non trovato."), MessageKind::Warning,
                             MessageButton::Ok);
        // open() shows the dialog without blocking, so geometry can be inspected before clicking;
        // the Italian strings are the dialog's source texts in the radar::MessageDialog context.
        dialog.open();
        QCOMPARE(dialog.objectName(), QStringLiteral("MessageDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Attenzione"));
        const QLabel* icon = dialog.findChild<QLabel*>(QStringLiteral("IconLabel"));
        QVERIFY(icon != nullptr);
        QCOMPARE(icon->geometry().size(), QSize(32, 32));
        const QLabel* text = dialog.findChild<QLabel*>(QStringLiteral("TextLabel"));
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(), QStringLiteral("Archivio non trovato."));
        QVERIFY(text->x() >= icon->geometry().right());

        const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QPushButton* ok = buttons.first();
        QCOMPARE(ok->objectName(), QStringLiteral("ButtonOk"));
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        // A lone Ok is made the default button, so Enter would press it.
        QVERIFY(ok->isDefault());
        QVERIFY(ok->y() >= text->geometry().bottom());

        // With no parent the dialog is centred on the screen's available area; one pixel of slack
        // allows for halving an odd width or height.
        const QRect area = dialog.screen()->availableGeometry();
        QVERIFY(qAbs(dialog.geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(dialog.geometry().center().y() - area.center().y()) <= 1);

        // The click both hides the dialog and stores ResultOk as its result.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), ResultOk);
        QVERIFY(!dialog.isVisible());
    }

    // expected is the result each button leaves. NoToAll gives 7 like No, and YesToAll gives 8
    // like All, so a caller cannot tell those pairs apart by result. Help comes with Ok because
    // Help leaves the dialog open and needs Ok to close it.
    void eachButtonGivesItsResult_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("expected");
        QTest::newRow("yes") << "ButtonYes" << MessageButtons(MessageButton::Yes) << "Si" << 6;
        QTest::newRow("no") << "ButtonNo" << MessageButtons(MessageButton::No) << "No" << 7;
        QTest::newRow("ok") << "ButtonOk" << MessageButtons(MessageButton::Ok) << "Ok" << 1;
        QTest::newRow("cancel") << "ButtonCancel" << MessageButtons(MessageButton::Cancel)
                                << "Annulla" << 2;
        QTest::newRow("abort") << "ButtonAbort" << MessageButtons(MessageButton::Abort) << "Termina"
                               << 3;
        QTest::newRow("retry") << "ButtonRetry" << MessageButtons(MessageButton::Retry) << "Riprova"
                               << 4;
        QTest::newRow("ignore") << "ButtonIgnore" << MessageButtons(MessageButton::Ignore)
                                << "Ignora" << 5;
        QTest::newRow("all") << "ButtonAll" << MessageButtons(MessageButton::All) << "Tutto" << 8;
        QTest::newRow("no to all")
            << "ButtonNoToAll" << MessageButtons(MessageButton::NoToAll) << "No a tutto" << 7;
        QTest::newRow("yes to all")
            << "ButtonYesToAll" << MessageButtons(MessageButton::YesToAll) << "Si a tutto" << 8;
        QTest::newRow("help stays open")
            << "ButtonHelp" << (MessageButton::Help | MessageButton::Ok) << "Help" << 0;
    }

    void eachButtonGivesItsResult() {
        QFETCH(QString, name);
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, caption);
        QFETCH(int, expected);
        MessageDialog dialog(QStringLiteral("Continuare?"), MessageKind::Confirmation, buttons);
        dialog.open();
        QPushButton* button = Button(dialog, name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), caption);
        // Every button carries an icon as well as its caption.
        QVERIFY(!button->icon().isNull());
        QTest::mouseClick(button, Qt::LeftButton);
        // 0 marks the Help row: the dialog stays visible with result 0, and Ok then closes it with
        // ResultOk.
        if (expected == 0) {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.result(), 0);
            QTest::mouseClick(Button(dialog, QStringLiteral("ButtonOk")), Qt::LeftButton);
            QCOMPARE(dialog.result(), ResultOk);
        } else {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), expected);
        }
    }

    // The close box and Escape both answer 2, the Cancel result, even when no Cancel button
    // exists; Enter presses Yes, the first and default button.
    void confirmationAnswers_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        const MessageButtons yesNoCancel =
            MessageButton::Yes | MessageButton::No | MessageButton::Cancel;
        QTest::newRow("yes") << yesNoCancel << "ButtonYes" << 6;
        QTest::newRow("no") << yesNoCancel << "ButtonNo" << 7;
        QTest::newRow("cancel") << yesNoCancel << "ButtonCancel" << 2;
        QTest::newRow("enter presses the first") << yesNoCancel << "enter" << 6;
        QTest::newRow("close box") << yesNoCancel << "close" << 2;
        QTest::newRow("escape") << yesNoCancel << "escape" << 2;
        QTest::newRow("escape without a cancel button")
            << (MessageButton::Yes | MessageButton::No) << "escape" << 2;
    }

    void confirmationAnswers() {
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, action);
        QFETCH(int, expected);
        MessageDialog dialog(QStringLiteral("Salvare le modifiche?"), MessageKind::Confirmation,
                             buttons);
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Conferma"));
        // Yes then No lead the row from the left.
        QCOMPARE(ButtonsLeftToRight(dialog).first()->objectName(), QStringLiteral("ButtonYes"));
        QCOMPARE(ButtonsLeftToRight(dialog).at(1)->objectName(), QStringLiteral("ButtonNo"));
        if (action == QLatin1String("close")) {
            // close() returns true only when the close event was accepted, so a dialog that
            // refused to close fails here.
            QVERIFY(dialog.close());
        } else if (action == QLatin1String("escape")) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else if (action == QLatin1String("enter")) {
            QTest::keyClick(&dialog, Qt::Key_Return);
        } else {
            QTest::mouseClick(Button(dialog, action), Qt::LeftButton);
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), expected);
    }

    void longTextWraps() {
        QString text;
        // 120 words make a text wider than the whole screen on one line, so the dialog has to wrap
        // it rather than grow.
        for (int i = 0; i < 120; ++i) {
            text += QStringLiteral("ritardo%1 ").arg(i);
        }
        MessageDialog dialog(text, MessageKind::Error, MessageButton::Ok);
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Errore"));
        const int halfScreen = dialog.screen()->geometry().width() / 2;
        // Guards the premise: if the font made the text fit, the wrapping checks below would prove
        // nothing.
        QVERIFY(dialog.fontMetrics().horizontalAdvance(text) > 2 * halfScreen);
        const int margin = HorizontalMarginPixels(dialog);
        // Two margins, the icon and the spacing beside it.
        QVERIFY(dialog.width() <= halfScreen + 3 * margin + 32);

        const QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("TextLabel"));
        QVERIFY(label != nullptr);
        // At least three font lines tall, so the text really did wrap.
        QVERIFY(label->height() >= 3 * dialog.fontMetrics().height());
        // The label shows the whole text in the room it was measured for.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        // The label, and the Ok button under it, end inside the dialog, so nothing wrapped is
        // clipped.
        QVERIFY(label->geometry().right() < dialog.width());
        const QPushButton* ok = Button(dialog, QStringLiteral("ButtonOk"));
        QVERIFY(ok->y() > label->geometry().bottom());
        QVERIFY(ok->geometry().bottom() < dialog.height());
    }

    void plainHasNoIcon() {
        MessageDialog dialog(QStringLiteral("Estrazione salvata."), MessageKind::Plain,
                             MessageButton::Ok);
        dialog.open();
        // A plain dialog takes the application title instead of a kind name such as Errore.
        QCOMPARE(dialog.windowTitle(), ApplicationTitle());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("IconLabel")) == nullptr);
        const QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("TextLabel"));
        // With no icon the text starts right at the side margin.
        QCOMPARE(label->x(), HorizontalMarginPixels(dialog));
    }

    void allButtonsFitSideBySide() {
        // The mask is expected to produce exactly the eleven buttons listed in order below.
        const MessageButtons everything(0x7FF);
        MessageDialog dialog(QStringLiteral("?"), MessageKind::Information, everything);
        // Default from the start, not only once focus happens to land on it.
        QVERIFY(Button(dialog, QStringLiteral("ButtonYes"))->isDefault());
        dialog.open();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Informazione"));
        const QStringList order{QStringLiteral("ButtonYes"),     QStringLiteral("ButtonNo"),
                                QStringLiteral("ButtonOk"),      QStringLiteral("ButtonCancel"),
                                QStringLiteral("ButtonAbort"),   QStringLiteral("ButtonRetry"),
                                QStringLiteral("ButtonIgnore"),  QStringLiteral("ButtonAll"),
                                QStringLiteral("ButtonNoToAll"), QStringLiteral("ButtonYesToAll"),
                                QStringLiteral("ButtonHelp")};
        const QList<QPushButton*> buttons = ButtonsLeftToRight(dialog);
        QCOMPARE(buttons.size(), order.size());
        const int margin = HorizontalMarginPixels(dialog);
        // The row spans the width exactly: the first button sits at the left margin, and because
        // geometry().right() is the last pixel column, width − 1 − right is the right margin.
        QCOMPARE(buttons.first()->x(), margin);
        QCOMPARE(dialog.width() - 1 - buttons.last()->geometry().right(), margin);
        // Each button must have its expected name, share the first button's y, and begin after the
        // previous one ends, so none overlap.
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->objectName(), order[i]);
            QCOMPARE(buttons[i]->y(), buttons.first()->y());
            if (i > 0) {
                QVERIFY(buttons[i - 1]->geometry().right() < buttons[i]->x());
            }
        }
    }

    // The timer below answers the dialog: No gives 7, and closing the window gives 2.
    void showReturnsTheAnswer_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("no") << "ButtonNo" << 7;
        QTest::newRow("close box") << "close" << 2;
    }

    void showReturnsTheAnswer() {
        QFETCH(QString, action);
        QFETCH(int, expected);
        // owner is shown first so the dialog has a visible window to centre over.
        QWidget owner;
        owner.setGeometry(200, 150, 600, 400);
        owner.show();
        QString title;
        QPoint centre;
        // A zero-delay timer fires only once ShowMessageDialog is spinning its modal loop; it
        // records the active modal's title and centre, then clicks or closes. The captures by
        // reference hold because ShowMessageDialog returns only after the dialog has closed.
        QTimer::singleShot(0, this, [&title, &centre, action] {
            QWidget* modal = QApplication::activeModalWidget();
            // If no modal widget is active, the slot does nothing.
            if (modal == nullptr) {
                return;
            }
            title = modal->windowTitle();
            centre = modal->geometry().center();
            if (action == QLatin1String("close")) {
                modal->close();
            } else if (QPushButton* button = Button(*modal, action)) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                modal->close();
            }
        });
        const int result =
            ShowMessageDialog(QStringLiteral("Cancellare l'estrazione?"), MessageKind::Confirmation,
                              MessageButton::Yes | MessageButton::No, 123, &owner);
        QCOMPARE(title, QStringLiteral("Conferma"));
        // Centred over the window it speaks for.
        const QPoint ownerCentre = owner.frameGeometry().center();
        // If the x check fails, the message reports both centres.
        QVERIFY2(qAbs(centre.x() - ownerCentre.x()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())));
        QVERIFY(qAbs(centre.y() - ownerCentre.y()) <= 1);
        QCOMPARE(result, expected);
        // Nothing of type MessageDialog is left under owner once ShowMessageDialog has returned.
        QVERIFY(owner.findChild<MessageDialog*>() == nullptr);
    }

    void languageChangeRetranslates() {
        MessageDialog dialog(QStringLiteral("Testo"), MessageKind::Warning,
                             MessageButton::Yes | MessageButton::Cancel);
        dialog.open();
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // installTranslator posts a LanguageChange event; sendPostedEvents delivers it now, so the
        // retranslation can be checked without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("EN:Attenzione"));
        QCOMPARE(Button(dialog, QStringLiteral("ButtonYes"))->text(), QStringLiteral("EN:Si"));
        QCOMPARE(Button(dialog, QStringLiteral("ButtonCancel"))->text(),
                 QStringLiteral("EN:Annulla"));
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator posts another LanguageChange, and the source texts come back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Attenzione"));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every slot of the class.
QTEST_MAIN(TestMessageDialog)
#include "tst_message_dialog.moc"
