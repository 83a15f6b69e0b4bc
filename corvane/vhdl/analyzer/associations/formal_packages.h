// The check of a generic package's actual against the generic map of its formal package
// (`package p is new q generic map (n => 8)`): the generics of both must be associated alike.
#pragma once

#include "vhdl/analyzer/associations/generic_actuals.h"

namespace vhdl_analyzer::associations {

// Reports `generic-map-mismatch` at the actual when a generic of the formal package's map and of the
// actual instance surely differ (static values, types); what cannot be compared matches.
void check_formal_package(Context& context, const PackageActual& actual);

// The subtype that a generic type declared in a formal package's copy stands for when the package instance
// `instance` is the formal's actual; the same generic type of its copy when `instance` is a formal package
// of the same package with `generic map (<>)`; none when the type is not one of the copy's or its actual is
// not known.
EntityRef formal_package_type_actual(Context& context, EntityRef formal, EntityRef instance, EntityRef type);

// The declaration of the package instance (or formal package) `instance` at the place of `declaration` among
// the declarations of the formal package's copy, when `instance` is the formal's actual; a declaration of a
// formal package of the copy is looked up in the package that `instance` gives that formal package; none when
// the declaration is neither.
EntityRef formal_package_declaration_actual(Context& context, EntityRef formal, EntityRef instance,
                                            EntityRef declaration);

}  // namespace vhdl_analyzer::associations
