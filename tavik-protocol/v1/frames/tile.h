// Encoded waveform tiles: a 64-byte header, the split times and column sections padded to multiples of 8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "util/result.h"
#include "v1/tile_id.h"

namespace v1::frames {

inline constexpr std::size_t TILE_HEADER_SIZE = 64;
inline constexpr std::uint32_t WHOLE_SIGNAL = 0xFFFFFFFF;
inline constexpr std::uint16_t VALUE_OMITTED = 0xFFFF;
inline constexpr std::uint8_t MULTIPLE_VALUES = 0x01;
inline constexpr std::uint8_t VALUE_OMITTED_FLAG = 0x10;
inline constexpr std::uint16_t VECTOR_NUMBERS_FLAG = 0x02;
inline constexpr std::size_t MAX_TABLE_ENTRIES = 65535;
inline constexpr std::size_t TABLE_BUDGET = 65536;
inline constexpr std::uint32_t MAX_VECTOR_WIDTH = 65536;
inline constexpr std::uint32_t MAX_NUMBERS_WIDTH = 64;

// The type of the values of one tile.
enum class ValueKind : std::uint8_t {
  Bit = 0,
  Logic = 1,
  SmallEnumeration = 2,  // at most 256 literals
  Enumeration = 3,
  Integer32 = 4,
  Integer = 5,
  Real = 6,
  Vector = 7,
};

struct TileValue {
  enum class Kind : std::uint8_t { Code, Literal, Integer, Real, TableIndex };
  Kind kind = Kind::Code;
  std::uint64_t unsigned_value = 0;  // code, literal position, table index
  std::int64_t integer = 0;
  double real = 0;

  static TileValue code(std::uint8_t code) { return {Kind::Code, code, 0, 0}; }
  static TileValue literal(std::uint32_t position) { return {Kind::Literal, position, 0, 0}; }
  static TileValue of_integer(std::int64_t value) { return {Kind::Integer, 0, value, 0}; }
  static TileValue of_real(double value) { return {Kind::Real, 0, 0, value}; }
  static TileValue table_index(std::uint16_t index) { return {Kind::TableIndex, index, 0, 0}; }
};

struct TileAggregate {
  enum class Kind : std::uint8_t { Mask, Range, Numbers };
  Kind kind = Kind::Mask;
  std::uint16_t mask = 0;
  TileValue min;
  TileValue max;
  std::uint64_t signed_min = 0;  // two's complement
  std::uint64_t signed_max = 0;
  std::uint64_t unsigned_min = 0;
  std::uint64_t unsigned_max = 0;

  static TileAggregate of_mask(std::uint16_t mask) { return {Kind::Mask, mask, {}, {}, 0, 0, 0, 0}; }
  static TileAggregate range(TileValue min, TileValue max) { return {Kind::Range, 0, min, max, 0, 0, 0, 0}; }
  static TileAggregate numbers(std::uint64_t signed_min, std::uint64_t signed_max, std::uint64_t unsigned_min,
                               std::uint64_t unsigned_max) {
    return {Kind::Numbers, 0, {}, {}, signed_min, signed_max, unsigned_min, unsigned_max};
  }
};

// One vector value of a tile's table: packing 0 (a bit per element) or 1 (a nibble per element).
struct TableEntry {
  std::uint8_t packing = 0;
  std::vector<std::uint8_t> bytes;
  friend bool operator==(const TableEntry&, const TableEntry&) = default;
};

// Packs the logic codes of a vector (element 0 first): one bit per element when all are '0' or '1'.
TableEntry pack_logic_vector(std::span<const std::uint8_t> codes);

// "can't encode the tile: <message>".
struct TileEncodeError {
  std::string message;
  std::string render() const { return "can't encode the tile: " + message; }
  friend bool operator==(const TileEncodeError&, const TileEncodeError&) = default;
};

using EncodedTile = std::vector<std::uint8_t>;

// A tile without body: the header with `status` (not 0) and the split times.
util::Result<EncodedTile, TileEncodeError> encode_status_tile(const TileId& id, std::uint8_t status,
                                                              std::uint64_t recorded_physical,
                                                              std::uint64_t recorded_delta,
                                                              std::uint8_t flags);

// Builds one `ok` tile. Every call may be made whatever came before: the first error is remembered and
// `finish` returns it.
class TileBuilder {
 public:
  static TileBuilder start(const TileId& id, std::uint64_t recorded_physical, std::uint64_t recorded_delta,
                           std::uint8_t flags, ValueKind kind, std::uint32_t vector_width, bool numbers);

  void push_item(std::int16_t start_bin, std::uint8_t flags, TileValue value);
  void push_aggregate(const TileAggregate& aggregate);
  // The entry's index, or 0xFFFF once the table is full or the entry is refused.
  std::uint16_t push_table_entry(const TableEntry& entry);
  util::Result<EncodedTile, TileEncodeError> finish() &&;

 private:
  enum class AggregateForm : std::uint8_t { None, Mask, Range, Numbers };

  TileBuilder() = default;
  void fail(std::string_view message);
  bool append_value(const TileValue& value, std::vector<std::uint8_t>& column);

  TileId id_;
  std::uint64_t recorded_physical_ = 0;
  std::uint64_t recorded_delta_ = 0;
  std::uint8_t flags_ = 0;
  ValueKind kind_ = ValueKind::Bit;
  std::uint32_t width_ = 0;
  bool numbers_ = false;
  AggregateForm form_ = AggregateForm::None;
  std::optional<std::string> error_;

  std::vector<std::int16_t> start_bins_;
  std::vector<std::uint8_t> item_flags_;
  std::vector<std::uint8_t> values_;
  std::vector<std::uint16_t> table_indexes_;
  std::size_t multiple_items_ = 0;
  std::size_t aggregates_ = 0;
  std::vector<std::uint16_t> masks_;
  std::vector<std::uint8_t> range_mins_;
  std::vector<std::uint8_t> range_maxs_;
  std::vector<std::uint64_t> numbers_columns_[4];
  std::vector<std::uint32_t> table_offsets_;
  std::vector<std::uint8_t> table_bytes_;
};

}  // namespace v1::frames
