#include "runtime/scope_tables.h"

#include <gtest/gtest.h>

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
