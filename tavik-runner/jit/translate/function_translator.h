// The translator's internals, shared by the files that emit the groups of instructions: the per-unit
// translator with its register slots, helper calls and interpreter fallback.
#pragma once

#include <asmjit/x86.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jit/blocks.h"
#include "jit/events.h"
#include "jit/known_ranges.h"
#include "jit/region.h"
#include "jit/resume_words.h"
#include "jit/translate/registers.h"
#include "jit/translate/translator.h"
#include "mir/inline_builtin.h"
#include "mir/instruction.h"
#include "mir/layouts/records.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/module/module.h"

namespace jit::translate {

using namespace asmjit;
using mir::Opcode;
using mir::Predefined2sTo1s;
using runtime::interpreter::native::NativeContext;
namespace ins = mir::ins;

constexpr std::int32_t context_field(std::size_t offset) { return static_cast<std::int32_t>(offset); }
inline constexpr std::int32_t INTERPRETER = context_field(offsetof(NativeContext, interpreter));
inline constexpr std::int32_t INSTALLED = context_field(offsetof(NativeContext, installed_entries));
inline constexpr std::int32_t HELPERS = context_field(offsetof(NativeContext, helpers));
inline constexpr std::int32_t FRAME_ADDRESS = context_field(offsetof(NativeContext, frame_address));
inline constexpr std::int32_t SCOPE = context_field(offsetof(NativeContext, scope));
inline constexpr std::int32_t MARK = context_field(offsetof(NativeContext, tsp_mark));
inline constexpr std::int32_t ALLOCATOR_BASE = context_field(offsetof(NativeContext, module_data));
inline constexpr std::int32_t PROCESS_FRAME = context_field(offsetof(NativeContext, process_frame));
inline constexpr std::int32_t RESUME = context_field(offsetof(NativeContext, resume));
inline constexpr std::int32_t CALL_SITE = context_field(offsetof(NativeContext, call_site));
inline constexpr std::int32_t STOP_REQUEST = context_field(offsetof(NativeContext, stop_request));
inline constexpr std::int32_t WAIT_TIMEOUT_KIND = context_field(offsetof(NativeContext, wait_timeout_kind));
inline constexpr std::int32_t WAIT_SIGNAL_COUNT = context_field(offsetof(NativeContext, wait_signal_count));
inline constexpr std::int32_t WAIT_TIMEOUT = context_field(offsetof(NativeContext, wait_timeout));
inline constexpr std::int32_t WAIT_SITE = context_field(offsetof(NativeContext, wait_site));
inline constexpr std::int32_t WAIT_SIGNALS = context_field(offsetof(NativeContext, wait_signals));
inline constexpr std::int32_t STACK_LIMIT = context_field(offsetof(NativeContext, stack_limit));
inline constexpr std::uint64_t OFFSET_MASK = 0x00FFFFFFFFFFFFFFull;
inline constexpr std::uint32_t MAX_FRAME_REGISTER = 0x0FFFFFFF;

[[noreturn]] inline void invariant(const std::string& message) { throw TranslationInvariant(message); }

// Whether a process resumes after the instruction once it ended there: a wait, or its own stop or finish.
bool resumes_after(const mir::Instruction& instruction);
// The instruction index where the wait (or the stop) at index i resumes.
std::uint32_t resume_of(const blocks::DecodedFunction& decoded, std::uint32_t i);

// The bytes of a layout record that a constant operand names on the read-only heap of the locked module,
// which no longer changes; null for anything else.
const std::byte* constant_record(const runtime::module::Module& module, const mir::ScalarSource& layout);
// The same for a layout reference held as a word, such as the element layout of a constant array.
const std::byte* constant_record(const runtime::module::Module& module, std::uint64_t address);
// The size of the values of a record or array layout that a constant operand names, when it is neither empty
// nor larger than `limit` bytes; none for anything else.
std::optional<std::uint64_t> constant_composite_size(const runtime::module::Module& module,
                                                     const mir::ScalarSource& layout, std::uint64_t limit);

enum class Kind : std::uint8_t { Function, Process, Region };

// The three generated signatures: (context, arguments, results) -> status for functions and wrappers,
// (context) -> status for processes, (context, frame) -> resume offset for regions.
inline FuncSignatureT<std::uint32_t, void*, void*, void*> function_signature() {
  return FuncSignatureT<std::uint32_t, void*, void*, void*>(CallConvId::kHost);
}

// A word of 1, 2, 4 or 8 vector elements at `offset`.
struct ElementChunk {
  std::uint32_t offset = 0;
  std::uint32_t bytes = 0;
};

// The cold code of a unit (its error exit and slow paths, from label `start` up to label `end`) and the
// function it lies in: after register allocation it moves behind the epilogue, so that the code that runs on
// every entry and the epilogue share as few cache lines as they can. With `frame_in_cold` (process code,
// which saves no frame pointer), a stack frame that only the cold code needs is set up there.
struct ColdCode {
  FuncNode* function = nullptr;
  Label start;
  Label end;
  bool frame_in_cold = false;
};

class Translator {
 public:
  Translator(x86::Compiler& cc, const runtime::module::Module& module, std::uint32_t function_id,
             const runtime::module::FunctionEntry& entry, const blocks::DecodedFunction& decoded,
             const FunctionFacts& facts, Kind kind, const region::RegionDescription* region)
      : cc_(cc),
        module_(module),
        function_id_(function_id),
        entry_(entry),
        decoded_(decoded),
        kind_(kind),
        region_(region),
        in_frame_(facts.in_frame),
        read_as_operand_(facts.read_as_operand),
        static_entries_(facts.entries),
        facts_(facts) {}

  // Translates the unit; answers where its cold code lies, to be laid out after the epilogue.
  ColdCode translate();

 private:
  bool in_unit(std::uint32_t block) const { return kind_ != Kind::Region || region_->in_region[block] != 0; }

  // A virtual register slot for each register, made when code first names it.
  void register_slots();

  void function_prologue(FuncNode& function);
  // Whether some instruction may run a helper or the interpreter, which work from the temp-stack mark:
  // anything but copies, branches, returns and inline scalar arithmetic and comparisons (whose overflow
  // only raises its error). A function without one leaves the mark as its caller set it.
  bool reads_temp_mark() const;

  // A process that keeps its frame across waits enters at the resume position it is given: from a non-zero
  // one with its registers loaded from the frame. The prologue loads the frame and the position.
  void process_prologue();
  // The jumps of a frame-keeping process to the resume position it is given, tested first so that a resume
  // takes one jump, then the start: the temp mark and the variables set to zero.
  void process_dispatch();
  // The instruction index at which the process resumes after the wait at index `i`.
  std::uint32_t resume_index(std::uint32_t i) const;
  // The variables live where a wait resumes at instruction target, which the frame holds across it.
  std::vector<std::uint32_t> kept_across(std::uint32_t target) const;

  // A region works on the interpreter's frame: the registers it uses are loaded at entry, those it writes
  // stored back at every exit.
  void region_prologue(FuncNode& function);

  void region_epilogue();

  bool leaves_region(const mir::Instruction& instruction) const;

