// Values that analysis can compute, read as run-time words and bytes.
#include "lowering/values/static_values.h"

#include "lowering/environment/generic_substitution.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/ast/node.h"

namespace lowering::values {

namespace {

// The evaluator of the outermost SharedEvaluation of the thread; none outside one.
thread_local vhdl_analyzer::Evaluator* shared_evaluator = nullptr;

// The value of a node, by the shared evaluator when it evaluates in the store's context.
vhdl_analyzer::StaticResult evaluate(environment::NodeStore& store, EntityRef node) {
  if (shared_evaluator == nullptr || &shared_evaluator->context() != &store.context())
    return vhdl_analyzer::evaluate_static(store.context(), node);
  shared_evaluator->state().budget() = vhdl_analyzer::ElementBudget();
  return vhdl_analyzer::evaluate_static(*shared_evaluator, node, 0);
}

}  // namespace

SharedEvaluation::SharedEvaluation(environment::NodeStore& store) {
  if (shared_evaluator != nullptr) return;
  evaluator_ = std::make_unique<vhdl_analyzer::Evaluator>(store.context());
  shared_evaluator = evaluator_.get();
}

SharedEvaluation::~SharedEvaluation() {
  if (evaluator_) shared_evaluator = nullptr;
}

std::optional<vhdl_analyzer::StaticValue> static_value(environment::NodeStore& store, EntityRef expression) {
  EntityRef node = environment::substitute(expression);
  if (store.vhdl_node(node) == nullptr) return std::nullopt;
  vhdl_analyzer::StaticResult result = evaluate(store, node);
  if (!result) return std::nullopt;
  return std::move(*result);
}

std::optional<vhdl_analyzer::StaticValue> static_element_value(environment::NodeStore& store,
                                                               EntityRef expression, EntityRef element_type) {
  EntityRef node = environment::substitute(expression);
  const vhdl_ast::Node* read = store.vhdl_node(node);
  if (read == nullptr) return std::nullopt;
  std::optional<vhdl_analyzer::Evaluator> own;
  vhdl_analyzer::Evaluator* evaluator = shared_evaluator;
  if (evaluator == nullptr || &evaluator->context() != &store.context())
    evaluator = &own.emplace(store.context());
  evaluator->state().budget() = vhdl_analyzer::ElementBudget();
  vhdl_ast::NodeKind kind = read->kind();
  bool literal = kind == vhdl_ast::NodeKind::StringLiteral || kind == vhdl_ast::NodeKind::BitStringLiteral ||
                 kind == vhdl_ast::NodeKind::CharacterLiteral || kind == vhdl_ast::NodeKind::Aggregate;
  vhdl_analyzer::StaticResult result = literal
                                           ? vhdl_analyzer::literal_of_type(*evaluator, node, element_type)
                                           : vhdl_analyzer::evaluate_node(*evaluator, node, 0);
  if (!result) return std::nullopt;
  return std::move(*result);
}

std::uint64_t scalar_word(const vhdl_analyzer::ScalarValue& scalar) {
  return scalar.kind == vhdl_analyzer::ScalarKind::Enumeration ? scalar.position : scalar.payload;
}

std::optional<std::uint64_t> static_scalar(environment::NodeStore& store, EntityRef expression) {
  std::optional<vhdl_analyzer::StaticValue> value = static_value(store, expression);
  if (!value || !value->is_scalar()) return std::nullopt;
  return scalar_word(value->scalar());
}

std::optional<std::string> static_string(FunctionLowering& lowering, EntityRef expression) {
  std::optional<vhdl_analyzer::StaticValue> value = static_value(lowering, expression);
  if (!value || !value->is_array()) return std::nullopt;
  std::string bytes;
  bytes.reserve(value->size());
  for (const vhdl_analyzer::StaticValue& element : value->elements()) {
    if (!element.is_scalar(vhdl_analyzer::ScalarKind::Enumeration) || element.scalar().position > 0xFF)
      return std::nullopt;
    bytes += static_cast<char>(element.scalar().position);
  }
  return bytes;
}

}  // namespace lowering::values
