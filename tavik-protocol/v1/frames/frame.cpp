#include "v1/frames/frame.h"

#include "util/fatal.h"
#include "v1/frames/little_endian.h"

namespace v1::frames {

std::string_view frame_type_name(FrameType type) {
  return type == FrameType::TileBatch ? "TileBatch" : "EventsChunk";
}

std::string FrameError::render() const {
  switch (kind) {
    case Kind::Truncated:
      return "the frame is truncated";
    case Kind::UnknownVersion:
      return "unknown frame version " + std::to_string(first);
    case Kind::UnknownType:
      return "unknown frame type " + std::to_string(first);
    case Kind::LengthMismatch:
      return "the header announces " + std::to_string(first) + " payload bytes, but the frame has " +
             std::to_string(second);
    case Kind::UnexpectedType:
      return "unexpected frame type " + std::string(frame_type_name(type));
    case Kind::Malformed:
      return "malformed frame: " + text;
  }
  return {};
}

util::Result<FrameHeader, FrameError> decode_header(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < FRAME_HEADER_SIZE) return util::Err(FrameError{FrameError::Kind::Truncated});
  if (bytes[0] != FRAME_VERSION) return util::Err(FrameError{FrameError::Kind::UnknownVersion, bytes[0]});
  if (bytes[1] != 1 && bytes[1] != 2) return util::Err(FrameError{FrameError::Kind::UnknownType, bytes[1]});
  FrameHeader header;
  header.version = bytes[0];
  header.type = static_cast<FrameType>(bytes[1]);
  header.reserved = read_u16(bytes.data() + 2);
  header.stream = read_u32(bytes.data() + 4);
  header.sequence = read_u32(bytes.data() + 8);
  header.body_length = read_u32(bytes.data() + 12);
  return header;
}

std::vector<std::uint8_t> encode_batch(std::uint32_t stream, std::uint32_t sequence,
                                       std::span<const std::vector<std::uint8_t>> tiles) {
  std::uint64_t body = 8 + 8 * std::uint64_t{tiles.size()};
  for (const auto& tile : tiles) body += tile.size();
  TAVIK_ASSERT(body <= UINT32_MAX, "a tile batch is smaller than 4 GiB");
  ByteWriter out;
  out.reserve(FRAME_HEADER_SIZE + body);
  out.u8(FRAME_VERSION);
  out.u8(static_cast<std::uint8_t>(FrameType::TileBatch));
  out.u16(0);
  out.u32(stream);
  out.u32(sequence);
  out.u32(static_cast<std::uint32_t>(body));
  out.u32(static_cast<std::uint32_t>(tiles.size()));
  out.u32(0);
  std::uint32_t offset = static_cast<std::uint32_t>(8 + 8 * tiles.size());
  for (const auto& tile : tiles) {
    out.u32(offset);
    out.u32(static_cast<std::uint32_t>(tile.size()));
    offset += static_cast<std::uint32_t>(tile.size());
  }
  for (const auto& tile : tiles) out.bytes(tile);
  return std::move(out).take();
}

}  // namespace v1::frames
