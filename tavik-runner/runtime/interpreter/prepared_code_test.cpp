#include "runtime/interpreter/prepared_code.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "memory/segmented_address.h"
#include "mir/ieee_builtin.h"
#include "mir/instruction.h"
#include "mir/layouts/records.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/entry.h"
#include "runtime/interpreter/interpreter_test_support.h"
#include "runtime/module/scope_tables.h"

namespace runtime::interpreter {
namespace {

using mir::Opcode;
using test::Assembler;
using test::byte_word;

std::uint32_t op2(mir::Predefined2sTo1s op) { return static_cast<std::uint32_t>(op); }
std::uint32_t op1(mir::Predefined1sTo1s op) { return static_cast<std::uint32_t>(op); }
std::uint16_t number(Opcode opcode) { return mir::opcode_number(opcode); }
std::uint16_t number(PreparedHandler handler) { return prepared_number(handler); }

// Prepares the assembled words with the pool entries and `locals` frame slots.
PreparedCode prepare(const std::vector<std::uint64_t>& pool, const std::vector<std::uint32_t>& words,
                     std::uint32_t locals) {
  return prepare_code(mir::Code::from_parts(pool, words), locals);
}

std::vector<std::uint32_t> header(Opcode opcode, std::initializer_list<std::uint32_t> fields) {
  std::vector<std::uint32_t> words{static_cast<std::uint32_t>(fields.size() + 1) << 16 | number(opcode)};
  words.insert(words.end(), fields);
  return words;
}

TEST(PreparedCode, CheckedFormsOnlyWhereEveryOperandAndLocalFits) {
  constexpr std::uint32_t K0 = mir::POOL_BIT;      // pool entry 0 (present)
  constexpr std::uint32_t K1 = mir::POOL_BIT | 1;  // pool entry 1 (absent)
  const std::uint32_t plus = op2(mir::Predefined2sTo1s::IntegerPlus);
  const std::uint32_t less = op2(mir::Predefined2sTo1s::IntegerLess);
  const std::uint32_t minus = op2(mir::Predefined2sTo1s::IntegerMinus);
  const std::uint32_t modulus = op2(mir::Predefined2sTo1s::IntegerMod);
  const std::uint32_t power = op2(mir::Predefined2sTo1s::IntegerExp);
  const std::uint32_t negate = op1(mir::Predefined1sTo1s::IntegerNegation);
  const std::uint32_t product = op2(mir::Predefined2sTo1s::FloatingMul);
  const std::uint32_t quotient = op2(mir::Predefined2sTo1s::FloatingDiv);
  const std::uint32_t at_least = op2(mir::Predefined2sTo1s::FloatingGreaterEqual);
  const std::uint32_t below = op2(mir::Predefined2sTo1s::FloatingLess);
  const std::uint32_t equal = op2(mir::Predefined2sTo1s::IntegerEquality);
  using Kind = mir::NumericOperandKind;
  auto descriptor = [](mir::NumericOpTag op, Kind left, Kind right) {
    mir::IeeeBuiltinBytes bytes = mir::to_bytes(
        mir::IeeeBuiltin::of(mir::NumericBuiltin{{op}, mir::NumericSign::Unsigned, left, right}));
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  };
  const std::uint32_t sum = descriptor(mir::NumericOpTag::Add, Kind::Vector, Kind::Natural);
  const std::uint32_t natural_sum = descriptor(mir::NumericOpTag::Add, Kind::Natural, Kind::Vector);
  const std::uint32_t vector_product = descriptor(mir::NumericOpTag::Mul, Kind::Vector, Kind::Natural);
  auto logic = [](mir::LogicBuiltin builtin) {
    mir::IeeeBuiltinBytes bytes = mir::to_bytes(mir::IeeeBuiltin::of(builtin));
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  };
  const std::uint32_t vector_xor = logic(mir::LogicBuiltin::binary(mir::LogicOp::Xor));
  const std::uint32_t vector_and_scalar = logic(mir::LogicBuiltin::vector_scalar(mir::LogicOp::And));
  struct Case {
    const char* name;
    std::vector<std::uint32_t> words;
    std::uint16_t handler;
  };
  const Case cases[] = {
      {"copy", header(Opcode::CopyScalar, {K0, 1}), number(PreparedHandler::CopyScalar)},
      {"copy to a local past the frame", header(Opcode::CopyScalar, {K0, 2}), number(Opcode::CopyScalar)},
      {"copy of an absent constant", header(Opcode::CopyScalar, {K1, 1}), number(Opcode::CopyScalar)},
      {"addition of locals", header(Opcode::CallPredefined2sTo1s, {plus, 0, 1, 1}),
       number(PreparedHandler::AddLocals)},
      {"addition of a constant", header(Opcode::CallPredefined2sTo1s, {plus, 0, K0, 1}),
       number(PreparedHandler::AddConstant)},
      {"addition to a constant", header(Opcode::CallPredefined2sTo1s, {plus, K0, 0, 1}),
       number(PreparedHandler::AddIntegers)},
      {"subtraction", header(Opcode::CallPredefined2sTo1s, {minus, 0, 1, 1}),
       number(PreparedHandler::Binary)},
      {"checked addition", header(Opcode::CallPredefined2sTo1sChecked, {plus, 0, K0, 9, 1}),
       number(PreparedHandler::CheckedPlus)},
      {"checked modulus", header(Opcode::CallPredefined2sTo1sChecked, {modulus, K0, 1, 9, 0}),
       number(PreparedHandler::CheckedMod)},
      {"checked modulus into a local past the frame",
       header(Opcode::CallPredefined2sTo1sChecked, {modulus, K0, 1, 9, 2}),
       number(Opcode::CallPredefined2sTo1sChecked)},
      {"checked exponentiation", header(Opcode::CallPredefined2sTo1sChecked, {power, 0, 1, 9, 1}),
       number(Opcode::CallPredefined2sTo1sChecked)},
      {"floating product", header(Opcode::CallPredefined2sTo1s, {product, 0, K0, 1}),
       number(PreparedHandler::FloatingMul)},
      {"floating quotient", header(Opcode::CallPredefined2sTo1s, {quotient, K0, 0, 1}),
       number(PreparedHandler::FloatingDiv)},
      {"floating product into a local past the frame",
       header(Opcode::CallPredefined2sTo1s, {product, 0, 1, 2}), number(Opcode::CallPredefined2sTo1s)},
      {"floating less-than branch", header(Opcode::BranchOn2s, {below, 0, K0, 1, 0}),
       number(PreparedHandler::BranchFloatingLess)},
      {"negated floating at-least branch", header(Opcode::BranchOn2s, {byte_word(at_least, 1), K0, 1, 1, 0}),
       number(PreparedHandler::BranchFloatingGreaterEqual)},
      {"negated equality branch", header(Opcode::BranchOn2s, {byte_word(equal, 1), 0, K0, 1, 0}),
       number(PreparedHandler::BranchEqual)},
      {"floating branch on an absent constant", header(Opcode::BranchOn2s, {below, 0, K1, 1, 0}),
       number(Opcode::BranchOn2s)},
      {"scalar index lookup", header(Opcode::IndexLookupScalar, {K0, K0, 0, 0, 6, 1}),
       number(PreparedHandler::IndexLookupScalar)},
      {"scalar index lookup into a local past the frame",
       header(Opcode::IndexLookupScalar, {K0, K0, 0, 0, 6, 2}), number(Opcode::IndexLookupScalar)},
      {"scalar index lookup of an absent layout", header(Opcode::IndexLookupScalar, {K0, K1, 0, 0, 6, 1}),
       number(Opcode::IndexLookupScalar)},
      {"addition from a local past the frame", header(Opcode::CallPredefined2sTo1s, {plus, 2, 0, 1}),
       number(Opcode::CallPredefined2sTo1s)},
      {"negation", header(Opcode::CallPredefined1sTo1s, {negate, 0, 1}), number(PreparedHandler::Unary)},
      {"less-than branch on locals", header(Opcode::BranchOn2s, {less, 0, 1, 1, 0}),
       number(PreparedHandler::LessLocals)},
      {"less-than branch on a constant", header(Opcode::BranchOn2s, {less, 0, K0, 1, 0}),
       number(PreparedHandler::LessConstant)},
      {"less-than branch of a constant", header(Opcode::BranchOn2s, {less, K0, 0, 1, 0}),
       number(PreparedHandler::BranchLess)},
      {"negated less-than branch", header(Opcode::BranchOn2s, {byte_word(less, 1), 0, K0, 1, 0}),
       number(PreparedHandler::BranchOnBinary)},
      {"unary branch", header(Opcode::BranchOn1s, {negate, 0, 1, 0}), number(PreparedHandler::BranchOnUnary)},
      {"branch", header(Opcode::Branch, {0, 1, 0}), number(PreparedHandler::Branch)},
      {"branch on a constant past the pool", header(Opcode::Branch, {0, K1, 0}), number(Opcode::Branch)},
      {"a word too many", header(Opcode::CopyScalar, {K0, 1, 0}), number(Opcode::CopyScalar)},
      {"return", header(Opcode::Return, {}), number(Opcode::Return)},
      {"vector + natural", header(Opcode::CallIeee, {sum, 3u << 16, 6, 1, 0, 1, 0, 0, K0, 0, K0}),
       number(PreparedHandler::IeeeIntegerSum)},
      {"natural + vector", header(Opcode::CallIeee, {natural_sum, 3u << 16, 6, 1, 0, 1, 0, 0, K0, 0, 1}),
       number(PreparedHandler::IeeeIntegerSum)},
      {"vector + natural to a local past the frame",
       header(Opcode::CallIeee, {sum, 3u << 16, 6, 1, 0, 2, 0, 0, K0, 0, K0}), number(Opcode::CallIeee)},
      {"vector + natural of an absent constant",
       header(Opcode::CallIeee, {sum, 3u << 16, 6, 1, 0, 1, 0, 0, K1, 0, K0}), number(Opcode::CallIeee)},
      {"vector + natural with an area past the frame",
       header(Opcode::CallIeee, {sum, 3u << 16, 6, 1, 0, 1, 8, 0, K0, 0, K0}), number(Opcode::CallIeee)},
      {"vector + natural to a scalar", header(Opcode::CallIeee, {sum, 3u << 16, 6, 0, 0, 1, 0, 0, K0, 0, K0}),
       number(Opcode::CallIeee)},
      {"vector * natural", header(Opcode::CallIeee, {vector_product, 3u << 16, 6, 1, 0, 1, 0, 0, K0, 0, K0}),
       number(Opcode::CallIeee)},
      {"vector xor vector", header(Opcode::CallIeee, {vector_xor, 4u << 16, 6, 1, 0, 1, 0, 0, K0, 0, K0, 1}),
       number(PreparedHandler::IeeeLogicVectors)},
      {"vector xor vector with an area past the frame",
       header(Opcode::CallIeee, {vector_xor, 4u << 16, 6, 1, 0, 1, 8, 0, K0, 0, K0, 1}),
       number(Opcode::CallIeee)},
      {"vector xor vector of a local past the frame",
       header(Opcode::CallIeee, {vector_xor, 4u << 16, 6, 1, 0, 1, 0, 0, K0, 0, K0, 2}),
       number(Opcode::CallIeee)},
      {"vector and scalar",
       header(Opcode::CallIeee, {vector_and_scalar, 3u << 16, 6, 1, 0, 1, 0, 0, K0, 0, 1}),
       number(Opcode::CallIeee)},
  };
  for (const Case& c : cases) {
    PreparedCode prepared = prepare({7}, c.words, 2);
    std::span<const std::uint32_t> words = prepared.code.words();
    ASSERT_EQ(words.size(), c.words.size() + 2) << c.name;
    EXPECT_EQ(words[0] & 0xFFFF, c.handler) << c.name;
    EXPECT_EQ(words[0] >> 16, c.words[0] >> 16) << c.name;
    // The constant forms hold their constant as its signed word index from the code: -1 for entry 0.
    bool constant_form = c.handler == number(PreparedHandler::AddConstant) ||
                         c.handler == number(PreparedHandler::LessConstant);
    for (std::size_t i = 1; i < c.words.size(); ++i)
      EXPECT_EQ(words[i], constant_form && i == 3 ? 0xFFFFFFFFu : c.words[i]) << c.name << " word " << i;
    EXPECT_EQ(words[c.words.size()], 1u << 16 | number(Opcode::Invalid)) << c.name;
    EXPECT_EQ(words[c.words.size() + 1] & 0xFFFF, number(PreparedHandler::BadTarget)) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(0), 7u) << c.name;
  }
}

// A Call whose callee, scope and arguments lie in the pool or the frame, whose results lie in the frame and
// whose length its counts give names a site of its own by a pool word; its site word moves there.
TEST(PreparedCode, CallsWithTheirFieldsInPlaceGetASite) {
  constexpr std::uint32_t K0 = mir::POOL_BIT;
  constexpr std::uint32_t K1 = mir::POOL_BIT | 1;
  constexpr std::uint32_t ABSENT = mir::ABSENT_WORD;
  struct Case {
    const char* name;
    std::vector<std::uint32_t> words;
    bool checked;
  };
  const Case cases[] = {
      {"a function", header(Opcode::Call, {K0, 1u | 1u << 16, ABSENT, 9, 0, 1}), true},
      {"a procedure of a constant and a local", header(Opcode::Call, {K0, 2u, ABSENT, 9, K0, 1}), true},
      {"a callee and a scope in locals", header(Opcode::Call, {0, 0u, 1, 9}), true},
      {"a result past the frame", header(Opcode::Call, {K0, 1u | 1u << 16, ABSENT, 9, 0, 2}), false},
      {"an argument past the pool", header(Opcode::Call, {K0, 1u, ABSENT, 9, K1}), false},
      {"a callee past the frame", header(Opcode::Call, {2, 0u, ABSENT, 9}), false},
      {"a scope past the frame", header(Opcode::Call, {K0, 0u, 2, 9}), false},
      {"a word more than its counts", header(Opcode::Call, {K0, 1u, ABSENT, 9, 0, 0}), false},
      {"a word less than its counts", header(Opcode::Call, {K0, 2u, ABSENT, 9, 0}), false},
  };
  for (const Case& c : cases) {
    PreparedCode prepared = prepare({7}, c.words, 2);
    std::span<const std::uint32_t> words = prepared.code.words();
    EXPECT_EQ(words[0] & 0xFFFF, c.checked ? number(PreparedHandler::Call) : number(Opcode::Call)) << c.name;
    // The other words stay; so does the site word of a plain Call.
    for (std::size_t i = 1; i < c.words.size(); ++i) {
      if (i == mir::ins::Call::SITE_WORD && c.checked) continue;
      EXPECT_EQ(words[i], c.words[i]) << c.name << " word " << i;
    }
    if (!c.checked) {
      EXPECT_EQ(prepared.call_sites, nullptr) << c.name;
      continue;
    }
    // The pool word after the code's own: -2 from the code.
    EXPECT_EQ(words[mir::ins::Call::SITE_WORD], static_cast<std::uint32_t>(-2)) << c.name;
    ASSERT_NE(prepared.call_sites, nullptr) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(1), reinterpret_cast<std::uintptr_t>(&prepared.call_sites[0]))
        << c.name;
    EXPECT_EQ(prepared.call_sites[0].site, 9u) << c.name;
    EXPECT_EQ(prepared.call_sites[0].generation, 0u) << c.name;
  }
  // Each call has a site of its own.
  std::vector<std::uint32_t> two = header(Opcode::Call, {K0, 0u, ABSENT, 4});
  std::vector<std::uint32_t> second = header(Opcode::Call, {K0, 0u, ABSENT, 5});
  two.insert(two.end(), second.begin(), second.end());
  PreparedCode prepared = prepare({7}, two, 1);
  EXPECT_EQ(prepared.code.pool_entry(2), reinterpret_cast<std::uintptr_t>(&prepared.call_sites[1]));
  EXPECT_EQ(prepared.call_sites[0].site, 4u);
  EXPECT_EQ(prepared.call_sites[1].site, 5u);
}

