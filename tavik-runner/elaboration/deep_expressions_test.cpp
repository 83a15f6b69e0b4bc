// Long operator chains, whose trees are as deep as they are long, elaborated, lowered and run on a thread
// whose stack is smaller than the walks' red zone.
#include <gtest/gtest.h>

#include <string>

#include "elaboration/run_design_test_support.h"
#include "platform/large_stack_thread.h"

namespace elaboration {
namespace {

constexpr int TERMS = 5000;

testing::DesignRun run_on_small_stack(const std::string& text) {
  std::optional<testing::DesignRun> run =
      platform::with_large_stack(256 * 1024, "deep design", [&] { return testing::run_design(text); });
  EXPECT_TRUE(run.has_value()) << "the thread started";
  return run.value_or(testing::DesignRun{});
}

// An external name in the design makes elaboration look for external names in every expression.
TEST(DeepExpressions, AdditionChainNextToAnExternalName) {
  std::string text =
      "entity tb is end;\narchitecture a of tb is\n  signal s : integer := 1;\nbegin\n"
      "  b : block\n    alias t is <<signal .tb.s : integer>>;\n  begin\n"
      "    process\n      variable v : integer;\n    begin\n      v := t";
  for (int k = 1; k < TERMS; ++k) text += " + t";
  text += ";\n      report integer'image(v); wait;\n    end process;\n  end block;\nend;\n";
  testing::DesignRun run = run_on_small_stack(text);
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:12:7:@0 fs:(report note): 5000 (:tb:b:)\n");
}

TEST(DeepExpressions, ConcatenationChain) {
  std::string text =
      "entity tb is end;\narchitecture a of tb is\n  signal s : bit := '1';\nbegin\n"
      "  process\n    variable v : bit_vector(1 to " +
      std::to_string(TERMS) + ");\n  begin\n    v := s";
  for (int k = 1; k < TERMS; ++k) text += " & s";
  text += ";\n    report integer'image(v'length) & \" \" & bit'image(v(" + std::to_string(TERMS) +
          ")); wait;\n  end process;\nend;\n";
  testing::DesignRun run = run_on_small_stack(text);
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "tb.vhd:9:5:@0 fs:(report note): 5000 '1' (:tb:)\n");
}

}  // namespace
}  // namespace elaboration
