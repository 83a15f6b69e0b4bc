// What external names find: the elaborated regions of the hierarchy by path, and the names still waiting
// for the objects they denote.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "design/design.h"
#include "elaboration/signal_object.h"
#include "lowering/context/function_lowering.h"
#include "runtime/module/ids.h"
#include "util/fatal.h"

namespace elaboration {

using ast_core::EntityRef;

// An object that an external name can denote, as the region that declares it elaborated it.
struct ExternalTarget {
  EntityRef declaration;
  std::optional<lowering::SignalSlot> signal;  // the signal's slot in the region's scope
  std::optional<SignalObject> object;          // the signal object that the region bound it to
};

// An object as its region recorded it, kept until the first look-up enters it: an `ExternalTarget` in 48
// bytes instead of 72, since a large design records one per port of every instance.
class ObjectRecord {
 public:
  explicit ObjectRecord(const ExternalTarget& target) : declaration_(target.declaration) {
    if (const auto& slot = target.signal) {
      TAVIK_ASSERT(!slot->local || slot->local->value < LOCAL, "a signal slot's local index fits in 30 bits");
      flags_ = HAS_SLOT | (slot->local ? slot->local->value + 1 : 0);
      slot_scoped_id_ = slot->scoped_id;
      slot_subtype_ = slot->subtype;
      slot_value_layout_ = slot->value_layout;
    }
    if (const auto& object = target.object) {
      flags_ |= HAS_OBJECT;
      object_ = object->object;
      object_subtype_ = object->subtype;
      object_scope_ = object->scope;
    }
  }
  ExternalTarget target() const {
    ExternalTarget target{declaration_, std::nullopt, std::nullopt};
    if ((flags_ & HAS_SLOT) != 0) {
      std::uint32_t local = flags_ & LOCAL;
      target.signal = lowering::SignalSlot{
          slot_scoped_id_, slot_subtype_,
          local != 0 ? std::optional<mir::LocalIndex>{mir::LocalIndex{local - 1}} : std::nullopt,
          slot_value_layout_};
    }
    if ((flags_ & HAS_OBJECT) != 0) target.object = SignalObject{object_, object_subtype_, object_scope_};
    return target;
  }

 private:
  static constexpr std::uint32_t HAS_SLOT = 1u << 31;
  static constexpr std::uint32_t HAS_OBJECT = 1u << 30;
  static constexpr std::uint32_t LOCAL = HAS_OBJECT - 1;  // the slot's local index plus one, 0 for none

