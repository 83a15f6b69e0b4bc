// Actuals of object formals (generic constants and ports): resolved against the formal's subtype with the
// generic types of the construct replaced, with the `inertial` check of ports.
#pragma once

#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/resolve/maps.h"

namespace vhdl_analyzer::associations {

using resolve::maps::MapKind;
using resolve::maps::MapRecord;

struct ObjectAssociation {
  EntityRef formal;    // an InterfaceObjectDeclaration
  NodeId formal_part;  // none for a positional association
  NodeId actual;
  MapKind kind = MapKind::Generic;
  bool converted = false;  // the formal part is a conversion of the formal or of a part of it
  NodeId converted_part;   // the formal's name or the part of it that the conversion converts
};

// The base type that the actual of a named association meets: the formal's for a plain formal name, an
// element's for an indexed or selected formal, the formal's for a slice, and so on for the parts of parts;
// none for a conversion.
EntityRef formal_part_type(const Context& context, NodeId formal_part, EntityRef subtype);

// The formal's subtype with a generic type of the records replaced; none when its type is a generic type
// that the records do not replace.
EntityRef effective_subtype(Context& context, EntityRef formal, std::span<const MapRecord> records);
// The base type that the formal's values have once the generic types of the records are replaced; none
// when it is not known for sure (an unreplaced generic type, an erroneous or undetermined type).
EntityRef effective_type(Context& context, EntityRef formal, std::span<const MapRecord> records);

// Whether an expression surely reads a signal or a variable (then it is not static); names not yet bound
// count when every visible declaration of theirs is such an object. The prefix of an attribute is not read:
// the attributes that read a signal are never static, which callers check first.
bool reads_signal_or_variable(Context& context, NodeId expression);

// Resolves the actual of one association with an object formal. A generic map's actual other than `open`
// adds an expression record to `records`.
void resolve_object_actual(Context& context, const ObjectAssociation& association,
                           std::vector<MapRecord>& records);

}  // namespace vhdl_analyzer::associations
