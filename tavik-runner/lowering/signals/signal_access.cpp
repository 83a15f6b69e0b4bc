// Scalar signals in lowered code.
#include "lowering/signals/signal_access.h"

#include "lowering/composites/aggregates.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/name_analyses.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/sensitivity/expression_names.h"
#include "lowering/signals/composite_nulls.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/driving.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/subtype_checks.h"

namespace lowering::signals {

std::optional<SignalSlot> signal_of_name(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  if (node->kind() == vhdl_ast::NodeKind::AttributeName) {
    // An implicit signal is bound by its attribute name.
    auto found = lowering.context.signals.find(name);
    if (found == lowering.context.signals.end() || found->second.value_layout != 0) return std::nullopt;
    return found->second;
  }
  if (node->kind() != vhdl_ast::NodeKind::SimpleName && node->kind() != vhdl_ast::NodeKind::SelectedName &&
      node->kind() != vhdl_ast::NodeKind::ExternalName)
    return composite_signal_element(lowering, name, true);
  // A selected name may select a field of a composite signal, a simple name may alias an element; an
  // external name is bound by its own node.
  if (std::optional<SignalSlot> field = composite_signal_element(lowering, name, true)) return field;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  if (std::optional<lowered::SignalFormal> formal = signal_formal(lowering, target))
    return formal_slot(*formal);
  auto found = lowering.context.signals.find(target);
  // A signal of a package instance nested in a further instance was copied again with that instance.
  if (found == lowering.context.signals.end())
    found = lowering.context.signals.find(environment::substitute_fully(target));
  if (found == lowering.context.signals.end() || found->second.value_layout != 0) return std::nullopt;
  return found->second;
}

SignalSlot formal_slot(const lowered::SignalFormal& formal) {
  return SignalSlot{0, formal.subtype.is_immediate() ? formal.subtype.immediate_word() : 0,
                    formal.signal.local_index()};
}

LoweringResult<ScalarValue> scalar_check_layout(FunctionLowering& lowering, EntityRef name,
                                                const SignalSlot& slot) {
  environment::NodeStore& store = lowering.context.store;
  if (!composite_signal_root(lowering, name).is_set()) {
    EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
    if (std::optional<lowered::SignalFormal> formal = signal_formal(lowering, target)) return formal->subtype;
    return ScalarValue::immediate(slot.subtype);
  }
  EntityRef type = composites::expression_type(lowering, name);
  if (composites::scalar_element_layout(lowering, type, name)) return ScalarValue::immediate(slot.subtype);
  return expressions::scalar_subtype_layout(lowering, type, name);
}

std::optional<lowered::SignalFormal> signal_formal(FunctionLowering& lowering, EntityRef declaration) {
  if (signal_formal_kind(lowering, declaration) == nullptr) return std::nullopt;
  return std::get<lowered::SignalFormal>(*bound_value(lowering, declaration));
}

const lowered::SignalFormal* signal_formal_kind(FunctionLowering& lowering, EntityRef declaration) {
  auto found = lowering.bindings.find(declaration);
  if (found == lowering.bindings.end()) return nullptr;
  return std::get_if<lowered::SignalFormal>(&own_view(found->second));
}

mir::LocalIndex signal_index(FunctionLowering& lowering, const SignalSlot& slot) {
  if (slot.local) return *slot.local;
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::SignalIdLookupScalar{ScalarValue::immediate(slot.scoped_id), index});
  return index;
}

ScalarValue read_signal(FunctionLowering& lowering, const SignalSlot& slot) {
  mir::LocalIndex index = signal_index(lowering, slot);
  mir::LocalIndex value = lowering.new_local();
  lowering.push(
      mir::ins::SignalPropertyScalar{ScalarValue::local(index), mir::SignalPropertyKind::Value, value});
  return ScalarValue::local(value);
}

