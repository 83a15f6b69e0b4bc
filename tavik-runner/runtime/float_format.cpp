// REAL to text: Steele and White's free-format digit generation on exact big integers.
#include "runtime/float_format.h"

#include <bit>
#include <cstdio>
#include <vector>

#include "util/fatal.h"

namespace runtime::float_format {

__extension__ using U128 = unsigned __int128;

// An unsigned integer of at most 37 32-bit limbs, least significant first: enough for every double.
class Big {
 public:
  static constexpr std::uint32_t CAPACITY = 37;

  explicit Big(std::uint64_t value) {
    while (value != 0) {
      limbs_[size_++] = static_cast<std::uint32_t>(value);
      value >>= 32;
    }
  }

  void multiply_small(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t i = 0; i < size_; ++i) {
      std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) push(static_cast<std::uint32_t>(carry));
  }

  void multiply_power_of_two(std::uint32_t exponent) {
    if (size_ == 0) return;
    std::uint32_t whole = exponent / 32;
    std::uint32_t bits = exponent % 32;
    if (size_ + whole + 1 > CAPACITY) util::fatal("bignum multiply overflow");
    std::uint32_t carry_limb = bits == 0 ? 0 : limbs_[size_ - 1] >> (32 - bits);
    for (std::uint32_t i = size_; i-- > 0;) {
      std::uint32_t lower = bits == 0 || i == 0 ? 0 : limbs_[i - 1] >> (32 - bits);
      limbs_[i + whole] = (bits == 0 ? limbs_[i] : limbs_[i] << bits) | lower;
    }
    for (std::uint32_t i = 0; i < whole; ++i) limbs_[i] = 0;
    size_ += whole;
    if (carry_limb != 0) limbs_[size_++] = carry_limb;
  }

  void multiply_power_of_ten(std::uint32_t exponent) {
    for (; exponent >= 9; exponent -= 9) multiply_small(1000000000u);
    static constexpr std::uint32_t SMALL[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    if (exponent != 0) multiply_small(SMALL[exponent]);
  }

  void add(const Big& other) {
    std::uint64_t carry = 0;
    std::uint32_t n = std::max(size_, other.size_);
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint64_t sum = carry + limb(i) + other.limb(i);
      if (i < size_) {
        limbs_[i] = static_cast<std::uint32_t>(sum);
      } else {
        push(static_cast<std::uint32_t>(sum));
      }
      carry = sum >> 32;
    }
    if (carry != 0) push(static_cast<std::uint32_t>(carry));
  }

