#include "elaboration/driven_runs.h"

#include <gtest/gtest.h>

namespace elaboration {
namespace {

using design::DrivenRun;
using Runs = std::vector<DrivenRun>;

WholeResolution whole(std::uint32_t first, std::uint32_t count) { return {{}, 0, first, count}; }

TEST(DrivenRuns, TargetsCombineIntoRunsInElementOrder) {
  struct Case {
    const char* name;
    Runs spans;
    Runs runs;
  };
  const std::vector<Case> cases = {
      {"one element", {{3, 1, false}}, {{3, 1, false}}},
      {"neighbours join", {{4, 2, false}, {2, 2, false}}, {{2, 4, false}}},
      {"apart", {{7, 1, true}, {1, 2, false}}, {{1, 2, false}, {7, 1, true}}},
      {"a delayed target splits the run", {{0, 4, false}, {2, 4, true}}, {{0, 2, false}, {2, 4, true}}},
      {"a delayed target inside",
       {{0, 6, false}, {2, 2, true}},
       {{0, 2, false}, {2, 2, true}, {4, 2, false}}},
      {"twice the same", {{2, 3, true}, {2, 3, true}}, {{2, 3, true}}},
      {"cut at the end", {{6, 5, false}, {9, 1, false}}, {{6, 2, false}}},
      {"null slices drive nothing", {{3, 0, false}, {8, 2, false}}, {}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(driven_runs(c.spans, 8), c.runs) << c.name;
}

TEST(DrivenRuns, APartResolvedAsAWholeMustBeDrivenWholeOrNotAtAll) {
  const std::vector<WholeResolution> wholes = {whole(0, 3), whole(3, 3), whole(6, 3), whole(9, 3)};
  struct Case {
    const char* name;
    Runs runs;
    int partly;  // index of the first part driven only in part, -1 for none
  };
  const std::vector<Case> cases = {
      {"none", {}, -1},
      {"one whole", {{3, 3, false}}, -1},
      {"two wholes in one run", {{3, 6, false}}, -1},
      {"a whole split by a delay", {{9, 1, false}, {10, 2, true}}, -1},
      {"every element", {{0, 12, false}}, -1},
      {"inside one", {{4, 1, false}}, 1},
      {"across two", {{5, 2, false}}, 1},
      {"the end of the last", {{11, 1, false}}, 3},
      {"a whole, then part of the next", {{0, 4, false}}, 1},
      {"two runs that leave a hole", {{6, 1, false}, {8, 1, true}}, 2},
  };
  for (const Case& c : cases) {
    const WholeResolution* found = partly_driven(c.runs, wholes);
    EXPECT_EQ(found == nullptr ? -1 : static_cast<int>(found - wholes.data()), c.partly) << c.name;
  }
}

}  // namespace
}  // namespace elaboration
