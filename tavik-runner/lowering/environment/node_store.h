// The runner's access to the analysed design units of a library session: nodes by (unit, node), the
// analyzer's queries over them, and the errors of walks that meet a node they cannot read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "ast-core/ids.h"
#include "lowering/environment/generic_substitution.h"
#include "util/result.h"
#include "vhdl/ast/design_unit.h"
#include "vhdl/ast/node.h"

namespace session {
class LibrarySession;
}
namespace vhdl_analyzer {
class Context;
}
namespace vhdl_ast {
class DesignUnit;
}

namespace environment {

using ast_core::EntityRef;
using ast_core::NodeId;
using ast_core::UnitId;

// A node reference as messages write it: "u3:n41" (unit and node indices).
std::string node_reference_text(EntityRef ref);

// A node that a walk could not read.
struct NodeError {
  enum class Kind : std::uint8_t { DoesNotResolve, ErrorNode, UnexpectedKind };
  Kind kind = Kind::DoesNotResolve;
  EntityRef node;
  std::string_view expected;  // UnexpectedKind: what the node should have been

  // "u3:n41 does not resolve", "u3:n41 is an error node", "u3:n41 is no subprogram body".
  std::string message() const;
};

// Reads the analysed units of a session as they are needed. Units are loaded from the session on first use
// together with the units they depend on; nothing is analysed. The session must outlive the store.
class NodeStore {
 public:
  explicit NodeStore(const session::LibrarySession& session);
  ~NodeStore();
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;

  // The node, or none when its unit is not analysed or the id lies outside the unit.
  const vhdl_ast::Node* vhdl_node(EntityRef ref) {
    if (!ref.node.is_some()) return nullptr;
    const vhdl_ast::DesignUnit* unit = this->unit(ref.unit);
    if (unit == nullptr || ref.node.index() >= unit->size()) return nullptr;
    return &unit->node(ref.node);
  }
  // The unit, loaded on first use; none when the session has no analysed unit of that id.
  const vhdl_ast::DesignUnit* unit(UnitId unit) {
    if (unit.is_some() && unit.index() < loaded_units_.size())
      if (const vhdl_ast::DesignUnit* loaded = loaded_units_[unit.index()]) return loaded;
    return load(unit);
  }
  // The node, with "does not resolve" for none and "is an error node" for an Error node.
  util::Result<const vhdl_ast::Node*, NodeError> read(EntityRef ref) {
    const vhdl_ast::Node* node = vhdl_node(ref);
    if (node == nullptr) return util::Err{NodeError{NodeError::Kind::DoesNotResolve, ref, {}}};
    if (node->kind() == vhdl_ast::NodeKind::Error)
      return util::Err{NodeError{NodeError::Kind::ErrorNode, ref, {}}};
    return node;
  }
  // The analyzer's queries over the loaded units; call vhdl_node first for every unit a query should see.
  const vhdl_analyzer::Context& context() const;
  // The same context for static evaluation, which keeps its working state there.
  vhdl_analyzer::Context& context();
  // The session whose units the store reads.
  const session::LibrarySession& session() const { return session_; }
  // A new unit id past every unit of the session, for a unit that elaboration builds.
  UnitId new_unit_id() { return UnitId::from_index(first_new_unit() + new_units_++); }
  // Takes a unit that elaboration built under a new unit id; `place` is the node whose place the unit's
  // outermost nodes take in the design (the instance that the unit copies), none when they take none.
  void adopt(vhdl_ast::DesignUnit unit, EntityRef place = {});
  // The place that an adopted unit's outermost nodes take; none for other units.
  EntityRef place_of(UnitId unit) const;
  // Records that `generic` of a generic package, selected through the package instance `instantiation`,
  // denotes `denoted` (that instance's copy of the generic or its actual).
  void select_instance_generic(EntityRef instantiation, EntityRef generic, EntityRef denoted);
  // What `generic` selected through the package instance denotes; none when nothing was recorded.
  EntityRef instance_generic(EntityRef instantiation, EntityRef generic) const;
  // The loaded unit as shared with the analyzer's context; none when it is not loaded.
  std::shared_ptr<const vhdl_ast::DesignUnit> shared_unit(UnitId unit);
  // Subtypes found to stand for themselves without a generic substitution (no generic type or alias
  // beneath them), so that the walk that finds it is not repeated for every object of such a subtype.
  boost::unordered_flat_set<EntityRef, EntityRefHash>& self_actual_subtypes() {
    return self_actual_subtypes_;
  }
  // By range type definition, whether it defines a floating-point type: the class of a type does not change
  // with the values of generics, and the evaluation that tells it is asked for every object of such a type.
  boost::unordered_flat_map<EntityRef, bool, EntityRefHash>& floating_ranges() { return floating_ranges_; }

 private:
  const session::LibrarySession& session_;
  class SessionReader;
  std::unique_ptr<SessionReader> reader_;
  // The analyzer's context holds a unit under analysis; the store analyses none.
  std::unique_ptr<vhdl_ast::DesignUnit> no_unit_;
  std::unique_ptr<vhdl_analyzer::Context> context_;
  std::size_t first_new_unit() const;
  // unit() for a unit not in loaded_units_ yet, which it enters there once loaded.
  const vhdl_ast::DesignUnit* load(UnitId unit);
  // Loaded units by index, none where a unit is not loaded yet: loaded units stay loaded and in place.
  std::vector<const vhdl_ast::DesignUnit*> loaded_units_;
  std::size_t new_units_ = 0;
  std::unordered_map<std::uint32_t, EntityRef> places_;
  std::unordered_map<EntityRef, std::vector<std::pair<EntityRef, EntityRef>>, EntityRefHash>
      instance_generics_;
  boost::unordered_flat_set<EntityRef, EntityRefHash> self_actual_subtypes_;
  boost::unordered_flat_map<EntityRef, bool, EntityRefHash> floating_ranges_;
};

}  // namespace environment
