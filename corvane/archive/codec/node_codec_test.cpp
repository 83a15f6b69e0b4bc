#include "archive/codec/node_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "vhdl/ast/traversal.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace archive::codec {
namespace {

using namespace vhdl_ast;
using Bytes = std::vector<std::uint8_t>;

// Fills every field with a value other than its default, so that a dropped field shows.
struct Filler {
  util::Arena& arena;
  std::uint32_t seed = 1;

  std::uint32_t next() { return seed++; }
  NodeId node() { return NodeId::from_index(next()); }
  EntityRef ref() { return EntityRef{UnitId::from_index(next()), node()}; }

  void fill(NodeId& v) { v = node(); }
  void fill(DiagnosticId& v) { v = DiagnosticId::from_index(next()); }
  void fill(LibraryId& v) { v = LibraryId::from_index(next()); }
  void fill(bool& v) { v = true; }
  void fill(std::uint8_t& v) { v = static_cast<std::uint8_t>(next()); }
  void fill(std::uint16_t& v) { v = static_cast<std::uint16_t>(300 + next()); }
  void fill(std::uint32_t& v) { v = 0x10000 + next(); }
  void fill(std::string_view& v) { v = arena.copy(std::string_view("text \xC3\xA9")); }
  void fill(Purity& v) { v = Purity::Impure; }
  void fill(SignalKind& v) { v = SignalKind::Bus; }
  void fill(ObjectClass& v) { v = ObjectClass::File; }
  void fill(Mode& v) { v = Mode::Linkage; }
  void fill(ForceMode& v) { v = ForceMode::Out; }
  void fill(RangeDirection& v) { v = RangeDirection::Downto; }
  void fill(PathKind& v) { v = PathKind::Relative; }
  void fill(EntityClass& v) { v = EntityClass::Sequence; }
  void fill(names::Operator& v) { v = names::Operator::Not; }
  void fill(names::Identifier& v) { v = names::Identifier::extended(arena.copy(std::string_view("x\\y"))); }
  void fill(Designator& v) { v = Designator::of(names::Identifier::basic("name")); }
  void fill(AttributeDesignator& v) {
    v = AttributeDesignator{names::USER_ATTRIBUTE, names::Identifier::basic("attr")};
  }
  void fill(EntityRef& v) { v = ref(); }
  void fill(AlwaysRef& v) { v.ref = ref(); }
  void fill(Origin& v) { v.ref = EntityRef{UnitId::from_index(next()), {}}; }
  void fill(AbstractValue& v) { v = AbstractValue::of_real(2.5); }
  void fill(NodeList& v) {
    NodeId ids[3] = {node(), node(), node()};
    std::span<NodeId> copy = arena.copy(std::span<const NodeId>(ids));
    v = NodeList{copy.data(), 3, true};
  }
  void fill(AnalysisSlot& v) { v = AnalysisSlot{1, node()}; }
  void fill(ResolutionSlot& v) { v = ResolutionSlot{1, ref(), 2, true}; }
  void fill(RangeMarker& v) { v.value = next(); }
  void fill(DelayMechanism& v) { v = DelayMechanism{DelayMechanism::Kind::Inertial, node()}; }
  void fill(ProcessSensitivity& v) {
    v.kind = ProcessSensitivity::Kind::List;
    fill(v.names);
  }
  void fill(NameListOrAll& v) {
    v.kind = NameListOrAll::Kind::Others;
    fill(v.names);
  }
  void fill(PackageGenericMap& v) {
    v.kind = PackageGenericMap::Kind::Default;
    fill(v.associations);
  }
  void fill(SubprogramDefault& v) { v = SubprogramDefault{SubprogramDefault::Kind::Name, node()}; }
  void fill(InstantiatedUnit& v) {
    v.kind = InstantiatedUnit::Kind::Entity;
    v.name = node();
    v.architecture = names::Identifier::basic("rtl");
  }
  void fill(IntrinsicByte& v) { v.code = vhdl_tokenizer::INTRINSIC_COUNT - 1; }
  void fill(AttributeValue& v) { v = AttributeValue{ref(), ref()}; }
  void fill(RefPair& v) { v = RefPair{ref(), ref()}; }
  void fill(IfBranch& v) {
    v.condition = {};
    fill(v.statements);
  }
  void fill(GenerateBranch& v) { v = GenerateBranch{node(), node(), names::Identifier::basic("alt")}; }
  void fill(LibraryName& v) { v = LibraryName{names::Identifier::basic("ieee"), next(), next(), ref()}; }
  void fill(EntityClassEntry& v) { v = EntityClassEntry{EntityClass::Label, true}; }
  // Entries cycle through identifiers, operator symbols and character literals.
  void fill(ScopeEntry& v) {
    switch (next() % 3) {
      case 0:
        v = ScopeEntry{names::Identifier::basic("decl"), ref(),
                       Designator::of(names::Identifier::basic("decl"))};
        break;
      case 1:
        v = ScopeEntry{{}, ref(), Designator::of_operator(names::Operator::Plus)};
        break;
      default:
        v = ScopeEntry{{}, ref(), Designator::of_character(0xE9)};
        break;
    }
  }
  template <class T>
  void fill(ArenaArray<T>& v) {
    T* items = static_cast<T*>(arena.allocate(sizeof(T) * 2, alignof(T)));
    for (int i = 0; i < 2; ++i) {
      new (items + i) T{};
      fill(items[i]);
    }
    v = ArenaArray<T>{items, 2, true};
  }
  void fill(SetRefList& v) { fill(v.refs); }
  void fill(ScopeTableRef& v) {
    v.table = arena.make<ScopeTable>();
    fill(v.table->entries);
  }
};

bool same(NodeId a, NodeId b) { return a == b; }
bool same(DiagnosticId a, DiagnosticId b) { return a == b; }
bool same(LibraryId a, LibraryId b) { return a == b; }
template <class E>
requires std::is_enum_v<E>
bool same(E a, E b) { return a == b; }
bool same(bool a, bool b) { return a == b; }
bool same(std::uint8_t a, std::uint8_t b) { return a == b; }
bool same(std::uint16_t a, std::uint16_t b) { return a == b; }
bool same(std::uint32_t a, std::uint32_t b) { return a == b; }
bool same(std::string_view a, std::string_view b) { return a == b; }
bool same(names::Identifier a, names::Identifier b) {
  return a.text() == b.text() && a.is_extended() == b.is_extended();
}
bool same(const Designator& a, const Designator& b) {
  return a.kind == b.kind && a.op == b.op && a.character == b.character && same(a.identifier, b.identifier);
}
bool same(const AttributeDesignator& a, const AttributeDesignator& b) {
  return a.predefined == b.predefined && same(a.name, b.name);
}
bool same(EntityRef a, EntityRef b) { return a == b; }
bool same(AlwaysRef a, AlwaysRef b) { return a.ref == b.ref; }
bool same(Origin a, Origin b) { return a.ref == b.ref; }
bool same(const AbstractValue& a, const AbstractValue& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == AbstractValue::Kind::Integer) return a.integer == b.integer;
  if (a.kind == AbstractValue::Kind::Real) return std::memcmp(&a.real, &b.real, sizeof a.real) == 0;
  return true;
}
bool same(const NodeList& a, const NodeList& b) {
  if (a.present != b.present || a.size != b.size) return false;
  for (std::uint32_t i = 0; i < a.size; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
bool same(const AnalysisSlot& a, const AnalysisSlot& b) { return a.state == b.state && a.node == b.node; }
bool same(const ResolutionSlot& a, const ResolutionSlot& b) { return a.state == b.state && a.ref == b.ref; }
// The level travels with the slots of names and expressions only.
template <class P>
bool same_level(const P& a, const P& b) {
  if constexpr (requires { a.resolution.level; }) {
    bool expression = P::KIND >= NodeKind::SimpleName && P::KIND <= NodeKind::ImplicitCondition;
    return expression ? a.resolution.level == b.resolution.level && b.resolution.level_recorded
                      : b.resolution.level == 0;
  }
  return true;
}
bool same(const RangeMarker& a, const RangeMarker& b) { return a.value == b.value; }
bool same(const DelayMechanism& a, const DelayMechanism& b) {
  return a.kind == b.kind && a.reject == b.reject;
}
bool same(const ProcessSensitivity& a, const ProcessSensitivity& b) {
  return a.kind == b.kind && same(a.names, b.names);
}
bool same(const NameListOrAll& a, const NameListOrAll& b) {
  return a.kind == b.kind && same(a.names, b.names);
}
bool same(const PackageGenericMap& a, const PackageGenericMap& b) {
  return a.kind == b.kind && same(a.associations, b.associations);
}
bool same(const SubprogramDefault& a, const SubprogramDefault& b) {
  return a.kind == b.kind && a.name == b.name;
}
bool same(const InstantiatedUnit& a, const InstantiatedUnit& b) {
  return a.kind == b.kind && a.name == b.name && same(a.architecture, b.architecture);
}
bool same(IntrinsicByte a, IntrinsicByte b) { return a.code == b.code; }
bool same(const AttributeValue& a, const AttributeValue& b) {
  return a.attribute == b.attribute && a.specification == b.specification;
}
bool same(const RefPair& a, const RefPair& b) { return a.first == b.first && a.second == b.second; }
bool same(const IfBranch& a, const IfBranch& b) {
  return a.condition == b.condition && same(a.statements, b.statements);
}
bool same(const GenerateBranch& a, const GenerateBranch& b) {
  return a.condition == b.condition && a.body == b.body && same(a.alternative_label, b.alternative_label);
}
bool same(const LibraryName& a, const LibraryName& b) {
  return same(a.name, b.name) && a.start == b.start && a.end == b.end && a.ref == b.ref;
}
bool same(const EntityClassEntry& a, const EntityClassEntry& b) {
  return a.entity_class == b.entity_class && a.box == b.box;
}
bool same(const ScopeEntry& a, const ScopeEntry& b) {
  return same(a.name, b.name) && same(a.designator, b.designator) && a.declaration == b.declaration;
}
template <class T>
bool same(const ArenaArray<T>& a, const ArenaArray<T>& b);
bool same(const SetRefList& a, const SetRefList& b) { return same(a.refs, b.refs); }
bool same(const ScopeTableRef& a, const ScopeTableRef& b) {
  if (!a.table || !b.table) return a.table == b.table;
  return same(a.table->entries, b.table->entries);
}
template <class T>
bool same(const ArenaArray<T>& a, const ArenaArray<T>& b) {
  if (a.present != b.present || a.size != b.size) return false;
  for (std::uint32_t i = 0; i < a.size; ++i)
    if (!same(a.data[i], b.data[i])) return false;
  return true;
}

template <class P>
bool same_payload(const P& a, const P& b) {
  bool all = true;
  // The field of b at the same offset as a's.
  a.for_each_field([&](const auto& field) {
    using T = std::decay_t<decltype(field)>;
    auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&a);
    const T& other = *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&b) + offset);
    all = all && same(field, other);
  });
  return all;
}

