/*
 * Splits Pascal source into tokens: it skips a leading byte order mark, blanks and three comment
 * forms, then reads identifiers, decimal, real and $hex numbers, quoted strings with # codes, and
 * symbols, and ends the list with an EndOfSource token. Positions are 1-based line and column, and
 * Advance keeps the line count for every character that can end a line. Malformed input stops
 * lexing through FailLexing at the position where the faulty token or comment began.
 */
#include "script/pascal_lexer.h"
#include "script/engine_text.h"

#include <QCoreApplication>

#include <cmath>

namespace radar::script {

namespace {

using namespace Qt::StringLiterals;

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool IsIdentifierChar(QChar c) {
    return IsAsciiLetter(c) || IsDigit(c) || c == u'_';
}
bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\f';
}

// The symbols of the language, the two-character ones first so the longest
// spelling wins.
constexpr QLatin1StringView Symbols[] = {
    ":="_L1, "<="_L1, ">="_L1, "<>"_L1, ".."_L1, "+"_L1, "-"_L1, "*"_L1, "/"_L1, "="_L1, "<"_L1,
    ">"_L1,  "("_L1,  ")"_L1,  "["_L1,  "]"_L1,  ","_L1, ";"_L1, ":"_L1, "."_L1, "^"_L1, "@"_L1,
};

class PascalLexer {
  public:
    explicit PascalLexer(const QString& source) : src_(source) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        // A guess of one token per four characters; the vector grows past it when needed.
        tokens.reserve(static_cast<size_t>(src_.size() / 4 + 1));
        if (At(0) == QChar(0xFEFF)) {  // a byte order mark left by an editor
            ++index_;
        }
        while (SkipBlanksAndComments()) {
            tokens.push_back(NextToken());
        }
        Token end;
        end.kind = Token::Kind::EndOfSource;
        end.pos = Pos();
        tokens.push_back(std::move(end));
        return tokens;
    }

  private:
    QChar At(qsizetype i) const { return i < src_.size() ? src_[i] : QChar(0); }
    bool AtEnd() const { return index_ >= src_.size(); }
    // Columns are 1-based and count UTF-16 units from the start of the current line.
    SourcePos Pos() const { return {line_, static_cast<int>(index_ - lineStart_) + 1}; }

    // Moves past one character, keeping count of lines (CR LF, LF and a
    // lone CR each end one).
    void Advance() {
        const QChar c = src_[index_++];
        if (c == u'\n' || (c == u'\r' && At(index_) != u'\n')) {
            ++line_;
            lineStart_ = index_;
        }
    }

    // False at the end of the source.
    bool SkipBlanksAndComments() {
        while (!AtEnd()) {
            const QChar c = src_[index_];
            if (IsBlank(c) || c == u'\r' || c == u'\n') {
                Advance();
            } else if (c == u'{') {
                SkipComment(1, "}"_L1);
            } else if (c == u'(' && At(index_ + 1) == u'*') {
                SkipComment(2, "*)"_L1);
            } else if (c == u'/' && At(index_ + 1) == u'/') {
                // The comment stops before its line break, which the next pass consumes through
                // Advance; a plain ++index_ is enough because no line ends inside.
                while (!AtEnd() && src_[index_] != u'\n' && src_[index_] != u'\r') {
                    ++index_;
                }
            } else {
                return true;
            }
        }
        return false;
    }

