// Constant slots: nets without drivers, ports, implicit signals or pinned elements whose tapes only copy
// constants keep their slots' values for the whole run.
#include "design/constant_slots.h"

#include <span>

#include "util/fatal.h"

namespace design::wake_guards {

namespace {

namespace net = runtime::module::net;

// What the symbolic run knows of each slot's value, indexed by slot index.
class Values {
 public:
  explicit Values(std::size_t slots) : values_(slots), states_(slots, UNSEEN) {}

  bool seen(std::uint32_t id) const { return states_[index(id)] != UNSEEN; }
  std::optional<std::uint64_t> get(std::uint32_t id) const {
    std::size_t at = index(id);
    return states_[at] == KNOWN ? std::optional<std::uint64_t>(values_[at]) : std::nullopt;
  }
  void set(std::uint32_t id, std::optional<std::uint64_t> value) {
    std::size_t at = index(id);
    states_[at] = value ? KNOWN : UNKNOWN;
    values_[at] = value.value_or(0);
  }

 private:
  static constexpr std::uint8_t UNSEEN = 0;
  static constexpr std::uint8_t UNKNOWN = 1;
  static constexpr std::uint8_t KNOWN = 2;

  std::size_t index(std::uint32_t id) const {
    std::size_t at = index_of(id);
    TAVIK_ASSERT(at < states_.size(), "a net instruction names a slot of the design");
    return at;
  }

  std::vector<std::uint64_t> values_;
  std::vector<std::uint8_t> states_;
};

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
            driving.set(item.target_id, item.value);
            return true;
          } else if constexpr (std::is_same_v<T, net::SetDrivingFromFormal>) {
            if (item.conversion_id != 0) return false;
            driving.set(item.target_id, driving.get(item.formal_id));
            return true;
          } else if constexpr (std::is_same_v<T, net::SetEffectiveFromDriving>) {
            effective.set(item.target_id, driving.get(item.target_id));
            return true;
          } else if constexpr (std::is_same_v<T, net::SetEffectiveFromActual>) {
            if (item.conversion_id != 0) return false;
            effective.set(item.target_id, effective.get(item.actual_id));
            return true;
          } else if constexpr (std::is_same_v<T, net::SetEffectiveFromDefault>) {
            effective.set(item.target_id, item.value);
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
  Values driving(module.leaves.size());
  Values effective(module.leaves.size());
  for (std::size_t n = 0; n < nets; ++n)
    if (!changes[n] && !run_symbolically(module.nets[n].instructions(), driving, effective)) changes[n] = 1;

  std::vector<std::optional<std::uint64_t>> slots(module.leaves.size());
  for (std::size_t s = 0; s < module.leaves.size(); ++s) {
    const auto& leaf = module.leaves[s];
    if (leaf.net_id != 0 && index_of(leaf.net_id) < nets && changes[index_of(leaf.net_id)]) continue;
    std::uint32_t id = id_of(s);
    slots[s] = effective.seen(id) ? effective.get(id) : std::optional<std::uint64_t>(leaf.initial);
  }
  return slots;
}

}  // namespace design::wake_guards
