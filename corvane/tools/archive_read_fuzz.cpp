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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image =
      size >= 8 && std::memcmp(data, archive::MAGIC, 8) == 0
          ? archive::read_archive_bytes("fuzz.clib", std::span<const std::uint8_t>(data, size), std::nullopt)
          : archive::read_archive_body("fuzz.clib", archive::BodyBytes(data, data + size), std::nullopt);
  if (!image) return 0;
  for (std::size_t i = 0; i < image->library.units.size(); ++i)
    (void)archive::decode_unit_payload("fuzz.clib", *image, i);
  archive::ArchivedUnits units = archive::archived_units_by_position("fuzz.clib", *image);
  for (std::size_t i = 0; i < image->library.units.size(); ++i)
    (void)archive::decode_archived_unit(units, static_cast<std::uint32_t>(i));
  return 0;
}
