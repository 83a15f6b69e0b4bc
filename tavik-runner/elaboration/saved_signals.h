// The signal slot and signal object a declaration is bound to at one moment, kept to be put back later.
#pragma once

#include <optional>

#include "elaboration/environment.h"

namespace elaboration {

struct SavedSignal {
  EntityRef declaration;
  std::optional<lowering::SignalSlot> slot;
  std::optional<SignalObject> object;
};

SavedSignal save_signal(Environment& environment, EntityRef declaration);

// Binds the declaration to what it was bound to again; with `unbind`, what it was not bound to it loses.
void restore_signal(Environment& environment, const SavedSignal& saved, bool unbind);

}  // namespace elaboration
