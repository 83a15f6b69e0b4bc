// TO_UNSIGNED, TO_SIGNED and RESIZE with sizes known only at run time, and "+", "-" and "<" on their
// results, give the same answers and warnings with the JIT off, on and eager, and the answers numeric_std
// defines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "jit/jit_test_support.h"
#include "jit/native_modes_agree.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::test {
namespace {

using K = mir::NumericOperandKind;
using S = mir::NumericSign;
__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

struct Case {
  S sign = S::Unsigned;
  std::int64_t k = 0;   // the integer converted and subtracted
  std::uint32_t m = 0;  // the conversion's size
  std::uint32_t r = 0;  // the size of the RESIZE of the conversion
};

std::string name_of(const Case& c) {
  return std::string(c.sign == S::Signed ? "signed" : "unsigned") + " k=" + std::to_string(c.k) +
         " m=" + std::to_string(c.m) + " r=" + std::to_string(c.r);
}

u128 mask(std::uint32_t n) { return n >= 128 ? ~u128{0} : (u128{1} << n) - 1; }

// The number that the low n bits stand for: zero- or sign-extended.
i128 extend(u128 bits, std::uint32_t n, S sign) {
  bits &= mask(n);
  if (sign == S::Signed && n != 0 && ((bits >> (n - 1)) & 1) != 0) bits |= ~mask(n);
  return static_cast<i128>(bits);
}

// The expected results, as bits of their lengths.
struct Expected {
  u128 v, resized, sum, difference;
  bool less;
};

Expected expected(const Case& c) {
  Expected e{};
  e.v = static_cast<u128>(static_cast<i128>(c.k)) & mask(c.m);
  i128 v = extend(e.v, c.m, c.sign);
  if (c.sign == S::Signed && c.r != 0 && c.r < c.m)  // the sign, then the rightmost r - 1 elements
    e.resized = ((e.v >> (c.m - 1)) << (c.r - 1)) | (e.v & mask(c.r - 1));
  else
    e.resized = static_cast<u128>(v) & mask(c.r);
  i128 resized = extend(e.resized, c.r, c.sign);
  e.sum = static_cast<u128>(v + resized) & mask(std::max(c.m, c.r));
  e.difference = static_cast<u128>(resized - c.k) & mask(c.r);
  e.less = resized < v;
  return e;
}

// TO_INTEGER (w), when it lies in the 32-bit integers.
std::optional<std::int64_t> integer_of(const Case& c) {
  if (c.r == 0) return std::nullopt;
  i128 value = extend(expected(c).resized, c.r, c.sign);
  if (value < -i128{0x80000000ll} || value > 0x7FFFFFFF) return std::nullopt;
  return static_cast<std::int64_t>(value);
}
bool fits_integer(const Case& c) { return integer_of(c).has_value(); }

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

// A std_ulogic vector (n - 1 downto 0) of the low n bits on the read-only heap, as a base and a layout.
std::pair<ScalarSource, ScalarSource> vector_of(runtime::module::Module& module, u128 bits, std::uint32_t n) {
  auto values = module.read_only_heap.allocate(n + 8, 3).value();
  for (std::uint32_t j = 0; j < n; ++j)
    values.pointer[j] = static_cast<std::byte>(2 + ((bits >> (n - 1 - j)) & 1));
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  mir::layouts::write_layout(
      layout.pointer,
      mir::layouts::ArrayLayout{static_cast<std::int32_t>(n) - 1, 0, -1, 2 * std::uint64_t{n},
                                read_only(module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic))});
  return {imm(read_only(values.offset)), imm(read_only(layout.offset))};
}

