// The translator: one x86 compiler function per unit, registers in virtual registers or frame words.
#include <algorithm>
#include <cstring>
#include <span>

#include "jit/code_errors.h"
#include "jit/frame_liveness.h"
#include "jit/translate/allocated_code.h"
#include "jit/translate/function_translator.h"
#include "mir/optimize/access.h"
#include "mir/text.h"
#include "runtime/interpreter/user_call_site.h"

namespace jit::translate {

namespace {

constexpr std::uint32_t INTERPRET_ONE = 0;
constexpr std::uint32_t ENV_CONTROL = 30;
constexpr std::uint32_t CALL_INTERPRETED = 31;
constexpr std::uint32_t WAIT_ON_SIGNALS = 32;

}  // namespace

bool resumes_after(const mir::Instruction& instruction) {
  return instruction.is<ins::Wait>() || instruction.is<ins::EnvControl>();
}

std::uint32_t resume_of(const blocks::DecodedFunction& decoded, std::uint32_t i) {
  std::optional<std::uint32_t> target = blocks::branch_target(decoded.instruction(i));
  std::uint32_t index = target ? *target : i + 1;
  if (index >= decoded.instructions.size()) invariant("a wait resumes inside the code");
  return index;
}

namespace {

// A variable is block-local when every block that names it writes it before reading it: no value of it is
// live on entry to a block. Parameters and results, which the entry and the return hold, never are.
void block_local_variables(const runtime::module::FunctionEntry& entry,
                           const blocks::DecodedFunction& decoded, FunctionFacts& facts) {
  std::uint32_t count = entry.locals;
  facts.block_local.assign(count, 1);
  for (std::uint32_t r = 0; r < count; ++r)
    if (facts.in_frame[r] || r < entry.parameters + entry.results) facts.block_local[r] = 0;
  // The registers that each block names, each once, in the order it first names them.
  std::vector<std::uint32_t> named_in(count, blocks::NO_BLOCK);
  std::vector<std::uint32_t> first_of_block;
  std::vector<std::uint32_t> named;
  for (std::uint32_t b = 0; b < decoded.blocks.size(); ++b) {
    first_of_block.push_back(static_cast<std::uint32_t>(named.size()));
    auto name = [&](std::uint32_t r, bool reads) {
      if (r >= count || named_in[r] == b) return;
      named_in[r] = b;
      named.push_back(r);
      if (reads) facts.block_local[r] = 0;
    };
    auto [first, end] = decoded.blocks[b];
    for (std::uint32_t i = first; i < end; ++i) {
      const mir::Instruction& instruction = decoded.instruction(i);
      optimize::reads(instruction, [&](mir::LocalIndex l) { name(l.value, true); });
      optimize::writes(instruction, [&](mir::LocalIndex l) { name(l.value, false); });
    }
  }
  first_of_block.push_back(static_cast<std::uint32_t>(named.size()));
  facts.block_locals_first.assign(1, 0);
  facts.block_locals.clear();
  for (std::uint32_t b = 0; b + 1 < first_of_block.size(); ++b) {
    for (std::uint32_t k = first_of_block[b]; k < first_of_block[b + 1]; ++k)
      if (facts.block_local[named[k]]) facts.block_locals.push_back(named[k]);
    facts.block_locals_first.push_back(static_cast<std::uint32_t>(facts.block_locals.size()));
  }
}

// The layout that a creation from constants gives, as the interpreter makes it: bounds of 32 bits, fewer than
// 2^32 - 1 elements and a size below 2^63; none for a null range, which no lookup reaches.
std::optional<FixedArray> fixed_array(const ins::CreateArrayLayout& create) {
  for (const mir::ScalarSource* operand :
       {&create.element_size, &create.left, &create.right, &create.ascending, &create.inner_layout})
    if (!operand->is_immediate()) return std::nullopt;
  auto left = static_cast<std::int64_t>(create.left.immediate_word());
  auto right = static_cast<std::int64_t>(create.right.immediate_word());
  std::uint64_t size = create.element_size.immediate_word();
  bool ascending = create.ascending.immediate_word() != 0;
  if (left != static_cast<std::int32_t>(left) || right != static_cast<std::int32_t>(right))
    return std::nullopt;
  if (ascending ? right < left : left < right) return std::nullopt;
  auto length = static_cast<std::uint64_t>(ascending ? right - left : left - right) + 1;
  if (length >= 0xFFFFFFFFu || size > 0x7FFFFFFF || create.inner_layout.immediate_word() == 0)
    return std::nullopt;
  return FixedArray{left, right, ascending, size, create.inner_layout.immediate_word()};
}

// Registers addressed as memory (the ranges and frame buffers) may change without an instruction writing
// them, and parameters come from the caller: neither is taken.
void fixed_array_layouts(const runtime::module::FunctionEntry& entry, const blocks::DecodedFunction& decoded,
                         FunctionFacts& facts) {
  std::uint32_t count = entry.locals;
  facts.fixed_arrays.assign(count, std::nullopt);
  if (!entry.memory_ranges) return;
  std::vector<std::uint8_t> excluded(count, 0);
  auto exclude = [&](std::uint64_t first, std::uint64_t words) {
    for (std::uint64_t r = first; r < first + words && r < count; ++r) excluded[r] = 1;
  };
  exclude(0, entry.parameters + entry.results);
  for (const auto& range : *entry.memory_ranges) exclude(range.first, range.words);
  std::vector<std::uint32_t> writers(count, 0);
  for (const auto& [offset, instruction] : decoded.instructions) {
    optimize::frame_buffers(instruction, exclude);
    optimize::writes(instruction, [&](mir::LocalIndex l) {
      if (l.value < count) ++writers[l.value];
    });
  }
  for (const auto& [offset, instruction] : decoded.instructions) {
    const auto* create = instruction.get_if<ins::CreateArrayLayout>();
    if (create == nullptr) continue;
    std::uint32_t r = create->result.value;
    if (r < count && !excluded[r] && writers[r] == 1) facts.fixed_arrays[r] = fixed_array(*create);
  }
}

}  // namespace

FunctionFacts function_facts(const runtime::module::FunctionEntry& entry,
                             const blocks::DecodedFunction& decoded) {
  FunctionFacts facts;
  std::uint32_t count = entry.locals;
  // Frame-resident registers: every one without a list of memory ranges; else the ranges, the frame
  // buffers and the process-data words.
  facts.in_frame.assign(count, 0);
  auto mark = [&](std::uint64_t first, std::uint64_t words) {
    for (std::uint64_t r = first; r < first + words && r < count; ++r) facts.in_frame[r] = 1;
  };
  if (!entry.memory_ranges) {
    mark(0, count);
  } else {
    for (const auto& range : *entry.memory_ranges) mark(range.first, range.words);
    for (const auto& [offset, instruction] : decoded.instructions) {
      optimize::frame_buffers(instruction,
                              [&](std::uint64_t first, std::uint64_t words) { mark(first, words); });
      if (const auto* load = instruction.get_if<ins::LoadProcessData>()) mark(load->first.value, load->words);
      if (const auto* store = instruction.get_if<ins::StoreProcessData>())
        mark(store->first.value, store->words);
    }
  }
  // The registers that some instruction reads as an operand; a function's results are read by its return.
  facts.read_as_operand.assign(count, 0);
  for (std::uint32_t r = entry.parameters; r < entry.parameters + entry.results && r < count; ++r)
    facts.read_as_operand[r] = 1;
  for (const auto& [offset, instruction] : decoded.instructions)
    optimize::reads(instruction, [&](mir::LocalIndex l) {
      if (l.value < count) facts.read_as_operand[l.value] = 1;
    });
  // The ways into each block; every place a process resumes is entered from outside the code besides.
  facts.entries.assign(decoded.blocks.size(), 0);
  auto enter = [&](std::uint32_t index, std::uint8_t ways) {
    std::uint32_t block = decoded.block_of[index];
    if (block != blocks::NO_BLOCK)
      facts.entries[block] = static_cast<std::uint8_t>(std::min(facts.entries[block] + ways, 2));
  };
  for (std::uint32_t i = 0; i < decoded.instructions.size(); ++i) {
    const mir::Instruction& instruction = decoded.instruction(i);
    if (std::optional<std::uint32_t> target = blocks::branch_target(instruction)) enter(*target, 1);
    if (resumes_after(instruction)) enter(resume_of(decoded, i), 2);
    bool runs_on = !instruction.is<ins::Jump>() && !instruction.is<ins::Return>() &&
                   !instruction.is<ins::ExecutionError>() && !instruction.is<ins::Wait>();
    if (runs_on && i + 1 < decoded.instructions.size()) enter(i + 1, 1);
  }
  block_local_variables(entry, decoded, facts);
  fixed_array_layouts(entry, decoded, facts);
  facts.region_starts = region::region_starts(decoded, entry.regions);
  return facts;
}

ColdCode Translator::translate() {
  FuncNode* function = nullptr;
  if (kind_ == Kind::Function) {
    function = cc_.addFunc(function_signature());
  } else if (kind_ == Kind::Process) {
    function = cc_.addFunc(FuncSignatureT<std::int32_t, void*>(CallConvId::kHost));
    // Process code keeps rbx and rbp only as its callers' scratch: the loops over ready lists hold nothing
    // in them across the call, and C++ enters it through enter_process_code, which saves them.
    CallConv& convention = function->detail()._callConv;
    convention.setPreservedRegs(RegGroup::kGp, convention.preservedRegs(RegGroup::kGp) &
                                                   ~Support::bitMask(x86::Gp::kIdBx, x86::Gp::kIdBp));
    if (Error error = function->frame().init(function->detail()); error != kErrorOk) cc_.reportError(error);
  } else {
    function = cc_.addFunc(FuncSignatureT<std::int32_t, void*, void*>(CallConvId::kHost));
  }
  // A process's code is entered at every activation: it saves no frame pointer.
  if (kind_ != Kind::Process) function->frame().setPreservedFP();
  context_ = new_pointer(cc_, "context");
  function->setArg(0, context_);
  frame_ = new_pointer(cc_, "frame");
  error_exit_ = cc_.newLabel();
  register_slots();
  block_labels_.resize(decoded_.blocks.size());
  for (std::size_t b = 0; b < decoded_.blocks.size(); ++b)
    if (in_unit(static_cast<std::uint32_t>(b))) block_labels_[b] = cc_.newLabel();
  if (waiting()) {
    waiting_prologue(*function);
  } else if (kind_ == Kind::Function) {
    function_prologue(*function);
  } else if (kind_ == Kind::Process) {
    process_prologue();
  } else {
    region_prologue(*function);
  }
  prepare_layout_records();
  // The scope word is loaded here only when some code reads it.
  scope_ = new_uint32(cc_, "scope");
  BaseNode* scope_load = cc_.cursor();
  if (kind_ == Kind::Process) process_dispatch();
  if (waiting()) waiting_dispatch();
  std::uint32_t first = kind_ == Kind::Region ? region_->start : 0;
  cc_.jmp(target_label(first));
  count_entries(first);
  find_loop_heads();
  // The stop word's address is taken once, before the first loop head.
  if (std::find(loop_heads_.begin(), loop_heads_.end(), 1) != loop_heads_.end()) {
    stop_request_ = new_pointer(cc_, "stop_request");
    BaseNode* end = cc_.setCursor(scope_load);
    cc_.mov(stop_request_, x86::qword_ptr(context_, STOP_REQUEST));
    cc_.setCursor(end);
  }
  pooling_ = true;
  searched_.assign(decoded_.blocks.size(), 0);
  for (std::uint32_t b = 0; b < decoded_.blocks.size(); ++b) {
    if (!in_unit(b) || searched_[b]) continue;
    if (raises_only(b)) {
      // A block that only reports an error is cold: the code around it runs on without jumping over it.
      cold_paths_.push_back([this, b] {
        cc_.bind(block_labels_[b]);
        fell_from_ = blocks::NO_BLOCK;
        translate_block(b);
      });
      cold_blocks_.resize(cold_paths_.size(), b);
      continue;
    }
    cc_.bind(block_labels_[b]);
    if (loop_heads_[b]) poll_stop_request();
    translate_block(b);
  }
  found_allocation_.reset();
  // The error exit leads the cold code, so that a return of the hot code, not the error exit, is the one
  // that reaches the epilogue without a jump.
  pooling_ = false;
  Label cold = cc_.newLabel();
  cc_.bind(cold);
  BaseNode* cold_start = cc_.cursor();
  cc_.bind(error_exit_);
  if (kind_ == Kind::Function) {
    x86::Gp failed = temp32();
    cc_.mov(failed, 1);
    cc_.ret(failed);
  } else {
    x86::Gp failed = new_int32(cc_);
    cc_.mov(failed, -1);
    cc_.ret(failed);
  }
  // Each cold path of an instruction draws on pools of its own, apart from the instruction's registers that
  // it reads. Cold paths may queue further cold paths of their own, which take new registers.
  std::size_t queued = cold_paths_.size();
  // A cold path names the block-local variables of the block it was queued from, as do those it queues.
  cold_blocks_.resize(cold_paths_.size(), blocks::NO_BLOCK);
  for (std::size_t k = 0; k < cold_paths_.size(); ++k) {
    pooling_ = k < queued;
    pool_set_ = 1;
    pool_used_ = {};
    assign_block_locals(cold_blocks_[k]);
    cold_paths_[k]();
    cold_blocks_.resize(cold_paths_.size(), cold_blocks_[k]);
  }
  pooling_ = false;
  overflow_fallback();
  // The cold code never falls through, wherever it is laid out.
  if (!cold_paths_.empty()) cc_.jmp(error_exit_);
  Label cold_end = cc_.newLabel();
  cc_.bind(cold_end);
  if (kind_ == Kind::Region) region_epilogue();
  if (scope_read_) {
    BaseNode* end = cc_.setCursor(scope_load);
    cc_.mov(scope_, x86::dword_ptr(context_, SCOPE));
    cc_.setCursor(end);
  }
  copy_lasting_arguments(function);
  if (frame_load_ != nullptr) place_frame_loads(function, cold_start);
  cc_.endFunc();
  return {function, cold, cold_end, kind_ == Kind::Process};
}

void Translator::copy_lasting_arguments(BaseNode* first) {
  // Per register: 0 when it does not last, else 1 + its rank among those that do.
  std::vector<std::uint32_t> lasting(cc_.virtRegs().size(), 0);
  std::uint32_t ranks = 0;
  auto mark = [&](const x86::Gp& reg) {
    if (!reg.isValid()) return;
    std::uint32_t& rank = lasting[Operand::virtIdToIndex(reg.id())];
    if (rank == 0) rank = ++ranks;
  };
  for (const x86::Gp& reg : variables_) mark(reg);
  for (const x86::Gp& reg : block_local_pool_) mark(reg);
  mark(frame_);
  // One copy of a lasting register per argument position serves every call that passes it there: each
  // lives from its move to its call only, and the allocator's work grows with the count of registers.
  std::uint32_t positions = 0;
  for (BaseNode* node = first; node != nullptr; node = node->next())
    if (node->isInvoke()) positions = std::max(positions, node->as<InvokeNode>()->argCount());
  std::vector<x86::Gp> copies(static_cast<std::size_t>(ranks) * positions);
  BaseNode* end = cc_.cursor();
  for (BaseNode* node = first; node != nullptr; node = node->next()) {
    if (!node->isInvoke()) continue;
    InvokeNode* invoke = node->as<InvokeNode>();
    for (std::uint32_t k = 0; k < invoke->argCount(); ++k) {
      Operand& argument = invoke->arg(k, 0);
      if (!argument.isReg() || !Operand::isVirtId(argument.id())) continue;
      std::uint32_t rank = lasting[Operand::virtIdToIndex(argument.id())];
      if (rank == 0) continue;
      x86::Gp value = argument.as<x86::Gp>();
      x86::Gp& copy = copies[(rank - 1) * positions + k];
      if (!copy.isValid() || copy.type() != value.type()) cc_._newReg(&copy, value);
      cc_.setCursor(invoke->prev());
      cc_.mov(copy, value);
      argument = copy;
    }
  }
  cc_.setCursor(end);
}

namespace {

// Whether an instruction or call names a register, as an operand, an address's base or index, an argument
// or a result.
bool names(BaseNode* node, const x86::Gp& reg) {
  if (!node->isInst()) return false;
  auto is = [&](const Operand& operand) {
    if (operand.isReg()) return operand.id() == reg.id();
    if (!operand.isMem()) return false;
    const auto& address = operand.as<x86::Mem>();
    return (address.hasBaseReg() && address.baseId() == reg.id()) ||
           (address.hasIndexReg() && address.indexId() == reg.id());
  };
  InstNode* instruction = node->as<InstNode>();
  for (std::uint32_t k = 0; k < instruction->opCount(); ++k)
    if (is(instruction->op(k))) return true;
  if (!node->isInvoke()) return false;
  InvokeNode* invoke = node->as<InvokeNode>();
  for (std::uint32_t v = 0; v < Globals::kMaxValuePack; ++v) {
    if (is(invoke->ret(v))) return true;
    for (std::uint32_t k = 0; k < invoke->argCount(); ++k)
      if (is(invoke->arg(k, v))) return true;
  }
  return false;
}

}  // namespace

void Translator::place_frame_loads(BaseNode* first, BaseNode* cold) {
  for (BaseNode* node = first; node != nullptr && node != cold; node = node->next())
    if (node != frame_load_ && names(node, frame_)) return;
  BaseNode* end = cc_.cursor();
  cc_.removeNode(frame_load_);
  for (BaseNode* node = cold; node != nullptr; node = node->next()) {
    if (!names(node, frame_)) continue;
    cc_.setCursor(node->prev());
    cc_.mov(frame_, x86::qword_ptr(context_, PROCESS_FRAME));
  }
  cc_.setCursor(end);
}

void Translator::register_slots() { variables_.assign(entry_.locals, x86::Gp()); }

void Translator::assign_block_locals(std::uint32_t block) {
  if (kind_ != Kind::Function || block == blocks::NO_BLOCK) return;
  std::uint32_t first = facts_.block_locals_first[block];
  std::uint32_t count = facts_.block_locals_first[block + 1] - first;
  while (block_local_pool_.size() < count) block_local_pool_.push_back(new_uint64(cc_));
  for (std::uint32_t k = 0; k < count; ++k) variables_[facts_.block_locals[first + k]] = block_local_pool_[k];
}

void Translator::function_prologue(FuncNode& function) {
  arguments_ = new_pointer(cc_, "arguments");
  results_ = new_pointer(cc_, "results");
  function.setArg(1, arguments_);
  function.setArg(2, results_);
  if (entry_.recursive) hand_over_when_the_stack_runs_short();
  x86::Mem slot = cc_.newStack(std::max<std::uint32_t>(entry_.locals, 1) * 8, 16);
  cc_.lea(frame_, slot);
  keeps_mark_ = reads_temp_mark();
  if (keeps_mark_) {
    saved_mark_ = new_uint32(cc_, "saved_mark");
    cc_.mov(saved_mark_, x86::dword_ptr(context_, MARK));
    keep_temp_mark();
  }
  x86::Gp zero = temp64();
  cc_.xor_(zero.r32(), zero.r32());
  for (std::uint32_t r = 0; r < entry_.locals; ++r) {
    if (unread_operand(r) || pooled_variable(r)) continue;
    if (r < entry_.parameters && is_variable(r)) {
      cc_.mov(variable(r), x86::qword_ptr(arguments_, frame_offset(r)));
    } else if (r < entry_.parameters) {
      x86::Gp value = temp64();
      cc_.mov(value, x86::qword_ptr(arguments_, frame_offset(r)));
      define(r, value);
    } else {
      define(r, zero);
    }
  }
}

void Translator::hand_over_when_the_stack_runs_short() {
  Label enough = cc_.newLabel();
  cc_.cmp(x86::rsp, x86::qword_ptr(context_, STACK_LIMIT));
  cc_.jae(enough);
  x86::Gp index = temp32();
  cc_.mov(index, ~function_id_);
  x86::Gp status = temp32();
  InvokeNode* invoke = invoke_helper(
      CALL_INTERPRETED,
      FuncSignatureT<std::uint32_t, void*, std::uint32_t, const void*, void*>(CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, index);
  invoke->setArg(2, arguments_);
  invoke->setArg(3, results_);
  invoke->setRet(0, status);
  cc_.ret(status);
  cc_.bind(enough);
}

bool Translator::calls_interpreted(std::uint32_t callee) const {
  return kind_ == Kind::Process && callee < module_.functions.size() &&
         !module_.functions.entries()[callee].native_eligible && !calls_waiting(callee);
}

bool Translator::interpreted_call_at(std::uint32_t i) const {
  const auto* call = decoded_.instruction(i).get_if<ins::Call>();
  return call != nullptr && call->function.is_immediate() &&
         calls_interpreted(static_cast<std::uint32_t>(call->function.immediate_word()));
}

bool Translator::raises_only(std::uint32_t block) const {
  return kind_ == Kind::Function && block < decoded_.blocks.size() &&
         decoded_.instruction(decoded_.blocks[block].first).is<ins::ExecutionError>();
}

bool Translator::suspends_at(std::uint32_t i) const {
  return resumes_after(decoded_.instruction(i)) || interpreted_call_at(i) || waiting_call_at(i);
}

void Translator::process_prologue() {
  for (std::uint32_t i = 0; i < decoded_.instructions.size() && !keeps_frame_; ++i)
    if (suspends_at(i) && resume_index(i) != 0) keeps_frame_ = true;
  starts_again_ = !keeps_frame_;
  for (std::uint32_t i = 0; i < decoded_.instructions.size() && starts_again_; ++i) {
    const auto* wait = decoded_.instruction(i).get_if<ins::Wait>();
    if (wait == nullptr) continue;
    const mir::WaitTriggers& triggers = wait->triggers;
    starts_again_ =
        !triggers.timeout &&
        (!triggers.dynamic || (triggers.dynamic->scalars.empty() && triggers.dynamic->composites.empty()));
    starts_again_ = starts_again_ && ~entry_.code.code_pointer()[decoded_.offset(i) + 4] <
                                         runtime::interpreter::native::NATIVE_STARTS_AGAIN;
  }
  cc_.mov(frame_, x86::qword_ptr(context_, PROCESS_FRAME));
  frame_load_ = cc_.cursor();
  live_in_ = liveness::live_in(decoded_, entry_.locals);
  if (!keeps_frame_) return;
  resume_ = new_uint32(cc_, "resume");
  cc_.mov(resume_, x86::dword_ptr(context_, RESUME));
}

void Translator::process_dispatch() {
  if (keeps_frame_) {
    std::vector<std::uint32_t> targets;
    std::vector<std::uint32_t> call_targets;
    for (std::uint32_t i = 0; i < decoded_.instructions.size(); ++i) {
      if (!suspends_at(i)) continue;
      std::uint32_t target = resume_index(i);
      std::vector<std::uint32_t>& list =
          interpreted_call_at(i) || waiting_call_at(i) ? call_targets : targets;
      if (target != 0 && std::find(list.begin(), list.end(), target) == list.end()) list.push_back(target);
    }
    for (std::uint32_t target : call_targets) {
      if (waiting_call_at(target - 1)) {
        dispatch_waiting_call(target);
        continue;
      }
      Label other = cc_.newLabel();
      cc_.cmp(resume_, decoded_.offset(target) | CALL_RESUME_TAG);
      cc_.jne(other);
      resume_interpreted_call(target);
      cc_.bind(other);
    }
    // Resuming reloads the variables that the frame holds for the resume point.
    for (std::uint32_t target : targets) {
      Label other = cc_.newLabel();
      cc_.cmp(resume_, decoded_.offset(target));
      cc_.jne(other);
      for (std::uint32_t r : kept_across(target)) cc_.mov(variable(r), frame_word(r));
      cc_.jmp(target_label(target));
      cc_.bind(other);
    }
    // Every suspension of the process is at one of its waits, stops or interpreted calls; what is left is the
    // start.
    Label start = cc_.newLabel();
    cc_.test(resume_, resume_);
    cc_.jz(start);
    cc_.ud2();
    cc_.bind(start);
  }
  // Starting: the mark is the top of the temp stack, which every start of process code finds empty, and
  // every entry puts 0 in the record for a start.
  // Only the variables that some path from the start reads before writing them start at zero.
  const std::vector<std::uint8_t>& live = live_in_[decoded_.block_of[0]];
  x86::Gp zero;
  for (std::uint32_t r = 0; r < entry_.locals; ++r) {
    if (in_frame_[r] || unread_operand(r) || !live[r]) continue;
    if (!zero.isValid()) {
      zero = temp64();
      cc_.xor_(zero.r32(), zero.r32());
    }
    cc_.mov(variable(r), zero);
  }
}

std::vector<std::uint32_t> Translator::kept_across(std::uint32_t target) const {
  std::uint32_t block = decoded_.block_of[target];
  TAVIK_ASSERT(block < live_in_.size(), "a wait resumes at the start of a block");
  const std::vector<std::uint8_t>& live = live_in_[block];
  std::vector<std::uint32_t> kept;
  for (std::uint32_t r = 0; r < entry_.locals; ++r)
    if (!in_frame_[r] && !unread_operand(r) && live[r]) kept.push_back(r);
  return kept;
}

std::uint32_t Translator::resume_index(std::uint32_t i) const { return resume_of(decoded_, i); }

void Translator::region_prologue(FuncNode& function) {
  function.setArg(1, frame_);
  exit_ = cc_.newLabel();
  resume_ = new_uint32(cc_, "resume");
  std::vector<std::uint8_t> used(entry_.locals, 0);
  std::vector<std::uint8_t> written(entry_.locals, 0);
  for (std::uint32_t b = 0; b < decoded_.blocks.size(); ++b) {
    if (!in_unit(b)) continue;
    for (std::uint32_t i = decoded_.blocks[b].first; i < decoded_.blocks[b].second; ++i) {
      const mir::Instruction& instruction = decoded_.instruction(i);
      if (leaves_region(instruction)) break;
      optimize::reads(instruction, [&](mir::LocalIndex l) {
        if (l.value < used.size()) used[l.value] = 1;
      });
      optimize::writes(instruction, [&](mir::LocalIndex l) {
        if (l.value < used.size()) used[l.value] = written[l.value] = 1;
      });
    }
  }
  for (std::uint32_t r = 0; r < entry_.locals; ++r) {
    if (in_frame_[r] || !used[r]) continue;
    cc_.mov(variable(r), x86::qword_ptr(frame_, frame_offset(r)));
    if (written[r]) spill_list_.push_back(r);
  }
}

void Translator::region_epilogue() {
  for (const auto& [offset, label] : stubs_) {
    cc_.bind(label);
    cc_.mov(resume_, offset);
    cc_.jmp(exit_);
  }
  cc_.bind(exit_);
  for (std::uint32_t r : spill_list_) cc_.mov(x86::qword_ptr(frame_, frame_offset(r)), variable(r));
  cc_.ret(resume_);
}

bool Translator::leaves_region(const mir::Instruction& instruction) const {
  switch (instruction.opcode()) {
    case Opcode::EnvControl:
    case Opcode::Return:
    case Opcode::Wait:
    case Opcode::Invalid:
      return true;
    case Opcode::Call: {
      std::optional<std::uint32_t> callee = region::direct_callee(instruction);
      return !callee ||
             std::find(region_->callees.begin(), region_->callees.end(), *callee) == region_->callees.end();
    }
    default:
      return false;
  }
}

std::int32_t Translator::frame_offset(std::uint32_t r) {
  if (r > MAX_FRAME_REGISTER) invariant("a frame is smaller than 2 GiB");
  return static_cast<std::int32_t>(r * 8);
}

void Translator::check_register(std::uint32_t r) const {
  if (r >= entry_.locals)
    invariant("register " + std::to_string(r) + " lies in the frame of " + function_name(function_id_));
}

x86::Gp Translator::read(const mir::ScalarSource& source) {
  if (source.is_immediate()) {
    x86::Gp value = temp64();
    std::uint64_t word = source.immediate_word();
    if (word == 0)
      cc_.xor_(value.r32(), value.r32());
    else
      cc_.mov(value, word);
    return value;
  }
  return read_register(source.local_index().value);
}

x86::Gp Translator::read_register(std::uint32_t r) {
  check_register(r);
  if (is_variable(r)) return variable(r);
  x86::Gp value = temp64();
  cc_.mov(value, frame_word(r));
  return value;
}

Operand Translator::read_operand(const mir::ScalarSource& source) {
  if (source.is_immediate()) {
    auto word = static_cast<std::int64_t>(source.immediate_word());
    if (word >= INT32_MIN && word <= INT32_MAX) return imm(word);
  }
  return read(source);
}

void Translator::define(std::uint32_t r, const x86::Gp& value) {
  check_register(r);
  if (is_variable(r)) {
    if (variable(r).id() != value.id()) cc_.mov(variable(r), value);
  } else {
    cc_.mov(frame_word(r), value);
  }
}

void Translator::define_constant(std::uint32_t r, std::uint64_t word) {
  check_register(r);
  if (unread_operand(r)) return;
  define_constant_word(variable(r), word);
}

void Translator::define_constant_word(const x86::Gp& target, std::uint64_t word) {
  if (word == 0)
    cc_.xor_(target.r32(), target.r32());
  else
    cc_.mov(target, word);
}

Label Translator::target_label(std::uint32_t index) {
  TAVIK_ASSERT(index < decoded_.block_of.size(), "a branch target lies inside the code");
  std::uint32_t block = decoded_.block_of[index];
  if (block == blocks::NO_BLOCK) invariant("a block starts at every target");
  if (in_unit(block)) return block_labels_[block];
  if (kind_ != Kind::Region)
    invariant("internal error: entered unreachable code: a native function or process holds every block");
  std::uint32_t offset = index < decoded_.instructions.size() ? decoded_.offset(index) : 0;
  for (const auto& [stub_offset, label] : stubs_)
    if (stub_offset == offset) return label;
  Label label = cc_.newLabel();
  stubs_.emplace_back(offset, label);
  return label;
}

void Translator::leave_region(std::uint32_t index) {
  cc_.mov(resume_, decoded_.offset(index));
  cc_.jmp(exit_);
}

void Translator::count_entries(std::uint32_t first) {
  entries_ = static_entries_;
  // The first block is entered from outside the code besides.
  std::uint32_t block = decoded_.block_of[first];
  if (block != blocks::NO_BLOCK) entries_[block] = 2;
  // So is the block after an interpreted call, where the process resumes once the callee suspended it.
  if (kind_ != Kind::Process && !waiting()) return;
  for (std::uint32_t i = 0; i < decoded_.instructions.size(); ++i) {
    if (!interpreted_call_at(i) && !waiting_call_at(i)) continue;
    std::uint32_t after = decoded_.block_of[resume_index(i)];
    if (after != blocks::NO_BLOCK) entries_[after] = 2;
  }
}

void Translator::find_loop_heads() {
  loop_heads_.assign(decoded_.blocks.size(), 0);
  for (std::uint32_t b = 0; b < decoded_.blocks.size(); ++b) {
    auto [first, end] = decoded_.blocks[b];
    if (first == end) continue;
    // A wait suspends: the way back to where it resumes is no loop that runs on.
    const mir::Instruction& last = decoded_.instruction(end - 1);
    std::optional<std::uint32_t> target = blocks::branch_target(last);
    if (!target || last.is<mir::ins::Wait>()) continue;
    std::uint32_t head = decoded_.block_of[*target];
    if (head == blocks::NO_BLOCK || head > b) continue;
    // A loop whose head is a wait suspends on every round.
    auto [head_first, head_end] = decoded_.blocks[head];
    if (head_first != head_end && decoded_.instruction(head_first).is<mir::ins::Wait>()) continue;
    loop_heads_[head] = 1;
  }
}

bool Translator::dead_after(std::uint32_t i, std::uint32_t r) const {
  if (!is_variable(r) || i >= block_end_) return false;
  for (std::uint32_t k = i + 1; k < block_end_; ++k) {
    bool read = false;
    bool written = false;
    const mir::Instruction& instruction = decoded_.instruction(k);
    optimize::reads(instruction, [&](mir::LocalIndex l) { read = read || l.value == r; });
    if (read) return false;
    optimize::writes(instruction, [&](mir::LocalIndex l) { written = written || l.value == r; });
    if (written) return true;
  }
  if (live_in_.empty()) return false;
  // The successors of the block, as the liveness counts them.
  auto live_at = [&](std::uint32_t index) {
    std::uint32_t block = index < decoded_.block_of.size() ? decoded_.block_of[index] : blocks::NO_BLOCK;
    return block == blocks::NO_BLOCK || r >= live_in_[block].size() || live_in_[block][r] != 0;
  };
  const mir::Instruction& last = decoded_.instruction(block_end_ - 1);
  if (std::optional<std::uint32_t> target = blocks::branch_target(last); target && live_at(*target))
    return false;
  bool falls_through = !last.is<ins::Jump>() && !last.is<ins::Return>() &&
                       !(last.is<ins::Wait>() && last.as<ins::Wait>().resume.has_value());
  return !falls_through || !live_at(block_end_);
}

void Translator::poll_stop_request() {
  cc_.cmp(x86::dword_ptr(stop_request_), 0);
  cc_.jne(error_exit_);
}

void Translator::translate_block(std::uint32_t block) {
  // What the code before found holds where that code alone enters this block.
  std::optional<FoundAllocation> found;
  if (entries_[block] == 1) {
    if (fell_from_ + 1 == block) found = found_allocation_;
    for (const auto& [target, branched] : branched_found_)
      if (target == block) found = branched;
  }
  found_allocation_ = found;
  if (entries_[block] != 1 || fell_from_ + 1 != block) signal_records_.reset();
  fell_from_ = blocks::NO_BLOCK;
  ranges_.clear();
  allocator_addresses_.clear();
  assign_block_locals(block);
  auto [first, end] = decoded_.blocks[block];
  block_end_ = end;
  for (std::uint32_t i = first; i < end; ++i) {
    const mir::Instruction& instruction = decoded_.instruction(i);
    pool_used_ = {};
    if (kind_ == Kind::Region && leaves_region(instruction)) {
      leave_region(i);
      return;
    }
    if (kind_ != Kind::Region) {
      std::uint32_t chain_end = case_chain_end(i);
      if (chain_end != i) {
        case_search(i, chain_end);
        found_allocation_.reset();
        return;
      }
    }
    std::size_t cold_paths_before = cold_paths_.size();
    std::uint64_t calls_before = calls_emitted_;
    bool ended = translate_instruction(i, instruction);
    cold_blocks_.resize(cold_paths_.size(), block);
    update_signal_records(instruction, cold_paths_before, calls_before);
    ranges_.after(instruction);
    track_allocator_addresses(instruction);
    if (!keeps_found_allocation(instruction)) found_allocation_.reset();
    if (took_next_) {
      took_next_ = false;
      TAVIK_ASSERT(i + 1 < end, "an instruction takes the next one of its own block only");
      const mir::Instruction& next = decoded_.instruction(++i);
      update_signal_records(next, cold_paths_before, calls_before);
      ranges_.after(next);
      track_allocator_addresses(next);
      if (!keeps_found_allocation(next)) found_allocation_.reset();
    }
    if (std::optional<std::uint32_t> target = blocks::branch_target(instruction);
        target && found_allocation_ && decoded_.block_of[*target] != blocks::NO_BLOCK)
      branched_found_.emplace_back(decoded_.block_of[*target], *found_allocation_);
    if (ended) return;
  }
  fell_from_ = block;
  cc_.jmp(target_label(end));
}

void Translator::update_signal_records(const mir::Instruction& instruction, std::size_t cold_paths_before,
                                       std::uint64_t calls_before) {
  if (!signal_records_) return;
  bool no_slow_path = cold_paths_.size() == cold_paths_before;
  bool keeps = false;
  switch (instruction.opcode()) {
    case Opcode::SignalPropertyScalar:
    case Opcode::BranchOnSignalProperty:
      keeps = true;
      break;
    case Opcode::CopyScalar:
    case Opcode::CallPredefined2sTo1s:
    case Opcode::BranchOn2s:
      keeps = no_slow_path;
      break;
    default:
      break;
  }
  if (!keeps || calls_emitted_ != calls_before) {
    signal_records_.reset();
    return;
  }
  std::vector<SignalRecord>& records = signal_records_->records;
  optimize::writes(instruction, [&](mir::LocalIndex l) {
    std::erase_if(records, [&](const SignalRecord& r) { return r.local == l.value; });
  });
}

bool Translator::keeps_found_allocation(const mir::Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::AllocationLookup:
    case Opcode::Allocate:
    case Opcode::CopyScalar:
    case Opcode::Load:
    case Opcode::Store:
    case Opcode::OffsetPointer:
    case Opcode::CheckSubtype:
    case Opcode::CallPredefined2sTo1s:
    case Opcode::CallPredefined2sTo1sChecked:
    case Opcode::ResetTsp:
    case Opcode::Branch:
    case Opcode::BranchOn2s:
    case Opcode::Jump:
      return true;
    default:
      return false;
  }
}

bool Translator::translate_instruction(std::uint32_t i, const mir::Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::CopyScalar: {
      const auto& copy = instruction.as<ins::CopyScalar>();
      if (copy.source.is_immediate() && is_variable(copy.target.value)) {
        define_constant(copy.target.value, copy.source.immediate_word());
        return false;
      }
      define(copy.target.value, read(copy.source));
      return false;
    }
    case Opcode::Load:
      load(i, instruction.as<ins::Load>());
      return false;
    case Opcode::Store:
      store(i, instruction.as<ins::Store>());
      return false;
    case Opcode::Branch: {
      const auto& branch = instruction.as<ins::Branch>();
      if (branch.condition.is_immediate()) {
        if ((branch.condition.immediate_word() != 0) != branch.negated) {
          cc_.jmp(target_label(branch.target.index()));
          return true;
        }
        return false;
      }
      x86::Gp condition = read(branch.condition);
      cc_.test(condition, condition);
      if (i + 1 == block_end_ && block_end_ < decoded_.instructions.size() &&
          raises_only(decoded_.block_of[block_end_])) {
        // Past a branch around an error the code runs on at the target; the error is cold.
        if (branch.negated)
          cc_.jnz(target_label(block_end_));
        else
          cc_.jz(target_label(block_end_));
        cc_.jmp(target_label(branch.target.index()));
        return true;
      }
      if (branch.negated)
        cc_.jz(target_label(branch.target.index()));
      else
        cc_.jnz(target_label(branch.target.index()));
      return false;
    }
    case Opcode::Jump:
      cc_.jmp(target_label(instruction.as<ins::Jump>().target.index()));
      return true;
    case Opcode::CheckSubtype:
      check_subtype(i, instruction.as<ins::CheckSubtype>());
      return false;
    case Opcode::CheckBounds:
      check_bounds(i, instruction.as<ins::CheckBounds>());
      return false;
    case Opcode::CheckElementMatch:
      check_element_match(i, instruction.as<ins::CheckElementMatch>());
      return false;
    case Opcode::ArrayAttribute:
      array_attribute(instruction.as<ins::ArrayAttribute>());
      return false;
    case Opcode::CallPredefined1sTo1s: {
      const auto& unary = instruction.as<ins::CallPredefined1sTo1s>();
      if (!predefined_unary(i, unary.implicit, unary.arg, unary.result.value)) interpret(i);
      return false;
    }
    case Opcode::CallPredefined1sTo1sChecked: {
      const auto& unary = instruction.as<ins::CallPredefined1sTo1sChecked>();
      if (!checked_unary(i, unary.implicit, unary.arg, unary.result.value)) interpret(i);
      return false;
    }
    case Opcode::CallPredefined2sTo1s: {
      const auto& binary = instruction.as<ins::CallPredefined2sTo1s>();
      if (arithmetic_in_place(std::nullopt, binary.implicit, binary.lhs, binary.rhs, binary.result.value))
        return false;
      if (!predefined_binary(i, binary.implicit, binary.lhs, binary.rhs, binary.result.value)) interpret(i);
      return false;
    }
    case Opcode::CallPredefined2sTo1sChecked: {
      const auto& binary = instruction.as<ins::CallPredefined2sTo1sChecked>();
      if (!checked_binary(i, binary.implicit, binary.lhs, binary.rhs, binary.result.value)) interpret(i);
      return false;
    }
    case Opcode::BranchOn2s: {
      const auto& branch = instruction.as<ins::BranchOn2s>();
      if (compare_and_branch(i, branch)) return false;
      if (!predefined_binary(i, branch.implicit, branch.lhs, branch.rhs, branch.result.value)) interpret(i);
      branch_on(read_register(branch.result.value), branch.negated, branch.target.index());
      return false;
    }
    case Opcode::BranchOn1s: {
      const auto& branch = instruction.as<ins::BranchOn1s>();
      if (!predefined_unary(i, branch.implicit, branch.arg, branch.result.value)) interpret(i);
      branch_on(read_register(branch.result.value), branch.negated, branch.target.index());
      return false;
    }
    case Opcode::BranchOnSignalProperty:
      branch_on_signal_property(i, instruction.as<ins::BranchOnSignalProperty>());
      return false;
    case Opcode::SignalIdLookupScalar: {
      const auto& lookup = instruction.as<ins::SignalIdLookupScalar>();
      if (!scoped_lookup(i, lookup.signal, lookup.result.value, false)) interpret(i);
      return false;
    }
    case Opcode::DriverIdLookupScalar: {
      const auto& lookup = instruction.as<ins::DriverIdLookupScalar>();
      if (!scoped_lookup(i, lookup.prefix, lookup.result.value, true)) interpret(i);
      return false;
    }
    case Opcode::SignalPropertyScalar:
      signal_property_scalar(i, instruction.as<ins::SignalPropertyScalar>());
      return false;
    case Opcode::SignalPropertyScoped:
      signal_property_scoped(i, instruction.as<ins::SignalPropertyScoped>());
      return false;
    case Opcode::DriverRead:
      driver_read(i, instruction.as<ins::DriverRead>());
      return false;
    case Opcode::DriverReadScalar:
      driver_read_scalar(i, instruction.as<ins::DriverReadScalar>());
      return false;
    case Opcode::ScheduleTransactionsScalar:
      schedule_transactions_scalar(i, instruction.as<ins::ScheduleTransactionsScalar>());
      return false;
    case Opcode::ScheduleTransactionsScalarScoped:
      schedule_transactions_scoped(i, instruction.as<ins::ScheduleTransactionsScalarScoped>());
      return false;
    case Opcode::CheckFact: {
      const auto& check = instruction.as<ins::CheckFact>();
      Label done = cc_.newLabel();
      Label slow = cc_.newLabel();
      x86::Gp left = read(check.value);
      cc_.cmp(left, read(check.expected));
      cc_.jne(slow);
      cold_paths_.push_back([this, i, slow, done] {
        cc_.bind(slow);
        interpret(i);
        cc_.jmp(done);
      });
      cc_.bind(done);
      return false;
    }
    case Opcode::ResetTsp: {
      reset_temp_top();
      return false;
    }
    case Opcode::Call:
      call(i, instruction.as<ins::Call>());
      return false;
    case Opcode::LoadFramePointer:
      define(instruction.as<ins::LoadFramePointer>().result.value, frame_slot_address(0));
      return false;
    case Opcode::OffsetPointer:
      offset_pointer(i, instruction.as<ins::OffsetPointer>());
      return false;
    case Opcode::Copy:
      copy(i, instruction.as<ins::Copy>());
      return false;
    case Opcode::Concatenate:
      concatenate(i, instruction.as<ins::Concatenate>());
      return false;
    case Opcode::CallPredefined1sTo1c:
      scalar_image(i, instruction.as<ins::CallPredefined1sTo1c>());
      return false;
    case Opcode::CallIeee:
      call_ieee(i, instruction.as<ins::CallIeee>());
      return false;
    case Opcode::IndexLookup:
      index_lookup(i, instruction.as<ins::IndexLookup>());
      return false;
    case Opcode::IndexLookupScalar:
      index_lookup_scalar(i, instruction.as<ins::IndexLookupScalar>());
      return false;
    case Opcode::ConstantLookup:
      constant_lookup(instruction.as<ins::ConstantLookup>());
      return false;
    case Opcode::Allocate: {
      const auto& allocate_instruction = instruction.as<ins::Allocate>();
      allocate(i, allocate_instruction.layout, nullptr, allocate_instruction.result);
      return false;
    }
    case Opcode::AllocateFrom: {
      const auto& allocate_instruction = instruction.as<ins::AllocateFrom>();
      allocate(i, allocate_instruction.source.layout, &allocate_instruction.source.base,
               allocate_instruction.result);
      return false;
    }
    case Opcode::CreateArrayLayout:
      create_array_layout(i, instruction.as<ins::CreateArrayLayout>());
      return false;
    case Opcode::CreateRecordLayout:
      create_record_layout(i, instruction.as<ins::CreateRecordLayout>());
      return false;
    case Opcode::Deallocate:
      deallocate(instruction.as<ins::Deallocate>());
      return false;
    case Opcode::AllocationLookup:
      allocation_lookup(i, instruction.as<ins::AllocationLookup>());
      return false;
    case Opcode::ConstantLookupScalar:
      constant_lookup_scalar(i, instruction.as<ins::ConstantLookupScalar>());
      return false;
    case Opcode::SliceLookup:
      if (!slice_lookup(i, instruction.as<ins::SliceLookup>())) interpret(i);
      return false;
    case Opcode::LayoutSize:
      layout_size(i, instruction.as<ins::LayoutSize>());
      return false;
    case Opcode::InnerLayout:
      inner_layout(i, instruction.as<ins::InnerLayout>());
      return false;
    case Opcode::DefaultInit:
      default_init(i, instruction.as<ins::DefaultInit>());
      return false;
    case Opcode::ReserveTsp:
      reserve_tsp(i, instruction.as<ins::ReserveTsp>());
      return false;
    case Opcode::Fill:
      fill(i, instruction.as<ins::Fill>());
      return false;
    case Opcode::FillScalar:
      fill_scalar(i, instruction.as<ins::FillScalar>());
      return false;
    case Opcode::CallPredefined2cTo1s:
      composite_binary(i, instruction.as<ins::CallPredefined2cTo1s>());
      return false;
    case Opcode::CheckCompositeSubtype:
      check_composite_subtype(i, instruction.as<ins::CheckCompositeSubtype>());
      return false;
    case Opcode::CallPredefined0sTo1s:
      predefined_nullary(i, instruction.as<ins::CallPredefined0sTo1s>());
      return false;
    case Opcode::VariableLookup:
      if (!variable_lookup(i, instruction.as<ins::VariableLookup>())) interpret(i);
      return false;
    case Opcode::SignalIdLookup: {
      const auto& lookup = instruction.as<ins::SignalIdLookup>();
      if (!composite_lookup(i, lookup.signal, lookup.result, lookup.value_layout, false)) interpret(i);
      return false;
    }
    case Opcode::DriverIdLookup: {
      const auto& lookup = instruction.as<ins::DriverIdLookup>();
      if (!composite_lookup(i, lookup.prefix, lookup.result, lookup.value_layout, true)) interpret(i);
      return false;
    }
    case Opcode::SignalProperty:
      signal_property_composite(i, instruction.as<ins::SignalProperty>());
      return false;
    case Opcode::ScheduleTransactions:
      schedule_transactions(i, instruction.as<ins::ScheduleTransactions>());
      return false;
    case Opcode::ScheduleSignalValues:
      schedule_signal_values(i, instruction.as<ins::ScheduleSignalValues>());
      return false;
    case Opcode::ScheduleTransactionsScoped: {
      // The lookup, then the schedule on the view it left. A slow path of either runs the whole instruction,
      // so the lookup's skips the schedule.
      const auto& fused = instruction.as<ins::ScheduleTransactionsScoped>();
      Label end = cc_.newLabel();
      if (!composite_lookup(i, fused.prefix, fused.id_result, std::nullopt, true, &end)) {
        interpret(i);
        return false;
      }
      mir::CompositeSource view{mir::ScalarSource::local(fused.id_result.base),
                                mir::ScalarSource::local(fused.id_result.layout)};
      schedule_transactions(i, ins::ScheduleTransactions{view, fused.transactions, fused.delay_mechanism,
                                                         fused.element_access, fused.site});
      cc_.bind(end);
      return false;
    }
    case Opcode::Return:
      if (kind_ != Kind::Function) invariant("a Return in a native process");
      function_return();
      return true;
    case Opcode::Wait:
      if (waiting()) {
        waiting_wait(i);
        return true;
      }
      if (kind_ != Kind::Process) invariant("Wait in a native function");
      process_wait(i);
      return true;
    case Opcode::EnvControl:
      if (kind_ != Kind::Process) invariant("EnvControl in a native function");
      process_stop(i, instruction.as<ins::EnvControl>());
      return true;
    // A loop's yield point needs no code: the loop's head tests the stop request.
    case Opcode::YieldPoint:
    case Opcode::EnterNative:
      return false;
    case Opcode::ExecutionError:
    case Opcode::Invalid:
      interpret(i);
      cc_.jmp(error_exit_);
      return true;
    default:
      if (mir::opcode_number(instruction.opcode()) >= mir::OPCODE_COUNT)
        invariant("an instruction of an unknown kind");
      interpret(i);
      return false;
  }
}

