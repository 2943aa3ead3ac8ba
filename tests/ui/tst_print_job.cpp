/*
 * Tests the print pipeline in device units. A PrintJob of lines, margins, fonts and header/footer
 * items is laid out by LayOutPrintJob against a fixed 210 × 297 mm page, and the resulting
 * PrintLayout is checked for its body, header, footer and number rectangles, its page splits and
 * its wrapped segments. Painting goes through PaintPrintPage onto TextRecorder, whose engine
 * stores each text item instead of drawing it, so tests can ask which strings reached a page.
 * Margin unit conversion and macro expansion are tested on their own, with an Italian default
 * locale set first.
 */
#include "ui/print_job.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <QTextItem>

using namespace radar;

namespace {

// 10 device units per millimetre: margins turn into round numbers.
constexpr qreal Dpi = 254;
// 210 × 297 mm at 10 units per mm; TextRecorder reports the same numbers, so painting and layout
// agree.
const PrintPageGeometry Paper{QSizeF(2100, 2970), Dpi, Dpi};

// Keeps every text painted on it, with where it went.
class TextRecorder : public QPaintDevice {
  public:
    // One painted text item and the point the engine received for it.
    struct Text {
        QPointF at;
        QString text;
    };
    QList<Text> texts;

    // Every painter on this device uses the one recorder engine, which is mutable because
    // paintEngine() is const.
    QPaintEngine* paintEngine() const override { return &engine_; }

    QStringList Strings() const {
        QStringList strings;
        for (const Text& text : texts) {
            strings.append(text.text);
        }
        return strings;
    }

  protected:
    // Reports the page as 2100 × 2970 device units at 254 dpi, matching Paper, so fonts scale into
    // the units the layout used; any other metric reports 0.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return int(Paper.paperSize.width());
            case PdmHeight:
                return int(Paper.paperSize.height());
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return int(Dpi);
            case PdmWidthMM:
                return 210;
            case PdmHeightMM:
                return 297;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // With a ratio of 1, the scaled ratio is just Qt's fixed scale factor.
                return int(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

  private:
    // Claims every feature and ignores state changes and pixmaps; drawTextItem is the only
    // override that records anything.
    class Engine : public QPaintEngine {
      public:
        explicit Engine(TextRecorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            // Stores the item's string and position on the owning recorder.
            owner_.texts.append({at, item.text()});
        }
        Type type() const override { return User; }

      private:
        TextRecorder& owner_;
    };
    // Bound to the recorder as it is built; the engine only keeps the reference.
    mutable Engine engine_{*this};
};

// Margins in millimetres, each a different value so each can be picked out in the expected rects.
// At 10 units per mm, left 10 is x 100, right 20 leaves 1900, top 30 is y 300 and bottom 40 leaves
// 2570.
PrintJob PlainJob(const QStringList& lines) {
    PrintJob job;
    // Starting from defaults keeps gutter, indents and mirroring at their default values.
    job.margins = PrintMargins{};
    job.margins.left = 10;
    job.margins.right = 20;
    job.margins.top = 30;
    job.margins.bottom = 40;
    job.margins.header = 5;
    job.margins.footer = 6;
    job.margins.hfInternalMargin = 1;
    job.lines = lines;
    job.font = QFont(QStringLiteral("Courier New"), 10);
    return job;
}

// Lines read "riga 1" to "riga count", so a painted line tells its own position.
QStringList Numbered(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line) {
        lines.append(QStringLiteral("riga %1").arg(line));
    }
    return lines;
}

// The text each segment prints, in order.
QStringList SegmentTexts(const PrintJob& job, const PrintLayout& layout) {
    QStringList texts;
    for (const PrintSegment& segment : layout.segments) {
        // Each segment is characters start to start + length of its source line; an unwrapped line
        // gives the whole line.
        texts.append(job.lines.at(segment.sourceLine).mid(segment.start, segment.length));
    }
    return texts;
}

}  // namespace

class PrintJobTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The expected $DATE$ text uses the Italian short date form, so the locale is fixed before any
    // test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void macrosAreExpandedOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        // Page 2 of 3, passed below, fills $PAGENUM$ and $PAGECOUNT$.
        QTest::newRow("page of pages") << "Pagina: $PAGENUM$ di $PAGECOUNT$"
                                       << ""
                                       << "Pagina: 2 di 3";
        QTest::newRow("title") << "[$TITLE$]"
                               << "Ritardi"
                               << "[Ritardi]";
        // For 5 March 2024 14:07:09, the date prints as 05/03/24 and the time as 14:07, without
        // seconds.
        QTest::newRow("date and time") << "Stampato il: $DATE$. ore: $TIME$"
                                       << ""
                                       << "Stampato il: 05/03/24. ore: 14:07";
        // A title containing $PAGECOUNT$ is inserted literally, so expansion is a single pass over
        // the template.
        QTest::newRow("title holding a macro stays as it is") << "$TITLE$ $PAGENUM$"
                                                              << "$PAGECOUNT$"
                                                              << "$PAGECOUNT$ 2";
        // Unknown names, and a macro missing its closing $, are left as written.
        QTest::newRow("unknown and broken macros") << "$PAGE$ $PAGENUM"
                                                   << ""
                                                   << "$PAGE$ $PAGENUM";
    }

    void macrosAreExpandedOnce() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(ExpandPrintMacros(text, 2, 3, title, when), expected);
    }

    void secondOfThreePagesShowsItsNumbers() {
        PrintJob job = EditorPrintJob();
        job.lines = Numbered(1000);
        job.title = QStringLiteral("Estrazioni");
        PrintLayout layout = LayOutPrintJob(job, Paper);
        // 1000 lines fill several pages, so the end of page 1's range is the number of lines a
        // page holds. 2 × perPage + 1 lines then make exactly three pages, the last with one line.
        const int perPage = layout.SegmentRange(1).second;
        job.lines = Numbered(2 * perPage + 1);
        layout = LayOutPrintJob(job, Paper);
        QCOMPARE(layout.PageCount(), 3);

        TextRecorder recorder;
        QPainter painter(&recorder);
        // Page 2 holds lines perPage + 1 to 2 × perPage; with perPage 50 that is riga 51 to riga
        // 100, so riga 50 and riga 101 must be absent.
        PaintPrintPage(painter, job, layout, 2, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        painter.end();
        const QStringList painted = recorder.Strings();
        for (const QString& expected :
             {QStringLiteral("Pagina: 2 di 3"), QStringLiteral("Estrazioni"), QStringLiteral("2/3"),
              QStringLiteral("Stampato il: 05/03/24. ore: 14:07"),
              QStringLiteral("riga %1").arg(perPage + 1),
              QStringLiteral("riga %1").arg(2 * perPage)}) {
            QVERIFY2(painted.contains(expected), qPrintable(expected));
        }
        QVERIFY(!painted.contains(QStringLiteral("riga %1").arg(perPage)));
        QVERIFY(!painted.contains(QStringLiteral("riga %1").arg(2 * perPage + 1)));
    }

    void unitsConvert_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<MarginUnit>("from");
        QTest::addColumn<MarginUnit>("to");
        QTest::addColumn<double>("expected");
        QTest::newRow("mm to inches")
            << 25.4 << MarginUnit::Millimetres << MarginUnit::Inches << 1.0;
        QTest::newRow("inches to thousandths")
            << 1.5 << MarginUnit::Inches << MarginUnit::ThousandthsOfInch << 1500.0;
        QTest::newRow("cm to mm") << 2.5 << MarginUnit::Centimetres << MarginUnit::Millimetres
                                  << 25.0;
        QTest::newRow("thousandths to cm")
            << 1000.0 << MarginUnit::ThousandthsOfInch << MarginUnit::Centimetres << 2.54;
        QTest::newRow("mm to cm") << 15.0 << MarginUnit::Millimetres << MarginUnit::Centimetres
                                  << 1.5;
    }

    void unitsConvert() {
        QFETCH(double, value);
        QFETCH(MarginUnit, from);
        QFETCH(MarginUnit, to);
        QFETCH(double, expected);
        // Each pair is converted in both directions, and qFuzzyCompare, a relative comparison, is
        // used on these non-zero values.
        QVERIFY(qFuzzyCompare(ConvertMargin(value, from, to), expected));
        QVERIFY(qFuzzyCompare(ConvertMargin(expected, to, from), value));
    }

    void marginsRoundTripThroughEveryUnit() {
        PrintMargins margins;
        margins.gutter = 3;
        // Gutter and mirrored are moved off their defaults so the conversions are seen to carry
        // them.
        margins.mirrored = true;
        const PrintMargins inches = margins.InUnit(MarginUnit::Inches);
        QCOMPARE(inches.unit, MarginUnit::Inches);
        // Default margins are in millimetres, so left 25 becomes 25 / 25.4 inches.
        QVERIFY(qFuzzyCompare(inches.left, 25 / 25.4));
        QVERIFY(inches.mirrored);
        const PrintMargins back = inches.InUnit(MarginUnit::ThousandthsOfInch)
                                      .InUnit(MarginUnit::Centimetres)
                                      .InUnit(MarginUnit::Millimetres);
        // A pointer-to-member list walks all ten distance fields through the inches, thousandths,
        // centimetres and millimetres chain; unit and mirrored are not distances.
        for (double PrintMargins::*field :
             {&PrintMargins::left, &PrintMargins::right, &PrintMargins::top, &PrintMargins::bottom,
              &PrintMargins::gutter, &PrintMargins::header, &PrintMargins::footer,
              &PrintMargins::hfInternalMargin, &PrintMargins::leftHFTextIndent,
              &PrintMargins::rightHFTextIndent}) {
            QVERIFY(qFuzzyCompare(back.*field, margins.*field));
        }
    }

    void marginsPlaceTheBody_data() {
        QTest::addColumn<double>("gutter");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QRectF>("oddBody");
        QTest::addColumn<QRectF>("evenBody");
        // Left 10, right 20, top 30, bottom 40 mm on 210 x 297 mm.
        QTest::newRow("plain") << 0.0 << false << QRectF(100, 300, 1800, 2270)
                               << QRectF(100, 300, 1800, 2270);
        // The 5 mm gutter widens the left side: x = 100 + 50 = 150 and width = 1800 − 50 = 1750.
        QTest::newRow("gutter") << 5.0 << false << QRectF(150, 300, 1750, 2270)
                                << QRectF(150, 300, 1750, 2270);
        // Mirrored even pages swap the side margins and put the gutter on the right: x = 200 from
        // the 20 mm right margin, and the right edge is 2100 − (10 + 5) × 10 = 1950.
        QTest::newRow("mirrored gutter")
            << 5.0 << true << QRectF(150, 300, 1750, 2270) << QRectF(200, 300, 1750, 2270);
    }

    void marginsPlaceTheBody() {
        QFETCH(double, gutter);
        QFETCH(bool, mirrored);
        QFETCH(QRectF, oddBody);
        QFETCH(QRectF, evenBody);
        PrintJob job = PlainJob(Numbered(3));
        job.margins.gutter = gutter;
        job.margins.mirrored = mirrored;
        const PrintLayout layout = LayOutPrintJob(job, Paper);
        // Pages 1 and 3 share the odd layout; with no header or footer items, those rects are
        // empty.
        QCOMPARE(layout.Rects(1).body, oddBody);
        QCOMPARE(layout.Rects(2).body, evenBody);
        QCOMPARE(layout.Rects(3).body, oddBody);
        QVERIFY(layout.Rects(1).header.isEmpty());
        QVERIFY(layout.Rects(1).footer.isEmpty());
    }

    void headerAndFooterSitAtTheirMargins() {
        PrintJob job = PlainJob(Numbered(3));
        job.margins.header = 25;  // reaches below the body's top margin
        const QFont font(QStringLiteral("Arial"), 12);
        job.header.defaultFont = font;
        job.header.items = {{QStringLiteral("a"), font, HeaderFooterAlignment::Left, 1},
                            {QStringLiteral("b"), font, HeaderFooterAlignment::Right, 3}};
        job.footer.items = {{QStringLiteral("c"), font, HeaderFooterAlignment::Centre, 1}};
        const PrintLayout layout = LayOutPrintJob(job, Paper);
        const PrintPageRects& rects = layout.Rects(1);
        QCOMPARE(layout.headerLineHeights.size(), std::size_t(3));
        // The header sits at its 25 mm margin, y 250, between the body's side margins.
        QCOMPARE(rects.header.top(), 250.0);
        QCOMPARE(rects.header.left(), 100.0);
        QCOMPARE(rects.header.right(), 2100.0 - 200.0);
        const qreal lineHeight = layout.headerLineHeights.front();
        QVERIFY(lineHeight > 0);
        QCOMPARE(rects.header.height(), 3 * lineHeight + 2 * 10.0);
        // The footer ends at its 6 mm margin above the paper's bottom edge.
        QCOMPARE(rects.footer.bottom(), 2970.0 - 60.0);
        // The header pushes the body down; the footer stays below the body.
        QCOMPARE(rects.body.top(), rects.header.bottom() + 10.0);
        // The body's bottom is still set by the 40 mm margin: 2970 − 400.
        QCOMPARE(rects.body.bottom(), 2970.0 - 400.0);
        QVERIFY(rects.footer.top() > rects.body.bottom());
    }

    void pagesHoldWholeLinesInOrder_data() {
        QTest::addColumn<int>("lineCount");
        // Zero lines must still lay out one page.
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("many") << 1000;
    }

    void pagesHoldWholeLinesInOrder() {
        QFETCH(int, lineCount);
        PrintJob job = PlainJob(Numbered(lineCount));
        job.wrapLines = false;
        const PrintLayout layout = LayOutPrintJob(job, Paper);
        QVERIFY(layout.PageCount() >= 1);
        // Without wrapping, segments match lines one to one and in order.
        QCOMPARE(SegmentTexts(job, layout), job.lines);
        const qreal bodyHeight = layout.Rects(1).body.height();
        for (int page = 1; page <= layout.PageCount(); ++page) {
            const auto [first, last] = layout.SegmentRange(page);
            // SegmentRange is half-open, so last − first lines must fit the body; every page but
            // the last must be full, because one more line would overflow it.
            QVERIFY((last - first) * layout.lineHeight <= bodyHeight);
            if (page < layout.PageCount()) {
                QVERIFY((last - first + 1) * layout.lineHeight > bodyHeight);
            }
        }
    }

    void longLinesWrapWithinTheBody_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("atBlanks");
        // Eighty words break only after a blank, so every piece but the last ends in a space; 600
        // x's contain no blank and are cut mid-word.
        QTest::newRow("words") << QStringLiteral("parola ").repeated(80).trimmed() << true;
        QTest::newRow("one long word") << QStringLiteral("x").repeated(600) << false;
    }

    void longLinesWrapWithinTheBody() {
        QFETCH(QString, line);
        QFETCH(bool, atBlanks);
        PrintJob job = PlainJob({QStringLiteral("corta"), line});
        const PrintLayout layout = LayOutPrintJob(job, Paper);
        // "corta" takes one segment, so more than two segments shows that the long line wrapped.
        QVERIFY(layout.segments.size() > 2);
        QCOMPARE(SegmentTexts(job, layout).mid(1).join(QString()), line);
        const QFontMetricsF metrics(layout.bodyFont);
        for (std::size_t index = 1; index < layout.segments.size(); ++index) {
            const PrintSegment& segment = layout.segments[index];
            QCOMPARE(segment.sourceLine, 1);
            // Only the first piece of the wrapped line is marked firstOfLine.
            QCOMPARE(segment.firstOfLine, index == 1);
            const QString text = line.mid(segment.start, segment.length);
            QVERIFY(metrics.horizontalAdvance(text) <= layout.Rects(1).body.width());
            if (atBlanks && index + 1 < layout.segments.size()) {
                QVERIFY2(text.endsWith(QLatin1Char(' ')), qPrintable(text));
            }
        }
        // With wrapping off, each source line is one segment.
        job.wrapLines = false;
        QCOMPARE(LayOutPrintJob(job, Paper).segments.size(), std::size_t(2));
    }

    void lineNumbersTakeRoom_data() {
        QTest::addColumn<bool>("inMargin");
        QTest::newRow("beside the text") << false;
        QTest::newRow("in the margin") << true;
    }

    void lineNumbersTakeRoom() {
        QFETCH(bool, inMargin);
        PrintJob job = PlainJob({QStringLiteral("x ").repeated(300), QStringLiteral("y")});
        job.lineNumbers = true;
        job.lineNumbersInMargin = inMargin;
        const PrintLayout layout = LayOutPrintJob(job, Paper);
        const PrintPageRects& rects = layout.Rects(1);
        QVERIFY(!rects.numbers.isEmpty());
        // The numbers column ends where the body begins. Beside the text, it pushes the body past
        // x 100; in the margin, it leaves the body at 100. The right edge is 1900 either way.
        QCOMPARE(rects.numbers.right(), rects.body.left());
        QCOMPARE(rects.body.left() == 100.0, inMargin);
        QCOMPARE(rects.body.right(), 1900.0);

        TextRecorder recorder;
        QPainter painter(&recorder);
        PaintPrintPage(painter, job, layout, 1);
        painter.end();
        // One number per source line, however many pieces it wrapped into.
        QCOMPARE(recorder.Strings().count(QStringLiteral("1")), 1);
        QCOMPARE(recorder.Strings().count(QStringLiteral("2")), 1);
        // The two numbers plus the text pieces make more than four strings.
        QVERIFY(recorder.Strings().size() > 4);
    }

    void reportFontShrinksToFitTheWidth() {
        // Four hundred digits in 10-point Courier New are wider than the body, so ReportPrintJob
        // has to choose a smaller font.
        const QString wide = QStringLiteral("0123456789").repeated(40);
        PrintJob job = ReportPrintJob({wide}, QFont(QStringLiteral("Courier New"), 10),
                                      QStringLiteral("Ritardi"));
        const PrintLayout layout = LayOutPrintJob(job, Paper);
        QCOMPARE(layout.segments.size(), std::size_t(1));
        const qreal width = QFontMetricsF(layout.bodyFont).horizontalAdvance(wide);
        QVERIFY(width <= layout.Rects(1).body.width());
        // The 80 % floor stops the shrink from overshooting: the line should nearly fill the body,
        // not merely fit in it.
        QVERIFY(width > 0.8 * layout.Rects(1).body.width());
        // A report job carries no header items.
        QVERIFY(job.header.items.empty());
    }

    void editorJobHasItsHeaderAndFooter() {
        const PrintJob job = EditorPrintJob();
        using A = HeaderFooterAlignment;
        // One expected item; small means the 6-point font, otherwise the 13-pixel one.
        struct Expected {
            const char* text;
            A alignment;
            int line;
            bool small;
        };
        // Items are compared in order, so list position matters as well as content.
        const auto check = [](const HeaderFooter& part, std::initializer_list<Expected> expected) {
            QCOMPARE(part.items.size(), expected.size());
            std::size_t index = 0;
            for (const Expected& item : expected) {
                const HeaderFooterItem& actual = part.items[index++];
                QCOMPARE(actual.text, QString::fromUtf8(item.text));
                QCOMPARE(actual.alignment, item.alignment);
                QCOMPARE(actual.lineNumber, item.line);
                QCOMPARE(actual.font.family(), QStringLiteral("Arial"));
                if (item.small) {
                    QCOMPARE(actual.font.pointSize(), 6);
                } else {
                    QCOMPARE(actual.font.pixelSize(), 13);
                }
            }
        };
        // No sample text where the user writes the first line on the left.
        check(job.header, {{"Pagina: $PAGENUM$ di $PAGECOUNT$", A::Right, 1, false},
                           {"$TITLE$", A::Left, 2, false},
                           {"Stampato il: $DATE$. ore: $TIME$", A::Right, 2, true}});
        check(job.footer, {{"$PAGENUM$/$PAGECOUNT$", A::Right, 1, false},
                           {"Stampato da VelmoraRadar", A::Left, 1, true}});
        // The editor header is boxed and shaded, with a 13-pixel default font.
        QVERIFY(job.header.frameBox && job.header.frameShaded);
        QCOMPARE(job.header.defaultFont.pixelSize(), 13);
        const PrintMargins& margins = job.margins;
        QCOMPARE(margins.unit, MarginUnit::Millimetres);
        // Editor margins in millimetres: left, right, top, bottom, header and footer.
        QCOMPARE((QList<double>{margins.left, margins.right, margins.top, margins.bottom,
                                margins.header, margins.footer}),
                 (QList<double>{25, 15, 25, 25, 15, 15}));
    }
};

QTEST_MAIN(PrintJobTest)
#include "tst_print_job.moc"
