// Concatenations of static length give the same results and errors with the JIT off, on and eager, and the
// native code computes the cases of constant layouts itself.
#include <gtest/gtest.h>

#include <memory>

#include "jit/jit_test_support.h"
#include "jit/native_modes_agree.h"
#include "jit/translate/concatenation.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/concatenate.h"
#include "runtime/interpreter/layouts.h"

namespace jit::test {
namespace {

using P = mir::Predefined2sTo1s;
using mir::AccessType;

struct Side {
  bool array = true;
  std::int32_t length = 1;  // of an array
};

struct Shape {
  AccessType access = AccessType::U8;  // of the elements: U8, U16, I32 or U64
  Side left, right;
  mir::layouts::DiscreteLayout index{0, 0x7FFFFFFF, true, AccessType::U64};
  std::uint32_t capacity = 0;  // of the frame buffer; none when 0
};

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

std::uint64_t width_of(AccessType access) {
  switch (access) {
    case AccessType::U8:
      return 1;
    case AccessType::U16:
      return 2;
    case AccessType::I32:
      return 4;
    default:
      return 8;
  }
}

// Results 0 to 4: the result's 'LEFT, 'RIGHT, 'LENGTH, 'ASCENDING and the sum of each element times its
// position from 1. Array k holds 16 * (k + 1) + j at position j, a scalar k the value 100 + k; the arrays
// run (length - 1 downto 0) and the elements span their whole access width. `made` receives the
// concatenation.
Program concatenation_program(const Shape& shape, std::shared_ptr<ins::Concatenate> made) {
  return {[shape, made](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            std::uint64_t width = width_of(shape.access);
            auto element = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
            mir::layouts::write_layout(element.pointer,
                                       mir::layouts::DiscreteLayout{0, 100000, true, shape.access});
            auto index = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
            mir::layouts::write_layout(index.pointer, shape.index);
            mir::ConcatOperand sides[2];
            std::int64_t count = 0;
            for (int k = 0; k < 2; ++k) {
              const Side& side = k == 0 ? shape.left : shape.right;
              if (!side.array) {
                sides[k] = mir::ConcatOperand::of_scalar(imm(100 + k));
                ++count;
                continue;
              }
              std::uint64_t bytes = static_cast<std::uint64_t>(side.length) * width;
              auto values = module.read_only_heap.allocate(bytes + 8, 3).value();
              for (std::int32_t j = 0; j < side.length; ++j) {
                std::uint64_t value = 16 * (k + 1) + j;
                std::memcpy(values.pointer + j * width, &value, width);
              }
              auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
              mir::layouts::write_layout(
                  layout.pointer,
                  mir::layouts::ArrayLayout{side.length - 1, 0, -static_cast<std::int64_t>(width), 2 * bytes,
                                            read_only(element.offset)});
              sides[k] =
                  mir::ConcatOperand::array({imm(read_only(values.offset)), imm(read_only(layout.offset))});
              count += side.length;
            }
            std::optional<mir::FrameBuffer> buffer;
            if (shape.capacity != 0) buffer = mir::FrameBuffer{LocalIndex{9}, shape.capacity};
            *made = ins::Concatenate{sides[0],
                                     sides[1],
                                     imm(read_only(index.offset)),
                                     imm(read_only(element.offset)),
                                     site(9),
                                     {{LocalIndex{5}, LocalIndex{6}}, buffer}};
            // Locals: 5 and 6 the result, 7 an element's address, 8 its value.
            std::vector<Instruction> body = {
                *made,
                ins::ArrayAttribute{loc(6), mir::ArrayAttributeKind::Left, LocalIndex{0}},
                ins::ArrayAttribute{loc(6), mir::ArrayAttributeKind::Right, LocalIndex{1}},
                ins::ArrayAttribute{loc(6), mir::ArrayAttributeKind::Length, LocalIndex{2}},
                ins::ArrayAttribute{loc(6), mir::ArrayAttributeKind::Ascending, LocalIndex{3}},
                ins::CopyScalar{imm(0), LocalIndex{4}}};
            for (std::int64_t j = 0; j < count; ++j) {
              body.push_back(ins::OffsetPointer{loc(5), imm(j * width), LocalIndex{7}});
              body.push_back(ins::Load{loc(7), shape.access, LocalIndex{8}});
              body.push_back(ins::CallPredefined2sTo1s{P::IntegerMul, loc(8), imm(j + 1), LocalIndex{8}});
              body.push_back(ins::CallPredefined2sTo1s{P::IntegerPlus, loc(4), loc(8), LocalIndex{4}});
            }
            body.push_back(ins::ResetTsp{});
            body.push_back(ins::Return{});
            std::uint32_t locals = 9 + (buffer ? buffer->words() : 0);
            std::uint32_t f = define(module, 0, 5, locals, std::move(body));
            native.push_back(f);
            return define(module, 0, 5, 5,
                          {call(f, {}, {0, 1, 2, 3, 4}), call(f, {}, {0, 1, 2, 3, 4}), ins::Return{}});
          },
          {}};
}

struct Case {
  std::string name;
  Shape shape;
  bool inline_form;                   // whether the native code computes it itself
  std::vector<std::uint64_t> bounds;  // 'LEFT, 'RIGHT, 'LENGTH and 'ASCENDING; none for an error
  std::string error;
};

// The sum of the elements times their positions: those of the left operand, then the right's.
std::uint64_t expected_sum(const Shape& shape) {
  std::uint64_t total = 0;
  std::uint64_t position = 1;
  for (std::uint64_t k = 0; k < 2; ++k) {
    const Side& side = k == 0 ? shape.left : shape.right;
    if (!side.array) {
      total += (100 + k) * position++;
      continue;
    }
    for (std::int32_t j = 0; j < side.length; ++j) total += (16 * (k + 1) + j) * position++;
  }
  return total;
}

std::vector<Case> cases() {
  using D = mir::layouts::DiscreteLayout;
  using runtime::interpreter::ARRAY_BOUND_ERROR;
  using runtime::interpreter::array_ops::CONCATENATION_BOUND_ERROR;
  const Side scalar{false, 0};
  const D natural{0, 0x7FFFFFFF, true, AccessType::U64};
  const D downto{9, -9, false, AccessType::U64};
  const auto minus = [](std::int64_t value) { return static_cast<std::uint64_t>(value); };
  return {
      {"slice & element", {AccessType::U8, {true, 3}, scalar, natural}, true, {0, 3, 4, 1}, ""},
      {"element & slice", {AccessType::U8, scalar, {true, 2}, natural}, true, {0, 2, 3, 1}, ""},
      {"slice & slice", {AccessType::U8, {true, 2}, {true, 3}, natural}, true, {0, 4, 5, 1}, ""},
      {"element & element", {AccessType::U8, scalar, scalar, natural}, true, {0, 1, 2, 1}, ""},
      {"null slice & element", {AccessType::U8, {true, 0}, scalar, natural}, true, {0, 0, 1, 1}, ""},
      {"slice & null slice", {AccessType::U8, {true, 2}, {true, 0}, natural}, true, {0, 1, 2, 1}, ""},
      // Two null arrays answer the right one itself, (-1 downto 0); left to the helper.
      {"null slice & null slice",
       {AccessType::U8, {true, 0}, {true, 0}, natural},
       false,
       {minus(-1), 0, 0, 0},
       ""},
      {"descending index subtype", {AccessType::U8, {true, 3}, scalar, downto}, true, {9, 6, 4, 0}, ""},
      {"at the index subtype's end",
       {AccessType::U8, {true, 18}, scalar, downto},
       true,
       {9, minus(-9), 19, 0},
       ""},
      {"past the index subtype's end",
       {AccessType::U8, {true, 19}, scalar, downto},
       false,
       {},
       std::string(CONCATENATION_BOUND_ERROR)},
      {"null index subtype",
       {AccessType::U8, {true, 1}, scalar, D{1, 0, true, AccessType::U64}},
       false,
       {},
       std::string(CONCATENATION_BOUND_ERROR)},
      {"bound past 32 bits",
       {AccessType::U8, {true, 1}, scalar, D{0x7FFFFFFF, 0x80000000ll, true, AccessType::U64}},
       false,
       {},
       ARRAY_BOUND_ERROR},
      {"16-bit elements", {AccessType::U16, {true, 5}, scalar, natural}, true, {0, 5, 6, 1}, ""},
      {"32-bit elements", {AccessType::I32, scalar, {true, 3}, natural}, true, {0, 3, 4, 1}, ""},
      {"64-bit elements", {AccessType::U64, {true, 2}, {true, 2}, natural}, true, {0, 3, 4, 1}, ""},
      {"in the frame buffer", {AccessType::U8, {true, 31}, scalar, natural, 32}, true, {0, 31, 32, 1}, ""},
      {"frame buffer too small", {AccessType::U8, {true, 31}, scalar, natural, 31}, true, {0, 31, 32, 1}, ""},
      {"past the inline move, in the frame buffer",
       {AccessType::I32, {true, 17}, {true, 16}, natural, 256},
       true,
       {0, 32, 33, 1},
       ""},
      {"past the inline move, on the temp stack",
       {AccessType::U8, {true, 65}, {true, 7}, natural},
       true,
       {0, 71, 72, 1},
       ""}};
}

TEST(JitConcatenation, OffOnAndEagerAgree) {
  for (Case& c : cases()) {
    SCOPED_TRACE(c.name);
    auto made = std::make_shared<ins::Concatenate>();
    Program program = concatenation_program(c.shape, made);
    ProgramRun off(program, {Mode::Off, 1, 1});
    EXPECT_EQ(translate::static_concatenation(off.module(), *made).has_value(), c.inline_form);
    Outcome expected = off.run();
    if (c.bounds.empty()) {
      EXPECT_EQ(expected.errors, std::vector<std::string>{c.error});
    } else {
      std::vector<std::uint64_t> values = c.bounds;
      values.push_back(expected_sum(c.shape));
      EXPECT_EQ(expected.values, values) << expected;
    }

    expect_native_modes_agree(program, expected);
  }
}

}  // namespace
}  // namespace jit::test
