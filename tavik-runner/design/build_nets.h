// The build-nets pass: divides the signal elements into nets, orders the nets, assigns every element and
// driver its net and checks each net's tape; the tapes are installed from the plan it leaves, at once or
// after the port nets have collapsed; then the net statistics.
#pragma once

#include <memory>

#include "design/net_tape.h"
#include "design/pipeline.h"

namespace design::nets {

// Elements grouped by net, in the order they are added: net n's run starts at `start[n]` of `ids`.
struct NetRuns {
  std::vector<std::uint32_t> start;
  std::vector<SignalId> ids;

  // No runs at all (a design without implicit signals) leave `start` empty.
  std::span<const SignalId> of(std::size_t net) const {
    if (start.empty()) return {};
    return {ids.data() + start[net], ids.data() + start[net + 1]};
  }
};

// What the tapes are built from, net by net: each net's ordinary and implicit elements, the 'DELAYED
// records it schedules and the index of the design, with the number of instructions the tapes hold.
struct NetPlan {
  NetIndex index;
  NetRuns ordinary;
  NetRuns implicit;
  IdMap<std::vector<std::uint32_t>> delayed;  // net index: its 'DELAYED records; few nets have any
  std::uint64_t instructions = 0;

  std::span<const std::uint32_t> delayed_of(std::uint32_t net) const {
    if (delayed.empty()) return {};
    auto found = delayed.find(net);
    return found == delayed.end() ? std::span<const std::uint32_t>() : found->second;
  }
};

// The nets, with every element and driver in its net, and every tape built once to check it; no tape is
// installed. The plan reads the design, which must not change until its tapes are installed.
util::Result<std::unique_ptr<NetPlan>, ElaborationError> plan_nets(Design& design,
                                                                   const ElaborationReferences& references);

// Builds the tape of every net of the plan in net order and hands it to `take(net index, tape)`, which may
// move its instructions out.
template <class Take>
void build_tapes(const NetPlan& plan, Take&& take) {
  TapeScratch scratch;
  std::size_t nets = plan.index.design.module->nets.size();
  for (std::size_t n = 0; n < nets; ++n) {
    auto net = static_cast<std::uint32_t>(n);
    auto tape =
        build_tape(plan.index, scratch, plan.ordinary.of(n), plan.implicit.of(n), plan.delayed_of(net));
    TAVIK_ASSERT(tape.ok(), "the tape of a planned net was built once without failing");
    take(net, *tape);
  }
}

// Installs the tape of every net of the plan.
void install_tapes(Design& design, const NetPlan& plan);

// plan_nets, then install_tapes.
util::Status<ElaborationError> assign_nets(Design& design, const ElaborationReferences& references);

// `instructions`: the number of instructions of the nets' tapes, installed or planned.
void net_statistics(const Design& design, std::uint64_t instructions, Counters* counters);

}  // namespace design::nets
