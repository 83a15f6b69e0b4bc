// The analysis session over design libraries: libraries by name, their source files, every design unit ever
// registered with its state, the analysed units and their dependents, and the analysis of pending units.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "session/library_index.h"
#include "session/library_store.h"
#include "session/lookup_tables.h"
#include "session/source_error.h"
#include "session/source_reader.h"
#include "session/unit_name.h"
#include "source/file.h"
#include "util/result.h"
#include "util/sha256.h"
#include "vhdl/analyzer/unit_loader.h"
#include "vhdl/parser/driver.h"

namespace session {

struct CompactedUnit;

struct CompilationUnitTag {
  static constexpr const char* PREFIX = "cu";
};
using CompilationUnitKey = entity_map::Key<CompilationUnitTag>;

// Language marks of source files.
inline constexpr std::uint8_t LANGUAGE_VHDL = 9;
inline constexpr std::uint8_t LANGUAGE_SV_ANY_VERSION = 10;
inline constexpr std::uint8_t LANGUAGE_INCLUDED_ONLY = 11;
inline constexpr std::uint8_t LANGUAGE_NOT_PARSED = 255;

// Source kind bytes: how a file's bytes become text.
inline constexpr std::uint8_t SOURCE_LATIN1 = 0;
inline constexpr std::uint8_t SOURCE_UTF8 = 1;

// At most this many analyses are nested on the analysis stack.
inline constexpr std::size_t MAX_ANALYSIS_DEPTH = 256;

struct SvSettings {
  std::vector<std::pair<std::filesystem::path, std::uint8_t>> include_directories;
  std::vector<std::pair<std::string, std::string>> predefined_macros;
  std::uint8_t single_compilation_unit = 0;
  std::uint8_t included_source_kind = SOURCE_UTF8;
  std::uint8_t keywords_version = 255;
};

struct Library {
  OwnedIdentifier name;
  SvSettings sv_settings;
  std::vector<FileKey> sv_files;
  std::vector<OwnedIdentifier> referenced_libraries;
  LibraryIndex index;
  CompilationUnitKey shared_compilation_unit;
  // The revision of the archive last written for the library; cleared whenever its units change.
  std::optional<util::Sha256Digest> archive_stamp;
  bool read_only = false;
  bool predefined = false;
};

// How add_files reads its files: with the source kind, or as ISO 8859-1 those that are not UTF-8 when
// `latin1_fallback` is set, on up to `threads` threads counting the calling one. When `known` is not empty
// it holds the text of each file, UTF-8, taken instead of reading it.
struct AddFilesOptions {
  std::uint8_t source_kind = SOURCE_UTF8;
  bool latin1_fallback = false;
  std::size_t threads = 1;
  std::span<const KnownFileText> known = {};
};

// A file as add_files reads it before adding it: its text, how it was read and, for VHDL, its parse.
struct ReadSource {
  std::optional<util::Result<LoadedFile, LoadFailure>> loaded;
  std::uint8_t source_kind = SOURCE_UTF8;
  std::uint8_t language = LANGUAGE_VHDL;
  std::optional<vhdl_parser::ParsedFile> parsed;
};

// The files of a library read ahead of their adding, parsed as for STD (`strict` false) or any other
// library.
struct SourcesRead {
  std::vector<ReadSource> files;
  bool strict = true;
};

// Reads the paths as add_files does, on the options' threads; VHDL files are parsed when `parse` is set.
SourcesRead read_sources(std::span<const std::filesystem::path> paths, const AddFilesOptions& options,
                         bool parse, bool strict);

struct SourceFileRecord {
  std::optional<FileStamp> stamp;
  std::vector<UnitKey> units;                            // sorted by start offset
  std::vector<vhdl_diagnostic::Diagnostic> diagnostics;  // the file's own, sorted by start offset
  std::vector<CompilationUnitKey> compilation_units;
  std::string name;                           // the path as given, or the plain name of a text
  std::optional<std::filesystem::path> path;  // only a file from disk can be read again
  std::shared_ptr<const source::file::SourceFile> text;
  LibraryKey library;
  std::uint8_t source_kind = SOURCE_UTF8;
  bool has_syntax_errors = false;
  std::uint8_t language = LANGUAGE_VHDL;
};

enum class UnitState : std::uint8_t { Pending = 0, Analysing = 1, Analysed = 2, Removed = 3 };

inline constexpr std::uint64_t NEVER_REPLACED = ~std::uint64_t{0};

struct UnitRecord {
  DesignUnitName name;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint64_t sequence = 0;
  std::uint64_t replaced_at = NEVER_REPLACED;
  LibraryKey library;
  FileKey file;
  CompilationUnitKey compilation_unit;
  std::uint32_t generation = 0;
  bool superseded = false;
  UnitState state = UnitState::Pending;
};

// A frozen design unit, which holds its dependencies, with its digest.
struct AnalyzedUnit {
  vhdl_analyzer::SharedUnit unit;
  util::Sha256Digest digest{};
};
using SharedAnalyzedUnit = std::shared_ptr<const AnalyzedUnit>;

// A frozen unit entered from an archive whose record is decoded when the unit is first asked for.
struct EncodedUnit {
  std::shared_ptr<const EncodedRecords> archive;
  std::uint32_t position = 0;  // in the archive's unit list
  util::Sha256Digest digest{};
  std::size_t node_count = 0;
  std::vector<UnitKey> dependencies;
  bool failed = false;  // the record failed to decode; the unit waits to be removed
};

// What the session knows of a frozen unit without decoding it.
struct FrozenFacts {
  util::Sha256Digest digest{};
  std::size_t node_count = 0;
  bool has_error = false;  // a diagnostic of severity error; archived units have none
};

struct AnalysisFrame {
  UnitKey unit;
  std::vector<UnitKey> dependencies;
};

// A unit to invalidate, and whether to re-create it from its source when it still holds its name.
struct Invalidation {
  UnitKey unit;
  bool recreate = false;
};
using WorkList = std::vector<Invalidation>;

// In session/parallel_analysis.h.
struct ParallelAnalysis;

using LoadError = vhdl_analyzer::LoadError;
// Analyses one parsed VHDL design unit in place, reaching other units only through the loader.
using VhdlAnalyzer = std::function<void(vhdl_ast::DesignUnit&, vhdl_analyzer::VhdlUnitLoader&)>;

class LibrarySession {
 public:
  LibrarySession();
  ~LibrarySession();
  LibrarySession(const LibrarySession&) = delete;
  LibrarySession& operator=(const LibrarySession&) = delete;