// A function is proven when all of its instructions are: the clock process `clk <= not clk after 5 ns` is;
// the same with a call's return, a local past the frame or a header of no kind is not.
TEST(PreparedCode, ProvenOnlyWhenEveryInstructionIs) {
  constexpr std::uint32_t K0 = mir::POOL_BIT;
  const std::uint32_t negate = op1(mir::Predefined1sTo1s::StdUlogicNot);
  auto clock = [&](std::uint32_t result) {
    std::vector<std::uint32_t> words = header(Opcode::SignalPropertyScoped, {K0, 1, 0, 2});
    for (const auto& more :
         {header(Opcode::CallPredefined1sTo1s, {negate, 2, result}),
          header(Opcode::ScheduleTransactionsScalarScoped, {K0, 0, 1, mir::ABSENT_WORD, 0, 1, K0}),
          header(Opcode::Wait, {0, 0, 0, 0, 0, 0})})
      words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  EXPECT_TRUE(prepare({5000000}, clock(1), 3).proven);
  EXPECT_FALSE(prepare({5000000}, clock(3), 3).proven);
  std::vector<std::uint32_t> returning = clock(1);
  returning.push_back(1u << 16 | number(Opcode::Return));
  EXPECT_FALSE(prepare({5000000}, returning, 3).proven);
  std::vector<std::uint32_t> unknown = clock(1);
  unknown.push_back(1u << 16 | 300);
  EXPECT_FALSE(prepare({5000000}, unknown, 3).proven);
  EXPECT_FALSE(prepare({}, {}, 3).proven);
}

TEST(PreparedCode, TargetsThatStartNoInstructionLeadToTheTrap) {
  Assembler a;
  a.emit(Opcode::Jump, {1});                                // @0, into its own field
  a.emit(Opcode::Jump, {21});                               // @2, to the Invalid after the code
  a.emit(Opcode::Jump, {0});                                // @4
  a.emit(Opcode::Wait, {0, 0, 0, 1, 2, 7});                 // @6, resumes inside itself
  a.emit(Opcode::Wait, {0, 0, 0, 1, 2, mir::ABSENT_WORD});  // @13, resumes after itself
  auto owner = module::Module::create({}).value();
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  const mir::Code& code = owner->functions.entry(0xFFFFFFFFu).code;
  PreparedCode prepared = prepare_code(code, 1);
  std::span<const std::uint32_t> out = prepared.code.words();
  const std::uint32_t end = code.word_count();
  ASSERT_EQ(end, 21u);
  EXPECT_EQ(out[1], end + 1);
  EXPECT_EQ(out[3], 21u);
  EXPECT_EQ(out[5], 0u);
  EXPECT_EQ(out[12], end + 1);
  EXPECT_EQ(out[19], mir::ABSENT_WORD);
  std::vector<bool> starts(end, false);
  for (std::uint32_t at : {0u, 2u, 4u, 6u, 13u, 20u}) starts[at] = true;
  EXPECT_EQ(prepared.starts, starts);
}

// A jump to its own start or before it closes a loop: its handler tests the stop word, the others do not.
TEST(PreparedCode, JumpsBackGetTheirOwnHandler) {
  Assembler a;
  a.emit(Opcode::Jump, {2});  // @0, forward
  a.emit(Opcode::Jump, {2});  // @2, to itself
  a.emit(Opcode::Jump, {0});  // @4, back
  a.emit(Opcode::Jump, {3});  // @6, back into a field: the trap
  auto owner = module::Module::create({}).value();
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  PreparedCode prepared = prepare_code(owner->functions.entry(0xFFFFFFFFu).code, 1);
  std::span<const std::uint32_t> out = prepared.code.words();
  EXPECT_EQ(out[0] & 0xFFFF, number(Opcode::Jump));
  EXPECT_EQ(out[2] & 0xFFFF, number(PreparedHandler::JumpBack));
  EXPECT_EQ(out[4] & 0xFFFF, number(PreparedHandler::JumpBack));
  EXPECT_EQ(out[6] & 0xFFFF, number(Opcode::Jump));
}

// A loop whose head is a wait suspends on every round: the jump back to it keeps the plain handler, the
// jump back past the wait to the code after it tests the stop word.
TEST(PreparedCode, JumpsBackToAWaitKeepThePlainHandler) {
  Assembler a;
  a.emit(Opcode::Wait, {1, a.constant(0), 0, 1, 4, mir::ABSENT_WORD});  // @0
  a.emit(Opcode::Jump, {0});                                            // @7, to the wait
  a.emit(Opcode::Jump, {7});                                            // @9, to the jump after it
  auto owner = module::Module::create({}).value();
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  PreparedCode prepared = prepare_code(owner->functions.entry(0xFFFFFFFFu).code, 1);
  std::span<const std::uint32_t> out = prepared.code.words();
  EXPECT_EQ(out[7] & 0xFFFF, number(Opcode::Jump));
  EXPECT_EQ(out[9] & 0xFFFF, number(PreparedHandler::JumpBack));
}

// A CheckSubtype of a constant scalar subtype on the read-only heap takes its bounds, low first, into two
// pool words after the code's own; a descending range gives the same low and high. A subtype elsewhere, an
// array subtype, a record past the heap or a local subtype keeps the plain handler. A copy of the checked
// value into a local after the check runs with it; the copy keeps its own handler.
TEST(PreparedCode, LookupsOfSetGlobalConstantsTakeTheirAddressesIntoThePool) {
  module::ScopeTables globals;
  module::grow_to(globals.constants, 1) = module::ConstantEntry{1, 64, 128};
  module::grow_to(globals.constants, 2) = module::ConstantEntry{0, 0, 0};
  constexpr std::uint32_t K1 = mir::POOL_BIT | 1;
  struct Case {
    const char* name;
    std::uint64_t id;
    std::uint32_t id_word;
    std::uint32_t layout_local;
    bool taken;
  };
  const Case cases[] = {
      {"set global", 0x7FFFFFFEu, K1, 1, true},
      {"global not set yet", 0x7FFFFFFDu, K1, 1, false},
      {"global past the table", 0x7FFFFFF0u, K1, 1, false},
      {"instance constant", 0xFFFFFFFEu, K1, 1, false},
      {"no entry", 0xFFFFFFFFu, K1, 1, false},
      {"ID in a local", 0x7FFFFFFEu, 0, 1, false},
      {"layout past the frame", 0x7FFFFFFEu, K1, 2, false},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint64_t> pool{7, c.id};
    const std::vector<std::uint32_t> words = header(Opcode::ConstantLookup, {c.id_word, 0, c.layout_local});
    PreparedCode prepared = prepare_code(mir::Code::from_parts(pool, words), 2, {}, &globals);
    std::span<const std::uint32_t> out = prepared.code.words();
    EXPECT_EQ(out[0] & 0xFFFF,
              c.taken ? number(PreparedHandler::SetConstant) : number(Opcode::ConstantLookup))
        << c.name;
    if (!c.taken) {
      EXPECT_EQ(out[1], c.id_word) << c.name;
      EXPECT_EQ(prepared.code.pool_count(), 2u) << c.name;
      continue;
    }
    EXPECT_EQ(static_cast<std::int32_t>(out[1]), -3) << c.name;
    ASSERT_EQ(prepared.code.pool_count(), 4u) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(2), memory::make_address(memory::Segment::ReadOnlyHeap, 64)) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(3), memory::make_address(memory::Segment::ReadOnlyHeap, 128))
        << c.name;
  }
  {
    // The element read after the lookup joins it when it reads the lookup's results of an array layout.
    std::vector<std::byte> heap(2 * mir::layouts::LAYOUT_RECORD_BYTES);
    mir::layouts::write_layout(heap.data(), mir::layouts::ArrayLayout{9, 3, -8, 0, 0});
    mir::layouts::write_layout(heap.data() + 40,
                               mir::layouts::DiscreteLayout{0, 9, true, mir::AccessType::I32});
    module::ScopeTables arrays;
    module::grow_to(arrays.constants, 1) = module::ConstantEntry{1, 64, 0};
    module::grow_to(arrays.constants, 2) = module::ConstantEntry{1, 64, 40};
    module::grow_to(arrays.constants, 3) = module::ConstantEntry{1, 64, 60};
    constexpr std::uint32_t U64 = static_cast<std::uint32_t>(mir::AccessType::U64);
    struct Joined {
      const char* name;
      std::uint64_t id;
      std::vector<std::uint32_t> index;
      bool joined;
    };
    const Joined joins[] = {
        {"element of the results", 0x7FFFFFFEu, header(Opcode::IndexLookupScalar, {0, 1, 2, U64, 0, 3}),
         true},
        {"other base", 0x7FFFFFFEu, header(Opcode::IndexLookupScalar, {2, 1, 2, U64, 0, 3}), false},
        {"other layout", 0x7FFFFFFEu, header(Opcode::IndexLookupScalar, {0, 2, 2, U64, 0, 3}), false},
        {"index past the frame", 0x7FFFFFFEu, header(Opcode::IndexLookupScalar, {0, 1, 4, U64, 0, 3}), false},
        {"result past the frame", 0x7FFFFFFEu, header(Opcode::IndexLookupScalar, {0, 1, 2, U64, 0, 4}),
         false},
        {"scalar layout", 0x7FFFFFFDu, header(Opcode::IndexLookupScalar, {0, 1, 2, U64, 0, 3}), false},
        {"record past the heap", 0x7FFFFFFCu, header(Opcode::IndexLookupScalar, {0, 1, 2, U64, 0, 3}), false},
        {"other kind", 0x7FFFFFFEu, header(Opcode::CopyScalar, {0, 3}), false},
    };
    for (const Joined& j : joins) {
      const std::vector<std::uint64_t> pool{7, j.id};
      std::vector<std::uint32_t> words = header(Opcode::ConstantLookup, {K1, 0, 1});
      words.insert(words.end(), j.index.begin(), j.index.end());
      PreparedCode prepared = prepare_code(mir::Code::from_parts(pool, words), 4, heap, &arrays);
      EXPECT_EQ(prepared.code.words()[0] & 0xFFFF,
                j.joined ? number(PreparedHandler::SetConstantElement) : number(PreparedHandler::SetConstant))
          << j.name;
      if (!j.joined) continue;
      EXPECT_EQ(prepared.code.words()[4] & 0xFFFF, number(PreparedHandler::IndexLookupScalar)) << j.name;
      ASSERT_EQ(prepared.code.pool_count(), 8u) << j.name;
      EXPECT_EQ(static_cast<std::int64_t>(prepared.code.pool_entry(4)), 3) << "low";
      EXPECT_EQ(static_cast<std::int64_t>(prepared.code.pool_entry(5)), 9) << "high";
      EXPECT_EQ(static_cast<std::int64_t>(prepared.code.pool_entry(6)), 9) << "left";
      EXPECT_EQ(static_cast<std::int64_t>(prepared.code.pool_entry(7)), -8) << "descending step";
    }
  }
  const std::vector<std::uint64_t> pool{7, 0x7FFFFFFEu};
  const std::vector<std::uint32_t> words = header(Opcode::ConstantLookup, {K1, 0, 1});
  EXPECT_EQ(prepare_code(mir::Code::from_parts(pool, words), 2).code.words()[0] & 0xFFFF,
            number(Opcode::ConstantLookup))
      << "without the global tables";
}

