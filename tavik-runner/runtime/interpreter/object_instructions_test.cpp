// Access values, default values, and signal and driver lookups through the scope tables, run by both loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/module/constants.h"
#include "runtime/module/scope_entries.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::byte_word;

constexpr std::uint32_t GLOBAL_0 = 0x7FFFFFFFu;  // entry 0 of the global scope
constexpr std::uint32_t GLOBAL_1 = 0x7FFFFFFEu;
constexpr std::uint32_t LOCAL_1 = 0xFFFFFFFEu;  // entry 1 of the instance's scope
constexpr std::uint32_t LOCAL_2 = 0xFFFFFFFDu;

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

std::uint64_t node(module::Module& module, const mir::layouts::LayoutHeader& header) {
  return read_only(module::push_layout_node(module.read_only_heap, header).value());
}

// Runs `code` as function 0 with `results` result locals out of `locals`; the words, or none with the end
// reason in `error`.
std::optional<std::vector<std::uint64_t>> run_0(module::Module& module, Assembler& code,
                                                std::uint32_t results, std::uint32_t locals,
                                                std::string* error = nullptr) {
  code.define(module, 0xFFFFFFFFu, 0, results, locals);
  api::Function0Record record;
  auto result = run_function_0(module, record, 0xFFFFFFFFu);
  module.functions.reset_function_0();
  if (error != nullptr) *error = record.end.message;
  if (!result) return std::nullopt;
  std::vector<std::uint64_t> words(result->words.begin(), result->words.end());
  release_stacks(std::move(*result));
  return words;
}

TEST(ObjectInstructions, AllocationsStartAtTheLeftValueOfTheirSubtype) {
  auto owner = module::Module::create({}).value();
  module::Module& module = *owner;
  std::uint64_t up = node(module, mir::layouts::DiscreteLayout{1, 10, true, mir::AccessType::I32});
  std::uint64_t down = node(module, mir::layouts::DiscreteLayout{10, 1, false, mir::AccessType::I32});
  std::uint64_t real = node(module, mir::layouts::FpLayout{-1.5, 2.0, true});
  // A record of a descending integer and an array 0 to 2 of reals.
  std::uint64_t reals = node(module, mir::layouts::ArrayLayout{0, 2, 8, (24u << 1) | 1, real});
  auto record_offset = module.read_only_heap.allocate(
      mir::layouts::LAYOUT_RECORD_BYTES + 2 * mir::layouts::RECORD_FIELD_BYTES, 3);
  std::byte* record = module.read_only_heap.base() + record_offset->offset;
  mir::layouts::write_layout(record, mir::layouts::RecordLayoutHeader{2, 32});
  mir::layouts::write_field(record, 0, {0, down});
  mir::layouts::write_field(record, 1, {8, reals});

  Assembler a;
  a.emit(Opcode::Allocate, {a.constant(up), 0});
  a.emit(Opcode::AllocationLookup, {0, 1, 2, 0});
  a.emit(Opcode::Load, {1, 5, 3});  // I32
  a.emit(Opcode::Allocate, {a.constant(read_only(record_offset->offset)), 4});
  a.emit(Opcode::AllocationLookup, {4, 5, 6, 0});
  a.emit(Opcode::Load, {5, 5, 7});
  a.emit(Opcode::OffsetPointer, {5, a.constant(24), 8});
  a.emit(Opcode::Load, {8, 6, 9});  // the last real
  a.emit(Opcode::Deallocate, {0});
  a.emit(Opcode::Deallocate, {a.constant(0)});
  a.emit(Opcode::Return, {});
  auto words = run_0(module, a, 10, 10);
  ASSERT_TRUE(words.has_value());
  EXPECT_NE((*words)[0], 0u);
  EXPECT_EQ(memory::segment_tag((*words)[1]), 1u);
  EXPECT_EQ((*words)[3], 1u);
  EXPECT_EQ((*words)[7], 10u);
  double last;
  std::memcpy(&last, &(*words)[9], 8);
  EXPECT_EQ(last, -1.5);

  // A copy of a value, and DefaultInit over it.
  Assembler b;
  b.emit(Opcode::Allocate, {b.constant(up), 0});
  b.emit(Opcode::AllocationLookup, {0, 1, 2, 0});
  b.emit(Opcode::CopyScalar, {b.constant(7), 6});
  b.emit(Opcode::Store, {6, 1, 5});
  b.emit(Opcode::AllocateFrom, {1, 2, 3});
  b.emit(Opcode::AllocationLookup, {3, 4, 5, 0});
  b.emit(Opcode::Load, {4, 5, 6});
  b.emit(Opcode::DefaultInit, {1, 2});
  b.emit(Opcode::Load, {1, 5, 7});
  b.emit(Opcode::Return, {});
  words = run_0(module, b, 8, 8);
  ASSERT_TRUE(words.has_value());
  EXPECT_NE((*words)[3], (*words)[0]);
  EXPECT_EQ((*words)[6], 7u);
  EXPECT_EQ((*words)[7], 1u);

  Assembler c;
  c.emit(Opcode::AllocationLookup, {c.constant(0), 0, 1, 0});
  c.emit(Opcode::Return, {});
  EXPECT_DEATH(run_0(module, c, 0, 2), "access value should not be null");

  // The object that another access value still designates after it was freed.
  Assembler d;
  d.emit(Opcode::Allocate, {d.constant(up), 0});
  d.emit(Opcode::CopyScalar, {0, 1});
  d.emit(Opcode::Deallocate, {0});
  d.emit(Opcode::AllocationLookup, {1, 2, 3, 4});
  d.emit(Opcode::Return, {});
  std::string error;
  EXPECT_FALSE(run_0(module, d, 0, 4, &error).has_value());
  EXPECT_EQ(error, "dereference of an access value whose object was deallocated");
}

