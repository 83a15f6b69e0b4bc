// Views that turn a node of a family (expressions, actuals, statements, design units, named entities)
// into a numbered alternative.
#pragma once

#include <cstdint>
#include <optional>

#include "vhdl/ast/node.h"

namespace vhdl_ast {

// The alternative number and the node it views; the node's payload is read with Node::get.
struct NodeView {
  std::uint8_t alternative = 0;
  const Node* node = nullptr;
};

std::optional<NodeView> as_expression(const Node& node);
std::optional<NodeView> as_actual(const Node& node);
std::optional<NodeView> as_sequential_statement(const Node& node);
std::optional<NodeView> as_design_unit_root(const Node& node);
// Named kinds and Error; none for the 85 other kinds.
std::optional<NodeView> as_entity(const Node& node);

// Alternative numbers of the last alternative (Error) of each view.
inline constexpr std::uint8_t EXPRESSION_ERROR = 28;
inline constexpr std::uint8_t ACTUAL_ERROR = 31;
inline constexpr std::uint8_t SEQUENTIAL_STATEMENT_ERROR = 21;
inline constexpr std::uint8_t DESIGN_UNIT_ROOT_ERROR = 7;
inline constexpr std::uint8_t NAMED_ENTITY_ERROR = 67;

}  // namespace vhdl_ast
