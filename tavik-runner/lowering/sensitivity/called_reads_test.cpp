#include "lowering/sensitivity/called_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using Texts = std::vector<std::string>;

constexpr const char* CALLS =
    "package p is\n"
    "  function pure_helper(x : integer) return integer;\n"
    "end package;\n"
    "package body p is\n"
    "  function pure_helper(x : integer) return integer is begin return x + 1; end;\n"
    "end package body;\n"
    "use work.p.all;\n"
    "entity d is\n"
    "end;\n"
    "architecture a of d is\n"
    "  signal sel, x, y, z, w : integer := 0;\n"
    "  impure function inner return integer is begin return z; end;\n"
    "  impure function outer(k : integer) return integer is\n"
    "    constant c : integer := w;\n"
    "  begin\n"
    "    return pure_helper(y) + inner + outer(k - 1) + c;\n"
    "  end;\n"
    "  procedure drive(signal s : in integer; v : out integer) is begin v := s + x; end;\n"
    "begin\n"
    "  chain: process (all) begin sel <= outer(1); end process;\n"
    "  call: process (all)\n"
    "    variable v : integer;\n"
    "    impure function local return integer is begin return sel; end;\n"
    "    variable u : integer := local;\n"
    "  begin\n"
    "    drive(y, v);\n"
    "  end process;\n"
    "  none: process (all) begin x <= y; end process;\n"
    "end;\n";

AnalysedDesign& calls_design() {
  static AnalysedDesign design(CALLS);
  return design;
}

std::vector<EntityRef> callers(AnalysedDesign& design, std::string_view label) {
  std::vector<EntityRef> nodes = design.process_statements(label);
  for (EntityRef item : design.process_declarations(label)) nodes.push_back(item);
  return nodes;
}

Texts reads_of(std::string_view label) {
  AnalysedDesign& design = calls_design();
  std::vector<EntityRef> nodes = callers(design, label);
  auto reads = called_reads(design.store(), nodes.front().unit, nodes);
  EXPECT_TRUE(reads.ok()) << reads.error().message();
  return reads.ok() ? design.texts(*reads) : Texts{};
}

TEST(CalledReads, FixtureAnalysesWithoutReports) { EXPECT_EQ(calls_design().diagnostic_count(), 0u); }

TEST(CalledReads, FollowsCallsInTheUnitOnceEachAndSkipsOtherUnits) {
  // outer reads y, k and c, and w in its constant's initial value; inner reads z; the recursive call of
  // outer and the package function add nothing.
  EXPECT_EQ(reads_of("chain"), (Texts{"y", "k", "c", "w", "z"}));
}

TEST(CalledReads, DropsSignalParametersAndReadsCallsInDeclarations) {
  // local, called by a variable's initial value, reads sel; drive reads x besides its signal parameter.
  // The last call found is read first.
  EXPECT_EQ(reads_of("call"), (Texts{"sel", "x"}));
}

TEST(CalledReads, NoCallsReadNothing) { EXPECT_EQ(reads_of("none"), Texts{}); }

}  // namespace
}  // namespace lowering::sensitivity