void Translator::branch_on(const x86::Gp& value, bool negated, std::uint32_t target) {
  cc_.test(value, value);
  if (negated)
    cc_.jz(target_label(target));
  else
    cc_.jnz(target_label(target));
}

x86::Gp Translator::native_address(const mir::ScalarSource& source, const Label& slow) {
  if (source.is_local() && std::find(allocator_addresses_.begin(), allocator_addresses_.end(),
                                     source.local_index().value) != allocator_addresses_.end())
    return allocator_pointer(read(source), slow);
  return native_pointer(read(source), slow);
}

// native_pointer for an address expected in the allocator's region: the tag is only tested, so that the
// base is read beside the offset rather than after the tag; another region goes to `slow`.
x86::Gp Translator::allocator_pointer(const x86::Gp& segmented, const Label& slow) {
  static_assert(static_cast<unsigned>(memory::Segment::Allocator) == 1,
                "the allocator's base is the first of the native context's region bases");
  x86::Gp address = temp64();
  cc_.mov(address, segmented);
  x86::Gp tag = temp64();
  cc_.mov(tag, address);
  cc_.shr(tag, memory::SEGMENT_SHIFT);
  cc_.cmp(tag.r32(), 1);
  cc_.jne(slow);
  cc_.btr(address, imm(memory::SEGMENT_SHIFT));
  cc_.add(address, x86::qword_ptr(context_, 8));
  return address;
}