namespace {

// The driver of the scalar signal a target names, in this process or through a signal formal.
LoweringResult<std::pair<SignalSlot, ScalarValue>> scalar_target_driver(FunctionLowering& lowering,
                                                                        EntityRef at, EntityRef target_name) {
  environment::NodeStore& store = lowering.context.store;
  std::optional<SignalSlot> slot = signal_of_name(lowering, target_name);
  if (!slot) return util::Err{lowering.not_supported(at, "signal assignments to targets of this kind")};
  // A scalar element or field of a composite signal (an element of an aggregate target).
  if (composite_signal_root(lowering, target_name).is_set()) {
    auto driver = composite_element_driver(lowering, target_name);
    if (!driver) return util::Err{std::move(driver).error()};
    if (!*driver)
      return util::Err{
          lowering.not_supported(at, "signal assignments outside the process that drives the signal")};
    return std::pair{*slot, ScalarValue::local(**driver)};
  }
  EntityRef declaration =
      environment::follow_aliases(store, environment::try_name_target(store, target_name));
  std::optional<lowered::SignalFormal> formal = signal_formal(lowering, declaration);
  auto driver = lowering.drivers.find(declaration);
  if (formal ? !formal->driver.has_value() : driver == lowering.drivers.end())
    return util::Err{
        lowering.not_supported(at, "signal assignments outside the process that drives the signal")};
  if (formal) return std::pair{*slot, *formal->driver};
  mir::LocalIndex driver_index = lowering.new_local();
  lowering.push(mir::ins::DriverIdLookupScalar{ScalarValue::immediate(driver->second), driver_index});
  return std::pair{*slot, ScalarValue::local(driver_index)};
}

}  // namespace

bool has_driver_of(FunctionLowering& lowering, EntityRef declaration) {
  if (std::optional<lowered::SignalFormal> formal = signal_formal(lowering, declaration))
    return formal->driver.has_value();
  if (std::optional<lowered::CompositeSignalFormal> formal = composite_formal(lowering, declaration))
    return formal->driver.has_value();
  return lowering.drivers.contains(declaration);
}

LoweringResult<ScalarValue> lower_driving_attribute(FunctionLowering& lowering, EntityRef at,
                                                    EntityRef prefix, bool value) {
  environment::NodeStore& store = lowering.context.store;
  // 'DRIVING_VALUE of a driver: an error while a null transaction keeps it disconnected.
  auto read_driver = [&](ScalarValue driver, bool disconnects) {
    if (disconnects) check_driving(lowering, driver_driving(lowering, driver));
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::DriverReadScalar{driver, result, lowering.site()});
    return ScalarValue::local(result);
  };
  // The attributes name a driver of the process, which it has only for the signals it assigns: an error
  // when it runs, as the statement may never run.
  auto undriven = [&] {
    fail_unless(lowering, ScalarValue::immediate(0), mir::ExecutionErrorKind::UndrivenSignal);
    return ScalarValue::immediate(0);
  };
  // A composite signal or a part of one: the process's drivers of the part.
  if (EntityRef root = composite_signal_root(lowering, prefix); root.is_set()) {
    bool disconnects = may_disconnect(lowering, root);
    EntityRef type = composites::expression_type(lowering, prefix);
    if (composites::is_composite_type(lowering, type)) {
      if (value) return util::Err{lowering.error_at(at, "'DRIVING_VALUE of a composite signal is no scalar")};
      if (!has_driver_of(lowering, root)) return undriven();
      auto drivers = driver_view(lowering, at, root);
      if (!drivers) return util::Err{std::move(drivers).error()};
      auto part = viewed_part(lowering, prefix, root, *drivers);
      if (!part) return util::Err{std::move(part).error()};
      return drivers_driving(lowering, at, part->place, type);
    }
    auto driver = composite_element_driver(lowering, prefix);
    if (!driver) return util::Err{std::move(driver).error()};
    if (!*driver) {
      fail_unless(lowering, ScalarValue::immediate(0), mir::ExecutionErrorKind::UndrivenElement);
      return ScalarValue::immediate(0);
    }
    // Asked even when the signal is not guarded: the process may not drive this element.
    ScalarValue element = ScalarValue::local(**driver);
    if (!value) return driver_driving(lowering, element);
    return read_driver(element, disconnects);
  }
  const vhdl_ast::Node* node = store.vhdl_node(prefix);
  bool whole =
      node != nullptr &&
      (node->kind() == vhdl_ast::NodeKind::SimpleName || node->kind() == vhdl_ast::NodeKind::SelectedName) &&
      !composite_signal_element(lowering, prefix);
  if (!whole || !signal_of_name(lowering, prefix))
    return util::Err{lowering.not_supported(at, "'DRIVING of names that are not signal names")};
  EntityRef declaration = environment::follow_aliases(store, environment::try_name_target(store, prefix));
  if (!has_driver_of(lowering, declaration)) return undriven();
  auto target = scalar_target_driver(lowering, at, prefix);
  if (!target) return util::Err{std::move(target).error()};
  // Only the drivers of guarded signals are ever disconnected.
  bool disconnects = may_disconnect(lowering, declaration);
  if (!value) return disconnects ? driver_driving(lowering, target->second) : ScalarValue::immediate(1);
  return read_driver(target->second, disconnects);
}

