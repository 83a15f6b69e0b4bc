#include "vhdl/analyzer/specifications/group_declaration.h"

#include <optional>
#include <vector>

#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::specifications {

namespace {

using vhdl_ast::EntityClass;

void report_wrong_class(Context& context, NodeId node, EntityClass entity_class) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::WrongClass, {},
                                                  vhdl_diagnostic::WrongClass{entity_class}));
}

// The entities a constituent name may denote: every visible declaration of a simple name, else the one
// entity a selected name is bound to.
Candidates meanings(Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>())
    return visible_declarations(context, Designator::of(simple->identifier));
  if (const auto* character = node.get_if<vhdl_ast::CharacterLiteral>())
    return visible_declarations(context, Designator::of_character(character->character));
  if (const auto* symbol = node.get_if<vhdl_ast::OperatorSymbol>())
    return visible_declarations(context, Designator::of_operator(symbol->op));
  Candidates out;
  EntityRef target = bind_name_by_lookup(context, name);
  if (target.is_set()) out.push_back(target);
  return out;
}

void check_constituent(Context& context, NodeId name, std::optional<EntityClass> required) {
  Candidates found = meanings(context, name);
  // A name that denotes nothing visible is not declared.
  if (found.empty()) {
    report_if_names_nothing(context, name);
    return;
  }
  for (EntityRef entity : found)
    if (context.error_node(entity)) return;
  if (found.size() == 1) {
    set_name_target(context, name, found[0]);
    if (required && !declarations::entity_class_matches(context, found[0], *required))
      report_wrong_class(context, name, *required);
    return;
  }
  std::vector<EntityRef> kept;
  for (EntityRef entity : found)
    if (!required || declarations::entity_class_matches(context, entity, *required)) kept.push_back(entity);
  if (kept.empty()) {
    EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::NoMatchingOverload);
    set_name_target(context, name, error);
  } else if (kept.size() == 1) {
    set_name_target(context, name, kept[0]);
  }
}

}  // namespace

void analyze_group_declaration(Context& context, NodeId node) {
  const auto* group = context.current().node(node).get_if<vhdl_ast::GroupDeclaration>();
  if (group == nullptr) return;
  NodeId template_name = group->template_name;
  std::vector<NodeId> constituents(group->constituents.begin(), group->constituents.end());
  std::vector<vhdl_ast::EntityClassEntry> entries;
  bool classes_known = false;
  EntityRef target = template_name.is_some() ? bind_name_by_lookup(context, template_name) : EntityRef{};
  if (template_name.is_some() && !target.is_set()) report_if_names_nothing(context, template_name);
  if (target.is_set() && !context.error_node(target)) {
    if (const auto* group_template = context.node(target).get_if<vhdl_ast::GroupTemplateDeclaration>()) {
      entries.assign(group_template->entries.begin(), group_template->entries.end());
      classes_known = true;
      bool box = !entries.empty() && entries.back().box;
      bool fits = box ? constituents.size() + 1 >= entries.size() : constituents.size() == entries.size();
      if (!fits)
        context.push_diagnostic(
            context.make_diagnostic(context.node_span(node), VhdlDiagnosticKind::ConstituentCount));
    } else {
      EntityRef error = context.report_error(context.node_span(template_name), VhdlDiagnosticKind::WrongClass,
                                             {}, vhdl_diagnostic::WrongClass{EntityClass::Group});
      set_name_target(context, template_name, error);
    }
  }
  for (std::size_t i = 0; i < constituents.size(); ++i) {
    std::optional<EntityClass> required;
    if (classes_known && i < entries.size())
      required = entries[i].entity_class;
    else if (classes_known && !entries.empty() && entries.back().box)
      required = entries.back().entity_class;
    check_constituent(context, constituents[i], required);
  }
}

}  // namespace vhdl_analyzer::specifications
