// Saved signal bindings.
#include "elaboration/saved_signals.h"

namespace elaboration {

SavedSignal save_signal(Environment& environment, EntityRef declaration) {
  SavedSignal saved{declaration, std::nullopt, std::nullopt};
  if (auto slot = environment.lowering.signals.find(declaration); slot != environment.lowering.signals.end())
    saved.slot = slot->second;
  if (auto object = environment.signal_objects.find(declaration); object != environment.signal_objects.end())
    saved.object = object->second;
  return saved;
}

void restore_signal(Environment& environment, const SavedSignal& saved, bool unbind) {
  if (saved.slot)
    environment.lowering.signals[saved.declaration] = *saved.slot;
  else if (unbind)
    environment.lowering.signals.erase(saved.declaration);
  if (saved.object)
    environment.signal_objects[saved.declaration] = *saved.object;
  else if (unbind)
    environment.signal_objects.erase(saved.declaration);
}

}  // namespace elaboration