Bytes encoded(const Node& node) {
  Bytes out;
  Writer w(out);
  auto result = encode_node(w, node);
  EXPECT_TRUE(result) << (result ? "" : message(result.error()));
  return out;
}

// Records the references it sees and moves each to the unit after it.
struct RecordingVisitor final : ReferenceVisitor {
  std::vector<EntityRef> seen;
  bool visit(EntityRef& ref) override {
    seen.push_back(ref);
    ref.unit = UnitId::from_index(ref.unit.index() + 1);
    return true;
  }
};

// The visitor sees the references of the node that name a unit, those that the traversal visits (in the
// record's order, where an expression's resolution comes last), and what it writes is what the node keeps.
void check_visited_references(const Node& node, std::span<const std::uint8_t> bytes) {
  auto sorted = [](std::vector<EntityRef> refs) {
    std::sort(refs.begin(), refs.end(), [](EntityRef a, EntityRef b) {
      return std::pair(a.unit.value, a.node.value) < std::pair(b.unit.value, b.node.value);
    });
    return refs;
  };
  std::vector<EntityRef> expected;
  visit_references(node, [&](EntityRef ref) {
    if (ref.unit) expected.push_back(ref);
  });
  util::Arena target;
  Reader r(bytes);
  Node decoded;
  DecodeKind error = DecodeKind::Refused;
  RecordingVisitor visitor;
  ASSERT_TRUE(decode_node_into(r, target, decoded, error, &visitor)) << kind_name(node.kind());
  EXPECT_EQ(sorted(visitor.seen), sorted(expected)) << kind_name(node.kind());
  std::vector<EntityRef> kept;
  visit_references(decoded, [&](EntityRef ref) {
    if (ref.unit) kept.push_back(EntityRef{UnitId::from_index(ref.unit.index() - 1), ref.node});
  });
  EXPECT_EQ(sorted(kept), sorted(expected)) << kind_name(node.kind());
}

