// Composite signals in lowered code.
#include "lowering/signals/composite_signals.h"

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "lowering/values/expression_values.h"

namespace lowering::signals {

namespace {

// The part of a composite signal that a name denotes, seen through `view` (the signal's ID view or the
// process's driver view) in place of the signal's value.
LoweringResult<composites::NamedPart> viewed_part(FunctionLowering& lowering, EntityRef name,
                                                  EntityRef declaration, mir::CompositeSource view) {
  lowering.bindings.insert_or_assign(declaration, lowered::Composite{view.base, view.layout});
  auto part = composites::lower_name_part(lowering, name);
  lowering.bindings.erase(declaration);
  return part;
}

// The attribute name of the implicit signal at the root of a name's element, slice and field names, or
// none.
EntityRef implicit_signal_root(environment::NodeStore& store, EntityRef name) {
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr) return {};
    if (node->kind() == vhdl_ast::NodeKind::AttributeName) return name;
    if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>())
      name.node = indexed->prefix;
    else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>())
      name.node = applied->prefix;
    else if (const auto* slice = node->get_if<vhdl_ast::SliceName>())
      name.node = slice->prefix;
    else if (const auto* slicing = node->get_if<vhdl_ast::Slicing>())
      name.node = slicing->prefix;
    else if (const auto* selected = node->get_if<vhdl_ast::SelectedName>())
      name.node = selected->prefix;
    else
      return {};
  }
  return {};
}

}  // namespace

EntityRef composite_signal_root(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  if (!target.is_set()) target = implicit_signal_root(store, name);
  auto found = lowering.context.signals.find(target);
  if (found != lowering.context.signals.end() && found->second.value_layout != 0) return target;
  return {};
}

std::optional<SignalSlot> composite_signal_of_name(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  EntityRef target = name;
  if (node->kind() == vhdl_ast::NodeKind::SimpleName || node->kind() == vhdl_ast::NodeKind::SelectedName)
    target = environment::follow_aliases(store, environment::try_name_target(store, name));
  else if (node->kind() != vhdl_ast::NodeKind::AttributeName)
    return std::nullopt;
  auto found = lowering.context.signals.find(target);
  if (found == lowering.context.signals.end() || found->second.value_layout == 0) return std::nullopt;
  return found->second;
}

std::optional<SignalSlot> composite_signal_element(FunctionLowering& lowering, EntityRef name) {
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set() || !composites::is_element_name(lowering, name)) return std::nullopt;
  EntityRef type = composites::expression_type(lowering, name);
  if (!type.is_set() || composites::is_composite_type(lowering, type)) return std::nullopt;
  auto layout = composites::scalar_element_layout(lowering, type, name);
  if (!layout) return std::nullopt;
  mir::CompositeSource ids = composite_signal_ids(lowering, lowering.context.signals.at(declaration));
  auto part = viewed_part(lowering, name, declaration, ids);
  if (!part || !part->scalar) return std::nullopt;
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::Load{part->place.base, mir::AccessType::U32, index});
  return SignalSlot{0, *layout, index};
}

LoweringResult<std::optional<mir::LocalIndex>> composite_element_driver(FunctionLowering& lowering,
                                                                        EntityRef name) {
  EntityRef declaration = composite_signal_root(lowering, name);
  auto driver = lowering.drivers.find(declaration);
  if (driver == lowering.drivers.end()) return std::optional<mir::LocalIndex>{};
  mir::CompositeTarget drivers{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::DriverIdLookup{ScalarValue::immediate(driver->second), drivers, std::nullopt});
  auto part = viewed_part(lowering, name, declaration,
                          {ScalarValue::local(drivers.base), ScalarValue::local(drivers.layout)});
  if (!part) return util::Err{std::move(part).error()};
  if (!part->scalar) return util::Err{lowering.error_at(name, "a driven element of a signal is not scalar")};
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::Load{part->place.base, mir::AccessType::U32, index});
  return std::optional<mir::LocalIndex>{index};
}

mir::CompositeSource composite_signal_ids(FunctionLowering& lowering, const SignalSlot& slot) {
  mir::CompositeTarget ids{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::SignalIdLookup{ScalarValue::immediate(slot.scoped_id), ids, std::nullopt});
  return mir::CompositeSource{ScalarValue::local(ids.base), ScalarValue::local(ids.layout)};
}

mir::CompositeSource read_composite_signal(FunctionLowering& lowering, const SignalSlot& slot) {
  mir::CompositeSource ids = composite_signal_ids(lowering, slot);
  mir::LocalIndex value = lowering.new_local();
  ScalarValue layout = ScalarValue::immediate(slot.value_layout);
  lowering.push(mir::ins::SignalProperty{ids, mir::SignalPropertyKind::Value, layout, std::nullopt, value});
  return mir::CompositeSource{ScalarValue::local(value), layout};
}

