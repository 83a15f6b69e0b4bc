// Native eligibility over the call graph, process classification and their statistics.
#include "mir/call_graph/native.h"

#include <algorithm>
#include <string>

#include "mir/code/reader.h"
#include "util/fatal.h"

namespace mir::call_graph {

namespace {

std::uint8_t opcode_bit(std::uint32_t opcode) {
  if (opcode == opcode_number(Opcode::Wait)) return eligibility::WAITS;
  if (opcode == opcode_number(Opcode::EnvControl)) return eligibility::ENV_CONTROLS;
  return 0;
}

void check_one_entry_per_function(std::size_t a, std::size_t b) {
  if (a != b) [[unlikely]]
    util::fatal("assertion `left == right` failed: one entry per function\n  left: " + std::to_string(a) +
                "\n right: " + std::to_string(b));
}

// The immediate callees of a function with code.
std::vector<std::uint32_t> immediate_callees(const FunctionEntryView& function) {
  std::vector<std::uint32_t> callees;
  CodeReader reader = code::instruction_offsets(*function.code);
  for (std::size_t i = 0; i < reader.offsets.size(); ++i) {
    Instruction instruction = code::decode_at(reader, i);
    if (const auto* call = instruction.get_if<ins::Call>(); call != nullptr && call->function.is_immediate())
      callees.push_back(static_cast<std::uint32_t>(call->function.immediate_word()));
  }
  return callees;
}

// Whether a call of function `f` may wait below: it waits itself, calls through a local, or calls such a
// function. A member of a recursion found again while it is searched counts as not waiting there, which
// only keeps a process on the interpreter less often; `memo` holds 0 unknown, 1 searched, 2 no, 3 yes.
bool may_wait(FunctionTable functions, std::span<const std::uint8_t> eligibility, std::uint32_t f,
              std::vector<std::uint8_t>& memo) {
  if (f >= functions.size() || (eligibility[f] & eligibility::NO_CODE) != 0) return false;
  if (memo[f] != 0) return memo[f] == 3;
  if ((eligibility[f] & (eligibility::WAITS | eligibility::UNKNOWN_CALLEES)) != 0) {
    memo[f] = 3;
    return true;
  }
  memo[f] = 1;
  bool waits = false;
  if ((eligibility[f] & eligibility::INELIGIBLE_CALLEES) != 0)
    for (std::uint32_t callee : immediate_callees(functions[f]))
      if (callee < eligibility.size() && !natively_eligible(eligibility[callee]) &&
          may_wait(functions, eligibility, callee, memo)) {
        waits = true;
        break;
      }
  memo[f] = waits ? 3 : 2;
  return waits;
}

// Whether function `f` qualifies as waiting natively, `memo` holding 0 unknown, 1 searched, 2 no, 3 yes.
bool waits_natively(FunctionTable functions, std::span<const std::uint8_t> eligibility, std::uint32_t f,
                    std::vector<std::uint8_t>& memo) {
  if (f >= functions.size()) return false;
  if (memo[f] != 0) return memo[f] == 3;
  constexpr std::uint8_t ALLOWED = eligibility::WAITS | eligibility::INELIGIBLE_CALLEES;
  const std::uint8_t own = eligibility[f];
  if (own == 0 || (own & ~ALLOWED) != 0) {
    memo[f] = 2;
    return false;
  }
  memo[f] = 1;
  bool fits = true;
  bool waits = false;
  CodeReader reader = code::instruction_offsets(*functions[f].code);
  for (std::size_t i = 0; i < reader.offsets.size() && fits; ++i) {
    Instruction instruction = code::decode_at(reader, i);
    if (const auto* call = instruction.get_if<ins::Call>()) {
      if (!call->function.is_immediate()) {
        fits = false;
        break;
      }
      auto callee = static_cast<std::uint32_t>(call->function.immediate_word());
      if (callee >= eligibility.size()) {
        fits = false;
      } else if (!natively_eligible(eligibility[callee])) {
        fits = waits_natively(functions, eligibility, callee, memo);
        waits = true;
      }
    } else if (instruction.is<ins::Wait>()) {
      waits = true;
    }
  }
  memo[f] = fits && waits ? 3 : 2;
  return memo[f] == 3;
}

}  // namespace

EligibilityFlags code_summary(FunctionTable functions) {
  EligibilityFlags bytes(functions.size(), 0);
  for (std::size_t i = 0; i < functions.size(); ++i) {
    if (!functions[i].has_code()) {
      bytes[i] = eligibility::NO_CODE;
      continue;
    }
    std::span<const std::uint32_t> words = functions[i].code->words();
    std::uint64_t offset = 0;
    while (offset < words.size()) {
      std::uint32_t opcode = words[offset] & 0xFFFF;
      if (opcode == 0xFFFF) break;
      std::uint32_t size = words[offset] >> 16;
      TAVIK_ASSERT(size != 0, "an instruction should not be empty");
      bytes[i] |= opcode_bit(opcode);
      offset += size;
    }
  }
  return bytes;
}

EligibilityFlags eligibility_flags(const CallGraph& graph, std::span<const std::uint8_t> summary) {
  check_one_entry_per_function(summary.size(), graph.size());
  EligibilityFlags bytes(summary.begin(), summary.end());
  std::vector<std::uint32_t> component_of(graph.size(), 0);
  std::vector<std::vector<FunctionId>> components = graph.components();
  for (std::uint32_t c = 0; c < components.size(); ++c) {
    for (FunctionId member : components[c]) component_of[member.index()] = c;
    bool recursive = graph.is_recursive(components[c]);
    for (FunctionId member : components[c]) {
      std::uint32_t f = member.index();
      if (recursive) bytes[f] |= eligibility::RECURSION;
      if (graph.unknown_callees(f)) bytes[f] |= eligibility::UNKNOWN_CALLEES;
      for (FunctionId callee : graph.callees(f)) {
        if (component_of[callee.index()] == c) continue;
        if (!natively_eligible(bytes[callee.index()])) {
          bytes[f] |= eligibility::INELIGIBLE_CALLEES;
          break;
        }
      }
    }
    if (!recursive) continue;
    bool eligible = true;
    for (FunctionId member : components[c]) eligible = eligible && natively_eligible(bytes[member.index()]);
    if (eligible) continue;
    for (FunctionId member : components[c])
      if (natively_eligible(bytes[member.index()])) bytes[member.index()] |= eligibility::INELIGIBLE_CALLEES;
  }
  return bytes;
}

std::uint32_t native_depth(const CallGraph& graph, std::span<const std::uint8_t> eligibility) {
  check_one_entry_per_function(eligibility.size(), graph.size());
  std::vector<std::uint32_t> depth(graph.size(), 0);
  std::uint32_t deepest = 0;
  for (const std::vector<FunctionId>& component : graph.components()) {
    for (FunctionId member : component) {
      std::uint32_t f = member.index();
      if (!natively_eligible(eligibility[f])) continue;
      std::uint32_t below = 0;
      for (FunctionId callee : graph.callees(f)) below = std::max(below, depth[callee.index()]);
      depth[f] = below + 1;
      deepest = std::max(deepest, depth[f]);
    }
  }
  return deepest;
}

std::vector<std::uint8_t> native_waiting(FunctionTable functions, std::span<const std::uint8_t> eligibility) {
  check_one_entry_per_function(eligibility.size(), functions.size());
  std::vector<std::uint8_t> memo(functions.size(), 0);
  std::vector<std::uint8_t> waiting(functions.size(), 0);
  for (std::uint32_t f = 0; f < functions.size(); ++f)
    waiting[f] = waits_natively(functions, eligibility, f, memo);
  return waiting;
}

std::vector<ProcessClass> native_process_classes(FunctionTable functions,
                                                 std::span<const FunctionId> processes,
                                                 std::span<const std::uint8_t> eligibility,
                                                 std::span<const std::uint8_t> waiting) {
  check_one_entry_per_function(eligibility.size(), functions.size());
  std::vector<ProcessClass> classes(functions.size(), ProcessClass::not_a_process);
  std::vector<std::uint8_t> waits_below(functions.size(), 0);
  for (FunctionId process_function : processes) {
    std::uint32_t f = process_function.index();
    TAVIK_ASSERT(f < functions.size(), "a process runs a function of the table");
    if (classes[f] != ProcessClass::not_a_process) continue;
    // A process's own stop or finish resumes after its call, as a wait that resumes there does, also in a
    // process that never waits. So does a call of a function without native code, which runs on the
    // interpreter and may wait or stop below.
    const std::uint8_t own = eligibility[f];
    constexpr std::uint8_t ALLOWED =
        eligibility::ENV_CONTROLS | eligibility::WAITS | eligibility::INELIGIBLE_CALLEES;
    if ((own & ~ALLOWED) != 0 || own == 0) {
      classes[f] = ProcessClass::ineligible;
      continue;
    }
    CodeReader reader = code::instruction_offsets(*functions[f].code);
    bool returns = false;
    bool keeps_frames = (own & eligibility::ENV_CONTROLS) != 0;
    bool timeouts_or_dynamic = false;
    bool callable = true;
    const InstructionId first = InstructionId::from_index(0);
    for (std::size_t i = 0; i < reader.offsets.size(); ++i) {
      Instruction instruction = code::decode_at(reader, i);
      if (const auto* call = instruction.get_if<ins::Call>()) {
        if (!call->function.is_immediate()) {
          callable = false;
          break;
        }
        auto callee = static_cast<std::uint32_t>(call->function.immediate_word());
        if (callee >= eligibility.size() || (eligibility[callee] & eligibility::NO_CODE) != 0) {
          callable = false;
          break;
        }
        if (natively_eligible(eligibility[callee])) continue;
        if (callee < waiting.size() && waiting[callee]) {
          keeps_frames = true;
          continue;
        }
        // A callee that waits suspends the process at each of its waits, which the interpreter, running the
        // process with its regions, resumes for less than a native process that hands the call to it.
        if (may_wait(functions, eligibility, callee, waits_below)) {
          callable = false;
          break;
        }
        keeps_frames = true;
      } else if (instruction.is<ins::Return>()) {
        returns = true;
      } else if (const auto* wait = instruction.get_if<ins::Wait>()) {
        if (wait->resume != first) keeps_frames = true;
        if (wait->triggers.timeout || wait->triggers.dynamic) timeouts_or_dynamic = true;
      }
    }
    if (!callable) {
      classes[f] = ProcessClass::ineligible;
      continue;
    }
    classes[f] = keeps_frames          ? ProcessClass::keeping_frames
                 : timeouts_or_dynamic ? ProcessClass::timeouts_or_dynamic
                 : returns             ? ProcessClass::returns
                                       : ProcessClass::native;
  }
  return classes;
}

std::vector<NativeFlags> native_flags(std::size_t function_count, std::span<const std::uint8_t> eligibility,
                                      std::span<const ProcessClass> classes) {
  std::size_t n = std::min({function_count, eligibility.size(), classes.size()});
  std::vector<NativeFlags> flags(n);
  for (std::size_t i = 0; i < n; ++i) {
    flags[i].recursive = (eligibility[i] & eligibility::RECURSION) != 0;
    flags[i].native = natively_eligible(eligibility[i]);
    flags[i].native_process = classes[i] == ProcessClass::native;
  }
  return flags;
}

void native_eligibility(const CallGraph& graph, std::span<const std::uint8_t> eligibility,
                        StatisticsSink& sink) {
  if (!sink.enabled()) return;
  std::uint64_t eligible = 0;
  std::uint64_t ineligible = 0;
  std::uint64_t bits[5] = {};
  for (std::uint8_t byte : eligibility) {
    if (natively_eligible(byte)) {
      ++eligible;
      continue;
    }
    if (byte & eligibility::NO_CODE) continue;
    ++ineligible;
    for (int b = 1; b < 6; ++b)
      if (byte & (1u << b)) ++bits[b - 1];
  }
  const std::pair<std::string_view, std::uint64_t> fields[] = {
      {"eligible", eligible},          {"ineligible", ineligible},
      {"recursion", bits[0]},          {"unknown_callees", bits[1]},
      {"ineligible_callees", bits[2]}, {"waits", bits[3]},
      {"env_controls", bits[4]},       {"native_depth", native_depth(graph, eligibility)}};
  sink.emit("native eligibility", fields);
}

void native_processes(std::span<const ProcessClass> classes, StatisticsSink& sink) {
  if (!sink.enabled()) return;
  std::uint64_t counts[5] = {};
  for (ProcessClass c : classes)
    if (c != ProcessClass::not_a_process) ++counts[static_cast<std::uint8_t>(c)];
  const std::pair<std::string_view, std::uint64_t> fields[] = {{"native", counts[0]},
                                                               {"ineligible", counts[1]},
                                                               {"keeping_frames", counts[2]},
                                                               {"timeouts_or_dynamic", counts[3]},
                                                               {"returns", counts[4]}};
  sink.emit("native processes", fields);
}

void native_process_reasons(const CallGraph& graph, std::span<const std::uint8_t> eligibility,
                            std::span<const ProcessClass> classes, StatisticsSink& sink) {
  if (!sink.enabled()) return;
  check_one_entry_per_function(eligibility.size(), graph.size());
  constexpr std::uint8_t OWN =
      eligibility::RECURSION | eligibility::UNKNOWN_CALLEES | eligibility::WAITS | eligibility::ENV_CONTROLS;
  std::uint64_t own[6] = {};
  std::uint64_t below[6] = {};
  std::uint64_t without_waits = 0;
  std::vector<std::uint32_t> seen_by(graph.size(), 0);  // the process that reached it, plus one
  std::vector<std::uint32_t> pending;
  for (std::size_t f = 0; f < classes.size() && f < graph.size(); ++f) {
    if (classes[f] != ProcessClass::ineligible) continue;
    std::uint8_t byte = eligibility[f];
    if ((byte & eligibility::WAITS) == 0) ++without_waits;
    for (int b = 1; b < 6; ++b)
      if ((byte & OWN & ~eligibility::WAITS) & (1u << b)) ++own[b];
    if ((byte & eligibility::INELIGIBLE_CALLEES) == 0) continue;
    // The reasons of the ineligible callees below it that are ineligible on their own.
    auto stamp = static_cast<std::uint32_t>(f + 1);
    std::uint8_t causes = 0;
    pending.assign(1, static_cast<std::uint32_t>(f));
    seen_by[f] = stamp;
    while (!pending.empty()) {
      std::uint32_t g = pending.back();
      pending.pop_back();
      for (FunctionId callee : graph.callees(g)) {
        std::uint32_t c = callee.index();
        if (seen_by[c] == stamp || natively_eligible(eligibility[c]) ||
            (eligibility[c] & eligibility::NO_CODE) != 0)
          continue;
        seen_by[c] = stamp;
        causes |= eligibility[c] & OWN;
        pending.push_back(c);
      }
    }
    for (int b = 1; b < 6; ++b)
      if (causes & (1u << b)) ++below[b];
  }
  const std::pair<std::string_view, std::uint64_t> fields[] = {
      {"without_waits", without_waits}, {"recursion", own[1]},
      {"unknown_callees", own[2]},      {"env_controls", own[5]},
      {"callee_recursion", below[1]},   {"callee_unknown_callees", below[2]},
      {"callee_waits", below[4]},       {"callee_env_controls", below[5]}};
  sink.emit("native process reasons", fields);
}

}  // namespace mir::call_graph
