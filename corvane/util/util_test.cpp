#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "util/arena.h"
#include "util/fatal.h"
#include "util/result.h"
#include "util/sha256.h"
#include "util/utf8.h"

namespace {

TEST(Sha256, DigestsMatchTheStandardVectors) {
  auto hex_digest = [](std::string_view text) {
    return util::to_hex(util::sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
  };
  // One block, no input, two blocks, and many blocks.
  EXPECT_EQ(hex_digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hex_digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex_digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(hex_digest(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// A digest taken in parts, at any cut and copied midway, equals the one of the whole.
TEST(Sha256, PartsGiveTheDigestOfTheWhole) {
  const std::string text(1000, 'x');
  auto bytes = [&](std::size_t from, std::size_t to) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()) + from, to - from);
  };
  const util::Sha256Digest whole = util::sha256(bytes(0, text.size()));
  for (std::size_t cut : {0u, 1u, 63u, 64u, 65u, 999u, 1000u}) {
    util::Sha256 parts;
    parts.add(bytes(0, cut));
    util::Sha256 copy = parts;
    parts.add(bytes(cut, text.size()));
    EXPECT_EQ(parts.finish(), whole) << cut;
    EXPECT_EQ(parts.finish(), whole) << "finishing leaves the parts as they were";
    copy.add(bytes(cut, text.size()));
    EXPECT_EQ(copy.finish(), whole) << cut;
  }
}

enum class TestError { Bad };

util::Result<int, TestError> halve(int value) {
  if (value % 2 != 0) return util::Err{TestError::Bad};
  return value / 2;
}

TEST(Utf8, Latin1BytesKeepOneByteACharacter) {
  EXPECT_EQ(util::latin1_bytes("abc"), std::optional<std::string>("abc"));
  EXPECT_EQ(util::latin1_bytes("caf\xC3\xA9"), std::optional<std::string>("caf\xE9"));
  EXPECT_EQ(util::latin1_bytes("5 \xE2\x82\xAC"), std::nullopt);  // the euro sign lies above U+00FF
  EXPECT_EQ(util::latin1_bytes("\xC3"), std::nullopt);            // a cut sequence
}

TEST(Result, CarriesAValueOrAnError) {
  auto good = halve(8);
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 4);
  auto bad = halve(3);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), TestError::Bad);
}

TEST(ResultDeathTest, ReadingTheWrongSideStops) {
  auto bad = halve(3);
  EXPECT_DEATH((void)bad.value(), "value\\(\\) is only read from a successful result");
}

TEST(FatalDeathTest, ThePreludeWritesBeforeTheMessage) {
  EXPECT_DEATH(
      {
        util::set_fatal_prelude([] { std::fputs("queued report\n", stderr); });
        util::fatal("broken");
      },
      "^queued report\nfatal: broken\n$");
}

TEST(FatalDeathTest, AFaultInThePreludeEndsWithItsOwnMessage) {
  EXPECT_DEATH(
      {
        util::set_fatal_prelude([] {
          std::fputs("queued report\n", stderr);
          util::fatal("inside");
        });
        util::fatal("outside");
      },
      "^queued report\nfatal: inside\n$");
}

TEST(Arena, CopiesArraysAndTexts) {
  util::Arena arena;
  int values[] = {1, 2, 3};
  auto copy = arena.copy(std::span<const int>(values));
  ASSERT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy[2], 3);
  EXPECT_EQ(arena.copy(std::string_view("entity")), "entity");
  // Large blocks get a segment of their own.
  std::string big(100000, 'x');
  EXPECT_EQ(arena.copy(std::string_view(big)).size(), big.size());
}

// Objects made across the growing segments, and past a block larger than a segment, stay aligned and keep
// their values.
TEST(Arena, ObjectsKeepTheirValuesAcrossSegments) {
  util::Arena arena;
  std::vector<std::uint64_t*> made;
  std::size_t bytes = 0;
  for (std::uint64_t i = 0; i < 5000; ++i) {
    if (i == 2500) bytes += arena.copy(std::string_view(std::string(40000, 'y'))).size();
    bytes += arena.copy(std::string_view("abc", 1 + i % 3)).size();
    made.push_back(arena.make<std::uint64_t>(i * 7));
    bytes += sizeof(std::uint64_t);
  }
  for (std::uint64_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made[i]) % alignof(std::uint64_t), 0u);
    EXPECT_EQ(*made[i], i * 7);
  }
  EXPECT_EQ(arena.bytes_allocated(), bytes);
}

}  // namespace
