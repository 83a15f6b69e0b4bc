// Facts of the verifier and the rules checked after each pass.
#include "mir/optimize/verify.h"

#include <algorithm>

#include "mir/optimize/access.h"
#include "mir/optimize/cfg.h"
#include "mir/optimize/layout.h"
#include "mir/optimize/liveness.h"
#include "mir/optimize/phases.h"
#include "mir/text.h"

namespace optimize::verify {

namespace ins = mir::ins;
namespace term = mir::term;
using mir::Opcode;

static void add_instruction_facts(VerifyFacts& facts, const Instruction& instruction) {
  if (auto* load = instruction.get_if<ins::LoadProcessData>())
    facts.process_data_ranges.emplace_back(load->first.value, load->words);
  if (auto* store = instruction.get_if<ins::StoreProcessData>())
    facts.process_data_ranges.emplace_back(store->first.value, store->words);
  frame_buffers(instruction, [&](std::uint64_t first, std::uint64_t count) {
    facts.addressed_ranges.emplace_back(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count));
  });
  switch (instruction.opcode()) {
    case Opcode::SignalPropertyScoped:
    case Opcode::BranchOnSignalProperty:
    case Opcode::ScheduleTransactionsScalarScoped:
    case Opcode::ScheduleTransactionsScoped:
    case Opcode::BranchOn1s:
    case Opcode::BranchOn2s:
      facts.has_combined = true;
      break;
    case Opcode::EnterNative:
      facts.has_enter_native = true;
      break;
    case Opcode::CheckFact:
      facts.has_check_fact = true;
      if (instruction.as<ins::CheckFact>().expected.is_local()) facts.check_fact_against_local = true;
      break;
    default:
      break;
  }
}

VerifyFacts verify(const OptFunction& function) {
  VerifyFacts facts;
  if (function.flat) {
    for (const Instruction& instruction : function.instructions) {
      add_instruction_facts(facts, instruction);
      if (auto* wait = instruction.get_if<ins::Wait>()) {
        facts.wait_sites.push_back(wait->wait_site.index());
        if (wait->resume && cfg::label_of(*wait->resume) == 0)
          facts.restart_sites.push_back(wait->wait_site.index());
      }
    }
  } else {
    const Cfg& cfg = function.cfg;
    for (const Block& block : cfg.blocks) {
      for (const Instruction& instruction : block.instructions) add_instruction_facts(facts, instruction);
      if (auto* wait = block.terminator.get_if<term::Wait>())
        add_instruction_facts(facts, Instruction(wait->wait));
    }
    if (!cfg.blocks.empty()) {
      std::vector<BlockId> prefix = cfg::entry_prefix(cfg);
      std::vector<std::uint8_t> in_prefix(cfg.blocks.size(), 0);
      for (BlockId b : prefix) in_prefix[b.index()] = 1;
      for (BlockId b : cfg::reverse_post_order(cfg)) {
        auto* wait = cfg.blocks[b.index()].terminator.get_if<term::Wait>();
        if (wait == nullptr) continue;
        std::uint64_t site = wait->wait.wait_site.index();
        facts.wait_sites.push_back(site);
        BlockId current = wait->resume;
        for (std::size_t steps = 0; steps <= cfg.blocks.size(); ++steps) {
          if (in_prefix[current.index()] != 0) {
            facts.restart_sites.push_back(site);
            break;
          }
          const Block& block = cfg.blocks[current.index()];
          auto* jump = block.terminator.get_if<term::Jump>();
          if (!block.instructions.empty() || jump == nullptr) break;
          current = jump->target;
        }
      }
    }
  }
  auto sort_unique = [](std::vector<Range>& ranges) {
    std::sort(ranges.begin(), ranges.end());
    ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
  };
  sort_unique(facts.process_data_ranges);
  sort_unique(facts.addressed_ranges);
  std::sort(facts.wait_sites.begin(), facts.wait_sites.end());
  std::sort(facts.restart_sites.begin(), facts.restart_sites.end());
  return facts;
}

