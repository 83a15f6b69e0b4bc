#include "archive/codec/design_unit_codec.h"

#include <gtest/gtest.h>

namespace archive::codec {
namespace {

using namespace vhdl_ast;
using Bytes = std::vector<std::uint8_t>;

Bytes unit_name_bytes(const UnitName& name) {
  Bytes out;
  Writer w(out);
  EXPECT_TRUE(encode_unit_name(w, name));
  return out;
}

TEST(DesignUnitCodecTest, UnitNames) {
  EXPECT_EQ(
      unit_name_bytes(UnitName::architecture(names::Identifier::basic("e"), names::Identifier::basic("rtl"))),
      (Bytes{0x01, 0x01, 'e', 0x03, 'r', 't', 'l'}));
  EXPECT_EQ(unit_name_bytes(UnitName{}), Bytes{0x03});
  EXPECT_EQ(unit_name_bytes(UnitName::package_body(names::Identifier::extended("p\\q"))),
            (Bytes{0x02, 0x06, '\\', 'p', '\\', '\\', 'q', '\\'}));
  Bytes four = {0x04};
  util::Arena arena;
  Reader r(four);
  EXPECT_EQ(decode_unit_name(r, arena).error().kind, DecodeKind::Refused);
}

Bytes unit_bytes(const DesignUnit& unit) {
  Bytes out;
  Writer w(out);
  util::Sha256Digest digest{};
  digest[31] = 0xAB;
  auto result = encode_design_unit(w, unit, digest);
  EXPECT_TRUE(result);
  return out;
}

TEST(DesignUnitCodecTest, EmptyUnitLayout) {
  DesignUnit unit;
  Bytes bytes = unit_bytes(unit);
  Bytes expected = {0x00, 0x00, 0x07, 0x03, 0x00, 0x00, 0x00};  // keys, class, name, span, dependencies
  expected.insert(expected.end(), 31, 0x00);
  expected.push_back(0xAB);
  expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, 0x00});  // nodes, spans, two maps, diagnostics
  EXPECT_EQ(bytes, expected);
  Reader r(bytes);
  auto decoded = decode_design_unit(r);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->unit->size(), 0u);
  EXPECT_EQ(decoded->digest[31], 0xAB);
}

TEST(DesignUnitCodecTest, RoundTripWithMapsInNodeOrder) {
  DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(4));
  NodeId name = unit.push(SimpleName{names::Identifier::basic("x"), {}, {}}, Span{3, 4});
  NodeId other = unit.push(OthersChoice{}, Span{0, 128});
  EntityDeclaration entity{};
  entity.name = Designator::of(names::Identifier::basic("top"));
  NodeId root = unit.push(entity, Span{0, 200});
  unit.set_root(root);
  unit.set_name(UnitName::primary(names::Identifier::basic("top")));
  unit.set_dependencies({ast_core::UnitId::from_index(1)});
  EntityRef target{ast_core::UnitId::from_index(1), NodeId::from_index(7)};
  unit.set_origin(other, target);
  unit.set_origin(name, target);
  unit.set_error_target(root, target);
  unit.push_diagnostic(
      vhdl_diagnostic::Diagnostic::error(vhdl_diagnostic::VhdlDiagnosticKind::NotStatic, {1, 2}));
  Bytes bytes = unit_bytes(unit);
  Reader r(bytes);
  auto decoded = decode_design_unit(r);
  ASSERT_TRUE(decoded) << message(decoded.error());
  EXPECT_EQ(r.remaining(), 0u);
  const DesignUnit& copy = *decoded->unit;
  EXPECT_EQ(decoded->unit_class, 0);
  EXPECT_EQ(decoded->span, (Span{0, 200}));
  EXPECT_EQ(copy.id(), unit.id());
  EXPECT_EQ(copy.root(), root);
  EXPECT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy.span(other), (Span{0, 128}));
  EXPECT_EQ(copy.name().first.text(), "top");
  EXPECT_EQ(copy.dependencies().size(), 1u);
  EXPECT_EQ(copy.origin(name), target);
  EXPECT_EQ(copy.error_target(root), target);
  EXPECT_EQ(copy.diagnostics().size(), 1u);
  EXPECT_EQ(unit_bytes(copy), bytes);
  EXPECT_FALSE(check_unit(copy));

  // The origin map lists node 0 before node 1, whatever order the keys have in memory.
  Bytes origins_marker = {0x02, 0x00, 0x01, 0x01, 0x07, 0x01, 0x01, 0x01, 0x07};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), origins_marker.begin(), origins_marker.end()),
            bytes.end());
}

