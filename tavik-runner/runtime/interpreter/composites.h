// Composite values as wholes: byte and element-wise copies, conversion with subtype checks, equality and
// order, and the predefined relations of arrays and records.
#pragma once

#include <cstdint>
#include <string_view>

#include "mir/enums.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/layouts.h"

namespace runtime::interpreter {

// Whether values of one layout copy byte for byte into places of the other.
bool layouts_same_storage(const InterpreterContext& context, std::uint64_t a, std::uint64_t b);

// Moves `length` bytes; the ranges may overlap.
void copy_bytes(const InterpreterContext& context, std::uint64_t source, std::uint64_t target,
                std::uint64_t length);

struct CopyPlan {
  bool same_storage = false;
  std::uint64_t size = 0;  // bytes of a source value
};
CopyPlan copy_plan(const InterpreterContext& context, std::uint64_t source_layout,
                   std::uint64_t target_layout);

// The element-wise copy, through a temp-stack snapshot when the two values overlap; true when two arrays
// met in the walk have different lengths (the walk stops there).
bool copy_composite(InterpreterContext& context, std::uint64_t source, std::uint64_t source_layout,
                    std::uint64_t target, std::uint64_t target_layout);
// Copy: one byte move for the same storage, else the element-wise copy.
void copy_value(InterpreterContext& context, std::uint64_t source, std::uint64_t source_layout,
                std::uint64_t target, std::uint64_t target_layout);

// The recursive copy of one value into another by their cursors; true on arrays of different lengths.
bool copy_walk(const InterpreterContext& context, const ValueCursor& source, const ValueCursor& target);

// The walk of Convert; true when a leaf is outside the target's subtype or two arrays differ in length.
bool convert_composite(const InterpreterContext& context, const ValueCursor& source,
                       const ValueCursor& target);

bool composite_equal(const InterpreterContext& context, std::uint64_t left, std::uint64_t left_layout,
                     std::uint64_t right, std::uint64_t right_layout);
// Lexicographic order of one-dimensional arrays: -1, 0 or +1.
int array_order(const InterpreterContext& context, std::uint64_t left, std::uint64_t left_layout,
                std::uint64_t right, std::uint64_t right_layout);
// The relations 0 to 7 of Predefined2cTo1s.
bool predefined_composite_relation(const InterpreterContext& context, mir::Predefined2cTo1s relation,
                                   std::uint64_t left, std::uint64_t left_layout, std::uint64_t right,
                                   std::uint64_t right_layout);

inline constexpr std::string_view SUBTYPE_ERROR = "value does not belong to subtype";

}  // namespace runtime::interpreter