  static std::int32_t frame_offset(std::uint32_t r);
  x86::Mem frame_word(std::uint32_t r) const { return x86::qword_ptr(frame_, frame_offset(r)); }

  bool is_variable(std::uint32_t r) const { return r < in_frame_.size() && !in_frame_[r]; }
  // Whether no path from instruction `i` of the block being translated reads variable `r` before writing
  // it: known where the block itself writes it first, and past the block's end from the liveness of a
  // process's blocks (never in other code).
  bool dead_after(std::uint32_t i, std::uint32_t r) const;
  // Process code runs in a kernel of its module, whose tables hold every signal or driver of the module: a
  // constant index below their count needs no test of the native context's table.
  bool in_process_table(std::uint32_t index, std::size_t count) const {
    return kind_ == Kind::Process && index < count;
  }
  // A variable that no instruction reads as an operand: a value computed only to be kept there may be
  // dropped (a conditional branch still tests the result it computes).
  bool unread_operand(std::uint32_t r) const { return is_variable(r) && !read_as_operand_[r]; }

  void check_register(std::uint32_t r) const;

  // The value of an operand in a register; a variable is answered itself and must not be changed.
  x86::Gp read(const mir::ScalarSource& source);

  x86::Gp read_register(std::uint32_t r);

  // The virtual register of variable r, made when code first names it: a region of a long function names
  // few of the function's variables, and each register made costs the code generator.
  x86::Gp variable(std::uint32_t r) {
    if (!variables_[r].isValid()) variables_[r] = new_uint64(cc_);
    return variables_[r];
  }
  // Whether variable r takes one of the registers that each block of a function draws afresh for its
  // block-local variables: a function of many blocks then holds few registers (its code generator's work
  // grows with blocks times registers), and none of them is set at entry.
  bool pooled_variable(std::uint32_t r) const { return kind_ == Kind::Function && facts_.block_local[r]; }
  // Gives the block-local variables of a function's block their registers before its code names them.
  void assign_block_locals(std::uint32_t block);
  // A variable handed to a call in an argument register takes that register as the allocator's hint, and
  // where another value holds it there the allocator leaves the variable on the stack throughout, its hot
  // code included. Each call is handed a copy made just before it instead, which takes the hint.
  void copy_lasting_arguments(BaseNode* first);
  // A process's frame that its hot code (up to `cold`) never names is loaded from the record just before
  // each instruction of its cold code that names it, in place of the prologue: code that starts again and
  // keeps its variables in registers then leaves the record's word alone on its usual path.
  void place_frame_loads(BaseNode* first, BaseNode* cold);

  // An operand as a 32-bit immediate when it is a small constant, else as a register.
  Operand read_operand(const mir::ScalarSource& source);

  void define(std::uint32_t r, const x86::Gp& value);
  // Sets variable r to a constant, unless no instruction reads it.
  void define_constant(std::uint32_t r, std::uint64_t word);
  // Sets a register to a constant (changing the flags for 0).
  void define_constant_word(const x86::Gp& target, std::uint64_t word);

  // The label of the block starting at instruction `index`: its own, or in a region the exit stub that
  // resumes the interpreter there.
  Label target_label(std::uint32_t index);

  void leave_region(std::uint32_t index);

  // Counts the ways into each block, up to two; `first` is where translation starts.
  void count_entries(std::uint32_t first);
  // Marks the blocks that a branch from them or from a later block enters: the heads of loops.
  void find_loop_heads();
  // At a loop's head: a run asked to stop leaves through the error exit, as a failure without a message, so
  // that a loop that never suspends still ends.
  void poll_stop_request();

  void translate_block(std::uint32_t block);

  // Whether an allocation found before the instruction is still found the same after it: nothing it runs,
  // natively or on its slow path, frees or moves an allocated object.
  static bool keeps_found_allocation(const mir::Instruction& instruction);

  // Virtual registers for values that live within one instruction's code and its cold path. Each
  // instruction draws them afresh from pools that the next one reuses, so that a function holds few
  // virtual registers however long it is: the register allocator's work grows with their number. Cold
  // paths draw on pools of their own; outside them and the instructions (prologues, exits, cold paths that
  // cold paths queue) every request is a new register.
  x86::Gp temp64() {
    return temp(0, [this] { return new_uint64(cc_); });
  }
  x86::Gp temp32() {
    return temp(1, [this] { return new_uint32(cc_); });
  }
  x86::Gp temp_pointer() {
    return temp(2, [this] { return new_pointer(cc_); });
  }
  x86::Xmm temp_xmm() {
    if (!pooling_) return new_double(cc_);
    std::vector<x86::Xmm>& pool = xmm_pools_[pool_set_];
    if (pool_used_[3] == pool.size()) pool.push_back(new_double(cc_));
    return pool[pool_used_[3]++];
  }
  // A stack area of `bytes` for one instruction's helper call, drawn from pools as the registers above are:
  // each area the code generator tracks costs it as a virtual register does.
  x86::Mem stack_area(std::uint32_t bytes) {
    if (!pooling_) return cc_.newStack(bytes, 8);
    std::vector<std::pair<x86::Mem, std::uint32_t>>& pool = stack_pools_[pool_set_];
    if (pool_used_[4] == pool.size()) pool.emplace_back(cc_.newStack(bytes, 8), bytes);
    auto& [area, size] = pool[pool_used_[4]++];
    if (size < bytes) {
      cc_.setStackSize(area, bytes);
      size = bytes;
    }
    return area;
  }
  template <typename Make>
  x86::Gp temp(std::size_t kind, Make make) {
    if (!pooling_) return make();
    std::vector<x86::Gp>& pool = pools_[pool_set_][kind];
    if (pool_used_[kind] == pool.size()) pool.push_back(make());
    return pool[pool_used_[kind]++];
  }

  // The scope word of the context, loaded after the prologue when some code reads it.
  x86::Gp scope() {
    scope_read_ = true;
    return scope_;
  }

  // Emits the instruction; true when it ended the block (no fall-through).
  bool translate_instruction(std::uint32_t i, const mir::Instruction& instruction);

  void branch_on(const x86::Gp& value, bool negated, std::uint32_t target);

  // The native pointer of a segmented address, or a jump to `slow` for no address or an unknown region.
  x86::Gp native_address(const mir::ScalarSource& source, const Label& slow);
  // The same for a segmented address held in a register.
  x86::Gp native_pointer(const x86::Gp& segmented, const Label& slow);
  x86::Gp allocator_pointer(const x86::Gp& segmented, const Label& slow);
  void track_allocator_addresses(const mir::Instruction& instruction);

  // The low and high bounds of the discrete layout record at `record`, taken by its direction; a jump to
  // `slow` for a null range.
  std::pair<x86::Gp, x86::Gp> discrete_low_high(const x86::Gp& record, const Label& slow);

  void load(std::uint32_t i, const ins::Load& load);
  // The scalar at `pointer`, read by its storage kind.
  x86::Gp load_value(mir::AccessType type, const x86::Gp& pointer);

  void store(std::uint32_t i, const ins::Store& store);

