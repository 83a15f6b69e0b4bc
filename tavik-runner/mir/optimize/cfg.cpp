// Building the block form from the flat list, and the walks over it.
#include "mir/optimize/cfg.h"

#include "mir/optimize/access.h"
#include "mir/optimize/layout.h"
#include "mir/text.h"

namespace optimize::cfg {

namespace ins = mir::ins;
namespace term = mir::term;

std::uint32_t label_of(mir::InstructionId id) { return id.index(); }

mir::InstructionId id_of_label(std::size_t label) {
  if (label >= 0xFFFFFFFFull) util::fatal("assertion failed: index < u32::MAX as usize");
  return mir::InstructionId{~static_cast<std::uint32_t>(label)};
}

static bool ends_flat_block(const Instruction& instruction) {
  switch (instruction.opcode()) {
    case mir::Opcode::Jump:
    case mir::Opcode::Branch:
    case mir::Opcode::BranchOnSignalProperty:
    case mir::Opcode::BranchOn1s:
    case mir::Opcode::BranchOn2s:
    case mir::Opcode::Wait:
    case mir::Opcode::Return:
    case mir::Opcode::ExecutionError:
    case mir::Opcode::Invalid:
      return true;
    default:
      return false;
  }
}

bool targets_in_range(const std::vector<Instruction>& instructions) {
  bool ok = true;
  for (const Instruction& instruction : instructions)
    targets(instruction,
            [&](mir::InstructionId target) { ok = ok && label_of(target) <= instructions.size(); });
  return ok;
}

std::vector<bool> block_starts(const std::vector<Instruction>& instructions) {
  std::size_t n = instructions.size();
  std::vector<bool> starts(n + 1, false);
  starts[0] = true;
  starts[n] = true;
  for (std::size_t i = 0; i < n; ++i) {
    const Instruction& instruction = instructions[i];
    targets(instruction, [&](mir::InstructionId target) { starts.at(label_of(target)) = true; });
    if (ends_flat_block(instruction)) starts[i + 1] = true;
  }
  return starts;
}

std::vector<BlockId> instruction_blocks(const std::vector<Instruction>& instructions) {
  std::vector<bool> starts = block_starts(instructions);
  std::vector<BlockId> blocks(instructions.size());
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    if (i >= 1 && starts[i]) ++count;
    blocks[i] = BlockId{count};
  }
  return blocks;
}

std::pair<std::optional<Instruction>, Instruction> split_combined(Instruction instruction) {
  using mir::ScalarSource;
  if (auto* scoped = instruction.get_if<ins::SignalPropertyScoped>()) {
    ScalarSource id = ScalarSource::local(scoped->id_result);
    return {Instruction(ins::SignalIdLookupScalar{scoped->signal, scoped->id_result}),
            Instruction(ins::SignalPropertyScalar{id, scoped->property, scoped->result})};
  }
  if (auto* scoped = instruction.get_if<ins::ScheduleTransactionsScalarScoped>()) {
    ScalarSource id = ScalarSource::local(scoped->id_result);
    Instruction first(ins::DriverIdLookupScalar{scoped->prefix, scoped->id_result});
    return {std::move(first),
            Instruction(ins::ScheduleTransactionsScalar{id, std::move(scoped->transactions),
                                                        scoped->delay_mechanism, scoped->site})};
  }
  if (auto* scoped = instruction.get_if<ins::ScheduleTransactionsScoped>()) {
    mir::CompositeSource view{ScalarSource::local(scoped->id_result.base),
                              ScalarSource::local(scoped->id_result.layout)};
    Instruction first(ins::DriverIdLookup{scoped->prefix, scoped->id_result, std::nullopt});
    return {std::move(first), Instruction(ins::ScheduleTransactions{view, std::move(scoped->transactions),
                                                                    scoped->delay_mechanism,
                                                                    scoped->element_access, scoped->site})};
  }
  if (auto* branch = instruction.get_if<ins::BranchOnSignalProperty>()) {
    ScalarSource condition = ScalarSource::local(branch->result);
    return {Instruction(ins::SignalPropertyScalar{branch->signal, branch->property, branch->result}),
            Instruction(ins::Branch{branch->target, condition, branch->negated})};
  }
  if (auto* branch = instruction.get_if<ins::BranchOn1s>()) {
    ScalarSource condition = ScalarSource::local(branch->result);
    return {Instruction(ins::CallPredefined1sTo1s{branch->implicit, branch->arg, branch->result}),
            Instruction(ins::Branch{branch->target, condition, branch->negated})};
  }
  if (auto* branch = instruction.get_if<ins::BranchOn2s>()) {
    ScalarSource condition = ScalarSource::local(branch->result);
    return {
        Instruction(ins::CallPredefined2sTo1s{branch->implicit, branch->lhs, branch->rhs, branch->result}),
        Instruction(ins::Branch{branch->target, condition, branch->negated})};
  }
  return {std::nullopt, std::move(instruction)};
}

