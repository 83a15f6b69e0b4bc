// Native functions that wait, and their calls: frames on the temp stack, suspension by returning up the
// native calls, resumption down them.
#include <algorithm>

#include "jit/frame_liveness.h"
#include "jit/translate/function_translator.h"

namespace jit::translate {

namespace {

constexpr std::uint32_t RESERVE_TSP = 1;
constexpr std::uint32_t CALL_SUSPENDING = 34;
constexpr std::uint32_t RESUME_CALL = 35;
// The header words below a frame on the temp stack: the caller's mark and the call's scope, then the resume
// offset and the mark at the suspension.
constexpr std::int32_t HEADER_BYTES = 16;

bool is_result(const ins::Call& call, std::uint32_t r) {
  return std::any_of(call.results.begin(), call.results.end(),
                     [&](const mir::LocalIndex& l) { return l.value == r; });
}

}  // namespace

bool Translator::calls_waiting(std::uint32_t callee) const {
  if (callee >= module_.functions.size()) return false;
  const runtime::module::FunctionEntry& called = module_.functions.entries()[callee];
  if (waiting()) return called.native_waiting && !called.native_eligible;
  return kind_ == Kind::Process && process_calls_waiting(entry_, called);
}

bool Translator::waiting_call_at(std::uint32_t i) const {
  const auto* call = decoded_.instruction(i).get_if<ins::Call>();
  return call != nullptr && call->function.is_immediate() &&
         calls_waiting(static_cast<std::uint32_t>(call->function.immediate_word()));
}

void Translator::waiting_prologue(FuncNode& function) {
  results_ = new_pointer(cc_, "results");
  function.setArg(1, frame_);
  function.setArg(2, results_);
  arguments_ = frame_;
  keeps_mark_ = true;
  saved_mark_ = new_uint32(cc_, "saved_mark");
  cc_.mov(saved_mark_, x86::dword_ptr(context_, MARK));
  live_in_ = liveness::live_in(decoded_, entry_.locals);
  for (std::uint32_t i = 0; i < decoded_.instructions.size() && !keeps_frame_; ++i)
    if (suspends_at(i)) keeps_frame_ = true;
  TAVIK_ASSERT(keeps_frame_, "a function that waits suspends somewhere");
  resume_ = new_uint32(cc_, "resume");
  cc_.mov(resume_, x86::dword_ptr(frame_, -8));
}

void Translator::waiting_dispatch() {
  Label start = cc_.newLabel();
  cc_.test(resume_, resume_);
  cc_.jz(start);
  x86::Gp kept_mark = temp32();
  cc_.mov(kept_mark, x86::dword_ptr(frame_, -4));
  cc_.mov(x86::dword_ptr(context_, MARK), kept_mark);
  std::vector<std::uint32_t> done;
  for (std::uint32_t i = 0; i < decoded_.instructions.size(); ++i) {
    if (!suspends_at(i)) continue;
    std::uint32_t target = resume_index(i);
    bool after_call = waiting_call_at(i);
    std::uint32_t word = decoded_.offset(target) | (after_call ? CALL_RESUME_TAG : 0);
    if (std::find(done.begin(), done.end(), word) != done.end()) continue;
    done.push_back(word);
    if (after_call) {
      dispatch_waiting_call(target);
      continue;
    }
    Label other = cc_.newLabel();
    cc_.cmp(resume_, word);
    cc_.jne(other);
    for (std::uint32_t r : kept_across(target)) cc_.mov(variable(r), frame_word(r));
    cc_.jmp(target_label(target));
    cc_.bind(other);
  }
  cc_.ud2();
  cc_.bind(start);
  // Starting: the function's temporaries lie above its frame, the arguments in its first words.
  keep_temp_mark();
  x86::Gp zero = temp64();
  cc_.xor_(zero.r32(), zero.r32());
  for (std::uint32_t r = 0; r < entry_.locals; ++r) {
    if (unread_operand(r) || pooled_variable(r)) continue;
    if (r < entry_.parameters) {
      if (is_variable(r)) cc_.mov(variable(r), frame_word(r));
    } else {
      define(r, zero);
    }
  }
}

void Translator::waiting_wait(std::uint32_t i) {
  const std::uint32_t* code = entry_.code.code_pointer();
  const auto& triggers = decoded_.instruction(i).as<ins::Wait>().triggers;
  std::uint32_t timeout_kind = 0;
  if (triggers.timeout) {
    timeout_kind = triggers.timeout->kind == mir::WaitTimeout::Kind::Relative ? 1 : 2;
    cc_.mov(x86::qword_ptr(context_, WAIT_TIMEOUT), read(triggers.timeout->time));
    cc_.mov(x86::dword_ptr(context_, WAIT_SITE), code[decoded_.offset(i) + 5]);
  }
  const std::uint32_t index = ~code[decoded_.offset(i) + 4];
  if (index >= runtime::interpreter::native::NATIVE_WAIT_ARMED - 3)
    invariant("a native process waits at a site of an index below 2^31 - 3");
  static const mir::Signals none;
  const mir::Signals& signals = triggers.dynamic ? *triggers.dynamic : none;
  if (!signals.composites.empty() ||
      signals.scalars.size() > runtime::interpreter::native::NATIVE_WAIT_SIGNALS) {
    wait_through_helper(i, index, timeout_kind, signals);
    return;
  }
  // The rest goes to the record, for the suspension of the process to arm as at a wait of its own. A wait on
  // its site's static sensitivity alone arms no signal: as after the interpreter's wait, only the static
  // watchers of its site wake it.
  std::uint32_t signal_count = 0;
  for (const mir::ScalarSource& signal : signals.scalars) {
    cc_.mov(x86::dword_ptr(context_, WAIT_SIGNALS + 4 * static_cast<std::int32_t>(signal_count)),
            read(signal).r32());
    ++signal_count;
  }
  cc_.mov(x86::dword_ptr(context_, WAIT_TIMEOUT_KIND), timeout_kind);
  cc_.mov(x86::dword_ptr(context_, WAIT_SIGNAL_COUNT), signal_count);
  const std::uint32_t target = resume_index(i);
  for (std::uint32_t r : kept_across(target)) cc_.mov(frame_word(r), variable(r));
  // A wait drops the temporaries of the function's own, as the interpreter's does.
  reset_temp_top();
  x86::Gp result = temp32();
  cc_.mov(result, index | runtime::interpreter::native::NATIVE_WAIT_ARMED);
  waiting_suspend(decoded_.offset(target), result);
}

void Translator::waiting_suspend(std::uint32_t resume_word, const x86::Gp& result) {
  x86::Gp mark = temp32();
  cc_.mov(mark, x86::dword_ptr(context_, MARK));
  cc_.mov(x86::dword_ptr(frame_, -8), resume_word);
  cc_.mov(x86::dword_ptr(frame_, -4), mark);
  cc_.mov(x86::dword_ptr(context_, MARK), saved_mark_);
  cc_.ret(result);
}

void Translator::waiting_suspend(std::uint32_t resume_word) {
  x86::Gp result = temp32();
  cc_.mov(result, static_cast<std::uint32_t>(runtime::interpreter::native::NATIVE_WAITED));
  waiting_suspend(resume_word, result);
}

void Translator::waiting_call(std::uint32_t i, const ins::Call& call, const x86::Mem& arguments,
                              const x86::Mem& results) {
  auto callee = static_cast<std::uint32_t>(call.function.immediate_word());
  const std::uint32_t bytes = (module_.functions.entries()[callee].locals + 2) * 8;
  Label slow = cc_.newLabel();
  Label reserved = cc_.newLabel();
  Label interpreted = cc_.newLabel();
  Label joined = cc_.newLabel();
  const auto reservation = reserve_temp_top(bytes, slow);
  const x86::Gp top = reservation.first;
  const x86::Gp new_top = reservation.second;
  cc_.bind(reserved);
  const bool scoped = call.scope.has_value();
  cold_paths_.push_back([this, i, callee, scoped, arguments, results, slow, reserved, interpreted, joined,
                         top, new_top, bytes] {
    cc_.bind(slow);
    x86::Gp size = constant_word(bytes);
    InvokeNode* invoke =
        invoke_helper(RESERVE_TSP, FuncSignatureT<std::uint64_t, void*, std::uint64_t>(CallConvId::kHost));
    x86::Gp address = temp64();
    invoke->setArg(0, context_);
    invoke->setArg(1, size);
    invoke->setRet(0, address);
    cc_.test(address, address);
    cc_.jz(interpreted);
    cc_.mov(top.r32(), address.r32());
    cc_.lea(new_top, x86::ptr(top, static_cast<std::int32_t>(bytes)));
    cc_.jmp(reserved);
    cc_.bind(interpreted);
    x86::Gp argument_pointer = temp_pointer();
    x86::Gp result_pointer = temp_pointer();
    cc_.lea(argument_pointer, arguments);
    cc_.lea(result_pointer, results);
    x86::Gp index = constant_word(callee);
    x86::Gp none = constant_word(0);
    x86::Gp status = call_suspending(index, argument_pointer, result_pointer, none, none);
    if (scoped) cc_.mov(x86::dword_ptr(context_, SCOPE), scope());
    interpreted_waiting_end(i, status, joined);
  });
  x86::Gp header = temp_pointer();
  cc_.mov(header, x86::qword_ptr(context_, context_field(offsetof(NativeContext, temp_stack))));
  cc_.add(header, top);
  x86::Gp mark = temp32();
  cc_.mov(mark, x86::dword_ptr(context_, MARK));
  cc_.mov(x86::dword_ptr(header), mark);
  if (call.scope) cc_.mov(x86::dword_ptr(header, 4), read(*call.scope).r32());
  cc_.mov(x86::qword_ptr(header, 8), 0);
  for (std::uint32_t k = 0; k < call.arguments.size(); ++k)
    cc_.mov(x86::qword_ptr(header, HEADER_BYTES + 8 * static_cast<std::int32_t>(k)), read(call.arguments[k]));
  cc_.mov(x86::dword_ptr(context_, MARK), new_top.r32());
  if (call.scope) cc_.mov(x86::dword_ptr(context_, SCOPE), read(*call.scope).r32());
  x86::Gp frame = temp_pointer();
  cc_.lea(frame, x86::ptr(header, HEADER_BYTES));
  waiting_invoke(i, call, frame, header, results);
  cc_.bind(joined);
  call_results(call, results);
}

void Translator::waiting_invoke(std::uint32_t i, const ins::Call& call, const x86::Gp& frame,
                                const x86::Gp& header, const x86::Mem& results) {
  auto callee = static_cast<std::uint32_t>(call.function.immediate_word());
  x86::Gp table = temp_pointer();
  x86::Gp target = temp_pointer();
  cc_.mov(table, x86::qword_ptr(context_, INSTALLED));
  cc_.mov(target, x86::qword_ptr(table, static_cast<std::int32_t>(8 * callee)));
  x86::Gp result_pointer = temp_pointer();
  cc_.lea(result_pointer, results);
  x86::Gp status = temp32();
  InvokeNode* invoke = nullptr;
  cc_.invoke(&invoke, target, function_signature());
  invoke->setArg(0, context_);
  invoke->setArg(1, frame);
  invoke->setArg(2, result_pointer);
  invoke->setRet(0, status);
  if (call.scope) cc_.mov(x86::dword_ptr(context_, SCOPE), scope());
  Label returned = cc_.newLabel();
  // Waited below: the callee's frame stays under the mark that it gave back, and its answer is what the
  // process answers at the suspension.
  const std::uint32_t target_index = waited_below(i, call, status, returned);
  const std::uint32_t word = decoded_.offset(target_index) | CALL_RESUME_TAG;
  if (waiting()) {
    waiting_suspend(word, status);
  } else {
    cc_.mov(x86::dword_ptr(context_, RESUME), word);
    cc_.ret(status);
  }
  cc_.bind(returned);
  x86::Gp mark = temp32();
  cc_.mov(mark, x86::dword_ptr(header));
  cc_.mov(x86::dword_ptr(context_, MARK), mark);
}

void Translator::resume_waiting_call(std::uint32_t target) {
  TAVIK_ASSERT(target > 0 && waiting_call_at(target - 1), "a call that waited below resumes past itself");
  const auto& call = decoded_.instruction(target - 1).as<ins::Call>();
  for (std::uint32_t r : kept_across(target))
    if (!is_result(call, r)) cc_.mov(variable(r), frame_word(r));
  auto callee = static_cast<std::uint32_t>(call.function.immediate_word());
  const std::uint32_t bytes = (module_.functions.entries()[callee].locals + 2) * 8;
  // The callee's frame ends at the mark that its suspension gave back.
  x86::Gp header = temp_pointer();
  x86::Gp mark = temp64();
  cc_.mov(mark.r32(), x86::dword_ptr(context_, MARK));
  cc_.mov(header, x86::qword_ptr(context_, context_field(offsetof(NativeContext, temp_stack))));
  cc_.lea(header, x86::ptr(header, mark, 0, -static_cast<std::int32_t>(bytes)));
  if (call.scope) {
    x86::Gp scope_word = temp32();
    cc_.mov(scope_word, x86::dword_ptr(header, 4));
    cc_.mov(x86::dword_ptr(context_, SCOPE), scope_word);
  }
  x86::Gp frame = temp_pointer();
  cc_.lea(frame, x86::ptr(header, HEADER_BYTES));
  x86::Mem results =
      stack_area(std::max<std::uint32_t>(static_cast<std::uint32_t>(call.results.size()), 1) * 8);
  waiting_invoke(target - 1, call, frame, header, results);
  call_results(call, results);
  cc_.jmp(target_label(target));
}

void Translator::interpreted_waiting_end(std::uint32_t i, const x86::Gp& status, const Label& returned) {
  const auto& call = decoded_.instruction(i).as<ins::Call>();
  // The callee's frames stay with the process's interpreted call; a function that waits never stops, so
  // the callee answered 2.
  const std::uint32_t target = waited_below(i, call, status, returned);
  const std::uint32_t word = decoded_.offset(target) | CALL_RESUME_TAG | INTERPRETED_RESUME_TAG;
  if (waiting()) {
    waiting_suspend(word);
  } else {
    cc_.mov(x86::dword_ptr(context_, RESUME), word);
    x86::Gp result = temp32();
    cc_.mov(result, runtime::interpreter::native::NATIVE_WAITED);
    cc_.ret(result);
  }
}

std::uint32_t Translator::waited_below(std::uint32_t i, const ins::Call& call, const x86::Gp& status,
                                       const Label& returned) {
  cc_.test(status, status);
  cc_.jz(returned);
  cc_.cmp(status, 1);
  cc_.je(error_exit_);
  const std::uint32_t target = resume_index(i);
  for (std::uint32_t r : kept_across(target))
    if (!is_result(call, r)) cc_.mov(frame_word(r), variable(r));
  return target;
}

x86::Gp Translator::call_suspending(const x86::Gp& index, const x86::Gp& arguments, const x86::Gp& results,
                                    const x86::Gp& site, const x86::Gp& forbids) {
  x86::Gp status = temp32();
  InvokeNode* invoke = invoke_helper(
      CALL_SUSPENDING,
      FuncSignatureT<std::uint32_t, void*, std::uint32_t, const void*, void*, std::uint32_t, std::uint32_t>(
          CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, index.r32());
  invoke->setArg(2, arguments);
  invoke->setArg(3, results);
  invoke->setArg(4, site.r32());
  invoke->setArg(5, forbids.r32());
  invoke->setRet(0, status);
  return status;
}

x86::Gp Translator::resume_call(const x86::Mem& results) {
  x86::Gp result_pointer = temp_pointer();
  cc_.lea(result_pointer, results);
  x86::Gp status = temp32();
  InvokeNode* invoke =
      invoke_helper(RESUME_CALL, FuncSignatureT<std::uint32_t, void*, void*>(CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, result_pointer);
  invoke->setRet(0, status);
  return status;
}

void Translator::resume_interpreted_waiting_call(std::uint32_t target) {
  const auto& call = decoded_.instruction(target - 1).as<ins::Call>();
  for (std::uint32_t r : kept_across(target))
    if (!is_result(call, r)) cc_.mov(variable(r), frame_word(r));
  x86::Mem results =
      stack_area(std::max<std::uint32_t>(static_cast<std::uint32_t>(call.results.size()), 1) * 8);
  x86::Gp status = resume_call(results);
  Label returned = cc_.newLabel();
  interpreted_waiting_end(target - 1, status, returned);
  cc_.bind(returned);
  call_results(call, results);
  cc_.jmp(target_label(target));
}

void Translator::dispatch_waiting_call(std::uint32_t target) {
  TAVIK_ASSERT((decoded_.offset(target) & (CALL_RESUME_TAG | INTERPRETED_RESUME_TAG)) == 0,
               "resume offsets leave the two tag bits free");
  const std::uint32_t word = decoded_.offset(target) | CALL_RESUME_TAG;
  Label native = cc_.newLabel();
  Label other = cc_.newLabel();
  cc_.cmp(resume_, word);
  cc_.jne(native);
  resume_waiting_call(target);
  cc_.bind(native);
  cc_.cmp(resume_, word | INTERPRETED_RESUME_TAG);
  cc_.jne(other);
  resume_interpreted_waiting_call(target);
  cc_.bind(other);
}

}  // namespace jit::translate
