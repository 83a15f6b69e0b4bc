// Deeply nested statements: one nesting-too-deep diagnostic, the outer statements intact, no stack overflow.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "vhdl/parser/driver.h"
#include "vhdl/parser/rules_declarations.h"
#include "vhdl/parser/statement_test_support.h"

namespace vhdl_parser {
namespace {

using testing::ListOf;
using testing::StatementParse;

struct NestingCase {
  const char* name;
  ListOf list;
  const char* open;
  const char* inner;
  const char* close;
};

std::string nested(const NestingCase& c, std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += c.open;
  text += c.inner;
  for (std::size_t i = 0; i < depth; ++i) text += c.close;
  return text + c.inner;
}

class DeepNesting : public ::testing::TestWithParam<NestingCase> {};

TEST_P(DeepNesting, ReportsOnceAndKeepsTheOuterStatements) {
  for (const std::size_t depth : {std::size_t{70}, std::size_t{20000}}) {
    StatementParse parsed(nested(GetParam(), depth), GetParam().list);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.codes(), std::vector<std::string>{"nesting-too-deep"}) << depth;
    ASSERT_EQ(parsed.statements().size(), 2u) << depth;
    EXPECT_NE(parsed.kind(parsed.statements()[0]), vhdl_ast::NodeKind::Error);
    EXPECT_EQ(parsed.cursor(), parsed.token_count());
    EXPECT_EQ(parsed.parser().nesting_depth(), 0u);
  }
}

TEST_P(DeepNesting, NestingBelowTheLimitIsAccepted) {
  StatementParse parsed(nested(GetParam(), 20), GetParam().list);
  EXPECT_EQ(parsed.codes(), std::vector<std::string>{});
  EXPECT_EQ(parsed.statements().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, DeepNesting,
    ::testing::Values(NestingCase{"If", ListOf::Sequential, "if c then ", "null;", " end if;"},
                      NestingCase{"Case", ListOf::Sequential, "case s is when 1 => ", "null;", " end case;"},
                      NestingCase{"Loop", ListOf::Sequential, "loop ", "null;", " end loop;"},
                      NestingCase{"While", ListOf::Sequential, "while c loop ", "null;", " end loop;"},
                      NestingCase{"For", ListOf::Sequential, "for i in 0 to 1 loop ", "null;", " end loop;"},
                      NestingCase{"Block", ListOf::Concurrent, "b: block begin ", "y <= a;", " end block;"},
                      NestingCase{"ForGenerate", ListOf::Concurrent, "g: for i in 0 to 1 generate ",
                                  "y <= a;", " end generate;"},
                      NestingCase{"IfGenerate", ListOf::Concurrent, "g: if c generate ", "y <= a;",
                                  " end generate;"},
                      NestingCase{"CaseGenerate", ListOf::Concurrent, "g: case s generate when 1 => ",
                                  "y <= a;", " end generate;"}),
    [](const ::testing::TestParamInfo<NestingCase>& param) { return std::string(param.param.name); });

// Sixty-four statements deep is the limit of the shared counter: 63 nested loops around a `null` fit, 64 do
// not.
TEST(StatementLists, NestingLimitIsSixtyFourStatements) {
  const NestingCase loops{"Loop", ListOf::Sequential, "loop ", "null;", " end loop;"};
  StatementParse fits(nested(loops, 63), ListOf::Sequential);
  EXPECT_EQ(fits.codes(), std::vector<std::string>{});
  StatementParse deep(nested(loops, 64), ListOf::Sequential);
  EXPECT_EQ(deep.codes(), std::vector<std::string>{"nesting-too-deep"});
  const auto& diagnostic = deep.builder().diagnostics()[0].diagnostic;
  EXPECT_EQ(diagnostic.span.start, 64u * 5u);
  EXPECT_EQ(diagnostic.span.end, 64u * 5u + 4u);
}

// Random statement-like token soup: every parse ends at the end of the text without crashing.
TEST(StatementLists, RandomTokensAlwaysFinish) {
  static constexpr const char* WORDS[] = {"if",
                                          "then",
                                          "elsif",
                                          "else",
                                          "end",
                                          "case",
                                          "?",
                                          "is",
                                          "when",
                                          "=>",
                                          "loop",
                                          "for",
                                          "while",
                                          "in",
                                          "to",
                                          "with",
                                          "select",
                                          "<=",
                                          ":=",
                                          "force",
                                          "release",
                                          "after",
                                          "transport",
                                          "reject",
                                          "inertial",
                                          "unaffected",
                                          "null",
                                          "wait",
                                          "on",
                                          "until",
                                          "next",
                                          "exit",
                                          "return",
                                          "assert",
                                          "report",
                                          "severity",
                                          "process",
                                          "postponed",
                                          "block",
                                          "begin",
                                          "generate",
                                          "generic",
                                          "port",
                                          "map",
                                          "entity",
                                          "component",
                                          "configuration",
                                          "(",
                                          ")",
                                          ",",
                                          ";",
                                          ":",
                                          "x",
                                          "y",
                                          "0",
                                          "'1'",
                                          "\"s\"",
                                          "all",
                                          "others",
                                          "|",
                                          "\n"};
  std::mt19937 random(2024);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      text += WORDS[random() % std::size(WORDS)];
      text += ' ';
    }
    for (const ListOf list : {ListOf::Sequential, ListOf::Concurrent}) {
      StatementParse parsed(text, list);
      ASSERT_TRUE(parsed.ok()) << text;
      EXPECT_EQ(parsed.parser().nesting_depth(), 0u) << text;
      EXPECT_TRUE(parsed.parser().construct_stack().size() == (list == ListOf::Sequential ? 2u : 1u)) << text;
    }
    const ParsedFile file = parse_text_with("architecture a of e is begin process begin " + text + " end;",
                                            true, parse_design_unit);
    EXPECT_FALSE(file.units.empty()) << text;
  }
}