  // Libraries.
  LibraryKey add_library(names::Identifier name);
  LibraryKey find_library(names::Identifier name) const;
  const Library& library(LibraryKey key) const { return libraries_[key]; }
  std::size_t library_count() const { return libraries_.size(); }
  // The store that libraries named in library clauses, and units entered still encoded, come from; none
  // until one is given.
  void set_store(std::unique_ptr<LibraryStore> store) { store_ = std::move(store); }
  LibraryStore* store() { return store_.get(); }
  const LibraryStore* store() const { return store_.get(); }
  // The library of a library clause through the store: a known library, one loaded now, or none; a missing
  // name is remembered.
  LibraryKey load_library_or_record(names::Identifier name);
  // Names of the libraries whose archives are being read, outermost first.
  void push_loading(names::Identifier name) { loading_stack_.push_back(OwnedIdentifier::of(name)); }
  void pop_loading() { loading_stack_.pop_back(); }
  bool loading() const { return !loading_stack_.empty(); }
  std::span<const OwnedIdentifier> loading_stack() const { return loading_stack_; }
  // Libraries named while an archive is read, to load when the outermost read ends.
  void defer_library(LibraryKey key);
  // Whether the library was deferred; it is no longer.
  bool take_deferred_library(LibraryKey key);
  // The first deferred library; none when none is.
  LibraryKey next_deferred_library() const {
    return deferred_.empty() ? LibraryKey::none() : deferred_.front();
  }
  // Where archives of libraries named in library clauses are found; replacing it forgets missing names.
  using LibraryLocator = std::function<std::optional<std::filesystem::path>(names::Identifier)>;
  void set_library_locator(LibraryLocator locator);
  const LibraryLocator& library_locator() const { return locator_; }
  // The analysis stack of the calling thread, taken while another library is read, and put back after.
  std::vector<AnalysisFrame> set_aside_analysis() { return std::exchange(frames(), {}); }
  void restore_analysis(std::vector<AnalysisFrame> aside) { frames() = std::move(aside); }
  bool has_failed_library(names::Identifier name) const;
  void mark_failed_library(names::Identifier name);
  void set_work_library(LibraryKey key);
  LibraryKey work_library() const { return work_library_; }
  // Marks the built-in STD library, whose files may not change and whose new units are refused.
  void set_predefined(LibraryKey key) { libraries_[key].predefined = true; }
  void set_relaxed(bool relaxed);
  bool relaxed() const { return relaxed_; }
  // Member table indexes of analysed units, shared by every analysis of the session.
  vhdl_analyzer::MemberIndexStore& member_index_store() { return member_indexes_; }
  // Operator lookups of analysed units, likewise shared.
  vhdl_analyzer::OperatorLookupStore& operator_lookup_store() { return operator_lookups_; }
  void set_textual_order(bool textual) { textual_order_ = textual; }
  // How many threads analyse pending units at once, and encode the units of a library being saved; one by
  // default. More are used only outside textual
  // order, and only for libraries whose units depend on each other without cycles.
  void set_analysis_threads(std::size_t threads) { analysis_threads_ = threads; }
  std::size_t analysis_threads() const { return analysis_threads_; }
  // How many threads analyse at once, outside textual order, the pending units that no analysis asks for
  // (package bodies and architectures), after the others are analysed one at a time. Any library may use
  // them: such units are in no cycle, and once the others are analysed none of them waits for another.
  void set_leaf_analysis_threads(std::size_t threads) { leaf_analysis_threads_ = threads; }
  // How many threads encode the units of a library being saved when fewer analyse: encoding does not
  // depend on the order of the units, so any library may use them.
  void set_encoding_threads(std::size_t threads) { encoding_threads_ = threads; }
  std::size_t encoding_threads() const { return std::max(analysis_threads_, encoding_threads_); }
  bool textual_order() const { return textual_order_; }
  // Keeps another session, which prepared a library for this one, until this one is freed: a short-lived
  // command that never frees its session spares the time its many blocks take to free.
  void keep_until_freed(std::unique_ptr<LibrarySession> other) { kept_sessions_.push_back(std::move(other)); }
  void set_vhdl_analyzer(VhdlAnalyzer analyzer) { vhdl_analyzer_ = std::move(analyzer); }
  // Handed unchanged to every archive read: false for analysis, true in the runner.
  void set_archive_source_mode(bool on) { archive_source_mode_ = on; }
  bool archive_source_mode() const { return archive_source_mode_; }
  // Whether the archive installer checks installed units for unresolved slots; set at creation.
  bool verify_archives() const { return verify_archives_; }

