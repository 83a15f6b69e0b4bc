// Binary frames from the hub to a client: the 16-byte header and the tile batch that carries encoded tiles.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "util/result.h"

namespace v1::frames {

inline constexpr std::size_t FRAME_HEADER_SIZE = 16;
inline constexpr std::uint8_t FRAME_VERSION = 1;
// The producer keeps a frame within this many bytes, taking at least one tile.
inline constexpr std::size_t FRAME_BUDGET = 262144;

enum class FrameType : std::uint8_t { TileBatch = 1, EventsChunk = 2 };
std::string_view frame_type_name(FrameType type);

struct FrameHeader {
  std::uint8_t version = FRAME_VERSION;
  FrameType type = FrameType::TileBatch;
  std::uint16_t reserved = 0;
  std::uint32_t stream = 0;
  std::uint32_t sequence = 0;
  std::uint32_t body_length = 0;
  friend bool operator==(const FrameHeader&, const FrameHeader&) = default;
};

struct FrameError {
  enum class Kind : std::uint8_t {
    Truncated,
    UnknownVersion,
    UnknownType,
    LengthMismatch,
    UnexpectedType,
    Malformed
  };
  Kind kind = Kind::Truncated;
  std::uint64_t first = 0;   // the version or type byte, or the announced length
  std::uint64_t second = 0;  // the actual length
  FrameType type = FrameType::TileBatch;
  std::string text;  // Malformed

  std::string render() const;
  friend bool operator==(const FrameError&, const FrameError&) = default;
};

// Reads the header of a received binary message; checks the length, the version and the type only.
util::Result<FrameHeader, FrameError> decode_header(std::span<const std::uint8_t> bytes);

// The whole TileBatch frame: header, item table and the encoded tiles in order.
std::vector<std::uint8_t> encode_batch(std::uint32_t stream, std::uint32_t sequence,
                                       std::span<const std::vector<std::uint8_t>> tiles);

}  // namespace v1::frames
