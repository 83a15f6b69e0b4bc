#include "runtime/interpreter/composite_signals.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/api/context.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/interpreter/leaf_runs.h"
#include "runtime/module/constants.h"
#include "runtime/signals/drivers.h"
#include "runtime/test_design.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;

constexpr std::uint32_t U8 = 0, U32 = 4;

// Three signals 5, 6 and 7 with direct drivers, and their ID views on a bare context's temp stack.
class CompositeSignals : public ::testing::Test {
 protected:
  CompositeSignals() {
    for (std::uint64_t initial : {5u, 6u, 7u}) {
      signals.push_back(design.signal(initial));
      drivers.push_back(design.direct_driver(signals.back()));
    }
    context.module = &design.module();
    id_element = create_scalar_layout(context, 0, 0xFFFFFFFFu, true, U32, {});
    byte_element = create_scalar_layout(context, 0, 255, true, U8, {});
  }
  ~CompositeSignals() override { temp_stack::give_back(std::move(context.temp)); }

  // An ID view of the given IDs (kept as scalar operands carry them) with its layout.
  std::pair<std::uint64_t, std::uint64_t> view(const std::vector<std::uint32_t>& ids) {
    std::uint64_t layout = *create_array_layout(context, 4, 0, ids.size() - 1, true, id_element, {});
    auto place = context.temp.allocate(std::uint32_t{16}).value();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      std::uint32_t operand = ~ids[i];
      std::memcpy(place.pointer + 4 * i, &operand, 4);
    }
    return {place.address, layout};
  }

  runtime::testing::TestDesign design;
  std::vector<std::uint32_t> signals;
  std::vector<std::uint32_t> drivers;
  InterpreterContext context;
  std::uint64_t id_element = 0;
  std::uint64_t byte_element = 0;
};

TEST_F(CompositeSignals, DriverValuesAndReductions) {
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto [driver_view, driver_layout] = view(drivers);
  std::uint64_t bytes = *create_array_layout(context, 1, 0, 2, true, byte_element, {});
  std::uint64_t value = read_driver_values(context, driver_view, driver_layout, bytes);
  const std::byte* at = native_pointer(context, value, "value");
  EXPECT_EQ(std::to_integer<int>(at[0]), 5);
  EXPECT_EQ(std::to_integer<int>(at[2]), 7);

  auto [signal_view, signal_layout] = view(signals);
  EXPECT_EQ(reduce_signal_property(context, 2, signal_view, signal_layout), 0x7FFFFFFFFFFFFFFFu);  // no event
  EXPECT_EQ(reduce_signal_property(context, 4, signal_view, signal_layout), 0u);
  EXPECT_DEATH((void)reduce_signal_property(context, 0, signal_view, signal_layout),
               "Value is not a scalar reduction");
}

// A value that the temp stack has no room for is answered as 0, which the instructions report as the located
// error, not the end of the run.
TEST_F(CompositeSignals, ValuesBeyondTheTempStackAreRefused) {
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto [signal_view, signal_layout] = view(signals);
  auto [driver_view, driver_layout] = view(drivers);
  std::uint64_t bytes = *create_array_layout(context, 1, 0, 2, true, byte_element, {});
  context.temp.reset_to(static_cast<std::uint32_t>(temp_stack::TempStack::TOTAL_SIZE - 16));
  EXPECT_EQ(read_signal_values(context, 0, signal_view, signal_layout, bytes), 0u);
  EXPECT_EQ(read_signal_values(context, 1, signal_view, signal_layout, bytes), 0u);
  EXPECT_EQ(read_driver_values(context, driver_view, driver_layout, bytes), 0u);
}

// A leaf of a signal view that names no signal is fatal when the values are read, not read from outside
// the signal table.
TEST_F(CompositeSignals, ValueReadOfAViewWithoutASignalFails) {
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto [ids, layout] = view({signals[0], signals[1], signals[2]});
  std::uint32_t invalid = 0xFFFFFFFFu;
  std::memcpy(native_pointer(context, ids, "ids") + 4, &invalid, 4);
  std::uint64_t bytes = *create_array_layout(context, 1, 0, 2, true, byte_element, {});
  EXPECT_DEATH((void)read_signal_values(context, 0, ids, layout, bytes),
               "a signal index names an entry of the signal table");
}

