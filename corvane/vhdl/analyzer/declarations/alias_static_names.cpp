#include "vhdl/analyzer/declarations/alias_static_names.h"

#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

constexpr int MAX_PREFIX_STEPS = 64;

bool has_access_type(const Context& context, EntityRef name) {
  EntityRef type = recorded_type(context, name);
  return type.is_set() && base_type_definition(context, type).code == DefinitionCode::Access;
}

// The prefix whose value an indexed, sliced or selected name reads, none at the root.
NodeId prefix_of(const Node& node) {
  switch (node.kind()) {
    case NodeKind::IndexedName:
      return node.get<vhdl_ast::IndexedName>().prefix;
    case NodeKind::SliceName:
      return node.get<vhdl_ast::SliceName>().prefix;
    case NodeKind::ApplyArguments:
      return node.get<vhdl_ast::ApplyArguments>().prefix;
    case NodeKind::Slicing:
      return node.get<vhdl_ast::Slicing>().prefix;
    case NodeKind::SelectedName:
      return node.get<vhdl_ast::SelectedName>().prefix;
    default:
      return {};
  }
}

// Whether a step of the prefix chain dereferences an access value: `.all`, or an index, slice or element
// selection whose prefix is of an access type. Expanded names have prefixes without a type.
bool reads_through_access(const Context& context, NodeId name) {
  NodeId at_node = name;
  for (int step = 0; step < MAX_PREFIX_STEPS && at_node.is_some(); ++step) {
    const Node& node = context.current().node(at_node);
    switch (node.kind()) {
      case NodeKind::Dereference:
      case NodeKind::ImplicitDereference:
        return true;
      default:
        break;
    }
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
        selected != nullptr && selected->suffix_all)
      return true;
    NodeId prefix = prefix_of(node);
    if (prefix.is_some() && has_access_type(context, context.here(prefix))) return true;
    at_node = prefix;
  }
  return false;
}

}  // namespace

void check_static_aliased_name(Context& context, NodeId aliased) {
  std::string_view detail;
  if (!staticness::prefix_chain_level_at_least(context, aliased, staticness::GLOBALLY_STATIC))
    detail = "the aliased name of an object must be a static name";
  else if (reads_through_access(context, aliased))
    detail = "the aliased name of an object must be a static name, not one through an access value";
  if (detail.empty()) return;
  context.push_diagnostic(context.make_diagnostic(context.node_span(aliased), VhdlDiagnosticKind::NotStatic,
                                                  {}, vhdl_diagnostic::Text{std::string(detail)}));
}

}  // namespace vhdl_analyzer::declarations
