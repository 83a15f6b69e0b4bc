#include "design/design.h"

#include <gtest/gtest.h>

#include "memory/segmented_address.h"
#include "runtime/module/constants.h"

namespace design {
namespace {

Design empty_design() { return Design(runtime::module::Module::create({}).value()); }

TEST(Design, IdentifiersCountDownFromAllOnes) {
  Design design = empty_design();
  EXPECT_EQ(design.push_element(0), 0xFFFFFFFFu);
  EXPECT_EQ(design.push_element(7), 0xFFFFFFFEu);
  EXPECT_EQ(design.element(0xFFFFFFFEu).initial, 7u);
  EXPECT_EQ(design.element(0xFFFFFFFEu).net, NONE);
  EXPECT_EQ(design.port_link(0xFFFFFFFEu).state, NOT_A_PORT);
  EXPECT_EQ(design.next_wait_id(), 0xFFFFFFFFu);
  EXPECT_EQ(design.next_wait_id(), 0xFFFFFFFEu);
  EXPECT_EQ(leaf_ids(1, 3, 0xFFFFFFFEu), (std::vector<SignalId>{0xFFFFFFFDu, 0xFFFFFFFCu}));
  EXPECT_TRUE(leaf_ids(3, 3, 0xFFFFFFFEu).empty());
}

TEST(Design, TheIterationsAfterTheFirstFillRoomReservedOnce) {
  Design design = empty_design();
  design.push_element(0);
  TableLengths before = design.table_lengths();
  // The first iteration: three elements, one of them a port.
  for (int k = 0; k < 3; ++k) design.push_element(0);
  design.port_link_to_set(design.push_element(0)).state = PORT_OPEN;
  design.reserve_repeats(before, 5);
  const SignalElement* placed = design.elements.data();
  const PortLink* linked = design.port_links.data();
  for (int k = 0; k < 5 * 3; ++k) design.push_element(0);
  for (int k = 0; k < 5; ++k) design.port_link_to_set(design.push_element(0)).state = PORT_OPEN;
  EXPECT_EQ(design.elements.size(), 1u + 6 * 4);
  EXPECT_EQ(design.elements.data(), placed);
  EXPECT_EQ(design.port_links.data(), linked);
  // A table that did not grow reserves nothing; an estimate past all bounds reserves a bounded room.
  std::size_t capacity = design.signals.capacity();
  design.reserve_repeats(design.table_lengths(), 1000);
  EXPECT_EQ(design.signals.capacity(), capacity);
  TableLengths now = design.table_lengths();
  design.push_element(0);
  design.reserve_repeats(now, std::uint64_t{1} << 62);
  EXPECT_LT(design.elements.capacity(), std::size_t{1} << 26);
  EXPECT_GT(design.elements.capacity(), std::size_t{1} << 23);
}

TEST(Design, OnlyPortElementsHoldAPortLink) {
  Design design = empty_design();
  SignalId plain = design.push_element(0);
  SignalId first_port = design.push_element(0);
  SignalId second_port = design.push_element(0);
  design.port_link_to_set(second_port).state = PORT_OPEN;
  PortLink& link = design.port_link_to_set(first_port);
  link.state = PORT_ASSOCIATED;
  link.actual = plain;
  link.mode = PortMode::Out;
  // Setting a link again finds the one the element has.
  design.port_link_to_set(first_port).formal_function = 0xFFFFFFF0u;
  EXPECT_EQ(design.port_links.size(), 2u);
  EXPECT_EQ(design.element(plain).port, 0u);
  EXPECT_EQ(design.port_link(plain).state, NOT_A_PORT);
  EXPECT_EQ(design.port_link(second_port).state, PORT_OPEN);
  EXPECT_EQ(design.port_link(first_port).state, PORT_ASSOCIATED);
  EXPECT_EQ(design.port_link(first_port).actual, plain);
  EXPECT_EQ(design.port_link(first_port).mode, PortMode::Out);
  EXPECT_EQ(design.port_link(first_port).formal_function, 0xFFFFFFF0u);
}

// The cell of element `position` of a driver view.
std::uint32_t view_cell(const Design& design, const DriverIdLayout& view, std::uint32_t position) {
  std::uint32_t cell = 0;
  std::memcpy(&cell, design.module->read_only_heap.base() + view.address + 4 * position, 4);
  return cell;
}

// The process holds the ids from element `first` on for the signal.
void expect_leaves(const Design& design, ProcessId process, SignalObjectId signal, std::uint32_t first,
                   const std::vector<DriverId>& ids) {
  DrivenLeaves leaves = design.process_drivers.find(process, signal);
  EXPECT_EQ(leaves.first, first);
  EXPECT_EQ(std::vector<DriverId>(leaves.ids.begin(), leaves.ids.end()), ids);
}

// A composite signal of `count` elements, its element ids in a cell each.
SignalObjectId composite_signal(Design& design, std::uint32_t count) {
  SignalId first = design.push_element(0);
  for (std::uint32_t j = 1; j < count; ++j) design.push_element(0);
  std::vector<std::uint32_t> elements;
  for (std::uint32_t j = 0; j < count; ++j) elements.push_back(first - j);
  auto ids = runtime::module::id_layout(
      *design.module, elements,
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           design.module->builtin_layout(runtime::module::BuiltinLayout::Id)));
  EXPECT_TRUE(ids);
  return design.register_signal({first, count, true}, {}, {ids->data, ids->layout});
}

TEST(Design, ScalarDriversAreCellsOfTheirDriverId) {
  Design design = empty_design();
  SignalId element = design.push_element(5);
  SignalObjectId signal = design.register_signal({element, 1, false}, {}, {});
  const DrivenRun runs[] = {{0, 1, false}};
  auto first = design.add_process_drivers(0xFFFFFFFFu, signal, runs, DriverView::Run);
  auto second = design.add_process_drivers(0xFFFFFFFEu, signal, runs, DriverView::Run);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(design.module->drivers.size(), 2u);
  EXPECT_EQ(design.module->drivers[0].initial, 5u);
  EXPECT_TRUE(design.module->drivers[0].zero_delay);
  EXPECT_EQ(design.module->drivers[0].signal_id, element);
  // Two processes give the element two driver sources, in elaboration order.
  const auto& sources = design.element(element).sources;
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].id, 0xFFFFFFFFu);
  EXPECT_EQ(sources[1].id, 0xFFFFFFFEu);
  std::uint32_t cell = 0;
  std::memcpy(&cell, design.module->read_only_heap.base() + second->address, 4);
  EXPECT_EQ(cell, 0xFFFFFFFEu);
  expect_leaves(design, 0xFFFFFFFEu, signal, 0, {0xFFFFFFFEu});
}

