// Test helpers of the numeric_std natives: element texts, a recording warning sink, and reference
// implementations that follow the package's algorithms element by element.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/interpreter/ieee/natives.h"

namespace runtime::interpreter::ieee::test {

using Vec = std::vector<std::uint8_t>;
using Bits = std::vector<int>;  // most significant first

inline constexpr std::string_view CHARS = "UX01ZWLH-";

inline Vec v(std::string_view text) {
  Vec codes;
  for (char c : text) codes.push_back(static_cast<std::uint8_t>(CHARS.find(c)));
  return codes;
}

inline std::string s(std::span<const std::uint8_t> codes) {
  std::string text;
  for (std::uint8_t c : codes) text += CHARS[c];
  return text;
}

struct Recorder {
  std::vector<std::string> reports;
  bool stop = false;

  WarningSink sink() {
    return WarningSink(this, [](void* self, ReportKind kind, Severity severity, std::string_view text) {
      auto* recorder = static_cast<Recorder*>(self);
      recorder->reports.push_back(std::to_string(static_cast<int>(kind)) +
                                  std::to_string(static_cast<int>(severity)) + " " + std::string(text));
      return recorder->stop;
    });
  }
};

// TO_01 of the package: none when an element is not '0', '1', 'L' or 'H'.
inline std::optional<Bits> bits_of(const Vec& codes) {
  Bits bits;
  for (std::uint8_t c : codes) {
    if (c != 2 && c != 3 && c != 6 && c != 7) return std::nullopt;
    bits.push_back(c == 3 || c == 7 ? 1 : 0);
  }
  return bits;
}

inline Vec codes_of(const Bits& bits) {
  Vec codes;
  for (int b : bits) codes.push_back(static_cast<std::uint8_t>(2 + b));
  return codes;
}

inline Bits extend(const Bits& bits, std::size_t n, bool is_signed) {
  int fill = is_signed && !bits.empty() ? bits[0] : 0;
  Bits out(n - bits.size(), fill);
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}

// The package's ADD_UNSIGNED: a ripple from the right.
inline Bits add(const Bits& a, const Bits& b, int carry) {
  Bits sum(a.size());
  for (std::size_t i = a.size(); i-- > 0;) {
    int t = a[i] + b[i] + carry;
    sum[i] = t & 1;
    carry = t >> 1;
  }
  return sum;
}

inline Bits invert(Bits a) {
  for (int& b : a) b ^= 1;
  return a;
}

inline Bits negate(const Bits& a) { return add(Bits(a.size(), 0), invert(a), 1); }

inline Bits multiply(const Bits& a, const Bits& b) {
  Bits product(a.size(), 0);
  Bits shifted = a;
  for (std::size_t i = b.size(); i-- > 0;) {
    if (b[i] == 1) product = add(product, shifted, 0);
    shifted.erase(shifted.begin());
    shifted.push_back(0);
  }
  return product;
}

// -1, 0, 1 for two values of one length.
inline int compare_bits(const Bits& a, const Bits& b, bool is_signed) {
  if (is_signed && !a.empty() && a[0] != b[0]) return a[0] == 1 ? -1 : 1;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

inline bool is_zero(const Bits& a) {
  for (int b : a) {
    if (b != 0) return false;
  }
  return true;
}

// Restoring division of unsigned values: quotient of the numerator's length, remainder of the
// denominator's length.
inline void divmod(const Bits& num, const Bits& den, Bits& quotient, Bits& remainder) {
  std::size_t width = std::max(num.size(), den.size()) + 1;
  Bits d = extend(den, width, false);
  Bits r(width, 0);
  quotient.assign(num.size(), 0);
  for (std::size_t i = 0; i < num.size(); ++i) {
    r.erase(r.begin());
    r.push_back(num[i]);
    if (compare_bits(r, d, false) >= 0) {
      r = add(r, negate(d), 0);
      quotient[i] = 1;
    }
  }
  remainder.assign(r.end() - static_cast<std::ptrdiff_t>(den.size()), r.end());
}

}  // namespace runtime::interpreter::ieee::test
