// Forward data-flow of the temporary stack's state and removal of resets in a clean state.
#include "mir/optimize/resets.h"

#include "mir/optimize/access.h"

namespace optimize::resets {

namespace ins = mir::ins;
namespace term = mir::term;
using mir::Opcode;

// Whether the instruction leaves the temporary stack as it is.
static bool keeps_state(const Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::CopyScalar:
    case Opcode::Load:
    case Opcode::Store:
    case Opcode::IndexLookup:
    case Opcode::IndexLookupScalar:
    case Opcode::ArrayAttribute:
    case Opcode::LayoutSize:
    case Opcode::InnerLayout:
    case Opcode::CheckSubtype:
    case Opcode::CheckBounds:
    case Opcode::CheckElementMatch:
    case Opcode::CheckCompositeSubtype:
    case Opcode::CheckSameIndexRanges:
    case Opcode::CheckSameScalarRange:
    case Opcode::AllocationLookup:
    case Opcode::SignalIdLookup:
    case Opcode::ConstantLookup:
    case Opcode::VariableLookup:
    case Opcode::ConstantLookupScalar:
    case Opcode::SignalIdLookupScalar:
    case Opcode::SignalPropertyScalar:
    case Opcode::SignalPropertyScoped:
    case Opcode::BranchOnSignalProperty:
    case Opcode::DriverIdLookup:
    case Opcode::DriverIdLookupScalar:
    case Opcode::DriverReadScalar:
    case Opcode::DriverDrivingScalar:
    case Opcode::ScheduleTransactions:
    case Opcode::ScheduleTransactionsScalar:
    case Opcode::ScheduleTransactionsScalarScoped:
    case Opcode::ScheduleTransactionsScoped:
    case Opcode::ScheduleSignalValues:
    case Opcode::ScheduleForceReleaseScalar:
    case Opcode::ScheduleNullScalar:
    case Opcode::Branch:
    case Opcode::Jump:
    case Opcode::LoadFramePointer:
    case Opcode::ProcessData:
    case Opcode::LoadProcessData:
    case Opcode::StoreProcessData:
    case Opcode::OffsetPointer:
    case Opcode::CallPredefined0sTo1s:
    case Opcode::CallPredefined1sTo1s:
    case Opcode::CallPredefined2sTo1s:
    case Opcode::BranchOn1s:
    case Opcode::BranchOn2s:
    case Opcode::CallPredefined1sTo1sChecked:
    case Opcode::CallPredefined2sTo1sChecked:
    case Opcode::CheckFact:
    case Opcode::Wait:
    case Opcode::YieldPoint:
    case Opcode::ResetTsp:
      return true;
    case Opcode::SliceLookup:
      return instruction.as<ins::SliceLookup>().storage.kind != mir::Storage::Kind::TempStack;
    case Opcode::CreateArrayLayout:
      return instruction.as<ins::CreateArrayLayout>().storage.kind != mir::Storage::Kind::TempStack;
    case Opcode::CreateRecordLayout:
      return instruction.as<ins::CreateRecordLayout>().storage.kind != mir::Storage::Kind::TempStack;
    case Opcode::CreateScalarLayout:
      return instruction.as<ins::CreateScalarLayout>().storage.kind != mir::Storage::Kind::TempStack;
    default:
      return false;
  }
}

bool reset_needed(bool& dirty, const Instruction& instruction) {
  if (instruction.is<ins::ResetTsp>()) {
    bool keep = dirty;
    dirty = false;
    return keep;
  }
  if (!keeps_state(instruction)) dirty = true;
  return true;
}

bool retain_needed_resets(std::vector<Instruction>& instructions, bool dirty) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    if (!reset_needed(dirty, instructions[i])) continue;
    if (kept != i) instructions[kept] = std::move(instructions[i]);
    ++kept;
  }
  bool removed = kept != instructions.size();
  instructions.resize(kept);
  return removed;
}

bool remove_resets(Cfg& cfg) {
  std::size_t m = cfg.blocks.size();
  if (m >= 0xFFFFFFFFull) util::fatal("assertion failed: index < u32::MAX as usize");
  std::vector<std::uint8_t> entry_dirty(m, 0);
  std::vector<std::uint32_t> work;
  work.reserve(m);
  for (std::size_t b = m; b-- > 0;) work.push_back(static_cast<std::uint32_t>(b));
  while (!work.empty()) {
    std::uint32_t b = work.back();
    work.pop_back();
    bool dirty = entry_dirty[b] != 0;
    for (const Instruction& instruction : cfg.blocks[b].instructions) reset_needed(dirty, instruction);
    if (!dirty) continue;
    successors(cfg.blocks[b].terminator, [&](BlockId s) {
      if (entry_dirty.at(s.index()) == 0) {
        entry_dirty[s.index()] = 1;
        work.push_back(s.index());
      }
    });
  }
  bool changed = false;
  for (std::size_t b = 0; b < m; ++b)
    changed |= retain_needed_resets(cfg.blocks[b].instructions, entry_dirty[b] != 0);
  return changed;
}

}  // namespace optimize::resets
