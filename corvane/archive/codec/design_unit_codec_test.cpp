#include "archive/codec/design_unit_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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
  EXPECT_TRUE(result) << message(result.error());
  return out;
}

// A unit with the keys that every archived unit has.
DesignUnit keyed_unit(std::uint32_t id = 0) {
  DesignUnit unit;
  unit.set_id(ast_core::UnitId::from_index(id));
  unit.set_library(ast_core::LibraryId::from_index(0));
  return unit;
}

// Offsets in the record of a keyed unit with index 0, no name and no nodes.
constexpr std::size_t KIND_AT = 2;
constexpr std::size_t STATIC_VALUES_AT = 7 + 32 + 2;
constexpr std::size_t NODE_LINKS_AT = STATIC_VALUES_AT + 1;
constexpr std::size_t ROLE_SPANS_AT = NODE_LINKS_AT + 1;

TEST(DesignUnitCodecTest, EmptyUnitLayout) {
  Bytes bytes = unit_bytes(keyed_unit());
  Bytes expected = {0x00, 0x00, 0x07, 0x03, 0x00, 0x00, 0x00};  // keys, kind, name, span, dependencies
  expected.insert(expected.end(), 31, 0x00);
  expected.push_back(0xAB);
  // nodes, spans, static values, node links, role spans, diagnostics
  expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(bytes, expected);
  Reader r(bytes);
  auto decoded = decode_design_unit(r);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->unit->size(), 0u);
  EXPECT_FALSE(decoded->unit->root().is_some());
  EXPECT_EQ(decoded->digest[31], 0xAB);
  EXPECT_EQ(*check_unit(*decoded->unit), "a design unit needs a root node");
}

TEST(DesignUnitCodecTest, KeysOfUnitAndLibrary) {
  struct Case {
    std::uint32_t index;
    Bytes bytes;
  };
  for (const Case& c : {Case{127, {0x7F}}, Case{128, {0x80, 0x01}}}) {
    Bytes bytes = unit_bytes(keyed_unit(c.index));
    EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), bytes.begin())) << c.index;
    EXPECT_EQ(bytes[c.bytes.size()], 0x00) << c.index;  // the library
    Reader r(bytes);
    auto decoded = decode_design_unit(r);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->unit->id(), ast_core::UnitId::from_index(c.index));
    EXPECT_EQ(decoded->unit->library(), ast_core::LibraryId::from_index(0));
  }
  // The writer's translation maps the library as it maps the unit.
  DesignUnit unit = keyed_unit(9);
  unit.set_library(ast_core::LibraryId::from_index(5));
  KeyTranslation translation{[](std::uint32_t) { return ast_core::UnitId::from_index(1).value; },
                             [](std::uint32_t stored) {
                               return stored == ast_core::LibraryId::from_index(5).value
                                          ? ast_core::LibraryId::from_index(2).value
                                          : 0;
                             }};
  Bytes out;
  Writer w(out, &translation);
  ASSERT_TRUE(encode_design_unit(w, unit, util::Sha256Digest{}));
  EXPECT_EQ(out[0], 0x01);
  EXPECT_EQ(out[1], 0x02);
  unit.set_library(ast_core::LibraryId::from_index(6));
  out.clear();
  auto unmapped = encode_design_unit(w, unit, util::Sha256Digest{});
  ASSERT_FALSE(unmapped);
  EXPECT_EQ(unmapped.error().detail, "no mapping for library " + unit.library().to_string());
}

TEST(DesignUnitCodecTest, EncoderRefusesUnitsWithoutKeysOrWithAnotherRoot) {
  Bytes out;
  Writer w(out);
  DesignUnit no_key;
  no_key.set_library(ast_core::LibraryId::from_index(0));
  EXPECT_EQ(encode_design_unit(w, no_key, {}).error().detail, "a design unit of no key");
  DesignUnit no_library;
  no_library.set_id(ast_core::UnitId::from_index(0));
  EXPECT_EQ(encode_design_unit(w, no_library, {}).error().detail, "a design unit of no library");
  DesignUnit moved = keyed_unit();
  moved.push(OthersChoice{}, Span{0, 1});
  moved.set_root(moved.push(OthersChoice{}, Span{0, 1}));
  EXPECT_EQ(encode_design_unit(w, moved, {}).error().detail,
            "the root n1 of a design unit is not its first node");
}

TEST(DesignUnitCodecTest, KindsFollowTheRoot) {
  auto kind_of = [](auto payload) {
    DesignUnit unit = keyed_unit();
    unit.push(payload, Span{0, 1});
    return unit_kind(unit);
  };
  EXPECT_EQ(kind_of(EntityDeclaration{}), 0);
  EXPECT_EQ(kind_of(ArchitectureBody{}), 1);
  EXPECT_EQ(kind_of(PackageDeclaration{}), 2);
  EXPECT_EQ(kind_of(PackageBody{}), 3);
  EXPECT_EQ(kind_of(PackageInstantiationDeclaration{}), 4);
  EXPECT_EQ(kind_of(ConfigurationDeclaration{}), 5);
  EXPECT_EQ(kind_of(ContextDeclaration{}), 6);
  EXPECT_EQ(kind_of(OthersChoice{}), 7);
  EXPECT_EQ(unit_kind(keyed_unit()), 7);
}

