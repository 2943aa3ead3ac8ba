/*
 * Turns a count of numbers N, a ticket size k, a number of draws and the payout odds into the
 * figures of each of the five classes, then renders them as a fixed-width text table or as JSON.
 * ComputeCombinationFigures calls ClassFiguresOf once per class. That fills the combination counts
 * and the ticket count, then FillReplication for the λ values, then FillWins for the theoretical
 * wins, and last the cycle and the expected hits. Every whole-number flag is decided on integer
 * remainders, not on the doubles shown beside it. The text and JSON writers only read a finished
 * CombinationFigures and never compute anything.
 */
#include "combination_figures.h"

#include "core/lotto_game.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace radar {

namespace {

// Must equal the context string in every QT_TRANSLATE_NOOP mark below; otherwise Label looks the
// marked texts up in a context that holds no translations for them.
constexpr const char* FiguresContext = "CombinationFigures";
// Row pads the label to this many characters and each class cell to ColumnWidth. A longer label is
// not cut, so it shifts the cells of its own row to the right.
constexpr int LabelWidth = 24;
constexpr int ColumnWidth = 11;

// Rounds to four decimals, e.g. 5.555556 becomes 5.5556. The net win is derived from this already
// rounded gross, not from the exact quotient.
double RoundToFour(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

// A whole number above 0: numerator / denominator with both positive and no
// remainder. The figures stay far inside 64 bits (C(42, 5) × C(10, 5)).
bool WholeQuotient(qint64 numerator, qint64 denominator) {
    return numerator > 0 && denominator > 0 && numerator % denominator == 0;
}

// Any class number outside 1..4 falls to the default and gets the cinquina odds.
double OddsOf(const PayoutOdds& odds, int sorte) {
    switch (sorte) {
        case 1:
            return odds.Estratto;
        case 2:
            return odds.Ambo;
        case 3:
            return odds.Terno;
        case 4:
            return odds.Quaterna;
        default:
            return odds.Cinquina;
    }
}

// The draws a class needs on average to come out once on one ticket of six:
// C(42, c) / C(6, c).
double CycleOf(int sorte) {
    // Both binomials are converted to double before the division, so the fraction is kept rather
    // than cut by integer division.
    return static_cast<double>(Binomial(HighestNumber, sorte)) /
           static_cast<double>(Binomial(NumbersPerDraw, sorte));
}

// For each j from c − 1 down to 1, λ(c, j) = C(N, c)·C(k, j) / (C(k, c)·C(N, j)). With N = 7, k =
// 3 and c = 2 this is (21·3)/(3·7) = 63/21 = 3, a whole value. When k < c, C(k, c) is 0, so λ is
// stored as 0 and marked not whole. Estratto gets no entries at all, because its loop would start
// at j = 0.
void FillReplication(ClassFigures& figures, int numbers, int ticketSize) {
    const int c = figures.sorte;
    for (int j = c - 1; j >= 1; --j) {
        const qint64 numerator = figures.combinationsN * Binomial(ticketSize, j);
        const qint64 denominator = figures.combinationsK * Binomial(numbers, j);
        figures.replication[j] =
            denominator > 0 ? static_cast<double>(numerator) / static_cast<double>(denominator)
                            : 0.0;
        figures.replicationWhole[j] = WholeQuotient(numerator, denominator);
    }
}

// The gross win is the class's odds spread over all C(N, c) combinations. When N < c that count is
// 0, so the gross stays 0, the net is 0 too and both are flagged below 1. The withholding is a
// percentage: a gross of 5.5556 with 8 gives 5.5556 − 0.4444 = 5.1112 after rounding.
void FillWins(ClassFigures& figures, const PayoutOdds& odds) {
    if (figures.combinationsN > 0) {
        figures.grossWin =
            RoundToFour(OddsOf(odds, figures.sorte) / static_cast<double>(figures.combinationsN));
    }
    figures.netWin = RoundToFour(figures.grossWin - figures.grossWin * odds.Ritenuta / 100.0);
    figures.grossRed = figures.grossWin < 1;
    // Only the estratto is judged on its net win. Every other class repeats the gross flag, so a
    // net below 1 on its own does not turn it red.
    figures.netRed = figures.sorte == 1 ? figures.netWin < 1 : figures.grossRed;
}

// The order of steps matters: perfect reads the flags that FillReplication writes, and
// expectedHits divides by the cycle set just before it. When k < c the tickets stay 0, which
// leaves the cycle empty and the expected hits at 0.
ClassFigures ClassFiguresOf(int sorte, int numbers, int ticketSize, double draws,
                            const PayoutOdds& odds) {
    ClassFigures figures;
    figures.sorte = sorte;
    figures.combinationsN = Binomial(numbers, sorte);
    figures.combinationsK = Binomial(ticketSize, sorte);
    if (figures.combinationsK > 0) {
        figures.tickets =
            static_cast<double>(figures.combinationsN) / static_cast<double>(figures.combinationsK);
    }
    figures.ticketsWhole = WholeQuotient(figures.combinationsN, figures.combinationsK);
    FillReplication(figures, numbers, ticketSize);
    // Estratto is excluded by its class number, because its empty λ map alone would make all_of
    // true.
    figures.perfect = sorte > 1 && figures.ticketsWhole &&
                      std::all_of(figures.replicationWhole.begin(), figures.replicationWhole.end(),
                                  [](const auto& entry) { return entry.second; });
    FillWins(figures, odds);
    if (figures.tickets > 0) {
        figures.cycle = CycleOf(sorte);
        // Example: 100 draws with a cycle of 50 and C(k, c) = 3 give 100 / 50 × 3 = 6 expected
        // hits.
        figures.expectedHits = draws / *figures.cycle * static_cast<double>(figures.combinationsK);
    }
    return figures;
}

QString Decimal(double value, int decimals) {
    // Fixed-point with exactly `decimals` digits, then '.' replaced by ',' whatever the locale, so
    // 57.4 at two decimals prints as "57,40".
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Label(const char* text) {
    return QCoreApplication::translate(FiguresContext, text);
}

// One row of the table: the label, then a cell per class (blank when empty).
QString Row(const QString& label, const std::array<QString, CombinationClasses>& cells) {
    // Every cell is right-justified, so the numbers of each class line up under the class heading.
    QString row = label.leftJustified(LabelWidth);
    for (const QString& cell : cells) {
        row += cell.rightJustified(ColumnWidth);
    }
    // Only trailing spaces are trimmed. Blank cells at the end of a row vanish, while blank cells
    // before a filled one stay as spaces and keep the columns aligned.
    while (row.endsWith(QLatin1Char(' '))) {
        row.chop(1);
    }
    return row;
}

// A row of one value per class written by `cell`.
template <typename Cell>
QString ClassRow(const QString& label, const CombinationFigures& figures, Cell cell) {
    // Cell index c holds class c + 1, matching the order of figures.classes.
    std::array<QString, CombinationClasses> cells;
    for (int c = 0; c < CombinationClasses; ++c) {
        cells[static_cast<std::size_t>(c)] = cell(figures.classes[static_cast<std::size_t>(c)]);
    }
    return Row(label, cells);
}

// QT_TRANSLATE_NOOP only marks the texts for extraction. CombinationFiguresText translates each
// one at runtime through Label, in class order 1..5.
constexpr std::array<const char*, CombinationClasses> ClassHeadings{
    QT_TRANSLATE_NOOP("CombinationFigures", "Estratto"),
    QT_TRANSLATE_NOOP("CombinationFigures", "Ambo"),
    QT_TRANSLATE_NOOP("CombinationFigures", "Terno"),
    QT_TRANSLATE_NOOP("CombinationFigures", "Quaterna"),
    QT_TRANSLATE_NOOP("CombinationFigures", "Cinquina"),
};

// Each λ map becomes an object keyed by j as text, e.g. {"1": 3}. The cycle is JSON null when the
// class has no tickets, and the two red flags go out as grossBelowOne and netBelowOne.
QJsonObject ClassJson(const ClassFigures& figures) {
    QJsonObject replication;
    QJsonObject replicationWhole;
    for (const auto& [j, value] : figures.replication) {
        replication.insert(QString::number(j), value);
        replicationWhole.insert(QString::number(j), figures.replicationWhole.at(j));
    }
    return QJsonObject{
        {QStringLiteral("sorte"), figures.sorte},
        {QStringLiteral("combinationsN"), figures.combinationsN},
        {QStringLiteral("combinationsK"), figures.combinationsK},
        {QStringLiteral("tickets"), figures.tickets},
        {QStringLiteral("ticketsWhole"), figures.ticketsWhole},
        {QStringLiteral("replication"), replication},
        {QStringLiteral("replicationWhole"), replicationWhole},
        {QStringLiteral("perfect"), figures.perfect},
        {QStringLiteral("grossWin"), figures.grossWin},
        {QStringLiteral("netWin"), figures.netWin},
        {QStringLiteral("grossBelowOne"), figures.grossRed},
        {QStringLiteral("netBelowOne"), figures.netRed},
        {QStringLiteral("cycle"), figures.cycle ? QJsonValue(*figures.cycle) : QJsonValue()},
        {QStringLiteral("expectedHits"), figures.expectedHits},
    };
}

}  // namespace

// Loops over the smaller of k and n − k to shorten the work. C(42, 40) runs as C(42, 2): the
// result goes to 41, then to 41·42/2 = 861.
qint64 Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    k = std::min(k, n - k);
    qint64 result = 1;
    for (int i = 1; i <= k; ++i) {
        // Exact at every step: result × (n − k + i) is divisible by i.
        result = result * (n - k + i) / i;
    }
    return result;
}

// Each class is computed independently of the others, and class c is stored at index c − 1.
CombinationFigures ComputeCombinationFigures(int numbers, int ticketSize, double draws,
                                             const PayoutOdds& odds) {
    CombinationFigures figures;
    figures.numbers = numbers;
    figures.ticketSize = ticketSize;
    figures.draws = draws;
    for (int c = 1; c <= CombinationClasses; ++c) {
        figures.classes[static_cast<std::size_t>(c - 1)] =
            ClassFiguresOf(c, numbers, ticketSize, draws, odds);
    }
    return figures;
}

// The first line gives the inputs, then comes a heading row with a blank label, then one row per
// figure, with one row for each λ level r.
QStringList CombinationFiguresText(const CombinationFigures& figures) {
    QStringList lines;
    lines.append(
        QCoreApplication::translate("CombinationFigures",
                                    "Totale numeri: %1 - Numeri per giocata: %2 - Estrazioni: %3")
            .arg(figures.numbers)
            .arg(figures.ticketSize)
            .arg(Decimal(figures.draws, 0)));
    std::array<QString, CombinationClasses> headings;
    for (int c = 0; c < CombinationClasses; ++c) {
        headings[static_cast<std::size_t>(c)] = Label(ClassHeadings[static_cast<std::size_t>(c)]);
    }
    lines.append(Row(QString(), headings));
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Combinazioni N")), figures,
                          [](const ClassFigures& f) { return QString::number(f.combinationsN); }));
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Combinazioni k")), figures,
                          [](const ClassFigures& f) { return QString::number(f.combinationsK); }));
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Giocate")), figures,
                          [](const ClassFigures& f) { return Decimal(f.tickets, 1); }));
    // The triangle: row r holds λ(c, c − r) for the classes that have it.
    for (int r = 1; r < CombinationClasses; ++r) {
        // Row r looks up λ at j = c − r. Classes with c <= r have no such key and print blank, so
        // row r = 4 shows a value only for the cinquina.
        lines.append(ClassRow(
            QCoreApplication::translate("CombinationFigures", "Ripetizioni (c-%1)").arg(r), figures,
            [r](const ClassFigures& f) {
                const auto found = f.replication.find(f.sorte - r);
                return found == f.replication.end() ? QString() : Decimal(found->second, 1);
            }));
    }
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Vincita Lorda Teorica")),
                          figures, [](const ClassFigures& f) { return Decimal(f.grossWin, 2); }));
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Vincita Netta Teorica")),
                          figures, [](const ClassFigures& f) { return Decimal(f.netWin, 2); }));
    lines.append(
        ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Valore Ciclo")), figures,
                 [](const ClassFigures& f) { return f.cycle ? Decimal(*f.cycle, 2) : QString(); }));
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Estrazioni Teoriche")),
                          figures,
                          [](const ClassFigures& f) { return Decimal(f.expectedHits, 2); }));
    lines.append(ClassRow(Label(QT_TRANSLATE_NOOP("CombinationFigures", "Sistema perfetto")),
                          figures, [](const ClassFigures& f) {
                              // Estratto shows "-" instead of yes or no, because perfect is not
                              // computed for it.
                              if (f.sorte == 1) {
                                  return QStringLiteral("-");
                              }
                              return f.perfect
                                         ? Label(QT_TRANSLATE_NOOP("CombinationFigures", "sì"))
                                         : Label(QT_TRANSLATE_NOOP("CombinationFigures", "no"));
                          }));
    return lines;
}

// The inputs first, then one object per class in class order, built by ClassJson.
QByteArray CombinationFiguresJson(const CombinationFigures& figures) {
    QJsonArray classes;
    for (const ClassFigures& figure : figures.classes) {
        classes.append(ClassJson(figure));
    }
    return JsonText(QJsonObject{{QStringLiteral("numbers"), figures.numbers},
                                {QStringLiteral("ticketSize"), figures.ticketSize},
                                {QStringLiteral("draws"), figures.draws},
                                {QStringLiteral("classes"), classes}});
}

// Each lambda captures its own copy of the figures, so the outputs stay usable after the caller's
// figures are gone. Each text is built only when its lambda is called.
ReportOutputs CombinationFiguresOutputs(const CombinationFigures& figures) {
    return {.text = [figures] { return LinesText(CombinationFiguresText(figures)); },
            .json = [figures] { return CombinationFiguresJson(figures); }};
}

}  // namespace radar
