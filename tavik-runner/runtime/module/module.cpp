// The runtime module: every table that compiled code, the kernel and the JIT address by number, the
// built-in layouts and the two heaps of one elaborated design.
#include "runtime/module/module.h"

#include "jit/state.h"

#include "mir/layouts/records.h"
#include "runtime/module/ids.h"
#include "util/capacity.h"

namespace runtime::module {
namespace {

struct BuiltinRange {
  std::int64_t left;
  std::int64_t right;
  mir::AccessType storage;
};
constexpr BuiltinRange BUILTIN_RANGES[] = {
    {0, 255, mir::AccessType::U8},
    {0, 4294967294, mir::AccessType::U32},
    {INT64_MIN, INT64_MAX, mir::AccessType::U64},
    {1, 2147483647, mir::AccessType::U32},
    {0, 8, mir::AccessType::U8},
    {0, 1, mir::AccessType::U8},
};

template <class Table, class T>
std::uint32_t append(Table& table, T item) {
  check_table_room(table.size());
  table.push_back(std::move(item));
  return id_of(table.size() - 1);
}

}  // namespace

util::Result<std::unique_ptr<Module>, memory::Exhausted> Module::create(
    std::vector<SourceFileEntry> source_files) {
  std::unique_ptr<Module> module(new Module());
  for (std::size_t i = 0; i < 6; ++i) {
    auto node = module->read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3);
    if (!node) return util::Err(std::move(node).error());
    const BuiltinRange& range = BUILTIN_RANGES[i];
    mir::layouts::write_layout(node->pointer,
                               mir::layouts::DiscreteLayout{range.left, range.right, true, range.storage});
    module->builtin_layouts_[i] = node->offset;
  }
  auto allocator = memory::allocator::Allocator::create();
  if (!allocator) return util::Err(std::move(allocator).error());
  module->allocator = std::move(*allocator);
  module->source_files = std::move(source_files);
  return module;
}

Module::~Module() {
  read_only_heap.free();
  read_write_heap.free();
}

ScopeTables& Module::scope(std::uint32_t instance_id, std::uint32_t scoped_id) {
  if (!is_instance_local(scoped_id)) return global_scope;
  std::uint32_t index = index_of(instance_id);
  TAVIK_ASSERT(index < instance_scopes.size(), "an instance ID names an instance's scope tables");
  return instance_scopes[index];
}

std::uint32_t Module::add_instance(ScopeTables tables) { return append(instance_scopes, std::move(tables)); }
std::uint32_t Module::add_process(const ProcessRecord& process) { return append(processes, process); }
std::uint32_t Module::add_elaborated_value(ElaboratedValue value) { return append(elaborated_values, value); }

std::uint32_t Module::add_location(LocationEntry location) {
  TAVIK_ASSERT(locations.size() < 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
  locations.push_back(std::move(location));
  return id_of(locations.size() - 1);
}

std::string Module::position_text(const SourcePosition& position) const {
  if (position.known != 1 || position.file >= source_files.size() || !source_files[position.file].name)
    return {};
  return *source_files[position.file].name + ":" + std::to_string(position.line) + ":" +
         std::to_string(position.column);
}

std::uint32_t Module::add_format(scalar_format::ScalarFormat format) {
  check_table_room(formats.size());
  formats.push_back(std::move(format));
  return id_of(formats.size() - 1);
}

const scalar_format::ScalarFormat& Module::format(std::uint32_t format_id) const {
  std::uint32_t index = index_of(format_id);
  if (index >= formats.size()) util::fatal("format " + std::to_string(index) + " is not in the format table");
  return formats[index];
}

std::string Module::location_text(const SourcePosition& position) const {
  std::string text = position_text(position);
  return text.empty() ? text : text + ":";
}

std::uint32_t Module::push_location(const ScopeDescription& scope, const SourcePosition& position) {
  return add_location({scope.library_tag, scope.library_tag == 2 ? std::string() : scope.library_name,
                       position, scope.unit_text});
}

void Module::release_leaf_tables() {
  util::release(leaves);
  static_watchers.offsets = std::vector<std::uint32_t>{0};
  util::release(element_leaves);
}

void Module::release_driver_table() { util::release(drivers); }

void Module::lock(scope_tables::BuildStatistics* statistics) {
  TAVIK_ASSERT(!functions.entry(0xFFFFFFFFu).is_defined(), "function 0 is defined when the module is locked");
  runtime_scopes = scope_tables::build(*this, statistics);
  read_only_heap.lock();
  read_write_heap.lock();
  locked_ = true;
}

}  // namespace runtime::module
