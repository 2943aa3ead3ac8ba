/*
 * Builds and reads both sides of the draw-update exchange: the request body and its parsing, the
 * answer composed from an archive, and the client's reading of an answer. The client reads an
 * answer in two passes over the same ForEachAnswerLine walk. CheckDrawUpdateAnswer checks only the
 * shape of the lines. PlanDrawUpdate then turns the lines for the next expected draws into records
 * through DrawFromFields and the archive's rules, and finally asks MissingDrawProblem whether the
 * answer skipped the next draw. The second pass indexes fields freely because it runs only after
 * the shape check passes.
 */
#include "draw_service.h"

#include "draw_entry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace radar {

namespace {

// Gives the tr() calls below the translation context "DrawService".
class ServiceText {
    Q_DECLARE_TR_FUNCTIONS(DrawService)
};

// Every piece of text that ends with "|" is a field; text after the last "|"
// is not. No more than DrawLineFields + 1 are made: a line with more is no
// draw line whatever they hold, and a long run of "|" in a broken answer must
// not become millions of texts.
QStringList Fields(QStringView line) {
    // Example: "a|b|c" gives ["a", "b"]; the trailing "c" is dropped.
    QStringList fields;
    qsizetype start = 0;
    // The loop stops once 11 fields exist, so a draw line with extra bars still shows more than
    // DrawLineFields fields and is rejected.
    for (qsizetype bar = line.indexOf(u'|'); bar >= 0 && fields.size() <= DrawLineFields;
         bar = line.indexOf(u'|', start)) {
        fields.append(line.sliced(start, bar - start).toString());
        start = bar + 1;
    }
    return fields;
}

// Accepts ASCII digits only, with no sign or blanks, unlike toInt; an empty text is not decimal.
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

// toInt accepts a sign, so "-3" gives -3; range checks later reject it. A value too large for int
// gives nothing.
std::optional<int> Decimal(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Calls visit(n, line, last) for the answer's lines in turn (n from 0, a line
// break "\n" or "\r\n", `last` for the text after the last break), without a
// byte-order mark a server script may put first, until it returns false. The
// lines are views: an answer of millions of short lines is never held twice.
template <typename Visit>
void ForEachAnswerLine(QStringView answer, Visit visit) {
    // Only a mark at the very start is dropped.
    if (answer.startsWith(QChar(0xFEFF))) {
        answer = answer.sliced(1);
    }
    qsizetype start = 0;
    // Example: "a\r\nb" visits (0, "a", false) and then (1, "b", true). An answer ending in "\n"
    // ends with an empty last line.
    for (qsizetype n = 0;; ++n) {
        const qsizetype newline = answer.indexOf(u'\n', start);
        QStringView line = answer.sliced(start, (newline < 0 ? answer.size() : newline) - start);
        // A "\r" is removed only before a "\n"; one at the very end stays, for trimming to drop.
        if (newline >= 0 && line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (!visit(n, line, newline < 0) || newline < 0) {
            return;
        }
        start = newline + 1;
    }
}

// "END|" and "END|x|" both count; a bare "END" has no fields and does not.
bool IsEndLine(const QString& line) {
    const QStringList fields = Fields(line);
    return !fields.isEmpty() && fields.first() == QLatin1String("END");
}

// The draw a well-shaped line describes, or why it describes none.
std::optional<DrawRecord> DrawFromFields(const QStringList& fields, QString& problem) {
    // Values are indexed by field position: 2 and 3 are the ordinals, 4..9 the numbers.
    // fields.at(k) relies on the shape check having left exactly DrawLineFields fields.
    std::array<int, DrawLineFields> values{};  // index and date unused
    // Every number field is checked before the date, so a bad number is reported ahead of a bad
    // date.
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
        problem = AsClause(ordinals);
        return std::nullopt;
    }
    // Each of the six numbers must lie in 1..HighestNumber; the first one outside that range is
    // the one named.
    std::array<int, NumbersPerDraw> numbers{};
    for (int k = 0; k < NumbersPerDraw; ++k) {
        const int number = values[static_cast<std::size_t>(4 + k)];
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

// The index of a draw line; past any real index when it does not fit, so it
// counts as a later draw.
qint64 LineIndex(const QStringList& fields) {
    // The shape check makes the first field decimal, but 20 digits overflow; max then never equals
    // the expected index and lies above every listed one.
    bool ok = false;
    const qint64 index = fields.first().toLongLong(&ok);
    return ok ? index : std::numeric_limits<qint64>::max();
}

// Why an answer whose draw lines have the indices `listed` stops short of draw
// `next`, the one after the last it added; empty when it does not. The service
// says there is nothing new with its own line, never with a list of draws.
QString MissingDrawProblem(const std::vector<qint64>& listed, int next, bool addedAny) {
    // When `next` appears anywhere in the list, even on a line read before its turn and skipped,
    // no text is returned.
    if (listed.empty() || std::find(listed.begin(), listed.end(), next) != listed.end()) {
        return {};
    }
    const auto [lowest, highest] = std::minmax_element(listed.begin(), listed.end());
    if (*highest < next) {
        if (addedAny) {
            return {};  // stored draws and then the new ones: nothing is missing
        }
        return ServiceText::tr(
                   "La risposta del servizio non contiene l'estrazione %1, la prossima da "
                   "aggiungere: elenca solo estrazioni già presenti (dalla %2 alla %3).")
            .arg(next)
            .arg(*lowest)
            .arg(*highest);
    }
    return ServiceText::tr(
               "La risposta del servizio non contiene l'estrazione %1, la prossima da "
               "aggiungere, ma ne elenca di successive (dalla %2 alla %3): le estrazioni "
               "devono arrivare senza salti.")
        .arg(next)
        .arg(*lowest)
        .arg(*highest);
}

}  // namespace

// Collects up to maxCharacters + 1 characters so a cut can be detected. Leading blanks and
// repeated blanks are skipped. Example with max 5, "ab\tcd efgh": collects "ab cd " (6
// characters), cuts to "ab cd" and returns "ab cd...". The result can therefore be 3 characters
// longer than the limit.
QString ShortExcerpt(const QString& text, int maxCharacters) {
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), maxCharacters + 1));
    for (const QChar c : text) {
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

qsizetype ControlCharacterAt(QStringView text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text.at(k).unicode();
        // Compared as UTF-16 units, so only C0 codes and DEL count, not C1 controls.
        if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0x7F) {
            return k;
        }
    }
    return -1;
}

