#include "vhdl/analyzer/resolve/operator_rows.h"

#include <algorithm>
#include <bit>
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

namespace {

bool same_option(const FitOption& a, const FitOption& b) {
  return a.result == b.result && a.casts == b.casts && same_base(a.base, b.base);
}

bool same_key(const FitKey& a, const FitKey& b) {
  return std::ranges::equal(a.counts, b.counts) && std::ranges::equal(a.options, b.options, same_option);
}

std::uint64_t fit_hash(const PendingRows& rows, const FitKey& key) {
  std::uint64_t hash = mix(0, reinterpret_cast<std::uintptr_t>(&rows));
  for (std::uint32_t count : key.counts) hash = mix(hash, count);
  for (const FitOption& option : key.options) {
    hash = mix(hash, (std::uint64_t{static_cast<std::uint8_t>(option.result.tag)} << 48) |
                         (std::uint64_t{static_cast<std::uint8_t>(option.result.kind)} << 40) |
                         (std::uint64_t{static_cast<std::uint8_t>(option.base.view.code)} << 32) |
                         (std::uint64_t{option.result.convertible} << 31) | option.casts);
    hash = mix(hash, entity_bits(option.result.entity) ^ std::rotl(entity_bits(option.base.base), 17));
  }
  return hash;
}

}  // namespace

const tracer::Candidates* FitMemo::find(const PendingRows& rows, const FitKey& key) const {
  auto [from, to] = by_hash_.equal_range(fit_hash(rows, key));
  for (auto at = from; at != to; ++at) {
    const Entry& entry = entries_[at->second];
    if (entry.rows.get() == &rows && same_key(entry.key, key)) return &entry.candidates;
  }
  return nullptr;
}

void FitMemo::keep(std::shared_ptr<const PendingRows> rows, FitKey key,
                   const tracer::Candidates& candidates) {
  TAVIK_ASSERT(rows != nullptr, "a kept fit is of kept rows");
  if (entries_.size() == MOST_KEPT) clear();
  by_hash_.emplace(fit_hash(*rows, key), static_cast<std::uint32_t>(entries_.size()));
  entries_.push_back(Entry{std::move(rows), std::move(key), candidates});
}

void FitMemo::clear() {
  entries_.clear();
  by_hash_.clear();
}

void OperatorRows::meet(const std::shared_ptr<const PendingRows>& rows) {
  if (rows->unified_bases.size() != rows->unified.size() || rows->unified.empty()) return;
  for (const auto& met : met_)
    if (met == rows) return;
  met_[next_met_] = rows;
  next_met_ = (next_met_ + 1) % met_.size();
}

std::span<const BaseAndDefinition> OperatorRows::unified_bases_of(std::span<const Expectation> list) const {
  if (list.empty()) return {};
  const auto first = reinterpret_cast<std::uintptr_t>(list.data());
  for (const auto& met : met_) {
    if (!met) continue;
    const auto from = reinterpret_cast<std::uintptr_t>(met->unified.data());
    const auto to = reinterpret_cast<std::uintptr_t>(met->unified.data() + met->unified.size());
    if (first < from || first + list.size_bytes() > to) continue;
    const std::size_t at = static_cast<std::size_t>(list.data() - met->unified.data());
    return std::span(met->unified_bases).subspan(at, list.size());
  }
  return {};
}

void OperatorRows::clear() {
  entries_.clear();
  by_hash_.clear();
  fits_.clear();
  met_ = {};
  next_met_ = 0;
}

}  // namespace vhdl_analyzer::resolve
