// Every window in one language: every text a window shows, in English, must
// not be an Italian source text that has an English translation, and in
// Italian must not be an English translation. The texts come from the real
// windows of the running program, the language sets from the translation
// file in the source tree.

#include "core/draw_archive.h"
#include "forecast/forecast_method.h"
#include "forecast/forecast_window.h"
#include "support/ts_messages.h"
#include "support/window_sweep.h"
#include "ui/main_window.h"
#include "ui/report_pane.h"

#include <qcustomplot.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBox>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>

using namespace radar;

namespace {

// A text as the check compares it: mnemonic marks and repeated or outer
// blanks do not make a text of another language.
QString Normalized(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

struct Message {
    QString source;
    QStringList translations;  // one, or each plural form
};

QList<Message> ReadMessages(const QString& path) {
    QList<Message> messages;
    for (const test::TsMessage& read : test::ReadTsMessages(path)) {
        QStringList translations = read.forms;
        if (translations.isEmpty() && !read.translation.trimmed().isEmpty()) {
            translations << read.translation;
        }
        messages.append({read.source, translations});
    }
    return messages;
}

// What gives a text away as belonging to one language: whole texts of it
// that differ in the other, and phrases (two words or more between the
// placeholders of a composed text) that appear in no text of the other.
// A text that is also a text of the other language gives nothing away.
struct LanguageMarks {
    QSet<QString> whole;
    QStringList phrases;
};

LanguageMarks MarksOf(const QList<Message>& messages, bool italian) {
    static const QRegularExpression placeholder(QStringLiteral("%(L?[0-9]+|n)|\\n"));
    static const QRegularExpression word(QStringLiteral("\\w"));
    QStringList own;  // as written, line breaks and placeholders kept
    QStringList other;
    for (const Message& message : messages) {
        for (const QString& translation : message.translations) {
            other << Normalized(italian ? translation : message.source);
            if (Normalized(message.source) != Normalized(translation)) {
                own << (italian ? message.source : translation);
            }
        }
    }
    const QSet<QString> otherSet(other.cbegin(), other.cend());
    const QString otherText = other.join(QLatin1Char('\n'));
    LanguageMarks marks;
    QSet<QString> phrases;
    for (const QString& text : own) {
        const QString whole = Normalized(text);
        if (!otherSet.contains(whole) && whole.contains(word)) {
            marks.whole.insert(whole);
        }
        for (const QString& piece : text.split(placeholder)) {
            const QString phrase = Normalized(piece);
            if (phrase.contains(QLatin1Char(' ')) && phrase.size() >= 8 &&
                !otherText.contains(phrase)) {
                phrases.insert(phrase);
            }
        }
    }
    marks.phrases = QStringList(phrases.cbegin(), phrases.cend());
    return marks;
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// `phrase` inside `text` as words of its own, not a piece of longer words.
bool ContainsPhrase(const QString& text, const QString& phrase) {
    for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + 1)) {
        const qsizetype end = at + phrase.size();
        const bool startsWord =
            at == 0 || !IsWordCharacter(text.at(at - 1)) || !IsWordCharacter(phrase.front());
        const bool endsWord =
            end == text.size() || !IsWordCharacter(text.at(end)) || !IsWordCharacter(phrase.back());
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

struct ShownText {
    QString widget;
    QString text;
};

QString PlainText(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void CollectActions(const QString& owner, const QList<QAction*>& actions, QList<ShownText>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        out.append({owner + QLatin1Char('/') + test::WidgetName(*action), action->text()});
        if (QMenu* menu = action->menu()) {
            CollectActions(owner, menu->actions(), out);
        }
    }
}

void CollectModel(const QAbstractItemView& view, QList<ShownText>& out) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const QString name = test::WidgetName(view);
    const auto* table = qobject_cast<const QTableView*>(&view);
    const bool columnHeadings = table == nullptr || table->horizontalHeader()->isVisible();
    const bool rowHeadings = table == nullptr || table->verticalHeader()->isVisible();
    for (int column = 0; column < model->columnCount() && columnHeadings; ++column) {
        out.append({name, model->headerData(column, Qt::Horizontal).toString()});
    }
    // The first rows hold every kind of text a grid shows; its length is data.
    const int rows = std::min(model->rowCount(), 60);
    for (int row = 0; row < rows; ++row) {
        if (rowHeadings && table != nullptr) {
            out.append({name, model->headerData(row, Qt::Vertical).toString()});
        }
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            out.append({name, cell.data().toString()});
            for (int child = 0; child < std::min(model->rowCount(cell), 60); ++child) {
                out.append({name, model->index(child, 0, cell).data().toString()});
            }
        }
    }
}

void CollectPlot(QCustomPlot& plot, QList<ShownText>& out) {
    const QString name = test::WidgetName(plot);
    for (QCPAxisRect* rect : plot.axisRects()) {
        for (QCPAxis* axis : rect->axes()) {
            if (axis->visible()) {
                out.append({name + QLatin1String("/axis"), axis->label()});
            }
        }
    }
    if (plot.legend != nullptr && plot.legend->visible()) {
        for (int i = 0; i < plot.legend->itemCount(); ++i) {
            if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot.legend->item(i))) {
                out.append({name + QLatin1String("/legend"), item->plottable()->name()});
            }
        }
    }
    for (QCPLayoutElement* element : plot.plotLayout()->elements(true)) {
        if (auto* title = qobject_cast<QCPTextElement*>(element)) {
            out.append({name + QLatin1String("/title"), title->text()});
        }
    }
    for (int i = 0; i < plot.itemCount(); ++i) {
        if (auto* text = qobject_cast<QCPItemText*>(plot.item(i)); text && text->visible()) {
            out.append({name + QLatin1String("/item"), text->text()});
        }
    }
}

