// The IEEE 2008 and Synopsys packages of Debian's ghdl-common (installed by scripts/install-deps.sh) parse
// without diagnostics; the IEEE ones to fixed sizes.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "source/file.h"
#include "vhdl/parser/driver.h"

namespace vhdl_parser {
namespace {

constexpr const char* IEEE_DIRECTORY = "/usr/lib/ghdl/src/ieee2008";
constexpr const char* SYNOPSYS_DIRECTORIES[] = {"/usr/lib/ghdl/src/synopsys",
                                                "/usr/lib/ghdl/src/synopsys/v08"};

ParsedFile parse_path(const std::string& path) {
  auto bytes = source::file::read_source_bytes(path);
  EXPECT_TRUE(bytes) << path;
  if (!bytes) return {};
  // The packages are ISO 8859-1 texts.
  auto file = source::file::SourceFile::create_named(source::file::PathName{path}, bytes.value(),
                                                     source::file::SourceEncoding::Latin1);
  EXPECT_TRUE(file) << path;
  if (!file) return {};
  return parse_file(*file.value(), true);
}

struct CorpusFile {
  const char* name;
  std::size_t nodes;
  std::size_t designator_spans;
};

constexpr CorpusFile FILES[] = {
    {"fixed_float_types.vhdl", 15, 13},
    {"fixed_generic_pkg-body.vhdl", 20553, 5522},
    {"fixed_generic_pkg.vhdl", 3760, 1350},
    {"fixed_pkg.vhdl", 20, 6},
    {"float_generic_pkg-body.vhdl", 20860, 4720},
    {"float_generic_pkg.vhdl", 2677, 918},
    {"float_pkg.vhdl", 31, 5},
    {"ieee_bit_context.vhdl", 6, 4},
    {"ieee_std_context.vhdl", 10, 6},
    {"math_complex-body.vhdl", 3941, 1081},
    {"math_complex.vhdl", 449, 163},
    {"math_real-body.vhdl", 3943, 870},
    {"math_real.vhdl", 250, 92},
    {"numeric_bit-body.vhdl", 9112, 2372},
    {"numeric_bit.vhdl", 1985, 757},
    {"numeric_bit_unsigned-body.vhdl", 1255, 393},
    {"numeric_bit_unsigned.vhdl", 630, 249},
    {"numeric_std-body.vhdl", 13577, 3239},
    {"numeric_std.vhdl", 2068, 783},
    {"numeric_std_unsigned-body.vhdl", 1220, 382},
    {"numeric_std_unsigned.vhdl", 641, 249},
    {"std_logic_1164-body.vhdl", 5433, 947},
    {"std_logic_1164.vhdl", 771, 263},
    {"std_logic_textio.vhdl", 1, 2},
};

TEST(IeeeCorpus, ParsesWithoutDiagnosticsToKnownSizes) {
  ASSERT_TRUE(std::filesystem::is_directory(IEEE_DIRECTORY)) << "ghdl-common is not installed";
  for (const CorpusFile& entry : FILES) {
    SCOPED_TRACE(entry.name);
    ParsedFile parsed = parse_path(std::string(IEEE_DIRECTORY) + "/" + entry.name);
    EXPECT_TRUE(parsed.diagnostics.empty());
    ASSERT_EQ(parsed.units.size(), 1u);
    const ParsedUnit& unit = parsed.units[0];
    EXPECT_TRUE(unit.unit.diagnostics().empty());
    EXPECT_EQ(unit.unit.size(), entry.nodes);
    EXPECT_EQ(unit.designator_spans.size(), entry.designator_spans);
  }
}

TEST(IeeeCorpus, SynopsysPackagesParseWithoutDiagnostics) {
  std::size_t files = 0;
  for (const char* directory : SYNOPSYS_DIRECTORIES) {
    ASSERT_TRUE(std::filesystem::is_directory(directory)) << "ghdl-common is not installed";
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      if (entry.path().extension() != ".vhdl") continue;
      SCOPED_TRACE(entry.path().string());
      ParsedFile parsed = parse_path(entry.path().string());
      EXPECT_TRUE(parsed.diagnostics.empty());
      EXPECT_FALSE(parsed.units.empty());
      for (const ParsedUnit& unit : parsed.units) EXPECT_TRUE(unit.unit.diagnostics().empty());
      ++files;
    }
  }
  EXPECT_GE(files, 8u);
}

}  // namespace
}  // namespace vhdl_parser
