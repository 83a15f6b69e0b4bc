// Composite values of declared objects.
#include "elaboration/function0/composite_values.h"

#include <vector>

#include "lowering/composites/layouts.h"
#include "lowering/composites/objects.h"
#include "lowering/composites/static_data.h"
#include "lowering/composites/values.h"
#include "lowering/values/scalar_subtypes.h"
#include "util/utf8.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"

namespace elaboration::function0 {

namespace {

using Answer = util::Result<CompositeWord, ElaborationError>;

// Runs the function with the composite the declaration is bound to.
Answer run_bound(Function0& function, EntityRef declaration, bool* repeatable = nullptr) {
  auto bound = function.lowering().bindings.find(declaration);
  TAVIK_ASSERT(bound != function.lowering().bindings.end(), "a declared composite is bound");
  const auto* composite = std::get_if<lowering::lowered::Composite>(&bound->second);
  if (composite == nullptr)
    return util::Err{ElaborationError{
        runtime::module::OtherError{"a composite object of function 0 has no composite slot"}}};
  return function.run_composite(mir::CompositeSource{composite->base, composite->layout}, repeatable);
}

// The positions of the element literals that the characters of the text spell, or the error.
util::Result<std::vector<vhdl_analyzer::StaticValue>, ElaborationError> literal_positions(
    Environment& environment, const Site& site, EntityRef element, std::string_view name,
    std::string_view text) {
  vhdl_analyzer::Context& context = environment.store.context();
  std::vector<vhdl_analyzer::TextDesignator> literals =
      vhdl_analyzer::enumeration_literals(context, vhdl_analyzer::base_type(context, element));
  std::vector<vhdl_analyzer::StaticValue> positions;
  while (!text.empty()) {
    std::optional<std::uint32_t> code_point = util::next_code_point(text);
    std::size_t position = 0;
    while (position < literals.size() &&
           !(code_point && literals[position].tag == vhdl_analyzer::TextDesignator::Tag::Character &&
             literals[position].character == *code_point))
      ++position;
    if (position == literals.size())
      return util::Err{environment.lowering.error_at(
          site.node, site.scope,
          "the value of generic \"" + std::string(name) + "\" has a character of no element literal")};
    TAVIK_ASSERT(position <= 0xFFFFFFFFu, "an element literal's position fits 32 bits");
    positions.emplace_back(vhdl_analyzer::ScalarValue::enumeration(static_cast<std::uint32_t>(position)));
  }
  return positions;
}

}  // namespace

Answer composite_of_declaration(Environment& environment, const Site& site, EntityRef declaration,
                                EntityRef initial) {
  return composite_of_declaration(environment, site, declaration,
                                  lowering::values::object_subtype(environment.store, declaration), initial);
}

Answer composite_of_declaration(Environment& environment, const Site& site, EntityRef declaration,
                                EntityRef subtype, EntityRef initial, bool* repeatable) {
  Function0 function(environment, site);
  if (auto declared = lowering::composites::declare_composite_object(function.lowering(), declaration,
                                                                     subtype, initial, true);
      !declared)
    return util::Err{std::move(declared).error()};
  return run_bound(function, declaration, repeatable);
}

Answer composite_of_variable(Environment& environment, const Site& site, EntityRef declaration,
                             EntityRef initial) {
  Function0 function(environment, site);
  if (auto declared =
          lowering::composites::declare_composite_object(function.lowering(), declaration, initial, false);
      !declared)
    return util::Err{std::move(declared).error()};
  return run_bound(function, declaration);
}

Answer composite_of_parts(Environment& environment, const Site& site, EntityRef declaration, EntityRef formal,
                          std::span<const NamedPart> parts, std::optional<std::uint64_t> layout) {
  Function0 function(environment, site);
  lowering::FunctionLowering& lowering = function.lowering();
  if (layout) {
    lowering::composites::declare_composite_of_layout(lowering, declaration,
                                                      lowering::ScalarValue::immediate(*layout));
  } else if (auto declared =
                 lowering::composites::declare_composite_object(lowering, declaration, EntityRef{}, false);
             !declared) {
    return util::Err{std::move(declared).error()};
  }
  if (formal != declaration) {
    lowering::LoweredValue bound = lowering.bindings.at(declaration);
    lowering.bindings.insert_or_assign(formal, std::move(bound));
  }
  for (const NamedPart& part : parts) {
    lowering::FunctionLowering::LocationScope location(lowering, part.expression);
    if (auto assigned = lowering::composites::assign_variable(lowering, part.name, part.expression);
        !assigned)
      return util::Err{std::move(assigned).error()};
  }
  return run_bound(function, declaration);
}

util::Result<std::uint64_t, ElaborationError> layout_of_expression(Environment& environment, const Site& site,
                                                                   EntityRef subtype, EntityRef expression) {
  Function0 function(environment, site);
  lowering::FunctionLowering& lowering = function.lowering();
  auto value = lowering::composites::lower_composite(lowering, expression);
  if (!value) return util::Err{std::move(value).error()};
  auto layout = lowering::composites::layout_of_value(lowering, subtype, value->layout, expression, true);
  if (!layout) return util::Err{std::move(layout).error()};
  auto run = function.run_scalar(lowering::ScalarValue::immediate(0), *layout);
  if (!run) return util::Err{std::move(run).error()};
  return run->layout;
}

Answer composite_of_expression(Environment& environment, const Site& site, EntityRef expression) {
  Function0 function(environment, site);
  auto value = lowering::composites::lower_composite(function.lowering(), expression);
  if (!value) return util::Err{std::move(value).error()};
  return function.run_composite(*value);
}

Answer composite_of_text(Environment& environment, const Site& site, EntityRef declaration,
                         std::string_view name, std::string_view text) {
  vhdl_analyzer::Context& context = environment.store.context();
  EntityRef type =
      vhdl_analyzer::base_type(context, lowering::values::object_subtype(environment.store, declaration));
  EntityRef element = vhdl_analyzer::vector_element_subtype(context, type);
  if (!element.is_set() || !vhdl_analyzer::is_character_type(context, element))
    return util::Err{environment.lowering.error_at(
        site.node, site.scope, "generic \"" + std::string(name) + "\" of this type cannot be set with -g")};
  auto positions = literal_positions(environment, site, element, name, text);
  if (!positions) return util::Err{std::move(positions).error()};
  Function0 function(environment, site);
  lowering::FunctionLowering& lowering = function.lowering();
  auto layout = lowering::composites::literal_layout(lowering, type, positions->size(), site.node);
  if (!layout) return util::Err{std::move(layout).error()};
  auto value = lowering::composites::place_static_value(
      lowering, vhdl_analyzer::StaticValue::array(std::move(*positions)), *layout, site.node);
  if (!value) return util::Err{std::move(value).error()};
  if (auto declared = lowering::composites::declare_composite_value(lowering, declaration, *value); !declared)
    return util::Err{std::move(declared).error()};
  return run_bound(function, declaration);
}

}  // namespace elaboration::function0