  // A call of a native function through the installed-entries table: arguments and results in stack areas.
  // A process calls a function without native code on the interpreter instead (interpreted_call).
  void call(std::uint32_t i, const ins::Call& call);
  // Whether the process calls the function of table index `callee` on the interpreter: it has no native code.
  bool calls_interpreted(std::uint32_t callee) const;
  // Whether instruction `i` is such a call, after which the process resumes once the callee suspended it.
  bool interpreted_call_at(std::uint32_t i) const;
  // Whether the process resumes after instruction `i` once it ended there: a wait, its own stop or finish,
  // or an interpreted call that waited or stopped below.
  bool suspends_at(std::uint32_t i) const;
  // Whether block `block` of a function starts with an execution error: its code lies in the cold code.
  bool raises_only(std::uint32_t block) const;
  // The end of an interpreted call at instruction `i` whose helper answered `status`: on to the results
  // for 0, the error exit for 1, and for a suspension below (2 waited, 3 stopped) the frame words and the
  // resume offset kept, then the end that the kernel's wait or status asks. The temporaries stay, as the
  // callee's frames still use them.
  void interpreted_call_end(std::uint32_t i, const ins::Call& call, const x86::Gp& status, bool keep);
  // The results of a call from its stack area.
  void call_results(const ins::Call& call, const x86::Mem& results);
  // Where a process resumes after an interpreted call that suspended: the callee's frames run on from where
  // they suspended, then the results are set and the process goes on past the call.
  void resume_interpreted_call(std::uint32_t target);

  void function_return();

  // Functions that wait (waiting_calls.cpp). Their frame lies on the temp stack under two header words, the
  // mark their caller had and the scope of the call, then the resume offset and the mark at a suspension;
  // one that waited below stores what it needs to resume and answers what the process answers then.
  bool waiting() const { return kind_ == Kind::Function && entry_.native_waiting; }
  // Whether this code calls the function of table index `callee` as a native function that may wait.
  bool calls_waiting(std::uint32_t callee) const;
  bool waiting_call_at(std::uint32_t i) const;
  // The entry of a function that waits: the frame its caller gave, and the resume dispatch.
  void waiting_prologue(FuncNode& function);
  void waiting_dispatch();
  void waiting_wait(std::uint32_t i);
  // Stores the resume offset in the frame, gives the caller back its mark and returns `result`, the answer
  // of the process at this suspension (a wait site with NATIVE_WAIT_ARMED, or NATIVE_WAITED after a helper
  // armed the wait), which is never 0 (returned) or 1 (failed).
  void waiting_suspend(std::uint32_t resume_word, const x86::Gp& result);
  void waiting_suspend(std::uint32_t resume_word);
  // A call of a function that waits: its frame reserved on the temp stack above the caller's temporaries,
  // the mark set past it. When the temp stack has no room for the frame, the callee runs on the interpreter,
  // whose call stack holds its frames, as the interpreter's own call would.
  void waiting_call(std::uint32_t i, const ins::Call& call, const x86::Mem& arguments,
                    const x86::Mem& results);
  // The call's code from the callee's frame on, for the call and for the resume after it; the results are
  // in `results` after it.
  void waiting_invoke(std::uint32_t i, const ins::Call& call, const x86::Gp& frame, const x86::Gp& header,
                      const x86::Mem& results);
  void resume_waiting_call(std::uint32_t target);
  // After the interpreter's call or resumption of a function that waits: 0 goes to `returned`, 1 fails, 2
  // suspends this code until the callee's frames run on.
  void interpreted_waiting_end(std::uint32_t i, const x86::Gp& status, const Label& returned);
  // A callee's status 0 goes to `returned`, 1 fails; past it the callee waited, and the values that live
  // across the call are saved in this frame. Answers the resume point after the call.
  std::uint32_t waited_below(std::uint32_t i, const ins::Call& call, const x86::Gp& status,
                             const Label& returned);
  // The interpreter's call of fn`index` with the words at `arguments`, results to `results`; answers its
  // status (0 returned, 1 failed, 2 waited).
  x86::Gp call_suspending(const x86::Gp& index, const x86::Gp& arguments, const x86::Gp& results,
                          const x86::Gp& site, const x86::Gp& forbids);
  // The interpreter's resumption of the calls below this code that it holds, results to `results`; answers
  // their status as call_suspending does.
  x86::Gp resume_call(const x86::Mem& results);
  void resume_interpreted_waiting_call(std::uint32_t target);
  // The dispatch cases of the resume points after a call of a function that waits.
  void dispatch_waiting_call(std::uint32_t target);

  // A native process suspends by returning the complement of its wait site; its temporaries end there. One
  // that keeps its frame stores its registers there and the position it resumes at in the context.
  // A function of a recursion starts with one test of the machine stack: below the record's limit, the
  // call runs on the interpreter instead.
  void hand_over_when_the_stack_runs_short();
  // The frame words and resume offset of a suspension at instruction `i`, which resumes past it.
  void keep_for_resume(std::uint32_t i);
  void process_wait(std::uint32_t i);
  // A wait on composite signals or on more scalars than the record holds, at site `index`: the helper arms
  // it, with the timeout words that the record holds except for their kind, `timeout_kind`.
  void wait_through_helper(std::uint32_t i, std::uint32_t index, std::uint32_t timeout_kind,
                           const mir::Signals& signals);
  // A process's own stop or finish: the kernel's status set, then an end that resumes after it.
  void process_stop(std::uint32_t i, const ins::EnvControl& control);

  // Calls helper `slot` of the helper table; the caller sets the arguments and the result.
  InvokeNode* invoke_helper(std::uint32_t slot, const FuncSignature& signature);
  // Jumps to `slow` for a null base, which the helpers refuse and the interpreter handles itself.
  void require_base(const x86::Gp& base, const Label& slow);
  // Binds `slow` in a cold path that runs instruction i on the interpreter and continues at `done`.
  void slow_path(std::uint32_t i, const Label& slow, const Label& done);
  // Binds `slow` in a cold stub of an overflow of instruction i (checked +, -, *, abs or negation), which
  // runs `undo`, if any, and goes to the function's one overflow fallback (overflows.cpp).
  void overflow_path(std::uint32_t i, const Label& slow, std::function<void()> undo = {});
  // The overflow fallback, after the other cold code, when some check jumps to it.
  void overflow_fallback();
  // Ends a helper call whose status is non-zero when instruction `i` must run interpreted instead.
  void finish_status_call(std::uint32_t i, const x86::Gp& status, const Label& slow, const Label& done);

