#include "vhdl/analyzer/eval/failure_detail.h"

#include <optional>

#include "vhdl/analyzer/eval/attribute_values.h"
#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::eval {

namespace {

// Codes of the predefined attributes that take a scalar argument.
enum : std::uint8_t {
  IMAGE = 6,
  VALUE = 7,
  POS = 8,
  VAL = 9,
  SUCC = 10,
  PRED = 11,
  LEFTOF = 12,
  RIGHTOF = 13
};

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::optional<std::string> range_text(Evaluator& evaluator, EntityRef type, const RangeBounds& bounds) {
  std::optional<std::string> left = scalar_text(evaluator, type, bounds.left);
  std::optional<std::string> right = scalar_text(evaluator, type, bounds.right);
  if (!left || !right) return std::nullopt;
  return *left + (bounds.ascending() ? " to " : " downto ") + *right;
}

// The bound that a stepping attribute may not step over.
const char* step_limit(std::uint8_t code) {
  switch (code) {
    case SUCC:
      return "high";
    case PRED:
      return "low";
    case LEFTOF:
      return "left";
    default:
      return "right";
  }
}

}  // namespace

std::string failure_detail(Evaluator& evaluator, EntityRef node) {
  Context& context = evaluator.context();
  const auto* attribute = context.node(node).get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr || !attribute->expression.is_some()) return {};
  std::uint8_t code = attribute->attribute.predefined;
  if (code < IMAGE || code > RIGHTOF) return {};
  EntityRef type = attribute_prefix_type(evaluator, EntityRef{node.unit, attribute->prefix});
  StaticResult argument = evaluate_static(evaluator, EntityRef{node.unit, attribute->expression}, 0);
  if (!type.is_set() || !argument.ok()) return {};
  std::string head = "'" + upper(attribute->attribute.name.text()) + " of ";
  if (code == VALUE) {
    if (!argument.value().is_array()) return {};
    TextResult text = code_point_text(argument.value().elements());
    std::optional<vhdl_ast::Designator> name = context.node(base_type(context, type)).declared_name();
    std::optional<TextDesignator> designator = name ? TextDesignator::from_node(*name) : std::nullopt;
    if (!text.ok() || !designator) return {};
    return head + "\"" + *text + "\" is not a value of " + strings::designator_image(*designator, true);
  }
  if (!argument.value().is_scalar()) return {};
  const ScalarValue value = argument.value().scalar();
  std::optional<RangeBounds> bounds = subtype_bounds(evaluator, type, 0);
  if (!bounds) return {};
  if (code == VAL) {
    if (!value.is(ScalarKind::Integer)) return {};
    return head + std::to_string(value.number()) + " is outside the positions " +
           std::to_string(ordinal(bounds->low())) + " to " + std::to_string(ordinal(bounds->high()));
  }
  std::optional<std::string> shown = scalar_text(evaluator, type, value);
  std::optional<std::string> range = range_text(evaluator, type, *bounds);
  if (!shown || !range) return {};
  if (below_low(*bounds, value) || above_high(*bounds, value) || code < SUCC)
    return head + *shown + " is outside " + *range;
  return head + *shown + " is the " + step_limit(code) + " bound of " + *range;
}

}  // namespace vhdl_analyzer::eval
