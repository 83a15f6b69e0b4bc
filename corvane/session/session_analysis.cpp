// Parsing files into pending design units, their registration and invalidation, and their analysis.
#include <algorithm>

#include "session/freeze.h"
#include "session/library_session.h"
#include "session/order/analysis_order.h"
#include "session/parallel_analysis.h"
#include "session/vhdl_loader.h"

namespace session {
namespace {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::Severity;
using vhdl_diagnostic::VhdlDiagnosticKind;

DesignUnitName name_of(const vhdl_parser::ParsedUnit& parsed) {
  const auto& identity = parsed.identity;
  auto identifier = [&](std::size_t i) { return OwnedIdentifier{identity[i].text, identity[i].extended}; };
  auto usable = [&](std::size_t count) {
    return identity.size() == count &&
           std::ranges::all_of(identity, [](const vhdl_parser::UnitName& n) { return !n.text.empty(); });
  };
  switch (parsed.kind) {
    case vhdl_parser::UnitKind::Entity:
    case vhdl_parser::UnitKind::Package:
    case vhdl_parser::UnitKind::PackageInstantiation:
    case vhdl_parser::UnitKind::Configuration:
    case vhdl_parser::UnitKind::Context:
      if (usable(1)) return {DesignUnitName::Form::Primary, identifier(0), {}};
      break;
    case vhdl_parser::UnitKind::Architecture:
      if (usable(2)) return {DesignUnitName::Form::Architecture, identifier(0), identifier(1)};
      break;
    case vhdl_parser::UnitKind::PackageBody:
      if (usable(1)) return {DesignUnitName::Form::PackageBody, identifier(0), {}};
      break;
    case vhdl_parser::UnitKind::None:
      break;
  }
  return {};
}

// From the unit's start to the end of its first line, or to its end when that comes first.
source::file::Span first_line(const source::file::SourceFile& file, source::file::Span unit) {
  const source::file::SourceText* text = file.contents();
  if (!text) return unit;
  std::string_view body = text->slice(unit.start, unit.end);
  std::size_t line_end = body.find_first_of("\r\n");
  if (line_end == std::string_view::npos) return unit;
  return {unit.start, unit.start + static_cast<std::uint32_t>(line_end)};
}

Diagnostic unit_diagnostic(VhdlDiagnosticKind kind, source::file::Span span) {
  Diagnostic diagnostic;
  diagnostic.kind = kind;
  diagnostic.span = span;
  diagnostic.severity = Severity::Error;
  return diagnostic;
}

bool has_error(std::span<const Diagnostic> diagnostics) {
  return std::ranges::any_of(diagnostics, [](const Diagnostic& d) { return d.severity == Severity::Error; });
}

}  // namespace

void LibrarySession::add_file_diagnostics(SourceFileRecord& file, std::span<const Diagnostic> diagnostics) {
  file.diagnostics.insert(file.diagnostics.end(), diagnostics.begin(), diagnostics.end());
  std::stable_sort(file.diagnostics.begin(), file.diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.span.start < b.span.start; });
}

void LibrarySession::parse_file(FileKey file, std::shared_ptr<const source::file::SourceFile> text,
                                std::optional<vhdl_parser::ParsedFile> made) {
  SourceFileRecord& record = files_[file];
  if (record.language != LANGUAGE_VHDL) {
    record.text = std::move(text);
    return;
  }
  LibraryKey library = record.library;
  vhdl_parser::ParsedFile parsed =
      made ? std::move(*made) : vhdl_parser::parse_file(*text, !is_std_library(library));
  record.text = text;
  record.has_syntax_errors =
      has_error(parsed.diagnostics) ||
      std::ranges::any_of(parsed.units, [](const auto& unit) { return has_error(unit.unit.diagnostics()); });
  record.diagnostics = std::move(parsed.diagnostics);

  if (libraries_[library].predefined) {
    for (const vhdl_parser::ParsedUnit& unit : parsed.units) {
      record.diagnostics.push_back(
          unit_diagnostic(VhdlDiagnosticKind::StdLibraryModified, first_line(*text, unit.span)));
      std::span<const Diagnostic> own = unit.unit.diagnostics();
      record.diagnostics.insert(record.diagnostics.end(), own.begin(), own.end());
    }
    add_file_diagnostics(record, {});
    return;
  }
  WorkList work;
  for (vhdl_parser::ParsedUnit& unit : parsed.units)
    register_vhdl_unit(file, std::move(unit), analysis_generation_, next_sequence_++, work);
  invalidate_units(std::move(work));
}

