// numeric_std arithmetic: one machine word up to 64 bits, packed numbers beyond; the package's results
// for null vectors, metavalues, integer operands and division by zero.
#include "runtime/interpreter/ieee/numeric_std/arithmetic.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "runtime/interpreter/ieee/bits.h"
#include "runtime/interpreter/ieee/numeric_std/conversions.h"
#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::ieee::numeric_std {

using mir::NumericOpTag;
using namespace ulogic;

namespace {

VectorResult unknown(std::size_t length) { return VectorResult::fresh(make_elements(length, X)); }

// The word of a vector of at most 64 elements, sign-extended when signed.
bool extended_word(Codes vector, bool is_signed, std::uint64_t& word) {
  if (!pack_word(vector, word)) return false;
  if (is_signed && !vector.empty()) word = static_cast<std::uint64_t>(sign_extend(word, vector.size()));
  return true;
}

// Add, Sub, Mul, or else Minimum or Maximum: the result length has already refused every other operation.
inline std::uint64_t word_operation(NumericOpTag operation, bool is_signed, std::uint64_t a,
                                    std::uint64_t b) {
  switch (operation) {
    case NumericOpTag::Add:
      return a + b;
    case NumericOpTag::Sub:
      return a - b;
    case NumericOpTag::Mul:
      return a * b;
    default: {
      bool less = is_signed ? static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b) : a < b;
      return (operation == NumericOpTag::Minimum) == less ? a : b;
    }
  }
}

// Operands and result of at most 64 elements in machine words, the result written to `out`. Inlined into its
// callers: a call of its own costs as much as the short vectors' arithmetic.
[[gnu::always_inline]] inline void word_arithmetic(NumericOpTag operation, bool is_signed, const Codes& left,
                                                   const Codes& right, std::size_t length,
                                                   std::uint8_t* out) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  bool known = false;
  if (left.size() == right.size()) {
    known = pack_words(left, right, a, b);
    if (is_signed) {
      a = static_cast<std::uint64_t>(sign_extend(a, left.size()));
      b = static_cast<std::uint64_t>(sign_extend(b, right.size()));
    }
  } else {
    known = extended_word(left, is_signed, a) && extended_word(right, is_signed, b);
  }
  if (!known) {
    std::memset(out, X, length);
    return;
  }
  unpack_word_into(word_operation(operation, is_signed, a, b) & low_mask(length), length, out);
}

// Word storage of the wide path: three numbers of up to four words inline, wider ones in the heap.
class WideWords {
 public:
  static constexpr std::size_t INLINE = 4;
  explicit WideWords(std::size_t count) : count_(count) {
    if (count > INLINE) heap_ = std::make_unique<std::uint64_t[]>(3 * count);
  }
  // Three spans of `count` words: the two operands and the result.
  std::span<std::uint64_t> part(std::size_t i) {
    return {heap_ ? heap_.get() + i * count_ : inline_[i].data(), count_};
  }

 private:
  std::size_t count_;
  std::array<std::array<std::uint64_t, INLINE>, 3> inline_;
  std::unique_ptr<std::uint64_t[]> heap_;
};

// Operands extended to the result's whole words: sums, differences and products modulo that width carry
// the exact low `length` bits, and the order of the extended values is that of the operands. Kept out of
// line, so that its word buffers do not weigh on the frame of the one-word path.
[[gnu::noinline]] void wide_arithmetic(NumericOpTag operation, bool is_signed, Codes left, Codes right,
                                       std::size_t length, std::uint8_t* out) {
  WideWords words((length + 63) / 64);
  std::span<std::uint64_t> x = words.part(0);
  std::span<std::uint64_t> y = words.part(1);
  std::span<std::uint64_t> z = words.part(2);
  if (!pack_extended(left, is_signed, x) || !pack_extended(right, is_signed, y)) {
    std::memset(out, X, length);
    return;
  }
  switch (operation) {
    case NumericOpTag::Add:
      add_words(x, y, 0, z);
      break;
    case NumericOpTag::Sub:
      subtract_words(x, y, z);
      break;
    case NumericOpTag::Mul:
      multiply_words(x, y, z);
      break;
    default: {
      bool less = compare_words(x, y, is_signed) == Ordering::Less;
      z = (operation == NumericOpTag::Minimum) == less ? x : y;
    }
  }
  unpack_words_into(z, length, out);
}

