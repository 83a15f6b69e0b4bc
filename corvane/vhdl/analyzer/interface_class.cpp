#include "vhdl/analyzer/interface_class.h"

#include <algorithm>

namespace vhdl_analyzer {

namespace {

bool holds(const vhdl_ast::NodeList& list, NodeId node) {
  return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

vhdl_ast::ObjectClass interface_object_class(const Context& context, EntityRef object) {
  using vhdl_ast::ObjectClass;
  const auto* formal = context.node(object).get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (formal == nullptr) return ObjectClass::Unspecified;
  if (formal->object_class != ObjectClass::Unspecified) return formal->object_class;
  ObjectClass found = ObjectClass::Unspecified;
  auto look_in = [&](EntityRef owner) {
    context.node(owner).visit([&](const auto& payload) {
      if constexpr (requires { payload.ports; })
        if (holds(payload.ports, object.node)) found = ObjectClass::Signal;
      if constexpr (requires { payload.generics; })
        if (holds(payload.generics, object.node)) found = ObjectClass::Constant;
      if constexpr (requires { payload.parameters; })
        if (holds(payload.parameters, object.node))
          found = formal->mode == vhdl_ast::Mode::In || formal->mode == vhdl_ast::Mode::Unspecified
                      ? ObjectClass::Constant
                      : ObjectClass::Variable;
    });
  };
  if (std::optional<EntityRef> parent = context.parent_of(object)) {
    look_in(*parent);
    return found;
  }
  // Parents of the unit under analysis are not stored yet: the list belongs to an open region's owner.
  for (const DeclarativeRegion& region : context.regions().regions())
    for (EntityRef owner : region.owners)
      if (owner.unit == object.unit && found == ObjectClass::Unspecified) look_in(owner);
  return found;
}

}  // namespace vhdl_analyzer
