// The default value, and a scalar filling a range of indexes, written over a composite whose layout is known
// only at run time are the same with the JIT off, on and eager: 'U' in each element of a std_ulogic vector
// of any length and direction, the elements' left values for vectors of other elements, the filled range of
// a vector of one-byte elements, a null range and an index outside the range (an error); the bytes around
// the target are left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jit/jit_test_support.h"
#include "jit/native_modes_agree.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::test {
namespace {

using runtime::module::BuiltinLayout;

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

// A vector of n elements indexed from 3 (3 to n + 2, or n + 2 downto 3); a fill of the indexes from
// `left` to `right` with `value`, or the default value without them.
struct Case {
  std::uint32_t n = 0;
  bool ascending = false;
  BuiltinLayout element = BuiltinLayout::StdUlogic;
  std::optional<std::pair<std::int64_t, std::int64_t>> fill;
  std::uint64_t value = 3;
};

// Words of the frame filled with a pattern, the target placed one byte past the first word's start, written
// through a layout passed in as a parameter, then every word read.
Program default_program(const Case& c) {
  return {[c](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint32_t width = c.element == BuiltinLayout::Positive ? 4 : 1;
            std::uint32_t words = (c.n * width + 1) / 8 + 2;
            std::uint32_t results = words;
            std::uint32_t scratch = 1 + results;  // after the parameter and the results
            std::uint32_t pattern = scratch + 1;
            std::uint32_t storage = pattern + 1;
            std::vector<Instruction> body;
            body.push_back(ins::LoadFramePointer{LocalIndex{scratch}});
            body.push_back(ins::CopyScalar{imm(0xA5A5A5A5A5A5A5A5ull), LocalIndex{pattern}});
            auto at = [&](std::uint32_t word, std::uint32_t extra, std::uint32_t result) {
              body.push_back(ins::LoadFramePointer{LocalIndex{result}});
              body.push_back(
                  ins::OffsetPointer{loc(result), imm(8 * (storage + word) + extra), LocalIndex{result}});
            };
            for (std::uint32_t k = 0; k < words; ++k) {
              at(k, 0, scratch);
              body.push_back(ins::Store{LocalIndex{pattern}, loc(scratch), mir::AccessType::U64});
            }
            at(0, 1, scratch);
            if (c.fill)
              body.push_back(ins::FillScalar{imm(c.value),
                                             {loc(scratch), loc(0)},
                                             imm(static_cast<std::uint64_t>(c.fill->first)),
                                             imm(static_cast<std::uint64_t>(c.fill->second)),
                                             site(1)});
            else
              body.push_back(ins::DefaultInit{{loc(scratch), loc(0)}});
            for (std::uint32_t k = 0; k < words; ++k) {
              at(k, 0, scratch);
              body.push_back(ins::Load{loc(scratch), mir::AccessType::U64, LocalIndex{1 + k}});
            }
            body.push_back(ins::Return{});
            std::uint32_t f = define(module, 1, results, storage + words, std::move(body));
            native.push_back(f);
            auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
            std::int32_t top = static_cast<std::int32_t>(c.n) + 2;
            std::int32_t stride = static_cast<std::int32_t>(width);
            mir::layouts::write_layout(
                layout.pointer, mir::layouts::ArrayLayout{c.ascending ? 3 : top, c.ascending ? top : 3,
                                                          c.ascending ? stride : -stride,
                                                          2 * std::uint64_t{c.n} + (c.ascending ? 1 : 0),
                                                          read_only(module.builtin_layout(c.element))});
            std::vector<std::uint32_t> slots;
            for (std::uint32_t k = 0; k < results; ++k) slots.push_back(k);
            return define(module, 0, results, results,
                          {call(f, {imm(read_only(layout.offset))}, slots), ins::Return{}});
          },
          {}};
}

TEST(JitDefaultInit, RunTimeLayoutsAgree) {
  for (std::uint32_t n : {0u, 1u, 2u, 7u, 8u, 9u, 15u, 16u, 17u, 64u, 100u}) {
    for (bool ascending : {false, true}) {
      for (BuiltinLayout element : {BuiltinLayout::StdUlogic, BuiltinLayout::Bit, BuiltinLayout::Positive}) {
        Case c{n, ascending, element};
        SCOPED_TRACE("n=" + std::to_string(n) + (ascending ? " ascending" : "") + " element " +
                     std::to_string(static_cast<int>(element)));
        Program program = default_program(c);
        ProgramRun off(program, {Mode::Off, 1, 1});
        Outcome expected = off.run();
        ASSERT_TRUE(expected.values) << expected;
        expect_native_modes_agree(program, expected);
      }
    }
  }
}

TEST(JitFillScalar, RunTimeLayoutsAgree) {
  for (std::uint32_t n : {1u, 2u, 7u, 8u, 9u, 17u, 64u, 100u}) {
    auto top = static_cast<std::int64_t>(n) + 2;
    for (bool ascending : {false, true}) {
      // The whole range, one index, all but the ends, a null range, and an index past each end.
      std::vector<std::pair<std::int64_t, std::int64_t>> ranges = {
          {3, top}, {3, 3}, {top, top}, {4, top - 1}, {top, 3}, {2, top}, {3, top + 1}};
      for (BuiltinLayout element : {BuiltinLayout::StdUlogic, BuiltinLayout::Bit, BuiltinLayout::Character,
                                    BuiltinLayout::Positive}) {
        for (auto [low, high] : ranges) {
          Case c{n, ascending, element, ascending ? std::pair{low, high} : std::pair{high, low}, 0x31};
          SCOPED_TRACE("n=" + std::to_string(n) + (ascending ? " ascending" : "") + " element " +
                       std::to_string(static_cast<int>(element)) + " from " + std::to_string(c.fill->first) +
                       " to " + std::to_string(c.fill->second));
          Program program = default_program(c);
          ProgramRun off(program, {Mode::Off, 1, 1});
          Outcome expected = off.run();
          expect_native_modes_agree(program, expected);
        }
      }
    }
  }
}

// 'U' is position 0: nine std_ulogic elements from the second byte on leave the first byte and the bytes
// past the tenth as they were.
TEST(JitDefaultInit, UlogicVectorGetsU) {
  Program program = default_program({9, false, BuiltinLayout::StdUlogic, std::nullopt});
  ProgramRun eager(program, {Mode::Eager, 1000, 1});
  Outcome outcome = eager.run();
  ASSERT_TRUE(outcome.values) << outcome;
  EXPECT_EQ((*outcome.values)[0], 0x00000000000000A5ull);
  EXPECT_EQ((*outcome.values)[1], 0xA5A5A5A5A5A50000ull);
}

}  // namespace
}  // namespace jit::test
