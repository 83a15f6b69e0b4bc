// Constant slots: nets without drivers, ports, implicit signals or pinned elements whose tapes only copy
// constants keep their slots' values for the whole run.
#include "design/constant_slots.h"

#include <span>

#include <boost/unordered/unordered_flat_map.hpp>

namespace design::wake_guards {

namespace {

namespace net = runtime::module::net;
using Values = boost::unordered_flat_map<std::uint32_t, std::optional<std::uint64_t>>;

std::optional<std::uint64_t> lookup(const Values& values, std::uint32_t id) {
  auto found = values.find(id);
  return found == values.end() ? std::nullopt : found->second;
}

// Runs the tape on known values; false when the net changes at run time.
bool run_symbolically(std::span<const runtime::module::NetInstruction> tape, Values& driving,
                      Values& effective) {
  for (const auto& instruction : tape) {
    bool constant = std::visit(
        [&](const auto& item) {
          using T = std::decay_t<decltype(item)>;
          if constexpr (std::is_same_v<T, net::SetActiveIf>) {
            return true;
          } else if constexpr (std::is_same_v<T, net::SetDrivingFromDefault>) {
            driving[item.target_id] = item.value;
            return true;
          } else if constexpr (std::is_same_v<T, net::SetDrivingFromFormal>) {
            if (item.conversion_id != 0) return false;
            driving[item.target_id] = lookup(driving, item.formal_id);
            return true;
          } else if constexpr (std::is_same_v<T, net::SetEffectiveFromDriving>) {
            effective[item.target_id] = lookup(driving, item.target_id);
            return true;
          } else if constexpr (std::is_same_v<T, net::SetEffectiveFromActual>) {
            if (item.conversion_id != 0) return false;
            effective[item.target_id] = lookup(effective, item.actual_id);
            return true;
          } else if constexpr (std::is_same_v<T, net::SetEffectiveFromDefault>) {
            effective[item.target_id] = item.value;
            return true;
          } else {
            return false;
          }
        },
        instruction);
    if (!constant) return false;
  }
  return true;
}

}  // namespace

std::vector<std::optional<std::uint64_t>> constant_slots(const Design& design,
                                                         const ElementClasses& classes) {
  const auto& module = *design.module;
  std::size_t nets = module.nets.size();
  std::vector<std::uint8_t> changes(nets, 0);
  auto flag = [&](NetId net) {
    if (net != 0 && index_of(net) < nets) changes[index_of(net)] = 1;
  };
  for (const auto& driver : module.drivers) flag(driver.net_id);
  for (std::size_t e = 0; e < design.elements.size(); ++e)
    if (design.elements[e].kind != ELEMENT_DECLARED || classes.pinned[e]) flag(design.elements[e].net);
  for (const ImplicitSignal& implicit : design.implicit_signals) {
    const SignalInfo& info = design.signal(implicit.signal);
    for (std::uint32_t j = 0; j < info.count; ++j) flag(design.elements[index_of(info.first) + j].net);
  }
  Values driving;
  Values effective;
  for (std::size_t n = 0; n < nets; ++n)
    if (!changes[n] && !run_symbolically(module.nets[n].instructions(), driving, effective)) changes[n] = 1;

  std::vector<std::optional<std::uint64_t>> slots(module.leaves.size());
  for (std::size_t s = 0; s < module.leaves.size(); ++s) {
    const auto& leaf = module.leaves[s];
    if (leaf.net_id != 0 && index_of(leaf.net_id) < nets && changes[index_of(leaf.net_id)]) continue;
    auto found = effective.find(id_of(s));
    slots[s] = found != effective.end() ? found->second : std::optional<std::uint64_t>(leaf.initial);
  }
  return slots;
}

}  // namespace design::wake_guards
