#include "vhdl/analyzer/statements/expressions.h"

#include <gtest/gtest.h>

#include <string_view>

#include "vhdl/analyzer/statements/statement_fixtures.h"

namespace vhdl_analyzer::statements {
namespace {

using namespace fixtures;

class ExpressionRows : public ::testing::TestWithParam<Row> {};

TEST_P(ExpressionRows, AreResolvedWithTheExpectationsOfTheirPlaces) {
  EXPECT_EQ(codes_of(GetParam()), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ExpressionRows,
    ::testing::Values(
        Row{"UndefinedNameInASignalAssignment", in_process("s <= undefined;"), {"undefined-name"}},
        Row{"UndefinedNameInAConcurrentAssignment", architecture("", "s <= undefined;"), {"undefined-name"}},
        Row{"IntegerCondition", in_process("if v then null; end if;"), {"type-mismatch"}},
        Row{"BitConditionConvertedByThePredefinedOperator", in_process("while s loop end loop;"), {}},
        Row{"IntegerChoiceOfABitSelector",
            in_process("case s is when 1 => null; when others => null; end case;"),
            {"type-mismatch"}},
        Row{"ChoiceOfTwoValueNamesInARow",
            in_process("case i is when v v => null; when others => null; end case;"),
            {"not-a-type"}},
        Row{"ChoiceSubtypeResolvedByAValue",
            in_process("case i is when v integer => null; end case;"),
            {"no-matching-overload"}},
        Row{"ChoicesOfSubtypesAndRanges",
            architecture(
                "subtype small_t is integer range 0 to 3; type arr is array (4 to 5) of bit;",
                "process variable e : small_t := 0; begin "
                "case i is when 1 to 3 => null; when arr'range => null; when others => null; end case; "
                "case e is when small_t range 0 to 1 => null; when integer range 2 to 3 => null; "
                "end case; case e is when small_t => null; end case; wait; end process;"),
            {}},
        Row{"StringLiteralSelector",
            in_process("case \"10\" is when \"10\" => null; when others => null; end case;"),
            {"invalid-construct"}},
        Row{"ParenthesizedBitStringSelector",
            in_process("case (4x\"A\") is when x\"A\" => null; when others => null; end case;"),
            {"invalid-construct"}},
        Row{"AggregateSelectorOfASelectedAssignment",
            architecture("", "with ('1', '0') select t <= '0' when \"10\", '1' when others;"),
            {"invalid-construct"}},
        Row{"QualifiedAndConcatenatedSelectors",
            in_process("case bit_vector'(\"10\") is when \"10\" => null; when others => null; end case; "
                       "case s & t is when \"10\" => null; when others => null; end case;"),
            {}},
        Row{"CleanSequentialStatements",
            in_process(
                "if s = '1' and b then s <= '0' after 1 ns, '1' after 2 ns; elsif i > 3 then v := i + 1; "
                "end if; case i is when 0 => v := 1; when 1 to 3 | 5 => v := 2; when others => null; "
                "end case; assert b report \"ab\" severity note; report \"c\"; "
                "for k in 0 to 3 loop exit when k = v; next when b; end loop; "
                "wait until s = '1' for 5 ns; t <= '1' when b else '0'; q <= p;"),
            {}},
        Row{"CleanConcurrentStatements",
            architecture("constant n : integer := 2;",
                         "blk : block (s = '1') begin t <= guarded '1'; b <= guard; end block; "
                         "with s select t <= '0' when '1', '1' when others; assert i > 0; "
                         "g : if n > 0 generate end generate;"),
            {}}),
    row_name);

constexpr std::string_view CONDITION_OPERATOR =
    "package k is function \"??\" (x : integer) return boolean; end;\n"
    "use work.k.all; entity e is end; architecture a of e is signal s : integer; begin\n"
    "process begin if s then null; end if; wait until s; end process; end;";

TEST(Conditions, AreConvertedByAVisibleConditionOperator) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", CONDITION_OPERATOR);
  ASSERT_EQ(units.size(), 3u);
  const vhdl_ast::DesignUnit& unit = *units[2];
  EXPECT_EQ(testing::TestLibraries::codes(unit), Codes{});
  int wrapped = 0;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const auto* condition = unit.nodes()[i].get_if<vhdl_ast::ImplicitCondition>();
    if (condition == nullptr) continue;
    ++wrapped;
    EXPECT_EQ(unit.node(condition->expression).kind(), vhdl_ast::NodeKind::SimpleName);
    EXPECT_EQ(unit.parent(condition->expression), NodeId::from_index(i));
    EXPECT_TRUE(condition->reference.is_set());
  }
  EXPECT_EQ(wrapped, 2);
}

}  // namespace
}  // namespace vhdl_analyzer::statements
