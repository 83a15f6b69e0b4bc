// The instance table: every design-entity instance, block and generate iteration with its names, parents and
// the signal objects, object entries and value records that its scoped identifiers stand for.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "design/ids.h"

namespace design {

// The value record of a signal object (the value layout of the whole signal among others); tag 255: none.
struct SignalValueRecord {
  std::uint8_t tag = 255;
  std::uint64_t address = 0;
  std::uint64_t layout = 0;  // read-only heap
};

// One of the many entries of a large design (a for generate of instances makes several per iteration):
// the objects its scoped identifiers stand for are kept in the table's maps, its children as linked lists,
// its names in the module's instance names of its scope.
struct InstanceEntry {
  ScopeId scope = 0;
  ScopeId outer_scope = NONE;
  InstanceId parent = 0;          // hierarchical parent; 0 for the root
  InstanceId lexical_parent = 0;  // 0 at the start of a lexical chain
  // The entries whose `parent` (`lexical_parent`) is this one, in table order: the first and the last,
  // each linked to the next; 0 for none.
  InstanceId first_child = 0;
  InstanceId last_child = 0;
  InstanceId next_sibling = 0;
  InstanceId first_lexical_child = 0;
  InstanceId last_lexical_child = 0;
  InstanceId next_lexical_sibling = 0;
};

struct DeclarationPairHash {
  std::size_t operator()(const std::pair<std::uint32_t, std::uint32_t>& key) const {
    return (std::uint64_t{key.first} << 32 | key.second) * 0x9E3779B97F4A7C15ull >> 7;
  }
};

class Instances {
 public:
  // Appends an entry; `outer_scope` is inherited from the lexical parent (NONE without one).
  InstanceId create_entry(InstanceId parent, InstanceId lexical_parent, ScopeId scope);
  // The instance of a runtime scope, or 0.
  InstanceId find_by_scope(ScopeId scope) const;
  // Global ids in the global maps; local ids (bit 31 set) in the instance of `scope`, then its lexical
  // ancestors. 0 / none when nothing is found or the scope is unknown.
  SignalObjectId resolve_id(ScopeId scope, std::uint32_t scoped_id) const;
  std::optional<std::uint64_t> resolve_id_in(ScopeId scope, std::uint32_t scoped_id) const;
  std::optional<SignalValueRecord> resolve_value(ScopeId scope, std::uint32_t scoped_id) const;
  void bind_signal(ScopeId scope, std::uint32_t declaration, std::uint32_t context, std::uint32_t scoped_id,
                   SignalObjectId signal);
  void bind_object(ScopeId scope, std::uint32_t scoped_id, std::uint64_t object);
  void bind_value(ScopeId scope, std::uint32_t scoped_id, const SignalValueRecord& record);
  // Whether `scope` equals `ancestor` or the ancestor's instance is on its lexical-parent chain.
  bool is_within(ScopeId scope, ScopeId ancestor) const;
  // The entries on whose lexical-parent chain the instance lies, in table order, without itself.
  std::vector<InstanceId> nested(InstanceId instance) const;
  // The entries whose parent is the instance, in table order.
  std::vector<InstanceId> children(InstanceId instance) const;
  std::vector<ScopeId> scopes_of(const std::vector<InstanceId>& instances) const;

  InstanceEntry& operator[](InstanceId id);
  const InstanceEntry& operator[](InstanceId id) const;
  std::size_t size() const { return entries.size(); }

  // Blocks, not one array: a design of a million entries neither copies them as the table doubles nor
  // holds the doubled room.
  std::deque<InstanceEntry> entries;
  // The instance of each instance scope (bit 31 set) by the scope's index, 0 for none; other scopes in
  // the map.
  std::vector<InstanceId> by_scope_index;
  boost::unordered_flat_map<ScopeId, InstanceId> by_scope;
  std::unordered_map<std::uint32_t, SignalObjectId> global_signals;
  std::unordered_map<std::uint32_t, std::uint64_t> global_objects;
  std::unordered_map<std::uint32_t, SignalValueRecord> global_values;
  // (declaration key, context key) to the signal objects elaborated from it, in creation order.
  std::unordered_map<std::pair<std::uint32_t, std::uint32_t>, std::vector<SignalObjectId>,
                     DeclarationPairHash>
      signals_by_declaration;
  // The keys of `signals_by_declaration` in first-insertion order, so walks over it are reproducible.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> declaration_order;

 private:
  // The instance-local identifiers bound in each entry, keyed by the entry's index and the identifier.
  static std::uint64_t local_key(InstanceId instance, std::uint32_t scoped_id) {
    return std::uint64_t{index_of(instance)} << 32 | scoped_id;
  }
  boost::unordered_flat_map<std::uint64_t, SignalObjectId> local_signals_;
  boost::unordered_flat_map<std::uint64_t, std::uint64_t> local_objects_;
  boost::unordered_flat_map<std::uint64_t, SignalValueRecord> local_values_;
};

}  // namespace design
