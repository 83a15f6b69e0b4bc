#include "vhdl/analyzer/statements/assignments.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/statements/statement_fixtures.h"

namespace vhdl_analyzer::statements {
namespace {

using namespace fixtures;

// Signals resolved as a whole (w, r, the elements of m) and one resolved element by element (e).
const std::string RESOLVED_COMPOSITES =
    "type bvs is array (natural range <>) of bit_vector(1 downto 0); "
    "function rv (v : bvs) return bit_vector is begin return v(v'low); end; "
    "type rec is record f : bit; end record; type recs is array (natural range <>) of rec; "
    "function rr (v : recs) return rec is begin return v(v'low); end; "
    "function rb (v : bit_vector) return bit is begin return v(v'low); end; "
    "subtype wv is rv bit_vector(1 downto 0); type wvs is array (0 to 1) of wv; "
    "signal w : wv; signal r : rr rec; signal m : wvs; signal e : (rb) bit_vector(1 downto 0);";

class AssignmentRows : public ::testing::TestWithParam<Row> {};

TEST_P(AssignmentRows, TypeTheirValuesByTheirTargets) { EXPECT_EQ(codes_of(GetParam()), GetParam().codes); }

INSTANTIATE_TEST_SUITE_P(
    Statements, AssignmentRows,
    ::testing::Values(
        Row{"UndefinedTargetIsReportedOnce", in_process("undefined_target <= s;"), {"undefined-name"}},
        Row{"RealToAnIntegerSignal", in_process("i <= 1.5;"), {"type-mismatch"}},
        Row{"RealToAnIntegerVariable", in_process("v := 1.5;"), {"type-mismatch"}},
        Row{"IntegerAfterTime", in_process("s <= '1' after 2;"), {"type-mismatch"}},
        Row{"IntegerRejectTime", in_process("s <= reject 1 inertial '1' after 2 ns;"), {"type-mismatch"}},
        Row{"ConditionalVariableAssignment", in_process("v := 1 when b else 2.5;"), {"type-mismatch"}},
        Row{"SelectedVariableAssignment", in_process("with s select v := 1 when '0', 2 when others;"), {}},
        Row{"ConcurrentSelectedAssignment",
            architecture("", "with i select s <= '0' when 0, 1.5 when others;"),
            {"type-mismatch"}},
        Row{"ForcingASignal", in_process("s <= force '1'; s <= release;"), {}},
        Row{"ForcingAConstant", in_process("c <= force '1';"), {"not-writable"}},
        Row{"ForcingAVariable", in_process("v <= force 1;"), {"wrong-class"}},
        Row{"ForcingAnInPortIn", in_process("p <= force in '1';"), {}},
        Row{"ForcingAndReleasingAnInPortInTheDefaultMode", in_process("p <= force '1'; p <= release;"), {}},
        Row{"ForcingAnInPortOut", in_process("p <= force out '1';"), {"not-writable"}},
        Row{"ForcingAnAggregate", in_process("(s, t) <= force \"01\";"), {"force-not-allowed"}},
        Row{"ForcingPartsOfASignalResolvedAsAWhole",
            architecture(RESOLVED_COMPOSITES,
                         "process begin w(0) <= force '1'; w(1 downto 0) <= release; r.f <= force '0'; "
                         "m(0)(1) <= force '1'; wait; end process;"),
            {"force-not-allowed", "force-not-allowed", "force-not-allowed", "force-not-allowed"}},
        Row{"ForcingWholesAndElementwiseResolvedParts",
            architecture(RESOLVED_COMPOSITES,
                         "process begin w <= force \"01\"; w <= release; r <= release; m(1) <= force \"10\"; "
                         "e(0) <= force '1'; e(1 downto 0) <= release; wait; end process;"),
            {}},
        Row{"OthersToUnconstrainedParametersCoverTheirActuals",
            "package p is procedure q (v : out bit_vector; signal s : out bit_vector); end;\n"
            "package body p is procedure q (v : out bit_vector; signal s : out bit_vector) is\n"
            "begin v := (others => '0'); s <= (others => '1'); end; end;",
            {}},
        Row{"OthersToAnUnconstrainedPortCoversItsActual",
            "entity e is port (o : out bit_vector); end; architecture a of e is begin o <= (others => '0'); "
            "end;",
            {}},
        Row{"OthersInConditionalAndSelectedValuesOfUnconstrainedParameters",
            "package p is procedure q (v : out bit_vector; signal s : out bit_vector; b : bit); end;\n"
            "package body p is procedure q (v : out bit_vector; signal s : out bit_vector; b : bit) is\n"
            "begin v := (others => '0') when b = '1' else (others => '1');\n"
            "with b select s <= (others => '1') when '1', (others => '0') when others; end; end;",
            {}},
        Row{"OthersInConditionalValuesOfAnUnconstrainedPort",
            "entity e is port (o : out bit_vector; b : in bit); end; architecture a of e is begin\n"
            "o <= (others => '0') when b = '1' else (o'range => '1'); end;",
            {}},
        Row{"OthersForcedOnAnUnconstrainedPort",
            "entity e is port (o : out bit_vector; b : in bit); end; architecture a of e is begin\n"
            "process begin o <= force (others => '1'); o <= force (others => '0') when b = '1' else "
            "(o'range => '1'); wait; end process; end;",
            {}},
        Row{"OthersInConditionalAndSelectedValuesOfConstrainedTargets",
            "entity e is port (o : out bit_vector(3 downto 0); b : in bit); end; architecture a of e is\n"
            "signal t : bit_vector(0 to 1); begin o <= (others => '0') when b = '1' else (others => '1');\n"
            "with b select t <= (others => '1') when '1', (others => '0') when others;\n"
            "process (b) variable v : bit_vector(1 to 3); begin v := (others => b) when b = '0' else "
            "(others => '0'); end process; end;",
            {}},
        Row{"RangesOfUnconstrainedParametersAndOthersToConstrainedOnes",
            "package p is subtype w is bit_vector(7 downto 0);\n"
            "procedure q (v : out bit_vector; signal s : out w; x : out bit_vector(0 to 3)); end;\n"
            "package body p is procedure q (v : out bit_vector; signal s : out w; x : out bit_vector(0 to "
            "3)) is\n"
            "begin v := (v'range => '0'); v(v'range) := (others => '0'); s <= (others => '1'); x := (others "
            "=> "
            "'1'); end; end;",
            {}}),
    row_name);

}  // namespace
}  // namespace vhdl_analyzer::statements
