#include "draw_service.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace radar {

namespace {

class ServiceText {
    Q_DECLARE_TR_FUNCTIONS(DrawService)
};

QString IsoDateText(DayNumber day) {
    const CalendarDate date = DateFromDayNumber(day);
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

// Every piece of text that ends with "|" is a field; text after the last "|"
// is not.
QStringList Fields(const QString& line) {
    QStringList fields = line.split(QLatin1Char('|'));
    fields.removeLast();
    return fields;
}

std::optional<int> Decimal(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The draw a line describes, or why it describes none.
std::optional<DrawRecord> DrawFromFields(const QStringList& fields, QString& problem) {
    if (fields.size() < 10) {
        problem = ServiceText::tr("la riga ha %1 campi invece di 10").arg(fields.size());
        return std::nullopt;
    }
    std::array<int, 12> values{};  // index unused, ordinals, numbers
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9}) {
        const std::optional<int> value = Decimal(fields.at(k));
        if (!value) {
            problem =
                ServiceText::tr("il campo %1 (\"%2\") non è un numero").arg(k).arg(fields.at(k));
            return std::nullopt;
        }
        values[static_cast<std::size_t>(k)] = *value;
    }
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString dateText = fields.at(1).trimmed();
    const std::optional<DayNumber> day =
        isoDate.match(dateText).hasMatch() ? DayNumberFromIsoText(dateText) : std::nullopt;
    if (!day || *day == 0 || IsoDateText(*day) != dateText) {
        problem = ServiceText::tr("la data \"%1\" non è valida").arg(dateText);
        return std::nullopt;
    }
    std::array<int, NumbersPerDraw> numbers{};
    for (int k = 0; k < NumbersPerDraw; ++k) {
        const int number = values[static_cast<std::size_t>(4 + k)];
        // Out-of-range values must not wrap into a valid byte.
        numbers[static_cast<std::size_t>(k)] =
            (number >= 1 && number <= HighestNumber) ? number : 0;
        if (numbers[static_cast<std::size_t>(k)] == 0) {
            problem = ServiceText::tr("il numero %1 non è valido: i numeri vanno da 1 a %2")
                          .arg(number)
                          .arg(HighestNumber);
            return std::nullopt;
        }
    }
    return DrawRecord::ForDraw(*day, values[2], values[3], numbers);
}

}  // namespace

QByteArray DrawUpdateRequestBody(int latestDraw) {
    return QByteArrayLiteral("estrazione=") + QByteArray::number(latestDraw);
}

std::optional<int> ParseDrawUpdateRequest(const QByteArray& body) {
    static const QRegularExpression shape(QStringLiteral("^estrazione=(\\d{1,9})$"));
    const QRegularExpressionMatch match = shape.match(QString::fromLatin1(body.trimmed()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

QString DrawServiceLine(const DrawArchive& archive, int index) {
    QString line = QStringLiteral("%1|%2|%3|%4|")
                       .arg(index)
                       .arg(IsoDateText(archive.DrawDay(index)))
                       .arg(archive.DrawYearNo(index))
                       .arg(archive.DrawMonthNo(index));
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        line += QString::number(archive.DrawNumber(index, k)) + QLatin1Char('|');
    }
    return line;
}

QString DrawUpdateAnswer(const DrawArchive& archive, int latestDraw) {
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
    int expected = archive.DrawCount() + 1;
    DayNumber previousDay = archive.DrawCount() > 0 ? archive.DrawDay(archive.DrawCount()) : 0;
    const QStringList lines = answer.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line == NoNewDrawsLine()) {
            break;
        }
        const QStringList fields = Fields(line);
        if (fields.isEmpty() || fields.first() == QLatin1String("END")) {
            continue;
        }
        const std::optional<int> index = Decimal(fields.first());
        QString problem;
        if (!index) {
            problem = ServiceText::tr("l'indice \"%1\" non è un numero").arg(fields.first());
        } else if (*index != expected) {
            continue;
        }
        std::optional<DrawRecord> draw;
        if (problem.isEmpty()) {
            draw = DrawFromFields(fields, problem);
        }
        if (draw) {
            problem = DrawSuccessorProblem(*draw, previousDay);
        }
        if (!problem.isEmpty()) {
            plan.error = ServiceText::tr("Riga %1 della risposta del servizio non valida: %2.")
                             .arg(n + 1)
                             .arg(problem);
            break;
        }
        plan.draws.push_back(*draw);
        previousDay = draw->Day;
        ++expected;
    }
    return plan;
}

}  // namespace radar