  // Predefined operations (predefined.cpp); each answers false when the instruction is left to the caller.
  std::optional<x86::Gp> inline_binary(Predefined2sTo1s op, const mir::ScalarSource& lhs,
                                       const mir::ScalarSource& rhs);
  void logic_lookup_unary(std::uint32_t i, std::uint64_t table, const mir::ScalarSource& arg,
                          std::uint32_t result);
  void logic_lookup_mapping(std::uint32_t i, std::uint64_t table, const mir::ScalarSource& lhs,
                            const mir::ScalarSource& rhs, std::uint32_t result);
  void logic_lookup_binary(std::uint32_t i, std::uint32_t table, const mir::ScalarSource& lhs,
                           const mir::ScalarSource& rhs, std::uint32_t result);
  // Division, mod and rem of integers and physical values; divisors 0 and -1 run on the interpreter.
  bool division(std::uint32_t i, Predefined2sTo1s op, const mir::ScalarSource& lhs,
                const mir::ScalarSource& rhs, std::uint32_t result);
  // The quotient, modulus or remainder (by op) of lhs by a constant power of two greater than 1.
  x86::Gp power_of_two_quotient(Predefined2sTo1s op, const mir::ScalarSource& lhs, std::int64_t divisor);
  // A BranchOn2s of an integer, enumeration or physical comparison as a compare and a conditional jump,
  // its result set only when some instruction reads it; false, with no code, for other operations.
  bool compare_and_branch(std::uint32_t i, const ins::BranchOn2s& branch);

  // A `case` of many arms: a run, from instruction i, of equality branches of one operand against constants,
  // each after the first starting a block that only the one before falls into, and none leaving a result
  // that code reads. Answers the end of the run, or i for a run too short to search.
  std::uint32_t case_chain_end(std::uint32_t i);
  // Branches as the run of instructions i up to `end` does, by a search of the sorted constants (a tree
  // of compares, not a chain of blocks: the code generator's work on a chain grows with its square), and
  // continues at `end` when no constant matches.
  void case_search(std::uint32_t i, std::uint32_t end);
  // Addition, subtraction and multiplication computed in the result's variable, when it is one that the
  // right operand is not (either, for the commutative ones); a checked one (at instruction i) jumps to the
  // interpreter on an overflow with its operands as they were. False, with no code, otherwise.
  bool arithmetic_in_place(std::optional<std::uint32_t> checked_at, Predefined2sTo1s op,
                           const mir::ScalarSource& lhs, const mir::ScalarSource& rhs, std::uint32_t result);
  bool predefined_binary(std::uint32_t i, Predefined2sTo1s op, const mir::ScalarSource& lhs,
                         const mir::ScalarSource& rhs, std::uint32_t result);
  bool predefined_unary(std::uint32_t i, mir::Predefined1sTo1s op, const mir::ScalarSource& arg,
                        std::uint32_t result);
  bool checked_unary(std::uint32_t i, mir::Predefined1sTo1s op, const mir::ScalarSource& arg,
                     std::uint32_t result);
  bool floating_unary(std::uint32_t i, mir::Predefined1sTo1s op, const mir::ScalarSource& arg,
                      std::uint32_t result);
  // Addition, subtraction, multiplication, minimum, maximum and the relations of floating-point values, or
  // none for another operation.
  std::optional<x86::Gp> floating_binary(Predefined2sTo1s op, const mir::ScalarSource& lhs,
                                         const mir::ScalarSource& rhs);
  bool floating_division(std::uint32_t i, const mir::ScalarSource& lhs, const mir::ScalarSource& rhs,
                         std::uint32_t result);
  void integer_power(std::uint32_t i, const mir::ScalarSource& lhs, const mir::ScalarSource& rhs,
                     std::uint32_t result);
  void floating_power(const mir::ScalarSource& lhs, const mir::ScalarSource& rhs, std::uint32_t result);
  bool checked_binary(std::uint32_t i, Predefined2sTo1s op, const mir::ScalarSource& lhs,
                      const mir::ScalarSource& rhs, std::uint32_t result);

  // Run-time array layouts (array_layouts.cpp).
  // The native pointer of the array layout record that `layout` names; a layout that does not resolve or is
  // not an array goes to `slow`.
  x86::Gp array_record(const mir::ScalarSource& layout, const Label& slow);
  // A word that is -1 for a descending array and 0 for an ascending one, to negate values by with
  // (x ^ mask) - mask.
  x86::Gp descending_mask(const x86::Gp& record);
  // The number of elements of the array whose record is at `record`.
  x86::Gp array_length(const x86::Gp& record);
  // The byte offset of element `index` of the array whose record is at `record`; an index outside the
  // range goes to `slow`.
  x86::Gp runtime_element_offset(const x86::Gp& record, const mir::ScalarSource& index, const Label& slow);
  // The element at `index` of an array with a run-time layout whose record is at `record`; a layout that is
  // not an array or an index outside the range goes to `slow`.
  void runtime_index_lookup_scalar(const ins::IndexLookupScalar& lookup, const x86::Gp& record,
                                   const Label& slow);
  // An attribute of an array with a run-time layout.
  x86::Gp runtime_array_attribute(const x86::Gp& record, mir::ArrayAttributeKind attribute);

  // Checks (checks.cpp).
  void guard_status(std::uint32_t i, const x86::Gp& status);
  void check_subtype(std::uint32_t i, const ins::CheckSubtype& check);
  void check_floating(std::uint32_t i, const mir::ScalarSource& value, const mir::layouts::FpLayout& range);
  void check_bounds(std::uint32_t i, const ins::CheckBounds& check);
  // Also takes the next instruction when it is a subtype check that an inline match implies.
  void check_element_match(std::uint32_t i, const ins::CheckElementMatch& check);
  bool implied_subtype_check(std::uint32_t i, const ins::CheckElementMatch& check) const;
  void array_attribute(const ins::ArrayAttribute& attribute);
  void check_composite_subtype(std::uint32_t i, const ins::CheckCompositeSubtype& check);
  void composite_binary(std::uint32_t i, const ins::CallPredefined2cTo1s& binary);
  // "=" or "/=" of arrays of constant layouts computed inline (array_equality.cpp): false when it is left
  // to the helper.
  bool inline_array_equality(const ins::CallPredefined2cTo1s& binary, const Label& slow);

