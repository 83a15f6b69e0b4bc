// Internal errors of the lowering: states of the analysed design that analysis rules out, carried as a
// message to the step that asked.
#pragma once

#include <string>

#include "lowering/environment/node_store.h"

namespace lowering {

struct InternalError {
  std::string message;

  static InternalError of(const environment::NodeError& error) { return InternalError{error.message()}; }
  friend bool operator==(const InternalError&, const InternalError&) = default;
};

template <class T>
using Internal = util::Result<T, InternalError>;

// The node, or "<ref> does not resolve" and "<ref> is an error node".
inline Internal<const vhdl_ast::Node*> read_node(environment::NodeStore& store, ast_core::EntityRef ref) {
  auto node = store.read(ref);
  if (!node.ok()) return util::Err{InternalError::of(node.error())};
  return *node;
}

}  // namespace lowering
