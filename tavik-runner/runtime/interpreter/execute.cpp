// The dispatch loops: one indexed jump per instruction, handlers jumping straight to the next one,
// operands decoded inline (pool constant or frame local by bit 31). The loops run each function's prepared
// code (prepared_code.h), whose frequent instructions have checked forms. The function-context loop is the
// same body with elaboration's refusals.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "mir/code/code.h"
#include "mir/instruction.h"
#include "mir/layouts/records.h"
#include "mir/opcode.h"
#include "mir/small_list.h"
#include "runtime/api/api.h"
#include "runtime/api/context.h"
#include "runtime/float_format.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/array_match.h"
#include "runtime/interpreter/array_operators.h"
#include "runtime/interpreter/array_strings.h"
#include "runtime/interpreter/checks.h"
#include "runtime/interpreter/composite_signals.h"
#include "runtime/interpreter/composites.h"
#include "runtime/interpreter/concatenate.h"
#include "runtime/interpreter/context.h"
#include "runtime/interpreter/default_values.h"
#include "runtime/interpreter/file_values.h"
#include "runtime/interpreter/ieee/call_ieee.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/interpreter/lookups.h"
#include "runtime/interpreter/native/native_call.h"
#include "runtime/interpreter/prepared_code.h"
#include "runtime/interpreter/resolved_ids.h"
#include "runtime/interpreter/scalar_built_ins.h"
#include "runtime/interpreter/user_call_site.h"
#include "runtime/interpreter/vector_checks.h"
#include "runtime/kernel.h"
#include "runtime/module/ids.h"
#include "runtime/module/module.h"
#include "runtime/module/region_names.h"
#include "runtime/module/scope_entries.h"
#include "runtime/processes/waits.h"
#include "runtime/scalar_format.h"
#include "runtime/scope_tables.h"
#include "runtime/signals/drivers.h"
#include "runtime/table_element.h"
#include "util/fatal.h"

// Computed goto (labels as values) is a GNU extension. Global common-subexpression elimination would merge
// the handlers' jumps into one shared indirect jump, which predicts worse; so would cross-jumping.
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC optimize("no-gcse", "no-crossjumping")

namespace runtime::interpreter {

namespace {

using mir::Opcode;

// The single-instruction mode's status of an instruction that completed.
constexpr std::uint8_t CONTINUE = EXECUTOR_CONTINUE;

[[noreturn]] void not_in_table(std::uint32_t index) {
  util::fatal("fn" + std::to_string(index) + " is not in the function table");
}

// Read straight from the table, so that a call or return costs no out-of-line lookup.
inline const module::FunctionEntry& entry_of(const module::Module& module, std::uint32_t function_id) {
  const module::FunctionEntry* entry = table_element(module.functions.entries(), ~function_id);
  if (entry == nullptr) [[unlikely]]
    not_in_table(~function_id);
  return *entry;
}

[[noreturn]] void local_outside(std::uint32_t local) {
  util::fatal("local " + std::to_string(local) + " is outside the frame");
}

// The low 32 bits of a scoped ID operand; all ones names nothing.
std::uint32_t scoped(std::uint64_t word) {
  auto id = static_cast<std::uint32_t>(word);
  if (id == 0xFFFFFFFFu) util::fatal("a scoped ID names an entry");
  return id;
}

// The scope that a call's scope operand names.
std::uint32_t call_scope(std::uint64_t word) {
  auto scope = static_cast<std::uint32_t>(word);
  if (scope == 0xFFFFFFFFu) util::fatal("a call names its scope");
  return ~scope;
}

// The kernel-table index that a scalar signal or driver operand holds in its low 32 bits.
std::uint32_t scalar_id(std::uint64_t word) {
  auto index = static_cast<std::uint32_t>(word);
  if (index == 0xFFFFFFFFu) util::fatal("a signal or driver operand names an entry");
  return index;
}

constexpr std::string_view EXECUTION_ERRORS[] = {
    "function ended without a return statement",
    "file could not be opened",
    "dereference of a null access value",
    "value does not belong to subtype",
    "direction of a range choice differs from the aggregate's",
    "number of aggregate elements differs from the length of the array",
    "others choice next to a choice whose value analysis did not compute",
    "'DRIVING_VALUE of a disconnected driver",
    "'DRIVING or 'DRIVING_VALUE of a signal element that the process does not drive",
    "'DRIVING or 'DRIVING_VALUE of a signal that the process does not drive",
    "subprogram called before its body is elaborated",
};
constexpr std::string_view UNDRIVEN_ELEMENT =
    EXECUTION_ERRORS[static_cast<std::size_t>(mir::ExecutionErrorKind::UndrivenElement)];

// The bytes of a string (an array of one-byte elements) given by its base and layout addresses.
std::string string_operand(const InterpreterContext& context, std::uint64_t base, std::uint64_t layout) {
  if (base == 0) util::fatal("composite base pointer should be non-null");
  if (layout == 0) util::fatal("layout pointer should be non-null");
  memory::SegmentBases bases = segment_bases(context);
  auto header = mir::layouts::read_layout(memory::resolve(bases, layout));
  const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header);
  if (array == nullptr) util::fatal("expected an array layout");
  std::int64_t low = array->ascending() ? array->left : array->right;
  std::int64_t high = array->ascending() ? array->right : array->left;
  if (high < low) return {};
  const auto* bytes = reinterpret_cast<const char*>(memory::resolve(bases, base));
  return std::string(bytes, static_cast<std::size_t>(high - low + 1));
}

// The frame area of `capacity` bytes after a 40-byte layout record from local `first`; 0 when the
// capacity is 0.
std::uint64_t frame_destination(InterpreterContext& context, std::uint32_t capacity, std::uint32_t first) {
  if (capacity == 0) return 0;
  context.stack.frame_slice(first, static_cast<std::uint32_t>((std::uint64_t{capacity} + 7) / 8 + 5));
  return context.stack.frame_slot_address(first);
}

std::uint64_t file_id(std::uint64_t word) {
  if (word == 0) util::fatal("file ID must be valid");
  return word;
}

// The storage width of one scalar element of a binary file.
std::uint32_t file_element_access(const InterpreterContext& context, std::uint64_t element_layout) {
  const auto header =
      mir::layouts::read_layout(native_pointer(context, element_layout, "layout pointer should be non-null"));
  if (const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header))
    return static_cast<std::uint32_t>(discrete->access_type);
  if (std::holds_alternative<mir::layouts::FpLayout>(header)) return 6;
  util::fatal("expected a scalar (discrete or floating-point) layout");
}

// The kernel-table index of a scalar signal or driver named by a scoped ID (the form signal and driver
// operands hold). Its ID array holds its ID, and the run-time scope tables answer that ID.
std::uint32_t first_id_word(const module::Module& module, const module::IdArrayEntry& entry) {
  std::uint32_t word;
  std::memcpy(&word, module.read_only_heap.base() + memory::segment_offset(entry.value), 4);
  return word;
}

// Out of line: the running process's resolved IDs answer most scoped lookups.
[[gnu::noinline]] std::uint32_t scalar_signal_index(module::Module& module, std::uint32_t scope_id,
                                                    std::uint32_t scoped_id) {
  if (module.runtime_scopes) return ~scope_tables::signal_id(*module.runtime_scopes, scope_id, scoped_id);
  return ~first_id_word(module, module::signal_entry(module, scope_id, scoped_id));
}

[[gnu::noinline]] std::uint32_t scalar_driver_index(module::Module& module, std::uint32_t scope_id,
                                                    std::uint32_t scoped_id) {
  if (module.runtime_scopes) return ~scope_tables::driver_id(*module.runtime_scopes, scope_id, scoped_id);
  return ~first_id_word(module, module::driver_entry(module, scope_id, scoped_id));
}

// The kernel index of a scalar signal or (with DRIVER) driver that a scoped ID names in the context's scope:
// from the running process's resolved IDs (null for none) in its own scope, which keep what the tables
// answered.
template <bool DRIVER>
[[gnu::always_inline]] inline std::uint32_t scoped_scalar_index(module::Module& module,
                                                                const InterpreterContext& context,
                                                                ResolvedIds* resolved,
                                                                std::uint32_t scoped_id) {
  if (resolved == nullptr || resolved->scope_id != context.scope_id) [[unlikely]] {
    return DRIVER ? scalar_driver_index(module, context.scope_id, scoped_id)
                  : scalar_signal_index(module, context.scope_id, scoped_id);
  }
  ResolvedIds::Slot& slot = resolved->slot(DRIVER, scoped_id);
  if (slot.scoped_id != scoped_id) [[unlikely]] {
    TAVIK_ASSERT(module.runtime_scopes,
                 "a process keeps the scoped IDs that the tables of a locked module answer");
    slot.index = DRIVER ? scalar_driver_index(module, context.scope_id, scoped_id)
                        : scalar_signal_index(module, context.scope_id, scoped_id);
    slot.scoped_id = scoped_id;
  }
  return slot.index;
}

// Whether elaboration has reached the declaration of a scoped signal.
bool signal_elaborated(module::Module& module, std::uint32_t scope_id, std::uint32_t scoped_id) {
  module::ScopeTables& tables = module.scope(scope_id, scoped_id);
  std::uint32_t index = module::scoped_index(scoped_id);
  return index < tables.signals.size() && tables.signals[index].tag != 2;
}

// The ID view of a signal or driver entry: ID array, its layout and the value layout (0 when none).
struct IdView {
  std::uint64_t base = 0;
  std::uint64_t layout = 0;
  std::uint64_t value_layout = 0;
};
IdView id_view(const module::IdArrayEntry& entry) {
  auto read_only = [](std::uint64_t offset) {
    return memory::make_address(memory::Segment::ReadOnlyHeap, memory::segment_offset(offset));
  };
  return {read_only(entry.value), read_only(entry.layout), entry.word == 0 ? 0 : read_only(entry.word)};
}

// The ID view of the composite signal (or driver) a scoped ID names in the scope: the run-time tables hold
// the views of the composite entries; the others are read from the module's entries, which report the
// pending ones.
[[gnu::always_inline]] inline IdView composite_view(module::Module& module, bool driver,
                                                    std::uint32_t scope_id, std::uint32_t id) {
  const scope_tables::AddressTriple* triple =
      module.runtime_scopes ? scope_tables::composite_addresses(*module.runtime_scopes, driver, scope_id, id)
                            : nullptr;
  if (triple != nullptr) return IdView{(*triple)[0], (*triple)[1], (*triple)[2]};
  return id_view(driver ? module::driver_entry(module, scope_id, id)
                        : module::signal_entry(module, scope_id, id));
}

// composite_view of a driver (DRIVER) or signal in the context's scope: from the running process's resolved
// IDs (null for none) in its own scope, which keep where the run-time tables hold the view.
template <bool DRIVER>
[[gnu::always_inline]] inline IdView scoped_composite_view(module::Module& module,
                                                           const InterpreterContext& context,
                                                           ResolvedIds* resolved, std::uint32_t scoped_id) {
  if (resolved == nullptr || resolved->scope_id != context.scope_id) [[unlikely]]
    return composite_view(module, DRIVER, context.scope_id, scoped_id);
  TAVIK_ASSERT(module.runtime_scopes,
               "a process keeps the scoped IDs that the tables of a locked module answer");
  const std::vector<scope_tables::AddressTriple>& triples =
      DRIVER ? module.runtime_scopes->driver_addresses : module.runtime_scopes->signal_addresses;
  ResolvedIds::Slot& slot = resolved->composite_slot(DRIVER, scoped_id);
  if (slot.scoped_id != scoped_id) [[unlikely]] {
    const scope_tables::AddressTriple* triple =
        scope_tables::composite_addresses(*module.runtime_scopes, DRIVER, context.scope_id, scoped_id);
    if (triple == nullptr) return composite_view(module, DRIVER, context.scope_id, scoped_id);
    slot.index = static_cast<std::uint32_t>(triple - triples.data());
    slot.scoped_id = scoped_id;
  }
  const scope_tables::AddressTriple& triple = triples[slot.index];
  return IdView{triple[0], triple[1], triple[2]};
}

// The three ways the handlers run: the process-context loop, the function-context loop, and one
// instruction for native code (no control transfer, the pc untouched).
enum class Mode : std::uint8_t { Process, Function, Single };

// What the single-instruction mode runs: the code, the instruction's header word and the time.
struct SingleInstruction {
  const std::uint32_t* code = nullptr;
  std::uint32_t position = 0;
  Time now = 0;
};
// What the loops take for the single instruction: a constant, not a temporary, so that their callers can
// end in a jump to them.
constexpr SingleInstruction NO_SINGLE{};

// Takes the instruction's place rather than its length, so that the caller's check compares the header in
// memory and keeps no register for the message.
[[noreturn]] void wrong_length(Opcode opcode, const std::uint32_t* code, const std::uint32_t* ip,
                               std::uint32_t function_id) {
  util::fatal(std::string(mir::opcode_name(opcode)) + " at fn" + std::to_string(~function_id) + "/@" +
              std::to_string(ip - code) + " is " + std::to_string(*ip >> 16) + " words long, not " +
              std::to_string(mir::head_words(opcode)));
}

[[noreturn]] void control_instruction(std::uint32_t opcode) {
  if (opcode > mir::opcode_number(Opcode::Invalid))
    util::fatal("opcode " + std::to_string(opcode) + " is a control instruction");
  util::fatal(std::string(mir::opcode_name(static_cast<Opcode>(opcode))) + " is a control instruction");
}

// Why a waveform element's delay is refused after the previous element's; null when it is accepted.
const char* waveform_delay_error(std::uint32_t index, Time delay, Time previous) {
  if (delay < 0) return "negative delay in a waveform element";
  if (index > 0 && delay <= previous) return "waveform delays are not strictly increasing";
  return nullptr;
}

// Why a written reject limit is refused against the first delay; null when it is accepted.
const char* reject_limit_error(Time reject, Time first_delay) {
  if (reject < 0) return "negative reject time";
  if (reject > first_delay) return "reject time is greater than the first delay";
  return nullptr;
}

