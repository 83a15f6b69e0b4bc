#include "runtime/interpreter/native/helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "mir/enums.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/test_design.h"

namespace runtime::interpreter::native {
namespace {

using mir::Opcode;
using test::Assembler;
using test::byte_word;

constexpr std::uint32_t LOCALS = 8;

// A locked module with one driven signal and function `f` (of LOCALS locals) built by the test, entered as
// native code from a process context whose interpreter context runs `f` on its bottom frame.
class NativeHelpers : public ::testing::Test {
 protected:
  void start(Assembler& code) {
    signal_ = design_.signal(0);
    driver_ = design_.direct_driver(signal_);
    function_ = design_.module().functions.declare();
    code.define(design_.module(), function_, 0, 0, LOCALS);
    design_.module().lock();
    Kernel& kernel = design_.start();
    kernel.now = 100;
    process_.emplace(kernel, 0);
    context_ = make_context(design_.module(), function_);
    context_.stack.enter(LOCALS, {});
    context_.scope_id = 0xFFFFFFFFu;
    enter(native_, context_, &kernel);
    native_.scope = 0;
  }
  void TearDown() override {
    if (context_.module != nullptr) return_stacks(context_);
  }
  // Entry 0 for the instruction at `position` of `f` on the context's own frame.
  std::uint32_t run_at(std::uint32_t position) {
    return execute_one(&native_, context_.stack.frame(), LOCALS, module::index_of(function_), position);
  }
  std::uint64_t& local(std::uint32_t n) { return context_.stack.frame()[n]; }
  ScalarDriver& driver() { return design_.kernel().drivers[module::index_of(driver_)]; }
  const std::vector<reports::ErrorEntry>& errors() { return design_.kernel().reports.errors; }

  runtime::testing::TestDesign design_;
  std::optional<api::ProcessContext> process_;
  InterpreterContext context_;
  NativeContext native_;
  std::uint32_t signal_ = 0, driver_ = 0, function_ = 0;
};

TEST_F(NativeHelpers, ControlInstructionsAreRefusedByName) {
  Assembler a;
  struct Case {
    Opcode opcode;
    std::uint32_t position;
  };
  std::vector<Case> cases;
  cases.push_back({Opcode::Branch, a.emit(Opcode::Branch, {0, 1, 0})});
  cases.push_back({Opcode::Jump, a.emit(Opcode::Jump, {0})});
  cases.push_back({Opcode::Call, a.emit(Opcode::Call, {a.constant(0), 0, mir::ABSENT_WORD, 0})});
  cases.push_back({Opcode::Return, a.emit(Opcode::Return, {})});
  cases.push_back({Opcode::Wait, a.emit(Opcode::Wait, {0, 0, 0, 1, 0, mir::ABSENT_WORD})});
  cases.push_back({Opcode::YieldPoint, a.emit(Opcode::YieldPoint, {})});
  cases.push_back({Opcode::EnterNative, a.emit(Opcode::EnterNative, {0})});
  cases.push_back({Opcode::Invalid, a.emit(Opcode::Invalid, {})});
  start(a);
  for (const Case& c : cases) {
    std::string name(mir::opcode_name(c.opcode));
    EXPECT_DEATH(run_at(c.position), name + " is a control instruction") << name;
  }
}

TEST_F(NativeHelpers, ConditionalBranchesOnlyStoreTheirCondition) {
  Assembler a;
  auto equal = static_cast<std::uint32_t>(mir::Predefined2sTo1s::IntegerEquality);
  auto negate = static_cast<std::uint32_t>(mir::Predefined1sTo1s::BooleanNot);
  std::uint32_t same = a.emit(Opcode::BranchOn2s, {byte_word(equal), a.constant(4), a.constant(4), 1, 0});
  std::uint32_t differ =
      a.emit(Opcode::BranchOn2s, {byte_word(equal, 1), a.constant(4), a.constant(5), 2, 0});
  std::uint32_t unary = a.emit(Opcode::BranchOn1s, {byte_word(negate), a.constant(0), 3, 0});
  std::uint32_t plus = a.emit(Opcode::CallPredefined2sTo1s,
                              {byte_word(static_cast<std::uint32_t>(mir::Predefined2sTo1s::IntegerPlus)),
                               a.constant(40), a.constant(2), 4});
  start(a);
  EXPECT_EQ(run_at(same), 0u);
  EXPECT_EQ(run_at(differ), 0u);
  EXPECT_EQ(run_at(unary), 0u);
  EXPECT_EQ(run_at(plus), 0u);
  EXPECT_EQ(local(1), 1u);
  EXPECT_EQ(local(2), 0u);
  EXPECT_EQ(local(3), 1u);
  EXPECT_EQ(local(4), 42u);
  EXPECT_EQ(context_.pc, 0u);
}

TEST_F(NativeHelpers, ScalarTransactionsCheckDelayAndRejectFirst) {
  Assembler a;
  // ScheduleTransactionsScalar: driver, count, reject word, site, value, delay.
  std::uint32_t driver_word = a.constant(0);
  std::uint32_t transport = a.emit(Opcode::ScheduleTransactionsScalar,
                                   {driver_word, 1, mir::TRANSPORT_WORD, 0, a.constant(7), a.constant(0)});
  std::uint32_t inertial = a.emit(Opcode::ScheduleTransactionsScalar,
                                  {driver_word, 1, mir::ABSENT_WORD, 0, a.constant(8), a.constant(5)});
  std::uint32_t late_reject = a.emit(Opcode::ScheduleTransactionsScalar,
                                     {driver_word, 1, a.constant(6), 0, a.constant(9), a.constant(5)});
  std::uint32_t negative = a.emit(
      Opcode::ScheduleTransactionsScalar,
      {driver_word, 1, a.constant(~std::uint64_t{0}), 0, a.constant(9), a.constant(~std::uint64_t{0})});
  start(a);
  EXPECT_EQ(run_at(transport), 0u);
  EXPECT_EQ(driver().next_time, 100);
  EXPECT_EQ(driver().next_value, 7u);
  EXPECT_EQ(run_at(inertial), 0u);
  EXPECT_EQ(driver().next_time, 105);
  EXPECT_EQ(driver().next_value, 8u);
  EXPECT_TRUE(errors().empty());
  EXPECT_EQ(run_at(late_reject), 1u);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0].message, "reject time is greater than the first delay");
  EXPECT_EQ(run_at(negative), 1u);
  ASSERT_EQ(errors().size(), 2u);
  EXPECT_EQ(errors()[1].message, "negative delay in a waveform element");
  EXPECT_EQ(driver().next_value, 8u);
}

