// The parts that a name selects of a composite object: the prefix and indexes of an indexed name, the
// prefix and range of a slice, and the record element (with its position) of a selected name.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::composites {

// The prefix and index expressions of an indexed name (IndexedName or ApplyArguments).
struct Indexing {
  EntityRef prefix;
  std::vector<EntityRef> indexes;
};
std::optional<Indexing> indexing_of(FunctionLowering& lowering, EntityRef name);

// Whether arguments applied to the prefix index an array value (rather than call or convert).
bool applies_index(FunctionLowering& lowering, EntityRef name, EntityRef prefix);

// The slice prefix and range of a slice name.
std::optional<std::pair<EntityRef, EntityRef>> slice_of(FunctionLowering& lowering, EntityRef name);

// The record element that a selected name selects; none for an expanded name.
EntityRef selected_element(FunctionLowering& lowering, EntityRef name);

// The position of a record element among its record's elements.
LoweringResult<std::uint32_t> field_index(FunctionLowering& lowering, EntityRef name, EntityRef element);

}  // namespace lowering::composites