// Every text `window` shows now: its title, the visible controls' texts,
// tooltips, headings and items, chart captions and legends, report and page
// texts, the actions of its menus and its report panes' context menus.
QList<ShownText> ShownTexts(QWidget& window) {
    QList<ShownText> out{{QStringLiteral("(title)"), window.windowTitle()}};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        const QString name = test::WidgetName(*widget);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            out.append({name, PlainText(label->text())});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            out.append({name, button->text()});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            out.append({name, group->title()});
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                out.append({name, bar->tabText(i)});
            }
        } else if (auto* box = qobject_cast<QToolBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                out.append({name, box->itemText(i)});
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                out.append({name, combo->itemText(i)});
            }
        } else if (auto* pane = qobject_cast<ReportPane*>(widget)) {
            out.append({name, pane->reportText()});
            std::unique_ptr<QMenu> menu(pane->createReportMenu(&window));
            CollectActions(name + QLatin1String("/menu"), menu->actions(), out);
        } else if (auto* page = qobject_cast<QTextEdit*>(widget)) {
            out.append({name, page->toPlainText()});
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget);
                   view != nullptr && qobject_cast<QHeaderView*>(widget) == nullptr) {
            CollectModel(*view, out);
        } else if (auto* plot = qobject_cast<QCustomPlot*>(widget)) {
            CollectPlot(*plot, out);
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(widget)) {
            CollectActions(name, menuBar->actions(), out);
        }
        if (!widget->toolTip().isEmpty()) {
            out.append({name + QLatin1String("/tooltip"), PlainText(widget->toolTip())});
        }
        if (widget->contextMenuPolicy() == Qt::ActionsContextMenu) {
            CollectActions(name, widget->actions(), out);
        }
    }
    return out;
}

