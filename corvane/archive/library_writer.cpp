#include "archive/library_writer.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "archive/archive_file.h"
#include "archive/archived_units.h"
#include "archive/codec/design_unit_codec.h"
#include "archive/codec/diagnostic_codec.h"
#include "archive/key_remap.h"
#include "archive/record_positions.h"
#include "archive/source_files.h"
#include "session/canonical_folders.h"
#include "session/parallel_analysis.h"

namespace archive {

using session::LibraryKey;
using session::UnitKey;

namespace {

enum class Mark : std::uint8_t { None, HasError, DependsOnLeftOut };

// About what a node takes in a payload.
constexpr std::size_t PAYLOAD_BYTES_PER_NODE = 16;
// What is reserved for a node of an encoded payload: more than units take (a netlist about 20 bytes), so
// that a large payload is not copied while it grows, which would hold both copies at once; the pages of a
// large reservation that are never written cost address space only.
constexpr std::size_t PAYLOAD_RESERVATION_PER_NODE = 32;
// The nodes to encode that make one more thread worth starting: fewer are encoded on the calling thread
// in less time than a thread takes to start.
constexpr std::size_t NODES_PER_ENCODING_THREAD = 1024;

ArchivedUnitName archived_name(const session::DesignUnitName& name) {
  using Form = vhdl_ast::UnitName::Form;
  switch (name.form) {
    case Form::Primary:
      return {ArchivedUnitName::Form::Primary, names::OwnedIdentifier(name.first.view()), {}};
    case Form::Architecture:
      return {ArchivedUnitName::Form::Architecture, names::OwnedIdentifier(name.first.view()),
              names::OwnedIdentifier(name.second.view())};
    case Form::PackageBody:
      return {ArchivedUnitName::Form::PackageBody, names::OwnedIdentifier(name.first.view()), {}};
    case Form::None:
      break;
  }
  return {};
}

std::string unit_text(UnitKey key) { return "u" + std::to_string(key.index()); }

}  // namespace

util::Sha256Digest library_revision(std::span<const RevisionItem> units) {
  // Ranks of the architectures of each entity, by analysis sequence, ties by position.
  std::unordered_map<names::Identifier, std::vector<std::uint32_t>, names::IdentifierHash> by_entity;
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].key->form == ArchivedUnitName::Form::Architecture)
      by_entity[units[i].key->first.view()].push_back(static_cast<std::uint32_t>(i));
  std::vector<std::uint32_t> ranks(units.size(), 0);
  for (auto& [entity, architectures] : by_entity) {
    std::stable_sort(architectures.begin(), architectures.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return units[a].sequence < units[b].sequence; });
    for (std::size_t rank = 0; rank < architectures.size(); ++rank)
      ranks[architectures[rank]] = rank > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rank);
  }
  std::vector<std::vector<std::uint8_t>> items;
  items.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::vector<std::uint8_t> item;
    codec::Writer w(item);
    // The key in its record form; the archived keys were encoded once already, so this cannot fail.
    (void)encode_unit_key(w, *units[i].key);
    w.bytes(units[i].digest);
    if (units[i].key->form == ArchivedUnitName::Form::Architecture)
      for (int b = 0; b < 4; ++b) item.push_back(static_cast<std::uint8_t>(ranks[i] >> (8 * b)));
    items.push_back(std::move(item));
  }
  // Byte-wise, a proper prefix first (a plain loop: GCC 12 warns wrongly about memcmp here at -O3).
  std::sort(items.begin(), items.end(),
            [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
              std::size_t common = std::min(a.size(), b.size());
              for (std::size_t i = 0; i < common; ++i)
                if (a[i] != b[i]) return a[i] < b[i];
              return a.size() < b.size();
            });
  std::vector<std::uint8_t> all;
  for (const auto& item : items) all.insert(all.end(), item.begin(), item.end());
  return util::sha256(all);
}

// The record of a unit still encoded, written again with the writer's positions; none when it does not
// read back or grows too large.
std::optional<std::vector<std::uint8_t>> transcoded(const session::EncodedUnit& encoded,
                                                    const codec::KeyTranslation& keys) {
  std::vector<std::uint8_t> payload;
  payload.reserve(archived_units_of(encoded).payloads[encoded.position].length + PAYLOAD_BYTES_PER_NODE);
  codec::Writer w(payload, &keys);
  if (!transcode_archived_unit(archived_units_of(encoded), encoded.position, w) ||
      payload.size() > 0xFFFFFFFFu)
    return std::nullopt;
  return payload;
}

