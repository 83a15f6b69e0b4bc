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
namespace op = vhdl_analyzer::op;

// Nesting deeper than this is left to the full evaluation.
constexpr int MAX_DEPTH = 32;

EntityRef at(EntityRef ref, ast_core::NodeId node) {
  return node.is_some() ? EntityRef{ref.unit, node} : EntityRef{};
}

std::optional<std::int64_t> in_range(std::int64_t value) {
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return value;
}

bool integer_class(const vhdl_analyzer::Context& context, EntityRef type) {
  if (!type.is_set()) return false;
  strings::TypeClass type_class = vhdl_analyzer::type_class_of(context, type);
  return type_class == strings::TypeClass::Integer || type_class == strings::TypeClass::UniversalInteger;
}

// The code of the predefined operation that `reference` resolved to when it is an arithmetic one whose
// parameters are all of integer types, so that its operands and its result are integers; none otherwise.
std::optional<std::uint8_t> integer_operation(const vhdl_analyzer::Context& context, EntityRef reference,
                                              std::uint8_t first, std::uint8_t last) {
  if (!reference.is_set()) return std::nullopt;
  EntityRef subprogram = vhdl_analyzer::unalias(context, reference);
  const auto* implicit = context.node(subprogram).get_if<vhdl_ast::ImplicitSubprogram>();
  if (implicit == nullptr || implicit->operation < first || implicit->operation > last) return std::nullopt;
  if (implicit->parameters.size == 0) return std::nullopt;
  for (std::uint32_t i = 0; i < implicit->parameters.size; ++i) {
    const auto* parameter =
        context.node(at(subprogram, implicit->parameters[i])).get_if<vhdl_ast::ImplicitParameter>();
    if (parameter == nullptr || !integer_class(context, parameter->type.ref)) return std::nullopt;
  }
  return static_cast<std::uint8_t>(implicit->operation);
}

class Fold {
 public:
  Fold(environment::NodeStore& store, IntegerReads& reads, IntegerOperations& operations)
      : store_(store), context_(store.context()), reads_(reads), operations_(operations) {}

  // `integer` tells that the node is known to be of an integer type, as an operand of an integer operation.
  std::optional<std::int64_t> value(EntityRef node, bool integer, int depth) {
    if (depth > MAX_DEPTH || store_.vhdl_node(node) == nullptr) return std::nullopt;
    const vhdl_ast::Node& record = context_.node(node);
    switch (record.kind()) {
      case NodeKind::ParenthesizedExpression:
        return value(at(node, record.get<vhdl_ast::ParenthesizedExpression>().expression), integer,
                     depth + 1);
      case NodeKind::NumericLiteral: {
        // An integer literal is of universal_integer.
        const auto& literal = record.get<vhdl_ast::NumericLiteral>();
        if (literal.value.kind != vhdl_ast::AbstractValue::Kind::Integer || literal.value.integer > INT32_MAX)
          return std::nullopt;
        return static_cast<std::int64_t>(literal.value.integer);
      }
      case NodeKind::SimpleName: {
        EntityRef target = vhdl_analyzer::unalias(context_, vhdl_analyzer::name_target(context_, node));
        if (!target.is_set()) return std::nullopt;
        NodeKind kind = context_.node(target).kind();
        if (kind == NodeKind::InterfaceObjectDeclaration || kind == NodeKind::ParameterSpecification) {
          // Only generics and generate parameters of integer types have values to read.
          std::optional<std::int64_t> read = reads_.generic(target);
          return read ? in_range(*read) : std::nullopt;
        }
        break;
      }
      case NodeKind::UnaryOperation: {
        const auto& unary = record.get<vhdl_ast::UnaryOperation>();
        std::optional<std::uint8_t> code = operation(node, unary.reference, op::IDENTITY, op::ABS);
        if (!code) return std::nullopt;
        std::optional<std::int64_t> operand = value(at(node, unary.operand), true, depth + 1);
        if (!operand) return std::nullopt;
        if (*code == op::NEGATE) return in_range(-*operand);
        if (*code == op::ABS) return in_range(*operand < 0 ? -*operand : *operand);
        return operand;
      }
      case NodeKind::BinaryOperation: {
        const auto& binary = record.get<vhdl_ast::BinaryOperation>();
        std::optional<std::uint8_t> code = operation(node, binary.reference, op::ADD, op::POWER);
        if (!code) return std::nullopt;
        std::optional<std::int64_t> left = value(at(node, binary.left), true, depth + 1);
        if (!left) return std::nullopt;
        std::optional<std::int64_t> right = value(at(node, binary.right), true, depth + 1);
        if (!right) return std::nullopt;
        vhdl_analyzer::IntegerResult result = vhdl_analyzer::integer_arithmetic(*code, *left, *right);
        if (!result.ok()) return std::nullopt;
        return in_range(*result);
      }
      default:
        break;
    }
    if (!integer) return std::nullopt;
    std::optional<std::int64_t> folded = reads_.folded(node);
    return folded ? in_range(*folded) : std::nullopt;
  }

 private:
  std::optional<std::uint8_t> operation(EntityRef node, EntityRef reference, std::uint8_t first,
                                        std::uint8_t last) {
    auto [entry, added] = operations_.try_emplace(node);
    if (added) entry->second = integer_operation(context_, reference, first, last);
    return entry->second;
  }

  environment::NodeStore& store_;
  vhdl_analyzer::Context& context_;
  IntegerReads& reads_;
  IntegerOperations& operations_;
};

}  // namespace

std::optional<std::int64_t> fold_integer(environment::NodeStore& store, IntegerReads& reads,
                                         IntegerOperations& operations, EntityRef expression) {
  return Fold(store, reads, operations).value(expression, false, 0);
}

}  // namespace elaboration::function0
