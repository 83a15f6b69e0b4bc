#include "vhdl/analyzer/statements.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "vhdl/analyzer/associations/instance_maps.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/configurations/binding_indication.h"
#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/interface_lists.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/maps.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/statements/assignments.h"
#include "vhdl/analyzer/statements/expressions.h"
#include "vhdl/analyzer/statements/sequential.h"
#include "vhdl/analyzer/statements/staticness.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"
#include "vhdl/ast/traversal.h"
#include "vhdl/ast/views.h"
#include "vhdl/parser/parser.h"

namespace vhdl_analyzer {

namespace {

std::vector<NodeId> copy_list(const vhdl_ast::NodeList& list) { return {list.begin(), list.end()}; }

SmallList<NodeId, 8> children_of(const Context& context, NodeId node) {
  SmallList<NodeId, 8> out;
  vhdl_ast::visit_children(context.current().node(node), [&](NodeId child) { out.push_back(child); });
  return out;
}

bool is_statement(const Context& context, NodeId node) {
  EntityRef ref = context.here(node);
  return context.kind(ref) != NodeKind::Error &&
         (context.concurrent_statement(ref).has_value() || context.sequential_statement(ref).has_value() ||
          context.kind(ref) == NodeKind::GenerateStatementBody);
}

void analyze_statement(Context& context, NodeId node);

constexpr std::size_t MAX_LABELLED_STATEMENTS = 1'000'000;

// Whether a protected type body encloses the point of analysis: one of the open regions belongs to it.
bool within_protected_body(Context& context) {
  for (const DeclarativeRegion& region : context.regions().regions())
    for (EntityRef owner : region.owners)
      if (context.kind(owner) == NodeKind::ProtectedTypeBody) return true;
  return false;
}

bool is_signal_assignment(NodeKind kind) {
  switch (kind) {
    case NodeKind::SimpleWaveformAssignment:
    case NodeKind::SimpleForceAssignment:
    case NodeKind::SimpleReleaseAssignment:
    case NodeKind::ConditionalWaveformAssignment:
    case NodeKind::ConditionalForceAssignment:
    case NodeKind::SelectedWaveformAssignment:
    case NodeKind::SelectedForceAssignment:
      return true;
    default:
      return false;
  }
}

// A process of an entity's statement part: every signal assignment in it is reported, every resolved call
// in it is checked later through the called bodies.
void check_passive_process(Context& context, NodeId process) {
  std::vector<NodeId> work{process};
  std::unordered_set<std::uint32_t> statement_calls;
  while (!work.empty()) {
    NodeId node = work.back();
    work.pop_back();
    const Node& record = context.current().node(node);
    if (is_signal_assignment(record.kind()))
      statements::report_at_first_line(context, node, VhdlDiagnosticKind::NotPassive);
    if (NodeId call = statement_call(record); call.is_some()) statement_calls.insert(call.value);
    if (!statement_calls.contains(node.value) && callee_of(context, context.here(node)).is_set())
      context.deferred_call_checks().push_back({DeferredCallKind::Passive, NodeId{}, node});
    std::size_t first_child = work.size();
    vhdl_ast::visit_children(context.current().node(node), [&](NodeId child) { work.push_back(child); });
    std::reverse(work.begin() + static_cast<std::ptrdiff_t>(first_child), work.end());
  }
}

// The generics and the ports of an entity or component, as references into its unit.
std::pair<std::vector<EntityRef>, std::vector<EntityRef>> interface_lists(const Context& context,
                                                                          EntityRef unit) {
  std::pair<std::vector<EntityRef>, std::vector<EntityRef>> out;
  auto fill = [&](const vhdl_ast::NodeList& generics, const vhdl_ast::NodeList& ports) {
    for (NodeId generic : generics) out.first.push_back(EntityRef{unit.unit, generic});
    for (NodeId port : ports) out.second.push_back(EntityRef{unit.unit, port});
  };
  const Node& node = context.node(unit);
  if (const auto* entity = node.get_if<vhdl_ast::EntityDeclaration>()) fill(entity->generics, entity->ports);
  if (const auto* component = node.get_if<vhdl_ast::ComponentDeclaration>())
    fill(component->generics, component->ports);
  return out;
}

// The entity a configuration declaration configures; none when its entity name is not resolved.
EntityRef configured_entity(const Context& context, EntityRef configuration) {
  const auto* declaration = context.node(configuration).get_if<vhdl_ast::ConfigurationDeclaration>();
  if (declaration == nullptr) return {};
  EntityRef entity = name_target(context, EntityRef{configuration.unit, declaration->entity_name});
  return context.kind(entity) == NodeKind::EntityDeclaration ? entity : EntityRef{};
}

// An instantiated unit's name that binds to nothing: an expanded name is resolved as in an expression,
// which reports what it lacks; a simple name that no declaration matches is undefined, and one that two
// use clauses make visible is ambiguous. The error, else
// what the expanded name denotes; none when the name is not surely wrong.
EntityRef report_unbound_unit_name(Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  if (node.kind() == NodeKind::SelectedName) {
    Expectation any = Expectation::of(Expectation::Tag::Any);
    InterpretationResult meaning = resolve::resolve_expression(context, name, std::span(&any, 1));
    if (meaning.tag == InterpretationResult::Tag::Entity) return meaning.entity;
    return resolve::bound_error(context, name);
  }
  const auto* simple = node.get_if<vhdl_ast::SimpleName>();
  if (simple == nullptr) return EntityRef{};
  // Units of one name made visible by two use clauses hide each other: the name denotes neither.
  return report_if_hidden_or_undeclared(context, name, Designator::of(simple->identifier));
}

// What an instantiated unit's name denotes when it is of the expected kind (a configuration stands for
// the entity it configures); an error when it is not, reported here unless the name was erroneous already.
// None when the name denotes nothing certain.
EntityRef instantiated_unit(Context& context, const vhdl_ast::InstantiatedUnit& unit) {
  EntityRef target = unit.name.is_some() ? bind_name_by_lookup(context, unit.name) : EntityRef{};
  if (!target.is_set() && unit.name.is_some()) target = report_unbound_unit_name(context, unit.name);
  if (!target.is_set() || context.kind(target) == NodeKind::Error) return target;
  using Kind = vhdl_ast::InstantiatedUnit::Kind;
  NodeKind found = context.kind(target);
  if (unit.kind == Kind::Component && found == NodeKind::ComponentDeclaration) return target;
  if (unit.kind == Kind::Entity && found == NodeKind::EntityDeclaration) return target;
  if (unit.kind == Kind::Configuration && found == NodeKind::ConfigurationDeclaration)
    return configured_entity(context, target);
  vhdl_ast::EntityClass expected = unit.kind == Kind::Component ? vhdl_ast::EntityClass::Component
                                   : unit.kind == Kind::Entity  ? vhdl_ast::EntityClass::Entity
                                                                : vhdl_ast::EntityClass::Configuration;
  EntityRef error = context.report_error(context.node_span(unit.name), VhdlDiagnosticKind::WrongClass, {},
                                         vhdl_diagnostic::WrongClass{expected});
  resolve::maps::mark_subtree(context, unit.name, error);
  return error;
}

// An instance of a component, an entity or a configuration: its maps are matched to the formals of what
// it instantiates. When that is erroneous the maps are bound to the error; when it is not certain, their
// names are only bound.
void analyze_component_instantiation(Context& context, NodeId node) {
  const auto& statement = context.current().node(node).get<vhdl_ast::ComponentInstantiationStatement>();
  vhdl_ast::InstantiatedUnit unit = statement.unit;
  std::vector<NodeId> generic_map = copy_list(statement.generic_map);
  std::vector<NodeId> port_map = copy_list(statement.port_map);
  EntityRef target = instantiated_unit(context, unit);
  if (!target.is_set() || context.kind(target) == NodeKind::Error) {
    for (const std::vector<NodeId>* map : {&generic_map, &port_map}) {
      for (NodeId element : *map) {
        if (target.is_set())
          resolve::maps::mark_subtree(context, element, target);
        else
          resolve_names(context, element);
      }
    }
    return;
  }
  auto [generics, ports] = interface_lists(context, target);
  std::vector<resolve::maps::MapRecord> records =
      associations::resolve_instance_maps(context, node, generics, ports, generic_map, port_map);
  // A component bound by default takes the defaults of its entity's generic subprograms here.
  std::vector<EntityRef> unbound;
  if (context.kind(target) == NodeKind::ComponentDeclaration)
    unbound = configurations::default_binding_box_candidates(context, node, target, records);
  resolve::maps::keep_subprogram_actuals(context, node, records, unbound);
}

void analyze_items_and_statements(Context& context, NodeId owner, const std::vector<NodeId>& items,
                                  const std::vector<NodeId>& statements) {
  EntityRef self = context.here(owner);
  context.regions().push(std::span(&self, 1));
  declare_concurrent_labels(context, statements);
  for (NodeId item : items) declarations::analyze_declarative_item(context, item);
  for (NodeId statement : statements) analyze_statement(context, statement);
  RegionStack::pop(context, owner);
}

// The implicit signal GUARD of a block with a guard expression, declared in the block's region.
void declare_guard_signal(Context& context, NodeId block, NodeId guard) {
  EntityRef boolean = context.standard(StandardSlot::Boolean);
  if (!boolean.unit.is_some()) return;
  vhdl_ast::ImplicitSignal signal;
  signal.name = Designator::of(names::Identifier::basic("GUARD").copy_to(context.current().arena()));
  signal.attribute = 255;
  signal.type = vhdl_ast::AlwaysRef{boolean};
  signal.origin = vhdl_ast::Origin{context.here(block)};
  NodeId id = context.current().push(signal, context.node_span(guard));
  declarations::declare_node(context, id);
}

void analyze_process(Context& context, NodeId node) {
  const auto& process = context.current().node(node).get<vhdl_ast::ProcessStatement>();
  vhdl_ast::ProcessSensitivity::Kind sensitivity = process.sensitivity.kind;
  std::vector<NodeId> names = copy_list(process.sensitivity.names);
  std::vector<NodeId> items = copy_list(process.declarations);
  std::vector<NodeId> statements = copy_list(process.statements);
  if (sensitivity == vhdl_ast::ProcessSensitivity::Kind::All)
    context.deferred_call_checks().push_back({DeferredCallKind::ProcessAll, NodeId{}, node});
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  push_statement_context(context, node,
                         sensitivity == vhdl_ast::ProcessSensitivity::Kind::None
                             ? StatementContextKind::Process
                             : StatementContextKind::SensitiveProcess,
                         EntityRef{}, false);
  declare_statement_labels(context, statements);
  for (NodeId item : items) declarations::analyze_declarative_item(context, item);
  if (sensitivity == vhdl_ast::ProcessSensitivity::Kind::List)
    for (NodeId name : names) statements::check_sensitivity_name(context, name);
  for (NodeId statement : statements) analyze_statement(context, statement);
  pop_statement_context(context);
  RegionStack::pop(context, node);
}

void analyze_block(Context& context, NodeId node) {
  const auto& block = context.current().node(node).get<vhdl_ast::BlockStatement>();
  NodeId guard = block.guard;
  std::vector<NodeId> generics = copy_list(block.generics);
  std::vector<NodeId> ports = copy_list(block.ports);
  std::vector<NodeId> items = copy_list(block.declarations);
  std::vector<NodeId> statements = copy_list(block.statements);
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  // The guard is resolved before GUARD, the generics and the ports are declared.
  if (guard.is_some()) {
    statements::resolve_condition(context, guard);
    declare_guard_signal(context, node, guard);
  }
  declarations::analyze_interface_list(context, generics, declarations::InterfaceListKind::Generic);
  declarations::analyze_interface_list(context, ports, declarations::InterfaceListKind::Port);
  associations::resolve_block_maps(context, node);
  declare_concurrent_labels(context, statements);
  for (NodeId item : items) declarations::analyze_declarative_item(context, item);
  for (NodeId statement : statements) analyze_statement(context, statement);
  RegionStack::pop(context, node);
}

void analyze_for_generate(Context& context, NodeId node) {
  const auto& generate = context.current().node(node).get<vhdl_ast::ForGenerateStatement>();
  NodeId parameter = generate.parameter;
  NodeId body = generate.body;
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  const auto* specification =
      parameter.is_some() ? context.current().node(parameter).get_if<vhdl_ast::ParameterSpecification>()
                          : nullptr;
  if (specification != nullptr) {
    NodeId range = specification->range;
    statements::resolve_discrete_range(context, range);
    statements::require_static_range(context, range);
    declarations::declare_node(context, parameter);
  }
  if (body.is_some()) analyze_statement(context, body);
  RegionStack::pop(context, node);
}

void analyze_if_generate(Context& context, NodeId node) {
  const auto& generate = context.current().node(node).get<vhdl_ast::IfGenerateStatement>();
  std::vector<vhdl_ast::GenerateBranch> branches(generate.branches.begin(), generate.branches.end());
  for (const vhdl_ast::GenerateBranch& branch : branches) {
    statements::resolve_condition(context, branch.condition);
    statements::require_static_expression(context, branch.condition);
    if (branch.body.is_some()) analyze_statement(context, branch.body);
  }
}

void analyze_case_generate(Context& context, NodeId node) {
  const auto& generate = context.current().node(node).get<vhdl_ast::CaseGenerateStatement>();
  NodeId selector = generate.selector;
  std::vector<NodeId> alternatives = copy_list(generate.alternatives);
  EntityRef selector_type = statements::resolve_selector(context, selector);
  statements::require_static_expression(context, selector);
  for (NodeId alternative : alternatives) {
    const auto* entry = context.current().node(alternative).get_if<vhdl_ast::CaseGenerateAlternative>();
    if (entry == nullptr) continue;
    std::vector<NodeId> choices = copy_list(entry->choices);
    NodeId body = entry->body;
    statements::resolve_choices(context, choices, selector_type);
    if (body.is_some()) analyze_statement(context, body);
  }
}

// A concurrent procedure call whose call is a plain name that denotes a component is an instantiation of
// it without maps: the statement is replaced by one under the same id. An instantiation needs a label.
void analyze_concurrent_call(Context& context, NodeId node) {
  const auto& statement = context.current().node(node).get<vhdl_ast::ConcurrentProcedureCallStatement>();
  NodeId call = statement.call;
  Designator label = statement.name;
  NodeKind call_kind = context.current().node(call).kind();
  if (call_kind == NodeKind::SimpleName || call_kind == NodeKind::SelectedName) {
    EntityRef target = bind_name_by_lookup(context, call);
    if (target.is_set() && context.kind(target) == NodeKind::ComponentDeclaration) {
      if (!label.is_some())
        context.report_error(
            context.node_span(call), VhdlDiagnosticKind::MissingToken, {},
            vhdl_diagnostic::MissingToken{
                vhdl_diagnostic::TokenDescription::of_construct(vhdl_parser::construct::IDENTIFIER),
                vhdl_parser::construct::COMPONENT_INSTANTIATION_STATEMENT});
      vhdl_ast::ComponentInstantiationStatement instance;
      instance.name = label;
      instance.unit = vhdl_ast::InstantiatedUnit{vhdl_ast::InstantiatedUnit::Kind::Component, call, {}};
      context.current().node_mut(node) = Node::from_payload(context.current().arena(), instance);
      analyze_component_instantiation(context, node);
      return;
    }
  }
  statements::analyze_procedure_call(context, node, call);
}

void analyze_statement_now(Context& context, NodeId node) {
  const Node& record = context.current().node(node);
  switch (record.kind()) {
    case NodeKind::ProcessStatement:
      analyze_process(context, node);
      return;
    case NodeKind::BlockStatement:
      analyze_block(context, node);
      return;
    case NodeKind::GenerateStatementBody: {
      const auto& body = record.get<vhdl_ast::GenerateStatementBody>();
      analyze_items_and_statements(context, node, copy_list(body.declarations), copy_list(body.statements));
      return;
    }
    case NodeKind::ForGenerateStatement:
      analyze_for_generate(context, node);
      return;
    case NodeKind::IfGenerateStatement:
      analyze_if_generate(context, node);
      return;
    case NodeKind::CaseGenerateStatement:
      analyze_case_generate(context, node);
      return;
    case NodeKind::ConcurrentProcedureCallStatement:
      analyze_concurrent_call(context, node);
      return;
    case NodeKind::ConcurrentAssertionStatement: {
      const auto& assertion = record.get<vhdl_ast::ConcurrentAssertionStatement>();
      NodeId report = assertion.report;
      NodeId severity = assertion.severity;
      statements::resolve_condition(context, assertion.condition);
      statements::resolve_standard_value(context, report, StandardSlot::String);
      statements::resolve_standard_value(context, severity, StandardSlot::SeverityLevel);
      return;
    }
    case NodeKind::ConcurrentSimpleSignalAssignment:
      statements::analyze_simple_signal_assignment(context, node);
      return;
    case NodeKind::ConcurrentConditionalSignalAssignment:
      statements::analyze_conditional_signal_assignment(context, node);
      return;
    case NodeKind::ConcurrentSelectedSignalAssignment:
      statements::analyze_selected_signal_assignment(context, node);
      return;
    case NodeKind::ComponentInstantiationStatement:
      analyze_component_instantiation(context, node);
      return;
    default:
      break;
  }
  if (statements::analyze_sequential_statement(context, node)) return;
  for (NodeId child : children_of(context, node)) {
    if (is_statement(context, child))
      analyze_statement(context, child);
    else
      resolve_names(context, child);
  }
}

void analyze_statement(Context& context, NodeId node) {
  guarded_call(context, context.node_span(node), [&] { analyze_statement_now(context, node); });
}

void resolve_now(Context& context, NodeId node) {
  switch (context.current().node(node).kind()) {
    case NodeKind::SimpleName:
    case NodeKind::OperatorSymbol:
    case NodeKind::CharacterLiteral:
    case NodeKind::SelectedName:
      if (!name_target(context, context.here(node)).is_set()) bind_name_by_lookup(context, node);
      return;
    case NodeKind::AssociationElement:
      // A formal part names a formal of the callee, which no lookup at this place finds.
      resolve_names(context, context.current().node(node).get<vhdl_ast::AssociationElement>().actual);
      return;
    default:
      break;
  }
  for (NodeId child : children_of(context, node)) resolve_names(context, child);
}

}  // namespace

void resolve_names(Context& context, NodeId node) {
  if (!node.is_some()) return;
  guarded_call(context, context.node_span(node), [&] { resolve_now(context, node); });
}

void push_statement_context(Context& context, NodeId owner, StatementContextKind kind, EntityRef return_type,
                            bool pure) {
  auto& contexts = context.statement_contexts();
  const StatementContext* below = contexts.empty() ? nullptr : &contexts.back();
  StatementContext entry;
  entry.kind = kind;
  entry.return_type = return_type;
  entry.pure_scope = pure ? owner : below != nullptr ? below->pure_scope : NodeId{};
  switch (kind) {
    case StatementContextKind::Process:
      entry.no_wait = false;
      break;
    case StatementContextKind::SensitiveProcess:
    case StatementContextKind::Function:
      entry.no_wait = true;
      break;
    case StatementContextKind::Procedure:
      entry.no_wait = (below != nullptr && below->no_wait) || within_protected_body(context);
      break;
  }
  contexts.push_back(std::move(entry));
}

void pop_statement_context(Context& context) {
  auto& contexts = context.statement_contexts();
  if (!contexts.empty()) contexts.pop_back();
}

void declare_concurrent_labels(Context& context, std::span<const NodeId> statements) {
  for (NodeId statement : statements)
    if (context.current().node(statement).declared_name()) declarations::declare_node(context, statement);
}

void declare_statement_labels(Context& context, std::span<const NodeId> statements) {
  std::vector<NodeId> work(statements.rbegin(), statements.rend());
  std::size_t visited = 0;
  while (!work.empty() && visited < MAX_LABELLED_STATEMENTS) {
    NodeId statement = work.back();
    work.pop_back();
    ++visited;
    if (!statement.is_some()) continue;
    const Node& record = context.current().node(statement);
    if (record.declared_name()) declarations::declare_node(context, statement);
    std::vector<NodeId> nested;
    if (const auto* branches = record.get_if<vhdl_ast::IfStatement>()) {
      for (const vhdl_ast::IfBranch& branch : branches->branches)
        nested.insert(nested.end(), branch.statements.begin(), branch.statements.end());
    } else if (const auto* case_statement = record.get_if<vhdl_ast::CaseStatement>()) {
      for (NodeId alternative : case_statement->alternatives)
        if (const auto* entry =
                context.current().node(alternative).get_if<vhdl_ast::CaseStatementAlternative>())
          nested.insert(nested.end(), entry->statements.begin(), entry->statements.end());
    } else if (const auto* loop = record.get_if<vhdl_ast::LoopStatement>()) {
      nested.assign(loop->statements.begin(), loop->statements.end());
    }
    work.insert(work.end(), nested.rbegin(), nested.rend());
  }
}

void check_entity_statements(Context& context, std::span<const NodeId> statements) {
  std::vector<NodeId> copy(statements.begin(), statements.end());
  for (NodeId statement : copy) {
    switch (context.current().node(statement).kind()) {
      case NodeKind::ConcurrentAssertionStatement:
      case NodeKind::Error:
        break;
      case NodeKind::ConcurrentProcedureCallStatement:
        context.deferred_call_checks().push_back({DeferredCallKind::Passive, NodeId{}, statement});
        break;
      case NodeKind::ProcessStatement:
        check_passive_process(context, statement);
        break;
      default:
        statements::report_at_first_line(context, statement, VhdlDiagnosticKind::StatementNotAllowed);
        break;
    }
  }
}

void analyze_concurrent_statements(Context& context, std::span<const NodeId> statements) {
  std::vector<NodeId> copy(statements.begin(), statements.end());
  for (NodeId statement : copy) analyze_statement(context, statement);
}

void analyze_sequential_statements(Context& context, std::span<const NodeId> statements) {
  std::vector<NodeId> copy(statements.begin(), statements.end());
  for (NodeId statement : copy) analyze_statement(context, statement);
}

}  // namespace vhdl_analyzer
