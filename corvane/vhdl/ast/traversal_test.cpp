#include "vhdl/ast/traversal.h"

#include "vhdl/ast/design_unit.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vhdl_ast {
namespace {

// Fills every child field of a payload with fresh ids, choosing the variant that holds children.
class ChildFiller {
 public:
  explicit ChildFiller(util::Arena& arena) : arena_(arena) {}

  void operator()(NodeId& id) { id = fresh(); }
  void operator()(NodeList& list) { list = make_list(2); }
  void operator()(DelayMechanism& delay) { delay = {DelayMechanism::Kind::Inertial, fresh()}; }
  void operator()(ProcessSensitivity& s) { s = {ProcessSensitivity::Kind::List, make_list(2)}; }
  void operator()(NameListOrAll& n) { n = {NameListOrAll::Kind::List, make_list(2)}; }
  void operator()(PackageGenericMap& m) { m = {PackageGenericMap::Kind::List, make_list(2)}; }
  void operator()(SubprogramDefault& d) { d = {SubprogramDefault::Kind::Name, fresh()}; }
  void operator()(AnalysisSlot& slot) { slot = {1, fresh()}; }
  void operator()(InstantiatedUnit& unit) { unit.name = fresh(); }
  void operator()(IfBranches& branches) {
    std::vector<IfBranch> items;
    for (int i = 0; i < 2; ++i) {
      NodeId condition = fresh();
      items.push_back(IfBranch{condition, make_list(1)});
    }
    branches = IfBranches::of(arena_.copy(std::span<const IfBranch>(items)));
  }
  void operator()(GenerateBranches& branches) {
    std::vector<GenerateBranch> items;
    for (int i = 0; i < 2; ++i) {
      NodeId condition = fresh();
      items.push_back(GenerateBranch{condition, fresh(), {}});
    }
    branches = GenerateBranches::of(arena_.copy(std::span<const GenerateBranch>(items)));
  }
  template <class T>
  void operator()(T&) {}

  const std::vector<NodeId>& filled() const { return filled_; }

 private:
  NodeId fresh() {
    NodeId id = NodeId::from_index(next_++);
    filled_.push_back(id);
    return id;
  }
  NodeList make_list(int n) {
    std::vector<NodeId> ids;
    for (int i = 0; i < n; ++i) ids.push_back(fresh());
    auto copy = arena_.copy(std::span<const NodeId>(ids));
    return NodeList{copy.data(), static_cast<std::uint32_t>(copy.size()), true};
  }

  util::Arena& arena_;
  std::uint32_t next_ = 1000;
  std::vector<NodeId> filled_;
};

// Fills every reference slot with fresh references.
class RefFiller {
 public:
  explicit RefFiller(util::Arena& arena) : arena_(arena) {}

  void operator()(EntityRef& ref) { ref = fresh(); }
  void operator()(AlwaysRef& ref) { ref.ref = fresh(); }
  void operator()(Origin& origin) { origin.ref = fresh(); }
  void operator()(ResolutionSlot& slot) { slot = {1, fresh()}; }
  void operator()(ScopeTableRef& scope) {
    ScopeEntry entries[] = {{names::Identifier::basic("a"), fresh()},
                            {names::Identifier::basic("b"), fresh()}};
    auto copy = arena_.copy(std::span<const ScopeEntry>(entries));
    scope.table = arena_.make<ScopeTable>(ScopeTable{ArenaArray<ScopeEntry>::of(copy)});
  }
  void operator()(AttributeValueList& values) {
    EntityRef a = fresh();
    AttributeValue items[] = {{a, fresh()}};
    values = AttributeValueList::of(arena_.copy(std::span<const AttributeValue>(items)));
  }
  void operator()(PairList& pairs) {
    EntityRef a = fresh();
    RefPair items[] = {{a, fresh()}};
    pairs = PairList::of(arena_.copy(std::span<const RefPair>(items)));
  }
  void operator()(RefList& refs) { refs = make_refs(2); }
  void operator()(SetRefList& refs) { refs.refs = make_refs(2); }
  void operator()(UsedEntities& used) {
    RefList inner[] = {make_refs(1), make_refs(2)};
    used = UsedEntities::of(arena_.copy(std::span<const RefList>(inner)));
  }
  void operator()(LibraryNames& libraries) {
    LibraryName items[] = {{names::Identifier::basic("ieee"), 0, 4, fresh()}};
    libraries = LibraryNames::of(arena_.copy(std::span<const LibraryName>(items)));
  }
  template <class T>
  void operator()(T&) {}

  const std::vector<EntityRef>& filled() const { return filled_; }

 private:
  EntityRef fresh() {
    EntityRef ref{UnitId::from_index(7), NodeId::from_index(next_++)};
    filled_.push_back(ref);
    return ref;
  }
  RefList make_refs(int n) {
    std::vector<EntityRef> refs;
    for (int i = 0; i < n; ++i) refs.push_back(fresh());
    return RefList::of(arena_.copy(std::span<const EntityRef>(refs)));
  }

