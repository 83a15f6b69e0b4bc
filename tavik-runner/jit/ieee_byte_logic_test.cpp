// The element-wise logic operations, `not`, the reductions, IS_X and TO_X01 of std_logic_1164 and
// numeric_std, and numeric_std's "-" and "abs" of signed vectors, on std_ulogic vectors give the same
// elements, bounds, warnings and errors with the JIT off, on and eager, for every pair of the nine values and
// lengths around the word sizes, of either direction, with constant layouts and with layouts known only at
// run time, the result in a frame buffer or on the temp stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jit/jit_test_support.h"
#include "jit/native_modes_agree.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"

namespace jit::test {
namespace {

using L = mir::LogicOp;

std::uint64_t read_only(std::uint64_t offset) {
  return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
}

// The elements (std_ulogic positions 0 to 8) on the read-only heap with a constant layout of their length.
std::pair<ScalarSource, ScalarSource> vector_of(runtime::module::Module& module,
                                                const std::vector<std::uint8_t>& elements, bool ascending) {
  auto n = static_cast<std::uint32_t>(elements.size());
  auto values = module.read_only_heap.allocate(n + 8, 3).value();
  for (std::uint32_t j = 0; j < n; ++j) values.pointer[j] = static_cast<std::byte>(elements[j]);
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3).value();
  std::int32_t top = static_cast<std::int32_t>(n) - 1;
  mir::layouts::write_layout(
      layout.pointer,
      mir::layouts::ArrayLayout{ascending ? 0 : top, ascending ? top : 0, ascending ? 1 : -1,
                                2 * std::uint64_t{n} + (ascending ? 1 : 0),
                                read_only(module.builtin_layout(runtime::module::BuiltinLayout::StdUlogic))});
  return {imm(read_only(values.offset)), imm(read_only(layout.offset))};
}

struct Case {
  std::string name;
  std::vector<std::uint8_t> a, b;
  bool ascending_b = false;
  std::uint8_t scalar = 3;  // of the logic operations of a vector and a scalar
  bool parameters = false;  // the vectors passed in as parameters, their layouts known only at run time
};

// The operands of a built-in: a and b, a alone, a and the scalar, the scalar and a; and whether it gives a
// scalar (a reduction).
enum class Operands { Vectors, Vector, VectorScalar, ScalarVector };
struct Operation {
  mir::IeeeBuiltin builtin;
  Operands operands = Operands::Vectors;
  bool scalar_result = false;
};

std::vector<Operation> operations() {
  std::vector<Operation> all;
  for (L op : {L::And, L::Or, L::Nand, L::Nor, L::Xor, L::Xnor}) {
    all.push_back({mir::IeeeBuiltin::of(mir::LogicBuiltin::binary(op))});
    all.push_back({mir::IeeeBuiltin::of(mir::LogicBuiltin::vector_scalar(op)), Operands::VectorScalar});
    all.push_back({mir::IeeeBuiltin::of(mir::LogicBuiltin::scalar_vector(op)), Operands::ScalarVector});
    all.push_back({mir::IeeeBuiltin::of(mir::LogicBuiltin::reduce(op)), Operands::Vector, true});
    for (mir::NumericSign sign : {mir::NumericSign::Unsigned, mir::NumericSign::Signed}) {
      all.push_back({mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Logic, op},
                                                              sign,
                                                              mir::NumericOperandKind::Vector,
                                                              mir::NumericOperandKind::Vector})});
      all.push_back({mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Reduce, op},
                                                              sign,
                                                              mir::NumericOperandKind::Vector,
                                                              mir::NumericOperandKind::None}),
                     Operands::Vector, true});
    }
  }
  all.push_back(
      {mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::Not)), Operands::Vector});
  all.push_back(
      {mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::IsX)), Operands::Vector, true});
  for (mir::NumericOpTag sign : {mir::NumericOpTag::Neg, mir::NumericOpTag::Abs})
    all.push_back({mir::IeeeBuiltin::of(mir::NumericBuiltin{{sign},
                                                            mir::NumericSign::Signed,
                                                            mir::NumericOperandKind::Vector,
                                                            mir::NumericOperandKind::None}),
                   Operands::Vector});
  all.push_back(
      {mir::IeeeBuiltin::of(mir::LogicBuiltin::map_to(mir::MapTarget::ToX01, mir::ElementKind::StdUlogic)),
       Operands::Vector});
  all.push_back({mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::IsX},
                                                          mir::NumericSign::Signed,
                                                          mir::NumericOperandKind::Vector,
                                                          mir::NumericOperandKind::None}),
                 Operands::Vector, true});
  all.push_back({mir::IeeeBuiltin::of(mir::NumericBuiltin{{mir::NumericOpTag::Not},
                                                          mir::NumericSign::Unsigned,
                                                          mir::NumericOperandKind::Vector,
                                                          mir::NumericOperandKind::None}),
                 Operands::Vector});
  return all;
}

