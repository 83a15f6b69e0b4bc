// Processes that never suspend.
#include "elaboration/endless_processes.h"

#include <vector>

#include "elaboration/warnings.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

// Whether some statement may suspend the process: a wait statement, or a procedure call, whatever it calls.
bool may_suspend(environment::NodeStore& store, EntityRef statement,
                 const vhdl_ast::ProcessStatement& process) {
  std::vector<ast_core::NodeId> work(process.statements.begin(), process.statements.end());
  while (!work.empty()) {
    ast_core::NodeId id = work.back();
    work.pop_back();
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{statement.unit, id});
    if (node == nullptr) return true;  // what cannot be read is no reason to warn
    if (node->kind() == NodeKind::WaitStatement || node->kind() == NodeKind::ProcedureCallStatement)
      return true;
    vhdl_ast::visit_children(*node, [&](ast_core::NodeId child) { work.push_back(child); });
  }
  return false;
}

}  // namespace

void warn_if_endless(Environment& environment, std::uint32_t scope, EntityRef statement,
                     const vhdl_ast::ProcessStatement& process) {
  if (process.sensitivity.kind != vhdl_ast::ProcessSensitivity::Kind::None) return;
  if (!environment.checked_processes.insert(statement).second ||
      may_suspend(environment.store, statement, process))
    return;
  warn_at(environment, scope, statement,
          "the process has neither a sensitivity list nor a wait statement: it never suspends, so the "
          "simulation never gets past its initialization");
}

}  // namespace elaboration
