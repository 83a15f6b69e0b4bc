#include "session/lookup_tables.h"

#include <gtest/gtest.h>

#include <fstream>

#include "session/library_session.h"

namespace session {
namespace {

UnitKey u(std::uint32_t index) { return UnitKey::from_index(index); }
LibraryKey lib(std::uint32_t index) { return LibraryKey::from_index(index); }
DesignUnitName name(std::string_view text) { return DesignUnitName::primary(names::Identifier::basic(text)); }

TEST(SessionTables, LibraryNamesIgnoreCaseOfBasicIdentifiersOnly) {
  LibrarySession session;
  LibraryKey work = session.add_library(names::Identifier::basic("WORK"));
  EXPECT_EQ(session.add_library(names::Identifier::basic("work")), work);
  EXPECT_EQ(session.find_library(names::Identifier::basic("Work")), work);
  LibraryKey extended = session.add_library(names::Identifier::extended("work"));
  EXPECT_NE(extended, work);
  EXPECT_EQ(session.library(work).name.text, "WORK");
}

TEST(SessionTables, SourcePathsCompareByComponents) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "session_paths_test";
  std::filesystem::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "x.vhd") << "";
  SourcePathTable table;
  FileKey f0 = FileKey::from_index(0);
  EXPECT_EQ(table.insert(lib(0), canonical_path(dir / "sub" / "." / "x.vhd"), f0), FileKey::none());
  EXPECT_EQ(table.find(lib(0), canonical_path(dir / "sub//x.vhd")), f0);
  EXPECT_EQ(table.find(lib(1), canonical_path(dir / "sub" / "x.vhd")), FileKey::none());
  EXPECT_EQ(canonical_path("missing/./a//b.vhd"), std::filesystem::path("missing/a/b.vhd"));
  std::filesystem::remove_all(dir);
}

// Paths entered for later are made canonical when their library is first searched or added to, in order.
TEST(SessionTables, SourcePathsEnteredForLaterJoinInTheirOrder) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "session_later_paths_test";
  std::filesystem::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "x.vhd") << "";
  SourcePathTable table;
  FileKey f0 = FileKey::from_index(0), f1 = FileKey::from_index(1), f2 = FileKey::from_index(2);
  table.insert_later(lib(0), dir / "sub" / "." / "x.vhd", f0);
  table.insert_later(lib(0), dir / "sub" / ".." / "sub" / "x.vhd", f1);
  table.insert_later(lib(1), "missing/./a.vhd", f2);
  EXPECT_EQ(table.find(lib(0), canonical_path(dir / "sub" / "x.vhd")), f1);
  EXPECT_EQ(table.find(lib(1), canonical_path("missing/a.vhd")), f2);
  EXPECT_EQ(table.insert(lib(0), canonical_path(dir / "sub/x.vhd"), f2), f1);
  SourcePathTable fresh;
  fresh.insert_later(lib(0), dir / "sub" / "x.vhd", f0);
  EXPECT_EQ(fresh.insert(lib(0), canonical_path(dir / "sub" / "x.vhd"), f1), f0);
  EXPECT_EQ(fresh.find(lib(0), canonical_path(dir / "sub" / "x.vhd")), f1);
  std::filesystem::remove_all(dir);
}

TEST(SessionTables, FailedLookupsKeepTheirOrderAndDrainPerLibrary) {
  UnitListTable table;
  table.record(lib(0), name("q"), u(3));
  table.record(lib(0), name("Q"), u(1));
  table.record(lib(1), name("q"), u(7));
  ASSERT_NE(table.get(lib(0), name("q")), nullptr);
  EXPECT_EQ(*table.get(lib(0), name("q")), (std::vector<UnitKey>{u(3), u(1)}));
  std::vector<UnitKey> out;
  table.drain(lib(0), out);
  EXPECT_EQ(out, (std::vector<UnitKey>{u(3), u(1)}));
  EXPECT_EQ(table.get(lib(0), name("q")), nullptr);
  EXPECT_EQ(table.take(lib(1), name("q")), std::vector<UnitKey>{u(7)});
  EXPECT_TRUE(table.empty());
  table.record(lib(2), name("x"), u(0));
  table.record(lib(3), name("y"), u(1));
  out.clear();
  table.drain(LibraryKey::none(), out);
  EXPECT_EQ(out.size(), 2u);
  EXPECT_TRUE(table.empty());
}

TEST(SessionTables, CompilationUnitKeysPrintWithTheirIndex) {
  EXPECT_EQ(CompilationUnitKey::from_index(3).to_string(), "cu3");
}

}  // namespace
}  // namespace session
