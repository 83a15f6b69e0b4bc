// The location at which an error or assertion raised inside a built-in library (STD, IEEE) is reported: the
// call from user code that led into it.
#pragma once

#include <cstdint>

namespace runtime::module {
class Module;
}

namespace runtime::interpreter {

struct InterpreterContext;

// The call-site word of native code (in its context record) when the code was entered from code of a
// built-in library: the interpreter's frames under it lead to the user's call. It is the ID of the last
// index of a full location table, which no module comes near; 0xFFFFFFFF is the first location's ID.
inline constexpr std::uint32_t FRAMES_LEAD_ON = 0x00000001u;

// Whether a location ID names a location in the built-in libraries STD and IEEE.
bool in_built_in_library(const module::Module& module, std::uint32_t location);
// Whether the function is a subprogram of a built-in library (by the location of its body).
bool runs_built_in_code(const module::Module& module, std::uint32_t function_id);

// The call-site word that native code starts with when `caller` enters it by a call of `callee` at `site`:
// the site for a call from user code into a built-in library, FRAMES_LEAD_ON from built-in code, else 0.
std::uint32_t entering_call_site(const module::Module& module, std::uint32_t caller, std::uint32_t callee,
                                 std::uint32_t site);

// `location` when it lies outside the built-in libraries or the running code is user code (a native IEEE
// operation called by user code is located there already). Otherwise the site of the innermost call from
// user code into a built-in library: the one that running native code names, or else the one found by walking
// the interpreter's frames outwards to the innermost frame of user code; `location` when none leads there.
std::uint32_t user_call_location(const module::Module& module, const InterpreterContext& context,
                                 std::uint32_t location);

}  // namespace runtime::interpreter
