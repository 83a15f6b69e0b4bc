// The matching equality "?=" and inequality "?/=" of BIT and STD_ULOGIC arrays.
#include "runtime/interpreter/array_match.h"

#include <string>

#include "mir/layouts/records.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::array_ops {

namespace {

std::uint32_t length_of(const ValueCursor& array) {
  if (array.kind() != mir::layouts::LayoutKind::Array)
    util::fatal("matching relations require array operands");
  const auto body = std::get<mir::layouts::ArrayLayout>(mir::layouts::read_layout(array.header));
  return range_length(body.left, body.right, body.ascending());
}

std::uint8_t position(std::uint64_t value) {
  if (value > 8) util::fatal("STD_ULOGIC position " + std::to_string(value) + " is out of range");
  return static_cast<std::uint8_t>(value);
}

}  // namespace

MatchAnswer match_arrays(const InterpreterContext& context, mir::Predefined2cTo1s operation,
                         std::uint64_t left, std::uint64_t left_layout, std::uint64_t right,
                         std::uint64_t right_layout) {
  using mir::Predefined2cTo1s;
  bool bit = operation == Predefined2cTo1s::BitArrayMatchEquality ||
             operation == Predefined2cTo1s::BitArrayMatchInequality;
  bool logic = operation == Predefined2cTo1s::StdUlogicArrayMatchEquality ||
               operation == Predefined2cTo1s::StdUlogicArrayMatchInequality;
  if (!bit && !logic) return {};
  bool inequality = operation == Predefined2cTo1s::BitArrayMatchInequality ||
                    operation == Predefined2cTo1s::StdUlogicArrayMatchInequality;
  ValueCursor a = make_cursor(context, left, left_layout);
  ValueCursor b = make_cursor(context, right, right_layout);
  std::uint32_t length = length_of(a);
  if (length != length_of(b)) return {MatchAnswer::Kind::Error, 0, LENGTH_ERROR};
  std::uint8_t result = bit ? 1 : ulogic::ONE;
  if (length != 0) {
    ValueCursor x = element_cursor(context, a, 0);
    ValueCursor y = element_cursor(context, b, 0);
    if (!x.is_scalar() || !y.is_scalar()) util::fatal("matching relations require scalar elements");
    const std::byte* x_base = x.value;
    const std::byte* y_base = y.value;
    std::uint64_t x_stride = a.element_stride();
    std::uint64_t y_stride = b.element_stride();
    for (std::uint32_t k = 0; k < length; ++k) {
      std::uint64_t u = read_discrete(x_base + k * x_stride, x.access());
      std::uint64_t v = read_discrete(y_base + k * y_stride, y.access());
      if (bit) {
        if (u != v) result = 0;
      } else {
        result = ulogic::AND_TABLE[result][ulogic::MATCH_EQUAL_TABLE[position(u)][position(v)]];
      }
    }
  }
  if (inequality) result = bit ? result ^ 1 : ulogic::NOT_TABLE[result];
  return {MatchAnswer::Kind::Value, result, {}};
}

}  // namespace runtime::interpreter::array_ops
