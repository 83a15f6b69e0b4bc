#include "archive/library_reader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "archive/archived_units.h"
#include "archive/codec/design_unit_codec.h"
#include "archive/library_store.h"
#include "archive/library_writer.h"
#include "archive/record_positions.h"
#include "archive/source_files.h"
#include "session/source_reader.h"
#include "vhdl/ast/traversal.h"

namespace archive {

using session::LibraryKey;
using session::UnitKey;

namespace {

// Whether the path is a FIFO, socket or device, such as the `/dev/fd/N` of a shell's process substitution.
bool is_pipe_or_device(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(path, error).type();
  return !error &&
         (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket ||
          type == std::filesystem::file_type::character || type == std::filesystem::file_type::block);
}

// A source file taken as archived; one whose text the program carries takes that text, the file is not read
// back.
std::shared_ptr<source::file::SourceFile> restored_file(const std::filesystem::path& path,
                                                        source::file::SourceEncoding encoding,
                                                        const util::Sha256Digest& digest,
                                                        const InstallOptions& options) {
  if (options.carried_text)
    if (std::optional<std::string_view> text = options.carried_text(digest))
      return source::file::SourceFile::restored_carried(
          source::file::PathName{path}, encoding, digest,
          {reinterpret_cast<const std::uint8_t*>(text->data()), text->size()});
  return source::file::SourceFile::restored(source::file::PathName{path}, encoding, digest);
}

vhdl_ast::UnitName name_view(const ArchivedUnitName& key) {
  switch (key.form) {
    case ArchivedUnitName::Form::Primary:
      return vhdl_ast::UnitName::primary(key.first.view());
    case ArchivedUnitName::Form::Architecture:
      return vhdl_ast::UnitName::architecture(key.first.view(), key.second.view());
    case ArchivedUnitName::Form::PackageBody:
      return vhdl_ast::UnitName::package_body(key.first.view());
    case ArchivedUnitName::Form::Erroneous:
      break;
  }
  return vhdl_ast::UnitName{};
}

ArchivedUnitName archived_name(const vhdl_ast::UnitName& name) {
  using Form = vhdl_ast::UnitName::Form;
  switch (name.form) {
    case Form::Primary:
      return {ArchivedUnitName::Form::Primary, names::OwnedIdentifier(name.first), {}};
    case Form::Architecture:
      return {ArchivedUnitName::Form::Architecture, names::OwnedIdentifier(name.first),
              names::OwnedIdentifier(name.second)};
    case Form::PackageBody:
      return {ArchivedUnitName::Form::PackageBody, names::OwnedIdentifier(name.first), {}};
    case Form::None:
      break;
  }
  return {};
}

std::string position_text(std::size_t position) { return std::to_string(position); }

// A source file of the archive as installation found it.
struct InstalledFile {
  std::shared_ptr<const source::file::SourceFile> text;
  std::optional<session::FileStamp> stamp;
  std::optional<std::filesystem::path> path;
  std::string name;
  bool usable = false;
};

util::Err<ArchiveError> corrupt(const std::filesystem::path& path, std::string message) {
  return util::Err{ArchiveError::corrupt(path, std::move(message))};
}

// Whether loading the library dropped the unit because something it depends on could not be loaded.
bool dropped_as_unloaded(const session::LibrarySession& session, names::Identifier library,
                         const vhdl_ast::UnitName& unit) {
  const session::DesignUnitName name = session::DesignUnitName::of(unit);
  return std::ranges::any_of(library_problems(session), [&](const LibraryProblem& problem) {
    const auto* stale = std::get_if<std::vector<StaleReason>>(&problem.problem);
    return stale != nullptr && problem.library.view() == library &&
           std::ranges::any_of(*stale, [&](const StaleReason& reason) {
             return reason.unloaded() &&
                    std::ranges::find(reason.dropped_names, name) != reason.dropped_names.end();
           });
  });
}

}  // namespace

std::string StaleReason::display() const {
  switch (kind) {
    case Kind::SourceChanged:
      return "source file " + subject + " changed since the archive was saved";
    case Kind::SourceMissing:
      return "source file " + subject + " no longer exists";
    case Kind::LibraryMissing:
      return "library " + subject + " does not exist";
    case Kind::UnitMissing:
      return "design unit " + subject + "." + unit + " does not exist";
    case Kind::UnitUnloaded:
      return "design unit " + subject + "." + unit + " could not be loaded";
    case Kind::UnitChanged:
      return "design unit " + subject + "." + unit + " changed since the archive was saved";
    case Kind::UnitAppeared:
      return "design unit " + subject + "." + unit + " exists now, but did not when the archive was saved";
  }
  return subject;
}

std::string display_stale_reasons(const std::vector<StaleReason>& reasons) {
  std::string out = "stale design units were dropped:";
  for (const StaleReason& reason : reasons) out += " " + reason.display() + ";";
  return out;
}

util::Result<Installed, ArchiveError> install_library(session::LibrarySession& session,
                                                      const std::filesystem::path& path, ArchiveImage image,
                                                      const InstallOptions& options) {
  const ArchivedLibrary& record = image.library;
  const std::size_t unit_count = record.units.size();
  const std::size_t external_count = record.external_units.size();
  const std::size_t library_count = record.libraries.size();

  // Dependency libraries are loaded first; a library that cannot be found is handled as stale below.
  for (const LibraryEntry& entry : record.libraries)
    if (entry.dependency)
      if (auto loaded = load_library(session, entry.name.view()); !loaded)
        return util::Err{std::move(loaded).error()};

  // Who depends on whom, within the archive; secondary units also depend on their primary unit.
  std::vector<std::vector<std::uint32_t>> dependents(unit_count);
  std::vector<std::vector<std::uint32_t>> external_dependents(external_count);
  std::unordered_map<names::Identifier, std::uint32_t, names::IdentifierHash> primaries;
  for (std::size_t i = 0; i < unit_count; ++i)
    if (record.units[i].key.form == ArchivedUnitName::Form::Primary)
      primaries.emplace(record.units[i].key.first.view(), static_cast<std::uint32_t>(i));
  for (std::size_t i = 0; i < unit_count; ++i) {
    for (std::uint32_t dependency : record.units[i].dependencies) {
      if (dependency < unit_count)
        dependents[dependency].push_back(static_cast<std::uint32_t>(i));
      else if (dependency < unit_count + external_count)
        external_dependents[dependency - unit_count].push_back(static_cast<std::uint32_t>(i));
    }
    const ArchivedUnitName& key = record.units[i].key;
    if (key.form != ArchivedUnitName::Form::Architecture && key.form != ArchivedUnitName::Form::PackageBody)
      continue;
    if (auto primary = primaries.find(key.first.view()); primary != primaries.end())
      dependents[primary->second].push_back(static_cast<std::uint32_t>(i));
  }

  std::vector<StaleReason> stale;
  std::vector<bool> present(library_count, true);
  // The external units and lookups of each library, to seed the reasons of missing libraries.
  std::vector<std::vector<std::uint32_t>> externals_of(library_count);
  for (std::size_t e = 0; e < external_count; ++e)
    if (record.external_units[e].library < library_count)
      externals_of[record.external_units[e].library].push_back(static_cast<std::uint32_t>(e));
  std::vector<std::vector<std::uint32_t>> lookups_of(library_count);
  for (std::size_t k = 0; k < record.lookups.size(); ++k)
    if (record.lookups[k].library < library_count)
      lookups_of[record.lookups[k].library].push_back(static_cast<std::uint32_t>(k));
  for (std::size_t l = 0; l < library_count; ++l) {
    if (!record.libraries[l].dependency || session.find_library(record.libraries[l].name.view())) continue;
    present[l] = false;
    StaleReason reason{
        StaleReason::Kind::LibraryMissing, record.libraries[l].name.view().display(), {}, {}, {}};
    for (std::uint32_t e : externals_of[l])
      reason.seeds.insert(reason.seeds.end(), external_dependents[e].begin(), external_dependents[e].end());
    for (std::uint32_t k : lookups_of[l])
      reason.seeds.insert(reason.seeds.end(), record.lookups[k].units.begin(), record.lookups[k].units.end());
    stale.push_back(std::move(reason));
  }

  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code status;
  std::filesystem::path canonical_folder = std::filesystem::canonical(folder, status);
  if (status) return util::Err{ArchiveError::io_error(folder, status)};

  std::vector<std::string> display_names;
  for (const DesignUnitEntry& unit : record.units) display_names.push_back(display(unit.key));

  // Source files: unchanged ones are usable; changed or missing ones make their units stale.
  std::vector<InstalledFile> files(record.files.size());
  for (std::size_t f = 0; f < record.files.size(); ++f) {
    const FileEntry& entry = record.files[f];
    InstalledFile& file = files[f];
    auto encoding = entry.source_kind == session::SOURCE_UTF8 ? source::file::SourceEncoding::Utf8
                                                              : source::file::SourceEncoding::Latin1;
    std::optional<StaleReason::Kind> problem;
    if (entry.location.kind == FileLocation::Kind::Builtin) {
      file.name = entry.location.text;
      auto builtin = options.builtin_source ? options.builtin_source(entry.location.text) : std::nullopt;
      if (!builtin) return corrupt(path, "unknown builtin source file " + entry.location.text);
      std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(builtin->text.data()),
                                          builtin->text.size());
      auto text =
          source::file::SourceFile::from_parts(source::file::BuiltinName{builtin->name}, bytes, encoding,
                                               builtin->digest ? *builtin->digest : util::sha256(bytes));
      if (!text || (*text)->digest() != entry.digest)
        problem = StaleReason::Kind::SourceChanged;
      else
        file.text = *text;
    } else {
      std::filesystem::path resolved = resolve_file_location(canonical_folder, entry.location);
      file.name = display_path(resolved);
      file.path = resolved;
      if (options.trust_sources) {
        file.text = restored_file(resolved, encoding, entry.digest, options);
        if (entry.stamp)
          file.stamp =
              session::FileStamp{entry.stamp->length, entry.stamp->seconds, entry.stamp->nanoseconds};
      } else {
        // A file whose stamp is the archived one is taken as archived: its text is read when first needed
        // and checked against the digest then. So is a pipe or device, which cannot be read again without
        // waiting for a writer or taking another's text. Any other file is read and compared now.
        auto stamp = session::read_file_stamp(resolved);
        auto same_stamp = [&](const std::optional<session::FileStamp>& now) {
          return entry.stamp && now && entry.stamp->length == now->size &&
                 entry.stamp->seconds == now->seconds && entry.stamp->nanoseconds == now->nanoseconds;
        };
        if ((stamp && same_stamp(*stamp)) || is_pipe_or_device(resolved)) {
          file.stamp = *stamp;
          file.text = restored_file(resolved, encoding, entry.digest, options);
        } else if (auto read = session::read_source_file(resolved); !read) {
          if (read.error() != std::errc::no_such_file_or_directory)
            return util::Err{ArchiveError::io_error(resolved, read.error())};
          problem = StaleReason::Kind::SourceMissing;
        } else {
          file.stamp = read->stamp;
          auto text = same_stamp(read->stamp)
                          ? source::file::SourceFile::from_parts(source::file::PathName{resolved},
                                                                 read->bytes, encoding, entry.digest)
                          : source::file::SourceFile::create_named(source::file::PathName{resolved},
                                                                   read->bytes, encoding);
          if (!text || (*text)->digest() != entry.digest)
            problem = StaleReason::Kind::SourceChanged;
          else
            file.text = *text;
        }
      }
    }
    if (problem) {
      StaleReason reason{*problem, file.name, {}, {}, {}};
      for (std::size_t i = 0; i < unit_count; ++i)
        if (record.units[i].file == f) reason.seeds.push_back(static_cast<std::uint32_t>(i));
      stale.push_back(std::move(reason));
      continue;
    }
    file.usable = true;
    if (entry.diagnostics.empty()) continue;
    if (const source::file::SourceText* text = file.text->contents())
      for (const auto& diagnostic : entry.diagnostics) {
        bool inside = text->range_is_valid(diagnostic.span.start, diagnostic.span.end);
        for (const auto& note : diagnostic.notes)
          inside = inside && text->range_is_valid(note.span.start, note.span.end);
        if (!inside) return corrupt(path, "a diagnostic lies outside of " + file.name);
      }
  }

