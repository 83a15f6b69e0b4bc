// The order in which the pending design units of a session are analysed: textual, or dependencies first.
#pragma once

#include <vector>

#include "session/library_session.h"

namespace order {

// Every pending unit exactly once. Textual order: by sequence number. Dependency order: a unit after the
// pending units it depends on (STD.STANDARD, its primary unit, the units its use clauses and context
// references name), textual position wherever the dependencies leave a choice; a cycle is entered at its
// member that comes first in the text.
std::vector<session::UnitKey> analysis_order(const session::LibrarySession& session);

// Appends the primary unit of that name in the library, when the library is given and holds one.
void add_primary_dependency(const session::LibrarySession& session, session::LibraryKey library,
                            names::Identifier name, std::vector<session::UnitKey>& dependencies);

// The units a pending VHDL unit depends on, in no particular order.
std::vector<session::UnitKey> unit_dependencies(const session::LibrarySession& session,
                                                session::UnitKey unit);

}  // namespace order
