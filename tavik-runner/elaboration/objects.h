// Declared objects of design entities, blocks and packages that elaboration gives values: constants (their
// values computed through function 0 when analysis could not fold them), files and the checks of aliases.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"
#include "elaboration/function0/evaluation.h"

namespace elaboration {

using Done = util::Result<util::Unit, ElaborationError>;

// Gives a constant or generic its scoped ID, once, and makes code read it through that ID: in the
// instance tables of the design entity `owner`, or in the global tables when `owner` is unset.
std::uint32_t plan_constant(Environment& environment, EntityRef declaration, EntityRef owner);
// A new scoped constant ID in the instance tables of `owner`, or in the global tables when it is unset.
std::uint32_t next_constant_id(Environment& environment, EntityRef owner);

// Stores the value of a planned constant or generic in the tables of the scope (an instance scope, or any
// scope for a global ID): a scalar in a cell of its own, a composite where function 0 left it.
Done store_constant(Environment& environment, EntityRef declaration, std::uint32_t scope,
                    const function0::ScalarWord& value);
Done store_constant(Environment& environment, EntityRef declaration, std::uint32_t scope,
                    const function0::CompositeWord& value);
// Stores a scalar value in the constant of scoped ID `id` in the tables of the scope.
Done store_constant_word(Environment& environment, std::uint32_t id, std::uint32_t scope,
                         const function0::ScalarWord& value);

// Elaborates a constant declaration in the scope: its value, when analysis could not fold it, computed
// into its planned constant. `known` gives values that the evaluation takes as they are, such as the
// initial values of the signals it reads.
Done elaborate_constant(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner,
                        std::span<const function0::KnownValue> known = {});
// Elaborates one declarative item in the scope when it is a constant, a file, an alias or a nested package
// (others are left to the caller). `owner` is the design entity whose instance tables number the item's
// objects; unset for a package declaration or body, whose items that elaboration cannot give a value yet are
// left alone so that only a use of them fails.
Done elaborate_declaration(Environment& environment, EntityRef item, std::uint32_t scope, EntityRef owner);

}  // namespace elaboration
