// Predefined operations: the implicit subprograms that every type declaration brings, declared right
// after the type; while package STANDARD is analysed, those needing STRING or INTEGER wait.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer {

// The operation tags kept in implicit subprograms, after the 31 intrinsic markers of STANDARD.
enum class PredefinedOperation : std::uint8_t {
  Equality = 31,
  Inequality,
  LessThan,
  LessThanOrEqual,
  GreaterThan,
  GreaterThanOrEqual,
  MatchingEquality,
  MatchingInequality,
  MatchingLessThan,
  MatchingLessThanOrEqual,
  MatchingGreaterThan,
  MatchingGreaterThanOrEqual,
  And,
  Or,
  Nand,
  Nor,
  Xor,
  Xnor,
  ShortCircuitAnd,
  ShortCircuitOr,
  ShortCircuitNand,
  ShortCircuitNor,
  Not,
  ReduceAnd,
  ReduceOr,
  ReduceNand,
  ReduceNor,
  ReduceXor,
  ReduceXnor,
  Sll,
  Srl,
  Sla,
  Sra,
  Rol,
  Ror,
  Identity,
  Negation,
  Abs,
  Add,
  Subtract,
  Multiply,
  Divide,
  Mod,
  Rem,
  Pow,
  Concat,
  Condition,
  Minimum,
  Maximum,
  ReduceMinimum,
  ReduceMaximum,
  ToString,
  ToStringDigits,
  ToStringFormat,
  ToStringUnit,
  ToOstring,
  ToHstring,
  RisingEdge,
  FallingEdge,
  Deallocate,
  FileOpen,
  FileOpenWithStatus,
  FileClose,
  Read,
  ReadLength,
  Write,
  Flush,
  Endfile,
};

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
