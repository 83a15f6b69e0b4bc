// Units entered from archives whose records stay encoded until they are first asked for.
#include <algorithm>
#include <functional>

#include "session/library_session.h"
#include "session/parallel_analysis.h"
#include "util/fatal.h"

namespace session {

UnitKey LibrarySession::install_encoded_unit(UnitRecord record, EncodedUnit encoded) {
  TAVIK_ASSERT(encoded.archive != nullptr, "an encoded unit keeps its archive");
  UnitKey key = push_installed_unit(std::move(record), nullptr);
  encoded_.emplace(key, std::move(encoded));
  return key;
}

bool LibrarySession::decode_encoded_unit(UnitKey key) const {
  auto entry = encoded_.find(key);
  if (entry == encoded_.end() || entry->second.failed) return false;
  TAVIK_ASSERT(store_ != nullptr, "a unit entered still encoded has the store that entered it");
  SharedAnalyzedUnit decoded = store_->decode(entry->second, libraries_[units_[key].library].name.view());
  if (!decoded) {
    // The store reported it; the record is not decoded again.
    entry->second.failed = true;
    entry->second.archive.reset();
    return false;
  }
  install_decoded(entry, std::move(decoded));
  return true;
}

void LibrarySession::install_decoded(EncodedEntry entry, SharedAnalyzedUnit decoded) const {
  analyzed_[entry->first] = std::move(decoded);
  decoded_records_.insert_or_assign(entry->first, std::move(entry->second));
  encoded_.erase(entry);
}

void LibrarySession::decode_ahead(std::span<const UnitKey> units, std::size_t threads) {
  if (store_ == nullptr) return;
  std::vector<EncodedEntry> entries;
  for (UnitKey key : units)
    if (auto entry = encoded_.find(key); entry != encoded_.end() && !entry->second.failed)
      entries.push_back(entry);
  std::ranges::sort(entries, {}, [](EncodedEntry entry) { return entry->first; });
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  // The largest first: the longest decoding starts at once.
  std::ranges::stable_sort(entries, std::greater{},
                           [](EncodedEntry entry) { return entry->second.node_count; });
  std::vector<SharedAnalyzedUnit> decoded(entries.size());
  run_in_parallel(entries.size(), threads,
                  [&](std::size_t i) { decoded[i] = store_->decode_unrecorded(entries[i]->second); });
  // A record that fails stays encoded: its first use reports the failure, as without this.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (decoded[i]) install_decoded(entries[i], std::move(decoded[i]));
}

const EncodedUnit* LibrarySession::archived_record(UnitKey key) const {
  if (const EncodedUnit* encoded = encoded_unit(key)) return encoded;
  auto decoded = decoded_records_.find(key);
  return decoded == decoded_records_.end() ? nullptr : &decoded->second;
}

const SharedAnalyzedUnit& LibrarySession::analyzed(UnitKey key) const {
  SharedAnalyzedUnit& slot = analyzed_[key];
  if (!slot && !encoded_.empty()) decode_encoded_unit(key);
  return slot;
}

std::optional<FrozenFacts> LibrarySession::frozen_facts(UnitKey key) const {
  if (!unit_exists(key)) return std::nullopt;
  if (auto entry = encoded_.find(key); entry != encoded_.end()) {
    if (entry->second.failed) return std::nullopt;
    return FrozenFacts{entry->second.digest, entry->second.node_count, false};
  }
  const SharedAnalyzedUnit& frozen = analyzed_[key];
  if (!frozen) return std::nullopt;
  bool has_error = std::ranges::any_of(frozen->unit->diagnostics(), [](const auto& diagnostic) {
    return diagnostic.severity == vhdl_diagnostic::Severity::Error;
  });
  return FrozenFacts{frozen->digest, frozen->unit->size(), has_error};
}

std::optional<std::span<const UnitKey>> LibrarySession::frozen_dependencies(UnitKey key) const {
  if (!unit_exists(key)) return std::nullopt;
  if (auto entry = encoded_.find(key); entry != encoded_.end()) {
    if (entry->second.failed) return std::nullopt;
    return std::span<const UnitKey>(entry->second.dependencies);
  }
  const SharedAnalyzedUnit& frozen = analyzed_[key];
  if (!frozen) return std::nullopt;
  return frozen->unit->dependencies();
}

bool LibrarySession::drop_failed_units(LibraryKey library) {
  std::vector<UnitKey> failed;
  for (const auto& [key, entry] : encoded_)
    if (entry.failed && units_[key].library == library) failed.push_back(key);
  if (failed.empty()) return false;
  std::sort(failed.begin(), failed.end(), [](UnitKey a, UnitKey b) { return a.index() < b.index(); });
  WorkList dropped;
  for (UnitKey key : failed) dropped.push_back({key, false});
  invalidate_units(std::move(dropped));
  return true;
}

}  // namespace session
