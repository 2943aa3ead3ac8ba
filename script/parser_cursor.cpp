/*
 * Implements the cursor's accept, expect and nesting steps. Every failure leaves by throwing
 * ParseFailure with its source position, which unwinds the whole recursive descent at once.
 */
#include "script/parser_cursor.h"
#include "script/engine_text.h"

#include <QCoreApplication>

namespace radar::script {

void FailParsing(SourcePos pos, const QString& message) {
    throw ParseFailure{ScriptError{pos, message, false}};
}

ParserCursor::Nesting::Nesting(ParserCursor& cursor, int levels) : cursor_(cursor) {
    for (int i = 0; i < levels; ++i) {
        Deeper();
    }
}

// depth_ and levels_ rise together, so the destructor takes back exactly the levels this object
// added, even when a later Deeper fails and the exception unwinds it.
void ParserCursor::Nesting::Deeper() {
    ++levels_;
    if (++cursor_.depth_ > MaxNestingDepth) {
        FailParsing(cursor_.Peek().pos,
                    EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "nidificazione troppo profonda")));
    }
}

// The cursor moves only on a match, so a caller can try several words in turn.
bool ParserCursor::AcceptWord(QLatin1StringView word) {
    if (!AtWord(word)) {
        return false;
    }
    Next();
    return true;
}

bool ParserCursor::AcceptSymbol(QLatin1StringView symbol) {
    if (!AtSymbol(symbol)) {
        return false;
    }
    Next();
    return true;
}

void ParserCursor::ExpectWord(QLatin1StringView word) {
    if (!AcceptWord(word)) {
        FailExpected(Quote(word));
    }
}

void ParserCursor::ExpectSymbol(QLatin1StringView symbol) {
    if (!AcceptSymbol(symbol)) {
        FailExpected(Quote(symbol));
    }
}

// The error stands at the current token, described in the dialect's own way.
void ParserCursor::FailExpected(const QString& what) const {
    FailExpectedAt(Peek(), what, Describe(Peek()));
}

void ParserCursor::FailExpectedAt(const Token& at, const QString& what, const QString& found) {
    FailParsing(
        at.pos,
        EngineText(QT_TRANSLATE_NOOP("ScriptEngine", "atteso %1 invece di %2")).arg(what, found));
}

}  // namespace radar::script
