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

TEST(Design, ScalarDriversAreCellsOfTheirDriverId) {
  Design design = empty_design();
  SignalId element = design.push_element(5);
  SignalObjectId signal = design.register_signal({element, 1, false}, {}, {});
  const bool driven[] = {true};
  const bool delayed[] = {false};
  auto first = design.add_process_drivers(0xFFFFFFFFu, signal, driven, delayed);
  auto second = design.add_process_drivers(0xFFFFFFFEu, signal, driven, delayed);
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
  EXPECT_EQ(design.process_drivers.at(0xFFFFFFFEu).at(signal), (DrivenLeaves{0, {0xFFFFFFFEu}}));
}

TEST(Design, AScalarSignalNeedsItsDriver) {
  Design design = empty_design();
  SignalObjectId signal = design.register_signal({design.push_element(0), 1, false}, {}, {});
  auto none = design.add_process_drivers(0xFFFFFFFFu, signal, {}, {});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().message, "a scalar signal has one driver");
  const bool undriven[] = {false};
  EXPECT_FALSE(design.add_process_drivers(0xFFFFFFFFu, signal, undriven, undriven));
}

TEST(Design, CompositeDriversFollowTheShorterFlagList) {
  Design design = empty_design();
  SignalId first = design.push_element(0);
  for (std::uint32_t j = 1; j < 3; ++j) design.push_element(0);
  auto ids = runtime::module::id_layout(
      *design.module, std::vector<std::uint32_t>{first, first - 1, first - 2},
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           design.module->builtin_layout(runtime::module::BuiltinLayout::Id)));
  ASSERT_TRUE(ids);
  SignalObjectId signal = design.register_signal({first, 3, true}, {}, {ids->data, ids->layout});
  const bool driven[] = {true, false, true};
  const bool delayed[] = {true, true};
  auto layout = design.add_process_drivers(0xFFFFFFFFu, signal, driven, delayed);
  ASSERT_TRUE(layout);
  ASSERT_EQ(design.module->drivers.size(), 1u);
  EXPECT_FALSE(design.module->drivers[0].zero_delay);
  EXPECT_EQ(design.process_drivers.at(0xFFFFFFFFu).at(signal), (DrivenLeaves{0, {0xFFFFFFFFu}}));
  std::uint32_t words[2] = {};
  std::memcpy(words, design.module->read_only_heap.base() + layout->address, 8);
  EXPECT_EQ(words[0], 0u);           // driver index 0
  EXPECT_EQ(words[1], 0xFFFFFFFFu);  // undriven
  EXPECT_TRUE(design.element(first - 2).sources.empty());
}

TEST(Design, AProcessHoldsTheDriversFromItsFirstToItsLastDrivenElement) {
  Design design = empty_design();
  SignalId first = design.push_element(0);
  for (std::uint32_t j = 1; j < 5; ++j) design.push_element(0);
  std::vector<std::uint32_t> elements;
  for (std::uint32_t j = 0; j < 5; ++j) elements.push_back(first - j);
  auto ids = runtime::module::id_layout(
      *design.module, elements,
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           design.module->builtin_layout(runtime::module::BuiltinLayout::Id)));
  ASSERT_TRUE(ids);
  SignalObjectId signal = design.register_signal({first, 5, true}, {}, {ids->data, ids->layout});
  const bool driven[] = {false, true, false, true, false};
  const bool delayed[] = {false, false, false, false, false};
  ASSERT_TRUE(design.add_process_drivers(0xFFFFFFFFu, signal, driven, delayed));
  const DrivenLeaves& leaves = design.process_drivers.at(0xFFFFFFFFu).at(signal);
  EXPECT_EQ(leaves, (DrivenLeaves{1, {0xFFFFFFFFu, 0, 0xFFFFFFFEu}}));
  EXPECT_EQ(leaves.at(0), 0u);
  EXPECT_EQ(leaves.at(3), 0xFFFFFFFEu);
  EXPECT_EQ(leaves.at(4), 0u);
  const bool none[] = {false, false, false, false, false};
  ASSERT_TRUE(design.add_process_drivers(0xFFFFFFFEu, signal, none, delayed));
  EXPECT_TRUE(design.process_drivers.at(0xFFFFFFFEu).at(signal).ids.empty());
}

}  // namespace
}  // namespace design
