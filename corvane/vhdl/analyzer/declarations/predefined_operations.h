// Predefined operations: the implicit subprograms that every type declaration brings, declared right
// after the type; while package STANDARD is analysed, those needing STRING or INTEGER wait.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace vhdl_analyzer {

// The operation tags kept in implicit subprograms: the intrinsic codes after STANDARD's markers.
using PredefinedOperation = vhdl_tokenizer::Intrinsic;

// An explicit subprogram that hides an implicit operation of the same designator and profile.
struct ExplicitProfile {
  Designator designator;
  TypeProfile profile;
};

// Declares all predefined operations of a type into the innermost region, with the span on every node.
void predefined_operations(Context& context, EntityRef type, source::file::Span span,
                           std::span<const ExplicitProfile> homographs);
// Declares what waited while package STANDARD was analysed, and the TO_STRING forms of REAL and TIME.
void declare_pending_standard_operations(Context& context);
// Declares an implicit alias of an implicit subprogram; none when the target is not a declaration.
EntityRef declare_implicit_alias(Context& context, const Designator& designator, EntityRef target,
                                 EntityRef type, source::file::Span span);
// Whether the type is STD_ULOGIC of package STD_LOGIC_1164 of library IEEE.
bool is_std_ulogic(Context& context, EntityRef type);

namespace declarations {
// The predefined operations of a type declaration of the current unit.
void declare_predefined_operations(Context& context, NodeId type_declaration);
}  // namespace declarations

}  // namespace vhdl_analyzer
