// Arrays as text and text as values: 'VALUE of integer and REAL types, TO_OSTRING and TO_HSTRING of
// BIT_VECTOR, the REAL conversion of TEXTIO READ, and STRING results.
#include "runtime/interpreter/array_strings.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "mir/layouts/records.h"
#include "runtime/float_format.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/module/module.h"
#include "runtime/scalar_parse.h"
#include "util/fatal.h"

namespace runtime::interpreter::array_ops {

namespace layouts = mir::layouts;
using scalar_format::Int128;
using scalar_format::LiteralValue;

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Sign, digits, an optional point with digits, an optional exponent.
bool scanned_real(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t start = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  if (i == start) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i == exponent) return false;
  }
  return i == text.size();
}

}  // namespace

ArrayAnswer store_string_result(InterpreterContext& context, std::string_view bytes, std::uint32_t capacity,
                                std::uint32_t first) {
  std::uint64_t area = 0;
  if (capacity != 0 && capacity >= bytes.size()) {
    context.stack.frame_slice(first, static_cast<std::uint32_t>((std::uint64_t{capacity} + 7) / 8 + 5));
    area = context.stack.frame_slot_address(first);
  }
  return store_string_at(context, bytes, area, capacity);
}

ArrayAnswer store_string_at(InterpreterContext& context, std::string_view bytes, std::uint64_t area,
                            std::uint32_t capacity) {
  std::uint64_t n = bytes.size();
  bool in_frame = area != 0 && capacity >= n;
  if (!in_frame && !fits_temp_stack(context, n)) return {0, 0, TEMP_STACK_ERROR};
  layouts::ArrayLayout body;
  body.left = 1;
  body.right = static_cast<std::int32_t>(n);
  body.stride = 1;
  body.size_direction = n * 2 + 1;
  body.inner_layout = memory::make_address(memory::Segment::ReadOnlyHeap,
                                           context.module->builtin_layout(module::BuiltinLayout::Character));
  if (in_frame) {
    std::byte* record = native_pointer(context, area, "result area should be non-null");
    layouts::write_layout(record, body);
    if (n != 0) std::memcpy(record + layouts::LAYOUT_RECORD_BYTES, bytes.data(), n);
    std::uint64_t elements =
        n == 0 ? memory::make_address(memory::Segment::ReadOnlyHeap, 0) : area + layouts::LAYOUT_RECORD_BYTES;
    return {elements, area, {}};
  }
  std::uint64_t elements = memory::make_address(memory::Segment::ReadOnlyHeap, 0);
  if (n != 0) {
    auto allocation = context.temp.allocate(n);
    if (!allocation) util::fatal(allocation.error().message);
    std::memcpy(allocation->pointer, bytes.data(), n);
    elements = allocation->address;
  }
  return {elements, place_array_layout(context, body, LayoutStorage{}), {}};
}

std::string scalar_image(const module::Module& module, std::uint32_t kind, std::uint32_t format,
                         std::uint64_t value) {
  switch (kind) {
    case 0:
      return scalar_format::integer_text(static_cast<std::int64_t>(value));
    case 1:
      return std::string(scalar_format::enumeration_text(module.format(format), value));
    case 2:
      return float_format::real_image(std::bit_cast<double>(value));
    case 3:
      return scalar_format::physical_text(module.format(format), static_cast<std::int64_t>(value));
    default:
      util::fatal("scalar image " + std::to_string(kind) + " is one of four");
  }
}

std::string array_text(const InterpreterContext& context, const ArrayValue& array) {
  ScalarElements elements;
  scalar_elements(context, array, elements);
  std::string text;
  text.reserve(elements.size());
  for (std::uint64_t element : elements) text += static_cast<char>(element < 256 ? element : 0);
  return text;
}

std::optional<std::uint64_t> parse_number(std::uint32_t kind, std::string_view text) {
  if (kind > 1) util::fatal("a number kind is integer or floating");
  std::string_view trimmed = scalar_format::trim_value_text(text);
  bool negative = false;
  if (!trimmed.empty() && (trimmed[0] == '+' || trimmed[0] == '-')) {
    negative = trimmed[0] == '-';
    trimmed.remove_prefix(1);
  }
  if (trimmed.empty() || !is_digit(trimmed[0])) return std::nullopt;
  LiteralValue literal = scalar_format::parse_abstract_literal(trimmed);
  if (kind == 0) {
    if (literal.kind != LiteralValue::Kind::Integer) return std::nullopt;
    Int128 value = negative ? -literal.integer : literal.integer;
    if (value < std::numeric_limits<std::int64_t>::min() || value > std::numeric_limits<std::int64_t>::max())
      return std::nullopt;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
  }
  double value = 0;
  if (literal.kind == LiteralValue::Kind::Integer) {
    value = static_cast<double>(literal.integer);
  } else if (literal.kind == LiteralValue::Kind::Real) {
    value = literal.real;
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  return negative ? bits ^ (std::uint64_t{1} << 63) : bits;
}

std::string digits(std::span<const std::uint64_t> bits, std::uint32_t bits_per_digit) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i + bits_per_digit <= bits.size(); i += bits_per_digit) {
    std::uint32_t value = 0;
    for (std::uint32_t b = 0; b < bits_per_digit; ++b) value = value << 1 | (bits[i + b] & 1);
    text += DIGITS[value];
  }
  return text;
}

std::string bit_vector_digits(std::span<const std::uint64_t> bits, std::uint32_t bits_per_digit) {
  std::size_t pad = (bits_per_digit - bits.size() % bits_per_digit) % bits_per_digit;
  mir::SmallList<std::uint64_t, 64> padded;
  for (std::size_t i = 0; i < pad; ++i) padded.push_back(0);
  for (std::uint64_t bit : bits) padded.push_back(bit);
  return digits(padded.span(), bits_per_digit);
}

double textio_read_real(std::span<const std::uint64_t> elements) {
  std::string text = scalar_format::character_codes_to_text(elements);
  if (!scanned_real(text)) util::fatal("textio_read_real of " + quoted(text) + ", which READ does not scan");
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace runtime::interpreter::array_ops
