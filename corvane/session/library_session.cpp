#include "session/library_session.h"

#include <algorithm>

#include "util/fatal.h"
#include "vhdl/analyzer/analyze_unit.h"

namespace session {

LibrarySession::LibrarySession() : vhdl_analyzer_(vhdl_analyzer::analyze_design_unit) {}

LibrarySession::~LibrarySession() = default;

LibraryKey LibrarySession::add_library(names::Identifier name) {
  if (auto it = library_names_.find(name); it != library_names_.end()) return it->second;
  Library library;
  library.name = OwnedIdentifier::of(name);
  library.read_only = work_library_.is_some();
  LibraryKey key = libraries_.push(std::move(library));
  library_names_.emplace(OwnedIdentifier::of(name), key);
  if (auto it = not_found_.find(name); it != not_found_.end()) not_found_.erase(it);
  return key;
}

LibraryKey LibrarySession::find_library(names::Identifier name) const {
  if (library_names_.empty()) return LibraryKey::none();
  auto it = library_names_.find(name);
  return it == library_names_.end() ? LibraryKey::none() : it->second;
}

LibraryKey LibrarySession::load_library_or_record(names::Identifier name) {
  if (store_) return store_->load_library_or_record(*this, name);
  LibraryKey known = find_library(name);
  if (!known) mark_failed_library(name);
  return known;
}

void LibrarySession::set_library_locator(LibraryLocator locator) {
  TAVIK_ASSERT(store_ != nullptr, "the libraries that a locator finds are read by the session's store");
  locator_ = std::move(locator);
  not_found_.clear();
}

void LibrarySession::defer_library(LibraryKey key) {
  if (std::find(deferred_.begin(), deferred_.end(), key) == deferred_.end()) deferred_.push_back(key);
}

bool LibrarySession::take_deferred_library(LibraryKey key) {
  auto at = std::find(deferred_.begin(), deferred_.end(), key);
  if (at == deferred_.end()) return false;
  deferred_.erase(at);
  return true;
}

bool LibrarySession::has_failed_library(names::Identifier name) const {
  return !not_found_.empty() && not_found_.contains(name);
}

void LibrarySession::mark_failed_library(names::Identifier name) {
  not_found_.insert(OwnedIdentifier::of(name));
}

void LibrarySession::set_work_library(LibraryKey key) {
  work_library_ = key;
  for (std::size_t i = 0; i < libraries_.size(); ++i) {
    LibraryKey each = LibraryKey::from_index(i);
    libraries_[each].read_only = each != key;
  }
}

void LibrarySession::set_relaxed(bool relaxed) {
  if (relaxed == relaxed_) return;
  relaxed_ = relaxed;
  WorkList work;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    UnitKey key = UnitKey::from_index(i);
    if (has_relaxable_diagnostics(*this, key)) work.push_back({key, true});
  }
  invalidate_units(std::move(work));
}

std::span<const UnitKey> LibrarySession::units_of_file(FileKey file) const {
  if (!file || file.index() >= files_.size()) return {};
  return files_[file].units;
}

const UnitRecord* LibrarySession::unit_under_analysis() const {
  const std::vector<AnalysisFrame>& stack = frames();
  if (stack.empty()) return nullptr;
  return &units_[stack.back().unit];
}

bool LibrarySession::visible(UnitKey key) const {
  if (!textual_visibility_) return true;
  const UnitRecord* current = unit_under_analysis();
  if (!current) return true;
  const UnitRecord& found = units_[key];
  if (found.generation != analysis_generation_ || current->generation != analysis_generation_) return true;
  return found.sequence <= current->sequence && current->sequence < found.replaced_at;
}

UnitKey LibrarySession::find_unit(LibraryKey library, const vhdl_ast::UnitName& name) const {
  if (!library || library.index() >= libraries_.size()) return UnitKey::none();
  UnitKey found = libraries_[library].index.find(name);
  if (found && visible(found)) return found;
  for (UnitKey candidate : superseded_candidates(library, DesignUnitName::of(name)))
    if (visible(candidate)) return candidate;
  return UnitKey::none();
}

UnitKey LibrarySession::find_unit_by_identifier(LibraryKey library, names::Identifier identifier) const {
  if (!library || library.index() >= libraries_.size()) return UnitKey::none();
  UnitKey found = libraries_[library].index.find(vhdl_ast::UnitName::primary(identifier));
  return found && visible(found) ? found : UnitKey::none();
}

UnitKey LibrarySession::find_unit_in_index(LibraryKey library, names::Identifier identifier) const {
  if (!library || library.index() >= libraries_.size()) return UnitKey::none();
  for (UnitKey candidate : libraries_[library].index.find_by_identifier(identifier))
    if (visible(candidate)) return candidate;
  return UnitKey::none();
}

std::vector<UnitKey> LibrarySession::superseded_candidates(LibraryKey library,
                                                           const DesignUnitName& name) const {
  if (!textual_visibility_) return {};
  const std::vector<UnitKey>* list = superseded_.get(library, name);
  return list ? *list : std::vector<UnitKey>{};
}

vhdl_analyzer::SharedUnit LibrarySession::analyzed_vhdl_unit(UnitKey key) const {
  if (!unit_exists(key)) return nullptr;
  const SharedAnalyzedUnit& frozen = analyzed(key);
  return frozen ? frozen->unit : nullptr;
}

const vhdl_parser::ParsedUnit* LibrarySession::pending_unit(UnitKey key) const {
  auto it = pending_.find(key);
  return it == pending_.end() ? nullptr : &it->second;
}

const vhdl_ast::DesignUnit* LibrarySession::unit_syntax(UnitKey key) const {
  if (!unit_exists(key)) return nullptr;
  if (const SharedAnalyzedUnit& frozen = analyzed(key)) return frozen->unit.get();
  const vhdl_parser::ParsedUnit* parsed = pending_unit(key);
  return parsed ? &parsed->unit : nullptr;
}

bool LibrarySession::is_std_library(LibraryKey key) const {
  const OwnedIdentifier& name = libraries_[key].name;
  return name == OwnedIdentifier::basic("STD");
}

bool has_relaxable_diagnostics(const LibrarySession& session, UnitKey unit) {
  if (!session.unit_exists(unit)) return false;
  const UnitRecord& record = session.unit(unit);
  if (record.state != UnitState::Analysed || session.library(record.library).read_only) return false;
  vhdl_analyzer::SharedUnit analyzed = session.analyzed_vhdl_unit(unit);
  if (!analyzed) return false;
  return std::ranges::any_of(analyzed->diagnostics(), [](const auto& d) { return d.relaxable; });
}

std::vector<OwnedIdentifier> builtin_library_names() {
  return {OwnedIdentifier::basic("std"), OwnedIdentifier::basic("ieee")};
}

}  // namespace session