TEST(DesignUnitCodecTest, RoundTripWithLinksInNodeOrder) {
  DesignUnit unit = keyed_unit(4);
  EntityDeclaration entity{};
  entity.name = Designator::of(names::Identifier::basic("top"));
  NodeId root = unit.push(entity, Span{0, 200});
  NodeId name = unit.push(SimpleName{names::Identifier::basic("x"), {}, {}}, Span{3, 4});
  NodeId other = unit.push(OthersChoice{}, Span{0, 128});
  unit.set_root(root);
  unit.set_name(UnitName::primary(names::Identifier::basic("top")));
  unit.set_dependencies({ast_core::UnitId::from_index(1)});
  EntityRef target{ast_core::UnitId::from_index(1), NodeId::from_index(7)};
  unit.set_origin(other, target);
  unit.set_origin(name, target);
  unit.push_diagnostic(
      vhdl_diagnostic::Diagnostic::error(vhdl_diagnostic::VhdlDiagnosticKind::NotStatic, {1, 2}));
  Bytes bytes = unit_bytes(unit);
  EXPECT_EQ(bytes[KIND_AT], 0);
  Reader r(bytes);
  auto decoded = decode_design_unit(r);
  ASSERT_TRUE(decoded) << message(decoded.error());
  EXPECT_EQ(r.remaining(), 0u);
  const DesignUnit& copy = *decoded->unit;
  EXPECT_EQ(decoded->kind, 0);
  EXPECT_EQ(decoded->span, (Span{0, 200}));
  EXPECT_EQ(copy.id(), unit.id());
  EXPECT_EQ(copy.library(), unit.library());
  EXPECT_EQ(copy.root(), root);
  EXPECT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy.span(other), (Span{0, 128}));
  EXPECT_EQ(copy.name().first.text(), "top");
  EXPECT_EQ(copy.dependencies().size(), 1u);
  EXPECT_EQ(copy.origin(name), target);
  EXPECT_EQ(copy.origin(other), target);
  EXPECT_FALSE(copy.origin(root));
  EXPECT_EQ(copy.diagnostics().size(), 1u);
  EXPECT_EQ(unit_bytes(copy), bytes);
  EXPECT_FALSE(check_unit(copy));

  // Empty static values, the links of nodes 1 and 2 in that order, empty role spans, one diagnostic.
  Bytes maps = {0x00, 0x02, 0x01, 0x01, 0x07, 0x02, 0x01, 0x07, 0x00, 0x01};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), maps.begin(), maps.end()), bytes.end());
}

// Each span is its start's difference from the start before it and its end's from its start, in zigzag
// form; a difference that leads outside 32 bits is refused.
TEST(DesignUnitCodecTest, SpansAsDifferences) {
  DesignUnit unit = keyed_unit(4);
  EntityDeclaration entity{};
  entity.name = Designator::of(names::Identifier::basic("top"));
  NodeId root = unit.push(entity, Span{0, 200});
  unit.push(SimpleName{names::Identifier::basic("x"), {}, {}}, Span{3, 4});
  unit.push(OthersChoice{}, Span{0, 128});
  unit.set_root(root);
  unit.set_name(UnitName::primary(names::Identifier::basic("top")));
  Bytes bytes = unit_bytes(unit);
  // Three spans: +0 and +200; +3 and +1; -3 and +128.
  const Bytes table = {0x03, 0x00, 0x90, 0x03, 0x06, 0x02, 0x05, 0x80, 0x02};
  auto at = std::search(bytes.begin(), bytes.end(), table.begin(), table.end());
  ASSERT_NE(at, bytes.end());
  Reader r(bytes);
  auto decoded = decode_design_unit(r);
  ASSERT_TRUE(decoded) << message(decoded.error());
  EXPECT_EQ(decoded->unit->span(NodeId::from_index(2)), (Span{0, 128}));
  // The third start 4 before the second: before the text.
  *(at + 6) = 0x07;
  Reader bad(bytes);
  EXPECT_FALSE(decode_design_unit(bad));
}

