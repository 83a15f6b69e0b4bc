// Unbounded non-negative integers for the text of wide vectors and integers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace v1::format {

// Numbers are capped at this many bits, so that decimal conversion, whose cost grows with the square of the
// size, stays bounded whatever a peer sends.
inline constexpr std::size_t MAX_NATURAL_BITS = 65536;

class Natural {
 public:
  Natural() = default;

  // Digits in radix 2, 10 or 16 (hexadecimal letters in either case); none for an empty text, a character
  // that is not a digit of the radix, another radix, or a number of more than MAX_NATURAL_BITS bits.
  static std::optional<Natural> parse(std::string_view digits, unsigned radix);
  // 2^n for n up to MAX_NATURAL_BITS.
  static Natural power_of_two(std::size_t n);
  // a - b for a >= b.
  static Natural sub(const Natural& a, const Natural& b);
  // Digits in radix 2, 10 or 16, lower case, without leading zeros ("0" for zero).
  std::string to_string(unsigned radix) const;

  bool is_zero() const { return limbs_.empty(); }
  const std::vector<std::uint32_t>& limbs() const { return limbs_; }
  friend bool operator==(const Natural&, const Natural&) = default;

 private:
  void trim();
  void multiply_add(std::uint32_t factor, std::uint32_t addend);

  std::vector<std::uint32_t> limbs_;  // least significant first, no high zero limbs
};

}  // namespace v1::format
