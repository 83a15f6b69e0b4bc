// Intrinsic codes: declarations of library STD whose behaviour the simulator provides.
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
};

inline constexpr std::uint8_t INTRINSIC_COUNT = 31;
// The intrinsic byte of a node that carries no marker.
inline constexpr std::uint8_t NO_INTRINSIC = 255;

// The name written in markers ("env_stop").
std::string_view intrinsic_name(Intrinsic intrinsic);
// The code whose name equals the text, ASCII case ignored.
std::optional<Intrinsic> intrinsic_from_name(std::string_view text);

}  // namespace vhdl_tokenizer
