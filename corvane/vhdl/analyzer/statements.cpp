#include "vhdl/analyzer/statements.h"

#include <vector>

#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/declarations/interface_lists.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"
#include "vhdl/ast/views.h"

namespace vhdl_analyzer {

namespace {

std::vector<NodeId> copy_list(const vhdl_ast::NodeList& list) { return {list.begin(), list.end()}; }

std::vector<NodeId> children_of(const Context& context, NodeId node) {
  std::vector<NodeId> out;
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

// A loop or generate parameter's range: an explicit range is resolved as a range, other forms bind names.
void resolve_discrete_range(Context& context, NodeId range) {
  if (range.is_some() && context.current().node(range).kind() == NodeKind::ExplicitRange)
    resolve::resolve_range(context, range, {});
  else
    resolve_names(context, range);
}

void analyze_items_and_statements(Context& context, NodeId owner, const std::vector<NodeId>& items,
                                  const std::vector<NodeId>& statements) {
  EntityRef self = context.here(owner);
  context.regions().push(std::span(&self, 1));
  for (NodeId item : items) declarations::analyze_declarative_item(context, item);
  for (NodeId statement : statements) analyze_statement(context, statement);
  RegionStack::pop(context, owner);
}

void analyze_statement_now(Context& context, NodeId node) {
  const Node& record = context.current().node(node);
  switch (record.kind()) {
    case NodeKind::ProcessStatement: {
      const auto& process = record.get<vhdl_ast::ProcessStatement>();
      if (process.sensitivity.kind == vhdl_ast::ProcessSensitivity::Kind::List)
        for (NodeId name : copy_list(process.sensitivity.names)) resolve_names(context, name);
      analyze_items_and_statements(context, node, copy_list(process.declarations),
                                   copy_list(process.statements));
      return;
    }
    case NodeKind::BlockStatement: {
      const auto& block = record.get<vhdl_ast::BlockStatement>();
      std::vector<NodeId> generics = copy_list(block.generics);
      std::vector<NodeId> ports = copy_list(block.ports);
      std::vector<NodeId> items = copy_list(block.declarations);
      std::vector<NodeId> statements = copy_list(block.statements);
      if (block.guard.is_some()) resolve_names(context, block.guard);
      EntityRef self = context.here(node);
      context.regions().push(std::span(&self, 1));
      declarations::analyze_interface_list(context, generics, declarations::InterfaceListKind::Generic);
      declarations::analyze_interface_list(context, ports, declarations::InterfaceListKind::Port);
      for (NodeId item : items) declarations::analyze_declarative_item(context, item);
      for (NodeId statement : statements) analyze_statement(context, statement);
      RegionStack::pop(context, node);
      return;
    }
    case NodeKind::GenerateStatementBody: {
      const auto& body = record.get<vhdl_ast::GenerateStatementBody>();
      analyze_items_and_statements(context, node, copy_list(body.declarations), copy_list(body.statements));
      return;
    }
    case NodeKind::LoopStatement: {
      const auto& loop = record.get<vhdl_ast::LoopStatement>();
      NodeId scheme = loop.scheme;
      std::vector<NodeId> statements = copy_list(loop.statements);
      EntityRef self = context.here(node);
      context.regions().push(std::span(&self, 1));
      const auto* parameter = scheme.is_some()
                                  ? context.current().node(scheme).get_if<vhdl_ast::ParameterSpecification>()
                                  : nullptr;
      if (parameter != nullptr) {
        resolve_discrete_range(context, parameter->range);
        declarations::declare_node(context, scheme);
      } else if (scheme.is_some()) {
        resolve_names(context, scheme);
      }
      for (NodeId statement : statements) analyze_statement(context, statement);
      RegionStack::pop(context, node);
      return;
    }
    case NodeKind::ForGenerateStatement: {
      const auto& generate = record.get<vhdl_ast::ForGenerateStatement>();
      NodeId parameter = generate.parameter;
      NodeId body = generate.body;
      EntityRef self = context.here(node);
      context.regions().push(std::span(&self, 1));
      const auto* specification =
          parameter.is_some() ? context.current().node(parameter).get_if<vhdl_ast::ParameterSpecification>()
                              : nullptr;
      if (specification != nullptr) {
        resolve_discrete_range(context, specification->range);
        declarations::declare_node(context, parameter);
      }
      if (body.is_some()) analyze_statement(context, body);
      RegionStack::pop(context, node);
      return;
    }
    case NodeKind::ProcedureCallStatement: {
      Expectation expectation = Expectation::of(Expectation::Tag::Procedure);
      resolve::resolve_expression(context, record.get<vhdl_ast::ProcedureCallStatement>().call,
                                  std::span(&expectation, 1));
      return;
    }
    default:
      break;
  }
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

void analyze_concurrent_statements(Context& context, std::span<const NodeId> statements) {
  std::vector<NodeId> copy(statements.begin(), statements.end());
  for (NodeId statement : copy) analyze_statement(context, statement);
}

void analyze_sequential_statements(Context& context, std::span<const NodeId> statements) {
  std::vector<NodeId> copy(statements.begin(), statements.end());
  for (NodeId statement : copy) analyze_statement(context, statement);
}

}  // namespace vhdl_analyzer