TEST_F(NativeHelpers, ReportsThatEndTheRunFailAndEnvironmentControlIsFatal) {
  Assembler a;
  std::uint32_t text = a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 1});
  std::uint64_t character = memory::make_address(
      memory::Segment::ReadOnlyHeap, design_.module().builtin_layout(module::BuiltinLayout::Character));
  std::uint32_t layout =
      a.emit(Opcode::CreateArrayLayout,
             {a.constant(1), a.constant(1), a.constant(2), a.constant(1), a.constant(character), 0, 0, 0, 2});
  std::uint32_t failure = a.emit(Opcode::Report, {byte_word(0), 1, 2, a.constant(3), 0});
  std::uint32_t stop = a.emit(Opcode::EnvControl, {byte_word(0), a.constant(0)});
  start(a);
  context_.stack.frame()[0] = 0;
  ASSERT_EQ(run_at(text), 0u);
  ASSERT_EQ(run_at(layout), 0u);
  EXPECT_EQ(run_at(failure), 1u);
  EXPECT_DEATH(run_at(stop), "EnvControl in native code exits with Stopped");
}

TEST_F(NativeHelpers, InstructionsOfAnotherFunctionRunOnTheNativeFrame) {
  Assembler a;
  a.emit(Opcode::Return, {});
  Assembler b;
  std::uint32_t reserve = b.emit(Opcode::ReserveTsp, {b.constant(12), 1, 0, 2});
  std::uint32_t copy = b.emit(Opcode::CopyScalar, {b.constant(99), 3});
  std::uint32_t other = design_.module().functions.declare();
  b.define(design_.module(), other, 0, 0, 4);
  start(a);
  native_.tsp_mark = 0;
  context_.tsp_mark = 0;
  std::vector<std::uint64_t> frame(4, 0);
  CallStack::FrameView before = context_.stack.frame_view();
  const std::uint32_t before_function = context_.function_id;
  EXPECT_EQ(execute_one(&native_, frame.data(), 4, module::index_of(other), reserve), 0u);
  EXPECT_EQ(execute_one(&native_, frame.data(), 4, module::index_of(other), copy), 0u);
  EXPECT_EQ(frame[2], memory::make_address(memory::Segment::TempStack, 0));
  EXPECT_EQ(frame[3], 99u);
  EXPECT_EQ(native_.tsp_mark, 16u);
  EXPECT_EQ(context_.tsp_mark, 0u);
  EXPECT_EQ(context_.function_id, before_function);
  EXPECT_EQ(context_.scope_id, 0xFFFFFFFFu);
  EXPECT_EQ(context_.stack.frame_view().data, before.data);
  EXPECT_EQ(context_.stack.frame_view().size, before.size);
  EXPECT_FALSE(context_.stack.native_frames);
  EXPECT_DEATH(execute_one(&native_, frame.data(), 4, 0xFFFFFFFFu, 0), "native code passes a function ID");
  EXPECT_DEATH(execute_one(&native_, nullptr, 4, module::index_of(other), 0), "native code passes its frame");
  // A native function called without a scope runs its interpreted instructions without one.
  native_.scope = 0xFFFFFFFFu;
  EXPECT_EQ(execute_one(&native_, frame.data(), 4, module::index_of(other), copy), 0u);
  EXPECT_EQ(frame[3], 99u);
}

TEST_F(NativeHelpers, TempStackReservations) {
  Assembler a;
  start(a);
  EXPECT_EQ(reserve_tsp(&native_, 0x80000001u), 0u);
  EXPECT_EQ(reserve_tsp(&native_, std::uint64_t{1} << 32), 0u);
  EXPECT_EQ(reserve_tsp(&native_, 1), memory::make_address(memory::Segment::TempStack, 0));
  EXPECT_EQ(context_.temp.top(), 8u);
  EXPECT_EQ(native_.tsp_mark, 0u);
}