  // Source files.
  util::Result<FileKey, SourceError> add_file(LibraryKey library, const std::filesystem::path& path,
                                              std::uint8_t source_kind);
  util::Result<FileKey, SourceError> add_source_path(LibraryKey library, const std::filesystem::path& path,
                                                     std::uint8_t source_kind, std::uint8_t language);
  // As add_file for each path in order, the files read and parsed on several threads at once.
  std::vector<util::Result<FileKey, SourceError>> add_files(LibraryKey library,
                                                            std::span<const std::filesystem::path> paths,
                                                            const AddFilesOptions& options);
  // As add_files with the files already read, one for each path and parsed for the library.
  std::vector<util::Result<FileKey, SourceError>> add_read_files(LibraryKey library,
                                                                 std::span<const std::filesystem::path> paths,
                                                                 SourcesRead read);
  // Whether the library's files are parsed as any library's are (`strict` of read_sources), not as STD's.
  bool parses_strictly(LibraryKey library) const { return !is_std_library(library); }
  util::Result<FileKey, SourceError> add_source_text(LibraryKey library, std::string name,
                                                     std::string_view text, std::uint8_t language);
  FileKey add_source(LibraryKey library, std::shared_ptr<const source::file::SourceFile> file,
                     std::optional<FileStamp> stamp, std::uint8_t language,
                     std::uint8_t source_kind = SOURCE_UTF8,
                     std::optional<vhdl_parser::ParsedFile> parsed = std::nullopt);
  util::Status<SourceError> reload_source_file(FileKey file,
                                               std::optional<std::string_view> text = std::nullopt);
  // The file's units detached and the new text parsed, or the parse of it already made registered.
  void replace_file_contents(FileKey file, std::shared_ptr<const source::file::SourceFile> text,
                             std::optional<FileStamp> stamp, std::uint8_t language,
                             std::optional<vhdl_parser::ParsedFile> parsed = std::nullopt);
  void unload_file(FileKey file);
  std::vector<CompilationUnitKey> detach_file_units(FileKey file);
  util::Status<SourceError> check_predefined_path(LibraryKey library,
                                                  const std::filesystem::path& path) const;
  util::Status<SourceError> check_file_changeable(FileKey file) const;
  const SourceFileRecord& file(FileKey key) const { return files_[key]; }
  std::size_t file_count() const { return files_.size(); }
  std::span<const UnitKey> units_of_file(FileKey file) const;

