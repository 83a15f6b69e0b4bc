// Scalar constants and signal slots of a process instance's scope.
#include "design/scoped_values.h"

#include <cstring>

#include "design/layouts.h"
#include "mir/layouts/memory.h"

namespace design {

namespace {

runtime::module::ScopeTables* scope_of(runtime::module::Module& module, std::uint32_t instance,
                                       std::uint32_t scoped_id) {
  if (runtime::module::is_instance_local(scoped_id) &&
      (instance == 0 || index_of(instance) >= module.instance_scopes.size()))
    return nullptr;
  return &module.scope(instance, scoped_id);
}

}  // namespace

std::optional<std::uint64_t> stored_constant_value(const runtime::module::Module& module,
                                                   const runtime::module::ConstantEntry& entry) {
  if (entry.set == 0) return std::nullopt;
  layouts::ReadOnlyMemory memory(module);
  mir::layouts::LayoutHeader layout = mir::layouts::read_layout(
      memory, mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, entry.layout));
  const std::byte* value = module.read_only_heap.base() + entry.value;
  if (std::holds_alternative<mir::layouts::FpLayout>(layout)) {
    std::uint64_t word = 0;
    std::memcpy(&word, value, 8);
    return word;
  }
  const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&layout);
  if (discrete == nullptr) return std::nullopt;
  auto read = [&]<class T>(T) {
    T v;
    std::memcpy(&v, value, sizeof v);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
  };
  switch (discrete->access_type) {
    case mir::AccessType::U8:
      return read(std::uint8_t{});
    case mir::AccessType::I8:
      return read(std::int8_t{});
    case mir::AccessType::U16:
      return read(std::uint16_t{});
    case mir::AccessType::I16:
      return read(std::int16_t{});
    case mir::AccessType::U32:
      return read(std::uint32_t{});
    case mir::AccessType::I32:
      return read(std::int32_t{});
    case mir::AccessType::U64:
      return read(std::uint64_t{});
  }
  return std::nullopt;
}

std::optional<std::uint64_t> scoped_constant_value(runtime::module::Module& module, std::uint32_t instance,
                                                   std::uint32_t scoped_id) {
  runtime::module::ScopeTables* tables = scope_of(module, instance, scoped_id);
  std::uint32_t index = runtime::module::scoped_index(scoped_id);
  if (tables == nullptr || index >= tables->constants.size()) return std::nullopt;
  return stored_constant_value(module, tables->constants[index]);
}

SignalId resolve_scoped_signal(runtime::module::Module& module, std::uint32_t instance,
                               std::uint32_t scoped_id) {
  runtime::module::ScopeTables* tables = scope_of(module, instance, scoped_id);
  std::uint32_t index = runtime::module::scoped_index(scoped_id);
  if (tables == nullptr || index >= tables->signals.size()) return 0;
  const runtime::module::IdArrayEntry& entry = tables->signals[index];
  if (entry.tag == 2 || entry.layout != module.builtin_layout(runtime::module::BuiltinLayout::Id)) return 0;
  SignalId slot = 0;
  std::memcpy(&slot, module.read_only_heap.base() + entry.value, 4);
  return slot;
}

}  // namespace design
