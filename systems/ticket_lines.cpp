/*
 * Reads, checks and writes ticket lists kept as text lines. ReadTicketFile refuses files that are
 * too large, hold null bytes, have an overlong line or too many tickets, and keeps each non-blank
 * line with its line number in the file. ReadTicketLines then parses each kept line with
 * ParseTicketLine and stops at the first line TicketLineProblem refuses. TicketLine and
 * WriteTicketFile go the other way, writing numbers separated by blanks, one ticket per CRLF-ended
 * line.
 */
#include "ticket_lines.h"
#include "core/lotto_game.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>

namespace radar {

namespace {

// A blank or a control character: what is skipped before each field.
bool IsSkipped(QChar c) {
    return c.unicode() <= u' ';
}

// A whole decimal number with an optional sign, nothing else; nothing when the
// text is not one or does not fit an int.
std::optional<int> WholeNumber(QStringView text) {
    qsizetype at = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        at = 1;
    }
    // Empty text or a lone sign is not a number.
    if (at == text.size()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
        // The bound is one past the int maximum so "-2147483648" can pass and become the int
        // minimum, while "2147483648" reaches the same value and is refused after the sign is
        // applied; stopping here also keeps a long run of digits from overflowing the 64-bit sum.
        if (value > qint64{std::numeric_limits<int>::max()} + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Zero is accepted as a field holding no number; negatives and values above HighestNumber are not.
bool OutOfRange(const ParsedTicketLine& ticket) {
    return std::any_of(ticket.values.begin(), ticket.values.end(),
                       [](int value) { return value < 0 || value > HighestNumber; });
}

// Zeros are not counted, so several empty fields are no duplicate. Values index `seen` directly,
// so out-of-range values must already be refused, as TicketLineProblem does by calling OutOfRange
// first.
bool HasDuplicates(const ParsedTicketLine& ticket) {
    std::array<bool, HighestNumber + 1> seen{};
    for (const int value : ticket.values) {
        if (value > 0) {
            if (seen[static_cast<std::size_t>(value)]) {
                return true;
            }
            seen[static_cast<std::size_t>(value)] = true;
        }
    }
    return false;
}

// The line is quoted in one pass, so a "%" in it is never taken for a
// placeholder.
QString LineMessage(const char* text, int lineNumber, const QString& line) {
    return QCoreApplication::translate("SystemVerification", text)
        .arg(QString::number(lineNumber), line);
}

QString Problem(const QString& path, const QString& reason) {
    return QCoreApplication::translate("TicketLines", "Errore con il file %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString TooLarge(const QString& path) {
    return Problem(path,
                   QCoreApplication::translate("TicketLines",
                                               "è più grande di %1 byte, troppo per una lista "
                                               "di schedine")
                       .arg(MaxTicketFileBytes));
}

// A line of nothing but blanks and control characters holds no field.
bool IsBlank(QStringView line) {
    return std::all_of(line.begin(), line.end(), IsSkipped);
}

// The file's tickets, or the problem that refuses the file. Each line is
// decoded on its own, so only the tickets are ever held as text.
QString SplitTickets(const QString& path, QByteArrayView bytes, TicketFile& tickets) {
    // The whole file counts as UTF-8 only if every byte sequence is valid UTF-8; otherwise every
    // line is read as Latin-1.
    const bool utf8 = bytes.isValidUtf8();
    int lineNumber = 0;
    // A UTF-8 byte-order mark belongs to the file, not to the first ticket.
    qsizetype start = utf8 && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        const QByteArrayView piece = bytes.sliced(start, end - start);
        ++lineNumber;
        start = end + (bytes.sliced(end).startsWith("\r\n") ? 2 : 1);
        QString line = utf8 ? QString::fromUtf8(piece) : QString::fromLatin1(piece);
        // The length is measured after decoding and before the blank test, so even an overlong
        // blank line refuses the file.
        if (line.size() > MaxTicketLineLength) {
            return Problem(path, QCoreApplication::translate(
                                     "TicketLines", "la riga %1 è più lunga di %2 caratteri")
                                     .arg(lineNumber)
                                     .arg(MaxTicketLineLength));
        }
        if (IsBlank(line)) {
            continue;
        }
        // This is tested before appending, so exactly MaxTicketsInFile tickets are accepted and
        // only one more non-blank line refuses the file.
        if (tickets.lines.size() == MaxTicketsInFile) {
            return Problem(
                path, QCoreApplication::translate("TicketLines",
                                                  "contiene più di %1 schedine, troppe da leggere")
                          .arg(MaxTicketsInFile));
        }
        tickets.lines.append(std::move(line));
        tickets.lineNumbers.push_back(lineNumber);
    }
    return {};
}

}  // namespace

// Every number is followed by one blank. Padding adds one more blank per missing field: 6 numbers
// with 10 fields gives 4 extra blanks.
QString TicketLine(const Ticket& numbers, bool padToTen) {
    QString line;
    line.reserve(3 * TicketFields + 1);
    for (const int number : numbers) {
        line += QString::number(number);
        line += u' ';
    }
    if (padToTen && numbers.size() < std::size_t{TicketFields}) {
        line += QString(TicketFields - static_cast<int>(numbers.size()), u' ');
    }
    return line;
}

// Positions count from 1 into `numbers`, and a position outside them yields 0, an empty field. For
// example, positions {1,3,7} over {5,9,12} give {5,12,0}.
Ticket TicketAtPositions(const std::vector<int>& positions, const std::vector<int>& numbers) {
    Ticket ticket;
    ticket.reserve(positions.size());
    for (const int position : positions) {
        const bool inside = position >= 1 && position <= static_cast<int>(numbers.size());
        ticket.push_back(inside ? numbers[static_cast<std::size_t>(position - 1)] : 0);
    }
    return ticket;
}

// Keeps the positive fields in field order and drops the empty zeros.
Ticket ParsedTicketLine::Numbers() const {
    Ticket numbers;
    for (const int value : values) {
        if (value > 0) {
            numbers.push_back(value);
        }
    }
    return numbers;
}

ParsedTicketLine ParseTicketLine(const QString& line) {
    ParsedTicketLine parsed;
    // Fields are split only at blanks; other control characters are skipped only before a field,
    // so "1\t2" is one bad field. Only the first TicketFields fields are read, and any text after
    // them is ignored.
    const QString text = line + u' ';
    const QStringView rest(text);
    qsizetype at = 0;
    for (int field = 0; field < TicketFields; ++field) {
        while (at < rest.size() && IsSkipped(rest[at])) {
            ++at;
        }
        qsizetype end = rest.indexOf(u' ', at);
        if (end < 0) {
            end = rest.size();
        }
        const QStringView piece = rest.mid(at, end - at);
        at = end;
        // An empty piece appears only once the text is used up, and it leaves that field
        // untouched.
        if (piece.isEmpty()) {
            continue;
        }
        const std::optional<int> value = WholeNumber(piece);
        if (!value) {
            parsed.badField = piece.toString();
            return parsed;
        }
        parsed.values[static_cast<std::size_t>(field)] = *value;
    }
    return parsed;
}

TicketFile ReadTicketFile(const QString& path) {
    TicketFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = Problem(path, file.errorString());
        return result;
    }
    // The size is checked before reading and again after reading at most one byte past the limit.
    if (file.size() > MaxTicketFileBytes) {
        result.problem = TooLarge(path);
        return result;
    }
    // Read no more than the limit even when the file grows meanwhile.
    const QByteArray bytes = file.read(MaxTicketFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.problem = Problem(path, file.errorString());
        return result;
    }
    if (bytes.size() > MaxTicketFileBytes) {
        result.problem = TooLarge(path);
        return result;
    }
    if (bytes.contains('\0')) {
        result.problem = Problem(path, QCoreApplication::translate(
                                           "TicketLines", "contiene byte nulli: non è un testo"));
        return result;
    }
    // Tickets are gathered apart from `result`, so a refused file never returns part of its lines.
    TicketFile tickets;
    if (const QString problem = SplitTickets(path, bytes, tickets); !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    return tickets;
}

QString WriteTicketFile(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        // No byte-order mark is written. ReadTicketFile takes these lines back as UTF-8, since
        // they are always valid UTF-8.
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return WriteWholeFile(path, bytes);
}

std::optional<QString> TicketLineProblem(const ParsedTicketLine& parsed, int lineNumber,
                                         const QString& line) {
    // The tests run in this order and the first problem found is the message; nothing is returned
    // when the line is acceptable.
    if (!parsed.ok()) {
        return QCoreApplication::translate("SystemVerification",
                                           "Valore non numerico nel campo \"%1\" ( n° %2 - %3)")
            .arg(parsed.badField, QString::number(lineNumber), line);
    }
    if (OutOfRange(parsed)) {
        return LineMessage(
            QT_TRANSLATE_NOOP("SystemVerification",
                              "Possibile errore nel valore di uno dei numeri ( n° %1 - %2)"),
            lineNumber, line);
    }
    if (HasDuplicates(parsed)) {
        return LineMessage(
            QT_TRANSLATE_NOOP("SystemVerification", "Numeri duplicati! ( n° %1 - %2)"), lineNumber,
            line);
    }
    return std::nullopt;
}

TicketList ReadTicketLines(const QStringList& lines, const std::vector<int>& lineNumbers) {
    TicketList list;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        // Line numbers come from the file when given, else from the 1-based position in `lines`.
        const int lineNumber = at < lineNumbers.size() ? lineNumbers[at] : int(k) + 1;
        const ParsedTicketLine parsed = ParseTicketLine(lines.at(k));
        if (std::optional<QString> problem = TicketLineProblem(parsed, lineNumber, lines.at(k))) {
            // The first refused line discards every ticket read so far and returns an empty list
            // with the problem.
            return {{}, std::move(*problem)};
        }
        Ticket ticket = parsed.Numbers();
        // A line whose fields are all zero adds no ticket.
        if (!ticket.empty()) {
            list.tickets.push_back(std::move(ticket));
        }
    }
    return list;
}

}  // namespace radar
