#include "lowering/layouts/shape.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/layouts/scalar_storage.h"

namespace lowering::layouts {
namespace {

using environment::testing::AnalysedDesign;
using mir::AccessType;
using vhdl_ast::NodeKind;

constexpr const char* TYPES =
    "package p is\n"
    "  type node;\n"
    "  type node_ptr is access node;\n"
    "  type node is record value : integer; link : node_ptr; end record;\n"
    "  type open_bits is array (natural range <>) of bit;\n"
    "  subtype byte is open_bits(7 downto 0);\n"
    "  type four is array (0 to 3) of integer;\n"
    "  type matrix is array (0 to 1, 0 to 2) of bit;\n"
    "  type pair is record b : bit; i : integer; end record;\n"
    "  type mixed is record fixed : byte; loose : open_bits; end record;\n"
    "  type small is range -128 to 127;\n"
    "  type wider is range -129 to 127;\n"
    "  type unsigned32 is range 0 to 2**32-1;\n"
    "  type big is range -1000 to 1000;\n"
    "  subtype tiny is big range 0 to 3;\n"
    "  type real8 is range 0.0 to 1.0;\n"
    "  type bits_file is file of bit;\n"
    "  type counter is protected procedure bump; end protected;\n"
    "  type strings is array (natural range <>) of string;\n"
    "  subtype strings2 is strings(0 to 1)(1 to 5);\n"
    "  subtype strings_open is strings(open)(1 to 3);\n"
    "  subtype mixed4 is mixed(loose(0 to 3));\n"
    "  type bytes_ptr is access open_bits;\n"
    "  subtype byte_ptr is bytes_ptr(7 downto 0);\n"
    "  function size return natural;\n"
    "  subtype dynamic is open_bits(0 to size - 1);\n"
    "  subtype by_range is open_bits(byte'range);\n"
    "  type many is (\n"
    "    l0, l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14, l15, l16, l17, l18, l19,\n"
    "    l20, l21, l22, l23, l24, l25, l26, l27, l28, l29, l30, l31, l32, l33, l34, l35, l36, l37);\n"
    "end;\n";

AnalysedDesign& design() {
  static AnalysedDesign analysed(TYPES);
  return analysed;
}

EntityRef type(std::string_view name) { return design().find(NodeKind::TypeDeclaration, name); }
EntityRef subtype(std::string_view name) { return design().find(NodeKind::SubtypeDeclaration, name); }

Shape shape_of(EntityRef ref) {
  auto shape = resolve_shape(design().store(), ref);
  EXPECT_TRUE(shape.ok()) << (shape.ok() ? "" : shape.error().message);
  return shape.ok() ? *shape : Shape{shape::Other{"unresolved"}};
}

TEST(Shapes, ScalarsAccessesAndTypesWithoutLayouts) {
  EXPECT_EQ(design().diagnostic_count(), 0u);
  EXPECT_EQ(shape_of(type("small")), Shape{shape::Scalar{}});
  EXPECT_EQ(shape_of(type("real8")), (Shape{shape::Scalar{true, false}}));
  EXPECT_EQ(shape_of(type("node_ptr")), (Shape{shape::Scalar{false, true}}));
  EXPECT_EQ(shape_of(type("bits_file")), Shape{shape::Other{"file type"}});
  EXPECT_EQ(shape_of(type("counter")), Shape{shape::Other{"protected type"}});
  // The incomplete declaration follows its completion.
  EXPECT_TRUE(
      std::holds_alternative<shape::Record>(shape_of(design().find(NodeKind::TypeDeclaration, "node"))));
}

TEST(Shapes, ArraysCountTheirConstraints) {
  auto open = std::get<shape::Array>(shape_of(type("open_bits")));
  EXPECT_TRUE(open.constraints.empty());
  EXPECT_EQ(open.dimensions, 1u);
  EXPECT_TRUE(*is_unconstrained(design().store(), type("open_bits")));
  auto byte = std::get<shape::Array>(shape_of(subtype("byte")));
  ASSERT_EQ(byte.constraints.size(), 1u);
  EXPECT_EQ(design().text(byte.constraints[0]), "7 downto 0");
  EXPECT_FALSE(*is_unconstrained(design().store(), subtype("byte")));
  EXPECT_EQ(std::get<shape::Array>(shape_of(type("four"))).constraints.size(), 1u);
  EXPECT_EQ(std::get<shape::Array>(shape_of(type("matrix"))).dimensions, 2u);
}

// An element constraint gives the element the subtype that analysis made for it.
TEST(Shapes, ElementConstraintsNarrowTheElements) {
  environment::NodeStore& store = design().store();
  auto both = std::get<shape::Array>(shape_of(subtype("strings2")));
  ASSERT_EQ(both.constraints.size(), 1u);
  EXPECT_EQ(design().text(both.constraints[0]), "0 to 1");
  auto element = std::get<shape::Array>(shape_of(both.element));
  ASSERT_EQ(element.constraints.size(), 1u);
  EXPECT_EQ(design().text(element.constraints[0]), "1 to 5");
  EXPECT_FALSE(*is_unconstrained(store, subtype("strings2")));
  EXPECT_TRUE(shape_is_static(store, subtype("strings2")));

  auto open = std::get<shape::Array>(shape_of(subtype("strings_open")));
  EXPECT_TRUE(open.constraints.empty());
  auto open_element = std::get<shape::Array>(shape_of(open.element));
  ASSERT_EQ(open_element.constraints.size(), 1u);
  EXPECT_EQ(design().text(open_element.constraints[0]), "1 to 3");
  EXPECT_TRUE(*is_unconstrained(store, subtype("strings_open")));
  EXPECT_TRUE(*has_index_constraint(store, subtype("strings_open")));
  EXPECT_FALSE(shape_is_static(store, subtype("strings_open")));

  auto record = std::get<shape::Record>(shape_of(subtype("mixed4")));
  ASSERT_EQ(record.elements.size(), 2u);
  auto loose = std::get<shape::Array>(shape_of(record.elements[1]));
  ASSERT_EQ(loose.constraints.size(), 1u);
  EXPECT_EQ(design().text(loose.constraints[0]), "0 to 3");
  EXPECT_FALSE(*is_unconstrained(store, subtype("mixed4")));
  EXPECT_TRUE(shape_is_static(store, subtype("mixed4")));
}

TEST(Shapes, RecordsWithOpenAndFixedElementsAnswerBothQuestions) {
  EXPECT_TRUE(*is_unconstrained(design().store(), type("mixed")));
  EXPECT_TRUE(*has_index_constraint(design().store(), type("mixed")));
  EXPECT_FALSE(*is_unconstrained(design().store(), type("small")));
  EXPECT_FALSE(*has_index_constraint(design().store(), type("small")));
  auto names = record_base(design().store(), type("pair"));
  ASSERT_TRUE(names.ok());
  EXPECT_EQ(names->size(), 2u);
}

TEST(Shapes, StaticLayouts) {
  EXPECT_TRUE(shape_is_static(design().store(), subtype("byte")));
  EXPECT_TRUE(shape_is_static(design().store(), type("pair")));
  EXPECT_TRUE(shape_is_static(design().store(), type("matrix")));
  EXPECT_FALSE(shape_is_static(design().store(), type("open_bits")));
  EXPECT_FALSE(shape_is_static(design().store(), subtype("dynamic")));
  EXPECT_FALSE(shape_is_static(design().store(), subtype("by_range")));
  EXPECT_TRUE(shape_is_static(design().store(), type("node_ptr")));
}

TEST(Shapes, AKindThatIsNoSubtypeIsAnError) {
  auto shape = resolve_shape(design().store(), design().find(NodeKind::SubprogramDeclaration, "size"));
  ASSERT_FALSE(shape.ok());
  EXPECT_EQ(shape.error().message, "SubprogramDeclaration is not a subtype");
}

TEST(ScalarStorage, NarrowestStorageOfTheBaseType) {
  struct Case {
    EntityRef subtype;
    AccessType access;
  };
  const Case cases[] = {
      {type("small"), AccessType::I8},       {type("wider"), AccessType::I16},
      {type("unsigned32"), AccessType::U32}, {subtype("tiny"), AccessType::I16},
      {type("real8"), AccessType::U64},      {type("node_ptr"), AccessType::U64},
      {type("many"), AccessType::U8},
  };
  for (const Case& c : cases) {
    auto access = scalar_access_type(design().store(), c.subtype);
    ASSERT_TRUE(access.ok()) << design().text(c.subtype);
    EXPECT_EQ(*access, c.access) << design().text(c.subtype);
  }
  EXPECT_EQ(range_access_type(0, 255), AccessType::U8);
  EXPECT_EQ(range_access_type(0, 256), AccessType::U16);
  EXPECT_EQ(range_access_type(-1, 0), AccessType::I8);
  EXPECT_EQ(range_access_type(-(std::int64_t{1} << 31), (std::int64_t{1} << 31) - 1), AccessType::I32);
  EXPECT_EQ(range_access_type(-(std::int64_t{1} << 31) - 1, 0), AccessType::U64);
  auto composite = scalar_access_type(design().store(), type("pair"));
  ASSERT_FALSE(composite.ok());
  EXPECT_EQ(composite.error().message, "leaf encoding of a composite type");
}

TEST(ScalarStorage, AlignmentsAndVectorElements) {
  EXPECT_EQ(*alignment_log2(design().store(), type("pair")), 2u);
  EXPECT_EQ(*alignment_log2(design().store(), subtype("byte")), 0u);
  auto file = alignment_log2(design().store(), type("bits_file"));
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error().message, "alignment of a file type");
  EXPECT_EQ(*vector_element_access_type(design().store(), subtype("byte")), AccessType::U8);
  EXPECT_EQ(*vector_element_access_type(design().store(), type("matrix")), std::nullopt);
  EXPECT_EQ(*vector_element_access_type(design().store(), type("pair")), std::nullopt);
}

TEST(ScalarStorage, IndexSubtypesAndAccessConstraints) {
  auto index = array_index_subtype(design().store(), subtype("byte"), 0);
  ASSERT_TRUE(index.ok()) << index.error().message;
  const vhdl_ast::Node* natural = design().store().vhdl_node(*index);
  ASSERT_NE(natural, nullptr);
  EXPECT_EQ(natural->declared_name()->identifier, names::Identifier::basic("natural"));
  auto missing = array_index_subtype(design().store(), type("open_bits"), 1);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "an array type has no such index");
  auto constraint = access_constraint_of(design().store(), subtype("byte_ptr"));
  ASSERT_TRUE(constraint.ok()) << constraint.error().message;
  ASSERT_TRUE(constraint->has_value());
  EXPECT_EQ(design().text((*constraint)->constraint), "(7 downto 0)");
  EXPECT_EQ(*access_constraint_of(design().store(), type("node_ptr")), std::nullopt);
}

}  // namespace
}  // namespace lowering::layouts
