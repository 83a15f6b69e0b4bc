// Compiling units and installing their code.
#include "jit/compile/compiler.h"

#include <asmjit/core.h>

#include <algorithm>
#include <chrono>

#include "jit/blocks.h"
#include "jit/list_loop.h"
#include "jit/region.h"
#include "jit/state.h"
#include "jit/translate/translator.h"
#include "mir/code/reader.h"
#include "runtime/interpreter/interpreter_executor.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace jit {

compile::CompilePool* JitCompiler::pool(std::uint32_t threads) {
  std::call_once(pool_once_, [&] {
    auto created =
        compile::CompilePool::create(threads, [](compile::CompileJob& job) { compile::run_job(job); });
    if (created) {
      pool_ = std::move(created).value();
    } else if (events != nullptr) {
      events->emit({COMPILE_TARGET, "no JIT compile pool", {{"error", created.error()}}});
    }
    pool_created_ = true;
  });
  return pool_.get();
}

std::shared_ptr<const DecodedCode> JitCompiler::decoded_for_region(const runtime::module::Module& module,
                                                                   std::uint32_t function_id) {
  {
    std::lock_guard lock(decoded_lock_);
    if (decoded_id_ == function_id) return decoded_;
  }
  const auto& entry = module.functions.entries().at(~function_id);
  blocks::DecodedFunction code = blocks::decode_function(entry.code);
  translate::FunctionFacts facts = translate::function_facts(entry, code);
  auto decoded = std::make_shared<const DecodedCode>(DecodedCode{std::move(code), std::move(facts)});
  std::lock_guard lock(decoded_lock_);
  decoded_id_ = function_id;
  decoded_ = decoded;
  return decoded;
}

std::uint64_t JitCompiler::driver_stub(compile::DriverStub shape) {
  std::call_once(stubs_once_, [&] {
    static constexpr const char* NAMES[compile::DRIVER_STUBS] = {"tavik:driver_stub.delta",
                                                                 "tavik:driver_stub.timed"};
    std::vector<install::CompiledCode> code;
    std::vector<const install::CompiledCode*> pieces;
    std::vector<std::string> names;
    for (std::size_t k = 0; k < compile::DRIVER_STUBS; ++k) {
      auto built = compile::driver_stub_code(static_cast<compile::DriverStub>(k));
      if (!built) {
        if (events != nullptr) events->emit({COMPILE_TARGET, "no driver stub", {{"error", built.error()}}});
        return;
      }
      code.push_back(std::move(built).value());
      names.emplace_back(NAMES[k]);
    }
    for (const install::CompiledCode& piece : code) pieces.push_back(&piece);
    std::lock_guard lock(install_lock);
    auto addresses = install::define_code(install, pieces, names, events);
    if (!addresses) {
      if (events != nullptr) events->emit({COMPILE_TARGET, "no driver stub", {{"error", addresses.error()}}});
      return;
    }
    for (std::size_t k = 0; k < compile::DRIVER_STUBS; ++k) stubs_[k] = (*addresses)[k];
  });
  return stubs_[static_cast<std::size_t>(shape)];
}