// Which units go in, in which order, and the positions of the units they depend on. Units read from the
// archive that the library was read from, still encoded or decoded since, keep the positions they had there,
// so that their records can be written again as they are when their dependencies keep theirs too.
struct Layout {
  SaveOutcome outcome;
  std::vector<UnitKey> archived;
  std::vector<UnitKey> externals;
  std::vector<session::FileKey> files;  // the library's source files
  // The stored position of each session unit by its index, 0 for none.
  std::vector<std::uint32_t> positions;
  KeyRemap libraries;
  // The archive read, whose positions and library numbers the kept records use; null when there is none.
  const ArchivedUnits* base = nullptr;
  bool base_libraries = false;  // the library numbers start with those of the base
  std::unordered_map<std::uint32_t, std::uint32_t> base_positions;  // session unit value -> base position
  std::string error;

  std::uint32_t position_of(UnitKey unit) const {
    return unit.index() < positions.size() ? positions[unit.index()] : 0;
  }
  // The unit's key as unit records store it, 0 for none.
  std::uint32_t record_key_of(UnitKey unit) const {
    std::uint32_t position = position_of(unit);
    return position == 0 ? 0 : ~record_position(~position, archived.size());
  }
  const session::EncodedUnit* from_base(const session::LibrarySession& session, UnitKey unit) const {
    const session::EncodedUnit* encoded = session.archived_record(unit);
    return encoded != nullptr && base != nullptr && &archived_units_of(*encoded) == base ? encoded : nullptr;
  }
  std::optional<std::uint32_t> base_position(UnitKey unit) const {
    auto found = base_positions.find(unit.value);
    if (found == base_positions.end()) return std::nullopt;
    return found->second;
  }
  // Whether the unit's record is written again as it was read: the unit, its dependencies and the libraries
  // are numbered as in the base.
  bool keeps_record(const session::LibrarySession& session, UnitKey unit) const {
    const session::EncodedUnit* encoded = from_base(session, unit);
    if (encoded == nullptr || !base_libraries || position_of(unit) != ~encoded->position) return false;
    for (UnitKey dependency : encoded->dependencies) {
      std::optional<std::uint32_t> before = base_position(dependency);
      if (!before || record_key_of(dependency) != ~record_position(*before, base->payloads.size()))
        return false;
    }
    return true;
  }
};

// Orders the units so that each takes the place `first` + i it had in the base where that place is free
// and within the list; the others fill the remaining places in their order.
void keep_base_places(std::vector<UnitKey>& units, std::size_t first, const Layout& layout) {
  std::vector<UnitKey> places(units.size());
  std::vector<UnitKey> rest;
  for (UnitKey unit : units) {
    std::optional<std::uint32_t> before = layout.base_position(unit);
    if (before && *before >= first && *before - first < places.size() && !places[*before - first].is_some())
      places[*before - first] = unit;
    else
      rest.push_back(unit);
  }
  std::size_t next = 0;
  for (UnitKey& place : places)
    if (!place.is_some()) place = rest[next++];
  units = std::move(places);
}

// The archive that the library's units read from an archive came from, when they all come from one.
const ArchivedUnits* base_archive(const session::LibrarySession& session, LibraryKey library) {
  const ArchivedUnits* base = nullptr;
  for (std::size_t i = 0; i < session.unit_count(); ++i) {
    UnitKey key = UnitKey::from_index(i);
    if (session.unit(key).library != library) continue;
    const session::EncodedUnit* encoded = session.archived_record(key);
    if (encoded == nullptr) continue;
    if (base != nullptr && &archived_units_of(*encoded) != base) return nullptr;
    base = &archived_units_of(*encoded);
  }
  return base;
}