TEST(Design, AScalarSignalNeedsItsDriver) {
  Design design = empty_design();
  SignalObjectId signal = design.register_signal({design.push_element(0), 1, false}, {}, {});
  auto none = design.add_process_drivers(0xFFFFFFFFu, signal, {}, DriverView::Run);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().message, "a scalar signal has one driver");
}

TEST(Design, AWholeViewHasACellForEveryElement) {
  Design design = empty_design();
  SignalObjectId signal = composite_signal(design, 3);
  const DrivenRun runs[] = {{1, 1, true}};
  auto view = design.add_process_drivers(0xFFFFFFFFu, signal, runs, DriverView::Whole);
  ASSERT_TRUE(view);
  ASSERT_EQ(design.module->drivers.size(), 1u);
  EXPECT_FALSE(design.module->drivers[0].zero_delay);
  expect_leaves(design, 0xFFFFFFFFu, signal, 1, {0xFFFFFFFFu});
  EXPECT_EQ(view_cell(design, *view, 0), 0xFFFFFFFFu);  // undriven
  EXPECT_EQ(view_cell(design, *view, 1), 0u);           // driver index 0
  EXPECT_EQ(view_cell(design, *view, 2), 0xFFFFFFFFu);
  EXPECT_TRUE(design.element(design.signal(signal).first).sources.empty());
}

TEST(Design, ARunViewPlacesTheCellsFromTheFirstToTheLastDrivenElement) {
  Design design = empty_design();
  SignalObjectId signal = composite_signal(design, 5);
  std::uint64_t before = design.module->read_only_heap.length();
  const DrivenRun runs[] = {{1, 1, false}, {3, 1, false}};
  auto view = design.add_process_drivers(0xFFFFFFFFu, signal, runs, DriverView::Run);
  ASSERT_TRUE(view);
  // Three cells past the heap's end, read at the places of the signal's elements 1 to 3.
  EXPECT_LE(design.module->read_only_heap.length() - before, 16u);
  EXPECT_EQ(view->address + 4, before);
  EXPECT_EQ(view_cell(design, *view, 1), 0u);
  EXPECT_EQ(view_cell(design, *view, 2), 0xFFFFFFFFu);
  EXPECT_EQ(view_cell(design, *view, 3), 1u);
  expect_leaves(design, 0xFFFFFFFFu, signal, 1, {0xFFFFFFFFu, 0, 0xFFFFFFFEu});
  DrivenLeaves leaves = design.process_drivers.find(0xFFFFFFFFu, signal);
  EXPECT_EQ(leaves.at(0), 0u);
  EXPECT_EQ(leaves.at(3), 0xFFFFFFFEu);
  EXPECT_EQ(leaves.at(4), 0u);
  ASSERT_TRUE(design.add_process_drivers(0xFFFFFFFEu, signal, {}, DriverView::Run));
  ASSERT_EQ(design.process_drivers.size(), 2u);
  EXPECT_TRUE(design.process_drivers.find(0xFFFFFFFEu, signal).ids.empty());
}

TEST(Design, ASingleDrivenElementIsPlacedAtTheHeapsEnd) {
  // A 4-byte spare slot below would put the view's start below the heap.
  Design design = empty_design();
  ASSERT_TRUE(runtime::module::push_u32_constant(*design.module, 7));
  SignalObjectId signal = composite_signal(design, 64);
  std::uint64_t before = design.module->read_only_heap.length();
  const DrivenRun runs[] = {{63, 1, false}};
  auto view = design.add_process_drivers(0xFFFFFFFFu, signal, runs, DriverView::Run);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->address + 4 * 63, before);
  EXPECT_EQ(view_cell(design, *view, 63), 0u);
}

}  // namespace
}  // namespace design
