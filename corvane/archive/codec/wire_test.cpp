#include "archive/codec/wire.h"

#include <gtest/gtest.h>

#include <limits>

namespace archive::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class F>
Bytes written(F&& write) {
  Bytes out;
  Writer w(out);
  write(w);
  return out;
}

TEST(WireTest, UnsignedLeb128Fixtures) {
  struct Case {
    std::uint64_t value;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {std::numeric_limits<std::uint64_t>::max(),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written([&](Writer& w) { w.u64(c.value); }), c.bytes) << c.value;
    // Through a reservation after a byte, with room to spare: the same bytes, the spare room given back.
    Bytes reserved = written([&](Writer& w) {
      w.byte(0xEE);
      w.reserved(16, [&](std::uint8_t* at) { return put_u64(at, c.value); });
    });
    EXPECT_EQ(Bytes(reserved.begin() + 1, reserved.end()), c.bytes) << c.value;
    Reader r(c.bytes);
    auto read = r.u64();
    ASSERT_TRUE(read) << c.value;
    EXPECT_EQ(*read, c.value);
    EXPECT_EQ(r.remaining(), 0u);
  }
}

TEST(WireTest, U32DecodingLimits) {
  struct Case {
    Bytes bytes;
    std::optional<std::uint32_t> value;
    DecodeKind error = DecodeKind::Refused;
  };
  const Case cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0xFFFFFFFFu},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x10}, std::nullopt, DecodeKind::VarintOverflow},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x8F}, std::nullopt, DecodeKind::VarintOverflow},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, std::nullopt, DecodeKind::VarintOverflow},
      {{0x80, 0x00}, 0u},
      {{0x80}, std::nullopt, DecodeKind::EndOfInput},
      {{}, std::nullopt, DecodeKind::EndOfInput},
  };
  for (const Case& c : cases) {
    Reader r(c.bytes);
    auto read = r.u32();
    if (c.value) {
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, *c.value);
    } else {
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error().kind, c.error);
    }
  }
}

TEST(WireTest, U64TenthByteCarriesOnlyBit63) {
  Bytes top = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
  Reader ok(top);
  EXPECT_EQ(*ok.u64(), std::uint64_t{1} << 63);
  top.back() = 0x02;
  Reader bad(top);
  EXPECT_EQ(bad.u64().error().kind, DecodeKind::VarintOverflow);
}

TEST(WireTest, ZigzagFixtures) {
  struct Case {
    std::int64_t value;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, {0x00}},
      {-1, {0x01}},
      {1, {0x02}},
      {-64, {0x7F}},
      {64, {0x80, 0x01}},
      {std::numeric_limits<std::int64_t>::min(),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written([&](Writer& w) { w.i64(c.value); }), c.bytes) << c.value;
    Reader r(c.bytes);
    EXPECT_EQ(*r.i64(), c.value);
  }
}

TEST(WireTest, DifferencesFromABase) {
  struct Case {
    std::uint32_t base;
    Bytes bytes;
    std::optional<std::uint32_t> value;
    DecodeKind error = DecodeKind::Refused;
  };
  const Case cases[] = {
      {10, {0x00}, 10u},
      {10, {0x13}, 0u},
      {10, {0x15}, std::nullopt},
      {0, {0xFE, 0xFF, 0xFF, 0xFF, 0x1F}, 0xFFFFFFFFu},
      {1, {0xFE, 0xFF, 0xFF, 0xFF, 0x1F}, std::nullopt},
      {0xFFFFFFFFu, {0xFD, 0xFF, 0xFF, 0xFF, 0x1F}, 0u},
      {0, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, std::nullopt, DecodeKind::VarintOverflow},
      {0, {0x80}, std::nullopt, DecodeKind::EndOfInput},
  };
  for (const Case& c : cases) {
    Reader r(c.bytes);
    std::uint32_t value = 0;
    DecodeKind error = DecodeKind::EndOfInput;
    const bool read = r.get_u32_from(c.base, value, error);
    ASSERT_EQ(read, c.value.has_value()) << c.base;
    if (read) {
      EXPECT_EQ(value, *c.value);
      EXPECT_EQ(r.remaining(), 0u);
    } else {
      EXPECT_EQ(error, c.error);
    }
  }
  // put_i64 writes what get_u32_from reads back, the widest differences in five bytes.
  for (auto [base, target] : {std::pair{0u, 0xFFFFFFFFu}, std::pair{0xFFFFFFFFu, 0u}, std::pair{7u, 7u}}) {
    Bytes bytes(MAX_U32_BYTES);
    const std::uint8_t* end = put_i64(bytes.data(), std::int64_t{target} - base);
    bytes.resize(static_cast<std::size_t>(end - bytes.data()));
    Reader r(bytes);
    std::uint32_t value = 0;
    DecodeKind error = DecodeKind::EndOfInput;
    ASSERT_TRUE(r.get_u32_from(base, value, error));
    EXPECT_EQ(value, target);
  }
}

