// Scalars in memory by storage kind: 1, 2, 4 or 8 bytes, read as 64-bit words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "mir/enums.h"
#include "util/fatal.h"

namespace memory {

inline constexpr std::size_t storage_size(mir::AccessType kind) {
  switch (kind) {
    case mir::AccessType::U8:
    case mir::AccessType::I8:
      return 1;
    case mir::AccessType::U16:
    case mir::AccessType::I16:
      return 2;
    case mir::AccessType::U32:
    case mir::AccessType::I32:
      return 4;
    case mir::AccessType::U64:
      return 8;
  }
  return 8;
}

// Unsigned kinds are zero-extended, signed kinds sign-extended.
inline std::uint64_t read_scalar(mir::AccessType kind, const std::byte* p) {
  switch (kind) {
    case mir::AccessType::U8:
      return std::to_integer<std::uint8_t>(*p);
    case mir::AccessType::I8:
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(*p)));
    case mir::AccessType::U16: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    case mir::AccessType::I16: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return static_cast<std::uint64_t>(std::int64_t{v});
    }
    case mir::AccessType::U32: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case mir::AccessType::I32: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return static_cast<std::uint64_t>(std::int64_t{v});
    }
    case mir::AccessType::U64: {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
    }
  }
  return 0;
}

// Writes the low 1, 2, 4 or 8 bytes of the word; the buffer must hold them.
inline void write_scalar(mir::AccessType kind, std::span<std::byte> buffer, std::uint64_t value) {
  std::size_t size = storage_size(kind);
  TAVIK_ASSERT(buffer.size() >= size, "a scalar is written into a buffer that holds it");
  std::memcpy(buffer.data(), &value, size);  // little-endian: the low bytes come first
}

}  // namespace memory