// Texts of the other language that are data, each for its reason.
struct KnownException {
    const char* window;
    const char* widget;
    const char* text;
    const char* reason;
};
const KnownException KnownExceptions[] = {
    // The shipped tables file describes its tables in Italian; a user's
    // tables are described in the user's words.
    {"FormGesTabelle", "TV",
     "Multipli: nella riga k i primi quattro multipli di k, per k da 1 a 10", "table data"},
    {"FormGesTabelle", "TV",
     "Pari e dispari: i 21 numeri dispari nella riga 1, i 21 pari nella riga 2", "table data"},
    {"FormTabelle", "TV", "Multipli: nella riga k i primi quattro multipli di k, per k da 1 a 10",
     "table data"},
    {"FormTabelle", "TV",
     "Pari e dispari: i 21 numeri dispari nella riga 1, i 21 pari nella riga 2", "table data"},
};

bool IsKnownException(const QString& window, const QString& widget, const QString& text) {
    return std::any_of(
        std::begin(KnownExceptions), std::end(KnownExceptions), [&](const KnownException& known) {
            return window == QLatin1String(known.window) && widget == QLatin1String(known.widget) &&
                   text == QString::fromUtf8(known.text);
        });
}

// The texts of `window` that belong to the other language, as lines of
// "window | widget | text".
QStringList ForeignTexts(const QString& window, const QList<ShownText>& shown,
                         const LanguageMarks& foreign) {
    QStringList found;
    for (const ShownText& item : shown) {
        QStringList pieces = item.text.split(QLatin1Char('\n'));
        if (pieces.size() > 1 && pieces.size() <= 4) {
            pieces << item.text;  // a label of a few lines is also one text
        }
        for (const QString& line : pieces) {
            const QString text = Normalized(line);
            if (text.isEmpty() || IsKnownException(window, item.widget, text)) {
                continue;
            }
            QString mark = foreign.whole.contains(text) ? text : QString();
            for (qsizetype i = 0; i < foreign.phrases.size() && mark.isEmpty(); ++i) {
                if (ContainsPhrase(text, foreign.phrases.at(i))) {
                    mark = foreign.phrases.at(i);
                }
            }
            if (mark == text) {
                found << QStringLiteral("%1 | %2 | %3").arg(window, item.widget, text);
            } else if (!mark.isEmpty()) {
                found
                    << QStringLiteral("%1 | %2 | %3 (\"%4\")").arg(window, item.widget, text, mark);
            }
        }
    }
    return found;
}

