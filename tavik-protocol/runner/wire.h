// The compact binary form of the runner protocol: LEB128 integers (zigzag for signed ones), little-endian
// floats, length-prefixed UTF-8 strings, one tag byte for an optional value, fields in order, no padding.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runner_protocol {

struct DecodeError {
  std::string message;
  friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

// How many bytes the shortest LEB128 form of a value takes.
inline std::size_t varint_size(std::uint64_t value) {
  return static_cast<std::size_t>((std::bit_width(value | 1) + 6) / 7);
}

// Writes the shortest LEB128 form of a value at `at` (room for `varint_size(value)` bytes) and returns the
// end of what it wrote.
inline std::uint8_t* put_varint(std::uint8_t* at, std::uint64_t value) {
  while (value >= 0x80) {
    *at++ = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  *at++ = static_cast<std::uint8_t>(value);
  return at;
}

// Like `put_varint`, but needs room for ten bytes at `at` and may write past the value's end: a value below
// 2^56 is spread into 7-bit groups and stored as one 8-byte word without a loop. Values below 128 (delta
// cycles, enumeration positions) take one store.
inline std::uint8_t* put_varint_wide(std::uint8_t* at, std::uint64_t value) {
  if (value < 0x80) {
    *at = static_cast<std::uint8_t>(value);
    return at + 1;
  }
  if constexpr (std::endian::native == std::endian::little) {
    if (value < (std::uint64_t{1} << 56)) {
      std::uint64_t groups = (value & 0x000000000FFFFFFFu) | ((value & 0x00FFFFFFF0000000u) << 4);
      groups = (groups & 0x00003FFF00003FFFu) | ((groups & 0x0FFFC0000FFFC000u) << 2);
      groups = (groups & 0x007F007F007F007Fu) | ((groups & 0x3F803F803F803F80u) << 1);
      // The groups' highest non-zero byte is the last one; every byte below it has its top bit set.
      auto bits = static_cast<unsigned>(std::bit_width(groups | 1) + 7) & ~7u;
      groups |= 0x0080808080808080u >> (64 - bits);
      std::size_t size = bits / 8;
      std::memcpy(at, &groups, sizeof groups);
      return at + size;
    }
  }
  return put_varint(at, value);
}

// Appends values to a growable byte buffer; always the shortest LEB128 form.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

  void byte(std::uint8_t value) { out_.push_back(value); }
  void u64(std::uint64_t value);
  // Appends `size` bytes for the caller to fill and returns their start; valid until the next append.
  std::uint8_t* extend(std::size_t size);
  void u32(std::uint32_t value) { u64(value); }
  void i32(std::int32_t value);
  void i64(std::int64_t value);
  void f64(double value);
  void string(std::string_view text);
  void tag(bool present) { byte(present ? 1 : 0); }

 private:
  std::vector<std::uint8_t>& out_;
};

// Reads values from the bytes of one message; the first failure is kept and every later read fails too.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool u32(std::uint32_t& out);
  // Without a call while ten bytes are left and the value ends within nine of them, the usual case; the
  // rest, with every check, in `varint`.
  bool u64(std::uint64_t& out) {
    if (!failed_ && bytes_.size() - at_ >= 10) {
      const std::uint8_t* at = bytes_.data() + at_;
      std::uint64_t value = 0;
      for (std::size_t k = 0; k < 9; ++k) {
        value |= std::uint64_t{at[k] & 0x7Fu} << (7 * k);
        if ((at[k] & 0x80) == 0) {
          at_ += k + 1;
          out = value;
          return true;
        }
      }
    }
    return varint(10, 0x01, out);
  }
  bool nonzero_u32(std::uint32_t& out, std::string_view what);
  bool i32(std::int32_t& out);
  bool i64(std::int64_t& out);
  bool f64(double& out);
  bool byte(std::uint8_t& out);
  bool string(std::string& out);
  // An optional value's tag: 0 absent, 1 present.
  bool tag(bool& present);
  // A variant index below `count` of the enumeration `what`.
  bool variant(std::uint32_t count, std::string_view what, std::uint32_t& out);
  // A sequence's element count; `reserve` is how many elements may be reserved up front (never more than
  // the bytes left, since each element takes at least `min_element_bytes`).
  bool count(std::uint64_t& out, std::uint64_t& reserve, std::uint64_t min_element_bytes, std::uint64_t cap);

  bool fail(std::string message);
  std::size_t remaining() const { return bytes_.size() - at_; }
  const DecodeError& error() const { return error_; }

 private:
  bool varint(std::size_t max_bytes, std::uint8_t last_limit, std::uint64_t& out);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
  DecodeError error_;
};

}  // namespace runner_protocol
