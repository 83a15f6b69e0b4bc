// Entries of a scope's signal table that the nested scopes which copied the table read too: the tables of
// blocks and generate bodies start as copies of their enclosing scope's, so an entry entered in the
// enclosing scope after a copy was made is entered in the copy at the same position as well.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"
#include "runtime/module/scope_tables.h"

namespace elaboration {

// Records that the child scope's tables start as a copy of the parent's as they are now.
void record_table_copy(Environment& environment, std::uint32_t parent, std::uint32_t child);

// The number of copies made of the scope's tables so far.
std::uint32_t table_copy_count(const Environment& environment, std::uint32_t scope);

// Enters the entry at a position free in the scope's signal table and in those of its copies from the
// `first_copy`th on, with the copies made of them, and answers the position.
std::uint32_t enter_shared_signal(Environment& environment, std::uint32_t scope, std::uint32_t first_copy,
                                  const runtime::module::IdArrayEntry& entry);

// Fills the entry reserved at the position in the scope's signal table, and in the copies made after the
// reservation, which hold it at the same position.
void fill_shared_signal(Environment& environment, std::uint32_t scope, std::uint32_t slot,
                        const runtime::module::IdArrayEntry& entry);

}  // namespace elaboration
