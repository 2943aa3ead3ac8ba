#pragma once

#include "core/draw_archive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace radar {

// What the program and the maker's draw-update service say to each other.
// The request: an HTTP POST of "estrazione=" and the newest draw's index. The
// answer: one line per newer draw, "index|yyyy-mm-dd|year no|month no|n1|..|n6|",
// or the single line "Nessuna estrazione trovata!".
inline QString DrawUpdatePath() {
    return QStringLiteral("/velmorairish/radar33.php");
}
inline QString NoNewDrawsLine() {
    return QStringLiteral("Nessuna estrazione trovata!");
}

QByteArray DrawUpdateRequestBody(int latestDraw);
// The newest index a request names; nothing for a body that is not exactly
// "estrazione=" and a non-negative decimal number.
std::optional<int> ParseDrawUpdateRequest(const QByteArray& body);

// The service line of draw `index`.
QString DrawServiceLine(const DrawArchive& archive, int index);
// The whole answer for a client whose newest draw is `latestDraw`.
QString DrawUpdateAnswer(const DrawArchive& archive, int latestDraw);

// The fields of one draw line: index, date, two ordinals, six numbers.
inline constexpr int DrawLineFields = 10;

// Whether a text has the shape of an answer. Every line that is not blank must
// be the no-new-draws line (which ends the answer: nothing after it is read),
// an "END|" line, or a draw line: exactly DrawLineFields fields, each ended by
// "|", the first a decimal index, nothing after the last "|". A line with a
// control character (ControlCharacterAt) is malformed, even one that would be
// blank without it. An answer with no such line is empty; a last line left
// incomplete and without its newline was cut off in transit. Only the shape is
// checked here, not the values.
struct DrawAnswerShape {
    enum class Problem { None, Empty, Malformed, CutOff };
    Problem problem = Problem::None;
    int line = 0;      // the line at fault, from 1; 0 when there is none
    int fields = -1;   // a malformed draw line's field count; -1 for other lines
    int control = -1;  // the code of a control character in that line; -1: none
    QString excerpt;   // the start of that line, safe to show
};
DrawAnswerShape CheckDrawUpdateAnswer(const QString& answer);

// What is wrong with an answer of that shape, in words that follow "the
// connection failed...": lower case, no full stop. Empty for Problem::None.
QString DrawAnswerProblemText(const DrawAnswerShape& shape);

// At most `maxCharacters` of `text` fit to show the user: control characters
// become blanks, runs of blanks one blank, and a cut is marked with "...".
QString ShortExcerpt(const QString& text, int maxCharacters = 60);

// Where the first control character of `text` is: a C0 control other than
// tab, CR and LF, or DEL. -1 when there is none. No line of an answer, an
// import file or a results page holds one, and trimming would quietly drop
// some of them (a vertical tab, a form feed) at a line's ends.
qsizetype ControlCharacterAt(QStringView text);

// A sentence made into a clause that follows a colon: lower-case start, no
// full stop.
QString AsClause(QString sentence);

// The draws an answer adds to `archive`, in order: only the line for the draw
// after the newest one known counts at each step, so repeated, early or late
// lines are skipped. An answer of the wrong shape adds nothing. A line that is
// meant to be the next draw but cannot be one (a field that is not a number, a
// date that is not a real "yyyy-mm-dd" date, an ordinal outside 1..255 or off
// the calendar (OrdinalsSequenceProblem), numbers out of range or repeated, a
// date not after the previous draw or after the archive's Today()) stops the
// reading there: the draws before it are kept and `error` says what was wrong.
// An answer that lists draws but not the next one to add is an error naming
// that draw when it adds nothing (it lists only stored draws, or starts past
// the next one) or when it lists later draws than the ones added (a gap); the
// service says there is nothing new with NoNewDrawsLine() alone. A draw held
// on a day other than Wednesday or Saturday is taken, with a line in
// `warnings`.
struct DrawUpdatePlan {
    std::vector<DrawRecord> draws;
    QString error;
    QStringList warnings;
};
DrawUpdatePlan PlanDrawUpdate(const QString& answer, const DrawArchive& archive);

}  // namespace radar
