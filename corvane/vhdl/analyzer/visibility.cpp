#include "vhdl/analyzer/visibility.h"

#include <algorithm>
#include <functional>

#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/lookup_cache.h"
#include "vhdl/analyzer/shared_lookups.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unit_facts.h"

namespace vhdl_analyzer::visibility {
namespace {

using vhdl_ast::NodeKind;

constexpr std::uint64_t HASH_FACTOR = 0xF1357AEA2E62A9C5ull;
// An implicit subprogram without an operation code.
constexpr std::uint16_t NO_OPERATION = 255;

// The region flags that block configurations set: the region holds a configured block's declarations, and
// it hides the configured blocks further out.
bool configured_block(const DeclarativeRegion& region) { return region.flags[0] != 0; }
bool hides_configured_blocks(const DeclarativeRegion& region) { return region.flags[1] != 0; }

bool same_entity(const Context& context, EntityRef a, EntityRef b) {
  return unalias(context, a) == unalias(context, b);
}

bool is_implicit(const Context& context, EntityRef ref) {
  NodeKind kind = context.kind(ref);
  return kind == NodeKind::ImplicitSubprogram || kind == NodeKind::ImplicitAlias;
}

bool all_overloadable(const Context& context, std::span<const EntityRef> refs) {
  for (EntityRef ref : refs)
    if (!is_overloadable(context, ref)) return false;
  return true;
}

std::vector<HomographFacts> facts_of(const Context& context, std::span<const EntityRef> refs) {
  std::vector<HomographFacts> facts;
  facts.reserve(refs.size());
  for (EntityRef ref : refs) facts.push_back(homograph_facts(context, ref));
  return facts;
}

bool homograph_of_any(const Context& context, HomographFacts& x, std::span<HomographFacts> refs) {
  for (HomographFacts& ref : refs)
    if (are_homographs(context, ref, x)) return true;
  return false;
}

// An implicit operation's code, or NO_OPERATION.
std::uint16_t operation_of(const Context& context, EntityRef ref) {
  const auto* implicit = context.node(ref).get_if<vhdl_ast::ImplicitSubprogram>();
  if (implicit == nullptr || implicit->operation == 0xFFFF) return NO_OPERATION;
  return implicit->operation;
}

// An implicit operation of a generic type that a generic map has given an actual type.
bool of_marked_interface_type(const Context& context, EntityRef ref) {
  const auto* implicit = context.node(ref).get_if<vhdl_ast::ImplicitSubprogram>();
  if (implicit == nullptr) return false;
  const auto* type = context.node(implicit->origin.ref).get_if<vhdl_ast::InterfaceTypeDeclaration>();
  return type != nullptr && type->resolution.state == 1 && type->resolution.ref.is_set();
}

// Whether an entry before the last ones of a region's in-progress list names the designator in a state
// other than 1.
bool has_earlier_in_progress(std::span<const DeclarationInProgress> earlier, const Designator& designator) {
  for (std::size_t i = earlier.size(); i-- > 0;)
    if (earlier[i].in_progress != 1 && designator_equal(earlier[i].designator, designator)) return true;
  return false;
}

// Keeps in `candidates` the references that are homographs of nothing in `direct`; of those removed, the
// homographs of something in `configured` go to `extra`.
void filter_potentially_visible(const Context& context, std::vector<EntityRef>& candidates,
                                std::span<const EntityRef> direct, std::span<const EntityRef> configured,
                                std::vector<EntityRef>& extra) {
  std::vector<EntityRef> kept;
  kept.reserve(candidates.size());
  if (candidates.empty()) return;
  std::vector<HomographFacts> direct_facts = facts_of(context, direct);
  std::vector<HomographFacts> configured_facts = facts_of(context, configured);
  for (EntityRef candidate : candidates) {
    HomographFacts facts = homograph_facts(context, candidate);
    if (!homograph_of_any(context, facts, direct_facts)) {
      kept.push_back(candidate);
    } else if (homograph_of_any(context, facts, configured_facts)) {
      extra.push_back(candidate);
    }
  }
  candidates = std::move(kept);
}

// The innermost region that lists the construct as an owner; none when a package declaration is found as
// the first owner, since a package is always read through its member table.
DeclarativeRegion* owner_search(Context& context, EntityRef construct) {
  std::span<DeclarativeRegion> regions = context.regions().regions();
  for (std::size_t i = regions.size(); i-- > 0;) {
    DeclarativeRegion& region = regions[i];
    for (std::size_t k = 0; k < region.owners.size(); ++k) {
      if (region.owners[k] != construct) continue;
      if (k == 0 && context.kind(construct) == NodeKind::PackageDeclaration) return nullptr;
      return &region;
    }
  }
  return nullptr;
}

// Whether the node is the body of the generate statement, or of one of its alternatives.
bool is_body_of_generate(const Context& context, EntityRef generate, EntityRef body) {
  if (body.unit != generate.unit || context.kind(body) != NodeKind::GenerateStatementBody) return false;
  const Node& node = context.node(generate);
  if (const auto* for_generate = node.get_if<vhdl_ast::ForGenerateStatement>())
    return for_generate->body == body.node;
  if (const auto* if_generate = node.get_if<vhdl_ast::IfGenerateStatement>())
    return std::any_of(if_generate->branches.begin(), if_generate->branches.end(),
                       [&](const vhdl_ast::GenerateBranch& branch) { return branch.body == body.node; });
  if (const auto* case_generate = node.get_if<vhdl_ast::CaseGenerateStatement>())
    for (NodeId alternative : case_generate->alternatives)
      if (const auto* entry =
              context.node(EntityRef{generate.unit, alternative}).get_if<vhdl_ast::CaseGenerateAlternative>())
        if (entry->body == body.node) return true;
  return false;
}

// The table's entries by designator hash, in entry order within one hash.
MemberHashIndex hash_index(const vhdl_ast::ScopeTable& table) {
  MemberHashIndex index;
  index.reserve(table.entries.size);
  for (std::uint32_t i = 0; i < table.entries.size; ++i)
    index.emplace_back(designator_hash(table.entries.data[i].designator), i);
  std::sort(index.begin(), index.end());
  return index;
}

// The index of a table of the unit, built once per analysis, and for units other than the current one,
// which no longer change, once for every analysis that the loader serves.
const MemberHashIndex& member_index(Context& context, const vhdl_ast::ScopeTable& table,
                                    ast_core::UnitId unit) {
  auto [at, added] = context.member_indexes().try_emplace(&table);
  if (added) {
    SharedUnit owner = unit == context.unit_id() ? nullptr : context.shared_unit(unit);
    at->second =
        owner ? context.loader().member_index_store().index(table, owner, [&] { return hash_index(table); })
              : std::make_shared<const MemberHashIndex>(hash_index(table));
  }
  return *at->second;
}

// What select_in_construct finds; with `build` false only whether it finds a declaration, the set itself
// neither built nor kept.
struct Selection {
  VisibleSet built;
  const VisibleSet* kept = nullptr;  // the set kept for another unit's construct, else none
  bool found = false;
  const VisibleSet& set() const { return kept != nullptr ? *kept : built; }
};

Selection select_members(Context& context, EntityRef construct, const Designator& designator, bool build) {
  auto of_entries = [&](std::span<const EntityRef> found) {
    return Selection{build ? VisibleSet::from_candidates(context, found) : VisibleSet{}, nullptr,
                     !found.empty()};
  };
  // Within a generate statement its label stands for the body that holds the name; a for-generate's
  // parameter is declared in the statement's own region, searched next.
  if (DeclarativeRegion* body = open_generate_body(context, construct)) {
    std::span<const EntityRef> found = body->lookup(designator);
    if (!found.empty()) return of_entries(found);
  }
  if (DeclarativeRegion* region = owner_search(context, construct))
    return of_entries(region->lookup(designator));
  EntityRef target = unalias(context, construct);
  const vhdl_ast::DesignUnit* unit = context.unit(target.unit);
  const vhdl_ast::ScopeTable* table =
      unit != nullptr && target.node.is_some() && target.node.index() < unit->size()
          ? unit->declared_names(target.node)
          : nullptr;
  if (table == nullptr && target.unit == context.unit_id()) {
    // A package selected within its own declaration has no member table yet: its open region holds the
    // declarations made so far.
    for (const DeclarativeRegion& region : context.regions().regions())
      if (!region.owners.empty() && region.owners[0] == target) return of_entries(region.lookup(designator));
  }
  if (table == nullptr) return {};
  std::span<const vhdl_ast::ScopeEntry> entries = table->entries.items();
  const MemberHashIndex& by_hash = member_index(context, *table, target.unit);
  std::uint64_t hash = designator_hash(designator);
  auto from =
      std::lower_bound(by_hash.begin(), by_hash.end(), std::pair<std::uint64_t, std::uint32_t>{hash, 0});
  auto matches = [&](auto at) { return designator_equal(entries[at->second].designator, designator); };
  while (from != by_hash.end() && from->first == hash && !matches(from)) ++from;
  if (from == by_hash.end() || from->first != hash) return {};
  if (!build) return {VisibleSet{}, nullptr, true};
  // The sets of other units' constructs, which no longer change, are kept with their unit by the first
  // entry of their designator.
  const std::uint32_t first = from->second;
  UnitFacts* facts = target.unit != context.unit_id() ? &UnitFacts::of(*unit) : nullptr;
  if (facts != nullptr)
    if (const VisibleSet* kept = facts->selected(*table, first)) return {VisibleSet{}, kept, true};
  SmallList<EntityRef, 8> candidates;
  for (auto at = from; at != by_hash.end() && at->first == hash; ++at)
    if (matches(at)) candidates.push_back(entries[at->second].declaration);
  VisibleSet built = VisibleSet::from_candidates(context, candidates.items());
  if (facts == nullptr) return {std::move(built), nullptr, true};
  return {VisibleSet{}, &facts->keep_selected(*table, first, std::move(built)), true};
}

std::vector<EntityRef> to_vector(const VisibleSet& set) { return {set.items().begin(), set.items().end()}; }

// The visible set of the candidates as a list; a single candidate is its own set.
std::vector<EntityRef> visible_list(const Context& context, std::span<const EntityRef> candidates) {
  if (candidates.size() == 1) return {candidates[0]};
  return to_vector(VisibleSet::from_candidates(context, candidates));
}

void mix(std::uint64_t& hash, std::uint64_t value) { hash = (hash + value) * HASH_FACTOR; }

// Appends the declarations that one use item makes potentially visible under the designator, skipping
// references already in the list.
void resolve_use_item(Context& context, const UseItem& item, const Designator& designator,
                      std::vector<EntityRef>& out) {
  auto append = [&](EntityRef ref) {
    if (std::find(out.begin(), out.end(), ref) == out.end()) out.push_back(ref);
  };
  switch (item.kind) {
    case UseItem::Kind::Named:
      for (const RegionDeclaration& pair : item.named)
        if (designator_equal(pair.designator, designator)) append(pair.entity);
      break;
    case UseItem::Kind::Members: {
      Selection members = select_members(context, item.members, designator, true);
      for (EntityRef ref : members.set().items()) append(ref);
      break;
    }
    case UseItem::Kind::Library: {
      if (designator.kind != Designator::Kind::Identifier) break;
      LibraryId library = item.library;
      ast_core::UnitId unit =
          context.loader().unit_by_name(library, vhdl_ast::UnitName::primary(designator.identifier));
      if (!unit.is_some()) break;
      if (auto loaded = context.load_unit(unit); loaded.ok()) append(EntityRef{unit, ROOT});
      break;
    }
  }
}

// Whether what a use item makes visible depends only on the state that the lookup cache gives, which
// follows the open regions and the stored tables of the current unit: not so for the units of a library.
bool stable_use_item(const UseItem& item) { return item.kind != UseItem::Kind::Library; }

LookupResult lookup_in_regions(Context& context, const Designator& designator, bool skip_in_progress,
                               bool& stable);

}  // namespace

bool designator_equal(const Designator& a, const Designator& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Designator::Kind::None:
      return true;
    case Designator::Kind::Identifier:
      return a.identifier == b.identifier;
    case Designator::Kind::Character:
      return a.character == b.character;
    case Designator::Kind::Operator:
      return a.op == b.op;
  }
  return false;
}

