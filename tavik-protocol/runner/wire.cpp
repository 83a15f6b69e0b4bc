// The compact binary form of the runner protocol.
#include "runner/wire.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "util/utf8.h"

namespace runner_protocol {

void Writer::u64(std::uint64_t value) {
  std::uint8_t bytes[10];
  out_.insert(out_.end(), bytes, put_varint(bytes, value));
}

std::uint8_t* Writer::extend(std::size_t size) {
  std::size_t at = out_.size();
  out_.resize(at + size);
  return out_.data() + at;
}

void Writer::i32(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  u32((bits << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void Writer::i64(std::int64_t value) {
  auto bits = static_cast<std::uint64_t>(value);
  u64((bits << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void Writer::f64(double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (int k = 0; k < 8; ++k) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
}

void Writer::string(std::string_view text) {
  u64(text.size());
  out_.insert(out_.end(), text.begin(), text.end());
}

bool Reader::fail(std::string message) {
  if (!failed_) error_.message = std::move(message);
  failed_ = true;
  return false;
}

// Works on locals: `out` could otherwise alias the position, which would be reloaded at every byte.
bool Reader::varint(std::size_t max_bytes, std::uint8_t last_limit, std::uint64_t& out) {
  out = 0;
  if (failed_) return false;
  std::size_t at = at_;
  std::uint64_t value = 0;
  for (std::size_t k = 0; k < max_bytes; ++k) {
    if (at >= bytes_.size()) {
      at_ = at;
      return fail("the message ends inside an integer");
    }
    std::uint8_t byte = bytes_[at++];
    if (k + 1 == max_bytes && byte > last_limit) {
      at_ = at;
      return fail("an integer is out of range");
    }
    value |= std::uint64_t{byte & 0x7Fu} << (7 * k);
    if ((byte & 0x80) == 0) {
      at_ = at;
      out = value;
      return true;
    }
  }
  at_ = at;
  return fail("an integer is out of range");
}

bool Reader::u32(std::uint32_t& out) {
  std::uint64_t value = 0;
  bool ok = varint(5, 0x0F, value);
  out = static_cast<std::uint32_t>(value);
  return ok;
}

bool Reader::nonzero_u32(std::uint32_t& out, std::string_view what) {
  if (!u32(out)) return false;
  if (out == 0) return fail(std::string(what) + " is 0");
  return true;
}

bool Reader::i32(std::int32_t& out) {
  std::uint32_t bits = 0;
  bool ok = u32(bits);
  out = static_cast<std::int32_t>((bits >> 1) ^ (~(bits & 1) + 1));
  return ok;
}

bool Reader::i64(std::int64_t& out) {
  std::uint64_t bits = 0;
  bool ok = u64(bits);
  out = static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
  return ok;
}

bool Reader::f64(double& out) {
  if (failed_) return false;
  if (remaining() < 8) return fail("the message ends inside a float");
  std::uint64_t bits = 0;
  for (int k = 0; k < 8; ++k) bits |= std::uint64_t{bytes_[at_ + k]} << (8 * k);
  at_ += 8;
  out = std::bit_cast<double>(bits);
  return true;
}

bool Reader::byte(std::uint8_t& out) {
  if (failed_) return false;
  if (at_ >= bytes_.size()) return fail("the message ends early");
  out = bytes_[at_++];
  return true;
}

bool Reader::string(std::string& out) {
  std::uint64_t length = 0;
  if (!u64(length)) return false;
  if (length > remaining()) return fail("the message ends inside a string");
  std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
  at_ += length;
  for (std::string_view rest = text; !rest.empty();)
    if (!util::next_code_point(rest)) return fail("a string is not UTF-8");
  out.assign(text);
  return true;
}

bool Reader::tag(bool& present) {
  std::uint8_t value = 0;
  if (!byte(value)) return false;
  if (value > 1) return fail("an optional value has the tag " + std::to_string(value));
  present = value == 1;
  return true;
}

bool Reader::variant(std::uint32_t count, std::string_view what, std::uint32_t& out) {
  if (!u32(out)) return false;
  if (out >= count) return fail("unknown variant " + std::to_string(out) + " of " + std::string(what));
  return true;
}

bool Reader::count(std::uint64_t& out, std::uint64_t& reserve, std::uint64_t min_element_bytes,
                   std::uint64_t cap) {
  if (!u64(out)) return false;
  reserve = std::min({out, remaining() / std::max<std::uint64_t>(min_element_bytes, 1), cap});
  return true;
}

}  // namespace runner_protocol
