#include "lowering/expressions/list_readers.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::expressions {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* LISTS =
    "entity l is end;\n"
    "architecture a of l is\n"
    "  type mixed is (idle, 'a', Busy);\n"
    "  type distance is range 0 to 1000000 units um; mm = 1000 um; m = 1000 mm; end units;\n"
    "  signal s, c : bit;\n"
    "  signal n : integer;\n"
    "begin\n"
    "  p: process begin\n"
    "    s <= '1' when c = '1' else '0' after 2 ns;\n"
    "    with n select s <= '1' when 0 | 1, unaffected when others;\n"
    "    wait;\n"
    "  end process;\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(LISTS);
  return analysed;
}

const vhdl_ast::Node* definition(std::string_view type) {
  EntityRef declaration = design().find(NodeKind::TypeDeclaration, type);
  return design().store().vhdl_node(
      EntityRef{declaration.unit,
                design().store().vhdl_node(declaration)->get<vhdl_ast::TypeDeclaration>().definition});
}

TEST(ListReaders, LiteralImagesAndUnits) {
  ASSERT_EQ(design().diagnostic_count(), 0u);
  EntityRef mixed = design().find(NodeKind::TypeDeclaration, "mixed");
  auto images = enumeration_literal_images(
      design().store(), mixed.unit, definition("mixed")->get<vhdl_ast::EnumerationTypeDefinition>().literals);
  ASSERT_TRUE(images.ok());
  EXPECT_EQ(*images, (std::vector<std::string>{"idle", "'a'", "busy"}));
  auto units = physical_units(design().store(), mixed.unit,
                              definition("distance")->get<vhdl_ast::PhysicalTypeDefinition>().units);
  ASSERT_TRUE(units.ok()) << units.error().message;
  ASSERT_EQ(units->size(), 3u);
  EXPECT_EQ((*units)[2].name, "m");
  EXPECT_EQ((*units)[2].value, 1000000);
  // A list of another kind is refused with the reader's own message.
  auto wrong = enumeration_literal_images(
      design().store(), mixed.unit, definition("distance")->get<vhdl_ast::PhysicalTypeDefinition>().units);
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(wrong.error().message, "an enumeration type definition has a node that is no literal");
}

TEST(ListReaders, ConditionalAndSelectedWaveforms) {
  std::vector<EntityRef> statements = design().process_statements("p");
  const auto& conditional =
      design().store().vhdl_node(statements[0])->get<vhdl_ast::ConditionalWaveformAssignment>();
  auto alternatives = conditional_waveforms(design().store(), statements[0].unit, conditional.waveforms);
  ASSERT_TRUE(alternatives.ok());
  ASSERT_EQ(alternatives->size(), 2u);
  EXPECT_TRUE((*alternatives)[0].condition.has_value());
  EXPECT_FALSE((*alternatives)[1].condition.has_value());
  EXPECT_TRUE(*has_nonzero_delay(design().store(), statements[0]));
  const auto& selected =
      design().store().vhdl_node(statements[1])->get<vhdl_ast::SelectedWaveformAssignment>();
  auto choices = selected_waveforms(design().store(), statements[1].unit, selected.alternatives);
  ASSERT_TRUE(choices.ok());
  ASSERT_EQ(choices->size(), 2u);
  EXPECT_EQ((*choices)[0].choices.size(), 2u);
  EXPECT_TRUE((*choices)[0].waveform.has_value());
  EXPECT_FALSE((*choices)[1].waveform.has_value());
  EXPECT_FALSE(*has_nonzero_delay(design().store(), statements[1]));
}

}  // namespace
}  // namespace lowering::expressions
