/*
 * Speaks both sides of the text protocol of the draw-update service. The serving side turns a
 * DrawArchive into request bodies and answers. The receiving side first runs CheckDrawUpdateAnswer
 * over the whole answer to sort it into good, empty, cut off or malformed. Only after that check
 * passes does PlanDrawUpdate read the lines again: it takes a line only when its index is the next
 * one expected, and checks it with DrawFromFields and DrawSuccessorProblem. Complaints about
 * single lines are turned into lowercase clauses by Clause and set inside one translated sentence.
 */
#include "draw_service.h"

#include "draw_entry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace radar {

namespace {

// Gives tr() the translation context DrawService for every message in this file.
class ServiceText {
    Q_DECLARE_TR_FUNCTIONS(DrawService)
};

// Every piece of text that ends with "|" is a field; text after the last "|"
// is not.
QStringList Fields(const QString& line) {
    // For "7|a|b" the split gives "7", "a", "b", and dropping the last piece leaves "7", "a". A
    // line with no "|" at all, or an empty line, gives an empty list.
    QStringList fields = line.split(QLatin1Char('|'));
    fields.removeLast();
    return fields;
}

// Accepts only ASCII digits, with no sign and no spaces; the empty string is not decimal. It
// decides whether a line's first field looks like a draw index.
bool IsDecimal(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Unlike IsDecimal, this trims first and lets toInt accept a sign; empty text or a value past the
// int range gives nothing.
std::optional<int> Decimal(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The answer's lines, without a byte-order mark a server script may put first.
QStringList AnswerLines(const QString& answer) {
    // Compiled once; splits on LF or CRLF. An answer that ends with a line break yields a final
    // empty element, and CheckDrawUpdateAnswer relies on that.
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    QString text = answer;
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text.split(lineBreak);
}

// "END|" is an end line, but "END" alone is not, because it has no field.
bool IsEndLine(const QString& line) {
    const QStringList fields = Fields(line);
    return !fields.isEmpty() && fields.first() == QLatin1String("END");
}

// A complaint about one line of the answer, as a clause of the plan's error.
QString Clause(QString sentence) {
    // "The date is wrong." becomes "the date is wrong", ready to follow a colon. Empty input stays
    // empty, and PlanDrawUpdate reads empty as "no problem".
    if (sentence.endsWith(QLatin1Char('.'))) {
        sentence.chop(1);
    }
    if (!sentence.isEmpty()) {
        sentence[0] = sentence.at(0).toLower();
    }
    return sentence;
}

// The draw a well-shaped line describes, or why it describes none.
std::optional<DrawRecord> DrawFromFields(const QStringList& fields, QString& problem) {
    // Only lines that CheckDrawUpdateAnswer accepted reach this function, so fields holds exactly
    // DrawLineFields entries and every fields.at(k) is in range. Slots 2 and 3 hold the ordinals,
    // and slots from 4 on hold the numbers.
    std::array<int, DrawLineFields> values{};  // index and date unused
    // Parses every field after the date before the date itself; the message names the field by its
    // zero-based position k.
    for (int k = 2; k < DrawLineFields; ++k) {
        const std::optional<int> value = Decimal(fields.at(k));
        if (!value) {
            problem =
                ServiceText::tr("il campo %1 (\"%2\") non è un numero").arg(k).arg(fields.at(k));
            return std::nullopt;
        }
        values[static_cast<std::size_t>(k)] = *value;
    }
    const QString dateText = fields.at(1).trimmed();
    const std::optional<DayNumber> day = StrictDayNumberFromIsoText(dateText);
    if (!day) {
        problem = ServiceText::tr("la data \"%1\" non è valida").arg(dateText);
        return std::nullopt;
    }
    // Checked before building the record, whose bytes would wrap 256 into 0.
    if (const QString ordinals = DrawOrdinalsProblem(values[2], values[3]); !ordinals.isEmpty()) {
        problem = Clause(ordinals);
        return std::nullopt;
    }
    std::array<int, NumbersPerDraw> numbers{};
    for (int k = 0; k < NumbersPerDraw; ++k) {
        const int number = values[static_cast<std::size_t>(4 + k)];
        // Each number must lie in 1..HighestNumber; the first one outside that range stops the
        // line.
        if (number < 1 || number > HighestNumber) {
            problem = ServiceText::tr("il numero %1 non è valido: i numeri vanno da 1 a %2")
                          .arg(number)
                          .arg(HighestNumber);
            return std::nullopt;
        }
        numbers[static_cast<std::size_t>(k)] = number;
    }
    return DrawRecord::ForDraw(*day, values[2], values[3], numbers);
}

}  // namespace

// Turns each non-printable character into a space, merges runs of spaces and drops leading ones.
// It collects at most maxCharacters+1 characters so it can tell that more text followed. Example
// with maxCharacters 5 and "ab\t\tcdefg": it collects "ab cde", cuts that to "ab cd" and returns
// "ab cd...".
QString ShortExcerpt(const QString& text, int maxCharacters) {
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), maxCharacters + 1));
    for (const QChar c : text) {
        // The check comes before the append, so shown can reach maxCharacters+1 characters, one
        // more than is kept.
        if (shown.size() > maxCharacters) {
            break;
        }
        const QChar visible = c.isPrint() ? c : QLatin1Char(' ');
        if (visible == QLatin1Char(' ') && (shown.isEmpty() || shown.endsWith(QLatin1Char(' ')))) {
            continue;
        }
        shown += visible;
    }
    if (shown.size() > maxCharacters) {
        shown.truncate(maxCharacters);
        return shown.trimmed() + QStringLiteral("...");
    }
    return shown.trimmed();
}