UnitKey LibrarySession::register_vhdl_unit(FileKey file, vhdl_parser::ParsedUnit parsed,
                                           std::uint32_t generation, std::uint64_t sequence, WorkList& work) {
  UnitKey key = analyzed_.push(nullptr);
  parsed.unit.set_id(key);
  parsed.unit.set_library(files_[file].library);
  parsed.unit.set_source_file(files_[file].text);
  return register_unit(file, std::move(parsed), generation, sequence, work);
}

UnitKey LibrarySession::register_unit(FileKey file, vhdl_parser::ParsedUnit parsed, std::uint32_t generation,
                                      std::uint64_t sequence, WorkList& work) {
  UnitKey key = parsed.unit.id();
  LibraryKey library = files_[file].library;
  UnitRecord record;
  record.name = name_of(parsed);
  record.start = parsed.span.start;
  record.end = parsed.span.end;
  record.sequence = sequence;
  record.library = library;
  record.file = file;
  record.generation = generation;
  TAVIK_ASSERT(units_.push(std::move(record)) == key, "a unit's key is its place in the unit table");
  dependents_.push({});
  Library& owner = libraries_[library];
  owner.archive_stamp.reset();

  const DesignUnitName& name = units_[key].name;
  parsed.unit.set_name(name.view());
  if (UnitKey replaced = owner.index.insert(name, key)) {
    UnitRecord& previous = units_[replaced];
    if (previous.generation == generation) {
      const SourceFileRecord& source = files_[file];
      parsed.unit.push_diagnostic(
          unit_diagnostic(VhdlDiagnosticKind::DesignUnitRedefined,
                          source.text ? first_line(*source.text, parsed.span) : parsed.span));
    }
    SourceFileRecord& previous_file = files_[previous.file];
    if (const vhdl_parser::ParsedUnit* pending = pending_unit(replaced)) {
      add_file_diagnostics(previous_file, pending->unit.diagnostics());
    } else if (previous_file.has_syntax_errors && previous_file.text) {
      vhdl_parser::ParsedUnit again = vhdl_parser::reparse_unit_at(*previous_file.text, previous.start,
                                                                   !is_std_library(previous.library));
      add_file_diagnostics(previous_file, again.unit.diagnostics());
    }
    bool keep_superseded = textual_order_ && generation == analysis_generation_ &&
                           previous.generation == analysis_generation_ &&
                           previous.state == UnitState::Pending;
    if (keep_superseded) {
      previous.replaced_at = sequence;
      previous.superseded = true;
      superseded_.record(library, previous.name, replaced);
    } else {
      work.push_back({replaced, false});
    }
  }
  take_missed_lookups(library, name, work);
  insert_unit_in_file(key);
  pending_.emplace(key, std::move(parsed));
  return key;
}

void LibrarySession::insert_unit_in_file(UnitKey unit) {
  const UnitRecord& record = units_[unit];
  std::vector<UnitKey>& units = files_[record.file].units;
  auto at = std::lower_bound(units.begin(), units.end(), record.start,
                             [&](UnitKey each, std::uint32_t start) { return units_[each].start < start; });
  units.insert(at, unit);
}

void LibrarySession::take_missed_lookups(LibraryKey library, const DesignUnitName& name, WorkList& work) {
  for (UnitKey unit : missed_lookups_.take(library, name)) work.push_back({unit, true});
}

void LibrarySession::note_missed_lookup(LibraryKey library, const DesignUnitName& name) {
  const std::vector<AnalysisFrame>& stack = frames();
  if (stack.empty()) return;
  missed_lookups_.record(library, name, stack.back().unit);
}

