// The predefined attributes whose names denote implicit signals.
#pragma once

#include "vhdl/ast/fields.h"

namespace lowering::sensitivity {

// 'DELAYED, 'STABLE, 'QUIET and 'TRANSACTION.
inline bool is_signal_attribute(const vhdl_ast::AttributeDesignator& attribute) {
  constexpr std::uint8_t DELAYED = 19;
  constexpr std::uint8_t TRANSACTION = 22;
  return attribute.predefined >= DELAYED && attribute.predefined <= TRANSACTION;
}

}  // namespace lowering::sensitivity
