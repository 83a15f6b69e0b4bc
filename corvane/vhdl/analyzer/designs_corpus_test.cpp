// The designs corpus (valid VHDL-2008 written as hardware engineers write it) and the library corpus
// analyse without a diagnostic over the built-in STD and IEEE libraries.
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

// A folder of testdata beside this file, found from the working directory or one of its parents.
std::filesystem::path testdata_folder(const char* name) {
  std::filesystem::path beside = std::filesystem::path(__FILE__).parent_path() / "testdata" / name;
  if (beside.is_absolute()) return beside;
  for (std::filesystem::path at = std::filesystem::current_path(); !at.empty(); at = at.parent_path()) {
    if (std::filesystem::is_directory(at / beside)) return at / beside;
    std::filesystem::path below_root = at / "corvane" / "vhdl" / "analyzer" / "testdata" / name;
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

// The .vhd files of a testdata folder in name order; none when the folder is missing.
std::vector<std::filesystem::path> vhdl_files(const char* name) {
  std::filesystem::path folder = testdata_folder(name);
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".vhd") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void add_builtin_libraries(testing::TestLibraries& libraries) {
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd"))
        libraries.add(library->name, source.text);
}

// Analyses a file into a library; one line per diagnostic: file, line, code and the text reported.
std::string analyse_file(testing::TestLibraries& libraries, const std::string& library,
                         const std::filesystem::path& path) {
  std::string name = path.filename().string();
  std::string text = read_file(path);
  if (text.empty()) return name + ": empty\n";
  std::string report;
  for (const auto& unit : libraries.add(library, text)) {
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics()) {
      std::size_t length = std::min<std::size_t>(60, diagnostic.span.end - diagnostic.span.start);
      auto line = 1 + std::count(text.begin(), text.begin() + diagnostic.span.start, '\n');
      report += name + ":" + std::to_string(line) + ": " +
                std::string(vhdl_diagnostic::code(diagnostic.kind)) + " at `" +
                text.substr(diagnostic.span.start, length) + "`\n";
    }
  }
  return report;
}

// Every file is self-contained; unit names are unique across the folder.
TEST(DesignsCorpus, AnalysesWithoutDiagnostics) {
  testing::TestLibraries libraries;
  add_builtin_libraries(libraries);
  std::vector<std::filesystem::path> files = vhdl_files("designs");
  ASSERT_FALSE(files.empty()) << testdata_folder("designs");
  std::string report;
  for (const std::filesystem::path& path : files) report += analyse_file(libraries, "work", path);
  EXPECT_EQ(report, "");
}

// Verification libraries of several files each, in name order; the first line of a file names the
// library it goes into (`-- library NAME`), and later libraries use earlier ones through contexts.
TEST(DesignsCorpus, LibrariesAnalyseWithoutDiagnostics) {
  testing::TestLibraries libraries;
  add_builtin_libraries(libraries);
  std::vector<std::filesystem::path> files = vhdl_files("libraries");
  ASSERT_FALSE(files.empty()) << testdata_folder("libraries");
  const std::string marker = "-- library ";
  std::string report;
  for (const std::filesystem::path& path : files) {
    std::ifstream in(path);
    std::string first_line;
    std::getline(in, first_line);
    ASSERT_TRUE(first_line.starts_with(marker)) << path;
    report += analyse_file(libraries, first_line.substr(marker.size()), path);
  }
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace vhdl_analyzer
