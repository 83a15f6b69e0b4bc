// Subtype checks of scalar values.
#include "lowering/values/subtype_checks.h"

#include <bit>

#include "lowering/calls/subprograms.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/integer_results.h"
#include "lowering/expressions/operators.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/static_types.h"

namespace lowering::values {

namespace {

struct Range {
  bool is_float = false;
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

// The range of one of the module's own discrete layouts (CHARACTER, STD_ULOGIC, BIT, POSITIVE and the
// full range), placed when the module was made.
std::optional<Range> builtin_range(const LoweringContext& context, std::uint64_t address) {
  using runtime::module::BuiltinLayout;
  const runtime::module::Module& module = context.module;
  for (BuiltinLayout builtin : {BuiltinLayout::Character, BuiltinLayout::StdUlogic, BuiltinLayout::Bit,
                                BuiltinLayout::Positive, BuiltinLayout::FullRange}) {
    if (mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, module.builtin_layout(builtin)) != address)
      continue;
    mir::layouts::LayoutHeader header =
        mir::layouts::read_layout(module.read_only_heap.base() + module.builtin_layout(builtin));
    const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header);
    if (discrete == nullptr) return std::nullopt;
    auto low = static_cast<std::uint64_t>(discrete->ascending ? discrete->left : discrete->right);
    auto high = static_cast<std::uint64_t>(discrete->ascending ? discrete->right : discrete->left);
    return Range{false, low, high};
  }
  return std::nullopt;
}

// The static range of the layout, when lowering placed it with bounds that analysis knows.
std::optional<Range> static_range(const LoweringContext& context, ScalarValue layout) {
  if (!layout.is_immediate()) return std::nullopt;
  auto found = context.static_scalar_ranges.find(layout.immediate_word());
  if (found == context.static_scalar_ranges.end()) return builtin_range(context, layout.immediate_word());
  const StaticScalarSubtype& known = found->second;
  return Range{known.is_float, known.ascending ? known.left : known.right,
               known.ascending ? known.right : known.left};
}

bool ordered(const Range& range, std::uint64_t a, std::uint64_t b) {
  if (range.is_float) return std::bit_cast<double>(a) <= std::bit_cast<double>(b);
  return static_cast<std::int64_t>(a) <= static_cast<std::int64_t>(b);
}

bool contains(const Range& range, std::uint64_t word) {
  return ordered(range, range.low, word) && ordered(range, word, range.high);
}

}  // namespace

bool belongs_statically(const LoweringContext& context, ScalarValue value,
                        std::optional<ScalarValue> value_subtype, ScalarValue layout) {
  if (value_subtype && *value_subtype == layout) return true;
  std::optional<Range> target = static_range(context, layout);
  if (!target || !ordered(*target, target->low, target->high)) return false;
  if (value.is_immediate()) return contains(*target, value.immediate_word());
  if (!value_subtype) return false;
  std::optional<Range> source = static_range(context, *value_subtype);
  // An object of a null range holds no value of its own: its value was never checked against it.
  return source && source->is_float == target->is_float && ordered(*source, source->low, source->high) &&
         contains(*target, source->low) && contains(*target, source->high);
}

std::optional<IntegerBounds> static_integer_bounds(const LoweringContext& context, ScalarValue value,
                                                   std::optional<ScalarValue> value_subtype) {
  if (value.is_immediate()) {
    auto word = static_cast<std::int64_t>(value.immediate_word());
    return IntegerBounds{word, word};
  }
  if (!value_subtype) return std::nullopt;
  std::optional<Range> range = static_range(context, *value_subtype);
  if (!range || range->is_float || !ordered(*range, range->low, range->high)) return std::nullopt;
  return IntegerBounds{static_cast<std::int64_t>(range->low), static_cast<std::int64_t>(range->high)};
}

void check_scalar(FunctionLowering& lowering, ScalarValue value, std::optional<ScalarValue> value_subtype,
                  ScalarValue layout) {
  if (belongs_statically(lowering.context, value, value_subtype, layout)) return;
  lowering.push(mir::ins::CheckSubtype{value, layout, lowering.site()});
}