// Each operation with an array result once into a frame buffer and once onto the temp stack; the results
// are, for each, the bounds of its layout and its elements, eight to a word where they fill one, else one
// to a word; a reduction's result is its element.
Program logic_program(const Case& c) {
  return {[c](runtime::testing::TestDesign& design, std::vector<std::uint32_t>& native) {
            auto& module = design.module();
            auto [a_value, a_value_layout] = vector_of(module, c.a, false);
            auto [b_value, b_value_layout] = vector_of(module, c.b, c.ascending_b);
            std::vector<ScalarSource> vectors = {a_value, a_value_layout, b_value, b_value_layout};
            std::uint32_t p = c.parameters ? 4 : 0;  // the locals of the parameters
            ScalarSource a = c.parameters ? loc(0) : a_value;
            ScalarSource a_layout = c.parameters ? loc(1) : a_value_layout;
            ScalarSource b = c.parameters ? loc(2) : b_value;
            ScalarSource b_layout = c.parameters ? loc(3) : b_value_layout;
            auto n = static_cast<std::uint32_t>(c.a.size());
            std::vector<Operation> all;
            for (const Operation& operation : operations()) {
              all.push_back(operation);
              if (!operation.scalar_result) all.push_back(operation);
            }
            std::uint32_t results = 0;
            for (const Operation& operation : all) results += operation.scalar_result ? 1 : 2 + n / 8 + n % 8;
            std::uint32_t scratch = p + results;
            std::uint32_t target = scratch + 1;
            std::uint32_t buffer = target + 2;
            std::uint32_t capacity = std::max<std::uint32_t>(8, (n + 7) / 8 * 8);
            std::vector<Instruction> body;
            std::uint32_t next = p;
            bool framed = false;
            for (std::uint32_t j = 0; j < all.size(); ++j) {
              const Operation& operation = all[j];
              std::vector<ScalarSource> arguments = {a, a_layout};
              if (operation.operands == Operands::Vectors) arguments.insert(arguments.end(), {b, b_layout});
              if (operation.operands == Operands::VectorScalar) arguments.push_back(imm(c.scalar));
              if (operation.operands == Operands::ScalarVector)
                arguments.insert(arguments.begin(), imm(c.scalar));
              if (operation.scalar_result) {
                body.push_back(ins::CallIeee{operation.builtin, std::move(arguments), site(j),
                                             mir::IeeeResult::of_scalar(LocalIndex{next++})});
                continue;
              }
              framed = !framed;
              std::optional<mir::FrameBuffer> frame;
              if (framed) frame = mir::FrameBuffer{LocalIndex{buffer}, capacity};
              body.push_back(ins::CallIeee{
                  operation.builtin, std::move(arguments), site(j),
                  mir::IeeeResult::of_array({{LocalIndex{target}, LocalIndex{target + 1}}, frame})});
              auto load = [&](std::uint32_t pointer, std::uint64_t offset, mir::AccessType access) {
                body.push_back(ins::OffsetPointer{loc(pointer), imm(offset), LocalIndex{scratch}});
                body.push_back(ins::Load{loc(scratch), access, LocalIndex{next++}});
              };
              load(target + 1, 8, mir::AccessType::I32);
              load(target + 1, 12, mir::AccessType::I32);
              for (std::uint32_t k = 0; k + 8 <= n; k += 8) load(target, k, mir::AccessType::U64);
              for (std::uint32_t k = n / 8 * 8; k < n; ++k) load(target, k, mir::AccessType::U8);
            }
            body.push_back(ins::ResetTsp{});
            body.push_back(ins::Return{});
            std::uint32_t f = define(module, p, results, buffer + 5 + capacity / 8, std::move(body));
            native.push_back(f);
            std::vector<std::uint32_t> slots;
            for (std::uint32_t j = 0; j < results; ++j) slots.push_back(j);
            std::vector<ScalarSource> arguments;
            if (c.parameters) arguments = vectors;
            return define(module, 0, results, results,
                          {call(f, arguments, slots), call(f, arguments, slots), ins::Return{}});
          },
          {}};
}

