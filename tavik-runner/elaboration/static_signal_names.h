// Static names of signals at elaboration: the leaves of a signal object that a whole signal, an element, a
// record field or a slice of one names, with the indexes and bounds computed in the instance scope.
#pragma once

#include <cstdint>
#include <optional>

#include "elaboration/environment.h"

namespace elaboration {

// The leaves that a static name of a signal or of a part of one denotes.
struct StaticLeaves {
  design::SignalObjectId signal = 0;
  std::uint32_t first = 0;  // offset of the first leaf among the signal's leaves
  std::uint32_t count = 0;
  std::uint64_t layout = 0;        // value layout of the named part; 0 for a scalar signal and for a slice
  std::uint64_t slice_layout = 0;  // a slice: the value layout of its elements with its bounds
};

// What `static_signal_leaves` answers: the leaves, or `NotStatic` for a name of a signal whose indexes or
// bounds are not static, or `NoSignal` for a name that reaches no signal of the environment.
struct StaticSignalName {
  enum class Kind : std::uint8_t { Leaves, NotStatic, NoSignal };
  Kind kind = Kind::NoSignal;
  StaticLeaves leaves;
};

// Whether the expression calls an impure function (a method of a protected type among them): such a call
// is never static, and evaluating it at elaboration would run its side effects.
bool calls_impure(Environment& environment, EntityRef expression);

// The leaves that a signal name denotes in the scope; an index or a bound outside its array's index range
// is a located error at the name.
util::Result<StaticSignalName, ElaborationError> static_signal_leaves(Environment& environment,
                                                                      std::uint32_t scope, EntityRef name);
// The same for the part of a signal that an alias declaration names.
util::Result<StaticSignalName, ElaborationError> alias_signal_leaves(Environment& environment,
                                                                     std::uint32_t scope, EntityRef alias);

}  // namespace elaboration
