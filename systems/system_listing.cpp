/*
 * Shows catalogue entries as a padded text table or as JSON. ListedSystems picks the entries (all,
 * or those for one count of numbers) and keeps each one's catalogue number; SystemListing and
 * SystemListJson render that list; SystemListOutputs holds a copy of the list in two callbacks so
 * either form is built only when asked for.
 */
#include "system_listing.h"

#include "best_known_coverings.h"
#include "system_names.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace radar {

namespace {

// Gives `tr` the translation context "SystemListing" for the heading texts.
class SystemListingText {
    Q_DECLARE_TR_FUNCTIONS(SystemListing)
};

// Six cells in the order of the six headings; SystemListing right-aligns cells 0 and 4, the entry
// number and the ticket count.
QStringList SystemCells(const ListedSystem& system) {
    return {QString::number(system.entry),
            SystemKindName(system.record.kind),
            SystemGuaranteeLabel(system.record.guarantee),
            TicketSizeLabel(system.record.ticketSize),
            QString::number(system.record.tickets),
            SystemDescription(system.record)};
}

}  // namespace

// The numbers are right-aligned, the description ends the line unpadded.
QStringList SystemListing(const std::vector<ListedSystem>& systems) {
    const QStringList heading{
        SystemListingText::tr("N°"),       SystemListingText::tr("Sistema"),
        SystemListingText::tr("Garanzia"), SystemListingText::tr("Combinazione"),
        SystemListingText::tr("Giocate"),  SystemListingText::tr("Descrizione")};
    // The heading row takes part in the width pass, so a column is never narrower than its
    // heading.
    std::vector<QStringList> rows{heading};
    for (const ListedSystem& system : systems) {
        rows.push_back(SystemCells(system));
    }
    // Example: if no ticket count has more than 7 characters, the "Giocate" column is 7 wide and
    // "30" is padded to five blanks then "30".
    std::vector<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], row.at(c).size());
        }
    }
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells;
        // Stops before the last cell, so the description is never padded and lines carry no
        // trailing blanks.
        for (qsizetype c = 0; c + 1 < row.size(); ++c) {
            const bool number = c == 0 || c == 4;
            cells.append(number ? row.at(c).rightJustified(widths[std::size_t(c)])
                                : row.at(c).leftJustified(widths[std::size_t(c)]));
        }
        cells.append(row.last());
        // Columns are separated by two blanks.
        lines.append(cells.join(QStringLiteral("  ")));
    }
    return lines;
}

QByteArray SystemListJson(const std::vector<ListedSystem>& systems) {
    QJsonArray list;
    for (const ListedSystem& system : systems) {
        const SystemRecord& r = system.record;
        // An empty result is written as JSON null under "bestKnown".
        const std::optional<int> best = BestKnownCoveringSize(r.numbers, r.ticketSize, r.guarantee);
        list.append(
            QJsonObject{{QStringLiteral("entry"), system.entry},
                        {QStringLiteral("kind"), int{r.kind}},
                        {QStringLiteral("numbers"), int{r.numbers}},
                        {QStringLiteral("size"), int{r.ticketSize}},
                        {QStringLiteral("guarantee"), int{r.guarantee}},
                        {QStringLiteral("tickets"), int{r.tickets}},
                        {QStringLiteral("description"), SystemDescription(r)},
                        {QStringLiteral("bestKnown"), best ? QJsonValue(*best) : QJsonValue()}});
    }
    return JsonText(list);
}

// An empty `numbers` keeps every entry; the entry number k + 1 is kept even when filtering skips
// others, so it still addresses entries[e - 1].
std::vector<ListedSystem> ListedSystems(const SystemCatalog& catalog, std::optional<int> numbers) {
    std::vector<ListedSystem> systems;
    for (std::size_t k = 0; k < catalog.entries.size(); ++k) {
        if (!numbers || catalog.entries[k].numbers == *numbers) {
            systems.push_back({int(k) + 1, catalog.entries[k]});
        }
    }
    return systems;
}

ReportOutputs SystemListOutputs(const SystemCatalog& catalog, std::optional<int> numbers) {
    const std::vector<ListedSystem> systems = ListedSystems(catalog, numbers);
    // Each callback holds its own copy of the list, so it stays valid after `catalog` is gone.
    return {.text = [systems] { return LinesText(SystemListing(systems)); },
            .json = [systems] { return SystemListJson(systems); }};
}

}  // namespace radar