  // Element, constant and layout lookups and the temp stack (lookups.cpp).
  void index_lookup(std::uint32_t i, const ins::IndexLookup& lookup);
  void index_lookup_scalar(std::uint32_t i, const ins::IndexLookupScalar& lookup);
  void constant_lookup(const ins::ConstantLookup& lookup);
  // The running scope's entry `index` in a flattened instance table (per scope, the position of its first
  // entry in `words` in the low half and their number in the high; two words an entry): jumps to `slow` for a
  // scope or an index outside the table.
  x86::Mem instance_entry(const std::vector<std::uint64_t>& instances, const std::uint64_t* words,
                          std::uint32_t index, const Label& slow);
  // False when the lookup is left to the interpreter.
  bool variable_lookup(std::uint32_t i, const ins::VariableLookup& lookup);
  void allocation_lookup(std::uint32_t i, const ins::AllocationLookup& lookup);
  // Finds ID `id` in the allocator's table into `found`'s value and layout, or jumps to `slow`.
  struct FoundAllocation;
  void find_allocation(const x86::Gp& id, const FoundAllocation& found, const Label& slow);
  // Allocate (a null source) and AllocateFrom through their helper, Allocate of a constant layout with a
  // small default value writing that value inline, the object then found as a lookup of its ID finds it; a
  // failed allocation runs interpreted.
  void allocate(std::uint32_t i, const mir::ScalarSource& layout, const mir::ScalarSource* source,
                mir::LocalIndex result);
  // Stores the bytes at `target`, eight at a time, then the rest.
  void write_image(const x86::Gp& target, const std::vector<std::byte>& image);
  void deallocate(const ins::Deallocate& deallocate);
  // A layout on the temp stack through its helper; other storage and failures run interpreted.
  void create_array_layout(std::uint32_t i, const ins::CreateArrayLayout& create);
  // A record layout of up to 16 fields on the temp stack inline; other storage and failures run interpreted.
  void create_record_layout(std::uint32_t i, const ins::CreateRecordLayout& create);
  void constant_lookup_scalar(std::uint32_t i, const ins::ConstantLookupScalar& lookup);
  bool instance_constant_scalar(std::uint32_t i, const ins::ConstantLookupScalar& lookup);
  void layout_size(std::uint32_t i, const ins::LayoutSize& size);
  void inner_layout(std::uint32_t i, const ins::InnerLayout& inner);
  bool slice_lookup(std::uint32_t i, const ins::SliceLookup& slice);
  void reserve_tsp(std::uint32_t i, const ins::ReserveTsp& reserve);
  // An element of a constant array layout or a constant field of a constant record layout, inline with a
  // jump to `helper` for an index outside the array or no base; false, with no code, for any other layout.
  bool constant_index_lookup(const ins::IndexLookup& lookup, const Label& helper);
  // The array layout that an operand names when its bounds are known here: a constant record on the
  // read-only heap whose range is not null, or a register of the function's fixed arrays.
  std::optional<FixedArray> known_array(const mir::ScalarSource& layout) const;
  // Registers that name the array layout of element lookups by a computed index, with bounds known only at
  // run time, each keep the layout word last resolved through them and its record's native pointer, both
  // cleared at entry: a lookup that finds the register still holding that word reads the record without
  // resolving and testing the address again. Only records on the read-only heap and the temp stack, whose
  // bases do not move while the code runs, are kept.
  void prepare_layout_records();
  // The record of the array layout in `layout`, or none when its register keeps no record; an address that
  // does not resolve or a layout that is no array goes to `slow`.
  std::optional<x86::Gp> kept_array_record(const mir::ScalarSource& layout, const Label& slow);
  // A scalar field of a record layout held in a register, read inline when the layout at `record` is a
  // record, then a jump to `done`; any other kind jumps to `not_record`, a field number past the table or
  // no base to `slow`.
  void runtime_scalar_field(const ins::IndexLookupScalar& lookup, const x86::Gp& record,
                            const Label& not_record, const Label& slow, const Label& done);
  // A field of a record layout held in a register, read inline when the layout at `record` is a record;
  // any other kind jumps to `not_record`, a field number past the table or no base to `helper`.
  void runtime_field_lookup(std::uint32_t i, const ins::IndexLookup& lookup, const x86::Gp& record,
                            const Label& not_record, const Label& helper, const Label& done);
  // Reserves `bytes` (a multiple of 8) on the temp stack inline: its native pointer and its segmented
  // address. A top that would pass the committed pages goes to `slow`, for the interpreter to commit them.
  std::pair<x86::Gp, x86::Gp> reserve_temp(std::uint32_t bytes, const Label& slow);
  // The fast path of a temp-stack reservation: the former and the new top.
  std::pair<x86::Gp, x86::Gp> reserve_temp_top(std::uint32_t bytes, const Label& slow);
  // The temp-stack mark moves to the top: a durable record keeps its space past the next ResetTsp, and a
  // function that starts marks where its temporaries begin.
  void keep_temp_mark();
  // The temp stack's top goes back to the mark, dropping the temporaries above it.
  void reset_temp_top();
  void fill(std::uint32_t i, const ins::Fill& fill);
  void fill_scalar(std::uint32_t i, const ins::FillScalar& fill);
  // FillScalar of an array of one-byte elements of a character, bit or std_ulogic type, inline: jumps to
  // `done` when filled (or when the range is null), to `general` for any other case.
  void fill_scalar_bytes(const ins::FillScalar& fill, const Label& general, const Label& done);
  void fill_through_helper(std::uint32_t i, bool scalar, const std::array<x86::Gp, 6>& words);
  // The two result words of a helper that writes them to a stack area.
  std::pair<x86::Gp, x86::Gp> result_pair(const x86::Mem& area);

  // Frames, pointers, copies and IEEE built-ins (composites.cpp).
  // The segmented address of frame word r: a call-stack address in processes and regions, a native one in
  // functions.
  x86::Gp frame_slot_address(std::uint32_t r);
  void offset_pointer(std::uint32_t i, const ins::OffsetPointer& offset);
  void copy(std::uint32_t i, const ins::Copy& copy);
  void default_init(std::uint32_t i, const ins::DefaultInit& init);
  // Stores the n (1 or more, in a register) bytes at `address` from `pattern`, which repeats one byte,
  // eight at a time.
  void fill_bytes(const x86::Gp& address, const x86::Gp& n, const x86::Gp& pattern);
  void concatenate(std::uint32_t i, const ins::Concatenate& concatenate);
  // A concatenation of static length computed inline (concatenation.cpp): false when it is left to the
  // helper; else the code jumps to `slow` only before it reserves or writes anything.
  bool inline_concatenate(const ins::Concatenate& concatenate, const Label& slow);
  // Moves `bytes` from `from` to `to` as memmove does.
  void move_bytes(const x86::Gp& from, std::uint64_t bytes, const x86::Gp& to);
  // A call of memmove(to, from, size).
  void call_memmove(const x86::Gp& to, const x86::Gp& from, const x86::Gp& size);
  void scalar_image(std::uint32_t i, const ins::CallPredefined1sTo1c& image);
  void call_ieee(std::uint32_t i, const ins::CallIeee& call);
  void call_ieee_helper(const ins::CallIeee& call);

