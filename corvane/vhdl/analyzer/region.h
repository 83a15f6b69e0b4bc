// Declarative regions: the stack of open regions, their name tables and what closing a region leaves.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "ast-core/ids.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/ast/fields.h"

namespace vhdl_analyzer {

class Context;
using ast_core::EntityRef;
using vhdl_ast::Designator;

// Equality of designators by variant: basic identifiers ignoring ASCII case, extended ones exactly.
bool same_designator(const Designator& a, const Designator& b);
// Hash consistent with same_designator.
std::size_t hash_designator(const Designator& designator);

// A basic identifier of one to eight ASCII characters as its letters folded to lower case, packed into the
// bytes of a word; 0 for any other designator. Two designators with keys are the same exactly when their
// keys are equal, and one with a key is never the same as one without: the other is longer, is not ASCII
// (whose letters never fold to ASCII ones), is extended or is not an identifier.
std::uint64_t short_name_key(const Designator& designator);

// A designator with its hash_designator and short_name_key, for lookups of one designator in several
// tables.
struct HashedDesignator {
  const Designator& designator;
  std::size_t hash;
  std::uint64_t key;
  static HashedDesignator of(const Designator& designator) {
    return {designator, hash_designator(designator), short_name_key(designator)};
  }
};

struct DesignatorHash {
  using is_transparent = void;
  std::size_t operator()(const Designator& d) const { return hash_designator(d); }
  std::size_t operator()(const HashedDesignator& d) const { return d.hash; }
};
struct DesignatorEqual {
  using is_transparent = void;
  bool operator()(const Designator& a, const Designator& b) const { return same_designator(a, b); }
  bool operator()(const HashedDesignator& a, const Designator& b) const {
    return same_designator(a.designator, b);
  }
  bool operator()(const Designator& a, const HashedDesignator& b) const {
    return same_designator(a, b.designator);
  }
};

using EntryList = SmallList<EntityRef, 2>;

struct RegionDeclaration {
  Designator designator;
  EntityRef entity;
};

// A use item: the declarations named by a selected name, every member of a construct (`all`), or every
// design unit of a library (`use lib.all`).
struct UseItem {
  enum class Kind : std::uint8_t { Named, Members, Library };
  Kind kind = Kind::Named;
  std::vector<RegionDeclaration> named;
  EntityRef members;
  ast_core::LibraryId library;
};

struct DeclarationInProgress {
  Designator designator;
  EntityRef entity;
  std::uint8_t in_progress = 0;
};

struct AttributeClassEntry {
  EntityRef attribute;
  vhdl_ast::EntityClass entity_class = vhdl_ast::EntityClass::Entity;
};

struct EntityRefHash {
  std::size_t operator()(EntityRef ref) const {
    return std::hash<std::uint64_t>{}((std::uint64_t{ref.unit.value} << 32) | ref.node.value);
  }
};

struct ConfigurationRecord {
  EntityRef component;
  EntityRef instance;
  EntityRef specification;
};

// The configuration specifications of a region, in order, with the specifications for `all` or `others`
// apart and the record of each instance named by label found by the instance.
struct ConfigurationRecords {
  std::vector<ConfigurationRecord> records;
  std::vector<ConfigurationRecord> whole;
  std::unordered_map<EntityRef, std::size_t, EntityRefHash> by_instance;
};

// A guarded signal that a disconnection specification of the region names; `whole` when the name is a
// simple name, not one of a subelement.
struct DisconnectedSignal {
  EntityRef signal;
  EntityRef specification;
  bool whole = false;
};

// What the duplicate check knows of the entries of one designator, built incrementally: the first entry
// that is not overloadable, and the overloadable entries by the hash of their type profile; each for
// explicit (0) and implicit (1) declarations, with the entries' positions in the name table.
struct HomographIndex {
  std::size_t scanned = 0;
  std::optional<std::size_t> first_plain[2];
  std::unordered_map<std::uint64_t, SmallList<std::size_t, 2>> by_profile[2];
};

// A value never returned before in this process.
std::uint64_t next_region_version();

class DeclarativeRegion {
 public:
  // Enters an entity under a designator; homographs and overloads are all kept.
  void insert(const Designator& designator, EntityRef entity);
  // Puts `replacement` wherever `original` stands under the designator and in the declarations list.
  void replace(const Designator& designator, EntityRef original, EntityRef replacement);
  // Incomplete type declarations awaiting their full declaration: added in order, taken by designator
  // (the last entry moves into the place of a taken one).
  void add_incomplete(const Designator& designator, EntityRef declaration);
  EntityRef take_incomplete(const Designator& designator);
  // Makes an entity visible under a designator without making it a declaration of this region.
  void import(const Designator& designator, EntityRef entity);
  void begin_declaration(const Designator& designator, EntityRef entity, std::uint8_t flag);
  void end_declaration(const Designator& designator);
  void clear_in_progress_flag(const Designator& designator);
  // The entries of one designator, in insertion order.
  std::span<const EntityRef> lookup(const Designator& designator) const;
  // The entries of one designator and the version at which they or its declarations in progress last
  // changed: 0 while they never did, else unique across all regions of the process.
  struct NameState {
    std::span<const EntityRef> entries;
    std::uint64_t version = 0;
  };
  NameState name_state(const HashedDesignator& designator) const;
  // Unique to this region across all regions of the process, for its whole life.
  std::uint64_t identity() const { return identity_; }
  // The version of the last change of any designator's entries or declarations in progress; 0 while
  // there was none.
  std::uint64_t last_change() const { return last_change_; }