// Parameters 0 to 2: k, m and r. v = TO_xxx (k, m) and w = RESIZE (v, r) on the temp stack, s = v + w in a
// frame buffer, d = w - k on the temp stack. Results 3 to 12: the left bound of v and v = its expected
// value, the same for w, s and d, w < v, and TO_INTEGER (w) where it fits an integer (else 0).
Program sized_program(const Case& c) {
  return {[c](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            Expected e = expected(c);
            K integer = c.sign == S::Signed ? K::Integer : K::Natural;
            auto numeric = [&](mir::NumericOpTag tag, K left, K right) {
              return mir::IeeeBuiltin::of(mir::NumericBuiltin{{tag}, c.sign, left, right});
            };
            auto on_temp = [](std::uint32_t base) {
              return mir::IeeeResult::of_array({{LocalIndex{base}, LocalIndex{base + 1}}, std::nullopt});
            };
            // The left bound of a result into `left`, and whether it equals its expected value into the next.
            auto check = [&](std::uint32_t base, u128 bits, std::uint32_t n, std::uint32_t left,
                             std::vector<Instruction>& body) {
              body.push_back(ins::OffsetPointer{loc(base + 1), imm(8), LocalIndex{21}});
              body.push_back(ins::Load{loc(21), mir::AccessType::I32, LocalIndex{left}});
              auto [value, layout] = vector_of(module, bits, std::max<std::uint32_t>(n, 1));
              body.push_back(ins::CallIeee{numeric(mir::NumericOpTag::Eq, K::Vector, K::Vector),
                                           {loc(base), loc(base + 1), value, layout},
                                           site(8),
                                           mir::IeeeResult::of_scalar(LocalIndex{left + 1})});
            };
            std::vector<Instruction> body = {
                ins::CallIeee{numeric(mir::NumericOpTag::ToVector, integer, K::Natural),
                              {loc(0), loc(1)},
                              site(7),
                              on_temp(13)},
                ins::CallIeee{numeric(mir::NumericOpTag::Resize, K::Vector, K::Natural),
                              {loc(13), loc(14), loc(2)},
                              site(7),
                              on_temp(15)},
                ins::CallIeee{numeric(mir::NumericOpTag::Add, K::Vector, K::Vector),
                              {loc(13), loc(14), loc(15), loc(16)},
                              site(7),
                              mir::IeeeResult::of_array(
                                  {{LocalIndex{17}, LocalIndex{18}}, mir::FrameBuffer{LocalIndex{22}, 72}})},
                ins::CallIeee{numeric(mir::NumericOpTag::Sub, K::Vector, integer),
                              {loc(15), loc(16), loc(0)},
                              site(7),
                              on_temp(19)},
                ins::CallIeee{numeric(mir::NumericOpTag::Lt, K::Vector, K::Vector),
                              {loc(15), loc(16), loc(13), loc(14)},
                              site(7),
                              mir::IeeeResult::of_scalar(LocalIndex{11})},
            };
            if (fits_integer(c))
              body.push_back(ins::CallIeee{numeric(mir::NumericOpTag::ToInteger, K::Vector, K::None),
                                           {loc(15), loc(16)},
                                           site(7),
                                           mir::IeeeResult::of_scalar(LocalIndex{12})});
            else
              body.push_back(ins::CopyScalar{imm(0), LocalIndex{12}});
            check(13, e.v, c.m, 3, body);
            check(15, e.resized, c.r, 5, body);
            check(17, e.sum, std::max(c.m, c.r), 7, body);
            check(19, e.difference, c.r, 9, body);
            body.push_back(ins::ResetTsp{});
            body.push_back(ins::Return{});
            std::uint32_t f = define(module, 3, 10, 36, std::move(body));
            native.push_back(f);
            std::vector<std::uint32_t> results = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            return define(module, 3, 10, 13,
                          {call(f, {loc(0), loc(1), loc(2)}, results),
                           call(f, {loc(0), loc(1), loc(2)}, results), ins::Return{}});
          },
          {static_cast<std::uint64_t>(c.k), c.m, c.r}};
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (std::uint32_t m : {1u, 7u, 8u, 31u, 32u, 33u, 63u, 64u, 65u}) {
    std::int64_t top = m >= 32 ? 0x7FFFFFFF : (std::int64_t{1} << m) - 1;
    std::int64_t low = m >= 32 ? -0x80000000ll : -(std::int64_t{1} << (m - 1));
    std::int64_t high = m >= 32 ? 0x7FFFFFFF : (std::int64_t{1} << (m - 1)) - 1;
    // Widened, kept and truncated; the widest fits one word only up to 64.
    for (std::uint32_t r : {m + 3, m, m > 5 ? 5u : 1u}) {
      for (std::int64_t k : {std::int64_t{0}, top}) all.push_back({S::Unsigned, k, m, r});
      for (std::int64_t k : {low, high, std::int64_t{-1}}) all.push_back({S::Signed, k, m, r});
    }
  }
  // Values that do not fit warn and truncate.
  for (std::uint32_t m : {1u, 7u, 8u, 31u}) {
    all.push_back({S::Unsigned, std::int64_t{1} << m, m, m + 1});
    all.push_back({S::Signed, -(std::int64_t{1} << m), m, m});
  }
  return all;
}

TEST(JitIeeeSized, OffOnAndEagerAgree) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(name_of(c));
    Program program = sized_program(c);
    ProgramRun off(program, {Mode::Off, 1, 1});
    Outcome expected_outcome = off.run();
    Expected e = expected(c);
    std::uint64_t sum_left = std::max(c.m, c.r) - 1;
    EXPECT_EQ(expected_outcome.values,
              (std::vector<std::uint64_t>{c.m - 1, 1, c.r - 1, 1, sum_left, 1, c.r - 1, 1, e.less ? 1u : 0u,
                                          static_cast<std::uint64_t>(integer_of(c).value_or(0))}))
        << expected_outcome;

    expect_native_modes_agree(program, expected_outcome);
  }
}

// A null size gives null results: the relations on them warn and answer false, in every mode alike.
TEST(JitIeeeSized, NullSizesAgree) {
  for (Case c : {Case{S::Unsigned, 5, 0, 3}, Case{S::Signed, -5, 3, 0}, Case{S::Unsigned, 0, 0, 0}}) {
    SCOPED_TRACE(name_of(c));
    Program program = sized_program(c);
    ProgramRun off(program, {Mode::Off, 1, 1});
    Outcome expected_outcome = off.run();
    ASSERT_TRUE(expected_outcome.values) << expected_outcome;
    EXPECT_FALSE(expected_outcome.reports.empty());
    ProgramRun eager(program, {Mode::Eager, 1000, 1});
    EXPECT_EQ(eager.run(), expected_outcome);
    EXPECT_EQ(eager.run(), expected_outcome);
    ProgramRun on(program, {Mode::On, 1, 1});
    EXPECT_EQ(on.run(), expected_outcome);
    on.settle();
    EXPECT_EQ(on.run(), expected_outcome);
  }
}

}  // namespace
}  // namespace jit::test
