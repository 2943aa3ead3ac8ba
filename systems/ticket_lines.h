#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace radar {

using Ticket = std::vector<int>;

// A ticket as the lists show it: each number followed by one blank; with
// `padToTen`, then 10 − size blanks more (the integral system's lines).
QString TicketLine(const Ticket& numbers, bool padToTen);

// The numbers at the given positions (1-based) of `numbers`.
Ticket TicketAtPositions(const std::vector<int>& positions, const std::vector<int>& numbers);

inline constexpr int TicketFields = 10;

// One ticket line read as the verification reads it: one blank is appended,
// then ten times leading blanks and control characters are dropped and the text
// up to the next blank is one field; an empty field is 0. Anything after the
// tenth field is ignored.
struct ParsedTicketLine {
    std::array<int, TicketFields> values{};
    // Empty when every field is a whole number; otherwise the first field that
    // is not, as it stands.
    QString badField;
    bool ok() const { return badField.isEmpty(); }
    // The values above 0, in order.
    Ticket Numbers() const;
};
ParsedTicketLine ParseTicketLine(const QString& line);

// Why a line is no ticket, or nothing when it is one: a field that is not a
// whole number, a value outside 0..42, or a number above 0 twice, checked in
// that order. The text quotes `line` exactly as it stands with its number as
// the user sees it (the editor's or the file's line): "Numeri duplicati! ( n°
// 4 - 1 2 1)". The verification, the guarantee check and radar-cli all say it
// this way.
std::optional<QString> TicketLineProblem(const ParsedTicketLine& parsed, int lineNumber,
                                         const QString& line);

// The tickets of ticket lines, each the numbers above 0 of a line; a line
// without any (a blank line, "0 0") is no ticket. Reading stops at the first
// line that is no ticket: `problem` says why (TicketLineProblem) and
// `tickets` is empty. `lineNumbers` holds each line's number (a file's lines,
// TicketFile::lineNumbers); without them the lines count from 1.
struct TicketList {
    std::vector<Ticket> tickets;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};
TicketList ReadTicketLines(const QStringList& lines, const std::vector<int>& lineNumbers = {});

// Limits on a ticket file: what is beyond them is refused, never read whole.
// The ticket count bounds the memory a file of short lines takes (each ticket
// is a text of its own); it is well above any system the program makes
// (MaxIntegralTickets, or a catalogue entry's at most 65,535 tickets).
inline constexpr qint64 MaxTicketFileBytes = 16 * 1024 * 1024;
inline constexpr int MaxTicketLineLength = 4096;
inline constexpr int MaxTicketsInFile = 100000;

// Reads a ticket file's tickets (UTF-8, or Latin-1 when not valid UTF-8; any
// line break; a final break ends the last line). A blank line, empty or of
// blanks and control characters only, separates tickets and is none itself.
// A file that cannot be read, is larger than MaxTicketFileBytes, holds a NUL
// byte (not text), a line longer than MaxTicketLineLength or more than
// MaxTicketsInFile tickets is refused: `problem` says why and names the file.
struct TicketFile {
    QStringList lines;             // one a ticket
    std::vector<int> lineNumbers;  // the file's line of each, from 1
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};
TicketFile ReadTicketFile(const QString& path);

// Writes the lines, each ended by CR LF, replacing the file as a whole.
// Returns an empty text, or the system's reason for the failure.
QString WriteTicketFile(const QString& path, const QStringList& lines);

}  // namespace radar
