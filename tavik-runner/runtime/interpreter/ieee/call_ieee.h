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

// How the integer-sum form of a CallIeee ended: its result placed; stopped by the truncation warning, with
// nothing to raise; refused for want of room on the temp stack; or left to run_call_ieee, before anything
// was reported or placed.
enum class FastCallStatus : std::uint8_t { Placed, Stopped, NoRoom, General };

// "+" or "-" of a vector and a NATURAL or INTEGER with a vector result, as its descriptor names it.
struct IntegerSumForm {
  mir::NumericOpTag op = mir::NumericOpTag::Add;
  bool is_signed = false;
  bool vector_left = true;
};

// The integer-sum form that the first descriptor word of a CallIeee names; none for any other built-in.
inline std::optional<IntegerSumForm> integer_sum_form(std::uint32_t descriptor) {
  constexpr std::uint32_t VECTOR = mir::enum_number(mir::NumericOperandKind::Vector);
  auto integer = [](std::uint32_t kind) {
    return kind == mir::enum_number(mir::NumericOperandKind::Natural) ||
           kind == mir::enum_number(mir::NumericOperandKind::Integer);
  };
  std::uint32_t sign = descriptor & 0xFF;
  std::uint32_t left = (descriptor >> 8) & 0xFF;
  std::uint32_t right = (descriptor >> 16) & 0xFF;
  std::uint32_t op = descriptor >> 24;
  bool add = op == mir::enum_number(mir::NumericOpTag::Add);
  if (sign > 1 || (!add && op != mir::enum_number(mir::NumericOpTag::Sub))) return std::nullopt;
  if (!(left == VECTOR && integer(right)) && !(integer(left) && right == VECTOR)) return std::nullopt;
  return IntegerSumForm{add ? mir::NumericOpTag::Add : mir::NumericOpTag::Sub, sign == 1, left == VECTOR};
}

// The operator of a CallIeee of a two-vector logic operator ("and" to "xnor"), as its first descriptor word
// names it; none for any other built-in.
inline std::optional<mir::LogicOp> logic_vectors_form(std::uint32_t descriptor) {
  constexpr std::uint32_t LOGIC = 2;
  constexpr std::uint32_t BINARY = LOGIC + mir::enum_number(mir::LogicBuiltinTag::Binary);
  if ((descriptor & 0xFF) != LOGIC || ((descriptor >> 8) & 0xFF) != BINARY) return std::nullopt;
  return mir::enum_from_number<mir::LogicOp>((descriptor >> 16) & 0xFF);
}

VectorView read_vector_operand(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout);
NativeResult call_ieee(const InterpreterContext& context, const mir::IeeeBuiltin& builtin,
                       std::span<const std::uint64_t> words, std::uint32_t site);
// (value, 0) for a scalar; (elements, layout) for a vector, in the result area when it is given and large
// enough, else on the temp stack; none when the temp stack has no room for the vector.
// One CallIeee instruction: the descriptor's five bytes, the argument words and the result area. The
// common operations on vectors of bytes ("+", "-", "*", MINIMUM, MAXIMUM, the relations, the two-vector
// logic operators, the reductions and "not"), "+" and "-" of a vector and an integer, and RESIZE are
// computed straight into the result area or the temp stack; the others go through call_ieee and
// store_ieee_result. A vector result is placed only when `array_result` is set.
CallIeeeWords run_call_ieee(InterpreterContext& context, const mir::IeeeBuiltinBytes& bytes,
                            std::span<const std::uint64_t> words, std::uint32_t site, bool array_result,
                            ResultArea area);
// The integer-sum form of a CallIeee with its vector operand (base and layout) and its integer: the result's
// elements and layout go to `elements` and `layout_address` when it is Placed.
FastCallStatus call_integer_sum(InterpreterContext& context, IntegerSumForm form, std::uint64_t base,
                                std::uint64_t layout, std::int64_t integer, std::uint32_t site,
                                ResultArea area, std::uint64_t& elements, std::uint64_t& layout_address);
// A two-vector logic operator of vectors of bytes (base and layout each) into its vector result, whose
// elements and layout go to `elements` and `layout_address` when it is Placed; General, before anything was
// placed, for other operands, which run_call_ieee takes.
FastCallStatus call_logic_vectors(InterpreterContext& context, mir::LogicOp op, std::uint64_t left,
                                  std::uint64_t left_layout, std::uint64_t right, std::uint64_t right_layout,
                                  ResultArea area, std::uint64_t& elements, std::uint64_t& layout_address);
std::optional<std::pair<std::uint64_t, std::uint64_t>> store_ieee_result(InterpreterContext& context,
                                                                         const NativeResult& result,
                                                                         std::uint64_t area,
                                                                         std::uint32_t capacity);

}  // namespace runtime::interpreter::ieee