// Drops one trailing full stop and lower-cases the first character. An empty text stays empty,
// which PlanDrawUpdate relies on for "no problem".
QString AsClause(QString sentence) {
    if (sentence.endsWith(QLatin1Char('.'))) {
        sentence.chop(1);
    }
    if (!sentence.isEmpty()) {
        sentence[0] = sentence.at(0).toLower();
    }
    return sentence;
}

// Stops at the first bad line, so only that line is described.
DrawAnswerShape CheckDrawUpdateAnswer(const QString& answer) {
    DrawAnswerShape shape;
    bool sawLine = false;
    ForEachAnswerLine(answer, [&](qsizetype n, QStringView view, bool last) {
        // Control characters are looked for before trimming, because trimming would drop some of
        // them at a line's ends.
        if (const qsizetype at = ControlCharacterAt(view); at >= 0) {
            shape.problem = DrawAnswerShape::Problem::Malformed;
            shape.line = static_cast<int>(n + 1);
            shape.control = view.at(at).unicode();
            shape.excerpt = ShortExcerpt(view.toString());
            sawLine = true;
            return false;
        }
        const QString line = view.trimmed().toString();
        // Blank lines neither end the answer nor count as seen.
        if (line.isEmpty()) {
            return true;
        }
        sawLine = true;
        if (line == NoNewDrawsLine()) {
            return false;
        }
        if (IsEndLine(line)) {
            return true;
        }
        const QStringList fields = Fields(line);
        const bool drawLine = !fields.isEmpty() && IsDecimal(fields.first());
        // Since Fields stops at 11, a size of 10 means exactly ten bars, and the final bar rules
        // out text after it.
        if (drawLine && fields.size() == DrawLineFields && line.endsWith(QLatin1Char('|'))) {
            return true;
        }
        // What could be the start of a good line, had the rest arrived.
        const bool incomplete =
            NoNewDrawsLine().startsWith(line) ||
            (IsDecimal(line.left(line.indexOf(u'|'))) && fields.size() < DrawLineFields);
        // The text after the last line break is a line that never got its end.
        shape.problem = last && incomplete ? DrawAnswerShape::Problem::CutOff
                                           : DrawAnswerShape::Problem::Malformed;
        shape.line = static_cast<int>(n + 1);
        // Counts every bar in the line, not the capped fields, so a line with 40 bars reports 40.
        shape.fields = drawLine ? static_cast<int>(line.count(u'|')) : -1;
        shape.excerpt = ShortExcerpt(line);
        return false;
    });
    // This also covers an answer that is empty, only blank lines, or only a byte-order mark.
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
            // CheckDrawUpdateAnswer always sets a line, from 1, with CutOff; this branch covers a
            // shape that carries none.
            if (shape.line == 0) {
                return ServiceText::tr("la risposta del servizio si è interrotta a metà");
            }
            return ServiceText::tr(
                       "la risposta del servizio si è interrotta a metà della riga "
                       "%1 (\"%2\")")
                .arg(shape.line)
                .arg(shape.excerpt);
        case DrawAnswerShape::Problem::Malformed:
            // The control-character case is checked first; such shapes keep fields at -1.
            if (shape.control >= 0) {
                return ServiceText::tr(
                           "la riga %1 della risposta contiene un carattere di controllo "
                           "(codice %2): \"%3\"")
                    .arg(shape.line)
                    .arg(shape.control)
                    .arg(shape.excerpt);
            }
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

// Example: 120 gives "estrazione=120".
QByteArray DrawUpdateRequestBody(int latestDraw) {
    return QByteArrayLiteral("estrazione=") + QByteArray::number(latestDraw);
}

std::optional<int> ParseDrawUpdateRequest(const QByteArray& body) {
    // At most 9 digits, so toInt cannot overflow. No sign is accepted, and only the blanks that
    // trimmed() removes around the body are allowed.
    static const QRegularExpression shape(QStringLiteral("^estrazione=(\\d{1,9})$"));
    const QRegularExpressionMatch match = shape.match(QString::fromLatin1(body.trimmed()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

// Ends with a bar after the sixth number, giving the ten fields CheckDrawUpdateAnswer requires.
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
    // Draws are indexed 1..DrawCount. A client at or past the last one gets only the no-new-draws
    // line.
    if (latestDraw >= archive.DrawCount()) {
        return NoNewDrawsLine() + QLatin1Char('\n');
    }
    QString answer;
    for (int i = std::max(latestDraw + 1, 1); i <= archive.DrawCount(); ++i) {
        answer += DrawServiceLine(archive, i) + QLatin1Char('\n');
    }
    return answer;
}

DrawUpdatePlan PlanDrawUpdate(const QString& answer, const DrawArchive& archive) {
    DrawUpdatePlan plan;
    if (const DrawAnswerShape shape = CheckDrawUpdateAnswer(answer);
        shape.problem != DrawAnswerShape::Problem::None) {
        plan.error = ServiceText::tr("Risposta del servizio non valida: %1.")
                         .arg(DrawAnswerProblemText(shape));
        return plan;
    }
    // Only the line whose index equals `expected` is read as a draw, starting just after the
    // archive's newest.
    int expected = archive.DrawCount() + 1;
    std::optional<PreviousDraw> previous = NewestAsPrevious(archive);
    const DayNumber today = archive.Today();
    std::vector<qint64> listed;  // the indices of the draw lines
    ForEachAnswerLine(answer, [&](qsizetype n, QStringView view, bool) {
        const QString line = view.trimmed().toString();
        if (line == NoNewDrawsLine()) {
            return false;
        }
        if (line.isEmpty() || IsEndLine(line)) {
            return true;
        }
        const QStringList fields = Fields(line);
        // Every draw line's index is recorded, skipped ones included, for MissingDrawProblem.
        listed.push_back(LineIndex(fields));
        if (listed.back() != expected) {
            return true;
        }
        QString problem;
        const std::optional<DrawRecord> draw = DrawFromFields(fields, problem);
        if (draw) {
            // An empty archive has no previous draw and passes day 0. The ordinals are checked
            // only once the successor check finds nothing.
            problem = DrawSuccessorProblem(*draw, previous ? previous->day : 0, today);
            if (problem.isEmpty()) {
                problem = OrdinalsSequenceProblem(previous, draw->Day,
                                                  {draw->YearDrawNo, draw->MonthDrawNo});
            }
            problem = AsClause(problem);
        }
        if (!problem.isEmpty()) {
            plan.error = ServiceText::tr("Riga %1 della risposta del servizio non valida: %2.")
                             .arg(n + 1)
                             .arg(problem);
            return false;
        }
        // `draw` holds a value here: every empty return of DrawFromFields also sets `problem`.
        if (const QString warning = WeekdayWarning(draw->Day); !warning.isEmpty()) {
            plan.warnings
                << ServiceText::tr("Estrazione %1: %2").arg(expected).arg(AsClause(warning));
        }
        plan.draws.push_back(*draw);
        // The next line is checked against this draw, not against the archive's newest.
        previous = PreviousDraw{draw->Day, {draw->YearDrawNo, draw->MonthDrawNo}};
        ++expected;
        return true;
    });
    // After a line error, plan.draws keeps the draws read before it; the missing-draw check runs
    // only when there was no such error.
    if (plan.error.isEmpty()) {
        plan.error = MissingDrawProblem(listed, expected, !plan.draws.empty());
    }
    return plan;
}

}  // namespace radar
