// The CallIeee dispatcher: argument words to native operands, one native per built-in, and the placing of
// vector results in runtime memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "mir/ieee_builtin.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/ieee/elements.h"

namespace runtime::interpreter::ieee {

struct NativeResult {
  enum class Tag : std::uint8_t { Scalar, Vector, Error };
  enum class ElementKind : std::uint8_t { StdUlogic, Bit, Character };
  // OneToN: 1 to N; Descending: N-1 downto 0; Explicit: `left`, `right`, `ascending`.
  enum class RangeKind : std::uint8_t { OneToN, Descending, Explicit };

  Tag tag = Tag::Scalar;
  std::uint64_t word = 0;
  ElementKind element = ElementKind::StdUlogic;
  RangeKind range = RangeKind::OneToN;
  std::int32_t left = 0;
  std::int32_t right = 0;
  bool ascending = true;
  Elements elements;
  // Error: the message to raise at the site, or none when the failure was already reported.
  std::optional<std::string> error;
};

// A vector operand's elements, leftmost first: in place when they are bytes with a unit stride.
struct VectorView {
  Codes elements;
  Elements owned;
  std::int32_t left = 0;
  std::int32_t right = 0;
  bool ascending = true;
};

// The result area that a CallIeee reserves in its frame: the address of its layout record, followed by
// room for `capacity` elements; address 0 when it has none.
struct ResultArea {
  std::uint64_t address = 0;
  std::uint32_t capacity = 0;
};

// What one CallIeee leaves in its result locals: (value, 0) for a scalar, (elements, layout) for a vector;
// or a failure, whose message the caller raises at the site (none when the native already reported it).
struct CallIeeeWords {
  bool failed = false;
  std::optional<std::string> error;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

VectorView read_vector_operand(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout);
NativeResult call_ieee(const InterpreterContext& context, const mir::IeeeBuiltin& builtin,
                       std::span<const std::uint64_t> words, std::uint32_t site);
// (value, 0) for a scalar; (elements, layout) for a vector, in the result area when it is given and large
// enough, else on the temp stack; none when the temp stack has no room for the vector.
// One CallIeee instruction: the descriptor's five bytes, the argument words and the result area. The
// common operations on vectors of bytes ("+", "-", "*", MINIMUM, MAXIMUM, the relations, the two-vector
// logic operators and "not"), "+" and "-" of a vector and an integer, and RESIZE are
// computed straight into the result area or the temp stack; the others go through call_ieee and
// store_ieee_result. A vector result is placed only when `array_result` is set.
CallIeeeWords run_call_ieee(InterpreterContext& context, const mir::IeeeBuiltinBytes& bytes,
                            std::span<const std::uint64_t> words, std::uint32_t site, bool array_result,
                            ResultArea area);
std::optional<std::pair<std::uint64_t, std::uint64_t>> store_ieee_result(InterpreterContext& context,
                                                                         const NativeResult& result,
                                                                         std::uint64_t area,
                                                                         std::uint32_t capacity);

}  // namespace runtime::interpreter::ieee
