// Region selection and instruction classes.
#include "jit/region.h"

#include <algorithm>

#include "jit/state.h"
#include "jit/translate/ieee_inline.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace jit::region {

namespace {

using mir::Opcode;

constexpr std::uint8_t WEIGHTS[4] = {4, 3, 1, 0};

bool callee_failed(const runtime::module::Module& module, std::uint32_t function_id) {
  std::uint32_t index = ~function_id;
  return module.jit && index < module.jit->function_entries.size() &&
         module.jit->function_entries[index].current() == EntryState::Failed;
}

template <class Allowed>
std::optional<RegionDescription> select(const blocks::DecodedFunction& decoded,
                                        std::span<const std::uint32_t> starts, std::uint32_t region,
                                        Allowed allowed) {
  if (region >= starts.size() || starts[region] == NO_START) return std::nullopt;
  std::optional<std::uint32_t> start = starts[region];
  std::uint32_t first_block = decoded.block_of[*start];
  TAVIK_ASSERT(first_block != blocks::NO_BLOCK, "a block starts at every target");
  RegionDescription description;
  description.in_region.assign(decoded.blocks.size(), 0);
  description.in_region[first_block] = 1;
  description.start = *start;
  auto length = [&](std::uint32_t block) {
    return decoded.blocks[block].second - decoded.blocks[block].first;
  };
  std::uint64_t budget = length(first_block);
  std::vector<std::uint32_t> stack{first_block};
  while (!stack.empty()) {
    std::uint32_t block = stack.back();
    stack.pop_back();
    auto [first, end] = decoded.blocks[block];
    bool stopped = false;
    for (std::uint32_t i = first; i < end; ++i) {
      const mir::Instruction& instruction = decoded.instruction(i);
      std::optional<std::uint32_t> callee = direct_callee(instruction);
      if (callee && allowed(*callee)) {
        if (std::find(description.callees.begin(), description.callees.end(), *callee) ==
            description.callees.end())
          description.callees.push_back(*callee);
      } else if (Opcode op = instruction.opcode(); op == Opcode::EnvControl || op == Opcode::Call ||
                                                   op == Opcode::Return || op == Opcode::Wait ||
                                                   op == Opcode::Invalid) {
        stopped = true;
        break;
      }
      description.weight += WEIGHTS[native_class(instruction)];
    }
    if (stopped) continue;
    const mir::Instruction& last = decoded.instruction(end - 1);
    std::vector<std::uint32_t> successors;
    if (std::optional<std::uint32_t> target = blocks::branch_target(last)) {
      std::uint32_t target_block = decoded.block_of[*target];
      TAVIK_ASSERT(target_block != blocks::NO_BLOCK, "a block starts at every target");
      successors.push_back(target_block);
    }
    bool falls_through = true;
    switch (last.opcode()) {
      case Opcode::Jump:
      case Opcode::Return:
      case Opcode::ExecutionError:
      case Opcode::Invalid:
        falls_through = false;
        break;
      case Opcode::Branch: {
        const auto& branch = last.as<mir::ins::Branch>();
        if (branch.condition.is_immediate() && ((branch.condition.immediate_word() != 0) != branch.negated))
          falls_through = false;
        break;
      }
      case Opcode::Wait:
        falls_through = !last.as<mir::ins::Wait>().resume.has_value();
        break;
      default:
        break;
    }
    if (falls_through && block + 1 < decoded.blocks.size()) successors.push_back(block + 1);
    for (std::uint32_t successor : successors) {
      if (description.in_region[successor]) continue;
      if (budget + length(successor) > MAX_REGION_INSTRUCTIONS) continue;
      description.in_region[successor] = 1;
      budget += length(successor);
      stack.push_back(successor);
    }
  }
  return description;
}

bool is_table_operation(mir::Predefined2sTo1s op) {
  return op >= mir::Predefined2sTo1s::StdUlogicMatchEquality && op != mir::Predefined2sTo1s::StdUlogicToBit &&
         op != mir::Predefined2sTo1s::StdUlogicTo01;
}

bool is_inline_binary(mir::Predefined2sTo1s op) {
  using P = mir::Predefined2sTo1s;
  switch (op) {
    case P::IntegerPlus:
    case P::IntegerMinus:
    case P::IntegerEquality:
    case P::IntegerInequality:
    case P::IntegerLess:
    case P::IntegerLessEqual:
    case P::IntegerGreater:
    case P::IntegerGreaterEqual:
    case P::EnumEquality:
    case P::EnumInequality:
    case P::EnumLess:
    case P::EnumLessEqual:
    case P::EnumGreater:
    case P::EnumGreaterEqual:
    case P::PhysicalEquality:
    case P::PhysicalInequality:
    case P::PhysicalLess:
    case P::PhysicalLessEqual:
    case P::PhysicalGreater:
    case P::PhysicalGreaterEqual:
    case P::AccessEquality:
    case P::AccessInequality:
    case P::FloatingPlus:
    case P::FloatingMinus:
    case P::FloatingMul:
    case P::FloatingEquality:
    case P::FloatingInequality:
    case P::FloatingLess:
    case P::FloatingLessEqual:
    case P::FloatingGreater:
    case P::FloatingGreaterEqual:
    case P::FloatingMinimum:
    case P::FloatingMaximum:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::uint32_t> direct_callee(const mir::Instruction& instruction) {
  const auto* call = instruction.get_if<mir::ins::Call>();
  if (call == nullptr || !call->function.is_immediate()) return std::nullopt;
  auto callee = static_cast<std::uint32_t>(call->function.immediate_word());
  if (callee == 0xFFFFFFFFu) return std::nullopt;
  return ~callee;
}

std::uint8_t native_class(const mir::Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::CopyScalar:
    case Opcode::Load:
    case Opcode::Store:
    case Opcode::IndexLookupScalar:
    case Opcode::CheckElementMatch:
    case Opcode::SignalIdLookup:
    case Opcode::SignalIdLookupScalar:
    case Opcode::SignalPropertyScalar:
    case Opcode::SignalPropertyScoped:
    case Opcode::BranchOnSignalProperty:
    case Opcode::DriverIdLookup:
    case Opcode::DriverIdLookupScalar:
    case Opcode::Branch:
    case Opcode::Jump:
    case Opcode::LoadFramePointer:
    case Opcode::OffsetPointer:
    case Opcode::Call:
    case Opcode::Return:
    case Opcode::ReserveTsp:
    case Opcode::CheckFact:
    case Opcode::ResetTsp:
    case Opcode::VariableLookup:
    case Opcode::CallPredefined0sTo1s:
      return 0;
    case Opcode::Copy:
    case Opcode::IndexLookup:
    case Opcode::CheckBounds:
    case Opcode::ConstantLookup:
    case Opcode::ConstantLookupScalar:
    case Opcode::DriverRead:
    case Opcode::DriverReadScalar:
    case Opcode::ProcessData:
    case Opcode::LoadProcessData:
    case Opcode::StoreProcessData:
    case Opcode::CallPredefined2cTo1s:
    case Opcode::Concatenate:
    case Opcode::CallPredefined1sTo1c:
    case Opcode::Fill:
    case Opcode::FillScalar:
      return 1;
    case Opcode::CallIeee: {
      const auto& call = instruction.as<mir::ins::CallIeee>();
      return translate::inlinable(call.builtin, call.result) ? 0 : 1;
    }
    case Opcode::EnvControl:
    case Opcode::Wait:
    case Opcode::YieldPoint:
    case Opcode::EnterNative:
    case Opcode::Invalid:
      return 3;
    case Opcode::CallPredefined1sTo1s: {
      auto op = instruction.as<mir::ins::CallPredefined1sTo1s>().implicit;
      return op == mir::Predefined1sTo1s::BooleanNot || op == mir::Predefined1sTo1s::BitNot ? 0 : 2;
    }
    case Opcode::CallPredefined2sTo1s: {
      auto op = instruction.as<mir::ins::CallPredefined2sTo1s>().implicit;
      return is_inline_binary(op) || is_table_operation(op) ? 0 : 2;
    }
    case Opcode::BranchOn2s: {
      auto op = instruction.as<mir::ins::BranchOn2s>().implicit;
      return is_inline_binary(op) || is_table_operation(op) ? 0 : 2;
    }
    case Opcode::CallPredefined2sTo1sChecked: {
      auto op = instruction.as<mir::ins::CallPredefined2sTo1sChecked>().implicit;
      return op == mir::Predefined2sTo1s::IntegerPlus || op == mir::Predefined2sTo1s::IntegerMinus ||
                     op == mir::Predefined2sTo1s::IntegerMul || op == mir::Predefined2sTo1s::IntegerExp ||
                     is_inline_binary(op)
                 ? 0
                 : 2;
    }
    default:
      return 2;
  }
}

std::vector<std::uint32_t> region_starts(const blocks::DecodedFunction& decoded, std::uint32_t regions) {
  std::vector<std::uint32_t> starts(regions, NO_START);
  for (std::uint32_t i = 0; i < decoded.instructions.size(); ++i) {
    const auto* enter = decoded.instruction(i).get_if<mir::ins::EnterNative>();
    if (enter != nullptr && enter->region < regions && starts[enter->region] == NO_START)
      starts[enter->region] = i;
  }
  return starts;
}

std::optional<RegionDescription> select_region(const blocks::DecodedFunction& decoded,
                                               std::span<const std::uint32_t> starts, std::uint32_t region,
                                               const runtime::module::Module& module) {
  return select(decoded, starts, region, [&](std::uint32_t callee) {
    std::uint32_t index = ~callee;
    return index < module.functions.size() && module.functions.entries()[index].native_eligible &&
           !callee_failed(module, callee);
  });
}

std::optional<RegionDescription> reselect_region(const blocks::DecodedFunction& decoded,
                                                 std::span<const std::uint32_t> starts, std::uint32_t region,
                                                 const RegionDescription& first,
                                                 const runtime::module::Module& module) {
  return select(decoded, starts, region, [&](std::uint32_t callee) {
    return std::find(first.callees.begin(), first.callees.end(), callee) != first.callees.end() &&
           !callee_failed(module, callee);
  });
}

}  // namespace jit::region
