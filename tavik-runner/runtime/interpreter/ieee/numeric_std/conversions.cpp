// numeric_std conversions and vector helpers with the package's warnings and result ranges.
#include "runtime/interpreter/ieee/numeric_std/conversions.h"

#include <cstring>

#include <string>

#include "runtime/interpreter/ieee/bits.h"
#include "runtime/interpreter/ulogic_tables.h"
#include "util/fatal.h"

namespace runtime::interpreter::ieee {

using mir::LogicOp;
using mir::NumericOpTag;

namespace {

std::string_view logic_name(LogicOp operation) {
  switch (operation) {
    case LogicOp::And:
      return "and";
    case LogicOp::Nand:
      return "nand";
    case LogicOp::Or:
      return "or";
    case LogicOp::Nor:
      return "nor";
    case LogicOp::Xor:
      return "xor";
    case LogicOp::Xnor:
      return "xnor";
  }
  return "and";
}

}  // namespace

VectorResult checked_logic_vectors(LogicOp operation, Codes left, Codes right, const WarningSink& sink) {
  if (left.size() == right.size()) return VectorResult::fresh(logic_vectors(operation, left, right));
  std::string name(logic_name(operation));
  std::string text = "STD_LOGIC_1164.\"" + name + "\": arguments of overloaded '" + name +
                     "' operator are not of the same length";
  if (sink.report(ReportKind::Assertion, Severity::Failure, text)) return VectorResult::stopped();
  return VectorResult::fresh(make_elements(left.size(), ulogic::U));
}

VectorResult logical_vector(mir::NumericOp operation, const Operand& left, const Operand& right,
                            const WarningSink& sink) {
  if (operation.tag == NumericOpTag::Not && left.is_vector())
    return VectorResult::fresh(not_vector(left.elements));
  if (operation.tag == NumericOpTag::Logic) {
    if (left.is_vector() && right.is_vector()) {
      return checked_logic_vectors(operation.logic, left.elements, right.elements, sink);
    }
    bool scalar_on_right = left.is_vector() && right.kind == Operand::Kind::Ulogic;
    bool scalar_on_left = right.is_vector() && left.kind == Operand::Kind::Ulogic;
    if (scalar_on_right || scalar_on_left) {
      const Operand& vector = scalar_on_right ? left : right;
      const Operand& scalar = scalar_on_right ? right : left;
      auto n = static_cast<std::int32_t>(vector.elements.size());
      return VectorResult::ranged(
          logic_vector_scalar(operation.logic, static_cast<std::uint8_t>(scalar.value), vector.elements,
                              scalar_on_right),
          1, n, true);
    }
  }
  util::fatal(std::string(mir::enum_name(operation.tag)) + " on these operands is no logical function");
}

}  // namespace runtime::interpreter::ieee

namespace runtime::interpreter::ieee::numeric_std {

using mir::NumericOpTag;
using namespace ulogic;

namespace {

constexpr std::string_view NOT_IN_SUBTYPE = "value does not belong to subtype";

VectorResult null_or_stop(const WarningSink& sink, std::string_view text) {
  return sink.warn(text) ? VectorResult::stopped() : VectorResult::null_vector();
}

}  // namespace

bool truncates(std::int64_t value, std::uint64_t length, bool is_signed) {
  if (is_signed) {
    std::int64_t rest = value >> (length - 1);
    return rest != 0 && rest != -1;
  }
  return (static_cast<std::uint64_t>(value) >> length) != 0;
}

std::string_view truncation_text(bool is_signed) {
  return is_signed ? "NUMERIC_STD.TO_SIGNED: vector truncated" : "NUMERIC_STD.TO_UNSIGNED: vector truncated";
}

ScalarResult to_integer(Codes vector, bool is_signed, const WarningSink& sink) {
  auto zero_with = [&](std::string_view text) {
    return sink.warn(text) ? ScalarResult::stopped() : ScalarResult::of(0);
  };
  std::size_t n = vector.size();
  if (n == 0) return zero_with("NUMERIC_STD.TO_INTEGER: null detected, returning 0");
  std::int64_t value = 0;
  if (n <= 64) {
    auto word = pack_word(vector);
    if (!word) return zero_with("NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0");
    if (is_signed) {
      value = sign_extend(*word, n);
      if (value < -2147483648ll || value > 2147483647) return ScalarResult::failure(NOT_IN_SUBTYPE);
    } else {
      if (*word > 2147483647) return ScalarResult::failure(NOT_IN_SUBTYPE);
      value = static_cast<std::int64_t>(*word);
    }
  } else {
    auto bits = PackedBits::pack(vector);
    if (!bits) return zero_with("NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0");
    bool negative = is_signed && bits->bit(n - 1);
    const auto& words = bits->words();
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::uint64_t word =
          negative ? ~words[w] & (w + 1 == words.size() ? low_mask(n % 64 == 0 ? 64 : n % 64) : ~0ull)
                   : words[w];
      if ((w == 0 && word > 2147483647) || (w > 0 && word != 0)) return ScalarResult::failure(NOT_IN_SUBTYPE);
      if (w == 0) value = negative ? -static_cast<std::int64_t>(word) - 1 : static_cast<std::int64_t>(word);
    }
  }
  if (is_signed && n == 1 && value == -1 && sink.warn(truncation_text(true))) return ScalarResult::stopped();
  return ScalarResult::of(static_cast<std::uint64_t>(value));
}

