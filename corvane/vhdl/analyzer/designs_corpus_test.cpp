// The designs corpus (valid VHDL-2008 written as hardware engineers write it) analyses
// without a diagnostic over the built-in STD and IEEE libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

// The designs folder beside this file, found from the working directory or one of its parents.
std::filesystem::path designs_folder() {
  std::filesystem::path beside = std::filesystem::path(__FILE__).parent_path() / "testdata" / "designs";
  if (beside.is_absolute()) return beside;
  for (std::filesystem::path at = std::filesystem::current_path(); !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_directory(at / beside)) return at / beside;
    std::filesystem::path below_root = at / "corvane" / "vhdl" / "analyzer" / "testdata" / "designs";
    if (std::filesystem::is_directory(below_root)) return below_root;
    if (at == at.parent_path()) break;
  }
  return beside;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file is self-contained; unit names are unique across the folder.
TEST(DesignsCorpus, AnalysesWithoutDiagnostics) {
  testing::TestLibraries libraries;
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd"))
        libraries.add(library->name, source.text);
  std::filesystem::path folder = designs_folder();
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".vhd") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  std::string report;
  for (const std::filesystem::path& path : files) {
    std::string name = path.filename().string();
    std::string text = read_file(path);
    ASSERT_FALSE(text.empty()) << name;
    for (const auto& unit : libraries.add("work", text)) {
      for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
        std::size_t length = std::min<std::size_t>(60, diagnostic.span.end - diagnostic.span.start);
        auto line = 1 + std::count(text.begin(), text.begin() + diagnostic.span.start, '\n');
        report += name + ":" + std::to_string(line) + ": " +
                  std::string(vhdl_diagnostic::code(diagnostic.kind)) + " at `" +
                  text.substr(diagnostic.span.start, length) + "`\n";
      }
    }
  }
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace vhdl_analyzer