  // IEEE built-ins on packed vectors (ieee_calls.cpp): false when the call is left to the helper; else the
  // code computes the result and jumps to `slow` for any case that it does not handle.
  bool inline_ieee(const ins::CallIeee& call, const Label& slow);
  // The same for std_logic_1164's and numeric_std's element-wise logic, `not` and reductions on vectors of
  // 1 to 64 elements of constant lengths, computed on the elements as bytes (ieee_logic_bytes.cpp).
  bool inline_byte_logic(const ins::CallIeee& call, const Label& slow);
  bool inline_byte_reduction(const ins::CallIeee& call, mir::LogicOp op, const Label& slow);
  // A reduction (`op`) or IS_X (none) of a vector of any length whose layout is known only at run time or is
  // constant, in a loop over its words; a metavalue in a reduction takes the helper.
  bool inline_byte_scan(const ins::CallIeee& call, std::optional<mir::LogicOp> op, const Label& slow);
  // std_logic_1164's TO_X01 of a std_ulogic vector of any length, in a loop over its words.
  bool inline_to_x01(const ins::CallIeee& call, const Label& slow);
  // The length of a std_ulogic vector of stride 1 or -1: a constant one of 1 to 64 elements, or one read
  // from a layout known only at run time (`slow` when it is null or too long); none for another constant.
  x86::Gp scanned_length(const mir::ScalarSource& layout, const Label& slow);
  // The chunk's elements zero-extended into a register, and the register's low bytes stored back.
  x86::Gp load_chunk(const x86::Gp& base, const ElementChunk& chunk);
  void store_chunk(const x86::Gp& word, const ElementChunk& chunk, const x86::Gp& base);
  // Or's into `meta` a word that is not zero unless every byte of `word` is '0', '1', 'L' or 'H'.
  void count_metavalues(const x86::Gp& word, const x86::Gp& value_mask, const x86::Gp& zeros,
                        const x86::Gp& meta);
  // The same for vectors of constant layouts and constant sizes (ieee_calls.cpp).
  bool inline_constant_ieee(const ins::CallIeee& call, const Label& slow);
  // The same for numeric_std's RESIZE, TO_UNSIGNED, TO_SIGNED, "+", "-", "*" and relations, and the logic
  // operations of both packages, with a size or a vector layout known only at run time (ieee_sized.cpp). A
  // frame buffer result is written in place; one on the temp stack is reserved after every jump to `slow`.
  bool inline_sized_ieee(const ins::CallIeee& call, const Label& slow);
  // numeric_std's "-" and "abs" of a signed vector of 1 to 64 elements, its layout constant or known only at
  // run time, on packed bits (ieee_sized.cpp).
  bool inline_sign_operation(const ins::CallIeee& call, const Label& slow);
  // The length of the array layout record that `layout` names, a jump to `slow` unless it lies in 1 to
  // `limit`; with `ulogic`, also unless it is a vector of std_ulogic elements of stride 1 or -1.
  x86::Gp sized_vector_length(const mir::ScalarSource& layout, bool ulogic, const Label& slow,
                              std::uint32_t limit = 64);
  // pack_vector of the n (1 to 64, in a register) elements at `address`, metavalues 'L' and 'H' counted as
  // values.
  std::pair<x86::Gp, x86::Gp> pack_sized_vector(const x86::Gp& address, const x86::Gp& n);
  // store_vector of n (1 to 64, in a register) elements.
  void store_sized_vector(const x86::Gp& bits, const x86::Gp& n, const x86::Gp& address);
  // copy_elements and fill_elements of a count (0 to 64, in a register).
  void copy_sized_elements(const x86::Gp& source, const x86::Gp& count, const x86::Gp& destination);
  void fill_sized_elements(const x86::Gp& pattern, const x86::Gp& count, const x86::Gp& destination);
  // The layout record of (n - 1 downto 0), or (1 to n) when `one_to`, std_ulogic elements at `record`.
  void write_sized_layout(const x86::Gp& record, const x86::Gp& n, bool one_to);
  // The layout record and element pointers of a result of n elements: in the frame buffer (`slow` when it
  // is too short) or reserved on the temp stack (`slow` when its pages are not committed), the target
  // registers of the latter defined.
  std::pair<x86::Gp, x86::Gp> sized_result(const ins::CallIeee& call, const x86::Gp& n, const Label& slow);
  // Writes the result's layout record and defines the target registers of a frame buffer result.
  void finish_sized_result(const ins::CallIeee& call, const x86::Gp& record, const x86::Gp& n, bool one_to);
  // require_width with n (1 to 64) in a register.
  void require_sized_width(const x86::Gp& value, const x86::Gp& n, bool is_signed, const Label& slow);
  // The bits of the n std_ulogic elements at `address`, leftmost highest, and a word that is not zero when
  // one of them is a metavalue; when `exact`, 'L' and 'H' count as metavalues too, since they are kept.
  std::pair<x86::Gp, x86::Gp> pack_vector(const x86::Gp& address, std::uint32_t n, bool exact);
  // To `slow` unless the number `value` of the vector's sign lies in the 32-bit integers.
  void require_integer(const x86::Gp& value, bool is_signed, const Label& slow);
  // 1 when `left` and `right` (numbers of the vectors' sign) compare as `comparison` does, else 0.
  x86::Gp compared(const x86::Gp& left, const x86::Gp& right, mir::InlineComparison comparison,
                   bool is_signed);
  // Stores the low n bits as elements '0' and '1' at `address`, leftmost first.
  void store_vector(const x86::Gp& bits, std::uint32_t n, const x86::Gp& address);
  // A pooled register holding `value`, set without changing the flags. Helper calls take constant arguments
  // through these too: the code generator gives each immediate argument of a call a virtual register of its
  // own, and its allocator's work grows with their number, so immediates made a unit's compile time grow with
  // the square of its size.
  x86::Gp constant_word(std::uint64_t value);
  // Copies `count` elements; source and destination do not overlap.
  void copy_elements(const x86::Gp& source, std::uint32_t count, const x86::Gp& destination);
  // Stores the low byte of `pattern` in `count` elements; the pattern repeats that byte.
  void fill_elements(const x86::Gp& pattern, std::uint32_t count, const x86::Gp& destination);
  // The result layout of a vector of `length` elements in the call's frame buffer, and the target registers.
  void place_vector_result(const ins::CallIeee& call, std::uint32_t length, bool one_to);
  // The same for a call without a frame buffer: the layout record and the elements of the low `length`
  // bits of `bits` in a reservation on the temp stack (`slow` when its pages are not committed yet).
  void place_vector_on_temp(const ins::CallIeee& call, const x86::Gp& bits, std::uint32_t length, bool one_to,
                            const Label& slow);
  // The words of the layout record of a std_ulogic vector of `length` elements at `record`.
  void write_vector_layout(const x86::Gp& record, std::uint32_t length, bool one_to);
  // A jump to `slow` unless the layout record that `layout` names at run time is an array of n std_ulogic
  // elements of stride 1 or -1: what a constant layout of the same length would be known to be.
  void require_vector_layout(const mir::ScalarSource& layout, std::uint32_t n, const Label& slow);
  // A jump to `slow` unless the range of the array layout record at `record` spans n elements.
  void require_element_count(const x86::Gp& record, std::uint64_t n, const Label& slow);
  // RESIZE of the n elements of `vector` to `size` elements, copied into the call's frame buffer.
  void inline_resize(const ins::CallIeee& call, const mir::ScalarSource& vector, std::uint32_t n,
                     std::uint32_t size, bool is_signed, const Label& slow);
  // How a shift or rotation treats its count and its operand's range.
  struct ShiftForm {
    mir::InlineOp op;
    bool is_signed = false;
    bool integer_count = false;  // a negative count goes the other way; one below -(2^31 - 1) to `slow`
    bool bounded = false;        // a shift (not a rotation) by more than 2^31 - 2 goes to `slow`
    bool canonical = false;      // the operand's range is n - 1 downto 0
  };
  // The bits of a shift or rotation of the n packed bits `bits` by `count` elements. A signed right shift by
  // 0 keeps its operand's range, and goes to `slow` unless that range is canonical.
  x86::Gp inline_shift(const ShiftForm& form, const x86::Gp& bits, const x86::Gp& count, std::uint32_t n,
                       const Label& slow);
  // Jumps to `slow` when integer `value` does not fit in n elements: signed values outside -2^(n-1) ..
  // 2^(n-1) - 1, unsigned ones outside 0 .. 2^n - 1.
  void require_width(const x86::Gp& value, std::uint32_t n, bool is_signed, const Label& slow);
  // The offset of `index` from the left bound of a constant range, in the range's direction; a jump to
  // `outside` when the index lies outside the range.
  x86::Gp offset_in_range(const mir::ScalarSource& index, std::int64_t left, std::int64_t right,
                          bool ascending, const Label& outside);

