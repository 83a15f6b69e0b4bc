// Composite signals in lowered code.
#include "lowering/signals/composite_signals.h"

#include <algorithm>

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/signals/concatenation_parts.h"
#include "lowering/signals/driving.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/package_actual_constants.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::signals {

OnceEvaluatedParts::OnceEvaluatedParts(FunctionLowering& lowering)
    : lowering_(lowering), outer_(lowering.part_operands) {
  if (outer_ == nullptr) lowering.part_operands = &own_;
}

OnceEvaluatedParts::~OnceEvaluatedParts() { lowering_.part_operands = outer_; }

LoweringResult<composites::NamedPart> viewed_part(FunctionLowering& lowering, EntityRef name,
                                                  EntityRef declaration, mir::CompositeSource view) {
  // An index or slice bound that reads the signal itself (`q.items(q.count)`) reads its value: such
  // operands are lowered before the declaration stands for the view.
  std::optional<OnceEvaluatedParts> once;
  if (part_reads_its_signal(lowering, name, declaration)) {
    once.emplace(lowering);
    if (auto operands = composites::lower_part_operands(lowering, name); !operands)
      return util::Err{std::move(operands).error()};
  }
  std::optional<LoweredValue> saved;
  if (auto found = lowering.bindings.find(declaration); found != lowering.bindings.end())
    saved = found->second;
  lowering.bindings.insert_or_assign(declaration, lowered::Composite{view.base, view.layout});
  auto part = composites::lower_name_part(lowering, name);
  if (saved)
    lowering.bindings.insert_or_assign(declaration, std::move(*saved));
  else
    lowering.bindings.erase(declaration);
  return part;
}

namespace {

// The binding of a composite signal formal as the frame that holds it sees it; emits nothing.
const lowered::CompositeSignalFormal* composite_formal_kind(FunctionLowering& lowering,
                                                            EntityRef declaration) {
  auto found = lowering.bindings.find(declaration);
  if (found == lowering.bindings.end()) return nullptr;
  return std::get_if<lowered::CompositeSignalFormal>(&own_view(found->second));
}

EntityRef declaration_of(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  return environment::follow_aliases(store, environment::try_name_target(store, name));
}

// The attribute name of the implicit signal at the root of a name's element, slice and field names, or
// none.
EntityRef implicit_signal_root(environment::NodeStore& store, EntityRef name) {
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr) return {};
    if (node->kind() == vhdl_ast::NodeKind::AttributeName) return name;
    std::optional<ast_core::NodeId> prefix = environment::part_prefix(*node);
    if (!prefix) return {};
    name.node = *prefix;
  }
  return {};
}

}  // namespace

bool is_composite_formal(FunctionLowering& lowering, EntityRef declaration) {
  return composite_formal_kind(lowering, declaration) != nullptr;
}

std::optional<lowered::CompositeSignalFormal> composite_formal(FunctionLowering& lowering,
                                                               EntityRef declaration) {
  if (composite_formal_kind(lowering, declaration) == nullptr) return std::nullopt;
  return std::get<lowered::CompositeSignalFormal>(*bound_value(lowering, declaration));
}

std::optional<CompositeSignal> composite_signal(FunctionLowering& lowering, EntityRef declaration) {
  if (std::optional<lowered::CompositeSignalFormal> formal = composite_formal(lowering, declaration))
    return CompositeSignal{formal->signal, formal->value_layout};
  auto found = lowering.context.signals.find(declaration);
  // A signal of a package instance nested in a further instance was copied again with that instance.
  if (found == lowering.context.signals.end())
    found = lowering.context.signals.find(environment::substitute_fully(declaration));
  if (found == lowering.context.signals.end() || found->second.value_layout == 0) return std::nullopt;
  if (std::optional<values::HeldSignal> held = values::subtype_actual_signal(
          lowering, declaration, found->second.scoped_id, found->second.value_layout))
    return CompositeSignal{held->ids, held->value_layout};
  mir::CompositeTarget ids{lowering.new_local(), lowering.new_local()};
  if (found->second.value_layout == SignalSlot::LAYOUT_IN_ENTRY) {
    mir::LocalIndex layout = lowering.new_local();
    lowering.push(mir::ins::SignalIdLookup{ScalarValue::immediate(found->second.scoped_id), ids, layout});
    return CompositeSignal{{ScalarValue::local(ids.base), ScalarValue::local(ids.layout)},
                           ScalarValue::local(layout)};
  }
  lowering.push(mir::ins::SignalIdLookup{ScalarValue::immediate(found->second.scoped_id), ids, std::nullopt});
  return CompositeSignal{{ScalarValue::local(ids.base), ScalarValue::local(ids.layout)},
                         ScalarValue::immediate(found->second.value_layout)};
}

