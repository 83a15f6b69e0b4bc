// The read-only query index of a session's analysed design units: names, offsets, navigation, references,
// rename support and semantic tokens, with per-unit collections computed once on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "session/library_session.h"
#include "session/unit_name.h"
#include "vhdl/ast/design_unit.h"

namespace session {

using vhdl_ast::NodeId;

// A declaration: (unit key, node key); a unit key of 0 means none.
struct DeclarationRef {
  UnitKey unit;
  NodeId node;
  friend bool operator==(DeclarationRef, DeclarationRef) = default;
};

// One name in a unit's text.
struct Occurrence {
  static constexpr std::uint32_t DENOTES = 0;     // the target fields name a declaration or a library
  static constexpr std::uint32_t UNRESOLVED = 1;  // the target fields name the Error node of the failure
  static constexpr std::uint32_t NO_TARGET = 2;   // a predefined attribute or another name without target
  static constexpr std::uint8_t DEFINING = 0;
  static constexpr std::uint8_t REPEATED = 1;
  static constexpr std::uint8_t USE = 2;
  static constexpr std::uint8_t READ = 0;
  static constexpr std::uint8_t WRITE = 1;
  static constexpr std::uint8_t NEITHER = 2;

  std::uint32_t kind = NO_TARGET;
  UnitKey target_unit;  // 0 when the name denotes a library
  NodeId target_node;   // holds the library key when the target unit is 0
  NodeId node;
  source::file::Span span;
  bool name_mismatch = false;
  std::uint8_t role = USE;
  std::uint8_t access = NEITHER;
};

// The canonical declaration of a name. Found with unit 0: a library, whose key is `node.value`.
struct FollowResult {
  bool found = false;
  UnitKey unit;
  NodeId node;
  friend bool operator==(FollowResult, FollowResult) = default;
  LibraryKey library() const { return LibraryKey{node.value}; }
};
using Target = FollowResult;

// One entry of a unit's symbol outline; `container` is the node of the enclosing entry, or none.
struct UnitSymbol {
  std::string name;
  std::uint8_t category = 255;
  NodeId node;
  NodeId container;
  source::file::Span span;
};

struct CompletionMaps {
  // A declaration to the nodes of this unit that complete it, in node order.
  std::unordered_map<std::uint64_t, std::vector<NodeId>> completing;
  // A full type declaration of this unit to the incomplete type declaration that announced it.
  std::unordered_map<std::uint32_t, DeclarationRef> incomplete_types;
};

struct DeclarationLocation {
  static constexpr std::uint32_t FULL_SPAN = 0;
  static constexpr std::uint32_t WITH_NAME = 1;
  static constexpr std::uint32_t NONE = 2;
  std::uint32_t kind = NONE;
  source::file::Span name_span;
  UnitKey unit;
  source::file::Span full_span;
};

// What was found under the cursor: the first three fields of an occurrence.
struct NavigationTarget {
  std::uint32_t kind = Occurrence::NO_TARGET;
  UnitKey unit;
  NodeId node;
};

struct Reference {
  UnitKey unit;
  Occurrence occurrence;
};

struct SemanticToken {
  source::file::Span span;
  std::uint8_t category = 0;
  std::uint8_t declaration = 0;
  std::uint8_t read_only = 0;
  std::uint8_t builtin = 0;
};

// Why a declaration may not be renamed, or RENAMEABLE.
enum class RenameStatus : std::uint8_t {
  Library = 0,
  Predefined = 1,
  OperatorOrCharacter = 2,
  NoSourceName = 3,
  Renameable = 255,
};

// Declaration categories: display names by code; NO_CATEGORY for none.
inline constexpr std::uint8_t NO_CATEGORY = 255;
inline constexpr std::uint8_t CATEGORY_PREDEFINED_ATTRIBUTE = 32;
std::string_view category_name(std::uint8_t category);

// A new name for a rename: the text when it is exactly one VHDL identifier token, without diagnostics.
std::optional<OwnedIdentifier> parse_new_name(std::string_view text);

class DesignUnits {
 public:
  enum class SlotKind : std::uint8_t { Vhdl = 0, SystemVerilog = 1, Vacant = 2 };
  struct Slot {
    SlotKind kind = SlotKind::Vacant;
    vhdl_analyzer::SharedUnit unit;
  };

  // Snapshots the session: shares its analysed units, copies library names, indexes units by name. The
  // built-in libraries are those of the given names that the session holds.
  static std::shared_ptr<const DesignUnits> build(const LibrarySession& session,
                                                  std::span<const OwnedIdentifier> builtin_names);