// One driver's transactions: a single one, or a waveform.
void schedule_on_driver(std::uint32_t driver, std::span<const ScalarTransaction> waveform, Time reject) {
  if (waveform.size() == 1)
    api::schedule_transaction(driver, waveform[0].value, waveform[0].delay, reject);
  else
    api::schedule_waveform(driver, waveform, reject);
}

// The prepared code of a function-table entry, made at its first run.
inline const PreparedCode& prepared_of(module::Module& module, const module::FunctionEntry& entry,
                                       std::uint32_t function_id) {
  if (entry.prepared) [[likely]]
    return *entry.prepared;
  return prepared_code(module, function_id);
}

inline const std::uint32_t* prepared_words(module::Module& module, const module::FunctionEntry& entry,
                                           std::uint32_t function_id) {
  return prepared_of(module, entry, function_id).words;
}

// The encoded header of the instruction at `ip`: prepared code replaces the opcode by a handler.
std::uint32_t original_header(const module::FunctionEntry* entry, const std::uint32_t* ip,
                              const std::uint32_t* code) {
  return entry != nullptr ? entry->code.code_pointer()[ip - code] : *ip;
}

// Why the loop cannot start at the context's function and pc: an undefined function, a pc outside the code
// or starting no instruction, or a frame smaller than the function's locals.
[[noreturn, gnu::cold, gnu::noinline]] void refuse_start(const module::FunctionEntry& entry,
                                                         const InterpreterContext& context) {
  std::string function = "fn" + std::to_string(~context.function_id);
  if (!entry.is_defined()) util::fatal("run of an undefined function " + function);
  std::string position = "instruction pointer " + function + "/@" + std::to_string(context.pc);
  if (context.pc >= entry.code.word_count()) util::fatal(position + " is outside its function");
  if (!entry.prepared->starts[context.pc]) util::fatal(position + " starts no instruction");
  util::fatal("the frame of " + function + " holds fewer than its " + std::to_string(entry.locals) +
              " locals");
}

// The lists that the call, wait, waveform and record-layout handlers fill.
struct ScratchLists {
  mir::SmallList<std::uint64_t, 16> arguments;
  mir::SmallList<std::uint64_t, 4> native_results;
  mir::SmallList<std::uint32_t, 20> wait_signals;
  mir::SmallList<ScalarTransaction, 16> waveform;
  mir::SmallList<FieldDescriptor, 8> record_fields;
  Leaves leaves;
  mir::SmallList<std::uint32_t, 8> element_starts;
};

// The scratch lists of one run, made at the first handler that needs them: most activations run none of
// those handlers, and their room is left unwritten until then.
class LazyScratchLists {
 public:
  LazyScratchLists() {}
  LazyScratchLists(const LazyScratchLists&) = delete;
  LazyScratchLists& operator=(const LazyScratchLists&) = delete;
  ~LazyScratchLists() {
    if (made_) std::destroy_at(&lists_);
  }

  ScratchLists& get() {
    if (!made_) [[unlikely]] {
      // Default-initialised, not value-initialised: the lists' inline room stays unwritten.
      ::new (static_cast<void*>(&lists_)) ScratchLists;
      made_ = true;
    }
    return lists_;
  }

 private:
  union {
    ScratchLists lists_;
  };
  bool made_ = false;
};

// The function that a loop starts in and its prepared code.
struct Start {
  const module::FunctionEntry* entry = nullptr;
  const PreparedCode* prepared = nullptr;
};

// The running function's entry and prepared code, once its pc (the context's, `pc`) is known to start an
// instruction and its frame to hold its locals. In line, so that a pc known to be 0 drops its tests.
[[gnu::always_inline]] inline Start checked_start(module::Module& module, const InterpreterContext& context,
                                                  std::uint32_t pc) {
  const module::FunctionEntry& entry = entry_of(module, context.function_id);
  // An undefined function has no word for the pc to lie in.
  if (pc >= entry.code.word_count()) [[unlikely]]
    refuse_start(entry, context);
  const PreparedCode& prepared = prepared_of(module, entry, context.function_id);
  // Word 0 of defined code starts its first instruction: most runs start there.
  if (pc != 0 && !prepared.starts[pc]) [[unlikely]]
    refuse_start(entry, context);
  // The checked forms of the prepared code rely on a frame of the function's locals.
  if (context.stack.frame_size() < entry.locals) [[unlikely]]
    refuse_start(entry, context);
  return {&entry, &prepared};
}

