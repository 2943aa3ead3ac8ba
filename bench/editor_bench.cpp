// Opening a large file in the mini editor must stay under a second, styling
// included: the text of a 10 MB Pascal-like file goes into the editor with its
// lexer, and the whole text is styled at once instead of lazily as it is shown.
#include "editor/editor_lexers.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qsizetype TargetBytes = 10 * 1024 * 1024;

// Routines with declarations, strings, numbers and comments, repeated to size.
QString PascalLikeText() {
    QString text;
    text.reserve(TargetBytes + 512);
    int routine = 0;
    while (text.size() < TargetBytes) {
        text += QStringLiteral(
                    "{ Routine %1: counts the draws }\n"
                    "procedure Count%1(const Name: string; Limit: Integer);\n"
                    "var\n"
                    "\tIndex, Total: Integer;\n"
                    "begin\n"
                    "\tTotal := 0; // running sum\n"
                    "\tfor Index := 1 to Limit do\n"
                    "\t\tif Index mod 7 = 3 then Total := Total + Index * 42;\n"
                    "\tWriteLn('Routine %1: ', Name, ' = ', Total, ' (', 3.14, ')');\n"
                    "end;\n\n")
                    .arg(routine++);
    }
    return text;
}

const QString& BenchText() {
    static const QString text = PascalLikeText();
    return text;
}

// Puts `text` into a new editor with the lexer of `syntax` and styles all of it.
void OpenAndStyle(radar::EditorSyntax syntax, const QString& text) {
    const QFont font(QStringLiteral("Courier New"), 10);
    QsciScintilla editor;
    editor.setUtf8(true);
    const std::unique_ptr<QsciLexer> lexer = radar::CreateSyntaxLexer(syntax, font);
    editor.setLexer(lexer.get());
    editor.setText(text);
    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    benchmark::DoNotOptimize(editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED));
    editor.setLexer(nullptr);
}

void BM_EditorOpenAndHighlight(benchmark::State& state) {
    const QString& text = BenchText();
    for (auto _ : state) {
        OpenAndStyle(radar::EditorSyntax::Pascal, text);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_EditorOpenAndHighlight)->Unit(benchmark::kMillisecond)->Iterations(3);

// The editor's own Visual Basic lexer, styled line by line the same way.
void BM_VisualBasicStyling(benchmark::State& state) {
    const QString line =
        QStringLiteral("  If Total > 42 Then MsgBox \"Total = \" & Total ' too many &H2A\n");
    const QString text = line.repeated(TargetBytes / line.size() + 1);
    for (auto _ : state) {
        OpenAndStyle(radar::EditorSyntax::VisualBasic, text);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_VisualBasicStyling)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
