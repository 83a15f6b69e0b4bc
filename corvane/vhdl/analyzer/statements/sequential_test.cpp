#include "vhdl/analyzer/statements/sequential.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/statements/statement_fixtures.h"

namespace vhdl_analyzer::statements {
namespace {

using namespace fixtures;

class SequentialRows : public ::testing::TestWithParam<Row> {};

TEST_P(SequentialRows, ResolveTheirExpressions) { EXPECT_EQ(codes_of(GetParam()), GetParam().codes); }

INSTANTIATE_TEST_SUITE_P(
    Statements, SequentialRows,
    ::testing::Values(
        Row{"IntegerTimeout", in_process("wait for 3;"), {"type-mismatch"}},
        Row{"IntegerWaitCondition", in_process("wait until i;"), {"type-mismatch"}},
        Row{"SeverityOfTheWrongType", in_process("assert b severity 1;"), {"type-mismatch"}},
        Row{"ReturnOfTheWrongType",
            "package k is function f return integer; end; package body k is function f return integer is "
            "begin return 1.5; end; end;",
            {"type-mismatch"}},
        Row{"ReturnValueInAProcedureIsStillResolved",
            "package k is procedure w; end; package body k is procedure w is begin return undefined; end; "
            "end;",
            {"invalid-return", "undefined-name"}},
        Row{"ConstantInASensitivityList",
            architecture("", "process (c) begin end process;"),
            {"wrong-class"}},
        Row{"ConstantWaitedOn", in_process("wait on c;"), {"wrong-class"}},
        Row{"LinkagePortInASensitivityList",
            architecture("", "process (l) begin end process;"),
            {"not-readable"}},
        Row{"PortsInASensitivityList", architecture("", "process (p, q) begin end process;"), {}}),
    row_name);

}  // namespace
}  // namespace vhdl_analyzer::statements