TEST_F(CompositeSignals, LeavesOfRecordsPairInFieldOrder) {
  auto [ids, ids_layout] = view({signals[0], signals[1], signals[2]});
  std::uint64_t pair_layout = *create_array_layout(context, 4, 0, 1, true, id_element, {});
  const FieldDescriptor id_fields[] = {{4, 2, id_element}, {8, 2, pair_layout}};
  std::uint64_t record_ids = create_record_layout(context, id_fields, {});
  std::uint64_t value_pair = *create_array_layout(context, 1, 3, 2, false, byte_element, {});
  const FieldDescriptor value_fields[] = {{1, 0, byte_element}, {2, 0, value_pair}};
  std::uint64_t record_values = create_record_layout(context, value_fields, {});
  auto values = context.temp.allocate(std::uint32_t{8}).value();
  const unsigned char bytes[] = {10, 20, 30};
  std::memcpy(values.pointer, bytes, 3);
  Leaves leaves;
  EXPECT_FALSE(pair_leaves(context, make_cursor(context, ids, record_ids),
                           make_cursor(context, values.address, record_values), leaves));
  ASSERT_EQ(leaves.size(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(leaves[i].entity, ~signals[i]);
    EXPECT_EQ(leaves[i].value, bytes[i]);
  }
  // Arrays of different lengths stop the walk.
  EXPECT_TRUE(pair_leaves(context, make_cursor(context, ids, ids_layout),
                          make_cursor(context, values.address, value_pair), leaves));

  std::uint32_t invalid = 0xFFFFFFFFu;
  std::memcpy(native_pointer(context, ids, "ids"), &invalid, 4);
  EXPECT_DEATH(view_leaves(context, make_cursor(context, ids, ids_layout), leaves),
               "entity ID should be valid");
}

// Arrays of arrays and arrays of records: each element repeats the first one's leaves at its own offset,
// with the value's strides apart from the view's.
TEST_F(CompositeSignals, NestedArraysReadInElementOrder) {
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto [ids, unused] = view({signals[2], signals[0], signals[1], signals[0]});
  std::uint64_t id_pair = *create_array_layout(context, 4, 0, 1, true, id_element, {});
  std::uint64_t id_pairs = *create_array_layout(context, 8, 0, 1, true, id_pair, {});
  std::uint64_t byte_pair = *create_array_layout(context, 1, 1, 0, false, byte_element, {});
  std::uint64_t byte_pairs = *create_array_layout(context, 2, 0, 1, true, byte_pair, {});
  std::uint64_t value = read_signal_values(context, 0, ids, id_pairs, byte_pairs);
  const std::byte* at = native_pointer(context, value, "value");
  const int expected[] = {7, 5, 6, 5};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(std::to_integer<int>(at[k]), expected[k]) << k;

  const FieldDescriptor id_fields[] = {{4, 2, id_element}, {4, 2, id_element}};
  std::uint64_t id_record = create_record_layout(context, id_fields, {});
  std::uint64_t id_records = *create_array_layout(context, 8, 0, 1, true, id_record, {});
  std::uint64_t word_element = create_scalar_layout(context, 0, 0xFFFFFFFFu, true, U32, {});
  const FieldDescriptor value_fields[] = {{1, 0, byte_element}, {4, 2, word_element}};
  std::uint64_t value_record = create_record_layout(context, value_fields, {});
  std::uint64_t value_records = *create_array_layout(context, 8, 0, 1, true, value_record, {});
  auto values = context.temp.allocate(std::uint32_t{16}).value();
  const std::uint32_t words[] = {11, 12, 13, 14};
  for (int k = 0; k < 4; ++k) {
    if (k % 2 == 0) {
      values.pointer[4 * k] = static_cast<std::byte>(words[k]);
    } else {
      std::memcpy(values.pointer + 4 * k, &words[k], 4);
    }
  }
  Leaves leaves;
  EXPECT_FALSE(pair_leaves(context, make_cursor(context, ids, id_records),
                           make_cursor(context, values.address, value_records), leaves));
  const std::uint32_t order[] = {2, 0, 1, 0};
  ASSERT_EQ(leaves.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(leaves[k].entity, ~signals[order[k]]) << k;
    EXPECT_EQ(leaves[k].value, words[k]) << k;
  }
  // Inner arrays of different lengths stop the walk at the first element.
  EXPECT_TRUE(pair_leaves(
      context, make_cursor(context, ids, id_pairs),
      make_cursor(context, values.address,
                  *create_array_layout(context, 1, 0, 1, true,
                                       *create_array_layout(context, 1, 0, 2, true, byte_element, {}), {})),
      leaves));
  EXPECT_TRUE(leaves.empty());
}

// Views and values of read-only layouts keep their leaf runs for the run: a second read finds them and
// still reads the signals' current values; layouts elsewhere are walked at each use.
TEST_F(CompositeSignals, ReadOnlyLayoutsKeepTheirRuns) {
  namespace layouts = mir::layouts;
  module::Module& owner = design.module();
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(module::push_layout_node(owner.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  // Arrays of one-element arrays, whose runs come from a walk of the layouts, and plain vectors, whose one
  // run comes from the two records.
  std::uint64_t id_one = node(layouts::ArrayLayout{0, 0, 4, 4 << 1 | 1, id_word});
  std::uint64_t byte_one = node(layouts::ArrayLayout{0, 0, 1, 1 << 1 | 1, byte_word});
  std::uint64_t id_array = node(layouts::ArrayLayout{0, 2, 4, 12 << 1 | 1, id_one});
  std::uint64_t byte_array = node(layouts::ArrayLayout{2, 0, 1, 3 << 1, byte_one});
  const std::uint32_t ids[] = {signals[2], signals[1], signals[0]};
  std::uint64_t view = read_only(module::id_layout(owner, ids, id_array).value().data);
  std::uint64_t id_vector = node(layouts::ArrayLayout{0, 2, 4, 12 << 1 | 1, id_word});
  std::uint64_t byte_vector = node(layouts::ArrayLayout{2, 0, 1, 3 << 1, byte_word});
  std::uint64_t vector_view = read_only(module::id_layout(owner, ids, id_vector).value().data);
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto read = [&] {
    const std::byte* at =
        native_pointer(context, read_signal_values(context, 0, view, id_array, byte_array), "v");
    return std::vector<int>{std::to_integer<int>(at[0]), std::to_integer<int>(at[1]),
                            std::to_integer<int>(at[2])};
  };
  EXPECT_EQ(read(), (std::vector<int>{7, 6, 5}));
  ASSERT_NE(kernel.leaf_runs, nullptr);
  EXPECT_EQ(kernel.leaf_runs->entries.size(), 1u);
  kernel.signals[module::index_of(signals[1])].value = 9;
  EXPECT_EQ(read(), (std::vector<int>{7, 9, 5}));
  EXPECT_EQ(kernel.leaf_runs->entries.size(), 1u);

  std::uint64_t temp_bytes = *create_array_layout(context, 1, 0, 2, true, byte_one, {});
  const std::byte* at =
      native_pointer(context, read_signal_values(context, 0, view, id_array, temp_bytes), "v");
  EXPECT_EQ(std::to_integer<int>(at[1]), 9);
  EXPECT_EQ(kernel.leaf_runs->entries.size(), 1u);

  for (int pass = 0; pass < 2; ++pass) {
    at = native_pointer(context, read_signal_values(context, 0, vector_view, id_vector, byte_vector), "v");
    EXPECT_EQ(std::to_integer<int>(at[0]), 7) << pass;
    EXPECT_EQ(std::to_integer<int>(at[1]), 9) << pass;
    EXPECT_EQ(std::to_integer<int>(at[2]), 5) << pass;
    EXPECT_EQ(kernel.leaf_runs->entries.size(), 2u) << pass;
  }
}

// Native code reads and drives the leaves of a view in place only when its ID layout holds them as 4-byte
// IDs packed in walk order, in the value layout's shape (or, for a record copied from signals, in its own),
// on the locked read-only heap.
TEST_F(CompositeSignals, PackedIdLayoutsAreThoseOfTheValuesShape) {
  namespace layouts = mir::layouts;
  module::Module& owner = design.module();
  auto node = [&](const layouts::LayoutHeader& header) {
    return memory::make_address(memory::Segment::ReadOnlyHeap,
                                module::push_layout_node(owner.read_only_heap, header).value());
  };
  auto record = [&](std::initializer_list<module::SizedLayout> fields) {
    return module::record_layout(owner, std::vector<module::SizedLayout>(fields)).value().layout;
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  std::uint64_t real_word = node(layouts::FpLayout{0.0, 1.0, true});
  std::uint64_t id_pair = node(layouts::ArrayLayout{1, 0, 4, 8 << 1, id_word});
  std::uint64_t byte_pair = node(layouts::ArrayLayout{1, 0, 1, 2 << 1, byte_word});
  std::uint64_t id_triple = node(layouts::ArrayLayout{0, 2, 4, 12 << 1 | 1, id_word});
  // A record of a byte, a real and a pair of bytes: its IDs one after the other, or with the second 8 bytes
  // on.
  std::uint64_t values = record({{byte_word, 1, 0}, {real_word, 8, 3}, {byte_pair, 2, 0}});
  std::uint64_t packed = record({{id_word, 4, 2}, {id_word, 4, 2}, {id_pair, 8, 2}});
  std::uint64_t spread = record({{id_word, 4, 2}, {id_word, 4, 3}, {id_pair, 8, 2}});
  std::uint64_t longer = record({{id_word, 4, 2}, {id_word, 4, 2}, {id_triple, 12, 2}});
  std::uint64_t fewer = record({{id_word, 4, 2}, {id_pair, 8, 2}});
  // A record of one byte ID alone: its leaf packed, but not 4 bytes a leaf.
  std::uint64_t narrow = record({{byte_word, 1, 0}});
  EXPECT_FALSE(packed_id_layout(context, packed, values)) << "the heap is not locked yet";
  EXPECT_FALSE(packed_id_record(context, packed)) << "the heap is not locked yet";
  owner.read_only_heap.lock();
  // A record is a packed ID record by itself, its size counting its leaves.
  EXPECT_TRUE(packed_id_record(context, packed));
  EXPECT_TRUE(packed_id_record(context, longer));
  EXPECT_FALSE(packed_id_record(context, spread));
  EXPECT_FALSE(packed_id_record(context, narrow));
  EXPECT_FALSE(packed_id_record(context, id_pair)) << "a vector";
  EXPECT_TRUE(packed_id_layout(context, packed, values));
  EXPECT_FALSE(packed_id_layout(context, spread, values));
  EXPECT_FALSE(packed_id_layout(context, longer, values));
  EXPECT_FALSE(packed_id_layout(context, fewer, values));
  EXPECT_FALSE(packed_id_layout(context, id_pair, values));
  EXPECT_TRUE(packed_id_layout(context, id_pair, byte_pair));
  std::uint64_t temp_pair = *create_array_layout(context, 4, 1, 0, false, id_word, {});
  EXPECT_FALSE(packed_id_layout(context, temp_pair, byte_pair)) << "a temp-stack layout may change";
}

// A vector of drivers zipped with a vector value of its own direction: one transaction per element in
// order; a value of another length schedules nothing.
TEST_F(CompositeSignals, VectorTransactionsPairElementByElement) {
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto [driver_view, driver_layout] = view(drivers);
  std::uint64_t bytes = *create_array_layout(context, 1, 2, 0, false, byte_element, {});
  auto values = context.temp.allocate(std::uint32_t{8}).value();
  const unsigned char written[] = {21, 22, 23};
  std::memcpy(values.pointer, written, 3);
  Time at = kernel.now + 10;
  EXPECT_FALSE(schedule_leaves(context, driver_view, driver_layout, values.address, bytes, at, 0));
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    const ScalarDriver& driver = kernel.drivers[module::index_of(drivers[i])];
    EXPECT_EQ(driver.next_time, at) << i;
    EXPECT_EQ(driver.next_value, written[i]) << i;
  }
  std::uint64_t short_bytes = *create_array_layout(context, 1, 0, 1, true, byte_element, {});
  EXPECT_TRUE(schedule_leaves(context, driver_view, driver_layout, values.address, short_bytes, at + 5, 0));
  for (std::size_t i = 0; i < drivers.size(); ++i)
    EXPECT_EQ(kernel.drivers[module::index_of(drivers[i])].next_time, at) << i;
}

// A vector of drivers scheduled from a vector of signals rotated by one place: each driver takes the value of
// the signal at its own place in the source view, at zero delay and later.
TEST_F(CompositeSignals, SignalValuesScheduledInPlaceElementByElement) {
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto [driver_view, driver_layout] = view(drivers);
  auto [source_view, source_layout] = view({signals[1], signals[2], signals[0]});
  for (Time delay : {Time{10}, Time{0}}) {
    Time at = kernel.now + delay;
    schedule_signal_values(context, driver_view, driver_layout, source_view, source_layout, at, delay);
    const std::uint64_t expected[] = {6, 7, 5};
    for (std::size_t i = 0; i < drivers.size(); ++i) {
      const ScalarDriver& driver = kernel.drivers[module::index_of(drivers[i])];
      EXPECT_EQ(driver.next_time, at) << delay << " " << i;
      EXPECT_EQ(driver.next_value, expected[i]) << delay << " " << i;
    }
  }
  auto [short_view, short_layout] = view({signals[0], signals[1]});
  EXPECT_DEATH(
      schedule_signal_values(context, driver_view, driver_layout, short_view, short_layout, kernel.now, 0),
      "a driver view is scheduled from a signal view of its length");
}

// The span of a run of ID words: consecutive indexes up or down from the first, read at the run's stride;
// gaps, other orders, a lone word and spans reaching the no-entity word have none.
TEST(EntitySpans, ScanOfIdWords) {
  struct Case {
    std::vector<std::uint32_t> words;
    std::int64_t stride_words;
    EntitySpan span;
  };
  const Case cases[] = {
      {{3, 4, 5, 6}, 1, {3, 1}}, {{6, 5, 4, 3}, 1, {6, -1}},
      {{1, 0}, 1, {1, -1}},      {{3, 9, 4, 9, 5}, 2, {3, 1}},
      {{3, 5, 7}, 1, {}},        {{3, 4, 6}, 1, {}},
      {{4, 3, 4}, 1, {}},        {{3}, 1, {}},
      {{0, 0xFFFFFFFFu}, 1, {}}, {{0xFFFFFFFEu, 0xFFFFFFFFu}, 1, {}},
  };
  for (const Case& c : cases) {
    auto count = static_cast<std::uint32_t>((c.words.size() + c.stride_words - 1) / c.stride_words);
    LeafRun run{reinterpret_cast<const std::byte*>(c.words.data()), nullptr, 4 * c.stride_words, 0, count, 0};
    EntitySpan span = EntitySpanCache::scan(run);
    EXPECT_EQ(span.step, c.span.step) << c.words.size() << " words from " << c.words[0];
    if (c.span.step != 0) {
      EXPECT_EQ(span.first, c.span.first) << c.words[0];
    }
    EntitySpanCache cache(64);
    EXPECT_EQ(cache.find(run).step, c.span.step);
    EXPECT_EQ(cache.find(run).step, c.span.step);
  }
}

// Read-only views of consecutive signals or drivers, up and down, step through the kernel's tables: reads
// give the signals' current values in view order, and transactions reach the driver each element names,
// the unchanged elements of quiet drivers only forcing the delta cycle; a view of another order takes the
// walk of its IDs to the same effect.
TEST_F(CompositeSignals, ConsecutiveViewsStepThroughTheTables) {
  namespace layouts = mir::layouts;
  module::Module& owner = design.module();
  std::vector<std::uint32_t> vector_signals;
  std::vector<std::uint32_t> vector_drivers;
  for (std::uint64_t initial : {1u, 2u, 3u, 4u}) {
    vector_signals.push_back(design.signal(initial));
    vector_drivers.push_back(design.direct_driver(vector_signals.back(), true));
  }
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(module::push_layout_node(owner.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  std::uint64_t id_vector = node(layouts::ArrayLayout{0, 3, 4, 16 << 1 | 1, id_word});
  std::uint64_t byte_vector = node(layouts::ArrayLayout{3, 0, 1, 4 << 1, byte_word});
  struct Order {
    const char* name;
    std::vector<std::size_t> elements;
    std::uint64_t signal_view = 0;
    std::uint64_t driver_view = 0;
  };
  Order orders[] = {{"up", {0, 1, 2, 3}}, {"down", {3, 2, 1, 0}}, {"other", {1, 0, 2, 3}}};
  for (Order& order : orders) {
    std::vector<std::uint32_t> signal_ids;
    std::vector<std::uint32_t> driver_ids;
    for (std::size_t e : order.elements) {
      signal_ids.push_back(vector_signals[e]);
      driver_ids.push_back(vector_drivers[e]);
    }
    order.signal_view = read_only(module::id_layout(owner, signal_ids, id_vector).value().data);
    order.driver_view = read_only(module::id_layout(owner, driver_ids, id_vector).value().data);
  }
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto values = context.temp.allocate(std::uint32_t{8}).value();
  for (const Order& order : orders) {
    for (std::size_t e = 0; e < 4; ++e) kernel.signals[module::index_of(vector_signals[e])].value = 10 + e;
    const std::byte* read = native_pointer(
        context, read_signal_values(context, 0, order.signal_view, id_vector, byte_vector), "v");
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_EQ(std::to_integer<std::size_t>(read[k]), 10 + order.elements[k]) << order.name << k;

    // At the current time: elements 1 and 3 keep their drivers' values.
    for (std::size_t k = 0; k < 4; ++k) {
      std::size_t e = order.elements[k];
      values.pointer[k] = std::byte(k % 2 == 1 ? 1 + e : 20 + e);
    }
    kernel.delta_forced = false;
    EXPECT_FALSE(
        schedule_leaves(context, order.driver_view, id_vector, values.address, byte_vector, kernel.now, 0));
    EXPECT_TRUE(kernel.delta_forced) << order.name;
    for (std::size_t k = 0; k < 4; ++k) {
      std::size_t e = order.elements[k];
      ScalarDriver& driver = kernel.drivers[module::index_of(vector_drivers[e])];
      EXPECT_EQ(driver.next_time, k % 2 == 1 ? -1 : kernel.now) << order.name << k;
      if (k % 2 == 0) {
        EXPECT_EQ(driver.next_value, 20 + e) << order.name << k;
      }
      signals::clear_pending(driver);
    }
    // Later: every element is scheduled.
    for (std::size_t k = 0; k < 4; ++k) values.pointer[k] = std::byte(30 + order.elements[k]);
    EXPECT_FALSE(schedule_leaves(context, order.driver_view, id_vector, values.address, byte_vector,
                                 kernel.now + 7, 0));
    for (std::size_t e = 0; e < 4; ++e) {
      ScalarDriver& driver = kernel.drivers[module::index_of(vector_drivers[e])];
      EXPECT_EQ(driver.next_time, kernel.now + 7) << order.name << e;
      EXPECT_EQ(driver.next_value, 30 + e) << order.name << e;
      signals::clear_pending(driver);
    }
  }
  kernel.driver_wakes = WakeList{};
}

// Spans longer than four read and schedule in groups of four and a rest: every element is read in its place,
// and a zero-delay assignment schedules exactly the elements whose values change, wherever they fall.
TEST_F(CompositeSignals, LongSpansReadAndScheduleEachElement) {
  namespace layouts = mir::layouts;
  constexpr std::uint32_t COUNT = 11;
  module::Module& owner = design.module();
  std::vector<std::uint32_t> vector_signals;
  std::vector<std::uint32_t> vector_drivers;
  for (std::uint32_t e = 0; e < COUNT; ++e) {
    vector_signals.push_back(design.signal(e % 2));
    vector_drivers.push_back(design.direct_driver(vector_signals.back(), true));
  }
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(module::push_layout_node(owner.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  std::uint64_t id_vector = node(layouts::ArrayLayout{0, COUNT - 1, 4, 4 * COUNT << 1 | 1, id_word});
  std::uint64_t byte_vector = node(layouts::ArrayLayout{COUNT - 1, 0, 1, COUNT << 1, byte_word});
  struct Order {
    const char* name;
    bool up;
    std::uint64_t signal_view = 0;
    std::uint64_t driver_view = 0;
  };
  Order orders[] = {{"up", true}, {"down", false}};
  auto element = [](const Order& order, std::uint32_t k) { return order.up ? k : COUNT - 1 - k; };
  for (Order& order : orders) {
    std::vector<std::uint32_t> signal_ids;
    std::vector<std::uint32_t> driver_ids;
    for (std::uint32_t k = 0; k < COUNT; ++k) {
      signal_ids.push_back(vector_signals[element(order, k)]);
      driver_ids.push_back(vector_drivers[element(order, k)]);
    }
    order.signal_view = read_only(module::id_layout(owner, signal_ids, id_vector).value().data);
    order.driver_view = read_only(module::id_layout(owner, driver_ids, id_vector).value().data);
  }
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto values = context.temp.allocate(std::uint32_t{16}).value();
  // Each case changes the elements (in view order) whose bit is set.
  const std::uint32_t changes[] = {0,      1,       1 << 3,        1 << 4,        1 << 7,
                                   1 << 8, 1 << 10, 0b10000000001, 0b00011110000, 0b11111111111};
  for (const Order& order : orders) {
    for (std::uint32_t e = 0; e < COUNT; ++e)
      kernel.signals[module::index_of(vector_signals[e])].value = 40 + e;
    const std::byte* read = native_pointer(
        context, read_signal_values(context, 0, order.signal_view, id_vector, byte_vector), "v");
    for (std::uint32_t k = 0; k < COUNT; ++k)
      EXPECT_EQ(std::to_integer<std::uint32_t>(read[k]), 40 + element(order, k)) << order.name << k;

    for (std::uint32_t changed : changes) {
      for (std::uint32_t k = 0; k < COUNT; ++k)
        values.pointer[k] =
            std::byte((changed >> k & 1) != 0 ? 20 + element(order, k) : element(order, k) % 2);
      kernel.delta_forced = false;
      EXPECT_FALSE(
          schedule_leaves(context, order.driver_view, id_vector, values.address, byte_vector, kernel.now, 0));
      EXPECT_EQ(kernel.delta_forced, changed != 0b11111111111) << order.name << changed;
      for (std::uint32_t k = 0; k < COUNT; ++k) {
        ScalarDriver& driver = kernel.drivers[module::index_of(vector_drivers[element(order, k)])];
        bool scheduled = (changed >> k & 1) != 0;
        EXPECT_EQ(driver.next_time, scheduled ? kernel.now : -1) << order.name << changed << " " << k;
        if (scheduled) {
          EXPECT_EQ(driver.next_value, 20 + element(order, k)) << order.name << changed << " " << k;
        }
        signals::clear_pending(driver);
      }
    }
  }
  kernel.driver_wakes = WakeList{};
}

// Transactions of a vector target leave each driver as the transactions of its scalar twin do, whatever
// the driver holds: quiet, with a transaction pending at the time or before it, elidable or not, given its
// own value or another, at the current time or later, with transport or inertial delay; assigned from a
// value and copied from a span of signals, the copy once more from the views kept.
TEST_F(CompositeSignals, VectorTransactionsMatchTheScalarOnes) {
  namespace layouts = mir::layouts;
  constexpr std::uint32_t COUNT = 6;
  module::Module& owner = design.module();
  // The vector's drivers and their twins, each of a signal of its own.
  std::vector<std::uint32_t> vector_signals;
  std::vector<std::uint32_t> vector_drivers;
  std::vector<std::uint32_t> twins;
  for (std::uint32_t e = 0; e < COUNT; ++e) {
    vector_signals.push_back(design.signal(e));
    vector_drivers.push_back(design.direct_driver(vector_signals.back(), e != 4));
  }
  for (std::uint32_t e = 0; e < COUNT; ++e) twins.push_back(design.direct_driver(design.signal(e), e != 4));
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(module::push_layout_node(owner.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  std::uint64_t id_vector = node(layouts::ArrayLayout{0, COUNT - 1, 4, 4 * COUNT << 1 | 1, id_word});
  std::uint64_t byte_vector = node(layouts::ArrayLayout{COUNT - 1, 0, 1, COUNT << 1, byte_word});
  std::uint64_t driver_view = read_only(module::id_layout(owner, vector_drivers, id_vector).value().data);
  std::uint64_t signal_view = read_only(module::id_layout(owner, vector_signals, id_vector).value().data);
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  auto values = context.temp.allocate(std::uint32_t{8}).value();
  // What each element's driver (and twin) holds before the assignment: 0 quiet, 1 a transaction at the
  // assignment's time, 2 one before it, 3 one before it and one after it.
  const std::uint32_t states[COUNT] = {0, 1, 2, 3, 0, 0};
  struct Case {
    const char* name;
    Time delay;
    Time reject;
    bool copied;
  };
  const Case cases[] = {{"now", 0, 0, false},        {"transport", 5, 0, false}, {"inertial", 5, 5, false},
                        {"rejecting", 5, 2, false},  {"copied now", 0, 0, true}, {"copied later", 5, 5, true},
                        {"copied again", 0, 0, true}};
  for (const Case& c : cases) {
    const Time at = kernel.now + c.delay;
    for (std::uint32_t e = 0; e < COUNT; ++e) {
      for (std::uint32_t id : {vector_drivers[e], twins[e]}) {
        ScalarDriver& driver = kernel.drivers[module::index_of(id)];
        signals::clear_pending(driver);
        driver.value = e;
        if (states[e] == 1) signals::add_transaction(driver, 30 + e, at, 0);
        if (states[e] >= 2) signals::add_transaction(driver, 30 + e, kernel.now + 1, 0);
        if (states[e] == 3) signals::add_transaction(driver, 40 + e, at + 3, 0);
      }
      // Elements 0 and 1 take their drivers' own values.
      const std::uint64_t value = e < 2 ? e : 20 + e;
      values.pointer[e] = std::byte(value);
      kernel.signals[module::index_of(vector_signals[e])].value = value;
    }
    kernel.delta_forced = false;
    if (c.copied)
      schedule_signal_values(context, driver_view, id_vector, signal_view, id_vector, at, c.reject);
    else
      EXPECT_FALSE(
          schedule_leaves(context, driver_view, id_vector, values.address, byte_vector, at, c.reject));
    const bool vector_forced = kernel.delta_forced;
    kernel.delta_forced = false;
    for (std::uint32_t e = 0; e < COUNT; ++e)
      schedule_transaction(kernel, twins[e], e < 2 ? e : 20 + e, at, c.reject);
    EXPECT_EQ(vector_forced, kernel.delta_forced) << c.name;
    for (std::uint32_t e = 0; e < COUNT; ++e) {
      const ScalarDriver& driver = kernel.drivers[module::index_of(vector_drivers[e])];
      const ScalarDriver& twin = kernel.drivers[module::index_of(twins[e])];
      EXPECT_EQ(driver.next_time, twin.next_time) << c.name << e;
      EXPECT_EQ(driver.next_value, twin.next_value) << c.name << e;
      EXPECT_EQ(driver.quiet, twin.quiet) << c.name << e;
      const std::size_t queued = driver.queue != nullptr ? driver.queue->size() : 0;
      EXPECT_EQ(queued, twin.queue != nullptr ? twin.queue->size() : 0) << c.name << e;
      for (std::size_t k = 0; k < queued; ++k) {
        EXPECT_EQ(driver.queue->at(k).time, twin.queue->at(k).time) << c.name << e << k;
        EXPECT_EQ(driver.queue->at(k).value, twin.queue->at(k).value) << c.name << e << k;
      }
    }
  }
  EXPECT_NE(kernel.leaf_runs->views.find(0, signal_view, id_vector), nullptr);
  EXPECT_NE(kernel.leaf_runs->views.find(0, driver_view, id_vector), nullptr);
  kernel.driver_wakes = WakeList{};
}

// A record signal copied onto the drivers of a record, from a view of spans of consecutive signals or of
// signals in another order, now and later: each driver takes the effective value of the signal of its
// leaf, at the first copy (which keeps the runs of both views) and at the next ones (which use them).
TEST_F(CompositeSignals, RecordSignalsCopyLeafByLeaf) {
  namespace layouts = mir::layouts;
  module::Module& owner = design.module();
  std::vector<std::uint32_t> record_signals;
  std::vector<std::uint32_t> record_drivers;
  for (std::uint64_t initial : {1u, 2u, 3u, 4u}) record_signals.push_back(design.signal(initial));
  for (std::uint32_t signal : record_signals) record_drivers.push_back(design.direct_driver(signal, true));
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header, std::uint32_t fields = 0) {
    auto place = owner.read_only_heap.allocate(40 + 16 * fields, 3).value();
    layouts::write_layout(place.pointer, header);
    return place;
  };
  std::uint64_t id_word =
      read_only(node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32}).offset);
  std::uint64_t id_vector = read_only(node(layouts::ArrayLayout{0, 2, 4, 12 << 1 | 1, id_word}).offset);
  // record (a: array 0 to 2 of ID, b: ID)
  auto record = node(layouts::RecordLayoutHeader{2, 16}, 2);
  layouts::write_field(record.pointer, 0, {0, id_vector});
  layouts::write_field(record.pointer, 1, {12, id_word});
  std::uint64_t id_record = read_only(record.offset);
  std::uint64_t driver_view = read_only(module::id_layout(owner, record_drivers, id_record).value().data);
  struct Order {
    const char* name;
    std::vector<std::size_t> elements;
    std::uint64_t signal_view = 0;
  };
  Order orders[] = {{"spans", {0, 1, 2, 3}}, {"shuffled", {2, 0, 3, 1}}};
  for (Order& order : orders) {
    std::vector<std::uint32_t> ids;
    for (std::size_t e : order.elements) ids.push_back(record_signals[e]);
    order.signal_view = read_only(module::id_layout(owner, ids, id_record).value().data);
  }
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  std::uint64_t next = 10;
  for (const Order& order : orders) {
    for (int pass = 0; pass < 3; ++pass) {
      const Time delay = pass == 1 ? 4 : 0;
      const Time at = kernel.now + delay;
      for (std::uint32_t signal : record_signals) kernel.signals[module::index_of(signal)].value = next++;
      schedule_signal_values(context, driver_view, id_record, order.signal_view, id_record, at, delay);
      for (std::size_t k = 0; k < record_drivers.size(); ++k) {
        ScalarDriver& driver = kernel.drivers[module::index_of(record_drivers[k])];
        const std::uint64_t expected =
            kernel.signals[module::index_of(record_signals[order.elements[k]])].value;
        EXPECT_EQ(driver.next_time, at) << order.name << pass << k;
        EXPECT_EQ(driver.next_value, expected) << order.name << pass << k;
        signals::clear_pending(driver);
      }
    }
  }
  kernel.driver_wakes = WakeList{};
}

// A read-only vector view keeps its run and span from its first use: later values of other layouts, read-only
// or on the temp stack, of other widths and of other lengths, still pair element by element, and a value
// of another length schedules nothing.
TEST_F(CompositeSignals, VectorViewsKeepTheirRunAcrossValueLayouts) {
  namespace layouts = mir::layouts;
  module::Module& owner = design.module();
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(module::push_layout_node(owner.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  std::uint64_t id_vector = node(layouts::ArrayLayout{2, 0, -4, 12 << 1, id_word});
  std::uint64_t byte_vector = node(layouts::ArrayLayout{2, 0, -1, 3 << 1, byte_word});
  std::uint64_t driver_view = read_only(module::id_layout(owner, drivers, id_vector).value().data);
  std::uint64_t signal_view = read_only(module::id_layout(owner, signals, id_vector).value().data);
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  std::uint64_t half_words =
      *create_array_layout(context, 2, 0, 2, true, create_scalar_layout(context, 0, 0xFFFF, true, 2, {}), {});
  std::uint64_t short_bytes = *create_array_layout(context, 1, 0, 1, true, byte_word, {});
  auto values = context.temp.allocate(std::uint32_t{8}).value();
  struct Case {
    std::uint64_t layout;
    std::uint32_t width;
    bool mismatch;
  };
  const Case cases[] = {{byte_vector, 1, false},
                        {half_words, 2, false},
                        {byte_vector, 1, false},
                        {short_bytes, 1, true},
                        {half_words, 2, false}};
  Time at = kernel.now + 10;
  for (std::size_t c = 0; c < std::size(cases); ++c, ++at) {
    const Case& test_case = cases[c];
    for (std::uint32_t k = 0; k < 3; ++k) {
      std::uint64_t word = 40 + 10 * c + k;
      std::memcpy(values.pointer + k * test_case.width, &word, test_case.width);
    }
    EXPECT_EQ(schedule_leaves(context, driver_view, id_vector, values.address, test_case.layout, at, 0),
              test_case.mismatch)
        << c;
    ASSERT_NE(kernel.leaf_runs, nullptr);
    EXPECT_NE(kernel.leaf_runs->views.find(0, driver_view, id_vector), nullptr) << c;
    for (std::uint32_t k = 0; k < 3; ++k) {
      ScalarDriver& driver = kernel.drivers[module::index_of(drivers[k])];
      EXPECT_EQ(driver.next_time, test_case.mismatch ? -1 : at) << c << k;
      if (!test_case.mismatch) {
        EXPECT_EQ(driver.next_value, 40 + 10 * c + k) << c << k;
      }
      signals::clear_pending(driver);
    }
  }
  kernel.driver_wakes = WakeList{};
  for (std::uint32_t k = 0; k < 3; ++k) kernel.signals[module::index_of(signals[k])].value = 60 + k;
  for (const Case& test_case : cases) {
    if (test_case.mismatch) continue;
    const std::byte* read = native_pointer(
        context, read_signal_values(context, 0, signal_view, id_vector, test_case.layout), "v");
    for (std::uint32_t k = 0; k < 3; ++k) {
      std::uint64_t word = 0;
      std::memcpy(&word, read + k * test_case.width, test_case.width);
      EXPECT_EQ(word, 60 + k) << test_case.width << k;
    }
  }
}

// A value layout placed outside the read-only heap over read-only elements, as the layout of a temporary is
// placed again at each activation, is known by its bytes: the same bytes at another address pair as before,
// and other bytes at the same address (another stride, another length) are read again.
TEST_F(CompositeSignals, PlacedValueLayoutsAreKnownByTheirBytes) {
  namespace layouts = mir::layouts;
  module::Module& owner = design.module();
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  auto node = [&](const layouts::LayoutHeader& header) {
    return read_only(module::push_layout_node(owner.read_only_heap, header).value());
  };
  std::uint64_t id_word = node(layouts::DiscreteLayout{0, 0xFFFFFFFF, true, mir::AccessType::U32});
  std::uint64_t byte_word = node(layouts::DiscreteLayout{0, 255, true, mir::AccessType::U8});
  std::uint64_t id_vector = node(layouts::ArrayLayout{2, 0, -4, 12 << 1, id_word});
  std::uint64_t driver_view = read_only(module::id_layout(owner, drivers, id_vector).value().data);
  owner.read_only_heap.lock();
  Kernel& kernel = design.start();
  api::ProcessContext process(kernel, 0);
  const layouts::ArrayLayout packed{2, 0, -1, 3 << 1, byte_word};
  const layouts::ArrayLayout spread{2, 0, -2, 6 << 1, byte_word};
  const layouts::ArrayLayout shorter{1, 0, -1, 2 << 1, byte_word};
  std::uint64_t first = *create_array_layout(context, 1, 2, 0, false, byte_word, {});
  std::uint64_t second = *create_array_layout(context, 1, 2, 0, false, byte_word, {});
  auto values = context.temp.allocate(std::uint32_t{8}).value();
  struct Case {
    std::uint64_t layout;
    layouts::ArrayLayout body;
    bool mismatch;
  };
  const Case cases[] = {{first, packed, false},  {first, packed, false}, {second, packed, false},
                        {first, spread, false},  {first, shorter, true}, {first, packed, false},
                        {second, spread, false}, {first, spread, false}};
  Time at = kernel.now + 10;
  for (std::size_t c = 0; c < std::size(cases); ++c, ++at) {
    const Case& test_case = cases[c];
    layouts::write_array_layout(native_pointer(context, test_case.layout, "layout"), test_case.body);
    std::int64_t stride = -test_case.body.stride;
    for (std::uint32_t k = 0; k < 3; ++k) values.pointer[k * stride] = std::byte(40 + 10 * c + k);
    EXPECT_EQ(schedule_leaves(context, driver_view, id_vector, values.address, test_case.layout, at, 0),
              test_case.mismatch)
        << c;
    for (std::uint32_t k = 0; k < 3; ++k) {
      ScalarDriver& driver = kernel.drivers[module::index_of(drivers[k])];
      EXPECT_EQ(driver.next_time, test_case.mismatch ? -1 : at) << c << k;
      if (!test_case.mismatch) {
        EXPECT_EQ(driver.next_value, 40 + 10 * c + k) << c << k;
      }
      signals::clear_pending(driver);
    }
  }
  kernel.driver_wakes = WakeList{};
}

// A composite waveform in process context: the checks of its delays, then one transaction per driver.
TEST_F(CompositeSignals, TransactionsOnCompositeDrivers) {
  module::Module& module = design.module();
  struct Case {
    std::int64_t delay;
    const char* error;
  };
  const Case cases[] = {{2, ""}, {-1, "negative delay in a waveform element"}};
  Kernel& kernel = design.start();
  for (const Case& c : cases) {
    std::uint32_t function = module.functions.declare();
    Assembler a;
    // Locals: 0/1 the driver view, 2/3 the value.
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(0xFFFFFFFFu), a.constant(1), U32, 0, 0, 4});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(4), a.constant(0), a.constant(2), a.constant(1), 4, 0, 0, 0, 1});
    a.emit(Opcode::CreateScalarLayout, {a.constant(0), a.constant(255), a.constant(1), U8, 0, 0, 4});
    a.emit(Opcode::CreateArrayLayout,
           {a.constant(1), a.constant(0), a.constant(2), a.constant(1), 4, 0, 0, 0, 3});
    a.emit(Opcode::ReserveTsp, {a.constant(16), 0, 0, 0});
    a.emit(Opcode::ReserveTsp, {a.constant(8), 0, 0, 2});
    a.emit(Opcode::CopyScalar, {a.constant(std::uint64_t{~drivers[1]} << 32 | ~drivers[0]), 5});
    a.emit(Opcode::Store, {5, 0, 6});
    a.emit(Opcode::OffsetPointer, {0, a.constant(8), 6});
    a.emit(Opcode::CopyScalar, {a.constant(~drivers[2]), 5});
    a.emit(Opcode::Store, {5, 6, U32});
    a.emit(Opcode::CopyScalar, {a.constant(0x090807), 5});
    a.emit(Opcode::Store, {5, 2, 6});
    a.emit(Opcode::ScheduleTransactions, {0, 1, 1, mir::TRANSPORT_WORD, mir::ABSENT_WORD, 17, 2, 3,
                                          a.constant(static_cast<std::uint64_t>(c.delay))});
    a.emit(Opcode::Return, {});
    a.define(module, function, 0, 0, 7);
    api::ProcessContext process(kernel, 0);
    InterpreterContext run_context = make_context(module, function);
    std::size_t errors = kernel.reports.errors.size();
    bool returned = run_function(run_context, 0xFFFFFFFFu, {}).has_value();
    EXPECT_EQ(returned, *c.error == '\0');
    if (*c.error != '\0') {
      ASSERT_EQ(kernel.reports.errors.size(), errors + 1);
      EXPECT_EQ(kernel.reports.errors.back().message, c.error);
      EXPECT_EQ(kernel.reports.errors.back().code, 17u);
    }
  }
}

TEST(CompositeSignalInstructions, RefusedDuringElaboration) {
  struct Case {
    Opcode opcode;
    std::vector<std::uint32_t> fields;
    const char* message;
  };
  const Case cases[] = {
      {Opcode::DriverRead, {0, 0, 0, 0, 0}, "signal read during elaboration"},
      {Opcode::SignalPropertyReduction, {0, 0, 2, 0}, "signal read during elaboration"},
      {Opcode::ScheduleTransactions, {0, 0, 0, 0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::ScheduleForce, {0, 0, 0, 0, 0}, "signal assignment during elaboration"},
      {Opcode::ScheduleRelease, {0, 0, 0}, "signal assignment during elaboration"},
  };
  for (const Case& c : cases) {
    auto owner = module::Module::create({}).value();
    Assembler a;
    a.emit_word(static_cast<std::uint32_t>(c.fields.size() + 1) << 16 | mir::opcode_number(c.opcode));
    for (std::uint32_t field : c.fields) a.emit_word(field);
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
    api::Function0Record record;
    EXPECT_FALSE(run_function_0(*owner, record, 0xFFFFFFFFu).has_value());
    EXPECT_EQ(record.end.message, c.message) << mir::opcode_name(c.opcode);
  }
}

}  // namespace
}  // namespace runtime::interpreter
