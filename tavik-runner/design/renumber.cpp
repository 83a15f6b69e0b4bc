// Renumbering of elements into slots: tapes without the self-copies and repeats that shared slots make,
// signal-id cells and layouts, drivers, and the watchers moved onto each class's representative.
#include "design/renumber.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ranges>

#include <boost/unordered/unordered_flat_set.hpp>

#include "design/build_nets.h"
#include "design/layouts.h"
#include "design/net_visit.h"
#include "mir/layouts/records.h"
#include "runtime/module/direct_tapes.h"
#include "runtime/module/inline_list.h"

namespace design::renumber {

namespace {

using runtime::module::ActivitySource;

// Drops the sources that repeat an earlier one (kind and id), keeping the first of each in order.
template <class Sources>
void drop_repeated(Sources& sources) {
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
}

// Rewrites instructions into slots, tape by tape. What an instruction on shared slots repeats of earlier
// ones of its tape is held in flat arrays by slot, each entry stamped with the tape that wrote it, so that
// nothing is cleared between tapes: the effective instructions and the activity instructions from drivers
// alone (target and driver list) already kept.
class TapeRewrite {
 public:
  TapeRewrite(const Design& design, const ElementClasses& classes, std::vector<std::uint8_t> shared)
      : design_(design),
        classes_(classes),
        shared_(std::move(shared)),
        effective_tape_(shared_.size(), 0),
        activity_tape_(shared_.size(), 0),
        activity_first_(shared_.size(), 0) {}

  // Starts the next tape: nothing of the earlier ones counts as repeated.
  void next_tape() {
    ++tape_;
    TAVIK_ASSERT(tape_ != 0, "fewer than 2^32 tapes are rewritten");
    keys_.clear();
    key_drivers_.clear();
  }

  // The driver of a net whose tape, built and rewritten, would be exactly activity, driving value and
  // effective value from that driver onto one slot: what the tape builder emits for each element, and what
  // `keep` drops of it, read from the elements alone. 0 where the tape might be anything else. Adds the
  // instructions building the tape would emit to `emitted` when it answers a driver.
  std::uint32_t direct_driver(const nets::NetIndex& index, std::span<const SignalId> elements,
                              std::uint64_t& emitted) const {
    if (elements.empty()) return 0;
    SignalId slot = classes_.slots[index_of(elements.front())];
    // On a shared slot, instructions between elements of the slot are self-copies that `keep` drops; on a
    // slot of its own every instruction is kept.
    bool shared = is_shared(slot);
    auto joined_in_slot = [&](SignalId e) { return shared && classes_.slots[index_of(e)] == slot; };
    std::uint32_t driver = 0;
    bool from_driving = false;  // the first effective value from the driving value is kept, its repeats not
    auto effective_from_driving = [&] {
      if (from_driving && !shared) return false;
      from_driving = true;
      return true;
    };
    std::uint64_t count = 0;
    for (SignalId e : elements) {
      if (classes_.slots[index_of(e)] != slot || takes_special_instructions(index, e)) return 0;
      const SignalElement& element = design_.element(e);
      if (element.sources.size() > 1) return 0;
      const PortLink& link = design_.port_link(element);
      // Activity from the element's source, then from its actual.
      if (element.sources.empty()) {
        if (!shared) return 0;
      } else if (const ResolutionSource& source = element.sources.front();
                 source.kind == ResolutionSource::Kind::Driver) {
        if (driver != 0) return 0;
        driver = source.id;
      } else if (!joined_in_slot(source.id)) {
        return 0;
      }
      if (link.state == PORT_ASSOCIATED && !joined_in_slot(link.actual)) return 0;
      count += link.state == PORT_ASSOCIATED ? 2 : 1;
      // Driving value: from the default, the driver or the port source.
      ++count;
      if (element.sources.empty()) {
        if (!joined_input(e)) return 0;
      } else if (const ResolutionSource& source = element.sources.front();
                 source.kind == ResolutionSource::Kind::Port) {
        const PortLink& formal = design_.port_link(source.id);
        if (formal.state != NOT_A_PORT && formal.formal_function != 0) return 0;
      }
      // Effective value: none for an association element, else from the actual or the driving value.
      if (element.kind == ELEMENT_ASSOCIATION) continue;
      ++count;
      bool reads_actual = link.mode == PortMode::In || link.mode == PortMode::Inout;
      bool from_actual = false;
      switch (link.state) {
        case NOT_A_PORT:
        case PORT_IMPLICIT:
          break;
        case PORT_ASSOCIATED:
          from_actual = reads_actual;
          break;
        case PORT_CONVERTED:
          if (reads_actual) return 0;
          break;
        case PORT_OPEN:
          if (link.mode == PortMode::In) return 0;
          break;
        default:
          return 0;
      }
      // An actual in the slot is a self-copy, as above, unless converted.
      if (from_actual ? link.actual_function != 0 : !effective_from_driving()) return 0;
    }
    if (driver == 0 || !from_driving) return 0;
    emitted += count;
    return driver;
  }

