// The working state of the analysis of one VHDL design unit: the unit, the units it reads, the open
// regions, the intrinsic table of package STANDARD and the analysis's bookkeeping.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ast-core/ids.h"
#include "util/result.h"
#include "vhdl/analyzer/ref_map.h"
#include "vhdl/analyzer/region.h"
#include "vhdl/analyzer/stable_pool.h"
#include "vhdl/analyzer/statement_context.h"
#include "vhdl/analyzer/unit_loader.h"
#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

namespace unevaluated {
class ParentMap;
}
namespace visibility {
class LookupCache;
}
namespace resolve {
struct CallFacts;
class OperatorRows;
}  // namespace resolve

using ast_core::NodeId;
using vhdl_ast::Node;
using vhdl_ast::NodeKind;
using vhdl_diagnostic::VhdlDiagnosticKind;

// The id of a unit's root node.
inline constexpr NodeId ROOT = NodeId{0xFFFFFFFFu};

// Intrinsic slots of package STANDARD, in table order.
enum class StandardSlot : std::uint8_t {
  Standard,
  Boolean,
  Bit,
  Character,
  SeverityLevel,
  UniversalInteger,
  UniversalReal,
  Integer,
  Real,
  Time,
  DelayLength,
  Natural,
  Positive,
  String,
  BooleanVector,
  BitVector,
  IntegerVector,
  RealVector,
  TimeVector,
  FileOpenKind,
  FileOpenStatus,
  Now,
  Foreign,
};

// The slot of STANDARD's view that a declaration with an intrinsic mark fills: marks 0-10 and 12-21 name the
// types in slot order, 11 is NOW and 22 FOREIGN; none for any other mark.
std::optional<std::size_t> intrinsic_slot(std::uint8_t marker);

using vhdl_diagnostic::NoteLabel;
using vhdl_diagnostic::RelatedDeclaration;

// The implicit items of a unit (implicit subprograms, aliases and signals, anonymous and derived subtypes,
// library references) by the node of the same unit they belong to, in node order.
using ImplicitItems = std::unordered_map<std::uint32_t, std::vector<NodeId>>;

// A type of package STANDARD waiting for STRING or INTEGER while STANDARD itself is analysed.
struct ParkedType {
  EntityRef type;
  std::uint64_t word = 0;
};

// The owned forms of names that diagnostics keep.
using vhdl_ast::owned_designator;
vhdl_diagnostic::UnitNameText unit_name_text(const vhdl_ast::UnitName& name);

struct TypeProfile;
class TypeCache;
struct CharacterLiterals;

class Context {
 public:
  Context(vhdl_ast::DesignUnit& unit, VhdlUnitLoader& loader);
  ~Context();

  vhdl_ast::DesignUnit& current() { return current_; }
  const vhdl_ast::DesignUnit& current() const { return current_; }
  ast_core::UnitId unit_id() const { return current_.id(); }
  EntityRef here(NodeId node) const { return EntityRef{current_.id(), node}; }
  VhdlUnitLoader& loader() { return loader_; }
  bool relaxed() const { return relaxed_; }
  bool analysing_standard() const { return standard_; }
  void set_analysing_standard(bool value) { standard_ = value; }

  // Loading other units.
  util::Status<LoadError> load_standard();
  util::Result<EntityRef, LoadError> load_unit(ast_core::UnitId unit);
  // Loads a unit without its becoming a dependency of the current unit: nothing of it may be stored here.
  util::Result<EntityRef, LoadError> load_unit_unrecorded(ast_core::UnitId unit);
  void add_loaded_unit(SharedUnit unit);
  // Loads a unit that a stored reference names when it is not yet available; a failure leaves it unknown.
  void ensure_loaded(ast_core::UnitId unit);
  const vhdl_ast::DesignUnit* unit(ast_core::UnitId id) const {
    if (id == current_.id()) return &current_;
    const CachedUnit& cached = unit_cache_[id.value % UNIT_CACHE_SIZE];
    if (cached.unit != nullptr && cached.id == id.value) return cached.unit;
    return unit_not_cached(id);
  }
  // A loaded unit other than the current one, shared; null for the current unit and units not loaded.
  SharedUnit shared_unit(ast_core::UnitId id) const;

  // Lookups that never fail: an unknown reference reads as an Error node.
  const Node& node(EntityRef ref) const {
    const vhdl_ast::DesignUnit* owner = ref.unit.is_some() ? unit(ref.unit) : nullptr;
    if (owner == nullptr || !ref.node.is_some() || ref.node.index() >= owner->size()) return own_error_;
    return owner->node(ref.node);
  }
  const Node& node(NodeId id) const { return node(here(id)); }
  NodeKind kind(EntityRef ref) const { return node(ref).kind(); }
  source::file::Span node_span(NodeId node) const { return current_.span(node); }
  std::optional<EntityRef> parent_of(EntityRef ref) const;
  // The syntactic parents of a unit's nodes (units store theirs only once frozen): of the current unit,
  // built again only when it has grown since; of a loaded unit, built once and kept with the unit; empty
  // for a unit not loaded.
  const unevaluated::ParentMap& parent_map(ast_core::UnitId unit) const;
  // The same map, kept alive for a walk during which the current unit may grow and its map be replaced.
  std::shared_ptr<const unevaluated::ParentMap> shared_parent_map(ast_core::UnitId unit) const;
  // The parent of a node whose parent, once it has one, stays the same as the unit grows (the owner of an
  // interface declaration): in the current unit the parser's parent while it still holds the node, else read
  // from the kept parent map, built again only when it lacks the node.
  NodeId lasting_parent(EntityRef node) const;