LoweringResult<mir::CompositeSource> driver_view(FunctionLowering& lowering, EntityRef at,
                                                 EntityRef declaration) {
  if (std::optional<lowered::CompositeSignalFormal> formal = composite_formal(lowering, declaration)) {
    if (!formal->driver)
      return util::Err{lowering.error_at(at, "a signal formal of mode in is the target of an assignment")};
    return *formal->driver;
  }
  auto driver = lowering.drivers.find(declaration);
  if (driver == lowering.drivers.end())
    return util::Err{
        lowering.not_supported(at, "signal assignments outside the process that drives the signal")};
  mir::CompositeTarget drivers{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::DriverIdLookup{ScalarValue::immediate(driver->second), drivers, std::nullopt});
  return mir::CompositeSource{ScalarValue::local(drivers.base), ScalarValue::local(drivers.layout)};
}

EntityRef composite_signal_root(FunctionLowering& lowering, EntityRef name) {
  EntityRef target = declaration_of(lowering, name);
  if (composite_formal_kind(lowering, target) != nullptr) return target;
  if (!target.is_set()) target = implicit_signal_root(lowering.context.store, name);
  auto found = lowering.context.signals.find(target);
  if (found == lowering.context.signals.end())
    found = lowering.context.signals.find(environment::substitute_fully(target));
  if (found != lowering.context.signals.end() && found->second.value_layout != 0) return target;
  return {};
}

std::optional<CompositeSignal> composite_signal_of_name(FunctionLowering& lowering, EntityRef name) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  // A composite implicit signal is entered under its attribute name.
  if (node->kind() == vhdl_ast::NodeKind::AttributeName) return composite_signal(lowering, name);
  if (node->kind() != vhdl_ast::NodeKind::SimpleName && node->kind() != vhdl_ast::NodeKind::SelectedName &&
      node->kind() != vhdl_ast::NodeKind::ExternalName)
    return std::nullopt;
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set()) return std::nullopt;
  return composite_signal(lowering, declaration);
}

bool part_reads_its_signal(FunctionLowering& lowering, EntityRef name, EntityRef declaration) {
  std::vector<EntityRef> names = signal_names_read(lowering, name);
  return std::count_if(names.begin(), names.end(), [&](EntityRef read) {
           return composite_signal_root(lowering, read) == declaration;
         }) > 1;
}

std::optional<SignalSlot> composite_signal_element(FunctionLowering& lowering, EntityRef name,
                                                   bool type_layout) {
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set() || !composites::is_element_name(lowering, name)) return std::nullopt;
  EntityRef type = composites::expression_type(lowering, name);
  if (!type.is_set() || composites::is_composite_type(lowering, type)) return std::nullopt;
  std::uint64_t layout = 0;
  if (auto element = composites::scalar_element_layout(lowering, type, name)) {
    layout = *element;
  } else if (auto base = type_layout
                             ? values::static_scalar_subtype(
                                   lowering, vhdl_analyzer::base_type(lowering.context.store.context(), type))
                             : std::nullopt) {
    layout = base->layout;
  } else {
    return std::nullopt;
  }
  auto part = viewed_part(lowering, name, declaration, composite_signal(lowering, declaration)->ids);
  if (!part || !part->scalar) return std::nullopt;
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::Load{part->place.base, mir::AccessType::U32, index});
  return SignalSlot{0, layout, index};
}

mir::CompositeSource read_composite_signal(FunctionLowering& lowering, const CompositeSignal& signal) {
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::SignalProperty{signal.ids, mir::SignalPropertyKind::Value, signal.value_layout,
                                         std::nullopt, value});
  return mir::CompositeSource{ScalarValue::local(value), signal.value_layout};
}