  EntityRef declaration_;
  EntityRef object_subtype_;
  std::uint64_t slot_subtype_ = 0;
  std::uint64_t slot_value_layout_ = 0;
  std::uint32_t slot_scoped_id_ = 0;
  std::uint32_t flags_ = 0;
  design::SignalObjectId object_ = 0;
  std::uint32_t object_scope_ = 0;
};
static_assert(sizeof(ObjectRecord) == 48, "an object record packs its target in 48 bytes");

// One elaborated region (an instance, a block or a generate block). Its objects, the labels of its
// statements and the slots of its packages' signals are kept in the tables of `ExternalNames` under its
// `index`, since a large design has millions of small regions.
struct ExternalRegion {
  std::uint32_t scope = 0;
  std::uint32_t index = 0;
  bool statements_known = false;
};

// A declaration in a region.
using RegionDeclaration = std::pair<std::uint32_t, EntityRef>;
struct RegionDeclarationHash {
  std::size_t operator()(const RegionDeclaration& key) const {
    return lowering::EntityRefHash{}(key.second) ^ (std::size_t{key.first} * 0x9E3779B97F4A7C15ull);
  }
};

// An external name met before the object it denotes was elaborated.
struct PendingExternalName {
  EntityRef node;
  std::uint32_t scope = 0;
  std::string path;  // the path text of the region where the name stands
  EntityRef owner;   // the design entity whose constant IDs the name's constant takes
  // For a signal name that a process reads before its object is elaborated, the slot of the scope's signal
  // table that the process's code reads it through, filled when the name is bound.
  std::optional<std::uint32_t> reserved;
  // The first of the copies of the scope's tables made while the name waited, which read it through the
  // scope's entry; all ones for a name bound when first met.
  std::uint32_t first_waiting_copy = ~std::uint32_t{0};
};

// A static wait of a process on a signal name whose object is elaborated after the process: its leaves
// are watched once the name is bound.
struct LateWatch {
  EntityRef name;  // the name the wait names, the external name or a part of it
  std::uint32_t process = 0;
  std::uint32_t site = 0;
};

// Driver slots reserved for external names, by the name, as indexes in a scope's driver table.
using LateDriverSlots = std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash>;

// A process that drives signal names whose objects are elaborated after it: its drivers of them are added
// once every one of the names is bound, into the driver slots that its code reads them through.
struct LateDrivers {
  std::uint32_t scope = 0;
  std::uint32_t process = 0;
  design::DriverView view = design::DriverView::Run;
  std::vector<std::pair<EntityRef, bool>> targets;  // the target names, and whether assigned with a delay
  LateDriverSlots slots;
  std::vector<SavedSignal> bound;  // the names bound so far as their scope bound them
};

// An implicit signal whose prefix is an external name bound after the implicit signal's attribute name or
// alias was elaborated: its attribute name, the name, the entry of the scope's signal table reserved for it,
// and the alias that reads it once it is elaborated, unset for an attribute name.
struct LateImplicit {
  std::uint32_t scope = 0;
  EntityRef attribute;
  EntityRef name;
  std::uint32_t slot = 0;
  EntityRef alias;
};

// A nested scope whose tables started as a copy of its enclosing scope's, and the number of entries of the
// signal table at the copy.
struct TableCopy {
  std::uint32_t scope = 0;
  std::uint32_t signals = 0;
};

// The copies made of each scope's tables, by the scope's index, in the order they were made: one list per
// scope threaded through a single table, since a large design has a million scopes with one copy or none.
class TableCopies {
 public:
  void add(std::uint32_t scope_index, TableCopy copy) {
    if (scope_index >= lists_.size()) lists_.resize(std::size_t{scope_index} + 1);
    List& list = lists_[scope_index];
    auto link = static_cast<std::uint32_t>(links_.size());
    links_.push_back({copy, NONE});
    if (list.count == 0)
      list.first = link;
    else
      links_[list.last].next = link;
    list.last = link;
    ++list.count;
  }
  std::uint32_t count(std::uint32_t scope_index) const {
    return scope_index < lists_.size() ? lists_[scope_index].count : 0;
  }
  // Calls `visit` with the position of each copy of the scope's tables and the copy, in order.
  template <class Visit>
  void each(std::uint32_t scope_index, Visit visit) const {
    if (scope_index >= lists_.size()) return;
    std::uint32_t position = 0;
    for (std::uint32_t link = lists_[scope_index].first; position < lists_[scope_index].count; ++position) {
      visit(position, links_[link].copy);
      link = links_[link].next;
    }
  }

 private:
  static constexpr std::uint32_t NONE = ~std::uint32_t{0};
  struct List {
    std::uint32_t first = NONE;
    std::uint32_t last = NONE;
    std::uint32_t count = 0;
  };
  struct Link {
    TableCopy copy;
    std::uint32_t next = NONE;
  };
  std::vector<List> lists_;
  std::vector<Link> links_;
};

// Hashes text of any string type alike, so a map keyed by strings is searched with a view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return boost::hash<std::string_view>{}(text); }
};

