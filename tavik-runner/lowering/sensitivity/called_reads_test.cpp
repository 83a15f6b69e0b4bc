#include "lowering/sensitivity/called_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/expressions/path_segments.h"

namespace lowering::sensitivity {
namespace {

using environment::testing::AnalysedDesign;
using Texts = std::vector<std::string>;

constexpr const char* CALLS =
    "library ieee;\n"
    "use ieee.std_logic_1164.all;\n"
    "package p is\n"
    "  signal enabled : boolean;\n"
    "  function pure_helper(x : integer) return integer;\n"
    "  impure function gate(x : integer) return integer;\n"
    "  impure function gate_now return integer;\n"
    "  procedure pass(signal s : in integer; v : out integer);\n"
    "  procedure relay(v : out integer);\n"
    "end package;\n"
    "package body p is\n"
    "  function pure_helper(x : integer) return integer is begin return x + 1; end;\n"
    "  impure function gate(x : integer) return integer is\n"
    "  begin\n"
    "    if enabled then return x; end if;\n"
    "    return 0;\n"
    "  end;\n"
    "  procedure pass(signal s : in integer; v : out integer) is begin v := pure_helper(s); end;\n"
    "  procedure relay(v : out integer) is begin v := gate(1); end;\n"
    "  impure function gate_now return integer is begin return boolean'pos(enabled); end;\n"
    "end package body;\n"
    "library ieee;\n"
    "use ieee.std_logic_1164.all;\n"
    "use work.p.all;\n"
    "entity d is\n"
    "end;\n"
    "architecture a of d is\n"
    "  signal sel, x, y, z, w : integer := 0;\n"
    "  signal clk : std_logic;\n"
    "  impure function inner return integer is begin return z; end;\n"
    "  package local is impure function read_w return integer; end package;\n"
    "  package body local is impure function read_w return integer is begin return w; end; end package "
    "body;\n"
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
    "  package_calls: process (all) variable v : integer; begin\n"
    "    if rising_edge(clk) then pass(y, v); end if; x <= v;\n"
    "  end process;\n"
    "  gated: process (all) begin x <= gate(y); end process;\n"
    "  relayed: process (all) variable v : integer; begin relay(v); x <= v; end process;\n"
    "  selected_local: process (all) begin x <= local.read_w; end process;\n"
    "  selected_foreign: process (all) begin x <= work.p.gate_now; end process;\n"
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

CalledReads called_of(std::string_view label) {
  AnalysedDesign& design = calls_design();
  auto module = std::move(runtime::module::Module::create({})).value();
  LoweringContext context{design.store(), *module};
  std::vector<EntityRef> nodes = callers(design, label);
  auto reads = called_reads(context, nodes.front().unit, nodes);
  EXPECT_TRUE(reads.ok()) << reads.error().message();
  return reads.ok() ? std::move(*reads) : CalledReads{};
}

Texts reads_of(std::string_view label) {
  CalledReads called = called_of(label);
  EXPECT_FALSE(called.foreign_read.is_set());
  return calls_design().texts(called.names);
}

// The subprogram of another unit that reads a signal, and the signal's name.
Texts foreign_of(std::string_view label) {
  CalledReads called = called_of(label);
  if (!called.foreign_read.is_set()) return {};
  AnalysedDesign& design = calls_design();
  return {expressions::declared_name_text(design.store(), called.foreign_callee).value_or(""),
          design.text(called.foreign_read)};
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

TEST(CalledReads, BodiesOfOtherUnitsReadingOnlySignalParametersOrLibrarySubprogramsGiveNothing) {
  EXPECT_EQ(reads_of("package_calls"), Texts{});
  EXPECT_EQ(foreign_of("package_calls"), Texts{});
}

TEST(CalledReads, ABodyOfAPackageBodyReadingAPackageSignalIsFound) {
  EXPECT_EQ(foreign_of("gated"), (Texts{"gate", "enabled"}));
}

TEST(CalledReads, CallsOfBodiesOfOtherUnitsAreFollowed) {
  EXPECT_EQ(foreign_of("relayed"), (Texts{"gate", "enabled"}));
}

TEST(CalledReads, SelectedNamesCallingWithoutArgumentsAreCalls) {
  EXPECT_EQ(reads_of("selected_local"), Texts{"w"});
  EXPECT_EQ(foreign_of("selected_foreign"), (Texts{"gate_now", "enabled"}));
}

}  // namespace
}  // namespace lowering::sensitivity