std::uint64_t designator_hash(const Designator& designator) {
  std::uint64_t hash = 0;
  switch (designator.kind) {
    case Designator::Kind::None:
      break;
    case Designator::Kind::Identifier: {
      std::string_view text = designator.identifier.text();
      if (designator.identifier.is_extended()) {
        mix(hash, 1);
        mix(hash, std::hash<std::string_view>{}(text));
        break;
      }
      mix(hash, 0);
      for (std::size_t i = 0; i < text.size();) {
        // Identifier characters are one byte, or two for 128 to 255; either way the low 8 bits of the
        // code point, with 0x20 set so that case partners agree.
        auto byte = static_cast<unsigned char>(text[i]);
        std::uint32_t code = byte;
        if (byte >= 0xC0 && i + 1 < text.size()) {
          code = ((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
          i += byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        } else {
          ++i;
        }
        mix(hash, (code & 0xFF) | 0x20);
      }
      break;
    }
    case Designator::Kind::Character:
      mix(hash, designator.character);
      break;
    case Designator::Kind::Operator:
      mix(hash, static_cast<std::uint64_t>(designator.op));
      break;
  }
  return hash;
}

bool VisibleSet::has_target(EntityRef target) const {
  for (const ItemFacts& present : facts_)
    if (present.target == target) return true;
  return false;
}

void VisibleSet::push(EntityRef x, const ItemFacts& facts) {
  items_.push_back(x);
  facts_.push_back(facts);
  if (facts.marked_interface) ++marked_;
}

void VisibleSet::add(const Context& context, EntityRef x) {
  EntityRef target = unalias(context, x);
  if (has_target(target)) return;
  std::uint16_t operation = operation_of(context, x);
  bool marked = of_marked_interface_type(context, x);
  // Only an implicit operation meets an item it stands for or that stands for it; without a marked
  // operation on either side there is none.
  if (operation != NO_OPERATION && !items_.empty() && (marked || marked_ != 0)) {
    HomographFacts added = homograph_facts(context, x);
    auto matches = [&](std::size_t i) {
      if (facts_[i].operation != operation) return false;
      HomographFacts present = homograph_facts(context, items_[i]);
      return are_homographs(context, present, added);
    };
    if (marked) {
      for (std::size_t i = 0; i < items_.size(); ++i)
        if (matches(i)) return;
    } else {
      for (std::size_t i = 0; i < items_.size(); ++i) {
        if (facts_[i].marked_interface && matches(i)) {
          --marked_;
          items_[i] = x;
          facts_[i] = ItemFacts{target, operation, marked};
          return;
        }
      }
    }
  }
  push(x, ItemFacts{target, operation, marked});
}

VisibleSet VisibleSet::from_candidates(const Context& context, std::span<const EntityRef> candidates) {
  VisibleSet set;
  SmallList<std::uint8_t, 16> implicit;
  bool any_implicit = false;
  for (EntityRef x : candidates) {
    implicit.push_back(is_implicit(context, x) ? 1 : 0);
    any_implicit = any_implicit || implicit[implicit.size() - 1] != 0;
  }
  // The explicit candidates, which hide implicit homographs.
  std::vector<HomographFacts> explicit_facts;
  if (any_implicit)
    for (std::size_t i = 0; i < candidates.size(); ++i)
      if (!implicit[i]) explicit_facts.push_back(homograph_facts(context, candidates[i]));
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    EntityRef x = candidates[i];
    if (implicit[i]) {
      HomographFacts facts = homograph_facts(context, x);
      bool hidden = false;
      for (HomographFacts& y : explicit_facts)
        if (are_homographs(context, y, facts)) {
          hidden = true;
          break;
        }
      if (hidden) continue;
    }
    set.add(context, x);
  }
  return set;
}

namespace {

// The lookup in the state of the open regions that the cache gave for the designator.
LookupResult lookup_at(Context& context, const LookupCache::State& state, const Designator& designator,
                       bool skip_in_progress) {
  LookupCache& cache = context.lookup_cache();
  if (const LookupCache::Kept* kept = cache.find(state, designator, skip_in_progress)) return kept->result;
  // Keeps the result here with its visible set, which lookup_visible_set then need not build.
  auto keep_here = [&](const LookupResult& result, std::shared_ptr<const std::vector<EntityRef>> visible) {
    cache.store(state, designator, skip_in_progress, result);
    if (LookupCache::Kept* kept = cache.find(state, designator, skip_in_progress))
      kept->visible = std::move(visible);
  };
  std::optional<SharedLookupKey> shared = shared_lookup_key(context, designator);
  if (shared) {
    if (std::shared_ptr<const OperatorLookupStore::Answer> answer = find_shared_lookup(context, *shared)) {
      LookupResult result;
      result.outcome = static_cast<LookupResult::Outcome>(answer->outcome);
      result.declarations = answer->declarations;
      keep_here(result, std::make_shared<const std::vector<EntityRef>>(answer->visible));
      return result;
    }
  }
  bool stable = true;
  LookupResult result = lookup_in_regions(context, designator, skip_in_progress, stable);
  if (shared) {
    // Whatever the use items met, the result follows from the key alone.
    auto visible = std::make_shared<const std::vector<EntityRef>>(visible_list(context, result.declarations));
    keep_here(result, visible);
    keep_shared_lookup(context, std::move(*shared), result, *visible);
  } else if (stable) {
    cache.store(state, designator, skip_in_progress, result);
  }
  return result;
}

// The visible set kept with a lookup, built once.
const std::shared_ptr<const std::vector<EntityRef>>& kept_visible(const Context& context,
                                                                  LookupCache::Kept& kept) {
  if (!kept.visible)
    kept.visible =
        std::make_shared<const std::vector<EntityRef>>(visible_list(context, kept.result.declarations));
  return kept.visible;
}

// The visible set of the declarations that the lookup of the designator found in the state: the one kept
// with that lookup, built once, or else one built for this call.
std::span<const EntityRef> visible_at(Context& context, const LookupCache::State& state,
                                      const Designator& designator, const LookupResult& result) {
  LookupCache& cache = context.lookup_cache();
  if (LookupCache::Kept* kept = cache.find(state, designator, false)) return *kept_visible(context, *kept);
  cache.uncached_visible = visible_list(context, result.declarations);
  return cache.uncached_visible;
}

// The outer declaration that a name hidden only by its own declaration in progress is taken to denote,
// with the relaxable diagnostic; none when `first` is no such lookup.
std::optional<LookupResult> outside_own_declaration(Context& context, const LookupCache::State& state,
                                                    const Designator& designator, source::file::Span span,
                                                    const LookupResult& first) {
  if (first.outcome != LookupResult::Outcome::NotFound || !first.in_progress ||
      !first.in_progress_declaration.unit.is_some())
    return std::nullopt;
  LookupResult outer = lookup_at(context, state, designator, true);
  if (outer.outcome != LookupResult::Outcome::Found) return std::nullopt;
  std::vector<vhdl_diagnostic::RelatedDeclaration> related;
  related.push_back({first.in_progress_declaration, vhdl_diagnostic::NoteLabel::HiddenBy});
  for (EntityRef declaration : outer.declarations)
    related.push_back({declaration, vhdl_diagnostic::NoteLabel::TakenToDenote});
  context.push_relaxable_diagnostic(
      context.make_diagnostic(span, VhdlDiagnosticKind::HiddenByOwnDeclaration, related,
                              vhdl_diagnostic::Name{owned_designator(designator)}));
  return outer;
}

}  // namespace

LookupResult lookup(Context& context, const Designator& designator, bool skip_in_progress) {
  const LookupCache::State state =
      context.lookup_cache().state(context.regions(), designator, context.current());
  return lookup_at(context, state, designator, skip_in_progress);
}

const LookupResult& lookup_kept(Context& context, const Designator& designator) {
  LookupCache& cache = context.lookup_cache();
  const LookupCache::State state = cache.state(context.regions(), designator, context.current());
  if (const LookupCache::Kept* kept = cache.find(state, designator, false)) return kept->result;
  cache.uncached_result = lookup_at(context, state, designator, false);
  return cache.uncached_result;
}

namespace {

LookupResult lookup_in_regions(Context& context, const Designator& designator, bool skip_in_progress,
                               bool& stable) {
  LookupResult result;
  // Per region that declares the designator, innermost first: its entries, or the copy that the
  // configured-block step filtered.
  SmallList<std::span<const EntityRef>, 4> lists;
  std::vector<std::vector<EntityRef>> filtered;
  std::vector<std::pair<std::size_t, EntityRef>> configured;  // declarations of configured blocks
  bool cut = false;
  bool stopped = false;

  std::span<DeclarativeRegion> regions = context.regions().regions();
  const HashedDesignator hashed = HashedDesignator::of(designator);
  for (std::size_t r = regions.size(); r-- > 0 && !stopped;) {
    const DeclarativeRegion& region = regions[r];
    std::span<const DeclarationInProgress> in_progress = region.in_progress.items();
    for (std::size_t i = in_progress.size(); i-- > 0;) {
      const DeclarationInProgress& entry = in_progress[i];
      if (!designator_equal(entry.designator, designator)) continue;
      EntityRef no_fallback{ast_core::UnitId::none(), entry.entity.node};
      if (entry.in_progress == 0) {
        result.in_progress_declaration = no_fallback;
        stopped = true;
      } else {
        bool earlier = has_earlier_in_progress(in_progress.first(i), designator);
        if (earlier || !skip_in_progress) {
          result.in_progress_declaration = earlier ? no_fallback : entry.entity;
          stopped = true;
        }
      }
      break;
    }
    if (stopped) {
      result.in_progress = true;
      break;
    }
    std::span<const EntityRef> found = region.name_state(hashed).entries;
    if (cut) {
      if (!found.empty() && !configured_block(region)) lists.push_back(found);
      continue;
    }
    cut = hides_configured_blocks(region);
    if (found.empty()) continue;
    if (configured_block(region))
      for (EntityRef x : found) configured.emplace_back(lists.size(), x);
    lists.push_back(found);
  }

  // Declarations of configured blocks that a later use clause of a block configuration hides.
  std::vector<EntityRef> moved;
  if (!configured.empty()) {
    std::vector<EntityRef> used;
    for (std::size_t r = regions.size(); r-- > 0;) {
      const DeclarativeRegion& region = regions[r];
      if (!region.use_mark) continue;
      for (std::size_t i = *region.use_mark; i < region.use_items.size(); ++i) {
        stable = stable && stable_use_item(region.use_items[i]);
        resolve_use_item(context, region.use_items[i], designator, used);
      }
    }
    std::vector<std::pair<std::size_t, EntityRef>> removed;
    std::vector<HomographFacts> used_facts = facts_of(context, used);
    for (const auto& [index, x] : configured) {
      HomographFacts facts = homograph_facts(context, x);
      if (!homograph_of_any(context, facts, used_facts)) continue;
      removed.emplace_back(index, x);
      moved.push_back(x);
    }
    if (!removed.empty()) {
      filtered.reserve(lists.size());
      SmallList<std::span<const EntityRef>, 4> kept;
      for (std::size_t index = 0; index < lists.size(); ++index) {
        std::vector<EntityRef>& copy = filtered.emplace_back(lists[index].begin(), lists[index].end());
        for (const auto& [at, x] : removed)
          if (at == index) std::erase(copy, x);
        if (!copy.empty()) kept.push_back(copy);
      }
      lists = std::move(kept);
    }
  }

  auto finish = [&](LookupResult::Outcome outcome, std::vector<EntityRef> declarations) {
    result.outcome = outcome;
    result.declarations = std::move(declarations);
    return result;
  };

  // Direct visibility: inner declarations hide outer ones unless all met so far are overloadable; the
  // innermost declaration alone, not overloadable, hides all others.
  if (!lists.empty() && lists[0].size() == 1 && !is_overloadable(context, lists[0][0]))
    return finish(LookupResult::Outcome::Found, {lists[0][0]});
  VisibleSet visible;
  for (std::span<const EntityRef> list : lists) {
    VisibleSet candidates = VisibleSet::from_candidates(context, list);
    if (visible.empty()) {
      for (EntityRef x : candidates.items()) {
        if (!is_overloadable(context, x)) return finish(LookupResult::Outcome::Found, {x});
      }
      for (EntityRef x : candidates.items()) visible.add(context, x);
      continue;
    }
    if (!all_overloadable(context, candidates.items())) break;
    std::vector<HomographFacts> present = facts_of(context, visible.items());
    for (EntityRef x : candidates.items()) {
      HomographFacts facts = homograph_facts(context, x);
      if (!homograph_of_any(context, facts, present)) visible.add(context, x);
    }
  }

  // Potential visibility through use clauses, when every region was visited.
  std::vector<EntityRef> potential;
  if (!stopped) {
    bool outer_cut = false;
    for (std::size_t r = regions.size(); r-- > 0;) {
      const DeclarativeRegion& region = regions[r];
      std::size_t from = 0;
      if (configured_block(region) && outer_cut)
        from = region.use_mark ? *region.use_mark : region.use_items.size();
      for (std::size_t i = from; i < region.use_items.size(); ++i) {
        stable = stable && stable_use_item(region.use_items[i]);
        resolve_use_item(context, region.use_items[i], designator, potential);
      }
      outer_cut = outer_cut || hides_configured_blocks(region);
    }
  }

  std::vector<EntityRef> direct;
  std::size_t direct_count = moved.size();
  for (std::span<const EntityRef> list : lists) direct_count += list.size();
  direct.reserve(direct_count);
  for (std::span<const EntityRef> list : lists) direct.insert(direct.end(), list.begin(), list.end());
  direct.insert(direct.end(), moved.begin(), moved.end());
  std::vector<EntityRef> extra;
  filter_potentially_visible(context, potential, direct, moved, extra);
  VisibleSet used = VisibleSet::from_candidates(context, potential);

  if (all_overloadable(context, used.items())) {
    for (EntityRef x : used.items()) visible.add(context, x);
    if (!visible.empty()) return finish(LookupResult::Outcome::Found, to_vector(visible));
    if (!moved.empty()) {
      moved.insert(moved.end(), extra.begin(), extra.end());
      return finish(LookupResult::Outcome::Ambiguous, std::move(moved));
    }
    return finish(LookupResult::Outcome::NotFound, {});
  }
  if (!visible.empty()) return finish(LookupResult::Outcome::Found, to_vector(visible));
  for (EntityRef x : used.items())
    if (!same_entity(context, x, used[0])) return finish(LookupResult::Outcome::Ambiguous, to_vector(used));
  return finish(LookupResult::Outcome::Found, {used[0]});
}

}  // namespace

std::span<const EntityRef> lookup_visible_set(Context& context, const Designator& designator) {
  LookupCache& cache = context.lookup_cache();
  const LookupCache::State state = cache.state(context.regions(), designator, context.current());
  if (LookupCache::Kept* kept = cache.find(state, designator, false)) return *kept_visible(context, *kept);
  LookupResult result = lookup_at(context, state, designator, false);
  return visible_at(context, state, designator, result);
}

std::shared_ptr<const std::vector<EntityRef>> lookup_visible_list(Context& context,
                                                                  const Designator& designator) {
  LookupCache& cache = context.lookup_cache();
  const LookupCache::State state = cache.state(context.regions(), designator, context.current());
  if (LookupCache::Kept* kept = cache.find(state, designator, false)) return kept_visible(context, *kept);
  LookupResult result = lookup_at(context, state, designator, false);
  if (LookupCache::Kept* kept = cache.find(state, designator, false)) return kept_visible(context, *kept);
  return std::make_shared<const std::vector<EntityRef>>(visible_list(context, result.declarations));
}

VisibleLookup lookup_visible_outside_own_declaration(Context& context, const Designator& designator,
                                                     source::file::Span span) {
  LookupCache& cache = context.lookup_cache();
  const LookupCache::State state = cache.state(context.regions(), designator, context.current());
  // The result kept for the designator is read in place until the cache stores another.
  LookupResult computed;
  const LookupResult* first = nullptr;
  LookupCache::Kept* kept = cache.find(state, designator, false);
  if (kept != nullptr) {
    first = &kept->result;
  } else {
    computed = lookup_at(context, state, designator, false);
    first = &computed;
  }
  if (first->outcome == LookupResult::Outcome::NotFound && first->in_progress) {
    const LookupResult hidden = *first;
    kept = nullptr;  // the lookup of the outer declaration may store another result
    if (std::optional<LookupResult> outer =
            outside_own_declaration(context, state, designator, span, hidden)) {
      cache.uncached_visible = visible_list(context, outer->declarations);
      return {outer->outcome, outer->in_progress, cache.uncached_visible};
    }
    first = &computed;
    computed = hidden;
  }
  if (first->outcome == LookupResult::Outcome::Ambiguous) {
    cache.uncached_visible = first->declarations;
    return {first->outcome, first->in_progress, cache.uncached_visible};
  }
  const LookupResult::Outcome outcome = first->outcome;
  const bool in_progress = first->in_progress;
  return {outcome, in_progress,
          kept != nullptr ? std::span<const EntityRef>(*kept_visible(context, *kept))
                          : visible_at(context, state, designator, *first)};
}

EntityRef report_ambiguous(Context& context, source::file::Span span, std::span<const EntityRef> candidates) {
  std::vector<vhdl_diagnostic::RelatedDeclaration> related;
  related.reserve(candidates.size());
  for (EntityRef candidate : candidates)
    related.push_back({candidate, vhdl_diagnostic::NoteLabel::Candidate});
  return context.report_error(span, VhdlDiagnosticKind::AmbiguousName, related,
                              vhdl_diagnostic::AmbiguousName{{candidates.begin(), candidates.end()}});
}

DeclarativeRegion* open_region_of(Context& context, EntityRef construct) {
  return owner_search(context, construct);
}

DeclarativeRegion* open_generate_body(Context& context, EntityRef generate) {
  std::span<DeclarativeRegion> regions = context.regions().regions();
  for (std::size_t i = regions.size(); i-- > 0;) {
    DeclarativeRegion& region = regions[i];
    if (!region.owners.empty() && is_body_of_generate(context, generate, region.owners[0])) return &region;
  }
  return nullptr;
}

VisibleSet select_in_construct(Context& context, EntityRef construct, const Designator& designator) {
  return select_members(context, construct, designator, true).set();
}

bool construct_declares(Context& context, EntityRef construct, const Designator& designator) {
  return select_members(context, construct, designator, false).found;
}

std::vector<EntityRef> resolve_use_items(Context& context, std::span<const UseItem> items,
                                         const Designator& designator) {
  std::vector<EntityRef> out;
  for (const UseItem& item : items) resolve_use_item(context, item, designator, out);
  return out;
}

void import_members(Context& context, EntityRef construct) {
  DeclarativeRegion& region = context.regions().innermost();
  const vhdl_ast::DesignUnit* unit = context.unit(construct.unit);
  if (unit == nullptr || !construct.node.is_some() || construct.node.index() >= unit->size()) return;
  const vhdl_ast::ScopeTable* table = unit->declared_names(construct.node);
  if (table == nullptr) return;
  for (const vhdl_ast::ScopeEntry& entry : table->entries) region.import(entry.designator, entry.declaration);
}

}  // namespace vhdl_analyzer::visibility
