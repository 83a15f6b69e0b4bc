#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "v1/frames/frame.h"
#include "v1/frames/little_endian.h"
#include "v1/frames/tile.h"

namespace v1::frames {
namespace {

std::string hex(std::span<const std::uint8_t> bytes) {
  std::string out;
  char buffer[4];
  for (std::uint8_t b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x", b);
    out += buffer;
  }
  return out;
}

TileId physical(std::uint32_t signal, std::optional<std::uint32_t> element = std::nullopt) {
  TileId id;
  id.kind = TileId::Kind::Physical;
  id.signal = SignalRef{signal, element};
  id.binning = 1000;
  id.index = 2;
  return id;
}

TileId split(std::vector<std::uint64_t> times) {
  TileId id;
  id.kind = TileId::Kind::SplitBin;
  id.signal = SignalRef{7, std::nullopt};
  id.binning = 10;
  id.bin = 3;
  id.times = std::move(times);
  return id;
}

std::string start_error(const TileId& id, ValueKind kind = ValueKind::Integer32, std::uint32_t width = 0,
                        bool numbers = false) {
  auto tile = TileBuilder::start(id, 0, 0, 0, kind, width, numbers);
  if (kind == ValueKind::Vector)
    tile.push_item(0, VALUE_OMITTED_FLAG, TileValue::table_index(VALUE_OMITTED));
  else
    tile.push_item(0, 0, TileValue::of_integer(1));
  auto result = std::move(tile).finish();
  return result ? "ok" : result.error().message;
}

TEST(Frames, EncodesBatchesByteForByte) {
  EXPECT_EQ(hex(encode_batch(3, 9, {})),
            "01010000030000000900000008000000"
            "0000000000000000");
  std::vector<std::vector<std::uint8_t>> tiles = {std::vector<std::uint8_t>(100, 0xAA),
                                                  std::vector<std::uint8_t>(40, 0xBB)};
  auto batch = encode_batch(1, 2, tiles);
  ASSERT_EQ(batch.size(), 16u + 8 + 16 + 140);
  EXPECT_EQ(read_u32(batch.data() + 12), 8u + 16 + 140);
  EXPECT_EQ(read_u32(batch.data() + 16), 2u);
  EXPECT_EQ(read_u32(batch.data() + 24), 24u);
  EXPECT_EQ(read_u32(batch.data() + 28), 100u);
  EXPECT_EQ(read_u32(batch.data() + 32), 124u);
  EXPECT_EQ(read_u32(batch.data() + 36), 40u);
}

TEST(Frames, DecodesHeaders) {
  std::vector<std::uint8_t> frame(16, 0);
  frame[0] = 1;
  frame[1] = 2;
  frame[12] = 5;
  EXPECT_EQ(decode_header(std::span(frame).first(15)).error().render(), "the frame is truncated");
  auto header = decode_header(frame);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->type, FrameType::EventsChunk);
  EXPECT_EQ(header->body_length, 5u);
  frame[0] = 2;
  EXPECT_EQ(decode_header(frame).error().render(), "unknown frame version 2");
  frame[0] = 1;
  frame[1] = 0;
  EXPECT_EQ(decode_header(frame).error().render(), "unknown frame type 0");
  EXPECT_EQ((FrameError{FrameError::Kind::LengthMismatch, 8, 4}).render(),
            "the header announces 8 payload bytes, but the frame has 4");
}

TEST(Frames, EncodesStatusTiles) {
  auto tile = encode_status_tile(physical(5), 3, 7000, 2, 0x40);
  ASSERT_TRUE(tile);
  EXPECT_EQ(hex(*tile),
            "00030000"
            "4000"
            "0000"
            "05000000"
            "ffffffff"
            "e803000000000000"
            "0200000000000000"
            "581b000000000000"
            "0200000000000000"
            "00000000"
            "00000000"
            "00000000"
            "00000000");
  EXPECT_EQ(encode_status_tile(physical(5), 0, 0, 0, 0).error().message, "an `ok` tile needs a body");
  EXPECT_EQ(encode_status_tile(physical(5, WHOLE_SIGNAL), 1, 0, 0, 0).error().message,
            "the element is out of range");
  auto with_times = encode_status_tile(split({31, 35}), 2, 0, 0, 0);
  ASSERT_TRUE(with_times);
  EXPECT_EQ(with_times->size(), 64u + 16);
  EXPECT_EQ(read_u16(with_times->data() + 6), 2u);
  EXPECT_EQ(read_u64(with_times->data() + 72), 35u);
}

TEST(Frames, PadsEverySectionToEightBytes) {
  auto builder = TileBuilder::start(physical(5, 0), 100, 0, 0, ValueKind::Integer32, 0, false);
  builder.push_item(-1, 0, TileValue::of_integer(-1));
  builder.push_item(0, 0, TileValue::of_integer(2));
  builder.push_item(255, 0, TileValue::of_integer(INT32_MAX));
  auto tile = std::move(builder).finish();
  ASSERT_TRUE(tile) << tile.error().message;
  EXPECT_EQ(tile->size(), 96u);
  EXPECT_EQ(hex(std::span(*tile).subspan(0, 4)), "00000404");
  EXPECT_EQ(read_u32(tile->data() + 12), 0u);
  EXPECT_EQ(read_u32(tile->data() + 52), 3u);
  EXPECT_EQ(hex(std::span(*tile).subspan(64)),
            "ffff0000ff000000"
            "0000000000000000"
            "ffffffff02000000"
            "ffffff7f00000000");
}

TEST(Frames, ChecksTileIdsAndWidths) {
  EXPECT_EQ(start_error(split(std::vector<std::uint64_t>(64, 0))),
            "the split times aren't sorted and distinct");
  std::vector<std::uint64_t> many;
  for (std::uint64_t t = 0; t < 65; ++t) many.push_back(30 + t);
  EXPECT_EQ(start_error(split(many)), "a split-bin tile has no times or too many");
  EXPECT_EQ(start_error(split({})), "a split-bin tile has no times or too many");
  EXPECT_EQ(start_error(split({5, 5})), "the split times aren't sorted and distinct");
  EXPECT_EQ(start_error(split({30, 39})), "ok");
  EXPECT_EQ(start_error(split({40})), "a split time is outside its bin");
  EXPECT_EQ(start_error(split({29})), "a split time is outside its bin");
  EXPECT_EQ(start_error(physical(5, WHOLE_SIGNAL)), "the element is out of range");
  EXPECT_EQ(start_error(physical(5), ValueKind::Vector, 0), "the vector width is out of range");
  EXPECT_EQ(start_error(physical(5), ValueKind::Vector, 65), "ok");
  EXPECT_EQ(start_error(physical(5), ValueKind::Vector, 65, true), "a vector with numbers is too wide");
  EXPECT_EQ(start_error(physical(5), ValueKind::Integer32, 1), "a scalar tile has a vector width or numbers");
  // The id checks come before the width checks.
  EXPECT_EQ(start_error(split({}), ValueKind::Integer32, 1), "a split-bin tile has no times or too many");
}

TEST(Frames, ChecksItemsAggregatesAndTables) {
  auto finish = [](TileBuilder builder) {
    auto tile = std::move(builder).finish();
    return tile ? std::string("ok") : tile.error().message;
  };
  auto ints = [] { return TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Integer32, 0, false); };
  {
    auto b = ints();
    b.push_item(0, 0, TileValue::of_integer(0));
    b.push_item(-1, 0, TileValue::of_integer(0));
    EXPECT_EQ(finish(std::move(b)), "the start bins aren't increasing within the tile");
  }
  {
    auto b = ints();
    b.push_item(256, 0, TileValue::of_integer(0));
    b.push_item(3, 0,
                TileValue::of_integer(std::int64_t{1} << 31));  // a later error does not replace the first
    EXPECT_EQ(finish(std::move(b)), "the start bins aren't increasing within the tile");
  }
  {
    auto b = ints();
    b.push_item(0, 0, TileValue::of_integer(std::int64_t{1} << 31));
    EXPECT_EQ(finish(std::move(b)), "a value doesn't fit the tile's value type");
  }
  {
    auto b = TileBuilder::start(split({30}), 0, 0, 0, ValueKind::SmallEnumeration, 0, false);
    b.push_item(1, MULTIPLE_VALUES, TileValue::literal(255));
    EXPECT_EQ(finish(std::move(b)), "ok");
    auto c = TileBuilder::start(split({30}), 0, 0, 0, ValueKind::SmallEnumeration, 0, false);
    c.push_item(2, 0, TileValue::literal(1));
    EXPECT_EQ(finish(std::move(c)), "the start bins aren't increasing within the tile");
    auto d = TileBuilder::start(split({30}), 0, 0, 0, ValueKind::SmallEnumeration, 0, false);
    d.push_item(0, 0, TileValue::literal(256));
    EXPECT_EQ(finish(std::move(d)), "a value doesn't fit the tile's value type");
  }
  {
    auto b = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Logic, 0, false);
    b.push_item(0, MULTIPLE_VALUES, TileValue::code(2));
    b.push_item(1, MULTIPLE_VALUES, TileValue::code(3));
    b.push_aggregate(TileAggregate::of_mask(0x0C));
    EXPECT_EQ(finish(std::move(b)), "the aggregates don't match the elements with `multipleValues`");
    auto c = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Logic, 0, false);
    c.push_item(0, MULTIPLE_VALUES, TileValue::code(2));
    c.push_aggregate(TileAggregate::of_mask(0x200));
    EXPECT_EQ(finish(std::move(c)), "a mask has a bit above the codes");
    auto d = ints();
    d.push_aggregate(TileAggregate::of_mask(1));
    EXPECT_EQ(finish(std::move(d)), "an aggregate doesn't fit the tile's value type");
    auto e = ints();
    e.push_item(0, 0, TileValue::of_integer(1));
    e.push_table_entry(TableEntry{0, {0}});
    EXPECT_EQ(finish(std::move(e)), "a scalar tile has a value table");
  }
  {
    auto b = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Vector, 9, false);
    EXPECT_EQ(b.push_table_entry(pack_logic_vector(std::vector<std::uint8_t>(9, 3))), 0);
    EXPECT_EQ(b.push_table_entry(pack_logic_vector(std::vector<std::uint8_t>(9, 0))), 1);
    b.push_item(0, 0, TileValue::table_index(1));
    b.push_item(1, VALUE_OMITTED_FLAG, TileValue::table_index(VALUE_OMITTED));
    auto tile = std::move(b).finish();
    ASSERT_TRUE(tile) << tile.error().message;
    // Two entries: offsets 8 and 11 from the offset array, then 00 ff 80 and 01 00 00 00 00 00.
    EXPECT_EQ(hex(std::span(*tile).subspan(tile->size() - 24)),
              "080000000b000000"
              "00ff800100000000"
              "0000000000000000");
    auto c = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Vector, 9, false);
    c.push_item(0, 0, TileValue::table_index(VALUE_OMITTED));
    EXPECT_EQ(finish(std::move(c)), "the flag `valueOmitted` doesn't match the value");
    auto d = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Vector, 9, false);
    d.push_item(0, 0, TileValue::table_index(0));
    EXPECT_EQ(finish(std::move(d)), "a vector value has no table entry");
    auto e = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Vector, 9, false);
    EXPECT_EQ(e.push_table_entry(TableEntry{0, {0}}), VALUE_OMITTED);
    EXPECT_EQ(finish(std::move(e)), "a table entry doesn't fit the vector width");
  }
}

