// The native loop over ready lists. What it does after a process's code suspends is the usual end of an
// activation in its own frame (finish_own_frame in runtime/interpreter/process_entry.cpp, with the static
// wait of processes::wait_static) for its common case alone: the code suspended at a static wait with no
// dynamic sensitivity left, and either starts again next time or resumes inside its function, its live
// temporaries (its callees' frames) kept on a temp stack that changes places with the context's. Every other
// end is handed back untouched, and the two must agree on that case. A process that kept temporaries takes
// them back before its code runs, as the executor's loop gives them back.
#include "jit/list_loop.h"

#include <asmjit/x86.h>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "jit/standalone_code.h"
#include "runtime/api/context.h"
#include "runtime/interpreter/native/listed_run.h"
#include "runtime/interpreter/native/native_context.h"
#include "runtime/interpreter/process_entry.h"
#include "runtime/kernel.h"
#include "runtime/temp_stack.h"
#include "util/fatal.h"

namespace jit {

namespace {

using namespace asmjit;
using runtime::ProcessWait;
using runtime::interpreter::ProcessState;
using runtime::interpreter::native::ListedEnd;
using runtime::interpreter::native::NativeContext;
namespace native = runtime::interpreter::native;

// The state and the wait record hold library types, which make them other than standard layout; they have
// no virtual base, so the compiler places their members at fixed offsets all the same. The loop reads only
// words of their own, never a library type's inside.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(!std::is_polymorphic_v<ProcessState> && !std::is_polymorphic_v<ProcessWait>);
static_assert(sizeof(ProcessState::own_frame) == 8, "the own frame is one pointer");
constexpr std::int32_t STATE_SIZE = sizeof(ProcessState);
constexpr std::int32_t OWN_FRAME = offsetof(ProcessState, own_frame);
constexpr std::int32_t WORDS = offsetof(ProcessState, words);
constexpr std::int32_t MARK = WORDS + offsetof(runtime::interpreter::OwnFrameWords, mark);
constexpr std::int32_t KEPT_RESUME = offsetof(ProcessState, kept_resume);
constexpr std::int32_t LISTED_CODE = offsetof(ProcessState, listed_code);
constexpr std::int32_t WAIT = offsetof(ProcessState, wait);
constexpr std::int32_t KEPT_TEMPORARIES = offsetof(ProcessState, kept_temporaries);
constexpr std::int32_t KEPT_TEMP = offsetof(ProcessState, kept_temp);
static_assert(sizeof(ProcessState::kept_temporaries) == 1);
static_assert(ProcessState::LISTED_KEEPS_TEMPORARIES == std::uintptr_t{1} << 63,
              "the loop tests the listed code's sign for kept temporaries");
static_assert(KEPT_RESUME == MARK + 4, "one store clears the mark and the resume offset");
static_assert(WORDS == OWN_FRAME + 8 && KEPT_RESUME == OWN_FRAME + 24 && KEPT_RESUME + 8 <= STATE_SIZE,
              "the own frame, its words and the resume offset lie as in the record");
static_assert(sizeof(runtime::interpreter::OwnFrameWords) == 16);
constexpr std::int32_t SENSED = offsetof(ProcessWait, sensed);
constexpr std::int32_t WAIT_ID = offsetof(ProcessWait, wait_id);
static_assert(offsetof(ProcessWait, timeout_armed) == WAIT_ID + 4, "one store sets the wait and disarms it");
// The record's words, from the run that lies beside it (the entry record holds library types too).
constexpr std::int32_t RECORD = static_cast<std::int32_t>(offsetof(native::ProcessEntryRecord, record)) -
                                static_cast<std::int32_t>(offsetof(native::ProcessEntryRecord, listed));
#pragma GCC diagnostic pop
constexpr std::int32_t PROCESS_FRAME =
    RECORD + static_cast<std::int32_t>(offsetof(NativeContext, process_frame));
constexpr std::int32_t RESUME = RECORD + static_cast<std::int32_t>(offsetof(NativeContext, resume));
constexpr std::int32_t TEMP_STACK = RECORD + static_cast<std::int32_t>(offsetof(NativeContext, temp_stack));
constexpr std::int32_t TSP_MARK = RECORD + static_cast<std::int32_t>(offsetof(NativeContext, tsp_mark));
constexpr std::int32_t NOW = RECORD + static_cast<std::int32_t>(offsetof(NativeContext, now));
constexpr std::int32_t DELTA = RECORD + static_cast<std::int32_t>(offsetof(NativeContext, delta));
static_assert(offsetof(NativeContext, frame_address) == offsetof(NativeContext, process_frame) + 8 &&
                  offsetof(NativeContext, scope) == offsetof(NativeContext, process_frame) + 16 &&
                  offsetof(NativeContext, tsp_mark) == offsetof(NativeContext, process_frame) + 20 &&
                  offsetof(NativeContext, resume) == offsetof(NativeContext, process_frame) + 24 &&
                  offsetof(NativeContext, wait_site) == offsetof(NativeContext, process_frame) + 28,
              "the record's frame words lie as the state's, the wait site past them");

// A temp stack is its reservation's base (null for none) and two words more, which its swap exchanges with
// another's: the loop exchanges the 16 bytes and reads the base from the first.
using runtime::temp_stack::TempStack;
static_assert(std::is_standard_layout_v<TempStack> && sizeof(TempStack) == 16,
              "a temp stack is its base and two words");

x86::Mem listed(const x86::Gp& run, std::int32_t offset) { return x86::qword_ptr(run, offset); }

// The position's offset, and the status byte of a status not set, above any list's length.
constexpr std::uint32_t BIAS_BIT = 62;
constexpr std::uint8_t STATUS_CLEAR = 0x40;
static_assert(std::uint64_t{STATUS_CLEAR} << 56 == std::uint64_t{1} << BIAS_BIT);

// The loop holds the run (and through it the record), the next position, the list's IDs and the running
// state in r12 to r15, which process code saves as a C++ function would. Process code keeps no rbx or rbp of
// its caller's (see the translator), so the loop holds nothing in them: it saves them for its own caller
// alone.
//
// A list of `stubbed_from` processes or more enters each process's code from a stub of its own process (by
// index, STUB_BYTES apart past the loop, the last one shared by the indices past `stubs`): the stub calls
// the code, then the loop's body, which ends the activation and readies the next process, and jumps to the
// stub that the body answers in rax. Each stub's two jumps thus have targets of their own, which a branch
// predictor learns for a list that wakes in the same order cycle after cycle, where one call site for every
// process misses at nearly every process of distinct code once the list is long. That body runs as a call
// from a stub (or from the loop's entry): one word below the loop's frame, which its exits drop and its
// calls out align past. A process of the code that the stubs entered last (the instances of one entity) is
// called from that body in line, as one call site predicts it as well and costs less; its return address
// (a stub's or the entry's) stays on the stack for the stub path after it. A shorter list, which one call
// site predicts, runs in a body of its own that calls each process in line at the loop's frame.
constexpr std::int32_t STUB_BYTES = 16;
// The loop's frame: the code last entered from a stub, and the address of the stub of process ID 0, past
// which a process's stub lies at the ID times -STUB_BYTES.
constexpr std::int32_t LAST_CODE = 0;
constexpr std::int32_t STUBS_BY_ID = 8;
constexpr std::int32_t FRAME = 24;

// The labels of one body: the places that the entry and the other body go to, and its own ends. At
// `with_id` the process's ID is in rax already.
struct Body {
  asmjit::Label top, with_id, check, answer;
};

void emit(x86::Assembler& a, bool fetch_ahead, bool chained, std::int32_t temp_top, std::uint32_t stubs,
          std::uint32_t stubbed_from) {
  using namespace x86;
  const Gp run = r12, next = r13, ids = r14, state = r15;
  // The running thread's current process ID (api::current), through fs.
  const std::intptr_t offset = runtime::api::process_id_offset();
  TAVIK_ASSERT(offset >= INT32_MIN && offset <= INT32_MAX,
               "the current process ID lies near the thread pointer");
  Mem current = dword_ptr_abs(static_cast<std::uint64_t>(offset));
  current.setSegment(fs);
  Label finish = a.newLabel(), other = a.newLabel(), stopped = a.newLabel(), out = a.newLabel(),
        done = a.newLabel(), armed = a.newLabel(), stub_table = a.newLabel();
  const Body in_line{a.newLabel(), a.newLabel(), a.newLabel(), a.newLabel()};
  const Body stubbed{a.newLabel(), a.newLabel(), a.newLabel(), a.newLabel()};
  for (const Gp& reg : {rbx, rbp, r12, r13, r14, r15}) a.push(reg);
  a.sub(rsp, FRAME);
  a.mov(qword_ptr(rsp, LAST_CODE), 0);
  a.lea(rax, ptr(stub_table));
  a.mov(rcx, std::uint64_t{0xFFFFFFFFu} * STUB_BYTES);
  a.add(rax, rcx);
  a.mov(qword_ptr(rsp, STUBS_BY_ID), rax);
  a.mov(run, rdi);
  a.mov(next, listed(run, native::LISTED_NEXT));
  a.mov(ids, listed(run, native::LISTED_IDS));
  // The processes entered are the positions that the loop passes: counted when it leaves a list.
  a.sub(listed(run, native::LISTED_RUNS), next);
  // The position is held from 2^62, so that one test of it against the word of the list's length and the
  // status byte finds both the end of the list and a status set (listed_run.h); four times the offset is
  // 2^64, which leaves the addresses of the IDs as they are.
  a.bts(next, BIAS_BIT);
  // The length and the status byte in one store, which the loads of the word that they make take whole: a
  // load over two narrower stores still in flight would wait for them to be written.
  Label status_set = a.newLabel();
  a.cmp(byte_ptr(run, native::LISTED_ENDED), 1);
  a.je(status_set);
  a.mov(ecx, dword_ptr(run, native::LISTED_COUNT));
  a.mov(rax, std::uint64_t{STATUS_CLEAR} << 56);
  a.or_(rcx, rax);
  a.mov(qword_ptr(run, native::LISTED_COUNT), rcx);
  a.bind(status_set);
  a.cmp(dword_ptr(run, native::LISTED_COUNT), stubbed_from);
  a.jb(in_line.check);
  a.call(stubbed.check);
  a.jmp(rax);

  // The body that calls process code in line (`stubs_enter` false) or hands it to the stubs, whose ends jump
  // to the loop's after dropping the word that the stubs' call pushed.
  auto body = [&](const Body& own, bool stubs_enter) {
    const std::int32_t depth = stubs_enter ? 8 : 0;
    Label take = a.newLabel(), enter = a.newLabel(), negative = a.newLabel(), again = a.newLabel(),
          list_end = a.newLabel(), static_wait = a.newLabel(), resumed = a.newLabel(),
          armed_resumed = a.newLabel();
    Label own_finish = finish, own_other = other, own_stopped = stopped, own_armed = armed, own_done = done;
    if (stubs_enter) {
      own_finish = a.newLabel();
      own_other = a.newLabel();
      own_stopped = a.newLabel();
      own_armed = a.newLabel();
      own_done = a.newLabel();
    }
    // A call out of the body, at the stack's alignment for a call.
    auto call_out = [&](const Mem& target) {
      if (stubs_enter) a.sub(rsp, 8);
      a.call(target);
      if (stubs_enter) a.add(rsp, 8);
    };
    a.bind(own.top);
    a.mov(eax, dword_ptr(ids, next, 2));
    a.bind(own.with_id);
    if (fetch_ahead) {
      // The own frame of the process listed next, when it resumes inside its function.
      Label none = a.newLabel();
      a.lea(rcx, ptr(next, 1));
      a.cmp(rcx, listed(run, native::LISTED_COUNT));
      a.jae(none);
      a.mov(ecx, dword_ptr(ids, rcx, 2));
      a.imul(rcx, rcx, -STATE_SIZE);
      a.add(rcx, listed(run, native::LISTED_STATES));
      a.cmp(dword_ptr(rcx, KEPT_RESUME), 0);
      a.je(none);
      a.mov(rcx, qword_ptr(rcx, OWN_FRAME));
      a.prefetcht0(ptr(rcx));
      a.bind(none);
    }
    a.mov(current, eax);
    a.imul(state, rax, -STATE_SIZE);
    a.add(state, listed(run, native::LISTED_STATES));
    // No listed code, or code whose top bit tells that the process keeps temporaries; else the code is
    // called through the state's word.
    a.cmp(qword_ptr(state, LISTED_CODE), 0);
    a.jle(take);
    // The own frame, its words and the resume offset, in two copies of 16 bytes (the second fills the
    // record's word past the resume offset, which is read only after process code writes it).
    a.bind(enter);
    a.movdqu(xmm0, ptr(state, OWN_FRAME));
    a.movdqu(ptr(run, PROCESS_FRAME), xmm0);
    a.movdqu(xmm1, ptr(state, OWN_FRAME + 16));
    a.movdqu(ptr(run, PROCESS_FRAME + 16), xmm1);
    a.inc(next);
    a.lea(rdi, ptr(run, RECORD));
    if (stubs_enter) {
      // The process's ID is still in rax.
      Label same = a.newLabel(), shared_stub = a.newLabel();
      a.mov(rcx, qword_ptr(state, LISTED_CODE));
      a.cmp(rcx, qword_ptr(rsp, depth + LAST_CODE));
      a.je(same);
      a.mov(qword_ptr(rsp, depth + LAST_CODE), rcx);
      // Past the stubs of their own, the index (the ID's complement) above `stubs`, processes share the
      // last.
      a.cmp(eax, ~stubs);
      a.jb(shared_stub);
      a.imul(rax, rax, -STUB_BYTES);
      a.add(rax, qword_ptr(rsp, depth + STUBS_BY_ID));
      a.ret();
      a.bind(shared_stub);
      a.lea(rax, ptr(stub_table, static_cast<std::int32_t>(stubs) * STUB_BYTES));
      a.ret();
      a.bind(same);
      a.sub(rsp, 8);
      a.call(rcx);
      a.add(rsp, 8);
    } else {
      a.call(qword_ptr(state, LISTED_CODE));
    }
    a.bind(own.answer);
    // A failure, a stop, a wait that a helper armed, and a wait that leaves dynamic sensitivity to remove,
    // are finished by the caller; a wait on more than its site's static sensitivity is armed first (at
    // `negative`). Code that only ever starts again tells so in its answer, which then needs none of the
    // tests of the other code's answers (at `static_wait`), and goes on in line: its wait is its site's
    // complement, the bit flipped back. It has neither a mark nor a resume offset to clear: its state holds
    // none, as it never suspends inside its function (the executor's end of its activation finds the
    // record's resume offset 0 and leaves both 0).
    static_assert(native::NATIVE_STARTS_AGAIN == 1u << 30 && native::NATIVE_WAIT_ARMED == 1u << 31);
    a.test(eax, native::NATIVE_WAIT_ARMED | native::NATIVE_STARTS_AGAIN);
    a.jz(static_wait);
    a.js(negative);
    a.mov(rcx, qword_ptr(state, WAIT));
    a.xor_(eax, ~native::NATIVE_STARTS_AGAIN);
    a.mov(qword_ptr(rcx, WAIT_ID), rax);
    a.mov(dword_ptr(run, temp_top), 0);
    a.cmp(next, listed(run, native::LISTED_COUNT));
    a.jb(own.top);
    a.ja(own_stopped);
    a.bind(list_end);
    // The end of the list, as run_list ends it: cleared, and in the chained loop the kernel's next cycle
    // run up to its ready list, with its time and delta in the record.
    // rbx, which the kernel's cycle keeps, holds the list.
    a.mov(rbx, listed(run, native::LISTED_LIST));
    a.mov(qword_ptr(rbx, runtime::IdList<std::uint32_t>::LENGTH), 0);
    if (chained) {
      // The status is clear here: the loop tested it after the last process, and its caller before it
      // enters the loop at the end of a list. The cycle's time comes back in rax, no time (negative) when
      // the kernel did not go on, and its delta and the ID of the list's first process in the halves of
      // rdx: that process is entered with no load of its ID from the list that the kernel just wrote.
      static_assert(std::is_standard_layout_v<runtime::CycleTime> && sizeof(runtime::CycleTime) == 16 &&
                    offsetof(runtime::CycleTime, delta) == 8 && offsetof(runtime::CycleTime, first) == 12);
      a.mov(rdi, listed(run, native::LISTED_KERNEL));
      call_out(listed(run, native::LISTED_NEXT_CYCLE));
      a.test(rax, rax);
      a.js(own_done);
      a.mov(qword_ptr(run, NOW), rax);
      a.mov(ecx, edx);
      a.mov(qword_ptr(run, DELTA), rcx);
      a.shr(rdx, 32);
      // The list that the loop goes on to, whose IDs the run takes when the loop returns: not empty, as the
      // kernel's cycle answers true only when a process woke.
      // Its length, below 2^32 as the process IDs are 32 bits, goes to the low half of the word, which
      // keeps the status byte.
      a.btr(next, BIAS_BIT);
      a.add(listed(run, native::LISTED_RUNS), next);
      // One store of the whole word, the status byte read back into it, so that the loop's loads of the
      // word take it from the store.
      a.mov(ids, qword_ptr(rbx, runtime::IdList<std::uint32_t>::ENTRIES));
      a.mov(ecx, dword_ptr(rbx, runtime::IdList<std::uint32_t>::LENGTH));
      a.movzx(r8d, byte_ptr(run, native::LISTED_ENDED));
      a.shl(r8, 56);
      a.or_(r8, rcx);
      a.mov(qword_ptr(run, native::LISTED_COUNT), r8);
      a.mov(next, std::uint64_t{1} << BIAS_BIT);
      a.mov(eax, edx);
      // The body for the new list's length.
      a.cmp(ecx, stubbed_from);
      if (stubs_enter) {
        a.jae(own.with_id);
        a.add(rsp, 8);
        a.jmp(in_line.with_id);
      } else {
        a.jb(own.with_id);
        a.call(stubbed.with_id);
        a.jmp(rax);
      }
    }
    a.jmp(own_done);
    // A wait on its site's static sensitivity of other code.
    a.bind(static_wait);
    a.mov(rcx, qword_ptr(state, WAIT));
    a.cmp(dword_ptr(rcx, SENSED), 0);
    a.jne(own_finish);
    a.mov(edx, dword_ptr(run, RESUME));
    a.test(edx, edx);
    a.jnz(fetch_ahead ? resumed : own_finish);
    // It starts again next time: no mark, no resume offset, the temp stack empty.
    a.not_(eax);
    a.mov(qword_ptr(rcx, WAIT_ID), rax);
    a.bind(again);
    a.mov(qword_ptr(state, MARK), 0);
    a.mov(dword_ptr(run, temp_top), 0);
    a.bind(own.check);
    a.cmp(next, listed(run, native::LISTED_COUNT));
    a.jb(own.top);
    a.ja(own_stopped);
    a.jmp(list_end);
    // The state's kept temporaries and the context's temp stack change places; rsi points at the state's,
    // and `kept` is what the state then holds, in its flag and its listed code's top bit
    // (ProcessState::mark_kept_temporaries).
    auto swap_temporaries = [&](bool kept) {
      a.mov(r8, listed(run, native::LISTED_TEMP));
      a.movdqu(xmm0, ptr(rsi));
      a.movdqu(xmm1, ptr(r8));
      a.movdqu(ptr(r8), xmm0);
      a.movdqu(ptr(rsi), xmm1);
      a.mov(byte_ptr(state, KEPT_TEMPORARIES), kept ? 1 : 0);
      if (kept) a.bts(qword_ptr(state, LISTED_CODE), 63);
      a.movq(qword_ptr(run, TEMP_STACK), xmm0);
    };
    // It resumes inside its function: its mark and resume offset stay with it, and its live temporaries on
    // the temp stack that the context takes the state's in place of. The first time, the state has none to
    // give (no reservation), and the caller finishes it by `handback`. With `store_wait`, its static wait
    // is set too, at the end (result in eax, its wait record in rcx); resume offset in edx.
    auto emit_resumed = [&](Label handback, bool store_wait) {
      Label kept = a.newLabel();
      a.cmp(dword_ptr(run, temp_top), 0);
      a.je(kept);
      a.lea(rsi, ptr(state, KEPT_TEMP));
      a.cmp(qword_ptr(rsi), 0);
      a.je(handback);
      swap_temporaries(true);
      a.bind(kept);
      if (store_wait) {
        a.not_(eax);
        a.mov(qword_ptr(rcx, WAIT_ID), rax);
      }
      a.mov(dword_ptr(state, KEPT_RESUME), edx);
      a.mov(edx, dword_ptr(run, TSP_MARK));
      a.mov(dword_ptr(state, MARK), edx);
      a.jmp(own.check);
    };
    if (fetch_ahead) {
      a.bind(resumed);
      emit_resumed(own_finish, true);
    }
    // A negative answer: a failure (-1), a stop, a wait that a helper armed, else a wait on more than its
    // site's static sensitivity (its site with NATIVE_WAIT_ARMED), which the run's helper arms as the
    // caller would. Once armed, the rest of its end is that of a static wait, which the caller finishes
    // where the loop would hand it back (then Armed). An arm that fails has raised its error: the caller
    // finishes it as a failure.
    static_assert(native::NATIVE_STOPPED == -2 && native::NATIVE_WAITED == -3);
    a.bind(negative);
    a.cmp(eax, native::NATIVE_WAITED);
    a.jae(own_finish);
    a.mov(rdi, listed(run, native::LISTED_KERNEL));
    a.mov(esi, dword_ptr(ids, next, 2, -4));
    a.mov(edx, eax);
    a.lea(rcx, ptr(run, RECORD));
    call_out(listed(run, native::LISTED_ARM_WAIT));
    a.test(al, al);
    a.jnz(armed_resumed);
    a.mov(eax, -1);
    a.jmp(own_finish);
    a.bind(armed_resumed);
    a.mov(edx, dword_ptr(run, RESUME));
    a.test(edx, edx);
    a.jz(again);
    if (fetch_ahead)
      emit_resumed(own_armed, false);
    else
      a.jmp(own_armed);
    // The temporaries that the process kept go back on the context, whose former temp stack it keeps (with
    // no listed code, the flags of the test above are still those of the code's word).
    a.bind(take);
    a.jz(own_other);
    a.btr(qword_ptr(state, LISTED_CODE), 63);
    a.lea(rsi, ptr(state, KEPT_TEMP));
    swap_temporaries(false);
    a.jmp(enter);
    if (stubs_enter) {
      for (auto [own_end, end] :
           {std::pair{own_finish, finish}, std::pair{own_other, other}, std::pair{own_stopped, stopped},
            std::pair{own_armed, armed}, std::pair{own_done, done}}) {
        a.bind(own_end);
        a.add(rsp, 8);
        a.jmp(end);
      }
    }
  };
  body(in_line, false);
  body(stubbed, true);

  a.bind(done);
  a.mov(eax, static_cast<std::uint32_t>(ListedEnd::Done));
  a.jmp(out);
  a.bind(armed);
  a.mov(eax, static_cast<std::uint32_t>(ListedEnd::Armed));
  a.jmp(out);
  a.bind(finish);
  a.mov(dword_ptr(run, native::LISTED_RESULT), eax);
  a.mov(eax, static_cast<std::uint32_t>(ListedEnd::Finish));
  a.jmp(out);
  a.bind(other);
  a.mov(eax, static_cast<std::uint32_t>(ListedEnd::Other));
  a.jmp(out);
  a.bind(stopped);
  a.mov(eax, static_cast<std::uint32_t>(ListedEnd::Stopped));
  a.bind(out);
  a.btr(next, BIAS_BIT);
  a.add(listed(run, native::LISTED_RUNS), next);
  a.mov(listed(run, native::LISTED_IDS), ids);
  a.mov(listed(run, native::LISTED_NEXT), next);
  a.add(rsp, FRAME);
  for (const Gp& reg : {r15, r14, r13, r12, rbp, rbx}) a.pop(reg);
  a.ret();
  // The first stub assembled, the others its copies with the displacement of the call of the body moved:
  // a design may have a great many processes.
  a.align(AlignMode::kCode, STUB_BYTES);
  a.bind(stub_table);
  const std::size_t first = a.offset();
  a.call(qword_ptr(state, LISTED_CODE));
  const std::size_t body_call = a.offset();
  a.call(stubbed.answer);
  a.jmp(rax);
  TAVIK_ASSERT(a.offset() - first <= STUB_BYTES, "a stub fits its bytes");
  a.align(AlignMode::kCode, STUB_BYTES);
  const std::uint8_t* bytes = a.code()->textSection()->buffer().data();
  TAVIK_ASSERT(bytes[body_call] == 0xE8, "the stub calls the body with a 32-bit displacement");
  std::int32_t displacement = 0;
  std::memcpy(&displacement, bytes + body_call + 1, 4);
  std::vector<std::uint8_t> copies(std::size_t{stubs} * STUB_BYTES);
  for (std::size_t k = 0; k < stubs; ++k) {
    std::uint8_t* copy = copies.data() + k * STUB_BYTES;
    std::memcpy(copy, bytes + first, STUB_BYTES);
    const std::int32_t moved = displacement - static_cast<std::int32_t>((k + 1) * STUB_BYTES);
    std::memcpy(copy + (body_call - first) + 1, &moved, 4);
  }
  if (!copies.empty()) a.embed(copies.data(), copies.size());
}

}  // namespace

util::Result<install::CompiledCode, std::string> list_loop_code(bool fetch_ahead, bool chained,
                                                                std::int32_t temp_top, std::uint32_t stubs,
                                                                std::uint32_t stubbed_from) {
  return standalone_code("the loop", [&](x86::Assembler& assembler) {
    emit(assembler, fetch_ahead, chained, temp_top, stubs, stubbed_from);
  });
}

}  // namespace jit
