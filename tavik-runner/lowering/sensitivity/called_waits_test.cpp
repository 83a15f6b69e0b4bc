#include "lowering/sensitivity/called_waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/expressions/path_segments.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using Texts = std::vector<std::string>;

// Processes whose procedures wait only in a package body, which analysis of the architecture does not see.
constexpr const char* WAITS =
    "package p is\n"
    "  procedure delay;\n"
    "  procedure relay;\n"
    "  procedure bump(x : inout integer);\n"
    "  function twice(x : integer) return integer;\n"
    "end package;\n"
    "package body p is\n"
    "  procedure delay is begin wait for 1 ns; end;\n"
    "  procedure relay is begin delay; end;\n"
    "  procedure bump(x : inout integer) is\n"
    "    procedure never_called is begin wait for 1 ns; end;\n"
    "  begin\n"
    "    x := twice(x);\n"
    "  end;\n"
    "  function twice(x : integer) return integer is begin return 2 * x; end;\n"
    "end package body;\n"
    "use work.p.all;\n"
    "entity d is\n"
    "end;\n"
    "architecture a of d is\n"
    "  signal s : bit;\n"
    "  procedure local is begin relay; end;\n"
    "begin\n"
    "  direct: process (s) begin delay; end process;\n"
    "  through: process (s) variable v : integer := 0; begin bump(v); local; end process;\n"
    "  quiet: process (s) variable v : integer := 0; begin bump(v); v := twice(v); end process;\n"
    "end;\n";

AnalysedDesign& waits_design() {
  static AnalysedDesign design(WAITS);
  return design;
}

// The call in the process, the procedure it calls, and the wait reached; empty when there is none.
Texts wait_of(std::string_view label) {
  AnalysedDesign& design = waits_design();
  auto module = std::move(runtime::module::Module::create({})).value();
  LoweringContext context{design.store(), *module};
  CalledWait found = called_wait(context, design.find(vhdl_ast::NodeKind::ProcessStatement, label));
  if (!found.wait.is_set()) return {};
  return {design.text(found.call), expressions::declared_name_text(design.store(), found.callee).value_or(""),
          design.text(found.wait)};
}

TEST(CalledWaits, FixtureAnalysesWithoutReports) { EXPECT_EQ(waits_design().diagnostic_count(), 0u); }

TEST(CalledWaits, AWaitInAPackageBodyIsFound) {
  EXPECT_EQ(wait_of("direct"), (Texts{"delay;", "delay", "wait for 1 ns;"}));
}

TEST(CalledWaits, CallsAreFollowedThroughBodiesOfAnyUnitToTheCallInTheProcess) {
  EXPECT_EQ(wait_of("through"), (Texts{"local;", "local", "wait for 1 ns;"}));
}

TEST(CalledWaits, NestedProceduresThatAreNotCalledAndFunctionsAreNotFollowed) {
  EXPECT_EQ(wait_of("quiet"), Texts{});
}

}  // namespace
}  // namespace lowering::sensitivity