VectorResult to_vector(std::int64_t value, std::uint64_t length, bool is_signed, const WarningSink& sink) {
  if (length == 0) return VectorResult::null_vector();
  if (length > 64) return VectorResult::fresh(PackedBits::from_integer(value, length).unpack());
  Elements elements = unpack_word(static_cast<std::uint64_t>(value), length);
  if (length < 64 && truncates(value, length, is_signed) && sink.warn(truncation_text(is_signed))) {
    return VectorResult::stopped();
  }
  return VectorResult::fresh(std::move(elements));
}

VectorResult resize(Codes vector, std::uint64_t length, bool is_signed) {
  if (length == 0) return VectorResult::null_vector();
  if (vector.empty()) return VectorResult::fresh(make_elements(length, ZERO));
  VectorResult result = VectorResult::fresh_uninitialised(length);
  resize_into(vector, length, is_signed, result.elements.data());
  return result;
}

void resize_into(Codes vector, std::uint64_t length, bool is_signed, std::uint8_t* out) {
  TAVIK_ASSERT(!vector.empty() && length != 0, "a resize into a buffer has elements and a length");
  std::size_t kept = std::min<std::size_t>(vector.size(), length);
  std::uint8_t fill = ZERO;
  if (is_signed) {
    fill = vector[0];
    --kept;
  }
  std::memset(out, fill, length - kept);
  if (kept != 0) std::memcpy(out + length - kept, vector.data() + vector.size() - kept, kept);
}

VectorResult to_01(Codes vector, std::uint8_t xmap, bool is_signed, const WarningSink& sink) {
  if (vector.empty()) {
    return null_or_stop(sink, is_signed ? "NUMERIC_STD.TO_01: null detected, returning NAS"
                                        : "NUMERIC_STD.TO_01: null detected, returning NAU");
  }
  return VectorResult::fresh(to_01_vector(vector, xmap));
}

ScalarResult std_match(Codes left, Codes right, const WarningSink& sink) {
  auto false_with = [&](std::string_view text) {
    return sink.warn(text) ? ScalarResult::stopped() : ScalarResult::of(0);
  };
  if (left.empty() || right.empty())
    return false_with("NUMERIC_STD.STD_MATCH: null detected, returning FALSE");
  if (left.size() != right.size()) {
    return false_with("NUMERIC_STD.STD_MATCH: L'LENGTH /= R'LENGTH, returning FALSE");
  }
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (left[i] > 8 || right[i] > 8) {
      util::fatal("STD_ULOGIC position " + std::to_string(std::max(left[i], right[i])) + " is out of range");
    }
    if (!STD_MATCH_TABLE[left[i]][right[i]]) return ScalarResult::of(0);
  }
  return ScalarResult::of(1);
}

std::int64_t find_extreme(Codes vector, VectorBounds bounds, std::uint8_t value, bool leftmost) {
  if (value > 8) util::fatal("STD_ULOGIC position " + std::to_string(value) + " is out of range");
  std::size_t n = vector.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t position = leftmost ? k : n - 1 - k;
    std::uint8_t element = vector[position];
    if (element > 8) util::fatal("STD_ULOGIC position " + std::to_string(element) + " is out of range");
    if (MATCH_EQUAL_TABLE[element][value] == ONE) {
      auto offset = static_cast<std::int64_t>(position);
      return bounds.ascending ? bounds.left + offset : bounds.left - offset;
    }
  }
  return -1;
}

