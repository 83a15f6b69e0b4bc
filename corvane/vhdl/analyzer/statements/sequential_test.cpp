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
        Row{"OthersReturnedAsAnUnconstrainedArray",
            "package k is function f return bit_vector; end; package body k is function f return bit_vector "
            "is begin return (others => '0'); end; end;",
            {"unconstrained-others"}},
        Row{"OthersReturnedAsAConstrainedSubtype",
            "package k is subtype word is bit_vector(0 to 3); type words is array (natural range <>) of "
            "bit_vector; subtype quad is words(0 to 3); function f return word; function g return quad; "
            "end; package body k is function f return word is begin return (others => '0'); end; "
            "function g return quad is begin return (others => \"01\"); end; end;",
            {}},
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
