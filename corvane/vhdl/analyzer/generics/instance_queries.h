// What instantiation declarations and interface packages stand for once instantiated.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::generics {

// The copy of the uninstantiated declaration that a package instantiation, subprogram instantiation or
// interface package made; none for other kinds and for instantiations that made nothing.
EntityRef instance_root(const Context& context, EntityRef declaration);
// Whether a package instantiation or interface package of the unit being analysed has not made its copy
// yet: names in its own generic map see it so.
bool instance_in_progress(const Context& context, EntityRef declaration);
// The subprogram that a subprogram instantiation declares: its instance's copy; else the entity itself.
EntityRef instantiated_subprogram(const Context& context, EntityRef entity);
// A subtype seen through a package instantiation or interface package: a generic type of the package, or a
// subtype of one, as the actual that the generic map gives it; any other subtype unchanged.
EntityRef seen_through_instance(const Context& context, EntityRef instance, EntityRef subtype);
// A generic package of the uninstantiated package seen through its instance `instance`: the package that the
// instance's generic map gives it; any other declaration unchanged.
EntityRef package_seen_through_instance(const Context& context, EntityRef instance, EntityRef declaration);

}  // namespace vhdl_analyzer::generics
