// The ports of an instance: the actual that a port map gives each formal, and the port signals of the new
// instance connected to the signals of the enclosing scope.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"

namespace elaboration {

// An actual of a binding indication that names a part of a component port (`i => x(3 downto 2)`): the
// actual is the component port's own actual, of which the part's elements are associated.
struct LocalPart {
  EntityRef name;  // the part of the component port
  EntityRef port;  // the component port
};

// One association of a part of a formal (an element, a slice or a field) with its actual.
struct PortPart {
  EntityRef formal_name;  // the formal designator
  EntityRef association;
  EntityRef actual;
  LocalPart within;      // for a bound entity's port, the part of a component port that the actual names
  EntityRef conversion;  // the conversion written around the part, if any
};

// One formal port with its actual.
struct PortActual {
  EntityRef formal;             // the port's interface declaration
  EntityRef association;        // its association element; none when the map leaves the port out
  EntityRef actual;             // the actual; none for `open` and for a port left out
  std::vector<PortPart> parts;  // the associations of its parts, when the map associates it individually
  EntityRef local;  // the component port that the parts' formal designators name, for a bound entity's port
  EntityRef conversion;  // the type conversion written around the formal, if any
  LocalPart within;
  // For a bound entity's port, the conversion of a whole component port that the binding writes as the
  // actual; `actual` is then the component port's own actual, which the conversion reads.
  EntityRef local_conversion;
  // For a bound entity's port whose actual is an expression that reads component ports, each such port
  // with the signal declaration of its own actual, which the expression reads in its place, or with none
  // when the port is a signal of its own.
  std::vector<std::pair<EntityRef, EntityRef>> local_signals;
  // For an actual that is a component port's default, the values of the component's generics it reads.
  std::vector<function0::KnownValue> locals;
};

// The actual of each formal of the list, in the list's order, from the elements of a port map. A conversion
// written around a part of a formal makes that part one of the formal's parts.
util::Result<std::vector<PortActual>, ElaborationError> port_actuals(
    Environment& environment, std::uint32_t scope, ast_core::UnitId formal_unit,
    const vhdl_ast::NodeList& formals, ast_core::UnitId map_unit, const vhdl_ast::NodeList& map);

// Creates the port signals in the instance scope, each connected to its actual, which names signals of the
// enclosing scope (the same scope for the ports of a block statement), element by element. Every actual is
// read before the first port is bound, since an instance of the same design entity binds the same
// declarations. A port whose actual is an expression that is not static is driven by a process of the
// instance that evaluates it in the enclosing scope. `generics` holds the values of the instance's generics
// for the subtypes of ports that read them and take bounds from expressions of the enclosing scope.
util::Result<std::vector<design::SignalObjectId>, ElaborationError> elaborate_ports(
    Environment& environment, std::uint32_t enclosing_scope, std::uint32_t scope,
    const std::vector<PortActual>& ports, std::span<const function0::KnownValue> generics = {});

// Adds the process of the instance that drives the whole signal object of `declaration` with the value of
// the expression, evaluated in `enclosing_scope` again whenever a signal it reads changes.
util::Result<util::Unit, ElaborationError> drive_from_expression(Environment& environment,
                                                                 std::uint32_t enclosing_scope,
                                                                 EntityRef declaration,
                                                                 design::SignalObjectId object,
                                                                 EntityRef expression);

}  // namespace elaboration