// The two reports the program writes from its own texts, run as a user runs
// them: a progression with its defaults, and a forecast on the newest draw
// the first method fires on. Whether both wrote their report.
bool RunReports(test::SweptProgram& program) {
    QWidget* progressions = program.Shell().CreatedWindow(QStringLiteral("FormProgressioni"));
    progressions->show();
    QTest::mouseClick(progressions->findChild<QAbstractButton*>(QStringLiteral("LbButton1")),
                      Qt::LeftButton);
    progressions->hide();
    const auto* progressionReport = progressions->findChild<ReportPane*>();

    auto* forecasts = qobject_cast<TFormPrevisioni*>(
        program.Shell().CreatedWindow(QStringLiteral("FormPrevisioni")));
    forecasts->show();
    test::LetWindowSettle(*forecasts);
    forecasts->SideBar()->setCurrentIndex(TFormPrevisioni::MethodsSection);
    QTest::mouseClick(forecasts->MethodButton(1), Qt::LeftButton);
    forecasts->SideBar()->setCurrentIndex(TFormPrevisioni::DrawsSection);
    const DrawArchive& archive = program.State().Archive();
    QTableView* grid = forecasts->DrawList();
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const int draw = grid->model()->index(row, ForecastDrawIndexColumn).data().toInt();
        if (RunForecastBacktest(archive, program.State().Period(), 1, draw, forecasts->Options())
                .fires) {
            grid->scrollTo(grid->model()->index(row, 1));
            const QRect cell = grid->visualRect(grid->model()->index(row, 1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            break;
        }
    }
    forecasts->hide();
    return progressionReport != nullptr && progressionReport->reportLines().size() > 1 &&
           forecasts->Report()->reportLines().size() > 1;
}

// Every window, each page and clicked view of it, shown in the current
// language, after the reports ran.
QStringList ForeignTextsInEveryWindow(test::SweptProgram& program, const LanguageMarks& foreign) {
    QStringList found;
    if (!RunReports(program)) {
        found << QStringLiteral("the progression or forecast report was not written");
    }
    for (const QString& missing : test::ShowEveryView(program, [&](QWidget& window) {
             found << ForeignTexts(window.objectName(), ShownTexts(window), foreign);
         })) {
        found << QStringLiteral("cannot click %1").arg(missing);
    }
    found.removeDuplicates();
    found.sort();
    return found;
}

}  // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        const QList<Message> messages = ReadMessages(QStringLiteral(RADAR_TS_FILE));
        QVERIFY(messages.size() > 500);
        italian_ = MarksOf(messages, true);
        english_ = MarksOf(messages, false);
    }

    // The sets themselves: a text in both languages gives nothing away.
    void marksTellTheLanguagesApart() {
        const QList<Message> messages{
            {QStringLiteral("Ritardo massimo: %1"), {QStringLiteral("Longest delay: %1")}},
            {QStringLiteral("&Anteprima di Stampa"), {QStringLiteral("Print Pre&view")}},
            {QStringLiteral("Ok"), {QStringLiteral("Ok")}},
            {QStringLiteral("Numeri"), {QStringLiteral("Numbers")}},
            {QStringLiteral("Media"), {QStringLiteral("Average")}},
            {QStringLiteral("Stampa"), {QStringLiteral("Media")}}};
        const LanguageMarks italian = MarksOf(messages, true);
        QVERIFY(italian.whole.contains(QStringLiteral("Anteprima di Stampa")));
        QVERIFY(italian.whole.contains(QStringLiteral("Numeri")));
        QVERIFY(!italian.whole.contains(QStringLiteral("Ok")));
        QVERIFY(!italian.whole.contains(QStringLiteral("Media")));  // also English
        QVERIFY(italian.phrases.contains(QStringLiteral("Ritardo massimo:")));
        QVERIFY(ContainsPhrase(QStringLiteral("Il Ritardo massimo: 44"),
                               QStringLiteral("Ritardo massimo:")));
        QVERIFY(
            !ContainsPhrase(QStringLiteral("Ritardo massimoo"), QStringLiteral("Ritardo massimo")));
        const LanguageMarks english = MarksOf(messages, false);
        QVERIFY(english.whole.contains(QStringLiteral("Print Preview")));
        QVERIFY(!english.whole.contains(QStringLiteral("Media")));  // also Italian
    }

    void everyWindowSpeaksOneLanguage_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("Italian, then English") << ItalianLanguage << EnglishLanguage;
        QTest::newRow("English, then Italian") << EnglishLanguage << ItalianLanguage;
    }
    // Started in one language, then switched: each time every window shows
    // only the language chosen, charts and reports included.
    void everyWindowSpeaksOneLanguage() {
        QFETCH(int, first);
        QFETCH(int, second);
        test::SweptProgram program(first);
        QStringList found;
        for (const int language : {first, second}) {
            program.SwitchLanguage(language);
            const LanguageMarks& foreign = language == ItalianLanguage ? english_ : italian_;
            const QString heading = language == ItalianLanguage
                                        ? QStringLiteral("English in the Italian interface:")
                                        : QStringLiteral("Italian in the English interface:");
            const QStringList texts = ForeignTextsInEveryWindow(program, foreign);
            if (!texts.isEmpty()) {
                found << heading << texts;
            }
        }
        QVERIFY2(test::NothingFound(found), "the texts above belong to the other language");
    }

  private:
    LanguageMarks italian_;
    LanguageMarks english_;
};

QTEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