TEST(NodeCodecTest, AVisitorThatRefusesStopsTheDecoding) {
  util::Arena arena;
  SimpleName name{};
  name.resolution = ResolutionSlot{1, EntityRef{UnitId::from_index(3), NodeId::from_index(4)}, 0, true};
  Bytes bytes = encoded(Node::from_payload(arena, name));
  struct Refusing final : ReferenceVisitor {
    bool visit(EntityRef&) override { return false; }
  } refusing;
  Reader r(bytes);
  Node decoded;
  DecodeKind error = DecodeKind::EndOfInput;
  EXPECT_FALSE(decode_node_into(r, arena, decoded, error, &refusing));
  EXPECT_EQ(error, DecodeKind::Refused);
}

template <class P>
void check_kind(bool filled) {
  util::Arena arena;
  P payload{};
  if (filled) {
    Filler filler{arena};
    payload.for_each_field([&](auto& field) { filler.fill(field); });
  }
  Node node = Node::from_payload(arena, payload);
  Bytes bytes = encoded(node);
  util::Arena target;
  Reader r(bytes);
  auto decoded = decode_node(r, target);
  ASSERT_TRUE(decoded) << kind_name(P::KIND) << ": " << message(decoded.error());
  EXPECT_EQ(r.remaining(), 0u) << kind_name(P::KIND);
  ASSERT_EQ(decoded->kind(), P::KIND);
  EXPECT_TRUE(same_payload(payload, decoded->get<P>()))
      << kind_name(P::KIND) << (filled ? " filled" : " empty");
  EXPECT_TRUE(same_level(payload, decoded->get<P>())) << kind_name(P::KIND);
  EXPECT_EQ(encoded(*decoded), bytes) << kind_name(P::KIND);
  check_visited_references(node, bytes);
  // Every proper prefix fails with an error; none crashes.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    util::Arena scratch;
    Reader prefix(std::span<const std::uint8_t>(bytes).first(n));
    EXPECT_FALSE(decode_node(prefix, scratch)) << kind_name(P::KIND) << " cut at " << n;
  }
}

