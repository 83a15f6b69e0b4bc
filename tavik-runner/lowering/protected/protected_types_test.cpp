#include "lowering/protected/protected_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "lowering/environment/analysed_design_test_support.h"

namespace lowering::protected_types {
namespace {

using environment::testing::AnalysedDesign;
using vhdl_ast::NodeKind;

constexpr const char* DESIGN =
    "entity e is end;\n"
    "architecture a of e is\n"
    "  type counter_t is protected\n"
    "    procedure increment;\n"
    "  end protected;\n"
    "  type counter_t is protected body\n"
    "    variable count : integer := 0;\n"
    "    variable flag : boolean;\n"
    "    procedure increment is begin count := count + 1; end;\n"
    "  end protected body;\n"
    "  type empty_t is protected\n"
    "  end protected;\n"
    "  type empty_t is protected body\n"
    "  end protected body;\n"
    "  type holder_t is protected\n"
    "  end protected;\n"
    "  type holder_t is protected body\n"
    "    type int_ptr is access integer;\n"
    "    variable p : int_ptr;\n"
    "    variable text : string(1 to 4);\n"
    "    variable inner : counter_t;\n"
    "    variable tally : integer;\n"
    "  end protected body;\n"
    "  type file_holder_t is protected\n"
    "  end protected;\n"
    "  type file_holder_t is protected body\n"
    "    type int_file is file of integer;\n"
    "    file f : int_file;\n"
    "    variable words : integer;\n"
    "  end protected body;\n"
    "  type int_t is range 0 to 9;\n"
    "begin\n"
    "end;\n";

struct Lowering {
  AnalysedDesign design{DESIGN};
  std::unique_ptr<runtime::module::Module> module = std::move(runtime::module::Module::create({})).value();
  LoweringContext context{design.store(), *module};
};

// The body of the type declared under the name, looked up from the type's own unit.
EntityRef type_body(Lowering& lowering, std::string_view name) {
  EntityRef type = lowering.design.find(NodeKind::TypeDeclaration, name);
  return protected_body(lowering.context, type, type.unit);
}

TEST(ProtectedTypes, FieldsTakeTwoSlotsEachAfterTheLinkAndBeforeTheNames) {
  Lowering lowering;
  ASSERT_EQ(lowering.design.diagnostic_count(), 0u);
  EntityRef body = type_body(lowering, "counter_t");
  ASSERT_TRUE(body.is_set());
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  EXPECT_EQ((*layout)->fields.at(lowering.design.find(NodeKind::VariableDeclaration, "count")).slot, 1u);
  EXPECT_EQ((*layout)->fields.at(lowering.design.find(NodeKind::VariableDeclaration, "flag")).slot, 3u);
  EXPECT_EQ((*layout)->path_name_slot, 5u);
  EXPECT_EQ((*layout)->instance_name_slot, 7u);
  EXPECT_EQ((*layout)->slot_count, 9u);
  // The plan is made once.
  auto again = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, *layout);
}

TEST(ProtectedTypes, ATypeWithoutFieldsHoldsTheLinkAndTheNames) {
  Lowering lowering;
  EntityRef body = type_body(lowering, "empty_t");
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  EXPECT_TRUE((*layout)->fields.empty());
  EXPECT_EQ((*layout)->slot_count, 5u);
}

TEST(ProtectedTypes, OtherTypesHaveNoBody) {
  Lowering lowering;
  EXPECT_FALSE(type_body(lowering, "int_t").is_set());
}

TEST(ProtectedTypes, CompositeFieldsTakeTwoSlotsAndNestedObjectsTheirTypesSlotCount) {
  Lowering lowering;
  EntityRef body = type_body(lowering, "holder_t");
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  const auto& fields = (*layout)->fields;
  const ProtectedField& text = fields.at(lowering.design.find(NodeKind::VariableDeclaration, "text"));
  EXPECT_EQ(text.kind, ProtectedField::Kind::Composite);
  EXPECT_EQ(text.slot, 3u);
  const ProtectedField& inner = fields.at(lowering.design.find(NodeKind::VariableDeclaration, "inner"));
  EXPECT_EQ(inner.kind, ProtectedField::Kind::Object);
  EXPECT_EQ(inner.slot, 5u);
  EXPECT_EQ(inner.type, type_body(lowering, "counter_t"));
  // The nested counter takes its 9 slots.
  EXPECT_EQ(fields.at(lowering.design.find(NodeKind::VariableDeclaration, "tally")).slot, 14u);
  EXPECT_EQ((*layout)->slot_count, 20u);
}

TEST(ProtectedTypes, FileFieldsTakeOneSlotForTheirFileId) {
  Lowering lowering;
  EntityRef body = type_body(lowering, "file_holder_t");
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  const ProtectedField& file = (*layout)->fields.at(lowering.design.find(NodeKind::FileDeclaration, "f"));
  EXPECT_EQ(file.kind, ProtectedField::Kind::File);
  EXPECT_EQ(file.slot, 1u);
  EXPECT_EQ((*layout)->fields.at(lowering.design.find(NodeKind::VariableDeclaration, "words")).slot, 2u);
  EXPECT_EQ((*layout)->path_name_slot, 4u);
  EXPECT_EQ((*layout)->slot_count, 8u);
}

TEST(ProtectedTypes, ATypeOfAnEntityHasTheBodyOfTheArchitectureThatUsesIt) {
  AnalysedDesign design{
      "entity e is\n"
      "  type acc is protected\n"
      "    procedure add;\n"
      "  end protected;\n"
      "end;\n"
      "architecture plus of e is\n"
      "  type acc is protected body\n"
      "    variable plus_total : integer := 0;\n"
      "    procedure add is begin plus_total := plus_total + 1; end;\n"
      "  end protected body;\n"
      "begin\n"
      "end;\n"
      "architecture times of e is\n"
      "  type acc is protected body\n"
      "    variable times_total : integer := 1;\n"
      "    procedure add is begin times_total := times_total * 2; end;\n"
      "  end protected body;\n"
      "begin\n"
      "end;\n"};
  ASSERT_EQ(design.diagnostic_count(), 0u);
  std::unique_ptr<runtime::module::Module> module = std::move(runtime::module::Module::create({})).value();
  LoweringContext context{design.store(), *module};
  EntityRef type = design.find(NodeKind::TypeDeclaration, "acc");
  for (std::string_view field_name : {"plus_total", "times_total"}) {
    EntityRef field = design.find(NodeKind::VariableDeclaration, field_name);
    EntityRef body = protected_body(context, type, field.unit);
    ASSERT_TRUE(body.is_set()) << field_name;
    std::vector<EntityRef> items = body_items(design.store(), body);
    EXPECT_NE(std::find(items.begin(), items.end(), field), items.end()) << field_name;
  }
  // The entity's own code has the body of the architecture whose entity statements are being lowered.
  EXPECT_FALSE(protected_body(context, type, type.unit).is_set());
  context.entity_architecture = design.find(NodeKind::VariableDeclaration, "times_total").unit;
  EXPECT_EQ(protected_body(context, type, type.unit).unit, context.entity_architecture);
}

TEST(ProtectedTypes, MethodsKnowTheirType) {
  Lowering lowering;
  EntityRef method = lowering.design.find(NodeKind::SubprogramBody, "increment");
  EntityRef body = type_body(lowering, "counter_t");
  EXPECT_EQ(method_type(lowering.design.store(), method), body);
  EXPECT_FALSE(method_type(lowering.design.store(), lowering.design.find(NodeKind::TypeDeclaration, "int_t"))
                   .is_set());
}

}  // namespace
}  // namespace lowering::protected_types
