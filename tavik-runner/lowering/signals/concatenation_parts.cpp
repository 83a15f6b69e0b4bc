// A signal assignment of one concatenation, scheduled part by part.
#include "lowering/signals/concatenation_parts.h"

#include <algorithm>
#include <vector>

#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/operations/array_operations.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/signals/static_signal_parts.h"
#include "lowering/values/expression_values.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::signals {

namespace {

namespace ml = mir::layouts;

// One operand of the concatenation, as the joined value's elements from `offset` on.
struct Part {
  EntityRef expression;
  bool element = false;
  std::uint32_t length = 0;
  bool proven = true;     // whether the length is certain without a check
  bool run_time = false;  // whether the length is known only when the code runs
};

// A static bound as a number: an integer's value or an enumeration literal's position.
std::optional<std::int64_t> bound_number(const vhdl_analyzer::ScalarValue& bound) {
  if (bound.is(vhdl_analyzer::ScalarKind::Integer)) return bound.number();
  if (bound.is(vhdl_analyzer::ScalarKind::Enumeration)) return std::int64_t{bound.position};
  return std::nullopt;
}

std::optional<std::uint32_t> range_length(const vhdl_analyzer::RangeBounds& range) {
  std::optional<std::int64_t> left = bound_number(range.left);
  std::optional<std::int64_t> right = bound_number(range.right);
  if (!left || !right) return std::nullopt;
  std::int64_t length = range.ascending() ? *right - *left + 1 : *left - *right + 1;
  if (length > INT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(std::max<std::int64_t>(length, 0));
}

// The element count of an array operand when its slice range or its subtype says it statically. Only a
// slice range proves the count; a count from the subtype is checked again when the part is scheduled.
std::optional<std::uint32_t> static_length(FunctionLowering& lowering, EntityRef expression, bool& proven) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr) return std::nullopt;
  if (std::optional<std::pair<EntityRef, EntityRef>> slice = environment::slice_of(store, expression)) {
    std::optional<vhdl_analyzer::RangeBounds> range = layouts::static_range(store, slice->second);
    proven = true;
    return range ? range_length(*range) : std::nullopt;
  }
  proven = false;
  bool call = expressions::resolved_subprogram(lowering, expression).is_set();
  if (!call && node->kind() != vhdl_ast::NodeKind::SimpleName &&
      node->kind() != vhdl_ast::NodeKind::SelectedName)
    return std::nullopt;
  EntityRef type = composites::expression_type(lowering, expression);
  if (!type.is_set()) return std::nullopt;
  auto run_time = composites::has_run_time_constraints(lowering, type, expression);
  if (!run_time || *run_time) return std::nullopt;
  auto layout = composites::subtype_layout(lowering, type, expression, false);
  if (!layout || layout->open) return std::nullopt;
  std::optional<ml::LayoutHeader> header = composites::static_layout(lowering.context, layout->layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  return ml::array_length(*array);
}

// The operands of a predefined concatenation of `type`, nested concatenations of the same type opened up,
// left to right; false when the expression is none. An operand whose length is not static is marked so.
bool collect_parts(FunctionLowering& lowering, EntityRef expression, EntityRef type,
                   std::vector<Part>& parts) {
  EntityRef callee = expressions::resolved_subprogram(lowering, expression);
  if (!callee.is_set() || !expressions::is_predefined(lowering, callee)) return false;
  auto operation = operations::implicit_array_subprogram(lowering.context.store, callee);
  if (!operation.ok() || !*operation || (*operation)->kind() != mir::PredefinedOperation::Kind::Concat)
    return false;
  if (composites::expression_type(lowering, expression) != type) return false;
  auto operands = expressions::call_operands(lowering, expression, callee);
  if (!operands || operands->size() != 2) return false;
  auto [lhs_element, rhs_element] = std::get<7>((*operation)->value);
  const bool is_element[2] = {lhs_element, rhs_element};
  for (int i = 0; i < 2; ++i) {
    EntityRef operand = (*operands)[i];
    if (is_element[i]) {
      parts.push_back(Part{operand, true, 1, true});
      continue;
    }
    if (collect_parts(lowering, operand, type, parts)) continue;
    bool proven = false;
    std::optional<std::uint32_t> length = static_length(lowering, operand, proven);
    parts.push_back(Part{operand, false, length.value_or(0), length && proven, !length});
  }
  return true;
}

// Whether joining `length` elements under the index subtype of `type` always succeeds: the joined bounds
// start at the subtype's left bound and stay inside it.
bool joined_bounds_fit(FunctionLowering& lowering, EntityRef type, std::uint32_t length) {
  environment::NodeStore& store = lowering.context.store;
  auto index = layouts::array_index_subtype(store, type, 0);
  if (!index.ok()) return false;
  std::optional<vhdl_analyzer::RangeBounds> range = layouts::static_subtype_range(store, *index);
  if (!range) return false;
  std::optional<std::int64_t> left = bound_number(range->left);
  std::optional<std::int64_t> right = bound_number(range->right);
  if (!left || !right || length == 0) return false;
  std::int64_t steps = std::int64_t{length} - 1;
  std::int64_t last = range->ascending() ? *left + steps : *left - steps;
  bool inside = range->ascending() ? *left <= *right && last <= *right : *left >= *right && last >= *right;
  return inside && *left >= INT32_MIN && *left <= INT32_MAX && last >= INT32_MIN && last <= INT32_MAX;
}

// The static layout of a type's element subtype, or none.
std::optional<std::uint64_t> static_element_layout(FunctionLowering& lowering, EntityRef type, EntityRef at) {
  EntityRef element =
      environment::substitute(vhdl_analyzer::element_subtype_of(lowering.context.store.context(), type));
  if (!element.is_set()) return std::nullopt;
  auto run_time = composites::has_run_time_constraints(lowering, element, at);
  if (!run_time || *run_time) return std::nullopt;
  auto layout = composites::subtype_layout(lowering, element, at, false);
  if (!layout || layout->open || !layout->layout.is_immediate()) return std::nullopt;
  return layout->layout.immediate_word();
}

// A lowered part: its value, or the ID view of the signals whose values it is read from when it is
// scheduled (`signals`), and the target's elements it goes to from the left.
struct LoweredPart {
  const Part* part;
  ScalarValue scalar;
  mir::CompositeSource composite;
  std::uint32_t offset;
  bool signals = false;
};

// Whether an array part's length is certain and its elements are of the target's element subtype, so that
// it is scheduled with no check.
bool unchecked_part(FunctionLowering& lowering, const Part& part, std::uint64_t target_element) {
  if (!part.proven) return false;
  EntityRef type = composites::expression_type(lowering, part.expression);
  std::optional<std::uint64_t> element =
      type.is_set() ? static_element_layout(lowering, type, part.expression) : std::nullopt;
  return element && *element == target_element;
}

// The ID view of the signals an unchecked array part reads, when it names a vector signal or a slice of
// one: a static slice of a whole signal is viewed at an offset known now.
LoweringResult<std::optional<mir::CompositeSource>> part_signals(FunctionLowering& lowering,
                                                                 const Part& part) {
  auto slice = static_signal_slice(lowering, part.expression);
  if (!slice || *slice) return slice;
  std::optional<LoweringResult<mir::CompositeSource>> ids = signal_vector_ids(lowering, part.expression);
  if (!ids) return std::optional<mir::CompositeSource>{};
  if (!*ids) return util::Err{std::move(*ids).error()};
  return std::optional<mir::CompositeSource>{**ids};
}

// Whether the index subtype of `type` is static and so wide that no joined value of signals' elements
// leaves it: joined bounds start at its left bound, and no vector reaches INT32_MAX elements.
bool wide_index(FunctionLowering& lowering, EntityRef type) {
  environment::NodeStore& store = lowering.context.store;
  auto index = layouts::array_index_subtype(store, type, 0);
  if (!index.ok()) return false;
  std::optional<vhdl_analyzer::RangeBounds> range = layouts::static_subtype_range(store, *index);
  if (!range) return false;
  std::optional<std::int64_t> left = bound_number(range->left);
  std::optional<std::int64_t> right = bound_number(range->right);
  if (!left || !right) return false;
  std::int64_t length = range->ascending() ? *right - *left + 1 : *left - *right + 1;
  return length >= INT32_MAX;
}

bool scalar_element(LoweringContext& context, std::uint64_t layout) {
  std::optional<ml::LayoutHeader> header = composites::static_layout(context, ScalarValue::immediate(layout));
  return header && (std::holds_alternative<ml::DiscreteLayout>(*header) ||
                    std::holds_alternative<ml::FpLayout>(*header));
}

// `a + b`, folded when both are immediates.
ScalarValue add(FunctionLowering& lowering, ScalarValue a, ScalarValue b) {
  if (a.is_immediate() && b.is_immediate())
    return ScalarValue::immediate(a.immediate_word() + b.immediate_word());
  if (a.is_immediate() && a.immediate_word() == 0) return b;
  if (b.is_immediate() && b.immediate_word() == 0) return a;
  mir::LocalIndex sum = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerPlus, a, b, sum});
  return ScalarValue::local(sum);
}

