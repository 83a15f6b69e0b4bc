// Conversions in port associations whose result is not the other side's leaves as they are: around the
// formal (`to_integer(q) => n`, `f(q) => b`, `integer(r) => n`) the signal update computes the driving
// values of the actual's elements from the formal's driving value, around the actual (`n => to_integer(s)`)
// the effective value of the formal from the actual's, each through a function of its own.
#pragma once

#include "design/design.h"
#include "elaboration/environment.h"
#include "elaboration/formal_designators.h"
#include "elaboration/port_leaves.h"

namespace elaboration {

// The conversions of one association: around the formal, around the actual, or both; and the name of the
// signal actual, inside its conversion. A conversion of a part of the formal names the part and its leaves.
struct ConvertedAssociation {
  EntityRef formal_conversion;
  EntityRef actual_conversion;
  EntityRef actual_name;
  EntityRef formal_part;
  NamedLeaves formal_leaves;
  FormalRoot root;  // what the part's designator is read against
};

// Connects the port's signal `object` of mode `mode` to the signal elements `actual` through the
// association's conversions, built in `scope`.
util::Result<util::Unit, ElaborationError> connect_converted(Environment& environment, std::uint32_t scope,
                                                             EntityRef port, design::SignalObjectId object,
                                                             design::PortMode mode,
                                                             const ConvertedAssociation& association,
                                                             const NamedLeaves& actual);

// The simple name that an actual converts: the operand of a type conversion or the one argument of a call
// of a function of one parameter; none otherwise.
EntityRef converted_name(Environment& environment, EntityRef actual);

// As `converted_name`, when the name is a signal's; none otherwise.
EntityRef actual_conversion_operand(Environment& environment, EntityRef actual);

}  // namespace elaboration
