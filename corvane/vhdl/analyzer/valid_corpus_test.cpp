// The valid corpus analyses without a diagnostic over the built-in STD and IEEE libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

// The corpus folder beside this file, found from the working directory or one of its parents.
std::filesystem::path corpus_folder() {
  std::filesystem::path relative = std::filesystem::path(__FILE__).parent_path() / "testdata" / "corpus";
  if (relative.is_absolute()) return relative;
  for (std::filesystem::path at = std::filesystem::current_path(); !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_directory(at / relative)) return at / relative;
    std::filesystem::path below_root = at / "corvane" / "vhdl" / "analyzer" / "testdata" / "corpus";
    if (std::filesystem::is_directory(below_root)) return below_root;
    if (at == at.parent_path()) break;
  }
  return relative;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ValidCorpus, AnalysesWithoutDiagnostics) {
  testing::TestLibraries libraries;
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd"))
        libraries.add(library->name, source.text);
  std::filesystem::path folder = corpus_folder();
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  // Dependencies first.
  const char* const files[] = {"cpu_pkg.vhd",
                               "cpu.vhd",
                               "fifo.vhd",
                               "generic_pkg.vhd",
                               "generic_subprograms.vhd",
                               "instances.vhd",
                               "protected_pkg.vhd",
                               "sequential_2008.vhd",
                               "tb_fifo_textio.vhd",
                               "vhdl2008_features.vhd",
                               "configurations.vhd",
                               "static_checks.vhd",
                               "statement_expressions.vhd",
                               "literals_aggregates.vhd",
                               "rare_forms_2008.vhd",
                               "small_cases.vhd"};
  std::string report;
  for (const char* name : files) {
    std::string text = read_file(folder / name);
    ASSERT_FALSE(text.empty()) << name;
    for (const auto& unit : libraries.add("work", text)) {
      for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
        std::size_t length = std::min<std::size_t>(60, diagnostic.span.end - diagnostic.span.start);
        auto line = 1 + std::count(text.begin(), text.begin() + diagnostic.span.start, '\n');
        report += std::string(name) + ":" + std::to_string(line) + ": " +
                  std::string(vhdl_diagnostic::code(diagnostic.kind)) + " at `" +
                  text.substr(diagnostic.span.start, length) + "`\n";
      }
    }
  }
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace vhdl_analyzer
