// The five tables of objects declared in one scope (a design-entity instance, or the global packages).
#include "runtime/module/scope_tables.h"

namespace runtime::module {

ScopeTables ScopeTables::with_counts(const ScopeCounts& counts) {
  ScopeTables tables{ScopeTable<IdArrayEntry>::pending(counts.signals),
                     ScopeTable<ConstantEntry>::pending(counts.constants),
                     ScopeTable<FileEntry>::pending(counts.files),
                     {},
                     ScopeTable<IdArrayEntry>::pending(counts.drivers)};
  tables.variables.resize(counts.variables);
  return tables;
}

ScopeTables ScopeTables::nested_in(const ScopeTables& enclosing) {
  return {ScopeTable<IdArrayEntry>::nested_in(enclosing.signals),
          ScopeTable<ConstantEntry>::nested_in(enclosing.constants),
          ScopeTable<FileEntry>::nested_in(enclosing.files), enclosing.variables,
          ScopeTable<IdArrayEntry>::nested_in(enclosing.drivers)};
}

}  // namespace runtime::module