CheckState initial_state(const OptFunction& function) {
  VerifyFacts facts = verify(function);
  CheckState state;
  state.process_data_ranges = std::move(facts.process_data_ranges);
  state.addressed_ranges = std::move(facts.addressed_ranges);
  state.wait_sites = std::move(facts.wait_sites);
  state.restart_sites = std::move(facts.restart_sites);
  state.initial_locals = function.frame.locals;
  state.facts_allowed = facts.has_check_fact;
  return state;
}

static std::size_t occurrences(const std::vector<std::uint64_t>& sorted, std::uint64_t value) {
  auto [lo, hi] = std::equal_range(sorted.begin(), sorted.end(), value);
  return static_cast<std::size_t>(hi - lo);
}

static std::string range_text(Range range) {
  std::string text = "(";
  text += std::to_string(range.first);
  text += ", ";
  text += std::to_string(range.second);
  text += ")";
  return text;
}

static bool is_block_end(const Instruction& instruction) {
  switch (instruction.opcode()) {
    case Opcode::BranchOnSignalProperty:
    case Opcode::Branch:
    case Opcode::Jump:
    case Opcode::Return:
    case Opcode::BranchOn1s:
    case Opcode::BranchOn2s:
    case Opcode::ExecutionError:
    case Opcode::Wait:
    case Opcode::Invalid:
      return true;
    default:
      return false;
  }
}

static std::string structure_error(const OptFunction& function) {
  if (function.flat) {
    std::size_t n = function.instructions.size();
    for (std::size_t i = 0; i < n; ++i) {
      bool past = false;
      cfg::targets(function.instructions[i],
                   [&](mir::InstructionId target) { past = past || cfg::label_of(target) > n; });
      if (past) return "instruction " + std::to_string(i) + " jumps past the end";
    }
    return {};
  }
  const Cfg& cfg = function.cfg;
  std::size_t count = cfg.blocks.size();
  if (cfg.entry.index() >= count) return "the entry is no block";
  for (std::size_t b = 0; b < count; ++b) {
    const Block& block = cfg.blocks[b];
    bool bad_edge = false;
    successors(block.terminator, [&](BlockId s) { bad_edge = bad_edge || s.index() >= count; });
    if (bad_edge) return "bb" + std::to_string(b) + " has an edge to no block";
    if (auto* wait = block.terminator.get_if<term::Wait>()) {
      if (wait->wait.resume) return "the wait of bb" + std::to_string(b) + " has a resume target";
    }
    for (const Instruction& instruction : block.instructions)
      if (is_block_end(instruction))
        return "bb" + std::to_string(b) + " has " + mir::to_text(instruction) + " before its end";
  }
  return {};
}