// PROVEN runs a process function whose prepared code is proven: it holds no call, so the loop never leaves
// its frame, whose locals and pool constants every instruction was found to name within bounds.
template <Mode MODE, bool PROVEN = false>
ExecutionStatus run(InterpreterContext& context, bool waits_allowed, const SingleInstruction& single,
                    ResolvedIds* const resolved, Start start) {
  static_assert(!PROVEN || MODE == Mode::Process, "only process functions run proven");
  constexpr bool FUNCTION_CONTEXT = MODE == Mode::Function;
  constexpr bool SINGLE = MODE == Mode::Single;
  module::Module& module = *context.module;
  const module::FunctionEntry* entry = start.entry;
  const PreparedCode* prepared = start.prepared;
  TAVIK_ASSERT(!PROVEN || prepared->proven, "a proven loop runs proven code");
  api::CurrentContext& current = api::current();
  if (current.kind == api::ContextKind::None)
    util::fatal("must be executed in a process or elaboration context");
  // Elaboration's count of jumps left, which ends a trial run that loops too long.
  std::uint64_t unlimited_steps = UINT64_MAX;
  std::uint64_t* const steps =
      FUNCTION_CONTEXT && current.elaboration != nullptr ? &current.elaboration->steps : &unlimited_steps;
  Time now = 0;
  if constexpr (SINGLE) {
    now = single.now;
  } else if (current.kind == api::ContextKind::Process && current.kernel != nullptr) {
    now = current.kernel->now;
  }
  // The kernel that signal operations of a process reach, taken once; fatal where there is none, which the
  // proven loop never meets.
  Kernel* const process_kernel =
      current.kind == api::ContextKind::Process ? current.kernel : static_cast<Kernel*>(nullptr);
  auto signal_kernel = [process_kernel]() -> Kernel& {
    if (!PROVEN && process_kernel == nullptr) [[unlikely]]
      util::fatal("signal operations must be executed in a process context");
    return *process_kernel;
  };
  // The stop word that a function polls: its process's, or elaboration's. A process reads its kernel's at
  // each test instead.
  const std::atomic<int>* const function_stop =
      !FUNCTION_CONTEXT           ? &Kernel::NO_STOP_REQUEST
      : process_kernel != nullptr ? process_kernel->stop_request
      : current.kind == api::ContextKind::Elaboration && current.elaboration != nullptr
          ? current.elaboration->stop_request
          : &Kernel::NO_STOP_REQUEST;
  // Elaboration's permission to touch shared variables, read once.
  const bool shared_variables = current.kind == api::ContextKind::Elaboration &&
                                current.elaboration != nullptr && current.elaboration->shared_variables;

  // The loops run the prepared code; the single instruction runs in native code's own.
  const std::uint32_t* code = SINGLE ? single.code : prepared->words;
  const std::uint64_t* pool = reinterpret_cast<const std::uint64_t*>(code);
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
  // The instruction pointer and the frame are pinned to callee-saved registers: in a function this large the
  // allocator may otherwise keep them in memory, which puts a store and a load on every dispatch.
  register const std::uint32_t* ip asm("r15") = code + (SINGLE ? single.position : context.pc);
  register std::uint64_t* frame asm("r14") = context.stack.frame();
#else
  const std::uint32_t* ip = code + (SINGLE ? single.position : context.pc);
  std::uint64_t* frame = context.stack.frame();
#endif
  std::uint32_t frame_size = context.stack.frame_size();
  LazyScratchLists scratch;
  auto lists = [&scratch]() -> ScratchLists& { return scratch.get(); };
  ExecutionStatus status = ExecutionStatus::Returned;
  // The driver and field shift of the two scalar transaction forms, which share one body.
  std::uint32_t schedule_driver = 0;
  std::uint32_t schedule_shift = 0;

#define MIR_HANDLER_LABEL(name, head) &&op_##name,
  static void* const HANDLERS[prepared_number(PreparedHandler::Count)] = {
      MIR_OPCODES(MIR_HANDLER_LABEL) && op_bad,
      &&op_overrun,
      &&op_bad_target,
      &&checked_CopyScalar,
      &&checked_AddIntegers,
      &&checked_AddLocals,
      &&checked_AddConstant,
      &&checked_Binary,
      &&checked_CheckedPlus,
      &&checked_CheckedMinus,
      &&checked_CheckedMul,
      &&checked_CheckedDiv,
      &&checked_CheckedMod,
      &&checked_CheckedRem,
      &&checked_FloatingPlus,
      &&checked_FloatingMinus,
      &&checked_FloatingMul,
      &&checked_FloatingDiv,
      &&checked_Unary,
      &&checked_BranchLess,
      &&checked_LessLocals,
      &&checked_LessConstant,
      &&checked_BranchEqual,
      &&checked_BranchFloatingLess,
      &&checked_BranchFloatingLessEqual,
      &&checked_BranchFloatingGreater,
      &&checked_BranchFloatingGreaterEqual,
      &&checked_BranchOnBinary,
      &&checked_BranchOnUnary,
      &&checked_Branch,
      &&checked_IeeeIntegerSum,
      &&checked_IeeeLogicVectors,
      &&checked_CheckFloatingRange,
      &&checked_CheckDiscreteRange,
      &&checked_CheckFloatingRangeAndCopy,
      &&checked_CheckDiscreteRangeAndCopy,
      &&checked_IndexLookupScalar,
      &&checked_SetConstant,
      &&checked_SetConstantElement,
      &&checked_JumpBack,
      &&checked_Call};
#undef MIR_HANDLER_LABEL

#define WORD(i) ip[i]
// The word index of the current instruction, for messages and saved states.
#define PC() static_cast<std::uint32_t>(ip - code)
#define LOCAL(w) (*(PROVEN || (w) < frame_size ? &frame[w] : (local_outside(w), frame)))
// A local of the frame is tested first: one comparison both bounds it and tells it from a pool constant,
// whose index has bit 31 set and so never passes the frame size.
#define OPERAND(w)                                                                    \
  (PROVEN              ? CHECKED_OPERAND(w)                                           \
   : (w) < frame_size  ? frame[w]                                                     \
   : (w)&mir::POOL_BIT ? pool[-1 - static_cast<std::ptrdiff_t>((w) & ~mir::POOL_BIT)] \
                       : (local_outside(w), frame[0]))
// Every header of prepared code names a handler, and the single-instruction mode has checked its opcode.
#define DISPATCH() goto* HANDLERS[*ip & 0xFFFF]
#define NEXT()                                         \
  do {                                                 \
    ip += *ip >> 16;                                   \
    if constexpr (SINGLE) {                            \
      status = static_cast<ExecutionStatus>(CONTINUE); \
      goto done;                                       \
    }                                                  \
    DISPATCH();                                        \
  } while (false)
// NEXT for a kind without variable fields: the step is the kind's head size, known before the header is
// read, so the next dispatch does not wait for that load; the header's length is only checked.
#define STEP(name)                                                 \
  do {                                                             \
    constexpr std::uint32_t head_ = mir::head_words(Opcode::name); \
    if (!PROVEN && (*ip >> 16) != head_) [[unlikely]]              \
      wrong_length(Opcode::name, code, ip, context.function_id);   \
    ip += head_;                                                   \
    if constexpr (SINGLE) {                                        \
      status = static_cast<ExecutionStatus>(CONTINUE);             \
      goto done;                                                   \
    }                                                              \
    DISPATCH();                                                    \
  } while (false)
// Operands, locals and steps of the checked forms, which only the loops run.
#define CHECKED_LOCAL(w) frame[w]
#define CHECKED_OPERAND(w) \
  ((w)&mir::POOL_BIT ? pool[-1 - static_cast<std::ptrdiff_t>((w) & ~mir::POOL_BIT)] : frame[w])
#define CHECKED_CONSTANT(w) pool[static_cast<std::int32_t>(w)]
#define CHECKED_STEP(name)               \
  do {                                   \
    ip += mir::head_words(Opcode::name); \
    DISPATCH();                          \
  } while (false)
// A taken branch: native code branches itself, so the single-instruction mode only keeps the value.
#define SPEND_STEP()                                        \
  do {                                                      \
    if constexpr (FUNCTION_CONTEXT) {                       \
      if (--*steps == 0) [[unlikely]]                       \
        FAIL(0, "the evaluation exceeded its step budget"); \
    }                                                       \
  } while (false)
// The word that asks a run or an elaboration to stop, tested at every jump back and at the yield point of
// every loop (which conditional branches back to it pass), so that a loop that never suspends still ends.
// A process reads it from the kernel at each test, which keeps it out of the registers of the activations
// that never test it.
#define POLL_STOP()                                                                               \
  do {                                                                                            \
    if constexpr (FUNCTION_CONTEXT) {                                                             \
      if (function_stop->load(std::memory_order_relaxed) != 0) [[unlikely]]                       \
        goto stop_requested;                                                                      \
    } else if (process_kernel != nullptr &&                                                       \
               process_kernel->stop_request->load(std::memory_order_relaxed) != 0) [[unlikely]] { \
      goto stop_requested;                                                                        \
    }                                                                                             \
  } while (false)
#define BRANCH_TO(target)    \
  do {                       \
    if constexpr (!SINGLE) { \
      SPEND_STEP();          \
      ip = code + (target);  \
      DISPATCH();            \
    }                        \
  } while (false)
#define FAIL(site, message)              \
  do {                                   \
    api::raise_error((site), (message)); \
    ip += *ip >> 16;                     \
    status = ExecutionStatus::Failed;    \
    goto done;                           \
  } while (false)
// The storage operand of a layout-building instruction at word i: its kind, then the durable flag, the
// address operand or the first local.
#define STORAGE(i) \
  LayoutStorage { WORD(i), WORD(i) == 1 ? OPERAND(WORD((i) + 1)) : WORD((i) + 1) }

  if constexpr (SINGLE) {
    switch (static_cast<Opcode>(*ip & 0xFFFF)) {
      case Opcode::Branch:
      case Opcode::Jump:
      case Opcode::Call:
      case Opcode::Return:
        control_instruction(*ip & 0xFFFF);
      default:
        if ((*ip & 0xFFFF) > mir::opcode_number(Opcode::ResetTsp)) control_instruction(*ip & 0xFFFF);
    }
  }
  DISPATCH();

op_CopyScalar:
  LOCAL(WORD(2)) = OPERAND(WORD(1));
  STEP(CopyScalar);

op_Load : {
  std::uint64_t address = OPERAND(WORD(1));
  if (address == 0) util::fatal("source address pointer should be non-null");
  LOCAL(WORD(3)) = read_discrete(resolved_pointer(context, address), WORD(2) & 0xFF);
  STEP(Load);
}

op_Store : {
  std::uint64_t value = LOCAL(WORD(1));
  std::uint64_t address = OPERAND(WORD(2));
  if (address == 0) util::fatal("target address pointer should be non-null");
  write_discrete(resolved_pointer(context, address), WORD(3) & 0xFF, value);
  STEP(Store);
}

op_Branch:
  if ((OPERAND(WORD(2)) != 0) != ((WORD(3) & 0xFF) != 0)) {
    SPEND_STEP();
    ip = code + WORD(1);
    DISPATCH();
  }
  STEP(Branch);

op_Jump:
  SPEND_STEP();
  ip = code + WORD(1);
  DISPATCH();

op_LoadFramePointer:
  LOCAL(WORD(1)) = context.stack.frame_base_address();
  STEP(LoadFramePointer);

op_CallPredefined0sTo1s:
  LOCAL(WORD(2)) = static_cast<std::uint64_t>(api::now(static_cast<std::uint8_t>(WORD(1) & 0xFF)));
  STEP(CallPredefined0sTo1s);

op_CallPredefined1sTo1s:
  LOCAL(WORD(3)) =
      built_in::unary_inline(static_cast<mir::Predefined1sTo1s>(WORD(1) & 0xFF), OPERAND(WORD(2)));
  STEP(CallPredefined1sTo1s);

op_CallPredefined2sTo1s:
  LOCAL(WORD(4)) = built_in::evaluate_binary_inline(static_cast<mir::Predefined2sTo1s>(WORD(1) & 0xFF),
                                                    OPERAND(WORD(2)), OPERAND(WORD(3)));
  STEP(CallPredefined2sTo1s);

op_CallPredefined1sTo1sChecked : {
  auto value = built_in::checked_unary(static_cast<mir::Predefined1sTo1s>(WORD(1) & 0xFF), OPERAND(WORD(2)));
  if (!value) FAIL(WORD(3), "arithmetic overflow");
  LOCAL(WORD(4)) = *value;
  STEP(CallPredefined1sTo1sChecked);
}

op_CallPredefined2sTo1sChecked : {
  auto operation = static_cast<mir::Predefined2sTo1s>(WORD(1) & 0xFF);
  std::uint64_t l = OPERAND(WORD(2));
  std::uint64_t r = OPERAND(WORD(3));
  std::uint64_t value = 0;
  if (!built_in::integer_checked_inline(operation, l, r, value)) {
    built_in::CheckedResult result = built_in::binary_checked(operation, l, r);
    if (!result.error.empty()) FAIL(WORD(4), result.error);
    value = result.value;
  }
  LOCAL(WORD(5)) = value;
  STEP(CallPredefined2sTo1sChecked);
}

op_BranchOn1s : {
  std::uint64_t value =
      built_in::unary_inline(static_cast<mir::Predefined1sTo1s>(WORD(1) & 0xFF), OPERAND(WORD(2)));
  LOCAL(WORD(3)) = value;
  if ((value != 0) != (((WORD(1) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(4));
  STEP(BranchOn1s);
}

op_BranchOn2s : {
  std::uint64_t value = built_in::evaluate_binary_inline(static_cast<mir::Predefined2sTo1s>(WORD(1) & 0xFF),
                                                         OPERAND(WORD(2)), OPERAND(WORD(3)));
  LOCAL(WORD(4)) = value;
  if ((value != 0) != (((WORD(1) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(5));
  STEP(BranchOn2s);
}

// A call of `callee_id`, whose low half `callee_index` complements, in `callee_scope` from site `site_word`:
// when the function has native code, runs it, writes its results and goes on after the call.
#define CALL_NATIVE(callee_index, callee_scope, argument_count, site_word)                             \
  do {                                                                                                 \
    if constexpr (!FUNCTION_CONTEXT && !SINGLE) {                                                      \
      if (std::uint64_t wrapper =                                                                      \
              context.interpreted_only ? 0 : native::function_entry(module, ~(callee_index))) {        \
        mir::SmallList<std::uint64_t, 16>& arguments = lists().arguments;                              \
        arguments.resize(argument_count, 0);                                                           \
        std::uint64_t* argument = arguments.data();                                                    \
        for (std::uint32_t i = 0; i < (argument_count); ++i)                                           \
          argument[i] = OPERAND(WORD(mir::ins::Call::FIRST_ARGUMENT_WORD + i));                        \
        std::uint32_t result_count = WORD(2) >> 16;                                                    \
        mir::SmallList<std::uint64_t, 4>& native_results = lists().native_results;                     \
        native_results.resize(result_count, 0);                                                        \
        if (native::call_function(                                                                     \
                context, wrapper, callee_scope, arguments.span(), native_results.data(),               \
                entering_call_site(module, context.function_id, ~(callee_index), site_word)) != 0) {   \
          ip += *ip >> 16;                                                                             \
          status = ExecutionStatus::Failed;                                                            \
          goto done;                                                                                   \
        }                                                                                              \
        for (std::uint32_t k = 0; k < result_count; ++k)                                               \
          LOCAL(WORD(mir::ins::Call::FIRST_ARGUMENT_WORD + (argument_count) + k)) = native_results[k]; \
        NEXT();                                                                                        \
      }                                                                                                \
    }                                                                                                  \
  } while (false)
// The wait-forbidden depth of a call: one more below a call that forbids waits.
#define COUNT_WAIT_FORBIDDEN()                                                                       \
  do {                                                                                               \
    if (context.wait_forbidden_depth != 0) {                                                         \
      if (context.wait_forbidden_depth == 0xFFFFFFFFu) util::fatal("wait-forbidden depth overflow"); \
      ++context.wait_forbidden_depth;                                                                \
    } else if (entry->forbids_wait_in_callees) {                                                     \
      context.wait_forbidden_depth = 1;                                                              \
    }                                                                                                \
  } while (false)
// What the callee's frame saves of the running function, made at each use so that it stays in registers.
#define CALLER_STATE() CallerState{context.function_id, PC(), context.tsp_mark, context.scope_id}
// Pushes the callee's frame of `locals` slots and writes the arguments, read by READ, into its first ones.
// A caller's frame that lies in the stack moves with it when the push grows it.
#define PUSH_CALLEE_FRAME(locals, argument_count, location, READ)                                   \
  do {                                                                                              \
    if (!context.stack.push_frame_in_place(CALLER_STATE(), locals)) [[unlikely]] {                  \
      std::uint64_t* const slots_before = context.stack.slots();                                    \
      const std::uint32_t capacity_before = context.stack.capacity();                               \
      if (!context.stack.push_frame(CALLER_STATE(), locals)) FAIL(location, STACK_OVERFLOW_ERROR);  \
      const std::uintptr_t caller_offset =                                                          \
          reinterpret_cast<std::uintptr_t>(frame) - reinterpret_cast<std::uintptr_t>(slots_before); \
      if (caller_offset < std::uintptr_t{capacity_before} * 8)                                      \
        frame = context.stack.slots() + caller_offset / 8;                                          \
    }                                                                                               \
    std::uint64_t* const callee_frame = context.stack.frame();                                      \
    for (std::uint32_t i = 0; i < (argument_count); ++i)                                            \
      callee_frame[i] = READ(WORD(mir::ins::Call::FIRST_ARGUMENT_WORD + i));                        \
  } while (false)

op_Call : {
  std::uint64_t callee_word = OPERAND(WORD(1));
  auto callee_index = static_cast<std::uint32_t>(callee_word);
  if (callee_index == 0xFFFFFFFFu) util::fatal("a call names its callee");
  std::uint32_t scope_word = WORD(3);
  std::uint32_t callee_scope = context.scope_id;
  if (scope_word != mir::ABSENT_WORD) callee_scope = call_scope(OPERAND(scope_word));
  const module::FunctionEntry& callee = entry_of(module, ~callee_index);
  // A subprogram that a package body calls before its body comes has no code: an error of the design.
  if (!callee.is_defined())
    FAIL(WORD(mir::ins::Call::SITE_WORD), "subprogram called before its body is elaborated");
  std::uint32_t argument_count = WORD(2) & 0xFFFF;
  CALL_NATIVE(callee_index, callee_scope, argument_count, WORD(mir::ins::Call::SITE_WORD));
  COUNT_WAIT_FORBIDDEN();
  if (argument_count > callee.locals) util::fatal("more arguments than frame slots");
  PUSH_CALLEE_FRAME(callee.locals, argument_count, callee.location, OPERAND);
  context.scope_id = callee_scope;
  context.function_id = ~callee_index;
  context.tsp_mark = context.temp.top();
  entry = &callee;
  code = prepared_words(module, callee, ~callee_index);
  pool = reinterpret_cast<const std::uint64_t*>(code);
  frame = context.stack.frame();
  frame_size = context.stack.frame_size();
  ip = code;
  DISPATCH();
}

// A Call whose fields the preparation checked: its site keeps the callee it found while the function table
// keeps its generation, and its return writes the results into the caller's frame without bounds of their
// own. Its parts read what they need from the instruction again, so that nothing stays live across the
// native call.
#define CALL_SITE() (*reinterpret_cast<CallSite*>(CHECKED_CONSTANT(WORD(mir::ins::Call::SITE_WORD))))
// The callee's scope: the call's operand, or the caller's.
#define CALLEE_SCOPE() (WORD(3) == mir::ABSENT_WORD ? context.scope_id : call_scope(CHECKED_OPERAND(WORD(3))))
checked_Call : {
  const CallSite& site = CALL_SITE();
  if (site.callee_word != static_cast<std::uint32_t>(CHECKED_OPERAND(WORD(1))) ||
      site.generation != module.functions.generation()) [[unlikely]]
    goto resolve_call_site;
  if (!FUNCTION_CONTEXT && !SINGLE && !context.interpreted_only && native::jit_enabled(module))
    goto checked_call_native;
}
checked_call_interpreted : {
  const CallSite& site = CALL_SITE();
  const std::uint32_t callee_scope = CALLEE_SCOPE();
  COUNT_WAIT_FORBIDDEN();
  const module::FunctionEntry& callee = *site.callee;
  PUSH_CALLEE_FRAME(callee.locals, WORD(2) & 0xFFFF, callee.location, CHECKED_OPERAND);
  context.scope_id = callee_scope;
  context.function_id = ~site.callee_word;
  context.tsp_mark = context.temp.top();
  entry = &callee;
  code = site.code;
  pool = reinterpret_cast<const std::uint64_t*>(code);
  frame = context.stack.frame();
  frame_size = callee.locals;
  ip = code;
  DISPATCH();
}

resolve_call_site : {
  CallSite& site = CALL_SITE();
  const auto callee_index = static_cast<std::uint32_t>(CHECKED_OPERAND(WORD(1)));
  if (callee_index == 0xFFFFFFFFu) util::fatal("a call names its callee");
  const module::FunctionEntry& callee = entry_of(module, ~callee_index);
  // A subprogram that a package body calls before its body comes has no code: an error of the design.
  if (!callee.is_defined()) FAIL(site.site, "subprogram called before its body is elaborated");
  if ((WORD(2) & 0xFFFF) > callee.locals) util::fatal("more arguments than frame slots");
  // The return copies the results from the callee's frame without a bound of its own.
  if (std::uint64_t{callee.parameters} + (WORD(2) >> 16) > callee.locals)
    util::fatal("a result slot lies outside the stack");
  site.code = prepared_words(module, callee, ~callee_index);
  site.callee = &callee;
  site.callee_word = callee_index;
  site.generation = module.functions.generation();
  goto checked_Call;
}

checked_call_native : {
  const CallSite& site = CALL_SITE();
  CALL_NATIVE(site.callee_word, CALLEE_SCOPE(), WORD(2) & 0xFFFF, site.site);
  goto checked_call_interpreted;
}
#undef CALL_SITE
#undef CALLEE_SCOPE
#undef CALL_NATIVE
#undef COUNT_WAIT_FORBIDDEN
#undef PUSH_CALLEE_FRAME
#undef CALLER_STATE

op_Return : {
  if (context.wait_forbidden_depth != 0) --context.wait_forbidden_depth;
  if (context.stack.fp() == 0) {
    status = ExecutionStatus::Returned;
    goto done;
  }
  std::uint32_t result_base = entry->parameters;
  std::uint64_t caller_word = context.stack.slots()[context.stack.fp() - 2];
  auto caller_index = static_cast<std::uint32_t>(caller_word);
  if (caller_index == 0xFFFFFFFFu) util::fatal("a frame saves its caller");
  const module::FunctionEntry& caller = entry_of(module, ~caller_index);
  const std::uint32_t* caller_code = prepared_words(module, caller, ~caller_index);
  const std::uint32_t* const call = caller_code + static_cast<std::uint32_t>(caller_word >> 32);
  std::uint32_t counts = call[2];
  const std::uint32_t* const result_locals = call + mir::ins::Call::FIRST_ARGUMENT_WORD + (counts & 0xFFFF);
// Goes back to the caller that `state` restores, at its call.
#define RETURN_TO(state)                                 \
  do {                                                   \
    context.function_id = (state).function_id;           \
    context.tsp_mark = (state).tsp_mark;                 \
    context.scope_id = (state).scope_id;                 \
    entry = &caller;                                     \
    code = caller_code;                                  \
    pool = reinterpret_cast<const std::uint64_t*>(code); \
    frame = context.stack.frame();                       \
    frame_size = context.stack.frame_size();             \
    ip = call;                                           \
    NEXT();                                              \
  } while (false)
  // A checked Call's result locals lie in its caller's frame; the results need only lie in this one.
  if ((*call & 0xFFFF) == prepared_number(PreparedHandler::Call) &&
      std::uint64_t{result_base} + (counts >> 16) <= frame_size) [[likely]] {
    if (std::optional<CallerState> state =
            context.stack.pop_to_caller(result_base, result_locals, counts >> 16, caller.locals)) [[likely]]
      RETURN_TO(*state);
  }
  std::optional<CallerState> state = context.stack.pop_frame(result_base, {result_locals, counts >> 16});
  if (!state) util::fatal("frame should have a caller");
  RETURN_TO(*state);
#undef RETURN_TO
}

op_Wait : {
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(WORD(5), "wait statement not allowed in this context");
  } else {
    if (!waits_allowed || context.wait_forbidden_depth != 0)
      FAIL(WORD(5), "wait statement not allowed in this context");
    std::uint32_t timeout_kind = WORD(1);
    Time deadline = 0;
    if (timeout_kind != 0) {
      auto value = static_cast<Time>(OPERAND(WORD(2)));
      if (timeout_kind == 1 ? value < 0 : value < now) FAIL(WORD(5), "negative timeout");
      deadline = timeout_kind == 1 ? time_add(now, value) : value;
    }
    std::uint32_t scalars = WORD(3) & 0xFFFF;
    std::uint32_t composites = WORD(3) >> 16;
    if (timeout_kind == 0 && WORD(3) == 0) {
      // A wait on the static sensitivity alone: no signal list to build, no timeout to arm.
      if (current.process_id == 0) util::fatal("wait statement must be executed in a process context");
      processes::wait_static(signal_kernel(), current.process_id, WORD(4));
    } else {
      mir::SmallList<std::uint32_t, 20>& wait_signals = lists().wait_signals;
      Leaves& leaves = lists().leaves;
      wait_signals.clear();
      for (std::uint32_t i = 0; i < scalars; ++i) {
        auto signal = static_cast<std::uint32_t>(OPERAND(WORD(7 + i)));
        if (signal == 0xFFFFFFFFu) util::fatal("a wait names valid signals");
        wait_signals.push_back(~signal);
      }
      for (std::uint32_t i = 0; i < composites; ++i) {
        std::uint32_t at = 7 + scalars + 2 * i;
        view_leaves(context, make_cursor(context, OPERAND(WORD(at)), OPERAND(WORD(at + 1))), leaves);
        for (const Leaf& leaf : leaves) wait_signals.push_back(~leaf.entity);
      }
      std::size_t count = processes::sort_unique(wait_signals.begin(), wait_signals.size());
      if (current.process_id == 0) util::fatal("wait statement must be executed in a process context");
      processes::wait(signal_kernel(), current.process_id, WORD(4), {wait_signals.begin(), count},
                      timeout_kind != 0, deadline);
    }
    context.temp.reset_to(context.tsp_mark);
    ip = WORD(6) != mir::ABSENT_WORD ? code + WORD(6) : ip + (*ip >> 16);
    status = ExecutionStatus::Suspended;
    goto done;
  }
}

op_YieldPoint:
  POLL_STOP();
  NEXT();

op_EnterNative:
  if constexpr (!FUNCTION_CONTEXT && !SINGLE) {
    // Looked up here, not at each entry of a function: most activations reach no region.
    native::RegionEntries regions = context.interpreted_only
                                        ? native::RegionEntries{}
                                        : native::region_entries(module, context.function_id);
    if (WORD(1) < regions.entries.size()) {
      if (std::uint64_t region =
              native::region_code(module, context.function_id, WORD(1), regions.entries[WORD(1)])) {
        std::int32_t resume = native::run_region(context, region, regions.call_site);
        if (resume < 0) {
          ip += *ip >> 16;
          status = ExecutionStatus::Failed;
          goto done;
        }
        ip = code + resume;
        DISPATCH();
      }
    }
  }
  NEXT();

op_EnvControl:
  api::env_control((WORD(1) & 0xFF) == 1, static_cast<std::uint32_t>(OPERAND(WORD(2))));
  ip += *ip >> 16;
  status = ExecutionStatus::Stopped;
  goto done;

op_ExecutionError : {
  std::uint32_t kind = WORD(2) & 0xFF;
  if (kind >= std::size(EXECUTION_ERRORS)) util::fatal("an execution error has a known kind");
  FAIL(WORD(1), EXECUTION_ERRORS[kind]);
}

op_CheckFact:
  if (OPERAND(WORD(1)) == OPERAND(WORD(2))) STEP(CheckFact);
  api::fact_check_failed(WORD(3) & 0xFF, 0);
  ip += *ip >> 16;
  status = ExecutionStatus::Failed;
  goto done;

op_ResetTsp:
  context.temp.reset_to(context.tsp_mark);
  STEP(ResetTsp);

op_SignalPropertyScalar:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal read during elaboration");
  } else {
    LOCAL(WORD(3)) = api::signal_property_of(signal_kernel(), static_cast<std::uint8_t>(WORD(2)),
                                             ~scalar_id(OPERAND(WORD(1))));
    STEP(SignalPropertyScalar);
  }

op_BranchOnSignalProperty:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal read during elaboration");
  } else {
    std::uint64_t value = api::signal_property_of(signal_kernel(), static_cast<std::uint8_t>(WORD(2)),
                                                  ~scalar_id(OPERAND(WORD(1))));
    LOCAL(WORD(3)) = value;
    if ((value != 0) != (((WORD(2) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(4));
    STEP(BranchOnSignalProperty);
  }

op_DriverReadScalar:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(WORD(3), "signal read during elaboration");
  } else {
    if (static_cast<std::uint32_t>(OPERAND(WORD(1))) == 0xFFFFFFFFu) FAIL(WORD(3), UNDRIVEN_ELEMENT);
    LOCAL(WORD(2)) = api::driver_read(~scalar_id(OPERAND(WORD(1))));
    STEP(DriverReadScalar);
  }

op_DriverDrivingScalar:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(WORD(3), "signal read during elaboration");
  } else {
    if (static_cast<std::uint32_t>(OPERAND(WORD(1))) == 0xFFFFFFFFu) FAIL(WORD(3), UNDRIVEN_ELEMENT);
    LOCAL(WORD(2)) = api::driver_driving(~scalar_id(OPERAND(WORD(1))));
    STEP(DriverDrivingScalar);
  }

op_ScheduleForceReleaseScalar:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal assignment during elaboration");
  } else {
    bool force = WORD(3) != mir::ABSENT_WORD;
    api::schedule_force(~scalar_id(OPERAND(WORD(1))), static_cast<std::uint8_t>(WORD(2)), force,
                        force ? OPERAND(WORD(3)) : 0);
    NEXT();
  }

op_ScheduleNullScalar:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal assignment during elaboration");
  } else {
    std::uint32_t site = WORD(4);
    auto delay = static_cast<Time>(OPERAND(WORD(2)));
    if (const char* error = waveform_delay_error(0, delay, 0)) FAIL(site, error);
    Time reject = delay;
    if (WORD(3) == mir::TRANSPORT_WORD) {
      reject = 0;
    } else if (WORD(3) != mir::ABSENT_WORD) {
      reject = static_cast<Time>(OPERAND(WORD(3)));
      if (const char* error = reject_limit_error(reject, delay)) FAIL(site, error);
    }
    Time at = NO_TIME;
    if (__builtin_add_overflow(now, delay, &at)) at = NO_TIME;
    api::schedule_null(~scalar_id(OPERAND(WORD(1))), at, reject);
    NEXT();
  }

op_SignalProperty:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal read during elaboration");
  } else {
    std::uint64_t values = read_signal_values(context, static_cast<std::uint8_t>(WORD(3)), OPERAND(WORD(1)),
                                              OPERAND(WORD(2)), OPERAND(WORD(4)));
    if (values == 0) FAIL(0, TEMP_STACK_ERROR);
    LOCAL(WORD(6)) = values;
    NEXT();
  }

op_SignalPropertyScoped : {
  std::uint32_t id = scoped(OPERAND(WORD(1)));
  if constexpr (FUNCTION_CONTEXT) {
    if (!signal_elaborated(module, context.scope_id, id))
      FAIL(0, "object accessed before its declaration is elaborated");
    FAIL(0, "signal read during elaboration");
  } else {
    std::uint32_t index = scoped_scalar_index<false>(module, context, resolved, id);
    LOCAL(WORD(2)) = index;
    LOCAL(WORD(4)) = api::signal_property_of(signal_kernel(), static_cast<std::uint8_t>(WORD(3)), ~index);
    NEXT();
  }
}

op_SignalIdLookupScalar : {
  std::uint32_t id = scoped(OPERAND(WORD(1)));
  if constexpr (FUNCTION_CONTEXT) {
    if (!signal_elaborated(module, context.scope_id, id))
      FAIL(0, "object accessed before its declaration is elaborated");
  }
  LOCAL(WORD(2)) = scoped_scalar_index<false>(module, context, resolved, id);
  NEXT();
}

op_SignalIdLookup:
op_DriverIdLookup : {
  std::uint32_t id = scoped(OPERAND(WORD(1)));
  bool signal = (*ip & 0xFFFF) == mir::opcode_number(Opcode::SignalIdLookup);
  if constexpr (FUNCTION_CONTEXT) {
    if (signal && !signal_elaborated(module, context.scope_id, id))
      FAIL(0, "object accessed before its declaration is elaborated");
  }
  IdView view = signal ? scoped_composite_view<false>(module, context, resolved, id)
                       : scoped_composite_view<true>(module, context, resolved, id);
  LOCAL(WORD(2)) = view.base;
  LOCAL(WORD(3)) = view.layout;
  if (WORD(4) != mir::ABSENT_WORD) {
    if (view.value_layout == 0) util::fatal("the ID view of a composite lookup has no value layout");
    LOCAL(WORD(4)) = view.value_layout;
  }
  NEXT();
}

op_DriverIdLookupScalar:
  LOCAL(WORD(2)) = scoped_scalar_index<true>(module, context, resolved, scoped(OPERAND(WORD(1))));
  NEXT();

op_SignalPropertyReduction:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal read during elaboration");
  } else {
    LOCAL(WORD(4)) = reduce_signal_property(context, static_cast<std::uint8_t>(WORD(3)), OPERAND(WORD(1)),
                                            OPERAND(WORD(2)));
    NEXT();
  }

op_DriverRead:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(WORD(5), "signal read during elaboration");
  } else {
    std::uint64_t values = read_driver_values(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)));
    if (values == 0)
      FAIL(WORD(5), fits_temp_stack(context, layout_size(context, OPERAND(WORD(3)))) ? UNDRIVEN_ELEMENT
                                                                                     : TEMP_STACK_ERROR);
    LOCAL(WORD(4)) = values;
    NEXT();
  }

