// The tape builder: the net program of one net, from the design's elements, drivers, port associations,
// joined groups and implicit signals, over an index of the design built once per run of build-nets.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "design/design.h"
#include "design/net_order.h"

namespace design::nets {

using runtime::module::NetInstruction;

// A failure of the tape builder. `multiple_sources` names the element of an unresolved signal with more than
// one source (0 for the other failures), which build-nets reports with the signal's name.
struct TapeError {
  std::string message;
  SignalId multiple_sources = 0;
};

inline constexpr const char* MULTIPLE_SOURCES = "illegal VHDL: an unresolved signal has more than one source";

template <class V>
using IdMap = boost::unordered_flat_map<std::uint32_t, V>;

// Lists of ids by element, all in one array: the list of element e (index i) is items[first[i]] up to
// items[first[i + 1]], in the order added.
struct ElementLists {
  std::vector<std::uint32_t> first;
  std::vector<std::uint32_t> items;

  std::span<const std::uint32_t> of(SignalId e) const {
    std::size_t i = index_of(e);
    if (i + 1 >= first.size()) return {};
    return {items.data() + first[i], items.data() + first[i + 1]};
  }
};

struct NetIndex {
  const Design& design;
  IdMap<std::uint32_t> implicit_index;  // element of a kernel-updated implicit signal: its record
  IdMap<DriverId> delayed_drivers;      // element driven by a 'DELAYED kernel driver: that driver
  IdMap<std::uint32_t> formal_side_actuals;
  IdMap<std::uint32_t> formal_side_formals;
  IdMap<std::uint32_t> actual_side_formals;
  IdMap<std::vector<std::uint32_t>> actual_side_actuals;
  IdMap<std::uint32_t> composite_of_leaf;
  IdMap<std::vector<std::uint32_t>> composites_of_port;
  ElementLists driven_by_port;  // element: the elements that name it as a Port source
  ElementLists fed_formals;     // actual: its associated in and inout formals
};

// Builds the index; `implicit_index` maps the first element of every implicit signal that is not a 'DELAYED
// to its record.
NetIndex build_net_index(const Design& design, IdMap<std::uint32_t> implicit_index);

// Working storage of build_tape, kept from one net to the next so that a small net allocates little more
// than its tape: each element's position in the net being built (none outside it), the successor lists of
// its orderings, the orderings themselves and the tape under construction.
struct TapeScratch {
  std::vector<std::uint32_t> positions;  // by element index
  std::vector<std::vector<std::uint32_t>> successors;
  std::vector<std::vector<std::uint32_t>> feeds;
  OrderScratch ordering;
  std::vector<std::uint32_t> activity_order;
  std::vector<std::uint32_t> effective_order;
  std::vector<SignalId> effective_list;
  std::vector<NetInstruction> tape;
  std::uint64_t built = 0;  // the instructions the last tape emitted, those its filter dropped included
};

// Rewrites each instruction as it is emitted and answers whether the tape keeps it: `keep(context,
// instruction, place)`, `place` counting the instructions of the tape from 0, dropped ones included. A tape
// whose most instructions go then never holds them all.
struct TapeFilter {
  void* context = nullptr;
  bool (*keep)(void* context, NetInstruction& instruction, std::uint32_t place) = nullptr;
};

// The tape of one net: its ordinary elements, its kernel-updated implicit elements and the 'DELAYED records
// that it schedules, those the filter keeps where there is one. The tape lies in the scratch's storage until
// the next call.
util::Result<std::span<NetInstruction>, TapeError> build_tape(const NetIndex& index, TapeScratch& scratch,
                                                              std::span<const SignalId> elements,
                                                              std::span<const SignalId> implicit,
                                                              std::span<const std::uint32_t> delayed,
                                                              const TapeFilter* filter = nullptr);

// Whether build_tape could fail on this net; false only where none of the conditions it rejects can hold.
bool tape_may_fail(const NetIndex& index, std::span<const SignalId> elements,
                   std::span<const SignalId> implicit, std::span<const std::uint32_t> delayed);

}  // namespace design::nets
