// Scalar signal formals.
#include "lowering/signals/signal_formals.h"

#include "design/signal_layouts.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/shape.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/scalar_subtypes.h"

namespace lowering::signals {

namespace {

bool has_driver(FormalMode mode) { return mode == FormalMode::Out || mode == FormalMode::InOut; }

}  // namespace

LoweringResult<ScalarValue> formal_id_layout(FunctionLowering& lowering, EntityRef subtype,
                                             ScalarValue layout, EntityRef at, int depth) {
  auto shape = layouts::resolve_shape(lowering.context.store, subtype);
  if (!shape.ok()) return util::Err{lowering.error_at(at, std::move(shape).error().message)};
  if (std::holds_alternative<layouts::shape::Scalar>(*shape))
    return ScalarValue::immediate(
        memory::make_address(memory::Segment::ReadOnlyHeap,
                             lowering.context.module.builtin_layout(runtime::module::BuiltinLayout::Id)));
  if (layout.is_immediate()) {
    auto placed = design::layouts::signal_id_layout(lowering.context.module, layout.immediate_word());
    if (!placed) return util::Err{LoweringError{runtime::module::OtherError{placed.error()}}};
    return ScalarValue::immediate(placed->layout);
  }
  if (depth > 64) return util::Err{lowering.error_at(at, "a composite subtype nests too deep")};
  if (const auto* record = std::get_if<layouts::shape::Record>(&*shape)) {
    mir::ins::CreateRecordLayout create;
    for (std::uint32_t k = 0; k < record->elements.size(); ++k) {
      auto field = formal_id_layout(lowering, record->elements[k],
                                    composites::inner_layout(lowering, layout, k), at, depth + 1);
      if (!field) return field;
      // Every leaf of an ID layout is a 4-byte signal ID.
      create.fields.push_back(mir::RecordFieldInfo{composites::layout_size(lowering, *field), 2, *field});
    }
    create.storage = mir::Storage::temp_stack(true);
    create.result = lowering.new_local();
    mir::LocalIndex result = create.result;
    lowering.push(std::move(create));
    return ScalarValue::local(result);
  }
  const auto* array = std::get_if<layouts::shape::Array>(&*shape);
  if (array == nullptr)
    return util::Err{lowering.error_at(at, "a composite signal formal is neither an array nor a record")};
  // The layout of an array of several dimensions nests one array layout per dimension.
  std::vector<ScalarValue> levels{layout};
  for (std::uint64_t d = 1; d < array->dimensions; ++d)
    levels.push_back(composites::inner_layout(lowering, levels.back()));
  auto ids = formal_id_layout(lowering, array->element, composites::inner_layout(lowering, levels.back()), at,
                              depth + 1);
  if (!ids) return ids;
  for (std::size_t d = levels.size(); d-- > 0;)
    *ids = composites::push_array_layout(
        lowering, *ids, composites::array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Left),
        composites::array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Right),
        composites::array_attribute(lowering, levels[d], mir::ArrayAttributeKind::Ascending), true);
  return ids;
}

std::uint32_t signal_formal_words(FormalMode mode) { return has_driver(mode) ? 2 : 1; }

std::uint32_t bind_signal_formal(FunctionLowering& lowering, EntityRef formal, FormalMode mode,
                                 mir::LocalIndex first, ScalarValue subtype) {
  lowered::SignalFormal binding{ScalarValue::local(first), std::nullopt, mode, subtype};
  if (has_driver(mode)) binding.driver = ScalarValue::local(mir::LocalIndex{first.value + 1});
  lowering.bindings.insert_or_assign(formal, binding);
  return signal_formal_words(mode);
}

