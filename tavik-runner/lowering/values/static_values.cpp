// Values that analysis can compute, read as run-time words and bytes.
#include "lowering/values/static_values.h"

#include "lowering/environment/generic_substitution.h"
#include "vhdl/analyzer/evaluate_static.h"

namespace lowering::values {

std::optional<vhdl_analyzer::StaticValue> static_value(environment::NodeStore& store, EntityRef expression) {
  EntityRef node = environment::substitute(expression);
  if (store.vhdl_node(node) == nullptr) return std::nullopt;
  vhdl_analyzer::StaticResult result = vhdl_analyzer::evaluate_static(store.context(), node);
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