// The element count of the result of two vectors.
inline std::size_t result_length(NumericOpTag operation, std::size_t left, std::size_t right) {
  switch (operation) {
    case NumericOpTag::Add:
    case NumericOpTag::Sub:
    case NumericOpTag::Minimum:
    case NumericOpTag::Maximum:
      return std::max(left, right);
    case NumericOpTag::Mul:
      return left + right;
    default:
      util::fatal(std::string(mir::enum_name(operation)) + " is no arithmetic function of two vectors");
  }
}

[[gnu::always_inline]] inline void arithmetic_into(NumericOpTag operation, bool is_signed, const Codes& left,
                                                   const Codes& right, std::size_t length,
                                                   std::uint8_t* out) {
  if (length <= 64) {
    word_arithmetic(operation, is_signed, left, right, length, out);
  } else {
    wide_arithmetic(operation, is_signed, left, right, length, out);
  }
}

// One named result, so that it is built in the caller's place: a copy would read back the element bytes just
// stored.
VectorResult fresh_arithmetic(NumericOpTag operation, bool is_signed, const Codes& left, const Codes& right,
                              std::size_t length) {
  VectorResult result = VectorResult::fresh_uninitialised(length);
  arithmetic_into(operation, is_signed, left, right, length, result.elements.data());
  return result;
}

// A vector of more than 64 elements and an integer: the integer becomes the vector's width in two's
// complement (TO_UNSIGNED or TO_SIGNED, whose values of more than 64 bits never truncate) and both are summed
// over whole words.
[[gnu::noinline]] void wide_integer_sum(NumericOpTag operation, bool is_signed, const Codes& vector,
                                        std::int64_t integer, bool vector_left, std::uint8_t* out) {
  std::size_t n = vector.size();
  WideWords words((n + 63) / 64);
  std::span<std::uint64_t> x = words.part(0);
  std::span<std::uint64_t> y = words.part(1);
  std::span<std::uint64_t> z = words.part(2);
  if (!pack_extended(vector, is_signed, x)) {
    std::memset(out, X, n);
    return;
  }
  std::fill(y.begin(), y.end(), integer < 0 ? ~0ull : 0);
  y[0] = static_cast<std::uint64_t>(integer);
  if (operation == NumericOpTag::Add) {
    add_words(x, y, 0, z);
  } else if (vector_left) {
    subtract_words(x, y, z);
  } else {
    subtract_words(y, x, z);
  }
  unpack_words_into(z, n, out);
}

// One named result, as in fresh_arithmetic.
VectorResult fresh_integer_sum(NumericOpTag operation, bool is_signed, const Codes& vector,
                               std::int64_t integer, bool vector_left) {
  VectorResult result = VectorResult::fresh_uninitialised(vector.size());
  integer_sum_into(operation, is_signed, vector, integer, vector_left, result.elements.data());
  return result;
}

std::uint64_t bit_count(std::int64_t value, bool is_signed) {
  if (!is_signed)
    return std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::bit_width(static_cast<std::uint64_t>(value))));
  std::uint64_t magnitude = static_cast<std::uint64_t>(value < 0 ? -(value + 1) : value);
  return static_cast<std::uint64_t>(std::bit_width(magnitude)) + 1;
}

std::string_view truncated_text(NumericOpTag operation) {
  switch (operation) {
    case NumericOpTag::Div:
      return "NUMERIC_STD.\"/\": Quotient Truncated";
    case NumericOpTag::Rem:
      return "NUMERIC_STD.\"rem\": Remainder Truncated";
    default:
      return "NUMERIC_STD.\"mod\": Modulus Truncated";
  }
}

// RESIZE to `length` after the package's check that the dropped leftmost elements carry no value.
VectorResult truncate_checked(NumericOpTag operation, bool is_signed, VectorResult result, std::size_t length,
                              const WarningSink& sink) {
  const Elements& e = result.elements;
  if (e.size() > length && e[e.size() - 1] != X) {
    std::size_t dropped = e.size() - length;
    std::uint8_t expected = is_signed ? e[dropped] : std::uint8_t{ZERO};
    bool differs = std::any_of(e.begin(), e.begin() + dropped, [&](std::uint8_t v) { return v != expected; });
    if (differs && sink.warn(truncated_text(operation))) return VectorResult::stopped();
  }
  return resize(e, length, is_signed);
}