LoweringResult<ScalarValue> element_delay(FunctionLowering& lowering, EntityRef after) {
  if (!after.is_set()) return ScalarValue::immediate(0);
  return values::lower_scalar(lowering, after);
}

LoweringResult<mir::DelayMechanism> delay_mechanism(FunctionLowering& lowering, EntityRef at,
                                                    const vhdl_ast::DelayMechanism& delay) {
  if (delay.kind == vhdl_ast::DelayMechanism::Kind::Transport) return mir::DelayMechanism::transport();
  if (!delay.reject.is_some()) return mir::DelayMechanism::inertial();
  auto limit = values::lower_scalar(lowering, EntityRef{at.unit, delay.reject});
  if (!limit) return util::Err{std::move(limit).error()};
  return mir::DelayMechanism::reject(*limit);
}

namespace {

// `(a, b, ...) <= v1 after t1, v2 after t2, ...;`: every value split among the target's elements first,
// then each element's transactions on its drivers.
LoweringResult<util::Unit> lower_aggregate_signal_assignment(FunctionLowering& lowering, EntityRef at,
                                                             EntityRef target_name,
                                                             const vhdl_ast::DelayMechanism& delay,
                                                             const vhdl_ast::NodeList& waveform_elements) {
  environment::NodeStore& store = lowering.context.store;
  auto part_layout = [&](EntityRef name) -> LoweringResult<ScalarValue> {
    EntityRef declaration = composite_signal_root(lowering, name);
    if (!declaration.is_set())
      return util::Err{lowering.error_at(name, "aggregate target element is not a signal name")};
    return part_value_layout(lowering, name, declaration, *composite_signal(lowering, declaration));
  };
  std::vector<std::vector<composites::TargetLeaf>> values;
  std::vector<ScalarValue> delays;
  for (ast_core::NodeId id : waveform_elements) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{at.unit, id});
    const auto* waveform = element != nullptr ? element->get_if<vhdl_ast::WaveformElement>() : nullptr;
    if (waveform == nullptr)
      return util::Err{lowering.not_supported(at, "aggregate targets of waveforms of this kind")};
    auto leaves = composites::aggregate_target_leaves(lowering, target_name,
                                                      EntityRef{at.unit, waveform->value}, part_layout);
    if (!leaves) return util::Err{std::move(leaves).error()};
    auto after_delay = element_delay(
        lowering, waveform->after.is_some() ? EntityRef{at.unit, waveform->after} : EntityRef{});
    if (!after_delay) return util::Err{std::move(after_delay).error()};
    values.push_back(std::move(*leaves));
    delays.push_back(*after_delay);
  }
  if (values.empty()) return util::Err{lowering.not_supported(at, "null waveforms")};
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};
  for (std::size_t k = 0; k < values.front().size(); ++k) {
    const composites::TargetLeaf& leaf = values.front()[k];
    if (!leaf.scalar) {
      std::vector<std::pair<mir::CompositeSource, ScalarValue>> transactions;
      for (std::size_t i = 0; i < values.size(); ++i)
        transactions.emplace_back(values[i][k].value, delays[i]);
      if (auto scheduled = schedule_composite_part(lowering, at, leaf.name, transactions, *mechanism);
          !scheduled)
        return scheduled;
      continue;
    }
    auto target = scalar_target_driver(lowering, at, leaf.name);
    if (!target) return util::Err{std::move(target).error()};
    auto check = scalar_check_layout(lowering, leaf.name, target->first);
    if (!check) return util::Err{std::move(check).error()};
    mir::ins::ScheduleTransactionsScalar schedule;
    for (std::size_t i = 0; i < values.size(); ++i) {
      mir::LocalIndex loaded = lowering.new_local();
      lowering.push(mir::ins::Load{values[i][k].value.base, *leaf.scalar, loaded});
      ScalarValue value = ScalarValue::local(loaded);
      lowering.push(mir::ins::CheckSubtype{value, *check, lowering.site()});
      schedule.transactions.push_back({value, delays[i]});
    }
    schedule.target = target->second;
    schedule.delay_mechanism = *mechanism;
    schedule.site = lowering.site();
    lowering.push(std::move(schedule));
  }
  return util::Unit{};
}