TEST(PreparedCode, RangeChecksOfConstantSubtypesTakeTheirBoundsIntoThePool) {
  std::vector<std::byte> heap(4 * mir::layouts::LAYOUT_RECORD_BYTES);
  mir::layouts::write_layout(heap.data(), mir::layouts::FpLayout{2.5, -1.0, false});
  mir::layouts::write_layout(heap.data() + 40,
                             mir::layouts::DiscreteLayout{-3, 9, true, mir::AccessType::I32});
  mir::layouts::write_layout(heap.data() + 80, mir::layouts::ArrayLayout{});
  auto on_heap = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, offset);
  };
  constexpr std::uint32_t K1 = mir::POOL_BIT | 1;
  struct Case {
    const char* name;
    std::uint64_t subtype;
    std::uint32_t subtype_word;
    std::uint16_t handler;
    std::uint64_t low;
    std::uint64_t high;
  };
  const Case cases[] = {
      {"descending real", on_heap(0), K1, number(PreparedHandler::CheckFloatingRange),
       std::bit_cast<std::uint64_t>(-1.0), std::bit_cast<std::uint64_t>(2.5)},
      {"ascending integer", on_heap(40), K1, number(PreparedHandler::CheckDiscreteRange),
       static_cast<std::uint64_t>(-3), 9},
      {"array", on_heap(80), K1, number(Opcode::CheckSubtype), 0, 0},
      {"record past the heap", on_heap(130), K1, number(Opcode::CheckSubtype), 0, 0},
      {"read-write heap", memory::make_address(memory::Segment::ReadWriteHeap, 0), K1,
       number(Opcode::CheckSubtype), 0, 0},
      {"local subtype", on_heap(0), 1, number(Opcode::CheckSubtype), 0, 0},
  };
  const std::vector<std::uint32_t> copy_of_checked = header(Opcode::CopyScalar, {0, 1});
  const std::vector<std::uint32_t> copy_of_other = header(Opcode::CopyScalar, {1, 0});
  const std::vector<std::uint32_t> copy_past_frame = header(Opcode::CopyScalar, {0, 2});
  const std::uint64_t real = on_heap(0);
  const std::uint64_t integer = on_heap(40);
  const std::pair<std::vector<std::uint32_t>, std::uint16_t> assignments[] = {
      {copy_of_checked, number(PreparedHandler::CheckFloatingRangeAndCopy)},
      {copy_of_other, number(PreparedHandler::CheckFloatingRange)},
      {copy_past_frame, number(PreparedHandler::CheckFloatingRange)},
  };
  for (const auto& [copy, handler] : assignments) {
    std::vector<std::uint32_t> words = header(Opcode::CheckSubtype, {0, K1, 5});
    words.insert(words.end(), copy.begin(), copy.end());
    const std::vector<std::uint64_t> pool{7, real};
    PreparedCode prepared = prepare_code(mir::Code::from_parts(pool, words), 2, heap);
    EXPECT_EQ(prepared.code.words()[0] & 0xFFFF, handler) << copy[1] << " to " << copy[2];
    EXPECT_EQ(prepared.code.words()[4] & 0xFFFF,
              handler == number(PreparedHandler::CheckFloatingRange) && copy[2] == 2
                  ? number(Opcode::CopyScalar)
                  : number(PreparedHandler::CopyScalar));
  }
  {
    std::vector<std::uint32_t> words = header(Opcode::CheckSubtype, {0, K1, 5});
    words.insert(words.end(), copy_of_checked.begin(), copy_of_checked.end());
    const std::vector<std::uint64_t> pool{7, integer};
    EXPECT_EQ(prepare_code(mir::Code::from_parts(pool, words), 2, heap).code.words()[0] & 0xFFFF,
              number(PreparedHandler::CheckDiscreteRangeAndCopy));
  }
  for (const Case& c : cases) {
    std::vector<std::uint32_t> words = header(Opcode::CheckSubtype, {0, c.subtype_word, 5});
    const std::vector<std::uint64_t> pool{7, c.subtype};
    PreparedCode prepared = prepare_code(mir::Code::from_parts(pool, words), 2, heap);
    std::span<const std::uint32_t> out = prepared.code.words();
    EXPECT_EQ(out[0] & 0xFFFF, c.handler) << c.name;
    if (c.handler == number(Opcode::CheckSubtype)) {
      EXPECT_EQ(out[2], c.subtype_word) << c.name;
      EXPECT_EQ(prepared.code.pool_count(), 2u) << c.name;
      continue;
    }
    EXPECT_EQ(out[2], static_cast<std::uint32_t>(-1 - 2)) << c.name;
    ASSERT_EQ(prepared.code.pool_count(), 4u) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(1), c.subtype) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(2), c.low) << c.name;
    EXPECT_EQ(prepared.code.pool_entry(3), c.high) << c.name;
  }
}

