// The predefined operations of copied array types whose element type was a generic type: they depend on
// the actual element type and are declared again for the copy.
#pragma once

#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"

namespace vhdl_analyzer::generics {

// A type declaration of the uninstantiated unit and its copy in the current unit, with the copies of the
// implicit operations it already had.
struct ArrayCopy {
  EntityRef source;
  NodeId copy;
  std::vector<NodeId> operations;
};

// For every pair whose source is an array type over a generic type and whose copy is an array type,
// declares the copy's predefined operations that its copied operations lack, at `span`, and enters them in
// the name table of the declaration that holds the copy.
void redeclare_array_operations(Context& context, std::span<const ArrayCopy> arrays, source::file::Span span);

}  // namespace vhdl_analyzer::generics