void Translator::track_allocator_addresses(const mir::Instruction& instruction) {
  std::optional<std::uint32_t> found;
  if (const auto* lookup = instruction.get_if<ins::AllocationLookup>()) found = lookup->result.base.value;
  if (const auto* offset = instruction.get_if<ins::OffsetPointer>();
      offset && offset->base.is_local() &&
      std::find(allocator_addresses_.begin(), allocator_addresses_.end(), offset->base.local_index().value) !=
          allocator_addresses_.end())
    found = offset->result.value;
  optimize::writes(instruction, [&](mir::LocalIndex l) { std::erase(allocator_addresses_, l.value); });
  if (found) allocator_addresses_.push_back(*found);
}

x86::Gp Translator::native_pointer(const x86::Gp& segmented, const Label& slow) {
  x86::Gp address = temp64();
  cc_.mov(address, segmented);
  x86::Gp tag = temp64();
  cc_.mov(tag, address);
  cc_.shr(tag, 56);
  cc_.lea(tag.r32(), x86::dword_ptr(tag, -1));
  cc_.cmp(tag.r32(), 5);
  cc_.ja(slow);
  x86::Gp mask = temp64();
  cc_.mov(mask, OFFSET_MASK);
  cc_.and_(address, mask);
  cc_.add(address, x86::qword_ptr(context_, tag, 3, 8));
  return address;
}

