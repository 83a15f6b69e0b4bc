// The drivers of a process, read from its text: the targets of its signal assignments and the signal actuals
// of its procedure calls, nested statements and the subprograms declared in it included; and two tests of
// what an expression names and calls.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lowering/layouts/internal_error.h"

namespace lowering::expressions {

using ast_core::EntityRef;
using environment::NodeStore;

struct DriverEntry {
  enum class Kind : std::uint32_t { Assignment = 0, DelayedAssignment = 1, ProcedureActual = 2 };
  EntityRef driven;  // the assignment's target or the call's actual
  Kind kind = Kind::Assignment;
  EntityRef formal;  // ProcedureActual: the interface declaration of the actual
  friend bool operator==(const DriverEntry&, const DriverEntry&) = default;
};

// The names that a signal assignment target drives: the target itself, or each element name of an aggregate
// target, at any depth.
std::vector<EntityRef> target_parts(NodeStore& store, EntityRef target);
// Appends the driver entries of the statements, nested statements included, in the order met.
util::Status<InternalError> statement_drivers(NodeStore& store, std::span<const EntityRef> statements,
                                              std::vector<DriverEntry>& out);
// Appends the driver entries of the subprogram bodies, packages and protected type bodies among the items.
util::Status<InternalError> declaration_drivers(NodeStore& store, std::span<const EntityRef> items,
                                                std::vector<DriverEntry>& out);

// Whether a name inside the expression denotes one of the declarations.
bool mentions_declaration(NodeStore& store, EntityRef expression, std::span<const EntityRef> declarations);
// Whether the expression may read the object declared in the region (a process, a subprogram body): a
// name of it or of any alias (which may name a part of it), a name or call of a subprogram declared in the
// region.
bool may_read_object(NodeStore& store, EntityRef expression, EntityRef object, EntityRef region);
// Whether the expression calls a function or operator declared, at any depth, inside the process.
bool calls_process_subprogram(NodeStore& store, EntityRef expression, EntityRef process);
// Whether the statement (a process, a concurrent statement), the subprograms declared in it included, reads
// the values of drivers: 'DRIVING or 'DRIVING_VALUE of any prefix.
bool reads_driver_values(NodeStore& store, EntityRef statement);

}  // namespace lowering::expressions
