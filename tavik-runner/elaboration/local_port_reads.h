// Component ports read by the actuals of a binding indication's port map (`a => not x`): while the bound
// entity's ports are connected, each such scalar port associated with a whole signal stands for that signal,
// so that the actual's process and its initial value read it.
#pragma once

#include <vector>

#include "elaboration/environment.h"
#include "elaboration/ports.h"
#include "elaboration/saved_signals.h"

namespace elaboration {

class LocalPortReads {
 public:
  LocalPortReads(Environment& environment, const std::vector<PortActual>& ports);
  ~LocalPortReads();
  LocalPortReads(const LocalPortReads&) = delete;
  LocalPortReads& operator=(const LocalPortReads&) = delete;

 private:
  Environment& environment_;
  std::vector<SavedSignal> saved_;
};

}  // namespace elaboration