TEST(PreparedCode, MalformedHeadersGetTheirFatalHandlers) {
  // An unknown opcode keeps its place in the walk; an instruction that runs past the end ends it.
  std::vector<std::uint32_t> words = {1u << 16 | 200, 9u << 16 | number(Opcode::Jump), 0};
  PreparedCode prepared = prepare({}, words, 1);
  std::span<const std::uint32_t> out = prepared.code.words();
  EXPECT_EQ(out[0] & 0xFFFF, number(PreparedHandler::BadOpcode));
  EXPECT_EQ(out[1] & 0xFFFF, number(PreparedHandler::Overrun));
  EXPECT_EQ(prepared.starts, (std::vector<bool>{true, true, false}));
}

std::uint64_t result_of_function_0(module::Module& module) {
  api::Function0Record record;
  auto result = run_function_0(module, record, 0xFFFFFFFFu);
  EXPECT_TRUE(result.has_value()) << record.end.message;
  std::uint64_t word = result && !result->words.empty() ? result->words[0] : 0;
  if (result) release_stacks(std::move(*result));
  module.functions.reset_function_0();
  return word;
}

TEST(PreparedCode, ADefinitionReplacesThePreparedCode) {
  auto owner = module::Module::create({}).value();
  std::uint32_t callee = owner->functions.declare();
  auto define_callee = [&](std::uint64_t value) {
    Assembler c;
    c.emit(Opcode::CopyScalar, {c.constant(value), 0});
    c.emit(Opcode::Return, {});
    c.define(*owner, callee, 0, 1, 1);
  };
  auto define_caller = [&] {
    Assembler a;
    a.emit(Opcode::Call, {a.constant(~callee), 0u | 1u << 16, mir::ABSENT_WORD, 0, 0});
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 1, 1);
  };
  define_callee(5);
  define_caller();
  EXPECT_EQ(result_of_function_0(*owner), 5u);
  define_callee(6);
  define_caller();
  EXPECT_EQ(result_of_function_0(*owner), 6u);
}

