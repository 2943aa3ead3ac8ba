#pragma once

// A token as both dialects' lexers produce it. Each lexer has its own rules
// (comments, strings, keywords); the token they hand the parser is the same.

#include "script/syntax_tree.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace radar::script {

struct Token {
    enum class Kind {
        Identifier,  // a name or a keyword: the parser decides, ignoring case
        Integer,     // integer
        Real,        // real
        String,      // text: the literal's value, quotes removed
        Symbol,      // text: ":=", "<=", "(", "..", "&", ...
        EndOfLine,   // Basic only: ends a statement
        EndOfSource,
    };

    Kind kind = Kind::EndOfSource;
    SourcePos pos;
    QString text;
    qint64 integer = 0;
    double real = 0;

    bool Is(Kind k, QLatin1StringView word) const {
        return kind == k && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool IsWord(QLatin1StringView word) const { return Is(Kind::Identifier, word); }
    bool IsSymbol(QLatin1StringView symbol) const { return Is(Kind::Symbol, symbol); }
};

// What a lexer gives: the tokens, ending with one EndOfSource token placed
// just after the last character, or the first error.
struct TokenList {
    std::vector<Token> tokens;
    ScriptError error;
    bool ok = false;
};

// The error for a source that is not text because it holds a NUL character,
// placed at the first one; nothing for a text.
std::optional<ScriptError> NulCharacterError(const QString& source);

// Thrown by a lexer at its first error; only RunLexer catches it.
struct LexFailure {
    ScriptError error;
};

[[noreturn]] inline void FailLexing(SourcePos pos, const QString& message) {
    throw LexFailure{ScriptError{pos, message, false}};
}

inline Token MakeToken(Token::Kind kind, SourcePos pos, QString text) {
    Token t;
    t.kind = kind;
    t.pos = pos;
    t.text = std::move(text);
    return t;
}

// The symbol of `symbols` (longer spellings listed first) that stands at
// `index` of `source`, as a token at `pos`; `index` moves past it. Any other
// character there is an invalid character, reported at `pos`.
Token SymbolAt(const QString& source, qsizetype& index, SourcePos pos,
               std::span<const QLatin1StringView> symbols);

// The tokens `Lexer(source).Run()` makes of a text source, or the first error.
template <typename Lexer>
TokenList RunLexer(const QString& source) {
    TokenList result;
    if (const std::optional<ScriptError> nul = NulCharacterError(source)) {
        result.error = *nul;
        return result;
    }
    try {
        result.tokens = Lexer(source).Run();
        result.ok = true;
    } catch (const LexFailure& failure) {
        result.error = failure.error;
    }
    return result;
}

}  // namespace radar::script
