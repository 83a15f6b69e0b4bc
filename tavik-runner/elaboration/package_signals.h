// The signals of a package instance declared in a design entity, as the code of another design entity
// reaches them through a generic package: the copies of the formal's instance stand for the actual's
// signals in the tables of each instance that the generic map gives the package.
#pragma once

#include <vector>

#include "elaboration/environment.h"

namespace elaboration {

// A signal of the formal's instance copy and the actual's signal it stands for.
struct PackageSignal {
  EntityRef formal;
  EntityRef actual;
};

// Enters the actuals' signals in the instance's signal table under their formals for the lifetime of the
// guard, and binds the formals back to what they stood for before when it ends.
class PackageSignalEntries {
 public:
  PackageSignalEntries(Environment& environment, std::uint32_t scope,
                       const std::vector<PackageSignal>& signals);
  PackageSignalEntries(const PackageSignalEntries&) = delete;
  PackageSignalEntries& operator=(const PackageSignalEntries&) = delete;
  ~PackageSignalEntries();

 private:
  Environment& environment_;
  std::vector<SavedSignal> saved_;
};

}  // namespace elaboration