  // Units of other libraries: each must still be there with the digest it had.
  std::vector<UnitKey> resolved(external_count);
  for (std::size_t e = 0; e < external_count; ++e) {
    const ExternalUnitEntry& external = record.external_units[e];
    if (external.library >= library_count || !present[external.library]) continue;
    names::Identifier library_name = record.libraries[external.library].name.view();
    LibraryKey library = session.find_library(library_name);
    UnitKey unit = library ? session.find_unit(library, name_view(external.key)) : UnitKey{};
    StaleReason reason{StaleReason::Kind::UnitChanged,
                       library_name.display(),
                       display(external.key),
                       external_dependents[e],
                       {}};
    if (!unit) {
      reason.kind = dropped_as_unloaded(session, library_name, name_view(external.key))
                        ? StaleReason::Kind::UnitUnloaded
                        : StaleReason::Kind::UnitMissing;
      stale.push_back(std::move(reason));
      continue;
    }
    if (session.unit(unit).state == session::UnitState::Analysing) {
      stale.push_back(std::move(reason));
      continue;
    }
    // A pending unit is analysed now; a frozen one is compared without decoding it.
    bool available = session.unit(unit).state == session::UnitState::Analysed || session.analyzed_unit(unit);
    std::optional<session::FrozenFacts> facts = available ? session.frozen_facts(unit) : std::nullopt;
    if (!facts || facts->digest != external.digest || facts->has_error) {
      stale.push_back(std::move(reason));
      continue;
    }
    resolved[e] = unit;
  }
  // Names looked up in vain that exist now.
  for (const LookupEntry& lookup : record.lookups) {
    if (lookup.library == 0 || lookup.library >= library_count || !present[lookup.library]) continue;
    names::Identifier library_name = record.libraries[lookup.library].name.view();
    LibraryKey library = session.find_library(library_name);
    if (library && session.find_unit(library, name_view(lookup.key)))
      stale.push_back(
          {StaleReason::Kind::UnitAppeared, library_name.display(), display(lookup.key), lookup.units, {}});
  }

