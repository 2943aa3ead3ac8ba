// The isochronous search runs at each "Calcolo" and the cyclometric picture
// is redrawn at every date change and check-box click: over a full archive
// each must still answer at once.
#include "bench_archive.h"
#include "stats/cyclometry.h"
#include "stats/cyclometry_painter.h"
#include "stats/isochronous.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using radar::bench::FullArchive;

// The widest search: ten numbers a side, every distance from 0 to 36, so most
// draws hold a pair of the first set and each looks 37 draws ahead.
void BM_IsochronousSearch(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const radar::IsochronousQuery query{{1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
                                        {2, 6, 10, 14, 18, 22, 26, 30, 34, 38},
                                        radar::MaxIsochronousDistance,
                                        state.range(0) != 0};
    std::size_t matches = 0;
    for (auto _ : state) {
        const radar::IsochronousSearch search = radar::SearchIsochronous(archive, period, query);
        matches = search.matches.size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetItemsProcessed(state.iterations() * archive.DrawCount());
}
BENCHMARK(BM_IsochronousSearch)->ArgName("exact")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// What "Calcolo" shows for pairs from two small sets: the search and its
// report lines.
void BM_IsochronousReport(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const radar::IsochronousQuery query{{3, 17, 25, 40}, {8, 11, 30, 42}, 5, false};
    for (auto _ : state) {
        const QStringList lines =
            radar::IsochronousReport(archive, radar::SearchIsochronous(archive, period, query));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_IsochronousReport)->Unit(benchmark::kMicrosecond);

// Text needs fonts, and fonts a graphical application; the offscreen
// platform needs no display.
void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "radar_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the benchmarks' statics outlive main.
    static const QGuiApplication* app = new QGuiApplication(argc, argv);
    benchmark::DoNotOptimize(app);
}

radar::CyclometryPicture NewestPicture(int side) {
    const radar::DrawArchive& archive = FullArchive();
    std::array<bool, radar::CyclometryRowCount> every{};
    every.fill(true);
    return radar::DrawCyclometry(archive, radar::CyclometryRows(archive.DrawCount()), every, side);
}

// A redraw of the window: the picture of the ten newest draws, every row
// checked, painted on the window's image.
void BM_CyclometryPaint(benchmark::State& state) {
    EnsureGuiApplication();
    const int side = static_cast<int>(state.range(0));
    QImage image(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        const radar::CyclometryPicture picture = NewestPicture(side);
        QPainter painter(&image);
        radar::PaintCyclometry(painter, picture);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CyclometryPaint)->ArgName("side")->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

// radar-cli's picture files, short of the disk: the image and the SVG text.
void BM_CyclometryImage(benchmark::State& state) {
    EnsureGuiApplication();
    for (auto _ : state) {
        const QImage image = radar::CyclometryImage(NewestPicture(radar::DefaultCyclometrySide));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CyclometryImage)->Unit(benchmark::kMicrosecond);

void BM_CyclometrySvg(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray svg = radar::CyclometrySvg(NewestPicture(radar::DefaultCyclometrySide));
        benchmark::DoNotOptimize(svg.size());
    }
}
BENCHMARK(BM_CyclometrySvg)->Unit(benchmark::kMicrosecond);

}  // namespace
