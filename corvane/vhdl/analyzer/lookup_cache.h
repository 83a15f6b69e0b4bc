// Visibility lookups kept for as long as the open regions they were made in stay unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::visibility {

class LookupCache {
 public:
  // The state of the open regions that a lookup of the designator reads: those up to the innermost one
  // that it cannot pass over unread. Regions further in that declare nothing of the designator, have no
  // use items, flags or use mark, and own no construct that a use item selects from, add nothing to the
  // result. The id of the regions counted is the same again exactly while none of them was pushed or
  // popped and none gained use items, owners, flags or a use mark since; with it go the versions of the
  // designator in each of them, which change only with what they hold of the designator, so that a
  // region that declares other names keeps the lookups of this one. Where a use item selects from a
  // construct of the unit analysed, whose stored table may yet be stored or extended, the count of the
  // unit's stored tables goes with them.
  struct State {
    std::uint64_t regions = 0;
    std::uint64_t own_tables = 0;
    SmallList<std::uint64_t, 8> versions;
    // The designator's hash, read once for the lookups that the state serves.
    std::uint64_t hash = 0;
    bool operator==(const State& other) const;
  };
  State state(const RegionStack& stack, const Designator& designator, const vhdl_ast::DesignUnit& current);
  struct Kept {
    LookupResult result;
    // The visible set of the result's declarations, once asked for; shared with the applications that
    // list it as their operator declarations.
    std::shared_ptr<const std::vector<EntityRef>> visible;
  };
  // What is kept for the designator (compared byte for byte) in that state, or none. The state is one that
  // `state` gave for the designator.
  Kept* find(const State& state, const Designator& designator, bool skip_in_progress);
  // Keeps a result, dropping the one of the designator in a state that can no longer recur.
  void store(const State& state, const Designator& designator, bool skip_in_progress,
             const LookupResult& result);
  // The visible set of a lookup whose result was not kept, until the next such lookup.
  std::vector<EntityRef> uncached_visible;
  // The result of a lookup that was not kept, until the next such lookup.
  LookupResult uncached_result;

 private:
  // What lookup reads of one region, short of its name table and declarations in progress, which the
  // versions of the designator cover; use items and owners are only ever appended.
  struct RegionSignature {
    std::uint64_t identity = 0;
    std::size_t use_items = 0;
    std::size_t owners = 0;
    std::uint64_t use_mark = 0;
    bool has_use_mark = false;
    std::uint8_t flags[2] = {0, 0};
    bool operator==(const RegionSignature&) const = default;
  };
  struct Seen {
    RegionSignature signature;
    std::uint64_t state = 0;
  };
  struct Entry {
    State state;
    Designator::Kind kind = Designator::Kind::None;
    names::Operator op = names::Operator::Condition;
    std::uint32_t character = 0;
    bool extended = false;
    bool skip_in_progress = false;
    std::string text;
    Kept kept;
  };
  static RegionSignature signature_of(const DeclarativeRegion& region);
  static bool matches(const Entry& entry, const Designator& designator, bool skip_in_progress);
  static std::uint64_t key(const State& state, bool skip_in_progress);
  bool live(std::uint64_t regions) const;
  void refresh(std::span<const DeclarativeRegion> regions);
  bool transparent(const DeclarativeRegion& region, const HashedDesignator& designator,
                   std::span<const EntityRef> entries) const;

  std::vector<Seen> seen_;  // per depth of the stack, outermost first
  std::uint64_t next_state_ = 1;
  std::vector<EntityRef> selected_constructs_;  // the constructs of the stack's `all` use items
  std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
};

}  // namespace vhdl_analyzer::visibility
