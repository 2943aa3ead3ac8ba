// Laying out the pages of a large text must not keep the preview waiting:
// 10 MB of text, wrapped, with line numbers, header and footer.
#include "ui/print_job.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype TextBytes = 10 * 1024 * 1024;

// Font metrics need a graphical application; the offscreen platform needs no
// display.
void NeedFonts() {
    if (QCoreApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int count = 1;
        static char program[] = "print_bench";
        static char* arguments[] = {program, nullptr};
        static const auto* gui = new QGuiApplication(count, arguments);
        benchmark::DoNotOptimize(gui);
    }
}

// Report-like lines of varied length, some longer than a page is wide.
QStringList LargeText() {
    QStringList lines;
    qsizetype size = 0;
    for (int line = 0; size < TextBytes; ++line) {
        const QString text = QStringLiteral("%1 - 05 17 23 31 38 42 ritardo %2 ")
                                 .arg(line, 6)
                                 .arg(line % 97)
                                 .repeated(1 + line % 5);
        size += text.size() + 1;
        lines.append(text);
    }
    return lines;
}

void BM_LayOutTenMegabytes(benchmark::State& state) {
    NeedFonts();
    radar::PrintJob job = radar::EditorPrintJob();
    job.lines = LargeText();
    job.lineNumbers = true;
    job.wrapLines = true;
    const radar::PrintPageGeometry a4{QSizeF(9921, 14031), 1200, 1200};
    for (auto _ : state) {
        const radar::PrintLayout layout = radar::LayOutPrintJob(job, a4);
        benchmark::DoNotOptimize(layout.PageCount());
    }
}
BENCHMARK(BM_LayOutTenMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
