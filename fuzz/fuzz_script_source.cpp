// A script source, read as UTF-8 as the editor hands it over, compiled in
// both dialects: a source that does not compile must say where.

#include "fuzz_support.h"
#include "script/script_engine.h"

using namespace radar;
using namespace radar::script;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString source = fuzz::Utf8Text(data, size);
    for (const ScriptDialect dialect : {ScriptDialect::Pascal, ScriptDialect::Basic}) {
        const CompileOutcome outcome = CompileScript(source, dialect);
        fuzz::Require(outcome.Ok() || outcome.error.pos.line >= 1,
                      "a compile error names its line");
    }
    return 0;
}
