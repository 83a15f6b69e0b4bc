#include "mir/instruction.h"

#include <gtest/gtest.h>

#include "mir/terminator.h"

namespace mir {
namespace {

TEST(Opcode, NumbersFollowTheKindOrder) {
  struct Case {
    Opcode opcode;
    std::uint16_t number;
    std::string_view name;
  };
  const Case cases[] = {
      {Opcode::Copy, 0, "Copy"},
      {Opcode::ProcessData, 60, "ProcessData"},
      {Opcode::LoadProcessData, 61, "LoadProcessData"},
      {Opcode::StoreProcessData, 62, "StoreProcessData"},
      {Opcode::OffsetPointer, 63, "OffsetPointer"},
      {Opcode::Call, 64, "Call"},
      {Opcode::Concatenate, 81, "Concatenate"},
      {Opcode::ReserveTsp, 84, "ReserveTsp"},
      {Opcode::ExecutionError, 88, "ExecutionError"},
      {Opcode::ScheduleNullScalar, 90, "ScheduleNullScalar"},
      {Opcode::DriverDrivingScalar, 91, "DriverDrivingScalar"},
      {Opcode::ScheduleTransactionsScoped, 92, "ScheduleTransactionsScoped"},
      {Opcode::Wait, 94, "Wait"},
      {Opcode::EnterNative, 96, "EnterNative"},
      {Opcode::ScheduleSignalValues, 97, "ScheduleSignalValues"},
      {Opcode::Invalid, 98, "Invalid"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(opcode_number(c.opcode), c.number);
    EXPECT_EQ(opcode_name(c.opcode), c.name);
    EXPECT_EQ(opcode_from_number(c.number), c.opcode);
  }
  EXPECT_EQ(opcode_from_number(99), std::nullopt);
  EXPECT_EQ(opcode_from_number(0xFFFF), std::nullopt);
}

TEST(Opcode, NamesAreShortAsciiWords) {
  std::size_t longest = 0;
  for (std::uint32_t n = 0; n < OPCODE_COUNT; ++n) {
    std::string_view name = opcode_name(*opcode_from_number(n));
    EXPECT_GE(name.size(), 4u) << name;
    longest = std::max(longest, name.size());
  }
  EXPECT_EQ(longest, std::string_view("ScheduleTransactionsScalarScoped").size());
}

TEST(Instruction, OpcodeIsTheRecordKind) {
  Instruction copy = ins::CopyScalar{ScalarSource::immediate(1), LocalIndex{7}};
  EXPECT_EQ(copy.opcode(), Opcode::CopyScalar);
  EXPECT_TRUE(copy.is<ins::CopyScalar>());
  EXPECT_EQ(copy.as<ins::CopyScalar>().target, LocalIndex{7});
  EXPECT_EQ(Instruction().opcode(), Opcode::Invalid);
  EXPECT_EQ(Instruction(ins::EnterNative{3}).opcode(), Opcode::EnterNative);
}

TEST(Instruction, IsReplacedInPlaceByAnotherKind) {
  std::vector<Instruction> list;
  list.push_back(ins::Invalid{});
  list.push_back(ins::Return{});
  list[0] = ins::Jump{InstructionId::from_index(1)};
  EXPECT_EQ(list[0].opcode(), Opcode::Jump);
  EXPECT_EQ(list[0].as<ins::Jump>().target.index(), 1u);
}

TEST(Instruction, CallKeepsShortListsInline) {
  ins::Call call{ScalarSource::immediate(3), {}, {}, std::nullopt};
  for (std::uint32_t i = 0; i < 4; ++i) call.arguments.push_back(ScalarSource::local(LocalIndex{i}));
  EXPECT_TRUE(call.arguments.is_inline());
  call.arguments.push_back(ScalarSource::immediate(~0ull));
  EXPECT_FALSE(call.arguments.is_inline());
  EXPECT_TRUE(call.results.is_inline());
  EXPECT_TRUE(call.results.empty());

  Instruction a = call;
  Instruction b = a;  // copies own their lists
  b.as<ins::Call>().arguments[0] = ScalarSource::immediate(9);
  EXPECT_EQ(a.as<ins::Call>().arguments[0], ScalarSource::local(LocalIndex{0}));
  EXPECT_EQ(b.as<ins::Call>().arguments.size(), 5u);
  EXPECT_NE(a, b);
}

TEST(Instruction, RecordsHaveOneFixedSize) { EXPECT_LE(sizeof(Instruction), 192u); }

TEST(ScalarSource, ImmediatesAreNeverLocals) {
  ScalarSource all_ones = ScalarSource::immediate(~0ull);
  EXPECT_TRUE(all_ones.is_immediate());
  EXPECT_EQ(all_ones.immediate_word(), ~0ull);
  EXPECT_NE(all_ones, ScalarSource::local(LocalIndex{0xFFFFFFFF}));
  EXPECT_EQ(ScalarSource::pooled(0x80000004, 7), ScalarSource::immediate(7));
  EXPECT_TRUE(ScalarSource::local(LocalIndex{2}).is_local());
}

TEST(Operands, FrameBufferCoversItsBytesAndALayout) {
  EXPECT_EQ((FrameBuffer{LocalIndex{0}, 1}.words()), 6u);
  EXPECT_EQ((FrameBuffer{LocalIndex{0}, 8}.words()), 6u);
  EXPECT_EQ((FrameBuffer{LocalIndex{0}, 9}.words()), 7u);
  EXPECT_EQ((FrameBuffer{LocalIndex{0}, 16}.words()), 7u);
  EXPECT_EQ((FrameBuffer{LocalIndex{0}, 0xFFFFFFFF}.words()), 536870917u);
}

TEST(Enums, ConvertFromAndToTheirNumbers) {
  EXPECT_EQ(ScalarLayoutKind::discrete(AccessType::U64).word, 6u);
  EXPECT_EQ(ScalarLayoutKind::fp().word, 0xFFFFFFFFu);
  EXPECT_TRUE(ScalarLayoutKind::fp().is_fp());
  EXPECT_EQ(ScalarLayoutKind{7}.access(), std::nullopt);
  EXPECT_TRUE(Predefined2sTo1c{0}.is_real_to_string_digits());
  EXPECT_EQ(Predefined2sTo1c{5}.unit_format(), FormatId{5});
  EXPECT_EQ(enum_count<Predefined1sTo1s>(), 20u);
  EXPECT_EQ(enum_count<Predefined2sTo1s>(), 87u);
  EXPECT_EQ(enum_name(Predefined2sTo1s::StdUlogicStdMatch), "StdUlogicStdMatch");
  EXPECT_EQ(enum_number(Predefined2sTo1s::StdUlogicStdMatch), 86);
  EXPECT_EQ(enum_number(Predefined2sTo1s::AccessEquality), 68);
  EXPECT_EQ(enum_number(Predefined2sTo1s::PhysicalPlus), 49);
  EXPECT_EQ(enum_from_number<AccessType>(7), std::nullopt);
  EXPECT_EQ(enum_from_number<ExecutionErrorKind>(6), ExecutionErrorKind::UnevaluatedChoice);
  EXPECT_EQ(enum_from_number<ExecutionErrorKind>(7), ExecutionErrorKind::DisconnectedDriver);
  EXPECT_EQ(enum_from_number<ExecutionErrorKind>(9), ExecutionErrorKind::UndrivenSignal);
  EXPECT_EQ(enum_count<NumericOpTag>(), 48u);
  EXPECT_EQ(enum_number(NumericOpTag::Logic), 33);
  EXPECT_EQ(enum_number(NumericOpTag::ToOstring), 47);
}

TEST(IeeeBuiltin, BytesRoundTrip) {
  const IeeeBuiltin cases[] = {
      IeeeBuiltin::of(LogicBuiltin::binary(LogicOp::Xnor)),
      IeeeBuiltin::of(LogicBuiltin::map_to(MapTarget::ToStdUlogicVector, ElementKind::Bit)),
      IeeeBuiltin::of(LogicBuiltin::shift_by(ShiftOp::Ror)),
      IeeeBuiltin::of(LogicBuiltin::to_01(ElementKind::Bit)),
      IeeeBuiltin::of(LogicBuiltin::plain(LogicBuiltinTag::Resolved)),
      IeeeBuiltin::of(NumericBuiltin{
          {NumericOpTag::Add}, NumericSign::Signed, NumericOperandKind::Vector, NumericOperandKind::Integer}),
      IeeeBuiltin::of(NumericBuiltin{{NumericOpTag::Reduce, LogicOp::Nor},
                                     NumericSign::Unsigned,
                                     NumericOperandKind::Vector,
                                     NumericOperandKind::None}),
  };
  for (const IeeeBuiltin& builtin : cases) EXPECT_EQ(ieee_builtin_from_bytes(to_bytes(builtin)), builtin);
}

TEST(IeeeBuiltin, BytesFollowTheEncodedLayout) {
  EXPECT_EQ(to_bytes(IeeeBuiltin::of(LogicBuiltin::plain(LogicBuiltinTag::Resolved))),
            (IeeeBuiltinBytes{2, 14, 0, 0, 0}));
  EXPECT_EQ(to_bytes(IeeeBuiltin::of(LogicBuiltin::map_to(MapTarget::ToUX01, ElementKind::Bit))),
            (IeeeBuiltinBytes{2, 1, 2, 0, 0}));
  EXPECT_EQ(to_bytes(IeeeBuiltin::of(LogicBuiltin::reduce(LogicOp::Or))), (IeeeBuiltinBytes{2, 6, 2, 0, 0}));
  EXPECT_EQ(to_bytes(IeeeBuiltin::of(NumericBuiltin{{NumericOpTag::Logic, LogicOp::Xor},
                                                    NumericSign::Signed,
                                                    NumericOperandKind::Ulogic,
                                                    NumericOperandKind::Vector})),
            (IeeeBuiltinBytes{1, 3, 0, 33, 4}));
  EXPECT_EQ(ieee_builtin_from_bytes({2, 15, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(ieee_builtin_from_bytes({0, 0, 0, 48, 0}), std::nullopt);
}

TEST(Terminator, HoldsItsKind) {
  Terminator t = term::Branch{ScalarSource::local(LocalIndex{2}), false, BlockId{1}, BlockId{2}};
  EXPECT_EQ(t.kind(), TerminatorKind::Branch);
  EXPECT_EQ(t.as<term::Branch>().not_taken, BlockId{2});
  EXPECT_EQ(Terminator().kind(), TerminatorKind::Invalid);
  EXPECT_FALSE(BlockId::none().is_some());
}

}  // namespace
}  // namespace mir