// Signals 5 and 6 with direct drivers; the global scope names signal 0 (scalar) and both (an array of two
// with byte values); the instance's scope names the second driver (scalar) and both.
class SignalLookups : public ::testing::Test {
 protected:
  SignalLookups() {
    module::Module& module = design_.module();
    signals_ = {design_.signal(5), design_.signal(6)};
    drivers_ = {design_.direct_driver(signals_[0]), design_.direct_driver(signals_[1])};
    std::uint64_t id = read_only(module.builtin_layout(module::BuiltinLayout::Id));
    std::uint64_t character = read_only(module.builtin_layout(module::BuiltinLayout::Character));
    std::uint64_t ids = node(module, mir::layouts::ArrayLayout{0, 1, 4, (8u << 1) | 1, id});
    std::uint64_t values = node(module, mir::layouts::ArrayLayout{0, 1, 1, (2u << 1) | 1, character});
    // A scalar's ID array holds its ID; the leaves of a composite's ID view hold the kernel-table indexes
    // that signal operands carry.
    auto scalar =
        module::id_layout(module, std::vector<std::uint32_t>{module::index_of(signals_[0])}, id).value();
    auto pair = module::id_layout(module, signals_, ids).value();
    module::set_signal_entry(module.global_scope, GLOBAL_0, {0, 0, scalar.data, scalar.layout});
    module::set_signal_entry(module.global_scope, GLOBAL_1,
                             {0, memory::segment_offset(values), pair.data, pair.layout});
    module::ScopeTables instance;
    auto driver =
        module::id_layout(module, std::vector<std::uint32_t>{module::index_of(drivers_[1])}, id).value();
    module::set_driver_entry(instance, LOCAL_1, {0, 0, driver.data, driver.layout});
    driver_pair_ = module::id_layout(module, drivers_, ids).value();
    module::set_driver_entry(instance, LOCAL_2, {0, 0, driver_pair_.data, driver_pair_.layout});
    signal_pair_ = pair;
    values_ = values;
    instance_ = module.add_instance(std::move(instance));
  }

  runtime::testing::TestDesign design_;
  std::vector<std::uint32_t> signals_;
  std::vector<std::uint32_t> drivers_;
  std::uint32_t instance_ = 0;
  module::PlacedData driver_pair_;
  module::PlacedData signal_pair_;
  std::uint64_t values_ = 0;
};

// Once the module is locked, composite lookups take their views from the run-time scope tables, the same
// views as the module's entries; a scalar entry looked up as a composite still gets its one-word view.
TEST_F(SignalLookups, CompositeLookupsOfALockedModule) {
  module::Module& module = design_.module();
  Assembler a;
  a.emit(Opcode::DriverIdLookup, {a.constant(LOCAL_2), 0, 1, mir::ABSENT_WORD});
  a.emit(Opcode::SignalIdLookup, {a.constant(GLOBAL_1), 2, 3, 4});
  a.emit(Opcode::SignalIdLookup, {a.constant(GLOBAL_0), 5, 6, mir::ABSENT_WORD});
  a.emit(Opcode::Return, {});
  std::uint32_t function = module.functions.declare();
  a.define(module, function, 0, 7, 7);
  module.lock();
  ASSERT_TRUE(module.runtime_scopes);
  Kernel& kernel = design_.start();
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, function);
  auto result = run_function(context, instance_, {});
  ASSERT_TRUE(result.has_value());
  const auto& words = result->words;
  EXPECT_EQ(words[0], read_only(driver_pair_.data));
  EXPECT_EQ(words[1], read_only(driver_pair_.layout));
  EXPECT_EQ(words[2], read_only(signal_pair_.data));
  EXPECT_EQ(words[3], read_only(signal_pair_.layout));
  EXPECT_EQ(words[4], values_);
  std::uint32_t scalar_id = 0;
  std::memcpy(&scalar_id, native_pointer(context, words[5], "scalar view"), 4);
  EXPECT_EQ(scalar_id, signals_[0]);
  EXPECT_EQ(words[6], read_only(module.builtin_layout(module::BuiltinLayout::Id)));
  release_stacks(std::move(*result));
}

