#include "ast-core/names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace names {
namespace {

TEST(IdentifierText, ArchivedTextIsReadBackOrRefused) {
  struct Case {
    std::string_view text;
    bool valid;
    bool extended;
    std::string_view plain;
  };
  const Case cases[] = {
      {"\\ab\\\\c\\", true, true, "ab\\c"},
      {"\\a b\\", true, true, "a b"},
      {"\\a\xc2\xa0"
       "b\\",
       true, true,
       "a\xc2\xa0"
       "b"},
      {"\\a\\b\\", false, false, ""},
      {"\\\\", false, false, ""},
      {"\\", false, false, ""},
      {"\\abc", false, false, ""},
      {"\\a\tb\\", false, false, ""},
      {"\\a\xc2\x85"
       "b\\",
       false, false, ""},
      {"a_b1", true, false, "a_b1"},
      {"\xc3\x86r\xc3\xb8", true, false, "\xc3\x86r\xc3\xb8"},
      {"a__b", false, false, ""},
      {"_a", false, false, ""},
      {"a_", false, false, ""},
      {"1a", false, false, ""},
      {"", false, false, ""},
      {"a\xc3\x97"
       "b",
       false, false, ""},
      {"a-b", false, false, ""},
  };
  for (const Case& c : cases) {
    std::optional<OwnedIdentifier> id = OwnedIdentifier::from_archived_text(c.text);
    ASSERT_EQ(id.has_value(), c.valid) << c.text;
    if (!id) continue;
    EXPECT_EQ(id->view().is_extended(), c.extended) << c.text;
    EXPECT_EQ(id->view().plain(), c.plain);
    EXPECT_EQ(id->view().display(), c.text) << "the source form reads back as written";
  }
}

TEST(IdentifierEquality, CaseFoldsBasicIdentifiersOnly) {
  struct Case {
    Identifier a;
    Identifier b;
    bool equal;
  };
  const Case cases[] = {
      {Identifier::basic("ABC"), Identifier::basic("abc"), true},
      {Identifier::basic("\xc3\x86r\xc3\xb8"), Identifier::basic("\xc3\xa6r\xc3\x98"), true},
      {Identifier::basic("\xc3\x9f"), Identifier::basic("\xc3\xbf"), false},
      {Identifier::basic("a\xc3\x97"), Identifier::basic("a\xc3\xb7"), false},
      {Identifier::extended("ABC"), Identifier::extended("abc"), false},
      {Identifier::basic("abc"), Identifier::extended("abc"), false},
      {Identifier::basic("Long_Identifier_Name_1"), Identifier::basic("long_identifier_name_1"), true},
      {Identifier::basic("Long_Identifier_Name_1"), Identifier::basic("long_identifier_name_2"), false},
      {Identifier::basic("abc"), Identifier::basic("abcd"), false},
      // Characters 32 apart that are not a letter and its other case.
      {Identifier::basic("S0"), Identifier::basic("SP"), false},
      {Identifier::basic("C2"), Identifier::basic("CR"), false},
      {Identifier::basic("X3"), Identifier::basic("XS"), false},
      {Identifier::basic("F30"), Identifier::basic("FSP"), false},
      {Identifier::basic("E48"), Identifier::basic("ETX"), false},
      {Identifier::basic("a\xc3\x80"), Identifier::basic("a\xc2\xa0"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.text() << " " << c.b.text();
    EXPECT_EQ(c.b == c.a, c.equal) << c.b.text() << " " << c.a.text();
    if (c.equal) {
      EXPECT_EQ(hash_value(c.a), hash_value(c.b)) << c.a.text();
    }
  }
}

TEST(OperatorSymbols, RecognisedByLengthWithWordsInAnyCase) {
  struct Case {
    std::string_view text;
    std::optional<Operator> op;
  };
  const Case cases[] = {
      {"Xnor", Operator::Xnor}, {"?/=", Operator::MatchNotEqual},
      {"AND", Operator::And},   {"**", Operator::Power},
      {"&", Operator::Concat},  {"or", Operator::Or},
      {"xnorr", std::nullopt},  {"", std::nullopt},
      {"?", std::nullopt},      {"abc", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(operator_from_designator(c.text), c.op) << c.text;
  for (std::uint8_t i = 0; i < OPERATOR_COUNT; ++i)
    EXPECT_EQ(operator_from_designator(spelling(static_cast<Operator>(i))), static_cast<Operator>(i));
}

TEST(Designators, DisplayPlainAndSourceForms) {
  EXPECT_EQ(OwnedDesignator::of_operator(Operator::And).plain(), "\"and\"");
  EXPECT_EQ(OwnedDesignator::of_operator(Operator::NotEqual).plain(), "\"/=\"");
  EXPECT_EQ(OwnedDesignator::of_character('x').plain(), "'x'");
  EXPECT_EQ(OwnedDesignator::of_character(0xE9).plain(), "'\xc3\xa9'");
  OwnedDesignator extended = OwnedDesignator::of(Identifier::extended("a\\b"));
  EXPECT_EQ(extended.plain(), "a\\b");
  EXPECT_EQ(extended.source_form(), "\\a\\\\b\\");
  EXPECT_EQ(OwnedDesignator::of(Identifier::basic("Foo")), OwnedDesignator::of(Identifier::basic("fOO")));
  EXPECT_FALSE(OwnedDesignator::of(Identifier::basic("and")) == OwnedDesignator::of_operator(Operator::And));
}

TEST(AttributeDesignators, PredefinedNamesFoldAsciiLettersOnly) {
  EXPECT_EQ(predefined_attribute_name(attribute_code(Identifier::basic("LENGTH"))), "length");
  EXPECT_EQ(attribute_code(Identifier::basic("Length")), attribute_code(Identifier::basic("length")));
  EXPECT_EQ(attribute_code(Identifier::basic("base")), 0);
  EXPECT_EQ(attribute_code(Identifier::basic("path_name")), 32);
  EXPECT_EQ(attribute_code(Identifier::extended("length")), USER_ATTRIBUTE);
  EXPECT_EQ(attribute_code(Identifier::basic("my_attr")), USER_ATTRIBUTE);
  Identifier user = Identifier::basic("My_Attr");
  EXPECT_EQ(attribute_name(USER_ATTRIBUTE, user).text(), "My_Attr");
  for (std::uint8_t code = 0; code < PREDEFINED_ATTRIBUTE_COUNT; ++code)
    EXPECT_EQ(attribute_code(attribute_name(code, {})), code)
        << "a predefined attribute is stored by its name";
}

}  // namespace
}  // namespace names
