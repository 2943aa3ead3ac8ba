/*
 * Backtests a fixed table of forecast methods over a draw archive and reports the result. A method
 * fires on a draw when three of its six main numbers add up to the method's key sum.
 * RunForecastBacktest takes every firing draw from the period start up to the chosen draw. It
 * scores each following draw with ScoreFollowingDraw and tallies the wins by class and by colpo,
 * the distance from the firing draw. FairDrawChance works out the same scoring over fair draws, so
 * the method can be compared with chance. ForecastReport and ForecastJson turn a finished
 * ForecastBacktest into text lines and JSON, and ForecastOutputs defers both until they are asked
 * for.
 */
#include "forecast_method.h"

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "core/lotto_game.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <bit>
#include <cmath>

namespace radar {

namespace {

// Gives tr() the "ForecastReport" context, the same context the method titles are marked with in
// Methods, so ForecastMethodTitle finds their translations.
class ReportText {
    Q_DECLARE_TR_FUNCTIONS(ForecastReport)
};

// Separators for joined numbers: Dash in the play lines, Blank in the hit texts.
const QString Dash = QStringLiteral("-");
const QString Blank = QStringLiteral(" ");

// Built once, on the first call. Each entry holds a method's number, its title marked for
// translation, and the sum and number sets that MethodFires and ScoreFollowingDraw read.
const std::array<ForecastMethod, ForecastMethodCount>& Methods() {
    static const std::array<ForecastMethod, ForecastMethodCount> methods{{
        {1, QT_TRANSLATE_NOOP("ForecastReport", "Zived Tarvel uno"), 32, {16, 32}, {4, 16}, {2, 4, 16, 32}},
        {2, QT_TRANSLATE_NOOP("ForecastReport", "Zived Tarvel due"), 39, {5, 14}, {4, 14}, {2, 4, 5, 14}},
        {3, QT_TRANSLATE_NOOP("ForecastReport", "Zived Tarvel tre"), 46, {4, 5}, {4, 2}, {2, 4, 5, 16}},
    }};
    return methods;
}

}  // namespace

QString ForecastMethodTitle(const ForecastMethod& method) {
    return ReportText::tr(method.title);
}

namespace {

bool Holds(const std::array<int, NumbersPerDraw>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

template <std::size_t N>
bool Among(const std::array<int, N>& set, int number) {
    return std::find(set.begin(), set.end(), number) != set.end();
}

// Joins only the first `count` entries, so a partly filled array such as quaternaMatched is
// written up to its match count.
template <typename Container>
QString Joined(const Container& numbers, std::size_t count, const QString& separator) {
    QStringList parts;
    for (std::size_t k = 0; k < count; ++k) {
        parts << QString::number(numbers[k]);
    }
    return parts.join(separator);
}

// The ambi and terni a quaterna of which k numbers came out plays: C(k, 2) and C(k, 3).
constexpr std::array<int, 5> AmbiOnQuaterna{0, 0, 1, 3, 6};
// Indexed by the count of matched quaterna numbers, 0..4: for example, 3 matched give 3 ambi and 1
// terno, and 4 matched give 6 ambi and 4 terni.
constexpr std::array<int, 5> TerniOnQuaterna{0, 0, 0, 1, 4};

// Returns 0 when k is outside 0..n. After step i the result is C(n-k+i, i), so every division is
// exact: for C(42, 6) the steps run 37, 703, 9139 and so on up to 5245786.
std::int64_t Binomial(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// The distinct numbers the method plays, in the order of its rows.
std::vector<int> PlayedNumbers(const ForecastMethod& method) {
    // Keeps the first occurrence of each number. FairDrawChance enumerates subsets of this list,
    // so a number shared by two sets must count once.
    std::vector<int> played;
    const auto add = [&played](int number) {
        if (std::find(played.begin(), played.end(), number) == played.end()) {
            played.push_back(number);
        }
    };
    std::for_each(method.estratto.begin(), method.estratto.end(), add);
    std::for_each(method.amboSecco.begin(), method.amboSecco.end(), add);
    std::for_each(method.quaterna.begin(), method.quaterna.end(), add);
    return played;
}

// How many following draws a case is expected to look at, each weighted by
// the chance it is looked at at all. Fair draws are independent: with the stop
// on a hit, colpo c is reached only when the c - 1 draws before it all missed,
// which happens with chance (1 - p)^(c - 1) for a hit chance p per draw. So a
// case with L following draws in the period expects
//     sum over c = 1..L of (1 - p)^(c - 1) * E[wins in one draw]
// and, without the stop, L * E[wins in one draw].
double ExpectedDrawWeight(int available, double hitChance, bool stopOnHit) {
    // Without the stop, every following draw in the period is looked at.
    if (!stopOnHit) {
        return available;
    }
    // `reached` is (1 - p)^(c - 1): with p = 0.1 and three draws, the weight is 1 + 0.9 + 0.81 =
    // 2.71.
    double weight = 0;
    double reached = 1;
    for (int c = 1; c <= available; ++c) {
        weight += reached;
        reached *= 1 - hitChance;
    }
    return weight;
}

QString QuaternaLabel() {
    return ReportText::tr("Quaterna per ambo e superiori: ");
}

// The three lines of what to play, as the forecast block and the summary write them.
QStringList PlayLines(const ForecastMethod& method) {
    return {
        ReportText::tr("Numeri da giocare per estratto: ") +
            Joined(method.estratto, method.estratto.size(), Dash),
        ReportText::tr("Ambo secco: ") + Joined(method.amboSecco, method.amboSecco.size(), Dash),
        QuaternaLabel() + Joined(method.quaterna, method.quaterna.size(), Dash)};
}

// The head of the report, with blank lines between its parts: the method's title, the date of the
// draw the forecast is made at, the play span, then the three play lines.
QStringList ForecastBlock(const DrawArchive& archive, const ForecastMethod& method, int chosen) {
    QStringList lines{
        ReportText::tr("Metodo ") + ForecastMethodTitle(method),
        QString(),
        ReportText::tr("Previsione sviluppata all'estrazione del ") + archive.DrawDateText(chosen),
        QString(),
        ReportText::tr("Gioco per massimo ") + QString::number(ForecastPlaySpan) +
            ReportText::tr(" estrazioni"),
        QString()};
    lines << PlayLines(method) << QString();
    return lines;
}

QString DrawReference(int index) {
    return ReportText::tr("Conc. ") + QString::number(index);
}

// First comes the firing draw's line. Then each hit gives one line per win text, each led by the
// following draw's reference, date and numbers.
QStringList CaseLines(const DrawArchive& archive, const ForecastCase& forecastCase) {
    const int q = forecastCase.draw;
    QStringList lines{QString(), DrawReference(q) + ReportText::tr(" del ") +
                                     archive.DrawDateText(q) + QStringLiteral("  ---> ") +
                                     archive.DrawNumbersText(q)};
    for (const ForecastHit& hit : forecastCase.hits) {
        const QString head = QStringLiteral("   ") + DrawReference(hit.draw) +
                             QStringLiteral(" (") + archive.DrawDateText(hit.draw) +
                             QStringLiteral(") ---> ") + archive.DrawNumbersText(hit.draw) +
                             QStringLiteral("  ");
        for (const QString& text : hit.texts) {
            lines << head + text;
        }
    }
    return lines;
}

// Listed in the order of the wins slots, which SummaryLines and ChanceLines index by position.
QStringList ClassLabels() {
    return {ReportText::tr(" Estratto: "), ReportText::tr(" Ambo    : "),
            ReportText::tr(" Terno   : "), ReportText::tr(" Quaterna: ")};
}

// The searched span counts the draws from the period start through the chosen draw: start 100 and
// chosen draw 250 give 151.
QStringList SummaryLines(const DrawArchive& archive, const ForecastMethod& method,
                         const ForecastBacktest& backtest) {
    const int start = backtest.period.PeriodStart;
    QStringList lines{
        QString(),
        QString(56, QLatin1Char('-')),
        QString(),
        ReportText::tr("Analisi rendimento"),
        ReportText::tr("Metodo: ") + ForecastMethodTitle(method),
        Blank,
        ReportText::tr(" Concorso di partenza : ") + QString::number(start) + Blank +
            ReportText::tr(" del ") + archive.DrawDateText(start),
        ReportText::tr(" Ricerca eseguita sulle ultime : ") +
            QString::number(backtest.chosenDraw - start + 1) + ReportText::tr(" estrazioni"),
        ReportText::tr(" Estrazioni coinvolte nell'analisi: ") + QString::number(ForecastPlaySpan),
        ReportText::tr(" Formazioni in gioco : ") +
            ReportText::tr("Doppio estratto - 1 Ambo secco - ") + QuaternaLabel(),
        ReportText::tr(" Pronostico:")};
    lines << PlayLines(method);
    lines << ReportText::tr("Casi Esaminati: ") + QString::number(backtest.cases)
          << ReportText::tr(" Risultati conseguiti :")
          << ReportText::tr(" VINCITE: ") + QString::number(backtest.total) << QString();
    const QStringList labels = ClassLabels();
    for (int k = 0; k < ForecastClassCount; ++k) {
        lines << labels[k] + QString::number(backtest.wins[static_cast<std::size_t>(k)]);
    }
    lines << QString() << ReportText::tr(" ESAME VINCITE:");
    // One line per colpo 1..ForecastPlaySpan. byColpo counts wins, not winning draws, so one draw
    // can add several.
    for (int c = 1; c <= ForecastPlaySpan; ++c) {
        lines << ReportText::tr(" Vincite al ") + QString::number(c) + ReportText::tr("° Colpo: ") +
                     QString::number(backtest.byColpo[static_cast<std::size_t>(c - 1)]);
    }
    // With no win the waiting time is no number at all.
    const QString wait =
        backtest.averageWait ? AverageText(*backtest.averageWait) : ReportText::tr("n.d.");
    lines << QString() << ReportText::tr("  Tempo medio di attesa     : ") + wait
          << ReportText::tr("  Media vincite a previsione: ") + AverageText(backtest.perForecast)
          << QString() << QString() << QString();
    return lines;
}

// Sets the figures expected from fair draws beside the ones the method achieved, class by class.
QStringList ChanceLines(const ForecastBacktest& backtest) {
    const FairChance& chance = backtest.chance;
    QStringList lines{
        ReportText::tr("Confronto con il caso (estrazioni eque, 6 numeri su 42):"),
        ReportText::tr(" Vincite attese per caso: ") + AverageText(chance.expectedTotal) +
            ReportText::tr(" (il metodo: ") + QString::number(backtest.total) + QStringLiteral(")"),
        ReportText::tr(" Media attesa a previsione: ") + AverageText(chance.expectedPerForecast) +
            ReportText::tr(" (il metodo: ") + AverageText(backtest.perForecast) +
            QStringLiteral(")"),
        ReportText::tr(" Probabilità di vincere in un'estrazione: ") +
            AverageText(chance.hitChancePerDraw)};
    const QStringList labels = ClassLabels();
    for (int k = 0; k < ForecastClassCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        lines << labels[k] + ReportText::tr("attese ") + AverageText(chance.expectedWins[slot]) +
                     ReportText::tr(", ottenute ") + QString::number(backtest.wins[slot]);
    }
    lines << QString();
    return lines;
}

// Keyed by name rather than by position, so the JSON fields stay fixed whatever order the slots
// have.
QJsonObject ClassObject(const std::array<double, ForecastClassCount>& values) {
    return {{QStringLiteral("estratto"), values[ForecastEstratto]},
            {QStringLiteral("ambo"), values[ForecastAmbo]},
            {QStringLiteral("terno"), values[ForecastTerno]},
            {QStringLiteral("quaterna"), values[ForecastQuaterna]}};
}

}  // namespace

// Out-of-range numbers are clamped: 0 or below gives the first method, and anything above
// ForecastMethodCount gives the last.
const ForecastMethod& GetForecastMethod(int number) {
    return Methods()[static_cast<std::size_t>(std::clamp(number, 1, ForecastMethodCount) - 1)];
}

// Tries each of the 20 triples i < j < k of the six numbers. For example, a draw holding 5, 10 and
// 17 fires a method whose key sum is 32.
bool MethodFires(const ForecastMethod& method, const std::array<int, 6>& drawNumbers) {
    for (std::size_t i = 0; i < drawNumbers.size(); ++i) {
        for (std::size_t j = i + 1; j < drawNumbers.size(); ++j) {
            for (std::size_t k = j + 1; k < drawNumbers.size(); ++k) {
                if (drawNumbers[i] + drawNumbers[j] + drawNumbers[k] == method.keySum) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<int> FiringDraws(const DrawArchive& archive, const AnalysisPeriod& period, int method) {
    const ForecastMethod& played = GetForecastMethod(method);
    std::vector<int> draws;
    // The period is clamped to the archive's draws 1..DrawCount, and the firing draws come out in
    // ascending order.
    for (int q = std::max(period.PeriodStart, 1); q <= std::min(period.PeriodEnd, archive.DrawCount());
         ++q) {
        if (MethodFires(played, archive.MainNumbers(q))) {
            draws.push_back(q);
        }
    }
    return draws;
}

ForecastDrawScore ScoreFollowingDraw(const ForecastMethod& method,
                                     const std::array<int, 6>& drawNumbers) {
    ForecastDrawScore score;
    for (const int number : drawNumbers) {
        if (Among(method.estratto, number)) {
            ++score.estrattoMatches;
            // When several numbers match, only the last one is kept here; ForecastHitTexts names
            // it only when exactly one matched.
            score.estrattoNumber = number;
        }
        // `matched` marks the end of the numbers kept so far, so a number repeated in drawNumbers
        // is kept only once.
        const auto matched = score.quaternaMatched.begin() + score.quaternaCount;
        if (Among(method.quaterna, number) &&
            std::find(score.quaternaMatched.begin(), matched, number) == matched) {
            score.quaternaMatched[static_cast<std::size_t>(score.quaternaCount++)] = number;
        }
    }
    // The ambo secco needs both numbers of its pair in the draw, whatever else matched.
    score.amboSecco =
        Holds(drawNumbers, method.amboSecco[0]) && Holds(drawNumbers, method.amboSecco[1]);
    const auto k = static_cast<std::size_t>(score.quaternaCount);
    score.wins[ForecastEstratto] = score.estrattoMatches;
    // Matched quaterna numbers also pay every ambo and terno they form. For example, 3 matched add
    // 3 ambi and 1 terno.
    score.wins[ForecastAmbo] = (score.amboSecco ? 1 : 0) + AmbiOnQuaterna[k];
    score.wins[ForecastTerno] = TerniOnQuaterna[k];
    // The quaterna pays only when every one of its numbers came out.
    score.wins[ForecastQuaterna] = k == method.quaterna.size() ? 1 : 0;
    for (const int wins : score.wins) {
        score.total += wins;
    }
    score.hit = score.total > 0;
    return score;
}

QStringList ForecastHitTexts(const ForecastMethod& method, const ForecastDrawScore& score,
                             int colpo) {
    const QString c = QString::number(colpo);
    const auto k = static_cast<std::size_t>(score.quaternaCount);
    const QString matched = Joined(score.quaternaMatched, k, Blank);
    QStringList texts;
    // With more than one match, the line lists the method's estratto numbers rather than the
    // matched ones.
    if (score.estrattoMatches == 1) {
        texts << c + ReportText::tr("° Colpo: Ambata ") + QString::number(score.estrattoNumber);
    } else if (score.estrattoMatches > 1) {
        texts << c + ReportText::tr("° Colpo: Ambate ") +
                     Joined(method.estratto, method.estratto.size(), Blank);
    }
    if (score.amboSecco) {
        texts << c + ReportText::tr("° Colpo: Ambo Secco ") +
                     Joined(method.amboSecco, method.amboSecco.size(), Blank);
    }
    // The suffixes give how many ambi or terni the matched quaterna numbers form, in line with
    // AmbiOnQuaterna and TerniOnQuaterna for 3 and 4.
    if (k >= 2) {
        const QString suffix = k == 3   ? ReportText::tr(" (3 ambi)")
                               : k == 4 ? ReportText::tr(" (6 ambi)")
                                        : QString();
        texts << c + ReportText::tr("° Colpo: Ambo ") + matched + suffix;
    }
    if (k >= 3) {
        texts << c + ReportText::tr("° Colpo: Terno ") + matched +
                     (k == 4 ? ReportText::tr(" (4 terni)") : QString());
    }
    if (k == method.quaterna.size()) {
        texts << c + ReportText::tr("° Colpo: Quaterna ") + QStringLiteral("(") +
                     Joined(method.quaterna, method.quaterna.size(), Blank) + QStringLiteral(")");
    }
    return texts;
}

FairChance FairDrawChance(const ForecastMethod& method) {
    // Six numbers out of 42: the chance that a draw holds exactly the subset S
    // of the played numbers U (and none of the others) is
    // C(42 - |U|, 6 - |S|) / C(42, 6). Every such S is scored like a real draw.
    const std::vector<int> played = PlayedNumbers(method);
    const int u = static_cast<int>(played.size());
    const auto all = static_cast<double>(Binomial(HighestNumber, NumbersPerDraw));
    FairChance chance;
    // Each subset S of the u played numbers stands for the draws that hold exactly S among them.
    // Subsets larger than a draw are skipped. By Vandermonde's identity, the chances of the kept
    // subsets add up to 1. The shift needs u below 32.
    for (unsigned subset = 0; subset < (1U << u); ++subset) {
        const int s = std::popcount(subset);
        if (s > NumbersPerDraw) {
            continue;
        }
        // Slots past |S| stay 0, a number none of the methods in the table plays, so they match
        // nothing when scored.
        std::array<int, NumbersPerDraw> draw{};
        std::size_t slot = 0;
        for (int k = 0; k < u; ++k) {
            if ((subset >> k) & 1U) {
                draw[slot++] = played[static_cast<std::size_t>(k)];
            }
        }
        // For example, with four played numbers, the empty subset has chance C(38, 6) / C(42, 6).
        const double p = static_cast<double>(Binomial(HighestNumber - u, NumbersPerDraw - s)) / all;
        const ForecastDrawScore score = ScoreFollowingDraw(method, draw);
        for (int k = 0; k < ForecastClassCount; ++k) {
            chance.winsPerDraw[static_cast<std::size_t>(k)] +=
                p * score.wins[static_cast<std::size_t>(k)];
        }
        chance.totalPerDraw += p * score.total;
        // The hit chance adds up p over the subsets that win anything at all.
        chance.hitChancePerDraw += score.hit ? p : 0;
    }
    return chance;
}

ForecastBacktest RunForecastBacktest(const DrawArchive& archive, const AnalysisPeriod& period,
                                     int method, int chosenDraw, const ForecastOptions& options) {
    ForecastBacktest result;
    result.method = method;
    result.chosenDraw = chosenDraw;
    result.period = period;
    const ForecastMethod& played = GetForecastMethod(method);
    // Clamped the same way as in FiringDraws. A chosen draw outside this range, or one that does
    // not fire, returns with fires false and no further figures filled in.
    const int first = std::max(period.PeriodStart, 1);
    const int last = std::min(period.PeriodEnd, archive.DrawCount());
    if (chosenDraw < first || chosenDraw > last ||
        !MethodFires(played, archive.MainNumbers(chosenDraw))) {
        return result;
    }
    result.fires = true;
    result.chance = FairDrawChance(played);
    double expectedDraws = 0;
    // The chosen draw fires and lies in range, so it is among these draws. cases therefore ends at
    // 1 or more, which the divisions below rely on.
    for (const int q : FiringDraws(archive, period, method)) {
        if (q > chosenDraw) {
            break;
        }
        ++result.cases;
        ForecastCase forecastCase{q, {}};
        // A case sees at most ForecastPlaySpan following draws, and fewer near the period end.
        const int lastFollowing = std::min(q + ForecastPlaySpan, last);
        for (int w = q + 1; w <= lastFollowing; ++w) {
            const int colpo = w - q;
            // Counted before the hit test, so it includes the draws that won nothing.
            ++result.examinedDraws;
            const ForecastDrawScore score = ScoreFollowingDraw(played, archive.MainNumbers(w));
            if (!score.hit) {
                continue;
            }
            for (std::size_t k = 0; k < result.wins.size(); ++k) {
                result.wins[k] += score.wins[k];
            }
            result.byColpo[static_cast<std::size_t>(colpo - 1)] += score.total;
            // Hit texts are kept only with fullReport, so ForecastReport can list cases only for a
            // backtest that was run with it.
            if (options.fullReport) {
                forecastCase.hits.push_back({w, colpo, ForecastHitTexts(played, score, colpo)});
            }
            // With stopOnHit, a case ends at its first winning draw, as ExpectedDrawWeight assumes
            // for the fair-draw figures.
            if (options.stopOnHit) {
                break;
            }
        }
        if (!forecastCase.hits.empty()) {
            result.casesWithHits.push_back(std::move(forecastCase));
        }
        // Uses the same count of available draws as the loop above, so the fair expectation covers
        // exactly the draws the method was tested on.
        expectedDraws += ExpectedDrawWeight(lastFollowing - q, result.chance.hitChancePerDraw,
                                            options.stopOnHit);
    }
    // averageWait weighs each colpo by its wins: 2 wins at colpo 1 and 1 at colpo 3 give (2 + 3) /
    // 3 ≈ 1.67. With no win at all, it stays empty.
    double weightedColpi = 0;
    for (int c = 1; c <= ForecastPlaySpan; ++c) {
        result.total += result.byColpo[static_cast<std::size_t>(c - 1)];
        weightedColpi += c * result.byColpo[static_cast<std::size_t>(c - 1)];
    }
    if (result.total > 0) {
        result.averageWait = weightedColpi / result.total;
    }
    // The average number of wins per firing draw; cases is at least 1 here.
    result.perForecast = static_cast<double>(result.total) / result.cases;
    FairChance& chance = result.chance;
    for (std::size_t k = 0; k < chance.expectedWins.size(); ++k) {
        // The fair expectations scale the per-draw figures by the weighted count of draws looked
        // at.
        chance.expectedWins[k] = expectedDraws * chance.winsPerDraw[k];
    }
    chance.expectedTotal = expectedDraws * chance.totalPerDraw;
    chance.expectedPerForecast = chance.expectedTotal / result.cases;
    return result;
}

QStringList ForecastReport(const DrawArchive& archive, const ForecastBacktest& backtest,
                           const ForecastOptions& options) {
    // A backtest that did not fire yields no lines; ForecastOutputs shows NoForecastText instead.
    if (!backtest.fires) {
        return {};
    }
    const ForecastMethod& method = GetForecastMethod(backtest.method);
    QStringList lines = ForecastBlock(archive, method, backtest.chosenDraw);
    // The case lines come from casesWithHits, which only a backtest run with fullReport fills.
    if (options.fullReport) {
        for (const ForecastCase& forecastCase : backtest.casesWithHits) {
            lines << CaseLines(archive, forecastCase);
        }
    }
    lines << SummaryLines(archive, method, backtest);
    // Chance lines are added only on request. The fair figures are computed in every firing
    // backtest.
    if (options.compareWithChance) {
        lines << ChanceLines(backtest);
    }
    return lines;
}

QString NoForecastText() {
    return ReportText::tr("Nessuna previsione disponibile...");
}

QByteArray ForecastJson(const DrawArchive& archive, const ForecastBacktest& backtest) {
    // period, method, draw and fires are always written. The remaining fields are written only for
    // a firing backtest, with averageWait null when there was no win.
    QJsonObject result{{QStringLiteral("period"), PeriodJson(archive, backtest.period)},
                       {QStringLiteral("method"), backtest.method},
                       {QStringLiteral("draw"), backtest.chosenDraw},
                       {QStringLiteral("fires"), backtest.fires}};
    if (backtest.fires) {
        // byHit lists the wins of byColpo, starting with colpo 1.
        QJsonArray byHit;
        for (const int wins : backtest.byColpo) {
            byHit.append(wins);
        }
        const FairChance& chance = backtest.chance;
        result.insert(QStringLiteral("cases"), backtest.cases);
        result.insert(QStringLiteral("wins"),
                      QJsonObject{{QStringLiteral("estratto"), backtest.wins[ForecastEstratto]},
                                  {QStringLiteral("ambo"), backtest.wins[ForecastAmbo]},
                                  {QStringLiteral("terno"), backtest.wins[ForecastTerno]},
                                  {QStringLiteral("quaterna"), backtest.wins[ForecastQuaterna]}});
        result.insert(QStringLiteral("byHit"), byHit);
        result.insert(QStringLiteral("total"), backtest.total);
        result.insert(QStringLiteral("averageWait"), backtest.averageWait
                                                         ? QJsonValue(*backtest.averageWait)
                                                         : QJsonValue(QJsonValue::Null));
        result.insert(QStringLiteral("perForecast"), backtest.perForecast);
        result.insert(QStringLiteral("chancePerForecast"), chance.expectedPerForecast);
        result.insert(QStringLiteral("chanceWins"), ClassObject(chance.expectedWins));
        result.insert(QStringLiteral("chanceTotal"), chance.expectedTotal);
        result.insert(QStringLiteral("chanceHitPerDraw"), chance.hitChancePerDraw);
    }
    return JsonText(result);
}

ReportOutputs ForecastOutputs(const DrawArchive& archive, const ForecastBacktest& backtest,
                              const ForecastOptions& options) {
    // The backtest and the options are copied into the lambdas, but the archive is captured by
    // reference, so it must outlive the returned outputs. Nothing is formatted until text or json
    // is called.
    return {.text =
                [&archive, backtest, options] {
                    return LinesText(backtest.fires ? ForecastReport(archive, backtest, options)
                                                    : QStringList{NoForecastText()});
                },
            .json = [&archive, backtest] { return ForecastJson(archive, backtest); }};
}

}  // namespace radar