void Translator::load(std::uint32_t i, const ins::Load& load) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp pointer = native_address(load.source_address, slow);
  x86::Gp value = load_value(load.source_type, pointer);
  define(load.result.value, value);
  cold_paths_.push_back([this, i, slow, done] {
    cc_.bind(slow);
    interpret(i);
    cc_.jmp(done);
  });
  cc_.bind(done);
}

x86::Gp Translator::load_value(mir::AccessType type, const x86::Gp& pointer) {
  x86::Gp value = temp64();
  switch (type) {
    case mir::AccessType::U8:
      cc_.movzx(value.r32(), x86::byte_ptr(pointer));
      break;
    case mir::AccessType::I8:
      cc_.movsx(value, x86::byte_ptr(pointer));
      break;
    case mir::AccessType::U16:
      cc_.movzx(value.r32(), x86::word_ptr(pointer));
      break;
    case mir::AccessType::I16:
      cc_.movsx(value, x86::word_ptr(pointer));
      break;
    case mir::AccessType::U32:
      cc_.mov(value.r32(), x86::dword_ptr(pointer));
      break;
    case mir::AccessType::I32:
      cc_.movsxd(value, x86::dword_ptr(pointer));
      break;
    default:
      cc_.mov(value, x86::qword_ptr(pointer));
      break;
  }
  return value;
}