TEST(PreparedCode, CheckedFormsComputeAsTheGeneralHandlers) {
  // s = 0; i = 0; do { s += i; i += 1; } while (i < 10), and the same with the bound in a local and the
  // condition negated, which the general handlers run.
  const std::uint32_t plus = op2(mir::Predefined2sTo1s::IntegerPlus);
  const std::uint32_t less = op2(mir::Predefined2sTo1s::IntegerLess);
  const std::uint32_t greater_equal = op2(mir::Predefined2sTo1s::IntegerGreaterEqual);
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(0), 0});
  a.emit(Opcode::CopyScalar, {a.constant(0), 1});
  std::uint32_t top = a.at();
  a.emit(Opcode::CallPredefined2sTo1s, {plus, 0, 1, 0});
  a.emit(Opcode::CallPredefined2sTo1s, {plus, 1, a.constant(1), 1});
  a.emit(Opcode::BranchOn2s, {less, 1, a.constant(10), 2, top});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 1, 3);
  EXPECT_EQ(result_of_function_0(*owner), 45u);

  Assembler b;
  b.emit(Opcode::CopyScalar, {b.constant(0), 0});
  b.emit(Opcode::CopyScalar, {b.constant(0), 1});
  b.emit(Opcode::CopyScalar, {b.constant(10), 3});
  top = b.at();
  b.emit(Opcode::CallPredefined2sTo1s, {plus, 0, 1, 0});
  b.emit(Opcode::CallPredefined2sTo1s, {plus, b.constant(1), 1, 1});
  b.emit(Opcode::BranchOn2s, {byte_word(greater_equal, 1), 1, 3, 2, top});
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 1, 4);
  EXPECT_EQ(result_of_function_0(*owner), 45u);
}

