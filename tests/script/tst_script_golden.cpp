// Runs every program of the golden folders through the engine and compares
// what it writes with the expected output kept beside it. The Pascal
// programs' expected files were written by Free Pascal, so a difference is a
// difference from a real compiler.
#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "script/script_engine.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace radar;
using namespace radar::script;

namespace {

// RADAR_SOURCE_DIR is a string literal joined at compile time, so the golden programs are read
// from the source tree, not from the build folder.
QString GoldenFolder(const QString& dialect) {
    return QStringLiteral(RADAR_SOURCE_DIR "/tests/script/golden/") + dialect;
}

// A file that cannot be opened gives a marker naming its path instead of an error, so the
// comparison fails and shows which file was missing.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("<cannot read %1>").arg(path);
    }
    return QString::fromUtf8(file.readAll());
}

// What the program writes, one "\n" after each line, or its error.
QString Output(const QString& source, ScriptDialect dialect) {
    // On a compile error nothing runs, and the whole output is the single message line with its
    // line and column.
    const CompileOutcome compiled = CompileScript(source, dialect);
    if (!compiled.Ok()) {
        return QStringLiteral("compile error %1:%2: %3")
            .arg(compiled.error.pos.line)
            .arg(compiled.error.pos.column)
            .arg(compiled.error.message);
    }
    // The run gets an empty archive and a default period; the first callback appends a line, the
    // second clears everything written so far, and the third always returns true.
    const DrawArchive archive;
    const AnalysisPeriod period;
    QString written;
    const ScriptRun run{archive, period,
                        [&written](const QString& line) { written += line + QLatin1Char('\n'); },
                        [&written] { written.clear(); }, [] { return true; }};
    // A run-time error is appended after what the program had already written, so the partial
    // output is part of the comparison too.
    if (const std::optional<ScriptError> error = RunScript(*compiled.script, run)) {
        written += QStringLiteral("run-time error %1:%2: %3")
                       .arg(error->pos.line)
                       .arg(error->pos.column)
                       .arg(error->message);
    }
    return written;
}

}  // namespace

class TestScriptGolden : public QObject {
    Q_OBJECT

  private slots:
    void programsPrintTheirExpectedOutput_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<ScriptDialect>("dialect");
        const struct {
            const char* folder;
            const char* pattern;
            ScriptDialect dialect;
        } folders[] = {{"pascal", "*.pas", ScriptDialect::Pascal},
                       {"basic", "*.bas", ScriptDialect::Basic}};
        for (const auto& folder : folders) {
            const QDir dir(GoldenFolder(QString::fromLatin1(folder.folder)));
            const QStringList programs =
                dir.entryList({QString::fromLatin1(folder.pattern)}, QDir::Files, QDir::Name);
            // Each folder must hold at least five programs, so a wrong or empty folder fails
            // instead of passing with no rows.
            QVERIFY2(programs.size() >= 5, qPrintable(dir.path()));
            for (const QString& name : programs) {
                QTest::newRow(qPrintable(QString::fromLatin1(folder.folder) + '/' + name))
                    << dir.filePath(name) << folder.dialect;
            }
        }
    }
    void programsPrintTheirExpectedOutput() {
        QFETCH(QString, program);
        QFETCH(ScriptDialect, dialect);
        // The expected file is the same path with its last extension replaced by ".out", e.g.
        // "golden/basic/loop.bas" becomes "golden/basic/loop.out".
        const QString expectedPath = program.left(program.lastIndexOf(QLatin1Char('.'))) + ".out";
        QCOMPARE(Output(ReadText(program), dialect), ReadText(expectedPath));
    }
};

QTEST_GUILESS_MAIN(TestScriptGolden)
#include "tst_script_golden.moc"