TEST_F(NativeHelpers, ScalarSchedulingEntryRejectsWithoutReporting) {
  Assembler a;
  start(a);
  std::uint32_t index = module::index_of(driver_);
  EXPECT_EQ(schedule_scalar(&native_, index, 5, 10, 11, 2), 1u);
  EXPECT_EQ(schedule_scalar(&native_, index, 5, -1, 0, 1), 1u);
  EXPECT_EQ(driver().next_time, -1);
  EXPECT_EQ(schedule_scalar(&native_, index, 5, 10, 11, 1), 0u);
  EXPECT_EQ(driver().next_time, 110);
  EXPECT_EQ(driver().next_value, 5u);
  EXPECT_TRUE(errors().empty());
  EXPECT_EQ(driver_read_scalar(index), 0u);
  EXPECT_DEATH(driver_read_scalar(0xFFFFFFFFu), "a driver ID");
}

TEST_F(NativeHelpers, LookupsChecksAndSizes) {
  Assembler a;
  start(a);
  // An ascending array 1 to 3 of bytes on the temp stack.
  std::uint64_t element = design_.module().builtin_layout(module::BuiltinLayout::Character);
  auto layout = create_array_layout(context_, 1, 1, 3, true,
                                    memory::make_address(memory::Segment::ReadOnlyHeap, element), {});
  ASSERT_TRUE(layout.has_value());
  std::uint64_t base = reserve_tsp(&native_, 3);
  std::uint64_t results[2] = {77, 77};
  EXPECT_EQ(index_lookup(&native_, base, *layout, 4, results), 1u);
  EXPECT_EQ(results[0], 77u);
  EXPECT_EQ(index_lookup(&native_, base, *layout, 2, results), 0u);
  EXPECT_EQ(results[0], base + 1);
  // Element 3 read as an unsigned and as a signed byte; index 0 lies outside the array.
  std::memset(native_pointer(context_, base, "the array"), 0xF0, 3);
  std::uint64_t element_word = 77;
  EXPECT_EQ(scalar_element(&native_, base, *layout, 0, 0, &element_word), 1u);
  EXPECT_EQ(element_word, 77u);
  EXPECT_EQ(scalar_element(&native_, base, *layout, 3, 0, &element_word), 0u);
  EXPECT_EQ(element_word, 0xF0u);
  EXPECT_EQ(scalar_element(&native_, base, *layout, 3, 1, &element_word), 0u);
  EXPECT_EQ(element_word, static_cast<std::uint64_t>(-16));
  EXPECT_EQ(
      array_attribute_of(&native_, *layout, static_cast<std::uint32_t>(mir::ArrayAttributeKind::Length)), 3u);
  WordPair size = layout_size_of(&native_, *layout);
  EXPECT_EQ(size.first, 3u);
  EXPECT_EQ(size.second, 3u);
  WordPair byte = layout_size_of(&native_, memory::make_address(memory::Segment::ReadOnlyHeap, element));
  EXPECT_EQ(byte.first, 1u);
  EXPECT_EQ(byte.second, 0u);
  EXPECT_EQ(check_element_match(&native_, *layout, *layout), 0u);
  EXPECT_DEATH(index_lookup(&native_, 0, *layout, 1, results), "composite base pointer should be non-null");
  EXPECT_DEATH(check_subtype(&native_, 1, 0), "layout pointer should be non-null");
  EXPECT_DEATH(check_composite_subtype(&native_, base, *layout, *layout, 0, 0xFFFFFFFFu),
               "native code passes a report site");
  EXPECT_EQ(check_composite_subtype(&native_, base, *layout, *layout, 1, 0), 0u);
  std::uint64_t words[2] = {};
  EXPECT_DEATH(call_ieee(&native_, 0, 0, words, 0, 1, 8, 0, results), "a frame buffer holds a value");
  EXPECT_DEATH(call_ieee(&native_, 0, 0xFFFFFFFFu, words, 0, 1, 0, 0, results),
               "native code passes a report site");
  native_.scope = 0xFFFFFFFFu;
  EXPECT_DEATH(constant_lookup_scalar(&native_, 0), "the context has a scope");
  EXPECT_DEATH(constant_lookup_scalar(&native_, 0xFFFFFFFFu), "a scoped constant ID");
}

TEST_F(NativeHelpers, ConcatenationOperandKindsAndBuffers) {
  Assembler a;
  start(a);
  std::uint64_t block[8] = {4, 0, 0, 0, 0, 0, 1, 1};
  std::uint64_t results[2] = {};
  EXPECT_DEATH(concatenate_operands(&native_, block, 0, 0, results),
               "native code passes a concatenation operand kind");
  block[0] = 2;
  EXPECT_DEATH(concatenate_operands(&native_, block, 8, 0, results), "a frame buffer holds a value");
}

}  // namespace
}  // namespace runtime::interpreter::native