TEST(PreparedCodeDeath, MalformedCodeStopsWhereItRuns) {
  auto owner = module::Module::create({}).value();
  api::Function0Record record;
  Assembler a;
  a.emit(Opcode::Branch, {3, a.constant(1), 0});  // taken, into its own third word
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu),
               "a branch or resume target of fn0 starts no instruction");
  owner->functions.reset_function_0();

  Assembler b;
  b.emit(Opcode::Branch, {3, b.constant(0), 0});  // not taken: the bad target is never reached
  b.emit(Opcode::Return, {});
  b.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  EXPECT_TRUE(run_function_0(*owner, record, 0xFFFFFFFFu).has_value());
  owner->functions.reset_function_0();

  Assembler c;
  c.emit_word(1u << 16 | 300);
  c.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu), "opcode 300 at fn0/@0 is no instruction");
  owner->functions.reset_function_0();

  Assembler d;
  d.emit_word(5u << 16 | mir::opcode_number(Opcode::CopyScalar));
  d.define(*owner, 0xFFFFFFFFu, 0, 0, 1);
  EXPECT_DEATH((void)run_function_0(*owner, record, 0xFFFFFFFFu),
               "CopyScalar at fn0/@0 runs past the end of its function");
}

TEST(PreparedCodeDeath, EntryNeedsAnInstructionStartAndTheWholeFrame) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(1), 1});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
  api::Function0Record record;
  auto run_at = [&](std::uint32_t pc, std::uint32_t frame_slots) {
    api::ElaborationContext elaboration(*owner, record);
    InterpreterContext context = make_context(*owner, 0xFFFFFFFFu);
    context.stack.enter(frame_slots, {});
    context.pc = pc;
    ExecutionStatus status = execute_function_code(context);
    return_stacks(context);
    return status;
  };
  EXPECT_EQ(run_at(3, 2), ExecutionStatus::Returned);
  EXPECT_DEATH((void)run_at(1, 2), "instruction pointer fn0/@1 starts no instruction");
  EXPECT_DEATH((void)run_at(0, 1), "the frame of fn0 holds fewer than its 2 locals");
}

