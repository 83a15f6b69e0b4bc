// What overload resolution reads of a subprogram when it tries it as the callee of a call: its signature
// and whether its types are known here.
#pragma once

#include <cstdint>
#include <optional>

#include "vhdl/analyzer/resolve/signatures.h"

namespace vhdl_analyzer::resolve {

struct CallFacts {
  std::optional<SubprogramSignature> signature;  // none for an entity that is not a subprogram
  bool result_unknown = false;                   // a function whose result type is not known here
  SmallList<std::uint8_t, 8> formal_unknown;     // per formal: 1 when its type is not known here
  // The quotient of two values of one physical type: a universal integer that converts implicitly.
  bool universal_quotient = false;
  // The formals without a default, each of which needs an argument.
  std::uint32_t required_formals = 0;
  // A generic subprogram, callable only within its own regions.
  bool generic = false;
};

// The facts of a subprogram, kept per analysis (and forgotten when a unit is loaded); those of a subprogram
// of another unit whose types are all known are kept with that unit for every analysis. A subprogram of the
// unit analysed is seen only once its specification has been analysed, and that does not change after, so
// its facts are kept as well. `scratch` holds those of an entity of no unit, found again each time.
const CallFacts& call_facts(const Context& context, EntityRef subprogram, CallFacts& scratch);
// The facts kept for a subprogram of a unit; none for an entity of no unit.
const CallFacts* kept_call_facts(const Context& context, EntityRef subprogram);

}  // namespace vhdl_analyzer::resolve
