// A VHDL design unit: its nodes with their spans and analysis slots, kept in step, and its diagnostics.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// What analyses derive from a unit that no longer changes, kept with the unit so that it is freed with it.
class UnitAttachment {
 public:
  virtual ~UnitAttachment();
};

// Where a unit keeps its attachment, published once. A unit moved or assigned derives it again: the
// attachment stays behind with the unit it was made for.
class AttachmentSlot {
 public:
  AttachmentSlot() = default;
  AttachmentSlot(AttachmentSlot&&) noexcept {}
  AttachmentSlot& operator=(AttachmentSlot&&) noexcept {
    delete value_.exchange(nullptr, std::memory_order_acq_rel);
    return *this;
  }
  ~AttachmentSlot() { delete value_.load(std::memory_order_acquire); }
  // The attachment, made by `make` when none is published yet; of two threads making one at once, the first
  // to publish wins and the other's is dropped.
  UnitAttachment& get(std::unique_ptr<UnitAttachment> (*make)()) const;

 private:
  mutable std::atomic<UnitAttachment*> value_{nullptr};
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
  // Takes the nodes of a unit that has none, with their spans, one each, and zero slots.
  void adopt_nodes(std::vector<Node> nodes, std::vector<Span> spans);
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
  // The diagnostics for rewriting their keys in place (an archive entering the session).
  std::span<vhdl_diagnostic::Diagnostic> diagnostics_mut() { return diagnostics_.storage(); }

  UnitId id() const { return id_; }
  void set_id(UnitId id) { id_ = id; }
  LibraryId library() const { return library_; }
  void set_library(LibraryId library) { library_ = library; }
  const UnitName& name() const { return name_; }
  // Keeps the name with its identifiers copied into the unit's arena.
  void set_name(const UnitName& name);
  const source::file::SourceFile* source_file() const { return source_.get(); }
  void set_source_file(std::shared_ptr<const source::file::SourceFile> source) {
    source_ = std::move(source);
  }
  // The units this unit refers to, written when it is frozen.
  std::span<const UnitId> dependencies() const { return dependencies_; }
  void set_dependencies(std::vector<UnitId> units) { dependencies_ = std::move(units); }

  // Analysis storage.
  // The parent of a node, or none; nodes pushed by the analyzer have none until set_node_slot.
  NodeId parent(NodeId id) const { return NodeId{slots_[id]}; }
  // The parent a node had when the parser compacted the unit: none for nodes added later, for nodes under
  // several parents and for units that did not come from the parser. Freezing drops them.
  NodeId parsed_parent(NodeId id) const {
    return id.index() < parsed_parents_.size() ? parsed_parents_[id.index()] : NodeId{};
  }
  void set_parsed_parents(std::vector<NodeId> parents) { parsed_parents_ = std::move(parents); }
  // The span cut at its first line break (the whole span when it has none; empty without source text).
  Span first_line_span(NodeId id) const;
  // Appends a diagnostic of that kind and span with no notes, and an Error node for it.
  NodeId report_error(Span span, vhdl_diagnostic::VhdlDiagnosticKind kind,
                      vhdl_diagnostic::Payload payload = {});
  // Keeps a region's stored name table on nodes of the kinds that own one; drops it for others.
  void set_region(NodeId id, std::span<const ScopeEntry> entries);
  // How many times set_region was called: the same again exactly while no stored table changed.
  std::uint64_t tables_set() const { return tables_set_; }
  // The node's stored name table, or none while its region was never closed.
  const ScopeTable* declared_names(NodeId id) const;
  // Side maps, in node-id order.
  std::optional<EntityRef> origin(NodeId id) const;
  void set_origin(NodeId id, EntityRef from) { origins_[id.value] = from; }
  std::map<std::uint32_t, EntityRef>& origins() { return origins_; }
  const std::map<std::uint32_t, EntityRef>& origins() const { return origins_; }
  NodeId root() const { return root_; }
  void set_root(NodeId root) { root_ = root; }
  // The attachment of a unit that no longer changes: made by `make` on the first call and the same for
  // every later call, from any thread.
  UnitAttachment& attachment(std::unique_ptr<UnitAttachment> (*make)()) const { return attached_.get(make); }

  util::Arena& arena() { return arena_; }
  // Copies a list of children into the unit's arena.
  NodeList list(std::span<const NodeId> ids);
  std::string_view text(std::string_view text) { return arena_.copy(text); }

 private:
  UnitId id_;
  LibraryId library_;
  UnitName name_;
  std::shared_ptr<const source::file::SourceFile> source_;
  std::vector<UnitId> dependencies_;
  std::map<std::uint32_t, EntityRef> origins_;
  NodeId root_;
  std::uint64_t tables_set_ = 0;
  util::Arena arena_;
  entity_map::EntityMap<NodeId, Span> spans_;
  entity_map::EntityMap<NodeId, std::uint32_t> slots_;
  std::vector<NodeId> parsed_parents_;  // by node index
  entity_map::EntityMap<NodeId, Node> nodes_;
  entity_map::EntityMap<DiagnosticId, vhdl_diagnostic::Diagnostic> diagnostics_;
  AttachmentSlot attached_;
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

// The name under which a library lists the unit, read from its root: an architecture's entity name counts
// when it is a simple name or a selected name with an identifier suffix.
UnitName unit_name_of_root(const DesignUnit& unit);

// The root of a design unit viewed as one of its seven kinds (or Error).
NodeView design_unit_root(const DesignUnit& unit, NodeId id);

}  // namespace vhdl_ast