op_ScheduleTransactionsScalar:
  if constexpr (FUNCTION_CONTEXT) FAIL(0, "signal assignment during elaboration");
  schedule_driver = ~scalar_id(OPERAND(WORD(1)));
  schedule_shift = 0;
  goto schedule_scalar;

op_ScheduleTransactionsScalarScoped : {
  if constexpr (FUNCTION_CONTEXT) FAIL(0, "signal assignment during elaboration");
  std::uint32_t index = scoped_scalar_index<true>(module, context, resolved, scoped(OPERAND(WORD(1))));
  LOCAL(WORD(2)) = index;
  schedule_driver = ~index;
  schedule_shift = 1;
  goto schedule_scalar;
}

// ScheduleTransactionsScalar's fields from word 2 on, shifted by one word in the scoped form.
schedule_scalar : {
  std::uint32_t driver = schedule_driver;
  const std::uint32_t* fields = ip + schedule_shift;
  std::uint32_t count = fields[2] & 0xFFFF;
  std::uint32_t reject_word = fields[3];
  std::uint32_t site = fields[4];
  std::uint32_t pairs = 5 + schedule_shift;
  if (count == 0) util::fatal("a waveform has at least one element");
  if (count == 1) {
    auto delay = static_cast<Time>(OPERAND(fields[6]));
    if (const char* error = waveform_delay_error(0, delay, 0)) FAIL(site, error);
    Time reject = delay;
    if (reject_word == mir::TRANSPORT_WORD) {
      reject = 0;
    } else if (reject_word != mir::ABSENT_WORD) {
      reject = static_cast<Time>(OPERAND(reject_word));
      if (const char* error = reject_limit_error(reject, delay)) FAIL(site, error);
    }
    Time at = NO_TIME;
    if (__builtin_add_overflow(now, delay, &at)) at = NO_TIME;
    runtime::schedule_transaction(signal_kernel(), driver, OPERAND(fields[5]), at, reject);
    NEXT();
  }
  mir::SmallList<ScalarTransaction, 16>& waveform = lists().waveform;
  waveform.clear();
  Time previous = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto delay = static_cast<Time>(OPERAND(WORD(pairs + 1 + 2 * i)));
    if (const char* error = waveform_delay_error(i, delay, previous)) FAIL(site, error);
    previous = delay;
    Time at = NO_TIME;
    if (__builtin_add_overflow(now, delay, &at)) at = NO_TIME;
    waveform.push_back(ScalarTransaction{at, OPERAND(WORD(pairs + 2 * i))});
  }
  auto first_delay = static_cast<Time>(OPERAND(WORD(pairs + 1)));
  Time reject = first_delay;
  if (reject_word == mir::TRANSPORT_WORD) {
    reject = 0;
  } else if (reject_word != mir::ABSENT_WORD) {
    reject = static_cast<Time>(OPERAND(reject_word));
    if (const char* error = reject_limit_error(reject, first_delay)) FAIL(site, error);
  }
  schedule_on_driver(driver, waveform.span(), reject);
  NEXT();
}

