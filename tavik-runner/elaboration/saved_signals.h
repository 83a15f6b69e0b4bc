// Saving and restoring what a declaration is bound to.
#pragma once

#include "elaboration/environment.h"

namespace elaboration {

// What the declaration is bound to now.
SavedSignal save_signal(Environment& environment, EntityRef declaration);

// Binds the declaration to what it was bound to again; with `unbind`, what it was not bound to it loses.
void restore_signal(Environment& environment, const SavedSignal& saved, bool unbind);

}  // namespace elaboration
