// Every text fits its control: in every window, under every shipped skin and
// in both languages, no button, check box, radio button, single-line label
// or tab shows a text wider than the room the style leaves it.

#include "support/window_sweep.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <vector>

using namespace radar;

namespace {

// The width `text` takes in `metrics`, its widest line, with the mnemonic
// mark drawn as the underline it is.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

struct Misfit {
    QString widget;
    QString text;
    int needed = 0;
    int room = 0;
};

// The room the style leaves a button's text inside the button, and what the
// text (with its icon) needs; nothing for a button without text.
std::optional<Misfit> ButtonMisfit(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault() || push->isDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
    } else {
        return std::nullopt;  // tool buttons show icons
    }
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const int needed = TextWidth(button.fontMetrics(), button.text()) + icon;
    if (needed <= room) {
        return std::nullopt;
    }
    return Misfit{test::WidgetName(button), button.text(), needed, room};
}

std::optional<Misfit> LabelMisfit(const QLabel& label) {
    if (label.wordWrap() || label.text().isEmpty()) {
        return std::nullopt;
    }
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const QString text =
        rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
    // As QLabel lays out its text: a framed label with no indent of its own
    // keeps half an "x" off the side its text is aligned to.
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    }
    if (indent < 0 || (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)) == 0) {
        indent = 0;
    }
    const int room = label.contentsRect().width() - 2 * label.margin() - indent;
    const int needed = label.buddy() != nullptr ? TextWidth(label.fontMetrics(), text)
                                                : label.fontMetrics().size(0, text).width();
    if (needed <= room) {
        return std::nullopt;
    }
    return Misfit{test::WidgetName(label), text, needed, room};
}

// A tab's text is cut when the style's text room in the tab is narrower than
// the text, and the whole tab is out of sight when the bar cannot hold it.
std::vector<Misfit> TabMisfits(const QTabBar& bar) {
    std::vector<Misfit> found;
    for (int i = 0; i < bar.count(); ++i) {
        if (!bar.isTabVisible(i) || bar.tabText(i).isEmpty()) {
            continue;
        }
        QStyleOptionTab option;
        option.initFrom(&bar);
        option.rect = bar.tabRect(i);
        option.text = bar.tabText(i);
        option.icon = bar.tabIcon(i);
        option.iconSize = bar.iconSize();
        option.shape = bar.shape();
        option.documentMode = bar.documentMode();
        for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
            if (const QWidget* extra = bar.tabButton(i, side)) {
                (side == QTabBar::LeftSide ? option.leftButtonSize : option.rightButtonSize) =
                    extra->size();
            }
        }
        const int room =
            bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar).width();
        const int needed = TextWidth(bar.fontMetrics(), bar.tabText(i));
        const QString name = test::WidgetName(bar) + QStringLiteral(" tab %1").arg(i);
        if (needed > room) {
            found.push_back({name, bar.tabText(i), needed, room});
        } else if (!bar.rect().contains(option.rect)) {
            found.push_back({name + QLatin1String(" (outside the bar)"), bar.tabText(i),
                             option.rect.right(), bar.rect().right()});
        }
    }
    return found;
}

std::vector<Misfit> Misfits(QWidget& window) {
    std::vector<Misfit> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        std::optional<Misfit> misfit;
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            misfit = ButtonMisfit(*button);
        } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
            misfit = LabelMisfit(*label);
        } else if (const auto* bar = qobject_cast<QTabBar*>(widget)) {
            const std::vector<Misfit> tabs = TabMisfits(*bar);
            found.insert(found.end(), tabs.cbegin(), tabs.cend());
        }
        if (misfit) {
            found.push_back(*misfit);
        }
    }
    return found;
}

QString LanguageName(int language) {
    return language == ItalianLanguage ? QStringLiteral("it") : QStringLiteral("en");
}

}  // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The measure itself: controls whose text is longer than they are wide
    // are found, and the same controls at their natural size are not.
    void narrowControlsAreFound() {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Calcola integrale completo"), &window);
        button->setObjectName(QStringLiteral("Narrow"));
        auto* label = new QLabel(QStringLiteral("Ritardo massimo nel periodo"), &window);
        label->move(0, 40);
        auto* tabs = new QTabBar(&window);
        tabs->setObjectName(QStringLiteral("Tabs"));
        tabs->setElideMode(Qt::ElideRight);
        tabs->addTab(QStringLiteral("Frequenze e ritardi"));
        tabs->addTab(QStringLiteral("Formula"));
        tabs->move(0, 80);
        for (QWidget* widget : {static_cast<QWidget*>(button), static_cast<QWidget*>(label),
                                static_cast<QWidget*>(tabs)}) {
            widget->resize(widget->sizeHint());
        }
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(Misfits(window).size(), size_t(0));

        button->resize(button->sizeHint().width() / 2, button->height());
        label->resize(label->sizeHint().width() - 10, label->height());
        tabs->resize(tabs->sizeHint().width() / 2, tabs->height());
        QCoreApplication::processEvents();
        QStringList found;
        for (const Misfit& misfit : Misfits(window)) {
            found << misfit.widget + QLatin1String(": ") + misfit.text;
        }
        found.sort();
        QCOMPARE(found, QStringList({QStringLiteral("Narrow: Calcola integrale completo"),
                                     QStringLiteral("QLabel: Ritardo massimo nel periodo"),
                                     QStringLiteral("Tabs tab 0: Frequenze e ritardi"),
                                     QStringLiteral("Tabs tab 1: Formula")}));
    }

    // Every window, each page and chart mode of it, under each shipped skin
    // in English and in Italian, as the user switches them.
    void everyTextFitsUnderEverySkin() {
        QStringList found;
        test::SweptProgram program(EnglishLanguage);
        const QStringList skins = test::ShippedSkins();
        QCOMPARE(skins.size(), 3);
        for (const QString& skin : skins) {
            QVERIFY(test::ApplyShippedSkin(skin));
            for (const int language : {EnglishLanguage, ItalianLanguage}) {
                program.SwitchLanguage(language);
                const QStringList missing = test::ShowEveryView(program, [&](QWidget& window) {
                    for (const Misfit& misfit : Misfits(window)) {
                        found << QStringLiteral("%1 | %2 | %3 | %4 | \"%5\" needs %6 px, has %7")
                                     .arg(skin, LanguageName(language), window.objectName(),
                                          misfit.widget, misfit.text)
                                     .arg(misfit.needed)
                                     .arg(misfit.room);
                    }
                });
                QCOMPARE(missing, QStringList());
            }
        }
        found.removeDuplicates();
        QVERIFY2(test::NothingFound(found), "the texts above do not fit their controls");
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
