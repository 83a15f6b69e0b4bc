// Equivalent processes of concurrent statements.
#include "lowering/processes/equivalent_processes.h"

#include "lowering/control/statements.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/expression_values.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

namespace {

using Done = LoweringResult<util::Unit>;

// Adds the names of the signals that the node reads.
void add_reads(FunctionLowering& lowering, ast_core::UnitId unit, ast_core::NodeId node,
               std::vector<EntityRef>& names) {
  if (!node.is_some()) return;
  std::vector<EntityRef> found = signals::signal_names_read(lowering, EntityRef{unit, node});
  names.insert(names.end(), found.begin(), found.end());
}

void add_waveform_reads(FunctionLowering& lowering, ast_core::UnitId unit, const vhdl_ast::NodeList& waveform,
                        std::vector<EntityRef>& names) {
  for (ast_core::NodeId id : waveform) add_reads(lowering, unit, id, names);
}

// `target <= w1 when c1 else w2 when c2 else w3;` as an if statement over the waveforms.
Done lower_conditional(FunctionLowering& lowering, EntityRef at,
                       const vhdl_ast::ConcurrentConditionalSignalAssignment& assignment,
                       std::vector<EntityRef>& names) {
  environment::NodeStore& store = lowering.context.store;
  std::vector<mir::InstructionId> to_end;
  for (ast_core::NodeId id : assignment.waveforms) {
    const vhdl_ast::Node* node = store.vhdl_node(EntityRef{at.unit, id});
    const auto* branch = node != nullptr ? node->get_if<vhdl_ast::ConditionalWaveform>() : nullptr;
    if (branch == nullptr) return util::Err{lowering.not_supported(at, "conditional waveforms of this kind")};
    add_waveform_reads(lowering, at.unit, branch->waveform, names);
    std::optional<mir::InstructionId> skip;
    std::optional<ScalarValue> condition;
    if (branch->condition.is_some()) {
      add_reads(lowering, at.unit, branch->condition, names);
      auto value = values::lower_scalar(lowering, EntityRef{at.unit, branch->condition});
      if (!value) return util::Err{std::move(value).error()};
      if (value->is_immediate() && value->immediate_word() == 0) continue;
      if (value->is_local()) {
        condition = *value;
        skip = lowering.push(mir::ins::Invalid{});
      }
    }
    Done assigned =
        signals::lower_signal_assignment(lowering, at, assignment.target, assignment.delay, branch->waveform);
    if (!assigned) return assigned;
    if (!skip) break;
    to_end.push_back(lowering.push(mir::ins::Invalid{}));
    lowering.builder.replace(*skip, mir::ins::Branch{lowering.next_id(), *condition, true});
  }
  for (mir::InstructionId jump : to_end) lowering.builder.replace(jump, mir::ins::Jump{lowering.next_id()});
  return util::Unit{};
}

}  // namespace

LoweringResult<std::uint32_t> lower_equivalent_process(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers) {
  std::uint32_t function_id = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{function_id}, scope, 0, 0);
  lowering.process = statement;
  lowering.drivers = std::move(drivers);
  FunctionLowering::LocationScope location(lowering, statement);
  auto node = lowering.node(statement);
  if (!node) return util::Err{std::move(node).error()};
  mir::InstructionId start = lowering.next_id();
  std::vector<EntityRef> names;
  Done body = util::Unit{};
  if (const auto* simple = (*node)->get_if<vhdl_ast::ConcurrentSimpleSignalAssignment>()) {
    if (simple->guarded) return util::Err{lowering.not_supported(statement, "guarded signal assignments")};
    add_waveform_reads(lowering, statement.unit, simple->waveform, names);
    body = signals::lower_signal_assignment(lowering, statement, simple->target, simple->delay,
                                            simple->waveform);
  } else if (const auto* conditional = (*node)->get_if<vhdl_ast::ConcurrentConditionalSignalAssignment>()) {
    if (conditional->guarded)
      return util::Err{lowering.not_supported(statement, "guarded signal assignments")};
    body = lower_conditional(lowering, statement, *conditional, names);
  } else if (const auto* assertion = (*node)->get_if<vhdl_ast::ConcurrentAssertionStatement>()) {
    add_reads(lowering, statement.unit, assertion->condition, names);
    add_reads(lowering, statement.unit, assertion->report, names);
    add_reads(lowering, statement.unit, assertion->severity, names);
    body = control::lower_assertion(lowering, statement, assertion->condition, assertion->report,
                                    assertion->severity);
  } else {
    return util::Err{lowering.not_supported(statement, "concurrent statements of this kind")};
  }
  if (!body) return util::Err{std::move(body).error()};
  mir::WaitTriggers triggers;
  auto on = signals::wait_signals(lowering, names);
  if (!on) return util::Err{std::move(on).error()};
  triggers.dynamic = std::move(*on);
  lowering.push(mir::ins::Wait{triggers, context.next_wait_site(), lowering.site(), std::nullopt});
  lowering.push(mir::ins::Jump{start});
  context.module.functions.define(function_id, lowering.builder.finish());
  return function_id;
}

}  // namespace lowering::processes
