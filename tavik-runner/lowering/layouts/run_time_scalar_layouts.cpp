// Scalar layouts built at run time.
#include "lowering/layouts/run_time_scalar_layouts.h"

#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/elaborated_layouts.h"
#include "lowering/layouts/type_environment.h"
#include "vhdl/ast/node.h"

namespace lowering::layouts {

namespace {

// The range that constrains the subtype (an explicit range or a range attribute), following subtype
// declarations, aliases of subtypes and unconstrained indications; none at a type.
EntityRef constraining_range(NodeStore& store, EntityRef subtype) {
  for (int step = 0; step < 64 && subtype.is_set(); ++step) {
    subtype = environment::follow_aliases(store, subtype);
    const vhdl_ast::Node* node = store.vhdl_node(environment::substitute(subtype));
    if (node == nullptr) return {};
    if (const auto* declaration = node->get_if<vhdl_ast::SubtypeDeclaration>()) {
      subtype = EntityRef{subtype.unit, declaration->subtype};
      continue;
    }
    const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>();
    if (indication == nullptr) return {};
    const vhdl_ast::Node* constraint = indication->constraint.is_some()
                                           ? store.vhdl_node(EntityRef{subtype.unit, indication->constraint})
                                           : nullptr;
    if (constraint == nullptr) {
      auto mark = denoted_subtype(store, EntityRef{subtype.unit, indication->type_mark});
      if (!mark) return {};
      subtype = *mark;
      continue;
    }
    const auto* range = constraint->get_if<vhdl_ast::RangeConstraint>();
    if (range == nullptr) return {};
    EntityRef bounds{subtype.unit, range->range};
    const vhdl_ast::Node* range_node = store.vhdl_node(bounds);
    bool bounded = range_node != nullptr && (range_node->kind() == vhdl_ast::NodeKind::ExplicitRange ||
                                             range_node->kind() == vhdl_ast::NodeKind::AttributeName);
    return bounded ? bounds : EntityRef{};
  }
  return {};
}

// A layout of the class of the scalar subtype with the bounds. Function 0 hands its layout back, and a
// durable composite layout its elements', which the frame does not outlive: those lie on the temporary stack.
ScalarValue create_layout(FunctionLowering& lowering, const ScalarSubtype& scalar, ScalarValue left,
                          ScalarValue right, ScalarValue ascending, bool durable) {
  mir::ScalarLayoutKind kind = scalar.scalar_class == ScalarClass::Floating
                                   ? mir::ScalarLayoutKind::fp()
                                   : mir::ScalarLayoutKind::discrete(mir::AccessType::U64);
  mir::Storage storage = mir::Storage::temp_stack(true);
  if (!lowering.elaboration_mode && !durable) {
    mir::LocalIndex first = lowering.new_local();
    for (int i = 1; i < 5; ++i) lowering.new_local();
    storage = mir::Storage::call_stack(first);
  }
  mir::LocalIndex layout = lowering.new_local();
  lowering.push(mir::ins::CreateScalarLayout{left, right, ascending, kind, storage, layout});
  return ScalarValue::local(layout);
}

}  // namespace

LoweringResult<std::optional<ScalarValue>> run_time_scalar_layout(FunctionLowering& lowering,
                                                                  EntityRef subtype, EntityRef at,
                                                                  bool durable) {
  NodeStore& store = lowering.context.store;
  auto scalar = subtype_of_name(store, subtype);
  if (!scalar) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar) return std::optional<ScalarValue>{};
  if (std::optional<ScalarValue> elaborated = elaborated_layout(lowering, subtype); elaborated && !durable)
    return elaborated;
  EntityRef range = constraining_range(store, subtype);
  if (!range.is_set()) return std::optional<ScalarValue>{};
  auto bounds = composites::discrete_range(lowering, range);
  if (!bounds) return util::Err{std::move(bounds).error()};
  return std::optional<ScalarValue>{
      create_layout(lowering, **scalar, bounds->left, bounds->right, bounds->ascending, durable)};
}

LoweringResult<ScalarValue> scalar_layout_of_range(FunctionLowering& lowering, EntityRef subtype,
                                                   EntityRef at, ScalarValue left, ScalarValue right,
                                                   ScalarValue ascending) {
  auto scalar = subtype_of_name(lowering.context.store, subtype);
  if (!scalar) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar) return util::Err{lowering.error_at(at, "the subtype of a scalar is no scalar subtype")};
  return create_layout(lowering, **scalar, left, right, ascending, false);
}

}  // namespace lowering::layouts
