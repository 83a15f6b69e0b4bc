// The build-nets pass: divides the signal elements into nets, orders the nets, assigns every element and
// driver its net and checks the tapes that could fail; the tapes are built and installed from the plan it
// leaves, at once or after the port nets have collapsed; then the net statistics.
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
// records it schedules and the index of the design, with the number of instructions of the tapes built. No
// tape is stored until they are installed, so that the store holds each tape once: installing builds every
// tape again, into a store that the planned tapes never filled.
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

// The nets, with every element and driver in its net; the tapes are built once to check them where they could
// fail. The plan reads the design, which must not change until its tapes are installed. With
// `build_every_tape` every tape is built, so that `instructions` counts every net's tape.
util::Result<std::unique_ptr<NetPlan>, ElaborationError> plan_nets(Design& design,
                                                                   const ElaborationReferences& references,
                                                                   bool build_every_tape = false);

// Stores the tapes in net order: each net's tape, built now, goes through `rewrite(tape)`, which may change
// its instructions in place and returns the ones to keep.
template <class Rewrite>
void install_tapes(Design& design, const NetPlan& plan, Rewrite&& rewrite) {
  auto& nets = design.module->nets;
  TapeScratch scratch;
  for (std::size_t n = 0; n < nets.size(); ++n) {
    TAVIK_ASSERT(nets[n].count == 0, "a planned net has no tape stored");
    auto built = build_tape(plan.index, scratch, plan.ordinary.of(n), plan.implicit.of(n),
                            plan.delayed_of(static_cast<std::uint32_t>(n)));
    TAVIK_ASSERT(built.ok(), "the tape of a planned net builds as it did when it was planned");
    design.module->tapes.place(nets[n], rewrite(*built));
  }
}

// Installs the tape of every net of the plan as it is.
void install_tapes(Design& design, const NetPlan& plan);

// plan_nets, then install_tapes.
util::Status<ElaborationError> assign_nets(Design& design, const ElaborationReferences& references);

// `instructions`: the number of instructions of every net's tape.
void net_statistics(const Design& design, std::uint64_t instructions, Counters* counters);

}  // namespace design::nets
