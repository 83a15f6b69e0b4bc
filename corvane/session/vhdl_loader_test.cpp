#include "session/vhdl_loader.h"

#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace session {
namespace {

using names::Identifier;
using testing::SessionFixture;

// Runs `body` as the analysis of the unit named `name`.
void analyse_with(SessionFixture& f, std::string_view name,
                  std::function<void(vhdl_analyzer::VhdlUnitLoader&)> body) {
  UnitKey target = f.unit(name);
  f.session.set_vhdl_analyzer([&](vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader& loader) {
    if (unit.id() == target) body(loader);
  });
  ASSERT_TRUE(f.session.analyzed_unit(target).ok());
  f.session.set_vhdl_analyzer(testing::use_clause_loads);
}

TEST(VhdlLoader, LibrariesByNameAndRecords) {
  SessionFixture f;
  SessionVhdlLoader loader(f.session);
  EXPECT_EQ(loader.library_by_name(Identifier::basic("WORK")), f.work);
  EXPECT_EQ(loader.library(f.work).name.text(), "work");
  EXPECT_EQ(loader.library_by_name(Identifier::basic("nowhere")), LibraryKey::none());
  EXPECT_TRUE(f.session.has_failed_library(Identifier::basic("NOWHERE")));
  f.session.add_library(Identifier::basic("nowhere"));
  EXPECT_FALSE(f.session.has_failed_library(Identifier::basic("nowhere")));
  EXPECT_FALSE(loader.relaxed());
}

TEST(VhdlLoader, MissesAreRecordedOnlyForNamesNoUnitCarries) {
  SessionFixture f;
  f.session.set_textual_order(true);
  f.add("a.vhd", "package a is\nend;\npackage later is\nend;\n");
  // Outside a pending analysis textual visibility is off, so drive the analysis through the pass.
  f.session.set_vhdl_analyzer([&](vhdl_ast::DesignUnit& unit, vhdl_analyzer::VhdlUnitLoader& loader) {
    if (unit.id() != f.unit("a")) return;
    EXPECT_EQ(loader.unit_by_name(f.work, vhdl_ast::UnitName::primary(Identifier::basic("later"))),
              UnitKey::none());
    EXPECT_EQ(loader.unit_by_name(f.work, vhdl_ast::UnitName::primary(Identifier::basic("absent"))),
              UnitKey::none());
  });
  f.session.analyze_all();
  UnitKey a = f.unit("a");
  // Only the absent name was remembered: adding it re-creates A; adding nothing else touches it.
  EXPECT_EQ(f.session.unit(a).state, UnitState::Analysed);
  f.add("b.vhd", "package absent is\nend;\n");
  EXPECT_EQ(f.session.unit(a).state, UnitState::Removed);
}

TEST(VhdlLoader, AnalysedUnitsAndDependencies) {
  SessionFixture f;
  f.add("a.vhd", "package a is\nend;\npackage b is\nend;\n");
  analyse_with(f, "a", [&](vhdl_analyzer::VhdlUnitLoader& loader) {
    EXPECT_EQ(loader.analyzed_unit_if_ready(f.unit("b")), nullptr);
    auto b = loader.analyzed_unit(f.unit("b"));
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(loader.analyzed_unit_if_ready(f.unit("b")), *b);
    auto self = loader.analyzed_unit(f.unit("a"));
    ASSERT_FALSE(self.ok());
    EXPECT_EQ(self.error().kind, LoadError::Kind::Cycle);
    EXPECT_EQ(self.error().cycle, std::vector<UnitKey>{f.unit("a")});
    EXPECT_EQ(loader.unit_by_identifier(f.work, Identifier::basic("B")), f.unit("b"));
  });
  EXPECT_EQ(testing::dependencies(f.session, f.unit("a")), std::vector<UnitKey>{f.unit("b")});
}

TEST(VhdlLoader, StandardViewNeedsStdAndEveryMark) {
  SessionFixture f;
  SessionVhdlLoader loader(f.session);
  auto none = loader.standard_view();
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(*none, nullptr);
  LibrarySession empty;
  SessionVhdlLoader empty_loader(empty);
  EXPECT_EQ(*empty_loader.standard_view(), nullptr);
}

}  // namespace
}  // namespace session

#include "builtin/embedded_session.h"
#include "vhdl/analyzer/context.h"

namespace session {
namespace {

TEST(VhdlLoader, StandardViewOfTheBuiltInStdIsBuiltOnce) {
  std::unique_ptr<LibrarySession> session = builtin::std_sources();
  session->analyze_all();
  SessionVhdlLoader loader(*session);
  auto view = loader.standard_view();
  ASSERT_TRUE(view.ok());
  ASSERT_NE(*view, nullptr);
  LibraryKey std_library = session->find_library(names::Identifier::basic("std"));
  UnitKey standard =
      session->find_unit(std_library, vhdl_ast::UnitName::primary(names::Identifier::basic("standard")));
  for (const ast_core::EntityRef& entry : (*view)->entries) EXPECT_EQ(entry.unit, standard);
  EXPECT_EQ(*loader.standard_view(), *view);
  EXPECT_EQ(session->unit_view_cache().first, standard);
}

// NOW's mark comes between the types' marks; the view holds every entity at the analyzer's slot.
TEST(VhdlLoader, StandardViewHoldsEachEntityAtItsSlot) {
  std::unique_ptr<LibrarySession> session = builtin::std_sources();
  session->analyze_all();
  SessionVhdlLoader loader(*session);
  auto view = loader.standard_view();
  ASSERT_TRUE(view.ok());
  ASSERT_NE(*view, nullptr);
  LibraryKey std_library = session->find_library(names::Identifier::basic("std"));
  UnitKey standard =
      session->find_unit(std_library, vhdl_ast::UnitName::primary(names::Identifier::basic("standard")));
  auto analyzed = session->analyzed_unit(standard);
  ASSERT_TRUE(analyzed.ok());
  const vhdl_ast::DesignUnit& unit = **analyzed;
  auto kind_at = [&](vhdl_analyzer::StandardSlot slot) {
    return unit.node((*view)->entries[static_cast<std::size_t>(slot)].node).kind();
  };
  using vhdl_analyzer::StandardSlot;
  using vhdl_ast::NodeKind;
  EXPECT_EQ(kind_at(StandardSlot::Natural), NodeKind::SubtypeDeclaration);
  EXPECT_EQ(kind_at(StandardSlot::Positive), NodeKind::SubtypeDeclaration);
  EXPECT_EQ(kind_at(StandardSlot::DelayLength), NodeKind::SubtypeDeclaration);
  EXPECT_EQ(kind_at(StandardSlot::String), NodeKind::TypeDeclaration);
  EXPECT_EQ(kind_at(StandardSlot::FileOpenStatus), NodeKind::TypeDeclaration);
  EXPECT_EQ(kind_at(StandardSlot::Now), NodeKind::SubprogramDeclaration);
  EXPECT_EQ(kind_at(StandardSlot::Foreign), NodeKind::AttributeDeclaration);
}

}  // namespace
}  // namespace session
