#include "runtime/interpreter/native/thread_stack.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace runtime::interpreter::native {
namespace {

ThreadStack reported() {
  pthread_attr_t attributes;
  EXPECT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
  void* low = nullptr;
  std::size_t size = 0;
  EXPECT_EQ(pthread_attr_getstack(&attributes, &low, &size), 0);
  pthread_attr_destroy(&attributes);
  return {reinterpret_cast<std::uintptr_t>(low), size};
}

void expect_as_reported() {
  std::optional<ThreadStack> stack = thread_stack();
  ASSERT_TRUE(stack.has_value());
  ThreadStack expected = reported();
  EXPECT_EQ(stack->low, expected.low);
  EXPECT_EQ(stack->size, expected.size);
  auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  EXPECT_GE(here, stack->low);
  EXPECT_LT(here, stack->low + stack->size);
}

// Test cases run on the main thread: its bounds come from the mappings, not from the C library.
TEST(ThreadStack, TheMainThreadsBoundsAreTheOnesTheThreadReports) {
  ASSERT_EQ(getpid(), gettid());
  expect_as_reported();
}

TEST(ThreadStack, AnotherThreadsBoundsAreTheOnesTheThreadReports) {
  std::thread other(expect_as_reported);
  other.join();
}

}  // namespace
}  // namespace runtime::interpreter::native
