// Association lists of generic and port maps matched to their formals: by position and by name, with the
// reports of mixed, duplicate, misplaced and missing associations; each actual is then handled by the
// class of its formal, and the records of the generic map are returned for the rest of the construct.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::resolve::maps {

enum class MapKind : std::uint8_t {
  Generic = 0,
  Port = 1,
  BindingGeneric = 2,
  BindingPort = 3,
};

inline bool is_port_map(MapKind kind) { return (static_cast<std::uint8_t>(kind) & 1) != 0; }

// What a generic map associates with one generic: an object generic's actual expression, the subtype that
// replaces a generic type, the subprogram of a generic subprogram, the instance of a generic package.
struct MapRecord {
  enum class Kind : std::uint8_t { Expression = 0, Subtype = 1, Subprogram = 2, Package = 3 };
  EntityRef formal;
  Kind kind = Kind::Expression;
  EntityRef actual;
  friend bool operator==(const MapRecord&, const MapRecord&) = default;
};

// Matches the elements of one association list (AssociationElement or Error nodes of the current unit)
// to the formals (interface declarations in declaration order): every element's formal is recorded, its
// actual is resolved against its formal, and what is wrong with the list is reported. Unassociated formals
// are reported at the first line of `owner` for instance and block maps. `previous` holds the records of
// the generic map of the same construct; the records this list adds are returned.
std::vector<MapRecord> resolve_map(Context& context, NodeId owner, std::span<const NodeId> elements,
                                   std::span<const EntityRef> formals, MapKind kind,
                                   std::span<const MapRecord> previous = {});

// Keeps in the node's pairs (a component instantiation or a binding indication of the current unit) the
// subprograms that the records give generic subprograms, the defaults that the map chose (`is <>` or a
// name) included, for elaboration; then the `unbound` subprograms, without a formal, for any generic
// subprogram of their name.
void keep_subprogram_actuals(Context& context, NodeId node, std::span<const MapRecord> records,
                             std::span<const EntityRef> unbound = {});

// Marks a subtree of the current unit as resolved to the target (an Error node): its names' targets and
// resolution slots.
void mark_subtree(Context& context, NodeId root, EntityRef target);

// The subtype that replaces a type through the records: the actual of the first record whose formal is
// the type's base type, when that record is a subtype record of a generic type; else the type unchanged.
EntityRef substitute_interface_type(const Context& context, std::span<const MapRecord> records,
                                    EntityRef type);
// The same for a type whose base type is known to be `base`.
EntityRef substitute_interface_type(const Context& context, std::span<const MapRecord> records,
                                    EntityRef type, EntityRef base);

}  // namespace vhdl_analyzer::resolve::maps