// A process start begins at word 0 whatever pc the context was left with, and still needs defined code and
// the whole frame.
TEST(PreparedCodeDeath, ProcessStartRunsFromWordZeroOfTheWholeFrame) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::CopyScalar, {a.constant(7), 1});
  a.emit(Opcode::Return, {});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
  std::uint32_t undefined = owner->functions.declare();
  api::Function0Record record;
  auto start = [&](std::uint32_t function_id, std::uint32_t left_pc, std::uint32_t frame_slots) {
    api::ElaborationContext elaboration(*owner, record);
    InterpreterContext context = make_context(*owner, function_id);
    context.stack.enter(frame_slots, {});
    context.pc = left_pc;
    api::RunningInterpreter running(context);
    KnownStart known;
    ExecutionStatus status = execute_process_start(running, nullptr, known);
    std::uint64_t copied = context.stack.frame()[1];
    return_stacks(context);
    return std::pair{status, copied};
  };
  EXPECT_EQ(start(0xFFFFFFFFu, 1, 2), std::pair(ExecutionStatus::Returned, std::uint64_t{7}));
  EXPECT_DEATH((void)start(0xFFFFFFFFu, 0, 1), "the frame of fn0 holds fewer than its 2 locals");
  EXPECT_DEATH((void)start(undefined, 0, 2), "run of an undefined function fn1");
}

