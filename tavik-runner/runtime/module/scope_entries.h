// Typed access to the entries of the scope tables by (instance ID, scoped ID): readers for the lookup
// instructions, writers for elaboration.
#pragma once

#include <cstdint>

#include "runtime/module/module.h"

namespace runtime::module {

// The tables that (instance ID, scoped ID) selects, and the entry index in them.
struct ScopeSelection {
  ScopeTables* tables = nullptr;
  std::uint32_t index = 0;
};
ScopeSelection scope_of(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);

// Readers: fatal "scope {} has no entry {}" past the end, "scope {} looks up {}, which is pending".
const IdArrayEntry& signal_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);
const ConstantEntry& constant_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);
std::uint64_t file_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);
const VariableEntry& variable_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);
// Drivers are always local to the instance.
const IdArrayEntry& driver_entry(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);
std::uint32_t first_driver_id(Module& module, std::uint32_t instance_id, std::uint32_t scoped_id);

// Writers at the index of a scoped ID, growing the table with pending entries.
void set_file_entry(ScopeTables& tables, std::uint32_t scoped_id, std::uint64_t file_id);
void set_driver_entry(ScopeTables& tables, std::uint32_t scoped_id, const IdArrayEntry& entry);
void set_variable_entry(ScopeTables& tables, std::uint32_t scoped_id, const VariableEntry& entry);
void set_constant_entry(ScopeTables& tables, std::uint32_t scoped_id, const ConstantEntry& entry);
void set_signal_entry(ScopeTables& tables, std::uint32_t scoped_id, const IdArrayEntry& entry);

}  // namespace runtime::module
