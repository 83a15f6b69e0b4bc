#include "vhdl/analyzer/calls/callees.h"

#include <type_traits>

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

EntityRef callee_of(const Context& context, EntityRef node) {
  EntityRef callee;
  context.node(node).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::FunctionCall> ||
                  std::is_same_v<P, vhdl_ast::ProcedureCallStatement> ||
                  std::is_same_v<P, vhdl_ast::ConcurrentProcedureCallStatement> ||
                  std::is_same_v<P, vhdl_ast::UnaryOperation> ||
                  std::is_same_v<P, vhdl_ast::BinaryOperation> ||
                  std::is_same_v<P, vhdl_ast::ImplicitCondition>) {
      callee = payload.reference;
    }
    if constexpr (std::is_same_v<P, vhdl_ast::FunctionCall> || std::is_same_v<P, vhdl_ast::ApplyArguments> ||
                  std::is_same_v<P, vhdl_ast::CallFunction>) {
      if (!callee.is_set() && payload.resolution.state == 1) callee = payload.resolution.ref;
    }
  });
  if (!callee.is_set() || context.kind(callee) == NodeKind::Error) return {};
  return context.subprogram_entity(callee).has_value() ? callee : EntityRef{};
}

NodeId statement_call(const Node& node) {
  if (const auto* statement = node.get_if<vhdl_ast::ProcedureCallStatement>()) return statement->call;
  if (const auto* statement = node.get_if<vhdl_ast::ConcurrentProcedureCallStatement>())
    return statement->call;
  return NodeId{};
}

bool is_function_call(const Context& context, EntityRef node) {
  NodeKind kind = context.kind(node);
  return kind != NodeKind::ProcedureCallStatement && kind != NodeKind::ConcurrentProcedureCallStatement;
}

bool is_impure_function(const Context& context, EntityRef subprogram) {
  if (!subprogram.is_set()) return false;
  bool impure = false;
  context.node(unalias(context, subprogram)).visit([&](const auto& payload) {
    if constexpr (requires {
                    payload.is_function;
                    payload.purity;
                  })
      impure = payload.is_function && payload.purity == vhdl_ast::Purity::Impure;
  });
  return impure;
}

}  // namespace vhdl_analyzer
