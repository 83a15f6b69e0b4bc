// Renumbering of elements into slots: tapes without the self-copies and repeats that shared slots make,
// signal-id cells and layouts, drivers, and the watchers moved onto each class's representative.
#include "design/renumber.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "design/build_nets.h"
#include "design/layouts.h"
#include "design/net_visit.h"
#include "mir/layouts/records.h"
#include "runtime/module/inline_list.h"

namespace design::renumber {

namespace {

using runtime::module::ActivitySource;

// Nearly every activity has one or two drivers: the key then holds them in place.
struct ActivityKey {
  std::uint32_t target = 0;
  runtime::module::InlineList<std::uint32_t, 2> drivers;
  friend bool operator==(const ActivityKey&, const ActivityKey&) = default;
};
struct ActivityKeyHash {
  std::size_t operator()(const ActivityKey& key) const {
    std::size_t hash = key.target;
    for (std::uint32_t id : key.drivers) hash = hash * 0x9E3779B97F4A7C15ull + id;
    return hash;
  }
};

struct TapeRewrite {
  const ElementClasses& classes;
  const std::vector<std::uint8_t>& shared;        // per slot
  const std::vector<std::uint8_t>& joined_input;  // per element
  boost::unordered_flat_set<ActivityKey, ActivityKeyHash> activity_keys;
  boost::unordered_flat_set<std::uint32_t> effective_targets;

  bool is_shared(std::uint32_t slot) const { return shared[index_of(slot)] != 0; }

  // The rewritten instruction, or none when it is dropped.
  bool keep(nets::NetInstruction& instruction) {
    if (const auto* d = std::get_if<nets::net::SetDrivingFromDefault>(&instruction);
        d != nullptr && joined_input[index_of(d->target_id)])
      return false;
    bool touches_shared = false;
    nets::for_each_signal(instruction, [&](std::uint32_t& id) {
      id = classes.slots[index_of(id)];
      touches_shared = touches_shared || is_shared(id);
    });
    if (!touches_shared) return true;
    if (auto* active = std::get_if<nets::net::SetActiveIf>(&instruction)) {
      std::uint32_t t = active->target_id;
      auto& sources = active->sources;
      std::size_t kept = 0;
      for (std::size_t k = 0; k < sources.size(); ++k) {
        const ActivitySource source = sources[k];
        if (source.kind == ActivitySource::Kind::Element && source.id == t) continue;
        bool repeated = std::any_of(sources.begin(), sources.begin() + static_cast<std::ptrdiff_t>(kept),
                                    [&](const ActivitySource& earlier) {
                                      return earlier.kind == source.kind && earlier.id == source.id;
                                    });
        if (!repeated) sources[kept++] = source;
      }
      sources.resize(kept);
      if (active->sources.empty()) {
        if (is_shared(t)) return false;
        return activity_keys.insert(ActivityKey{t, {}}).second;
      }
      bool drivers_only =
          std::all_of(active->sources.begin(), active->sources.end(),
                      [](const ActivitySource& s) { return s.kind == ActivitySource::Kind::Driver; });
      if (!drivers_only) return true;
      ActivityKey key{t, {}};
      for (const ActivitySource& source : active->sources) key.drivers.push_back(source.id);
      return activity_keys.insert(std::move(key)).second;
    }
    if (auto* composite = std::get_if<nets::net::CompositeSetActiveIf>(&instruction)) {
      auto& sources = composite->sources;
      std::size_t kept = 0;
      for (std::size_t k = 0; k < sources.size(); ++k) {
        const ActivitySource source = sources[k];
        if (std::none_of(sources.begin(), sources.begin() + static_cast<std::ptrdiff_t>(kept),
                         [&](const ActivitySource& earlier) {
                           return earlier.kind == source.kind && earlier.id == source.id;
                         }))
          sources[kept++] = source;
      }
      sources.resize(kept);
      return true;
    }
    if (const auto* formal = std::get_if<nets::net::SetDrivingFromFormal>(&instruction))
      return formal->conversion_id != 0 || formal->target_id != formal->formal_id;
    if (const auto* actual = std::get_if<nets::net::SetEffectiveFromActual>(&instruction))
      return actual->conversion_id != 0 || actual->target_id != actual->actual_id;
    if (const auto* effective = std::get_if<nets::net::SetEffectiveFromDriving>(&instruction))
      return effective_targets.insert(effective->target_id).second;
    return true;
  }
};

void rewrite_signal_id_cells(Design& design, const ElementClasses& classes) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> cells;
  cells.reserve(design.signal_id_layouts.size() + design.part_id_cells.size());
  for (const auto* list : {&design.signal_id_layouts, &design.part_id_cells})
    for (const SignalIdLayout& ids : *list)
      if (ids.address != 0 && ids.layout != 0) cells.emplace_back(ids.address, ids.layout);
  // The cells are mostly placed in address order already: sorting is then skipped.
  if (!std::is_sorted(cells.begin(), cells.end())) std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              cells.end());
  auto& module = *design.module;
  std::uint64_t id_layout = module.builtin_layout(runtime::module::BuiltinLayout::Id);
  for (const auto& [address, layout] : cells) {
    std::byte* at = module.read_only_heap.base() + address;
    std::uint32_t word = 0;
    if (layout == id_layout) {
      std::memcpy(&word, at, 4);
      word = classes.slots[index_of(word)];
      std::memcpy(at, &word, 4);
      continue;
    }
    std::uint64_t entries =
        layouts::leaf_count(module, mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, layout));
    for (std::uint64_t k = 0; k < entries; ++k) {
      std::memcpy(&word, at + 4 * k, 4);
      if (word == 0xFFFFFFFFu) continue;
      word = index_of(classes.slots[word]);
      std::memcpy(at + 4 * k, &word, 4);
    }
  }
}

}  // namespace