VectorResult shift(NumericOpTag operation, Codes vector, VectorBounds bounds, std::int64_t count,
                   bool is_signed) {
  enum class Basic { Left, Right, ArithmeticRight, RotateLeft, RotateRight };
  Basic basic = Basic::Left;
  auto right_shift = is_signed ? Basic::ArithmeticRight : Basic::Right;
  bool integer_count = true;
  switch (operation) {
    case NumericOpTag::ShiftLeft:
      basic = Basic::Left, integer_count = false;
      break;
    case NumericOpTag::ShiftRight:
      basic = right_shift, integer_count = false;
      break;
    case NumericOpTag::RotateLeft:
      basic = Basic::RotateLeft, integer_count = false;
      break;
    case NumericOpTag::RotateRight:
      basic = Basic::RotateRight, integer_count = false;
      break;
    case NumericOpTag::Sll:
      basic = count >= 0 ? Basic::Left : Basic::Right;
      break;
    case NumericOpTag::Srl:
      basic = count >= 0 ? Basic::Right : Basic::Left;
      break;
    case NumericOpTag::Sla:
      basic = count >= 0 ? Basic::Left : right_shift;
      break;
    case NumericOpTag::Sra:
      basic = count >= 0 ? right_shift : Basic::Left;
      break;
    case NumericOpTag::Rol:
      basic = count >= 0 ? Basic::RotateLeft : Basic::RotateRight;
      break;
    case NumericOpTag::Ror:
      basic = count >= 0 ? Basic::RotateRight : Basic::RotateLeft;
      break;
    default:
      util::fatal(std::string(mir::enum_name(operation)) + " is no shift");
  }
  if (integer_count) {
    if (count < -2147483647) return VectorResult::failure(NOT_IN_SUBTYPE);
    if (count < 0) count = -count;
  }
  TAVIK_ASSERT(count >= 0, "a NATURAL shift count is not negative");
  std::size_t n = vector.size();
  if (n == 0) return VectorResult::null_vector();
  Elements result = make_elements(n, ZERO);
  std::size_t k = static_cast<std::uint64_t>(count) >= n ? n : static_cast<std::size_t>(count);
  auto offset = static_cast<std::ptrdiff_t>(k);
  switch (basic) {
    case Basic::Left:
      std::copy(vector.begin() + offset, vector.end(), result.begin());
      break;
    case Basic::Right:
      std::copy(vector.begin(), vector.end() - offset, result.begin() + k);
      break;
    case Basic::ArithmeticRight: {
      if (n == 1 || count == 0) {
        std::copy(vector.begin(), vector.end(), result.begin());
        auto left = static_cast<std::int32_t>(bounds.left);
        auto span = static_cast<std::int32_t>(n - 1);
        return VectorResult::ranged(std::move(result), left, bounds.ascending ? left + span : left - span,
                                    bounds.ascending);
      }
      k = std::min(k, n - 1);
      std::fill(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(k), vector[0]);
      std::copy(vector.begin(), vector.end() - static_cast<std::ptrdiff_t>(k), result.begin() + k);
      break;
    }
    case Basic::RotateLeft:
    case Basic::RotateRight: {
      std::size_t r = static_cast<std::size_t>(static_cast<std::uint64_t>(count) % n);
      for (std::size_t i = 0; i < n; ++i) {
        std::size_t to = basic == Basic::RotateLeft ? (i + n - r) % n : (i + r) % n;
        result[to] = vector[i];
      }
      break;
    }
  }
  return VectorResult::fresh(std::move(result));
}

VectorOrError to_digit_string(Codes vector, std::uint32_t bits_per_digit, bool is_signed) {
  if (!is_signed || vector.empty()) return ieee::to_digit_string(vector, bits_per_digit);
  std::size_t pad = (bits_per_digit - vector.size() % bits_per_digit) % bits_per_digit;
  Elements extended = make_elements(vector.size() + pad, vector[0]);
  std::copy(vector.begin(), vector.end(), extended.begin() + pad);
  return ieee::to_digit_string(extended, bits_per_digit);
}

}  // namespace runtime::interpreter::ieee::numeric_std
