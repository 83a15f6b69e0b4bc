// The root design entity.
#include "elaboration/root.h"

#include "elaboration/external_names.h"
#include "elaboration/generic_substitutions.h"
#include "elaboration/generics.h"
#include "elaboration/instances.h"
#include "elaboration/packages.h"
#include "elaboration/ports.h"
#include "elaboration/walk.h"
#include "vhdl/ast/node.h"

namespace elaboration {

Outcome elaborate_root(Environment& environment, const TopUnit& top) {
  const vhdl_ast::Node* entity_node = environment.store.vhdl_node(top.entity);
  const vhdl_ast::Node* architecture_node = environment.store.vhdl_node(top.architecture);
  if (entity_node == nullptr || architecture_node == nullptr)
    return util::Err{ElaborationError{runtime::module::OtherError{"the top design unit cannot be read"}}};
  const auto& entity = entity_node->get<vhdl_ast::EntityDeclaration>();
  std::string entity_name = designator_text(environment, top.entity);
  std::string path_name = ":" + entity_name + ":";
  std::string instance_name = ":" + entity_name + "(" + designator_text(environment, top.architecture) + "):";
  std::uint32_t scope = environment.add_root_scope(path_name, instance_name, top.entity);
  design::InstanceId instance = environment.add_instance_entry(0, 0, scope);
  for (ast_core::UnitId unit : {top.entity.unit, top.architecture.unit})
    if (auto done = elaborate_unit_packages(environment, unit, scope); !done) return done;
  // Nothing maps the root's generic subprograms: they stand for their defaults for the whole elaboration;
  // any other generic type, subprogram or package of the root has no value.
  GenericBinder defaults(environment, {top.entity.unit, top.architecture.unit}, false);
  if (auto done = defaults.substitute(scope, top.entity.unit, entity.generics, top.entity.unit, {}); !done)
    return done;
  if (auto done = bind_root_generics(environment, top.entity, scope, environment.options.generics); !done)
    return done;
  InstanceWalk walk{environment, 0, {top.entity}, {}};
  // The root's ports have no actuals: an `in` port keeps its default value.
  auto ports = port_actuals(environment, scope, top.entity.unit, entity.ports, top.entity.unit, {});
  if (!ports) return util::Err{std::move(ports).error()};
  if (auto objects = elaborate_ports(environment, scope, scope, *ports); !objects)
    return util::Err{std::move(objects).error()};
  for (const PortActual& port : *ports) remember_binding(walk, port.formal);
  // External names reach the root's generics and ports as they reach an instance's.
  external_names::record_objects(environment, scope, top.entity.unit, entity.generics);
  external_names::record_objects(environment, scope, top.entity.unit, entity.ports);
  BlockScope entity_scope{scope, instance, {top.entity}, {top.entity}, {}};
  BlockScope architecture_scope{scope,
                                instance,
                                {top.architecture, top.entity},
                                {top.architecture, top.entity},
                                top.block_configuration};
  return elaborate_design_entity(walk, entity_scope, architecture_scope, top.entity, top.architecture);
}

}  // namespace elaboration