  // Rewrites the instruction into slots; false when it is dropped.
  bool keep(nets::NetInstruction& instruction) {
    if (const auto* d = std::get_if<nets::net::SetDrivingFromDefault>(&instruction);
        d != nullptr && joined_input(d->target_id))
      return false;
    bool touches_shared = false;
    nets::for_each_signal(instruction, [&](std::uint32_t& id) {
      id = classes_.slots[index_of(id)];
      touches_shared = touches_shared || is_shared(id);
    });
    return !touches_shared || keep_shared(instruction);
  }

 private:
  // An activity instruction from drivers alone kept in the current tape: its driver ids lie at `first` of
  // `key_drivers_`; `next` is 1 + the next key of the same target, 0 for none.
  struct ActivityKey {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t next = 0;
  };

  bool is_shared(std::uint32_t slot) const { return shared_[index_of(slot)] != 0; }

  // Whether the tape builder gives the element instructions of a joined group, a conversion or a resolution.
  bool takes_special_instructions(const nets::NetIndex& index, SignalId e) const {
    auto in = [e](const auto& map) { return !map.empty() && map.contains(e); };
    return design_.resolved_scalars.find(e) != nullptr || in(index.composite_of_leaf) ||
           in(index.formal_side_actuals) || in(index.formal_side_formals) || in(index.actual_side_formals) ||
           in(index.actual_side_actuals);
  }

  // Whether the element is an in port joined to another element's class.
  bool joined_input(SignalId element) const {
    const PortLink& link = design_.port_link(element);
    return link.state != NOT_A_PORT && link.mode == PortMode::In &&
           classes_.representatives[index_of(element)] != element;
  }

  // Whether the activity key (target, drivers) is new in the current tape; it is recorded when it is.
  template <class Drivers>
  bool new_activity_key(std::uint32_t target, const Drivers& drivers) {
    std::size_t t = index_of(target);
    std::uint32_t* link = &activity_first_[t];
    if (activity_tape_[t] != tape_) {
      activity_tape_[t] = tape_;
      *link = 0;
    }
    while (*link != 0) {
      ActivityKey& key = keys_[*link - 1];
      std::span<const std::uint32_t> ids(key_drivers_.data() + key.first, key.count);
      if (std::ranges::equal(ids, drivers, {}, {}, [](const ActivitySource& s) { return s.id; }))
        return false;
      link = &key.next;
    }
    auto first = static_cast<std::uint32_t>(key_drivers_.size());
    for (const ActivitySource& source : drivers) key_drivers_.push_back(source.id);
    keys_.push_back({first, static_cast<std::uint32_t>(drivers.size()), 0});
    *link = static_cast<std::uint32_t>(keys_.size());
    return true;
  }

  // The instructions that name a shared slot: self-copies, repeated sources and repeats of an earlier
  // instruction of the tape go.
  [[gnu::noinline]] bool keep_shared(nets::NetInstruction& instruction) {
    if (auto* active = std::get_if<nets::net::SetActiveIf>(&instruction)) {
      std::uint32_t t = active->target_id;
      auto& sources = active->sources;
      std::size_t kept = 0;
      for (std::size_t k = 0; k < sources.size(); ++k) {
        const ActivitySource source = sources[k];
        if (source.kind == ActivitySource::Kind::Element && source.id == t) continue;
        sources[kept++] = source;
      }
      sources.resize(kept);
      drop_repeated(sources);
      if (sources.empty()) return !is_shared(t) && new_activity_key(t, sources);
      bool drivers_only = std::all_of(sources.begin(), sources.end(), [](const ActivitySource& s) {
        return s.kind == ActivitySource::Kind::Driver;
      });
      return !drivers_only || new_activity_key(t, sources);
    }
    if (auto* composite = std::get_if<nets::net::CompositeSetActiveIf>(&instruction)) {
      drop_repeated(composite->sources);
      return true;
    }
    if (const auto* formal = std::get_if<nets::net::SetDrivingFromFormal>(&instruction))
      return formal->conversion_id != 0 || formal->target_id != formal->formal_id;
    if (const auto* actual = std::get_if<nets::net::SetEffectiveFromActual>(&instruction))
      return actual->conversion_id != 0 || actual->target_id != actual->actual_id;
    if (const auto* effective = std::get_if<nets::net::SetEffectiveFromDriving>(&instruction)) {
      std::uint32_t& seen = effective_tape_[index_of(effective->target_id)];
      if (seen == tape_) return false;
      seen = tape_;
      return true;
    }
    return true;
  }