VectorResult vector_with_integer(NumericOpTag operation, bool is_signed, const Operand& left,
                                 const Operand& right, const WarningSink& sink) {
  bool vector_left = left.is_vector();
  Codes vector = vector_left ? left.elements : right.elements;
  std::int64_t integer = vector_left ? right.value : left.value;
  std::size_t n = vector.size();

  if ((operation == NumericOpTag::Add || operation == NumericOpTag::Sub) && n >= 1) {
    if (n < 64 && truncates(integer, n, is_signed) && sink.warn(truncation_text(is_signed))) {
      return VectorResult::stopped();
    }
    return fresh_integer_sum(operation, is_signed, vector, integer, vector_left);
  }

  if (operation == NumericOpTag::Div || operation == NumericOpTag::Rem || operation == NumericOpTag::Mod) {
    if (n == 0) return VectorResult::null_vector();
    std::uint64_t b = bit_count(integer, is_signed);
    if (vector_left && operation == NumericOpTag::Div && b > n)
      return VectorResult::fresh(make_elements(n, ZERO));
    std::uint64_t m = std::max<std::uint64_t>(n, b);
    VectorResult converted = to_vector(integer, m, is_signed, sink);
    if (converted.failed()) return converted;
    if (!vector_left && !is_signed && operation == NumericOpTag::Rem && b > n) {
      return VectorResult::failure("element count does not match");
    }
    VectorResult result = vector_left ? divide(operation, is_signed, vector, converted.elements, sink)
                                      : divide(operation, is_signed, converted.elements, vector, sink);
    if (result.failed()) return result;
    if (!vector_left && operation != NumericOpTag::Div) result = resize(result.elements, m, is_signed);
    return truncate_checked(operation, is_signed, std::move(result), n, sink);
  }

  VectorResult converted = to_vector(integer, n, is_signed, sink);
  if (converted.failed()) return converted;
  Codes as_vector = converted.elements;
  return vector_left ? vector_arithmetic(operation, is_signed, vector, as_vector)
                     : vector_arithmetic(operation, is_signed, as_vector, vector);
}

VectorResult vector_with_ulogic(NumericOpTag operation, bool is_signed, const Operand& left,
                                const Operand& right) {
  bool vector_left = left.is_vector();
  Codes vector = vector_left ? left.elements : right.elements;
  auto value = static_cast<std::uint8_t>(vector_left ? right.value : left.value);
  if (vector.empty()) {
    if (operation == NumericOpTag::Add && !is_signed)
      return VectorResult::ranged(make_elements(1, value), 0, 0, true);
    return VectorResult::failure("index does not belong to the index range");
  }
  Elements as_vector = make_elements(vector.size(), ZERO);
  as_vector[vector.size() - 1] = value;
  return vector_left ? vector_arithmetic(operation, is_signed, vector, as_vector)
                     : vector_arithmetic(operation, is_signed, as_vector, vector);
}

}  // namespace

VectorResult arithmetic(NumericOpTag operation, bool is_signed, const Operand& left, const Operand& right,
                        const WarningSink& sink) {
  using Kind = Operand::Kind;
  if (left.is_vector() && right.is_vector()) {
    if (operation == NumericOpTag::Div || operation == NumericOpTag::Rem || operation == NumericOpTag::Mod) {
      return divide(operation, is_signed, left.elements, right.elements, sink);
    }
    return vector_arithmetic(operation, is_signed, left.elements, right.elements);
  }
  if ((left.is_vector() && right.kind == Kind::Integer) ||
      (right.is_vector() && left.kind == Kind::Integer)) {
    return vector_with_integer(operation, is_signed, left, right, sink);
  }
  bool with_ulogic =
      (left.is_vector() && right.kind == Kind::Ulogic) || (right.is_vector() && left.kind == Kind::Ulogic);
  if (with_ulogic && (operation == NumericOpTag::Add || operation == NumericOpTag::Sub)) {
    return vector_with_ulogic(operation, is_signed, left, right);
  }
  util::fatal(std::string(mir::enum_name(operation)) + " on these operands is no arithmetic function");
}

std::size_t vector_arithmetic_length(NumericOpTag operation, std::size_t left, std::size_t right) {
  return result_length(operation, left, right);
}

void vector_arithmetic_into(NumericOpTag operation, bool is_signed, const Codes& left, const Codes& right,
                            std::uint8_t* out) {
  TAVIK_ASSERT(!left.empty() && !right.empty(), "vector arithmetic into a buffer has no null operand");
  arithmetic_into(operation, is_signed, left, right, result_length(operation, left.size(), right.size()),
                  out);
}

void integer_sum_into(NumericOpTag operation, bool is_signed, const Codes& vector, std::int64_t integer,
                      bool vector_left, std::uint8_t* out) {
  std::size_t n = vector.size();
  TAVIK_ASSERT(n >= 1, "a vector summed with an integer has elements");
  if (n > 64) {
    wide_integer_sum(operation, is_signed, vector, integer, vector_left, out);
    return;
  }
  std::uint64_t word = 0;
  if (!extended_word(vector, is_signed, word)) {
    std::memset(out, X, n);
    return;
  }
  auto value = static_cast<std::uint64_t>(integer);
  std::uint64_t sum = operation == NumericOpTag::Add ? word + value
                      : vector_left                  ? word - value
                                                     : value - word;
  unpack_word_into(sum & low_mask(n), n, out);
}

