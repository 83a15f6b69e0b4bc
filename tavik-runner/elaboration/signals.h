// Signals of an instance and the drivers of its processes: scalar signal objects in the design record,
// their entries in the instance's signal table, and one driver per process and signal it assigns.
#pragma once

#include <span>
#include <unordered_map>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"

namespace elaboration {

// Binds the declaration to its signal object in the instance being elaborated and records the object's
// resolved leaves; `layout` is the value layout of a composite signal, 0 for a scalar one.
util::Result<util::Unit, ElaborationError> bind_signal_object(Environment& environment, EntityRef declaration,
                                                              const SignalObject& signal,
                                                              std::uint64_t layout);

// Enters the signal's entry in the signal table that its code reads it from: the global one for a signal
// of a library package, else the instance's; answers its scoped ID.
std::uint32_t enter_signal(Environment& environment, EntityRef declaration, std::uint32_t scope,
                           const runtime::module::IdArrayEntry& entry);

// The signal object of a signal declaration, a port (an interface signal) or the implicit GUARD of a block in
// the instance scope, with the
// initial value of its default expression or its subtype's left bound. A composite port takes
// `value_layout` when it is not 0 (an unconstrained port, bounded by its actual), and its default only when
// `defaulted` (no actual is associated with it). `known` gives the values of generics that the subtype and
// default read and the scope does not hold, as those of a component.
util::Result<design::SignalObjectId, ElaborationError> elaborate_signal(
    Environment& environment, EntityRef declaration, std::uint32_t scope, std::uint64_t value_layout = 0,
    bool defaulted = true, std::span<const function0::KnownValue> known = {});

// The drivers of the targets (names of signals, others left out) for the process about to be added as
// `process_id`, viewed by its code as `view`: scoped driver IDs by signal declaration. `delayed` marks
// targets assigned with a delay.
// External names whose objects are not elaborated yet get driver slots that are filled once the names are
// bound; `reserved` gives the slots, by name, that the drivers of those names then fill.
util::Result<std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>, ElaborationError>
target_drivers(Environment& environment, const std::vector<std::pair<EntityRef, bool>>& targets,
               std::uint32_t scope, std::uint32_t process_id, design::DriverView view,
               const LateDriverSlots* reserved = nullptr);

// How the code of the statement (a process, a concurrent statement) views its drivers: whole signals when it
// reads their values, else the runs it drives. Found once per statement.
design::DriverView driver_view(Environment& environment, EntityRef statement);

// The drivers of the process about to be added as `process`: scoped driver IDs by signal declaration.
util::Result<std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>, ElaborationError>
process_drivers(Environment& environment, EntityRef process, std::uint32_t scope, std::uint32_t process_id);

}  // namespace elaboration
