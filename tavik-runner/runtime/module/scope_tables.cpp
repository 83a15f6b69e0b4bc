// The five tables of objects declared in one scope (a design-entity instance, or the global packages).
#include "runtime/module/scope_tables.h"

namespace runtime::module {

ScopeTables ScopeTables::with_counts(const ScopeCounts& counts) {
  ScopeTables tables;
  tables.signals.resize(counts.signals);
  tables.constants.resize(counts.constants);
  tables.files.resize(counts.files);
  tables.variables.resize(counts.variables);
  tables.drivers.resize(counts.drivers);
  return tables;
}

}  // namespace runtime::module
