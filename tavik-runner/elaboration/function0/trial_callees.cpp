// The scan of the functions a trial run reaches: opcodes that reach signals, drivers, files, shared
// variables, scoped objects, allocations, time or the end of the run keep it from starting.
#include "elaboration/function0/trial_callees.h"

#include <unordered_set>
#include <vector>

#include "mir/call_graph/callees.h"
#include "mir/opcode.h"

namespace elaboration::function0 {

namespace {

using mir::Opcode;

bool trial_allows(Opcode opcode) {
  switch (opcode) {
    case Opcode::AllocationLookup:
    case Opcode::Allocate:
    case Opcode::AllocateFrom:
    case Opcode::Deallocate:
    case Opcode::SignalIdLookup:
    case Opcode::SignalIdLookupScalar:
    case Opcode::SignalProperty:
    case Opcode::SignalPropertyReduction:
    case Opcode::SignalPropertyScalar:
    case Opcode::SignalPropertyScoped:
    case Opcode::BranchOnSignalProperty:
    case Opcode::DriverIdLookup:
    case Opcode::DriverIdLookupScalar:
    case Opcode::DriverRead:
    case Opcode::DriverReadScalar:
    case Opcode::DriverDrivingScalar:
    case Opcode::ScheduleTransactions:
    case Opcode::ScheduleForce:
    case Opcode::ScheduleRelease:
    case Opcode::ScheduleTransactionsScalar:
    case Opcode::ScheduleTransactionsScalarScoped:
    case Opcode::ScheduleForceReleaseScalar:
    case Opcode::ScheduleNullScalar:
    case Opcode::ScheduleTransactionsScoped:
    case Opcode::ScheduleSignalValues:
    case Opcode::ConstantLookup:
    case Opcode::ConstantLookupScalar:
    case Opcode::VariableLookup:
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
    case Opcode::EnvControl:
    case Opcode::ProcessData:
    case Opcode::LoadProcessData:
    case Opcode::StoreProcessData:
    case Opcode::CallPredefined0sTo1s:
    case Opcode::CheckFact:
    case Opcode::Wait:
    case Opcode::Invalid:
      return false;
    case Opcode::Copy:
    case Opcode::Convert:
    case Opcode::CopyScalar:
    case Opcode::Load:
    case Opcode::Store:
    case Opcode::IndexLookup:
    case Opcode::IndexLookupScalar:
    case Opcode::SliceLookup:
    case Opcode::CreateArrayLayout:
    case Opcode::CreateRecordLayout:
    case Opcode::CreateScalarLayout:
    case Opcode::ArrayAttribute:
    case Opcode::LayoutSize:
    case Opcode::InnerLayout:
    case Opcode::CheckSubtype:
    case Opcode::CheckCompositeSubtype:
    case Opcode::CheckElementMatch:
    case Opcode::CheckBounds:
    case Opcode::CheckSameIndexRanges:
    case Opcode::CheckSameScalarRange:
    case Opcode::Report:
    case Opcode::Branch:
    case Opcode::Jump:
    case Opcode::LoadFramePointer:
    case Opcode::OffsetPointer:
    case Opcode::Call:
    case Opcode::Return:
    case Opcode::CallPredefined1sTo1s:
    case Opcode::CallPredefined2sTo1s:
    case Opcode::BranchOn1s:
    case Opcode::BranchOn2s:
    case Opcode::CallPredefined1sTo1sChecked:
    case Opcode::CallPredefined2sTo1sChecked:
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
    case Opcode::ExecutionError:
    case Opcode::ResetTsp:
    case Opcode::YieldPoint:
    case Opcode::EnterNative:
      return true;
  }
  return false;
}

// The verdict on the function's own code: every opcode allowed and every callee a known function.
bool own_code_allows(const runtime::module::FunctionTable& functions, const mir::Code& code,
                     std::vector<mir::FunctionId>& callees) {
  std::span<const std::uint32_t> words = code.words();
  for (std::size_t offset = 0; offset < words.size();) {
    std::uint32_t header = words[offset];
    std::optional<Opcode> opcode = mir::opcode_from_number(header & 0xFFFF);
    std::uint32_t size = header >> 16;
    if (!opcode || size == 0 || !trial_allows(*opcode)) return false;
    offset += size;
  }
  bool unknown = false;
  mir::call_graph::constant_callees(code, 0, static_cast<std::uint32_t>(functions.size()), unknown, callees);
  return !unknown;
}

}  // namespace

bool trial_may_run(const runtime::module::FunctionTable& functions, TrialVerdicts& verdicts,
                   std::uint32_t function_id) {
  std::vector<std::uint32_t> stack{function_id};
  std::unordered_set<std::uint32_t> visited;
  std::vector<mir::FunctionId> callees;
  while (!stack.empty()) {
    std::uint32_t id = stack.back();
    stack.pop_back();
    if (!visited.insert(id).second) continue;
    const runtime::module::FunctionEntry& entry = functions.entry(id);
    if (!entry.is_defined()) return false;
    callees.clear();
    bool allows = own_code_allows(functions, entry.code, callees);
    // Function 0 changes from one trial to the next; the others keep their code once defined.
    if (id != mir::FUNCTION_0.value) {
      auto [verdict, fresh] = verdicts.try_emplace(id, allows);
      if (!fresh && !verdict->second) return false;
    }
    if (!allows) return false;
    for (mir::FunctionId callee : callees) stack.push_back(callee.value);
  }
  return true;
}

}  // namespace elaboration::function0