Cfg build_cfg(std::vector<Instruction>& instructions) {
  std::size_t n = instructions.size();
  Cfg cfg;
  if (n == 0) return cfg;
  std::vector<bool> starts = block_starts(instructions);
  std::vector<std::uint32_t> number(n + 1);
  std::uint32_t count = 0;
  for (std::size_t p = 0; p <= n; ++p) {
    number[p] = count;
    if (starts[p]) {
      if (count == 0xFFFFFFFFu) util::fatal("assertion failed: index < u32::MAX as usize");
      ++count;
    }
  }
  cfg.blocks.reserve(count);
  bool end_targeted = false;
  auto block_of = [&](std::size_t label) {
    if (label == n) end_targeted = true;
    return BlockId{number.at(label)};
  };
  Block current;
  auto close = [&](mir::Terminator terminator) {
    current.terminator = std::move(terminator);
    cfg.blocks.push_back(std::move(current));
    current = Block{};
  };
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = i + 1;
    auto [first, second] = split_combined(std::move(instructions[i]));
    if (first) current.instructions.push_back(std::move(*first));
    switch (second.opcode()) {
      case mir::Opcode::Branch: {
        auto& branch = second.as<ins::Branch>();
        close(term::Branch{branch.condition, branch.negated, block_of(label_of(branch.target)), block_of(j)});
        break;
      }
      case mir::Opcode::Jump:
        close(term::Jump{block_of(label_of(second.as<ins::Jump>().target))});
        break;
      case mir::Opcode::Wait: {
        auto& wait = second.as<ins::Wait>();
        BlockId resume = block_of(wait.resume ? label_of(*wait.resume) : j);
        wait.resume.reset();
        close(term::Wait{std::move(wait), resume});
        break;
      }
      case mir::Opcode::Return:
        close(term::Return{});
        break;
      case mir::Opcode::ExecutionError: {
        auto& error = second.as<ins::ExecutionError>();
        close(term::ExecutionError{error.site, error.kind});
        break;
      }
      case mir::Opcode::Invalid:
        close(term::Invalid{});
        break;
      default:
        current.instructions.push_back(std::move(second));
        if (starts[j]) close(term::Jump{block_of(j)});
        break;
    }
  }
  if (end_targeted) cfg.blocks.push_back(Block{{}, term::Invalid{}});
  instructions.clear();
  cfg.entry = BlockId{0};
  return cfg;
}

DepthFirst depth_first(const Cfg& cfg) {
  enum : std::uint8_t { UNVISITED, ON_STACK, FINISHED };
  DepthFirst result;
  if (cfg.blocks.empty()) return result;
  std::vector<std::uint8_t> state(cfg.blocks.size(), UNVISITED);
  struct Frame {
    BlockId block;
    std::uint32_t handled;
  };
  std::vector<Frame> stack;
  stack.push_back({cfg.entry, 0});
  state.at(cfg.entry.index()) = ON_STACK;
  while (!stack.empty()) {
    Frame& top = stack.back();
    BlockId next = BlockId::none();
    std::uint32_t k = 0;
    successors(cfg.blocks[top.block.index()].terminator, [&](BlockId s) {
      if (k++ == top.handled) next = s;
    });
    if (!next.is_some()) {
      state[top.block.index()] = FINISHED;
      result.post_order.push_back(top.block);
      stack.pop_back();
      continue;
    }
    ++top.handled;
    std::uint8_t& s = state.at(next.index());
    if (s == UNVISITED) {
      s = ON_STACK;
      stack.push_back({next, 0});
    } else if (s == ON_STACK) {
      result.back_edges.emplace_back(top.block, next);
    }
  }
  return result;
}

std::vector<BlockId> reverse_post_order(const Cfg& cfg) {
  std::vector<BlockId> order = depth_first(cfg).post_order;
  std::reverse(order.begin(), order.end());
  return order;
}

std::vector<BlockId> entry_prefix(const Cfg& cfg) {
  std::vector<BlockId> order = layout_order(cfg);
  std::vector<BlockId> prefix;
  for (std::size_t i = 0; i < order.size(); ++i) {
    prefix.push_back(order[i]);
    const Block& block = cfg.blocks[order[i].index()];
    if (!block.instructions.empty() || i + 1 == order.size()) break;
    auto* jump = block.terminator.get_if<term::Jump>();
    if (jump == nullptr || jump->target != order[i + 1]) break;
  }
  return prefix;
}

std::uint64_t count_branches(const Cfg& cfg) {
  std::uint64_t count = 0;
  for (const Block& block : cfg.blocks) count += block.terminator.is<term::Branch>() ? 1 : 0;
  return count;
}

}  // namespace optimize::cfg

namespace optimize::cfg {

void write_cfg(const Cfg& cfg, std::string& out) {
  for (std::size_t b = 0; b < cfg.blocks.size(); ++b) {
    const Block& block = cfg.blocks[b];
    out += "  bb" + std::to_string(b) + (cfg.entry.index() == b ? " (entry)" : "") + ":\n";
    for (const Instruction& instruction : block.instructions) {
      out += "    ";
      mir::append_text(out, instruction);
      out += '\n';
    }
    out += "    ";
    mir::append_text(out, block.terminator);
    out += '\n';
  }
}

}  // namespace optimize::cfg