// The kinds by family: the clause of the language reference that defines them.
struct KindCase {
  std::string_view family;
  void (*check)(bool filled);
};
constexpr KindCase KIND_CASES[] = {
#define X(number, Name, storage, clause) {#clause, &check_kind<Name>},
    VHDL_NODE_KINDS(X)
#undef X
};
constexpr std::string_view FAMILIES[] = {"p03_design_entities_and_configurations",
                                         "p04_subprograms_and_packages",
                                         "p05_types",
                                         "p06_declarations",
                                         "p07_specifications",
                                         "p08_names",
                                         "p09_expressions",
                                         "p10_sequential_statements",
                                         "p11_concurrent_statements",
                                         "p13_design_units_and_their_analysis"};

class NodeFamilyTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(NodeFamilyTest, EveryKindRoundTripsFilledAndUnset) {
  std::size_t kinds = 0;
  for (const KindCase& c : KIND_CASES) {
    if (c.family != GetParam()) continue;
    ++kinds;
    c.check(true);
    c.check(false);
  }
  EXPECT_GT(kinds, 0u);
}

INSTANTIATE_TEST_SUITE_P(Families, NodeFamilyTest, ::testing::ValuesIn(FAMILIES));

TEST(NodeCodecTest, FamiliesCoverEveryKind) {
  std::size_t covered = 0;
  for (const KindCase& c : KIND_CASES)
    covered += std::find(std::begin(FAMILIES), std::end(FAMILIES), c.family) != std::end(FAMILIES);
  EXPECT_EQ(covered, NODE_KIND_COUNT);
}

TEST(NodeCodecTest, ByteFixtures) {
  util::Arena arena;
  EXPECT_EQ(encoded(Node::from_payload(arena, OthersChoice{})), Bytes{0x5A});
  EXPECT_EQ(encoded(Node::from_payload(arena, OpenActual{})), Bytes{0x30});
  EXPECT_EQ(encoded(Node::from_payload(arena, IncompleteTypeDefinition{})), Bytes{0x1B});
  EXPECT_EQ(encoded(Node::from_payload(arena, RangeConstraint{NodeId::from_index(3)})),
            (Bytes{0x0D, 0x01, 0x03}));
  EXPECT_EQ(encoded(Node::from_payload(arena, WhileScheme{NodeId::from_index(200)})),
            (Bytes{0x78, 0x01, 0xC8, 0x01}));
  EXPECT_EQ(encoded(Node::from_payload(arena, Error{DiagnosticId::from_index(0)})),
            (Bytes{0x98, 0x01, 0x01, 0x00}));
  EXPECT_EQ(encoded(Node::from_payload(arena, ContextReference{NodeList{nullptr, 0, true}})),
            (Bytes{0x8D, 0x01, 0x01, 0x00}));
}

