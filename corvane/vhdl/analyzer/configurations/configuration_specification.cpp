#include "vhdl/analyzer/configurations/configuration_specification.h"

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::configurations {

void analyze_configuration_specification(Context& context, NodeId node) {
  const auto* specification = context.current().node(node).get_if<vhdl_ast::ConfigurationSpecification>();
  if (specification == nullptr) return;
  NodeId binding = specification->binding_indication;
  const auto* component_specification = context.current()
                                            .node(specification->component_specification)
                                            .get_if<vhdl_ast::ComponentSpecification>();
  if (component_specification != nullptr) {
    vhdl_ast::NameListOrAll labels = component_specification->labels;
    NodeId component_name = component_specification->component_name;
    EntityRef component =
        component_name.is_some() ? bind_name_by_lookup(context, component_name) : EntityRef{};
    if (component.is_set() && !context.error_node(component) &&
        context.kind(component) == NodeKind::ComponentDeclaration) {
      std::vector<ConfigurationRecord>& records = context.regions().innermost().configurations;
      bool late = false;
      for (const ConfigurationRecord& record : records)
        late = late || (record.component == component && !record.instance.is_set());
      if (late) {
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::LateSpecification));
      } else if (labels.kind != vhdl_ast::NameListOrAll::Kind::List) {
        records.push_back(ConfigurationRecord{component, EntityRef{}, context.here(node)});
      } else {
        for (NodeId label : labels.names) {
          EntityRef instance = bind_name_by_lookup(context, label);
          if (instance.is_set() && !context.error_node(instance))
            records.push_back(ConfigurationRecord{component, instance, context.here(node)});
        }
      }
    }
  }
  if (binding.is_some()) resolve_names(context, binding);
}

}  // namespace vhdl_analyzer::configurations
