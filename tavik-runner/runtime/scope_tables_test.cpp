#include "runtime/scope_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/module/constants.h"

namespace runtime::scope_tables {
namespace {

// A scalar object whose ID array holds the ID of the given table index.
module::IdArrayEntry scalar(module::Module& m, std::uint32_t index) {
  std::uint32_t ids[] = {index};
  module::PlacedData placed =
      module::id_layout(m, ids, memory::make_address(memory::Segment::ReadOnlyHeap, 40)).value();
  return {1, 0, placed.data, placed.layout};
}

TEST(ScopeTables, FlattensInstancesThenGlobals) {
  auto m = module::Module::create({}).value();
  module::ScopeTables first;
  first.signals = {scalar(*m, 15u), module::IdArrayEntry{}};
  first.drivers = {scalar(*m, 31u)};
  module::ScopeTables second;
  second.drivers = {scalar(*m, 30u)};
  m->add_instance(std::move(first));
  m->add_instance(std::move(second));
  // A composite global signal: its own layout, ID array and value layout.
  m->global_scope.signals = {scalar(*m, 14u), scalar(*m, 13u), scalar(*m, 12u),
                             module::IdArrayEntry{1, 200, 8, 80}};
  BuildStatistics statistics;
  RunTimeScopeTables tables = build(*m, &statistics);
  EXPECT_EQ(tables.global_bases.signal_base, 2u);
  EXPECT_EQ(tables.global_bases.driver_base, 2u);
  EXPECT_EQ(signal_id(tables, 0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFF0u);
  EXPECT_EQ(driver_id(tables, 0xFFFFFFFEu, 0xFFFFFFFFu), 0xFFFFFFE1u);
  EXPECT_EQ(signal_id(tables, 0xFFFFFFFEu, 0x7FFFFFFDu),
            0xFFFFFFF3u);  // global index 2, whatever the instance
  EXPECT_DEATH((void)signal_id(tables, 0xFFFFFFFEu, 0x7FFFFFFCu), "looks up ss2147483651, which is pending");
  EXPECT_EQ(statistics.entries, 8u);
  EXPECT_EQ(tables.signal_addresses[5][0], memory::make_address(memory::Segment::ReadOnlyHeap, 8));
  EXPECT_EQ(tables.signal_addresses[5][2], memory::make_address(memory::Segment::ReadOnlyHeap, 200));
  EXPECT_DEATH((void)signal_id(tables, 0xFFFFFFFFu, 0xFFFFFFFEu),
               "scope sc0 looks up ss1, which is pending or not a scalar");
}

// Names an instance as nested in `parent` (0 for none).
void name_instance(module::Module& m, std::uint32_t instance_id, std::uint32_t parent) {
  m.set_instance_names(instance_id, ":tb:", ":tb:", 0, parent);
}

TEST(ScopeTables, NestedScopesKeepWhatTheyShareWithTheirParentOnce) {
  auto m = module::Module::create({}).value();
  module::ScopeTables top;
  top.signals = {module::IdArrayEntry{}, scalar(*m, 7u), scalar(*m, 8u)};
  top.drivers = {module::IdArrayEntry{}, scalar(*m, 3u)};
  module::ScopeTables first = top;
  first.signals.push_back(scalar(*m, 9u));
  module::ScopeTables second = first;
  second.signals.writable(3) = scalar(*m, 10u);
  second.drivers.push_back(scalar(*m, 4u));
  // Differs from its parent at entry 1: only entry 0 is shared.
  module::ScopeTables third = top;
  third.signals.writable(1) = scalar(*m, 11u);
  std::uint32_t top_id = m->add_instance(std::move(top));
  std::uint32_t first_id = m->add_instance(std::move(first));
  std::uint32_t second_id = m->add_instance(std::move(second));
  std::uint32_t third_id = m->add_instance(std::move(third));
  name_instance(*m, top_id, 0);
  name_instance(*m, first_id, top_id);
  name_instance(*m, second_id, first_id);
  name_instance(*m, third_id, top_id);
  RunTimeScopeTables tables = build(*m);
  // top 3 + first 1 + second 1 + third 2 signal entries; top 2 + second 1 driver entries.
  EXPECT_EQ(tables.signal_ids.size(), 7u);
  EXPECT_EQ(tables.driver_ids.size(), 3u);
  auto id = [](std::uint32_t index) { return ~index; };
  EXPECT_EQ(signal_id(tables, second_id, id(1)), ~7u);
  EXPECT_EQ(signal_id(tables, second_id, id(2)), ~8u);
  EXPECT_EQ(signal_id(tables, second_id, id(3)), ~10u);
  EXPECT_EQ(signal_id(tables, first_id, id(3)), ~9u);
  EXPECT_EQ(signal_id(tables, third_id, id(1)), ~11u);
  EXPECT_EQ(signal_id(tables, third_id, id(2)), ~8u);
  EXPECT_EQ(driver_id(tables, second_id, id(1)), ~3u);
  EXPECT_EQ(driver_id(tables, second_id, id(2)), ~4u);
  EXPECT_DEATH((void)signal_id(tables, second_id, id(0)), "looks up ss0, which is pending");
}

TEST(ScopeTables, ATableNestedInItsParentsSharesTheEntriesTheParentHoldsLast) {
  auto m = module::Module::create({}).value();
  module::ScopeTables top;
  top.signals = {scalar(*m, 7u), module::IdArrayEntry{}};
  std::uint32_t top_id = m->add_instance(std::move(top));
  module::ScopeTables& parent = m->instance_scopes[module::index_of(top_id)];
  module::ScopeTables nested = module::ScopeTables::nested_in(parent);
  nested.signals.push_back(scalar(*m, 9u));
  std::uint32_t nested_id = m->add_instance(std::move(nested));
  // Written after the nested scope began, as a port elaborated later is: both scopes read it.
  parent.signals.writable(1) = scalar(*m, 8u);
  name_instance(*m, top_id, 0);
  name_instance(*m, nested_id, top_id);
  RunTimeScopeTables tables = build(*m);
  EXPECT_EQ(tables.signal_ids.size(), 3u);
  EXPECT_EQ(signal_id(tables, nested_id, ~1u), ~8u);
  EXPECT_EQ(signal_id(tables, nested_id, ~2u), ~9u);
  EXPECT_EQ(signal_id(tables, top_id, ~0u), ~7u);
}

TEST(ScopeTables, EntryAddresses) {
  std::vector<ObjectRecord> records = {{1, 24, 8, 16}, {0, 24, 8, 16}, {2, 24, 8, 16}, {1, 24, 8, 99}};
  std::vector<AddressTriple> triples = entry_addresses(records, 99);
  auto ro = [](std::uint64_t offset) { return memory::make_address(memory::Segment::ReadOnlyHeap, offset); };
  EXPECT_EQ(triples[0], (AddressTriple{ro(8), ro(16), ro(24)}));
  EXPECT_EQ(triples[1], (AddressTriple{ro(8), ro(16), 0}));
  EXPECT_EQ(triples[2], (AddressTriple{0, 0, 0}));
  EXPECT_EQ(triples[3], (AddressTriple{0, 0, 0}));
}

}  // namespace
}  // namespace runtime::scope_tables
