// Which functions may run as native code, and which processes may run natively.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "mir/call_graph/call_graph.h"

namespace mir::call_graph {

// One byte per function; a function is natively eligible exactly when its byte is 0 or RECURSION alone
// (native calls of a recursion check the machine stack that they take).
namespace eligibility {
inline constexpr std::uint8_t NO_CODE = 1;
inline constexpr std::uint8_t RECURSION = 2;
inline constexpr std::uint8_t UNKNOWN_CALLEES = 4;
inline constexpr std::uint8_t INELIGIBLE_CALLEES = 8;
inline constexpr std::uint8_t WAITS = 16;
inline constexpr std::uint8_t ENV_CONTROLS = 32;
}  // namespace eligibility
using EligibilityFlags = std::vector<std::uint8_t>;
inline bool natively_eligible(std::uint8_t byte) { return (byte & ~eligibility::RECURSION) == 0; }

enum class ProcessClass : std::uint8_t {
  native = 0,
  ineligible = 1,
  keeping_frames = 2,
  timeouts_or_dynamic = 3,
  returns = 4,
  not_a_process = 255,
};

// Per function: no_code, or the OR of the wait and environment-control bits of
// the opcodes found by walking the headers (until the end or an opcode of 0xFFFF).
EligibilityFlags code_summary(FunctionTable functions);

// The eligibility bytes: the summary plus recursion, unknown and ineligible callees over the graph. The
// members of a recursion are eligible together or not at all: one ineligible member marks the others.
EligibilityFlags eligibility_flags(const CallGraph& graph, std::span<const std::uint8_t> summary);

// The largest call depth among eligible functions (0 without any), a recursion counted once.
std::uint32_t native_depth(const CallGraph& graph, std::span<const std::uint8_t> eligibility);

// The class of each function from the processes that run it (`processes` names each process's function). A
// process that calls stop or finish itself keeps its frame, as it resumes after the call, and needs no wait.
// A process whose only ineligible callees have code and never wait below calls them on the interpreter,
// where they may stop: it keeps its frame, resuming after such a call.
// A process calls the functions that `waiting` marks natively, keeping its frame.
std::vector<ProcessClass> native_process_classes(FunctionTable functions,
                                                 std::span<const FunctionId> processes,
                                                 std::span<const std::uint8_t> eligibility,
                                                 std::span<const std::uint8_t> waiting = {});

// Per function, 1 for a procedure that waits natively: it waits itself or calls one that does, neither
// stops nor recurses nor calls through a local, and each callee is natively eligible or waits natively too.
std::vector<std::uint8_t> native_waiting(FunctionTable functions, std::span<const std::uint8_t> eligibility);

// What the run driver stores per function, for the first min(functions, bytes, classes) functions.
struct NativeFlags {
  bool recursive = false;
  bool native = false;
  bool native_process = false;
  friend bool operator==(NativeFlags, NativeFlags) = default;
};
std::vector<NativeFlags> native_flags(std::size_t function_count, std::span<const std::uint8_t> eligibility,
                                      std::span<const ProcessClass> classes);

// Receives a statistics event when its level is enabled for the call graph's target.
class StatisticsSink {
 public:
  virtual ~StatisticsSink() = default;
  virtual bool enabled() const = 0;
  virtual void emit(std::string_view message,
                    std::span<const std::pair<std::string_view, std::uint64_t>> fields) = 0;
};

// The "native eligibility" and "native processes" events; nothing is counted when the sink is disabled.
void native_eligibility(const CallGraph& graph, std::span<const std::uint8_t> eligibility,
                        StatisticsSink& sink);
void native_processes(std::span<const ProcessClass> classes, StatisticsSink& sink);
// The "native process reasons" event: of the ineligible processes, how many have no wait, how many each
// reason of their own holds, and how many call down to a function ineligible for each reason of its own.
void native_process_reasons(const CallGraph& graph, std::span<const std::uint8_t> eligibility,
                            std::span<const ProcessClass> classes, StatisticsSink& sink);

}  // namespace mir::call_graph
