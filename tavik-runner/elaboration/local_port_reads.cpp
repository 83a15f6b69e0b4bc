// Component ports standing for the signals they are associated with.
#include "elaboration/local_port_reads.h"

#include <algorithm>

namespace elaboration {

LocalPortReads::LocalPortReads(Environment& environment, const std::vector<PortActual>& ports)
    : environment_(environment) {
  for (const PortActual& port : ports)
    for (const auto& [local, signal] : port.local_signals) {
      if (!signal.is_set() ||
          std::any_of(saved_.begin(), saved_.end(), [&](const Saved& entry) { return entry.port == local; }))
        continue;
      Saved entry{local, std::nullopt, std::nullopt};
      if (auto slot = environment.lowering.signals.find(local); slot != environment.lowering.signals.end())
        entry.slot = slot->second;
      if (auto object = environment.signal_objects.find(local); object != environment.signal_objects.end())
        entry.object = object->second;
      saved_.push_back(entry);
      environment.lowering.signals[local] = environment.lowering.signals.at(signal);
      environment.signal_objects[local] = environment.signal_objects.at(signal);
    }
}

LocalPortReads::~LocalPortReads() {
  for (const Saved& entry : saved_) {
    if (entry.slot)
      environment_.lowering.signals[entry.port] = *entry.slot;
    else
      environment_.lowering.signals.erase(entry.port);
    if (entry.object)
      environment_.signal_objects[entry.port] = *entry.object;
    else
      environment_.signal_objects.erase(entry.port);
  }
}

}  // namespace elaboration
