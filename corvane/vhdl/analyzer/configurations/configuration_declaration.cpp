#include "vhdl/analyzer/configurations/configuration_declaration.h"

#include <vector>

#include "vhdl/analyzer/configurations/binding_indication.h"
#include "vhdl/analyzer/configurations/block_configuration.h"
#include "vhdl/analyzer/configurations/queries.h"
#include "vhdl/analyzer/declarations/declarative_items.h"
#include "vhdl/analyzer/name_binding.h"

namespace vhdl_analyzer::configurations {

namespace {

// The entity a simple entity name denotes in the working library; reports and binds an Error node when
// the library holds no such unit.
EntityRef entity_in_working_library(Context& context, NodeId name, names::Identifier identifier) {
  vhdl_ast::UnitName unit_name = vhdl_ast::UnitName::primary(identifier);
  LibraryId library = context.current().library();
  UnitId unit = context.loader().unit_by_name(library, unit_name);
  if (unit.is_some()) {
    auto loaded = context.load_unit(unit);
    if (loaded.ok()) {
      set_name_target(context, name, loaded.value());
      return loaded.value();
    }
  }
  EntityRef error =
      context.report_error(context.node_span(name), VhdlDiagnosticKind::DesignUnitNotFound, {},
                           vhdl_diagnostic::DesignUnitNotFound{library, unit_name_text(unit_name)});
  set_name_target(context, name, error);
  return error;
}

}  // namespace

void configuration_declaration(Context& context, NodeId root) {
  const auto* declaration = context.current().node(root).get_if<vhdl_ast::ConfigurationDeclaration>();
  if (declaration == nullptr) return;
  NodeId entity_name = declaration->entity_name;
  NodeId block = declaration->block_configuration;
  std::vector<NodeId> items(declaration->declarations.begin(), declaration->declarations.end());
  std::vector<NodeId> verification_units(declaration->verification_units.begin(),
                                         declaration->verification_units.end());

  BlockTarget target;
  target.variant = BlockTarget::Variant::TopLevel;
  EntityRef meaning;
  if (const auto* simple = context.current().node(entity_name).get_if<vhdl_ast::SimpleName>())
    meaning = entity_in_working_library(context, entity_name, simple->identifier);
  else if (entity_name.is_some())
    meaning = name_meaning(context, entity_name);
  if (meaning.is_set() && context.kind(meaning) == NodeKind::EntityDeclaration) {
    target.ref = meaning;
    const vhdl_ast::DesignUnit* unit = context.unit(meaning.unit);
    if (unit != nullptr && unit->library() != context.current().library())
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(entity_name), VhdlDiagnosticKind::NotWorkingLibrary));
  } else {
    target.erroneous = true;
    target.ref = entity_name.is_some()
                     ? bind_wrong_class(context, entity_name, meaning, vhdl_ast::EntityClass::Entity)
                     : EntityRef{};
  }

  EntityRef self = context.here(root);
  context.regions().push(std::span(&self, 1));
  context.regions().innermost().use_mark = context.regions().innermost().use_items.size();
  for (NodeId item : items) declarations::analyze_declarative_item(context, item);
  verification_unit_names(context, verification_units);
  if (block.is_some()) block_configuration(context, block, target);
  RegionStack::pop(context, root);
}

}  // namespace vhdl_analyzer::configurations