  // Each reason drops its seeds and what depends on them.
  // Each walk marks its units with its own number, so that no walk clears or scans the whole table.
  std::vector<bool> dropped(unit_count, false);
  std::vector<std::uint32_t> visited_by(unit_count, 0);
  for (std::size_t r = 0; r < stale.size(); ++r) {
    StaleReason& reason = stale[r];
    auto walk = static_cast<std::uint32_t>(r + 1);
    std::vector<std::uint32_t> reached;
    std::vector<std::uint32_t> stack(reason.seeds.rbegin(), reason.seeds.rend());
    while (!stack.empty()) {
      std::uint32_t unit = stack.back();
      stack.pop_back();
      if (unit >= unit_count || visited_by[unit] == walk) continue;
      visited_by[unit] = walk;
      reached.push_back(unit);
      stack.insert(stack.end(), dependents[unit].begin(), dependents[unit].end());
    }
    std::sort(reached.begin(), reached.end());
    for (std::uint32_t unit : reached) {
      dropped[unit] = true;
      reason.dropped.push_back(display_names[unit]);
      reason.dropped_names.push_back(session::DesignUnitName::of(name_view(record.units[unit].key)));
    }
  }

  // A dependency unit that itself depends on the archived library would make the libraries load each
  // other: walk the session's dependents from the library's units.
  if (LibraryKey known = session.find_library(record.name.view());
      known && std::any_of(resolved.begin(), resolved.end(), [](UnitKey unit) { return unit.is_some(); })) {
    std::vector<bool> seen(session.unit_count(), false);
    std::vector<UnitKey> stack;
    for (const session::Invalidation& entry : session.library_unit_pairs(known)) stack.push_back(entry.unit);
    while (!stack.empty()) {
      UnitKey unit = stack.back();
      stack.pop_back();
      if (unit.index() >= seen.size() || seen[unit.index()]) continue;
      seen[unit.index()] = true;
      for (UnitKey dependent : session.dependents(unit)) stack.push_back(dependent);
    }
    for (std::size_t e = 0; e < external_count; ++e)
      if (resolved[e] && resolved[e].index() < seen.size() && seen[resolved[e].index()]) {
        std::string name = record.name.view().display();
        return util::Err{ArchiveError::library_cycle(
            {name, record.libraries[record.external_units[e].library].name.view().display(), name})};
      }
  }