LoweringResult<util::Unit> pass_signal_actual(FunctionLowering& lowering, EntityRef actual, FormalMode mode,
                                              mir::CallArguments& arguments) {
  std::optional<SignalSlot> slot = signal_of_name(lowering, actual);
  if (!slot)
    return util::Err{lowering.not_supported(actual, "signal actuals other than names of scalar signals")};
  arguments.push_back(ScalarValue::local(signal_index(lowering, *slot)));
  if (!has_driver(mode)) return util::Unit{};
  if (composite_signal_root(lowering, actual).is_set()) {
    auto driver = composite_element_driver(lowering, actual);
    if (!driver) return util::Err{std::move(driver).error()};
    if (!*driver)
      return util::Err{
          lowering.not_supported(actual, "signal actuals that the calling process does not drive")};
    arguments.push_back(ScalarValue::local(**driver));
    return util::Unit{};
  }
  environment::NodeStore& store = lowering.context.store;
  EntityRef declaration = environment::follow_aliases(store, environment::try_name_target(store, actual));
  if (std::optional<lowered::SignalFormal> formal = signal_formal(lowering, declaration)) {
    if (!formal->driver)
      return util::Err{
          lowering.error_at(actual, "a signal formal of mode in is the actual of a driven formal")};
    arguments.push_back(*formal->driver);
    return util::Unit{};
  }
  auto driver = lowering.drivers.find(declaration);
  if (driver == lowering.drivers.end())
    return util::Err{
        lowering.not_supported(actual, "signal actuals that the calling process does not drive")};
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::DriverIdLookupScalar{ScalarValue::immediate(driver->second), index});
  arguments.push_back(ScalarValue::local(index));
  return util::Unit{};
}

std::uint32_t composite_signal_formal_words(FormalMode mode) { return has_driver(mode) ? 5 : 3; }

LoweringResult<util::Unit> bind_composite_signal_formal(FunctionLowering& lowering, EntityRef formal,
                                                        FormalMode mode, mir::LocalIndex first) {
  auto word = [&](std::uint32_t offset) { return ScalarValue::local(mir::LocalIndex{first.value + offset}); };
  lowered::CompositeSignalFormal binding{{word(0), word(1)}, std::nullopt, word(2), mode};
  if (has_driver(mode)) binding.driver = mir::CompositeSource{word(3), word(4)};
  auto layout = composites::subtype_layout(lowering, values::object_subtype(lowering, formal), formal, true);
  if (!layout) return util::Err{std::move(layout).error()};
  if (!layout->open) {
    // The formal's own bounds over the actual's elements, which come in the same order.
    auto ids = formal_id_layout(lowering, values::object_subtype(lowering, formal), layout->layout, formal);
    if (!ids) return util::Err{std::move(ids).error()};
    lowering.push(mir::ins::CheckElementMatch{layout->layout, word(2), lowering.site_at(formal)});
    binding.signal.layout = *ids;
    if (binding.driver) binding.driver->layout = *ids;
    binding.value_layout = layout->layout;
  }
  lowering.bindings.insert_or_assign(formal, binding);
  return util::Unit{};
}

LoweringResult<util::Unit> pass_composite_signal_actual(FunctionLowering& lowering, EntityRef actual,
                                                        EntityRef formal, FormalMode mode,
                                                        mir::CallArguments& arguments) {
  EntityRef declaration = composite_signal_root(lowering, actual);
  std::optional<CompositeSignal> signal =
      declaration.is_set() ? composite_signal(lowering, declaration) : std::nullopt;
  if (!signal) return util::Err{lowering.not_supported(actual, "signal actuals other than names of signals")};
  OnceEvaluatedParts once(lowering);
  auto ids = viewed_part(lowering, actual, declaration, signal->ids);
  if (!ids) return util::Err{std::move(ids).error()};
  if (ids->scalar)
    return util::Err{lowering.error_at(actual, "a scalar signal is the actual of a composite signal formal")};
  auto layout = part_value_layout(lowering, actual, declaration, *signal);
  if (!layout) return util::Err{std::move(layout).error()};
  if (formal.is_set()) {
    auto own = composites::subtype_layout(lowering, values::object_subtype(lowering, formal), actual, false);
    if (!own) return util::Err{std::move(own).error()};
    if (!own->open && !own->nested_open && !composites::same_layout(own->layout, *layout))
      lowering.push(mir::ins::CheckElementMatch{own->layout, *layout, lowering.site_at(actual)});
  }
  arguments.push_back(ids->place.base);
  arguments.push_back(ids->place.layout);
  arguments.push_back(*layout);
  if (!has_driver(mode)) return util::Unit{};
  auto drivers = driver_view(lowering, actual, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto part = viewed_part(lowering, actual, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  arguments.push_back(part->place.base);
  arguments.push_back(part->place.layout);
  return util::Unit{};
}

}  // namespace lowering::signals
