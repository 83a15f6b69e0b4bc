#include "elaboration/formal_package_values.h"

#include "elaboration/function0/scalar_values.h"
#include "elaboration/generic_maps.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

bool is_integer_constant(Environment& environment, EntityRef generic) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(generic);
  if (node == nullptr || node->kind() != vhdl_ast::NodeKind::InterfaceObjectDeclaration) return false;
  EntityRef subtype = lowering::values::object_subtype(environment.store, generic);
  return subtype.is_set() &&
         vhdl_analyzer::type_class_of(environment.store.context(), subtype) == strings::TypeClass::Integer;
}

}  // namespace

Done check_formal_package_values(Environment& environment, ast_core::UnitId unit,
                                 const vhdl_ast::NodeList& generics,
                                 const std::vector<GenericActual>& actuals, std::uint32_t scope) {
  environment::NodeStore& store = environment.store;
  for (std::size_t k = 0; k < generics.size && k < actuals.size(); ++k) {
    EntityRef generic{unit, generics.data[k]};
    const auto* formal = store.vhdl_node(generic)->get_if<vhdl_ast::InterfacePackageDeclaration>();
    if (formal == nullptr || formal->generic_map.kind != vhdl_ast::PackageGenericMap::Kind::List ||
        actuals[k].kind != GenericActual::Kind::Expression)
      continue;
    auto bound = environment.substitution.find(generic);
    if (bound == environment.substitution.end()) continue;
    const vhdl_ast::Node* target = store.vhdl_node(bound->second);
    const auto* instance =
        target != nullptr ? target->get_if<vhdl_ast::PackageInstantiationDeclaration>() : nullptr;
    if (instance == nullptr) continue;
    const vhdl_ast::Node* uninstantiated = store.vhdl_node(instance->reference);
    const auto* package =
        uninstantiated != nullptr ? uninstantiated->get_if<vhdl_ast::PackageDeclaration>() : nullptr;
    if (package == nullptr) continue;
    ast_core::UnitId package_unit = instance->reference.unit;
    auto mine = generic_actuals(environment, scope, package_unit, package->generics, generic.unit,
                                formal->generic_map.associations);
    auto theirs = generic_actuals(environment, scope, package_unit, package->generics, bound->second.unit,
                                  instance->generic_map);
    // A map whose formals name copies of the generics is not compared.
    if (!mine || !theirs) continue;
    for (std::size_t i = 0; i < package->generics.size; ++i) {
      const GenericActual& given = (*mine)[i];
      const GenericActual& held = (*theirs)[i];
      if (given.kind != GenericActual::Kind::Expression || held.kind != GenericActual::Kind::Expression ||
          !is_integer_constant(environment, EntityRef{package_unit, package->generics.data[i]}))
        continue;
      std::optional<std::int64_t> wanted = function0::known_scalar(environment, scope, given.expression);
      std::optional<std::uint64_t> value = function0::folded_scalar(environment, held.expression);
      if (wanted && value && *wanted != static_cast<std::int64_t>(*value))
        return util::Err{environment.lowering.error_at(
            actuals[k].expression, actuals[k].scope,
            "the generic map of the actual package does not match the formal package")};
    }
  }
  return util::Unit{};
}

}  // namespace elaboration