std::string check(CheckState& state, std::uint8_t phase_bits, const OptFunction& function) {
  if (std::string error = structure_error(function); !error.empty()) return error;
  if ((phase_bits & phases::FUSES) != 0) state.fused_allowed = true;
  if ((phase_bits & phases::HEADS) != 0) state.heads_allowed = true;
  VerifyFacts facts = verify(function);
  if (facts.has_combined && !state.fused_allowed) return "an instruction is fused before the fusion";
  if (facts.has_enter_native && !state.heads_allowed) return "an EnterNative precedes the heads";
  if ((phase_bits & phases::FACTS) != 0) state.facts_allowed = true;
  if (facts.has_check_fact && !state.facts_allowed)
    return "a CheckFact precedes the pass that checks the facts";
  if (facts.check_fact_against_local) return "a CheckFact checks against a local";
  const FrameDescription& frame = function.frame;
  std::uint64_t fixed =
      std::min<std::uint64_t>(std::uint64_t{frame.parameters} + frame.results, 0xFFFFFFFFull);
  if (frame.locals < std::min<std::uint64_t>(state.initial_locals, fixed))
    return "the " + std::to_string(frame.locals) + " locals leave no room for the parameters and the results";
  if (frame.memory_ranges) {
    for (const MemoryRange& range : *frame.memory_ranges) {
      std::uint64_t end = std::min<std::uint64_t>(std::uint64_t{range.first} + range.words, 0xFFFFFFFFull);
      if (end > frame.locals)
        return "the memory range of " + std::to_string(range.words) + " locals from " +
               std::to_string(range.first) + " lies past the " + std::to_string(frame.locals) + " locals";
    }
  }
  for (const Range& range : facts.process_data_ranges)
    if (!std::binary_search(state.process_data_ranges.begin(), state.process_data_ranges.end(), range))
      return "the process data range " + range_text(range) + " was renumbered";
  for (const Range& range : facts.addressed_ranges)
    if (!std::binary_search(state.addressed_ranges.begin(), state.addressed_ranges.end(), range))
      return "the addressed range " + range_text(range) + " was renumbered";
  for (std::uint64_t w : facts.wait_sites)
    if (occurrences(facts.wait_sites, w) > occurrences(state.wait_sites, w))
      return "a Wait of the wait site ws" + std::to_string(w) + " became reachable";
  for (std::uint64_t w : state.restart_sites) {
    auto bw = occurrences(state.wait_sites, w);
    auto nw = occurrences(facts.wait_sites, w);
    auto br = occurrences(state.restart_sites, w);
    auto nr = occurrences(facts.restart_sites, w);
    if (nr + (bw > nw ? bw - nw : 0) < br)
      return "a Wait of ws" + std::to_string(w) + " is no longer a restart point";
  }
  if ((phase_bits & phases::MAY_RESTART) == 0) {
    for (std::uint64_t w : facts.restart_sites)
      if (occurrences(facts.restart_sites, w) > occurrences(state.restart_sites, w))
        return "a Wait of ws" + std::to_string(w) + " became a restart point";
  }
  state.wait_sites = std::move(facts.wait_sites);
  state.restart_sites = std::move(facts.restart_sites);
  return {};
}

std::string restart_read_error(const OptFunction& function) {
  const Cfg& cfg = function.cfg;
  if (function.flat || cfg.blocks.empty()) return {};
  std::vector<BlockId> prefix = cfg::entry_prefix(cfg);
  std::vector<std::uint8_t> in_prefix(cfg.blocks.size(), 0);
  for (BlockId b : prefix) in_prefix[b.index()] = 1;
  bool found = false;
  for (const Block& block : cfg.blocks) {
    auto* wait = block.terminator.get_if<term::Wait>();
    if (wait != nullptr && in_prefix[wait->resume.index()] != 0) {
      found = true;
      break;
    }
  }
  if (!found) return {};
  std::optional<liveness::LivenessDomain> domain = liveness::domain(cfg, function.frame);
  if (!domain) return {};
  liveness::Liveness live = liveness::compute(cfg, *domain);
  std::vector<std::uint32_t> entry;
  // The caller writes the parameters before the entry: a procedure's loop of waits may begin there.
  live.for_each_in(cfg.entry.index(), [&](std::uint32_t l) {
    if (l >= function.frame.parameters) entry.push_back(l);
  });
  if (entry.empty()) return {};
  std::sort(entry.begin(), entry.end());
  std::string list = "[";
  bool first = true;
  for (std::uint32_t l : entry) {
    if (!first) list += ", ";
    list += std::to_string(l);
    first = false;
  }
  list += "]";
  return "in " + function.function.to_string() + ": a restart point reads the locals " + list +
         " before it writes them, in a frame of " + std::to_string(function.frame.locals) + " locals";
}

void check_restart_reads(OptFunction& function) {
  std::string error = restart_read_error(function);
  if (!error.empty()) util::fatal(error);
}

}  // namespace optimize::verify