struct ExternalNames {
  // The regions by index, which stay where they are, and the region of each instance scope by the scope's
  // index, `NO_REGION` for none.
  static constexpr std::uint32_t NO_REGION = ~std::uint32_t{0};
  std::deque<ExternalRegion> regions;
  std::vector<std::uint32_t> scope_regions;
  // The regions by path, entered when a name is looked up: the first `indexed` regions. A path text,
  // ":tb:u1:", is a chain of nodes from the root, node 0: one per text that follows a colon up to the next
  // colon or the end ("tb", "u1", ""), found under the node before by that text's number in `names`. A
  // node may stand for no region, `NO_REGION`.
  std::size_t indexed = 0;
  std::vector<std::uint32_t> node_regions{NO_REGION};
  boost::unordered_flat_map<std::uint64_t, std::uint32_t> child_nodes;
  // The objects and statement labels of each region by region index and lower-case name (its number in
  // `names`), and the slots of the signals of the packages and package instances that it declares, by the
  // signal's elaborated declaration.
  boost::unordered_flat_map<std::string, std::uint32_t, TextHash, std::equal_to<>> names;
  // The number in `names` of the identifier that each declaration or statement recorded so far declares,
  // `NO_NAME` for none: the same in every instance of its region.
  static constexpr std::uint32_t NO_NAME = ~std::uint32_t{0};
  boost::unordered_flat_map<EntityRef, std::uint32_t, lowering::EntityRefHash> declared_names;
  // Objects and labels are appended to the records as regions are elaborated, and entered into the tables
  // by the first look-up after them, the first record of a key winning: a design without external names
  // never builds the tables.
  std::vector<std::pair<std::uint64_t, ObjectRecord>> object_records;
  std::vector<std::pair<std::uint64_t, EntityRef>> statement_records;
  boost::unordered_flat_map<std::uint64_t, ExternalTarget> objects;
  boost::unordered_flat_map<std::uint64_t, EntityRef> statements;
  boost::unordered_flat_map<RegionDeclaration, lowering::SignalSlot, RegionDeclarationHash> package_signals;
  // The base types of the objects of instances whose types a formal generic package declares, by region index
  // and declaration: the actual package's types, which the substitution gives only while the instance
  // elaborates.
  boost::unordered_flat_map<RegionDeclaration, EntityRef, RegionDeclarationHash> substituted_bases;
  std::vector<PendingExternalName> pending;
  // The static waits on each reserved name, by the scope where the name stands.
  boost::unordered_flat_map<RegionDeclaration, std::vector<LateWatch>, RegionDeclarationHash> late_watches;
  std::vector<LateDrivers> late_drivers;
  std::vector<LateImplicit> late_implicits;
  // The names bound so far, by the scope where they stand: every instance of a region binds its own.
  boost::unordered_flat_set<RegionDeclaration, RegionDeclarationHash> bound;
  // The external names written in a node and beneath it, in tree order, by node: the same in every instance.
  boost::unordered_flat_map<EntityRef, std::vector<EntityRef>, lowering::EntityRefHash> written;
  bool draining = false;
  // Whether regions record their objects and labels: not when no source of the design's libraries writes
  // an external name, which a large design would otherwise pay a record per port of every instance for.
  bool recording = true;
  // Bumped by every newly elaborated region; a drain runs only when it moved since the last one.
  std::uint64_t generation = 0;
  std::uint64_t drained = 0;

