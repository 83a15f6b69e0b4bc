// The instance table: entries, scope lookups and the walk of scoped identifiers over lexical parents.
#include "design/instances.h"

#include <algorithm>

#include "runtime/module/ids.h"

namespace design {

namespace {

// Instance scopes have bit 31 set, like the instance-local identifiers of their tables.
bool is_instance_scope(ScopeId scope) { return runtime::module::is_instance_local(scope); }

}  // namespace

InstanceEntry& Instances::operator[](InstanceId id) {
  TAVIK_ASSERT(id != 0 && index_of(id) < entries.size(), "an instance identifier names an entry");
  return entries[index_of(id)];
}
const InstanceEntry& Instances::operator[](InstanceId id) const {
  TAVIK_ASSERT(id != 0 && index_of(id) < entries.size(), "an instance identifier names an entry");
  return entries[index_of(id)];
}

InstanceId Instances::create_entry(InstanceId parent, InstanceId lexical_parent, ScopeId scope) {
  InstanceId id = id_of(entries.size());
  InstanceEntry entry;
  entry.scope = scope;
  entry.parent = parent;
  entry.lexical_parent = lexical_parent;
  entry.outer_scope = lexical_parent != 0 ? (*this)[lexical_parent].outer_scope : NONE;
  if (parent != 0) {
    InstanceEntry& above = (*this)[parent];
    if (above.last_child != 0)
      (*this)[above.last_child].next_sibling = id;
    else
      above.first_child = id;
    above.last_child = id;
  }
  if (lexical_parent != 0) {
    InstanceEntry& above = (*this)[lexical_parent];
    if (above.last_lexical_child != 0)
      (*this)[above.last_lexical_child].next_lexical_sibling = id;
    else
      above.first_lexical_child = id;
    above.last_lexical_child = id;
  }
  entries.push_back(std::move(entry));
  if (is_instance_scope(scope)) {
    std::size_t index = index_of(scope);
    if (index >= by_scope_index.size()) by_scope_index.resize(index + 1);
    by_scope_index[index] = id;
  } else {
    by_scope[scope] = id;
  }
  return id;
}

InstanceId Instances::find_by_scope(ScopeId scope) const {
  if (is_instance_scope(scope)) {
    std::size_t index = index_of(scope);
    return index < by_scope_index.size() ? by_scope_index[index] : 0;
  }
  auto found = by_scope.find(scope);
  return found == by_scope.end() ? 0 : found->second;
}

namespace {

// The first hit of `lookup` in the instance of `scope` and then its lexical ancestors.
template <class T, class Lookup>
T walk_lexical(const Instances& table, ScopeId scope, Lookup&& lookup) {
  InstanceId instance = table.find_by_scope(scope);
  while (instance != 0) {
    if (auto hit = lookup(instance)) return hit;
    instance = table[instance].lexical_parent;
  }
  return {};
}

template <class Map>
const typename Map::mapped_type* find_in(const Map& map, std::uint64_t key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

SignalObjectId Instances::resolve_id(ScopeId scope, std::uint32_t scoped_id) const {
  if (!runtime::module::is_instance_local(scoped_id)) {
    auto found = global_signals.find(scoped_id);
    return found == global_signals.end() ? 0 : found->second;
  }
  return walk_lexical<SignalObjectId>(*this, scope, [&](InstanceId instance) -> SignalObjectId {
    const SignalObjectId* found = find_in(local_signals_, local_key(instance, scoped_id));
    return found == nullptr ? 0 : *found;
  });
}

std::optional<std::uint64_t> Instances::resolve_id_in(ScopeId scope, std::uint32_t scoped_id) const {
  if (!runtime::module::is_instance_local(scoped_id)) {
    auto found = global_objects.find(scoped_id);
    if (found == global_objects.end()) return std::nullopt;
    return found->second;
  }
  return walk_lexical<std::optional<std::uint64_t>>(
      *this, scope, [&](InstanceId instance) -> std::optional<std::uint64_t> {
        const std::uint64_t* found = find_in(local_objects_, local_key(instance, scoped_id));
        if (found == nullptr) return std::nullopt;
        return *found;
      });
}

std::optional<SignalValueRecord> Instances::resolve_value(ScopeId scope, std::uint32_t scoped_id) const {
  if (!runtime::module::is_instance_local(scoped_id)) {
    auto found = global_values.find(scoped_id);
    if (found == global_values.end() || found->second.tag == 255) return std::nullopt;
    return found->second;
  }
  return walk_lexical<std::optional<SignalValueRecord>>(
      *this, scope, [&](InstanceId instance) -> std::optional<SignalValueRecord> {
        const SignalValueRecord* found = find_in(local_values_, local_key(instance, scoped_id));
        if (found == nullptr || found->tag == 255) return std::nullopt;
        return *found;
      });
}

void Instances::bind_signal(ScopeId scope, std::uint32_t declaration, std::uint32_t context,
                            std::uint32_t scoped_id, SignalObjectId signal) {
  auto [position, inserted] = signals_by_declaration.try_emplace({declaration, context});
  if (inserted) declaration_order.emplace_back(declaration, context);
  position->second.push_back(signal);
  if (!runtime::module::is_instance_local(scoped_id)) {
    global_signals[scoped_id] = signal;
    return;
  }
  if (InstanceId instance = find_by_scope(scope); instance != 0)
    local_signals_[local_key(instance, scoped_id)] = signal;
}

void Instances::bind_object(ScopeId scope, std::uint32_t scoped_id, std::uint64_t object) {
  if (!runtime::module::is_instance_local(scoped_id)) {
    global_objects[scoped_id] = object;
    return;
  }
  if (InstanceId instance = find_by_scope(scope); instance != 0)
    local_objects_[local_key(instance, scoped_id)] = object;
}

void Instances::bind_value(ScopeId scope, std::uint32_t scoped_id, const SignalValueRecord& record) {
  if (!runtime::module::is_instance_local(scoped_id)) {
    global_values[scoped_id] = record;
    return;
  }
  if (InstanceId instance = find_by_scope(scope); instance != 0)
    local_values_[local_key(instance, scoped_id)] = record;
}

bool Instances::is_within(ScopeId scope, ScopeId ancestor) const {
  if (scope == ancestor) return true;
  InstanceId target = find_by_scope(ancestor);
  if (target == 0) return false;
  for (InstanceId instance = find_by_scope(scope); instance != 0; instance = (*this)[instance].lexical_parent)
    if (instance == target) return true;
  return false;
}

std::vector<InstanceId> Instances::nested(InstanceId instance) const {
  std::vector<InstanceId> result;
  std::vector<InstanceId> work;
  auto push_children = [&](InstanceId above) {
    for (InstanceId child = (*this)[above].first_lexical_child; child != 0;
         child = (*this)[child].next_lexical_sibling)
      work.push_back(child);
  };
  push_children(instance);
  while (!work.empty()) {
    InstanceId next = work.back();
    work.pop_back();
    result.push_back(next);
    push_children(next);
  }
  // Table order: identifiers decrease as the table grows.
  std::sort(result.begin(), result.end(), std::greater<>());
  return result;
}

std::vector<InstanceId> Instances::children(InstanceId instance) const {
  std::vector<InstanceId> result;
  for (InstanceId child = (*this)[instance].first_child; child != 0; child = (*this)[child].next_sibling)
    result.push_back(child);
  return result;
}

std::vector<ScopeId> Instances::scopes_of(const std::vector<InstanceId>& instances) const {
  std::vector<ScopeId> scopes;
  scopes.reserve(instances.size());
  for (InstanceId instance : instances) scopes.push_back((*this)[instance].scope);
  return scopes;
}

}  // namespace design
