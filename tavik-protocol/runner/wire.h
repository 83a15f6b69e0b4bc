// The compact binary form of the runner protocol: LEB128 integers (zigzag for signed ones), little-endian
// floats, length-prefixed UTF-8 strings, one tag byte for an optional value, fields in order, no padding.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runner_protocol {

struct DecodeError {
  std::string message;
  friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

// Appends values to a growable byte buffer; always the shortest LEB128 form.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

  void byte(std::uint8_t value) { out_.push_back(value); }
  void u64(std::uint64_t value);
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
  bool u64(std::uint64_t& out);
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
