// The build-nets pass: divides the signal elements into nets, orders the nets, assigns every element and
// driver its net and checks the tapes that could fail; the tapes are built and installed from the plan it
// leaves, at once or after the port nets have collapsed; then the net statistics.
#pragma once

#include <memory>
#include <type_traits>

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
// records it schedules and the index of the design. No tape is stored until they are installed, so that the
// store holds each tape once: installing builds every tape, into a store that the planned tapes never
// filled.
struct NetPlan {
  NetIndex index;
  NetRuns ordinary;
  NetRuns implicit;
  IdMap<std::vector<std::uint32_t>> delayed;  // net index: its 'DELAYED records; few nets have any

  std::span<const std::uint32_t> delayed_of(std::uint32_t net) const {
    if (delayed.empty()) return {};
    auto found = delayed.find(net);
    return found == delayed.end() ? std::span<const std::uint32_t>() : found->second;
  }
};

// The nets, with every element and driver in its net; the tapes are built once to check them where they could
// fail. The plan reads the design, which must not change until its tapes are installed.
util::Result<std::unique_ptr<NetPlan>, ElaborationError> plan_nets(Design& design,
                                                                   const ElaborationReferences& references);

// Whether a tape of the direct form (one driver onto the slot it drives, as `direct_tape` rebuilds it) is
// stored, or only its driver named in the net's descriptor: a memory signal has millions of such nets, and
// the direct-nets pass confirms them or stores their tapes again.
enum class DirectForm : std::uint8_t { Store, NameDriver };

// Recognises a net whose tape, built and filtered, would have the direct form, from what the tape builder
// reads and without building it: `driver(context, elements, emitted)` answers that tape's driver for a net of
// those ordinary elements and no implicit ones, and adds the instructions building it would emit to
// `emitted`; 0
// (`emitted` unchanged) for a tape that is to be built.
struct DirectFormFinder {
  void* context = nullptr;
  std::uint32_t (*driver)(void* context, std::span<const SignalId> elements,
                          std::uint64_t& emitted) = nullptr;
};

// Stores the tapes in net order, each built now; with a filter, only the instructions it keeps. Answers the
// number of instructions built, dropped ones included. With `direct` NameDriver, the nets that the finder
// recognises build no tape at all.
std::uint64_t install_tapes(Design& design, const NetPlan& plan, const TapeFilter* filter = nullptr,
                            DirectForm direct = DirectForm::Store, const DirectFormFinder* finder = nullptr);

// install_tapes, each instruction going through `keep(instruction, place)` as it is built, which may change
// it and answers whether its tape keeps it (`place` counts from 0 in each tape).
template <class Keep>
std::uint64_t install_kept_tapes(Design& design, const NetPlan& plan, Keep&& keep,
                                 DirectForm direct = DirectForm::Store,
                                 const DirectFormFinder* finder = nullptr) {
  using KeepType = std::remove_reference_t<Keep>;
  const TapeFilter filter{&keep, [](void* context, NetInstruction& instruction, std::uint32_t place) {
                            return (*static_cast<KeepType*>(context))(instruction, place);
                          }};
  return install_tapes(design, plan, &filter, direct, finder);
}

// plan_nets, then install_tapes.
util::Status<ElaborationError> assign_nets(Design& design, const ElaborationReferences& references);

// The counter `instructions` starts at zero: the tapes are counted when they are installed.
void net_statistics(const Design& design, Counters* counters);

}  // namespace design::nets