  // Subtracts `other` when it is not larger; reports whether it did.
  bool subtract_if_not_less(const Big& other) {
    if (compare(*this, other) < 0) return false;
    std::int64_t borrow = 0;
    for (std::uint32_t i = 0; i < size_; ++i) {
      std::int64_t difference = std::int64_t{limbs_[i]} - other.limb(i) - borrow;
      borrow = difference < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    return true;
  }

  // The value as 128 bits when it is below 2^`bits` (at most 128).
  std::optional<U128> narrow(std::uint32_t bits) const {
    if (size_ > 4) return std::nullopt;
    U128 value = 0;
    for (std::uint32_t i = size_; i-- > 0;) value = (value << 32) | limbs_[i];
    if (bits < 128 && (value >> bits) != 0) return std::nullopt;
    return value;
  }

  friend int compare(const Big& a, const Big& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (std::uint32_t i = a.size_; i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::uint32_t limb(std::uint32_t i) const { return i < size_ ? limbs_[i] : 0; }
  void push(std::uint32_t value) {
    if (size_ == CAPACITY) util::fatal("bignum multiply overflow");
    limbs_[size_++] = value;
  }

  // Only the first size_ limbs are ever read, so the rest stay unset.
  std::array<std::uint32_t, CAPACITY> limbs_;
  std::uint32_t size_ = 0;
};

namespace {

ShortestDigits text_digits(std::string_view text, bool negative, bool finite) {
  ShortestDigits result;
  for (char c : text) result.digits[result.count++] = c;
  result.negative = negative;
  result.finite = finite;
  return result;
}

// Whether a + b exceeds c.
bool sum_exceeds(const Big& a, const Big& b, const Big& c) {
  Big sum = a;
  sum.add(b);
  return compare(sum, c) > 0;
}

// The digit loop on exact big integers, for values whose scale does not fit in 128 bits.
void generate_digits(Big& r, const Big& s, Big& plus, Big& minus, ShortestDigits& result) {
  while (true) {
    r.multiply_small(10);
    plus.multiply_small(10);
    minus.multiply_small(10);
    char digit = 0;
    while (r.subtract_if_not_less(s)) ++digit;
    bool low = compare(r, minus) < 0;
    bool high = sum_exceeds(r, plus, s);
    if (!low && !high) {
      result.digits[result.count++] = static_cast<char>('0' + digit);
      TAVIK_ASSERT(result.count < result.digits.size(), "a double needs at most 17 digits");
      continue;
    }
    if (high && !low) {
      ++digit;
    } else if (high && low) {
      Big twice = r;
      twice.add(r);
      if (compare(twice, s) > 0) ++digit;
    }
    result.digits[result.count++] = static_cast<char>('0' + digit);
    return;
  }
}

// The same loop on 128 bits: r < s and r + plus <= s on entry, so with s below 2^123 every 10 r + 10 plus
// fits.
void generate_digits(U128 r, U128 s, U128 plus, U128 minus, ShortestDigits& result) {
  while (true) {
    r *= 10;
    plus *= 10;
    minus *= 10;
    auto digit = static_cast<char>(r / s);
    r -= static_cast<U128>(digit) * s;
    bool low = r < minus;
    bool high = r + plus > s;
    if (!low && !high) {
      result.digits[result.count++] = static_cast<char>('0' + digit);
      TAVIK_ASSERT(result.count < result.digits.size(), "a double needs at most 17 digits");
      continue;
    }
    if (high && !low) {
      ++digit;
    } else if (high && low) {
      if (2 * r > s) ++digit;
    }
    result.digits[result.count++] = static_cast<char>('0' + digit);
    return;
  }
}

}  // namespace

ShortestDigits shortest_digits(double value) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  bool negative = (bits >> 63) != 0;
  std::uint32_t biased = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) return text_digits(fraction == 0 ? "inf" : "nan", negative, false);
  if (biased == 0 && fraction == 0) {
    ShortestDigits zero = text_digits("0", negative, true);
    zero.exponent = 1;
    return zero;
  }
  std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  std::int32_t exponent = biased == 0 ? -1074 : static_cast<std::int32_t>(biased) - 1075;
  // The gap below is half the gap above at a power of two.
  bool narrow_below = biased != 0 && fraction == 0;

  // value = r / s, upper margin = plus / s, lower margin = minus / s.
  Big r(mantissa);
  Big s(1);
  Big plus(1);
  Big minus(1);
  std::uint32_t shift = narrow_below ? 2 : 1;
  if (exponent >= 0) {
    r.multiply_power_of_two(static_cast<std::uint32_t>(exponent) + shift);
    s.multiply_power_of_two(shift);
    plus.multiply_power_of_two(static_cast<std::uint32_t>(exponent) + shift - 1);
    minus.multiply_power_of_two(static_cast<std::uint32_t>(exponent));
  } else {
    r.multiply_power_of_two(shift);
    s.multiply_power_of_two(static_cast<std::uint32_t>(-exponent) + shift);
    plus.multiply_power_of_two(shift - 1);
  }

  std::int64_t leading = exponent + static_cast<std::int64_t>(std::bit_width(mantissa)) - 1;
  std::int64_t scaled = leading * 1292913986;
  auto k = static_cast<std::int32_t>(-((-scaled) >> 32));
  if (k >= 0) {
    s.multiply_power_of_ten(static_cast<std::uint32_t>(k));
  } else {
    auto up = static_cast<std::uint32_t>(-k);
    r.multiply_power_of_ten(up);
    plus.multiply_power_of_ten(up);
    minus.multiply_power_of_ten(up);
  }
  if (sum_exceeds(r, plus, s)) {
    s.multiply_small(10);
    ++k;
  }

  ShortestDigits result;
  result.negative = negative;
  result.exponent = k;
  std::optional<U128> narrow_s = s.narrow(123);
  std::optional<U128> narrow_r = r.narrow(128);
  std::optional<U128> narrow_plus = plus.narrow(128);
  std::optional<U128> narrow_minus = minus.narrow(128);
  if (narrow_s && narrow_r && narrow_plus && narrow_minus) {
    generate_digits(*narrow_r, *narrow_s, *narrow_plus, *narrow_minus, result);
  } else {
    generate_digits(r, s, plus, minus, result);
  }
  return result;
}

std::string real_image(double value) {
  ShortestDigits d = shortest_digits(value);
  std::string text = d.negative ? "-" : "";
  if (!d.finite) return text.append(d.text());
  text += d.digits[0];
  text += '.';
  if (d.count == 1) {
    text += '0';
  } else {
    text.append(d.text().substr(1));
  }
  if (d.exponent != 1) {
    std::int64_t power = std::int64_t{d.exponent} - 1;
    text += 'e';
    if (power < 0) text += '-';
    text += std::to_string(power < 0 ? -power : power);
  }
  return text;
}

std::optional<std::string> real_to_string_digits(double value, std::int64_t digits) {
  if (digits < 0) return std::nullopt;
  if (digits == 0) return real_image(value);
  ShortestDigits d = shortest_digits(value);
  std::string text = d.negative ? "-" : "";
  if (!d.finite) return text.append(d.text());

  std::string kept(d.text());
  std::int64_t k = d.exponent;
  auto n = static_cast<std::int64_t>(kept.size());
  if (n - k > digits) {
    std::int64_t keep = k + digits;
    if (keep < 0) {
      kept = "0";
      k = 0;
    } else {
      char first_dropped = kept[static_cast<std::size_t>(keep)];
      bool later_nonzero =
          kept.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
      bool round_up = first_dropped > '5' || (first_dropped == '5' && later_nonzero);
      kept.resize(static_cast<std::size_t>(keep));
      if (round_up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i > 0) {
          ++kept[i - 1];
        } else {
          kept.insert(kept.begin(), '1');
          kept.pop_back();
          if (kept.empty()) kept = "1";
          ++k;
        }
      }
    }
    n = static_cast<std::int64_t>(kept.size());
  }