void LibrarySession::invalidate_units(WorkList work) {
  while (!work.empty()) {
    Invalidation item = work.back();
    work.pop_back();
    UnitRecord& record = units_[item.unit];
    if (record.state == UnitState::Removed) continue;
    Library& library = libraries_[record.library];
    bool current = library.index.find(record.name) == item.unit;

    std::vector<UnitKey> affected = std::exchange(dependents_[item.unit], {});
    if (!record.name.is_secondary()) {
      std::vector<UnitKey> secondaries = library.index.take_secondaries(item.unit);
      affected.insert(affected.end(), secondaries.begin(), secondaries.end());
    }
    for (UnitKey unit : affected)
      if (units_[unit].state != UnitState::Removed) work.push_back({unit, true});

    if (record.superseded) superseded_.remove(record.library, record.name, item.unit);
    record.state = UnitState::Removed;
    record.superseded = false;
    library.index.remove(record.name, item.unit);
    library.archive_stamp.reset();
    std::erase(files_[record.file].units, item.unit);
    analyzed_[item.unit].reset();
    encoded_.erase(item.unit);
    decoded_records_.erase(item.unit);
    pending_.erase(item.unit);
    if (unit_view_cache_.first == item.unit) unit_view_cache_ = {};

    if (!item.recreate || !current) continue;
    const SourceFileRecord& file = files_[record.file];
    if (!file.text || file.language != LANGUAGE_VHDL) continue;
    vhdl_parser::ParsedUnit again =
        vhdl_parser::reparse_unit_at(*file.text, record.start, !is_std_library(record.library));
    register_vhdl_unit(record.file, std::move(again), record.generation, record.sequence, work);
  }
}

util::Result<vhdl_analyzer::SharedUnit, LoadError> LibrarySession::analyzed_unit(UnitKey unit) {
  if (!unit_exists(unit)) return util::Err{LoadError{LoadError::Kind::Unavailable, {}}};
  switch (units_[unit].state) {
    case UnitState::Pending: {
      std::vector<AnalysisFrame>& stack = frames();
      if (stack.size() >= MAX_ANALYSIS_DEPTH) return util::Err{LoadError{LoadError::Kind::TooDeep, {}}};
      auto entry = pending_.find(unit);
      TAVIK_ASSERT(entry != pending_.end(), "the design unit is pending");
      vhdl_parser::ParsedUnit parsed = std::move(entry->second);
      pending_.erase(entry);
      units_[unit].state = UnitState::Analysing;
      stack.push_back({unit, {}});
      const std::string_view text = unit_text(*this, unit);
      CompactedUnit compacted =
          vhdl_analyzer_ ? run_vhdl_analyzer(unit, parsed.unit, text) : compact_unit(parsed.unit, text);
      TAVIK_ASSERT(!stack.empty() && stack.back().unit == unit, "the frame of this design unit");
      AnalysisFrame frame = std::move(stack.back());
      stack.pop_back();
      // Removed while it was analysed (a library read meanwhile brought a unit of its name): the result is
      // dropped, and what replaced it is analysed in its own turn.
      if (units_[unit].state == UnitState::Removed) {
        settle(unit);
        return util::Err{LoadError{LoadError::Kind::Unavailable, {}}};
      }
      SharedAnalyzedUnit frozen =
          freeze_unit(std::move(parsed.unit), std::move(frame), std::move(compacted), *this);
      UnitRecord& record = units_[unit];
      for (UnitKey dependency : frozen->unit->dependencies()) {
        record.replaced_at = std::min(record.replaced_at, units_[dependency].replaced_at);
        dependents_[dependency].push_back(unit);
      }
      record.state = UnitState::Analysed;
      analyzed_[unit] = std::move(frozen);
      decoded_records_.erase(unit);
      record_secondary_unit(unit);
      settle(unit);
      break;
    }
    case UnitState::Analysing: {
      std::vector<AnalysisFrame>& stack = frames();
      auto from = std::find_if(stack.begin(), stack.end(),
                               [&](const AnalysisFrame& frame) { return frame.unit == unit; });
      // Another thread analyses it: its result is taken as it is when that analysis ends.
      if (from == stack.end() && wait_for_unit(unit)) return analyzed_unit(unit);
      LoadError cycle{LoadError::Kind::Cycle, {}};
      for (auto it = from; it != stack.end(); ++it) cycle.cycle.push_back(it->unit);
      return util::Err{std::move(cycle)};
    }
    case UnitState::Analysed:
      // An archived unit whose record fails to decode is removed with what depends on it.
      if (!analyzed(unit)) {
        TAVIK_ASSERT(encoded_.contains(unit), "an analyzed design unit is frozen or still encoded");
        invalidate_units({{unit, false}});
        return util::Err{LoadError{LoadError::Kind::Unavailable, {}}};
      }
      break;
    case UnitState::Removed:
      return util::Err{LoadError{LoadError::Kind::Unavailable, {}}};
  }
  if (std::vector<AnalysisFrame>& stack = frames(); !stack.empty()) stack.back().dependencies.push_back(unit);
  return analyzed_[unit]->unit;
}

