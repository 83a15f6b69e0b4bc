// Constants of a package instance declared in another design entity, which code reaches through a generic
// package: each instance of that code is lowered on its own, so it takes the value the holding instance
// elaborated rather than looking the constant up in its own instance.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::values {

// The value and layout of the constant, read by the name in the code of the frame being lowered (or at the
// name outside frames), on the read-only heap; none for a constant that the instance running that code
// holds or that is not elaborated yet.
std::optional<mir::CompositeSource> package_actual_constant(FunctionLowering& lowering, EntityRef name,
                                                            EntityRef declaration, std::uint32_t scoped_id);

// The scalar constant's value in a fresh local; none as for package_actual_constant.
std::optional<ScalarValue> package_actual_scalar(FunctionLowering& lowering, EntityRef name,
                                                 EntityRef declaration, std::uint32_t scoped_id);

// The address of a protected shared variable of such a package instance, which the holding instance
// created; none as for package_actual_constant.
std::optional<ScalarValue> package_actual_object(FunctionLowering& lowering, EntityRef name,
                                                 EntityRef declaration, std::uint32_t scoped_id);

// The IDs and value layout of a composite signal of the instance that gives a generic type's actual, which
// the code of the instance given it reads for the bounds the actual names (`p'SUBTYPE` of a port of an
// unconstrained subtype): the entry that instance elaborated, on the read-only heap; none for other signals
// and for one not elaborated yet.
struct HeldSignal {
  mir::CompositeSource ids;
  ScalarValue value_layout;
};
std::optional<HeldSignal> subtype_actual_signal(FunctionLowering& lowering, EntityRef declaration,
                                                std::uint32_t scoped_id, std::uint64_t value_layout);

}  // namespace lowering::values
