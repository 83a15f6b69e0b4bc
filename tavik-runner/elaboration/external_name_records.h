// What external names find: the elaborated regions of the hierarchy by path, and the names still waiting
// for the objects they denote.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "lowering/context/function_lowering.h"

namespace elaboration {

using ast_core::EntityRef;

// An object that an external name can denote, as the region that declares it elaborated it.
struct ExternalTarget {
  EntityRef declaration;
  std::optional<lowering::SignalSlot> signal;  // the signal's slot in the region's scope
};

// The objects and the labels of the statements of one elaborated region (an instance, a block or a
// generate block), by lower-case name.
struct ExternalRegion {
  std::uint32_t scope = 0;
  std::unordered_map<std::string, ExternalTarget> objects;
  std::unordered_map<std::string, EntityRef> statements;
  // The slots of the signals of the packages and package instances that the region declares, by the
  // signal's elaborated declaration.
  std::unordered_map<EntityRef, lowering::SignalSlot, lowering::EntityRefHash> package_signals;
  bool statements_known = false;
};

// An external name met before the object it denotes was elaborated.
struct PendingExternalName {
  EntityRef node;
  std::uint32_t scope = 0;
  std::string path;  // the path text of the region where the name stands
  EntityRef owner;   // the design entity whose constant IDs the name's constant takes
};

struct ExternalNames {
  std::unordered_map<std::string, ExternalRegion> regions;  // by path text, ":tb:u1:"
  // The region recorded last, which the next records mostly add to: an instance records its generics, its
  // ports, its declarations and its statements in turn.
  const std::string* last_path = nullptr;
  ExternalRegion* last_region = nullptr;
  std::vector<PendingExternalName> pending;
  // The signal declaration that each bound external signal name denotes.
  std::unordered_map<EntityRef, EntityRef, lowering::EntityRefHash> signal_targets;
  bool draining = false;
  // Bumped by every newly elaborated region; a drain runs only when it moved since the last one.
  std::uint64_t generation = 0;
  std::uint64_t drained = 0;
};

}  // namespace elaboration