Layout plan_layout(const session::LibrarySession& session, LibraryKey library) {
  Layout layout;
  layout.base = base_archive(session, library);
  if (layout.base != nullptr)
    for (std::size_t p = 0; p < layout.base->unit_keys.size(); ++p)
      if (layout.base->unit_keys[p].is_some())
        layout.base_positions.emplace(layout.base->unit_keys[p].value, static_cast<std::uint32_t>(p));
  SaveOutcome& outcome = layout.outcome;
  std::vector<UnitKey>& archived = layout.archived;
  std::vector<UnitKey>& externals = layout.externals;
  // A unit kept encoded is not decoded here; any other is.
  auto available = [&](UnitKey key) {
    return layout.from_base(session, key) != nullptr || session.analyzed(key);
  };
  auto dependencies_of = [&](UnitKey unit) -> std::span<const UnitKey> {
    if (const session::EncodedUnit* encoded = layout.from_base(session, unit)) return encoded->dependencies;
    return session.analyzed(unit)->unit->dependencies();
  };

  // Selection: units with errors, then everything that depends on them.
  const std::size_t unit_count = session.unit_count();
  std::vector<Mark> marks(unit_count, Mark::None);
  std::vector<UnitKey> work;
  for (std::size_t i = 0; i < unit_count; ++i) {
    UnitKey key = UnitKey::from_index(i);
    if (session.unit(key).state != session::UnitState::Analysed) continue;
    std::optional<session::FrozenFacts> facts = session.frozen_facts(key);
    if (facts && facts->has_error) {
      marks[i] = Mark::HasError;
      work.push_back(key);
    }
  }
  while (!work.empty()) {
    UnitKey taken = work.back();
    work.pop_back();
    for (UnitKey dependent : session.dependents(taken)) {
      if (dependent.index() >= unit_count || marks[dependent.index()] != Mark::None) continue;
      if (!session.frozen_facts(dependent)) continue;
      marks[dependent.index()] = Mark::DependsOnLeftOut;
      work.push_back(dependent);
    }
  }

  std::vector<session::FileKey>& files = layout.files;
  for (std::size_t f = 0; f < session.file_count(); ++f) {
    session::FileKey file = session::FileKey::from_index(f);
    if (session.file(file).library != library) continue;
    files.push_back(file);
    for (UnitKey unit : session.units_of_file(file)) outcome.library_units.push_back(unit);
  }
  std::sort(outcome.library_units.begin(), outcome.library_units.end(),
            [](UnitKey a, UnitKey b) { return a.index() < b.index(); });
  outcome.library_units.erase(std::unique(outcome.library_units.begin(), outcome.library_units.end()),
                              outcome.library_units.end());

  for (std::size_t i = 0; i < unit_count; ++i) {
    UnitKey key = UnitKey::from_index(i);
    if (session.unit(key).library != library || !available(key)) continue;
    if (session.unit(key).state != session::UnitState::Analysed) continue;
    switch (marks[i]) {
      case Mark::HasError:
        outcome.with_errors.push_back(key);
        break;
      case Mark::DependsOnLeftOut:
        outcome.depending_on_left_out.push_back(key);
        break;
      case Mark::None:
        archived.push_back(key);
        break;
    }
  }

  // Positions: archived units first, then the units they depend on that are not archived.
  if (layout.base != nullptr) keep_base_places(archived, 0, layout);
  std::vector<std::uint32_t>& positions = layout.positions;
  positions.assign(unit_count, 0);
  auto position_of = [&](UnitKey unit) { return layout.position_of(unit); };
  for (std::size_t p = 0; p < archived.size(); ++p)
    positions[archived[p].index()] = ~static_cast<std::uint32_t>(p);
  for (UnitKey unit : archived)
    for (UnitKey dependency : dependencies_of(unit))
      if (position_of(dependency) == 0) externals.push_back(dependency);
  std::sort(externals.begin(), externals.end(), [](UnitKey a, UnitKey b) { return a.index() < b.index(); });
  externals.erase(std::unique(externals.begin(), externals.end()), externals.end());
  if (layout.base != nullptr) keep_base_places(externals, layout.base->payloads.size(), layout);
  for (std::size_t e = 0; e < externals.size(); ++e) {
    if (!session.frozen_facts(externals[e])) {
      layout.error = "dependency not frozen";
      return layout;
    }
    positions[externals[e].index()] = ~static_cast<std::uint32_t>(archived.size() + e);
  }
  // The base's library numbers first, when they name libraries of the session in the same order.
  if (layout.base != nullptr && !layout.base->library_keys.empty() &&
      layout.base->library_keys[0] == library) {
    layout.base_libraries = true;
    for (std::size_t l = 0; l < layout.base->library_keys.size(); ++l) {
      LibraryKey key = layout.base->library_keys[l];
      layout.base_libraries = layout.base_libraries && key.is_some() && layout.libraries.find(key.value) == 0;
      if (layout.base_libraries) layout.libraries.get(key.value);
    }
  }
  if (!layout.base_libraries) layout.libraries = KeyRemap{};
  layout.libraries.get(library.value);
  return layout;
}

