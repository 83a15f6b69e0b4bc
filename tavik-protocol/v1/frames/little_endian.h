// Little-endian byte writing and reading for frames and tiles; the one writer pads sections with zeros.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace v1::frames {

class ByteWriter {
 public:
  void reserve(std::size_t size) { bytes_.reserve(size); }
  std::size_t size() const { return bytes_.size(); }

  void u8(std::uint8_t value) { bytes_.push_back(value); }
  void u16(std::uint16_t value) { put(value); }
  void u32(std::uint32_t value) { put(value); }
  void u64(std::uint64_t value) { put(value); }
  void i16(std::int16_t value) { put(static_cast<std::uint16_t>(value)); }
  void i32(std::int32_t value) { put(static_cast<std::uint32_t>(value)); }
  void i64(std::int64_t value) { put(static_cast<std::uint64_t>(value)); }
  void f64(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    put(bits);
  }
  void bytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  // A column of little-endian values as one block.
  template <class T>
  void column(std::span<const T> values) {
    static_assert(std::endian::native == std::endian::little, "frames are written on little-endian hosts");
    std::size_t at = bytes_.size();
    bytes_.resize(at + values.size_bytes());
    if (!values.empty()) std::memcpy(bytes_.data() + at, values.data(), values.size_bytes());
  }
  // Zeros up to the next multiple of 8 counted from `base`.
  void pad8(std::size_t base = 0) {
    while ((bytes_.size() - base) % 8 != 0) bytes_.push_back(0);
  }
  std::vector<std::uint8_t> take() && { return std::move(bytes_); }

 private:
  template <class T>
  void put(T value) {
    static_assert(std::endian::native == std::endian::little, "frames are written on little-endian hosts");
    std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, &value, sizeof(T));
  }

  std::vector<std::uint8_t> bytes_;
};

inline std::uint16_t read_u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t read_u32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}
inline std::uint64_t read_u64(const std::uint8_t* p) {
  return read_u32(p) | std::uint64_t{read_u32(p + 4)} << 32;
}

}  // namespace v1::frames