// The scoped form looks the driver's view up first, as DriverIdLookup, and has its fields from word 4 on
// one word later.
op_ScheduleTransactionsScoped:
op_ScheduleTransactions:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal assignment during elaboration");
  } else {
    const bool scoped_form = (*ip & 0xFFFF) == mir::opcode_number(Opcode::ScheduleTransactionsScoped);
    const std::uint32_t shift = scoped_form ? 1 : 0;
    std::uint64_t view = 0;
    std::uint64_t view_layout = 0;
    if (scoped_form) {
      IdView scoped_view = scoped_composite_view<true>(module, context, resolved, scoped(OPERAND(WORD(1))));
      view = scoped_view.base;
      view_layout = scoped_view.layout;
      LOCAL(WORD(2)) = view;
      LOCAL(WORD(3)) = view_layout;
    } else {
      view = OPERAND(WORD(1));
      view_layout = OPERAND(WORD(2));
    }
    std::uint32_t count = WORD(3 + shift) & 0xFFFF;
    std::uint32_t reject_word = WORD(4 + shift);
    std::uint32_t site = WORD(6 + shift);
    std::uint32_t first_transaction = 7 + shift;
    if (count == 0) util::fatal("a waveform has at least one element");
    // One waveform element schedules from the runs of the view: the leaves are listed only for several.
    ValueCursor ids;
    ScratchLists* several = nullptr;
    if (count > 1) {
      ids = make_cursor(context, view, view_layout);
      several = &lists();
      several->leaves.clear();
      several->element_starts.clear();
    }
    Time previous = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t at = first_transaction + 3 * i;
      auto delay = static_cast<Time>(OPERAND(WORD(at + 2)));
      if (const char* error = waveform_delay_error(i, delay, previous)) FAIL(site, error);
      previous = delay;
      if (count == 1) break;
      several->element_starts.push_back(static_cast<std::uint32_t>(several->leaves.size()));
      append_leaves(context, ids, make_cursor(context, OPERAND(WORD(at)), OPERAND(WORD(at + 1))),
                    several->leaves);
    }
    auto first_delay = static_cast<Time>(OPERAND(WORD(first_transaction + 2)));
    Time reject = first_delay;
    if (reject_word == mir::TRANSPORT_WORD) {
      reject = 0;
    } else if (reject_word != mir::ABSENT_WORD) {
      reject = static_cast<Time>(OPERAND(reject_word));
      if (const char* error = reject_limit_error(reject, first_delay)) FAIL(site, error);
    }
    // One waveform element: each leaf's transaction goes to its driver as the walk meets it.
    if (count == 1) {
      Time at = NO_TIME;
      if (__builtin_add_overflow(now, first_delay, &at)) at = NO_TIME;
      schedule_leaves(context, view, view_layout, OPERAND(WORD(first_transaction)),
                      OPERAND(WORD(first_transaction + 1)), at, reject);
      NEXT();
    }
    const Leaves& leaves = several->leaves;
    const mir::SmallList<std::uint32_t, 8>& element_starts = several->element_starts;
    mir::SmallList<ScalarTransaction, 16>& waveform = several->waveform;
    std::size_t per_element = element_starts[1];
    for (std::uint32_t i = 1; i < count; ++i) {
      std::size_t end = i + 1 < count ? element_starts[i + 1] : leaves.size();
      per_element = std::min<std::size_t>(per_element, end - element_starts[i]);
    }
    for (std::size_t k = 0; k < per_element; ++k) {
      waveform.clear();
      for (std::uint32_t i = 0; i < count; ++i) {
        Time at = NO_TIME;
        if (__builtin_add_overflow(now, static_cast<Time>(OPERAND(WORD(first_transaction + 2 + 3 * i))), &at))
          at = NO_TIME;
        waveform.push_back(ScalarTransaction{at, leaves[element_starts[i] + k].value});
      }
      schedule_on_driver(~leaves[k].entity, waveform.span(), reject);
    }
    NEXT();
  }

op_ScheduleForce:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal assignment during elaboration");
  } else {
    Leaves& leaves = lists().leaves;
    pair_leaves(context, make_cursor(context, OPERAND(WORD(1)), OPERAND(WORD(2))),
                make_cursor(context, OPERAND(WORD(4)), OPERAND(WORD(5))), leaves);
    for (const Leaf& leaf : leaves)
      api::schedule_force(~leaf.entity, static_cast<std::uint8_t>(WORD(3)), true, leaf.value);
    NEXT();
  }

op_ScheduleRelease:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal assignment during elaboration");
  } else {
    Leaves& leaves = lists().leaves;
    view_leaves(context, make_cursor(context, OPERAND(WORD(1)), OPERAND(WORD(2))), leaves);
    for (const Leaf& leaf : leaves)
      api::schedule_force(~leaf.entity, static_cast<std::uint8_t>(WORD(3)), false, 0);
    NEXT();
  }

op_ProcessData:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "process data accessed during elaboration");
  } else {
    if (current.process_id == 0) util::fatal("process data read outside a process");
    LOCAL(WORD(1)) = current.process_word();
    NEXT();
  }

op_LoadProcessData:
op_StoreProcessData:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "process data accessed during elaboration");
  } else {
    if (current.process_id == 0) util::fatal("process data read outside a process");
    std::span<std::uint64_t> locals = context.stack.frame_slice(WORD(1), WORD(2));
    std::byte* data = memory::resolve(segment_bases(context), current.process_word());
    if ((*ip & 0xFFFF) == mir::opcode_number(Opcode::LoadProcessData)) {
      std::memcpy(locals.data(), data, locals.size_bytes());
    } else {
      std::memcpy(data, locals.data(), locals.size_bytes());
    }
    NEXT();
  }

op_OffsetPointer : {
  std::uint64_t base = OPERAND(WORD(1));
  if (base == 0) util::fatal("base pointer should be non-null");
  LOCAL(WORD(3)) = base + OPERAND(WORD(2));
  STEP(OffsetPointer);
}

op_ScheduleSignalValues:
  if constexpr (FUNCTION_CONTEXT) {
    FAIL(0, "signal assignment during elaboration");
  } else {
    std::uint32_t site = WORD(7);
    auto delay = static_cast<Time>(OPERAND(WORD(5)));
    if (const char* error = waveform_delay_error(0, delay, 0)) FAIL(site, error);
    Time reject = delay;
    std::uint32_t reject_word = WORD(6);
    if (reject_word == mir::TRANSPORT_WORD) {
      reject = 0;
    } else if (reject_word != mir::ABSENT_WORD) {
      reject = static_cast<Time>(OPERAND(reject_word));
      if (const char* error = reject_limit_error(reject, delay)) FAIL(site, error);
    }
    Time at = NO_TIME;
    if (__builtin_add_overflow(now, delay, &at)) at = NO_TIME;
    schedule_signal_values(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)), OPERAND(WORD(4)),
                           at, reject);
    NEXT();
  }

op_Invalid:
  util::fatal("Invalid instruction at fn" + std::to_string(~context.function_id) + "/@" +
              std::to_string(PC()));

op_bad:
  util::fatal("opcode " + std::to_string(original_header(entry, ip, code) & 0xFFFF) + " at fn" +
              std::to_string(~context.function_id) + "/@" + std::to_string(PC()) + " is no instruction");

op_overrun:
  util::fatal(std::string(mir::opcode_name(static_cast<Opcode>(original_header(entry, ip, code) & 0xFFFF))) +
              " at fn" + std::to_string(~context.function_id) + "/@" + std::to_string(PC()) +
              " runs past the end of its function");

op_bad_target:
  util::fatal("a branch or resume target of fn" + std::to_string(~context.function_id) +
              " starts no instruction");

  // The checked forms of prepared code: their operands and locals lie in the frame or the pool, and their
  // length is the head size, so they read and step without checks.
checked_CopyScalar:
  CHECKED_LOCAL(WORD(2)) = CHECKED_OPERAND(WORD(1));
  CHECKED_STEP(CopyScalar);

checked_AddIntegers:
  CHECKED_LOCAL(WORD(4)) = CHECKED_OPERAND(WORD(2)) + CHECKED_OPERAND(WORD(3));
  CHECKED_STEP(CallPredefined2sTo1s);

checked_AddLocals:
  CHECKED_LOCAL(WORD(4)) = CHECKED_LOCAL(WORD(2)) + CHECKED_LOCAL(WORD(3));
  CHECKED_STEP(CallPredefined2sTo1s);

checked_AddConstant:
  CHECKED_LOCAL(WORD(4)) = CHECKED_LOCAL(WORD(2)) + CHECKED_CONSTANT(WORD(3));
  CHECKED_STEP(CallPredefined2sTo1s);

checked_Binary:
  CHECKED_LOCAL(WORD(4)) = built_in::evaluate_binary_inline(
      static_cast<mir::Predefined2sTo1s>(WORD(1) & 0xFF), CHECKED_OPERAND(WORD(2)), CHECKED_OPERAND(WORD(3)));
  CHECKED_STEP(CallPredefined2sTo1s);

// The checked integer operations without the operation's switch: an overflow or a zero divisor goes to the
// instruction's own handler, which reports it.
#define CHECKED_INTEGER_OPERATION(name, unhandled, value)               \
  checked_##name : {                                                    \
    const auto a = static_cast<std::int64_t>(CHECKED_OPERAND(WORD(2))); \
    const auto b = static_cast<std::int64_t>(CHECKED_OPERAND(WORD(3))); \
    std::int64_t result = 0;                                            \
    if (unhandled) [[unlikely]]                                         \
      goto op_CallPredefined2sTo1sChecked;                              \
    result = (value);                                                   \
    CHECKED_LOCAL(WORD(5)) = static_cast<std::uint64_t>(result);        \
    CHECKED_STEP(CallPredefined2sTo1sChecked);                          \
  }
  CHECKED_INTEGER_OPERATION(CheckedPlus, __builtin_add_overflow(a, b, &result), result)
  CHECKED_INTEGER_OPERATION(CheckedMinus, __builtin_sub_overflow(a, b, &result), result)
  CHECKED_INTEGER_OPERATION(CheckedMul, __builtin_mul_overflow(a, b, &result), result)
  CHECKED_INTEGER_OPERATION(CheckedDiv, b == 0 || (b == -1 && a == INT64_MIN), a / b)
  CHECKED_INTEGER_OPERATION(CheckedMod, b == 0, built_in::integer_mod(a, b))
  CHECKED_INTEGER_OPERATION(CheckedRem, b == 0, built_in::integer_rem(a, b))
#undef CHECKED_INTEGER_OPERATION

// The floating operations without the operation's switch; a NaN comes through as evaluate_binary passes it.
#define FLOATING_OPERATION(name, op)                                                         \
  checked_##name : {                                                                         \
    std::uint64_t l = CHECKED_OPERAND(WORD(2));                                              \
    std::uint64_t r = CHECKED_OPERAND(WORD(3));                                              \
    CHECKED_LOCAL(WORD(4)) =                                                                 \
        built_in::floating_word(std::bit_cast<double>(l) op std::bit_cast<double>(r), l, r); \
    CHECKED_STEP(CallPredefined2sTo1s);                                                      \
  }
  FLOATING_OPERATION(FloatingPlus, +)
  FLOATING_OPERATION(FloatingMinus, -)
  FLOATING_OPERATION(FloatingMul, *)
  FLOATING_OPERATION(FloatingDiv, /)
#undef FLOATING_OPERATION

checked_Unary:
  CHECKED_LOCAL(WORD(3)) =
      built_in::unary_inline(static_cast<mir::Predefined1sTo1s>(WORD(1) & 0xFF), CHECKED_OPERAND(WORD(2)));
  CHECKED_STEP(CallPredefined1sTo1s);

checked_BranchLess : {
  bool less = static_cast<std::int64_t>(CHECKED_OPERAND(WORD(2))) <
              static_cast<std::int64_t>(CHECKED_OPERAND(WORD(3)));
  CHECKED_LOCAL(WORD(4)) = less ? 1 : 0;
  if (less) BRANCH_TO(WORD(5));
  CHECKED_STEP(BranchOn2s);
}

checked_LessLocals : {
  bool less =
      static_cast<std::int64_t>(CHECKED_LOCAL(WORD(2))) < static_cast<std::int64_t>(CHECKED_LOCAL(WORD(3)));
  CHECKED_LOCAL(WORD(4)) = less ? 1 : 0;
  if (less) BRANCH_TO(WORD(5));
  CHECKED_STEP(BranchOn2s);
}

checked_LessConstant : {
  bool less = static_cast<std::int64_t>(CHECKED_LOCAL(WORD(2))) <
              static_cast<std::int64_t>(CHECKED_CONSTANT(WORD(3)));
  CHECKED_LOCAL(WORD(4)) = less ? 1 : 0;
  if (less) BRANCH_TO(WORD(5));
  CHECKED_STEP(BranchOn2s);
}

