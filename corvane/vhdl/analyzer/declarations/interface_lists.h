// Generic, port and parameter lists, and package declarations.
#pragma once

#include <span>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::declarations {

enum class InterfaceListKind : std::uint8_t {
  Generic = 0,
  Port = 1,
  FunctionParameters = 2,
  ProcedureParameters = 3
};

// The class an interface object has when none is written: a signal in a port list, a variable for a
// procedure parameter of mode out, inout or buffer, a constant otherwise.
vhdl_ast::ObjectClass effective_class(InterfaceListKind list, vhdl_ast::ObjectClass object_class,
                                      vhdl_ast::Mode mode);
// Checks and declares the elements of an interface list, in order.
void analyze_interface_list(Context& context, std::span<const NodeId> elements, InterfaceListKind kind);
// Opens the package's region, analyses its generics and items, and closes the region.
void analyze_package_declaration(Context& context, NodeId node);

}  // namespace vhdl_analyzer::declarations
