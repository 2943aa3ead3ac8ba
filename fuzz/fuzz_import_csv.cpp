// An import file, planned onto the ten-draw archive: a plan without problems
// adds only draws that each follow the one before, and its texts are shown.

#include "archive/archive_management.h"
#include "fuzz_support.h"

using namespace radar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DrawArchive& archive = fuzz::TenDrawArchive();
    const ImportPlan plan = PlanImport(fuzz::Bytes(data, size), archive, archive.Today());
    if (plan.ok()) {
        DayNumber previous = archive.DrawDay(archive.DrawCount());
        for (const DrawRecord& draw : plan.additions) {
            fuzz::Require(DrawSuccessorProblem(draw, previous, archive.Today()).isEmpty(),
                          "an addition follows the one before");
            previous = draw.Day;
        }
    }
    ImportProblemLines(plan);
    ImportPlanText(plan, archive.DrawCount() + 1);
    return 0;
}
