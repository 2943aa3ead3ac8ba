#include "pair_delays.h"

#include "core/draw_archive.h"
#include "core/table_page_frame.h"

#include <QCoreApplication>

namespace radar {

namespace {

class PairText {
    Q_DECLARE_TR_FUNCTIONS(PairDelays)
};

const QString RuleLine = QString(59, QLatin1Char('-'));

// The six numbers of a draw without repeats, so a damaged record cannot count
// a pair twice.
int DistinctNumbers(const DrawArchive& archive, int index, std::array<int, 6>& numbers) {
    int count = 0;
    for (int p = 1; p <= NumbersPerDraw; ++p) {
        const int n = archive.DrawNumber(index, p);
        if (n < 1 || n > HighestNumber) {
            continue;
        }
        if (std::find(numbers.begin(), numbers.begin() + count, n) == numbers.begin() + count) {
            numbers[static_cast<std::size_t>(count++)] = n;
        }
    }
    return count;
}

template <typename Visit>
void ForEachPairDrawn(const DrawArchive& archive, const AnalysisPeriod& period, Visit visit) {
    const int start = std::max(period.PeriodStart, 1);
    const int end = std::min(period.PeriodEnd, archive.DrawCount());
    std::array<int, 6> numbers{};
    for (int i = end; i >= start; --i) {
        const int count = DistinctNumbers(archive, i, numbers);
        for (int x = 0; x < count; ++x) {
            for (int y = x + 1; y < count; ++y) {
                const int a = std::min(numbers[static_cast<std::size_t>(x)],
                                       numbers[static_cast<std::size_t>(y)]);
                const int b = std::max(numbers[static_cast<std::size_t>(x)],
                                       numbers[static_cast<std::size_t>(y)]);
                visit(a, b, i);
            }
        }
    }
}

template <typename Visit>
void ForEachPair(Visit visit) {
    for (int a = 1; a < HighestNumber; ++a) {
        for (int b = a + 1; b <= HighestNumber; ++b) {
            visit(a, b);
        }
    }
}

QString PairLabel(int a, int b) {
    return QStringLiteral("%1-%2").arg(a).arg(b);
}

struct SetSize {
    int size;
    int threshold;
    const char* caption;
    const char* heading;
};

constexpr std::array<SetSize, 8> SetSizes{{
    {3, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in terzina"),
     QT_TRANSLATE_NOOP("PairDelays", "terzina")},
    {4, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in quartina"),
     QT_TRANSLATE_NOOP("PairDelays", "quartina")},
    {5, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in cinquina"),
     QT_TRANSLATE_NOOP("PairDelays", "cinquina")},
    {6, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in sestina"),
     QT_TRANSLATE_NOOP("PairDelays", "sestina")},
    {7, 30, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in settina"),
     QT_TRANSLATE_NOOP("PairDelays", "settina")},
    {8, 30, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in ottina"),
     QT_TRANSLATE_NOOP("PairDelays", "ottina")},
    {9, 27, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in novina"),
     QT_TRANSLATE_NOOP("PairDelays", "novina")},
    {10, 24, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in decina"),
     QT_TRANSLATE_NOOP("PairDelays", "decina")},
}};

const SetSize* FindSize(int size) {
    for (const SetSize& s : SetSizes) {
        if (s.size == size) {
            return &s;
        }
    }
    return nullptr;
}

// Depth-first over a1 < a2 < ... with pruning: a number joins the partial set
// only when its delay with every member reaches the threshold.
class SetEnumerator {
  public:
    SetEnumerator(const PairMatrix& delays, int size, int threshold, SetListing& listing)
        : delays_(delays), size_(size), threshold_(threshold), listing_(listing) {}

    void Run() { Extend(0, 1); }

  private:
    void Extend(int depth, int from) {
        if (depth == size_) {
            Record();
            return;
        }
        for (int n = from; n <= HighestNumber - (size_ - depth - 1); ++n) {
            bool fits = true;
            for (int h = 0; h < depth && fits; ++h) {
                fits = delays_.At(chosen_[static_cast<std::size_t>(h)], n) >= threshold_;
            }
            if (!fits) {
                continue;
            }
            chosen_[static_cast<std::size_t>(depth)] = n;
            Extend(depth + 1, n + 1);
        }
    }

    void Record() {
        if (static_cast<int>(listing_.entries.size()) >= SetTableCapacity) {
            listing_.truncated = true;
            return;
        }
        // The set's pair delays, sorted ascending: the first is its score.
        std::array<int, 45> pairDelays{};
        int count = 0;
        QString label;
        for (int x = 0; x < size_; ++x) {
            if (x > 0) {
                label += QLatin1Char('-');
            }
            label += QString::number(chosen_[static_cast<std::size_t>(x)]);
            for (int y = x + 1; y < size_; ++y) {
                pairDelays[static_cast<std::size_t>(count++)] = delays_.At(
                    chosen_[static_cast<std::size_t>(x)], chosen_[static_cast<std::size_t>(y)]);
            }
        }
        SortIntegers(pairDelays.data(), 0, count - 1);
        listing_.entries.push_back(SetEntry{pairDelays[0], label});
    }

