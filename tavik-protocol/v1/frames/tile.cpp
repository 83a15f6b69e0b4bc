#include "v1/frames/tile.h"

#include <bit>
#include <cstring>

#include "v1/frames/little_endian.h"

namespace v1::frames {

namespace {

struct KindLayout {
  std::uint8_t code;
  std::uint8_t width;
};

constexpr KindLayout LAYOUTS[] = {{1, 1}, {2, 1}, {3, 1}, {3, 4}, {4, 4}, {4, 8}, {5, 8}, {6, 2}};

std::uint8_t tile_kind_byte(TileId::Kind kind) {
  switch (kind) {
    case TileId::Kind::Physical:
      return 0;
    case TileId::Kind::Delta:
      return 1;
    case TileId::Kind::SplitBin:
      return 2;
  }
  return 0;
}

// The checks of a tile id; the first failure's message.
std::optional<std::string_view> check_id(const TileId& id) {
  if (id.kind == TileId::Kind::SplitBin) {
    if (id.times.empty() || id.times.size() > MAX_SPLIT_TIMES)
      return "a split-bin tile has no times or too many";
    for (std::size_t i = 1; i < id.times.size(); ++i) {
      if (id.times[i - 1] >= id.times[i]) return "the split times aren't sorted and distinct";
    }
    std::uint64_t start = 0;
    if (__builtin_mul_overflow(id.bin, id.binning, &start)) return "a split time is outside its bin";
    for (std::uint64_t t : id.times) {
      if (t < start || t - start >= id.binning) return "a split time is outside its bin";
    }
  }
  if (id.signal.element == WHOLE_SIGNAL) return "the element is out of range";
  return std::nullopt;
}

void write_header(ByteWriter& out, const TileId& id, std::uint8_t status, std::uint8_t code,
                  std::uint8_t width, std::uint16_t flags, std::uint64_t recorded_physical,
                  std::uint64_t recorded_delta, std::uint32_t vector_width, std::uint32_t items,
                  std::uint32_t aggregates, std::uint32_t entries) {
  bool delta = id.kind == TileId::Kind::Delta;
  bool split = id.kind == TileId::Kind::SplitBin;
  out.u8(tile_kind_byte(id.kind));
  out.u8(status);
  out.u8(code);
  out.u8(width);
  out.u16(flags);
  out.u16(static_cast<std::uint16_t>(split ? id.times.size() : 0));
  out.u32(id.signal.signal_id);
  out.u32(id.signal.element.value_or(WHOLE_SIGNAL));
  out.u64(delta ? id.time : id.binning);
  out.u64(split ? id.bin : id.index);
  out.u64(recorded_physical);
  out.u64(recorded_delta);
  out.u32(vector_width);
  out.u32(items);
  out.u32(aggregates);
  out.u32(entries);
  if (split) {
    for (std::uint64_t t : id.times) out.u64(t);
  }
}

template <class T>
void append_le(std::vector<std::uint8_t>& column, T value) {
  static_assert(std::endian::native == std::endian::little, "tiles are written on little-endian hosts");
  std::size_t at = column.size();
  column.resize(at + sizeof(T));
  std::memcpy(column.data() + at, &value, sizeof(T));
}

}  // namespace

TableEntry pack_logic_vector(std::span<const std::uint8_t> codes) {
  bool bits = true;
  for (std::uint8_t code : codes) bits = bits && (code == 2 || code == 3);
  TableEntry entry;
  if (bits) {
    entry.packing = 0;
    entry.bytes.assign((codes.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == 3) entry.bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    }
  } else {
    entry.packing = 1;
    entry.bytes.assign(codes.size() - codes.size() / 2, 0);
    for (std::size_t i = 0; i < codes.size(); ++i)
      entry.bytes[i / 2] |= static_cast<std::uint8_t>((codes[i] & 0x0F) << (i % 2 == 0 ? 4 : 0));
  }
  return entry;
}

util::Result<EncodedTile, TileEncodeError> encode_status_tile(const TileId& id, std::uint8_t status,
                                                              std::uint64_t recorded_physical,
                                                              std::uint64_t recorded_delta,
                                                              std::uint8_t flags) {
  if (status == 0) return util::Err(TileEncodeError{"an `ok` tile needs a body"});
  if (auto error = check_id(id)) return util::Err(TileEncodeError{std::string(*error)});
  ByteWriter out;
  out.reserve(TILE_HEADER_SIZE + 8 * id.times.size());
  write_header(out, id, status, 0, 0, flags, recorded_physical, recorded_delta, 0, 0, 0, 0);
  return std::move(out).take();
}

void TileBuilder::fail(std::string_view message) {
  if (!error_) error_ = std::string(message);
}

TileBuilder TileBuilder::start(const TileId& id, std::uint64_t recorded_physical,
                               std::uint64_t recorded_delta, std::uint8_t flags, ValueKind kind,
                               std::uint32_t vector_width, bool numbers) {
  TileBuilder builder;
  builder.id_ = id;
  builder.recorded_physical_ = recorded_physical;
  builder.recorded_delta_ = recorded_delta;
  builder.flags_ = flags;
  builder.kind_ = kind;
  builder.width_ = vector_width;
  builder.numbers_ = numbers;
  std::size_t bins = id.kind == TileId::Kind::SplitBin ? id.times.size() + 2 : 257;
  builder.start_bins_.reserve(bins);
  builder.item_flags_.reserve(bins);
  builder.values_.reserve(bins * LAYOUTS[static_cast<std::size_t>(kind)].width);
  if (auto error = check_id(id)) builder.fail(*error);
  if (kind == ValueKind::Vector) {
    if (vector_width < 1 || vector_width > MAX_VECTOR_WIDTH) builder.fail("the vector width is out of range");
    if (numbers && vector_width > MAX_NUMBERS_WIDTH) builder.fail("a vector with numbers is too wide");
  } else if (vector_width != 0 || numbers) {
    builder.fail("a scalar tile has a vector width or numbers");
  }
  switch (kind) {
    case ValueKind::Bit:
    case ValueKind::Logic:
      builder.form_ = AggregateForm::Mask;
      break;
    case ValueKind::Integer32:
    case ValueKind::Integer:
    case ValueKind::Real:
      builder.form_ = AggregateForm::Range;
      break;
    case ValueKind::Vector:
      builder.form_ = numbers ? AggregateForm::Numbers : AggregateForm::None;
      break;
    case ValueKind::SmallEnumeration:
    case ValueKind::Enumeration:
      builder.form_ = AggregateForm::None;
      break;
  }
  return builder;
}

bool TileBuilder::append_value(const TileValue& value, std::vector<std::uint8_t>& column) {
  using K = TileValue::Kind;
  switch (kind_) {
    case ValueKind::Bit:
    case ValueKind::Logic:
      if (value.kind != K::Code || value.unsigned_value > 0xFF) return false;
      column.push_back(static_cast<std::uint8_t>(value.unsigned_value));
      return true;
    case ValueKind::SmallEnumeration:
      if (value.kind != K::Literal || value.unsigned_value > 255) return false;
      column.push_back(static_cast<std::uint8_t>(value.unsigned_value));
      return true;
    case ValueKind::Enumeration:
      if (value.kind != K::Literal || value.unsigned_value > UINT32_MAX) return false;
      append_le(column, static_cast<std::uint32_t>(value.unsigned_value));
      return true;
    case ValueKind::Integer32:
      if (value.kind != K::Integer || value.integer < INT32_MIN || value.integer > INT32_MAX) return false;
      append_le(column, static_cast<std::uint32_t>(static_cast<std::int32_t>(value.integer)));
      return true;
    case ValueKind::Integer:
      if (value.kind != K::Integer) return false;
      append_le(column, static_cast<std::uint64_t>(value.integer));
      return true;
    case ValueKind::Real: {
      if (value.kind != K::Real) return false;
      std::uint64_t bits = 0;
      std::memcpy(&bits, &value.real, sizeof bits);
      append_le(column, bits);
      return true;
    }
    case ValueKind::Vector:
      if (value.kind != K::TableIndex || value.unsigned_value > 0xFFFF) return false;
      append_le(column, static_cast<std::uint16_t>(value.unsigned_value));
      return true;
  }
  return false;
}

void TileBuilder::push_item(std::int16_t start_bin, std::uint8_t flags, TileValue value) {
  std::int32_t bins =
      id_.kind == TileId::Kind::SplitBin ? static_cast<std::int32_t>(id_.times.size()) + 1 : 256;
  bool first = start_bins_.empty();
  bool ordered = start_bin == -1
                     ? first
                     : start_bin >= 0 && start_bin < bins && (first || start_bin > start_bins_.back());
  if (!ordered) fail("the start bins aren't increasing within the tile");
  if (!append_value(value, values_)) fail("a value doesn't fit the tile's value type");
  bool omitted = value.kind == TileValue::Kind::TableIndex && value.unsigned_value == VALUE_OMITTED;
  if (((flags & VALUE_OMITTED_FLAG) != 0) != omitted) fail("the flag `valueOmitted` doesn't match the value");
  if (kind_ == ValueKind::Vector && value.kind == TileValue::Kind::TableIndex)
    table_indexes_.push_back(static_cast<std::uint16_t>(value.unsigned_value));
  start_bins_.push_back(start_bin);
  item_flags_.push_back(flags);
  if (flags & MULTIPLE_VALUES) ++multiple_items_;
}

void TileBuilder::push_aggregate(const TileAggregate& aggregate) {
  switch (aggregate.kind) {
    case TileAggregate::Kind::Mask:
      if (form_ != AggregateForm::Mask) return fail("an aggregate doesn't fit the tile's value type");
      if (aggregate.mask >= 0x200) return fail("a mask has a bit above the codes");
      masks_.push_back(aggregate.mask);
      break;
    case TileAggregate::Kind::Range: {
      if (form_ != AggregateForm::Range) return fail("an aggregate doesn't fit the tile's value type");
      std::size_t mins = range_mins_.size();
      std::size_t maxs = range_maxs_.size();
      if (!append_value(aggregate.min, range_mins_) || !append_value(aggregate.max, range_maxs_)) {
        range_mins_.resize(mins);
        range_maxs_.resize(maxs);
        return fail("a value doesn't fit the tile's value type");
      }
      break;
    }
    case TileAggregate::Kind::Numbers:
      if (form_ != AggregateForm::Numbers) return fail("an aggregate doesn't fit the tile's value type");
      numbers_columns_[0].push_back(aggregate.signed_min);
      numbers_columns_[1].push_back(aggregate.signed_max);
      numbers_columns_[2].push_back(aggregate.unsigned_min);
      numbers_columns_[3].push_back(aggregate.unsigned_max);
      break;
  }
  ++aggregates_;
}

std::uint16_t TileBuilder::push_table_entry(const TableEntry& entry) {
  if (kind_ != ValueKind::Vector) {
    fail("a scalar tile has a value table");
    return VALUE_OMITTED;
  }
  std::size_t expected = entry.packing == 0 ? (width_ + 7) / 8 : width_ - width_ / 2;
  if (entry.packing > 1 || entry.bytes.size() != expected) {
    fail("a table entry doesn't fit the vector width");
    return VALUE_OMITTED;
  }
  if (table_offsets_.size() >= MAX_TABLE_ENTRIES) {
    fail("the value table has too many entries");
    return VALUE_OMITTED;
  }
  std::size_t index = table_offsets_.size();
  table_offsets_.push_back(static_cast<std::uint32_t>(table_bytes_.size()));
  table_bytes_.push_back(entry.packing);
  table_bytes_.insert(table_bytes_.end(), entry.bytes.begin(), entry.bytes.end());
  return static_cast<std::uint16_t>(index);
}

util::Result<EncodedTile, TileEncodeError> TileBuilder::finish() && {
  if (error_) return util::Err(TileEncodeError{std::move(*error_)});
  if (form_ != AggregateForm::None && aggregates_ != multiple_items_)
    return util::Err(TileEncodeError{"the aggregates don't match the elements with `multipleValues`"});
  std::size_t entries = table_offsets_.size();
  for (std::uint16_t index : table_indexes_) {
    if (index != VALUE_OMITTED && index >= entries)
      return util::Err(TileEncodeError{"a vector value has no table entry"});
  }
  if (table_bytes_.size() + 4 * entries > TABLE_BUDGET)
    return util::Err(TileEncodeError{"the value table exceeds the budget"});
  std::size_t items = start_bins_.size();
  if (items > UINT32_MAX || aggregates_ > UINT32_MAX || entries > 0x3FFFFFFF)
    return util::Err(TileEncodeError{"too many items"});

  const KindLayout& layout = LAYOUTS[static_cast<std::size_t>(kind_)];
  std::uint16_t flags = flags_;
  if (kind_ == ValueKind::Vector && numbers_) flags |= VECTOR_NUMBERS_FLAG;
  ByteWriter out;
  out.reserve(TILE_HEADER_SIZE + 8 * id_.times.size() + 12 * items + 40 * aggregates_ + 4 * entries +
              table_bytes_.size() + 40);
  write_header(out, id_, 0, layout.code, layout.width, flags, recorded_physical_, recorded_delta_, width_,
               static_cast<std::uint32_t>(items), static_cast<std::uint32_t>(aggregates_),
               static_cast<std::uint32_t>(entries));
  out.column(std::span<const std::int16_t>(start_bins_));
  out.pad8();
  out.bytes(item_flags_);
  out.pad8();
  out.bytes(values_);
  out.pad8();
  switch (form_) {
    case AggregateForm::Mask:
      out.column(std::span<const std::uint16_t>(masks_));
      out.pad8();
      break;
    case AggregateForm::Range:
      out.bytes(range_mins_);
      out.pad8();
      out.bytes(range_maxs_);
      out.pad8();
      break;
    case AggregateForm::Numbers:
      for (const auto& column : numbers_columns_) out.column(std::span<const std::uint64_t>(column));
      break;
    case AggregateForm::None:
      break;
  }
  if (entries > 0) {
    std::uint32_t base = static_cast<std::uint32_t>(4 * entries);
    for (std::uint32_t& offset : table_offsets_) offset += base;
    out.column(std::span<const std::uint32_t>(table_offsets_));
    out.bytes(table_bytes_);
    out.pad8();
  }
  return std::move(out).take();
}

}  // namespace v1::frames
