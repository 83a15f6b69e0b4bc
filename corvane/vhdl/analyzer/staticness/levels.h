// Staticness levels of names and expressions: computed when resolution commits, kept in the resolution
// slot, read by the checks that need static expressions, and raised again in instance copies.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::staticness {

constexpr std::uint8_t NOT_STATIC = 0;
constexpr std::uint8_t GLOBALLY_STATIC = 1;
constexpr std::uint8_t LOCALLY_STATIC = 2;

// The level of an expression or name: the one recorded in its slot, else computed from its parts. What
// resolution left in doubt (unresolved names, unknown entities) counts as locally static, so that
// nothing is reported on it.
std::uint8_t expression_level(Context& context, EntityRef expression);
// The level of a name that denotes the entity.
std::uint8_t name_static_level(Context& context, EntityRef entity);
// The level of a discrete range: an explicit range by its bounds, a range attribute by its own level,
// a subtype indication or type mark as locally static.
std::uint8_t range_level(Context& context, EntityRef range);

// Records the level of every resolved name and expression of a subtree of the current unit.
void record_levels(Context& context, NodeId root);
// Records the levels that no commit recorded (values resolved on other paths), so that every resolved
// slot of the unit carries its level when the unit is checked and archived.
void record_remaining_levels(Context& context);

// Whether the node's level is at least `level`; true for kinds without a slot and for nodes bound to an
// Error node.
bool slot_level_at_least(Context& context, NodeId node, std::uint8_t level);
// Whether the name is a static name of the level: every index expression and slice range along its
// prefix chain (at most 64 steps) has at least that level.
bool prefix_chain_level_at_least(Context& context, NodeId name, std::uint8_t level);

// The actuals of an instance's generic constants, by the generics of the uninstantiated unit.
using GenericBindings = std::unordered_map<EntityRef, EntityRef, EntityRefHash>;

// Raises to locally static the copies of an instance recorded as globally static whose parts are now
// locally static (generics bound to locally static actuals); never lowers a level.
void rederive_levels(Context& context, std::span<const NodeId> copies, const GenericBindings& generics);

}  // namespace vhdl_analyzer::staticness
