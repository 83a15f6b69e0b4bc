#include "archive/codec/names_codec.h"

#include <gtest/gtest.h>

namespace archive::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;
using vhdl_ast::Designator;

Bytes designator_bytes(const Designator& d) {
  Bytes out;
  Writer w(out);
  EXPECT_TRUE(encode_designator(w, d));
  return out;
}

TEST(NamesCodecTest, DesignatorFixtures) {
  EXPECT_EQ(designator_bytes(Designator::of_operator(names::Operator::And)), (Bytes{0x01, 0x01}));
  EXPECT_EQ(designator_bytes(Designator::of_operator(names::Operator::Not)), (Bytes{0x01, 0x22}));
  EXPECT_EQ(designator_bytes(Designator::of_character('a')), (Bytes{0x02, 0x01, 0x61}));
  EXPECT_EQ(designator_bytes(Designator::of_character(0xE9)), (Bytes{0x02, 0x02, 0xC3, 0xA9}));
  EXPECT_EQ(designator_bytes(Designator::of(names::Identifier::basic("Clk"))),
            (Bytes{0x00, 0x03, 'C', 'l', 'k'}));
  EXPECT_EQ(designator_bytes(Designator::of(names::Identifier::extended("a\\b"))),
            (Bytes{0x00, 0x06, '\\', 'a', '\\', '\\', 'b', '\\'}));
}

TEST(NamesCodecTest, DesignatorFailures) {
  struct Case {
    Bytes bytes;
    DecodeKind kind;
  };
  const Case cases[] = {
      {{0x01, 0x23}, DecodeKind::Refused},  // operator 35
      {{0x03}, DecodeKind::Refused},        // variant 3
      {{0x02, 0x05, 1, 2, 3, 4, 5}, DecodeKind::InvalidChar},
      {{0x02, 0x00}, DecodeKind::InvalidChar},
      {{0x02, 0x02, 0xC3}, DecodeKind::EndOfInput},
      {{0x00, 0x04, 'a', '_', '_', 'b'}, DecodeKind::Refused},
  };
  for (const Case& c : cases) {
    util::Arena arena;
    Reader r(c.bytes);
    auto d = decode_designator(r, arena);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().kind, c.kind);
  }
}

TEST(NamesCodecTest, IdentifierRule) {
  struct Case {
    std::string_view text;
    bool valid;
    bool extended;
    std::string_view stored;
  };
  const Case cases[] = {
      {"abc", true, false, "abc"},
      {"ABC", true, false, "ABC"},
      {"a_b1", true, false, "a_b1"},
      {"caf\xC3\xA9", true, false, "caf\xC3\xA9"},
      {"a__b", false},
      {"_a", false},
      {"a_", false},
      {"1a", false},
      {"", false},
      {"a\xC3\x97", false},  // the multiplication sign is no letter
      {"\\a\\\\b\\", true, true, "a\\b"},
      {"\\two words\\", true, true, "two words"},
      {"\\\\", false},
      {"\\a\\b\\", false},  // a lone inner backslash
      {"\\tab\there\\", false},
  };
  for (const Case& c : cases) {
    util::Arena arena;
    auto id = identifier_from_text(c.text, arena);
    ASSERT_EQ(static_cast<bool>(id), c.valid) << c.text;
    if (!c.valid) {
      EXPECT_EQ(id.error().kind, DecodeKind::Refused);
      continue;
    }
    EXPECT_EQ(id->is_extended(), c.extended) << c.text;
    EXPECT_EQ(id->text(), c.stored);
    // The display text reads back to the same identifier.
    Bytes out;
    Writer w(out);
    ASSERT_TRUE(encode_identifier(w, *id));
    Reader r(out);
    auto again = decode_identifier(r, arena);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text(), id->text());
    EXPECT_EQ(again->is_extended(), id->is_extended());
  }
  Bytes out;
  Writer w(out);
  EXPECT_FALSE(encode_identifier(w, names::Identifier::basic("a__b")));
}

// The byte classes of basic identifiers beyond those that identifier_from_text meets above: a multi-byte
// letter after ASCII, punctuation, bad UTF-8 and control bytes.
TEST(NamesCodecTest, BasicIdentifierBytes) {
  struct Case {
    const char* text;
    bool basic;
  };
  const Case cases[] = {
      {"x10", true},
      {"a\xC3\xA9_1", true},
      {"a-b", false},
      {"a b", false},
      {"\xC3\xA9_", false},
      {"a\xFF", false},
      {"a\xC3", false},
      {"a\x7F", false},
      {"\xC3\x97", false},
      {"a\xC3\x97"
       "b",
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_basic_identifier(c.text), c.basic) << '"' << c.text << '"';
}

TEST(NamesCodecTest, AttributeDesignators) {
  util::Arena arena;
  auto read = [&](std::string_view text) {
    Bytes bytes;
    Writer w(bytes);
    w.string(text);
    Reader r(bytes);
    auto attribute = decode_attribute_designator(r, arena);
    EXPECT_TRUE(attribute) << text;
    return *attribute;
  };
  EXPECT_EQ(read("RANGE").predefined, 15);
  EXPECT_EQ(read("Range").predefined, 15);
  EXPECT_EQ(read("path_name").predefined, 32);
  auto extended = read("\\range\\");
  EXPECT_EQ(extended.predefined, names::USER_ATTRIBUTE);
  EXPECT_TRUE(extended.name.is_extended());
  EXPECT_EQ(read("mine").predefined, names::USER_ATTRIBUTE);

  Bytes out;
  Writer w(out);
  ASSERT_TRUE(
      encode_attribute_designator(w, vhdl_ast::AttributeDesignator{15, names::Identifier::basic("range")}));
  EXPECT_EQ(out, (Bytes{0x05, 'r', 'a', 'n', 'g', 'e'}));
}

TEST(NamesCodecTest, DelayMechanismsAndEntityClasses) {
  using Delay = vhdl_ast::DelayMechanism;
  auto bytes = [](Delay delay) {
    Bytes out;
    Writer w(out);
    encode_delay(w, delay);
    return out;
  };
  EXPECT_EQ(bytes(Delay{}), Bytes{0x00});
  EXPECT_EQ(bytes(Delay{Delay::Kind::Transport, {}}), (Bytes{0x01, 0x00}));
  EXPECT_EQ(bytes(Delay{Delay::Kind::Inertial, {}}), (Bytes{0x01, 0x01, 0x00}));
  EXPECT_EQ(bytes(Delay{Delay::Kind::Inertial, ast_core::NodeId::from_index(5)}),
            (Bytes{0x01, 0x01, 0x01, 0x05}));
  Bytes bad_variant = {0x01, 0x02};
  Reader a(bad_variant);
  EXPECT_EQ(decode_delay(a).error().kind, DecodeKind::Refused);
  Bytes bad_tag = {0x01, 0x01, 0x02};
  Reader b(bad_tag);
  EXPECT_EQ(decode_delay(b).error().kind, DecodeKind::InvalidOptionTag);

  Bytes nineteen = {0x13};
  Reader c(nineteen);
  EXPECT_EQ(decode_entity_class(c).error().kind, DecodeKind::Refused);
  Bytes long_zero = {0x80, 0x00};
  Reader d(long_zero);
  EXPECT_EQ(*decode_entity_class(d), vhdl_ast::EntityClass::Entity);
}

}  // namespace
}  // namespace archive::codec
