#include "vhdl/analyzer/declarations/subtype_indications.h"

#include "vhdl/analyzer/name_binding.h"

namespace vhdl_analyzer::declarations {

EntityRef analyze_subtype_indication(Context& context, NodeId node) {
  if (!node.is_some()) return EntityRef{};
  const Node& record = context.current().node(node);
  if (const auto* indication = record.get_if<vhdl_ast::SubtypeIndication>()) {
    NodeId mark = indication->type_mark;
    EntityRef type = bind_name_by_lookup(context, mark);
    if (type.is_set() && context.type_entity(type)) {
      auto& payload = context.current().node_mut(node).get<vhdl_ast::SubtypeIndication>();
      payload.reference = type;
    }
    return type;
  }
  return bind_name_by_lookup(context, node);
}

}  // namespace vhdl_analyzer::declarations
