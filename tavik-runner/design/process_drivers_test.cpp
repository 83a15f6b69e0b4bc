#include "design/process_drivers.h"

#include <gtest/gtest.h>

namespace design {
namespace {

std::vector<DriverId> ids_of(DrivenLeaves leaves) { return {leaves.ids.begin(), leaves.ids.end()}; }

TEST(ProcessDriverTable, EntriesKeepTheirIdsAsOthersAreAdded) {
  ProcessDriverTable table;
  std::span<DriverId> first = table.add(0xFFFFFFFFu, 0xFFFFFFFFu, 2, 3);
  EXPECT_EQ(std::vector<DriverId>(first.begin(), first.end()), (std::vector<DriverId>{0, 0, 0}));
  first[0] = 0xFFFFFFF0u;
  first[2] = 0xFFFFFFF1u;
  for (std::uint32_t k = 0; k < 1000; ++k) table.add(0xFFFFFFFEu - k, 0xFFFFFFFFu, 0, 1)[0] = ~k;
  DrivenLeaves leaves = table.find(0xFFFFFFFFu, 0xFFFFFFFFu);
  EXPECT_EQ(leaves.first, 2u);
  EXPECT_EQ(ids_of(leaves), (std::vector<DriverId>{0xFFFFFFF0u, 0, 0xFFFFFFF1u}));
  EXPECT_EQ(leaves.at(1), 0u);
  EXPECT_EQ(leaves.at(4), 0xFFFFFFF1u);
  EXPECT_EQ(leaves.at(5), 0u);
  EXPECT_EQ(ids_of(table.find(0xFFFFFFFEu - 999, 0xFFFFFFFFu)), (std::vector<DriverId>{~999u}));
  EXPECT_TRUE(table.find(0xFFFFFFFFu, 0xFFFFFFFEu).ids.empty());
}

TEST(ProcessDriverTable, TheLastEntryOfAPairStandsForIt) {
  ProcessDriverTable table;
  table.add(0xFFFFFFFFu, 0xFFFFFFFEu, 0, 1)[0] = 0xFFFFFFFFu;
  table.add(0xFFFFFFFFu, 0xFFFFFFFEu, 1, 1)[0] = 0xFFFFFFFEu;
  DrivenLeaves leaves = table.find(0xFFFFFFFFu, 0xFFFFFFFEu);
  EXPECT_EQ(leaves.first, 1u);
  EXPECT_EQ(ids_of(leaves), (std::vector<DriverId>{0xFFFFFFFEu}));
  EXPECT_EQ(table.in_process_order(), (std::vector<std::uint32_t>{1}));
}

TEST(ProcessDriverTable, TheOrderIsByProcessThenBySignal) {
  // Entries (process, signal) as added; the order reads them first process first, within a process first
  // signal first, and skips entries that a later one of their pair stands for.
  ProcessDriverTable table;
  const std::pair<ProcessId, SignalObjectId> added[] = {
      {0xFFFFFFFDu, 0xFFFFFFFFu}, {0xFFFFFFFFu, 0xFFFFFFFCu}, {0xFFFFFFFFu, 0xFFFFFFFEu},
      {0xFFFFFFFDu, 0xFFFFFFFFu}, {0xFFFFFFFEu, 0xFFFFFFFFu}, {0xFFFFFFFFu, 0xFFFFFFFFu},
  };
  for (const auto& [process, signal] : added) table.add(process, signal, 0, 0);
  EXPECT_EQ(table.in_process_order(), (std::vector<std::uint32_t>{5, 2, 1, 4, 3}));
  EXPECT_TRUE(ProcessDriverTable().in_process_order().empty());
}

}  // namespace
}  // namespace design
