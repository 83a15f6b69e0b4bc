// Component ports standing for the signals they are associated with.
#include "elaboration/local_port_reads.h"

#include <algorithm>

namespace elaboration {

LocalPortReads::LocalPortReads(Environment& environment, const std::vector<PortActual>& ports)
    : environment_(environment) {
  for (const PortActual& port : ports)
    for (const auto& [local, signal] : port.local_signals) {
      if (!signal.is_set() || std::any_of(saved_.begin(), saved_.end(), [&](const SavedSignal& entry) {
            return entry.declaration == local;
          }))
        continue;
      saved_.push_back(save_signal(environment, local));
      environment.lowering.signals[local] = environment.lowering.signals.at(signal);
      environment.signal_objects[local] = environment.signal_objects.at(signal);
    }
}

LocalPortReads::~LocalPortReads() {
  for (const SavedSignal& entry : saved_) restore_signal(environment_, entry, true);
}

}  // namespace elaboration
