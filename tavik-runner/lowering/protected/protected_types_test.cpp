#include "lowering/protected/protected_types.h"

#include <gtest/gtest.h>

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

TEST(ProtectedTypes, FieldsTakeTwoSlotsEachAfterTheLinkAndBeforeTheNames) {
  Lowering lowering;
  ASSERT_EQ(lowering.design.diagnostic_count(), 0u);
  EntityRef body =
      protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "counter_t"));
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
  EntityRef body =
      protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "empty_t"));
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  EXPECT_TRUE((*layout)->fields.empty());
  EXPECT_EQ((*layout)->slot_count, 5u);
}

TEST(ProtectedTypes, OtherTypesHaveNoBody) {
  Lowering lowering;
  EXPECT_FALSE(
      protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "int_t")).is_set());
}

TEST(ProtectedTypes, CompositeFieldsTakeTwoSlotsAndNestedObjectsTheirTypesSlotCount) {
  Lowering lowering;
  EntityRef body =
      protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "holder_t"));
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  const auto& fields = (*layout)->fields;
  const ProtectedField& text = fields.at(lowering.design.find(NodeKind::VariableDeclaration, "text"));
  EXPECT_EQ(text.kind, ProtectedField::Kind::Composite);
  EXPECT_EQ(text.slot, 3u);
  const ProtectedField& inner = fields.at(lowering.design.find(NodeKind::VariableDeclaration, "inner"));
  EXPECT_EQ(inner.kind, ProtectedField::Kind::Object);
  EXPECT_EQ(inner.slot, 5u);
  EXPECT_EQ(inner.type,
            protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "counter_t")));
  // The nested counter takes its 9 slots.
  EXPECT_EQ(fields.at(lowering.design.find(NodeKind::VariableDeclaration, "tally")).slot, 14u);
  EXPECT_EQ((*layout)->slot_count, 20u);
}

TEST(ProtectedTypes, FileFieldsTakeOneSlotForTheirFileId) {
  Lowering lowering;
  EntityRef body =
      protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "file_holder_t"));
  auto layout = lower_protected_type(lowering.context, body, 0);
  ASSERT_TRUE(layout.ok());
  const ProtectedField& file = (*layout)->fields.at(lowering.design.find(NodeKind::FileDeclaration, "f"));
  EXPECT_EQ(file.kind, ProtectedField::Kind::File);
  EXPECT_EQ(file.slot, 1u);
  EXPECT_EQ((*layout)->fields.at(lowering.design.find(NodeKind::VariableDeclaration, "words")).slot, 2u);
  EXPECT_EQ((*layout)->path_name_slot, 4u);
  EXPECT_EQ((*layout)->slot_count, 8u);
}

TEST(ProtectedTypes, MethodsKnowTheirType) {
  Lowering lowering;
  EntityRef method = lowering.design.find(NodeKind::SubprogramBody, "increment");
  EntityRef body =
      protected_body(lowering.context, lowering.design.find(NodeKind::TypeDeclaration, "counter_t"));
  EXPECT_EQ(method_type(lowering.design.store(), method), body);
  EXPECT_FALSE(method_type(lowering.design.store(), lowering.design.find(NodeKind::TypeDeclaration, "int_t"))
                   .is_set());
}

}  // namespace
}  // namespace lowering::protected_types
