#include "session/library_index.h"

#include <gtest/gtest.h>

namespace session {
namespace {

using names::Identifier;

UnitKey u(std::uint32_t index) { return UnitKey::from_index(index); }
DesignUnitName primary(std::string_view text) { return DesignUnitName::primary(Identifier::basic(text)); }
DesignUnitName architecture(std::string_view entity, std::string_view name) {
  return DesignUnitName::of(
      vhdl_ast::UnitName::architecture(Identifier::basic(entity), Identifier::basic(name)));
}
DesignUnitName body(std::string_view package) {
  return DesignUnitName::of(vhdl_ast::UnitName::package_body(Identifier::basic(package)));
}

TEST(UnitNames, EqualityAndHashFollowIdentifierRules) {
  struct Case {
    DesignUnitName a, b;
    bool equal;
  };
  std::vector<Case> cases = {
      {primary("Foo"), primary("FOO"), true},
      {primary("foo"), DesignUnitName::primary(Identifier::extended("foo")), false},
      {DesignUnitName::primary(Identifier::extended("Foo")),
       DesignUnitName::primary(Identifier::extended("foo")), false},
      {architecture("A", "RTL"), architecture("a", "rtl"), true},
      {architecture("a", "rtl"), architecture("b", "rtl"), false},
      {primary("p"), body("p"), false},
      {DesignUnitName{}, DesignUnitName{}, true},
      {primary("\xC3\x89T"), primary("\xC3\xA9t"), true},  // Latin-1 letters fold too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.text() << " " << c.b.text();
    if (c.equal) {
      EXPECT_EQ(hash_unit_name(c.a), hash_unit_name(c.b)) << c.a.text();
    }
  }
}

TEST(UnitNames, TextForms) {
  EXPECT_EQ(architecture("Counter", "RTL").text(), "Counter(RTL)");
  EXPECT_EQ(architecture("Counter", "RTL").canonical_text(), "counter(rtl)");
  EXPECT_EQ(body("My_Pkg").text(), "body My_Pkg");
  EXPECT_EQ(DesignUnitName::primary(Identifier::extended("A\\b")).canonical_text(), "\\A\\\\b\\");
  EXPECT_EQ(DesignUnitName{}.text(), "<erroneous>");
}

TEST(LibraryIndex, InsertReplacesAndAnswersThePreviousHolder) {
  LibraryIndex index;
  EXPECT_EQ(index.insert(primary("Foo"), u(0)), UnitKey::none());
  EXPECT_EQ(index.insert(primary("FOO"), u(1)), u(0));
  EXPECT_EQ(index.find(primary("foo")), u(1));
  EXPECT_EQ(index.insert(DesignUnitName::primary(Identifier::extended("foo")), u(2)), UnitKey::none());
  EXPECT_EQ(index.find(primary("foo")), u(1));
}

TEST(LibraryIndex, KindsOfNamesAreSeparate) {
  LibraryIndex index;
  index.insert(architecture("a", "rtl"), u(0));
  index.insert(architecture("b", "rtl"), u(1));
  index.insert(primary("p"), u(2));
  index.insert(body("p"), u(3));
  EXPECT_EQ(index.find(architecture("A", "RTL")), u(0));
  EXPECT_EQ(index.find(primary("p")), u(2));
  EXPECT_EQ(index.find(body("P")), u(3));
  EXPECT_EQ(index.find_by_identifier(Identifier::basic("P")), (std::vector<UnitKey>{u(2), u(3)}));
}

TEST(LibraryIndex, ErroneousUnitsAreKeptButNeverFound) {
  LibraryIndex index;
  EXPECT_EQ(index.insert(DesignUnitName{}, u(0)), UnitKey::none());
  EXPECT_EQ(index.insert(DesignUnitName{}, u(1)), UnitKey::none());
  EXPECT_EQ(index.find(DesignUnitName{}), UnitKey::none());
  index.remove(DesignUnitName{}, u(0));
  EXPECT_EQ(index.erroneous_units(), std::vector<UnitKey>{u(1)});
}

TEST(LibraryIndex, RemoveLeavesANewerHolderAndDropsSecondaries) {
  LibraryIndex index;
  index.insert(primary("e"), u(0));
  index.insert(primary("e"), u(1));
  index.remove(primary("e"), u(0));
  EXPECT_EQ(index.find(primary("e")), u(1));
  index.add_secondary(u(1), u(5));
  index.add_secondary(u(1), u(6));
  ASSERT_NE(index.secondaries(u(1)), nullptr);
  EXPECT_EQ(*index.secondaries(u(1)), (std::vector<UnitKey>{u(5), u(6)}));
  index.remove(primary("e"), u(1));
  EXPECT_EQ(index.find(primary("e")), UnitKey::none());
  EXPECT_EQ(index.secondaries(u(1)), nullptr);
}

}  // namespace
}  // namespace session