util::Result<vhdl_analyzer::SharedUnit, LoadError> LibrarySession::analyzed_unit_unrecorded(UnitKey unit) {
  auto analyzed = analyzed_unit(unit);
  std::vector<AnalysisFrame>& stack = frames();
  if (analyzed.ok() && !stack.empty()) {
    TAVIK_ASSERT(!stack.back().dependencies.empty() && stack.back().dependencies.back() == unit,
                 "a unit handed out is the last dependency of the unit under analysis");
    stack.back().dependencies.pop_back();
  }
  return analyzed;
}

void LibrarySession::record_secondary_unit(UnitKey unit) {
  const UnitRecord& record = units_[unit];
  if (!record.name.is_secondary()) return;
  Library& library = libraries_[record.library];
  if (UnitKey primary = library.index.find(record.name.primary_name()))
    library.index.add_secondary(primary, unit);
}

void LibrarySession::analyze_pending_pass(LibraryKey library) {
  std::vector<UnitKey> order = order::analysis_order(*this);
  if (library) std::erase_if(order, [&](UnitKey unit) { return units_[unit].library != library; });
  const bool may_spread = !textual_visibility_ && !parallel_ && frames().empty();
  if (analysis_threads_ > 1 && may_spread) {
    analyze_in_parallel(order, analysis_threads_);
    return;
  }
  // Only a configuration asks for an architecture, and no analysis for a package body.
  const auto asked_for = [&](UnitKey unit) {
    const DesignUnitName::Form form = units_[unit].name.form;
    return form != DesignUnitName::Form::Architecture && form != DesignUnitName::Form::PackageBody;
  };
  std::vector<UnitKey> leaves;
  if (leaf_analysis_threads_ > 1 && may_spread) {
    const auto first_leaf = std::stable_partition(order.begin(), order.end(), asked_for);
    leaves.assign(first_leaf, order.end());
    order.erase(first_leaf, order.end());
  }
  for (UnitKey unit : order) {
    if (!pending_.contains(unit)) continue;
    (void)analyzed_unit(unit);
  }
  if (leaves.empty()) return;
  // A unit left pending that some analysis may ask for (of another library) could join two threads in a
  // cycle: the leaves then go one at a time too.
  if (std::ranges::all_of(pending_, [&](const auto& entry) { return !asked_for(entry.first); })) {
    analyze_in_parallel(leaves, leaf_analysis_threads_);
    return;
  }
  for (UnitKey unit : leaves) {
    if (!pending_.contains(unit)) continue;
    (void)analyzed_unit(unit);
  }
}

void LibrarySession::analyze_pending(LibraryKey library) {
  textual_visibility_ = textual_order_;
  analyze_pending_pass(library);
  textual_visibility_ = false;
  if (superseded_.empty()) return;
  std::vector<UnitKey> superseded;
  superseded_.drain(library, superseded);
  WorkList work;
  for (UnitKey unit : superseded) {
    units_[unit].superseded = false;
    work.push_back({unit, false});
  }
  invalidate_units(std::move(work));
  analyze_pending_pass(library);
}

void LibrarySession::analyze_all() {
  analyze_pending(LibraryKey::none());
  ++analysis_generation_;
}

}  // namespace session