// Whether the waveform element is `null [after t]`.
bool null_element(environment::NodeStore& store, ast_core::UnitId unit, ast_core::NodeId id) {
  const vhdl_ast::Node* element = store.vhdl_node(EntityRef{unit, id});
  const auto* waveform = element != nullptr ? element->get_if<vhdl_ast::WaveformElement>() : nullptr;
  const vhdl_ast::Node* value =
      waveform != nullptr ? store.vhdl_node(EntityRef{unit, waveform->value}) : nullptr;
  return value != nullptr && value->kind() == vhdl_ast::NodeKind::NullLiteral;
}

LoweringResult<util::Unit> schedule_null(FunctionLowering& lowering, EntityRef at, ScalarValue driver,
                                         const vhdl_ast::DelayMechanism& delay, EntityRef after) {
  auto after_delay = element_delay(lowering, after);
  if (!after_delay) return util::Err{std::move(after_delay).error()};
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};
  lowering.push(mir::ins::ScheduleNullScalar{driver, *after_delay, *mechanism, lowering.site()});
  return util::Unit{};
}

// Whether the target names a composite signal or a composite part of one.
bool composite_target(FunctionLowering& lowering, EntityRef target_name) {
  return composite_signal_root(lowering, target_name).is_set() &&
         composites::is_composite_expression(lowering, target_name);
}

// A waveform with null transactions on a composite target, element by element as for a scalar one.
LoweringResult<util::Unit> lower_composite_waveform_with_nulls(FunctionLowering& lowering, EntityRef at,
                                                               EntityRef target_name,
                                                               const vhdl_ast::DelayMechanism& delay,
                                                               const vhdl_ast::NodeList& waveform_elements) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef declaration = composite_signal_root(lowering, target_name);
  vhdl_ast::DelayMechanism mechanism = delay;
  for (ast_core::NodeId id : waveform_elements) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{at.unit, id});
    const auto* element = node != nullptr ? node->get_if<vhdl_ast::WaveformElement>() : nullptr;
    if (element == nullptr) return util::Err{lowering.not_supported(at, "waveforms of this kind")};
    std::optional<mir::CompositeSource> value;
    if (!null_element(store, at.unit, id)) {
      auto layout =
          part_value_layout(lowering, target_name, declaration, *composite_signal(lowering, declaration));
      if (!layout) return util::Err{std::move(layout).error()};
      auto lowered = composites::lower_composite(lowering, EntityRef{at.unit, element->value}, *layout);
      if (!lowered) return util::Err{std::move(lowered).error()};
      value = *lowered;
    }
    auto after_delay =
        element_delay(lowering, element->after.is_some() ? EntityRef{at.unit, element->after} : EntityRef{});
    if (!after_delay) return util::Err{std::move(after_delay).error()};
    auto scheduled = delay_mechanism(lowering, at, mechanism);
    if (!scheduled) return util::Err{std::move(scheduled).error()};
    auto done = value
                    ? schedule_composite_part(lowering, at, target_name, {{*value, *after_delay}}, *scheduled)
                    : schedule_composite_null(lowering, at, target_name, *after_delay, *scheduled);
    if (!done) return done;
    mechanism = vhdl_ast::DelayMechanism{vhdl_ast::DelayMechanism::Kind::Transport, {}};
  }
  return util::Unit{};
}

}  // namespace

