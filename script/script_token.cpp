/*
 * Gives the lexers two shared helpers. The first reads one symbol from a table at the current
 * index and reports any other character as invalid. The second rejects a source that holds a NUL
 * character, placing the error by the line and column it computes from the raw text.
 */
#include "script/script_token.h"

#include "script/engine_text.h"

namespace radar::script {

namespace {

// Line and column of the character at `index`, counting CR LF, LF and a lone
// CR as one line break, and not counting a leading byte order mark.
SourcePos PositionOf(const QString& source, qsizetype index) {
    SourcePos pos{1, 1};
    // When a byte order mark leads the text, the first line counts from just after it, so the
    // first real character is column 1.
    qsizetype lineStart = source.startsWith(QChar(0xFEFF)) ? 1 : 0;
    for (qsizetype i = 0; i < index; ++i) {
        const QChar c = source[i];
        // A CR followed by LF is not counted here; the LF that follows counts the break, so CR LF
        // is one break. A CR at the very end of the source counts on its own.
        if (c == u'\n' || (c == u'\r' && (i + 1 >= source.size() || source[i + 1] != u'\n'))) {
            ++pos.line;
            lineStart = i + 1;
        }
    }
    pos.column = static_cast<int>(index - lineStart + 1);
    return pos;
}

}  // namespace

Token SymbolAt(const QString& source, qsizetype& index, SourcePos pos,
               std::span<const QLatin1StringView> symbols) {
    for (QLatin1StringView symbol : symbols) {
        // mid stops at the end of the source, so a symbol longer than what remains there simply
        // does not match.
        if (QStringView(source).mid(index, symbol.size()) == symbol) {
            index += symbol.size();
            return MakeToken(Token::Kind::Symbol, pos, QString(symbol));
        }
    }
    const QChar c = source[index];
    // A character that cannot be printed is shown by its code point. For example, a tab becomes
    // "U+0009": four hex digits padded with zeros.
    const QString shown =
        c.isPrint() ? QString(c) : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    FailLexing(
        pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "carattere non valido: %1")).arg(shown));
}

std::optional<ScriptError> NulCharacterError(const QString& source) {
    const qsizetype nul = source.indexOf(QChar(0));
    if (nul < 0) {
        return std::nullopt;
    }
    return ScriptError{
        PositionOf(source, nul),
        EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                     "il sorgente non è un testo (contiene il carattere NUL)")),
        false};
}

}  // namespace radar::script
