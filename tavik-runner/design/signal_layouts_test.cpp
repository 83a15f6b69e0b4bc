#include "design/signal_layouts.h"

#include <gtest/gtest.h>

#include <bit>

#include "design/layouts.h"

namespace design::layouts {
namespace {

namespace ml = mir::layouts;
using runtime::module::SizedLayout;

struct Layouts {
  std::unique_ptr<runtime::module::Module> module = runtime::module::Module::create({}).value();

  SizedLayout builtin(runtime::module::BuiltinLayout which) {
    return {ml::make_address(ml::REGION_READ_ONLY, module->builtin_layout(which)), 1, 0};
  }
  SizedLayout logic() { return builtin(runtime::module::BuiltinLayout::StdUlogic); }
  SizedLayout integer() {
    return {ml::make_address(ml::REGION_READ_ONLY,
                             module->builtin_layout(runtime::module::BuiltinLayout::FullRange)),
            8, 3};
  }
  SizedLayout real() {
    std::uint64_t at =
        runtime::module::push_layout_node(module->read_only_heap, ml::FpLayout{0.0, 1.0, true}).value();
    return {ml::make_address(ml::REGION_READ_ONLY, at), 8, 3};
  }
  SizedLayout array(std::int64_t left, std::int64_t right, bool ascending, SizedLayout element) {
    return runtime::evaluation::array_index_range(*module, left, right, ascending, element).value();
  }
};

TEST(SignalLayouts, LeavesOfElementsAndSlices) {
  Layouts l;
  SizedLayout triple = l.array(0, 2, true, l.logic());
  SizedLayout word = l.array(7, 0, false, triple);
  EXPECT_EQ(leaf_count(*l.module, word.layout), 24u);
  EXPECT_EQ(leaf_count(*l.module, l.array(1, 0, true, triple).layout), 0u);
  EXPECT_EQ(element_leaves(*l.module, word.layout, 5), (LeafRange{6, 3, triple.layout}));
  EXPECT_EQ(element_leaves(*l.module, word.layout, 8), std::nullopt);
  EXPECT_EQ(slice_leaves(*l.module, word.layout, 5, 4, false), (LeafRange{6, 6, 0}));
  EXPECT_EQ(slice_leaves(*l.module, word.layout, 4, 5, true), std::nullopt);           // the other direction
  EXPECT_EQ(slice_leaves(*l.module, word.layout, 3, 4, false), (LeafRange{0, 0, 0}));  // null
  EXPECT_EQ(slice_leaves(*l.module, word.layout, 9, 4, false), std::nullopt);
}

TEST(SignalLayouts, LeavesOfAPartWithoutWalkingTheOthers) {
  Layouts l;
  SizedLayout triple = l.array(0, 2, true, l.logic());
  SizedLayout word = l.array(7, 0, false, triple);
  std::vector<std::uint64_t> all;
  leaf_layouts(*l.module, word.layout, all);
  // Within one element, across elements with whole ones between, and up to the last leaf.
  for (auto [first, count] : {std::pair<std::uint64_t, std::uint64_t>{4, 2}, {2, 17}, {0, 24}, {21, 3}}) {
    std::vector<std::uint64_t> part;
    EXPECT_TRUE(leaf_layouts_in(*l.module, word.layout, first, count, part));
    EXPECT_EQ(part, std::vector<std::uint64_t>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                               all.begin() + static_cast<std::ptrdiff_t>(first + count)));
  }
  std::vector<std::uint64_t> out;
  EXPECT_FALSE(leaf_layouts_in(*l.module, word.layout, 22, 3, out));  // past the last leaf
  EXPECT_FALSE(leaf_layouts_in(*l.module, l.array(1, 0, true, triple).layout, 0, 1, out));  // null
  SizedLayout integer = l.integer();
  out.clear();
  EXPECT_TRUE(leaf_layouts_in(*l.module, integer.layout, 0, 1, out));
  EXPECT_EQ(out, std::vector<std::uint64_t>{integer.layout});
  EXPECT_FALSE(leaf_layouts_in(*l.module, integer.layout, 1, 1, out));
}

TEST(SignalLayouts, WordsInScalarRanges) {
  Layouts l;
  auto discrete = [&](std::int64_t left, std::int64_t right, bool ascending) {
    std::uint64_t at =
        runtime::module::push_layout_node(l.module->read_only_heap,
                                          ml::DiscreteLayout{left, right, ascending, mir::AccessType::I32})
            .value();
    return ml::make_address(ml::REGION_READ_ONLY, at);
  };
  std::uint64_t up = discrete(0, 9, true);
  std::uint64_t down = discrete(9, 0, false);
  std::uint64_t null = discrete(1, 0, true);
  for (std::uint64_t range : {up, down}) {
    EXPECT_TRUE(word_in_layout(*l.module, range, 0));
    EXPECT_TRUE(word_in_layout(*l.module, range, 9));
    EXPECT_FALSE(word_in_layout(*l.module, range, static_cast<std::uint64_t>(std::int64_t{-1})));
    EXPECT_FALSE(word_in_layout(*l.module, range, 10));
  }
  EXPECT_FALSE(word_in_layout(*l.module, null, 0));
  std::uint64_t real = l.real().layout;  // 0.0 to 1.0
  EXPECT_TRUE(word_in_layout(*l.module, real, std::bit_cast<std::uint64_t>(0.5)));
  EXPECT_FALSE(word_in_layout(*l.module, real, std::bit_cast<std::uint64_t>(-0.5)));
}

TEST(SignalLayouts, Comparisons) {
  Layouts l;
  SizedLayout integer = l.integer();
  SizedLayout real = l.real();
  EXPECT_TRUE(same_shape(*l.module, integer.layout, real.layout));
  EXPECT_FALSE(same_subtype(*l.module, integer.layout, real.layout));
  SizedLayout a = l.array(0, 3, true, l.logic());
  SizedLayout b = l.array(0, 3, true, l.logic());
  SizedLayout c = l.array(3, 0, false, l.logic());
  EXPECT_TRUE(same_layout(*l.module, a.layout, b.layout));
  EXPECT_TRUE(same_subtype(*l.module, a.layout, b.layout));
  EXPECT_FALSE(same_shape(*l.module, a.layout, c.layout));
  std::uint64_t null_range =
      ml::make_address(ml::REGION_READ_ONLY,
                       runtime::module::push_layout_node(l.module->read_only_heap,
                                                         ml::DiscreteLayout{1, 0, true, mir::AccessType::I32})
                           .value());
  EXPECT_FALSE(layout_contains(*l.module, integer.layout, null_range));
  EXPECT_TRUE(layout_contains(*l.module, integer.layout, l.logic().layout));
}

TEST(SignalLayouts, SignalIdAndSlotValueForms) {
  Layouts l;
  SizedLayout vector = l.array(1, 4, true, l.logic());
  SizedLayout ids = signal_id_layout(*l.module, vector.layout).value();
  EXPECT_EQ(ids.size, 16u);
  EXPECT_EQ(leaf_count(*l.module, ids.layout), 4u);
  LeafLayouts leaves;
  SizedLayout first = slot_value_layout(*l.module, leaves, vector.layout).value();
  SizedLayout second = slot_value_layout(*l.module, leaves, l.logic().layout).value();
  EXPECT_EQ(first.size, 32u);
  std::vector<std::uint64_t> leaf_addresses;
  leaf_layouts(*l.module, first.layout, leaf_addresses);
  ASSERT_EQ(leaf_addresses.size(), 4u);
  EXPECT_EQ(leaf_addresses[0], second.layout);  // interned once
  std::vector<std::uint64_t> lefts;
  left_leaf_values(*l.module, vector.layout, lefts);
  EXPECT_EQ(lefts, (std::vector<std::uint64_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace design::layouts