  // Typed entity views: the reference when the node is of the view's kinds or an Error node, else none.
  std::optional<EntityRef> subprogram_entity(EntityRef ref) const;
  std::optional<EntityRef> type_entity(EntityRef ref) const;
  std::optional<EntityRef> interface_entity(EntityRef ref) const;
  std::optional<ast_core::UnitId> concurrent_statement(EntityRef ref) const;
  std::optional<ast_core::UnitId> sequential_statement(EntityRef ref) const;
  std::optional<ast_core::UnitId> attribute_declaration(EntityRef ref) const;
  std::optional<EntityRef> error_node(EntityRef ref) const;

  // Diagnostics on the current unit.
  EntityRef report_error(source::file::Span span, VhdlDiagnosticKind kind,
                         std::span<const RelatedDeclaration> related = {},
                         vhdl_diagnostic::Payload payload = {});
  void push_relaxable_diagnostic(vhdl_diagnostic::Diagnostic diagnostic);
  void push_diagnostic(vhdl_diagnostic::Diagnostic diagnostic);
  // A diagnostic of the kind at the span with related notes, ready to push.
  vhdl_diagnostic::Diagnostic make_diagnostic(source::file::Span span, VhdlDiagnosticKind kind,
                                              std::span<const RelatedDeclaration> related = {},
                                              vhdl_diagnostic::Payload payload = {}) const;

  // Completed declarations: insertion answers whether the entity was already there.
  bool mark_completed(EntityRef declaration) { return !completed_.insert(declaration).second; }
  bool is_completed(EntityRef declaration) const { return completed_.contains(declaration); }

  // Package STANDARD's predefined entities, unit 0 while unknown.
  EntityRef standard(StandardSlot slot) const { return intrinsics_[static_cast<std::size_t>(slot)]; }
  void set_standard(StandardSlot slot, EntityRef entity) {
    intrinsics_[static_cast<std::size_t>(slot)] = entity;
  }
  std::span<const EntityRef> intrinsic_table() const { return intrinsics_; }

  // Profiles of overloadable entities, computed once per analysis.
  std::unordered_map<EntityRef, const TypeProfile*, EntityRefHash>& profile_cache() const {
    return profile_cache_;
  }
  // Where the cached profiles are kept; a profile stays there when its entry is removed.
  StablePool<TypeProfile>& profile_pool() const { return profile_pool_; }

  // Implicit items of loaded units other than the current one, indexed once per analysis.
  std::unordered_map<std::uint32_t, std::shared_ptr<const ImplicitItems>>& implicit_items_cache() const {
    return implicit_items_cache_;
  }

  // Member tables by designator hash: (hash, entry index) pairs sorted, built once per table and analysis
  // (tables are never changed in place, only replaced).
  std::unordered_map<const vhdl_ast::ScopeTable*, std::shared_ptr<const MemberHashIndex>>& member_indexes()
      const {
    return member_indexes_;
  }

  // Visibility lookups by the state of the open regions.
  visibility::LookupCache& lookup_cache() const { return *lookup_cache_; }
  // Base types and definition views of other units' types; emptied whenever a unit is loaded.
  TypeCache& type_cache() const { return *type_cache_; }
  // What calls read of subprograms, by subprogram; emptied whenever a unit is loaded.
  RefMap<const resolve::CallFacts*>& call_facts_cache() const { return call_facts_cache_; }
  // Where the cached facts are kept for the whole analysis; emptying the cache leaves them there.
  StablePool<resolve::CallFacts>& call_facts_pool() const { return call_facts_pool_; }
  // The character literals of enumeration types, by base type; emptied whenever a unit is loaded.
  RefMap<std::shared_ptr<const CharacterLiterals>>& character_literals_cache() const {
    return character_literals_cache_;
  }
  // The candidate rows of recent operator applications; emptied whenever a unit is loaded.
  resolve::OperatorRows& operator_rows() const { return *operator_rows_; }

  // Ranges resolved once, with the type each was given (unit 0: none).
  std::unordered_map<std::uint32_t, EntityRef>& resolved_ranges() { return resolved_ranges_; }
  // Whether the unit of each id read so far is one of the IEEE packages whose operations keep an
  // expression locally static, which staticness asks of every call.
  std::unordered_map<std::uint32_t, bool>& static_ieee_units() { return static_ieee_units_; }
  const std::unordered_map<std::uint32_t, EntityRef>& resolved_ranges() const { return resolved_ranges_; }