    const PairMatrix& delays_;
    int size_;
    int threshold_;
    SetListing& listing_;
    std::array<int, 10> chosen_{};
};

QStringList ClosingRows(int columns, const QString& latestDate) {
    const QString open =
        QStringLiteral("<tr align=\"center\"><td colspan=\"%1\" class=\"rf\">").arg(columns);
    return {
        open + QStringLiteral("<b>") + PairText::tr("ritardo storico ????") +
            QStringLiteral("</b></td></tr>"),
        open + QStringLiteral("<b>") + PairText::tr("ritardo teorico ????") +
            QStringLiteral("</b></td></tr>"),
        open + QStringLiteral("<i>") + PairText::tr("aggiornata il") + QStringLiteral("</i> ") +
            latestDate + QStringLiteral("</td></tr>"),
    };
}

QString BuildPage(const QStringList& content, const QString& pageDate) {
    TablePageFrame frame;
    frame.heading1 = PairText::tr("Le Tabelle di VelmoraLotto Zived");
    frame.heading2 = PairText::tr("Lunghette");
    frame.updatedDrawDate = pageDate;
    frame.styleLines = TablePageFrame::PairTableStyle();
    frame.contentLines = content;
    return frame.Build();
}

QString TruncationNotice() {
    return PairText::tr("Elenco interrotto: più di %1 insiemi raggiungono la soglia.")
        .arg(SetTableCapacity);
}

}  // namespace

PairMatrix CalcolaRitardoAmbi(const DrawArchive& archive, const AnalysisPeriod& period) {
    PairMatrix delays;
    PairMatrix seen;
    const int end = std::min(period.PeriodEnd, archive.DrawCount());
    ForEachPairDrawn(archive, period, [&](int a, int b, int i) {
        if (seen.At(a, b) == 0) {
            seen.At(a, b) = 1;
            delays.At(a, b) = end - i;
        }
    });
    return delays;
}

PairMatrix CalcolaFrequenzaAmbi(const DrawArchive& archive, const AnalysisPeriod& period) {
    PairMatrix frequencies;
    ForEachPairDrawn(archive, period, [&](int a, int b, int) { ++frequencies.At(a, b); });
    return frequencies;
}

void SortEntriesDescending(std::vector<SetEntry>& table, int low, int high) {
    int l = low;
    int i = 0;
    do {
        i = l;
        int j = high;
        int p = (l + high) / 2;
        do {
            while (table[static_cast<std::size_t>(i)].score >
                   table[static_cast<std::size_t>(p)].score) {
                ++i;
            }
            while (table[static_cast<std::size_t>(j)].score <
                   table[static_cast<std::size_t>(p)].score) {
                --j;
            }
            if (i <= j) {
                std::swap(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(j)]);
                if (p == i) {
                    p = j;
                } else if (p == j) {
                    p = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) {
            SortEntriesDescending(table, l, j);
        }
        l = i;
    } while (i < high);
}

void Sort2(std::vector<SetEntry>& table) {
    if (table.size() > 1) {
        SortEntriesDescending(table, 0, static_cast<int>(table.size()) - 1);
    }
}

int SetThreshold(int size) {
    const SetSize* s = FindSize(size);
    return s != nullptr ? s->threshold : 0;
}

SetListing ListSets(const PairMatrix& delays, int size) {
    SetListing listing;
    listing.size = size;
    listing.threshold = SetThreshold(size);
    if (FindSize(size) == nullptr) {
        return listing;
    }
    SetEnumerator(delays, size, listing.threshold, listing).Run();
    // The ranking runs over the whole table, its empty entries included, so
    // equal scores come out in the very order the full table gives them.
    std::vector<SetEntry> table = std::move(listing.entries);
    table.resize(SetTableCapacity);
    Sort2(table);
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const SetEntry& e) { return e.score == 0 && e.label.isEmpty(); }),
                table.end());
    listing.entries = std::move(table);
    return listing;
}

std::vector<SetEntry> RankPairs(const PairMatrix& values) {
    std::vector<SetEntry> table;
    table.reserve(PairCountAll);
    ForEachPair([&](int a, int b) { table.push_back(SetEntry{values.At(a, b), PairLabel(a, b)}); });
    Sort2(table);
    return table;
}

