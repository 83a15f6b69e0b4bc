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

// A static scalar operand as its type shows it; an integer without a type that shows it as a number.
std::optional<std::string> operand_text(Evaluator& evaluator, EntityRef operand) {
  StaticResult value = evaluate_static(evaluator, operand, 0);
  if (!value.ok() || !value.value().is_scalar()) return std::nullopt;
  EntityRef type = recorded_type(evaluator.context(), operand);
  std::optional<std::string> shown =
      type.is_set() ? scalar_text(evaluator, type, value.value().scalar()) : std::nullopt;
  if (!shown && value.value().scalar().is(ScalarKind::Integer))
    shown = std::to_string(value.value().scalar().number());
  return shown;
}

// An operand as an operation shows it: a negative one within parentheses.
std::optional<std::string> shown_operand(Evaluator& evaluator, EntityRef operand) {
  std::optional<std::string> text = operand_text(evaluator, operand);
  if (text && text->starts_with('-')) return "(" + *text + ")";
  return text;
}

// "5 is outside 0 to 3" for the one index of an indexed name whose prefix has a static value and range.
std::string index_detail(Evaluator& evaluator, EntityRef name, NodeId prefix_node, NodeId index_node) {
  EntityRef prefix{name.unit, prefix_node};
  EntityRef index{name.unit, index_node};
  StaticResult value = evaluate_static(evaluator, prefix, 0);
  if (!value.ok() || !value.value().is_array()) return {};
  std::optional<RangeBounds> range = name_dimension_range(evaluator, prefix, value.value(), 0);
  EntityRef index_type = recorded_type(evaluator.context(), index);
  std::optional<std::string> shown = operand_text(evaluator, index);
  std::optional<std::string> bounds =
      range && index_type.is_set() ? range_text(evaluator, index_type, *range) : std::nullopt;
  if (!shown || !bounds) return {};
  return "index " + *shown + " is outside " + *bounds;
}

// "2147483647 + 1 is outside -2147483648 to 2147483647" for a predefined operation on static scalars whose
// result leaves its type.
std::string overflow_detail(Evaluator& evaluator, EntityRef node) {
  Context& context = evaluator.context();
  EntityRef type = recorded_type(context, node);
  std::optional<RangeBounds> bounds =
      type.is_set() ? subtype_bounds(evaluator, base_type(context, type), 0) : std::nullopt;
  std::optional<std::string> range = bounds ? range_text(evaluator, type, *bounds) : std::nullopt;
  if (!range) return {};
  std::optional<std::string> operation;
  if (const auto* binary = context.node(node).get_if<vhdl_ast::BinaryOperation>()) {
    std::optional<std::string> left = shown_operand(evaluator, EntityRef{node.unit, binary->left});
    std::optional<std::string> right = shown_operand(evaluator, EntityRef{node.unit, binary->right});
    if (left && right) operation = *left + " " + std::string(names::spelling(binary->op)) + " " + *right;
  } else if (const auto* unary = context.node(node).get_if<vhdl_ast::UnaryOperation>()) {
    std::optional<std::string> operand = shown_operand(evaluator, EntityRef{node.unit, unary->operand});
    std::string_view symbol = names::spelling(unary->op);
    bool word = !symbol.empty() && symbol.front() >= 'a' && symbol.front() <= 'z';
    if (operand) operation = std::string(symbol) + (word ? " " : "") + *operand;
  }
  if (!operation) return {};
  return *operation + " is outside " + *range;
}

std::string attribute_detail(Evaluator& evaluator, EntityRef node, const vhdl_ast::AttributeName* attribute) {
  Context& context = evaluator.context();
  if (!attribute->expression.is_some()) return {};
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

}  // namespace

std::string failure_detail(Evaluator& evaluator, EntityRef node, StaticError error) {
  Context& context = evaluator.context();
  if (error == StaticError::Overflow) return overflow_detail(evaluator, node);
  if (error != StaticError::CheckFailed) return {};
  if (const auto* attribute = context.node(node).get_if<vhdl_ast::AttributeName>())
    return attribute_detail(evaluator, node, attribute);
  if (const auto* indexed = context.node(node).get_if<vhdl_ast::IndexedName>())
    return indexed->indexes.size == 1 ? index_detail(evaluator, node, indexed->prefix, indexed->indexes[0])
                                      : std::string{};
  if (const auto* apply = context.node(node).get_if<vhdl_ast::ApplyArguments>()) {
    bool index = apply->resolution.state == 1 && apply->arguments.size == 1 &&
                 !context.subprogram_entity(unalias(context, apply->resolution.ref));
    return index ? index_detail(evaluator, node, apply->prefix, apply->arguments[0]) : std::string{};
  }
  return {};
}

}  // namespace vhdl_analyzer::eval
