// A signal object of the design as a declaration is bound to it.
#pragma once

#include <cstdint>

#include "ast-core/ids.h"
#include "design/ids.h"

namespace elaboration {

// A signal object of the design bound to its declaration in the instance being elaborated.
struct SignalObject {
  design::SignalObjectId object = 0;
  ast_core::EntityRef subtype;
  std::uint32_t scope = 0;
};

}  // namespace elaboration
