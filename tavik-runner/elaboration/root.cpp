// The root design entity.
#include "elaboration/root.h"

#include "elaboration/signals.h"
#include "lowering/calls/subprograms.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/processes/equivalent_processes.h"
#include "lowering/processes/process_function.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

using Outcome = util::Result<util::Unit, ElaborationError>;

// What users call each kind of concurrent statement that is not elaborated yet.
std::string_view concurrent_phrase(NodeKind kind) {
  switch (kind) {
    case NodeKind::BlockStatement:
      return "block statements";
    case NodeKind::ConcurrentProcedureCallStatement:
      return "concurrent procedure calls";
    case NodeKind::ConcurrentAssertionStatement:
      return "concurrent assertions";
    case NodeKind::ConcurrentSimpleSignalAssignment:
    case NodeKind::ConcurrentConditionalSignalAssignment:
    case NodeKind::ConcurrentSelectedSignalAssignment:
      return "concurrent signal assignments";
    case NodeKind::ComponentInstantiationStatement:
      return "component and entity instances";
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return "generate statements";
    default:
      return "concurrent statements of this kind";
  }
}

// Declarations that elaboration must act on; the others (types, subtypes, subprograms, components,
// attributes, use clauses) are read when something uses them.
std::optional<std::string_view> declaration_phrase(NodeKind kind) {
  switch (kind) {
    case NodeKind::ConstantDeclaration:
      return "constant declarations in design entities";
    case NodeKind::VariableDeclaration:
      return "shared variables";
    case NodeKind::FileDeclaration:
      return "file declarations in design entities";
    case NodeKind::AliasDeclaration:
      return "alias declarations in design entities";
    case NodeKind::PackageInstantiationDeclaration:
      return "package instantiations in design entities";
    case NodeKind::DisconnectionSpecification:
      return "disconnection specifications";
    default:
      return std::nullopt;
  }
}

Outcome elaborate_declarations(Environment& environment, ast_core::UnitId unit,
                               const vhdl_ast::NodeList& items, std::uint32_t scope) {
  for (ast_core::NodeId id : items) {
    EntityRef item{unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(item);
    if (node == nullptr) continue;
    if (node->kind() == NodeKind::SignalDeclaration) {
      if (auto done = elaborate_signal(environment, item, scope); !done) return done;
      continue;
    }
    if (std::optional<std::string_view> phrase = declaration_phrase(node->kind()))
      return util::Err{environment.lowering.not_supported(item, scope, *phrase)};
  }
  return util::Unit{};
}

Outcome elaborate_statements(Environment& environment, ast_core::UnitId unit,
                             const vhdl_ast::NodeList& statements, std::uint32_t scope) {
  for (ast_core::NodeId id : statements) {
    EntityRef statement{unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(statement);
    if (node == nullptr) continue;
    if (const auto* process = node->get_if<vhdl_ast::ProcessStatement>()) {
      auto process_id = runtime::module::id_of(environment.module.processes.size());
      auto drivers = process_drivers(environment, statement, scope, process_id);
      if (!drivers) return util::Err{std::move(drivers).error()};
      auto function =
          lowering::processes::lower_process(environment.lowering, statement, scope, std::move(*drivers));
      if (!function) return util::Err{std::move(function).error()};
      environment.module.add_process({0, scope, *function, 0, process->postponed});
      if (auto drained = lowering::calls::drain_pending(environment.lowering, scope); !drained)
        return util::Err{std::move(drained).error()};
      continue;
    }
    std::optional<std::pair<EntityRef, bool>> target;
    bool postponed = false;
    if (const auto* simple = node->get_if<vhdl_ast::ConcurrentSimpleSignalAssignment>()) {
      target = std::pair{EntityRef{unit, simple->target},
                         simple->delay.kind != vhdl_ast::DelayMechanism::Kind::None};
      postponed = simple->postponed;
    } else if (const auto* conditional = node->get_if<vhdl_ast::ConcurrentConditionalSignalAssignment>()) {
      target = std::pair{EntityRef{unit, conditional->target}, true};
      postponed = conditional->postponed;
    } else if (const auto* assertion = node->get_if<vhdl_ast::ConcurrentAssertionStatement>()) {
      postponed = assertion->postponed;
    } else {
      return util::Err{environment.lowering.not_supported(statement, scope, concurrent_phrase(node->kind()))};
    }
    auto process_id = runtime::module::id_of(environment.module.processes.size());
    std::vector<std::pair<EntityRef, bool>> targets;
    if (target) targets.push_back(*target);
    auto drivers = target_drivers(environment, targets, scope, process_id);
    if (!drivers) return util::Err{std::move(drivers).error()};
    auto function = lowering::processes::lower_equivalent_process(environment.lowering, statement, scope,
                                                                  std::move(*drivers));
    if (!function) return util::Err{std::move(function).error()};
    environment.module.add_process({0, scope, *function, 0, postponed});
    if (auto drained = lowering::calls::drain_pending(environment.lowering, scope); !drained)
      return util::Err{std::move(drained).error()};
  }
  return util::Unit{};
}

}  // namespace

Outcome elaborate_root(Environment& environment, const TopUnit& top) {
  const vhdl_ast::Node* entity_node = environment.store.vhdl_node(top.entity);
  const vhdl_ast::Node* architecture_node = environment.store.vhdl_node(top.architecture);
  if (entity_node == nullptr || architecture_node == nullptr)
    return util::Err{ElaborationError{runtime::module::OtherError{"the top design unit cannot be read"}}};
  const auto& entity = entity_node->get<vhdl_ast::EntityDeclaration>();
  const auto& architecture = architecture_node->get<vhdl_ast::ArchitectureBody>();
  std::uint32_t scope =
      environment.add_scope(":" + environment::identifier_text(entity.name.identifier) + ":");
  if (!entity.generics.empty())
    return util::Err{environment.lowering.not_supported(EntityRef{top.entity.unit, entity.generics[0]}, scope,
                                                        "generics of the top design entity")};
  if (!entity.ports.empty())
    return util::Err{environment.lowering.not_supported(EntityRef{top.entity.unit, entity.ports[0]}, scope,
                                                        "ports of the top design entity")};
  if (auto done = elaborate_declarations(environment, top.entity.unit, entity.declarations, scope); !done)
    return done;
  if (auto done =
          elaborate_declarations(environment, top.architecture.unit, architecture.declarations, scope);
      !done)
    return done;
  if (auto done = elaborate_statements(environment, top.entity.unit, entity.statements, scope); !done)
    return done;
  return elaborate_statements(environment, top.architecture.unit, architecture.statements, scope);
}

}  // namespace elaboration
