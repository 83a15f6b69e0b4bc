// User-defined attributes.
#include "lowering/expressions/user_attributes.h"

#include "lowering/environment/generic_substitution.h"
#include "vhdl/analyzer/specifications/attribute_specification.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::expressions {

std::optional<LoweringResult<EntityRef>> user_attribute_value(FunctionLowering& lowering,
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
    return LoweringResult<EntityRef>{
        util::Err{lowering.not_supported(attribute, "user-defined attributes of names of this kind")}};
  entity = environment::substitute(entity);
  store.vhdl_node(entity);
  EntityRef specification = vhdl_analyzer::specifications::find_attribute_value(context, entity, declaration);
  const vhdl_ast::Node* given = store.vhdl_node(specification);
  const auto* value = given != nullptr ? given->get_if<vhdl_ast::AttributeSpecification>() : nullptr;
  if (value == nullptr || !value->value.is_some())
    return LoweringResult<EntityRef>{util::Err{lowering.error_at(
        attribute,
        "no attribute specification gives " + environment::node_reference_text(attribute) + " a value")}};
  EntityRef expression{specification.unit, value->value};
  if (vhdl_analyzer::staticness::expression_level(context, expression) <
      vhdl_analyzer::staticness::GLOBALLY_STATIC)
    return LoweringResult<EntityRef>{
        util::Err{lowering.not_supported(attribute, "user-defined attributes whose value is not static")}};
  return LoweringResult<EntityRef>{expression};
}

}  // namespace lowering::expressions
