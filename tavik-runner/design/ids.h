// Identifiers of the design's tables: 32-bit complements of table indexes, never 0, with their text forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/module/ids.h"

namespace design {

using SignalId = std::uint32_t;           // "se": a scalar signal element, or a slot after renumbering
using CompositeSignalId = std::uint32_t;  // "cs": a composite signal whose activity is tracked whole
using DriverId = std::uint32_t;           // "dr"
using ScopeId = std::uint32_t;            // "sc"
using FunctionId = std::uint32_t;         // "fn"
using NetId = std::uint32_t;              // "nt"
using SignalObjectId = std::uint32_t;     // an elaborated signal object
using WaitId = std::uint32_t;             // "ws": a wait of a process, design-wide
using ProcessId = std::uint32_t;          // "pi": a process instance of the runtime module
using InstanceId = std::uint32_t;         // an entry of the instance table

// Every optional 32-bit field uses this for "none" where 0 is a valid index complement.
inline constexpr std::uint32_t NONE = 0xFFFFFFFFu;

// The identifier of table index `index`; an index of 0xFFFFFFFF or more is fatal.
inline std::uint32_t id_of(std::size_t index) {
  TAVIK_ASSERT(index < 0xFFFFFFFFu, "assertion failed: index < u32::MAX as usize");
  return runtime::module::id_of(index);
}
inline constexpr std::uint32_t index_of(std::uint32_t id) { return ~id; }

// The text form of an identifier: the prefix and the decimal index ("se3").
inline std::string id_text(std::string_view prefix, std::uint32_t id) {
  return std::string(prefix) + std::to_string(index_of(id));
}

}  // namespace design