struct UnitCase {
  const char* text;
  std::vector<std::string> codes;
};

class UnitRecovery : public ::testing::TestWithParam<UnitCase> {};

// Statement lists inside whole design units: missing and stray `end`s are reported once.
TEST_P(UnitRecovery, ReportsOnce) {
  const ParsedFile file = parse_text_with(GetParam().text, true, parse_design_unit);
  std::vector<std::string> codes;
  for (const auto& unit : file.units) {
    for (const auto& diagnostic : unit.unit.diagnostics())
      codes.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
  }
  for (const auto& diagnostic : file.diagnostics) codes.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
  EXPECT_EQ(codes, GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Architectures, UnitRecovery,
    ::testing::Values(
        UnitCase{"architecture a of e is begin process begin if c then null; end process; end;",
                 {"missing-end"}},
        UnitCase{"architecture a of e is begin process begin loop null; end process; end;", {"missing-end"}},
        UnitCase{"architecture a of e is begin end loop; y <= a; end;", {"unexpected-token"}},
        UnitCase{"architecture a of e is begin b: block begin y <= a; end; end;", {"missing-token"}},
        UnitCase{"architecture a of e is begin y <= ; z <= a; end;", {"unexpected-token"}},
        UnitCase{"architecture a of e is begin process variable v : bit; v := '1'; end process; end;",
                 {"missing-token"}},
        UnitCase{"architecture a of e is begin b: block signal s : bit; s <= '1'; end block; end;",
                 {"missing-token"}},
        UnitCase{"architecture a of e is begin g: for i in 0 to 1 generate signal s : bit; s <= '1'; "
                 "end generate; end;",
                 {"missing-token"}},
        UnitCase{"architecture a of e is begin process begin x := 1 end process; end;", {"missing-token"}},
        UnitCase{"architecture a of e is begin process begin x := ; end process; end;", {"unexpected-token"}},
        UnitCase{"architecture a of e is begin y <= a;\nentity e2 is end;", {"missing-end"}},
        UnitCase{"architecture a of e is begin process begin wait; end process;\n"
                 "process begin wait;\nprocess begin wait; end process; end;",
                 {"missing-end"}}));

}  // namespace
}  // namespace vhdl_parser