// Parents as freezing leaves them: the listing node, else the anchor in the same unit; none for the root.
TEST(DesignUnitCodecTest, ParentsRebuiltAfterDecoding) {
  DesignUnit unit = keyed_unit(2);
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
  Bytes bytes = unit_bytes(keyed_unit());
  struct Case {
    const char* what;
    std::size_t at;
    Bytes replacement;  // replaces the one byte at `at`
    std::optional<DecodeKind> error;
    const char* refusal;
  };
  const Case cases[] = {
      {"kind 7", KIND_AT, {0x07}, std::nullopt, nullptr},
      {"kind 8", KIND_AT, {0x08}, DecodeKind::Refused, nullptr},
      {"a library key of index 0xFFFFFFFF", 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, DecodeKind::Refused, nullptr},
      {"a span table longer than the node table",
       STATIC_VALUES_AT - 1,
       {0x01, 0x00, 0x00},
       DecodeKind::Refused,
       nullptr},
      {"a static value",
       STATIC_VALUES_AT,
       {0x01, 0x00, 0x00},
       DecodeKind::Refused,
       "the unit has static values, which are kept in node slots here"},
      {"links in node order",
       NODE_LINKS_AT,
       {0x02, 0x00, 0x03, 0x00, 0x01, 0x03, 0x00},
       std::nullopt,
       nullptr},
      {"links out of node order",
       NODE_LINKS_AT,
       {0x02, 0x01, 0x03, 0x00, 0x00, 0x03, 0x00},
       DecodeKind::Refused,
       "node links out of node order"},
      {"a repeated link",
       NODE_LINKS_AT,
       {0x02, 0x00, 0x03, 0x00, 0x00, 0x03, 0x00},
       DecodeKind::Refused,
       "node links out of node order"},
      {"a cut link", NODE_LINKS_AT, {0x01, 0x00, 0x03}, DecodeKind::EndOfInput, nullptr},
      {"a role span",
       ROLE_SPANS_AT,
       {0x01, 0x00, 0x02, 0x00, 0x00},
       DecodeKind::Refused,
       "the unit has role spans, which no node keeps here"},
      {"a role of 3", ROLE_SPANS_AT, {0x01, 0x00, 0x03, 0x00, 0x00}, DecodeKind::Refused, nullptr},
      {"role spans out of order",
       ROLE_SPANS_AT,
       {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
       DecodeKind::Refused,
       "role spans out of node order"},
  };
  for (const Case& c : cases) {
    Bytes changed = bytes;
    changed.erase(changed.begin() + c.at);
    changed.insert(changed.begin() + c.at, c.replacement.begin(), c.replacement.end());
    if (!c.error) {
      // The static values, node links and role spans come after the nodes, so "links in node order" only
      // decodes; the links' check of keys against nodes is check_unit's.
      Reader r(changed);
      auto decoded = decode_design_unit(r);
      EXPECT_TRUE(decoded) << c.what;
      continue;
    }
    Reader r(changed);
    auto decoded = decode_design_unit(r);
    ASSERT_FALSE(decoded) << c.what;
    EXPECT_EQ(decoded.error().kind, *c.error) << c.what;
    if (c.refusal)
      EXPECT_STREQ(r.refusal(), c.refusal) << c.what;
    else
      EXPECT_EQ(r.refusal(), nullptr) << c.what;
  }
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
  EXPECT_NE(problem->find("nests deeper than 65536 levels"), std::string::npos) << *problem;
}

// A unit whose node i has the one child children[i] (none for 0).
DesignUnit chain_unit(std::initializer_list<std::uint32_t> children) {
  DesignUnit unit;
  for (std::uint32_t child : children)
    unit.push(RangeConstraint{child == 0 ? NodeId{} : NodeId::from_index(child)}, Span{0, 1});
  return unit;
}

TEST(DesignUnitCodecTest, CheckTakesChildrenThatComeBeforeTheirParent) {
  // Children after their parent, but for links back to earlier nodes, as a shared child is linked: one link
  // back, and a chain of them longer than a few passes over the nodes settle.
  std::vector<std::uint32_t> first_parents;
  EXPECT_FALSE(check_unit(chain_unit({2, 0, 1}), &first_parents));
  EXPECT_EQ(first_parents,
            (std::vector<std::uint32_t>{0, NodeId::from_index(2).value, NodeId::from_index(0).value}));
  EXPECT_FALSE(check_unit(chain_unit({7, 0, 1, 2, 3, 4, 5, 6})));
  // A cycle through a link back is still found.
  EXPECT_EQ(*check_unit(chain_unit({2, 2, 1})), "node n1 lies on or below a cycle of children");
}

TEST(DesignUnitCodecTest, CheckFindsLinksOfOrToMissingNodes) {
  DesignUnit empty;
  EXPECT_EQ(*check_unit(empty), "a design unit needs a root node");
  DesignUnit unit = keyed_unit(3);
  unit.push(OthersChoice{}, Span{0, 1});
  unit.push(OthersChoice{}, Span{0, 1});
  EntityRef other_unit{ast_core::UnitId::from_index(4), NodeId::from_index(90)};
  unit.set_origin(NodeId::from_index(1), other_unit);
  EXPECT_FALSE(check_unit(unit));
  DesignUnit keyed_beyond = keyed_unit(3);
  keyed_beyond.push(OthersChoice{}, Span{0, 1});
  keyed_beyond.set_origin(NodeId::from_index(1), other_unit);
  EXPECT_EQ(*check_unit(keyed_beyond), "a node link is keyed by the missing node n1");
  unit.set_origin(NodeId::from_index(0), EntityRef{unit.id(), NodeId::from_index(1)});
  EXPECT_FALSE(check_unit(unit));
  unit.set_origin(NodeId::from_index(0), EntityRef{unit.id(), NodeId::from_index(2)});
  EXPECT_EQ(*check_unit(unit), "reference to missing node n2");
}

}  // namespace
}  // namespace archive::codec