// Parents as freezing leaves them: the listing node, else the anchor in the same unit; none for the root.
TEST(DesignUnitCodecTest, ParentsRebuiltAfterDecoding) {
  DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(2));
  NodeId root = unit.push(RangeConstraint{NodeId::from_index(1)}, Span{0, 9});
  NodeId child = unit.push(ParenthesizedExpression{NodeId::from_index(2), {}}, Span{1, 8});
  NodeId grandchild = unit.push(OthersChoice{}, Span{2, 7});
  NodeId anchored = unit.push(OthersChoice{}, Span{0, 0});
  NodeId foreign = unit.push(OthersChoice{}, Span{0, 0});
  unit.set_root(root);
  unit.set_origin(anchored, EntityRef{unit.id(), child});
  unit.set_origin(foreign, EntityRef{ast_core::UnitId::from_index(3), child});
  Bytes bytes = unit_bytes(unit);
  Reader r(bytes);
  auto decoded = decode_design_unit(r);
  ASSERT_TRUE(decoded) << message(decoded.error());
  DesignUnit& copy = *decoded->unit;
  ASSERT_FALSE(check_unit(copy));
  rebuild_parents(copy);
  EXPECT_FALSE(copy.parent(root).is_some());
  EXPECT_EQ(copy.parent(child), root);
  EXPECT_EQ(copy.parent(grandchild), child);
  EXPECT_EQ(copy.parent(anchored), child);
  EXPECT_FALSE(copy.parent(foreign).is_some());
}

TEST(DesignUnitCodecTest, RefusedFields) {
  DesignUnit unit;
  Bytes bytes = unit_bytes(unit);
  Bytes bad_class = bytes;
  bad_class[2] = 8;
  Reader r(bad_class);
  EXPECT_EQ(decode_design_unit(r).error().kind, DecodeKind::Refused);
  // A node table and a span table of different lengths.
  Bytes uneven = bytes;
  std::size_t spans_at = 7 + 32 + 1;
  uneven[spans_at] = 1;
  uneven.insert(uneven.begin() + spans_at + 1, {0x00, 0x00});
  Reader u(uneven);
  EXPECT_EQ(decode_design_unit(u).error().kind, DecodeKind::Refused);
}

TEST(DesignUnitCodecTest, CheckFindsMissingChildrenAndDiagnostics) {
  DesignUnit unit;
  unit.push(RangeConstraint{NodeId::from_index(5)}, Span{0, 1});
  EXPECT_EQ(*check_unit(unit), "node n0 has the missing child n5");
  DesignUnit errors;
  errors.push(Error{DiagnosticId::from_index(0)}, Span{0, 1});
  EXPECT_EQ(*check_unit(errors), "error node n0 refers to missing diagnostic d0");
  DesignUnit backwards;
  backwards.push(OthersChoice{}, Span{5, 1});
  EXPECT_EQ(*check_unit(backwards), "node n0 has a span that ends before it starts");
  DesignUnit loop;
  loop.push(RangeConstraint{NodeId::from_index(1)}, Span{0, 1});
  loop.push(RangeConstraint{NodeId::from_index(0)}, Span{0, 1});
  EXPECT_EQ(*check_unit(loop), "node n0 lies on or below a cycle of children");
  // A chain of parenthesized expressions one level deeper than allowed.
  DesignUnit deep;
  for (std::uint32_t i = 0; i <= MAX_NODE_DEPTH + 1; ++i)
    deep.push(ParenthesizedExpression{i == 0 ? NodeId{} : NodeId::from_index(i - 1), {}}, Span{0, 1});
  auto problem = check_unit(deep);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("nests deeper than 4096 levels"), std::string::npos) << *problem;
}

TEST(DesignUnitCodecTest, CheckFindsAnEmptyUnitAndMapsOfMissingNodes) {
  DesignUnit empty;
  EXPECT_EQ(*check_unit(empty), "a design unit needs a root node");
  DesignUnit origins;
  origins.push(OthersChoice{}, Span{0, 1});
  origins.origins()[NodeId::from_index(1).value] = EntityRef{};
  EXPECT_EQ(*check_unit(origins), "a node map names the missing node n1");
  DesignUnit targets;
  targets.push(OthersChoice{}, Span{0, 1});
  targets.push(OthersChoice{}, Span{0, 1});
  targets.error_targets()[NodeId::from_index(1).value] = EntityRef{};
  EXPECT_FALSE(check_unit(targets));
  targets.error_targets()[NodeId::from_index(2).value] = EntityRef{};
  EXPECT_EQ(*check_unit(targets), "a node map names the missing node n2");
}

}  // namespace
}  // namespace archive::codec
