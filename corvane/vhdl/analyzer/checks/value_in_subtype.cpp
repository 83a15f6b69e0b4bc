#include "vhdl/analyzer/checks/value_in_subtype.h"

#include "platform/stack.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::checks {

namespace {

Membership membership(Evaluator& evaluator, EntityRef subtype, const StaticValue& value, bool others,
                      std::uint64_t depth);

bool whole_enumeration(const RangeBounds& bounds, std::size_t literals) {
  return literals != 0 && bounds.ascending() && bounds.left.is(ScalarKind::Enumeration) &&
         bounds.right.is(ScalarKind::Enumeration) && bounds.left.position == 0 &&
         bounds.right.position == literals - 1;
}

// What decides whether a value belongs to a scalar subtype: its bounds, and whether they span a whole
// enumeration type, whose every value is one of its literals (only a narrower subtype can exclude one).
struct ScalarElements {
  std::optional<RangeBounds> bounds;
  bool whole = false;
  Membership membership(const StaticValue& value) const {
    if (!value.is_scalar()) return Membership::Unknown;
    return whole ? Membership::Yes : scalar_membership(bounds, value);
  }
};

ScalarElements scalar_elements(Evaluator& evaluator, EntityRef subtype, std::uint64_t depth) {
  ScalarElements out;
  out.bounds = subtype_bounds(evaluator, subtype, depth + 1);
  out.whole = base_type_definition(evaluator.context(), subtype).code == DefinitionCode::Enumeration &&
              out.bounds &&
              whole_enumeration(*out.bounds, enumeration_literal_count(evaluator.context(), subtype));
  return out;
}

Membership array_membership(Evaluator& evaluator, EntityRef subtype, const StaticValue& value, bool others,
                            std::uint64_t dimensions, std::uint64_t depth) {
  if (!value.is_array()) return Membership::Unknown;
  std::vector<std::optional<RangeBounds>> ranges = array_dimension_ranges(evaluator, subtype, depth + 1);
  ranges.resize(dimensions);  // an unconstrained subtype compares no length
  ArrayShape shape = array_shape(value, ranges, others);
  if (shape.membership == Membership::No) return Membership::No;
  Membership answer = shape.membership;
  EntityRef element = element_subtype_of(evaluator.context(), subtype);
  if (!element.is_set()) return combine(answer, Membership::Unknown);
  // Scalar elements are all compared with the bounds of the one element subtype, found once.
  if (!shape.elements.empty() && depth + 1 <= MAX_STATIC_DEPTH &&
      is_scalar(base_type_definition(evaluator.context(), element).code)) {
    ScalarElements elements = scalar_elements(evaluator, element, depth + 1);
    for (const StaticValue* e : shape.elements) {
      answer = combine(answer, elements.membership(*e));
      if (answer == Membership::No) return answer;
    }
    return answer;
  }
  // The elements of an aggregate such as (others => (others => '0')) share one composite value, which is
  // checked once rather than once for each of a RAM's million words.
  const StaticValue* checked = nullptr;
  Membership checked_answer = Membership::Unknown;
  for (const StaticValue* e : shape.elements) {
    bool shared = checked != nullptr && e->is_composite() && e->is_array() == checked->is_array() &&
                  checked->is_composite() && e->elements().data() == checked->elements().data() &&
                  e->size() == checked->size();
    if (!shared) {
      checked = e;
      checked_answer = value_in_subtype(evaluator, element, *e, false, depth + 1);
    }
    answer = combine(answer, checked_answer);
    if (answer == Membership::No) return answer;
  }
  return answer;
}

Membership record_membership(Evaluator& evaluator, EntityRef subtype, const StaticValue& value,
                             std::uint64_t depth) {
  const Context& context = evaluator.context();
  if (!value.is_record()) return Membership::Unknown;
  SmallList<EntityRef, 4> elements = elements_of_record(context, subtype);
  if (elements.size() != value.size()) return Membership::Unknown;
  Membership answer = Membership::Yes;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EntityRef element_subtype = record_element_subtype(context, subtype, elements[i]);
    if (!element_subtype.is_set()) element_subtype = object_subtype(context, elements[i]);
    if (!element_subtype.is_set()) {
      answer = combine(answer, Membership::Unknown);
      continue;
    }
    answer =
        combine(answer, value_in_subtype(evaluator, element_subtype, value.elements()[i], false, depth + 1));
    if (answer == Membership::No) return answer;
  }
  return answer;
}

}  // namespace

Membership value_in_subtype(Evaluator& evaluator, EntityRef subtype, const StaticValue& value, bool others,
                            std::uint64_t depth) {
  if (depth > MAX_STATIC_DEPTH || !subtype.is_set()) return Membership::Unknown;
  if (depth != 0 && depth % 16 == 0)
    return platform::stack::guarded([&] { return membership(evaluator, subtype, value, others, depth); });
  return membership(evaluator, subtype, value, others, depth);
}

namespace {

Membership membership(Evaluator& evaluator, EntityRef subtype, const StaticValue& value, bool others,
                      std::uint64_t depth) {
  TypeDefinitionView view = base_type_definition(evaluator.context(), subtype);
  if (is_scalar(view.code)) {
    if (!value.is_scalar()) return Membership::Unknown;
    return scalar_elements(evaluator, subtype, depth).membership(value);
  }
  if (view.code == DefinitionCode::Array)
    return array_membership(evaluator, subtype, value, others, view.dimensions, depth);
  if (view.code == DefinitionCode::Record) return record_membership(evaluator, subtype, value, depth);
  return Membership::Unknown;
}

}  // namespace

}  // namespace vhdl_analyzer::checks
