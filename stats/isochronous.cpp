/*
 * Finds isochronous pairs: a draw holding at least two numbers of the first set, followed within a
 * distance by a draw holding at least two numbers of the second set. Each draw's distinct numbers
 * become a 64-bit mask, and a popcount of the mask ANDed with a set's mask tests for a pair. The
 * matches then feed a text report, CSV and JSON. IsochronousOutputs bundles the three, built only
 * when each is asked for.
 */
#include "isochronous.h"

#include "combination_search.h"
#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "stored_draw.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace radar {

namespace {

class IsochronousText {
    // Gives these texts the translation context "Isochronous".
    Q_DECLARE_TR_FUNCTIONS(Isochronous)
};

const QString RuleLine = QString(37, QLatin1Char('-'));

// "01 02 03 ": two digits and a blank for each number, as the report aligns
// them.
template <typename Numbers>
QString NumbersText(const Numbers& numbers) {
    QString text;
    for (const int number : numbers) {
        // Two digits with a leading zero, then a blank: 7 becomes "07 ".
        text += QStringLiteral("%1 ").arg(number, 2, 10, QLatin1Char('0'));
    }
    return text;
}

QString DrawText(const DrawArchive& archive, int index) {
    return archive.DrawDateText(index) + QStringLiteral("  ") +
           NumbersText(StoredNumbers(archive, index));
}

QString SetProblem(const std::vector<int>& numbers) {
    // An empty text means no problem. A problem found by NumberListProblem is reported before the
    // size check.
    if (QString problem = NumberListProblem(numbers); !problem.isEmpty()) {
        return problem;
    }
    // A pair needs at least two numbers in the set, so a single number can never match.
    if (numbers.size() < 2) {
        return IsochronousText::tr("ogni lunghetta vuole almeno due numeri");
    }
    return {};
}

}  // namespace

QString IsochronousQueryProblem(const IsochronousQuery& query) {
    // The first set is checked before the second, and only the first problem found is returned.
    if (QString problem = SetProblem(query.first); !problem.isEmpty()) {
        return problem;
    }
    if (QString problem = SetProblem(query.second); !problem.isEmpty()) {
        return problem;
    }
    // Both ends are allowed: distances 0 to MaxIsochronousDistance.
    if (query.distance < 0 || query.distance > MaxIsochronousDistance) {
        return IsochronousText::tr("la distanza %1 non è valida: va da 0 a %2")
            .arg(query.distance)
            .arg(MaxIsochronousDistance);
    }
    return {};
}

IsochronousSearch SearchIsochronous(const DrawArchive& archive, const AnalysisPeriod& period,
                                    const IsochronousQuery& query) {
    IsochronousSearch search;
    search.period = period;
    search.query = query;
    const int count = archive.DrawCount();
    // The period is clipped to the archive's draws 1 to count. An empty clipped range returns no
    // matches.
    const int start = std::max(period.PeriodStart, 1);
    const int end = std::min(period.PeriodEnd, count);
    // Out-of-range distances are clamped here rather than refused. Without exact, every distance
    // from 0 to last is tried, including 0, which means the same draw holds both pairs.
    const int last = std::clamp(query.distance, 0, MaxIsochronousDistance);
    const int first = query.exact ? last : 0;
    // The later draw may lie past the period's end, up to the newest draw: the
    // masks cover every draw a match can reach.
    const int reach = std::min(end + last, count);
    if (start > end) {
        return search;
    }
    // One mask for each draw from start to reach; entry i - start belongs to draw i.
    std::vector<std::uint64_t> drawn(static_cast<std::size_t>(reach - start + 1));
    for (int i = start; i <= reach; ++i) {
        // Distinct numbers only, so a damaged record cannot count a number twice.
        drawn[static_cast<std::size_t>(i - start)] = DistinctDrawNumbers(archive, i).mask;
    }
    const auto holdsPair = [&](int i, std::uint64_t set) {
        return std::popcount(drawn[static_cast<std::size_t>(i - start)] & set) >= 2;
    };
    const std::uint64_t setA = ChosenMask(query.first);
    const std::uint64_t setB = ChosenMask(query.second);
    // Newest first, so the matches are ordered by descending first draw, and by ascending distance
    // within one draw.
    for (int d = end; d >= start; --d) {
        if (!holdsPair(d, setA)) {
            continue;
        }
        // A first draw may match several later draws; each of them gives its own match.
        for (int i = first; i <= last && d + i <= reach; ++i) {
            if (holdsPair(d + i, setB)) {
                search.matches.push_back(IsochronousMatch{d, d + i, i});
            }
        }
    }
    return search;
}

QStringList IsochronousReport(const DrawArchive& archive, const IsochronousSearch& search) {
    QStringList lines{
        IsochronousText::tr("Ricerca Ambi isocroni"),
        QString(),
        IsochronousText::tr("Lunghetta   primo ambo: ") + NumbersText(search.query.first),
        IsochronousText::tr("Lunghetta secondo ambo: ") + NumbersText(search.query.second),
        RuleLine,
        QString(),
        IsochronousText::tr("Data estr.       Estratti         Data estr.       Estratti "),
        QString(),
    };
    // Each line shows the first draw, a bar, then the later draw.
    for (const IsochronousMatch& match : search.matches) {
        lines << DrawText(archive, match.first) + QStringLiteral("  | ") +
                     DrawText(archive, match.second);
    }
    return lines;
}

QByteArray IsochronousJson(const DrawArchive& archive, const IsochronousSearch& search) {
    QJsonArray matches;
    for (const IsochronousMatch& match : search.matches) {
        matches.append(
            QJsonObject{{QStringLiteral("first"), StoredDrawJson(archive, match.first)},
                        {QStringLiteral("second"), StoredDrawJson(archive, match.second)},
                        {QStringLiteral("distance"), match.distance}});
    }
    // The query is written as given, with its unclamped distance, beside the period and the
    // matches.
    return JsonText(QJsonObject{{QStringLiteral("period"), PeriodJson(archive, search.period)},
                                {QStringLiteral("first"), JsonNumbers(search.query.first)},
                                {QStringLiteral("second"), JsonNumbers(search.query.second)},
                                {QStringLiteral("distance"), search.query.distance},
                                {QStringLiteral("exact"), search.query.exact},
                                {QStringLiteral("matches"), matches}});
}

QString IsochronousCsv(const DrawArchive& archive, const IsochronousSearch& search) {
    QString csv = QStringLiteral(
        "first_index,first_date,first_n1,first_n2,first_n3,first_n4,first_n5,first_n6,"
        "second_index,second_date,second_n1,second_n2,second_n3,second_n4,second_n5,second_n6,"
        "distance\n");
    // One line for each match: both draws' stored fields, then the distance.
    for (const IsochronousMatch& match : search.matches) {
        csv += CsvLine(StoredDrawFields(archive, match.first) +
                       StoredDrawFields(archive, match.second) +
                       QStringList{QString::number(match.distance)});
    }
    return csv;
}

ReportOutputs IsochronousOutputs(const DrawArchive& archive, const IsochronousSearch& search) {
    // The lambdas share a copy of the search, so the outputs stay valid after the caller's search
    // is gone. The archive is held by reference and must outlive them.
    const auto shared = std::make_shared<const IsochronousSearch>(search);
    return {.text = [&archive, shared] { return LinesText(IsochronousReport(archive, *shared)); },
            .csv = [&archive, shared] { return IsochronousCsv(archive, *shared); },
            .json = [&archive, shared] { return IsochronousJson(archive, *shared); }};
}

}  // namespace radar