DrawAnswerShape CheckDrawUpdateAnswer(const QString& answer) {
    DrawAnswerShape shape;
    // split always returns at least one element, so lines.last() below is safe. The last element
    // is non-empty exactly when the answer did not end with a line break. For "1|..|\n2|20",
    // "2|20" is the unended line.
    const QStringList lines = AnswerLines(answer);
    // The text after the last line break is a line that never got its end.
    const qsizetype unended = lines.last().isEmpty() ? -1 : lines.size() - 1;
    bool sawLine = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        sawLine = true;
        // Once this line is seen, the answer counts as good whatever follows, and PlanDrawUpdate
        // also stops reading there.
        if (line == NoNewDrawsLine()) {
            return shape;
        }
        if (IsEndLine(line)) {
            continue;
        }
        const QStringList fields = Fields(line);
        const bool drawLine = !fields.isEmpty() && IsDecimal(fields.first());
        // Text after the last "|" is not a field, so without the endsWith test "1|..|6|junk" would
        // pass.
        if (drawLine && fields.size() == DrawLineFields && line.endsWith(QLatin1Char('|'))) {
            continue;
        }
        // What could be the start of a good line, had the rest arrived.
        const bool incomplete =
            NoNewDrawsLine().startsWith(line) ||
            (IsDecimal(line.section(QLatin1Char('|'), 0, 0)) && fields.size() < DrawLineFields);
        // A line counts as incomplete if it is a prefix of the no-draws line, or if it starts with
        // digits and has too few fields. section is used because "12" alone has no fields but
        // still starts with digits. It is CutOff only when it is also the unended last line;
        // anywhere else the same text is Malformed.
        shape.problem = n == unended && incomplete ? DrawAnswerShape::Problem::CutOff
                                                   : DrawAnswerShape::Problem::Malformed;
        // One-based, and blank lines are counted too, so the number matches the line's place in
        // the raw answer.
        shape.line = static_cast<int>(n + 1);
        // -1 means the first field was not a number. DrawAnswerProblemText then says "not a list
        // of draws" instead of comparing field counts.
        shape.fields = drawLine ? static_cast<int>(fields.size()) : -1;
        shape.excerpt = ShortExcerpt(line);
        return shape;
    }
    // Only an answer with no non-blank line at all is Empty; an answer made of END lines alone has
    // problem None.
    if (!sawLine) {
        shape.problem = DrawAnswerShape::Problem::Empty;
    }
    return shape;
}

QString DrawAnswerProblemText(const DrawAnswerShape& shape) {
    switch (shape.problem) {
        case DrawAnswerShape::Problem::None:
            break;
        case DrawAnswerShape::Problem::Empty:
            return ServiceText::tr("il servizio ha inviato una risposta vuota");
        case DrawAnswerShape::Problem::CutOff:
            if (shape.line == 0) {
                return ServiceText::tr("la risposta del servizio si è interrotta a metà");
            }
            return ServiceText::tr(
                       "la risposta del servizio si è interrotta a metà della riga "
                       "%1 (\"%2\")")
                .arg(shape.line)
                .arg(shape.excerpt);
        case DrawAnswerShape::Problem::Malformed:
            if (shape.fields >= 0) {
                return ServiceText::tr(
                           "la riga %1 della risposta ha %2 campi invece di %3 (\"%4\")")
                    .arg(shape.line)
                    .arg(shape.fields)
                    .arg(DrawLineFields)
                    .arg(shape.excerpt);
            }
            return ServiceText::tr(
                       "la risposta del servizio non è un elenco di estrazioni: la "
                       "riga %1 dice \"%2\"")
                .arg(shape.line)
                .arg(shape.excerpt);
    }
    return {};
}