    void SkipComment(qsizetype openLength, QLatin1StringView close) {
        const SourcePos start = Pos();
        // The search starts after the opener, so "(*)" does not close itself, and the first closer
        // ends the comment: comments do not nest.
        const qsizetype end = src_.indexOf(close, index_ + openLength);
        if (end < 0) {
            FailLexing(start,
                       EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "commento non terminato")));
        }
        // Walking with Advance rather than jumping keeps the line count right for comments that
        // span lines.
        while (index_ < end + close.size()) {
            Advance();
        }
    }

    Token NextToken() {
        const QChar c = src_[index_];
        // Letters are ASCII only; an accented letter goes to Symbol.
        if (IsAsciiLetter(c) || c == u'_') {
            return Identifier();
        }
        // A $ counts as a number only when a hex digit follows; otherwise it goes to Symbol.
        if (IsDigit(c) || (c == u'$' && IsHexDigit(At(index_ + 1)))) {
            return Number();
        }
        if (c == u'\'' || c == u'#') {
            return StringLiteral();
        }
        return Symbol();
    }

    Token Identifier() {
        const SourcePos pos = Pos();
        const qsizetype start = index_;
        while (IsIdentifierChar(At(index_))) {
            ++index_;
        }
        return MakeToken(Token::Kind::Identifier, pos, src_.mid(start, index_ - start));
    }

    qsizetype SkipDigits(qsizetype from) const {
        while (IsDigit(At(from))) {
            ++from;
        }
        return from;
    }

    Token Number() {
        const SourcePos pos = Pos();
        const qsizetype start = index_;
        if (src_[index_] == u'$') {
            return HexNumber(pos);
        }
        index_ = SkipDigits(index_);
        bool isReal = false;
        if (At(index_) == u'.' && IsDigit(At(index_ + 1))) {  // "1..5" stays an integer
            index_ = SkipDigits(index_ + 1);
            isReal = true;
        }
        // An exponent is taken only with digits after it, so "2e" lexes as the integer 2 followed
        // by the identifier e, while "2e+5" is a real.
        if (At(index_) == u'e' || At(index_) == u'E') {
            const qsizetype sign = (At(index_ + 1) == u'+' || At(index_ + 1) == u'-') ? 1 : 0;
            if (IsDigit(At(index_ + 1 + sign))) {
                index_ = SkipDigits(index_ + 1 + sign);
                isReal = true;
            }
        }
        Token t = MakeToken(isReal ? Token::Kind::Real : Token::Kind::Integer, pos,
                            src_.mid(start, index_ - start));
        bool ok = false;
        if (isReal) {
            t.real = t.text.toDouble(&ok);
            if (!ok || !std::isfinite(t.real)) {
                FailLexing(pos,
                           EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "numero non valido: %1"))
                               .arg(t.text));
            }
        } else {
            // The text holds digits only; a value above the largest qint64 makes toLongLong report
            // failure.
            t.integer = t.text.toLongLong(&ok);
            if (!ok) {
                FailLexing(pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                             "numero intero troppo grande: %1"))
                                    .arg(t.text));
            }
        }
        return t;
    }

    // $hex: up to 64 bits, taken as their two's complement pattern.
    Token HexNumber(SourcePos pos) {
        const qsizetype start = index_++;
        while (IsHexDigit(At(index_))) {
            ++index_;
        }
        Token t = MakeToken(Token::Kind::Integer, pos, src_.mid(start, index_ - start));
        bool ok = false;
        // The cast keeps the bit pattern, so $FFFFFFFFFFFFFFFF becomes -1; a value beyond 64 bits
        // fails the parse.
        t.integer = static_cast<qint64>(t.text.mid(1).toULongLong(&ok, 16));
        if (!ok) {
            FailLexing(pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                         "numero intero troppo grande: %1"))
                                .arg(t.text));
        }
        return t;
    }

    // 'it''s', #65, #$41 and any run of them written without blanks between.
    Token StringLiteral() {
        Token t = MakeToken(Token::Kind::String, Pos(), QString());
        // Parts join only while they touch: 'a'#13'b' is one token of three characters, and a
        // blank after a part ends the token.
        while (At(index_) == u'\'' || At(index_) == u'#') {
            if (src_[index_] == u'\'') {
                QuotedPart(t.text);
            } else {
                t.text.append(CharacterCode());
            }
        }
        return t;
    }

    void QuotedPart(QString& out) {
        const SourcePos start = Pos();
        ++index_;
        for (;;) {
            const QChar c = At(index_);
            // A line break inside the quotes is refused, and the error points at the opening
            // quote.
            if (AtEnd() || c == u'\n' || c == u'\r') {
                FailLexing(start,
                           EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "stringa non terminata")));
            }
            ++index_;
            // A doubled quote stands for one quote and the scan goes on; a single one ends the
            // part.
            if (c == u'\'') {
                if (At(index_) != u'\'') {
                    return;
                }
                ++index_;
            }
            out.append(c);
        }
    }

    QChar CharacterCode() {
        const SourcePos pos = Pos();
        const qsizetype start = index_++;
        const bool hex = At(index_) == u'$';
        if (hex) {
            ++index_;
        }
        const qsizetype digits = index_;
        while (hex ? IsHexDigit(At(index_)) : IsDigit(At(index_))) {
            ++index_;
        }
        bool ok = false;
        // With no digits after # or #$ the empty text fails toUInt; codes above 0xFFFF are refused
        // because each code becomes one UTF-16 unit.
        const uint code = src_.mid(digits, index_ - digits).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code > 0xFFFF) {
            FailLexing(pos, EngineText(QT_TRANSLATE_NOOP("ScriptEngine",
                                                         "codice di carattere non valido: %1"))
                                .arg(src_.mid(start, std::max<qsizetype>(index_ - start, 1))));
        }
        return QChar(static_cast<char16_t>(code));
    }

    Token Symbol() { return SymbolAt(src_, index_, Pos(), Symbols); }

    // A reference: the source must outlive the lexer.
    const QString& src_;
    qsizetype index_ = 0;
    qsizetype lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

PascalTokens LexPascal(const QString& source) {
    return RunLexer<PascalLexer>(source);
}

}  // namespace radar::script