  // Design units.
  // Parses the text, or takes the parse of it already made, and registers its design units.
  void parse_file(FileKey file, std::shared_ptr<const source::file::SourceFile> text,
                  std::optional<vhdl_parser::ParsedFile> parsed = std::nullopt);
  UnitKey register_vhdl_unit(FileKey file, vhdl_parser::ParsedUnit parsed, std::uint32_t generation,
                             std::uint64_t sequence, WorkList& work);
  void invalidate_units(WorkList work);
  void take_missed_lookups(LibraryKey library, const DesignUnitName& name, WorkList& work);
  // Remembers that the unit under analysis looked the name up in the library and found nothing.
  void note_missed_lookup(LibraryKey library, const DesignUnitName& name);
  util::Result<vhdl_analyzer::SharedUnit, LoadError> analyzed_unit(UnitKey unit);
  // As analyzed_unit, without recording the unit as a dependency of the unit under analysis.
  util::Result<vhdl_analyzer::SharedUnit, LoadError> analyzed_unit_unrecorded(UnitKey unit);
  void analyze_pending(LibraryKey library);
  void analyze_pending_pass(LibraryKey library);
  void analyze_all();
  void record_secondary_unit(UnitKey unit);

  // Entering a library read from an archive. Source files and units are appended as given; units arrive
  // analysed, counting as analysed before the current analysis, and the sequence counter moves past them.
  FileKey install_source_file(SourceFileRecord record);
  UnitKey install_analyzed_unit(UnitRecord record, SharedAnalyzedUnit analyzed);
  UnitKey install_encoded_unit(UnitRecord record, EncodedUnit encoded);
  // Decodes the records of those of the units that are still encoded, on up to `threads` threads at once,
  // ahead of their first use; nothing else uses the session meanwhile.
  void decode_ahead(std::span<const UnitKey> units, std::size_t threads);
  // Removes the library's units whose records failed to decode, with what depends on them; false when there
  // are none.
  bool drop_failed_units(LibraryKey library);
  // Enters installed units under their names and as dependents of their dependencies; the units they
  // replace and the units that had missed their names join the work list.
  void enter_installed_units(std::span<const UnitKey> units, WorkList& work);
  void record_missed_lookup(LibraryKey library, const DesignUnitName& name, UnitKey unit) {
    missed_lookups_.record(library, name, unit);
  }
  // Every unit of the library that is not removed, to invalidate before the library is emptied.
  WorkList library_unit_pairs(LibraryKey library) const;
  // Settings, revision and library names that an archive restores.
  Library& library_mut(LibraryKey key) { return libraries_[key]; }