TEST_F(SignalLookups, ScalarAndCompositeLookupsInAProcess) {
  module::Module& module = design_.module();
  Assembler a;
  a.emit(Opcode::SignalIdLookupScalar, {a.constant(GLOBAL_0), 0});
  a.emit(Opcode::SignalPropertyScoped, {a.constant(GLOBAL_0), 1, byte_word(0), 2});
  a.emit(Opcode::SignalIdLookup, {a.constant(GLOBAL_1), 3, 4, 5});
  a.emit(Opcode::SignalProperty, {3, 4, byte_word(0), 5, mir::ABSENT_WORD, 6});
  a.emit(Opcode::Load, {6, 0, 7});
  a.emit(Opcode::OffsetPointer, {6, a.constant(1), 8});
  a.emit(Opcode::Load, {8, 0, 9});
  a.emit(Opcode::DriverIdLookupScalar, {a.constant(LOCAL_1), 10});
  a.emit(Opcode::ScheduleTransactionsScalarScoped,
         {a.constant(LOCAL_1), 11, 1, mir::TRANSPORT_WORD, 0, a.constant(9), a.constant(10)});
  a.emit(Opcode::SignalProperty, {3, 4, byte_word(1), 5, mir::ABSENT_WORD, 12});
  a.emit(Opcode::Load, {12, 0, 13});
  a.emit(Opcode::OffsetPointer, {12, a.constant(1), 14});
  a.emit(Opcode::Load, {14, 0, 15});
  a.emit(Opcode::Return, {});
  std::uint32_t function = module.functions.declare();
  a.define(module, function, 0, 16, 16);
  module.lock();
  Kernel& kernel = design_.start();
  kernel.now = 50;
  // Signal 1 changed last from 4; signal 0 earlier from 3.
  kernel.signals[0].event_time = 10;
  kernel.signals[0].last_value = 3;
  kernel.signals[1].event_time = 20;
  kernel.signals[1].last_value = 4;
  api::ProcessContext process(kernel, 0);
  InterpreterContext context = make_context(module, function);
  auto result = run_function(context, instance_, {});
  ASSERT_TRUE(result.has_value());
  const auto& words = result->words;
  EXPECT_EQ(words[0], module::index_of(signals_[0]));
  EXPECT_EQ(words[1], module::index_of(signals_[0]));
  EXPECT_EQ(words[2], 5u);
  EXPECT_EQ(words[7], 5u);
  EXPECT_EQ(words[9], 6u);
  EXPECT_EQ(words[10], module::index_of(drivers_[1]));
  EXPECT_EQ(words[11], module::index_of(drivers_[1]));
  EXPECT_EQ(words[13], 5u);  // 'LAST_VALUE: only the latest event counts
  EXPECT_EQ(words[15], 4u);
  ScalarDriver& driver = kernel.drivers[module::index_of(drivers_[1])];
  EXPECT_EQ(driver.next_time, 60);
  EXPECT_EQ(driver.next_value, 9u);
  release_stacks(std::move(*result));
}

TEST_F(SignalLookups, ElaborationChecksTheOrderOfDeclarations) {
  module::Module& module = design_.module();
  std::string error;
  Assembler pending;
  pending.emit(Opcode::SignalIdLookupScalar, {pending.constant(0x7FFFFFFDu), 0});
  pending.emit(Opcode::Return, {});
  EXPECT_FALSE(run_0(module, pending, 1, 1, &error).has_value());
  EXPECT_EQ(error, "object accessed before its declaration is elaborated");

  Assembler lookups;
  lookups.emit(Opcode::SignalIdLookupScalar, {lookups.constant(GLOBAL_0), 0});
  lookups.emit(Opcode::SignalIdLookup, {lookups.constant(GLOBAL_1), 1, 2, mir::ABSENT_WORD});
  lookups.emit(Opcode::Return, {});
  auto words = run_0(module, lookups, 3, 3, &error);
  ASSERT_TRUE(words.has_value()) << error;
  EXPECT_EQ((*words)[0], module::index_of(signals_[0]));
  EXPECT_EQ(memory::segment_tag((*words)[1]), 2u);

  Assembler property;
  property.emit(Opcode::SignalPropertyScoped, {property.constant(GLOBAL_0), 0, byte_word(0), 1});
  property.emit(Opcode::Return, {});
  EXPECT_FALSE(run_0(module, property, 0, 2, &error).has_value());
  EXPECT_EQ(error, "signal read during elaboration");

  Assembler no_values;
  no_values.emit(Opcode::SignalIdLookup, {no_values.constant(GLOBAL_0), 0, 1, 2});
  no_values.emit(Opcode::Return, {});
  EXPECT_DEATH(run_0(module, no_values, 0, 3), "the ID view of a composite lookup has no value layout");
}

