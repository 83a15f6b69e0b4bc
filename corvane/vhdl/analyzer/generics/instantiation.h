// Package, subprogram and interface package instantiations: the uninstantiated unit that the name denotes,
// the generic map matched to its generics, and the instance made from both.
#pragma once

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::generics {

// A PackageInstantiationDeclaration of the current unit (a library unit or a declarative item): after it,
// its name table lists the instance's declarations.
void analyze_package_instantiation(Context& context, NodeId node);
// A SubprogramInstantiationDeclaration: after it, its instance slot holds the instance's subprogram.
void analyze_subprogram_instantiation(Context& context, NodeId node);
// An InterfacePackageDeclaration of a generic clause: its instance, from an explicit generic map, `<>` or
// `default`.
void analyze_interface_package(Context& context, NodeId node);

}  // namespace vhdl_analyzer::generics