// The value of an element part, checked against the element subtype unless it is read from a signal of that
// subtype.
LoweringResult<ScalarValue> element_part(FunctionLowering& lowering, EntityRef expression,
                                         std::uint64_t element) {
  if (std::optional<ScalarValue> read = static_signal_element(lowering, expression, element)) return *read;
  auto scalar = values::lower_scalar(lowering, expression);
  if (!scalar) return util::Err{std::move(scalar).error()};
  lowering.push(mir::ins::CheckSubtype{*scalar, ScalarValue::immediate(element), lowering.site()});
  return *scalar;
}

// An element part's transaction onto the driver whose ID lies at `place`.
void schedule_element(FunctionLowering& lowering, ScalarValue place, ScalarValue value, ScalarValue after,
                      mir::DelayMechanism mechanism) {
  mir::LocalIndex driver = lowering.new_local();
  lowering.push(mir::ins::Load{place, mir::AccessType::U32, driver});
  mir::ins::ScheduleTransactionsScalar schedule;
  schedule.target = ScalarValue::local(driver);
  schedule.transactions.push_back({value, after});
  schedule.delay_mechanism = mechanism;
  schedule.site = lowering.site();
  lowering.push(std::move(schedule));
}

// The concatenation of elements and vector signals or slices of them, some of a length known only when the
// code runs, onto the target's drivers: the joined length is checked against the target's, then each part
// is scheduled at its run-time offset, vector parts from the signals' values in place.
LoweringResult<bool> schedule_run_time_parts(FunctionLowering& lowering, EntityRef at,
                                             mir::CompositeSource drivers, ScalarValue value_layout,
                                             EntityRef value, EntityRef type, const std::vector<Part>& parts,
                                             const vhdl_ast::WaveformElement& waveform,
                                             const vhdl_ast::DelayMechanism& delay) {
  std::optional<std::uint64_t> element = static_element_layout(lowering, type, value);
  if (!element || !scalar_element(lowering.context, *element) || !wide_index(lowering, type)) return false;
  std::optional<ml::LayoutHeader> header = composites::static_layout(lowering.context, value_layout);
  const auto* target = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (header && (target == nullptr || target->inner_layout != *element)) return false;
  std::vector<std::optional<SignalVectorPart>> vectors;
  for (const Part& part : parts) {
    if (part.element) {
      vectors.emplace_back();
      continue;
    }
    std::optional<SignalVectorPart> vector = signal_vector_part(lowering, part.expression);
    if (!vector || vector->element_layout != *element) return false;
    vectors.push_back(vector);
  }

  std::vector<LoweredPart> lowered;
  std::vector<ScalarValue> offsets;
  ScalarValue offset = ScalarValue::immediate(0);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    LoweredPart done{&part, ScalarValue::immediate(0), {}, 0};
    offsets.push_back(offset);
    if (part.element) {
      auto scalar = element_part(lowering, part.expression, *element);
      if (!scalar) return util::Err{std::move(scalar).error()};
      done.scalar = *scalar;
      offset = add(lowering, offset, ScalarValue::immediate(1));
    } else {
      auto ids = signal_vector_part_view(lowering, *vectors[i]);
      if (!ids) return util::Err{std::move(ids).error()};
      done.composite = *ids;
      done.signals = true;
      mir::LocalIndex length = lowering.new_local();
      lowering.push(mir::ins::ArrayAttribute{ids->layout, mir::ArrayAttributeKind::Length, length});
      offset = add(lowering, offset, ScalarValue::local(length));
    }
    lowered.push_back(done);
  }
  // One ID per joined element, against the target's view of as many IDs as it has elements, before the delay
  // is evaluated.
  const std::uint64_t id_layout =
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           lowering.context.module.builtin_layout(runtime::module::BuiltinLayout::Id));
  mir::LocalIndex joined = lowering.new_local();
  lowering.push(mir::ins::CreateArrayLayout{ScalarValue::immediate(4), ScalarValue::immediate(1), offset,
                                            ScalarValue::immediate(1), ScalarValue::immediate(id_layout),
                                            mir::Storage::temp_stack(false), lowering.site(), joined});
  lowering.push(mir::ins::CheckElementMatch{drivers.layout, ScalarValue::local(joined), lowering.site()});
  auto after =
      element_delay(lowering, waveform.after.is_some() ? EntityRef{at.unit, waveform.after} : EntityRef{});
  if (!after) return util::Err{std::move(after).error()};
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};

  for (std::size_t i = 0; i < lowered.size(); ++i) {
    const LoweredPart& done = lowered[i];
    ScalarValue place = drivers.base;
    if (!offsets[i].is_immediate() || offsets[i].immediate_word() != 0) {
      ScalarValue bytes =
          ScalarValue::immediate(offsets[i].is_immediate() ? offsets[i].immediate_word() * 4 : 0);
      if (!offsets[i].is_immediate()) {
        mir::LocalIndex scaled = lowering.new_local();
        lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMul, offsets[i],
                                                     ScalarValue::immediate(4), scaled});
        bytes = ScalarValue::local(scaled);
      }
      mir::LocalIndex moved = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{drivers.base, bytes, moved});
      place = ScalarValue::local(moved);
    }
    if (done.part->element) {
      schedule_element(lowering, place, done.scalar, *after, *mechanism);
      continue;
    }
    lowering.push(mir::ins::ScheduleSignalValues{mir::CompositeSource{place, done.composite.layout},
                                                 done.composite, *after, *mechanism, lowering.site()});
  }
  return true;
}

}  // namespace

