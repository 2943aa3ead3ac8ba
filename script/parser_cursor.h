#pragma once

// What the two parsers share: the cursor over a lexer's tokens, accepting
// and expecting words and symbols, the error for an unexpected token, the
// count of nesting that keeps a deep source from exhausting the stack, and
// the failure that carries the first error out of a recursive descent. Each
// dialect says how it quotes what it expected and shows what it found.

#include "script/script_token.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace radar::script {

// Thrown inside a parser only, caught by ParsePascal or ParseBasic: a
// recursive descent gives up at the first error, however deep it is.
struct ParseFailure {
    ScriptError error;
};

[[noreturn]] void FailParsing(SourcePos pos, const QString& message);

class ParserCursor {
  public:
    // One level of nesting deeper for as long as it lives (none for a chain
    // that only counts its links); past MaxNestingDepth the parse fails.
    class Nesting {
      public:
        explicit Nesting(ParserCursor& cursor, int levels = 1);
        ~Nesting() { cursor_.depth_ -= levels_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        // One more level, for each link of a chain (a + b + c, a[i][j]) that
        // makes the tree one deeper without the parser recursing.
        void Deeper();

      private:
        ParserCursor& cursor_;
        int levels_ = 0;
    };

  protected:
    explicit ParserCursor(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}
    virtual ~ParserCursor() = default;
    ParserCursor(const ParserCursor&) = delete;
    ParserCursor& operator=(const ParserCursor&) = delete;

    // The token `ahead` places on (the last, EndOfSource, past the end).
    const Token& Peek(std::size_t ahead = 0) const {
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    // The current token, moving past it (never past EndOfSource).
    const Token& Next() {
        const Token& t = Peek();
        if (at_ + 1 < tokens_.size()) {
            ++at_;
        }
        return t;
    }
    bool AtEnd() const { return Peek().kind == Token::Kind::EndOfSource; }
    // Where the cursor stands, to come back to when a guess fails.
    std::size_t Mark() const { return at_; }
    void Rewind(std::size_t mark) { at_ = mark; }
    bool AtWord(QLatin1StringView word) const { return Peek().IsWord(word); }
    bool AtSymbol(QLatin1StringView symbol) const { return Peek().IsSymbol(symbol); }
    bool AcceptWord(QLatin1StringView word);
    bool AcceptSymbol(QLatin1StringView symbol);
    void ExpectWord(QLatin1StringView word);
    void ExpectSymbol(QLatin1StringView symbol);

    // "atteso WHAT invece di FOUND" at the current token.
    [[noreturn]] void FailExpected(const QString& what) const;
    [[noreturn]] static void FailExpectedAt(const Token& at, const QString& what,
                                            const QString& found);

    // How the dialect quotes a word or symbol it expected, and shows the
    // token it found instead.
    virtual QString Quote(QLatin1StringView text) const = 0;
    virtual QString Describe(const Token& found) const = 0;

  private:
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

}  // namespace radar::script