  // Look-ups, honouring textual visibility while a pending analysis runs in textual order.
  UnitKey find_unit(LibraryKey library, const vhdl_ast::UnitName& name) const;
  UnitKey find_unit(LibraryKey library, const DesignUnitName& name) const {
    return find_unit(library, name.view());
  }
  UnitKey find_unit_by_identifier(LibraryKey library, names::Identifier identifier) const;
  UnitKey find_unit_in_index(LibraryKey library, names::Identifier identifier) const;
  std::vector<UnitKey> superseded_candidates(LibraryKey library, const DesignUnitName& name) const;
  bool visible(UnitKey unit) const;

  const UnitRecord& unit(UnitKey key) const { return units_[key]; }
  std::size_t unit_count() const { return units_.size(); }
  bool unit_exists(UnitKey key) const { return key.is_some() && key.index() < units_.size(); }
  // The frozen unit, decoding an encoded unit first; null when the unit is not frozen or its record fails
  // to decode (the failure is then a library problem, and analyzed_unit removes the unit).
  const SharedAnalyzedUnit& analyzed(UnitKey key) const;
  // The digest, node count and error mark of a frozen unit, without decoding it; none when not frozen.
  std::optional<FrozenFacts> frozen_facts(UnitKey key) const;
  // The dependencies of a frozen unit, without decoding it; none when not frozen or its record failed to
  // decode.
  std::optional<std::span<const UnitKey>> frozen_dependencies(UnitKey key) const;
  // The record of a unit entered from an archive and not decoded since; null for any other unit.
  const EncodedUnit* encoded_unit(UnitKey key) const {
    auto found = encoded_.find(key);
    return found == encoded_.end() || found->second.failed ? nullptr : &found->second;
  }
  // The archive record that a frozen unit was read from, still encoded or decoded since but unchanged, so
  // that a save can write it again as it was read; null for any other unit.
  const EncodedUnit* archived_record(UnitKey key) const;
  vhdl_analyzer::SharedUnit analyzed_vhdl_unit(UnitKey key) const;
  // The pending parsed form of a unit, or null.
  const vhdl_parser::ParsedUnit* pending_unit(UnitKey key) const;
  const std::unordered_map<UnitKey, vhdl_parser::ParsedUnit>& pending() const { return pending_; }
  std::span<const UnitKey> dependents(UnitKey key) const { return dependents_[key]; }
  // The unit's syntax: its analysed arena, else its pending parsed arena; none for removed units.
  const vhdl_ast::DesignUnit* unit_syntax(UnitKey key) const;
  // The analysis stack of the calling thread.
  std::span<const AnalysisFrame> analysis_stack() const { return frames(); }
  std::uint32_t analysis_generation() const { return analysis_generation_; }
  std::uint64_t next_sequence() const { return next_sequence_; }

  // The cached view of package STANDARD, with the unit it was built from.
  const std::pair<UnitKey, vhdl_analyzer::SharedStandardView>& unit_view_cache() const {
    return unit_view_cache_;
  }
  void set_unit_view_cache(UnitKey unit, vhdl_analyzer::SharedStandardView view) {
    unit_view_cache_ = {unit, std::move(view)};
  }

