// Values in files: one value of a file's element type as bytes of a binary file or as a text line.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/interpreter/context.h"

namespace runtime::interpreter {

// READ of one value into the target; the count of an array (its elements, or the bytes of a text line);
// none when a binary file ends within the value.
std::optional<std::uint64_t> read_value(InterpreterContext& context, std::uint64_t file, std::uint64_t target,
                                        std::uint64_t target_layout, bool is_binary, bool unconstrained);
void write_value(InterpreterContext& context, std::uint64_t file, std::uint64_t source,
                 std::uint64_t source_layout, bool is_binary, bool unconstrained);
// READ of a text line into a STRING that keeps what does not fit for the next read; the characters stored.
std::uint64_t read_text_untruncated(InterpreterContext& context, std::uint64_t file, std::uint64_t target,
                                    std::uint64_t target_layout);
// The element layout of a text file's STRING: one-byte CHARACTER elements one byte apart.
std::uint64_t check_text_elements(const InterpreterContext& context, std::uint64_t stride_magnitude,
                                  std::uint64_t element_layout);

}  // namespace runtime::interpreter
