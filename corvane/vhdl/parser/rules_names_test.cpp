// Names, type marks, signatures, map aspects, binding indications and component specifications.
#include <gtest/gtest.h>

#include <string>

#include "vhdl/parser/expression_test_support.h"

namespace vhdl_parser {
namespace {

using testing::expect_shapes;
using testing::Fixture;

TEST(NameRules, TypeMarks) {
  expect_shapes(
      {
          {"integer", "integer"},
          {"ieee.std_logic_1164.std_ulogic", "(sel (sel ieee std_logic_1164) std_ulogic)"},
          {"t'base", "(attr t base)"},
          {"t'image", "t", 2},
          {"work.all", "work", 2},
          {"p.t'subtype'element", "(attr (attr (sel p t) subtype) element)"},
          {"p.all'subtype", "(attr (sel p all) subtype)"},
          {"p.all", "p", 2},
          {"a(0)'subtype", "(attr (apply a 0) subtype)"},
          {"r.f(1)(2)'element", "(attr (apply (apply (sel r f) 1) 2) element)"},
          {"a(1 to 2)'subtype", "(attr (slice a (1 to 2)) subtype)"},
          {"a(natural range 0 to 3)'element", "(attr (slice a (si natural (range (0 to 3)))) element)"},
          {"a(1 to 2, 3)'subtype", "a", 9},
          {"a(0).f'subtype", "(attr (sel (apply a 0) f) subtype)"},
          {"a(0).f", "a", 5},
          {"t(0 to 3)", "t", 5},
          {"t(0)'image", "t", 5},
      },
      type_mark);
  Fixture keyword("signal");
  EXPECT_FALSE(type_mark(keyword.p()));
  EXPECT_EQ(keyword.pending_expected(), std::vector<std::string>{"type mark"});
}

TEST(NameRules, AttributeDesignators) {
  struct Case {
    const char* text;
    std::uint8_t predefined;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"x'length", 17, "length"},    {"x'LENGTH", 17, "length"},
      {"x' range", 15, "range"},     {"x'reverse_range", 16, "reverse_range"},
      {"x'my_attr", 255, "my_attr"}, {"x'\\base\\", 255, "base"},
  };
  for (const Case& c : cases) {
    Fixture f(c.text);
    NodeId node = name(f.p());
    ASSERT_TRUE(node) << c.text;
    const auto& attribute = f.builder().node(node).get<vhdl_ast::AttributeName>();
    EXPECT_EQ(attribute.attribute.predefined, c.predefined) << c.text;
    EXPECT_EQ(attribute.attribute.name.text(), c.name) << c.text;
  }
}

TEST(NameRules, Signatures) {
  expect_shapes(
      {
          {"[integer, bit return boolean]", "[ integer bit return boolean ]"},
          {"[return boolean]", "[ return boolean ]"},
          {"[]", "[ ]"},
      },
      signature);
  Fixture stray("[integer bit]");
  NodeId node = signature(stray.p());
  ASSERT_TRUE(node);
  EXPECT_EQ(stray.shape(node), "[ integer ]");
  EXPECT_EQ(stray.codes(), std::vector<std::string>{"unexpected-token"});
  EXPECT_EQ(stray.p().cursor(), stray.p().token_count());
  const auto& payload =
      std::get<vhdl_diagnostic::UnexpectedToken>(stray.builder().diagnostics()[0].diagnostic.payload);
  std::vector<std::string> expected;
  for (const auto& item : payload.expected) expected.push_back(item.text);
  EXPECT_NE(std::find(expected.begin(), expected.end(), ","), expected.end());
  EXPECT_NE(std::find(expected.begin(), expected.end(), "return"), expected.end());
  EXPECT_NE(std::find(expected.begin(), expected.end(), "]"), expected.end());
  EXPECT_TRUE(stray.p().construct_stack().empty());
}

TEST(NameRules, SelectedNamesAndOperatorSymbols) {
  expect_shapes(
      {
          {"a", "a"},
          {"ieee.std_logic_1164.all", "(sel (sel ieee std_logic_1164) all)"},
          {"work.e(rtl)", "(sel work e)", 3},
      },
      selected_name);
  Fixture invalid("work.\"foo\"");
  NodeId node = selected_name(invalid.p());
  ASSERT_TRUE(node);
  EXPECT_EQ(invalid.codes(), std::vector<std::string>{"invalid-operator-symbol"});

  Fixture not_operator("\"foo\"(a)");
  EXPECT_FALSE(name(not_operator.p()));
  EXPECT_EQ(not_operator.pending_expected(), std::vector<std::string>{"name"});
}

TEST(NameRules, FunctionCallsKeepTheirAssociations) {
  expect_shapes(
      {
          {"f(x, y)", "(apply f x y)"},
          {"f(p => x)", "(call f (=> p x))"},
          {"a(i)", "(apply a i)"},
          {"a(1 to 3)(2)", "(apply (slice a (1 to 3)) 2)"},
      },
      name);
  for (const char* text : {"f(\"abc\" => x)", "f(a | b => x)", "f(p => others)", "f(others => x)"}) {
    Fixture f(text);
    NodeId node = name(f.p());
    ASSERT_TRUE(node) << text;
    EXPECT_EQ(f.codes(), std::vector<std::string>{"invalid-construct"}) << text;
  }
}

TEST(MapRules, MapAspectsAndBindingIndications) {
  expect_shapes(
      {
          {"use entity work.e(rtl)", "(binding (entity (sel work e) rtl) (generic) (port))"},
          {"use entity work.e", "(binding (entity (sel work e)) (generic) (port))"},
          {"use configuration work.c", "(binding (configuration (sel work c)) (generic) (port))"},
          {"use open", "(binding open (generic) (port))"},
          {"generic map (g => 1)", "(binding 0 (generic (=> g 1)) (port))"},
          {"use entity e port map (a => b, c)", "(binding (entity e) (generic) (port (=> a b) (=> 0 c)))"},
          {"use vunit v;", "(binding 0 (generic) (port))", 4},
      },
      binding_indication);

  Fixture entity("use entity work.e(rtl)");
  NodeId node = binding_indication(entity.p());
  ASSERT_TRUE(node);
  const auto& binding = entity.builder().node(node).get<vhdl_ast::BindingIndication>();
  auto spans = entity.builder().designator_spans();
  auto found = spans.find({binding.entity_aspect.value, ARCHITECTURE_SLOT});
  ASSERT_NE(found, spans.end());
  EXPECT_EQ(found->second, entity.p().token_span(6));

  Fixture wrong("use foo");
  EXPECT_FALSE(binding_indication(wrong.p()));
  EXPECT_EQ(wrong.pending_expected(), (std::vector<std::string>{"`configuration`", "`entity`", "`open`"}));

  Fixture no_map("port (a => b)");
  EXPECT_FALSE(port_map_aspect(no_map.p()));
  EXPECT_EQ(no_map.pending_expected(), std::vector<std::string>{"`map`"});
  EXPECT_TRUE(no_map.p().construct_stack().empty());
}

TEST(MapRules, MapAspectItemsAreCheckedAsAssociations) {
  Fixture bad("port map (a => others, b)");
  auto list = port_map_aspect(bad.p());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size, 2u);
  EXPECT_EQ(bad.shape((*list)[0]), "error");
  EXPECT_EQ(bad.codes(), std::vector<std::string>{"invalid-construct"});

