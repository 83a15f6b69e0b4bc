#include "util/real_literal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "util/fatal.h"

namespace util {

namespace {

// An unsigned integer of any size: 32-bit limbs, least significant first, no high zero limbs.
class Natural {
 public:
  bool zero() const { return limbs_.empty(); }

  void multiply_add(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
  }

  std::int64_t bit_length() const {
    if (limbs_.empty()) return 0;
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back()));
  }

  bool bit(std::int64_t at) const {
    auto limb = static_cast<std::size_t>(at / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (at % 32)) & 1) != 0;
  }

  // Whether any bit below `at` is set.
  bool any_below(std::int64_t at) const {
    auto whole = static_cast<std::size_t>(at / 32);
    for (std::size_t i = 0; i < std::min(whole, limbs_.size()); ++i)
      if (limbs_[i] != 0) return true;
    return whole < limbs_.size() && (limbs_[whole] & ((std::uint32_t{1} << (at % 32)) - 1)) != 0;
  }

  // The bits from `at` upward; the caller knows there are at most 64 of them.
  std::uint64_t bits_from(std::int64_t at) const {
    std::uint64_t out = 0;
    for (std::int64_t i = bit_length() - 1; i >= at; --i) out = (out << 1) | (bit(i) ? 1 : 0);
    return out;
  }

  void shift_left(std::int64_t count) {
    if (zero()) return;
    auto whole = static_cast<std::size_t>(count / 32);
    auto part = static_cast<unsigned>(count % 32);
    limbs_.insert(limbs_.begin(), whole, 0);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::size_t i = whole; i < limbs_.size(); ++i) {
        std::uint32_t next = limbs_[i] >> (32 - part);
        limbs_[i] = (limbs_[i] << part) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
  }

  void shift_right_one() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
      limbs_[i] = (limbs_[i] >> 1) | high;
    }
    trim();
  }

  friend bool operator>=(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] > b.limbs_[i];
    return true;
  }

  void subtract(const Natural& b) {
    TAVIK_ASSERT(*this >= b, "a natural number only loses what it holds");
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t d = std::int64_t{limbs_[i]} - (i < b.limbs_.size() ? b.limbs_[i] : 0) - borrow;
      borrow = d < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    trim();
  }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

int digit_of(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Appends the digits of `text` to `value`, a chunk of digits per multiplication.
std::optional<std::int64_t> append_digits(Natural& value, std::string_view text, unsigned base) {
  std::int64_t count = 0;
  std::uint32_t chunk = 0;
  std::uint32_t scale = 1;
  for (char c : text) {
    if (c == '_') continue;
    int d = digit_of(c);
    if (d >= static_cast<int>(base)) return std::nullopt;
    chunk = chunk * base + static_cast<std::uint32_t>(d);
    scale *= base;
    ++count;
    if (scale > UINT32_MAX / 16) {
      value.multiply_add(scale, chunk);
      chunk = 0;
      scale = 1;
    }
  }
  if (scale != 1) value.multiply_add(scale, chunk);
  return count;
}

void multiply_by_power(Natural& value, unsigned base, std::int64_t exponent) {
  std::uint32_t scale = 1;
  for (std::int64_t i = 0; i < exponent; ++i) {
    scale *= base;
    if (scale > UINT32_MAX / 16) {
      value.multiply_add(scale, 0);
      scale = 1;
    }
  }
  if (scale != 1) value.multiply_add(scale, 0);
}

// (value + sticky × a part below its last bit) × 2^scale, rounded to nearest, ties to even.
double round_to_double(const Natural& value, bool sticky, std::int64_t scale) {
  std::int64_t length = value.bit_length();
  std::int64_t drop = std::max(length - 53, -1074 - scale);
  if (drop <= 0) {
    TAVIK_ASSERT(!sticky, "an inexact value carries bits below the last place it keeps");
    return std::ldexp(static_cast<double>(value.bits_from(0)), static_cast<int>(scale));
  }
  if (drop > length) return 0.0;
  std::uint64_t kept = value.bits_from(drop);
  bool guard = value.bit(drop - 1);
  bool rest = sticky || value.any_below(drop - 1);
  if (guard && (rest || (kept & 1) != 0)) ++kept;
  return std::ldexp(static_cast<double>(kept), static_cast<int>(scale + drop));
}

}  // namespace

Result<double, RealLiteralError> real_literal_value(std::string_view integer, std::string_view fraction,
                                                    unsigned base, std::int64_t exponent) {
  TAVIK_ASSERT(base >= 2 && base <= 16, "a literal's base lies between 2 and 16");
  Natural mantissa;
  std::optional<std::int64_t> whole = append_digits(mantissa, integer, base);
  std::optional<std::int64_t> places = append_digits(mantissa, fraction, base);
  if (!whole || !places) return Err(RealLiteralError::InvalidDigit);
  if (mantissa.zero()) return 0.0;
  std::int64_t power_of_base = exponent - *places;
  // log2 of the value lies in [bits - 1 + p·log2(base), bits + p·log2(base)); far outside the range of
  // doubles the answer needs no arithmetic (and a huge exponent would need too much).
  double magnitude = static_cast<double>(mantissa.bit_length()) +
                     static_cast<double>(power_of_base) * std::log2(static_cast<double>(base));
  if (magnitude > 1026) return Err(RealLiteralError::Overflow);
  if (magnitude < -1076) return 0.0;
  double value = 0.0;
  if (power_of_base >= 0) {
    multiply_by_power(mantissa, base, power_of_base);
    value = round_to_double(mantissa, false, 0);
  } else {
    // mantissa × 2^shift / divisor lies in [2^55, 2^57): 57 bits of quotient and a sticky remainder.
    Natural divisor;
    divisor.multiply_add(1, 1);
    multiply_by_power(divisor, base, -power_of_base);
    std::int64_t shift = divisor.bit_length() - mantissa.bit_length() + 56;
    Natural remainder = mantissa;
    Natural step = divisor;
    if (shift >= 0)
      remainder.shift_left(shift);
    else
      step.shift_left(-shift);
    step.shift_left(57);
    Natural quotient;
    for (int i = 57; i >= 0; --i) {
      bool fits = remainder >= step;
      if (fits) remainder.subtract(step);
      quotient.multiply_add(2, fits ? 1 : 0);
      step.shift_right_one();
    }
    value = round_to_double(quotient, !remainder.zero(), -shift);
  }
  if (!std::isfinite(value)) return Err(RealLiteralError::Overflow);
  return value;
}

}  // namespace util
