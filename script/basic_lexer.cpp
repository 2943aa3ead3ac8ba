/*
 * Turns Basic source text into a vector of tokens in one forward pass. Run skips blanks and line
 * continuations, then picks a scanner by the current character: line ends and ':' give EndOfLine
 * tokens, an apostrophe or Rem drops the rest of the line, quotes give strings, digits give
 * decimal numbers, &H gives hexadecimal ones, letters give names, and anything else goes to
 * SymbolAt with the symbol table. Each token carries the 1-based line and column of its first
 * character, which index_, lineStart_ and line_ track. Errors are reported through FailLexing, and
 * an EndOfSource token closes the list.
 */
#include "script/basic_lexer.h"
#include "script/engine_text.h"

#include <QCoreApplication>

#include <cmath>

namespace radar::script {

namespace {

// Only ASCII digits count, so digits of other scripts never start a number.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// Letters and numbers of any script, plus '_', continue a name.
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}
bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\f';
}
bool IsLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

// `&` right after a name is the Long suffix unless what follows makes it the
// concatenation operator written without blanks (a&b, a&"x", a&(b)).
bool AmpersandIsSuffix(QChar next) {
    // Any other character, a blank or the end of the source included, makes it the suffix: in x& +
    // 1 the '&' is dropped as x's suffix.
    return !(IsNameChar(next) || next == u'"' || next == u'(' || next == u'&');
}

// The symbols of the language, the two-character ones first so the longest
// spelling wins. ':' is not here: it ends a statement like a line end.
constexpr QLatin1StringView Symbols[] = {
    QLatin1StringView("<>"), QLatin1StringView("<="), QLatin1StringView(">="),
    QLatin1StringView("="),  QLatin1StringView("<"),  QLatin1StringView(">"),
    QLatin1StringView("+"),  QLatin1StringView("-"),  QLatin1StringView("*"),
    QLatin1StringView("/"),  QLatin1StringView("\\"), QLatin1StringView("^"),
    QLatin1StringView("&"),  QLatin1StringView("("),  QLatin1StringView(")"),
    QLatin1StringView(","),  QLatin1StringView(";"),  QLatin1StringView("."),
};

