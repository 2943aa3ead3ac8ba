// The Pascal formatter on any text, split into lines as the script window
// splits the editor's text.

#include "fuzz_support.h"
#include "script/script_formatter.h"

using namespace radar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = fuzz::Utf8Text(data, size).split(QLatin1Char('\n'));
    for (const QString& line : FormatPascalScript(lines)) {
        // A line keeps at most ScriptLineLimit characters, and each of the
        // three indenting passes adds at most its capped depth.
        fuzz::Require(line.size() <= ScriptLineLimit + 3 * 2 * ScriptIndentLevelLimit,
                      "a formatted line stays bounded");
    }
    return 0;
}
