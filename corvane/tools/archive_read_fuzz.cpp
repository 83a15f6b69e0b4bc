// libFuzzer target: the library archive reader and unit decoder on arbitrary bytes. An input that starts
// with the archive magic is read as a file; any other input is taken as an expanded body, so that the
// fuzzer reaches the record decoders behind the compression's checksum.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "archive/archive_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image =
      size >= 8 && std::memcmp(data, archive::MAGIC, 8) == 0
          ? archive::read_archive_bytes("fuzz.clib", std::span<const std::uint8_t>(data, size), std::nullopt)
          : archive::read_archive_body("fuzz.clib", std::vector<std::uint8_t>(data, data + size),
                                       std::nullopt);
  if (!image) return 0;
  for (std::size_t i = 0; i < image->library.units.size(); ++i)
    (void)archive::decode_unit_payload("fuzz.clib", *image, i);
  return 0;
}
