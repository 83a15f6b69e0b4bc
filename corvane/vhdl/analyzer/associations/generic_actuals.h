// Actuals of generic types, generic subprograms and generic packages: a subtype, a subprogram whose
// profile fits, an instance of the formal's package; and the defaults of unassociated generic subprograms.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/resolve/maps.h"

namespace vhdl_analyzer::associations {

using resolve::maps::MapRecord;

// An accepted actual of a generic package, kept for the check of the formal package's generic map.
struct PackageActual {
  NodeId actual;
  EntityRef formal;    // an InterfacePackageDeclaration
  EntityRef instance;  // a package instantiation or a formal package of the enclosing unit
};

// The actual of a generic type: a type mark, a subtype indication, or a name written with index
// constraints (rebuilt as a subtype indication that replaces the element's actual); appends a subtype
// record.
void resolve_type_actual(Context& context, EntityRef formal, NodeId element, NodeId actual,
                         std::vector<MapRecord>& records);
// The actual of a generic subprogram: a visible subprogram whose profile equals the formal's with generic
// types replaced; appends a subprogram record when exactly one fits.
void resolve_subprogram_actual(Context& context, EntityRef formal, NodeId actual,
                               std::vector<MapRecord>& records);
// The `is name` default of a generic subprogram: a subprogram visible at its declaration whose profile is
// the formal's, with the generic types standing for themselves.
void resolve_subprogram_default_name(Context& context, EntityRef formal, NodeId name);
// The actual of a generic package: an instance of the formal's uninstantiated package; appends a package
// record and answers the accepted actual.
std::optional<PackageActual> resolve_package_actual(Context& context, EntityRef formal, NodeId actual,
                                                    std::vector<MapRecord>& records);
// The subprogram that the `is name` or `is <>` default of an unassociated generic subprogram supplies at
// this place; none when none is found.
EntityRef subprogram_default(Context& context, EntityRef formal, std::span<const MapRecord> records);
// The subprograms that the `is <>` default of a generic subprogram may supply at this place for a binding
// whose generic types elaboration gives: the one whose profile fits when the formal's profile is known here
// (none when none fits), else every subprogram visible under its designator, among which elaboration
// chooses by the profile its generic types give.
std::vector<EntityRef> box_default_candidates(Context& context, EntityRef formal,
                                              std::span<const MapRecord> records);
// The generic type's actual in the package instance that the records give for the formal package
// declaring it (`function f return d.t` after `d => p`); none when no record does or records of two
// formal packages of one package give different types.
EntityRef through_package_actual(Context& context, std::span<const MapRecord> records, EntityRef type);
// Whether the parameters of a candidate have the classes and modes of the generic subprogram's; yes when
// either side is not known.
bool parameters_conform(const Context& context, EntityRef candidate, EntityRef formal);
// Whether a pure generic function would stand for an impure function.
bool breaks_purity(const Context& context, EntityRef formal, EntityRef subprogram);
// Whether a generic subprogram's `is <>` default surely finds nothing here (then it needs an actual).
bool box_default_surely_missing(Context& context, EntityRef formal, std::span<const MapRecord> records);

}  // namespace vhdl_analyzer::associations
