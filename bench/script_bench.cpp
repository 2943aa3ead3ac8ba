// The script engine: compiling the windows' sample scripts, and the pair-count
// workload (every pair's draws over the full 7,000-draw archive, 20 times, the
// numbers read through Estratto into a 42 x 42 array) in each dialect. The
// whole radar-cli run of the same workload is timed beside CPython and Lua by
// bench/script_workload.sh.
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

void RunPairWorkload(benchmark::State& state, ScriptDialect dialect, const char* file) {
    const CompileOutcome compiled = CompileScript(WorkloadSource(file), dialect);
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
