#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "session/session_test_support.h"

namespace session {
namespace {

// A frozen unit parsed from a text, as an archive would bring it.
SharedAnalyzedUnit frozen_unit(std::string_view text, UnitKey key, std::vector<UnitKey> dependencies) {
  auto file = source::file::SourceFile::create(
      "x.vhd", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  vhdl_parser::ParsedFile parsed = vhdl_parser::parse_file(**file, true);
  parsed.units[0].unit.set_id(key);
  parsed.units[0].unit.set_dependencies(std::move(dependencies));
  auto analyzed = std::make_shared<AnalyzedUnit>();
  analyzed->unit = std::make_shared<const vhdl_ast::DesignUnit>(std::move(parsed.units[0].unit));
  return analyzed;
}

TEST(Installation, InstalledUnitsReplaceAndSatisfyLookups) {
  testing::SessionFixture f;
  f.add("user.vhd", "use work.q.all;\npackage user is\nend;\n");
  f.add("old.vhd", "package p is\nend;\n");
  f.session.analyze_all();
  UnitKey user = f.unit("user");
  UnitKey old_p = f.unit("p");

  SourceFileRecord file;
  file.name = "archived.vhd";
  file.library = f.work;
  FileKey archived = f.session.install_source_file(std::move(file));
  UnitKey next = UnitKey::from_index(f.session.unit_count());
  UnitRecord p;
  p.name = DesignUnitName::primary(names::Identifier::basic("p"));
  p.library = f.work;
  p.file = archived;
  p.sequence = 41;
  UnitKey new_p = f.session.install_analyzed_unit(p, frozen_unit("package p is end;", next, {}));
  UnitRecord q = p;
  q.name = DesignUnitName::primary(names::Identifier::basic("q"));
  q.start = 20;
  q.sequence = 7;
  UnitKey new_q = f.session.install_analyzed_unit(
      q, frozen_unit("package q is end;", UnitKey::from_index(next.index() + 1), {new_p}));
  EXPECT_EQ(f.session.next_sequence(), 42u);

  WorkList work;
  std::vector<UnitKey> installed = {new_p, new_q};
  f.session.enter_installed_units(installed, work);
  f.session.invalidate_units(std::move(work));
  EXPECT_EQ(f.unit("p"), new_p);
  EXPECT_EQ(f.unit("q"), new_q);
  EXPECT_EQ(f.session.unit(old_p).state, UnitState::Removed);
  EXPECT_EQ(f.session.unit(user).state, UnitState::Removed);  // it had missed q
  EXPECT_EQ(f.session.dependents(new_p).size(), 1u);
  EXPECT_EQ(std::vector<UnitKey>(f.session.units_of_file(archived).begin(),
                                 f.session.units_of_file(archived).end()),
            (std::vector<UnitKey>{new_p, new_q}));

  f.session.analyze_all();
  EXPECT_EQ(f.unit_codes(f.unit("user")), std::vector<std::string>{});
  EXPECT_EQ(f.session.library_unit_pairs(f.work).size(), 3u);
}

TEST(Installation, AnInstalledFileIsReplacedByAddingItsPathAgain) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("session_install_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "a.vhd") << "package a is\nend;\n";
  testing::SessionFixture f;
  SourceFileRecord file;
  file.name = (dir / "a.vhd").string();
  file.path = dir / "." / "a.vhd";
  file.library = f.work;
  FileKey installed = f.session.install_source_file(std::move(file));
  auto added = f.session.add_file(f.work, dir / "a.vhd", SOURCE_UTF8);
  ASSERT_TRUE(added.ok());
  EXPECT_EQ(*added, installed);
  EXPECT_EQ(f.session.units_of_file(installed).size(), 1u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace session
