// Generic instantiation: the uninstantiated package or subprogram copied into the current unit with its
// generic types, subprograms and packages replaced by their actuals.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/generics/copy_nodes.h"

namespace vhdl_analyzer::generics {

// The class of a generic: what its actual is.
enum class GenericClass : std::uint8_t { Constant = 0, Type = 1, Subprogram = 2, Package = 3 };

// One generic of the uninstantiated unit with its actual: an expression node of the current unit for a
// constant, else the entity it denotes.
struct GenericAssociation {
  EntityRef formal;
  GenericClass generic_class = GenericClass::Constant;
  EntityRef actual;
};

// What an instantiation made: the copies (source node id -> copy id), the copy of the uninstantiated
// declaration, the uninstantiated unit, and what the references to its generics lead to in the copies: the
// actual of a type, subprogram or package (and of their parameters and implicit operations), the copy of a
// constant.
struct InstanceRecord {
  CopyMap copies;
  NodeId root;
  UnitId uninstantiated_unit;
  std::vector<std::pair<EntityRef, EntityRef>> bindings;
};

// Copies the uninstantiated declaration with everything below it into the current unit, replacing the
// formals of `associations` by their actuals, and names the copy after `designator`. Errors of the
// uninstantiated unit are recorded again on their copies and summarised by one
// `instantiated-unit-has-errors` at the instantiation. None when the unit is not loaded.
std::optional<InstanceRecord> instantiate(Context& context, EntityRef uninstantiated,
                                          std::span<const GenericAssociation> associations,
                                          NodeId instantiation, const Designator& designator);

// The implicit operations of a generic type paired with those of its actual's base type (same designator and
// predefined operation), and their parameters in order; operations without a counterpart are left out.
std::vector<std::pair<EntityRef, EntityRef>> implicit_operation_pairs(const Context& context,
                                                                      EntityRef formal, EntityRef actual);

}  // namespace vhdl_analyzer::generics
