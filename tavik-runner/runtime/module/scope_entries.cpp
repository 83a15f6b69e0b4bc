// Typed access to the entries of the scope tables by (instance ID, scoped ID): readers for the lookup
// instructions, writers for elaboration.
#include "runtime/module/scope_entries.h"

#include <cstring>
#include <string>

#include "util/fatal.h"

namespace runtime::module {
namespace {

std::string scope_text(std::uint32_t instance_id) { return "sc" + std::to_string(index_of(instance_id)); }
std::string entry_text(const char* prefix, std::uint32_t scoped_id) {
  return prefix + std::to_string(index_of(scoped_id));
}

template <class Table, class Pending>
const auto& read(const Table& table, std::uint32_t index, std::uint32_t instance_id, std::uint32_t scoped_id,
                 const char* prefix, Pending pending) {
  if (index >= table.size())
    util::fatal("scope " + scope_text(instance_id) + " has no entry " + entry_text(prefix, scoped_id));
  if (pending(table[index]))
    util::fatal("scope " + scope_text(instance_id) + " looks up " + entry_text(prefix, scoped_id) +
                ", which is pending");
  return table[index];
}

ScopeTables& instance_tables(Module& module, std::uint32_t instance_id) {
  std::uint32_t index = index_of(instance_id);
  TAVIK_ASSERT(index < module.instance_scopes.size(), "an instance ID names an instance's scope tables");
  return module.instance_scopes[index];
}

std::uint32_t index_form(std::uint32_t scoped_id) {
  return is_instance_local(scoped_id) ? ~scoped_id : scoped_index(scoped_id);
}

bool id_array_pending(const IdArrayEntry& e) { return e.tag == 2; }

}  // namespace

ScopeSelection scope_of(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  if (is_instance_local(scoped_id)) return {&instance_tables(module, instance_id), ~scoped_id};
  return {&module.global_scope, scoped_index(scoped_id)};
}

const IdArrayEntry& signal_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  ScopeSelection s = scope_of(module, instance_id, scoped_id);
  return read(s.tables->signals, s.index, instance_id, scoped_id, "ss", id_array_pending);
}

const ConstantEntry& constant_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  ScopeSelection s = scope_of(module, instance_id, scoped_id);
  return read(s.tables->constants, s.index, instance_id, scoped_id, "scst",
              [](const ConstantEntry& e) { return (e.set & 0xFF) == 0; });
}

std::uint64_t file_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  ScopeSelection s = scope_of(module, instance_id, scoped_id);
  return read(s.tables->files, s.index, instance_id, scoped_id, "sf",
              [](const FileEntry& e) { return e.file_id == 0; })
      .file_id;
}

const VariableEntry& variable_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  ScopeSelection s = scope_of(module, instance_id, scoped_id);
  return read(s.tables->variables, s.index, instance_id, scoped_id, "sv",
              [](const VariableEntry& e) { return e.tag == 2; });
}

const IdArrayEntry& driver_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  return read(instance_tables(module, instance_id).drivers, ~scoped_id, instance_id, scoped_id, "sp",
              id_array_pending);
}

std::uint32_t first_driver_id(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id) {
  const IdArrayEntry& entry = driver_entry(module, instance_id, scoped_id);
  std::uint32_t id;
  std::memcpy(&id, module.read_only_heap.base() + memory::segment_offset(entry.value), 4);
  return id;
}

void set_file_entry(ScopeTables& tables, std::uint32_t scoped_id, std::uint64_t file_id) {
  grow_to(tables.files, index_form(scoped_id)).file_id = file_id;
}
void set_driver_entry(ScopeTables& tables, std::uint32_t scoped_id, const IdArrayEntry& entry) {
  grow_to(tables.drivers, index_form(scoped_id)) = entry;
}
void set_variable_entry(ScopeTables& tables, std::uint32_t scoped_id, const VariableEntry& entry) {
  grow_to(tables.variables, index_form(scoped_id)) = entry;
}
void set_constant_entry(ScopeTables& tables, std::uint32_t scoped_id, const ConstantEntry& entry) {
  grow_to(tables.constants, index_form(scoped_id)) = entry;
}
void set_signal_entry(ScopeTables& tables, std::uint32_t scoped_id, const IdArrayEntry& entry) {
  grow_to(tables.signals, index_form(scoped_id)) = entry;
}

}  // namespace runtime::module