  util::Arena& arena_;
  std::uint32_t next_ = 0;
  std::vector<EntityRef> filled_;
};

std::vector<NodeId> children_of(const Node& node) {
  std::vector<NodeId> seen;
  visit_children(node, [&](NodeId id) { seen.push_back(id); });
  return seen;
}

std::vector<EntityRef> references_of(const Node& node) {
  std::vector<EntityRef> seen;
  visit_references(node, [&](EntityRef ref) { seen.push_back(ref); });
  return seen;
}

void check_walks(Node node, const std::vector<NodeId>& children, const std::vector<EntityRef>& refs) {
  SCOPED_TRACE(std::string(kind_name(node.kind())));
  EXPECT_EQ(children_of(node), children);
  EXPECT_EQ(references_of(node), refs);
  // Renumbering rewrites every child and reference and nothing else.
  rewrite_children(node, [](NodeId& id) { id = NodeId{id.value - 500}; });
  std::vector<NodeId> renumbered;
  for (NodeId id : children_of(node)) renumbered.push_back(NodeId{id.value + 500});
  EXPECT_EQ(renumbered, children);
  rewrite_references(node, [](EntityRef& ref) { ref.unit = UnitId::from_index(1); });
  for (EntityRef ref : references_of(node)) EXPECT_EQ(ref.unit, UnitId::from_index(1));
}

template <class P>
void check_every_child_and_reference_once(util::Arena& arena) {
  P payload{};
  ChildFiller children(arena);
  payload.for_each_field(children);
  RefFiller refs(arena);
  payload.for_each_field(refs);
  check_walks(Node::from_payload(arena, payload), children.filled(), refs.filled());
}

Node default_node(util::Arena& arena, std::size_t kind) {
  switch (static_cast<NodeKind>(kind)) {
#define X(number, Name, storage, clause) \
  case NodeKind::Name:                   \
    return Node::from_payload(arena, Name{});
    VHDL_NODE_KINDS(X)
#undef X
  }
  return Node();
}

TEST(Traversal, VisitsEveryChildAndReferenceOfEveryKindExactlyOnceInOrder) {
  util::Arena arena;
#define X(number, Name, storage, clause) check_every_child_and_reference_once<Name>(arena);
  VHDL_NODE_KINDS(X)
#undef X
}

TEST(Traversal, NodesWithoutChildrenPassNothing) {
  util::Arena arena;
  int calls = 0;
  visit_children(Node::from_payload(arena, SimpleName{}), [&](NodeId) { ++calls; });
  visit_children(Node::from_payload(arena, Error{}), [&](NodeId) { ++calls; });
  visit_children(Node::from_payload(arena, EntityDeclaration{}), [&](NodeId) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(Traversal, VariantChildrenOnlyInTheirVariant) {
  util::Arena arena;
  NodeId a = NodeId::from_index(1), b = NodeId::from_index(2);
  std::vector<NodeId> ids{a, b};
  DesignUnit unit;
  NodeList list = unit.list(ids);

  ProcessStatement all;
  all.sensitivity = {ProcessSensitivity::Kind::All, list};
  all.statements = list;
  std::vector<NodeId> seen;
  visit_children(Node::from_payload(arena, all), [&](NodeId id) { seen.push_back(id); });
  EXPECT_EQ(seen, ids);

  // «unaffected when c»: only the condition.
  ConditionalWaveform unaffected;
  unaffected.waveform = NodeList::absent();
  unaffected.condition = a;
  seen.clear();
  visit_children(Node::from_payload(arena, unaffected), [&](NodeId id) { seen.push_back(id); });
  EXPECT_EQ(seen, std::vector<NodeId>{a});

  SimpleWaveformAssignment transport;
  transport.target = a;
  transport.delay = {DelayMechanism::Kind::Transport, b};
  seen.clear();
  visit_children(Node::from_payload(arena, transport), [&](NodeId id) { seen.push_back(id); });
  EXPECT_EQ(seen, std::vector<NodeId>{a});
}

TEST(Traversal, FillingUnsetReferencesIsIdempotent) {
  EntityRef r{UnitId::from_index(3), NodeId::from_index(9)};
  util::Arena arena;
  for (std::size_t kind = 0; kind < NODE_KIND_COUNT; ++kind) {
    Node node = default_node(arena, kind);
    fill_unset_references(node, r);
    int unset = 0;
    visit_unset_references(node, [&] { ++unset; });
    EXPECT_EQ(unset, 0) << kind_name(node.kind());
    Node again = node;
    fill_unset_references(again, EntityRef{UnitId::from_index(5), NodeId{}});
    EXPECT_EQ(references_of(node), references_of(again)) << kind_name(node.kind());
  }
}

TEST(Traversal, UnsetSlotsOfASubtypeIndication) {
  util::Arena arena;
  Node node = Node::from_payload(arena, SubtypeIndication{});
  int unset = 0;
  visit_unset_references(node, [&] { ++unset; });
  EXPECT_EQ(unset, 2);  // the reference and the resolution slot
  EntityRef r{UnitId::from_index(1), NodeId::from_index(2)};
  fill_unset_references(node, r);
  EXPECT_EQ(node.get<SubtypeIndication>().resolution.state, 1u);
  EXPECT_EQ(node.get<SubtypeIndication>().reference, r);
}

TEST(Traversal, LibraryIdOfALibraryReference) {
  util::Arena arena;
  LibraryReference reference;
  reference.library = LibraryId::from_index(4);
  Node node = Node::from_payload(arena, reference);
  visit_library_id(node, [](int id_class, std::uint32_t& id) {
    EXPECT_EQ(id_class, 1);
    id = LibraryId::from_index(6).value;
  });
  EXPECT_EQ(node.get<LibraryReference>().library, LibraryId::from_index(6));
  Node other = Node::from_payload(arena, SimpleName{});
  visit_library_id(other, [](int, std::uint32_t&) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace vhdl_ast
