// Generic maps of instances and block statements.
#include "elaboration/generic_maps.h"

#include <algorithm>

#include "elaboration/formal_package_values.h"
#include "elaboration/package_instances.h"
#include "lowering/environment/names.h"
#include "vhdl/ast/node.h"

namespace elaboration {

util::Result<std::vector<GenericActual>, ElaborationError> generic_actuals(
    Environment& environment, std::uint32_t scope, ast_core::UnitId formal_unit,
    const vhdl_ast::NodeList& formals, ast_core::UnitId map_unit, const vhdl_ast::NodeList& map) {
  std::vector<GenericActual> actuals(formals.size);
  for (ast_core::NodeId id : map) {
    EntityRef element{map_unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(element);
    const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association == nullptr)
      return util::Err{ElaborationError{
          runtime::module::OtherError{"a generic map has a node that is no association element"}}};
    const vhdl_ast::Node* name = association->formal.is_some()
                                     ? environment.store.vhdl_node(EntityRef{map_unit, association->formal})
                                     : nullptr;
    bool part = name != nullptr && name->kind() != vhdl_ast::NodeKind::SimpleName;
    auto formal = std::find_if(formals.begin(), formals.end(), [&](ast_core::NodeId candidate) {
      return EntityRef{formal_unit, candidate} == association->reference;
    });
    // An incremental binding over instances bound to different entities names its formals by the
    // component's generics: a simple name then denotes the generic of that name.
    if (formal == formals.end() && name != nullptr && !part)
      formal = std::find_if(formals.begin(), formals.end(), [&](ast_core::NodeId candidate) {
        return environment::same_declared_name(environment.store, association->reference,
                                               EntityRef{formal_unit, candidate});
      });
    if (formal == formals.end())
      return util::Err{ElaborationError{
          runtime::module::OtherError{"a formal does not denote a generic of the association list"}}};
    GenericActual& entry = actuals[static_cast<std::size_t>(formal - formals.begin())];
    if (!association->actual.is_some()) continue;
    EntityRef actual{map_unit, association->actual};
    const vhdl_ast::Node* actual_node = environment.store.vhdl_node(actual);
    if (actual_node == nullptr || actual_node->kind() == vhdl_ast::NodeKind::OpenActual) continue;
    if (part) {
      if (entry.kind != GenericActual::Kind::Parts) entry = GenericActual{};
      entry.kind = GenericActual::Kind::Parts;
      entry.formal = association->reference;
      entry.scope = scope;
      entry.parts.push_back({EntityRef{map_unit, association->formal}, actual});
      continue;
    }
    entry = GenericActual{};
    entry.kind = GenericActual::Kind::Expression;
    entry.expression = actual;
    entry.scope = scope;
  }
  return actuals;
}

util::Result<util::Unit, ElaborationError> elaborate_generics(Environment& environment, ast_core::UnitId unit,
                                                              const vhdl_ast::NodeList& generics,
                                                              const std::vector<GenericActual>& actuals,
                                                              EntityRef owner, std::uint32_t scope,
                                                              bool recursive,
                                                              std::vector<function0::KnownValue>* values) {
  std::vector<function0::KnownValue> known;
  for (std::size_t k = 0; k < generics.size; ++k) {
    // Generic types and subprograms with actuals reach them through the design's substitution.
    if (environment.substitution.contains(EntityRef{unit, generics.data[k]})) continue;
    // A generic package without an actual is the instance of its own generic map, elaborated after the
    // generics before it, which the map may read.
    if (EntityRef generic{unit, generics.data[k]}; instantiation_parts(environment.store, generic)) {
      if (auto done = elaborate_package_instance(environment, generic, scope, owner); !done) return done;
      continue;
    }
    GenericActual actual = k < actuals.size() ? actuals[k] : GenericActual{};
    auto value =
        elaborate_generic(environment, EntityRef{unit, generics.data[k]}, owner, scope, actual, known);
    if (!value) return util::Err{std::move(value).error()};
    // The actuals of an instance of an enclosing design entity name the enclosing instance's generics.
    if (!recursive) known.push_back(std::move(*value));
  }
  if (!recursive)
    if (auto done = check_formal_package_values(environment, unit, generics, actuals, scope); !done)
      return done;
  if (values != nullptr) *values = std::move(known);
  return util::Unit{};
}

}  // namespace elaboration
