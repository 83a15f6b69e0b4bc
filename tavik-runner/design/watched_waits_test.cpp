#include "design/watched_waits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace design::wake_guards {
namespace {

using runtime::module::WatcherEntry;

// The slots (by index) watching the wait of the process instance; none when the instance has no such wait.
std::vector<std::size_t> slots_of(const WatchedWaits& watched, std::size_t process, WaitId wait) {
  std::vector<std::size_t> slots;
  for (const WatchedWaits::Wait& entry : watched.of(process))
    if (entry.wait == wait)
      for (SignalId slot : watched.slots(entry)) slots.push_back(index_of(slot));
  return slots;
}

TEST(WatchedWaits, GroupsTheWatchersByInstanceAndWait) {
  auto module = runtime::module::Module::create({}).value();
  module->processes.resize(3);
  const WaitId first = 0xFFFFFFFFu;
  const WaitId second = 0xFFFFFFFEu;
  // Slot 0 names the first wait of instance 0 twice; watchers of no process or of a process past the table
  // are not the instances'.
  const std::vector<std::vector<WatcherEntry>> lists = {
      {{id_of(0), first, 0}, {id_of(0), first, 0}, {id_of(1), second, 0}},
      {{id_of(0), second, 0}, {0, first, 0}},
      {},
      {{id_of(0), first, 7}, {id_of(5), first, 0}},
  };
  for (const auto& list : lists) module->static_watchers.push_list(list);
  WatchedWaits watched(*module);
  EXPECT_EQ(watched.of(0).size(), 2u);
  EXPECT_EQ(slots_of(watched, 0, first), (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(slots_of(watched, 0, second), (std::vector<std::size_t>{1}));
  EXPECT_EQ(watched.of(1).size(), 1u);
  EXPECT_EQ(slots_of(watched, 1, second), (std::vector<std::size_t>{0}));
  EXPECT_TRUE(watched.of(2).empty());
}

TEST(WatchedWaits, AModuleWithoutWatchersHasNoWaits) {
  auto module = runtime::module::Module::create({}).value();
  module->processes.resize(2);
  WatchedWaits watched(*module);
  EXPECT_TRUE(watched.of(0).empty());
  EXPECT_TRUE(watched.of(1).empty());
}

}  // namespace
}  // namespace design::wake_guards
