// libFuzzer target: the VHDL file driver on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "source/file.h"
#include "vhdl/parser/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Latin-1 takes any byte sequence, so every input reaches the lexer.
  auto file = source::file::SourceFile::create_named(source::file::MemoryName{"fuzz.vhd"},
                                                     std::span<const std::uint8_t>(data, size),
                                                     source::file::SourceEncoding::Latin1);
  if (!file) return 0;
  vhdl_parser::ParsedFile parsed = vhdl_parser::parse_file(**file, size % 2 == 0);
  (void)parsed;
  return 0;
}
