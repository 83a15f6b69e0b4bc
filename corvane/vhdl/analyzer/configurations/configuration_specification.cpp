#include "vhdl/analyzer/configurations/configuration_specification.h"

#include <vector>

#include "vhdl/analyzer/configurations/binding_indication.h"
#include "vhdl/analyzer/configurations/component_specification.h"
#include "vhdl/analyzer/configurations/queries.h"

namespace vhdl_analyzer::configurations {

namespace {

struct Conflict {
  source::file::Span span;
  EntityRef earlier;
};

// The block whose statements the labels of the innermost region's specifications name.
EntityRef innermost_block(Context& context) {
  for (EntityRef owner : context.regions().innermost().owners) return owner;
  return EntityRef{};
}

// Records the configured component and instances in the innermost region; the conflicts found.
void register_specification(Context& context, NodeId node, NodeId component_specification,
                            vhdl_ast::NameListOrAll::Kind list_kind, const SpecifiedInstances& specified) {
  ConfigurationRecords& configured = context.regions().innermost().configurations;
  for (const ConfigurationRecord& record : configured.whole) {
    if (record.component == specified.component) {
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::LateSpecification));
      return;
    }
  }
  if (list_kind != vhdl_ast::NameListOrAll::Kind::List) {
    configured.records.push_back(ConfigurationRecord{specified.component, EntityRef{}, context.here(node)});
    configured.whole.push_back(configured.records.back());
  }
  std::vector<Conflict> conflicts;
  if (list_kind == vhdl_ast::NameListOrAll::Kind::All) {
    for (const ConfigurationRecord& record : configured.records) {
      if (record.component == specified.component && record.instance.is_set()) {
        conflicts.push_back({context.node_span(component_specification), record.specification});
        break;
      }
    }
  }
  for (const InstanceRef& instance : specified.instances) {
    auto [earlier, first] = configured.by_instance.try_emplace(instance.instance, configured.records.size());
    if (!first) {
      conflicts.push_back({instance.span, configured.records[earlier->second].specification});
      continue;
    }
    configured.records.push_back(
        ConfigurationRecord{specified.component, instance.instance, context.here(node)});
  }
  for (const Conflict& conflict : conflicts)
    push_duplicate_configuration(context, conflict.span, conflict.earlier);
}

}  // namespace

void analyze_configuration_specification(Context& context, NodeId node) {
  const auto* specification = context.current().node(node).get_if<vhdl_ast::ConfigurationSpecification>();
  if (specification == nullptr) return;
  NodeId component_node = specification->component_specification;
  NodeId binding = specification->binding_indication;
  std::vector<NodeId> verification_units(specification->verification_units.begin(),
                                         specification->verification_units.end());
  if (!component_node.is_some()) return;
  const Node& component_record = context.current().node(component_node);
  if (component_record.kind() != NodeKind::ComponentSpecification &&
      component_record.kind() != NodeKind::Error)
    util::fatal("the component specification of a configuration specification is a ComponentSpecification");
  vhdl_ast::NameListOrAll::Kind list_kind = vhdl_ast::NameListOrAll::Kind::List;
  if (const auto* component = component_record.get_if<vhdl_ast::ComponentSpecification>())
    list_kind = component->labels.kind;

  SpecifiedInstances specified =
      component_specification(context, component_node, innermost_block(context), false);
  if (!specified.erroneous) register_specification(context, node, component_node, list_kind, specified);

  if (!binding.is_some()) {
    verification_unit_names(context, verification_units);
    return;
  }
  const Node& binding_record = context.current().node(binding);
  if (binding_record.kind() != NodeKind::BindingIndication && binding_record.kind() != NodeKind::Error)
    util::fatal("the binding indication of a configuration specification is a BindingIndication");
  if (const auto* indication = binding_record.get_if<vhdl_ast::BindingIndication>()) {
    if (!indication->entity_aspect.is_some())
      context.push_diagnostic(context.make_diagnostic(context.current().first_line_span(node),
                                                      VhdlDiagnosticKind::InvalidBindingIndication));
  }
  BoundEntity primary;
  binding_indication(context, binding, specified.erroneous, specified.component, primary, false);
  verification_unit_names(context, verification_units);
}

}  // namespace vhdl_analyzer::configurations