  // Lookups.
  LibraryKey library_by_name(names::Identifier name) const;
  UnitKey unit_by_name(LibraryKey library, const DesignUnitName& name) const;
  std::span<const UnitKey> architectures_of(LibraryKey library, names::Identifier entity) const;
  UnitKey architecture_named(UnitKey unit, NodeId entity, names::Identifier architecture) const;
  DeclarationRef instantiated_architecture(UnitKey unit, NodeId node) const;
  const source::file::SourceFile* source_of(UnitKey unit) const;
  // The VHDL design unit of a key, or null.
  const vhdl_ast::DesignUnit* unit_slot(UnitKey unit) const;
  UnitKey unit_at(std::span<const UnitKey> units, std::uint32_t offset) const;
  std::uint64_t sequence_of(UnitKey unit) const;
  bool is_builtin_library(LibraryKey library) const { return builtin_libraries_.contains(library); }

  // Per-unit collections, computed on first use.
  std::span<const Occurrence> occurrences(UnitKey unit) const;
  std::vector<Occurrence> occurrences_at(UnitKey unit, std::uint32_t offset) const;
  std::span<const UnitSymbol> symbols(UnitKey unit) const;
  std::span<const Target> targets(UnitKey unit) const;
  const CompletionMaps& completion_maps(UnitKey unit) const;
  // Unit key to the units whose dependency lists name it.
  const std::unordered_map<UnitKey, std::vector<UnitKey>>& dependents() const;

  // Declaration categories and aliases.
  std::uint8_t declaration_category(UnitKey unit, NodeId node) const;
  bool is_read_only(UnitKey unit, NodeId node) const;
  bool denotes_object(UnitKey unit, NodeId node) const;
  std::optional<DeclarationRef> alias_target(UnitKey unit, NodeId node) const;
  DeclarationRef unalias(UnitKey unit, NodeId node) const;

  // Navigation.
  DeclarationLocation declaration_location(UnitKey unit, NodeId node) const;
  DeclarationRef completion_link(UnitKey unit, NodeId node) const;
  FollowResult follow_node(UnitKey unit, NodeId node) const;
  std::vector<DeclarationLocation> definition(UnitKey position_unit, NavigationTarget target) const;
  std::vector<DeclarationLocation> implementation(UnitKey unit, NodeId node) const;
  std::vector<DeclarationRef> error_candidates(UnitKey unit, NodeId node) const;
  std::vector<DeclarationRef> completions(UnitKey unit, NodeId node) const;
  std::vector<DeclarationLocation> library_clauses(UnitKey unit, LibraryKey library) const;
  std::vector<UnitKey> context_declarations(UnitKey unit) const;

  // References, renaming and colouring.
  std::vector<Reference> references_in(std::span<const UnitKey> units, FollowResult target) const;
  std::vector<Reference> references(FollowResult target) const;
  std::vector<DeclarationRef> equivalents(DeclarationRef target) const;
  RenameStatus rename_status(FollowResult target) const;
  FollowResult follow_occurrence(const Occurrence& occurrence) const;
  std::vector<SemanticToken> semantic_tokens(std::span<const UnitKey> units) const;

  // The node of a VHDL unit, or null for a bad key.
  const vhdl_ast::Node* node_of(UnitKey unit, NodeId node) const;

 private:
  struct LibraryUnits {
    std::unordered_map<DesignUnitName, UnitKey, UnitNameHash> by_name;
    std::unordered_map<OwnedIdentifier, std::vector<UnitKey>, IdentifierHash, IdentifierEqual> architectures;
  };
  struct UnitCache {
    std::once_flag occurrences_once, targets_once, maps_once, symbols_once;
    std::vector<Occurrence> occurrences;
    std::vector<Target> targets;
    CompletionMaps maps;
    std::vector<UnitSymbol> symbols;
  };

  UnitCache* cache(UnitKey unit) const;
  DeclarationRef follow_completions(DeclarationRef ref) const;
  source::file::Span root_span(UnitKey unit) const;
  // Where a unit's root starts to be written: its first token after the context clause.
  std::uint32_t root_start(UnitKey unit) const;
  // The interface declaration at the same place of another subprogram, when it has the same name.
  std::optional<DeclarationRef> matching_interface(DeclarationRef interface,
                                                   DeclarationRef other_subprogram) const;

  std::vector<Slot> units_;
  std::vector<OwnedIdentifier> library_names_;
  std::unordered_map<OwnedIdentifier, LibraryKey, IdentifierHash, IdentifierEqual> libraries_by_name_;
  std::unordered_map<LibraryKey, LibraryUnits> unit_index_;
  std::unordered_map<UnitKey, std::uint64_t> sequence_of_;
  std::unordered_set<LibraryKey> builtin_libraries_;
  std::unique_ptr<UnitCache[]> caches_;
  mutable std::once_flag dependents_once_;
  mutable std::unordered_map<UnitKey, std::vector<UnitKey>> dependents_;
};

}  // namespace session
