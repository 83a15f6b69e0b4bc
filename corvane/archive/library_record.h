// The top-level record of a library archive and its table entries (libraries, files, external units,
// design units, lookups), with their encoders and decoders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/codec/wire.h"
#include "ast-core/names.h"
#include "util/sha256.h"
#include "vhdl/ast/diagnostic.h"

namespace archive {

// A library-relative VHDL unit name that owns its identifiers: 0 primary, 1 architecture (entity, then
// architecture), 2 package body, 3 erroneous.
struct ArchivedUnitName {
  enum class Form : std::uint8_t { Primary, Architecture, PackageBody, Erroneous };
  Form form = Form::Erroneous;
  names::OwnedIdentifier first;
  names::OwnedIdentifier second;
  friend bool operator==(const ArchivedUnitName&, const ArchivedUnitName&) = default;
};

// A hash that agrees with the equality of unit names (identifier equality).
struct ArchivedUnitNameHash {
  std::size_t operator()(const ArchivedUnitName& name) const;
};

struct LibraryEntry {
  names::OwnedIdentifier name;
  bool dependency = false;
};

struct FileLocation {
  enum class Kind : std::uint8_t { Relative, Absolute, Builtin };
  Kind kind = Kind::Relative;
  std::vector<std::string> components;  // relative: path components below the archive's folder
  std::string text;                     // absolute path or built-in source name
};

struct FileStamp {
  std::uint64_t length = 0;
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
};

struct FileEntry {
  FileLocation location;
  util::Sha256Digest digest{};
  std::optional<FileStamp> stamp;
  std::uint8_t source_kind = 0;  // 0 or 1
  std::vector<vhdl_diagnostic::Diagnostic> diagnostics;
};

struct ExternalUnitEntry {
  std::uint32_t library = 0;
  ArchivedUnitName key;
  util::Sha256Digest digest{};
};

struct DesignUnitEntry {
  std::uint32_t file = 0;
  ArchivedUnitName key;
  std::optional<std::uint32_t> compilation_unit;
  std::vector<std::uint32_t> dependencies;  // combined unit index space, strictly increasing
  std::uint32_t payload_length = 0;
  std::uint64_t sequence = 0;
};

struct LookupEntry {
  std::uint32_t library = 0;
  ArchivedUnitName key;
  std::vector<std::uint32_t> units;
};

// The body's first record; the unit payloads follow it, one per entry of `units`, in order.
struct ArchivedLibrary {
  names::OwnedIdentifier name;
  util::Sha256Digest revision{};
  std::vector<names::OwnedIdentifier> library_names;
  std::vector<LibraryEntry> libraries;
  std::vector<FileEntry> files;
  std::vector<ExternalUnitEntry> external_units;
  std::vector<DesignUnitEntry> units;
  std::vector<LookupEntry> lookups;
};

codec::Encoded encode_library_record(codec::Writer& w, const ArchivedLibrary& library);
codec::Decoded<ArchivedLibrary> decode_library_record(codec::Reader& r);

// A unit key as records hold it: the VHDL variant, then the name.
codec::Encoded encode_unit_key(codec::Writer& w, const ArchivedUnitName& key);

// "e", "e(a)", "body p", "<erroneous>" with identifiers in source form.
std::string display(const ArchivedUnitName& name);

}  // namespace archive
