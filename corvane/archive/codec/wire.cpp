#include "archive/codec/wire.h"

namespace archive::codec {

std::string_view message(DecodeError error) {
  switch (error.kind) {
    case DecodeKind::EndOfInput:
      return "Hit the end of buffer, expected more data";
    case DecodeKind::VarintOverflow:
      return "A variable-length integer did not terminate within its width";
    case DecodeKind::InvalidBool:
      return "Found a bool that wasn't 0 or 1";
    case DecodeKind::InvalidChar:
      return "Found an invalid unicode char";
    case DecodeKind::InvalidUtf8:
      return "Tried to parse invalid utf-8";
    case DecodeKind::InvalidOptionTag:
      return "Found an Option discriminant that wasn't 0 or 1";
    case DecodeKind::Refused:
      return "Deserialization failed";
  }
  return "Deserialization failed";
}

std::string message(const EncodeError& error) {
  switch (error.kind) {
    case EncodeKind::Format:
      return "Formatting a displayed value failed during serialization";
    case EncodeKind::Refused:
      return "A value cannot be serialized: " + error.detail;
  }
  return error.detail;
}

void Writer::long_u64(std::uint64_t value) {
  // Byte by byte: a range insert of so few bytes costs more than the pushes.
  do {
    out_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  } while (value >= 0x80);
  out_.push_back(static_cast<std::uint8_t>(value));
}

util::Err<EncodeError> unmapped_unit(std::uint32_t stored) {
  return refuse("no mapping for design unit u" + std::to_string(~stored));
}

Decoded<double> Reader::f64() {
  if (remaining() < 8) return fail(DecodeKind::EndOfInput);
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(pos_[i]) << (8 * i);
  pos_ += 8;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

Decoded<std::string_view> Reader::string() {
  auto length = u64();
  if (!length) return fail(length.error().kind);
  auto bytes = take(*length);
  if (!bytes) return fail(bytes.error().kind);
  if (!is_utf8(*bytes)) return fail(DecodeKind::InvalidUtf8);
  return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

namespace {

// Decodes one UTF-8 character at bytes[i]; returns its length, or 0 when malformed.
std::size_t utf8_char(std::span<const std::uint8_t> bytes, std::size_t i, std::uint32_t& code_point) {
  std::uint8_t b0 = bytes[i];
  if (b0 < 0x80) {
    code_point = b0;
    return 1;
  }
  std::size_t length;
  std::uint32_t minimum;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    minimum = 0x80;
    code_point = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    minimum = 0x800;
    code_point = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    minimum = 0x10000;
    code_point = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    std::uint8_t b = bytes[i + k];
    if ((b & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (b & 0x3F);
  }
  if (code_point < minimum || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

bool is_utf8(std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Runs of ASCII are the common case.
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    std::uint32_t code_point;
    std::size_t length = utf8_char(bytes, i, code_point);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

void encode_char(Writer& w, std::uint32_t c) {
  std::uint8_t buffer[4];
  std::size_t n;
  if (c < 0x80) {
    buffer[0] = static_cast<std::uint8_t>(c);
    n = 1;
  } else if (c < 0x800) {
    buffer[0] = static_cast<std::uint8_t>(0xC0 | (c >> 6));
    buffer[1] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
    n = 2;
  } else if (c < 0x10000) {
    buffer[0] = static_cast<std::uint8_t>(0xE0 | (c >> 12));
    buffer[1] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
    buffer[2] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
    n = 3;
  } else {
    buffer[0] = static_cast<std::uint8_t>(0xF0 | (c >> 18));
    buffer[1] = static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F));
    buffer[2] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
    buffer[3] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
    n = 4;
  }
  w.byte(static_cast<std::uint8_t>(n));
  w.bytes(std::span<const std::uint8_t>(buffer, n));
}

Decoded<std::uint32_t> decode_char(Reader& r) {
  auto length = r.u64();
  if (!length) return fail(length.error().kind);
  if (*length > 4) return fail(DecodeKind::InvalidChar);
  auto bytes = r.take(*length);
  if (!bytes) return fail(bytes.error().kind);
  if (bytes->empty() || !is_utf8(*bytes)) return fail(DecodeKind::InvalidChar);
  std::uint32_t code_point = 0;
  utf8_char(*bytes, 0, code_point);
  return code_point;
}

}  // namespace archive::codec