  // The region of an instance scope, recorded when new.
  ExternalRegion& recorded_region(std::uint32_t scope) {
    std::uint32_t index = runtime::module::index_of(scope);
    if (index >= scope_regions.size()) scope_regions.resize(std::size_t{index} + 1, NO_REGION);
    if (scope_regions[index] == NO_REGION) {
      scope_regions[index] = static_cast<std::uint32_t>(regions.size());
      regions.push_back({scope, scope_regions[index], false});
    }
    return regions[scope_regions[index]];
  }
  // Enters the regions recorded since the last call by their paths, `path_of(scope)` for a region's scope.
  // Regions are mostly recorded in tree order, so the nodes of the texts that a path shares with the path
  // entered before are taken from that one's trail: the position of each colon after the first and the node
  // of the text that it ends.
  template <class PathOf>
  void index_paths(PathOf path_of) {
    std::string_view last_path;
    std::vector<std::pair<std::size_t, std::uint32_t>> trail;
    for (; indexed < regions.size(); ++indexed) {
      std::string_view path = path_of(regions[indexed].scope);
      std::size_t shared = static_cast<std::size_t>(
          std::mismatch(path.begin(), path.end(), last_path.begin(), last_path.end()).first - path.begin());
      while (!trail.empty() && trail.back().first >= shared) trail.pop_back();
      std::size_t from = trail.empty() ? 0 : trail.back().first;
      std::uint32_t node = trail.empty() ? 0 : trail.back().second;
      each_segment(path.substr(from), [&](std::string_view segment, std::size_t end) {
        auto child = child_nodes.try_emplace(std::uint64_t{node} << 32 | number(segment),
                                             static_cast<std::uint32_t>(node_regions.size()));
        if (child.second) node_regions.push_back(NO_REGION);
        node = child.first->second;
        if (end != std::string_view::npos) trail.emplace_back(from + end, node);
        return true;
      });
      if (node_regions[node] == NO_REGION) node_regions[node] = regions[indexed].index;
      last_path = path;
    }
  }
  // The region of a path among those entered by `index_paths`.
  const ExternalRegion* region(std::string_view path) const {
    std::uint32_t node = 0;
    bool known = each_segment(path, [&](std::string_view segment, std::size_t) {
      auto number = names.find(segment);
      if (number == names.end()) return false;
      auto child = child_nodes.find(std::uint64_t{node} << 32 | number->second);
      if (child == child_nodes.end()) return false;
      node = child->second;
      return true;
    });
    if (!known || node_regions[node] == NO_REGION) return nullptr;
    return &regions[node_regions[node]];
  }
  // The number of a name, given when new.
  std::uint32_t number(std::string_view name) {
    auto found = names.find(name);
    if (found == names.end())
      found = names.emplace(std::string(name), static_cast<std::uint32_t>(names.size())).first;
    return found->second;
  }
  // The key of a name in a region by the name's number.
  static std::uint64_t key(const ExternalRegion& region, std::uint32_t number) {
    return std::uint64_t{region.index} << 32 | number;
  }
  // The object or statement of that name in a region; the answer stays valid until the next record.
  const ExternalTarget* object(const ExternalRegion& region, const std::string& name) {
    return find(enter(object_records, objects), region, name);
  }
  const EntityRef* statement(const ExternalRegion& region, const std::string& label) {
    return find(enter(statement_records, statements), region, label);
  }

 private:
  // Calls `visit` with each text that follows a colon of the path up to the next colon or the end, and the
  // position of that next colon (npos at the end), while it returns true; tells whether it always did.
  template <class Visit>
  static bool each_segment(std::string_view path, Visit visit) {
    for (std::size_t start = path.find(':'); start != std::string_view::npos;) {
      std::size_t end = path.find(':', start + 1);
      std::string_view segment =
          path.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
      if (!visit(segment, end)) return false;
      start = end;
    }
    return true;
  }
  static ExternalTarget entered(const ObjectRecord& record) { return record.target(); }
  static EntityRef entered(EntityRef statement) { return statement; }
  template <class Records, class Map>
  static const Map& enter(Records& records, Map& map) {
    if (records.empty()) return map;
    map.reserve(map.size() + records.size());
    for (auto& [key, value] : records) map.try_emplace(key, entered(std::move(value)));
    Records{}.swap(records);
    return map;
  }
  template <class Map>
  const typename Map::mapped_type* find(const Map& map, const ExternalRegion& region,
                                        const std::string& name) const {
    auto number = names.find(name);
    if (number == names.end()) return nullptr;
    auto found = map.find(key(region, number->second));
    return found == map.end() ? nullptr : &found->second;
  }
};

}  // namespace elaboration