LoweringResult<std::optional<mir::LocalIndex>> composite_element_driver(FunctionLowering& lowering,
                                                                        EntityRef name) {
  EntityRef declaration = composite_signal_root(lowering, name);
  if (composite_formal_kind(lowering, declaration) == nullptr && !lowering.drivers.contains(declaration))
    return std::optional<mir::LocalIndex>{};
  auto drivers = driver_view(lowering, name, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto part = viewed_part(lowering, name, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  if (!part->scalar) return util::Err{lowering.error_at(name, "a driven element of a signal is not scalar")};
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::Load{part->place.base, mir::AccessType::U32, index});
  return std::optional<mir::LocalIndex>{index};
}

LoweringResult<ScalarValue> part_value_layout(FunctionLowering& lowering, EntityRef name,
                                              EntityRef declaration, const CompositeSignal& signal) {
  // A value view at the ID view's address: walking a view to a part computes addresses and reads no value,
  // so any address that is not null serves.
  auto values = viewed_part(lowering, name, declaration, {signal.ids.base, signal.value_layout});
  if (!values) return util::Err{std::move(values).error()};
  return values->place.layout;
}

namespace {

// 'VALUE or 'LAST_VALUE of the composite part of a composite signal that a name denotes, read from the
// part's leaves only.
std::optional<LoweringResult<mir::CompositeSource>> composite_part_property(
    FunctionLowering& lowering, EntityRef name, EntityRef declaration, mir::SignalPropertyKind property) {
  using Answer = LoweringResult<mir::CompositeSource>;
  OnceEvaluatedParts once(lowering);
  CompositeSignal signal = *composite_signal(lowering, declaration);
  auto ids = viewed_part(lowering, name, declaration, signal.ids);
  if (!ids) return Answer{util::Err{std::move(ids).error()}};
  if (ids->scalar) return std::nullopt;
  auto layout = part_value_layout(lowering, name, declaration, signal);
  if (!layout) return Answer{util::Err{std::move(layout).error()}};
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::SignalProperty{ids->place, property, *layout, std::nullopt, value});
  return Answer{mir::CompositeSource{ScalarValue::local(value), *layout}};
}

}  // namespace

std::optional<LoweringResult<mir::CompositeSource>> composite_signal_driving_value(FunctionLowering& lowering,
                                                                                   EntityRef name) {
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set()) return std::nullopt;
  using Answer = LoweringResult<mir::CompositeSource>;
  if (!has_driver_of(lowering, declaration)) {
    // The process drives no part of the signal: an error when it runs, as the statement may never run;
    // the value read after it is never used.
    std::optional<Answer> value =
        composite_part_property(lowering, name, declaration, mir::SignalPropertyKind::Value);
    if (value && *value)
      fail_unless(lowering, ScalarValue::immediate(0), mir::ExecutionErrorKind::UndrivenSignal);
    return value;
  }
  auto drivers = driver_view(lowering, name, declaration);
  if (!drivers) return Answer{util::Err{std::move(drivers).error()}};
  auto part = viewed_part(lowering, name, declaration, *drivers);
  if (!part) return Answer{util::Err{std::move(part).error()}};
  if (part->scalar) return std::nullopt;
  auto layout = part_value_layout(lowering, name, declaration, *composite_signal(lowering, declaration));
  if (!layout) return Answer{util::Err{std::move(layout).error()}};
  if (may_disconnect(lowering, declaration)) {
    auto driving = drivers_driving(lowering, name, part->place, composites::expression_type(lowering, name));
    if (!driving) return Answer{util::Err{std::move(driving).error()}};
    check_driving(lowering, *driving);
  }
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::DriverRead{part->place, *layout, value, lowering.site()});
  return Answer{mir::CompositeSource{ScalarValue::local(value), *layout}};
}

std::optional<LoweringResult<mir::CompositeSource>> composite_signal_last_value(FunctionLowering& lowering,
                                                                                EntityRef name) {
  EntityRef declaration = composite_signal_root(lowering, name);
  if (!declaration.is_set()) return std::nullopt;
  return composite_part_property(lowering, name, declaration, mir::SignalPropertyKind::LastValue);
}

std::optional<LoweringResult<mir::CompositeSource>> composite_signal_part_value(FunctionLowering& lowering,
                                                                                EntityRef name) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(name);
  if (node == nullptr || !environment::part_prefix(*node)) return std::nullopt;
  EntityRef declaration = composite_signal_root(lowering, name);
  // A declaration bound in this function is a view that a part name is lowered against already.
  if (!declaration.is_set() || lowering.bindings.contains(declaration) ||
      part_reads_its_signal(lowering, name, declaration))
    return std::nullopt;
  return composite_part_property(lowering, name, declaration, mir::SignalPropertyKind::Value);
}

