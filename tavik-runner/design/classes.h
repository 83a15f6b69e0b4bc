// Element classes: elements that share one storage slot, each class with its representative.
#pragma once

#include <cstdint>
#include <vector>

#include "design/ids.h"

namespace design {

struct ElementClasses {
  std::vector<SignalId> representatives;        // per element: its class's representative
  std::vector<std::uint8_t> pinned;             // per element: keeps a slot of its own
  std::vector<SignalId> slots;                  // per element: the slot of its class
  std::vector<SignalId> class_representatives;  // per slot, in slot order

  std::size_t slot_count() const { return class_representatives.size(); }
};

}  // namespace design