// A branch on a floating relation: the relation's value is the result, its negation the branch's flag.
#define FLOATING_BRANCH(name, relation)                              \
  checked_##name : {                                                 \
    bool holds = std::bit_cast<double>(CHECKED_OPERAND(WORD(2)))     \
        relation std::bit_cast<double>(CHECKED_OPERAND(WORD(3)));    \
    CHECKED_LOCAL(WORD(4)) = holds ? 1 : 0;                          \
    if (holds != (((WORD(1) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(5)); \
    CHECKED_STEP(BranchOn2s);                                        \
  }
  FLOATING_BRANCH(BranchFloatingLess, <)
  FLOATING_BRANCH(BranchFloatingLessEqual, <=)
  FLOATING_BRANCH(BranchFloatingGreater, >)
  FLOATING_BRANCH(BranchFloatingGreaterEqual, >=)
#undef FLOATING_BRANCH

checked_BranchEqual : {
  bool holds = CHECKED_OPERAND(WORD(2)) == CHECKED_OPERAND(WORD(3));
  CHECKED_LOCAL(WORD(4)) = holds ? 1 : 0;
  if (holds != (((WORD(1) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(5));
  CHECKED_STEP(BranchOn2s);
}

checked_BranchOnBinary : {
  std::uint64_t value = built_in::evaluate_binary_inline(static_cast<mir::Predefined2sTo1s>(WORD(1) & 0xFF),
                                                         CHECKED_OPERAND(WORD(2)), CHECKED_OPERAND(WORD(3)));
  CHECKED_LOCAL(WORD(4)) = value;
  if ((value != 0) != (((WORD(1) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(5));
  CHECKED_STEP(BranchOn2s);
}

checked_BranchOnUnary : {
  std::uint64_t value =
      built_in::unary_inline(static_cast<mir::Predefined1sTo1s>(WORD(1) & 0xFF), CHECKED_OPERAND(WORD(2)));
  CHECKED_LOCAL(WORD(3)) = value;
  if ((value != 0) != (((WORD(1) >> 8) & 0xFF) != 0)) BRANCH_TO(WORD(4));
  CHECKED_STEP(BranchOn1s);
}

checked_Branch:
  if ((CHECKED_OPERAND(WORD(2)) != 0) != ((WORD(3) & 0xFF) != 0)) BRANCH_TO(WORD(1));
  CHECKED_STEP(Branch);

// A jump back closes a loop, the implicit one of a process among them, which may hold no yield point.
checked_JumpBack:
  SPEND_STEP();
  POLL_STOP();
  ip = code + WORD(1);
  DISPATCH();

op_CallIeee : {
  {
    const mir::IeeeBuiltinBytes bytes = {
        static_cast<std::uint8_t>(WORD(1)), static_cast<std::uint8_t>(WORD(1) >> 8),
        static_cast<std::uint8_t>(WORD(1) >> 16), static_cast<std::uint8_t>(WORD(1) >> 24),
        static_cast<std::uint8_t>(WORD(2))};
    std::uint32_t count = WORD(2) >> 16;
    mir::SmallList<std::uint64_t, 4> ieee_arguments;
    for (std::uint32_t i = 0; i < count; ++i) ieee_arguments.push_back(OPERAND(WORD(9 + i)));
    bool array_result = WORD(4) != 0;
    ieee::ResultArea area{0, WORD(7)};
    if (array_result && area.capacity != 0) area.address = context.stack.frame_slot_address(WORD(8));
    ieee::CallIeeeWords answer =
        ieee::run_call_ieee(context, bytes, ieee_arguments.span(), WORD(3), array_result, area);
    if (answer.failed) {
      if (answer.error) FAIL(WORD(3), *answer.error);
      ip += *ip >> 16;
      status = ExecutionStatus::Failed;
      goto done;
    }
    LOCAL(WORD(5)) = answer.first;
    if (array_result) LOCAL(WORD(6)) = answer.second;
  }
  NEXT();
}

// The integer-sum form reads its vector and integer operands straight from their words; a vector that is not
// of bytes in place, or a null one, goes to the general handler of the same words.
checked_IeeeIntegerSum : {
  std::uint32_t descriptor = WORD(1);
  ieee::IntegerSumForm form = *ieee::integer_sum_form(descriptor);
  std::uint32_t vector = form.vector_left ? 9 : 10;
  ieee::ResultArea area{WORD(7) != 0 ? context.stack.frame_slot_address(WORD(8)) : 0, WORD(7)};
  std::uint64_t elements = 0;
  std::uint64_t layout = 0;
  switch (ieee::call_integer_sum(context, form, CHECKED_OPERAND(WORD(vector)),
                                 CHECKED_OPERAND(WORD(vector + 1)),
                                 static_cast<std::int64_t>(CHECKED_OPERAND(WORD(form.vector_left ? 11 : 9))),
                                 WORD(3), area, elements, layout)) {
    case ieee::FastCallStatus::Placed:
      CHECKED_LOCAL(WORD(5)) = elements;
      CHECKED_LOCAL(WORD(6)) = layout;
      ip += mir::head_words(Opcode::CallIeee) + 3;
      DISPATCH();
    case ieee::FastCallStatus::Stopped:
      ip += mir::head_words(Opcode::CallIeee) + 3;
      status = ExecutionStatus::Failed;
      goto done;
    case ieee::FastCallStatus::NoRoom:
      FAIL(WORD(3), TEMP_STACK_ERROR);
    case ieee::FastCallStatus::General:
      break;
  }
  goto op_CallIeee;
}

// The two-vector logic operators read their vector operands straight from their words; operands that are not
// vectors of bytes in place, or of two lengths, go to the general handler of the same words.
checked_IeeeLogicVectors : {
  const mir::LogicOp op = *ieee::logic_vectors_form(WORD(1));
  ieee::ResultArea area{WORD(7) != 0 ? context.stack.frame_slot_address(WORD(8)) : 0, WORD(7)};
  std::uint64_t elements = 0;
  std::uint64_t layout = 0;
  switch (ieee::call_logic_vectors(context, op, CHECKED_OPERAND(WORD(9)), CHECKED_OPERAND(WORD(10)),
                                   CHECKED_OPERAND(WORD(11)), CHECKED_OPERAND(WORD(12)), area, elements,
                                   layout)) {
    case ieee::FastCallStatus::Placed:
      CHECKED_LOCAL(WORD(5)) = elements;
      CHECKED_LOCAL(WORD(6)) = layout;
      ip += mir::head_words(Opcode::CallIeee) + 4;
      DISPATCH();
    case ieee::FastCallStatus::NoRoom:
      FAIL(WORD(3), TEMP_STACK_ERROR);
    case ieee::FastCallStatus::Stopped:
    case ieee::FastCallStatus::General:
      break;
  }
  goto op_CallIeee;
}

op_ConstantLookup:
op_ConstantLookupScalar : {
  std::uint32_t id = scoped(OPERAND(WORD(1)));
  module::ScopeTables& tables = module.scope(context.scope_id, id);
  std::uint32_t index = module::scoped_index(id);
  bool elaborated = index < tables.constants.size() && tables.constants[index].set != 0;
  if (!elaborated) {
    if constexpr (FUNCTION_CONTEXT) FAIL(0, "object accessed before its declaration is elaborated");
    util::fatal("a constant is looked up after its elaboration");
  }
  const module::ConstantEntry& constant = tables.constants[index];
  std::uint64_t value = memory::make_address(memory::Segment::ReadOnlyHeap, constant.value);
  std::uint64_t layout = memory::make_address(memory::Segment::ReadOnlyHeap, constant.layout);
  if ((*ip & 0xFFFF) == mir::opcode_number(Opcode::ConstantLookup)) {
    LOCAL(WORD(2)) = value;
    LOCAL(WORD(3)) = layout;
    NEXT();
  }
  std::uint32_t access = scalar_access_of(resolved_pointer(context, layout));
  LOCAL(WORD(2)) = read_discrete(resolved_pointer(context, value), access);
  NEXT();
}

checked_SetConstant:
  CHECKED_LOCAL(WORD(2)) = CHECKED_CONSTANT(WORD(1));
  CHECKED_LOCAL(WORD(3)) = CHECKED_CONSTANT(WORD(1) - 1);
  CHECKED_STEP(ConstantLookup);

// On a failure the pc stops after the index lookup and its site names the error, as when the two run apart.
checked_SetConstantElement : {
  const std::int32_t pooled = static_cast<std::int32_t>(WORD(1));
  const std::uint64_t value = CHECKED_CONSTANT(pooled);
  CHECKED_LOCAL(WORD(2)) = value;
  CHECKED_LOCAL(WORD(3)) = CHECKED_CONSTANT(pooled - 1);
  ip += mir::head_words(Opcode::ConstantLookup);
  const std::uint64_t index = CHECKED_OPERAND(WORD(3));
  if (static_cast<std::int64_t>(index) < static_cast<std::int64_t>(CHECKED_CONSTANT(pooled - 2)) ||
      static_cast<std::int64_t>(index) > static_cast<std::int64_t>(CHECKED_CONSTANT(pooled - 3)))
    FAIL(WORD(5), INDEX_ERROR);
  const std::uint64_t address = value + (index - CHECKED_CONSTANT(pooled - 4)) * CHECKED_CONSTANT(pooled - 5);
  CHECKED_LOCAL(WORD(6)) = read_discrete(resolved_pointer(context, address), WORD(4));
  CHECKED_STEP(IndexLookupScalar);
}

op_VariableLookup : {
  std::uint32_t id = scoped(OPERAND(WORD(1)));
  module::ScopeTables& tables = module.scope(context.scope_id, id);
  std::uint32_t index = module::scoped_index(id);
  if (index >= tables.variables.size() || tables.variables[index].tag == 2) {
    if constexpr (FUNCTION_CONTEXT) FAIL(0, "shared variable accessed before its declaration is elaborated");
    util::fatal("a variable is looked up after its elaboration");
  }
  const module::VariableEntry& variable = tables.variables[index];
  if constexpr (FUNCTION_CONTEXT) {
    if (variable.tag == 1 && !shared_variables) FAIL(0, "shared variable accessed during elaboration");
  }
  if (variable.tag == 1) {
    LOCAL(WORD(2)) = memory::make_address(memory::Segment::ReadOnlyHeap, variable.address);
    LOCAL(WORD(3)) = memory::make_address(memory::Segment::ReadOnlyHeap, variable.layout);
  } else {
    LOCAL(WORD(2)) = variable.address;
    LOCAL(WORD(3)) = 0;
  }
  NEXT();
}

op_FileIdLookup : {
  std::uint32_t id = scoped(OPERAND(WORD(1)));
  module::ScopeTables& tables = module.scope(context.scope_id, id);
  std::uint32_t index = module::scoped_index(id);
  if (index >= tables.files.size()) util::fatal("a file is looked up after its elaboration");
  LOCAL(WORD(2)) = tables.files[index].file_id;
  NEXT();
}

op_Report : {
  {
    std::string message = string_operand(context, OPERAND(WORD(2)), OPERAND(WORD(3)));
    bool stop =
        api::report((WORD(1) & 0xFF) == 1, static_cast<std::uint8_t>(OPERAND(WORD(4))), message, WORD(5));
    if (stop) {
      ip += *ip >> 16;
      status = ExecutionStatus::Failed;
      goto done;
    }
  }
  NEXT();
}

op_ReserveTsp : {
  std::uint64_t size = OPERAND(WORD(1));
  if (size > 0xFFFFFFFFu) FAIL(WORD(3), TEMP_STACK_ERROR);
  auto allocation = context.temp.allocate(static_cast<std::uint32_t>(size));
  if (!allocation) FAIL(WORD(3), TEMP_STACK_ERROR);
  if ((WORD(2) & 0xFF) != 0) context.tsp_mark = context.temp.top();
  LOCAL(WORD(4)) = allocation->address;
  NEXT();
}

op_CreateScalarLayout:
  if (!layout_fits(context, STORAGE(5), mir::layouts::LAYOUT_RECORD_BYTES)) FAIL(0, TEMP_STACK_ERROR);
  LOCAL(WORD(7)) = create_scalar_layout(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)) != 0,
                                        WORD(4), STORAGE(5));
  NEXT();

op_CreateArrayLayout : {
  if (!layout_fits(context, STORAGE(6), mir::layouts::LAYOUT_RECORD_BYTES)) FAIL(WORD(8), TEMP_STACK_ERROR);
  std::optional<std::uint64_t> layout =
      create_array_layout(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)),
                          OPERAND(WORD(4)) != 0, OPERAND(WORD(5)), STORAGE(6));
  if (!layout) FAIL(WORD(8), ARRAY_BOUND_ERROR);
  LOCAL(WORD(9)) = *layout;
  NEXT();
}

op_CreateRecordLayout : {
  std::uint32_t count = WORD(1) & 0xFFFF;
  mir::SmallList<FieldDescriptor, 8>& record_fields = lists().record_fields;
  record_fields.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t at = 5 + 3 * i;
    record_fields.push_back(FieldDescriptor{OPERAND(WORD(at)), WORD(at + 1), OPERAND(WORD(at + 2))});
  }
  if (!layout_fits(
          context, STORAGE(2),
          mir::layouts::LAYOUT_RECORD_BYTES + mir::layouts::RECORD_FIELD_BYTES * std::uint64_t{count}))
    FAIL(0, TEMP_STACK_ERROR);
  LOCAL(WORD(4)) = create_record_layout(context, record_fields.span(), STORAGE(2));
  NEXT();
}

op_ArrayAttribute : {
  std::uint32_t attribute = WORD(2) & 0xFF;
  if (attribute > 5) util::fatal("array attribute " + std::to_string(attribute) + " is one of six");
  const auto kind = static_cast<mir::ArrayAttributeKind>(attribute);
  const std::uint64_t layout = OPERAND(WORD(1));
  const std::byte* record = layout == 0 ? nullptr : resolved_pointer(context, layout);
  if (record != nullptr &&
      mir::layouts::layout_kind_word(record) == static_cast<std::uint32_t>(mir::layouts::LayoutKind::Array)) {
    LOCAL(WORD(3)) = array_record_attribute(record, kind);
  } else {
    LOCAL(WORD(3)) = array_attribute(context, layout, kind);
  }
  STEP(ArrayAttribute);
}

op_LayoutSize:
  LOCAL(WORD(2)) = layout_size(context, OPERAND(WORD(1)));
  STEP(LayoutSize);

op_InnerLayout:
  LOCAL(WORD(3)) = inner_layout(context, OPERAND(WORD(1)), WORD(2));
  NEXT();

op_Copy:
  copy_value(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)), OPERAND(WORD(4)));
  NEXT();

op_Convert:
  if (convert_composite(context, make_cursor(context, OPERAND(WORD(1)), OPERAND(WORD(2))),
                        make_cursor(context, OPERAND(WORD(3)), OPERAND(WORD(4)))))
    FAIL(WORD(5), SUBTYPE_ERROR);
  NEXT();

op_CallPredefined2cTo1s : {
  std::uint32_t selector = WORD(1) & 0xFF;
  if (selector > 11) util::fatal("composite relation " + std::to_string(selector) + " is one of twelve");
  auto relation = static_cast<mir::Predefined2cTo1s>(selector);
  array_ops::MatchAnswer match = array_ops::match_arrays(
      context, relation, OPERAND(WORD(2)), OPERAND(WORD(3)), OPERAND(WORD(4)), OPERAND(WORD(5)));
  if (match.kind == array_ops::MatchAnswer::Kind::Error) FAIL(WORD(6), match.error);
  LOCAL(WORD(7)) = match.kind == array_ops::MatchAnswer::Kind::Value
                       ? match.value
                       : predefined_composite_relation(context, relation, OPERAND(WORD(2)), OPERAND(WORD(3)),
                                                       OPERAND(WORD(4)), OPERAND(WORD(5)));
  NEXT();
}

op_IndexLookup : {
  ElementPlace place = indexed_element(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)));
  if (!place.found) FAIL(WORD(4), INDEX_ERROR);
  LOCAL(WORD(5)) = place.address;
  LOCAL(WORD(6)) = place.layout;
  STEP(IndexLookup);
}