void Translator::store(std::uint32_t i, const ins::Store& store) {
  Label slow = cc_.newLabel();
  Label done = cc_.newLabel();
  x86::Gp pointer = native_address(store.target_address, slow);
  x86::Gp value = read_register(store.source.value);
  switch (store.target_type) {
    case mir::AccessType::U8:
    case mir::AccessType::I8:
      cc_.mov(x86::byte_ptr(pointer), value.r8());
      break;
    case mir::AccessType::U16:
    case mir::AccessType::I16:
      cc_.mov(x86::word_ptr(pointer), value.r16());
      break;
    case mir::AccessType::U32:
    case mir::AccessType::I32:
      cc_.mov(x86::dword_ptr(pointer), value.r32());
      break;
    default:
      cc_.mov(x86::qword_ptr(pointer), value);
      break;
  }
  cold_paths_.push_back([this, i, slow, done] {
    cc_.bind(slow);
    interpret(i);
    cc_.jmp(done);
  });
  cc_.bind(done);
}

void Translator::call(std::uint32_t i, const ins::Call& call) {
  if (!call.function.is_immediate()) invariant("a call through a local");
  auto callee = static_cast<std::uint32_t>(call.function.immediate_word());
  if (callee == 0xFFFFFFFFu || callee >= module_.functions.size())
    invariant("a call names a function of the table");
  std::uint32_t argument_count = static_cast<std::uint32_t>(call.arguments.size());
  std::uint32_t result_count = static_cast<std::uint32_t>(call.results.size());
  x86::Mem arguments = stack_area(std::max<std::uint32_t>(argument_count, 1) * 8);
  x86::Mem results = stack_area(std::max<std::uint32_t>(result_count, 1) * 8);
  for (std::uint32_t k = 0; k < argument_count; ++k) {
    x86::Mem word = arguments;
    word.addOffset(8 * k);
    word.setSize(8);
    cc_.mov(word, read(call.arguments[k]));
  }
  if (call.scope) {
    x86::Gp scope = read(*call.scope);
    cc_.mov(x86::dword_ptr(context_, SCOPE), scope.r32());
  }
  // A call from user code into a built-in library names its site, at which the errors raised below it are
  // reported, for the time of the call.
  bool names_site = call.site && !runtime::interpreter::runs_built_in_code(module_, function_id_) &&
                    runtime::interpreter::runs_built_in_code(module_, runtime::module::id_of(callee));
  if (calls_waiting(callee)) {
    waiting_call(i, call, arguments, results);
    return;
  }
  if (calls_interpreted(callee)) {
    x86::Gp argument_pointer = temp_pointer();
    x86::Gp result_pointer = temp_pointer();
    cc_.lea(argument_pointer, arguments);
    cc_.lea(result_pointer, results);
    x86::Gp index = constant_word(callee);
    x86::Gp site = constant_word(names_site ? call.site.value : 0);
    x86::Gp forbids = constant_word(entry_.forbids_wait_in_callees ? 1 : 0);
    x86::Gp status = call_suspending(index, argument_pointer, result_pointer, site, forbids);
    if (call.scope) cc_.mov(x86::dword_ptr(context_, SCOPE), scope());
    interpreted_call_end(i, call, status, true);
    call_results(call, results);
    return;
  }
  x86::Gp table = temp_pointer();
  x86::Gp target = temp_pointer();
  cc_.mov(table, x86::qword_ptr(context_, INSTALLED));
  cc_.mov(target, x86::qword_ptr(table, static_cast<std::int32_t>(8 * callee)));
  x86::Gp argument_pointer = temp_pointer();
  x86::Gp result_pointer = temp_pointer();
  cc_.lea(argument_pointer, arguments);
  cc_.lea(result_pointer, results);
  x86::Gp status = temp32();
  x86::Gp saved_site;
  if (names_site) {
    saved_site = new_uint32(cc_);
    cc_.mov(saved_site, x86::dword_ptr(context_, CALL_SITE));
    cc_.mov(x86::dword_ptr(context_, CALL_SITE), call.site.value);
  }
  InvokeNode* invoke = nullptr;
  cc_.invoke(&invoke, target, function_signature());
  invoke->setArg(0, context_);
  invoke->setArg(1, argument_pointer);
  invoke->setArg(2, result_pointer);
  invoke->setRet(0, status);
  if (names_site) cc_.mov(x86::dword_ptr(context_, CALL_SITE), saved_site);
  if (call.scope) cc_.mov(x86::dword_ptr(context_, SCOPE), scope());
  cc_.test(status, status);
  cc_.jnz(error_exit_);
  call_results(call, results);
}

