#include "runtime/interpreter/ieee/bits.h"

#include <gtest/gtest.h>

#include <random>

#include "runtime/interpreter/ieee/numeric_std/numeric_std_test_support.h"

namespace runtime::interpreter::ieee {
namespace {

using test::s;
using test::v;

PackedBits packed(std::string_view text) { return *PackedBits::pack(test::v(text)); }

TEST(PackedBits, PackAndUnpack) {
  PackedBits empty = packed("");
  EXPECT_EQ(empty.length(), 0u);
  EXPECT_TRUE(empty.words().empty());
  EXPECT_EQ(empty.unpack().size(), 0u);
  EXPECT_EQ(packed("LH01").words()[0], 5u);
  for (const char* bad : {"X", "01U", "Z1", "W", "-0000000000"})
    EXPECT_FALSE(PackedBits::pack(v(bad))) << bad;
  PackedBits wide = packed("1" + std::string(63, '0') + "1");
  ASSERT_EQ(wide.words().size(), 2u);
  EXPECT_EQ(wide.words()[0], 1u);
  EXPECT_EQ(wide.words()[1], 1u);
  std::mt19937 random(3);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    std::size_t n = random() % 300;
    for (std::size_t i = 0; i < n; ++i) text += "01LH"[random() % 4];
    std::string expected = text;
    for (char& c : expected) c = c == 'L' ? '0' : c == 'H' ? '1' : c;
    ASSERT_EQ(s(packed(text).unpack()), expected);
    if (n <= 64) {
      ASSERT_EQ(*pack_word(v(text)), packed(text).words().empty() ? 0u : packed(text).words()[0]);
      ASSERT_EQ(s(unpack_word(*pack_word(v(text)), n)), expected);
    }
  }
}

// The one-pass forms against packing each operand alone: random strong vectors of every length up to 64,
// with one element made weak in some of them.
TEST(PackedBits, PairsOfOneLength) {
  std::mt19937 random(5);
  for (int round = 0; round < 2000; ++round) {
    std::size_t n = 1 + random() % 64;
    std::string a;
    std::string b;
    for (std::size_t i = 0; i < n; ++i) {
      a += "01LH"[random() % 4];
      b += random() % 4 == 0 ? a.back() : "01LH"[random() % 4];
    }
    if (round % 3 == 0) b = a;
    if (round % 5 == 0) (round % 2 == 0 ? a : b)[random() % n] = "UXZW-"[random() % 5];
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    bool strong = pack_words(v(a), v(b), x, y);
    auto alone_a = pack_word(v(a));
    auto alone_b = pack_word(v(b));
    ASSERT_EQ(strong, alone_a.has_value() && alone_b.has_value()) << a << " " << b;
    bool same_strong = false;
    bool same = same_bits(v(a), v(b), same_strong);
    ASSERT_EQ(same_strong, strong) << a << " " << b;
    if (!strong) continue;
    ASSERT_EQ(x, *alone_a) << a;
    ASSERT_EQ(y, *alone_b) << b;
    ASSERT_EQ(same, x == y) << a << " " << b;
  }
  bool strong = false;
  EXPECT_TRUE(same_bits(v("0H1L"), v("L1H0"), strong));
  EXPECT_TRUE(strong);
  EXPECT_FALSE(same_bits(v("0000000001"), v("0000000000"), strong));
  EXPECT_TRUE(strong);
}

TEST(PackedBits, Arithmetic) {
  PackedBits minus_one = PackedBits::from_integer(-1, 70);
  EXPECT_EQ(minus_one.words()[0], ~0ull);
  EXPECT_EQ(minus_one.words()[1], 0x3Fu);
  EXPECT_EQ(PackedBits::from_integer(5, 2).words()[0], 1u);
  EXPECT_TRUE(PackedBits::from_integer(5, 0).words().empty());
  EXPECT_EQ(s(PackedBits::extend(packed("100"), 5, true).unpack()), "11100");
  EXPECT_EQ(s(PackedBits::extend(packed("100"), 5, false).unpack()), "00100");
  EXPECT_EQ(s(PackedBits::extend(packed("1"), 130, true).unpack()), std::string(130, '1'));
  EXPECT_TRUE(PackedBits::subtract(packed("1011"), packed("1011")).is_zero());
  EXPECT_EQ(s(PackedBits::negate(packed("100")).unpack()), "100");
  EXPECT_EQ(PackedBits::compare(packed(""), packed(""), true), Ordering::Equal);
  EXPECT_EQ(PackedBits::compare(packed("10"), packed("01"), true), Ordering::Less);
  EXPECT_EQ(PackedBits::compare(packed("10"), packed("01"), false), Ordering::Greater);
  PackedBits q;
  PackedBits r;
  PackedBits::divide(packed(std::string(100, '1')), packed("1" + std::string(70, '0')), q, r);
  EXPECT_EQ(s(q.unpack()), std::string(70, '0') + std::string(30, '1'));
  EXPECT_EQ(s(r.unpack()), "0" + std::string(70, '1'));
}

// The word forms against the packed numbers: packing extended over spare words, unpacking, and the sums,
// differences, products and orders of the extended values, at widths around the word boundaries.
TEST(PackedBits, WordSpans) {
  std::mt19937 random(7);
  for (std::size_t n : {1, 8, 63, 64, 65, 127, 128, 129, 200}) {
    for (int round = 0; round < 40; ++round) {
      std::string a;
      std::string b;
      for (std::size_t i = 0; i < n; ++i) {
        a += "01LH"[random() % 4];
        b += "01LH"[random() % 4];
      }
      if (round == 0) a = "1" + std::string(n - 1, '0');
      if (round == 1) b = std::string(n, '1');
      bool is_signed = round % 2 == 0;
      std::size_t count = n / 64 + 2;
      std::vector<std::uint64_t> x(count);
      std::vector<std::uint64_t> y(count);
      ASSERT_TRUE(pack_extended(v(a), is_signed, x));
      ASSERT_TRUE(pack_extended(v(b), is_signed, y));
      PackedBits px = PackedBits::extend(packed(a), 64 * count, is_signed);
      PackedBits py = PackedBits::extend(packed(b), 64 * count, is_signed);
      ASSERT_TRUE(std::equal(x.begin(), x.end(), px.words().begin())) << a;
      Elements back(n);
      unpack_words_into(x, n, back.data());
      std::string expected = a;
      for (char& c : expected) c = c == 'L' ? '0' : c == 'H' ? '1' : c;
      ASSERT_EQ(s(back), expected);
      std::vector<std::uint64_t> z(count);
      add_words(x, y, 0, z);
      ASSERT_TRUE(std::equal(z.begin(), z.end(), PackedBits::add(px, py, false).words().begin())) << a << b;
      subtract_words(x, y, z);
      ASSERT_TRUE(std::equal(z.begin(), z.end(), PackedBits::subtract(px, py).words().begin())) << a << b;
      multiply_words(x, y, z);
      std::vector<std::uint64_t> swapped(count);
      multiply_words(y, x, swapped);
      ASSERT_EQ(z, swapped);
      ASSERT_EQ(compare_words(x, y, is_signed), PackedBits::compare(packed(a), packed(b), is_signed))
          << a << b;
    }
  }
  std::vector<std::uint64_t> words(3);
  EXPECT_FALSE(pack_extended(v(std::string(64, '0') + "X"), false, words));
  EXPECT_FALSE(pack_extended(v("Z" + std::string(64, '0')), false, words));
  ASSERT_TRUE(pack_extended(v("1" + std::string(64, '0')), true, words));
  EXPECT_EQ(words, (std::vector<std::uint64_t>{0, ~0ull, ~0ull}));
  std::vector<std::uint64_t> three = {3, 0};
  std::vector<std::uint64_t> product(2);
  multiply_words(std::vector<std::uint64_t>{~0ull, 0}, three, product);
  EXPECT_EQ(product, (std::vector<std::uint64_t>{~0ull - 2, 2}));
}

}  // namespace
}  // namespace runtime::interpreter::ieee
