#include "design/wake_guards.h"

#include <gtest/gtest.h>

#include "design/test_support.h"
#include "mir/layouts/records.h"
#include "mir/optimize/test_support.h"

namespace design {
namespace {

using namespace optimize::testing;
using testing::CapturedDebugging;
using testing::TestDesign;
namespace ins = mir::ins;
using wake_guards::TableBits;
using wake_guards::TabulatedLiteral;
using wake_guards::TabulatedTerm;

constexpr std::uint32_t SIGNAL = ~1u;  // instance-local scoped id of the signal at index 1

// A process function: `if s = value then <assign> end if; wait on s;` with the wait's site 0.
std::uint32_t define_test_function(runtime::module::Module& module, std::uint64_t value,
                                   mir::Predefined2sTo1s compare = mir::Predefined2sTo1s::EnumEquality) {
  std::uint32_t id = module.functions.declare();
  mir::FunctionBuilder b = mir::FunctionBuilder::take_storage(mir::FunctionId{id}, 0, 0);
  b.locals = 3;
  b.simulation_only = true;
  b.push(ins::SignalIdLookupScalar{imm(SIGNAL), mir::LocalIndex{0}});
  b.push(ins::SignalPropertyScalar{loc(0), mir::SignalPropertyKind::Value, mir::LocalIndex{1}});
  b.push(binary(compare, loc(1), imm(value), 2));
  b.push(branch(5, loc(2), true));
  b.push(ins::ScheduleTransactionsScalar{imm(1), {{imm(0), imm(0)}}, mir::DelayMechanism::inertial(), {}});
  ins::Wait wait;
  wait.wait_site = mir::WaitSiteId::from_index(0);
  wait.resume = to(0);
  b.push(wait);
  module.functions.define(id, b.finish_retaining());
  return id;
}

std::uint64_t layout_address(runtime::module::Module& module, std::int64_t left, std::int64_t right) {
  auto place = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(place.pointer,
                             mir::layouts::DiscreteLayout{left, right, true, mir::AccessType::U8});
  return mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, place.offset);
}

struct GuardFixture {
  TestDesign test;
  SignalObjectId s = 0;
  std::uint32_t function = 0;