op_IndexLookupScalar : {
  ElementPlace place = indexed_element(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)));
  if (!place.found) FAIL(WORD(5), INDEX_ERROR);
  LOCAL(WORD(6)) = read_discrete(resolved_pointer(context, place.address), WORD(4));
  STEP(IndexLookupScalar);
}

// The checks with the copy after them: its target local is the word 2 of the copy, 4 words on.
checked_CheckFloatingRangeAndCopy : {
  std::uint64_t value = CHECKED_OPERAND(WORD(1));
  if (!(std::bit_cast<double>(CHECKED_CONSTANT(WORD(2))) <= std::bit_cast<double>(value) &&
        std::bit_cast<double>(value) <= std::bit_cast<double>(CHECKED_CONSTANT(WORD(2) - 1))))
    FAIL(WORD(3), SUBTYPE_ERROR);
  CHECKED_LOCAL(WORD(6)) = value;
  ip += mir::head_words(Opcode::CheckSubtype) + mir::head_words(Opcode::CopyScalar);
  DISPATCH();
}

checked_CheckDiscreteRangeAndCopy : {
  std::uint64_t value = CHECKED_OPERAND(WORD(1));
  if (!(static_cast<std::int64_t>(CHECKED_CONSTANT(WORD(2))) <= static_cast<std::int64_t>(value) &&
        static_cast<std::int64_t>(value) <= static_cast<std::int64_t>(CHECKED_CONSTANT(WORD(2) - 1))))
    FAIL(WORD(3), SUBTYPE_ERROR);
  CHECKED_LOCAL(WORD(6)) = value;
  ip += mir::head_words(Opcode::CheckSubtype) + mir::head_words(Opcode::CopyScalar);
  DISPATCH();
}

checked_IndexLookupScalar : {
  ElementPlace place =
      indexed_element(context, CHECKED_OPERAND(WORD(1)), CHECKED_OPERAND(WORD(2)), CHECKED_OPERAND(WORD(3)));
  if (!place.found) FAIL(WORD(5), INDEX_ERROR);
  CHECKED_LOCAL(WORD(6)) = read_discrete(resolved_pointer(context, place.address), WORD(4));
  CHECKED_STEP(IndexLookupScalar);
}

op_SliceLookup : {
  Slice slice = slice_lookup(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)), OPERAND(WORD(4)),
                             OPERAND(WORD(5)) != 0);
  if (!slice.error.empty()) FAIL(WORD(8), slice.error);
  if (!layout_fits(context, STORAGE(6), mir::layouts::LAYOUT_RECORD_BYTES)) FAIL(WORD(8), TEMP_STACK_ERROR);
  LOCAL(WORD(9)) = slice.address;
  LOCAL(WORD(10)) = place_array_layout(context, slice.layout, STORAGE(6));
  NEXT();
}

op_Fill:
  if (!fill_array(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)), OPERAND(WORD(4)),
                  OPERAND(WORD(5)), OPERAND(WORD(6))))
    FAIL(WORD(7), INDEX_ERROR);
  NEXT();

op_FillScalar:
  if (!fill_array(context, 0, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)), OPERAND(WORD(4)),
                  OPERAND(WORD(5))))
    FAIL(WORD(6), INDEX_ERROR);
  NEXT();

op_CheckSubtype:
  if (!scalar_in_subtype(context, OPERAND(WORD(1)), OPERAND(WORD(2)))) FAIL(WORD(3), SUBTYPE_ERROR);
  STEP(CheckSubtype);

// The bounds in the pool, low then high: a null range holds no value, a NaN lies in none.
checked_CheckFloatingRange : {
  double value = std::bit_cast<double>(CHECKED_OPERAND(WORD(1)));
  if (!(std::bit_cast<double>(CHECKED_CONSTANT(WORD(2))) <= value &&
        value <= std::bit_cast<double>(CHECKED_CONSTANT(WORD(2) - 1))))
    FAIL(WORD(3), SUBTYPE_ERROR);
  CHECKED_STEP(CheckSubtype);
}

checked_CheckDiscreteRange : {
  auto value = static_cast<std::int64_t>(CHECKED_OPERAND(WORD(1)));
  if (!(static_cast<std::int64_t>(CHECKED_CONSTANT(WORD(2))) <= value &&
        value <= static_cast<std::int64_t>(CHECKED_CONSTANT(WORD(2) - 1))))
    FAIL(WORD(3), SUBTYPE_ERROR);
  CHECKED_STEP(CheckSubtype);
}

op_CheckCompositeSubtype:
  if (!vector_in_subtype(context, OPERAND(WORD(1)), OPERAND(WORD(2)), OPERAND(WORD(3)),
                         (WORD(4) & 0xFF) != 0))
    FAIL(WORD(5), SUBTYPE_ERROR);
  NEXT();

op_CheckElementMatch:
  if (vector_element_counts_differ(context, OPERAND(WORD(1)), OPERAND(WORD(2))))
    FAIL(WORD(3), ELEMENT_COUNT_ERROR);
  NEXT();

op_CheckBounds:
  if (!bounds_in_subtype(context, OPERAND(WORD(1)), OPERAND(WORD(2)), (WORD(3) & 0xFF) != 0))
    FAIL(WORD(4), BOUND_ERROR);
  NEXT();

op_CheckSameIndexRanges:
  if (index_ranges_differ(context, OPERAND(WORD(1)), OPERAND(WORD(2)))) FAIL(WORD(3), INDEX_RANGES_ERROR);
  NEXT();

op_CheckSameScalarRange:
  if (!same_scalar_range(context, OPERAND(WORD(1)), OPERAND(WORD(2)))) FAIL(WORD(3), ALIAS_RANGE_ERROR);
  NEXT();

op_Concatenate : {
  if constexpr (FUNCTION_CONTEXT) {
    if (WORD(1) == 3 || WORD(4) == 3) FAIL(0, "signal read during elaboration");
  }
  array_ops::OperandWords left{WORD(1), OPERAND(WORD(2)), WORD(1) == 2 ? 0 : OPERAND(WORD(3))};
  array_ops::OperandWords right{WORD(4), OPERAND(WORD(5)), WORD(4) == 2 ? 0 : OPERAND(WORD(6))};
  std::uint64_t destination = frame_destination(context, WORD(12), WORD(13));
  std::optional<array_ops::Concatenation> plain = array_ops::concatenate_scalars(
      context, left, right, OPERAND(WORD(7)), OPERAND(WORD(8)), destination, WORD(12));
  array_ops::Concatenation joined =
      plain ? *plain
            : array_ops::concatenate(context,
                                     array_ops::array_operand(context, left.form, left.base, left.layout),
                                     array_ops::array_operand(context, right.form, right.base, right.layout),
                                     OPERAND(WORD(7)), OPERAND(WORD(8)), destination, WORD(12));
  if (!joined.error.empty()) FAIL(WORD(9), joined.error);
  LOCAL(WORD(10)) = joined.base;
  LOCAL(WORD(11)) = joined.layout;
  NEXT();
}

op_CallPredefined1cTo1s : {
  std::uint32_t operation = WORD(1) & 0xFF;
  if (operation == static_cast<std::uint32_t>(mir::Predefined1cTo1s::TextioReadReal)) {
    {
      array_ops::ScalarElements elements;
      array_ops::scalar_elements(context, array_ops::array_value(context, OPERAND(WORD(2)), OPERAND(WORD(3))),
                                 elements);
      LOCAL(WORD(4)) = std::bit_cast<std::uint64_t>(array_ops::textio_read_real(elements.span()));
    }
    NEXT();
  }
  if (operation > static_cast<std::uint32_t>(mir::Predefined1cTo1s::TextioReadReal))
    util::fatal("array reduction " + std::to_string(operation) + " is one of nine");
  LOCAL(WORD(4)) =
      array_ops::reduce_array(context, static_cast<mir::Predefined1cTo1s>(operation),
                              array_ops::array_value(context, OPERAND(WORD(2)), OPERAND(WORD(3))));
  NEXT();
}

op_CallPredefined1cTo1c : {
  if (WORD(1) != 0) {
    // The string has at least a digit per three or four elements, or a character per element: refused
    // before the elements are read when even that has no room.
    array_ops::ArrayValue array = array_ops::array_value(context, OPERAND(WORD(3)), OPERAND(WORD(4)));
    std::uint64_t n = range_length(array.body.left, array.body.right, array.body.ascending());
    std::uint64_t fewest = WORD(1) == 1 ? n : WORD(1) == 2 ? (n + 2) / 3 : (n + 3) / 4;
    if (fewest > WORD(7) && !fits_temp_stack(context, fewest)) FAIL(0, TEMP_STACK_ERROR);
  }
  if (WORD(1) == 2 || WORD(1) == 3) {
    {
      array_ops::ScalarElements bits;
      array_ops::scalar_elements(context, array_ops::array_value(context, OPERAND(WORD(3)), OPERAND(WORD(4))),
                                 bits);
      std::string text = array_ops::bit_vector_digits(bits.span(), WORD(1) == 2 ? 3 : 4);
      array_ops::ArrayAnswer answer = array_ops::store_string_result(context, text, WORD(7), WORD(8));
      if (!answer.error.empty()) FAIL(0, answer.error);
      LOCAL(WORD(5)) = answer.base;
      LOCAL(WORD(6)) = answer.layout;
    }
    NEXT();
  }
  if (WORD(1) == 1) {
    {
      array_ops::ScalarElements positions;
      array_ops::scalar_elements(context, array_ops::array_value(context, OPERAND(WORD(3)), OPERAND(WORD(4))),
                                 positions);
      std::string text = scalar_format::array_images(module.format(WORD(2)), positions.span());
      array_ops::ArrayAnswer answer = array_ops::store_string_result(context, text, WORD(7), WORD(8));
      if (!answer.error.empty()) FAIL(0, answer.error);
      LOCAL(WORD(5)) = answer.base;
      LOCAL(WORD(6)) = answer.layout;
    }
    NEXT();
  }
  if (WORD(1) != 0) util::fatal("array conversion " + std::to_string(WORD(1)) + " is one of four");
  array_ops::ArrayAnswer answer =
      array_ops::array_not(context, array_ops::array_value(context, OPERAND(WORD(3)), OPERAND(WORD(4))),
                           frame_destination(context, WORD(7), WORD(8)), WORD(7));
  if (!answer.error.empty()) FAIL(0, answer.error);
  LOCAL(WORD(5)) = answer.base;
  LOCAL(WORD(6)) = answer.layout;
  NEXT();
}

op_CallPredefined2cTo1c : {
  std::uint32_t operation = WORD(1) & 0xFF;
  if (operation > 7) util::fatal("array operation " + std::to_string(operation) + " is one of eight");
  array_ops::ArrayAnswer answer =
      array_ops::binary_array_operation(context, static_cast<mir::Predefined2cTo1c>(operation),
                                        array_ops::array_value(context, OPERAND(WORD(2)), OPERAND(WORD(3))),
                                        array_ops::array_value(context, OPERAND(WORD(4)), OPERAND(WORD(5))),
                                        frame_destination(context, WORD(9), WORD(10)), WORD(9));
  if (!answer.error.empty()) FAIL(WORD(6), answer.error);
  LOCAL(WORD(7)) = answer.base;
  LOCAL(WORD(8)) = answer.layout;
  NEXT();
}

op_CallPredefined1c1sTo1c : {
  std::uint32_t operation = WORD(1) & 0xFF;
  if (operation > 13)
    util::fatal("array-scalar operation " + std::to_string(operation) + " is one of fourteen");
  if (operation >= static_cast<std::uint32_t>(mir::Predefined1c1sTo1c::RegionPathName)) {
    std::string text = module::region_name(
        module, context.scope_id, OPERAND(WORD(4)),
        operation == static_cast<std::uint32_t>(mir::Predefined1c1sTo1c::RegionInstanceName));
    text +=
        array_ops::array_text(context, array_ops::array_value(context, OPERAND(WORD(2)), OPERAND(WORD(3))));
    array_ops::ArrayAnswer answer = array_ops::store_string_result(context, text, WORD(7), WORD(8));
    if (!answer.error.empty()) FAIL(0, answer.error);
    LOCAL(WORD(5)) = answer.base;
    LOCAL(WORD(6)) = answer.layout;
    NEXT();
  }
  array_ops::ArrayAnswer answer = array_ops::array_scalar_operation(
      context, static_cast<mir::Predefined1c1sTo1c>(operation),
      array_ops::array_value(context, OPERAND(WORD(2)), OPERAND(WORD(3))), OPERAND(WORD(4)),
      frame_destination(context, WORD(7), WORD(8)), WORD(7));
  if (!answer.error.empty()) FAIL(0, answer.error);
  LOCAL(WORD(5)) = answer.base;
  LOCAL(WORD(6)) = answer.layout;
  NEXT();
}