  std::optional<std::uint64_t> use_mark;
  std::vector<RegionDeclaration> declarations;
  std::vector<UseItem> use_items;
  std::vector<EntityRef> incomplete_types;
  std::vector<AttributeClassEntry> others_attributes;
  std::vector<EntityRef> others_names;
  ConfigurationRecords configurations;
  std::vector<EntityRef> disconnections;
  std::vector<DisconnectedSignal> disconnected_signals;
  SmallList<EntityRef, 2> owners;
  SmallList<DeclarationInProgress, 1> in_progress;
  std::uint8_t flags[2] = {0, 0};
  std::unordered_map<Designator, HomographIndex, DesignatorHash, DesignatorEqual> homographs;
  // The subtype indication of the object declared here last, which the later names of its declaration
  // (`signal a, b : t`) share.
  ast_core::NodeId last_object_subtype;

 private:
  std::uint64_t identity_ = next_region_version();
  std::uint64_t last_change_ = 0;
  struct Name {
    EntryList entries;
    std::uint64_t version = 0;
  };
  // A place of the open-addressing index of the names: the designator's hash, its short key (see
  // short_name_key, so that most designators are compared without reading their texts, which lie all over
  // the source) and its position in names_ plus one, 0 for a free place.
  struct IndexSlot {
    std::uint64_t hash = 0;
    std::uint64_t key = 0;
    std::uint32_t position = 0;
  };
  // Designators with declarations in progress are here too, perhaps without entries. A deque, so that the
  // entries of a name stay where they are as other names are added.
  std::deque<std::pair<Designator, Name>> names_;
  // A power of two of places, at most half of them taken; empty while names_ is.
  std::vector<IndexSlot> index_;

  // The name of the designator, or none.
  const Name* find(const HashedDesignator& designator) const;
  void grow_index();
  // Marks a change of the designator's entries or declarations in progress with a new version.
  Name& changed(const Designator& designator);
  // Position in incomplete_types of each pending incomplete declaration, by designator, and the designator
  // of each position.
  std::unordered_map<Designator, std::size_t, DesignatorHash, DesignatorEqual> incomplete_positions_;
  std::vector<Designator> incomplete_designators_;
};

// The entries of a designator in one region only.
std::span<const EntityRef> name_table_lookup(const DeclarativeRegion& region, const Designator& designator);

class RegionStack {
 public:
  void push(std::span<const EntityRef> owners);
  // The innermost region, opening one without owners when the stack is empty.
  DeclarativeRegion& innermost();
  // The region `depth` places below the innermost one, or none.
  DeclarativeRegion* at_depth(std::size_t depth);
  // The innermost open region owned by the entity, or none.
  DeclarativeRegion* find_owned(EntityRef owner);
  // Takes the innermost region off without the closing work.
  void discard();
  // Takes the innermost region off to be put back by `restore`; an empty stack gives an empty region.
  DeclarativeRegion take_innermost();
  void restore(DeclarativeRegion region);
  std::size_t size() const { return regions_.size(); }
  bool empty() const { return regions_.empty(); }
  std::span<DeclarativeRegion> regions() { return regions_; }
  std::span<const DeclarativeRegion> regions() const { return regions_; }

  // Closes the innermost region: reports its incomplete types and missing completions, and leaves its
  // declarations as the stored name table of `owner`, a node of the current unit.
  static void pop(Context& context, ast_core::NodeId owner);

 private:
  friend class Context;
  std::vector<DeclarativeRegion> regions_;
};

// Appends `missing-completion` over the first line of `span_node` with a note at the declaration.
void report_missing_completion(Context& context, ast_core::NodeId span_node, EntityRef declaration);

}  // namespace vhdl_analyzer
