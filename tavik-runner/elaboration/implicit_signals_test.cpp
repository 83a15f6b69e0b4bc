#include "elaboration/implicit_signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

namespace net = runtime::module::net;
using testing::run_design;

constexpr std::int64_t NS = 1'000'000;

struct NetProgram {
  std::vector<net::ImplicitTimeout> timeouts;
  std::vector<net::TransactionToggle> toggles;
  std::vector<net::ScheduleDelayed> delayed;
};

// The implicit-signal instructions of every net of the elaborated design.
NetProgram implicit_instructions(const runtime::module::Module& module) {
  NetProgram program;
  for (const auto& descriptor : module.nets)
    for (const auto& instruction : descriptor.instructions()) {
      if (const auto* timeout = std::get_if<std::unique_ptr<net::ImplicitTimeout>>(&instruction))
        program.timeouts.push_back(**timeout);
      if (const auto* toggle = std::get_if<net::TransactionToggle>(&instruction))
        program.toggles.push_back(*toggle);
      if (const auto* delayed = std::get_if<std::unique_ptr<net::ScheduleDelayed>>(&instruction))
        program.delayed.push_back(**delayed);
    }
  return program;
}

TEST(ImplicitSignals, AttributeNamesOfOneKindPrefixAndParameterShareOneSignal) {
  testing::DesignRun run = run_design(R"(
entity tb is
end entity;
architecture sim of tb is
  signal s : integer := 0;
begin
  s <= 1 after 1 ns;
  process
  begin
    wait for 2 ns;
    assert s'stable = s'stable(0 ns);
    assert not s'stable(5 ns) and not s'quiet(5 ns);
    assert s'delayed(1 ns) = 1 and s'delayed(2 ns) = 0;
    assert s'transaction = s'transaction;
    wait;
  end process;
end architecture;
)");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output, "");
  NetProgram program = implicit_instructions(*run.module);
  ASSERT_EQ(program.timeouts.size(), 3u);
  std::vector<std::pair<std::int64_t, runtime::module::Gate>> timeouts;
  for (const auto& timeout : program.timeouts) timeouts.emplace_back(timeout.delay, timeout.gate);
  std::sort(timeouts.begin(), timeouts.end());
  using runtime::module::Gate;
  EXPECT_EQ(timeouts, (std::vector<std::pair<std::int64_t, Gate>>{
                          {0, Gate::Event}, {5 * NS, Gate::Event}, {5 * NS, Gate::Active}}));
  EXPECT_EQ(program.toggles.size(), 1u);
  ASSERT_EQ(program.delayed.size(), 2u);
  for (const auto& delayed : program.delayed) {
    EXPECT_EQ(delayed.prefix_leaves.size(), 1u);
    EXPECT_EQ(delayed.driver_ids.size(), 1u);
  }
}

TEST(ImplicitSignals, DelayedOfARecordHasADriverPerLeafAndAnElementPrefixOneLeaf) {
  testing::DesignRun run = run_design(R"(
entity tb is
end entity;
architecture sim of tb is
  type pair is record
    a : integer;
    b : bit_vector(1 to 2);
  end record;
  signal r : pair := (3, "10");
  signal v : bit_vector(0 to 7) := x"0F";
begin
  process
  begin
    wait on r'delayed(1 ns), v(4)'delayed;
    wait;
  end process;
end architecture;
)");
  ASSERT_EQ(run.elaboration, "");
  NetProgram program = implicit_instructions(*run.module);
  ASSERT_EQ(program.delayed.size(), 2u);
  std::vector<std::size_t> leaves;
  for (const auto& delayed : program.delayed) {
    EXPECT_EQ(delayed.prefix_leaves.size(), delayed.driver_ids.size());
    leaves.push_back(delayed.prefix_leaves.size());
  }
  std::sort(leaves.begin(), leaves.end());
  EXPECT_EQ(leaves, (std::vector<std::size_t>{1, 3}));
  // Each driver of a 'DELAYED starts from its prefix leaf's initial value.
  std::vector<std::vector<std::uint64_t>> initial;
  for (const auto& delayed : program.delayed) {
    initial.emplace_back();
    for (std::uint32_t driver : delayed.driver_ids)
      initial.back().push_back(run.module->drivers[runtime::module::index_of(driver)].initial);
  }
  std::sort(initial.begin(), initial.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
  EXPECT_EQ(initial, (std::vector<std::vector<std::uint64_t>>{{1}, {3, 1, 0}}));
}

TEST(ImplicitSignals, EachInstanceOfAnAttributeNameHasItsOwnSignal) {
  testing::DesignRun run = run_design(R"(
entity tb is
end entity;
architecture sim of tb is
  signal v : bit_vector(1 to 3) := "000";
begin
  v <= "011" after 1 ns;
  g : for i in 1 to 3 generate
    process (v(i)'transaction)
    begin
      if now > 0 ns then
        report "v(" & integer'image(i) & ") is active";
      end if;
    end process;
  end generate;
end architecture;
)");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_EQ(run.output,
            "tb.vhd:12:9:@1000000 fs:(report note): v(1) is active (:tb:g(1):)\n"
            "tb.vhd:12:9:@1000000 fs:(report note): v(2) is active (:tb:g(2):)\n"
            "tb.vhd:12:9:@1000000 fs:(report note): v(3) is active (:tb:g(3):)\n");
  NetProgram program = implicit_instructions(*run.module);
  ASSERT_EQ(program.toggles.size(), 3u);
  std::vector<std::uint32_t> prefixes;
  for (const auto& toggle : program.toggles) {
    ASSERT_EQ(toggle.prefix_leaves.size(), 1u);
    prefixes.push_back(toggle.prefix_leaves.front());
  }
  std::sort(prefixes.begin(), prefixes.end());
  EXPECT_EQ(std::adjacent_find(prefixes.begin(), prefixes.end()), prefixes.end());
}

TEST(ImplicitSignals, ANegativeParameterIsAnErrorOfTheDesign) {
  for (const char* attribute : {"s'stable(-1 ns)", "s'quiet(-2 fs)", "s'delayed(-1 ps) = 0"}) {
    testing::DesignRun run = run_design(std::string(R"(
entity tb is
end entity;
architecture sim of tb is
  signal s : integer := 0;
begin
  assert )") + attribute + R"(;
end architecture;
)");
    std::string kind = attribute[2] == 's' ? "'STABLE" : attribute[2] == 'q' ? "'QUIET" : "'DELAYED";
    EXPECT_EQ(run.elaboration,
              "tb.vhd:7:10:(elaboration error): the parameter of " + kind + " is negative (§ 16.2.4) (:tb:)")
        << attribute;
  }
}

}  // namespace
}  // namespace elaboration
