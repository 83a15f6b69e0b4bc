#include "elaboration/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::DesignRun;
using testing::run_design;

// A fresh directory of its own for the files of one test, removed at its end, so that copies of the test
// running at once never share one.
class Scratch {
 public:
  explicit Scratch(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tavik_files_test_" + name + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "can't make a directory from " << pattern;
    path_ = pattern;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::filesystem::path operator/(const std::string& file) const { return path_ / file; }

 private:
  std::filesystem::path path_;
};

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string bench(const std::string& declarations, const std::string& statements,
                  const std::string& variables = "") {
  return "use std.textio.all;\n"
         "entity tb is end entity;\n"
         "architecture sim of tb is\n" +
         declarations +
         "begin\n"
         "  process\n"
         "    variable l : line;\n" +
         variables + "  begin\n" + statements +
         "    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

TEST(DeclaredFiles, AFileForWritingIsCreatedOnlyWhenTheDesignElaborates) {
  Scratch dir("deferred");
  std::string created = (dir / "created.txt").string();
  std::string missing = (dir / "missing.txt").string();
  DesignRun failed = run_design(bench("  file log : text open write_mode is \"" + created +
                                          "\";\n"
                                          "  file stimuli : text open read_mode is \"" +
                                          missing + "\";\n",
                                      ""));
  EXPECT_EQ(failed.status, 1u);
  EXPECT_EQ(failed.elaboration, "tb.vhd:5:3:(elaboration error): file \"" + missing +
                                    "\" could not be opened (NameError) (:tb:)");
  EXPECT_FALSE(std::filesystem::exists(created));

  DesignRun written = run_design(bench("  file log : text open write_mode is \"" + created + "\";\n",
                                       "    write(l, string'(\"one\"));\n"
                                       "    writeline(log, l);\n"
                                       "    file_close(log);\n"));
  EXPECT_EQ(written.status, 0u);
  EXPECT_EQ(contents(created), "one\n");
}

TEST(DeclaredFiles, AppendModeKeepsWhatTheFileHeld) {
  Scratch dir("append");
  std::string path = (dir / "log.txt").string();
  std::ofstream(path) << "before\n";
  DesignRun run = run_design(bench("  file log : text open append_mode is \"" + path + "\";\n",
                                   "    write(l, string'(\"after\"));\n"
                                   "    writeline(log, l);\n"
                                   "    file_close(log);\n"));
  EXPECT_EQ(run.status, 0u);
  EXPECT_EQ(contents(path), "before\nafter\n");
}

TEST(DeclaredFiles, OutputGoesThroughTheReportWriter) {
  DesignRun run = run_design(bench("", "    write(l, 7);\n    writeline(output, l);\n    tee(output, l);\n"));
  EXPECT_EQ(run.status, 0u);
  EXPECT_EQ(run.text, "7\n\n\n");
}

TEST(DeclaredFiles, ReadWithLengthTellsTheWholeLineOfATextFile) {
  Scratch dir("length");
  std::string path = (dir / "line.txt").string();
  std::ofstream(path) << "abcdefgh\nxy\n";
  DesignRun run = run_design(bench("  file f : text open read_mode is \"" + path + "\";\n",
                                   "    read(f, s, n);\n"
                                   "    report s & integer'image(n);\n"
                                   "    read(f, s, n);\n"
                                   "    report s(1 to 2) & integer'image(n);\n",
                                   "    variable s : string(1 to 5);\n"
                                   "    variable n : natural;\n"));
  EXPECT_EQ(run.status, 0u);
  EXPECT_EQ(run.output,
            "tb.vhd:12:5:@0 fs:(report note): abcde9 (:tb:)\n"
            "tb.vhd:14:5:@0 fs:(report note): xy3 (:tb:)\n");
}

}  // namespace
}  // namespace elaboration
