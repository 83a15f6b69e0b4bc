// The runtime module: every table that compiled code, the kernel and the JIT address by number, the
// built-in layouts and the two heaps of one elaborated design.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "memory/allocator.h"
#include "memory/exhausted.h"
#include "memory/heap.h"
#include "memory/segmented_address.h"
#include "runtime/files/files.h"
#include "runtime/module/block_table.h"
#include "runtime/module/design_tables.h"
#include "runtime/module/function_table.h"
#include "runtime/module/ids.h"
#include "runtime/module/instance_names.h"
#include "runtime/module/scope_tables.h"
#include "runtime/module/tape_store.h"
#include "runtime/scalar_format.h"
#include "runtime/scope_tables.h"
#include "util/result.h"

namespace jit {
class JitState;
}

namespace runtime::module {

struct SourceFileEntry {
  std::optional<std::string> name;  // absent when the source has no file name
  std::uint64_t word = 0;
};

// Known flag (1 = known), source-file index, line and column.
struct SourcePosition {
  std::uint32_t known = 0;
  std::uint32_t file = 0;
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

struct LocationEntry {
  std::uint64_t library_tag = 2;  // 0 basic identifier, 1 extended identifier, 2 no library name
  std::string library_name;
  SourcePosition position;
  std::shared_ptr<const std::string> unit_text;
};

// The library and unit of the code being lowered, shared by the locations it appends.
struct ScopeDescription {
  std::uint64_t library_tag = 2;
  std::string library_name;
  std::shared_ptr<const std::string> unit_text;
};

// A value computed during elaboration: its value and layout addresses.
struct ElaboratedValue {
  std::uint64_t value = 0;
  std::uint64_t layout = 0;
};

// Read-only heap offsets of the six built-in scalar layouts.
enum class BuiltinLayout : std::uint8_t { Character, Id, FullRange, Positive, StdUlogic, Bit };

class Module {
 public:
  // An empty module with function 0, the six built-in layouts and empty tables.
  static util::Result<std::unique_ptr<Module>, memory::Exhausted> create(
      std::vector<SourceFileEntry> source_files);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  // Frees both heaps before anything else, so a module never leaks them.
  ~Module();

  // Scoped entry lookup: bit 31 set selects the instance's tables, clear the global tables.
  ScopeTables& scope(std::uint32_t instance_id, std::uint32_t scoped_id);
  std::uint32_t add_instance(ScopeTables tables);
  std::uint32_t add_process(const ProcessRecord& process);
  std::uint32_t add_elaborated_value(ElaboratedValue value);
  std::uint32_t add_location(LocationEntry location);
  // Records the names of an instance: its path, its instance name, the region it elaborates and the
  // instance it lies in (0 for none).
  void set_instance_names(std::uint32_t instance_id, std::string_view path, std::string_view instance_name,
                          std::uint64_t region, std::uint32_t parent) {
    instance_name_table.set(instance_id, path, instance_name, region, parent);
  }
  // Records the names of an instance inside `parent` as the texts they add to the parent's names.
  void set_inner_instance_names(std::uint32_t instance_id, std::string_view path_text,
                                std::string_view instance_text, std::uint64_t region, std::uint32_t parent) {
    instance_name_table.set_inner(instance_id, path_text, instance_text, region, parent);
  }
  // The instance's names; none for an instance without them.
  const InstanceNames* instance_names(std::uint32_t instance_id) const {
    return instance_name_table.find(instance_id);
  }
  // The instance's path, shared by the locations lowered in it; none for an instance without one.
  const std::shared_ptr<const std::string>* instance_path(std::uint32_t instance_id) const {
    return instance_name_table.shared_path(instance_id);
  }
  // Registers a scalar format; answers its ID, the complement of its index.
  std::uint32_t add_format(scalar_format::ScalarFormat format);
  // The format of an ID; an ID outside the table is fatal.
  const scalar_format::ScalarFormat& format(std::uint32_t format_id) const;

  // The file name, line and column of a location ("name:line:column"), or empty when unknown.
  std::string position_text(const SourcePosition& position) const;
  // "file:line:column:" of a known position in a named source file, or empty.
  std::string location_text(const SourcePosition& position) const;
  // Appends a location of the lowered scope at the position; answers its ID.
  std::uint32_t push_location(const ScopeDescription& scope, const SourcePosition& position);

  // Checks that function 0 is empty, builds the run-time scope tables, locks the read-only then the
  // read-write heap and marks the module. The run driver builds the call graph's flags before.
  void lock(scope_tables::BuildStatistics* statistics = nullptr);
  bool locked() const { return locked_; }
  // Free the per-leaf and per-driver tables that a kernel copies as it is made and the run never reads
  // again: the leaves with the offsets of the static watcher lists and the element leaves, then the drivers.
  // For the one kernel of a run, which frees each once copied, as a large signal's records weigh most then.
  void release_leaf_tables();
  void release_driver_table();

  std::uint64_t builtin_layout(BuiltinLayout which) const {
    return builtin_layouts_[static_cast<int>(which)];
  }
  // The bases of tags 1 to 3; the evaluation context adds its temp stack and call stack.
  memory::SegmentBases bases() const {
    memory::SegmentBases bases;
    bases.allocator = allocator.base();
    bases.read_only = read_only_heap.base();
    bases.read_write = read_write_heap.base();
    return bases;
  }

  FunctionTable functions;
  ScopeTables global_scope;
  // One entry per instance: blocks, not one array, so that a design of many instances neither copies them as
  // the table doubles nor holds the doubled room. A nested scope's tables point into its enclosing scope's,
  // which stay where they are.
  BlockTable<ScopeTables, 256> instance_scopes;
  InstanceNameTable instance_name_table;
  std::optional<scope_tables::RunTimeScopeTables> runtime_scopes;  // present once locked
  std::vector<ProcessRecord> processes;
  std::vector<DriverDescriptor> drivers;
  std::vector<NetDescriptor> nets;
  TapeStore tapes;  // the instructions of every net's tape
  std::vector<SignalLeaf> leaves;
  std::vector<std::uint32_t> element_leaves;
  std::uint32_t composite_activity_slots = 0;
  ListTable<WatcherEntry> static_watchers;  // one list per signal leaf, by signal index
  std::vector<GuardRecord> guards;
  std::vector<GuardTable> guard_tables;
  ListTable<GuardLiteral> guard_literals;            // one list per conjunction
  std::vector<std::uint32_t> guard_disjunctions{0};  // conjunctions of disjunction d: [d], [d + 1]
  std::vector<ElaboratedValue> elaborated_values;
  std::vector<LocationEntry> locations;
  std::vector<scalar_format::ScalarFormat> formats;
  std::vector<SourceFileEntry> source_files;
  memory::allocator::Allocator allocator;
  memory::heap::Heap read_only_heap;
  memory::heap::Heap read_write_heap;
  files::Files files;                  // the run's open VHDL files
  std::unique_ptr<jit::JitState> jit;  // the native-code tier, built once the module is locked and shared

 private:
  Module() = default;
  std::array<std::uint64_t, 6> builtin_layouts_{};
  bool locked_ = false;
};

}  // namespace runtime::module