void Translator::call_results(const ins::Call& call, const x86::Mem& results) {
  for (std::uint32_t k = 0; k < call.results.size(); ++k) {
    x86::Mem word = results;
    word.addOffset(8 * k);
    word.setSize(8);
    x86::Gp value = temp64();
    cc_.mov(value, word);
    define(call.results[k].value, value);
  }
}

void Translator::interpreted_call_end(std::uint32_t i, const ins::Call& call, const x86::Gp& status,
                                      bool keep) {
  Label returned = cc_.newLabel();
  cc_.test(status, status);
  cc_.jz(returned);
  cc_.cmp(status, 1);
  cc_.je(error_exit_);
  const std::uint32_t target = resume_index(i);
  if (keep) {
    for (std::uint32_t r : kept_across(target)) {
      bool result = std::any_of(call.results.begin(), call.results.end(),
                                [&](const mir::LocalIndex& l) { return l.value == r; });
      if (!result) cc_.mov(frame_word(r), variable(r));
    }
  }
  cc_.mov(x86::dword_ptr(context_, RESUME), decoded_.offset(target) | CALL_RESUME_TAG);
  // 2 (waited) ends as a wait that a helper armed, 3 (stopped) as the process's own stop.
  static_assert(runtime::interpreter::native::NATIVE_WAITED == 2 - 5 &&
                runtime::interpreter::native::NATIVE_STOPPED == 3 - 5);
  x86::Gp result = new_int32(cc_);
  cc_.lea(result, x86::ptr(status, -5));
  cc_.ret(result);
  cc_.bind(returned);
}

void Translator::resume_interpreted_call(std::uint32_t target) {
  TAVIK_ASSERT(target > 0 && interpreted_call_at(target - 1), "an interpreted call resumes past itself");
  const auto& call = decoded_.instruction(target - 1).as<ins::Call>();
  for (std::uint32_t r : kept_across(target)) {
    bool result = std::any_of(call.results.begin(), call.results.end(),
                              [&](const mir::LocalIndex& l) { return l.value == r; });
    if (!result) cc_.mov(variable(r), frame_word(r));
  }
  x86::Mem results =
      stack_area(std::max<std::uint32_t>(static_cast<std::uint32_t>(call.results.size()), 1) * 8);
  x86::Gp status = resume_call(results);
  interpreted_call_end(target - 1, call, status, false);
  call_results(call, results);
  cc_.jmp(target_label(target));
}

