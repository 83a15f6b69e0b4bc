// libFuzzer target: the library archive reader and unit decoder on arbitrary bytes. An input that starts
// with the archive magic is read as a file; any other input is taken as an expanded body, so that the
// fuzzer reaches the record decoders behind the compression's checksum. Each unit is decoded on its own and
// as the session decodes it on first use, with the archive's positions as keys.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "archive/archive_file.h"
#include "archive/archived_units.h"

namespace {

// The record of every unit kept for decoding on first use, keyed by archive positions.
archive::ArchivedUnits deferred_units(const archive::ArchiveImage& image) {
  archive::ArchivedUnits units;
  units.path = "fuzz.clib";
  units.body = image.body;
  units.payloads = image.payloads;
  const std::size_t count = image.library.units.size() + image.library.external_units.size();
  units.node_counts.assign(count, archive::ArchivedUnits::ABSENT);
  for (std::size_t p = 0; p < count; ++p) units.unit_keys.push_back(session::UnitKey::from_index(p));
  util::Arena names;
  for (std::size_t i = 0; i < image.library.units.size(); ++i) {
    units.unit_files.push_back(image.library.units[i].file);
    archive::codec::Reader r(image.payload(i));
    if (auto header = archive::codec::decode_unit_header(r, names)) units.node_counts[i] = header->node_count;
  }
  for (std::size_t f = 0; f < image.library.files.size(); ++f) {
    units.files.push_back(source::file::SourceFile::restored(source::file::MemoryName{"fuzz.vhd"},
                                                             source::file::SourceEncoding::Utf8, {}));
    units.file_names.emplace_back("fuzz.vhd");
  }
  for (std::size_t l = 0; l < image.library.libraries.size(); ++l)
    units.library_keys.push_back(session::LibraryKey::from_index(l));
  return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image =
      size >= 8 && std::memcmp(data, archive::MAGIC, 8) == 0
          ? archive::read_archive_bytes("fuzz.clib", std::span<const std::uint8_t>(data, size), std::nullopt)
          : archive::read_archive_body("fuzz.clib", std::vector<std::uint8_t>(data, data + size),
                                       std::nullopt);
  if (!image) return 0;
  for (std::size_t i = 0; i < image->library.units.size(); ++i)
    (void)archive::decode_unit_payload("fuzz.clib", *image, i);
  archive::ArchivedUnits units = deferred_units(*image);
  for (std::size_t i = 0; i < image->library.units.size(); ++i)
    (void)archive::decode_archived_unit(units, static_cast<std::uint32_t>(i));
  return 0;
}