class BasicLexer {
  public:
    explicit BasicLexer(const QString& source) : src_(source) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        // About one token per four characters, as an estimate that limits reallocations.
        tokens.reserve(static_cast<size_t>(src_.size() / 4 + 1));
        if (At(0) == QChar(0xFEFF)) {  // a byte order mark left by an editor
            // Moving lineStart_ as well keeps the first token's column at 1 after the mark.
            index_ = lineStart_ = 1;
        }
        // SkipBlanks leaves index_ on a character that is not a blank or returns false at the end,
        // so src_[index_] below is in range.
        while (SkipBlanks()) {
            const QChar c = src_[index_];
            if (IsLineEnd(c)) {
                tokens.push_back(LineEnd());
            } else if (c == u'\'') {
                // The comment stops before the line end, so the EndOfLine token is still produced
                // on the next round.
                SkipRestOfLine();
            } else if (c == u':') {
                // ':' gives the same token kind as a line end but keeps its own text and leaves
                // the line count alone.
                tokens.push_back(MakeToken(Token::Kind::EndOfLine, Pos(), QStringLiteral(":")));
                ++index_;
            } else if (c == u'"') {
                tokens.push_back(String());
            } else if (IsDigit(c) || (c == u'.' && IsDigit(At(1)))) {
                tokens.push_back(Number());
            } else if (c == u'&' && (At(1) == u'h' || At(1) == u'H')) {
                tokens.push_back(HexNumber());
            } else if (c.isLetter() || (c == u'_' && IsNameChar(At(1)))) {
                Name(tokens);
            } else {
                tokens.push_back(Symbol());
            }
        }
        tokens.push_back(MakeToken(Token::Kind::EndOfSource, Pos(), QString()));
        return tokens;
    }

  private:
    // Past the end this gives a null QChar, which matches no digit, letter, quote or line end, so
    // look-ahead needs no bound check.
    QChar At(qsizetype ahead) const {
        const qsizetype i = index_ + ahead;
        return i < src_.size() ? src_[i] : QChar();
    }
    // Columns are 1-based: the first character after a line start is column 1.
    SourcePos Pos() const { return {line_, static_cast<int>(index_ - lineStart_ + 1)}; }

    void NewLine() {
        // CRLF is consumed as one line end and counts one line, not two; a lone CR or LF also
        // counts as one.
        if (At(0) == u'\r' && At(1) == u'\n') {
            ++index_;
        }
        ++index_;
        ++line_;
        lineStart_ = index_;
    }

    Token LineEnd() {
        Token t = MakeToken(Token::Kind::EndOfLine, Pos(), QStringLiteral("\n"));
        NewLine();
        return t;
    }

    void SkipRestOfLine() {
        while (index_ < src_.size() && !IsLineEnd(src_[index_])) {
            ++index_;
        }
    }

    // A '_' followed only by blanks up to the line end joins the next line.
    bool AtContinuation() const {
        // In "a = b + _" followed by a newline, the '_' and the rest of the line are skipped and
        // the statement goes on on the next line; a '_' at the very end of the source counts too.
        if (At(0) != u'_') {
            return false;
        }
        qsizetype i = index_ + 1;
        while (i < src_.size() && IsBlank(src_[i])) {
            ++i;
        }
        return i >= src_.size() || IsLineEnd(src_[i]);
    }

    // Skips blanks and line continuations; false at the end of the source.
    bool SkipBlanks() {
        while (index_ < src_.size()) {
            if (IsBlank(src_[index_])) {
                ++index_;
            } else if (AtContinuation()) {
                SkipRestOfLine();
                // At the end of the source there is no line end to consume.
                if (index_ < src_.size()) {
                    NewLine();
                }
            } else {
                return true;
            }
        }
        return false;
    }

    Token String() {
        const SourcePos start = Pos();
        ++index_;
        QString value;
        for (;;) {
            // A string must close on its own line; reaching a line end or the end of the source
            // first is reported at the opening quote.
            if (index_ >= src_.size() || IsLineEnd(src_[index_])) {
                FailLexing(start,
                           EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa non terminata")));
            }
            const QChar c = src_[index_++];
            if (c == u'"') {
                // A doubled quote adds one quote to the value and scanning goes on: the source
                // "say ""hi""" gives say "hi".
                if (At(0) != u'"') {
                    break;
                }
                ++index_;  // "" stands for one quotation mark
            }
            value += c;
        }
        return MakeToken(Token::Kind::String, start, value);
    }

    void SkipDigits() {
        while (IsDigit(At(0))) {
            ++index_;
        }
    }

    // 12, 1.5, .5, 1E10, 2.5e-3. A decimal integer too large for 64 bits
    // becomes a real, as in Basic.
    Token Number() {
        const SourcePos pos = Pos();
        const qsizetype start = index_;
        bool isReal = false;
        SkipDigits();
        // A '.' joins the number only when a digit follows, so in 1.x the '.' is left to the
        // symbol scanner.
        if (At(0) == u'.' && IsDigit(At(1))) {
            isReal = true;
            ++index_;
            SkipDigits();
        }
        // An exponent is taken only when digits follow the optional sign; in 2ex the 'e' is left
        // to start the name ex.
        if (At(0) == u'e' || At(0) == u'E') {
            const qsizetype sign = (At(1) == u'+' || At(1) == u'-') ? 1 : 0;
            if (IsDigit(At(1 + sign))) {
                isReal = true;
                index_ += 1 + sign;
                SkipDigits();
            }
        }
        Token t = MakeToken(Token::Kind::Integer, pos, src_.mid(start, index_ - start));
        bool ok = false;
        // Integers are tried first; toLongLong fails above the 64-bit range, so
        // 9223372036854775808 falls through and becomes a Real.
        if (!isReal) {
            t.integer = t.text.toLongLong(&ok);
            if (ok) {
                return t;
            }
        }
        t.kind = Token::Kind::Real;
        t.real = t.text.toDouble(&ok);
        // An exponent such as 1E400 exceeds the double range and is rejected.
        if (!ok || !std::isfinite(t.real)) {
            FailLexing(
                pos,
                EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "numero non valido: %1")).arg(t.text));
        }
        return t;
    }

    // &H1F: up to 16 hexadecimal digits, an optional '&' suffix dropped.
    Token HexNumber() {
        const SourcePos pos = Pos();
        const qsizetype start = index_;
        // Skips "&H"; digits marks where the hexadecimal digits begin.
        index_ += 2;
        const qsizetype digits = index_;
        while (IsHexDigit(At(0))) {
            ++index_;
        }
        Token t = MakeToken(Token::Kind::Integer, pos, src_.mid(start, index_ - start));
        bool ok = false;
        // With no digits, as in a lone &H, the empty text fails to convert and is reported.
        const qulonglong value = src_.mid(digits, index_ - digits).toULongLong(&ok, 16);
        if (!ok || index_ - digits > 16) {
            FailLexing(
                pos,
                EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "numero non valido: %1")).arg(t.text));
        }
        // Sixteen digits fill 64 bits and the cast keeps the bit pattern, so &HFFFFFFFFFFFFFFFF
        // reads as -1.
        t.integer = static_cast<qint64>(value);
        // &H1F& drops the trailing '&', while in &H1F&x it stays as the concatenation operator.
        if (At(0) == u'&' && AmpersandIsSuffix(At(1))) {
            ++index_;
        }
        return t;
    }

    // A name, or a Rem comment, which runs to the end of the line.
    void Name(std::vector<Token>& tokens) {
        const SourcePos pos = Pos();
        const qsizetype start = index_;
        while (IsNameChar(At(0))) {
            ++index_;
        }
        QString text = src_.mid(start, index_ - start);
        // Rem matches only as a whole word in any case, so Remark stays a name; the line end after
        // Rem still becomes a token.
        if (text.compare(QLatin1StringView("rem"), Qt::CaseInsensitive) == 0) {
            SkipRestOfLine();
            return;
        }
        // The suffix is consumed but not stored: the token text is the bare name, so a$ and a give
        // the same token text.
        const QChar suffix = At(0);
        if (suffix == u'$' || suffix == u'%' || suffix == u'!' ||
            (suffix == u'&' && AmpersandIsSuffix(At(1)))) {
            ++index_;
        }
        tokens.push_back(MakeToken(Token::Kind::Identifier, pos, std::move(text)));
    }

    Token Symbol() { return SymbolAt(src_, index_, Pos(), Symbols); }

    const QString& src_;
    qsizetype index_ = 0;
    qsizetype lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

BasicTokens LexBasic(const QString& source) {
    return RunLexer<BasicLexer>(source);
}

}  // namespace radar::script
