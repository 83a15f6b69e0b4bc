#include "vhdl/analyzer/resolve/operator_rows.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace vhdl_analyzer::resolve {

namespace {

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 0x9E3779B97F4A7C15ull + (hash >> 29);
}

std::uint64_t entity_bits(EntityRef entity) {
  return (std::uint64_t{entity.unit.value} << 32) | entity.node.value;
}

std::uint64_t key_hash(std::uint64_t declarations_hash, std::span<const Expectation> expectations,
                       std::size_t count) {
  std::uint64_t hash = mix(declarations_hash, count);
  for (const Expectation& expectation : expectations) {
    hash = mix(hash, (std::uint64_t{static_cast<std::uint8_t>(expectation.tag)} << 8) |
                         static_cast<std::uint8_t>(expectation.type_class));
    hash = mix(hash, entity_bits(expectation.type));
    hash = mix(hash, expectation.dimension);
  }
  return hash;
}

// Declaration lists are compared as bytes: a reference is two 32-bit ids without padding.
static_assert(std::has_unique_object_representations_v<EntityRef>);
bool same_declarations(std::span<const EntityRef> a, std::span<const EntityRef> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

std::uint64_t OperatorRows::declarations_hash(std::span<const EntityRef> declarations) {
  std::uint64_t hash = mix(0, declarations.size());
  for (EntityRef declaration : declarations) hash = mix(hash, entity_bits(declaration));
  return hash;
}

OperatorRows::DeclarationFacts OperatorRows::declaration_facts(
    const std::shared_ptr<const std::vector<EntityRef>>& declarations) {
  if (!declarations) return {declarations_hash({}), false};
  if (declarations == last_declarations_) return last_facts_;
  last_facts_.hash = declarations_hash(*declarations);
  last_facts_.of_units =
      !declarations->empty() &&
      std::ranges::all_of(*declarations, [](EntityRef declaration) { return declaration.unit.is_some(); });
  last_declarations_ = declarations;
  return last_facts_;
}

std::shared_ptr<const PendingRows> OperatorRows::find(std::span<const EntityRef> declarations,
                                                      std::uint64_t hash,
                                                      std::span<const Expectation> expectations,
                                                      std::size_t count) const {
  if (declarations.empty()) return nullptr;
  auto holds_key = [&](const Entry& entry) {
    return entry.count == count && std::ranges::equal(entry.expectations, expectations) &&
           same_declarations(entry.declarations, declarations);
  };
  if (last_found_ < entries_.size() && holds_key(entries_[last_found_])) return entries_[last_found_].rows;
  auto [from, to] = by_hash_.equal_range(key_hash(hash, expectations, count));
  for (auto at = from; at != to; ++at)
    if (holds_key(entries_[at->second])) {
      last_found_ = at->second;
      return entries_[at->second].rows;
    }
  return nullptr;
}

void OperatorRows::keep(std::span<const EntityRef> declarations, std::uint64_t hash,
                        std::span<const Expectation> expectations, std::size_t count,
                        std::shared_ptr<const PendingRows> rows) {
  if (declarations.empty()) return;
  if (entries_.size() == MOST_KEPT) clear();
  by_hash_.emplace(key_hash(hash, expectations, count), static_cast<std::uint32_t>(entries_.size()));
  entries_.push_back(Entry{{declarations.begin(), declarations.end()},
                           {expectations.begin(), expectations.end()},
                           count,
                           std::move(rows)});
}

namespace {

bool same_base(const BaseAndDefinition& a, const BaseAndDefinition& b) {
  return a.base == b.base && a.view.code == b.view.code && a.view.dimensions == b.view.dimensions &&
         a.view.element == b.view.element;
}

}  // namespace

bool LastFit::same_arguments(const tracer::ApplicationRecord& record,
                             std::span<const BaseAndDefinition> own_bases) const {
  if (record.arguments.size() != counts_.size() || own_bases.size() != own_bases_.size()) return false;
  for (std::size_t i = 0; i < own_bases.size(); ++i)
    if (!same_base(own_bases[i], own_bases_[i])) return false;
  std::size_t at = 0;
  for (std::size_t j = 0; j < record.arguments.size(); ++j) {
    const tracer::Tracer* argument = record.arguments[j].get();
    if (argument == nullptr || argument->candidates.size() != counts_[j]) return false;
    for (const Interpretation& option : argument->candidates) {
      const auto& [result, casts] = options_[at++];
      if (!(option.result == result) || option.casts != casts) return false;
    }
  }
  return true;
}

const tracer::Candidates* LastFit::find(const PendingRows& rows, const tracer::ApplicationRecord& record,
                                        std::span<const BaseAndDefinition> own_bases) const {
  return rows_.get() == &rows && same_arguments(record, own_bases) ? &candidates_ : nullptr;
}

void LastFit::keep(std::shared_ptr<const PendingRows> rows, const tracer::ApplicationRecord& record,
                   ast_core::UnitId unit, std::span<const BaseAndDefinition> own_bases,
                   const tracer::Candidates& candidates) {
  rows_.reset();
  options_.clear();
  counts_.clear();
  own_bases_.clear();
  std::size_t own = 0;
  for (const auto& argument : record.arguments) {
    if (argument == nullptr) return;
    for (const Interpretation& option : argument->candidates) {
      if (option.result.entity.is_set() && option.result.entity.unit == unit) {
        TAVIK_ASSERT(own < own_bases.size(), "each interpretation of a type of the unit has its base given");
        const BaseAndDefinition& base = own_bases[own++];
        if (!base.base.is_set() || base.base.unit == unit || base.view.code == DefinitionCode::Generic)
          return;
        own_bases_.push_back(base);
      }
      options_.push_back({option.result, option.casts});
    }
    counts_.push_back(static_cast<std::uint32_t>(argument->candidates.size()));
  }
  TAVIK_ASSERT(own == own_bases.size(), "bases are given only for interpretations of types of the unit");
  rows_ = std::move(rows);
  candidates_ = candidates;
}

void OperatorRows::clear() {
  entries_.clear();
  by_hash_.clear();
}

}  // namespace vhdl_analyzer::resolve