op_ParseScalar : {
  {
    std::string text =
        array_ops::array_text(context, array_ops::array_value(context, OPERAND(WORD(3)), OPERAND(WORD(4))));
    std::optional<std::uint64_t> value;
    if (WORD(1) <= 1) {
      value = array_ops::parse_number(WORD(1), text);
    } else if (WORD(1) <= 3) {
      const scalar_format::ScalarFormat& format = module.format(WORD(2));
      std::optional<std::int64_t> parsed = WORD(1) == 2 ? scalar_format::parse_enumeration_value(format, text)
                                                        : scalar_format::parse_physical_value(format, text);
      if (parsed) value = static_cast<std::uint64_t>(*parsed);
    } else {
      util::fatal("scalar kind " + std::to_string(WORD(1)) + " is one of four");
    }
    if (!value) FAIL(WORD(5), array_ops::VALUE_ERROR);
    LOCAL(WORD(6)) = *value;
  }
  NEXT();
}

op_CreateFile : {
  bool binary = (WORD(1) & 0xFF) != 0;
  std::uint64_t element = OPERAND(WORD(2));
  if (!binary) {
    const auto header =
        mir::layouts::read_layout(native_pointer(context, element, "layout pointer should be non-null"));
    const auto* text = std::get_if<mir::layouts::ArrayLayout>(&header);
    if (text == nullptr) util::fatal("text files must have a STRING (array of CHARACTER) element type");
    const auto character = mir::layouts::read_layout(
        native_pointer(context, text->inner_layout, "layout pointer should be non-null"));
    const auto* byte = std::get_if<mir::layouts::DiscreteLayout>(&character);
    std::uint64_t stride = text->stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(text->stride)
                                            : static_cast<std::uint64_t>(text->stride);
    if (byte == nullptr || byte->access_type != mir::AccessType::U8 || stride != 1)
      util::fatal("text files must have a STRING (array of CHARACTER) element type");
  }
  LOCAL(WORD(3)) = module.files.create(element, binary, ((WORD(1) >> 8) & 0xFF) != 0);
  NEXT();
}

op_FileOpen : {
  {
    std::string name = string_operand(context, OPERAND(WORD(2)), OPERAND(WORD(3)));
    LOCAL(WORD(5)) = static_cast<std::uint64_t>(
        module.files.open(file_id(OPERAND(WORD(1))), name, static_cast<std::uint32_t>(OPERAND(WORD(4)))));
  }
  NEXT();
}

op_FileClose:
  module.files.close(file_id(OPERAND(WORD(1))));
  NEXT();

op_FileFlush : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  if (auto refused = module.files.check(file, files::Access::Flush)) FAIL(WORD(2), *refused);
  module.files.flush(file);
  NEXT();
}

op_FileEndfile : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  if (auto refused = module.files.check(file, files::Access::Endfile)) FAIL(WORD(3), *refused);
  LOCAL(WORD(2)) = module.files.endfile(file) ? 1 : 0;
  NEXT();
}

op_FileReadScalar : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  files::Files::Checked checked = module.files.check_with_info(file, files::Access::Read);
  if (checked.refused) FAIL(WORD(3), *checked.refused);
  const files::FileInfo& info = checked.info;
  if (!info.is_binary) util::fatal("scalar READ on a text file");
  std::uint32_t access = file_element_access(context, info.element_layout);
  static constexpr std::uint32_t WIDTHS[] = {1, 1, 2, 2, 4, 4, 8};
  std::uint8_t bytes[8] = {};
  if (module.files.endfile(file)) util::fatal("READ called when ENDFILE is true");
  if (!module.files.read(file, std::span<std::uint8_t>(bytes, WIDTHS[access])))
    FAIL(WORD(3), "READ failed: unexpected end of file");
  LOCAL(WORD(2)) = read_discrete(reinterpret_cast<const std::byte*>(bytes), access);
  NEXT();
}

op_FileWriteScalar : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  files::Files::Checked checked = module.files.check_with_info(file, files::Access::Write);
  if (checked.refused) FAIL(WORD(3), *checked.refused);
  const files::FileInfo& info = checked.info;
  if (!info.is_binary) util::fatal("scalar WRITE on a text file");
  std::uint32_t access = file_element_access(context, info.element_layout);
  static constexpr std::uint32_t WIDTHS[] = {1, 1, 2, 2, 4, 4, 8};
  std::byte bytes[8] = {};
  write_discrete(bytes, access, OPERAND(WORD(2)));
  module.files.write(file, std::string_view(reinterpret_cast<const char*>(bytes), WIDTHS[access]));
  NEXT();
}

op_FileRead : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  files::Files::Checked checked = module.files.check_with_info(file, files::Access::Read);
  if (checked.refused) FAIL(WORD(5), *checked.refused);
  if (module.files.endfile(file)) util::fatal("READ called when ENDFILE is true");
  const files::FileInfo& info = checked.info;
  std::optional<std::uint64_t> count =
      read_value(context, file, OPERAND(WORD(2)), OPERAND(WORD(3)), info.is_binary, info.unconstrained);
  if (!count) FAIL(WORD(5), "READ failed: unexpected end of file");
  if (WORD(4) != mir::ABSENT_WORD) LOCAL(WORD(4)) = *count;
  NEXT();
}

op_FileReadUntruncated : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  if (auto refused = module.files.check(file, files::Access::Read)) FAIL(WORD(4), *refused);
  LOCAL(WORD(5)) = read_text_untruncated(context, file, OPERAND(WORD(2)), OPERAND(WORD(3)));
  NEXT();
}

op_FileWrite : {
  std::uint64_t file = file_id(OPERAND(WORD(1)));
  files::Files::Checked checked = module.files.check_with_info(file, files::Access::Write);
  if (checked.refused) FAIL(WORD(4), *checked.refused);
  const files::FileInfo& info = checked.info;
  write_value(context, file, OPERAND(WORD(2)), OPERAND(WORD(3)), info.is_binary, info.unconstrained);
  NEXT();
}

op_CallPredefined1s1cTo1c : {
  {
    std::string format = string_operand(context, OPERAND(WORD(2)), OPERAND(WORD(3)));
    std::optional<std::string> text =
        float_format::real_to_string_format(std::bit_cast<double>(OPERAND(WORD(1))), format);
    if (!text) FAIL(WORD(4), "TO_STRING format is not one conversion specification of a real");
    array_ops::ArrayAnswer answer = array_ops::store_string_result(context, *text, WORD(7), WORD(8));
    if (!answer.error.empty()) FAIL(WORD(4), answer.error);
    LOCAL(WORD(5)) = answer.base;
    LOCAL(WORD(6)) = answer.layout;
  }
  NEXT();
}

op_Allocate:
op_AllocateFrom : {
  bool from = (*ip & 0xFFFF) == mir::opcode_number(Opcode::AllocateFrom);
  std::uint64_t layout = OPERAND(WORD(from ? 2 : 1));
  if (layout == 0) util::fatal("layout pointer should be non-null");
  std::optional<memory::allocator::Placed> placed =
      module.allocator.place_small_object(layout, resolved_pointer(context, layout));
  if (!placed) {
    auto slow = module.allocator.place_object(layout, segment_bases(context));
    if (!slow) FAIL(0, slow.error().message);
    placed = *slow;
  }
  std::uint64_t value = memory::make_address(memory::Segment::Allocator, placed->value_offset);
  // The object's layout is the source's or a copy of it: the value's bytes carry over as they are.
  if (from) {
    copy_bytes(context, OPERAND(WORD(1)), value, placed->value_bytes);
  } else {
    context.default_images.write(context, value, module.allocator.base() + placed->value_offset,
                                 placed->layout, placed->value_bytes);
  }
  LOCAL(WORD(from ? 3 : 2)) = placed->id;
  NEXT();
}

op_Deallocate : {
  std::uint64_t allocation = OPERAND(WORD(1));
  if (allocation != 0) module.allocator.deallocate(allocation);
  NEXT();
}

op_AllocationLookup : {
  std::uint64_t allocation = OPERAND(WORD(1));
  if (allocation == 0) util::fatal("access value should not be null");
  std::optional<memory::allocator::Allocated> object = module.allocator.find(allocation);
  if (!object) FAIL(WORD(4), "dereference of an access value whose object was deallocated");
  LOCAL(WORD(2)) = memory::make_address(memory::Segment::Allocator, object->value_offset);
  LOCAL(WORD(3)) = object->layout;
  NEXT();
}

op_DefaultInit:
  default_init(context, OPERAND(WORD(1)), OPERAND(WORD(2)));
  NEXT();

op_CallPredefined1sTo1c : {
  {
    std::string text = array_ops::scalar_image(module, WORD(1), WORD(2), OPERAND(WORD(3)));
    array_ops::ArrayAnswer answer = array_ops::store_string_result(context, text, WORD(6), WORD(7));
    if (!answer.error.empty()) FAIL(0, answer.error);
    LOCAL(WORD(4)) = answer.base;
    LOCAL(WORD(5)) = answer.layout;
  }
  NEXT();
}

op_CallPredefined2sTo1c : {
  {
    std::uint64_t left = OPERAND(WORD(2));
    std::uint64_t right = OPERAND(WORD(3));
    scalar_format::TextOrError text;
    if (WORD(1) == 0) {
      // The text has at least the digits after the point: refused before it is built when they have no room.
      if (static_cast<std::int64_t>(right) > 0 && right > WORD(7) && !fits_temp_stack(context, right))
        FAIL(WORD(4), TEMP_STACK_ERROR);
      std::optional<std::string> digits =
          float_format::real_to_string_digits(std::bit_cast<double>(left), static_cast<std::int64_t>(right));
      if (digits) {
        text.text = std::move(*digits);
      } else {
        text.error = "TO_STRING DIGITS is negative";
      }
    } else {
      text = scalar_format::time_text(module.format(WORD(1)), static_cast<std::int64_t>(left),
                                      static_cast<std::int64_t>(right));
    }
    if (!text.error.empty()) FAIL(WORD(4), text.error);
    array_ops::ArrayAnswer answer = array_ops::store_string_result(context, text.text, WORD(7), WORD(8));
    if (!answer.error.empty()) FAIL(WORD(4), answer.error);
    LOCAL(WORD(5)) = answer.base;
    LOCAL(WORD(6)) = answer.layout;
  }
  NEXT();
}

// A run asked to stop ends the activation as a failure without a message, which ends the run; an
// elaboration records why it ended.
stop_requested:
  if constexpr (FUNCTION_CONTEXT) {
    if (process_kernel == nullptr && current.elaboration != nullptr)
      current.elaboration->end.kind = api::EndReason::STOP_REQUEST;
  }
  status = ExecutionStatus::Failed;

done:
  if constexpr (!SINGLE) context.pc = PC();
  return status;

#undef WORD
#undef PC
#undef LOCAL
#undef OPERAND
#undef DISPATCH
#undef NEXT
#undef FAIL
#undef STORAGE
#undef BRANCH_TO
#undef SPEND_STEP
#undef POLL_STOP
#undef STEP
#undef CHECKED_LOCAL
#undef CHECKED_OPERAND
#undef CHECKED_STEP
#undef CHECKED_CONSTANT
}

// The process loop that the prepared code allows.
ExecutionStatus run_process(InterpreterContext& context, bool waits_allowed, ResolvedIds* resolved,
                            Start start) {
  // The proven loop reaches the kernel without a test: a run where none is takes the checked loop, which
  // fails at the first signal operation it meets.
  const api::CurrentContext& current = api::current();
  if (start.prepared->proven && current.kind == api::ContextKind::Process && current.kernel != nullptr)
    return run<Mode::Process, true>(context, waits_allowed, NO_SINGLE, resolved, start);
  return run<Mode::Process>(context, waits_allowed, NO_SINGLE, resolved, start);
}

// A process's start at pc 0 that checks its function and frame and keeps what it found in `known`.
[[gnu::noinline]] ExecutionStatus first_process_start(InterpreterContext& context, ResolvedIds* resolved,
                                                      KnownStart& known) {
  module::Module& module = *context.module;
  Start start = checked_start(module, context, 0);
  known = {start.entry, start.prepared, module.functions.generation()};
  return run_process(context, true, resolved, start);
}

}  // namespace

ExecutionStatus execute_process_code(InterpreterContext& context, bool waits_allowed, ResolvedIds* resolved) {
  api::RunningInterpreter running(context);
  return run_process(context, waits_allowed, resolved, checked_start(*context.module, context, context.pc));
}

ExecutionStatus execute_process_start(const api::RunningInterpreter& running, ResolvedIds* resolved,
                                      KnownStart& known) {
  InterpreterContext& context = running.context();
  context.pc = 0;
  if (known.generation != context.module->functions.generation()) [[unlikely]]
    return first_process_start(context, resolved, known);
  // The checks of checked_start passed for this process's function and frame size at this generation.
  return run_process(context, true, resolved, Start{known.entry, known.prepared});
}

ExecutionStatus execute_function_code(InterpreterContext& context) {
  api::RunningInterpreter running(context);
  return run<Mode::Function>(context, false, NO_SINGLE, nullptr,
                             checked_start(*context.module, context, context.pc));
}

std::uint8_t execute_instruction(InterpreterContext& context, std::uint32_t opcode, const std::uint32_t* code,
                                 std::uint32_t position, Time now) {
  if ((code[position] & 0xFFFF) != opcode) util::fatal("the opcode is the one of the instruction's header");
  api::RunningInterpreter running(context);
  return static_cast<std::uint8_t>(
      run<Mode::Single>(context, false, SingleInstruction{code, position, now}, nullptr, Start{}));
}

}  // namespace runtime::interpreter
