// A quick fold of integer expressions over generics and generate parameters.
#include "elaboration/function0/integer_fold.h"

#include "vhdl/analyzer/eval/arithmetic.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace elaboration::function0 {

namespace {

using ast_core::EntityRef;
using vhdl_ast::NodeKind;

// Nesting deeper than this is left to the full evaluation.
constexpr int MAX_DEPTH = 32;

EntityRef at(EntityRef ref, ast_core::NodeId node) {
  return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{};
}

std::optional<std::int64_t> in_range(std::int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return value;
}

// The operation code of the predefined operator that `reference` resolved to; none for a user's function.
std::optional<std::uint8_t> predefined_code(const vhdl_analyzer::Context& context, EntityRef reference) {
  if (!reference.is_set()) return std::nullopt;
  const auto* implicit =
      context.node(vhdl_analyzer::unalias(context, reference)).get_if<vhdl_ast::ImplicitSubprogram>();
  if (implicit == nullptr || implicit->operation > 255) return std::nullopt;
  return static_cast<std::uint8_t>(implicit->operation);
}

bool integer_typed(const vhdl_analyzer::Context& context, EntityRef expression) {
  EntityRef type = vhdl_analyzer::recorded_type(context, expression);
  if (!type.is_set()) return false;
  strings::TypeClass type_class = vhdl_analyzer::type_class_of(context, type);
  return type_class == strings::TypeClass::Integer || type_class == strings::TypeClass::UniversalInteger;
}

std::optional<std::int64_t> fold(environment::NodeStore& store, IntegerReads& reads, EntityRef node,
                                 int depth) {
  if (depth > MAX_DEPTH || store.vhdl_node(node) == nullptr) return std::nullopt;
  vhdl_analyzer::Context& context = store.context();
  const vhdl_ast::Node& record = context.node(node);
  if (record.kind() == NodeKind::ParenthesizedExpression)
    return fold(store, reads, at(node, record.get<vhdl_ast::ParenthesizedExpression>().expression),
                depth + 1);
  if (!integer_typed(context, node)) return std::nullopt;
  switch (record.kind()) {
    case NodeKind::NumericLiteral: {
      const auto& literal = record.get<vhdl_ast::NumericLiteral>();
      if (literal.value.kind != vhdl_ast::AbstractValue::Kind::Integer || literal.value.integer > INT32_MAX)
        return std::nullopt;
      return static_cast<std::int64_t>(literal.value.integer);
    }
    case NodeKind::SimpleName: {
      EntityRef target = vhdl_analyzer::unalias(context, vhdl_analyzer::name_target(context, node));
      if (!target.is_set()) return std::nullopt;
      NodeKind kind = context.node(target).kind();
      if (kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::ParameterSpecification) {
        std::optional<std::int64_t> value = reads.generic(target);
        return value ? in_range(*value) : std::nullopt;
      }
      break;
    }
    case NodeKind::UnaryOperation: {
      const auto& unary = record.get<vhdl_ast::UnaryOperation>();
      std::optional<std::uint8_t> code = predefined_code(context, unary.reference);
      if (!code || (*code != vhdl_analyzer::op::NEGATE && *code != vhdl_analyzer::op::IDENTITY &&
                    *code != vhdl_analyzer::op::ABS))
        return std::nullopt;
      std::optional<std::int64_t> operand = fold(store, reads, at(node, unary.operand), depth + 1);
      if (!operand) return std::nullopt;
      if (*code == vhdl_analyzer::op::NEGATE) return in_range(-*operand);
      if (*code == vhdl_analyzer::op::ABS) return in_range(*operand < 0 ? -*operand : *operand);
      return operand;
    }
    case NodeKind::BinaryOperation: {
      const auto& binary = record.get<vhdl_ast::BinaryOperation>();
      std::optional<std::uint8_t> code = predefined_code(context, binary.reference);
      if (!code || *code < vhdl_analyzer::op::ADD || *code > vhdl_analyzer::op::POWER) return std::nullopt;
      std::optional<std::int64_t> left = fold(store, reads, at(node, binary.left), depth + 1);
      if (!left) return std::nullopt;
      std::optional<std::int64_t> right = fold(store, reads, at(node, binary.right), depth + 1);
      if (!right) return std::nullopt;
      vhdl_analyzer::IntegerResult value = vhdl_analyzer::integer_arithmetic(*code, *left, *right);
      if (!value.ok()) return std::nullopt;
      return in_range(*value);
    }
    default:
      break;
  }
  std::optional<std::int64_t> value = reads.folded(node);
  return value ? in_range(*value) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> fold_integer(environment::NodeStore& store, IntegerReads& reads,
                                         EntityRef expression) {
  return fold(store, reads, expression, 0);
}

}  // namespace elaboration::function0