std::optional<LoweringResult<mir::CompositeSource>> signal_vector_ids(FunctionLowering& lowering,
                                                                      EntityRef name) {
  using Answer = LoweringResult<mir::CompositeSource>;
  environment::NodeStore& store = lowering.context.store;
  if (lowering.kind != FunctionLowering::Kind::Process || !lowering.process.is_set() ||
      lowering.elaboration_mode)
    return std::nullopt;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr || expressions::resolved_subprogram(lowering, name).is_set()) return std::nullopt;
  if (environment::part_prefix(*node)) {
    // The parts that composite_signal_part_value reads.
    EntityRef declaration = composite_signal_root(lowering, name);
    if (!declaration.is_set() || lowering.bindings.contains(declaration) ||
        part_reads_its_signal(lowering, name, declaration))
      return std::nullopt;
    OnceEvaluatedParts once(lowering);
    auto ids = viewed_part(lowering, name, declaration, composite_signal(lowering, declaration)->ids);
    if (!ids) return Answer{util::Err{std::move(ids).error()}};
    if (ids->scalar)
      return Answer{util::Err{lowering.error_at(name, "a signal part of an array type is scalar")}};
    return Answer{ids->place};
  }
  // The whole names that a composite value reads as a signal: no alias, no bound object.
  if (node->kind() != vhdl_ast::NodeKind::SimpleName && node->kind() != vhdl_ast::NodeKind::SelectedName)
    return std::nullopt;
  EntityRef target = environment::try_name_target(store, name);
  if (!lowering.bindings.contains(target)) {
    if (environment::object_alias(store, name).is_set()) return std::nullopt;
    target = environment::follow_aliases(store, target);
  }
  if (!target.is_set()) return std::nullopt;
  if (std::optional<LoweredValue> bound = bound_value(lowering, target);
      bound && std::holds_alternative<lowered::Composite>(*bound))
    return std::nullopt;
  std::optional<CompositeSignal> signal = composite_signal_of_name(lowering, name);
  if (!signal) return std::nullopt;
  return Answer{signal->ids};
}

namespace {

// Whether the layout is a static one of a one-dimensional array of scalars.
bool scalar_vector(FunctionLowering& lowering, ScalarValue layout) {
  std::optional<mir::layouts::LayoutHeader> header = composites::static_layout(lowering.context, layout);
  const auto* array = header ? std::get_if<mir::layouts::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return false;
  std::optional<mir::layouts::LayoutHeader> element =
      composites::static_layout(lowering.context, ScalarValue::immediate(array->inner_layout));
  return element && (std::holds_alternative<mir::layouts::DiscreteLayout>(*element) ||
                     std::holds_alternative<mir::layouts::FpLayout>(*element));
}

EntityRef waveform_after(EntityRef at, const vhdl_ast::WaveformElement& waveform) {
  return waveform.after.is_some() ? EntityRef{at.unit, waveform.after} : EntityRef{};
}

// A scalar element or field of a composite signal as the target: the transactions of its one driver, as a
// scalar signal's.
LoweringResult<util::Unit> schedule_scalar_part(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                const composites::NamedPart& part,
                                                const vhdl_ast::DelayMechanism& delay,
                                                const vhdl_ast::NodeList& waveform_elements) {
  // The element's range may depend on generics: its layout is then built when the code runs.
  auto layout =
      expressions::scalar_subtype_layout(lowering, composites::expression_type(lowering, target), target);
  if (!layout) return util::Err{std::move(layout).error()};
  mir::LocalIndex driver = lowering.new_local();
  lowering.push(mir::ins::Load{part.place.base, mir::AccessType::U32, driver});
  return schedule_scalar_waveform(lowering, at, ScalarValue::local(driver), *layout, delay,
                                  waveform_elements);
}

}  // namespace