TEST(Frames, BoundsTheValueTable) {
  // Width 3: an entry is 6 bytes with packing 0 and 7 with packing 1, each with its 4-byte offset.
  auto fill = [](std::size_t bits, std::size_t nibbles) {
    auto b = TileBuilder::start(physical(1), 0, 0, 0, ValueKind::Vector, 3, false);
    for (std::size_t i = 0; i < bits; ++i) b.push_table_entry(TableEntry{0, {0xA0}});
    for (std::size_t i = 0; i < nibbles; ++i) b.push_table_entry(TableEntry{1, {0x23, 0x40}});
    return b;
  };
  EXPECT_TRUE(fill(10918, 4).finish());  // 10918 * 6 + 4 * 7 = 65536
  auto over = fill(10917, 5);            // 65537
  EXPECT_EQ(std::move(over).finish().error().message, "the value table exceeds the budget");
  auto full = fill(MAX_TABLE_ENTRIES - 1, 0);
  EXPECT_EQ(full.push_table_entry(TableEntry{0, {0}}), 65534);
  EXPECT_EQ(full.push_table_entry(TableEntry{0, {0}}), VALUE_OMITTED);
  EXPECT_EQ(std::move(full).finish().error().message, "the value table has too many entries");
}

TEST(Frames, PacksLogicVectors) {
  const std::uint8_t bits[] = {3, 2, 3, 3, 2, 2, 2, 2, 3};
  EXPECT_EQ(pack_logic_vector(bits), (TableEntry{0, {0xB0, 0x80}}));
  const std::uint8_t logic[] = {0, 1, 2, 3, 4};
  EXPECT_EQ(pack_logic_vector(logic), (TableEntry{1, {0x01, 0x23, 0x40}}));
}

}  // namespace
}  // namespace v1::frames