// A waveform with null transactions, element by element: the first with the statement's delay mechanism,
// the later ones appended after it as transport delay appends them.
LoweringResult<util::Unit> lower_waveform_with_nulls(FunctionLowering& lowering, EntityRef at,
                                                     EntityRef target_name,
                                                     const vhdl_ast::DelayMechanism& delay,
                                                     const vhdl_ast::NodeList& waveform_elements) {
  environment::NodeStore& store = lowering.context.store;
  if (composite_target(lowering, target_name))
    return lower_composite_waveform_with_nulls(lowering, at, target_name, delay, waveform_elements);
  auto target = scalar_target_driver(lowering, at, target_name);
  if (!target) return util::Err{std::move(target).error()};
  auto check = scalar_check_layout(lowering, target_name, target->first);
  if (!check) return util::Err{std::move(check).error()};
  vhdl_ast::DelayMechanism mechanism = delay;
  for (ast_core::NodeId id : waveform_elements) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{at.unit, id});
    const auto* element = node != nullptr ? node->get_if<vhdl_ast::WaveformElement>() : nullptr;
    if (element == nullptr) return util::Err{lowering.not_supported(at, "waveforms of this kind")};
    EntityRef after = element->after.is_some() ? EntityRef{at.unit, element->after} : EntityRef{};
    if (null_element(store, at.unit, id)) {
      if (auto done = schedule_null(lowering, at, target->second, mechanism, after); !done) return done;
    } else {
      auto value = values::lower_scalar(lowering, EntityRef{at.unit, element->value});
      if (!value) return util::Err{std::move(value).error()};
      lowering.push(mir::ins::CheckSubtype{*value, *check, lowering.site()});
      auto after_delay = element_delay(lowering, after);
      if (!after_delay) return util::Err{std::move(after_delay).error()};
      auto scheduled = delay_mechanism(lowering, at, mechanism);
      if (!scheduled) return util::Err{std::move(scheduled).error()};
      mir::ins::ScheduleTransactionsScalar schedule;
      schedule.transactions.push_back({*value, *after_delay});
      schedule.target = target->second;
      schedule.delay_mechanism = *scheduled;
      schedule.site = lowering.site();
      lowering.push(std::move(schedule));
    }
    mechanism = vhdl_ast::DelayMechanism{vhdl_ast::DelayMechanism::Kind::Transport, {}};
  }
  return util::Unit{};
}

bool has_null_transaction(environment::NodeStore& store, ast_core::UnitId unit,
                          const vhdl_ast::NodeList& waveform_elements) {
  if (!waveform_elements.present) return false;
  for (ast_core::NodeId id : waveform_elements)
    if (null_element(store, unit, id)) return true;
  return false;
}

LoweringResult<util::Unit> lower_null_transaction(FunctionLowering& lowering, EntityRef at,
                                                  EntityRef target_name,
                                                  const vhdl_ast::DelayMechanism& delay, EntityRef after) {
  if (composite_target(lowering, target_name)) {
    auto after_delay = element_delay(lowering, after);
    if (!after_delay) return util::Err{std::move(after_delay).error()};
    auto mechanism = delay_mechanism(lowering, at, delay);
    if (!mechanism) return util::Err{std::move(mechanism).error()};
    return schedule_composite_null(lowering, at, target_name, *after_delay, *mechanism);
  }
  auto target = scalar_target_driver(lowering, at, target_name);
  if (!target) return util::Err{std::move(target).error()};
  return schedule_null(lowering, at, target->second, delay, after);
}