// Elements '0' and '1' by the bits of `bits`, or also 'L' and 'H' by the next bit, from the left.
std::vector<std::uint8_t> known(std::uint32_t n, std::uint64_t bits, bool weak) {
  std::vector<std::uint8_t> elements;
  for (std::uint32_t j = 0; j < n; ++j) {
    std::uint64_t bit = (bits >> (j % 61)) & 1;
    bool strong = !weak || ((bits >> ((j + 17) % 61)) & 1) == 0;
    elements.push_back(static_cast<std::uint8_t>((strong ? 2 : 6) + bit));
  }
  return elements;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (std::uint32_t n : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u, 33u, 63u, 64u, 65u, 130u}) {
    std::string length = " n=" + std::to_string(n);
    all.push_back({"zeros and ones" + length, known(n, 0x9E3779B97F4A7C15ull, false),
                   known(n, 0x00000000C2B2AE35ull, false)});
    all.push_back({"with L and H" + length, known(n, 0xC2B2AE3D27D4EB4Full, true),
                   known(n, 0x165667B19E3779F9ull, true), true, 6});
    all.push_back({"all ones" + length, known(n, ~0ull, false), known(n, ~0ull, true), false, 7});
    all.push_back({"all zeros" + length, known(n, 0, true), known(n, 0, false), false, 2});
    // Every pair of the nine values, where the length allows.
    std::vector<std::uint8_t> a, b;
    for (std::uint32_t j = 0; j < n; ++j) {
      a.push_back(static_cast<std::uint8_t>(j % 9));
      b.push_back(static_cast<std::uint8_t>((j / 9 + j) % 9));
    }
    all.push_back({"all values" + length, a, b, false, 1});
    // One metavalue, first or last, in either operand.
    Case first{"metavalue first" + length, known(n, 0x5555, false), known(n, 0x3333, false)};
    first.a.front() = 0;
    all.push_back(first);
    Case last{"metavalue last" + length, known(n, 0x5555, false), known(n, 0x3333, false)};
    last.a.back() = 8;
    last.b.back() = 4;
    all.push_back(last);
  }
  // Each scalar value beside known vectors.
  for (std::uint8_t scalar = 0; scalar < 9; ++scalar)
    for (std::uint32_t n : {9u, 64u})
      all.push_back({"scalar " + std::to_string(scalar) + " n=" + std::to_string(n),
                     known(n, 0x6A09E667F3BCC908ull, true), known(n, 0xBB67AE8584CAA73Bull, false), false,
                     scalar});
  return all;
}

void expect_cases_agree(bool parameters) {
  for (Case c : cases()) {
    c.parameters = parameters;
    SCOPED_TRACE(c.name);
    Program program = logic_program(c);
    ProgramRun off(program, {Mode::Off, 1, 1});
    Outcome expected = off.run();
    ASSERT_TRUE(expected.values) << expected;
    expect_native_modes_agree(program, expected);
  }
}

TEST(JitIeeeByteLogic, ConstantLayoutsAgree) { expect_cases_agree(false); }

TEST(JitIeeeByteLogic, RunTimeLayoutsAgree) { expect_cases_agree(true); }

// Operands of different lengths fail, and null ones give null results, alike in every mode.
TEST(JitIeeeByteLogic, LengthsAndNullsAgree) {
  for (const Case& c : {Case{"8 and 9", known(8, 5, false), known(9, 3, false)},
                        Case{"64 and 65", known(64, 5, false), known(65, 3, false)},
                        Case{"1 and 0", known(1, 1, false), {}}, Case{"null", {}, {}}}) {
    SCOPED_TRACE(c.name);
    Program program = logic_program(c);
    ProgramRun off(program, {Mode::Off, 1, 1});
    Outcome expected = off.run();
    expect_native_modes_agree(program, expected);
  }
}

// The byte-wise result of "and" on '0', '1', 'L' and 'H': 'L' counts as '0' and 'H' as '1'.
TEST(JitIeeeByteLogic, AndOfWeakValues) {
  Case c{"weak", {2, 3, 6, 7, 3, 7, 2, 6}, {3, 3, 7, 7, 6, 2, 2, 7}};
  Program program = logic_program(c);
  ProgramRun eager(program, {Mode::Eager, 1000, 1});
  Outcome outcome = eager.run();
  ASSERT_TRUE(outcome.values) << outcome;
  // std_logic_1164 "and" into the frame buffer: bounds 1 to 8, then the eight elements in one word, the
  // first lowest: '0', '1', '0', '1', '0', '0', '0', '0'.
  EXPECT_EQ((*outcome.values)[0], 1u);
  EXPECT_EQ((*outcome.values)[1], 8u);
  EXPECT_EQ((*outcome.values)[2], 0x0202020203020302ull);
}

}  // namespace
}  // namespace jit::test