// For latestDraw 1520 the body is "estrazione=1520"; it holds only digits, so it needs no form
// encoding.
QByteArray DrawUpdateRequestBody(int latestDraw) {
    return QByteArrayLiteral("estrazione=") + QByteArray::number(latestDraw);
}

std::optional<int> ParseDrawUpdateRequest(const QByteArray& body) {
    // Anchored, with one to nine digits, so toInt below cannot overflow. Signs and other text are
    // rejected, while leading zeros pass: "estrazione=007" gives 7.
    static const QRegularExpression shape(QStringLiteral("^estrazione=(\\d{1,9})$"));
    const QRegularExpressionMatch match = shape.match(QString::fromLatin1(body.trimmed()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

// Every line ends with "|", as CheckDrawUpdateAnswer requires of a draw line.
QString DrawServiceLine(const DrawArchive& archive, int index) {
    QString line = QStringLiteral("%1|%2|%3|%4|")
                       .arg(index)
                       .arg(DayNumberIsoText(archive.DrawDay(index)))
                       .arg(archive.DrawYearNo(index))
                       .arg(archive.DrawMonthNo(index));
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        line += QString::number(archive.DrawNumber(index, k)) + QLatin1Char('|');
    }
    return line;
}

QString DrawUpdateAnswer(const DrawArchive& archive, int latestDraw) {
    // A client that already has the newest draw gets the no-draws line. Otherwise the loop starts
    // at 1 when latestDraw is 0 or negative, so the whole archive is sent. Each line ends with
    // "\n", so the receiving side never sees an unended line.
    if (latestDraw >= archive.DrawCount()) {
        return NoNewDrawsLine() + QLatin1Char('\n');
    }
    QString answer;
    for (int i = std::max(latestDraw + 1, 1); i <= archive.DrawCount(); ++i) {
        answer += DrawServiceLine(archive, i) + QLatin1Char('\n');
    }
    return answer;
}

// The shape check comes first. After it, every non-blank line before the no-draws line is either
// an END line or a well-shaped draw line, and that is what makes fields.first() and
// DrawFromFields' indexing safe. previousDay is 0 when the archive is empty.
DrawUpdatePlan PlanDrawUpdate(const QString& answer, const DrawArchive& archive) {
    DrawUpdatePlan plan;
    if (const DrawAnswerShape shape = CheckDrawUpdateAnswer(answer);
        shape.problem != DrawAnswerShape::Problem::None) {
        plan.error = ServiceText::tr("Risposta del servizio non valida: %1.")
                         .arg(DrawAnswerProblemText(shape));
        return plan;
    }
    int expected = archive.DrawCount() + 1;
    DayNumber previousDay = archive.DrawCount() > 0 ? archive.DrawDay(archive.DrawCount()) : 0;
    const DayNumber today = archive.Today();
    // Splitting the same way as CheckDrawUpdateAnswer keeps the line numbers in both kinds of
    // error in step.
    const QStringList lines = AnswerLines(answer);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line == NoNewDrawsLine()) {
            break;
        }
        if (line.isEmpty() || IsEndLine(line)) {
            continue;
        }
        const QStringList fields = Fields(line);
        if (fields.first().toInt() != expected) {
            continue;
        }
        QString problem;
        const std::optional<DrawRecord> draw = DrawFromFields(fields, problem);
        // DrawFromFields sets problem whenever it returns nothing, so an empty problem below means
        // draw holds a record.
        if (draw) {
            problem = Clause(DrawSuccessorProblem(*draw, previousDay, today));
        }
        // The line's one-based number goes in the message, and the draws planned before it stay in
        // plan.draws.
        if (!problem.isEmpty()) {
            plan.error = ServiceText::tr("Riga %1 della risposta del servizio non valida: %2.")
                             .arg(n + 1)
                             .arg(problem);
            break;
        }
        // A weekday warning does not stop the reading, and the draw is still added.
        if (const QString warning = WeekdayWarning(draw->Day); !warning.isEmpty()) {
            plan.warnings
                << ServiceText::tr("Estrazione %1: %2").arg(expected).arg(Clause(warning));
        }
        plan.draws.push_back(*draw);
        // previousDay and expected move forward only for accepted draws, so each later line is
        // checked against the last one accepted.
        previousDay = draw->Day;
        ++expected;
    }
    return plan;
}

}  // namespace radar
