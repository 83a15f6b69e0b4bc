// Effect sets by instruction kind, and the keys of pure expressions.
#include "mir/optimize/effects.h"

namespace optimize {

namespace ins = mir::ins;
using mir::Opcode;

bool binary_may_fail(mir::Predefined2sTo1s operation) {
  switch (static_cast<std::uint8_t>(operation)) {
    case 3:
    case 5:
    case 6:
    case 36:
    case 37:
    case 48:
    case 52:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
      return true;
    default:
      return false;
  }
}

static std::uint16_t storage_effects(const mir::Storage& storage) {
  return Effects::CONSERVATIVE | (storage.kind == mir::Storage::Kind::TempStack ? Effects::MEMORY : 0);
}

static std::uint16_t base_effects(const mir::Instruction& instruction, bool forbids_wait_in_callees) {
  switch (instruction.opcode()) {
    case Opcode::CopyScalar:
    case Opcode::OffsetPointer:
    case Opcode::CallPredefined1sTo1s:
      return 0;
    case Opcode::SignalIdLookup:
    case Opcode::ConstantLookup:
    case Opcode::VariableLookup:
    case Opcode::ConstantLookupScalar:
    case Opcode::SignalIdLookupScalar:
    case Opcode::DriverIdLookup:
    case Opcode::DriverIdLookupScalar:
      return Effects::LOOKUP;
    case Opcode::SignalPropertyScalar:
    case Opcode::DriverReadScalar:
    case Opcode::DriverDrivingScalar:
      return Effects::READS_STATE;
    case Opcode::SignalPropertyScoped:
      return 0x0003;
    case Opcode::BranchOnSignalProperty:
      return 0x0102;
    case Opcode::CallPredefined0sTo1s:
      return instruction.as<ins::CallPredefined0sTo1s>().implicit == mir::Predefined0sTo1s::Now ? 0x0002 : 0;
    case Opcode::CallPredefined2sTo1s:
      return binary_may_fail(instruction.as<ins::CallPredefined2sTo1s>().implicit) ? 0x0010 : 0;
    case Opcode::BranchOn2s:
      return binary_may_fail(instruction.as<ins::BranchOn2s>().implicit) ? 0x0110 : 0x0100;
    case Opcode::Branch:
    case Opcode::Jump:
    case Opcode::BranchOn1s:
      return 0x0100;
    case Opcode::Return:
      return 0x0140;
    case Opcode::ExecutionError:
    case Opcode::Invalid:
      return 0x0150;
    case Opcode::CallPredefined1sTo1sChecked:
    case Opcode::CallPredefined2sTo1sChecked:
    case Opcode::CheckFact:
      return 0x0010;
    case Opcode::YieldPoint:
      return 0x0020;
    case Opcode::Call:
      return forbids_wait_in_callees ? 0x007F : 0x00FF;
    case Opcode::SliceLookup:
      return storage_effects(instruction.as<ins::SliceLookup>().storage);
    case Opcode::CreateArrayLayout:
      return storage_effects(instruction.as<ins::CreateArrayLayout>().storage);
    case Opcode::CreateRecordLayout:
      return storage_effects(instruction.as<ins::CreateRecordLayout>().storage);
    case Opcode::CreateScalarLayout:
      return storage_effects(instruction.as<ins::CreateScalarLayout>().storage);
    case Opcode::IndexLookup:
      return Effects::MAY_FAIL;
    case Opcode::Copy:
    case Opcode::Convert:
    case Opcode::CheckCompositeSubtype:
    case Opcode::CheckElementMatch:
    case Opcode::CheckSameIndexRanges:
    case Opcode::CheckSameScalarRange:
    case Opcode::Allocate:
    case Opcode::AllocateFrom:
    case Opcode::Deallocate:
    case Opcode::SignalProperty:
    case Opcode::SignalPropertyReduction:
    case Opcode::DriverRead:
    case Opcode::ScheduleForce:
    case Opcode::ScheduleRelease:
    case Opcode::FileIdLookup:
    case Opcode::CreateFile:
    case Opcode::FileOpen:
    case Opcode::FileClose:
    case Opcode::FileFlush:
    case Opcode::FileEndfile:
    case Opcode::FileRead:
    case Opcode::FileReadScalar:
    case Opcode::FileReadUntruncated:
    case Opcode::FileWrite:
    case Opcode::FileWriteScalar:
    case Opcode::Report:
    case Opcode::EnvControl:
    case Opcode::CallPredefined1sTo1c:
    case Opcode::CallPredefined2sTo1c:
    case Opcode::CallPredefined2cTo1s:
    case Opcode::CallPredefined1cTo1s:
    case Opcode::ParseScalar:
    case Opcode::CallPredefined1cTo1c:
    case Opcode::CallPredefined2cTo1c:
    case Opcode::CallPredefined1c1sTo1c:
    case Opcode::Concatenate:
    case Opcode::CallPredefined1s1cTo1c:
    case Opcode::CallIeee:
    case Opcode::ReserveTsp:
    case Opcode::Fill:
    case Opcode::FillScalar:
    case Opcode::DefaultInit:
    case Opcode::EnterNative:
      return 0x00FF;
    case Opcode::Load:
    case Opcode::Store:
    case Opcode::IndexLookupScalar:
    case Opcode::ArrayAttribute:
    case Opcode::LayoutSize:
    case Opcode::InnerLayout:
    case Opcode::CheckSubtype:
    case Opcode::CheckBounds:
    case Opcode::AllocationLookup:
    case Opcode::ScheduleTransactions:
    case Opcode::ScheduleTransactionsScalar:
    case Opcode::ScheduleTransactionsScalarScoped:
    case Opcode::ScheduleTransactionsScoped:
    case Opcode::ScheduleSignalValues:
    case Opcode::ScheduleForceReleaseScalar:
    case Opcode::ScheduleNullScalar:
    case Opcode::LoadFramePointer:
    case Opcode::ProcessData:
    case Opcode::LoadProcessData:
    case Opcode::StoreProcessData:
    case Opcode::ResetTsp:
    case Opcode::Wait:
      return Effects::CONSERVATIVE;
  }
  return Effects::CONSERVATIVE;
}

Effects effects(const mir::Instruction& instruction, bool forbids_wait_in_callees, bool simulation_only) {
  std::uint16_t bits = base_effects(instruction, forbids_wait_in_callees);
  if (!simulation_only && (bits & (Effects::LOOKUP | Effects::READS_STATE)) != 0) bits |= Effects::MAY_FAIL;
  return Effects{bits};
}

std::size_t ExpressionKeyHash::operator()(const ExpressionKey& key) const noexcept {
  std::uint64_t h = key.kind * 0x9E3779B97F4A7C15ull;
  for (std::uint64_t w : {key.operation, key.first, key.second}) {
    h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
  }
  return static_cast<std::size_t>(h ^ (h >> 33));
}

namespace {

struct KeyBuilder {
  ExpressionKey key;
  explicit KeyBuilder(const mir::Instruction& instruction, std::uint64_t code) {
    key.kind = static_cast<std::uint16_t>(instruction.opcode());
    key.operation = code << 8;
    key.count = 1;
  }
  KeyBuilder& operand(const mir::ScalarSource& source) {
    std::uint64_t word = source.is_local() ? source.local_index().value : source.immediate_word();
    if (key.count == 1) {
      key.first = word;
      if (source.is_local()) key.operation += 1;
    } else if (key.count == 2) {
      key.second = word;
      if (source.is_local()) key.operation += 2;
    } else {
      key.fourth = word;
      if (source.is_local()) key.operation += 4;
    }
    ++key.count;
    return *this;
  }
};

}  // namespace

ExpressionKey expression_key(const mir::Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::SignalIdLookup: {
      auto& i = instruction.as<ins::SignalIdLookup>();
      std::uint64_t code = i.value_layout ? i.value_layout->value : 0;
      return KeyBuilder(instruction, code).operand(i.signal).key;
    }
    case Opcode::DriverIdLookup: {
      auto& i = instruction.as<ins::DriverIdLookup>();
      std::uint64_t code = i.value_layout ? i.value_layout->value : 0;
      return KeyBuilder(instruction, code).operand(i.prefix).key;
    }
    case Opcode::ConstantLookup:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::ConstantLookup>().constant).key;
    case Opcode::VariableLookup:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::VariableLookup>().variable).key;
    case Opcode::ConstantLookupScalar:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::ConstantLookupScalar>().constant).key;
    case Opcode::SignalIdLookupScalar:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::SignalIdLookupScalar>().signal).key;
    case Opcode::DriverIdLookupScalar:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::DriverIdLookupScalar>().prefix).key;
    case Opcode::DriverReadScalar:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::DriverReadScalar>().driver).key;
    case Opcode::DriverDrivingScalar:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::DriverDrivingScalar>().driver).key;
    case Opcode::SignalPropertyScalar: {
      auto& i = instruction.as<ins::SignalPropertyScalar>();
      return KeyBuilder(instruction, static_cast<std::uint64_t>(i.property)).operand(i.signal).key;
    }
    case Opcode::IndexLookup: {
      auto& i = instruction.as<ins::IndexLookup>();
      return KeyBuilder(instruction, 0).operand(i.source.base).operand(i.source.layout).operand(i.index).key;
    }
    case Opcode::AllocationLookup:
      return KeyBuilder(instruction, 0).operand(instruction.as<ins::AllocationLookup>().allocation).key;
    case Opcode::OffsetPointer: {
      auto& i = instruction.as<ins::OffsetPointer>();
      return KeyBuilder(instruction, 0).operand(i.base).operand(i.offset).key;
    }
    case Opcode::CallPredefined0sTo1s:
      return KeyBuilder(instruction,
                        static_cast<std::uint64_t>(instruction.as<ins::CallPredefined0sTo1s>().implicit))
          .key;
    case Opcode::CallPredefined1sTo1s: {
      auto& i = instruction.as<ins::CallPredefined1sTo1s>();
      return KeyBuilder(instruction, static_cast<std::uint64_t>(i.implicit)).operand(i.arg).key;
    }
    case Opcode::CallPredefined1sTo1sChecked: {
      auto& i = instruction.as<ins::CallPredefined1sTo1sChecked>();
      return KeyBuilder(instruction, static_cast<std::uint64_t>(i.implicit)).operand(i.arg).key;
    }
    case Opcode::CallPredefined2sTo1s: {
      auto& i = instruction.as<ins::CallPredefined2sTo1s>();
      return KeyBuilder(instruction, static_cast<std::uint64_t>(i.implicit))
          .operand(i.lhs)
          .operand(i.rhs)
          .key;
    }
    case Opcode::CallPredefined2sTo1sChecked: {
      auto& i = instruction.as<ins::CallPredefined2sTo1sChecked>();
      return KeyBuilder(instruction, static_cast<std::uint64_t>(i.implicit))
          .operand(i.lhs)
          .operand(i.rhs)
          .key;
    }
    default:
      return ExpressionKey{};
  }
}

}  // namespace optimize
