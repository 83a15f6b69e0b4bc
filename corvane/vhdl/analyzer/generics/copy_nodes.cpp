#include "vhdl/analyzer/generics/copy_nodes.h"

#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::generics {

namespace {

using namespace vhdl_ast;

// Duplicates what a field keeps in an arena; plain values are copied with the payload already.
class Duplicator {
 public:
  explicit Duplicator(util::Arena& arena) : arena_(arena) {}

  void operator()(names::Identifier& id) { id = id.empty() ? id : id.copy_to(arena_); }
  void operator()(std::string_view& text) { text = arena_.copy(text); }
  void operator()(Designator& designator) { (*this)(designator.identifier); }
  void operator()(AttributeDesignator& attribute) { (*this)(attribute.name); }
  void operator()(InstantiatedUnit& unit) { (*this)(unit.architecture); }
  void operator()(NodeList& list) {
    if (list.size == 0) {
      list.data = nullptr;
      return;
    }
    list.data = arena_.copy(std::span<const NodeId>(list.data, list.size)).data();
  }
  void operator()(ProcessSensitivity& sensitivity) { (*this)(sensitivity.names); }
  void operator()(NameListOrAll& names) { (*this)(names.names); }
  void operator()(PackageGenericMap& map) { (*this)(map.associations); }
  void operator()(SetRefList& refs) { (*this)(refs.refs); }
  void operator()(ScopeTableRef& scope) {
    if (scope.table == nullptr) return;
    ArenaArray<ScopeEntry> entries = scope.table->entries;
    (*this)(entries);
    scope.table = arena_.make<ScopeTable>(ScopeTable{entries});
  }
  template <class T>
  void operator()(ArenaArray<T>& array) {
    if (array.size == 0) {
      array.data = nullptr;
      return;
    }
    array.data = arena_.copy(std::span<const T>(array.data, array.size)).data();
    for (T& item : array) element(item);
  }
  template <class T>
  void operator()(T&) {}

 private:
  void element(ScopeEntry& entry) {
    (*this)(entry.name);
    (*this)(entry.designator);
  }
  void element(IfBranch& branch) { (*this)(branch.statements); }
  void element(GenerateBranch& branch) { (*this)(branch.alternative_label); }
  void element(LibraryName& library) { (*this)(library.name); }
  void element(RefList& inner) { (*this)(inner); }
  template <class T>
  void element(T&) {}

  util::Arena& arena_;
};

constexpr NodeKind ANCHORED_KINDS[] = {
    NodeKind::LibraryReference, NodeKind::ImplicitSubprogram, NodeKind::ImplicitAlias,
    NodeKind::ImplicitSignal,   NodeKind::AnonymousType,      NodeKind::AnonymousSubtype,
    NodeKind::SliceSubtype,     NodeKind::ElementSubtype,
};

bool is_anchored(NodeKind kind) {
  for (NodeKind anchored : ANCHORED_KINDS)
    if (kind == anchored) return true;
  return false;
}

}  // namespace

Node deep_copy(const Node& node, util::Arena& arena) {
  return node.visit([&](const auto& payload) {
    auto copy = payload;
    Duplicator duplicate(arena);
    copy.for_each_field([&](auto& field) { duplicate(field); });
    return Node::from_payload(arena, copy);
  });
}

std::vector<NodeCopy> copy_nodes(const DesignUnit& source, ast_core::UnitId source_id, const CopyMap& copied,
                                 std::span<const NodeId> ids, util::Arena& arena) {
  std::vector<NodeCopy> out;
  out.reserve(ids.size());
  for (NodeId id : ids) {
    TAVIK_ASSERT(id.is_some() && id.index() < source.size(), "a copied node belongs to its source unit");
    const Node& node = source.node(id);
    NodeCopy record{std::nullopt, deep_copy(node, arena), id, source.parent(id), NodeId{}};
    if (!record.parent.is_some() && is_anchored(node.kind())) {
      EntityRef anchor = node.origin();
      if (anchor.unit == source_id) record.parent = anchor.node;
    }
    if (const auto* error = node.get_if<Error>()) record.diagnostic = source.diagnostic(error->diagnostic);
    visit_references(node, [&](EntityRef ref) {
      if (record.first_error.is_some() || ref.unit != source_id || copied.contains(ref.node.value)) return;
      TAVIK_ASSERT(ref.node.is_some() && ref.node.index() < source.size(),
                   "a reference into the source unit names one of its nodes");
      if (source.node(ref.node).kind() == NodeKind::Error) record.first_error = ref.node;
    });
    out.push_back(std::move(record));
  }
  return out;
}

}  // namespace vhdl_analyzer::generics
