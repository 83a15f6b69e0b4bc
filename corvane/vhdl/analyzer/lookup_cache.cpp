#include "vhdl/analyzer/lookup_cache.h"

#include <algorithm>

namespace vhdl_analyzer::visibility {

LookupCache::RegionSignature LookupCache::signature_of(const DeclarativeRegion& region) {
  RegionSignature signature;
  signature.identity = region.identity();
  signature.use_items = region.use_items.size();
  signature.owners = region.owners.size();
  signature.has_use_mark = region.use_mark.has_value();
  signature.use_mark = region.use_mark.value_or(0);
  signature.flags[0] = region.flags[0];
  signature.flags[1] = region.flags[1];
  return signature;
}

void LookupCache::refresh(std::span<const DeclarativeRegion> regions) {
  if (seen_.size() > regions.size()) seen_.resize(regions.size());
  for (std::size_t i = 0; i < regions.size(); ++i) {
    RegionSignature signature = signature_of(regions[i]);
    if (i < seen_.size() && seen_[i].signature == signature) continue;
    seen_.resize(i);
    seen_.push_back(Seen{signature, next_state_++});
    for (std::size_t k = i + 1; k < regions.size(); ++k)
      seen_.push_back(Seen{signature_of(regions[k]), next_state_++});
    selected_constructs_.clear();
    for (const DeclarativeRegion& region : regions)
      for (const UseItem& item : region.use_items)
        if (item.kind == UseItem::Kind::Members) selected_constructs_.push_back(item.members);
    break;
  }
}

bool LookupCache::transparent(const DeclarativeRegion& region, const HashedDesignator& designator,
                              std::span<const EntityRef> entries) const {
  if (region.flags[0] != 0 || region.flags[1] != 0 || region.use_mark || !region.use_items.empty())
    return false;
  for (const DeclarationInProgress& entry : region.in_progress)
    if (designator_equal(entry.designator, designator.designator)) return false;
  if (!entries.empty()) return false;
  for (EntityRef owner : region.owners)
    for (EntityRef construct : selected_constructs_)
      if (owner == construct) return false;
  return true;
}

bool LookupCache::State::operator==(const State& other) const {
  return regions == other.regions && own_tables == other.own_tables && hash == other.hash &&
         std::ranges::equal(versions.items(), other.versions.items());
}

LookupCache::State LookupCache::state(const RegionStack& stack, const Designator& designator,
                                      const vhdl_ast::DesignUnit& current) {
  std::span<const DeclarativeRegion> regions = stack.regions();
  refresh(regions);
  State state;
  for (EntityRef construct : selected_constructs_)
    if (construct.unit == current.id()) {
      // Counted from one, so that it differs from a state without such use items.
      state.own_tables = current.tables_set() + 1;
      break;
    }
  const HashedDesignator hashed = HashedDesignator::of(designator);
  state.hash = hashed.hash;
  for (std::size_t i = regions.size(); i-- > 0;) {
    const DeclarativeRegion::NameState innermost = regions[i].name_state(hashed);
    if (transparent(regions[i], hashed, innermost.entries)) continue;
    state.regions = seen_[i].state;
    for (std::size_t k = 0; k < i; ++k) state.versions.push_back(regions[k].name_state(hashed).version);
    state.versions.push_back(innermost.version);
    break;
  }
  return state;
}

bool LookupCache::live(std::uint64_t regions) const {
  if (regions == 0) return true;
  for (const Seen& seen : seen_)
    if (seen.state == regions) return true;
  return false;
}

bool LookupCache::matches(const Entry& entry, const Designator& designator, bool skip_in_progress) {
  if (entry.kind != designator.kind || entry.skip_in_progress != skip_in_progress) return false;
  switch (designator.kind) {
    case Designator::Kind::None:
      return true;
    case Designator::Kind::Identifier:
      return entry.extended == designator.identifier.is_extended() &&
             entry.text == designator.identifier.text();
    case Designator::Kind::Character:
      return entry.character == designator.character;
    case Designator::Kind::Operator:
      return entry.op == designator.op;
  }
  return false;
}

std::uint64_t LookupCache::key(const State& state, bool skip_in_progress) {
  return state.hash * 2 + (skip_in_progress ? 1 : 0);
}

LookupCache::Kept* LookupCache::find(const State& state, const Designator& designator,
                                     bool skip_in_progress) {
  auto found = entries_.find(key(state, skip_in_progress));
  if (found == entries_.end()) return nullptr;
  for (Entry& entry : found->second)
    if (entry.state == state && matches(entry, designator, skip_in_progress)) return &entry.kept;
  return nullptr;
}

void LookupCache::store(const State& state, const Designator& designator, bool skip_in_progress,
                        const LookupResult& result) {
  std::vector<Entry>& entries = entries_[key(state, skip_in_progress)];
  Entry* slot = nullptr;
  // An entry of the same regions with other versions of the designator cannot recur: versions only grow.
  for (Entry& entry : entries)
    if (matches(entry, designator, skip_in_progress) &&
        (entry.state.regions == state.regions || !live(entry.state.regions))) {
      slot = &entry;
      break;
    }
  if (slot == nullptr) {
    slot = &entries.emplace_back();
    slot->kind = designator.kind;
    slot->op = designator.op;
    slot->character = designator.character;
    slot->skip_in_progress = skip_in_progress;
    if (designator.kind == Designator::Kind::Identifier) {
      slot->extended = designator.identifier.is_extended();
      slot->text = designator.identifier.text();
    }
  }
  slot->state = state;
  slot->kept = Kept{result, nullptr};
}

}  // namespace vhdl_analyzer::visibility
