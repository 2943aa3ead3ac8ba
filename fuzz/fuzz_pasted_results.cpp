// The text pasted from a results page, read against the ten-draw archive and
// against an empty one: a draw it accepts must be one the archive appends.

#include "archive/draw_entry.h"
#include "fuzz_support.h"

using namespace radar;

namespace {

void Paste(const QString& text, const DrawArchive& archive) {
    const PastedDraw pasted = ParsePastedResults(text, archive);
    if (pasted.problem == PastedDraw::Problem::None) {
        fuzz::Require(archive.ValidateNewDraw(pasted.record).isEmpty(),
                      "an accepted paste is a draw the archive takes");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::Utf8Text(data, size);
    Paste(text, fuzz::TenDrawArchive());
    static const DrawArchive empty = [] {
        DrawArchive made;
        made.SetClock([] { return DayNumberFromDate(31, 12, 2025); });
        return made;
    }();
    Paste(text, empty);
    return 0;
}