  // The headers of the units that stay: the fields before their node tables. The nodes are decoded and
  // checked when the session first asks for the unit.
  std::vector<codec::UnitHeader> headers(unit_count);
  std::vector<std::uint32_t> kept;
  util::Arena names;
  for (std::size_t i = 0; i < unit_count; ++i) {
    if (dropped[i]) continue;
    const DesignUnitEntry& entry = record.units[i];
    if (entry.file >= files.size() || !files[entry.file].usable)
      return corrupt(path, "design unit " + position_text(i) + " has no source");
    codec::Reader r(image.payload(i));
    auto header = codec::decode_unit_header(r, names);
    if (!header)
      return corrupt(path,
                     "design unit " + position_text(i) + ": " + std::string(codec::message(header.error())));
    if (header->node_count > r.remaining())
      return corrupt(path,
                     "design unit " + position_text(i) + ": " +
                         std::string(codec::message(codec::DecodeError{codec::DecodeKind::EndOfInput})));
    if (header->id != UnitKey::from_index(i))
      return corrupt(path, "design unit " + position_text(i) + " has ID " + std::to_string(header->id.value));
    if (header->library != LibraryKey::from_index(0))
      return corrupt(path, "design unit " + position_text(i) + " belongs to library " +
                               std::to_string(header->library.index()) + ", not to the archive's");
    if (!(archived_name(header->name) == entry.key))
      return corrupt(path, "design unit " + position_text(i) + " has key " +
                               display(archived_name(header->name)) + ", but is listed as " +
                               display(entry.key));
    // The record numbers external units apart from the list: past its end when it names none.
    std::vector<std::uint32_t> dependencies;
    for (UnitKey dependency : header->dependencies)
      dependencies.push_back(listed_position(dependency.index(), unit_count, unit_count + external_count)
                                 .value_or(static_cast<std::uint32_t>(unit_count + external_count)));
    std::sort(dependencies.begin(), dependencies.end());
    if (dependencies != entry.dependencies)
      return corrupt(path, "design unit " + position_text(i) + " has other dependencies than listed");
    headers[i] = std::move(*header);
    kept.push_back(static_cast<std::uint32_t>(i));
  }