  // Signals and drivers (signals.cpp).
  // The position of a scoped signal or driver ID in the run-time scope tables: known when the ID is global,
  // else read through the scope's base (positions past the table go to `slow`). None when the ID is held in a
  // register or the tables do not exist.
  struct ScopedPosition {
    std::optional<std::uint32_t> constant;
    x86::Gp index;
  };
  std::optional<ScopedPosition> scoped_position(const mir::ScalarSource& id, bool driver, const Label& slow);
  std::optional<x86::Gp> scoped_index(const mir::ScalarSource& id, bool driver, const Label& slow);
  bool scoped_lookup(std::uint32_t i, const mir::ScalarSource& id, std::uint32_t result, bool driver);
  // The ID array, layout and value layout of a composite signal or driver, or false when left to the caller.
  // The slow path, which interprets instruction i, continues after the lookup or at `slow_exit` when given.
  bool composite_lookup(std::uint32_t i, const mir::ScalarSource& id, const mir::CompositeTarget& result,
                        const std::optional<mir::LocalIndex>& value_layout, bool driver,
                        const Label* slow_exit = nullptr);
  // Jumps to `slow` outside a process context, where signals are not read or driven.
  void require_process(const Label& slow);
  void predefined_nullary(std::uint32_t i, const ins::CallPredefined0sTo1s& nullary);
  void signal_property_composite(std::uint32_t i, const ins::SignalProperty& property);
  // The element-by-element copy of a composite signal's values: element count, stride of the values in
  // bytes, the reserved bytes and the storage kind of the copied values.
  struct ElementCopy {
    std::uint32_t count = 0;
    std::uint32_t value_stride = 0;
    std::uint32_t size = 0;
    mir::AccessType access = mir::AccessType::U64;
  };
  // The copy of a 'VALUE whose value layout is a constant array of scalar elements, or none.
  std::optional<ElementCopy> element_copy(const ins::SignalProperty& property) const;
  void copy_signal_values(const ins::SignalProperty& property, const ElementCopy& copy, const Label& slow);
  // The scalar leaves of a constant record or array value layout in walk order, each with its offset in the
  // value and its storage kind, and the value's bytes rounded up to 8; none for another layout or more than
  // `limit` leaves.
  struct ValueLeaf {
    std::int32_t offset = 0;
    mir::AccessType access = mir::AccessType::U64;
  };
  struct ValueLeaves {
    std::vector<ValueLeaf> leaves;
    std::uint32_t size = 0;
  };
  std::optional<ValueLeaves> value_leaves(const mir::ScalarSource& layout, std::size_t limit) const;
  // The most leaves read, and scheduled, in line: each scheduled leaf costs about as much code as a scalar
  // assignment.
  static constexpr std::size_t MAX_READ_LEAVES = 64;
  static constexpr std::size_t MAX_SCHEDULED_LEAVES = 16;
  // The native address of an ID view whose layout holds the leaves of `value_layout` as 4-byte IDs packed in
  // walk order; views of other layouts (or not addressable) go to `other`.
  x86::Gp packed_id_view(const mir::CompositeSource& view, const mir::ScalarSource& value_layout,
                         const Label& other);
  // Falls through when the ID layout word in `layout` is kept in the packed views with `values`, else has
  // helper `helper_slot` check the pair and keeps it; a pair it refuses, or a layout off the read-only heap,
  // goes to `other`.
  void checked_packed_layout(const x86::Gp& layout, std::uint64_t values, std::uint32_t helper_slot,
                             const Label& other);
  // 'VALUE of a composite signal with its leaves read one by one from the signal table into a fresh
  // temp-stack value; other views, no signal table or no room go to `other`.
  void read_signal_leaves(const ins::SignalProperty& property, const ValueLeaves& leaves, const Label& other);
  // The leaves that a composite transaction schedules in line: those of the whole value, or of each of the
  // `count` elements of an array of records, `element_stride` bytes apart.
  struct ScheduledLeaves {
    ValueLeaves element;
    std::uint32_t count = 1;
    std::int32_t element_stride = 0;
  };
  std::optional<ScheduledLeaves> scheduled_leaves(const mir::ScalarSource& layout) const;
  // One composite transaction of a constant delay scheduled leaf by leaf as scalar transactions, then a jump
  // to `done`; false when left to the caller, emitting nothing. Other views go to `other`.
  bool schedule_leaves_inline(std::uint32_t i, const ins::ScheduleTransactions& schedule, const Label& other,
                              const Label& done);
  void schedule_transactions(std::uint32_t i, const ins::ScheduleTransactions& schedule);
  x86::Gp packed_view_span(const mir::ScalarSource& layout, bool records, const Label& other);
  void packed_scalar_span(const x86::Gp& layout, const x86::Gp& span, const Label& other);
  // The leaf count less one of the record layout `layout`, at `record`, into `span` once checked to hold its
  // leaves as 4-byte IDs packed in walk order; other layouts go to `other`.
  void packed_record_span(const mir::ScalarSource& layout, const x86::Gp& record, const x86::Gp& span,
                          const Label& other);
  // One transaction per leaf of a signal view onto a driver view, both vectors of scalars or records of
  // packed IDs, for a constant delay and no reject limit, then a jump to `done`; false when left to the
  // caller, emitting nothing.
  bool schedule_signal_values_inline(std::uint32_t i, const ins::ScheduleSignalValues& schedule,
                                     const Label& other, const Label& done);
  void schedule_signal_values(std::uint32_t i, const ins::ScheduleSignalValues& schedule);
  // A property of the scalar signal with kernel index `index` (known at compile time when `constant` is),
  // in `into` when valid (written once every read of the operands is done).
  x86::Gp signal_property(mir::SignalPropertyKind property, const x86::Gp& index, const Label& slow,
                          std::optional<std::uint32_t> constant = std::nullopt,
                          std::optional<std::uint32_t> local = std::nullopt, const x86::Gp& into = x86::Gp());
  // The state record of that signal, from the signal table that the straight-line code keeps: at a fixed
  // offset from the table for a constant index, else from a pointer, kept for an index held in register
  // `local` (which only the instructions writing it change); no table (reads outside a process) goes to
  // `slow`.
  x86::Mem signal_record(const x86::Gp& index, const Label& slow, std::optional<std::uint32_t> constant,
                         std::optional<std::uint32_t> local = std::nullopt);
  // After an instruction, what the signal table and records kept before it still give: nothing when it makes
  // a call (which may change the table) or has a slow path other than the one of a read finding no table
  // (which leaves the kept table null, so that the reads after it go to theirs too); else all but the
  // records of the variables it writes.
  void update_signal_records(const mir::Instruction& instruction, std::size_t cold_paths_before,
                             std::uint64_t calls_before);
  x86::Gp kernel_index(const mir::ScalarSource& operand);
  // A constant signal operand whose reads in process code need no test of the signal table.
  bool in_signal_table(const mir::ScalarSource& signal) const;
  // A property of the scalar signal that the operand names, with a constant operand's index known.
  x86::Gp operand_signal_property(mir::SignalPropertyKind property, const mir::ScalarSource& signal,
                                  const Label& slow, const x86::Gp& into = x86::Gp());
  void signal_property_scalar(std::uint32_t i, const ins::SignalPropertyScalar& read_property);
  void signal_property_scoped(std::uint32_t i, const ins::SignalPropertyScoped& scoped);
  void branch_on_signal_property(std::uint32_t i, const ins::BranchOnSignalProperty& branch);
  void driver_read_scalar(std::uint32_t i, const ins::DriverReadScalar& read_driver);
  void driver_read(std::uint32_t i, const ins::DriverRead& read_driver);
  // One transaction of a scalar driver: in line when nothing is pending, else through the shared helper
  // (an inline copy of all of the kernel's scheduling made each process's code too large for the
  // instruction caches and TLBs of designs with many processes). The driver is its kernel index, as an
  // immediate or in a register.
  void schedule_scalar(std::uint32_t i, const Operand& driver, const mir::ScalarTransaction& transaction,
                       const mir::DelayMechanism& mechanism);
  // The inline part: the transaction of a driver with nothing pending, else a jump to `helper`. A constant
  // index or delay is given as such, its register left empty. `addressed`, when valid, is the record of the
  // driver at the index in a register, which the caller has checked to lie in the driver table and found
  // not quiet or given another value than its own (so that no transaction of its own value is elided).
  void schedule_unpending(const x86::Gp& index, std::optional<std::uint32_t> constant_index,
                          const x86::Gp& value, const x86::Gp& delay,
                          std::optional<std::int64_t> constant_delay, const Label& helper,
                          const x86::Gp& addressed = x86::Gp());
  // The same through the compiler's shared driver stub; false, having emitted nothing, without one.
  bool call_driver_stub(const x86::Gp& index, std::optional<std::uint32_t> constant_index,
                        const x86::Gp& value, const x86::Gp& delay,
                        std::optional<std::int64_t> constant_delay, const Label& helper);
  void call_schedule_scalar(std::uint32_t i, const x86::Gp& index, const x86::Gp& value, const x86::Gp& delay,
                            const x86::Gp& limit, std::uint32_t mechanism, const Label& done);
  void schedule_transactions_scalar(std::uint32_t i, const ins::ScheduleTransactionsScalar& schedule);
  void schedule_transactions_scoped(std::uint32_t i, const ins::ScheduleTransactionsScalarScoped& schedule);

