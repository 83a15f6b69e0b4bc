// The wire primitives of archive records: LEB128 integers, zigzag, texts, optionals, and the decoder and
// encoder error kinds.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/fatal.h"
#include "util/result.h"

namespace archive::codec {

// Decoder failures; the numbers are shared by every record of the archive.
enum class DecodeKind : std::uint8_t {
  EndOfInput = 4,
  VarintOverflow = 5,
  InvalidBool = 6,
  InvalidChar = 7,
  InvalidUtf8 = 8,
  InvalidOptionTag = 9,
  Refused = 14,
};

struct DecodeError {
  DecodeKind kind;
  friend bool operator==(DecodeError, DecodeError) = default;
};
std::string_view message(DecodeError error);

// Encoder failures: a displayed value that could not be formatted (15), or a value that the archive
// cannot represent (13), with what it was.
enum class EncodeKind : std::uint8_t { Refused = 13, Format = 15 };
struct EncodeError {
  EncodeKind kind;
  std::string detail;
};
std::string message(const EncodeError& error);

template <class T>
using Decoded = util::Result<T, DecodeError>;
using Encoded = util::Status<EncodeError>;

inline util::Err<DecodeError> fail(DecodeKind kind) { return util::Err{DecodeError{kind}}; }
inline util::Err<EncodeError> refuse(std::string detail) {
  return util::Err{EncodeError{EncodeKind::Refused, std::move(detail)}};
}

// Rewrites the session's unit and library keys into the archive's while a unit is written; a lookup
// answers 0 for a key that has no archive key.
struct KeyTranslation {
  std::function<std::uint32_t(std::uint32_t)> units;
  std::function<std::uint32_t(std::uint32_t)> libraries;
};

// The refusal of a unit key without an archive key: "no mapping for design unit u12".
util::Err<EncodeError> unmapped_unit(std::uint32_t stored);

// The most bytes that a LEB128 integer of 32 bits takes.
inline constexpr std::size_t MAX_U32_BYTES = 5;

// Writes the value as LEB128 at `at`; the byte after it.
inline std::uint8_t* put_u64(std::uint8_t* at, std::uint64_t value) {
  while (value >= 0x80) {
    *at++ = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  *at++ = static_cast<std::uint8_t>(value);
  return at;
}

// Writes the value in zigzag form (magnitudes of either sign in few bytes) as LEB128 at `at`; the byte
// after it.
inline std::uint8_t* put_i64(std::uint8_t* at, std::int64_t value) {
  return put_u64(at, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

// Appends record bytes to one growing vector.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out, const KeyTranslation* translation = nullptr)
      : out_(out), translation_(translation) {}

  void byte(std::uint8_t b) { out_.push_back(b); }
  void boolean(bool b) { out_.push_back(b ? 1 : 0); }
  void u64(std::uint64_t value) {
    // One byte is the common case.
    if (value < 0x80) {
      out_.push_back(static_cast<std::uint8_t>(value));
      return;
    }
    long_u64(value);
  }
  // Appends at most `most` bytes through a raw pointer: `fill` takes the first byte to write and answers
  // the byte after the last it wrote. The vector grows once, which a run of small fields would each pay.
  template <class Fill>
  void reserved(std::size_t most, Fill&& fill) {
    const std::size_t start = out_.size();
    out_.resize(start + most);
    std::uint8_t* const first = out_.data() + start;
    std::uint8_t* const end = fill(first);
    TAVIK_ASSERT(end >= first && end <= first + most, "a reserved write stays within its bytes");
    out_.resize(start + static_cast<std::size_t>(end - first));
  }
  void u32(std::uint32_t value) { u64(value); }
  void i64(std::int64_t value) {
    u64((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
  }
  void f64(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  void bytes(std::span<const std::uint8_t> data) { out_.insert(out_.end(), data.begin(), data.end()); }
  void string(std::string_view text) {
    u64(text.size());
    out_.insert(out_.end(), text.begin(), text.end());
  }
  // The stored form of an entity key is the complement of its index; the wire carries the index.
  void key(std::uint32_t stored) { u32(~stored); }
  // A key of a design unit or of a library, translated when the writer translates; false when the
  // translation has no key for it.
  bool unit_key(std::uint32_t stored) {
    return translated_key(stored, translation_ ? &translation_->units : nullptr);
  }
  bool library_key(std::uint32_t stored) {
    return translated_key(stored, translation_ ? &translation_->libraries : nullptr);
  }

  std::vector<std::uint8_t>& out() { return out_; }

 private:
  // u64 of a value of two bytes or more.
  void long_u64(std::uint64_t value);
  bool translated_key(std::uint32_t stored, const std::function<std::uint32_t(std::uint32_t)>* lookup) {
    if (lookup != nullptr) stored = (*lookup)(stored);
    if (stored == 0) return false;
    key(stored);
    return true;
  }

  std::vector<std::uint8_t>& out_;
  const KeyTranslation* translation_;
};

// Reads record bytes from a range, front to back.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes)
      : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  std::size_t remaining() const { return static_cast<std::size_t>(end_ - pos_); }
  const std::uint8_t* position() const { return pos_; }

  // Forms for hot loops: false on failure, with the failure's kind in `error`.
  bool get_byte(std::uint8_t& out, DecodeKind& error) {
    if (pos_ == end_) return failed(error, DecodeKind::EndOfInput);
    out = *pos_++;
    return true;
  }
  bool get_boolean(bool& out, DecodeKind& error) {
    if (pos_ == end_) return failed(error, DecodeKind::EndOfInput);
    std::uint8_t b = *pos_++;
    if (b > 1) return failed(error, DecodeKind::InvalidBool);
    out = b == 1;
    return true;
  }
  bool get_u32(std::uint32_t& out, DecodeKind& error) {
    // One byte is the common case.
    if (pos_ != end_ && *pos_ < 0x80) {
      out = *pos_++;
      return true;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      if (pos_ == end_) return failed(error, DecodeKind::EndOfInput);
      std::uint8_t b = *pos_++;
      if (i == 4 && b > 0x0F) return failed(error, DecodeKind::VarintOverflow);
      value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        out = value;
        return true;
      }
    }
    return failed(error, DecodeKind::VarintOverflow);  // unreachable: the fifth byte is at most 0x0F
  }
  // A 32-bit value written as its difference from `base` (put_i64, at most MAX_U32_BYTES bytes); a value
  // outside 32 bits is refused.
  bool get_u32_from(std::uint32_t base, std::uint32_t& out, DecodeKind& error) {
    std::uint64_t zigzag = 0;
    for (int i = 0;; ++i) {
      if (pos_ == end_) return failed(error, DecodeKind::EndOfInput);
      std::uint8_t b = *pos_++;
      zigzag |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
      if (i + 1 == static_cast<int>(MAX_U32_BYTES)) return failed(error, DecodeKind::VarintOverflow);
    }
    const auto delta = static_cast<std::int64_t>((zigzag >> 1) ^ (0 - (zigzag & 1)));
    const std::int64_t value = std::int64_t{base} + delta;
    if (value < 0 || value > std::int64_t{0xFFFFFFFF}) return failed(error, DecodeKind::Refused);
    out = static_cast<std::uint32_t>(value);
    return true;
  }
  // An entity key's stored form; the index 0xFFFFFFFF would be the forbidden key 0.
  bool get_key(std::uint32_t& out, DecodeKind& error) {
    std::uint32_t index;
    if (!get_u32(index, error)) return false;
    if (index == 0xFFFFFFFFu) return failed(error, DecodeKind::Refused);
    out = ~index;
    return true;
  }
  // An optional's tag: false for absent.
  bool get_tag(bool& present, DecodeKind& error) {
    if (pos_ == end_) return failed(error, DecodeKind::EndOfInput);
    std::uint8_t b = *pos_++;
    if (b > 1) return failed(error, DecodeKind::InvalidOptionTag);
    present = b == 1;
    return true;
  }
  // An enumeration index below `count`.
  bool get_variant(std::uint32_t& out, std::uint32_t count, DecodeKind& error) {
    if (!get_u32(out, error)) return false;
    if (out >= count) return failed(error, DecodeKind::Refused);
    return true;
  }

  Decoded<std::uint8_t> byte() {
    std::uint8_t value = 0;
    DecodeKind error;
    if (!get_byte(value, error)) return fail(error);
    return value;
  }
  Decoded<bool> boolean() {
    bool value = false;
    DecodeKind error;
    if (!get_boolean(value, error)) return fail(error);
    return value;
  }
  Decoded<std::uint32_t> u32() {
    std::uint32_t value = 0;
    DecodeKind error;
    if (!get_u32(value, error)) return fail(error);
    return value;
  }
  Decoded<std::uint64_t> u64() {
    std::uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
      if (pos_ == end_) return fail(DecodeKind::EndOfInput);
      std::uint8_t b = *pos_++;
      if (i == 9 && b > 0x01) return fail(DecodeKind::VarintOverflow);
      value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return value;
    }
    return fail(DecodeKind::VarintOverflow);
  }
  Decoded<std::int64_t> i64() {
    auto u = u64();
    if (!u) return fail(u.error().kind);
    return static_cast<std::int64_t>((*u >> 1) ^ (0 - (*u & 1)));
  }
  Decoded<double> f64();
  // A byte string of a decoded length, without a copy.
  Decoded<std::span<const std::uint8_t>> take(std::uint64_t length) {
    if (length > remaining()) return fail(DecodeKind::EndOfInput);
    std::span<const std::uint8_t> taken(pos_, static_cast<std::size_t>(length));
    pos_ += length;
    return taken;
  }
  // A UTF-8 text, viewed in the input.
  Decoded<std::string_view> string();
  Decoded<std::uint32_t> key() {
    std::uint32_t value = 0;
    DecodeKind error;
    if (!get_key(value, error)) return fail(error);
    return value;
  }
  Decoded<bool> tag() {
    bool value = false;
    DecodeKind error;
    if (!get_tag(value, error)) return fail(error);
    return value;
  }
  Decoded<std::uint32_t> variant(std::uint32_t count) {
    std::uint32_t value = 0;
    DecodeKind error;
    if (!get_variant(value, count, error)) return fail(error);
    return value;
  }
  // A sequence count, and how many items to reserve for it: at most 1 MiB of items, nothing when the
  // count exceeds the bytes left.
  Decoded<std::uint64_t> count() { return u64(); }
  std::size_t reservation(std::uint64_t count, std::size_t item_size) const {
    if (count > remaining()) return 0;
    std::size_t cap = (std::size_t{1} << 20) / (item_size == 0 ? 1 : item_size);
    return count < cap ? static_cast<std::size_t>(count) : cap;
  }
  // A refusal (error 14) with the reason kept for the reader's report; refusal() gives the last reason, or
  // nothing when no refusal gave one.
  util::Err<DecodeError> refused(const char* reason) {
    refusal_ = reason;
    return fail(DecodeKind::Refused);
  }
  const char* refusal() const { return refusal_; }

 private:
  static bool failed(DecodeKind& error, DecodeKind kind) {
    error = kind;
    return false;
  }

  const std::uint8_t* pos_;
  const std::uint8_t* end_;
  const char* refusal_ = nullptr;
};

// A count of items that take at least one byte each, so more than the bytes left cannot be read.
inline Decoded<std::size_t> bounded_count(Reader& r) {
  auto n = r.count();
  if (!n) return fail(n.error().kind);
  if (*n > r.remaining()) return fail(DecodeKind::EndOfInput);
  return static_cast<std::size_t>(*n);
}

// A bounded count, then that many items read by `item`.
template <class T, class F>
Decoded<std::vector<T>> decode_vector(Reader& r, F&& item) {
  auto count = bounded_count(r);
  if (!count) return fail(count.error().kind);
  std::vector<T> items;
  items.reserve(r.reservation(*count, sizeof(T)));
  for (std::size_t i = 0; i < *count; ++i) {
    auto value = item(r);
    if (!value) return fail(value.error().kind);
    items.push_back(std::move(*value));
  }
  return items;
}

// Whether the bytes are well-formed UTF-8 (no surrogates, no overlong forms, at most U+10FFFF).
bool is_utf8(std::span<const std::uint8_t> bytes);

// Appends a one-character text: its UTF-8 length as one byte, then the bytes.
void encode_char(Writer& w, std::uint32_t code_point);
// A code point encoded as a length (1 to 4) and UTF-8 bytes; the first character when there are several.
Decoded<std::uint32_t> decode_char(Reader& r);

}  // namespace archive::codec
