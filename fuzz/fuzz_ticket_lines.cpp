// A ticket file: read with its bounds, then every line parsed and verified
// against a draw as the verification window does.

#include "fuzz_support.h"
#include "systems/system_verification.h"
#include "systems/ticket_lines.h"

#include <algorithm>

using namespace radar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path =
        fuzz::WriteScratchFile(QStringLiteral("tickets.txt"), fuzz::Bytes(data, size));
    // The file sits under one fixed name that each run rewrites, so the reader sees this input's
    // bytes alone.
    const TicketFile file = ReadTicketFile(path);
    fuzz::Require(file.lines.size() <= MaxTicketsInFile, "tickets within their bound");
    fuzz::Require(file.lineNumbers.size() == std::size_t(file.lines.size()),
                  "a line number for each ticket");
    // Line numbers must never decrease, so tickets keep the order of the file's lines.
    fuzz::Require(std::is_sorted(file.lineNumbers.begin(), file.lineNumbers.end()),
                  "tickets in file order");
    for (const QString& line : file.lines) {
        fuzz::Require(line.size() <= MaxTicketLineLength, "a line within its bound");
        // A kept line needs at least one character above a space; lines of spaces or control
        // characters alone must have been dropped.
        fuzz::Require(std::any_of(line.begin(), line.end(), [](QChar c) { return c > u' '; }),
                      "a blank line is no ticket");
        const ParsedTicketLine parsed = ParseTicketLine(line);
        parsed.Numbers();
    }
    // The verification result is thrown away: only a crash or a hang counts as a finding here.
    VerifySystem(file.lines, {3, 11, 19, 27, 35, 42}, 2);
    return 0;
}
