#pragma once

#include "core/analysis_period.h"
#include "core/grid_rows.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace radar {

class DrawArchive;

// The three boards that need no stored table, by their index under "Standard".
enum class Board { Analytic = 0, Comparative = 1, Draws = 2 };

inline constexpr int AnalyticBoardDepth = 300;

// "Analitico": row j lists the numbers whose current delay (from the period's
// end) is j, each in the slot of the position it came out at; only rows with a
// number, by increasing delay; the 300 draws up to the end whatever the start.
struct AnalyticBoard {
    struct Row {
        int delay = 0;
        std::array<int, NumbersPerDraw> byPosition{};  // 0 = empty
    };
    AnalysisPeriod period;
    std::vector<Row> rows;
    // The draw after the period's end, when the archive holds one: its numbers
    // are marked on the page.
    std::optional<int> nextDraw;
};

// "Comparativo": per number its current delay, longest delay and frequency.
struct ComparativeBoard {
    struct Figures {
        int delay = 0;      // att: 0 when not drawn in the period
        int maxDelay = 0;   // sto
        int frequency = 0;  // frq
    };
    AnalysisPeriod period;
    std::array<Figures, HighestNumber> numbers{};  // numbers[n - 1]
};

// "Estrazioni": the draws of the calendar year of the period's end, newest
// first, not before the period's start.
struct DrawsBoard {
    AnalysisPeriod period;
    int year = 0;  // 0 when the period holds no draw (an empty archive)
    std::vector<int> draws;
};

AnalyticBoard ComputeAnalyticBoard(const DrawArchive& archive, const AnalysisPeriod& period);
ComparativeBoard ComputeComparativeBoard(const DrawArchive& archive, const AnalysisPeriod& period);
DrawsBoard ComputeDrawsBoard(const DrawArchive& archive, const AnalysisPeriod& period);

// Everything a board writes, for the window (grid, heading, text, page) and
// radar-cli (text, page, json, csv).
struct BoardOutput {
    QString caption;  // the heading above the grid: " Tabellone Analitico " ..
    GridRows grid;
    QStringList text;
    QString page;
    QByteArray json;
    QString csv;
};
// The board's name in the tree: "Analitico", "Comparativo", "Estrazioni".
QString BoardName(Board board);
BoardOutput WriteBoard(const DrawArchive& archive, const AnalysisPeriod& period, Board board);
// The board's text, page, CSV, JSON and grid as one report, each written only
// when asked for; the archive must outlive it.
ReportOutputs BoardOutputs(const DrawArchive& archive, const AnalysisPeriod& period, Board board);

}  // namespace radar
