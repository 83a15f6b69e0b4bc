// Constants of package instances reached through generic packages, and signals that generic type actuals
// read in the instance giving them.
#include "lowering/values/package_actual_constants.h"

#include <variant>

#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/module/scope_entries.h"

namespace lowering::values {

namespace ml = mir::layouts;

namespace {

// The scope tables entry of the package instance that a generic package actual names, if it is set up.
std::optional<runtime::module::ScopeSelection> actual_selection(FunctionLowering& lowering, EntityRef name,
                                                                EntityRef declaration,
                                                                std::uint32_t scoped_id) {
  EntityRef caller = lowering.frame.is_set() ? lowering.frame : name;
  std::optional<std::uint32_t> scope = lowering.context.subtype_actual_scope(name, caller);
  if (!scope) scope = lowering.context.package_actual_scope(declaration, caller);
  if (!scope) return std::nullopt;
  runtime::module::ScopeSelection selected =
      runtime::module::scope_of(lowering.context.module, *scope, scoped_id);
  if (selected.tables == nullptr) return std::nullopt;
  return selected;
}

}  // namespace

std::optional<mir::CompositeSource> package_actual_constant(FunctionLowering& lowering, EntityRef name,
                                                            EntityRef declaration, std::uint32_t scoped_id) {
  std::optional<runtime::module::ScopeSelection> selected =
      actual_selection(lowering, name, declaration, scoped_id);
  if (!selected || selected->index >= selected->tables->constants.size()) return std::nullopt;
  const runtime::module::ConstantEntry& entry = selected->tables->constants[selected->index];
  if (entry.set == 0) return std::nullopt;
  return mir::CompositeSource{ScalarValue::immediate(ml::make_address(ml::REGION_READ_ONLY, entry.value)),
                              ScalarValue::immediate(ml::make_address(ml::REGION_READ_ONLY, entry.layout))};
}

std::optional<ScalarValue> package_actual_scalar(FunctionLowering& lowering, EntityRef name,
                                                 EntityRef declaration, std::uint32_t scoped_id) {
  std::optional<mir::CompositeSource> constant =
      package_actual_constant(lowering, name, declaration, scoped_id);
  if (!constant) return std::nullopt;
  const memory::heap::Heap& heap = lowering.context.module.read_only_heap;
  std::uint64_t offset = ml::offset_of(constant->layout.immediate_word());
  if (offset + ml::LAYOUT_RECORD_BYTES > heap.length()) return std::nullopt;
  ml::LayoutHeader header = ml::read_layout(heap.base() + offset);
  mir::AccessType access = mir::AccessType::U64;
  if (const auto* discrete = std::get_if<ml::DiscreteLayout>(&header)) access = discrete->access_type;
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::Load{constant->base, access, value});
  return ScalarValue::local(value);
}

std::optional<ScalarValue> package_actual_object(FunctionLowering& lowering, EntityRef name,
                                                 EntityRef declaration, std::uint32_t scoped_id) {
  std::optional<runtime::module::ScopeSelection> selected =
      actual_selection(lowering, name, declaration, scoped_id);
  if (!selected || selected->index >= selected->tables->variables.size()) return std::nullopt;
  const runtime::module::VariableEntry& entry = selected->tables->variables[selected->index];
  // Tag 0 holds the object's address itself, tag 1 an offset on the read-only heap, tag 2 nothing yet.
  if (entry.tag == 0) return ScalarValue::immediate(entry.address);
  if (entry.tag == 1) return ScalarValue::immediate(ml::make_address(ml::REGION_READ_ONLY, entry.address));
  return std::nullopt;
}

std::optional<HeldSignal> subtype_actual_signal(FunctionLowering& lowering, EntityRef declaration,
                                                std::uint32_t scoped_id, std::uint64_t value_layout) {
  auto record = lowering.context.package_actual_scopes.find(declaration);
  if (record == lowering.context.package_actual_scopes.end() || record->second.name_units.empty())
    return std::nullopt;
  std::optional<runtime::module::ScopeSelection> selected =
      actual_selection(lowering, declaration, declaration, scoped_id);
  if (!selected || selected->index >= selected->tables->signals.size()) return std::nullopt;
  const runtime::module::IdArrayEntry& entry = selected->tables->signals[selected->index];
  // Tag 2 marks an entry not elaborated yet.
  if (entry.tag == 2) return std::nullopt;
  auto read_only = [](std::uint64_t address) {
    return ScalarValue::immediate(ml::make_address(ml::REGION_READ_ONLY, memory::segment_offset(address)));
  };
  ScalarValue layout = ScalarValue::immediate(value_layout);
  if (value_layout == SignalSlot::LAYOUT_IN_ENTRY) {
    if (entry.word == 0) return std::nullopt;
    layout = read_only(entry.word);
  }
  return HeldSignal{{read_only(entry.value), read_only(entry.layout)}, layout};
}

}  // namespace lowering::values
