#include "archive/library_record.h"

#include "archive/codec/diagnostic_codec.h"
#include "archive/codec/names_codec.h"

namespace archive {

using namespace codec;

namespace {

// Keys of the unit-key enumeration: VHDL names (0); SystemVerilog keys (1) and the compilation-unit
// scope (2) belong to SystemVerilog libraries, which this reader does not hold.
constexpr std::uint32_t UNIT_KEY_VARIANTS = 3;

Decoded<ArchivedUnitName> decode_unit_key(Reader& r) {
  auto variant = r.variant(UNIT_KEY_VARIANTS);
  if (!variant) return fail(variant.error().kind);
  if (*variant != 0) return fail(DecodeKind::Refused);
  auto form = r.variant(4);
  if (!form) return fail(form.error().kind);
  ArchivedUnitName key;
  key.form = static_cast<ArchivedUnitName::Form>(*form);
  if (key.form == ArchivedUnitName::Form::Erroneous) return key;
  auto first = decode_owned_identifier(r);
  if (!first) return fail(first.error().kind);
  key.first = std::move(*first);
  if (key.form != ArchivedUnitName::Form::Architecture) return key;
  auto second = decode_owned_identifier(r);
  if (!second) return fail(second.error().kind);
  key.second = std::move(*second);
  return key;
}

template <class T, class F>
Encoded encode_list(Writer& w, const std::vector<T>& items, F&& item) {
  w.u64(items.size());
  for (const T& value : items)
    if (auto e = item(w, value); !e) return e;
  return util::Unit{};
}

void encode_indexes(Writer& w, const std::vector<std::uint32_t>& indexes) {
  w.u64(indexes.size());
  for (std::uint32_t index : indexes) w.u32(index);
}

Decoded<std::vector<std::uint32_t>> decode_indexes(Reader& r) {
  return decode_vector<std::uint32_t>(r, [](Reader& reader) { return reader.u32(); });
}

Decoded<util::Sha256Digest> decode_digest(Reader& r) {
  auto bytes = r.take(32);
  if (!bytes) return fail(bytes.error().kind);
  util::Sha256Digest digest;
  std::copy(bytes->begin(), bytes->end(), digest.begin());
  return digest;
}

Encoded encode_file(Writer& w, const FileEntry& file) {
  w.byte(static_cast<std::uint8_t>(file.location.kind));
  if (file.location.kind == FileLocation::Kind::Relative) {
    w.u64(file.location.components.size());
    for (const std::string& component : file.location.components) w.string(component);
  } else {
    w.string(file.location.text);
  }
  w.bytes(file.digest);
  if (!file.stamp) {
    w.byte(0);
  } else {
    w.byte(1);
    w.u64(file.stamp->length);
    w.i64(file.stamp->seconds);
    w.u32(file.stamp->nanoseconds);
  }
  if (file.source_kind > 1) return refuse("the source kind " + std::to_string(file.source_kind));
  w.byte(file.source_kind);
  w.byte(0);  // language: a VHDL file records no version
  return encode_diagnostics(w, file.diagnostics);
}

Decoded<FileEntry> decode_file(Reader& r) {
  FileEntry file;
  auto kind = r.variant(3);
  if (!kind) return fail(kind.error().kind);
  file.location.kind = static_cast<FileLocation::Kind>(*kind);
  if (file.location.kind == FileLocation::Kind::Relative) {
    auto components = decode_vector<std::string>(r, [](Reader& reader) -> Decoded<std::string> {
      auto text = reader.string();
      if (!text) return fail(text.error().kind);
      return std::string(*text);
    });
    if (!components) return fail(components.error().kind);
    file.location.components = std::move(*components);
  } else {
    auto text = r.string();
    if (!text) return fail(text.error().kind);
    file.location.text = std::string(*text);
  }
  auto digest = decode_digest(r);
  if (!digest) return fail(digest.error().kind);
  file.digest = *digest;
  auto has_stamp = r.tag();
  if (!has_stamp) return fail(has_stamp.error().kind);
  if (*has_stamp) {
    auto length = r.u64();
    if (!length) return fail(length.error().kind);
    auto seconds = r.i64();
    if (!seconds) return fail(seconds.error().kind);
    auto nanoseconds = r.u32();
    if (!nanoseconds) return fail(nanoseconds.error().kind);
    file.stamp = FileStamp{*length, *seconds, *nanoseconds};
  }
  auto source_kind = r.variant(2);
  if (!source_kind) return fail(source_kind.error().kind);
  file.source_kind = static_cast<std::uint8_t>(*source_kind);
  auto language = r.variant(3);
  if (!language) return fail(language.error().kind);
  if (*language != 0) return fail(DecodeKind::Refused);
  auto diagnostics = decode_diagnostics(r);
  if (!diagnostics) return fail(diagnostics.error().kind);
  file.diagnostics = std::move(*diagnostics);
  return file;
}

}  // namespace

Encoded encode_unit_key(Writer& w, const ArchivedUnitName& key) {
  w.byte(0);
  w.byte(static_cast<std::uint8_t>(key.form));
  switch (key.form) {
    case ArchivedUnitName::Form::Primary:
    case ArchivedUnitName::Form::PackageBody:
      return encode_identifier(w, key.first.view());
    case ArchivedUnitName::Form::Architecture:
      if (auto e = encode_identifier(w, key.first.view()); !e) return e;
      return encode_identifier(w, key.second.view());
    case ArchivedUnitName::Form::Erroneous:
      return util::Unit{};
  }
  return refuse("a unit key of no form");
}

Encoded encode_library_record(Writer& w, const ArchivedLibrary& library) {
  if (auto e = encode_identifier(w, library.name.view()); !e) return e;
  w.bytes(library.revision);
  auto identifier = [](Writer& writer, const names::OwnedIdentifier& id) {
    return encode_identifier(writer, id.view());
  };
  if (auto e = encode_list(w, library.library_names, identifier); !e) return e;
  w.byte(0);  // no SystemVerilog settings
  auto library_entry = [](Writer& writer, const LibraryEntry& entry) -> Encoded {
    if (auto e = encode_identifier(writer, entry.name.view()); !e) return e;
    writer.boolean(entry.dependency);
    return util::Unit{};
  };
  if (auto e = encode_list(w, library.libraries, library_entry); !e) return e;
  if (auto e = encode_list(w, library.files, encode_file); !e) return e;
  w.u64(0);  // no compilation units
  auto external = [](Writer& writer, const ExternalUnitEntry& entry) -> Encoded {
    writer.u32(entry.library);
    if (auto e = encode_unit_key(writer, entry.key); !e) return e;
    writer.bytes(entry.digest);
    return util::Unit{};
  };
  if (auto e = encode_list(w, library.external_units, external); !e) return e;
  auto unit = [](Writer& writer, const DesignUnitEntry& entry) -> Encoded {
    writer.u32(entry.file);
    if (auto e = encode_unit_key(writer, entry.key); !e) return e;
    if (!entry.compilation_unit) {
      writer.byte(0);
    } else {
      writer.byte(1);
      writer.u32(*entry.compilation_unit);
    }
    encode_indexes(writer, entry.dependencies);
    writer.u32(entry.payload_length);
    writer.u64(entry.sequence);
    return util::Unit{};
  };
  if (auto e = encode_list(w, library.units, unit); !e) return e;
  auto lookup = [](Writer& writer, const LookupEntry& entry) -> Encoded {
    writer.u32(entry.library);
    if (auto e = encode_unit_key(writer, entry.key); !e) return e;
    encode_indexes(writer, entry.units);
    return util::Unit{};
  };
  return encode_list(w, library.lookups, lookup);
}

Decoded<ArchivedLibrary> decode_library_record(Reader& r) {
  ArchivedLibrary library;
  auto name = decode_owned_identifier(r);
  if (!name) return fail(name.error().kind);
  library.name = std::move(*name);
  auto revision = decode_digest(r);
  if (!revision) return fail(revision.error().kind);
  library.revision = *revision;
  auto library_names = decode_vector<names::OwnedIdentifier>(r, decode_owned_identifier);
  if (!library_names) return fail(library_names.error().kind);
  library.library_names = std::move(*library_names);
  auto settings = r.tag();
  if (!settings) return fail(settings.error().kind);
  if (*settings) return fail(DecodeKind::Refused);
  auto libraries = decode_vector<LibraryEntry>(r, [](Reader& reader) -> Decoded<LibraryEntry> {
    auto entry_name = decode_owned_identifier(reader);
    if (!entry_name) return fail(entry_name.error().kind);
    auto dependency = reader.boolean();
    if (!dependency) return fail(dependency.error().kind);
    return LibraryEntry{std::move(*entry_name), *dependency};
  });
  if (!libraries) return fail(libraries.error().kind);
  library.libraries = std::move(*libraries);
  auto files = decode_vector<FileEntry>(r, decode_file);
  if (!files) return fail(files.error().kind);
  library.files = std::move(*files);
  auto compilation_units = r.count();
  if (!compilation_units) return fail(compilation_units.error().kind);
  if (*compilation_units != 0) return fail(DecodeKind::Refused);
  auto external = decode_vector<ExternalUnitEntry>(r, [](Reader& reader) -> Decoded<ExternalUnitEntry> {
    ExternalUnitEntry entry;
    auto index = reader.u32();
    if (!index) return fail(index.error().kind);
    entry.library = *index;
    auto key = decode_unit_key(reader);
    if (!key) return fail(key.error().kind);
    entry.key = std::move(*key);
    auto digest = decode_digest(reader);
    if (!digest) return fail(digest.error().kind);
    entry.digest = *digest;
    return entry;
  });
  if (!external) return fail(external.error().kind);
  library.external_units = std::move(*external);
  auto units = decode_vector<DesignUnitEntry>(r, [](Reader& reader) -> Decoded<DesignUnitEntry> {
    DesignUnitEntry entry;
    auto file = reader.u32();
    if (!file) return fail(file.error().kind);
    entry.file = *file;
    auto key = decode_unit_key(reader);
    if (!key) return fail(key.error().kind);
    entry.key = std::move(*key);
    auto has_compilation_unit = reader.tag();
    if (!has_compilation_unit) return fail(has_compilation_unit.error().kind);
    if (*has_compilation_unit) {
      auto index = reader.u32();
      if (!index) return fail(index.error().kind);
      entry.compilation_unit = *index;
    }
    auto dependencies = decode_indexes(reader);
    if (!dependencies) return fail(dependencies.error().kind);
    entry.dependencies = std::move(*dependencies);
    auto length = reader.u32();
    if (!length) return fail(length.error().kind);
    entry.payload_length = *length;
    auto sequence = reader.u64();
    if (!sequence) return fail(sequence.error().kind);
    entry.sequence = *sequence;
    return entry;
  });
  if (!units) return fail(units.error().kind);
  library.units = std::move(*units);
  auto lookups = decode_vector<LookupEntry>(r, [](Reader& reader) -> Decoded<LookupEntry> {
    LookupEntry entry;
    auto index = reader.u32();
    if (!index) return fail(index.error().kind);
    entry.library = *index;
    auto key = decode_unit_key(reader);
    if (!key) return fail(key.error().kind);
    entry.key = std::move(*key);
    auto looked_up_by = decode_indexes(reader);
    if (!looked_up_by) return fail(looked_up_by.error().kind);
    entry.units = std::move(*looked_up_by);
    return entry;
  });
  if (!lookups) return fail(lookups.error().kind);
  library.lookups = std::move(*lookups);
  return library;
}

std::size_t ArchivedUnitNameHash::operator()(const ArchivedUnitName& name) const {
  std::size_t hash = static_cast<std::size_t>(name.form) * 0x9E3779B97F4A7C15ull;
  hash ^= names::hash_value(name.first.view()) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  hash ^= names::hash_value(name.second.view()) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash;
}

std::string display(const ArchivedUnitName& name) {
  switch (name.form) {
    case ArchivedUnitName::Form::Primary:
      return name.first.view().display();
    case ArchivedUnitName::Form::Architecture:
      return name.first.view().display() + "(" + name.second.view().display() + ")";
    case ArchivedUnitName::Form::PackageBody:
      return "body " + name.first.view().display();
    case ArchivedUnitName::Form::Erroneous:
      break;
  }
  return "<erroneous>";
}

}  // namespace archive
