// The script engine: compiling the windows' sample scripts, the pair-count
// workload (every pair's draws over the full 7,000-draw archive, 20 times, the
// numbers read through Estratto into a 42 x 42 array) in each dialect, and a
// workload of short strings. The whole radar-cli run of the pair workload is
// timed beside CPython and Lua by bench/script_workload.sh.
#include "bench_archive.h"
#include "core/analysis_period.h"
#include "script/script_engine.h"
#include "script/script_samples.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using radar::script::CompileOutcome;
using radar::script::CompileScript;
using radar::script::ScriptDialect;

QString WorkloadSource(const char* name) {
    QFile file(QStringLiteral(RADAR_SOURCE_DIR "/bench/script_workload/") +
               QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

void CompileSample(benchmark::State& state, ScriptDialect dialect) {
    const QString source = (dialect == ScriptDialect::Pascal ? radar::PascalSampleScript()
                                                             : radar::BasicSampleScript())
                               .join(QLatin1Char('\n'));
    for (auto _ : state) {
        const CompileOutcome compiled = CompileScript(source, dialect);
        if (!compiled.Ok()) {
            state.SkipWithError(qPrintable(compiled.error.message));
            return;
        }
        benchmark::DoNotOptimize(compiled.script.get());
    }
}

// Runs `source` over the full archive as often as the benchmark asks; the
// last line it writes is the label.
void RunWorkload(benchmark::State& state, ScriptDialect dialect, const QString& source) {
    const CompileOutcome compiled = CompileScript(source, dialect);
    if (!compiled.Ok()) {
        state.SkipWithError(qPrintable(compiled.error.message));
        return;
    }
    const radar::DrawArchive& archive = radar::bench::FullArchive();
    radar::AnalysisPeriod period;
    period.SetWholeArchive(archive);
    QString written;
    const radar::script::ScriptRun run{archive, period,
                                       [&written](const QString& line) { written = line; }, [] {},
                                       [] { return true; }};
    for (auto _ : state) {
        if (const auto error = radar::script::RunScript(*compiled.script, run)) {
            state.SkipWithError(qPrintable(error->message));
            return;
        }
    }
    state.SetLabel(written.toStdString());
}

void RunPairWorkload(benchmark::State& state, ScriptDialect dialect, const char* file) {
    RunWorkload(state, dialect, WorkloadSource(file));
}

// Short strings made, joined, cut and dropped in a loop: what every string
// costs the engine beyond the characters (its object, its count, its share
// of the run's memory account).
const char* const StringWorkload =
    "var s, t: string; i, n: integer;\n"
    "begin\n"
    "  n := 0; t := '';\n"
    "  for i := 1 to 200000 do begin\n"
    "    s := inttostr(i) + '-' + copy('abcdefghij', 1 + i mod 8, 3);\n"
    "    t := t + s;\n"
    "    if length(t) > 1000 then t := '';\n"
    "    n := n + length(s);\n"
    "  end;\n"
    "  writeln(n);\n"
    "end.\n";

void BM_ScriptStringWorkloadPascal(benchmark::State& state) {
    RunWorkload(state, ScriptDialect::Pascal, QString::fromLatin1(StringWorkload));
}

void BM_ScriptCompileSamplePascal(benchmark::State& state) {
    CompileSample(state, ScriptDialect::Pascal);
}
void BM_ScriptCompileSampleBasic(benchmark::State& state) {
    CompileSample(state, ScriptDialect::Basic);
}
void BM_ScriptPairWorkloadPascal(benchmark::State& state) {
    RunPairWorkload(state, ScriptDialect::Pascal, "pairs.pas");
}
void BM_ScriptPairWorkloadBasic(benchmark::State& state) {
    RunPairWorkload(state, ScriptDialect::Basic, "pairs.bas");
}

}  // namespace

BENCHMARK(BM_ScriptCompileSamplePascal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptCompileSampleBasic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptPairWorkloadPascal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptPairWorkloadBasic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptStringWorkloadPascal)->Unit(benchmark::kMillisecond);