std::vector<UnitKey> kept_payload_units(const session::LibrarySession& session, LibraryKey library) {
  Layout layout = plan_layout(session, library);
  std::vector<UnitKey> kept;
  if (!layout.error.empty()) return kept;
  for (UnitKey unit : layout.archived)
    if (layout.keeps_record(session, unit)) kept.push_back(unit);
  return kept;
}

util::Result<SaveOutcome, ArchiveError> write_library_archive(const session::LibrarySession& session,
                                                              LibraryKey library,
                                                              const std::filesystem::path& path,
                                                              KeptBody body, Flushed flushed) {
  // The archive's folder, canonical, is the base of relative file locations.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code status;
  std::filesystem::path canonical_folder = std::filesystem::canonical(folder, status);
  if (status) return util::Err{ArchiveError::io_error(folder, status)};

  Layout layout = plan_layout(session, library);
  SaveOutcome outcome = std::move(layout.outcome);
  const std::vector<UnitKey>& archived = layout.archived;
  const std::vector<UnitKey>& externals = layout.externals;
  const std::vector<session::FileKey>& files = layout.files;
  if (!layout.error.empty()) return util::Err{ArchiveError::encode(layout.error)};
  KeyRemap& libraries = layout.libraries;
  if (archived.size() >= EXTERNAL_POSITIONS) return util::Err{ArchiveError::encode("too many design units")};
  auto position_of = [&](UnitKey unit) { return layout.position_of(unit); };
  codec::KeyTranslation translation{[&](std::uint32_t key) { return layout.record_key_of(UnitKey{key}); },
                                    [&](std::uint32_t key) { return libraries.get(key); }};

  // Files of the library, with their diagnostics renumbered.
  ArchivedLibrary record;
  record.name = names::OwnedIdentifier(session.library(library).name.view());
  for (const auto& name : session.library(library).referenced_libraries)
    record.library_names.push_back(names::OwnedIdentifier(name.view()));
  std::unordered_map<std::uint32_t, std::uint32_t> file_positions;
  session::CanonicalFolders folders;
  for (session::FileKey file : files) {
    const session::SourceFileRecord& source = session.file(file);
    if (!source.text) return util::Err{ArchiveError::unsupported_source(source.name)};
    FileEntry entry;
    if (const auto* builtin = std::get_if<source::file::BuiltinName>(&source.text->name())) {
      entry.location.kind = FileLocation::Kind::Builtin;
      entry.location.text = std::string(builtin->name);
    } else if (source.path) {
      std::filesystem::path canonical = folders.canonical(*source.path, status);
      if (status) return util::Err{ArchiveError::io_error(*source.path, status)};
      auto location = relative_location(canonical_folder, canonical);
      if (!location) return util::Err{ArchiveError::unsupported_source(source.text->fmt_name())};
      entry.location = std::move(*location);
    } else {
      return util::Err{ArchiveError::unsupported_source(source.text->fmt_name())};
    }
    entry.digest = source.text->digest();
    if (source.stamp)
      entry.stamp = FileStamp{source.stamp->size, source.stamp->seconds, source.stamp->nanoseconds};
    entry.source_kind = source.source_kind;
    // Errors outside every unit (an unterminated comment after the last one) are reported by the
    // analysis that met them; an archive holds only the warnings.
    entry.diagnostics = source.diagnostics;
    std::erase_if(entry.diagnostics, [](const vhdl_diagnostic::Diagnostic& diagnostic) {
      return diagnostic.severity == vhdl_diagnostic::Severity::Error;
    });
    bool mapped = true;
    for (auto& diagnostic : entry.diagnostics)
      vhdl_diagnostic::visit_entity_refs_mut(diagnostic, [&](ast_core::EntityRef& ref) {
        if (!ref.unit) return;
        std::uint32_t position = translation.units(ref.unit.value);
        if (position == 0) mapped = false;
        ref.unit.value = position;
      });
    if (!mapped)
      return util::Err{
          ArchiveError::encode("a file diagnostic refers to a design unit outside of the archive")};
    file_positions[file.value] = static_cast<std::uint32_t>(record.files.size());
    record.files.push_back(std::move(entry));
  }

  // The libraries of the external units are numbered first. With several threads, the payloads of units
  // written from their analysed form, and of units still encoded whose records change, are then encoded
  // at once with the library numbers given so far; a unit that needs a new one, or whose encoding fails,
  // is encoded again below in its turn, so that numbers and errors come as one thread gives them.
  for (UnitKey external : externals) libraries.get(session.unit(external).library.value);
  auto transcodable = [&](UnitKey unit) {
    const session::EncodedUnit* encoded = session.encoded_unit(unit);
    return encoded != nullptr && !encoded->failed && encoded->archive != nullptr;
  };
  std::vector<session::SharedAnalyzedUnit> analysed(archived.size());
  for (std::size_t p = 0; p < archived.size(); ++p)
    if (!layout.keeps_record(session, archived[p]) && !transcodable(archived[p]))
      analysed[p] = session.analyzed(archived[p]);
  std::vector<std::optional<std::vector<std::uint8_t>>> early(archived.size());
  std::vector<std::size_t> unit_nodes(archived.size(), 0);
  for (std::size_t p = 0; p < archived.size(); ++p) {
    if (analysed[p]) {
      unit_nodes[p] = analysed[p]->unit->size();
    } else if (!layout.keeps_record(session, archived[p]) && transcodable(archived[p])) {
      const session::EncodedUnit& encoded = *session.encoded_unit(archived[p]);
      unit_nodes[p] = archived_units_of(encoded).payloads[encoded.position].length / PAYLOAD_BYTES_PER_NODE;
    }
  }
  const std::size_t nodes = std::accumulate(unit_nodes.begin(), unit_nodes.end(), std::size_t{0});
  const std::size_t threads = std::min(session.encoding_threads(), 1 + nodes / NODES_PER_ENCODING_THREAD);
  // The largest units first, so that the longest encodings do not start last.
  std::vector<std::size_t> largest_first(archived.size());
  std::iota(largest_first.begin(), largest_first.end(), std::size_t{0});
  std::stable_sort(largest_first.begin(), largest_first.end(),
                   [&](std::size_t a, std::size_t b) { return unit_nodes[a] > unit_nodes[b]; });
  session::run_in_parallel(threads > 1 ? archived.size() : 0, threads, [&](std::size_t job) {
    const std::size_t p = largest_first[job];
    codec::KeyTranslation given{translation.units, [&](std::uint32_t key) { return libraries.find(key); }};
    std::vector<std::uint8_t> payload;
    if (!analysed[p]) {
      if (layout.keeps_record(session, archived[p]) || !transcodable(archived[p])) return;
      early[p] = transcoded(*session.encoded_unit(archived[p]), given);
      return;
    }
    payload.reserve(PAYLOAD_RESERVATION_PER_NODE * analysed[p]->unit->size());
    codec::Writer w(payload, &given);
    if (codec::encode_design_unit(w, *analysed[p]->unit, analysed[p]->digest) &&
        payload.size() <= 0xFFFFFFFFu)
      early[p] = std::move(payload);
  });

  // Unit payloads and entries. A kept payload is taken where the base holds it; a made one lies in `made`,
  // whose buffers stay in place as it grows.
  std::vector<std::vector<std::uint8_t>> made;
  std::vector<std::span<const std::uint8_t>> payloads;
  made.reserve(archived.size());
  payloads.reserve(archived.size());
  const auto add_made = [&](std::vector<std::uint8_t> payload) {
    payloads.emplace_back(made.emplace_back(std::move(payload)));
  };
  std::vector<RevisionItem> revision_items;
  record.units.reserve(archived.size());
  for (std::size_t p = 0; p < archived.size(); ++p) {
    UnitKey unit = archived[p];
    const session::UnitRecord& info = session.unit(unit);
    DesignUnitEntry entry;
    auto file = file_positions.find(info.file.value);
    if (file == file_positions.end()) return util::Err{ArchiveError::encode("design unit without file")};
    entry.file = file->second;
    entry.key = archived_name(info.name);
    entry.sequence = info.sequence;
    auto add_dependencies = [&](std::span<const UnitKey> dependencies) {
      for (UnitKey dependency : dependencies) entry.dependencies.push_back(~position_of(dependency));
      std::sort(entry.dependencies.begin(), entry.dependencies.end());
      entry.dependencies.erase(std::unique(entry.dependencies.begin(), entry.dependencies.end()),
                               entry.dependencies.end());
    };
    if (layout.keeps_record(session, unit)) {
      const session::EncodedUnit& encoded = *session.archived_record(unit);
      add_dependencies(encoded.dependencies);
      std::span<const std::uint8_t> kept = layout.base->payload(encoded.position);
      payloads.push_back(kept);
      record.units.push_back(std::move(entry));
      continue;
    }
    // A unit still encoded has its record written again with the new positions; one that does not read
    // back is decoded below, which reports it.
    if (transcodable(unit)) {
      const session::EncodedUnit* encoded = session.encoded_unit(unit);
      std::optional<std::vector<std::uint8_t>> payload = std::exchange(early[p], std::nullopt);
      if (!payload) payload = transcoded(*encoded, translation);
      if (payload) {
        add_dependencies(encoded->dependencies);
        add_made(std::move(*payload));
        record.units.push_back(std::move(entry));
        continue;
      }
      analysed[p] = session.analyzed(unit);
    }
    const session::SharedAnalyzedUnit& decoded = analysed[p];
    if (!decoded)
      return util::Err{ArchiveError::encode("design unit " + unit_text(unit) + " cannot be decoded")};
    const session::AnalyzedUnit& analyzed = *decoded;
    add_dependencies(analyzed.unit->dependencies());
    if (early[p]) {
      add_made(std::move(*early[p]));
      record.units.push_back(std::move(entry));
      continue;
    }
    std::vector<std::uint8_t> payload;
    payload.reserve(PAYLOAD_RESERVATION_PER_NODE * analyzed.unit->size());
    codec::Writer w(payload, &translation);
    if (auto e = codec::encode_design_unit(w, *analyzed.unit, analyzed.digest); !e)
      return util::Err{ArchiveError::encode(codec::message(e.error()))};
    if (payload.size() > 0xFFFFFFFFu)
      return util::Err{ArchiveError::encode("design unit " + unit_text(unit) + " is too large")};
    add_made(std::move(payload));
    record.units.push_back(std::move(entry));
  }
  for (std::size_t i = 0; i < archived.size(); ++i)
    revision_items.push_back(
        {&record.units[i].key, session.frozen_facts(archived[i])->digest, record.units[i].sequence});

  for (UnitKey external : externals) {
    ExternalUnitEntry entry;
    entry.library = ~libraries.get(session.unit(external).library.value);
    entry.key = archived_name(session.unit(external).name);
    entry.digest = session.frozen_facts(external)->digest;
    record.external_units.push_back(std::move(entry));
  }
  std::vector<bool> dependency(libraries.keys().size(), false);
  for (const ExternalUnitEntry& entry : record.external_units) dependency[entry.library] = true;
  for (std::size_t i = 0; i < libraries.keys().size(); ++i) {
    session::LibraryKey key{libraries.keys()[i]};
    record.libraries.push_back(
        {names::OwnedIdentifier(session.library(key).name.view()), i != 0 && dependency[i]});
  }
  record.revision = library_revision(revision_items);
  outcome.revision = record.revision;

  if (!outcome.with_errors.empty() || !outcome.depending_on_left_out.empty()) body = KeptBody::No;
  BaseFrames base;
  if (layout.base != nullptr) base = {layout.base->body_bytes(), layout.base->compressed.get()};
  if (auto written = write_archive_views(path, std::move(record), payloads, body, flushed, base); !written)
    return util::Err{std::move(written).error()};
  return outcome;
}

}  // namespace archive
