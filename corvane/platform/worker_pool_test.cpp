#include "platform/worker_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Runs `count` jobs through run_with_helpers and answers how often each ran and on how many threads.
struct Loop {
  std::vector<std::atomic<int>> runs;
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::set<pid_t> threads;  // system thread IDs, which are not reused soon

  explicit Loop(std::size_t count) : runs(count) {}

  void run(std::size_t helpers, std::chrono::microseconds each = std::chrono::microseconds(0)) {
    platform::run_with_helpers(helpers, [&] {
      for (std::size_t i = next++; i < runs.size(); i = next++) {
        {
          std::lock_guard<std::mutex> lock(mutex);
          threads.insert(gettid());
        }
        std::this_thread::sleep_for(each);
        ++runs[i];
      }
    });
  }

  bool each_once() const {
    for (const auto& count : runs)
      if (count != 1) return false;
    return true;
  }
};

TEST(WorkerPool, EveryJobRunsOnceOnTheCallerAndItsHelpers) {
  Loop loop(64);
  loop.run(3, std::chrono::microseconds(200));
  EXPECT_TRUE(loop.each_once());
  EXPECT_GE(loop.threads.size(), 2u);
  EXPECT_LE(loop.threads.size(), 4u);
}

TEST(WorkerPool, NoHelpersRunsOnTheCallerAlone) {
  Loop loop(5);
  loop.run(0);
  EXPECT_TRUE(loop.each_once());
  EXPECT_EQ(loop.threads, std::set<pid_t>{gettid()});
}

TEST(WorkerPool, CallsOneAfterAnotherReuseTheKeptThreads) {
  std::set<pid_t> seen;
  for (int round = 0; round < 20; ++round) {
    Loop loop(8);
    loop.run(2, std::chrono::microseconds(100));
    ASSERT_TRUE(loop.each_once());
    seen.insert(loop.threads.begin(), loop.threads.end());
  }
  // Threads of their own for each call would be 40 threads.
  EXPECT_LT(seen.size(), 10u);
}

// Each thread of the call waits until `count` threads have come, or until a deadline; true when all came.
bool all_arrive(std::size_t helpers, std::size_t count) {
  std::mutex mutex;
  std::condition_variable arrived;
  std::size_t here = 0;
  bool all = true;
  platform::run_with_helpers(helpers, [&] {
    std::unique_lock<std::mutex> lock(mutex);
    ++here;
    arrived.notify_all();
    if (!arrived.wait_for(lock, std::chrono::seconds(20), [&] { return here >= count; })) all = false;
  });
  return all;
}

TEST(WorkerPool, ACallWakesAsManyKeptThreadsAsItWants) {
  // Six kept threads; a call that wants one leaves five asleep, and the next one wakes all six again.
  ASSERT_TRUE(all_arrive(6, 7));
  Loop small(16);
  small.run(1, std::chrono::microseconds(100));
  EXPECT_TRUE(small.each_once());
  EXPECT_LE(small.threads.size(), 2u);
  EXPECT_TRUE(all_arrive(6, 7));
}

TEST(WorkerPool, CallsFromSeveralThreadsAndFromWithinAJobAllFinish) {
  std::atomic<int> inner_runs{0};
  const auto outer = [&] {
    Loop loop(6);
    platform::run_with_helpers(2, [&] {
      for (std::size_t i = loop.next++; i < loop.runs.size(); i = loop.next++) {
        Loop inner(4);
        inner.run(1);
        if (inner.each_once()) ++inner_runs;
        ++loop.runs[i];
      }
    });
    EXPECT_TRUE(loop.each_once());
  };
  std::vector<std::thread> callers;
  for (int i = 0; i < 3; ++i) callers.emplace_back(outer);
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(inner_runs, 18);
}

}  // namespace
