#include "vhdl/analyzer/configurations/component_specification.h"

#include "vhdl/analyzer/configurations/queries.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::configurations {

namespace {

void report_mismatch(Context& context, NodeId label) {
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(label), VhdlDiagnosticKind::ComponentMismatch));
}

// Whether the instance instantiates the component; reports `component-mismatch` when it surely does not.
void check_component(Context& context, NodeId label, EntityRef instance, EntityRef component) {
  if (const auto* statement = context.node(instance).get_if<vhdl_ast::ComponentInstantiationStatement>()) {
    if (statement->unit.kind != vhdl_ast::InstantiatedUnit::Kind::Component) {
      report_mismatch(context, label);
      return;
    }
  }
  EntityRef target = instance_component(context, instance);
  // The statements of the current unit are analysed after its declarations: bind the name now.
  if (!target.is_set() && instance.unit == context.unit_id()) {
    const Node& node = context.node(instance);
    NodeId name;
    if (const auto* statement = node.get_if<vhdl_ast::ComponentInstantiationStatement>())
      name = statement->unit.name;
    if (const auto* call = node.get_if<vhdl_ast::ConcurrentProcedureCallStatement>()) name = call->call;
    if (name.is_some()) target = name_meaning(context, name);
  }
  if (!target.is_set()) return;
  if (is_error(context, target)) return;
  if (unalias(context, target) != unalias(context, component)) report_mismatch(context, label);
}

// The declaration a label of the list denotes; reports and binds the label when it denotes nothing usable
// here. None when the label failed.
EntityRef label_meaning(Context& context, NodeId label, EntityRef block, bool quiet) {
  const auto* simple = context.current().node(label).get_if<vhdl_ast::SimpleName>();
  if (simple == nullptr) return name_meaning(context, label);
  Designator designator = Designator::of(simple->identifier);
  std::span<const EntityRef> local = name_table_lookup(context.regions().innermost(), designator);
  if (local.size() == 1) {
    set_name_target(context, label, local.front());
    return local.front();
  }
  if (!local.empty()) return name_meaning(context, label);
  EntityRef statement = block.is_set() ? statement_with_label(context, block, designator) : EntityRef{};
  if (statement.is_set()) {
    set_name_target(context, label, statement);
    return statement;
  }
  visibility::LookupResult outside = visibility::lookup(context, designator, false);
  bool declared =
      (outside.outcome == visibility::LookupResult::Outcome::Found && !outside.declarations.empty()) ||
      outside.outcome == visibility::LookupResult::Outcome::Ambiguous;
  if (quiet) return EntityRef{};
  if (declared) {
    EntityRef error =
        context.report_error(context.node_span(label), VhdlDiagnosticKind::SpecificationNotAllowed, {},
                             vhdl_diagnostic::Name{owned_designator(designator)});
    set_name_target(context, label, error);
    return EntityRef{};
  }
  if (lookup_is_complete(context)) report_undefined_name(context, label, designator);
  return EntityRef{};
}

}  // namespace

SpecifiedInstances component_specification(Context& context, NodeId node, EntityRef block, bool quiet) {
  SpecifiedInstances out;
  const Node& record = context.current().node(node);
  if (record.kind() == NodeKind::Error) {
    out.erroneous = true;
    out.component = context.report_error(context.node_span(node), VhdlDiagnosticKind::NotSelectable);
    return out;
  }
  if (record.kind() != NodeKind::ComponentSpecification)
    util::fatal("a component specification node is a ComponentSpecification");
  const auto& specification = record.get<vhdl_ast::ComponentSpecification>();
  vhdl_ast::NameListOrAll::Kind list_kind = specification.labels.kind;
  std::vector<NodeId> labels(specification.labels.names.begin(), specification.labels.names.end());
  NodeId component_name = specification.component_name;

  EntityRef meaning = name_meaning(context, component_name);
  if (meaning.is_set() && context.kind(unalias(context, meaning)) == NodeKind::ComponentDeclaration) {
    out.component = unalias(context, meaning);
  } else {
    out.erroneous = true;
    if (!quiet || meaning.is_set())
      out.component = bind_wrong_class(context, component_name, meaning, vhdl_ast::EntityClass::Component);
  }
  if (list_kind != vhdl_ast::NameListOrAll::Kind::List) return out;

  for (NodeId label : labels) {
    EntityRef instance = label_meaning(context, label, block, quiet);
    if (!instance.is_set()) continue;
    if (is_error(context, instance)) continue;
    if (!is_instance(context, instance)) {
      bind_wrong_class(context, label, instance, vhdl_ast::EntityClass::Label);
      continue;
    }
    out.instances.push_back(InstanceRef{context.node_span(label), instance});
    if (!out.erroneous) check_component(context, label, instance, out.component);
  }
  return out;
}

}  // namespace vhdl_analyzer::configurations