void Translator::function_return() {
  for (std::uint32_t k = 0; k < entry_.results; ++k) {
    std::uint32_t r = entry_.parameters + k;
    cc_.mov(x86::qword_ptr(results_, frame_offset(k)), read_register(r));
  }
  if (keeps_mark_) cc_.mov(x86::dword_ptr(context_, MARK), saved_mark_);
  x86::Gp done = temp32();
  cc_.xor_(done, done);
  cc_.ret(done);
}

void Translator::keep_for_resume(std::uint32_t i) {
  if (!keeps_frame_) return;
  std::uint32_t target = resume_index(i);
  for (std::uint32_t r : kept_across(target)) cc_.mov(frame_word(r), variable(r));
  cc_.mov(x86::dword_ptr(context_, RESUME), target == 0 ? 0 : decoded_.offset(target));
  // Durable reservations of a process that keeps its frame (its variables' storage) stay below the mark;
  // the temporaries of one that starts again at each activation end with the activation, where its entry
  // empties the temp stack.
  reset_temp_top();
}

void Translator::process_stop(std::uint32_t i, const ins::EnvControl& control) {
  TAVIK_ASSERT(keeps_frame_, "a process that stops itself keeps its frame");
  x86::Gp finish = temp32();
  cc_.mov(finish, control.action == mir::EnvControlAction::Finish ? 1 : 0);
  x86::Gp status = read(control.status);
  InvokeNode* invoke =
      invoke_helper(ENV_CONTROL, FuncSignatureT<void, std::uint32_t, std::uint64_t>(CallConvId::kHost));
  invoke->setArg(0, finish);
  invoke->setArg(1, status);
  keep_for_resume(i);
  x86::Gp result = new_int32(cc_);
  cc_.mov(result, runtime::interpreter::native::NATIVE_STOPPED);
  cc_.ret(result);
}

void Translator::process_wait(std::uint32_t i) {
  const std::uint32_t* code = entry_.code.code_pointer();
  // The timeout and the signals of the wait's own go to the record, for the suspension to arm.
  const auto& triggers = decoded_.instruction(i).get_if<ins::Wait>()->triggers;
  std::uint32_t timeout_kind = 0;
  if (triggers.timeout) {
    timeout_kind = triggers.timeout->kind == mir::WaitTimeout::Kind::Relative ? 1 : 2;
    cc_.mov(x86::qword_ptr(context_, WAIT_TIMEOUT), read(triggers.timeout->time));
    cc_.mov(x86::dword_ptr(context_, WAIT_SITE), code[decoded_.offset(i) + 5]);
  }
  const std::uint32_t index = ~code[decoded_.offset(i) + 4];
  if (index >= runtime::interpreter::native::NATIVE_WAIT_ARMED - 3)
    invariant("a native process waits at a site of an index below 2^31 - 3");
  if (triggers.dynamic &&
      (!triggers.dynamic->composites.empty() ||
       triggers.dynamic->scalars.size() > runtime::interpreter::native::NATIVE_WAIT_SIGNALS)) {
    wait_through_helper(i, index, timeout_kind, *triggers.dynamic);
    return;
  }
  keep_for_resume(i);
  std::uint32_t signal_count = 0;
  if (triggers.dynamic) {
    for (const mir::ScalarSource& signal : triggers.dynamic->scalars) {
      cc_.mov(x86::dword_ptr(context_, WAIT_SIGNALS + 4 * static_cast<std::int32_t>(signal_count)),
              read(signal).r32());
      ++signal_count;
    }
  }
  // A wait on its site's static sensitivity alone writes neither word: its result tells the suspension so.
  const bool armed = timeout_kind != 0 || signal_count != 0;
  if (armed) {
    cc_.mov(x86::dword_ptr(context_, WAIT_TIMEOUT_KIND), timeout_kind);
    cc_.mov(x86::dword_ptr(context_, WAIT_SIGNAL_COUNT), signal_count);
  }
  x86::Gp result = new_int32(cc_);
  using runtime::interpreter::native::NATIVE_STARTS_AGAIN;
  using runtime::interpreter::native::NATIVE_WAIT_ARMED;
  cc_.mov(result, static_cast<std::int32_t>(armed           ? index | NATIVE_WAIT_ARMED
                                            : starts_again_ ? index | NATIVE_STARTS_AGAIN
                                                            : index));
  cc_.ret(result);
}