LoweringResult<bool> schedule_concatenation_parts(FunctionLowering& lowering, EntityRef at,
                                                  mir::CompositeSource drivers, ScalarValue value_layout,
                                                  const vhdl_ast::WaveformElement& waveform,
                                                  const vhdl_ast::DelayMechanism& delay) {
  std::optional<ml::LayoutHeader> header = composites::static_layout(lowering.context, value_layout);
  const auto* target = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (header && target == nullptr) return false;
  EntityRef value{at.unit, waveform.value};
  EntityRef type = composites::expression_type(lowering, value);
  if (!type.is_set()) return false;
  std::vector<Part> parts;
  if (!collect_parts(lowering, value, type, parts)) return false;
  if (target == nullptr || std::ranges::any_of(parts, [](const Part& part) { return part.run_time; }))
    return schedule_run_time_parts(lowering, at, drivers, value_layout, value, type, parts, waveform, delay);
  std::uint64_t total = 0;
  for (const Part& part : parts) total += part.length;
  std::uint32_t length = ml::array_length(*target);
  if (total != length || !joined_bounds_fit(lowering, type, length)) return false;
  // The joined value's elements are of the type's element subtype; the target's must be the same one, so
  // that an element part needs no check beyond the one the concatenation makes.
  std::optional<std::uint64_t> element = static_element_layout(lowering, type, value);
  if (!element || *element != target->inner_layout) return false;

  std::vector<LoweredPart> lowered;
  std::uint32_t offset = 0;
  for (const Part& part : parts) {
    LoweredPart done{&part, ScalarValue::immediate(0), {}, offset};
    offset += part.length;
    if (part.element) {
      auto scalar = element_part(lowering, part.expression, *element);
      if (!scalar) return util::Err{std::move(scalar).error()};
      done.scalar = *scalar;
    } else if (unchecked_part(lowering, part, target->inner_layout)) {
      auto ids = part_signals(lowering, part);
      if (!ids) return util::Err{std::move(ids).error()};
      done.signals = ids->has_value();
      if (*ids) {
        done.composite = **ids;
      } else {
        auto composite = composites::lower_composite(lowering, part.expression);
        if (!composite) return util::Err{std::move(composite).error()};
        done.composite = *composite;
      }
    } else {
      auto composite = composites::lower_composite(lowering, part.expression);
      if (!composite) return util::Err{std::move(composite).error()};
      done.composite = *composite;
    }
    lowered.push_back(done);
  }
  auto after =
      element_delay(lowering, waveform.after.is_some() ? EntityRef{at.unit, waveform.after} : EntityRef{});
  if (!after) return util::Err{std::move(after).error()};
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};

  const std::uint64_t id_layout =
      memory::make_address(memory::Segment::ReadOnlyHeap,
                           lowering.context.module.builtin_layout(runtime::module::BuiltinLayout::Id));
  const std::int64_t step = target->ascending() ? 1 : -1;
  for (const LoweredPart& done : lowered) {
    if (done.part->length == 0) continue;
    ScalarValue place = drivers.base;
    if (done.offset != 0) {
      mir::LocalIndex offset_place = lowering.new_local();
      lowering.push(mir::ins::OffsetPointer{
          drivers.base, ScalarValue::immediate(std::uint64_t{done.offset} * 4), offset_place});
      place = ScalarValue::local(offset_place);
    }
    if (done.part->element) {
      schedule_element(lowering, place, done.scalar, *after, *mechanism);
      continue;
    }
    std::int64_t left = target->left + step * done.offset;
    std::int64_t right = left + step * (std::int64_t{done.part->length} - 1);
    // The part's length and elements are checked against its sub-range of the target unless its length is
    // certain and its element subtype is the target's.
    if (!unchecked_part(lowering, *done.part, target->inner_layout)) {
      auto values = composites::place_array_layout(lowering.context, target->inner_layout, left, right,
                                                   target->ascending());
      if (!values) return util::Err{std::move(values).error()};
      composites::push_assignment_checks(lowering, done.composite, ScalarValue::immediate(*values));
    }
    auto ids = composites::place_array_layout(lowering.context, id_layout, left, right, target->ascending());
    if (!ids) return util::Err{std::move(ids).error()};
    if (done.signals) {
      lowering.push(mir::ins::ScheduleSignalValues{mir::CompositeSource{place, ScalarValue::immediate(*ids)},
                                                   done.composite, *after, *mechanism, lowering.site()});
      continue;
    }
    mir::ins::ScheduleTransactions schedule;
    schedule.target = mir::CompositeSource{place, ScalarValue::immediate(*ids)};
    schedule.transactions.push_back(mir::Transaction{done.composite.base, done.composite.layout, *after});
    schedule.delay_mechanism = *mechanism;
    schedule.site = lowering.site();
    lowering.push(std::move(schedule));
  }
  return true;
}