  Fixture speculative("port map (a => others, b)");
  Checkpoint checkpoint = speculative.p().begin_speculation();
  EXPECT_FALSE(port_map_aspect(speculative.p()));
  speculative.p().end_speculation(checkpoint, true);
  EXPECT_EQ(speculative.pending_code(), "invalid-construct");
  EXPECT_TRUE(speculative.codes().empty());
}

// A port is an object, so no part of a port map's list is a subtype indication: two names in a row stop at
// the second. A generic may be a type and nested groups may be slices, so those keep subtype indications.
TEST(MapRules, PortMapPartsAreNoSubtypeIndications) {
  expect_shapes(
      {
          {"generic map (t => resolved std_ulogic)",
           "(binding 0 (generic (=> t (si (resolve resolved) std_ulogic))) (port))"},
          {"port map (a => v(sub range 0 to 1), to_x(b) => f(c))",
           "(binding 0 (generic) (port (=> a (slice v (si sub (range (0 to 1))))) (=> (apply to_x b) (apply "
           "f c))))"},
      },
      binding_indication);
  struct Case {
    const char* text;
    std::uint32_t token;
  };
  for (const Case& c : {Case{"port map (a => n1 n2, b => n3)", 6}, Case{"port map (n1 n2, n3)", 4},
                        Case{"port map (a => integer range 0 to 3)", 6}}) {
    Fixture f(c.text);
    auto list = port_map_aspect(f.p());
    ASSERT_TRUE(list) << c.text;
    EXPECT_EQ(f.codes(), std::vector<std::string>{"unexpected-token"}) << c.text;
    ASSERT_EQ(f.builder().diagnostics().size(), 1u) << c.text;
    EXPECT_EQ(f.builder().diagnostics()[0].diagnostic.span, f.p().token_span(c.token)) << c.text;
  }
}

TEST(MapRules, ComponentSpecifications) {
  expect_shapes(
      {
          {"all : comp", "(spec all : comp)"},
          {"others : work.comp", "(spec others : (sel work comp))"},
          {"u1, u2 : comp", "(spec  u1 u2 : comp)"},
      },
      component_specification);
  Fixture missing("u1, : comp");
  EXPECT_FALSE(component_specification(missing.p()));
  EXPECT_EQ(missing.p().pending_position(), 2u);
}

}  // namespace
}  // namespace vhdl_parser