  auto count = static_cast<std::size_t>(digits);
  if (k < 1) {
    text += "0.";
    text.append(static_cast<std::size_t>(-k), '0');
    text += kept;
    std::size_t fraction = static_cast<std::size_t>(-k) + kept.size();
    if (fraction < count) text.append(count - fraction, '0');
  } else if (k < n) {
    text.append(kept, 0, static_cast<std::size_t>(k));
    text += '.';
    text.append(kept, static_cast<std::size_t>(k));
    std::size_t fraction = static_cast<std::size_t>(n - k);
    if (fraction < count) text.append(count - fraction, '0');
  } else {
    text += kept;
    text.append(static_cast<std::size_t>(k - n), '0');
    text += '.';
    text.append(count, '0');
  }
  return text;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits from `at`; false when their value does not fit in 32 unsigned bits.
bool skip_number(std::string_view text, std::size_t& at) {
  std::uint64_t value = 0;
  while (at < text.size() && is_digit(text[at])) {
    value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
    if (value > 0xFFFFFFFFu) return false;
    ++at;
  }
  return true;
}

bool acceptable_format(std::string_view format) {
  for (char c : format) {
    if (c == '\0' || static_cast<unsigned char>(c) > 127) return false;
  }
  std::size_t at = 0;
  if (format.empty() || format[at++] != '%') return false;
  while (at < format.size() && std::string_view(" #+-0").find(format[at]) != std::string_view::npos) ++at;
  if (!skip_number(format, at)) return false;
  if (at < format.size() && format[at] == '.') {
    ++at;
    if (!skip_number(format, at)) return false;
  }
  if (at + 1 != format.size()) return false;
  return std::string_view("aAeEfFgG").find(format[at]) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> real_to_string_format(double value, std::string_view format) {
  if (!acceptable_format(format)) return std::nullopt;
  std::string spec(format);
  std::vector<char> buffer(64, '\0');
  int length = std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
  if (length < 0) util::fatal("snprintf failed");
  if (static_cast<std::size_t>(length) >= buffer.size()) {
    buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
    length = std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
    if (length < 0) util::fatal("snprintf failed");
  }
  std::string text(buffer.data(), static_cast<std::size_t>(length));
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 127) util::fatal("snprintf produced text that is not ASCII");
  }
  return text;
}

}  // namespace runtime::float_format
