// The values that the signals an expression reads have before simulation starts, for an evaluation at
// elaboration that needs what the expression's value looks like, such as the bounds of an unconstrained port.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"

namespace elaboration {

// Which initial value a port gives: its own (its default), or the value it has at elaboration, which an in
// port associated with a signal as it is takes from its actual.
enum class PortStarts : std::uint8_t { Own, Actual };

// Each signal that `expression` reads in `scope`, bound to its initial value: a scalar word, or a
// composite value placed on the read-only heap. With `PortStarts::Actual` an in port whose actual is an
// expression or a conversion gives its own initial value, which it keeps until initialisation.
util::Result<std::vector<function0::KnownValue>, ElaborationError> initial_signal_values(
    Environment& environment, std::uint32_t scope, EntityRef expression, PortStarts ports = PortStarts::Own);

// The signals that the default or initial value `expression` of an object declared in `scope` reads, bound
// to the values they have at elaboration (`PortStarts::Actual`); none for a globally static expression.
util::Result<std::vector<function0::KnownValue>, ElaborationError> elaboration_reads(Environment& environment,
                                                                                     std::uint32_t scope,
                                                                                     EntityRef expression);

// Whether `expression` reads in `scope` an in port whose actual is an expression or a conversion: at
// elaboration it holds its own initial value, which initialisation replaces.
bool reads_ports_set_at_initialisation(Environment& environment, std::uint32_t scope, EntityRef expression);

}  // namespace elaboration
