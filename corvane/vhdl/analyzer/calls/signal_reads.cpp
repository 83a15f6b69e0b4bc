#include "vhdl/analyzer/calls/signal_reads.h"

#include <type_traits>

#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/ast/statement_kinds.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::calls {

namespace {

struct Entry {
  NodeId node;
  bool target = false;
};

bool is_assignment(NodeKind kind) {
  return vhdl_ast::is_sequential_signal_assignment(kind) || vhdl_ast::is_variable_assignment(kind) ||
         vhdl_ast::is_concurrent_signal_assignment(kind);
}

bool is_closed_to_reads(NodeKind kind) {
  switch (kind) {
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::PackageDeclaration:
    case NodeKind::ProtectedTypeBody:
    case NodeKind::AliasDeclaration:
    case NodeKind::GroupDeclaration:
    case NodeKind::AttributeSpecification:
    case NodeKind::WaitStatement:
    case NodeKind::UseClause:
      return true;
    default:
      return false;
  }
}

NodeId assignment_target(const Node& node) {
  NodeId target;
  node.visit([&](const auto& payload) {
    if constexpr (requires { payload.target; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.target)>, NodeId>) target = payload.target;
  });
  return target;
}

void record_read(Context& context, objects::AccessChecker& checker, EntityRef name,
                 std::vector<EntityRef>& out) {
  NameClassification classified = classify_name(context, name);
  if (classified.code == NameCode::ExternalObject) {
    if (classified.object_class == 1) out.push_back(name);
    return;
  }
  if (classified.code != NameCode::Entity) return;
  EntityRef object = aliased_object(context, classified.entity);
  if (checker.entity_class(object) != objects::ObjectClass::Signal || checker.is_signal_parameter(object))
    return;
  out.push_back(name);
}

}  // namespace

void record_signal_read(Context& context, EntityRef name, std::vector<EntityRef>& out) {
  objects::AccessChecker checker(context);
  record_read(context, checker, name, out);
}

void collect_signal_reads(Context& context, EntityRef root, std::vector<EntityRef>& out) {
  const vhdl_ast::DesignUnit* unit = context.unit(root.unit);
  if (unit == nullptr) return;
  objects::AccessChecker checker(context);
  std::vector<Entry> stack{{root.node, false}};
  auto push_actuals = [&](const vhdl_ast::NodeList& associations, bool target) {
    for (auto it = associations.end(); it != associations.begin();) {
      --it;
      const auto* association = unit->node(*it).get_if<vhdl_ast::AssociationElement>();
      if (association == nullptr) continue;
      objects::Mode mode = association->reference.is_set() ? checker.interface_mode(association->reference)
                                                           : objects::Mode::In;
      bool not_read = target || mode == objects::Mode::Out || mode == objects::Mode::Linkage;
      stack.push_back({association->actual, not_read});
    }
  };
  auto push_children = [&](const Node& node) {
    std::vector<NodeId> children;
    vhdl_ast::visit_children(node, [&](NodeId child) { children.push_back(child); });
    NodeId target = is_assignment(node.kind()) ? assignment_target(node) : NodeId{};
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, *it == target});
  };
  while (!stack.empty()) {
    Entry entry = stack.back();
    stack.pop_back();
    if (!entry.node.is_some()) continue;
    const Node& node = unit->node(entry.node);
    EntityRef at{root.unit, entry.node};
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::OperatorSymbol:
      case NodeKind::CharacterLiteral:
        if (!entry.target) record_read(context, checker, at, out);
        break;
      case NodeKind::SelectedName:
        if (!entry.target) record_read(context, checker, at, out);
        stack.push_back({node.get<vhdl_ast::SelectedName>().prefix, entry.target});
        break;
      case NodeKind::AttributeName: {
        const auto& attribute = node.get<vhdl_ast::AttributeName>();
        stack.push_back({attribute.expression, false});
        stack.push_back({attribute.prefix, false});
        break;
      }
      case NodeKind::ExternalName:
        if (!entry.target) record_read(context, checker, at, out);
        break;
      case NodeKind::ApplyArguments: {
        // Resolution leaves indexed names and function calls in this form: the arguments are read (functions
        // have no out parameters), the prefix is walked as the whole.
        const auto& apply = node.get<vhdl_ast::ApplyArguments>();
        for (auto it = apply.arguments.end(); it != apply.arguments.begin();) {
          NodeId argument = *--it;
          const auto* association = unit->node(argument).get_if<vhdl_ast::AssociationElement>();
          stack.push_back({association != nullptr ? association->actual : argument, false});
        }
        stack.push_back({apply.prefix, entry.target});
        break;
      }
      case NodeKind::ProcedureCallStatement:
      case NodeKind::ConcurrentProcedureCallStatement: {
        // Only a call whose associations name their formals tells which actuals are read.
        NodeId call;
        node.visit([&](const auto& payload) {
          if constexpr (requires { payload.call; }) call = payload.call;
        });
        if (call.is_some() && unit->node(call).kind() == NodeKind::ProcedureCall)
          stack.push_back({call, false});
        break;
      }
      case NodeKind::Slicing:
      case NodeKind::CallFunction:
      case NodeKind::Error:
        break;
      case NodeKind::FunctionCall:
        push_actuals(node.get<vhdl_ast::FunctionCall>().parameters, entry.target);
        break;
      case NodeKind::ProcedureCall:
        push_actuals(node.get<vhdl_ast::ProcedureCall>().parameters, false);
        break;
      case NodeKind::IndexedName: {
        const auto& indexed = node.get<vhdl_ast::IndexedName>();
        for (auto it = indexed.indexes.end(); it != indexed.indexes.begin();) stack.push_back({*--it, false});
        stack.push_back({indexed.prefix, entry.target});
        break;
      }
      case NodeKind::SliceName: {
        const auto& slice = node.get<vhdl_ast::SliceName>();
        stack.push_back({slice.range, false});
        stack.push_back({slice.prefix, entry.target});
        break;
      }
      case NodeKind::TypeConversion:
        stack.push_back({node.get<vhdl_ast::TypeConversion>().operand, entry.target});
        break;
      case NodeKind::ParenthesizedExpression:
        stack.push_back({node.get<vhdl_ast::ParenthesizedExpression>().expression, entry.target});
        break;
      case NodeKind::Aggregate:
        if (entry.target) {
          const vhdl_ast::NodeList& elements = node.get<vhdl_ast::Aggregate>().associations;
          for (auto it = elements.end(); it != elements.begin();) {
            const auto* association = unit->node(*--it).get_if<vhdl_ast::ElementAssociation>();
            if (association == nullptr) continue;
            stack.push_back({association->expression, true});
            for (auto choice = association->choices.end(); choice != association->choices.begin();)
              stack.push_back({*--choice, false});
          }
          break;
        }
        push_children(node);
        break;
      default:
        if (entry.node != root.node && is_closed_to_reads(node.kind())) break;
        if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) {
          for (auto it = body->statements.end(); it != body->statements.begin();)
            stack.push_back({*--it, false});
          for (auto it = body->declarations.end(); it != body->declarations.begin();)
            stack.push_back({*--it, false});
          break;
        }
        push_children(node);
        break;
    }
  }
}

}  // namespace vhdl_analyzer::calls
