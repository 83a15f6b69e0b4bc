#include "vhdl/ast/node.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/views.h"

namespace vhdl_ast {
namespace {

TEST(NodeKind, NumberingAndNamesAreFixed) {
  struct Case {
    int number;
    std::string_view name;
  };
  const Case cases[] = {{0, "EntityDeclaration"},
                        {6, "SubprogramBody"},
                        {12, "ExplicitRange"},
                        {33, "SubtypeIndication"},
                        {64, "SimpleName"},
                        {86, "Aggregate"},
                        {96, "ImplicitCondition"},
                        {118, "CaseStatementAlternative"},
                        {138, "GenerateStatementBody"},
                        {146, "ImplicitAlias"},
                        {152, "Error"}};
  for (const Case& c : cases) EXPECT_EQ(kind_name(static_cast<NodeKind>(c.number)), c.name) << c.number;
}

TEST(NodeKind, EveryNameIsUniqueAndMatchesItsPayloadType) {
  std::set<std::string_view> names;
  for (std::size_t k = 0; k < NODE_KIND_COUNT; ++k) names.insert(kind_name(static_cast<NodeKind>(k)));
  EXPECT_EQ(names.size(), NODE_KIND_COUNT);
#define X(number, Name, storage, clause)           \
  EXPECT_EQ(static_cast<int>(Name::KIND), number); \
  EXPECT_EQ(kind_name(Name::KIND), #Name);         \
  EXPECT_TRUE(Name::TYPE_PATH.ends_with("::" #Name));
  VHDL_NODE_KINDS(X)
#undef X
}

TEST(NodeKind, SeventyNineKindsKeepTheirPayloadOutOfLineAndFourHaveNone) {
  std::set<int> boxed, empty;
#define X(number, Name, storage, clause)                        \
  if (Storage::storage == Storage::Boxed) boxed.insert(number); \
  if (Storage::storage == Storage::Empty) empty.insert(number);
  VHDL_NODE_KINDS(X)
#undef X
  const std::set<int> expected_boxed = {
      0,   1,   2,   3,   5,   6,   7,   9,   10,  11,  12,  15,  18,  23,  25,  31,  32,  38,  39,  40,
      41,  43,  44,  45,  46,  50,  51,  52,  53,  54,  55,  56,  59,  67,  68,  69,  74,  75,  86,  102,
      103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 119, 121, 122, 123, 124,
      125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 138, 142, 143, 144, 145, 146, 147};
  EXPECT_EQ(boxed, expected_boxed);
  EXPECT_EQ(empty, (std::set<int>{27, 48, 62, 90}));
}

TEST(Node, ReportsTheKindOfItsPayload) {
  util::Arena arena;
  EXPECT_EQ(Node::from_payload(arena, SubprogramBody{}).kind(), NodeKind::SubprogramBody);
  EXPECT_EQ(static_cast<int>(Node::from_payload(arena, SubprogramBody{}).kind()), 6);
  EXPECT_EQ(static_cast<int>(Node::from_payload(arena, SimpleName{}).kind()), 64);
  SimpleName name;
  name.identifier = names::Identifier::basic("clk");
  Node node = Node::from_payload(arena, name);
  ASSERT_NE(node.get_if<SimpleName>(), nullptr);
  EXPECT_EQ(node.get<SimpleName>().identifier.text(), "clk");
  EXPECT_EQ(node.get_if<SelectedName>(), nullptr);
}

TEST(Node, NamedKindsAreExactlyTheSixtySevenDeclaringOnes) {
  const std::set<int> expected = [] {
    std::set<int> s = {0,  1,  2,  5,  6,  7,  9,  10,  11,  15,  18,  23,  31,  32,  38,
                       39, 40, 41, 43, 44, 45, 46, 119, 138, 142, 143, 144, 145, 146, 147};
    for (int k = 50; k <= 54; ++k) s.insert(k);
    for (int k = 102; k <= 117; ++k) s.insert(k);
    for (int k = 121; k <= 136; ++k) s.insert(k);
    return s;
  }();
  std::set<int> named;
#define X(number, Name, storage, clause) \
  if constexpr (NamedPayload<Name>) named.insert(number);
  VHDL_NODE_KINDS(X)
#undef X
  EXPECT_EQ(named.size(), 67u);
  EXPECT_EQ(named, expected);
  util::Arena arena;
  for (std::size_t k = 0; k < NODE_KIND_COUNT; ++k) {
    // Every named kind and Error has a named-entity view, no other kind has one.
    Node node;
#define X(number, Name, storage, clause) \
  if (k == number) node = Node::from_payload(arena, Name{});
    VHDL_NODE_KINDS(X)
#undef X
    bool has_view = as_entity(node).has_value();
    EXPECT_EQ(has_view, named.contains(static_cast<int>(k)) || k == 152) << kind_name(node.kind());
  }
}

TEST(Node, DeclaredNamesAndIntrinsics) {
  util::Arena arena;
  EXPECT_FALSE(Node::from_payload(arena, NullStatement{}).declared_name());
  NullStatement labelled;
  labelled.name = Designator::of(names::Identifier::basic("l1"));
  auto label = Node::from_payload(arena, labelled).declared_name();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->identifier.text(), "l1");
  EXPECT_FALSE(Node::from_payload(arena, SimpleName{}).declared_name());

  SubprogramBody plus;
  plus.name = Designator::of_operator(names::Operator::Plus);
  EXPECT_EQ(Node::from_payload(arena, plus).declared_name()->kind, Designator::Kind::Operator);
  EnumerationLiteral x;
  x.name = Designator::of_character('X');
  EXPECT_EQ(Node::from_payload(arena, x).declared_name()->character, static_cast<std::uint32_t>('X'));

  EXPECT_EQ(Node::from_payload(arena, SimpleName{}).intrinsic(), 254);
  Node constant = Node::from_payload(arena, ConstantDeclaration{});
  EXPECT_EQ(constant.intrinsic(), 255);
  *constant.intrinsic_slot() = 11;
  EXPECT_EQ(constant.intrinsic(), 11);
  EXPECT_EQ(Node::from_payload(arena, AttributeSpecification{}).attribute_values(), nullptr);
  EXPECT_NE(Node::from_payload(arena, ConstantDeclaration{}).attribute_values(), nullptr);
}

TEST(Node, OriginOfDerivedItemsOnly) {
  util::Arena arena;
  EntityRef origin{UnitId::from_index(2), NodeId::from_index(5)};
  AnonymousType anonymous;
  anonymous.origin.ref = origin;
  EXPECT_EQ(Node::from_payload(arena, anonymous).origin(), origin);
  EXPECT_EQ(Node::from_payload(arena, ImplicitParameter{}).origin(), EntityRef{});
  EXPECT_EQ(Node::from_payload(arena, Error{}).origin(), EntityRef{});
  EXPECT_EQ(Node::from_payload(arena, SimpleName{}).origin(), EntityRef{});
}

TEST(Views, AlternativesOfEachFamily) {
  util::Arena arena;
  struct Case {
    Node node;
    std::optional<std::uint8_t> expression, actual, statement, entity;
  };
  const Case cases[] = {
      {Node::from_payload(arena, SimpleName{}), 0, 0, std::nullopt, std::nullopt},
      {Node::from_payload(arena, Aggregate{}), 21, 21, std::nullopt, std::nullopt},
      {Node::from_payload(arena, ImplicitCondition{}), 27, 27, std::nullopt, std::nullopt},
      {Node::from_payload(arena, PathnameElement{}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {Node::from_payload(arena, ElementAssociation{}), std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
      {Node::from_payload(arena, OthersChoice{}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {Node::from_payload(arena, SubtypeIndication{}), std::nullopt, 28, std::nullopt, std::nullopt},
      {Node::from_payload(arena, OpenActual{}), std::nullopt, 29, std::nullopt, std::nullopt},
      {Node::from_payload(arena, InertialActual{}), std::nullopt, 30, std::nullopt, std::nullopt},
      {Node::from_payload(arena, LoopStatement{}), std::nullopt, std::nullopt, 16, 46},
      {Node::from_payload(arena, NullStatement{}), std::nullopt, std::nullopt, 20, 50},
      {Node::from_payload(arena, CaseStatementAlternative{}), std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
      {Node::from_payload(arena, ImplicitAlias{}), std::nullopt, std::nullopt, std::nullopt, 65},
      {Node::from_payload(arena, Error{}), 28, 31, 21, 67},
  };
  auto alternative = [](std::optional<NodeView> view) -> std::optional<std::uint8_t> {
    if (!view) return std::nullopt;
    return view->alternative;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kind_name(c.node.kind())));
    EXPECT_EQ(alternative(as_expression(c.node)), c.expression);
    EXPECT_EQ(alternative(as_actual(c.node)), c.actual);
    EXPECT_EQ(alternative(as_sequential_statement(c.node)), c.statement);
    EXPECT_EQ(alternative(as_entity(c.node)), c.entity);
  }
}

DesignUnit unit_with(std::initializer_list<Node> nodes) {
  DesignUnit unit;
  for (const Node& node : nodes) unit.push_node(node, 0, 0);
  return unit;
}

TEST(TypedAccess, AdmitsErrorNodes) {
  util::Arena arena;
  DiagnosticId diagnostic = DiagnosticId::from_index(4);
  DesignUnit unit = unit_with(
      {Node::from_payload(arena, AssociationElement{}), Node::from_payload(arena, Error{diagnostic})});
  EXPECT_TRUE(typed_payload<AssociationElement>(unit, NodeId::from_index(0)).ok());
  auto error = typed_kind<AssociationElement>(unit, NodeId::from_index(1));
  ASSERT_FALSE(error.ok());
  EXPECT_EQ(error.error(), diagnostic);
}

TEST(TypedAccessDeathTest, StopsOnAnyOtherKindWithItsMessage) {
  util::Arena arena;
  DesignUnit unit =
      unit_with({Node::from_payload(arena, PackageBody{}), Node::from_payload(arena, SimpleName{}),
                 Node::from_payload(arena, FunctionCall{}), Node::from_payload(arena, UseClause{})});
  EXPECT_EQ(design_unit_root(unit, NodeId::from_index(0)).alternative, 3);
  EXPECT_DEATH(design_unit_root(unit, NodeId::from_index(3)),
               "n3 is a UseClause node, which does not belong to corvane_vhdl_ast::DesignUnitRoot");
  EXPECT_DEATH((void)typed_payload<SubtypeIndication>(unit, NodeId::from_index(1)),
               "n1 is a SimpleName node, which does not belong to "
               "corvane_vhdl_ast::p06_declarations::SubtypeIndication");
  EXPECT_DEATH((void)typed_kind<AssociationElement>(unit, NodeId::from_index(2)),
               "n2 is a FunctionCall node, not a AssociationElement");
  EXPECT_DEATH((void)unit.node(NodeId::from_index(9)),
               "key n9 is out of bounds for an entity map with 4 values");
}

TEST(DesignUnit, KeepsNodesSpansAndSlotsInStep) {
  util::Arena arena;
  DesignUnit unit;
  NodeId last;
  for (std::uint32_t i = 0; i < 5; ++i)
    last = unit.push_node(Node::from_payload(arena, NullLiteral{}), i, i + 1);
  EXPECT_EQ(unit.size(), 5u);
  EXPECT_EQ(last, NodeId::from_index(4));
  EXPECT_EQ(unit.span(last), (Span{4, 5}));
  EXPECT_EQ(unit.slot(last), 0u);
  unit.set_node_slot(last, 77);
  EXPECT_EQ(unit.slot(last), 77u);
  EXPECT_EQ(unit.slot(NodeId::from_index(3)), 0u);
}

TEST(DesignUnit, PermuteNodesMovesNodesWithTheirSpansAndKeepsAPrefix) {
  struct Case {
    std::vector<std::uint32_t> sources;
    std::size_t kept;
  };
  const Case cases[] = {{{0, 1, 2, 3, 4}, 5},
                        {{4, 3, 2, 1, 0}, 5},
                        {{2, 0, 4, 1, 3}, 3},
                        {{1, 2, 3, 4, 0}, 2},
                        {{3, 0, 1, 2, 4}, 0}};
  for (const Case& c : cases) {
    DesignUnit unit;
    for (std::uint32_t i = 0; i < 5; ++i)
      unit.push_node(Node::from_payload(unit.arena(), NullLiteral{}), 10 * i, 10 * i + 1);
    unit.set_node_slot(NodeId::from_index(1), 7);
    vhdl_diagnostic::Diagnostic diagnostic;
    unit.push_diagnostic(diagnostic);
    std::vector<std::uint32_t> sources = c.sources;
    unit.permute_nodes(sources, c.kept);
    ASSERT_EQ(unit.size(), c.kept);
    EXPECT_TRUE(unit.diagnostics().empty());
    for (std::size_t i = 0; i < c.kept; ++i) {
      NodeId id = NodeId::from_index(i);
      EXPECT_EQ(unit.span(id), (Span{10 * c.sources[i], 10 * c.sources[i] + 1})) << i;
      EXPECT_EQ(unit.slot(id), 0u);
    }
  }
}

TEST(DesignUnit, ErrorNodesReferToTheirDiagnostic) {
  DesignUnit unit;
  vhdl_diagnostic::Diagnostic diagnostic;
  diagnostic.kind = vhdl_diagnostic::VhdlDiagnosticKind::NestingTooDeep;
  diagnostic.span = Span{3, 9};
  NodeId error = unit.push_error(diagnostic);
  EXPECT_EQ(unit.span(error), (Span{3, 9}));
  DiagnosticId id = unit.node(error).get<Error>().diagnostic;
  EXPECT_EQ(unit.diagnostic(id).kind, vhdl_diagnostic::VhdlDiagnosticKind::NestingTooDeep);
}

}  // namespace
}  // namespace vhdl_ast
