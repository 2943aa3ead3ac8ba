// The draw-update service's answer, decoded as the client decodes it: its
// shape is checked, and an answer of the right shape is planned onto the
// ten-draw archive. Every draw planned must be one the archive accepts after
// the one before it.

#include "archive/draw_service.h"
#include "fuzz_support.h"

using namespace radar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString answer = fuzz::Utf8Text(data, size);
    const DrawAnswerShape shape = CheckDrawUpdateAnswer(answer);
    DrawAnswerProblemText(shape);
    const DrawArchive& archive = fuzz::TenDrawArchive();
    const DrawUpdatePlan plan = PlanDrawUpdate(answer, archive);
    DayNumber previous = archive.DrawDay(archive.DrawCount());
    for (const DrawRecord& draw : plan.draws) {
        fuzz::Require(DrawSuccessorProblem(draw, previous, archive.Today()).isEmpty(),
                      "a planned draw follows the one before");
        previous = draw.Day;
    }
    fuzz::Require(shape.problem == DrawAnswerShape::Problem::None || plan.draws.empty(),
                  "a badly shaped answer adds nothing");
    return 0;
}