VectorResult vector_arithmetic(NumericOpTag operation, bool is_signed, const Codes& left,
                               const Codes& right) {
  if (left.empty() || right.empty()) return VectorResult::null_vector();
  return fresh_arithmetic(operation, is_signed, left, right,
                          result_length(operation, left.size(), right.size()));
}

VectorResult divide(NumericOpTag operation, bool is_signed, Codes left, Codes right,
                    const WarningSink& sink) {
  if (operation != NumericOpTag::Div && operation != NumericOpTag::Rem && operation != NumericOpTag::Mod) {
    util::fatal(std::string(mir::enum_name(operation)) + " is no division");
  }
  if (left.empty() || right.empty()) return VectorResult::null_vector();
  std::size_t length = operation == NumericOpTag::Div ? left.size() : right.size();
  auto a = PackedBits::pack(left);
  auto b = PackedBits::pack(right);
  if (!a || !b) return unknown(length);
  bool left_negative = is_signed && a->bit(left.size() - 1);
  bool right_negative = is_signed && b->bit(right.size() - 1);
  PackedBits dividend = left_negative ? PackedBits::negate(*a) : *a;
  PackedBits divisor = right_negative ? PackedBits::negate(*b) : *b;
  bool left_one = is_signed && left[0] == ONE;
  PackedBits quotient;
  PackedBits remainder;
  if (divisor.is_zero()) {
    if (sink.report(ReportKind::Assertion, Severity::Error, "NUMERIC_STD.DIVMOD: DIV, MOD, or REM by zero")) {
      return VectorResult::stopped();
    }
    // DIVMOD goes on with no top bit: its first step sets the quotient bit just above the dividend, which
    // exists only when the divisor is the longer; each later step keeps the dividend and reports its ones.
    if (right.size() <= left.size()) return VectorResult::failure("index does not belong to the index range");
    for (std::size_t j = left.size(); j-- > 0;) {
      if (dividend.bit(j) && sink.report(ReportKind::Assertion, Severity::Error,
                                         "NUMERIC_STD.DIVMOD: internal error in the division algorithm")) {
        return VectorResult::stopped();
      }
    }
    quotient = PackedBits::from_integer(-1, left.size());
    remainder = PackedBits::extend(dividend, right.size(), false);
  } else if (dividend.words().size() <= 1 && divisor.words().size() <= 1) {
    std::uint64_t x = dividend.words().empty() ? 0 : dividend.words()[0];
    std::uint64_t y = divisor.words()[0];
    quotient = PackedBits::from_integer(static_cast<std::int64_t>(x / y), left.size());
    remainder = PackedBits::from_integer(static_cast<std::int64_t>(x % y), right.size());
  } else {
    PackedBits::divide(dividend, divisor, quotient, remainder);
  }
  switch (operation) {
    case NumericOpTag::Div:
      if (left_negative != right_negative) quotient = PackedBits::negate(quotient);
      return VectorResult::fresh(quotient.unpack());
    case NumericOpTag::Rem:
      if (left_negative) remainder = PackedBits::negate(remainder);
      return VectorResult::fresh(remainder.unpack());
    default:
      if (right_negative && left_one) {
        remainder = PackedBits::negate(remainder);
      } else if (!remainder.is_zero()) {
        if (right_negative) {
          remainder = PackedBits::subtract(remainder, divisor);
        } else if (left_one) {
          remainder = PackedBits::subtract(divisor, remainder);
        }
      }
      return VectorResult::fresh(remainder.unpack());
  }
}

VectorResult negate_or_abs(NumericOpTag operation, Codes vector) {
  if (vector.empty()) return VectorResult::null_vector();
  auto bits = PackedBits::pack(vector);
  if (!bits) return unknown(vector.size());
  bool negate =
      operation == NumericOpTag::Neg || (operation == NumericOpTag::Abs && bits->bit(vector.size() - 1));
  if (operation != NumericOpTag::Neg && operation != NumericOpTag::Abs) {
    util::fatal(std::string(mir::enum_name(operation)) + " is no sign operation");
  }
  return VectorResult::fresh((negate ? PackedBits::negate(*bits) : *bits).unpack());
}

}  // namespace runtime::interpreter::ieee::numeric_std
