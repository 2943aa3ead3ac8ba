/*
 * Searches a period's draws, newest first, for those holding at least `sorte` of the chosen
 * numbers, then writes the result as a text report and as JSON. SearchCombination fills a
 * CombinationSearch, and the report, JSON and output functions only read it. ChosenMask turns the
 * numbers into the bitmask that Matches compares with each draw's distinct numbers. The two
 * problem functions check a query beforehand and return an empty string when it is valid;
 * SearchCombination does no checking of its own.
 */
#include "combination_search.h"

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "core/program_info.h"
#include "core/report_dates.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <bit>
#include <memory>

namespace radar {

namespace {

// Gives tr() the "CombinationSearch" translation context for this file's strings.
class SearchText {
    Q_DECLARE_TR_FUNCTIONS(CombinationSearch)
};

// How many of the chosen numbers the draw holds, each drawn number counted
// once: a damaged record repeating a number cannot make a draw qualify.
int Matches(const DrawArchive& archive, int index, std::uint64_t chosen) {
    return std::popcount(DistinctDrawNumbers(archive, index).mask & chosen);
}

// One report line: the dashed date, four spaces, then the archive's text of the draw's numbers.
QString DrawLine(const DrawArchive& archive, int index) {
    return ReportDate(archive, index) + QStringLiteral("    ") + archive.DrawNumbersText(index);
}

// An empty optional becomes JSON null, so the delay, maxDelay and frequency keys are written even
// when no draw qualified.
QJsonValue OptionalNumber(const std::optional<int>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

}  // namespace

// Sets bit n for number n and leaves bit 0 clear. A repeated number sets the same bit again, so
// {5, 5} gives the same mask as {5}.
std::uint64_t ChosenMask(const std::vector<int>& numbers) {
    std::uint64_t mask = 0;
    for (const int number : numbers) {
        if (number >= 1 && number <= HighestNumber) {
            mask |= std::uint64_t{1} << number;
        }
    }
    return mask;
}

CombinationSearch SearchCombination(const DrawArchive& archive, const AnalysisPeriod& period,
                                    const std::vector<int>& numbers, int sorte) {
    CombinationSearch search;
    search.period = period;
    search.numbers = numbers;
    search.sorte = sorte;
    // walked counts draws back from the period's end. sinceLast counts draws since the last
    // qualifying one, or since the end before the first match.
    int walked = 0;
    int sinceLast = 0;
    int maxDelay = 0;
    // Clamped to 1..DrawCount, so a period reaching past the archive is searched only where draws
    // exist. When start ends up above end, the loop does nothing and every optional stays empty.
    const int start = std::max(period.PeriodStart, 1);
    const int end = std::min(period.PeriodEnd, archive.DrawCount());
    const std::uint64_t chosen = ChosenMask(numbers);
    for (int i = end; i >= start; --i) {
        ++walked;
        ++sinceLast;
        if (Matches(archive, i, chosen) < sorte) {
            continue;
        }
        // Trace for period 1..10 with draws 8 and 3 qualifying. At 8, walked and sinceLast are
        // both 3, giving delay 3 and maxDelay 3. At 3, sinceLast is 5, so maxDelay becomes 5.
        // Draws 2 and 1 are never compared, and frequency ends at 2.
        if (search.qualifyingDraws.empty()) {
            search.delay = walked;
            maxDelay = sinceLast;
        } else if (sinceLast > maxDelay) {
            maxDelay = sinceLast;
        }
        sinceLast = 0;
        search.qualifyingDraws.push_back(i);
    }
    // maxDelay is positive exactly when some draw qualified, because sinceLast is at least 1 at
    // the first match.
    if (maxDelay > 0) {
        search.maxDelay = maxDelay;
    }
    if (!search.qualifyingDraws.empty()) {
        search.frequency = static_cast<int>(search.qualifyingDraws.size());
    }
    return search;
}

QString ReportDate(const DrawArchive& archive, int index) {
    return archive.DrawDateText(index).replace(QLatin1Char('/'), QLatin1Char('-'));
}

namespace {

// "Periodo dal: dd-mm-yyyy al: dd-mm-yyyy", or word that the period holds no
// draw.
QString PeriodLine(const DrawArchive& archive, const AnalysisPeriod& period) {
    // Checks the period's own ends without clamping, so both must be stored draws for any date to
    // be written.
    if (!IsStoredDraw(archive, period.PeriodStart) || !IsStoredDraw(archive, period.PeriodEnd)) {
        return SearchText::tr("Periodo: nessuna estrazione");
    }
    return SearchText::tr("Periodo dal: ") + ReportDate(archive, period.PeriodStart) +
           SearchText::tr(" al: ") + ReportDate(archive, period.PeriodEnd);
}

}  // namespace

QStringList CombinationSearchReport(const DrawArchive& archive, const CombinationSearch& search) {
    QStringList numbers;
    for (const int number : search.numbers) {
        numbers << QString::number(number);
    }
    QStringList lines{
        SearchText::tr("Ricerca Combinazioni"),
        PeriodLine(archive, search.period),
        SearchText::tr("Numeri in ricerca: ") + numbers.join(QStringLiteral(" - ")),
        QString(),
    };
    // A second blank line goes before the first draw only. With no draw, the head is followed
    // straight by the closing blank line and the notice.
    for (std::size_t k = 0; k < search.qualifyingDraws.size(); ++k) {
        if (k == 0) {
            lines << QString();
        }
        lines << DrawLine(archive, search.qualifyingDraws[k]);
    }
    lines << QString() << ReportNoticeLine();
    return lines;
}

QByteArray CombinationSearchJson(const DrawArchive& archive, const CombinationSearch& search) {
    QJsonArray draws;
    for (const int index : search.qualifyingDraws) {
        draws.append(StoredDrawJson(archive, index));
    }
    return JsonText(QJsonObject{{QStringLiteral("period"), PeriodJson(archive, search.period)},
                                {QStringLiteral("numbers"), JsonNumbers(search.numbers)},
                                {QStringLiteral("sorte"), search.sorte},
                                {QStringLiteral("delay"), OptionalNumber(search.delay)},
                                {QStringLiteral("maxDelay"), OptionalNumber(search.maxDelay)},
                                {QStringLiteral("frequency"), OptionalNumber(search.frequency)},
                                {QStringLiteral("draws"), draws}});
}

ReportOutputs CombinationSearchOutputs(const DrawArchive& archive,
                                       const CombinationSearch& search) {
    // The search is copied once into a shared pointer, so both lambdas read one copy that lives as
    // long as either of them. The archive is held only by reference.
    const auto shared = std::make_shared<const CombinationSearch>(search);
    return {
        .text = [&archive, shared] { return LinesText(CombinationSearchReport(archive, *shared)); },
        .json = [&archive, shared] { return CombinationSearchJson(archive, *shared); }};
}

QString NumberListProblem(const std::vector<int>& numbers) {
    // Returns the first problem in list order, checking each number's range before comparing it
    // with earlier ones. So {5, 50, 5} reports 50 as invalid rather than 5 as repeated.
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] < 1 || numbers[k] > HighestNumber) {
            return SearchText::tr("il numero %1 non è valido: i numeri vanno da 1 a %2")
                .arg(numbers[k])
                .arg(HighestNumber);
        }
        for (std::size_t j = 0; j < k; ++j) {
            if (numbers[j] == numbers[k]) {
                return SearchText::tr("il numero %1 è ripetuto").arg(numbers[k]);
            }
        }
    }
    return {};
}

QString CombinationQueryProblem(const std::vector<int>& numbers, int sorte) {
    // Checks count, then numbers, then sorte, and returns the first problem found. The upper bound
    // shown is the smaller of count and MaxSorte: three numbers with sorte 4 read "da 1 a 3".
    const int count = static_cast<int>(numbers.size());
    if (count < 1 || count > MaxSearchNumbers) {
        return SearchText::tr("servono da 1 a %1 numeri, non %2").arg(MaxSearchNumbers).arg(count);
    }
    if (QString problem = NumberListProblem(numbers); !problem.isEmpty()) {
        return problem;
    }
    if (sorte < 1 || sorte > MaxSorte || sorte > count) {
        return SearchText::tr("la sorte %1 non è valida per %2 numeri (da 1 a %3)")
            .arg(sorte)
            .arg(count)
            .arg(std::min(count, MaxSorte));
    }
    return {};
}

}  // namespace radar
