// Walks over the children and references of a node of any kind, in the order of its fields.
#pragma once

#include <cstdint>

#include "vhdl/ast/node.h"

namespace vhdl_ast {
namespace traversal_detail {

// Children of one field; f receives a mutable NodeId.
template <class F>
void children(NodeId& id, F& f) {
  if (id) f(id);
}
template <class F>
void children(NodeList& list, F& f) {
  for (NodeId& id : list) f(id);
}
template <class F>
void children(DelayMechanism& delay, F& f) {
  if (delay.kind == DelayMechanism::Kind::Inertial) children(delay.reject, f);
}
template <class F>
void children(ProcessSensitivity& sensitivity, F& f) {
  if (sensitivity.kind == ProcessSensitivity::Kind::List) children(sensitivity.names, f);
}
template <class F>
void children(NameListOrAll& names, F& f) {
  if (names.kind == NameListOrAll::Kind::List) children(names.names, f);
}
template <class F>
void children(PackageGenericMap& map, F& f) {
  if (map.kind == PackageGenericMap::Kind::List) children(map.associations, f);
}
template <class F>
void children(SubprogramDefault& def, F& f) {
  if (def.kind == SubprogramDefault::Kind::Name) children(def.name, f);
}
template <class F>
void children(IfBranches& branches, F& f) {
  for (IfBranch& branch : branches) {
    children(branch.condition, f);
    children(branch.statements, f);
  }
}
template <class F>
void children(GenerateBranches& branches, F& f) {
  for (GenerateBranch& branch : branches) {
    children(branch.condition, f);
    children(branch.body, f);
  }
}
template <class F>
void children(AnalysisSlot& slot, F& f) {
  if (slot.state == 1 && slot.node) f(slot.node);
}
template <class F>
void children(InstantiatedUnit& unit, F& f) {
  children(unit.name, f);
}
template <class T, class F>
void children(T&, F&) {}

// References of one field; f receives a mutable EntityRef.
template <class F>
void references(EntityRef& ref, F& f) {
  if (ref.is_set()) f(ref);
}
template <class F>
void references(AlwaysRef& ref, F& f) {
  f(ref.ref);
}
template <class F>
void references(Origin& origin, F& f) {
  f(origin.ref);
}
template <class F>
void references(ResolutionSlot& slot, F& f) {
  if (slot.state == 1 && slot.ref.is_set()) f(slot.ref);
}
template <class F>
void references(ScopeTableRef& scope, F& f) {
  if (scope.table)
    for (ScopeEntry& entry : scope.table->entries) f(entry.declaration);
}
template <class F>
void references(AttributeValueList& values, F& f) {
  for (AttributeValue& value : values) {
    f(value.attribute);
    f(value.specification);
  }
}
template <class F>
void references(PairList& pairs, F& f) {
  for (RefPair& pair : pairs) {
    f(pair.first);
    f(pair.second);
  }
}
template <class F>
void references(RefList& refs, F& f) {
  for (EntityRef& ref : refs) f(ref);
}
template <class F>
void references(SetRefList& refs, F& f) {
  for (EntityRef& ref : refs.refs)
    if (ref.is_set()) f(ref);
}
template <class F>
void references(UsedEntities& used, F& f) {
  for (RefList& inner : used) references(inner, f);
}
template <class F>
void references(LibraryNames& libraries, F& f) {
  for (LibraryName& library : libraries)
    if (library.ref.is_set()) f(library.ref);
}
template <class T, class F>
void references(T&, F&) {}

// Unfilled analysis slots of one field; when fill is true they are filled with r.
template <class F>
void unset(EntityRef& ref, const EntityRef& r, bool fill, F& f) {
  if (ref.is_set()) return;
  f();
  if (fill) ref = r;
}
template <class F>
void unset(AlwaysRef& ref, const EntityRef& r, bool fill, F& f) {
  unset(ref.ref, r, fill, f);
}
template <class F>
void unset(Origin& origin, const EntityRef& r, bool fill, F& f) {
  unset(origin.ref, r, fill, f);
}
template <class F>
void unset(ResolutionSlot& slot, const EntityRef& r, bool fill, F& f) {
  if (slot.state != 0) return;
  f();
  if (fill) slot = ResolutionSlot{1, r};
}
template <class F>
void unset(AnalysisSlot& slot, const EntityRef&, bool fill, F& f) {
  if (slot.state != 0) return;
  f();
  if (fill) slot = AnalysisSlot{1, NodeId::none()};
}
ScopeTable* empty_scope_table();
template <class F>
void unset(ScopeTableRef& scope, const EntityRef&, bool fill, F& f) {
  if (scope.table) return;
  f();
  if (fill) scope.table = empty_scope_table();
}
template <class T, class F>
requires std::same_as<T, AttributeValueList> || std::same_as<T, PairList>
void unset(T& list, const EntityRef&, bool fill, F& f) {
  if (list.present) return;
  f();
  if (fill) list = T{nullptr, 0, true};
}
template <class F>
void unset(RangeMarker& marker, const EntityRef&, bool fill, F& f) {
  if (marker.value != RangeMarker::NOT_COMPUTED) return;
  f();
  if (fill) marker.value = RangeMarker::NO_VALUE;
}
template <class T, class F>
void unset(T&, const EntityRef&, bool, F&) {}

}  // namespace traversal_detail

// Each child id, by value, in field order.
template <class F>
void visit_children(const Node& node, F&& f) {
  const_cast<Node&>(node).visit([&](auto& payload) {
    payload.for_each_field([&](auto& field) {
      auto pass = [&](NodeId& id) { f(NodeId(id)); };
      traversal_detail::children(field, pass);
    });
  });
}

// Each child id by mutable reference; the value the visitor leaves is stored back.
template <class F>
void rewrite_children(Node& node, F&& f) {
  node.visit([&](auto& payload) {
    payload.for_each_field([&](auto& field) {
      auto pass = [&](NodeId& id) {
        NodeId copy = id;
        f(copy);
        id = copy;
      };
      traversal_detail::children(field, pass);
    });
  });
}

// Each set reference, by value, in field order.
template <class F>
void visit_references(const Node& node, F&& f) {
  const_cast<Node&>(node).visit([&](auto& payload) {
    payload.for_each_field([&](auto& field) {
      auto pass = [&](EntityRef& ref) { f(EntityRef(ref)); };
      traversal_detail::references(field, pass);
    });
  });
}

template <class F>
void rewrite_references(Node& node, F&& f) {
  node.visit([&](auto& payload) {
    payload.for_each_field([&](auto& field) {
      auto pass = [&](EntityRef& ref) {
        EntityRef copy = ref;
        f(copy);
        ref = copy;
      };
      traversal_detail::references(field, pass);
    });
  });
}

// Fills every slot that analysis left unset: references with r, resolution slots with (1, r), analysis
// slots with (1, none), absent scope tables, attribute values and pair lists with empty ones, and the
// not-computed range marker with "no value".
void fill_unset_references(Node& node, EntityRef r);

// Calls f() once per slot that fill_unset_references would change.
template <class F>
void visit_unset_references(const Node& node, F&& f) {
  const_cast<Node&>(node).visit([&](auto& payload) {
    payload.for_each_field([&](auto& field) { traversal_detail::unset(field, EntityRef{}, false, f); });
  });
}

// The library id of a LibraryReference (class tag 1); nothing for other kinds.
template <class F>
void visit_library_id(Node& node, F&& f) {
  if (auto* reference = node.get_if<LibraryReference>()) f(1, reference->library.value);
}

}  // namespace vhdl_ast