  // Consistency of the kept units with the record.
  std::unordered_set<std::uint64_t> sequences;
  for (const DesignUnitEntry& entry : record.units) {
    if (!sequences.insert(entry.sequence).second)
      return corrupt(path,
                     "two design units have the analysis sequence number " + std::to_string(entry.sequence));
    if (entry.sequence == ~std::uint64_t{0})
      return corrupt(path,
                     "the analysis sequence number " + std::to_string(entry.sequence) + " is too large");
  }
  if (kept.size() == unit_count) {
    std::vector<RevisionItem> items;
    for (std::size_t k = 0; k < unit_count; ++k)
      items.push_back({&record.units[k].key, headers[k].digest, record.units[k].sequence});
    if (library_revision(items) != record.revision)
      return corrupt(path, "the revision does not match the design units");
  }

  // Entering: the library, its files and units, keyed the session's way.
  LibraryKey library = session.add_library(record.name.view());
  session.take_deferred_library(library);
  std::vector<LibraryKey> library_keys(library_count);
  library_keys[0] = library;
  for (std::size_t l = 1; l < library_count; ++l) {
    names::Identifier name = record.libraries[l].name.view();
    LibraryKey key = session.find_library(name);
    if (!key && !session.has_failed_library(name)) {
      key = session.add_library(name);
      session.defer_library(key);
    }
    library_keys[l] = key;
  }
  // What the units need to be decoded later: the body, the session's keys and the node counts by position.
  auto archived = std::make_shared<ArchivedUnits>();
  archived->path = path;
  archived->payloads = std::move(image.payloads);
  for (const DesignUnitEntry& entry : record.units) archived->unit_files.push_back(entry.file);
  for (const InstalledFile& file : files) {
    archived->files.push_back(file.text);
    archived->file_names.push_back(file.name);
  }
  archived->check_unresolved_slots = options.check_unresolved_slots;
  archived->library_keys = library_keys;
  archived->unit_keys.resize(unit_count + external_count);
  archived->node_counts.assign(unit_count + external_count, ArchivedUnits::ABSENT);
  const std::size_t first_key = session.unit_count();
  for (std::size_t k = 0; k < kept.size(); ++k) {
    archived->unit_keys[kept[k]] = UnitKey::from_index(first_key + k);
    archived->node_counts[kept[k]] = headers[kept[k]].node_count;
  }
  for (std::size_t e = 0; e < external_count; ++e) {
    if (!resolved[e]) continue;
    archived->unit_keys[unit_count + e] = resolved[e];
    if (auto facts = session.frozen_facts(resolved[e]))
      archived->node_counts[unit_count + e] = facts->node_count;
  }
  const ArchivedUnits& positions = *archived;
  auto unit_lookup = [&](std::uint32_t stored) { return session_unit_key(positions, stored); };
  auto library_lookup = [&](std::uint32_t stored) -> std::uint32_t {
    std::uint32_t position = ~stored;
    return position < library_count ? library_keys[position].value : 0;
  };