LoweringResult<util::Unit> lower_composite_signal_assignment(FunctionLowering& lowering, EntityRef at,
                                                             EntityRef target,
                                                             const vhdl_ast::DelayMechanism& delay,
                                                             const vhdl_ast::NodeList& waveform_elements) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef declaration = composite_signal_root(lowering, target);
  if (!declaration.is_set())
    return util::Err{lowering.not_supported(at, "signal assignments to targets of this kind")};
  OnceEvaluatedParts once(lowering);
  auto drivers = driver_view(lowering, at, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  if (waveform_elements.empty()) return util::Err{lowering.not_supported(at, "null waveforms")};
  auto part = viewed_part(lowering, target, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  if (part->scalar) return schedule_scalar_part(lowering, at, target, *part, delay, waveform_elements);
  const CompositeSignal signal = *composite_signal(lowering, declaration);
  auto value_layout = part_value_layout(lowering, target, declaration, signal);
  if (!value_layout) return util::Err{std::move(value_layout).error()};
  if (waveform_elements.size == 1) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{at.unit, waveform_elements[0]});
    if (const auto* waveform = element != nullptr ? element->get_if<vhdl_ast::WaveformElement>() : nullptr) {
      if (scalar_vector(lowering, *value_layout) ||
          !composites::static_layout(lowering.context, *value_layout)) {
        auto split = schedule_concatenation_parts(lowering, at, part->place, *value_layout, *waveform, delay);
        if (!split) return util::Err{std::move(split).error()};
        if (*split) return util::Unit{};
      }
      auto copied = schedule_signal_copy(lowering, at, part->place, *value_layout, signal.value_layout,
                                         *waveform, delay);
      if (!copied) return util::Err{std::move(copied).error()};
      if (*copied) return util::Unit{};
    }
  }
  mir::ins::ScheduleTransactions schedule;
  schedule.target = part->place;
  for (ast_core::NodeId id : waveform_elements) {
    const vhdl_ast::Node* element = store.vhdl_node(EntityRef{at.unit, id});
    const auto* waveform = element != nullptr ? element->get_if<vhdl_ast::WaveformElement>() : nullptr;
    if (waveform == nullptr) return util::Err{lowering.not_supported(at, "waveforms of this kind")};
    auto value = composites::lower_composite(lowering, EntityRef{at.unit, waveform->value}, *value_layout);
    if (!value) return util::Err{std::move(value).error()};
    mir::CompositeSource place = *value;
    if (waveform_elements.size == 1 && scalar_vector(lowering, *value_layout)) {
      // The one value is read as the transactions are scheduled, element by element in order.
      composites::push_assignment_checks(lowering, *value, *value_layout);
    } else {
      // A copy into storage of the target's layout checks the value's length and subtypes.
      ScalarValue size = composites::layout_size(lowering, *value_layout);
      place = mir::CompositeSource{ScalarValue::local(composites::reserve_storage(lowering, size, false)),
                                   *value_layout};
      composites::push_checked_copy(lowering, *value, place);
    }
    auto after = element_delay(lowering, waveform_after(at, *waveform));
    if (!after) return util::Err{std::move(after).error()};
    schedule.transactions.push_back(mir::Transaction{place.base, place.layout, *after});
  }
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};
  schedule.delay_mechanism = *mechanism;
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
  return util::Unit{};
}

LoweringResult<util::Unit> schedule_composite_part(
    FunctionLowering& lowering, EntityRef at, EntityRef target,
    const std::vector<std::pair<mir::CompositeSource, ScalarValue>>& transactions,
    mir::DelayMechanism mechanism) {
  EntityRef declaration = composite_signal_root(lowering, target);
  if (!declaration.is_set() || !composites::is_composite_expression(lowering, target))
    return util::Err{lowering.error_at(target, "aggregate target element is not a signal name")};
  OnceEvaluatedParts once(lowering);
  auto drivers = driver_view(lowering, at, declaration);
  if (!drivers) return util::Err{std::move(drivers).error()};
  auto part = viewed_part(lowering, target, declaration, *drivers);
  if (!part) return util::Err{std::move(part).error()};
  auto layout = part_value_layout(lowering, target, declaration, *composite_signal(lowering, declaration));
  if (!layout) return util::Err{std::move(layout).error()};
  mir::ins::ScheduleTransactions schedule;
  schedule.target = part->place;
  for (const auto& [value, delay] : transactions) {
    // A copy into storage of the part's layout checks the value's length and subtypes.
    mir::LocalIndex buffer =
        composites::reserve_storage(lowering, composites::layout_size(lowering, *layout), false);
    mir::CompositeSource place{ScalarValue::local(buffer), *layout};
    composites::push_checked_copy(lowering, value, place);
    schedule.transactions.push_back(mir::Transaction{place.base, place.layout, delay});
  }
  schedule.delay_mechanism = mechanism;
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
  return util::Unit{};
}

LoweringResult<mir::CompositeSource> composite_part_ids(FunctionLowering& lowering, EntityRef name,
                                                        EntityRef declaration) {
  mir::CompositeSource ids = composite_signal(lowering, declaration)->ids;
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
