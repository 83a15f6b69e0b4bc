#include "runtime/interpreter/native/native_context.h"

#include <gtest/gtest.h>

#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/native/helpers.h"
#include "runtime/test_design.h"

namespace runtime::interpreter::native {
namespace {

TEST(NativeContext, RefusesAModuleThatIsNotLocked) {
  runtime::testing::TestDesign design;
  InterpreterContext context = make_context(design.module(), 0xFFFFFFFFu);
  NativeContext record;
  EXPECT_DEATH(enter(record, context, nullptr), "native code runs in a locked module");
  return_stacks(context);
}

TEST(NativeContext, FillsTheRecordOnceTheTempStackIsReserved) {
  runtime::testing::TestDesign design;
  std::uint32_t signal = design.signal(0);
  design.direct_driver(signal);
  design.module().lock();
  InterpreterContext context = make_context(design.module(), 0xFFFFFFFFu);
  context.temp = temp_stack::TempStack();

  // Outside a process context the kernel's words stay 0.
  api::Function0Record function0;
  NativeContext record;
  {
    api::ElaborationContext elaboration(design.module(), function0);
    ASSERT_EQ(process_kernel_or_null(), nullptr);
    enter(record, context, nullptr);
  }
  ASSERT_TRUE(context.temp.has_reservation());
  std::byte* reserved = context.temp.base();
  EXPECT_EQ(record.temp_stack, reinterpret_cast<std::uintptr_t>(reserved));
  EXPECT_EQ(record.interpreter, &context);
  EXPECT_EQ(record.helper_interpreter, &context);
  EXPECT_EQ(record.helpers, &helper_table());
  EXPECT_EQ(record.read_only_heap, reinterpret_cast<std::uintptr_t>(design.module().bases().read_only));
  EXPECT_EQ(record.signals, nullptr);
  EXPECT_EQ(record.fast_path_flag, nullptr);
  EXPECT_EQ(record.kernel, nullptr);
  EXPECT_EQ(record.now, 0);
  EXPECT_EQ(record.delta, 0u);
  EXPECT_EQ(record.call_stack, 0u);
  EXPECT_EQ(record.process_frame, nullptr);
  EXPECT_EQ(record.frame_address, 0u);
  EXPECT_EQ(record.scope, 0u);
  EXPECT_EQ(record.tsp_mark, 0u);

  // In a process context they name the kernel's tables; the reservation is not made again.
  Kernel& kernel = design.start();
  kernel.now = 7;
  kernel.delta = 2;
  {
    api::ProcessContext process(kernel, 0);
    ASSERT_EQ(process_kernel_or_null(), &kernel);
    enter(record, context, process_kernel_or_null());
  }
  EXPECT_EQ(context.temp.base(), reserved);
  EXPECT_EQ(record.signals, kernel.signals.data());
  EXPECT_EQ(record.signal_count, 1u);
  EXPECT_EQ(record.drivers, kernel.drivers.data());
  EXPECT_EQ(record.driver_count, 1u);
  EXPECT_EQ(record.driver_wakes, &kernel.driver_wakes);
  EXPECT_EQ(record.fast_path_flag, &kernel.delta_forced);
  EXPECT_EQ(record.kernel, &kernel);
  EXPECT_EQ(record.now, 7);
  EXPECT_EQ(record.delta, 2u);

  // The helper table's entries sit at eight bytes each, in order.
  EXPECT_EQ(record.helpers->entries[1], reinterpret_cast<const void*>(&reserve_tsp));
  EXPECT_EQ(record.helpers->entries[23], reinterpret_cast<const void*>(&concatenate_operands));
  EXPECT_EQ(record.helpers->entries[24], reinterpret_cast<const void*>(&allocation_lookup));
  EXPECT_EQ(record.helpers->entries[26], reinterpret_cast<const void*>(&deallocate_object));
  EXPECT_EQ(record.helpers->entries[27], reinterpret_cast<const void*>(&allocate_unset));
  return_stacks(context);
}

TEST(NativeContext, AProcessRecordTakesEachEntrysTimeAndTempStackAndAnotherKernelsTables) {
  runtime::testing::TestDesign first;
  first.direct_driver(first.signal(0));
  first.module().lock();
  runtime::testing::TestDesign second;
  second.direct_driver(second.signal(0));
  second.direct_driver(second.signal(0));
  InterpreterContext context = make_context(first.module(), 0xFFFFFFFFu);
  ProcessEntryRecord entry;
  Kernel& kernel = first.start();
  kernel.now = 3;
  std::uint64_t frame[1] = {};
  NativeContext& record = enter_for_process(entry, context, kernel, {16, frame, 24, 2, 4, 6});
  EXPECT_EQ(record.kernel, &kernel);
  EXPECT_EQ(record.now, 3);
  EXPECT_EQ(record.call_stack, 16u);
  EXPECT_EQ(record.process_frame, frame);
  EXPECT_EQ(record.frame_address, 24u);
  EXPECT_EQ(record.scope, 2u);
  EXPECT_EQ(record.tsp_mark, 4u);
  EXPECT_EQ(record.resume, 6u);
  // What the native code left in the words of the activation is replaced; a process's own temp stack counts.
  record.scope = 5;
  record.resume = 9;
  kernel.now = 8;
  kernel.delta = 1;
  temp_stack::TempStack own = temp_stack::take_pooled();
  std::swap(own, context.temp);
  NativeContext& again = enter_for_process(entry, context, kernel, {});
  EXPECT_EQ(&again, &record);
  EXPECT_EQ(again.now, 8);
  EXPECT_EQ(again.delta, 1u);
  EXPECT_EQ(again.scope, 0u);
  EXPECT_EQ(again.resume, 0u);
  ASSERT_TRUE(context.temp.has_reservation());
  EXPECT_EQ(again.temp_stack, reinterpret_cast<std::uintptr_t>(context.temp.base()));
  EXPECT_EQ(again.signals, kernel.signals.data());
  std::swap(own, context.temp);
  temp_stack::give_back(std::move(own));

  second.module().lock();
  Kernel& other = second.start();
  NativeContext& refilled = enter_for_process(entry, context, other, {0, nullptr, 0, 0, 0, 7});
  EXPECT_EQ(refilled.kernel, &other);
  EXPECT_EQ(refilled.resume, 7u);
  EXPECT_EQ(refilled.signals, other.signals.data());
  EXPECT_EQ(refilled.driver_count, 2u);
  return_stacks(context);
}

TEST(NativeContext, ScopeWordIsThePlainIndex) {
  EXPECT_EQ(scope_word(0xFFFFFFFFu), 0u);
  EXPECT_EQ(scope_word(~3u), 3u);
}

}  // namespace
}  // namespace runtime::interpreter::native