QStringList RankedListingReport(const std::vector<SetEntry>& entries, int lastIndex,
                                bool truncated) {
    QStringList lines{RuleLine};
    const int last = std::min(lastIndex, static_cast<int>(entries.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        const SetEntry& e = entries[static_cast<std::size_t>(k)];
        lines << QString::number(e.score) + QStringLiteral(" | ") + e.label;
    }
    if (truncated) {
        lines << TruncationNotice();
    }
    return lines;
}

QStringList AllPairsReport(const PairMatrix& delays, const PairMatrix& frequencies) {
    QStringList lines{RuleLine, QString(), PairText::tr(" Ambo  | Rit. - Freq."), QString()};
    ForEachPair([&](int a, int b) {
        lines << PairLabel(a, b) + QStringLiteral("  | ") + QString::number(delays.At(a, b)) +
                     QStringLiteral("  -  ") + QString::number(frequencies.At(a, b));
    });
    return lines;
}

QStringList LatePairsReport(const PairMatrix& delays) {
    QStringList lines{RuleLine};
    ForEachPair([&](int a, int b) {
        lines << PairLabel(a, b) + QStringLiteral(" | ") + QString::number(delays.At(a, b));
    });
    return lines;
}

QString RankedListingPage(PairListing listing, int setSize, const std::vector<SetEntry>& entries,
                          const QString& pageDate, const QString& latestDate, bool truncated) {
    QString caption;
    QString firstHeading = PairText::tr("ritardo");
    QString secondHeading = PairText::tr("ambo");
    int lastIndex = HtmlListLimit;
    if (listing == PairListing::Delay) {
        caption = PairText::tr("Tabella ritardo ambo");
    } else if (listing == PairListing::Frequency) {
        caption = PairText::tr("Tabella frequenza ambo");
        firstHeading = PairText::tr("frequenza");
    } else if (const SetSize* s = FindSize(setSize)) {
        caption = QCoreApplication::translate("PairDelays", s->caption);
        secondHeading = QCoreApplication::translate("PairDelays", s->heading);
    }
    QStringList content{
        QStringLiteral("<table cellspacing=\"2\" cellpadding=\"4\" border=\"1\" align=\"center\" "
                       "valign=\"middle\" class=\"ra\">"),
        QStringLiteral("<tr align=\"center\"><td colspan=\"2\" class=\"rt\">") + caption +
            QStringLiteral("</td></tr>"),
        QStringLiteral("<tr align=\"center\"><td class=\"rr\">") + firstHeading +
            QStringLiteral("</td><td class=\"rc\">") + secondHeading + QStringLiteral("</td></tr>"),
    };
    const int last = std::min(lastIndex, static_cast<int>(entries.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        const SetEntry& e = entries[static_cast<std::size_t>(k)];
        content << QStringLiteral("<tr align=\"center\"><td class=\"rr\">") +
                       QString::number(e.score) + QStringLiteral("</td><td class=\"rc\">") +
                       e.label + QStringLiteral("</td></tr>");
    }
    if (truncated) {
        content << QStringLiteral("<tr align=\"center\"><td colspan=\"2\" class=\"rf\">") +
                       TruncationNotice() + QStringLiteral("</td></tr>");
    }
    content << ClosingRows(2, latestDate) << QStringLiteral("</table>");
    return BuildPage(content, pageDate);
}

QString AllPairsPage(const PairMatrix& delays, const PairMatrix& frequencies,
                     const QString& pageDate, const QString& latestDate) {
    QStringList content{
        QStringLiteral("<table cellspacing=\"2\" cellpadding=\"4\" border=\"1\" align=\"center\" "
                       "valign=\"middle\" class=\"ra\">"),
        QStringLiteral("<tr align=\"center\"><td colspan=\"3\" class=\"rt\">") +
            PairText::tr("Tabella ritardi/frequenze ambo") + QStringLiteral("</td></tr>"),
        QStringLiteral("<tr align=\"center\"><td class=\"rc\">") + PairText::tr("ambo") +
            QStringLiteral("</td><td class=\"rr\">") + PairText::tr("ritardo") +
            QStringLiteral("</td><td class=\"rr\">") + PairText::tr("frequenza") +
            QStringLiteral("</td></tr>"),
    };
    ForEachPair([&](int a, int b) {
        content << QStringLiteral("<tr align=\"center\"><td class=\"rc\">") + PairLabel(a, b) +
                       QStringLiteral("</td><td class=\"rr\">") + QString::number(delays.At(a, b)) +
                       QStringLiteral("</td><td class=\"rr\">") +
                       QString::number(frequencies.At(a, b)) + QStringLiteral("</td></tr>");
    });
    content << ClosingRows(3, latestDate) << QStringLiteral("</table>");
    return BuildPage(content, pageDate);
}

QString PairGridLabel(int a, int b) {
    return QStringLiteral("%1-%2").arg(a, 2, 10, QLatin1Char('0')).arg(b, 2, 10, QLatin1Char('0'));
}

}  // namespace radar