void Translator::wait_through_helper(std::uint32_t i, std::uint32_t index, std::uint32_t timeout_kind,
                                     const mir::Signals& signals) {
  const auto scalars = static_cast<std::uint32_t>(signals.scalars.size());
  const auto composites = static_cast<std::uint32_t>(signals.composites.size());
  if (scalars > 0xFFFF || composites > 0xFFFF) invariant("a wait names fewer than 2^16 signals of each kind");
  x86::Mem words = stack_area(std::max<std::uint32_t>(scalars + 2 * composites, 1) * 8);
  std::int32_t at = 0;
  auto store = [&](const mir::ScalarSource& source) {
    x86::Mem word = words;
    word.addOffset(at);
    word.setSize(8);
    cc_.mov(word, read(source));
    at += 8;
  };
  for (const mir::ScalarSource& signal : signals.scalars) store(signal);
  for (const mir::CompositeSource& signal : signals.composites) {
    store(signal.base);
    store(signal.layout);
  }
  cc_.mov(x86::dword_ptr(context_, WAIT_TIMEOUT_KIND), timeout_kind);
  x86::Gp word_pointer = temp_pointer();
  cc_.lea(word_pointer, words);
  x86::Gp counts = constant_word(scalars | composites << 16);
  x86::Gp site = constant_word(index);
  x86::Gp status = temp32();
  InvokeNode* invoke = invoke_helper(
      WAIT_ON_SIGNALS,
      FuncSignatureT<std::uint32_t, void*, void*, std::uint32_t, std::uint32_t>(CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, word_pointer);
  invoke->setArg(2, counts.r32());
  invoke->setArg(3, site.r32());
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(error_exit_);
  if (waiting()) {
    const std::uint32_t target = resume_index(i);
    for (std::uint32_t r : kept_across(target)) cc_.mov(frame_word(r), variable(r));
    // A wait drops the temporaries of the function's own, as the interpreter's does.
    reset_temp_top();
    waiting_suspend(decoded_.offset(target));
    return;
  }
  keep_for_resume(i);
  x86::Gp result = new_int32(cc_);
  cc_.mov(result, runtime::interpreter::native::NATIVE_WAITED);
  cc_.ret(result);
}

void Translator::interpret_at(const x86::Gp& offset) {
  x86::Gp locals = constant_word(entry_.locals);
  x86::Gp function = constant_word(~function_id_);
  x86::Gp status = temp32();
  InvokeNode* invoke = invoke_helper(
      INTERPRET_ONE, FuncSignatureT<std::uint32_t, void*, void*, std::uint32_t, std::uint32_t, std::uint32_t>(
                         CallConvId::kHost));
  invoke->setArg(0, context_);
  invoke->setArg(1, frame_);
  invoke->setArg(2, locals.r32());
  invoke->setArg(3, function.r32());
  invoke->setArg(4, offset.r32());
  invoke->setRet(0, status);
  cc_.test(status, status);
  cc_.jnz(error_exit_);
}

void Translator::interpret(std::uint32_t i) {
  const mir::Instruction& instruction = decoded_.instruction(i);
  std::vector<std::uint32_t> spill;
  std::vector<std::uint32_t> reload;
  optimize::reads(instruction, [&](mir::LocalIndex l) { spill.push_back(l.value); });
  // A block-local variable that the instruction only writes may not be set yet.
  optimize::writes(instruction, [&](mir::LocalIndex l) {
    if (!is_variable(l.value) || !pooled_variable(l.value)) spill.push_back(l.value);
    reload.push_back(l.value);
  });
  for (auto* list : {&spill, &reload}) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
  for (std::uint32_t r : spill)
    if (is_variable(r)) cc_.mov(frame_word(r), variable(r));
  interpret_at(constant_word(decoded_.offset(i)));
  for (std::uint32_t r : reload)
    if (is_variable(r)) cc_.mov(variable(r), frame_word(r));
}

namespace {

// Serializes the code with the cold code (which move_cold_code moved behind the epilogue, up to the end of
// its function) in `section` apart from the rest: one pass without it, then one of it alone before the end
// of the function, which the node list holds alone afterwards.
Error serialize_apart(x86::Compiler& cc, const ColdCode& cold, x86::Assembler& assembler, Section& section) {
  LabelNode* first = nullptr;
  ASMJIT_PROPAGATE(cc.labelNodeOf(&first, cold.start));
  std::vector<BaseNode*> nodes;
  for (BaseNode* node = first; node != nullptr && node != cold.function->endNode(); node = node->next())
    nodes.push_back(node);
  if (nodes.empty() || nodes.back()->next() != cold.function->endNode())
    invariant("the cold code ends its function");
  BaseNode* end = cold.function->endNode();
  if (cc.lastNode() != end || cc.firstNode() == nodes.front()) return DebugUtils::errored(kErrorInvalidState);
  cc.removeNodes(nodes.front(), nodes.back());
  ASMJIT_PROPAGATE(cc.serializeTo(&assembler));
  cc.removeNodes(cc.firstNode(), end->prev());
  for (BaseNode* node : nodes) {
    node->_prev = nullptr;
    node->_next = nullptr;
    cc.addBefore(node, end);
  }
  ASMJIT_PROPAGATE(assembler.section(&section));
  return cc.serializeTo(&assembler);
}

// A 32-bit displacement in one section to a label of the other, which the assembler leaves to be resolved
// once the sections are laid out.
struct CrossLink {
  std::uint32_t from_section = 0;
  std::uint64_t field = 0;  // offset of the displacement in its section
  std::uint32_t to_section = 0;
  std::uint64_t target = 0;  // offset of the label in its section
  std::int64_t addend = 0;
};

// The links between the sections; false for any other kind of link or one to an unbound label.
bool cross_links(const CodeHolder& code, std::vector<CrossLink>& links) {
  for (const LabelEntry* label : code.labelEntries()) {
    for (const LabelLink* link = label->links(); link != nullptr; link = link->next) {
      const OffsetFormat& format = link->format;
      if (!label->isBound() || link->relocId != Globals::kInvalidId ||
          format.type() != OffsetType::kSignedOffset || format.valueSize() != 4 || format.regionSize() != 4 ||
          format.valueOffset() != 0 || link->sectionId == label->section()->id())
        return false;
      links.push_back({link->sectionId, link->offset, label->section()->id(), label->offset(), link->rel});
    }
  }
  return true;
}

// Notes where each link's displacement lies, once the sections are laid out and the links resolved; false
// when a displacement is not the one the layout gives.
bool place_cross_links(const CodeHolder& code, std::span<const CrossLink> links,
                       install::CompiledCode& compiled) {
  for (const CrossLink& link : links) {
    const Section* from = code.sectionById(link.from_section);
    const Section* to = code.sectionById(link.to_section);
    bool from_cold = link.from_section != code.textSection()->id();
    const std::vector<std::uint8_t>& bytes = from_cold ? compiled.cold : compiled.bytes;
    if (link.field + 4 > bytes.size()) return false;
    std::int32_t displacement = 0;
    std::memcpy(&displacement, bytes.data() + link.field, 4);
    std::int64_t expected = static_cast<std::int64_t>(to->offset() + link.target) -
                            static_cast<std::int64_t>(from->offset() + link.field) + link.addend;
    if (displacement != expected) return false;
    (from_cold ? compiled.to_hot : compiled.to_cold).push_back(static_cast<std::uint32_t>(link.field));
  }
  return true;
}

// The register allocator's liveness keeps a few bits per block and virtual register, so its memory grows with
// their product, and its dominator search with the square of the blocks on long chains: a straight run of
// thousands of concatenations or additions would take gigabytes or minutes. The bounds lie far above any
// unit of real designs (below a thousand labels and a million for the product); a unit past them stays
// interpreted.
constexpr std::uint64_t MAX_LABELS = std::uint64_t{1} << 15;
constexpr std::uint64_t MAX_LABELS_TIMES_REGISTERS = std::uint64_t{1} << 26;

bool too_large_to_allocate(const CodeHolder& code, const x86::Compiler& cc) {
  std::uint64_t labels = code.labelCount();
  return labels > MAX_LABELS || labels * cc.virtRegs().size() > MAX_LABELS_TIMES_REGISTERS;
}

// Runs the code generator over one unit, its cold code laid out last; the bytes are position independent.
template <class Build>
util::Result<install::CompiledCode, std::string> generate(Build build) {
  CodeHolder code;
  code.init(Environment::host());
  CodeErrors errors;
  code.setErrorHandler(&errors);
  x86::Compiler cc(&code);
  Section* cold_section = nullptr;
  errors.note(code.newSection(&cold_section, ".cold", SIZE_MAX, SectionFlags::kExecutable, 16));
  std::optional<ColdCode> cold = build(cc);
  if (errors.first == kErrorOk && too_large_to_allocate(code, cc))
    return util::Err("code generator: " + std::to_string(code.labelCount()) + " labels and " +
                     std::to_string(cc.virtRegs().size()) + " virtual registers are too many to allocate");
  if (errors.first == kErrorOk) errors.note(cc.runPasses());
  if (errors.first == kErrorOk) {
    if (cold) {
      move_cold_code(cc, *cold);
      drop_jumps_to_next(cc, cold->function);
      if (cold->frame_in_cold) frame_in_cold_code(cc, *cold);
      shorten_jumps(cc, *cold);
    }
    x86::Assembler assembler(&code);
    assembler.addEncodingOptions(cc.encodingOptions());
    assembler.addDiagnosticOptions(cc.diagnosticOptions());
    errors.note(cold ? serialize_apart(cc, *cold, assembler, *cold_section) : cc.serializeTo(&assembler));
  }
  if (errors.first != kErrorOk) return util::Err("code generator: " + errors.text);
  install::CompiledCode compiled;
  std::vector<CrossLink> links;
  if (!cross_links(code, links))
    return util::Err(std::string("code generator: the code refers outside itself"));
  code.flatten();
  code.resolveUnresolvedLinks();
  if (code.hasUnresolvedLinks() || code.hasAddressTable() || code.sectionCount() != 2)
    return util::Err(std::string("code generator: the code refers outside itself"));
  for (const RelocEntry* relocation : code.relocEntries()) {
    if (relocation->relocType() != RelocType::kNone)
      return util::Err(std::string("unsupported relocation of the code generator"));
  }
  const CodeBuffer& buffer = code.textSection()->buffer();
  compiled.bytes.assign(buffer.data(), buffer.data() + buffer.size());
  compiled.alignment = 16;
  const CodeBuffer& cold_buffer = cold_section->buffer();
  compiled.cold.assign(cold_buffer.data(), cold_buffer.data() + cold_buffer.size());
  compiled.cold_distance = cold_section->offset();
  if (!place_cross_links(code, links, compiled))
    return util::Err(std::string("code generator: a displacement between the code and its cold code"));
  return compiled;
}

const runtime::module::FunctionEntry& entry_of(const runtime::module::Module& module,
                                               std::uint32_t function_id) {
  std::uint32_t index = ~function_id;
  if (index >= module.functions.size()) invariant("fn" + std::to_string(index) + " is in the function table");
  return module.functions.entries()[index];
}

util::Result<install::CompiledCode, std::string> translate_whole(const runtime::module::Module& module,
                                                                 std::uint32_t function_id, bool process) {
  const runtime::module::FunctionEntry& entry = entry_of(module, function_id);
  blocks::DecodedFunction decoded = blocks::decode_function(entry.code);
  if (std::optional<std::string> message = native_eligibility_error(module, entry, decoded, process))
    return util::Err(std::move(*message));
  FunctionFacts facts = function_facts(entry, decoded);
  return generate([&](x86::Compiler& cc) {
    Translator translator(cc, module, function_id, entry, decoded, facts,
                          process ? Kind::Process : Kind::Function, nullptr);
    return std::optional<ColdCode>(translator.translate());
  });
}

}  // namespace

std::optional<std::string> native_eligibility_error(const runtime::module::Module& module,
                                                    const runtime::module::FunctionEntry& entry,
                                                    const blocks::DecodedFunction& decoded, bool process) {
  if (!process && !entry.native_eligible && !entry.native_waiting)
    return "the function is not native-eligible";
  if (process && !entry.native_process) return "the function is not a native process";
  std::size_t count = decoded.instructions.size();
  // The code's last instruction is the encoder's Invalid sentinel, which no run reaches.
  if (count != 0 && decoded.instruction(static_cast<std::uint32_t>(count - 1)).opcode() == Opcode::Invalid)
    --count;
  for (std::size_t i = 0; i < count; ++i) {
    const mir::Instruction& instruction = decoded.instructions[i].second;
    Opcode op = instruction.opcode();
    bool waits = op == Opcode::EnvControl || (op == Opcode::Wait && !entry.native_waiting);
    if (op == Opcode::Invalid || (waits && !process)) {
      return std::string(mir::opcode_name(op)) + " in a native function (" + mir::to_text(instruction) + ")";
    }
    if (op == Opcode::Return && process)
      return "a Return in a native process (" + mir::to_text(instruction) + ")";
    if (const auto* call = instruction.get_if<ins::Call>()) {
      if (!call->function.is_immediate()) return "a call through a local (" + mir::to_text(instruction) + ")";
      auto callee = static_cast<std::uint32_t>(call->function.immediate_word());
      if (callee == 0xFFFFFFFFu || callee >= module.functions.size())
        return "a call of a function outside the table (" + mir::to_text(instruction) + ")";
      // A process calls a function without native code on the interpreter.
      const runtime::module::FunctionEntry& called = module.functions.entries()[callee];
      if (!called.native_eligible && !(process && called.is_defined()) &&
          !(entry.native_waiting && called.native_waiting))
        return "a call of a function that is not native-eligible (" + mir::to_text(instruction) + ")";
    }
  }
  return std::nullopt;
}

util::Result<install::CompiledCode, std::string> translate_function(const runtime::module::Module& module,
                                                                    std::uint32_t function_id) {
  return translate_whole(module, function_id, false);
}

util::Result<install::CompiledCode, std::string> translate_process(const runtime::module::Module& module,
                                                                   std::uint32_t function_id) {
  return translate_whole(module, function_id, true);
}

util::Result<install::CompiledCode, std::string> translate_wrapper(const runtime::module::Module& module,
                                                                   std::uint32_t function_id) {
  std::uint32_t index = ~function_id;
  entry_of(module, function_id);
  return generate([&](x86::Compiler& cc) {
    FuncNode* function = cc.addFunc(function_signature());
    function->frame().setPreservedFP();
    x86::Gp context = new_pointer(cc);
    x86::Gp arguments = new_pointer(cc);
    x86::Gp results = new_pointer(cc);
    function->setArg(0, context);
    function->setArg(1, arguments);
    function->setArg(2, results);
    x86::Gp table = new_pointer(cc);
    x86::Gp target = new_pointer(cc);
    cc.mov(table, x86::qword_ptr(context, INSTALLED));
    cc.mov(target, x86::qword_ptr(table, static_cast<std::int32_t>(8 * index)));
    x86::Gp status = new_uint32(cc);
    InvokeNode* invoke = nullptr;
    cc.invoke(&invoke, target, function_signature());
    invoke->setArg(0, context);
    invoke->setArg(1, arguments);
    invoke->setArg(2, results);
    invoke->setRet(0, status);
    cc.ret(status);
    cc.endFunc();
    return std::optional<ColdCode>();
  });
}

util::Result<install::CompiledCode, std::string> translate_region(const runtime::module::Module& module,
                                                                  std::uint32_t function_id,
                                                                  const blocks::DecodedFunction& decoded,
                                                                  const FunctionFacts& facts,
                                                                  const region::RegionDescription& region) {
  const runtime::module::FunctionEntry& entry = entry_of(module, function_id);
  return generate([&](x86::Compiler& cc) {
    Translator translator(cc, module, function_id, entry, decoded, facts, Kind::Region, &region);
    return std::optional<ColdCode>(translator.translate());
  });
}

}  // namespace jit::translate