std::optional<ScalarValue> named_object_subtype(FunctionLowering& lowering, EntityRef expression) {
  environment::NodeStore& store = lowering.context.store;
  if (composites::is_element_name(lowering, expression)) return std::nullopt;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, expression));
  auto found = lowering.bindings.find(target);
  const auto* scalar =
      found != lowering.bindings.end() ? std::get_if<lowered::Scalar>(&found->second) : nullptr;
  if (scalar == nullptr) return std::nullopt;
  return scalar->subtype;
}

std::optional<ScalarValue> value_subtype(FunctionLowering& lowering, EntityRef expression) {
  using vhdl_ast::NodeKind;
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr) return std::nullopt;
  if (const auto* parenthesized = node->get_if<vhdl_ast::ParenthesizedExpression>())
    return value_subtype(lowering, EntityRef{expression.unit, parenthesized->expression});
  bool name = node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName;
  if (name) {
    if (std::optional<ScalarValue> object = named_object_subtype(lowering, expression)) return object;
    EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, expression));
    if (auto signal = lowering.context.signals.find(target);
        signal != lowering.context.signals.end() && signal->second.value_layout == 0)
      return ScalarValue::immediate(signal->second.subtype);
  }
  // A qualified or converted value is checked against its type mark (or provably belongs to it).
  const auto* qualified = node->get_if<vhdl_ast::QualifiedExpression>();
  std::optional<expressions::Conversion> conversion =
      qualified != nullptr ? std::nullopt : expressions::conversion_of(lowering, expression);
  if (qualified != nullptr || conversion) {
    auto mark = layouts::denoted_subtype(store, qualified != nullptr
                                                    ? EntityRef{expression.unit, qualified->type_mark}
                                                    : conversion->type_mark);
    if (!mark.ok()) return std::nullopt;
    std::optional<StaticScalarSubtype> known = static_scalar_subtype(lowering, *mark);
    if (!known) return std::nullopt;
    return ScalarValue::immediate(known->layout);
  }
  if (node->kind() == NodeKind::AttributeName) {
    std::optional<StaticScalarSubtype> known =
        static_scalar_subtype(lowering, expressions::value_attribute_subtype(lowering, expression));
    if (!known) return std::nullopt;
    return ScalarValue::immediate(known->layout);
  }
  bool call = name || node->kind() == NodeKind::UnaryOperation || node->kind() == NodeKind::BinaryOperation ||
              node->kind() == NodeKind::FunctionCall || node->kind() == NodeKind::CallFunction ||
              node->kind() == NodeKind::ApplyArguments;
  if (!call || composites::is_element_name(lowering, expression)) return std::nullopt;
  EntityRef callee = expressions::resolved_subprogram(lowering, expression);
  const vhdl_ast::Node* declaration = callee.is_set() ? store.vhdl_node(callee) : nullptr;
  // A value attribute standing for a generic function is no function of the design.
  if (declaration == nullptr || declaration->kind() == NodeKind::AttributeName) return std::nullopt;
  EntityRef subtype;
  if (expressions::is_predefined(lowering, callee)) {
    vhdl_analyzer::Context& context = store.context();
    EntityRef type =
        environment::substitute(vhdl_analyzer::recorded_type(context, environment::substitute(expression)));
    if (!type.is_set()) return std::nullopt;
    strings::TypeClass type_class = vhdl_analyzer::type_class_of(context, type);
    // An integer result lies in its 32-bit base range: the operation was checked against it where its
    // operands could take it out.
    if (type_class == strings::TypeClass::Integer) return expressions::integer_base_layout(lowering, type);
    if (type_class != strings::TypeClass::Enumeration) return std::nullopt;
    subtype = layouts::base_type_of(store, type);
  } else {
    subtype = calls::function_result_subtype(lowering.context, callee, expression.unit);
  }
  std::optional<StaticScalarSubtype> known = static_scalar_subtype(lowering, subtype);
  if (!known) return std::nullopt;
  return ScalarValue::immediate(known->layout);
}

}  // namespace lowering::values
