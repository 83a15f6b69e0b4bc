// The bounds of an unconstrained port associated through a conversion.
#include "elaboration/conversion_bounds.h"

#include "elaboration/function0/evaluation.h"
#include "elaboration/instances.h"
#include "elaboration/port_leaves.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using lowering::ScalarValue;

// The subtype that bounds a port through a conversion, and whether the conversion is a type conversion.
struct ConversionSubtype {
  EntityRef subtype;
  bool type_conversion = false;
};

// The type mark of a type conversion, written as such or as arguments applied to a type mark; none for a
// function call.
EntityRef conversion_mark(environment::NodeStore& store, EntityRef conversion) {
  const vhdl_ast::Node* node = store.vhdl_node(conversion);
  if (const auto* type_conversion = node->get_if<vhdl_ast::TypeConversion>())
    return EntityRef{conversion.unit, type_conversion->type_mark};
  const auto* applied = node->get_if<vhdl_ast::ApplyArguments>();
  if (applied == nullptr) return {};
  EntityRef prefix{conversion.unit, applied->prefix};
  const vhdl_ast::Node* mark = store.vhdl_node(environment::try_name_target(store, prefix));
  if (mark == nullptr || (mark->kind() != vhdl_ast::NodeKind::TypeDeclaration &&
                          mark->kind() != vhdl_ast::NodeKind::SubtypeDeclaration))
    return {};
  return prefix;
}

util::Result<ConversionSubtype, ElaborationError> conversion_subtype(Environment& environment,
                                                                     std::uint32_t scope,
                                                                     EntityRef conversion, bool formal_side) {
  environment::NodeStore& store = environment.store;
  if (EntityRef mark = conversion_mark(store, conversion); mark.is_set()) {
    auto subtype = lowering::layouts::denoted_subtype(store, mark);
    if (!subtype) return util::Err{internal_error(subtype.error().message)};
    return ConversionSubtype{*subtype, true};
  }
  EntityRef callee = environment::follow_aliases(
      store, vhdl_analyzer::callee_of(store.context(), environment::substitute(conversion)));
  const vhdl_ast::Node* function = store.vhdl_node(callee);
  vhdl_ast::NodeId result;
  const vhdl_ast::NodeList* parameters = nullptr;
  if (const auto* declaration =
          function != nullptr ? function->get_if<vhdl_ast::SubprogramDeclaration>() : nullptr) {
    result = declaration->return_type;
    parameters = &declaration->parameters;
  }
  if (const auto* body = function != nullptr ? function->get_if<vhdl_ast::SubprogramBody>() : nullptr) {
    result = body->return_type;
    parameters = &body->parameters;
  }
  if (parameters == nullptr || parameters->size != 1 || !result.is_some())
    return util::Err{environment.lowering.not_supported(conversion, scope,
                                                        "unconstrained ports associated with conversions "
                                                        "of this kind")};
  if (formal_side)
    return ConversionSubtype{
        lowering::values::object_subtype(store, EntityRef{callee.unit, (*parameters)[0]}), false};
  auto subtype = lowering::layouts::denoted_subtype(store, EntityRef{callee.unit, result});
  if (!subtype) return util::Err{internal_error(subtype.error().message)};
  return ConversionSubtype{*subtype, false};
}

}  // namespace

util::Result<std::uint64_t, ElaborationError> converted_port_layout(Environment& environment,
                                                                    std::uint32_t scope, EntityRef port,
                                                                    EntityRef bounds_of, EntityRef conversion,
                                                                    bool formal_side, EntityRef other,
                                                                    std::uint32_t formal_scope) {
  auto bounding = conversion_subtype(environment, scope, conversion, formal_side);
  if (!bounding) return util::Err{std::move(bounding).error()};
  function0::Function0 function(environment, {conversion, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  auto own = lowering::composites::subtype_layout(lowering, bounding->subtype, conversion, true);
  if (!own) return util::Err{std::move(own).error()};
  if (own->open) {
    // A type conversion keeps the bounds of its operand.
    if (!bounding->type_conversion)
      return util::Err{environment.lowering.error_at(
          conversion, scope,
          std::string("the ") + (formal_side ? "parameter" : "result") +
              " subtype of the conversion of port \"" + designator_text(environment, port) +
              "\" of an unconstrained type is not constrained")};
    auto leaves = signal_name_leaves(environment, scope, other, bounds_of, formal_scope);
    if (!leaves) return util::Err{std::move(leaves).error()};
    if (!*leaves) return util::Err{internal_error("a signal name covers no signal")};
    return (*leaves)->layout;
  }
  // The conversion's layout is computed where it stands, the port's bounds from it in the port's instance.
  auto converted = function.run_scalar(ScalarValue::immediate(0), own->layout);
  if (!converted) return util::Err{std::move(converted).error()};
  return layout_with_bounds(environment, scope, formal_scope != 0 ? formal_scope : scope, bounds_of,
                            converted->layout, conversion);
}

}  // namespace elaboration