LoweringResult<util::Unit> lower_composite_signal_assignment(FunctionLowering& lowering, EntityRef at,
                                                             EntityRef target,
                                                             const vhdl_ast::DelayMechanism& delay,
                                                             const vhdl_ast::NodeList& waveform_elements) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef declaration = composite_signal_root(lowering, target);
  if (!declaration.is_set())
    return util::Err{lowering.not_supported(at, "signal assignments to targets of this kind")};
  auto driver = lowering.drivers.find(declaration);
  if (driver == lowering.drivers.end())
    return util::Err{
        lowering.not_supported(at, "signal assignments outside the process that drives the signal")};
  if (waveform_elements.empty()) return util::Err{lowering.not_supported(at, "null waveforms")};
  mir::CompositeTarget drivers{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::DriverIdLookup{ScalarValue::immediate(driver->second), drivers, std::nullopt});
  auto part = viewed_part(lowering, target, declaration,
                          {ScalarValue::local(drivers.base), ScalarValue::local(drivers.layout)});
  if (!part) return util::Err{std::move(part).error()};
  // The value's layout: the target's own for a scalar part, the value part of the signal otherwise.
  std::optional<composites::NamedPart> value_part;
  std::uint64_t scalar_layout = 0;
  if (part->scalar) {
    EntityRef type = composites::expression_type(lowering, target);
    auto layout = composites::scalar_element_layout(lowering, type, target);
    if (!layout) return util::Err{std::move(layout).error()};
    scalar_layout = *layout;
  } else {
    auto place = composites::lower_name_part(lowering, target);
    if (!place) return util::Err{std::move(place).error()};
    value_part = *place;
  }
  mir::ins::ScheduleTransactions schedule;
  schedule.target = part->place;
  for (ast_core::NodeId id : waveform_elements) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{at.unit, id});
    const auto* waveform = element != nullptr ? element->get_if<vhdl_ast::WaveformElement>() : nullptr;
    if (waveform == nullptr) return util::Err{lowering.not_supported(at, "waveforms of this kind")};
    EntityRef expression{at.unit, waveform->value};
    mir::Transaction transaction;
    if (part->scalar) {
      auto value = values::lower_scalar(lowering, expression);
      if (!value) return util::Err{std::move(value).error()};
      lowering.push(mir::ins::CheckSubtype{*value, ScalarValue::immediate(scalar_layout), lowering.site()});
      mir::LocalIndex buffer = composites::reserve_storage(lowering, ScalarValue::immediate(8), false);
      lowering.push(mir::ins::Store{lowering.into_local(*value), ScalarValue::local(buffer), part->access});
      transaction.value_base = ScalarValue::local(buffer);
      transaction.value_layout = ScalarValue::immediate(scalar_layout);
    } else {
      auto value = composites::lower_composite(lowering, expression, value_part->place.layout);
      if (!value) return util::Err{std::move(value).error()};
      // A copy into storage of the target's layout checks the value's length and subtypes.
      ScalarValue size = composites::layout_size(lowering, value_part->place.layout);
      mir::LocalIndex buffer = composites::reserve_storage(lowering, size, false);
      mir::CompositeSource place{ScalarValue::local(buffer), value_part->place.layout};
      composites::push_checked_copy(lowering, *value, place);
      transaction.value_base = place.base;
      transaction.value_layout = place.layout;
    }
    transaction.delay = ScalarValue::immediate(0);
    if (waveform->after.is_some()) {
      auto after = values::lower_scalar(lowering, EntityRef{at.unit, waveform->after});
      if (!after) return util::Err{std::move(after).error()};
      transaction.delay = *after;
    }
    schedule.transactions.push_back(transaction);
  }
  schedule.delay_mechanism = mir::DelayMechanism::inertial();
  if (delay.kind == vhdl_ast::DelayMechanism::Kind::Transport) {
    schedule.delay_mechanism = mir::DelayMechanism::transport();
  } else if (delay.reject.is_some()) {
    auto limit = values::lower_scalar(lowering, EntityRef{at.unit, delay.reject});
    if (!limit) return util::Err{std::move(limit).error()};
    schedule.delay_mechanism = mir::DelayMechanism::reject(*limit);
  }
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
  return util::Unit{};
}

LoweringResult<mir::CompositeSource> composite_part_ids(FunctionLowering& lowering, EntityRef name,
                                                        EntityRef declaration) {
  mir::CompositeSource ids = composite_signal_ids(lowering, lowering.context.signals.at(declaration));
  if (!composites::is_element_name(lowering, name)) return ids;
  auto part = viewed_part(lowering, name, declaration, ids);
  if (!part) return util::Err{std::move(part).error()};
  if (!part->scalar) return part->place;
  // A scalar leaf of the view is one signal ID.
  ScalarValue id_layout = ScalarValue::immediate(
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           lowering.context.module.builtin_layout(runtime::module::BuiltinLayout::Id)));
  return mir::CompositeSource{part->place.base, id_layout};
}

LoweringResult<std::optional<mir::CompositeSource>> composite_wait_ids(FunctionLowering& lowering,
                                                                       EntityRef name) {
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set()) return std::optional<mir::CompositeSource>{};
  auto ids = composite_part_ids(lowering, name, declaration);
  if (!ids) return util::Err{std::move(ids).error()};
  return std::optional<mir::CompositeSource>{*ids};
}

}  // namespace lowering::signals
