// The function builder: the pooled instruction list, finish, and encoding checks.
#include "mir/builder.h"

#include <string>

#include "mir/code/writer.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/events.h"
#include "run_options/opt_presets.h"

namespace mir {

namespace {

constexpr std::size_t POOL_LIMIT = 8;
constexpr std::size_t POOLED_CAPACITY_LIMIT = 16384;
constexpr std::size_t INITIAL_CAPACITY = 1024;

struct Pool {
  std::vector<std::vector<Instruction>> lists;
  bool alive = true;
  ~Pool() { alive = false; }
};

Pool& pool() {
  thread_local Pool p;
  return p;
}

void check_room(std::size_t count) {
  if (count >= 0xFFFFFFFFull) util::fatal("assertion failed: self.elements.len() <= K::MAX as usize");
}

std::string fn_text(FunctionId function) { return "fn" + std::to_string(function.index()); }

}  // namespace

std::size_t pooled_lists() { return pool().lists.size(); }

FunctionBuilder FunctionBuilder::take_storage(FunctionId function, std::uint32_t parameters,
                                              std::uint32_t results) {
  FunctionBuilder builder;
  Pool& p = pool();
  if (!p.lists.empty()) {
    builder.instructions = std::move(p.lists.back());
    p.lists.pop_back();
  } else {
    builder.instructions.reserve(INITIAL_CAPACITY);
  }
  builder.function = function;
  builder.parameters = parameters;
  builder.results = results;
  builder.switches = run_options::opt::presets().full;
  return builder;
}

void FunctionBuilder::release_storage() {
  std::vector<Instruction> list = std::move(instructions);
  instructions = {};
  if (list.capacity() == 0) return;
  list.clear();
  if (list.capacity() > POOLED_CAPACITY_LIMIT) return;
  Pool& p = pool();
  if (!p.alive || p.lists.size() >= POOL_LIMIT) return;
  p.lists.push_back(std::move(list));
}

InstructionId FunctionBuilder::push(Instruction instruction) {
  check_room(instructions.size());
  if (instruction.is<ins::LoadFramePointer>()) frame_pointer_taken = true;
  InstructionId id = optimize::cfg::id_of_label(instructions.size());
  instructions.push_back(std::move(instruction));
  return id;
}

InstructionId FunctionBuilder::next_id() const {
  check_room(instructions.size());
  return optimize::cfg::id_of_label(instructions.size());
}

void FunctionBuilder::replace(InstructionId id, Instruction instruction) {
  TAVIK_ASSERT(id.index() < instructions.size(), "a replaced instruction lies before the end of the list");
  if (instruction.is<ins::LoadFramePointer>()) frame_pointer_taken = true;
  instructions[id.index()] = std::move(instruction);
}

void FunctionBuilder::reserve_frame_words(std::uint32_t first, std::uint32_t words, LocalIndex result) {
  LocalIndex pointer{locals};
  locals += 1;
  memory_ranges.push_back({first, words});
  check_room(instructions.size());
  instructions.emplace_back(ins::LoadFramePointer{pointer});
  check_room(instructions.size());
  instructions.emplace_back(ins::OffsetPointer{ScalarSource::local(pointer),
                                               ScalarSource::immediate(std::uint64_t{first} * 8), result});
}

optimize::OptimizedFunction FunctionBuilder::optimize() {
  optimize::FrameDescription frame;
  if (!frame_pointer_taken) {
    frame.memory_ranges = memory_ranges;
  } else if (nested_reach) {
    frame.memory_ranges = memory_ranges;
    if (*nested_reach != 0) frame.memory_ranges->push_back({0, *nested_reach});
  }
  frame.parameters = parameters;
  frame.results = results;
  frame.locals = locals;
  frame.forbids_wait_in_callees = forbids_wait_in_callees;
  frame.simulation_only = simulation_only;
  frame.insert_heads = context_switch && function != FUNCTION_0;
  optimize::OptimizedFunction optimized =
      optimize::optimize_function(instructions, function, switches, std::move(frame));
  frame_pointer_taken = false;
  nested_reach.reset();
  memory_ranges.clear();
  return optimized;
}

FunctionDefinition FunctionBuilder::finish() { return encode(optimize()); }

FunctionDefinition FunctionBuilder::finish_retaining() {
  optimize::OptimizedFunction optimized = optimize();
  auto retained = std::make_unique<RetainedFunction>(optimized);
  FunctionDefinition definition = encode(std::move(optimized));
  definition.retained = std::move(retained);
  return definition;
}

// Whether control can run past the last instruction.
static bool runs_past_end(const Instruction& last) {
  switch (last.opcode()) {
    case Opcode::Jump:
    case Opcode::Return:
    case Opcode::ExecutionError:
    case Opcode::Invalid:
      return false;
    case Opcode::Wait:
      return !last.as<ins::Wait>().resume.has_value();
    case Opcode::Branch: {
      const auto& branch = last.as<ins::Branch>();
      if (!branch.condition.is_immediate()) return true;
      return (branch.condition.immediate_word() != 0) == branch.negated;
    }
    default:
      return true;
  }
}

FunctionDefinition FunctionBuilder::encode(optimize::OptimizedFunction optimized) {
  optimize::FinishedFunction finished = optimize::finish_function(std::move(optimized), instructions);
  function = finished.function;
  parameters = finished.frame.parameters;
  results = finished.frame.results;
  locals = finished.frame.locals;
  forbids_wait_in_callees = finished.frame.forbids_wait_in_callees;
  simulation_only = finished.frame.simulation_only;
  std::size_t count = instructions.size();
  std::uint64_t regions = 0;
  if (count != 0) {
    for (const Instruction& instruction : instructions) regions += instruction.is<ins::EnterNative>() ? 1 : 0;
    if (regions > 0xFFFFFFFFull) util::fatal("a function has fewer than 2\u00b3\u00b2 regions");
    std::vector<std::uint8_t> seen(regions, 0);
    bool sentinel = runs_past_end(instructions.back());
    for (std::size_t i = 0; i < count; ++i) {
      const Instruction& instruction = instructions[i];
      auto check_range = [&](LocalIndex first, std::uint32_t words) {
        std::uint64_t end = std::uint64_t{first.value} + words;
        if (end > 0xFFFFFFFFull || end > locals)
          util::fatal("instruction " + std::to_string(i) + " of " + fn_text(function) + " copies " +
                      std::to_string(words) + " process data words to the locals from " +
                      std::to_string(first.value) + ", past the " + std::to_string(locals) +
                      " locals of the frame");
      };
      if (auto* load = instruction.get_if<ins::LoadProcessData>()) check_range(load->first, load->words);
      if (auto* store = instruction.get_if<ins::StoreProcessData>()) check_range(store->first, store->words);
      if (auto* enter = instruction.get_if<ins::EnterNative>()) {
        if (enter->region >= regions)
          util::fatal("instruction " + std::to_string(i) + " of " + fn_text(function) + " enters region " +
                      std::to_string(enter->region) + " of " + std::to_string(regions));
        if (seen[enter->region] != 0)
          util::fatal("instruction " + std::to_string(i) + " of " + fn_text(function) + " enters region " +
                      std::to_string(enter->region) + " again");
        seen[enter->region] = 1;
      }
      optimize::cfg::targets(instruction, [&](InstructionId target) {
        std::size_t t = target.index();
        if (t > count)
          util::fatal("instruction " + std::to_string(i) + " of " + fn_text(function) +
                      " targets instruction " + std::to_string(t) + ", past the end at " +
                      std::to_string(count));
        if (t == count) sentinel = true;
      });
    }
    if (sentinel) {
      check_room(instructions.size());
      instructions.emplace_back(ins::Invalid{});
      optimize::events::emit({optimize::events::Level::Debug,
                              "tavik_runner::mir::builder",
                              "appending an Invalid sentinel",
                              {{"function", fn_text(function)}}});
    }
  }
  FunctionDefinition definition;
  definition.code = CodeWriter::for_thread().write(function, instructions, locals);
  instructions.clear();
  definition.memory_ranges = std::move(finished.frame.memory_ranges);
  definition.parameters = parameters;
  definition.results = results;
  definition.locals = locals;
  definition.regions = static_cast<std::uint32_t>(regions);
  definition.function = function;
  definition.forbids_wait_in_callees = forbids_wait_in_callees;
  definition.simulation_only = simulation_only;
  return definition;
}

}  // namespace mir
