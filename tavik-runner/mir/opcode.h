// The 99 instruction kinds, their numbers, names and encoded head sizes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mir {

// X(kind, head words of the encoded form, header included), in opcode order.
// clang-format off
#define MIR_OPCODES(X) \
  X(Copy, 5) X(Convert, 6) X(CopyScalar, 3) X(Load, 4) X(Store, 4) X(IndexLookup, 7) \
  X(IndexLookupScalar, 7) X(SliceLookup, 11) X(CreateArrayLayout, 10) X(CreateRecordLayout, 5) \
  X(CreateScalarLayout, 8) X(ArrayAttribute, 4) X(LayoutSize, 3) X(InnerLayout, 4) \
  X(CheckSubtype, 4) X(CheckCompositeSubtype, 6) X(CheckElementMatch, 4) X(CheckBounds, 5) \
  X(CheckSameIndexRanges, 4) X(CheckSameScalarRange, 4) X(Allocate, 3) X(AllocateFrom, 4) \
  X(Deallocate, 2) X(AllocationLookup, 5) X(SignalIdLookup, 5) X(ConstantLookup, 4) \
  X(VariableLookup, 4) X(ConstantLookupScalar, 3) X(SignalIdLookupScalar, 3) X(SignalProperty, 7) \
  X(SignalPropertyReduction, 5) X(SignalPropertyScalar, 4) X(SignalPropertyScoped, 5) \
  X(BranchOnSignalProperty, 5) X(DriverIdLookup, 5) X(DriverIdLookupScalar, 3) X(DriverRead, 6) \
  X(DriverReadScalar, 4) X(ScheduleTransactions, 7) X(ScheduleForce, 6) X(ScheduleRelease, 4) \
  X(ScheduleTransactionsScalar, 5) X(ScheduleTransactionsScalarScoped, 6) \
  X(ScheduleForceReleaseScalar, 4) X(FileIdLookup, 3) X(CreateFile, 4) X(FileOpen, 6) \
  X(FileClose, 2) X(FileFlush, 3) X(FileEndfile, 4) X(FileRead, 6) X(FileReadScalar, 4) \
  X(FileReadUntruncated, 6) X(FileWrite, 5) X(FileWriteScalar, 4) X(Report, 6) X(EnvControl, 3) \
  X(Branch, 4) X(Jump, 2) X(LoadFramePointer, 2) X(ProcessData, 2) X(LoadProcessData, 3) \
  X(StoreProcessData, 3) X(OffsetPointer, 4) X(Call, 5) X(Return, 1) X(CallPredefined0sTo1s, 3) \
  X(CallPredefined1sTo1s, 4) X(CallPredefined2sTo1s, 5) X(BranchOn1s, 5) X(BranchOn2s, 6) \
  X(CallPredefined1sTo1sChecked, 5) X(CallPredefined2sTo1sChecked, 6) X(CallPredefined1sTo1c, 8) \
  X(CallPredefined2sTo1c, 9) X(CallPredefined2cTo1s, 8) X(CallPredefined1cTo1s, 5) \
  X(ParseScalar, 7) X(CallPredefined1cTo1c, 9) X(CallPredefined2cTo1c, 11) \
  X(CallPredefined1c1sTo1c, 9) X(Concatenate, 14) X(CallPredefined1s1cTo1c, 9) X(CallIeee, 9) \
  X(ReserveTsp, 5) X(Fill, 8) X(FillScalar, 7) X(DefaultInit, 3) X(ExecutionError, 3) \
  X(CheckFact, 4) X(ScheduleNullScalar, 5) X(DriverDrivingScalar, 4) \
  X(ScheduleTransactionsScoped, 8) X(ResetTsp, 1) X(Wait, 7) X(YieldPoint, 1) \
  X(EnterNative, 2) X(ScheduleSignalValues, 8) X(Invalid, 1)
// clang-format on

#define MIR_OPCODE_ITEM(name, head) name,
enum class Opcode : std::uint16_t { MIR_OPCODES(MIR_OPCODE_ITEM) };
#undef MIR_OPCODE_ITEM

inline constexpr std::size_t OPCODE_COUNT = 99;

namespace detail {
#define MIR_OPCODE_NAME(name, head) #name,
inline constexpr std::array<std::string_view, OPCODE_COUNT> OPCODE_NAMES = {MIR_OPCODES(MIR_OPCODE_NAME)};
#undef MIR_OPCODE_NAME
#define MIR_OPCODE_HEAD(name, head) head,
inline constexpr std::array<std::uint8_t, OPCODE_COUNT> OPCODE_HEADS = {MIR_OPCODES(MIR_OPCODE_HEAD)};
#undef MIR_OPCODE_HEAD
}  // namespace detail

// Numbers 0 to 98 are the kinds; 99 and beyond are no opcode.
constexpr std::optional<Opcode> opcode_from_number(std::uint32_t number) {
  if (number >= OPCODE_COUNT) return std::nullopt;
  return static_cast<Opcode>(number);
}

constexpr std::uint16_t opcode_number(Opcode opcode) { return static_cast<std::uint16_t>(opcode); }

// The kind's name, exactly as it prints.
constexpr std::string_view opcode_name(Opcode opcode) { return detail::OPCODE_NAMES[opcode_number(opcode)]; }

// Words of the encoded head, header included (1 to 14).
constexpr std::uint32_t head_words(Opcode opcode) { return detail::OPCODE_HEADS[opcode_number(opcode)]; }

// The six kinds that end a block of the block form.
constexpr bool ends_block(Opcode opcode) {
  return opcode == Opcode::Jump || opcode == Opcode::Branch || opcode == Opcode::Wait ||
         opcode == Opcode::Return || opcode == Opcode::ExecutionError || opcode == Opcode::Invalid;
}

}  // namespace mir