  // A driven signal of the layout; `instances` process instances of the function that watch it.
  GuardFixture(std::uint64_t layout, std::uint64_t value, std::size_t instances, bool postponed = false,
               bool driven = true) {
    auto& module = *test.design.module;
    s = test.signal(0);
    test.design.signal_layouts[s] = layout;
    if (driven) test.driver(s);
    function = define_test_function(module, value);
    std::uint64_t cell = module.read_only_heap.push_value(test.element(s)).value();
    for (std::size_t k = 0; k < instances; ++k) {
      std::uint32_t instance = module.add_instance(runtime::module::ScopeTables::with_counts({.signals = 2}));
      module.instance_scopes[index_of(instance)].signals.writable(1) = {
          0, 0, cell, module.builtin_layout(runtime::module::BuiltinLayout::Id)};
      module.processes.push_back({0, instance, function, 0, postponed});
      test.watch(test.element(s), id_of(module.processes.size() - 1), id_of(0));
    }
  }
  std::uint64_t std_ulogic() const {
    return mir::layouts::make_address(
        mir::layouts::REGION_READ_ONLY,
        test.design.module->builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
  }
};

Counters wake_guard_counters(Design& design) {
  auto results = pipeline::run(design_passes(), design, {});
  EXPECT_TRUE(results);
  Counters counters;
  auto& r = *results;
  EXPECT_TRUE(r.wake_guards.has_value());
  // The counters come from a second build over the same design: the first one's are not kept.
  wake_guards::build_wake_guards(design, *r.classes, *r.constant_slots, &counters);
  return counters;
}

TEST(WakeGuardsPass, EqualityOnANineValuedSlotIsOneSplitLiteral) {
  GuardFixture fixture(0, 3, 1);
  fixture.test.design.signal_layouts[fixture.s] = fixture.std_ulogic();
  CapturedDebugging capture({"wake-guards"});
  ASSERT_TRUE(pipeline::run(design_passes(), fixture.test.design, {}));
  // Bit 3 without an event; bits 3 + 9 (l + 1) for every last value l with one.
  TableBits bits{};
  bits[0] |= 1u << 3;
  for (std::uint32_t l = 0; l < 9; ++l) {
    std::uint32_t k = 3 + 9 * (l + 1);
    bits[k / 64] |= std::uint64_t{1} << (k % 64);
  }
  const auto& module = *fixture.test.design.module;
  ASSERT_EQ(module.guard_tables.size(), 1u);
  EXPECT_EQ(module.guard_tables[0].positions, 9);
  EXPECT_EQ(module.guard_tables[0].bits, bits);
  EXPECT_EQ(CapturedDebugging::lines("guard-table"),
            std::vector<std::string>{"guard-table 0 GuardTable { positions: 9, bits: [0x201008040201008, "
                                     "0x100804, 0x0, 0x0] }"});
  EXPECT_EQ(CapturedDebugging::lines("guard "),
            std::vector<std::string>{"guard 0 [GuardLiteral { slot: se0, table: gt0 }]"});
  EXPECT_EQ(CapturedDebugging::lines("slot 0"),
            std::vector<std::string>{"slot 0 net=nt0 initial=0x0 watchers=[pi0 ws0 GuardRecord { "
                                     "disjunction: 4294967295, first_table: 4294967295, second: 0, "
                                     "second_table: 0 }]"});
}

TEST(WakeGuardsPass, TwoInstancesShareTheAnalysisAndTheTabulation) {
  GuardFixture fixture(0, 3, 2);
  fixture.test.design.signal_layouts[fixture.s] = fixture.std_ulogic();
  Counters counters = wake_guard_counters(fixture.test.design);
  EXPECT_EQ(counters, (Counters{{"waits", 1},
                                {"templates", 1},
                                {"instance-waits", 2},
                                {"guarded", 2},
                                {"guarded-instances", 2},
                                {"tabulations", 1},
                                {"tables", 1},
                                {"guards", 1}}));
}

// Each counter comes once, in the order of its first count, however many instances count it.
TEST(WakeGuardsPass, PostponedInstancesCountTheirWaitsInOrder) {
  GuardFixture fixture(0, 3, 2, true);
  fixture.test.design.signal_layouts[fixture.s] = fixture.std_ulogic();
  Counters counters = wake_guard_counters(fixture.test.design);
  EXPECT_EQ(counters, (Counters{{"waits", 1},
                                {"templates", 1},
                                {"instance-waits", 2},
                                {"unguarded-postponed", 2},
                                {"guarded-instances", 0},
                                {"tabulations", 0},
                                {"tables", 0},
                                {"guards", 0}}));
}

TEST(WakeGuardsPass, UnguardedWaitsAndTheirReasons) {
  struct Case {
    const char* name;
    std::int64_t high;  // of the layout 0 to high
    bool postponed;
    bool driven;
    std::uint64_t value;
    std::string_view counter;
  };
  const Case cases[] = {
      {"sixteen values are not tabulated", 15, false, true, 3, "unguarded-always"},
      {"postponed", 8, true, true, 3, "unguarded-postponed"},
      {"a constant slot never equals 3", 8, false, false, 3, "unguarded-never"},
      {"a constant slot always equals 0", 8, false, false, 0, "unguarded-always"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuardFixture fixture(0, c.value, 1, c.postponed, c.driven);
    fixture.test.design.signal_layouts[fixture.s] = layout_address(*fixture.test.design.module, 0, c.high);
    Counters counters = wake_guard_counters(fixture.test.design);
    EXPECT_NE(
        std::find(counters.begin(), counters.end(), std::pair<std::string_view, std::uint64_t>{c.counter, 1}),
        counters.end());
    EXPECT_TRUE(fixture.test.design.module->guard_tables.empty());
    for (const auto& watcher : fixture.test.design.module->static_watchers.items)
      EXPECT_EQ(watcher.guard_id, 0u);
  }
}

TEST(WakeGuardsPass, SwitchedOffLeavesTheWatchersUnguarded) {
  GuardFixture fixture(0, 3, 1);
  fixture.test.design.signal_layouts[fixture.s] = fixture.std_ulogic();
  fixture.test.design.switches[7] = 0;
  auto results = pipeline::run(design_passes(), fixture.test.design, {});
  ASSERT_TRUE(results);
  EXPECT_FALSE(results->wake_guards.has_value());
  EXPECT_TRUE(fixture.test.design.module->guard_tables.empty());
}

// `if a = value or b = value then <assign> end if; wait on a, b;` over the scoped signals ~1 and ~2.
TEST(WakeGuardsPass, TwoSignalsGiveSplitEntriesNamingTheOther) {
  TestDesign test;
  auto& module = *test.design.module;
  std::uint64_t std_ulogic = mir::layouts::make_address(
      mir::layouts::REGION_READ_ONLY, module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic));
  SignalObjectId a = test.signal(0);
  SignalObjectId b = test.signal(0);
  for (SignalObjectId s : {a, b}) {
    test.design.signal_layouts[s] = std_ulogic;
    test.driver(s);
  }
  std::uint32_t function = module.functions.declare();
  mir::FunctionBuilder f = mir::FunctionBuilder::take_storage(mir::FunctionId{function}, 0, 0);
  f.locals = 6;
  f.simulation_only = true;
  for (std::uint32_t k = 0; k < 2; ++k) {
    f.push(ins::SignalIdLookupScalar{imm(~(k + 1)), mir::LocalIndex{3 * k}});
    f.push(ins::SignalPropertyScalar{loc(3 * k), mir::SignalPropertyKind::Value, mir::LocalIndex{3 * k + 1}});
    f.push(binary(mir::Predefined2sTo1s::EnumEquality, loc(3 * k + 1), imm(3), 3 * k + 2));
    f.push(branch(9, loc(3 * k + 2)));
  }
  f.push(jump(10));
  f.push(ins::ScheduleTransactionsScalar{imm(1), {{imm(0), imm(0)}}, mir::DelayMechanism::inertial(), {}});
  ins::Wait wait;
  wait.wait_site = mir::WaitSiteId::from_index(0);
  wait.resume = to(0);
  f.push(wait);
  module.functions.define(function, f.finish_retaining());
  std::uint32_t instance = module.add_instance(runtime::module::ScopeTables::with_counts({.signals = 3}));
  for (std::uint32_t k = 0; k < 2; ++k) {
    std::uint64_t cell = module.read_only_heap.push_value(test.element(k == 0 ? a : b)).value();
    module.instance_scopes[index_of(instance)].signals.writable(k + 1) = {
        0, 0, cell, module.builtin_layout(runtime::module::BuiltinLayout::Id)};
  }
  module.processes.push_back({0, instance, function, 0, false});
  test.watch(test.element(a), id_of(0), id_of(0));
  test.watch(test.element(b), id_of(0), id_of(0));

  CapturedDebugging capture({"wake-guards"});
  ASSERT_TRUE(pipeline::run(design_passes(), test.design, {}));
  EXPECT_EQ(CapturedDebugging::lines("guard-table").size(), 1u);
  EXPECT_EQ(CapturedDebugging::lines("guard "),
            std::vector<std::string>{
                "guard 0 [GuardLiteral { slot: se0, table: gt0 }, GuardLiteral { slot: se1, table: gt0 }]"});
  EXPECT_EQ(CapturedDebugging::lines("slot "),
            (std::vector<std::string>{
                "slot 0 net=nt1 initial=0x0 watchers=[pi0 ws0 GuardRecord { disjunction: 4294967295, "
                "first_table: 4294967295, second: 4294967294, second_table: 4294967295 }]",
                "slot 1 net=nt0 initial=0x0 watchers=[pi0 ws0 GuardRecord { disjunction: 4294967295, "
                "first_table: 4294967295, second: 4294967295, second_table: 4294967295 }]"}));
}

TableBits bits_of(std::initializer_list<std::uint32_t> set) {
  TableBits bits{};
  for (std::uint32_t k : set) bits[k / 64] |= std::uint64_t{1} << (k % 64);
  return bits;
}

TEST(WakeGuardsPass, SimplificationMergesAbsorbsAndSubsumes) {
  // Two terms differing in one table merge into their union; a full union removes the literal.
  std::vector<TabulatedTerm> merged{{{0, bits_of({0}), 1}}, {{0, bits_of({1}), 1}}};
  wake_guards::simplify_terms(merged);
  EXPECT_EQ(merged, (std::vector<TabulatedTerm>{TabulatedTerm{}}));
  // A single-literal term widens the same position in other terms; the wider term then subsumes.
  std::vector<TabulatedTerm> absorbed{{{0, bits_of({0}), 2}}, {{0, bits_of({1}), 2}, {1, bits_of({2}), 2}}};
  wake_guards::simplify_terms(absorbed);
  EXPECT_EQ(absorbed, (std::vector<TabulatedTerm>{{{0, bits_of({0}), 2}},
                                                  {{0, bits_of({0, 1}), 2}, {1, bits_of({2}), 2}}}));
  // A term implied by another is dropped; of two equal terms the earlier stays.
  std::vector<TabulatedTerm> subsumed{{{0, bits_of({0}), 2}, {1, bits_of({0}), 2}},
                                      {{1, bits_of({0, 1}), 2}}};
  wake_guards::simplify_terms(subsumed);
  EXPECT_EQ(subsumed, (std::vector<TabulatedTerm>{{{1, bits_of({0, 1}), 2}}}));
  EXPECT_TRUE(wake_guards::is_full(bits_of({0, 1, 2, 3, 4, 5}), 2));
  EXPECT_FALSE(wake_guards::is_full(bits_of({0, 1, 2, 3, 4, 5, 6}), 2));
}

}  // namespace
}  // namespace design
