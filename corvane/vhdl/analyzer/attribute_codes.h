#pragma once

#include <cstdint>

namespace vhdl_analyzer {

// Whether a predefined attribute code is that of an attribute of a signal, DELAYED to DRIVING_VALUE: one
// that reads the signal's values or history.
constexpr bool is_signal_attribute_code(std::uint8_t code) { return code >= 19 && code <= 29; }

}  // namespace vhdl_analyzer