// A process's known start serves its later starts only while the function table is unchanged: a function
// defined again runs its new code, and its new locals are checked against the frame again.
TEST(PreparedCodeDeath, KnownStartIsTakenAgainAfterTheTableChanges) {
  auto owner = module::Module::create({}).value();
  auto define_copy = [&](std::uint64_t value, std::uint32_t locals) {
    Assembler a;
    a.emit(Opcode::CopyScalar, {a.constant(value), 1});
    a.emit(Opcode::Return, {});
    a.define(*owner, 0xFFFFFFFFu, 0, 0, locals);
  };
  define_copy(7, 2);
  api::Function0Record record;
  KnownStart known;
  auto start = [&](std::uint32_t frame_slots) {
    api::ElaborationContext elaboration(*owner, record);
    InterpreterContext context = make_context(*owner, 0xFFFFFFFFu);
    context.stack.enter(frame_slots, {});
    api::RunningInterpreter running(context);
    ExecutionStatus status = execute_process_start(running, nullptr, known);
    std::uint64_t copied = context.stack.frame()[1];
    return_stacks(context);
    return std::pair{status, copied};
  };
  EXPECT_EQ(start(2), std::pair(ExecutionStatus::Returned, std::uint64_t{7}));
  EXPECT_EQ(start(2), std::pair(ExecutionStatus::Returned, std::uint64_t{7}));
  owner->functions.reset_function_0();
  define_copy(9, 2);
  EXPECT_EQ(start(2), std::pair(ExecutionStatus::Returned, std::uint64_t{9}));
  owner->functions.reset_function_0();
  define_copy(9, 3);
  EXPECT_DEATH((void)start(2), "the frame of fn0 holds fewer than its 3 locals");
}

// A proven process function run where no kernel is takes the checked loop, which refuses its signal
// operation: the proven loop reaches the kernel without a test.
TEST(PreparedCodeDeath, ProvenCodeWithoutAKernelFailsAtItsSignalOperation) {
  auto owner = module::Module::create({}).value();
  Assembler a;
  a.emit(Opcode::SignalPropertyScalar, {0, 0, 1});
  a.emit(Opcode::Wait, {0, 0, 0, 0, 0, 0});
  a.define(*owner, 0xFFFFFFFFu, 0, 0, 2);
  ASSERT_TRUE(prepared_code(*owner, 0xFFFFFFFFu).proven);
  api::Function0Record record;
  auto start = [&]() {
    api::ElaborationContext elaboration(*owner, record);
    InterpreterContext context = make_context(*owner, 0xFFFFFFFFu);
    context.stack.enter(2, {});
    api::RunningInterpreter running(context);
    KnownStart known;
    ExecutionStatus status = execute_process_start(running, nullptr, known);
    return_stacks(context);
    return status;
  };
  EXPECT_DEATH((void)start(), "signal operations must be executed in a process context");
}

// Every change of a function table, and every move of one, gives it a generation no other state had.
TEST(FunctionTableGeneration, ChangesAndMovesTakeNewGenerations) {
  module::FunctionTable table;
  std::uint64_t first = table.generation();
  std::uint32_t declared = table.declare();
  std::uint64_t declared_at = table.generation();
  EXPECT_NE(declared_at, first);
  module::FunctionTable moved = std::move(table);
  EXPECT_NE(moved.generation(), declared_at);
  EXPECT_NE(table.generation(), declared_at);
  EXPECT_EQ(moved.entry(declared).id, declared);
  std::uint64_t moved_at = moved.generation();
  moved.reset_function_0();
  EXPECT_NE(moved.generation(), moved_at);
}

}  // namespace
}  // namespace runtime::interpreter
