#include "v1/format/natural.h"

#include <algorithm>

#include "util/fatal.h"

namespace v1::format {

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

constexpr std::uint32_t CHUNK = 1000000000;  // 10^9

}  // namespace

void Natural::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void Natural::multiply_add(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

std::optional<Natural> Natural::parse(std::string_view digits, unsigned radix) {
  if (digits.empty()) return std::nullopt;
  Natural n;
  if (radix == 2 || radix == 16) {
    unsigned bits = radix == 2 ? 1 : 4;
    if (digits.size() * bits > MAX_NATURAL_BITS) return std::nullopt;
    n.limbs_.assign((digits.size() * bits + 31) / 32, 0);
    std::size_t position = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, position += bits) {
      int value = digit_value(*it);
      if (value >= static_cast<int>(radix)) return std::nullopt;
      n.limbs_[position / 32] |= static_cast<std::uint32_t>(value) << (position % 32);
    }
    n.trim();
    return n;
  }
  if (radix != 10) return std::nullopt;
  // log2(10) < 3.33: a text of this many digits stays within the cap.
  if (digits.size() > MAX_NATURAL_BITS * 3 / 10) return std::nullopt;
  for (std::size_t start = 0; start < digits.size(); start += 9) {
    std::size_t length = std::min<std::size_t>(9, digits.size() - start);
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t i = start; i < start + length; ++i) {
      if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
      scale *= 10;
    }
    n.multiply_add(scale, chunk);
  }
  n.trim();
  return n;
}

Natural Natural::power_of_two(std::size_t n) {
  TAVIK_ASSERT(n <= MAX_NATURAL_BITS, "a power of two stays within the bit cap of natural numbers");
  Natural result;
  result.limbs_.assign(n / 32 + 1, 0);
  result.limbs_.back() = std::uint32_t{1} << (n % 32);
  return result;
}

Natural Natural::sub(const Natural& a, const Natural& b) {
  TAVIK_ASSERT(a.limbs_.size() >= b.limbs_.size(), "a natural subtraction never goes below zero");
  Natural result = a;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
    std::int64_t difference =
        std::int64_t{result.limbs_[i]} - (i < b.limbs_.size() ? b.limbs_[i] : 0) - borrow;
    borrow = difference < 0 ? 1 : 0;
    result.limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  TAVIK_ASSERT(borrow == 0, "a natural subtraction never goes below zero");
  result.trim();
  return result;
}

std::string Natural::to_string(unsigned radix) const {
  if (limbs_.empty()) return "0";
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  if (radix == 2 || radix == 16) {
    unsigned bits = radix == 2 ? 1 : 4;
    std::size_t total = limbs_.size() * 32;
    for (std::size_t position = 0; position < total; position += bits) {
      unsigned value = (limbs_[position / 32] >> (position % 32)) & (radix - 1);
      out += DIGITS[value];
    }
    while (out.size() > 1 && out.back() == '0') out.pop_back();
    std::reverse(out.begin(), out.end());
    return out;
  }
  // Repeated division by 10^9; chunks come least significant first.
  std::vector<std::uint32_t> value = limbs_;
  std::vector<std::uint32_t> chunks;
  while (!value.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t i = value.size(); i-- > 0;) {
      std::uint64_t current = (remainder << 32) | value[i];
      value[i] = static_cast<std::uint32_t>(current / CHUNK);
      remainder = current % CHUNK;
    }
    chunks.push_back(static_cast<std::uint32_t>(remainder));
    while (!value.empty() && value.back() == 0) value.pop_back();
  }
  out = std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    std::string chunk = std::to_string(chunks[i]);
    out.append(9 - chunk.size(), '0');
    out += chunk;
  }
  return out;
}

}  // namespace v1::format
