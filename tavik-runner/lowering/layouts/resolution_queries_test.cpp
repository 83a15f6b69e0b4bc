#include "lowering/layouts/resolution_queries.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"
#include "mir/layouts/test_heap.h"

namespace lowering::layouts {
namespace {

using mir::ScalarSource;

TEST(ResolutionQueries, TheIndexSubtypeMustHoldEverySource) {
  EXPECT_TRUE(check_resolution_sources(4, 4).ok());
  EXPECT_TRUE(check_resolution_sources(3, 3).ok());
  EXPECT_TRUE(check_resolution_sources(1000, std::nullopt).ok());
  auto five = check_resolution_sources(5, 4);
  ASSERT_FALSE(five.ok());
  EXPECT_EQ(five.error().message,
            "a resolved signal has 5 sources, more than the 4 values of the index subtype of its resolution "
            "function's parameter");
}

TEST(ResolutionQueries, SameLayouts) {
  mir::layouts::testing::TestHeap heap;
  std::uint64_t bit = heap.discrete(0, 1, true, mir::AccessType::U8);
  std::uint64_t a = heap.array(0, 3, true, 1, bit);
  std::uint64_t b = heap.array(0, 3, true, 1, heap.discrete(0, 1, true, mir::AccessType::U8));
  std::uint64_t c = heap.array(0, 4, true, 1, bit);
  EXPECT_TRUE(same_layout_reference(heap, ScalarSource::immediate(a), ScalarSource::immediate(a)));
  EXPECT_TRUE(same_layout_reference(heap, ScalarSource::immediate(a), ScalarSource::immediate(b)));
  EXPECT_FALSE(same_layout_reference(heap, ScalarSource::immediate(a), ScalarSource::immediate(c)));
  ScalarSource local = ScalarSource::local(mir::LocalIndex{2});
  EXPECT_TRUE(same_layout_reference(heap, local, local));
  EXPECT_FALSE(same_layout_reference(heap, local, ScalarSource::immediate(a)));
}

TEST(ResolutionQueries, TheParameterMustBeAnArray) {
  environment::testing::AnalysedDesign design(
      "package p is type bits is array (natural range <>) of bit; type r is record a : bit; end record; "
      "end;\n");
  using vhdl_ast::NodeKind;
  auto element = resolution_parameter_element(design.store(), design.find(NodeKind::TypeDeclaration, "bits"));
  ASSERT_TRUE(element.ok());
  EXPECT_EQ(design.text(*element), "bit");
  auto record = resolution_parameter_element(design.store(), design.find(NodeKind::TypeDeclaration, "r"));
  ASSERT_FALSE(record.ok());
  EXPECT_EQ(record.error().message, "the parameter of a resolution function is not an array");
}

}  // namespace
}  // namespace lowering::layouts
