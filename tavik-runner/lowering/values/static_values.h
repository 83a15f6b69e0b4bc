// Values that analysis can compute: a scalar expression folded to its word, a string to its bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lowering/context/function_lowering.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {
class Evaluator;
}

namespace lowering::values {

// While one lives, the static values asked on its thread of the same analyzer context come from one
// evaluator, which remembers the nodes it evaluated: lowering an expression asks for the value of each of its
// nodes, and a node beneath one already asked for (a link of a long operator chain) is then found, not
// evaluated again. Each question still has a fresh element budget. A scope inside another one keeps the outer
// one's.
class SharedEvaluation {
 public:
  explicit SharedEvaluation(environment::NodeStore& store);
  ~SharedEvaluation();
  SharedEvaluation(const SharedEvaluation&) = delete;
  SharedEvaluation& operator=(const SharedEvaluation&) = delete;

 private:
  std::unique_ptr<vhdl_analyzer::Evaluator> evaluator_;  // none in an inner scope
};

// The static value of an expression, or none when analysis cannot compute it.
std::optional<vhdl_analyzer::StaticValue> static_value(environment::NodeStore& store, EntityRef expression);
inline std::optional<vhdl_analyzer::StaticValue> static_value(FunctionLowering& lowering,
                                                              EntityRef expression) {
  return static_value(lowering.context.store, expression);
}

// The static value of an element of a large table, or none: a literal or an aggregate read as a value of
// `element_type`, another expression as itself. The shared evaluator does not remember the element itself,
// so a table of many literals keeps no value of each.
std::optional<vhdl_analyzer::StaticValue> static_element_value(environment::NodeStore& store,
                                                               EntityRef expression, EntityRef element_type);

// The run-time word of a static scalar: integer and physical values, float bits, enumeration positions.
std::uint64_t scalar_word(const vhdl_analyzer::ScalarValue& scalar);

// The word of a static scalar expression, or none.
std::optional<std::uint64_t> static_scalar(environment::NodeStore& store, EntityRef expression);
inline std::optional<std::uint64_t> static_scalar(FunctionLowering& lowering, EntityRef expression) {
  return static_scalar(lowering.context.store, expression);
}

// The bytes of a static one-dimensional array of enumeration values (a string), or none.
std::optional<std::string> static_string(FunctionLowering& lowering, EntityRef expression);

}  // namespace lowering::values
