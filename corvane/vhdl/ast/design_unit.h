// A VHDL design unit: its nodes with their spans and analysis slots, kept in step, and its diagnostics.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "source/file.h"
#include "util/arena.h"
#include "util/entity_key.h"
#include "util/result.h"
#include "vhdl/ast/diagnostic.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/views.h"

namespace vhdl_ast {

using source::file::Span;

// The name under which a library lists a design unit: an architecture (entity, then architecture
// identifier), a primary unit, a package body (its package's identifier), or no usable name. The
// identifiers' texts live in the unit's arena or in the caller's storage.
struct UnitName {
  enum class Form : std::uint8_t { Architecture = 0, Primary = 2, PackageBody = 4, None = 5 };
  Form form = Form::None;
  names::Identifier first;   // the entity, primary unit or package
  names::Identifier second;  // the architecture

  static UnitName primary(names::Identifier name) { return {Form::Primary, name, {}}; }
  static UnitName architecture(names::Identifier entity, names::Identifier arch) {
    return {Form::Architecture, entity, arch};
  }
  static UnitName package_body(names::Identifier package) { return {Form::PackageBody, package, {}}; }
};

class DesignUnit {
 public:
  DesignUnit() = default;
  DesignUnit(DesignUnit&&) noexcept = default;
  DesignUnit& operator=(DesignUnit&&) noexcept = default;

  // Makes room for `nodes` nodes with their spans and slots.
  void reserve(std::size_t nodes) {
    spans_.reserve(nodes);
    slots_.reserve(nodes);
    nodes_.reserve(nodes);
  }
  // Appends a span, a zero slot and the node; returns the node's id.
  NodeId push_node(const Node& node, std::uint32_t start, std::uint32_t end);
  // Wraps the payload (boxing it into the unit's arena when its kind keeps it out of line) and pushes it.
  template <Payload P>
  NodeId push(const P& payload, Span span) {
    return push_node(Node::from_payload(arena_, payload), span.start, span.end);
  }
  // Appends a diagnostic and an Error node over the same span that refers to it.
  NodeId push_error(vhdl_diagnostic::Diagnostic diagnostic);
  DiagnosticId push_diagnostic(vhdl_diagnostic::Diagnostic diagnostic);

  std::uint32_t set_node_slot(NodeId node, std::uint32_t value);
  // Reorders the nodes with their spans in place: position i takes the node at position `sources[i]`, a
  // permutation of all positions (used up as scratch). Then keeps the first `kept` nodes, with zero slots,
  // and drops the diagnostics.
  void permute_nodes(std::span<std::uint32_t> sources, std::size_t kept);

  const Node& node(NodeId id) const { return nodes_[id]; }
  Node& node_mut(NodeId id) { return nodes_[id]; }
  Span span(NodeId id) const { return spans_[id]; }
  std::uint32_t slot(NodeId id) const { return slots_[id]; }
  std::size_t size() const { return nodes_.size(); }
  std::span<const Node> nodes() const { return nodes_.values(); }
  const vhdl_diagnostic::Diagnostic& diagnostic(DiagnosticId id) const { return diagnostics_[id]; }
  std::span<const vhdl_diagnostic::Diagnostic> diagnostics() const { return diagnostics_.values(); }

  UnitId id() const { return id_; }
  void set_id(UnitId id) { id_ = id; }
  NodeId root() const { return root_; }
  void set_root(NodeId root) { root_ = root; }

  util::Arena& arena() { return arena_; }
  // Copies a list of children into the unit's arena.
  NodeList list(std::span<const NodeId> ids);
  std::string_view text(std::string_view text) { return arena_.copy(text); }

 private:
  UnitId id_;
  NodeId root_;
  util::Arena arena_;
  entity_map::EntityMap<NodeId, Span> spans_;
  entity_map::EntityMap<NodeId, std::uint32_t> slots_;
  entity_map::EntityMap<NodeId, Node> nodes_;
  entity_map::EntityMap<DiagnosticId, vhdl_diagnostic::Diagnostic> diagnostics_;
};

namespace typed_detail {
[[noreturn]] void not_of_type(NodeId id, NodeKind found, std::string_view type_path);
[[noreturn]] void not_of_kind(NodeId id, NodeKind found, NodeKind expected);
}  // namespace typed_detail

// The payload of a node of the expected type, or the diagnostic of an Error node in its place. Any other
// kind is a broken invariant: "n42 is a SimpleName node, which does not belong to <type path>".
template <Payload P>
util::Result<const P*, DiagnosticId> typed_payload(const DesignUnit& unit, NodeId id) {
  const Node& node = unit.node(id);
  if (const P* payload = node.get_if<P>()) return payload;
  if (const auto* error = node.get_if<Error>()) return util::Err{error->diagnostic};
  typed_detail::not_of_type(id, node.kind(), P::TYPE_PATH);
}

// As typed_payload, with the kind-mismatch message "n7 is a FunctionCall node, not a AssociationElement".
template <Payload P>
util::Result<const P*, DiagnosticId> typed_kind(const DesignUnit& unit, NodeId id) {
  const Node& node = unit.node(id);
  if (const P* payload = node.get_if<P>()) return payload;
  if (const auto* error = node.get_if<Error>()) return util::Err{error->diagnostic};
  typed_detail::not_of_kind(id, node.kind(), P::KIND);
}

// The root of a design unit viewed as one of its seven kinds (or Error).
NodeView design_unit_root(const DesignUnit& unit, NodeId id);

}  // namespace vhdl_ast
