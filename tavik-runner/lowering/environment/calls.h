// Calls in analysed units: the actuals a procedure call reads, and the subprograms called inside a node.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "lowering/environment/node_store.h"

namespace environment {

// The actuals of a procedure call (a ProcedureCall, ApplyArguments or CallFunction node) that the call
// reads, in association order: every actual except those whose formal, named or by position in the
// procedure's parameter list, is an interface object or implicit parameter of mode out, buffer or linkage.
// An actual whose formal cannot be determined counts as read; `open` reads nothing. A node that is no
// call with arguments gives an empty list.
std::vector<EntityRef> call_actual_reads(NodeStore& store, EntityRef call, EntityRef procedure);

// The actuals of a call (a ProcedureCall, ApplyArguments or CallFunction node) at the positions of their
// parameters in the procedure's parameter list, named or positional; an omitted or `open` actual is unset,
// and those after the last given one are left out. None when the parameters cannot be read, an
// association names no parameter of the procedure or two name the same one (parts of a formal).
std::optional<std::vector<EntityRef>> actuals_by_parameter(NodeStore& store, EntityRef call,
                                                           EntityRef procedure);

// The parameter among `parameters` that a formal part names: a parameter name, possibly indexed, sliced or
// selected, or the single argument of a conversion function; none when it names none of them.
EntityRef formal_parameter(NodeStore& store, EntityRef formal, std::span<const EntityRef> parameters);

// The position of the parameter that a simple formal name names among the parameters of the generic
// subprogram that the call names (in an instance's copy, the call it was copied from): the actual that stands
// for the generic takes its actuals by the generic's parameter names. None for other callees and names.
std::optional<std::size_t> generic_formal_position(NodeStore& store, EntityRef call, EntityRef formal);

// The default expression of the parameter at `position` of the generic subprogram that the call names (in
// an instance's copy, the call it was copied from): a call of a generic subprogram takes the defaults of the
// generic's parameters, not those of its actual. The expression is the copy of it in the call's unit when
// that unit (a package instance with a unit of its own) holds one, else the one of the uninstantiated unit.
// None for other callees and for a parameter without a default.
EntityRef generic_formal_default(NodeStore& store, EntityRef call, std::size_t position);

// The call and the callee that analysis recorded of a procedure call statement, sequential or concurrent;
// none for other nodes.
struct CallStatement {
  ast_core::NodeId call;
  EntityRef reference;
};
std::optional<CallStatement> call_statement(const vhdl_ast::Node& node);

// The procedure that a procedure call statement calls, through the generic substitution and aliases: the one
// analysis recorded, else the one that the call's name denotes through an alias (analysis records none for
// those calls). None for an unresolved call and for other nodes.
EntityRef procedure_of_call(NodeStore& store, EntityRef statement);

// Appends, each once, the subprograms called inside the node: function calls (also without arguments),
// procedure calls, unary and binary operations and implicit conditions, through the generic substitution
// and aliases. Nested subprogram declarations and bodies and protected type bodies are not entered.
void called_subprograms(NodeStore& store, EntityRef node, std::vector<EntityRef>& list);

// What an actual converts: the operand of a type conversion, or the one actual of a call of a function of
// one parameter; none for other actuals.
EntityRef conversion_operand(NodeStore& store, EntityRef actual);

}  // namespace environment
