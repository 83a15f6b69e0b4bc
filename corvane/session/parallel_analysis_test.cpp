#include "session/parallel_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin/embedded_session.h"
#include "session/session_test_support.h"

namespace {

using session::LibraryKey;
using session::LibrarySession;
using session::UnitKey;

// Per unit its state, digest, dependencies and diagnostic codes, in key order.
struct UnitSummary {
  session::UnitState state;
  util::Sha256Digest digest;
  std::vector<UnitKey> dependencies;
  std::vector<std::string> codes;
  bool operator==(const UnitSummary&) const = default;
};

std::vector<UnitSummary> summary(const LibrarySession& session) {
  std::vector<UnitSummary> units;
  for (std::size_t i = 0; i < session.unit_count(); ++i) {
    UnitKey key = UnitKey::from_index(i);
    UnitSummary each{session.unit(key).state, {}, {}, {}};
    if (const session::SharedAnalyzedUnit& frozen = session.analyzed(key)) {
      each.digest = frozen->digest;
      each.dependencies = session::testing::dependencies(session, key);
      each.codes = session::testing::codes(frozen->unit->diagnostics());
    }
    units.push_back(std::move(each));
  }
  return units;
}

std::vector<UnitSummary> builtin_libraries(std::size_t threads) {
  LibrarySession session;
  session.set_analysis_threads(threads);
  (void)builtin::analyse_in_memory(session, builtin::ieee_library());
  EXPECT_TRUE(session.pending().empty());
  return summary(session);
}

TEST(ParallelAnalysis, BuiltinLibrariesAnalyseAsOnOneThread) {
  std::vector<UnitSummary> alone = builtin_libraries(1);
  ASSERT_GT(alone.size(), 30u);
  for (const UnitSummary& unit : alone) EXPECT_EQ(unit.state, session::UnitState::Analysed);
  EXPECT_EQ(builtin_libraries(4), alone);
  EXPECT_EQ(builtin_libraries(8), alone);
}

// A chain of packages, a package that two bodies share and units whose uses come later in the files: each
// thread waits for the units that another analyses, or analyses them itself.
std::vector<UnitSummary> project(std::size_t threads) {
  session::testing::SessionFixture fixture;
  fixture.session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
  fixture.session.set_analysis_threads(threads);
  (void)builtin::analyse_in_memory(fixture.session, builtin::ieee_library());
  fixture.add("top.vhd", R"(
library ieee;
use ieee.numeric_std.all;
use work.c.all;
entity top is
  port (q : out unsigned(7 downto 0));
end entity;
architecture rtl of top is
begin
  q <= to_unsigned(third(2), 8);
end architecture;
)");
  fixture.add("c.vhd", R"(
use work.b.all;
package c is
  function third(n : natural) return natural;
end package;
package body c is
  function third(n : natural) return natural is
  begin
    return second(n) + 1;
  end function;
end package body;
)");
  fixture.add("a_b.vhd", R"(
package a is
  constant base : natural := 3;
  function first(n : natural) return natural;
end package;
package body a is
  function first(n : natural) return natural is
  begin
    return n * base;
  end function;
end package body;
use work.a.all;
package b is
  function second(n : natural) return natural;
end package;
package body b is
  function second(n : natural) return natural is
  begin
    return first(n) + missing;
  end function;
end package body;
)");
  fixture.session.analyze_all();
  return summary(fixture.session);
}

TEST(ParallelAnalysis, ProjectUnitsAndTheirDiagnosticsAsOnOneThread) {
  std::vector<UnitSummary> alone = project(1);
  bool reported = false;
  for (const UnitSummary& unit : alone) reported = reported || !unit.codes.empty();
  EXPECT_TRUE(reported);
  EXPECT_EQ(project(4), alone);
}

// Two packages in a cycle, one side of it through an expanded name that no use clause shows, their bodies,
// an entity with architectures and a configuration that names one of them: with leaf threads the bodies
// and architectures are analysed on several threads after the other units.
std::vector<UnitSummary> cyclic_project(std::size_t leaf_threads) {
  session::testing::SessionFixture fixture;
  fixture.session.set_vhdl_analyzer(vhdl_analyzer::analyze_design_unit);
  fixture.session.set_leaf_analysis_threads(leaf_threads);
  (void)builtin::analyse_in_memory(fixture.session, builtin::std_library());
  fixture.add("a_b.vhd", R"(
package a is
  constant ca : integer := work.b.cb;
  function fa return integer;
end package;
package body a is
  function fa return integer is
  begin
    return ca;
  end function;
end package body;
use work.a.all;
package b is
  constant cb : integer := 2;
  function fb return integer;
end package;
package body b is
  function fb return integer is
  begin
    return ca + cb;
  end function;
end package body;
)");
  fixture.add("e.vhd", R"(
package p is
  function f(n : integer) return integer;
end package;
package body p is
  function f(n : integer) return integer is
  begin
    return n + 1;
  end function;
end package body;
entity e is
end entity;
architecture x of e is
  signal s : integer := work.p.f(1);
begin
end architecture;
architecture y of e is
  signal s : integer := work.p.f(undeclared);
begin
end architecture;
configuration cfg of e is
  for y
  end for;
end configuration;
architecture z of no_entity is
begin
end architecture;
)");
  fixture.session.analyze_all();
  EXPECT_TRUE(fixture.session.pending().empty());
  return summary(fixture.session);
}

TEST(ParallelAnalysis, LeavesOnSeveralThreadsAnalyseAsOnOne) {
  std::vector<UnitSummary> alone = cyclic_project(1);
  bool cycle = false;
  bool undeclared = false;
  for (const UnitSummary& unit : alone)
    for (const std::string& code : unit.codes) {
      cycle = cycle || code == "circular-dependency";
      undeclared = undeclared || code == "undefined-name";
    }
  EXPECT_TRUE(cycle);
  EXPECT_TRUE(undeclared);
  EXPECT_EQ(cyclic_project(4), alone);
  EXPECT_EQ(cyclic_project(8), alone);
}

}  // namespace