  const Design& design_;
  const ElementClasses& classes_;
  std::vector<std::uint8_t> shared_;  // per slot
  std::uint32_t tape_ = 0;
  std::vector<std::uint32_t> effective_tape_;  // per slot: the tape that kept its effective instruction
  std::vector<std::uint32_t> activity_tape_;   // per slot: the tape of its activity keys
  std::vector<std::uint32_t> activity_first_;  // per slot: 1 + its first activity key, 0 for none
  std::vector<ActivityKey> keys_;
  std::vector<std::uint32_t> key_drivers_;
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

// Watchers move to their representative, after its own, in element order; a (process, wait) pair is kept
// once, first come first kept.
void move_watchers(Design& design, const ElementClasses& classes) {
  std::size_t n = design.elements.size();
  // The moving elements grouped by representative, in element order: one scan of the elements finds them,
  // a count and a placement of those found group them.
  std::vector<std::uint32_t> start(n + 1, 0);
  std::vector<std::uint32_t> receivers;
  std::vector<std::uint32_t> found;
  for (std::size_t m = 0; m < n; ++m) {
    std::uint32_t r = index_of(classes.representatives[m]);
    if (r == m || design.elements[m].watchers.empty()) continue;
    if (start[r + 1]++ == 0) receivers.push_back(r);
    found.push_back(static_cast<std::uint32_t>(m));
  }
  if (receivers.empty()) return;
  for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
  std::vector<std::uint32_t> movers(found.size());
  {
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::uint32_t m : found) movers[next[index_of(classes.representatives[m])]++] = m;
  }
  // Most lists are short: a scan finds repeats; a long one uses the set.
  constexpr std::size_t SCANNED = 16;
  boost::unordered_flat_set<std::pair<std::uint32_t, std::uint32_t>, PairHash> seen;
  for (std::uint32_t r : receivers) {
    auto& watchers = design.elements[r].watchers;
    for (std::uint32_t k = start[r]; k < start[r + 1]; ++k) {
      auto& moved = design.elements[movers[k]].watchers;
      for (const ElementWatcher& watcher : moved) watchers.push_back(watcher);
      moved.clear();
    }
    std::size_t kept = 0;
    if (watchers.size() <= SCANNED) {
      for (std::size_t k = 0; k < watchers.size(); ++k) {
        const ElementWatcher watcher = watchers[k];
        if (std::none_of(watchers.begin(), watchers.begin() + static_cast<std::ptrdiff_t>(kept),
                         [&](const ElementWatcher& earlier) {
                           return earlier.process == watcher.process && earlier.wait == watcher.wait;
                         }))
          watchers[kept++] = watcher;
      }
    } else {
      seen.clear();
      for (std::size_t k = 0; k < watchers.size(); ++k)
        if (seen.insert({watchers[k].process, watchers[k].wait}).second) watchers[kept++] = watchers[k];
    }
    watchers.resize(kept);
  }
}

}  // namespace

std::uint64_t renumber(Design& design, const ElementClasses& classes, const nets::NetPlan* plan,
                       Counters* counters, nets::DirectForm direct) {
  std::vector<std::uint8_t> shared(classes.slot_count(), 0);
  {
    std::vector<std::uint8_t> seen(classes.slot_count(), 0);
    for (SignalId slot : classes.slots) {
      std::size_t s = index_of(slot);
      shared[s] = seen[s];
      seen[s] = 1;
    }
  }
  std::uint64_t before = 0;
  std::uint64_t after = 0;
  TapeRewrite rewrite(design, classes, std::move(shared));
  auto& nets = design.module->nets;
  auto keep = [&](nets::NetInstruction& instruction, std::uint32_t place) {
    if (place == 0) rewrite.next_tape();
    return rewrite.keep(instruction);
  };
  std::uint64_t planned = 0;
  if (plan != nullptr) {
    auto find = [&](std::span<const SignalId> elements, std::uint64_t& emitted) {
      return rewrite.direct_driver(plan->index, elements, emitted);
    };
    const nets::DirectFormFinder finder{
        &find, [](void* context, std::span<const SignalId> elements, std::uint64_t& emitted) {
          return (*static_cast<decltype(find)*>(context))(elements, emitted);
        }};
    planned = nets::install_kept_tapes(design, *plan, keep, direct,
                                       direct == nets::DirectForm::NameDriver ? &finder : nullptr);
    before = planned;
  } else {
    for (const auto& net : nets) before += runtime::module::tape_length(net);
    design.module->tapes.filter(nets, keep);
  }
  for (const auto& net : nets) after += runtime::module::tape_length(net);

  rewrite_signal_id_cells(design, classes);
  for (auto& driver : design.module->drivers) {
    driver.signal_id = classes.slots[index_of(driver.signal_id)];
    if (driver.direct) driver.direct->signal_id = classes.slots[index_of(driver.direct->signal_id)];
  }
  move_watchers(design, classes);
  count(counters, "instructions-before", before);
  count(counters, "instructions-after", after);
  return planned;
}

}  // namespace design::renumber