TEST(NodeCodecTest, ExpressionResolutionEndsWithItsLevel) {
  util::Arena arena;
  struct Case {
    Node node;
    Bytes bytes;
  };
  const Case cases[] = {
      // The integer 0, unresolved: kind, value variant and value, slot not resolved, level 0.
      {Node::from_payload(arena, NumericLiteral{AbstractValue::of_integer(0), {}}),
       {0x51, 0x00, 0x00, 0x00, 0x00}},
      // Resolved without a reference, locally static.
      {Node::from_payload(arena, NullLiteral{ResolutionSlot{1, {}, 2, true}}), {0x55, 0x01, 0x00, 0x02}},
      {Node::from_payload(arena,
                          ParenthesizedExpression{NodeId::from_index(3), ResolutionSlot{1, {}, 1, true}}),
       {0x5B, 0x01, 0x03, 0x01, 0x00, 0x01}},
      // An attribute name: the attribute it names (no level), then its value's slot and level.
      {Node::from_payload(
           arena, AttributeName{NodeId::from_index(3),
                                AttributeDesignator{names::USER_ATTRIBUTE, names::Identifier::basic("a")},
                                {},
                                {},
                                ResolutionSlot{1, {}, 2, true},
                                ResolutionSlot{}}),
       {}},
  };
  for (const Case& c : cases) {
    Bytes bytes = encoded(c.node);
    if (!c.bytes.empty()) {
      EXPECT_EQ(bytes, c.bytes) << kind_name(c.node.kind());
    }
    // The attribute slot unresolved, then the value's slot resolved without a reference, then level 2.
    if (c.node.kind() == NodeKind::AttributeName) {
      ASSERT_GE(bytes.size(), 4u);
      EXPECT_EQ((Bytes{bytes.end() - 4, bytes.end()}), (Bytes{0x00, 0x01, 0x00, 0x02}));
    }
    Reader r(bytes);
    auto decoded = decode_node(r, arena);
    ASSERT_TRUE(decoded);
    decoded->visit([&](const auto& payload) {
      if constexpr (requires { payload.resolution.level; }) {
        EXPECT_TRUE(payload.resolution.level_recorded);
      }
    });
  }
  // Declarations keep their slot without a level.
  Bytes declaration = encoded(Node::from_payload(arena, InterfaceTypeDeclaration{}));
  InterfaceTypeDeclaration leveled{};
  leveled.resolution.level = 2;
  EXPECT_EQ(encoded(Node::from_payload(arena, leveled)), declaration);
}

TEST(NodeCodecTest, LevelAboveTwoIsRefused) {
  util::Arena arena;
  Bytes bad = {0x55, 0x01, 0x00, 0x03};
  Reader r(bad);
  auto node = decode_node(r, arena);
  ASSERT_FALSE(node);
  EXPECT_EQ(node.error().kind, DecodeKind::Refused);
  Bytes out;
  Writer w(out);
  EXPECT_FALSE(encode_node(w, Node::from_payload(arena, NullLiteral{ResolutionSlot{1, {}, 3, true}})));
}

TEST(NodeCodecTest, MalformedNodes) {
  struct Case {
    Bytes bytes;
    DecodeKind kind;
  };
  const Case cases[] = {
      {{0x99, 0x01}, DecodeKind::Refused},  // kind 153
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x10}, DecodeKind::VarintOverflow},
      {{0x0D}, DecodeKind::EndOfInput},  // payload missing
      {{0x0D, 0x02}, DecodeKind::InvalidOptionTag},
      {{0x40, 0x01, 0x01, 'a', 0x00, 0x02}, DecodeKind::Refused},            // resolution slot index 2
      {{0x40, 0x02}, DecodeKind::InvalidOptionTag},                          // identifier tag 2
      {{0x0E, 0x01, 0x80, 0x80, 0x80, 0x80, 0x10}, DecodeKind::EndOfInput},  // a count beyond the input
  };
  for (const Case& c : cases) {
    util::Arena arena;
    Reader r(c.bytes);
    auto node = decode_node(r, arena);
    ASSERT_FALSE(node);
    EXPECT_EQ(node.error().kind, c.kind);
  }
  util::Arena arena;
  Bytes long_zero = {0x80, 0x00};
  Reader r(long_zero);
  // Kind 0 read from an over-long index; its payload is then missing.
  EXPECT_EQ(decode_node(r, arena).error().kind, DecodeKind::EndOfInput);
}

TEST(NodeCodecTest, EncoderRefusesWhatCannotBeRead) {
  util::Arena arena;
  Bytes out;
  Writer w(out);
  SimpleName bad_name{names::Identifier::basic("a__b"), {}, {}};
  EXPECT_FALSE(encode_node(w, Node::from_payload(arena, bad_name)));
  NodeId zero[1] = {NodeId{}};
  EnumerationTypeDefinition holes{NodeList{zero, 1, true}};
  EXPECT_FALSE(encode_node(w, Node::from_payload(arena, holes)));
}

}  // namespace
}  // namespace archive::codec