  RegionStack& regions() { return regions_; }
  const RegionStack& regions() const { return regions_; }
  std::unordered_map<std::uint32_t, EntityRef>& library_references() { return library_references_; }
  // The entity that each component's simple name finds in the working library, once looked for: by
  // whether its load was recorded as a dependency (index 1) or not (index 0); unit 0 when there is none.
  RefMap<std::array<std::optional<EntityRef>, 2>>& library_bindings() { return library_bindings_; }
  // The entity declaration that lookup of each component's simple name found last, with the open regions
  // it was found in; it holds while those regions and the unit's stored tables are unchanged.
  struct RegionMark {
    std::uint64_t identity = 0;
    std::uint64_t last_change = 0;
    std::size_t use_items = 0;
    std::size_t owners = 0;
    std::optional<std::uint64_t> use_mark;
    std::uint8_t flags[2] = {0, 0};
    bool operator==(const RegionMark&) const = default;
  };
  struct VisibleBinding {
    std::vector<RegionMark> regions;
    std::uint64_t tables = 0;
    EntityRef entity;
  };
  RefMap<VisibleBinding>& visible_bindings() { return visible_bindings_; }
  std::vector<ParkedType>& parked_to_string() { return parked_to_string_; }
  std::vector<ParkedType>& parked_integer_operand() { return parked_integer_operand_; }

  // Statement contexts of processes and subprogram bodies, and the call checks left for the unit's end.
  std::vector<StatementContext>& statement_contexts() { return statements_.contexts; }
  std::vector<DeferredCallCheck>& deferred_call_checks() { return statements_.deferred_call_checks; }

  // Recursion of guarded analysis steps.
  std::uint64_t& depth() { return depth_; }
  EntityRef& nesting_error() { return nesting_error_; }

 private:
  // Keeps a fetched unit among the loaded ones; its root.
  util::Result<EntityRef, LoadError> enter_fetched(ast_core::UnitId id,
                                                   util::Result<SharedUnit, LoadError> fetched);

  Node own_error_;
  RegionStack regions_;
  std::vector<ParkedType> parked_to_string_;
  std::vector<ParkedType> parked_integer_operand_;
  vhdl_ast::DesignUnit& current_;
  VhdlUnitLoader& loader_;
  // Units entered so far; those reached through the dependencies of a loaded unit enter on first read.
  mutable std::unordered_map<std::uint32_t, SharedUnit> units_;
  // The loaded units and every ready unit reached through their dependencies, loaded yet or not.
  std::unordered_set<std::uint32_t> reachable_;
  // Recently read loaded units by the low bits of their id, so node lookups rarely hash.
  struct CachedUnit {
    std::uint32_t id = 0;
    const vhdl_ast::DesignUnit* unit = nullptr;
  };
  static constexpr std::size_t UNIT_CACHE_SIZE = 64;
  mutable std::array<CachedUnit, UNIT_CACHE_SIZE> unit_cache_{};
  std::unordered_map<std::uint32_t, EntityRef> library_references_;
  RefMap<std::array<std::optional<EntityRef>, 2>> library_bindings_;
  RefMap<VisibleBinding> visible_bindings_;
  std::unordered_set<EntityRef, EntityRefHash> completed_;
  std::unordered_map<std::uint32_t, EntityRef> resolved_ranges_;
  std::unordered_map<std::uint32_t, bool> static_ieee_units_;
  mutable std::unordered_map<EntityRef, const TypeProfile*, EntityRefHash> profile_cache_;
  mutable StablePool<TypeProfile> profile_pool_;
  mutable std::unordered_map<std::uint32_t, std::shared_ptr<const ImplicitItems>> implicit_items_cache_;
  mutable std::unordered_map<const vhdl_ast::ScopeTable*, std::shared_ptr<const MemberHashIndex>>
      member_indexes_;
  std::unique_ptr<visibility::LookupCache> lookup_cache_;
  std::unique_ptr<TypeCache> type_cache_;
  mutable RefMap<const resolve::CallFacts*> call_facts_cache_;
  mutable StablePool<resolve::CallFacts> call_facts_pool_;
  mutable RefMap<std::shared_ptr<const CharacterLiterals>> character_literals_cache_;
  std::unique_ptr<resolve::OperatorRows> operator_rows_;
  // The parent map of the current unit and the size the unit had when it was built.
  mutable std::size_t own_parents_size_ = 0;
  mutable std::shared_ptr<const unevaluated::ParentMap> own_parents_;
  std::array<EntityRef, STANDARD_SLOT_COUNT> intrinsics_{};
  // unit() for a loaded unit not found in unit_cache_, which it enters there; a reachable unit not loaded
  // yet is fetched from the loader first.
  const vhdl_ast::DesignUnit* unit_not_cached(ast_core::UnitId id) const;
  // The loaded unit, fetching a reachable one on first use; null for any other.
  const SharedUnit* entered_unit(ast_core::UnitId id) const;
  // Marks the ready units reached through the dependencies of the unit, without loading them.
  void reach_dependencies(const vhdl_ast::DesignUnit& unit);
  StatementState statements_;
  std::uint64_t depth_ = 0;
  EntityRef nesting_error_{};
  bool relaxed_ = false;
  bool standard_ = false;
};

}  // namespace vhdl_analyzer