  std::vector<session::FileKey> file_keys(files.size());
  for (std::size_t f = 0; f < files.size(); ++f) {
    if (!files[f].usable) continue;
    session::SourceFileRecord source;
    source.stamp = files[f].stamp;
    source.diagnostics = record.files[f].diagnostics;
    for (auto& diagnostic : source.diagnostics)
      translate_diagnostic_keys(diagnostic, unit_lookup, library_lookup);
    source.name = files[f].path ? files[f].path->string() : files[f].name;
    source.path = files[f].path;
    source.text = files[f].text;
    source.library = library;
    source.source_kind = record.files[f].source_kind;
    source.language = session::LANGUAGE_VHDL;
    file_keys[f] = session.install_source_file(std::move(source));
  }

  archived->body = std::move(image.body);
  archived->compressed = std::move(image.compressed);
  archived->mapped = std::move(image.mapped);
  std::shared_ptr<const ArchivedUnits> shared = std::move(archived);
  std::vector<UnitKey> entered;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    codec::UnitHeader& header = headers[kept[k]];
    const DesignUnitEntry& entry = record.units[kept[k]];
    session::UnitRecord info;
    info.name = session::DesignUnitName::of(header.name);
    info.start = header.span.start;
    info.end = header.span.end;
    info.sequence = entry.sequence;
    info.library = library;
    info.file = file_keys[entry.file];
    session::EncodedUnit encoded{shared, kept[k], header.digest, header.node_count, {}};
    for (UnitKey dependency : header.dependencies)
      encoded.dependencies.push_back(UnitKey{unit_lookup(dependency.value)});
    UnitKey key = session.install_encoded_unit(std::move(info), std::move(encoded));
    TAVIK_ASSERT(key == UnitKey::from_index(first_key + k), "installed units take the keys given to them");
    entered.push_back(key);
  }
  session::Library& entry = session.library_mut(library);
  entry.referenced_libraries.clear();
  for (const names::OwnedIdentifier& name : record.library_names)
    entry.referenced_libraries.push_back(session::OwnedIdentifier::of(name.view()));
  session::WorkList work;
  session.enter_installed_units(entered, work);
  // enter_installed_units forgets the stamp of a library whose units change; a complete archive restores it.
  if (kept.size() == unit_count) session.library_mut(library).archive_stamp = record.revision;
  session.invalidate_units(std::move(work));
  // The names that entered units looked up in vain, so that they are analysed again once a unit of that
  // name appears.
  for (const LookupEntry& lookup : record.lookups) {
    LibraryKey looked_in = lookup.library == 0 ? library
                           : lookup.library < library_count
                               ? session.find_library(record.libraries[lookup.library].name.view())
                               : LibraryKey{};
    if (!looked_in) continue;
    session::DesignUnitName name = session::DesignUnitName::of(name_view(lookup.key));
    for (std::uint32_t unit : lookup.units)
      if (unit < unit_count && positions.unit_keys[unit])
        session.record_missed_lookup(looked_in, name, positions.unit_keys[unit]);
  }
  return Installed{library, std::move(stale)};
}

util::Result<Installed, ArchiveError> read_library_archive(session::LibrarySession& session,
                                                           const std::filesystem::path& path,
                                                           std::optional<names::Identifier> expected_name,
                                                           const InstallOptions& options) {
  auto image = read_archive_file(path, expected_name);
  if (!image) return util::Err{std::move(image).error()};
  names::Identifier name = image->library.name.view();
  if (LibraryKey work = session.work_library()) {
    names::Identifier work_name = session.library(work).name.view();
    for (const LibraryEntry& entry : image->library.libraries)
      if (entry.dependency && entry.name.view() == work_name)
        return util::Err{ArchiveError::library_cycle({name.display(), work_name.display(), name.display()})};
  }
  if (auto cycle = check_library_cycle(session, name); !cycle) return util::Err{std::move(cycle).error()};
  session.push_loading(name);
  auto installed = install_library(session, path, std::move(*image), options);
  session.pop_loading();
  if (!installed)
    if (LibraryKey key = session.find_library(name)) session.take_deferred_library(key);
  if (!session.loading()) archive_store(session).load_deferred_libraries(session);
  return installed;
}

}  // namespace archive