LoweringResult<util::Unit> lower_signal_assignment(FunctionLowering& lowering, EntityRef at,
                                                   ast_core::NodeId target,
                                                   const vhdl_ast::DelayMechanism& delay,
                                                   const vhdl_ast::NodeList& waveform_elements) {
  // `unaffected` assigns nothing.
  if (!waveform_elements.present) return util::Unit{};
  environment::NodeStore& store = lowering.context.store;
  EntityRef target_name{at.unit, target};
  if (has_null_transaction(store, at.unit, waveform_elements))
    return lower_waveform_with_nulls(lowering, at, target_name, delay, waveform_elements);
  if (composite_signal_root(lowering, target_name).is_set())
    return lower_composite_signal_assignment(lowering, at, target_name, delay, waveform_elements);
  if (const vhdl_ast::Node* node = store.vhdl_node(target_name);
      node != nullptr && node->kind() == vhdl_ast::NodeKind::Aggregate)
    return lower_aggregate_signal_assignment(lowering, at, target_name, delay, waveform_elements);
  auto target_driver = scalar_target_driver(lowering, at, target_name);
  if (!target_driver) return util::Err{std::move(target_driver).error()};
  auto [slot, driver] = *target_driver;
  if (waveform_elements.empty()) return util::Err{lowering.not_supported(at, "null waveforms")};
  auto check = scalar_check_layout(lowering, target_name, slot);
  if (!check) return util::Err{std::move(check).error()};
  return schedule_scalar_waveform(lowering, at, driver, *check, delay, waveform_elements);
}

LoweringResult<util::Unit> schedule_scalar_waveform(FunctionLowering& lowering, EntityRef at,
                                                    ScalarValue driver, ScalarValue subtype,
                                                    const vhdl_ast::DelayMechanism& delay,
                                                    const vhdl_ast::NodeList& waveform_elements) {
  environment::NodeStore& store = lowering.context.store;
  mir::ins::ScheduleTransactionsScalar schedule;
  for (ast_core::NodeId id : waveform_elements) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{at.unit, id});
    const auto* waveform = element != nullptr ? element->get_if<vhdl_ast::WaveformElement>() : nullptr;
    if (waveform == nullptr) return util::Err{lowering.not_supported(at, "waveforms of this kind")};
    auto value = values::lower_scalar(lowering, EntityRef{at.unit, waveform->value});
    if (!value) return util::Err{std::move(value).error()};
    values::check_scalar(lowering, *value,
                         values::value_subtype(lowering, EntityRef{at.unit, waveform->value}), subtype);
    auto after_delay = element_delay(
        lowering, waveform->after.is_some() ? EntityRef{at.unit, waveform->after} : EntityRef{});
    if (!after_delay) return util::Err{std::move(after_delay).error()};
    schedule.transactions.push_back({*value, *after_delay});
  }
  schedule.target = driver;
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};
  schedule.delay_mechanism = *mechanism;
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
  return util::Unit{};
}

LoweringResult<std::optional<mir::Signals>> wait_signals(FunctionLowering& lowering,
                                                         const std::vector<EntityRef>& names) {
  std::vector<ScalarValue> indexes;
  std::vector<mir::CompositeSource> composites;
  std::vector<std::uint32_t> seen;
  for (EntityRef read : names) {
    // A name read with an index that is not static stands for its longest static prefix: the wait does not
    // evaluate that index, which may lie outside the range while the branch that reads the name never runs.
    EntityRef name = expressions::longest_static_prefix(lowering.context.store, read);
    auto composite = composite_wait_ids(lowering, name);
    if (!composite) return util::Err{std::move(composite).error()};
    if (*composite) {
      composites.push_back(**composite);
      continue;
    }
    std::optional<SignalSlot> slot = signal_of_name(lowering, name);
    if (!slot) continue;
    if (slot->local) {
      ScalarValue local = ScalarValue::local(*slot->local);
      if (std::find(indexes.begin(), indexes.end(), local) == indexes.end()) indexes.push_back(local);
      continue;
    }
    if (std::find(seen.begin(), seen.end(), slot->scoped_id) != seen.end()) continue;
    seen.push_back(slot->scoped_id);
    indexes.push_back(ScalarValue::local(signal_index(lowering, *slot)));
  }
  if (indexes.empty() && composites.empty()) return std::optional<mir::Signals>{};
  return std::optional<mir::Signals>{mir::Signals{std::move(indexes), std::move(composites)}};
}

std::vector<EntityRef> signal_names_read(FunctionLowering& lowering, EntityRef expression) {
  std::vector<EntityRef> names;
  sensitivity::expression_names(lowering.context.store, expression, names);
  return names;
}

}  // namespace lowering::signals
