// The ranges that a block proves for its locals, which let subtype checks of values in range go.
#include "jit/known_ranges.h"

#include <gtest/gtest.h>

#include "jit/jit_test_support.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;

std::optional<std::pair<std::int64_t, std::int64_t>> range_of(const KnownRanges& ranges,
                                                              std::uint32_t local) {
  std::optional<KnownRange> known = ranges.of(loc(local));
  if (!known) return std::nullopt;
  return std::pair{known->low, known->high};
}

TEST(KnownRanges, ARemainderByAConstantHasTheDivisorsRange) {
  struct Case {
    P op;
    std::int64_t divisor;
    std::optional<std::pair<std::int64_t, std::int64_t>> range;
  };
  const Case cases[] = {
      {P::IntegerMod, 1021, std::pair{0, 1020}}, {P::IntegerMod, -8, std::pair{-7, 0}},
      {P::IntegerRem, 10, std::pair{-9, 9}},     {P::IntegerRem, -10, std::pair{-9, 9}},
      {P::IntegerMod, 1, std::pair{0, 0}},       {P::IntegerMod, 0, std::nullopt},
      {P::IntegerMod, INT64_MIN, std::nullopt},  {P::IntegerPlus, 7, std::nullopt},
      {P::IntegerDiv, 7, std::nullopt},
  };
  for (const Case& c : cases) {
    KnownRanges ranges;
    ranges.after(ins::CallPredefined2sTo1sChecked{c.op, loc(0), imm(static_cast<std::uint64_t>(c.divisor)),
                                                  site(), LocalIndex{1}});
    EXPECT_EQ(range_of(ranges, 1), c.range) << static_cast<int>(c.op) << " by " << c.divisor;
    EXPECT_EQ(range_of(ranges, 0), std::nullopt);
  }
  // A divisor in a local proves nothing.
  KnownRanges ranges;
  ranges.after(ins::CallPredefined2sTo1s{P::IntegerMod, loc(0), loc(2), LocalIndex{1}});
  EXPECT_EQ(range_of(ranges, 1), std::nullopt);
}

TEST(KnownRanges, ALoadOfFewerThanEightBytesHasTheRangeOfItsWidth) {
  using A = mir::AccessType;
  using Range = std::optional<std::pair<std::int64_t, std::int64_t>>;
  struct Case {
    A access;
    Range range;
  };
  const Case cases[] = {
      {A::U8, std::pair{0, 255}},
      {A::I8, std::pair{-128, 127}},
      {A::U16, std::pair{0, 65535}},
      {A::I16, std::pair{-32768, 32767}},
      {A::U32, std::pair{0, 4294967295}},
      {A::I32, std::pair{-2147483648, 2147483647}},
      {A::U64, std::nullopt},
  };
  for (const Case& c : cases) {
    KnownRanges ranges;
    ranges.after(ins::Load{loc(0), c.access, LocalIndex{1}});
    EXPECT_EQ(range_of(ranges, 1), c.range) << static_cast<int>(c.access);
    ranges.after(ins::IndexLookupScalar{{loc(2), loc(3)}, loc(4), c.access, site(), LocalIndex{5}});
    EXPECT_EQ(range_of(ranges, 5), c.range) << static_cast<int>(c.access);
    EXPECT_EQ(range_of(ranges, 1), c.range) << static_cast<int>(c.access);
  }
  KnownRanges ranges;
  ranges.after(ins::IndexLookupScalar{{loc(2), loc(3)}, loc(4), A::U8, site(), LocalIndex{5}});
  // Loading into the local again with eight bytes forgets the range.
  ranges.after(ins::Load{loc(0), A::U64, LocalIndex{5}});
  EXPECT_EQ(range_of(ranges, 5), std::nullopt);
}

TEST(KnownRanges, CopiesCarryTheFactAndOtherWritesForgetIt) {
  KnownRanges ranges;
  ranges.after(ins::CallPredefined2sTo1s{P::IntegerMod, loc(0), imm(16), LocalIndex{1}});
  ranges.after(ins::CopyScalar{loc(1), LocalIndex{2}});
  EXPECT_EQ(range_of(ranges, 2), (std::pair<std::int64_t, std::int64_t>{0, 15}));
  ranges.after(ins::CopyScalar{imm(5), LocalIndex{3}});
  EXPECT_EQ(range_of(ranges, 3), (std::pair<std::int64_t, std::int64_t>{5, 5}));
  // Writing 1 again with a sum forgets its range and leaves the copy's.
  ranges.after(ins::CallPredefined2sTo1sChecked{P::IntegerPlus, loc(1), imm(1), site(), LocalIndex{1}});
  EXPECT_EQ(range_of(ranges, 1), std::nullopt);
  EXPECT_EQ(range_of(ranges, 2), (std::pair<std::int64_t, std::int64_t>{0, 15}));
  // A copy from a local without a fact forgets the target's.
  ranges.after(ins::CopyScalar{loc(1), LocalIndex{2}});
  EXPECT_EQ(range_of(ranges, 2), std::nullopt);
  // A signal read writes its result as a value: the fact goes.
  ranges.after(ins::SignalPropertyScalar{loc(9), mir::SignalPropertyKind::Value, LocalIndex{3}});
  EXPECT_EQ(range_of(ranges, 3), std::nullopt);
  ranges.clear();
  EXPECT_EQ(ranges.of(imm(4))->low, 4);
  EXPECT_EQ(range_of(ranges, 2), std::nullopt);
}

}  // namespace
}  // namespace jit::test
