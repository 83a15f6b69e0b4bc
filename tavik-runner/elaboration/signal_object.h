// A signal object of the design as a declaration is bound to it.
#pragma once

#include <cstdint>
#include <optional>

#include "ast-core/ids.h"
#include "design/ids.h"
#include "lowering/context/function_lowering.h"

namespace elaboration {

// A signal object of the design bound to its declaration in the instance being elaborated.
struct SignalObject {
  design::SignalObjectId object = 0;
  ast_core::EntityRef subtype;
  std::uint32_t scope = 0;
};

// The signal slot and signal object a declaration is bound to at one moment, kept to be put back later.
struct SavedSignal {
  ast_core::EntityRef declaration;
  std::optional<lowering::SignalSlot> slot;
  std::optional<SignalObject> object;
};

}  // namespace elaboration