 private:
  // add_source with the file's path resolved through the folders given, which a batch of files shares.
  FileKey add_source_resolved(LibraryKey library, std::shared_ptr<const source::file::SourceFile> text,
                              CanonicalFolders* folders, std::optional<FileStamp> stamp,
                              std::uint8_t language, std::uint8_t source_kind,
                              std::optional<vhdl_parser::ParsedFile> parsed);
  UnitKey register_unit(FileKey file, vhdl_parser::ParsedUnit parsed, std::uint32_t generation,
                        std::uint64_t sequence, WorkList& work);
  void insert_unit_in_file(UnitKey unit);
  void add_file_diagnostics(SourceFileRecord& file, std::span<const vhdl_diagnostic::Diagnostic> diagnostics);
  void recreate_unit(UnitKey unit);
  UnitKey push_installed_unit(UnitRecord record, SharedAnalyzedUnit analyzed);
  using EncodedEntry = std::unordered_map<UnitKey, EncodedUnit>::iterator;
  // Decodes the unit's encoded record into analyzed_; false when there was none or it failed to decode.
  bool decode_encoded_unit(UnitKey key) const;
  // The unit decoded from its record, which leaves encoded_.
  void install_decoded(EncodedEntry entry, SharedAnalyzedUnit decoded) const;
  bool is_std_library(LibraryKey key) const;
  const UnitRecord* unit_under_analysis() const;
  std::vector<AnalysisFrame>& frames();
  const std::vector<AnalysisFrame>& frames() const;
  // Runs the analyzer on a unit on the analysis stack and compacts it, its digest begun with its text. A
  // thread of a parallel analysis lets go of the session's lock meanwhile.
  CompactedUnit run_vhdl_analyzer(UnitKey unit, vhdl_ast::DesignUnit& syntax, std::string_view text);
  // The unit is no longer being analysed: threads waiting for it go on.
  void settle(UnitKey unit);
  // Waits until another thread of a parallel analysis has analysed the unit; false without waiting when no
  // other thread analyses it.
  bool wait_for_unit(UnitKey unit);
  void analyze_in_parallel(std::span<const UnitKey> order, std::size_t threads);

  entity_map::EntityMap<LibraryKey, Library> libraries_;
  std::unordered_map<OwnedIdentifier, LibraryKey, IdentifierHash, IdentifierEqual> library_names_;
  entity_map::EntityMap<FileKey, SourceFileRecord> files_;
  SourcePathTable file_paths_;
  entity_map::EntityMap<UnitKey, UnitRecord> units_;
  // Filled on first use for units whose records are still encoded.
  mutable entity_map::EntityMap<UnitKey, SharedAnalyzedUnit> analyzed_;
  mutable std::unordered_map<UnitKey, EncodedUnit> encoded_;
  // The records of units decoded from encoded_, until the unit is removed or analysed again.
  mutable std::unordered_map<UnitKey, EncodedUnit> decoded_records_;
  entity_map::EntityMap<UnitKey, std::vector<UnitKey>> dependents_;
  std::unordered_map<UnitKey, vhdl_parser::ParsedUnit> pending_;
  UnitListTable missed_lookups_;
  UnitListTable superseded_;
  // The analysis stack of the thread that uses the session; the threads of a parallel analysis have their
  // own.
  std::vector<AnalysisFrame> analysis_stack_;
  ParallelAnalysis* parallel_ = nullptr;
  std::size_t analysis_threads_ = 1;
  std::size_t leaf_analysis_threads_ = 1;
  std::size_t encoding_threads_ = 1;
  std::unordered_set<OwnedIdentifier, IdentifierHash, IdentifierEqual> not_found_;
  std::vector<OwnedIdentifier> loading_stack_;
  std::vector<LibraryKey> deferred_;
  LibraryLocator locator_;
  std::unique_ptr<LibraryStore> store_;
  std::vector<std::unique_ptr<LibrarySession>> kept_sessions_;
  std::pair<UnitKey, vhdl_analyzer::SharedStandardView> unit_view_cache_;
  VhdlAnalyzer vhdl_analyzer_;
  vhdl_analyzer::MemberIndexStore member_indexes_;
  vhdl_analyzer::OperatorLookupStore operator_lookups_;
  std::uint64_t next_sequence_ = 0;
  LibraryKey work_library_;
  std::uint32_t analysis_generation_ = 0;
  bool relaxed_ = false;
  bool textual_order_ = false;
  bool textual_visibility_ = false;
  bool archive_source_mode_ = false;
  bool verify_archives_ = true;
};

// Whether an analysed unit of a writable library carries a relaxable diagnostic.
bool has_relaxable_diagnostics(const LibrarySession& session, UnitKey unit);

// "std" and "ieee".
std::vector<OwnedIdentifier> builtin_library_names();

}  // namespace session
