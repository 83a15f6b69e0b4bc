#include "vhdl/analyzer/statements/staticness.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/statements/statement_fixtures.h"

namespace vhdl_analyzer::statements {
namespace {

using namespace fixtures;

class StaticnessRows : public ::testing::TestWithParam<Row> {};

TEST_P(StaticnessRows, ReportWhatSurelyIsNotStatic) { EXPECT_EQ(codes_of(GetParam()), GetParam().codes); }

INSTANTIATE_TEST_SUITE_P(
    Statements, StaticnessRows,
    ::testing::Values(
        Row{"IfGenerateOnASignal", architecture("", "g : if b generate end generate;"), {"not-static"}},
        Row{"IfGenerateOnAConstant",
            architecture("constant n : integer := 1;", "g : if n > 0 generate end generate;"),
            {}},
        Row{"CaseGenerateOnASignal",
            architecture("", "g : case i generate when 0 => when others => end generate;"),
            {"not-static"}},
        Row{"ForGenerateUpToASignal",
            architecture("", "g : for k in 0 to i generate end generate;"),
            {"not-static"}},
        Row{"ForGenerateOverAnAttributeOfASignal",
            architecture("signal w : bit_vector(0 to 3);", "g : for k in w'range generate end generate;"),
            {}},
        Row{"SensitivityNameIndexedByAVariable",
            architecture("signal w : bit_vector(0 to 3);",
                         "process variable j : integer := 0; begin wait on w(j); end process;"),
            {"not-static"}},
        Row{"SensitivityNameIndexedByAConstant",
            architecture("signal w : bit_vector(0 to 3); constant j : integer := 1;",
                         "process (w(j)) begin end process;"),
            {}}),
    row_name);

}  // namespace
}  // namespace vhdl_analyzer::statements
