// The module side of instance elaboration: whether an object is elaborated, the tables of extended
// instances, the cache of unit plans and the storing of constants.
#include "runtime/module/instances.h"

#include <algorithm>

#include "runtime/module/scope_entries.h"

namespace runtime::module {
namespace {

template <class Table>
Table extended(const Table& enclosing, std::uint32_t entity, std::uint32_t count) {
  Table table;
  table.resize(count);
  std::size_t copied = std::min<std::size_t>({entity, enclosing.size(), count});
  for (std::size_t k = 0; k < copied; ++k) writable_entry(table, k) = enclosing[k];
  return table;
}

}  // namespace

bool is_elaborated(Module& module, std::uint32_t instance_id, std::uint32_t kind, std::uint32_t scoped_id) {
  ScopeSelection s = scope_of(module, instance_id, scoped_id);
  bool local = is_instance_local(scoped_id);
  switch (kind) {
    case 0:
      return s.index < s.tables->signals.size() ? s.tables->signals[s.index].tag != 2 : local;
    case 1:
      return s.index < s.tables->constants.size() ? (s.tables->constants[s.index].set & 0xFF) != 0 : local;
    case 2:
      return s.index < s.tables->files.size() ? s.tables->files[s.index].file_id != 0 : local;
    case 3:
      return s.index < s.tables->variables.size() ? s.tables->variables[s.index].tag != 2 : local;
    default:
      util::fatal("a scope table kind is 0 to 3");
  }
}

ScopeTables extended_scope_tables(const ScopeTables& enclosing, const ScopeCounts& entity,
                                  const ScopeCounts& counts) {
  ScopeTables tables;
  tables.signals = extended(enclosing.signals, entity.signals, counts.signals);
  tables.constants = extended(enclosing.constants, entity.constants, counts.constants);
  tables.files = extended(enclosing.files, entity.files, counts.files);
  tables.variables = extended(enclosing.variables, entity.variables, counts.variables);
  tables.drivers = extended(enclosing.drivers, entity.drivers, counts.drivers);
  return tables;
}

void declare_constant(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id, std::uint64_t value,
                      std::uint64_t layout) {
  set_constant_entry(*scope_of(module, instance_id, scoped_id).tables, scoped_id, {1, value, layout});
}

}  // namespace runtime::module
