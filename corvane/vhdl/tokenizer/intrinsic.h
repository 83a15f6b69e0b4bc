// Intrinsic codes: declarations of library STD whose behaviour the simulator provides, and the predefined
// operations that analysis declares for a type.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vhdl_tokenizer {

enum class Intrinsic : std::uint8_t {
  Standard = 0,
  Boolean,
  Bit,
  Character,
  SeverityLevel,
  UniversalInteger,
  UniversalReal,
  Integer,
  Real,
  Time,
  DelayLength,
  Now,
  Natural,
  Positive,
  String,
  BooleanVector,
  BitVector,
  IntegerVector,
  RealVector,
  TimeVector,
  FileOpenKind,
  FileOpenStatus,
  Foreign,
  TextioUntruncatedRead,
  TextioWriteReal,
  TextioReadReal,
  EnvStopStatus,
  EnvStop,
  EnvFinishStatus,
  EnvFinish,
  EnvResolutionLimit,
  // The predefined operations, marked on the implicit subprograms of a type.
  Equality,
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

inline constexpr std::uint8_t INTRINSIC_COUNT = 99;
// The codes that a marker in a source can name: those of library STD.
inline constexpr std::uint8_t MARKER_INTRINSIC_COUNT = 31;
// The intrinsic byte of a node that carries no marker.
inline constexpr std::uint8_t NO_INTRINSIC = 255;

// The code's name: the word written in markers ("env_stop"), or the operation's ("matching_equality").
std::string_view intrinsic_name(Intrinsic intrinsic);
// The code below MARKER_INTRINSIC_COUNT whose name equals the text, ASCII case ignored.
std::optional<Intrinsic> intrinsic_from_name(std::string_view text);

}  // namespace vhdl_tokenizer