  // Runs instruction i on the interpreter: the registers it reads or writes are stored to the frame first,
  // those it writes loaded back after; a failed instruction leaves through the error exit.
  void interpret(std::uint32_t i);
  // Runs the instruction at byte `offset` (32 bits) of the function on the interpreter; a failed instruction
  // leaves through the error exit.
  void interpret_at(const x86::Gp& offset);

  x86::Compiler& cc_;
  const runtime::module::Module& module_;
  std::uint32_t function_id_;
  const runtime::module::FunctionEntry& entry_;
  const blocks::DecodedFunction& decoded_;
  Kind kind_;
  const region::RegionDescription* region_;
  const std::vector<std::uint8_t>& in_frame_;
  const std::vector<std::uint8_t>& read_as_operand_;
  const std::vector<std::uint8_t>& static_entries_;
  const FunctionFacts& facts_;
  std::vector<x86::Gp> variables_;
  std::vector<x86::Gp> block_local_pool_;
  std::vector<Label> block_labels_;
  std::vector<std::pair<std::uint32_t, Label>> stubs_;
  std::vector<std::uint32_t> spill_list_;
  std::vector<std::function<void()>> cold_paths_;
  std::vector<std::uint32_t> cold_blocks_;  // per cold path, the block whose instruction queued it
  std::array<std::array<std::vector<x86::Gp>, 3>, 2> pools_;  // instructions, cold paths
  std::array<std::vector<x86::Xmm>, 2> xmm_pools_;
  std::size_t pool_set_ = 0;
  std::array<std::vector<std::pair<x86::Mem, std::uint32_t>>, 2> stack_pools_;  // areas and their sizes
  std::array<std::size_t, 5> pool_used_{};  // the three kinds of pools_, xmm_pools_, stack_pools_
  bool pooling_ = false;
  KnownRanges ranges_;  // of the block being translated
  // Locals of the block being translated that hold an address an allocation lookup gave, or one offset from
  // it: their native pointers take the allocator's base without waiting for the address's region tag.
  std::vector<std::uint32_t> allocator_addresses_;
  struct KeptRecord {
    x86::Gp word, record;
  };
  std::vector<std::optional<KeptRecord>> kept_records_;  // per register, those prepare_layout_records keeps
  std::vector<std::vector<std::uint8_t>> live_in_;       // per block, of a process
  bool keeps_frame_ = false;  // a process whose waits or stops resume elsewhere than at its start
  // A process whose every suspension is a wait on its site's static sensitivity alone that starts it again:
  // it answers its sites with NATIVE_STARTS_AGAIN.
  bool starts_again_ = false;
  bool scope_read_ = false;
  bool keeps_mark_ = false;  // a function that sets the temp-stack mark for its code and its return
  Label error_exit_;
  Label overflow_exit_;      // the overflow fallback, when some check goes to it
  x86::Gp overflow_offset_;  // the offset of the instruction that overflowed, for the fallback
  Label exit_;
  // The last allocation looked up in the straight-line code being translated: the ID and what it gave.
  struct FoundAllocation {
    x86::Gp id, value, layout;
    bool with_layout = true;  // the layout is loaded into `layout`
  };
  std::optional<FoundAllocation> found_allocation_;
  std::vector<std::uint8_t> entries_;     // per block: the ways into it, up to two
  std::vector<std::uint8_t> loop_heads_;  // per block: a branch from it or a later block enters it
  std::vector<std::uint8_t> searched_;    // per block: a case search has taken its branch
  std::vector<std::pair<std::uint32_t, FoundAllocation>>
      branched_found_;                          // (target block, found at the branch)
  std::uint32_t fell_from_ = blocks::NO_BLOCK;  // the block whose code last ran on into the next one
  std::uint32_t block_end_ = 0;                 // the end of the block being translated
  bool took_next_ = false;                      // the last instruction translated the next one as well
  // The signal table of the context, loaded at the first signal read of the straight-line code being
  // translated, and the records of signals whose kernel indexes variables hold that it read since.
  struct SignalRecord {
    std::uint32_t local = 0;  // the variable holding the kernel index
    x86::Gp record;
  };
  struct SignalRecords {
    x86::Gp table;
    std::vector<SignalRecord> records;
  };
  std::optional<SignalRecords> signal_records_;
  std::uint64_t calls_emitted_ = 0;  // calls of the interpreter and of helpers emitted in line so far
  x86::Gp context_, frame_, arguments_, results_, saved_mark_, scope_, resume_, stop_request_;
  // The load of a process's frame from the record in its prologue (place_frame_loads).
  BaseNode* frame_load_ = nullptr;
};

}  // namespace jit::translate
