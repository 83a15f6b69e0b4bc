// External names: the objects that `<<signal .tb.u1.s : bit>>` and its kind denote, found by their
// pathnames in the regions elaborated so far and bound to slots of the scope where the name stands.
#pragma once

#include <string>

#include "elaboration/objects.h"

namespace elaboration::external_names {

// Whether a source of the session's libraries may write an external name: one whose text holds `<<`, or
// one whose text cannot be read. The built-in libraries' sources, known by their digests, write none.
bool may_be_written(const session::LibrarySession& session);

// Makes the objects and statement labels of a region, an instance scope, findable by the scope's path text.
void record_objects(Environment& environment, std::uint32_t scope, ast_core::UnitId unit,
                    const vhdl_ast::NodeList& items);
// Makes one object of a region findable: the parameter of a for generate body is a constant of the body.
void record_object(Environment& environment, std::uint32_t scope, EntityRef declaration);
void record_statements(Environment& environment, std::uint32_t scope, ast_core::UnitId unit,
                       const vhdl_ast::NodeList& statements);

// Binds the external names of declarative items, or of the association elements of a map, first retrying
// the waiting ones. Those of aliases whose objects do not exist yet wait; those of other items are errors,
// since the items read them at once. Those of configuration specifications are bound with the instances
// they bind.
Done elaborate_in_items(Environment& environment, std::uint32_t scope, ast_core::UnitId unit,
                        const vhdl_ast::NodeList& items, EntityRef owner);

// Binds the external names written in a statement, first retrying the waiting ones, and tells whether the
// statement reads one, written in it or through an alias, whose object is not elaborated yet: a process
// that does waits for the later statements of its region.
util::Result<bool, ElaborationError> statement_waits(Environment& environment, std::uint32_t scope,
                                                     EntityRef statement, EntityRef owner);

// Binds every external name of a statement, first retrying the waiting ones. A signal name written in the
// statement whose object is still missing gets a reserved slot that its code reads it through, filled when
// the name is bound, at the latest when the whole design is elaborated, and a constant name the ID of the
// constant entry that binding fills; any other such name is refused, since the statement's code is lowered
// next.
Done elaborate_in_statement(Environment& environment, std::uint32_t scope, EntityRef statement,
                            EntityRef owner);

// The external signal name in the name or a prefix of it, or aliased by an alias that it names, with a
// reserved slot that the statement being elaborated reads before the name is bound; unset when there is
// none.
EntityRef late_signal_of(Environment& environment, EntityRef name);

// The external name in the name or a prefix of it, or aliased by an alias that it names, that waits for its
// object in the scope; unset when there is none.
EntityRef waiting_signal_of(Environment& environment, std::uint32_t scope, EntityRef name);

// Elaborates the implicit signal once its prefix's external name is bound.
void implicit_of_late(Environment& environment, LateImplicit implicit);

// The final retry of the waiting names: the first that still cannot be bound is an error.
Done resolve_remaining(Environment& environment);

}  // namespace elaboration::external_names
