#include "analyze/open_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace analyze {
namespace {

namespace fs = std::filesystem;

class OpenSession : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("session_setup_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "work");
    fs::create_directories(dir_ / "lib");
  }
  void TearDown() override { fs::remove_all(dir_); }
  SessionOptions options() const {
    SessionOptions o;
    o.workdir = dir_ / "work";
    return o;
  }

  fs::path dir_;
};

TEST_F(OpenSession, WorkLibraryNamesAndArchivePaths) {
  EXPECT_EQ(library_archive_path("d", names::Identifier::basic("Lib_A")), fs::path("d/lib_a.clib"));
  std::ofstream(dir_ / "lib" / "x.clib") << "";
  std::ofstream(dir_ / "work" / "x.clib") << "";
  std::vector<fs::path> directories = {dir_ / "work", dir_ / "lib"};
  EXPECT_EQ(find_library_archive(directories, names::Identifier::basic("X")), dir_ / "work" / "x.clib");
  EXPECT_EQ(find_library_archive(directories, names::Identifier::extended("x")), std::nullopt);
  EXPECT_EQ(find_library_archive(directories, names::Identifier::basic("y")), std::nullopt);
}

// The warning lists the dropped units that the session does not hold; a record that dropped nothing says so.
TEST_F(OpenSession, StaleUnitsOfTheWorkLibrary) {
  session::LibrarySession session;
  session::LibraryKey work = session.add_library(names::Identifier::basic("Work"));
  archive::StaleReason stale;
  stale.kind = archive::StaleReason::Kind::SourceChanged;
  stale.subject = "a.vhd";
  for (const char* name : {"p", "q"}) {
    stale.dropped.push_back(name);
    stale.dropped_names.push_back(
        session::DesignUnitName::of(vhdl_ast::UnitName::primary(names::Identifier::basic(name))));
  }
  std::optional<report::AnalysisReport> r = stale_unit_report(stale, session, work);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->code, "stale-design-units");
  EXPECT_EQ(r->severity, report::ReportSeverity::Warning);
  EXPECT_EQ(r->message,
            "source file a.vhd changed since the archive was saved, so design units of library Work were "
            "dropped: p, q");
  archive::StaleReason nothing_dropped;
  nothing_dropped.kind = archive::StaleReason::Kind::SourceChanged;
  nothing_dropped.subject = "a.vhd";
  r = stale_unit_report(nothing_dropped, session, work);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->message,
            "source file a.vhd changed since the archive was saved, but no design units of library Work were "
            "dropped");
}

TEST_F(OpenSession, FailuresBeforeTheSession) {
  SessionOptions bad = options();
  bad.work = "\\ext\\";
  auto refused = open_session_with_cache(bad, false, dir_ / "cache");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().code, "invalid-library-name");
  auto no_cache = open_session_with_cache(options(), false, std::nullopt);
  ASSERT_FALSE(no_cache.ok());
  EXPECT_EQ(no_cache.error().code, "no-cache-directory");
  EXPECT_EQ(no_cache.error().message,
            "no cache directory for the built-in libraries: set XDG_CACHE_HOME, HOME or LOCALAPPDATA to an "
            "absolute path");
}

}  // namespace
}  // namespace analyze

namespace analyze {
namespace {

// A cache directory that cannot be created: the built-in libraries are analysed in memory instead.
class OpenSessionWithoutCache : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("session_nocache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "work");
    std::ofstream(dir_ / "blocked") << "a file where the cache directory would go";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(OpenSessionWithoutCache, StdIsAnalysedInMemoryAndTheWorkArchiveStillRead) {
  SessionOptions o;
  o.workdir = dir_ / "work";
  o.work = "Lib_A";
  o.features = {"relaxed"};
  std::ofstream(dir_ / "work" / "lib_a.clib") << "garbage";
  auto setup = open_session_with_cache(o, false, dir_ / "blocked" / "cache");
  ASSERT_TRUE(setup.ok()) << setup.error().code << ": " << setup.error().message;
  session::LibrarySession& s = *setup->session;
  EXPECT_TRUE(s.relaxed());
  EXPECT_EQ(setup->work_archive_path, dir_ / "work" / "lib_a.clib");
  EXPECT_FALSE(s.library(setup->work_library).read_only);
  session::LibraryKey std_library = s.find_library(names::Identifier::basic("STD"));
  ASSERT_TRUE(std_library);
  EXPECT_TRUE(s.library(std_library).predefined);
  EXPECT_TRUE(s.library(std_library).read_only);
  std::vector<std::string> codes;
  for (const report::AnalysisReport& r : setup->reports) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"not-an-archive", "builtin"}));
}

}  // namespace
}  // namespace analyze
