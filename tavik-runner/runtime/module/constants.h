// Layouts and constants placed on the module's read-only heap during elaboration and lowering.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "memory/exhausted.h"
#include "mir/layouts/records.h"
#include "runtime/module/module.h"
#include "util/result.h"

namespace runtime::module {

// A layout address with the value size in bytes and the alignment as a power-of-two exponent.
struct SizedLayout {
  std::uint64_t layout = 0;
  std::uint64_t size = 0;
  std::uint8_t align_log2 = 0;
};

struct PlacedData {
  std::uint64_t data = 0;    // read-only heap offset
  std::uint64_t layout = 0;  // read-only heap offset
};

// Errors of the placements: the design's ("string is too long") or exhausted memory.
struct ConstantError {
  std::string message;
};

// A record node of the fields in declaration order, placed with their alignments.
util::Result<SizedLayout, memory::Exhausted> record_layout(Module& module,
                                                           std::span<const SizedLayout> fields);
// The bytes of a string with an array layout 1 to n of the built-in CHARACTER layout.
util::Result<PlacedData, ConstantError> push_string(Module& module, std::span<const std::uint8_t> bytes);
// A 4-byte value with the built-in ID layout.
util::Result<PlacedData, memory::Exhausted> push_u32_constant(Module& module, std::uint32_t value);
util::Result<std::uint64_t, memory::Exhausted> push_word_constant(Module& module, std::uint64_t word);
// The complemented IDs (one 0xFFFFFFFF word for an empty list) with the given read-only layout.
util::Result<PlacedData, memory::Exhausted> id_layout(Module& module, std::span<const std::uint32_t> ids,
                                                      std::uint64_t layout);
// The complemented IDs of the cells `first` on of an ID layout, the cells before them not placed: the data
// address lies `first` cells below the run, so that the layout's cells of the run read at their places. The
// run goes to the heap's end, which lies past the IDs of the whole layout's signal.
util::Result<PlacedData, memory::Exhausted> id_run_layout(Module& module, std::span<const std::uint32_t> ids,
                                                          std::uint32_t first, std::uint64_t layout);
util::Result<std::uint64_t, memory::Exhausted> push_layout_node(memory::heap::Heap& heap,
                                                                const mir::layouts::LayoutHeader& node);

}  // namespace runtime::module

namespace runtime::evaluation {

// An array node for left to (or downto) right of the element, or the error
// "array index range outside the range -2**31 to 2**31-1: {} to {}".
util::Result<module::SizedLayout, module::ConstantError> array_index_range(
    module::Module& module, std::int64_t left, std::int64_t right, bool ascending,
    const module::SizedLayout& element);

}  // namespace runtime::evaluation
