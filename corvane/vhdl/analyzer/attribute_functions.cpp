#include "vhdl/analyzer/attribute_functions.h"

#include "ast-core/names.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

namespace {

// The generic function that the attribute is the actual of; none when it is no such actual.
EntityRef generic_of_actual(const Context& context, EntityRef attribute) {
  NodeId parent = context.lasting_parent(attribute);
  const auto* element =
      parent.is_some()
          ? context.node(EntityRef{attribute.unit, parent}).get_if<vhdl_ast::AssociationElement>()
          : nullptr;
  if (element == nullptr || element->actual != attribute.node || !element->reference.is_set())
    return EntityRef{};
  return context.kind(element->reference) == NodeKind::InterfaceSubprogramDeclaration ? element->reference
                                                                                      : EntityRef{};
}

// The integer type of the generic's parameter or result that 'POS gives or 'VAL takes: the generic's own
// when it names one, else universal_integer.
EntityRef integer_side(const Context& context, EntityRef attribute, bool result) {
  EntityRef integer = base_type(context, context.standard(StandardSlot::UniversalInteger));
  EntityRef generic = generic_of_actual(context, attribute);
  if (!generic.is_set()) return integer;
  const TypeProfile& profile = cached_type_profile(context, generic);
  if (!profile.complete || profile.parameters.size() != 1) return integer;
  EntityRef declared = result ? profile.result : profile.parameters[0];
  DefinitionCode code =
      declared.is_set() ? base_type_definition(context, declared).code : DefinitionCode::NotAType;
  return code == DefinitionCode::Integer ? declared : integer;
}

}  // namespace

std::optional<ValueAttribute> value_attribute(std::string_view designator) {
  if (names::eq_ignore_case(designator, "image")) return ValueAttribute::Image;
  if (names::eq_ignore_case(designator, "value")) return ValueAttribute::Value;
  if (names::eq_ignore_case(designator, "pos")) return ValueAttribute::Pos;
  if (names::eq_ignore_case(designator, "val")) return ValueAttribute::Val;
  for (std::string_view step : {"succ", "pred", "leftof", "rightof"})
    if (names::eq_ignore_case(designator, step)) return ValueAttribute::Step;
  return std::nullopt;
}

std::optional<AttributeFunction> attribute_function(const Context& context, EntityRef entity) {
  if (!entity.is_set()) return std::nullopt;
  const auto* attribute = context.node(entity).get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr || attribute->expression.is_some() || attribute->signature.is_some() ||
      !attribute->prefix.is_some())
    return std::nullopt;
  std::optional<ValueAttribute> which = value_attribute(attribute->attribute.name.text());
  if (!which) return std::nullopt;
  EntityRef prefix = name_target(context, EntityRef{entity.unit, attribute->prefix});
  if (!prefix.is_set() || !context.type_entity(prefix)) return std::nullopt;
  EntityRef type = base_type(context, prefix);
  if (!type.is_set() || !is_scalar(base_type_definition(context, type).code)) return std::nullopt;
  EntityRef string = base_type(context, context.standard(StandardSlot::String));
  AttributeFunction function{type, type};
  switch (*which) {
    case ValueAttribute::Image:
      function.result_type = string;
      break;
    case ValueAttribute::Value:
      function.parameter_type = string;
      break;
    case ValueAttribute::Pos:
      function.result_type = integer_side(context, entity, true);
      break;
    case ValueAttribute::Val:
      function.parameter_type = integer_side(context, entity, false);
      break;
    case ValueAttribute::Step:
      break;
  }
  if (!function.parameter_type.is_set() || !function.result_type.is_set()) return std::nullopt;
  return function;
}

EntityRef attribute_function_parameter(const Context& context, EntityRef entity) {
  EntityRef generic = generic_of_actual(context, entity);
  if (!generic.is_set()) return EntityRef{};
  const auto& declaration = context.node(generic).get<vhdl_ast::InterfaceSubprogramDeclaration>();
  if (declaration.parameters.size != 1) return EntityRef{};
  EntityRef parameter{generic.unit, *declaration.parameters.begin()};
  return context.kind(parameter) == NodeKind::InterfaceObjectDeclaration ? parameter : EntityRef{};
}

}  // namespace vhdl_analyzer
