// The shared code of a scalar driver's transaction with nothing pending, which process code calls instead of
// a copy of its own: with many processes native, one copy stays in the instruction cache for all of them.
#pragma once

#include <cstdint>
#include <string>

#include "jit/install/code.h"
#include "util/result.h"

namespace jit::compile {

// Delta takes a transaction at the current time, Timed one after any delay (0 included).
enum class DriverStub : std::uint8_t { Delta = 0, Timed = 1 };
inline constexpr std::size_t DRIVER_STUBS = 2;

// The stub's code. It is called with asmjit's light calling convention (every general register kept but
// the result): the native context in rax, the driver's index in edx, the value in rcx and, for Timed, the
// delay in rsi. It answers 0 when it scheduled the transaction, else 1 having stored nothing: the driver
// has something pending, lies outside the process's table, the time would overflow or lie before 0, the
// delay is negative, or the wake list it joins is full; the caller then takes the kernel's helper.
util::Result<install::CompiledCode, std::string> driver_stub_code(DriverStub shape);

}  // namespace jit::compile