TEST(WireTest, EntityKeysCarryTheIndex) {
  EXPECT_EQ(written([](Writer& w) { w.key(0xFFFFFFFFu); }), Bytes{0x00});
  EXPECT_EQ(written([](Writer& w) { w.key(0xFFFFFF7Fu); }), (Bytes{0x80, 0x01}));
  EXPECT_EQ(written([](Writer& w) { w.key(1); }), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}));
  Bytes forbidden = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
  Reader r(forbidden);
  EXPECT_EQ(r.key().error().kind, DecodeKind::Refused);
  Bytes first = {0x00};
  Reader f(first);
  EXPECT_EQ(*f.key(), 0xFFFFFFFFu);
}

TEST(WireTest, TextsFlagsAndTags) {
  EXPECT_EQ(written([](Writer& w) { w.string(""); }), Bytes{0x00});
  // A length beyond the input fails as the end of input even when the bytes are not UTF-8.
  Bytes short_text = {0x05, 0xFF, 0xFE, 0xFD};
  Reader a(short_text);
  EXPECT_EQ(a.string().error().kind, DecodeKind::EndOfInput);
  Bytes bad_utf8 = {0x02, 0xC3, 0x28};
  Reader b(bad_utf8);
  EXPECT_EQ(b.string().error().kind, DecodeKind::InvalidUtf8);
  Bytes flag = {0x02};
  Reader c(flag);
  EXPECT_EQ(c.boolean().error().kind, DecodeKind::InvalidBool);
  Reader d(flag);
  EXPECT_EQ(d.tag().error().kind, DecodeKind::InvalidOptionTag);
  Bytes four = {0x04, 0x80, 0x00};
  Reader e(four);
  EXPECT_EQ(e.variant(4).error().kind, DecodeKind::Refused);
  Bytes long_index = {0x80, 0x80, 0x01};
  Reader g(long_index);
  EXPECT_EQ(g.variant(4).error().kind, DecodeKind::Refused);
}

TEST(WireTest, CharactersAndDoubles) {
  EXPECT_EQ(written([](Writer& w) { encode_char(w, 0xE9); }), (Bytes{0x02, 0xC3, 0xA9}));
  struct Case {
    Bytes bytes;
    std::optional<std::uint32_t> value;
    DecodeKind error = DecodeKind::Refused;
  };
  const Case cases[] = {
      {{0x01, 0x61}, 'a'},
      {{0x02, 0x61, 0x62}, 'a'},  // the first of two characters
      {{0x05, 1, 2, 3, 4, 5}, std::nullopt, DecodeKind::InvalidChar},
      {{0x00}, std::nullopt, DecodeKind::InvalidChar},
      {{0x02, 0xC3}, std::nullopt, DecodeKind::EndOfInput},
      {{0x01, 0xFF}, std::nullopt, DecodeKind::InvalidChar},
  };
  for (const Case& c : cases) {
    Reader r(c.bytes);
    auto read = decode_char(r);
    if (c.value) {
      EXPECT_EQ(*read, *c.value);
    } else {
      EXPECT_EQ(read.error().kind, c.error);
    }
  }
  Bytes bytes = written([](Writer& w) { w.f64(-2.5); });
  EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 0, 0, 0x04, 0xC0}));
  Reader r(bytes);
  EXPECT_EQ(*r.f64(), -2.5);
  Reader shorter(std::span<const std::uint8_t>(bytes).first(7));
  EXPECT_EQ(shorter.f64().error().kind, DecodeKind::EndOfInput);
}

TEST(WireTest, ReservationNeverTrustsTheCount) {
  Bytes ten(10, 0);
  Reader r(ten);
  EXPECT_EQ(r.reservation(std::uint64_t{1} << 40, 1), 0u);
  EXPECT_EQ(r.reservation(8, 4), 8u);
  Bytes big(std::size_t{1} << 21, 0);
  Reader large(big);
  EXPECT_EQ(large.reservation(big.size(), 8), (std::size_t{1} << 20) / 8);
}

TEST(WireTest, MessagesOfTheKinds) {
  EXPECT_EQ(message(DecodeError{DecodeKind::EndOfInput}), "Hit the end of buffer, expected more data");
  EXPECT_EQ(message(DecodeError{DecodeKind::InvalidBool}), "Found a bool that wasn't 0 or 1");
  EXPECT_EQ(message(DecodeError{DecodeKind::InvalidChar}), "Found an invalid unicode char");
  EXPECT_EQ(message(DecodeError{DecodeKind::InvalidUtf8}), "Tried to parse invalid utf-8");
}

}  // namespace
}  // namespace archive::codec