std::uint64_t renumber(Design& design, const ElementClasses& classes, const nets::NetPlan* plan,
                       Counters* counters) {
  std::size_t n = design.elements.size();
  std::size_t slots = classes.slot_count();
  std::vector<std::uint32_t> class_size(slots, 0);
  for (SignalId slot : classes.slots) ++class_size[index_of(slot)];
  std::vector<std::uint8_t> shared(slots, 0);
  for (std::size_t s = 0; s < slots; ++s) shared[s] = class_size[s] > 1;
  std::vector<std::uint8_t> joined_input(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const PortLink& link = design.port_link(design.elements[i]);
    joined_input[i] =
        link.state != NOT_A_PORT && link.mode == PortMode::In && classes.representatives[i] != id_of(i);
  }

  std::uint64_t before = 0;
  std::uint64_t after = 0;
  TapeRewrite rewrite{classes, shared, joined_input, {}, {}};
  auto& nets = design.module->nets;
  auto keep = [&](nets::NetInstruction& instruction, std::uint32_t place) {
    if (place == 0) {
      rewrite.activity_keys.clear();
      rewrite.effective_targets.clear();
    }
    return rewrite.keep(instruction);
  };
  std::uint64_t planned = 0;
  if (plan != nullptr) {
    planned = nets::install_tapes(design, *plan, [&](std::span<nets::NetInstruction> tape) {
      before += tape.size();
      std::size_t kept = 0;
      for (std::uint32_t k = 0; k < tape.size(); ++k) {
        if (!keep(tape[k], k)) continue;
        if (kept != k) tape[kept] = std::move(tape[k]);
        ++kept;
      }
      return tape.first(kept);
    });
  } else {
    for (const auto& net : nets) before += net.count;
    design.module->tapes.filter(nets, keep);
  }
  for (const auto& net : nets) after += net.count;

  rewrite_signal_id_cells(design, classes);
  for (auto& driver : design.module->drivers) {
    driver.signal_id = classes.slots[index_of(driver.signal_id)];
    if (driver.direct) driver.direct->signal_id = classes.slots[index_of(driver.direct->signal_id)];
  }

  // Watchers move to their representative; a (process, wait) pair is kept once, first come first kept.
  std::vector<std::uint32_t> receivers;
  boost::unordered_flat_map<std::uint32_t, std::vector<ElementWatcher>> pending;
  for (std::size_t m = 0; m < n; ++m) {
    SignalId representative = classes.representatives[m];
    auto& watchers = design.elements[m].watchers;
    if (representative == id_of(m) || watchers.empty()) continue;
    auto [entry, inserted] = pending.try_emplace(index_of(representative));
    if (inserted) receivers.push_back(index_of(representative));
    entry->second.insert(entry->second.end(), watchers.begin(), watchers.end());
    watchers.clear();
  }
  for (std::uint32_t r : receivers) {
    auto& watchers = design.elements[r].watchers;
    for (const ElementWatcher& watcher : pending[r]) watchers.push_back(watcher);
    boost::unordered_flat_set<std::pair<std::uint32_t, std::uint32_t>, PairHash> seen;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < watchers.size(); ++k)
      if (seen.insert({watchers[k].process, watchers[k].wait}).second) watchers[kept++] = watchers[k];
    watchers.resize(kept);
  }
  count(counters, "instructions-before", before);
  count(counters, "instructions-after", after);
  return planned;
}

}  // namespace design::renumber
