// Process functions.
#include "lowering/processes/process_function.h"

#include "lowering/composites/element_lookups.h"
#include "lowering/context/outer_slots.h"
#include "lowering/control/statements.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/name_analyses.h"
#include "lowering/expressions/path_segments.h"
#include "lowering/processes/declarations.h"
#include "lowering/processes/shared_processes.h"
#include "lowering/processes/signal_subtype_layouts.h"
#include "lowering/sensitivity/called_reads.h"
#include "lowering/sensitivity/called_waits.h"
#include "lowering/sensitivity/statement_reads.h"
#include "lowering/signals/signal_access.h"
#include "lowering/signals/static_waits.h"
#include "vhdl/ast/node.h"

namespace lowering::processes {

void forget_nested_subprograms(LoweringContext& context, EntityRef process) {
  std::erase_if(context.subprograms, [&](const auto& entry) {
    return lies_inside(context.store, entry.first, process, context.package_instance_homes);
  });
  std::erase_if(context.pending_subprograms, [&](EntityRef body) {
    return lies_inside(context.store, body, process, context.package_instance_homes);
  });
  // The constructors of its protected types reach the frame too.
  std::erase_if(context.protected_types, [&](const auto& entry) {
    return lies_inside(context.store, entry.first, process, context.package_instance_homes);
  });
}

namespace {

// A process with the sensitivity list `all` cannot wake on what a subprogram of another design unit reads.
LoweringError foreign_read_error(FunctionLowering& lowering, const sensitivity::CalledReads& called) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef name = called.foreign_read;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  bool implicit = node != nullptr && node->kind() == vhdl_ast::NodeKind::AttributeName;
  if (implicit) name = EntityRef{name.unit, node->get<vhdl_ast::AttributeName>().prefix};
  EntityRef signal = environment::try_name_target(store, environment::designator_root(store, name));
  auto quoted = [](std::optional<std::string> text) { return "\"" + text.value_or("") + "\""; };
  return lowering.error_at(called.foreign_read,
                           "a process with the sensitivity list all calls the subprogram " +
                               quoted(expressions::declared_name_text(store, called.foreign_callee)) +
                               " of another design unit, which reads " +
                               (implicit ? "an implicit signal of the signal " : "the signal ") +
                               quoted(expressions::designator_text(store, signal)));
}

// A process with a sensitivity list cannot wait, not even in a procedure whose body analysis did not see.
LoweringError called_wait_error(FunctionLowering& lowering, const sensitivity::CalledWait& found) {
  return lowering.error_at(
      found.call, "a process with a sensitivity list calls the procedure \"" +
                      expressions::declared_name_text(lowering.context.store, found.callee).value_or("") +
                      "\", which reaches a wait statement");
}

LoweringResult<std::uint32_t> lower_new_process(
    LoweringContext& context, EntityRef process, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers) {
  std::uint32_t function_id = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{function_id}, scope, 0, 0);
  lowering.process = process;
  collect_signal_subtype_layouts(lowering, process);
  // A process runs only in simulation, where its lookups and signal reads cannot fail.
  lowering.builder.simulation_only = true;
  lowering.frame = process;
  lowering.drivers = std::move(drivers);
  // The subprograms declared in the process reach this instance's frame and drivers: lowered for an
  // instance before, they are lowered again.
  if (context.frame_bindings.contains(process)) forget_nested_subprograms(context, process);
  FunctionLowering::LocationScope location(lowering, process);
  auto node = lowering.node(process);
  if (!node) return util::Err{std::move(node).error()};
  const auto& statement = (*node)->get<vhdl_ast::ProcessStatement>();
  auto declarations = lower_frame_declarations(lowering, process.unit, statement.declarations.items());
  if (!declarations) return util::Err{std::move(declarations).error()};
  context.frame_bindings.insert_or_assign(process, lowering.bindings);
  std::uint32_t declared_locals = lowering.builder.locals;
  // The bindings that nested code receives hold only locals made so far.
  lowering.builder.nested_reach = declared_locals;
  mir::InstructionId start = lowering.next_id();
  auto body = control::lower_statement_list(lowering, process.unit, statement.statements.items());
  if (!body) return util::Err{std::move(body).error()};
  if (statement.sensitivity.kind != vhdl_ast::ProcessSensitivity::Kind::None) {
    sensitivity::CalledWait waits = sensitivity::called_wait(context, process);
    if (waits.wait.is_set()) return util::Err{called_wait_error(lowering, waits)};
    std::vector<EntityRef> names;
    if (statement.sensitivity.kind == vhdl_ast::ProcessSensitivity::Kind::List) {
      for (ast_core::NodeId id : statement.sensitivity.names) names.push_back(EntityRef{process.unit, id});
    } else {
      std::vector<EntityRef> statements;
      for (ast_core::NodeId id : statement.statements) statements.push_back(EntityRef{process.unit, id});
      auto reads = sensitivity::statement_reads(context.store, statements);
      if (!reads)
        return util::Err{lowering.not_supported(process, "process (all) over statements of this kind")};
      // The subprograms that the process calls wake it on what they read.
      std::vector<EntityRef> callers = statements;
      for (ast_core::NodeId id : statement.declarations.items())
        callers.push_back(EntityRef{process.unit, id});
      auto called = sensitivity::called_reads(context, process.unit, callers);
      if (!called)
        return util::Err{lowering.not_supported(process, "process (all) calling subprograms of this kind")};
      if (called->foreign_read.is_set()) return util::Err{foreign_read_error(lowering, *called)};
      reads->insert(reads->end(), called->names.begin(), called->names.end());
      // A name read with an index that is not static, such as a loop parameter, stands for its whole
      // longest static prefix.
      for (EntityRef read : *reads)
        for (EntityRef found : signals::signal_names_read(lowering, read))
          names.push_back(expressions::longest_static_prefix(context.store, found));
    }
    mir::WaitTriggers triggers;
    mir::WaitSiteId site = context.next_wait_site();
    auto on = signals::wait_triggers(lowering, site, names);
    if (!on) return util::Err{std::move(on).error()};
    triggers.dynamic = std::move(*on);
    lowering.push(mir::ins::Wait{triggers, site, lowering.site(), std::nullopt});
  }
  lowering.push(mir::ins::Jump{start});
  composites::merge_element_lookups(lowering.builder, declared_locals);
  context.module.functions.define(function_id, lowering.builder.finish_retaining());
  if (!lowering.static_waits.empty()) context.static_waits[function_id] = std::move(lowering.static_waits);
  return function_id;
}

}  // namespace

LoweringResult<std::uint32_t> lower_process(
    LoweringContext& context, EntityRef process, std::uint32_t scope,
    std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers) {
  context.process_drivers.insert_or_assign(process, drivers);
  return shared_process(context, process, scope, drivers,
                        [&] { return lower_new_process(context, process, scope, drivers); });
}

}  // namespace lowering::processes