// A wait on a scalar signal and on a composite one senses every leaf once.
TEST_F(SignalLookups, WaitsOnCompositeSignals) {
  module::Module& module = design_.module();
  std::uint32_t third = design_.signal(7);
  std::uint32_t process =
      design_.process([](runtime::testing::ProcessRun&) { return ProcessOutcome::Suspended; });
  Assembler a;
  a.emit(Opcode::SignalIdLookup, {a.constant(GLOBAL_1), 0, 1, mir::ABSENT_WORD});
  std::uint32_t wait = a.emit(Opcode::Wait, {0, a.constant(0), 2u | 1u << 16, 3, 4, mir::ABSENT_WORD});
  a.emit_word(a.constant(module::index_of(third)));
  a.emit_word(a.constant(module::index_of(signals_[0])));
  a.emit_word(0);
  a.emit_word(1);
  a.patch(wait, (7u + 4u) << 16 | mir::opcode_number(Opcode::Wait));
  a.emit(Opcode::Return, {});
  std::uint32_t function = module.functions.declare();
  a.define(module, function, 0, 0, 2);
  module.lock();
  Kernel& kernel = design_.start();
  api::ProcessContext context_of_process(kernel, process);
  InterpreterContext context = make_context(module, function);
  context.scope_id = instance_;
  context.stack.enter(2, {});
  EXPECT_EQ(execute_process_code(context, true), ExecutionStatus::Suspended);
  std::vector<std::uint32_t> sensed;
  for (const Sensed& entry : kernel.waits[module::index_of(process)].sensitivity)
    sensed.push_back(entry.signal_id);
  std::sort(sensed.begin(), sensed.end());
  std::vector<std::uint32_t> expected = {third, signals_[0], signals_[1]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sensed, expected);
  return_stacks(context);
}

// A wait on the static sensitivity alone ends the dynamic sensitivity of the wait before it and arms no
// timeout.
TEST_F(SignalLookups, StaticWaitDropsTheDynamicSensitivity) {
  module::Module& module = design_.module();
  std::uint32_t process =
      design_.process([](runtime::testing::ProcessRun&) { return ProcessOutcome::Suspended; });
  Assembler dynamic;
  std::uint32_t wait = dynamic.emit(Opcode::Wait, {1, dynamic.constant(10), 1u, 3, 4, mir::ABSENT_WORD});
  dynamic.emit_word(dynamic.constant(module::index_of(signals_[0])));
  dynamic.patch(wait, (7u + 1u) << 16 | mir::opcode_number(Opcode::Wait));
  Assembler on_static;
  on_static.emit(Opcode::Wait, {0, on_static.constant(0), 0, 5, 4, mir::ABSENT_WORD});
  std::uint32_t first = module.functions.declare();
  dynamic.define(module, first, 0, 0, 1);
  std::uint32_t second = module.functions.declare();
  on_static.define(module, second, 0, 0, 1);
  module.lock();
  Kernel& kernel = design_.start();
  api::ProcessContext context_of_process(kernel, process);
  const ProcessWait& w = kernel.waits[module::index_of(process)];
  for (std::uint32_t function : {first, second}) {
    InterpreterContext context = make_context(module, function);
    context.scope_id = instance_;
    context.stack.enter(1, {});
    EXPECT_EQ(execute_process_code(context, true), ExecutionStatus::Suspended);
    return_stacks(context);
    if (function == first) {
      ASSERT_EQ(w.sensitivity.size(), 1u);
      EXPECT_EQ(w.sensed, 1u);
      EXPECT_EQ(w.timeout_armed, 1u);
    }
  }
  EXPECT_TRUE(w.sensitivity.empty());
  EXPECT_EQ(w.sensed, 0u);
  EXPECT_EQ(w.timeout_armed, 0u);
  EXPECT_EQ(w.wait_id, 5u);
  EXPECT_EQ(kernel.signals[module::index_of(signals_[0])].watch, 0u);
}

}  // namespace
}  // namespace runtime::interpreter
