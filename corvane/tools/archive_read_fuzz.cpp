// libFuzzer target: the library archive reader and unit decoder on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "archive/archive_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image =
      archive::read_archive_bytes("fuzz.clib", std::span<const std::uint8_t>(data, size), std::nullopt);
  if (!image) return 0;
  for (std::size_t i = 0; i < image->library.units.size(); ++i)
    (void)archive::decode_unit_payload("fuzz.clib", *image, i);
  return 0;
}
