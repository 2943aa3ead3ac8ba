/*
 * Looks up the best-known size and the lower bound of a covering design keyed by (v, k, t) in a
 * CSV table built into the resources. The table is parsed once, on the first lookup, into an
 * ordered map that both queries share. A triple absent from the table, or a table that cannot be
 * opened, gives std::nullopt.
 */
#include "best_known_coverings.h"

#include <QFile>
#include <QList>
#include <map>
#include <tuple>

namespace radar {

namespace {

struct CoveringSizes {
    int bestKnown = 0;
    int lowerBound = 0;
};

using CoveringKey = std::tuple<int, int, int>;
using CoveringTable = std::map<CoveringKey, CoveringSizes>;

// One data row "v,k,t,best_known,lower_bound"; false for anything else.
bool ParseRow(const QByteArray& line, CoveringKey& key, CoveringSizes& sizes) {
    // A row needs exactly five comma-separated integers, with spaces allowed around each: "10, 5,
    // 3, 12, 11" gives key (10, 5, 3), best known 12 and lower bound 11, while blank lines fail.
    const QList<QByteArray> fields = line.trimmed().split(',');
    if (fields.size() != 5) {
        return false;
    }
    int values[5];
    for (int k = 0; k < 5; ++k) {
        bool ok = false;
        values[k] = fields[k].trimmed().toInt(&ok);
        if (!ok) {
            return false;
        }
    }
    key = {values[0], values[1], values[2]};
    sizes = {values[3], values[4]};
    return true;
}

CoveringTable ReadTable() {
    CoveringTable table;
    QFile file(QStringLiteral(":/systems/covering-best-known.csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        return table;
    }
    // Comment lines start with '#'; the header does not parse as numbers.
    for (const QByteArray& line : file.readAll().split('\n')) {
        CoveringKey key;
        CoveringSizes sizes;
        if (!line.startsWith('#') && ParseRow(line, key, sizes)) {
            // A later row for the same triple replaces an earlier one.
            table[key] = sizes;
        }
    }
    return table;
}

const CoveringSizes* Find(int v, int k, int t) {
    // Built on the first call and kept for the program's lifetime, so the returned pointers stay
    // valid.
    static const CoveringTable table = ReadTable();
    const auto found = table.find({v, k, t});
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<int> BestKnownCoveringSize(int v, int k, int t) {
    const CoveringSizes* sizes = Find(v, k, t);
    return sizes ? std::optional<int>(sizes->bestKnown) : std::nullopt;
}

std::optional<int> CoveringLowerBound(int v, int k, int t) {
    const CoveringSizes* sizes = Find(v, k, t);
    return sizes ? std::optional<int>(sizes->lowerBound) : std::nullopt;
}

}  // namespace radar
