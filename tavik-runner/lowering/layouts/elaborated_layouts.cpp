// Layouts of subtype declarations made where the declarations are elaborated.
#include "lowering/layouts/elaborated_layouts.h"

#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/type_environment.h"
#include "vhdl/ast/node.h"

namespace lowering::layouts {

std::optional<ScalarValue> elaborated_layout(FunctionLowering& lowering, EntityRef subtype) {
  NodeStore& store = lowering.context.store;
  for (int step = 0; step < 64 && subtype.is_set(); ++step) {
    subtype = environment::follow_aliases(store, subtype);
    if (std::optional<LoweredValue> bound = bound_value(lowering, subtype)) {
      if (const auto* scalar = std::get_if<lowered::Subtype>(&*bound)) return scalar->layout;
      if (const auto* composite = std::get_if<lowered::Layout>(&*bound)) return composite->layout;
    }
    const vhdl_ast::Node* node = store.vhdl_node(environment::substitute(subtype));
    if (node == nullptr) return std::nullopt;
    if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      subtype = EntityRef{subtype.unit, declaration->subtype};
      continue;
    }
    const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>();
    if (indication == nullptr || indication->constraint.is_some()) return std::nullopt;
    auto mark = denoted_subtype(store, EntityRef{subtype.unit, indication->type_mark});
    if (!mark) return std::nullopt;
    subtype = *mark;
  }
  return std::nullopt;
}

}  // namespace lowering::layouts
