// User-defined attributes.
#include "lowering/expressions/user_attributes.h"

#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/expression_values.h"
#include "vhdl/analyzer/specifications/attribute_specification.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::expressions {

namespace {

const vhdl_ast::AttributeSpecification* specification_node(environment::NodeStore& store,
                                                           EntityRef specification) {
  const vhdl_ast::Node* node = store.vhdl_node(specification);
  return node != nullptr ? node->get_if<vhdl_ast::AttributeSpecification>() : nullptr;
}

LoweringError not_elaborated(FunctionLowering& lowering, EntityRef attribute) {
  return lowering.not_supported(
      attribute, "user-defined attributes whose value is not static, given in a region of this kind");
}

}  // namespace

std::optional<LoweringResult<UserAttributeValue>> user_attribute_value(FunctionLowering& lowering,
                                                                       EntityRef attribute) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(attribute);
  const auto* name = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (name == nullptr || name->attribute.predefined != names::USER_ATTRIBUTE) return std::nullopt;
  vhdl_analyzer::Context& context = store.context();
  EntityRef entity = vhdl_analyzer::name_target(context, EntityRef{attribute.unit, name->prefix});
  EntityRef declaration =
      name->attribute_resolution.state == 1 ? name->attribute_resolution.ref : EntityRef{};
  if (!entity.is_set() || !declaration.is_set())
    return LoweringResult<UserAttributeValue>{
        util::Err{lowering.not_supported(attribute, "user-defined attributes of names of this kind")}};
  // In a package instance both the named entity and the attribute are the instance's copies.
  entity = environment::substitute(entity);
  store.vhdl_node(entity);
  EntityRef specification = vhdl_analyzer::specifications::find_attribute_value(
      context, entity, environment::substitute(declaration));
  if (!specification.is_set())
    specification = vhdl_analyzer::specifications::find_attribute_value(context, entity, declaration);
  const auto* value = specification_node(store, specification);
  if (value == nullptr || !value->value.is_some())
    return LoweringResult<UserAttributeValue>{util::Err{lowering.error_at(
        attribute,
        "no attribute specification gives " + environment::node_reference_text(attribute) + " a value")}};
  if (evaluated_when_elaborated(store, specification))
    return LoweringResult<UserAttributeValue>{UserAttributeValue{EntityRef{}, specification}};
  return LoweringResult<UserAttributeValue>{
      UserAttributeValue{EntityRef{specification.unit, value->value}, specification}};
}

bool evaluated_when_elaborated(environment::NodeStore& store, EntityRef specification) {
  const auto* node = specification_node(store, specification);
  return node != nullptr && node->value.is_some() &&
         vhdl_analyzer::staticness::expression_level(store.context(),
                                                     EntityRef{specification.unit, node->value}) <
             vhdl_analyzer::staticness::GLOBALLY_STATIC;
}

EntityRef attribute_value_subtype(environment::NodeStore& store, EntityRef specification) {
  const auto* node = specification_node(store, specification);
  if (node == nullptr) return {};
  EntityRef attribute =
      vhdl_analyzer::name_target(store.context(), EntityRef{specification.unit, node->attribute});
  const vhdl_ast::Node* declared = store.vhdl_node(attribute);
  const auto* declaration =
      declared != nullptr ? declared->get_if<vhdl_ast::AttributeDeclaration>() : nullptr;
  if (declaration == nullptr) return {};
  auto subtype = layouts::denoted_subtype(store, EntityRef{attribute.unit, declaration->type_mark});
  return subtype.ok() ? *subtype : EntityRef{};
}

LoweringResult<ScalarValue> stored_attribute_scalar(FunctionLowering& lowering, EntityRef attribute,
                                                    EntityRef specification) {
  if (std::optional<LoweredValue> found = bound_value(lowering, specification))
    if (std::optional<ScalarValue> value = values::bound_scalar(lowering, *found)) return *value;
  if (auto constant = lowering.context.constants.find(specification);
      constant != lowering.context.constants.end())
    return values::lookup_constant_scalar(lowering, constant->second);
  return util::Err{not_elaborated(lowering, attribute)};
}

LoweringResult<mir::CompositeSource> stored_attribute_composite(FunctionLowering& lowering,
                                                                EntityRef attribute,
                                                                EntityRef specification) {
  if (std::optional<LoweredValue> found = bound_value(lowering, specification))
    if (const auto* composite = std::get_if<lowered::Composite>(&*found))
      return mir::CompositeSource{composite->base, composite->layout};
  if (auto constant = lowering.context.constants.find(specification);
      constant != lowering.context.constants.end())
    return composites::lookup_constant(lowering, constant->second);
  return util::Err{not_elaborated(lowering, attribute)};
}

}  // namespace lowering::expressions