namespace compile {

namespace {

using runtime::module::Module;

std::pair<std::string, std::string> number(const char* name, std::uint64_t value) {
  return {name, std::to_string(value)};
}

void emit(const JitCompiler& compiler, std::string message,
          std::vector<std::pair<std::string, std::string>> fields) {
  if (compiler.events != nullptr)
    compiler.events->emit({COMPILE_TARGET, std::move(message), std::move(fields)});
}

JitEntry& function_entry(Module& module, std::uint32_t function_id) {
  return module.jit->function_entries.at(~function_id);
}

void fail_function(Module& module, std::uint32_t function_id) {
  JitEntry& entry = function_entry(module, function_id);
  if (!entry.change_state(EntryState::Counting, EntryState::Failed))
    entry.change_state(EntryState::Queued, EntryState::Failed);
}

std::uint64_t micros_since(std::chrono::steady_clock::time_point start) {
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

void add_statistics(JitCompiler& compiler, const InstallResult& result, std::uint64_t micros) {
  CompileStatistics& s = compiler.statistics;
  s.jobs += 1;
  s.functions += result.functions;
  s.regions += result.regions;
  s.processes += result.processes;
  s.failed += result.failed;
  s.bytes += result.bytes;
  s.process_bytes += result.process_bytes;
  s.micros += micros;
}

std::vector<std::pair<std::string, std::string>> install_fields(const InstallResult& result) {
  return {number("functions", result.functions), number("failed", result.failed),
          number("bytes", result.bytes)};
}

// In mode on, a process that tiers up once the installed process code has reached the budget stays
// interpreted.
bool over_process_budget(const JitCompiler& compiler, const JitState& state) {
  return state.mode == static_cast<std::uint8_t>(Mode::On) &&
         compiler.statistics.process_bytes.load(std::memory_order_relaxed) >= compiler.process_code_budget;
}

}  // namespace

std::uint64_t install_list_loop(JitCompiler& compiler, JitState& state, std::size_t k) {
  TAVIK_ASSERT(k < 4, "a list loop is one of four");
  // A stub for each process of the module, up to a bound past which processes share the last one.
  constexpr std::size_t MOST_STUBS = std::size_t{1} << 20;
  std::size_t processes = 0;
  if (auto module = state.module.lock()) processes = std::min(module->processes.size(), MOST_STUBS);
  auto code = list_loop_code((k & 1) != 0, (k & 2) != 0,
                             runtime::interpreter::InterpreterExecutor::listed_temp_top_offset(),
                             static_cast<std::uint32_t>(processes), STUBBED_LISTS);
  if (!code) {
    state.emit({TARGET, "no native list loop", {{"error", code.error()}}});
    return 0;
  }
  static constexpr const char* NAMES[] = {"tavik:list_loop", "tavik:list_loop.ahead",
                                          "tavik:list_loop.chained", "tavik:list_loop.ahead.chained"};
  const install::CompiledCode* pieces[] = {&*code};
  std::string names[] = {NAMES[k]};
  std::lock_guard lock(compiler.install_lock);
  auto addresses = install::define_code(compiler.install, pieces, names, compiler.events);
  if (!addresses) {
    state.emit({TARGET, "no native list loop", {{"error", addresses.error()}}});
    return 0;
  }
  return (*addresses)[0];
}

std::string piece_name(std::uint32_t function_id, std::string_view suffix) {
  return "tavik:" + function_name(function_id) + std::string(suffix);
}

std::unique_ptr<JitCompiler> create_compiler(JitState& state) {
  if (asmjit::CpuInfo::host().arch() != asmjit::Arch::kX64) {
    state.emit({TARGET, "no JIT compiler", {{"error", "the host is not an x86-64 machine"}}});
    return nullptr;
  }
  return std::make_unique<JitCompiler>(state.events);
}

std::vector<std::uint32_t> callees_of(const Module& module, std::uint32_t function_id) {
  const auto& entry = module.functions.entries().at(~function_id);
  std::vector<std::uint32_t> callees;
  mir::CodeReader reader = mir::code::instruction_offsets(entry.code);
  for (std::size_t i = 0; i < reader.offsets.size(); ++i) {
    if ((entry.code.word(reader.offsets[i]) & 0xFFFF) != mir::opcode_number(mir::Opcode::Call)) continue;
    std::uint32_t operand = entry.code.word(reader.offsets[i] + 1);
    if ((operand & mir::POOL_BIT) == 0) continue;
    auto callee = static_cast<std::uint32_t>(entry.code.pool_entry(operand & ~mir::POOL_BIT));
    if (callee == 0xFFFFFFFFu) continue;
    if (std::find(callees.begin(), callees.end(), ~callee) == callees.end()) callees.push_back(~callee);
  }
  return callees;
}

bool callee_failed(const Module& module, std::uint32_t function_id) {
  for (std::uint32_t callee : callees_of(module, function_id)) {
    std::uint32_t index = ~callee;
    if (index < module.jit->function_entries.size() &&
        module.jit->function_entries[index].current() == EntryState::Failed)
      return true;
  }
  return false;
}

Batch compile_functions(JitCompiler& compiler, Module& module, std::span<const std::uint32_t> roots) {
  std::vector<std::uint32_t> order;
  std::vector<std::uint8_t> visited(module.jit->function_entries.size(), 0);
  auto pending = [&](std::uint32_t id) {
    std::uint32_t index = ~id;
    if (index >= visited.size() || visited[index]) return false;
    EntryState state = module.jit->function_entries[index].current();
    return state == EntryState::Counting || state == EntryState::Queued;
  };
  // Depth first, callees before their callers.
  for (std::uint32_t root : roots) {
    if (!pending(root)) continue;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> stack;
    visited[~root] = 1;
    stack.emplace_back(root, callees_of(module, root));
    while (!stack.empty()) {
      auto& [id, children] = stack.back();
      if (children.empty()) {
        order.push_back(id);
        stack.pop_back();
        continue;
      }
      std::uint32_t child = children.front();
      children.erase(children.begin());
      if (!pending(child)) continue;
      visited[~child] = 1;
      stack.emplace_back(child, callees_of(module, child));
    }
  }
  Batch batch;
  for (std::uint32_t id : order) {
    util::Result<install::CompiledCode, std::string> body =
        callee_failed(module, id) ? util::Err(std::string("a callee failed to compile"))
                                  : translate::translate_function(module, id);
    std::optional<std::string> error;
    if (body) {
      util::Result<install::CompiledCode, std::string> wrapper = translate::translate_wrapper(module, id);
      if (wrapper) {
        batch.functions.push_back({id, std::move(body).value(), std::move(wrapper).value()});
        continue;
      }
      error = "wrapper: " + wrapper.error();
    } else {
      error = body.error();
    }
    emit(compiler, "not compiled", {{"function", function_name(id)}, {"error", *error}});
    ++batch.failed;
    fail_function(module, id);
  }
  // A member of a recursion was translated before a callee of its own that failed later: it goes too, as
  // its call would find no code.
  for (bool dropped = true; dropped;) {
    dropped = false;
    std::erase_if(batch.functions, [&](const FunctionPieces& pieces) {
      if (!callee_failed(module, pieces.function_id)) return false;
      emit(compiler, "not compiled",
           {{"function", function_name(pieces.function_id)}, {"error", "a callee failed to compile"}});
      ++batch.failed;
      fail_function(module, pieces.function_id);
      dropped = true;
      return true;
    });
  }
  return batch;
}

InstallResult install_entries(JitCompiler& compiler, Module& module, std::uint32_t function_id, Batch batch,
                              std::optional<OwnPiece> own) {
  std::lock_guard lock(compiler.install_lock);
  JitState& state = *module.jit;
  std::erase_if(batch.functions, [&](const FunctionPieces& pieces) {
    return function_entry(module, pieces.function_id).current() == EntryState::Compiled;
  });
  InstallResult result;
  result.failed = batch.failed;
  if (batch.functions.empty() && !own) return result;
  std::vector<const install::CompiledCode*> pieces;
  std::vector<std::string> names;
  for (const FunctionPieces& f : batch.functions) {
    pieces.push_back(&f.body);
    pieces.push_back(&f.wrapper);
    names.push_back(piece_name(f.function_id, ""));
    names.push_back(piece_name(f.function_id, ".wrapper"));
  }
  if (own) {
    pieces.push_back(&own->code);
    names.push_back(own->name);
  }
  auto addresses = install::define_code(compiler.install, pieces, names, compiler.events);
  if (!addresses) {
    emit(compiler, "not installed", {{"function", function_name(function_id)}, {"error", addresses.error()}});
    for (const FunctionPieces& f : batch.functions) fail_function(module, f.function_id);
    if (own) mark_failed(state, own->key);
    return result;
  }
  for (std::size_t i = 0; i < batch.functions.size(); ++i) {
    std::uint32_t id = batch.functions[i].function_id;
    state.native_call_slots[~id] = (*addresses)[2 * i];
    JitEntry& entry = function_entry(module, id);
    // Only native callers enter a function that waits: the interpreter finds no wrapper of it.
    if (!module.functions.entry(id).native_waiting)
      entry.native_entry.store((*addresses)[2 * i + 1], std::memory_order_release);
    entry.state.store(EntryState::Compiled, std::memory_order_release);
  }
  if (own) {
    TAVIK_ASSERT(addresses->size() == pieces.size(), "the entry is installed");
    JitEntry* entry = nullptr;
    if (own->key.kind == KeyKind::Region) {
      entry = &state.region_entry(own->key.second, own->key.first);
      result.regions = 1;
    } else if (own->key.kind == KeyKind::Process) {
      entry = &function_entry(module, own->key.first);
      result.processes = 1;
      result.process_bytes = own->code.bytes.size() + own->code.cold.size();
    } else {
      util::fatal("internal error: entered unreachable code: a function has no entry of its own");
    }
    entry->native_entry.store(addresses->back(), std::memory_order_release);
    entry->state.store(EntryState::Compiled, std::memory_order_release);
  }
  result.functions = batch.functions.size();
  for (const install::CompiledCode* piece : pieces) result.bytes += piece->bytes.size() + piece->cold.size();
  return result;
}

std::optional<EntryState> compile_region(JitCompiler& compiler, Module& module, CompileKey key) {
  JitState& state = *module.jit;
  switch (key.kind) {
    case KeyKind::Function: {
      EntryState current = function_entry(module, key.first).current();
      if (current != EntryState::Queued) return current;
      auto start = std::chrono::steady_clock::now();
      std::uint32_t roots[] = {key.first};
      InstallResult result = install_entries(compiler, module, key.first,
                                             compile_functions(compiler, module, roots), std::nullopt);
      std::uint64_t micros = micros_since(start);
      add_statistics(compiler, result, micros);
      auto fields = install_fields(result);
      fields.insert(fields.begin(), {"function", function_name(key.first)});
      fields.push_back(number("micros", micros));
      emit(compiler, "compiled native functions", std::move(fields));
      return std::nullopt;
    }
    case KeyKind::Process: {
      EntryState current = function_entry(module, key.first).current();
      if (current != EntryState::Queued) return current;
      if (over_process_budget(compiler, state)) {
        emit(compiler, "process rejected",
             {{"function", function_name(key.first)},
              number("process_bytes", compiler.statistics.process_bytes.load())});
        function_entry(module, key.first).change_state(EntryState::Queued, EntryState::Rejected);
        compiler.statistics.rejected += 1;
        return std::nullopt;
      }
      auto start = std::chrono::steady_clock::now();
      std::vector<std::uint32_t> callees = callees_of(module, key.first);
      Batch batch = compile_functions(compiler, module, callees);
      std::optional<OwnPiece> own;
      util::Result<install::CompiledCode, std::string> code =
          callee_failed(module, key.first) ? util::Err(std::string("a callee failed to compile"))
                                           : translate::translate_process(module, key.first);
      if (code) {
        own = OwnPiece{key, std::move(code).value(), piece_name(key.first, ".process")};
      } else {
        emit(compiler, "process not compiled",
             {{"function", function_name(key.first)}, {"error", code.error()}});
        function_entry(module, key.first).change_state(EntryState::Queued, EntryState::Failed);
      }
      bool compiled = own.has_value();
      InstallResult result = install_entries(compiler, module, key.first, std::move(batch), std::move(own));
      std::uint64_t micros = micros_since(start);
      add_statistics(compiler, result, micros);
      auto fields = install_fields(result);
      fields.insert(fields.begin(), {"compiled", compiled && result.processes == 1 ? "true" : "false"});
      fields.insert(fields.begin(), {"function", function_name(key.first)});
      fields.push_back(number("micros", micros));
      emit(compiler, "compiled process", std::move(fields));
      return std::nullopt;
    }
    case KeyKind::Region: {
      std::uint32_t function_id = key.second;
      std::uint32_t region_number = key.first;
      EntryState current = state.region_entry(function_id, region_number).current();
      if (current != EntryState::Queued) return current;
      auto start = std::chrono::steady_clock::now();
      std::shared_ptr<const DecodedCode> decoded_code = compiler.decoded_for_region(module, function_id);
      const blocks::DecodedFunction& decoded = decoded_code->decoded;
      std::optional<region::RegionDescription> first =
          region::select_region(decoded, decoded_code->facts.region_starts, region_number, module);
      std::vector<std::pair<std::string, std::string>> head = {{"function", function_name(function_id)},
                                                               number("region", region_number)};
      if (!first) {
        emit(compiler, "no such region", head);
        finish_region(state, function_id, region_number, EntryState::Failed);
        return std::nullopt;
      }
      if (first->weight < region::MIN_WEIGHT) {
        auto fields = head;
        fields.push_back(number("weight", first->weight));
        emit(compiler, "region rejected", std::move(fields));
        finish_region(state, function_id, region_number, EntryState::Rejected);
        compiler.statistics.rejected += 1;
        return std::nullopt;
      }
      Batch batch = compile_functions(compiler, module, first->callees);
      std::optional<region::RegionDescription> selected =
          region::reselect_region(decoded, decoded_code->facts.region_starts, region_number, *first, module);
      TAVIK_ASSERT(selected.has_value(), "the region exists");
      std::uint32_t offset = decoded.offset(selected->start);
      util::Result<install::CompiledCode, std::string> code =
          translate::translate_region(module, function_id, decoded, decoded_code->facts, *selected);
      std::optional<OwnPiece> own;
      if (code) {
        own = OwnPiece{key, std::move(code).value(), piece_name(function_id, "@" + std::to_string(offset))};
      } else {
        auto fields = head;
        fields.emplace_back("error", code.error());
        emit(compiler, "region not compiled", std::move(fields));
        finish_region(state, function_id, region_number, EntryState::Failed);
      }
      bool compiled = own.has_value();
      InstallResult result = install_entries(compiler, module, function_id, std::move(batch), std::move(own));
      std::uint64_t micros = micros_since(start);
      add_statistics(compiler, result, micros);
      auto fields = head;
      fields.push_back(number("offset", offset));
      fields.push_back(number("weight", selected->weight));
      fields.emplace_back("compiled", compiled && result.regions == 1 ? "true" : "false");
      for (auto& field : install_fields(result)) fields.push_back(std::move(field));
      fields.push_back(number("micros", micros));
      emit(compiler, "compiled region", std::move(fields));
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void compile_on_this_thread(JitCompiler& compiler, Module& module, CompileKey key) {
  try {
    compile_region(compiler, module, key);
  } catch (const translate::TranslationInvariant& failure) {
    emit(compiler, "compile abandoned", {{"error", failure.what()}});
    mark_failed(*module.jit, key);
  }
}

void run_job(CompileJob& job) {
  std::shared_ptr<Module> module = job.module.lock();
  if (!module || !module->jit) return;
  JitCompiler* compiler = module->jit->existing_compiler();
  if (compiler == nullptr) return;
  compile_on_this_thread(*compiler, *module, job.key);
}

void report_statistics(const JitState& state, const JitCompiler& compiler) {
  const CompileStatistics& s = compiler.statistics;
  state.emit(
      {COMPILE_TARGET,
       "JIT compile jobs",
       {number("jobs", s.jobs), number("functions", s.functions), number("regions", s.regions),
        number("processes", s.processes), number("rejected", s.rejected), number("failed", s.failed),
        number("bytes", s.bytes), number("process_bytes", s.process_bytes), number("micros", s.micros)}});
}

}  // namespace compile
}  // namespace jit