namespace {

// The target's element layout when it is a vector: read from its static layout, or, for a slice whose
// bounds are known only when the code runs, from the whole signal's.
std::optional<std::uint64_t> vector_element_layout(LoweringContext& context, ScalarValue value_layout,
                                                   ScalarValue signal_layout) {
  std::optional<ml::LayoutHeader> header = composites::static_layout(context, value_layout);
  if (!header) header = composites::static_layout(context, signal_layout);
  const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  if (array == nullptr) return std::nullopt;
  std::optional<ml::LayoutHeader> element =
      composites::static_layout(context, ScalarValue::immediate(array->inner_layout));
  if (!element || (!std::holds_alternative<ml::DiscreteLayout>(*element) &&
                   !std::holds_alternative<ml::FpLayout>(*element)))
    return std::nullopt;
  return array->inner_layout;
}

}  // namespace

LoweringResult<bool> schedule_signal_copy(FunctionLowering& lowering, EntityRef at,
                                          mir::CompositeSource drivers, ScalarValue value_layout,
                                          ScalarValue signal_layout,
                                          const vhdl_ast::WaveformElement& waveform,
                                          const vhdl_ast::DelayMechanism& delay) {
  std::optional<ml::LayoutHeader> header = composites::static_layout(lowering.context, value_layout);
  const EntityRef value{at.unit, waveform.value};
  std::optional<mir::CompositeSource> view;
  if (header && std::holds_alternative<ml::RecordLayoutHeader>(*header)) {
    // The signal's values lie in its subtype, the target's when their layouts are alike.
    std::optional<CompositeSignal> signal = whole_composite_signal(lowering, value);
    if (!signal || !composites::equal_layouts(lowering.context, signal->value_layout, value_layout))
      return false;
    view = signal->ids;
  }
  const auto* target = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
  std::optional<StaticSignalVector> source;
  if (target != nullptr) {
    auto vector = static_signal_vector(lowering, value);
    if (!vector) return util::Err{std::move(vector).error()};
    source = *vector;
    // The signals' values lie in their element subtype, the target's, and are as many as its elements.
    if (source && (source->length == 0 || source->length != ml::array_length(*target) ||
                   source->element_layout != target->inner_layout))
      return false;
  }
  if (!view && source) view = signal_vector_view(lowering, *source);
  if (!view && (header == std::nullopt || target != nullptr)) {
    // A slice whose bounds are known only when the code runs, on either side: the lengths are checked
    // then, and the values lie in the target's element subtype when the element layouts are the same.
    std::optional<std::uint64_t> element =
        vector_element_layout(lowering.context, value_layout, signal_layout);
    std::optional<SignalVectorPart> part =
        element ? signal_vector_part(lowering, value) : std::optional<SignalVectorPart>{};
    if (!part || part->element_layout != *element) return false;
    auto ids = signal_vector_part_view(lowering, *part);
    if (!ids) return util::Err{std::move(ids).error()};
    // The views hold one ID per element, so their lengths are those of the values.
    lowering.push(mir::ins::CheckElementMatch{drivers.layout, ids->layout, lowering.site()});
    view = *ids;
  }
  if (!view) return false;
  auto after =
      element_delay(lowering, waveform.after.is_some() ? EntityRef{at.unit, waveform.after} : EntityRef{});
  if (!after) return util::Err{std::move(after).error()};
  auto mechanism = delay_mechanism(lowering, at, delay);
  if (!mechanism) return util::Err{std::move(mechanism).error()};
  lowering.push(mir::ins::ScheduleSignalValues{drivers, *view, *after, *mechanism, lowering.site()});
  return true;
}

}  // namespace lowering::signals
