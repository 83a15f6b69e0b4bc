// Net classification from the activity that lowered code observes.
#include "design/classify_nets.h"

#include <boost/unordered/unordered_flat_set.hpp>

#include "runtime/module/direct_tapes.h"

namespace design::nets {

namespace net = runtime::module::net;
using runtime::module::NetInstruction;
using runtime::module::Unchanged;

ObservedNets observed_nets(const Design& design) {
  ObservedNets observed;
  boost::unordered_flat_set<DeclarationKey, PairHash> matched;
  for (const DeclarationKey& key : design.instances.declaration_order) {
    std::array<std::optional<DeclarationKey>, 2> considered{key, std::nullopt};
    if (auto alias = design.activity_aliases.find(key.first); alias != design.activity_aliases.end())
      considered[1] = DeclarationKey{alias->second, 0};
    for (const auto& pair : considered) {
      if (!pair || !design.activity_observed.contains(*pair)) continue;
      matched.insert(*pair);
      for (SignalObjectId signal : design.instances.signals_by_declaration.at(key)) {
        const SignalInfo& info = design.signal(signal);
        for (std::uint32_t j = 0; j < info.count; ++j)
          observed.nets.insert(design.elements[index_of(info.first) + j].net);
      }
    }
  }
  observed.activity_unknown = design.observe_all_activity || matched.size() < design.activity_observed.size();
  return observed;
}

namespace {

bool needs_whole_tape(const Design& design, const NetInstruction& instruction) {
  if (std::holds_alternative<std::unique_ptr<net::DelayedResolution>>(instruction) ||
      std::holds_alternative<std::unique_ptr<net::ImplicitTimeout>>(instruction) ||
      std::holds_alternative<net::TransactionToggle>(instruction) ||
      std::holds_alternative<std::unique_ptr<net::ScheduleDelayed>>(instruction))
    return true;
  if (design.queued_conversions.empty()) return false;
  std::uint32_t conversion = 0;
  if (const auto* formal = std::get_if<net::SetDrivingFromFormal>(&instruction))
    conversion = formal->conversion_id;
  if (const auto* actual = std::get_if<net::SetEffectiveFromActual>(&instruction))
    conversion = actual->conversion_id;
  if (const auto* formals = std::get_if<std::unique_ptr<net::SetDrivingFromCompositeFormal>>(&instruction))
    conversion = (*formals)->conversion_id;
  if (const auto* actuals = std::get_if<std::unique_ptr<net::SetEffectiveFromCompositeActual>>(&instruction))
    conversion = (*actuals)->conversion_id;
  return conversion != 0 && design.queued_conversions.contains(conversion);
}

}  // namespace

void classify_nets(Design& design, const ObservedNets& observed, Counters* counters) {
  std::uint64_t tapes = 0;
  std::uint64_t prefixes = 0;
  std::uint64_t nothing = 0;
  auto& nets = design.module->nets;
  std::array<NetInstruction, runtime::module::DIRECT_TAPE_LENGTH> room;
  for (std::size_t n = 0; n < nets.size(); ++n) {
    auto& descriptor = nets[n];
    std::span<const NetInstruction> tape = runtime::module::tape_of(*design.module, descriptor, room);
    bool whole = false;
    for (const auto& instruction : tape) whole = whole || needs_whole_tape(design, instruction);
    if (whole) {
      descriptor.unchanged = {Unchanged::Kind::Tape, 0};
      ++tapes;
      continue;
    }
    std::uint32_t prefix = 0;
    while (prefix < tape.size() && (std::holds_alternative<net::SetActiveIf>(tape[prefix]) ||
                                    std::holds_alternative<net::CompositeSetActiveIf>(tape[prefix])))
      ++prefix;
    if (observed.activity_unknown || observed.nets.contains(id_of(n))) {
      descriptor.unchanged = {Unchanged::Kind::ActivityPrefix, prefix};
      ++prefixes;
    } else {
      descriptor.unchanged = {Unchanged::Kind::Nothing, 0};
      ++nothing;
    }
  }
  count(counters, "tape", tapes);
  count(counters, "activity-prefix", prefixes);
  count(counters, "nothing", nothing);
  count(counters, "activity-unknown", observed.activity_unknown ? 1 : 0);
}

}  // namespace design::nets
